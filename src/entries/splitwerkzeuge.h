// Tools of the correction's split times: shifting the splits by one place and the
// lap diagnosis grid with its write-back. Plain functions; the dialogs that ask for
// the place and show the grid belong to the times tools and are installed as hooks.
#pragma once

#include "records.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace wellar {

// Inserts ('E') or deletes ('L') split k (1..n) of n: the later splits move one
// place back or forward. " incl. Endzeit": inserting moves the last split into the
// final time, deleting fills the last split from it and empties it.
void verschiebeZwischenzeiten(std::array<QString, 30>& z, QString& endzeit, int n, int k, char version,
                              bool inclEndzeit, const QString& leer);

// The split shift dialog: version 'E' or 'L', n splits, preset split k0 (1 when no
// split field had the focus). The chosen split and " incl. Endzeit", or nothing when
// cancelled. Until it is installed the buttons "E" and "L" stay disabled.
struct Verschiebung {
    int k = 1;
    bool inclEndzeit = false;
};
using ZwischenzeitenFrage = std::function<std::optional<Verschiebung>(char version, int n, int k0)>;
ZwischenzeitenFrage& zwischenzeitenFrage();

// The lap diagnosis grid: one row per time, the title in column 0 and the cell
// "    time    (lap)" in column 1.
struct DiagnoseGitter {
    bool staffel = false;
    QStringList titel;        // rows 1.. (the header row is not held)
    QStringList zellen;       // empty while the status shows no times
    QString kopf = QStringLiteral("   aktuelle Meldung");
};

// A single swimmer: rows "  Zwischenzeit n" (n = 1..splits) and "  Endzeit".
DiagnoseGitter diagnoseEinzel(const QStringList& zwischenzeiten, const QString& endzeit, bool mitZeiten, bool freiwasser);
// A relay of m members with n splits per leg: rows "r. Schwimmer, q. Zeit"; the
// laps run across the members (times count from the relay's start).
DiagnoseGitter diagnoseStaffel(const std::vector<Staffelsatz>& beine, int n, bool mitZeiten, bool freiwasser);

// The time of a corrected cell with its leading blank (" 1:05,00"); empty for a row
// without ':', which is left alone.
QString diagnoseZeit(const QString& zelle);

// Writes the grid back: a single swimmer's times into the split texts and the final
// time; a relay's into the legs (the last row also into the final time).
void diagnoseEinzelZurueck(const DiagnoseGitter& g, std::array<QString, 30>& zwischenzeiten, QString& endzeit);
void diagnoseStaffelZurueck(const DiagnoseGitter& g, std::vector<Staffelsatz>& beine, QString& endzeit, bool freiwasser);

// The lap diagnosis dialog: marks and corrects the cells; true on OK. Until it is
// installed "&Diagnose" stays disabled.
using LapDiagnose = std::function<bool(DiagnoseGitter&)>;
LapDiagnose& lapDiagnose();

} // namespace wellar
