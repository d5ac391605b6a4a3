#include "druckplanung.h"

#include "hinweis.h"
#include "recordfile.h"
#include "satzrueckschrieb.h"
#include "texte.h"

namespace wellar {

namespace {

using P = Planparameter;

const std::array<Auftragsart, 17> kArten{{
    {1, "Zahl der Meldungen (komplett)", "ZahlderMeldungen1Click", "komplett1", P::WkBereich},
    {2, "Zahl der Meldungen (Abschnitte)", "proAbschnitt1Click", "proAbschnitt1", P::AbschnittBereich},
    {3, "Wettkampffolge", "WettkampffolgeClick", "Wettkampffolge", P::WkBereich},
    {4, "Kampfgericht", "Kampfgericht1Click", "Kampfgericht1", P::Abschnitt},
    {5, "Meldungsliste", "Meldungsliste2Click", "Meldungsliste2", P::WkBereich},
    {6, "Meldeergebnis", "Meldeergebnis2Click", "Meldeergebnis2", P::WkBereich},
    {7, "Protokoll", "Protokoll2Click", "Protokoll3", P::WkBereich},
    // The ENM list and the records list share one command; the sender tells them apart.
    {8, "ENM-Liste", "ENMListe1Click", "ENMListe1", P::WkBereich},
    {9, "Rangliste", "Rangliste1Click", "Rangliste1", P::Profil},
    {10, "Rekordliste", "ENMListe1Click", "Rekordliste1", P::WkBereich},
    {11, "Punktestand", "Punktestand1Click", "Punktestand1", P::BisWk},
    {12, "Medaillenspiegel", "Medaillenspiegel1Click", "Medaillenspiegel1", P::Profil},
    {13, "DSV-Form 105", "DSVForm1041Click", "DSVForm1041", P::Keine},
    {14, "DSV-Form 106", "DSVForm1111Click", "DSVForm1111", P::Keine},
    // The graphics pages run the dialog itself: the plan's entry holds the settings.
    {15, "Grafikseite", "Grafikseite1Click_Ausfuehren", "Grafikseite1", P::Grafikseite},
    {16, "Titelblatt", "Grafikseite1Click_Ausfuehren", "Titelblatt1", P::Titelblatt},
    {17, "Leerseite", "Leerseite1Click", "Leerseite1", P::Keine},
}};

} // namespace

const std::array<Auftragsart, 17>& auftragsarten() { return kArten; }

const Auftragsart* auftragsart(int art) {
    return art >= 1 && art <= 17 ? &kArten[size_t(art - 1)] : nullptr;
}

DruckePlanenSatz planVorlage() { return DruckePlanenSatz::leer(kNeuePlanung); }
DruckePlanenSatz gruppenVorlage() { return DruckePlanenSatz::leer(kNeueGruppe); }

DruckePlanenSatz grafikseitenVorlage() {
    DruckePlanenSatz s = DruckePlanenSatz::leer(QStringLiteral("Grafik- / Titelseiten"));
    s.EinzelAuftrag[0].Art = 15;
    s.EinzelAuftrag[1].Art = 16;
    return s;
}

void legePlandateiAn(const QString& pfad, const DruckePlanenSatz& vorlage) {
    RecordFile<DruckePlanenSatz> f(pfad);
    f.createIfMissing(vorlage);
}

std::pair<QString, QString> teileTitelzeilen(const QString& veranstaltungsname,
                                             const std::function<int(const QString&)>& breite) {
    const int grenze = breite(QStringLiteral("Bezirks- & -Jahrgangs-Meisterschaften incl"));
    QString z1 = TrimBlanks(veranstaltungsname);
    QString z2;
    while (breite(z1) > grenze && z1.contains(QLatin1Char(' '))) {
        const qsizetype b = z1.lastIndexOf(QLatin1Char(' '));
        const QString wort = z1.mid(b + 1);
        z2 = z2.isEmpty() ? wort : wort + QLatin1Char(' ') + z2;
        z1 = TrimBlanks(z1.left(b));
    }
    if (z1.isEmpty()) std::swap(z1, z2);
    return {TrimBlanks(z1), TrimBlanks(z2)};
}

EinzelAuftragSatz neuerAuftrag(int art, int anzahlWk, int anzahlAbschnitte,
                               const std::pair<QString, QString>& titelzeilen) {
    EinzelAuftragSatz e;
    e.leeren();
    const Auftragsart* a = auftragsart(art);
    if (!a) return e;
    e.Art = int16_t(art);
    switch (a->parameter) {
    case P::WkBereich: e.Wert1 = 1; e.Wert2 = int16_t(anzahlWk); break;
    case P::AbschnittBereich: e.Wert1 = 1; e.Wert2 = int16_t(anzahlAbschnitte); break;
    case P::Abschnitt: e.Wert1 = 1; break;
    case P::BisWk: e.Wert1 = int16_t(anzahlWk); break;
    case P::Profil: e.Text1.setPadded(kKeinProfilPlan); break;
    case P::Titelblatt:
        e.Text4.setPadded(titelzeilen.first);
        e.Text5.setPadded(titelzeilen.second);
        break;
    case P::Keine:
    case P::Grafikseite: break;
    }
    return e;
}

void setzePlanparameter(const EinzelAuftragSatz& e, PlannedJobParamsSatz& p) {
    p.Wert1 = e.Wert1;
    p.Wert2 = e.Wert2;
    p.Wert3 = e.Wert3;
    p.Wert4 = e.Wert4;
    p.Wert5 = e.Wert5;
    p.Text1 = e.Text1.text();
    p.Text2 = e.Text2.text();
    p.Text3 = e.Text3.text();
    p.Text4 = e.Text4.text();
    p.Text5 = e.Text5.text();
}

void uebernimmPlanparameter(const PlannedJobParamsSatz& p, EinzelAuftragSatz& e) {
    e.Wert1 = p.Wert1;
    e.Wert2 = p.Wert2;
    e.Wert3 = p.Wert3;
    e.Wert4 = p.Wert4;
    e.Wert5 = p.Wert5;
    e.Text1.setPadded(p.Text1);
    e.Text2.setPadded(p.Text2);
    e.Text3.setPadded(p.Text3);
    e.Text4.setPadded(p.Text4);
    e.Text5.setPadded(p.Text5);
}

namespace {

void fuehrePlanAus(const DruckePlanenSatz& plan, Planausfuehrer& ausfuehrer) {
    PlannedJobParamsSatz& p = sitzungsschalter().PlannedJobParams;
    // The parameters are cleared after every entry, also when its command throws.
    struct Leeren {
        PlannedJobParamsSatz& p;
        ~Leeren() { p.leeren(); }
    };
    for (int i = 0; i < kEinzelAuftraege; ++i) {
        const EinzelAuftragSatz& e = plan.EinzelAuftrag[size_t(i)];
        const Auftragsart* a = auftragsart(e.Art);
        bool weiter = true;
        {
            const Leeren leeren{p};
            setzePlanparameter(e, p);
            if (a) weiter = ausfuehrer.fuehreAus(*a);
        }
        if (!weiter) return;
    }
    zeigeHinweis(QStringLiteral("Die Liste der Druckaufträge ist abgearbeitet."), 3);
}

} // namespace

void RunPrintPlan(const Meet& meet, int satzNr, Planausfuehrer& ausfuehrer) {
    fuehrePlanAus(RecordFile<DruckePlanenSatz>(meet.path(kDruckplanungDat)).read(satzNr), ausfuehrer);
}

bool RunPrintPlan(const Meet& meet, const DruckePlanenSatz& gelesen, const DruckePlanenSatz& gezeigt,
                  Planausfuehrer& ausfuehrer) {
    const RecordFile<DruckePlanenSatz> f(meet.path(kDruckplanungDat));
    const qint64 g = qint64(sizeof(DruckePlanenSatz));
    bool gefunden = false;
    // Found under the lock, run after it: the jobs write other files for a long while.
    unterSatzsperre(f, [&](const QByteArray& alle) {
        gefunden = findeGelesenenRaw(alle, g, gelesen.SatzNr, recordBytes(gelesen),
                                     {WELLAR_FELD(DruckePlanenSatz, SatzNr)}, 1) >= 0;
    });
    if (!gefunden) {
        zeigeFehler(QStringLiteral("Der Datensatz\n\n") + TrimBlanks(gelesen.Bezeichnung.text()) +
                    QStringLiteral("\n\nwurde inzwischen an einem anderen Arbeitsplatz geändert oder gelöscht.\n\n"
                                   "Die Druckaufträge werden nicht gestartet."));
        return false;
    }
    fuehrePlanAus(gezeigt, ausfuehrer);
    return true;
}

} // namespace wellar
