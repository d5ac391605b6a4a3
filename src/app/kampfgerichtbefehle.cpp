#include "kampfgerichtbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"

#include "judges/kampfgerichtausgabe.h"
#include "judges/tbittewarten.h"
#include "judges/tkampfgerichtdlg.h"

#include "ftpstart.h"

#include <QApplication>

namespace wellar {

namespace {

void oeffneKampfgericht(TForm1& f, bool drucker) {
    Meet& meet = f.meet();
    if (!CheckJudgesPanelSize(meet, anzahlAbschnitte(meet))) return;
    Befehlsart art;
    art.sperre = Sperrmodus::Registriert;
    f.fuehreAus(art, [&f, &meet, drucker] {
        TBitteWarten warten(&f);
        warten.Scalieren();
        warten.show();
        QApplication::processEvents();
        TKampfgerichtDlg d(meet, &f.druckauftraege(), &f);
        d.AusgabeAufDrucker = drucker;
        d.AnzahlEintraegeKampfgericht = anzahlKampfgerichtZeilen(meet.ctx());
        d.homepageModus = !drucker && sitzungsschalter().CheckExportHTML && besondereMarke().startsWith(QStringLiteral("#HP#"));
        d.StartFtpUpload = [&f](const QStringList& dateien) { f.StartFtpUpload(dateien, false, false, 0); };
        d.Aufbau();
        d.Scalieren();
        d.FormActivate();
        warten.hide();
        d.exec();
    });
}

} // namespace

void registriereKampfgerichtBefehle(TForm1& f) {
    f.registriereBefehl(QStringLiteral("Kampfgericht1Click"), [&f](QObject*) { oeffneKampfgericht(f, true); });
    f.registriereBefehl(QStringLiteral("Kampfgerichtexportieren1Click"), [&f](QObject*) { oeffneKampfgericht(f, false); });
}

} // namespace wellar
