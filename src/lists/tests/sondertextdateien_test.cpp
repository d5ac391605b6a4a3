#include "lists/sondertextdateien.h"

#include "meetbuilder.h"
#include "paths.h"
#include "scriptedmessages.h"
#include "sperren.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

void touch(const QString& pfad, const QByteArray& inhalt = QByteArray()) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

QStringList dateienIn(const QString& ordner, const QString& muster) {
    return QDir(ordner).entryList({muster}, QDir::Files, QDir::Name);
}

struct Texte {
    MeetBuilder b;
    ScriptedMessages msgs;
    Texte() {
        for (int i = 0; i < 3; ++i) b.addEvent({});
        touch(b.meetFolder() + "TEMP/Client.001");
    }
    QString ordner() const { return b.meetFolder(); }
    QString temp() const { return b.meetFolder() + "TEMP/"; }
    void text(const QString& name, const QStringList& zeilen) { schreibeSondertextZeilen(ordner() + name, zeilen); }
};

} // namespace

TEST(Sondertexte, NamesAndSummary) {
    EXPECT_EQ(sondertextMeetName('M', 'V', 1), "SDMEVOR.001");
    EXPECT_EQ(sondertextArbeitsName('W', 'S', 2), "SDWXABSCHN.002");
    SondertextOrt o;
    ASSERT_TRUE(zerlegeSondertextName("sdpxnach.012", o));
    EXPECT_EQ(o.art, 'P');
    EXPECT_EQ(o.position, 'N');
    EXPECT_EQ(o.nummer, 12);
    EXPECT_FALSE(zerlegeSondertextName("SDMXABSCHN.001", o)); // sections only in the event order
    EXPECT_FALSE(zerlegeSondertextName("SDMXVOR.TXT", o));

    const QString lang(50, QLatin1Char('a'));
    const SondertextAngaben a = NehmeZusatzAngaben({QString(QChar(11)) + " 5", "x\ty", "", lang, lang, "zu spät"});
    EXPECT_EQ(a.pause, "5");
    EXPECT_EQ(a.zusammenfassung.size(), 70);
    EXPECT_TRUE(a.zusammenfassung.startsWith("x y aaa"));
    EXPECT_EQ(NehmeZusatzAngaben({"eins"}).pause, "0");
}

TEST(Sondertexte, TakeOverListsAndSavesBack) {
    Texte t;
    t.text("sdmevor.001", {"Erster Text"});
    t.text("SDMENACH.002", {"Zweiter"});
    t.text("SDSTVOR.003", {QString(QChar(11)) + "5", "Pause davor"});
    {
        SondertextVerwaltung v(t.b.meet(), 1);
        ASSERT_TRUE(v.sperre());
        EXPECT_TRUE(v.uebernehme('M'));
        // The lower-case file got its upper-case name and a work copy.
        EXPECT_EQ(dateienIn(t.ordner(), "SDMEVOR.*"), QStringList{"SDMEVOR.001"});
        EXPECT_TRUE(QFile::exists(t.temp() + "SDMXVOR.001"));
        auto z = v.zeilen();
        ASSERT_EQ(z.size(), 2u);
        EXPECT_EQ(z[0].liste, "WK 001\t(Anfang)\t\tErster Text");
        EXPECT_EQ(z[0].anzeige, "WK    1\t(Anfang)\t\tErster Text");
        EXPECT_EQ(z[1].datei, "SDMXNACH.002");

        // The start list shows the pause column.
        v.verwerfe();
        v.uebernehme('S');
        z = v.zeilen();
        ASSERT_EQ(z.size(), 1u);
        EXPECT_EQ(z[0].liste, "WK 003\t(Anfang)\t5 min\tPause davor");

        // Copy the start-list text into the entry list (pause dropped) and to
        // another start-list event (pause kept); then move the first back out.
        v.kopiereEinzeln("SDSXVOR.003", 'M', 'A', 1, false);
        v.kopiereEinzeln("SDSXVOR.003", 'S', 'N', 2, false);
        EXPECT_EQ(leseSondertextZeilen(t.temp() + "SDMXANF.001"), QStringList{"Pause davor"});
        EXPECT_EQ(leseSondertextZeilen(t.temp() + "SDSXNACH.002").size(), 2);
        v.kopiereEinzeln("SDSXVOR.003", 'S', 'V', 3, true); // own place: nothing
        EXPECT_TRUE(QFile::exists(t.temp() + "SDSXVOR.003"));
        v.kopiereEinzeln("SDSXVOR.003", 'P', 'V', 3, true);
        EXPECT_FALSE(QFile::exists(t.temp() + "SDSXVOR.003"));
        EXPECT_TRUE(v.DLGGeaendert);
        v.sichere();
    }
    // The start-list text moved to the protocol; the copies were added; nothing left in TEMP.
    EXPECT_EQ(dateienIn(t.ordner(), "SDST*"), QStringList{"SDSTNACH.002"});
    EXPECT_EQ(dateienIn(t.ordner(), "SDPR*"), QStringList{"SDPRVOR.003"});
    EXPECT_EQ(dateienIn(t.ordner(), "SDME*"), (QStringList{"SDMEANF.001", "SDMENACH.002", "SDMEVOR.001"}));
    EXPECT_EQ(dateienIn(t.temp(), "SD*"), QStringList());
}

TEST(Sondertexte, DeleteAsksEachOrAll) {
    struct Fall {
        std::vector<int> antworten;
        QStringList bleiben;
    };
    const std::vector<Fall> faelle = {
        {{mrJa, mrNein, mrJa}, {"SDMXVOR.002"}},
        {{mrAlle}, {}},
        {{mrNein, mrNein, mrNein}, {"SDMXVOR.001", "SDMXVOR.002", "SDMXVOR.003"}},
    };
    for (const Fall& f : faelle) {
        Texte t;
        for (int i = 1; i <= 3; ++i) t.text(sondertextMeetName('M', 'V', i), {QString("Text %1").arg(i)});
        SondertextVerwaltung v(t.b.meet(), 1);
        ASSERT_TRUE(v.sperre());
        v.uebernehme('M');
        for (int a : f.antworten) t.msgs.answer(a);
        v.loesche({0, 1, 2}, true);
        EXPECT_EQ(dateienIn(t.temp(), "SDMX*"), f.bleiben);
        EXPECT_TRUE(t.msgs.anyContains("Soll der Sondertext\n\nWK    1  (Anfang)\n\ngelöscht werden?"));
        // Abbruch: the meet folder stays as it was.
        v.gibFrei();
        EXPECT_EQ(dateienIn(t.ordner(), "SDME*").size(), 3);
    }
}

TEST(Sondertexte, CopySeveralIntoAnotherKind) {
    Texte t;
    t.text("SDSTVOR.001", {QString(QChar(11)) + "3", "a"});
    t.text("SDSTNACH.002", {QString(QChar(11)) + "0", "b"});
    SondertextVerwaltung v(t.b.meet(), 1);
    ASSERT_TRUE(v.sperre());
    v.uebernehme('S');
    v.kopiereMehrere({0, 1}, 'P', true);
    EXPECT_EQ(dateienIn(t.temp(), "SD?X*"), (QStringList{"SDPXNACH.002", "SDPXVOR.001"}));
    EXPECT_EQ(leseSondertextZeilen(t.temp() + "SDPXVOR.001"), QStringList{"a"});
    v.sichere();
    EXPECT_EQ(dateienIn(t.ordner(), "SDST*"), QStringList());
    EXPECT_EQ(dateienIn(t.ordner(), "SDPR*").size(), 2);
}

TEST(Sondertexte, LockOfAnotherStation) {
    Texte t;
    t.text("SDMEVOR.001", {"x"});
    touch(t.temp() + "Client.002");
    {
        SondertextVerwaltung a(t.b.meet(), 1);
        ASSERT_TRUE(a.sperre());
        a.uebernehme('M');
        // A second station is refused while the first is signed on and editing.
        SondertextVerwaltung b(t.b.meet(), 2);
        EXPECT_FALSE(b.sperre());
        EXPECT_TRUE(sondertextSperreFremd(t.b.meet(), 2));
        EXPECT_TRUE(t.msgs.anyContains("Sondertexte sind derzeit gesperrt."));
        // A kind without texts holds the lock as well.
        a.verwerfe();
        a.uebernehme('P');
        EXPECT_FALSE(b.sperre());
    }
    EXPECT_FALSE(QFile::exists(t.temp() + "SDSPERRE"));

    // A station that stopped while editing: its lock and copies are leftovers once
    // its client marker is gone.
    touch(t.temp() + "SDSPERRE", "002");
    touch(t.temp() + "SDMXVOR.009");
    SondertextVerwaltung c(t.b.meet(), 1);
    EXPECT_FALSE(c.sperre());
    ASSERT_TRUE(QFile::remove(t.temp() + "Client.002"));
    EXPECT_FALSE(sondertextSperreFremd(t.b.meet(), 1));
    ASSERT_TRUE(c.sperre());
    EXPECT_FALSE(QFile::exists(t.temp() + "SDMXVOR.009"));
    c.uebernehme('M');
    EXPECT_EQ(c.zeilen().size(), 1u);
}

TEST(Sondertexte, SaveReplacesOtherSpellingAndFailedRenameIsReported) {
    Texte t;
    t.text("SDMEVOR.001", {"neu"});
    t.text("sdprvor.001", {"alt"});
    t.text("sdmenach.001", {"klein"});
    t.text("SDMENACH.001", {"gross"});
    SondertextVerwaltung v(t.b.meet(), 1);
    ASSERT_TRUE(v.sperre());
    EXPECT_FALSE(v.uebernehme('M')); // both spellings of one name: reported
    EXPECT_TRUE(t.msgs.anyContains("kann nicht in \"SDMENACH.001\" umbenannt werden"));
    v.kopiereEinzeln("SDMXVOR.001", 'P', 'V', 1, false);
    v.sichere();
    EXPECT_EQ(dateienIn(t.ordner(), "SDPR*"), QStringList{"sdprvor.001"});
    EXPECT_EQ(leseSondertextZeilen(t.ordner() + "sdprvor.001"), QStringList{"neu"});
    EXPECT_EQ(dateienIn(t.ordner(), "SDME*").size(), 3); // the unlisted spelling stays
}
