#include "urkundenbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "awards/tberechneurkunden.h"
#include "awards/turkundenauswk.h"
#include "awards/urkundendialoge.h"
#include "awards/urkundenkalibrierung.h"
#include "print/tstartkartensetup.h"
#include "rankings/ranglistenschreiber.h"

namespace wellar {

namespace {

bool fuerMedaillen(QObject* sender, const char* menue, const char* knopf) {
    const QString name = sender ? sender->objectName() : QString();
    return name.endsWith(QLatin1String(menue)) || (knopf && name == QLatin1String(knopf));
}

Befehlsart registriert(bool fensterAus) {
    Befehlsart art;
    art.sperre = Sperrmodus::Registriert;
    art.fensterAus = fensterAus;
    return art;
}

} // namespace

void registriereUrkundenBefehle(TForm1& f) {
    const auto drucken = [&f](const QString& datei, bool medaillen) {
        oeffneUrkundendruck(f.meet(), f.druckauftraege(), datei, medaillen, &f, f.befehlshaken().druckerAuswahl);
    };
    ranglistenSchreiber().urkundenDruck = drucken;
    // The printer calibration of certificates and medal labels.
    versatzKalibrierDialog() = [&f](const QString&, const QString& drucker, bool medaillen, QWidget* parent) {
        TStartkartenSetup d(f.druckauftraege(), f.ctx().programFolder, medaillen ? Kalibrierart::Medaillen : Kalibrierart::Urkunden, parent);
        d.drucker = drucker;
        d.Scalieren();
        return d.exec() == QDialog::Accepted;
    };
    f.registriereBefehl(QStringLiteral("UrkundenausWettkmpfen1Click"), [&f, drucken](QObject* sender) {
        const bool medaillen = fuerMedaillen(sender, "MedaillenausWettkmpfen1", "SpeedMenu22");
        f.fuehreAus(registriert(true), [&f, drucken, medaillen] {
            TUrkundenAusWK d(f.meet(), &f);
            d.Scalieren();
            d.Urkunden = !medaillen;
            d.Medaillen = medaillen;
            d.direktDruck = drucken;
            d.exec();
        });
    });
    f.registriereBefehl(QStringLiteral("Urkundenberechnen1Click"), [&f](QObject* sender) {
        const bool medaillen = fuerMedaillen(sender, "Medaillenberechnen1", nullptr);
        f.fuehreAus(registriert(false), [&f, medaillen] {
            TBerechneUrkunden d(f.meet(), f.druckauftraege(), &f);
            d.Scalieren();
            if (medaillen) d.Version = 77;
            d.druckerAuswahl = f.befehlshaken().druckerAuswahl;
            d.exec();
        });
    });
}

} // namespace wellar
