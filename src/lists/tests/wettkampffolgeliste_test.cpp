// The event order: printout, meet information block, text, CSV, XLSX and HTML files.
#include "lists/tausdruckverschiedeneregeln.h"
#include "lists/veranstaltungsinfoblock.h"
#include "lists/wettkampffolgeliste.h"

#include "print/druckauftrag.h"
#include "print/druckflaeche.h"

#include "fields.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "testdateien.h"
#include "texte.h"
#include "warten.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>
#include <zip.h>

#include <map>
#include <optional>

using namespace wellar;
using namespace wellar::test;

namespace {

void schreibeText(Meet& m, const QString& name, const QStringList& zeilen) {
    std::vector<PStr<255>> saetze;
    for (const QString& z : zeilen) {
        PStr<255> s;
        s.set(z);
        saetze.push_back(s);
    }
    m.file<PStr<255>>(name).replaceAll(saetze);
}

ME_Start_Satz plan(const QString& start, const QString& ende) {
    ME_Start_Satz s{};
    s.Startzeit.set(start);
    s.Endzeit.set(ende);
    return s;
}

// Two sections: events 1 and 2 in section 1 (12.05.2024), 3 and 4 in section 2
// (13.05.2024); event 4 is the final of event 2.
struct Folge {
    MeetBuilder b;
    ScriptedMessages msgs;
    int anna = 0;
    Folge() {
        VeranstaltungTitSatz t = b.meet().titelDatei().read(0);
        t.Veranstaltungsname.set("Frühjahrsmeeting");
        t.Ort.set("Teststadt");
        t.Veranstalter.set("Bezirk Nord");
        t.Ausrichter.set("SV Nord");
        t.AusrName.set("Erika Muster");
        t.AusrStrasse.set("Hauptstraße 1");
        t.AusrPLZ.set("12345");
        t.AusrOrt.set("Teststadt");
        t.AusrLand.set("Deutschland");
        t.AusrTelefon.set("0123 456");
        t.AusrFax.set("???");
        t.BadName.set("Hallenbad Süd");
        t.BadStrasse.set("Badweg 2");
        t.BadPLZ.set("12345");
        t.BadOrt.set("Teststadt");
        t.BadLand.set("Deutschland");
        t.BadTelefon.set("???");
        t.Bahnlaenge = 25;
        t.Bahnen = 6;
        t.Wassertemperatur = 27;
        t.Zeitnahme = 1;
        b.meet().titelDatei().write(0, t);
        VeranstaltungOptSatz o = b.meet().optDatei().read(0);
        o.AusreMail.set("info@sv-nord.de");
        b.meet().optDatei().write(0, o);

        const int club = b.addClub("SV Nord", "Nord");
        anna = b.addSwimmer(club, "Berg", "Anna", "2009", 'W');
        const int berta = b.addSwimmer(club, "Rot", "Berta", "2010", 'W');
        b.addEvent({.name = " 100 m Freistil", .geschlecht = 'W', .bahnen = 6, .abschnitt = 1, .aeltester = "2008",
                    .juengster = "2010"});
        b.addEvent({.name = " 50 m Brust", .geschlecht = 'M', .bahnen = 6, .abschnitt = 1, .vorlaufVonWk = 4});
        b.addEvent({.name = "4x50 m Lagen", .geschlecht = 'X', .bahnen = 6, .abschnitt = 2, .staffelteilnehmer = 4,
                    .aeltester = "2008", .juengster = "u.j.", .datum = "13.05.2024"});
        b.addEvent({.name = " 50 m Brust", .geschlecht = 'D', .bahnen = 6, .abschnitt = 2, .aeltester = "u.ä.",
                    .juengster = "2012", .datum = "13.05.2024"});
        b.addEntry(1, anna);
        b.addEntry(1, berta);
        b.setLane(1, 1, 3, 1);
        b.setLane(1, 1, 4, 2);
        b.setLane(1, 1, 6, 0);
        for (int i = 0; i < 7; ++i) b.addEntry(3, b.addSwimmer(club, QString("Team%1").arg(i), "", "", 'S'));
        b.meet().meStartDatei().replaceAll({ME_Start_Satz{}, plan("09:05:00.00", "09:30:00.00"),
                                            plan("09:30:00.00", "09:45:00.00"), plan("23:50:00.00", "00:20:00.00"),
                                            plan("10:00:00.00", "10:15:00.00")});
        Abschnittsatz a{};
        a.Datum.set("12.05.2024");
        a.Einlass.set("08:00");
        a.KariSitzung.set("08:30");
        a.Beginn.set("09:00");
        b.meet().abschnittDatei().replaceAll({Abschnittsatz{}, a, a});
        schreibeText(b.meet(), "SDSTVOR.001", {QString(QChar(11)) + "30"});
        schreibeText(b.meet(), "SDSTVOR.003", {QString(QChar(11)) + "20"});
        schreibeText(b.meet(), "SDWKABSCHN.002", {"Pause & Siegerehrung", ""});
        schreibeText(b.meet(), "SDWKVOR.003", {QString(QChar(11)) + "5", "Staffeln\tbitte melden"});
        schreibeText(b.meet(), "SDWKNACH.001", {"Ende <WK 1>\r\n"});
    }
    Meet& m() { return b.meet(); }
    WettkampffolgeOptionen optionen(int von = 1, int bis = 4) const {
        WettkampffolgeOptionen o;
        o.von = von;
        o.bis = bis;
        o.ganzerBereich = von == 1 && bis == 4;
        o.Datum = "01.06.2024";
        return o;
    }
};

class Fortschritt : public Druckfortschritt {
public:
    void zeige(const std::function<void()>& abbrechen) override { abbruch = abbrechen; }
    void setzeBereich(int, int) override {}
    void setzePosition(int p) override { positionen.push_back(p); }
    void setzeKopien(const QString& text) override { kopien = text; }
    void schliesse() override {}
    std::function<void()> abbruch;
    std::vector<int> positionen;
    QString kopien;
};

struct Druck {
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege;
    Fortschritt fortschritt;
    explicit Druck(Meet& m) : auftraege(m) {
        auftraege.kit().nachrichten = [] {};
        auftraege.flaecheErzeugen = [this](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
        auftraege.fortschritt = [this] { return &fortschritt; };
    }
    // First visible text of a page equal to `text`.
    std::optional<Aufzeichnungselement> text(int seite, const QString& text) const {
        for (const auto& e : flaeche.texte(seite))
            if (e.text == text) return e;
        return std::nullopt;
    }
    std::vector<Aufzeichnungselement> formen(Aufzeichnungselement::Art art, int seite) const {
        std::vector<Aufzeichnungselement> out;
        for (const auto& e : flaeche.elemente())
            if (e.art == art && e.seite == seite) out.push_back(e);
        return out;
    }
};

QString liesText(const QString& pfad, bool dos850 = false) {
    const QByteArray b = test::lies(pfad);
    if (!dos850) return fromCp1252(b);
    return ConvertDosToAnsi('8', b);
}

} // namespace

// ---------------------------------------------------------------- information block

TEST(Wettkampffolge, InfoBlockPositions) {
    Folge f;
    Druck d(f.m());
    ASSERT_TRUE(d.auftraege.beginneAusdruck("Info", 1));
    Druckkit& k = d.auftraege.kit();
    k.CurrentLineY = 120;
    PrintMeetInfoBlock(k);
    EXPECT_EQ(k.CurrentLineY, 1155);
    ASSERT_TRUE(d.text(1, "Datum:"));
    EXPECT_NEAR(d.text(1, "Datum:")->y, 885, 1);
    EXPECT_NEAR(d.text(1, "Zeitmessung:")->y, 930, 1);
    EXPECT_TRUE(d.text(1, "automatische Zeitmessung"));
    EXPECT_TRUE(d.text(1, "25 Meter"));
    EXPECT_TRUE(d.text(1, "27 °C"));
    EXPECT_TRUE(d.text(1, "12.05.2024 - 13.05.2024"));
    EXPECT_FALSE(d.text(1, "Fax:"));            // "???" leaves the line out
    EXPECT_NEAR(d.text(1, "E-Mail:")->y, 480, 1);      // after the telephone
    const auto wellar = d.text(1, "  ZUV-WELLAR");
    ASSERT_TRUE(wellar);
    EXPECT_EQ(wellar->farbe, QColor(Qt::black));       // the meet prints without colour
    EXPECT_EQ(wellar->schrift.gewicht, 700);
    bool version = false;
    for (const auto& e : d.flaeche.texte(1)) version = version || e.text.startsWith("Version 5.10.02  (");
    EXPECT_TRUE(version);
    const auto boxen = d.formen(Aufzeichnungselement::Art::RundRechteck, 1);
    std::vector<std::pair<int, int>> spannen;
    for (const auto& r : boxen)
        if (r.x == 80 || std::abs(r.x - 80) < 1) spannen.emplace_back(int(std::lround(r.y)), int(std::lround(r.y2)));
    EXPECT_NE(std::find(spannen.begin(), spannen.end(), std::make_pair(210, 975)), spannen.end());
    EXPECT_NE(std::find(spannen.begin(), spannen.end(), std::make_pair(930, 1020)), spannen.end());
    EXPECT_NE(std::find(spannen.begin(), spannen.end(), std::make_pair(210, 1020)), spannen.end());
    d.auftraege.beendeAusdruck();
}

TEST(Wettkampffolge, InfoBlockOpenWaterAndLongMail) {
    Folge f;
    VeranstaltungTitSatz t = f.m().titelDatei().read(0);
    t.Freiwasser = true;
    f.m().titelDatei().write(0, t);
    VeranstaltungOptSatz o = f.m().optDatei().read(0);
    o.AusreMail.set("info.meldung@schwimmverein-nord-beispielstadt-am-see.de");
    f.m().optDatei().write(0, o);
    Druck d(f.m());
    ASSERT_TRUE(d.auftraege.beginneAusdruck("Info", 1));
    Druckkit& k = d.auftraege.kit();
    k.CurrentLineY = 120;
    PrintMeetInfoBlock(k);
    EXPECT_FALSE(d.text(1, "Bahnlänge:"));
    EXPECT_FALSE(d.text(1, "Startbahnen:"));
    // The address is split before '@' into two lines; the venue moves one line down.
    const auto hinten = d.text(1, "@schwimmverein-nord-beispielstadt-am-see.de");
    ASSERT_TRUE(hinten);
    EXPECT_NEAR(hinten->y, 525, 1);
    EXPECT_EQ(hinten->ausrichtung, Textausrichtung::Rechts);
    EXPECT_NEAR(d.text(1, "Wettkampfstätte:")->y, 660, 1);
    // Open water without the extra lines: the frame ends where the background ends,
    // one line lower for the long address.
    EXPECT_EQ(k.CurrentLineY, 975 + 45 + 135);
    d.auftraege.beendeAusdruck();

    // Without the long address the frame ends at 975.
    o.AusreMail.set("???");
    f.m().optDatei().write(0, o);
    Druck d2(f.m());
    ASSERT_TRUE(d2.auftraege.beginneAusdruck("Info", 1));
    d2.auftraege.kit().CurrentLineY = 120;
    PrintMeetInfoBlock(d2.auftraege.kit());
    EXPECT_EQ(d2.auftraege.kit().CurrentLineY, 975 + 135);
    EXPECT_FALSE(d2.text(1, "E-Mail:"));
    d2.auftraege.beendeAusdruck();
}

// ---------------------------------------------------------------- printout

TEST(Wettkampffolge, PrintoutTitleSectionsAndTexts) {
    Folge f;
    Druck d(f.m());
    WettkampffolgeOptionen o = f.optionen(1, 2);
    PrintEventOrder(d.auftraege, o, 2, 3);
    EXPECT_EQ(d.fortschritt.kopien, "( Kopie 2 von 3 )");
    EXPECT_EQ(d.fortschritt.positionen.back(), 100);
    EXPECT_EQ(d.flaeche.titel(), "Wettkampffolge");
    EXPECT_NEAR(d.text(1, "Wettkampffolge")->y, 165, 1);
    EXPECT_EQ(d.text(1, "Wettkampffolge")->ausrichtung, Textausrichtung::Mitte);
    EXPECT_NEAR(d.text(1, "WK")->y, 385, 1);
    // A range inside one section prints no section heading; the header shows the
    // dialog's date.
    EXPECT_FALSE(d.flaeche.seitenText(1).contains("Veranstaltungs-Abschnitt"));
    EXPECT_TRUE(d.text(1, "01.06.2024"));
    EXPECT_TRUE(d.flaeche.zeile(1, 430).contains("Brust"));
    EXPECT_TRUE(d.text(1, "1 "));               // event 1: one seeded heat
    EXPECT_TRUE(d.text(1, "Lauf "));

    // With clock times, information block, special texts and the whole range.
    Druck d2(f.m());
    o = f.optionen();
    o.mitZeiten = true;
    o.sondertexte = true;
    PrintEventOrder(d2.auftraege, o, 1, 1);
    EXPECT_NEAR(d2.text(1, "( Uhrzeiten ohne Gewähr )")->y, 250, 1);
    const auto kopf = d2.text(1, "1. Veranstaltungs-Abschnitt");
    ASSERT_TRUE(kopf);
    EXPECT_NEAR(kopf->y, 440, 1);
    EXPECT_TRUE(kopf->schrift.unterstrichen);
    EXPECT_TRUE(d2.text(1, "12.05.2024"));      // section date at x 1000
    EXPECT_TRUE(d2.text(1, " 9:35-09:30 Uhr"));  // 9:05 + 30 minutes
    EXPECT_TRUE(d2.text(1, " 0:10-00:20 Uhr"));  // 23:50 + 20 minutes wraps past midnight
    // Special texts at x 250: the number line is skipped, an empty line is a blank.
    const auto pause = d2.text(1, "Pause & Siegerehrung");
    ASSERT_TRUE(pause);
    EXPECT_NEAR(pause->x, 250, 1);
    EXPECT_TRUE(d2.text(1, "Ende <WK 1>"));
    EXPECT_FALSE(d2.flaeche.seitenText(1).contains(QString(QChar(11))));
    const auto zweiter = d2.text(1, "2. Veranstaltungs-Abschnitt");
    ASSERT_TRUE(zweiter);
    EXPECT_NEAR(pause->y, zweiter->y - 90, 1);         // text, blank line, heading
}

// An event the time plan holds no times for (the empty plan row, 00:00 to 00:00) shows
// no clock time in any output: never " 0:00-00:00 Uhr", nor its pause added to midnight.
TEST(Wettkampffolge, EventWithoutPlanShowsNoClockTime) {
    Folge f;
    auto plaene = f.m().meStartDatei().readAll();
    plaene[3] = plan("00:00:00.00", "00:00:00.00");  // event 3 has a pause of 20 minutes before it
    plaene[4] = plan(" 0: 0:00.00", " 0: 0:00.00");
    f.m().meStartDatei().replaceAll(plaene);
    WettkampffolgeOptionen o = f.optionen();
    o.mitZeiten = true;
    Druck d(f.m());
    PrintEventOrder(d.auftraege, o, 1, 1);
    const QString seite = d.flaeche.seitenText(1);
    EXPECT_TRUE(d.text(1, " 9:35-09:30 Uhr"));
    EXPECT_FALSE(seite.contains("0:20 Uhr") || seite.contains("0:00 Uhr") || seite.contains(" 0:"))
        << seite.toStdString();

    QDir().mkpath(f.m().folder() + "Export");
    QString fehler;
    const QString text = f.m().folder() + "Export/Wk-Folge.txt";
    ASSERT_TRUE(ExportEventOrderFile(f.m(), o, text, WkFolgeDateiArt::Text, &fehler)) << fehler.toStdString();
    const QStringList z = liesText(text).split("\r\n");
    EXPECT_TRUE(z.contains("\tWK\t   3\t4x50 m Lagen\tmixed\t2008 u.j.\tmax. 2  Läufe\t")) << z.join("|").toStdString();
    EXPECT_TRUE(z.contains("\tWK\t   4\t50 m Brust\t\t2012 u.ä.\t0  Läufe\t")) << z.join("|").toStdString();
    const QString csv = f.m().folder() + "Export/Wk-Folge.csv";
    ASSERT_TRUE(ExportEventOrderFile(f.m(), o, csv, WkFolgeDateiArt::Csv, &fehler)) << fehler.toStdString();
    EXPECT_FALSE(liesText(csv).contains("0:00")) << liesText(csv).toStdString();
    const QString html = f.m().folder() + "Export/Wk-Folge.htm";
    ASSERT_TRUE(WriteEventOrderHtml(f.m(), o, html, nullptr, &fehler)) << fehler.toStdString();
    const QString seiteHtml = liesText(html);
    EXPECT_FALSE(seiteHtml.contains(":20 - ") || seiteHtml.contains(":00 - ")) << seiteHtml.toStdString();
}

TEST(Wettkampffolge, PrintoutSelectionInfoBlockAndCancel) {
    Folge f;
    Druck d(f.m());
    WettkampffolgeOptionen o = f.optionen();
    o.allgemein = true;
    o.WkWahl.assign(5, true);
    o.WkWahl[2] = false;
    PrintEventOrder(d.auftraege, o, 1, 1);
    // Title block under the information block, which ends at 1155.
    EXPECT_NEAR(d.text(1, "Wettkampffolge")->y, 1155 + 45, 1);
    int brust = 0;
    for (const auto& e : d.flaeche.texte(1)) brust += e.text.contains("Brust");
    EXPECT_EQ(brust, 1);                               // event 2 is not selected

    // Cancelled before the first event: the document is thrown away.
    Druck d2(f.m());
    d2.auftraege.kit().nachrichten = [&] { d2.auftraege.kit().Druckabbruch = true; };
    PrintEventOrder(d2.auftraege, o, 1, 1);
    EXPECT_EQ(d2.flaeche.verworfen(), 1);
    EXPECT_EQ(d2.flaeche.beendet(), 0);
    EXPECT_TRUE(f.msgs.anyContains("Druckauftrag wurde abgebrochen !"));

    // A plan record missing for clock times is a file error; the document is discarded.
    f.m().meStartDatei().truncate(3);
    Druck d3(f.m());
    o.mitZeiten = true;
    EXPECT_THROW(PrintEventOrder(d3.auftraege, o, 1, 1), MeetIoError);
    EXPECT_EQ(d3.flaeche.verworfen(), 1);
    EXPECT_EQ(d3.flaeche.beendet(), 0);
}

TEST(Wettkampffolge, PrintoutKeepsTheLastFourTogether) {
    MeetBuilder b;
    for (int i = 1; i <= 60; ++i) b.addEvent({.datum = i == 1 ? "12.05.2024" : "14.05.2024"});
    Druck d(b.meet());
    ASSERT_EQ(d.auftraege.kit().AdjustBottomY(2950), 2950);
    WettkampffolgeOptionen o;
    o.von = 1;
    o.bis = 60;
    o.Datum = "01.06.2024";
    PrintEventOrder(d.auftraege, o, 1, 1);
    ASSERT_EQ(d.flaeche.seiten(), 2);
    const auto seiteVon = [&](int wk) {
        const QString nr = QString::number(wk).rightJustified(4, ' ');
        for (int s = 1; s <= 2; ++s)
            if (d.text(s, nr)) return s;
        return 0;
    };
    // 58 lines would fit; event 57 (the last but three) starts the next page.
    EXPECT_EQ(seiteVon(56), 1);
    EXPECT_EQ(seiteVon(57), 2);
    EXPECT_NEAR(d.text(2, "  57")->y, 385, 1);
    // The continuation page repeats the title and shows the first event's date.
    EXPECT_TRUE(d.text(2, "Wettkampffolge"));
    EXPECT_TRUE(d.text(2, "12.05.2024"));
    EXPECT_TRUE(d.text(1, "01.06.2024"));
}

TEST(Wettkampffolge, RealPdfInTheBuildFolder) {
    Folge f;
    Druckauftraege auftraege(f.m());
    auftraege.kit().nachrichten = [] {};
    const QString pdf = QCoreApplication::applicationDirPath() + "/Wettkampffolge.pdf";
    QFile::remove(pdf);
    auftraege.flaecheErzeugen = [&](const QString&) { return std::make_unique<PdfFlaeche>(pdf); };
    WettkampffolgeOptionen o = f.optionen();
    o.allgemein = true;
    o.mitZeiten = true;
    o.sondertexte = true;
    o.CheckAbschnittsAngaben = true;
    PrintEventOrder(auftraege, o, 1, 1);
    EXPECT_TRUE(test::lies(pdf).startsWith("%PDF"));
}

// ---------------------------------------------------------------- text, CSV, XLSX

TEST(Wettkampffolge, TextFileByteForByte) {
    Folge f;
    QDir().mkpath(f.m().folder() + "Export");
    const QString datei = f.m().folder() + "Export/Wk-Folge.txt";
    WettkampffolgeOptionen o = f.optionen();
    o.mitZeiten = true;
    o.sondertexte = true;
    o.allgemein = true;
    QString fehler;
    ASSERT_TRUE(ExportEventOrderFile(f.m(), o, datei, WkFolgeDateiArt::Text, &fehler)) << fehler.toStdString();
    const QStringList z = liesText(datei).split("\r\n");
    const QStringList erwartet{
        "Veranstalter:\tBezirk Nord",
        "Ausrichter:\tSV Nord",
        "\tErika Muster",
        "\tHauptstraße 1",
        "\t12345 Teststadt",
        "\tDeutschland",
        "\tTelefon:\t0123 456",
        "\tFax:\t",
        "\tE-Mail:\tinfo@sv-nord.de",
        "",
        "Wettkampfstätte:\tHallenbad Süd",
        "\tBadweg 2",
        "\t12345 Teststadt",
        "\tDeutschland",
        "\tTelefon:\t",
        "",
        "Bahnlänge:\t25 Meter",
        "Startbahnen:\t6",
        "Wasser:\t27 °C",
        "",
        "Datum:\t12.05.2024 - 13.05.2024",
        "Zeitmessung:\tautomatische Zeitmessung",
        "",
        "",
        "Wettkampffolge",
        "( Uhrzeiten ohne Gewähr )",
        "",
        "1. Veranstaltungs-Abschnitt\t12.05.2024",
        "\tWK\t   1\t100 m Freistil\tweiblich\t2008 - 2010\t1 Lauf \t 9:35 -  9:30 Uhr",
        "\tEnde <WK 1>",
        "\tWK\t   2\t50 m Brust\tmännlich\talle Jahrgänge\tmax. 0 ",
    };
    for (int i = 0; i < erwartet.size() - 1; ++i) EXPECT_EQ(z.value(i), erwartet[i]) << i;
    // Event 2 has no entries: "0 " and "Läufe".
    EXPECT_EQ(z.value(30), "\tWK\t   2\t50 m Brust\tmännlich\talle Jahrgänge\t0  Läufe\t 9:30 -  9:45 Uhr");
    const QStringList rest = z.mid(31);
    const QStringList erwartetRest{
        "",
        "\tPause & Siegerehrung",
        "\t",
        "2. Veranstaltungs-Abschnitt\t13.05.2024",
        "\tStaffeln\tbitte melden",
        "\tWK\t   3\t4x50 m Lagen\tmixed\t2008 u.j.\tmax. 2  Läufe\t 0:10 -  0:20 Uhr",
        "\tWK\t   4\t50 m Brust\t\t2012 u.ä.\t0  Läufe\t10:00 - 10:15 Uhr",
        "",
    };
    EXPECT_EQ(rest, erwartetRest);

    // In DOS 850 the umlauts are the code page's bytes.
    o.zeichensatz = '8';
    ASSERT_TRUE(ExportEventOrderFile(f.m(), o, datei, WkFolgeDateiArt::Text, &fehler));
    const QByteArray roh = test::lies(datei);
    EXPECT_TRUE(roh.contains(QByteArray("Wettkampfst\x84tte:\tHallenbad S\x81" "d")));
    EXPECT_EQ(liesText(datei, true).split("\r\n").value(0), "Veranstalter:\tBezirk Nord");
}

TEST(Wettkampffolge, CsvFileByteForByte) {
    Folge f;
    f.b.changeEvent(2, [](WkTitelSatz& wk) { wk.Name.set(" 50 m Brust; \"Sprint\""); });
    QDir().mkpath(f.m().folder() + "Export");
    const QString datei = f.m().folder() + "Export/Wk-Folge.csv";
    WettkampffolgeOptionen o = f.optionen();
    o.mitZeiten = true;
    o.sondertexte = true;
    QString fehler;
    ASSERT_TRUE(ExportEventOrderFile(f.m(), o, datei, WkFolgeDateiArt::Csv, &fehler)) << fehler.toStdString();
    const QStringList erwartet{
        "lfd. Nr.;Abschnitt; WK-Nr.;WK-Titel;Geschlecht;Jahrgang;Läufe;Beginn;Ende",
        "1;1;   1;100 m Freistil;weiblich;2008 - 2010;1; 9:35; 9:30",
        "2;1;   2;\"50 m Brust; \"\"Sprint\"\"\";männlich;alle Jahrgänge;0 ; 9:30; 9:45",
        "3;2;   3;4x50 m Lagen;mixed;2008 u.j.;max. 2 ; 0:10; 0:20",
        "4;2;   4;50 m Brust;;2012 u.ä.;0 ;10:00;10:15",
        "",
    };
    EXPECT_EQ(liesText(datei).split("\r\n"), erwartet);

    // Open water: no heats without seeded heats, an empty field instead.
    f.b.freiwasser(true);
    o.zeichensatz = '8';
    ASSERT_TRUE(ExportEventOrderFile(f.m(), o, datei, WkFolgeDateiArt::Csv, &fehler));
    const QStringList z = liesText(datei, true).split("\r\n");
    EXPECT_EQ(z.value(3), "3;2;   3;4x50 m Lagen;mixed;2008 u.j.;; 0:10; 0:20");
    EXPECT_EQ(z.value(1), "1;1;   1;100 m Freistil;weiblich;2008 - 2010;1; 9:35; 9:30");
}

namespace {

QByteArray zipEintrag(const QString& pfad, const char* name) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(pfad).constData(), ZIP_RDONLY, &err);
    if (!z) return {};
    QByteArray out;
    zip_stat_t st;
    if (zip_stat(z, name, 0, &st) == 0) {
        zip_file_t* f = zip_fopen(z, name, 0);
        out.resize(qsizetype(st.size));
        zip_fread(f, out.data(), st.size);
        zip_fclose(f);
    }
    zip_close(z);
    return out;
}

// The rows of the one sheet: row number -> column letter(s) -> text.
std::map<int, std::map<QString, QString>> xlsxZeilen(const QString& pfad) {
    QStringList strings;
    QXmlStreamReader sst(zipEintrag(pfad, "xl/sharedStrings.xml"));
    QString aktuell;
    while (!sst.atEnd()) {
        sst.readNext();
        if (sst.isStartElement() && sst.name() == u"si") aktuell.clear();
        if (sst.isStartElement() && sst.name() == u"t") aktuell += sst.readElementText();
        if (sst.isEndElement() && sst.name() == u"si") strings << aktuell;
    }
    std::map<int, std::map<QString, QString>> zeilen;
    QXmlStreamReader sh(zipEintrag(pfad, "xl/worksheets/sheet1.xml"));
    QString ref;
    while (!sh.atEnd()) {
        sh.readNext();
        if (sh.isStartElement() && sh.name() == u"c") ref = sh.attributes().value(QStringLiteral("r")).toString();
        if (sh.isStartElement() && sh.name() == u"v") {
            const auto m = QRegularExpression("([A-Z]+)(\\d+)").match(ref);
            zeilen[m.captured(2).toInt()][m.captured(1)] = strings.value(sh.readElementText().toInt());
        }
    }
    return zeilen;
}

} // namespace

TEST(Wettkampffolge, XlsxEventDefinitionList) {
    Folge f;
    f.b.changeEvent(1, [](WkTitelSatz& wk) {
        wk.Schwimmstil_DSV = 0;
        wk.minimalZeit.set(" 0:55,00");
        wk.maximalZeit.set(" 1:50,00");
        wk.EndzeitIstDezimal = true;
        wk.SortiertNachPunkten = true;
    });
    f.b.changeEvent(3, [](WkTitelSatz& wk) {
        wk.Name.set("Staffel der Vereine 4x50 m Lagen");   // " m " after character 20
        wk.Schwimmstil_DSV = 5;
        wk.Ausuebung = 9;                                   // not listed: empty field
        wk.Bestenliste = 9;
        wk.Geschlecht = 'x';
    });
    QDir().mkpath(f.m().folder() + "Export");
    const QString datei = f.m().folder() + "Export/Wk-Folge.xlsx";
    WettkampffolgeOptionen o = f.optionen();
    o.mitZeiten = true;
    o.allgemein = true;
    o.sondertexte = true;
    QString fehler;
    ASSERT_TRUE(ExportEventOrderFile(f.m(), o, datei, WkFolgeDateiArt::Xlsx, &fehler)) << fehler.toStdString();
    const auto z = xlsxZeilen(datei);
    ASSERT_EQ(z.size(), 7u);   // header, two samples, four events
    EXPECT_EQ(z.at(1).size(), 18u);
    EXPECT_EQ(z.at(1).at("A"), "lfd. Nr.");
    EXPECT_EQ(z.at(1).at("R"), "benutze Handicap");
    EXPECT_EQ(z.at(2).at("B"), "X 1");
    EXPECT_EQ(z.at(3).at("C"), "4x50 F");
    EXPECT_EQ(z.at(4).at("C"), "100 F");
    EXPECT_EQ(z.at(4).at("L"), "0:55,00");
    EXPECT_EQ(z.at(4).at("P"), "ja");
    EXPECT_EQ(z.at(4).at("Q"), "nein");
    EXPECT_EQ(z.at(5).at("F"), "4");        // event 2 is the preliminary of event 4
    EXPECT_EQ(z.at(6).at("C"), "0 X");
    EXPECT_EQ(z.at(6).at("E"), "X");
    EXPECT_EQ(z.at(6).count("N"), 0u);      // empty cells are not written
    EXPECT_EQ(z.at(6).at("O"), "andere Organe");
    EXPECT_EQ(z.at(6).at("G"), "4");
    EXPECT_TRUE(QDir(f.m().folder() + "TEMP").entryList({"xls*"}, QDir::Files).isEmpty());

    // No selected event: header and samples only.
    o.WkWahl.assign(5, false);
    ASSERT_TRUE(ExportEventOrderFile(f.m(), o, datei, WkFolgeDateiArt::Xlsx, &fehler));
    EXPECT_EQ(xlsxZeilen(datei).size(), 3u);
}

// ---------------------------------------------------------------- HTML

namespace {

// Opening and closing tags of `tag` balance in the page.
void erwarteAusgeglichen(const QString& seite, const QString& name) {
    for (const char* tag : {"table", "tr", "td", "div"}) {
        const int auf = int(seite.count(QRegularExpression(QStringLiteral("<%1[ >]").arg(tag), QRegularExpression::CaseInsensitiveOption)));
        const int zu = int(seite.count(QRegularExpression(QStringLiteral("</%1>").arg(tag), QRegularExpression::CaseInsensitiveOption)));
        EXPECT_EQ(auf, zu) << name.toStdString() << " <" << tag << ">";
    }
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--html"), QStringLiteral("--noout"), name});
    ASSERT_TRUE(wellar::test::wartetAufEnde(p)) << "xmllint fehlt (libxml2-utils)";
    const QString meldungen = QString::fromLocal8Bit(p.readAllStandardError() + p.readAllStandardOutput());
    EXPECT_FALSE(meldungen.contains(QStringLiteral("parser error"))) << meldungen.toStdString();
}

} // namespace

TEST(Wettkampffolge, SmartphoneFileNameAndFollowUps) {
    EXPECT_EQ(GetSmartphoneFileName("Wk-Folge.htm"), "Wk-Folge._SPh.htm");
    EXPECT_EQ(GetSmartphoneFileName("/x/Export.Kiosk/Wk.Folge.htm"), "/x/Export.Kiosk/Wk.Folge._SPh.htm");
    EXPECT_EQ(GetSmartphoneFileName("/x.y/Folge"), "/x.y/Folge._SPh.htm");
    EXPECT_TRUE(IsFollowUpEvent({4, 7}, 4));
    EXPECT_FALSE(IsFollowUpEvent({4, 7}, 2));
    EXPECT_FALSE(IsFollowUpEvent({4, 7}, 0));
}

TEST(Wettkampffolge, HtmlPageRowsAndLinks) {
    Folge f;
    QDir().mkpath(f.m().folder() + "Export");
    const QString datei = f.m().folder() + "Export/Wk-Folge.htm";
    WettkampffolgeOptionen o = f.optionen();
    o.mitZeiten = true;
    o.linkMeldungsliste = true;
    o.nurZwischenEndlauf = true;
    o.linkMeldeergebnis = true;
    o.linkProtokoll = true;
    o.linkMeldezahl = true;
    o.linkKampfgericht = true;
    o.EMeldeergebnis = "start listen/\"x";
    o.EKampfgericht = "../kari/";
    QStringList seiten;
    QString fehler;
    ASSERT_TRUE(WriteEventOrderHtml(f.m(), o, datei, &seiten, &fehler)) << fehler.toStdString();
    EXPECT_EQ(seiten, QStringList{datei});
    EXPECT_FALSE(QFile::exists(GetSmartphoneFileName(datei)));
    const QString s = liesText(datei);
    erwarteAusgeglichen(s, datei);
    const QStringList z = s.split("\r\n");
    EXPECT_TRUE(z.contains(" <td id=\"L11T\" width=\"250\"><a href=\"MeldZahl.htm\">Zahl der Meldungen</a></td>"));
    // The width row has 12 cells with clock times.
    EXPECT_EQ(s.count(QRegularExpression("  <td id=\"L09T\" width=\"[ 0-9]{3}\">&nbsp;</td>")), 12);
    // Row of event 1: one heat with the hidden plural letter, hidden leading zero.
    const int r = int(z.indexOf("  <td id=\"R09T\">   1</td>"));
    ASSERT_GT(r, 0);
    EXPECT_EQ(z[r - 2], " <tr>");
    EXPECT_EQ(z[r + 1], "  <td id=\"R09T\"> 100</td>");
    EXPECT_EQ(z[r + 2], "  <td id=\"L09T\">&nbsp;m Freistil</td>");
    EXPECT_EQ(z[r + 4], "  <td id=\"L09T\">2008 - 2010</td>");
    EXPECT_EQ(z[r + 5], "  <td id=\"R09T\">1 Lauf<font style=\"color:rgba(0,0,0,0)\">e</font></td>");
    EXPECT_EQ(z[r + 6], "  <td id=\"R09T\"><font style=\"color:rgba(0,0,0,0)\">0</font>9:35 - "
                        "<font style=\"color:rgba(0,0,0,0)\">0</font>9:30 Uhr</td>");
    // Event 1 is no final: no entry list link; start list link with an encoded prefix.
    EXPECT_EQ(z[r + 8], "  <td id=\"C09T\">&nbsp;</td>");
    EXPECT_EQ(z[r + 9], "  <td id=\"C09T\"><a href=\"start%20listen/%22xMe_1.htm\">Meldeergebnis</a></td>");
    EXPECT_EQ(z[r + 10], "  <td id=\"C09T\"><a href=\"Pro_1.htm\">Protokoll</a></td>");
    // Event 4 is the final of event 2: it gets the entry list link; its gender cell is empty.
    EXPECT_TRUE(z.contains("  <td id=\"C09T\"><a href=\"Ml_4.htm\">Teilnehmer</a></td>"));
    EXPECT_FALSE(z.contains("  <td id=\"C09T\"><a href=\"Ml_2.htm\">Teilnehmer</a></td>"));
    EXPECT_TRUE(z.contains("  <td id=\"L09T\"></td>"));
    // Sections with their judges link; special texts escaped.
    EXPECT_TRUE(z.contains("  <td colspan=\"2\" id=\"R09T\"><a href=\"../kari/Kari-2.htm\">Kampfgericht</a></td>"));
    EXPECT_TRUE(s.contains("&nbsp;&nbsp;<b>2. Veranstaltungs-Abschnitt</b></td>"));
}

TEST(Wettkampffolge, HtmlSmartphonePageFromMidSection) {
    Folge f;
    f.b.changeEvent(2, [](WkTitelSatz& wk) { wk.WkNrAlpha.set("2<b>"); });
    QDir().mkpath(f.m().folder() + "Export/Kiosk");
    const QString datei = f.m().folder() + "Export/Kiosk/Wk-Folge's.htm";
    for (const bool abschnittsAngaben : {false, true}) {
        WettkampffolgeOptionen o = f.optionen(2, 4);    // starts inside section 1
        o.smartphone = true;
        o.linkKampfgericht = true;
        o.linkMeldezahl = true;
        o.sondertexte = true;
        o.CheckAbschnittsAngaben = abschnittsAngaben;
        QStringList seiten;
        QString fehler;
        ASSERT_TRUE(WriteEventOrderHtml(f.m(), o, datei, &seiten, &fehler)) << fehler.toStdString();
        const QString sp = GetSmartphoneFileName(datei);
        EXPECT_EQ(seiten, (QStringList{datei, sp}));
        const QString h = liesText(datei);
        const QString p = liesText(sp);
        erwarteAusgeglichen(h, datei);
        erwarteAusgeglichen(p, sp);
        // Both pages start alike: the range's entry-count page and the two buttons.
        EXPECT_TRUE(h.contains("<a href=\"MeldZahl_2%3Cb%3E_4.htm\">"));
        for (const QString& seite : {h, p}) {
            EXPECT_TRUE(seite.contains("     onClick=\"location.href='Wk-Folge%27s.htm';return true;\">"));
            EXPECT_TRUE(seite.contains("     onClick=\"location.href='Wk-Folge%27s._SPh.htm';return true;\">"));
            EXPECT_FALSE(seite.contains("2<b>"));
            EXPECT_TRUE(seite.contains("2&lt;b&gt;"));
        }
        // Cards 620 wide, one per event, and the special texts in yellow boxes.
        EXPECT_EQ(p.count("bgcolor=\"#80FFFF\" width=\"620\""), 3);
        EXPECT_EQ(p.count("bgcolor=\"#FFFF80\">&nbsp;&nbsp;"), 3);   // section 2 (two lines), event 3
        EXPECT_TRUE(p.contains("Pause &amp; Siegerehrung"));
        EXPECT_TRUE(p.contains("Kari-1.htm"));
        EXPECT_TRUE(p.contains("Kari-2.htm"));
    }
}

TEST(Wettkampffolge, WritersOfTheDialog) {
    Folge f;
    registriereWettkampffolgeSchreiber();
    EXPECT_TRUE(schreiberVorhanden('A', true));
    EXPECT_TRUE(schreiberVorhanden('A', false));
    AusdruckOptionen a;
    a.art = 'A';
    a.drucker = false;
    a.von = 1;
    a.bis = 4;
    a.WkWahl.assign(5, false);                  // CSV lists every event of the range
    a.dateiArt = 2;
    a.schalter.insert("CheckStartzeiten", true);
    const WettkampffolgeOptionen o = wettkampffolgeOptionen(f.m(), a);
    EXPECT_TRUE(o.mitZeiten);
    EXPECT_FALSE(o.smartphone);
    EXPECT_FALSE(o.nurZwischenEndlauf);
    // The dialog passes the smartphone box only while it shows it.
    AusdruckOptionen html = a;
    html.schalter.insert("CheckSmartphone", true);
    html.schalter.insert("Radio_Endlauf", true);
    const WettkampffolgeOptionen oh = wettkampffolgeOptionen(f.m(), html);
    EXPECT_TRUE(oh.smartphone);
    EXPECT_TRUE(oh.nurZwischenEndlauf);
    QDir().mkpath(f.m().folder() + "Export");
    AusdruckLauf l{f.m(), nullptr, a, 1, 1, f.m().folder() + "Export/Wk-Folge.csv", nullptr};
    ausdruckSchreiber()['A'].datei(l);
    EXPECT_TRUE(f.msgs.anyContains("Die Datei wurde erfolgreich angelegt !"));
    EXPECT_EQ(liesText(l.datei).count("\r\n"), 5);

    // A folder that does not exist: the failure is reported, no success note.
    f.msgs.shown.clear();
    a.dateiArt = 1;
    AusdruckLauf h{f.m(), nullptr, a, 1, 1, f.m().folder() + "gibtsnicht/Wk-Folge.htm", nullptr};
    ausdruckSchreiber()['A'].datei(h);
    EXPECT_FALSE(f.msgs.anyContains("erfolgreich"));
    EXPECT_EQ(f.msgs.shown.size(), 1u);
}
