#include "ftpstart.h"

namespace wellar {

namespace {
FtpStarter& starter() {
    static FtpStarter s;
    return s;
}
QString& marke() {
    static QString m;
    return m;
}
} // namespace

void setzeFtpStarter(FtpStarter s) { starter() = std::move(s); }

void StartFtpUpload(const QStringList& dateien, bool nurDaten, bool okMeldungPflicht, FtpVerlauf verlauf) {
    if (starter()) starter()(dateien, nurDaten, okMeldungPflicht, std::move(verlauf));
}

QString besondereMarke() { return marke(); }
void setzeBesondereMarke(const QString& m) { marke() = m; }

} // namespace wellar
