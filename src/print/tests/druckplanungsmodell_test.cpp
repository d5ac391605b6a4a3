#include "druckplanungsmodell.h"

#include "kindprozesse.h"
#include "meetbuilder.h"
#include "recordfile.h"
#include "satzvergabe.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace wellar {
namespace {

using test::EventSpec;
using test::MeetBuilder;
using test::ScriptedMessages;

int zeichen(const QString& t) { return int(t.size()) * 10; }

// Three events: 1 and 2 in section 1, "3a" in section 2.
struct Planmeet {
    MeetBuilder b;
    Planmeet() {
        b.title(QStringLiteral("Kreismeisterschaften"));
        EventSpec e;
        b.addEvent(e);
        b.addEvent(e);
        e.alpha = QStringLiteral("3a");
        e.abschnitt = 2;
        b.addEvent(e);
    }
    Druckplanungsmodell modell(Planmodus m = Planmodus::Plan) {
        Druckplanungsmodell p(b.meet(), m, zeichen);
        p.oeffne();
        return p;
    }
    RecordFile<DruckePlanenSatz> datei() { return RecordFile<DruckePlanenSatz>(b.meet().path(kDruckplanungDat)); }
};

TEST(Druckplanungsmodell, FirstOpeningWritesTheTemplateRecordOnly) {
    Planmeet pm;
    Druckplanungsmodell p = pm.modell();
    EXPECT_EQ(QFileInfo(pm.b.meet().path(kDruckplanungDat)).size(), 18383);
    EXPECT_EQ(p.bezeichnungen(), QStringList{kNeuePlanung});
    EXPECT_EQ(p.verfuegbar().size(), 17);
    EXPECT_TRUE(p.geplant().isEmpty());

    Druckplanungsmodell g = pm.modell(Planmodus::Medaillengruppen);
    EXPECT_EQ(g.bezeichnungen(), QStringList{kNeueGruppe});
    EXPECT_TRUE(QFileInfo::exists(pm.b.meet().path(kSpiegelProfileDat)));  // created empty
    EXPECT_TRUE(g.verfuegbar().isEmpty());
}

TEST(Druckplanungsmodell, ProposalsBuildTheirJobsAndAnUnsavedOneRunsNothing) {
    Planmeet pm;
    ScriptedMessages meldungen;
    Druckplanungsmodell p = pm.modell();
    p.meldeergebnisVorschlag();
    EXPECT_EQ(p.geplant(), (QStringList{"Titelblatt\tMeldeergebnis", "Zahl der Meldungen (komplett)\t1-3a",
                                        "Wettkampffolge\t1-3a", "Kampfgericht\t1", "Kampfgericht\t2",
                                        "Meldeergebnis\t1-3a"}));
    EXPECT_EQ(p.aktuellePlanung.EinzelAuftrag[0].Text4.trimmed(), QStringLiteral("Kreismeisterschaften"));

    // "starten": the question to save; "Ja" meets the template's name and is refused.
    meldungen.answer(mrJa);
    p.AbfrageSpeichern();
    ASSERT_EQ(meldungen.shown.size(), 2u);
    EXPECT_EQ(meldungen.shown[0].text, QStringLiteral("Datensatz speichern ?"));
    EXPECT_TRUE(meldungen.shown[1].text.startsWith(QStringLiteral("Die Bezeichnung ist ungültig !")));
    EXPECT_TRUE(p.SpeichernFehler);
    EXPECT_EQ(pm.datei().count(), 1);
    // "Nein": the dialog may close, and SatzNr 0 runs nothing.
    meldungen.answer(mrNein);
    p.AbfrageSpeichern();
    EXPECT_FALSE(p.SpeichernFehler);
    EXPECT_EQ(int(p.aktuellePlanung.SatzNr), 0);

    // The proposal asks again about the unsaved one before it.
    meldungen.answer(mrNein);
    p.protokollVorschlag();
    EXPECT_EQ(p.geplant(), (QStringList{"Titelblatt\tProtokoll", "Zahl der Meldungen (komplett)\t1-3a",
                                        "Wettkampffolge\t1-3a", "Kampfgericht\t1", "Protokoll\t1-2", "Kampfgericht\t2",
                                        "Protokoll\t3a-3a"}));
}

TEST(Druckplanungsmodell, SaveOverwriteRefusalsAndDeleteWithRenumbering) {
    Planmeet pm;
    ScriptedMessages meldungen;
    Druckplanungsmodell p = pm.modell();
    for (const char* name : {"Eins", "Zwei", "Drei", "Vier"}) {
        p.fuegeHinzu(17 - 1);
        p.speichere(true, QString::fromUtf8(name));
        ASSERT_FALSE(p.SpeichernFehler) << name;
    }
    EXPECT_EQ(p.bezeichnungen(), (QStringList{kNeuePlanung, "Eins", "Zwei", "Drei", "Vier"}));
    EXPECT_TRUE(meldungen.anyContains(QStringLiteral("Der Datensatz wurde gespeichert.")));

    // A name with '#' and a declined overwrite save nothing.
    meldungen.shown.clear();
    p.speichere(true, QStringLiteral("A#B"));
    EXPECT_TRUE(p.SpeichernFehler);
    meldungen.answer(mrNein);
    p.speichere(true, QStringLiteral("zwei"));
    EXPECT_TRUE(p.SpeichernFehler);
    EXPECT_TRUE(meldungen.shown.back().text.startsWith(QStringLiteral("Ein Datensatz \"zwei\"\nist bereits vorhanden !")));
    EXPECT_EQ(pm.datei().count(), 5);

    // Deleting record 3 of five ("Drei" is record 3): 4 becomes 3.
    meldungen.answer(mrNein);  // the pending change from above is not saved
    ASSERT_TRUE(p.waehle(3));
    meldungen.answer(mrJa);
    p.loesche();
    const std::vector<DruckePlanenSatz> alle = pm.datei().readAll();
    ASSERT_EQ(alle.size(), 4u);
    EXPECT_EQ(alle[3].Bezeichnung.text(), QStringLiteral("Vier"));
    for (size_t i = 0; i < alle.size(); ++i) EXPECT_EQ(int(alle[i].SatzNr), int(i));
    EXPECT_EQ(int(p.aktuellePlanung.SatzNr), 0);
    EXPECT_TRUE(QDir(pm.b.meetFolder()).entryList({QStringLiteral("Druckplanung.*")}, QDir::Files) ==
                QStringList{kDruckplanungDat});

    // The template can be neither deleted nor saved under its own name.
    meldungen.answer(mrJa);
    p.loesche();
    EXPECT_EQ(meldungen.shown.back().text, QStringLiteral("Dieser Datensatz\nkann nicht\ngelöscht werden."));
    EXPECT_EQ(pm.datei().count(), 4);
}

// Two stations on one plan file: B loaded its list and chose "P3" before A deleted
// "P1" (which renumbers the rest). B's delete takes P3, never P4 that now stands at 3;
// a plan A changed meanwhile is not deleted by B.
TEST(Druckplanungsmodell, DeleteAndSaveFindTheChosenPlanAfterAnotherStationRenumbered) {
    Planmeet pm;
    ScriptedMessages meldungen;
    Druckplanungsmodell a = pm.modell();
    for (const char* name : {"P1", "P2", "P3", "P4"}) {
        a.fuegeHinzu(17 - 1);
        a.speichere(true, QString::fromUtf8(name));
        ASSERT_FALSE(a.SpeichernFehler) << name;
    }
    const auto namen = [&] {
        QStringList n;
        for (const DruckePlanenSatz& r : pm.datei().readAll()) n << r.Bezeichnung.text();
        return n;
    };
    Druckplanungsmodell b = pm.modell();
    const QStringList liste = b.bezeichnungen();  // B's drop-down list
    ASSERT_TRUE(b.waehle(3, liste[3]));
    ASSERT_TRUE(a.waehle(1, QStringLiteral("P1")));
    meldungen.answer(mrJa);
    a.loesche();
    ASSERT_EQ(namen(), (QStringList{kNeuePlanung, "P2", "P3", "P4"}));
    meldungen.answer(mrJa);
    b.loesche();
    EXPECT_EQ(namen(), (QStringList{kNeuePlanung, "P2", "P4"}));
    for (size_t i = 0; i < pm.datei().readAll().size(); ++i) EXPECT_EQ(int(pm.datei().read(qint64(i)).SatzNr), int(i));

    // A line of B's old list is found by its name: "P4" (line 4) now stands at 2.
    ASSERT_TRUE(b.waehle(4, liste[4]));
    EXPECT_EQ(b.aktuellePlanung.Bezeichnung.text(), QStringLiteral("P4"));
    EXPECT_EQ(int(b.aktuellePlanung.SatzNr), 2);
    // A line whose record is gone loads nothing and says so.
    meldungen.shown.clear();
    EXPECT_FALSE(b.waehle(3, liste[3]));
    ASSERT_FALSE(meldungen.shown.empty());
    EXPECT_TRUE(meldungen.shown.back().text.contains(QStringLiteral("gelöscht")));

    // A changes P4 while B shows it: B's delete is refused, A's change stays.
    ASSERT_TRUE(a.waehle(2, QStringLiteral("P4")));
    a.fuegeHinzu(13 - 1);
    meldungen.answer(mrJa);
    a.speichere(true, QStringLiteral("P4"));
    ASSERT_FALSE(a.SpeichernFehler);
    meldungen.shown.clear();
    meldungen.answer(mrJa);
    b.loesche();
    EXPECT_EQ(namen(), (QStringList{kNeuePlanung, "P2", "P4"}));
    ASSERT_FALSE(meldungen.shown.empty());
    EXPECT_TRUE(meldungen.shown.back().text.contains(QStringLiteral("an einem anderen Arbeitsplatz")));
    Druckplanungsmodell c = pm.modell();
    ASSERT_TRUE(c.waehle(2, QStringLiteral("P4")));
    EXPECT_EQ(c.geplant(), a.geplant());
    EXPECT_TRUE(c.geplant().last().startsWith(QStringLiteral("DSV-Form 105")));
}

// A line chosen by its name is the plan of that name, while another station deletes
// and saves plans before it (so its number changes between any two readings).
TEST(Druckplanungsmodell, ChoosingByNameLoadsThatPlanWhileAnotherStationRenumbers) {
    Planmeet pm;
    ScriptedMessages meldungen;
    Druckplanungsmodell a = pm.modell();
    for (const char* name : {"A", "Z", "B"}) {
        a.fuegeHinzu(17 - 1);
        a.speichere(true, QString::fromUtf8(name));
        ASSERT_FALSE(a.SpeichernFehler) << name;
    }
    const std::vector<DruckePlanenSatz> azb = pm.datei().readAll();
    ASSERT_EQ(azb.size(), size_t(4));
    // "A" deleted before "Z" and saved again behind it, and back: "Z" is record 2, then 1.
    std::vector<DruckePlanenSatz> zab = {azb[0], azb[2], azb[1], azb[3]};
    for (size_t i = 0; i < zab.size(); ++i) zab[i].SatzNr = int16_t(i);
    constexpr int kWahlen = 400;
    const auto codes = test::inKindprozessen(2, [&](int station) {
        const RecordFile<DruckePlanenSatz> datei = pm.datei();
        if (station == 1) {
            for (int k = 0; k < 4 * kWahlen; ++k)
                unterSatzsperre(datei, [&](const QByteArray&) { datei.replaceAll(k % 2 ? azb : zab); });
            return 0;
        }
        Druckplanungsmodell p = pm.modell();
        for (int i = 0; i < kWahlen; ++i) {
            if (!p.waehle(0, QStringLiteral("Z"))) return 2;
            if (p.aktuellePlanung.Bezeichnung.text() != u"Z") return 1;
        }
        return 0;
    });
    EXPECT_EQ(codes, (std::vector<int>{0, 0}));
}

// Another station deletes a plan while the saved one is being confirmed: the plan
// saved stays the one shown, not a read of its old number beyond the shortened file.
TEST(Druckplanungsmodell, ASavedPlanStaysShownWhileAnotherStationDeletesBeforeIt) {
    Planmeet pm;
    ScriptedMessages meldungen;
    Druckplanungsmodell a = pm.modell();
    for (const char* name : {"P1", "P2"}) {
        a.fuegeHinzu(17 - 1);
        a.speichere(true, QString::fromUtf8(name));
        ASSERT_FALSE(a.SpeichernFehler) << name;
    }
    Druckplanungsmodell b = pm.modell();
    ASSERT_TRUE(b.waehle(1, QStringLiteral("P1")));
    bool geloescht = false;
    meldungen.beimZeigen = [&](const Meldung& m) {
        if (geloescht || !m.text.contains(QStringLiteral("gespeichert."))) return;
        geloescht = true;
        meldungen.answer(mrJa);
        b.loesche();
    };
    a.fuegeHinzu(13 - 1);
    ASSERT_NO_THROW(a.speichere(true, QStringLiteral("P3")));
    meldungen.beimZeigen = nullptr;
    ASSERT_TRUE(geloescht);
    EXPECT_FALSE(a.SpeichernFehler);
    EXPECT_EQ(a.aktuellePlanung.Bezeichnung.text(), QStringLiteral("P3"));
    QStringList namen;
    for (const DruckePlanenSatz& r : pm.datei().readAll()) namen << r.Bezeichnung.text();
    EXPECT_EQ(namen, (QStringList{kNeuePlanung, "P2", "P3"}));
    // Changed again, it is written over itself where it stands now.
    a.fuegeHinzu(17 - 1);
    meldungen.answer(mrJa);
    a.speichere(true, QStringLiteral("P3"));
    EXPECT_FALSE(a.SpeichernFehler);
    Druckplanungsmodell c = pm.modell();
    ASSERT_TRUE(c.waehle(2, QStringLiteral("P3")));
    EXPECT_EQ(c.geplant(), a.geplant());
    EXPECT_EQ(c.geplant().size(), 4);  // P2's two jobs, one added before and one after the save
}

// A plan deleted on one station while others save new ones: every new plan stays.
TEST(Druckplanungsmodell, PlansSavedWhileAnotherIsDeletedStay) {
    Planmeet pm;
    ScriptedMessages meldungen;
    pm.modell();
    constexpr int kJe = 8;
    const auto codes = test::inKindprozessen(4, [&](int station) {
        Druckplanungsmodell p = pm.modell();
        for (int j = 0; j < kJe; ++j) {
            p.fuegeHinzu(17 - 1);
            p.speichere(true, QStringLiteral("S%1-%2").arg(station).arg(j));
            if (p.SpeichernFehler) return 1;
            if (station == 0) {
                meldungen.answer(mrJa);
                p.loesche();
            }
        }
        return 0;
    });
    EXPECT_EQ(codes, std::vector<int>(4, 0));
    const std::vector<DruckePlanenSatz> alle = pm.datei().readAll();
    EXPECT_EQ(alle.size(), size_t(1 + 3 * kJe));
    for (size_t i = 1; i < alle.size(); ++i) EXPECT_FALSE(alle[i].Bezeichnung.text().startsWith(QStringLiteral("S0-"))) << i;
}

// A plan made for more events and sections than the meet has now (events not entered
// yet, or a copied meet folder): the copy shown is lowered to the meet, the file keeps
// the plan's ranges until the user saves.
TEST(Druckplanungsmodell, ChoosingLowersValuesBeyondTheMeetInTheCopyShownAndFiftyJobsFillAPlan) {
    Planmeet pm;
    ScriptedMessages meldungen;
    pm.modell();
    DruckePlanenSatz alt = planVorlage();
    alt.SatzNr = 1;
    alt.Bezeichnung.set(QStringLiteral("Alt"));
    alt.EinzelAuftrag[0] = neuerAuftrag(7, 9, 4);
    alt.EinzelAuftrag[1] = neuerAuftrag(11, 8, 4);
    alt.EinzelAuftrag[2] = neuerAuftrag(2, 9, 5);
    pm.datei().append(alt);
    const auto bytes = [&] {
        QFile f(pm.b.meet().path(kDruckplanungDat));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray vorher = bytes();
    Druckplanungsmodell p = pm.modell();
    ASSERT_TRUE(p.waehle(1));
    EXPECT_EQ(int(p.aktuellePlanung.EinzelAuftrag[0].Wert2), 3);
    EXPECT_EQ(int(p.aktuellePlanung.EinzelAuftrag[1].Wert1), 3);
    EXPECT_EQ(int(p.aktuellePlanung.EinzelAuftrag[2].Wert2), 2);
    EXPECT_EQ(p.geplant()[0], QStringLiteral("Protokoll\t1-3a"));
    // Looking is no change: leaving it for another plan asks nothing and writes nothing.
    p.AbfrageSpeichern();
    EXPECT_FALSE(p.SpeichernFehler);
    EXPECT_EQ(int(p.aktuellePlanung.SatzNr), 1);
    ASSERT_TRUE(p.waehle(0));
    EXPECT_TRUE(meldungen.shown.empty());
    EXPECT_TRUE(bytes() == vorher);

    // Saved by the user (over its own name): the lowered values are written.
    ASSERT_TRUE(p.waehle(1));
    meldungen.answer(mrJa);
    p.speichere();
    EXPECT_FALSE(p.SpeichernFehler);
    const DruckePlanenSatz neu = pm.datei().read(1);
    EXPECT_EQ(int(neu.EinzelAuftrag[0].Wert2), 3);
    EXPECT_EQ(int(neu.EinzelAuftrag[1].Wert1), 3);
    EXPECT_EQ(int(neu.EinzelAuftrag[2].Wert2), 2);
    EXPECT_EQ(int(neu.EinzelAuftrag[0].Wert1), 1);

    for (int i = 3; i < 50; ++i) EXPECT_GE(p.fuegeHinzu(17 - 1), 0) << i;
    EXPECT_FALSE(p.kannHinzufuegen());
    EXPECT_EQ(p.fuegeHinzu(17 - 1), -1);
    EXPECT_EQ(p.geplant().size(), 50);

    // Moving and removing keep the order of the others.
    const int z = p.runter(0);
    EXPECT_EQ(z, 1);
    EXPECT_TRUE(p.geplant()[1].startsWith(QStringLiteral("Protokoll")));
    p.entferne(0);
    EXPECT_TRUE(p.geplant()[0].startsWith(QStringLiteral("Protokoll")));
    EXPECT_TRUE(p.kannHinzufuegen());
}

TEST(Druckplanungsmodell, PicturesOnlyFromTheMeetsGraphicsFolder) {
    Planmeet pm;
    ScriptedMessages meldungen;
    Druckplanungsmodell p = pm.modell();
    const QString grafik = pm.b.meet().path(QStringLiteral("Grafik"));
    QDir().mkpath(grafik);
    const auto lege = [](const QString& pfad) {
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        f.write("GIF89a");
    };
    lege(grafik + QStringLiteral("/logo.gif"));
    lege(pm.b.meetFolder() + QStringLiteral("/fremd.gif"));
    QFile::link(pm.b.meetFolder() + QStringLiteral("/fremd.gif"), grafik + QStringLiteral("/link.gif"));
    EinzelAuftragSatz e;
    e.leeren();

    EXPECT_TRUE(p.setzeBild(e, grafik + QStringLiteral("/logo.gif")));
    EXPECT_EQ(e.Text1.trimmed(), QStringLiteral("logo.gif"));
    EXPECT_TRUE(p.bildLabel(e.Text1.text()).endsWith(QStringLiteral("\\ Grafik \\ logo.gif")));
    for (const QString& falsch : {pm.b.meetFolder() + QStringLiteral("/fremd.gif"),
                                  grafik + QStringLiteral("/../fremd.gif"), grafik + QStringLiteral("/link.gif")}) {
        meldungen.shown.clear();
        EXPECT_FALSE(p.setzeBild(e, falsch)) << falsch.toStdString();
        EXPECT_EQ(e.Text1.trimmed(), QString());
        ASSERT_EQ(meldungen.shown.size(), 1u);
        EXPECT_EQ(meldungen.shown[0].text, QStringLiteral("Die Bilddatei\n\nliegt   n i c h t   im\n\nvorgegebenen Verzeichnis."));
    }
}

} // namespace
} // namespace wellar
