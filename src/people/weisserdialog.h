// The small archive and import dialogs of the people room share one look: a fixed
// size, a white background and Arial bold at a pixel size.
#pragma once

#include <QDialog>
#include <QFont>
#include <QPalette>

namespace wellar {

inline void gestalteWeissenDialog(QDialog* d, int breite, int hoehe, int schriftPixel = 11) {
    d->setFixedSize(breite, hoehe);
    d->setAutoFillBackground(true);
    QPalette pal = d->palette();
    pal.setColor(QPalette::Window, Qt::white);
    d->setPalette(pal);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(schriftPixel);
    f.setBold(true);
    d->setFont(f);
}

} // namespace wellar
