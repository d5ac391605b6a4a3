// The entry fees of a meet as the fee dialog shows them: the flat fee per club
// (MeldGeld.DAT record 0) and one line per event "Wk <number>\t<short title>\t<amount>"
// whose record n is the fee of event n.
#pragma once

#include "geldbetrag.h"
#include "records.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace wellar {

class Meet;

// "100F", "4x100L": the title before its first " m ", trimmed ("0" when that is
// empty or there is no " m "), and the stroke letter F B R S L X.
QString MeldegeldKurztitel(const WkTitelSatz& wk);
// "Wk     1\t100F\t12,50": the stored event number padded to 5 characters.
QString MeldegeldZeile(const QString& wkNrAlpha, const QString& kurztitel, Geldbetrag betrag);
// The amount of a line: the text after its last TAB, trimmed.
QString MeldegeldZeilenBetrag(const QString& zeile);
// The line with its amount replaced.
QString MeldegeldZeileMitBetrag(const QString& zeile, const QString& betrag);

struct MeldegeldListe {
    Geldbetrag pauschale;
    QStringList zeilen;            // line i = event i + 1
    std::vector<bool> staffel;     // event i + 1 is a relay event
    std::vector<Real48> gelesen;   // the fee records as read, which the amounts are written over
};

// Makes MeldGeld.DAT long enough (the one size rule) and reads flat fee and lines.
// Throws MeetIoError.
MeldegeldListe LiesMeldegeldListe(const Meet& meet);

// Writes record 0 and records 1..n in place, n = the number of fees, each over the amount
// as shown (`liste.gelesen`): only the amounts the user changed, so a fee another station
// set meanwhile stays. Names each fee another station changed while this user changed it
// too (that one is not written): the flat fee, an event's fee by its event. Throws MeetIoError.
QStringList SchreibeMeldegeld(const Meet& meet, MeldegeldListe& liste, Geldbetrag pauschale, const std::vector<Geldbetrag>& jeWettkampf);

// The amount field while it is typed: the digits of the cents ("2,50" -> "250").
// An amount that would not fit `maxZiffern` digits (or is negative) gives an
// empty text, so nothing is cut off silently.
QString MeldegeldZiffern(const QString& betrag, int maxZiffern);
// Back from the typed digits: a comma before the last two ("250" -> "2,50"); fewer
// than three digits are filled with leading zeros ("5" -> "0,05", "" -> "0,00").
QString MeldegeldAusZiffern(const QString& ziffern);

} // namespace wellar
