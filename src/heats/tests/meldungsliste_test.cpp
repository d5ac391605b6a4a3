#include "heats/endlaufloeschen.h"
#include "heats/meldungsliste.h"
#include "wktitel.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace wellar;
using test::MeetBuilder;
using test::ScriptedMessages;

namespace {

struct FesteWahl : VereinsWahl {
    std::set<int> vereine;
    QStringList memo;
    std::set<int> waehleVereine(const QStringList&, const QStringList& m) override {
        memo = m;
        return vereine;
    }
};

std::vector<int> meldliste(Meet& meet, int wk) {
    std::vector<int> out;
    for (const auto& r : meet.eventFile<IndexSatz>(wkdateien::Meldlist, wk).readAll()) out.push_back(r);
    return out;
}

Meldesatz meldung(Meet& meet, int wk, int nr) { return meet.eventFile<Meldesatz>(wkdateien::Meldung, wk).read(nr); }

void meetAbmelden(Meet& meet, int person) {
    Namensatz n = meet.namenDatei().read(person);
    n.Abmeldung = true;
    meet.namenDatei().write(person, n);
}

Zufallsquelle folge(std::vector<int> werte) {
    auto i = std::make_shared<size_t>(0);
    return [werte, i] { return werte[(*i)++ % werte.size()]; };
}

} // namespace

TEST(Meldungsliste, SchluesselDerMeldezeit) {
    auto sieben = [] { return 7; };
    EXPECT_EQ(meldezeitSchluessel(QStringLiteral(" 0:00,00"), false, sieben), QStringLiteral("ZZ:__,07"));
    EXPECT_EQ(meldezeitSchluessel(QStringLiteral("__:__,__"), false, sieben), QStringLiteral("ZZ:__,07"));
    EXPECT_EQ(meldezeitSchluessel(QStringLiteral(" 1:05,30"), false, sieben), QStringLiteral(" 1:05,30"));
    EXPECT_EQ(meldezeitSchluessel(QStringLiteral("@0000,00"), true, sieben), QStringLiteral("X0000.00"));
    EXPECT_EQ(meldezeitSchluessel(QStringLiteral("A0012,00"), true, sieben), QStringLiteral("A0012,00"));
}

TEST(Meldungsliste, OrdnungLangsamZuerstStabilUndOhneZeitVorn) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = b.addEvent({});
    const int leer = b.addEvent({});
    std::vector<int> e;
    const QStringList zeiten = {QStringLiteral(" 1:05,00"), QStringLiteral(" 1:10,00"), QStringLiteral(" 1:05,00"),
                                QStringLiteral(" 0:00,00"), QStringLiteral(" 0:59,00"), QStringLiteral(" 0:00,00"),
                                QStringLiteral(" 1:05,00")};
    for (int i = 0; i < zeiten.size(); ++i)
        e.push_back(b.addEntry(wk, b.addSwimmer(club, QStringLiteral("S%1").arg(i), QStringLiteral("A"),
                                                QStringLiteral("2010"), 'W'),
                               zeiten[i]));
    // The random numbers put the second timeless entry before the first.
    ASSERT_TRUE(SortiereMeldungsliste(b.meet(), wk, leer, 'M', {}, nullptr, folge({3, 12})));
    EXPECT_EQ(meldliste(b.meet(), wk), (std::vector<int>{0, e[5], e[3], e[1], e[0], e[2], e[6], e[4]}));
    EXPECT_EQ(meldliste(b.meet(), leer), (std::vector<int>{0}));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Der Sortiervorgang wurde erfolgreich beendet !")));
    EXPECT_FALSE(QFile::exists(b.meet().path(kSortMeSperre)));

    // Mode 'L' cleans up without rewriting the list.
    b.meet().eventFile<IndexSatz>(wkdateien::Meldlist, wk).createWith(U16(0));
    ASSERT_TRUE(SortiereMeldungsliste(b.meet(), wk, wk, 'L', {}, nullptr));
    EXPECT_EQ(meldliste(b.meet(), wk), (std::vector<int>{0}));
}

TEST(Meldungsliste, SperreEinesAnderenArbeitsplatzes) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = b.addEvent({});
    b.addEntry(wk, b.addSwimmer(club, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("2010"), 'W'),
               QStringLiteral(" 1:00,00"));
    ensureFolder(b.meet().path(dateien::Temp));
    QFile f(b.meet().path(QStringLiteral("TEMP/sortme.tmp")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_FALSE(SortiereMeldungsliste(b.meet(), wk, wk, 'M', {}, nullptr));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Dieser Menüpunkt wird von einem anderen Anwender benutzt !")));
    EXPECT_EQ(meldliste(b.meet(), wk), (std::vector<int>{0}));
    EXPECT_TRUE(f.exists()); // the other workstation's lock stays
}

TEST(Meldungsliste, StatusBereinigungen) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = b.addEvent({});
    const int meetweit = b.addSwimmer(club, QStringLiteral("Weg"), QStringLiteral("A"), QStringLiteral("2010"), 'W');
    const int nurWk = b.addSwimmer(club, QStringLiteral("Hier"), QStringLiteral("B"), QStringLiteral("2010"), 'W');
    const int eMeet = b.addEntry(wk, meetweit, QStringLiteral(" 1:00,00"));
    const int eWk = b.addEntry(wk, nurWk, QStringLiteral(" 1:01,00"));
    b.setResult(wk, eMeet, 'Z');
    b.setResult(wk, eWk, 'Z');
    meetAbmelden(b.meet(), meetweit);
    const QString status = QStringLiteral("ABDFNUkZ");
    std::vector<int> mitErgebnis;
    for (QChar s : status) {
        const int p = b.addSwimmer(club, QStringLiteral("E"), QString(s), QStringLiteral("2011"), 'W');
        const int e = b.addEntry(wk, p, QStringLiteral(" 1:10,00"));
        b.setResult(wk, e, s.toLatin1(), QStringLiteral(" 1:09,00"), {QStringLiteral(" 0:33,00")});
        mitErgebnis.push_back(e);
    }
    b.meet().eventFile<IndexSatz>(wkdateien::Protokol, wk).appendAll({U16(3), U16(4)});

    MeldungslistenOptionen endzeiten;
    endzeiten.Endzeiten = true;
    ASSERT_TRUE(SortiereMeldungsliste(b.meet(), wk, wk, 'M', endzeiten, nullptr));
    EXPECT_EQ(b.meet().eventFile<IndexSatz>(wkdateien::Protokol, wk).count(), 1);
    for (int i = 0; i < status.size(); ++i) {
        const Meldesatz m = meldung(b.meet(), wk, mitErgebnis[size_t(i)]);
        if (status[i] == QLatin1Char('Z')) {
            EXPECT_EQ(char(m.Status), 'Z');
            EXPECT_EQ(m.Endzeit.text(), QStringLiteral(" 1:09,00"));
        } else {
            EXPECT_EQ(char(m.Status), ' ') << status[i].toLatin1();
            EXPECT_EQ(m.Endzeit.text(), QStringLiteral(" 0:00,00"));
            EXPECT_EQ(m.ZZeit[0].text(), QStringLiteral(" 0:00,00"));
        }
    }

    MeldungslistenOptionen nurE;
    nurE.Abmeldungen_E = true;
    ASSERT_TRUE(SortiereMeldungsliste(b.meet(), wk, wk, 'M', nurE, nullptr));
    EXPECT_EQ(char(meldung(b.meet(), wk, eMeet).Status), 'Z');
    EXPECT_EQ(char(meldung(b.meet(), wk, eWk).Status), ' ');

    MeldungslistenOptionen global;
    global.Abmeldungen_G = true;
    global.Abmeldungen_E = true;
    ASSERT_TRUE(SortiereMeldungsliste(b.meet(), wk, wk, 'M', global, nullptr));
    EXPECT_FALSE(b.meet().namenDatei().read(meetweit).Abmeldung);
    EXPECT_EQ(char(meldung(b.meet(), wk, eMeet).Status), ' ');
}

TEST(Meldungsliste, StaffelteilnehmerNachVereinsnummer) {
    MeetBuilder b;
    ScriptedMessages msgs;
    for (int i = 1; i <= 100; ++i) b.addClub(QStringLiteral("Verein %1").arg(i));
    const int wk = b.addEvent({.name = QStringLiteral(" 4 x 50 m Freistil"), .staffelteilnehmer = 4});
    std::map<int, int> staffel;
    for (int club : {1, 12, 100}) {
        const int p = b.addSwimmer(club, QStringLiteral("...."), QStringLiteral("...."), QString(), '.');
        staffel[club] = b.addEntry(wk, p, QStringLiteral(" 2:00,00"));
        const int schwimmer = b.addSwimmer(club, QStringLiteral("Teil"), QStringLiteral("N"), QStringLiteral("2010"), 'W');
        for (int leg = 1; leg <= 4; ++leg) b.relayMember(wk, staffel[club], leg, schwimmer);
    }
    FesteWahl wahl;
    wahl.vereine = {1};
    MeldungslistenOptionen opt;
    opt.CheckStaffelteilnehmer = true;
    ASSERT_TRUE(SortiereMeldungsliste(b.meet(), wk, wk, 'M', opt, &wahl));
    EXPECT_EQ(wahl.memo.value(2), QStringLiteral("der ausgewählten Vereine"));
    const auto st = b.meet().eventFile<Staffelsatz>(wkdateien::Staffel, wk);
    for (int club : {1, 12, 100})
        for (int leg = 1; leg <= 4; ++leg)
            EXPECT_EQ(int(st.read(b.relayMember(wk, staffel[club], leg)).Name) == 0, club == 1) << club;
}

TEST(Meldungsliste, EndzeitenWieMeldezeiten) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = b.addEvent({});
    const int staffel = b.addEvent({.name = QStringLiteral(" 4 x 50 m Freistil"), .staffelteilnehmer = 4,
                                    .zwischenzeiten = 3});
    const int ohne = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("2010"), 'W'));
    const int mit = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("2010"), 'W'),
                               QStringLiteral(" 1:02,00"));
    const int s = b.addEntry(staffel, b.addSwimmer(club, QStringLiteral("...."), QStringLiteral("...."), QString(), '.'),
                             QStringLiteral(" 2:00,00"));
    FuehreMeldungslistenAktionAus(b.meet(), wk, staffel, 'E', {}, nullptr);
    EXPECT_EQ(meldung(b.meet(), wk, ohne).Endzeit.text(), QStringLiteral("99:59,99"));
    EXPECT_EQ(char(meldung(b.meet(), wk, ohne).Status), 'A');
    EXPECT_EQ(meldung(b.meet(), wk, mit).Endzeit.text(), QStringLiteral(" 1:02,00"));
    const Staffelsatz letzter = b.meet().eventFile<Staffelsatz>(wkdateien::Staffel, staffel).read(b.relayMember(staffel, s, 4));
    EXPECT_EQ(letzter.Zeiten[3].text(), QStringLiteral(" 2:00,00"));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Endzeiten wurden gesetzt !")));
}

TEST(Meldungsliste, LoeschenMitZaehlmeldung) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = b.addEvent({});
    const int a = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("2010"), 'W'));
    const int z = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("Z"), QStringLiteral("Z"), QStringLiteral("2010"), 'W'));
    const int platz = b.addEntry(wk, b.addSwimmer(club, QStringLiteral(".."), QStringLiteral("."), QStringLiteral("2010"), 'W'));
    const int frei = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("F"), QStringLiteral("F"), QStringLiteral("2010"), 'W'));
    b.setLane(wk, 1, 1, a);
    b.setLane(wk, 1, 2, z);
    b.setLane(wk, 1, 3, platz);
    b.setResult(wk, z, 'Z');

    EXPECT_EQ(MeldeergebnisOhneAbmeldungen(b.meet(), wk, wk), 1);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Es wurde 1\n\"Meldung mit Abmeldungsvermerk\"\naus dem Meldeergebnis entfernt.")));
    FesteWahl wahl;
    wahl.vereine = {club};
    EXPECT_EQ(LoeschePlatzhalterMeldungen(b.meet(), wk, wk, wahl), 1);
    EXPECT_EQ(b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, wk).read(3), 0);
    EXPECT_EQ(MeldungenOhneMeldeergebnisEintragLoeschen(b.meet(), wk, wk), 2); // z and frei
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Es wurden 2\n\"Meldungen ohne Meldeergebnis-Eintrag\"\nunwiderruflich gelöscht.")));
    EXPECT_EQ(int(meldung(b.meet(), wk, frei).Name), 0);
    EXPECT_NE(int(meldung(b.meet(), wk, a).Name), 0);
    EXPECT_EQ(MeldungenOhneMeldeergebnisEintragLoeschen(b.meet(), wk, wk), 0);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Es wurde keine\n\"Meldung ohne Meldeergebnis-Eintrag\"\ngefunden.")));
    EXPECT_EQ(msgs.shown.back().art, 'I');
}

// A relay entered without members (StaffelAbNr 0) owns no member records: the
// tools must neither clear nor time record 0 and the legs of another team; the
// changed times mark the protocol as out of date.
TEST(Meldungsliste, StaffelOhneTeilnehmersaetze) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const int nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int sued = b.addClub(QStringLiteral("SC Süd"), QStringLiteral("SUED"));
    const int wk = b.addEvent({.name = QStringLiteral(" 4 x 50 m Freistil"), .staffelteilnehmer = 4, .zwischenzeiten = 3});
    const int fremd = b.addEntry(wk, b.addSwimmer(sued, QStringLiteral("...."), QStringLiteral("...."), QString(), '.'),
                                 QStringLiteral(" 2:10,00"));
    const int schwimmer = b.addSwimmer(sued, QStringLiteral("Teil"), QStringLiteral("N"), QStringLiteral("2010"), 'W');
    for (int leg = 1; leg <= 4; ++leg) b.relayMember(wk, fremd, leg, schwimmer);
    const int ohne = b.addEntry(wk, b.addSwimmer(nord, QStringLiteral("...."), QStringLiteral("...."), QString(), '.'),
                                QStringLiteral(" 2:00,00"));
    b.changeEntry(wk, ohne, [](Meldesatz& m) { m.StaffelAbNr = 0; });
    const auto st = b.meet().eventFile<Staffelsatz>(wkdateien::Staffel, wk);
    const std::vector<Staffelsatz> vorher = st.readAll();
    ASSERT_GE(b.relayMember(wk, fremd, 1), 1);

    FesteWahl wahl;
    wahl.vereine = {nord};
    MeldungslistenOptionen opt;
    opt.CheckStaffelteilnehmer = true;
    ASSERT_TRUE(SortiereMeldungsliste(b.meet(), wk, wk, 'M', opt, &wahl));
    setzeProtokollSperre(b.meet(), wk, 0);
    FuehreMeldungslistenAktionAus(b.meet(), wk, wk, 'E', {}, nullptr);
    const std::vector<Staffelsatz> nachher = st.readAll();
    ASSERT_EQ(nachher.size(), vorher.size());
    const size_t eigenerLetzter = size_t(b.relayMember(wk, fremd, 4));  // its own time goes there
    for (size_t i = 0; i < vorher.size(); ++i) {
        if (i == eigenerLetzter) continue;
        EXPECT_EQ(int(nachher[i].Name), int(vorher[i].Name)) << i;
        for (size_t z = 0; z < vorher[i].Zeiten.size(); ++z)
            EXPECT_EQ(nachher[i].Zeiten[z].text(), vorher[i].Zeiten[z].text()) << i << "/" << z;
    }
    EXPECT_EQ(meldung(b.meet(), wk, ohne).Endzeit.text(), QStringLiteral(" 2:00,00"));
    EXPECT_EQ(protokollSperre(b.meet(), wk), 1);

    // Deleting the final times marks the protocol too and leaves the legs of a
    // withdrawn team alone.
    b.changeEntry(wk, fremd, [](Meldesatz& m) { m.Status = 'Z'; });
    Staffelsatz erster = st.read(b.relayMember(wk, fremd, 1));
    erster.Zeiten[0].set(QStringLiteral(" 0:31,00"));
    st.write(b.relayMember(wk, fremd, 1), erster);
    setzeProtokollSperre(b.meet(), wk, 0);
    MeldungslistenOptionen weg;
    weg.Endzeiten = true;
    ASSERT_TRUE(SortiereMeldungsliste(b.meet(), wk, wk, 'L', weg, nullptr));
    EXPECT_EQ(meldung(b.meet(), wk, ohne).Endzeit.text(), QStringLiteral(" 0:00,00"));
    EXPECT_EQ(st.read(b.relayMember(wk, fremd, 1)).Zeiten[0].text(), QStringLiteral(" 0:31,00"));
    EXPECT_EQ(protokollSperre(b.meet(), wk), 1);
}

// Legs that reach beyond Staffel.NNN (a file cut short) are the file error before any
// leg is written: the legs inside the file keep their names and times.
TEST(Meldungsliste, LegsBeyondTheFileChangeNoLeg) {
    MeldungslistenOptionen zeiten;
    zeiten.Endzeiten = true;
    MeldungslistenOptionen namen;
    namen.CheckStaffelteilnehmer = true;
    for (const auto& [fall, opt] : {std::pair{"final times", zeiten}, std::pair{"members", namen}}) {
        MeetBuilder b;
        ScriptedMessages msgs;
        const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        const int wk = b.addEvent({.name = QStringLiteral(" 4 x 50 m Freistil"), .staffelteilnehmer = 4});
        const int s = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("SV Nord"), QString(), QString(), 'S'));
        const int schwimmer = b.addSwimmer(club, QStringLiteral("Teil"), QStringLiteral("N"), QStringLiteral("2010"), 'W');
        for (int leg = 1; leg <= 4; ++leg) b.relayMember(wk, s, leg, schwimmer);
        const auto st = b.meet().eventFile<Staffelsatz>(wkdateien::Staffel, wk);
        for (qint64 i = 1; i < st.count(); ++i) {
            Staffelsatz r = st.read(i);
            r.Zeiten[0].set(QStringLiteral(" 0:3%1,00").arg(i));
            st.write(i, r);
        }
        b.setResult(wk, s, 'A', QStringLiteral(" 2:00,00"));
        const qint64 n = st.count();
        b.changeEntry(wk, s, [n](Meldesatz& m) { m.StaffelAbNr = uint16_t(n - 2); });
        const QByteArray vorher = st.readRangeRaw(0, n);
        FesteWahl wahl;
        wahl.vereine = {club};
        try {
            SortiereMeldungsliste(b.meet(), wk, wk, 'L', opt, &wahl);
            ADD_FAILURE() << fall << ": no file error";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(QStringLiteral("Staffel.001"))) << fall << ": " << e.path().toStdString();
        }
        EXPECT_EQ(st.readRangeRaw(0, n), vorher) << fall;
    }
}

// A swimmer and an entry added on another station while the sort is at an earlier
// event (here while it draws a timeless entry's random place): the later event's
// list takes the entry instead of ending with Namen.DAT's file error.
TEST(Meldungsliste, ASwimmerAddedDuringTheSortIsFoundInALaterEvent) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = b.addEvent({});
    const int spaeter = b.addEvent({});
    b.addEntry(wk, b.addSwimmer(club, QStringLiteral("Alt"), QStringLiteral("A"), QStringLiteral("2010"), 'W'),
               QStringLiteral(" 0:00,00"));
    int neu = 0;
    const Zufallsquelle dazwischen = [&] {
        if (neu == 0)
            neu = b.addEntry(spaeter, b.addSwimmer(club, QStringLiteral("Neu"), QStringLiteral("B"),
                                                   QStringLiteral("2011"), 'W'),
                             QStringLiteral(" 1:00,00"));
        return 0;
    };
    ASSERT_TRUE(SortiereMeldungsliste(b.meet(), wk, spaeter, 'M', {}, nullptr, dazwischen));
    ASSERT_GT(neu, 0);
    EXPECT_EQ(meldliste(b.meet(), spaeter), (std::vector<int>{0, neu}));
}

// Another station deletes an entry while the sort runs (from the random source): its
// record is emptied and its places cleared. The new list leaves it out, or the next
// entry to take the freed record would stand at the deleted one's place.
TEST(Meldungsliste, AnEntryDeletedDuringTheSortStaysOutOfTheList) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = b.addEvent({});
    const auto schwimmer = [&](const char* name) {
        return b.addSwimmer(club, QString::fromLatin1(name), QStringLiteral("A"), QStringLiteral("2010"), 'W');
    };
    const int schnell = b.addEntry(wk, schwimmer("Schnell"), QStringLiteral(" 1:00,00"));
    const int weg = b.addEntry(wk, schwimmer("Weg"), QStringLiteral(" 1:10,00"));
    const int ohneZeit = b.addEntry(wk, schwimmer("Ohne"), QStringLiteral(" 0:00,00"));
    bool geloescht = false;
    const Zufallsquelle dazwischen = [&] {
        for (const OffeneMeldung& o : leseOffeneMeldungen(b.meet(), wk))
            if (o.entry == weg && !geloescht) geloescht = loescheEndlaufteilnehmer(b.meet(), wk, o);
        return 0;
    };
    ASSERT_TRUE(SortiereMeldungsliste(b.meet(), wk, wk, 'M', {}, nullptr, dazwischen));
    ASSERT_TRUE(geloescht);
    EXPECT_EQ(meldliste(b.meet(), wk), (std::vector<int>{0, ohneZeit, schnell}));
}

// The sort's clean-ups write entries and swimmers read at its start. Another station
// changes them meanwhile (from the random source, called for the first entry without
// a time): another field it saved stays; the same field changed, or a swimmer
// renamed, keeps the other station's state, the user is told once and no success
// note follows.
TEST(Meldungsliste, CleanUpsWriteOnlyOverWhatTheSortRead) {
    MeetBuilder b;
    ScriptedMessages msgs;
    Meet& m = b.meet();
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = b.addEvent({});
    const auto person = [&](const char* name) {
        return b.addSwimmer(club, QString::fromUtf8(name), QStringLiteral("A"), QStringLiteral("2010"), 'W');
    };
    b.addEntry(wk, person("Ohne"));
    const int zeitAnders = b.addEntry(wk, person("Meldezeit"), QStringLiteral(" 1:10,00"));
    const int endzeitAnders = b.addEntry(wk, person("Endzeit"), QStringLiteral(" 1:11,00"));
    b.setResult(wk, zeitAnders, 'A', QStringLiteral(" 1:09,00"));
    b.setResult(wk, endzeitAnders, 'A', QStringLiteral(" 1:08,00"));
    const int passAnders = person("Pass");
    const int umbenannt = person("Umbenannt");
    b.addEntry(wk, passAnders, QStringLiteral(" 1:12,00"));
    b.addEntry(wk, umbenannt, QStringLiteral(" 1:13,00"));
    meetAbmelden(m, passAnders);
    meetAbmelden(m, umbenannt);

    const auto meldungen = m.eventFile<Meldesatz>(wkdateien::Meldung, wk);
    bool geaendert = false;
    const Zufallsquelle andererPlatz = [&] {
        if (geaendert) return 0;
        geaendert = true;
        Meldesatz e = meldungen.read(zeitAnders);
        e.Meldezeit.set(QStringLiteral(" 1:05,00"));
        meldungen.write(zeitAnders, e);
        e = meldungen.read(endzeitAnders);
        e.Endzeit.set(QStringLiteral(" 1:07,77"));
        meldungen.write(endzeitAnders, e);
        Namensatz n = m.namenDatei().read(passAnders);
        n.WkPass.set(QStringLiteral("4711"));
        m.namenDatei().write(passAnders, n);
        n = m.namenDatei().read(umbenannt);
        n.Familienname.set(QStringLiteral("Neuname"));
        m.namenDatei().write(umbenannt, n);
        return 0;
    };
    MeldungslistenOptionen opt;
    opt.Endzeiten = true;
    opt.Abmeldungen_G = true;
    ASSERT_TRUE(SortiereMeldungsliste(m, wk, wk, 'M', opt, nullptr, andererPlatz));
    ASSERT_TRUE(geaendert);

    Meldesatz e = meldung(m, wk, zeitAnders);
    EXPECT_EQ(e.Meldezeit.text(), QStringLiteral(" 1:05,00"));
    EXPECT_EQ(e.Endzeit.text(), QStringLiteral(" 0:00,00"));
    EXPECT_EQ(char(e.Status), ' ');
    e = meldung(m, wk, endzeitAnders);
    EXPECT_EQ(e.Endzeit.text(), QStringLiteral(" 1:07,77"));
    EXPECT_EQ(char(e.Status), 'A');
    Namensatz n = m.namenDatei().read(passAnders);
    EXPECT_EQ(n.WkPass.text(), QStringLiteral("4711"));
    EXPECT_FALSE(n.Abmeldung);
    n = m.namenDatei().read(umbenannt);
    EXPECT_EQ(n.Familienname.text(), QStringLiteral("Neuname"));
    EXPECT_TRUE(n.Abmeldung);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Nicht gespeichert:\nA Endzeit, WK 1\nNeuname, A")));
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("erfolgreich beendet")));
    // Every entry is still listed.
    EXPECT_EQ(meldliste(m, wk).size(), 6u);
}

// Deleting the final times clears a relay's legs only over the legs as the sort read
// them: a swimmer another station gave a leg meanwhile stays; a leg time it set there
// is not cleared, and the entry is named instead of the success note.
TEST(Meldungsliste, LegsAreClearedOnlyOverWhatTheSortRead) {
    struct Fall {
        const char* name;
        std::function<void(Staffelsatz&)> andererPlatz;
        bool abgewiesen;
    };
    const std::vector<Fall> faelle = {
        {"a leg's swimmer", [](Staffelsatz& s) { s.Name = U16(1); }, false},
        {"a leg's time", [](Staffelsatz& s) { s.Zeiten[0].set(QStringLiteral(" 0:29,99")); }, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        MeetBuilder b;
        ScriptedMessages msgs;
        Meet& m = b.meet();
        const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        const int wk = b.addEvent({.name = QStringLiteral(" 4 x 50 m Freistil"), .staffelteilnehmer = 4});
        const auto team = [&] { return b.addSwimmer(club, QStringLiteral("...."), QStringLiteral("...."), QString(), '.'); };
        b.addEntry(wk, team());  // without an entry time: its key is drawn before the relay's turn
        const int s = b.addEntry(wk, team(), QStringLiteral(" 2:10,00"));
        const int schwimmer = b.addSwimmer(club, QStringLiteral("Teil"), QStringLiteral("N"), QStringLiteral("2010"), 'W');
        const auto st = m.eventFile<Staffelsatz>(wkdateien::Staffel, wk);
        for (int leg = 1; leg <= 4; ++leg) {
            const qint64 nr = b.relayMember(wk, s, leg, schwimmer);
            Staffelsatz x = st.read(nr);
            x.Zeiten[0].set(QStringLiteral(" 0:3%1,00").arg(leg));
            st.write(nr, x);
        }
        b.setResult(wk, s, 'A', QStringLiteral(" 2:05,00"));
        const qint64 zwei = b.relayMember(wk, s, 2);
        Staffelsatz erwartet{};
        bool geaendert = false;
        const Zufallsquelle andererPlatz = [&] {
            if (!geaendert) {
                geaendert = true;
                erwartet = st.read(zwei);
                f.andererPlatz(erwartet);
                st.write(zwei, erwartet);
            }
            return 0;
        };
        MeldungslistenOptionen opt;
        opt.Endzeiten = true;
        ASSERT_TRUE(SortiereMeldungsliste(m, wk, wk, 'L', opt, nullptr, andererPlatz));
        ASSERT_TRUE(geaendert);
        const Staffelsatz jetzt = st.read(zwei);
        EXPECT_EQ(msgs.anyContains(QStringLiteral("Nicht gespeichert:\n.... ...., WK 1")), f.abgewiesen);
        EXPECT_EQ(msgs.anyContains(QStringLiteral("erfolgreich beendet")), !f.abgewiesen);
        if (f.abgewiesen) {
            EXPECT_EQ(recordBytes(jetzt), recordBytes(erwartet));
            EXPECT_EQ(st.read(b.relayMember(wk, s, 1)).Zeiten[0].text(), QStringLiteral(" 0:31,00"));
            continue;
        }
        EXPECT_EQ(int(jetzt.Name), 1);
        for (int leg = 1; leg <= 4; ++leg)
            EXPECT_NE(st.read(b.relayMember(wk, s, leg)).Zeiten[0].text(), QStringLiteral(" 0:3%1,00").arg(leg)) << leg;
    }
}
