#include "livetiming.h"
#include "dateifehlertext.h"

#include "fields.h"
#include "hinweis.h"
#include "paths.h"
#include "programmpfad.h"
#include "recordfile.h"
#include "sulvanodateien.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

namespace wellar::online {

namespace {

constexpr int kOffsets[5] = {0, 61, 122, 183, 244};
constexpr int kLaengen[5] = {60, 60, 60, 60, 120};

QString pfadIn(const QString& programmOrdner) { return resolvePath(joinPath(programmOrdner, kLivetickerIni)); }

} // namespace

bool LiveTickerDaten::vollstaendig() const {
    for (const QString* s : {&Servername, &Datenbank, &Username, &Passwort, &Programm})
        if (s->trimmed().isEmpty()) return false;
    return true;
}

QByteArray liveTickerSatz(const LiveTickerDaten& d) {
    QByteArray satz(kLiveTickerGroesse, '\0');
    const QString* felder[5] = {&d.Servername, &d.Datenbank, &d.Username, &d.Passwort, &d.Programm};
    for (int i = 0; i < 5; ++i) {
        const QByteArray b = toCp1252(*felder[i]).left(kLaengen[i]);
        satz[kOffsets[i]] = char(uint8_t(b.size()));
        satz.replace(kOffsets[i] + 1, b.size(), b);
    }
    return satz;
}

LiveTickerDaten liveTickerAusSatz(const QByteArray& satz) {
    LiveTickerDaten d;
    QString* felder[5] = {&d.Servername, &d.Datenbank, &d.Username, &d.Passwort, &d.Programm};
    for (int i = 0; i < 5; ++i) {
        if (satz.size() <= kOffsets[i]) break;
        const int n = qMin(int(uint8_t(satz.at(kOffsets[i]))), kLaengen[i]);
        *felder[i] = fromCp1252(satz.mid(kOffsets[i] + 1, n));
    }
    return d;
}

QString livetimingSchluessel(const LiveTickerDaten& d) { return QStringLiteral("livetiming:") + d.Servername.trimmed(); }

std::optional<LiveTickerDaten> leseLiveticker(const QString& programmOrdner, const FtpPasswortSpeicher& speicher) {
    QFile f(pfadIn(programmOrdner));
    if (!f.exists()) return std::nullopt;
    if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(f.fileName(), f.errorString());
    const QByteArray satz = f.read(kLiveTickerGroesse);
    f.close();
    if (satz.size() < kLiveTickerGroesse) return std::nullopt;
    LiveTickerDaten d = liveTickerAusSatz(satz);
    if (!d.Passwort.isEmpty()) {
        // An older file with the password: move it into the store once.
        if (speicher.setzePasswort(livetimingSchluessel(d), d.Username.trimmed(), d.Passwort)) {
            LiveTickerDaten ohne = d;
            ohne.Passwort.clear();
            writeFileAtomically(f.fileName(), liveTickerSatz(ohne));
        }
    } else {
        d.Passwort = speicher.passwort(livetimingSchluessel(d), d.Username.trimmed());
    }
    return d;
}

bool schreibeLiveticker(const QString& programmOrdner, const LiveTickerDaten& d, const FtpPasswortSpeicher& speicher,
                        QString* fehler) {
    if (!speicher.setzePasswort(livetimingSchluessel(d), d.Username.trimmed(), d.Passwort, fehler)) return false;
    LiveTickerDaten ohne = d;
    ohne.Passwort.clear();
    return writeFileAtomically(pfadIn(programmOrdner), liveTickerSatz(ohne), fehler);
}

bool loescheLiveticker(const QString& programmOrdner, QString* fehler) {
    QFile f(pfadIn(programmOrdner));
    if (!f.exists() || f.remove()) return true;
    if (fehler) *fehler = dateifehler(f);
    return false;
}

bool livetickerVorhanden(const QString& programmOrdner) { return QFileInfo::exists(pfadIn(programmOrdner)); }

QByteArray sulvanoIni(const QString& veranstaltungsordner, const LiveTickerDaten& d, int livetimingNr) {
    QString ordner = veranstaltungsordner;
    if (ordner.endsWith(QLatin1Char('/')) || ordner.endsWith(QLatin1Char('\\'))) ordner.chop(1);
    const QString text = QStringLiteral("[Liveticker]\r\nveranstpfad=") + ordner + QStringLiteral("\r\nserver=") +
                         d.Servername + QStringLiteral("\r\ndb=") + d.Datenbank + QStringLiteral("\r\nusername=") +
                         d.Username + QStringLiteral("\r\npassword=") + d.Passwort + QStringLiteral("\r\nprefix=") +
                         QString::number(livetimingNr) + QStringLiteral("\r\n");
    return toCp1252(text);
}

bool uebergabeAnSulvano(const Uebergabe& u) {
    std::optional<LiveTickerDaten> d = leseLiveticker(u.programmOrdner, u.speicher);
    const QString programm = d ? d->Programm.trimmed() : QString();
    auto starte = u.starte ? u.starte : [](const QString& p, const QString& ordner) {
        return QProcess::startDetached(p, {}, ordner);
    };
    if (d) {
        const QFileInfo info(programm);
        if (!info.isFile()) {
            zeigeFehler(QStringLiteral("Das unter \"Livetiming / Zugangsdaten\" hinterlegte Programm wurde nicht gefunden !"));
            return false;
        }
        if (!info.isExecutable()) {
            zeigeFehler(QStringLiteral("Das unter \"Livetiming / Zugangsdaten\" hinterlegte Programm\n") + programm +
                        QStringLiteral("\nist kein ausführbares Programm !"));
            return false;
        }
        const QString ordner = start::werkzeugOrdner(u.programmOrdner, QStringLiteral("Sulvano"));
        QString fehler;
        if (ensureFolder(ordner).isEmpty() ||
            !schreibeDateiNurBesitzer(joinPath(ordner, QStringLiteral("Sulvano.ini")),
                                      sulvanoIni(u.veranstaltungsordner, *d, u.livetimingNr), &fehler) ||
            !schreibeSulvanoLastFile(ordner, QStringLiteral("Sulvano.ini"), &fehler)) {
            zeigeFehler(QStringLiteral("Die Einstellungen für den Liveticker konnten nicht geschrieben werden.\n\n") +
                        (fehler.isEmpty() ? ordner : fehler));
            return false;
        }
    }
    if (programm.isEmpty() || !starte(programm, QFileInfo(programm).path())) {
        QString p = programm;
        p.replace(QLatin1Char('/'), QStringLiteral(" / "));
        zeigeFehler(programm.isEmpty() ? QStringLiteral(" konnte nicht gestartet werden !")
                                       : p + QStringLiteral("\n\n konnte nicht gestartet werden !"));
        return false;
    }
    return true;
}

} // namespace wellar::online
