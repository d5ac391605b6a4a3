// An operation over several files of a meet folder, killed at each of its steps, ends
// in the old or the new state, whole, once the next station takes the meet lock; one
// that still runs is left alone.
#include "kindprozesse.h"
#include "mehrdateienvorgang.h"
#include "meetbuilder.h"
#include "schreibrecht.h"
#include "scriptedmessages.h"
#include "sperren.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <map>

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

void schreibe(const Meet& m, const QString& name, const QByteArray& b) {
    QFile f(m.path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
}

// Two files swap their contents (one of them in another spelling on disk), one gets a
// new content, one goes, one comes new.
struct Tauschmeet {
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
        v.schreibe("MeldGeld.DAT", "Gebühren neu");
        v.entferne("Meldtext.003");
        v.schreibe("Staffel.004", "neu");
        v.fuehreAus();
    }
    Stand alt() const {
        Stand s = meetdateien;
        s["Meldung.001"] = "erste Meldungen";
        s["MELDUNG.002"] = "zweite Meldungen";
        s["MeldGeld.DAT"] = "Gebühren alt";
        s["Meldtext.003"] = "geht";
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
        s["Meldung.001"] = "zweite Meldungen";
        s["MELDUNG.002"] = "erste Meldungen";
        s["MeldGeld.DAT"] = "Gebühren neu";
        s["Staffel.004"] = "neu";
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
