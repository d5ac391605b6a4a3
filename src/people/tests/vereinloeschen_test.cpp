#include "eintraege.h"
#include "echtefragen.h"
#include "events/twkauswahldialog.h"
#include "scaling.h"
#include "meetbuilder.h"
#include "satzrueckschrieb.h"
#include "scriptedmessages.h"
#include "tarchiviertevereinsnamen.h"
#include "tvereindlg.h"
#include "tablistbox.h"
#include "tvereinsauswahl.h"
#include "vereinloeschen.h"
#include "vereinsaktionen.h"
#include "vereinsarchiv.h"
#include "widgettest.h"
#include "wktitel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <utility>

using namespace wellar;
using namespace wellar::test;

namespace {

// Two clubs; club A has a swimmer in both events, one swimming only a relay leg,
// one unused, a relay team and a judge; club B a swimmer, a relay team and a judge.
struct ZweiVereine {
    MeetBuilder b;
    int A = 0, B = 0, a1 = 0, a2 = 0, a3 = 0, b1 = 0, tA = 0, tB = 0;
    int wkEinzel = 0, wkStaffel = 0;
    int mA1 = 0, mB1 = 0, mTA = 0, mTB = 0;

    ZweiVereine() {
        A = b.addClub("SV Alt", "ALT");
        B = b.addClub("SV Neu", "NEU");
        a1 = b.addSwimmer(A, "Alt", "Anna", "2010", 'W');
        a2 = b.addSwimmer(A, "Alt", "Berta", "2011", 'W');
        a3 = b.addSwimmer(A, "Alt", "Carla", "2012", 'W');
        b1 = b.addSwimmer(B, "Neu", "Dora", "2010", 'W');
        tA = b.addSwimmer(A, "SV Alt I", "", "", 'S');
        tB = b.addSwimmer(B, "SV Neu I", "", "", 'S');
        wkEinzel = b.addEvent({});
        EventSpec st;
        st.name = QStringLiteral("4x100 m Freistil");
        st.staffelteilnehmer = 4;
        wkStaffel = b.addEvent(st);
        mA1 = b.addEntry(wkEinzel, a1, QStringLiteral(" 1:10,00"));
        mB1 = b.addEntry(wkEinzel, b1, QStringLiteral(" 1:11,00"));
        b.setLane(wkEinzel, 1, 3, mA1);
        b.setLane(wkEinzel, 1, 4, mB1);
        mTA = b.addEntry(wkStaffel, tA, QStringLiteral(" 5:00,00"));
        mTB = b.addEntry(wkStaffel, tB, QStringLiteral(" 5:01,00"));
        b.relayMember(wkStaffel, mTA, 1, a1);
        b.relayMember(wkStaffel, mTA, 2, a2);
        b.relayMember(wkStaffel, mTB, 1, b1);
        b.setLane(wkStaffel, 1, 3, mTA);
        b.setLane(wkStaffel, 1, 4, mTB);
        const auto kari = b.meet().kariDatei();
        Kampfrichtersatz k{};
        kari.createWith(k);
        k.Name.setPadded(QStringLiteral("Richter Alt"));
        k.Verein = int16_t(A);
        k.Gruppe = 3;
        k.Abschnitt[1] = true;
        k.alternativVerein.set(QStringLiteral("Alt e.V."));
        kari.append(k);
        k.Name.setPadded(QStringLiteral("Richter Neu"));
        k.Verein = int16_t(B);
        kari.append(k);
        for (int e : {wkEinzel, wkStaffel}) setzeProtokollSperre(b.meet(), e, 0);
    }
    Meet& m() { return b.meet(); }
    Meldesatz meldung(int wk, int nr) { return m().eventFile<Meldesatz>(wkdateien::Meldung, wk).read(nr); }
    int bein(int wk, int meldung, int leg) {
        const int satz = m().eventFile<Meldesatz>(wkdateien::Meldung, wk).read(meldung).StaffelAbNr + leg - 1;
        return m().eventFile<Staffelsatz>(wkdateien::Staffel, wk).read(satz).Name;
    }
    int bahn(int wk, int heat, int lane) {
        const int bahnen = m().wkTitelDatei().read(wk).Bahnen;
        return uint16_t(m().eventFile<IndexSatz>(wkdateien::Meldeerg, wk).read((heat - 1) * bahnen + lane));
    }
};

} // namespace

TEST(Vereinsarchiv, AppendLookupChangeAndDeleteActOnWholeRecords) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const Vereinsarchiv archiv(b.ctx());
    for (const char* id : {"0101", " 0123 ", "0303", "0123", "0505"})
        archiv.haengeAn({QStringLiteral("Verein %1").arg(QLatin1String(id).trimmed()), QStringLiteral("Lang"),
                         QStringLiteral("Ort"), QString::fromLatin1(id), QStringLiteral("ARCH"),
                         QStringLiteral("DSV - Hessen [07]")});
    QFile f(archiv.pfad());
    ASSERT_EQ(f.size(), 6 * 923);
    // Fields are stored padded to 70 and read back trimmed; duplicates: the first wins.
    EXPECT_EQ(archiv.suche(QStringLiteral("0123")), 2);
    EXPECT_EQ(archiv.lies(2).kennzahl, QStringLiteral("0123"));
    EXPECT_EQ(archiv.suche(QStringLiteral("9999")), 0);
    archiv.schreibe(2, {QStringLiteral(" Neu "), QStringLiteral("L"), QStringLiteral("O"), QStringLiteral("0123"),
                        QStringLiteral("A"), QStringLiteral("V")});
    EXPECT_EQ(liesVereinAusArchiv(b.ctx(), QStringLiteral(" 0123"))->bezeichnung, QStringLiteral("Neu"));

    // A failed replacement leaves the archive as it was.
    Vereinsarchiv kaputt(archiv.pfad());
    kaputt.setzeErsetzer([](const QString&, const QByteArray&, QString* fehler) {
        *fehler = QStringLiteral("Datenträger voll");
        return false;
    });
    QString fehler;
    EXPECT_FALSE(kaputt.loesche(3, &fehler));
    EXPECT_EQ(fehler, QStringLiteral("Datenträger voll"));
    EXPECT_EQ(QFile(archiv.pfad()).size(), 6 * 923);

    // Deleting record 3 of 5 moves 4 and 5 down.
    ASSERT_TRUE(archiv.loesche(3));
    EXPECT_EQ(QFile(archiv.pfad()).size(), 5 * 923);
    EXPECT_EQ(archiv.lies(3).kennzahl, QStringLiteral("0123"));
    EXPECT_EQ(archiv.lies(4).kennzahl, QStringLiteral("0505"));

    // The button's deletion: Nein changes nothing, Ja deletes the first match.
    msgs.answer(mrNein);
    EXPECT_FALSE(loescheVereinImArchiv(b.ctx(), QStringLiteral("0123")));
    EXPECT_EQ(QFile(archiv.pfad()).size(), 5 * 923);
    msgs.answer(mrJa);
    EXPECT_TRUE(loescheVereinImArchiv(b.ctx(), QStringLiteral("0123")));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Der Datensatz wurde gelöscht.")));
    EXPECT_EQ(archiv.suche(QStringLiteral("0123")), 2);  // the second one is left
    EXPECT_EQ(archiv.lies(2).bezeichnung, QStringLiteral("Verein 0123"));
    EXPECT_FALSE(loescheVereinImArchiv(b.ctx(), QStringLiteral("7777")));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("kein passender Datensatz")));
}

// Messages answered as scripted; while a question is shown, another station acts.
struct FrageMitStation : ScriptedMessages {
    std::function<void()> waehrendFrage;
    int zeige(const Meldung& m) override {
        if (waehrendFrage && m.text.startsWith(QStringLiteral("Sollen"))) std::exchange(waehrendFrage, {})();
        return ScriptedMessages::zeige(m);
    }
};

// While the question is open another station deletes a club before the one asked
// about: the deletion and the overwrite act on the club asked about where it stands
// now, never on its neighbour, and one gone or changed meanwhile is said and kept.
TEST(Vereinsarchiv, QuestionsActOnTheClubAskedAboutWhereverItMoved) {
    FrageMitStation msgs;
    MeetBuilder b;
    const Vereinsarchiv archiv(b.ctx());
    const auto verein = [](const QString& id, const QString& ort) {
        return Vereinsarchivdaten{QStringLiteral("Verein ") + id, QStringLiteral("Lang"), ort, id, QStringLiteral("ARCH"),
                                  QStringLiteral("DSV - Hessen [07]")};
    };
    for (const char* id : {"1111", "3333", "4444", "5555", "6666", "7777", "8888", "9999"})
        archiv.haengeAn(verein(QString::fromLatin1(id), QStringLiteral("Ort")));
    const Vereinsarchiv andere(archiv.pfad());  // the other station
    const auto andereLoescht = [&](const char* id) {
        msgs.waehrendFrage = [&andere, id] { ASSERT_TRUE(andere.loesche(andere.suche(QString::fromLatin1(id)))); };
    };
    const auto kennzahlen = [&] {
        QStringList l;
        for (const Vereinsarchivdaten& d : archiv.liesAlle()) l << d.kennzahl;
        return l.mid(1);
    };

    // The club dialog deletes 3333 while 1111 goes elsewhere.
    andereLoescht("1111");
    msgs.answer(mrJa);
    EXPECT_TRUE(loescheVereinImArchiv(b.ctx(), QStringLiteral("3333")));
    EXPECT_EQ(kennzahlen(), (QStringList{"4444", "5555", "6666", "7777", "8888", "9999"}));

    // The club dialog archives 5555 again while 4444 goes elsewhere.
    andereLoescht("4444");
    msgs.answer(mrJa);
    EXPECT_TRUE(archiviereVerein(b.ctx(), verein(QStringLiteral("5555"), QStringLiteral("Neustadt"))));
    EXPECT_EQ(kennzahlen(), (QStringList{"5555", "6666", "7777", "8888", "9999"}));
    EXPECT_EQ(archiv.lies(1).vereinsort, QStringLiteral("Neustadt"));
    EXPECT_EQ(archiv.lies(2).vereinsort, QStringLiteral("Ort"));

    // The archive manager deletes 8888 as shown while 6666 goes elsewhere.
    andereLoescht("6666");
    msgs.answer(mrJa);
    EXPECT_TRUE(loescheVereinsarchivsatz(b.ctx(), 4, archiv.liesSatz(4)));
    EXPECT_EQ(kennzahlen(), (QStringList{"5555", "7777", "9999"}));

    // Gone or changed meanwhile: nothing deleted, and no note that it was.
    msgs.shown.clear();
    andereLoescht("7777");
    msgs.answer(mrJa);
    EXPECT_FALSE(loescheVereinImArchiv(b.ctx(), QStringLiteral("7777")));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("inzwischen an einem anderen Arbeitsplatz gelöscht")));
    const Vereinsarchivsatz gelesen = archiv.liesSatz(2);
    msgs.waehrendFrage = [&] { andere.schreibe(2, verein(QStringLiteral("9999"), QStringLiteral("Altstadt"))); };
    msgs.answer(mrJa);
    EXPECT_FALSE(loescheVereinsarchivsatz(b.ctx(), 2, gelesen));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("geändert oder gelöscht")));
    EXPECT_EQ(kennzahlen(), (QStringList{"5555", "9999"}));
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("Der Datensatz wurde gelöscht.")));
}

TEST(VereinLoeschen, PlaceholderGoesToTheClubsEntriesAndLegsOnly) {
    ZweiVereine z;
    gibMeldungenPlatzhalter(z.m(), z.A, {z.wkEinzel, z.wkStaffel});
    const int p = GetClubRelayNameRecord(z.m(), z.A);
    EXPECT_EQ(z.meldung(z.wkEinzel, z.mA1).Name, p);
    EXPECT_EQ(z.meldung(z.wkEinzel, z.mA1).Meldezeit.text(), QStringLiteral(" 0:00,00"));
    EXPECT_EQ(z.meldung(z.wkEinzel, z.mB1).Name, z.b1);
    EXPECT_EQ(z.meldung(z.wkEinzel, z.mB1).Meldezeit.text(), QStringLiteral(" 1:11,00"));
    EXPECT_EQ(z.meldung(z.wkStaffel, z.mTA).Name, p);
    EXPECT_EQ(z.bein(z.wkStaffel, z.mTA, 1), p);
    EXPECT_EQ(z.bein(z.wkStaffel, z.mTA, 2), p);
    EXPECT_EQ(z.bein(z.wkStaffel, z.mTB, 1), z.b1);
    EXPECT_EQ(z.bahn(z.wkEinzel, 1, 3), z.mA1);  // the lane keeps its entry
    EXPECT_EQ(protokollSperre(z.m(), z.wkEinzel), 1);
    EXPECT_EQ(protokollSperre(z.m(), z.wkStaffel), 1);
}

TEST(VereinLoeschen, DeletingEntriesEmptiesLanesAndLegsOfTheChosenEventsOnly) {
    ZweiVereine z;
    loescheMeldungenDesVereins(z.m(), z.A, {z.wkStaffel});
    EXPECT_EQ(z.bahn(z.wkStaffel, 1, 3), 0);
    EXPECT_EQ(z.bahn(z.wkStaffel, 1, 4), z.mTB);
    const Meldesatz leer = z.meldung(z.wkStaffel, z.mTA);
    EXPECT_EQ(leer.Name, 0);
    EXPECT_EQ(leer.SatzNr, z.mTA);
    EXPECT_EQ(z.bein(z.wkStaffel, z.mTB, 1), z.b1);
    // The swimmers' legs of club A lost their name; the event not chosen is untouched.
    const auto beine = z.m().eventFile<Staffelsatz>(wkdateien::Staffel, z.wkStaffel).readAll();
    for (size_t i = 1; i < beine.size(); ++i) EXPECT_NE(beine[i].Name, z.a1);
    EXPECT_EQ(z.meldung(z.wkEinzel, z.mA1).Name, z.a1);
    EXPECT_EQ(protokollSperre(z.m(), z.wkStaffel), 1);
    EXPECT_EQ(protokollSperre(z.m(), z.wkEinzel), 0);
}

// Swim-off entries belong to the club as much as the regular ones.
TEST(VereinLoeschen, SwimOffEntriesAreDeletedOrGetThePlaceholderToo) {
    struct Fall {
        const char* name;
        std::function<void(ZweiVereine&)> aktion;
        bool platzhalter;  // false: the entry is freed
    } faelle[] = {
        {"Meldungen löschen", [](ZweiVereine& z) { loescheMeldungenDesVereins(z.m(), z.A, {z.wkEinzel}); }, false},
        {"Platzhalter", [](ZweiVereine& z) { gibMeldungenPlatzhalter(z.m(), z.A, {z.wkEinzel}); }, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ScriptedMessages msgs;
        ZweiVereine z;
        const int nA = AddEntry(z.m(), false, z.wkEinzel, z.a1, QStringLiteral(" 0:00,00"), true, false, false);
        const int nB = AddEntry(z.m(), false, z.wkEinzel, z.b1, QStringLiteral(" 0:00,00"), true, false, false);
        setzeProtokollSperre(z.m(), z.wkEinzel, 0);
        f.aktion(z);
        const auto n = z.m().eventFile<Meldesatz>(wkdateien::MeldungN, z.wkEinzel);
        EXPECT_EQ(int(n.read(nA).Name), f.platzhalter ? GetClubRelayNameRecord(z.m(), z.A) : 0);
        EXPECT_EQ(int(n.read(nB).Name), z.b1);
        EXPECT_EQ(protokollSperre(z.m(), z.wkEinzel), 1);
    }
}

TEST(VereinLoeschen, UnusedNamesGoButARelayLegCounts) {
    ZweiVereine z;
    EXPECT_EQ(loescheUnbenutzteNamen(z.m(), z.A), 1);
    const auto namen = z.m().namenDatei();
    EXPECT_EQ(namen.read(z.a3).Verein, 0);
    EXPECT_EQ(namen.read(z.a2).Verein, z.A);  // only a relay leg
    EXPECT_EQ(namen.read(z.a1).Verein, z.A);
    EXPECT_EQ(namen.read(z.b1).Verein, z.B);
}

TEST(VereinLoeschen, UnusedNamesOfTheClubGoOnlyWhileNoOtherStationIsRegistered) {
    ScriptedMessages msgs;
    ZweiVereine z;
    // Another station could enter the unused swimmer between the scan and the freeing.
    const QString anderer = z.m().diskPath(QStringLiteral("TEMP")) + QStringLiteral("/Client.007");
    QDir().mkpath(QFileInfo(anderer).path());
    {
        QFile f(anderer);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(loescheUnbenutzteNamen(z.m(), z.A), -1);
    EXPECT_EQ(z.m().namenDatei().read(z.a3).Verein, z.A);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Es wurde nichts gelöscht.")));
    QFile::remove(anderer);
    EXPECT_EQ(loescheUnbenutzteNamen(z.m(), z.A), 1);
    EXPECT_EQ(z.m().namenDatei().read(z.a3).Verein, 0);
}

TEST(VereinLoeschen, UnusedNamesOfAllClubsGoAndFreeRecordsAreNotWrittenAgain) {
    ZweiVereine z;
    const int b2 = z.b.addSwimmer(z.B, "Neu", "Erna", "2011", 'W');
    EXPECT_EQ(loescheUnbenutzteNamen(z.m()), 2);
    const auto namen = z.m().namenDatei();
    EXPECT_EQ(recordBytes(namen.read(z.a3)), recordBytes(namen.read(0)));
    EXPECT_EQ(recordBytes(namen.read(b2)), recordBytes(namen.read(0)));
    EXPECT_EQ(namen.read(z.a2).Verein, z.A); // only a relay leg
    EXPECT_EQ(namen.read(z.tA).Verein, z.A); // the relay team's entry
    EXPECT_EQ(loescheUnbenutzteNamen(z.m()), 0);
}

TEST(VereinLoeschen, DeletingTheClubEmptiesNamesEntriesAndJudgesAndFreesTheRecordLast) {
    {
        ZweiVereine z;
        loescheVerein(z.m(), z.A);
        const auto namen = z.m().namenDatei();
        for (int n : {z.a1, z.a2, z.a3, z.tA}) {
            EXPECT_EQ(namen.read(n).Verein, 0);
            EXPECT_EQ(namen.read(n).SatzNr, n);
        }
        EXPECT_EQ(z.bahn(z.wkEinzel, 1, 3), 0);
        EXPECT_EQ(z.bahn(z.wkEinzel, 1, 4), z.mB1);
        const auto kari = z.m().kariDatei().readAll();
        ASSERT_EQ(kari.size(), 3u);
        EXPECT_EQ(kari[1].Name.text(), QString(30, u' '));  // blanked in place
        EXPECT_EQ(int(kari[1].Verein), 0);
        EXPECT_FALSE(kari[1].Abschnitt[1]);
        EXPECT_TRUE(kari[1].alternativVerein.text().isEmpty());
        EXPECT_EQ(int(kari[2].Verein), z.B);
        const Vereinssatz v = z.m().vereineDatei().read(z.A);
        EXPECT_EQ(v.Archiv.text(), QStringLiteral("........"));
        EXPECT_EQ(v.SatzNr, z.A);
        EXPECT_EQ(z.m().vereineDatei().read(z.B).Archiv.text().trimmed(), QStringLiteral("NEU"));
    }
    {
        // An entry file that cannot be read stops the deletion before the club
        // record is freed: no name or judge points at a free club record. The entries go
        // before their persons, so the person stays, with its club, beside its entries.
        ZweiVereine z;
        const QString meldung = z.m().eventFile<Meldesatz>(wkdateien::Meldung, z.wkEinzel).diskPath();
        QFile::remove(meldung);
        QDir().mkpath(meldung);
        EXPECT_THROW(loescheVerein(z.m(), z.A), MeetIoError);
        EXPECT_EQ(z.m().vereineDatei().read(z.A).Archiv.text().trimmed(), QStringLiteral("ALT"));
        EXPECT_EQ(z.m().namenDatei().read(z.a1).Verein, z.A);
    }
}

TEST(VereinLoeschen, MovedNamesCountForTheReceiver) {
    ZweiVereine z;
    const int p = GetClubRelayNameRecord(z.m(), z.A);
    verschiebeNamen(z.m(), z.A, z.B);
    for (int n : {z.a1, z.a2, z.a3, z.tA, p}) EXPECT_EQ(z.m().namenDatei().read(n).Verein, z.B);
    loescheVerein(z.m(), z.A);
    EXPECT_EQ(z.meldung(z.wkEinzel, z.mA1).Name, z.a1);  // the entry stays, now club B's
    EXPECT_EQ(z.m().namenDatei().read(z.a1).Verein, z.B);
}

// Another station saves into a person, judge or club of the club between the
// action's read and its writes: that record keeps what it saved, the club stays
// where a record of it stays, the rest is done, and the user is told once.
TEST(VereinLoeschen, ActionsKeepWhatAnotherStationSavedMeanwhile) {
    const auto aendereName = [](ZweiVereine& z, int nr, const std::function<void(Namensatz&)>& f) {
        const auto namen = z.m().namenDatei();
        Namensatz n = namen.read(nr);
        f(n);
        namen.write(nr, n);
    };
    const auto jahrgang2013 = [](Namensatz& n) { n.Jahrgang.set(QStringLiteral("2013")); };
    struct Fall {
        const char* name;
        std::function<bool(ZweiVereine&, const std::function<void()>&)> aktion;
        std::function<void(ZweiVereine&)> fremd;
        std::function<void(ZweiVereine&)> pruefe;
        const char* nichtGespeichert; // nullptr: no message
    };
    const Fall faelle[] = {
        {"unused name changed", [](ZweiVereine& z, const auto& h) { return loescheUnbenutzteNamen(z.m(), z.A, h) == 0; },
         [&](ZweiVereine& z) { aendereName(z, z.a3, jahrgang2013); },
         [](ZweiVereine& z) {
             EXPECT_EQ(z.m().namenDatei().read(z.a3).Verein, z.A);
             EXPECT_EQ(z.m().namenDatei().read(z.a3).Jahrgang.text(), QStringLiteral("2013"));
         },
         "Alt, Carla"},
        {"entries deleted: entry changed",
         [](ZweiVereine& z, const auto& h) {
             loescheMeldungenDesVereins(z.m(), z.A, {z.wkEinzel, z.wkStaffel}, {}, [&h](int) { h(); });
             return true;
         },
         [](ZweiVereine& z) {
             const auto datei = z.m().eventFile<Meldesatz>(wkdateien::Meldung, z.wkEinzel);
             Meldesatz x = datei.read(z.mA1);
             x.Endzeit.set(QStringLiteral(" 1:09,00"));
             datei.write(z.mA1, x);
         },
         [](ZweiVereine& z) {
             EXPECT_EQ(z.meldung(z.wkEinzel, z.mA1).Endzeit.text(), QStringLiteral(" 1:09,00"));
             EXPECT_EQ(z.meldung(z.wkEinzel, z.mA1).Name, z.a1);
             EXPECT_EQ(z.bahn(z.wkEinzel, 1, 3), z.mA1);  // keeps its lane
             EXPECT_EQ(z.meldung(z.wkStaffel, z.mTA).Name, 0);
             EXPECT_EQ(z.bahn(z.wkStaffel, 1, 3), 0);
         },
         "WK 1: Alt, Anna"},
        {"placeholders: leg changed",
         [](ZweiVereine& z, const auto& h) {
             gibMeldungenPlatzhalter(z.m(), z.A, {z.wkStaffel}, {}, [&h](int) { h(); });
             return true;
         },
         [](ZweiVereine& z) {
             const auto staffel = z.m().eventFile<Staffelsatz>(wkdateien::Staffel, z.wkStaffel);
             const int nr = z.meldung(z.wkStaffel, z.mTA).StaffelAbNr + 1;
             Staffelsatz s = staffel.read(nr);
             s.Name = uint16_t(z.b1);
             staffel.write(nr, s);
         },
         [](ZweiVereine& z) {
             EXPECT_EQ(z.bein(z.wkStaffel, z.mTA, 2), z.b1);
             EXPECT_EQ(z.bein(z.wkStaffel, z.mTA, 1), GetClubRelayNameRecord(z.m(), z.A));
         },
         nullptr},
        {"moved: other field", [](ZweiVereine& z, const auto& h) { return verschiebeNamen(z.m(), z.A, z.B, h); },
         [&](ZweiVereine& z) { aendereName(z, z.a1, jahrgang2013); },
         [](ZweiVereine& z) {
             EXPECT_EQ(z.m().namenDatei().read(z.a1).Verein, z.B);
             EXPECT_EQ(z.m().namenDatei().read(z.a1).Jahrgang.text(), QStringLiteral("2013"));
         },
         nullptr},
        {"moved: club changed", [](ZweiVereine& z, const auto& h) { return !verschiebeNamen(z.m(), z.A, z.B, h); },
         [&](ZweiVereine& z) { aendereName(z, z.a2, [](Namensatz& n) { n.Verein = 7; }); },
         [](ZweiVereine& z) {
             EXPECT_EQ(z.m().namenDatei().read(z.a2).Verein, 7);
             EXPECT_EQ(z.m().namenDatei().read(z.a1).Verein, z.B);
         },
         "Alt, Berta"},
        {"deleted: person changed", [](ZweiVereine& z, const auto& h) { return !loescheVerein(z.m(), z.A, {}, h); },
         [&](ZweiVereine& z) { aendereName(z, z.a1, jahrgang2013); },
         [](ZweiVereine& z) {
             EXPECT_EQ(z.m().namenDatei().read(z.a1).Jahrgang.text(), QStringLiteral("2013"));
             EXPECT_EQ(z.meldung(z.wkEinzel, z.mA1).Name, z.a1);  // with its entry
             EXPECT_EQ(z.m().namenDatei().read(z.a3).Verein, 0);
             EXPECT_EQ(z.m().vereineDatei().read(z.A).Archiv.text().trimmed(), QStringLiteral("ALT"));
         },
         "Alt, Anna"},
        {"deleted: person added", [](ZweiVereine& z, const auto& h) { return !loescheVerein(z.m(), z.A, {}, h); },
         [](ZweiVereine& z) { z.b.addSwimmer(z.A, "Alt", "Frida", "2014", 'W'); },
         [](ZweiVereine& z) { EXPECT_EQ(z.m().vereineDatei().read(z.A).Archiv.text().trimmed(), QStringLiteral("ALT")); },
         "Alt, Frida"},
        {"deleted: judge changed", [](ZweiVereine& z, const auto& h) { return !loescheVerein(z.m(), z.A, {}, h); },
         [](ZweiVereine& z) {
             Kampfrichtersatz k = z.m().kariDatei().read(1);
             k.Bemerkung[0].set(QStringLiteral("Zeitnehmer"));
             k.Gruppe = 5;
             z.m().kariDatei().write(1, k);
         },
         [](ZweiVereine& z) {
             EXPECT_EQ(int(z.m().kariDatei().read(1).Gruppe), 5);
             EXPECT_EQ(z.m().vereineDatei().read(z.A).Archiv.text().trimmed(), QStringLiteral("ALT"));
         },
         "Richter Alt"},
        {"deleted: judge given a section", [](ZweiVereine& z, const auto& h) { return !loescheVerein(z.m(), z.A, {}, h); },
         [](ZweiVereine& z) {
             Kampfrichtersatz k = z.m().kariDatei().read(1);
             k.Abschnitt[2] = true;
             z.m().kariDatei().write(1, k);
         },
         [](ZweiVereine& z) {
             // Not a blank judge with a section flag: the judge stays whole.
             const Kampfrichtersatz k = z.m().kariDatei().read(1);
             EXPECT_EQ(k.Name.text().trimmed(), QStringLiteral("Richter Alt"));
             EXPECT_EQ(int(k.Verein), z.A);
             EXPECT_TRUE(k.Abschnitt[2]);
         },
         "Richter Alt"},
        {"deleted: club changed", [](ZweiVereine& z, const auto& h) { return !loescheVerein(z.m(), z.A, {}, h); },
         [](ZweiVereine& z) {
             Vereinssatz v = z.m().vereineDatei().read(z.A);
             v.Archiv.set(QStringLiteral("ALT2"));
             z.m().vereineDatei().write(z.A, v);
         },
         [](ZweiVereine& z) { EXPECT_EQ(z.m().vereineDatei().read(z.A).Archiv.text().trimmed(), QStringLiteral("ALT2")); },
         "SV Alt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ScriptedMessages msgs;
        ZweiVereine z;
        EXPECT_TRUE(f.aktion(z, [&] { f.fremd(z); }));
        f.pruefe(z);
        if (!f.nichtGespeichert) {
            EXPECT_TRUE(msgs.shown.empty());
            continue;
        }
        EXPECT_EQ(msgs.shown.size(), 1u);
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("Nicht gespeichert:\n") + QString::fromUtf8(f.nichtGespeichert)));
    }
}

TEST(VereinDlg, DeletionOptionsExcludeEachOtherAndLockTheClubList) {
    ScriptedMessages msgs;
    ZweiVereine z;
    VereinLoeschAktionen() = &fuehreVereinLoeschAktionAus;
    z.b.ctx().Datenstammpflege = true;
    TVereinDlg d(z.m());
    d.Scalieren();
    d.show();
    d.Vereinsliste->setCurrentIndex(d.Vereinsliste->findText(QStringLiteral("SV Alt")));
    emit d.Vereinsliste->activated(d.Vereinsliste->currentIndex());
    QCheckBox* alle[] = {d.CheckLoeschen, d.CheckNamenLoeschen, d.CheckUnbenutzteNamen, d.CheckPlatzhalter};
    for (QCheckBox* c : alle) {
        c->setChecked(true);
        for (QCheckBox* o : alle) EXPECT_EQ(o->isEnabled(), o == c) << o->objectName().toStdString();
        EXPECT_FALSE(d.Vereinsliste->isEnabled());
        EXPECT_EQ(d.CheckNamenVerschieben->isVisibleTo(&d), c == d.CheckLoeschen);
        c->setChecked(false);
        for (QCheckBox* o : alle) EXPECT_TRUE(o->isEnabled());
        EXPECT_TRUE(d.Vereinsliste->isEnabled());
    }
    EXPECT_FALSE(d.CheckNamenVerschieben->isVisibleTo(&d));

    // Nein to the question keeps the dialog open and changes nothing.
    d.CheckUnbenutzteNamen->setChecked(true);
    msgs.answer(mrNein);
    d.OKBtnClick();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(z.m().namenDatei().read(z.a3).Verein, z.A);
    VereinLoeschAktionen() = nullptr;
    z.b.ctx().Datenstammpflege = false;
}

TEST(VereinDlg, DeletingAClubMovesItsNamesToTheChosenClub) {
    ScriptedMessages msgs;
    ZweiVereine z;
    VereinLoeschAktionen() = &fuehreVereinLoeschAktionAus;
    z.b.ctx().Datenstammpflege = true;
    TVereinDlg d(z.m());
    d.Scalieren();
    d.show();
    d.Vereinsliste->setCurrentIndex(d.Vereinsliste->findText(QStringLiteral("SV Alt")));
    emit d.Vereinsliste->activated(d.Vereinsliste->currentIndex());
    d.CheckLoeschen->setChecked(true);
    d.CheckNamenVerschieben->setChecked(true);
    msgs.answer(mrJa);
    QStringList angeboten;
    bedieneModal<TVereinsauswahl>(
        [&](TVereinsauswahl* a) {
            for (int i = 0; i < a->Vereinsliste->count(); ++i) angeboten << a->Vereinsliste->item(i)->text();
            a->Vereinsliste->item(0)->setSelected(true);
            a->SchalterOK->click();
        },
        [&] { d.OKBtnClick(); });
    EXPECT_EQ(angeboten, QStringList{QStringLiteral("SV Neu\t%1").arg(z.B)});
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(z.m().vereineDatei().read(z.A).Archiv.text(), QStringLiteral("........"));
    EXPECT_EQ(z.m().namenDatei().read(z.a1).Verein, z.B);
    EXPECT_EQ(z.meldung(z.wkEinzel, z.mA1).Name, z.a1);
    VereinLoeschAktionen() = nullptr;
    z.b.ctx().Datenstammpflege = false;
}

TEST(VereinDlg, ArchiveButtonsFollowTheIdAndReadBackFillsTheFields) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int auswahl = b.addClub("Auswahl", "AUSW");
    b.setClubDetails(auswahl, QStringLiteral("Auswahlmannschaft DSV, LGrp. etc. [99]"));
    Vereinssatz v = b.meet().vereineDatei().read(auswahl);
    v.Kennzahl.set(QStringLiteral("9999"));
    b.meet().vereineDatei().write(auswahl, v);
    Vereinsarchiv(b.ctx()).haengeAn({QStringLiteral("SV Archiv"), QStringLiteral("Schwimmverein Archiv"),
                                     QStringLiteral("Archivstadt"), QStringLiteral("4711"), QStringLiteral("AUSW"),
                                     QStringLiteral("DSV - Hessen [07]")});
    VereinsarchivAktionen() = &fuehreVereinsarchivAktionAus;
    TVereinDlg d(b.meet());
    d.Scalieren();
    d.show();
    EXPECT_FALSE(d.SchalterVereinsarchivLesen->isEnabled());
    d.Vereinsliste->setCurrentIndex(d.Vereinsliste->findText(QStringLiteral("Auswahl")));
    emit d.Vereinsliste->activated(d.Vereinsliste->currentIndex());
    // A loaded selection team with "9999" has the buttons on; the association rule
    // switches them off for an entry outside the federation.
    EXPECT_EQ(d.VKennziffer->angezeigt(), QStringLiteral("9999"));
    EXPECT_TRUE(d.SchalterVereinsarchivLesen->isEnabled());
    d.VerbandChange();
    EXPECT_FALSE(d.SchalterVereinsarchivLesen->isEnabled());

    d.Verband->setCurrentIndex(d.Verband->findText(QStringLiteral("DSV - Hessen [07]")));
    d.VerbandChange();
    d.VKennziffer->setText(QStringLiteral("4711"));
    d.VKennzifferExit();
    ASSERT_TRUE(d.SchalterVereinsarchivLesen->isEnabled());
    d.SchalterVereinsarchivLesen->click();
    EXPECT_EQ(d.VBezeichnung->text(), QStringLiteral("SV Archiv"));
    EXPECT_EQ(d.VLangname->text(), QStringLiteral("Schwimmverein Archiv"));
    EXPECT_EQ(d.VOrt->text(), QStringLiteral("Archivstadt"));
    EXPECT_EQ(d.Verband->currentText(), QStringLiteral("DSV - Hessen [07]"));
    // Vereine.Dat changes only when the club is saved.
    EXPECT_EQ(b.meet().vereineDatei().read(auswahl).Bezeichnung.text().trimmed(), QStringLiteral("Auswahl"));
    VereinsarchivAktionen() = nullptr;
}

// An association outside the 18 regional ones (a nation, a selection team) is shown as
// stored and kept by OK; the user may still choose a regional one in its place.
TEST(ArchivierteVereinsnamen, ForeignClubKeepsItsAssociation) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const Vereinsarchiv archiv(b.ctx());
    archiv.haengeAn({QStringLiteral("Wien"), QStringLiteral("SC Wien"), QStringLiteral("Wien"), QStringLiteral("0042"),
                     QStringLiteral("WIEN"), QStringLiteral("Österreich   ( AUT )")});
    archiv.haengeAn({QStringLiteral("Auswahl"), QStringLiteral("Auswahl Hessen"), QStringLiteral("Kassel"),
                     QStringLiteral("9999"), QStringLiteral("AUSWAHL"), QStringLiteral("Auswahlmannschaft DSV, LGrp. etc. [99]")});
    archiv.haengeAn({QStringLiteral("Ohne"), QStringLiteral("SV Ohne"), QStringLiteral("Fulda"), QStringLiteral("0044"),
                     QStringLiteral("OHNE"), QString()});
    {
        TarchivierteVereinsnamen d(b.ctx());
        d.Scalieren();
        d.SatzNr = 1;
        d.show();
        EXPECT_EQ(d.Verband->currentText(), QStringLiteral("Österreich   ( AUT )"));
        EXPECT_TRUE(d.SchalterOK->isEnabled());
        d.CheckLoeschen->setChecked(true);
        EXPECT_TRUE(d.SchalterOK->isEnabled());
        msgs.answer(mrNein);
        d.SchalterOK->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(QFile(archiv.pfad()).size(), 4 * 923);
    }
    struct Fall {
        int satz;
        const char* ort;
        const char* waehlen; // nullptr: the association as shown
        const char* verband; // stored afterwards
    };
    const Fall faelle[] = {
        {1, "Linz", nullptr, "Österreich   ( AUT )"},
        {2, "Fulda", nullptr, "Auswahlmannschaft DSV, LGrp. etc. [99]"},
        {1, "Graz", "DSV - Bayern [02]", "DSV - Bayern [02]"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ort);
        TarchivierteVereinsnamen d(b.ctx());
        d.Scalieren();
        d.SatzNr = f.satz;
        d.show();
        if (f.waehlen) d.Verband->setCurrentIndex(d.Verband->findText(QString::fromUtf8(f.waehlen)));
        ASSERT_TRUE(d.SchalterOK->isEnabled());
        d.VOrt->setText(QStringLiteral("  %1 ").arg(QString::fromUtf8(f.ort)));
        d.SchalterOK->click();
        const Vereinsarchivsatz s = RecordFile<Vereinsarchivsatz>(archiv.pfad()).read(f.satz);
        EXPECT_EQ(s.Vereinsort.text(), QString::fromUtf8(f.ort).leftJustified(70, u' '));
        EXPECT_EQ(s.DSV_Verband.text().trimmed(), QString::fromUtf8(f.verband));
    }
    // Without any association OK waits for one; the stored one of the entry shown
    // before is no longer offered.
    TarchivierteVereinsnamen d(b.ctx());
    d.Scalieren();
    d.SatzNr = 1;
    d.show();
    d.SatzNr = 3;
    d.FormActivate();
    EXPECT_EQ(d.Verband->currentIndex(), -1);
    EXPECT_EQ(d.Verband->count(), 18);
    EXPECT_FALSE(d.SchalterOK->isEnabled());
}

// Another station changes the archive while the dialog is open: OK writes only the
// fields the user changed, over the entry as it is now, or refuses and stays open.
TEST(ArchivierteVereinsnamen, SavesOnlyOverTheEntryAsShown) {
    struct Fall {
        const char* name;
        std::function<void(const Vereinsarchiv&)> fremd;
        bool gespeichert;
        const char* ort1, *langname1; // record 1 afterwards
    };
    const auto aendere = [](int nr, auto feld) {
        return [=](const Vereinsarchiv& a) {
            const RecordFile<Vereinsarchivsatz> f(a.pfad());
            Vereinsarchivsatz s = f.read(nr);
            feld(s);
            f.write(nr, s);
        };
    };
    const std::vector<Fall> faelle = {
        {"long name meanwhile", aendere(1, [](Vereinsarchivsatz& s) { s.Langname.setPadded("SC Wien 1900"); }), true,
         "Linz", "SC Wien 1900"},
        {"the same place meanwhile", aendere(1, [](Vereinsarchivsatz& s) { s.Vereinsort.setPadded("Graz"); }), false,
         "Graz", "SC Wien"},
        {"entry deleted, the next moved up", [](const Vereinsarchiv& a) { ASSERT_TRUE(a.loesche(1)); }, false, "Salzburg",
         "SV Salzburg"},
    };
    for (const Fall& f : faelle) {
        ScriptedMessages msgs;
        MeetBuilder b;
        const Vereinsarchiv archiv(b.ctx());
        archiv.haengeAn({"Wien", "SC Wien", "Wien", "0042", "WIEN", "DSV - Bayern [02]"});
        archiv.haengeAn({"Salzburg", "SV Salzburg", "Salzburg", "0043", "SALZ", "DSV - Bayern [02]"});
        TarchivierteVereinsnamen d(b.ctx());
        d.Scalieren();
        d.SatzNr = 1;
        d.show();
        d.VOrt->setText(QStringLiteral("Linz"));
        f.fremd(archiv);
        d.SchalterOK->click();
        const Vereinsarchivdaten jetzt = archiv.lies(1);
        EXPECT_EQ(jetzt.vereinsort, f.ort1) << f.name;
        EXPECT_EQ(jetzt.langname, f.langname1) << f.name;
        EXPECT_EQ(d.isVisible(), !f.gespeichert) << f.name;
        if (f.gespeichert) {
            EXPECT_TRUE(msgs.shown.empty()) << f.name;
        } else {
            ASSERT_EQ(msgs.shown.size(), 1u) << f.name;
            EXPECT_EQ(msgs.shown[0].text, test::kopfSatzInzwischenGeaendert() + "Nicht gespeichert: Wien") << f.name;
            // The form shows the entry as it is now: a second OK does not write the old values.
            EXPECT_EQ(d.VOrt->text(), QString::fromUtf8(f.ort1)) << f.name;
            d.SchalterOK->click();
            EXPECT_EQ(archiv.lies(1).vereinsort, f.ort1) << f.name;
            EXPECT_EQ(archiv.lies(1).langname, f.langname1) << f.name;
        }
    }
}

// A file error in the middle of a club action is reported while the action's
// window-modal progress dialog is about to show: the message takes keys, and the
// events before the faulty one keep what the action did.
TEST(VereinDlg, FileErrorDuringAClubActionIsAnswerableUnderItsProgressDialog) {
    ZweiVereine z;
    VereinLoeschAktionen() = &fuehreVereinLoeschAktionAus;
    z.b.ctx().Datenstammpflege = true;
    struct Zurueck {
        ZweiVereine& z;
        ~Zurueck() {
            ui::setHauptfenster(nullptr);
            VereinLoeschAktionen() = nullptr;
            z.b.ctx().Datenstammpflege = false;
        }
    } zurueck{z};
    // The relay event's entries cannot be read.
    ASSERT_TRUE(QFile::remove(z.m().diskPath(Meet::eventFileName(wkdateien::Meldung, z.wkStaffel))));
    QWidget haupt;
    haupt.show();
    ui::setHauptfenster(&haupt);
    EchteFragen fragen;
    fragen.vorab = {mrJa};  // "Sollen alle Meldungen dieses Vereins gelöscht werden?"
    TVereinDlg d(z.m(), &haupt);
    d.Scalieren();
    d.show();
    d.Vereinsliste->setCurrentIndex(d.Vereinsliste->findText(QStringLiteral("SV Alt")));
    emit d.Vereinsliste->activated(d.Vereinsliste->currentIndex());
    d.CheckNamenLoeschen->setChecked(true);
    bedieneModal<TWkAuswahlDialog>(
        [](TWkAuswahlDialog* a) {
            a->SchalterAlleClick();
            kind<QPushButton>(a, "SchalterOK")->click();
        },
        [&] { d.OKBtnClick(); });
    ASSERT_GE(fragen.texte.size(), 2);
    EXPECT_TRUE(fragen.texte[1].contains(Meet::eventFileName(wkdateien::Meldung, z.wkStaffel), Qt::CaseInsensitive))
        << fragen.texte.join(u'|').toStdString();
    EXPECT_EQ(fragen.blockiert, 0);
    EXPECT_EQ(z.meldung(z.wkEinzel, z.mA1).Name, 0);
    EXPECT_EQ(z.meldung(z.wkEinzel, z.mB1).Name, z.b1);
}
