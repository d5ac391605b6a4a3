// The judges panel files of a meet: Kari.NNN (one panel line a record), KariBem.NNN
// (remarks and the "ohne Verein" title), KariPos.dat (names of the extra
// positions), the fixed position lists of the three numbering schemes, the default
// panels, the working copy the panel dialog edits and the short codes by which a
// scanned position code finds its panel line.
#pragma once

#include "meet.h"

#include <QStringList>

#include <functional>

namespace wellar {

class Druckkit;

// Values and routines of other parts of the program that the panel asks for. Each
// is installed by the part that owns it; while one is unset the panel uses its
// default.
struct KampfgerichtHaken {
    // Last page number of the most recent results protocol printout (default 0: the
    // panel's printout starts on page 1).
    std::function<int()> LetzteProtokollSeite;
    // Section of the heat last saved in the heat overview (default 0: the panel
    // opens on section 1).
    std::function<int()> AktuellerAbschnitt;
    // Prints the meet information block from the kit's current line on and advances
    // the line (default: nothing is printed).
    std::function<void(Druckkit&)> PrintMeetInfoBlock;
};
KampfgerichtHaken& kampfgerichtHaken();

inline const QString kUnbenutzt = QStringLiteral("- unbenutzt  /  Leerzeile -");
inline const QString kOhneVerein = QStringLiteral("- ohne -");
inline const QString kPlatzhalterName = QString(30, QLatin1Char('.'));

// Number of panel lines N of the standard settings (10 to 99).
int anzahlKampfgerichtZeilen(const ProgramContext& ctx);
// "Kari.001", "KariBem.001".
QString kariDateiname(int abschnitt);
QString kariBemDateiname(int abschnitt);

// The fixed lists.
QStringList poolPositionen(bool bahnenAbNull);
QStringList freiwasserPositionen();
// The scheme's fixed list followed by the KariPos.dat names 1, 2, ... (the file
// is created first when missing).
QStringList arbeitsPositionen(const Meet& meet);
// Creates KariPos.dat with its 31 default records when missing.
void KariPosAnlegen(const Meet& meet);
// Writes the extra position names 1 to 30 the user changed from `gelesen` (records
// 0 to 30 as the dialog read them) to `neu`, under the file's lock and only over a
// name still as read: one another station changed meanwhile keeps that name.
// Returns the names not written (the user's texts).
QStringList speichereZusatzpositionen(const Meet& meet, const std::vector<Klassensatz>& gelesen,
                                      const std::vector<Klassensatz>& neu);

// Level a position code needs and the level a licence group brings.
int benoetigteStufe(int code);
int kampfrichterStufe(int gruppe);

// Creates the missing KariBem.s and Kari.s for s = 1 .. abschnitt.
void FehlendeDateienAnlegen(const Meet& meet, int abschnitt);

// The remark lines 0 to 4 and the "ohne Verein" title (record 5); a file shorter
// than 6 records is extended first.
struct KariBemerkungen {
    QStringList zeilen;  // five lines
    QString ohneVerein;
};
KariBemerkungen LiesBemerkungen(const Meet& meet, int abschnitt);

// The working copy of a section in the meet's TEMP folder; its name carries the
// workstation's client number, so two workstations never share it.
QString arbeitskopieName(const Meet& meet, int abschnitt);
// Writes the working copy of exactly N + 1 records from Kari.NNN (missing lines as
// empty lines).
void PruefeAnzahlEintraege(const Meet& meet, int abschnitt, int N);
// Lines 0 .. N of a panel file (missing lines empty, codes beyond the working list
// read as 0 when `positionen` is given).
std::vector<Kampfgerichtsatz> liesKampfgericht(const RecordFile<Kampfgerichtsatz>& datei, int N, int positionen = -1);
// A section's panel as the dialog loaded it: the file's lines (`roh`, grown to the
// dialog's lines), the same lines as the dialog would write them unchanged (`zeilen`)
// and the remarks.
struct KampfgerichtGelesen {
    std::vector<Kampfgerichtsatz> roh, zeilen;
    KariBemerkungen bemerkungen;
};
// Saves the section from the working copy (its lines) and `b` over the panel as
// loaded, under the lock of Kari.<abschnitt>: a line or remark the user did not change keeps what another
// station saved there meanwhile; one both changed keeps the other station's and is
// named in the result ("Zeile n", "Bemerkung n", "ohne Verein"). The working copy
// stays (the caller removes it).
QStringList speichereAbschnittUeberGelesenes(const Meet& meet, int abschnitt, const KariBemerkungen& b,
                                             const KampfgerichtGelesen& gelesen);

// Short code and sub-number of a position text for the scanned position codes;
// false when the text has no short code.
bool qrKurzcode(const QString& text, QString& kurz, int& unter);
// True when the panel line showing `zeilentext` is the position named by the
// scanned short code and number; `zaehler` counts the lines of codes without a
// sub-number.
bool PruefeQRPosition(const QString& zeilentext, const QString& kurz, const QString& nummer, int& zaehler);

} // namespace wellar

namespace wellar {

// Before the panel opens: when a section's panel uses a line beyond the standard
// number of lines N, asks "Verkürztes Kampfgericht anzeigen ?"; false when the
// answer is not "Ja" (nothing opens). `abschnitte` is the largest section.
bool CheckJudgesPanelSize(const Meet& meet, int abschnitte);

} // namespace wellar
