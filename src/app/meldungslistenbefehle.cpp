#include "meldungslistenbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "lists/tausdruckmeldungsliste.h"

#include "meet.h"

namespace wellar {

namespace {

void zeigeMeldungsliste(TForm1& f, bool drucker, bool freiwasserItem) {
    Befehlsart art;
    art.sperre = Sperrmodus::Registriert;
    f.fuehreAus(art, [&f, drucker, freiwasserItem] {
        Meet& meet = f.meet();
        TAusdruckMeldungsliste dialog(meet, &f.druckauftraege(), &f);
        dialog.Scalieren();
        // The open-water items open the ordinary entry list in a pool meet.
        dialog.FreiwasserMeldeergebnis = freiwasserItem && meet.titelSatz().Freiwasser;
        dialog.AusgabeAufDrucker = drucker;
        dialog.druckerWechsel = f.befehlshaken().druckerAuswahl;
        dialog.vorgabeVonWk = sitzungsschalter().PlannedJobParams.Wert1;
        dialog.vorgabeBisWk = sitzungsschalter().PlannedJobParams.Wert2;
        dialog.FormActivate();
        dialog.exec();
    });
}

} // namespace

void registriereMeldungslistenBefehle(TForm1& f) {
    f.registriereBefehl(QStringLiteral("Meldungsliste2Click"), [&f](QObject*) { zeigeMeldungsliste(f, true, false); });
    f.registriereBefehl(QStringLiteral("Meldungslisteexportieren1Click"), [&f](QObject*) { zeigeMeldungsliste(f, false, false); });
    f.registriereBefehl(QStringLiteral("Meldeergebnis_Freiwasser2Click"), [&f](QObject*) { zeigeMeldungsliste(f, true, true); });
    f.registriereBefehl(QStringLiteral("ExportMeldeergebnis_Freiwasser1Click"),
                        [&f](QObject*) { zeigeMeldungsliste(f, false, true); });
}

} // namespace wellar
