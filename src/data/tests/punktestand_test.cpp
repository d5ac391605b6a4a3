#include "meetbuilder.h"
#include "csvtext.h"
#include "punktestand.h"
#include "vereinsdateiname.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

struct Verein {
    const char* name;
    std::vector<double> speicher;  // event 1, 2, ...
    const char* gruppe = "";
    const char* sg = "";
    double start = 0;              // PunkteW, PunkteM and PunkteG
};

// Events 1 (W), 2 (M), 3 (X) and the clubs with their values per event.
void baue(MeetBuilder& b, const std::vector<Verein>& vereine) {
    b.addEvent({.alpha = "1", .geschlecht = 'W'});
    b.addEvent({.alpha = "2", .geschlecht = 'M'});
    b.addEvent({.alpha = "3", .geschlecht = 'X'});
    Meet& m = b.meet();
    for (const Verein& v : vereine) {
        const int nr = b.addClub(QString::fromUtf8(v.name).left(20));
        Vereinssatz s = m.vereineDatei().read(nr);
        s.Langname.set(QString::fromUtf8(v.name));
        s.SortierSchluessel.set(QString::fromUtf8(v.gruppe));
        s.SGSchluessel.set(QString::fromUtf8(v.sg));
        s.PunkteW = v.start;
        s.PunkteM = v.start;
        s.PunkteG = v.start;
        for (size_t i = 0; i < v.speicher.size(); ++i) s.Speicher[i] = v.speicher[i];
        m.vereineDatei().write(nr, s);
    }
}

std::vector<std::pair<QString, double>> liste(const Punktestand& s) {
    std::vector<std::pair<QString, double>> out;
    for (const auto& e : s.vereine) out.emplace_back(e.Anzeigename, e.Wert);
    return out;
}

using L = std::vector<std::pair<QString, double>>;

} // namespace

TEST(PointsStanding, OrderTiesExclusionAndStartValues) {
    MeetBuilder b;
    baue(b, {{"A", {80, 5}}, {"B", {95}}, {"C", {95, -1}}, {"D", {120}}, {"E", {0}}, {"F", {0, 0, 0}, "", "", 7}});
    PunktestandParameter p;
    p.bereich = 3;
    p.geschlechter = "W";
    // C has -1 in a men's event: it leaves the women's standing too.
    EXPECT_EQ(liste(ComputePointsStanding(b.meet(), p)), (L{{"D", 120}, {"B", 95}, {"A", 80}, {"F", 7}}));
    p.geschlechter = "WM";
    EXPECT_EQ(liste(ComputePointsStanding(b.meet(), p)), (L{{"D", 120}, {"B", 95}, {"A", 85}, {"F", 14}}));
    // Range 0: start values only.
    p.bereich = 0;
    EXPECT_EQ(liste(ComputePointsStanding(b.meet(), p)), (L{{"F", 14}}));
    // Selection: only event 2 counts, so C's exclusion comes along.
    p.bereich = -1;
    p.auswahl[1] = true;
    p.geschlechter = "WMX";
    EXPECT_EQ(liste(ComputePointsStanding(b.meet(), p)), (L{{"F", 7}, {"A", 5}}));

    // Time mode: the lowest first, equal times in club-file order.
    MeetBuilder t;
    baue(t, {{"X", {310.5}}, {"Y", {290.25}}, {"Z", {290.25}}});
    PunktestandParameter z;
    z.bereich = 1;
    z.geschlechter = "W";
    z.punkte = false;
    EXPECT_EQ(liste(ComputePointsStanding(t.meet(), z)), (L{{"Y", 290.25}, {"Z", 290.25}, {"X", 310.5}}));
}

TEST(PointsStanding, MergingAndGroups) {
    MeetBuilder b;
    baue(b, {{"SG Nord", {10}, "Bezirk A", "SGN1"},
             {"Kiel", {30}, "Bezirk A"},
             {"SG Nord", {15}, "Bezirk A", "SGN2"},
             {"SG Nord", {40}, "Bezirk B"},
             {"Ohne", {1}, ""}});
    PunktestandParameter p;
    p.bereich = 1;
    p.geschlechter = "W";
    // Equal names are summed into the last of them.
    Punktestand s = ComputePointsStanding(b.meet(), p);
    EXPECT_EQ(liste(s), (L{{"SG Nord", 65}, {"Kiel", 30}, {"Ohne", 1}}));
    EXPECT_EQ(s.vereine[0].SortierSchluessel, "Bezirk B");
    EXPECT_EQ(s.gruppen, (QStringList{"", "Bezirk B", "Bezirk A"}));
    // By groups: only names within one group merge, into the later club.
    p.nachGruppen = true;
    s = ComputePointsStanding(b.meet(), p);
    EXPECT_EQ(liste(s), (L{{"SG Nord", 40}, {"Kiel", 30}, {"SG Nord", 25}, {"Ohne", 1}}));
    EXPECT_EQ(s.vereine[2].SGSchluessel, "SGN2");
    // SG clubs apart: nothing merges.
    p.sgGetrennt = true;
    p.nachGruppen = false;
    EXPECT_EQ(liste(ComputePointsStanding(b.meet(), p)),
              (L{{"SG Nord", 40}, {"Kiel", 30}, {"SG Nord", 15}, {"SG Nord", 10}, {"Ohne", 1}}));
}

TEST(PointsStanding, FromTheRankingExport) {
    MeetBuilder b;
    baue(b, {{"SV Köln", {}, "", "SG1"}, {"TV Ost", {}}});
    QDir().mkpath(b.meetFolder() + "Export");
    QFile f(b.meetFolder() + "Export/RangVereine.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Columns by name in any case; the qualifier's quotes are removed.
    f.write(QByteArray("Name;Jahrgang;Verein;ERGEBNIS;gruppe;WKGeschlecht;Vereinsdateiname;PktVor1;SummeW;SummeM;SummeX\r\n"
                       "a;;;;Jugend;;\"SV_Koeln\"\"SG1\";\"5\";10;20;30;\r\n"
                       "b;;;;Jugend;;TV_OstX;1;1;1;1;\r\n"
                       "c;;;;Offen;;TV_Ost;2;100;x;1\r\n"
                       "d;;;;Jugend;;SV_KoelnSG1;0;1;1;1\r\n")
                .replace("\"SV_Koeln\"\"SG1\"", "\"SV_KoelnSG1\""));
    f.close();
    EXPECT_EQ(BuildRankingGroupList(b.meet()), (QStringList{"Jugend", "Offen", "Jugend"}));
    PunktestandParameter p;
    p.bereich = -2;
    p.geschlechter = "WM";
    p.ranglistengruppe = "Jugend";
    EXPECT_EQ(liste(ComputePointsStanding(b.meet(), p)), (L{{"SV Köln", 37}}));
    p.ranglistengruppe = "Offen";
    p.geschlechter = "M";
    EXPECT_EQ(liste(ComputePointsStanding(b.meet(), p)), (L{{"TV Ost", 2}}));
    // Time mode reads whole seconds and shown times.
    p.punkte = false;
    p.geschlechter = "WMX";
    EXPECT_EQ(liste(ComputePointsStanding(b.meet(), p)), (L{{"TV Ost", 103}}));
}

// A club name holding ';' is written in quotes by the ranking; the standing reads it
// as one field, so the columns behind it stay in place.
TEST(PointsStanding, QuotedClubNameWithSeparator) {
    MeetBuilder b;
    baue(b, {{"SV Nord; Abt. Schwimmen", {}}, {"TV Ost", {}}});
    QDir().mkpath(b.meetFolder() + "Export");
    QFile f(b.meetFolder() + "Export/RangVereine.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QString nord = Vereinsdateiname(b.meet().vereineDatei().read(1));
    const QString zeilen = QStringLiteral("Name;Verein;Gruppe;Vereinsdateiname;PktVor1;SummeW;SummeM;SummeX\r\n") +
                           QStringLiteral("a;%1;Jugend;%2;0;500;0;0;\r\n").arg(csvWert(QStringLiteral("SV Nord; Abt. Schwimmen"), u';'), nord) +
                           QStringLiteral("b;%1;Jugend;TV_Ost;0;300;0;0;\r\n").arg(csvWert(QStringLiteral("TV \"Ost\""), u';'));
    f.write(zeilen.toLatin1());
    f.close();
    EXPECT_EQ(BuildRankingGroupList(b.meet()), (QStringList{"Jugend"}));
    PunktestandParameter p;
    p.bereich = -2;
    p.geschlechter = "W";
    p.ranglistengruppe = "Jugend";
    EXPECT_EQ(liste(ComputePointsStanding(b.meet(), p)), (L{{"SV Nord; Abt. Schwimmen", 500}, {"TV Ost", 300}}));
}

TEST(CsvText, ValuesRoundTrip) {
    const QStringList werte{QStringLiteral("a;b"), QStringLiteral("\"x\""), QString(), QStringLiteral("zwei\r\nZeilen"), QStringLiteral("plain")};
    QString text;
    for (const QString& w : werte) text += csvWert(w, u';') + QLatin1Char(';');
    text.chop(1);
    const QList<QStringList> saetze = csvSaetze(text + QStringLiteral("\r\nx;\"y\"\n"), u';');
    ASSERT_EQ(saetze.size(), 2);
    EXPECT_EQ(saetze[0], werte);
    EXPECT_EQ(saetze[1], (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
    EXPECT_EQ(csvWert(QStringLiteral("plain"), u';', true), QStringLiteral("\"plain\""));
}

TEST(PointsStanding, KindsAndMissingFiles) {
    EXPECT_EQ(punktestandFolge('D'), (QStringList{"W", "M"}));
    EXPECT_EQ(punktestandFolge('k'), (QStringList{"WM", "X"}));
    EXPECT_EQ(punktestandFolge('N'), (QStringList{"WMX"}));
    EXPECT_TRUE(punktestandFolge('O').isEmpty());
    MeetBuilder b;
    baue(b, {});
    PunktestandParameter p;
    p.bereich = -2;
    EXPECT_THROW(ComputePointsStanding(b.meet(), p), MeetIoError);
    EXPECT_THROW(BuildRankingGroupList(b.meet()), MeetIoError);

    // A ranking export written without the club results: the standing names the column
    // it lacks instead of ranking every club at 0.
    QDir().mkpath(b.meetFolder() + "Export");
    QFile f(b.meetFolder() + "Export/RangVereine.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Name;Gruppe;Vereinsdateiname;PktVor1;SummeW\r\na;Jugend;X;0;500\r\n");
    f.close();
    p.ranglistengruppe = "Jugend";
    p.geschlechter = "W";
    EXPECT_NO_THROW(ComputePointsStanding(b.meet(), p));
    p.geschlechter = "WM";
    try {
        ComputePointsStanding(b.meet(), p);
        ADD_FAILURE() << "no error for the missing column";
    } catch (const MeetIoError& e) {
        EXPECT_TRUE(e.meldung().contains("SummeM")) << e.meldung().toStdString();
    }
}
