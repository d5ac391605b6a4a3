// Team numbers of a team competition. In the DMS a club's further team is a club of
// its own whose name ends in " (n)"; in the youth form the number lives in the
// team record only.
#pragma once

#include "meet.h"

#include <QString>
#include <QStringList>

namespace wellar::teams {

// The club behind a club text and the team number its name carries.
struct Mannschaftsverein {
    int verein = -1;
    QString rumpf;  // the name without " (n)"
    QString sg;     // SGSchluessel
    int nummer = 0; // 0 none
    QString bezeichnung; // Bezeichnung as found: a rename goes only over that club
};

// Finds the first club (not a placeholder) whose Bezeichnung + SGSchluessel, cut to
// 24 characters, is `vereinText`, and splits its name.
Mannschaftsverein findeMannschaftsverein(const Meet& meet, const QString& vereinText);

// The name that results, as WriteTeamClub stores it: base name (shortened so that the
// number fits the 20 characters of Bezeichnung), " (n)" for a number above 0, key.
QString neuerVereinsname(const Mannschaftsverein& v, int nummer);

// A change is wanted and its name is free among the club list's items (blanks
// ignored).
bool aenderungMoeglich(const Mannschaftsverein& v, int nummer, const QStringList& vereinsliste);

// Renames the club meet-wide (`anlegen` false) or appends a copy with the new name
// and its relay placeholder (`anlegen` true). Returns the new club text. A rename
// goes only over the club as found (its name and key); one another station renamed,
// deleted or replaced meanwhile is the standard file error saying so, nothing written.
QString WriteTeamClub(Meet& meet, const Mannschaftsverein& v, int nummer, bool anlegen);

} // namespace wellar::teams
