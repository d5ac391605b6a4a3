#include "austausch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar::nuvoret;

namespace {

const QDateTime kMitternacht(QDate(2026, 3, 2), QTime(0, 0, 0));

void setzeZeit(const QString& pfad, const QDateTime& t) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(t, QFileDevice::FileModificationTime));
}

QString leg(const QString& ordner, const QString& name, const QDateTime& t, const QByteArray& inhalt = {}) {
    const QString pfad = ordner + QLatin1Char('/') + name;
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    f.close();
    setzeZeit(pfad, t);
    return pfad;
}

QStringList dateien(const QString& ordner) { return QDir(ordner).entryList(QDir::Files, QDir::Name); }

struct Ordner {
    QTemporaryDir dir;
    QString pfad = austauschOrdnerAus(dir.path() + QStringLiteral("\\"));
    QDateTime jetzt = QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0));
    Austausch austausch{pfad, [this] { return jetzt; }, [](int) {}};
    Ordner() { EXPECT_TRUE(austausch.anlegen(nullptr)); }
};

} // namespace

TEST(Nuvoret, NamesAndFolder) {
    EXPECT_EQ(normalisiereName(QStringLiteral("anna")), QStringLiteral("ANNA"));
    EXPECT_EQ(normalisiereName(QStringLiteral("an-na 1ü")), QStringLiteral("ANNA1"));
    EXPECT_EQ(normalisiereName(QString(20, u'x')).size(), 16);
    EXPECT_FALSE(gueltigerName(QStringLiteral("AN")));
    EXPECT_TRUE(gueltigerName(QStringLiteral("ANN")));
    EXPECT_EQ(namensteil(QStringLiteral("12_00_05_MARIANNA.itsme")), QStringLiteral("MARIANNA"));
    EXPECT_EQ(namensteil(QStringLiteral("12_00_05.ANNA")), QString());
    EXPECT_EQ(zeitName(QDateTime(QDate(2026, 1, 1), QTime(7, 5, 9))), QStringLiteral("07_05_09"));
    EXPECT_EQ(austauschOrdnerAus(QStringLiteral(" ")), QString());
    EXPECT_EQ(austauschOrdnerAus(QStringLiteral("/daten/")), QStringLiteral("/daten/Nuvoret"));
    EXPECT_EQ(austauschOrdnerAus(QStringLiteral("\\daten")), QStringLiteral("/daten/Nuvoret"));
}

TEST(Nuvoret, PresenceRulesAroundMidnight) {
    struct Fall {
        QDateTime datei;
        QDateTime r;
        bool veraltet;
    };
    const QDateTime r = kMitternacht.addSecs(30);  // 00:00:30
    const Fall faelle[] = {
        {kMitternacht.addSecs(-5), r, true},   // 23:59:55 of the day before: gone whatever its age
        {kMitternacht, r, false},              // 30 s before R
        {kMitternacht.addSecs(30), kMitternacht.addSecs(90), false},  // exactly 60 s
        {kMitternacht.addSecs(29), kMitternacht.addSecs(90), true},   // 61 s
        {r.addSecs(5), r, false},              // later than R (another clock)
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(anwesenheitVeraltet(f.datei, f.r), f.veraltet) << f.datei.toString().toStdString();
    EXPECT_TRUE(aelterAlsEinTag(r.addSecs(-24 * 3600 - 1), r));
    EXPECT_FALSE(aelterAlsEinTag(r.addSecs(-23 * 3600), r));
}

TEST(Nuvoret, AnnaAndMariannaTouchOnlyTheirOwnPresenceFiles) {
    Ordner o;
    Austausch marianna(o.pfad, [&o] { return o.jetzt; });
    QStringList anwesend;
    ASSERT_TRUE(marianna.anwesenheitsTick(QStringLiteral("MARIANNA"), &anwesend, nullptr));
    o.jetzt = o.jetzt.addSecs(5);
    ASSERT_TRUE(o.austausch.anwesenheitsTick(QStringLiteral("ANNA"), &anwesend, nullptr));
    EXPECT_EQ(anwesend, (QStringList{"ANNA", "MARIANNA"}));

    o.jetzt = o.jetzt.addSecs(30);
    ASSERT_TRUE(o.austausch.anwesenheitsTick(QStringLiteral("ANNA"), &anwesend, nullptr));
    EXPECT_EQ(dateien(o.pfad), (QStringList{"10_00_00_MARIANNA.itsme", "10_00_35_ANNA.itsme"}));

    o.austausch.abmelden(QStringLiteral("ANNA"));
    EXPECT_EQ(dateien(o.pfad), QStringList{"10_00_00_MARIANNA.itsme"});
}

TEST(Nuvoret, ATickDeletesStalePresenceAndDayOldFiles) {
    Ordner o;
    const QString neu = o.austausch.schreibeAnwesenheit(QStringLiteral("ANNA"), nullptr);
    ASSERT_FALSE(neu.isEmpty());
    const QDateTime r = kMitternacht.addSecs(40);
    setzeZeit(neu, r);
    leg(o.pfad, QStringLiteral("23_59_59_BERT.itsme"), kMitternacht.addSecs(-1));      // earlier day
    leg(o.pfad, QStringLiteral("00_00_10_CARL.itsme"), kMitternacht.addSecs(10));      // 30 s before
    leg(o.pfad, QStringLiteral("09_00_00_ANNA.itsme"), r);                             // own older file
    leg(o.pfad, QStringLiteral("22_00_00.DORA"), r.addSecs(-25 * 3600), "ANNA\r\nx\r\n");  // undelivered
    leg(o.pfad, QStringLiteral("23_00_00.EMIL"), r.addSecs(-3600), "ANNA\r\nx\r\n");
    o.austausch.raeumeAuf(QStringLiteral("ANNA"), neu);
    EXPECT_EQ(dateien(o.pfad), (QStringList{"00_00_10_CARL.itsme", "10_00_00_ANNA.itsme", "23_00_00.EMIL"}));
    EXPECT_EQ(o.austausch.anwesende(), (QStringList{"ANNA", "CARL"}));
}

TEST(Nuvoret, AMessageArrivesWholeAndOnlyAtItsRecipient) {
    Ordner o;
    ASSERT_TRUE(o.austausch.sende(QStringLiteral("BERT"), QStringLiteral("ANNA"),
                                  {QStringLiteral("Lauf 3 fehlt noch, Jürgen"), QString(), QStringLiteral("Ende")}, nullptr));
    EXPECT_EQ(dateien(o.pfad), QStringList{"10_00_00.ANNA"});
    QFile f(o.pfad + QStringLiteral("/10_00_00.ANNA"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("BERT\r\nLauf 3 fehlt noch, J\xFCrgen\r\n\r\nEnde\r\n"));
    f.close();

    EXPECT_TRUE(o.austausch.holeNachrichten(QStringLiteral("MARIANNA")).empty());
    EXPECT_TRUE(o.austausch.holeNachrichten(QStringLiteral("NNA")).empty());
    const auto n = o.austausch.holeNachrichten(QStringLiteral("ANNA"));
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].zeit, QStringLiteral("10:00"));
    EXPECT_EQ(n[0].absender, QStringLiteral("BERT"));
    EXPECT_EQ(n[0].zeilen, (QStringList{"Lauf 3 fehlt noch, Jürgen", "", "Ende"}));
    EXPECT_TRUE(dateien(o.pfad).isEmpty());

    // Only the sender line: one empty message line.
    leg(o.pfad, QStringLiteral("10_01_00.ANNA"), o.jetzt, "BERT\r\n");
    EXPECT_EQ(o.austausch.holeNachrichten(QStringLiteral("ANNA")).at(0).zeilen, QStringList{QString()});
}

TEST(Nuvoret, ATakenNameWaitsForTheNextSecondAndNothingIsReplaced) {
    Ordner o;
    int gewartet = 0;
    Austausch a(o.pfad, [&] { return o.jetzt; }, [&](int) {
        if (++gewartet == 3) o.jetzt = o.jetzt.addSecs(1);
    });
    ASSERT_TRUE(a.sende(QStringLiteral("BERT"), QStringLiteral("ANNA"), {QStringLiteral("eins")}, nullptr));
    ASSERT_TRUE(a.sende(QStringLiteral("CARL"), QStringLiteral("ANNA"), {QStringLiteral("zwei")}, nullptr));
    EXPECT_EQ(gewartet, 3);
    EXPECT_EQ(dateien(o.pfad), (QStringList{"10_00_00.ANNA", "10_00_01.ANNA"}));
    const auto n = a.holeNachrichten(QStringLiteral("ANNA"));
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0].zeilen, QStringList{"eins"});
    EXPECT_EQ(n[1].zeilen, QStringList{"zwei"});

    // A clock that never moves: the send gives up with a message, leaving nothing behind.
    leg(o.pfad, QStringLiteral("10_00_01.ANNA"), o.jetzt, "BERT\r\nalt\r\n");
    Austausch steht(o.pfad, [&] { return o.jetzt; }, [](int) {});
    QString fehler;
    EXPECT_FALSE(steht.sende(QStringLiteral("BERT"), QStringLiteral("ANNA"), {QStringLiteral("drei")}, &fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("n i c h t")));
    EXPECT_EQ(dateien(o.pfad), QStringList{"10_00_01.ANNA"});
}

TEST(Nuvoret, AClaimedMessageIsShownByOneReaderOnly) {
    Ordner o;
    // Another workstation of the same name claimed this one already.
    leg(o.pfad, QStringLiteral("09_59_00.ANNA.~4711-beef.~lesen"), o.jetzt, "BERT\r\nschon weg\r\n");
    ASSERT_TRUE(o.austausch.sende(QStringLiteral("BERT"), QStringLiteral("ANNA"), {QStringLiteral("hallo")}, nullptr));
    Austausch zweite(o.pfad);
    const auto erste = o.austausch.holeNachrichten(QStringLiteral("ANNA"));
    ASSERT_EQ(erste.size(), 1u);
    EXPECT_EQ(erste[0].zeilen, QStringList{"hallo"});
    EXPECT_TRUE(zweite.holeNachrichten(QStringLiteral("ANNA")).empty());
    EXPECT_EQ(dateien(o.pfad), QStringList{"09_59_00.ANNA.~4711-beef.~lesen"});
}
