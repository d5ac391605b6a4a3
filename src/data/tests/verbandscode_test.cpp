#include "verbandscode.h"

#include <gtest/gtest.h>

using namespace wellar;

TEST(Verbandscode, CodesOfAssociationTexts) {
    struct Fall {
        const char* text;
        const char* code;
        const char* kurz;  // GetNationOrAssociation with the short-name switch
        const char* lang;  // and without
    };
    const Fall faelle[] = {
        {"DSV - Baden [01]", "LSV: 01; NATION: GER;", "'BAD'", "GER"},
        {"DSV - Baden", "LSV: 01; NATION: GER;", "'BAD'", "GER"},
        {"  DSV - Baden [01]  ", "LSV: 01; NATION: GER;", "'BAD'", "GER"},
        {"dsv - baden [01]", "", "", ""},
        {"DSV - Nordrhein-Westfalen [17]", "LSV: 17; NATION: GER;", "'NRW'", "GER"},
        {"DSV - Württemberg [18]", "LSV: 18; NATION: GER;", "'WTB'", "GER"},
        {"Auswahlmannschaft DSV, LGrp. etc. [99]", "LSV: 99; NATION: GER;", "Auswahl", "GER"},
        {"Deutschland außer DSV   ( GER )", "LSV: 00; NATION: GER;", "GER", "GER"},
        {"Österreich   ( AUT )", "LSV: 00; NATION: AUT;", "AUT", "AUT"},
        {"Lettland  ( LAT )", "LSV: 00; NATION: LAT;", "LAT", "LAT"},
        {"DSV", "", "", ""},
        {"Deutschland", "", "", ""},
        {"", "", "", ""},
    };
    for (const Fall& f : faelle) {
        bool gefunden = true;
        EXPECT_EQ(GetAssociationCode(QString::fromUtf8(f.text), &gefunden), QString::fromUtf8(f.code)) << f.text;
        EXPECT_EQ(gefunden, *f.code != 0) << f.text;
        EXPECT_EQ(GetNationOrAssociation(QString::fromUtf8(f.text), true), QString::fromUtf8(f.kurz)) << f.text;
        EXPECT_EQ(GetNationOrAssociation(QString::fromUtf8(f.text), false), QString::fromUtf8(f.lang)) << f.text;
    }
    EXPECT_EQ(GetAssociationShortName("LSV 05"), "'HB'");
    EXPECT_EQ(GetAssociationShortName("LSV 19"), "LSV ???");
    const QStringList liste = regionalverbandListe();
    ASSERT_EQ(liste.size(), 19);
    EXPECT_EQ(liste.first(), "DSV - Baden [01]");
    EXPECT_EQ(liste[9], "DSV - Nordrhein-Westfalen [17]");
    EXPECT_EQ(liste.last(), "Auswahlmannschaft DSV, LGrp. etc. [99]");
}
