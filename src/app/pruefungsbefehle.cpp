#include "pruefungsbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "opening/pruefzustand.h"
#include "opening/staffelpruefungen.h"

namespace wellar {

void registrierePruefungsBefehle(TForm1& f) {
    // "Ausdruck" of "Staffelnamen" and of "doppelte Staffelteilnehmer".
    const auto drucke = [&f](const QString& name, bool namen) {
        f.registriereBefehl(name, [&f, namen](QObject*) {
            // The check printouts read only: no lock.
            f.fuehreAus(Befehlsart{}, [&f, namen] {
                Pruefzustand z = f.pruefzustand();
                if (namen) CheckRelayTeamNames(f.meet(), z, true);
                else CheckDuplicateRelaySwimmers(f.meet(), z, true);
            });
        });
    };
    drucke(QStringLiteral("Ausdruck6Click"), true);
    drucke(QStringLiteral("doppelteStaffelteilnehmer1Click"), false);
}

} // namespace wellar
