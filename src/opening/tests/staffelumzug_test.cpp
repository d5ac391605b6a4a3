// A relay moved to another event by "Meldungen verschieben" is an ordinary change:
// the next opening finds no leg that no entry names, and the team's swimmers are the
// legs of its entry in the new event.
#include "oeffnenausderliste.h"

#include "people/ttauschenvonmeldungen.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "staffelbeine.h"
#include "tablistbox.h"
#include "widgettest.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace wellar {
namespace {

using test::MeetBuilder;
using test::ScriptedMessages;

TEST(Staffelumzug, ARelayMovedByTheDialogLeavesNoLegForTheOpeningToAskAbout) {
    for (const int zielTeilnehmer : {4, 3}) {
        SCOPED_TRACE(zielTeilnehmer);
        ScriptedMessages msgs;
        MeetBuilder b{"MEET"};
        Meet& m = b.meet();
        const int nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        int leute[4];
        for (int i = 0; i < 4; ++i)
            leute[i] = b.addSwimmer(nord, QStringLiteral("Schwimmerin"), QStringLiteral("Nr%1").arg(i + 1), QStringLiteral("2010"), 'W');
        const int team = b.addSwimmer(nord, QStringLiteral("SV Nord I"), QString(), QString(), 'S');
        const int quelle = b.addEvent({.name = QStringLiteral(" 4x50 m Freistil"), .bahnen = 4, .staffelteilnehmer = 4});
        const int ziel = b.addEvent({.name = QStringLiteral(" 4x50 m Lagen"), .bahnen = 4, .staffelteilnehmer = zielTeilnehmer});
        // A second team stays where it is, its legs after the moved team's.
        const int zweites = b.addSwimmer(nord, QStringLiteral("SV Nord II"), QString(), QString(), 'S');
        const int eintrag = b.addEntry(quelle, team, QStringLiteral(" 2:10,00"));
        const int bleibt = b.addEntry(quelle, zweites, QStringLiteral(" 2:20,00"));
        for (int leg = 1; leg <= 4; ++leg) {
            b.relayMember(quelle, eintrag, leg, leute[leg - 1]);
            b.relayMember(quelle, bleibt, leg, leute[4 - leg]);
        }
        b.setLane(quelle, 1, 2, eintrag);
        b.setLane(quelle, 1, 3, bleibt);
        b.setLane(quelle, 1, 4, 0);
        b.setLane(ziel, 1, 4, 0);

        {
            TTauschenVonMeldungen d(m, Schreibrecht::fuerTests());
            d.Scalieren();
            d.show();
            ASSERT_EQ(d.LaufUeberblick->count(), 4);
            d.LaufUeberblick->setCurrentRow(1);
            test::klicke(&d, "SchalterAnsKlemmbrett");
            ASSERT_EQ(d.Klemmbrett->count(), 1);
            d.WkNr->setCurrentIndex(1);
            d.WkNrChange();
            d.LaufUeberblick->setCurrentRow(0);
            d.Klemmbrett->item(0)->setSelected(true);
            test::klicke(&d, "SchalterAufBahn");
            ASSERT_TRUE(d.SchalterOK->isEnabled());
            test::klicke(&d, "SchalterOK");
            ASSERT_EQ(d.result(), QDialog::Accepted);
        }

        // Opened as the meet list opens it, with the main program's checks.
        msgs.shown.clear();
        ASSERT_TRUE(test::oeffneAusDerListe(m, b.meetFolder()));
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("gehören zu keiner Meldung")));

        // The team in the new event with its swimmers; the team left behind keeps its own.
        const auto zielMeldungen = m.eventFile<Meldesatz>(wkdateien::Meldung, ziel).readAll();
        const Meldesatz* neu = nullptr;
        for (const Meldesatz& e : zielMeldungen)
            if (int(e.Name) == team) neu = &e;
        ASSERT_NE(neu, nullptr);
        const auto beine = liesStaffelbeine(staffeldatei(m, ziel), *neu, zielTeilnehmer);
        ASSERT_EQ(int(beine.size()), zielTeilnehmer);
        for (int leg = 1; leg <= zielTeilnehmer; ++leg) EXPECT_EQ(int(beine[size_t(leg - 1)].Name), leute[leg - 1]);
        const Meldesatz alt = m.eventFile<Meldesatz>(wkdateien::Meldung, quelle).read(bleibt);
        const auto geblieben = liesStaffelbeine(staffeldatei(m, quelle), alt, 4);
        for (int leg = 1; leg <= 4; ++leg) EXPECT_EQ(int(geblieben[size_t(leg - 1)].Name), leute[4 - leg]);
    }
}

} // namespace
} // namespace wellar
