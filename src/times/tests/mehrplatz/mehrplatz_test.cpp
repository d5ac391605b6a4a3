// Several workstations on one meet folder, each a process of its own: entry
// stations add persons, entries and relay teams with their legs, two heat stations
// save the times of their heats, one station sorts the protocols of the heats'
// events, one reads everything again and again. Afterwards no record is lost or
// torn, every saved time is there, a protocol that a save came after is marked
// out of date and one marked sorted holds the places of the times on disk.
// Beside them one station adds clubs (each with a swimmer and an entry) and two
// print entry counts, fees, rankings, medal tables and the start list: no run
// fails, and each counts every record added meanwhile whole or not at all. Two plan
// stations delete and re-add print plans meanwhile (druckplanstation.h): no plan but
// the chosen one is deleted.
//
// The program starts itself once per station:
//   mehrplatz_tests --station <M|L|S|R|V|D|P> <nr> <data folder> <operations>
#include "times/laufuebersicht.h"

#include "druckplanstation.h"

#include "eintraege.h"
#include "heats/protokollsortierung.h"
#include "lists/meldegeld.h"
#include "lists/zahldermeldungen.h"
#include "print/meldeergebnis.h"
#include "rankings/medaillenspiegel.h"
#include "rankings/ranglistenberechnung.h"
#include "meetbuilder.h"
#include "satzvergabe.h"
#include "scriptedmessages.h"
#include "wktitel.h"
#include "warten.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>

#include <time.h>

using namespace wellar;

namespace {

constexpr int kBahnen = 8;
constexpr int kLaeufe = 6;
constexpr int kStaffelteilnehmer = 4;
// The events: two with heats that are saved and sorted, one individual and one
// relay event that only get new entries.
constexpr int kWkA = 1, kWkB = 2, kWkEinzel = 3, kWkStaffel = 4;
const QString kMeetName = QStringLiteral("MEHRPLATZ");

qint64 jetztNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

QString zeitText(int hundertstel) {
    return QStringLiteral("%1:%2,%3")
        .arg(hundertstel / 6000, 2, 10, QLatin1Char(' '))
        .arg((hundertstel / 100) % 60, 2, 10, QLatin1Char('0'))
        .arg(hundertstel % 100, 2, 10, QLatin1Char('0'));
}

// A station waits for what another one does: all of them share a loaded machine with
// other tests, so the limit is ten minutes (a quiet machine needs seconds).
bool warteAuf(const QString& datei, int ms = 600000) {
    QElapsedTimer uhr;
    uhr.start();
    while (!QFileInfo::exists(datei)) {
        if (uhr.elapsed() > ms) return false;
        QThread::msleep(2);
    }
    return true;
}

void markiere(const QString& datei) {
    QFile f(datei);
    if (f.open(QIODevice::WriteOnly)) f.close();
}

// ---------------------------------------------------------------- one station

class Station {
public:
    Station(const QString& daten, int nr) : nr_(nr), ablauf_(daten + QStringLiteral("ablauf/")) {
        ctx_.programFolder = daten;
        ctx_.dataFolder = daten;
        meet_ = std::make_unique<Meet>(ctx_);
        meet_->setFolder(ctx_.veranFolder() + kMeetName + QLatin1Char('/'));
        meet_->puffer().titel = meet_->titelDatei().read(0);
    }

    // Persons, an entry each (every tenth into the heats' event A) and every third
    // a relay team entered into the relay event, which gets its legs.
    int meldungen(int ops) {
        Meet& m = *meet_;
        const int verein = 1;
        for (int i = 0; i < ops; ++i) {
            const QString name = QStringLiteral("M%1-%2").arg(nr_).arg(i);
            const int person = neuePerson(name, 'W');
            const int wk = i % 10 == 9 ? kWkA : kWkEinzel;
            const int e = AddEntry(m, false, wk, person, QStringLiteral(" 1:00,00"), false, false, false);
            if (e < 1) return fehler(QStringLiteral("keine Meldung für ") + name);
            protokoll(QStringLiteral("P %1 %2").arg(person).arg(name));
            protokoll(QStringLiteral("M %1 %2 %3").arg(wk).arg(e).arg(person));
            if (i % 3 != 0) continue;
            const QString team = QStringLiteral("T%1-%2").arg(nr_).arg(i);
            const int staffel = neuePerson(team, 'S', verein);
            const int s = AddEntry(m, false, kWkStaffel, staffel, QStringLiteral(" 4:00,00"), false, false, false);
            if (s < 1) return fehler(QStringLiteral("keine Staffelmeldung für ") + team);
            protokoll(QStringLiteral("P %1 %2").arg(staffel).arg(team));
            protokoll(QStringLiteral("M %1 %2 %3").arg(kWkStaffel).arg(s).arg(staffel));
        }
        return 0;
    }

    // Times of the station's three heats of events A and B, one heat per save;
    // after the sort station has ended, one more save of event A.
    int laeufe(int ops) {
        Laufuebersicht lu(*meet_, false);
        for (int i = 0; i < ops; ++i)
            if (!speichere(lu, i % 2 ? kWkB : kWkA, eigenerLauf(i / 2), i)) return 1;
        markiere(ablauf_ + QStringLiteral("L%1.fertig").arg(nr_));
        if (!warteAuf(ablauf_ + QStringLiteral("S.fertig"))) return fehler(QStringLiteral("Sortierstation endet nicht"));
        if (!speichere(lu, kWkA, eigenerLauf(0), ops)) return 1;
        if (verloren_ > 0) return fehler(QStringLiteral("%1 gespeicherte Zeiten waren beim nächsten Laden weg").arg(verloren_));
        return 0;
    }

    // Events A and B sorted again and again; at the end, once the heat stations
    // have saved their last times of B, B once more.
    int sortiere(int ops) {
        for (int i = 0; i < ops; ++i)
            for (int wk : {kWkA, kWkB})
                if (!sortiereWk(wk)) return 1;
        for (int n = 1; n <= 2; ++n)
            if (!warteAuf(ablauf_ + QStringLiteral("L%1.fertig").arg(n))) return fehler(QStringLiteral("Laufstation endet nicht"));
        const bool ok = sortiereWk(kWkB);
        markiere(ablauf_ + QStringLiteral("S.fertig"));
        return ok ? 0 : 1;
    }

    // Every entry, relay leg, person and protocol read; each must be whole.
    int lese(int ops) {
        Meet& m = *meet_;
        for (int i = 0; i < ops; ++i) {
            // Entries first: an entry is written only after its person and its legs.
            std::map<int, std::vector<Meldesatz>> meldungen;
            for (int wk = kWkA; wk <= kWkStaffel; ++wk) {
                meldungen[wk] = m.eventFile<Meldesatz>(wkdateien::Meldung, wk).readAll();
                const auto prot = m.eventFile<IndexSatz>(wkdateien::Protokol, wk);
                if (QFileInfo(prot.diskPath()).size() % 2 != 0) return fehler(QStringLiteral("Protokoll mit halbem Satz"));
            }
            const auto staffel = m.eventFile<Staffelsatz>(wkdateien::Staffel, kWkStaffel).readAll();
            const auto namen = m.namenDatei().readAll();
            for (const auto& [wk, alle] : meldungen) {
                for (size_t r = 1; r < alle.size(); ++r) {
                    const Meldesatz& e = alle[r];
                    if (e.Name == 0) continue;
                    if (e.SatzNr != r || e.Name >= namen.size() || !QByteArray(" ADFNUZk").contains(char(e.Status)))
                        return fehler(QStringLiteral("Meldung %1 in WK %2 zerrissen").arg(r).arg(wk));
                    if (wk == kWkStaffel && (e.StaffelAbNr == 0 || size_t(e.StaffelAbNr) + kStaffelteilnehmer > staffel.size()))
                        return fehler(QStringLiteral("Staffelmeldung %1 ohne ihre Mitglieder").arg(r));
                }
            }
            for (size_t p = 1; p < namen.size(); ++p)
                if (namen[p].SatzNr != p) return fehler(QStringLiteral("Person %1 zerrissen").arg(p));
        }
        return 0;
    }

    QStringList zeilen;

private:
    int neuePerson(const QString& name, char geschlecht, int verein = 1) {
        return int(haengeSatzAn(meet_->namenDatei(), [&](qint64 n) {
            Namensatz s;
            s.SatzNr = uint16_t(n);
            s.Verein = uint16_t(verein);
            s.Familienname.set(name);
            s.Vorname.set(QStringLiteral("Vor"));
            s.Jahrgang.set(QStringLiteral("2010"));
            s.Geschlecht = geschlecht;
            s.Freifeld.set(QStringLiteral("....."));
            return s;
        }));
    }

    int eigenerLauf(int i) const { return (nr_ - 1) * (kLaeufe / 2) + 1 + i % (kLaeufe / 2); }

    bool speichere(Laufuebersicht& lu, int wk, int lauf, int runde) {
        if (lu.wk() != wk) lu.ladeWettkampf(wk);
        if (!lu.ladeLauf(lauf)) {
            fehler(QStringLiteral("Lauf %1 von WK %2 gesperrt").arg(lauf).arg(wk));
            return false;
        }
        std::array<QString, 30> zz;
        zz.fill(kLeereZeit);
        QStringList neu;
        for (int r = 0; r < lu.zeilenZahl(); ++r) {
            const int e = lu.angaben()[size_t(r)].SatzNr;
            if (e == 0) continue;
            // Nobody but this station writes these times: each is as it was saved.
            if (const auto it = gespeichert_.find({wk, e});
                it != gespeichert_.end() && lu.angaben()[size_t(r)].Endzeit.text() != it->second)
                ++verloren_;
            const QString zeit = zeitText(6000 + (runde * 37 + r * 13 + nr_ * 101) % 3000);
            QString fokus;
            if (lu.zuweisen(r, zeit, zz, QString(), fokus) != Zuweisung::Gespeichert) {
                fehler(QStringLiteral("Zeit abgelehnt"));
                return false;
            }
            neu << QStringLiteral("%1 %2 %3").arg(wk).arg(e).arg(zeit.trimmed());
            gespeichert_[{wk, e}] = zeit;
        }
        const qint64 vorher = jetztNs();
        lu.speichern();
        const qint64 nachher = jetztNs();
        for (const QString& z : neu) protokoll(QStringLiteral("Z %1 %2 ").arg(vorher).arg(nachher) + z);
        return true;
    }

    bool sortiereWk(int wk) {
        ProtokollSortierOptionen opt;
        opt.automatisch = true;
        const qint64 vorher = jetztNs();
        Protokollsortierung s(*meet_, wk, wk, opt);
        if (!s.lauf()) {
            fehler(QStringLiteral("Sortieren von WK %1 misslungen").arg(wk));
            // What the sort said, for the failure report.
            if (const auto* antworten = dynamic_cast<const test::ScriptedMessages*>(meldungsAnzeige()))
                for (const auto& m : antworten->shown) fehler(m.text);
            return false;
        }
        protokoll(QStringLiteral("S %1 %2 %3").arg(vorher).arg(jetztNs()).arg(wk));
        return true;
    }

    void protokoll(const QString& z) { zeilen << z; }
    int fehler(const QString& text) {
        std::fprintf(stderr, "Station %d: %s\n", nr_, qPrintable(text));
        return 1;
    }

    int nr_;
    QString ablauf_;
    std::map<std::pair<int, int>, QString> gespeichert_;
    int verloren_ = 0;
    ProgramContext ctx_;
    std::unique_ptr<Meet> meet_;
};

// ---------------------------------------------------------------- printing stations

// What the files hold at one moment, per club: entries in the individual events and
// in the relay event, and the distinct swimmers of the individual entries.
struct Bestand {
    std::map<int, int> einzel, staffel;
    std::map<int, std::set<int>> aktive;
};

// Entries first, then names, then clubs: a record is written only after those it names.
Bestand bestandJetzt(Meet& m) {
    std::map<int, std::vector<Meldesatz>> meldungen;
    for (int wk = kWkA; wk <= kWkStaffel; ++wk) meldungen[wk] = m.eventFile<Meldesatz>(wkdateien::Meldung, wk).readAll();
    const auto namen = m.namenDatei().readAll();
    Bestand b;
    for (const auto& [wk, alle] : meldungen)
        for (size_t r = 1; r < alle.size(); ++r) {
            const int p = alle[r].Name;
            if (p == 0 || size_t(p) >= namen.size()) continue;
            const int verein = namen[size_t(p)].Verein;
            if (wk == kWkStaffel) {
                ++b.staffel[verein];
            } else {
                ++b.einzel[verein];
                b.aktive[verein].insert(p);
            }
        }
    return b;
}

struct KeineRueckfragen : RanglistenRueckfragen {
    std::optional<std::vector<bool>> waehleWertungen(const Ueberschneidung&) override { return std::vector<bool>{}; }
};

struct KeineMeldeergebnisFragen : MeldeergebnisFragen {
    int AskPlannedHeatCount(const QString&, bool) override { return 0; }
    bool Startzeit(int, int, Startuhr&) override { return false; }
};

class Druckstation {
public:
    Druckstation(const QString& daten, int nr) : nr_(nr), daten_(daten) {
        ctx_.programFolder = daten;
        ctx_.dataFolder = daten;
        meet_ = std::make_unique<Meet>(ctx_);
        meet_->setFolder(ctx_.veranFolder() + kMeetName + QLatin1Char('/'));
        meet_->puffer().titel = meet_->titelDatei().read(0);
    }

    // Clubs, each with a swimmer entered into the individual event.
    int vereine(int ops) {
        Meet& m = *meet_;
        for (int i = 0; i < ops; ++i) {
            const QString name = QStringLiteral("V%1-%2").arg(nr_).arg(i);
            const int verein = int(haengeSatzAn(m.vereineDatei(), [&](qint64 n) {
                Vereinssatz v;
                v.SatzNr = uint16_t(n);
                v.Bezeichnung.set(name);
                v.Langname.set(name);
                v.Archiv.set(QStringLiteral("........"));
                return v;
            }));
            zeilen << QStringLiteral("C %1 %2").arg(verein).arg(name);
            const QString schwimmerin = QStringLiteral("VP%1-%2").arg(nr_).arg(i);
            const int person = int(haengeSatzAn(m.namenDatei(), [&](qint64 n) {
                Namensatz s;
                s.SatzNr = uint16_t(n);
                s.Verein = uint16_t(verein);
                s.Familienname.set(schwimmerin);
                s.Vorname.set(QStringLiteral("Vor"));
                s.Jahrgang.set(QStringLiteral("2010"));
                s.Geschlecht = 'W';
                s.Freifeld.set(QStringLiteral("....."));
                return s;
            }));
            zeilen << QStringLiteral("P %1 %2").arg(person).arg(schwimmerin);
            const int e = AddEntry(m, false, kWkEinzel, person, QStringLiteral(" 1:00,00"), false, false, false);
            if (e < 1) {
                fehler(QStringLiteral("keine Meldung für ") + schwimmerin);
                return 1;
            }
            zeilen << QStringLiteral("M %1 %2 %3").arg(kWkEinzel).arg(e).arg(person);
        }
        return 0;
    }

    // Every output again and again; each must lie between what the files held
    // before it and after it, club by club.
    int drucke(int ops) {
        for (int i = 0; i < ops; ++i) {
            if (!meldezahlen(i % 2 == 1) || !meldegeld() || !rangliste() || !medaillen(i % 2 == 0) || !startliste()) return 1;
            // The start list file says it was written; nothing else may be said.
            auto* antworten = dynamic_cast<test::ScriptedMessages*>(meldungsAnzeige());
            if (!antworten) continue;
            for (const auto& m : antworten->shown)
                if (!m.text.startsWith(QStringLiteral("Die Datei wurde erfolgreich angelegt"))) {
                    fehler(QStringLiteral("Meldung: ") + m.text);
                    return 1;
                }
            antworten->shown.clear();
        }
        zeilen << QStringLiteral("D %1").arg(ops);
        return 0;
    }

private:
    static bool zwischen(int wert, int vorher, int nachher) { return vorher <= wert && wert <= nachher; }

    bool meldezahlen(bool proAbschnitt) {
        MeldezahlOptionen o;
        o.proAbschnitt = proAbschnitt;
        o.von = 1;
        o.bis = proAbschnitt ? 1 : kWkStaffel;
        o.CheckSGSchluessel = true;  // clubs of one name stay apart
        const Bestand vorher = bestandJetzt(*meet_);
        const std::vector<MeldezahlZeile> z = MeldezahlenSammeln(*meet_, o);
        const Bestand nachher = bestandJetzt(*meet_);
        const size_t s = proAbschnitt ? 1 : 0;
        std::set<int> gezeigt;
        for (size_t i = 1; i < z.size(); ++i) {
            const int v = z[i].SatzNr;
            gezeigt.insert(v);
            const auto& n = z[i].zahlen[s];
            if (!zwischen(n[StartsW], vorher.einzel.count(v) ? vorher.einzel.at(v) : 0, nachher.einzel.count(v) ? nachher.einzel.at(v) : 0) ||
                !zwischen(n[Staffelstarts], vorher.staffel.count(v) ? vorher.staffel.at(v) : 0,
                          nachher.staffel.count(v) ? nachher.staffel.at(v) : 0) ||
                !zwischen(n[AktiveW], vorher.aktive.count(v) ? int(vorher.aktive.at(v).size()) : 0,
                          nachher.aktive.count(v) ? int(nachher.aktive.at(v).size()) : 0))
                return fehler(QStringLiteral("Meldezahlen von Verein %1: %2 Starts, %3 Aktive").arg(v).arg(n[StartsW]).arg(n[AktiveW]));
        }
        for (const auto& [v, anzahl] : vorher.einzel)
            if (anzahl > 0 && !gezeigt.count(v)) return fehler(QStringLiteral("Meldezahlen ohne Verein %1").arg(v));
        return true;
    }

    bool meldegeld() {
        const Bestand vorher = bestandJetzt(*meet_);
        const MeldegeldSumme s = SammleMeldegeldAngaben(*meet_, 1, kWkStaffel, false, false);
        const Bestand nachher = bestandJetzt(*meet_);
        for (int v = 1; v < int(s.prEinzelmeldungen.size()); ++v) {
            const auto wert = [v](const std::map<int, int>& m) { return m.count(v) ? m.at(v) : 0; };
            if (!zwischen(s.einzel(v), wert(vorher.einzel), wert(nachher.einzel)) ||
                !zwischen(s.staffel(v), wert(vorher.staffel), wert(nachher.staffel)))
                return fehler(QStringLiteral("Meldegeld von Verein %1: %2 Einzel, %3 Staffeln").arg(v).arg(s.einzel(v)).arg(s.staffel(v)));
        }
        return true;
    }

    bool rangliste() {
        RanglistenOptionen o;
        o.prVonWk = 1;
        o.prBisWK = kWkStaffel;
        for (int wk = kWkA; wk <= kWkStaffel; ++wk) o.WkWahl[size_t(wk)] = true;
        o.PunkteAddition = false;
        o.Staffelstarts = true;
        KeineRueckfragen fragen;
        const Rangliste r = BereiteRangliste(*meet_, o, fragen, false);
        if (r.abgebrochen) return fehler(QStringLiteral("Rangliste abgebrochen"));
        return true;
    }

    bool medaillen(bool proVerein) {
        MedaillenOptionen o;
        o.vereine = proVerein;
        o.wkWahl = {false, true, true, true, true};
        BerechneMedaillenspiegel(*meet_, o, false);
        return true;
    }

    bool startliste() {
        MeldeergebnisOptionen o;
        o.vonWk = kWkA;
        o.bisWk = kWkStaffel;
        o.CheckMeldezeiten = false;
        KeineMeldeergebnisFragen fragen;
        const QString datei = daten_ + QStringLiteral("ablauf/D%1.txt").arg(nr_);
        if (!ExportMeldeergebnis_TXT(*meet_, o, fragen, datei)) return fehler(QStringLiteral("Startliste nicht geschrieben"));
        return true;
    }

    bool fehler(const QString& text) {
        std::fprintf(stderr, "Druckstation %d: %s\n", nr_, qPrintable(text));
        return false;
    }

public:
    QStringList zeilen;

private:
    int nr_;
    QString daten_;
    ProgramContext ctx_;
    std::unique_ptr<Meet> meet_;
};

int druckstation(const QString& art, int nr, const QString& daten, int ops, QStringList& zeilen) {
    Druckstation d(daten, nr);
    if (!warteAuf(daten + QStringLiteral("ablauf/start"))) return 3;
    const int ergebnis = art == u"V" ? d.vereine(ops) : d.drucke(ops);
    zeilen = d.zeilen;
    return ergebnis;
}

int station(const QStringList& a) {
    if (a.size() != 6) return 2;
    const QString art = a[2];
    const int nr = a[3].toInt();
    const QString daten = a[4];
    const int ops = a[5].toInt();
    test::ScriptedMessages antworten;
    int ergebnis = 2;
    Station s(daten, nr);
    if (!warteAuf(daten + QStringLiteral("ablauf/start"))) return 3;
    try {
        if (art == u"M") ergebnis = s.meldungen(ops);
        else if (art == u"L") ergebnis = s.laeufe(ops);
        else if (art == u"S") ergebnis = s.sortiere(ops);
        else if (art == u"R") ergebnis = s.lese(ops);
        else if (art == u"V" || art == u"D") ergebnis = druckstation(art, nr, daten, ops, s.zeilen);
        else if (art == u"P") ergebnis = mehrplatz::druckplanStation(daten, kMeetName, nr, ops, s.zeilen);
    } catch (const MeetIoError& e) {
        std::fprintf(stderr, "Station %s%d: %s\n", qPrintable(art), nr, qPrintable(e.meldung()));
        ergebnis = 4;
    }
    QFile log(daten + QStringLiteral("ablauf/%1%2.log").arg(art).arg(nr));
    if (!log.open(QIODevice::WriteOnly)) return 5;
    log.write(s.zeilen.join(QLatin1Char('\n')).toUtf8());
    return ergebnis;
}

// ---------------------------------------------------------------- the test

struct Stationsmeet {
    test::MeetBuilder b{kMeetName};
    test::ScriptedMessages msgs;

    Stationsmeet() {
        const int verein = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        for (int wk : {kWkA, kWkB}) {
            EXPECT_EQ(b.addEvent({.bahnen = kBahnen}), wk);
            b.changeEvent(wk, [](WkTitelSatz& w) {
                w.minimalZeit.set(QStringLiteral(" 0:10,00"));
                w.maximalZeit.set(QStringLiteral("59:59,98"));
            });
        }
        EXPECT_EQ(b.addEvent({}), kWkEinzel);
        EXPECT_EQ(b.addEvent({.name = QStringLiteral(" 4x50 m Freistil"), .staffelteilnehmer = kStaffelteilnehmer}),
                  kWkStaffel);
        // The club's relay placeholder exists before the stations start.
        GetClubRelayNameRecord(b.meet(), verein);
        for (int wk : {kWkA, kWkB}) {
            for (int l = 1; l <= kLaeufe; ++l) {
                for (int bahn = 1; bahn <= kBahnen; ++bahn) {
                    const int p = b.addSwimmer(verein, QStringLiteral("L%1-%2-%3").arg(wk).arg(l).arg(bahn),
                                               QStringLiteral("Vor"), QStringLiteral("2010"), 'W');
                    const int e = b.addEntry(wk, p, QStringLiteral(" 1:00,00"));
                    b.setLane(wk, l, bahn, e);
                    b.setResult(wk, e, 'A', zeitText(5000 + l * 100 + bahn));
                }
            }
        }
        b.reopen();
    }
};

struct Logzeile {
    QString art;
    QStringList teile;
};

std::vector<Logzeile> liesLog(const QString& datei) {
    std::vector<Logzeile> out;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& z : f.readAll().split('\n')) {
        const QStringList t = QString::fromUtf8(z).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!t.isEmpty()) out.push_back({t[0], t.mid(1)});
    }
    return out;
}

// ---------------------------------------------------------------- printing stations: the checks

constexpr int kVereine = 60, kDrucke = 15;

// Every club the club station logged is in Vereine.Dat under its number, and both
// printing stations ended all their runs.
void pruefeDruckstationen(Meet& m, const std::vector<Logzeile>& alle) {
    const auto vereine = m.vereineDatei().readAll();
    int neueVereine = 0, drucke = 0;
    for (const Logzeile& z : alle) {
        if (z.art == u"C") {
            ++neueVereine;
            const int v = z.teile[0].toInt();
            ASSERT_LT(size_t(v), vereine.size());
            EXPECT_EQ(vereine[size_t(v)].Bezeichnung.text().trimmed(), z.teile[1]);
            EXPECT_EQ(vereine[size_t(v)].SatzNr, v);
        } else if (z.art == u"D") {
            drucke += z.teile[0].toInt();
        }
    }
    EXPECT_EQ(neueVereine, kVereine);
    EXPECT_EQ(drucke, 2 * kDrucke);
}

} // namespace

TEST(Mehrplatz, StationsOnOneMeetLoseNothingAndKeepTheProtocolMarksTrue) {
    Stationsmeet f;
    Meet& m = f.b.meet();
    const QString daten = f.b.dataFolder();
    ASSERT_TRUE(QDir().mkpath(daten + QStringLiteral("ablauf")));
    const qint64 personenVorher = m.namenDatei().count();

    struct Start {
        const char* art;
        int nr, ops;
    };
    constexpr int kMeldungen = 200, kSpeicherungen = 300, kSortierungen = 150, kPlanrunden = 60;
    const Start stationen[] = {{"M", 1, kMeldungen},     {"M", 2, kMeldungen},     {"M", 3, kMeldungen},
                               {"L", 1, kSpeicherungen}, {"L", 2, kSpeicherungen}, {"S", 1, kSortierungen},
                               {"R", 1, 200},
                               {"V", 1, kVereine},       {"D", 1, kDrucke},        {"D", 2, kDrucke},
                               // print plan stations
                               {"P", 1, kPlanrunden},    {"P", 2, kPlanrunden}};
    std::vector<std::unique_ptr<QProcess>> prozesse;
    for (const Start& s : stationen) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedOutputChannel);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--station"), QString::fromLatin1(s.art), QString::number(s.nr), daten, QString::number(s.ops)});
        ASSERT_TRUE(p->waitForStarted(-1));
        prozesse.push_back(std::move(p));
    }
    markiere(daten + QStringLiteral("ablauf/start"));
    for (size_t i = 0; i < prozesse.size(); ++i) {
        QProcess& p = *prozesse[i];
        // However long a loaded machine takes: each station ends by itself (its waits
        // for the others end with a message).
        ASSERT_TRUE(wellar::test::wartetAufEnde(p)) << stationen[i].art << stationen[i].nr;
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << stationen[i].art << stationen[i].nr << ": "
                                   << p.readAllStandardError().toStdString();
    }

    std::vector<Logzeile> alle;
    for (const Start& s : stationen) {
        const auto l = liesLog(daten + QStringLiteral("ablauf/%1%2.log").arg(QString::fromLatin1(s.art)).arg(s.nr));
        alle.insert(alle.end(), l.begin(), l.end());
    }

    // Every person and entry where the station got it, none given twice.
    const auto namen = m.namenDatei().readAll();
    std::set<int> personen;
    int anzahlPersonen = 0;
    std::map<int, std::vector<Meldesatz>> meldungen;
    for (int wk = kWkA; wk <= kWkStaffel; ++wk) meldungen[wk] = m.eventFile<Meldesatz>(wkdateien::Meldung, wk).readAll();
    const auto beine = m.eventFile<Staffelsatz>(wkdateien::Staffel, kWkStaffel).readAll();
    std::set<std::pair<int, int>> eintraege;
    std::set<size_t> belegteBeine;
    for (const Logzeile& z : alle) {
        if (z.art == u"P") {
            const int p = z.teile[0].toInt();
            ++anzahlPersonen;
            EXPECT_TRUE(personen.insert(p).second) << p;
            ASSERT_LT(size_t(p), namen.size());
            EXPECT_EQ(namen[size_t(p)].Familienname.text().trimmed(), z.teile[1]);
            EXPECT_EQ(namen[size_t(p)].SatzNr, p);
        } else if (z.art == u"M") {
            const int wk = z.teile[0].toInt(), e = z.teile[1].toInt();
            EXPECT_TRUE(eintraege.insert({wk, e}).second) << wk << "/" << e;
            ASSERT_LT(size_t(e), meldungen[wk].size());
            const Meldesatz& s = meldungen[wk][size_t(e)];
            EXPECT_EQ(s.Name, z.teile[2].toInt()) << wk << "/" << e;
            EXPECT_EQ(s.SatzNr, e);
            if (wk != kWkStaffel) continue;
            ASSERT_GT(s.StaffelAbNr, 0);
            for (int k = 0; k < kStaffelteilnehmer; ++k) {
                const size_t bein = size_t(s.StaffelAbNr) + size_t(k);
                ASSERT_LT(bein, beine.size());
                EXPECT_EQ(beine[bein].SatzNr, bein);
                EXPECT_TRUE(belegteBeine.insert(bein).second) << bein;
            }
        }
    }
    EXPECT_EQ(anzahlPersonen, 3 * (kMeldungen + (kMeldungen + 2) / 3) + kVereine);
    pruefeDruckstationen(m, alle);
    EXPECT_EQ(qint64(namen.size()), personenVorher + anzahlPersonen);

    // Every time saved last is on disk; the last save of A came after the last sort.
    std::map<std::pair<int, int>, QString> zeiten;
    std::map<int, qint64> letzteSpeicherung, letzteSortierung;
    int sortierungen = 0;
    for (const Logzeile& z : alle) {
        if (z.art == u"Z") {
            const int wk = z.teile[2].toInt();
            zeiten[{wk, z.teile[3].toInt()}] = z.teile[4];
            letzteSpeicherung[wk] = std::max(letzteSpeicherung[wk], z.teile[0].toLongLong());
        } else if (z.art == u"S") {
            ++sortierungen;
            const int wk = z.teile[2].toInt();
            letzteSortierung[wk] = std::max(letzteSortierung[wk], z.teile[1].toLongLong());
        }
    }
    EXPECT_EQ(sortierungen, 2 * kSortierungen + 1);
    EXPECT_EQ(zeiten.size(), size_t(2 * kLaeufe * kBahnen));
    int verloren = 0;
    for (const auto& [schluessel, zeit] : zeiten) {
        const Meldesatz& s = meldungen[schluessel.first][size_t(schluessel.second)];
        if (s.Endzeit.text().trimmed() != zeit || char(s.Status) != 'A') ++verloren;
    }
    EXPECT_EQ(verloren, 0);
    ASSERT_GT(letzteSpeicherung[kWkA], letzteSortierung[kWkA]);
    EXPECT_EQ(protokollSperre(m, kWkA), 1);

    // B was sorted last: marked sorted, and a new sort changes nothing.
    ASSERT_GT(letzteSortierung[kWkB], letzteSpeicherung[kWkB]);
    EXPECT_EQ(protokollSperre(m, kWkB), 0);
    const auto meldungB = m.eventFile<Meldesatz>(wkdateien::Meldung, kWkB);
    const auto protokollB = m.eventFile<IndexSatz>(wkdateien::Protokol, kWkB);
    const QByteArray vorherMeldung = meldungB.readRangeRaw(0, meldungB.count());
    const QByteArray vorherProtokoll = protokollB.readRangeRaw(0, protokollB.count());
    ProtokollSortierOptionen opt;
    opt.automatisch = true;
    Protokollsortierung nochmal(m, kWkB, kWkB, opt);
    ASSERT_TRUE(nochmal.lauf());
    EXPECT_TRUE(meldungB.readRangeRaw(0, meldungB.count()) == vorherMeldung);
    EXPECT_TRUE(protokollB.readRangeRaw(0, protokollB.count()) == vorherProtokoll);

    // Print plans: each deleted one is gone, every other one is there once.
    mehrplatz::pruefeDruckplaene(daten, kMeetName,
                                 {daten + QStringLiteral("ablauf/P1.log"), daten + QStringLiteral("ablauf/P2.log")});
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--station") return station(app.arguments());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
