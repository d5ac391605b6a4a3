#include "kontrollbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "opening/idpruefung.h"
#include "opening/pruefzustand.h"
#include "opening/staffelpruefungen.h"
#include "opening/startanzahlpruefung.h"

namespace wellar {

void registriereKontrollBefehle(TForm1& f) {
    const auto befehl = [&f](const QString& name, std::function<void(Pruefzustand&, QObject*)> tun) {
        f.registriereBefehl(name, [&f, tun](QObject* sender) {
            // The check printouts and pages read only: no lock.
            f.fuehreAus(Befehlsart{}, [&f, tun, sender] {
                Pruefzustand z = f.pruefzustand();
                tun(z, sender);
            });
        });
    };
    // "komplett" and "Vereine trennen" of the ID check.
    befehl(QStringLiteral("Ausdruck2Click"), [&f](Pruefzustand& z, QObject* sender) {
        const bool vereine = sender && sender->objectName().contains(QStringLiteral("Vereinetrennen"));
        PrintIdCheckComplaints(f.meet(), z, vereine);
    });
    befehl(QStringLiteral("htmlAusgabe1Click"), [&f](Pruefzustand& z, QObject*) { WriteIdCheckComplaintsHtml(f.meet(), z); });
    befehl(QStringLiteral("Ausdruck3Click"), [&f](Pruefzustand& z, QObject*) {
        PruefeStartanzahl(f.meet(), z, true);
        CheckRelayEntryKinds(f.meet());
    });
}

} // namespace wellar
