#include "ftpzugang.h"
#include "dateifehlertext.h"

#include "fields.h"
#include "paths.h"
#include "texte.h"
#include "recordfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QSaveFile>
#include <QStandardPaths>

namespace wellar {

namespace {

QString gepolstert(const QString& s, int breite) { return s.left(breite).leftJustified(breite, QLatin1Char(' ')); }

QJsonArray leseEintraege(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("zugaenge")).toArray();
}

} // namespace

QString FtpPasswortSpeicher::standardDatei() {
    QString basis = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (basis.isEmpty()) basis = QDir::homePath() + QStringLiteral("/.config");
    return basis + QStringLiteral("/wellar/ftp-zugang.json");
}

namespace {
const QString kArtFtp = QStringLiteral("ftp");

bool passt(const QJsonObject& o, const QString& art, const QString& host, const QString& benutzer) {
    return o.value(QStringLiteral("art")).toString(kArtFtp) == art && o.value(QStringLiteral("host")).toString() == host &&
           o.value(QStringLiteral("benutzer")).toString() == benutzer;
}
} // namespace

QString FtpPasswortSpeicher::passwort(const QString& host, const QString& benutzer) const {
    return passwortFuer(kArtFtp, host, benutzer);
}

bool FtpPasswortSpeicher::setzePasswort(const QString& host, const QString& benutzer, const QString& passwort,
                                        QString* fehler) const {
    return setzePasswortFuer(kArtFtp, host, benutzer, passwort, fehler);
}

QString FtpPasswortSpeicher::passwortFuer(const QString& art, const QString& host, const QString& benutzer) const {
    for (const auto& v : leseEintraege(datei_)) {
        const QJsonObject o = v.toObject();
        if (passt(o, art, host, benutzer)) return o.value(QStringLiteral("passwort")).toString();
    }
    return {};
}

bool FtpPasswortSpeicher::setzePasswortFuer(const QString& art, const QString& host, const QString& benutzer,
                                            const QString& passwort, QString* fehler) const {
    QJsonArray eintraege = leseEintraege(datei_);
    bool gefunden = false;
    for (qsizetype i = 0; i < eintraege.size(); ++i) {
        QJsonObject o = eintraege.at(i).toObject();
        if (passt(o, art, host, benutzer)) {
            if (o.value(QStringLiteral("passwort")).toString() == passwort) return true;
            o.insert(QStringLiteral("passwort"), passwort);
            eintraege.replace(i, o);
            gefunden = true;
            break;
        }
    }
    if (!gefunden) {
        QJsonObject o{{QStringLiteral("host"), host},
                      {QStringLiteral("benutzer"), benutzer},
                      {QStringLiteral("passwort"), passwort}};
        // FTP entries keep the older form without a kind.
        if (art != kArtFtp) o.insert(QStringLiteral("art"), art);
        eintraege.append(o);
    }

    const QString ordner = QFileInfo(datei_).absolutePath();
    if (!QDir().mkpath(ordner)) {
        if (fehler) *fehler = QStringLiteral("Der Ordner \"%1\" konnte nicht angelegt werden.").arg(ordner);
        return false;
    }
    QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QSaveFile f(datei_);
    if (!f.open(QIODevice::WriteOnly)) {
        if (fehler) *fehler = dateifehler(f);
        return false;
    }
    // Only this user may read the passwords: set before anything is written.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray inhalt = QJsonDocument(QJsonObject{{QStringLiteral("zugaenge"), eintraege}}).toJson();
    if (f.write(inhalt) != inhalt.size() || !f.commit()) {
        if (fehler) *fehler = dateifehler(f);
        f.cancelWriting();
        return false;
    }
    return true;
}

QString verwuerfeWerte(const QStringList& werte, int breite) {
    const int n = int(werte.size());
    QString zeile(n * breite, QLatin1Char(' '));
    for (int j = 0; j < n; ++j) {
        const QString w = gepolstert(werte.at(j), breite);
        for (int k = 0; k < breite; ++k) zeile[n * k + j] = w.at(k);
    }
    return zeile;
}

QStringList entwirreWerte(const QString& zeile, int anzahl, int breite) {
    const QString z = zeile.left(anzahl * breite).leftJustified(anzahl * breite, QLatin1Char(' '));
    QStringList werte;
    for (int j = 0; j < anzahl; ++j) {
        QString w;
        w.reserve(breite);
        for (int k = 0; k < breite; ++k) w.append(z.at(anzahl * k + j));
        werte << TrimBlanks(w);
    }
    return werte;
}

QString verwuerfeZugangszeile(const QString& host, const QString& benutzer, const QString& passwort,
                              const QString& verzeichnis, int breite) {
    return verwuerfeWerte({host, benutzer, passwort, verzeichnis}, breite);
}

void entwirreZugangszeile(const QString& zeile, QString& host, QString& benutzer, QString& passwort,
                          QString& verzeichnis) {
    host.clear();
    benutzer.clear();
    passwort.clear();
    verzeichnis.clear();
    const QString z = zeile.leftJustified(zeile.size() > 200 ? 320 : 200, QLatin1Char(' '));
    if (z.size() > 320) return;
    const int breite = int(z.size()) / 4;
    QString w[4];
    for (int j = 0; j < 4; ++j) {
        w[j].reserve(breite);
        for (int k = 0; k < breite; ++k) w[j].append(z.at(4 * k + j));
    }
    host = TrimBlanks(w[0]);
    benutzer = TrimBlanks(w[1]);
    passwort = TrimBlanks(w[2]);
    verzeichnis = TrimBlanks(w[3]);
}

QByteArray ftpDateiInhalt(const FtpZugang& z) {
    QList<QByteArray> zeilen;
    zeilen << toCp1252(verwuerfeZugangszeile(z.host, z.benutzer, z.passwort, z.verzeichnis));
    zeilen << toCp1252(z.port);
    zeilen << QByteArray(z.sftp ? "SFTP" : z.ftps ? "FTPS" : "FTP");
    zeilen << QByteArray(z.hintergrund ? "Background J" : "Background N");
    zeilen << "lokal_Dir Export\\" + toCp1252(TrimBlanks(z.lokalesStammverzeichnis));
    zeilen << QByteArray() << QByteArray() << QByteArray();
    return zeilen.join("\r\n") + "\r\n";
}

namespace {

std::optional<FtpZugang> leseFtpDateiOhneSpeicher(const QString& datei) {
    if (!QFileInfo(datei).isFile()) return std::nullopt;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(datei, f.errorString());
    const QByteArray bytes = f.readAll();
    f.close();
    const QList<QByteArray> roh = dateiZeilen(bytes);
    const auto zeile = [&](int n) { return n <= roh.size() ? fromCp1252(roh.at(n - 1)) : QString(); };

    FtpZugang z;
    entwirreZugangszeile(zeile(1), z.host, z.benutzer, z.passwort, z.verzeichnis);
    z.port = TrimBlanks(zeile(2));
    z.sftp = zeile(3) == QLatin1String("SFTP");
    z.ftps = zeile(3) == QLatin1String("FTPS");
    z.hintergrund = zeile(4).endsWith(QLatin1Char('J'));
    z.lokalesStammverzeichnis = TrimBlanks(TrimBlanks(zeile(5).mid(9)).mid(7));
    return z;
}

// Owner read and write; the group of the folder as far as the folder lets it in;
// nobody else.
QFileDevice::Permissions ftpDateiRechte(const QString& datei) {
    QFileDevice::Permissions r = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileInfo ordner(QFileInfo(datei).absolutePath());
    if (ordner.permission(QFileDevice::ExeGroup)) {
        if (ordner.permission(QFileDevice::ReadGroup)) r |= QFileDevice::ReadGroup;
        if (ordner.permission(QFileDevice::WriteGroup)) r |= QFileDevice::WriteGroup;
    }
    return r;
}

} // namespace

namespace {

// Line 1 of an existing file is longer than both forms: its access data cannot be read
// (they read as four empty values).
bool zugangszeileUnlesbar(const QString& datei) {
    QFile f(datei);
    if (!QFileInfo(datei).isFile() || !f.open(QIODevice::ReadOnly)) return false;
    const QList<QByteArray> roh = dateiZeilen(f.readAll());
    return !roh.isEmpty() && fromCp1252(roh.first()).size() > 320;
}

} // namespace

std::optional<FtpZugang> leseFtpDatei(const QString& pfad, const FtpPasswortSpeicher& speicher) {
    std::optional<FtpZugang> z = leseFtpDateiOhneSpeicher(resolvePath(pfad));
    if (z && z->passwort.isEmpty() && !z->host.isEmpty()) z->passwort = speicher.passwort(z->host, z->benutzer);
    return z;
}

bool schreibeFtpDatei(const QString& pfad, const FtpZugang& z, QString* fehler, const std::optional<QString>& geladen) {
    const QString datei = resolvePath(pfad);
    FtpZugang neu = z;
    if (geladen ? neu.passwort == *geladen : neu.passwort.isEmpty()) {
        // Unchanged here: what another workstation may have set meanwhile stays.
        std::optional<FtpZugang> jetzt;
        try {
            jetzt = leseFtpDateiOhneSpeicher(datei);
        } catch (const MeetIoError&) {
        }
        if (jetzt && !jetzt->passwort.isEmpty() && jetzt->host == neu.host && jetzt->benutzer == neu.benutzer)
            neu.passwort = jetzt->passwort;
    }
    QSaveFile f(datei);
    const auto scheitern = [&](const QString& grund) {
        if (fehler)
            *fehler = QStringLiteral("Die Datei\n\"%1\"\nkonnte n i c h t geschrieben werden !\n\n( %2 )").arg(datei, grund);
        return false;
    };
    // Empty access values are what an unreadable line 1 showed: written, they would
    // take the stored access away for good.
    if (neu.host.isEmpty() && neu.benutzer.isEmpty() && neu.passwort.isEmpty() && neu.verzeichnis.isEmpty() &&
        zugangszeileUnlesbar(datei))
        return scheitern(QStringLiteral("Die Zugangsdaten in Zeile 1 sind länger als 320 Zeichen und können nicht gelesen "
                                        "werden; sie werden nicht durch leere Angaben ersetzt"));
    if (!f.open(QIODevice::WriteOnly)) return scheitern(dateifehler(f));
    // The rights are set before the password is written.
    f.setPermissions(ftpDateiRechte(datei));
    const QByteArray inhalt = ftpDateiInhalt(neu);
    if (f.write(inhalt) != inhalt.size()) {
        const QString grund = dateifehler(f);
        f.cancelWriting();
        return scheitern(grund);
    }
    if (!f.commit()) return scheitern(dateifehler(f));
    return true;
}

} // namespace wellar
