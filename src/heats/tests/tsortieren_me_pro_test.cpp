#include "heats/protokollsortierung.h"
#include "heats/sortieranfrage.h"
#include "heats/startliste.h"
#include "heats/tsortieren_me_pro.h"

#include "dialoghelfer.h"
#include "echtefragen.h"
#include "scaling.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "testdateien.h"
#include "wktitel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

// Three events with one swum entry each.
struct Dialogmeet {
    ScriptedMessages msgs;
    MeetBuilder b;
    std::vector<int> wks, es;
    Dialogmeet() {
        const int club = b.addClub("SV Nord", "NORD");
        for (const char* alpha : {"1", "2", "3"}) {
            const int wk = b.addEvent({.alpha = alpha});
            const int p = b.addSwimmer(club, QStringLiteral("Name") + alpha, "Vor", "2010", 'W');
            const int e = b.addEntry(wk, p);
            b.setResult(wk, e, 'A', " 1:00,00", 0);
            wks.push_back(wk);
            es.push_back(e);
        }
    }
    Meet& m() { return b.meet(); }
    int protokollLaenge(int wk) { return int(m().eventFile<IndexSatz>(wkdateien::Protokol, wk).count()); }
    void anfrage(const QString& name, const QByteArray& inhalt) { schreibe(b.meetFolder() + name, inhalt); }
};

struct Haken {
    std::function<QStringList(Meet&, int)> wahl;
    explicit Haken(bool mitJahrgangswahl) {
        if (mitJahrgangswahl) protokollSortierHaken().jahrgangsWahl = [](Meet&, int) {
                return [](const QString& j) { return j == QLatin1String("2010"); };
            };
    }
    ~Haken() { protokollSortierHaken() = ProtokollSortierHaken{}; }
};

} // namespace

TEST(TSortieren_Me_Pro, ProtocolModeKeepsOneEventForTheHeatChoice) {
    Dialogmeet d;
    Haken h(true);
    TSortieren_Me_Pro dlg(d.m());
    dlg.SortierArt = 'P';
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Sortieren des Protokolls");
    EXPECT_EQ(dlg.bisWK->currentIndex(), 0);
    dlg.vonWK->setCurrentIndex(2);
    EXPECT_EQ(dlg.bisWK->currentIndex(), 2) << "last follows first";
    EXPECT_TRUE(dlg.CheckLauf->isEnabled());
    dlg.bisWK->setCurrentIndex(1);
    EXPECT_EQ(dlg.vonWK->currentIndex(), 1);
    // "von WK" on the first event already chosen takes the last one.
    dlg.vonWK->setCurrentIndex(0);
    dlg.SpeedVonWKClick();
    EXPECT_EQ(dlg.vonWK->currentIndex(), 0);
    EXPECT_FALSE(dlg.Endzeiten->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.NaStSperren->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.CheckDovrakModulSortieren->isVisibleTo(&dlg));
    dlg.close();
}

TEST(TSortieren_Me_Pro, HeatChoiceRefusesFinals) {
    Dialogmeet d;
    Haken h(true);
    Startliste liste(6, kModusABFinale);
    liste.haengeLaufAn({uint16_t(d.es[0])});
    liste.haengeLaufAn({});
    liste.schreiben(Schreibrecht::fuerTests(), d.m(), d.wks[0]);
    TSortieren_Me_Pro dlg(d.m());
    dlg.SortierArt = 'P';
    dlg.show();
    dlg.CheckLauf->click();
    EXPECT_FALSE(dlg.CheckLauf->isChecked());
    EXPECT_FALSE(dlg.LaufNr->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.NaStSperren->isEnabled());
    dlg.close();
}

TEST(TSortieren_Me_Pro, HeatChoiceWaitsForTheYearChoice) {
    Dialogmeet d;
    Haken h(false);
    TSortieren_Me_Pro dlg(d.m());
    dlg.SortierArt = 'P';
    dlg.show();
    EXPECT_FALSE(dlg.CheckLauf->isEnabled());
    EXPECT_EQ(dlg.CheckLauf->toolTip(), kNochNichtVerfuegbar);
    dlg.close();
}

TEST(TSortieren_Me_Pro, RemoteRequests) {
    Dialogmeet d;
    Haken h(false);
    TSortieren_Me_Pro dlg(d.m());
    dlg.SortierArt = 'P';
    dlg.show();
    dlg.CheckDovrakModulSortieren->click();
    EXPECT_TRUE(dlg.Timer1->isActive());
    EXPECT_EQ(dlg.Timer1->interval(), 5000);
    EXPECT_FALSE(dlg.SchalterOK->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.CancelBtn->text(), "&Ende");

    // Nothing waiting.
    EXPECT_FALSE(dlg.Timer1Timer());

    // Dovrak's spelling and line ends.
    d.anfrage("DOVRAK/sortpro.dat", "ZUV-DOVRAK\r\n   2;   2;\r\n");
    EXPECT_TRUE(dlg.Timer1Timer());
    EXPECT_TRUE(dlg.SortierVorgangOK);
    EXPECT_EQ(d.protokollLaenge(d.wks[1]), 2);
    EXPECT_EQ(d.protokollLaenge(d.wks[0]), 1);
    EXPECT_EQ(protokollSperre(d.m(), d.wks[1]), 0);
    EXPECT_TRUE(QDir(d.b.meetFolder() + "DOVRAK").entryList(QDir::Files).isEmpty()) << "request taken";
    EXPECT_TRUE(dlg.Timer1->isActive());
    EXPECT_TRUE(d.msgs.shown.empty()) << "no question in an unattended run";
    EXPECT_EQ(dlg.PanelSucheArbeit->text(), "");

    // A wrong marker is thrown away without sorting.
    d.anfrage("DOVRAK/SortPro.dat", "ZUV-DOVRAX\r\n1;1;\r\n");
    EXPECT_TRUE(dlg.Timer1Timer());
    EXPECT_EQ(d.protokollLaenge(d.wks[0]), 1);
    EXPECT_FALSE(QFileInfo::exists(d.b.meetFolder() + "DOVRAK/SortPro.dat"));
    EXPECT_EQ(dlg.PanelSucheArbeit->text(), "ungültige Anfrage verworfen");

    // A request written while a sort runs waits for the next tick.
    protokollSortierHaken().nachschwimmerAktiv = [&] {
        d.anfrage("DOVRAK/sortpro.dat", "ZUV-DOVRAK\r\n3;3;\r\n");
        protokollSortierHaken().nachschwimmerAktiv = nullptr;
        return false;
    };
    d.anfrage("DOVRAK/sortpro.dat", "ZUV-DOVRAK\r\n1;1;\r\n");
    EXPECT_TRUE(dlg.Timer1Timer());
    EXPECT_EQ(d.protokollLaenge(d.wks[0]), 2);
    EXPECT_EQ(d.protokollLaenge(d.wks[2]), 1);
    EXPECT_TRUE(dlg.Timer1Timer());
    EXPECT_EQ(d.protokollLaenge(d.wks[2]), 2);

    // A failed run shows its state.
    schreibe(d.b.meetFolder() + kSortProtSperre, QByteArray());
    d.anfrage("DOVRAK/sortpro.dat", "ZUV-DOVRAK\r\n1;1;\r\n");
    EXPECT_TRUE(dlg.Timer1Timer());
    EXPECT_FALSE(dlg.SortierVorgangOK);
    EXPECT_TRUE(dlg.isVisible()) << "the remote sorter stays open";
    EXPECT_TRUE(dlg.PanelSucheArbeit->text().contains("n i c h t  erfolgreich"));

    dlg.CheckDovrakModulSortieren->click();
    EXPECT_FALSE(dlg.Timer1->isActive());
    EXPECT_TRUE(dlg.CancelBtn->isEnabled());
    dlg.close();
}

TEST(TSortieren_Me_Pro, RequestRange) {
    Dialogmeet d;
    int von = 0, bis = 0;
    EXPECT_TRUE(leseSortierbereich(d.m(), "ZUV-DOVRAK\n3;1;\n", von, bis));
    EXPECT_EQ(von, 3);
    EXPECT_EQ(bis, 1);
    EXPECT_FALSE(leseSortierbereich(d.m(), "ZUV-DOVRAK\n9;1;\n", von, bis));
    EXPECT_FALSE(leseSortierbereich(d.m(), "ZUV-DOVRAK\n1;9;\n", von, bis));
    EXPECT_FALSE(leseSortierbereich(d.m(), "ZUV-DOVRAK \n1;1;\n", von, bis));
    EXPECT_FALSE(leseSortierbereich(d.m(), "ZUV-DOVRAK\n", von, bis));
}

TEST(TSortieren_Me_Pro, OkRunsTheModesWork) {
    Dialogmeet d;
    Haken h(false);
    {
        TSortieren_Me_Pro dlg(d.m());
        dlg.SortierArt = 'T';
        dlg.show();
        EXPECT_EQ(dlg.LabelProbe->text(), "!   Testprotokoll  !");
        EXPECT_FALSE(dlg.Abmeldungen_E->isVisibleTo(&dlg));
        dlg.SchalterOK->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        for (int wk : d.wks) EXPECT_TRUE(d.m().eventFile<IndexSatz>(wkdateien::TestProt, wk).exists());
    }
    d.msgs.shown.clear();
    {
        TSortieren_Me_Pro dlg(d.m());
        dlg.SortierArt = 'P';
        dlg.SortiereProtokollAutomatischE = true;
        dlg.vorgabeVon = d.wks[1];
        dlg.show();
        EXPECT_FALSE(dlg.vonWK->isEnabled());
        EXPECT_EQ(dlg.vonNr(), d.wks[1]);
        dlg.SchalterOK->click();
        EXPECT_TRUE(dlg.SortierVorgangOK);
        EXPECT_TRUE(dlg.anschliessend_sichern);
        EXPECT_EQ(d.protokollLaenge(d.wks[1]), 2);
        EXPECT_FALSE(d.msgs.anyContains("erfolgreich beendet")) << "opened by another dialog";
    }
    {
        TSortieren_Me_Pro dlg(d.m());
        dlg.SortierArt = 'M';
        dlg.show();
        EXPECT_TRUE(dlg.Pflichtzeit->isVisibleTo(&dlg));
        EXPECT_EQ(dlg.bisWK->currentIndex(), 2);
        dlg.SchalterOK->click();
        EXPECT_EQ(d.m().eventFile<IndexSatz>(wkdateien::Meldlist, d.wks[2]).count(), 2);
    }
}

// The sort over five events, of which the third was not swum, asks about that
// heat while its window-modal progress dialog is about to show (its clock runs
// from the start of the run): the question must take keys.
TEST(TSortieren_Me_Pro, QuestionDuringTheProtocolSortIsAnswerableUnderItsProgressDialog) {
    MeetBuilder b;
    const int club = b.addClub("SV Nord", "NORD");
    for (int i = 1; i <= 5; ++i) {
        const int wk = b.addEvent({.alpha = QString::number(i)});
        const int p = b.addSwimmer(club, QStringLiteral("Name%1").arg(i), "Vor", "2010", 'W');
        const int e = b.addEntry(wk, p);
        b.setLane(wk, 1, 4, e);
        b.setResult(wk, e, i == 3 ? ' ' : 'A', i == 3 ? " 0:00,00" : " 1:00,00", 0);
        if (i == 3) {
            // Heat 1 not swum, heat 2 swum.
            const int zweiter = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("Zweite"), "Vor", "2010", 'W'));
            b.setResult(wk, zweiter, 'A', " 1:00,00", 0);
            b.setLane(wk, 2, 4, zweiter);
        }
        setzeProtokollSperre(b.meet(), wk, 1);
    }
    QWidget haupt;
    haupt.show();
    ui::setHauptfenster(&haupt);
    struct Zurueck {
        ~Zurueck() { ui::setHauptfenster(nullptr); }
    } zurueck;
    EchteFragen fragen;
    Haken h(false);
    TSortieren_Me_Pro dlg(b.meet(), &haupt);
    dlg.SortierArt = 'P';
    dlg.show();
    dlg.vonWK->setCurrentIndex(0);
    dlg.bisWK->setCurrentIndex(4);
    ASSERT_EQ(dlg.bisNr() - dlg.vonNr(), 4);
    dlg.SchalterOK->click();
    ASSERT_FALSE(fragen.texte.isEmpty());
    EXPECT_TRUE(fragen.texte.first().startsWith(QStringLiteral("Für Wettkampf    3 Lauf   1"))) << fragen.texte.join("|").toStdString();
    EXPECT_EQ(fragen.blockiert, 0);
    // The answer (Return: the default "Nein") reached the run: it stops with its
    // message, which is answerable too; the events before stay sorted.
    ASSERT_EQ(fragen.texte.size(), 2);
    EXPECT_TRUE(fragen.texte[1].startsWith(QStringLiteral("Der Sortiervorgang wurde abgebrochen !")));
    EXPECT_FALSE(dlg.SortierVorgangOK);
    EXPECT_EQ(b.meet().eventFile<IndexSatz>(wkdateien::Protokol, 1).count(), 2);
}
