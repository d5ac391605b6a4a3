#include "teams/dmsbogenzeichnung.h"

#include "print/druckflaeche.h"
#include "print/druckkit.h"

#include "meetbuilder.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::teams;

namespace {

struct BogenMeet {
    wellar::test::MeetBuilder b;
    int verein = 0;
    BogenMeet() {
        b.addEvent({.datum = QStringLiteral("12.05.2024")});
        b.addEvent({.datum = QStringLiteral("13.05.2024")});
        verein = b.addClub(QStringLiteral("SC Nord"), QStringLiteral("NORD"));
        b.setClubDetails(verein, QStringLiteral("DSV - Hessen [07]"), QStringLiteral("Sportclub Nord"));
    }
};

QString zeichne(BogenMeet& m, BogenLayout l, char sex, bool fortsetzung, bool iso = false) {
    Druckkit k(m.b.meet());
    Aufzeichnungsflaeche f;
    f.beginneDokument(QStringLiteral("Bogen"));
    k.setzeFlaeche(&f);
    const BogenKopf kopf = bogenKopf(m.b.meet(), l, m.verein, sex, QStringLiteral("2024"), QStringLiteral("Landesliga"), false, false, iso);
    SetzeDSVFormular(k, l, kopf, fortsetzung);
    EXPECT_EQ(k.PrintFont().winkel, 0);
    f.beendeDokument();
    return f.seitenText(1);
}

} // namespace

TEST(DmsBogenZeichnung, HeadingsAndHeaderOfEveryLayout) {
    BogenMeet m;
    const QString w104 = zeichne(m, BogenLayout::F104, 'W', false);
    EXPECT_TRUE(w104.contains(QStringLiteral("800 F")));
    EXPECT_FALSE(w104.contains(QStringLiteral("1500 F")));
    EXPECT_TRUE(w104.contains(QStringLiteral("Frauen")));
    EXPECT_TRUE(w104.contains(QStringLiteral("DMS 2024")));
    EXPECT_TRUE(w104.contains(QStringLiteral("Endkampf")));
    EXPECT_TRUE(w104.contains(QStringLiteral("am 12.05. / 13.05.2024 in Teststadt")));
    EXPECT_TRUE(w104.contains(QStringLiteral("Sportclub Nord")));
    EXPECT_FALSE(w104.contains(QStringLiteral("(Fortsetzung)")));

    const QString m104 = zeichne(m, BogenLayout::F104, 'M', true);
    EXPECT_TRUE(m104.contains(QStringLiteral("1500 F")));
    EXPECT_TRUE(m104.contains(QStringLiteral("Männer")));
    EXPECT_TRUE(m104.contains(QStringLiteral("(Fortsetzung)")));

    const QString m105 = zeichne(m, BogenLayout::F105, 'M', false);
    EXPECT_TRUE(m105.contains(QStringLiteral("12.05. / 13.05.2024")));
    EXPECT_TRUE(m105.contains(QStringLiteral("(LSV 07)")));
    EXPECT_TRUE(m105.contains(QStringLiteral("Teststadt, 13.05.2024")));
    EXPECT_TRUE(m105.contains(QStringLiteral("Deutscher Mannschaftswettbewerb Schwimmen 2024   (DMS-2024)     \u2014     Ergebnisbogen")));
    EXPECT_TRUE(m105.contains(QStringLiteral("Jahrg. / Reg.-Nr.")));

    const QString iso = zeichne(m, BogenLayout::F105_2014, 'W', false, true);
    EXPECT_TRUE(iso.contains(QStringLiteral("2024-05-12 / 05-13")));

    const QString w2020 = zeichne(m, BogenLayout::F105_2020, 'W', false);
    EXPECT_TRUE(w2020.contains(QStringLiteral("800 F")));
    EXPECT_TRUE(w2020.contains(QStringLiteral("1500 F")));
    EXPECT_TRUE(w2020.contains(QStringLiteral("Jg. / Reg.-Nr.")));
}

TEST(DmsBogenZeichnung, OnePdfPerLayout) {
    BogenMeet m;
    for (const auto& [l, name] : {std::pair{BogenLayout::F104, "dms_104.pdf"}, std::pair{BogenLayout::F105, "dms_105.pdf"},
                                  std::pair{BogenLayout::F105_2014, "dms_105_2014.pdf"},
                                  std::pair{BogenLayout::F105_2020, "dms_105_2020.pdf"}}) {
        const QString pfad = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
        Druckkit k(m.b.meet());
        PdfFlaeche f(pfad, 300);
        ASSERT_TRUE(f.beginneDokument(QStringLiteral("DSV-Form")));
        k.setzeFlaeche(&f);
        SetzeDSVFormular(k, l, bogenKopf(m.b.meet(), l, m.verein, 'M', QStringLiteral("2024"), QStringLiteral("Bezirksliga"), true,
                                         true, false),
                         false);
        ASSERT_TRUE(f.beendeDokument());
        EXPECT_GT(QFileInfo(pfad).size(), 1000) << name;
    }
}
