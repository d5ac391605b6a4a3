// The two fixed name lists that persons and scorings refer to by number: the
// handicap classes of Schaden.Kla ('H') and the victory titles of Sieger.tit ('S').
// Names are changed in place only; entries are never added or removed here.
#pragma once

#include <QString>
#include <QStringList>

namespace wellar {

class Meet;

inline const QString kOhneSiegertitel = QStringLiteral("- ohne Siegertitel -");

// The list as stored: the 76 handicap classes (missing ones written as "???"), or
// every victory title.
QStringList ladeBezeichnungen(const Meet& meet, char version);

// The name that assigning `text` to entry `index` gives ("???" for an empty text),
// or an empty string after the duplicate error was shown (nothing assigned).
QString pruefeBezeichnung(const QStringList& liste, int index, const QString& text);

// Writes the list back record by record: class names padded to 30 characters,
// victory titles trimmed (record 0 always "- ohne Siegertitel -").
void speichereBezeichnungen(const Meet& meet, char version, const QStringList& liste);

} // namespace wellar
