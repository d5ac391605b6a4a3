// Rankings and medal tables while another station enters late: a swimmer or club
// added after the run began is taken in whole, never answered with a file error for
// a record that exists. The additions are made from the run's own progress report
// after the first event, so the second event names records beyond the run's copies.
#include "medaillenspiegel.h"
#include "testmeet.h"

#include <gtest/gtest.h>

#include <functional>

namespace wellar::test {
namespace {

struct NachErstemWettkampf : KeineFragen {
    std::function<void()> neu;
    void fortschritt(int) override {
        if (neu) std::exchange(neu, nullptr)();
    }
};

struct MedaillenNachErstemWettkampf : MedaillenFortschritt {
    std::function<void()> neu;
    void eventGezaehlt() override {
        if (neu) std::exchange(neu, nullptr)();
    }
};

// Another station's late entry: a swimmer (of a club it adds first when
// `neuerVerein`) with first place and 70 points in category 1 of event `wk`.
void spaetesErgebnis(RangMeet& m, int wk, bool neuerVerein) {
    int verein = m.verein;
    if (neuerVerein) {
        verein = m.b.addClub(QStringLiteral("SC Spät"), QStringLiteral("SPAET"));
        m.b.setClubDetails(verein, QStringLiteral("DSV"), QStringLiteral("Schwimmclub Spät"));
    }
    const int p = m.b.addSwimmer(verein, QStringLiteral("Zuletzt"), QStringLiteral("Zoe"), QStringLiteral("2011"), 'W');
    m.ergebnis(wk, p, 'A', QStringLiteral(" 1:05,00"), 1, 70);
}

} // namespace

TEST(ZuwachsImLauf, RanglistenUndMedaillenspiegelNehmenNeueSchwimmerUndVereineGanzAuf) {
    struct Fall {
        const char* name;
        bool medaillen;
        bool vereine;     // medal table by clubs
        bool neuerVerein;
        const char* zeile;  // the line the late result lands in
    };
    const Fall faelle[] = {
        {"Rangliste, neue Schwimmerin", false, false, false, "Zuletzt, Zoe"},
        {"Rangliste, neue Schwimmerin eines neuen Vereins", false, false, true, "Zuletzt, Zoe"},
        {"Medaillenspiegel Aktive, neue Schwimmerin", true, false, false, "Zuletzt, Zoe"},
        {"Medaillenspiegel Vereine, neuer Verein", true, true, true, "Schwimmclub Spät"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        ScriptedMessages msgs;
        RangMeet m(2, 2);
        m.ergebnis(1, m.personen[0], 'A', QStringLiteral(" 1:00,00"), 1, 100);
        m.ergebnis(2, m.personen[1], 'A', QStringLiteral(" 1:01,00"), 2, 50);
        const auto neu = [&] { spaetesErgebnis(m, 2, c.neuerVerein); };
        QStringList zeilen;
        try {
            if (c.medaillen) {
                MedaillenOptionen o;
                o.vereine = c.vereine;
                o.wkWahl = {false, true, true};
                o.wertungen = {QStringLiteral(" alle Jahrgänge\t( Gruppe )")};
                MedaillenNachErstemWettkampf f;
                f.neu = neu;
                for (const MedaillenSatz& s : BerechneMedaillenspiegel(m.meet(), o, false, &f).zeilen)
                    if (s.Anzahl[0] > 0) zeilen << s.Name;
            } else {
                NachErstemWettkampf f;
                f.neu = neu;
                const Rangliste r = BereiteRangliste(m.meet(), m.optionen(), f, false);
                for (size_t i = 1; i < r.saetze.size(); ++i) zeilen << r.saetze[i].Name.text();
            }
        } catch (const MeetIoError& e) {
            ADD_FAILURE() << "Dateifehler: " << e.meldung().toStdString();
            continue;
        }
        EXPECT_TRUE(zeilen.contains(QString::fromUtf8(c.zeile))) << zeilen.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(msgs.shown.empty());
    }
}

} // namespace wellar::test
