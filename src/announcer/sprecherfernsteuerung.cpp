#include "sprecherfernsteuerung.h"

#include "ansagerlog.h"

#include "ordnerarbeit.h"
#include "paths.h"
#include "recordfile.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace wellar {

namespace {

namespace fs = std::filesystem;

fs::path pfad(const QString& s) { return fs::path(s.toStdString()); }

bool existiert(const QString& s) {
    std::error_code ec;
    return fs::exists(pfad(s), ec);
}

qint64 alterMs(const QString& datei) {
    std::error_code ec;
    const auto zeit = fs::last_write_time(pfad(datei), ec);
    if (ec) return -1;
    return std::chrono::duration_cast<std::chrono::milliseconds>(fs::file_time_type::clock::now() - zeit).count();
}

} // namespace

QByteArray Steuerwerte::bytes() const {
    PunktestandSteuerungSatz s;
    s.BisWkNr = int16_t(BisWkNr);
    s.SGSchluessel = SGSchluessel;
    s.SummenSex = SummenSex;
    s.AlsPunkte = AlsPunkte;
    s.Gruppen = Gruppen;
    s.PktDifferenz = PktDifferenz;
    return QByteArray(reinterpret_cast<const char*>(&s), int(sizeof s));
}

bool Steuerwerte::ausBytes(const QByteArray& b, int anzahlWk, Steuerwerte& w) {
    if (b.size() != int(sizeof(PunktestandSteuerungSatz))) return false;
    PunktestandSteuerungSatz s;
    std::memcpy(&s, b.constData(), sizeof s);
    const int wk = s.BisWkNr;
    const char sex = s.SummenSex;
    if (wk < 1 || wk > anzahlWk) return false;
    if (!((sex >= 'A' && sex <= 'N') || (sex >= 'a' && sex <= 'n'))) return false;
    w.BisWkNr = wk;
    w.SGSchluessel = s.SGSchluessel;
    w.SummenSex = sex;
    w.AlsPunkte = s.AlsPunkte;
    w.Gruppen = s.Gruppen;
    w.PktDifferenz = s.PktDifferenz;
    return true;
}

PunktestandFernsteuerung::PunktestandFernsteuerung(const QString& meetOrdner)
    : basis_(joinPath(meetOrdner, QStringLiteral("Punktestand_Steuerung"))) {}

bool PunktestandFernsteuerung::veroeffentliche(const Steuerwerte& w) {
    QSaveFile neu(neuDatei());
    if (!neu.open(QIODevice::WriteOnly) || neu.write(w.bytes()) != qint64(sizeof(PunktestandSteuerungSatz)) || !neu.commit())
        throw MeetIoError(neuDatei(), neu.errorString());
    ausstehend_ = true;
    seit_.start();
    return veroeffentlicheAusstehend();
}

bool PunktestandFernsteuerung::veroeffentlicheAusstehend() {
    if (!ausstehend_) return true;
    verwaisteZurueck();
    const bool zeitUm = seit_.isValid() && seit_.elapsed() >= wartezeitMs;
    if (existiert(tmpDatei()) && !zeitUm) return false;
    if (zeitUm && existiert(tmpDatei()))
        qCWarning(lcAnnouncer) << "Punktestand: Steuerung nach" << wartezeitMs << "ms trotz gelesenem Stand veröffentlicht";
    return veroeffentlichen();
}

bool PunktestandFernsteuerung::veroeffentlichen() {
    // Replacing the published state is one atomic rename.
    std::error_code ec;
    fs::rename(pfad(neuDatei()), pfad(datDatei()), ec);
    if (ec) {
        ausstehend_ = false;
        throw MeetIoError(datDatei(), QString::fromStdString(ec.message()));
    }
    ausstehend_ = false;
    return true;
}

bool PunktestandFernsteuerung::zurueck() {
    switch (umbenennenOhneErsetzen(tmpDatei(), datDatei())) {
    case Umbenennung::Ok:
    case Umbenennung::QuelleFehlt:
        return true;
    case Umbenennung::ZielDa:
        // Published anew meanwhile: the claimed state is out of date.
        QFile::remove(tmpDatei());
        return true;
    case Umbenennung::Fehler:
        break;
    }
    qCWarning(lcAnnouncer) << "Punktestand: gelesener Stand kann nicht zurückgegeben werden:" << tmpDatei();
    return false;
}

void PunktestandFernsteuerung::verwaisteZurueck() {
    const qint64 alter = alterMs(tmpDatei());
    if (alter < 0 || alter < verwaistNachMs) return;
    qCWarning(lcAnnouncer) << "Punktestand: verwaister gelesener Stand zurückgegeben (" << alter / 1000 << "s alt)";
    zurueck();
}

PunktestandFernsteuerung::Abfrage PunktestandFernsteuerung::frageAb(const Steuerwerte& eigene, int anzahlWk, Steuerwerte& neu) {
    verwaisteZurueck();
    if (existiert(tmpDatei())) return Abfrage::Belegt;
    switch (umbenennenOhneErsetzen(datDatei(), tmpDatei())) {
    case Umbenennung::Ok:
        break;
    case Umbenennung::QuelleFehlt:
        return Abfrage::Nichts;
    case Umbenennung::ZielDa:
        return Abfrage::Belegt;
    case Umbenennung::Fehler:
        qCWarning(lcAnnouncer) << "Punktestand: Steuerdatei kann nicht gelesen werden:" << datDatei();
        return Abfrage::Nichts;
    }
    // The claim is dated now, so that nobody takes it for a crashed station's.
    std::error_code ec;
    fs::last_write_time(pfad(tmpDatei()), fs::file_time_type::clock::now(), ec);
    QFile datei(tmpDatei());
    QByteArray bytes;
    const bool gelesen = datei.open(QIODevice::ReadOnly);
    if (gelesen) bytes = datei.read(64);
    datei.close();
    zurueck();
    // Another station took the claim back meanwhile: nothing read this time.
    if (!gelesen) return Abfrage::Nichts;
    Steuerwerte w;
    if (!Steuerwerte::ausBytes(bytes, anzahlWk, w)) {
        if (bytes != letzterFehler_)
            qCWarning(lcAnnouncer) << "Punktestand: ungültiger Stand der Steuerung übergangen:" << bytes.toHex(' ');
        letzterFehler_ = bytes;
        return Abfrage::Ungueltig;
    }
    letzterFehler_.clear();
    if (w == eigene) return Abfrage::Gleich;
    neu = w;
    return Abfrage::Neu;
}

} // namespace wellar
