// Files in Sulvano's folder <program folder>/Tools/Sulvano that both Wellar (the
// hand-over) and Sulvano write: lastFile (one 256-byte record naming the settings
// file used last) and the settings files, which hold a password.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace wellar {

inline constexpr int kLastFileGroesse = 256;

// The name kept in lastFile; nullopt without the file. An unreadable or short file
// sets `fehler` and gives nullopt.
std::optional<QString> leseSulvanoLastFile(const QString& ordner, QString* fehler);
bool schreibeSulvanoLastFile(const QString& ordner, const QString& name, QString* fehler);

// Replaces `pfad` atomically with a file readable by its owner only (mode 0600).
bool schreibeDateiNurBesitzer(const QString& pfad, const QByteArray& bytes, QString* fehler);

} // namespace wellar
