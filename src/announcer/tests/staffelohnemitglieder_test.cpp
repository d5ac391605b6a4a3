// Announcer pages of a relay event where a team without members (StaffelAbNr 0, as
// imports and the heat overview enter them) follows a team with members: the team
// without members shows no legs, never the other team's swimmers.
#include "testhilfen.h"

#include "scriptedmessages.h"

#include <gtest/gtest.h>

#include <functional>

using namespace wellar;
using namespace wellar::test;

namespace {

// Nord's team (Berg and Kurz) in lane 1 and first, Süd's team without members in
// lane 2 and second; both swum.
struct Staffelfeld {
    MeetBuilder b;
    int wk = 0, nord = 0, sued = 0;
    Staffelfeld() {
        nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        sued = b.addClub(QStringLiteral("SC Süd"), QStringLiteral("SUED"));
        wk = b.addEvent({.alpha = QStringLiteral("1"), .name = QStringLiteral(" 2x50 m Freistil"), .bahnen = 4,
                         .staffelteilnehmer = 2});
        const int konserve = b.addTemplate([](Wertungskonservensatz& k) {
            k.alt.set(QStringLiteral("u.ä."));
            k.jung.set(QStringLiteral("u.j."));
            k.Serientitel = true;
        });
        b.setCategory(wk, 1, konserve);
        const int berg = b.addSwimmer(nord, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
        const int kurz = b.addSwimmer(nord, QStringLiteral("Kurz"), QStringLiteral("Bea"), QStringLiteral("2011"), 'W');
        const int mit = b.addEntry(wk, b.addSwimmer(nord, QStringLiteral("SV Nord 1"), QString(), QStringLiteral("2000"), 'S'),
                                   QStringLiteral(" 2:00,00"));
        b.relayMember(wk, mit, 1, berg);
        b.relayMember(wk, mit, 2, kurz);
        const int ohne = b.addEntry(wk, b.addSwimmer(sued, QStringLiteral("SC Süd 1"), QString(), QStringLiteral("2000"), 'S'),
                                    QStringLiteral(" 2:10,00"));
        b.changeEntry(wk, ohne, [](Meldesatz& m) { m.StaffelAbNr = 0; });
        b.setPlacing(wk, mit, 1, 'A', QStringLiteral(" 1:58,00"), 1, 0);
        b.setPlacing(wk, ohne, 1, 'A', QStringLiteral(" 2:08,00"), 2, 0);
        for (int k = 1; k <= 4; ++k) b.setLane(wk, 1, k, k == 1 ? mit : k == 2 ? ohne : 0);
        for (const QString& datei : {wkdateien::Meldlist, wkdateien::Protokol})
            b.meet().eventFile<IndexSatz>(datei, wk).replaceAll({U16(0), U16(uint16_t(mit)), U16(uint16_t(ohne))});
    }
    AnnouncerOptions opt(char liste) const {
        AnnouncerOptions o;
        o.Liste = liste;
        o.PresseVonWkNr = o.PresseBisWkNr = wk;
        return o;
    }
};

} // namespace

TEST(AnsagerStaffelOhneMitglieder, SeitenNennenKeineFremdenSchwimmer) {
    ScriptedMessages msgs;
    struct Fall {
        const char* liste;
        std::function<void(const Staffelfeld&, AnnouncerOptions&)> optionen;
        int berg;  // lines naming Nord's Berg: under Nord's team only
    };
    const Fall faelle[] = {
        {"Startliste",
         [](const Staffelfeld& f, AnnouncerOptions& o) {
             o = f.opt('S');
             o.CheckStaffelteilnehmer = true;
         },
         1},
        {"Meldungsliste",
         [](const Staffelfeld& f, AnnouncerOptions& o) {
             o = f.opt('M');
             o.CheckStaffelteilnehmerMe = true;
         },
         1},
        {"Ergebnisse", [](const Staffelfeld& f, AnnouncerOptions& o) { o = f.opt('P'); }, 1},
        {"Teilnehmerliste SC Süd",
         [](const Staffelfeld& f, AnnouncerOptions& o) {
             o = f.opt('T');
             o.TeilnehmerlistenVersion = 'M';
             o.PresseVereinNr = f.sued;
             o.CheckTLStaffelteilnehmer = true;
         },
         0},
    };
    for (const Fall& c : faelle) {
        Staffelfeld f;
        AnnouncerOptions o;
        c.optionen(f, o);
        AnsagerLauf lauf(f.b.meet());
        try {
            lauf.zeichne(f.b.meet(), o);
        } catch (const MeetIoError& e) {
            ADD_FAILURE() << c.liste << ": " << e.meldung().toStdString();
            continue;
        }
        EXPECT_EQ(lauf.zaehle(QStringLiteral("Berg, Anna")), c.berg) << c.liste << "\n" << lauf.seite(1).toStdString();
        EXPECT_TRUE(lauf.seite(1).contains(QStringLiteral("SC Süd 1"))) << c.liste << "\n" << lauf.seite(1).toStdString();
    }
}
