// A club's entries for a range of events as one ZIP: the entries file (DSV 2 to 7
// or LENEX 3), the RTF entry form and the RTF entry list pages, after the fee and
// officials choices and the entry file dialog.
#pragma once

#include "dsvklassisch.h"
#include "meldedatei.h"
#include "meldungenrtf.h"

#include <QString>

class QWidget;

#include <functional>

namespace wellar {

class LenexFrager;

// Dialogs of other subsystems that the export calls when they are installed: the
// fee dialog (true on OK; unset, the stored fees stand) and the officials choice of
// the club (true on OK; unset, no officials are written).
using MeldegeldAbfrageHaken = std::function<bool(Meet& meet, QWidget* eltern)>;
MeldegeldAbfrageHaken& MeldegeldAbfrage();
struct KampfrichterWahl;
using KampfrichterAuswahlHaken = std::function<bool(Meet& meet, int verein, QList<KampfrichterWahl>& wahl, QWidget* eltern)>;
KampfrichterAuswahlHaken& KampfrichterExportAuswahl();

struct MeldungenExportAngaben {
    QString ordner;            // the export folder
    int DSVFormat = 7;         // 2..7, 0 LENEX 3
    char ZeichenSatz = 'A';
    int verein = 0;
    int vonWK = 1, bisWK = 1;  // event range (record numbers)
    bool ausEndzeiten = false; // "  aus Endzeiten "
};

// The user's steps of the chain. Each returns false when the user cancelled.
struct MeldungenExportSchritte {
    // The fee dialog (MeldGeld.DAT); unset: the stored fees stand.
    std::function<bool()> meldegeld;
    // The officials of the club to send (DSV 4 to 7); unset: none are written.
    std::function<bool(int verein, QList<KampfrichterWahl>& wahl)> kampfrichter;
    // The entry file dialog with its printouts; fills the addresses, remarks and
    // declarations of `d`. Unset: cancelled.
    std::function<bool(Meldedateidaten& d, const QString& exportdatei, const QList<KampfrichterWahl>& wahl)> transfer;
    // Progress over the name records.
    std::function<void(int maximum)> fortschrittStart;
    LenexFrager* lenexFrager = nullptr;
};

// "240309-Koeln-Me-SVNord_West12.DSV" for DSV 2 to 5 and LENEX (".LEF").
QString KlassischerMeldedateiname(const Meet& meet, const QString& club, const QString& endung);
// The club as the export names it: `Bezeichnung` followed by its trimmed S&G key.
QString MeldeVereinsname(const Vereinssatz& v);

// ComboFormatChange (items 0..5 DSV 2..7, 6 LENEX 3): the warning for an older
// format, the character set (850 for DSV 2 and 3, else ANSI); true when the
// character-set group is shown. Then the character-set rule.
bool MeldeFormatGewaehlt(int formatItem, int& zeichensatzItem, bool warnen = true);
// ANSI is refused for DSV 2 and 3 (code page 437 instead).
void MeldeZeichensatzGewaehlt(int formatItem, int& zeichensatzItem);
inline int MeldeDSVFormat(int formatItem) { return formatItem >= 6 ? 0 : formatItem + 2; }
// SpinAbschnitt: the next or previous section (from `ListeAbschnittVon/Bis`, one
// item per section with its first and last event position) into the range.
// False when nothing changed.
bool SpinAbschnittSchritt(int& tag, bool hoch, const QStringList& von, const QStringList& bis, int& vonIndex, int& bisIndex);

// Runs the whole export and reports its end ("Die Vereinsmeldeliste wurde im
// Ordner ... erfolgreich angelegt." or "Export der Meldungen wurde abgebrochen !",
// or what failed). Returns the path of the ZIP, empty when none was made.
QString ExportiereMeldungen(Meet& meet, const MeldungenExportAngaben& a, Meldedateidaten& d, const MeldungenExportSchritte& s,
                            Exportlauf& lauf);

} // namespace wellar
