// A meet for the takeover tests: an 8-lane event with one split at 50 m, a 4x100 m
// relay with one split per leg and a 4-lane event with double occupancy.
#pragma once

#include "timing/autozeit.h"
#include "timing/zuordnung.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "wktitel.h"

#include <functional>
#include <utility>

namespace wellar::test {

inline QString daten(const char* name) { return QStringLiteral(TIMING_DATEN "/") + QLatin1String(name); }

struct Abfrage : Fehlerabfrage {
    bool antwort = true;
    int aufrufe = 0;
    QStringList gezeigt;
    bool uebrigeZeitenEinlesen(const QStringList& fehler) override {
        ++aufrufe;
        gezeigt = fehler;
        return antwort;
    }
};

struct Wahl : WkNummerWahl {
    QString antwort;
    QString waehleWkNummer(const QStringList&) override { return antwort; }
};

struct Uebernahmemeet {
    MeetBuilder b;
    Autozeitgedaechtnis gedaechtnis;
    int wkEinzel = 0, wkStaffel = 0, wkDoppel = 0;
    std::vector<int> einzel;
    int staffel = 0, doppelA = 0, doppelB = 0;

    Uebernahmemeet() {
        ScriptedMessages still;
        const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        EventSpec e;
        e.alpha = QStringLiteral("1");
        e.bahnen = 8;
        e.zwischenzeiten = 1;
        wkEinzel = b.addEvent(e);
        e.alpha = QStringLiteral("2");
        e.name = QStringLiteral(" 4x100 m Freistil");
        e.staffelteilnehmer = 4;
        wkStaffel = b.addEvent(e);
        e = EventSpec{};
        e.alpha = QStringLiteral("3");
        e.name = QStringLiteral(" 50 m Brust");
        e.bahnen = 4;
        e.doppelt = true;
        wkDoppel = b.addEvent(e);
        Zwischenzeitensatz z{};
        z.Strecke[0] = 50;
        meet().zZeitenDatei().write(wkEinzel, z);
        meet().zZeitenDatei().write(wkStaffel, z);

        for (int i = 0; i < 6; ++i) {
            const int p = b.addSwimmer(club, QStringLiteral("Schwimmerin%1").arg(i), QStringLiteral("A"),
                                       QStringLiteral("2010"), 'W');
            einzel.push_back(b.addEntry(wkEinzel, p, QStringLiteral(" 1:10,00")));
        }
        for (int l = 1; l <= 5; ++l) b.setLane(wkEinzel, 1, l, einzel[size_t(l - 1)]);
        b.setLane(wkEinzel, 2, 1, einzel[5]);
        b.setLane(wkEinzel, 2, 8, 0);
        b.setResult(wkEinzel, einzel[2], 'A', QStringLiteral(" 1:11,11"), 2);
        b.changeEntry(wkEinzel, einzel[2], [](Meldesatz& m) { m.ZZeit[0].set(QStringLiteral(" 0:33,00")); });
        b.setResult(wkEinzel, einzel[3], 'D', QStringLiteral(" 0:00,00"));
        b.setResult(wkEinzel, einzel[4], 'Z', QStringLiteral(" 0:00,00"));

        const int team = b.addSwimmer(club, QStringLiteral("SV Nord 1"), QString(), QStringLiteral("2010"), 'S');
        staffel = b.addEntry(wkStaffel, team);
        b.setLane(wkStaffel, 1, 4, staffel);
        b.setLane(wkStaffel, 1, 8, 0);

        const int a = b.addSwimmer(club, QStringLiteral("Doppel"), QStringLiteral("A"), QStringLiteral("2010"), 'W');
        const int bb = b.addSwimmer(club, QStringLiteral("Doppel"), QStringLiteral("B"), QStringLiteral("2010"), 'W');
        doppelA = b.addEntry(wkDoppel, a);
        doppelB = b.addEntry(wkDoppel, bb);
        b.setLane(wkDoppel, 1, 5, doppelA);
        b.setLane(wkDoppel, 1, 6, doppelB);
        b.setLane(wkDoppel, 1, 8, 0);
        b.setResult(wkDoppel, doppelB, 'A', QStringLiteral(" 0:33,33"));
        b.reopen();
    }

    Meet& meet() { return b.meet(); }

    // Options as the dialog collects them, with the split assignment of the event.
    Autozeitoptionen optionen(int wk, const QString& anlage, const QString& datei, int von, int bis) {
        const WkTitelSatz w = meet().wkTitelDatei().read(wk);
        Streckenzuordnung z;
        Streckenzuordnung::Ereignis e;
        e.anlage = anlage;
        e.wkName = w.Name.text();
        e.zwischenzeiten = w.Zwischenzeiten;
        e.staffelteilnehmer = w.Staffelteilnehmer;
        const Zwischenzeitensatz zz = meet().zZeitenDatei().read(wk);
        for (int k = 0; k < 31; ++k) e.zZeiten[size_t(k)] = zz.Strecke[size_t(k)];
        z.baue(e);
        Autozeitoptionen o;
        o.anlage = anlage;
        o.quelle = datei;
        o.wk = wk;
        o.wkNrAlpha = w.WkNrAlpha.text();
        o.vonLauf = von;
        o.bisLauf = bis;
        o.Strecke = z.strecken();
        return o;
    }

    void lauf(const Autozeitoptionen& o, Fehlerabfrage& abfrage) {
        Wahl wahl;
        Autozeitlauf l{meet(), o, gedaechtnis, abfrage, wahl};
        fuehreUebernahmeAus(l);
    }

    Meldesatz meldung(int wk, int e) { return meet().eventFile<Meldesatz>(wkdateien::Meldung, wk).read(e); }
    // Another station's write into the relay's entry and its leg record `nr` (between a
    // reader's read and its write); returns both as it wrote them.
    std::pair<Meldesatz, Staffelsatz> schreibeStaffelAndersWo(qint64 nr,
                                                             const std::function<void(Meldesatz&, Staffelsatz&)>& aendere) {
        const auto meldungen = meet().eventFile<Meldesatz>(wkdateien::Meldung, wkStaffel);
        const auto beine = meet().eventFile<Staffelsatz>(wkdateien::Staffel, wkStaffel);
        std::pair<Meldesatz, Staffelsatz> x{meldungen.read(staffel), beine.read(nr)};
        aendere(x.first, x.second);
        meldungen.write(staffel, x.first);
        beine.write(nr, x.second);
        return x;
    }
    Staffelsatz staffelsatz(int leg) {
        return meet().eventFile<Staffelsatz>(wkdateien::Staffel, wkStaffel).read(b.relayMember(wkStaffel, staffel, leg));
    }
};

} // namespace wellar::test
