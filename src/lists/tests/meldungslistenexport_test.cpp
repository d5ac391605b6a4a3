// The entry list files: text (tab fields, blocks, code pages), data file (CSV) and
// HTML page of small meets.
#include "meldungslistenexport.h"

#include "meldungslistentest.h"

#include "codepages.h"
#include "scriptedmessages.h"
#include "testdateien.h"
#include "warten.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::mltest;
using wellar::test::lies;

namespace {

void startnummer(Meet& m, int wk, int satz, int bein, const QString& nr) {
    Startnummernsatz s;
    s.Nr.set(nr);
    s.WK = int16_t(wk);
    s.Satz = int16_t(satz);
    s.Staffelpos = int16_t(bein);
    const auto d = m.startNrDatei();
    if (!d.exists()) d.createWith(Startnummernsatz{});
    d.append(s);
}

// A pool meet: event 1 (100 m Freistil, women 2010-2012, 2025) with Berg and Klein
// on equal times and Roth; event 2 a relay of two with its legs. Club "A&B <C>".
struct Poolmeet {
    test::MeetBuilder b;
    int club = 0, wk = 0, staffelWk = 0, berg = 0, klein = 0, roth = 0, staffel = 0;
    Poolmeet() {
        VeranstaltungTitSatz t = b.meet().titelDatei().read(0);
        t.Bahnlaenge = 25;
        b.meet().titelDatei().write(0, t);
        b.reopen();
        club = b.addClub(QStringLiteral("A&B <C>"), QStringLiteral("AB"));
        b.setClubDetails(club, QStringLiteral("DSV"), QStringLiteral("A&B <C>"));
        wk = b.addEvent({.alpha = "1", .aeltester = "2010", .juengster = "2012", .datum = "01.06.2025"});
        const auto neu = [&](const char* n, const char* v, const char* jahr, const char* zeit) {
            return b.addEntry(wk, b.addSwimmer(club, QString::fromUtf8(n), QString::fromUtf8(v), QString::fromUtf8(jahr), 'W'),
                              QString::fromUtf8(zeit));
        };
        berg = neu("Berg", "Anna", "2010", " 1:05,00");
        klein = neu("Klein", "Eva", "2011", " 1:05,00");
        roth = neu("Röth", "Ida", "2012", " 1:10,00");
        schreibeMeldliste(b.meet(), wk, {berg, klein, roth});
        staffelWk = b.addEvent({.alpha = "2", .name = " 2x50 m Freistil", .staffelteilnehmer = 2, .datum = "01.06.2025"});
        const int team = b.addSwimmer(club, QStringLiteral("A&B <C>"), QString(), QStringLiteral("1980"), '.');
        staffel = b.addEntry(staffelWk, team, QStringLiteral(" 2:10,00"));
        const int p1 = b.addSwimmer(club, QStringLiteral("Lang"), QStringLiteral("Lea"), QStringLiteral("2009"), 'W');
        const int p2 = b.addSwimmer(club, QStringLiteral("Kurz"), QStringLiteral("Kim"), QStringLiteral("2008"), 'W');
        b.relayMember(staffelWk, staffel, 1, p1);
        b.relayMember(staffelWk, staffel, 2, p2);
        schreibeMeldliste(b.meet(), staffelWk, {staffel});
    }
    MlAusgabeOptionen optionen() const {
        MlAusgabeOptionen o;
        o.vonWk = wk;
        o.bisWk = staffelWk;
        o.GruppeNumerierung = 0;
        return o;
    }
};

} // namespace

TEST(MeldungslisteText, LinesBlocksAndCodePage) {
    test::ScriptedMessages msgs;
    Poolmeet p;
    Meet& m = p.b.meet();
    MlAusgabeOptionen o = p.optionen();
    o.CheckTrennung = true;
    o.SpinTrennung = 9;
    o.CheckRekorde = true;
    o.CheckStaffelteilnehmer = true;  // pool meets never list the legs
    o.prZS = '8';
    GespeicherteJahrgangsgruppen fragen(m);
    const QString datei = p.b.dataFolder() + QStringLiteral("MeldList.txt");
    ASSERT_TRUE(ExportMeldungslisteTXT(m, o, fragen, datei));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Datei wurde erfolgreich angelegt !")));
    const QByteArray t = lies(datei);
    EXPECT_TRUE(t.contains("Wettkampf 1\t")) << t.toPercentEncoding(" \t<>&;:,()/-.").toStdString();
    EXPECT_TRUE(t.contains("\t( weiblich, 2010 - 2012 )\r\n\r\n")) << t.toPercentEncoding(" \t<>&;:,()/-.").toStdString();
    EXPECT_TRUE(t.contains("Rekorde:\t--- keine ---\r\n\r\n")) << t.toPercentEncoding(" \t<>&;:,()/-.").toStdString();
    // The second of two equal times starts with two tabs; both carry the marker.
    EXPECT_TRUE(t.contains("\t\t\t\t\tMeldezeit\r\n\t1.\tBerg, Anna\t\t(2010)\tA&B <C>\t 1:05,00\t<<<\r\n"
                           "\t\tKlein, Eva\t\t(2011)\tA&B <C>\t 1:05,00\t<<<\r\n"
                           "\t3.\tR\x94th, Ida\t\t(2012)\tA&B <C>\t 1:10,00\r\n\r\n"))
        << t.toPercentEncoding(" \t<>&;:,()/-.").toStdString();
    EXPECT_TRUE(t.contains("\t1.\tA&B <C>\t\t\tA&B <C>\t 2:10,00\r\n\r\n")) << t.toPercentEncoding(" \t<>&;:,()/-.").toStdString();
    EXPECT_FALSE(t.contains("Lang, Lea"));
}

TEST(MeldungslisteText, OpenWaterStartListWithLegsAndSeparateWithdrawals) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    b.freiwasser(true);
    Meet& m = b.meet();
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = b.addEvent({.alpha = "3", .name = " 5 km Freiwasser", .staffelteilnehmer = 2});
    const int a = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("Nord"), QString(), QStringLiteral("1980"), '.'), QStringLiteral("@0100,00"));
    const int z = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("Nord"), QStringLiteral("2"), QStringLiteral("1980"), '.'),
                             QStringLiteral("@0200,00"));
    b.changeEntry(wk, a, [](Meldesatz& s) { s.FreiwasserLaufNr = 1; });
    b.changeEntry(wk, z, [](Meldesatz& s) {
        s.FreiwasserLaufNr = 1;
        s.Status = 'Z';
    });
    b.relayMember(wk, a, 1, b.addSwimmer(club, QStringLiteral("Eins"), QStringLiteral("Ed"), QStringLiteral("2000"), 'M'));
    b.relayMember(wk, a, 2, b.addSwimmer(club, QStringLiteral("Zwei"), QStringLiteral("Zoe"), QStringLiteral("2001"), 'W'));
    schreibeMeldliste(m, wk, {a, z});
    startnummer(m, wk, a, 1, QStringLiteral("123-1"));
    startnummer(m, wk, a, 2, QStringLiteral("123-2"));
    MlAusgabeOptionen o;
    o.vonWk = o.bisWk = wk;
    o.FreiwasserMeldeergebnis = true;
    o.CheckAbmeldungenSeparat = true;
    o.CheckKurzeVereinsnamen = true;
    GespeicherteJahrgangsgruppen fragen(m);
    const QString datei = b.dataFolder() + QStringLiteral("fw.txt");
    ASSERT_TRUE(ExportMeldungslisteTXT(m, o, fragen, datei, false));
    QByteArray t = lies(datei);
    // Leg suffix dropped on the team line; the start number moves to field 2.
    EXPECT_TRUE(t.contains("\t\tStart-Nr.\t\t\t\t\tMeldezeit\r\nLauf 1\r\n\t1.\t123  \tNord\t\t\tSV Nord\t 0:01:00,00\r\n"
                           "\r\n>>>>>  1 Eintrag  <<<<<\r\n\r\n\r\n"
                           "\t\tabgemeldet\tNord\t\t\tSV Nord\t 0:02:00,00\r\n"))
        << t.toPercentEncoding(" \t<>&;:,()/-.").toStdString();
    o.CheckStaffelteilnehmer = true;
    ASSERT_TRUE(ExportMeldungslisteTXT(m, o, fragen, datei, false));
    t = lies(datei);
    EXPECT_TRUE(t.contains("\t\t123-2  \tZwei, Zoe\t\t(2001)\t\t\r\n")) << t.toPercentEncoding(" \t<>&;:,()/-.").toStdString();
}

TEST(MeldungslisteCsv, LinesQuotingAndAppend) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    b.freiwasser(true);
    Meet& m = b.meet();
    const int club = b.addClub(QStringLiteral("SV; \"Nord\""), QStringLiteral("NORD"));
    const int wk = b.addEvent({.alpha = "1", .name = " 5 km Freiwasser"});
    const int anna = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2000"), 'W'),
                                QStringLiteral("@0100,00"));
    const int ohne = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("Ohne"), QStringLiteral("Olaf"), QStringLiteral("2001"), 'M'),
                                QStringLiteral("@0100,00"));
    const int weg = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("Weg"), QStringLiteral("Wim"), QStringLiteral("2002"), 'M'),
                               QStringLiteral("@0100,00"));
    b.changeEntry(wk, weg, [](Meldesatz& s) { s.Status = 'Z'; });
    schreibeMeldliste(m, wk, {anna, ohne, weg});
    const int rwk = b.addEvent({.alpha = "2", .name = " 3x1 km Staffel", .geschlecht = 'X', .staffelteilnehmer = 3});
    const int team = b.addSwimmer(club, QStringLiteral("Nord 1"), QString(), QStringLiteral("1980"), '.');
    const int staffel = b.addEntry(rwk, team, QStringLiteral("@0100,00"));
    schreibeMeldliste(m, rwk, {staffel});
    startnummer(m, wk, anna, 0, QStringLiteral("17"));
    startnummer(m, rwk, staffel, 3, QStringLiteral("40-3"));
    MlAusgabeOptionen o;
    o.vonWk = wk;
    o.bisWk = rwk;
    o.GruppeNumerierung = 0;
    o.CheckKurzeVereinsnamen = true;
    GespeicherteJahrgangsgruppen fragen(m);
    const QString datei = b.dataFolder() + QStringLiteral("MeldList.csv");
    ASSERT_TRUE(ExportMeldungslisteCSV(m, o, fragen, datei));
    const QByteArray erst =
        "Startnummer;Name;Vorname;Jahrgang;Geschlecht;Verein;Strecke;\r\n"
        "17;Berg;Anna;2000;W;\"SV; \"\"Nord\"\"\";1 ~ 5 km Freiwasser;\r\n"
        "--- fehlt ---;Ohne;Olaf;2001;M;\"SV; \"\"Nord\"\"\";1 ~ 5 km Freiwasser;\r\n"
        "40-3;Nord 1;(X);1980;M;\"SV; \"\"Nord\"\"\";2 ~ 3x1 km Staffel;\r\n";
    EXPECT_EQ(lies(datei).toStdString(), erst.toStdString());
    // "Nein": the new lines follow the old ones, without a header.
    msgs.answer(mrNein);
    ASSERT_TRUE(ExportMeldungslisteCSV(m, o, fragen, datei));
    EXPECT_EQ(lies(datei).toStdString(), (erst + erst.mid(erst.indexOf("\r\n") + 2)).toStdString());
    msgs.answer(mrJa);
    ASSERT_TRUE(ExportMeldungslisteCSV(m, o, fragen, datei));
    EXPECT_EQ(lies(datei).toStdString(), erst.toStdString());
}

TEST(MeldungslisteHtml, PageEscapesAndLinks) {
    test::ScriptedMessages msgs;
    Poolmeet p;
    Meet& m = p.b.meet();
    MlAusgabeOptionen o = p.optionen();
    o.prZS = 'H';
    o.CheckTrennung = true;
    o.SpinTrennung = 1;
    o.EditTrennung = QStringLiteral("<Reserve & Co>");
    o.CheckVerlinken = true;
    o.wkTexte = {QStringLiteral("1"), QStringLiteral("2")};
    o.bisWk = p.wk;
    GespeicherteJahrgangsgruppen fragen(m);
    QStringList ftp;
    const QString datei = p.b.dataFolder() + QStringLiteral("Ml_1.htm");
    ASSERT_TRUE(ExportMeldungslisteHTML(m, o, fragen, datei, true, ftp));
    EXPECT_EQ(ftp, QStringList{datei});
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Die Datei wurde erfolgreich angelegt ( 1")) || msgs.anyContains(QStringLiteral("kB )!")));
    const QByteArray h = lies(datei);
    EXPECT_TRUE(h.contains("<!--  <a href=\"???\"><b><font size=\"+1\">&larr;</font> ???" "</b></a>-->&nbsp;")) << h.toStdString();
    EXPECT_TRUE(h.contains("  <a href=\"Ml_2.htm\"><b>Wettkampf 2 <font size=\"+1\">&rarr;</font></b></a>")) << h.toStdString();
    EXPECT_TRUE(h.contains(" <td id=\"L09T\" width=\" 40\">&nbsp;</td>\r\n <td id=\"L09T\" width=\"200\">&nbsp;</td>"));
    EXPECT_TRUE(h.contains(" <td id=\"L09T\">A&amp;B &lt;C&gt;</td>")) << h.toStdString();
    EXPECT_TRUE(h.contains("<b>&lt;Reserve &amp; Co&gt;</b>")) << h.toStdString();
    EXPECT_FALSE(h.contains("<C>"));
    // The second equal time has no number; both are marked.
    EXPECT_TRUE(h.contains(" <td id=\"R09T\"> &nbsp;&nbsp;&nbsp;</td>")) << h.toStdString();
    EXPECT_TRUE(h.contains("&nbsp;&nbsp;&nbsp;&nbsp;&lt;&lt;&lt;</td>"));
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    ASSERT_FALSE(xmllint.isEmpty()) << "xmllint fehlt (libxml2-utils)";
    QProcess x;
    x.start(xmllint, {QStringLiteral("--html"), QStringLiteral("--noout"), datei});
    ASSERT_TRUE(wellar::test::wartetAufEnde(x));
    EXPECT_EQ(x.exitCode(), 0) << x.readAllStandardError().toStdString();
}

TEST(MeldungslisteHtml, SizeReport) {
    test::ScriptedMessages msgs;
    MeldeMeldungslistenGroesse(249999);
    MeldeMeldungslistenGroesse(250000);
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Die Datei wurde erfolgreich angelegt ( 245 kB )!"));
    EXPECT_EQ(msgs.shown[0].art, 'I');
    EXPECT_EQ(msgs.shown[1].text,
              QStringLiteral("Die Datei wurde angelegt, ist aber sehr groß ( 245 kB ).\n\nEs ist besser, mehrere kleine Dateien zu erstellen."));
    EXPECT_EQ(msgs.shown[1].art, 'W');
}

TEST(MeldungslisteText, MoveStartNumberColumn) {
    EXPECT_EQ(MoveStartNumberColumn(QStringLiteral("\t1.\tName\t\t(2000)\tClub\t1:00\t17  ")),
              QStringLiteral("\t1.\t17  \tName\t\t(2000)\tClub\t1:00"));
}

// Record bounds are ages: 20 to 24 in a meet of 2025 are the years 2001-2005; '8'
// writes the DOS 850 bytes ("ä" is 0x84).
TEST(MeldungslisteText, RecordYearsAndCodePage850) {
    test::ScriptedMessages msgs;
    Poolmeet p;
    Meet& m = p.b.meet();
    QDir().mkpath(p.b.meetFolder() + QStringLiteral("Rekorde"));
    test::schreibe(p.b.meetFolder() + QStringLiteral("Rekorde/vr.csv"),
                   "Rekord;Bahn;min. Alter;max. Alter;Disziplin;Geschlecht;Zeit;Handicap\r\n"
                   "VR;25;20;24;100F;W;1:02,3;\r\n"
                   "OR;25;0;18;100F;W;1:01,00;\r\n");
    Pfadsatz slot;
    slot = QStringLiteral("1   :\\VERAN\\TESTMEET\\Rekorde\\vr.csv");
    m.rekFilesDatei().write(0, slot);
    // An event for the years 1990 to 2010, so both records apply.
    const int wk = p.b.addEvent({.alpha = "5", .aeltester = "1990", .juengster = "2010", .datum = "01.06.2025"});
    const int e = p.b.addEntry(wk, p.b.addSwimmer(p.club, QStringLiteral("Jäger"), QStringLiteral("Ida"), QStringLiteral("2000"), 'W'),
                               QStringLiteral(" 1:10,00"));
    schreibeMeldliste(m, wk, {e});
    MlAusgabeOptionen o = p.optionen();
    o.vonWk = o.bisWk = wk;
    o.CheckRekorde = true;
    o.prZS = '8';
    GespeicherteJahrgangsgruppen fragen(m);
    const QString datei = p.b.dataFolder() + QStringLiteral("MeldList.txt");
    ASSERT_TRUE(ExportMeldungslisteTXT(m, o, fragen, datei));
    const QByteArray t = lies(datei);
    EXPECT_TRUE(t.contains(", 2001-2005:\t 1:02,30")) << t.toPercentEncoding(" \t<>&;:,()/-.").toStdString();
    EXPECT_TRUE(t.contains(", 2007 u.j.:\t 1:01,00")) << t.toPercentEncoding(" \t<>&;:,()/-.").toStdString();
    EXPECT_TRUE(t.contains("\tJ\x84ger, Ida\t")) << t.toPercentEncoding(" \t<>&;:,()/-.").toStdString();
    EXPECT_FALSE(t.contains("J\xc3\xa4ger"));
    for (const auto& z : msgs.shown) EXPECT_NE(z.art, 'E') << z.text.toStdString();
}

// HTML of the open-water start list: the legs under their team, SG keys after the club.
TEST(MeldungslisteHtml, RelayLegsAndSgKeys) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    b.freiwasser(true);
    Meet& m = b.meet();
    const int club = b.addClub(QStringLiteral("Nord"));
    b.setClubDetails(club, QStringLiteral("DSV"), QStringLiteral("SG Nord & Süd"));
    Vereinssatz v = m.vereineDatei().read(club);
    v.SGSchluessel.set(QStringLiteral("7"));
    m.vereineDatei().write(club, v);
    const int wk = b.addEvent({.alpha = "3", .name = " 3x1 km Staffel", .geschlecht = 'X', .staffelteilnehmer = 2});
    const int team = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("Nord 1"), QString(), QStringLiteral("1980"), '.'),
                                QStringLiteral("@0100,00"));
    b.changeEntry(wk, team, [](Meldesatz& s) { s.FreiwasserLaufNr = 1; });
    b.relayMember(wk, team, 1, b.addSwimmer(club, QStringLiteral("Eins"), QStringLiteral("Ed"), QStringLiteral("2000"), 'M'));
    b.relayMember(wk, team, 2, b.addSwimmer(club, QStringLiteral("Zwei"), QStringLiteral("Zoë"), QStringLiteral("2001"), 'W'));
    schreibeMeldliste(m, wk, {team});
    startnummer(m, wk, team, 1, QStringLiteral("12-1"));
    startnummer(m, wk, team, 2, QStringLiteral("12-2"));
    MlAusgabeOptionen o;
    o.vonWk = o.bisWk = wk;
    o.FreiwasserMeldeergebnis = true;
    o.CheckStaffelteilnehmer = true;
    o.CheckSGSchluessel = true;
    o.prZS = 'H';
    GespeicherteJahrgangsgruppen fragen(m);
    QStringList ftp;
    const QString datei = b.dataFolder() + QStringLiteral("Me_3.htm");
    ASSERT_TRUE(ExportMeldungslisteHTML(m, o, fragen, datei, false, ftp));
    const QByteArray h = lies(datei);
    EXPECT_TRUE(h.contains("<td id=\"L09T\">SG Nord &amp; S&uuml;d 7</td>")) << h.toStdString();
    EXPECT_TRUE(h.contains("Eins, Ed")) << h.toStdString();
    EXPECT_TRUE(h.contains("Zwei, Zo&euml;")) << h.toStdString();
    EXPECT_TRUE(h.contains("12-2")) << h.toStdString();
    EXPECT_LT(h.indexOf("Nord 1"), h.indexOf("Eins, Ed"));
    EXPECT_LT(h.indexOf("Eins, Ed"), h.indexOf("Zwei, Zo"));
}
