// The overview dialogs open on a small meet and drive their logic.
#include "points/tdisqualifikationauswk.h"
#include "points/tdsvpunkte.h"
#include "points/thandicapuebersicht.h"
#include "points/tlenexenmdatei.h"
#include "points/tpflichtzeiten.h"
#include "points/tpunkteuebersicht.h"
#include "points/uebersichtsseiten.h"

#include "eingabefelder.h"
#include "meetbuilder.h"
#include "punkte.h"
#include "wktitel.h"
#include "scriptedmessages.h"
#include "widgettest.h"
#include "tablistbox.h"
#include "texte.h"
#include "widgettest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

TEST(Uebersichtsdialoge, EmptyMeetsSayWhatIsMissing) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.addEvent({});
    TPunkteUebersicht p(b.meet());
    p.show();
    QApplication::processEvents();
    EXPECT_EQ(p.findChild<QLabel*>("TitelAnzeige")->text(), "Keine Punktewertungen in dieser Veranstaltung!");
    EXPECT_FALSE(p.findChild<QPushButton*>("SchalterOK")->isEnabled());
    TPflichtzeiten e(b.meet());
    e.show();
    QApplication::processEvents();
    EXPECT_EQ(e.findChild<QLabel*>("TitelAnzeige")->text(), "Kein ENM in dieser Veranstaltung!");
    EXPECT_TRUE(msgs.anyContains("Pflichtzeit aus Datei"));
}

TEST(Uebersichtsdialoge, PointsOverviewAssignsThroughItsControls) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int t = b.addTemplate([](Wertungskonservensatz& k) { k.PunkteDruck = true; });
    const int wk1 = b.addEvent({.name = " 100 m Brust"});
    const int wk2 = b.addEvent({.name = " 200 m Brust"});
    b.setCategory(wk1, 1, t);
    b.setCategory(wk2, 1, t);
    TPunkteUebersicht d(b.meet());
    d.show();
    QApplication::processEvents();
    d.seiten()->waehle({1, 0, 1, 0});
    auto* auswahl = d.findChild<QComboBox*>("AuswahlPunktewertung");
    auswahl->setCurrentIndex(0); // " keine" is refused
    d.AuswahlPunktewertungChange();
    EXPECT_TRUE(msgs.anyContains("Ihre Wertung erwartet eine Punktewertung"));
    auswahl->setCurrentIndex(9); // " platzbezogen, Tabelle 2"
    d.AuswahlPunktewertungChange();
    d.SchalterPunktewertungZuweisenClick();
    EXPECT_EQ(d.daten().raster.zelle(0, 1, 0), " platzbezogen, Tabelle 2");
    EXPECT_EQ(d.seiten()->grid(0)->verticalHeaderItem(1)->text(), "»     2");
    EXPECT_TRUE(d.findChild<QPushButton*>("SchalterOK")->isEnabled());
    d.SchalterOKClick();
    EXPECT_EQ(char(b.meet().wkTitelDatei().read(wk2).wertung(1).Punktewertung), '2');
    EXPECT_NE(char(b.meet().wkTitelDatei().read(wk1).wertung(1).Punktewertung), '2');
}

// The 1000-point time typed into its field is what "zuweisen" assigns, whether the field
// is clicked in an active window or given the focus in one the window system has not
// activated.
TEST(Uebersichtsdialoge, PointsOverviewAssignsThe1000PointTimeAsTyped) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int t = b.addTemplate([](Wertungskonservensatz& k) { k.PunkteDruck = true; });
    b.setCategory(b.addEvent({.name = " 100 m Brust", .geschlecht = 'W'}), 1, t);
    TPunkteUebersicht d(b.meet());
    zeigeOhneAktivierung(&d);
    QApplication::processEvents();
    auto* feld = d.findChild<QLineEdit*>("Feld1000PktZeit");
    auto* zuweisen = d.findChild<QPushButton*>("SchalterPunktewertungZuweisen");
    auto* auswahl = d.findChild<QComboBox*>("AuswahlPunktewertung");
    for (const bool aktivesFenster : {true, false}) {
        SCOPED_TRACE(aktivesFenster);
        d.seiten()->waehle({0, 0, 0, 0});
        auswahl->setCurrentIndex(2);  // WorldAquatics
        d.AuswahlPunktewertungChange();
        ASSERT_TRUE(feld->isVisible());
        feld->setText(QStringLiteral(" 1:10,00"));
        if (aktivesFenster) {
            aktiviere(&d);
            QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(3, feld->height() / 2));
        } else {
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            QApplication::setActiveWindow(nullptr);
            QT_WARNING_POP
            ui::betreteFeld(feld);
        }
        QTest::keyClicks(feld, QStringLiteral("12750"));
        QTest::mouseClick(zuweisen, Qt::LeftButton);
        EXPECT_EQ(d.daten().raster.zelle(0, 0, 0), " WA       (  1:27,50 )");
    }
}

// The table has no row for a 25 m event: choosing its 1000-point method names the event
// (the category would score nothing), an event with a row is not named.
TEST(Uebersichtsdialoge, PointsOverviewNamesAnEventWithoutBaseTime) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Pkt_1000_Satz satz;
    for (int i = 0; i < Pkt_1000_Satz::kFelder; ++i) satz.zeit(i) = QStringLiteral("99:59,99");
    satz.BW100 = QStringLiteral(" 1:05,00");
    const QString pfad = AssignPointsTableFile(b.ctx(), '2', QString());
    QDir().mkpath(QFileInfo(pfad).path());
    RecordFile<Pkt_1000_Satz>(pfad).createWith(satz);
    vergissPunktetabellen();
    const int t = b.addTemplate([](Wertungskonservensatz& k) { k.PunkteDruck = true; });
    b.setCategory(b.addEvent({.alpha = "3", .name = " 100 m Brust", .geschlecht = 'W'}), 1, t);
    b.setCategory(b.addEvent({.alpha = "4", .name = " 25 m Brust", .geschlecht = 'W'}), 1, t);
    TPunkteUebersicht d(b.meet());
    d.show();
    QApplication::processEvents();
    auto* auswahl = d.findChild<QComboBox*>("AuswahlPunktewertung");
    d.seiten()->waehle({0, 0, 0, 0});
    auswahl->setCurrentIndex(2);  // WorldAquatics
    d.AuswahlPunktewertungChange();
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("keine Basiszeit")));
    d.seiten()->waehle({1, 0, 1, 0});
    d.AuswahlPunktewertungChange();
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("keine Basiszeit für\nWK 4  25 m Brust\n")));
}

TEST(Uebersichtsdialoge, CalculatorHandicapDisquAndProofDialogsOpen) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int club = b.addClub("SV Nord", "Nord");
    b.addSwimmer(club, "Berg", "Anna", "2009", 'W');
    b.addEvent({});
    TDSV_Punkte r(b.meet());
    EXPECT_EQ(r.Liste->count(), 10);
    EXPECT_EQ(r.Disziplin->currentText(), " 100 m Freistil");
    r.Liste->setCurrentIndex(3);
    r.ListeChange();
    EXPECT_TRUE(r.Jahre->isVisibleTo(&r));

    THandicapUebersicht h(b.meet(), 'H');
    h.show();
    QApplication::processEvents();
    ASSERT_EQ(h.Vereine->count(), 1);
    h.Vereine->setCurrentIndex(0);
    EXPECT_EQ(h.ListeAktive->count(), 1);
    EXPECT_EQ(h.ComboHandicap->count(), 76);

    TDisqualifikation_aus_WK d(b.meet());
    EXPECT_EQ(d.WkNr_D->count(), 1);
    TLenexENMDatei l(b.meet());
    EXPECT_EQ(l.VonWK->count(), 1);
}

// Trainer.dat keeps 40 characters of a coach's name: the coach box of the overview
// takes no more and says so for each key beyond; the coach is filed as shown.
TEST(Uebersichtsdialoge, ACoachsNameBeyondWhatTrainerDatKeepsIsRefusedKeyByKey) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int club = b.addClub("SV Nord", "Nord");
    b.addSwimmer(club, "Berg", "Anna", "2009", 'W');
    b.addEvent({});
    THandicapUebersicht h(b.meet(), 'T');
    h.show();
    aktiviere(&h);
    ASSERT_EQ(h.Vereine->count(), 1);
    h.Vereine->setCurrentIndex(0);
    ASSERT_EQ(h.ListeAktive->count(), 1);
    h.ListeAktive->item(0)->setSelected(true);
    h.ComboHandicap->setFocus();
    QTest::keyClicks(h.ComboHandicap, QStringLiteral("SCHWIMMGEMEINSCHAFT TRAINERIN HOHENSTEINER"));
    const QString erwartet = QStringLiteral("SCHWIMMGEMEINSCHAFT TRAINERIN HOHENSTEIN");
    EXPECT_EQ(h.ComboHandicap->currentText(), erwartet);
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Dieses Feld nimmt höchstens 40 Zeichen auf !"));
    h.SchalterZuweisenClick();
    QStringList namen;
    for (const auto& t : b.meet().trainerDatei().readAll()) namen << TrimBlanks(t.text());
    EXPECT_TRUE(namen.contains(erwartet)) << namen.join(u'|').toStdString();
}

// The calculator's time clicked into, in its middle: what is typed replaces it.
TEST(Uebersichtsdialoge, TheCalculatorsTimeClickedIntoTakesWhatIsTyped) {
    for (const bool aktiv : {false, true}) {
        SCOPED_TRACE(aktiv ? "active window" : "window not active");
        ScriptedMessages msgs;
        MeetBuilder b;
        b.addEvent({});
        TDSV_Punkte r(b.meet());
        r.Zeit->setText(QStringLiteral(" 1:05,20"));
        if (aktiv) {
            r.show();
            aktiviere(&r);
        } else {
            zeigeOhneAktivierung(&r);
        }
        QTest::mouseClick(r.Zeit, Qt::LeftButton, {}, QPoint(r.Zeit->width() / 2, r.Zeit->height() / 2));
        QTest::keyClicks(r.Zeit, QStringLiteral("04211"));
        QTest::keyClick(r.Zeit, Qt::Key_Tab);
        EXPECT_EQ(r.Zeit->angezeigt().toStdString(), " 0:42,11");
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("Syntax-Fehler")));
    }
}

TEST(Uebersichtsdialoge, FileRuleRefusedUnderNegativeYearLimit) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int t = b.addTemplate([](Wertungskonservensatz& k) { k.ENM = true; });
    const int wk = b.addEvent({});
    b.setCategory(wk, 1, t);
    VeranstaltungOptSatz opt = b.meet().optDatei().read(0);
    opt.negativeENMGrenze = 'J';
    b.meet().optDatei().write(0, opt);
    TPflichtzeiten d(b.meet());
    d.show();
    QApplication::processEvents();
    auto* datei = d.findChild<QCheckBox*>("CheckDatei");
    ASSERT_NE(datei, nullptr);
    datei->setChecked(true);
    EXPECT_FALSE(datei->isChecked());
    EXPECT_TRUE(msgs.anyContains("negativer ENM-Begrenzung"));
    EXPECT_EQ(d.findChild<QLabel*>("TitelAnzeige")->text(), "100 m Freistil, weiblich");
}

// The percentage takes one to three digits and nothing else. The value of the
// final-times condition is a time typed over the preset one; a time that does not
// exist is refused with its message and OK runs nothing until it is mended.
TEST(TDisqualifikation_aus_WK, PercentageAndValueTakeOnlyWhatTheyMayHold) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.addEvent({});
    TDisqualifikation_aus_WK d(b.meet());
    zeigeOhneAktivierung(&d);
    for (const auto& [getippt, bleibt] : {std::pair{"50 %", "50"}, std::pair{"5O", "5"}, std::pair{"-70", "70"}, std::pair{"1234", "123"}}) {
        QTest::mouseClick(d.Sondertext, Qt::LeftButton);
        QTest::mouseClick(d.Prozent, Qt::LeftButton);
        QTest::keyClicks(d.Prozent, QString::fromLatin1(getippt));
        EXPECT_EQ(d.Prozent->angezeigt(), QString::fromLatin1(bleibt)) << getippt;
    }

    d.RadioWert->click();
    QTest::mouseClick(d.Wert, Qt::LeftButton);
    QTest::keyClicks(d.Wert, QStringLiteral("7777"));
    kind<QPushButton>(&d, "SchalterOK")->click();
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Syntax-Fehler bei der Zeiteingabe")));
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("Änderungen")));
    QTest::mouseClick(d.Sondertext, Qt::LeftButton);
    QTest::mouseClick(d.Wert, Qt::LeftButton);
    QTest::keyClicks(d.Wert, QStringLiteral("03000"));
    kind<QPushButton>(&d, "SchalterOK")->click();
    EXPECT_EQ(d.Wert->angezeigt(), QStringLiteral(" 0:30,00"));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Änderungen")));
}
