// Which scoring group a result row belongs to: years, gender of a women's or men's
// group, relay teams of mixed events, handicap classes and the category's class filter.
#include "ergebnisgruppe.h"
#include "wertungsgeschlecht.h"

#include <gtest/gtest.h>

using namespace wellar;

namespace {

Namensatz person(const char* jahr, char geschlecht, int klasse = 0) {
    Namensatz n{};
    n.Jahrgang = QString::fromLatin1(jahr);
    n.Geschlecht = geschlecht;
    n.Handicap[3] = uint8_t(klasse);
    return n;
}

Wertungskonservensatz vorlage(const char* alt, const char* jung, bool einzeln = false) {
    Wertungskonservensatz k{};
    k.alt = QString::fromUtf8(alt);
    k.jung = QString::fromUtf8(jung);
    k.Einzelwertung = einzeln;
    return k;
}

} // namespace

TEST(Ergebnisgruppe, YearsGenderTeamsAndClasses) {
    WkTitelSatz wk{};
    wk.trenneHandicaps = 3;
    setzeWertungsGeschlecht(wk.wertung(1), 'W');           // women's group of a mixed event
    setzeWertungsGeschlecht(wk.wertung(2), 'M');           // men's group
    wk.wertung(3).HandicapTrennung = true;                 // per class, class 4 left out
    wk.wertung(3).HandicapBeschraenkung = -5;
    const Ergebnisgruppe frauen = ergebnisgruppe(wk, 1, vorlage("u.ä.", "u.j."));
    const Ergebnisgruppe maenner = ergebnisgruppe(wk, 2, vorlage("2000", "2009"));
    const Ergebnisgruppe offen = ergebnisgruppe(wk, 4, vorlage("u.ä.", "2009"));
    const Ergebnisgruppe klassen = ergebnisgruppe(wk, 3, vorlage("u.ä.", "u.j."));
    const Ergebnisgruppe klasse7 = ergebnisgruppe(wk, 3, kGruppeOffenAlt, kGruppeOffenJung, 7, 7);
    struct Fall {
        const char* wer;
        Namensatz n;
        bool frauen, maenner, offen, klassen, klasse7;
    };
    const Fall faelle[] = {
        {"Frau 2005", person("2005", 'W'), true, false, true, true, false},
        {"Mann 2005", person("2005", 'M'), false, true, true, true, false},
        {"Mann 2010", person("2010", 'M'), false, false, false, true, false},
        {"Divers 2005", person("2005", 'D'), false, false, true, true, false},
        {"gemischte Staffel", person("    ", 'S'), false, false, false, true, false},
        {"ohne Jahrgang: 2101", person("", 'W'), true, false, false, true, false},
        {"Jahrgang 1850: 2101", person("1850", 'W'), true, false, false, true, false},
        {"Jahrgang 2111: 2101", person("2111", 'W'), true, false, false, true, false},
        {"Klasse 7", person("2005", 'W', 7), true, false, true, true, true},
        {"Klasse 4 gefiltert", person("2005", 'W', 4), true, false, true, false, false},
        {"Klassenbyte über 75", person("2005", 'W', 200), true, false, true, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wer);
        EXPECT_EQ(frauen.enthaelt(f.n), f.frauen);
        EXPECT_EQ(maenner.enthaelt(f.n), f.maenner);
        EXPECT_EQ(offen.enthaelt(f.n), f.offen);
        EXPECT_EQ(klassen.enthaelt(f.n), f.klassen);
        EXPECT_EQ(klasse7.enthaelt(f.n), f.klasse7);
    }

    // Single-year scoring: one group per year, the youngest first.
    QStringList jahre;
    for (const Ergebnisgruppe& g : jahrgangsgruppen(wk, 1, vorlage("2006", "2008", true))) jahre << g.jgAlt + u'-' + g.jgJung;
    EXPECT_EQ(jahre, QStringList({QStringLiteral("2008-2008"), QStringLiteral("2007-2007"), QStringLiteral("2006-2006")}));
    EXPECT_EQ(jahrgangsgruppen(wk, 2, vorlage("2000", "2009")).size(), 1u);

    // A women's and a men's group of the same years share no row; an open group shares
    // rows with both where the years meet.
    EXPECT_FALSE(gruppenUeberschneidenSich(frauen, ergebnisgruppe(wk, 2, vorlage("u.ä.", "u.j."))));
    EXPECT_TRUE(gruppenUeberschneidenSich(frauen, offen));
    EXPECT_TRUE(gruppenUeberschneidenSich(maenner, offen));
    EXPECT_FALSE(gruppenUeberschneidenSich(ergebnisgruppe(wk, 4, vorlage("2010", "u.j.")), maenner));

    // A year no group can hold counts as no year known: it lands in the group of 2101.
    for (const char* jahr : {"", "abc", "1850", "1889", "2111", "9999", "95", "-2005"})
        EXPECT_EQ(gruppenJahrgang(QString::fromLatin1(jahr)), QStringLiteral("2101")) << jahr;
    for (const char* jahr : {"1890", "2005", "2110"})
        EXPECT_EQ(gruppenJahrgang(QString::fromLatin1(jahr)), QString::fromLatin1(jahr)) << jahr;
    const Ergebnisgruppe ohne = ergebnisgruppe(wk, 4, QStringLiteral("2101"), QStringLiteral("2101"));
    EXPECT_TRUE(ohne.enthaelt(person("1850", 'W')));
    EXPECT_TRUE(ohne.nimmtJahrgang(QStringLiteral("3000")));
}
