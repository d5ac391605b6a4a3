#include "veranstaltungsimport.h"
#include "twktitelvergleich.h"

#include "eintraege.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "recordfile.h"
#include "satzvergabe.h"
#include "scriptedmessages.h"
#include "staffelbeine.h"
#include "testdateien.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QPushButton>

#include "tablistbox.h"
#include <QMap>

#include <gtest/gtest.h>

namespace wellar::meet {
namespace {

using test::MeetBuilder;
using test::ScriptedMessages;

WkTitelSatz wk(const QString& name, char g, const QString& alt = "u.ä.", const QString& jung = "u.j.", int staffel = 0) {
    WkTitelSatz w;
    w.WkNrAlpha.set("1");
    w.Name.set(name);
    w.Geschlecht = g;
    w.AeltesterJg.set(alt);
    w.JuengsterJg.set(jung);
    w.Staffelteilnehmer = uint16_t(staffel);
    return w;
}

TEST(WkZuordnung, PairRulesInOrder) {
    const struct {
        WkTitelSatz ziel, quelle;
        int antwort;  // answer to the title question
        bool ok;
        const char* meldung;
    } faelle[] = {
        {wk("A", 'X'), wk("A", 'W'), 0, true, nullptr},
        {wk("A", 'W'), wk("A", 'M'), 0, false, "Geschlecht-Fehler !"},
        {wk("A", 'W', "u.ä.", "u.j.", 4), wk("A", 'W'), 0, false, "Staffel-Fehler !"},
        {wk("A", 'W', "2006"), wk("A", 'W', "2005"), 0, false, "Jahrgangs-Fehler !"},
        {wk("A", 'W', "u.ä.", "2004"), wk("A", 'W', "u.ä.", "2005"), 0, false, "Jahrgangs-Fehler !"},
        // Open ends are numbers (1899, 2101), not text that sorts after every year.
        {wk("A", 'W', "2006"), wk("A", 'W', "u.ä."), 0, false, "Jahrgangs-Fehler !"},
        {wk("A", 'W', "u.ä.", "2010"), wk("A", 'W', "u.ä.", "u.j."), 0, false, "Jahrgangs-Fehler !"},
        {wk("A", 'W', "2006", "2010"), wk("A", 'W', "2007", "2009"), 0, true, nullptr},
        {wk("A", 'W'), wk("A", 'W', "2005", "2008"), 0, true, nullptr},
        {wk("A", 'W'), wk("B", 'W'), mrNein, false, "Wettkampf-Titel stimmen nicht"},
        {wk("A", 'W'), wk("B", 'W'), mrJa, true, "Wettkampf-Titel stimmen nicht"},
    };
    int i = 0;
    for (const auto& f : faelle) {
        ScriptedMessages msgs;
        if (f.antwort) msgs.answer(f.antwort);
        WkZuordnung k({WkTitelSatz{}, f.quelle}, {WkTitelSatz{}, f.ziel});
        EXPECT_EQ(k.PruefeWKOK(0, 0), f.ok) << i;
        ASSERT_EQ(msgs.shown.size(), f.meldung ? 1u : 0u) << i;
        if (f.meldung) {
            EXPECT_TRUE(msgs.shown[0].text.contains(f.meldung)) << i;
        }
        ++i;
    }
}

TEST(WkZuordnung, LinesAndAssignments) {
    ScriptedMessages msgs;
    WkZuordnung k({WkTitelSatz{}, wk(" 100 m Freistil", 'W', "2008", "2010"), wk("4x50 m Lagen", 'X', "u.ä.", "u.j.", 4)},
                  {WkTitelSatz{}, wk(" 100 m Freistil", 'X', "2008", "2010"), wk("4x50 m Lagen", 'X', "u.ä.", "u.j.", 4)});
    EXPECT_EQ(k.quellZeile(1), "*\tWk 1\t 100 m Freistil\tweiblich\t2008 - 2010");
    EXPECT_EQ(k.zielZeile(2), "\tWk 1\t4x50 m Lagen\tmixed\tu.ä. - u.j.\t4er Staffel");
    EXPECT_FALSE(k.gleicheFolge());
    EXPECT_EQ(k.ordneZu(0, 0), 0);
    EXPECT_EQ(k.quellZeile(1).left(2), "\tW");
    // A refused pair keeps the earlier target.
    EXPECT_EQ(k.ordneZu(0, 1), 0);
    EXPECT_EQ(k.ziel(1), 1);
    EXPECT_TRUE(msgs.anyContains("Staffel-Fehler !"));
    // Unassigned events: OK asks; Nein keeps the dialog open.
    msgs.answer(mrNein);
    EXPECT_FALSE(k.okBestaetigt());
    msgs.answer(mrJa);
    EXPECT_TRUE(k.okBestaetigt());
    EXPECT_EQ(k.ordneZu(1, 1), 1);
    const size_t vorher = msgs.shown.size();
    EXPECT_TRUE(k.okBestaetigt());
    EXPECT_EQ(msgs.shown.size(), vorher);
}

TEST(WkZuordnung, DialogPairsLinesAndAsksOnOk) {
    ScriptedMessages msgs;
    WkZuordnung k({WkTitelSatz{}, wk("A", 'W'), wk("B", 'M')}, {WkTitelSatz{}, wk("A", 'W'), wk("B", 'M')});
    TWkTitelVergleich d(k);
    d.Scalieren();
    d.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(d.ListeQuelle->count(), 2);
    ASSERT_EQ(d.ListeZiel->count(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(d.ListeQuelle->item(i)->text().startsWith("*")) << i;
    d.ListeQuelle->setCurrentRow(0);
    d.ListeZiel->setCurrentRow(0);
    d.ListeZielClick();
    EXPECT_EQ(k.ziel(1), 1);
    EXPECT_TRUE(d.ListeQuelle->item(0)->text().startsWith("\t"));
    EXPECT_EQ(d.ListeQuelle->currentRow(), 0);
    // A refused pair leaves the selection on the earlier target.
    d.ListeZiel->setCurrentRow(1);
    d.ListeZielClick();
    EXPECT_TRUE(msgs.anyContains("Geschlecht-Fehler !"));
    EXPECT_EQ(d.ListeZiel->currentRow(), 0);
    msgs.answer(mrNein);
    d.OKBtn->click();
    EXPECT_TRUE(d.isVisible());
    msgs.answer(mrJa);
    d.OKBtn->click();
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
}

// Every file of a folder with its bytes.
QMap<QString, QByteArray> inhalt(const QString& ordner) {
    QMap<QString, QByteArray> m;
    QDirIterator it(ordner, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        m.insert(p.mid(ordner.size()), test::lies(p));
    }
    return m;
}

struct ZweiMeets {
    test::StandardMeet quelle = test::makeStandardMeet();
    MeetBuilder ziel{QStringLiteral("ZIEL")};
    int zielAnna = 0;
    int asked = 0;
    ZweiMeets() {
        ziel.addEvent({.name = QStringLiteral(" 100 m Freistil"), .geschlecht = 'W'});
        ziel.addEvent({.name = QStringLiteral(" 50 m Brust"), .geschlecht = 'M'});
        ziel.addEvent({.name = QStringLiteral(" 4x50 m Freistil"), .geschlecht = 'X', .staffelteilnehmer = 4});
        ziel.reopen();
        // The relay legs of the source name real swimmers.
        Meet& q = quelle.meet();
        q.AssignEventFiles(quelle.wkStaffel);
        quelle.builder->relayMember(quelle.wkStaffel, 1, 1, quelle.anna);
        quelle.builder->relayMember(quelle.wkStaffel, 1, 2, quelle.emil);
        // A text with Anna's entry.
        const auto texte = q.eventFile<Meldetextsatz>(wkdateien::Meldtext, quelle.wkFreistil);
        Meldetextsatz t;
        t.Zeile[0].set("Startrecht geprüft");
        const int tnr = int(texte.append(t));
        quelle.builder->changeEntry(quelle.wkFreistil, 1, [tnr](Meldesatz& m) { m.TextAngaben = uint16_t(tnr); });
    }
    // The club asker: each source club gets a new club of the same name in the target
    // the first time, the existing one afterwards (with address overwrite).
    VeranstaltungsImportFragen fragen() {
        VeranstaltungsImportFragen f;
        f.verein = [this](const Vereinssatz& q) -> std::optional<ImportVereinsziel> {
            ++asked;
            const auto alle = ziel.meet().vereineDatei().readAll();
            for (size_t i = 1; i < alle.size(); ++i)
                if (alle[i].Bezeichnung.text() == q.Bezeichnung.text()) return ImportVereinsziel{int(i), true};
            return ImportVereinsziel{ziel.addClub(q.Bezeichnung.text(), q.Archiv.text()), true};
        };
        f.wkZuordnung = [](WkZuordnung&) { return false; };
        return f;
    }
    std::vector<Meldesatz> meldungen(int wk) { return ziel.meet().eventFile<Meldesatz>(wkdateien::Meldung, wk).readAll(); }
};

TEST(VeranstaltungsImport, CopiesClubsNamesEntriesAndRelayLegs) {
    ScriptedMessages msgs;
    ZweiMeets m;
    Meet& q = m.quelle.meet();
    {
        Vereinssatz v = q.vereineDatei().read(m.quelle.clubNord);
        v.Ort.set("Nordhausen");
        v.Kennzahl.set("1234");
        q.vereineDatei().write(m.quelle.clubNord, v);
    }
    // A swimmer without club stays behind, and so do her entry and her leg; the closing
    // message names both.
    const int ohne = m.quelle.builder->addSwimmer(0, "Frei", "Olga", "2010", 'W');
    m.quelle.builder->addEntry(m.quelle.wkFreistil, ohne, " 1:20,00");
    m.quelle.builder->relayMember(m.quelle.wkStaffel, 1, 3, ohne);
    // Scoring of the target is reset too; a compulsory time the user marked as proven
    // stays with the target's own entry.
    const int zVerein = m.ziel.addClub("SV Alt", "ALT");
    const int zPerson = m.ziel.addSwimmer(zVerein, "Alt", "Ada", "2009", 'W');
    const int zMeldung = m.ziel.addEntry(1, zPerson, " 1:00,00");
    m.ziel.changeEntry(1, zMeldung, [](Meldesatz& e) {
        e.Wertung[0].Platz = 1;
        e.Wertung[5].Punkte = 300.0;
        e.Wertung[2].ENM = 1;
        e.Wertung[2].Nachweis = 1;
    });
    // A proof of the source belongs to the source's category: it does not come along.
    m.quelle.builder->changeEntry(m.quelle.wkFreistil, 1, [](Meldesatz& e) { e.Wertung[2].Nachweis = 1; });

    ASSERT_EQ(ImportiereVeranstaltung(Schreibrecht::fuerTests(), m.ziel.meet(), q, m.fragen()), ImportAusgang::Importiert);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.startsWith("Das Importieren der Veranstaltung wurde erfolgreich abgeschlossen"));
    EXPECT_TRUE(msgs.shown[0].text.contains("Nicht übernommen, weil die Aktiven keinem Verein angehören (2):\n\n"
                                            "Olga Frei, WK 1\nOlga Frei (Staffel "));
    EXPECT_TRUE(msgs.shown[0].text.endsWith("), WK 3"));
    EXPECT_EQ(msgs.shown[0].art, 'W');
    EXPECT_EQ(m.asked, 2);
    Meet& z = m.ziel.meet();
    const auto vereine = z.vereineDatei().readAll();
    ASSERT_EQ(vereine.size(), 4u);
    EXPECT_EQ(vereine[2].Ort.text(), "Nordhausen");
    EXPECT_EQ(vereine[2].Kennzahl.text(), "1234");

    const auto namen = z.namenDatei().readAll();
    // Ada, the five swimmers, the two relay teams and their clubs' relay placeholders
    // (the unnamed legs); Olga has no club.
    ASSERT_EQ(namen.size(), 1u + 1 + 5 + 2 + 2);
    for (size_t i = 2; i < namen.size(); ++i) {
        EXPECT_EQ(int(namen[i].SatzNr), int(i));
        EXPECT_EQ(namen[i].ArchivNr, 0);
        EXPECT_NE(namen[i].Familienname.text(), "Frei");
    }
    const auto frei = m.meldungen(1);
    ASSERT_EQ(frei.size(), 1u + 1 + 3);  // Ada + Anna, Berta, Carla; Olga's entry skipped
    EXPECT_EQ(namen[frei[2].Name].Familienname.text(), "Berg");
    EXPECT_EQ(frei[2].Meldezeit.text(), " 1:05,30");
    for (size_t i = 1; i < frei.size(); ++i)
        for (size_t k = 0; k < frei[i].Wertung.size(); ++k) {
            MeldeWertung erwartet{};
            if (int(i) == zMeldung && k == 2) erwartet.Nachweis = 1;
            EXPECT_EQ(recordBytes(frei[i].Wertung[k]), recordBytes(erwartet)) << i << " " << k;
        }
    const auto text = z.eventFile<Meldetextsatz>(wkdateien::Meldtext, 1).read(frei[2].TextAngaben);
    EXPECT_EQ(text.Zeile[0].text(), "Startrecht geprüft");

    const auto staffel = m.meldungen(3);
    ASSERT_EQ(staffel.size(), 3u);
    const auto legs = z.eventFile<Staffelsatz>(wkdateien::Staffel, 3).readAll();
    const int ab = staffel[1].StaffelAbNr;
    ASSERT_GE(int(legs.size()), ab + 4);
    EXPECT_EQ(int(legs[size_t(ab)].SatzNr), ab);
    EXPECT_EQ(namen[legs[size_t(ab)].Name].Vorname.text(), "Anna");
    EXPECT_EQ(namen[legs[size_t(ab + 1)].Name].Vorname.text(), "Emil");
    EXPECT_EQ(int(legs[size_t(ab + 2)].Name), 0);
    EXPECT_EQ(namen[staffel[1].Name].Verein, 2);

    for (int e = 1; e <= 3; ++e) {
        EXPECT_EQ(z.eventFile<IndexSatz>(wkdateien::Protokol, e).readAll().size(), 1u);
        EXPECT_EQ(int(z.prSperreDatei().read(e)), 1);
    }

    // A second import finds every name and entry again.
    const auto vorher = inhalt(z.folder());
    ASSERT_EQ(ImportiereVeranstaltung(Schreibrecht::fuerTests(), z, q, m.fragen()), ImportAusgang::Importiert);
    EXPECT_EQ(z.namenDatei().count(), qint64(namen.size()));
    EXPECT_EQ(m.meldungen(1).size(), frei.size());
    EXPECT_EQ(m.meldungen(3).size(), staffel.size());
    EXPECT_EQ(z.eventFile<Staffelsatz>(wkdateien::Staffel, 3).count(), qint64(legs.size()));
    EXPECT_EQ(z.eventFile<Meldetextsatz>(wkdateien::Meldtext, 1).count(),
              vorher.value("Meldtext.001").size() / qint64(sizeof(Meldetextsatz)));
}

// Imported again while another station enters a relay member into the target: the
// source's legs go over the target's legs as the import read them, so the swimmer the
// other station put into a leg the source leaves as it is stays.
TEST(VeranstaltungsImport, LegsGoOnlyOverTheTargetsLegsAsRead) {
    ScriptedMessages msgs;
    ZweiMeets m;
    Meet& z = m.ziel.meet();
    ASSERT_EQ(ImportiereVeranstaltung(Schreibrecht::fuerTests(), z, m.quelle.meet(), m.fragen()), ImportAusgang::Importiert);
    const auto staffel = z.eventFile<Staffelsatz>(wkdateien::Staffel, 3);
    const Meldesatz team = m.meldungen(3).at(1);
    const int ada = m.ziel.addSwimmer(int(z.namenDatei().read(team.Name).Verein), "Alt", "Ada", "2009", 'W');
    auto f = m.fragen();
    bool anderswo = false;
    f.nachDemLesen = [&](int wk) {
        if (wk != 3 || anderswo) return;
        anderswo = true;
        EXPECT_EQ(test::inKindprozessen(1, [&](int) {
                      const Satzsperre sperre(staffel);
                      Staffelsatz s = *liesStaffelbein(staffel, team, 4, 3);
                      s.Name = uint16_t(ada);
                      staffel.write(s.SatzNr, s);
                      return 0;
                  }),
                  std::vector<int>{0});
    };
    ASSERT_EQ(ImportiereVeranstaltung(Schreibrecht::fuerTests(), z, m.quelle.meet(), f), ImportAusgang::Importiert);
    ASSERT_TRUE(anderswo);
    const auto beine = liesStaffelbeine(staffel, m.meldungen(3).at(1), 4);
    const auto namen = z.namenDatei().readAll();
    EXPECT_EQ(namen[beine[0].Name].Vorname.text(), "Anna");
    EXPECT_EQ(namen[beine[1].Name].Vorname.text(), "Emil");
    EXPECT_EQ(int(beine[2].Name), ada);
}

TEST(VeranstaltungsImport, MismatchedEventListsWriteNothing) {
    ZweiMeets m;
    Meet& z = m.ziel.meet();
    const auto vorher = inhalt(z.folder());
    {
        // One event more in the source: refused without a dialog.
        ScriptedMessages msgs;
        m.quelle.builder->addEvent({.name = QStringLiteral(" 200 m Lagen")});
        bool dialog = false;
        auto f = m.fragen();
        f.wkZuordnung = [&dialog](WkZuordnung&) { return dialog = true; };
        EXPECT_EQ(ImportiereVeranstaltung(Schreibrecht::fuerTests(), z, m.quelle.meet(), f), ImportAusgang::WkFolgeFalsch);
        EXPECT_FALSE(dialog);
        EXPECT_TRUE(msgs.anyContains("WK-Folge stimmt nicht"));
    }
    EXPECT_EQ(inhalt(z.folder()), vorher);
    // Same count, other titles: the dialog sees every event unassigned; Abbruch refuses.
    m.ziel.addEvent({.name = QStringLiteral(" 400 m Lagen")});
    const auto mitWk = inhalt(z.folder());
    {
        ScriptedMessages msgs;
        auto f = m.fragen();
        int offen = -1;
        f.wkZuordnung = [&offen](WkZuordnung& k) {
            offen = 0;
            for (int i = 1; i <= k.quellAnzahl(); ++i) offen += k.ziel(i) == 0;
            return false;
        };
        EXPECT_EQ(ImportiereVeranstaltung(Schreibrecht::fuerTests(), z, m.quelle.meet(), f), ImportAusgang::WkFolgeFalsch);
        EXPECT_EQ(offen, 4);
        EXPECT_EQ(m.asked, 0);
    }
    EXPECT_EQ(inhalt(z.folder()), mitWk);
    EXPECT_NE(vorher, mitWk);
}

TEST(VeranstaltungsImport, MatchedEventsAndCancelledClubs) {
    ScriptedMessages msgs;
    ZweiMeets m;
    Meet& z = m.ziel.meet();
    m.ziel.changeEvent(1, [](WkTitelSatz& w) { w.Name.set(" 100 m Freistil weiblich"); });
    auto f = m.fragen();
    // Only the breaststroke event is imported, into the event of the same number.
    f.wkZuordnung = [](WkZuordnung& k) {
        k.setze(2, 2);
        return true;
    };
    ASSERT_EQ(ImportiereVeranstaltung(Schreibrecht::fuerTests(), z, m.quelle.meet(), f), ImportAusgang::Importiert);
    EXPECT_EQ(m.meldungen(1).size(), 1u);
    EXPECT_EQ(m.meldungen(2).size(), 3u);
    EXPECT_EQ(m.meldungen(3).size(), 1u);

    // Cancelling the second club: the first stays, no names are added.
    const qint64 namen = z.namenDatei().count();
    const qint64 vereine = z.vereineDatei().count();
    int n = 0;
    f.verein = [&](const Vereinssatz&) -> std::optional<ImportVereinsziel> {
        if (++n == 2) return std::nullopt;
        return ImportVereinsziel{m.ziel.addClub("Neu", "NEU"), false};
    };
    EXPECT_EQ(ImportiereVeranstaltung(Schreibrecht::fuerTests(), z, m.quelle.meet(), f), ImportAusgang::Abgebrochen);
    EXPECT_TRUE(msgs.anyContains("Importierte Vereine müssen per Hand gelöscht werden."));
    EXPECT_EQ(z.vereineDatei().count(), vereine + 1);
    EXPECT_EQ(z.namenDatei().count(), namen);
}

// The import runs while another workstation enters swimmers, entries and relays into
// the target: every record keeps its own number, no two entries share legs, and the
// imported entries name the imported swimmers.
TEST(VeranstaltungsImport, AnotherWorkstationEnteringMeanwhileLosesNothing) {
    ScriptedMessages msgs;
    ZweiMeets m;
    constexpr int kQuelle = 120, kNebenbei = 150;
    test::MeetBuilder& qb = *m.quelle.builder;
    for (int i = 0; i < kQuelle; ++i) {
        const int p = qb.addSwimmer(m.quelle.clubNord, QStringLiteral("Q%1").arg(i), "Eva", "2010", 'W');
        qb.addEntry(m.quelle.wkFreistil, p);
        if (i % 4 == 0) qb.addEntry(m.quelle.wkStaffel, qb.addSwimmer(m.quelle.clubNord, QStringLiteral("QS%1").arg(i), "", "", 'S'));
    }
    const int club = m.ziel.addClub("SV Neben", "NEBEN");
    Meet& z = m.ziel.meet();
    const auto codes = test::inKindprozessen(2, [&](int station) {
        if (station == 0)
            return ImportiereVeranstaltung(Schreibrecht::fuerTests(), z, m.quelle.meet(), m.fragen()) == ImportAusgang::Importiert
                       ? 0
                       : 1;
        for (int i = 0; i < kNebenbei; ++i) {
            const int p = m.ziel.addSwimmer(club, QStringLiteral("N%1").arg(i), "Ida", "2011", 'W');
            if (AddEntry(z, false, i % 2 ? 1 : 3, p, " 1:00,00", false, true, false) <= 0) return 1;
        }
        return 0;
    });
    EXPECT_EQ(codes, (std::vector<int>{0, 0}));

    const auto namen = z.namenDatei().readAll();
    QMap<QString, int> wieOft;
    for (size_t i = 1; i < namen.size(); ++i) {
        ASSERT_EQ(size_t(namen[i].SatzNr), i);
        ++wieOft[namen[i].Familienname.text()];
    }
    for (int i = 0; i < kQuelle; ++i) EXPECT_EQ(wieOft.value(QStringLiteral("Q%1").arg(i)), 1) << i;
    for (int i = 0; i < kNebenbei; ++i) EXPECT_EQ(wieOft.value(QStringLiteral("N%1").arg(i)), 1) << i;
    for (int wk = 1; wk <= 3; ++wk) {
        const auto meldungen = m.meldungen(wk);
        const Staffelbeine beine(z, wk);
        std::vector<char> belegt;
        for (size_t e = 1; e < meldungen.size(); ++e) {
            ASSERT_EQ(size_t(meldungen[e].SatzNr), e);
            ASSERT_LT(size_t(meldungen[e].Name), namen.size());
            for (const Staffelsatz& s : beine.von(meldungen[e])) {
                ASSERT_LT(size_t(s.SatzNr), beine.saetze().size());
                EXPECT_EQ(recordBytes(beine.saetze()[s.SatzNr]), recordBytes(s)) << "Bein am falschen Satz";
                belegt.resize(beine.saetze().size(), 0);
                EXPECT_FALSE(belegt[s.SatzNr]) << "Satz " << s.SatzNr << " zweimal vergeben";
                belegt[s.SatzNr] = 1;
            }
        }
    }
}

} // namespace
} // namespace wellar::meet
