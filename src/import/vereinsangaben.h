// The club of an imported file: the rules of the club dialog that need no widget.
// The club list of the meet, the federation list with its one "andere" entry, the
// new club checked and written in a fixed order, an existing club taken; the club
// archive is shared with the club dialog (vereinsarchiv.h).
#pragma once

#include "satzaenderung.h"
#include "vereinsarchiv.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace wellar {

class Meet;
struct ProgramContext;
struct Vereinssatz;

// The list text of a club: name followed by the SG key, at most 24 characters.
QString importVereinsText(const Vereinssatz& v);
// The clubs the dialog offers: not deleted and passing the club filter, sorted.
QStringList importVereinsListe(const Meet& meet);
// The list text of the first offered club whose club number equals `kennzahl`
// (compared as numbers, so "0012" finds "12"); empty for no number or "0000".
QString importVereinMitKennzahl(const Meet& meet, const QString& kennzahl);
// First club record (1 upwards) whose list text equals `text`; 0 when none.
int importVereinNachText(const Meet& meet, const QString& text);

// The 71 federation entries of the dialog.
QStringList importVerbandListe();
// Adds or replaces the one "andere" entry for a federation text that is not listed
// and contains "andere"; returns the entry to select (empty: none).
QString setzeImportVerband(QStringList& liste, const QString& verbandstext);
// The archive buttons work for federation clubs with a club ID above 0.
bool vereinsarchivMoeglich(const QString& verband, const QString& vereinsID);

// What the dialog holds for a new club.
struct NeuerImportVerein {
    QString verband;          // selected entry; empty: none
    QString archiv;           // typed or chosen archive name
    QStringList archivListe;  // the archive files the box lists
    QString bezeichnung, vereinsort, sgSchluessel, vereinsID, meldenderVerein;
    bool vormerkung = false;
};

enum class ImportVereinFeld { Keins, Verband, Archiv, Bezeichnung };

struct ImportVereinErgebnis {
    int satzNr = 0;                 // the club written; 0 when refused
    ImportVereinFeld feld = ImportVereinFeld::Keins;
    QString archivName;             // the checked name in capitals
};

// Checks the new club in order (federation, archive name, archive created on
// request, federation chosen, name, duplicate question) and writes it into the
// first deleted record or at the end. Nothing of the club is written before all
// checks passed; a swimmer archive the user agreed to create stays.
ImportVereinErgebnis legeImportVereinAn(Meet& meet, const NeuerImportVerein& e);

// An existing club chosen by its list text: its confirmation mark is written back,
// over the club as read only. 0 (after "Der Vereinsname ist ungültig !") when no club
// has the text, or (after the message) when another station renamed it meanwhile.
int nimmImportVerein(Meet& meet, const QString& text, bool vormerkung, const NachDemLesen& nachDemLesen = {});

} // namespace wellar
