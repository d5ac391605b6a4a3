// Writes a picture as GIF (Qt reads GIF but does not write it).
#pragma once

#include <QImage>
#include <QString>

bool schreibeGif(const QImage& bild, const QString& pfad);
