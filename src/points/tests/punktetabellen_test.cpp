// Rules of the points-table editors: monotony, band overlap, deleting and copying
// bands, the table file text and the links of record files.
#include "points/punktetabellen.h"

#include "meetbuilder.h"
#include "punkte.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

PunkteTabellenSatz tabelle(std::initializer_list<int> werte, int ab = 1) {
    PunkteTabellenSatz t;
    int platz = ab;
    for (int w : werte) t.Punkte[size_t(platz++ - 1)] = uint16_t(w);
    return t;
}

Pkt_Alter_Satz band(int nr, int jung, int alt) {
    Pkt_Alter_Satz b;
    b.SatzNr = int16_t(nr);
    b.Jung = uint8_t(jung);
    b.Alt = uint8_t(alt);
    b.FM25 = QString::number(nr);
    return b;
}

} // namespace

TEST(Punktetabellen, Monotony) {
    const struct {
        PunkteTabellenSatz t;
        bool monoton;
    } faelle[] = {
        {tabelle({100, 80, 60, 50, 0}), true}, {tabelle({0, 5, 10, 20}), true},
        {tabelle({10, 0, 20}), true},          {tabelle({10, 10, 8}), true},
        {tabelle({100, 80, 90}), false},       {tabelle({}), true},
        {tabelle({1, 2, 3}, 98), true},        {tabelle({3, 2, 1}, 98), true},
        {tabelle({2, 3, 1}, 98), false},       {tabelle({50, 40, 0, 0, 30, 35}), false},
    };
    int i = 0;
    for (const auto& f : faelle) EXPECT_EQ(PruefeMonotonie(f.t), f.monoton) << "case " << i++;
}

TEST(Punktetabellen, AgeBandOverlap) {
    const std::vector<Pkt_Alter_Satz> saetze = {band(0, 0, 0), band(1, 20, 24), band(2, 40, 50)};
    const struct {
        int satz, jung, alt;
        bool frei;
    } faelle[] = {
        {0, 24, 29, false}, {0, 18, 20, false}, {0, 15, 30, false}, {0, 21, 23, false},
        {0, 25, 29, true},  {0, 0, 19, true},   {1, 20, 24, true},  {1, 20, 40, false},
        {2, 40, 50, true},  {0, 51, 99, true},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(PruefeAltersgrenzen(saetze, f.satz, f.jung, f.alt), f.frei) << f.satz << " " << f.jung << "-" << f.alt;
}

TEST(Punktetabellen, DeleteRenumbersAndCopyKeepsTheRest) {
    MeetBuilder b;
    Meet& m = b.meet();
    const QString pfad = altersTabellenPfad(m, 2);
    RecordFile<Pkt_Alter_Satz>(pfad).replaceAll({band(0, 0, 0), band(1, 5, 9), band(2, 10, 14), band(3, 15, 19)});
    // The list was loaded before another station deleted band 1: deleting "band 2" of
    // that list takes the 10-14 band (now record 1), never 15-19 (now record 2).
    const auto liste = leseAltersTabelle(pfad);
    ASSERT_TRUE(loescheAltersband(pfad, 1, liste[1]));
    ASSERT_TRUE(loescheAltersband(pfad, 2, liste[2]));
    auto s = leseAltersTabelle(pfad);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1].SatzNr, 1);
    EXPECT_EQ(s[1].Jung, 15);
    EXPECT_EQ(s[1].FM25.text(), "3");
    EXPECT_EQ(s[0].FM25.text(), "0");
    // Gone already, or changed since the list was read: nothing is deleted.
    EXPECT_FALSE(loescheAltersband(pfad, 2, liste[2]));
    Pkt_Alter_Satz geaendert = s[1];
    geaendert.Alt = 20;
    RecordFile<Pkt_Alter_Satz>(pfad).write(1, geaendert);
    EXPECT_FALSE(loescheAltersband(pfad, 1, s[1]));
    EXPECT_EQ(leseAltersTabelle(pfad).size(), 2u);

    // 12 records copied over 15 leave records 12 to 14.
    const QString masters = mastersTabellenPfad(m.ctx(), false);
    std::vector<Pkt_Alter_Satz> quelle, ziel;
    for (int i = 0; i < 12; ++i) quelle.push_back(band(i, 90, 90));
    for (int i = 0; i < 15; ++i) ziel.push_back(band(i, i, i));
    QDir().mkpath(QFileInfo(masters).path());
    RecordFile<Pkt_Alter_Satz>(masters).replaceAll(quelle);
    RecordFile<Pkt_Alter_Satz>(pfad).replaceAll(ziel);
    EXPECT_TRUE(kopiereAltersTabelle(masters, pfad, ziel));
    s = leseAltersTabelle(pfad);
    ASSERT_EQ(s.size(), 15u);
    EXPECT_EQ(s[11].Jung, 90);
    EXPECT_EQ(s[12].Jung, 12);
    EXPECT_EQ(s[14].Jung, 14);
}

TEST(Punktetabellen, TableTextRoundTrip) {
    const QByteArray ein = "Rekord;Bahn;Zeit\r\nWR;50;0:21,30;\r\n;  ;\r\n  lang " + QByteArray(300, 'x') + " ;B\xe4ume\r\n";
    const auto zeilen = leseTabellentext(ein);
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[0], QStringList({"Rekord", "Bahn", "Zeit"}));
    EXPECT_EQ(zeilen[1], QStringList({"WR", "50", "0:21,30"}));
    EXPECT_EQ(zeilen[3].at(0).size(), 255 - 2);  // cut to 255, then trimmed
    EXPECT_EQ(zeilen[3].at(1), QStringLiteral("Bäume"));
    const QByteArray aus = schreibeTabellentext(zeilen);
    EXPECT_TRUE(aus.startsWith("Rekord;Bahn;Zeit;\r\nWR;50;0:21,30;\r\n\r\nlang "));
    EXPECT_TRUE(aus.endsWith(";B\xe4ume;\r\n"));
}

TEST(Punktetabellen, RecordLinksAndNewTableNames) {
    const struct {
        const char* praefix;
        const char* satz;
    } faelle[] = {{"3", "3   :\\VERAN\\M\\Rekorde\\a.csv"}, {"DR", "DR  :\\VERAN\\M\\Rekorde\\b.lef"}};
    for (const auto& f : faelle) {
        const QString pfad = QString::fromLatin1(f.satz).mid(4);
        EXPECT_EQ(rekordVerweis(QString::fromLatin1(f.praefix), pfad), QString::fromLatin1(f.satz));
        QString p, rest;
        zerlegeRekordVerweis(QString::fromLatin1(f.satz), p, rest);
        EXPECT_EQ(p, QString::fromLatin1(f.praefix));
        EXPECT_EQ(rest, pfad);
    }
    QString p, rest;
    zerlegeRekordVerweis(QStringLiteral(":\\Daten\\VERAN\\Meet\\Rekorde\\alt.csv"), p, rest);
    EXPECT_EQ(p, "1");
    EXPECT_EQ(rekordVerweis(p, rest), QStringLiteral("1   :\\Daten\\VERAN\\Meet\\Rekorde\\alt.csv"));

    MeetBuilder b;
    const QString ordner = b.meetFolder() + QStringLiteral("Tabellen");
    QDir().mkpath(ordner);
    const auto lege = [&](const char* name) {
        QFile f(ordner + QLatin1Char('/') + QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    EXPECT_EQ(naechsterTabellenname(ordner, "Handicap"), "Handicap_001.csv");
    lege("handicap_002.CSV");
    EXPECT_EQ(naechsterTabellenname(ordner, "Handicap"), "Handicap_001.csv");
    lege("Handicap_001.csv");
    EXPECT_EQ(naechsterTabellenname(ordner, "Handicap"), "Handicap_003.csv");
}
