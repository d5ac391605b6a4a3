#include "heats/protokollsortierung.h"
#include "times/rekordvermerke.h"
#include "times/trekordeloeschen.h"

#include "meetbuilder.h"
#include "satzrueckschrieb.h"
#include "scriptedmessages.h"
#include "tablistbox.h"

#include <QCheckBox>
#include <QPushButton>

#include <functional>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

// Heat 1 of a 100 m event with two marked entries, and a 4x50 m relay whose
// lead-off swimmer holds a mark.
struct Vermerkmeet {
    ScriptedMessages msgs;
    MeetBuilder b;
    int wk = 0, staffel = 0, anna = 0, berta = 0, rita = 0, a = 0, c = 0, s = 0;
    Vermerkmeet() {
        const int club = b.addClub("SV Nord", "NORD");
        wk = b.addEvent({.alpha = "1"});
        staffel = b.addEvent({.alpha = "2", .name = " 4x50 m Freistil", .staffelteilnehmer = 4});
        anna = b.addSwimmer(club, "Berg", "Anna", "2010", 'W');
        berta = b.addSwimmer(club, "Alt", "", "2009", 'W');
        rita = b.addSwimmer(club, "Rose", "Rita", "2008", 'W');
        a = b.addEntry(wk, anna);
        c = b.addEntry(wk, berta);
        b.setResult(wk, a, 'A', " 1:00,00", 0);
        b.setResult(wk, c, 'A', " 1:01,00", 0);
        b.changeEntry(wk, a, [](Meldesatz& m) {
            m.Rekord.setPadded("DR");
            m.weitereRekorde.setPadded("JR; LR");
        });
        b.changeEntry(wk, c, [](Meldesatz& m) { m.Rekord.setPadded("DR"); });
        b.setLane(wk, 1, 3, a);
        b.setLane(wk, 1, 4, c);
        const int team = b.addSwimmer(club, "SV Nord 1", "", "", 'S');
        s = b.addEntry(staffel, team);
        b.relayMember(staffel, s, 1, rita);
        b.changeEntry(staffel, s, [](Meldesatz& m) { m.RekordSt.setPadded("DR"); });
        b.setLane(staffel, 1, 3, s);
        auto n2 = b.meet().namen2Datei();
        if (!n2.exists()) n2.create();
        while (n2.count() <= rita) n2.append(Namen2Satz{});
        Namen2Satz r = n2.read(anna);
        r.Nationen.set("GER;A UT;;");
        n2.write(anna, r);
    }
    Meldesatz meldung(int event, int e) { return b.meet().eventFile<Meldesatz>(wkdateien::Meldung, event).read(e); }
};

} // namespace

TEST(Rekordvermerke, DeletingRemovesWholeMarksOnly) {
    EXPECT_EQ(ohneVermerk("DR; DRX; LR", "DR"), "DRX; LR");
    EXPECT_EQ(ohneVermerk("DR", "DR"), "");
    EXPECT_EQ(ohneVermerk(" JR ;LR", "LR"), "JR");
    Meldesatz m;
    m.Rekord.setPadded("");
    m.weitereRekorde.setPadded("LR; JR");
    m.RekordSt.setPadded("");
    m.weitereRekordeSt.setPadded("");
    EXPECT_TRUE(ordneRekordvermerke(m));
    EXPECT_EQ(m.Rekord.text(), "LR  ");
    EXPECT_EQ(m.weitereRekorde.trimmed(), "JR");
    EXPECT_EQ(m.weitereRekorde.text().size(), 70);
    m.Rekord.setPadded("");
    m.weitereRekorde.setPadded("");
    EXPECT_FALSE(ordneRekordvermerke(m));
}

TEST(Rekordvermerke, ListsOfAnEvent) {
    Vermerkmeet v;
    const RekordvermerkListe l = baueVermerkListe(v.b.meet(), v.wk);
    ASSERT_EQ(l.zeilen.size(), 4u);
    EXPECT_EQ(l.zeilen[0].zeile, QString("\tLauf 1\t 1:00,00\tDR\tBerg, Anna\t2010\tR%1").arg(v.a));
    EXPECT_EQ(l.zeilen[2].zeile, QString("\tLauf 1\t 1:00,00\tLR\tBerg, Anna\t2010\tr%1").arg(v.a));
    EXPECT_EQ(l.zeilen[3].zeile, QString("\tLauf 1\t 1:01,00\tDR\tAlt\t2009\tR%1").arg(v.c));
    EXPECT_EQ(l.satzNrListe, (std::vector<int>{v.a, v.c}));
    EXPECT_TRUE(l.ueberschrift.startsWith("In der Wk-Nr.    1 wurden mehrere Rekorde festgestellt,\n"));

    const RekordvermerkListe n = baueNationalitaetenListe(v.b.meet(), v.wk);
    EXPECT_EQ(n.zeilen[0].zeile, QString("\tDR\tGER   AUT\tBerg, Anna\tR%1").arg(v.a));
    EXPECT_EQ(n.zeilen[3].zeile, QString("\tDR\t???\tAlt\tR%1").arg(v.c));

    const RekordvermerkListe st = baueVermerkListe(v.b.meet(), v.staffel);
    ASSERT_EQ(st.zeilen.size(), 1u);
    EXPECT_TRUE(st.zeilen[0].zeile.contains("\tRose, Rita\t2008\tS")) << "the lead-off swimmer's line";
    EXPECT_EQ(st.satzNrListe.size(), 1u) << "one entry: nothing to compare";
}

// The lead-off swimmer of a relay mark: none for a team without member records (never
// the template's or another team's), the file error for legs beyond Staffel.NNN.
TEST(Rekordvermerke, LeadOffSwimmerThroughTheRelayLegs) {
    Vermerkmeet v;
    v.b.changeEntry(v.staffel, v.s, [](Meldesatz& m) { m.StaffelAbNr = 0; });
    const RekordvermerkListe ohne = baueVermerkListe(v.b.meet(), v.staffel);
    ASSERT_EQ(ohne.zeilen.size(), 1u);
    EXPECT_FALSE(ohne.zeilen[0].zeile.contains("Rose")) << ohne.zeilen[0].zeile.toStdString();

    const qint64 n = v.b.meet().eventFile<Staffelsatz>(wkdateien::Staffel, v.staffel).count();
    v.b.changeEntry(v.staffel, v.s, [n](Meldesatz& m) { m.StaffelAbNr = uint16_t(n); });
    try {
        baueVermerkListe(v.b.meet(), v.staffel);
        ADD_FAILURE() << "no file error";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.path().endsWith("Staffel.002")) << e.path().toStdString();
    }
}

TEST(Rekordvermerke, DialogDeletesTheSelectedMarks) {
    Vermerkmeet v;
    TRekorde_loeschen d(v.b.meet());
    d.Scalieren();
    d.Aufbau(v.wk);
    EXPECT_EQ(d.Version, 'L');
    d.TabListBox1->item(0)->setSelected(true);  // DR of Anna: JR moves up
    d.TabListBox1->item(2)->setSelected(true);  // LR of Anna
    d.SchalterOK->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const Meldesatz m = v.meldung(v.wk, v.a);
    EXPECT_EQ(m.Rekord.text(), "JR  ");
    EXPECT_EQ(m.weitereRekorde.trimmed(), "");
    EXPECT_EQ(v.meldung(v.wk, v.c).Rekord.text(), "DR  ");

    // OK without a selection changes nothing; the nationality check can be switched off.
    d.Aufbau_Nat(v.wk);
    EXPECT_EQ(d.Version, 'N');
    d.Check_deaktivieren->setChecked(true);
    d.SchalterOK->click();
    EXPECT_EQ(v.meldung(v.wk, v.a).Rekord.text(), "JR  ");
    EXPECT_FALSE(protokollschalter().RekordNationalitaetspruefung);
    protokollschalter().RekordNationalitaetspruefung = true;
}

// Another station writes the entry after the deletion read it (or, in the last case,
// after the list was built): what it saved stays. Where it changed the marks too, or
// the place holds another swimmer now, the deletion writes nothing and says so.
TEST(Rekordvermerke, DeletingKeepsWhatAnotherStationSavedMeanwhile) {
    struct Fall {
        const char* name;
        std::function<void(Meldesatz&)> nachDemLesen, vorDemLoeschen;
        bool abgewiesen;
    };
    const std::vector<Fall> faelle = {
        {"time corrected and fee waived",
         [](Meldesatz& x) {
             x.Endzeit.set(" 0:59,99");
             x.keinMeldegeld = true;
         },
         {}, false},
        {"marks set again", [](Meldesatz& x) { x.Rekord.setPadded("WR"); }, {}, true},
        {"another swimmer in the place", {}, [](Meldesatz& x) { x.Name = uint16_t(x.Name + 1); }, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Vermerkmeet v;
        const auto datei = v.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, v.wk);
        const auto andererPlatz = [&](const std::function<void(Meldesatz&)>& aendere) {
            Meldesatz x = datei.read(v.a);
            aendere(x);
            datei.write(v.a, x);
            return x;
        };
        const RekordvermerkListe l = baueVermerkListe(v.b.meet(), v.wk);
        Meldesatz erwartet = datei.read(v.a);
        if (f.vorDemLoeschen) erwartet = andererPlatz(f.vorDemLoeschen);
        v.msgs.shown.clear();
        loescheRekordvermerke(v.b.meet(), v.wk, {l.zeilen[0]}, [&](int nr) {
            if (nr == v.a && f.nachDemLesen) erwartet = andererPlatz(f.nachDemLesen);
        });
        const Meldesatz jetzt = datei.read(v.a);
        if (f.abgewiesen) {
            EXPECT_EQ(recordBytes(jetzt), recordBytes(erwartet));
            EXPECT_TRUE(v.msgs.anyContains(test::kopfSatzInzwischenGeaendert()));
            continue;
        }
        EXPECT_EQ(jetzt.Rekord.text(), "JR  ");
        EXPECT_EQ(jetzt.weitereRekorde.trimmed(), "LR");
        EXPECT_EQ(jetzt.Endzeit.text(), " 0:59,99");
        EXPECT_TRUE(jetzt.keinMeldegeld);
        EXPECT_TRUE(v.msgs.shown.empty());
    }
}
