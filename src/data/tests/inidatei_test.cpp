#include "fields.h"
#include "inidatei.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace wellar;

namespace {

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(IniDatei, ReadsCaseInsensitivelyAndAsWindowsDoes) {
    IniDatei ini;
    ini.ausBytes(QByteArray("; Kommentar\r\n[LiveTicker]\r\n  Server = host:3307  \r\nuser=\"K\xf6ln\"\r\n"
                            "user=zweiter\r\n[ZAHLEN]\r\na=-16777201\r\nb=$FF\r\nc=0x10\r\nd=12x\r\ne=\r\nf=2\n"));
    EXPECT_EQ(ini.text("liveticker", "SERVER"), "host:3307");
    EXPECT_EQ(ini.text("Liveticker", "User"), QString::fromUtf8("Köln"));  // first entry, quotes gone
    EXPECT_EQ(ini.text("Liveticker", "fehlt", "vorgabe"), "vorgabe");
    EXPECT_EQ(ini.zahl("zahlen", "a", 0), -16777201);
    EXPECT_EQ(ini.zahl("zahlen", "b", 0), 255);
    EXPECT_EQ(ini.zahl("zahlen", "c", 0), 16);
    EXPECT_EQ(ini.zahl("zahlen", "d", 7), 7);
    EXPECT_EQ(ini.zahl("zahlen", "e", 7), 7);
    EXPECT_TRUE(ini.schalter("zahlen", "f", false));
    EXPECT_FALSE(ini.schalter("zahlen", "e", false));
    EXPECT_TRUE(ini.schalter("andere", "f", true));
    EXPECT_EQ(ini.abschnitte(), QStringList({"LiveTicker", "ZAHLEN"}));
}

TEST(IniDatei, WritesInOrderKeepingCommentsAndUnknownKeys) {
    IniDatei ini;
    ini.ausBytes("; oben\r\n[A]\r\nx=1\r\n; mitte\r\nfremd=bleibt\r\n\r\n[B]\r\ny=2\r\n");
    ini.setzeZahl("a", "X", 5);           // existing key keeps its spelling and place
    ini.setzeText("A", "neu", "t");       // new key after the last entry, before the blank line
    ini.setzeSchalter("C", "an", true);   // new section at the end
    ini.setzeText("B", "z", "zwei\r\nzeilen");
    EXPECT_EQ(ini.alsBytes(), QByteArray("; oben\r\n[A]\r\nx=5\r\n; mitte\r\nfremd=bleibt\r\nneu=t\r\n\r\n"
                                         "[B]\r\ny=2\r\nz=zwei  zeilen\r\n[C]\r\nan=1\r\n"));
    ini.entferneSchluessel("a", "FREMD");
    ini.entferneAbschnitt("b");
    EXPECT_EQ(ini.schluessel("A"), QStringList({"x", "neu"}));
    EXPECT_FALSE(ini.hatAbschnitt("B"));
}

TEST(IniDatei, FileRoundTripInWindows1252WithOwnerOnlyMode) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath("Einstellungen.ini");
    IniDatei ini;
    EXPECT_FALSE(ini.lesen(pfad));
    EXPECT_TRUE(ini.abschnitte().isEmpty());

    ini.setzeText("WEBEXPORT_S1", "Pass", QString::fromUtf8("geheim€ß"));
    QString fehler;
    ASSERT_TRUE(ini.schreiben(pfad, &fehler, true)) << fehler.toStdString();
    EXPECT_EQ(lies(pfad), QByteArray("[WEBEXPORT_S1]\r\nPass=geheim\x80\xdf\r\n"));
    EXPECT_EQ(QFileInfo(pfad).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                               QFileDevice::WriteOther),
              QFileDevice::Permissions());

    IniDatei zurueck;
    ASSERT_TRUE(zurueck.lesen(pfad));
    EXPECT_EQ(zurueck.text("webexport_s1", "PASS"), QString::fromUtf8("geheim€ß"));

    // A write into a missing folder fails and says so.
    EXPECT_FALSE(ini.schreiben(dir.filePath("fehlt/x.ini"), &fehler));
    EXPECT_FALSE(fehler.isEmpty());
}
