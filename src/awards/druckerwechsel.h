// "ändern" beside the printer of a print dialog: the program's printer choice where
// one is installed, else the system's print dialog; the name shown follows the choice.
#pragma once

#include "print/druckauftrag.h"
#include "print/druckername.h"

#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>

#include <functional>

namespace wellar {

inline void wechsleDrucker(QWidget* dialog, const std::function<bool(QWidget*)>& druckerAuswahl, QLabel* druckername) {
    if (druckerAuswahl) {
        druckerAuswahl(dialog);
    } else {
        QPrintDialog d(&aktuellerDrucker(), dialog);
        d.exec();
    }
    druckername->setText(druckernameOderPdf());
}

} // namespace wellar
