// Whole-folder work on meet folders: a copy that can leave parts out, a rename that
// never replaces, and a delete that never follows a symbolic link out of the folder.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace wellar {

// Creates `sub` (levels separated by '/') inside the existing `folder`, level by
// level, never `folder` itself: a meet folder that another station deleted or
// moved meanwhile is not made again. The path of `sub` afterwards, or empty.
QString ensureSubfolder(const QString& folder, const QString& sub);

// Copies one file; false on failure. Tests hand in one that fails on purpose.
using DateiKopierer = std::function<bool(const QString& von, const QString& nach)>;

// Copies the tree `quelle` into the existing folder `ziel`. Sub-folders named in
// `leereOrdner` (first level, any letter case) are created empty. Symbolic links
// are copied as links, never followed. False on the first failure.
bool kopiereOrdnerbaum(const QString& quelle, const QString& ziel, const QStringList& leereOrdner = {},
                       const DateiKopierer& kopierer = {});

// Renames `von` to `nach` without ever replacing an existing `nach`. Where the file
// system cannot refuse the replacement in the rename itself (some network shares),
// the name is claimed first: a file by a hard link (or an exclusive create), a
// folder by an exclusive mkdir that the rename then takes over.
enum class Umbenennung { Ok, ZielDa, QuelleFehlt, Fehler };
Umbenennung umbenennenOhneErsetzen(const QString& von, const QString& nach);
// Tests: act as if the file system did not support the refusing rename.
bool& ohneRenameNoreplace();

// Renames `von` to `nach` in one step; fails (and changes nothing) when `nach`
// exists, also when only the letter case differs from an existing entry.
bool benenneUmOhneErsetzen(const QString& von, const QString& nach, QString* fehler = nullptr);

// A note beside a hidden work folder, locked while its work runs: the note of a run
// that crashed can be taken over by anyone, that of a running one by nobody (also
// from another workstation). The lock ends with the object; a note made by `lege`
// goes with it, one taken over stays until `entferne`.
class Arbeitsvermerk {
public:
    Arbeitsvermerk() = default;
    ~Arbeitsvermerk();
    Arbeitsvermerk(const Arbeitsvermerk&) = delete;
    Arbeitsvermerk& operator=(const Arbeitsvermerk&) = delete;

    // Creates the note exclusively and locks it.
    bool lege(const QString& pfad, const QByteArray& inhalt = {});
    // Takes over the note of an ended run; false while its run goes on.
    bool uebernimm(const QString& pfad);
    bool schreibe(const QByteArray& inhalt);
    // Adds `teil` at the end; what the note held stays as it was, also after a kill.
    bool haengeAn(const QByteArray& teil);
    QByteArray inhalt() const;
    void entferne();
    // The note stays when the object goes (its lock ends): the next clean-up
    // takes the unfinished work over.
    void behalte() { eigen_ = false; }

private:
    QString pfad_;
    int fd_ = -1;
    bool eigen_ = false;
};

// Deletes `pfad` with everything in it; a symbolic link is removed itself, its
// target is never touched. True when nothing of it is left.
bool loescheOrdnerbaum(const QString& pfad);

// Deletes a meet folder so that it stays locked to the end: first everything but
// its TEMP folder, then the work files of TEMP, then the client markers, last TEMP
// with the meet lock CLSPERRE and the folder. A workstation that registers
// meanwhile finds the lock and backs off; a delete cut short leaves a folder
// without data, never data without its lock. `entfernt` is called with each entry
// removed, last with `pfad`. A symbolic link is removed itself. True when nothing
// of it is left.
bool loescheMeetordner(const QString& pfad, const std::function<void(const QString& entfernt)>& entfernt = {});

} // namespace wellar
