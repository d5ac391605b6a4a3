#include "startlistenbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "ftpstart.h"
#include "print/meldeergebnisablauf.h"
#include "print/tausdruckmeldeergebnis.h"
#include "print/tveranstaltungsabschnitte.h"

#include "meet.h"
#include "times/laufuebersichthaken.h"

#include <QAction>

#include <optional>

namespace wellar {

namespace {

// What the dialog takes from the main window: the upload and its form, the homepage mark.
void verbindeMitHauptfenster(TAusdruckMeldeergebnis& d, TForm1& f) {
    d.StartFtpUpload = [&f](const QStringList& dateien) { f.StartFtpUpload(dateien, false, false, 0); };
    d.LabelBesonderes = besondereMarke();
    d.ftpImHintergrund = [&f] {
        QAction* a = f.menuItem(QStringLiteral("automftpStart1"));
        return a && a->isChecked();
    };
}

void oeffneStartliste(TForm1& f, bool druck, bool zeitplan, bool laufergebnisse) {
    Befehlsart art;
    art.sperre = Sperrmodus::Registriert;
    // The printout and the time plan run with the window disabled, the export not.
    art.fensterAus = druck;
    f.fuehreAus(art, [&f, druck, zeitplan, laufergebnisse] {
        Meet& meet = f.meet();
        // The rows the dialog writes go back unless it ends with "OK", also after an error;
        // rows other stations save meanwhile stay.
        std::optional<ZeitplanSicherung> sicherung;
        if (zeitplan) sicherung.emplace(meet);
        if (zeitplan && meet.titelSatz().Freiwasser) {
            TVeranstaltungsAbschnitte d(meet, &f);
            d.FreiwasserZeitplan = true;
            d.Aufbau();
            d.Scalieren();
            if (d.exec() == QDialog::Accepted) sicherung->behalten();
            return;
        }
        TAusdruckMeldeergebnis d(meet, f.druckauftraege(), &f);
        d.Scalieren();
        d.AusgabeAufDrucker = druck;
        d.nurZeitplan = zeitplan;
        d.ExportLaufergebnisse = laufergebnisse;
        d.vorgabeVonWk = sitzungsschalter().PlannedJobParams.Wert1;
        d.vorgabeBisWk = sitzungsschalter().PlannedJobParams.Wert2;
        verbindeMitHauptfenster(d, f);
        if (d.exec() == QDialog::Accepted && sicherung) sicherung->behalten();
    });
}

} // namespace

void registriereStartlistenBefehle(TForm1& f) {
    // "FTP-Upload der Lauf-Ergebnisse" of the heat overview: the export of the heat
    // results, preset to the event of the saved heat; its upload runs from there.
    laufuebersichtHaken().laufergebnisseExportieren = [&f](QWidget* parent, Meet& meet, int wk) {
        TAusdruckMeldeergebnis d(meet, f.druckauftraege(), parent);
        d.Scalieren();
        d.AusgabeAufDrucker = false;
        d.ExportLaufergebnisse = true;
        d.Uebergabe_WK = wk - 1;
        verbindeMitHauptfenster(d, f);
        d.exec();
    };
    // "Meldeergebnis", the dashboard's start list button and "Zeitplan erstellen".
    f.registriereBefehl(QStringLiteral("Meldeergebnis2Click"), [&f](QObject* sender) {
        const bool zeitplan = sender && sender->objectName().endsWith(QLatin1String("Zeitplanerstellen1"));
        oeffneStartliste(f, true, zeitplan, false);
    });
    // "Meldeergebnis exportieren" and "Lauf-Ergebnisse".
    f.registriereBefehl(QStringLiteral("ExportMeldeergebnis1Click"), [&f](QObject* sender) {
        const bool lauf = sender && sender->objectName().endsWith(QLatin1String("ExportLaufErgebnisse1"));
        oeffneStartliste(f, false, false, lauf);
    });
}

} // namespace wellar
