#include "sondertextbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "lists/sondertextdialoge.h"
#include "print/druckauftrag.h"
#include "print/druckername.h"
#include "print/sondertexte.h"

#include "sperren.h"

#include <QPrinter>

namespace wellar {

void registriereSondertextBefehle(TForm1& f) {
    sondertextManager() = [&f](char liste, const QString& drucker, QWidget* parent) {
        zeigeSondertexte(f.meet(), &f.druckauftraege(), liste, drucker, parent);
    };
    f.registriereBefehl(QStringLiteral("Sondertexte1Click"), [&f](QObject*) {
        if (!f.meet().isOpen() || CheckSpecialTextsFree(f.meet())) return;
        Befehlsart art;
        art.sperre = Sperrmodus::Registriert;
        f.fuehreAus(art, [&f] {
            Meet& meet = f.meet();
            TVerwaltungSondertext d(meet, &f.druckauftraege(), clientNummer(meet), &f);
            d.Scalieren();
            // Open-water meets have no start list texts: the entry list instead.
            d.DialogStartVariable = meet.titelSatz().Freiwasser ? 'M' : 'S';
            d.Druckername = druckernameOderPdf();
            if (d.FormActivate()) d.exec();
        });
    });
}

} // namespace wellar
