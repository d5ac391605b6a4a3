// The failure of a file as a German sentence, the system's own text in brackets
// ("Die Datei kann nicht geöffnet werden (Zugriff verweigert)"): no message a user
// sees carries the English system text alone.
#pragma once

#include <QFileDevice>
#include <QString>

namespace wellar {

QString dateifehler(const QFileDevice& f);

} // namespace wellar
