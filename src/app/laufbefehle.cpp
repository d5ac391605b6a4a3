#include "laufbefehle.h"

#include "befehle.h"
#include "entries/teingabenachmeldungen.h"
#include "entries/tlaufeinfuegen.h"
#include "hauptfenster.h"
#include "meet.h"
#include "people/ttauschenvonmeldungen.h"

namespace wellar {

namespace {

std::function<void(Meet&)>& meldungspruefung() {
    static std::function<void(Meet&)> f;
    return f;
}

Befehlsart mit(Sperrmodus sperre) {
    Befehlsart art;
    art.sperre = sperre;
    return art;
}

} // namespace

void setzeMeldungspruefungNachVerschieben(std::function<void(Meet&)> pruefung) {
    meldungspruefung() = std::move(pruefung);
}

void registriereLaufBefehle(TForm1& f) {
    // "Lauf > einfügen": works on the start list itself, so no other workstation may be in.
    f.registriereBefehl(QStringLiteral("Laufeinfgen1Click"), [&f](QObject*) {
        f.fuehreAus(mit(Sperrmodus::Exklusiv), [&f] {
            TLaufEinfuegen dialog(f.meet(), &f);
            dialog.Scalieren();
            dialog.VorgabeWK = -1;
            dialog.exec();
        });
    });
    // "Meldungen verschieben": working copies with fixed names in TEMP need the meet alone.
    const auto verschieben = [&f](QObject*) {
        f.fuehreAus(mit(Sperrmodus::Exklusiv), [&f] {
            {
                TTauschenVonMeldungen dialog(f.meet(), &f);
                dialog.Scalieren();
                dialog.exec();
            }
            if (meldungspruefung()) meldungspruefung()(f.meet());
        });
    };
    f.registriereBefehl(QStringLiteral("Meldungentauschen1Click"), verschieben);
    f.registriereBefehl(QStringLiteral("MeldungenTauschenF1Click"), verschieben);
    // "Nachmeldungen": other workstations may go on working meanwhile.
    f.registriereBefehl(QStringLiteral("Nachmeldungen1Click"), [&f](QObject*) {
        f.fuehreAus(mit(Sperrmodus::Registriert), [&f] {
            TEingabeNachmeldungen dialog(f.meet(), &f);
            dialog.Scalieren();
            dialog.exec();
        });
    });
}

} // namespace wellar
