// Small meets for the entry list tests.
#pragma once

#include "meldungslistenlauf.h"

#include "meetbuilder.h"

namespace wellar::mltest {

// Writes the event's list file: record 0, then the entries in list order.
inline void schreibeMeldliste(const Meet& meet, int wk, const std::vector<int>& eintraege) {
    std::vector<IndexSatz> s{U16(0)};
    for (int e : eintraege) s.push_back(U16(uint16_t(e)));
    meet.eventFile<IndexSatz>(wkdateien::Meldlist, wk).replaceAll(s);
}

// One event with four entries in list order: Alt (2010, 1:10), Jung (2012, 1:20),
// Ohne ("u.ä.", 1:00) and Uralt (1850, 1:05).
struct Jahrgangsmeet {
    test::MeetBuilder b;
    int club = 0;
    int wk = 0;
    int alt = 0, jung = 0, ohne = 0, uralt = 0;  // entry numbers
    Jahrgangsmeet() {
        club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        wk = b.addEvent({.alpha = "1", .datum = "01.06.2025"});
        const auto neu = [&](const char* n, const char* jahr, const char* zeit) {
            return b.addEntry(wk, b.addSwimmer(club, QString::fromUtf8(n), QStringLiteral("Eva"), QString::fromUtf8(jahr), 'W'),
                              QString::fromUtf8(zeit));
        };
        alt = neu("Alt", "2010", " 1:10,00");
        jung = neu("Jung", "2012", " 1:20,00");
        ohne = neu("Ohne", "u.ä.", " 1:00,00");
        uralt = neu("Uralt", "1850", " 1:05,00");
        schreibeMeldliste(b.meet(), wk, {alt, jung, ohne, uralt});
    }
    Meet& meet() { return b.meet(); }
    MlAusgabeOptionen optionen() const {
        MlAusgabeOptionen o;
        o.vonWk = o.bisWk = wk;
        return o;
    }
    // Gives the swimmer of `eintrag` class `klasse` in handicap column 1, named `name`.
    void handicap(int eintrag, int klasse, const QString& name) {
        const Meldesatz m = meet().eventFile<Meldesatz>(wkdateien::Meldung, wk).read(eintrag);
        Namensatz n = meet().namenDatei().read(m.Name);
        n.Handicap[1] = uint8_t(klasse);
        meet().namenDatei().write(m.Name, n);
        const auto s = meet().schadenDatei();
        std::vector<Klassensatz> k(size_t(klasse) + 1);
        for (auto& r : k) r.set(QStringLiteral("???"));
        k[size_t(klasse)].set(name);
        s.replaceAll(k);
    }
};

} // namespace wellar::mltest
