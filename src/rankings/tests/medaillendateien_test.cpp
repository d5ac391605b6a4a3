#include "medaillendateien.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wellar::test {
namespace {

QString lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("<fehlt>");
}

// Five swimmers of two clubs, two events with one group category "alle Jahrgänge"
// and a second listed label that stays unchosen.
struct DateiMeet {
    MeetBuilder b;
    int nord = 0, sued = 0;
    std::vector<int> p;
    int wk1 = 0, wk2 = 0, wk3 = 0;
    QTemporaryDir dir;
    MedaillenAusgabe a;
    DateiMeet() {
        nord = b.addClub(QStringLiteral("SV Nord"));
        sued = b.addClub(QStringLiteral("SC \"Süd\">"));
        b.setClubDetails(nord, QStringLiteral("DSV"), QStringLiteral("SV Nord"));
        b.setClubDetails(sued, QStringLiteral("DSV"), QStringLiteral("SC \"Süd\">"));
        const char* namen[] = {"Berg", "Kurz", "Lang", "Mohn", "Nuss"};
        for (int i = 0; i < 5; ++i)
            p.push_back(b.addSwimmer(i < 3 ? nord : sued, QString::fromLatin1(namen[i]), QStringLiteral("Anna"),
                                     QStringLiteral("2010"), 'W'));
        const int k = b.addTemplate([](Wertungskonservensatz& w) {
            w.alt.set(QStringLiteral("u.ä."));
            w.jung.set(QStringLiteral("u.j."));
            w.Serientitel = true;
        });
        wk1 = b.addEvent({.alpha = QStringLiteral("1"), .name = QStringLiteral(" 100 m Freistil"), .geschlecht = 'W'});
        wk2 = b.addEvent({.alpha = QStringLiteral("2"), .name = QStringLiteral(" 100 m Brust"), .geschlecht = 'W'});
        wk3 = b.addEvent({.alpha = QStringLiteral("3"), .name = QStringLiteral(" 100 m Rücken"), .geschlecht = 'W'});
        for (int wk : {wk1, wk2, wk3}) b.setCategory(wk, 1, k);
        a.meet = &b.meet();
        a.optionen.wkWahl = {false, true, true, true};
        a.wertungsListe = {QStringLiteral(" alle Jahrgänge\t( Gruppe )"), QStringLiteral(" Jugend B")};
        a.wertungsListeUebersetzt = a.wertungsListe;
        a.optionen.wertungen = {a.wertungsListe[0]};
        a.ueberschrift1 = QStringLiteral("Medaillenspiegel");
        a.ueberschrift2 = QStringLiteral(" ");
    }
    // Places of swimmer i in events 1..3 (0 = no entry).
    void plaetze(int i, std::initializer_list<int> pl) {
        int wk = 1;
        for (int x : pl) {
            if (x > 0) {
                const int e = b.addEntry(wk, p[size_t(i)]);
                b.setPlacing(wk, e, 1, 'A', QStringLiteral(" 1:00,00"), x, 0);
            }
            ++wk;
        }
    }
    QString pfad(const char* n) const { return dir.filePath(QString::fromLatin1(n)); }
};

TEST(MedaillenKopf, SpaltenUndWettkampflaeufe) {
    const std::pair<int, std::array<int, 3>> spalten[] = {{6, {2, 2, 2}}, {7, {3, 2, 2}}, {8, {3, 3, 2}}, {9, {3, 3, 3}}, {10, {4, 3, 3}}};
    for (const auto& [n, e] : spalten) EXPECT_EQ(wertungsSpalten(n), e) << n;

    MeetBuilder b;
    for (int i = 1; i <= 22; ++i)
        b.addEvent({.alpha = i == 5 ? QStringLiteral("5a") : QString::number(i), .name = QStringLiteral(" 50 m Freistil"), .geschlecht = 'W'});
    std::vector<bool> wahl(23, false);
    for (int e : {1, 2, 3, 5, 22}) wahl[size_t(e)] = true;
    EXPECT_EQ(wettkampfZeilen(b.meet(), wahl, 70), QStringList{QStringLiteral("1-3   5a   22")});
    std::vector<bool> jedesZweite(23, false);
    for (int e = 1; e <= 22; e += 2) jedesZweite[size_t(e)] = true;
    const QStringList z = wettkampfZeilen(b.meet(), jedesZweite, 40);
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[0], QStringLiteral("1   3   5a   7   9   11   13   15   17   19").left(40));
    EXPECT_EQ(z[1], QStringLiteral("21"));
    std::vector<bool> bisEnde(23, true);
    bisEnde[0] = false;
    EXPECT_EQ(wettkampfZeilen(b.meet(), bisEnde, 70), QStringList{QStringLiteral("1-22")});
}

TEST(MedaillenDateien, TextdateiVereineMitGleichstand) {
    ScriptedMessages msgs;
    DateiMeet m;
    m.plaetze(0, {1, 2});
    m.plaetze(3, {2, 1});
    m.plaetze(1, {0, 0, 3});
    m.plaetze(4, {0, 0, 3});
    ASSERT_TRUE(ExportMedaillenspiegelTXT(m.a, m.pfad("MedSpieg.txt"), 'A'));
    const QString erwartet = QStringLiteral(
        "Medaillenspiegel\r\n\r\n"
        "in der Wertung\r\nalle Jahrgänge ( Gruppe )\r\n\r\n\r\n"
        "in den Wettkampf-Nummern\r\n1-3\r\n\r\n"
        "\t\t\t1.\t2.\t3.\t4.\t5.\t6.\t7.\t8.\t9.\t10.\r\n\r\n"
        "\t1.\tSV Nord\t1\t1\t1\t-\t-\t-\t-\t-\t-\t-\r\n"
        "\t\tSC \"Süd\">\t1\t1\t1\t-\t-\t-\t-\t-\t-\t-\r\n\r\n");
    EXPECT_EQ(lies(m.pfad("MedSpieg.txt")).toStdString(), erwartet.toStdString());
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Datei wurde erfolgreich angelegt !")));
}

TEST(MedaillenDateien, AktiveNurBisPlatzDrei) {
    ScriptedMessages msgs;
    DateiMeet m;
    // places 1, 2, 3, 3, 5
    m.plaetze(0, {1, 1, 1});
    m.plaetze(1, {1, 1});
    m.plaetze(2, {1});
    m.plaetze(3, {0, 0, 1});
    m.plaetze(4, {2});
    m.a.optionen.vereine = false;
    m.a.optionen.bisPlatzAn = true;
    m.a.optionen.bisPlatz = 3;
    m.a.optionen.wertungen = {m.a.wertungsListe[0], m.a.wertungsListe[1]};
    ASSERT_TRUE(ExportMedaillenspiegelTXT(m.a, m.pfad("a.txt"), 'A'));
    const QStringList zeilen = lies(m.pfad("a.txt")).split(QStringLiteral("\r\n"));
    const int kopf = int(zeilen.indexOf(QStringLiteral("\t\t\t\t1.\t2.\t3.\t4.\t5.")));
    ASSERT_GE(kopf, 0) << lies(m.pfad("a.txt")).toStdString();
    EXPECT_FALSE(zeilen.contains(QStringLiteral("in der Wertung")));
    EXPECT_TRUE(zeilen[kopf + 2].startsWith(QStringLiteral("\t1.\tBerg")));
    EXPECT_TRUE(zeilen[kopf + 4].startsWith(QStringLiteral("\t3.\tLang")));
    EXPECT_TRUE(zeilen[kopf + 5].startsWith(QStringLiteral("\t\tMohn")));
    EXPECT_TRUE(zeilen[kopf + 5].contains(QStringLiteral("\tSC \"Süd\">\t1\t-")));
    EXPECT_EQ(zeilen[kopf + 6], QString());
    EXPECT_FALSE(lies(m.pfad("a.txt")).contains(QStringLiteral("Nuss")));
}

TEST(MedaillenDateien, HtmlMitUrkundenlinks) {
    ScriptedMessages msgs;
    DateiMeet m;
    m.plaetze(0, {1});
    m.plaetze(3, {0, 4});
    m.a.urkunden = true;
    m.a.maxUrkunden = 3;
    m.a.EUrkunden = QStringLiteral("urk/\"><script>");
    ASSERT_TRUE(ExportMedaillenspiegelHTML(m.a, m.pfad("MedSpieg.htm")));
    const QString h = lies(m.pfad("MedSpieg.htm"));
    EXPECT_TRUE(h.contains(QStringLiteral(
        "    <td id=\"L09T\"><a href=\"urk/%22%3E%3Cscript%3Esplit_urk.htm?sprache=d&name=SV%20Nord&link=Urk_SV_Nord.pdf\">SV Nord</a></td>")))
        << h.toStdString();
    // Place 4 lies beyond maxUrkunden: no link; the name is escaped.
    EXPECT_TRUE(h.contains(QStringLiteral("    <td id=\"L09T\">SC &quot;S&uuml;d&quot;&gt;</td>")) ||
                h.contains(QStringLiteral("    <td id=\"L09T\">SC &quot;S")))
        << h.toStdString();
    EXPECT_FALSE(h.contains(QStringLiteral("<script>")));
    EXPECT_TRUE(h.contains(QStringLiteral("    <td id=\"R09T\">1&nbsp;&nbsp;&nbsp;</td>")));
    EXPECT_TRUE(h.contains(QStringLiteral("    <td id=\"R09T\">2.&nbsp;&nbsp;</td>")));
    EXPECT_TRUE(h.contains(QStringLiteral("Bitte den Verein anklicken")));
    EXPECT_TRUE(h.endsWith(QStringLiteral("</BODY>\r\n</HTML>\r\n\r\n")));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Datei wurde erfolgreich angelegt ( 1 kB )!")) ||
                msgs.anyContains(QStringLiteral("Die Datei wurde erfolgreich angelegt ( ")));
}

TEST(MedaillenDateien, UnbeschreibbareDateiWirdGemeldet) {
    ScriptedMessages msgs;
    DateiMeet m;
    EXPECT_FALSE(ExportMedaillenspiegelTXT(m.a, m.pfad("fehlt/x.txt"), 'A'));
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("erfolgreich")));
    EXPECT_FALSE(msgs.shown.empty());
}

} // namespace
} // namespace wellar::test
