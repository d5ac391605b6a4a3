// Saving a club of the club dialog: checks in a fixed order, the swimmer archive
// created on request, the record number of a new club, the duplicate question, the
// record written into Vereine.Dat and the placeholders every club needs.
//
// Every check runs before anything is written: a refused save leaves Vereine.Dat and
// the name links untouched (only a swimmer archive the user agreed to create stays).
#pragma once

#include "records.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace wellar {

class Meet;

// The dialog's fields as the save reads them.
struct VereinEingabe {
    int listenwahl = 0;          // position in the club list; 0 = new club
    QString altArchiv;           // archive name as loaded (empty for a new club)
    int vereinsname = 0;         // club record current when the dialog was activated
    QString verband;             // selected association entry; empty = none
    bool kennzifferAktiv = false;// the club ID field is enabled (federation club)
    QString kennziffer;
    QString archiv;              // text of the archive box
    QStringList archivListe;     // the archive files the box lists
    QString bezeichnung, langname, vereinsort, sgSchluessel;
    bool zeitModus = false;
    QString punkteM, punkteW, punkteG;
    QString partner, strasse, plz, ort, land, telefon, fax, eMail;
    bool keinePunkte = false;
    bool vormerkung = false;
    QStringList bemerkungen;
    QString sortierSchluessel;
    QString prozentsatz = QStringLiteral("100,00");
    QString pauschale = QStringLiteral("0,00");
    // The club as it was read when the form was filled (an existing club): the save
    // writes only over it, so what another station saved meanwhile stays. None: the
    // shared club record stands for it.
    std::optional<Vereinssatz> gelesen;
};

// Which field a refusal concerns (the dialog puts the focus there).
enum class VereinFeld { Keins, Verband, Kennziffer, Archiv, Bezeichnung, Langname };

struct VereinSpeicherErgebnis {
    bool gespeichert = false;
    // "Nein" to the duplicate question: the dialog is asked to close as with Abbruch.
    bool schliessen = false;
    VereinFeld feld = VereinFeld::Keins;
    QString archivName;          // the checked name in capitals (the box shows it)
    bool archivAngelegt = false;
    int satzNr = 0;              // the record written
};

// The archive name of the box: trimmed, letters a-z in capitals.
QString archivnameGross(const QString& text);
// Valid names hold only A-Z and 0-9, are not empty and not "KARIS".
bool archivnameGueltig(const QString& name);

inline const QString kArchivnameUngueltig =
    QStringLiteral("Der Archivname ist ungültig !\n\n( Erlaubt sind \"A\" ... \"Z\", \"0\" ... \"9\" )");

// Checks and writes the club. `puffer` is the shared club record: the dialog loaded
// the club shown into it (a new club: the template record); the fields of the form
// go into it, the reserve fields keep what it holds. After a save it holds record
// `vereinsname` again. A club another station changed in the same fields since it was
// read is not saved (the user is told). Messages go through ZeigeMeldung; file errors
// throw.
VereinSpeicherErgebnis SpeichereVerein(Meet& meet, const VereinEingabe& e, Vereinssatz& puffer);

} // namespace wellar
