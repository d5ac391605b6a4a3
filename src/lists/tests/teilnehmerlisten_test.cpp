// The participant list files of one small meet: text, CSV, XLSX and HTML.
#include "teilnehmerlistenhtml.h"
#include "teilnehmerlistentext.h"
#include "vereinsdateiname.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "warten.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;

namespace {

// Club "A&B <C>" with Anna (two events, the second a lettered final), a relay and
// a disqualified swim; a second club with one swimmer.
struct Fixture {
    test::MeetBuilder b;
    int club = 0, andere = 0, anna = 0, otto = 0, staffel = 0;
    int wk1 = 0, wk2 = 0, wk3 = 0;
    int annaWk1 = 0, annaWk3 = 0, staffelWk2 = 0, ottoWk1 = 0;

    Fixture() {
        club = b.addClub(QStringLiteral("A&B"), QStringLiteral("AB"));
        b.setClubDetails(club, QStringLiteral("DSV"), QStringLiteral("A&B <C>"));
        andere = b.addClub(QStringLiteral("Nord"), QStringLiteral("Nord"));
        b.setClubDetails(andere, QStringLiteral("DSV"), QStringLiteral("SV Nord"));
        wk1 = b.addEvent({.name = QStringLiteral(" 100 m Freistil")});
        wk2 = b.addEvent({.name = QStringLiteral("4x50 m Lagen"), .staffelteilnehmer = 4});
        wk3 = b.addEvent({.name = QStringLiteral(" 50 m Brust")});
        anna = b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
        otto = b.addSwimmer(andere, QStringLiteral("Otto"), QStringLiteral("Olaf"), QStringLiteral("2009"), 'M');
        staffel = b.addSwimmer(club, QStringLiteral("A&B <C> I"), QString(), QStringLiteral("...."), 'S');
        annaWk1 = b.addEntry(wk1, anna, QStringLiteral(" 1:05,40"));
        ottoWk1 = b.addEntry(wk1, otto, QStringLiteral(" 1:10,00"));
        annaWk3 = b.addEntry(wk3, anna, QStringLiteral(" 0:40,00"));
        staffelWk2 = b.addEntry(wk2, staffel, QStringLiteral(" 2:30,00"));
        for (int leg = 1; leg <= 4; ++leg) b.relayMember(wk2, staffelWk2, leg, anna);
        b.meet().eventFile<IndexSatz>(wkdateien::Meldlist, wk1).replaceAll({U16(0), U16(ottoWk1), U16(annaWk1)});
        b.meet().eventFile<IndexSatz>(wkdateien::Meldlist, wk3).replaceAll({U16(0), U16(annaWk3)});
        // wk3: a lettered final with two heats of six lanes, Anna in the last heat.
        b.setLane(wk3, 2, 3, annaWk3);
        b.setLane(wk3, 2, 6, 0);
        b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, wk3).write(0, U16(1));
        b.setResult(wk1, annaWk1, 'D');
        b.setResult(wk3, annaWk3, 'A', QStringLiteral(" 0:39,50"));
        b.setResult(wk2, staffelWk2, 'A', QStringLiteral(" 2:20,00"));
    }

    TeilnehmerlistenOptionen optionen(Listenvariante v, Dateiart art) const {
        TeilnehmerlistenOptionen o;
        o.prVonWK = 1;
        o.prBisWK = 3;
        o.variante = v;
        o.art = art;
        o.CheckGeschlecht = true;
        o.CheckAltersklasse = true;
        o.CheckMeldezeit = true;
        return o;
    }
};

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(Teilnehmerlisten, TextOfTheEntryListPosition) {
    Fixture f;
    const Teilnehmerdaten d(f.b.meet(), 1, 3);
    TeilnehmerlistenText t(d, f.optionen(Listenvariante::ME, Dateiart::TXT));
    t.SchreibeMeldebestaetigungText(f.club, true);
    const QStringList soll = {
        QStringLiteral("Teilnehmerliste des Vereins:\tA&B <C> "),
        QString(),
        QStringLiteral("\t\t\tWK\tDisziplin\tPosition\tMeldezeit\t"),
        QString(),
        QStringLiteral("\tA&B <C> I\t\t   2\t4x50 m Lagen\tnicht in der Meldungsliste\t"),
        QString(),
        QStringLiteral("\tBerg, Anna\t(w|2010|Jug. B)\t   1\t 100 m Freistil\t2\t 1:05,40\t"),
        QStringLiteral("\t\t\t   3\t 50 m Brust\t1\t 0:40,00\t"),
    };
    EXPECT_EQ(t.zeilen(), soll) << t.zeilen().join(QLatin1Char('|')).toStdString();
}

TEST(Teilnehmerlisten, CsvPaddedQuotedAndOneHeaderForACollectiveFile) {
    Fixture f;
    const Teilnehmerdaten d(f.b.meet(), 1, 3);
    TeilnehmerlistenOptionen o = f.optionen(Listenvariante::ST, Dateiart::CSV);
    TeilnehmerlistenText t(d, o);
    t.SchreibeMeldebestaetigungText(f.club, true);
    t.SchreibeMeldebestaetigungText(f.andere, false);
    QTemporaryDir dir;
    const QString ziel = dir.filePath(QStringLiteral("liste.csv"));
    ASSERT_TRUE(t.speichere(ziel));
    const QList<QByteArray> zeilen = lies(ziel).split('\n');
    ASSERT_GE(zeilen.size(), 4);
    const int felder = int(zeilen[0].count(';'));
    EXPECT_TRUE(zeilen[0].startsWith("Verein;Name;Jahrgang;Geschlecht;Altersklasse;WK_01;Disziplin_01;Lauf_01;Bahn_01;Meldezeit_01;"));
    EXPECT_EQ(zeilen.count("Verein;Name;Jahrgang;Geschlecht;Altersklasse;WK_01;"), 0);
    // Anna's row: her two entries side by side; the lettered final shows heat "A".
    EXPECT_TRUE(zeilen[2].startsWith("A&B <C>;Berg, Anna;2010;w;Jug. B;   1; 100 m Freistil;nicht im Meldeergebnis;;1:05,40;   3; 50 m Brust;A;3;0:40,00;"))
        << zeilen[2].toStdString();
    for (int i = 1; i + 1 < zeilen.size(); ++i) EXPECT_EQ(int(zeilen[i].count(';')), felder) << i;
    EXPECT_TRUE(zeilen.last().isEmpty());
}

TEST(Teilnehmerlisten, CsvValuesWithSeparatorOrQuoteAreQuoted) {
    EXPECT_EQ(CsvWert(QStringLiteral("a;b")), QStringLiteral("\"a;b\""));
    EXPECT_EQ(CsvWert(QStringLiteral("Der \"Hai\"")), QStringLiteral("\"Der \"\"Hai\"\"\""));
    EXPECT_EQ(CsvWert(QStringLiteral("a\nb")), QStringLiteral("\"a\nb\""));
    EXPECT_EQ(CsvWert(QStringLiteral("plain")), QStringLiteral("plain"));
}

TEST(Teilnehmerlisten, RankingKeysAndGenderTexts) {
    EXPECT_EQ(RanglistenText({true, false, true, false, false}), QStringLiteral("     RLS  1   3    "));
    EXPECT_EQ(RanglistenText({}), QString());
    EXPECT_EQ(JahrgangsKlammer(QStringLiteral("2010"), 'M', QStringLiteral("12.05.2024"), true, true, false),
              QStringLiteral("(m|2010|Jug. B)"));
    EXPECT_EQ(JahrgangsKlammer(QStringLiteral("2010"), 'W', QStringLiteral("12.05.2024"), true, false, true),
              QStringLiteral("(f|2010)"));
}

TEST(Teilnehmerlisten, ResultsTextTotalsAfterADisqualification) {
    Fixture f;
    const Teilnehmerdaten d(f.b.meet(), 1, 3);
    TeilnehmerlistenOptionen o = f.optionen(Listenvariante::ProVerein, Dateiart::TXT);
    o.CheckZeiten = true;
    o.CheckWkNr = true;
    TeilnehmerlistenText t(d, o);
    t.SchreibeMeldebestaetigungText(f.club, true);
    const QStringList z = t.zeilen();
    EXPECT_TRUE(z.contains(QStringLiteral("\t\t\t\t\t######"))) << z.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(z.contains(QStringLiteral("\tBerg, Anna\t(w|2010|Jug. B)\t   1\t 100 m Freistil\tdisqualifiziert")))
        << z.join(QLatin1Char('|')).toStdString();
}

TEST(Teilnehmerlisten, XlsxGetsUnicodeCellsWithoutAScratchFile) {
    Fixture f;
    const Teilnehmerdaten d(f.b.meet(), 1, 3);
    TeilnehmerlistenOptionen o = f.optionen(Listenvariante::ME, Dateiart::XLSX);
    o.zeichensatz = '4';
    TeilnehmerlistenText t(d, o);
    t.SchreibeMeldebestaetigungText(f.club, true);
    QTemporaryDir dir;
    ASSERT_TRUE(t.speichere(dir.filePath(QStringLiteral("Teilnehmer.xlsx"))));
    const QStringList dateien = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(dateien, QStringList{QStringLiteral("Teilnehmer.xlsx")});
}

TEST(Teilnehmerlisten, HtmlPageEscapedAndWellFormed) {
    Fixture f;
    test::ScriptedMessages meldungen;
    const Teilnehmerdaten d(f.b.meet(), 1, 3);
    TeilnehmerlistenOptionen o = f.optionen(Listenvariante::ST, Dateiart::HTML);
    o.Check_Abmeldung_streichen = true;
    o.CheckUhrzeit = true;
    f.b.setResult(1, f.annaWk1, 'Z');
    const Teilnehmerdaten d2(f.b.meet(), 1, 3);
    TeilnehmerlistenHtml h(d2, o);
    QTemporaryDir dir;
    const QString ziel = dir.filePath(QStringLiteral("AB.htm"));
    QString fehler;
    ASSERT_TRUE(h.SchreibeMeldebestaetigungHTML(f.club, ziel, &fehler)) << fehler.toStdString();
    const QString seite = fromCp1252(lies(ziel));
    EXPECT_TRUE(seite.contains(QStringLiteral("<b>A&amp;B &lt;C&gt;</b>")));
    EXPECT_FALSE(seite.contains(QStringLiteral("A&B <C>")));
    EXPECT_TRUE(seite.contains(QStringLiteral("<s>   1</s>")));
    EXPECT_TRUE(seite.contains(QStringLiteral(" <td id=\"R09T\">A&nbsp;&nbsp;</td>")));
    if (!QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty()) {
        QProcess p;
        p.start(QStringLiteral("xmllint"), {QStringLiteral("--html"), QStringLiteral("--noout"), ziel});
        ASSERT_TRUE(wellar::test::wartetAufEnde(p));
        EXPECT_FALSE(p.readAllStandardError().contains("parser error"));
    }
}

TEST(Teilnehmerlisten, CertificateLinkEncodedAndOnlyForPlacesUpToTheLimit) {
    Fixture f;
    const int t = f.b.addTemplate([](Wertungskonservensatz&) {});
    f.b.setCategory(f.wk3, 1, t);
    f.b.setPlacing(f.wk3, f.annaWk3, 1, 'A', QStringLiteral(" 0:39,50"), 2, 0);
    const Teilnehmerdaten d(f.b.meet(), 1, 3);
    TeilnehmerlistenOptionen o = f.optionen(Listenvariante::Pro, Dateiart::HTML);
    o.EUrkunden = QStringLiteral("urk/");
    o.maxUrkunden = 3;
    TeilnehmerlistenHtml h(d, o);
    const auto puffer = d.NamenPufferAnlegen(f.club, {});
    EXPECT_TRUE(h.HatVereinUrkunden(puffer));
    o.maxUrkunden = 1;
    EXPECT_FALSE(TeilnehmerlistenHtml(d, o).HatVereinUrkunden(puffer));
    EXPECT_EQ(h.urkundenLink(*d.verein(f.club)),
              QStringLiteral("urk/split_urk.htm?sprache=d&amp;name=A%26B%20%3CC%3E&amp;link=Urk_A_B__C_.pdf"));
}

TEST(Teilnehmerlisten, ClubFileNames) {
    EXPECT_EQ(Vereinsdateiname(QStringLiteral(" TSV Würzburg e.V. "), QStringLiteral("SG ")), QStringLiteral("TSV_Wuerzburg_e_V_SG"));
    // Nothing of a club's name leads into another folder.
    EXPECT_EQ(Vereinsdateiname(QStringLiteral("../SV a/b\\c"), QString()), QStringLiteral("___SV_a_b_c"));
    EXPECT_EQ(Vereinsdateiname(QStringLiteral(".."), QString()), QStringLiteral("__"));
}

TEST(Teilnehmerlisten, HtmlSizeNote) {
    char art = 0;
    EXPECT_TRUE(HtmlGroessenHinweis(QStringLiteral("/x/a.htm"), 10000, &art).endsWith(QStringLiteral("( 10 kB ) !")));
    EXPECT_EQ(art, 'I');
    EXPECT_TRUE(HtmlGroessenHinweis(QStringLiteral("/x/a.htm"), 600000, &art).contains(QStringLiteral("( 586 kB )")));
    EXPECT_EQ(art, 'W');
}
