#include "ranglistendateien.h"
#include "testmeet.h"
#include "vereinsdateiname.h"

#include "events/meldezeitenausrangliste.h"
#include "heats/endlaufuebernahme.h"
#include "punktestand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace wellar;
using namespace wellar::test;

namespace {

// Two swimmers tied on 100 points and a relay of four on 80, all of one club.
struct Fixture {
    RangMeet m{1, 4};
    Rangliste r;
    RanglistenOptionen o;
    RanglistenAusgabe aus;
    QTemporaryDir dir;
    RanglistenDateiAuftrag a;

    Fixture() {
        o = m.optionen();
        o.Staffelstarts = true;
        r.saetze.push_back(frischerListensatz());
        auto satz = [&](const QString& name, const QString& jahr, char g, double summe, int eintraege) {
            Listensatz s = frischerListensatz();
            s.VereinNr = uint16_t(m.verein);
            setzeRangText(s.Verein, QStringLiteral("SV Nord-Süd"));
            setzeRangText(s.Schluessel, QStringLiteral("NORD"));
            setzeRangText(s.Name, name);
            setzeRangText(s.Familienname, name.section(QLatin1Char(','), 0, 0));
            setzeRangText(s.Vorname, name.section(QStringLiteral(", "), 1));
            setzeRangText(s.Jahrgang, jahr);
            setzeRangText(s.Vereinsdateiname, QStringLiteral("SV_Nord_Sued_NORD"));
            s.Geschlecht = g;
            s.Real = summe;
            s.AnzahlEintraege = uint16_t(eintraege);
            return s;
        };
        Listensatz berg = satz(QStringLiteral("Berg, Anna"), QStringLiteral("2010"), 'W', 100, 2);
        setzeRangText(berg.Einzelstrecke[0], QStringLiteral("100 m Freistil"));
        setzeRangText(berg.Einzelergebnis[0], QStringLiteral("     100"));
        setzeRangText(berg.EinzelAngabe[0], QStringLiteral(" 1:05,30"));
        berg.EinzelPlatz[0] = int16_t(1);
        r.saetze.push_back(berg);
        r.saetze.push_back(satz(QStringLiteral("Kurz, Anna"), QStringLiteral("2011"), 'W', 100, 1));
        Listensatz staffel = satz(QStringLiteral("SV Nord-Süd 1"), QString(), 'S', 80, 4);
        for (int i = 0; i < 4; ++i) staffel.Teilnehmer[size_t(i)] = int16_t(m.personen[size_t(i)]);
        r.saetze.push_back(staffel);

        a.meet = &m.meet();
        a.optionen = &o;
        a.ausgabe = &aus;
        a.rangliste = &r;
        a.datei = dir.filePath(QStringLiteral("ziel.txt"));
    }
    QByteArray inhalt() const {
        QFile f(a.datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }
    QStringList zeilen() const { return fromCp1252(inhalt()).split(QStringLiteral("\r\n")); }
};

} // namespace

TEST(RanglistenDateien, TextDateiAnsiUnd850) {
    ScriptedMessages msgs;
    Fixture f;
    f.a.anzahlEintraege = true;
    f.a.alleEintraege = true;
    f.a.sgSchluessel = true;
    const QByteArray erwartet = toCp1252(QStringLiteral(
        "\tRangliste\r\n"
        "\t( Wettkampf 1 - 1 )\r\n"
        "\t\r\n\r\n\r\n"
        "alle Jahrgänge\r\n"
        "\t1.\tBerg, Anna\t(2010)\tSV Nord-Süd NORD\t100\t2 Einträge\r\n"
        "\t\t\t\t100 m Freistil\t1:05,30\t100\r\n"
        "\t\tKurz, Anna\t(2011)\tSV Nord-Süd NORD\t100\t1 Einträge\r\n"
        "\t3.\tSV Nord-Süd 1\t\tSV Nord-Süd NORD\t80\t4 Einträge\r\n"
        "\r\n"));
    for (char zs : {'A', '8'}) {
        f.a.zeichensatz = zs;
        ASSERT_EQ(ExportiereRanglisteTXT(f.a), Dateiergebnis::Geschrieben);
        QByteArray soll = erwartet;
        // Code page 850: ü 0x81, ä 0x84 in every line, the single results included.
        if (zs == '8') soll.replace('\xFC', '\x81').replace('\xE4', '\x84');
        EXPECT_EQ(f.inhalt(), soll) << zs;
    }

    // Nothing to list: the old file stays, the caller is told.
    f.aus.prAbPos = 5;
    EXPECT_EQ(ExportiereRanglisteTXT(f.a), Dateiergebnis::KeinDatensatz);
    EXPECT_TRUE(f.inhalt().startsWith("\tRangliste"));
    // A target that cannot be written is an error, never a success.
    f.aus.prAbPos = 1;
    f.a.datei = f.dir.filePath(QStringLiteral("fehlt/ziel.txt"));
    EXPECT_EQ(ExportiereRanglisteTXT(f.a), Dateiergebnis::Fehler);
    EXPECT_EQ(msgs.shown.size(), 1u);
}

TEST(RanglistenDateien, HtmlSeite) {
    ScriptedMessages msgs;
    Fixture f;
    f.aus.ueberschrift = QStringLiteral("Cup & Pokal");
    f.o.WertungArray[1] = f.o.WertungArray[0];  // two groups
    f.a.zeichensatz = 'H';
    ASSERT_EQ(ExportiereRanglisteHTML(f.a), Dateiergebnis::Geschrieben);
    const QString html = fromCp1252(f.inhalt());
    EXPECT_TRUE(html.contains(QStringLiteral("  <td id=\"C16T\" colspan=\"3\"><b>Cup &amp; Pokal</b></td>\r\n")));
    QString spacer;
    for (const char* w : {" 30", "  5", "170", " 55", "250", " 50", " 20", "125"})
        spacer += QStringLiteral(" <td id=\"L09T\" width=\"") + QString::fromLatin1(w) + QStringLiteral("\">&nbsp;</td>\r\n");
    EXPECT_TRUE(html.contains(spacer));
    // The spacer row comes before every group heading after the first.
    const QString kopf = QStringLiteral(" <tr>\r\n  <td id=\"L11T\" colspan=\"8\"><b>alle Jahrg&auml;nge</b></td>\r\n");
    EXPECT_EQ(html.count(kopf), 2);
    EXPECT_EQ(html.count(QStringLiteral(" <tr><td id=\"L13T\" colspan=\"7\">&nbsp;</td></tr>\r\n\r\n") + kopf), 1);
    EXPECT_TRUE(html.contains(QStringLiteral("  <td id=\"L09T\">&nbsp;</td>  <td id=\"L09T\">SV Nord-S&uuml;d</td>\r\n")));
    EXPECT_TRUE(html.contains(QStringLiteral("  <td id=\"R09T\">1.</td>\r\n  <td id=\"L09T\">&nbsp;</td>\r\n  <td id=\"L09T\">Berg, Anna</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("  <td id=\"R09T\"></td>\r\n  <td id=\"L09T\">&nbsp;</td>\r\n  <td id=\"L09T\">Kurz, Anna</td>")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("</table>\r\n\r\n</BODY>\r\n</HTML>\r\n")));
}

TEST(RanglistenDateien, MergeTextverarbeitung) {
    ScriptedMessages msgs;
    Fixture f;
    f.aus.ueberschrift = QStringLiteral("Cup; Finale");
    f.a.UrkundenExport = true;
    f.a.alleNamen = true;
    f.a.urkundenzahl = 3;  // " n+1  Stück"
    std::vector<SiegerehrungEintrag> ehrung;
    f.aus.storeCeremonyPlaces = [&](const SiegerehrungEintrag& e) { ehrung.push_back(e); };
    f.a.siegerehrung = true;
    ASSERT_EQ(SchreibeRanglistUrkunden(f.a), Dateiergebnis::Geschrieben);
    const QStringList z = f.zeilen();
    ASSERT_EQ(z.size(), 1 + 2 + 5 + 1);
    EXPECT_TRUE(z[0].startsWith(QStringLiteral("Name;Jahrgang;Handicap;Geschlecht;Verein;Ueberschrift;Ergebnis;Gruppe;"
                                               "WKGeschlecht;Platz;Eintraege;Teilnehmer1;")));
    EXPECT_TRUE(z[0].endsWith(QStringLiteral(";Teilnehmer20;Vereinsdateiname")));
    // The heading holds the separator: quoted, so every column stays in place.
    EXPECT_EQ(z[1], QStringLiteral("Berg, Anna;2010;;W;SV Nord-Süd;\"Cup; Finale\";100;alle Jahrgänge;;1;2") +
                        QString(20, QLatin1Char(';')) + QStringLiteral(";SV_Nord_Sued_NORD"));
    EXPECT_TRUE(z[2].startsWith(QStringLiteral("Kurz, Anna;2011;;W;SV Nord-Süd;\"Cup; Finale\";100;alle Jahrgänge;;1;1;")));
    // The relay of four: five copies, its members named.
    for (int i = 3; i < 8; ++i) {
        EXPECT_TRUE(z[i].startsWith(QStringLiteral("SV Nord-Süd 1;;;S;"))) << i;
        EXPECT_TRUE(z[i].contains(QStringLiteral(";3;4;Anna Berg;Anna Kurz;Anna Lang;Anna Mohn;;"))) << i;
    }
    EXPECT_EQ(z[8], QString());
    // Ceremony positions count on through the tie.
    ASSERT_EQ(ehrung.size(), 3u);
    EXPECT_EQ(ehrung[0].Platz, 1);
    EXPECT_EQ(ehrung[1].Platz, 2);
    EXPECT_EQ(ehrung[1].Name, QStringLiteral("Kurz, Anna"));
    EXPECT_EQ(ehrung[0].Schluessel1, QStringLiteral("R#Cup; Finale"));
    EXPECT_EQ(ehrung[0].Leistung, QStringLiteral("100 Punkte"));

    // " n  Stück" without members writes a record once; the text qualifier quotes every value.
    f.a.urkundenzahl = 2;
    for (auto& t : f.r.saetze[3].Teilnehmer) t = int16_t(-1);
    f.a.textqualifizierer = true;
    bool mind1 = false;
    const QStringList q = mergeDateiZeilen(f.a, &mind1);
    ASSERT_EQ(q.size(), 4);
    EXPECT_TRUE(q[1].startsWith(QStringLiteral("\"Berg, Anna\";\"2010\";\"\";\"W\";")));
    EXPECT_TRUE(q[3].startsWith(QStringLiteral("\"SV Nord-Süd 1\";")));
}

TEST(RanglistenDateien, MergeCorelDrawFeldzahlen) {
    ScriptedMessages msgs;
    Fixture f;
    f.a.UrkundenExport = true;
    f.a.corelDraw = true;
    struct Fall {
        bool separat, eintraege, namen;
        int felder;
    };
    for (const Fall& c : {Fall{false, false, false, 12}, Fall{true, false, false, 14}, Fall{false, true, false, 92},
                          Fall{true, true, false, 94}, Fall{false, false, true, 32}, Fall{true, false, true, 34},
                          Fall{false, true, true, 112}, Fall{true, true, true, 114}}) {
        f.a.vornameSeparat = c.separat;
        f.a.alleEintraege = c.eintraege;
        f.a.alleNamen = c.namen;
        bool mind1 = false;
        const QStringList z = mergeDateiZeilen(f.a, &mind1);
        ASSERT_EQ(z[0], QString::number(c.felder));
        EXPECT_EQ(z[c.felder + 1], QString());
        // Header, then three records of one line per field and an empty line.
        EXPECT_EQ(z.size(), c.felder + 2 + 3 * (c.felder + 1));
    }
    f.a.vornameSeparat = f.a.alleEintraege = f.a.alleNamen = false;
    bool mind1 = false;
    const QStringList z = mergeDateiZeilen(f.a, &mind1);
    EXPECT_EQ(z[1], QStringLiteral("\\Name\\"));
    EXPECT_EQ(z.mid(14, 13), (QStringList{"\\Berg, Anna\\", "\\2010\\", "\\\\", "\\weiblich\\", "\\SV Nord-Süd\\", "\\Rangliste\\",
                                          "\\100\\", "\\alle Jahrgänge\\", "\\\\", "\\1\\", "\\2\\", "\\SV_Nord_Sued_NORD\\", ""}));
    EXPECT_EQ(z[27 + 13 + 3], QStringLiteral("\\Staffel\\"));
}

TEST(RanglistenDateien, MergeNachVereinen) {
    ScriptedMessages msgs;
    Fixture f;
    const int sued = f.m.b.addClub(QStringLiteral("SV Süd"), QStringLiteral("SUED"));
    f.r.saetze[2].VereinNr = uint16_t(sued);
    f.a.UrkundenExport = true;
    f.a.nachVereinen = true;
    f.a.vereine = {sued, f.m.verein};
    bool mind1 = false;
    const QStringList z = mergeDateiZeilen(f.a, &mind1);
    ASSERT_EQ(z.size(), 4);
    EXPECT_TRUE(z[0].startsWith(QStringLiteral("Name;")));
    EXPECT_TRUE(z[1].startsWith(QStringLiteral("Kurz, Anna;")));
    EXPECT_TRUE(z[2].startsWith(QStringLiteral("Berg, Anna;")));
    EXPECT_TRUE(z[3].startsWith(QStringLiteral("SV Nord-Süd 1;")));
    // Only the chosen clubs are written.
    f.a.nachVereinen = false;
    f.a.vereine = {sued};
    EXPECT_EQ(mergeDateiZeilen(f.a, &mind1).size(), 2);
}

TEST(RanglistenDateien, EndlaufDateiLesenDieLeser) {
    ScriptedMessages msgs;
    Fixture f;
    f.o.PunkteAddition = false;
    f.r.saetze.resize(3);
    setzeRangText(f.r.saetze[1].Familienname, QStringLiteral("#%1").arg(f.m.personen[0], 8, 10, QLatin1Char('0')));
    setzeRangText(f.r.saetze[2].Familienname, QStringLiteral("#%1").arg(f.m.personen[1], 8, 10, QLatin1Char('0')));
    f.r.saetze[1].Real = 65.3;
    f.r.saetze[2].Real = 66.0;
    f.a.UrkundenExport = true;
    f.a.Endlaufteilnehmer = true;
    f.a.textqualifizierer = true;  // never quotes the finalists' lines
    f.a.corelDraw = true;          // nor changes their kind
    f.a.datei = f.m.meet().diskPath(kRangEndlTxt);
    QDir().mkpath(QFileInfo(f.a.datei).absolutePath());
    ASSERT_EQ(SchreibeRanglistUrkunden(f.a), Dateiergebnis::Geschrieben);
    const QStringList z = f.zeilen();
    EXPECT_EQ(z, (QStringList{QStringLiteral("K%1").arg(f.m.konserve),
                              QStringLiteral("#%1;1:05,30;;SV_Nord_Sued_NORD").arg(f.m.personen[0], 8, 10, QLatin1Char('0')),
                              QStringLiteral("#%1;1:06,00;;SV_Nord_Sued_NORD").arg(f.m.personen[1], 8, 10, QLatin1Char('0')),
                              QString()}));

    const RanglistenZeiten zeiten = leseRanglistenZeiten(f.inhalt(), int(f.m.meet().namenDatei().count()), Zeitform::Minuten);
    EXPECT_EQ(zeiten.zeiten.value(f.m.personen[0]), QStringLiteral(" 1:05,30"));
    EXPECT_EQ(zeiten.zeiten.value(f.m.personen[1]), QStringLiteral(" 1:06,00"));
    EXPECT_EQ(zeiten.ungueltig, 0);
    const RanglistenQuelle quelle = leseRangEndl(f.m.meet());
    EXPECT_EQ(quelle.zeilen.size(), 2);
    EXPECT_FALSE(quelle.punkte);
    EXPECT_EQ(quelle.wertungen.first(), QString::number(f.m.konserve));
}

TEST(RanglistenDateien, VereinsPunktestandLiestDieDatei) {
    ScriptedMessages msgs;
    Fixture f;
    const QString schluessel = Vereinsdateiname(f.m.meet().vereineDatei().read(f.m.verein));
    for (size_t i = 1; i < f.r.saetze.size(); ++i) {
        setzeRangText(f.r.saetze[i].Vereinsdateiname, schluessel);
        f.r.saetze[i].StartVorWk1 = 5;
        f.r.saetze[i].SummeW = 20;
    }
    f.a.UrkundenExport = true;
    f.a.Vereinsergebnis = true;
    f.a.corelDraw = true;
    f.a.datei = rangVereinePfad(f.m.meet());
    QDir().mkpath(QFileInfo(f.a.datei).absolutePath());
    ASSERT_EQ(SchreibeRanglistUrkunden(f.a), Dateiergebnis::Geschrieben);
    EXPECT_TRUE(f.zeilen()[0].endsWith(QStringLiteral(";Vereinsdateiname;PktVor1;SummeW;SummeM;SummeX")));
    EXPECT_TRUE(f.zeilen()[1].endsWith(QStringLiteral(";5;20;0;0")));
    PunktestandParameter p;
    p.bereich = -2;
    p.geschlechter = QStringLiteral("W");
    p.ranglistengruppe = QStringLiteral("alle Jahrgänge");
    const Punktestand stand = ComputePointsStanding(f.m.meet(), p);
    ASSERT_EQ(stand.vereine.size(), 1u);
    EXPECT_EQ(stand.vereine[0].Wert, 3 * (5 + 20));
}

// A relay team without members (StaffelAbNr 0) ranked after one with members: its
// certificates name none of the other team's swimmers and come once, as for any
// team without named members.
TEST(RanglistenDateien, StaffelOhneMitgliederNenntKeineFremden) {
    ScriptedMessages msgs;
    RangMeet m(0, 2);
    const int wk = m.b.addEvent({.name = QStringLiteral(" 2x50 m Freistil"), .geschlecht = 'W', .staffelteilnehmer = 2});
    m.b.setCategory(wk, 1, m.konserve);
    m.wks.push_back(wk);
    const int mit = m.ergebnis(wk, m.b.addSwimmer(m.verein, QStringLiteral("SV Nord 1"), QString(), QStringLiteral("    "), 'S'), 'A',
                               QStringLiteral(" 2:00,00"), 1, 12);
    m.b.relayMember(wk, mit, 1, m.personen[0]);
    m.b.relayMember(wk, mit, 2, m.personen[1]);
    const int ohne = m.ergebnis(wk, m.b.addSwimmer(m.verein, QStringLiteral("SV Nord 2"), QString(), QStringLiteral("    "), 'S'), 'A',
                                QStringLiteral(" 2:10,00"), 2, 10);
    m.b.changeEntry(wk, ohne, [](Meldesatz& e) { e.StaffelAbNr = 0; });
    RanglistenOptionen o = m.optionen();
    o.Einzelstarts = false;
    o.Staffelstarts = true;
    Rangliste r = m.rechne(o);
    RanglistenAusgabe aus;
    RanglistenDateiAuftrag a;
    a.meet = &m.meet();
    a.optionen = &o;
    a.ausgabe = &aus;
    a.rangliste = &r;
    a.UrkundenExport = true;
    a.alleNamen = true;
    a.urkundenzahl = 2;  // " n  Stück": one per named member
    bool mind1 = false;
    const QStringList z = mergeDateiZeilen(a, &mind1);
    const QStringList ohneZeilen = z.filter(QStringLiteral("SV Nord 2;"));
    ASSERT_EQ(ohneZeilen.size(), 1) << z.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(ohneZeilen[0].contains(QStringLiteral("Berg"))) << ohneZeilen[0].toStdString();
    EXPECT_EQ(z.filter(QStringLiteral("SV Nord 1;")).size(), 2) << z.join(QLatin1Char('\n')).toStdString();
}
