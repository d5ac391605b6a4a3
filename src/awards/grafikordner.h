// Pictures of the ceremony display and of title and graphic pages lie directly in
// the meet's "Grafik" folder; a file elsewhere (sub-folders too) is refused.
#pragma once

#include "meet.h"

#include <QString>

#include <optional>

namespace wellar {

inline const QString kBildNichtImGrafikordner =
    QStringLiteral("Die Bilddatei\n\nliegt   n i c h t   im\n\nvorgegebenen Verzeichnis.");

// The meet's "Grafik" folder (an existing one in any spelling), created when missing.
QString grafikOrdner(const Meet& meet);

// The chosen file relative to the meet folder with '\' ("Grafik\Bild.jpg") when it
// lies directly in the meet's "Grafik" folder (compared by canonical path, without
// regard to case), else nothing.
std::optional<QString> bildImGrafikordner(const Meet& meet, const QString& datei);

// A stored picture path ("Grafik\Bild.jpg", '\' read as '/') as a full path on disk.
QString bildPfad(const Meet& meet, const QString& gespeichert);

} // namespace wellar
