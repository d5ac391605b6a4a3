#include "konsolen.h"

#include "fields.h"
#include "hilfen.h"
#include "recordfile.h"

#include <algorithm>

namespace wellar::dovrak {

namespace {

constexpr int kLaenge = 41;

char kennung(const QByteArray& m) { return m.at(3); }
char zustand(const QByteArray& m) { return m.at(4); }

} // namespace

void OmegaProtokoll::empfange(const QByteArray& bytes) {
    for (char c : bytes) {
        // A message starts with SOH; anything before it is noise.
        if (puffer_.isEmpty() && c != 0x01) continue;
        puffer_.append(c);
        if (puffer_.size() < kLaenge) continue;
        if (puffer_.at(0) == 0x01 && puffer_.at(19) == 0x04 && puffer_.at(20) == 0x01 && puffer_.at(40) == 0x04) {
            s_.empfangsBlitz();
            const QByteArray m = std::exchange(puffer_, QByteArray());
            behandle(m);
            continue;
        }
        s_.log(QStringLiteral("Fehler bei Übertragung abgefangen"), ltWarning);
        // Start again at the next SOH of what was received.
        const qsizetype naechster = puffer_.indexOf('\x01', 1);
        puffer_ = naechster < 0 ? QByteArray() : puffer_.mid(naechster);
    }
}

void OmegaProtokoll::behandle(const QByteArray& m) {
    const char k = kennung(m), t = zustand(m);
    if ((k == '0' || k == '2') && (t == ' ' || t == 'S')) {
        const int wk = std::max(0, zifferWert(m.mid(10, 3).trimmed()));
        const int lauf = std::max(0, zifferWert(m.mid(13, 2).trimmed()));
        const QString text = QStringLiteral("Wettkampf %1, Lauf %2 %3").arg(wk).arg(lauf).arg(t == 'S' ? QStringLiteral("gestartet") : QStringLiteral("bereit"));
        s_.ansicht().laufStatus(text, k == '2' && t == 'S' ? QColor(Qt::red) : QColor(Qt::black));
        s_.log(text, ltLog);
        if (k == '2' && t == 'S') ergebnisZeilen_.clear();
    } else if (k == '1' && t == ' ') {
        s_.ansicht().laufStatus(QString(), Qt::black);
    }
    const bool gesammelt = !ergebnisZeilen_.empty() || !zusatzZeilen_.empty();
    const bool weiter = t == 'S' || (QByteArray("01235").contains(k) && (t == ' ' || t == 'A' || t == 'I') && gesammelt && m.at(5) != 'N');
    if (!weiter) return;
    if (k == '3' || k == '5') {
        if (t == 'S') zusatzZeilen_.clear();
    }
    s_.ansicht().piep();
    if (k == '3' || k == '5' || (k == '1' && !zusatzZeilen_.empty())) {
        zusatzZeilen_.push_back(m);
        if (k == '1') {
            const bool ankunft = std::any_of(zusatzZeilen_.begin(), zusatzZeilen_.end(), [](const QByteArray& z) { return zustand(z) == 'A'; });
            const std::vector<QByteArray> zeilen = std::exchange(zusatzZeilen_, {});
            if (ankunft) {
                ParseOmegaResults(zeilen);
                return;
            }
        }
    }
    if (k != '0' && k != '1' && k != '2') return;
    if ((k == '1' || k == '2') && (t == 'A' || t == 'I')) laufzeit(m);
    if (!((k == '1' || k == '0') && t == ' ')) {
        ergebnisZeilen_.push_back(m);
    } else if (std::any_of(ergebnisZeilen_.begin(), ergebnisZeilen_.end(), [](const QByteArray& z) { return zustand(z) == 'A'; })) {
        // The console closes the race display; the lines stay until the next start.
        ParseOmegaResults(ergebnisZeilen_);
    }
}

void OmegaProtokoll::laufzeit(const QByteArray& m) {
    TConfig c;
    ReadSettings(c);
    if (!c.WebExportEnabled) return;
    const int wk = c.Anlagesendet ? zifferWert(m.mid(10, 3).trimmed()) : s_.wettkampfNachLabel(fromCp1252(m.mid(10, 3)));
    const int laengen = zifferWert(m.mid(8, 2)), erreicht = zifferWert(m.mid(25, 2));
    const int bahn = zifferWert(m.mid(24, 1)), platz = zifferWert(m.mid(17, 2).trimmed()), lauf = zifferWert(m.mid(13, 2).trimmed());
    const int ms = anzeigeZeitMs(m.mid(28, 11));
    if (wk <= 0 || laengen < 0 || erreicht < 0 || bahn < 0 || platz < 0 || lauf < 0 || ms < 0) {
        AddLogLine(QStringLiteral("Omega: Laufzeit nicht exportiert: ") + fromCp1252(m.mid(1, 39)), ltWarning);
        return;
    }
    const EventTitleRecord e = s_.wettkampf(wk);
    const int strecke = s_.streckeVon(wk);
    const int teile = (e.Zwischenzeiten + 1) * (e.Staffelteilnehmer > 0 ? e.Staffelteilnehmer : 1);
    if (laengen == 0 || teile == 0 || strecke / teile == 0) return;
    const int d = strecke / laengen * erreicht;
    if (d % (strecke / teile) != 0) return;
    LaufZeit z;
    z.wettkampf = wk;
    z.lauf = lauf;
    z.bahn = bahn;
    z.platz = platz > 0 ? platz : 1;
    z.strecke = d;
    z.ms = uint32_t(ms);
    s_.zeitExportieren(z);
}

void OmegaProtokoll::ParseOmegaResults(const std::vector<QByteArray>& alle) {
    if (alle.empty()) return;
    TConfig c;
    ReadSettings(c);
    const QByteArray& erste = alle.front();
    const int wk = c.Anlagesendet ? std::max(0, zifferWert(erste.mid(10, 3).trimmed())) : s_.wettkampfNachLabel(fromCp1252(erste.mid(10, 3)));
    const int lauf = std::max(0, zifferWert(erste.mid(13, 2).trimmed()));
    LaufzeitenSatz satz;
    if (!setzeWettkampfUndLauf(satz, wk, lauf)) return;
    satz.Strecke = int16_t(wk ? s_.streckeVon(wk) : 0);
    auto zaehlt = [](const QByteArray& z) { return zustand(z) == 'A' || zustand(z) == 'I'; };
    auto von = std::find_if(alle.begin(), alle.end(), zaehlt);
    auto bis = std::find_if(alle.rbegin(), alle.rend(), zaehlt).base();
    int bahnen = 0, runden = 0;
    for (auto it = von; it < bis; ++it) {
        const QByteArray& m = *it;
        const int bahn = std::max(0, zifferWert(m.mid(24, 1)));
        const int platz = std::max(0, zifferWert(m.mid(17, 2).trimmed()));
        const int laenge = std::max(0, zifferWert(m.mid(25, 2)));
        const int ms = anzeigeZeitMs(m.mid(28, 11));
        // A lane or length the heat record cannot hold loses this message only.
        if (bahn < 1 || bahn > 10 || laenge < 1 || laenge > 60) {
            s_.log(QStringLiteral("Omega: Zeile übergangen, Bahn oder Länge ungültig: ") + fromCp1252(m.mid(1, 39)), ltWarning);
            continue;
        }
        if (ms < 0) {
            s_.log(QStringLiteral("Omega: Rennen nicht gespeichert, ungültige Zeit: ") + fromCp1252(m.mid(1, 39)), ltError);
            return;
        }
        bahnen = std::max(bahnen, bahn);
        runden = std::max(runden, laenge);
        satz.bahn(bahn).Kennung = int8_t(platz);
        satz.bahn(bahn).Rundenzeit[size_t(laenge - 1)] = uint32_t(ms);
    }
    satz.BahnenBelegt = uint8_t(bahnen);
    satz.Runden = uint8_t(runden);
    s_.laufannahme().StoreHeat(satz, false);
}

} // namespace wellar::dovrak
