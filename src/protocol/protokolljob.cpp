#include "protokolljob.h"

#include "dialoghelfer.h"
#include "hinweis.h"
#include "satzvergabe.h"
#include "sicherung.h"
#include "sperren.h"
#include "wktitel.h"

#include <QDir>

#include <memory>
#include <optional>

namespace wellar {

QString prAbJahrgangText(bool JahrgangGeaendert, const QString& abJahrgang) {
    if (!JahrgangGeaendert || abJahrgang.isEmpty()) return QStringLiteral("####");
    return abJahrgang == QStringLiteral("ohne") ? QStringLiteral("2110") : abJahrgang;
}

void zeigeFehlendeTeile(const std::set<QString>& fehlend) {
    for (const QString& teil : fehlend)
        zeigeHinweis(teil + QStringLiteral(" steht in dieser Version noch nicht zur Verfügung."));
}

namespace {

// Runs the protocol sort of F..L and the backup after it; false when it did not complete.
bool sortiere(Meet& meet, int F, int L, std::set<QString>& fehlend, const std::function<void(bool)>& sicherungAnzeige) {
    const auto& haken = protokollHaken();
    if (!haken.sortieren) {
        fehlend.insert(kSortierenFehlt);
        return false;
    }
    bool sichern = false, unterordner = false;
    if (!haken.sortieren(F, L, sichern, unterordner)) return false;
    if (sichern && sicherungAnzeige) sicherungAnzeige(true);
    ErstelleTempSicherung(meet, sichern, unterordner);
    if (sichern && sicherungAnzeige) sicherungAnzeige(false);
    return true;
}

// Waits, as long as the user wants, until no other station works in the meet.
bool warteAufAndere(Meet& meet) {
    for (;;) {
        const QDir temp(meet.diskPath(dateien::Temp));
        if (!temp.exists() || temp.entryList(QDir::Files | QDir::Hidden).isEmpty()) return true;
        const int r = ZeigeMeldung(QStringLiteral("Es sind derzeit noch andere Anwender aktiv !\n\nWarten Sie, bis diese\n"
                                                  "ihre Programmteile geschlossen haben !"),
                                   2, 1, skNochmal, skAbbruch, 0, 0, 'E', 3, mrAbbruch, true);
        if (r != mrNochmal) return false;
    }
}

} // namespace

bool PruefeObSortiertWurde(Meet& meet, const ProtokollOptionen& o, int F, int L, bool& gesichert,
                           const std::function<void(bool)>& sicherungAnzeige) {
    std::set<QString> fehlend;
    gesichert = false;
    for (int e = F; e <= L; ++e) {
        if (protokollSperre(meet, e) == 0) continue;
        const int r = ZeigeMeldung(QStringLiteral("Die Protokolldatei von WK ") + GetEventNumberText(meet, e) +
                                       QStringLiteral("\nist älter als andere Dateien dieses Wettkampfes !\n\n"
                                                      "Möchten Sie zuerst das Protokoll sortieren ?"),
                                   2, 1, skJa, skNein, 0, 0, 'E', 3, mrJa, false);
        if (r == mrNein) continue;
        if (!o.AusgabeAufDrucker) {
            zeigeWarnung(QStringLiteral("Auftrag wurde abgebrochen !"));
            return false;
        }
        if (!sortiere(meet, F, L, fehlend, sicherungAnzeige)) {
            zeigeFehlendeTeile(fehlend);
            return false;
        }
        gesichert = true;
    }
    return true;
}

bool PruefeNachschwimmerAbschnitte(Meet& meet, int wk, bool ausgabeAufDrucker, std::set<QString>& fehlend) {
    const std::vector<WkTitelSatz> wks = meet.wkTitelDatei().readAll();
    if (wk < 1 || wk >= int(wks.size())) return true;
    const int S = wks[size_t(wk)].Abschnitt;
    auto swimOffDatei = [&meet](int e) { return meet.eventFile<Meldesatz>(wkdateien::MeldungN, e).exists(); };
    auto eingearbeitet = [&meet](int e) {
        const auto datei = meet.eventFile<Meldesatz>(wkdateien::Meldung, e);
        if (!datei.exists()) return false;
        const auto s = datei.readAll();
        for (size_t i = 1; i < s.size(); ++i)
            if (s[i].Nachschwimmer) return true;
        return false;
    };
    // Each request moves entries; a bounded number of rounds ends a request that never succeeds.
    for (int runde = 0; runde < 20; ++runde) {
        bool frueher = false, eigene = false;
        for (int e = 1; e < int(wks.size()) && !frueher; ++e) frueher = int(wks[size_t(e)].Abschnitt) < S && swimOffDatei(e);
        if (!frueher && ausgabeAufDrucker)
            for (int e = 1; e < int(wks.size()) && !eigene; ++e) eigene = int(wks[size_t(e)].Abschnitt) == S && eingearbeitet(e);
        if (!frueher && !eigene) return true;
        const QString kopf = QStringLiteral("Ausdruck für den\n%1. Veranstaltungs-Abschnitt\n\n").arg(S);
        zeigeHinweis(frueher ? kopf + QStringLiteral("A l l e   Nachschwimmer der\nv o r h e r i g e n   Abschnitte müssen\n"
                                                     "e i n g e a r b e i t e t\nwerden !")
                             : kopf + QStringLiteral("A l l e   Nachschwimmer\nd i e s e s   Abschnittes müssen\n"
                                                     "w i e d e r h e r g e s t e l l t\nwerden !"));
        const auto& haken = protokollHaken();
        if (!haken.nachschwimmerVerschieben) {
            // Not available yet: the job goes on with the files as they are.
            fehlend.insert(kNachschwimmerFehlt);
            return true;
        }
        MeldeClientAb(meet);
        const bool bereit = warteAufAndere(meet);
        const bool bewegt = bereit && haken.nachschwimmerVerschieben(S, frueher, ausgabeAufDrucker);
        MeldeClientAn(meet);
        if (!bewegt) return false;
    }
    zeigeFehler(QStringLiteral("Die Nachschwimmer konnten nicht vollständig verschoben werden.\n\nAusdruck nicht möglich !"));
    return false;
}

void SortiereNachschwimmer(const Meet& meet) {
    for (int e = 1; e <= kMaxEventsSpeicher; ++e) {
        const auto datei = meet.eventFile<Meldesatz>(wkdateien::MeldungN, e);
        if (!datei.exists()) continue;
        // Read and replaced under the file's lock, from the disk: a swim-off time another
        // station saved since the job began is sorted in, never overwritten.
        baueDateiNeu(datei, [&](std::vector<Meldesatz> s) -> std::optional<std::vector<Meldesatz>> {
            SortiereNachschwimmerSaetze(s);
            return s;
        });
    }
}

bool druckeProtokoll(Druckauftraege& auftraege, const ProtokollOptionen& o, ProtokollFragen& fragen,
                     const ProtokollAuftrag& a, bool nachschwimmerBereichZeigen) {
    Druckkit& kit = auftraege.kit();
    ProtokollLaufwerte& lw = protokollLaufwerte();
    Protokolldruck druck(auftraege, o, fragen);
    druck.AngabenSeitenstartAlt = lw.AngabenSeitenstart;
    druck.NachschwimmerBereichZeigen = nachschwimmerBereichZeigen;
    GetSessionAgeClassChoice(druck.altersklassen.AltersklassenAlleWK, druck.altersklassen.AltersklasseAlleMasters);
    if (o.CheckHandicaps)
        zeigeHinweis(QStringLiteral("Die Namen können u.U. von den Handicaps überdeckt\nund damit unleserlich sein !"));
    const bool jahrGeaendert = a.JahrgangGeaendert || (a.abJahrgangAktiv && o.abNr > 1);
    druck.AusdruckBisWertung = o.CheckVorab ? a.bisWertung : 99;
    kit.Druckabbruch = false;
    for (int kopie = 1; kopie <= std::max(1, o.Kopien); ++kopie) {
        if (kit.Druckabbruch) break;
        druck.DruckAbNr = o.abNr;
        druck.AbProtokollPos = a.AbProtokollPos;
        int prAbWertung = a.abWertung;
        QString prAbJahrgang = prAbJahrgangText(jahrGeaendert, o.abJahrgang);
        const int prBisNr = o.RadioBisEnde ? 32767 : o.bisNr;
        druck.ErlaubeAngabenSeitenstart = true;
        kit.PageNumber = int16_t(o.AbSeiteSichtbar ? o.AbSeite : 1);
        druck.nachschwimmerPunkte.clear(); // each copy counts its own swim-offs
        druck.Ausdruck(a.F, a.L, prAbWertung, prAbJahrgang, prBisNr, kopie, std::max(1, o.Kopien));
    }
    const bool fertig = !kit.Druckabbruch;
    if (fertig && !o.CheckVorab && !o.CheckKorrektur) lw.ZuletztGedruckterProtokollWK = a.L - 1;
    kit.Druckabbruch = false;
    sitzungsschalter().CheckZeitstempelHTML = o.CheckZeitstempel;
    zeigeFehlendeTeile(druck.fehlendeTeile);
    return fertig;
}

} // namespace wellar
