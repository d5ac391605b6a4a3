// The weekly schedule of the online-update check: Update.dat of the program folder
// holds the date of the last successful check (yyyymmdd in its first line).
#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace wellar {

// Today (or any day) as yyyymmdd, taken from the date itself.
QString datumAlsText(const QDate& tag);

// Due date of the next automatic check as yyyymmdd: the last check plus seven days by
// the program's own rule (months of 30 days, February of 28), not the calendar.
// Creates Update.dat with "20000101" when missing. A first line that holds no date
// throws MeetIoError naming Update.dat.
QString NextUpdateDate(const QString& programmOrdner);

// The due date as "dd.mm.yyyy" for the caption of the update item.
QString naechstePruefungAnzeige(const QString& programmOrdner);

// Runs `pruefen` when `heute` is on or after the due date; without Update.dat (the
// first start) that is at once.
void CheckUpdateDue(const QString& programmOrdner, const QDate& heute, const std::function<void()>& pruefen);

// After a check that ended without error: today becomes the date of the last check.
void merkeUpdatePruefung(const QString& programmOrdner, const QDate& heute);

// One run of the update check: creates Update.dat when missing, shows the dialog
// (`zeige`), and afterwards — also when the dialog throws — unless `fehler()` reports
// an error, stores `heute` and hands the new due date ("dd.mm.yyyy") to `beschrifte`.
void RunOnlineUpdate(const QString& programmOrdner, const QDate& heute, const std::function<void()>& zeige,
                     const std::function<bool()>& fehler, const std::function<void(const QString&)>& beschrifte);

} // namespace wellar
