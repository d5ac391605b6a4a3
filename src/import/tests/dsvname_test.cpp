#include "import/dsvname.h"

#include <gtest/gtest.h>

using namespace wellar;

// Both DSV imports (entries and results) read a person's name through this split;
// the addition may stand in front of the name or behind the comma.
TEST(DsvName, ZerlegtFamiliennameVornameUndZusatz) {
    struct Fall {
        const char* feld;
        const char* familienname;
        const char* vorname;
        const char* zusatz;
    };
    const Fall faelle[] = {
        {"Müller, Anna", "Müller", "Anna", ""},
        {"von#Müller, Anna", "Müller", "Anna", "von"},
        {"Müller, von#Anna", "Müller", "Anna", "von"},
        {" von  # Müller ,  Anna ", "Müller", "Anna", "von"},
        {"Anna", "", "Anna", ""},
        {"van der#Anna", "", "Anna", "van der"},
        {"Abcdefghijklmnopqrstuvwxyz0123, Anna", "Abcdefghijklmnopqrstuvwxy", "Anna", ""},
        {"Zusatzzusatzzusatz#Meier, Eva", "Meier", "Eva", "Zusatzzusa"},
    };
    for (const Fall& f : faelle) {
        const DsvName n = zerlegeDsvName(QString::fromUtf8(f.feld));
        EXPECT_EQ(n.familienname, QString::fromUtf8(f.familienname)) << f.feld;
        EXPECT_EQ(n.vorname, QString::fromUtf8(f.vorname)) << f.feld;
        EXPECT_EQ(n.zusatz, QString::fromUtf8(f.zusatz)) << f.feld;
    }
}
