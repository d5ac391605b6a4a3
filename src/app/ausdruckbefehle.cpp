#include "ausdruckbefehle.h"

#include "befehle.h"
#include "hauptfenster.h"
#include "events/einrichten.h"
#include "export/meldungenexport.h"
#include "judges/kampfgerichtdateien.h"
#include "lists/sondertextdialoge.h"
#include "lists/tausdruckverschiedene.h"
#include "lists/veranstaltungsinfoblock.h"
#include "lists/wettkampffolgeliste.h"
#include "people/tvereinsauswahl.h"
#include "people/vereinsauswahl.h"
#include "print/druckauftrag.h"

#include "dialoghelfer.h"
#include "hinweis.h"

namespace wellar {

namespace {

// The list kind of a menu item shared by several kinds.
char artDesEintrags(QObject* sender, bool drucker) {
    QString n = sender ? sender->objectName() : QString();
    if (n.startsWith(QLatin1String("M2_"))) n = n.mid(3);
    static const QMap<QString, char> druck = {{QStringLiteral("ENMListe1"), 'E'},
                                              {QStringLiteral("ENMNachweise1"), 'N'},
                                              {QStringLiteral("Rekordliste1"), 'R'},
                                              {QStringLiteral("AbmeldungsListe1"), 'B'},
                                              {QStringLiteral("FehlerlisteBestenlistenRanking1"), 'F'}};
    static const QMap<QString, char> datei = {{QStringLiteral("ENMListeexportieren1"), 'E'},
                                              {QStringLiteral("ENMNachweislisteexportieren1"), 'N'},
                                              {QStringLiteral("ExportRekordliste1"), 'R'},
                                              {QStringLiteral("Abmeldungsliste2"), 'B'},
                                              {QStringLiteral("AbweisungenExportieren1"), 'F'},
                                              {QStringLiteral("Rekordanmeldungen1"), 'r'}};
    return (drucker ? druck : datei).value(n, 0);
}

// The dialog itself, shown modally (the caller holds the registration or the lock).
void zeigeAusdruckDialog(TForm1& f, char art, bool drucker) {
    TAusdruckVerschiedene d(f.meet(), &f.druckauftraege(), &f);
    d.Scalieren();
    d.Druckvariante = art;
    d.AusgabeAufDrucker = drucker;
    d.StartFtpUpload = [&f](const QStringList& dateien) { f.StartFtpUpload(dateien, false, false, 0); };
    d.druckerWechsel = f.befehlshaken().druckerAuswahl;
    d.druckauftraegeSammeln = [&f] { return f.druckauftraegeSammeln(); };
    // The fee dialog once it is installed; until then the stored fees stand.
    d.meldegeldDialog = [&f](QWidget* eltern) { return !MeldegeldAbfrage() || MeldegeldAbfrage()(f.meet(), eltern); };
    d.sondertexte = [&f, &d](const QString& drucker) {
        zeigeSondertexte(f.meet(), &f.druckauftraege(), 'W', drucker, &d);
    };
    d.vereinsMarkierung = [&f](QWidget* eltern) -> std::optional<std::vector<std::pair<int, bool>>> {
        TVereinsauswahl v(eltern);
        v.Scalieren();
        v.fuelleVereinsliste(vereinsZeilen(f.meet()));
        v.SchalterKeineVereineClick();
        v.setzeMemo({QStringLiteral("Ausgewählte Vereine"), QStringLiteral("werden im"), QStringLiteral("Ausdruck"),
                     QStringLiteral("hervorgehoben.")});
        if (v.exec() != QDialog::Accepted) return std::nullopt;
        const std::vector<int> gewaehlt = v.gewaehlteVereine();
        std::vector<std::pair<int, bool>> alle;
        for (const QString& z : vereinsZeilen(f.meet())) {
            const int nr = vereinsNummer(z);
            alle.emplace_back(nr, std::find(gewaehlt.begin(), gewaehlt.end(), nr) != gewaehlt.end());
        }
        return alle;
    };
    d.FormActivate();
    d.exec();
}

void zeigeAusdruck(TForm1& f, char art, bool drucker) {
    if (!art || !schreiberVorhanden(art, drucker)) {
        zeigeHinweis(kNochNichtVerfuegbar);
        return;
    }
    Befehlsart b;
    b.sperre = Sperrmodus::Registriert;
    f.fuehreAus(b, [&f, art, drucker] { zeigeAusdruckDialog(f, art, drucker); });
}

} // namespace

void registriereAusdruckBefehle(TForm1& f) {
    registriereEigeneAusdruckSchreiber();
    // The event order's writers and the meet information block of the count
    // printouts and the judges panel.
    registriereWettkampffolgeSchreiber();
    PrintMeetInfoBlockHaken() = [](Druckkit& kit) { PrintMeetInfoBlock(kit); };
    kampfgerichtHaken().PrintMeetInfoBlock = [](Druckkit& kit) { PrintMeetInfoBlock(kit); };
    // After the event set-up (under its lock): the competition settings on the printer.
    setzeEinstellungsAusdruck([&f](Meet&, QWidget*) { zeigeAusdruckDialog(f, 'W', true); });
    struct Eintrag {
        const char* handler;
        char art;
        bool drucker;
    };
    static const Eintrag eintraege[] = {
        {"WettkampffolgeClick", 'A', true},           {"Wettkampffolgeexportieren1Click", 'A', false},
        {"Wertungsreihenfolge1Click", 'W', true},     {"ZahlderMeldungen1Click", 'Z', true},
        {"ZahlderMeldungenExportieren1Click", 'Z', false}, {"proAbschnitt1Click", 'z', true},
        {"proAbschnitt2Click", 'z', false},           {"KampfrichterListe1Click", 'K', true},
        {"KampfrichterListeexportieren1Click", 'K', false}};
    for (const Eintrag& e : eintraege) {
        const char art = e.art;
        const bool drucker = e.drucker;
        f.registriereBefehl(
            QString::fromLatin1(e.handler), [&f, art, drucker](QObject*) { zeigeAusdruck(f, art, drucker); },
            [art, drucker] { return schreiberVorhanden(art, drucker); });
    }
    for (const bool drucker : {true, false}) {
        f.registriereBefehl(
            drucker ? QStringLiteral("ENMListe1Click") : QStringLiteral("ENMListeexportieren1Click"),
            [&f, drucker](QObject* sender) { zeigeAusdruck(f, artDesEintrags(sender, drucker), drucker); },
            [drucker] {
                for (char a : {'B', 'E', 'N', 'R', 'F'})
                    if (schreiberVorhanden(a, drucker)) return true;
                return false;
            });
    }
}

} // namespace wellar
