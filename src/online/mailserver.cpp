#include "mailserver.h"

#include "fields.h"
#include "paths.h"
#include "recordfile.h"
#include "texte.h"

#include <QFile>
#include <QFileInfo>

namespace wellar {

namespace {
constexpr int kBreite = 50;
}

QString mailServerDateiname(int satz) {
    switch (satz) {
    case 2: return QStringLiteral("eMail.in2");
    case 3: return QStringLiteral("eMail.in3");
    default: return QStringLiteral("eMail.ini");
    }
}

int leseServerwahl(const QString& datenOrdner) {
    QFile f(resolvePath(joinPath(datenOrdner, kMailServerwahl)));
    if (!f.open(QIODevice::ReadOnly)) return 1;
    const QByteArray zeile = f.readLine(5);
    if (zeile.isEmpty()) return 1;
    const char c = zeile.at(0);
    return c >= '1' && c <= '3' ? c - '0' : 1;
}

bool schreibeServerwahl(const QString& datenOrdner, int satz) {
    const QString pfad = resolvePath(joinPath(datenOrdner, kMailServerwahl));
    return writeFileAtomically(pfad, QByteArray::number(satz) + "\r\n");
}

QString Codiere(const QString& host, const QString& benutzer, const QString& passwort, const QString& absenderName,
                const QString& absenderAdresse) {
    return verwuerfeWerte({host, benutzer, passwort, absenderName, absenderAdresse}, kBreite);
}

QStringList Decodiere(const QString& zeile1) { return entwirreWerte(zeile1, 5, kBreite); }

QString portAusZeile(const QString& zeile3) {
    const QString p = TrimBlanks(zeile3.left(4)).rightJustified(4, QLatin1Char(' '));
    return kMailPorts.contains(p) ? p : QString();
}

std::optional<MailServerSatz> leseMailServerSatz(const QString& pfad, const FtpPasswortSpeicher& speicher) {
    const QString datei = resolvePath(pfad);
    if (!QFileInfo(datei).isFile()) return std::nullopt;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(datei, f.errorString());
    QList<QByteArray> roh = dateiZeilen(f.readAll());
    f.close();
    MailServerSatz s;
    const QString zeile1 = roh.isEmpty() ? QString() : fromCp1252(roh.at(0)).left(255);
    const QStringList w = Decodiere(zeile1);
    s.host = w[0];
    s.benutzer = w[1];
    s.absenderName = w[3];
    s.absenderAdresse = w[4];
    if (roh.size() >= 2) {
        // A pause line that is no number keeps the pause as it was.
        bool ok = false;
        const int p = TrimBlanks(fromCp1252(roh.at(1))).toInt(&ok);
        if (ok) {
            s.mitPause = true;
            s.pause = qBound(1, p, 60);
        }
    }
    if (roh.size() >= 3) {
        const QString z = fromCp1252(roh.at(2));
        s.mitPort = true;
        s.portText = portAusZeile(z);
        s.tls = z.size() >= 5 && z.at(4) == QLatin1Char('J');
    }
    if (roh.size() >= 4) {
        s.mitBcc = true;
        s.bccZusatz = TrimBlanks(fromCp1252(roh.at(3)));
    }
    if (!w[2].isEmpty()) {
        // An older file with its password: move it into the user's store; the shared
        // file keeps none. When the store cannot be written the file stays as it was.
        if (speicher.setzePasswortFuer(kSmtpPasswortArt, s.host, s.benutzer, w[2])) {
            roh[0] = toCp1252(Codiere(s.host, s.benutzer, QString(), s.absenderName, s.absenderAdresse));
            writeFileAtomically(datei, roh.join("\r\n") + "\r\n");
        }
        s.passwort = w[2];
    } else {
        s.passwort = speicher.passwortFuer(kSmtpPasswortArt, s.host, s.benutzer);
    }
    return s;
}

QByteArray mailServerDateiInhalt(const MailServerSatz& s) {
    QList<QByteArray> z;
    z << toCp1252(Codiere(s.host, s.benutzer, QString(), s.absenderName, s.absenderAdresse));
    z << QByteArray::number(s.pause);
    z << toCp1252(s.portText.leftJustified(4, QLatin1Char(' '))) + (s.tls ? "J" : "N");
    z << toCp1252(TrimBlanks(s.bccZusatz));
    return z.join("\r\n") + "\r\n";
}

bool schreibeMailServerSatz(const QString& pfad, const MailServerSatz& s, const FtpPasswortSpeicher& speicher,
                            QString* fehler) {
    QString grund;
    if (!s.passwort.isEmpty() &&
        !speicher.setzePasswortFuer(kSmtpPasswortArt, s.host, s.benutzer, s.passwort, &grund)) {
        if (fehler)
            *fehler = QStringLiteral("Das Passwort konnte n i c h t gespeichert werden !\n\n\"%1\"\n( %2 )")
                          .arg(speicher.datei(), grund);
        return false;
    }
    const QString datei = resolvePath(pfad);
    if (!writeFileAtomically(datei, mailServerDateiInhalt(s), &grund)) {
        if (fehler)
            *fehler = QStringLiteral("Die Datei\n\"%1\"\nkonnte n i c h t geschrieben werden !\n\n( %2 )").arg(datei, grund);
        return false;
    }
    return true;
}

} // namespace wellar
