#include "dashboardprofile.h"
#include "veranstaltungsdaten.h"

#include "recordfile.h"
#include "veranstaltungstest.h"

#include <QDir>
#include <QFileInfo>

using namespace wellar;
using namespace wellar::meet;
using wellar::meet::test::DatenordnerTest;

namespace {

TEST(Ordnername, ProposalFromTheTitle) {
    EXPECT_EQ(ordnerVorschlag(QStringLiteral("Süd Cup")), QStringLiteral("S_D_CUP"));
    EXPECT_EQ(ordnerVorschlag(QStringLiteral("Kreis-Meisterschaften 2024")), QStringLiteral("KREIS-MEISTERSCH"));
    EXPECT_EQ(ordnerVorschlag(QStringLiteral("abcdefghijklmnopqrstuvwxy")), QStringLiteral("ABCDEFGHIJKLMNOP"));
}

TEST_F(DatenordnerTest, FolderNamesRefusedAndAccepted) {
    QDir().mkpath(ctx.veranFolder() + QStringLiteral("VORHANDEN"));
    struct Fall {
        const char* name;
        DialogModus modus;
        bool gut;
    };
    const Fall faelle[] = {
        {"Ordner", DialogModus::Neu, false},    {"ordner", DialogModus::Neu, false},
        {"ORDNER", DialogModus::Kopieren, false}, {"TEMP", DialogModus::Neu, false},
        {"temp", DialogModus::Kopieren, false},   {"S D", DialogModus::Neu, false},
        {"SÜD", DialogModus::Neu, false},         {"A.B", DialogModus::Neu, false},
        {"", DialogModus::Neu, false},            {"VORHANDEN", DialogModus::Neu, false},
        {"vorhanden", DialogModus::Verschieben, false}, {"KREIS-24_B", DialogModus::Neu, true},
        {"KOPIE1", DialogModus::Kopieren, true},
    };
    for (const auto& f : faelle) {
        meldungen.shown.clear();
        const QString name = QString::fromUtf8(f.name);
        EXPECT_EQ(PruefeOrdnerName(name, ctx.veranFolder(), f.modus), f.gut) << f.name;
        if (!f.gut) {
            ASSERT_EQ(meldungen.shown.size(), 1u) << f.name;
            EXPECT_EQ(meldungen.shown[0].text, kOrdnerMeldung);
        }
    }
    // Only mode new creates the folder.
    EXPECT_TRUE(QFileInfo(ctx.veranFolder() + QStringLiteral("KREIS-24_B")).isDir());
    EXPECT_FALSE(QFileInfo::exists(ctx.veranFolder() + QStringLiteral("KOPIE1")));
}

TEST(ENM, MaskFromTheSixBoxes) {
    EXPECT_EQ(enmMaske({true, true, true, true, true, true}), 0);
    EXPECT_EQ(enmMaske({true, true, true, false, true, true}), 4);
    EXPECT_EQ(enmMaske({false, false, false, false, false, false}), 63);
    EXPECT_EQ(enmMaske({false, true, true, true, true, false}), 33);
    for (int m = 0; m < 64; ++m) EXPECT_EQ(enmMaske(enmBoxen(m)), m);
}

TEST(Bahnen, NumberingTextsAndPoolLengths) {
    EXPECT_EQ(bahnNummerierung(8), (QStringList{QStringLiteral(" Bahn 0 bis 7"), QStringLiteral(" Bahn 1 bis 8")}));
    for (int laenge : {16, 20, 25, 33, 50}) EXPECT_EQ(bahnlaengeAusIndex(bahnlaengeIndex(laenge)), laenge);
    EXPECT_EQ(bahnlaengeIndex(0), -1);
    EXPECT_TRUE(temperaturUngewoehnlich(17));
    EXPECT_TRUE(temperaturUngewoehnlich(32));
    EXPECT_FALSE(temperaturUngewoehnlich(18));
    EXPECT_FALSE(temperaturUngewoehnlich(31));
}

TEST(Laender, ListAndDiallingCodes) {
    ASSERT_EQ(laenderListe().size(), 50);
    EXPECT_EQ(laenderListe().at(8), QStringLiteral("Deutschland   ( GER )"));
    EXPECT_EQ(laenderListe().at(22), QStringLiteral("Lettland  ( LAT )"));
    EXPECT_EQ(landesVorwahl(QStringLiteral("Deutschland   ( GER )")), QStringLiteral("+49"));
    EXPECT_EQ(landesVorwahl(QStringLiteral("Lettland  ( LAT )")), QStringLiteral("+371"));
    for (const QString& land : laenderListe()) EXPECT_TRUE(landesVorwahl(land).startsWith(QLatin1Char('+'))) << land.toStdString();
    EXPECT_EQ(landIndex(QStringLiteral("  Österreich   ( AUT )")), 32);
    EXPECT_EQ(landIndex(QStringLiteral("Albanien   ( ALB )")), 0);
    EXPECT_EQ(landIndex(QStringLiteral("???")), kLandDeutschland);
}

TEST(Optionen, LoadAndWriteTheDialogsValues) {
    VeranstaltungOptWerte w;
    w.negativeENMGrenze = true;
    w.kontoinhaber = QStringLiteral("  SV Nord ");
    w.ausreMail = QStringLiteral("a@b.de");
    w.exportAbweichend = true;
    w.exportPfad = QStringLiteral(" /srv/export/ ");
    w.importPfad = QStringLiteral("/nicht/gewaehlt/");
    w.zwischenzeiten50m = true;
    w.speedMenuProfil = QStringLiteral("Kampfgericht");
    const VeranstaltungOptSatz o = neueOptionen(w);
    EXPECT_EQ(char(o.negativeENMGrenze), 'J');
    EXPECT_EQ(o.Kontoinhaber.text(), QStringLiteral("SV Nord"));
    EXPECT_EQ(o.alternExportPfad.text(), QStringLiteral("/srv/export/"));
    EXPECT_EQ(o.alternImportPfad.text(), QString(70, QLatin1Char(' ')));
    EXPECT_EQ(o.SpeedMenuProfil.text(), QStringLiteral("Kampfgericht").leftJustified(70));

    const VeranstaltungOptWerte zurueck = ladeOptWerte(o, false);
    EXPECT_TRUE(zurueck.negativeENMGrenze);
    EXPECT_TRUE(zurueck.exportAbweichend);
    EXPECT_FALSE(zurueck.importAbweichend);
    EXPECT_TRUE(zurueck.ausreMail.isEmpty()); // only edit mode loads the e-mail
    EXPECT_EQ(ladeOptWerte(o, true).ausreMail, QStringLiteral("a@b.de"));
    EXPECT_TRUE(zurueck.zwischenzeiten50m);
    EXPECT_EQ(zurueck.speedMenuProfil, QStringLiteral("Kampfgericht"));
}

TEST_F(DatenordnerTest, ResetGroupsCompareWithTheStandardSettings) {
    const StandardVergleichswerte s = ladeVergleichswerte(ctx);
    BadWerte bad{QStringLiteral(" Hallenbad am Park "),
                 QStringLiteral("Parkweg 3"),
                 QStringLiteral("24103"),
                 QStringLiteral("Kiel"),
                 QStringLiteral("Deutschland   ( GER )"),
                 QStringLiteral("+49 431 1234"),
                 bahnlaengeIndex(25),
                 6,
                 27,
                 1,
                 1};
    EXPECT_FALSE(badWeichtAb(bad, s));
    BadWerte anders = bad;
    anders.name += QLatin1Char('x');
    EXPECT_TRUE(badWeichtAb(anders, s));
    anders = bad;
    anders.nummerierungIndex = 0; // the standard numbers lanes from 1
    EXPECT_TRUE(badWeichtAb(anders, s));
    anders = bad;
    anders.bahnlaengeIndex = bahnlaengeIndex(50);
    EXPECT_TRUE(badWeichtAb(anders, s));
    // A standard pool length outside the five is never compared.
    StandardVergleichswerte ohneLaenge = s;
    ohneLaenge.std.StdBahnlaenge = 0;
    EXPECT_FALSE(badWeichtAb(anders, ohneLaenge));

    AnsprechpartnerWerte partner{QStringLiteral("Carla Meier"), QStringLiteral("Uferweg 9"), QStringLiteral("24105"),
                                 QStringLiteral("Kiel"),        QStringLiteral("Deutschland   ( GER )"),
                                 QStringLiteral("+49 431 555"), QStringLiteral("???"),
                                 QStringLiteral("meldung@sv-nord.de")};
    EXPECT_FALSE(ansprechpartnerWeichtAb(partner, s));
    partner.fax = QStringLiteral("+49 431 556");
    EXPECT_TRUE(ansprechpartnerWeichtAb(partner, s));

    KontoWerte konto{QStringLiteral("DE12 3456 7890 1234 5678 90"), QStringLiteral("NOLADE21KIE"),
                     QStringLiteral("SV Nord Kiel")};
    EXPECT_FALSE(kontoWeichtAb(konto, s));
    // With no standard IBAN the placeholder counts as a difference.
    StandardVergleichswerte ohneIban = s;
    ohneIban.da3.iban.clear();
    konto.iban = QStringLiteral("XX00 0000 0000 0000 0000 00");
    EXPECT_TRUE(kontoWeichtAb(konto, ohneIban));
}

TEST_F(DatenordnerTest, UnknownDashboardProfileBecomesStandard) {
    const QString opt = dir.filePath(QStringLiteral("Veranst.Opt"));
    VeranstaltungOptWerte w;
    w.speedMenuProfil = QStringLiteral("Gibtsnicht");
    RecordFile<VeranstaltungOptSatz>(opt).createWith(neueOptionen(w));
    CheckMeetDashboardProfile(ctx.dataFolder, RecordFile<VeranstaltungOptSatz>(opt));
    EXPECT_EQ(dashboardProfile(ctx.dataFolder), QStringList{QStringLiteral("Standard")});
    EXPECT_EQ(RecordFile<VeranstaltungOptSatz>(opt).read(0).SpeedMenuProfil.trimmed(), QStringLiteral("Standard"));
    ASSERT_EQ(meldungen.shown.size(), 1u);
    EXPECT_TRUE(meldungen.shown[0].text.contains(QStringLiteral("\"Gibtsnicht\"")));

    meldungen.shown.clear();
    CheckMeetDashboardProfile(ctx.dataFolder, RecordFile<VeranstaltungOptSatz>(opt)); // now known: nothing to say
    EXPECT_TRUE(meldungen.shown.empty());
    EXPECT_EQ(dashboardProfile(ctx.dataFolder).size(), 1);
}

} // namespace
