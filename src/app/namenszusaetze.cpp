#include "namenszusaetze.h"

#include "dateientfernen.h"
#include "hinweis.h"
#include "recordfile.h"

#include <QFile>

#include <vector>

namespace wellar {

namespace {

const QString kSicherung = QStringLiteral("Namen.SAV");

bool warnfrage(const QString& text) {
    return ZeigeMeldung(text, 2, 2, skJa, skNein, 0, 0, 'W', 3, mrNein, false) == mrJa;
}

// Writes the records of `geaendert` (index, new record); when one write fails, the
// records already written get their old contents back before the error goes on.
void schreibeGeaenderte(const Schreibrecht& recht, const RecordFile<Namensatz>& datei, const std::vector<Namensatz>& alt,
                        const std::vector<std::pair<qint64, Namensatz>>& geaendert) {
    size_t k = 0;
    try {
        for (; k < geaendert.size(); ++k) datei.writeMitRecht(recht, geaendert[k].first, geaendert[k].second);
    } catch (const MeetIoError&) {
        for (size_t j = 0; j < k; ++j) {
            try {
                datei.writeMitRecht(recht, geaendert[j].first, alt[size_t(geaendert[j].first)]);
            } catch (const MeetIoError&) {
            }
        }
        throw;
    }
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
    schreibeGeaenderte(recht, namen, alle, geaendert);
    zeigeHinweis(QStringLiteral("Die Namenzusätze wurden gelöscht !"));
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
    // Swimmers added after the removal have no saved record: they keep theirs.
    for (size_t i = 0; i < alle.size() && i < gesichert.size(); ++i) {
        const QString alt = gesichert[i].Namenzusatz.text();
        if (behalten && (alt.isEmpty() || alt == QStringLiteral(" "))) continue;
        if (alle[i].Namenzusatz.text() == alt) continue;
        Namensatz s = alle[i];
        s.Namenzusatz = gesichert[i].Namenzusatz;
        geaendert.emplace_back(qint64(i), s);
    }
    schreibeGeaenderte(recht, namen, alle, geaendert);
    entferneDateiMitRecht(recht, sicherung);
    zeigeHinweis(QStringLiteral("Die Namenzusätze wurden wieder hergestellt !"));
}

} // namespace wellar
