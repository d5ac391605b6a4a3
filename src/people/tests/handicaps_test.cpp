#include "handicaps.h"
#include "meetbuilder.h"
#include "personen.h"
#include "scriptedmessages.h"
#include "thandicaps.h"
#include "widgettest.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

using namespace wellar;
using namespace wellar::test;

TEST(Handicaps, ClassFileGrowsToSeventySixAndNamesArePadded) {
    MeetBuilder b;
    Meet& m = b.meet();
    const auto f = m.schadenDatei();
    ASSERT_EQ(f.count(), 75);
    const QStringList liste = ladeBezeichnungen(m, 'H');
    ASSERT_EQ(liste.size(), 76);
    EXPECT_EQ(QFileInfo(m.diskPath(dateien::SchadenKla)).size(), 2356);
    EXPECT_EQ(f.read(75).text(), QStringLiteral("???").leftJustified(30, QLatin1Char(' ')));
    EXPECT_EQ(liste[0].trimmed(), "ohne");

    struct Fall {
        int index;
        const char* text;
        const char* ergebnis;  // empty: refused
    };
    const Fall faelle[] = {
        {5, "", "???"},
        {6, "  ???  ", "???"},
        {7, " AB ", ""},        // equal to entry 1 apart from blanks
        {7, "ab", "ab"},        // case counts
        {1, "AB", "AB"},        // its own name
        {8, "  Neue Klasse ", "Neue Klasse"},
    };
    for (const Fall& c : faelle) {
        ScriptedMessages msgs;
        EXPECT_EQ(pruefeBezeichnung(liste, c.index, QString::fromUtf8(c.text)), QString::fromUtf8(c.ergebnis)) << c.text;
        EXPECT_EQ(msgs.shown.size(), QString::fromUtf8(c.ergebnis).isEmpty() ? 1u : 0u) << c.text;
        if (!msgs.shown.empty()) { EXPECT_EQ(msgs.shown[0].text, "Diese Bezeichnung\nist anderweitig schon vorhanden !"); }
    }

    QStringList neu = liste;
    neu[8] = QStringLiteral("Neue Klasse");
    speichereBezeichnungen(m, 'H', neu);
    EXPECT_EQ(f.read(8).text(), QStringLiteral("Neue Klasse").leftJustified(30, QLatin1Char(' ')));
    EXPECT_EQ(f.count(), 76);
    EXPECT_EQ(GetHandicapClassName(m, 8, true).trimmed(), "Neue Klasse");
}

TEST(Handicaps, VictoryTitlesAreStoredTrimmedAndFirstStaysFixed) {
    MeetBuilder b;
    Meet& m = b.meet();
    const auto f = m.siegerDatei();
    Siegertitelsatz s;
    s.set(kOhneSiegertitel);
    f.write(0, s);
    s.set(QStringLiteral("Bezirksmeister"));
    f.append(s);
    QStringList liste = ladeBezeichnungen(m, 'S');
    ASSERT_EQ(liste.size(), 2);
    liste[0] = QStringLiteral("geändert");
    liste[1] = QStringLiteral("  Kreismeister  ");
    speichereBezeichnungen(m, 'S', liste);
    EXPECT_EQ(f.read(0).text(), kOhneSiegertitel);
    EXPECT_EQ(f.read(1).text(), "Kreismeister");
}

TEST(Handicaps, DialogFirstEntryLockedAssignAndOk) {
    MeetBuilder b;
    Meet& m = b.meet();
    THandicaps d(m);
    d.Version = 'H';
    d.Scalieren();
    d.show();
    EXPECT_EQ(d.windowTitle(), "Handicaps");
    ASSERT_EQ(d.Liste->count(), 76);
    EXPECT_FALSE(d.EditSchadensklasse->isEnabled());
    d.Liste->setCurrentRow(3);
    EXPECT_TRUE(d.EditSchadensklasse->isEnabled());
    EXPECT_FALSE(d.SchalterZuweisen->isEnabled());
    d.EditSchadensklasse->clear();
    QTest::keyClicks(d.EditSchadensklasse, "Klasse drei");
    EXPECT_TRUE(d.SchalterZuweisen->isEnabled());
    QTest::mouseClick(d.SchalterZuweisen, Qt::LeftButton);
    EXPECT_EQ(d.Liste->item(3)->text(), "Klasse drei");
    klicke(&d, "SchalterOK");
    EXPECT_EQ(m.schadenDatei().read(3).text(), QStringLiteral("Klasse drei").leftJustified(30, QLatin1Char(' ')));
}
