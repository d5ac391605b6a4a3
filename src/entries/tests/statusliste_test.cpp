// The status list of a lane's options, chosen with the mouse as the meet office does:
// the list clicked open, "disqualifiziert" clicked, the reminder answered with a click
// on its OK. The list must stay closed afterwards and the next click go where it lands.
#include "entries/korrektur.h"
#include "entries/meldungsliste.h"
#include "entries/tkorrekturmeldung.h"

#include "testsupport/meetbuilder.h"
#include "testsupport/widgettest.h"

#include "hinweis.h"
#include "hinweisdialog.h"
#include "tastenvorlauf.h"
#include "warten.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace wellar;

namespace {

// Every message shown as the program shows it, answered by a mouse click on its OK.
class GeklickteMeldungen : public MeldungsAnzeige {
public:
    GeklickteMeldungen() : vorher_(meldungsAnzeige()), stufe_(meldungsStufe()) {
        setMeldungsAnzeige(this);
        setMeldungsStufe(0);
    }
    ~GeklickteMeldungen() override {
        setMeldungsAnzeige(vorher_);
        setMeldungsStufe(stufe_);
    }
    GeklickteMeldungen(const GeklickteMeldungen&) = delete;
    GeklickteMeldungen& operator=(const GeklickteMeldungen&) = delete;

    int zeige(const Meldung& m) override {
        texte << m.text;
        QTimer klick;
        klick.setInterval(5);
        QObject::connect(&klick, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* h = qobject_cast<ui::THinweis*>(w);
                if (!h || !h->isVisible() || !ui::frageNimmtTasten()) continue;
                for (QPushButton* k : h->findChildren<QPushButton*>())
                    if (k->isVisible() && k->isEnabled() && k->isDefault()) {
                        klick.stop();
                        test::aktiviere(h);
                        QTest::mouseClick(k, Qt::LeftButton, {}, k->rect().center());
                        return;
                    }
            }
        });
        klick.start();
        return anzeige_.zeige(m);
    }

    QStringList texte;

private:
    ui::HinweisAnzeige anzeige_;
    MeldungsAnzeige* vorher_;
    int16_t stufe_;
};

} // namespace

// A swimmer's lane, and a relay's, where the disqualified member is asked for next.
class Statusliste : public ::testing::TestWithParam<bool> {};

TEST_P(Statusliste, AfterDisqualifiziertTheListStaysClosedAndTheNextClickIsTaken) {
    // An open list grabs pointer and keyboard of the whole X display: on the display the
    // test programs share it keeps other programs' windows from being activated while it
    // is open, and theirs this one's. The list behaves alike on every platform; the
    // test runs where the windows are the program's own.
    if (QGuiApplication::platformName() == QStringLiteral("xcb"))
        GTEST_SKIP() << "Eine offene Liste greift Maus und Tastatur der ganzen X-Anzeige.";
    const bool staffel = GetParam();
    test::MeetBuilder b;
    const int nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int person = staffel ? b.addSwimmer(nord, "SV Nord I", "", "1980", 'S') : b.addSwimmer(nord, "Adam", "Anna", "2010", 'W');
    const int wk = b.addEvent({.geschlecht = 'W', .staffelteilnehmer = staffel ? 4 : 0});
    const int nr = b.addEntry(wk, person, QStringLiteral(" 1:05,30"));
    b.setResult(wk, nr, 'A', QStringLiteral(" 1:04,10"));
    Korrekturvorgang v(b.meet());
    ASSERT_TRUE(bereiteKorrekturVor(b.meet(), HubModus::Korrektur,
                                    QStringLiteral("x\tx\tx\t   2\t  1\t") + dreistellig(wk) + u'\t' + QString::number(nr), v));
    KorrekturRahmen r;
    r.arbeitsname = v.sperre.name();
    r.anzahlStaffelschwimmer = staffel ? 4 : 0;
    GeklickteMeldungen meldungen;
    TKorrekturMeldung k(b.meet());
    bool geprueft = false;
    QTimer::singleShot(0, &k, [&] {
        // The dialog goes however the checks end.
        const std::unique_ptr<void, std::function<void(void*)>> zu(&k, [&](void*) {
            if (QWidget* p = QApplication::activePopupWidget()) p->close();
            QMetaObject::invokeMethod(&k, [&] { k.done(QDialog::Rejected); }, Qt::QueuedConnection);
        });
        test::aktiviere(&k);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&k, wellar::test::kWartefristMs));
        QComboBox* box = k.ComboStatus;
        ASSERT_TRUE(box->isEnabled());
        QAbstractItemView* liste = box->view();
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return liste->isVisible(); }, wellar::test::kWartefristMs));
        // The user's pause between opening the list and choosing in it: a release at
        // once would count as the opening click's own.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        const QPoint punkt = liste->visualRect(liste->model()->index(ksDisqualifiziert, 0)).center();
        QTest::mouseMove(liste->viewport(), punkt);
        QTest::mousePress(liste->viewport(), Qt::LeftButton, {}, punkt);
        QTest::mouseRelease(liste->viewport(), Qt::LeftButton, {}, punkt);
        // The reminder came and was answered by its click.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !meldungen.texte.isEmpty() && QApplication::activeModalWidget() == &k; }, wellar::test::kWartefristMs));
        EXPECT_TRUE(meldungen.texte.first().contains(QStringLiteral("Disqualifikationstext")));
        EXPECT_EQ(box->currentIndex(), int(ksDisqualifiziert));
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        EXPECT_FALSE(liste->isVisible()) << "die Statusliste ist wieder offen";
        EXPECT_FALSE(QApplication::activePopupWidget());
        // The next click lands where it is meant for: into the disqualification text
        // the reminder asked for.
        QPlainTextEdit* text = k.ESondertext;
        ASSERT_TRUE(text->isVisible() && text->isEnabled());
        ASSERT_NE(k.focusWidget(), text);
        QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(4, 6));
        EXPECT_EQ(k.focusWidget(), text) << "der nächste Klick wurde verschluckt";
        geprueft = true;
    });
    k.zeige(r, QStringLiteral("Optionen zur Eingabe der Endzeit"));
    EXPECT_TRUE(geprueft);
}

INSTANTIATE_TEST_SUITE_P(Bahn, Statusliste, ::testing::Bool(), [](const auto& i) { return i.param ? "Staffel" : "Einzel"; });
