#include "startliste.h"

#include "hinweis.h"
#include "sperren.h"

#include <algorithm>
#include <array>

namespace wellar {

const std::vector<int>& bahnfolge(int n) {
    static const std::array<std::vector<int>, kMaxPlaetzeProLauf + 1> tabelle = [] {
        std::array<std::vector<int>, kMaxPlaetzeProLauf + 1> t;
        for (int k = 1; k <= kMaxPlaetzeProLauf; ++k) {
            const int c = (k + 1) / 2;
            t[size_t(k)].push_back(c);
            for (int d = 1; int(t[size_t(k)].size()) < k; ++d) {
                if (c + d <= k) t[size_t(k)].push_back(c + d);
                if (c - d >= 1) t[size_t(k)].push_back(c - d);
            }
        }
        return t;
    }();
    static const std::vector<int> leer;
    if (n < 1 || n > kMaxPlaetzeProLauf) return leer;
    return tabelle[size_t(n)];
}

int plaetzeProLauf(const WkTitelSatz& wk) {
    return int(uint8_t(wk.Bahnen)) * (wk.Doppelbelegung ? 2 : 1);
}

Startliste Startliste::lesen(const Meet& meet, int event, int plaetze) {
    Startliste s(plaetze, kModusNormal);
    const auto f = meet.eventFile<IndexSatz>(wkdateien::Meldeerg, event);
    if (!f.exists()) return s;
    const auto alle = f.readAll();
    if (alle.empty()) return s;
    // A last heat cut short whose lanes still name entries is the file's error: a heat
    // tool writing the list back would otherwise lose it.
    ganzeLaeufe(alle, plaetze, f.path());
    s.modus_ = alle.front();
    s.werte_.reserve(alle.size() - 1);
    for (size_t i = 1; i < alle.size(); ++i) s.werte_.push_back(alle[i]);
    return s;
}

QByteArray Startliste::bytes() const {
    std::vector<IndexSatz> rs;
    rs.reserve(werte_.size() + 1);
    rs.push_back(U16(modus_));
    for (uint16_t v : werte_) rs.push_back(U16(v));
    return RecordFile<IndexSatz>::join(rs);
}

void Startliste::schreiben(const Schreibrecht& recht, const Meet& meet, int event) const {
    meet.eventFile<IndexSatz>(wkdateien::Meldeerg, event).replaceAllRawMitRecht(recht, bytes());
}

void Startliste::haengeLaufAn(std::vector<uint16_t> lauf) {
    lauf.resize(size_t(plaetze_), 0);
    werte_.insert(werte_.end(), lauf.begin(), lauf.end());
}

bool Startliste::enthaelt(uint16_t entry) const {
    return std::find(werte_.begin(), werte_.end(), entry) != werte_.end();
}

bool mitMeetsperre(Meet& meet, const std::function<void(const Schreibrecht& recht)>& aendern) {
    if (unterMeetsperre(meet, aendern)) return true;
    ZeigeMeldung(QStringLiteral("Es sind derzeit noch andere Anwender aktiv !\n(evtl. auch nur alte temporäre Dateien vorhanden)\n\n"
                                "Ausführung nicht möglich !"),
                 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    return false;
}

void loescheStartliste(const Schreibrecht& recht, const Meet& meet, int event) {
    meet.eventFile<IndexSatz>(wkdateien::Meldeerg, event).createWithMitRecht(recht, U16(0));
}

} // namespace wellar
