#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "tablistbox.h"
#include "tbestimmefamilienname.h"
#include "tschwimmersuchen2.h"
#include "widgettest.h"

#include <QLineEdit>

using namespace wellar;
using namespace wellar::test;

TEST(SchwimmerSuchen, ListsOnlyOtherSwimmersSortedByFamilyName) {
    auto s = makeStandardMeet();
    Meet& m = s.meet();
    const int zwilling = s.builder->addSwimmer(s.clubNord, "Kraus", "Berta", "2011", 'W');
    const int frei = s.builder->addSwimmer(0, "Frei", "Fritz", "2010", 'M');
    const int staffel = s.builder->addSwimmer(s.clubNord, "SV Nord I", "", "", 'S');
    const QStringList liste = schwimmerSuchListe(m, s.anna);
    EXPECT_EQ(liste.size(), 5);
    EXPECT_EQ(liste.first(), QStringLiteral("Kraus\tBerta\t2011\tSV Nord\t%1").arg(s.berta));
    EXPECT_EQ(liste[1], QStringLiteral("Kraus\tBerta\t2011\tSV Nord\t%1").arg(zwilling));
    EXPECT_EQ(liste.last(), QStringLiteral("Weiß\tDirk\t2009\tSC Süd\t%1").arg(s.dirk));
    for (const QString& z : liste)
        for (int weg : {s.anna, frei, staffel}) EXPECT_FALSE(z.endsWith(QStringLiteral("\t%1").arg(weg))) << z.toStdString();

    // Picking confirms the number; "Abbruch" leaves without one.
    TSchwimmerSuchen2 d(m);
    d.Scalieren();
    d.NegativName = s.anna;
    int ergebnis = -1;
    bedieneModal<TSchwimmerSuchen2>(
        [](TSchwimmerSuchen2* x) {
            EXPECT_FALSE(x->SchalterOK->isEnabled());
            x->NamenListe->item(0)->setSelected(true);
            klicke(x, "SchalterOK");
        },
        [&] { ergebnis = d.exec(); });
    EXPECT_EQ(ergebnis, QDialog::Accepted);
    EXPECT_EQ(d.AuswahlName, s.berta);
    d.AuswahlName = 0;
    bedieneModal<TSchwimmerSuchen2>([](TSchwimmerSuchen2* x) { klicke(x, "SchalterAbbruch"); }, [&] { ergebnis = d.exec(); });
    EXPECT_EQ(ergebnis, QDialog::Rejected);
    EXPECT_EQ(d.AuswahlName, 0);
}

TEST(BestimmeFamilienname, MarkedPartIsTheFamilyName) {
    EXPECT_EQ(vornameOhneFamilienname("Anna Maria Meier", "Meier"), "Anna Maria");
    EXPECT_EQ(vornameOhneFamilienname("Anna Meier Maria", "Meier"), "Anna  Maria");

    TBestimmeFamilienname d;
    d.nurFamilienname();
    d.Scalieren();
    d.Vorgabe = "Anna Maria Meier";
    int ergebnis = -1;
    int runden = 0;
    bedieneModal<TBestimmeFamilienname>(
        [&](TBestimmeFamilienname* x) {
            ++runden;
            EXPECT_EQ(x->Edit1->text(), "Anna Maria Meier");
            if (runden == 1) {
                klicke(x, "SchalterOK");  // nothing marked: stays open
                EXPECT_TRUE(x->isVisible());
            }
            x->Edit1->setSelection(11, 5);
            klicke(x, "SchalterOK");
        },
        [&] { ergebnis = d.exec(); });
    EXPECT_EQ(ergebnis, int(mrOK));
    EXPECT_EQ(d.Familienname, "Meier");

    // The full form answers "Nein" without touching the family name.
    TBestimmeFamilienname voll;
    voll.Scalieren();
    voll.Vorgabe = "Jan de Vries";
    bedieneModal<TBestimmeFamilienname>([](TBestimmeFamilienname* x) { klicke(x, "BitBtn1"); }, [&] { ergebnis = voll.exec(); });
    EXPECT_EQ(ergebnis, int(mrNein));
    EXPECT_TRUE(voll.Familienname.isEmpty());
}
