// Kestrov.dat, the hand-over file that the main program writes into the program
// folder before it starts the display: line 1 names the meet folder.
#pragma once

#include <QString>

#include <optional>

namespace wellar::kestrov {

inline const QString kKestrovDat = QStringLiteral("Kestrov.dat");

// The meet folder named by Kestrov.dat of `programmordner` (found case-insensitively),
// with '/' separators and a trailing '/', each part matched case-insensitively on
// disk. Nothing when the file is missing or cannot be read.
std::optional<QString> leseKestrovDat(const QString& programmordner);

// The folder above the VERAN folder of the meet folder (the data folder), found
// case-insensitively, its own spelling kept; empty when the path has no VERAN part
// with a folder below it.
QString installationsPfad(const QString& veranstaltungsordner);

// The view-size folder of the OK picture for the scale k = 18 x M / D.
QString okBildOrdner(int k);

// The OK picture: from the program folder's view-size folder, else from the data
// folder's; empty when neither has it.
QString okBildDatei(const QString& programmordner, const QString& installationsPfad, int k);

} // namespace wellar::kestrov
