// The rules of the dialog "Ausdruck" (eleven small lists of a meet) without its
// window: the list kinds, what each kind shows, the OK run's effects on the meet,
// the record marks, the help topics, and the writers by kind.
#pragma once

#include "meet.h"

#include <QColor>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

class QWidget;

namespace wellar {

class Druckauftraege;
class Druckkit;

// One list kind ('A', 'B', 'E', 'N', 'F', 'K', 'R', 'r', 'W', 'Z', 'z').
struct AusdruckArt {
    char art = 0;
    QString titelDruck;      // form caption for printer output
    QString titelDatei;      // ... for file output (empty: printer only)
    bool abschnitte = false; // the range lists sections instead of events
    QStringList dateiArten;  // file kinds of the file output
    QString hilfeDruck, hilfeDatei;
};
// The kind of a letter; nullptr for an unknown letter.
const AusdruckArt* ausdruckArt(char art);

// Which option boxes the kind shows (object name -> visible) and which of them
// start checked, for printer or file output.
struct AusdruckEinrichtung {
    QMap<QString, bool> sichtbar;
    QMap<QString, bool> gesetzt;
    bool vereinsliste = false;  // the club list group
    bool wkEinzeln = false;     // the button "WK einzeln"
    QString bereichTitel = QStringLiteral(" &Wk-Auswahl ");
};
AusdruckEinrichtung einrichtung(char art, bool drucker, bool sgVorgabe);

// Everything a writer needs of one run: the dialog's choices.
struct AusdruckOptionen {
    char art = 0;
    bool drucker = true;
    int von = 1, bis = 1;             // events, or sections for 'K' and 'z'
    QString vonText, bisText;         // the range boxes' texts
    bool ganzerBereich = true;
    std::vector<bool> WkWahl;         // index = event
    int AbSeite = 1;
    QString Datum;
    char zeichensatz = 'A';
    int dateiArt = 0;                 // index in the kind's file kinds
    QMap<QString, bool> schalter;     // option boxes by object name
    QString EditOhneVerein;
    QString ETeilnehmer;
    QString hintergrund, bannerFarbe;
    bool banner = false;
    bool VereineTrennen = false;
    std::function<bool(int satzNr)> markiert;  // clubs highlighted in the printout
    std::vector<int> vereine;         // the clubs chosen in the club list (kinds B, E, N, F)
    QString jobTitel;
    bool kariAusKampfgericht = true;
    // Record application forms: data format, chosen marks, the timing system.
    int rekordFormat = 0;
    QStringList rekordMarken;
    bool zeitmessungSichtbar = false;
    QString zeitmessung;
    bool an(const char* name) const { return schalter.value(QString::fromLatin1(name)); }
};

// One run of a writer: the output (file name empty for printer output).
struct AusdruckLauf {
    Meet& meet;
    Druckauftraege* auftraege;
    const AusdruckOptionen& o;
    int kopie = 1, kopien = 1;
    QString datei;
    QWidget* eltern = nullptr;
};
using AusdruckSchreiber = std::function<void(AusdruckLauf&)>;
struct AusdruckSchreiberSatz {
    AusdruckSchreiber drucken;
    AusdruckSchreiber datei;
};
// The writers by kind. Judges list and entry counts register here at start; the
// other kinds stay unset (their commands disabled) until their writers exist.
std::map<char, AusdruckSchreiberSatz>& ausdruckSchreiber();
// The kind's writer for the output is installed.
bool schreiberVorhanden(char art, bool drucker);
// Registers the judges list ('K') and the entry counts ('Z', 'z').
void registriereEigeneAusdruckSchreiber();

// The meet information block of the count printouts (organiser, host, venue, ...);
// unset: " allgem. Informationen" stays disabled for printer output.
std::function<void(Druckkit&)>& PrintMeetInfoBlockHaken();

// "Wk-Folge.csv", "Rek_List.txt", "Rekord_Anmeldungen.csv", ... of the file
// kinds of the event order and the record list (other kinds: empty).
QString dateiVorschlagAR(char art, int dateiArt);
// A colour of the settings ("$00BBGGRR" or a colour name) and back.
QColor farbeAusEinstellung(const QString& farbe);
QString farbeAlsEinstellung(const QColor& farbe);

// "abc" -> "abc/": trimmed, at most 70 characters, '/' appended when missing.
QString pfadangabe(const QString& text);
// The six link paths of VERANST.OPT, in the order ETeilnehmer, EMeldeergebnis,
// EProtokoll, EMeldezahl, EKampfgericht, EMeldungsliste.
QStringList leseLinkPfade(const Meet& meet);
// Writes the paths that differ from `gelesen` (the paths as the dialog showed them)
// over record 0 as it is now: a path the user left keeps what another station stored
// meanwhile. A path another station changed too is not written; its position is
// returned (the caller tells the user).
QList<int> schreibeLinkPfade(const Meet& meet, const QStringList& gelesen, const QStringList& pfade);

// An event of the range has its "WK einzeln" flag off.
bool WkAuswahlUnvollstaendig(const std::vector<bool>& wkWahl, int von, int bis);
// The range after a change: von after bis pulls bis along (and the mirror case);
// the judges list keeps at most ten sections.
void klammereBereich(char art, int& von, int& bis, bool vonGeaendert);
// The record marks of the entries of events von..bis (each once, ignoring case).
QStringList FuelleRekordvermerke(const Meet& meet, int von, int bis);
// OK of the record data options.
bool rekordDatenOk(bool datensatzGewaehlt, int markierteVermerke, bool zeitmessungSichtbar,
                   bool zeitmessungGewaehlt, const QString& zeitmessungText);
// Help topic of a kind; empty for an unknown kind.
QString hilfeThema(char art, bool drucker);
// The link boxes a homepage run presets ("#HP#ML#KR#"): object name -> checked.
QMap<QString, bool> homepageVorgaben(char art, const QString& besonderes);

} // namespace wellar
