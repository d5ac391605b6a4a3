#include "ranglistenbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "protocol/protokolldruck.h"
#include "rankings/tranglistendlg.h"

#include "hinweis.h"

namespace wellar {

namespace {

enum class Modus { Druck, Export, Urkunden, Medaillen };

Modus modusVon(QObject* sender) {
    const QString name = sender ? sender->objectName() : QString();
    if (name.endsWith(QLatin1String("ExportRangliste1"))) return Modus::Export;
    if (name.endsWith(QLatin1String("UrkundenausderRangliste1")) || name == QLatin1String("SpeedMenu13")) return Modus::Urkunden;
    if (name.endsWith(QLatin1String("MedaillenausderRangliste1"))) return Modus::Medaillen;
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
    }
    return false;
}

void zeigeDialog(TForm1& f, Modus m) {
    TRanglistenDlg d(f.druckauftraege(), &f);
    d.druckerWechsel = f.befehlshaken().druckerAuswahl;
    d.Scalieren();
    d.DateiAusgabe = m == Modus::Export;
    d.UrkundenExport = m == Modus::Urkunden || m == Modus::Medaillen;
    d.MedaillenExport = m == Modus::Medaillen;
    d.exec();
    f.RanglisteViaSchalterOK = d.viaSchalterOK;
}

} // namespace

void registriereRanglistenBefehle(TForm1& f) {
    ranglistenSchreiber().ftpUpload = [&f](const QStringList& dateien) { f.StartFtpUpload(dateien, false, false, 0); };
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
    // The protocol printout of an event with a follow-up ranking runs its profile
    // in the print mode of the dialog (inside the protocol command's marker).
    protokollHaken().anschlussRangliste = [&f](int, const QString& profil) {
        sitzungsschalter().PendingProfileText = profil;
        zeigeDialog(f, Modus::Druck);
    };
}

} // namespace wellar
