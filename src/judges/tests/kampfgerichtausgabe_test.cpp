#include "kampfgerichtausgabe.h"

#include "print/druckauftrag.h"
#include "print/druckflaeche.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wellar::test {
namespace {

// Section 1 of a two-section meet: lines 1 to 30 used (line 12 empty), lines 31 to
// 99 empty; a judge of SC Nord on line 1, Gäste (alternative club) on line 2.
struct AusgabeMeet {
    MeetBuilder b;
    int nord = 0, sued = 0;
    AusgabeMeet() {
        b.ctx().standard.StdKampfgerichtPositionen = 99;
        b.addEvent({.alpha = QStringLiteral("1")});
        b.addEvent({.alpha = QStringLiteral("2")});
        b.changeEvent(2, [](WkTitelSatz& w) { w.Abschnitt = 2u; });
        nord = b.addClub(QStringLiteral("SC Nord"), QStringLiteral("NORD"));
        sued = b.addClub(QStringLiteral("SV Süd"), QStringLiteral("SUED"));
        auto v = b.meet().vereineDatei().read(nord);
        v.Langname.set(QStringLiteral("Schwimmclub Nord"));
        v.SGSchluessel.set(QStringLiteral("SG1"));
        b.meet().vereineDatei().write(nord, v);
        b.setClubDetails(sued, QStringLiteral("DSV"), QStringLiteral("SV Süd"));
        auto k = b.meet().kariDatei();
        if (k.count() == 0) k.append(Kampfrichtersatz{});
        Kampfrichtersatz j;
        j.Name.set(QStringLiteral("Muster, Anna <A&B>"));
        j.Verein = int16_t(nord);
        j.Gruppe = 3u;
        const int anna = int(k.append(j));
        j.Name.set(QStringLiteral("Gast, Gustav"));
        j.Verein = int16_t(sued);
        j.alternativVerein.set(QStringLiteral("Gäste"));
        const int gast = int(k.append(j));
        std::vector<Kampfgerichtsatz> r(100);
        for (int n = 1; n <= 30; ++n) r[size_t(n)].Position = unsigned(n == 12 ? 0 : 7);
        r[1].KariNr = unsigned(anna);
        r[2].KariNr = unsigned(gast);
        b.meet().file<Kampfgerichtsatz>(kariDateiname(1)).replaceAll(r);
        FehlendeDateienAnlegen(b.meet(), 1);
    }
};

QList<QByteArray> zeilen(const QString& pfad) {
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray b = f.readAll();
    EXPECT_TRUE(b.endsWith("\r\n"));
    b.chop(2);
    return b.split('\n');
}

TEST(KampfgerichtAusgabe, InhaltUndTextdatei) {
    ScriptedMessages msgs;
    AusgabeMeet m;
    KampfgerichtAusgabeOptionen o;
    o.sgSchluessel = true;
    const KampfgerichtInhalt in = sammleKampfgericht(m.b.meet(), 1, o);
    ASSERT_EQ(in.zeilen.size(), 30u);
    EXPECT_TRUE(in.mehrereAbschnitte);
    EXPECT_EQ(in.zeilen[0].C, QStringLiteral("Schwimmclub Nord"));
    EXPECT_EQ(in.zeilen[0].K, QStringLiteral("SG1"));
    // The alternative club shows instead of the club, never with a key.
    EXPECT_EQ(in.zeilen[1].C, QStringLiteral("Gäste"));
    EXPECT_TRUE(in.zeilen[1].K.isEmpty());
    EXPECT_EQ(in.bemerkungen.size(), 1);

    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Kari-1.txt"));
    ASSERT_TRUE(ExportKampfgerichtTXT(m.b.meet(), in, o, pfad, 'A'));
    const auto z = zeilen(pfad);
    // empty, title, section line, 30 lines, empty, one remark, empty
    ASSERT_EQ(z.size(), 1 + 2 + 30 + 2 + 1);
    EXPECT_EQ(z[1], QByteArray("Kampfgericht\r"));
    EXPECT_EQ(z[2], QByteArray("f\xFCr den 1. Veranstaltungs-Abschnitt\r"));
    EXPECT_EQ(z[3], QByteArray("\tSchwimmrichter\tMuster, Anna <A&B>\t\tSchwimmclub Nord\tSG1\r"));
    EXPECT_EQ(z[4], QByteArray("\tSchwimmrichter\tG\xE4ste\r").replace("G\xE4ste", "Gast, Gustav\t\tG\xE4ste\t"));
    EXPECT_EQ(z[5], QByteArray("\tSchwimmrichter\t") + QByteArray(45, '.') + "\t\t" + QByteArray(45, '.') + "\t\r");
    EXPECT_EQ(z[3 + 11], QByteArray("\r"));  // line 12
}

// An extra position the position list no longer holds (KariPos.dat cut short): the
// line is printed and written with its judge, without a position text.
TEST(KampfgerichtAusgabe, EineEntfernteZusatzpositionBehaeltIhrenRichter) {
    ScriptedMessages msgs;
    AusgabeMeet m;
    const int alle = int(arbeitsPositionen(m.b.meet()).size());
    auto pos = m.b.meet().kariPosDatei();
    std::vector<Klassensatz> kurz = pos.readAll();
    kurz.resize(5);
    pos.replaceAll(kurz);
    ASSERT_LT(int(arbeitsPositionen(m.b.meet()).size()), alle - 10);
    const auto datei = m.b.meet().file<Kampfgerichtsatz>(kariDateiname(1));
    std::vector<Kampfgerichtsatz> r = datei.readAll();
    r[40].Position = unsigned(alle - 3);  // extra position 28, gone from the list
    r[40].KariNr = r[1].KariNr;
    datei.replaceAll(r);
    KampfgerichtAusgabeOptionen o;
    const KampfgerichtInhalt in = sammleKampfgericht(m.b.meet(), 1, o);
    ASSERT_EQ(in.zeilen.size(), 40u);
    EXPECT_TRUE(in.zeilen[39].mitRichter);
    EXPECT_TRUE(in.zeilen[39].J.startsWith(QStringLiteral("Muster, Anna"))) << in.zeilen[39].J.toStdString();
    EXPECT_TRUE(in.zeilen[39].P.isEmpty());
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Kari-1.txt"));
    ASSERT_TRUE(ExportKampfgerichtTXT(m.b.meet(), in, o, pfad, 'A'));
    EXPECT_EQ(zeilen(pfad)[3 + 39], QByteArray("\t\tMuster, Anna <A&B>\t\tSchwimmclub Nord\t\r"));
}

TEST(KampfgerichtAusgabe, HtmlSeite) {
    ScriptedMessages msgs;
    AusgabeMeet m;
    auto bem = m.b.meet().file<KariBemerkungssatz>(kariBemDateiname(1));
    KariBemerkungssatz s;
    s.set(QStringLiteral("a\tb"));
    bem.write(1, s);
    bem.write(2, s);
    KampfgerichtAusgabeOptionen o;
    o.verband = true;
    const KampfgerichtInhalt in = sammleKampfgericht(m.b.meet(), 1, o);
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Kari-1.htm"));
    ASSERT_TRUE(ExportKampfgerichtHTML(m.b.meet(), in, o, pfad));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray html = f.readAll();
    EXPECT_TRUE(html.contains(" <td width=\"630\">\r\n"));
    EXPECT_TRUE(html.contains("  <td id=\"L09T\" width=\"200\">&nbsp;</td>"));
    EXPECT_TRUE(html.contains("Muster, Anna &lt;A&amp;B&gt;"));
    EXPECT_EQ(html.count("colspan=\"5\">&nbsp;</td>"), 1 + 1 + 1);  // line 12, before the remarks, closing row
    // The tab warning comes once per file.
    int tab = 0;
    for (const auto& mm : msgs.shown) tab += mm.text.startsWith(QStringLiteral("Im Bemerkungstext"));
    EXPECT_EQ(tab, 1);
    EXPECT_TRUE(html.contains("a b"));

    msgs.shown.clear();
    meldeHtmlGroesse(250000);
    meldeHtmlGroesse(249999);
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Die Datei wurde angelegt, ist aber sehr groß ( 245 kB ).\n\nEs ist besser, mehrere kleine Dateien zu erstellen."));
    EXPECT_EQ(msgs.shown[1].text, QStringLiteral("Die Datei wurde erfolgreich angelegt ( 245 kB )!"));
}

TEST(KampfgerichtAusgabe, AusdruckProVerein) {
    ScriptedMessages msgs;
    AusgabeMeet m;
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege(m.b.meet());
    auftraege.kit().nachrichten = [] {};
    QStringList titel;
    auftraege.flaecheErzeugen = [&](const QString& t) {
        titel << t;
        return std::make_unique<Weiterleitung>(flaeche);
    };
    KampfgerichtAusgabeOptionen o;
    o.kopien = 2;
    o.abSeite = 3;
    const KampfgerichtInhalt in = sammleKampfgericht(m.b.meet(), 1, o);
    const QList<MarkierterVerein> vereine{{m.nord, true}, {m.sued, true}};
    ASSERT_TRUE(AusdruckKampfgericht(auftraege, in, o, vereine, true));
    EXPECT_EQ(titel, (QStringList{QStringLiteral("Kg_Schwimmclub_NordSG1_VA_1"), QStringLiteral("Kg_SV_Sued_VA_1"),
                                  QStringLiteral("Kg_Schwimmclub_NordSG1_VA_1"), QStringLiteral("Kg_SV_Sued_VA_1")}));
    int kampfgericht = 0, anna = 0;
    for (const auto& e : flaeche.elemente()) {
        if (e.art != Aufzeichnungselement::Art::Text) continue;
        kampfgericht += e.text == QStringLiteral("Kampfgericht");
        anna += e.text.contains(QStringLiteral("Muster, Anna"));
    }
    EXPECT_EQ(kampfgericht, 4);
    EXPECT_GE(anna, 4);
    // Without marking: one pass per copy.
    titel.clear();
    ASSERT_TRUE(AusdruckKampfgericht(auftraege, in, o, {}, false));
    EXPECT_EQ(titel, (QStringList{QStringLiteral("Kampfgericht_VA_1"), QStringLiteral("Kampfgericht_VA_1")}));
}

TEST(KampfgerichtAusgabe, MarkierungsbandUndSchluesselfeld) {
    ScriptedMessages msgs;
    AusgabeMeet m;
    Aufzeichnungsflaeche flaeche;
    Druckauftraege auftraege(m.b.meet());
    auftraege.kit().nachrichten = [] {};
    auftraege.flaecheErzeugen = [&](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
    KampfgerichtAusgabeOptionen o;
    o.sgSchluessel = true;
    const KampfgerichtInhalt in = sammleKampfgericht(m.b.meet(), 1, o);
    ASSERT_TRUE(AusdruckKampfgericht(auftraege, in, o, {{m.nord, true}}, false));
    const QColor gelb(0xFF, 0xFF, 0x00);
    std::vector<Aufzeichnungselement> baender, schluessel;
    for (const auto& e : flaeche.elemente())
        if (e.art == Aufzeichnungselement::Art::Rechteck && e.fuellung == gelb) (e.x2 == 2200 ? schluessel : baender).push_back(e);
    // One band in two cells per marked line: 43 blanks from 880, 86 blanks up to 2220,
    // together covering the judge and club columns.
    ASSERT_EQ(baender.size(), 2u);
    EXPECT_EQ(baender[0].x, 880);
    EXPECT_GT(baender[0].x2, 1300);
    EXPECT_EQ(baender[1].x2, 2220);
    EXPECT_LT(baender[1].x, baender[0].x2);
    EXPECT_EQ(baender[0].y, baender[1].y);
    EXPECT_NEAR(baender[0].y2 - baender[0].y, 45, 1);
    // The marked club's key " SG1" stands on a yellow cell of its own width.
    ASSERT_EQ(schluessel.size(), 1u);
    EXPECT_GT(schluessel[0].x, 2050);
    // Without marking no band, and the key cell is white.
    Aufzeichnungsflaeche ohne;
    auftraege.flaecheErzeugen = [&](const QString&) { return std::make_unique<Weiterleitung>(ohne); };
    ASSERT_TRUE(AusdruckKampfgericht(auftraege, in, o, {}, false));
    int gelbe = 0, weisse = 0;
    for (const auto& e : ohne.elemente()) {
        if (e.art != Aufzeichnungselement::Art::Rechteck || !e.fuellung) continue;
        gelbe += *e.fuellung == gelb;
        weisse += *e.fuellung == QColor(Qt::white) && e.x2 == 2200;
    }
    EXPECT_EQ(gelbe, 0);
    EXPECT_EQ(weisse, 1);
}

} // namespace
} // namespace wellar::test
