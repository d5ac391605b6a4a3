#include "meetbuilder.h"
#include "pflichtzeiten.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

struct Enm {
    ScriptedMessages msgs;
    MeetBuilder b;
    Enm() {
        QDir().mkpath(b.meetFolder() + "Pflichtzeiten");
        EXPECT_TRUE(QFile::copy(QStringLiteral(WELLAR_TESTDATA "/enm.csv"), b.meetFolder() + "Pflichtzeiten/Datei_1.csv"));
        Pfadsatz p;
        p = QStringLiteral(":\\VERAN\\TESTMEET\\Pflichtzeiten\\Datei_1.csv");
        b.meet().enmZeitenDatei().write(1, p);
    }
    Meet& m() { return b.meet(); }
    QStringList felder(int zeile) {
        QStringList out;
        for (int f = 1; f <= 5; ++f) out << GetQualifyingTimeField(m(), zeile, f);
        return out;
    }
};

} // namespace

TEST(QualifyingTimes, LoadSortsRowsOfTheEvent) {
    Enm e;
    LoadQualifyingTimes(e.m(), " 12", "File 2");
    // Key 12 matches " 12 " but not 12A; rows sorted without regard to case.
    EXPECT_EQ(e.m().listePflichtzeiten,
              (QStringList{"1900;2100;x; 2:00,00;S5", "2008;2010;W; 1:00,00;", "2011;2013;X; 1:05,30;",
                           "2012;2012;W; 1:10,00;s5", "2013;2014;M;05:12,34;"}));
    EXPECT_EQ(e.felder(0), (QStringList{"u.ä.", "u.j.", "x", " 2:00,00", "S5"}));
    EXPECT_EQ(e.felder(4), (QStringList{"2013", "2014", "M", " 5:12,34", ""}));
    // Beyond the last row: a time every swim reaches.
    EXPECT_EQ(e.felder(5), (QStringList{"1890", "2110", "X", "99:59,99", ""}));
    // Every load replaces the list.
    LoadQualifyingTimes(e.m(), "12A", "File 2");
    EXPECT_EQ(e.m().listePflichtzeiten, (QStringList{"1900;2100;X; 0:50,00;"}));
    EXPECT_TRUE(e.msgs.shown.empty());
}

TEST(QualifyingTimes, FiltersBySwimmerYearGenderAndClass) {
    Enm e;
    // Born 2012: keeps 2011-2013 and the open row, loses 2008-2010 and 2013-2014.
    FilterQualifyingTimesBySwimmer(e.m(), "12", "File 2", "2012", "M", "");
    EXPECT_EQ(e.m().listePflichtzeiten, (QStringList{"1900;2100;x; 2:00,00;S5", "2011;2013;X; 1:05,30;"}));
    FilterQualifyingTimesBySwimmer(e.m(), "12", "File 2", "2012", "w", " s5 ");
    EXPECT_EQ(e.m().listePflichtzeiten, (QStringList{"1900;2100;x; 2:00,00;S5", "2012;2012;W; 1:10,00;s5"}));
    // Not a year: 1900.
    FilterQualifyingTimesBySwimmer(e.m(), "12", "File 2", "????", "W", "");
    EXPECT_EQ(e.m().listePflichtzeiten, (QStringList{"1900;2100;x; 2:00,00;S5"}));
    FilterQualifyingTimesByYear(e.m(), "12", "File 2", "u.ä.", "2010", "");
    EXPECT_EQ(e.m().listePflichtzeiten.size(), 2);
}

TEST(QualifyingTimes, UnsetOrOutsideLinksGiveTheMessageAndAnEmptyList) {
    Enm e;
    e.m().listePflichtzeiten = QStringList{"alt"};
    LoadQualifyingTimes(e.m(), "12", "File 1");
    EXPECT_TRUE(e.m().listePflichtzeiten.isEmpty());
    ASSERT_EQ(e.msgs.shown.size(), 1u);
    EXPECT_EQ(e.msgs.shown[0].text, "PflichtzeitenDatei\n( lfd.-Nr. 1 )\n\nnicht gefunden !");
    Pfadsatz p;
    p = QStringLiteral(":\\VERAN\\..\\..\\Datei.csv");
    e.m().enmZeitenDatei().write(2, p);
    EXPECT_EQ(GetQualifyingTimeFilePath(e.m(), 3), QString());
    EXPECT_EQ(GetQualifyingTimeFilePath(e.m(), 7), QString());
    EXPECT_EQ(e.msgs.shown.size(), 3u);
    // A set link whose file is gone is a file error.
    QFile::remove(e.b.meetFolder() + "Pflichtzeiten/Datei_1.csv");
    EXPECT_THROW(LoadQualifyingTimes(e.m(), "12", "File 2"), MeetIoError);
}
