#include "setzbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "heats/tjahrgangsauswahl.h"
#include "heats/tsortieren_st.h"
#include "hinweis.h"
#include "meet.h"

namespace wellar {

void registriereSetzBefehle(TForm1& f) {
    // "Meldeergebnis > sortieren": seeding needs an up-to-date entry list, so the
    // office confirms it first (team championships seed by rotation instead).
    f.registriereBefehl(QStringLiteral("Meldeergebnis1Click"), [&f](QObject*) {
        Befehlsart art;
        art.sperre = Sperrmodus::Exklusiv;
        f.fuehreAus(art, [&f] {
            Meet& meet = f.meet();
            TSortieren_ST dialog(meet, &f);
            TJahrgangsauswahl jahrgaenge(&dialog);
            dialog.jahrgangsauswahl = &jahrgaenge;
            dialog.lauf2FuellenVorgabe = f.fensterwerte.checkLauf2Fuellen;
            dialog.Scalieren();
            jahrgaenge.Scalieren();
            if (!meet.titelSatz().DMSVeranstaltung &&
                ZeigeMeldung(QStringLiteral("Das Sortieren des Meldeergebnisses setzt eine\na k t u e l l e   Meldungsliste voraus.\n"
                                            "Wurden zwischenzeitlich Daten geändert,\nso ist vorher die Meldungsliste neu zu sortieren.\n"
                                            "(Ausnahme: Rotationsverfahren)\n\nIst die Meldungsliste aktuell ?"),
                             2, 2, skJa, skNein, 0, 0, 'C', 2, mrJa, false) != mrJa)
                return;
            dialog.exec();
        });
    });
}

} // namespace wellar
