#include "kampfgerichtdateien.h"

#include "meetbuilder.h"
#include "kindprozesse.h"

#include <gtest/gtest.h>

namespace wellar::test {
namespace {

void setzeTitel(MeetBuilder& b, int bahnen, int zeitnahme, bool abNull = false, bool freiwasser = false) {
    auto t = b.meet().titelDatei().read(0);
    t.Bahnen = unsigned(bahnen);
    t.Zeitnahme = unsigned(zeitnahme);
    t.BahnenAbNull = abNull;
    t.Freiwasser = freiwasser;
    b.meet().titelDatei().write(0, t);
}

QStringList panelTexte(Meet& meet, int abschnitt) {
    const QStringList pos = arbeitsPositionen(meet);
    QStringList r;
    for (const auto& z : meet.file<Kampfgerichtsatz>(kariDateiname(abschnitt)).readAll()) r << pos.value(z.Position);
    return r;
}

TEST(KampfgerichtDateien, Positionslisten) {
    const QStringList p = poolPositionen(false);
    ASSERT_EQ(p.size(), 116);
    EXPECT_EQ(p[13], QStringLiteral("Zeitnehmer  Bahn 1"));
    EXPECT_EQ(p[3 * 3 + 11], QStringLiteral("Zeitnehmer  Bahn 3a"));
    EXPECT_EQ(p[43], QStringLiteral("Zeitnehmer  Bahn 11"));
    EXPECT_EQ(p[53], QStringLiteral("Reserve-Zeitnehmer"));
    EXPECT_EQ(p[76], QStringLiteral("Wenderichter  Bahn 1/2"));
    EXPECT_EQ(p[85], QStringLiteral("Wenderichter  Bahn 19/20"));
    EXPECT_EQ(p[86], QStringLiteral("Wenderichter  Bahn 1a"));
    EXPECT_EQ(p[115], QStringLiteral("Wenderichter  Bahn 10a/10b"));
    const QStringList n = poolPositionen(true);
    EXPECT_EQ(n[13], QStringLiteral("Zeitnehmer  Bahn 0"));
    EXPECT_EQ(n[76], QStringLiteral("Wenderichter  Bahn 0/1"));
    EXPECT_EQ(n[115], QStringLiteral("Wenderichter  Bahn 9a/9b"));
    EXPECT_EQ(freiwasserPositionen().size(), 21);
    EXPECT_EQ(freiwasserPositionen()[20], QStringLiteral("Wettkampfhelfer"));
}

TEST(KampfgerichtDateien, Stufen) {
    struct Fall { int code, stufe; } faelle[] = {{0, 0}, {1, 3}, {3, 3}, {4, 1}, {5, 0}, {8, 2}, {9, 2}, {10, 1}, {114, 1}, {115, 0}, {140, 0}};
    for (const auto& f : faelle) EXPECT_EQ(benoetigteStufe(f.code), f.stufe) << f.code;
    EXPECT_EQ(kampfrichterStufe(0), 9);
    EXPECT_EQ(kampfrichterStufe(3), 3);
    EXPECT_EQ(kampfrichterStufe(12), 1);
}

TEST(KampfgerichtDateien, StandardPanelAutomatischeZeitnahme) {
    MeetBuilder b;
    setzeTitel(b, 8, 1);
    FehlendeDateienAnlegen(b.meet(), 1);
    const auto saetze = b.meet().file<Kampfgerichtsatz>(kariDateiname(1)).readAll();
    ASSERT_EQ(saetze.size(), 100u);
    const QStringList t = panelTexte(b.meet(), 1);
    for (int l = 1; l <= 8; ++l) EXPECT_EQ(t[14 + l], QStringLiteral("Zeitnehmer  Bahn %1").arg(l));
    EXPECT_EQ(t[23], QStringLiteral("Reserve-Zeitnehmer"));
    EXPECT_EQ(t[24], kUnbenutzt);
    EXPECT_EQ(t[25], QStringLiteral("Wenderichter-Obmann"));
    for (int l = 26; l <= 28; ++l) EXPECT_EQ(t[l], QStringLiteral("Wenderichter"));
    EXPECT_EQ(t[29], kUnbenutzt);
    EXPECT_EQ(t[30], QStringLiteral("Zeitmessung"));
    EXPECT_EQ(b.meet().kariPosDatei().read(1).text(), QStringLiteral("Zeitmessung"));
    EXPECT_EQ(b.meet().kariPosDatei().read(2).text(), QStringLiteral("zusätzliche Position  2"));
    // The remarks file has its six default records.
    const auto bem = b.meet().file<KariBemerkungssatz>(kariBemDateiname(1)).readAll();
    ASSERT_EQ(bem.size(), 6u);
    EXPECT_EQ(bem[0].text(), QStringLiteral("Die Kontrolle der Stoppuhren ergab keinerlei Beanstandungen."));
}

TEST(KampfgerichtDateien, StandardPanelVarianten) {
    {
        MeetBuilder b;
        setzeTitel(b, 8, 0);
        FehlendeDateienAnlegen(b.meet(), 1);
        EXPECT_FALSE(panelTexte(b.meet(), 1).contains(QStringLiteral("Zeitmessung")));
        EXPECT_EQ(b.meet().kariPosDatei().read(1).text(), QStringLiteral("zusätzliche Position  1"));
    }
    {
        MeetBuilder b;
        setzeTitel(b, 8, 0, true);
        FehlendeDateienAnlegen(b.meet(), 1);
        EXPECT_EQ(panelTexte(b.meet(), 1)[15], QStringLiteral("Zeitnehmer  Bahn 0"));
    }
    {
        // 12 to 20 lanes: every lane line names that lane's own timekeeper.
        MeetBuilder b;
        setzeTitel(b, 20, 0);
        FehlendeDateienAnlegen(b.meet(), 1);
        const QStringList t = panelTexte(b.meet(), 1);
        for (int l = 1; l <= 20; ++l) EXPECT_EQ(t[14 + l], QStringLiteral("Zeitnehmer  Bahn %1").arg(l));
    }
    {
        MeetBuilder b;
        setzeTitel(b, 8, 1, false, true);
        FehlendeDateienAnlegen(b.meet(), 1);
        const QStringList t = panelTexte(b.meet(), 1);
        EXPECT_EQ(t[2], QStringLiteral("Assistenz-Schiedsrichter"));
        EXPECT_EQ(t[28], QStringLiteral("Versorgungsordner"));
    }
}

TEST(KampfgerichtDateien, FolgeabschnitteWerdenKopiert) {
    MeetBuilder b;
    setzeTitel(b, 6, 0);
    b.ctx().standard.StdKampfgerichtPositionen = 40;
    FehlendeDateienAnlegen(b.meet(), 1);
    Kampfgerichtsatz s;
    s.Position = 7u;
    s.KariNr = 5u;
    b.meet().file<Kampfgerichtsatz>(kariDateiname(1)).write(3, s);
    KariBemerkungssatz titel;
    titel.set(QStringLiteral("Gäste"));
    b.meet().file<KariBemerkungssatz>(kariBemDateiname(1)).write(5, titel);
    FehlendeDateienAnlegen(b.meet(), 3);
    for (int a : {2, 3}) {
        const auto r = b.meet().file<Kampfgerichtsatz>(kariDateiname(a)).readAll();
        ASSERT_EQ(r.size(), 41u) << a;
        EXPECT_EQ(int(r[3].Position), 7);
        EXPECT_EQ(int(r[3].KariNr), 5);
        const KariBemerkungen bem = LiesBemerkungen(b.meet(), a);
        EXPECT_EQ(bem.ohneVerein, QStringLiteral("Gäste"));
        EXPECT_TRUE(bem.zeilen[0].startsWith(QStringLiteral("Die Kontrolle")));
    }
}

// Another station has set up the remarks of section 2 with a title of its own before
// this station creates the section's panel: the title of section 1 is copied only over
// the empty title a new remarks file has, never over the other station's.
TEST(KampfgerichtDateien, EinTitelEinesAnderenArbeitsplatzesBleibt) {
    MeetBuilder b;
    setzeTitel(b, 6, 0);
    FehlendeDateienAnlegen(b.meet(), 1);
    KariBemerkungssatz titel;
    titel.set(QStringLiteral("Gäste"));
    b.meet().file<KariBemerkungssatz>(kariBemDateiname(1)).write(5, titel);
    ASSERT_EQ(inKindprozessen(1, [&] {
                  std::vector<KariBemerkungssatz> r(6);
                  r[5].set(QStringLiteral("von B"));
                  b.meet().file<KariBemerkungssatz>(kariBemDateiname(2)).createIfMissing(r);
                  return 0;
              }),
              std::vector<int>{0});
    FehlendeDateienAnlegen(b.meet(), 2);
    EXPECT_EQ(LiesBemerkungen(b.meet(), 2).ohneVerein, QStringLiteral("von B"));
    EXPECT_TRUE(b.meet().file<Kampfgerichtsatz>(kariDateiname(2)).exists());
}

TEST(KampfgerichtDateien, ArbeitskopieUndKurzeDateien) {
    MeetBuilder b;
    // 40 records with N = 60: lines 40 to 60 read as empty; the copy has 61 records.
    std::vector<Kampfgerichtsatz> r(40);
    r[39].Position = 4u;
    r[1].Position = 200u;
    b.meet().file<Kampfgerichtsatz>(kariDateiname(1)).replaceAll(r);
    PruefeAnzahlEintraege(b.meet(), 1, 60);
    const auto kopie = b.meet().file<Kampfgerichtsatz>(arbeitskopieName(b.meet(), 1));
    EXPECT_EQ(kopie.count(), 61);
    const auto z = liesKampfgericht(kopie, 60, int(arbeitsPositionen(b.meet()).size()));
    EXPECT_EQ(int(z[1].Position), 0);  // beyond the list
    EXPECT_EQ(int(z[39].Position), 4);
    EXPECT_EQ(int(z[60].Position), 0);
    // A remarks file of three records is extended to six before it is read.
    b.meet().file<KariBemerkungssatz>(kariBemDateiname(1)).replaceAll(std::vector<KariBemerkungssatz>(3));
    LiesBemerkungen(b.meet(), 1);
    EXPECT_EQ(b.meet().file<KariBemerkungssatz>(kariBemDateiname(1)).count(), 6);
}

TEST(KampfgerichtDateien, QRPosition) {
    struct Fall { QStringList zeilen; QString kurz, nummer; int treffer; } faelle[] = {
        {{QStringLiteral("Zeitnehmer  Bahn 1"), QStringLiteral("Zeitnehmer  Bahn 1b")}, QStringLiteral("ZN 1"), QStringLiteral("2"), 1},
        {{QStringLiteral("Zeitnehmer  Bahn 1a"), QStringLiteral("Zeitnehmer  Bahn 11")}, QStringLiteral("ZN 1"), QStringLiteral("2"), 1},
        {{QStringLiteral("Zeitnehmer  Bahn 1a"), QStringLiteral("Zeitnehmer  Bahn 11")}, QStringLiteral("ZN 1"), QStringLiteral("1"), 0},
        {{QStringLiteral("Schwimmrichter"), QStringLiteral("Starter"), QStringLiteral("Schwimmrichter")}, QStringLiteral("SR"), QStringLiteral("2"), 2},
        {{QStringLiteral("Wenderichter-Obmann"), QStringLiteral("Wenderichter-Obmann")}, QStringLiteral("WRO"), QStringLiteral("1"), 0},
        {{QStringLiteral("Wenderichter  Bahn 3/4")}, QStringLiteral("WR"), QStringLiteral("1"), 0},
        {{QStringLiteral("Wettkampfhelfer")}, QStringLiteral("Wettkampfhelfer"), QStringLiteral("1"), -1},
        {{kUnbenutzt}, QString(), QStringLiteral("1"), -1},
        {{QStringLiteral("Schwimmrichter")}, QStringLiteral("sr"), QStringLiteral("1"), -1},
    };
    for (const auto& f : faelle) {
        int zaehler = 0, gefunden = -1;
        for (int i = 0; i < f.zeilen.size(); ++i)
            if (PruefeQRPosition(f.zeilen[i], f.kurz, f.nummer, zaehler)) {
                gefunden = i;
                break;
            }
        EXPECT_EQ(gefunden, f.treffer) << f.kurz.toStdString() << " " << f.nummer.toStdString();
    }
}

// A short remarks file of a section (an older meet) is completed to its six records
// once when stations open the panel together.
TEST(KampfgerichtDateien, ShortRemarksFileCompletedOnceByStationsTogether) {
    MeetBuilder b;
    Meet& m = b.meet();
    const auto bem = m.file<KariBemerkungssatz>(kariBemDateiname(1));
    const int fehl = fehlrundenInKindprozessen(
        10, 4, [&] { bem.replaceAll({KariBemerkungssatz{}, KariBemerkungssatz{}}); },
        [&] { LiesBemerkungen(m, 1); return 0; }, [&] { return bem.count() == 6; });
    EXPECT_EQ(fehl, 0);
}

} // namespace
} // namespace wellar::test

