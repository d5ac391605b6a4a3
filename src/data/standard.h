// Standard settings: the program-wide defaults kept in VERAN/Standard.dat (one line
// of fixed columns, at least 700 bytes) and VERAN/Standard.da3 (one value per line).
//
// Both files are Windows-1252 bytes. Standard.dat holds a raw byte in column 623
// (the number of judges' positions as a character code, 13 and 26 included), so it
// is read and written as bytes, never as text lines.
//
// `Standardeinstellungen` is what the loader keeps for the whole run (the values the
// dialogs start from); `StandardDateien` is the full content of both files, used by
// the settings dialog and by creating a meet, and by the one writer of both files.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace wellar {

struct ProgramContext;

inline constexpr int StandardDatMindestlaenge = 382; // shorter files are replaced by the defaults
inline constexpr int StandardDatLaenge = 700;        // files are padded with blanks to this length
inline constexpr int StandardDa3Zeilen = 75;         // the start-up pads Standard.da3 to this many lines

// The settings the loader keeps (column or line of origin in the comments).
struct Standardeinstellungen {
    // Standard.dat, columns 1-80
    int16_t MessageLevel = 0;                 // 1-2: 0 Anfänger, 1 Standard, 2 Profi
    bool StdDatumEuropa = false;              // 3: "E" = JJJJ-MM-TT
    int16_t StdBahnen = 5;                    // 29-30
    bool StdWerbebanner = true;               // 31
    bool StdSGSchluessel = false;             // 32
    int16_t StdKopien = 1;                    // 33-35
    bool StdVornamenNachVorne = true;         // 36
    char StdStartkartenformular = 'A';        // 37: "A" to "I"
    bool StdStartkartenSortiert = false;      // 38: "J" or "j"
    bool StdStartkartenStapeln = false;       // 38: "J" only
    bool StdStartkartenLeereBahnen = false;   // 39
    bool StdAltersklasse = false;             // 40
    bool StdLAPZeiten = false;                // 41
    uint8_t StdRanglisteBisPlatz = 100;       // 42-44
    uint8_t StdRanglisteNurBeste = 0;         // 45-46, 0 = all
    char StdZeichensatz = 'A';                // 47: 'A' ANSI, '4' CP 437, '8' CP 850
    bool StdDatensatzCorelDraw = false;       // 48: "C"
    uint16_t StdUrkundenVonPlatz = 1;         // 49-51
    uint16_t StdUrkundenBisPlatz = 3;         // 52-54
    bool StdUrkundenENM = false;              // 55
    bool StdUrkundenNachVereinen = false;     // 56
    uint8_t StdBahnlaenge = 25;               // 57-58: 16, 20, 25, 33, 50
    uint8_t StdZeitnahme = 0;                 // 59: 0 hand, 1 automatic, 2 semi-automatic
    uint8_t StdDruckposition = 0;             // 60: mm down, 0-9
    bool StdUmgekehrteReihenfolge = false;    // 61
    bool StdStaffelalter = false;             // 62
    QString StdHTMLHintergrund = QStringLiteral("$00FFFFFF");       // 63-71
    QString StdHTMLBannerHintergrund = QStringLiteral("$0000FFFF"); // 72-80
    // Standard.dat, later columns
    QString StdVeranstalter;                  // 453-492, trimmed
    QString StdAusrichter;                    // 493-532
    QString StdBadName;                       // 533-572
    uint8_t StdWassertemperatur = 26;         // 573-574, two blanks = 26
    bool StdNAStSperren = false;              // 615
    bool StdProtokollSortieren = false;       // 616
    uint8_t StdKampfgerichtPositionen = 32;   // 623, the byte's code
    uint8_t StdUntererRand = 0;               // 624-625: 15 minus the millimetres

    // Standard.da3
    QString StdBadStrasse;                    // line 2
    QString StdBadPLZ;                        // line 3
    QString StdBadOrt;                        // line 4
    QString StdBadLand;                       // line 5
    QString StdBadTelefon;                    // line 6
    bool StdDirektausdruckUrkunden = false;   // line 8: "J"
    uint16_t StdMedaillenVonPlatz = 1;        // line 21
    uint16_t StdMedaillenBisPlatz = 3;        // line 22
    bool StdMedaillenENM = false;             // line 23
    bool StdMedaillenNachVereinen = false;    // line 24
    QString Zeitstempel = QStringLiteral("5");// line 25: minutes added to the time stamp
    bool StdUrkundenNachVereinsort = false;   // line 29
    bool StdMedaillenNachVereinsort = false;  // line 30
    bool hauptmenueClassic = false;           // line 32: "Hauptmenue classic"
    QString SicherungTage = QStringLiteral("60"); // line 33, characters 16-19: 0 never, N days, -N keep newest

    // For the main window: the background picture to show (a file in the program's
    // Bilder folder), empty for the built-in picture. Set only by a loading in normal mode.
    QString hintergrundbild;
};

// The backup-age setting as a number; 60 when the text is no number.
int sicherungTage(const Standardeinstellungen& s);

// The standard club (Standard.dat columns 81-382, 575-614, 619-622, Standard.da3 lines 1, 7).
struct StandardVerein {
    QString kurzname;     // 81-100; "???" = no standard club
    QString vereinsort;   // 101-120
    QString sgSchluessel; // 121-124
    QString partner;      // 133-162
    QString strasse;      // 163-192
    QString plz;          // 193-222
    QString ort;          // 223-252
    QString land;         // 253-282
    QString telefon;      // 283-312
    QString fax;          // 313-342
    QString eMail;        // 343-382
    QString verband;      // 575-614
    QString kennziffer;   // 619-622, four digits or blanks
    QString langname;     // Standard.da3 line 1
    QString archiv;       // Standard.da3 line 7
    // False when the short name is empty or begins with '?'.
    bool vorhanden() const;
};

// Placeholder the settings dialog shows for an empty IBAN; written as 40 blanks.
inline const QString IbanPlatzhalter = QStringLiteral("XX00 0000 0000 0000 0000 00");

// Everything both files hold.
struct StandardDateien {
    Standardeinstellungen werte;
    // Standard.dat columns the loader does not keep
    StandardVerein verein;
    QString hintergrundbildPfad;  // 383-452: the chosen file ("keinBild" or empty = none)
    uint8_t untererBlattrand = 0; // 617-618: lower sheet margin of the meet open while writing
    // Standard.da3 lines the loader does not keep
    QString iban;                 // 9
    QString bic;                  // 10
    QString ausrPartner;          // 11
    QString ausrStrasse;          // 12
    QString ausrPLZ;              // 13
    QString ausrOrt;              // 14
    QString ausrLand;             // 15
    QString ausrTelefon;          // 16
    QString ausrFax;              // 17
    QString ausrEMail;            // 18
    QString kontoinhaber;         // 19
    bool bahnenAbNull = false;    // 20: "Bahn 0"
    bool laufanzahl = false;      // 26: "Laufanzahl ja"
    bool uhrzeit = false;         // 27: "Uhrzeit ja"
    bool lauf2Fuellen = false;    // 28: "Lauf 2 fuellen ja"
    bool distanzProStaffelteilnehmer = false; // 31
    bool wkFolgeAmAbschnittStart = true;      // 34: only "... nein" switches it off
};

// The 382 bytes a missing or short Standard.dat is replaced with.
QByteArray standardDatVorgabe();

// Reads the columns of Standard.dat into `ziel`, in column order. A number column
// that holds no number throws MeetIoError(`pfad`, ...); the columns read before stay.
void leseStandardDat(const QByteArray& bytes, StandardDateien& ziel, const QString& pfad = QString());

// Reads the lines of Standard.da3 into `ziel`. Empty lines of the values with a
// default (21-25, 29, 30, 32-34) take that default; returns true when one did.
// A non-numeric line 21 or 22 throws MeetIoError(`pfad`, ...).
bool leseStandardDa3(const QByteArray& bytes, StandardDateien& ziel, const QString& pfad = QString());

// The file contents as the settings dialog writes them. Without a standard club
// every club field becomes "???". Returns false (with a German reason) when a
// number does not fit its columns; nothing is written then.
bool baueStandardDat(const StandardDateien& d, QByteArray& bytes, QString* fehler = nullptr);
QByteArray baueStandardDa3(const StandardDateien& d);

// Sets every club field to "???" when there is no standard club, then pads and cuts
// every field to its width (as the dialog shows them after saving).
void normalisiereStandardVerein(StandardVerein& v);

// Full content of both files of a VERAN folder (the settings dialog and creating a
// meet use the data folder's). Throws MeetIoError when a file is missing or a number
// column holds no number.
StandardDateien leseStandardDateien(const QString& veranFolder);

// Replaces both files in `veranFolder` (Standard.dat first). A failed write returns
// false with the reason; the file keeps its old content.
bool schreibeStandardDateien(const QString& veranFolder, const StandardDateien& d, QString* fehler = nullptr);

// Start-up: creates a missing Standard.da3 with its 19 placeholder lines and pads the
// file with lines of 40 blanks to 75 lines. Returns false with the reason on failure.
bool bereiteStandardDa3Vor(const QString& veranFolder, QString* fehler = nullptr);

// Loads the settings into ctx.standard and the user's message level:
// Standard.dat from the program folder's VERAN (created or repaired with defaults
// when missing or shorter than 382 bytes, padded to 700), Standard.da3 from the
// data folder's VERAN. Asks the user to check the settings when defaults were
// filled in. `OhneBild` (the settings dialog's own loading) leaves
// ctx.standard.hintergrundbild alone. Throws MeetIoError when Standard.da3 is
// missing or a number column holds no number; the values read before stay.
void LiesStandardeinstellungen(ProgramContext& ctx, bool OhneBild);

// Folder name of a view width: "640", "800", "1024", "1200", "1280" or "1600".
QString GetViewSizeText(int viewWidth);

// "31.12.2024" -> "2024-12-31" (characters 7-10, 4-5 and 1-2 of the first ten).
QString DateToIsoText(const QString& datum);

} // namespace wellar
