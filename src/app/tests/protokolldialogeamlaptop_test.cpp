// The protocol's print, ceremony and export dialog and its sort dialogs on a meet
// office laptop in the 1024 view: every control in view, nothing to scroll.
#include "bildschirmpassung.h"
#include "updatefrei.h"
#include "hauptfenster.h"
#include "rundganghilfen.h"

#include "heats/tsortieren_me_pro.h"
#include "meet/tstandardeinstellungen.h"
#include "meetbuilder.h"
#include "protocol/protokolldruck.h"
#include "protocol/protokollexportteil.h"
#include "protocol/tausdruckprotokoll.h"
#include "scriptedmessages.h"
#include "widgettest.h"
#include "warten.h"

#include <QCheckBox>
#include <QDialog>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace wellar;

namespace {

// The window system of a laptop may map a new window with the size Qt first gave it,
// two thirds of the screen, after the dialog has asked for more.
class ZweiDrittel : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* d = qobject_cast<QDialog*>(o);
        if (d && d->isWindow() && e->type() == QEvent::Show && !e->spontaneous())
            QMetaObject::invokeMethod(
                d, [p = QPointer<QDialog>(d)] { if (p && p->height() > 768 * 2 / 3) p->resize(p->width(), 768 * 2 / 3); },
                Qt::QueuedConnection);
        return false;
    }
};

// What of the dialog cannot be seen without scrolling or lies off the screen.
QStringList verdeckteTeile(QDialog* d) {
    QStringList l;
    if (!d->screen()->availableGeometry().contains(d->geometry().marginsAdded(ui::rahmenVon(d))))
        l << QStringLiteral("Rahmen außerhalb");
    for (const QScrollArea* s : d->findChildren<QScrollArea*>())
        if (s->isVisibleTo(d) && (s->verticalScrollBar()->maximum() > 0 || s->horizontalScrollBar()->maximum() > 0))
            l << QStringLiteral("%1 %2x%3 rollt %4/%5")
                     .arg(s->objectName())
                     .arg(d->width())
                     .arg(d->height())
                     .arg(s->horizontalScrollBar()->maximum())
                     .arg(s->verticalScrollBar()->maximum());
    return l;
}

// The same once the dialog has settled (in queued steps, and on X also in the window
// system's answers to its resizes), or what is still hidden after five seconds.
std::string verdeckt(QDialog* d) {
    static_cast<void>(QTest::qWaitFor([d] { return verdeckteTeile(d).isEmpty(); }, wellar::test::kWartefristMs));
    return verdeckteTeile(d).join(QStringLiteral("; ")).toStdString();
}

} // namespace

TEST(ProtokolldialogeAmLaptop, EveryControlInViewWithoutScrolling) {
    QTemporaryDir home;
    test::ScriptedMessages msgs;
    TForm1 f(test::rundgangOptionen(home.path()));
    f.befehlshaken().druckerVorhanden = [] { return true; };
    ASSERT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig);
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1366, 768));
    test::MeetBuilder b;
    const int nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int anna = b.addSwimmer(nord, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    const int wk = b.addEvent({.geschlecht = 'W'});
    b.setLane(wk, 1, 4, b.addEntry(wk, anna, QStringLiteral(" 1:05,30")));
    test::oeffneImFenster(f, b);
    ZweiDrittel wm;
    qApp->installEventFilter(&wm);

    struct Fall {
        const char* punkt;
        const char* handler;
    };
    for (const Fall& fall : {Fall{"Protokoll3", "Protokoll2Click"}, Fall{"Siegerehrung1", "Protokoll2Click"},
                             Fall{"Protokoll4", "ExportProtokoll1Click"}, Fall{"Protokoll1", "Protokoll1Click"},
                             Fall{"TestProtokollErstellen1", "TestProtokollErstellen1Click"}}) {
        SCOPED_TRACE(fall.punkt);
        bool gesehen = false;
        test::bedieneModal<QDialog>(
            [&](QDialog* d) {
                gesehen = true;
                EXPECT_EQ(verdeckt(d), "");
                if (auto* p = qobject_cast<TAusdruckProtokoll*>(d); p && !p->AusgabeAufDrucker) {
                    // HTML with the banner: the export's tallest form.
                    p->exportTeil->RadioHTML->setChecked(true);
                    p->exportTeil->VarudEVAVidozed->setChecked(true);
                    EXPECT_EQ(verdeckt(d), "") << "HTML";
                }
                if (auto* p = qobject_cast<TAusdruckProtokoll*>(d); p && p->AusgabeAufDrucker) {
                    // The emergency handicap and the time stamp bring their fields.
                    p->CheckZeitstempel->setChecked(true);
                    p->CheckHandicaps->setChecked(true);
                    EXPECT_EQ(verdeckt(d), "") << "Zeitstempel, Handicap";
                }
                d->done(QDialog::Rejected);
            },
            [&] { f.befehl(QString::fromLatin1(fall.handler), f.menuItem(QString::fromLatin1(fall.punkt))); });
        EXPECT_TRUE(gesehen);
    }
    // The sort that the print dialog starts before it prints.
    bool gesehen = false;
    test::bedieneModal<TSortieren_Me_Pro>(
        [&](TSortieren_Me_Pro* d) {
            gesehen = true;
            EXPECT_EQ(verdeckt(d), "");
            d->done(QDialog::Rejected);
        },
        [&] {
            bool sichern = false, unterordner = false;
            ASSERT_TRUE(protokollHaken().sortieren);
            protokollHaken().sortieren(1, 1, sichern, unterordner);
        });
    EXPECT_TRUE(gesehen);
    qApp->removeEventFilter(&wm);
}

// The first dialog after installation, "Standardeinstellungen", on the laptop: every
// page without scrolling and every tab with its whole caption.
TEST(ProtokolldialogeAmLaptop, StandardeinstellungenFitWithTheirTabsWhole) {
    QTemporaryDir home;
    test::ScriptedMessages msgs;
    TForm1 f(test::rundgangOptionen(home.path()));
    ASSERT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig);
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1366, 768));
    bool gesehen = false;
    test::bedieneModal<meet::TStandardeinstellungen>(
        [&](meet::TStandardeinstellungen* d) {
            gesehen = true;
            for (int i = 0; i < d->Notebook->count(); ++i) {
                d->Notebook->setCurrentIndex(i);
                EXPECT_EQ(verdeckt(d), "") << d->Notebook->tabText(i).toStdString();
            }
            const QTabBar* leiste = d->Notebook->tabBar();
            for (int i = 0; i < leiste->count(); ++i) {
                const QRect r = leiste->tabRect(i);
                EXPECT_GE(r.width(), leiste->fontMetrics().horizontalAdvance(leiste->tabText(i))) << leiste->tabText(i).toStdString();
                EXPECT_LE(r.right(), leiste->width()) << leiste->tabText(i).toStdString();
            }
            static_cast<QDialog*>(d)->done(QDialog::Rejected);
        },
        [&] { f.befehl(QStringLiteral("Einstellungen1Click"), f.menuItem(QStringLiteral("Einstellungen1"))); });
    EXPECT_TRUE(gesehen);
}
