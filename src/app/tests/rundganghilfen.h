// Shared steps of the walks through the main window's commands.
#pragma once

#include "hauptfenster.h"
#include "meetbuilder.h"
#include "updatefrei.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>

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

} // namespace wellar::test
