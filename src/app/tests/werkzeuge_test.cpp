// The main window's small tools: the update schedule, the name additions, the TEMP
// folder, the tip of the day, the repair of print plans at opening and the sort
// offered after entries were taken over.
#include "geschlechtjahrgang.h"
#include "meetbuilder.h"
#include "meldungslistenangebot.h"
#include "namenszusaetze.h"
#include "print/druckplanprofile.h"
#include "print/druckplanung.h"
#include "recordfile.h"
#include "scriptedmessages.h"
#include "sonderwertung.h"
#include "opening/meldepruefungen.h"
#include "testdateien.h"
#include "opening/tempdateien.h"
#include "tippdestages.h"
#include "updateplan.h"
#include "wktitel.h"
#include "zeiten.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace wellar;

using test::lies;
using test::schreibe;

TEST(Updateplan, DueDateFollowsTheProgramsOwnRule) {
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("Update.dat"));
    // No file: created with the start date, the check is due at once.
    EXPECT_EQ(NextUpdateDate(dir.path()), QStringLiteral("20000108"));
    EXPECT_EQ(lies(datei), QByteArray("20000101\r\n"));

    const struct {
        const char* letzte;
        const char* faellig;
    } faelle[] = {{"20240124", "20240203"}, {"20240225", "20240304"}, {"20241228", "20250107"}, {"20240215", "20240222"}};
    for (const auto& c : faelle) {
        schreibe(datei, QByteArray(c.letzte) + "\r\n");
        EXPECT_EQ(NextUpdateDate(dir.path()), QString::fromLatin1(c.faellig)) << c.letzte;
    }

    // The first start (no file) makes the file with its start date and checks at once.
    int laeufe = 0;
    QFile::remove(datei);
    CheckUpdateDue(dir.path(), QDate(2024, 2, 3), [&] { ++laeufe; });
    EXPECT_EQ(laeufe, 1);
    EXPECT_EQ(lies(datei), QByteArray("20000101\r\n"));
    laeufe = 0;

    schreibe(datei, "20240124\r\n");
    CheckUpdateDue(dir.path(), QDate(2024, 2, 2), [&] { ++laeufe; });
    EXPECT_EQ(laeufe, 0); // the calendar week is over, the rule's is not
    CheckUpdateDue(dir.path(), QDate(2024, 2, 3), [&] { ++laeufe; });
    EXPECT_EQ(laeufe, 1);
    EXPECT_EQ(naechstePruefungAnzeige(dir.path()), QStringLiteral("03.02.2024"));

    schreibe(datei, "gestern\r\n");
    try {
        NextUpdateDate(dir.path());
        FAIL() << "no error for a line without a date";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.meldung().contains(QStringLiteral("Update.dat")));
        EXPECT_TRUE(e.meldung().contains(QStringLiteral("kein Datum")));
    }
}

TEST(Updateplan, OnlyACheckWithoutErrorMovesTheDate) {
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("Update.dat"));
    schreibe(datei, "20240124\r\n");
    QString beschriftung = QStringLiteral("alt");
    const auto beschrifte = [&](const QString& t) { beschriftung = t; };

    RunOnlineUpdate(dir.path(), QDate(2024, 3, 1), [] {}, [] { return true; }, beschrifte);
    EXPECT_EQ(lies(datei), QByteArray("20240124\r\n"));
    EXPECT_EQ(beschriftung, QStringLiteral("alt"));

    RunOnlineUpdate(dir.path(), QDate(2024, 3, 1), [] {}, [] { return false; }, beschrifte);
    EXPECT_EQ(lies(datei), QByteArray("20240301\r\n"));
    EXPECT_EQ(beschriftung, QStringLiteral("08.03.2024"));

    // A dialog that ends with an error after a good check still counts, and the error goes on.
    EXPECT_THROW(RunOnlineUpdate(
                     dir.path(), QDate(2024, 4, 2), [] { throw std::runtime_error("x"); }, [] { return false; }, beschrifte),
                 std::runtime_error);
    EXPECT_EQ(lies(datei), QByteArray("20240402\r\n"));
    EXPECT_EQ(beschriftung, QStringLiteral("09.04.2024"));
}

namespace {

class Namenszusaetze : public ::testing::Test {
protected:
    void SetUp() override {
        club = b.addClub(QStringLiteral("SC Nord"));
        for (const char* n : {"Anna", "Berta", "Carla"}) b.addSwimmer(club, QStringLiteral("Maier"), QString::fromLatin1(n), QStringLiteral("2010"), 'W');
        setzeZusatz(1, QStringLiteral("I"));
        setzeZusatz(2, QStringLiteral("II"));
    }
    void setzeZusatz(int satz, const QString& zusatz) {
        Namensatz n = b.meet().namenDatei().read(satz);
        n.Namenzusatz.set(zusatz);
        b.meet().namenDatei().write(satz, n);
    }
    QString zusatz(int satz) { return b.meet().namenDatei().read(satz).Namenzusatz.text(); }
    QString sav() { return b.meet().path(QStringLiteral("Namen.SAV")); }

    test::MeetBuilder b;
    int club = 0;
    test::ScriptedMessages msgs;
};

} // namespace

TEST_F(Namenszusaetze, ClearSavesACompleteCopyAndAsksBeforeOverwritingIt) {
    const QByteArray vorher = lies(b.meet().diskPath(dateien::NamenDat));
    msgs.answer(mrJa);
    ClearNameAdditions(b.meet(), Schreibrecht::fuerTests());
    EXPECT_EQ(lies(sav()), vorher);
    EXPECT_EQ(zusatz(1), QString());
    EXPECT_EQ(zusatz(2), QString());
    EXPECT_EQ(msgs.shown.back().text, QStringLiteral("Die Namenzusätze wurden gelöscht !"));

    // Nothing left to clear: the error, the saved copy stays.
    msgs.shown.clear();
    msgs.answer(mrJa);
    ClearNameAdditions(b.meet(), Schreibrecht::fuerTests());
    EXPECT_EQ(msgs.shown.back().text, QStringLiteral("Es sind keine Namenzusätze vorhanden !"));
    EXPECT_EQ(lies(sav()), vorher);

    // A second clear asks; "Nein" changes nothing.
    setzeZusatz(3, QStringLiteral("neu"));
    const QByteArray jetzt = lies(b.meet().diskPath(dateien::NamenDat));
    msgs.shown.clear();
    msgs.answer(mrJa);
    msgs.answer(mrNein);
    ClearNameAdditions(b.meet(), Schreibrecht::fuerTests());
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_EQ(msgs.shown[1].art, 'W');
    EXPECT_EQ(msgs.shown[1].defaultSchalter, 2);
    EXPECT_EQ(lies(sav()), vorher);
    EXPECT_EQ(lies(b.meet().diskPath(dateien::NamenDat)), jetzt);
}

TEST_F(Namenszusaetze, RestoreWithKeepAndSwimmersAddedSince) {
    msgs.answer(mrJa);
    ClearNameAdditions(b.meet(), Schreibrecht::fuerTests());
    setzeZusatz(3, QStringLiteral("neu"));   // given since, saved one empty
    const int spaeter = b.addSwimmer(club, QStringLiteral("Maier"), QStringLiteral("Doris"), QStringLiteral("2011"), 'W');
    setzeZusatz(spaeter, QStringLiteral("D"));

    msgs.answer(mrJa); // restore
    msgs.answer(mrJa); // keep the additions given since
    RestoreNameAdditions(b.meet(), Schreibrecht::fuerTests());
    EXPECT_EQ(zusatz(1), QStringLiteral("I"));
    EXPECT_EQ(zusatz(2), QStringLiteral("II"));
    EXPECT_EQ(zusatz(3), QStringLiteral("neu"));
    EXPECT_EQ(zusatz(spaeter), QStringLiteral("D")); // beyond the saved copy: untouched
    EXPECT_FALSE(QFileInfo::exists(sav()));
    EXPECT_EQ(msgs.shown.back().text, QStringLiteral("Die Namenzusätze wurden wieder hergestellt !"));

    msgs.shown.clear();
    msgs.answer(mrJa);
    RestoreNameAdditions(b.meet(), Schreibrecht::fuerTests());
    EXPECT_EQ(msgs.shown.back().text, QStringLiteral("Keine Datei mit alten Namenzusätzen gefunden !\n\n( Namen.SAV )"));
}

TEST_F(Namenszusaetze, WithoutKeepEveryAdditionComesFromTheCopy) {
    msgs.answer(mrJa);
    ClearNameAdditions(b.meet(), Schreibrecht::fuerTests());
    setzeZusatz(3, QStringLiteral("neu"));
    msgs.answer(mrJa);
    msgs.answer(mrNein);
    RestoreNameAdditions(b.meet(), Schreibrecht::fuerTests());
    EXPECT_EQ(zusatz(1), QStringLiteral("I"));
    EXPECT_EQ(zusatz(3), QString());
}

// A swimmer deleted after the removal and her number given to another: the saved
// addition goes to nobody (named, the copy kept), and the new swimmer keeps hers, with
// or without keeping the additions given since.
TEST_F(Namenszusaetze, AnAdditionGoesBackOnlyToTheSwimmerItWasSavedFrom) {
    for (const bool behalten : {true, false}) {
        SCOPED_TRACE(behalten);
        setzeZusatz(1, QStringLiteral("I"));
        setzeZusatz(3, QString());
        msgs.answer(mrJa);
        ClearNameAdditions(b.meet(), Schreibrecht::fuerTests());
        const QByteArray sicherung = lies(sav());
        // Number 1 now holds another swimmer with an addition of her own.
        Namensatz n = b.meet().namenDatei().read(1);
        n.Vorname.set(QStringLiteral("Emma"));
        n.Namenzusatz.set(QStringLiteral("E"));
        b.meet().namenDatei().write(1, n);

        msgs.shown.clear();
        msgs.answer(mrJa);
        msgs.answer(behalten ? mrJa : mrNein);
        RestoreNameAdditions(b.meet(), Schreibrecht::fuerTests());
        EXPECT_EQ(zusatz(1), QStringLiteral("E"));
        EXPECT_EQ(zusatz(2), QStringLiteral("II"));
        EXPECT_TRUE(msgs.shown.back().text.contains(QStringLiteral("Anna Maier  ( I )"))) << msgs.shown.back().text.toStdString();
        EXPECT_NE(msgs.shown.back().text, QStringLiteral("Die Namenzusätze wurden wieder hergestellt !"));
        EXPECT_EQ(lies(sav()), sicherung);
        QFile::remove(sav());
        n.Vorname.set(QStringLiteral("Anna"));
        b.meet().namenDatei().write(1, n);
    }
}

TEST_F(Namenszusaetze, ACopyThatCannotBeWrittenLeavesTheSwimmersAsTheyWere) {
    const QByteArray vorher = lies(b.meet().diskPath(dateien::NamenDat));
    QDir().mkpath(sav()); // a folder in the copy's place: the copy fails
    msgs.answer(mrJa);
    EXPECT_THROW(ClearNameAdditions(b.meet(), Schreibrecht::fuerTests()), MeetIoError);
    EXPECT_EQ(lies(b.meet().diskPath(dateien::NamenDat)), vorher);
}

TEST(TempDateien, OnlyFilesOfTheFolderItselfAfterTheQuestion) {
    test::MeetBuilder b;
    test::ScriptedMessages msgs;
    const QString temp = b.meet().path(QStringLiteral("TEMP"));
    QDir(temp).removeRecursively();
    QDir().mkpath(temp);
    EXPECT_EQ(DeleteTempFiles(b.meet(), false), 0);
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(DeleteTempFiles(b.meet(), true), 0);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Keine temporären Dateien gefunden !"));

    schreibe(temp + QStringLiteral("/Client.001"), "x");
    schreibe(temp + QStringLiteral("/CLSPERRE"), "x");
    schreibe(temp + QStringLiteral("/Transfer/heat.dat"), "x");
    msgs.shown.clear();
    msgs.answer(mrNein);
    EXPECT_EQ(DeleteTempFiles(b.meet(), true), 0);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].art, 'W');
    EXPECT_TRUE(msgs.shown[0].sound);
    EXPECT_TRUE(QFileInfo::exists(temp + QStringLiteral("/CLSPERRE")));

    msgs.answer(mrJa);
    EXPECT_EQ(DeleteTempFiles(b.meet(), true), 2);
    EXPECT_FALSE(QFileInfo::exists(temp + QStringLiteral("/Client.001")));
    EXPECT_TRUE(QFileInfo::exists(temp + QStringLiteral("/Transfer/heat.dat")));
}

TEST(TippDesTages, EverySecondCallShowsTheNextTipAndStartsAgain) {
    QTemporaryDir dir;
    const RawRecordFile f(dir.filePath(QStringLiteral("Tipps.Dat")), 253);
    EXPECT_EQ(ShowTipOfTheDay(dir.path()), 0); // no file: nothing
    QByteArray bytes;
    for (int i = 0; i < 4; ++i) {
        QByteArray satz(253, '\0');
        if (i == 0) satz[0] = satz[1] = char(0xFF); // counter -1
        else {
            const QByteArray t = "Tipp " + QByteArray::number(i);
            satz[2] = char(t.size());
            satz.replace(3, t.size(), t);
        }
        bytes += satz;
    }
    f.replaceAllRaw(bytes);
    test::ScriptedMessages msgs;
    QList<int> folge;
    for (int i = 0; i < 8; ++i) folge << ShowTipOfTheDay(dir.path());
    EXPECT_EQ(folge, (QList<int>{1, 0, 2, 0, 3, 0, 0, 1}));
    ASSERT_EQ(msgs.shown.size(), 4u);
    EXPECT_EQ(msgs.shown[1].text, QStringLiteral("Tipp 2"));
    EXPECT_EQ(msgs.shown[1].art, 'T');
    EXPECT_EQ(msgs.shown[1].vorgabe, 2); // the picture of tip 2
    // Only the counter changed: the tips are as they were.
    EXPECT_EQ(f.readRangeRaw(1, 3), bytes.mid(253));
}

TEST(Druckplanprofile, MedalTableEntriesWithoutProfileGetTheNoProfileName) {
    test::MeetBuilder b;
    const RecordFile<DruckePlanenSatz> datei = b.meet().file<DruckePlanenSatz>(kDruckplanungDat);
    DruckePlanenSatz vorlage = DruckePlanenSatz::leer(kNeuePlanung);
    vorlage.EinzelAuftrag[0].Art = 12;
    DruckePlanenSatz plan = DruckePlanenSatz::leer(QStringLiteral("Abschnitt 1"));
    plan.EinzelAuftrag[2].Art = 5; // an entry list with blank text stays
    plan.EinzelAuftrag[4].Art = 12;
    plan.EinzelAuftrag[6].Art = 12;
    plan.EinzelAuftrag[6].Text1.setPadded(QStringLiteral("Bezirk"));
    DruckePlanenSatz ohne = DruckePlanenSatz::leer(QStringLiteral("ohne"));
    datei.replaceAll({vorlage, plan, ohne});
    const QByteArray vorher = datei.readRangeRaw(0, 3);

    EXPECT_EQ(FillMissingMedalProfiles(b.meet()), 2);
    EXPECT_EQ(datei.read(0).EinzelAuftrag[0].Text1.text(), kKeinProfilPlan);
    const DruckePlanenSatz neu = datei.read(1);
    EXPECT_EQ(neu.EinzelAuftrag[4].Text1.text(), kKeinProfilPlan);
    EXPECT_EQ(neu.EinzelAuftrag[2].Text1.text(), QString(70, QLatin1Char(' ')));
    EXPECT_EQ(neu.EinzelAuftrag[6].Text1.trimmed(), QStringLiteral("Bezirk"));
    EXPECT_EQ(datei.readRaw(2), vorher.mid(2 * 18383));
    EXPECT_EQ(FillMissingMedalProfiles(b.meet()), 0);
}

TEST(Sonderwertung, DisqualifiedWithRankingTimeAreScoredAndSwitchedBack) {
    for (const bool freiwasser : {false, true}) {
        test::MeetBuilder b;
        b.freiwasser(freiwasser);
        const int club = b.addClub(QStringLiteral("SC Nord"));
        const int anna = b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
        const int berta = b.addSwimmer(club, QStringLiteral("Kraus"), QStringLiteral("Berta"), QStringLiteral("2011"), 'W');
        const int wk = b.addEvent({});
        const int andere = b.addEvent({});
        const int mitZeit = b.addEntry(wk, anna);
        const int ohneZeit = b.addEntry(wk, berta);
        b.addEntry(andere, berta);
        b.changeEntry(wk, mitZeit, [](Meldesatz& m) {
            m.Status = 'D';
            m.RanglistenZeitReal = 65.3;
        });
        b.changeEntry(wk, ohneZeit, [](Meldesatz& m) { m.Status = 'D'; });
        for (int e : {wk, andere}) setzeProtokollSperre(b.meet(), e, 0);
        const auto meldung = [&](int m) { return b.meet().eventFile<Meldesatz>(wkdateien::Meldung, wk).read(m); };
        const Zeitform form = b.meet().zeitform();

        EXPECT_EQ(ToggleSpecialScoring(b.meet(), true), 1);
        EXPECT_EQ(char(meldung(mitZeit).Status), 'A');
        EXPECT_EQ(meldung(mitZeit).Endzeit.text(),
                  freiwasser ? FormatTimeForStorage(QStringLiteral(" 0:01:05,30"), form) : QStringLiteral(" 1:05,30"));
        EXPECT_EQ(char(meldung(ohneZeit).Status), 'D');
        // The protocol of the changed event is out of date, the other one is not.
        EXPECT_EQ(protokollSperre(b.meet(), wk), 1);
        EXPECT_EQ(protokollSperre(b.meet(), andere), 0);
        EXPECT_EQ(ToggleSpecialScoring(b.meet(), true), 0);

        // A disqualification taken back since: swum with a final time of her own and
        // a ranking time left from before. Switching off leaves her as she is.
        const int zurueck = b.addEntry(andere, anna);
        const QString eigene = freiwasser ? FormatTimeForStorage(QStringLiteral(" 0:01:04,10"), form) : QStringLiteral(" 1:04,10");
        b.changeEntry(andere, zurueck, [&](Meldesatz& m) {
            m.Status = 'A';
            m.RanglistenZeitReal = 65.3;
            m.Endzeit.set(eigene);
        });
        EXPECT_EQ(ToggleSpecialScoring(b.meet(), false), 1);
        EXPECT_EQ(char(meldung(mitZeit).Status), 'D');
        EXPECT_EQ(meldung(mitZeit).Endzeit.text(),
                  freiwasser ? FormatTimeForStorage(QStringLiteral(" 0:00:00,00"), form) : QStringLiteral(" 0:00,00"));
        const Meldesatz z = b.meet().eventFile<Meldesatz>(wkdateien::Meldung, andere).read(zurueck);
        EXPECT_EQ(char(z.Status), 'A');
        EXPECT_EQ(z.Endzeit.text(), eigene);
        EXPECT_FALSE(SonderwertungInKraft(b.meet()));
    }
}

TEST(VerschobeneMeldungen, EachEntryThatFitsNeitherGenderNorYearsIsReported) {
    test::MeetBuilder b;
    test::ScriptedMessages msgs;
    const int club = b.addClub(QStringLiteral("SG Nord"));
    b.setClubDetails(club, QString());
    const int anna = b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2011"), 'W');
    const int emil = b.addSwimmer(club, QStringLiteral("Lange"), QStringLiteral("Emil"), QStringLiteral("2009"), 'M');
    const int frauen = b.addEvent({.alpha = QStringLiteral("3"), .juengster = QStringLiteral("2010")});
    const int mixed = b.addEvent({.alpha = QStringLiteral("4A"), .geschlecht = 'X'});
    b.addEntry(frauen, anna);
    const int e2 = b.addEntry(frauen, emil);
    b.addEntry(mixed, anna);
    b.changeEntry(frauen, e2, [](Meldesatz& m) { m.SatzNr = 7; });

    EXPECT_EQ(CheckEntryGenderAndYear(b.meet()), 2);
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Jahrgangs-Fehler:\n\nWK    3\nBerg, Anna\nSG Nord"));
    EXPECT_EQ(msgs.shown[1].text, QStringLiteral("Geschlecht-Fehler:\n\nWK    3\nLange, Emil\nSG Nord"));
    EXPECT_TRUE(msgs.shown[0].sound);
    EXPECT_EQ(b.meet().eventFile<Meldesatz>(wkdateien::Meldung, frauen).read(e2).SatzNr, e2);
}

TEST(Sortierangebot, EntryListThenStartListOnlyAfterAnAcceptedSort) {
    const struct {
        std::vector<int> antworten;
        bool sortiertOk;
        int stufe;
        int meldungsliste, meldeergebnis, fragen;
    } faelle[] = {
        {{mrNein}, true, 0, 0, 0, 1},
        {{mrJa, mrJa}, true, 0, 1, 1, 2},
        {{mrJa, mrNein}, true, 0, 1, 0, 2},
        {{mrJa}, false, 0, 1, 0, 1}, // sort dialog cancelled: no second question
        {{}, true, 2, 1, 1, 0},      // Profi: both questions count as "Ja"
    };
    for (const auto& c : faelle) {
        test::ScriptedMessages m;
        setMeldungsStufe(int16_t(c.stufe));
        for (int a : c.antworten) m.answer(a);
        int liste = 0, ergebnis = 0, frei = 0;
        OfferEntryListSort({.meldungslisteSortieren = [&] { ++liste; return c.sortiertOk; },
                            .meldeergebnisSortieren = [&] { ++ergebnis; },
                            .fensterFrei = [&] { ++frei; }});
        EXPECT_EQ(liste, c.meldungsliste);
        EXPECT_EQ(ergebnis, c.meldeergebnis);
        EXPECT_EQ(frei, 1);
        EXPECT_EQ(int(m.shown.size()), c.fragen);
        if (!m.shown.empty()) {
            EXPECT_TRUE(m.shown.front().text.startsWith(QStringLiteral("Möchten Sie jetzt\ndie Meldungsliste\n\nfür")));
        }
    }
}
