// The list of meets of the data folder and the choice of one of them: what the meet
// list dialog shows and what its OK button does, without the dialog.
//
// A meet is a folder of VERAN in the data folder holding a 912-byte VERANST.TIT.
// Meet folders are named in upper case; the list build renames folders with small
// letters, except where a folder of the upper-case name exists already (Linux tells
// "Meet1" from "MEET1", so both stay and are listed under their own names).
#pragma once

#include "meet.h"
#include "ordnerupgrade.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace wellar {

// Data version of the meets this program writes (5.10.02).
inline constexpr int kAktuelleDatenversion = 51002;
// Size of the current title record; other sizes are older or newer layouts.
inline constexpr qint64 kTitelGroesse = 912;

// One meet of the list.
struct VeranstaltungsEintrag {
    QString name45;      // first 45 characters of the meet name
    QString ersterTag;   // Datum of event 1, "??.??.????" without events
    QString letzterTag;  // Datum of the last event
    QString ordner;      // folder name as listed (upper case after the rename)
    int datenversion = 0;

    // Date column: "12.05.-14.05.2023", or "2023-05-12/05-14" with European dates.
    QString datumText(bool datumEuropa) const;
    // Key of the date order: ISO form of the first day, "/" and month-day of the last.
    QString datumSchluessel() const;
    // The list line: name45, tab, date text, tab, folder.
    QString zeile(bool datumEuropa) const;
};

// The folder of a list line: the text after its second tab.
QString ordnerAusZeile(const QString& zeile);

// Size in bytes of VERANST.TIT in the meet folder `ordnerPfad` (0 when missing).
qint64 PruefeDateiGroesseVeranst(const QString& ordnerPfad);

// First and last event date of a meet folder. Throws MeetIoError without WkTitel.Dat.
void leseVeranstaltungsTage(const QString& ordnerPfad, QString& erster, QString& letzter);

// Date text of the meet in folder `ordner` of VERAN (at most 20 characters).
QString prSetzeDatum(const ProgramContext& ctx, const QString& ordner);

// Clamps out-of-range split-time counts (30) and relay member counts (99) of every
// event record of the folder; records that change are written back.
void Pruefe_Zwischenzeiten_Staffelteilnehmer(const QString& ordnerPfad);

// What a list build does besides reading.
struct ListenAufbau {
    // Rename folders with small letters and create the missing sub-folders TEMP,
    // Export, Import and Omega (the name order build does; the date and folder order
    // builds only read).
    bool ordnerPflegen = true;
    // The dialog's first build: check the data version of every folder and repair
    // the event records.
    bool dialogStart = false;
    // Called before a folder is looked at (running number from 1, folder name).
    std::function<void(int nr, const QString& ordner)> fortschritt;
    // Where the upgrades print their update notes (none: not printed).
    meet::UpgradeHinweise* hinweise = nullptr;
};

// Reads every meet of VERAN in the data folder. Throws MeetIoError when VERAN is
// missing or a listed meet cannot be read.
std::vector<VeranstaltungsEintrag> leseVeranstaltungen(const ProgramContext& ctx, const ListenAufbau& aufbau);

// The list lines in the order of a sort letter: 'B'/'b' name, 'D'/'d' date,
// 'O'/'o' folder (small letter = descending).
QStringList sortierteZeilen(const std::vector<VeranstaltungsEintrag>& eintraege, char sortiertNach, bool datumEuropa);

// Header press: the new sort letter after pressing the header of `spalte`
// ('B' name, 'D' date, 'O' folder) while the list is sorted by `bisher`.
char naechsteSortierung(char spalte, char bisher);

// Index of the line whose folder is the last component of `pfad`, or -1. The exact
// spelling wins over a match that differs only in case; a folder that no longer
// exists in VERAN gives -1.
int SucheListeneintrag(const ProgramContext& ctx, const QStringList& zeilen, const QString& pfad);

// The line to select for the folder path `pfad`, falling back to the folder of the
// current meet `meetFolder`; -1 selects nothing.
int MarkiereVeranstaltung(const ProgramContext& ctx, const QStringList& zeilen, const QString& pfad,
                          const QString& meetFolder);

// Mode fields of the meet list dialog.
struct AuswahlModus {
    bool Import = false;
    bool UrkundenFormat = false;
    bool MedaillenFormat = false;
    bool eMail = false;
    bool nurBearbeiten = false;
};

// What the OK button of the list needs besides the meet and the settings.
struct MeetWechselHooks {
    // Clears the per-meet state of the previous meet: the resume point of the
    // protocol printout and the last printed protocol events; with `laufuebersicht`
    // also the heat overview's last choice.
    std::function<void(bool laufuebersicht)> setzeMeetZustandZurueck;
    // The e-mail address collection of the selected meets (e-mail mode).
    std::function<void(const QStringList& ordner)> sammleMailAdressen;
};

enum class AuswahlOk {
    Gewaehlt,       // MeetFolder set; the dialog closes with OK
    KeineAuswahl,   // nothing selected; message shown
    ZuAlt,          // older data version: refused with a message, MeetFolder unchanged
    EMail,          // e-mail addresses collected; MeetFolder is "########"
};

// The five certificate and medal templates of a meet's Export folder.
QStringList exportVorlagen();

// Copies each template missing in the meet's Export folder from the data folder's
// VERAN (existing files are never overwritten; a failed copy is left alone).
void kopiereFehlendeVorlagen(const ProgramContext& ctx, const QString& meetFolder);

// The data version of a meet folder's title, rounded (0 when unreadable).
int leseDatenversion(const QString& ordnerPfad);

// The message for a folder whose data version cannot be used yet.
QString zuAltMeldung(const QString& ordner);

// OK of the meet list: makes the meet of `ordner` (a folder name of the list; several
// in the e-mail mode, none = nothing selected) current in `meet`, offers the backup
// of the previous meet (`sicherePfad` receives its folder on "Ja"), resets the
// previous meet's state, reloads the standard settings and copies missing templates.
AuswahlOk SchalterOK(Meet& meet, const AuswahlModus& modus, const QStringList& ordner, QString& sicherePfad,
                     const MeetWechselHooks& hooks = {});

} // namespace wellar
