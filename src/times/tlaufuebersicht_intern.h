// Helpers the files of the heat overview share.
#pragma once

#include "wertfeld.h"

#include "hinweis.h"
#include "recordfile.h"

#include <QLineEdit>
#include <QString>

#include <functional>

namespace wellar {

// A file error ends the action with the standard message; false then.
inline bool mitLaufFehlermeldung(const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
    return false;
}

// What a time field shows, to compare with the lane (taking it is zeitwerte's).
inline QString ausFeld(const ui::Wertfeld* f) { return f->angezeigt().left(8); }

} // namespace wellar
