// A meet office's day with two stations on one meet folder: station A works through the
// dialogs' logic while station B (a second process) changes the same and other records
// between what A's dialog showed and A's write.
#include "eintraege.h"
#include "satzrueckschrieb.h"
#include "wktitel.h"

#include "entries/freiwasserverschieben.h"
#include "entries/korrektursatz.h"
#include "entries/meldungsliste.h"
#include "lists/tausdruckmeldungsliste.h"
#include "print/druckauftrag.h"
#include "rankings/listensatz.h"
#include "rankings/profildateien.h"
#include "rankings/ranglistenprofil.h"
#include "rankings/tranglistendlg.h"
#include "rankings/tranglistenschluesseldlg.h"

#include "kindprozesse.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "widgettest.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

using namespace wellar;
using namespace wellar::test;

namespace {

struct Bueromeet {
    MeetBuilder b;
    int nord = 0, sued = 0;
    int anna = 0, berta = 0, carl = 0, dora = 0, emil = 0;
    int wk1 = 0, wk2 = 0, fw1 = 0, fw2 = 0;
    int annaWk2 = 0, bertaWk2 = 0, carlWk1 = 0, annaFw1 = 0, doraFw1 = 0;
    int konserve = 0;

    Bueromeet() {
        nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        sued = b.addClub(QStringLiteral("SC Süd"), QStringLiteral("SUED"));
        anna = b.addSwimmer(nord, QStringLiteral("Zeller"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
        berta = b.addSwimmer(nord, QStringLiteral("Adam"), QStringLiteral("Berta"), QStringLiteral("2011"), 'W');
        carl = b.addSwimmer(sued, QStringLiteral("Cramer"), QStringLiteral("Carl"), QStringLiteral("2009"), 'M');
        dora = b.addSwimmer(sued, QStringLiteral("Dorn"), QStringLiteral("Dora"), QStringLiteral("2010"), 'W');
        emil = b.addSwimmer(sued, QStringLiteral("Ebert"), QStringLiteral("Emil"), QStringLiteral("2009"), 'M');
        konserve = b.addTemplate([](Wertungskonservensatz& k) { k.Serientitel = true; });
        wk1 = b.addEvent({.alpha = QStringLiteral("1"), .name = QStringLiteral(" 100 m Freistil")});
        wk2 = b.addEvent({.alpha = QStringLiteral("2"), .name = QStringLiteral(" 100 m Brust")});
        fw1 = b.addEvent({.alpha = QStringLiteral("3"), .name = QStringLiteral(" 5 km Freiwasser")});
        fw2 = b.addEvent({.alpha = QStringLiteral("4"), .name = QStringLiteral(" 10 km Freiwasser")});
        for (int wk : {wk1, wk2, fw1, fw2}) b.setCategory(wk, 1, konserve);
        annaWk2 = b.addEntry(wk2, anna);
        bertaWk2 = b.addEntry(wk2, berta);
        carlWk1 = b.addEntry(wk1, carl);
        annaFw1 = b.addEntry(fw1, anna, QStringLiteral("@0100,00"));
        doraFw1 = b.addEntry(fw1, dora, QStringLiteral("@0100,00"));
        std::vector<RanglistenProfilSatz> profile;
        for (const char* n : {"A", "B", "C"}) {
            RanglistenProfilSatz p{};
            setzeRangText(p.Profilname, QString::fromLatin1(n));
            setzeRangText(p.Ueberschrift, QString::fromLatin1(n) + QStringLiteral("-Liste"));
            p.VonPlatz = int16_t(1);
            p.BisPlatz = int16_t(999);
            p.Minimum = 1;
            for (auto& w : p.WertungArray) w = int16_t(-1);
            p.WertungArray[0] = int16_t(konserve);
            for (auto& x : p.WkWahl) x = true;
            for (auto& x : p.WertungBeruecksichtigen) x = true;
            profile.push_back(p);
        }
        meet().file<RanglistenProfilSatz>(kRangProfDatei).replaceAll(profile);
    }
    Meet& meet() { return b.meet(); }
    RecordFile<Meldesatz> meldungen(int wk) { return meet().eventFile<Meldesatz>(wkdateien::Meldung, wk); }
    std::vector<Meldungszeile> zeilen(HubModus modus, int verein, int wk) {
        ListenFilter f;
        f.verein = verein;
        std::vector<Meldungszeile> z;
        for (const Meldungszeile& l : meldungszeilen(meet(), modus, f))
            if (l.wk == wk) z.push_back(l);
        return z;
    }
    int eintragVon(int wk, int person) {
        const auto alle = meldungen(wk).readAll();
        for (size_t i = 1; i < alle.size(); ++i)
            if (alle[i].Name == person) return int(i);
        return 0;
    }
};

// Station B's work, in a process of its own; it must end without an error.
void stationB(const std::function<void()>& arbeit) {
    ASSERT_EQ(inKindprozessen(1, [&] {
                  arbeit();
                  return 0;
              }),
              std::vector<int>{0});
}

} // namespace

TEST(Meldebuerotag, TwoStationsLoseNothingAndEveryRefusalIsNamed) {
    ScriptedMessages msgs;
    Bueromeet t;
    Meet& m = t.meet();
    int annasMeldung = 0;

    struct Schritt {
        const char* name;
        // Station A: what its dialog shows, then (at `zwischendurch`) station B's work,
        // then A's write.
        std::function<void(const std::function<void()>& zwischendurch)> a;
        std::function<void()> b;
    };
    const std::vector<Schritt> schritte = {
        {"entries: A enters Anna late while B enters Dora",
         [&](const auto& zwischendurch) {
             zwischendurch();
             annasMeldung = AddEntry(m, false, t.wk1, t.anna, QStringLiteral(" 1:10,00"), false, false, false);
         },
         [&] { AddEntry(m, false, t.wk1, t.dora, QStringLiteral(" 1:20,00"), false, false, false); }},
        {"withdrawals: B deletes Berta's entry and enters Emil, who gets her slot",
         [&](const auto& zwischendurch) {
             const std::vector<Meldungszeile> gezeigt = t.zeilen(HubModus::Abmeldungen, t.nord, t.wk2);
             ASSERT_EQ(gezeigt.size(), 2u);
             zwischendurch();
             trageAbmeldungenEin(m, gezeigt);
         },
         [&] {
             DeleteEntriesOfName(m, t.berta);
             AddEntry(m, false, t.wk2, t.emil, QStringLiteral(" 1:30,00"), false, false, false);
         }},
        {"correction: A sets Carl's final time while B frees him from the entry fee",
         [&](const auto& zwischendurch) {
             const std::vector<Meldungszeile> gezeigt = t.zeilen(HubModus::Korrektur, t.sued, t.wk1);
             const auto carl = std::find_if(gezeigt.begin(), gezeigt.end(), [&](const Meldungszeile& z) { return z.nr == t.carlWk1; });
             ASSERT_NE(carl, gezeigt.end());
             EXPECT_TRUE(KorrigiereMeldung(m, HubModus::Korrektur, carl->text, [&](Korrekturvorgang& v, std::optional<Stammfelder>&) {
                 const RecordFile<Korrektursatz> oad(v.sperre.pfad(QStringLiteral("OAD")));
                 Korrektursatz k = oad.read(0);
                 k.Endzeit.set(QStringLiteral(" 1:05,55"));
                 oad.replaceAll({k});
                 zwischendurch();
                 return true;
             }));
         },
         [&] {
             Meldesatz x = t.meldungen(t.wk1).read(t.carlWk1);
             x.keinMeldegeld = true;
             t.meldungen(t.wk1).write(t.carlWk1, x);
         }},
        {"open water: A moves Anna to the 10 km while B enters Dora's time in the 5 km",
         [&](const auto& zwischendurch) {
             std::vector<FwListenEintrag> gewaehlt;
             for (const FwListenEintrag& z : FreiwasserMeldungsliste(m, t.fw1, 'F'))
                 if (z.satz == t.annaFw1) gewaehlt.push_back(z);
             ASSERT_EQ(gewaehlt.size(), 1u);
             zwischendurch();
             EXPECT_EQ(verschiebeFreiwasserMeldungen(m, t.fw1, t.fw2, gewaehlt).size(), 1u);
         },
         [&] {
             Meldesatz x = t.meldungen(t.fw1).read(t.doraFw1);
             x.Endzeit.set(QStringLiteral("62:10,00"));
             t.meldungen(t.fw1).write(t.doraFw1, x);
         }},
        {"ranking profile: A picks \"B\" while B deletes profile \"A\"",
         [&](const auto& zwischendurch) {
             Druckauftraege auftraege(m);
             TRanglistenDlg d(auftraege);
             d.DateiAusgabe = true;
             d.Scalieren();
             d.show();
             bool geladen = false;
             bedieneModal<TRanglistenSchluesselDlg>(
                 [&](TRanglistenSchluesselDlg* s) {
                     s->ListeLaden->setCurrentRow(1);
                     zwischendurch();
                     s->SchalterOK->click();
                 },
                 [&] { geladen = LoadRankingProfile(d); });
             EXPECT_TRUE(geladen);
             EXPECT_EQ(d.EditUeberschrift->text(), QStringLiteral("B-Liste"));
         },
         [&] { Profildateien(m, ProfilArt::Rangliste, false).loesche(0, QStringLiteral("A")); }},
        {"page breaks: A marks event 1 while B marks event 2",
         [&](const auto& zwischendurch) {
             Druckauftraege auftraege(m);
             TAusdruckMeldungsliste d(m, &auftraege);
             d.wkAuswahl = [&](bool, std::vector<bool>& f) {
                 f[size_t(t.wk1)] = true;
                 zwischendurch();
                 return true;
             };
             d.UmbruecheClick();
         },
         [&] { t.b.changeEvent(t.wk2, [](WkTitelSatz& w) { w.Seitenumbruch = 3; }); }},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.name);
        s.a([&] { stationB(s.b); });
    }

    // Everything either station stored is there.
    const auto wk1 = t.meldungen(t.wk1);
    EXPECT_EQ(int(wk1.read(annasMeldung).Name), t.anna);
    const int dorasMeldung = t.eintragVon(t.wk1, t.dora);
    ASSERT_GT(dorasMeldung, 0);
    EXPECT_NE(dorasMeldung, annasMeldung);
    EXPECT_EQ(wk1.read(t.carlWk1).Endzeit.text(), QStringLiteral(" 1:05,55"));
    EXPECT_TRUE(wk1.read(t.carlWk1).keinMeldegeld);
    const auto wk2 = t.meldungen(t.wk2);
    EXPECT_EQ(char(wk2.read(t.annaWk2).Status), 'Z');
    const int emilsMeldung = t.eintragVon(t.wk2, t.emil);
    ASSERT_GT(emilsMeldung, 0);
    EXPECT_EQ(char(wk2.read(emilsMeldung).Status), ' ');
    EXPECT_EQ(t.eintragVon(t.wk2, t.berta), 0);
    EXPECT_EQ(t.eintragVon(t.fw1, t.anna), 0);
    EXPECT_GT(t.eintragVon(t.fw2, t.anna), 0);
    EXPECT_EQ(t.meldungen(t.fw1).read(t.doraFw1).Endzeit.text(), QStringLiteral("62:10,00"));
    QStringList profile;
    for (const auto& p : m.file<RanglistenProfilSatz>(kRangProfDatei).readAll()) profile << p.Profilname.text();
    EXPECT_EQ(profile, (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(int(m.wkTitelDatei().read(t.wk1).Seitenumbruch), 1);
    EXPECT_EQ(int(m.wkTitelDatei().read(t.wk2).Seitenumbruch), 3);

    // The one refused write (Berta's withdrawal, whose slot is Emil's now) was named,
    // and no success note stood beside it.
    QStringList verweigert;
    for (const auto& x : msgs.shown)
        if (x.text.startsWith(test::kopfSatzInzwischenGeaendert())) verweigert << x.text;
    ASSERT_EQ(verweigert.size(), 1) << verweigert.join(u'\n').toStdString();
    EXPECT_TRUE(verweigert[0].contains(QStringLiteral("Berta Adam, WK 2"))) << verweigert[0].toStdString();
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("Die Abmeldungen wurden eingearbeitet.")));
}
