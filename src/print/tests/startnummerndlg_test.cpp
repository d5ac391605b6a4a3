#include "tausdruckstartnummern.h"
#include "tstartnummerndlg.h"

#include "testhilfe.h"

#include "tablistbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace wellar;
using namespace wellar::test;

TEST(StartnummernDialog, ModesSortingAndTheRelaySuffix) {
    MeetBuilder b;
    ScriptedMessages meldungen;
    const int v = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int w = b.addEvent({.geschlecht = 'W'});
    for (const char* n : {"Kraus", "Berg"})
        b.addEntry(w, b.addSwimmer(v, QString::fromLatin1(n), QStringLiteral("Vera"), QStringLiteral("2010"), 'W'));
    const int staffel = b.addSwimmer(v, QStringLiteral("SV Nord I"), QString(), QStringLiteral("...."), '.');
    const int r = b.addEvent({.geschlecht = 'X', .staffelteilnehmer = 4});
    b.addEntry(r, staffel);
    Druckauftraege a(b.meet());
    TStartnummernDlg d(a);
    d.Scalieren();
    d.FormActivate();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Eingabe der Startnummern"));
    ASSERT_EQ(d.Meldungsliste->count(), 2);
    EXPECT_TRUE(d.Meldungsliste->item(0)->text().startsWith(QStringLiteral("Berg")));
    EXPECT_TRUE(d.CheckWeiblEinzel->isChecked());
    EXPECT_FALSE(d.CheckMaennlEinzel->isEnabled());

    // Name ascending → descending.
    d.SchalterFamiliennameClick(d.SchalterFamilienname);
    EXPECT_EQ(d.ListeSortiertNach, 'f');
    EXPECT_TRUE(d.Meldungsliste->item(0)->text().startsWith(QStringLiteral("Kraus")));

    // Mode E: a click shows the number field; typing assigns.
    d.Meldungsliste->setCurrentRow(0);
    d.MeldungslisteClick();
    EXPECT_FALSE(d.EditStartnummer->isHidden());
    d.EditStartnummer->setText(QStringLiteral("12"));
    d.SchalterZuweisenClick();
    EXPECT_EQ(d.Meldungsliste->item(0)->text().split(QLatin1Char('\t')).value(5), QStringLiteral("12"));

    // Mode A on relays: the suffix is on; switching it off asks first.
    d.SpeedButtonClick('A');
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Eingabe der Startnummern  (Assistent)"));
    EXPECT_FALSE(d.GruppeMaske->isHidden());
    d.ComboWettkampfArt->setCurrentIndex(1);
    d.ComboWettkampfArtChange();
    EXPECT_EQ(d.Meldungsliste->count(), 4);
    EXPECT_TRUE(d.StaffelteilnehmerSuffix->isChecked());
    EXPECT_EQ(d.EditSuffix->text(), QStringLiteral("-#"));
    EXPECT_EQ(d.SpinLaenge->value(), 4);
    meldungen.answer(mrNein);
    d.StaffelteilnehmerSuffix->setChecked(false);
    d.StaffelteilnehmerSuffixClick();
    EXPECT_TRUE(meldungen.anyContains(QStringLiteral("Möchten Sie wirklich deaktivieren ?")));
    EXPECT_TRUE(d.StaffelteilnehmerSuffix->isChecked());
    EXPECT_EQ(d.Panel1->text(), QStringLiteral("1-1"));

    // The prefix ABC leaves too few counter places: the length stays.
    d.EditPraefix->setText(QStringLiteral("AB"));
    EXPECT_EQ(d.SpinLaenge->value(), 2);
    d.EditPraefix->setText(QStringLiteral("ABC"));
    EXPECT_EQ(d.SpinLaenge->value(), 2);

    d.SpeedButtonClick('L');
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Löschen der Startnummern"));
    EXPECT_TRUE(d.GruppeMaske->isHidden());

    // The list dialog follows the dialog's order.
    TAusdruckStartnummern liste(d);
    liste.FormActivate();
    EXPECT_EQ(liste.Prio[0]->currentText(), QStringLiteral(" Name"));
    EXPECT_EQ(liste.Richtung[0]->currentText(), QStringLiteral(" Z → A"));
    liste.Prio[1]->setCurrentIndex(0);
    EXPECT_FALSE(liste.SchalterOK->isEnabled());
    // Priority 1 "Start-Nr." ascending: the dialog sorts itself by number first.
    liste.Prio[0]->setCurrentIndex(SpalteNr);
    liste.Richtung[0]->setCurrentIndex(0);
    liste.Pruefe_Vorsortierung();
    EXPECT_EQ(d.ListeSortiertNach, 'S');
}
