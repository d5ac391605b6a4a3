// Year-of-birth groups: file growth, the row check and its layout, saving.
#include "akgruppen.h"

#include "kindprozesse.h"
#include "meetbuilder.h"

#include <gtest/gtest.h>

using namespace wellar;

TEST(AkGruppen, NewFileGrowsFromTemplateAndLeavesDefaults) {
    test::MeetBuilder b;
    AkGruppenModell m;
    m.LiesGespeicherteAngaben(b.meet(), 7);
    const auto datei = b.meet().file<AK_Dateisatz>(kMeldlistAK);
    ASSERT_EQ(datei.count(), 8);
    for (int n = 0; n <= 7; ++n) {
        const AK_Dateisatz s = datei.read(n);
        EXPECT_EQ(s.SatzNr.get(), n);
        EXPECT_EQ(s.Daten[3].alt.text(), QStringLiteral("    "));
        EXPECT_TRUE(s.Daten[3].Serientitel);
        EXPECT_EQ(s.Daten[19].Gruppentitel.text(), QString(16, QLatin1Char(' ')));
    }
    EXPECT_TRUE(m.zeile(1).aeltester.isEmpty());
    EXPECT_FALSE(m.zeile(1).einzeln);
    EXPECT_TRUE(m.zeile(1).jahrgangstitel);
    ASSERT_TRUE(m.pruefeZeile(1));
    EXPECT_FALSE(m.layout().okAktiv);
    EXPECT_FALSE(m.layout().zeileSichtbar[2]);
}

TEST(AkGruppen, RowCheck) {
    struct Fall {
        const char* alt;
        const char* jung;
        bool gut;
    };
    const Fall faelle[] = {
        {"u.ä.", "1990", true}, {"2000", "u.j.", true}, {"2000", "2000", true}, {"", "", true},
        {"u.j.", "2000", false}, {"2000", "u.ä.", false}, {"1899", "2000", false}, {"2000", "2101", false},
        {"99", "2000", false}, {"2000", "", false}, {"2005", "2000", false},
    };
    for (const Fall& f : faelle) {
        AkGruppenModell m;
        m.zeile(1).aeltester = QString::fromUtf8(f.alt);
        m.zeile(1).juengster = QString::fromUtf8(f.jung);
        EXPECT_EQ(m.pruefeZeile(1), f.gut) << f.alt << " " << f.jung;
    }
}

TEST(AkGruppen, LayoutShowsFilledRowsPlusOne) {
    AkGruppenModell m;
    for (int k = 1; k <= 3; ++k) {
        m.zeile(k).aeltester = QString::number(2000 + k);
        m.zeile(k).juengster = QString::number(2000 + k);
    }
    m.zeile(5).aeltester = QStringLiteral("2010");  // behind an empty row: cleared
    ASSERT_TRUE(m.pruefeZeile(3));
    EXPECT_EQ(m.layout().ersteLeere, 4);
    EXPECT_TRUE(m.layout().zeileSichtbar[4]);
    EXPECT_FALSE(m.layout().optionenSichtbar[4]);
    EXPECT_FALSE(m.layout().zeileSichtbar[5]);
    EXPECT_TRUE(m.zeile(5).aeltester.isEmpty());
    EXPECT_TRUE(m.layout().okAktiv);

    m.zeile(2).aeltester.clear();
    m.zeile(2).juengster.clear();
    ASSERT_TRUE(m.pruefeZeile(2));
    EXPECT_TRUE(m.zeile(3).aeltester.isEmpty());
    EXPECT_FALSE(m.layout().zeileSichtbar[3]);
}

TEST(AkGruppen, TitleChoiceAndCollectedGroups) {
    AkGruppenModell m;
    m.zeile(1) = {QStringLiteral("2000"), QStringLiteral("2003"), false, false, QStringLiteral("  Jugend  ")};
    m.sortierungGewaehlt(1, true);
    EXPECT_FALSE(m.titelMoeglich(1));
    EXPECT_TRUE(m.zeile(1).jahrgangstitel);
    m.zeile(2) = {QStringLiteral("2000"), QStringLiteral("2000"), false, false, QStringLiteral("  Jugend  ")};
    m.sortierungGewaehlt(2, true);
    EXPECT_TRUE(m.titelMoeglich(2));

    const AkAngaben a = m.SammleAngaben(2);
    EXPECT_EQ(a.AK_Gruppentitel, QStringLiteral("Jugend"));
    EXPECT_TRUE(a.AK_Einzelwertung);
    EXPECT_TRUE(a.inGebrauch());
    EXPECT_TRUE(m.SammleAngaben(1).AK_Gruppentitel.isEmpty());
}

TEST(AkGruppen, SavedGroupsLoadAgainAndUnsavedLeaveTheFile) {
    test::MeetBuilder b;
    AkGruppenModell m;
    m.LiesGespeicherteAngaben(b.meet(), 3);
    m.zeile(1) = {QStringLiteral("u.ä."), QStringLiteral("2010 "), true, true, QString()};
    const QByteArray vorher = b.meet().file<AK_Dateisatz>(kMeldlistAK).readRaw(3);
    // " nicht speichern": the caller reads the groups, nothing is written
    EXPECT_EQ(m.SammleAngaben(1).AK_Jung, QStringLiteral("2010"));
    EXPECT_EQ(b.meet().file<AK_Dateisatz>(kMeldlistAK).readRaw(3), vorher);

    m.speichere(b.meet());
    AkGruppenModell n;
    n.LiesGespeicherteAngaben(b.meet(), 3);
    EXPECT_EQ(n.zeile(1).juengster, QStringLiteral("2010"));  // cut to four
    const AkAngaben a = n.SammleAngaben(1);
    EXPECT_EQ(a.AK_Alt, QStringLiteral("u.ä."));
    EXPECT_EQ(a.AK_Jung, QStringLiteral("2010"));
    EXPECT_TRUE(a.AK_Einzelwertung);
    EXPECT_FALSE(n.SammleAngaben(2).inGebrauch());
}

// Another station saves the groups of the same event while the dialog shows them: a
// group this user left keeps what it saved; the same group changed at both stations
// refuses the save (nothing written).
TEST(AkGruppen, AGroupAnotherStationSavedWhileShownStays) {
    for (const int andereGruppe : {2, 1}) {
        SCOPED_TRACE(andereGruppe);
        test::MeetBuilder b;
        const auto datei = b.meet().file<AK_Dateisatz>(kMeldlistAK);
        AkGruppenModell m;
        m.LiesGespeicherteAngaben(b.meet(), 3);
        ASSERT_EQ(test::inKindprozessen(1, [&] {
                      // Another station's dialog saving group `andereGruppe`.
                      AK_Dateisatz s = datei.read(3);
                      AK_Gruppe& g = s.Daten.at(andereGruppe == 2 ? 1 : 0);
                      g.alt.set(QStringLiteral("1990"));
                      g.jung.set(QStringLiteral("1995"));
                      datei.write(3, s);
                      return 0;
                  }),
                  std::vector<int>{0});
        m.zeile(1) = {QStringLiteral("u.ä."), QStringLiteral("2010"), true, true, QString()};
        EXPECT_EQ(m.speichere(b.meet()), andereGruppe != 1);
        const AK_Dateisatz s = datei.read(3);
        if (andereGruppe == 1) {
            EXPECT_EQ(s.Daten[0].alt.text(), QStringLiteral("1990"));
        } else {
            EXPECT_EQ(s.Daten[0].alt.text(), QStringLiteral("u.ä."));
            EXPECT_EQ(s.Daten[1].alt.text(), QStringLiteral("1990"));
            EXPECT_EQ(s.Daten[1].jung.text(), QStringLiteral("1995"));
        }
    }
}
