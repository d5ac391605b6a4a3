// The fee receipts: one page per chosen club with its entries, flat fee, surcharge
// and the fee it owes (from SammleMeldegeldAngaben).
#pragma once

#include "meldegeld.h"

#include <QString>

#include <utility>
#include <vector>

namespace wellar {

class Druckauftraege;
class Meet;

struct QuittungsAngaben {
    QString vonText, bisText;   // the fee range as listed
    bool ohneAbmeldungen = false;
    QString datum;              // the page date, dd.mm.yyyy
};

// The page date of the date field: an ISO date (yyyy-mm-dd) as dd.mm.yyyy, else as typed.
QString QuittungsDatum(const QString& eingabe, bool iso);

// One receipt page for club `verein` as its own print job "Quittung " + titel.
// False when the job could not start (the warning was shown).
bool Quittungsdruck(Druckauftraege& auftraege, const Meet& meet, const QString& titel, int verein, const MeldegeldSumme& summe,
                    const QuittungsAngaben& a);

// The receipts of the chosen clubs (title, club record), `kopien` jobs per club, club
// after club; a job that does not start is reported and the next one is tried.
void AusdruckMeldegeldQuittungen(Druckauftraege& auftraege, const Meet& meet, const std::vector<std::pair<QString, int>>& vereine,
                                 int kopien, const MeldegeldSumme& summe, const QuittungsAngaben& a);

// The club choice lines: "Bezeichnung SG\trecord" of every club in use.
QStringList QuittungsVereinszeilen(const Meet& meet);

} // namespace wellar
