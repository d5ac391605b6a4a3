// News.dat of the program folder: the program started for messages between
// workstations (line 1, its full path) and its start parameters (line 2).
#pragma once

#include <QString>

namespace wellar::meet {

struct Nachrichteneinstellungen {
    QString programm;
    QString parameter;
};

QString newsDatei(const QString& programmOrdner);
// The two lines; empty ones when the file is shorter.
Nachrichteneinstellungen liesNachrichteneinstellungen(const QString& programmOrdner);
// Both lines (the parameters trimmed), Windows-1252 with CR LF, replaced as a whole.
bool schreibeNachrichteneinstellungen(const QString& programmOrdner, const Nachrichteneinstellungen& e,
                                      QString* fehler = nullptr);
// A program the settings may name: an existing regular file that may be executed.
bool istProgramm(const QString& pfad);

} // namespace wellar::meet
