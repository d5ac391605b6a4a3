#include "laufbefehle.h"

#include "befehle.h"
#include "hinweis.h"
#include "entries/teingabenachmeldungen.h"
#include "entries/tlaufeinfuegen.h"
#include "entries/ttauschenvonmeldungen_freiwasser.h"
#include "hauptfenster.h"
#include "meet.h"
#include "sperren.h"
#include "meet/twk_reihenfolge.h"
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
    // The open-water variant moves entries between races with their start numbers.
    const auto verschieben = [&f](bool freiwasser) {
        return [&f, freiwasser](QObject*) {
            f.fuehreAus(mit(Sperrmodus::Exklusiv), [&f, freiwasser] {
                // The check runs also when the move ended with an error.
                try {
                    if (freiwasser) {
                        TTauschenVonMeldungen_Freiwasser dialog(f.meet(), &f);
                        dialog.Scalieren();
                        dialog.FormActivate();
                        dialog.exec();
                    } else {
                        const auto recht = schreibrechtDerMeetsperre(f.meet());
                        if (!recht) return;
                        TTauschenVonMeldungen dialog(f.meet(), *recht, &f);
                        dialog.Scalieren();
                        dialog.exec();
                    }
                } catch (...) {
                    if (meldungspruefung()) meldungspruefung()(f.meet());
                    throw;
                }
                if (meldungspruefung()) meldungspruefung()(f.meet());
            });
        };
    };
    f.registriereBefehl(QStringLiteral("Meldungentauschen1Click"), verschieben(false));
    f.registriereBefehl(QStringLiteral("MeldungenTauschenF1Click"), verschieben(true));
    // "Wettkämpfe verschieben": every per-event file moves, so nobody else may be in.
    f.registriereBefehl(QStringLiteral("Wettkmpfeverschieben1Click"), [&f](QObject*) {
        if (ZeigeMeldung(QStringLiteral("Sie dürfen diese Funktion nur dann nutzen,\n\nwenn   k e i n e   anderen Anwender\n\n"
                                        "diese Veranstaltung   a n g e w ä h l t   haben !"),
                         2, 1, skOK, skAbbruch, 0, 0, 'W', 3, mrOK, true) != mrOK)
            return;
        f.fuehreAus(mit(Sperrmodus::Exklusiv), [&f] {
            meet::TWk_Reihenfolge dialog(f.meet(), &f);
            dialog.Scalieren();
            dialog.exec();
        });
        // The window's event list follows the new order, also after a cancel.
        mitFehlermeldung([&f] { f.SetzeListeWkFolge(); });
    });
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
