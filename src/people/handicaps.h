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

// Writes back the names the user changed from `gelesen` (the list as loaded), each
// under its record's lock and only while the record still holds the name read: a
// name another station changed meanwhile stays. Class names padded to 30 characters,
// victory titles trimmed (record 0 always "- ohne Siegertitel -"). Returns the names
// (as the user gave them) not written because another station changed the same one.
QStringList speichereBezeichnungen(const Meet& meet, char version, const QStringList& gelesen, const QStringList& liste);

} // namespace wellar
