#include "abweisungen.h"
#include "dateientfernen.h"
#include "satzvergabe.h"

#include "meldungsliste.h"

#include "hinweis.h"
#include "meldungsbestand.h"
#include "satzrueckschrieb.h"
#include "texte.h"
#include "wktitel.h"

#include <optional>


namespace wellar {

QStringList abweisungsZeilen(const Meet& meet) {
    QStringList zeilen;
    const auto alle = rankingFehlerDatei(meet).readAll();
    for (size_t i = 0; i < alle.size(); ++i) {
        const QString t = TrimBlanks(alle[i].text()).left(170);
        QString verein = rankingFeld(t, 1).left(20);
        const QString key = rankingFeld(t, 2);
        if (!key.isEmpty()) verein += u' ' + key;
        zeilen << verein + u'\t' + rankingFeld(t, 3) + u'\t' + QStringLiteral("WK ") + rankingFeld(t, 4) + u'\t' +
                      t.section(u';', -1) + u'\t' + QString::number(i);
    }
    return zeilen;
}

void behalteAbweisungen(const Meet& meet, const QStringList& behalten) {
    const auto datei = rankingFehlerDatei(meet);
    const auto alle = datei.readAll();
    // The kept notes in the list's order, written in one step under the file's lock:
    // notes another station added meanwhile stay behind them.
    baueDateiNeu(datei, [&](const std::vector<RankingFehlerSatz>& nun) -> std::optional<std::vector<RankingFehlerSatz>> {
        std::vector<RankingFehlerSatz> neu;
        for (const QString& z : behalten) {
            const int pos = z.section(u'\t', -1).toInt();
            if (pos >= 0 && pos < int(alle.size())) neu.push_back(alle[size_t(pos)]);
        }
        for (size_t i = alle.size(); i < nun.size(); ++i) neu.push_back(nun[i]);
        return neu;
    });
}

void loescheAbgewieseneMeldungen(Meet& meet, const std::function<void(const Meldungseintrag&)>& nachDemLesen) {
    const auto datei = rankingFehlerDatei(meet);
    const auto alle = datei.readAll();
    const auto vereine = meet.vereineDatei().readAll();
    const auto namen = meet.namenDatei().readAll();
    std::vector<RankingFehlerSatz> bleiben;
    QStringList nichtGeloescht;
    for (const auto& r : alle) {
        const QString t = TrimBlanks(r.text()).left(170);
        const QString vName = rankingFeld(t, 1), vKey = rankingFeld(t, 2), person = rankingFeld(t, 3),
                      wk = rankingFeld(t, 4);
        const QString vereinText = vKey.isEmpty() ? vName : vName + QStringLiteral(" (") + vKey + u')';
        auto melde = [&](const QString& zeilen) {
            ZeigeMeldung(QStringLiteral("Der Abweisungs-Vermerk für\n") + person + u'\n' + vereinText +
                             QStringLiteral("\nwird ignoriert !\n\n") + zeilen,
                         1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        };
        const int e = FindEventIndex(meet, wk);
        if (e < 1) {
            melde(QStringLiteral("Der Wettkampf \"") + wk + QStringLiteral("\"\nkonnte nicht gefunden werden."));
            continue;
        }
        int verein = -1;
        for (size_t i = 0; i < vereine.size() && verein < 0; ++i)
            if (vereine[i].Langname.trimmed() == vName && vereine[i].SGSchluessel.trimmed() == vKey) verein = int(i);
        if (verein < 0) {
            melde(QStringLiteral("Der Verein \"") + vereinText + QStringLiteral("\"\nkonnte nicht gefunden werden."));
            continue;
        }
        int nr = -1;
        for (size_t i = 0; i < namen.size() && nr < 0; ++i)
            if (namen[i].Verein == verein &&
                namen[i].Familienname.trimmed() + QStringLiteral(", ") + namen[i].Vorname.trimmed() == person)
                nr = int(i);
        if (nr < 0) {
            melde(QStringLiteral("Der Name konnte nicht gefunden werden."));
            continue;
        }
        // Every entry of the person in the event goes, a swim-off entry too: each
        // file's record 0 over it, only over the entry as read (a result another
        // station saved meanwhile is not emptied unseen), the protocol marked with it.
        bool gefunden = false, abgewiesen = false;
        for (const Meldungseintrag& m : meldungenDerPersonen(meet, {nr}, {e})) {
            const auto mf = meldungsdatei(meet, m);
            Meldesatz gelesen = m.gelesen, leer = mf.read(0);
            if (nachDemLesen) nachDemLesen(m);
            gefunden = true;
            // Emptied meanwhile by another station too: what was wanted. (Refused, the
            // door leaves `gelesen` as read: the entry as it is now is read again.)
            if (schreibeErgebnisUeberGelesenes(meet, mf, e, m.satz, gelesen, leer, aufbauGeleerteMeldung()) ==
                    Rueckschrieb::Abgewiesen &&
                recordBytes(mf.read(m.satz)) != recordBytes(leer))
                abgewiesen = true;
        }
        if (!gefunden)
            melde(QStringLiteral("Die Meldung konnte in Wettkampf \"") + wk + QStringLiteral("\"\nnicht gefunden werden."));
        if (abgewiesen) {
            // Kept, so that the entry can still be deleted once the change is seen.
            bleiben.push_back(r);
            nichtGeloescht << person + QStringLiteral(", ") + vereinText + QStringLiteral(", WK ") + wk;
        }
    }
    if (!nichtGeloescht.isEmpty())
        zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gelöscht:\n") + nichtGeloescht.join(u'\n') +
                                                QStringLiteral("\n\nDie Abweisungs-Vermerke dieser Meldungen bleiben erhalten.")));
    // With every note done the file goes, under its lock and only while it holds just
    // the notes read. Otherwise the notes of the deleted entries go; those kept and any
    // another station added meanwhile stay.
    if (bleiben.empty() && entferneUnterSatzsperre(datei, [&](const QByteArray& jetzt) {
            return jetzt == RecordFile<RankingFehlerSatz>::join(alle);
        }))
        return;
    if (!datei.exists()) return;
    std::vector<QByteArray> bleibt;
    for (const auto& r : bleiben) bleibt.push_back(recordBytes(r));
    entferneSaetze(
        datei,
        [&](const RankingFehlerSatz& r, qint64 i) {
            return i < qint64(alle.size()) && recordBytes(r) == recordBytes(alle[size_t(i)]) &&
                   std::find(bleibt.begin(), bleibt.end(), recordBytes(r)) == bleibt.end();
        });
}

} // namespace wellar
