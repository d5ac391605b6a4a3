#include "archivverwaltung.h"
#include "kampfrichtercsv.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "recordfile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

using namespace wellar;
using namespace wellar::test;

namespace {

QString dateiText(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

void archiv(const ProgramContext& ctx, std::vector<std::pair<QString, int>> richter) {
    std::vector<Kampfrichtersatz> r(1);
    for (const auto& [name, verein] : richter) {
        Kampfrichtersatz k;
        k.Name = name;
        k.Verein = int16_t(verein);
        k.Gruppe = 1;
        k.SatzNrArchiv = int16_t(r.size());
        r.push_back(k);
    }
    QDir().mkpath(ctx.archivFolder());
    RecordFile<Kampfrichtersatz>(kampfrichterArchivDatei(ctx)).replaceAll(r);
}

std::vector<Kampfrichtersatz> lies(const ProgramContext& ctx) {
    return RecordFile<Kampfrichtersatz>(kampfrichterArchivDatei(ctx)).readAll();
}

} // namespace

TEST(KampfrichterCsv, MappingFileIsCreatedWithLineTwoAndRewrittenWithThirteenLines) {
    MeetBuilder b;
    const KariFeldwahl w = liesKariFeldwahl(b.meetFolder());
    EXPECT_EQ(w.zeile, " Zeile 2");
    EXPECT_EQ(dateiText(b.meetFolder() + kCsvWahlKari), " Zeile 2\r\n" + QString(" \r\n").repeated(9));
    KariFeldwahl neu;
    neu.zeile = " Zeile 1";
    neu.felder = {"ID", "Name", "", "", "Lizenz", "", ""};
    speichereKariFeldwahl(b.meetFolder(), neu);
    EXPECT_EQ(dateiText(b.meetFolder() + kCsvWahlKari), " Zeile 1\r\nID\r\nName\r\n\r\n\r\nLizenz\r\n\r\n\r\n" + QString(" \r\n").repeated(5));
    EXPECT_EQ(liesKariFeldwahl(b.meetFolder()).felder[4], "Lizenz");
}

TEST(KampfrichterCsv, OkRuleAndLineReading) {
    KariSpalten s;
    s.vereinsID = 0;
    s.name = 1;
    s.gruppe = 2;
    EXPECT_TRUE(kariSpaltenVollstaendig(s));
    s.familienname = 3;
    EXPECT_FALSE(kariSpaltenVollstaendig(s));
    s.name = -1;
    s.vorname = 4;
    EXPECT_TRUE(kariSpaltenVollstaendig(s));
    s.bemerkung[0] = 4;
    EXPECT_FALSE(kariSpaltenVollstaendig(s));  // one column twice

    EXPECT_EQ(LiesKariCsvFeld("a; b ;c", 1), "b");
    EXPECT_EQ(LiesKariCsvFeld("a;b;", 2), "");
    EXPECT_EQ(LiesKariCsvFeld("a;\"x\";", 1), "\"x\"");  // quotes stay in data lines

    int gefragt = 0;
    const auto markiere = [&](const QString& t) {
        ++gefragt;
        return t.section(' ', 1, 1);  // the middle word
    };
    struct Fall { const char* ein; bool vorne; const char* aus; int fragen; };
    const Fall faelle[] = {
        {"Anna Meier", false, "Meier, Anna", 0}, {"Anna  Meier", true, "Anna Meier", 0}, {"a, b", false, "a, b", 0},
        {"Anna Maria Meier", false, "Maria, Anna Meier", 1}, {"Cher", false, "", 1},
    };
    KariSpalten n;
    n.vereinsID = 0;
    n.name = 1;
    n.gruppe = 2;
    for (const auto& f : faelle) {
        gefragt = 0;
        const KariZeile k = LiesKariZeile(QString("0123;%1;2").arg(f.ein), n, f.vorne, markiere);
        if (QString(f.aus).isEmpty()) EXPECT_EQ(gefragt, 1);
        else EXPECT_EQ(k.name, QString(f.aus)) << f.ein;
        EXPECT_EQ(gefragt, f.fragen) << f.ein;
        EXPECT_EQ(k.lizenz, 2);
    }
    EXPECT_EQ(LiesKariZeile("1;A B;5", n, false, markiere).lizenz, 1);
    KariSpalten d;
    d.vereinsID = 0;
    d.familienname = 1;
    d.vorname = 2;
    d.datumAW = 3;
    d.datumSCH = 4;
    const KariZeile beide = LiesKariZeile("1;Meier;Anna;01.01.2020;02.02.2022", d, false, markiere);
    EXPECT_EQ(beide.lizenz, 3);
    EXPECT_EQ(beide.name, "Meier, Anna");
    EXPECT_EQ(LiesKariZeile("1;Meier;Anna;01.01.2020;", d, true, markiere).lizenz, 2);
    EXPECT_EQ(LiesKariZeile("1;Meier;Anna;01.01.2020;", d, true, markiere).name, "Anna Meier");
}

TEST(KampfrichterCsv, ClubsAreReplacedAfterTheirQuestionAndCancelChangesNothing) {
    MeetBuilder b;
    const ProgramContext& ctx = b.ctx();
    archiv(ctx, {{"Alt, Anna", 1234}, {"Bleibt, Berta", 555}, {"Alt, Albert", 1234}, {"Weg, Willi", 777}});
    KariSpalten s;
    s.vereinsID = 0;
    s.name = 1;
    s.gruppe = 2;
    const QStringList zeilen = {"1234;Neu Nina;3", "777;Neu Nils;2", "1234;Neu Norbert;1", "12x;Ohne Olga;1",
                                "70000;Weit Walter;1", "999;Frisch Fritz;2"};
    const QByteArray vorher = QFile(kampfrichterArchivDatei(ctx)).exists() ? RecordFile<Kampfrichtersatz>(kampfrichterArchivDatei(ctx)).readRangeRaw(0, 5) : QByteArray();

    QStringList gefragt;
    auto abbruchBeim777 = [&](const QString& id) {
        gefragt << id;
        return id == "777" ? KariFrage::Abbruch : KariFrage::OK;
    };
    EXPECT_TRUE(importiereKampfrichter(ctx, zeilen, 3, s, false, {}, abbruchBeim777).abgebrochen);
    EXPECT_EQ(gefragt, (QStringList{"1234", "777"}));
    EXPECT_EQ(RecordFile<Kampfrichtersatz>(kampfrichterArchivDatei(ctx)).readRangeRaw(0, 5), vorher);

    gefragt.clear();
    auto alle = [&](const QString& id) {
        gefragt << id;
        return KariFrage::Alle;
    };
    const KariImportErgebnis e = importiereKampfrichter(ctx, zeilen, 3, s, false, {}, alle);
    EXPECT_EQ(gefragt, QStringList{"1234"});
    EXPECT_EQ(e.importiert, 6);
    EXPECT_EQ(e.ungueltigeIDs, (QStringList{"Zeile 6: \"12x\"", "Zeile 7: \"70000\""}));
    const auto r = lies(ctx);
    ASSERT_EQ(r.size(), 8u);
    // The freed places of the replaced clubs are filled first, then the file grows.
    EXPECT_EQ(r[1].Name.text(), "Nina, Neu");
    EXPECT_EQ(r[1].Verein, 1234);
    EXPECT_EQ(r[1].Gruppe, 3);
    EXPECT_EQ(r[1].SatzNrArchiv, 1);
    EXPECT_EQ(r[2].Name.text(), "Bleibt, Berta");
    EXPECT_EQ(r[3].Name.text(), "Nils, Neu");
    EXPECT_EQ(r[4].Name.text(), "Norbert, Neu");
    EXPECT_EQ(r[5].Verein, 0);
    EXPECT_EQ(r[6].Name.text(), "Walter, Weit");
    EXPECT_EQ(r[6].Verein, 0);
    EXPECT_EQ(r[7].SatzNrArchiv, 7);
    EXPECT_EQ(kampfrichterArchivVereine(ctx).size(), 5);  // 0, 555, 777, 999, 1234
}

// An import on one station while others archive judges: every archived judge stays.
TEST(KampfrichterCsv, JudgesArchivedDuringAnImportStay) {
    MeetBuilder b;
    const ProgramContext& ctx = b.ctx();
    archiv(ctx, {{"Alt, Anna", 999}});
    KariSpalten s;
    s.vereinsID = 0;
    s.name = 1;
    s.gruppe = 2;
    constexpr int kJe = 10;
    const auto codes = inKindprozessen(4, [&](int station) {
        for (int j = 0; j < kJe; ++j) {
            if (station == 0) {
                importiereKampfrichter(ctx, {"999;Neu Nina;1", "999;Neu Nils;2"}, 1, s, false, {},
                                       [](const QString&) { return KariFrage::OK; });
            } else {
                Kampfrichtersatz k;
                k.Name = QStringLiteral("Station %1-%2").arg(station).arg(j);
                k.Verein = int16_t(station);
                RecordFile<Kampfrichtersatz>(kampfrichterArchivDatei(ctx)).append(k);
            }
        }
        return 0;
    });
    EXPECT_EQ(codes, std::vector<int>(4, 0));
    const auto r = lies(ctx);
    EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const Kampfrichtersatz& k) { return k.Verein >= 1 && k.Verein <= 3; }),
              3 * kJe);
    EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const Kampfrichtersatz& k) { return k.Verein == 999; }), 2);
}

// A licence group the archive does not know (a text, 0, 4) is stored as group 1, as
// before, and named with its line; an empty group field is group 1 without a note.
TEST(KampfrichterCsv, ALicenceGroupOutsideOneToThreeIsNamed) {
    MeetBuilder b;
    const ProgramContext& ctx = b.ctx();
    KariSpalten s;
    s.vereinsID = 0;
    s.name = 1;
    s.gruppe = 2;
    const QStringList zeilen = {"1234;Anna Alt;3", "1234;Berta Bau;SR", "1234;Carla Cey;4", "1234;Dora Dorn;", "1234;Emma Ems;0"};
    const KariImportErgebnis e = importiereKampfrichter(ctx, zeilen, 3, s, false, {}, {});
    EXPECT_EQ(e.importiert, 5);
    EXPECT_EQ(e.ungueltigeGruppen, (QStringList{"Zeile 4: \"SR\"", "Zeile 5: \"4\"", "Zeile 7: \"0\""}));
    const auto r = lies(ctx);
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[1].Gruppe, 3);
    for (size_t i = 2; i < r.size(); ++i) EXPECT_EQ(r[i].Gruppe, 1) << i;
}
