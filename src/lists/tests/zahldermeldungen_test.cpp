#include "lists/kampfrichterliste.h"
#include "lists/zahldermeldungen.h"
#include "vereinsdateiname.h"

#include "print/druckauftrag.h"

#include "fields.h"
#include "htmlrahmen.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "warten.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

QString lies(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return fromCp1252(f.readAll());
}

// Three clubs of one joint team, two single clubs, one club without entries;
// sections 1 and 3 with events, section 2 without.
struct Zahlen {
    MeetBuilder b;
    ScriptedMessages msgs;
    int alpha, beta, leer, sg1, sg2, sg3;
    int max, mia, olga, team;
    int relay;
    Zahlen() {
        alpha = b.addClub("SV Alpha");
        b.setClubDetails(alpha, "DSV - Bayern [02]", "Schwimmverein Alpha");
        beta = b.addClub("TSV Beta");
        b.setClubDetails(beta, "DSV - Nordrhein-Westfalen [17]", "Turnverein Beta");
        leer = b.addClub("Leer");
        b.setClubDetails(leer, "DSV - Baden [01]", "Ohne Meldungen");
        sg1 = b.addClub("SG 1");
        b.setClubDetails(sg1, "DSV - Sachsen [14]", "SG Gamma");
        sg2 = b.addClub("SG 2");
        b.setClubDetails(sg2, "DSV - Sachsen [14]", "SG Gamma");
        sg3 = b.addClub("SG 3");
        b.setClubDetails(sg3, "DSV - Sachsen [14]", "SG Gamma");
        max = b.addSwimmer(alpha, "Muster", "Max", "2010", 'M');
        mia = b.addSwimmer(beta, "Muster", "Mia", "2011", 'W');
        olga = b.addSwimmer(sg1, "Ohne", "Olga", "2011", 'X');
        for (int e = 1; e <= 5; ++e) {
            const int wk = b.addEvent({.geschlecht = 'M', .abschnitt = 1});
            b.addEntry(wk, max);
        }
        const int w6 = b.addEvent({.geschlecht = 'X', .abschnitt = 1});
        b.addEntry(w6, mia);
        b.addEntry(w6, olga);
        const int sgw = b.addSwimmer(sg2, "Gamma", "Greta", "2009", 'W');
        const int sgm = b.addSwimmer(sg3, "Gamma", "Gero", "2009", 'M');
        b.addEntry(w6, sgw);
        b.addEntry(w6, sgm);
        // The relay of Beta swims with a leg of Alpha's Max.
        relay = b.addEvent({.geschlecht = 'X', .abschnitt = 3, .staffelteilnehmer = 2});
        team = b.addSwimmer(beta, "TSV Beta", "", "", 'S');
        const int e = b.addEntry(relay, team);
        b.relayMember(relay, e, 1, max);
        b.relayMember(relay, e, 2, mia);
    }
    MeldezahlOptionen gesamt() const {
        MeldezahlOptionen o;
        o.von = 1;
        o.bis = 7;
        return o;
    }
    const MeldezahlZeile* zeile(const std::vector<MeldezahlZeile>& z, const QString& name) const {
        for (size_t i = 1; i < z.size(); ++i)
            if (z[i].Anzeigename == name) return &z[i];
        return nullptr;
    }
};

} // namespace

TEST(ZahlDerMeldungen, CountsMergesJointTeamsAndDropsEmptyRows) {
    Zahlen f;
    const auto z = MeldezahlenSammeln(f.b.meet(), f.gesamt());
    ASSERT_EQ(z.size(), 4u); // row 0 + Alpha, Beta, SG Gamma; "Ohne Meldungen" dropped
    const MeldezahlZeile* alpha = f.zeile(z, "Schwimmverein Alpha");
    ASSERT_TRUE(alpha);
    EXPECT_EQ(alpha->zahlen[0][AktiveM], 1);
    EXPECT_EQ(alpha->zahlen[0][StartsM], 5);
    // Max swims a leg of Beta's relay but was counted for Alpha already: once only.
    const MeldezahlZeile* beta = f.zeile(z, "Turnverein Beta");
    ASSERT_TRUE(beta);
    EXPECT_EQ(beta->zahlen[0][AktiveW], 1);
    EXPECT_EQ(beta->zahlen[0][AktiveM], 0);
    EXPECT_EQ(beta->zahlen[0][Staffelstarts], 1);
    // Three clubs of one name end in one row with all counts and the SG remarks.
    const MeldezahlZeile* sg = f.zeile(z, "SG Gamma");
    ASSERT_TRUE(sg);
    EXPECT_EQ(sg->zahlen[0][StartsW], 1);
    EXPECT_EQ(sg->zahlen[0][StartsM], 1);
    EXPECT_EQ(sg->zahlen[0][StartsSonstige], 1); // no gender letter in a mixed event
    EXPECT_EQ(sg->zahlen[0][AktiveW] + sg->zahlen[0][AktiveM] + sg->zahlen[0][AktiveD], 2);
    EXPECT_TRUE(sg->Bemerkung[0].startsWith("Evtl. finden sich Bemerkungen"));

    // With the SG key the three stay apart; sorted by name then key.
    MeldezahlOptionen o = f.gesamt();
    o.CheckSGSchluessel = true;
    EXPECT_EQ(MeldezahlenSammeln(f.b.meet(), o).size(), 6u);

    // Withdrawn entries count nothing when asked.
    f.b.changeEntry(1, 1, [](Meldesatz& m) { m.Status = 'Z'; });
    o = f.gesamt();
    o.CheckAbmeldungen = true;
    EXPECT_EQ(f.zeile(MeldezahlenSammeln(f.b.meet(), o), "Schwimmverein Alpha")->zahlen[0][StartsM], 4);
}

TEST(ZahlDerMeldungen, AssociationSortReadsNorthRhineWestphaliaAsWestdeutsch) {
    Zahlen f;
    MeldezahlOptionen o = f.gesamt();
    o.CheckSortLSV = true;
    o.CheckSGSchluessel = true;
    auto z = MeldezahlenSammeln(f.b.meet(), o);
    ASSERT_GE(z.size(), 3u);
    EXPECT_EQ(z.back().Anzeigename, "Turnverein Beta"); // after "DSV - Sachsen"
    o.CheckLSVKuerzel = true;
    z = MeldezahlenSammeln(f.b.meet(), o);
    EXPECT_EQ(z[2].Anzeigename, "Turnverein Beta"); // "DSV - N..." before "DSV - S..."
}

TEST(ZahlDerMeldungen, PerSectionWithJudgesFromBothSources) {
    Zahlen f;
    Meet& m = f.b.meet();
    // Two judges of Alpha in the panel of section 1.
    const auto kari = m.kariDatei();
    for (int i = 0; i < 3; ++i) {
        Kampfrichtersatz k{};
        k.Name.set(QString("Kari %1").arg(i));
        k.Verein = int16_t(i == 0 ? 0 : f.alpha);
        k.Gruppe = 1;
        kari.write(i, k);
    }
    const auto panel = m.file<Kampfgerichtsatz>("Kari.001");
    panel.replaceAll({Kampfgerichtsatz{}, Kampfgerichtsatz{U8(1), U16(1)}, Kampfgerichtsatz{U8(2), U16(2)}});
    MeldezahlOptionen o;
    o.proAbschnitt = true;
    o.von = 1;
    o.bis = 3;
    o.CheckKampfrichter = true;
    o.CheckSGSchluessel = true;
    auto z = MeldezahlenSammeln(m, o);
    const MeldezahlZeile* alpha = f.zeile(z, "Schwimmverein Alpha");
    ASSERT_TRUE(alpha);
    EXPECT_EQ(alpha->zahlen[1][Kampfrichter], 2);
    EXPECT_EQ(alpha->zahlen[1][AktiveM], 1);
    EXPECT_EQ(alpha->zahlen[1][StartsM], 5);
    // Section 2 has no events: zeros.
    EXPECT_EQ(alpha->summe(2), 0);
    // Max swims a relay leg for Beta in section 3: counted again there, for Beta.
    EXPECT_EQ(f.zeile(z, "Turnverein Beta")->zahlen[3][AktiveM], 1);

    // The contingent file: byte s - 1 of the club's record.
    QByteArray anzahl(99 * (f.sg3 + 1), '\0');
    anzahl[99 * f.beta + 2] = 4;
    QFile k(m.folder() + "Kari_Anzahl.dat");
    ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    k.write(anzahl);
    k.close();
    o.kariAusKampfgericht = false;
    z = MeldezahlenSammeln(m, o);
    EXPECT_EQ(f.zeile(z, "Turnverein Beta")->zahlen[3][Kampfrichter], 4);
    EXPECT_EQ(f.zeile(z, "Schwimmverein Alpha")->zahlen[1][Kampfrichter], 0);
}

TEST(ZahlDerMeldungen, AssociationTextsAmountsAndBlocks) {
    EXPECT_EQ(Nationentabelle().size(), 205u);
    struct Fall {
        const char* verband;
        const char* deutsch;
        const char* englisch;
        const char* spalte;
    };
    const Fall faelle[] = {
        {"Schweiz   ( SUI )", "Schweiz", "Switzerland", "SUI"},
        {"außer DSV ( AUT )", "Österreich", "Austria", "AUT"},
        {"DSV - Bayern [02]", "DSV - Bayern", "DSV - Bayern", "LSV 02"},
        {"Irgendwo ( XYZ )", "XYZ", "XYZ", "XYZ"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(VerbandsAnzeigename(f.verband, false), QString::fromUtf8(f.deutsch)) << f.verband;
        EXPECT_EQ(VerbandsAnzeigename(f.verband, true), QString::fromUtf8(f.englisch)) << f.verband;
        EXPECT_EQ(VerbandsSpalte(f.verband, false), QString::fromUtf8(f.spalte)) << f.verband;
    }
    EXPECT_EQ(Meldegeldtext(1234.5), "1234,50");
    EXPECT_EQ(Meldegeldtext(0), "0,00");
    EXPECT_EQ(Meldegeldtext(12345678.9), "12345678,90");
    EXPECT_EQ(AbschnitteProBlock(2, 10), 7);
    EXPECT_EQ(AnzahlBloecke(7, 10), 2);
    EXPECT_EQ(AnzahlBloecke(7, 8), 2);
    EXPECT_EQ(AnzahlBloecke(7, 7), 1);
    EXPECT_EQ(AbschnitteProBlock(8, 5), 1);
    EXPECT_EQ(AbschnitteProBlock(2, 3), 3);
}

TEST(ZahlDerMeldungen, TextFile) {
    Zahlen f;
    Meet& m = f.b.meet();
    auto t = m.titelDatei().read(0);
    t.Bahnlaenge = 33;
    t.Bahnen = 6;
    t.AusrTelefon.set("???");
    m.titelDatei().write(0, t);
    MeldezahlAusgabe a;
    a.daten = f.gesamt();
    a.CheckMeldegeld = true;
    a.allgemein = true;
    const QString datei = m.folder() + "Export/MeldZahl.txt";
    QDir().mkpath(m.folder() + "Export");
    QString fehler;
    ASSERT_TRUE(ExportZahlDerMeldungenTXT(m, a, datei, &fehler)) << fehler.toStdString();
    const QStringList z = lies(datei).split("\r\n");
    EXPECT_TRUE(z.contains("Bahnlänge:\t33 1/3 Meter"));
    EXPECT_TRUE(z.contains("\tTelefon:\t"));
    const int kopf = int(z.indexOf("Zahl der Meldungen"));
    ASSERT_GE(kopf, 0);
    EXPECT_EQ(z[kopf + 1], "( Wettkampf    1 -    7 )");
    EXPECT_EQ(z[kopf + 3], "\t\t\tweibl.\tmännl.\tweibl.\tmännl.\t\tMeldegeld");
    EXPECT_EQ(z[kopf + 4], "\t\t\t\tAktive\t\tEinzelstarts\tStaffeln\t(Euro)");
    EXPECT_EQ(z[kopf + 6], "1.\tSchwimmverein Alpha\tLSV 02\t0\t1\t0\t5\t0\t0,00");
    // The sums line: two starts of "no gender" stay out of the split columns.
    EXPECT_TRUE(z.contains("\t\t\t2\t2\t2\t6\t1\t0,00")) << z.join("|").toStdString();

    // Open water: no pool length and lanes.
    t.Freiwasser = true;
    m.titelDatei().write(0, t);
    ASSERT_TRUE(ExportZahlDerMeldungenTXT(m, a, datei, &fehler));
    EXPECT_FALSE(lies(datei).contains("Bahnlänge"));
    EXPECT_FALSE(lies(datei).contains("Startbahnen"));

    // Per section: c = 2 + relays + 1 + 1 + judges = 6 columns, two sections per block.
    a.daten.proAbschnitt = true;
    a.daten.CheckKampfrichter = true;
    a.daten.von = 1;
    a.daten.bis = 3;
    a.vonText = "  1";
    a.bisText = "  3";
    a.allgemein = false;
    a.CheckVereinsBem = true;
    ASSERT_TRUE(ExportZahlDerMeldungenTXT(m, a, datei, &fehler));
    const QStringList s = lies(datei).split("\r\n");
    EXPECT_EQ(s[0], "Zahl der Meldungen");
    EXPECT_EQ(s[1], "( Abschnitt 1 - 3 )");
    EXPECT_EQ(s.count("Zahl der Meldungen"), 2);
    EXPECT_EQ(s[3], "\t\t\tAbschnitt 1\t\t\t\t\t\tAbschnitt 2\t\t\t\t\t\t");
    // The SG remark lines stand in block 1 only.
    EXPECT_EQ(s.filter("Evtl. finden sich").size(), 1);
}

TEST(ZahlDerMeldungen, HtmlPageEscapedLinkedAndValid) {
    Zahlen f;
    Meet& m = f.b.meet();
    f.b.setClubDetails(f.alpha, "DSV - Bayern [02]", "Alpha & <Söhne>");
    MeldezahlAusgabe a;
    a.daten = f.gesamt();
    a.links = true;
    a.ETeilnehmer = "teil nehmer/";
    QDir().mkpath(m.folder() + "Export");
    const QString datei = m.folder() + "Export/MeldZahl.htm";
    QString fehler;
    ASSERT_TRUE(ExportZahlDerMeldungenHTML(m, a, datei, &fehler)) << fehler.toStdString();
    const QString seite = lies(datei);
    EXPECT_TRUE(seite.contains(">Alpha &amp; &lt;S&ouml;hne&gt;</a>")) << seite.toStdString();
    const QString ziel = "teil%20nehmer/" + UrlEncode(Vereinsdateiname("Alpha & <Söhne>", "")) + ".htm";
    EXPECT_TRUE(seite.contains("href=\"" + ziel + "\"")) << seite.mid(seite.indexOf("href"), 80).toStdString();
    EXPECT_FALSE(ziel.contains(' ') || ziel.contains('<') || ziel.contains('&'));
    EXPECT_TRUE(seite.contains("  <td id=\"R09T\">&nbsp;</td>")); // a zero count
    EXPECT_TRUE(seite.contains("Vereinsspezifische Dateien"));
    EXPECT_FALSE(QFile::exists(m.folder() + "Export/ZUV.txt"));
    if (!QStandardPaths::findExecutable("xmllint").isEmpty()) {
        QProcess p;
        p.start("xmllint", {"--html", "--noout", datei});
        ASSERT_TRUE(wellar::test::wartetAufEnde(p));
        EXPECT_FALSE(p.readAllStandardError().contains("parser error"));
    }

    // Per section: alternating backgrounds, the lighter first.
    a.daten.proAbschnitt = true;
    a.daten.von = 1;
    a.daten.bis = 3;
    a.links = false;
    ASSERT_TRUE(ExportZahlDerMeldungenHTML(m, a, datei, &fehler));
    const QString s = lies(datei);
    const int hell = int(s.indexOf("bgcolor=\"#FFFFE0\"><b>Abschnitt 1</b>"));
    const int dunkel = int(s.indexOf("bgcolor=\"#FFFF80\"><b>Abschnitt 2</b>"));
    EXPECT_GE(hell, 0);
    EXPECT_GT(dunkel, hell);
    EXPECT_TRUE(s.contains("<div class=\"verticalText\">"));
}

// Swimmers without club (club number 0) are counted in the template club's row, which
// no output lists: they get a row "ohne Verein" in the table, the text file, the page
// and the printout, and the sums hold them.
TEST(ZahlDerMeldungen, SwimmersWithoutClubHaveTheirOwnRow) {
    Zahlen f;
    Meet& m = f.b.meet();
    const int frei = f.b.addSwimmer(0, "Frei", "Fritz", "2009", 'M');
    f.b.addEntry(1, frei);
    f.b.addEntry(2, frei);
    const auto z = MeldezahlenSammeln(m, f.gesamt());
    const MeldezahlZeile* ohne = f.zeile(z, "ohne Verein");
    ASSERT_TRUE(ohne);
    EXPECT_EQ(ohne->zahlen[0][StartsM], 2);
    EXPECT_EQ(ohne->zahlen[0][AktiveM], 1);
    EXPECT_EQ(z[0].summe(0), 0);

    MeldezahlAusgabe a;
    a.daten = f.gesamt();
    a.links = true;
    QDir().mkpath(m.folder() + "Export");
    QString fehler;
    const QString text = m.folder() + "Export/MeldZahl.txt";
    ASSERT_TRUE(ExportZahlDerMeldungenTXT(m, a, text, &fehler)) << fehler.toStdString();
    const QStringList zeilen = lies(text).split("\r\n");
    EXPECT_FALSE(zeilen.filter("\tohne Verein\t").isEmpty()) << zeilen.join("|").toStdString();
    // Sums: actives w 2, m 3 (Max, Gero, Fritz); starts w 2, m 8.
    EXPECT_TRUE(zeilen.contains("\t\t\t2\t3\t2\t8\t1")) << zeilen.join("|").toStdString();
    const QString html = m.folder() + "Export/MeldZahl.htm";
    ASSERT_TRUE(ExportZahlDerMeldungenHTML(m, a, html, &fehler)) << fehler.toStdString();
    EXPECT_TRUE(lies(html).contains("<td id=\"L09T\">ohne Verein</td>"));

    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege(m);
    auftraege.kit().nachrichten = [] {};
    auftraege.flaecheErzeugen = [&](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
    MeldezahlDruck d;
    d.a.daten = f.gesamt();
    d.Datum = "12.05.2024";
    AusdruckZahlDerMeldungen(auftraege, d, 1, 1);
    EXPECT_TRUE(flaeche.seitenText(1).contains("ohne Verein"));
}

TEST(ZahlDerMeldungen, PageNameStaysInItsFolder) {
    MeetBuilder b;
    b.addEvent({.alpha = "1"});
    b.addEvent({.alpha = "../2"});
    EXPECT_EQ(MeldzahlSeitenname(b.meet(), true, 1, 2, ".htm"), "MeldZahl.htm");
    EXPECT_EQ(MeldzahlSeitenname(b.meet(), false, 1, 2, ".htm"), "MeldZahl_1_.._2.htm");
}

TEST(ZahlDerMeldungen, PrintoutBlocksOnTheRecordingSurface) {
    Zahlen f;
    Meet& m = f.b.meet();
    for (int i = 0; i < 7; ++i) f.b.addEvent({.abschnitt = 4 + i}); // sections 1..10
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege(m);
    auftraege.kit().nachrichten = [] {};
    auftraege.flaecheErzeugen = [&](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
    MeldezahlDruck d;
    d.a.daten.proAbschnitt = true;
    d.a.daten.von = 1;
    d.a.daten.bis = 10;
    d.a.vonText = "1";
    d.a.bisText = "10";
    d.a.CheckAktive = false;
    d.a.CheckMeldungen = false;
    d.Datum = "12.05.2024";
    // Columns per section: 2 + relays = 3: five sections per block, two blocks.
    AusdruckZahlDerMeldungen(auftraege, d, 1, 1);
    const QString text = flaeche.seitenText(1) + flaeche.seitenText(2);
    EXPECT_TRUE(text.contains("Abschnitt 5"));
    EXPECT_TRUE(text.contains("Abschnitt 10"));
    int koepfe = 0;
    for (int s = 1; s <= flaeche.seiten(); ++s) koepfe += flaeche.seitenText(s).count("Zahl der Meldungen");
    EXPECT_EQ(koepfe, 1); // the second block goes on under the first without band
    EXPECT_EQ(flaeche.beendet(), 1);
}

TEST(Kampfrichterliste, SortClubTextsAndFiles) {
    MeetBuilder b;
    ScriptedMessages msgs;
    Meet& m = b.meet();
    const int a = b.addClub("Aqua");
    b.setClubDetails(a, "DSV - Bayern [02]", "Aqua; Verein \"Nord\"");
    const int z = b.addClub("Zebra");
    b.setClubDetails(z, "DSV - Bayern [02]", "Zebra Lang");
    const auto kari = m.kariDatei();
    kari.write(0, Kampfrichtersatz{});
    struct K {
        const char* name;
        int verein;
        int gruppe;
        std::vector<int> abschnitte;
        const char* alternativ;
    };
    const K karis[] = {
        {"Zorn", z, 1, {1, 3}, ""},         // sections 1 and 3 in range 2-4
        {"Adler", z, 2, {4}, "Freie Gruppe"},
        {"Berg", a, 1, {2}, ""},
        {"Null", a, 0, {2}, ""},             // group 0: never listed
        {"Ohne", 0, 3, {3}, ""},
        {"Weit", a, 1, {1}, ""},             // outside the range
    };
    int nr = 1;
    for (const K& k : karis) {
        Kampfrichtersatz s{};
        s.Name.set(k.name);
        s.Verein = int16_t(k.verein);
        s.Gruppe = uint8_t(k.gruppe);
        for (int ab : k.abschnitte) s.Abschnitt[size_t(ab)] = true;
        s.alternativVerein.set(k.alternativ);
        s.Bemerkung[0].set(nr == 3 ? "Bemerkung; mit Semikolon" : "");
        kari.write(nr++, s);
    }
    KampfrichterOptionen o;
    o.vonAbschnitt = 2;
    o.bisAbschnitt = 4;
    o.EditOhneVerein = "ohne Verein";
    const auto liste = FuelleKariSortierListe(m, o);
    QStringList namen;
    for (const auto& l : liste) namen << l.kari.Name.text();
    EXPECT_EQ(namen, (QStringList{"Ohne", "Berg", "Adler", "Zorn"}));
    EXPECT_EQ(liste[0].vereinText, "ohne Verein");
    EXPECT_EQ(liste[2].vereinText, "Freie Gruppe");

    QDir().mkpath(m.folder() + "Export");
    const QString csv = m.folder() + "Export/Kari.csv";
    QString fehler;
    ASSERT_TRUE(ExportiereKampfrichterCSV(m, o, csv, false, &fehler)) << fehler.toStdString();
    const QStringList c = lies(csv).split("\r\n");
    EXPECT_EQ(c[0], "Verein;Name;Gruppe;Abschnitt2;Abschnitt3;Abschnitt4;Bemerkung1;Bemerkung2;Bemerkung3;Bemerkung4;Bemerkung5");
    EXPECT_EQ(c[2], "\"Aqua; Verein \"\"Nord\"\"\";Berg;1;ja;nein;nein;\"Bemerkung; mit Semikolon\";;;;");
    EXPECT_EQ(c[4], "Zebra Lang;Zorn;1;nein;ja;nein;;;;;");

    const QString txt = m.folder() + "Export/Kari.txt";
    o.vonAbschnitt = 1;
    o.bisAbschnitt = 3;
    ASSERT_TRUE(ExportiereKampfrichterTXT(m, o, txt, &fehler));
    const QStringList t = lies(txt).split("\r\n");
    EXPECT_EQ(t[0], "11");
    EXPECT_EQ(t[1], "\\Verein\\");
    EXPECT_EQ(t[4], "\\Abschnitt1\\");

    const QString xlsx = m.folder() + "Export/Kari.xlsx";
    ASSERT_TRUE(ExportiereKampfrichterCSV(m, o, xlsx, true, &fehler)) << fehler.toStdString();
    EXPECT_GT(QFileInfo(xlsx).size(), 0);
    EXPECT_TRUE(QDir(m.folder() + "TEMP").entryList({"Kari*"}, QDir::Files).isEmpty());
}

TEST(Kampfrichterliste, RealPdfOfJudgesAndCounts) {
    Zahlen f;
    Meet& m = f.b.meet();
    const auto kari = m.kariDatei();
    kari.write(0, Kampfrichtersatz{});
    for (int i = 1; i <= 40; ++i) {
        Kampfrichtersatz s{};
        s.Name.set(QString("Kampfrichter %1").arg(i));
        s.Verein = int16_t(i % 2 ? f.alpha : f.beta);
        s.Gruppe = 1;
        s.Abschnitt[1] = true;
        for (int b = 0; b < 5; ++b) s.Bemerkung[size_t(b)].set(QString("Bemerkung %1").arg(b + 1));
        kari.write(i, s);
    }
    const QString ordner = QCoreApplication::applicationDirPath();
    Druckauftraege auftraege(m);
    auftraege.kit().nachrichten = [] {};
    QString pdf = ordner + "/Kampfrichterliste.pdf";
    QFile::remove(pdf);
    auftraege.flaecheErzeugen = [&](const QString&) { return std::make_unique<PdfFlaeche>(pdf); };
    KampfrichterOptionen o;
    o.vonAbschnitt = 1;
    o.bisAbschnitt = 2;
    o.Datum = "12.05.2024";
    DruckeKampfrichterliste(auftraege, o, 1, 1);
    EXPECT_TRUE(lies(pdf).startsWith("%PDF"));

    pdf = ordner + "/ZahlDerMeldungen.pdf";
    QFile::remove(pdf);
    MeldezahlDruck d;
    d.a.daten = f.gesamt();
    d.a.CheckMeldegeld = true;
    d.Datum = "12.05.2024";
    AusdruckZahlDerMeldungen(auftraege, d, 1, 1);
    EXPECT_TRUE(lies(pdf).startsWith("%PDF"));
}
