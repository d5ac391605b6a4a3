#include "meetbuilder.h"
#include "tablistbox.h"
#include "tvereinsauswahl.h"
#include "tvereinsfilter.h"
#include "vereinsauswahl.h"
#include "vereinsfilter.h"
#include "widgettest.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace wellar;
using namespace wellar::test;

TEST(VereinsFilter, PassesByModeEntryAndAssociation) {
    const QString hessen = "DSV - Hessen";
    const QString ausserDsv = "Deutschland außer DSV   ( GER )";
    const QString oesterreich = "Österreich   ( AUT )";
    const QString unbekannt = "Schwimmverband Nirgendwo";
    const QStringList texte = {hessen, ausserDsv, oesterreich, unbekannt};
    // Per entry: which of the four texts pass " nur" (" alle außer" is the opposite).
    struct Fall {
        int eintrag;
        std::array<bool, 4> nur;
    };
    const Fall faelle[] = {
        {0, {true, true, false, false}},    // Deutschland
        {1, {true, false, false, false}},   // DSV
        {2, {false, true, false, false}},   // Deutschland außer DSV
        {3, {false, false, false, false}},  // separator
        {4, {false, false, false, false}},  // DSV - Baden [01]
        {10, {true, false, false, false}},  // DSV - Hessen [07]
        {22, {false, false, false, false}}, // Auswahlmannschaft [99]
    };
    for (const Fall& f : faelle) {
        for (int t = 0; t < 4; ++t) {
            EXPECT_EQ(FilterPruefung({VereinsFilterModus::Nur, f.eintrag}, texte[t]), f.nur[size_t(t)])
                << f.eintrag << " " << texte[t].toStdString();
            EXPECT_EQ(FilterPruefung({VereinsFilterModus::AlleAusser, f.eintrag}, texte[t]), !f.nur[size_t(t)])
                << f.eintrag << " " << texte[t].toStdString();
            EXPECT_TRUE(FilterPruefung({VereinsFilterModus::Alle, f.eintrag}, texte[t]));
        }
    }
    EXPECT_EQ(vereinsFilterEintraege()[10], "DSV - Hessen [07]");
    EXPECT_EQ(vereinsFilterEintraege()[22], "Auswahlmannschaft DSV, LGrp. etc. [99]");
    // The selection teams are part of the federation, and a stored text is cut to 40.
    EXPECT_TRUE(FilterPruefung({VereinsFilterModus::Nur, 1}, "Auswahlmannschaft DSV, LGrp. etc. [99]"));
    EXPECT_TRUE(FilterPruefung({VereinsFilterModus::Nur, 10}, "DSV - Hessen [07]" + QString(30, ' ') + "x"));
}

TEST(VereinsFilter, DialogEditsTheProgramState) {
    vereinsFilterZustand() = {VereinsFilterModus::Nur, 5};
    TVereinsFilter f;
    f.Scalieren();
    // A new filter form lists every club.
    EXPECT_EQ(vereinsFilterZustand().modus, VereinsFilterModus::Alle);
    EXPECT_TRUE(f.keinFilter->isChecked());
    f.show();
    EXPECT_FALSE(f.Verband->isVisible());
    f.FilterNur->click();
    EXPECT_TRUE(f.Verband->isVisible());
    f.Verband->setCurrentIndex(kFilterTrenner);
    f.VerbandClick();
    EXPECT_EQ(f.Verband->currentIndex(), 0);
    f.Verband->setCurrentIndex(10);
    f.VerbandClick();
    EXPECT_TRUE(FilterPruefung("DSV - Hessen"));
    EXPECT_FALSE(FilterPruefung("Österreich   ( AUT )"));
    f.FilterAusser->click();
    EXPECT_FALSE(TVereinsFilter::FilterPruefung("DSV - Hessen"));
    f.reject();  // only OK leaves; the choice stays
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(vereinsFilterZustand().modus, VereinsFilterModus::AlleAusser);
    vereinsFilterZustand() = {};
}

TEST(Vereinsauswahl, LinesLeaveOutDeletedClubsAndCarryNumbers) {
    MeetBuilder b;
    const int nord = b.addClub("SV Nord", "NORD");
    b.addClub("gelöscht");  // no archive: deleted
    const int sued = b.addClub("SV Süd", "SUED");
    Meet& m = b.meet();
    Vereinssatz v = m.vereineDatei().read(sued);
    v.SGSchluessel.set("SG1");
    m.vereineDatei().write(sued, v);
    const QStringList zeilen = vereinsZeilen(m);
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_EQ(zeilen[0], QString("SV Nord\t%1").arg(nord));
    EXPECT_EQ(zeilen[1], QString("SV SüdSG1\t%1").arg(sued));
    EXPECT_EQ(vereinsNummer("A\tB\t12"), 12);
    EXPECT_EQ(vereinsNummer("A\tx"), -1);
    EXPECT_EQ(vereinsNummer("A"), -1);
}

TEST(Vereinsauswahl, MultipleChoiceCountsAndAnswersPerClub) {
    TVereinsauswahl d;
    d.Scalieren();
    d.fuelleVereinsliste({"Zeta\t3", "alpha\t7", "Alpha\t9", "kaputt\tx"});
    EXPECT_EQ(d.Vereinsliste->item(0)->text(), "alpha\t7");
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    EXPECT_TRUE(d.SchalterAbbruch->isDefault());
    // Before the copy no club counts as chosen.
    EXPECT_FALSE(d.VereinAusgewaehlt(7));
    d.SchalterAlleVereineClick();
    EXPECT_EQ(d.Ausgewaehlt->text(), "( 4 ausgewählt )");
    d.Vereinsliste->item(0)->setSelected(false);
    EXPECT_EQ(d.Ausgewaehlt->text(), "( 3 ausgewählt )");
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    EXPECT_TRUE(d.SchalterOK->isDefault());
    d.SchalterInvertierenVereineClick();
    EXPECT_EQ(d.Ausgewaehlt->text(), "( 1 ausgewählt )");
    d.SchalterInvertierenVereineClick();
    d.uebernimmAuswahl();
    EXPECT_FALSE(d.VereinAusgewaehlt(7));
    EXPECT_TRUE(d.VereinAusgewaehlt(9));
    EXPECT_TRUE(d.VereinAusgewaehlt(3));
    EXPECT_FALSE(d.VereinAusgewaehlt(4));
    EXPECT_EQ(d.gewaehlteVereine(), (std::vector<int>{9, 3}));
    d.SchalterKeineVereineClick();
    EXPECT_EQ(d.Ausgewaehlt->text(), "( 0 ausgewählt )");
    EXPECT_FALSE(d.SchalterOK->isEnabled());
}

TEST(Vereinsauswahl, SingleChoiceThroughTheDialog) {
    MeetBuilder b;
    b.addClub("SV Nord", "NORD");
    const int sued = b.addClub("SV Süd", "SUED");
    std::optional<std::vector<int>> wahl;
    bedieneModal<TVereinsauswahl>(
        [&](TVereinsauswahl* d) {
            EXPECT_FALSE(d->SchalterAlleVereine->isVisible());
            EXPECT_FALSE(d->Ausgewaehlt->isVisible());
            EXPECT_EQ(d->Memo1->toPlainText(), "Bitte wählen\nSie");
            EXPECT_FALSE(d->SchalterOK->isEnabled());
            const QRect r = d->Vereinsliste->visualItemRect(d->Vereinsliste->item(1));
            QTest::mouseClick(d->Vereinsliste->viewport(), Qt::LeftButton, {}, r.center());
            EXPECT_TRUE(d->SchalterOK->isEnabled());
            klicke(d, "SchalterOK");
        },
        [&] { wahl = waehleVereine(b.meet(), nullptr, {.mehrfach = false, .memo = {"Bitte wählen", "Sie"}}); });
    ASSERT_TRUE(wahl);
    EXPECT_EQ(*wahl, std::vector<int>{sued});
    bedieneModal<TVereinsauswahl>([&](TVereinsauswahl* d) { klicke(d, "SchalterAbbruch"); },
                                  [&] { wahl = waehleVereine(b.meet(), nullptr, {}); });
    EXPECT_FALSE(wahl);
}
