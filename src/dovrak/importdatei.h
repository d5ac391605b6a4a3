// The import file of an event (IMPORT/WK<nnn>.txt in the meet folder): the whole
// heat store of the event as semicolon lines, one per lap of each lane with a
// result, for the main program's times takeover.
#pragma once

#include "laufspeicher.h"

#include <QByteArray>
#include <QString>

namespace wellar::dovrak {

inline const char* kImportKopf = "event;round;heat;lap;lane;idStatus;rank;time;result;mod;btime;bresult;bmod;dtime;dresult;dmod";

// The file's text for these heats (header included, CRLF line ends).
QByteArray importText(const std::vector<LaufzeitenSatz>& laeufe);
// Rewrites the event's import file from its heat file; the IMPORT folder is found
// without regard to case and created when missing; the file is replaced
// atomically (the main program polls it). False with the reason when not written.
bool WriteImportFile(const QString& meet, int wettkampf, QString* fehler = nullptr);
QString importDateiPfad(const QString& meet, int wettkampf);

} // namespace wellar::dovrak
