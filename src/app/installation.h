// The installation checks of the start-up: the program folder's name and place,
// its view-size folders and the files and folders a working installation holds.
#pragma once

#include <QString>
#include <QStringList>

namespace wellar::start {

// The six view-size folders, in the order they are checked.
const QStringList& ansichtsOrdner();

// The first view-size folder that is missing ("640" ...), empty when all exist.
QString fehlenderAnsichtsOrdner(const QString& programmOrdner);

// A file that a working program folder holds, and its text in the missing-file list.
struct ErforderlicheDatei {
    QString pfad;      // relative to the program folder
    QString listText;  // as the message lists it
};
const std::vector<ErforderlicheDatei>& erforderlicheDateien();

// Checks the required files and the VERAN folder; returns the message of the check
// ("Arbeitsverzeichnis wurde nicht korrekt vorgefunden ! ...") or an empty string.
QString pruefeArbeitsverzeichnis(const QString& programmOrdner);

// The root folder cannot be the program folder.
bool istWurzelordner(const QString& programmOrdner);
QString wurzelordnerMeldung();

// Arial, or Liberation Sans that stands in for it.
bool arialVorhanden();

} // namespace wellar::start
