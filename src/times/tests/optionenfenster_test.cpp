// The options of a lane in the heat overview as the meet office works them at speed:
// keys and clicks as the user gives them, judged by what reaches the lane.
#include "times/tlaufuebersicht.h"

#include "entries/korrektur.h"
#include "entries/tkorrekturmeldung.h"

#include "echtefragen.h"
#include "hinweisdialog.h"
#include "tastenvorlauf.h"
#include "meetbuilder.h"
#include "scaling.h"
#include "scriptedmessages.h"
#include "tablistbox.h"
#include "tastatur.h"
#include "widgettest.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QTest>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

// Two swimmers (or two relay teams) of SV Nord in lanes 1 and 2 of heat 1.
struct Optionenlauf {
    MeetBuilder b;
    int wk = 0;
    std::vector<int> meldungen;
    explicit Optionenlauf(bool staffel) {
        const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        EventSpec e;
        e.bahnen = 4;
        if (staffel) {
            e.name = QStringLiteral(" 4x50 m Freistil");
            e.staffelteilnehmer = 4;
        }
        wk = b.addEvent(e);
        for (int i = 0; i < 2; ++i) {
            const int p = staffel ? b.addSwimmer(club, QStringLiteral("SV Nord %1").arg(i + 1), QString(), QStringLiteral("2010"), 'S')
                                  : b.addSwimmer(club, QStringLiteral("Name%1").arg(i), QStringLiteral("Vor"), QStringLiteral("2010"), 'W');
            meldungen.push_back(b.addEntry(wk, p));
            b.setLane(wk, 1, i + 1, meldungen.back());
        }
        b.setLane(wk, 1, 4, 0);
        b.changeEvent(wk, [](WkTitelSatz& w) {
            w.minimalZeit.set(QStringLiteral(" 0:10,00"));
            w.maximalZeit.set(QStringLiteral("59:59,98"));
        });
        b.meet().listeWkFolge = {QStringLiteral("   1")};
    }
};

// A click of the mouse through the X window system (xdotool) at `punkt` of `w`.
void klickeMitDerMaus(const QWidget* w, QPoint punkt) {
    const QPoint p = w->mapToGlobal(punkt);
    EXPECT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()),
                                                             QString::number(p.y()), QStringLiteral("click"), QStringLiteral("1")}),
              0);
}

QWidget* sichtbareFrage() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<ui::THinweis*>(w) && w->isVisible()) return w;
    return nullptr;
}

} // namespace

// "disqualifiziert" picked with the mouse from the status list of the options: the
// reminder about the text is answered, the list stays closed and the next click goes
// where the user clicks, into the disqualification text.
TEST(Optionenfenster, AfterDisqualifiedTheStatusListStaysClosedForTheNextClick) {
    if (!hatFenstersystemtastatur()) GTEST_SKIP() << "clicks of a mouse come only through an X window system";
    for (const bool staffel : {false, true}) {
        SCOPED_TRACE(staffel ? "relay" : "individual");
        Optionenlauf f(staffel);
        EchteFragen fragen(300);
        TLaufUebersicht d(f.b.meet());
        TKorrekturMeldung korrektur(f.b.meet(), &d);
        d.korrektur = &korrektur;
        d.Scalieren();
        korrektur.Scalieren();
        d.show();
        d.LaufUeberblick->setCurrentRow(0);
        QApplication::processEvents();

        bool listeOffen = true;
        QWidget* fokus = nullptr;
        bedieneModal<TKorrekturMeldung>(
            [&](TKorrekturMeldung* k) {
                ASSERT_TRUE(QTest::qWaitForWindowExposed(k));
                klickeMitDerMaus(k->ComboStatus, k->ComboStatus->rect().center());
                QAbstractItemView* liste = k->ComboStatus->view();
                ASSERT_TRUE(QTest::qWaitFor([&] { return liste->isVisible(); }, 5000));
                const QRect zeile = liste->visualRect(liste->model()->index(ksDisqualifiziert, 0));
                // A release within a double-click time of the opening click does not choose.
                QTest::qWait(QApplication::doubleClickInterval() + 50);
                klickeMitDerMaus(liste->viewport(), zeile.center());
                EXPECT_TRUE(QTest::qWaitFor([&] { return fragen.texte.size() == (staffel ? 2 : 1) && !sichtbareFrage(); }, 5000))
                    << fragen.texte.join(u'|').toStdString();
                QTest::qWait(200);
                listeOffen = liste->isVisible();
                klickeMitDerMaus(k->ESondertext->viewport(), QPoint(5, 5));
                QTest::qWait(200);
                fokus = k->focusWidget();
                k->done(QDialog::Rejected);
            },
            [&] { d.SchalterOptionenClick(); });
        EXPECT_EQ(fragen.texte.value(0), QStringLiteral("Bitte den Disqualifikationstext nicht vergessen !"));
        EXPECT_FALSE(listeOffen);
        EXPECT_EQ(fokus, korrektur.ESondertext);
        d.SchalterAbbruchClick();
    }
}
