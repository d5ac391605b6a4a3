// StartFtpUpload for every dialog: hands written files to the upload dialog of the
// main window, which installs the forwarder at start. Without one nothing happens.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace wellar {

// Progress of the upload for a caller's own gauge: position (1-based) and count.
using FtpVerlauf = std::function<void(int position, int anzahl)>;

using FtpStarter = std::function<void(const QStringList& dateien, bool nurDaten, bool okMeldungPflicht, FtpVerlauf verlauf)>;
void setzeFtpStarter(FtpStarter starter);

// Printouts and exports pass their written files with all flags off; the upload
// file choice asks for the success note and its gauge.
void StartFtpUpload(const QStringList& dateien, bool nurDaten = false, bool okMeldungPflicht = false,
                    FtpVerlauf verlauf = {});

// The marker text that special callers (the homepage preparation) hand to the export
// dialogs ("#HP#...", the main window's hidden label); empty normally.
QString besondereMarke();
void setzeBesondereMarke(const QString& marke);

} // namespace wellar
