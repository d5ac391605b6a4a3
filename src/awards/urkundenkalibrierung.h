// The per-printer offsets of certificate and medal printing, taken from the shared
// printer calibration (kalibrierung.h, URKUNDEN.INI and MEDAILLE.INI of the program
// folder); a printer without a record is calibrated first.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace wellar {

struct ProgramContext;

struct Druckversatz {
    int horizontal = 0;   // mm added to every x
    int vertikal = 0;     // mm added to every y
};

// Path of the calibration file of certificates or medals (program folder).
QString versatzDatei(const ProgramContext& ctx, bool medaillen);

// The record whose printer name, trimmed, equals `drucker` trimmed and cut to 50
// characters; nullopt when the file or the record is missing.
std::optional<Druckversatz> sucheDruckversatz(const QString& datei, const QString& drucker);

// The calibration dialog of the printer `drucker` for certificates or medals,
// working on `datei`; true when it was left with OK. Installed by the print
// subsystem's start-card set-up.
using VersatzKalibrierDialog = std::function<bool(const QString& datei, const QString& drucker, bool medaillen, QWidget* parent)>;
VersatzKalibrierDialog& versatzKalibrierDialog();

// Looks the printer up; without a record the dialog runs and on OK the lookup is
// repeated. nullopt when the user cancelled. Without an installed dialog the print
// goes on without offsets.
std::optional<Druckversatz> ermittleDruckversatz(const QString& datei, const QString& drucker, bool medaillen, QWidget* parent);

} // namespace wellar
