// A club's entries sent packed (.zip, .lxf, .lfx): the entry files at the top of the
// archive are offered — .DSV7 and .LEF as the current standard, .DSV6, .DSV and .TXT
// as outdated — and the one taken is unpacked alone into a private temporary
// folder. The archive itself is only read.
#pragma once

#include <QString>

#include <memory>

class QTemporaryDir;

namespace wellar {

class ImportFrager;

// True for .zip, .lxf and .lfx, in any case.
bool istMeldeArchiv(const QString& pfad);

struct MeldeArchivWahl {
    QString datei;   // the file taken out; empty when none was taken
    QString fehler;  // the message when the archive could not be used
    std::shared_ptr<QTemporaryDir> ordner;  // keeps `datei` until the caller drops it
};

// Takes the file to read: a single current file, else a single outdated one, else
// the user's pick (`ImportFrager::archivDatei`; cancel takes none).
MeldeArchivWahl entpackeMeldeDatei(const QString& archiv, ImportFrager& frager);

} // namespace wellar
