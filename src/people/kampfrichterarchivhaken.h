// The judges dialog in its archive mode, for the archive manager: it edits one
// archived judge that the caller hands in and writes nothing itself. The judges
// dialog lives above this folder, so the program installs the opener at start.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace wellar {

class Meet;

// What the archive manager shows of the judge.
struct KampfrichterArchivVorgabe {
    QStringList vereine;      // items of the club box, copied as they stand
    QString vorgabeVerein;    // the club box text to choose (at most 30 characters)
    QString name;             // the judge's name: the one entry of the judges box and the name field
    QString alternativVerein;
    int gruppe = 1;           // licence group 1 to 3 (above 3 is shown as 3)
    QStringList bemerkungen;  // the non-empty remark lines
};

// What the caller reads back after the dialog.
struct KampfrichterArchivErgebnis {
    bool angabenGeaendert = false;  // something was edited (or the judge deleted)
    int gruppe = 0;                 // 1 to 3; 0 = no group chosen: delete the archived judge
    QString name;                   // the name field as it stands
    QString alternativVerein;
    QStringList bemerkungen;        // the memo's lines as they stand
};

using KampfrichterArchivHaken =
    std::function<KampfrichterArchivErgebnis(Meet&, QWidget* eltern, const KampfrichterArchivVorgabe&)>;
// Empty until the program installs the dialog.
inline KampfrichterArchivHaken& kampfrichterArchivDialog() {
    static KampfrichterArchivHaken h;
    return h;
}

} // namespace wellar
