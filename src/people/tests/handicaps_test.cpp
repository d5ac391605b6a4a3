#include "handicaps.h"
#include "meetbuilder.h"
#include "personen.h"
#include "scriptedmessages.h"
#include "thandicaps.h"
#include "texte.h"
#include "widgettest.h"

#include <QFile>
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
    EXPECT_TRUE(speichereBezeichnungen(m, 'H', liste, neu).isEmpty());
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
    const QStringList gelesen = ladeBezeichnungen(m, 'S');
    QStringList liste = gelesen;
    ASSERT_EQ(liste.size(), 2);
    liste[0] = QStringLiteral("geändert");
    liste[1] = QStringLiteral("  Kreismeister  ");
    EXPECT_TRUE(speichereBezeichnungen(m, 'S', gelesen, liste).isEmpty());
    EXPECT_EQ(f.read(0).text(), kOhneSiegertitel);
    EXPECT_EQ(f.read(1).text(), "Kreismeister");
}

// Names are written one by one over the names read: another station's rename of a
// name the user left stays; where both renamed one, the other's stays and is named.
TEST(Handicaps, OkKeepsNamesAnotherStationRenamedMeanwhile) {
    for (const char version : {'H', 'S'}) {
        SCOPED_TRACE(version);
        MeetBuilder b;
        Meet& m = b.meet();
        if (version == 'S') {
            const auto f = m.siegerDatei();
            Siegertitelsatz s;
            s.set(kOhneSiegertitel);
            f.write(0, s);
            for (const char* t : {"Bezirksmeister", "Kreismeister", "Stadtmeister"}) {
                s.set(QString::fromLatin1(t));
                f.append(s);
            }
        }
        const QStringList gelesen = ladeBezeichnungen(m, version);
        const auto fremd = [&](int i, const QString& t) {
            if (version == 'H') {
                Klassensatz k;
                k.setPadded(t);
                m.schadenDatei().write(i, k);
            } else {
                Siegertitelsatz s;
                s.set(t);
                m.siegerDatei().write(i, s);
            }
        };
        const auto jetzt = [&](int i) { return TrimBlanks(ladeBezeichnungen(m, version)[i]); };
        fremd(2, QStringLiteral("Fremd zwei"));
        fremd(3, QStringLiteral("Fremd drei"));
        QStringList liste = gelesen;
        liste[1] = QStringLiteral("Eigen eins");
        liste[3] = QStringLiteral("Eigen drei");
        EXPECT_EQ(speichereBezeichnungen(m, version, gelesen, liste), QStringList{QStringLiteral("Eigen drei")});
        EXPECT_EQ(jetzt(1), QStringLiteral("Eigen eins"));
        EXPECT_EQ(jetzt(2), QStringLiteral("Fremd zwei"));
        EXPECT_EQ(jetzt(3), QStringLiteral("Fremd drei"));
    }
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

// A class file lost (or removed by an older version's deletion of the swimmers) and read
// before any binding: it is made with the class names the binding makes, never with "???"
// in every slot.
TEST(Handicaps, AMissingClassFileIsMadeWithTheClassNames) {
    MeetBuilder b;
    Meet& m = b.meet();
    ASSERT_TRUE(QFile::remove(m.diskPath(dateien::SchadenKla)));
    const QStringList klassen = LiesHandicapKlassen(m);
    ASSERT_EQ(klassen.size(), 76);
    EXPECT_EQ(klassen[0].trimmed(), "ohne");
    EXPECT_EQ(klassen[1].trimmed(), "AB");
    EXPECT_EQ(klassen[2].trimmed(), "S1");
    EXPECT_EQ(klassen[46].trimmed(), "SM15");
    EXPECT_EQ(klassen[75].trimmed(), "???");
}
