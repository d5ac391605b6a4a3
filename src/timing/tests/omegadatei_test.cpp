#include "timing/readers/omegadatei.h"
#include "timing/zuordnung.h"

#include "scriptedmessages.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;
using wellar::test::ScriptedMessages;

TEST(OmegaZeit, ResultTable) {
    const std::pair<const char*, const char*> faelle[] = {
        {"\"1:02.34\"", " 1:02,34"},    {"\"32.10\"", " 0:32,10"},    {"\"10:02.34\"", "10:02,34"},
        {"\"1:02:03.45\"", "62:03,45"}, {"\"1:45:00.00\"", " 0:00,00"}, {"\"DSQ\"", " 0:00,00"},
        {"\"\"", " 0:00,00"},           {"\"0:28,45\"", " 0:28,45"},  {"", " 0:00,00"},
        // two hours or more do not fit the time of the meet files: no time
        {"\"2:01:02.03\"", " 0:00,00"}, {"\"12:01:02.03\"", " 0:00,00"},
        // seconds below ten get their leading zero
        {"\"9.87\"", " 0:09,87"},
        // seconds beyond a minute, one decimal, thousandths cut off
        {"\"100.00\"", " 1:40,00"}, {"\"1:05.3\"", " 1:05,30"}, {"\"65.4\"", " 1:05,40"},
        {"\"1:02.349\"", " 1:02,34"}, {"\"5999.99\"", "99:59,99"}, {"\"6000.00\"", " 0:00,00"},
    };
    for (auto [ein, aus] : faelle) EXPECT_EQ(omegaZeit(QString::fromUtf8(ein)), QString::fromUtf8(aus)) << ein;
    // Texts ending in a digit that are no time are refused, not cut into one.
    for (const char* keine : {"\"1:75.00\"", "\"1:5.00\"", "\"1:60:00.00\"", "\"12\"", "\"x1.00\"", "\"1.2.3\""})
        EXPECT_FALSE(omegaZeit(QString::fromUtf8(keine)).has_value()) << keine;
}

TEST(OmegaZeile, SplitterFields) {
    const Ergebniszeile z = ZerlegeOmegaZeile(
        {2, QStringLiteral("12;0;2;100;3;0;1;62345;\"1:02.34\";\"\";62120;\"\";\"\";0;\"\";\"\";")}, -1);
    EXPECT_EQ(z.autoLauf, 3);
    EXPECT_EQ(z.autoStrecke, 100);
    EXPECT_EQ(z.autoBahn, 3);
    EXPECT_EQ(z.autoZeit, QStringLiteral(" 1:02,34"));
    EXPECT_EQ(z.BackupAbweichung, 22);  // 6234 (6234.5 to even) and 6212

    // The backup result stands in for an empty main result; BTIME 0: no comparison.
    const Ergebniszeile b =
        ZerlegeOmegaZeile({3, QStringLiteral("1;0;0;50;3;0;1;0;\"\";\"\";0;\"1:02.34\";\"\";0;\"\";\"\";")}, -1);
    EXPECT_EQ(b.autoZeit, QStringLiteral(" 1:02,34"));
    EXPECT_EQ(b.BackupAbweichung, 0);
    EXPECT_TRUE(b.zuLangeZeit.isEmpty());

    // A time beyond 99:59,99 gives no time but keeps what the file wrote, main or backup.
    for (const char* lang : {"1;0;0;1500;3;0;1;0;\"1:45:00.00\";\"\";0;\"\";",
                             "1;0;0;1500;3;0;1;0;\"\";\"\";0;\"6000.00\";"}) {
        const Ergebniszeile l = ZerlegeOmegaZeile({4, QString::fromLatin1(lang)}, -1);
        EXPECT_EQ(l.autoZeit, QStringLiteral(" 0:00,00")) << lang;
        EXPECT_FALSE(l.zuLangeZeit.isEmpty()) << lang;
    }
    EXPECT_TRUE(ZerlegeOmegaZeile({4, QStringLiteral("1;0;0;50;3;0;1;0;\"DSQ\";")}, -1).zuLangeZeit.isEmpty());

    // Double occupancy: a swimmers on odd, b swimmers on even lanes; lane 0 stays 0.
    const QString zeile = QStringLiteral("1;0;0;50;3;0;1;0;\"30.00\";\"\";0;\"\";\"\";0;\"\";\"\";");
    EXPECT_EQ(ZerlegeOmegaZeile({1, zeile}, 1).autoBahn, 5);
    EXPECT_EQ(ZerlegeOmegaZeile({1, zeile}, 2).autoBahn, 6);
    EXPECT_EQ(ZerlegeOmegaZeile({1, QStringLiteral("1;0;0;50;0;0;1;0;\"30.00\";")}, 1).autoBahn, 0);

    // HEAT, LAP or LANE that is not a whole number in its range (or cut off), or a
    // RESULT that is no time, names the line.
    for (const char* kaputt : {"1;0;x;50;3;", "1;0;0;5O;3;", "1;0;0;50", "1;0;0;50;;", "1;0;-99999;50;3;",
                               "1;0;0;32768;3;", "1;0;0;50;32768;",
                               "1;0;0;50;3;0;1;0;\"1:75.00\";\"\";0;\"\";\"\";0;\"\";\"\";"}) {
        try {
            ZerlegeOmegaZeile({7, QString::fromLatin1(kaputt)}, -1);
            ADD_FAILURE() << kaputt;
        } catch (const Zeilenfehler& f) {
            EXPECT_TRUE(f.meldung().contains(QStringLiteral("Zeile 7"))) << kaputt;
        }
    }
}

TEST(OmegaKopf, BlanksAndCaseButNoTabs) {
    EXPECT_TRUE(istOmegaKopf(
        QStringLiteral("event; round;heat;lap;lane;idStatus;rank;time;result;mod;btime;bresult;bmod;dtime;dresult;dmod")));
    EXPECT_FALSE(istOmegaKopf(
        QStringLiteral("event;\tround;heat;lap;lane;idStatus;rank;time;result;mod;btime;bresult;bmod;dtime;dresult;dmod")));
    EXPECT_FALSE(istOmegaKopf(
        QStringLiteral("event;round;heat;lap;lane;idStatus;rank;time;result;mod;btime;bresult;bmod;dtime;dresult")));
}

namespace {

struct Wahl : WkNummerWahl {
    QString antwort;
    QStringList angeboten;
    QString waehleWkNummer(const QStringList& n) override {
        angeboten = n;
        return antwort;
    }
};

Arbeitskopie kopie(std::initializer_list<const char*> zeilen) {
    Arbeitskopie k;
    int nr = 0;
    for (const char* z : zeilen) k.push_back({++nr, QString::fromLatin1(z)});
    return k;
}

QStringList texte(const Arbeitskopie& k) {
    QStringList out;
    for (const auto& z : k) out << z.text;
    return out;
}

} // namespace

TEST(OmegaFilter, EventChoice) {
    ScriptedMessages msgs;
    Wahl wahl;
    const Arbeitskopie zwei = kopie({"EVENT;ROUND", "12;0;0", "13;0;1", " 13 ;0;2"});
    auto r = FiltereOmegaWettkampf(zwei, QStringLiteral("  13"), wahl);
    ASSERT_TRUE(r);
    EXPECT_EQ(texte(*r), (QStringList{QStringLiteral("EVENT;ROUND"), QStringLiteral("13;0;1"), QStringLiteral(" 13 ;0;2")}));

    // One event only: taken into the target whatever its number.
    r = FiltereOmegaWettkampf(kopie({"EVENT;ROUND", "12;0;0", ""}), QStringLiteral("  13"), wahl);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->size(), 2u);

    // Several events, none the target: the user picks one; cancel aborts.
    wahl.antwort = QStringLiteral("14");
    r = FiltereOmegaWettkampf(kopie({"EVENT;ROUND", "12;0;0", "14;0;0"}), QStringLiteral("13"), wahl);
    EXPECT_EQ(wahl.angeboten, (QStringList{QStringLiteral("12"), QStringLiteral("14")}));
    ASSERT_TRUE(r);
    EXPECT_EQ(texte(*r).last(), QStringLiteral("14;0;0"));
    wahl.antwort.clear();
    EXPECT_FALSE(FiltereOmegaWettkampf(kopie({"EVENT;ROUND", "12;0;0", "14;0;0"}), QStringLiteral("13"), wahl));
    EXPECT_TRUE(msgs.shown.empty());

    // Header only.
    EXPECT_FALSE(FiltereOmegaWettkampf(kopie({"EVENT;ROUND"}), QStringLiteral("13"), wahl));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Die ausgewählte Datei\nenthält keine wettkampfbezogenen Daten !"));
    EXPECT_EQ(msgs.shown[0].art, 'E');
}

TEST(Arbeitskopie, LinesCutAndDeviceFilters) {
    QByteArray lang(300, 'a');
    Arbeitskopie k = ErstelleArbeitskopie(lang + "\r\nzwei\nDr\xfc" "ck", anlage::Omega);
    ASSERT_EQ(k.size(), 3u);
    EXPECT_EQ(k[0].text.size(), 255);
    EXPECT_EQ(k[2].text, QStringLiteral("Drück"));
    EXPECT_EQ(k[2].nr, 3);
    EXPECT_EQ(ErstelleArbeitskopie(QByteArray(), anlage::Omega).size(), 1u);  // an empty file is one empty line
    EXPECT_EQ(ErstelleArbeitskopie("a\r\n", anlage::Omega).size(), 1u);

    const QByteArray digi = "Vorspann\r\nLane \tName                  \tBib  \tLap#  \tLap Time   \tPlace \tWave#\r\n"
                            "1\tX\r\n--   \t                      \t     \tStop 12\r\n2\tY\r\n";
    EXPECT_EQ(texte(ErstelleArbeitskopie(digi, anlage::DigiE75)).size(), 3);
    EXPECT_TRUE(ErstelleArbeitskopie(QByteArray(), anlage::DigiE75).empty());

    const QByteArray pro = "Arming time active at 1\r\nA\r\n\r\n \r\n\r\nAbort x\r\nB\r\nFinish\r\nC\r\n";
    const QStringList p = texte(ErstelleArbeitskopie(pro, anlage::ProTime));
    ASSERT_EQ(p.size(), 4);
    EXPECT_EQ(p[0], QStringLiteral("A").leftJustified(150));
    EXPECT_EQ(p[1], QString());
    EXPECT_TRUE(p[2].startsWith(QStringLiteral("Finish")));
}

TEST(Arbeitskopie, FilesByMaskIgnoreCase) {
    QTemporaryDir dir;
    for (const char* n : {"LSTRSLT.TXT", "lstrslt.001", "anderes.txt"}) {
        QFile f(dir.filePath(QLatin1String(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QStringList l = dateienNachMaske(dir.path(), QStringLiteral("lstrslt.*"));
    ASSERT_EQ(l.size(), 2);
    EXPECT_TRUE(l[0].endsWith(QStringLiteral("lstrslt.001")));
    EXPECT_TRUE(l[1].endsWith(QStringLiteral("LSTRSLT.TXT")));
}

TEST(Autozeit, OverwriteQuestion) {
    EXPECT_EQ(FrageUeberschreiben(QStringLiteral("Berg, Anna"), QStringLiteral("  12 "), QStringLiteral(" 3"),
                                  QStringLiteral("4a ")),
              QStringLiteral("Bisheriger Eintrag \"Berg, Anna\" :\n\nWK:   12\nLauf:   3          Bahn:   4a\n\n"
                             "Eintrag überschreiben ?"));
    const QString lang = FrageUeberschreiben(QString(300, QLatin1Char('x')), QString(), QString(), QString());
    EXPECT_TRUE(lang.contains(QString(40, QLatin1Char('x')) + QStringLiteral("\" :")));
}
