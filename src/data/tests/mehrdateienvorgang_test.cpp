// An operation over several files of a meet folder, killed at each of its steps, ends
// in the old or the new state, whole, once the next station takes the meet lock; one
// that still runs is left alone.
#include "kindprozesse.h"
#include "mehrdateienvorgang.h"
#include "meetbuilder.h"
#include "ordnerstand.h"
#include "schreibrecht.h"
#include "scriptedmessages.h"
#include "sperren.h"
#include "vorgangsnotiz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace wellar;
using namespace wellar::test;

namespace {

using Stand = std::map<QString, QByteArray>;

// The files of the meet folder (not its sub-folders), byte for byte.
Stand standVon(const Meet& m) {
    Stand s;
    const QDir d(m.folder());
    for (const QString& n : d.entryList(QDir::Files | QDir::Hidden)) {
        QFile f(d.filePath(n));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << n.toStdString();
        s[n] = f.readAll();
    }
    return s;
}

// The files whose bytes differ between two states ("" where none): what a failed
// comparison names.
QString abweichung(const Stand& a, const Stand& b) { return unterschiede(a, b).join(QStringLiteral(", ")); }

void schreibe(const Meet& m, const QString& name, const QByteArray& b) {
    QFile f(m.path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
}

// `text` as whole records of `laenge` bytes (padded with blanks): a copy passes the
// record check of its kind.
QByteArray saetze(const QByteArray& text, int laenge) {
    QByteArray b = text;
    b.append(QByteArray((laenge - b.size() % laenge) % laenge, ' '));
    return b;
}

// Two files swap their contents (one of them in another spelling on disk), one gets a
// new content, one goes, one comes new.
struct Tauschmeet {
    const QByteArray ersteMeldungen = saetze("erste Meldungen", 1493);
    const QByteArray zweiteMeldungen = saetze("zweite Meldungen", 1493);
    const QByteArray gebuehrenAlt = saetze("Gebühren alt", 6);
    const QByteArray gebuehrenNeu = saetze("Gebühren neu", 6);
    const QByteArray bemerkung = saetze("geht", 455);
    const QByteArray staffelNeu = saetze("neu", 283);
    MeetBuilder b;
    Meet& m = b.meet();
    Stand meetdateien;  // what the builder wrote, kept as it is

    Tauschmeet() { meetdateien = standVon(m); }
    void legeAn() {
        for (const QString& n : QDir(m.folder()).entryList(QDir::Files | QDir::Hidden))
            if (!meetdateien.count(n)) QFile::remove(m.path(n));
        for (const auto& [n, bytes] : alt()) schreibe(m, n, bytes);
    }
    void vorgang(const Schreibrecht& recht) {
        Mehrdateienvorgang v(m, recht, "Wettkämpfe tauschen");
        v.uebernimm("Meldung.001", "Meldung.002");
        v.uebernimm("Meldung.002", "Meldung.001");
        v.schreibe("MeldGeld.DAT", gebuehrenNeu);
        v.entferne("Meldtext.003");
        v.schreibe("Staffel.004", staffelNeu);
        v.fuehreAus();
    }
    Stand alt() const {
        Stand s = meetdateien;
        s["Meldung.001"] = ersteMeldungen;
        s["MELDUNG.002"] = zweiteMeldungen;
        s["MeldGeld.DAT"] = gebuehrenAlt;
        s["Meldtext.003"] = bemerkung;
        return s;
    }
    // Runs the operation through from the start; the number of its steps.
    int schritteDesVorgangs() {
        int schritte = 0;
        legeAn();
        mehrdateienSchrittHaken() = [&](int s) { schritte = s; };
        vorgang(Schreibrecht::fuerTests());
        mehrdateienSchrittHaken() = nullptr;
        return schritte;
    }
    Stand neu() const {
        Stand s = meetdateien;
        s["Meldung.001"] = zweiteMeldungen;
        s["MELDUNG.002"] = ersteMeldungen;
        s["MeldGeld.DAT"] = gebuehrenNeu;
        s["Staffel.004"] = staffelNeu;
        return s;
    }
};

// Runs the operation at another station that is killed before step `k`.
void imKind(Tauschmeet& t, int k) {
    ASSERT_EQ(warteAufStation(starteStation(killBeiSchritt(k), [&] { t.vorgang(Schreibrecht::fuerTests()); })), 0);
}

} // namespace

TEST(Mehrdateienvorgang, KilledAtEveryStepTheNextLockTakerLeavesTheOldOrTheNewState) {
    ScriptedMessages msgs;
    Tauschmeet t;
    const int schritte = t.schritteDesVorgangs();
    EXPECT_EQ(standVon(t.m), t.neu());
    std::cout << "Schritte des Vorgangs: " << schritte << std::endl;
    ASSERT_GE(schritte, 10);

    int alt = 0, neu = 0;
    for (int k = 1; k <= schritte; ++k) {
        SCOPED_TRACE(k);
        t.legeAn();
        imKind(t, k);
        msgs.shown.clear();
        // The station that takes the meet lock next: for a command, or for one write.
        if (k % 2) {
            ASSERT_TRUE(SperreAnwendung(t.m));
            GibSperreFrei(t.m);
        } else {
            ASSERT_TRUE(unterMeetsperre(t.m, [] {}));
        }
        const Stand s = standVon(t.m);
        if (s == t.alt()) ++alt;
        else if (s == t.neu()) ++neu;
        else ADD_FAILURE() << "weder alter noch neuer Stand";
        // The note named the operation and what became of it.
        if (k > 1) {
            ASSERT_EQ(msgs.shown.size(), 1u);
            EXPECT_TRUE(msgs.shown[0].text.contains("\"Wettkämpfe tauschen\"")) << msgs.shown[0].text.toStdString();
            EXPECT_TRUE(msgs.shown[0].text.contains(s == t.neu() ? "abgeschlossen" : "rückgängig gemacht"));
        } else {
            EXPECT_TRUE(msgs.shown.empty());
        }
    }
    EXPECT_GT(alt, 0);
    EXPECT_GT(neu, 0);
}

// The completion is cut off too, at each of its steps: the next one still ends whole.
TEST(Mehrdateienvorgang, ACompletionKilledAtEveryStepIsCompletedByTheNext) {
    ScriptedMessages msgs;
    Tauschmeet t;
    const int schritte = t.schritteDesVorgangs();
    int abgebrochen = 0;
    for (int k = 2; k <= schritte; ++k) {
        // The completion's own steps after a kill before step k, cut off at each.
        for (int j = 1;; ++j) {
            SCOPED_TRACE(QStringLiteral("Vorgang bis %1, Abschluss bis %2").arg(k).arg(j).toStdString());
            t.legeAn();
            imKind(t, k);
            const int code = warteAufStation(
                starteStation(killBeiSchritt(j), [&] { vollendeUnterbrochenenVorgang(t.m.folder(), Schreibrecht::fuerTests()); }));
            ASSERT_TRUE(code == 0 || code == 1);
            vollendeUnterbrochenenVorgang(t.m.folder(), Schreibrecht::fuerTests());
            const Stand s = standVon(t.m);
            EXPECT_TRUE(s == t.alt() || s == t.neu());
            if (code == 1) break;  // the completion had fewer steps
            ++abgebrochen;
        }
    }
    std::cout << "abgebrochene Abschlüsse: " << abgebrochen << std::endl;
    EXPECT_GT(abgebrochen, 0);
}

// A station that meets the note of an operation still running (another station's, which
// lost its lock to "Temp. Dateien löschen") changes nothing and does not get the lock.
TEST(Mehrdateienvorgang, ARunningOperationIsLeftAlone) {
    ScriptedMessages msgs;
    Tauschmeet t;
    t.legeAn();
    int hin[2], her[2];
    ASSERT_EQ(pipe(hin), 0);
    ASSERT_EQ(pipe(her), 0);
    const pid_t pid = starteStation(
        [&](int schritt) {
            if (schritt != 5) return;
            char c = 0;
            (void)!write(her[1], &c, 1);
            (void)!read(hin[0], &c, 1);  // until the other station has looked
        },
        [&] { t.vorgang(Schreibrecht::fuerTests()); });
    char c = 0;
    ASSERT_EQ(read(her[0], &c, 1), 1);
    const Stand mitten = standVon(t.m);
    EXPECT_EQ(vorgangsstand(t.m.folder()), Vorgangsstand::Laeuft);
    EXPECT_EQ(vorgangsbezeichnung(t.m.folder()), "Wettkämpfe tauschen");
    EXPECT_EQ(vollendeUnterbrochenenVorgang(t.m.folder(), Schreibrecht::fuerTests()).vorher, Vorgangsstand::Laeuft);
    EXPECT_FALSE(SperreAnwendung(t.m));
    EXPECT_TRUE(msgs.anyContains("Es sind derzeit noch andere Anwender aktiv !"));
    EXPECT_TRUE(QDir(t.m.folder() + "TEMP").entryList(QDir::Files).isEmpty());
    EXPECT_EQ(standVon(t.m), mitten);
    (void)!write(hin[1], &c, 1);
    EXPECT_EQ(warteAufStation(pid), 1);
    EXPECT_EQ(standVon(t.m), t.neu());
    EXPECT_EQ(vorgangsstand(t.m.folder()), Vorgangsstand::Keiner);
}

// Whatever would stop the operation half way is found before its first write.
TEST(Mehrdateienvorgang, ChecksEverythingBeforeTheFirstWrite) {
    Tauschmeet t;
    const std::vector<std::pair<const char*, std::function<void(Tauschmeet&)>>> faelle = {
        {"a folder where a file goes", [](Tauschmeet& x) { QDir().mkdir(x.m.path("Staffel.004")); }},
        {"a copy's name in use", [](Tauschmeet& x) { schreibe(x.m, "MeldGeld.DAT~neu", "fremd"); }},
        {"a missing source", [](Tauschmeet& x) { QFile::remove(x.m.path("MELDUNG.002")); }},
    };
    for (const auto& [name, stoere] : faelle) {
        SCOPED_TRACE(name);
        t.legeAn();
        QDir(t.m.path("Staffel.004")).removeRecursively();
        stoere(t);
        const Stand vorher = standVon(t.m);
        EXPECT_THROW(t.vorgang(Schreibrecht::fuerTests()), MeetIoError);
        EXPECT_EQ(standVon(t.m), vorher);
    }
    QDir(t.m.path("Staffel.004")).removeRecursively();
}

// The right of a new meet or of a work copy writes the files of its own folder only: an
// operation on another meet's files with it is refused before anything is written.
TEST(Mehrdateienvorgang, ARightForAnotherFolderWritesNothing) {
    Tauschmeet t;
    t.legeAn();
    const Stand vorher = standVon(t.m);
    const QString leer = t.b.dataFolder() + "VERAN/NEU";
    ASSERT_TRUE(QDir().mkpath(leer));
    EXPECT_THROW(t.vorgang(schreibrechtNeueVeranstaltung(leer)), MeetIoError);
    EXPECT_THROW(t.vorgang(schreibrechtArbeitskopie(t.m, t.m.folder() + "TEMP/Kari.001.C001")), MeetIoError);
    EXPECT_EQ(standVon(t.m), vorher);
    EXPECT_EQ(vorgangsstand(t.m.folder()), Vorgangsstand::Keiner);
}

// Without the meet lock an operation's right is the record locks of its files: each file
// it gives a new content or removes is read under its lock first. One named without is a
// program error, and nothing is written.
TEST(Mehrdateienvorgang, UnderRecordLocksAloneEveryFileIsReadUnderItsLockFirst) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    schreibe(m, "Probe1.txt", "eins");
    schreibe(m, "Probe2.txt", "zwei");
    const RawRecordFile eins(m.path("Probe1.txt"), 1), zwei(m.path("Probe2.txt"), 1);
    const Stand vorher = standVon(m);
    EXPECT_THROW(fuehreUnterSatzsperrenAus(m, "Probe",
                                           [&](Mehrdateienvorgang& v) {
                                               v.sperreUndLies(eins);
                                               v.schreibe("Probe1.txt", "neu");
                                               v.entferne("Probe2.txt");
                                           }),
                 std::logic_error);
    EXPECT_EQ(standVon(m), vorher);
    fuehreUnterSatzsperrenAus(m, "Probe", [&](Mehrdateienvorgang& v) {
        EXPECT_EQ(v.sperreUndLies(eins), "eins");
        EXPECT_EQ(v.sperreUndLies(zwei), "zwei");
        v.schreibe("Probe1.txt", "neu");
        v.entferne("Probe2.txt");
    });
    Stand nachher = vorher;
    nachher["Probe1.txt"] = "neu";
    nachher.erase("Probe2.txt");
    EXPECT_EQ(standVon(m), nachher);
}

namespace {

QString notizpfadVon(const Meet& m) { return m.path(vorgangsnotiz::kName); }

// Whether the meet folder holds a settled note (a kill left the operation past its mark).
bool notizFestgelegt(const Meet& m) {
    QFile f(notizpfadVon(m));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray b = f.readAll();
    return b.size() > vorgangsnotiz::standStelle({}) && b.at(vorgangsnotiz::standStelle({})) == vorgangsnotiz::kFestgelegt;
}

// The state with `anhang` appended to file `name` (the file a station wrote after).
Stand standMitAnhang(Stand s, const QString& name, const QByteArray& anhang) {
    for (auto& [n, bytes] : s)
        if (n.compare(name, Qt::CaseInsensitive) == 0) bytes += anhang;
    return s;
}

bool standHatDatei(const Stand& s, const QString& name) {
    for (const auto& [n, bytes] : s)
        if (n.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The first step before which a kill leaves a settled note (the operation's first rename).
int ersterFestgelegterSchritt(Tauschmeet& t, int schritte) {
    for (int k = 1; k <= schritte; ++k) {
        t.legeAn();
        imKind(t, k);
        const bool fest = notizFestgelegt(t.m);
        vollendeUnterbrochenenVorgang(t.m.folder(), Schreibrecht::fuerTests());
        if (fest) return k;
    }
    return -1;
}

} // namespace

// An operation killed at each of its steps; then another station writes a record of one
// of its files through a door, before any station takes the meet lock or opens the meet.
// The write is kept: the station completes (or takes back) the operation first and writes
// into the file the meet has from then on. A file the operation removes is refused, named.
TEST(Mehrdateienvorgang, AWriteAfterAKillIsNeverLostToTheCompletion) {
    ScriptedMessages msgs;
    Tauschmeet t;
    const int schritte = t.schritteDesVorgangs();
    const QByteArray anhang = "Z";
    int festgelegte = 0;
    for (int k = 1; k <= schritte; ++k) {
        // A file that swaps its content by a link, one written anew, one made new, one that goes.
        for (const char* datei : {"Meldung.001", "MeldGeld.DAT", "Staffel.004", "Meldtext.003"}) {
            SCOPED_TRACE(QStringLiteral("Abbruch vor Schritt %1, geschrieben in %2").arg(k).arg(datei).toStdString());
            t.legeAn();
            imKind(t, k);
            const bool fest = notizFestgelegt(t.m);
            if (QLatin1String(datei) == QLatin1String("Meldung.001")) festgelegte += fest;
            const std::vector<int> code = inKindprozessen(1, [&] {
                RawRecordFile(t.m.path(datei), 1).appendRaw(anhang);
                return 0;
            });
            // The next station that takes the meet lock (or opens the meet) finds no note.
            ASSERT_TRUE(SperreAnwendung(t.m));
            GibSperreFrei(t.m);
            const Stand s = standVon(t.m);
            const bool weg = !standHatDatei(t.neu(), datei) && standHatDatei(t.alt(), datei);
            if (fest) {
                // Settled: the new state, with the write in the new file (or refused, where
                // the file goes).
                EXPECT_EQ(code.front(), weg ? 99 : 0);
                EXPECT_TRUE(s == (weg ? t.neu() : standMitAnhang(t.neu(), datei, anhang))) << "die Schreibung ging verloren";
            } else {
                EXPECT_EQ(code.front(), standHatDatei(t.alt(), datei) ? 0 : 99);
                EXPECT_TRUE(s == standMitAnhang(t.alt(), datei, anhang) || (s == t.alt() && code.front() == 99));
            }
        }
    }
    std::cout << "Abbrüche nach dem Festlegen: " << festgelegte << std::endl;
    EXPECT_GT(festgelegte, 2);
}

// While the operation is held before each of its steps, another station writes a record
// of a file the operation gives a new content. Before the note exists the write is made,
// and the operation, looking at its files once more under their locks, stops unchanged;
// from the note on the station waits for the operation and writes into the new file. The
// write is reported saved and is there either way.
TEST(Mehrdateienvorgang, AWriteDuringTheOperationWaitsForItOrStopsItBeforeItsFirstChange) {
    ScriptedMessages msgs;
    Tauschmeet t;
    const int schritte = t.schritteDesVorgangs();
    int gewartet = 0, gestoppt = 0;
    for (int k = 1; k <= schritte; ++k) {
        SCOPED_TRACE(k);
        t.legeAn();
        const RawRecordFile gebuehren(t.m.path("MeldGeld.DAT"), 1);
        const Begegnung b = begegneBeiSchritt(
            k, [&] { t.vorgang(Schreibrecht::fuerTests()); },
            [&] {
                gebuehren.appendRaw("Z");
                return 0;
            },
            {gebuehren});
        EXPECT_EQ(b.andere, 0);
        if (b.vorgang == 2) {
            ++gestoppt;
            EXPECT_EQ(standVon(t.m), standMitAnhang(t.alt(), "MeldGeld.DAT", "Z"));
        } else {
            EXPECT_EQ(b.vorgang, 1);
            EXPECT_EQ(standVon(t.m), standMitAnhang(t.neu(), "MeldGeld.DAT", "Z"));
        }
        gewartet += b.gewartet;
    }
    std::cout << "gestoppt " << gestoppt << ", gewartet " << gewartet << std::endl;
    EXPECT_GT(gestoppt, 0);
    EXPECT_GT(gewartet, 2);
}

// While an operation puts its copies in place (held before each of its steps), another
// station reads both files that swap their contents: it reads the old state or the new
// one, never one file of each.
TEST(Mehrdateienvorgang, AReaderDuringTheRenamesReadsOneState) {
    ScriptedMessages msgs;
    Tauschmeet t;
    const int schritte = t.schritteDesVorgangs();
    int alt = 0, neu = 0;
    for (int k = 1; k <= schritte; ++k) {
        SCOPED_TRACE(k);
        t.legeAn();
        const Begegnung b = begegneBeiSchritt(
            k, [&] { t.vorgang(Schreibrecht::fuerTests()); },
            [&] {
                const QByteArray eins = RawRecordFile(t.m.path("Meldung.001"), 1).readAllRaw();
                const QByteArray zwei = RawRecordFile(t.m.path("Meldung.002"), 1).readAllRaw();
                const bool gebuehrNeu = RawRecordFile(t.m.path("MeldGeld.DAT"), 1).readAllRaw() == t.gebuehrenNeu;
                const bool staffel = RawRecordFile(t.m.path("Staffel.004"), 1).exists();
                if (eins == t.ersteMeldungen && zwei == t.zweiteMeldungen && !gebuehrNeu && !staffel) return 10;
                if (eins == t.zweiteMeldungen && zwei == t.ersteMeldungen && gebuehrNeu && staffel) return 11;
                return 12;
            },
            {});
        EXPECT_EQ(b.vorgang, 1);
        EXPECT_TRUE(b.andere == 10 || b.andere == 11) << b.andere;
        alt += b.andere == 10;
        neu += b.andere == 11;
    }
    std::cout << "alt gelesen " << alt << ", neu gelesen " << neu << std::endl;
    EXPECT_GT(alt, 0);
    EXPECT_GT(neu, 2);
}

namespace {

void schreibeTestdatei(const QString& pfad, const QByteArray& b) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
}

QByteArray testdateiInhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The note rewritten with whole checksums after `aendere` changed what it says.
void schreibeGepruefteNotiz(const Meet& m, const std::function<void(vorgangsnotiz::Notiz&)>& aendere, char neuerStand = 0) {
    vorgangsnotiz::Gelesen g = vorgangsnotiz::lies(testdateiInhalt(notizpfadVon(m)));
    ASSERT_TRUE(g.ganz) << g.fehler.toStdString();
    const char stand = neuerStand ? neuerStand : g.notiz.stand;
    aendere(g.notiz);
    QByteArray b = vorgangsnotiz::text(g.notiz);
    b[vorgangsnotiz::standStelle(g.notiz)] = stand;
    schreibeTestdatei(notizpfadVon(m), b);
}

// The ways a Vorgangsschaden offers: "A" completing, "R" taking back.
QString wegeVon(const Vorgangsschaden& e) {
    return QString(e.abschliessbar() ? "A" : "") + QString(e.zuruecknehmbar() ? "R" : "");
}

// The folder's files as `s` holds them (each a plain file of its own): those that differ
// are written anew, those it lacks removed.
void stelleHer(const Meet& m, const Stand& s) {
    const QDir d(m.folder());
    const Stand jetzt = standVon(m);
    for (const auto& [n, bytes] : jetzt)
        if (!s.count(n)) QFile::remove(d.filePath(n));
    for (const auto& [n, bytes] : s) {
        const auto da = jetzt.find(n);
        if (da != jetzt.end() && da->second == bytes) continue;
        QFile::remove(d.filePath(n));
        schreibeTestdatei(d.filePath(n), bytes);
    }
}

} // namespace

// A kill leaves the operation settled, before its first rename or after one; then the
// note or a copy is damaged, or a file changed by a program that does not look for the
// note. Where the files lead to one whole state, it is reached by itself (a copy not
// whole, a link or a file changed before the first rename: taken back, each named for
// what it is). Otherwise the damage is named with what lies where, nothing changes, no
// writer writes, and the damage offers only the ways that end in the old or the new
// state: each of them is taken and reaches it. A name outside the folder or a link never
// makes anything outside it change. Two of the shapes (lines swapped, the operation's
// name changed) only the note's own checksum shows.
TEST(Mehrdateienvorgang, ADamagedNoteOrCopyIsNamedAndOnlyAWholeWayIsOffered) {
    ScriptedMessages msgs;
    Tauschmeet t;
    const int schritte = t.schritteDesVorgangs();
    const int erster = ersterFestgelegterSchritt(t, schritte);
    ASSERT_GT(erster, 1);
    // Files beside the meet folder that a name through ".." or a link could reach.
    const QString ordner = QDir::cleanPath(t.m.folder());
    const QString draussen = ordner + "/../Draussen";
    const QString nebenan = ordner + "~neu";
    struct Fall {
        const char* name;
        std::function<void(Meet&)> stoere;
        // "alt": taken back by itself, named with `grund`; "S" and the ways it offers.
        const char* vorDemEinsetzen;
        const char* nachEinerUmbenennung;
        const char* grund = "";
    };
    const auto kappe = [](const QString& p, qint64 n) {
        QFile f(p);
        ASSERT_TRUE(f.resize(n < 0 ? f.size() / 2 : n));
    };
    const auto ersetze = [](const QString& p, const QByteArray& was, const QByteArray& wodurch) {
        QByteArray b = testdateiInhalt(p);
        ASSERT_TRUE(b.contains(was));
        b.replace(was, wodurch);
        schreibeTestdatei(p, b);
    };
    const Fall faelle[] = {
        {"note cut", [&](Meet& m) { kappe(notizpfadVon(m), -1); }, "SR", "S"},
        {"note emptied", [&](Meet& m) { kappe(notizpfadVon(m), 0); }, "S", "S"},
        {"head damaged", [&](Meet& m) { ersetze(notizpfadVon(m), "Wellar", "XXXXXX"); }, "SAR", "SA"},
        {"state byte damaged",
         [&](Meet& m) {
             QByteArray b = testdateiInhalt(notizpfadVon(m));
             b[vorgangsnotiz::standStelle({})] = 'Q';
             schreibeTestdatei(notizpfadVon(m), b);
         },
         "SAR", "SA"},
        {"a name changed", [&](Meet& m) { ersetze(notizpfadVon(m), "MeldGeld.DAT", "MeldGeld.DAU"); }, "S", "S"},
        {"two lines swapped",
         [&](Meet& m) {
             QList<QByteArray> z = testdateiInhalt(notizpfadVon(m)).split('\n');
             ASSERT_TRUE(z[2].startsWith("E\tMeldung.001") && z[3].startsWith("E\tMELDUNG.002"));
             std::swap(z[2], z[3]);
             schreibeTestdatei(notizpfadVon(m), z.join('\n'));
         },
         "SAR", "SA"},
        {"the operation's name changed", [&](Meet& m) { ersetze(notizpfadVon(m), "tauschen", "tauschte"); }, "SAR", "SA"},
        {"the note a link",
         [&](Meet& m) {
             QFile::rename(notizpfadVon(m), draussen + ".jnl");
             QFile::link(draussen + ".jnl", notizpfadVon(m));
         },
         "S", "S"},
        {"an empty name",
         [&](Meet& m) { schreibeGepruefteNotiz(m, [](vorgangsnotiz::Notiz& n) { n.ziele.back().name.clear(); }); }, "S", "S"},
        {"an empty name, the note not settled",
         [&](Meet& m) {
             schreibeGepruefteNotiz(m, [](vorgangsnotiz::Notiz& n) { n.ziele.back().name.clear(); }, vorgangsnotiz::kVorbereitet);
         },
         "S", "S"},
        {"a name through ..",
         [&](Meet& m) { schreibeGepruefteNotiz(m, [](vorgangsnotiz::Notiz& n) { n.weg.front().name = "../Draussen"; }); }, "S",
         "S"},
        {"a name through a sub-folder",
         [&](Meet& m) {
             QDir().mkpath(m.path("TEMP"));
             schreibeGepruefteNotiz(m, [](vorgangsnotiz::Notiz& n) { n.ziele.front().name = "TEMP/Meldung.001"; });
         },
         "S", "S"},
        {"a copy cut", [&](Meet& m) { kappe(m.path("MeldGeld.DAT~neu"), -1); }, "alt", "S",
         "Kopie nicht vollständig:\n\nMeldGeld.DAT"},
        {"a copy removed", [&](Meet& m) { QFile::remove(m.path("Staffel.004~neu")); }, "alt", "S",
         "Kopie nicht vollständig:\n\nStaffel.004"},
        {"a copy a link",
         [&](Meet& m) {
             schreibeTestdatei(draussen, testdateiInhalt(m.path("MeldGeld.DAT~neu")));
             QFile::remove(m.path("MeldGeld.DAT~neu"));
             QFile::link(draussen, m.path("MeldGeld.DAT~neu"));
         },
         "alt", "S", "Kopie ist eine Verknüpfung (mit einer Datei, die nicht zum Vorgang gehört):\n\nMeldGeld.DAT~neu"},
        {"a copy hard-linked to a file outside",
         [&](Meet& m) {
             schreibeTestdatei(draussen, testdateiInhalt(m.path("MeldGeld.DAT~neu")));
             QFile::remove(m.path("MeldGeld.DAT~neu"));
             ASSERT_EQ(::link(QFile::encodeName(draussen).constData(), QFile::encodeName(m.path("MeldGeld.DAT~neu")).constData()), 0);
         },
         "alt", "S", "Kopie ist eine Verknüpfung (mit einer Datei, die nicht zum Vorgang gehört):\n\nMeldGeld.DAT~neu"},
        {"a file changed by a program that does not look",
         [&](Meet& m) { schreibeTestdatei(m.path("MeldGeld.DAT"), "Gebühren von anderswo"); }, "alt", "SA",
         "Seit seinem Beginn geändert:\n\nMeldGeld.DAT"},
    };
    for (const Fall& f : faelle) {
        const bool anderswo = QString::fromLatin1(f.name).startsWith(QLatin1String("a file changed"));
        for (const int k : {erster, erster + 1}) {
            SCOPED_TRACE(QStringLiteral("%1, Abbruch vor Schritt %2").arg(f.name).arg(k).toStdString());
            const auto stoere = [&] {
                t.legeAn();
                QFile::remove(draussen);
                QFile::remove(draussen + ".jnl");
                schreibeTestdatei(draussen, "draußen");
                schreibeTestdatei(nebenan, "nebenan");
                imKind(t, k);
                ASSERT_TRUE(notizFestgelegt(t.m));
                f.stoere(t.m);
            };
            stoere();
            const Stand gestoert = standVon(t.m);
            const QByteArray draussenVorher = testdateiInhalt(draussen);
            msgs.shown.clear();
            const QString erwartet = QString::fromLatin1(k == erster ? f.vorDemEinsetzen : f.nachEinerUmbenennung);
            // The old state, with the change the other program made.
            Stand alt = t.alt();
            if (anderswo) alt["MeldGeld.DAT"] = "Gebühren von anderswo";
            if (erwartet.startsWith('S')) {
                std::optional<Vorgangsschaden> schaden;
                try {
                    vollendeUnterbrochenenVorgang(t.m.folder(), Schreibrecht::fuerTests());
                } catch (const Vorgangsschaden& e) {
                    schaden = e;
                }
                if (!schaden) {
                    ADD_FAILURE() << "no damage named";
                    continue;
                }
                EXPECT_EQ(QStringLiteral("S") + wegeVon(*schaden), erwartet) << schaden->detail().toStdString();
                EXPECT_TRUE(schaden->detail().contains("wurde weder abgeschlossen noch rückgängig gemacht"));
                EXPECT_TRUE(schaden->dateien().contains(vorgangsnotiz::kName));
                // Neither the lock's taker nor a writer goes past it; nothing has changed.
                EXPECT_THROW(SperreAnwendung(t.m), MeetIoError);
                EXPECT_THROW(RawRecordFile(t.m.path("Meldung.001"), 1).appendRaw("Z"), MeetIoError);
                EXPECT_EQ(abweichung(standVon(t.m), gestoert), "");
                EXPECT_TRUE(msgs.shown.empty());
                // Each way offered, taken: the new state (replacing the other program's
                // change, which it named) or the old one.
                for (const QChar weg : erwartet.mid(1)) {
                    SCOPED_TRACE(weg.toLatin1());
                    stoere();
                    const Vorgangsabschluss a = beantworteVorgangsschaden(
                        t.m.folder(), Schreibrecht::fuerTests(), weg == 'A' ? Vorgangsausweg::Abschliessen : Vorgangsausweg::Zuruecknehmen);
                    EXPECT_EQ(a.abgeschlossen, weg == 'A');
                    EXPECT_EQ(abweichung(standVon(t.m), weg == 'A' ? t.neu() : alt), "");
                    if (weg == 'A' && anderswo) {
                        EXPECT_EQ(a.geaendert, QStringList{"MeldGeld.DAT"});
                    }
                }
            } else {
                const Vorgangsabschluss a = vollendeUnterbrochenenVorgang(t.m.folder(), Schreibrecht::fuerTests());
                EXPECT_FALSE(a.abgeschlossen);
                // Named for what it is: a link is no change since the operation began.
                EXPECT_TRUE(a.text().contains(QString::fromUtf8(f.grund))) << a.text().toStdString();
                if (!anderswo) {
                    EXPECT_FALSE(a.text().contains("geändert")) << a.text().toStdString();
                }
                EXPECT_EQ(abweichung(standVon(t.m), alt), "");
            }
            // Nothing outside the folder changed, and no link took a file's place.
            EXPECT_EQ(testdateiInhalt(draussen), draussenVorher);
            EXPECT_EQ(testdateiInhalt(nebenan), QByteArray("nebenan"));
            for (const QString& n : QDir(t.m.folder()).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
                if (n != vorgangsnotiz::kName && !n.endsWith(vorgangsnotiz::kKopie)) {
                    EXPECT_FALSE(QFileInfo(t.m.path(n)).isSymLink()) << n.toStdString();
                }
            }
            QFile::remove(notizpfadVon(t.m));
            for (const QString& n : QDir(t.m.folder()).entryList({"*~neu"}, QDir::Files | QDir::Hidden | QDir::System))
                QFile::remove(t.m.path(n));
        }
    }
    QFile::remove(draussen);
    QFile::remove(draussen + ".jnl");
    QFile::remove(nebenan);
}

// A station wrote a file after the operation planned on it and before the operation
// looked at it under its lock; the operation was killed in between, its note written and
// no copy made yet. Nothing was replaced: it is taken back, the station's write kept.
TEST(Mehrdateienvorgang, APreparedNoteWithAFileWrittenBeforeItsLookIsTakenBack) {
    ScriptedMessages msgs;
    Tauschmeet t;
    t.legeAn();
    imKind(t, 2);
    ASSERT_FALSE(notizFestgelegt(t.m));
    ASSERT_TRUE(QFile::exists(notizpfadVon(t.m)));
    const QByteArray anderswo = saetze("Gebühren von anderswo", 6);
    schreibeTestdatei(t.m.path("MeldGeld.DAT"), anderswo);
    const Vorgangsabschluss a = vollendeUnterbrochenenVorgang(t.m.folder(), Schreibrecht::fuerTests());
    EXPECT_FALSE(a.abgeschlossen);
    EXPECT_EQ(a.geaendert, QStringList{"MeldGeld.DAT"});
    Stand alt = t.alt();
    alt["MeldGeld.DAT"] = anderswo;
    EXPECT_EQ(abweichung(standVon(t.m), alt), "");
}

// Every byte of a real note changed, one at a time, in two ways (its state byte too: one
// of them turns "settled" into "prepared"), the operation killed before its first rename
// and after it: the operation reaches the old or the new state by itself, or its damage
// is named with nothing changed, and each way it offers reaches the old or the new state.
TEST(Mehrdateienvorgang, EveryByteOfTheNoteIsUnderACheck) {
    ScriptedMessages msgs;
    Tauschmeet t;
    const int schritte = t.schritteDesVorgangs();
    const int erster = ersterFestgelegterSchritt(t, schritte);
    int vonSelbst = 0, mitWeg = 0, ohneWeg = 0;
    for (const int k : {erster, erster + 1}) {
        t.legeAn();
        imKind(t, k);
        ASSERT_TRUE(notizFestgelegt(t.m));
        const Stand abbruch = standVon(t.m);
        const QByteArray notiz = abbruch.at(vorgangsnotiz::kName);
        for (qsizetype stelle = 0; stelle < notiz.size(); ++stelle) {
            for (const char maske : {char(0x10), char(0x01)}) {
                SCOPED_TRACE(QStringLiteral("Abbruch vor Schritt %1, Byte %2 ('%3') mit %4")
                                 .arg(k)
                                 .arg(stelle)
                                 .arg(QChar::fromLatin1(notiz[stelle]))
                                 .arg(int(maske))
                                 .toStdString());
                Stand gestoert = abbruch;
                gestoert[vorgangsnotiz::kName][stelle] = char(notiz[stelle] ^ maske);
                stelleHer(t.m, gestoert);
                try {
                    const Vorgangsabschluss a = vollendeUnterbrochenenVorgang(t.m.folder(), Schreibrecht::fuerTests());
                    ++vonSelbst;
                    ASSERT_EQ(abweichung(standVon(t.m), a.abgeschlossen ? t.neu() : t.alt()), "");
                } catch (const Vorgangsschaden& e) {
                    ASSERT_EQ(abweichung(standVon(t.m), gestoert), "");
                    ++(e.abschliessbar() || e.zuruecknehmbar() ? mitWeg : ohneWeg);
                    for (const QChar weg : wegeVon(e)) {
                        stelleHer(t.m, gestoert);
                        const Vorgangsabschluss a = beantworteVorgangsschaden(
                            t.m.folder(), Schreibrecht::fuerTests(), weg == 'A' ? Vorgangsausweg::Abschliessen : Vorgangsausweg::Zuruecknehmen);
                        ASSERT_EQ(abweichung(standVon(t.m), a.abgeschlossen ? t.neu() : t.alt()), "") << weg.toLatin1();
                    }
                }
            }
        }
    }
    std::cout << "von selbst " << vonSelbst << ", Schaden mit Ausweg " << mitWeg << ", ohne " << ohneWeg << std::endl;
    EXPECT_GT(vonSelbst, 0);
    EXPECT_GT(mitWeg, 0);
    EXPECT_GT(ohneWeg, 0);
}

// A note of the previous format names its files only. Its copies are checked as whole
// record files of their kinds and put in place only in the order it puts them; it is
// taken back only where its first file still has its copy (nothing was replaced yet);
// a file goes on its word only where it passed. Otherwise it is damage, and nothing
// changes: a removal line never deletes the swimmers.
TEST(Mehrdateienvorgang, ANoteOfThePreviousFormatIsCheckedAsFarAsItCanBe) {
    ScriptedMessages msgs;
    Tauschmeet t;
    const QString namen = "Namen.DAT";
    ASSERT_TRUE(t.meetdateien.count(namen));
    const struct Fall {
        const char* name;
        char stand;
        QByteArray kopie1, kopie2;  // of Meldung.001 and MELDUNG.002; empty: none
        bool ersteEingesetzt;       // Meldung.001 holds its new content already
        const char* erwartet;       // "alt", "neu" (Namen.DAT gone on its word) or "S"
    } faelle[] = {
        {"a copy cut", 'F', t.zweiteMeldungen.left(700), t.ersteMeldungen, false, "alt"},
        {"a copy of no whole records", 'F', t.zweiteMeldungen, t.ersteMeldungen + "x", false, "alt"},
        {"whole copies", 'F', t.zweiteMeldungen, t.ersteMeldungen, false, "neu"},
        {"the first copy put in place", 'F', {}, t.ersteMeldungen, true, "neu"},
        {"the second copy cut after the first was put in place", 'F', {}, t.ersteMeldungen.left(700), true, "S"},
        {"a copy missing after one that lies there", 'F', t.zweiteMeldungen, {}, false, "S"},
        {"prepared, no copy made", 'V', {}, {}, false, "S"},
        {"prepared, the first copy half made", 'V', t.zweiteMeldungen.left(700), {}, false, "alt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        t.legeAn();
        if (!f.kopie1.isEmpty()) schreibeTestdatei(t.m.path("Meldung.001~neu"), f.kopie1);
        if (!f.kopie2.isEmpty()) schreibeTestdatei(t.m.path("MELDUNG.002~neu"), f.kopie2);
        if (f.ersteEingesetzt) schreibeTestdatei(t.m.path("Meldung.001"), t.zweiteMeldungen);
        schreibeTestdatei(notizpfadVon(t.m), QByteArray("Wellar-Vorgang 1 ") + f.stand +
                                                 "\nB\tWettkämpfe tauschen\nE\tMeldung.001\nE\tMELDUNG.002\nW\tNamen.DAT\nENDE\n");
        const Stand vorher = standVon(t.m);
        Stand alt = t.alt(), neu = t.alt();
        neu["Meldung.001"] = t.zweiteMeldungen;
        neu["MELDUNG.002"] = t.ersteMeldungen;
        neu.erase(namen);
        if (QByteArray(f.erwartet) == "S") {
            EXPECT_THROW(vollendeUnterbrochenenVorgang(t.m.folder(), Schreibrecht::fuerTests()), Vorgangsschaden);
            EXPECT_EQ(abweichung(standVon(t.m), vorher), "");
            continue;
        }
        const Vorgangsabschluss a = vollendeUnterbrochenenVorgang(t.m.folder(), Schreibrecht::fuerTests());
        EXPECT_EQ(a.abgeschlossen, QByteArray(f.erwartet) == "neu");
        EXPECT_EQ(abweichung(standVon(t.m), a.abgeschlossen ? neu : alt), "");
    }
}

// A copy shares its data with no file outside the operation: a source that has a second
// name outside the folder is copied, not linked, so no file of the meet is written
// through that name afterwards.
TEST(Mehrdateienvorgang, ASourceThatSharesItsDataOutsideIsCopiedNotLinked) {
    ScriptedMessages msgs;
    Tauschmeet t;
    t.legeAn();
    const QString draussen = QDir::cleanPath(t.m.folder()) + "/../Draussen";
    QFile::remove(draussen);
    ASSERT_EQ(::link(QFile::encodeName(t.m.path("MELDUNG.002")).constData(), QFile::encodeName(draussen).constData()), 0);
    t.vorgang(Schreibrecht::fuerTests());
    EXPECT_EQ(abweichung(standVon(t.m), t.neu()), "");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(t.m.path("Meldung.001")).constData(), &st), 0);
    EXPECT_EQ(st.st_nlink, 1u) << "Meldung.001 shares its data with a file outside the meet";
    EXPECT_EQ(testdateiInhalt(draussen), t.zweiteMeldungen);
    QFile::remove(draussen);
}

// Something else in the note's place is damage, named in German: a folder there stops
// every writer and the next operation with the reason in words of the program, never the
// system's English ("Is a directory").
TEST(Mehrdateienvorgang, AFolderInTheNotesPlaceIsNamedInGerman) {
    ScriptedMessages msgs;
    Tauschmeet t;
    t.legeAn();
    ASSERT_TRUE(QDir().mkdir(notizpfadVon(t.m)));
    const Stand vorher = standVon(t.m);
    const QString englisch = QString::fromLocal8Bit(std::strerror(EISDIR));
    const std::vector<std::pair<const char*, std::function<void()>>> wege = {
        {"completion", [&] { vollendeUnterbrochenenVorgang(t.m.folder(), Schreibrecht::fuerTests()); }},
        {"a writer", [&] { RawRecordFile(t.m.path("Meldung.001"), 1).appendRaw("Z"); }},
        {"an operation", [&] { t.vorgang(Schreibrecht::fuerTests()); }},
        {"the meet lock", [&] { SperreAnwendung(t.m); }},
    };
    for (const auto& [name, weg] : wege) {
        SCOPED_TRACE(name);
        try {
            weg();
            ADD_FAILURE() << "not refused";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.detail().contains("an ihrer Stelle steht ein Ordner")) << e.detail().toStdString();
            EXPECT_FALSE(e.meldung().contains(englisch)) << e.meldung().toStdString();
        }
        EXPECT_EQ(abweichung(standVon(t.m), vorher), "");
    }
    QDir().rmdir(notizpfadVon(t.m));
}

// Names the operation is given: only plain names inside the meet folder.
TEST(Mehrdateienvorgang, ANameOutsideTheFolderOrALinkIsRefusedBeforeAnythingIsWritten) {
    Tauschmeet t;
    t.legeAn();
    const QString ordner = QDir::cleanPath(t.m.folder());
    schreibeTestdatei(ordner + "/../Draussen", "draußen");
    QFile::link(ordner + "/../Draussen", t.m.path("Verweis.DAT"));
    const Stand vorher = standVon(t.m);
    for (const QString& name : {QString(), QStringLiteral(".."), QStringLiteral("../Draussen"), QStringLiteral("TEMP/x"),
                                QStringLiteral("Meldung.001~neu"), vorgangsnotiz::kName}) {
        SCOPED_TRACE(name.toStdString());
        Mehrdateienvorgang v(t.m, Schreibrecht::fuerTests(), "Namen");
        EXPECT_THROW(v.schreibe(name, "x"), MeetIoError);
    }
    {
        Mehrdateienvorgang v(t.m, Schreibrecht::fuerTests(), "Verknüpfung");
        v.schreibe("Verweis.DAT", "x");
        EXPECT_THROW(v.fuehreAus(), MeetIoError);
    }
    EXPECT_EQ(standVon(t.m), vorher);
    EXPECT_EQ(testdateiInhalt(ordner + "/../Draussen"), QByteArray("draußen"));
    QFile::remove(t.m.path("Verweis.DAT"));
    QFile::remove(ordner + "/../Draussen");
}
