#include "dsvkopf.h"
#include "exportdatei.h"
#include "fields.h"
#include "htmlrahmen.h"
#include "meetbuilder.h"
#include "platform/instanzsperre.h"
#include "testdateien.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;
using wellar::test::MeetBuilder;

namespace {

// Runs `schreiben` into an HTML export file and returns its lines.
QStringList seite(const std::function<void(ExportDatei&)>& schreiben) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("seite.htm"));
    ExportDatei d(pfad, 'H');
    EXPECT_TRUE(d.oeffne());
    schreiben(d);
    EXPECT_TRUE(d.schliesse());
    const QByteArray bytes = wellar::test::lies(pfad);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QStringList z = fromCp1252(bytes).split(QStringLiteral("\r\n"));
    z.removeLast();
    return z;
}

void titel(MeetBuilder& b, const std::function<void(VeranstaltungTitSatz&)>& aendern) {
    auto f = b.meet().titelDatei();
    VeranstaltungTitSatz t = f.read(0);
    aendern(t);
    f.write(0, t);
}

} // namespace

TEST(DsvKopf, VersionHeaderAndUmlauts) {
    EXPECT_EQ(FormatVersionText(51002), "5.10.02 ");
    EXPECT_EQ(FormatVersionText(5605), "5.6.05  ");
    const QDateTime jetzt(QDate(2024, 6, 1), QTime(9, 5, 7));
    for (int art : {1, 2, 3, 4, 8}) EXPECT_EQ(BuildDsvHeaderLine(art, jetzt).size(), 66) << art;
    const QString produkt = BuildDsvHeaderLine(2, jetzt);
    EXPECT_EQ(produkt.left(38), QStringLiteral("(*  ZUV-WELLAR").leftJustified(38));
    EXPECT_EQ(produkt.mid(38, 16), "Version 5.10.02 ");
    EXPECT_EQ(produkt.mid(54), QString(9, u' ') + " *)");
    EXPECT_TRUE(BuildDsvHeaderLine(8, jetzt).startsWith("(*  Datei erstellt am:  01.06.2024 09:05:07 "));
    EXPECT_EQ(BuildDsvHeaderLine(5, jetzt), QString());
    EXPECT_EQ(BuildDsvHeaderLine(6, jetzt), QString());

    QString t = QStringLiteral("Größe Übung ÄÖÜäöü ß-Café");
    ReplaceUmlautsInPlace(t);
    EXPECT_EQ(t, QStringLiteral("Groesse Uebung AeOeUeaeoeue ss-Café"));
    QString lang = QString(250, u'x') + QStringLiteral("ääää");
    ReplaceUmlautsInPlace(lang);
    EXPECT_EQ(lang.size(), 255);
}

TEST(DsvKopf, IsFileLockedSeesARunningProgramByItsMark) {
    QTemporaryDir dir;
    const QString marken = dir.filePath(QStringLiteral("marken"));
    const QString programm = dir.filePath(QStringLiteral("Kestrov.exe"));
    EXPECT_FALSE(IsFileLocked(programm, marken)); // no program file
    wellar::test::schreibe(programm, "x");
    EXPECT_FALSE(IsFileLocked(programm, marken)); // not running
    {
        Instanzsperre laufend(QStringLiteral("kestrov"), marken);
        laufend.belegeUndPruefe();
        EXPECT_TRUE(IsFileLocked(programm, marken));
        EXPECT_FALSE(IsFileLocked(dir.filePath(QStringLiteral("fehlt.exe")), marken));
        // Asking takes no mark: a later start still sees only the running one.
        Instanzsperre zweite(QStringLiteral("kestrov"), marken);
        EXPECT_TRUE(zweite.belegeUndPruefe());
    }
    EXPECT_FALSE(IsFileLocked(programm, marken));
}

TEST(HtmlRahmen, HeadStyleSheetBodyAndBanner) {
    MeetBuilder b;
    b.title(QStringLiteral("Pokal & Preis"), QStringLiteral("Bad Öhl"));
    const QStringList z = seite([&](ExportDatei& d) {
        EXPECT_FALSE(d.TabWarningPending);
        WriteHtmlHead(b.meet(), d, QStringLiteral("$0080FF00"), true, QStringLiteral("clRed"));
        EXPECT_TRUE(d.TabWarningPending);
    });
    ASSERT_GE(z.size(), 80);
    EXPECT_EQ(z[0], "<HTML>");
    EXPECT_EQ(z[1], "<HEAD>");
    EXPECT_EQ(z[2], "<TITLE>Pokal &amp; Preis</TITLE>");
    EXPECT_EQ(z[4], "<META NAME=\"description\" CONTENT=\"Pokal &amp; Preis\">");
    EXPECT_EQ(z[8], "<META http-equiv=\"refresh\" content=\"30\">");
    EXPECT_EQ(z[11], "<!--");
    // 50 rules in ten groups of five, an empty line after each group.
    const QStringList regeln = z.mid(13, 60);
    int n = 0;
    for (int g = 0; g < 10; ++g) {
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(regeln[g * 6 + i].startsWith(u'#')) << g << i;
        EXPECT_EQ(regeln[g * 6 + 5], QString()) << g;
        n += 5;
    }
    EXPECT_EQ(n, 50);
    EXPECT_EQ(regeln[0], "#L07T {font-size: 7pt; text-align: left; vertical-align: top; font-family: Arial, Helvetica, sans-serif }");
    EXPECT_EQ(regeln[6 + 1], "#L09M {font-size: 9pt; text-align: left; vertical-align: middle; font-family: Arial, Helvetica, sans-serif }");
    EXPECT_EQ(regeln[8 * 6 + 4],
              "#R16B {font-size: 16pt; text-align: right; vertical-align: bottom; font-family: Arial, Helvetica, sans-serif }");
    EXPECT_EQ(regeln[9 * 6],
              "#R07Bv {font-size: 7pt; text-align: right; vertical-align: bottom; font-family: Arial, Helvetica, sans-serif; "
              "-webkit-transform: rotate(-90deg); -moz-transform: rotate(-90deg); -ms-transform: rotate(-90deg); "
              "-o-transform: rotate(-90deg); }");
    EXPECT_EQ(z[73], ".verticalText {  writing-mode: vertical-rl; transform:  translateX(42px) rotate(180deg);; };");
    EXPECT_EQ(z[74], "//-->");
    // Colours as red, green, blue.
    EXPECT_EQ(z[79], "<BODY TEXT=\"#000000\" BGCOLOR=\"#00FF80\" LINK=\"#FF0000\" ALINK=\"#FF0000\" VLINK=\"#0000FF\">");
    EXPECT_EQ(z[81], "<table bgcolor=\"#FF0000\" style=\"border-radius: 10px; border: 1px solid black;\">");
    // The banner names the platform the program runs on.
    EXPECT_TRUE(z.join(u'\n').contains("Linux-Programm")) << z.mid(81).join(u'\n').toStdString();
    EXPECT_FALSE(z.join(u'\n').contains("Windows"));
    EXPECT_EQ(z.last(), "</table>");

    const QStringList ohne = seite([&](ExportDatei& d) { WriteHtmlHead(b.meet(), d, QStringLiteral("clWhite"), false, QString()); });
    EXPECT_EQ(ohne.size(), 81);
    EXPECT_TRUE(ohne[79].contains("BGCOLOR=\"#FFFFFF\""));
}

TEST(HtmlRahmen, ColoursDatesAndLinks) {
    struct F {
        const char* farbe;
        const char* hex;
    };
    for (const F& f : {F{"$00FFFFFF", "FFFFFF"}, F{"$000000FF", "FF0000"}, F{"$00123456", "563412"}, F{"clYellow", "FFFF00"},
                       F{"clBtnFace", "FFFFFF"}})
        EXPECT_EQ(HtmlFarbe(f.farbe), f.hex) << f.farbe;

    EXPECT_EQ(UrlEncode("A B"), "A%20B");
    EXPECT_EQ(UrlEncode(QStringLiteral("ä")), "%C3%A4");
    EXPECT_EQ(UrlEncode("Ergebnisse_2024-06.htm"), "Ergebnisse_2024-06.htm");
    EXPECT_EQ(UrlEncode("a/b?c=d&e"), "a%2Fb%3Fc%3Dd%26e");
    EXPECT_EQ(UrlEncode("!'()*~"), "!'()*~");

    EXPECT_EQ(AppendHiddenPluralLetter("Lauf ", false), "Lauf<font style=\"color:rgba(0,0,0,0)\">e</font>");
    EXPECT_EQ(AppendHiddenPluralLetter("Heat", true), "Heat<font style=\"color:rgba(0,0,0,0)\">s</font>");
    EXPECT_TRUE(AppendHiddenPluralLetter("Wettkampfabschnitte", false).endsWith("</font>"));
    EXPECT_EQ(HideLeadingZeroHtml("10"), "10");
    EXPECT_EQ(HideLeadingZeroHtml(" 5"), "<font style=\"color:rgba(0,0,0,0)\">0</font>5");
    EXPECT_EQ(HideLeadingZeroHtml("05"), "<font style=\"color:rgba(0,0,0,0)\">0</font>5");

    MeetBuilder b;
    b.title("Test");
    b.addEvent({.datum = "01.06.2024"});
    EXPECT_EQ(HtmlVeranstaltungsdatum(b.meet()), "01.06.2024");
    b.addEvent({.datum = "01.06.2024"});
    b.addEvent({.datum = "02.06.2024"});
    EXPECT_EQ(HtmlVeranstaltungsdatum(b.meet()), "01.06.2024&nbsp;-&nbsp;02.06.2024");
    b.ctx().standard.StdDatumEuropa = true;
    EXPECT_EQ(HtmlVeranstaltungsdatum(b.meet()), "2024-06-01&nbsp;-&nbsp;2024-06-02");
}

TEST(HtmlRahmen, MeetHeadingAndInformationTable) {
    MeetBuilder b;
    b.title(QStringLiteral("Sprint <Cup>"), QStringLiteral("Köln"));
    b.addEvent({.datum = "01.06.2024"});
    b.addEvent({.datum = "02.06.2024"});
    titel(b, [](VeranstaltungTitSatz& t) {
        t.Veranstalter.set(QStringLiteral("  SV Nord  "));
        t.Ausrichter.set(QStringLiteral("SV Süd"));
        t.AusrName.set("Max Muster");
        t.AusrStrasse.set("Weg 1");
        t.AusrPLZ.set("12345");
        t.AusrOrt.set("Ort");
        t.AusrLand.set("Deutschland");
        t.AusrTelefon.set("???");
        t.AusrFax.set("0221 2");
        t.BadName.set("Hallenbad");
        t.BadTelefon.set("0221 9");
        t.Bahnlaenge = 25;
        t.Bahnen = 6;
        t.Wassertemperatur = 27;
        t.Zeitnahme = 1;
    });
    const QStringList kopf = seite([&](ExportDatei& d) { WriteHtmlMeetHeader(b.meet(), d); });
    const QString k = kopf.join('\n');
    EXPECT_EQ(kopf[0], QString());
    EXPECT_TRUE(k.contains(" <td id=\"L09B\">Veranstaltung:</td>\n <td id=\"L11B\"><b>Sprint &lt;Cup&gt;</b></td>")) << k.toStdString();
    EXPECT_TRUE(k.contains(" <td id=\"L11B\"><b>K&ouml;ln</b></td>")) << k.toStdString();
    EXPECT_TRUE(k.contains(" <td id=\"L11B\"><b>01.06.2024&nbsp;-&nbsp;02.06.2024</b></td>")) << k.toStdString();
    EXPECT_EQ(kopf.count("<tr>"), 4);

    const QString info = seite([&](ExportDatei& d) { WriteHtmlMeetInfo(b.meet(), d); }).join('\n');
    EXPECT_TRUE(info.contains(" <td id=\"L11B\" colspan=\"3\"><b>SV Nord</b></td>")) << info.toStdString();
    EXPECT_TRUE(info.contains("Max Muster<br>Weg 1<br>12345 Ort<br>Deutschland</td>")) << info.toStdString();
    // Telephone "???" is left out, fax and e-mail stay.
    EXPECT_FALSE(info.contains("Telefon:<br>Fax")) << info.toStdString();
    EXPECT_TRUE(info.contains(" <td id=\"L09T\"><br>Fax:<br>")) << info.toStdString();
    EXPECT_TRUE(info.contains("Bahnl&auml;nge:<br>Startbahnen:<br>Wasser:<br>Telefon:</td>")) << info.toStdString();
    EXPECT_TRUE(info.contains(" <td id=\"L09T\">25 Meter<br>6<br>27 &deg;C<br>0221 9</td>")) << info.toStdString();
    EXPECT_TRUE(info.contains(" <td id=\"L11B\"><b>automatische Zeitmessung</b></td>")) << info.toStdString();
    EXPECT_TRUE(info.contains(" <td colspan=\"2\" id=\"L09T\">Version 5.10.02 &nbsp;&nbsp;(")) << info.toStdString();

    titel(b, [](VeranstaltungTitSatz& t) {
        t.Freiwasser = true;
        t.BadTelefon.set("???");
        t.Zeitnahme = 7;
    });
    const QString fw = seite([&](ExportDatei& d) { WriteHtmlMeetInfo(b.meet(), d); }).join('\n');
    EXPECT_FALSE(fw.contains("Bahnl")) << fw.toStdString();
    EXPECT_TRUE(fw.contains(" <td id=\"L09T\">Wasser:</td>\n <td id=\"L09T\">27 &deg;C</td>")) << fw.toStdString();
    EXPECT_FALSE(fw.contains("Zeitmessung</b>")) << fw.toStdString();
}
