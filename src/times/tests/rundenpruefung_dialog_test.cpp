#include <QString>

#include "times/laufuebersichthaken.h"
#include "times/tfehlerdiagnose.h"
#include "times/tlaufuebersicht.h"
#include "times/tzwischenzeiten.h"
#include "times/zeitwerkzeuge.h"

#include "entries/korrektur.h"
#include "entries/splitwerkzeuge.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "tablistbox.h"
#include "widgettest.h"
#include "warten.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

// A 100 m Freistil heat with two splits; lanes 2 and 3 have an uneven last lap,
// lane 4 lacks its first split.
class Runden : public ::testing::Test {
protected:
    MeetBuilder b;
    ScriptedMessages msgs;
    LaufuebersichtHaken vorher = laufuebersichtHaken();
    int wk = 0;
    std::vector<int> m;

    void SetUp() override {
        const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        EventSpec e;
        e.bahnen = 4;
        e.zwischenzeiten = 2;
        wk = b.addEvent(e);
        for (int i = 0; i < 4; ++i) {
            const int p = b.addSwimmer(club, QStringLiteral("Name%1").arg(i), QStringLiteral("Vor"), QStringLiteral("2010"), 'W');
            m.push_back(b.addEntry(wk, p));
            b.setLane(wk, 1, i + 1, m.back());
        }
        const QStringList gut{QStringLiteral(" 0:30,00"), QStringLiteral(" 1:05,00")};
        b.setResult(wk, m[0], 'A', QStringLiteral(" 1:45,00"), gut);
        b.setResult(wk, m[1], 'A', QStringLiteral(" 1:50,00"), gut);
        b.setResult(wk, m[2], 'A', QStringLiteral(" 1:51,00"), gut);
        b.setResult(wk, m[3], 'A', QStringLiteral(" 1:45,00"), {kLeereZeit, QStringLiteral(" 1:05,00")});
        auto f = b.meet().wkTitelDatei();
        WkTitelSatz t = f.read(wk);
        t.minimalZeit.set(QStringLiteral(" 0:10,00"));
        t.maximalZeit.set(QStringLiteral("59:59,98"));
        f.write(wk, t);
        b.meet().listeWkFolge = {QStringLiteral("   1")};
        b.meet().puffer().titel.Gleichmaessigkeit = 25;
        installiereZeitwerkzeuge(b.meet());
    }
    void TearDown() override { laufuebersichtHaken() = vorher; }
    Meldesatz meldung(int e) { return b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk).read(e); }
};

template <typename D>
void wennModal(const std::function<void(D&)>& tun) {
    QTimer::singleShot(0, [tun] {
        D* d = nullptr;
        if (QTest::qWaitFor([&] { return (d = qobject_cast<D*>(QApplication::activeModalWidget())) != nullptr; }, wellar::test::kWartefristMs)) tun(*d);
    });
}

} // namespace

TEST_F(Runden, CheckMarksLanesAndDiagnosisTakesEveryCorrectedColumn) {
    TLaufUebersicht d(b.meet());
    d.Scalieren();
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, wellar::test::kWartefristMs));
    ASSERT_EQ(d.LaufUeberblick->count(), 4);
    EXPECT_FALSE(d.KonstanzFehler->isHidden());
    EXPECT_EQ(d.KonstanzFehler->text(), QStringLiteral("große Lap-Zeiten-Abweichung !       Bahn:  2  3"));
    EXPECT_FALSE(d.Diagnoseschalter->isHidden());
    EXPECT_FALSE(d.WarnungFehlendeZwischenzeiten1->isHidden());
    EXPECT_TRUE(d.WarnungFehlendeZwischenzeiten1->toolTip().contains(QStringLiteral(" Bahn 4")));
    EXPECT_TRUE(d.LaufUeberblick->item(3)->text().endsWith(QStringLiteral("\t!!")));
    ASSERT_EQ(d.diagnoseTabelle.spalten.size(), 2u);

    // Both deviating lanes get their final time corrected in the grid, then OK.
    wennModal<TFehlerdiagnose>([](TFehlerdiagnose& f) {
        EXPECT_FALSE(f.WarnungAbweichung->isHidden());
        diagnoseZuweisen(f.tabelle, 1, 3, QStringLiteral(" 1:45,00"));
        diagnoseZuweisen(f.tabelle, 2, 3, QStringLiteral(" 1:46,00"));
        f.accept();
    });
    d.Diagnoseschalter->click();
    EXPECT_EQ(d.logik()->angaben()[1].Endzeit.text(), QStringLiteral(" 1:45,00"));
    EXPECT_EQ(d.logik()->angaben()[2].Endzeit.text(), QStringLiteral(" 1:46,00"));
    EXPECT_TRUE(d.KonstanzFehler->isHidden());
    EXPECT_TRUE(d.Diagnoseschalter->isHidden());
    d.DialogGeaendert = false;
    d.close();
}

// The corrected time is typed into the diagnosis field after a click on the cell and
// one into the field: the typed digits replace the time shown and are taken over.
TEST_F(Runden, DiagnosisTakesTheTimeTypedAfterAClick) {
    TLaufUebersicht d(b.meet());
    d.Scalieren();
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, wellar::test::kWartefristMs));
    ASSERT_EQ(d.diagnoseTabelle.spalten.size(), 2u);
    wennModal<TFehlerdiagnose>([](TFehlerdiagnose& f) {
        f.TabelleClick(2, 0);
        ASSERT_TRUE(f.MaskEdit1->isVisible());
        QTest::mouseClick(f.MaskEdit1, Qt::LeftButton, {}, QPoint(3, f.MaskEdit1->height() / 2));
        QTest::keyClicks(f.MaskEdit1, QStringLiteral("14500"));
        QTest::keyClick(f.MaskEdit1, Qt::Key_Return);
        f.accept();
    });
    d.Diagnoseschalter->click();
    EXPECT_EQ(d.logik()->angaben()[1].Endzeit.text(), QStringLiteral(" 1:45,00"));
    d.DialogGeaendert = false;
    d.close();
}

TEST_F(Runden, SplitShiftWorksOnTheShownFields) {
    TLaufUebersicht d(b.meet());
    d.Scalieren();
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, wellar::test::kWartefristMs));
    aktiviere(&d);  // the split field entered is where the shift starts
    d.LaufUeberblick->setCurrentRow(0);
    d.LaufUeberblickClick();
    ASSERT_TRUE(d.ZwischenzeitEinfuegen->isEnabled());
    d.ZZeit[1]->setFocus();
    QApplication::processEvents();
    wennModal<TZwischenzeiten>([](TZwischenzeiten& z) {
        EXPECT_EQ(z.SpinEdit1->value(), 2);
        EXPECT_EQ(z.SpinEdit1->maximum(), 2);
        EXPECT_EQ(z.Label3->text(), QStringLiteral("eingefügt."));
        z.SpinEdit1->setValue(1);
        z.CheckEndzeit->setChecked(true);
        z.accept();
    });
    verschiebeZwischenzeitenDerBahn(d, 2, true);
    // The focus goes to the first split moved. Whether the window system has given the
    // window back its activation by now or not: left, that field shows its time.
    EXPECT_EQ(d.focusWidget(), d.ZZeit[0]);
    aktiviere(&d);
    d.GruppeZwischenzeiten->setFocus();
    EXPECT_EQ(d.ZZeit[0]->angezeigt(), kLeereZeit);
    EXPECT_EQ(d.ZZeit[1]->angezeigt(), QStringLiteral(" 0:30,00"));
    EXPECT_EQ(d.EZeit->angezeigt(), QStringLiteral(" 1:05,00"));
    // Stored only when the lane is assigned.
    EXPECT_EQ(d.logik()->angaben()[0].Endzeit.text(), QStringLiteral(" 1:45,00"));
    d.DialogGeaendert = false;
    d.close();
}
