// Writes a picture as GIF (Qt reads GIF but does not write it). The colours are
// reduced to one table of at most 256 entries.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace wellar {

// The GIF file of the picture.
QByteArray gifDaten(const QImage& bild);

// Replaces the file at `pfad` (written beside and renamed). False, with the
// reason in `fehler`, when it cannot be written.
bool schreibeGif(const QImage& bild, const QString& pfad, QString* fehler = nullptr);

} // namespace wellar
