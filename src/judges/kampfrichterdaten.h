// The meet's judges records (Kari.dat) as the judges dialog keeps them: records are
// never removed or renumbered, because the panel files refer to them by number; a
// deleted judge is blanked in place.
#pragma once

#include "meet.h"

#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace wellar {

inline const QString kNeuerName = QStringLiteral("neuer Name");

struct KampfrichterAngaben {
    QString name;
    int verein = 0;
    int gruppe = 1;             // 1 to 3
    QString alternativVerein;
    QStringList bemerkungen;    // up to five lines
    std::array<bool, 256> abschnitte{};
};

// The section lines of the dialog: "Abschnitt n" + tab + "am " + date, in order of
// first appearance over the events (dates as yyyy-mm-dd with the European setting).
QStringList abschnittsZeilen(const Meet& meet);
// The section number of a section line (0 when none).
int abschnittAusZeile(const QString& zeile);

// The judges of a club shown in the dialog (group not 0): record number and name.
QList<QPair<int, QString>> kampfrichterDesVereins(const std::vector<Kampfrichtersatz>& karis, int verein);
// The data of a record as the dialog shows them (a group above 3 shows as 3).
KampfrichterAngaben angabenAus(const Kampfrichtersatz& k);

// Saves the judge at record `nr` (0: appended, `nr` then names the new record).
// Returns the refusal text, empty when saved; a `nr` beyond Kari.DAT is refused with
// the standard file error. A stored judge is written over `gelesen` (the record as the
// dialog read it; the file's record now when none is given) only: what another station
// changed meanwhile in other fields stays, the same field changed there is refused.
QString KampfrichterSpeichern(const Meet& meet, int& nr, const KampfrichterAngaben& a,
                              const Kampfrichtersatz* gelesen = nullptr);
// Appends `neu` to Kari.dat as one step under the file's lock, the numbers taken
// where they really land; a file without records gets its blank record 0 first.
// `waehle` sees the records as they are then and may decline (false: nothing is
// written). Returns the number of the first appended judge, or -1.
int haengeKampfrichterAn(const Meet& meet, const std::function<bool(const std::vector<Kampfrichtersatz>&)>& waehle,
                         const std::function<std::vector<Kampfrichtersatz>()>& neu);
// Blanks the record in place, only while it is still as the dialog read it
// (`gelesen`). Returns the refusal text, empty when the judge is deleted (also when
// another station deleted him meanwhile).
QString KampfrichterLoeschen(const Meet& meet, int nr, const Kampfrichtersatz& gelesen);

} // namespace wellar
