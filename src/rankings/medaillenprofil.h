// Medal-table profiles: the choices of the medal dialog under a name, one record of
// the meet's SpiegelProfile.dat each, stored by list position and found again by
// text; and the profile groups of Spiegel_Profilgruppen.dat run one after another.
#pragma once

#include "records.h"

#include <QString>

namespace wellar {

class Meet;
class TAusdruckMedaillenspiegel;

// The dialog's choices as a profile record named `name` (cut to 40 characters).
SpiegelProfilSatz SpiegelProfilAusDialog(const TAusdruckMedaillenspiegel& d, const QString& name);
// Stores `p` at record `index` of SpiegelProfile.dat, or at the end for -1; the file
// is written whole beside the old one and renamed over it.
// A new profile (`index` -1) appended, or the chosen one overwritten where a profile of
// its name stands now; false after telling the user that none does any more.
bool SpeichereSpiegelProfil(const Meet& meet, int index, const SpiegelProfilSatz& p);

// Applies a profile: every stored event, category or year the lists no longer hold
// is reported on its own; the rest is applied.
void SetzeProfil(TAusdruckMedaillenspiegel& d, const SpiegelProfilSatz& p);
// The first profile whose name equals `ProfilName` exactly (cut to 70) is applied;
// false (and nothing said) when there is none.
bool LadeProfilAutomatisch(TAusdruckMedaillenspiegel& d, const QString& ProfilName);
// Runs every profile of each group named exactly `ProfilGruppenName` through the
// dialog's OK, page numbers carried on; closing is refused meanwhile. An entry
// naming no profile is reported and skipped; "- kein Profil -" runs with the
// choices the dialog holds.
void StarteProfilgruppe(TAusdruckMedaillenspiegel& d, const QString& ProfilGruppenName);

} // namespace wellar
