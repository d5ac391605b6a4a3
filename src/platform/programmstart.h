// Starts the companion programs (message program, heat display, console bridge)
// detached from Wellar: the program file, its arguments as a list (no shell, so a
// folder with blanks or quotes stays one argument) and the working folder.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace wellar {

using Programmstarter = std::function<bool(const QString& programm, const QStringList& argumente, const QString& ordner)>;

// True when the program was started.
bool starteProgramm(const QString& programm, const QStringList& argumente, const QString& ordner);

// Tests record the starts instead; an empty function restores the real start.
void setzeProgrammstarter(Programmstarter starter);

// The file of a companion program ("nuvoret", "kestrov", "dovrak"): it lies beside
// the running program.
QString begleitprogramm(const QString& name);

} // namespace wellar
