#include "kampfgerichtbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"

#include "export/meldungenexport.h"
#include "judges/kampfgerichtdateien.h"
#include "judges/kampfgerichtausgabe.h"
#include "judges/tbittewarten.h"
#include "judges/tkampfgerichtdlg.h"
#include "judges/tkampfrichterberechnen.h"
#include "judges/tkampfrichterdlg.h"
#include "judges/tkampfrichterexport.h"
#include "judges/tkari_qrcode.h"
#include "people/kampfrichterarchivhaken.h"
#include "people/tvereindlg.h"
#include "print/druckkit.h"

#include "ftpstart.h"
#include "sperren.h"

#include <QApplication>
#include <QPointer>

namespace wellar {

namespace {

// The wait cursor until the panel shows, the arrow again on every way out.
struct Wartecursor {
    Wartecursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Wartecursor() { ende(); }
    void ende() {
        if (!an) return;
        an = false;
        QApplication::restoreOverrideCursor();
        QApplication::processEvents();
    }
    bool an = true;
};

void oeffneKampfgericht(TForm1& f, bool drucker) {
    Meet& meet = f.meet();
    // The window stays disabled from the lock test to the end, also when the size
    // check ends the command.
    f.fensterAktiv(false);
    struct Fenster {
        TForm1& f;
        ~Fenster() { f.fensterAktiv(true); }
    } fenster{f};
    if (!meet.isOpen() || PruefeSperre(meet)) return;
    if (!CheckJudgesPanelSize(meet, anzahlAbschnitte(meet))) return;
    Befehlsart art;
    art.sperre = Sperrmodus::Registriert;
    f.fuehreAus(art, [&f, &meet, drucker] {
        TBitteWarten warten(&f);
        warten.Scalieren();
        warten.show();
        QApplication::processEvents();
        Wartecursor cursor;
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
        cursor.ende();
        d.exec();
    });
}

void zeigeKampfrichter(Meet& meet, QWidget* eltern, const QString& verein, const QString& name) {
    TKampfrichterDlg d(meet, eltern);
    d.Scalieren();
    d.VorgabeVerein = verein;
    d.VorgabeName = name;
    d.FormActivate();
    d.exec();
}

} // namespace

void registriereKampfgerichtBefehle(TForm1& f) {
    f.registriereBefehl(QStringLiteral("Kampfgericht1Click"), [&f](QObject*) { oeffneKampfgericht(f, true); });
    f.registriereBefehl(QStringLiteral("Kampfgerichtexportieren1Click"), [&f](QObject*) { oeffneKampfgericht(f, false); });
    f.registriereBefehl(QStringLiteral("Kampfrichter1Click"), [&f](QObject*) {
        Befehlsart art;
        art.sperre = Sperrmodus::Registriert;
        f.fuehreAus(art, [&f] { zeigeKampfrichter(f.meet(), &f, QString(), QString()); });
    });
    f.registriereBefehl(QStringLiteral("KampfrichterQRCodes1Click"), [&f](QObject*) {
        f.fuehreAus(Befehlsart{}, [&f] {
            TKari_QRCode d(&f.druckauftraege(), &f);
            d.Scalieren();
            d.exec();
        });
    });
    KampfrichterDialog() = [](Meet& meet, QWidget* eltern, const QString& verein) { zeigeKampfrichter(meet, eltern, verein, QString()); };
    kampfrichterArchivDialog() = bearbeiteArchivKampfrichter;
    // The panel's start page follows the last page printed, its section the current
    // event record of the open meet (the heat overview keeps it on the heat it saves).
    QPointer<TForm1> fenster(&f);
    kampfgerichtHaken().LetzteProtokollSeite = [fenster] { return fenster ? int(fenster->druckauftraege().kit().LastPrintedPageNumber) : 0; };
    kampfgerichtHaken().AktuellerAbschnitt = [fenster] { return fenster ? int(fenster->meet().puffer().wk.Abschnitt) : 0; };
    kampfrichterDlgAufruf() = zeigeKampfrichter;
    kampfrichterBerechnenAufruf() = [](Meet& meet, QWidget* eltern, int N) {
        TKampfrichterBerechnen d(meet, N, eltern);
        d.Scalieren();
        if (d.FormActivate()) d.exec();
    };
    KampfrichterExportAuswahl() = waehleKampfrichterFuerExport;
}

} // namespace wellar
