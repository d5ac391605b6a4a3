// Cell meanings of the meet's handicap and other points tables as the scoring reads them.
#include "meetbuilder.h"
#include "punkte.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {
void schreibe(const QString& pfad, const QByteArray& b) {
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}
WkTitelSatz wk(char methode) {
    WkTitelSatz w;
    w.Name = QStringLiteral(" 100 m Freistil");
    w.Datum = QStringLiteral("12.05.2024");
    w.Geschlecht = 'M';
    w.wertung(1).KonservenNr = 1;
    w.wertung(1).Punktewertung = methode;
    w.wertung(1).PunkteFaktor = 1;
    return w;
}
} // namespace

TEST(Tabellenzellen, HandicapAndOtherPointsCells) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    vergissPunktetabellen();
    schreibe(m.path("T/h.csv"), "100F;M;;0;0;1:00,00;3\r\n100F;W;;0;0;1:00,00;2,5\r\n");
    schreibe(m.path("T/s.csv"), "jung;alt;G;K;Punkte;100F\r\n0;0;M;;20;1:10,00\r\n0;0;M;;30;1:05,00\r\n0;0;M;;40;<1:00,00\r\n");
    Pfadsatz p;
    p = QStringLiteral(":\\VERAN\\TESTMEET\\T\\h.csv");
    m.handicapPktDatei().write(0, p);
    p = QStringLiteral(":\\VERAN\\TESTMEET\\T\\s.csv");
    m.sonstigePktDatei().write(0, p);
    EXPECT_DOUBLE_EQ(ComputeAgePoints(m, wk('g'), 1, " 1:02,00", "2000", 'M', "", 1), 906);
    EXPECT_DOUBLE_EQ(ComputeAgePoints(m, wk('g'), 1, " 1:02,00", "2000", 'W', "", 1), 921);
    const std::pair<const char*, double> sonstige[] = {{" 1:00,00", 30}, {"59,99", 40}, {" 1:12,00", 0}, {" 1:05,00", 30}};
    for (const auto& [zeit, punkte] : sonstige)
        EXPECT_DOUBLE_EQ(ComputeAgePoints(m, wk('M'), 1, QString::fromLatin1(zeit), "2000", 'M', "", 1), punkte) << zeit;

    // An age cell that is no number names table and line instead of scoring 0.
    schreibe(m.path("T/h.csv"), "100F;M;;x;0;1:00,00;3\r\n");
    vergissPunktetabellen();
    try {
        ComputeAgePoints(m, wk('g'), 1, " 1:02,00", "2000", 'M', "", 1);
        ADD_FAILURE() << "no error";
    } catch (const Umwandlungsfehler& e) {
        EXPECT_TRUE(e.meldung().contains("h.csv")) << e.meldung().toStdString();
        EXPECT_TRUE(e.meldung().contains("Zeile 1")) << e.meldung().toStdString();
    }
}
