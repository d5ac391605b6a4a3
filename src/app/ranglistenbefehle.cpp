#include "ranglistenbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "meldungslistenangebot.h"
#include "events/twkauswahldialog.h"
#include "heats/endlaufuebernahme.h"
#include "protocol/protokolldruck.h"
#include "rankings/tranglistendlg.h"

#include "hinweis.h"

#include <QCoreApplication>

namespace wellar {

namespace {

enum class Modus { Druck, Export, Urkunden, Medaillen, Endlauf, Meldezeiten };

Modus modusVon(QObject* sender) {
    const QString name = sender ? sender->objectName() : QString();
    if (name.endsWith(QLatin1String("ExportRangliste1"))) return Modus::Export;
    if (name.endsWith(QLatin1String("UrkundenausderRangliste1")) || name == QLatin1String("SpeedMenu13")) return Modus::Urkunden;
    if (name.endsWith(QLatin1String("MedaillenausderRangliste1"))) return Modus::Medaillen;
    if (name.endsWith(QLatin1String("TeilnehmerZwischenEndlauf2"))) return Modus::Endlauf;
    if (name.endsWith(QLatin1String("MeldezeitenausderRangliste1"))) return Modus::Meldezeiten;
    return Modus::Druck;
}

// The file outputs need the writers of the ranking files.
bool verfuegbar(Modus m) {
    const RanglistenSchreiber& s = ranglistenSchreiber();
    switch (m) {
    case Modus::Druck: return true;
    case Modus::Export: return s.textDatei || s.htmlDatei || s.datenDatei;
    case Modus::Urkunden:
    case Modus::Medaillen: return bool(s.mergeDatei);
    // Finalists and entry times open the dialog; without the file writer its OK
    // says that the output is not available.
    case Modus::Endlauf:
    case Modus::Meldezeiten: return true;
    }
    return false;
}

// True when the dialog was left through OK with a record written.
bool zeigeDialog(TForm1& f, Modus m) {
    TRanglistenDlg d(f.druckauftraege(), &f);
    d.druckerWechsel = f.befehlshaken().druckerAuswahl;
    d.Scalieren();
    d.DateiAusgabe = m == Modus::Export;
    d.UrkundenExport = m == Modus::Urkunden || m == Modus::Medaillen || m == Modus::Endlauf || m == Modus::Meldezeiten;
    d.MedaillenExport = m == Modus::Medaillen;
    d.Endlaufteilnehmer = m == Modus::Endlauf || m == Modus::Meldezeiten;
    d.MeldezeitExport = m == Modus::Meldezeiten;
    d.Vereinsergebnis = false;
    // The entry-time takeover learns the outcome also when the dialog ends in an error.
    struct Ausgang {
        TForm1& f;
        TRanglistenDlg& d;
        bool setzen;
        ~Ausgang() {
            if (setzen) f.RanglisteViaSchalterOK = d.viaSchalterOK;
        }
    } ausgang{f, d, m == Modus::Meldezeiten};
    d.exec();
    return d.viaSchalterOK && d.mind1Datensatz;
}

} // namespace

void registriereRanglistenBefehle(TForm1& f) {
    ranglistenSchreiber().ftpUpload = [&f](const QStringList& dateien) { f.StartFtpUpload(dateien, false, false, 0); };
    ranglistenSchreiber().storeCeremonyPlaces = [&f](const SiegerehrungEintrag& e) { StoreCeremonyPlaces(f.meet(), e); };
    f.registriereBefehl(QStringLiteral("Rangliste1Click"), [&f](QObject* sender) {
        const Modus m = modusVon(sender);
        if (!verfuegbar(m)) {
            zeigeHinweis(kNochNichtVerfuegbar);
            return;
        }
        Befehlsart art;
        art.sperre = Sperrmodus::Registriert;
        art.fensterAus = true;
        f.fuehreAus(art, [&f, m] { zeigeDialog(f, m); });
    });
    // "Teilnehmer aus der Rangliste": the dialog in its finalist mode writes
    // Export/RangEndl.txt before the finals are set up (inside that command's marker).
    ranglisteFuerEndlauf() = [&f](Meet&, QWidget*) { return zeigeDialog(f, Modus::Endlauf); };
    // "Meldezeiten aus der Rangliste": the ranking writes Export/RangEndl.txt, then
    // the choice of events takes its times over as entry times.
    f.registriereBefehl(QStringLiteral("MeldezeitenausderRangliste1Click"), [&f](QObject*) {
        f.RanglisteViaSchalterOK = true;
        Befehlsart art;
        art.sperre = Sperrmodus::Registriert;
        art.fensterAus = true;
        if (f.fuehreAus(art, [&f] { zeigeDialog(f, Modus::Meldezeiten); }) == Befehlsausgang::Abgelehnt) return;
        // The event choice only after the ranking's OK; the sort is offered whatever
        // the ranking's outcome, unless the registration is refused.
        if (f.RanglisteViaSchalterOK) {
            Befehlsart uebernahme;
            uebernahme.sperre = Sperrmodus::Registriert;
            if (f.fuehreAus(uebernahme, [&f] {
                    QCoreApplication::processEvents();
                    MeldezeitenAusRanglisteWaehlen(f.meet(), &f);
                }) == Befehlsausgang::Abgelehnt)
                return;
        }
        mitFehlermeldung([&f] { OfferEntryListSort(f); });
    });
    // The protocol printout of an event with a follow-up ranking runs its profile
    // in the print mode of the dialog (inside the protocol command's marker).
    protokollHaken().anschlussRangliste = [&f](int, const QString& profil) {
        sitzungsschalter().PlannedJobParams.Text1 = profil;
        zeigeDialog(f, Modus::Druck);
    };
}

} // namespace wellar
