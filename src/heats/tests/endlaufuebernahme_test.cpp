#include "heats/endlaufuebernahme.h"
#include "heats/laufwerkzeuge.h"

#include "fremdaenderungen.h"
#include "meetbuilder.h"
#include "paths.h"
#include "satzrueckschrieb.h"
#include "scriptedmessages.h"
#include "testdateien.h"

#include <gtest/gtest.h>

using namespace wellar;

namespace {

struct Vorlauf {
    test::MeetBuilder b;
    int vor = 0, end = 0, club = 0;
    std::vector<int> p, e;
    explicit Vorlauf(int staffel = 0) {
        club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        vor = b.addEvent({.name = QStringLiteral(" 100 m Freistil"), .staffelteilnehmer = staffel});
        end = b.addEvent({.name = QStringLiteral(" 100 m Freistil"), .staffelteilnehmer = staffel});
        b.changeEvent(vor, [this](WkTitelSatz& w) { w.VorlaufVonWk = uint16_t(end); });
        for (int i = 0; i < 3; ++i) {
            p.push_back(b.addSwimmer(club, QStringLiteral("S%1").arg(i), QStringLiteral("V"), QStringLiteral("2010"), 'W'));
            e.push_back(b.addEntry(vor, p.back(), QStringLiteral(" 1:30,00")));
        }
        b.setResult(vor, e[0], 'A', QStringLiteral(" 1:05,00"), {QStringLiteral(" 0:31,00")});
        b.setResult(vor, e[1], 'A', QStringLiteral(" 1:06,00"), 3);
        b.setResult(vor, e[2], 'D', QStringLiteral(" 1:07,00"));
        b.meet().eventFile<IndexSatz>(wkdateien::Protokol, vor).replaceAll({U16(0), U16(e[0]), U16(e[1]), U16(e[2])});
    }
    Meet& meet() { return b.meet(); }
    std::vector<Meldesatz> ziel() { return meet().eventFile<Meldesatz>(wkdateien::Meldung, end).readAll(); }
};

} // namespace

TEST(Endlaufuebernahme, ProtokollzeilenUndModi) {
    test::ScriptedMessages msgs;
    Vorlauf v;
    const QStringList alle = protokollZeilen(v.meet(), v.vor, false);
    ASSERT_EQ(alle.size(), 3);
    EXPECT_EQ(alle[0], QStringLiteral("S0\tV\t2010\tSV Nord\t 1:05,00\t%1").arg(v.e[0]));
    EXPECT_EQ(alle[1].section(QLatin1Char('\t'), 4, 4), QStringLiteral(" 1:06,00 ZE 3"));
    EXPECT_EQ(alle[2].section(QLatin1Char('\t'), 4, 4), QStringLiteral("disqualifiziert"));
    EXPECT_EQ(protokollZeilen(v.meet(), v.vor, true).size(), 2);

    // Final times become entry times.
    Uebernahme u;
    u.quelle = v.vor;
    u.ziel = v.end;
    ASSERT_TRUE(UebernehmeAusgewaehlteEintraege(v.meet(), {alle[1], alle[0]}, u));
    auto z = v.ziel();
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[1].Meldezeit.text(), QStringLiteral(" 1:06,00"));
    EXPECT_EQ(char(z[1].Status), ' ');
    EXPECT_EQ(zielZeilen(v.meet(), v.end, false).first().section(QLatin1Char('\t'), 0, 0), QStringLiteral("S0"));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("erfolgreich beendet")));
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("muss komplett neu sortiert")));

    // Keep-times mode: status, final time and splits stay; the target's protocol is
    // reset with its message and its scoring slots are cleared, all but the proof of
    // the compulsory time, which was given by hand and no sort gives back.
    v.meet().eventFile<IndexSatz>(wkdateien::Protokol, v.end).replaceAll({U16(0), U16(1)});
    v.b.changeEntry(v.end, 1, [](Meldesatz& m) {
        m.Wertung[0].Platz = 4;
        m.Wertung[0].ENM = 1;
        m.Wertung[2].Nachweis = 1;
    });
    u.endzeitenBehalten = true;
    msgs.answer(mrJa);  // the duplicate question of S0
    ASSERT_TRUE(UebernehmeAusgewaehlteEintraege(v.meet(), {alle[0], alle[2]}, u));
    z = v.ziel();
    ASSERT_EQ(z.size(), 5u);
    EXPECT_EQ(char(z[3].Status), 'A');
    EXPECT_EQ(z[3].Endzeit.text(), QStringLiteral(" 1:05,00"));
    EXPECT_EQ(z[3].ZZeit[0].text(), QStringLiteral(" 0:31,00"));
    EXPECT_EQ(z[3].Meldezeit.text(), QStringLiteral(" 1:30,00"));
    EXPECT_EQ(char(z[4].Status), 'D');
    EXPECT_EQ(int(z[1].Wertung[0].Platz), 0);
    EXPECT_EQ(int(z[1].Wertung[0].ENM), 0);
    EXPECT_EQ(int(z[1].Wertung[2].Nachweis), 1);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Das Protokoll für WK ")));
    EXPECT_EQ(v.meet().eventFile<IndexSatz>(wkdateien::Protokol, v.end).count(), 1);

    // A declined duplicate skips the row; a row without a number ends the take-over.
    msgs.answer(mrNein);
    ASSERT_TRUE(UebernehmeAusgewaehlteEintraege(v.meet(), {alle[0]}, u));
    EXPECT_EQ(v.ziel().size(), 5u);
    EXPECT_FALSE(UebernehmeAusgewaehlteEintraege(v.meet(), {QStringLiteral("X\t\t\t\t\tabc")}, u));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Übernahme wird abgebrochen !")));
}

TEST(Endlaufuebernahme, StaffelUndQuelleLoeschen) {
    test::ScriptedMessages msgs;
    Vorlauf v(2);
    for (int leg = 1; leg <= 2; ++leg) v.b.relayMember(v.vor, v.e[0], leg, v.p[size_t(leg)]);
    // A team already in the final holds the first member records of the target.
    v.b.addEntry(v.end, v.p[2]);
    Startliste s(6, kModusNormal);
    s.haengeLaufAn({0, uint16_t(v.e[0]), uint16_t(v.e[1])});
    s.schreiben(Schreibrecht::fuerTests(), v.meet(), v.vor);
    Uebernahme u;
    u.quelle = v.vor;
    u.ziel = v.end;
    u.endzeitenBehalten = true;
    u.quelleLoeschen = true;
    ASSERT_TRUE(UebernehmeAusgewaehlteEintraege(v.meet(), {protokollZeilen(v.meet(), v.vor, true)[0]}, u));
    const Meldesatz n = v.ziel()[2];
    const auto staffel = v.meet().eventFile<Staffelsatz>(wkdateien::Staffel, v.end);
    for (int leg = 0; leg < 2; ++leg) {
        const Staffelsatz r = staffel.read(n.StaffelAbNr + leg);
        EXPECT_EQ(int(r.SatzNr), n.StaffelAbNr + leg);
        EXPECT_EQ(int(r.Name), v.p[size_t(leg + 1)]);
    }
    // The source entry is the empty template with its own number, and it left the
    // source start list and protocol.
    const Meldesatz q = v.meet().eventFile<Meldesatz>(wkdateien::Meldung, v.vor).read(v.e[0]);
    EXPECT_EQ(int(q.Name), 0);
    EXPECT_EQ(int(q.SatzNr), v.e[0]);
    EXPECT_EQ(leseStartlisteVon(v.meet(), v.vor).platz(1, 2), 0);
    EXPECT_EQ(leseStartlisteVon(v.meet(), v.vor).platz(1, 3), v.e[1]);
    EXPECT_EQ(v.meet().eventFile<IndexSatz>(wkdateien::Protokol, v.vor).count(), 1);
}

// Another station saves into an entry between the take-over's read and its write:
// a time corrected in the target stays beside the cleared scorings; a scoring set in
// the target meanwhile is not cleared, a new entry changed meanwhile keeps that change
// and its source, and a source entry changed meanwhile is not emptied; each is told
// instead of the success note.
TEST(Endlaufuebernahme, WritesOnlyOverTheEntriesAsRead) {
    struct Fall {
        const char* name;
        int satz;  // 0 the target's finalist already there, 1 the new target entry, 2 the source entry
        std::function<void(Meldesatz&)> andererPlatz;
        bool abgewiesen;
    };
    const std::vector<Fall> faelle = {
        {"time corrected in the target", 0, test::endzeitKorrigiert, false},
        {"scoring set in the target", 0, [](Meldesatz& x) { x.Wertung[0].Platz = 2; }, true},
        {"new entry marked not started", 1, [](Meldesatz& x) { x.Status = 'N'; }, true},
        {"source time corrected", 2, test::endzeitKorrigiert, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        test::ScriptedMessages msgs;
        Vorlauf v;
        const int da = v.b.addEntry(v.end, v.p[2]);
        v.b.setResult(v.end, da, 'A', QStringLiteral(" 1:04,00"));
        v.b.changeEntry(v.end, da, [](Meldesatz& m) { m.Wertung[0].Platz = 1; });
        Uebernahme u;
        u.quelle = v.vor;
        u.ziel = v.end;
        u.endzeitenBehalten = true;
        u.quelleLoeschen = true;
        const int wk = f.satz < 2 ? v.end : v.vor;
        const int nr = f.satz == 0 ? da : f.satz == 1 ? da + 1 : v.e[0];
        const auto datei = v.meet().eventFile<Meldesatz>(wkdateien::Meldung, wk);
        bool getan = false;
        Meldesatz erwartet;
        u.nachDemLesen = [&](int w, int n) {
            if (w != wk || n != nr || getan) return;
            getan = true;
            Meldesatz x = datei.read(n);
            f.andererPlatz(x);
            datei.write(n, x);
            erwartet = x;
        };
        ASSERT_TRUE(UebernehmeAusgewaehlteEintraege(v.meet(), {protokollZeilen(v.meet(), v.vor, true)[0]}, u));
        ASSERT_TRUE(getan);
        const Meldesatz jetzt = datei.read(nr);
        EXPECT_EQ(msgs.anyContains(test::kopfSatzInzwischenGeaendert()), f.abgewiesen);
        EXPECT_EQ(msgs.anyContains(QStringLiteral("erfolgreich beendet")), !f.abgewiesen);
        if (f.abgewiesen) {
            EXPECT_EQ(recordBytes(jetzt), recordBytes(erwartet));
            // A take-over not written keeps its source.
            if (f.satz == 1) {
                EXPECT_EQ(int(v.meet().eventFile<Meldesatz>(wkdateien::Meldung, v.vor).read(v.e[0]).Name), v.p[0]);
            }
            continue;
        }
        EXPECT_EQ(jetzt.Endzeit.text(), QStringLiteral(" 1:02,22"));
        EXPECT_EQ(int(jetzt.Wertung[0].Platz), 0);
    }
}

// A relay's members go into the legs the new final entry got, with the entry in one
// step over what was read: a time another station gave such a leg meanwhile stays;
// a swimmer it set there keeps the entry and its legs unwritten and the source kept.
TEST(Endlaufuebernahme, RelayMembersOnlyOverTheLegsAsRead) {
    struct Fall {
        const char* name;
        std::function<void(Staffelsatz&)> andererPlatz;
        bool abgewiesen;
    };
    const std::vector<Fall> faelle = {
        {"a leg's time", [](Staffelsatz& s) { s.Zeiten[30].set(QStringLiteral(" 0:40,00")); }, false},
        {"a leg's swimmer", [](Staffelsatz& s) { s.Name = U16(7); }, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        test::ScriptedMessages msgs;
        Vorlauf v(2);
        for (int leg = 1; leg <= 2; ++leg) v.b.relayMember(v.vor, v.e[0], leg, v.p[size_t(leg)]);
        Uebernahme u;
        u.quelle = v.vor;
        u.ziel = v.end;
        u.endzeitenBehalten = true;
        u.quelleLoeschen = true;
        const auto meldungen = v.meet().eventFile<Meldesatz>(wkdateien::Meldung, v.end);
        const auto staffel = v.meet().eventFile<Staffelsatz>(wkdateien::Staffel, v.end);
        qint64 bein = 0;
        Staffelsatz erwartet{};
        u.nachDemLesen = [&](int w, int n) {
            if (w != v.end || bein) return;
            bein = uint16_t(meldungen.read(n).StaffelAbNr) + 1;  // leg 2
            erwartet = staffel.read(bein);
            f.andererPlatz(erwartet);
            staffel.write(bein, erwartet);
        };
        ASSERT_TRUE(UebernehmeAusgewaehlteEintraege(v.meet(), {protokollZeilen(v.meet(), v.vor, true)[0]}, u));
        ASSERT_GT(bein, 0);
        const Staffelsatz jetzt = staffel.read(bein);
        const Meldesatz neu = v.ziel()[1];
        EXPECT_EQ(msgs.anyContains(test::kopfSatzInzwischenGeaendert()), f.abgewiesen);
        EXPECT_EQ(msgs.anyContains(QStringLiteral("erfolgreich beendet")), !f.abgewiesen);
        if (f.abgewiesen) {
            EXPECT_EQ(recordBytes(jetzt), recordBytes(erwartet));
            EXPECT_NE(int(staffel.read(bein - 1).Name), v.p[1]);
            EXPECT_NE(neu.Endzeit.text(), QStringLiteral(" 1:05,00"));
            EXPECT_EQ(int(v.meet().eventFile<Meldesatz>(wkdateien::Meldung, v.vor).read(v.e[0]).Name), v.p[0]);
            continue;
        }
        EXPECT_EQ(neu.Endzeit.text(), QStringLiteral(" 1:05,00"));
        EXPECT_EQ(int(jetzt.Name), v.p[2]);
        EXPECT_EQ(jetzt.Zeiten[30].text(), QStringLiteral(" 0:40,00"));
        EXPECT_EQ(int(staffel.read(bein - 1).Name), v.p[1]);
    }
}

// The row the user chose is taken over only while its number still names what the
// list showed: a source entry deleted meanwhile and its record given to another
// swimmer, a result corrected since, or a ranking's name record now another person
// is refused and told, never another entry taken over.
TEST(Endlaufuebernahme, RowsOnlyForTheEntryTheyShow) {
    struct Fall {
        const char* name;
        bool rangliste;
        std::function<void(Vorlauf&)> andererPlatz;
    };
    const std::vector<Fall> faelle = {
        {"record given to another swimmer", false,
         [](Vorlauf& v) {
             const int neu = v.b.addSwimmer(v.club, QStringLiteral("Z9"), QStringLiteral("V"), QStringLiteral("2010"), 'W');
             v.b.changeEntry(v.vor, v.e[0], [neu](Meldesatz& m) { m.Name = uint16_t(neu); });
         }},
        {"result corrected", false, [](Vorlauf& v) { v.b.setResult(v.vor, v.e[0], 'A', QStringLiteral(" 1:02,22")); }},
        {"name record of another person", true,
         [](Vorlauf& v) {
             const auto namen = v.meet().namenDatei();
             Namensatz n = namen.read(v.p[0]);
             n.Familienname.set(QStringLiteral("Z9"));
             namen.write(v.p[0], n);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        test::ScriptedMessages msgs;
        Vorlauf v;
        Uebernahme u;
        u.quelle = v.vor;
        u.ziel = v.end;
        u.rangliste = f.rangliste;
        if (f.rangliste)
            test::schreibe(v.meet().path(QStringLiteral("Export/RangEndl.txt")),
                           test::lies(QStringLiteral(HEATS_TESTDATA "/RangEndl.txt")));
        const QStringList zeilen = f.rangliste ? leseRangEndl(v.meet()).zeilen : protokollZeilen(v.meet(), v.vor, true);
        ASSERT_TRUE(zeilen[0].startsWith(QStringLiteral("S0\tV\t")));
        f.andererPlatz(v);
        ASSERT_TRUE(UebernehmeAusgewaehlteEintraege(v.meet(), {zeilen[0], zeilen[1]}, u));
        // The other row goes over; the changed one does not, and nobody in its place.
        const auto z = v.ziel();
        EXPECT_EQ(z.size(), 2u);
        EXPECT_EQ(int(z.back().Name), v.p[1]);
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Liste wurde inzwischen an einem anderen Arbeitsplatz geändert.\n\n"
                                                    "Nicht übernommen:\nS0 V")));
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("erfolgreich beendet")));
    }
}

TEST(Endlaufuebernahme, Ranglistendatei) {
    test::ScriptedMessages msgs;
    Vorlauf v;
    EXPECT_FALSE(leseRangEndl(v.meet()).dateiDa);
    EXPECT_EQ(leseRangEndl(v.meet()).wertungen.size(), 99);
    test::schreibe(v.meet().path(QStringLiteral("Export/RangEndl.txt")), test::lies(QStringLiteral(HEATS_TESTDATA "/RangEndl.txt")));
    const RanglistenQuelle q = leseRangEndl(v.meet());
    ASSERT_TRUE(q.dateiDa);
    EXPECT_EQ(q.wertungen.mid(0, 3), (QStringList{QStringLiteral("12"), QStringLiteral("3"), QStringLiteral("-1")}));
    EXPECT_EQ(q.wertungen.size(), 99);
    ASSERT_EQ(q.zeilen.size(), 3);  // the repeated line counts once
    EXPECT_EQ(q.zeilen[0], QStringLiteral("S0\tV\t2010\tSV Nord\t+123\t       %1").arg(v.p[0]));
    EXPECT_EQ(q.zeilen[2].section(QLatin1Char('\t'), 4, 4), QStringLiteral(" 1:05,30"));
    EXPECT_TRUE(q.punkte);  // the last line read holds points

    Uebernahme u;
    u.ziel = v.end;
    u.rangliste = true;
    ASSERT_TRUE(UebernehmeAusgewaehlteEintraege(v.meet(), q.zeilen, u));
    const auto z = v.ziel();
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[1].Meldezeit.text(), QStringLiteral(" 0:01,23"));
    EXPECT_EQ(z[2].Meldezeit.text(), QStringLiteral("99:58,76"));
    EXPECT_EQ(z[3].Meldezeit.text(), QStringLiteral(" 1:05,30"));
    EXPECT_EQ(int(z[2].Name), v.p[1]);
}

#include "heats/tteilnehmerendlauf.h"
#include "tablistbox.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

TEST(Endlaufuebernahme, DialogUebernimmtUndBleibtOffen) {
    test::ScriptedMessages msgs;
    Vorlauf v;
    v.meet().listeWkFolge = QStringList{QStringLiteral("   1"), QStringLiteral("   2")};
    TTeilnehmerEndlauf d(v.meet());
    d.Scalieren();
    d.show();
    QApplication::processEvents();
    // The target is preset from the preliminary's event record.
    EXPECT_EQ(d.nachWK->currentIndex(), v.end - 1);
    ASSERT_EQ(d.ListeVon->count(), 2);
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    d.ListeVon->item(1)->setSelected(true);
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    d.SchalterOKClick();
    EXPECT_EQ(d.ListeNach->count(), 1);
    EXPECT_TRUE(d.ListeVon->selectedItems().isEmpty());
    // Changing the source with marked rows asks first; "Abbruch" keeps everything.
    d.ListeVon->item(0)->setSelected(true);
    msgs.answer(mrAbbrechen);
    d.vonWK->setCurrentIndex(1);
    EXPECT_EQ(d.vonWK->currentIndex(), 0);
    EXPECT_EQ(d.ListeVon->selectedItems().size(), 1);
}

#include "heats/takteilnehmer.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

// "keine Duplikate": a swimmer entered in the final already, by a regular or a
// swim-off entry, is passed over; the count goes on with the next row.
TEST(Endlaufuebernahme, AutomaticChoicePassesOverSwimmersEnteredInTheFinal) {
    test::ScriptedMessages msgs;
    Vorlauf v;
    v.b.setResult(v.vor, v.e[2], 'A', QStringLiteral(" 1:07,00"));
    v.b.addEntry(v.end, v.p[0]);
    Meldesatz nachschwimmer{};
    nachschwimmer.SatzNr = 1;
    nachschwimmer.Name = uint16_t(v.p[1]);
    nachschwimmer.Nachschwimmer = true;
    v.meet().eventFile<Meldesatz>(wkdateien::MeldungN, v.end).replaceAll({Meldesatz{}, nachschwimmer});
    v.meet().listeWkFolge = QStringList{QStringLiteral("   1"), QStringLiteral("   2")};
    TTeilnehmerEndlauf d(v.meet());
    d.Scalieren();
    d.show();
    QApplication::processEvents();
    ASSERT_EQ(d.nachWK->currentIndex(), v.end - 1);
    ASSERT_EQ(d.ListeVon->count(), 3);
    TAKTeilnehmer* p = d.Panel;
    p->CheckAKTeilnehmer->setChecked(true);
    p->CheckAKTeilnehmerClick();
    ASSERT_TRUE(p->CheckDoppelte->isChecked());
    p->RadioAKmanuell->setChecked(true);
    p->FeldAnzahl->setValue(2);
    p->SchalterAKauswaehlenClick();
    const QList<QListWidgetItem*> gewaehlt = d.ListeVon->selectedItems();
    ASSERT_EQ(gewaehlt.size(), 1);
    EXPECT_EQ(gewaehlt[0]->text().section(QLatin1Char('\t'), -1).trimmed().toInt(), v.e[2]);
}
