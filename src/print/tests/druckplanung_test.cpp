#include "druckplanung.h"

#include "meetbuilder.h"
#include "recordfile.h"
#include "scriptedmessages.h"

#include <gtest/gtest.h>

namespace wellar {
namespace {

using test::MeetBuilder;
using test::ScriptedMessages;

TEST(Druckplanung, TemplateRecordsHoldFiftyFreeEntries) {
    const QByteArray b = recordBytes(planVorlage());
    ASSERT_EQ(b.size(), 18383);
    EXPECT_EQ(b.mid(0, 2), QByteArray(2, '\0'));
    EXPECT_EQ(uint8_t(b[2]), 18);
    EXPECT_EQ(b.mid(3, 18), QByteArray("## neue Planung ##"));
    for (int e = 0; e < 50; ++e) {
        const int ab = 33 + e * 367;
        EXPECT_EQ(b.mid(ab, 12), QByteArray(12, '\0')) << e;
        for (int t = 0; t < 5; ++t) {
            EXPECT_EQ(uint8_t(b[ab + 12 + t * 71]), 70);
            EXPECT_EQ(b.mid(ab + 13 + t * 71, 70), QByteArray(70, ' '));
        }
    }
    const DruckePlanenSatz g = grafikseitenVorlage();
    EXPECT_EQ(g.Bezeichnung.text(), QStringLiteral("Grafik- / Titelseiten"));
    EXPECT_EQ(int(g.EinzelAuftrag[0].Art), 15);
    EXPECT_EQ(int(g.EinzelAuftrag[1].Art), 16);
    EXPECT_EQ(int(g.EinzelAuftrag[2].Art), 0);
    EXPECT_EQ(gruppenVorlage().Bezeichnung.text(), QStringLiteral("## neue Gruppe ##"));
}

TEST(Druckplanung, RecordRoundTripsThroughItsFile) {
    MeetBuilder m;
    const QString pfad = m.meet().path(kDruckplanungDat);
    legePlandateiAn(pfad, planVorlage());
    legePlandateiAn(pfad, planVorlage());  // an existing file stays as it is
    RecordFile<DruckePlanenSatz> f(pfad);
    ASSERT_EQ(f.count(), 1);
    DruckePlanenSatz s = planVorlage();
    s.SatzNr = 1;
    s.Bezeichnung.set(QStringLiteral("Samstag"));
    s.EinzelAuftrag[49] = neuerAuftrag(16, 12, 3, {QStringLiteral("Titel"), QStringLiteral("Zeile")});
    s.EinzelAuftrag[49].Wert3 = -2;
    f.append(s);
    const DruckePlanenSatz r = f.read(1);
    EXPECT_EQ(recordBytes(r), recordBytes(s));
    EXPECT_EQ(r.EinzelAuftrag[49].Text4.trimmed(), QStringLiteral("Titel"));
    EXPECT_EQ(int(r.EinzelAuftrag[49].Wert3), -2);
}

TEST(Druckplanung, NewJobsStartWithTheirKindsValues) {
    struct Fall { int art; int w1, w2; QString text1; };
    const Fall faelle[] = {
        {1, 1, 12, {}}, {2, 1, 3, {}}, {4, 1, 0, {}}, {7, 1, 12, {}}, {10, 1, 12, {}},
        {11, 12, 0, {}}, {9, 0, 0, QStringLiteral("- kein Profil -")},
        {12, 0, 0, QStringLiteral("- kein Profil -")}, {13, 0, 0, {}}, {15, 0, 0, {}}, {17, 0, 0, {}},
    };
    for (const Fall& f : faelle) {
        const EinzelAuftragSatz e = neuerAuftrag(f.art, 12, 3);
        EXPECT_EQ(int(e.Art), f.art);
        EXPECT_EQ(int(e.Wert1), f.w1) << f.art;
        EXPECT_EQ(int(e.Wert2), f.w2) << f.art;
        EXPECT_EQ(e.Text1.trimmed(), f.text1) << f.art;
        EXPECT_EQ(e.Text1.length(), 70);
    }
    EXPECT_EQ(int(neuerAuftrag(0, 12, 3).Art), 0);
    // The two DSV forms run the commands of the older form numbers.
    EXPECT_STREQ(auftragsart(13)->befehl, "DSVForm1041Click");
    EXPECT_STREQ(auftragsart(10)->befehl, auftragsart(8)->befehl);
    EXPECT_STRNE(auftragsart(10)->sender, auftragsart(8)->sender);
    EXPECT_EQ(auftragsart(18), nullptr);
}

TEST(Druckplanung, TitleLinesSplitAtWordsToFitTheReferenceWidth) {
    // One unit per letter: the reference text is 42 wide.
    const auto breite = [](const QString& t) { return int(t.size()); };
    struct Fall { QString name, z1, z2; };
    const Fall faelle[] = {
        {QStringLiteral("  Kreismeisterschaften  "), QStringLiteral("Kreismeisterschaften"), QString()},
        {QStringLiteral("Bezirks- & -Jahrgangs-Meisterschaften incl Masters 2026"),
         QStringLiteral("Bezirks- & -Jahrgangs-Meisterschaften incl"), QStringLiteral("Masters 2026")},
        {QString(60, QLatin1Char('X')), QString(60, QLatin1Char('X')), QString()},
        {QString(50, QLatin1Char('X')) + QStringLiteral(" 2026"), QString(50, QLatin1Char('X')), QStringLiteral("2026")},
    };
    for (const Fall& f : faelle) {
        const auto [z1, z2] = teileTitelzeilen(f.name, breite);
        EXPECT_EQ(z1, f.z1) << f.name.toStdString();
        EXPECT_EQ(z2, f.z2) << f.name.toStdString();
    }
}

struct Aufzeichner : Planausfuehrer {
    std::vector<std::pair<QString, QString>> laeufe;  // command, sender
    std::vector<int16_t> werte;
    std::vector<QString> texte;
    int stoppNach = -1;
    bool fuehreAus(const Auftragsart& a) override {
        laeufe.emplace_back(QString::fromLatin1(a.befehl), QString::fromLatin1(a.sender));
        werte.push_back(sitzungsschalter().PlannedJobParams.Wert2);
        texte.push_back(sitzungsschalter().PlannedJobParams.Text1.trimmed());
        return int(laeufe.size()) != stoppNach;
    }
};

DruckePlanenSatz planMit(std::initializer_list<std::pair<int, EinzelAuftragSatz>> eintraege) {
    DruckePlanenSatz s = planVorlage();
    s.SatzNr = 1;
    s.Bezeichnung.set(QStringLiteral("Plan"));
    for (const auto& [i, e] : eintraege) s.EinzelAuftrag[size_t(i - 1)] = e;
    return s;
}

TEST(Druckplanung, RunnerRunsEntriesInOrderWithTheirParameters) {
    MeetBuilder m;
    ScriptedMessages msg;
    RecordFile<DruckePlanenSatz> f(m.meet().path(kDruckplanungDat));
    EinzelAuftragSatz rangliste = neuerAuftrag(9, 5, 1);
    rangliste.Text1.setPadded(QStringLiteral("[ Abend ]"));
    f.replaceAll({planVorlage(), planMit({}),
                  planMit({{3, neuerAuftrag(3, 5, 1)}, {7, neuerAuftrag(10, 5, 1)}, {50, rangliste}})});

    Aufzeichner leer;
    RunPrintPlan(m.meet(), 1, leer);
    EXPECT_TRUE(leer.laeufe.empty());
    ASSERT_EQ(msg.shown.size(), 1u);
    EXPECT_EQ(msg.shown[0].text, QStringLiteral("Die Liste der Druckaufträge ist abgearbeitet."));

    Aufzeichner a;
    RunPrintPlan(m.meet(), 2, a);
    ASSERT_EQ(a.laeufe.size(), 3u);
    EXPECT_EQ(a.laeufe[0], std::make_pair(QStringLiteral("WettkampffolgeClick"), QStringLiteral("Wettkampffolge")));
    EXPECT_EQ(a.laeufe[1], std::make_pair(QStringLiteral("ENMListe1Click"), QStringLiteral("Rekordliste1")));
    EXPECT_EQ(a.laeufe[2].first, QStringLiteral("Rangliste1Click"));
    EXPECT_EQ(a.werte, (std::vector<int16_t>{5, 5, 0}));
    EXPECT_EQ(a.texte[2], QStringLiteral("[ Abend ]"));
    // Cleared after each job.
    EXPECT_EQ(sitzungsschalter().PlannedJobParams.Text1, QString(70, QLatin1Char(' ')));
    EXPECT_EQ(sitzungsschalter().PlannedJobParams.Wert2, 0);

    // A job that failed on a file ends the plan without the closing note.
    msg.shown.clear();
    Aufzeichner stopp;
    stopp.stoppNach = 1;
    RunPrintPlan(m.meet(), 2, stopp);
    EXPECT_EQ(stopp.laeufe.size(), 1u);
    EXPECT_TRUE(msg.shown.empty());
    EXPECT_EQ(sitzungsschalter().PlannedJobParams.Wert2, 0);

    // A record beyond the end is a file error.
    Aufzeichner fehlt;
    EXPECT_THROW(RunPrintPlan(m.meet(), 3, fehlt), MeetIoError);
    EXPECT_TRUE(fehlt.laeufe.empty());
}

TEST(Druckplanung, ACommandThatThrowsEndsThePlanWithItsParametersCleared) {
    MeetBuilder m;
    ScriptedMessages msg;
    RecordFile<DruckePlanenSatz> f(m.meet().path(kDruckplanungDat));
    EinzelAuftragSatz unbekannt = neuerAuftrag(17, 5, 1);
    unbekannt.Art = 18;  // unknown kinds run nothing
    f.replaceAll({planVorlage(), planMit({{1, unbekannt}, {2, neuerAuftrag(6, 5, 1)}, {3, neuerAuftrag(7, 5, 1)}})});
    struct Werfer : Planausfuehrer {
        int laeufe = 0;
        bool fuehreAus(const Auftragsart&) override {
            ++laeufe;
            throw MeetIoError(QStringLiteral("Meldung.001"), QStringLiteral("gesperrt"));
        }
    } w;
    EXPECT_THROW(RunPrintPlan(m.meet(), 1, w), MeetIoError);
    EXPECT_EQ(w.laeufe, 1);
    EXPECT_EQ(sitzungsschalter().PlannedJobParams.Wert2, 0);
    EXPECT_EQ(sitzungsschalter().PlannedJobParams.Text1, QString(70, QLatin1Char(' ')));
    EXPECT_TRUE(msg.shown.empty());
}

} // namespace
} // namespace wellar
