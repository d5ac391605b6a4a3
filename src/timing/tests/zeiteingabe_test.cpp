// Files of the time-entry module: written from the heats, filled in, read back.
#include "timing/readers/zeiteingabe.h"

#include "uebernahmemeet.h"
#include "fremdaenderungen.h"

#include "paths.h"
#include "satzrueckschrieb.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>

using namespace wellar;
using namespace wellar::test;

namespace {

std::vector<ZeiteingabeSatz> lies(const QString& pfad) {
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
    const QByteArray b = f.readAll();
    std::vector<ZeiteingabeSatz> s(size_t(b.size()) / sizeof(ZeiteingabeSatz));
    std::memcpy(s.data(), b.constData(), s.size() * sizeof(ZeiteingabeSatz));
    return s;
}

void schreibe(const QString& pfad, const std::vector<ZeiteingabeSatz>& s) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(reinterpret_cast<const char*>(s.data()), qint64(s.size() * sizeof(ZeiteingabeSatz)));
}

struct Zuvmeet : Uebernahmemeet {
    QTemporaryDir dir;
    Zuvmeet() {
        // Three lettered finals in the double occupancy event.
        ScriptedMessages still;
        b.setLane(wkDoppel, 3, 8, 0);
        meet().eventFile<IndexSatz>(wkdateien::Meldeerg, wkDoppel).write(0, U16(1));
        b.reopen();
    }
    QString ordner() const { return QDir(dir.path()).filePath(kZeiteingabeOrdner); }
    bool exportiere(const QStringList& gewaehlt, bool vereine = false) {
        ZeiteingabeExport e;
        e.vonWk = wkEinzel;
        e.bisWk = wkDoppel;
        e.gewaehlt = gewaehlt;
        e.vereine = vereine;
        e.exportOrdner = dir.path();
        return ExportZeiteingabeDateien(meet(), e);
    }
    // The file of one lane (" Bahn 4") as the export writes it.
    QString bahnDatei(const QString& bahn) {
        EXPECT_TRUE(exportiere({bahn}));
        return QDir(ordner()).filePath(bahn.trimmed() + QStringLiteral(".zuv"));
    }
    Autozeitoptionen leseOptionen(int wk, const QString& quelle, bool bahnen = true) {
        Autozeitoptionen o = optionen(wk, anlage::ZuvZeiteingabe, quelle, 1, 3);
        o.versionBahnen = bahnen;
        return o;
    }
    void lies(const Autozeitoptionen& o) {
        Abfrage a;
        lauf(o, a);
    }
};

} // namespace

TEST(Zeiteingabe, PadBlanks) {
    EXPECT_EQ(PadBlanks(QStringLiteral("3a"), 4, 'V'), QStringLiteral("  3a"));
    EXPECT_EQ(PadBlanks(QStringLiteral("3a"), 4, 'h'), QStringLiteral("3a  "));
    EXPECT_EQ(PadBlanks(QStringLiteral("12345"), 4, 'V'), QStringLiteral("12345"));
    EXPECT_EQ(PadBlanks(QStringLiteral("3"), 4, 'x'), QStringLiteral("3"));
}

TEST(Zeiteingabe, DateienProBahn) {
    Zuvmeet z;
    ScriptedMessages meldungen;
    ASSERT_TRUE(z.exportiere({QStringLiteral(" Bahn 4"), QStringLiteral(" Bahn 3a"), QStringLiteral(" Bahn 3b")}));
    EXPECT_TRUE(meldungen.anyContains(QStringLiteral("Die Dateien wurden im Ordner")));

    const auto bahn4 = lies(QDir(z.ordner()).filePath(QStringLiteral("Bahn 4.zuv")));
    ASSERT_EQ(bahn4.size(), 1u + 1u + 4u);  // header, swimmer of event 1, four relay members
    const ZeiteingabeSatz& kopf = bahn4[0];
    EXPECT_EQ(kopf.Wettkampf.text(), QStringLiteral("####"));
    EXPECT_EQ(kopf.Lauf.text(), QStringLiteral("5700"));
    EXPECT_EQ(uint16_t(kopf.Kennung), uint16_t('B'));
    EXPECT_EQ(kopf.Vereinsname.text().trimmed(), QStringLiteral("\\\\"));
    EXPECT_EQ(kopf.Endzeit.text(), QStringLiteral(" 0:00,00"));
    for (int p = 1; p <= 4; ++p) {
        const ZeiteingabeSatz& s = bahn4[size_t(1 + p)];
        EXPECT_EQ(s.Wettkampf.text(), QStringLiteral("   2"));
        EXPECT_EQ(s.Bahn.text(), QStringLiteral("   4"));
        EXPECT_EQ(int(s.Position), p);
        EXPECT_EQ(s.Teilnehmer.text().trimmed(), QStringLiteral("SV Nord 1"));
        EXPECT_EQ(uint16_t(s.Kennung), uint16_t(' '));
        EXPECT_EQ(int(s.Zwischenzeiten), 1);
    }
    EXPECT_EQ(bahn4[1].Teilnehmer.text().trimmed(), QStringLiteral("Schwimmerin3, A"));

    // Positions 5 and 6 are lanes 3a and 3b; heat 1 of 3 lettered finals is "C".
    const auto a = lies(QDir(z.ordner()).filePath(QStringLiteral("Bahn 3a.zuv")));
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[1].Bahn.text(), QStringLiteral("  3a"));
    EXPECT_EQ(a[1].Lauf.text(), QStringLiteral("   C"));
    EXPECT_EQ(a[1].Teilnehmer.text().trimmed(), QStringLiteral("Doppel, A"));
    EXPECT_EQ(lies(QDir(z.ordner()).filePath(QStringLiteral("Bahn 3b.zuv")))[1].Teilnehmer.text().trimmed(), QStringLiteral("Doppel, B"));

    // An existing file: "Nein" keeps it, "Alle" overwrites this and the next.
    meldungen.shown.clear();
    meldungen.answer(mrNein);
    ASSERT_TRUE(z.exportiere({QStringLiteral(" Bahn 4")}));
    EXPECT_TRUE(meldungen.shown[0].text.startsWith(QStringLiteral("Die Datei existiert bereits:")));
    EXPECT_TRUE(meldungen.anyContains(QStringLiteral("Die Datei wurde im Ordner")));
    meldungen.shown.clear();
    meldungen.answer(mrAlle);
    ASSERT_TRUE(z.exportiere({QStringLiteral(" Bahn 3a"), QStringLiteral(" Bahn 3b")}));
    EXPECT_EQ(meldungen.shown.size(), 2u);  // one question, the closing note
}

TEST(Zeiteingabe, VereinsdateiBleibtImOrdner) {
    EXPECT_EQ(ZeiteingabeVereinsdatei(QStringLiteral(" SV Möwe "), QStringLiteral("12")), QStringLiteral("SV_Moewe12.zuv"));
    EXPECT_EQ(ZeiteingabeVereinsdatei(QStringLiteral("../../etc"), QString()), QStringLiteral("______etc.zuv"));
    EXPECT_EQ(ZeiteingabeVereinsdatei(QStringLiteral("SV\\Nord"), QStringLiteral("/")), QStringLiteral("SV_Nord_.zuv"));
    EXPECT_TRUE(ZeiteingabeVereinsdatei(QString(), QString()).isEmpty());
}

TEST(Zeiteingabe, ZeitenZurueckLesen) {
    Zuvmeet z;
    ScriptedMessages meldungen;
    ASSERT_TRUE(z.exportiere({QStringLiteral(" Bahn 4"), QStringLiteral(" Bahn 1")}));
    const QString pfad4 = QDir(z.ordner()).filePath(QStringLiteral("Bahn 4.zuv"));
    auto s = lies(pfad4);
    // Swimmer of event 1 (status 'D' in the meet: passed over silently).
    s[1].Endzeit.set(QStringLiteral(" 1:02,00"));
    // Member 2 of 4, one split.
    s[3].ZZeit[0].set(QStringLiteral(" 0:30,00"));
    s[3].Endzeit.set(QStringLiteral(" 1:01,00"));
    // Last member: the relay's final time.
    s[5].Endzeit.set(QStringLiteral(" 4:10,00"));
    schreibe(pfad4, s);
    // Lane 1: 'N' with a final time still sets 'N'.
    const QString pfad1 = QDir(z.ordner()).filePath(QStringLiteral("Bahn 1.zuv"));
    auto t = lies(pfad1);
    ASSERT_GE(t.size(), 2u);
    t[1].Kennung = uint16_t('N');
    t[1].Endzeit.set(QStringLiteral(" 1:00,00"));
    schreibe(pfad1, t);

    meldungen.shown.clear();
    z.lies(z.leseOptionen(z.wkStaffel, z.ordner()));
    const Staffelsatz zwei = z.staffelsatz(2);
    EXPECT_EQ(zwei.Zeiten[0].text(), QStringLiteral(" 0:30,00"));
    EXPECT_EQ(zwei.Zeiten[1].text(), QStringLiteral(" 1:01,00"));
    EXPECT_EQ(zwei.Zeiten[30].text(), QStringLiteral(" 0:00,00"));
    const Meldesatz st = z.meldung(z.wkStaffel, z.staffel);
    EXPECT_EQ(st.Endzeit.text(), QStringLiteral(" 4:10,00"));
    EXPECT_EQ(char(st.Status), 'A');
    // Only the target event is taken in the lanes version without "komplette Datei".
    EXPECT_EQ(char(z.meldung(z.wkEinzel, z.einzel[0]).Status), ' ');
    EXPECT_EQ(z.meet().prSperreDatei().read(z.wkStaffel), U8(1));
    EXPECT_TRUE(meldungen.anyContains(kUebernahmeBeendet));

    // Every event of the files.
    Autozeitoptionen alle = z.leseOptionen(z.wkStaffel, z.ordner());
    alle.kompletteDatei = true;
    z.lies(alle);
    const Meldesatz n = z.meldung(z.wkEinzel, z.einzel[0]);
    EXPECT_EQ(char(n.Status), 'N');
    EXPECT_EQ(n.Endzeit.text(), QStringLiteral(" 1:00,00"));
    EXPECT_EQ(char(z.meldung(z.wkEinzel, z.einzel[3]).Status), 'D');
}

// Member 4 of a relay whose legs reach beyond Staffel.NNN: the takeover ends with the
// file error (and "abgebrochen"), it does not pass the time over as a relay without
// members and report the takeover done.
TEST(Zeiteingabe, LegBeyondTheRelayFileEndsTheTakeover) {
    Zuvmeet z;
    ScriptedMessages meldungen;
    const QString pfad = z.bahnDatei(QStringLiteral(" Bahn 4"));
    auto s = lies(pfad);
    ASSERT_GE(s.size(), 6u);
    s[5].Endzeit.set(QStringLiteral(" 4:10,00"));
    schreibe(pfad, s);
    const qint64 n = z.meet().eventFile<Staffelsatz>(wkdateien::Staffel, z.wkStaffel).count();
    z.b.changeEntry(z.wkStaffel, z.staffel, [n](Meldesatz& m) { m.StaffelAbNr = uint16_t(n - 2); });
    meldungen.shown.clear();
    z.lies(z.leseOptionen(z.wkStaffel, z.ordner()));
    EXPECT_TRUE(meldungen.anyContains(QStringLiteral("Staffel.002"))) << "the file error names the file";
    EXPECT_TRUE(meldungen.anyContains(kUebernahmeAbgebrochen));
    EXPECT_FALSE(meldungen.anyContains(QStringLiteral("Staffelteilnehmer fehlen")));
    EXPECT_EQ(z.meldung(z.wkStaffel, z.staffel).Endzeit.text(), QStringLiteral(" 0:00,00"));
}

TEST(Zeiteingabe, FremdeUndKaputteDateien) {
    Zuvmeet z;
    ScriptedMessages meldungen;
    ASSERT_TRUE(z.exportiere({QStringLiteral(" Bahn 1")}));
    const QString pfad = QDir(z.ordner()).filePath(QStringLiteral("Bahn 1.zuv"));
    const auto original = lies(pfad);
    auto s = original;
    s[0].Teilnehmer.set(QStringLiteral("Andere Veranstaltung"));
    s[1].Endzeit.set(QStringLiteral(" 1:00,00"));
    schreibe(pfad, s);

    // Another meet: two questions, "Nein" to the second stops the file.
    meldungen.shown.clear();
    Abfrage a;
    Wahl w;
    const Autozeitoptionen o = z.leseOptionen(z.wkEinzel, pfad, false);
    Autozeitlauf l{z.meet(), o, z.gedaechtnis, a, w};
    // A lanes file offered as a clubs file is refused by its kind.
    EXPECT_FALSE(LiesZeiteingabeDatei(l, pfad));
    EXPECT_TRUE(meldungen.anyContains(QStringLiteral("ist nicht vom Typ \"Vereine\" !")));

    Autozeitoptionen ob = z.leseOptionen(z.wkEinzel, z.ordner());
    Autozeitlauf lb{z.meet(), ob, z.gedaechtnis, a, w};
    meldungen.shown.clear();
    meldungen.answer(mrJa);
    meldungen.answer(mrNein);
    EXPECT_FALSE(LiesZeiteingabeDatei(lb, pfad));
    ASSERT_GE(meldungen.shown.size(), 3u);
    EXPECT_TRUE(meldungen.shown[0].text.startsWith(QStringLiteral("Die Datei gehört zur Veranstaltung:\nAndere Veranstaltung")));
    EXPECT_TRUE(meldungen.shown[1].text.contains(QStringLiteral("w i r k l i c h")));
    EXPECT_EQ(meldungen.shown[2].text, kUebernahmeAbgebrochen);
    EXPECT_EQ(z.meldung(z.wkEinzel, z.einzel[0]).Endzeit.text(), QStringLiteral(" 0:00,00"));

    // A size that is no multiple of the record: refused before any record is taken.
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("x");
    f.close();
    meldungen.shown.clear();
    EXPECT_FALSE(LiesZeiteingabeDatei(lb, pfad));
    EXPECT_TRUE(meldungen.anyContains(QStringLiteral("ist keine Datei des Zeiteingabe-Moduls")));

    // A faulty lane stops the file; records before it stay taken over.
    auto g = original;
    g[1].Endzeit.set(QStringLiteral(" 1:00,00"));
    g.push_back(g[1]);
    g[2].Bahn.set(QStringLiteral("   9"));
    schreibe(pfad, g);
    meldungen.shown.clear();
    EXPECT_FALSE(LiesZeiteingabeDatei(lb, pfad));
    EXPECT_TRUE(meldungen.anyContains(QStringLiteral("Fehler in der Bahn-Nummer:\n\nWK:   1          Lauf:   2\nBahn:   9")));
    EXPECT_EQ(meldungen.shown.back().text, kUebernahmeAbgebrochen);
    EXPECT_EQ(z.meldung(z.wkEinzel, z.einzel[0]).Endzeit.text(), QStringLiteral(" 1:00,00"));
}

// A final or split time that is no time refuses its record with file and record
// named; nothing of it is written.
TEST(Zeiteingabe, KeineZeitWirdAbgewiesen) {
    for (const bool endzeit : {true, false}) {
        Zuvmeet z;
        ScriptedMessages meldungen;
        const QString pfad = z.bahnDatei(QStringLiteral(" Bahn 1"));
        auto s = lies(pfad);
        ASSERT_GE(s.size(), 2u);
        if (endzeit) {
            s[1].Endzeit.set(QStringLiteral("xy:zz,!!"));
        } else {
            s[1].Endzeit.set(QStringLiteral(" 1:00,00"));
            s[1].ZZeit[1].set(QStringLiteral(" 0:75,00"));
        }
        schreibe(pfad, s);
        Abfrage a;
        Wahl w;
        Autozeitoptionen o = z.leseOptionen(z.wkEinzel, z.ordner());
        Autozeitlauf l{z.meet(), o, z.gedaechtnis, a, w};
        EXPECT_FALSE(LiesZeiteingabeDatei(l, pfad));
        EXPECT_TRUE(meldungen.anyContains(QStringLiteral("Keine gültige Zeit in der Datei"))) << endzeit;
        EXPECT_TRUE(meldungen.anyContains(QStringLiteral("Datensatz 1:"))) << endzeit;
        EXPECT_TRUE(meldungen.anyContains(endzeit ? QStringLiteral("Endzeit:   \"xy:zz,!!\"")
                                                  : QStringLiteral("Zwischenzeit 2:   \" 0:75,00\"")));
        EXPECT_EQ(meldungen.shown.back().text, kUebernahmeAbgebrochen);
        const Meldesatz m = z.meldung(z.wkEinzel, z.einzel[0]);
        EXPECT_EQ(m.Endzeit.text(), QStringLiteral(" 0:00,00"));
        EXPECT_EQ(char(m.Status), ' ');
    }
}

namespace {

// Answers every question with Ja; while the overwrite question of a lane is open,
// another station saves into that lane's entry.
struct FrageMitFremdemSchreiben : ScriptedMessages {
    std::function<void()> waehrendDerFrage;
    int zeige(const Meldung& m) override {
        if (m.text.contains(QStringLiteral("angetreten")) && waehrendDerFrage) std::exchange(waehrendDerFrage, {})();
        return ScriptedMessages::zeige(m);
    }
};

} // namespace

// What another station saves into an entry while the user answers the overwrite
// question stays: a field the takeover leaves alone beside the new time; a status or
// time it set in the same field is not overwritten, and the user is told.
TEST(Zeiteingabe, WritesOnlyOverTheEntryAsRead) {
    struct Fall {
        const char* name;
        std::function<void(Meldesatz&)> andererPlatz;
        bool abgewiesen;
        char status = 'A'; // afterwards, where written
    };
    const std::vector<Fall> faelle = {
        {"proof and fee waiver", nachweisUndMeldegeldfrei, false},
        // The status stays 'A' here: the disqualification stays beside the new time.
        {"disqualified meanwhile", disqualifiziert, false, 'D'},
        {"another swimmer in the place", andererSchwimmer, true},
        {"final time corrected meanwhile", endzeitKorrigiert, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Zuvmeet z;
        FrageMitFremdemSchreiben meldungen;
        const QString pfad = z.bahnDatei(QStringLiteral(" Bahn 3"));
        auto s = lies(pfad);
        ASSERT_GE(s.size(), 2u);
        s[1].Endzeit.set(QStringLiteral(" 1:05,30"));
        schreibe(pfad, s);
        const int e = z.einzel[2]; // lane 3, swum already: the takeover asks before overwriting
        const auto datei = z.meet().eventFile<Meldesatz>(wkdateien::Meldung, z.wkEinzel);
        ASSERT_EQ(char(datei.read(e).Status), 'A');
        Meldesatz anders;
        meldungen.waehrendDerFrage = [&] {
            anders = datei.read(e);
            f.andererPlatz(anders);
            datei.write(e, anders);
        };
        meldungen.answer(mrJa);
        meldungen.shown.clear();
        z.lies(z.leseOptionen(z.wkEinzel, z.ordner()));
        ASSERT_FALSE(meldungen.waehrendDerFrage);
        const Meldesatz jetzt = datei.read(e);
        if (f.abgewiesen) {
            EXPECT_EQ(recordBytes(jetzt), recordBytes(anders));
            EXPECT_TRUE(meldungen.anyContains(test::kopfSatzInzwischenGeaendert()));
            continue;
        }
        EXPECT_EQ(jetzt.Endzeit.text(), QStringLiteral(" 1:05,30"));
        EXPECT_EQ(char(jetzt.Status), f.status);
        EXPECT_EQ(int(jetzt.Wertung[0].Nachweis), int(anders.Wertung[0].Nachweis));
        EXPECT_EQ(bool(jetzt.keinMeldegeld), bool(anders.keinMeldegeld));
        EXPECT_FALSE(meldungen.anyContains(test::kopfSatzInzwischenGeaendert()));
    }
}

// What another station saves into a relay or its first leg while the user answers the
// overwrite question of that leg's row: a swimmer it changed stays beside the leg's
// times; a time it gave the leg or a status it gave the team refuses the row, and then
// neither the team's entry nor the leg is written by it.
// A relay entered without member records (StaffelAbNr 0) takes the final time of its
// last member's row, as the other readers do; the members' rows have nowhere to go
// and pass without a message each.
TEST(Zeiteingabe, RelayWithoutMembersTakesItsFinalTime) {
    Zuvmeet z;
    ScriptedMessages meldungen;
    z.b.changeEntry(z.wkStaffel, z.staffel, [](Meldesatz& m) { m.StaffelAbNr = 0; });
    const QString pfad = z.bahnDatei(QStringLiteral(" Bahn 4"));
    auto s = lies(pfad);
    ASSERT_GE(s.size(), 6u);
    ASSERT_EQ(int(s[5].Position), 4);
    s[3].Endzeit.set(QStringLiteral(" 1:01,00"));
    s[5].Endzeit.set(QStringLiteral(" 4:10,00"));
    schreibe(pfad, s);
    meldungen.shown.clear();
    z.lies(z.leseOptionen(z.wkStaffel, z.ordner()));
    const Meldesatz st = z.meldung(z.wkStaffel, z.staffel);
    EXPECT_EQ(st.Endzeit.text(), QStringLiteral(" 4:10,00"));
    EXPECT_EQ(char(st.Status), 'A');
    EXPECT_FALSE(meldungen.anyContains(QStringLiteral("Staffelteilnehmer fehlen")));
    EXPECT_TRUE(meldungen.anyContains(kUebernahmeBeendet));
}

TEST(Zeiteingabe, RelayRowsWriteOnlyOverTheLegsAsRead) {
    struct Fall {
        const char* name;
        std::function<void(Meldesatz&, Staffelsatz& bein1)> andererPlatz;
        bool abgewiesen;
    };
    const std::vector<Fall> faelle = {
        {"swimmer of leg 1 changed", [](Meldesatz&, Staffelsatz& s) { s.Name = 1; }, false},
        {"time of leg 1 set meanwhile", [](Meldesatz&, Staffelsatz& s) { s.Zeiten[0].set(QStringLiteral(" 0:29,99")); }, true},
        {"team disqualified meanwhile", [](Meldesatz& m, Staffelsatz&) { disqualifiziert(m); }, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Zuvmeet z;
        FrageMitFremdemSchreiben meldungen;
        z.b.setResult(z.wkStaffel, z.staffel, 'A', QStringLiteral(" 4:00,00"));
        const QString pfad = z.bahnDatei(QStringLiteral(" Bahn 4"));
        auto s = lies(pfad);
        ASSERT_GE(s.size(), 6u);
        ASSERT_EQ(int(s[2].Position), 1);
        s[2].ZZeit[0].set(QStringLiteral(" 0:30,00"));
        schreibe(pfad, s);
        const auto staffel = z.meet().eventFile<Staffelsatz>(wkdateien::Staffel, z.wkStaffel);
        const qint64 nr = z.b.relayMember(z.wkStaffel, z.staffel, 1);
        Staffelsatz anders;
        meldungen.waehrendDerFrage = [&] { anders = z.schreibeStaffelAndersWo(nr, f.andererPlatz).second; };
        meldungen.answer(mrJa);
        meldungen.shown.clear();
        z.lies(z.leseOptionen(z.wkStaffel, z.ordner()));
        ASSERT_FALSE(meldungen.waehrendDerFrage);
        const Staffelsatz jetzt = staffel.read(nr);
        if (f.abgewiesen) {
            EXPECT_EQ(recordBytes(jetzt), recordBytes(anders));
            EXPECT_TRUE(meldungen.anyContains(test::kopfSatzInzwischenGeaendert()));
            continue;
        }
        EXPECT_EQ(jetzt.Zeiten[0].text(), QStringLiteral(" 0:30,00"));
        EXPECT_EQ(int(jetzt.Name), 1);
        EXPECT_FALSE(meldungen.anyContains(test::kopfSatzInzwischenGeaendert()));
    }
}

// Lettered finals with the heat file cut inside heat A, which still names a swimmer:
// counted down, heat B became "A", the typed time of heat A went to the swimmer of
// heat B, and a new file left the swimmer of heat A out. Both end with the file's error.
TEST(Zeiteingabe, ACutLastHeatIsTheFilesErrorNeverTheHeatBefore) {
    Zuvmeet z;
    ScriptedMessages meldungen;
    z.b.setLane(z.wkDoppel, 1, 5, 0);
    z.b.setLane(z.wkDoppel, 1, 6, 0);
    z.b.setLane(z.wkDoppel, 2, 5, z.doppelA);  // heat B, lane 3a
    z.b.setLane(z.wkDoppel, 3, 5, z.doppelB);  // heat A, lane 3a
    const QString pfad = z.bahnDatei(QStringLiteral(" Bahn 3a"));
    auto s = lies(pfad);
    ASSERT_EQ(s.size(), 3u);
    ASSERT_EQ(s[2].Lauf.text(), QStringLiteral("   A"));
    s[2].Endzeit.set(QStringLiteral(" 0:40,00"));
    schreibe(pfad, s);

    QFile erg(z.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, z.wkDoppel).diskPath());
    ASSERT_TRUE(erg.resize(erg.size() - qint64(sizeof(IndexSatz))));
    const Meldesatz a = z.meldung(z.wkDoppel, z.doppelA), b = z.meldung(z.wkDoppel, z.doppelB);
    meldungen.shown.clear();
    z.lies(z.leseOptionen(z.wkDoppel, z.ordner()));
    EXPECT_TRUE(meldungen.anyContains(QStringLiteral("Meldeerg.003")));
    EXPECT_TRUE(meldungen.anyContains(kUebernahmeAbgebrochen));
    EXPECT_EQ(z.meldung(z.wkDoppel, z.doppelA).Endzeit.text(), a.Endzeit.text());
    EXPECT_EQ(z.meldung(z.wkDoppel, z.doppelB).Endzeit.text(), b.Endzeit.text());

    meldungen.shown.clear();
    ASSERT_TRUE(QFile::remove(pfad));
    EXPECT_FALSE(z.exportiere({QStringLiteral(" Bahn 3a")}));
    EXPECT_FALSE(QFile::exists(pfad));
    EXPECT_TRUE(meldungen.anyContains(QStringLiteral("Meldeerg.003")));
    EXPECT_FALSE(meldungen.anyContains(QStringLiteral("erfolgreich")));
}

// A row the module's user typed nothing into brings nothing: after "Alle" for a row
// with a time, a swum swimmer without one keeps her result, and a swimmer not swum yet
// keeps the split typed in the heat overview.
TEST(Zeiteingabe, ARowWithoutAnyTimeLeavesTheEntryAsItIs) {
    Zuvmeet z;
    ScriptedMessages meldungen;
    z.b.setResult(z.wkEinzel, z.einzel[0], 'A', QStringLiteral(" 1:20,00"));
    z.b.setResult(z.wkEinzel, z.einzel[5], 'A', QStringLiteral(" 1:30,00"));
    z.b.changeEntry(z.wkEinzel, z.einzel[1], [](Meldesatz& m) { m.ZZeit[0].set(QStringLiteral(" 0:35,00")); });
    ASSERT_TRUE(z.exportiere({QStringLiteral(" Bahn 1"), QStringLiteral(" Bahn 2")}));
    const QString pfad1 = QDir(z.ordner()).filePath(QStringLiteral("Bahn 1.zuv"));
    auto s = lies(pfad1);
    bool gesetzt = false;
    for (ZeiteingabeSatz& r : s)
        if (r.Teilnehmer.text().trimmed() == QStringLiteral("Schwimmerin0, A")) {
            r.Endzeit.set(QStringLiteral(" 1:05,00"));
            gesetzt = true;
        }
    ASSERT_TRUE(gesetzt);
    schreibe(pfad1, s);

    meldungen.shown.clear();
    meldungen.answer(mrAlle);
    z.lies(z.leseOptionen(z.wkEinzel, z.ordner()));
    EXPECT_EQ(z.meldung(z.wkEinzel, z.einzel[0]).Endzeit.text(), QStringLiteral(" 1:05,00"));
    const Meldesatz geschwommen = z.meldung(z.wkEinzel, z.einzel[5]);
    EXPECT_EQ(geschwommen.Endzeit.text(), QStringLiteral(" 1:30,00"));
    EXPECT_EQ(char(geschwommen.Status), 'A');
    const Meldesatz offen = z.meldung(z.wkEinzel, z.einzel[1]);
    EXPECT_EQ(offen.ZZeit[0].text(), QStringLiteral(" 0:35,00"));
    EXPECT_EQ(char(offen.Status), ' ');
    EXPECT_EQ(meldungen.shown.back().text, kUebernahmeBeendet);
}
