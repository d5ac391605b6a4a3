// The relay checks: which relays are found, their order, and the printed list.
#include "staffelpruefung.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "texte.h"

#include "print/druckauftrag.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace wellar;

namespace {

// Mixed 4-leg relays of event 1: "Voll" 2 W + 2 M, "Luecke" 2 W, 1 M and an empty leg,
// "Nicht" (status 'N') and "Zurueck" ('Z') both one-sided, "Geschwommen" ('A') all women;
// a women's relay (event 2) with an empty leg; in event 1 a swim-off entry "Nachher"
// with an empty leg.
struct Staffelmeet {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    int nord = 0, sued = 0, mixed = 0, frauen = 0;
    std::vector<int> w, m;
    Staffelmeet() {
        nord = b.addClub(QStringLiteral("SV Nord"));
        b.setClubDetails(nord, QStringLiteral("DSV"), QStringLiteral("SV Nord"));
        sued = b.addClub(QStringLiteral("SC Süd"));
        b.setClubDetails(sued, QStringLiteral("DSV"), QStringLiteral("SC Süd"));
        for (int i = 0; i < 4; ++i) {
            w.push_back(b.addSwimmer(nord, QStringLiteral("Frau%1").arg(i), QStringLiteral("F"), QStringLiteral("2000"), 'W'));
            m.push_back(b.addSwimmer(nord, QStringLiteral("Mann%1").arg(i), QStringLiteral("M"), QStringLiteral("2000"), 'M'));
        }
        mixed = b.addEvent({.alpha = "1", .name = " 4x50 m Freistil", .geschlecht = 'X', .staffelteilnehmer = 4});
        frauen = b.addEvent({.alpha = "2", .name = " 4x50 m Lagen", .geschlecht = 'W', .staffelteilnehmer = 4});
        staffel(mixed, sued, "Voll", ' ', {w[0], w[1], m[0], m[1]});
        staffel(mixed, nord, "Luecke", ' ', {w[0], w[1], m[0], 0});
        staffel(mixed, nord, "Nicht", 'N', {w[0], w[1], w[2], w[3]});
        staffel(mixed, nord, "Zurueck", 'Z', {w[0], w[1], w[2], w[3]});
        staffel(mixed, nord, "Geschwommen", 'A', {w[0], w[1], w[2], 0});
        staffel(frauen, nord, "Damen", ' ', {w[0], w[1], w[2], 0});
        // A swim-off file with one relay of an empty leg.
        const auto n = b.meet().eventFile<Meldesatz>(wkdateien::MeldungN, mixed);
        const auto haupt = b.meet().eventFile<Meldesatz>(wkdateien::Meldung, mixed);
        n.createWith(haupt.read(0));
        Meldesatz s = haupt.read(2);  // "Luecke"
        s.Nachschwimmer = true;
        s.Name = uint16_t(b.addSwimmer(nord, QStringLiteral("Nachher"), QString(), QStringLiteral("1980"), 'S'));
        n.append(s);
    }
    int staffel(int wk, int club, const char* name, char status, std::vector<int> beine) {
        const int team = b.addSwimmer(club, QString::fromUtf8(name), QString(), QStringLiteral("1980"), 'S');
        const int e = b.addEntry(wk, team, QStringLiteral(" 2:00,00"));
        for (int k = 0; k < 4; ++k) b.relayMember(wk, e, k + 1, beine[size_t(k)]);
        b.changeEntry(wk, e, [status](Meldesatz& s) { s.Status = status; });
        return e;
    }
    QStringList teams(const StaffelPruefOptionen& o) {
        QStringList t;
        for (const StaffelBefund& x : sammleStaffelBefunde(b.meet(), o)) t << TrimBlanks(x.team) + (x.nachschwimmer ? "(N)" : "");
        return t;
    }
};

} // namespace

TEST(StaffelPruefung, FindingsOfBothChecks) {
    Staffelmeet s;
    StaffelPruefOptionen o;
    o.vonWk = 1;
    o.bisWk = 2;
    // Limits 0: every relay with a woman or a man is listed; 'N' and 'Z' are not checked.
    EXPECT_EQ(s.teams(o), (QStringList{"Voll", "Luecke", "Geschwommen", "Nachher(N)"}));
    // Limits that allow two and two: the empty leg still fails the sum.
    o.wMin = o.mMin = 0;
    o.wMax = o.mMax = 4;
    EXPECT_EQ(s.teams(o), (QStringList{"Luecke", "Geschwommen", "Nachher(N)"}));
    // Missing members: only relays still to swim, any event kind, swim-offs too.
    o.version = kFehlendeTeilnehmer;
    EXPECT_EQ(s.teams(o), (QStringList{"Luecke", "Nachher(N)", "Damen"}));
}

TEST(StaffelPruefung, SortAndPrintedList) {
    Staffelmeet s;
    StaffelPruefOptionen o;
    o.version = kFehlendeTeilnehmer;
    o.vonWk = 1;
    o.bisWk = 2;
    o.vonText = QStringLiteral("   1");
    o.bisText = QStringLiteral("   2");
    std::vector<StaffelBefund> b = sammleStaffelBefunde(s.b.meet(), o);
    o.sortierung = 1;
    sortiereStaffelBefunde(b, o);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].wk, 1);  // one club: by event, regular before swim-off as found
    EXPECT_EQ(b[2].wk, 2);

    o.sortierung = 0;
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege(s.b.meet());
    auftraege.kit().nachrichten = [] {};
    auftraege.flaecheErzeugen = [&](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
    ASSERT_TRUE(StaffelPruefung(auftraege, s.b.meet(), o));
    QStringList texte;
    int grau = 0;
    for (const auto& e : flaeche.elemente()) {
        if (e.art == Aufzeichnungselement::Art::Text) texte << e.text;
        if (e.art == Aufzeichnungselement::Art::Rechteck && e.fuellung && *e.fuellung == QColor(216, 216, 216)) ++grau;
    }
    EXPECT_TRUE(texte.contains(QStringLiteral("fehlende Staffelteilnehmer")));
    EXPECT_TRUE(texte.contains(QStringLiteral("WK 1  -  WK 2")));
    EXPECT_TRUE(texte.contains(QStringLiteral("WK 1 (N)")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Nachher")));
    EXPECT_TRUE(texte.contains(QStringLiteral("-----  Ende der Liste  -----")));
    // Event 1 plain (two lines), event 2 grey.
    EXPECT_EQ(grau, 1);
}
