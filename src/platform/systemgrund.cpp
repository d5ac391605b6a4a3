#include "systemgrund.h"

#include <QHash>

#include <cerrno>
#include <cstring>

namespace wellar {

QString systemgrund(int fehlerNr) {
    switch (fehlerNr) {
    case 0: return QStringLiteral("kein Fehler");
    case EPERM: return QStringLiteral("Vorgang nicht erlaubt");
    case ENOENT: return QStringLiteral("Datei oder Ordner nicht gefunden");
    case EINTR: return QStringLiteral("Unterbrochen");
    case EIO: return QStringLiteral("Ein-/Ausgabefehler");
    case ENXIO: return QStringLiteral("Gerät oder Adresse nicht gefunden");
    case E2BIG: return QStringLiteral("Argumentliste zu lang");
    case EBADF: return QStringLiteral("Ungültige Dateinummer");
    case ECHILD: return QStringLiteral("Kein Kindprozess");
    case EAGAIN: return QStringLiteral("Vorübergehend nicht verfügbar");
    case ENOMEM: return QStringLiteral("Nicht genügend Arbeitsspeicher");
    case EACCES: return QStringLiteral("Zugriff verweigert");
    case EFAULT: return QStringLiteral("Ungültige Adresse");
    case EBUSY: return QStringLiteral("Gerät oder Datei belegt");
    case EEXIST: return QStringLiteral("Die Datei besteht bereits");
    case EXDEV: return QStringLiteral("Nicht über die Grenze des Laufwerks hinweg möglich");
    case ENODEV: return QStringLiteral("Gerät nicht gefunden");
    case ENOTDIR: return QStringLiteral("Kein Ordner");
    case EISDIR: return QStringLiteral("Es ist ein Ordner");
    case EINVAL: return QStringLiteral("Ungültiges Argument");
    case ENFILE:
    case EMFILE: return QStringLiteral("Zu viele offene Dateien");
    case ETXTBSY: return QStringLiteral("Die Datei wird gerade ausgeführt");
    case EFBIG: return QStringLiteral("Die Datei ist zu groß");
    case ENOSPC: return QStringLiteral("Kein Platz mehr auf dem Laufwerk");
    case ESPIPE: return QStringLiteral("Positionieren nicht möglich");
    case EROFS: return QStringLiteral("Das Laufwerk ist schreibgeschützt");
    case EMLINK: return QStringLiteral("Zu viele Verknüpfungen");
    case EPIPE: return QStringLiteral("Verbindung unterbrochen");
    case ENAMETOOLONG: return QStringLiteral("Der Name ist zu lang");
    case ENOLCK: return QStringLiteral("Keine Sperre verfügbar");
    case ENOSYS:
    case EOPNOTSUPP: return QStringLiteral("Vom System nicht unterstützt");
    case ENOTEMPTY: return QStringLiteral("Der Ordner ist nicht leer");
    case ELOOP: return QStringLiteral("Zu viele symbolische Verknüpfungen");
    case EDQUOT: return QStringLiteral("Speicherkontingent überschritten");
    case ESTALE: return QStringLiteral("Die Datei auf dem Netzlaufwerk ist nicht mehr gültig");
    case ETIMEDOUT: return QStringLiteral("Zeitüberschreitung");
    case ECONNREFUSED: return QStringLiteral("Verbindung abgelehnt");
    case ECONNRESET: return QStringLiteral("Verbindung zurückgesetzt");
    case EHOSTUNREACH: return QStringLiteral("Rechner nicht erreichbar");
    case ENETUNREACH: return QStringLiteral("Netz nicht erreichbar");
    case EOVERFLOW: return QStringLiteral("Wert zu groß für den Datentyp");
    case ENOTCONN: return QStringLiteral("Keine Verbindung");
    case ENOBUFS: return QStringLiteral("Kein Pufferplatz verfügbar");
    case ECANCELED: return QStringLiteral("Abgebrochen");
    default: return QStringLiteral("Systemfehler Nr. %1").arg(fehlerNr);
    }
}

QString systemgrundDeutsch(const QString& text) {
    // The C library's texts, by number: built once (every number it knows).
    static const QHash<QString, int> nummern = [] {
        QHash<QString, int> h;
        for (int n = 0; n < 256; ++n) {
            const QString t = QString::fromLocal8Bit(std::strerror(n));
            if (!h.contains(t)) h.insert(t, n);
        }
        return h;
    }();
    const auto it = nummern.constFind(text);
    if (it != nummern.constEnd()) return systemgrund(it.value());
    // Qt's own word where the system gave no number.
    if (text == QLatin1String("Unknown error")) return QStringLiteral("Unbekannter Fehler");
    return text;
}

} // namespace wellar
