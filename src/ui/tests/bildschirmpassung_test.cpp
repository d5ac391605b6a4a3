#include "bildschirmpassung.h"
#include "scaling.h"
#include "widgettest.h"
#include "warten.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace wellar::ui;
using wellar::test::imFenster;
using wellar::test::imRollbereich;
using wellar::test::rolltOhneNot;

namespace {

QRect bereich() { return QGuiApplication::primaryScreen()->availableGeometry(); }

} // namespace

TEST(Bildschirmpassung, AWindowOutsideOrGrowingBeyondTheScreenComesBackIntoIt) {
    installiereBildschirmpassung();
    ASSERT_EQ(bereich(), QRect(0, 0, 1366, 768));
    struct Fall {
        QPoint ort;
        QSize groesse;
    };
    // Beyond the right and lower edge, above and left of the screen, larger than it.
    for (const Fall& fall : {Fall{{1200, 700}, {300, 200}}, Fall{{-80, -40}, {300, 200}}, Fall{{10, 10}, {1500, 900}}}) {
        QDialog d;
        d.move(fall.ort);
        d.resize(fall.groesse);
        d.show();
        QApplication::processEvents();
        EXPECT_TRUE(bereich().contains(d.frameGeometry())) << fall.ort.x();
    }
    // A dialog inside stays where it is; growing while open it is moved back in.
    QDialog d;
    d.move(500, 300);
    d.resize(300, 200);
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.pos(), QPoint(500, 300));
    d.resize(1000, 600);
    QApplication::processEvents();
    EXPECT_TRUE(bereich().contains(d.frameGeometry()));
    EXPECT_EQ(d.size(), QSize(1000, 600));
}

TEST(Bildschirmpassung, AWindowNotYetFramedKeepsRoomForItsTitleBar) {
    installiereBildschirmpassung();
    // Until the window manager has framed a shown window, Qt knows no frame around it;
    // a window without frame stands in for that moment here. Its client area must not
    // be put at the top of the screen: with static gravity the title bar would go
    // above it.
    for (const QPoint ort : {QPoint(300, 10), QPoint(-50, -30), QPoint(900, 200)}) {
        QDialog d(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
        d.resize(700, 700);
        d.move(ort);
        d.show();
        QApplication::processEvents();
        ASSERT_EQ(d.frameGeometry(), d.geometry());
        const QRect rahmen = d.geometry().marginsAdded(rahmenVon(&d));
        EXPECT_TRUE(bereich().contains(rahmen)) << ort.x() << "," << ort.y() << ": " << rahmen.y();
    }
}

TEST(Bildschirmpassung, AScrollingDialogTakesTheRoomTheScreenGives) {
    installiereBildschirmpassung();
    // Content of 1000 x 600: it fits the laptop screen, though Qt would first give a
    // window only two thirds of the screen's height.
    QDialog d;
    auto* l = new QVBoxLayout(&d);
    auto* inhalt = new QLabel(QStringLiteral("Inhalt"));
    inhalt->setMinimumSize(1000, 600);
    l->addWidget(inhalt);
    auto* ok = new QPushButton(QStringLiteral("&OK"));
    l->addWidget(ok);
    rollbarerInhalt(&d, ok);
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(bereich().contains(d.frameGeometry()));
    EXPECT_EQ(rolltOhneNot(&d, groessterInhalt()), QStringList());
    EXPECT_TRUE(imFenster(ok));
}

TEST(Bildschirmpassung, TheMiddleOfTheAreaAndALimitForAFixedWindow) {
    QWidget w;
    w.setFixedSize(1365, 768);
    const QRect b(0, 0, 1366, 768);
    zentriereInBereich(&w, b);
    const QMargins m = rahmenVon(&w);
    // Not yet framed: generous margins of a title bar and borders make it smaller.
    EXPECT_EQ(w.size(), QSize(1366 - m.left() - m.right(), 768 - m.top() - m.bottom()));
    EXPECT_EQ(w.pos(), QPoint(0, 0));
    QWidget klein;
    klein.resize(600, 400);
    zentriereInBereich(&klein, QRect(100, 0, 1000, 800));
    EXPECT_EQ(klein.pos(), QPoint(100 + (1000 - 600 - m.left() - m.right()) / 2, (800 - 400 - m.top() - m.bottom()) / 2));
}

TEST(Bildschirmpassung, EndButtonsOfATallColumnStayBelowTheScrollArea) {
    installiereBildschirmpassung();
    // The buttons' group is the last of a column that holds most of the dialog.
    QDialog d;
    auto* haupt = new QHBoxLayout(&d);
    auto* links = new QLabel(QStringLiteral("links"));
    links->setMinimumSize(400, 1200);
    haupt->addWidget(links);
    auto* spalte = new QVBoxLayout;
    auto* lang = new QLabel(QStringLiteral("lang"));
    lang->setMinimumHeight(900);
    spalte->addWidget(lang);
    auto* gruppe = new QGroupBox(QStringLiteral(" exportieren "));
    auto* gl = new QHBoxLayout(gruppe);
    auto* ok = new QPushButton(QStringLiteral("&OK"));
    ok->setObjectName(QStringLiteral("SchalterOK"));
    auto* ende = new QPushButton(QStringLiteral("&Ende"));
    auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"));
    for (QPushButton* b : {ok, ende, hilfe}) gl->addWidget(b);
    spalte->addWidget(gruppe);
    haupt->addLayout(spalte);
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(bereich().contains(d.frameGeometry()));
    ASSERT_NE(d.findChild<QScrollArea*>(), nullptr);
    for (QPushButton* b : {ok, ende, hilfe}) {
        EXPECT_FALSE(imRollbereich(b)) << b->text().toStdString();
        EXPECT_TRUE(imFenster(b)) << b->text().toStdString();
    }
    EXPECT_TRUE(imRollbereich(links));
}

TEST(Bildschirmpassung, AFixedFormPlacedByCoordinatesGrowsWithTheViewAndKeepsItsButtons) {
    installiereBildschirmpassung();
    setViewWidth(1024);
    setHauptfensterPosition(0, 0);
    QDialog d;
    d.setFixedSize(625, 371);
    auto* ende = new QPushButton(QStringLiteral("&Ende"), &d);
    ende->setGeometry(529, 304, 73, 31);
    Scalieren(&d);
    EXPECT_EQ(d.size(), QSize(1000, 593));
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(imFenster(ende));
    EXPECT_TRUE(bereich().contains(d.frameGeometry()));
    setViewWidth(640);
}

TEST(Scaling, NestedLayoutsScaleTheirSpacingOnce) {
    QDialog d;
    auto* haupt = new QVBoxLayout(&d);
    haupt->setSpacing(6);
    auto* zwei = new QHBoxLayout;
    haupt->addLayout(zwei);
    auto* drei = new QVBoxLayout;
    zwei->addLayout(drei);
    drei->addWidget(new QLabel(QStringLiteral("a")));
    drei->addWidget(new QLabel(QStringLiteral("b")));
    skaliereSteuerelemente(&d, 1024);
    for (QLayout* l : {static_cast<QLayout*>(haupt), static_cast<QLayout*>(zwei), static_cast<QLayout*>(drei)})
        EXPECT_EQ(l->spacing(), 9);
}

namespace {

// A dialog that shows its lower part only once something is chosen, and takes the
// size of what it shows each time, as the archive dialog does. Its first showing
// is too tall for the screen, so its content went into a scroll area.
class Klappdialog : public QDialog {
public:
    QWidget* unten = nullptr;
    bool mitQt = false;  // Qt's own adjustSize in place of passeGroesseAn
    Klappdialog() {
        auto* l = new QVBoxLayout(this);
        auto* oben = new QLabel(QStringLiteral("oben"));
        oben->setMinimumSize(500, 145);
        l->addWidget(oben);
        unten = new QLabel(QStringLiteral("unten"));
        unten->setMinimumSize(800, 800);
        l->addWidget(unten, 1);
        l->addWidget(new QPushButton(QStringLiteral("&OK")));
    }
    void zeigeUnten(bool an) {
        unten->setVisible(an);
        if (mitQt) adjustSize();
        else passeGroesseAn(this);
    }

protected:
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        zeigeUnten(false);
    }
};

// The dialog settles in queued steps after each change, and on X also in the window
// system's answers to its moves and resizes: true once it no longer scrolls where the
// screen has room.
bool rolltNichtMehrOhneNot(QDialog& d) {
    return QTest::qWaitFor([&] { return rolltOhneNot(&d, groessterInhalt()).isEmpty(); }, wellar::test::kWartefristMs);
}

} // namespace

TEST(Bildschirmpassung, ADialogWhoseContentChangesScrollsOnlyWhereTheScreenHasNoRoom) {
    installiereBildschirmpassung();
    for (const bool mitQt : {false, true}) {
        SCOPED_TRACE(mitQt ? "adjustSize" : "passeGroesseAn");
        Klappdialog d;
        d.mitQt = mitQt;
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, wellar::test::kWartefristMs));
        ASSERT_NE(d.findChild<QScrollArea*>(), nullptr);
        EXPECT_TRUE(rolltNichtMehrOhneNot(d)) << rolltOhneNot(&d, groessterInhalt()).join(u' ').toStdString();
        const QSize klein = d.size();
        // The lower part: more than Qt's two thirds of the screen, less than all of it.
        d.zeigeUnten(true);
        EXPECT_TRUE(rolltNichtMehrOhneNot(d)) << rolltOhneNot(&d, groessterInhalt()).join(u' ').toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return d.height() > 768 * 2 / 3; }, wellar::test::kWartefristMs)) << d.height();
        EXPECT_TRUE(bereich().contains(d.frameGeometry()));
        d.zeigeUnten(false);
        EXPECT_TRUE(rolltNichtMehrOhneNot(d)) << rolltOhneNot(&d, groessterInhalt()).join(u' ').toStdString();
        // Qt's adjustSize still sees the content as it was: only our own way shrinks.
        if (!mitQt) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return d.size() == klein; }, wellar::test::kWartefristMs))
                << d.width() << "x" << d.height() << " statt " << klein.width() << "x" << klein.height();
        }
    }
}

TEST(Scaling, ADialogCreatedAsAChildOfAnotherScalesOnlyOnce) {
    // The heat overview holds its lane options dialog: scaling the overview must not
    // scale the options' controls, which the options scale themselves.
    QDialog aussen;
    auto* lo = new QVBoxLayout(&aussen);
    lo->setSpacing(6);
    QDialog innen(&aussen);
    auto* li = new QVBoxLayout(&innen);
    li->setSpacing(6);
    auto* feld = new QLabel(QStringLiteral("Zeit"), &innen);
    feld->setMaximumWidth(90);
    li->addWidget(feld);
    skaliereSteuerelemente(&aussen, 1024);
    EXPECT_EQ(lo->spacing(), 9);
    EXPECT_EQ(li->spacing(), 6);
    EXPECT_EQ(feld->maximumWidth(), 90);
    skaliereSteuerelemente(&innen, 1024);
    EXPECT_EQ(li->spacing(), 9);
    EXPECT_EQ(feld->maximumWidth(), 144);
}
