// Deleting a person or a club frees name records, which the next person saved takes:
// killed before any of its changes, no entry may still name a freed record (the next
// person would take the entries over), and no protocol whose entries changed may be
// left unmarked (a withdrawal of persons from the whole meet too).
#include "aktivendaten.h"
#include "auswahlaktiver.h"
#include "vereinloeschen.h"

#include "aenderungsschritte.h"
#include "eintraege.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "ordnerstand.h"
#include "personen.h"
#include "scriptedmessages.h"
#include "wktitel.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>

namespace wellar {
namespace loeschvorgang {

using test::Stand;
using test::standVon;

// "Ja" wherever a question offers it (the deletion's own question).
struct JaZuAllem : test::ScriptedMessages {
    int zeige(const Meldung& m) override {
        shown.push_back(m);
        for (int k : m.kinds)
            if (k == skJa) return mrJa;
        return m.vorgabe;
    }
};

void setzeStand(const QString& ordner, const Stand& s) {
    QDir d(ordner);
    for (const QString& n : d.entryList(QDir::Files | QDir::Hidden)) QFile::remove(d.filePath(n));
    for (const auto& [n, bytes] : s) {
        QFile f(d.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
}

// A club of two swimmers with entries (one a swim-off entry) in two events, a sorted
// protocol, and a second club.
struct Loeschmeet {
    test::MeetBuilder b{"LOESCHEN"};
    Meet& meet = b.meet();
    const QString ordner = b.meetFolder();
    int alt = 0, neu = 0, anna = 0, berta = 0, dora = 0, e1 = 0, e2 = 0;
    Stand anfang;

    Loeschmeet() {
        alt = b.addClub("SV Alt", "ALT");
        neu = b.addClub("SV Neu", "NEU");
        anna = b.addSwimmer(alt, "Alt", "Anna", "2010", 'W');
        berta = b.addSwimmer(alt, "Alt", "Berta", "2011", 'W');
        dora = b.addSwimmer(neu, "Neu", "Dora", "2010", 'W');
        e1 = b.addEvent({});
        e2 = b.addEvent({.name = " 50 m Brust"});
        for (int wk : {e1, e2})
            for (int p : {anna, berta, dora}) {
                const int m = b.addEntry(wk, p, QStringLiteral(" 1:10,00"));
                b.setResult(wk, m, 'A', QStringLiteral(" 1:09,00"));
                b.addToProtocol(wk, m);
            }
        const auto meldungen = meet.eventFile<Meldesatz>(wkdateien::Meldung, e2);
        Meldesatz n = meldungen.read(1);
        n.SatzNr = 1;
        n.Nachschwimmer = true;
        meet.eventFile<Meldesatz>(wkdateien::MeldungN, e2).replaceAll({meldungen.read(0), n});
        for (int wk : {e1, e2}) meet.prSperreDatei().write(wk, U8(0));
        anfang = standVon(ordner);
    }
    void zurueck() {
        setzeStand(ordner, anfang);
        meet.setFolder(ordner);
        meet.OeffneVeranstaltungsdateien();
    }

    // Each entry names a person whose record is not free (free: no club); an event
    // whose entries or protocol differ from the start is marked out of date.
    QStringList verstoesse() const {
        QStringList v;
        const std::vector<Namensatz> namen = meet.namenDatei().readAll();
        const Stand jetzt = standVon(ordner);
        for (int wk : {e1, e2}) {
            bool geaendert = false;
            for (const QString& art : {wkdateien::Meldung, wkdateien::MeldungN, wkdateien::Protokol}) {
                const QString name = Meet::eventFileName(art, wk);
                if (jetzt.count(name) != anfang.count(name) || (jetzt.count(name) && jetzt.at(name) != anfang.at(name)))
                    geaendert = true;
            }
            for (const QString& art : {wkdateien::Meldung, wkdateien::MeldungN}) {
                const auto datei = meet.eventFile<Meldesatz>(art, wk);
                if (!datei.exists()) continue;
                const auto alle = datei.readAll();
                for (size_t i = 1; i < alle.size(); ++i) {
                    const int p = alle[i].Name;
                    if (p == 0) continue;
                    if (size_t(p) >= namen.size() || namen[size_t(p)].Verein == 0)
                        v << QStringLiteral("%1 %2 nennt den freien Satz %3").arg(Meet::eventFileName(art, wk)).arg(i).arg(p);
                }
            }
            if (geaendert && meet.prSperreDatei().read(wk) == U8(0))
                v << QStringLiteral("WK %1 geändert, nicht als veraltet markiert").arg(wk);
        }
        return v;
    }
};

AktivenEingabe gezeigteAnna(const Meet& m, int anna, Loeschart art) {
    AktivenEingabe e;
    e.familienname = QStringLiteral("Alt");
    e.vorname = QStringLiteral("Anna");
    e.jahrgang = QStringLiteral("2010");
    e.geschlecht = 1;
    e.verein = QStringLiteral("SV Alt");
    e.punkte = QStringLiteral("0");
    e.gelesen = m.namenDatei().read(anna);
    e.loeschen = true;
    e.loeschart = art;
    return e;
}

struct Loeschung {
    const char* name;
    std::function<void(Loeschmeet&)> aus;
};

const std::vector<Loeschung>& loeschungen() {
    static const std::vector<Loeschung> l = {
        {"Person mit Meldungen gelöscht",
         [](Loeschmeet& m) {
             int nr = m.anna;
             ASSERT_EQ(schliesseAktivenDialog(m.meet, nr, gezeigteAnna(m.meet, m.anna, Loeschart::Komplett), {}).ausgang,
                       AktivenAbschluss::Geloescht);
         }},
        {"Person mit einer anderen verschmolzen",
         [](Loeschmeet& m) {
             int nr = m.anna;
             const int berta = m.berta;
             ASSERT_EQ(schliesseAktivenDialog(m.meet, nr, gezeigteAnna(m.meet, m.anna, Loeschart::Verschmelzen),
                                              [berta](int) { return std::optional<int>(berta); })
                           .ausgang,
                       AktivenAbschluss::Geloescht);
         }},
        {"Verein gelöscht", [](Loeschmeet& m) { ASSERT_TRUE(loescheVerein(m.meet, m.alt)); }},
        {"Personen ganz abgemeldet",
         [](Loeschmeet& m) {
             meldeGesamtAb(m.meet, {{m.anna, m.meet.namenDatei().read(m.anna)}, {m.berta, m.meet.namenDatei().read(m.berta)}});
         }},
    };
    return l;
}

TEST(Loeschvorgang, KilledBeforeAnyOfItsChangesNoEntryNamesAFreedPersonAndNoChangedProtocolIsUnmarked) {
    JaZuAllem msgs;
    Loeschmeet m;
    for (const Loeschung& l : loeschungen()) {
        SCOPED_TRACE(l.name);
        m.zurueck();
        const int aenderungen = test::aenderungenVon([&] { l.aus(m); });
        ASSERT_GT(aenderungen, 1);
        EXPECT_EQ(m.verstoesse(), QStringList());
        std::cout << l.name << ": " << aenderungen << " Änderungen" << std::endl;
        for (int k = 1; k <= aenderungen; ++k) {
            SCOPED_TRACE(k);
            m.zurueck();
            ASSERT_EQ(test::killeVorAenderung(k, [&] { l.aus(m); }), 0) << "the station was not killed";
            EXPECT_EQ(m.verstoesse(), QStringList());
        }
    }
}

} // namespace loeschvorgang
} // namespace wellar
