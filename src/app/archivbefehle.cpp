#include "archivbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "meet.h"

#include "events/twettkampfeinrichten.h"
#include "export/meldungenexport.h"
#include "people/tauswahlaktiver.h"
#include "people/tmeldegelddialog.h"

namespace wellar {

namespace {

Befehlsart registriert() {
    Befehlsart art;
    art.sperre = Sperrmodus::Registriert;
    return art;
}

// Master-data upkeep (the window's correction mode) while the archive manager is
// open, cleared on every way out.
struct Pflege {
    explicit Pflege(TForm1& fenster) : f(fenster) {
        f.ctx().Datenstammpflege = true;
        f.Korrekturmodus = true;
    }
    ~Pflege() {
        f.ctx().Datenstammpflege = false;
        f.Korrekturmodus = false;
    }
    TForm1& f;
};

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
    // "Archiv > Schwimmer / Kampfrichter > Archiv bearbeiten" and "Archiv > Vereine":
    // the kind comes from the menu item.
    f.registriereBefehl(QStringLiteral("Archivbearbeiten1Click"), [&f](QObject* sender) {
        const QString n = sender ? sender->objectName() : QString();
        const bool kampfrichter = n.endsWith(QLatin1String("Archivbearbeiten2"));
        const bool vereine = n.endsWith(QLatin1String("Vereine2"));
        f.fuehreAus(registriert(), [&f, kampfrichter, vereine] {
            Pflege pflege(f);
            TAuswahlAktiver dialog(f.meet(), &f);
            dialog.Scalieren();
            dialog.Archiv = true;
            dialog.Kampfrichter = kampfrichter;
            dialog.Vereinsnamen = vereine;
            dialog.druckauftraege = &f.druckauftraege();
            dialog.exec();
        });
    });
    TWettkampfEinrichten::setzeMeldegeldDialog([](Meet& meet, QWidget* eltern) { ZeigeMeldegeldDialog(meet, eltern); });
}

} // namespace wellar
