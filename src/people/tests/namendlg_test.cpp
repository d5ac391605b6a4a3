#include "meetbuilder.h"
#include "personen.h"
#include "scriptedmessages.h"
#include "tnamendlg.h"
#include "widgettest.h"
#include "scaling.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace wellar;
using namespace wellar::test;

TEST(NamenDlg, OpeningShowsNationsRelayLockAndStartsNewPersonsClean) {
    auto s = makeStandardMeet();
    ScriptedMessages msgs;
    Meet& m = s.meet();
    PrepareExtraNameFiles(m);
    m.ctx().Datenstammpflege = true;
    Namen2Satz z = m.namen2Datei().read(s.anna);
    z.Nationen.set(QStringLiteral("GER;;;"));
    z.Anonym = true;
    m.namen2Datei().write(s.anna, z);
    const auto staffel = m.eventFile<Staffelsatz>(wkdateien::Staffel, s.wkStaffel);
    Staffelsatz st = staffel.read(1);
    st.Name = uint16_t(s.anna);
    staffel.write(1, st);

    TNamenDlg d(m);
    d.Scalieren();
    d.AktuellBenutzterVerein = QStringLiteral("SV Nord");
    m.puffer().name = m.namenDatei().read(s.anna);
    bedieneModal<TNamenDlg>(
        [&](TNamenDlg* x) {
            EXPECT_EQ(x->EFamilienname->text(), "Berg");
            EXPECT_EQ(x->ComboNation[0]->currentText(), "Deutschland   ( GER )");
            EXPECT_EQ(x->ComboNation[1]->currentIndex(), 0);
            EXPECT_EQ(x->ComboNation[2]->currentText(), kNichtAusgewaehlt);
            EXPECT_TRUE(x->CheckAnonym->isChecked());
            EXPECT_FALSE(x->CheckLoeschen->isEnabled());
            EXPECT_FALSE(x->LabelNichtMoeglich->isHidden());
            EXPECT_FALSE(x->SchalterEnde->isVisible());
            klicke(x, "CancelBtn");
        },
        [&] { EXPECT_EQ(d.exec(), QDialog::Rejected); });

    m.puffer().name = m.namenDatei().read(0);
    int ergebnis = -1;
    bedieneModal<TNamenDlg>(
        [&](TNamenDlg* x) {
            EXPECT_EQ(x->ComboNation[0]->currentIndex(), 0);
            EXPECT_FALSE(x->CheckAnonym->isChecked());
            EXPECT_TRUE(x->SchalterEnde->isVisible());
            EXPECT_EQ(x->ComboVerein->currentText(), "SV Nord");
            // A failed check keeps the dialog open.
            klicke(x, "OKBtn");
            EXPECT_TRUE(x->isVisible());
            EXPECT_FALSE(x->Neustart);
            x->EFamilienname->setText("Roth");
            x->EVorname->setText("Rita");
            x->EJahrgang->setText("2011");
            x->ComboGeschlecht->setCurrentIndex(1);
            klicke(x, "SchalterEnde");
        },
        [&] { ergebnis = d.exec(); });
    EXPECT_EQ(ergebnis, int(mrAlle));
    EXPECT_FALSE(d.Neustart);
    EXPECT_GT(d.AktivenName, 0);
    EXPECT_EQ(m.puffer().name.Familienname.text(), "Roth");
    EXPECT_EQ(msgs.shown.front().text, "Der Familienname ist ungültig !");
    m.ctx().Datenstammpflege = false;
}

// On a laptop in the 1024 view the gender box, filled as the dialog shows, is as wide
// as its longest word.
TEST(NamenDlg, TheGenderBoxShowsItsWordsWhole) {
    auto s = makeStandardMeet();
    ScriptedMessages msgs;
    Meet& m = s.meet();
    PrepareExtraNameFiles(m);
    ui::setViewWidth(1024);
    TNamenDlg d(m);
    d.Scalieren();
    m.puffer().name = m.namenDatei().read(s.anna);
    bedieneModal<TNamenDlg>(
        [&](TNamenDlg* x) {
            QApplication::processEvents();
            QComboBox probe;
            probe.setFont(x->ComboGeschlecht->font());
            for (int i = 0; i < x->ComboGeschlecht->count(); ++i) probe.addItem(x->ComboGeschlecht->itemText(i));
            ASSERT_GT(probe.count(), 0);
            EXPECT_GE(x->ComboGeschlecht->width(), probe.sizeHint().width());
            klicke(x, "CancelBtn");
        },
        [&] { d.exec(); });
    ui::setViewWidth(640);
}

// The page of the dialog's tabs that holds `w`.
static void zeigeSeiteVon(TNamenDlg* x, QWidget* w) {
    for (int i = 0; i < x->Seiten->count(); ++i)
        if (x->Seiten->widget(i)->isAncestorOf(w)) x->Seiten->setCurrentIndex(i);
    QApplication::processEvents();
}

// Points carried in as a time: Enter in the field checks the time before anything is
// stored; a trainer typed in small letters is kept in capitals.
TEST(NamenDlg, PointsTimeIsCheckedOnEnterAndTrainerKeptInCapitals) {
    auto s = makeStandardMeet();
    ScriptedMessages msgs;
    Meet& m = s.meet();
    PrepareExtraNameFiles(m);
    TNamenDlg d(m);
    d.Scalieren();
    d.AktuellBenutzterVerein = QStringLiteral("SV Nord");
    m.puffer().name = m.namenDatei().read(s.anna);
    bedieneModal<TNamenDlg>(
        [&](TNamenDlg* x) {
            aktiviere(x);
            zeigeSeiteVon(x, x->ComboTrainer);
            QTest::mouseClick(x->ComboTrainer->lineEdit(), Qt::LeftButton);
            QTest::keyClicks(x->ComboTrainer->lineEdit(), QStringLiteral("meier"));
            QTest::keyClick(x->ComboTrainer->lineEdit(), Qt::Key_Tab);
            EXPECT_EQ(x->ComboTrainer->currentText(), "MEIER");

            zeigeSeiteVon(x, x->PunkteG);
            QTest::mouseClick(x->RadioZeiten, Qt::LeftButton);
            QTest::mouseClick(x->PunkteG, Qt::LeftButton);
            QTest::keyClicks(x->PunkteG, QStringLiteral("17550"));
            QTest::keyClick(x->PunkteG, Qt::Key_Return);
            EXPECT_TRUE(x->isVisible());
            EXPECT_TRUE(msgs.anyContains(QStringLiteral("Syntax-Fehler")));
            EXPECT_TRUE(x->PunkteG->hasFocus());
            klicke(x, "CancelBtn");
        },
        [&] { EXPECT_EQ(d.exec(), QDialog::Rejected); });
}
