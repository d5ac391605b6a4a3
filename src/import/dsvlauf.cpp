#include "dsvlauf.h"

#include "dsvergebnisimport.h"
#include "dsvklassisch.h"
#include "dsvmeldeimport.h"
#include "fehlerliste.h"
#include "print/druckauftrag.h"
#include "print/druckflaeche.h"
#include "print/druckkit.h"

#include <QFile>
#include <QPrinter>

namespace wellar {

std::function<void(Meet&)>& fehlerlistenDruck() {
    static std::function<void(Meet&)> druck = [](Meet& meet) {
        if (!QFile::exists(fehlerlistenPfad(meet))) return;
        Druckkit kit(meet);
        std::unique_ptr<Druckflaeche> flaeche;
        QString name;
        if (druckerInstalliert()) {
            flaeche = std::make_unique<DruckerFlaeche>(aktuellerDrucker());
            name = aktuellerDrucker().printerName();
        } else {
            name = meet.path(QStringLiteral("Export/Fehlerliste.pdf"));
            flaeche = std::make_unique<PdfFlaeche>(name);
        }
        DruckeFehlerliste(meet, kit, *flaeche, name);
    };
    return druck;
}

DsvLaufErgebnis fuehreDsvLeserAus(Meet& meet, ImportFrager& frager, const DsvDatei& datei, char variante,
                                  DsvLaufOptionen optionen) {
    DsvLaufErgebnis e;
    // A list left over from a broken run does not belong to this file.
    QFile::remove(fehlerlistenPfad(meet));
    if (datei.art == 'd') {
        KlassischerImport imp(meet, frager, datei, {optionen.platzhalter});
        e.abgebrochen = !imp.lauf();
        e.staffeln = imp.staffelnVorhanden();
        e.verein = imp.verein();
    } else if (variante == 'E') {
        DsvKontext k;
        DsvErgebnisImport imp(meet, frager, datei, k);
        e.abgebrochen = !imp.lauf_E();
        e.verein = imp.verein();
    } else {
        DsvKontext k;
        DsvImport imp(meet, frager, datei, k, variante, {optionen.platzhalter, optionen.nurStaffelteilnehmer});
        e.abgebrochen = variante == 'W' ? !imp.lauf_W() : !imp.lauf();
        e.staffeln = imp.Staffelmeldungen_vorhanden;
        e.verein = imp.verein();
    }
    frager.fortschrittEnde();
    if (fehlerlistenDruck()) fehlerlistenDruck()(meet);
    return e;
}

} // namespace wellar
