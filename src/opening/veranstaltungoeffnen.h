// Opening a meet: the one way the main program changes or re-opens the current meet.
//
// The user picks a meet in the meet list. After a choice the damage report names every
// damage the link table lets it find, as the files lie, and its question decides the
// repairs of cut records and lost files; then the chosen folder is completed
// (sub-folders, templates, default records), its title and options are read, every
// meet file is bound, the upload settings restored and the data check repairs (each
// deletion after its question) and checks. The main window calls OpenMeet and shows
// what it leaves in `Hauptfensterwerte`; it holds no step of the opening itself.
#pragma once

#include "datenpruefung.h"
#include "meet.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace wellar {

// What the meet list returned.
struct MeetAuswahl {
    // OK or double click; otherwise the choice was cancelled.
    bool gewaehlt = false;
    // Folder of the previous meet whose backup the user asked for, else empty.
    QString sicherePfad;
};

// The main window's controls that opening sets.
struct Hauptfensterwerte {
    QString caption;
    bool checkAnzahlDerLaeufe = false;
    bool checkUhrzeitAusgabe = false;
    bool checkLauf2Fuellen = false;
    bool checkDistanzProStaffelteilnehmer = false;
    bool checkFtpOrdner = false;
    QString labelMeldeschluss;
    QString labelMeldeUhrzeit;
    QString labelAusschreibung;
    QString labelBesonderes;
    // Where the import dialogs start ("########" while no meet is open).
    QString importOrdner = QStringLiteral("########");
    // Upload settings (the hidden memo "ftpdaten"): 0 host, 1 user, 2 password,
    // 3 port, 4 remote folder, 5 protocol, 6 local root folder.
    QStringList ftpdaten = QStringList(7);
    // Menu item "ftp im Hintergrund": checked and its tag.
    bool automFtpStart = false;
    int automFtpStartTag = 0;
    // The notice of new records is given again after every opening.
    bool neueRekordeHinweis = false;
    // The automatic checks switched on again after a backup of the previous meet.
    bool automatischePruefungenEin = false;
    // The time takeover dialog's values for the program run (kept across meets):
    // last device, meet number, times per 100 m, backup comparison.
    int letzteAnlage = -1;
    int letzteVeranID = 1;
    int letzteZeitenPro100 = 1;
    bool checkBackupAbgleich = true;
};

struct OeffnenHooks {
    // Shows the meet list in its open mode (straight into editing for the edit-meet
    // command) and reports the choice. Required.
    std::function<MeetAuswahl(Meet&, bool nurBearbeiten)> zeigeAuswahl;
    // The backup command, run on the previous meet (the meet's folder points to it
    // meanwhile).
    std::function<void(Meet&)> datensicherungErstellen;
    // The main window's warning signs of the automatic checks.
    std::function<void()> updateAutoCheckWarnings;
    // Menus and button bar for the meet (UpdateMenuState).
    std::function<void(Meet&)> einstellungMenue;
    // Shows or hides the label " - Datenprüfung - ".
    std::function<void(bool)> zeigeDatenpruefung;
    // Lets pending window messages run.
    std::function<void()> verarbeiteNachrichten;
    // The upload settings of a meet folder's ftp.ini (nothing when the file is
    // missing). Reads through the FTP access module when not set.
    std::function<bool(const QString& meetFolder, Hauptfensterwerte&)> ladeFtpDaten;
    DatenpruefungHooks pruefung;
};

// The sub-folders a meet needs, in the order they are made.
QStringList meetUnterordner();

// Makes the meet folder complete: sub-folders (TEMP as "Temp"), the templates of
// Export and Medaillenformate.dat (replaced as a whole from the data folder's copy
// when it holds no record; a failure is reported and the opening goes on). Throws
// MeetIoError when a folder cannot be made.
void VervollstaendigeMeetOrdner(Meet& meet);

// Reads ftp.ini of the meet folder into `w` (lines of the hidden memo). False when
// the meet has no ftp.ini.
bool LadeFtpDaten(const QString& meetFolder, Hauptfensterwerte& w);

// The whole opening; `nurBearbeiten` for the edit-meet command. Input/output errors
// throw MeetIoError after what was written before.
void OpenMeet(Meet& meet, Hauptfensterwerte& fenster, const OeffnenHooks& hooks, bool nurBearbeiten);

} // namespace wellar
