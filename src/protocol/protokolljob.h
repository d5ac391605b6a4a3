// The protocol job: what the protocol dialog's OK runs. An optional sort first,
// the out-of-date check of the protocol orders, the swim-off preparation, then the
// copies through the print driver. Club points that the swim-off printout adds
// are put back after every copy, whatever way it ends.
#pragma once

#include <functional>

#include "protokolldruck.h"

#include <QString>

namespace wellar {

// The range and start of one job, as the dialog's lists give them.
struct ProtokollAuftrag {
    int F = 1;                  // first and last event number
    int L = 1;
    int abWertung = 1;          // slot of the start rating
    int bisWertung = 99;        // slot of the end rating (preliminary printout)
    bool abJahrgangAktiv = false;
    bool JahrgangGeaendert = false;
    bool CheckNachschwimmerAktiv = false; // the swim-off option is visible and enabled
    int AbProtokollPos = -1;    // lowest protocol position of the start rating (last-page restart)
};

// The start year as the driver takes it: "####" without a chosen year, "ohne" as "2110".
QString prAbJahrgangText(bool JahrgangGeaendert, const QString& abJahrgang);

// The out-of-date check: asks for every event of the range whose protocol order is
// older than its entries; false when the job must end.
// `sicherungAnzeige` is told when the backup after a sort begins (true) and ends.
bool PruefeObSortiertWurde(Meet& meet, const ProtokollOptionen& o, int F, int L, bool& gesichert,
                           const std::function<void(bool)>& sicherungAnzeige = {});

// Demands that the swim-offs of earlier sections be incorporated (and, for printer
// output, those of the event's own section restored) before the event is output.
// False ends the job as cancelled (the user cancelled, or nothing was moved).
// `fehlend` receives the name of a missing part when the moving is not available.
bool PruefeNachschwimmerAbschnitte(Meet& meet, int wk, bool ausgabeAufDrucker, std::set<QString>& fehlend);

// Orders the swim-off files MeldungN.001 .. 200; each changed file is replaced as a whole
// under its lock, from what the disk holds then.
void SortiereNachschwimmer(const Meet& meet);

// The printer job: copies, abort and the remembered last event. True when every
// copy was printed.
bool druckeProtokoll(Druckauftraege& auftraege, const ProtokollOptionen& o, ProtokollFragen& fragen,
                     const ProtokollAuftrag& a, bool nachschwimmerBereichZeigen);

// Says once each part of another subsystem that the job could not use.
void zeigeFehlendeTeile(const std::set<QString>& fehlend);

} // namespace wellar
