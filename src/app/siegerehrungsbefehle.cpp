#include "siegerehrungsbefehle.h"
#include "satzvergabe.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "awards/tausdruckgrafikseiten.h"
#include "awards/tausdruckleerseiten.h"
#include "awards/tausdruckpunktestand.h"
#include "awards/tdateiauswahl.h"
#include "awards/tfusstexte.h"
#include "awards/tsiegerehrung_regie.h"
#include "awards/urkundendialoge.h"
#include "print/druckplanung.h"

#include "dialoghelfer.h"

namespace wellar {

namespace {

Befehlsart registriert() {
    Befehlsart art;
    art.sperre = Sperrmodus::Registriert;
    return art;
}

// Graphic page 'G', title page 'T', cover page 'D' by the menu item.
char seitenart(QObject* sender) {
    const QString n = sender ? sender->objectName() : QString();
    if (n.endsWith(QLatin1String("Titelblatt1"))) return 'T';
    if (n.endsWith(QLatin1String("Deckblatt1"))) return 'D';
    return 'G';
}

void grafikseitenDialog(TForm1& f, char version) {
    TAusdruckGrafikseiten d(f.meet(), f.druckauftraege(), &f);
    d.Scalieren();
    d.Version = version;
    d.druckerAuswahl = f.befehlshaken().druckerAuswahl;
    d.FormActivate();
    d.exec();
}

PlannedJobParamsSatz alsParameter(const EinzelAuftragSatz& e) {
    PlannedJobParamsSatz p;
    p.Wert1 = e.Wert1;
    p.Wert2 = e.Wert2;
    p.Wert3 = e.Wert3;
    p.Wert4 = e.Wert4;
    p.Wert5 = e.Wert5;
    p.Text1 = e.Text1.text();
    p.Text2 = e.Text2.text();
    p.Text3 = e.Text3.text();
    p.Text4 = e.Text4.text();
    p.Text5 = e.Text5.text();
    return p;
}

void uebernimm(EinzelAuftragSatz& e, const PlannedJobParamsSatz& p) {
    e.Wert1 = p.Wert1;
    e.Wert2 = p.Wert2;
    e.Wert3 = p.Wert3;
    e.Wert4 = p.Wert4;
    e.Wert5 = p.Wert5;
    e.Text1.setPadded(p.Text1);
    e.Text2.setPadded(p.Text2);
    e.Text3.setPadded(p.Text3);
    e.Text4.setPadded(p.Text4);
    e.Text5.setPadded(p.Text5);
}

} // namespace

void registriereSiegerehrungsBefehle(TForm1& f) {
    // The control desk opens without the multi-user lock test: it only marks
    // ceremonies as held, under the ceremony list's own lock.
    f.registriereBefehl(QStringLiteral("Siegerehrung2Click"), [&f](QObject*) {
        f.fuehreAus(Befehlsart{}, [&f] {
            TSiegerehrung_Regie d(f.meet(), &f);
            d.Scalieren();
            d.exec();
        });
    });

    // Graphic, title and cover page: the last settings of the version come from
    // DruckGrafikseiten.dat and go back there after the dialog.
    f.registriereBefehl(QStringLiteral("Grafikseite1Click"), [&f](QObject* sender) {
        const char version = seitenart(sender);
        f.fuehreAus(registriert(), [&f, version] {
            const RecordFile<DruckePlanenSatz> datei(f.meet().path(kDruckGrafikseitenDat));
            legePlandateiAn(datei.path(), grafikseitenVorlage());
            DruckePlanenSatz satz = datei.read(0);
            const size_t eintrag = version == 'T' ? 1 : version == 'D' ? 2 : 0;
            PlannedJobParamsSatz& p = sitzungsschalter().PlannedJobParams;
            p = alsParameter(satz.EinzelAuftrag[eintrag]);
            if (version == 'D') p.Wert1 = 0;
            grafikseitenDialog(f, version);
            // The page's settings over the record as it is now, under the file's lock.
            aendereSatz(datei, 0, [&](Satzaenderung<DruckePlanenSatz>& jetzt) {
                uebernimm(jetzt.feld(&DruckePlanenSatz::EinzelAuftrag)[eintrag], p);
            });
            p.leeren();
        });
    });
    // A print plan's graphic or title page: its parameters are set by the plan.
    f.registriereBefehl(QStringLiteral("Grafikseite1Click_Ausfuehren"), [&f](QObject* sender) {
        const char version = seitenart(sender);
        f.fuehreAus(registriert(), [&f, version] { grafikseitenDialog(f, version); });
    });
    f.registriereBefehl(QStringLiteral("Leerseite1Click"), [&f](QObject*) {
        f.fuehreAus(registriert(), [&f] {
            TAusdruckLeerseiten d(f.meet(), f.druckauftraege(), &f);
            d.Scalieren();
            d.druckerAuswahl = f.befehlshaken().druckerAuswahl;
            d.FormActivate();
            d.exec();
        });
    });
    f.registriereBefehl(QStringLiteral("Futexte1Click"), [&f](QObject*) {
        f.fuehreAus(registriert(), [&f] {
            TFussTexte d(f.meet(), &f);
            d.Scalieren();
            if (d.FormActivate()) d.exec();
        });
    });
    // "aus Datei" of certificates and medals, and the banner picture.
    const auto dateiAuswahl = [&f](char version) {
        f.fuehreAus(registriert(), [&f, version] {
            TDateiAuswahl d(f.meet(), &f);
            d.Scalieren();
            d.Version = version;
            d.direktDruck = [&f, &d](const QString& datei, bool medaillen) {
                oeffneUrkundendruck(f.meet(), f.druckauftraege(), datei, medaillen, &d, f.befehlshaken().druckerAuswahl);
            };
            d.FormActivate();
            d.exec();
        });
    };
    f.registriereBefehl(QStringLiteral("UrkundenDirekt1Click"), [dateiAuswahl](QObject* sender) {
        const bool medaillen = sender && sender->objectName().endsWith(QLatin1String("MedaillenDirekt1"));
        dateiAuswahl(medaillen ? 'M' : 'U');
    });
    f.registriereBefehl(QStringLiteral("Werbegrafik1Click"), [dateiAuswahl](QObject*) { dateiAuswahl('W'); });

    // The points standing: printed, exported, or as certificate and medal data.
    const auto punktestand = [&f](bool drucker, bool urkunden, bool medaillen) {
        f.fuehreAus(registriert(), [&f, drucker, urkunden, medaillen] {
            TAusdruckPunkteStand d(f.meet(), f.druckauftraege(), &f);
            d.Scalieren();
            d.AusgabeAufDrucker = drucker;
            d.AusgabeInUrkunden = urkunden;
            d.AusgabeInMedaillen = medaillen;
            d.druckerAuswahl = f.befehlshaken().druckerAuswahl;
            d.direktDruck = [&f, &d](const QString& datei, bool m) {
                oeffneUrkundendruck(f.meet(), f.druckauftraege(), datei, m, &d, f.befehlshaken().druckerAuswahl);
            };
            d.ftpUpload = [&f](const QStringList& dateien) { f.StartFtpUpload(dateien, false, false, 0); };
            d.FormActivate();
            d.exec();
        });
    };
    f.registriereBefehl(QStringLiteral("Punktestand1Click"), [punktestand](QObject*) { punktestand(true, false, false); });
    f.registriereBefehl(QStringLiteral("Punktestandexportieren1Click"),
                        [punktestand](QObject*) { punktestand(false, false, false); });
    f.registriereBefehl(QStringLiteral("UrkundenausdemPunktestand1Click"), [punktestand](QObject* sender) {
        const bool medaillen = sender && sender->objectName().endsWith(QLatin1String("MedaillenAusDemPunktestand1"));
        punktestand(false, true, medaillen);
    });
}

} // namespace wellar
