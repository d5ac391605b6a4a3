#include "pseudojahrgaenge.h"

#include "entries/wertungsgruppen.h"
#include "eintraege.h"
#include "hinweis.h"
#include "leneximport.h"
#include "meet.h"
#include "personenabgleich.h"
#include "records.h"
#include "satzrueckschrieb.h"
#include "satzzugriff.h"
#include "texte.h"


namespace wellar {

void BestimmePseudoJahrgaenge(Meet& meet, int verein, const StaffelwertungsFrage& frage,
                              const std::function<void()>& nachDemLesen) {
    if (!staffelAltersangabenVorhanden(meet)) {
        ZeigeMeldung(QStringLiteral("Für die Staffelmeldungen\nmüssen evtl. noch\ndie Wertungsgruppen\nhinterlegt werden !"),
                     1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, true);
        return;
    }
    const auto wks = meet.wkTitelDatei().readAll();
    // A category whose template lies beyond Wertung.Dat would drop out of the groups
    // below and give the club's teams another group's year: the file's error comes
    // before the first team is changed.
    {
        const Satzliste<Wertungskonservensatz> konserven(meet.wertungDatei());
        for (size_t w = 1; w < wks.size(); ++w) {
            if (wks[w].Staffelteilnehmer <= 1) continue;
            for (int k = 1; k <= kMaxWertungen; ++k)
                if (const int nr = wks[w].wertung(k).KonservenNr; nr >= 0) konserven.satz(nr);
        }
    }
    // Entries changed by another station while the user answered are not overwritten.
    QStringList nichtGespeichert;
    {
        PersonenAbgleich abgleich(meet);
        for (size_t w = 1; w < wks.size(); ++w) {
            const WkTitelSatz& wk = wks[w];
            if (wk.Staffelteilnehmer <= 1) continue;
            const std::vector<Wertungsgruppe> gruppen = wertungsgruppen(meet, wk);
            if (gruppen.empty()) continue;
            if (gruppen.size() == 1 && gruppen[0].alleJahrgaenge) continue;
            const bool fragen = gruppen.size() > 1 || gruppen[0].einzelwertung;
            meet.AssignEventFiles(int(w));
            meet.puffer().wk = wk;
            const auto meldungen = meet.meldungDatei();
            if (!meldungen.exists()) continue;
            const qint64 anzahl = meldungen.count();
            for (qint64 m = 1; m < anzahl; ++m) {
                Meldesatz gelesen = meldungen.read(m);
                Meldesatz ms = gelesen;
                if (ms.Name == 0) continue;
                Namensatz such = meet.namenDatei().read(ms.Name);
                if (such.Verein != verein) continue;
                // A year of blanks is no year: the team imported without one is found again.
                const QString jahr = TrimBlanks(fragen ? frage(int(w), int(m), such.Familienname.text()) : gruppen[0].jahrgang);
                such.Jahrgang = jahr.left(4);
                abgleich.suche(such, false, true);
                if (such.SatzNr > 0 && such.SatzNr != ms.Name) {
                    ms.Name = such.SatzNr;
                    if (schreibeUeberGelesenes(meldungen, m, gelesen, ms, aufbauMeldesatz()) == Rueckschrieb::Abgewiesen)
                        nichtGespeichert << QStringLiteral("WK %1: %2").arg(TrimBlanks(wk.WkNrAlpha.text()),
                                                                            TrimBlanks(such.Familienname.text()));
                }
            }
        }
    }

    // Relay teams of the club that no entry (swim-offs included) and no relay leg
    // points at any more. The names are read before the uses, so a team another
    // station adds meanwhile is no candidate; each is freed only as it was read.
    const auto namen = meet.namenDatei();
    const auto alle = namen.readAll();
    const std::set<int> benutzt = benutzteNamen(meet);
    if (nachDemLesen) nachDemLesen();
    // Whole: no field another station saved meanwhile stays behind in a free record.
    const Satzaufbau geleert{{{0, qint64(sizeof(Namensatz))}}, aufbauNamensatz().kennung};
    for (size_t i = 1; i < alle.size(); ++i) {
        if (alle[i].Geschlecht != 'S' || alle[i].Verein != verein || benutzt.count(int(i))) continue;
        Namensatz gelesen = alle[i];
        Namensatz frei = alle[0];
        if (schreibeUeberGelesenes(namen, qint64(i), gelesen, frei, geleert) == Rueckschrieb::Abgewiesen)
            nichtGespeichert << TrimBlanks(alle[i].Familienname.text());
    }
    if (!nichtGespeichert.isEmpty())
        ZeigeMeldung(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert:\n") + nichtGespeichert.join(u'\n')), 1, 1,
                     skOK, 0, 0, 0, 'E', 3, mrOK, true);
}

} // namespace wellar
