// The entry correction on the screen of a meet-office laptop: every field readable.
#include "entries/korrektur.h"
#include "entries/meldungsliste.h"
#include "entries/tkorrekturmeldung.h"

#include "testsupport/meetbuilder.h"
#include "testsupport/scriptedmessages.h"
#include "testsupport/widgettest.h"

#include "bildschirmpassung.h"
#include "recordfile.h"
#include "scaling.h"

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

#include <functional>
#include <optional>
#include <utility>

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
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&k));
        static_cast<void>(QTest::qWaitFor(
            [&] {
                for (QWidget* w : std::initializer_list<QWidget*>{k.RLZeit, sonder, k.CheckKeinMeldegeld, k.MeldungLoeschen})
                    if (!w->isVisible() || !liegtIn(w, k.GruppeStatus) || !liegtIn(w, &k)) return false;
                for (QWidget* w : std::initializer_list<QWidget*>{k.LabelESC, k.LabelUeberschreiben, k.ESondertext})
                    if (!w->isVisible() || !liegtIn(w, k.GruppeSondertext) || !liegtIn(w, &k)) return false;
                return k.screen()->availableGeometry().contains(k.frameGeometry());
            },
            20000));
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

namespace {

// Types into the control the dialog gives keys to; '\n' is Enter.
void tippeIn(QWidget* fenster, const QString& folge) {
    for (const QChar c : folge) {
        QWidget* w = fenster->focusWidget();
        ASSERT_NE(w, nullptr);
        if (c == u'\n') QTest::keyClick(w, Qt::Key_Return);
        else QTest::keyClicks(w, QString(c));
        QApplication::processEvents();
    }
}

struct Markenfall {
    test::MeetBuilder b;
    int wk = 0, nr = 0;
    Markenfall() {
        const int nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        const int anna = b.addSwimmer(nord, "Adam", "Anna", "2010", 'W');
        wk = b.addEvent({.geschlecht = 'W'});
        nr = b.addEntry(wk, anna, QStringLiteral(" 1:05,30"));
        b.setResult(wk, nr, 'A', QStringLiteral(" 1:04,10"));
        b.changeEvent(wk, [](WkTitelSatz& w) {
            w.minimalZeit.set(QStringLiteral(" 0:10,00"));
            w.maximalZeit.set(QStringLiteral("59:59,98"));
        });
        // The marks as the records hold them: padded with blanks to their length.
        auto f = b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk);
        Meldesatz m = f.read(nr);
        m.Rekord.setPadded(QStringLiteral("WR"));
        m.weitereRekorde.setPadded(QString());
        f.write(nr, m);
    }
    // Opens the correction of the entry as the heat overview's options do and hands the
    // dialog to `bedienen`; the hand-over record afterwards.
    std::optional<Korrektursatz> oeffne(const std::function<void(TKorrekturMeldung&)>& bedienen) {
        Korrekturvorgang v(b.meet());
        EXPECT_TRUE(bereiteKorrekturVor(b.meet(), HubModus::Korrektur,
                                        QStringLiteral("x\tx\tx\t   1\t  1\t") + dreistellig(wk) + u'\t' + QString::number(nr), v));
        KorrekturRahmen r;
        r.arbeitsname = v.sperre.name();
        TKorrekturMeldung k(b.meet());
        k.Scalieren();
        QTimer::singleShot(0, &k, [&] {
            test::aktiviere(&k);
            bedienen(k);
            if (k.isVisible()) k.done(QDialog::Rejected);
        });
        if (!k.zeige(r, QStringLiteral("Optionen zur Eingabe der Endzeit"))) return std::nullopt;
        return RecordFile<Korrektursatz>(v.sperre.pfad(QStringLiteral("OAD"))).read(0);
    }
};

} // namespace

// The record marks come padded with blanks to their length: clicked into, they take
// the keys typed (the old mark rubbed out, the new one typed), and what is stored is what
// was typed.
TEST(Rekordvermerke, MarksTypedAfterAClickAreStored) {
    test::ScriptedMessages msgs;
    Markenfall f;
    const auto satz = f.oeffne([](TKorrekturMeldung& k) {
        for (const auto& [feld, text] : {std::pair{k.Rekord, QStringLiteral("DR")}, std::pair{k.weitereRekorde, QStringLiteral("ER; LR")}}) {
            QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(feld->width() - 4, feld->height() / 2));
            QTest::keyClick(feld, Qt::Key_Backspace);
            QTest::keyClick(feld, Qt::Key_Backspace);
            QTest::keyClicks(feld, text);
        }
        QTest::mouseClick(k.SchalterOK, Qt::LeftButton);
    });
    ASSERT_TRUE(satz.has_value());
    EXPECT_EQ(satz->Rekord.text(), QStringLiteral("DR  "));
    EXPECT_EQ(satz->weitereRekorde.text(), QStringLiteral("ER; LR"));
    EXPECT_TRUE(msgs.shown.empty()) << msgs.shown.front().text.toStdString();
}

// A time and its two Enters, then the next time typed on at speed (the next relay's):
// Enter leads from the final time over the finish-judge mark into "Rekord(e)", which
// takes no mark without a letter; it says so, and the digits are never stored as a mark.
TEST(Rekordvermerke, DigitsTypedOnAfterTheTimeAreRefusedAsAMarkWithAMessage) {
    test::ScriptedMessages msgs;
    Markenfall f;
    QString fokusNachEnter, meldung;
    bool offenNachOK = false;
    const auto satz = f.oeffne([&](TKorrekturMeldung& k) {
        ASSERT_EQ(k.focusWidget(), k.EZeit);
        tippeIn(&k, QStringLiteral("20388\n\n13395\n"));
        fokusNachEnter = k.focusWidget() ? k.focusWidget()->objectName() : QString();
        meldung = msgs.shown.empty() ? QString() : msgs.shown.back().text;
        QTest::mouseClick(k.SchalterOK, Qt::LeftButton);
        offenNachOK = k.isVisible();
        // The mark put right: the time is stored, no mark.
        k.Rekord->selectAll();
        QTest::keyClick(k.Rekord, Qt::Key_Backspace);
        QTest::mouseClick(k.SchalterOK, Qt::LeftButton);
    });
    EXPECT_EQ(fokusNachEnter, QStringLiteral("Rekord"));
    EXPECT_EQ(meldung, QStringLiteral("\"1339\" ist kein Rekordvermerk.\n\nEin Rekordvermerk ist ein Kürzel aus Buchstaben "
                                      "(z. B. \"DR\");\neine Zeit gehört in das Feld \"Endzeit\"."));
    EXPECT_TRUE(offenNachOK);
    ASSERT_TRUE(satz.has_value());
    EXPECT_EQ(satz->Endzeit.text(), QStringLiteral(" 2:03,88"));
    EXPECT_EQ(satz->Rekord.text(), QStringLiteral("    "));
}

// From the entry side an entry not at the start opens with the focus on OK (its times
// cannot be typed): Enter there saves, as on any button with the focus.
TEST(KorrekturFokus, EnterOnOKWithTheFocusSaves) {
    test::ScriptedMessages msgs;
    Markenfall f;
    f.b.setResult(f.wk, f.nr, 'N');
    Korrekturvorgang v(f.b.meet());
    ASSERT_TRUE(bereiteKorrekturVor(f.b.meet(), HubModus::Korrektur,
                                    QStringLiteral("x\tx\tx\t   1\t  1\t") + dreistellig(f.wk) + u'\t' + QString::number(f.nr), v));
    KorrekturRahmen r;
    r.arbeitsname = v.sperre.name();
    r.datenstammpflege = true;
    TKorrekturMeldung k(f.b.meet());
    k.Scalieren();
    QString fokus;
    QTimer::singleShot(0, &k, [&] {
        test::aktiviere(&k);
        fokus = k.focusWidget() ? k.focusWidget()->objectName() : QString();
        if (k.focusWidget()) QTest::keyClick(k.focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        if (k.isVisible()) k.done(QDialog::Rejected);
    });
    EXPECT_TRUE(k.zeige(r, QStringLiteral("Korrektur der Meldung")));
    EXPECT_EQ(fokus, QStringLiteral("SchalterOK"));
}
