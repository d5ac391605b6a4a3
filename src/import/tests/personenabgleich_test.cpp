#include "import/personenabgleich.h"

#include "eintraege.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <gtest/gtest.h>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {

Namensatz neuePerson(int verein, const QString& familie, char geschlecht) {
    Namensatz n{};
    n.Verein = uint16_t(verein);
    n.Familienname = familie;
    n.Vorname = QStringLiteral("V");
    n.Jahrgang = QStringLiteral("2010");
    n.Geschlecht = geschlecht;
    return n;
}

} // namespace

// The shape of every importer: a team found or made, its relay entered (which appends
// the club's placeholder for the legs), then the swimmers of its legs, new ones among
// them. A new swimmer takes the record free at that moment, never the placeholder.
TEST(PersonenAbgleich, NewPersonsTakeTheRecordFreeWhenWritten) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int nord = b.addClub("SV Nord", "NORD");
    const int sued = b.addClub("SV Süd", "SUED");
    const int staffel = b.addEvent({.alpha = "1", .name = " 4x50 m Freistil", .staffelteilnehmer = 4});
    Meet& meet = b.meet();
    PersonenAbgleich abgleich(meet);

    int teams[2] = {};
    for (int v : {0, 1}) {
        Namensatz team = neuePerson(v ? sued : nord, QStringLiteral("1. Mannschaft"), 'S');
        abgleich.suche(team);
        teams[v] = team.SatzNr;
        const int eintrag = AddEntry(meet, false, staffel, teams[v], " 0:00,00", false, false, false);
        ASSERT_GT(eintrag, 0);
        // Only the first leg is named in the file; the others keep the placeholder.
        Namensatz erster = neuePerson(v ? sued : nord, QStringLiteral("Erste%1").arg(v), 'W');
        abgleich.suche(erster);
        meet.AssignEventFiles(staffel);
        const int ab = meet.meldungDatei().read(eintrag).StaffelAbNr;
        Staffelsatz s = meet.staffelDatei().read(ab);
        s.Name = erster.SatzNr;
        meet.staffelDatei().write(ab, s);
    }

    meet.AssignEventFiles(staffel);
    const auto meldungen = meet.meldungDatei().readAll();
    ASSERT_EQ(meldungen.size(), 3u);
    for (int v : {0, 1}) {
        const Meldesatz& m = meldungen[size_t(v + 1)];
        EXPECT_EQ(int(m.Name), teams[v]);
        const Namensatz erster = meet.namenDatei().read(meet.staffelDatei().read(m.StaffelAbNr).Name);
        EXPECT_EQ(erster.Familienname.text(), QStringLiteral("Erste%1").arg(v));
        for (int leg = 1; leg < 4; ++leg) {
            const Namensatz bein = meet.namenDatei().read(meet.staffelDatei().read(m.StaffelAbNr + leg).Name);
            EXPECT_TRUE(bein.Geschlecht == '.') << v << "/" << leg << " " << bein.Familienname.text().toStdString();
            EXPECT_EQ(int(bein.Verein), v ? sued : nord) << v << "/" << leg;
        }
    }
    // Every record carries its own number.
    const auto namen = meet.namenDatei().readAll();
    for (size_t i = 0; i < namen.size(); ++i) EXPECT_EQ(size_t(namen[i].SatzNr), i);
}
