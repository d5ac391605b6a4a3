#include "laufwerkzeugbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "heats/tbahnzahl_erweitern.h"
#include "heats/tdoppelbahnbelegung.h"
#include "heats/tendlaufloeschen.h"
#include "heats/tfreiwasser_laufsetzung.h"
#include "heats/tnachschwimmeranlegen.h"
#include "entries/tkorrekturmeldung.h"
#include "heats/tlaufkombinieren.h"
#include "heats/tlaufloeschen.h"
#include "heats/endlaufuebernahme.h"
#include "heats/tteilnehmerendlauf.h"
#include "hinweis.h"
#include "meet.h"
#include "meldungslistenangebot.h"

namespace wellar {

namespace {

Befehlsart mit(Sperrmodus sperre, bool fensterAus = false) {
    Befehlsart art;
    art.sperre = sperre;
    art.fensterAus = fensterAus;
    return art;
}

bool vonPunkt(QObject* s, const char* name) { return s && s->objectName() == QLatin1String(name); }

} // namespace

void registriereLaufwerkzeugBefehle(TForm1& f) {
    // "Lauf > löschen" and "löschen leerer Läufe".
    f.registriereBefehl(QStringLiteral("Lauflschen1Click"), [&f](QObject* s) {
        const bool leere = vonPunkt(s, "loeschenleererLaeufe1");
        f.fuehreAus(mit(Sperrmodus::Exklusiv), [&f, leere] {
            TLaufLoeschen dialog(f.meet(), &f);
            dialog.LoeschenLeererLaeufe = leere;
            dialog.Scalieren();
            dialog.exec();
        });
    });
    const auto kombinieren = [&f](bool multilauf) {
        f.fuehreAus(mit(Sperrmodus::Exklusiv), [&f, multilauf] {
            TLaufKombinieren dialog(f.meet(), &f);
            dialog.Multilauf = multilauf;
            dialog.Scalieren();
            dialog.exec();
        });
    };
    f.registriereBefehl(QStringLiteral("zusammenfassen1Click"), [kombinieren](QObject*) { kombinieren(false); });
    f.registriereBefehl(QStringLiteral("neusortieren1Click"), [kombinieren](QObject*) { kombinieren(true); });
    // "leere Bahnen einfügen" ('E') and "Bahnenzahl ändern" ('Ä').
    f.registriereBefehl(QStringLiteral("Bahnzahlerweitern1Click"), [&f](QObject* s) {
        const QChar version = vonPunkt(s, "Bahnenzahl_aendern1") || vonPunkt(s, "M2_Bahnenzahl_aendern1") ? QChar(u'Ä')
                                                                                                         : QLatin1Char('E');
        f.fuehreAus(mit(Sperrmodus::Exklusiv), [&f, version] {
            TBahnzahl_erweitern dialog(f.meet(), &f);
            dialog.Version = version;
            dialog.standardBahnen = f.meet().ctx().standard.StdBahnen;
            dialog.zweitesMenue = f.aktuellesMenue() == f.MainMenu2().leiste();
            dialog.Scalieren();
            dialog.exec();
        });
    });
    // "zeitversetzte Doppelbelegung" and "verschieben": the start list is rebuilt, so
    // nobody else may be in.
    f.registriereBefehl(QStringLiteral("zeitversetzteDoppelbelegung1Click"), [&f](QObject* s) {
        const bool verschieben = vonPunkt(s, "verschieben1");
        f.fuehreAus(mit(Sperrmodus::Exklusiv), [&f, verschieben] {
            TDoppelbahnbelegung dialog(f.meet(), &f);
            dialog.NurVerschieben = verschieben;
            dialog.Scalieren();
            dialog.exec();
        });
    });
    // "Zwischen-/Endlauf > Streichungen".
    f.registriereBefehl(QStringLiteral("Streichungen1Click"), [&f](QObject*) {
        f.fuehreAus(
            mit(Sperrmodus::Registriert, true),
            [&f] {
                TEndlaufLoeschen dialog(f.meet(), &f);
                dialog.Scalieren();
                dialog.exec();
            },
            [&f] { OfferEntryListSort(f); });
    });
    // "Teilnehmer aus Wettkämpfen" and "Teilnehmer aus der Rangliste"; the data check follows.
    f.registriereBefehl(QStringLiteral("TeilnehmerZwischenEndlauf1Click"), [&f](QObject* s) {
        const bool rangliste = vonPunkt(s, "TeilnehmerZwischenEndlauf2") || vonPunkt(s, "M2_TeilnehmerZwischenEndlauf2");
        if (rangliste && !ranglisteFuerEndlauf()) {
            zeigeHinweis(kNochNichtVerfuegbar);
            return;
        }
        Befehlsart art = mit(Sperrmodus::Registriert, true);
        art.datenpruefung = true;
        f.fuehreAus(
            art,
            [&f, rangliste] {
                if (rangliste && !ranglisteFuerEndlauf()(f.meet(), &f)) return;
                TTeilnehmerEndlauf dialog(f.meet(), &f);
                dialog.ausRangliste = rangliste;
                dialog.Scalieren();
                dialog.exec();
            },
            [&f] { OfferEntryListSort(f); });
    });
    // "Nachschwimmer > anlegen": the correction dialog serves every swim-off created.
    f.registriereBefehl(QStringLiteral("NachschwimmerAnlegen1Click"), [&f](QObject*) {
        Befehlsart art = mit(Sperrmodus::Registriert);
        art.datenpruefung = true;
        f.fuehreAus(art, [&f] {
            TKorrekturMeldung korrektur(f.meet(), &f);
            korrektur.Scalieren();
            TNachschwimmerAnlegen dialog(f.meet(), korrektur, &f);
            dialog.druck = &f.druckauftraege();
            dialog.druckSammeln = [&f] { return f.druckauftraegeSammeln(); };
            dialog.Scalieren();
            dialog.exec();
        });
    });
    // Open-water start waves: created for the command and released after it.
    f.registriereBefehl(QStringLiteral("Meldeergebnis_Freiwasser_manuell1Click"), [&f](QObject*) {
        f.fuehreAus(mit(Sperrmodus::Registriert), [&f] {
            TFreiwasser_Laufsetzung dialog(f.meet(), &f);
            dialog.Scalieren();
            dialog.exec();
        });
    });
}

} // namespace wellar
