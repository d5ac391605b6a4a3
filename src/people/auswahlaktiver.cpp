#include "auswahlaktiver.h"
#include "dateiaenderungen.h"

#include "aktivenarchiv.h"
#include "hinweis.h"
#include "meet.h"
#include "meldungsbestand.h"
#include "personen.h"
#include "satzrueckschrieb.h"
#include "texte.h"
#include "vereinsfilter.h"
#include "wktitel.h"

#include <algorithm>
#include <set>

namespace wellar {

QStringList auswahlVereine(const Meet& meet) {
    QStringList out;
    const auto alle = meet.vereineDatei().readAll();
    for (size_t i = 1; i < alle.size(); ++i) {
        if (isDeletedClub(alle[i])) continue;
        if (!FilterPruefung(alle[i].Verband.text())) continue;
        out << clubListText(alle[i]);
    }
    return out;
}

QString namenZeile(const Namensatz& n) {
    return n.Familienname.text() + QLatin1Char('\t') + n.Vorname.text() + QLatin1Char('\t') + n.Jahrgang.text() +
           QLatin1Char('\t') + QChar::fromLatin1(char(n.Geschlecht)) + QStringLiteral("\tN") + QString::number(n.SatzNr);
}

NamenListe auswahlNamen(const Meet& meet, const QString& vereinText, NamenModus modus) {
    NamenListe out;
    const auto vereine = meet.vereineDatei().readAll();
    for (size_t i = 0; i < vereine.size() && out.verein == 0; ++i)
        if (clubListText(vereine[i]) == vereinText) out.verein = int(i);
    if (out.verein == 0) return out;
    const auto namen = meet.namenDatei().readAll();
    for (size_t i = 1; i < namen.size(); ++i) {
        const Namensatz& n = namen[i];
        if (n.Verein != out.verein) continue;
        if (modus == NamenModus::Abmeldungen && n.Abmeldung) continue;
        Namensatz k = n;
        k.SatzNr = uint16_t(i);
        out.zeilen << namenZeile(k);
        out.personen.push_back({int(i), n});
    }
    if (modus != NamenModus::Auswahl) return out;
    const Aktivenarchiv archiv = Aktivenarchiv::vonVerein(meet.ctx(), vereine[size_t(out.verein)]);
    for (const auto& a : archiv.eintraege()) {
        bool vorhanden = false;
        for (size_t i = 1; i < namen.size() && !vorhanden; ++i) {
            const Namensatz& n = namen[i];
            vorhanden = n.Verein == out.verein && n.Familienname.text() == a.Familienname.text() &&
                        n.Vorname.text() == a.Vorname.text() && n.Jahrgang.text() == a.Jahrgang.text() &&
                        n.Geschlecht == a.Geschlecht;
        }
        if (vorhanden) continue;
        out.zeilen << a.Familienname.text() + QLatin1Char('\t') + a.Vorname.text() + QLatin1Char('\t') +
                          a.Jahrgang.text() + QLatin1Char('\t') + QChar::fromLatin1(char(a.Geschlecht)) +
                          QStringLiteral("\tA") + QString::number(a.SatzNr);
    }
    return out;
}

bool zeilenSchluessel(const QString& zeile, QChar& art, int& nummer) {
    const QStringList teile = zeile.split(QLatin1Char('\t'));
    if (teile.size() < 5 || teile[4].isEmpty()) return false;
    art = teile[4].at(0);
    bool ok = false;
    nummer = teile[4].mid(1).toInt(&ok);
    return ok && (art == QLatin1Char('N') || art == QLatin1Char('A'));
}

int uebernimmAuswahl(Meet& meet, const QString& zeile, const QString& vereinText) {
    QChar art;
    int nr = 0;
    if (!zeilenSchluessel(zeile, art, nr)) return 0;
    if (art == QLatin1Char('A') && !AddNameFromArchive(meet, nr, vereinText)) return 0;
    meet.puffer().name = meet.namenDatei().read(nr);
    return nr;
}

void meldeGesamtAb(Meet& meet, const std::vector<GelesenePerson>& personen, const std::function<void(int)>& nachDemLesen) {
    const auto namen = meet.namenDatei();
    const int anzahl = meet.anzahlWettkaempfe();
    std::set<int> nummern;
    for (const GelesenePerson& g : personen) nummern.insert(g.nr);
    // Every entry file is read once, swim-off entries included; the questions still
    // come person by person.
    std::vector<Meldungseintrag> meldungen = meldungenDerPersonen(meet, nummern);
    std::vector<bool> geaendert(size_t(anzahl) + 1, false), markiert(size_t(anzahl) + 1, false);
    QStringList abgewiesen;
    const TeileEinzelnGanz einzeln(QStringLiteral("jede Meldung wird für sich abgemeldet, ihr Wettkampf vorher als veraltet "
                                                  "markiert; die Person erst, wenn alle ihre Meldungen abgemeldet sind"));
    for (const GelesenePerson& g : personen) {
        const int nr = g.nr;
        if (nachDemLesen) nachDemLesen(nr);
        const QString wer = g.gelesen.Vorname.text() + QLatin1Char(' ') + g.gelesen.Familienname.text();
        // A record that is another person now keeps its entries.
        if (!eignerGleich(eignerPerson(namen, nr, recordBytes(g.gelesen)), namen.readRaw(nr))) {
            abgewiesen << TrimBlanks(wer);
            continue;
        }
        bool alle = true;
        for (Meldungseintrag& e : meldungen) {
            if (e.daten.Name != nr) continue;
            Meldesatz& m = e.daten;
            const int wk = e.wk;
            const char s = char(m.Status);
            // Already withdrawn: nothing to ask, nothing to write.
            if (s == 'Z') continue;
            const QString wkText = TrimBlanks(GetEventNumberText(meet, wk));
            if (s != ' ') {
                const QString text =
                    wer + (s == 'N' ? QStringLiteral("\nwar in WK ") + wkText + QStringLiteral(" nicht am Start.")
                                    : QStringLiteral("\nist in WK ") + wkText + QStringLiteral(" bereits angetreten.")) +
                    QStringLiteral("\n\nSoll der Status dieser Meldung\nauf \"abgemeldet\" geändert werden ?");
                if (ZeigeMeldung(text, 2, 2, skJa, skNein, 0, 0, 'W', 3, mrNein, true) != mrJa) continue;
            }
            m.Status = 'Z';
            // The event's protocol is marked out of date before its first entry changes.
            if (wk >= 1 && wk <= anzahl && !markiert[size_t(wk)]) {
                setzeProtokollSperre(meet, wk, 1);
                markiert[size_t(wk)] = true;
            }
            // Only the status is this run's change; refused (another station changed the
            // status, or the slot holds another entry now), it is named below.
            if (schreibeUeberGelesenes(meldungsdatei(meet, e), e.satz, e.gelesen, e.daten, aufbauMeldesatz()) ==
                Rueckschrieb::Abgewiesen) {
                abgewiesen << TrimBlanks(wer) + QStringLiteral(", WK ") + wkText;
                alle = false;
                continue;
            }
            if (wk >= 1 && wk <= anzahl) geaendert[size_t(wk)] = true;
        }
        // A person with an entry left as it was is not completely withdrawn.
        if (!alle) continue;
        Namensatz gelesen = g.gelesen;
        Namensatz p = gelesen;
        p.Abmeldung = true;
        // Only the mark is this run's change: whatever another station saved for the
        // person meanwhile stays.
        if (schreibeUeberGelesenes(namen, nr, gelesen, p, aufbauNamensatz()) == Rueckschrieb::Abgewiesen)
            abgewiesen << TrimBlanks(wer);
    }
    for (int wk = 1; wk <= anzahl; ++wk)
        if (geaendert[size_t(wk)]) setzeProtokollSperre(meet, wk, 1);
    const QString sortieren =
        QStringLiteral("Vor dem Sortieren des Meldeergebnisses  m u s s\nerst die Meldungsliste neu sortiert werden !");
    if (!abgewiesen.isEmpty()) {
        QString text = textSatzInzwischenGeaendert(QStringLiteral("Nicht abgemeldet:\n") + abgewiesen.join(u'\n'));
        if (std::find(geaendert.begin(), geaendert.end(), true) != geaendert.end()) text += QStringLiteral("\n\n") + sortieren;
        zeigeFehler(text);
        return;
    }
    zeigeHinweis(QStringLiteral("Die Abmeldungen wurden eingearbeitet.\n\n") + sortieren);
}

} // namespace wellar
