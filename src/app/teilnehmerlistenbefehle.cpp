#include "teilnehmerlistenbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "lists/tausdruckteilnehmerliste.h"
#include "online/temail_an_vereine.h"
#include "people/tmeldegelddialog.h"

namespace wellar {

namespace {

// The "Melde-Bestätigung" items preselect the entry confirmation.
bool bestaetigungsEintrag(QObject* sender) {
    return sender && sender->objectName().contains(QLatin1String("MeldeBesttigung"));
}

void zeigeTeilnehmerliste(TForm1& f, QObject* sender, bool drucker) {
    const bool bestaetigung = bestaetigungsEintrag(sender);
    Befehlsart art;
    art.sperre = Sperrmodus::Registriert;
    f.fuehreAus(art, [&f, bestaetigung, drucker] {
        TAusdruckTeilnehmerliste dialog(f.meet(), &f.druckauftraege(), &f);
        dialog.Scalieren();
        dialog.setzeBestaetigungVorgewaehlt(bestaetigung);
        dialog.AusgabeAufDrucker = drucker;
        dialog.meldegeldDialog = [&f](QWidget* eltern) { return ZeigeMeldegeldDialog(f.meet(), eltern, QStringLiteral(" Export ")); };
        dialog.StartFtpUpload = [&f](const QStringList& dateien) { f.StartFtpUpload(dateien, false, false, 0); };
        dialog.mailsVersenden = [&f, &dialog](bool pdf, bool html, const QStringList& vereine) {
            zeigeMailAnVereine(f.meet(), &dialog, pdf, html, vereinsnummernAusListe(vereine));
        };
        dialog.FormActivate();
        dialog.exec();
    });
}

} // namespace

void registriereTeilnehmerlistenBefehle(TForm1& f) {
    f.registriereBefehl(QStringLiteral("Teilnehmerliste1Click"), [&f](QObject* sender) { zeigeTeilnehmerliste(f, sender, true); });
    f.registriereBefehl(QStringLiteral("ExportTeilnehmerliste1Click"),
                        [&f](QObject* sender) { zeigeTeilnehmerliste(f, sender, false); });
}

} // namespace wellar
