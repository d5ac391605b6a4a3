#include "hochladen.h"
#include "platform/systemgrund.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <curl/curl.h>

#include <cstring>

namespace wellar::online {

namespace {

void curlEinmalStarten() {
    static const bool gestartet = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)gestartet;
}

QString ohneBlanks(const QString& s) { return s.trimmed(); }

// Folder parts of a target folder; '\' counts as '/'.
QStringList teile(const QString& pfad) {
    QString p = pfad;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

QString kodiert(const QString& teil) { return QString::fromLatin1(QUrl::toPercentEncoding(teil)); }

bool hostZulaessig(const QString& host) {
    if (host.isEmpty()) return false;
    for (QChar c : host)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('_') ||
              c == QLatin1Char(':') || c == QLatin1Char('[') || c == QLatin1Char(']')))
            return false;
    return true;
}

QString fingerabdruck(const curl_khkey* k) {
    if (!k || !k->key) return {};
    const QByteArray roh = k->len ? QByteArray(k->key, int(k->len)) : QByteArray::fromBase64(QByteArray(k->key));
    QByteArray b = QCryptographicHash::hash(roh, QCryptographicHash::Sha256).toBase64();
    while (b.endsWith('=')) b.chop(1);
    return QStringLiteral("SHA256:") + QString::fromLatin1(b);
}

struct Lauf {
    CURL* h = nullptr;
    char fehler[CURL_ERROR_SIZE] = {};
    const Hochladeoptionen* opt = nullptr;
    QString host;
    bool hostGeaendert = false;
    bool hostAbgelehnt = false;
    QString abdruck;
    // The file being sent: text files from memory (line ends made LF, which FTP's
    // ASCII mode sends as CR LF), others from disk.
    QByteArray puffer;
    qint64 pufferPos = 0;
    QFile* datei = nullptr;
    bool lesefehler = false;
};

size_t lies(char* ziel, size_t groesse, size_t anzahl, void* p) {
    auto* l = static_cast<Lauf*>(p);
    const qint64 max = qint64(groesse * anzahl);
    if (l->datei) {
        const qint64 n = l->datei->read(ziel, max);
        if (n < 0) {
            l->lesefehler = true;
            return CURL_READFUNC_ABORT;
        }
        return size_t(n);
    }
    const qint64 n = qMin(max, qint64(l->puffer.size()) - l->pufferPos);
    if (n > 0) std::memcpy(ziel, l->puffer.constData() + l->pufferPos, size_t(n));
    l->pufferPos += n;
    return size_t(n);
}

size_t verwirf(char*, size_t groesse, size_t anzahl, void*) { return groesse * anzahl; }

int fortschritt(void* p, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* l = static_cast<Lauf*>(p);
    if (l->opt->nachrichten) l->opt->nachrichten();
    return 0;
}

int schluesselPruefen(CURL*, const curl_khkey*, const curl_khkey* gefunden, enum curl_khmatch treffer, void* p) {
    auto* l = static_cast<Lauf*>(p);
    l->abdruck = fingerabdruck(gefunden);
    switch (treffer) {
    case CURLKHMATCH_OK: return CURLKHSTAT_FINE;
    case CURLKHMATCH_MISMATCH: l->hostGeaendert = true; return CURLKHSTAT_REJECT;
    default: break;
    }
    if (l->opt->neuerHostschluessel && l->opt->neuerHostschluessel(l->host, l->abdruck)) return CURLKHSTAT_FINE_ADD_TO_FILE;
    l->hostAbgelehnt = true;
    return CURLKHSTAT_REJECT;
}

QString curlText(const Lauf& l, CURLcode rc) {
    const QString t = QString::fromUtf8(l.fehler).trimmed();
    return t.isEmpty() ? QString::fromUtf8(curl_easy_strerror(rc)) : t;
}

bool istVerbindungsfehler(CURLcode rc) {
    switch (rc) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_LOGIN_DENIED:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_SSH:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_URL_MALFORMAT: return true;
    default: return false;
    }
}

// Failures of the connection itself (first request of the run).
Ergebnis verbindungsfehler(const Lauf& l, CURLcode rc, Protokoll p) {
    Ergebnis e;
    if (l.hostGeaendert) {
        e.art = Fehlerart::Hostschluessel;
        e.meldung = QStringLiteral("Der Schlüssel des Servers ") + l.host +
                    QStringLiteral(" hat sich geändert !\n\nDas Hochladen wurde abgebrochen, weil sich ein anderer Rechner "
                                   "als dieser Server ausgeben könnte.\n\nSHA256-Fingerabdruck des neuen Schlüssels:\n") +
                    l.abdruck;
        return e;
    }
    if (l.hostAbgelehnt) {
        e.art = Fehlerart::Hostschluessel;
        e.meldung = QStringLiteral("Der Schlüssel des Servers ") + l.host +
                    QStringLiteral(" ist noch nicht bestätigt.\n\nSHA256-Fingerabdruck:\n") + l.abdruck +
                    QStringLiteral("\n\nBitte laden Sie einmal mit dem ftp-Dialog hoch und bestätigen Sie den Schlüssel.");
        return e;
    }
    if (p == Protokoll::Ftps && (rc == CURLE_PEER_FAILED_VERIFICATION || rc == CURLE_SSL_CACERT_BADFILE ||
                                 rc == CURLE_SSL_CONNECT_ERROR || rc == CURLE_SSL_CERTPROBLEM)) {
        e.art = Fehlerart::Zertifikat;
        e.meldung = QStringLiteral("Das Zertifikat des Servers konnte nicht bestätigt werden.\n"
                                   "Es wurde nichts übertragen.\n\n") + curlText(l, rc);
        return e;
    }
    if (rc == CURLE_USE_SSL_FAILED) {
        e.art = Fehlerart::Zertifikat;
        e.meldung = QStringLiteral("Der Server bietet keine verschlüsselte Verbindung (TLS) an.\n"
                                   "Es wurde nichts übertragen.\n\nWählen Sie \"ftp\" nur für Server ohne TLS.");
        return e;
    }
    e.art = Fehlerart::Login;
    e.meldung = kLoginFehlgeschlagen;
    return e;
}

} // namespace

Protokoll protokollAusText(const QString& text) {
    const QString t = text.trimmed().toUpper();
    if (t == QStringLiteral("SFTP")) return Protokoll::Sftp;
    if (t == QStringLiteral("FTPS")) return Protokoll::Ftps;
    return Protokoll::Ftp;
}

QString protokollText(Protokoll p) {
    switch (p) {
    case Protokoll::Sftp: return QStringLiteral("SFTP");
    case Protokoll::Ftps: return QStringLiteral("FTPS");
    default: return QStringLiteral("FTP");
    }
}

QString standardKnownHosts() {
    QString basis = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (basis.isEmpty()) basis = QDir::homePath() + QStringLiteral("/.config");
    return basis + QStringLiteral("/wellar/known_hosts");
}

QString RelativerUnterordner(const QString& datei, const QString& lokalerStamm) {
    QString ordner = QFileInfo(datei).path();
    ordner.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString stamm = lokalerStamm;
    stamm.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (stamm.endsWith(QLatin1Char('/'))) stamm.chop(1);
    if (stamm.isEmpty()) return {};
    if (ordner.compare(stamm, Qt::CaseInsensitive) == 0) return {};
    if (!ordner.startsWith(stamm + QLatin1Char('/'), Qt::CaseInsensitive)) return {};
    return teile(ordner.mid(stamm.size())).join(QLatin1Char('/'));
}

bool alsText(const QString& datei) {
    const QString s = QFileInfo(datei).suffix().toUpper();
    return s == QStringLiteral("TXT") || s == QStringLiteral("CSV") || s == QStringLiteral("HTM") ||
           s == QStringLiteral("HTML");
}

QString hostschluesselFrage(const QString& host, const QString& abdruck) {
    return QStringLiteral("Der SFTP-Server ") + host +
           QStringLiteral(" ist auf diesem Rechner noch unbekannt.\n\nSHA256-Fingerabdruck seines Schlüssels:\n") + abdruck +
           QStringLiteral("\n\nStimmt dieser Fingerabdruck mit dem Ihres Servers überein ?\n"
                          "( \"Ja\" merkt sich den Schlüssel )");
}

Ergebnis ladeHoch(const Zugang& zugang, const QStringList& dateien, const Hochladeoptionen& optionen) {
    curlEinmalStarten();
    Lauf l;
    l.opt = &optionen;
    l.host = ohneBlanks(zugang.host);
    const Protokoll p = zugang.protokoll;
    const bool sftp = p == Protokoll::Sftp;

    if (!hostZulaessig(l.host)) return Ergebnis{Fehlerart::Login, kLoginFehlgeschlagen, 0};

    // Base URL of the target folder.
    bool zahl = false;
    const int port = ohneBlanks(zugang.port).toInt(&zahl);
    QString basis = (sftp ? QStringLiteral("sftp://") : QStringLiteral("ftp://")) + l.host;
    if (zahl && port > 0 && port < 65536) basis += QLatin1Char(':') + QString::number(port);
    const QString ziel = zugang.verzeichnis.trimmed();
    const bool absolut = ziel.startsWith(QLatin1Char('/')) || ziel.startsWith(QLatin1Char('\\'));
    const QStringList zielTeile = teile(ziel);
    QString pfad;
    if (sftp && !absolut) pfad = QStringLiteral("/~");
    for (int i = 0; i < zielTeile.size(); ++i)
        pfad += QLatin1Char('/') + ((i == 0 && absolut && !sftp) ? QStringLiteral("%2F") : QString()) + kodiert(zielTeile[i]);
    if (!sftp && absolut && zielTeile.isEmpty()) pfad = QStringLiteral("/%2F");
    basis += pfad;

    l.h = curl_easy_init();
    if (!l.h) return Ergebnis{Fehlerart::Login, kLoginFehlgeschlagen, 0};
    struct Freigabe {
        CURL* h;
        ~Freigabe() { curl_easy_cleanup(h); }
    } freigabe{l.h};

    const QByteArray benutzer = ohneBlanks(zugang.benutzer).toUtf8();
    const QByteArray passwort = ohneBlanks(zugang.passwort).toUtf8();
    CURL* h = l.h;
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, l.fehler);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_USERNAME, benutzer.constData());
    curl_easy_setopt(h, CURLOPT_PASSWORD, passwort.constData());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, long(qMax(5, optionen.zeitlimit)));
    curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(qMax(5, optionen.zeitlimit)));
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, fortschritt);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &l);
    curl_easy_setopt(h, CURLOPT_READFUNCTION, lies);
    curl_easy_setopt(h, CURLOPT_READDATA, &l);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, verwirf);
    QByteArray knownHosts;
    if (sftp) {
        curl_easy_setopt(h, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_PASSWORD));
        curl_easy_setopt(h, CURLOPT_IPRESOLVE, long(CURL_IPRESOLVE_V4));
        const QString kh = optionen.knownHosts.isEmpty() ? standardKnownHosts() : optionen.knownHosts;
        const QString khOrdner = QFileInfo(kh).path();
        if (!QFileInfo::exists(khOrdner)) {
            QDir().mkpath(khOrdner);
            QFile::setPermissions(khOrdner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        if (!QFileInfo::exists(kh)) {
            QFile f(kh);
            if (f.open(QIODevice::WriteOnly)) f.close();
            QFile::setPermissions(kh, QFile::ReadOwner | QFile::WriteOwner);
        }
        knownHosts = QFile::encodeName(kh);
        curl_easy_setopt(h, CURLOPT_SSH_KNOWNHOSTS, knownHosts.constData());
        curl_easy_setopt(h, CURLOPT_SSH_KEYFUNCTION, schluesselPruefen);
        curl_easy_setopt(h, CURLOPT_SSH_KEYDATA, &l);
    } else {
        if (p == Protokoll::Ftps) {
            // Explicit TLS, required on both connections; certificate and host checked.
            // Passive data connections: the server cannot follow an encrypted PORT
            // through firewalls, and TLS on active data connections is unreliable.
            curl_easy_setopt(h, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
            curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
            curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
            if (!optionen.zertifikate.isEmpty())
                curl_easy_setopt(h, CURLOPT_CAINFO, QFile::encodeName(optionen.zertifikate).constData());
        } else {
            curl_easy_setopt(h, CURLOPT_FTPPORT, "-");
        }
    }

    // Connect, log in and enter the target folder, which is never created.
    {
        const QByteArray url = (basis + QLatin1Char('/')).toUtf8();
        curl_easy_setopt(h, CURLOPT_URL, url.constData());
        if (!sftp) curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
        l.fehler[0] = 0;
        const CURLcode rc = curl_easy_perform(h);
        if (rc != CURLE_OK) {
            if (!l.hostGeaendert && !l.hostAbgelehnt && !istVerbindungsfehler(rc) &&
                rc != CURLE_PEER_FAILED_VERIFICATION && rc != CURLE_USE_SSL_FAILED && rc != CURLE_SSL_CONNECT_ERROR &&
                rc != CURLE_SSL_CACERT_BADFILE && rc != CURLE_SSL_CERTPROBLEM)
                return Ergebnis{Fehlerart::Zielverzeichnis, kZielverzeichnisFehlgeschlagen, 0};
            return verbindungsfehler(l, rc, p);
        }
        if (!sftp) curl_easy_setopt(h, CURLOPT_NOBODY, 0L);
    }

    Ergebnis e;
    // Sub-folders below the target are made as needed.
    curl_easy_setopt(h, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    for (int i = 0; i < dateien.size(); ++i) {
        const QString& d = dateien[i];
        if (optionen.fortschritt) optionen.fortschritt(i + 1, dateien.size());
        if (optionen.nachrichten) optionen.nachrichten();
        const QString name = QFileInfo(d).fileName();
        QFile f(d);
        if (!f.open(QIODevice::ReadOnly)) {
            e.art = Fehlerart::Datei;
            e.meldung = QStringLiteral("Die Datei\n") + d + QStringLiteral("\nkann nicht gelesen werden.\n\n") + systemgrundDeutsch(f.errorString());
            return e;
        }
        const bool text = !sftp && alsText(d);
        l.datei = nullptr;
        l.puffer.clear();
        l.pufferPos = 0;
        l.lesefehler = false;
        if (text) {
            l.puffer = f.readAll();
            l.puffer.replace("\r\n", "\n");
            curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(-1));
        } else {
            l.datei = &f;
            curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(f.size()));
        }
        curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, text ? 1L : 0L);
        QString url = basis;
        for (const QString& t : teile(RelativerUnterordner(d, optionen.lokalerStamm))) url += QLatin1Char('/') + kodiert(t);
        url += QLatin1Char('/') + kodiert(name);
        const QByteArray u = url.toUtf8();
        curl_easy_setopt(h, CURLOPT_URL, u.constData());
        l.fehler[0] = 0;
        const CURLcode rc = curl_easy_perform(h);
        l.datei = nullptr;
        if (rc != CURLE_OK) {
            e.art = l.lesefehler ? Fehlerart::Datei : Fehlerart::Uebertragung;
            e.meldung = QStringLiteral("Fehler beim Hochladen von\n") + name + QStringLiteral("\n\n") + curlText(l, rc);
            return e;
        }
        ++e.gesendet;
    }
    return e;
}

} // namespace wellar::online
