#include "startlimits.h"

#include "recordfile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::meet;

namespace {

// "u.ä." is 'u' '.' 0xE4 '.' in Windows-1252.
const QByteArray kStandardSatz = QByteArray::fromHex("04752ee42e" "04752e6a2e" "0101" "000000");

QByteArray regel(const char* alt, const char* jung, int von, int bis, int e, int s, int g) {
    QByteArray b;
    for (const char* t : {alt, jung}) {
        QByteArray x(t);
        b += char(x.size());
        b += x.leftJustified(4, '\0');
    }
    for (int v : {von, bis, e, s, g}) b += char(v);
    return b;
}

TEST(StartLimits, RowsWithALimitMoveUpAndTheRestAreDefaults) {
    QTemporaryDir dir;
    StartLimitZeilen zeilen;
    zeilen[0] = {QStringLiteral("2014"), QStringLiteral("u.j."), 1, 2, 6, 0, 0};
    zeilen[1] = {QStringLiteral("2010"), QStringLiteral("2012"), 1, 3, 0, 0, 0}; // no limit: no rule
    zeilen[2] = {QStringLiteral("u.ä."), QStringLiteral("2013"), 2, 2, 0, 2, 5};
    EXPECT_TRUE(SpeichereStartBeschraenkungen(dir.path(), SetzeStartBeschraenkungen(dir.path()), zeilen));

    QFile f(dir.filePath(kStartLimitsDat));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    ASSERT_EQ(b.size(), 1500);
    EXPECT_EQ(b.mid(0, 15), kStandardSatz);
    EXPECT_EQ(b.mid(15, 15), regel("2014", "u.j.", 1, 2, 6, 0, 0));
    EXPECT_EQ(b.mid(30, 15), regel("u.\xe4.", "2013", 2, 2, 0, 2, 5));
    for (int n = 3; n < 100; ++n) EXPECT_EQ(b.mid(15 * n, 15), kStandardSatz) << n;

    const StartLimitZeilen wieder = SetzeStartBeschraenkungen(dir.path());
    EXPECT_EQ(wieder[0], zeilen[0]);
    EXPECT_EQ(wieder[1], zeilen[2]);
    for (size_t i = 2; i < wieder.size(); ++i) EXPECT_EQ(wieder[i], StartLimitZeile{}) << i;
}

TEST(StartLimits, MissingOrShortFileShowsDefaults) {
    QTemporaryDir dir;
    const StartLimitZeilen ohne = SetzeStartBeschraenkungen(dir.path());
    for (const auto& z : ohne) EXPECT_EQ(z, StartLimitZeile{});

    EXPECT_TRUE(SpeichereStartBeschraenkungen(dir.path(), ohne, ohne));
    EXPECT_EQ(QFileInfo(dir.filePath(kStartLimitsDat)).size(), 1500);

    // A file cut after record 2 (written by another program) reads without error.
    RecordFile<StartLimitSatz> f(dir.filePath(kStartLimitsDat));
    StartLimitZeile r{QStringLiteral("2000"), QStringLiteral("2005"), 1, 1, 3, 0, 0};
    f.replaceAll({standardStartLimit(), satzAusZeile(r)});
    const auto kurz = SetzeStartBeschraenkungen(dir.path());
    EXPECT_EQ(kurz[0], r);
    EXPECT_EQ(kurz[1], StartLimitZeile{});
}

// A rule of bytes FF (what a crash or a faulty copy leaves) is the file's error naming
// the record, never a row of years "ÿÿÿÿ", sections 255 to 255 and limits 255; the
// page's save does not write over it either.
TEST(StartLimits, ARuleOfBytesFFIsTheFilesError) {
    QTemporaryDir dir;
    StartLimitZeilen zeilen;
    zeilen[0] = {QStringLiteral("2014"), QStringLiteral("u.j."), 1, 2, 6, 0, 0};
    zeilen[1] = {QStringLiteral("2010"), QStringLiteral("2012"), 1, 3, 4, 0, 0};
    ASSERT_TRUE(SpeichereStartBeschraenkungen(dir.path(), SetzeStartBeschraenkungen(dir.path()), zeilen));
    {
        QFile f(dir.filePath(kStartLimitsDat));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(2 * 15));
        f.write(QByteArray(15, '\xFF'));
    }
    for (const bool speichern : {false, true}) {
        try {
            if (speichern) SpeichereStartBeschraenkungen(dir.path(), zeilen, zeilen);
            else SetzeStartBeschraenkungen(dir.path());
            ADD_FAILURE() << "kein Dateifehler";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(kStartLimitsDat)) << e.meldung().toStdString();
            EXPECT_TRUE(e.detail().contains(QStringLiteral("Satz 2"))) << e.meldung().toStdString();
        }
    }
    QFile f(dir.filePath(kStartLimitsDat));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().mid(30, 15), QByteArray(15, '\xFF'));
}

// The meet dialog of another station saves its rules while this station's dialog shows
// the old ones: closing this one unchanged keeps them; changed rows are not written
// over them (refused, the file as the other station left it).
TEST(StartLimits, SaveKeepsRulesAnotherStationSavedMeanwhile) {
    QTemporaryDir dir;
    StartLimitZeilen alt;
    alt[0] = {QStringLiteral("2014"), QStringLiteral("u.j."), 1, 2, 6, 0, 0};
    ASSERT_TRUE(SpeichereStartBeschraenkungen(dir.path(), SetzeStartBeschraenkungen(dir.path()), alt));
    const StartLimitZeilen gezeigt = SetzeStartBeschraenkungen(dir.path());

    StartLimitZeilen anderswo = gezeigt;
    anderswo[1] = {QStringLiteral("2010"), QStringLiteral("2012"), 1, 3, 4, 0, 0};
    ASSERT_TRUE(SpeichereStartBeschraenkungen(dir.path(), gezeigt, anderswo));

    EXPECT_TRUE(SpeichereStartBeschraenkungen(dir.path(), gezeigt, gezeigt));
    EXPECT_EQ(SetzeStartBeschraenkungen(dir.path()), anderswo);

    StartLimitZeilen hier = gezeigt;
    hier[0].einzel = 3;
    EXPECT_FALSE(SpeichereStartBeschraenkungen(dir.path(), gezeigt, hier));
    EXPECT_EQ(SetzeStartBeschraenkungen(dir.path()), anderswo);

    // Over the rows as they are now it goes through.
    EXPECT_TRUE(SpeichereStartBeschraenkungen(dir.path(), anderswo, hier));
    EXPECT_EQ(SetzeStartBeschraenkungen(dir.path()), hier);
}

// Rules beyond the page's 30 rows (the file holds 99) are not the page's to drop:
// OK with the rows unchanged, and with a row changed, keeps them after the rows' rules.
TEST(StartLimits, RulesBeyondThePagesRowsStay) {
    QTemporaryDir dir;
    RecordFile<StartLimitSatz> f(dir.filePath(kStartLimitsDat));
    std::vector<StartLimitSatz> saetze(kStartLimitSaetze, standardStartLimit());
    const StartLimitZeile erste{QStringLiteral("2014"), QStringLiteral("u.j."), 1, 2, 6, 0, 0};
    const StartLimitZeile weit{QStringLiteral("2000"), QStringLiteral("2005"), 1, 3, 0, 0, 4};
    saetze[1] = satzAusZeile(erste);
    saetze[40] = satzAusZeile(weit);
    f.replaceAll(saetze);

    const StartLimitZeilen gezeigt = SetzeStartBeschraenkungen(dir.path());
    EXPECT_TRUE(SpeichereStartBeschraenkungen(dir.path(), gezeigt, gezeigt));
    auto jetzt = f.readAll();
    ASSERT_EQ(jetzt.size(), size_t(kStartLimitSaetze));
    EXPECT_EQ(zeileAusSatz(jetzt[1]), erste);
    EXPECT_EQ(zeileAusSatz(jetzt[2]), weit);

    // Again beyond the rows (record 31), and a row changed.
    f.replaceAll(saetze);
    f.write(40, standardStartLimit());
    f.write(31, satzAusZeile(weit));
    const StartLimitZeilen vorher = SetzeStartBeschraenkungen(dir.path());
    StartLimitZeilen hier = vorher;
    hier[0].einzel = 3;
    EXPECT_TRUE(SpeichereStartBeschraenkungen(dir.path(), vorher, hier));
    jetzt = f.readAll();
    EXPECT_EQ(jetzt[1].MaxEinzel, 3u);
    EXPECT_EQ(zeileAusSatz(jetzt[2]), weit);
}

TEST(StartLimits, YearChecks) {
    struct Fall {
        const char* alt;
        const char* jung;
        JahrgangsPruefung::Feld feld;
        const char* meldungsende;
    };
    const Fall faelle[] = {
        {"u.ä.", "u.j.", JahrgangsPruefung::keins, ""},
        {"1900", "2100", JahrgangsPruefung::keins, ""},
        {"2008", "2008", JahrgangsPruefung::keins, ""},
        {"1899", "u.j.", JahrgangsPruefung::aeltester, "\"2100\""},
        {"2010", "2008", JahrgangsPruefung::aeltester, "\"2008\""},
        {"abcd", "2008", JahrgangsPruefung::aeltester, "\"2008\""},
        {"u.ä.", "1899", JahrgangsPruefung::juengster, "\"1900\"   ...   \"2100\""},
        {"2000", "2101", JahrgangsPruefung::juengster, "\"2000\"   ...   \"2100\""},
        {"2000", "u.j", JahrgangsPruefung::juengster, "\"2000\"   ...   \"2100\""},
    };
    for (const auto& f : faelle) {
        const auto p = pruefeJahrgaenge(QString::fromUtf8(f.alt), QString::fromUtf8(f.jung));
        EXPECT_EQ(p.feld, f.feld) << f.alt << " " << f.jung;
        if (!p.ok()) {
            EXPECT_TRUE(p.meldung.endsWith(QString::fromUtf8(f.meldungsende))) << p.meldung.toStdString();
        }
    }
    EXPECT_EQ(pruefeJahrgaenge(QStringLiteral("2010"), QStringLiteral("2008")).meldung,
              QStringLiteral("Beim   \"ältesten Jahrgang\"   sind nur folgende Eingaben erlaubt:\n\n"
                             "\"u.ä.\"   ,   \"1900\"   ...   \"2008\""));
    EXPECT_FALSE(abschnitteOk(3, 2));
    EXPECT_TRUE(abschnitteOk(2, 2));
}

} // namespace
