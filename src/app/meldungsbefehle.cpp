#include "meldungsbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "meet.h"
#include "entries/tabweisungenloeschen.h"
#include "entries/teingabeabmeldungen.h"
#include "entries/tformulierungen.h"
#include "entries/tpflichtzeitdlg.h"

#include <QPushButton>

namespace wellar {

namespace {

// Master-data upkeep while the hub is open, also on an error.
class Pflege {
public:
    Pflege(ProgramContext& ctx, bool an) : ctx_(ctx), an_(an) {
        if (an_) ctx_.Datenstammpflege = true;
    }
    ~Pflege() {
        if (an_) ctx_.Datenstammpflege = false;
    }
    Pflege(const Pflege&) = delete;
    Pflege& operator=(const Pflege&) = delete;

private:
    ProgramContext& ctx_;
    bool an_;
};

Befehlsart mit(Sperrmodus s) {
    Befehlsart art;
    art.sperre = s;
    return art;
}

void zeigeHub(TForm1& f, HubModus modus, bool pflege) {
    Befehlsart art = mit(Sperrmodus::Registriert);
    // The qualification proofs change no entry that the checks look at.
    art.datenpruefung = modus != HubModus::ENM;
    art.startnummern = modus == HubModus::Korrektur;
    f.fuehreAus(art, [&f, modus, pflege] {
        Meet& meet = f.meet();
        Pflege p(f.ctx(), pflege);
        // The correction mode of the window follows the master-data upkeep.
        struct Korrektur {
            TForm1& f;
            Korrektur(TForm1& fenster, bool an) : f(fenster) { f.Korrekturmodus = an; }
            ~Korrektur() { f.Korrekturmodus = false; }
        } korrektur(f, pflege);
        const bool stamm = pflege || f.ctx().Datenstammpflege;
        TEingabeAbmeldungen hub(meet, modus, stamm, &f);
        TPflichtzeitDlg nachweis(meet, &hub);
        hub.Scalieren();
        nachweis.Scalieren();
        if (modus == HubModus::ENM)
            hub.pflichtzeitNachweis = [&meet, &nachweis](const QString& zeile) { WeisePflichtzeitNach(meet, nachweis, zeile); };
        const bool wieder = modus == HubModus::Abmeldungen || modus == HubModus::Abweisungen;
        while (hub.exec() == QDialog::Accepted && wieder) {
        }
    }, [&f, modus] {
        // Relay members just typed: the same swimmer twice in one event's relays.
        if (modus == HubModus::Staffeln && f.befehlshaken().pruefung.checkDuplicateRelaySwimmers)
            f.befehlshaken().pruefung.checkDuplicateRelaySwimmers(f.meet());
    });
}

void zeigeAbweisungenLoeschen(TForm1& f, bool meldungen) {
    f.fuehreAus(mit(Sperrmodus::Exklusiv), [&f, meldungen] {
        TAbweisungen_loeschen d(f.meet(), &f);
        d.Scalieren();
        d.Vermerk_loeschen = !meldungen;
        d.Meldung_loeschen = meldungen;
        d.exec();
    });
}

} // namespace

void registriereMeldungsBefehle(TForm1& f) {
    // "Abmeldungen > einzelne Strecken" and "abzuweisende Meldungen > erfassen".
    f.registriereBefehl(QStringLiteral("einzelneStrecken1Click"), [&f](QObject* sender) {
        const bool abweisen = sender && sender->objectName().contains(QStringLiteral("AbweisungenEingeben"));
        zeigeHub(f, abweisen ? HubModus::Abweisungen : HubModus::Abmeldungen, false);
    });
    f.registriereBefehl(QStringLiteral("Meldungen2Click"), [&f](QObject*) { zeigeHub(f, HubModus::Korrektur, true); });
    f.registriereBefehl(QStringLiteral("korrigieren1Click"), [&f](QObject*) { zeigeHub(f, HubModus::Nachschwimmer, true); });
    f.registriereBefehl(QStringLiteral("ENMVermerklschen1Click"), [&f](QObject*) { zeigeHub(f, HubModus::ENM, false); });
    f.registriereBefehl(QStringLiteral("AbweisungenLoeschen1Click"), [&f](QObject*) { zeigeAbweisungenLoeschen(f, false); });
    f.registriereBefehl(QStringLiteral("AbweisungenAbweisen1Click"), [&f](QObject*) { zeigeAbweisungenLoeschen(f, true); });
    // Relay members of a club's relays; the phrase lists of the disqualification texts.
    f.registriereBefehl(QStringLiteral("StaffelTeilnehmer1Click"), [&f](QObject*) { zeigeHub(f, HubModus::Staffeln, true); });
    f.registriereBefehl(QStringLiteral("DisqualifikationsTexte1Click"), [&f](QObject*) {
        f.fuehreAus(Befehlsart{}, [&f] {
            TFormulierungen d(f.ctx(), &f.druckauftraege(), &f);
            d.Scalieren();
            d.SchalterOK->hide();
            d.exec();
        });
    });
    formulierungsDruck() = [&f] { return &f.druckauftraege(); };
}

} // namespace wellar
