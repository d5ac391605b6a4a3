#include "archivbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "meet.h"

#include "events/twettkampfeinrichten.h"
#include "export/meldungenexport.h"
#include "people/tmeldegelddialog.h"

namespace wellar {

namespace {

Befehlsart registriert() {
    Befehlsart art;
    art.sperre = Sperrmodus::Registriert;
    return art;
}

} // namespace

void registriereArchivBefehle(TForm1& f) {
    // "Init > Meldegeld".
    f.registriereBefehl(QStringLiteral("Meldegeld1Click"), [&f](QObject*) {
        f.fuehreAus(registriert(), [&f] { ZeigeMeldegeldDialog(f.meet(), &f); });
    });
    // The exports and printouts that use the fees show the dialog first.
    MeldegeldAbfrage() = [](Meet& meet, QWidget* eltern) {
        return ZeigeMeldegeldDialog(meet, eltern, QStringLiteral(" Export "));
    };
    TWettkampfEinrichten::setzeMeldegeldDialog([](Meet& meet, QWidget* eltern) { ZeigeMeldegeldDialog(meet, eltern); });
}

} // namespace wellar
