// The data of one meet as the meet data dialog edits it, and the rules of that
// dialog that need no widget: folder names, the ENM proof mask, lane numbering,
// the meet options it shows, dialling codes and the comparison with the standard
// settings that decides whether a "neu laden" group is shown.
#pragma once

#include "laender.h"
#include "records.h"
#include "standard.h"

#include <QString>
#include <QStringList>

#include <array>

namespace wellar {
struct ProgramContext;
}

namespace wellar::meet {

// Working copy of one meet's title data: every field of the title record except
// the data version, plus the folder name and the relay-distance flag.
struct VeranstaltungDialogSatz {
    VeranstaltungTitSatz titel; // Datenversion unused
    QString Ordner;             // folder name inside VERAN, at most 16 characters
    bool DistanzProStaffelteilnehmer = false;
};

// Title record -> working copy (the folder name is the caller's).
VeranstaltungDialogSatz dialogSatzAusTitel(const VeranstaltungTitSatz& t, const QString& ordner);
// Working copy -> title record: every field but the data version of `basis`;
// ReserveString1 becomes 40 blanks.
VeranstaltungTitSatz titelAusDialogSatz(const VeranstaltungDialogSatz& d, const VeranstaltungTitSatz& basis);

// Mode of a showing of the dialog.
enum class DialogModus : char { Neu = 'N', Bearbeiten = 'U', Kopieren = 'K', Verschieben = 'V' };

// The values of VERANST.OPT that the dialog shows.
struct VeranstaltungOptWerte {
    bool negativeENMGrenze = false;
    int untererBlattrand = 0;
    int posZeitstempel = 0;
    QString kontoinhaber;
    QString ausreMail;
    bool importAbweichend = false;
    QString importPfad;
    bool exportAbweichend = false;
    QString exportPfad;
    bool sicherungenAbweichend = false;
    QString sicherungsPfad;
    QString speedMenuProfil = QStringLiteral("Standard");
    bool uhrzeitausgabe = false;
    bool lauf2fuellen = false;
    bool distanzProStaffelteilnehmer = false;
    bool zwischenzeiten50m = false;
};

// Loading on activation (modes edit, copy, move); the e-mail only in edit mode.
VeranstaltungOptWerte ladeOptWerte(const VeranstaltungOptSatz& o, bool mitEMail);
// Writing by the caller of modes new and edit into the meet's options record.
void uebernehmeOptWerte(VeranstaltungOptSatz& o, const VeranstaltungOptWerte& w);
// The complete options record of a new meet.
VeranstaltungOptSatz neueOptionen(const VeranstaltungOptWerte& w);

// The country list lives with the shared data: clubs use it too.
using wellar::kLandDeutschland;
using wellar::landesVorwahl;
using wellar::landIndex;
using wellar::laenderListe;

// Pool lengths of the list " 16 2/3 m" ... " 50 m" and back; -1 for other values.
const QStringList& bahnlaengenListe();
int bahnlaengeIndex(int bahnlaenge);
int bahnlaengeAusIndex(int index);
// " Bahn 0 bis " + (lanes - 1) and " Bahn 1 bis " + lanes.
QStringList bahnNummerierung(int bahnen);

// Water temperatures outside 18 to 31 bring a warning.
inline bool temperaturUngewoehnlich(int grad) { return grad < 18 || grad > 31; }

// ENM proof boxes in the order Zeit (32), Disqualifikation (16), nicht am Start (8),
// Aufgabe (4), Abmeldung global (2), Abmeldung einzeln (1). A box is checked while
// its bit is clear.
inline constexpr std::array<int, 6> kENMBits{32, 16, 8, 4, 2, 1};
int enmMaske(const std::array<bool, 6>& geprueft);
std::array<bool, 6> enmBoxen(int maske);

// Folder name proposed for a new meet: the first 20 characters of the title in
// upper case, every character other than '-', digits and A-Z replaced by '_',
// cut to 16.
QString ordnerVorschlag(const QString& titel);

// Folder name check of modes new, copy and move (folder = `name` inside `veranFolder`).
// Refuses "ORDNER", "TEMP" (the copy works through VERAN/TEMP), other characters
// than '-', '0'-'9', 'A'-'Z', '_', and names whose folder exists. In mode new it
// creates the folder. Shows its message on refusal.
bool PruefeOrdnerName(const QString& name, const QString& veranFolder, DialogModus modus);
inline const QString kOrdnerMeldung =
    QStringLiteral("Bezeichnung des Verzeichnisses ist ungültig\noder\nVerzeichnis ist schon vorhanden !");

// The FTP access fields of the close check.
struct FtpEingabePruefung {
    enum Feld { keins, benutzer, passwort, verzeichnis } feld = keins;
    QString meldung;
    bool ok() const { return feld == keins; }
};
// With an empty host nothing is checked; `verzeichnis` is trimmed in place.
FtpEingabePruefung pruefeFtpEingaben(const QString& host, const QString& benutzer, const QString& passwort,
                                     QString& verzeichnis);

// The values the "neu laden" groups compare with: the loaded settings and the
// lines of the data folder's Standard.da3.
struct StandardVergleichswerte {
    Standardeinstellungen std;
    StandardDateien da3; // only its Standard.da3 lines are used
};
// Reads Standard.da3 of the data folder (throws MeetIoError when it is missing).
StandardVergleichswerte ladeVergleichswerte(const ProgramContext& ctx);

struct BadWerte {
    QString name, strasse, plz, ort, land, telefon;
    int bahnlaengeIndex = -1;
    int bahnen = 0;
    int temperatur = 0;
    int zeitnahme = 0;
    int nummerierungIndex = 0;
};
struct AnsprechpartnerWerte {
    QString name, strasse, plz, ort, land, telefon, fax, eMail;
};
struct KontoWerte {
    QString iban, bic, inhaber;
};

bool badWeichtAb(const BadWerte& w, const StandardVergleichswerte& s);
bool ansprechpartnerWeichtAb(const AnsprechpartnerWerte& w, const StandardVergleichswerte& s);
bool kontoWeichtAb(const KontoWerte& w, const StandardVergleichswerte& s);

} // namespace wellar::meet
