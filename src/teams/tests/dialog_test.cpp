#include "teams/tdms_initialisieren.h"

#include "teamtest.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::teams;

TEST(DmsDialog, FillsTheOptionsAndMarksWithoutBlocking) {
    teams::test::TeamMeet t;
    t.b.ctx().standard.StdDatumEuropa = true;
    VeranstaltungTitSatz titel = t.meet().titelDatei().read(0);
    titel.Bahnen = 8;
    t.meet().titelDatei().write(0, titel);
    TDMS_Initialisieren d(t.meet());
    d.FormActivate();
    EXPECT_EQ(d.ComboBahnen->currentText(), QStringLiteral(" 8"));
    EXPECT_EQ(d.Datum[0]->angezeigt(), QStringLiteral("2023-01-01"));
    EXPECT_EQ(d.Gruppe7268->checkedId(), 5);
    EXPECT_EQ(d.Bereich[1]->text(), QStringLiteral("( Wk 35 bis Wk 68 )"));
    EXPECT_TRUE(d.Datum[2]->isHidden());

    d.ComboBahnen->setCurrentText(QStringLiteral(" 8, doppelt"));
    d.Datum[0]->setText(QStringLiteral("2024-03-09"));
    d.Gruppe7268->button(0)->setChecked(true);
    d.Gruppe7268Click();
    EXPECT_EQ(d.Bereich[2]->text(), QStringLiteral("( Wk 49 bis Wk 72 )"));
    DmsOptionen o = d.optionen();
    EXPECT_EQ(o.bahnen, 8);
    EXPECT_TRUE(o.doppelt);
    EXPECT_EQ(o.struktur, 0);
    EXPECT_EQ(o.datum[0], QStringLiteral("09.03.2024"));

    d.DMS_Art->button(1)->setChecked(true);
    d.DMS_ArtClick();
    EXPECT_TRUE(d.GruppeStruktur->isHidden());
    EXPECT_FALSE(d.GruppeJugendE->isHidden());
    d.Altersklasse[2]->setCurrentIndex(19); // a second Jugend D weibl.
    d.Altersklasse[10]->setCurrentIndex(5); // behind empty rows
    EXPECT_TRUE(d.altersklasseMarkiert(1));
    EXPECT_TRUE(d.altersklasseMarkiert(2));
    EXPECT_TRUE(d.altersklasseMarkiert(9));
    EXPECT_FALSE(d.altersklasseMarkiert(0));
    d.ComboBox_DMSJ_L[1]->setCurrentIndex(0);
    EXPECT_TRUE(d.lageMarkiert(0));
    EXPECT_TRUE(d.lageMarkiert(1));
    EXPECT_FALSE(d.lageMarkiert(2));

    // Sections 1, 1, 2, 2, 2: the rows of a section share its date.
    d.DatumDMSJ[0]->setText(QStringLiteral("2024-05-04"));
    d.DatumDMSJ[2]->setText(QStringLiteral("2024-05-05"));
    for (int k : {1, 2, 3, 4}) d.AbschnittDMSJ[size_t(k)]->setValue(k >= 2 ? 2 : 1);
    EXPECT_FALSE(d.DatumDMSJ[1]->isEnabled());
    EXPECT_TRUE(d.DatumDMSJ[2]->isEnabled());
    EXPECT_FALSE(d.DatumDMSJ[4]->isEnabled());
    o = d.optionen();
    EXPECT_EQ(o.form, DmsForm::DMSJ);
    EXPECT_EQ(o.lage[1], QStringLiteral("Freistil"));
    EXPECT_EQ(o.altersklasse[10], 5);
    EXPECT_EQ((std::array<int, 5>{1, 1, 2, 2, 2}), o.lageAbschnitt);
    const auto daten = dmsjDaten(o);
    EXPECT_EQ(daten[1], QStringLiteral("04.05.2024"));
    EXPECT_EQ(daten[4], QStringLiteral("05.05.2024"));
    EXPECT_TRUE(d.OKBtn->isEnabled());
}

#include "teams/mannschaftsdialoge.h"
#include "teams/trotationsverfahren.h"

#include <QFrame>
#include <QListWidget>

TEST(RotationsDialog, YouthMeetFromItsDataAndSeedingThroughTheLists) {
    wellar::test::MeetBuilder b;
    VeranstaltungTitSatz titel = b.meet().titelDatei().read(0);
    titel.DMSVeranstaltung = true;
    b.meet().titelDatei().write(0, titel);
    for (int n = 1; n <= 45; ++n) b.addEvent({.name = QStringLiteral(" 4x100 m Brust, Jugend A"), .bahnen = 3});
    b.addClub(QStringLiteral("SC Nord"), QStringLiteral("NORD"));
    b.addClub(QStringLiteral("SV Süd"), QStringLiteral("SUED"));
    wellar::test::ScriptedMessages msg;
    TRotationsverfahren d(b.meet());
    d.vonWk = 2;
    d.bisWk = 45;
    d.FormActivate();
    EXPECT_TRUE(d.DMS_J_Veranstaltung);
    EXPECT_FALSE(d.DMS_normale_Veranstaltung);
    EXPECT_EQ(d.InputSprung->value(), 9);
    EXPECT_FALSE(d.InputSprung->isEnabled());
    EXPECT_TRUE(d.Gleichbleibend->isChecked());
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    EXPECT_EQ(d.Bahnliste->count(), 3);
    EXPECT_EQ(d.Bahnliste->item(0)->text(), QStringLiteral("Bahn 1:\t####  gesperrt  ####"));
    EXPECT_EQ(d.Vereinsliste->item(3)->text(), QStringLiteral("SC Nord"));
    EXPECT_EQ(d.InputZusatzLaeufe->maximum(), 12);

    d.weiseZu(0, QStringLiteral("SV Süd"));
    d.weiseZu(1, QStringLiteral("SC Nord"));
    d.MannschaftsNummer[2] = 2;
    d.weiseZu(1, QStringLiteral("SC Nord"));
    EXPECT_EQ(d.Bahnliste->item(1)->text(), QStringLiteral("Bahn 2:\tSC Nord (2)"));
    EXPECT_TRUE(d.SchalterMannschaft->isEnabled());
    d.weiseZu(2, kLeerRotiert);
    EXPECT_FALSE(d.SchalterMannschaft->isEnabled());
    const RotationsOptionen o = d.optionen();
    EXPECT_EQ(o.positionen[1].zuordnung, QStringLiteral("SC Nord"));
    EXPECT_EQ(o.positionen[1].mannschaftsNr, 2);
    EXPECT_TRUE(o.dmsJ);
    d.SchalterOKClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const auto namen = b.meet().namenDatei().readAll();
    EXPECT_EQ(namen.back().Familienname.text(), QStringLiteral("Jugend A (2)"));
    EXPECT_EQ(int(b.meet().eventFile<IndexSatz>(QStringLiteral("Meldeerg."), 38).count()), 4);
}

TEST(RotationsDialog, DifferingLanesDisableOk) {
    wellar::test::MeetBuilder b;
    b.addEvent({.bahnen = 8});
    b.addEvent({.bahnen = 8});
    b.addEvent({.bahnen = 6});
    wellar::test::ScriptedMessages msg;
    TRotationsverfahren d(b.meet());
    d.vonWk = 1;
    d.bisWk = 3;
    d.FormActivate();
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    EXPECT_TRUE(msg.anyContains(QStringLiteral("Die Anzahl der Bahnen bzw. die Belegungsart variieren !")));
    EXPECT_FALSE(d.InputLauf->isEnabled());
    EXPECT_TRUE(d.InputZusatzLaeufe->isHidden());
    EXPECT_TRUE(d.SchalterMannschaft->isHidden());
}

TEST(MannschaftsDialoge, YouthNumberAndClubCopy) {
    TMannschaft_X x;
    x.Bahn = QStringLiteral("Bahn 3");
    x.Uebergabe = 3;
    x.FormActivate();
    EXPECT_TRUE(x.RadioNr->isChecked());
    EXPECT_EQ(x.SpinNummer->value(), 3);
    EXPECT_EQ(x.GruppeMannschaft->title(), QStringLiteral(" Die Mannschaft auf Bahn 3 erhält "));
    x.RadioKeineNr->setChecked(true);
    x.SchalterOKClick();
    EXPECT_EQ(x.Uebergabe, 0);

    wellar::test::MeetBuilder b;
    b.addClub(QStringLiteral("SC Nord"), QStringLiteral("NORD"));
    TMannschaft_X_DMS d(b.meet(), vereinsListe(b.meet()));
    d.Uebergabe = QStringLiteral("SC Nord");
    d.FormActivate();
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    EXPECT_TRUE(d.GroupBox1->isHidden());
    d.RadioNr->setChecked(true);
    d.SpinNummer->setValue(2);
    d.SetzeSchalterOK();
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    EXPECT_EQ(d.RadioAnlegen->text(), QStringLiteral("   neuen Verein\n          SC Nord (2)\n   anlegen"));
    d.SchalterOKClick();
    EXPECT_EQ(d.Uebergabe, QStringLiteral("SC Nord (2)"));
    EXPECT_EQ(b.meet().vereineDatei().read(b.meet().vereineDatei().count() - 1).Bezeichnung.text(), QStringLiteral("SC Nord (2)"));
}

#include "teams/tdms_104dlg.h"

TEST(DmsBogenDialog, ClubsWithPointsOfTheTeamsSexAndTheOkRule) {
    wellar::test::MeetBuilder b;
    for (int n = 1; n <= 4; ++n) b.addEvent({.geschlecht = n % 2 ? 'W' : 'M'});
    const int nord = b.addClub(QStringLiteral("SC Nord"), QStringLiteral("NORD"));
    const int sued = b.addClub(QStringLiteral("SV Süd"), QStringLiteral("SUED"));
    b.addClub(QStringLiteral("TV Ost"), QStringLiteral("OST"));
    Vereinssatz v = b.meet().vereineDatei().read(nord);
    v.Speicher[1] = 50.0; // event 2, men
    b.meet().vereineDatei().write(nord, v);
    v = b.meet().vereineDatei().read(sued);
    v.Speicher[2] = 40.0; // event 3, women
    b.meet().vereineDatei().write(sued, v);

    TDMS_104Dlg d(b.meet(), nullptr);
    d.Start = true;
    d.FormActivate();
    EXPECT_EQ(d.EditDMS->angezeigt(), QStringLiteral("2024"));
    ASSERT_EQ(d.Vereinsliste->count(), 1);
    EXPECT_EQ(d.gewaehlteVereine(), std::vector<int>{nord});
    EXPECT_EQ(d.Ausgewaehlt->text(), QStringLiteral("1 Verein ausgewählt"));
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    d.EditLiga->setText(QStringLiteral("   "));
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    d.EditLiga->setText(QStringLiteral("Landesliga"));
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    d.RadioW->click();
    EXPECT_EQ(d.gewaehlteVereine(), std::vector<int>{sued});
    d.SchalterKeine->click();
    EXPECT_EQ(d.Ausgewaehlt->text(), QStringLiteral("0 Vereine ausgewählt"));
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    EXPECT_EQ(d.optionen().mannschaftSex, 'W');
    EXPECT_TRUE(d.optionen().aufgabeWieDisqu);
}

#include "teams/tdms_111dlg.h"

TEST(DmsjBogenDialog, CategoryListsAndTheOkRule) {
    wellar::test::MeetBuilder b;
    for (int n = 1; n <= 5; ++n)
        b.addEvent({.name = QStringLiteral(" 4x50 m Freistil, Jugend E"), .geschlecht = 'X', .staffelteilnehmer = 4,
                    .datum = QStringLiteral("04.03.2002")});
    const int nord = b.addClub(QStringLiteral("SC Nord"), QStringLiteral("NORD"));
    const int team = b.addSwimmer(nord, QStringLiteral("Jugend E"), QString(), QStringLiteral("1900"), 'S');
    const int e = b.addEntry(3, team);
    b.meet().eventFile<IndexSatz>(QStringLiteral("Meldlist."), 3).append(IndexSatz(uint16_t(e)));
    TDMS_111Dlg d(b.meet(), nullptr);
    d.Start = true;
    d.FormActivate();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("DMS-J - Ergebnisbogen   (DSV-Form 111)"));
    EXPECT_EQ(d.RadioGeschlecht->currentText(), QStringLiteral(" mixed"));
    ASSERT_EQ(d.Vereinsliste->count(), 1);
    EXPECT_EQ(d.gewaehlteVereine(), std::vector<int>{nord});
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    d.EditLiga->setText(QStringLiteral("Bezirk"));
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    d.RadioGeschlecht->setCurrentIndex(1);
    EXPECT_EQ(d.Vereinsliste->count(), 0);
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    d.CheckAlleMannschaften->click();
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    EXPECT_TRUE(d.GruppeVereine->isHidden());
}
