// Finding a swimmer across the meet: which names are listed, their order and line,
// and the correction on the chosen record.
#include "tschwimmersuchen.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "tablistbox.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace wellar;

TEST(TSchwimmerSuchen, ListedNamesOrderAndCorrection) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    Meet& m = b.meet();
    const int nord = b.addClub(QStringLiteral("SV Nord"));
    Vereinssatz v = m.vereineDatei().read(nord);
    v.SGSchluessel.set(QStringLiteral("12"));
    m.vereineDatei().write(nord, v);
    const int sued = b.addClub(QStringLiteral("SC Süd"));
    b.addSwimmer(nord, QStringLiteral("Nord 1"), QString(), QStringLiteral("1980"), 'S');   // relay team
    b.addSwimmer(nord, QStringLiteral(".................... "), QString(), QStringLiteral("...."), '.');
    b.addSwimmer(0, QStringLiteral("Ohne"), QStringLiteral("Verein"), QStringLiteral("2000"), 'W');
    const int bergmann = b.addSwimmer(sued, QStringLiteral("Bergmann"), QStringLiteral("Udo"), QStringLiteral("1999"), 'M');
    const int berg1 = b.addSwimmer(nord, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    const int berg2 = b.addSwimmer(nord, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    const int aebi = b.addSwimmer(sued, QStringLiteral("Äbi"), QStringLiteral("Kai"), QStringLiteral("2011"), 'D');
    const QStringList l = SchwimmerSuchListe(m);
    EXPECT_EQ(l, (QStringList{QStringLiteral("Äbi\tKai\t2011\tSC Süd\t%1").arg(aebi), QStringLiteral("Berg\tAnna\t2010\tSV Nord12\t%1").arg(berg1),
                              QStringLiteral("Berg\tAnna\t2010\tSV Nord12\t%1").arg(berg2),
                              QStringLiteral("Bergmann\tUdo\t1999\tSC Süd\t%1").arg(bergmann)}));

    TSchwimmerSuchen d(m);
    d.Scalieren();
    d.FormActivate();
    EXPECT_FALSE(d.SchalterKorrektur->isEnabled());
    d.NamenListe->setCurrentRow(2);
    EXPECT_TRUE(d.SchalterKorrektur->isEnabled());
    int geoeffnet = 0;
    d.korrekturDialoge = [&] {
        EXPECT_TRUE(m.ctx().Datenstammpflege);
        EXPECT_EQ(m.puffer().name.Familienname.text(), QStringLiteral("Berg"));
        geoeffnet = berg2;
        throw MeetIoError(QStringLiteral("Namen.DAT"), QStringLiteral("Testfehler"));
    };
    EXPECT_THROW(d.SchalterKorrekturClick(), MeetIoError);
    EXPECT_EQ(geoeffnet, berg2);
    EXPECT_EQ(d.aktSchwimmer, berg2);
    EXPECT_FALSE(m.ctx().Datenstammpflege);  // off also after an error
    d.korrekturDialoge = [] {};
    d.SchalterKorrekturClick();
    EXPECT_EQ(d.result(), 5);
    EXPECT_EQ(TTabListBox::schluessel(d.NamenListe->currentItem()->text()).toInt(), berg2);
}

TEST(TSchwimmerSuchen, OnlyRelaysGiveAnEmptyList) {
    test::MeetBuilder b;
    const int nord = b.addClub(QStringLiteral("SV Nord"));
    b.addSwimmer(nord, QStringLiteral("Nord 1"), QString(), QStringLiteral("1980"), 'S');
    TSchwimmerSuchen d(b.meet());
    d.FormActivate();
    EXPECT_EQ(d.NamenListe->count(), 0);
    EXPECT_FALSE(d.SchalterKorrektur->isEnabled());
}
