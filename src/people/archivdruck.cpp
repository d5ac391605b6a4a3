#include "archivdruck.h"

#include "aktivenarchiv.h"
#include "archivverwaltung.h"
#include "context.h"
#include "recordfile.h"
#include "satzzugriff.h"
#include "texte.h"
#include "vereinsarchiv.h"

#include "print/druckauftrag.h"

#include <QDate>

#include <vector>

namespace wellar {

namespace {

void kopfblock(Druckkit& k, Archivart art, const QString& archivText) {
    k.ResetPrintFont();
    k.SetTextAlign(Textausrichtung::Links);
    if (art == Archivart::Vereine) {
        k.SetFontHeight(80);
        k.SetFontBoldOn();
        k.SetTextAlign(Textausrichtung::Mitte);
        k.PrintText(1200, 155, QStringLiteral("archivierte Vereinsnamen"));
        k.SetTextAlign(Textausrichtung::Links);
        k.ResetPrintFont();
        k.PrintRoundRectangle(80, 110, 2320, 270, 50);
        return;
    }
    k.PrintText(100, 155, QStringLiteral("Gespeicherte Namen im Archiv:"));
    k.SetFontHeight(80);
    k.SetFontBoldOn();
    k.PrintText(800, 130, TrimBlanks(archivText));
    k.ResetPrintFont();
    if (art == Archivart::Schwimmer) {
        k.PrintText(200, 255, QStringLiteral("Familienname, Vorname"));
        k.PrintText(900, 255, QStringLiteral("Jahrgang"));
        k.PrintText(1200, 255, QStringLiteral("Geschlecht"));
        k.PrintText(1600, 255, QStringLiteral("Wk-Pass"));
    } else {
        k.PrintText(200, 255, QStringLiteral("Kampfrichtername"));
        k.PrintText(1200, 255, QStringLiteral("Lizenzgruppe"));
    }
    k.PrintRoundRectangle(80, 110, 2320, 315, 50);
}

int ersteZeile(Archivart art) { return art == Archivart::Vereine ? 325 : 370; }

QString geschlechtWort(char g) {
    switch (g) {
    case 'M': return QStringLiteral("männlich");
    case 'W': return QStringLiteral("weiblich");
    case 'D': return QStringLiteral("divers");
    case 'S': return QStringLiteral("Staffel");
    default: return QString();
    }
}

QString gruppenText(int g) {
    switch (g) {
    case 1: return QStringLiteral("Gruppe 1:   Wettkampfrichter");
    case 2: return QStringLiteral("Gruppe 2:   Auswerter / Protokollführer");
    case 3: return QStringLiteral("Gruppe 3:   Schiedsrichter");
    default: return QStringLiteral(">>>>> Fehler <<<<<      (Gruppe %1)").arg(g);
    }
}


} // namespace

bool DruckeArchiv(Druckauftraege& a, const ProgramContext& ctx, Archivart art, const QString& archivText,
                  const QList<int>& nummern) {
    Druckkit& k = a.kit();
    // Each archive file read once, before the job starts.
    // A number beyond the file (changed by another workstation since the list was
    // shown) is the file error naming it, never a blank line.
    Satzliste<Aktivenarchivsatz> schwimmer;
    Satzliste<Kampfrichtersatz> richter;
    Satzliste<Vereinsarchivdaten> vereine;
    if (art == Archivart::Schwimmer) schwimmer = Satzliste(RecordFile<Aktivenarchivsatz>(Aktivenarchiv(ctx, archivText).pfad()));
    else if (art == Archivart::Kampfrichter) richter = Satzliste(RecordFile<Kampfrichtersatz>(kampfrichterArchivDatei(ctx)));
    else vereine = Satzliste(Vereinsarchiv(ctx).liesAlle(), Vereinsarchiv(ctx).pfad());
    // Every record is looked up before the job starts: no half-printed job.
    for (const int nr : nummern) {
        if (art == Archivart::Schwimmer) schwimmer.satz(nr);
        else if (art == Archivart::Kampfrichter) richter.satz(nr);
        else vereine.satz(nr);
    }

    // The banner goes to the page frame only; the meet's title record stays as it is.
    struct Kopf {
        Druckkit& k;
        ~Kopf() { k.eigeneKopftexte.reset(); }
    } kopf{k};
    k.eigeneKopftexte = Druckkit::Kopftexte{kArchivBanner, QString(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))};
    const QString titel = art == Archivart::Vereine ? QStringLiteral("Archiv der Vereinsnamen") : archivText;
    if (!a.beginneAusdruck(titel, 1)) return false;
    if (Druckfortschritt* f = a.aktuellerFortschritt()) {
        f->setzeKopien(QStringLiteral("( Kopie 1 von 1 )"));
        f->setzeBereich(0, int(nummern.size()));
        f->setzePosition(0);
    }
    kopfblock(k, art, archivText);
    int y = ersteZeile(art);
    const auto seitenTest = [&] {
        if (y > k.AdjustBottomY(3065)) {
            k.StartNewPage();
            kopfblock(k, art, archivText);
            y = ersteZeile(art);
        }
    };
    for (int i = 0; i < nummern.size(); ++i) {
        const int nr = nummern[i];
        seitenTest();
        if (art == Archivart::Schwimmer) {
            const auto& s = schwimmer.satz(nr);
            k.PrintTextFitted(200, y, 875, TrimBlanks(s.Familienname.text()) + QStringLiteral(", ") + TrimBlanks(s.Vorname.text()));
            k.PrintText(900, y, s.Jahrgang.text());
            k.PrintText(1200, y, geschlechtWort(s.Geschlecht));
            k.PrintTextFitted(1600, y, 2100, s.IdNr.text());
            y += 45;
        } else if (art == Archivart::Kampfrichter) {
            const auto& r = richter.satz(nr);
            k.PrintTextFitted(200, y, 875, TrimBlanks(r.Name.text()));
            k.PrintText(1200, y, gruppenText(r.Gruppe));
            for (const auto& b : r.Bemerkung) {
                if (b.text().compare(QStringLiteral(" ")) <= 0) continue;
                y += 45;
                seitenTest();
                k.SetFontSizeSmall();
                k.PrintTextFitted(300, y, 2320, b.text());
                k.EndFontSizeSmall();
            }
            y += 70;
        } else {
            const auto& v = vereine.satz(nr);
            k.PrintText(150, y, v.bezeichnung);
            const std::pair<const char*, QString> paare[] = {{"Langname:", v.langname},      {"Vereinsort:", v.vereinsort},
                                                             {"Vereins-ID:", v.kennzahl},    {"Landesverband:", v.verband},
                                                             {"Aktiven-Archiv:", v.archiv}};
            for (size_t p = 0; p < std::size(paare); ++p) {
                if (p > 0) y += 45;
                k.SetFontSizeSmall();
                k.PrintText(830, y, QString::fromUtf8(paare[p].first));
                k.EndFontSizeSmall();
                k.PrintText(1100, y, paare[p].second);
            }
            y += 70;
        }
        if (a.abgebrochen()) return false;
        if (Druckfortschritt* f = a.aktuellerFortschritt()) f->setzePosition(i);
    }
    if (a.abgebrochen()) return false;
    return a.beendeAusdruck();
}

} // namespace wellar
