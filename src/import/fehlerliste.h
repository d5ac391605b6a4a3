// The import error list: notes of lines a reader could not take over, collected in
// the meet's TEMP folder during one import, then counted, printed on request and
// deleted.
#pragma once

#include <QString>

#include <functional>

namespace wellar {

class Druckflaeche;
class Druckkit;
class Meet;

// The list of this workstation (two workstations importing at once keep apart).
QString fehlerlistenPfad(const Meet& meet);

// Appends a note (it may hold line feeds) and an empty line.
void SchreibeInFehlerliste(const Meet& meet, const QString& hinweis);

// Asks whether to print the list on `druckername`, prints it through `kit` on
// `flaeche` on "OK", and deletes the list whatever the answer. Nothing happens
// while there is no list.
void DruckeFehlerliste(Meet& meet, Druckkit& kit, Druckflaeche& flaeche, const QString& druckername);

} // namespace wellar
