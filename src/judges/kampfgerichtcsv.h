// Exchange of a section's judges panel with other programs: the CSV export (or an
// XLSX book), the CSV import with its column assignment, the position codes, the
// name rules, the club matching with its decision list and finding or creating
// judges in Kari.dat. The club matching and the judge lookup serve the QR input too.
#pragma once

#include "kampfgerichtmodell.h"

namespace wellar {

// What the import and the QR input ask the user.
class KampfgerichtFragen {
public:
    virtual ~KampfgerichtFragen() = default;
    // The family name inside `name` ("Bestimmen des Familiennamens"); empty when
    // none was marked.
    virtual QString familienname(const QString& name) = 0;
    // The club-matching dialog ("Abgleich des Vereinsnamens") for a reported club
    // name: the chosen club list entry (name, "#" and key; "- ohne -").
    virtual QString vereinWaehlen(const QString& gemeldet) = 0;
};

// ---- position codes ----
// Export code of a position name; with `bahnSpalte` the lane part goes into a field
// of its own ("ZN" and "3A"), else it follows after a blank ("ZN 3A").
struct CsvEinsatz {
    QString code;
    QString bahn;
};
CsvEinsatz PositionZuCsvCode(const QString& name, bool bahnSpalte);
// Position name of an import code and lane; `zusatz` are the KariPos.dat names 1 to
// 30 (the first still unnamed one takes unknown codes). Empty when none fits.
QString CsvCodeZuPosition(const QString& code, const QString& bahn, const QStringList& zusatz);

// ---- fields and names ----
// Field k (from 1) of a line. A field written in double quotes is read whole, with
// ';' and doubled quotes inside; other fields lose leading and trailing quotes;
// then blanks are trimmed. A line with fewer fields gives its last field.
QString LiesCsvFeld(const QString& zeile, int k);
// Splits a text into its records, keeping line breaks inside quoted fields.
QStringList csvZeilen(const QString& text);
// A value for a ';' separated file, quoted when it holds ';', a quote or a line break.
QString csvWert(const QString& wert);
// The name with the family name in front ("Muster, Max"); with `Semikolon` the
// comma becomes the field separator.
QString FamiliennameVorne(const QString& Uebergabe, bool Semikolon, KampfgerichtFragen& fragen);
// Licence text to licence group: "SCH"/"3" 3, "AW"/"PKF"/"2" 2, else 1.
int lizenzGruppe(const QString& lizenz);
QString gruppenLizenz(int gruppe);

// ---- clubs and judges ----
// One entry of the decision list: reported name, "ja"/"nein", chosen club entry.
QString entscheidungsEintrag(const QString& gemeldet, bool alternativ, const QString& wahl);
// The decision for a reported club name (compared without regard to case, "- ohne -"
// included); empty when none.
QString sucheEntscheidung(const QStringList& ImportListe, const QString& gemeldet);
// The club of a club list entry ("Name#SG"); 0 for "- ohne -" and when none fits.
int vereinAusEintrag(const std::vector<Vereinssatz>& vereine, const QString& eintrag);
// Club list entry of the club-matching dialog: name, "#" and key, at most 25 characters.
QString schnelleingabeEintrag(const Vereinssatz& v);

struct GefundenerVerein {
    int verein = 0;
    // The reported name when the user chose to keep it as the alternative club.
    QString alternativ;
};
// Club of a reported club: by club number, by name, by an earlier decision, else
// by asking (the decision joins the list).
GefundenerVerein VereinAbgleichen(const std::vector<Vereinssatz>& vereine, const QString& kennzahl, const QString& name,
                                  QStringList& ImportListe, KampfgerichtFragen& fragen, bool nachName = true);

// Finds the judge (trimmed name without regard to case, same club) and marks the
// section, or appends a new one. Returns its record number.
int KampfrichterEintragen(const Meet& meet, const QString& name, int verein, int gruppe, int abschnitt,
                          const QString& alternativVerein, bool alternativNurNeu);

// ---- export and import ----
struct CsvExportOptionen {
    bool bahnSpalte = false;
    bool vornameSpalte = false;
};
// The lines of the export (header first), each field quoted where needed.
QList<QStringList> KampfgerichtCsvZeilen(const KampfgerichtModell& m, const CsvExportOptionen& o, KampfgerichtFragen& fragen);
// Writes the CSV file (Windows-1252, CR LF) or, with `xlsx`, the book; false with a
// German reason.
bool ExportiereKampfgerichtCsv(const KampfgerichtModell& m, const CsvExportOptionen& o, bool xlsx, const QString& pfad,
                               KampfgerichtFragen& fragen, QString* fehler = nullptr);

// Column numbers of the import (1-based, 0 not chosen).
struct KariCsvSpalten {
    int kopfzeile = 0;
    int position = 0, name = 0, verein = 0, vereinsId = 0, lizenz = 0, abschnitt = 0, nachname = 0, vorname = 0, bahn = 0,
        alternativ = 0;
};
// Replaces the panel rows of the model's section by the lines of `text`; writes
// Kari.dat and the working copy. Returns the judges of the file's lines of this section
// that did not reach the panel (position not in the list, no licence, more lines than
// rows), one text each naming the line, its position code and the judge.
QStringList ImportiereKampfgericht(KampfgerichtModell& m, const QString& text, const KariCsvSpalten& s,
                                   QStringList& ImportListe, KampfgerichtFragen& fragen);
// The closing note of an import: "Die Datei wurde eingelesen." and, when judges were
// not taken, their list.
void meldeKampfgerichtImport(const QStringList& nichtUebernommen);

} // namespace wellar
