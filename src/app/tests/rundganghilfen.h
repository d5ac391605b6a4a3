// Shared steps of the walks through the main window's commands.
#pragma once

#include "hauptfenster.h"
#include "hinweis.h"
#include "meetbuilder.h"
#include "platform/programmstart.h"
#include "scaling.h"
#include "updatefrei.h"
#include "warten.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QShortcutEvent>
#include <QTest>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <cxxabi.h>
#include <typeinfo>

#include <cstdlib>
#include <functional>
#include <memory>

namespace wellar::test {

// The start of a walk: the program folder below `home`, no update check due, no
// waits, the screen of a meet office.
inline StartOptionen rundgangOptionen(const QString& home) {
    StartOptionen opt;
    opt.programmOrdner = home + QStringLiteral("/wellar");
    updatePruefungHeuteErledigt(opt.programmOrdner);
    opt.wartezeitProzent = 0;
    opt.bildschirm = QSize(1366, 768);
    return opt;
}

// Opens the builder's meet in the started window.
inline void oeffneImFenster(TForm1& f, MeetBuilder& b) {
    // The meet's data folder gets the standard files the start-up put into the program's.
    const QDir vorlagen(f.ctx().veranFolder());
    for (const QString& datei : vorlagen.entryList(QDir::Files))
        QFile::copy(vorlagen.filePath(datei), b.ctx().veranFolder() + datei);
    f.ctx().dataFolder = b.dataFolder();
    f.meet().setFolder(b.meetFolder());
    f.meet().OeffneVeranstaltungsdateien();
    f.EinstellungMenue();
}

// The small meet of a walk: one club, a woman and a man, one event each with a
// lane; pool or open water.
inline std::unique_ptr<MeetBuilder> kleinesRundgangMeet(const QString& name, bool freiwasser) {
    auto b = std::make_unique<MeetBuilder>(name);
    b->freiwasser(freiwasser);
    const int nord = b->addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int anna = b->addSwimmer(nord, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    const int dirk = b->addSwimmer(nord, QStringLiteral("Weiß"), QStringLiteral("Dirk"), QStringLiteral("2009"), 'M');
    const int wk1 = b->addEvent({.name = freiwasser ? QStringLiteral(" 5000 m Freiwasser") : QStringLiteral(" 100 m Freistil"),
                                 .geschlecht = 'W'});
    const int wk2 = b->addEvent({.name = freiwasser ? QStringLiteral(" 2500 m Freiwasser") : QStringLiteral(" 50 m Brust"),
                                 .geschlecht = 'M'});
    b->setLane(wk1, 1, 3, b->addEntry(wk1, anna, freiwasser ? QStringLiteral(" 1:05:30,00") : QStringLiteral(" 1:05,30")));
    b->setLane(wk2, 1, 4, b->addEntry(wk2, dirk, freiwasser ? QStringLiteral(" 0:38:10,00") : QStringLiteral(" 0:38,10")));
    return b;
}

// Visible and enabled, with every menu above it.
inline bool erreichbar(QAction* a) {
    for (QAction* x = a; x;) {
        if (!x->isVisible() || !x->isEnabled()) return false;
        QAction* oben = nullptr;
        for (QObject* o : x->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(o)) oben = m->menuAction();
        x = oben;
    }
    return true;
}

// The class of a dialog or field, also of one without its own meta object.
inline QString klassenname(const QObject* o) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*o).name(), nullptr, nullptr, &status);
    const QString k = status == 0 && name ? QString::fromLatin1(name) : QString::fromLatin1(o->metaObject()->className());
    std::free(name);
    return k.section(QStringLiteral("::"), -1);
}

// Takes every shortcut on its way to the control that owns it, and notes where it went;
// the key itself goes nowhere (no "o" typed where no shortcut took Alt+O).
struct Kuerzelfang : QObject {
    QObject* ziel = nullptr;
    bool mehrdeutig = false;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) return true;
        if (e->type() != QEvent::Shortcut) return false;
        if (!ziel) {
            ziel = o;
            mehrdeutig = static_cast<QShortcutEvent*>(e)->isAmbiguous();
        }
        return true;
    }
};

// Where Alt and the mnemonic of a bitmap button (OK, Abbruch, Hilfe, Ende, Ja, Nein)
// miss it: pressed as the user does, into the control that has the focus, the key must
// reach that button alone. The button is not pressed: its shortcut is taken on the way.
// A caption the dialog gives without a mnemonic ("Ende", "Wechsel per Hand") has none
// to miss. Counts the buttons tried in `geprueft`.
inline QStringList kuerzelfehler(QDialog* d, int& geprueft) {
    QStringList fehler;
    if (!d->isActiveWindow()) {
        // The window system decides when a window is active; shortcuts work in the active one.
        // Asked before the window is mapped (a busy machine), it refuses: asked again until it is.
        static_cast<void>(QTest::qWaitForWindowExposed(d, kWartefristMs));
        static_cast<void>(QTest::qWaitFor(
            [d] {
                if (!d->isActiveWindow()) d->activateWindow();
                return d->isActiveWindow();
            },
            kWartefristMs));
    }
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>()) {
        if (b->window() != d || !b->isVisible() || !b->isEnabled() || ui::schalterKindVon(b) <= 0) continue;
        const QString name = QString(b->text()).remove(u'&');
        const QKeySequence kuerzel = QKeySequence::mnemonic(b->text());
        if (kuerzel.isEmpty()) continue;
        ++geprueft;
        const QKeyCombination taste = kuerzel[0];
        Kuerzelfang fang;
        qApp->installEventFilter(&fang);
        QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, taste.key(), taste.keyboardModifiers());
        qApp->removeEventFilter(&fang);
        if (fang.ziel != b || fang.mehrdeutig)
            fehler << QStringLiteral("%1 erreicht \"%2\" nicht (%3%4)")
                          .arg(QKeySequence(taste).toString(), name,
                               fang.ziel ? fang.ziel->objectName() + u' ' + klassenname(fang.ziel) : QStringLiteral("nichts"),
                               fang.mehrdeutig ? QStringLiteral(", mehrdeutig") : QString());
    }
    return fehler;
}

// The frame of a walk: every message comes to the test (`zeige`) at message level 0,
// programs and pages are recorded instead of started, and the window goes before
// the hooks are taken back.
class RundgangTest : public ::testing::Test, public MeldungsAnzeige {
protected:
    QTemporaryDir home;
    std::unique_ptr<MeetBuilder> b;
    std::unique_ptr<TForm1> f;

    void SetUp() override {
        vorher_ = meldungsAnzeige();
        vorherStufe_ = meldungsStufe();
        setMeldungsAnzeige(this);
        setMeldungsStufe(0);
        setzeProgrammstarter([this](const QString& programm, const QStringList& argumente, const QString&) {
            programmGestartet(programm, argumente);
            return true;
        });
        setzeUrlOeffner([this](const QUrl& u) {
            seiteGeoeffnet(u);
            return true;
        });
    }
    void TearDown() override {
        f.reset();
        setzeProgrammstarter({});
        setzeUrlOeffner({});
        setMeldungsAnzeige(vorher_);
        setMeldungsStufe(vorherStufe_);
    }

    virtual void programmGestartet(const QString&, const QStringList&) {}
    virtual void seiteGeoeffnet(const QUrl&) {}

    // Starts the main window with a printer present and opens the builder's meet in
    // it; choosing a printer is cancelled (after `druckerwahl`).
    void starteFenster(std::function<void()> druckerwahl = {}) {
        f = std::make_unique<TForm1>(rundgangOptionen(home.path()));
        f->befehlshaken().druckerVorhanden = [] { return true; };
        f->befehlshaken().druckerAuswahl = [druckerwahl](QWidget*) {
            if (druckerwahl) druckerwahl();
            return false;
        };
        ASSERT_EQ(f->FormActivate(), TForm1::Startergebnis::Fertig);
        oeffneImFenster(*f, *b);
    }

private:
    MeldungsAnzeige* vorher_ = nullptr;
    int16_t vorherStufe_ = 0;
};

} // namespace wellar::test
