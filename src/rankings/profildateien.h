// Named profiles of every kind and the profile groups: which file holds them, the
// names a list shows, which names a new profile may take, which profiles may be
// deleted, and the deletion itself. The profile dialog TRanglistenSchluesselDlg
// shows what this offers; reading and writing a chosen profile is its caller's work.
#pragma once

#include "meet.h"

#include <QStringList>

namespace wellar {

// The kinds of named profiles.
enum class ProfilArt {
    Rangliste,         // RangProf.Dat, meet folder
    Medaillenspiegel,  // SpiegelProfile.dat, meet folder
    Mail,              // MailProfile.dat, data folder
    Dashboard,         // SpeedButton.ini, data folder
    Meldeadressen,     // M_Verein_2.dat, data folder (found by name)
};

inline const QString kRangProfDatei = dateien::RangProfDat;
inline const QString kRangProfilgruppenDatei = dateien::RangProfilgruppenDat;
inline const QString kSpiegelProfilgruppenDatei = dateien::SpiegelProfilgruppenDat;
inline const QString kMailProfileDatei = QStringLiteral("MailProfile.dat");
inline const QString kMailAnhangProfileDatei = QStringLiteral("MailAnhangProfile.dat");
inline const QString kMeldeadressenDatei = QStringLiteral("M_Verein_2.dat");
constexpr int kRangProfilSatzGroesse = 20322;
constexpr int kSpiegelProfilSatzGroesse = 12749;
constexpr int kMailProfilSatzGroesse = 23215;
constexpr int kSpeedInitSatzGroesse = 91;
constexpr int kTransferVereinsSatzGroesse = 441;
constexpr int kDruckePlanenSatzGroesse = 18383;
constexpr int kProfilgruppeEintraege = 50;

// The group file's template record 0: "## neue Gruppe ##" and 50 empty entries.
QByteArray profilgruppenVorlagesatz();

// One profile group (a record from 1 on of a group file).
struct Profilgruppe {
    QString Bezeichnung;          // as stored (30 characters at most)
    QStringList profile;          // the 50 entries' profile names as stored
};
// The groups of a group file, in record order (record 0, the template, left out).
std::vector<Profilgruppe> leseProfilgruppen(const QString& pfad);

class Profildateien {
public:
    // `medaillenGruppen`: the medal-table group file serves the dialog (set with the
    // medal-table kind); every other kind consults the ranking groups.
    Profildateien(const Meet& meet, ProfilArt art, bool medaillenGruppen);

    // Creates what the profile dialog finds missing: RangProf.Dat, the group file
    // with its template record, SpiegelProfile.dat and MailProfile.dat; removes the
    // retired MailAnhangProfile.dat from the program and the data folder.
    void legeDateienAn() const;

    QString profilPfad() const;
    QString gruppenPfad() const;
    int satzGroesse() const;

    // The names a list shows: the name at the start of each record as stored (the
    // dashboard's trimmed), in record order, so position i is record i; address
    // profiles: the club names of the records from 1 on that are not deleted, sorted.
    QStringList namen() const;
    // Group names as stored, in record order.
    QStringList gruppennamen() const;
    // Every profile name some group names (trimmed, each once).
    QStringList gruppenProfilnamen() const;

    // A new profile's name: not empty after trimming, no existing profile's name
    // (letter case and surrounding blanks ignored) and, with `mitGruppen`, no
    // group's name either.
    bool neuerNameErlaubt(const QString& name, const QStringList& namen, const QStringList& gruppen, bool mitGruppen) const;
    // A profile may be deleted unless a group names it, or it is the dashboard's
    // "Standard".
    bool loeschbar(const QString& name, const QStringList& gruppenProfile) const;
    // The dashboard's "Standard" cannot be overwritten.
    bool ueberschreibbar(const QString& name) const;

    // Deletes the profile at list position `index` (file kinds: the others close up,
    // the new file written beside and renamed over); address profiles mark every
    // record of the name (trimmed, letter case counts) as deleted in place.
    void loesche(int index, const QString& name) const;

private:
    const Meet& meet_;
    ProfilArt art_;
    bool medaillenGruppen_;
};

// Names compared as the profile dialog compares them: trimmed, letter case ignored.
bool gleicherProfilname(const QString& a, const QString& b);

} // namespace wellar
