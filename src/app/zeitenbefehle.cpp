#include "zeitenbefehle.h"

#include "befehle.h"
#include "opening/datenpruefung.h"
#include "dialoghelfer.h"
#include "entries/tkorrekturmeldung.h"
#include "hauptfenster.h"
#include "hinweis.h"
#include "meet.h"
#include "people/tauswahlaktiver.h"
#include "sicherung.h"
#include "times/laufuebersichthaken.h"
#include "times/tlaufuebersicht.h"

#include <QCoreApplication>
#include <QLabel>

namespace wellar {

void registriereZeitenBefehle(TForm1& f) {
    LaufuebersichtHaken& h = laufuebersichtHaken();
    h.sicherungNachSortieren = [](Meet& meet, bool sichern, bool unterordner) {
        ErstelleTempSicherung(meet, sichern, unterordner);
    };
    // The checks after a saved heat, in their order, under the main window's label.
    h.automatischePruefungen = [&f](Meet& meet) {
        f.LabelDatenpruefung->setText(QStringLiteral(" - Datenprüfung - \nBitte warten!"));
        f.LabelDatenpruefung->show();
        f.LabelDatenpruefung->raise();
        QCoreApplication::processEvents();
        struct Verbergen {
            QLabel* l;
            ~Verbergen() {
                l->hide();
                QCoreApplication::processEvents();
            }
        } verbergen{f.LabelDatenpruefung};
        const DatenpruefungHooks& p = f.befehlshaken().pruefung;
        for (const auto* pruefung : {&p.pruefeStartanzahl, &p.checkRelayTeamNames, &p.updateSpecialScoringIndicator,
                                     &p.checkRelayEntryKinds})
            if (*pruefung) (*pruefung)(meet);
    };

    // "erreichte Zeiten": "nach &Läufen", "nach &Bahnen"; open-water meets have their own dialog.
    f.registriereBefehl(QStringLiteral("erreichteZeiten1Click"), [&f](QObject* sender) {
        const bool bahnweise = sender && sender->objectName().contains(QStringLiteral("bahnweise"));
        Befehlsart art;
        art.sperre = Sperrmodus::Registriert;
        art.fensterAus = true;
        f.fuehreAus(art, [&f, bahnweise] {
            Meet& meet = f.meet();
            if (meet.titelSatz().Freiwasser) {
                if (laufuebersichtHaken().freiwasserZeiten) laufuebersichtHaken().freiwasserZeiten(&f, meet);
                else ZeigeMeldung(kNochNichtVerfuegbar, 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
                return;
            }
            TLaufUebersicht dialog(meet, &f);
            TKorrekturMeldung korrektur(meet, &dialog);
            TAuswahlAktiver auswahl(meet, &dialog);
            dialog.EinzelneBahnen = bahnweise;
            dialog.korrektur = &korrektur;
            dialog.auswahl = &auswahl;
            dialog.Scalieren();
            korrektur.Scalieren();
            auswahl.Scalieren();
            dialog.exec();
        });
    });
}

} // namespace wellar
