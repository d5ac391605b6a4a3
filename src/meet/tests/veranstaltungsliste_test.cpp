// The meet list: which folders are listed, their lines and orders, and the choice
// of a meet through the list's OK.
#include "veranstaltungsliste.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "standard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace wellar {
namespace {

using test::MeetBuilder;
using test::ScriptedMessages;

void kopiereOrdner(const QString& von, const QString& nach) {
    QDir().mkpath(nach);
    QDir d(von);
    for (const QFileInfo& fi : d.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (fi.isDir())
            kopiereOrdner(fi.filePath(), nach + '/' + fi.fileName());
        else
            QFile::copy(fi.filePath(), nach + '/' + fi.fileName());
    }
}

// A data folder with the builder's meet as a template for further meets.
class Liste : public ::testing::Test {
protected:
    MeetBuilder b;
    ScriptedMessages msgs;

    Liste() {
        // The template meet itself stays out of the list: no 912-byte title.
        QFile::rename(b.meetFolder() + "Veranst.Tit", b.meetFolder() + "Veranst.Vorlage");
        schreibeStandardDateien(b.ctx().veranFolder(), StandardDateien{});
    }

    QString veran() { return b.ctx().veranFolder(); }

    // A meet folder `ordner` named `name` with events on the given days.
    QString meet(const QString& ordner, const QString& name, const QStringList& tage, double version = 51002) {
        const QString pfad = veran() + ordner + '/';
        kopiereOrdner(b.meetFolder(), pfad);
        QFile::rename(pfad + "Veranst.Vorlage", pfad + "Veranst.Tit");
        RecordFile<VeranstaltungTitSatz> tit(pfad + "Veranst.Tit");
        auto t = tit.read(0);
        t.Veranstaltungsname.set(name);
        t.Datenversion = version;
        tit.write(0, t);
        RecordFile<WkTitelSatz> wk(pfad + "WkTitel.Dat");
        auto w = wk.read(0);
        for (const QString& tag : tage) {
            w.Datum.set(tag);
            wk.append(w);
        }
        return pfad;
    }

    std::vector<VeranstaltungsEintrag> lies(bool dialogStart = false, bool pflegen = true) {
        ListenAufbau a;
        a.dialogStart = dialogStart;
        a.ordnerPflegen = pflegen;
        return leseVeranstaltungen(b.ctx(), a);
    }
};

TEST_F(Liste, ListsMeetsWithTheirDatesAndLeavesOutOtherFolders) {
    meet("Meet1", "Zeta Cup", {"12.05.2023", "13.05.2023", "14.05.2023"});
    meet("ALPHA", "Alpha Pokal", {"01.03.2024"});
    meet("LEER", "Leeres Meeting", {});
    const QString kaputt = meet("KAPUTT", "Kaputt", {"01.01.2024"});
    QFile f(kaputt + "Veranst.Tit");
    f.open(QIODevice::Append);
    f.write("x");
    f.close();
    QDir().mkpath(veran() + "KEINMEET");

    const auto e = lies();
    const QStringList z = sortierteZeilen(e, 'B', false);
    EXPECT_EQ(z, (QStringList{"Alpha Pokal\t01.03.2024\tALPHA", "Leeres Meeting\t??.??.????\tLEER",
                              "Zeta Cup\t12.05.-14.05.2023\tMEET1"}));
    // The folder got its upper-case name and its sub-folders.
    EXPECT_TRUE(QFileInfo(veran() + "MEET1").isDir());
    EXPECT_FALSE(QFileInfo(veran() + "Meet1").exists());
    for (const char* sub : {"TEMP", "Export", "Import", "Omega"})
        EXPECT_TRUE(QFileInfo(resolvePath(veran() + "LEER/" + sub)).isDir()) << sub;

    b.ctx().standard.StdDatumEuropa = true;
    EXPECT_EQ(sortierteZeilen(e, 'B', true)[1], "Leeres Meeting\t????" "-??" "-??\tLEER");
    EXPECT_EQ(sortierteZeilen(e, 'B', true)[2], "Zeta Cup\t2023-05-12/05-14\tMEET1");
    EXPECT_EQ(prSetzeDatum(b.ctx(), "MEET1"), "2023-05-12/05-14");
}

TEST_F(Liste, SortOrdersByNameDateAndFolderInBothDirections) {
    meet("C_ORDNER", "beta", {"01.06.2023"});
    meet("A_ORDNER", "Gamma", {"01.06.2023"});
    meet("B_ORDNER", "Alpha", {"15.01.2024", "16.01.2024"});
    const auto e = lies();
    auto ordner = [&](char art) {
        QStringList o;
        for (const QString& z : sortierteZeilen(e, art, false)) o << ordnerAusZeile(z);
        return o.join(',');
    };
    EXPECT_EQ(ordner('B'), "B_ORDNER,C_ORDNER,A_ORDNER"); // case-insensitive: Alpha, beta, Gamma
    EXPECT_EQ(ordner('b'), "A_ORDNER,C_ORDNER,B_ORDNER");
    // Same dates sort by name; the descending order reverses the whole list.
    EXPECT_EQ(ordner('D'), "C_ORDNER,A_ORDNER,B_ORDNER");
    EXPECT_EQ(ordner('d'), "B_ORDNER,A_ORDNER,C_ORDNER");
    EXPECT_EQ(ordner('O'), "A_ORDNER,B_ORDNER,C_ORDNER");
    EXPECT_EQ(ordner('o'), "C_ORDNER,B_ORDNER,A_ORDNER");
}

TEST(ListeSortierung, HeaderPressesSwitchTheOrder) {
    struct Fall {
        char spalte, vorher, nachher;
    } faelle[] = {{'B', 'B', 'b'}, {'B', 'd', 'B'}, {'B', 'b', 'B'}, {'O', 'O', 'o'}, {'O', 'B', 'O'},
                  {'D', 'd', 'D'}, {'D', 'B', 'd'}, {'D', 'D', 'd'}};
    for (const auto& f : faelle) EXPECT_EQ(naechsteSortierung(f.spalte, f.vorher), f.nachher) << f.spalte << f.vorher;
}

TEST_F(Liste, FoldersDifferingOnlyInCaseAreBothKept) {
    meet("MEET1", "Groß", {"01.01.2024"});
    meet("Meet1", "Klein", {"02.01.2024"});
    const QStringList z = sortierteZeilen(lies(), 'B', false);
    EXPECT_EQ(z, (QStringList{"Groß\t01.01.2024\tMEET1", "Klein\t02.01.2024\tMeet1"}));
    EXPECT_TRUE(QFileInfo(veran() + "Meet1").isDir());
    EXPECT_EQ(SucheListeneintrag(b.ctx(), z, veran() + "Meet1/"), 1);
    EXPECT_EQ(SucheListeneintrag(b.ctx(), z, veran() + "MEET1/"), 0);
    EXPECT_EQ(SucheListeneintrag(b.ctx(), z, veran() + "meet1"), 0); // no exact match: the first by case
}

TEST_F(Liste, DateAndFolderBuildsOnlyRead) {
    const QString pfad = meet("Klein", "Meeting", {"01.01.2024"});
    QDir(pfad + "Omega").removeRecursively();
    const auto e = lies(false, false);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].ordner, "Klein");
    EXPECT_TRUE(QFileInfo(veran() + "Klein").isDir());
    EXPECT_FALSE(QFileInfo(pfad + "Omega").exists());
}

TEST_F(Liste, SelectionFollowsPathThenCurrentMeet) {
    meet("EINS", "Eins", {"01.01.2024"});
    meet("ZWEI", "Zwei", {"02.01.2024"});
    const QStringList z = sortierteZeilen(lies(), 'B', false);
    const QString keine = Meet::kKeineVeranstaltung;
    EXPECT_EQ(MarkiereVeranstaltung(b.ctx(), z, veran() + "ZWEI/", keine), 1);
    EXPECT_EQ(MarkiereVeranstaltung(b.ctx(), z, veran() + "WEG/", veran() + "EINS/"), 0);
    EXPECT_EQ(MarkiereVeranstaltung(b.ctx(), z, keine, keine), -1);
    EXPECT_EQ(MarkiereVeranstaltung(b.ctx(), z, keine, veran() + "ZWEI/"), 1);
}

TEST_F(Liste, DialogStartClampsEventFieldsAndReportsUnusableFolders) {
    const QString pfad = meet("REPAR", "Reparatur", {"01.01.2024"});
    RecordFile<WkTitelSatz> wk(pfad + "WkTitel.Dat");
    auto w = wk.read(1);
    w.Zwischenzeiten = 45;
    w.Staffelteilnehmer = 120;
    wk.write(1, w);
    // A folder whose upgrade fails is reported and left out; the others go on.
    const QString kaputt = meet("KAPUTT", "Kaputt", {"01.01.2024"}, 5603);
    QFile::remove(kaputt + "WkTitel.Dat");
    const QString uralt = meet("URALT", "Uralt", {});
    QFile::resize(uralt + "Veranst.Tit", 562);

    const auto e = lies(true);
    EXPECT_EQ(wk.read(1).Zwischenzeiten, 30);
    EXPECT_EQ(wk.read(1).Staffelteilnehmer, 99);
    ASSERT_EQ(e.size(), 1u);
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_TRUE(msgs.shown[0].text.startsWith("Die Veranstaltung im Ordner \"KAPUTT\"\nkann nicht aktualisiert werden."));
    EXPECT_TRUE(msgs.shown[1].text.startsWith("Veranstaltungs-Version im Ordner\nURALT\nist zu alt."));
}

TEST_F(Liste, NewerVersionIsWarnedAbout) {
    const QString neu = meet("NEU", "Zukunft", {}, 51003);
    // Each of the two upgrade stages warns.
    lies(true);
    ASSERT_EQ(msgs.shown.size(), 2u);
    for (const auto& m : msgs.shown)
        EXPECT_TRUE(m.text.contains("stammt von einer neueren Programmversion.\n\n5.10.03 \n\n")) << m.text.toStdString();
    QFile::resize(neu + "Veranst.Tit", 1000);
    EXPECT_TRUE(lies(true).empty());
    ASSERT_EQ(msgs.shown.size(), 4u);
    EXPECT_TRUE(msgs.shown[2].text.contains("( FSVeranst = 1000 )"));
    EXPECT_TRUE(msgs.shown[3].text.contains("( FSVeranst = 1000 )"));
}

TEST_F(Liste, MissingVeranFolderIsAnError) {
    b.ctx().dataFolder = b.ctx().dataFolder + "fehlt/";
    EXPECT_THROW(lies(), MeetIoError);
}

// ------------------------------------------------------------------ OK of the list

class Wahl : public Liste {
protected:
    Meet meetObj{b.ctx()};
    QString sicher;
    int zurueckgesetzt = 0;
    bool mitLaufuebersicht = false;
    MeetWechselHooks hooks{[this](bool lauf) {
                               ++zurueckgesetzt;
                               mitLaufuebersicht = lauf;
                           },
                           {}};

    AuswahlOk ok(const QString& ordner, AuswahlModus modus = {}) {
        return SchalterOK(meetObj, modus, ordner.isEmpty() ? QStringList{} : QStringList{ordner}, sicher, hooks);
    }
};

TEST_F(Wahl, ChangingMeetsOffersBackupOfThePreviousOne) {
    meet("A", "A", {"01.01.2024"});
    meet("B", "B", {"01.01.2024"});
    meetObj.setFolder(veran() + "A/");
    msgs.answer(mrJa);
    EXPECT_EQ(ok("B"), AuswahlOk::Gewaehlt);
    EXPECT_EQ(meetObj.folder(), veran() + "B/");
    EXPECT_EQ(sicher, veran() + "A/");
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "Bitte erstellen Sie eine Sicherheitskopie des Verzeichnisses\n" + veran() +
                                      "A/\n\nDaten sichern ?");
    EXPECT_EQ(msgs.shown[0].art, 'W');
    EXPECT_EQ(msgs.shown[0].stufe, 2);
    EXPECT_EQ(zurueckgesetzt, 1);
    EXPECT_TRUE(mitLaufuebersicht);
}

TEST_F(Wahl, NoQuestionWithoutFullAccessOrWithoutPreviousMeet) {
    meet("A", "A", {"01.01.2024"});
    meet("B", "B", {"01.01.2024"});
    EXPECT_EQ(ok("A"), AuswahlOk::Gewaehlt); // from "########"
    b.ctx().fullAccess = false;
    EXPECT_EQ(ok("B"), AuswahlOk::Gewaehlt);
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_TRUE(sicher.isEmpty());
    EXPECT_EQ(zurueckgesetzt, 2);
    EXPECT_FALSE(mitLaufuebersicht);
}

TEST_F(Wahl, ChoosingTheOpenMeetChangesNothing) {
    const QString a = meet("A", "A", {"01.01.2024"});
    meetObj.setFolder(a);
    sicher = "alt";
    EXPECT_EQ(ok("A"), AuswahlOk::Gewaehlt);
    EXPECT_TRUE(sicher.isEmpty());
    EXPECT_EQ(zurueckgesetzt, 0);
    EXPECT_FALSE(QFileInfo(a + "Export/MEDAILLE.TST").exists());
}

TEST_F(Wahl, MissingTemplatesAreCopiedExistingOnesKept) {
    const QString a = meet("A", "A", {"01.01.2024"});
    for (const QString& n : exportVorlagen()) {
        QFile f(veran() + n);
        f.open(QIODevice::WriteOnly);
        f.write("Vorlage");
    }
    QFile eigen(a + "Export/URK_WK_E.TST");
    eigen.open(QIODevice::WriteOnly);
    eigen.write("eigen");
    eigen.close();
    EXPECT_EQ(ok("A"), AuswahlOk::Gewaehlt);
    for (const QString& n : exportVorlagen()) EXPECT_TRUE(QFileInfo(a + "Export/" + n).isFile()) << n.toStdString();
    QFile k(a + "Export/URK_WK_E.TST");
    k.open(QIODevice::ReadOnly);
    EXPECT_EQ(k.readAll(), "eigen");
}

TEST_F(Wahl, NothingSelectedOlderVersionAndEmailMode) {
    meet("ALT", "Alt", {"01.01.2024"}, 5603);
    meetObj.setFolder(veran() + "X/");
    const QString vorher = meetObj.folder();
    EXPECT_EQ(ok(QString()), AuswahlOk::KeineAuswahl);
    EXPECT_EQ(msgs.shown.back().text, "Veranstaltung konnte nicht ausgewählt werden !");
    EXPECT_EQ(ok("ALT"), AuswahlOk::ZuAlt);
    EXPECT_TRUE(msgs.shown.back().text.contains("ist zu alt."));
    EXPECT_EQ(meetObj.folder(), vorher);

    QStringList gesammelt;
    hooks.sammleMailAdressen = [&](const QStringList& o) { gesammelt = o; };
    AuswahlModus m;
    m.eMail = true;
    EXPECT_EQ(SchalterOK(meetObj, m, {"A", "B"}, sicher, hooks), AuswahlOk::EMail);
    EXPECT_EQ(gesammelt, (QStringList{"A", "B"}));
    EXPECT_FALSE(meetObj.isOpen());
}

TEST_F(Wahl, ImportModeAsksNoBackupButResetsAndCopies) {
    meet("A", "A", {"01.01.2024"});
    meet("B", "B", {"01.01.2024"});
    meetObj.setFolder(veran() + "A/");
    AuswahlModus m;
    m.Import = true;
    EXPECT_EQ(ok("B", m), AuswahlOk::Gewaehlt);
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(zurueckgesetzt, 1);
}

} // namespace
} // namespace wellar
