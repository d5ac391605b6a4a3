// The field tables of the write-back: every field within its record and none
// overlapping another, so a change is compared and applied field by field as named.
#include "records.h"
#include "satzrueckschrieb.h"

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
