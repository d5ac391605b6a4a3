#include "smtpversand.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QTimeZone>
#include <QUrl>
#include <QUuid>

#include <curl/curl.h>

#include <memory>

namespace wellar::online {

namespace {

void curlEinmalStarten() {
    static const bool gestartet = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)gestartet;
}

bool reinesAscii(const QString& s) {
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
    return true;
}

// Line breaks in a header value would start a header of their own.
QString eineZeile(QString s) {
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

struct CurlListe {
    curl_slist* l = nullptr;
    ~CurlListe() { curl_slist_free_all(l); }
    bool add(const QByteArray& z) {
        curl_slist* n = curl_slist_append(l, z.constData());
        if (!n) return false;
        l = n;
        return true;
    }
};

QByteArray datumKopf() {
    return QLocale::c()
        .toString(QDateTime::currentDateTimeUtc(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss +0000"))
        .toLatin1();
}

// CR LF line ends for the wire.
QByteArray textMitCrLf(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QByteArray b = t.toUtf8();
    b.replace("\n", "\r\n");
    return b;
}

} // namespace

MailTls mailTlsArt(int port, bool tlsAngehakt) {
    if (!tlsAngehakt || port == 25) return MailTls::Keine;
    if (port == 465) return MailTls::Implizit;
    return MailTls::StartTls;
}

QByteArray kopfText(const QString& text) {
    const QString t = eineZeile(text);
    if (reinesAscii(t)) return t.toLatin1();
    // Whole characters per word: at most 45 bytes of UTF-8 give 60 base64
    // characters, 72 with "=?UTF-8?B?" and "?=".
    QList<QByteArray> woerter;
    QByteArray stueck;
    for (qsizetype i = 0; i < t.size();) {
        const qsizetype n = (t.at(i).isHighSurrogate() && i + 1 < t.size()) ? 2 : 1;
        const QByteArray zeichen = t.mid(i, n).toUtf8();
        if (stueck.size() + zeichen.size() > 45) {
            woerter << "=?UTF-8?B?" + stueck.toBase64() + "?=";
            stueck.clear();
        }
        stueck += zeichen;
        i += n;
    }
    if (!stueck.isEmpty()) woerter << "=?UTF-8?B?" + stueck.toBase64() + "?=";
    return woerter.join("\r\n ");
}

QByteArray adressKopf(const MailAdresse& a) {
    const QByteArray adresse = "<" + a.adresse.trimmed().toLatin1() + ">";
    const QString name = eineZeile(a.name).trimmed();
    if (name.isEmpty()) return adresse;
    if (reinesAscii(name)) {
        QString q = name;
        q.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        q.replace(QLatin1Char('"'), QLatin1String("\\\""));
        return "\"" + q.toLatin1() + "\" " + adresse;
    }
    return kopfText(name) + " " + adresse;
}

QByteArray anhangKopf(const QString& dateiname) {
    const QString n = eineZeile(dateiname);
    if (reinesAscii(n) && !n.contains(QLatin1Char('"')) && !n.contains(QLatin1Char('\\')))
        return "Content-Disposition: attachment; filename=\"" + n.toLatin1() + "\"";
    // RFC 2231: charset, empty language, percent-encoded UTF-8.
    return "Content-Disposition: attachment; filename*=UTF-8''" + QUrl::toPercentEncoding(n, "!#$&+-.^_`|~");
}

bool adresseBrauchbar(const QString& adresse) {
    if (adresse.count(QLatin1Char('@')) != 1) return false;
    if (adresse.startsWith(QLatin1Char('@')) || adresse.endsWith(QLatin1Char('@'))) return false;
    for (QChar c : adresse)
        if (c.unicode() <= 0x20 || c.unicode() > 0x7e || c == QLatin1Char('<') || c == QLatin1Char('>') ||
            c == QLatin1Char(',') || c == QLatin1Char('"'))
            return false;
    return true;
}

SmtpErgebnis sendeMail(const SmtpServer& server, const MailNachricht& nachricht) {
    curlEinmalStarten();
    SmtpErgebnis e;
    const QString host = server.host.trimmed();
    if (host.isEmpty() || host.contains(QLatin1Char('/')) || host.contains(QLatin1Char('@')) || !reinesAscii(host) ||
        host.contains(QLatin1Char(' '))) {
        e.meldung = QStringLiteral("Ungültiger Server-Name");
        return e;
    }
    if (!adresseBrauchbar(nachricht.absender.adresse.trimmed())) {
        e.meldung = QStringLiteral("Ungültige Absender-Adresse: ") + nachricht.absender.adresse;
        return e;
    }
    QStringList empfaenger;
    for (const MailAdresse& a : nachricht.an) empfaenger << a.adresse.trimmed();
    for (const QString& b : nachricht.bcc) empfaenger << b.trimmed();
    empfaenger.removeAll(QString());
    if (empfaenger.isEmpty()) {
        e.meldung = QStringLiteral("Keine Empfänger-Adresse");
        return e;
    }
    for (const QString& a : empfaenger)
        if (!adresseBrauchbar(a)) {
            e.meldung = QStringLiteral("Ungültige Empfänger-Adresse: ") + a;
            return e;
        }
    for (const MailAnhang& a : nachricht.anhaenge)
        if (!QFileInfo(a.pfad).isFile()) {
            e.meldung = QStringLiteral("Anhang fehlt: ") + a.pfad;
            return e;
        }

    std::unique_ptr<CURL, void (*)(CURL*)> h(curl_easy_init(), curl_easy_cleanup);
    if (!h) {
        e.meldung = QStringLiteral("libcurl konnte nicht gestartet werden");
        return e;
    }
    CURL* c = h.get();
    char fehler[CURL_ERROR_SIZE] = {};
    const QByteArray schema = server.tls == MailTls::Implizit ? "smtps://" : "smtp://";
    const QByteArray url = schema + (host.contains(QLatin1Char(':')) ? "[" + host.toLatin1() + "]" : host.toLatin1()) +
                           ":" + QByteArray::number(server.port);
    const QByteArray benutzer = server.benutzer.toUtf8();
    const QByteArray passwort = server.passwort.toUtf8();
    const QByteArray von = "<" + nachricht.absender.adresse.trimmed().toLatin1() + ">";
    const QByteArray ca = QFile::encodeName(server.zertifikate);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, fehler);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    if (!benutzer.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, benutzer.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, passwort.constData());
    }
    curl_easy_setopt(c, CURLOPT_USE_SSL, server.tls == MailTls::Keine ? long(CURLUSESSL_NONE) : long(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(server.zeitlimit));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(server.zeitlimit));
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, von.constData());
    CurlListe rcpt;
    for (const QString& a : empfaenger) rcpt.add("<" + a.toLatin1() + ">");
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.l);

    // Header of the message (Bcc deliberately absent).
    CurlListe kopf;
    QList<QByteArray> an;
    for (const MailAdresse& a : nachricht.an) an << adressKopf(a);
    const QString domain = nachricht.absender.adresse.section(QLatin1Char('@'), 1).trimmed();
    kopf.add("Date: " + datumKopf());
    kopf.add("From: " + adressKopf(nachricht.absender));
    kopf.add("To: " + an.join(",\r\n "));
    kopf.add("Subject: " + kopfText(nachricht.betreff));
    kopf.add("Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@" +
             domain.toLatin1() + ">");
    if (nachricht.lesebestaetigung)
        kopf.add("Disposition-Notification-To: " + nachricht.absender.adresse.trimmed().toLatin1());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, kopf.l);

    std::unique_ptr<curl_mime, void (*)(curl_mime*)> mime(curl_mime_init(c), curl_mime_free);
    const QByteArray text = textMitCrLf(nachricht.text);
    curl_mimepart* teil = curl_mime_addpart(mime.get());
    curl_mime_data(teil, text.constData(), size_t(text.size()));
    curl_mime_type(teil, "text/plain; charset=UTF-8");
    curl_mime_encoder(teil, "quoted-printable");
    QMimeDatabase db;
    std::vector<std::unique_ptr<CurlListe>> teilkoepfe;
    for (const MailAnhang& a : nachricht.anhaenge) {
        curl_mimepart* p = curl_mime_addpart(mime.get());
        const QByteArray pfad = QFile::encodeName(a.pfad);
        if (curl_mime_filedata(p, pfad.constData()) != CURLE_OK) {
            e.meldung = QStringLiteral("Anhang kann nicht gelesen werden: ") + a.pfad;
            return e;
        }
        curl_mime_filename(p, nullptr);
        const QByteArray typ = db.mimeTypeForFile(a.name, QMimeDatabase::MatchExtension).name().toLatin1();
        curl_mime_type(p, typ.isEmpty() ? "application/octet-stream" : typ.constData());
        curl_mime_encoder(p, "base64");
        auto k = std::make_unique<CurlListe>();
        k->add(anhangKopf(a.name.isEmpty() ? QFileInfo(a.pfad).fileName() : a.name));
        curl_mime_headers(p, k->l, 0);
        teilkoepfe.push_back(std::move(k));
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

    const CURLcode rc = curl_easy_perform(c);
    if (rc == CURLE_OK) {
        e.ok = true;
        return e;
    }
    QString text2 = QString::fromUtf8(fehler).trimmed();
    if (text2.isEmpty()) text2 = QString::fromUtf8(curl_easy_strerror(rc));
    // libcurl never puts the password into its texts; make sure of it anyway.
    if (!server.passwort.isEmpty()) text2.replace(server.passwort, QStringLiteral("***"));
    e.meldung = text2;
    return e;
}

} // namespace wellar::online
