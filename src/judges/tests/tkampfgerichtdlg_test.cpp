#include "tkampfgerichtdlg.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "widgettest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace wellar::test {
namespace {

TEST(TKampfgerichtDlg, NameTippenSpeichernWiederOeffnen) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.ctx().standard.StdKampfgerichtPositionen = 20;
    b.addEvent({.alpha = QStringLiteral("1")});
    b.addEvent({.alpha = QStringLiteral("2")});
    b.changeEvent(2, [](WkTitelSatz& w) { w.Abschnitt = 2u; });
    const int nord = b.addClub(QStringLiteral("SC Nord"), QStringLiteral("NORD"));
    {
        TKampfgerichtDlg d(b.meet(), nullptr);
        d.AnzahlEintraegeKampfgericht = 20;
        d.Aufbau();
        d.Scalieren();
        d.FormActivate();
        d.show();
        test::aktiviere(&d);  // leaving the name box is what files the judge
        EXPECT_EQ(d.SpinAbschnitt->maximum(), 2);
        QComboBox* verein = d.ComboVerein[1];
        verein->setCurrentIndex(verein->findText(QStringLiteral("SC Nord")));
        d.ComboVereinChange(1);
        QComboBox* name = d.ComboName[1];
        ASSERT_TRUE(name->isVisibleTo(&d));
        name->setFocus();
        name->lineEdit()->selectAll();
        QTest::keyClicks(name->lineEdit(), QStringLiteral("Meier, Jana"));
        d.SchalterSpeichern->setFocus();  // leaving the box files the judge
        QApplication::processEvents();
        d.SchalterSpeichern->click();
        EXPECT_TRUE(msgs.shown.empty());
    }
    const auto karis = b.meet().kariDatei().readAll();
    ASSERT_EQ(karis.back().Name.text(), QStringLiteral("Meier, Jana"));
    EXPECT_EQ(karis.back().Verein, nord);
    const auto panel = b.meet().file<Kampfgerichtsatz>(kariDateiname(1)).readAll();
    EXPECT_EQ(int(panel[1].KariNr), int(karis.size()) - 1);
    // The working copy is gone.
    EXPECT_TRUE(QDir(b.meet().diskPath(QStringLiteral("TEMP"))).entryList({QStringLiteral("Kari.*")}).isEmpty());

    TKampfgerichtDlg d(b.meet(), nullptr);
    d.AnzahlEintraegeKampfgericht = 20;
    d.Aufbau();
    d.Scalieren();
    d.FormActivate();
    EXPECT_EQ(d.ComboName[1]->currentText(), QStringLiteral("Meier, Jana"));
    EXPECT_EQ(d.ComboVerein[1]->currentText(), QStringLiteral("SC Nord"));
    // Line 1 is "Schiedsrichter": a group-1 judge is under-qualified.
    EXPECT_TRUE(d.ComboPos[1]->styleSheet().contains(QStringLiteral("#FF0000")));
}

// A name typed with the window never activated, then "Speichern" clicked: no
// focus-out comes, and the click takes the focus, yet the judge is filed.
TEST(TKampfgerichtDlg, NameTypedInAWindowNotActiveIsFiledOnSave) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.ctx().standard.StdKampfgerichtPositionen = 20;
    b.addEvent({.alpha = QStringLiteral("1")});
    const int nord = b.addClub(QStringLiteral("SC Nord"), QStringLiteral("NORD"));
    {
        TKampfgerichtDlg d(b.meet(), nullptr);
        d.AnzahlEintraegeKampfgericht = 20;
        d.Aufbau();
        d.Scalieren();
        d.FormActivate();
        zeigeOhneAktivierung(&d);
        ASSERT_FALSE(d.isActiveWindow());
        QComboBox* verein = d.ComboVerein[1];
        verein->setCurrentIndex(verein->findText(QStringLiteral("SC Nord")));
        d.ComboVereinChange(1);
        QComboBox* name = d.ComboName[1];
        name->setFocus();
        name->lineEdit()->selectAll();
        QTest::keyClicks(name->lineEdit(), QStringLiteral("Meier, Jana"));
        QTest::mouseClick(d.SchalterSpeichern, Qt::LeftButton);
        EXPECT_TRUE(msgs.shown.empty());
    }
    const auto karis = b.meet().kariDatei().readAll();
    ASSERT_EQ(karis.back().Name.text(), QStringLiteral("Meier, Jana"));
    EXPECT_EQ(karis.back().Verein, nord);
    const auto panel = b.meet().file<Kampfgerichtsatz>(kariDateiname(1)).readAll();
    EXPECT_EQ(int(panel[1].KariNr), int(karis.size()) - 1);
}

// Kari.dat keeps 30 characters of a judge's name: the name box takes no more, and
// says so for each key beyond. A scanner's text, longer than a name, still goes in
// whole and puts its judge into the row.
TEST(TKampfgerichtDlg, ANameBeyondThirtyCharactersIsRefusedAScannedTextIsNot) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.ctx().standard.StdKampfgerichtPositionen = 20;
    b.ctx().standard.StdVornamenNachVorne = false;
    b.addEvent({.alpha = QStringLiteral("1")});
    const int nord = b.addClub(QStringLiteral("SC Nord"), QStringLiteral("NORD"));
    {
        TKampfgerichtDlg d(b.meet(), nullptr);
        d.AnzahlEintraegeKampfgericht = 20;
        d.Aufbau();
        d.Scalieren();
        d.FormActivate();
        d.show();
        test::aktiviere(&d);
        d.Radio_QRbeibehalten->setChecked(true);
        for (int n : {1, 2}) {
            QComboBox* verein = d.ComboVerein[size_t(n)];
            verein->setCurrentIndex(verein->findText(QStringLiteral("SC Nord")));
            d.ComboVereinChange(n);
        }
        QComboBox* name = d.ComboName[1];
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Hohenzollern-Sigmaringen, Adelheid"));
        EXPECT_EQ(name->currentText(), QStringLiteral("Hohenzollern-Sigmaringen, Adel"));
        ASSERT_EQ(msgs.shown.size(), 4u);
        for (const auto& m : msgs.shown) EXPECT_EQ(m.text, QStringLiteral("Dieses Feld nimmt höchstens 30 Zeichen auf !"));
        msgs.shown.clear();
        QComboBox* zweite = d.ComboName[2];
        zweite->setFocus();
        QTest::keyClicks(zweite, QStringLiteral("KAMPFRICHTER;2;Meier;Jana;SC Nord;L-1;;WKR;#;"));
        EXPECT_EQ(zweite->currentText(), QStringLiteral("Meier, Jana"));
        for (const auto& m : msgs.shown) EXPECT_NE(m.text, QStringLiteral("Dieses Feld nimmt höchstens 30 Zeichen auf !"));
        QTest::mouseClick(d.SchalterSpeichern, Qt::LeftButton);
    }
    QStringList namen;
    for (const auto& k : b.meet().kariDatei().readAll()) namen << k.Name.text().trimmed();
    EXPECT_TRUE(namen.contains(QStringLiteral("Hohenzollern-Sigmaringen, Adel"))) << namen.join(u'|').toStdString();
    EXPECT_TRUE(namen.contains(QStringLiteral("Meier, Jana"))) << namen.join(u'|').toStdString();
    const auto panel = b.meet().file<Kampfgerichtsatz>(kariDateiname(1)).readAll();
    EXPECT_GT(int(panel[1].KariNr), 0);
    EXPECT_GT(int(panel[2].KariNr), 0);
    EXPECT_EQ(b.meet().kariDatei().read(panel[1].KariNr).Verein, nord);
}

// Names typed one after the other in a window never activated: the focus moves from box
// to box without a focus event, and each name is filed all the same.
TEST(TKampfgerichtDlg, NamesTypedOneAfterTheOtherInAWindowNotActiveAreAllFiled) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.ctx().standard.StdKampfgerichtPositionen = 20;
    b.addEvent({.alpha = QStringLiteral("1")});
    b.addClub(QStringLiteral("SC Nord"), QStringLiteral("NORD"));
    {
        TKampfgerichtDlg d(b.meet(), nullptr);
        d.AnzahlEintraegeKampfgericht = 20;
        d.Aufbau();
        d.Scalieren();
        d.FormActivate();
        zeigeOhneAktivierung(&d);
        ASSERT_FALSE(d.isActiveWindow());
        for (int n : {2, 3}) {
            QComboBox* verein = d.ComboVerein[size_t(n)];
            verein->setCurrentIndex(verein->findText(QStringLiteral("SC Nord")));
            d.ComboVereinChange(n);
        }
        for (const auto& [n, text] : {std::pair{2, QStringLiteral("Meier, Jana")}, std::pair{3, QStringLiteral("Adam, Eva")}}) {
            QComboBox* name = d.ComboName[size_t(n)];
            QTest::mouseClick(name->lineEdit(), Qt::LeftButton);
            QTest::keyClick(name, Qt::Key_Home);
            QTest::keyClick(name, Qt::Key_End, Qt::ShiftModifier);
            QTest::keyClicks(name, text);
        }
        QTest::mouseClick(d.SchalterSpeichern, Qt::LeftButton);
    }
    const auto panel = b.meet().file<Kampfgerichtsatz>(kariDateiname(1)).readAll();
    const auto karis = b.meet().kariDatei().readAll();
    QStringList namen;
    for (int n : {2, 3}) namen << (panel[size_t(n)].KariNr > 0 ? karis.at(panel[size_t(n)].KariNr).Name.text() : QString());
    EXPECT_EQ(namen, QStringList({QStringLiteral("Meier, Jana"), QStringLiteral("Adam, Eva")}));
}

// Leaving a name box restyles nothing whose colour stays: every style sheet set again
// restyles the whole list of rows, which took a second and more after each name
// while a judge of the panel was marked as under-qualified.
TEST(TKampfgerichtDlg, LeavingANameRestylesNoRowWhoseColourStays) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.ctx().standard.StdKampfgerichtPositionen = 20;
    b.addEvent({.alpha = QStringLiteral("1")});
    b.addClub(QStringLiteral("SC Nord"), QStringLiteral("NORD"));
    TKampfgerichtDlg d(b.meet(), nullptr);
    d.AnzahlEintraegeKampfgericht = 20;
    d.Aufbau();
    d.Scalieren();
    d.FormActivate();
    d.show();
    test::aktiviere(&d);
    for (int n : {1, 2, 3}) {
        QComboBox* verein = d.ComboVerein[size_t(n)];
        verein->setCurrentIndex(verein->findText(QStringLiteral("SC Nord")));
        d.ComboVereinChange(n);
    }
    const auto tippe = [](QComboBox* name, const QString& text) {
        QTest::mouseClick(name->lineEdit(), Qt::LeftButton);
        QTest::keyClick(name, Qt::Key_Home);
        QTest::keyClick(name, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClicks(name, text);
    };
    // Line 1 is "Schiedsrichter": a judge of no group is under-qualified there.
    tippe(d.ComboName[1], QStringLiteral("Adam, Eva"));
    tippe(d.ComboName[3], QStringLiteral("Meier, Jana"));
    ASSERT_TRUE(d.ComboPos[1]->styleSheet().contains(QStringLiteral("#FF0000")));
    struct Zaehler : QObject {
        QWidget* zeilen;
        int n = 0;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::StyleChange && o->isWidgetType() && zeilen->isAncestorOf(static_cast<QWidget*>(o))) ++n;
            return false;
        }
    } zaehler;
    zaehler.zeilen = d.ScrollBox1->widget();
    qApp->installEventFilter(&zaehler);
    QTest::mouseClick(d.ComboName[2]->lineEdit(), Qt::LeftButton);  // leaves the box: the judge is filed
    qApp->removeEventFilter(&zaehler);
    EXPECT_EQ(d.ComboName[3]->currentText(), QStringLiteral("Meier, Jana"));
    EXPECT_EQ(zaehler.n, 0);
    d.hide();
}

// The extra positions dialog writes only the names the user changed, over the file as
// it is now: names another station saved while it was open stay; one changed on both
// sides keeps the other station's name and the user is told.
TEST(TKampfgerichtDlg, ExtraPositionsWrittenOnlyOverWhatTheDialogRead) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.ctx().standard.StdKampfgerichtPositionen = 20;
    b.addEvent({.alpha = QStringLiteral("1")});
    TKampfgerichtDlg d(b.meet(), nullptr);
    d.AnzahlEintraegeKampfgericht = 20;
    d.Aufbau();
    d.Scalieren();
    d.FormActivate();
    const auto pos = b.meet().kariPosDatei();
    const QString zwei = pos.read(2).text();
    bedieneModal<QDialog>(
        [&](QDialog* dlg) {
            for (int i : {2, 3}) {
                Klassensatz k;
                k.set(QStringLiteral("Anderer %1").arg(i));
                pos.write(i, k);
            }
            dlg->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("  Hier 1 "));
            dlg->findChild<QLineEdit*>(QStringLiteral("Edit2"))->setText(QStringLiteral("Hier 2"));
            dlg->accept();
        },
        [&] { d.SchalterPositionenClick(); });
    ASSERT_NE(zwei, QStringLiteral("Hier 2"));
    EXPECT_EQ(pos.read(1).text(), QStringLiteral("Hier 1"));
    EXPECT_EQ(pos.read(2).text(), QStringLiteral("Anderer 2"));
    EXPECT_EQ(pos.read(3).text(), QStringLiteral("Anderer 3"));
    EXPECT_EQ(pos.count(), 31);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Nicht gespeichert:\nHier 2")));
}

} // namespace
} // namespace wellar::test
