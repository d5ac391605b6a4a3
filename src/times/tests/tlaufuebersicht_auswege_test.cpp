// The heat overview left with times typed and not assigned, and with a time its check
// refused: every way out of a lane or a heat, with real keys and clicks.
#include "times/tlaufuebersicht.h"

#include "echtefragen.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "tablistbox.h"
#include "tastatur.h"
#include "warten.h"
#include "widgettest.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

// Two events of two heats with four lanes; heat 1 of event 1 has a swimmer in every lane.
class Auswege : public ::testing::Test {
protected:
    MeetBuilder b;
    int wk = 0;
    std::vector<int> meldungen;

    void SetUp() override {
        const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        EventSpec e;
        e.bahnen = 4;
        wk = b.addEvent(e);
        e.alpha = QStringLiteral("2");
        const int wk2 = b.addEvent(e);
        for (int i = 0; i < 6; ++i) {
            const int p = b.addSwimmer(club, QStringLiteral("Name%1").arg(i), QStringLiteral("Vor"), QStringLiteral("2010"), 'W');
            meldungen.push_back(b.addEntry(wk, p));
        }
        for (int l = 1; l <= 4; ++l) b.setLane(wk, 1, l, meldungen[size_t(l - 1)]);
        b.setLane(wk, 2, 2, meldungen[4]);
        b.setLane(wk, 2, 4, 0);
        const int p = b.addSwimmer(club, QStringLiteral("Zweite"), QStringLiteral("Vor"), QStringLiteral("2010"), 'W');
        b.setLane(wk2, 1, 1, b.addEntry(wk2, p));
        b.setLane(wk2, 2, 4, 0);
        for (int w : {wk, wk2})
            b.changeEvent(w, [](WkTitelSatz& t) {
                t.minimalZeit.set(QStringLiteral(" 0:10,00"));
                t.maximalZeit.set(QStringLiteral(" 2:00,00"));
            });
        b.meet().listeWkFolge = {QStringLiteral("   1"), QStringLiteral("   2")};
    }
    QString endzeit(int e) { return b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk).read(e).Endzeit.text(); }
};

// The ways out of lane 1 of heat 1, each as the user takes it.
enum class Weg { Bahnklick, Weiter, Zurueck, Laufbox, Wkbox, Ende, Esc };

const char* name(Weg w) {
    switch (w) {
    case Weg::Bahnklick: return "a click on lane 3";
    case Weg::Weiter: return "weite&r";
    case Weg::Zurueck: return "zur&ück";
    case Weg::Laufbox: return "the heat box (Alt+L, Down)";
    case Weg::Wkbox: return "the event box (Alt+W, Down)";
    case Weg::Ende: return "&Ende";
    case Weg::Esc: return "Esc";
    }
    return "";
}

void klicke(QWidget* w, QPoint p = {}) {
    QTest::mouseClick(w, Qt::LeftButton, {}, p.isNull() ? w->rect().center() : p);
    QApplication::processEvents();
}

void nimm(TLaufUebersicht& d, Weg w) {
    QWidget* fokus = d.focusWidget();
    ASSERT_NE(fokus, nullptr);
    switch (w) {
    case Weg::Bahnklick: klicke(d.LaufUeberblick->viewport(), d.LaufUeberblick->visualItemRect(d.LaufUeberblick->item(2)).center()); break;
    case Weg::Weiter: klicke(d.naechsterLauf); break;
    case Weg::Zurueck: klicke(d.letzterLauf); break;
    case Weg::Laufbox:
    case Weg::Wkbox: {
        QComboBox* box = w == Weg::Laufbox ? d.LaufNr : d.WKNr;
        if (hatFenstersystemtastatur() && !d.isActiveWindow()) {
            // The window system hands its keys (Alt+L among them) only to the window it
            // activated: here the box is clicked, its list opens and takes Down, Enter.
            klicke(box);
            ASSERT_TRUE(box->view()->isVisible());
            QTest::keyClick(box->view(), Qt::Key_Down);
            QTest::keyClick(box->view(), Qt::Key_Return);
            break;
        }
        QTest::keyClick(fokus, w == Weg::Laufbox ? Qt::Key_L : Qt::Key_W, Qt::AltModifier);
        QApplication::processEvents();
        ASSERT_EQ(d.focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Down);
        break;
    }
    case Weg::Ende: klicke(d.SchalterOK); break;
    case Weg::Esc: QTest::keyClick(fokus, Qt::Key_Escape); break;
    }
    QApplication::processEvents();
}

// Where the way led: the lane, heat or event it chose, or the dialog closed.
void gingDurch(TLaufUebersicht& d, Weg w) {
    switch (w) {
    case Weg::Bahnklick: EXPECT_EQ(d.LaufUeberblick->currentRow(), 2); break;
    case Weg::Weiter:
    case Weg::Laufbox: EXPECT_EQ(d.LaufNr->currentIndex(), 1); break;
    case Weg::Zurueck: EXPECT_EQ(d.LaufNr->currentIndex(), 0); break;
    case Weg::Wkbox: EXPECT_EQ(d.WKNr->currentIndex(), 1); break;
    case Weg::Ende:
    case Weg::Esc: EXPECT_FALSE(d.isVisible()); break;
    }
}

int fragen(const ScriptedMessages& msgs, const QString& teil) {
    int n = 0;
    for (const auto& m : msgs.shown) n += m.text.contains(teil) ? 1 : 0;
    return n;
}

const QString kOffen = QStringLiteral("noch nicht zugewiesen");
const QString kVerwerfen = QStringLiteral("v e r w o r f e n");

// Lane 1 double-clicked, its final time field entered; lane 2 assigned before, where
// `zweiteZugewiesen` (so that "&Ende" is enabled).
void aufBahn1(TLaufUebersicht& d, bool zweiteZugewiesen, bool aktiv) {
    d.Scalieren();
    zeigeOhneAktivierung(&d);
    if (aktiv) aktiviere(&d);
    QApplication::processEvents();
    QListWidget* l = d.LaufUeberblick;
    const auto doppelklick = [&](int zeile) {
        const QPoint p = l->visualItemRect(l->item(zeile)).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
    };
    if (zweiteZugewiesen) {
        doppelklick(1);
        ASSERT_EQ(d.focusWidget(), d.EZeit);
        QTest::keyClicks(d.EZeit, QStringLiteral("12000"));
        QTest::keyClick(d.EZeit, Qt::Key_Return);
        QTest::keyClick(d.focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_TRUE(l->item(1)->text().endsWith(QStringLiteral("\t 1:20,00")));
    }
    doppelklick(0);
    ASSERT_EQ(d.focusWidget(), d.EZeit);
}

} // namespace

// Digits typed into a lane and not assigned, then any way out of the lane or the heat:
// one question, whose "Ja" assigns them to their lane and whose "Nein" drops them; the
// way goes on either way. Esc asks whether to drop the heat's changes, the digits
// among them. In a window the window system activated and in one it did not.
TEST_F(Auswege, EveryWayOutOfALaneWithDigitsTypedAndNotAssignedAsksFirst) {
    const Weg wege[] = {Weg::Bahnklick, Weg::Weiter, Weg::Zurueck, Weg::Laufbox, Weg::Wkbox, Weg::Ende, Weg::Esc};
    for (const bool aktiv : {false, true})
        for (const Weg weg : wege)
            for (const bool ja : {false, true}) {
                SCOPED_TRACE(std::string(name(weg)) + (ja ? ", Ja" : ", Nein") + (aktiv ? ", active window" : ", window not active"));
                ScriptedMessages msgs;
                const bool zweite = weg == Weg::Ende;
                // Each way starts on heat 1 of event 1, whatever the way before it left remembered.
                b.meet().laufuebersicht = {};
                {
                    TLaufUebersicht d(b.meet());
                    aufBahn1(d, zweite, aktiv);
                    if (HasFatalFailure()) return;
                    QTest::keyClicks(d.EZeit, QStringLiteral("11112"));
                    msgs.answer(ja ? mrJa : mrNein);
                    nimm(d, weg);
                    if (HasFatalFailure()) return;
                    EXPECT_EQ(fragen(msgs, weg == Weg::Esc ? kVerwerfen : kOffen), 1);
                    EXPECT_EQ(msgs.shown.size(), 1u) << msgs.shown.back().text.toStdString();
                    if (weg == Weg::Esc && !ja) {
                        // "Nein" to dropping: the dialog stays, the digits with it.
                        EXPECT_TRUE(d.isVisible());
                        EXPECT_TRUE(d.EZeit->angezeigt().contains(QStringLiteral("11112"))) << d.EZeit->angezeigt().toStdString();
                        d.SchalterOKClick();
                        EXPECT_EQ(fragen(msgs, kOffen), 1) << "Ende asks too";
                    } else {
                        gingDurch(d, weg);
                    }
                    if (d.isVisible()) d.SchalterOKClick();
                    EXPECT_FALSE(d.isVisible());
                }
                const bool gespeichert = ja && weg != Weg::Esc;
                EXPECT_EQ(endzeit(meldungen[0]), gespeichert ? QStringLiteral(" 1:11,12") : kLeereZeit);
                EXPECT_EQ(endzeit(meldungen[1]), zweite ? QStringLiteral(" 1:20,00") : kLeereZeit);
                for (int r : {2, 3}) EXPECT_EQ(endzeit(meldungen[size_t(r)]), kLeereZeit) << "lane " << r + 1;
                for (int e : {meldungen[0], meldungen[1]}) b.setResult(wk, e, ' ', kLeereZeit);
            }
}

// A final time its checks refused — one over the event's range ("Nein" to taking it),
// four digits that are no time (the syntax message) — never holds the user: every way
// out goes on at once, the lane keeps what it had, and no second refusal comes.
TEST_F(Auswege, ARefusedTimeNeverHoldsTheUserOnAnyWayOut) {
    struct Abweisung {
        const char* name;
        QString tasten;
        QString meldung;
    };
    const Abweisung abweisungen[] = {
        {"over the range", QStringLiteral("30000\n\n"), QStringLiteral("Endzeit akzeptieren ?")},
        {"no time", QStringLiteral("3231\n"), QStringLiteral("Syntax-Fehler bei der Zeiteingabe")},
    };
    const Weg wege[] = {Weg::Bahnklick, Weg::Weiter, Weg::Zurueck, Weg::Laufbox, Weg::Wkbox, Weg::Ende, Weg::Esc};
    for (const bool aktiv : {false, true})
        for (const Abweisung& a : abweisungen)
            for (const Weg weg : wege) {
                SCOPED_TRACE(std::string(a.name) + ", then " + name(weg) + (aktiv ? ", active window" : ", window not active"));
                ScriptedMessages msgs;
                b.meet().laufuebersicht = {};
                {
                    TLaufUebersicht d(b.meet());
                    aufBahn1(d, true, aktiv);
                    if (HasFatalFailure()) return;
                    for (const QChar c : a.tasten) {
                        if (c == u'\n') QTest::keyClick(d.focusWidget(), Qt::Key_Return);
                        else QTest::keyClicks(d.focusWidget(), QString(c));
                        QApplication::processEvents();
                    }
                    ASSERT_EQ(fragen(msgs, a.meldung), 1);
                    ASSERT_EQ(d.LaufUeberblick->currentRow(), 0);
                    msgs.shown.clear();
                    // Esc drops the heat's changes on its "Ja".
                    if (weg == Weg::Esc) msgs.answer(mrJa);
                    nimm(d, weg);
                    if (HasFatalFailure()) return;
                    gingDurch(d, weg);
                    EXPECT_EQ(fragen(msgs, a.meldung), 0) << "refused again";
                    EXPECT_LE(msgs.shown.size(), 1u) << msgs.shown.back().text.toStdString();
                    if (weg == Weg::Bahnklick) {
                        // Back on lane 1: it shows what it has, nothing refused.
                        klicke(d.LaufUeberblick->viewport(), d.LaufUeberblick->visualItemRect(d.LaufUeberblick->item(0)).center());
                        EXPECT_EQ(d.LaufUeberblick->currentRow(), 0);
                        EXPECT_EQ(d.EZeit->angezeigt(), kLeereZeit);
                    }
                    if (d.isVisible()) d.SchalterOKClick();
                    EXPECT_FALSE(d.isVisible());
                }
                EXPECT_EQ(endzeit(meldungen[0]), kLeereZeit);
                EXPECT_EQ(endzeit(meldungen[1]), weg == Weg::Esc ? kLeereZeit : QStringLiteral(" 1:20,00"));
                b.setResult(wk, meldungen[1], ' ', kLeereZeit);
            }
}

// Typing at speed: four digits that are no time, Enter, and at once the Enter and the
// digits meant for the next lane. The keys typed before the syntax message neither
// answer it nor go on into the refused field: no lane gets a time nobody typed, and
// the time typed anew is the one stored.
TEST_F(Auswege, KeysTypedAheadOfARefusalNeitherAnswerItNorCompleteTheRefusedField) {
    for (const bool aktiv : {false, true}) {
        SCOPED_TRACE(aktiv ? "active window" : "window not active");
        EchteFragen fragen(300);
        {
            TLaufUebersicht d(b.meet());
            aufBahn1(d, false, aktiv);
            if (HasFatalFailure()) return;
            stelleAn(d.windowHandle(), QStringLiteral("3231\n\n3190\n\n"));
            ASSERT_TRUE(QTest::qWaitFor([&] { return fragen.texte.size() >= 1 && !QApplication::activeModalWidget(); },
                                        wellar::test::kWartefristMs));
            // Whatever was still on its way is handled.
            QTest::qWait(200);
            EXPECT_EQ(fragen.texte.size(), 1) << fragen.texte.join(u'|').toStdString();
            EXPECT_TRUE(fragen.texte.value(0).startsWith(QStringLiteral("Syntax-Fehler bei der Zeiteingabe"))) << fragen.texte.value(0).toStdString();
            for (int r = 0; r < 4; ++r)
                EXPECT_FALSE(d.LaufUeberblick->item(r)->text().contains(QStringLiteral(":31,90"))) << "row " << r;
            EXPECT_EQ(d.LaufUeberblick->currentRow(), 0);
            ASSERT_EQ(d.focusWidget(), d.EZeit);
            stelleAn(d.windowHandle(), QStringLiteral("03231\n\n"));
            EXPECT_TRUE(QTest::qWaitFor([&] { return d.LaufUeberblick->item(0)->text().endsWith(QStringLiteral("\t 0:32,31")); },
                                        wellar::test::kWartefristMs))
                << d.LaufUeberblick->item(0)->text().toStdString();
            QApplication::processEvents();
            d.SchalterOKClick();
            EXPECT_FALSE(d.isVisible());
        }
        EXPECT_EQ(endzeit(meldungen[0]), QStringLiteral(" 0:32,31"));
        for (int r = 1; r < 4; ++r) EXPECT_EQ(endzeit(meldungen[size_t(r)]), kLeereZeit) << "lane " << r + 1;
        EXPECT_EQ(fragen.blockiert, 0);
        b.setResult(wk, meldungen[0], ' ', kLeereZeit);
    }
}
