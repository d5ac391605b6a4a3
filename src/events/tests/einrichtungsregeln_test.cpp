// The set-up's rules for strokes and relay scorings, and the dialog that applies them.
#include "einrichtungsregeln.h"
#include "twettkampfeinrichten.h"
#include "wertungskonserven.h"
#include "wettkampfformular.h"

#include "scriptedmessages.h"
#include "testhilfen.h"
#include "widgettest.h"

#include <QComboBox>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

TEST(Einrichtungsregeln, StrokeNamedByTheEventName) {
    const struct {
        const char* name;
        int stil;
    } faelle[] = {
        {" 100 m Freistil", 0}, {" 100 m Brust", 1},       {" 50 m Rücken", 2},      {" 200 m RÜCKEN", 2},
        {" 50 m Schmetterling", 3}, {" 4x100 m Lagen", 4}, {" 25 m Brustbeine", 1},  {" 400 m Freistil (Brust verboten)", 0},
        {" 50 m Delphin", -1},  {" Wasserball", -1},       {"", -1},
    };
    for (const auto& f : faelle) EXPECT_EQ(schwimmstilAusBezeichnung(QString::fromUtf8(f.name)), f.stil) << f.name;

    EXPECT_TRUE(schwimmstilWarnung(QStringLiteral(" 100 m Brust"), 1).isEmpty());
    EXPECT_TRUE(schwimmstilWarnung(QStringLiteral(" 50 m Delphin"), 3).isEmpty());
    const QString w = schwimmstilWarnung(QStringLiteral(" 100 m Brust"), 0);
    EXPECT_TRUE(w.startsWith(QStringLiteral("Der Schwimmstil (DSV) \"Freistil\"\npasst nicht zur Bezeichnung \"100 m Brust\" (Brust)")))
        << w.toStdString();
}

TEST(Einrichtungsregeln, RelaysTakeTheGroupTwinOfAStandardYearScoring) {
    const std::vector<Wertungskonservensatz> k = standardWertungskonserven();
    ASSERT_TRUE(k[0].Einzelwertung);
    ASSERT_FALSE(k[1].Einzelwertung);
    std::vector<Wertungskonservensatz> mitEigener = k;
    Wertungskonservensatz eigen = k[0];
    eigen.Sperre = false;
    mitEigener.push_back(eigen);
    const struct {
        int nr;
        int staffel;
    } faelle[] = {{0, 1}, {1, 1}, {2, 3}, {106, 107}, {107, 107}, {-1, -1}, {108, 108}};
    for (const auto& f : faelle) EXPECT_EQ(staffelKonserve(mitEigener, f.nr), f.staffel) << f.nr;
    // A template of the user's own is left to the user.
    EXPECT_EQ(staffelKonserve(mitEigener, int(mitEigener.size()) - 1), int(mitEigener.size()) - 1);
    // Every pair differs in the kind only.
    for (int i = 0; i + 1 < kStandardKonserven; i += 2) {
        Wertungskonservensatz a = k[size_t(i)], b = k[size_t(i) + 1];
        a.Einzelwertung = b.Einzelwertung;
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&a), sizeof a), QByteArray(reinterpret_cast<const char*>(&b), sizeof b)) << i;
    }
}

TEST(Einrichtungsregeln, TwoIdenticalScoringsAreRefused) {
    MeetBuilder b;
    const int wk = b.addEvent({});
    WkTitelSatz t = b.meet().wkTitelDatei().read(wk);
    EXPECT_TRUE(doppelteWertung(t).isEmpty());
    t.Wertung[1] = t.Wertung[0];
    t.Wertung[2] = t.Wertung[0];
    t.Wertung[2].KonservenNr = 5;
    EXPECT_TRUE(doppelteWertung(t).startsWith(QStringLiteral("Die 2. Wertung ist dieselbe wie die 1. Wertung !")));
    // Storing the event refuses it.
    const std::vector<WkTitelSatz> alle = b.meet().wkTitelDatei().readAll();
    EXPECT_EQ(pruefeWettkampf(alle, wk, t, b.meet().wertungDatei().readAll()), doppelteWertung(t));
    // The same template with other points is another scoring.
    t.Wertung[1].Punktewertung = 'D';
    EXPECT_TRUE(doppelteWertung(t).isEmpty());
}

TEST(Einrichtungsregeln, TheSetUpProposesTheStrokeWarnsAndStartsARelayWithAGroupScoring) {
    MeetBuilder b;
    Meet& m = b.meet();
    m.wertungDatei().replaceAll(standardWertungskonserven());
    ScriptedMessages msgs;
    TWettkampfEinrichten d(m);
    d.Scalieren();
    d.show();
    auto* titel = kind<QComboBox>(&d, "AuswahlWkTitel");
    auto* stil = kind<QComboBox>(&d, "AuswahlSchwimmstil");
    auto* liste = kind<QListWidget>(&d, "WertungsListe");
    kind<QComboBox>(&d, "AuswahlGeschlecht")->setCurrentIndex(1);

    // A new event named "Brust" takes that stroke; renaming it follows.
    titel->setCurrentText(QStringLiteral(" 100 m Brust"));
    EXPECT_EQ(stil->currentIndex(), 1);
    titel->setCurrentText(QStringLiteral(" 100 m Rücken"));
    EXPECT_EQ(stil->currentIndex(), 2);
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(liste->item(0)->text(), QStringLiteral("1. alle Jahrgänge, jeden Jahrgang einzeln"));

    // A stroke set against the name: the question at OK, "Nein" keeps the dialog.
    stil->setCurrentIndex(0);
    msgs.answer(mrNein);
    klicke(&d, "SchalterOK");
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral("passt nicht zur Bezeichnung \"100 m Rücken\"")));
    EXPECT_EQ(m.anzahlWettkaempfe(), 0);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(kind<QTabWidget>(&d, "Seiten")->currentIndex(), 2);
    stil->setCurrentIndex(2);

    // Made a relay: the year scoring gives way to the group; the set-up accepts it.
    titel->setCurrentText(QStringLiteral(" 4x50 m Lagen"));
    kind<QSpinBox>(&d, "SpinStaffelteilnehmer")->setValue(4);
    EXPECT_EQ(liste->item(0)->text(), QStringLiteral("1. alle Jahrgänge, als Gruppe"));
    msgs.shown.clear();
    klicke(&d, "SchalterOK");
    EXPECT_TRUE(msgs.shown.empty()) << msgs.shown.front().text.toStdString();
    ASSERT_EQ(m.anzahlWettkaempfe(), 1);
    const WkTitelSatz wk = m.wkTitelDatei().read(1);
    EXPECT_EQ(int(wk.wertung(1).KonservenNr), 1);
    EXPECT_EQ(int(wk.Schwimmstil_DSV), 4);
}
