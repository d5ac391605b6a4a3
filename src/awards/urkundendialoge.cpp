#include "urkundendialoge.h"

#include "tmedaillendruck.h"
#include "turkundendruck.h"

namespace wellar {

void oeffneUrkundendruck(Meet& meet, Druckauftraege& auftraege, const QString& datei, bool medaillen, QWidget* parent,
                         const std::function<bool(QWidget*)>& druckerAuswahl) {
    if (medaillen) {
        TMedaillendruck d(meet, auftraege, parent);
        d.NameDatenDatei = datei;
        if (!d.ladeDaten()) return;
        d.Scalieren();
        d.exec();
        return;
    }
    TUrkundendruck d(meet, auftraege, parent);
    d.NameDatenDatei = datei;
    if (druckerAuswahl) d.druckerWaehlen = [&d, druckerAuswahl](const QString&) { druckerAuswahl(&d); };
    if (!d.ladeDaten()) return;
    d.Scalieren();
    d.exec();
}

} // namespace wellar
