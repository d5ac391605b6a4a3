#include "veranstaltungsauswahl.h"

#include "meet/auswahlveranstaltung.h"

namespace wellar {

MeetAuswahl zeigeVeranstaltungsauswahl(Meet& meet, QWidget* parent, bool nurBearbeiten,
                                       const std::function<void(TAuswahlVeranstaltung&)>& vorbereiten) {
    TAuswahlVeranstaltung dlg(meet, parent);
    dlg.Scalieren();
    dlg.Import = false;
    dlg.UrkundenFormat = false;
    dlg.MedaillenFormat = false;
    dlg.eMail = false;
    dlg.nurBearbeiten = nurBearbeiten;
    if (vorbereiten) vorbereiten(dlg);
    const int ergebnis = dlg.exec();
    MeetAuswahl a;
    a.gewaehlt = ergebnis == QDialog::Accepted || dlg.Ausgang_mit_DoppelClick;
    a.sicherePfad = dlg.SicherePfad;
    return a;
}

} // namespace wellar
