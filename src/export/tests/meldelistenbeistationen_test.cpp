// Club entry lists written while another station enters swimmers and their entries:
// every list reads one state of the meet, taking a new swimmer and a new start each
// whole or leaving them out, never a start without its swimmer, and never ends with a
// file error for a record that exists.
#include "dsvschreiber.h"

#include "eintragestation.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>

namespace wellar {
namespace {

using test::MeetBuilder;
using test::ScriptedMessages;

constexpr int kWettkaempfe = 40;

struct Listenmeet {
    MeetBuilder b;
    Meet& meet = b.meet();
    int verein = 0;
    std::vector<int> wks;

    Listenmeet() {
        verein = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        b.setClubDetails(verein, QStringLiteral("DSV - Baden [01]"), QStringLiteral("SV Nord"));
        for (int i = 0; i < kWettkaempfe; ++i) wks.push_back(b.addEvent({.name = QStringLiteral(" 100 m Freistil")}));
        for (int i = 0; i < 5; ++i)
            b.addEntry(wks[size_t(i)], b.addSwimmer(verein, QStringLiteral("Alt%1").arg(i), QStringLiteral("A"), QStringLiteral("2010"), 'W'));
    }

    QStringList liste(const QString& ordner) {
        DsvMeldelisteAngaben a;
        a.ordner = ordner;
        a.verein = verein;
        a.entwurf = true;
        a.ohneUeberschreibfrage = true;
        const DsvSchreibErgebnis e = SchreibeVereinsmeldeliste(meet, 7, a);
        QFile f(e.pfad);
        if (!e.geschrieben || !f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    }
};

// What a list holds of the station's work: the numbers j of the swimmers "Neu j" it
// lists and of those it lists a start for. Every start must name a listed person.
struct Stationsteil {
    std::set<int> personen, starts;
    bool startOhnePerson = false;
};
Stationsteil stationsteil(const QStringList& zeilen) {
    Stationsteil t;
    std::map<QString, int> neu;  // person record -> j
    std::set<QString> gelistet;
    for (const QString& z : zeilen) {
        if (!z.startsWith(QStringLiteral("PNMELDUNG:"))) continue;
        const QStringList f = z.mid(10).split(u';');
        gelistet.insert(f.value(2));
        if (f.value(0).startsWith(QStringLiteral("Neu"))) {
            const int j = f.value(0).mid(3).section(u',', 0, 0).toInt();
            neu[f.value(2)] = j;
            t.personen.insert(j);
        }
    }
    for (const QString& z : zeilen) {
        if (!z.startsWith(QStringLiteral("STARTPN:"))) continue;
        const QString person = z.mid(8).section(u';', 0, 0);
        if (!gelistet.count(person)) t.startOhnePerson = true;
        if (neu.count(person)) t.starts.insert(neu[person]);
    }
    return t;
}

// The starts of each event, the station's first ones in it: each entry file as the list
// read it at one moment (the files of different events are read one after the other,
// so a start entered meanwhile may be in one event's list and a later one's not).
bool anfangJeWettkampf(const std::set<int>& starts) {
    std::map<int, int> naechster;  // event index -> the next j expected in it
    for (const int j : starts) {
        const int wk = j % kWettkaempfe;
        if (j != naechster.emplace(wk, wk).first->second) return false;
        naechster[wk] = j + kWettkaempfe;
    }
    return true;
}

TEST(Meldelistenlauf, ClubEntryListsBesideAStationEnteringSwimmersReadOneState) {
    ScriptedMessages msgs;
    Listenmeet m;
    QTemporaryDir ziel;
    constexpr int kNeue = 600;
    test::Eintragestation station(m.meet, 1, m.wks, kNeue);
    int listen = 0, fehler = 0, mitNeuen = 0;
    QString ersterFehler;
    for (bool laeuft = true; laeuft; ++listen) {
        laeuft = station.laeuft();
        SCOPED_TRACE(listen);
        QStringList zeilen;
        try {
            zeilen = m.liste(ziel.path());
        } catch (const MeetIoError& e) {
            if (fehler++ == 0) ersterFehler = e.meldung();
            continue;
        }
        ASSERT_FALSE(zeilen.isEmpty());
        const Stationsteil t = stationsteil(zeilen);
        // Entered in order, a swimmer before her start: a list holds, in each event, the
        // first starts, never a start without its swimmer.
        EXPECT_FALSE(t.startOhnePerson);
        // Every swimmer of the club is listed (they have a year), her start with her or
        // in a later list: the swimmers listed are the station's first ones, as
        // Namen.DAT held them at one moment.
        EXPECT_TRUE(t.personen.empty() || (*t.personen.begin() == 0 && *t.personen.rbegin() == int(t.personen.size()) - 1));
        EXPECT_TRUE(anfangJeWettkampf(t.starts));
        for (const int j : t.starts) EXPECT_TRUE(t.personen.count(j)) << j;
        if (!laeuft) {
            // Written after the station was done: every swimmer it entered, every start.
            EXPECT_EQ(int(t.personen.size()), kNeue);
            EXPECT_EQ(int(t.starts.size()), kNeue);
        } else if (!t.personen.empty() && int(t.personen.size()) < kNeue) {
            ++mitNeuen;
        }
    }
    EXPECT_TRUE(station.fertig());
    EXPECT_EQ(fehler, 0) << ersterFehler.toStdString();
    std::cout << listen << " Listen, " << mitNeuen << " davon während die andere Station eintrug, " << fehler
              << " mit Dateifehler\n";
    EXPECT_GT(mitNeuen, 0);
}

// An entry naming a person beyond Namen.DAT that no station ever appends stays the
// file's error, at once.
TEST(Meldelistenlauf, AnEntryBeyondTheNamesThatNoStationAppendsIsTheFilesError) {
    ScriptedMessages msgs;
    Listenmeet m;
    const int wk = m.wks.back();
    const int e = m.b.addEntry(wk, m.b.addSwimmer(m.verein, QStringLiteral("Weg"), QStringLiteral("W"), QStringLiteral("2011"), 'W'));
    const auto meldungen = m.meet.eventFile<Meldesatz>(wkdateien::Meldung, wk);
    Meldesatz s = meldungen.read(e);
    const qint64 jenseits = m.meet.namenDatei().count() + 3;
    s.Name = U16(uint16_t(jenseits));
    meldungen.write(e, s);
    QTemporaryDir ziel;
    try {
        m.liste(ziel.path());
        ADD_FAILURE() << "the list was written";
    } catch (const MeetIoError& f) {
        EXPECT_TRUE(f.path().endsWith(QStringLiteral("Namen.DAT"), Qt::CaseInsensitive)) << f.path().toStdString();
        EXPECT_TRUE(f.detail().contains(QStringLiteral("Satz %1").arg(jenseits))) << f.detail().toStdString();
    }
}

} // namespace
} // namespace wellar
