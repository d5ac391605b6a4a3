// ZIP archives through libzip: backups of meet folders, LXF files, archives of
// entries from clubs.
//
// Writing always goes to a new file beside the target that is renamed over it only
// when the archive is complete, so a failed run leaves the previous archive.
// Extraction trusts nothing in the archive: names are checked to stay inside the
// target folder before anything is written, symbolic links are refused, the total
// size is capped, and every file is written under a temporary name and renamed
// into place.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace wellar::zip {

// Progress of a long run, 0.0 to 1.0. The callers let the window repaint here.
using Fortschritt = std::function<void(double anteil)>;

struct PackOptionen {
    // Files of the sub-folders too (names relative to the folder, '/'-separated).
    bool mitUnterordnern = true;
    // Files to leave out, by their relative name.
    std::function<bool(const QString& relName)> auslassen;
    // Files that may change or vanish while the archive is written (work files of
    // other workstations): read at once; one that has gone by then is left out.
    std::function<bool(const QString& relName)> sofortLesen;
    Fortschritt fortschritt;
};

// Packs the regular files of `ordner` into the archive `ziel`. False with a German
// reason in `fehler`; `ziel` is then as it was before. Where a file listed for the
// archive vanished or was replaced before it was read (another station at work), the
// reason names that file, not the archive, and `quelleGeaendert` is set: packing
// again may succeed.
bool packeOrdner(const QString& ordner, const QString& ziel, const PackOptionen& optionen, QString* fehler = nullptr,
                 bool* quelleGeaendert = nullptr);

// The reason of a system error number (errno) in German.
QString systemFehlertext(int nr);

// Packs the given files under their bare names (no folder names).
bool packeDateien(const QStringList& dateien, const QString& ziel, QString* fehler = nullptr,
                  const Fortschritt& fortschritt = {});

struct Eintrag {
    QString name;  // as stored, '\' turned into '/'
    qint64 groesse = 0;
    bool ordner = false;
    bool symlink = false;
};

// The entries of an archive. False (with a reason) when it cannot be read.
bool listeEintraege(const QString& archiv, QList<Eintrag>& eintraege, QString* fehler = nullptr);

// The name an entry gets below the target folder, or an empty string when the name
// is not allowed there (absolute, drive letter, ".." part, empty).
QString sichererName(const QString& eintragsname);

struct EntpackOptionen {
    // Upper limit of the unpacked size of all files together.
    qint64 maxGesamtgroesse = qint64(4) * 1024 * 1024 * 1024;
    // Entries not to write, by their checked name.
    std::function<bool(const QString& relName)> auslassen;
    Fortschritt fortschritt;
};

// Extracts every entry of `archiv` into `zielordner` (which must exist), with
// folder names, overwriting files of the same name. Nothing is written when any
// entry is refused. A folder or file that exists under another case is reused.
// `geschrieben` receives the relative names of the files written.
bool entpacke(const QString& archiv, const QString& zielordner, const EntpackOptionen& optionen,
              QString* fehler = nullptr, QStringList* geschrieben = nullptr);

} // namespace wellar::zip
