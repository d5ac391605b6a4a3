#include "laufanzeigeftp.h"

#include "paths.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace wellar::kestrov {

online::Zugang uploadZugang(const FtpZugang& z) {
    online::Zugang a;
    a.host = z.host;
    a.benutzer = z.benutzer;
    a.passwort = z.passwort;
    a.port = z.port;
    a.verzeichnis = z.verzeichnis;
    a.protokoll = z.sftp ? online::Protokoll::Sftp : z.ftps ? online::Protokoll::Ftps : online::Protokoll::Ftp;
    return a;
}

void LaufanzeigeFtp::lade(const LaufanzeigeUploadAuftrag& auftrag) {
    if (auftrag.dateien.isEmpty()) return;
    online::Hochladeoptionen o;
    QString stamm = auftrag.zugang.lokalesStammverzeichnis.trimmed();
    stamm.replace(QLatin1Char('\\'), QLatin1Char('/'));
    o.lokalerStamm = stamm.isEmpty() ? auftrag.exportOrdner : resolvePath(joinPath(auftrag.exportOrdner, stamm));
    o.knownHosts = knownHosts;
    o.zertifikate = zertifikate;
    o.nachrichten = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    // Unshown: a new SFTP server key cannot be confirmed here (Wellar's upload asks).
    const online::Ergebnis e = online::ladeHoch(uploadZugang(auftrag.zugang), auftrag.dateien, o);
    if (e.ok()) return;
    if (fehlerAnzeige) fehlerAnzeige(e.meldung);
    else QMessageBox::critical(nullptr, QStringLiteral("Fehler"), e.meldung);
}

} // namespace wellar::kestrov
