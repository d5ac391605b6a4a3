// The selection logic of the protocol dialog without the dialog: the start event
// of a new opening, the rating and year lists of the first event, the swim-off
// option, the test-protocol warning and the victory-ceremony options file. The
// dialog recomputes the lists whenever its first event changes, however it changed.
#pragma once

#include "meet.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace wellar {

// List position (0-based) of the first event when the dialog opens: after the last
// printed one, the last one again at the end of the list, the first without any.
int startPosition(int zuletzt, int anzahl);

// The rating list of an event: one entry per used slot, in slot order.
QStringList wertungsListe(const Meet& meet, int wk);

// The year list of rating `slot` of an event: "ohne" (a swimmer without a numeric
// year) first, then the years that occur, descending. Empty and `aktiv` false when
// the rating is no rating by single years.
QStringList jahrgangsListe(const Meet& meet, int wk, int slot, bool& aktiv);

// Whether swim-offs are to be printed after the range von..bis (event numbers): a
// swim-off file of an event up to `bis`, or an incorporated swim-off in bis's section.
// `fehler` receives the refusal when the range crosses a section border.
bool nachschwimmerVorhanden(const Meet& meet, int von, int bis, QString* fehler);
inline const QString kNachschwimmerAbschnitte =
    QStringLiteral("Sie können keine Nachschwimmer ausdrucken,\nwenn Sie über Abschnittsgrenzen hinweg drucken.");

// An event of the range has a test protocol.
bool testProtokollVorhanden(const Meet& meet, int von, int bis);

// The victory-ceremony options file SiegerDruck.opt of the program folder: printer
// and last printed event (list position). nullopt when missing or invalid (an
// invalid file is deleted: negative or unreadable number). A printer that is not
// installed (now) leaves the file and its number as they are: only the printer is
// not taken.
struct SiegerDruckOptionen {
    QString drucker;
    int zuletzt = -1;
    bool druckerInstalliert = true;
};
std::optional<SiegerDruckOptionen> leseSiegerDruckOptionen(const QString& programmOrdner,
                                                          const QStringList& installierteDrucker);
// Rewrites the file atomically; false when that failed.
bool schreibeSiegerDruckOptionen(const QString& programmOrdner, const SiegerDruckOptionen& o);

// Adds 1 or 5 minutes to a clock text "hh:mm" (hour without leading zero afterwards).
QString plusMinuten(const QString& uhrzeit, int minuten);

} // namespace wellar
