// No dialog shows a literal "&" in a label: a label whose text carries a keyboard
// marker needs the field it names as its buddy (then Alt+letter reaches the field and
// the letter is underlined), or no marker at all. The walk triggers every reachable
// item of both main menus of a pool and an open-water meet and looks at every modal
// dialog as it appears, before it is cancelled.
#include "hauptfenster.h"
#include "rundganghilfen.h"

#include "dialoghelfer.h"
#include "hinweis.h"
#include "meetbuilder.h"
#include "menues.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

namespace wellar {
namespace {

// A single "&" before a character marks a key ("&&" is a literal "&"); "Drag&Drop"
// is the word itself.
bool zeigtUndzeichen(const QLabel* l) {
    if (l->buddy() || l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
        return false;
    QString t = l->text();
    t.replace(QStringLiteral("&&"), QString()).replace(QStringLiteral("Drag&Drop"), QString());
    const int i = int(t.indexOf(QLatin1Char('&')));
    return i >= 0 && i + 1 < t.size() && !t.at(i + 1).isSpace();
}

class Beschriftungen : public test::RundgangTest {
protected:
    // "Dialog: label text" of every label that shows its "&".
    std::set<QString> funde;
    int gesehen = 0;

    int zeige(const Meldung& m) override {
        // The program is not ended by the walk.
        return m.text.endsWith(QLatin1String("Daten sichern ?")) ? mrAbbruch : m.vorgabe;
    }

    void starte(bool freiwasser) {
        b = std::make_unique<test::MeetBuilder>(QStringLiteral("BESCHRIFT"));
        b->freiwasser(freiwasser);
        const int verein = b->addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        const int anna = b->addSwimmer(verein, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
        const int wk = b->addEvent({.name = freiwasser ? QStringLiteral(" 5000 m Freiwasser") : QStringLiteral(" 100 m Freistil"),
                                    .geschlecht = 'W'});
        b->setLane(wk, 1, 3, b->addEntry(wk, anna, freiwasser ? QStringLiteral(" 1:05:30,00") : QStringLiteral(" 1:05,30")));
        starteFenster();
    }

    // Looks at each modal dialog once it shows, then cancels it.
    void pruefeDialoge(const std::function<void()>& ausloesen) {
        QTimer uhr;
        uhr.setInterval(2);
        QObject::connect(&uhr, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            if (!d->property("beschriftungGesehen").toBool()) {
                d->setProperty("beschriftungGesehen", true);
                ++gesehen;
                for (const QLabel* l : d->findChildren<QLabel*>())
                    if (l->isVisibleTo(d) && zeigtUndzeichen(l))
                        funde.insert(QString::fromLatin1(d->metaObject()->className()) + QStringLiteral(": ") + l->text());
                QPointer<QDialog> p(d);
                QMetaObject::invokeMethod(d, [p] { if (p) p->reject(); }, Qt::QueuedConnection);
            } else {
                // A dialog that asks on closing is closed without asking.
                QPointer<QDialog> p(d);
                QMetaObject::invokeMethod(d, [p] { if (p) p->done(QDialog::Rejected); }, Qt::QueuedConnection);
            }
        });
        uhr.start();
        ausloesen();
        uhr.stop();
    }

    void gehe(const Menuebaum& baum) {
        const QString temp = b->meetFolder() + QStringLiteral("TEMP");
        for (QAction* a : baum.alle()) {
            if (a->menu() || a->isSeparator() || !test::erreichbar(a)) continue;
            if (a->objectName().endsWith(QLatin1String("Beenden1"))) continue;
            pruefeDialoge([a] { a->trigger(); });
            // A lock left behind would refuse the next command.
            QDir(temp).removeRecursively();
            QDir().mkpath(temp);
        }
    }
};

TEST(BeschriftungsPruefung, KnowsAMarkerFromALiteralAmpersand) {
    QLabel feldlos(QStringLiteral(" &Familienname"));
    EXPECT_TRUE(zeigtUndzeichen(&feldlos));
    QLabel mitFeld(QStringLiteral(" &Familienname"));
    QLabel feld;
    mitFeld.setBuddy(&feld);
    EXPECT_FALSE(zeigtUndzeichen(&mitFeld));
    for (const char* t : {"Drag&Drop", "A && B", "Pokal & Preis", "<b>&amp;</b>", "ohne"}) {
        QLabel l(QString::fromLatin1(t));
        EXPECT_FALSE(zeigtUndzeichen(&l)) << t;
    }
}

TEST_F(Beschriftungen, PoolMeetShowsNoAmpersandInALabel) {
    starte(false);
    gehe(f->MainMenu1());
    f->befehl(QStringLiteral("aktuell1Click"), f->menuItem(QStringLiteral("aktuell1")));
    gehe(f->MainMenu2());
    EXPECT_GT(gesehen, 80);
    for (const QString& fund : funde) ADD_FAILURE() << fund.toStdString();
}

TEST_F(Beschriftungen, OpenWaterMeetShowsNoAmpersandInALabel) {
    starte(true);
    gehe(f->MainMenu1());
    EXPECT_GT(gesehen, 60);
    for (const QString& fund : funde) ADD_FAILURE() << fund.toStdString();
}

} // namespace
} // namespace wellar
