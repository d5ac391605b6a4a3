// Whole-folder work on meet folders: a copy that can leave parts out, a rename that
// never replaces, and a delete that never follows a symbolic link out of the folder.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace wellar {

// Copies one file; false on failure. Tests hand in one that fails on purpose.
using DateiKopierer = std::function<bool(const QString& von, const QString& nach)>;

// Copies the tree `quelle` into the existing folder `ziel`. Sub-folders named in
// `leereOrdner` (first level, any letter case) are created empty. Symbolic links
// are copied as links, never followed. False on the first failure.
bool kopiereOrdnerbaum(const QString& quelle, const QString& ziel, const QStringList& leereOrdner = {},
                       const DateiKopierer& kopierer = {});

// Renames `von` to `nach` in one step; fails (and changes nothing) when `nach`
// exists, also when only the letter case differs from an existing entry.
bool benenneUmOhneErsetzen(const QString& von, const QString& nach, QString* fehler = nullptr);

// Deletes `pfad` with everything in it; a symbolic link is removed itself, its
// target is never touched. True when nothing of it is left.
bool loescheOrdnerbaum(const QString& pfad);

} // namespace wellar
