#include "zeitmessungbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "meet.h"
#include "print/meldeergebnis.h"
#include "times/laufuebersichthaken.h"
#include "timing/tautomatischeendzeit.h"
#include "timing/startlists/protimestartliste.h"
#include "timing/tfehlerautozeit.h"

#include <QLabel>

namespace wellar {

namespace {

// The dialog's program-run values live in the main window; the dialog works on a
// copy that goes back on every way out (a cancelled dialog may have moved the
// import folder).
class Gedaechtnis {
public:
    explicit Gedaechtnis(TForm1& f) : f_(f) {
        const Hauptfensterwerte& w = f.fensterwerte;
        g.LetzteAnlage = w.letzteAnlage;
        g.LetzteVeranID = w.letzteVeranID;
        g.LetzteZeitenPro100 = w.letzteZeitenPro100;
        g.CheckBackupAbgleich = w.checkBackupAbgleich;
        g.LabelZeitmessanlage = f.LabelZeitmessanlage->text();
        g.Importordner = w.importOrdner;
    }
    ~Gedaechtnis() {
        Hauptfensterwerte& w = f_.fensterwerte;
        w.letzteAnlage = g.LetzteAnlage;
        w.letzteVeranID = g.LetzteVeranID;
        w.letzteZeitenPro100 = g.LetzteZeitenPro100;
        w.checkBackupAbgleich = g.CheckBackupAbgleich;
        f_.LabelZeitmessanlage->setText(g.LabelZeitmessanlage);
        w.importOrdner = g.Importordner;
    }
    Autozeitgedaechtnis g;

private:
    TForm1& f_;
};

void zeigeUebernahme(TForm1& f, QWidget* parent, Meet& meet, int wk, int lauf, const QString& eigeneSperre,
                     bool mehrereWK) {
    Gedaechtnis gedaechtnis(f);
    TFehlerAutoZeit fehler(parent);
    TautomatischeEndzeit dialog(meet, gedaechtnis.g, fehler, parent);
    dialog.Scalieren();
    fehler.Scalieren();
    dialog.VorgabeWK = wk;
    dialog.VorgabeStartLauf = lauf;
    dialog.mehrereWK = mehrereWK;
    dialog.eigeneSperre = eigeneSperre;
    dialog.exec();
}

} // namespace

void registriereZeitmessungBefehle(TForm1& f) {
    // Registered, so the meet lock of another workstation refuses it; the heat
    // locks of the chosen heats are taken by the takeover itself.
    f.registriereBefehl(QStringLiteral("automatischeZeiten1Click"), [&f](QObject*) {
        Befehlsart art;
        art.sperre = Sperrmodus::Registriert;
        art.datenpruefung = true;
        f.fuehreAus(art, [&f] { zeigeUebernahme(f, &f, f.meet(), 0, 0, QString(), true); });
    });
    laufuebersichtHaken().zeitenEinlesen = [&f](QWidget* parent, Meet& meet, int wk, int lauf,
                                                const QString& eigeneSperre) {
        zeigeUebernahme(f, parent, meet, wk, lauf, eigeneSperre, false);
    };
    // The ProTime event file of the start-list dialog: into the chosen folder (the
    // meet folder when none is chosen), the old result file emptied when asked.
    meldeergebnisExporte().proTime = [](Meet& meet, const MeldeergebnisOptionen& o, Startuhr&, const QString& ziel,
                                        QStringList&) {
        ProTimeStartlistenOptionen p;
        p.vonWk = o.vonWk;
        p.bisWk = o.bisWk;
        p.ordner = ziel;
        p.rtLoeschen = o.CheckRTDateiLoeschen;
        ExportMeldeergebnisProTime(meet, p);
    };
}

} // namespace wellar
