#include "protokollbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "points/punktestandausgabe.h"
#include "protocol/tausdruckprotokoll.h"
#include "times/laufuebersichthaken.h"

namespace wellar {

void registriereProtokollBefehle(TForm1& f) {
    protokollWerteZuruecksetzen();
    f.haken().protokollWerteZuruecksetzen = [] { protokollWerteZuruecksetzen(); };
    // The points standing after an event, printed into the running protocol.
    protokollHaken().punktestand = [](Druckkit& kit, int wk, char ausWk, bool alsPunkte, bool sg, const QString& stempel) {
        PunktestandAusgabe a;
        a.bereich = wk;
        a.art = ausWk;
        a.punkte = alsPunkte;
        a.sgZeigen = sg;
        a.ueberschrift = QStringLiteral("Ergebnis nach Wettkampf");
        PrintPointsStanding(kit, a, stempel);
    };
    // "Protokoll", "Siegerehrung" and the two dashboard buttons share the handler.
    f.registriereBefehl(QStringLiteral("Protokoll2Click"), [&f](QObject* sender) {
        const QString name = sender ? sender->objectName() : QString();
        const bool siegerehrung = name.endsWith(QLatin1String("Siegerehrung1")) || name == QLatin1String("SpeedMenu26");
        Befehlsart art;
        art.sperre = Sperrmodus::Registriert;
        art.fensterAus = true;
        f.fuehreAus(art, [&f, siegerehrung] {
            TAusdruckProtokoll dialog(f.druckauftraege(), &f);
            dialog.druckerWechsel = f.befehlshaken().druckerAuswahl;
            dialog.druckauftraegeSammeln = [&f] { return f.druckauftraegeSammeln(); };
            dialog.Scalieren();
            dialog.AusgabeAufDrucker = true;
            dialog.Siegerehrung = siegerehrung;
            dialog.exec();
        });
    });
    // The heat overview's print prompt: the protocol of that one event.
    protokollHaken().protokollFuerWettkampf = [&f](int wk) {
        ProtokollLaufwerte& lw = protokollLaufwerte();
        const int von = lw.VorgabeVonWK, bis = lw.VorgabeBisWK;
        lw.VorgabeVonWK = wk;
        lw.VorgabeBisWK = wk;
        struct Zurueck {
            ProtokollLaufwerte& lw;
            int von, bis;
            ~Zurueck() {
                lw.VorgabeVonWK = von;
                lw.VorgabeBisWK = bis;
            }
        } zurueck{lw, von, bis};
        TAusdruckProtokoll dialog(f.druckauftraege(), &f);
        dialog.druckerWechsel = f.befehlshaken().druckerAuswahl;
        dialog.druckauftraegeSammeln = [&f] { return f.druckauftraegeSammeln(); };
        dialog.Scalieren();
        dialog.AusgabeAufDrucker = true;
        dialog.Siegerehrung = false;
        dialog.exec();
    };
    laufuebersichtHaken().protokollDrucken = [](QWidget*, Meet&, int wk) { protokollHaken().protokollFuerWettkampf(wk); };
}

} // namespace wellar
