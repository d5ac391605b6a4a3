#include "teams/tdms_initialisieren.h"

#include "teamtest.h"

#include <QButtonGroup>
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
    EXPECT_EQ(d.Datum[0]->text(), QStringLiteral("2023-01-01"));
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
