// Writing a ZIP or PIZ backup back into a meet folder of VERAN (existing or new)
// or into the archive folder.
//
// The archive is unpacked into a work folder in the data folder that starts as a
// copy of the target, so files the archive lacks stay; only when every entry was
// checked and written is the work folder swapped in by renames. A failure leaves
// the target as it was.
#pragma once

#include "context.h"
#include "platform/ziparchiv.h"

#include <QString>
#include <QStringList>

namespace wellar {

enum class RetourZiel { Veranstaltung, Archiv };

// The entry of the target list that asks for a name.
inline const QString kBitteAngeben = QStringLiteral(" - bitte angeben -");

// The names of the folders of VERAN in lower case, then " - bitte angeben -".
QStringList retourZielliste(const ProgramContext& ctx);

// The chosen file holds ".ZIP" or ".PIZ".
bool istRetourDatei(const QString& datei);

enum class Namenspruefung { Ok, Leer, Ungueltig };
// Tests a typed meet folder name (trimmed, first 16 characters, a-z as capitals):
// A-Z, 0-9, "-" and "_", not "ORDNER". `name` receives the name in capitals.
Namenspruefung pruefeRetourName(const QString& text, QString* name = nullptr);

// The folder a restore writes into: VERAN/<name> (an existing folder of that name
// in any case is used) or ARCHIV.
QString retourZielordner(const ProgramContext& ctx, RetourZiel ziel, const QString& name);

// Unpacks `archiv` into `zielordner` as described above. False with the reason;
// the target is then untouched.
bool stelleSicherungWiederHer(const ProgramContext& ctx, const QString& archiv, const QString& zielordner,
                              const zip::Fortschritt& fortschritt, QString* fehler);

// Restores cut off by a crash (their work folders ".retour-…" in the data folder):
// completed where the unpacked copy is known to be whole, else rolled back; a
// restore still running anywhere (it holds its note, made before its folder) is
// left alone, and an empty work folder without a note goes. Returns the paths of
// other leftovers that no note explains (they are not touched).
QStringList raeumeRetourResteAuf(const ProgramContext& ctx);

} // namespace wellar
