#include "protokollbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "points/punktestandausgabe.h"
#include "protocol/protokollexportteil.h"
#include "protocol/tausdruckprotokoll.h"

#include "hinweis.h"

#include <QAction>
#include "times/laufuebersichthaken.h"

namespace wellar {

void registriereProtokollBefehle(TForm1& f) {
    protokollWerteZuruecksetzen();
    f.haken().protokollWerteZuruecksetzen = [] { protokollWerteZuruecksetzen(); };
    // The points standing after an event, printed into the running protocol.
    protokollHaken().punktestand = [](Druckkit& kit, int wk, char ausWk, bool alsPunkte, bool sg, const QString& stempel,
                                      const Vereinszuschlaege& zuschlaege) {
        PunktestandAusgabe a;
        a.startZuschlaege = zuschlaege;
        a.bereich = wk;
        a.art = ausWk;
        a.punkte = alsPunkte;
        a.sgZeigen = sg;
        a.ueberschrift = QStringLiteral("Ergebnis nach Wettkampf");
        PrintPointsStanding(kit, a, stempel);
    };
    // The points standing after a rating, written into the running protocol export.
    protokollExportHaken().punktestandText = [](const Meet& m, int wk, char ausWk, bool alsPunkte, bool sg,
                                                const Zeilenschreiber& zeile) {
        PunktestandAusgabe a;
        a.bereich = wk;
        a.art = ausWk;
        a.punkte = alsPunkte;
        a.sgZeigen = sg;
        a.ueberschrift = QStringLiteral("Ergebnis nach Wettkampf");
        ExportPointsStandingText(m, a, zeile);
    };
    protokollExportHaken().punktestandHtml = [](const Meet& m, int wk, char ausWk, bool alsPunkte, bool sg, char modus,
                                                const Zeilenschreiber& roh) {
        PunktestandAusgabe a;
        a.bereich = wk;
        a.art = ausWk;
        a.punkte = alsPunkte;
        a.sgZeigen = sg;
        a.ueberschrift = QStringLiteral("Ergebnis nach Wettkampf");
        ExportPointsStandingHtml(m, a, modus, roh);
    };
    // "Protokoll" of the export menus: text file or HTML pages; refused while
    // swim-offs are not yet incorporated.
    f.registriereBefehl(QStringLiteral("ExportProtokoll1Click"), [&f](QObject*) {
        Befehlsart art;
        art.sperre = Sperrmodus::Registriert;
        f.fuehreAus(art, [&f] {
            if (NachschwimmerDateiVorhanden(f.meet())) {
                zeigeFehler(kNachschwimmerNichtEingearbeitet);
                return;
            }
            TAusdruckProtokoll dialog(f.druckauftraege(), &f);
            dialog.Scalieren();
            dialog.AusgabeAufDrucker = false;
            dialog.Siegerehrung = false;
            dialog.exportTeil->StartFtpUpload = [&f](const QStringList& dateien) { f.StartFtpUpload(dateien, false, false, 0); };
            dialog.exportTeil->automFtpStart = [&f] {
                QAction* a = f.menuItem(QStringLiteral("automftpStart1"));
                return a && a->isChecked();
            };
            dialog.exec();
        });
    });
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
