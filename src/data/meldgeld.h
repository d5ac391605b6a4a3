// MeldGeld.DAT holds one entry fee per event record; outputs that read it by event
// number first make sure it is long enough.
#pragma once

#include "fields.h"

#include <QtGlobal>

#include <vector>

namespace wellar {

class Meet;

// Appends records holding 0 to MeldGeld.DAT until it has at least as many records as
// WkTitel.Dat. A longer file stays as it is; a missing one stays missing (an output
// over it ends with the file's error, meldegeldPauschale). Throws MeetIoError when the
// files cannot be read or written.
void ErweitereMeldGeld(const Meet& meet);

// The fees of MeldGeld.DAT, read whole: [0] the flat fee, [n] the fee of event n. A
// missing file holds none (a caller takes 0 beyond them). A cut file and a record of
// bytes FF (a fee of -1.7e38) are the standard file error naming the file and the
// record (MeetIoError), never an amount printed or summed.
std::vector<double> LiesMeldegelder(const Meet& meet);
// The fee records as they are now (after ErweitereMeldGeld), for a run that sets fees:
// the copy setzeMeldegeld writes over. Makes the file with its record 0 where missing.
std::vector<Real48> liesMeldegeldSaetze(const Meet& meet);
// Sets fee `n` (0 the flat fee, else event n) to `betrag` over `gelesen`, the fees as
// read (a fee beyond them was appended as 0): written while the file still holds the
// amount read (or `betrag` already), and `gelesen` then holds it; false, nothing written,
// where another station changed that fee meanwhile.
bool setzeMeldegeld(const Meet& meet, std::vector<Real48>& gelesen, qint64 n, double betrag);

// The fee `n` of `gebuehren` (LiesMeldegelder), 0 beyond them.
inline double meldegeldAus(const std::vector<double>& gebuehren, int n) {
    return n >= 0 && size_t(n) < gebuehren.size() ? gebuehren[size_t(n)] : 0.0;
}
// The fee of record `n` for an output that writes it as the event's (or the club's)
// fee, the LENEX files: beyond `gebuehren` (a file missing, emptied or short) it is the
// standard file error naming MeldGeld.DAT (`pfad`) and the record, never a fee of 0.
double meldegeldSatz(const std::vector<double>& gebuehren, int n, const QString& pfad);
// The flat fee per club (record 0) for an output that prints or sums it, from
// `gebuehren` (LiesMeldegelder): a MeldGeld.DAT missing or emptied has lost it, which is
// the standard file error naming the file and record 0, never a fee of 0. (A meet that
// never had fees gets the file where fees are set: the fee dialog's OK, an import.)
double meldegeldPauschale(const Meet& meet, const std::vector<double>& gebuehren);

} // namespace wellar
