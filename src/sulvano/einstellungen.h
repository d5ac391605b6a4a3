// Sulvano's own files in <program folder>/Tools/Sulvano/: the settings files
// (*.ini, one section "Liveticker", written by Wellar's hand-over and by every
// successful login), `lastFile` (the name of the settings file used last, one
// 256-byte record) and `shutUp` (its presence silences the success messages).
#pragma once

#include "anmeldung.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace wellar::sulvano {

// <program folder>/Tools/Sulvano ($WELLAR_HOME or ~/.local/share/wellar).
QString sulvanoOrdner();

// The six keys; a missing or unreadable file reads as six empty fields.
SulvanoEinstellungen leseEinstellungen(const QString& datei);
// Writes the six keys (other lines of the file stay) readable by the owner only:
// the file holds the password in plain text, as Wellar writes it.
bool schreibeEinstellungen(const QString& datei, const SulvanoEinstellungen& e, QString* fehler);

// The name kept in lastFile; nullopt without the file. An unreadable file sets
// `fehler` and gives nullopt.
std::optional<QString> leseLastFile(const QString& ordner, QString* fehler);
bool schreibeLastFile(const QString& ordner, const QString& name, QString* fehler);

// The folder's *.ini files in the order the file system lists them, without names
// beginning with '.' and without folders.
QStringList iniDateien(const QString& ordner);
// Index of the wanted name (compared without regard to case), else 0; -1 for an empty list.
int waehleKonfig(const QStringList& liste, const QString& gewuenscht);
// A settings file name that stays in the folder (no separators, no "..").
bool konfigNameGueltig(const QString& name);

// Command line: the settings file's name, then "connect" (exactly) to log in at once.
struct Startparameter {
    QString name;
    bool connect = false;
};
Startparameter leseParameter(const QStringList& argumente);

} // namespace wellar::sulvano
