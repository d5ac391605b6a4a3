// The event set-up as the command runs it: the dialog, then the relay check that
// sends the user back into the set-up until no relay scores by year.
#include "opening/datenpruefung.h"
#include "events/einrichten.h"
#include "events/twettkampfeinrichten.h"
#include "events/wertungskonserven.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "widgettest.h"

#include <QComboBox>
#include <QListWidget>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

// A relay whose year category sits behind a gap in its slots (left there by older
// data or a dropped template): the check after the set-up finds it, the set-up
// shows it so it can be removed, and every event added in the set-up is stored.
TEST(WettkampfEinrichtenAblauf, HiddenYearCategoryOfARelayIsShownAndEveryNewEventStays) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    m.wertungDatei().replaceAll(standardWertungskonserven());
    ASSERT_TRUE(m.wertungDatei().read(0).Einzelwertung);
    ASSERT_FALSE(m.wertungDatei().read(1).Einzelwertung);
    b.addEvent({.name = QStringLiteral(" 100 m Freistil")});
    const int staffel = b.addEvent({.name = QStringLiteral(" 4x50 m Freistil"), .staffelteilnehmer = 4});
    WkTitelSatz st = m.wkTitelDatei().read(staffel);
    st.wertung(1).KonservenNr = 1;  // as a group
    st.wertung(2).KonservenNr = -1;
    st.wertung(3).KonservenNr = 0;  // by year, behind the gap
    m.wkTitelDatei().write(staffel, st);

    const QStringList titel = {QStringLiteral(" 50 m Brust"), QStringLiteral(" 100 m Brust"), QStringLiteral(" 50 m Rücken"),
                               QStringLiteral(" 100 m Rücken"), QStringLiteral(" 50 m Schmetterling"), QStringLiteral(" 200 m Lagen")};
    int runde = 0;
    QStringList relayListe;
    bool relayRefused = false;
    const auto einrichten = [&](Meet& meet) {
        if (runde >= 3) return false;  // the old fault: the check would send the user back for ever
        bool gezeigt = false;
        bedieneModal<TWettkampfEinrichten>(
            [&](TWettkampfEinrichten* d) {
                if (gezeigt) return;
                gezeigt = true;
                ++runde;
                if (runde == 1) {
                    // Six new events, one after the other.
                    for (const QString& t : titel) {
                        klicke(d, "SchalterNeu");
                        kind<QComboBox>(d, "AuswahlWkTitel")->setCurrentText(t);
                    }
                    klicke(d, "SchalterOK");
                    return;
                }
                // Back at the relay the check named.
                auto* auswahl = kind<QComboBox>(d, "AuswahlWk");
                auswahl->setCurrentIndex(staffel - 1);
                emit auswahl->activated(staffel - 1);
                auto* liste = kind<QListWidget>(d, "WertungsListe");
                relayListe.clear();
                for (int i = 0; i < liste->count(); ++i) relayListe << liste->item(i)->text();
                msgs.shown.clear();
                klicke(d, "SchalterOK");
                relayRefused = d->isVisible() && msgs.anyContains(QStringLiteral("Bitte korrigieren Sie die 2. Wertung."));
                if (!relayRefused) {
                    d->reject();
                    return;
                }
                liste->setCurrentRow(1);
                klicke(d, "SchalterWertungEntfernen");
                klicke(d, "SchalterOK");
                if (d->isVisible()) d->reject();
            },
            [&] { OpenEventSetup(meet, nullptr); });
        return true;
    };
    ASSERT_TRUE(einrichten(m));
    EXPECT_EQ(m.anzahlWettkaempfe(), 8);
    CheckRelayYearScoring(m, einrichten);
    EXPECT_EQ(runde, 2);
    EXPECT_EQ(relayListe.size(), 2) << relayListe.join(u'|').toStdString();
    EXPECT_TRUE(relayRefused);
    ASSERT_EQ(m.anzahlWettkaempfe(), 8);
    for (int i = 0; i < titel.size(); ++i) EXPECT_EQ(m.wkTitelDatei().read(3 + i).Name.trimmed(), titel[i].trimmed());
    const WkTitelSatz danach = m.wkTitelDatei().read(staffel);
    EXPECT_EQ(danach.anzahlWertungen(), 1);
    EXPECT_EQ(int(danach.wertung(1).KonservenNr), 1);
    for (int k = 2; k <= kMaxWertungen; ++k) EXPECT_LT(int(danach.wertung(k).KonservenNr), 0) << k;
}
