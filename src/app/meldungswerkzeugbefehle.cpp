#include "meldungswerkzeugbefehle.h"

#include "befehle.h"
#include "opening/datenpruefung.h"
#include "hauptfenster.h"
#include "meet.h"
#include "sperren.h"

#include "export/meldungenexport.h"

#include "lists/texportvereine.h"
#include "entries/tmeldegeldpauschale.h"
#include "entries/tmeldungsfeldkopieren.h"
#include "entries/tschwimmersuchen.h"

namespace wellar {

namespace {

Befehlsart mit(Sperrmodus sperre) {
    Befehlsart art;
    art.sperre = sperre;
    return art;
}

// The dialog of the club and swimmer files and the relay checks in one of its modes:
// 'V', 'S', 'Z' files; 'M' mixed relays, 'U' missing members (followed by the check
// of swimmers entered in more than one relay of an event).
void exportVereine(TForm1& f, char gruppe) {
    f.fuehreAus(mit(Sperrmodus::Registriert), [&f, gruppe] {
        TExportVereine d(f.meet(), &f.druckauftraege(), &f);
        d.ExportGruppe = gruppe;
        d.druckerWechsel = f.befehlshaken().druckerAuswahl;
        d.meldegeldDialog = [&f](QWidget* eltern) { return !MeldegeldAbfrage() || MeldegeldAbfrage()(f.meet(), eltern); };
        d.Scalieren();
        d.FormActivate();
        d.exec();
    }, [&f, gruppe] {
        if (gruppe == 'U' && f.befehlshaken().pruefung.checkDuplicateRelaySwimmers)
            f.befehlshaken().pruefung.checkDuplicateRelaySwimmers(f.meet());
    });
}

} // namespace

void registriereMeldungswerkzeugBefehle(TForm1& f) {
    f.registriereBefehl(QStringLiteral("Schwimmersuchen1Click"), [&f](QObject*) {
        Befehlsart art = mit(Sperrmodus::Registriert);
        art.datenpruefung = true;
        art.startnummern = true;
        f.fuehreAus(art, [&f] {
            TSchwimmerSuchen d(f.meet(), &f);
            d.Scalieren();
            d.FormActivate();
            d.exec();
        });
    });
    // Whole per-event files are replaced: nobody else may be in the meet.
    f.registriereBefehl(QStringLiteral("Meldungsfeldkopieren1Click"), [&f](QObject*) {
        f.fuehreAus(mit(Sperrmodus::Exklusiv), [&f] {
            const auto recht = schreibrechtDerMeetsperre(f.meet());
            if (!recht) return;
            TMeldungsfeldKopieren d(f.meet(), *recht, &f);
            d.Scalieren();
            d.FormActivate();
            d.exec();
        });
    });
    // The clubs' flat fees are rewritten: nobody else may be in the meet.
    f.registriereBefehl(QStringLiteral("Vereinspauschale1Click"), [&f](QObject*) {
        f.fuehreAus(mit(Sperrmodus::Exklusiv), [&f] {
            TMeldegeldPauschale d(f.meet(), &f);
            d.Scalieren();
            d.FormActivate();
            d.exec();
        });
    });
    for (const auto& [name, gruppe] : {std::pair{"ExportVereinsadressen1Click", 'V'}, std::pair{"ExportSchwimmer1Click", 'S'},
                                        std::pair{"MeldegeldVZweckexportieren1Click", 'Z'}, std::pair{"MeldegeldQuittung1Click", 'Q'},
                                        std::pair{"PrfungmixedStaffeln1Click", 'M'},
                                        std::pair{"AusdruckunvollstndigerStaffeln1Click", 'U'}}) {
        const char g = gruppe;
        f.registriereBefehl(QString::fromLatin1(name), [&f, g](QObject*) { exportVereine(f, g); });
    }
}

} // namespace wellar
