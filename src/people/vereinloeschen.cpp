#include "vereinloeschen.h"

#include "eintraege.h"
#include "meet.h"
#include "meldungsbestand.h"
#include "personen.h"
#include "texte.h"
#include "wktitel.h"

#include <optional>
#include <set>

namespace wellar {

namespace {

// The name records of the club.
std::set<int> namenDesVereins(const Meet& meet, int verein) {
    std::set<int> out;
    const auto namen = meet.namenDatei().readAll();
    for (size_t i = 1; i < namen.size(); ++i)
        if (namen[i].Verein == verein) out.insert(int(i));
    return out;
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

} // namespace

void gibMeldungenPlatzhalter(Meet& meet, int verein, const std::vector<int>& wettkaempfe,
                             const VereinsFortschritt& fortschritt) {
    const std::set<int> eigene = namenDesVereins(meet, verein);
    const int platzhalter = GetClubRelayNameRecord(meet, verein);
    const QString nullzeit = nullZeitGespeichert(meet.puffer().titel.Freiwasser);
    std::set<int> gesucht = eigene;
    gesucht.insert(platzhalter);
    jeWettkampf(meet, wettkaempfe, fortschritt, [&](int e, const WkTitelSatz& wk) {
        bool geaendert = false;
        // Swim-off entries too: they must not keep the swimmer's name.
        for (Meldungseintrag& m : meldungenDerPersonen(meet, gesucht, {e})) {
            m.daten.Name = uint16_t(platzhalter);
            m.daten.Meldezeit.set(nullzeit);
            schreibeMeldung(meet, m);
            geaendert = true;
        }
        if (wk.Staffelteilnehmer > 0) {
            const auto staffel = meet.staffelDatei();
            const auto beine = staffel.readAll();
            for (size_t i = 1; i < beine.size(); ++i) {
                if (!eigene.count(beine[i].Name) || beine[i].Name == platzhalter) continue;
                Staffelsatz s = beine[i];
                s.Name = uint16_t(platzhalter);
                staffel.write(qint64(i), s);
                geaendert = true;
            }
        }
        return geaendert;
    });
}

void loescheMeldungenDesVereins(Meet& meet, int verein, const std::vector<int>& wettkaempfe,
                                const VereinsFortschritt& fortschritt) {
    const std::set<int> eigene = namenDesVereins(meet, verein);
    jeWettkampf(meet, wettkaempfe, fortschritt, [&](int e, const WkTitelSatz& wk) {
        // Swim-off entries of the club go too; only regular entries stand in the indexes.
        const auto entfernt = meldungenDerPersonen(meet, eigene, {e});
        std::set<int> vereinsMeldungen;
        for (const Meldungseintrag& m : entfernt)
            if (!m.nachschwimmer) vereinsMeldungen.insert(int(m.satz));
        bool geaendert = false;
        for (const auto& index : {meet.meldlistDatei(), meet.meldeergDatei(), meet.protokolDatei()}) {
            if (!index.exists()) continue;
            const auto werte = index.readAll();
            for (size_t k = 1; k < werte.size(); ++k) {
                if (!vereinsMeldungen.count(int(uint16_t(werte[k])))) continue;
                index.write(qint64(k), U16(0));
                geaendert = true;
            }
        }
        for (const bool nachschwimmer : {false, true}) {
            const auto datei = meldungsdatei(meet, e, nachschwimmer);
            std::optional<Meldesatz> vorlage;
            for (const Meldungseintrag& m : entfernt) {
                if (m.nachschwimmer != nachschwimmer) continue;
                if (!vorlage) vorlage = datei.read(0);
                Meldesatz leer = *vorlage;
                leer.SatzNr = uint16_t(m.satz);
                datei.write(m.satz, leer);
                geaendert = true;
            }
        }
        if (wk.Staffelteilnehmer > 0) {
            const auto staffel = meet.staffelDatei();
            const auto beine = staffel.readAll();
            for (size_t i = 1; i < beine.size(); ++i) {
                if (!eigene.count(beine[i].Name)) continue;
                Staffelsatz s = beine[i];
                s.Name = 0;
                staffel.write(qint64(i), s);
                geaendert = true;
            }
        }
        return geaendert;
    });
}

namespace {

// Overwrites the candidates that no entry and no relay leg uses with record 0; records
// that are free already are left as they are.
int gibUnbenutzteFrei(Meet& meet, const std::set<int>& kandidaten) {
    const std::set<int> benutzt = benutzteNamen(meet);
    const auto namen = meet.namenDatei();
    const Namensatz frei = namen.read(0);
    const QByteArray freiBytes = recordBytes(frei);
    int n = 0;
    for (int nr : kandidaten) {
        if (benutzt.count(nr) || recordBytes(namen.read(nr)) == freiBytes) continue;
        namen.write(nr, frei);
        ++n;
    }
    return n;
}

} // namespace

int loescheUnbenutzteNamen(Meet& meet, int verein) { return gibUnbenutzteFrei(meet, namenDesVereins(meet, verein)); }

int loescheUnbenutzteNamen(Meet& meet) {
    std::set<int> alle;
    const qint64 n = meet.namenDatei().count();
    for (qint64 i = 1; i < n; ++i) alle.insert(int(i));
    return gibUnbenutzteFrei(meet, alle);
}

void verschiebeNamen(Meet& meet, int von, int nach) {
    const auto namen = meet.namenDatei();
    const auto alle = namen.readAll();
    for (size_t i = 0; i < alle.size(); ++i) {
        if (alle[i].Verein != von) continue;
        Namensatz n = alle[i];
        n.Verein = uint16_t(nach);
        namen.write(qint64(i), n);
    }
}

void loescheVerein(Meet& meet, int verein, const VereinsFortschritt& fortschritt) {
    // Names and their entries first.
    const std::set<int> eigene = namenDesVereins(meet, verein);
    const auto namen = meet.namenDatei();
    const Namensatz vorlage = namen.read(0);
    for (int nr : eigene) {
        Namensatz n = vorlage;
        n.SatzNr = uint16_t(nr);
        namen.write(nr, n);
    }
    DeleteEntriesOfNames(meet, eigene, fortschritt);

    // Then the judges, each blanked in place.
    const auto kari = meet.kariDatei();
    if (kari.exists()) {
        const auto richter = kari.readAll();
        for (size_t i = 1; i < richter.size(); ++i) {
            if (richter[i].Verein != verein) continue;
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
            kari.write(qint64(i), k);
        }
    }

    // The club record last: from now on it is free for the next new club.
    const auto vereine = meet.vereineDatei();
    Vereinssatz v = vereine.read(0);
    v.SatzNr = uint16_t(verein);
    v.Archiv.set(QStringLiteral("........"));
    vereine.write(verein, v);
}

bool angezeigterVereinStimmt(const Vereinssatz& gespeichert, const QString& bezeichnung, const QString& sgSchluessel,
                             const QString& archiv) {
    return TrimBlanks(bezeichnung) == TrimBlanks(gespeichert.Bezeichnung.text()) &&
           TrimBlanks(sgSchluessel) == TrimBlanks(gespeichert.SGSchluessel.text()) &&
           TrimBlanks(archiv) == TrimBlanks(gespeichert.Archiv.text());
}

} // namespace wellar
