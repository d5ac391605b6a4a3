// The label of a field: the letter its "&" marks takes Alt+letter to the field (a
// label without a field would show the "&" itself).
//   grid->addWidget(beschriftung(QStringLiteral("&Bezeichnung"), VBezeichnung, this), z, 0);
#pragma once

#include <QLabel>

namespace wellar {

inline QLabel* beschriftung(const QString& text, QWidget* feld, QWidget* eltern = nullptr) {
    auto* l = new QLabel(text, eltern);
    l->setBuddy(feld);
    return l;
}

} // namespace wellar
