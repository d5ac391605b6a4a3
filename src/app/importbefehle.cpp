#include "importbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "entries/teingabemeldungen.h"
#include "import/tmeldungenimportieren.h"
#include "import/tvereinsangaben.h"
#include "meet.h"

namespace wellar {

void registriereImportBefehle(TForm1& f) {
    // "Meldungen" and "Eingabe der Meldungen": typed and CSV entries; the CSV lines
    // settle their clubs in the club dialog of imported files.
    csvVereinsDialog() = csvVereinsangaben;
    f.registriereBefehl(QStringLiteral("Meldungen1Click"), [&f](QObject* sender) {
        Befehlsart art;
        art.sperre = Sperrmodus::Registriert;
        art.fensterAus = true;
        art.datenpruefung = true;
        bool gespeichert = false;
        f.fuehreAus(
            art,
            [&f, &gespeichert] {
                TEingabeMeldungen dialog(f.meet(), &f);
                dialog.Scalieren();
                gespeichert = dialog.exec() == QDialog::Accepted;
            },
            [&f, &gespeichert, sender] {
                if (gespeichert && f.befehlVerfuegbar(QStringLiteral("Meldungsliste1Click")))
                    f.befehl(QStringLiteral("Meldungsliste1Click"), sender);
            });
    });
    // "Meldungen importieren" and "Ergebnisse importieren" share the handler; the
    // menu item tells the mode. The data check follows the dialog.
    f.registriereBefehl(QStringLiteral("ImportMeldungen1Click"), [&f](QObject* sender) {
        const char variante = sender && sender->objectName().contains(QStringLiteral("Ergebnisse")) ? 'E' : 'M';
        Befehlsart art;
        art.sperre = Sperrmodus::Registriert;
        art.fensterAus = true;
        art.datenpruefung = true;
        f.fuehreAus(
            art,
            [&f, variante] {
                TMeldungenImportieren dialog(f.meet(), &f);
                dialog.Variante = variante;
                dialog.Scalieren();
                dialog.exec();
            },
            // Imported entries belong into the entry list: its sort follows.
            [&f, sender] {
                if (f.befehlVerfuegbar(QStringLiteral("Meldungsliste1Click"))) f.befehl(QStringLiteral("Meldungsliste1Click"), sender);
            });
    });
    // "Wettkampffolge importieren" builds the events of an empty meet: exclusive.
    f.registriereBefehl(QStringLiteral("Wettkampffolgeimportieren1Click"), [&f](QObject*) {
        Befehlsart art;
        art.sperre = Sperrmodus::Exklusiv;
        f.fuehreAus(
            art,
            [&f] {
                TMeldungenImportieren dialog(f.meet(), &f);
                dialog.Variante = 'W';
                dialog.Scalieren();
                dialog.exec();
            },
            // New events: the window's event list and the menus follow.
            [&f] {
                f.SetzeListeWkFolge();
                f.EinstellungMenue();
            });
    });
}

} // namespace wellar
