// The judges CSV import: a federation's list of licensed officials into the judges
// archive ARCHIV/Kampfrichter.ARC, with the column choice remembered per meet in
// csv_Wahl_Kari.dat.
//
// Both passes are worked out in memory; the archive is then replaced in one atomic
// write, so a failed import leaves every club's judges as they were.
#pragma once

#include "records.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace wellar {

struct ProgramContext;

inline const QString kCsvWahlKari = QStringLiteral("csv_Wahl_Kari.dat");

// The remembered choice: the item text of the line of the field names and the
// field names of the seven value boxes (Vereins-ID, Name, Familienname, Vorname,
// Gruppe, Datum AW / PKF, Datum SCH).
struct KariFeldwahl {
    QString zeile = QStringLiteral(" Zeile 2");
    std::array<QString, 7> felder{};
};
// Reads lines 1 to 8 of csv_Wahl_Kari.dat in `meetOrdner`, creating the file
// (" Zeile 2" and nine single blanks) when it is missing. Throws MeetIoError.
KariFeldwahl liesKariFeldwahl(const QString& meetOrdner);
// Rewrites the 13 lines (the last five a single blank) atomically. Throws MeetIoError.
void speichereKariFeldwahl(const QString& meetOrdner, const KariFeldwahl& wahl);

// The columns of one import, 0-based field indexes, -1 for no choice.
struct KariSpalten {
    int vereinsID = -1, name = -1, familienname = -1, vorname = -1, gruppe = -1, datumAW = -1, datumSCH = -1;
    std::array<int, 5> bemerkung{-1, -1, -1, -1, -1};
};
// The OK rule: club ID; Name alone or Familienname and Vorname; Gruppe alone or both
// dates; no column twice.
bool kariSpaltenVollstaendig(const KariSpalten& s);

// Field k of a data line (split at ';' only), trimmed, at most 100 characters.
QString LiesKariCsvFeld(const QString& zeile, int k);

// "Familienname, Vorname": a text with a comma stays; two words turn round; else
// `markiere` asks which part is the family name.
QString FamiliennameVorne(const QString& text, const std::function<QString(const QString&)>& markiere);

struct KariZeile {
    QString vereinsID;
    QString name;
    int lizenz = 1;
    // The licence group as the file wrote it, when it is no group 1 to 3 (stored as 1).
    QString ungueltigeGruppe;
    std::array<QString, 5> bemerkung;
};
KariZeile LiesKariZeile(const QString& zeile, const KariSpalten& s, bool vornamenNachVorne,
                        const std::function<QString(const QString&)>& markiere);

// The answer to the question per club that already has judges in the archive.
enum class KariFrage { OK, Alle, Abbruch };

struct KariImportErgebnis {
    bool abgebrochen = false;
    int importiert = 0;
    // Club IDs stored as 0 (not a number, or beyond the 16-bit field), with the line.
    QStringList ungueltigeIDs;
    // Licence groups that are no number from 1 to 3, stored as group 1, with the line.
    QStringList ungueltigeGruppen;
};
// `zeilen`: the data lines (after the line of the field names). `frage` is asked
// once per club ID with judges in the archive until it answers Alle; Abbruch
// changes nothing. Throws MeetIoError.
KariImportErgebnis importiereKampfrichter(const ProgramContext& ctx, const QStringList& zeilen, int ersteZeilennummer,
                                           const KariSpalten& s, bool vornamenNachVorne,
                                           const std::function<QString(const QString&)>& markiere,
                                           const std::function<KariFrage(const QString& vereinsID)>& frage);

} // namespace wellar
