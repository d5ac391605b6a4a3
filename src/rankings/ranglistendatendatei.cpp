#include "ranglistendatendatei.h"
#include "dateientfernen.h"
#include "satzvergabe.h"

#include "hinweis.h"
#include "recordfile.h"

#include <QFileInfo>
#include <QHash>

namespace wellar {

namespace {

template <int N>
void haenge(QByteArray& k, const PStr<N>& t) {
    k.append(char(t.length()));
    k.append(t.bytes());
}

} // namespace

QByteArray datenDateiSchluessel(const Listensatz& s) {
    QByteArray k;
    k.append(reinterpret_cast<const char*>(&s.VereinNr), 2);
    haenge(k, s.Verein);
    haenge(k, s.Schluessel);
    haenge(k, s.Name);
    haenge(k, s.Vorname);
    haenge(k, s.Familienname);
    haenge(k, s.Namenzusatz);
    haenge(k, s.Jahrgang);
    k.append(char(uint8_t(s.Handicap)));
    k.append(char(s.Geschlecht));
    return k;
}

bool StoreRankingDataFile(const Meet& meet, const Rangliste& r, bool gruppenlauf, bool& gruppenStart) {
    const auto datei = meet.file<Listensatz>(kRanglistSto);
    if (datei.exists() && (!gruppenlauf || gruppenStart)) {
        const int antwort = ZeigeMeldung(QStringLiteral("Datensatz-Datei der Rangliste\nexistiert bereits !\n\n"
                                                        "Sollen diese Daten jetzt gelöscht werden ?"),
                                         2, 1, skJa, skNein, 0, 0, 'C', 3, mrJa, false);
        if (antwort == mrJa) entferneUnterSatzsperre(datei, [](const QByteArray&) { return true; });
    }
    gruppenStart = false;

    const bool neu = !datei.exists();
    bool geschrieben = false;
    datei.createIfMissing();
    // Read afresh and merged in one step under the file's lock: lines another station
    // saved meanwhile stay.
    baueDateiNeu(datei, [&](std::vector<Listensatz> alle) -> std::optional<std::vector<Listensatz>> {
        if (alle.empty()) alle.push_back(r.saetze.empty() ? frischerListensatz() : r.saetze[0]);

        // One pass over the file builds the key map; new lines join it at once, so two
        // lines of one key in this ranking end as one.
        QHash<QByteArray, size_t> index;
        for (size_t i = 1; i < alle.size(); ++i) index.insert(datenDateiSchluessel(alle[i]), i);
        for (size_t i = 1; i < r.saetze.size(); ++i) {
            const Listensatz& s = r.saetze[i];
            const QByteArray k = datenDateiSchluessel(s);
            geschrieben = true;
            if (const auto it = index.constFind(k); it != index.constEnd()) {
                Listensatz& z = alle[*it];
                z.Real = double(z.Real) + double(s.Real);
                z.AnzahlEintraege = uint16_t(z.AnzahlEintraege + 1);
                continue;
            }
            Listensatz z = s;
            setzeRangText(z.Einzelstrecke[0], QString());
            z.AnzahlEintraege = uint16_t(1);
            index.insert(k, alle.size());
            alle.push_back(z);
        }
        if (geschrieben || neu) return alle;
        return std::nullopt;
    });

    if (!geschrieben) zeigeFehler(QStringLiteral("Es war   k e i n   Datensatz abzuspeichern !"));
    else if (!gruppenlauf) zeigeHinweis(QStringLiteral("Die Datei wurde erfolgreich angelegt !"), 3);
    return geschrieben;
}

} // namespace wellar
