// The frame of every time takeover from timing files: what the takeover dialog
// collects, the working copy of the chosen file, the error list question and the
// one reader per timing device that the dialog's OK runs.
//
// A reader never sees the dialog. It gets the options, the open meet, the
// program-run memory and two small questions (the error list, the choice of an
// event number) and writes the times into the target event's files.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace wellar {

class Meet;

// One line of a working copy and its line number in the source file (from 1).
struct Dateizeile {
    int nr = 0;
    QString text;
};
using Arbeitskopie = std::vector<Dateizeile>;

// Longest line a reader sees; the rest of a longer line is dropped.
inline constexpr int kMaxZeilenlaenge = 255;

// The working copy of a source file, made in memory (the source is read once and
// never changed): CR LF, LF and CR end a line, every line is cut to 255 characters,
// an empty file is one empty line. ANSI (Windows-1252) unless `utf8`. The Digi E75
// copy starts at its header line and drops the stop lines; the ProTime copy drops
// the arming lines, aborted races and repeated empty lines and pads to 150.
Arbeitskopie ErstelleArbeitskopie(const QByteArray& quelle, const QString& anlage, bool utf8 = false);

// Files of `ordner` whose names match `maske` ("*.do4", "lstrslt.*"), compared
// without regard to case, sorted by name. Full paths.
QStringList dateienNachMaske(const QString& ordner, const QString& maske);

// Path as it is spelt on disk, written in the takeover dialog's way: every
// separator with a blank on each side.
QString anzeigePfad(const QString& pfad);

// The message of a file that is missing.
QString dateiFehltText(const QString& pfad);

// The overwrite question of the time-entry module reader: the old entry (its first
// 40 characters) and where it stands; at most 255 characters.
QString FrageUeberschreiben(const QString& alterEintrag, const QString& wk, const QString& lauf, const QString& bahn);

// The error list dialog: beeps, shows the problems found, one line each (" Lauf 3",
// tab, "Bahn 4", tab, reason) and asks whether the remaining times shall be taken
// over anyway. True for "Ja".
class Fehlerabfrage {
public:
    virtual ~Fehlerabfrage() = default;
    virtual bool uebrigeZeitenEinlesen(const QStringList& fehler) = 0;
};

// The choice of one event number among those a file holds; empty when cancelled.
class WkNummerWahl {
public:
    virtual ~WkNummerWahl() = default;
    virtual QString waehleWkNummer(const QStringList& nummern) = 0;
};

// What the takeover dialog collects.
struct Autozeitoptionen {
    QString anlage;                    // device item text (anlage::...)
    QString quelle;                    // the chosen file (file devices) or folder
    int wk = 0;                        // target event record
    QString wkNrAlpha;                 // its alphanumeric number
    int vonLauf = 1;                   // heat range, from 1, both included
    int bisLauf = 0;
    int doppelbelegung = -1;           // item of the double-occupancy choice while shown, else -1
    std::array<int16_t, 32> Strecke{}; // split assignment, 1..31
    bool backupAbgleich = true;
    bool jederZweiteStaffelteilnehmer = false;
    int zeitenPro100 = 1;
    int veranID = 1;
    bool proTimeZeiten = false;        // ProTime: one heat, record chosen from a list
    bool kompletteDatei = false;       // time-entry module: every event of its files
    bool versionBahnen = true;         // time-entry module: one file per lane
    bool automatisch = false;          // automatic DOLPHIN mode: no closing note
    QString eigeneSperre;              // lock of the calling heat overview; counts as free
};

// Values the takeover dialog keeps for the program run (never stored).
struct Autozeitgedaechtnis {
    int LetzteAnlage = -1;
    int LetzteVeranID = 1;
    int LetzteZeitenPro100 = 1;
    // Source of the last OMEGA, OmniSport or Dovrak-module takeover.
    QString LabelZeitmessanlage;
    // Last state of " Abgleich der Backup-Zeiten".
    bool CheckBackupAbgleich = true;
    // The program's import folder (shared with the other import dialogs).
    QString Importordner;
};

// One takeover as a reader sees it.
struct Autozeitlauf {
    Meet& meet;
    const Autozeitoptionen& optionen;
    Autozeitgedaechtnis& gedaechtnis;
    Fehlerabfrage& fehler;
    WkNummerWahl& wkWahl;
};

// The reader of one timing device: its takeover step.
class Zeitleser {
public:
    virtual ~Zeitleser() = default;
    virtual void uebernimm(Autozeitlauf& lauf) = 0;
};

// The reader of a device item; nullptr while the device has none yet.
std::unique_ptr<Zeitleser> zeitleserFuer(const QString& anlage);

// The takeover step of the chosen device: binds the target event's files and runs
// its reader; a device without reader says that the function is not available.
void fuehreUebernahmeAus(Autozeitlauf& lauf);

inline const QString kUebernahmeBeendet = QStringLiteral("Die Übernahme der Endzeiten ist beendet !");
inline const QString kUebernahmeAbgebrochen = QStringLiteral("Die Übernahme der Endzeiten wurde abgebrochen !");

} // namespace wellar
