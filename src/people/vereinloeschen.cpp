#include "vereinloeschen.h"
#include "dateiaenderungen.h"
#include "lesepuffer.h"
#include "satzvergabe.h"

#include "eintraege.h"
#include "hinweis.h"
#include "meet.h"
#include "meldungsbestand.h"
#include "personen.h"
#include "satzrueckschrieb.h"
#include "sperren.h"
#include "texte.h"
#include "wktitel.h"

#include <QStringList>

#include <map>
#include <optional>
#include <set>

namespace wellar {

namespace {

// The name records of the club, as read: what a write-back goes over.
std::map<int, Namensatz> namensaetzeDesVereins(const Meet& meet, int verein) {
    std::map<int, Namensatz> out;
    const auto namen = meet.namenDatei().readAll();
    for (size_t i = 1; i < namen.size(); ++i)
        if (namen[i].Verein == verein) out.emplace(int(i), namen[i]);
    return out;
}

// The name records of the club.
std::set<int> namenDesVereins(const Meet& meet, int verein) {
    std::set<int> out;
    for (const auto& [nr, _] : namensaetzeDesVereins(meet, verein)) out.insert(nr);
    return out;
}

// A person freed is written only while exactly as read: no field another station
// saved meanwhile may stay behind in a free record.
const Satzaufbau& geleerterNamensatz() {
    static const Satzaufbau a{{{0, qint64(sizeof(Namensatz))}}, aufbauNamensatz().kennung};
    return a;
}

QString personText(const Namensatz& n) {
    const QString vorname = TrimBlanks(n.Vorname.text());
    return TrimBlanks(n.Familienname.text()) + (vorname.isEmpty() ? QString() : QStringLiteral(", ") + vorname);
}

// Refused write-backs of one action, told once at its end; false when there were any.
bool meldeNichtGespeicherte(const QStringList& nichtGespeichert) {
    if (nichtGespeichert.isEmpty()) return true;
    ZeigeMeldung(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert:\n") + nichtGespeichert.join(u'\n')), 1, 1,
                 skOK, 0, 0, 0, 'E', 3, mrOK, false);
    return false;
}

// Walks the chosen events with their files bound; the binding is restored.
template <typename F>
void jeWettkampf(Meet& meet, const std::vector<int>& wettkaempfe, const VereinsFortschritt& fortschritt, F f) {
    const int vorher = meet.aktuellerWk();
    const auto titel = meet.wkTitelDatei().readAll();
    int k = 0;
    for (int e : wettkaempfe) {
        ++k;
        if (fortschritt) fortschritt(k, int(wettkaempfe.size()));
        if (e < 1 || e >= int(titel.size())) continue;
        meet.AssignEventFiles(e);
        if (f(e, titel[size_t(e)])) setzeProtokollSperre(meet, e, 1);
    }
    meet.AssignEventFiles(vorher);
}

// Whether a relay leg of the event (its files bound) names one of `personen` other than `ausser`.
bool beineNennen(const Meet& meet, const WkTitelSatz& wk, const std::set<int>& personen, int ausser) {
    if (wk.Staffelteilnehmer <= 0 || !meet.staffelDatei().exists()) return false;
    const auto beine = meet.staffelDatei().readAll();
    for (size_t i = 1; i < beine.size(); ++i)
        if (personen.count(beine[i].Name) && beine[i].Name != ausser) return true;
    return false;
}

} // namespace

void gibMeldungenPlatzhalter(Meet& meet, int verein, const std::vector<int>& wettkaempfe,
                             const VereinsFortschritt& fortschritt, const std::function<void(int)>& nachDemLesen) {
    const std::set<int> eigene = namenDesVereins(meet, verein);
    const int platzhalter = GetClubRelayNameRecord(meet, verein);
    const QString nullzeit = nullZeitGespeichert(meet.puffer().titel.Freiwasser);
    std::set<int> gesucht = eigene;
    gesucht.insert(platzhalter);
    // Each entry and leg gets the placeholder on its own, its event's protocol marked out
    // of date before it changes.
    const TeileEinzelnGanz einzeln(QStringLiteral("jede Meldung und jedes Staffelbein bekommt den Platzhalter für sich, ihr "
                                                  "Wettkampf ist vorher als veraltet markiert"));
    jeWettkampf(meet, wettkaempfe, fortschritt, [&](int e, const WkTitelSatz& wk) {
        bool geaendert = false;
        std::vector<Meldungseintrag> betroffen = meldungenDerPersonen(meet, gesucht, {e});
        if (!betroffen.empty() || beineNennen(meet, wk, eigene, platzhalter)) setzeProtokollSperre(meet, e, 1);
        // Swim-off entries too: they must not keep the swimmer's name.
        for (Meldungseintrag& m : betroffen) {
            m.daten.Name = uint16_t(platzhalter);
            m.daten.Meldezeit.set(nullzeit);
            schreibeMeldung(meet, m);
            geaendert = true;
        }
        if (wk.Staffelteilnehmer > 0) {
            const auto staffel = meet.staffelDatei();
            const auto beine = staffel.readAll();
            if (nachDemLesen) nachDemLesen(e);
            // Only a leg that still names the swimmer read gets the placeholder; one
            // another station gave another swimmer meanwhile keeps that swimmer.
            for (size_t i = 1; i < beine.size(); ++i) {
                if (!eigene.count(beine[i].Name) || beine[i].Name == platzhalter) continue;
                Staffelsatz gelesen = beine[i];
                Staffelsatz s = beine[i];
                s.Name = uint16_t(platzhalter);
                if (schreibeUeberGelesenes(staffel, qint64(i), gelesen, s, aufbauStaffelsatz()) != Rueckschrieb::Abgewiesen)
                    geaendert = true;
            }
        }
        return geaendert;
    });
}

void loescheMeldungenDesVereins(Meet& meet, int verein, const std::vector<int>& wettkaempfe,
                                const VereinsFortschritt& fortschritt, const std::function<void(int)>& nachDemLesen) {
    const std::set<int> eigene = namenDesVereins(meet, verein);
    QStringList nichtGespeichert;
    // Each entry goes on its own, before the lists stop naming it; its event's protocol is
    // marked out of date first.
    const TeileEinzelnGanz einzeln(QStringLiteral("jede Meldung wird für sich geleert, ihr Wettkampf vorher als veraltet markiert; "
                                                  "eine Liste, die eine geleerte Meldung noch nennt, nennt einen freien Platz"));
    jeWettkampf(meet, wettkaempfe, fortschritt, [&](int e, const WkTitelSatz& wk) {
        // Swim-off entries of the club go too; only regular entries stand in the indexes.
        const auto entfernt = meldungenDerPersonen(meet, eigene, {e});
        if (!entfernt.empty() || beineNennen(meet, wk, eigene, 0)) setzeProtokollSperre(meet, e, 1);
        const auto staffel = meet.staffelDatei();
        const std::vector<Staffelsatz> beine = wk.Staffelteilnehmer > 0 ? staffel.readAll() : std::vector<Staffelsatz>{};
        if (nachDemLesen) nachDemLesen(e);
        // Each entry is emptied only as it was read: one another station changed
        // meanwhile stays, and so do its places in the lists.
        std::set<int> vereinsMeldungen;
        bool geaendert = false;
        for (const bool nachschwimmer : {false, true}) {
            const auto datei = meldungsdatei(meet, e, nachschwimmer);
            std::optional<Meldesatz> vorlage;
            for (const Meldungseintrag& m : entfernt) {
                if (m.nachschwimmer != nachschwimmer) continue;
                if (!vorlage) vorlage = datei.read(0);
                Meldesatz gelesen = m.gelesen;
                Meldesatz leer = *vorlage;
                leer.SatzNr = uint16_t(m.satz);
                if (schreibeUeberGelesenes(datei, m.satz, gelesen, leer, aufbauGeleerteMeldung()) == Rueckschrieb::Abgewiesen) {
                    nichtGespeichert << QStringLiteral("WK ") + TrimBlanks(GetEventNumberText(meet, e)) + QStringLiteral(": ") +
                                            personText(meet.namenDatei().read(m.gelesen.Name));
                    continue;
                }
                if (!nachschwimmer) vereinsMeldungen.insert(int(m.satz));
                geaendert = true;
            }
        }
        for (const auto& index : {meet.meldlistDatei(), meet.meldeergDatei(), meet.protokolDatei()}) {
            if (!index.exists()) continue;
            const auto werte = index.readAll();
            for (size_t k = 1; k < werte.size(); ++k) {
                if (!vereinsMeldungen.count(int(uint16_t(werte[k])))) continue;
                // Cleared where it still names the club's entry as read.
                schreibeWertUeberGelesenen(index, qint64(k), werte[k], IndexSatz(0));
                geaendert = true;
            }
        }
        // A leg loses its swimmer only where it still names the one read.
        for (size_t i = 1; i < beine.size(); ++i) {
            if (!eigene.count(beine[i].Name)) continue;
            Staffelsatz gelesen = beine[i];
            Staffelsatz s = beine[i];
            s.Name = 0;
            if (schreibeUeberGelesenes(staffel, qint64(i), gelesen, s, aufbauStaffelsatz()) != Rueckschrieb::Abgewiesen)
                geaendert = true;
        }
        return geaendert;
    });
    meldeNichtGespeicherte(nichtGespeichert);
}

namespace {

// Overwrites the candidates (as read at the start) that no entry and no relay leg uses
// with record 0, each only over the record as read; records that are free already are
// left as they are. A person another station changed meanwhile stays and is not counted.
int gibUnbenutzteFrei(Meet& meet, const std::map<int, Namensatz>& kandidaten, const std::function<void()>& nachDemLesen) {
    const std::set<int> benutzt = benutzteNamen(meet);
    if (nachDemLesen) nachDemLesen();
    const auto namen = meet.namenDatei();
    const Namensatz frei = namen.read(0);
    const QByteArray freiBytes = recordBytes(frei);
    QStringList nichtGespeichert;
    int n = 0;
    for (const auto& [nr, satz] : kandidaten) {
        if (benutzt.count(nr) || recordBytes(satz) == freiBytes) continue;
        Namensatz gelesen = satz;
        Namensatz neu = frei;
        if (schreibeUeberGelesenes(namen, nr, gelesen, neu, geleerterNamensatz()) == Rueckschrieb::Abgewiesen) {
            nichtGespeichert << personText(satz);
            continue;
        }
        ++n;
    }
    meldeNichtGespeicherte(nichtGespeichert);
    return n;
}

} // namespace

int loescheUnbenutzteNamen(Meet& meet, int verein, const std::function<void()>& nachDemLesen) {
    // Under the meet lock, as from the main menu: a swimmer entered at another station
    // between the scan and the freeing would point at a freed record.
    int n = -1;
    if (!unterMeetsperre(meet, [&] { n = gibUnbenutzteFrei(meet, namensaetzeDesVereins(meet, verein), nachDemLesen); })) {
        ZeigeMeldung(QStringLiteral("Andere Arbeitsplätze arbeiten derzeit mit dieser Veranstaltung.\n\n"
                                    "Unbenutzte Namen können nur gelöscht werden,\nwenn kein anderer Arbeitsplatz "
                                    "angemeldet ist.\n\nEs wurde nichts gelöscht."),
                     1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, false);
        return -1;
    }
    return n;
}

int loescheUnbenutzteNamen(Meet& meet) {
    std::map<int, Namensatz> alle;
    const auto namen = meet.namenDatei().readAll();
    for (size_t i = 1; i < namen.size(); ++i) alle.emplace(int(i), namen[i]);
    return gibUnbenutzteFrei(meet, alle, {});
}

bool verschiebeNamen(Meet& meet, int von, int nach, const std::function<void()>& nachDemLesen) {
    const auto namen = meet.namenDatei();
    const auto alle = namen.readAll();
    if (nachDemLesen) nachDemLesen();
    // Only the club goes back: what another station saved for the person meanwhile stays.
    QStringList nichtGespeichert;
    for (size_t i = 0; i < alle.size(); ++i) {
        if (alle[i].Verein != von) continue;
        Namensatz gelesen = alle[i];
        Namensatz n = alle[i];
        n.Verein = uint16_t(nach);
        if (schreibeUeberGelesenes(namen, qint64(i), gelesen, n, aufbauNamensatz()) == Rueckschrieb::Abgewiesen)
            nichtGespeichert << personText(alle[i]);
    }
    return meldeNichtGespeicherte(nichtGespeichert);
}

bool loescheVerein(Meet& meet, int verein, const VereinsFortschritt& fortschritt, const std::function<void()>& nachDemLesen) {
    // What the deletion goes over, read at its start.
    const std::map<int, Namensatz> eigene = namensaetzeDesVereins(meet, verein);
    const auto kari = meet.kariDatei();
    const std::vector<Kampfrichtersatz> richter = kari.exists() ? kari.readAll() : std::vector<Kampfrichtersatz>{};
    const auto vereine = meet.vereineDatei();
    Vereinssatz vereinGelesen = vereine.read(verein);
    if (nachDemLesen) nachDemLesen();
    QStringList nichtGespeichert;

    // Each part done alone leaves only references to what exists: entries go before
    // their persons, persons and judges before the club.
    const TeileEinzelnGanz einzeln(QStringLiteral("die Meldungen gehen vor ihren Personen, Personen und Kampfrichter vor dem "
                                                  "Verein; die Sätze der Personen bleiben gesperrt, bis ihre Meldungen weg sind: "
                                                  "jeder Schritt für sich lässt nur gültige Verweise"));
    // Names and their entries first; a person another station changed meanwhile stays
    // with its entries (and so does the club). The names' file stays locked until the
    // entries are gone: a person another station saves meanwhile cannot take a freed
    // record, and with it entries a kill left behind.
    const auto namen = meet.namenDatei();
    const Namensatz vorlage = namen.read(0);
    {
        const Satzsperre halten(namen);
        std::set<int> geleert;
        {
            const Lesepufferpause frisch;
            const std::vector<Namensatz> jetzt = namen.readAll();
            for (const auto& [nr, satz] : eigene) {
                if (size_t(nr) < jetzt.size() && recordBytes(jetzt[size_t(nr)]) == recordBytes(satz)) geleert.insert(nr);
                else nichtGespeichert << personText(satz);
            }
        }
        DeleteEntriesOfNames(meet, geleert, fortschritt);
        for (const int nr : geleert) {
            Namensatz gelesen = eigene.at(nr);
            Namensatz n = vorlage;
            n.SatzNr = uint16_t(nr);
            if (schreibeUeberGelesenes(namen, nr, gelesen, n, geleerterNamensatz()) == Rueckschrieb::Abgewiesen)
                nichtGespeichert << personText(eigene.at(nr));
        }
    }

    // Then the judges, each blanked in place.
    if (kari.exists()) {
        for (size_t i = 1; i < richter.size(); ++i) {
            if (richter[i].Verein != verein) continue;
            Kampfrichtersatz gelesen = richter[i];
            Kampfrichtersatz k = richter[i];
            k.Name.setPadded(QString());
            k.Verein = int16_t(0);
            k.Gruppe = 0;
            k.SatzNrArchiv = int16_t(0);
            for (auto& r : k.ReserveInteger) r = int16_t(0);
            for (auto& a : k.Abschnitt) a = false;
            for (auto& b : k.Bemerkung) b.set(QString());
            k.alternativVerein.set(QString());
            for (auto& r : k.ReserveString) r.set(QString());
            for (auto& r : k.ReserveReal) r = 0.0;
            k.bearbeitet = false;
            k.ReserveBoolean2 = false;
            if (schreibeUeberGelesenes(kari, qint64(i), gelesen, k, aufbauGeleerterKampfrichter()) == Rueckschrieb::Abgewiesen)
                nichtGespeichert << TrimBlanks(richter[i].Name.text());
        }
    }

    // The club record last: from now on it is free for the next new club. Not while a
    // person or judge of it stays, nor over a club another station changed meanwhile.
    // A person another station gave the club meanwhile keeps it too.
    if (nichtGespeichert.isEmpty()) {
        for (const auto& [nr, satz] : namensaetzeDesVereins(meet, verein)) nichtGespeichert << personText(satz);
    }
    if (nichtGespeichert.isEmpty()) {
        Vereinssatz v = vereine.read(0);
        v.SatzNr = uint16_t(verein);
        v.Archiv.set(QStringLiteral("........"));
        if (schreibeUeberGelesenes(vereine, verein, vereinGelesen, v, aufbauVereinssatz()) == Rueckschrieb::Abgewiesen)
            nichtGespeichert << TrimBlanks(vereinGelesen.Bezeichnung.text() + vereinGelesen.SGSchluessel.text());
    } else {
        nichtGespeichert << TrimBlanks(vereinGelesen.Bezeichnung.text() + vereinGelesen.SGSchluessel.text());
    }
    return meldeNichtGespeicherte(nichtGespeichert);
}

bool angezeigterVereinStimmt(const Vereinssatz& gespeichert, const QString& bezeichnung, const QString& sgSchluessel,
                             const QString& archiv) {
    return TrimBlanks(bezeichnung) == TrimBlanks(gespeichert.Bezeichnung.text()) &&
           TrimBlanks(sgSchluessel) == TrimBlanks(gespeichert.SGSchluessel.text()) &&
           TrimBlanks(archiv) == TrimBlanks(gespeichert.Archiv.text());
}

} // namespace wellar
