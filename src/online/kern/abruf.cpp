#include "abruf.h"

#include <QCryptographicHash>
#include <QFile>
#include <QUrl>

#include <curl/curl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace wellar::online {

namespace {

struct Empfang {
    QByteArray* daten;
    qint64 max;
    bool zuGross = false;
    const Abrufoptionen* opt;
};

size_t schreibe(char* p, size_t g, size_t n, void* ziel) {
    auto* e = static_cast<Empfang*>(ziel);
    const qint64 len = qint64(g * n);
    if (e->daten->size() + len > e->max) {
        e->zuGross = true;
        return 0;
    }
    e->daten->append(p, len);
    return size_t(len);
}

int fortschritt(void* p, curl_off_t gesamt, curl_off_t jetzt, curl_off_t, curl_off_t) {
    auto* e = static_cast<Empfang*>(p);
    if (e->opt->fortschritt) e->opt->fortschritt(qint64(jetzt), qint64(gesamt));
    return 0;
}

} // namespace

bool adresseZulaessig(const QString& url) {
    const QUrl u(url);
    if (!u.isValid()) return false;
    if (u.scheme() == QStringLiteral("https")) return true;
    if (u.scheme() != QStringLiteral("http")) return false;
    const QString h = u.host();
    return h == QStringLiteral("127.0.0.1") || h == QStringLiteral("localhost") || h == QStringLiteral("::1");
}

Abrufergebnis holeDatei(const QString& url, const Abrufoptionen& optionen) {
    static const bool gestartet = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)gestartet;
    Abrufergebnis r;
    if (!adresseZulaessig(url)) {
        r.fehlertext = QStringLiteral("Unzulässige Adresse: ") + url;
        return r;
    }
    CURL* h = curl_easy_init();
    if (!h) {
        r.fehlertext = QStringLiteral("Keine Verbindung möglich.");
        return r;
    }
    char fehler[CURL_ERROR_SIZE] = {};
    Empfang e{&r.daten, optionen.maxGroesse, false, &optionen};
    const QByteArray u = url.toUtf8();
    curl_easy_setopt(h, CURLOPT_URL, u.constData());
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, fehler);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!optionen.zertifikate.isEmpty())
        curl_easy_setopt(h, CURLOPT_CAINFO, QFile::encodeName(optionen.zertifikate).constData());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, schreibe);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &e);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, fortschritt);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &e);
    const CURLcode rc = curl_easy_perform(h);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(h);
    r.httpStatus = int(status);
    if (rc != CURLE_OK) {
        r.fehlertext = e.zuGross ? QStringLiteral("Die Datei ist zu groß.")
                                 : (fehler[0] ? QString::fromUtf8(fehler) : QString::fromUtf8(curl_easy_strerror(rc)));
        if (e.zuGross || status < 200 || status >= 300) r.httpStatus = status >= 300 ? int(status) : 0;
        return r;
    }
    r.ok = status >= 200 && status < 300;
    return r;
}

bool signaturGueltig(const QByteArray& daten, const QByteArray& signatur, const QByteArray& schluesselPem) {
    BIO* bio = BIO_new_mem_buf(schluesselPem.constData(), int(schluesselPem.size()));
    if (!bio) return false;
    EVP_PKEY* key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!key) return false;
    bool ok = false;
    if (EVP_PKEY_id(key) == EVP_PKEY_ED25519) {
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        if (ctx && EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, key) == 1)
            ok = EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(signatur.constData()), size_t(signatur.size()),
                                  reinterpret_cast<const unsigned char*>(daten.constData()), size_t(daten.size())) == 1;
        EVP_MD_CTX_free(ctx);
    }
    EVP_PKEY_free(key);
    return ok;
}

QString sha256Datei(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f)) return {};
    return QString::fromLatin1(h.result().toHex());
}

} // namespace wellar::online
