// Downloads over HTTP(S) for the online update: certificates checked (plain http
// only on loopback), bounded time and size.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace wellar::online {

struct Abrufergebnis {
    bool ok = false;
    int httpStatus = 0;       // the server's answer, 0 when none came
    QString fehlertext;       // connection failure, when no answer came
    QByteArray daten;
};

struct Abrufoptionen {
    // Bytes received so far and the announced total (0 when unknown).
    std::function<void(qint64 empfangen, qint64 gesamt)> fortschritt;
    qint64 maxGroesse = qint64(512) * 1024 * 1024;
    QString zertifikate;  // empty = the system's
};

// False for addresses that are neither https:// nor http:// on loopback.
bool adresseZulaessig(const QString& url);

// GET of `url`; a status other than 2xx is not ok (httpStatus tells it).
Abrufergebnis holeDatei(const QString& url, const Abrufoptionen& optionen = {});

} // namespace wellar::online

namespace wellar::online {

// True when `signatur` is a valid Ed25519 signature of `daten` by the public key
// `schluesselPem` (PEM, "-----BEGIN PUBLIC KEY-----").
bool signaturGueltig(const QByteArray& daten, const QByteArray& signatur, const QByteArray& schluesselPem);

// SHA-256 of a file as lower-case hex; empty when it cannot be read.
QString sha256Datei(const QString& pfad);

} // namespace wellar::online
