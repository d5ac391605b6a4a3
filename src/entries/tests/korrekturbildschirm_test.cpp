// The entry correction on the screen of a meet-office laptop: every field readable.
#include "entries/korrektur.h"
#include "entries/meldungsliste.h"
#include "entries/tkorrekturmeldung.h"

#include "testsupport/meetbuilder.h"
#include "testsupport/scriptedmessages.h"
#include "testsupport/widgettest.h"

#include "bildschirmpassung.h"
#include "scaling.h"
#include "warten.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace wellar;

namespace {

// Whether the field is wide enough for its whole text; a narrower one shows only the
// end of it, as ")0,00" of " 0:00,00".
bool zeigtGanz(const QLineEdit* e) {
    const int rand = 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) + 2 * 2;
    return e->width() >= e->fontMetrics().horizontalAdvance(e->displayText()) + rand;
}

// Whether the whole control lies inside `um` (a group or the dialog).
bool liegtIn(const QWidget* w, const QWidget* um) {
    return um->rect().contains(QRect(w->mapTo(um, QPoint(0, 0)), w->size()));
}

} // namespace

// The options of a lane as the heat overview opens them on a laptop in the 1024 view:
// the heat overview is scaled with the options dialog already its child. After
// "disqualifiziert" the special-scoring time, the key hints and the empty split and
// final times are seen whole.
TEST(KorrekturBildschirm, ADisqualificationShowsEveryRowAndTheWholeTimes) {
    ui::installiereBildschirmpassung();
    ui::setViewWidth(1024);
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    const int nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int anna = b.addSwimmer(nord, "Adam", "Anna", "2010", 'W');
    const int wk = b.addEvent({.geschlecht = 'W', .zwischenzeiten = 4});
    const int nr = b.addEntry(wk, anna, QStringLiteral(" 1:05,30"));
    b.setResult(wk, nr, 'A', QStringLiteral(" 1:04,10"), {QStringLiteral(" 0:30,00"), QStringLiteral(" 1:04,10")});
    Korrekturvorgang v(b.meet());
    ASSERT_TRUE(bereiteKorrekturVor(b.meet(), HubModus::Korrektur,
                                    QStringLiteral("x\tx\tx\t   2\t  1\t") + dreistellig(wk) + u'\t' + QString::number(nr), v));
    KorrekturRahmen r;
    r.arbeitsname = v.sperre.name();
    QDialog uebersicht;
    TKorrekturMeldung k(b.meet(), &uebersicht);
    ui::Scalieren(&uebersicht);
    k.Scalieren();
    bool geprueft = false;
    QTimer::singleShot(0, &k, [&] {
        k.ComboStatus->setCurrentIndex(ksDisqualifiziert);
        k.ComboStatusChange(ksDisqualifiziert);
        // The key hints show while the text has the focus, which Qt gives only inside
        // the active window: made active here, as the user's click does, not left to an
        // X server shared with other test programs that may activate their windows.
        test::aktiviere(&k);
        k.ESondertext->setFocus();
        auto* sonder = k.findChild<QLabel*>(QStringLiteral("Label_RanglistenEndzeit_1"));
        ASSERT_NE(sonder, nullptr);
        // The dialog settles in queued steps, and on X also in the window system's
        // answers to its resizes: the rows are looked at once it has. One X server
        // serves every test program of a run, so on a busy machine its answers can
        // take several seconds.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&k, wellar::test::kWartefristMs));
        static_cast<void>(QTest::qWaitFor(
            [&] {
                for (QWidget* w : std::initializer_list<QWidget*>{k.RLZeit, sonder, k.CheckKeinMeldegeld, k.MeldungLoeschen})
                    if (!w->isVisible() || !liegtIn(w, k.GruppeStatus) || !liegtIn(w, &k)) return false;
                for (QWidget* w : std::initializer_list<QWidget*>{k.LabelESC, k.LabelUeberschreiben, k.ESondertext})
                    if (!w->isVisible() || !liegtIn(w, k.GruppeSondertext) || !liegtIn(w, &k)) return false;
                return k.screen()->availableGeometry().contains(k.frameGeometry());
            }, wellar::test::kWartefristMs));
        EXPECT_TRUE(k.screen()->availableGeometry().contains(k.frameGeometry()));
        for (QWidget* w : std::initializer_list<QWidget*>{k.RLZeit, sonder, k.CheckKeinMeldegeld, k.MeldungLoeschen})
            EXPECT_TRUE(w->isVisible() && liegtIn(w, k.GruppeStatus) && liegtIn(w, &k)) << w->objectName().toStdString();
        for (QWidget* w : std::initializer_list<QWidget*>{k.LabelESC, k.LabelUeberschreiben, k.ESondertext})
            EXPECT_TRUE(w->isVisible() && liegtIn(w, k.GruppeSondertext) && liegtIn(w, &k)) << w->objectName().toStdString();
        for (QGroupBox* g : k.findChildren<QGroupBox*>())
            EXPECT_GE(g->height(), g->minimumSizeHint().height()) << g->objectName().toStdString();
        for (QLineEdit* e : {k.ZZeit[0], k.ZZeit[1], k.ZZeit[3], k.EZeit, k.EMZeit, k.RLZeit}) {
            EXPECT_TRUE(zeigtGanz(e)) << e->objectName().toStdString() << " " << e->width();
            EXPECT_NE(e->displayText(), QString()) << e->objectName().toStdString();
        }
        EXPECT_EQ(k.ZZeit[0]->QLineEdit::displayText(), QStringLiteral(" 0:00,00"));
        EXPECT_EQ(k.RLZeit->QLineEdit::displayText(), QStringLiteral(" 0:00,00"));
        geprueft = true;
        k.done(QDialog::Rejected);
    });
    k.zeige(r, QStringLiteral("Optionen zur Eingabe der Endzeit"));
    EXPECT_TRUE(geprueft);
    ui::setViewWidth(640);
}
