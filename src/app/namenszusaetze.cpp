#include "namenszusaetze.h"

#include "dateientfernen.h"
#include "hinweis.h"
#include "recordfile.h"
#include "satzbenennung.h"
#include "satzrueckschrieb.h"

#include <QFile>

#include <vector>

namespace wellar {

namespace {

const QString kSicherung = dateien::NamenSav;

bool warnfrage(const QString& text) {
    return ZeigeMeldung(text, 2, 2, skJa, skNein, 0, 0, 'W', 3, mrNein, false) == mrJa;
}

// Writes the records of `geaendert` (index, new record) over the records as read
// (`alt`): only the changed field, so what another program saved in the person meanwhile
// stays; a person whose addition was changed there too keeps it (named in the result).
// When one write fails, the records already written get their old contents back through
// the same door before the error goes on.
QStringList schreibeGeaenderte(const RecordFile<Namensatz>& datei, const std::vector<Namensatz>& alt,
                               const std::vector<std::pair<qint64, Namensatz>>& geaendert) {
    size_t k = 0;
    QStringList abgewiesen;
    std::vector<size_t> geschrieben;
    try {
        for (; k < geaendert.size(); ++k) {
            Namensatz gelesen = alt[size_t(geaendert[k].first)], neu = geaendert[k].second;
            if (schreibeUeberGelesenes(datei, geaendert[k].first, gelesen, neu, aufbauNamensatz()) == Rueckschrieb::Abgewiesen)
                abgewiesen << benennePerson(gelesen);
            else
                geschrieben.push_back(k);
        }
    } catch (const MeetIoError&) {
        for (size_t j : geschrieben) {
            try {
                Namensatz neu = geaendert[j].second, vorher = alt[size_t(geaendert[j].first)];
                schreibeUeberGelesenes(datei, geaendert[j].first, neu, vorher, aufbauNamensatz());
            } catch (const MeetIoError&) {
            }
        }
        throw;
    }
    return abgewiesen;
}

void meldeAbgewiesene(const QStringList& abgewiesen) {
    if (!abgewiesen.isEmpty())
        zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert:\n") + abgewiesen.join(u'\n')));
}

} // namespace

void ClearNameAdditions(const Meet& meet, const Schreibrecht& recht) {
    if (!frageJaNein(QStringLiteral("Sollen die Namenzusätze gelöscht werden ?"))) return;
    const RecordFile<Namensatz> namen = meet.namenDatei();
    const std::vector<Namensatz> alle = namen.readAll();
    std::vector<std::pair<qint64, Namensatz>> geaendert;
    bool zusatz = false;
    for (size_t i = 0; i < alle.size(); ++i) {
        if (!alle[i].Namenzusatz.trimmed().isEmpty()) zusatz = true;
        if (alle[i].Namenzusatz.length() == 0) continue;
        Namensatz s = alle[i];
        s.Namenzusatz.set(QString());
        geaendert.emplace_back(qint64(i), s);
    }
    if (!zusatz) {
        zeigeFehler(QStringLiteral("Es sind keine Namenzusätze vorhanden !"), false);
        return;
    }
    const RecordFile<Namensatz> sicherung = meet.file<Namensatz>(kSicherung);
    if (sicherung.exists() &&
        !warnfrage(QStringLiteral("Die Namenzusätze wurden bereits gelöscht\nund gesichert.  ( Namen.SAV )\n\n"
                                  "Soll die alte Sicherung überschrieben werden ?")))
        return;
    // The copy first, complete; only then the additions go.
    sicherung.replaceAllMitRecht(recht, alle);
    const QStringList abgewiesen = schreibeGeaenderte(namen, alle, geaendert);
    if (abgewiesen.isEmpty()) zeigeHinweis(QStringLiteral("Die Namenzusätze wurden gelöscht !"));
    meldeAbgewiesene(abgewiesen);
}

void RestoreNameAdditions(const Meet& meet, const Schreibrecht& recht) {
    if (!frageJaNein(QStringLiteral("Sollen die Namenzusätze wieder hergestellt werden ?"))) return;
    const RecordFile<Namensatz> sicherung = meet.file<Namensatz>(kSicherung);
    if (!sicherung.exists()) {
        zeigeFehler(QStringLiteral("Keine Datei mit alten Namenzusätzen gefunden !\n\n( Namen.SAV )"), false);
        return;
    }
    const bool behalten = frageJaNein(QStringLiteral("Sollen aktuelle, zusätzliche Namenzusätze\nerhalten bleiben ?"));
    const RecordFile<Namensatz> namen = meet.namenDatei();
    const std::vector<Namensatz> alle = namen.readAll();
    const std::vector<Namensatz> gesichert = sicherung.readAll();
    std::vector<std::pair<qint64, Namensatz>> geaendert;
    QStringList ohnePerson;
    // Swimmers added after the removal have no saved record: they keep theirs.
    for (size_t i = 0; i < alle.size() && i < gesichert.size(); ++i) {
        const QString alt = gesichert[i].Namenzusatz.text();
        if (behalten && (alt.isEmpty() || alt == QStringLiteral(" "))) continue;
        if (alle[i].Namenzusatz.text() == alt) continue;
        // A number freed since and given to another swimmer: the saved addition is not
        // hers, and hers is not taken from the copy either.
        if (alle[i].Familienname.text() != gesichert[i].Familienname.text() ||
            alle[i].Vorname.text() != gesichert[i].Vorname.text()) {
            if (!alt.trimmed().isEmpty()) ohnePerson << benennePerson(gesichert[i]) + QStringLiteral("  ( ") + alt.trimmed() + QStringLiteral(" )");
            continue;
        }
        Namensatz s = alle[i];
        s.Namenzusatz = gesichert[i].Namenzusatz;
        geaendert.emplace_back(qint64(i), s);
    }
    const QStringList abgewiesen = schreibeGeaenderte(namen, alle, geaendert);
    if (!ohnePerson.isEmpty()) {
        // The copy is the only place these additions are still kept.
        zeigeFehler(QStringLiteral("Diese Namenzusätze wurden nicht wieder hergestellt,\n"
                                   "weil die Schwimmer nicht mehr unter ihrer Nummer stehen:\n\n") +
                    ohnePerson.join(u'\n') + QStringLiteral("\n\nDie Sicherung ( Namen.SAV ) bleibt erhalten."));
        meldeAbgewiesene(abgewiesen);
        return;
    }
    entferneDateiMitRecht(recht, sicherung);
    if (abgewiesen.isEmpty()) zeigeHinweis(QStringLiteral("Die Namenzusätze wurden wieder hergestellt !"));
    meldeAbgewiesene(abgewiesen);
}

} // namespace wellar
