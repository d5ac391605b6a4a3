// The control file Kestrov_Anzeige.dat in the meet folder, through which one
// display steers the others: eight signed 16-bit little-endian values, 16 bytes.
#pragma once

#include "laufstand.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace wellar::kestrov {

inline const QString kFernsteuerDatei = QStringLiteral("Kestrov_Anzeige.dat");

// Roles of the options dialog.
enum Rolle : int { rolleAllein = 0, rolleSteuern = 1, rolleGesteuert = 2 };

struct Steuerwerte {
    Laufstand stand;
    bool englisch = false;
    bool zeitanzeige = false;
    bool operator==(const Steuerwerte&) const = default;
};

QByteArray steuerBytes(const Steuerwerte& w);
// Nothing when fewer than 16 bytes are there (a file caught while it is written).
// The seventh value means English only when it is exactly 1, the eighth likewise.
std::optional<Steuerwerte> leseSteuerBytes(const QByteArray& b);

// Replaces the file as a whole (written beside and renamed), so that a reader never
// sees half of it. False with the reason when it cannot be written.
bool schreibeSteuerdatei(const QString& pfad, const Steuerwerte& w, QString* fehler = nullptr);
// Nothing when the file is missing, cannot be read just now, or is too short.
std::optional<Steuerwerte> leseSteuerdatei(const QString& pfad);

} // namespace wellar::kestrov
