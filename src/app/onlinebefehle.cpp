#include "onlinebefehle.h"

#include "hauptfenster.h"
#include "menues.h"
#include "online/tftp_upload.h"

#include "ftpstart.h"
#include "paths.h"

#include <QAction>

namespace wellar {

namespace {

// The open meet's Export folder, found without regard to case.
QString exportOrdnerDerVeranstaltung(TForm1& f) {
    if (!f.meet().isOpen()) return {};
    return withSlash(resolvePath(joinPath(f.meet().folder(), QStringLiteral("Export"))));
}

void richteUploadEin(TForm1& f) {
    Tftp_Upload* d = f.ftpUpload();
    if (!d) return;
    d->umgebung.exportOrdner = [&f] { return exportOrdnerDerVeranstaltung(f); };
    d->umgebung.uebernehmen = [&f](const QStringList& zeilen, bool hintergrund) {
        QStringList& daten = f.fensterwerte.ftpdaten;
        while (daten.size() < zeilen.size()) daten << QString();
        for (int i = 0; i < zeilen.size(); ++i) daten[i] = zeilen[i];
        QAction* a = f.menuItem(QStringLiteral("automftpStart1"));
        setzeTag(a, 1);
        a->setChecked(hintergrund);
        if (QAction* m2 = f.menuItem(QStringLiteral("M2_automftpStart1"))) m2->setChecked(hintergrund);
    };
}

} // namespace

void registriereOnlineBefehle(TForm1& f) {
    f.befehlshaken().ftpUpload = [&f](const FtpUebergabe& u) {
        if (!f.ftpUpload()) return;
        richteUploadEin(f);
        f.ftpUpload()->starte(f.fensterwerte.ftpdaten, u.hintergrund, u.dateien, u.nurDaten, u.okMeldungPflicht,
                              u.verlaufAnzeige);
    };
    setzeFtpStarter([&f](const QStringList& dateien, bool nurDaten, bool okMeldungPflicht, FtpVerlauf verlauf) {
        f.StartFtpUpload(dateien, nurDaten, okMeldungPflicht, verlauf ? 1 : 0, std::move(verlauf));
    });
}

} // namespace wellar
