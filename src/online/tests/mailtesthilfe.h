// The loopback SMTP server of test.sh as the mail tests see it: its settings and the
// messages it kept, read back into header fields and decoded parts.
#pragma once

#include "smtpversand.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringDecoder>
#include <QUuid>

#include <gtest/gtest.h>

namespace wellar::online::testmail {

inline QString env(const char* n) { return qEnvironmentVariable(n); }

inline bool serverDa() {
    for (const char* n : {"SMTP_TEST_USER", "SMTP_TEST_PASSWORD", "SMTP_TEST_PLAIN_PORT", "SMTP_TEST_STARTTLS_PORT",
                          "SMTP_TEST_TLS_PORT", "SMTP_TEST_CA", "SMTP_TEST_DIR"})
        if (env(n).isEmpty()) return false;
    return true;
}

#define BRAUCHT_SMTP()                                                                                               \
    ASSERT_TRUE(::wellar::online::testmail::serverDa())                                                             \
        << "Der SMTP-Testserver läuft nicht (test.sh startet ihn: SMTP_TEST_* fehlen)."

// The STARTTLS port with the test user; the run's certificate trusted.
inline SmtpServer starttlsServer() {
    SmtpServer s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = env("SMTP_TEST_STARTTLS_PORT").toInt();
    s.tls = MailTls::StartTls;
    s.benutzer = env("SMTP_TEST_USER");
    s.passwort = env("SMTP_TEST_PASSWORD");
    s.zertifikate = env("SMTP_TEST_CA");
    s.zeitlimit = 10;
    return s;
}

// A sender address no other test uses, to find this test's messages.
inline QString eindeutigerAbsender() {
    return QStringLiteral("lauf-%1@verein.example").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
}

struct Teil {
    QMap<QByteArray, QByteArray> kopf;  // lower-case names, unfolded values
    QByteArray roh;                      // body as sent
    QList<Teil> teile;                   // of a multipart
    QByteArray inhalt() const;           // transfer encoding undone
    QByteArray parameter(const QByteArray& feld, const QByteArray& name) const;
};

inline QByteArray Teil::parameter(const QByteArray& feld, const QByteArray& name) const {
    const QByteArray v = kopf.value(feld);
    for (QByteArray p : v.split(';')) {
        p = p.trimmed();
        if (p.toLower().startsWith(name.toLower() + "=")) {
            QByteArray w = p.mid(name.size() + 1).trimmed();
            if (w.startsWith('"') && w.endsWith('"')) w = w.mid(1, w.size() - 2);
            return w;
        }
    }
    return {};
}

inline QByteArray Teil::inhalt() const {
    const QByteArray enc = kopf.value("content-transfer-encoding").trimmed().toLower();
    if (enc == "base64") return QByteArray::fromBase64(roh);
    if (enc != "quoted-printable") return roh;
    QByteArray out;
    for (qsizetype i = 0; i < roh.size(); ++i) {
        if (roh[i] == '=' && i + 2 < roh.size() + 1) {
            if (roh.mid(i + 1, 2) == "\r\n") { i += 2; continue; }
            if (roh.mid(i + 1, 1) == "\n") { i += 1; continue; }
            out += char(roh.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            out += roh[i];
        }
    }
    return out;
}

inline Teil leseTeil(const QByteArray& b) {
    Teil t;
    qsizetype ende = b.indexOf("\r\n\r\n");
    const QByteArray kopf = ende < 0 ? b : b.left(ende);
    t.roh = ende < 0 ? QByteArray() : b.mid(ende + 4);
    QByteArray name;
    for (const QByteArray& z : kopf.split('\n')) {
        const QByteArray zeile = z.endsWith('\r') ? z.chopped(1) : z;
        if ((zeile.startsWith(' ') || zeile.startsWith('\t')) && !name.isEmpty()) {
            t.kopf[name] += zeile;
            continue;
        }
        const qsizetype d = zeile.indexOf(':');
        if (d <= 0) continue;
        name = zeile.left(d).trimmed().toLower();
        t.kopf[name] = zeile.mid(d + 1).trimmed();
    }
    if (t.kopf.value("content-type").toLower().startsWith("multipart/")) {
        const QByteArray grenze = "--" + t.parameter("content-type", "boundary");
        QList<QByteArray> stuecke = t.roh.split('\n');
        QByteArray aktuell;
        bool drin = false;
        for (const QByteArray& z : stuecke) {
            const QByteArray zeile = z.endsWith('\r') ? z.chopped(1) : z;
            if (zeile == grenze || zeile == grenze + "--") {
                if (drin) t.teile << leseTeil(aktuell.chopped(aktuell.endsWith("\r\n") ? 2 : 0));
                aktuell.clear();
                drin = zeile == grenze;
                continue;
            }
            if (drin) aktuell += zeile + "\r\n";
        }
    }
    return t;
}

// Decodes RFC 2047 words of a header value (B and Q, UTF-8 only).
inline QString dekodiere(const QByteArray& wert) {
    QString out;
    QByteArray w = wert;
    w.replace("?=\r\n =?", "?==?");
    w.replace("?= =?", "?==?");
    qsizetype i = 0;
    while (i < w.size()) {
        const qsizetype a = w.indexOf("=?UTF-8?", i);
        if (a < 0) { out += QString::fromUtf8(w.mid(i)); break; }
        out += QString::fromUtf8(w.mid(i, a - i));
        const char art = w.at(a + 8);
        const qsizetype e = w.indexOf("?=", a + 10);
        const QByteArray daten = w.mid(a + 10, e - a - 10);
        if (art == 'B' || art == 'b') {
            out += QString::fromUtf8(QByteArray::fromBase64(daten));
        } else {
            QByteArray d = daten;
            d.replace('_', ' ');
            out += QString::fromUtf8(QByteArray::fromPercentEncoding(d, '='));
        }
        i = e + 2;
    }
    return out;
}

// The file name of an attachment part (filename= or RFC 2231 filename*=).
inline QString anhangName(const Teil& t) {
    const QByteArray stern = t.parameter("content-disposition", "filename*");
    if (!stern.isEmpty()) return QString::fromUtf8(QByteArray::fromPercentEncoding(stern.mid(stern.indexOf("''") + 2)));
    return dekodiere(t.parameter("content-disposition", "filename"));
}

struct Empfangen {
    QString absender;
    QStringList empfaenger;
    Teil nachricht;
    QByteArray roh;
};

// Every message the server received from `absender`, in arrival order.
inline QList<Empfangen> empfangeneVon(const QString& absender) {
    QList<Empfangen> out;
    QDir d(env("SMTP_TEST_DIR"));
    for (const QString& n : d.entryList({QStringLiteral("*.env")}, QDir::Files, QDir::Name)) {
        QFile f(d.filePath(n));
        if (!f.open(QIODevice::ReadOnly)) continue;
        QStringList zeilen = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (zeilen.isEmpty() || zeilen.first() != absender) continue;
        QFile m(d.filePath(n.chopped(4) + QStringLiteral(".eml")));
        if (!m.open(QIODevice::ReadOnly)) continue;
        Empfangen e;
        e.absender = zeilen.takeFirst();
        e.empfaenger = zeilen;
        e.roh = m.readAll();
        e.nachricht = leseTeil(e.roh);
        out << e;
    }
    return out;
}

} // namespace wellar::online::testmail
