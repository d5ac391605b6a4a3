#include "medaillenbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "rankings/tausdruckmedaillenspiegel.h"
#include "rankings/tinitspeedschalter.h"

#include "ftpstart.h"

namespace wellar {

namespace {

void zeigeMedaillenspiegel(TForm1& f, bool druck) {
    Befehlsart art;
    art.sperre = Sperrmodus::Registriert;
    f.fuehreAus(art, [&f, druck] {
        TAusdruckMedaillenspiegel d(f.druckauftraege(), &f);
        d.AusgabeAufDrucker = druck;
        d.druckerWechsel = f.befehlshaken().druckerAuswahl;
        d.LabelBesonderes = besondereMarke();
        d.Scalieren();
        d.exec();
    });
}

} // namespace

void registriereMedaillenBefehle(TForm1& f) {
    f.registriereBefehl(QStringLiteral("Medaillenspiegel1Click"), [&f](QObject*) { zeigeMedaillenspiegel(f, true); });
    f.registriereBefehl(QStringLiteral("Medaillenspiegelexportieren1Click"), [&f](QObject*) { zeigeMedaillenspiegel(f, false); });
    // "Dashboard konfigurieren": the main window's frame registers the workstation
    // and rebuilds the dashboard afterwards.
    f.befehlshaken().dashboardDialog = [&f](QWidget* eltern) {
        TInitSpeedSchalter d(f.meet(), eltern);
        d.Scalieren();
        d.exec();
    };
}

} // namespace wellar
