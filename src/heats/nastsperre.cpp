// A swimmer who did not start may be barred from the later events of the section.
#include "protokollsortierung.h"

#include "hinweis.h"
#include "satzrueckschrieb.h"
#include "meldungsbestand.h"
#include "satzvergabe.h"
#include "satzweise.h"
#include "satzzugriff.h"
#include "wktitel.h"

#include <QApplication>

namespace wellar {

void Protokollsortierung::SperreFallsNichtAmStart() {
    struct Cursor {
        Cursor() {
            if (qApp) QApplication::setOverrideCursor(Qt::WaitCursor);
        }
        ~Cursor() {
            if (qApp) QApplication::restoreOverrideCursor();
        }
    } cursor;
    const std::vector<WkTitelSatz> wks = meet_.wkTitelDatei().readAll();
    const Satzliste<Vereinssatz> vereine(meet_.vereineDatei());
    const int letzter = int(wks.size()) - 1;
    bool alleSperren = false;
    std::set<int> marken;
    // Entry files of the events touched, read once; changed records are written in
    // place at once, each only while it still holds what was read (a time saved
    // meanwhile is never overwritten).
    std::map<int, std::vector<Meldesatz>> meldungen;
    std::map<int, QByteArray> gelesenRoh;
    auto meldungenVon = [&](int e) -> std::vector<Meldesatz>& {
        auto it = meldungen.find(e);
        if (it == meldungen.end()) {
            const auto f = meet_.eventFile<Meldesatz>(wkdateien::Meldung, e);
            const QByteArray roh = f.exists() ? f.readRangeRaw(0, f.count()) : QByteArray();
            if (f.exists()) gelesen(e, roh);
            gelesenRoh[e] = roh;
            it = meldungen.emplace(e, RecordFile<Meldesatz>::split(roh)).first;
        }
        return it->second;
    };
    // Swim-off entries of the events touched, read once; each is written only while
    // its record still holds what was read, as the regular entries are.
    std::map<int, std::vector<Meldungseintrag>> nachschwimmer;
    auto nachschwimmerVon = [&](int e) -> std::vector<Meldungseintrag>& {
        auto it = nachschwimmer.find(e);
        if (it == nachschwimmer.end()) {
            std::vector<Meldungseintrag> alle = meldungenDesWettkampfs(meet_, e, Meldungssaetze::Alle);
            std::erase_if(alle, [](const Meldungseintrag& m) { return !m.nachschwimmer; });
            it = nachschwimmer.emplace(e, std::move(alle)).first;
        }
        return it->second;
    };
    auto schreibeNachschwimmer = [&](Meldungseintrag& eintrag, const Meldesatz& neu) {
        const auto datei = meldungsdatei(meet_, eintrag);
        // Only while the entry is exactly as this run read it.
        Meldesatz gelesen = eintrag.daten, satz = neu;
        if (eintrag.satz < datei.count() &&
            schreibeUeberGelesenes(datei, eintrag.satz, gelesen, satz, Satzaufbau{}) != Rueckschrieb::Abgewiesen)
            eintrag.daten = neu;
    };

    for (int e = von_; e <= bis_ && e <= letzter; ++e) {
        meet_.AssignEventFiles(e);
        const WkTitelSatz& wk = wks[size_t(e)];
        const int abschnitt = uint8_t(wk.Abschnitt);
        const bool staffel = uint16_t(wk.Staffelteilnehmer) > 0;
        for (size_t r = 1; r < meldungenVon(e).size(); ++r) {
            if (char(meldungenVon(e)[r].Status) != 'N') continue;
            const int n = uint16_t(meldungenVon(e)[r].Name);
            static const Namensatz leer;
            const Namensatz* np = name(n);
            const Namensatz& sw = np ? *np : leer;
            const Vereinssatz& verein = vereine.satz(uint16_t(sw.Verein));
            // A relay team is known by its event: its name record holds the team's name.
            const QString namensteil =
                staffel ? sw.Familienname.trimmed() + QLatin1Char('\n') + verein.Bezeichnung.trimmed() +
                              verein.SGSchluessel.text() + QLatin1Char('\n')
                        : sw.Vorname.trimmed() + QLatin1Char(' ') + sw.Familienname.trimmed() + QLatin1Char('\n') +
                              verein.Bezeichnung.trimmed() + verein.SGSchluessel.text() + QLatin1Char('\n');
            bool sperren = true;
            if (!alleSperren) {
                const int a = ZeigeMeldung(namensteil + QStringLiteral("ist im WK ") + GetEventNumberText(meet_, e) +
                                               QStringLiteral(" nicht angetreten.\n\nSperren für den Rest des Abschnittes ?"),
                                           3, 1, skJa, skNein, skAlle, 0, 'C', 3, mrJa, false);
                sperren = a != mrNein;
                if (a == mrAlle) alleSperren = true;
            }
            if (!sperren) continue;
            // Whether the later entry `m` in event f is to be set to 'N' (asks for a result).
            const auto sperreSpaeter = [&](const Meldesatz& m, int f) {
                const char st = char(m.Status);
                QString zusatz;
                if (st == ' ') {
                    return true;
                } else if (st == 'A' || st == 'k') {
                    zusatz = QStringLiteral(" bereits angetreten.");
                } else if (st == 'D') {
                    zusatz = QStringLiteral(" bereits angetreten\nund wurde disqualifiziert.");
                } else if (st == 'F') {
                    zusatz = QStringLiteral(" bereits angetreten\nund hat aufgegeben.");
                } else if (st == 'U') {
                    zusatz = QStringLiteral(" bereits angetreten\nund hat die Zeit überschritten.");
                }
                if (zusatz.isEmpty()) return false;
                // Without a person to answer, a result is never deleted.
                const int vorgabe = opt_.unbeaufsichtigt ? mrNein : mrJa;
                return ZeigeMeldung(namensteil + QStringLiteral("ist im WK ") + GetEventNumberText(meet_, f) + zusatz +
                                        QStringLiteral("\n\nLöschen des Ergebnisses ?"),
                                    2, 1, skJa, skNein, 0, 0, 'E', 3, vorgabe, true) == mrJa;
            };
            const auto markiere = [&](int f) {
                const auto prot = meet_.eventFile<IndexSatz>(wkdateien::Protokol, f);
                if (prot.exists() && prot.count() > 1) marken.insert(f);
                setzeProtokollSperre(meet_, f, 1);
            };
            // Every later entry of the swimmer in the section, swim-off entries included.
            for (int f = e + 1; f <= letzter && int(uint8_t(wks[size_t(f)].Abschnitt)) == abschnitt; ++f) {
                std::vector<Meldesatz>& spaeter = meldungenVon(f);
                for (size_t q = 1; q < spaeter.size(); ++q) {
                    Meldesatz m = spaeter[q];
                    if (int(uint16_t(m.Name)) != n || !sperreSpaeter(m, f)) continue;
                    m.Status = 'N';
                    const QByteArray danach = schreibeMeldungen(f, meet_.eventFile<Meldesatz>(wkdateien::Meldung, f),
                                                                gelesenRoh[f], {{qint64(q), recordBytes(m)}});
                    gelesenRoh[f] = danach;
                    spaeter = RecordFile<Meldesatz>::split(danach);
                    markiere(f);
                }
                for (Meldungseintrag& eintrag : nachschwimmerVon(f)) {
                    Meldesatz m = eintrag.daten;
                    if (int(uint16_t(m.Name)) != n || !sperreSpaeter(m, f)) continue;
                    m.Status = 'N';
                    schreibeNachschwimmer(eintrag, m);
                    markiere(f);
                }
            }
            meet_.AssignEventFiles(e);
        }
    }
    for (int e = von_; e <= bis_; ++e) marken.erase(e);
    if (marken.empty()) return;
    QStringList nummern;
    for (int f : marken) nummern << GetEventNumberText(meet_, f).trimmed();
    ZeigeMeldung(QStringLiteral("Sperren von Meldungen\n\nDas Protokoll für WK ") + nummern.join(QStringLiteral(", ")) +
                     QStringLiteral("\nmuss komplett neu sortiert und ausgedruckt werden !"),
                 1, 1, skOK, 0, 0, 0, 'I', 2, mrOK, true);
}

} // namespace wellar
