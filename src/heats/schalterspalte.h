// The column of "OK", "Abbruch" and "Hilfe" at the right edge of the heat dialogs, each
// button named as its dialog names it.
#pragma once

#include "benannt.h"
#include "hinweis.h"
#include "scaling.h"

#include <QBoxLayout>
#include <QPushButton>

namespace wellar {

struct Schalterspalte {
    QPushButton* ok = nullptr;
    QPushButton* abbruch = nullptr;
    QPushButton* hilfe = nullptr;
};

inline Schalterspalte baueSchalterspalte(QWidget* dialog, QBoxLayout* haupt, const char* abbruchName, const char* hilfeName) {
    auto* knoepfe = new QVBoxLayout;
    Schalterspalte s;
    s.ok = benannt(new QPushButton(dialog), "SchalterOK");
    s.abbruch = benannt(new QPushButton(dialog), abbruchName);
    s.hilfe = benannt(new QPushButton(dialog), hilfeName);
    ui::setzeSchalterKind(s.ok, skOK);
    ui::setzeSchalterKind(s.abbruch, skAbbruch);
    ui::setzeSchalterKind(s.hilfe, skHilfe);
    knoepfe->addWidget(s.ok);
    knoepfe->addWidget(s.abbruch);
    knoepfe->addWidget(s.hilfe);
    knoepfe->addStretch();
    haupt->addLayout(knoepfe);
    return s;
}

} // namespace wellar
