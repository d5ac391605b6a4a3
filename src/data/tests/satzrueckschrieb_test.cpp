// The field tables of the write-back: every field within its record and none
// overlapping another, so a change is compared and applied field by field as named.
#include "hinweis.h"
#include "records.h"
#include "satzrueckschrieb.h"
#include "scriptedmessages.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>

using namespace wellar;

TEST(Satzrueckschrieb, FieldTablesLieWithinTheirRecordsWithoutOverlap) {
    struct Fall {
        const char* name;
        const Satzaufbau& aufbau;
        qint64 groesse;
    };
    const Fall faelle[] = {
        {"Meldesatz", aufbauMeldesatz(), qint64(sizeof(Meldesatz))},
        {"Kampfrichtersatz", aufbauKampfrichtersatz(), qint64(sizeof(Kampfrichtersatz))},
        {"Namensatz", aufbauNamensatz(), qint64(sizeof(Namensatz))},
        {"Namen2Satz", aufbauNamen2Satz(), qint64(sizeof(Namen2Satz))},
        {"Vereinssatz", aufbauVereinssatz(), qint64(sizeof(Vereinssatz))},
        {"Staffelsatz", aufbauStaffelsatz(), qint64(sizeof(Staffelsatz))},
        {"Namenarchivsatz", aufbauNamenarchivsatz(), qint64(sizeof(Namenarchivsatz))},
        {"geleerter Meldesatz", aufbauGeleerteMeldung(), qint64(sizeof(Meldesatz))},
        {"geloeschter Name", aufbauGeloeschterName(), qint64(sizeof(Namensatz))},
        {"Vereinsarchivsatz", aufbauVereinsarchivsatz(), qint64(sizeof(Vereinsarchivsatz))},
        {"Abschnittsatz", aufbauAbschnittsatz(), qint64(sizeof(Abschnittsatz))},
        {"ME_Start_Satz", aufbauZeitplansatz(), qint64(sizeof(ME_Start_Satz))},
        {"VeranstaltungTitSatz", aufbauTitelsatz(), qint64(sizeof(VeranstaltungTitSatz))},
        {"VeranstaltungOptSatz", aufbauOptionensatz(), qint64(sizeof(VeranstaltungOptSatz))},
        {"Meldetextsatz", aufbauMeldetextsatz(), qint64(sizeof(Meldetextsatz))},
    };
    for (const Fall& f : faelle) {
        std::vector<Feldbereich> felder = f.aufbau.felder;
        std::sort(felder.begin(), felder.end(), [](const Feldbereich& a, const Feldbereich& b) { return a.ab < b.ab; });
        qint64 ende = 0;
        for (const Feldbereich& b : felder) {
            EXPECT_GE(b.ab, ende) << f.name << ": field at " << b.ab << " overlaps the one before";
            EXPECT_GT(b.laenge, 0) << f.name;
            EXPECT_LE(b.ab + b.laenge, f.groesse) << f.name << ": field at " << b.ab;
            ende = b.ab + b.laenge;
        }
        for (const Feldbereich& k : f.aufbau.kennung) EXPECT_LE(k.ab + k.laenge, f.groesse) << f.name;
    }
}

// Two stations change different fields of one club: both changes stay; the same
// field changed at both, or another club in the slot, is refused and nothing written.
TEST(Satzrueckschrieb, ClubChangedAtTwoStations) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const RecordFile<Vereinssatz> datei(dir.filePath(QStringLiteral("Vereine.Dat")));
    Vereinssatz gelesen{};
    gelesen.Bezeichnung = QStringLiteral("SV Nord");
    gelesen.Ort = QStringLiteral("Kiel");

    struct Fall {
        const char* wie;
        void (*anderswo)(Vereinssatz&);
        Rueckschrieb erwartet;
    };
    const Fall faelle[] = {
        {"points of an event", [](Vereinssatz& v) { v.Speicher[3] = 12.5; }, Rueckschrieb::Uebertragen},
        {"the same field", [](Vereinssatz& v) { v.Ort = QStringLiteral("Lübeck"); }, Rueckschrieb::Abgewiesen},
        {"another club", [](Vereinssatz& v) { v.Bezeichnung = QStringLiteral("SC Süd"); }, Rueckschrieb::Abgewiesen},
    };
    for (const Fall& f : faelle) {
        Vereinssatz jetzt = gelesen;
        f.anderswo(jetzt);
        datei.replaceAll({Vereinssatz{}, jetzt});
        Vereinssatz alt = gelesen;
        Vereinssatz neu = gelesen;
        neu.Ort = QStringLiteral("Flensburg");
        EXPECT_EQ(schreibeUeberGelesenes(datei, 1, alt, neu, aufbauVereinssatz()), f.erwartet) << f.wie;
        const Vereinssatz danach = datei.read(1);
        if (f.erwartet == Rueckschrieb::Uebertragen) {
            EXPECT_EQ(danach.Ort.text(), QStringLiteral("Flensburg")) << f.wie;
            EXPECT_EQ(double(danach.Speicher[3]), 12.5) << f.wie;
        } else {
            EXPECT_EQ(recordBytes(danach), recordBytes(jetzt)) << f.wie;
        }
    }
}

// A refused write leaves the caller's copies as they were: a caller that keeps its form
// and calls again with them is refused again, and the other station's value stays.
TEST(Satzrueckschrieb, ACallAgainAfterARefusalIsRefusedAgain) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const RecordFile<Vereinssatz> datei(dir.filePath(QStringLiteral("Vereine.Dat")));
    Vereinssatz gelesen{};
    gelesen.Bezeichnung = QStringLiteral("SV Nord");
    gelesen.Ort = QStringLiteral("Kiel");
    Vereinssatz anderswo = gelesen;
    anderswo.Ort = QStringLiteral("Lübeck");
    datei.replaceAll({Vereinssatz{}, anderswo});
    Vereinssatz alt = gelesen, neu = gelesen, jetzt{};
    neu.Ort = QStringLiteral("Flensburg");
    EXPECT_EQ(schreibeUeberGelesenes(datei, 1, alt, neu, aufbauVereinssatz(), &jetzt), Rueckschrieb::Abgewiesen);
    EXPECT_EQ(recordBytes(alt), recordBytes(gelesen));
    EXPECT_EQ(neu.Ort.text(), QStringLiteral("Flensburg"));
    EXPECT_EQ(jetzt.Ort.text(), QStringLiteral("Lübeck")); // for a form shown anew
    EXPECT_EQ(schreibeUeberGelesenes(datei, 1, alt, neu, aufbauVereinssatz()), Rueckschrieb::Abgewiesen);
    EXPECT_EQ(datei.read(1).Ort.text(), QStringLiteral("Lübeck"));
}

// A person's second record and a time-plan row hold nothing that says whose they
// are: written only while their owner (the person of the same number, the event of the
// row) is still the one read. A record deleted or replaced meanwhile gets nothing, even
// where no field of the record itself was touched.
TEST(Satzrueckschrieb, RecordsWithoutIdentityGoOnlyWhileTheirOwnerIsTheOneRead) {
    enum class Anderswo { Niemand, Geloescht, Ersetzt, NurDerSatz };
    struct Fall {
        const char* wie;
        Anderswo anderswo;
        Rueckschrieb erwartet;
    };
    const Fall faelle[] = {
        {"nobody", Anderswo::Niemand, Rueckschrieb::Geschrieben},
        {"owner deleted", Anderswo::Geloescht, Rueckschrieb::Abgewiesen},
        {"another owner in its place", Anderswo::Ersetzt, Rueckschrieb::Abgewiesen},
        {"another field of the record", Anderswo::NurDerSatz, Rueckschrieb::Uebertragen},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        {   // Namen2.dat, owned by the person of the same number
            const RecordFile<Namensatz> namen(dir.filePath(QStringLiteral("Namen.DAT")));
            const RecordFile<Namen2Satz> namen2(dir.filePath(QStringLiteral("Namen2.dat")));
            Namensatz anna{};
            anna.Familienname = QStringLiteral("Berg");
            anna.Vorname = QStringLiteral("Anna");
            namen.replaceAll({Namensatz{}, anna});
            namen2.replaceAll({Namen2Satz{}, Namen2Satz{}});
            const QByteArray person = namen.readRaw(1);
            Namen2Satz gelesen = namen2.read(1), neu = gelesen;
            neu.WkPassDBS = QStringLiteral("D7");
            if (f.anderswo == Anderswo::Geloescht) namen.write(1, Namensatz{});
            if (f.anderswo == Anderswo::Ersetzt) {
                Namensatz ben = anna;
                ben.Vorname = QStringLiteral("Ben");
                namen.write(1, ben);
            }
            if (f.anderswo == Anderswo::NurDerSatz) {
                Namen2Satz z = gelesen;
                z.Nationen = QStringLiteral("GER;;;");
                namen2.write(1, z);
            }
            const QByteArray vorher = namen2.readRaw(1);
            EXPECT_EQ(schreibeUeberGelesenes(eignerPerson(namen, 1, person), namen2, 1, gelesen, neu, aufbauNamen2Satz()),
                      f.erwartet);
            if (f.erwartet == Rueckschrieb::Abgewiesen) EXPECT_EQ(namen2.readRaw(1), vorher);
            else EXPECT_EQ(namen2.read(1).WkPassDBS.text(), QStringLiteral("D7"));
        }
        {   // ME-Start.Dat, row n owned by event n of WkTitel.Dat
            const RecordFile<WkTitelSatz> wks(dir.filePath(QStringLiteral("WkTitel.Dat")));
            const RecordFile<ME_Start_Satz> plan(dir.filePath(QStringLiteral("ME-Start.Dat")));
            WkTitelSatz brust{}, kraul{};
            brust.Name = QStringLiteral(" 100 m Brust");
            brust.Geschlecht = 'W';
            kraul.Name = QStringLiteral(" 200 m Freistil");
            kraul.Geschlecht = 'W';
            wks.replaceAll({WkTitelSatz{}, WkTitelSatz{}, brust, kraul});
            plan.replaceAll({ME_Start_Satz{}, ME_Start_Satz{}, ME_Start_Satz{}, ME_Start_Satz{}});
            const QByteArray wk = wks.readRaw(2);
            ME_Start_Satz gelesen = plan.read(2), neu = gelesen;
            neu.PauseLauf = 45;
            // Deleted: the events after it move up, the last record goes.
            if (f.anderswo == Anderswo::Geloescht) wks.replaceAll({WkTitelSatz{}, WkTitelSatz{}, kraul});
            if (f.anderswo == Anderswo::Ersetzt) wks.write(2, kraul);
            if (f.anderswo == Anderswo::NurDerSatz) {
                ME_Start_Satz z = gelesen;
                z.Startzeit.set(QStringLiteral("10:00:00.00"));
                plan.write(2, z);
            }
            const QByteArray vorher = plan.readRaw(2);
            EXPECT_EQ(schreibeUeberGelesenes(eignerWettkampf(wks, 2, wk), plan, 2, gelesen, neu, aufbauZeitplansatz()),
                      f.erwartet);
            if (f.erwartet == Rueckschrieb::Abgewiesen) EXPECT_EQ(plan.readRaw(2), vorher);
            else EXPECT_EQ(int(uint16_t(plan.read(2).PauseLauf)), 45);
        }
    }
}

// A refused write-back's message names what was not written; one that names nothing
// fails whichever test meets it, so every refusal a test drives is checked.
TEST(Satzrueckschrieb, ARefusalThatNamesNothingFailsTheTestThatShowsIt) {
    EXPECT_NONFATAL_FAILURE(
        {
            test::ScriptedMessages msgs;
            zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("  ")));
        },
        "Abweisung ohne den Datensatz zu nennen");
    test::ScriptedMessages msgs;
    zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: Anna Berg, WK 3")));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.endsWith(QStringLiteral("\n\nNicht gespeichert: Anna Berg, WK 3")));
}
