#include "points/punktestandausgabe.h"

#include "print/druckkit.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "siegerehrung.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

struct Stand {
    MeetBuilder b;
    // Event 1 for women, 2 for men; one club per value (women's event), named A, B, ...
    explicit Stand(const std::vector<double>& werte, const std::vector<double>& maenner = {}) {
        b.addEvent({.alpha = "1", .geschlecht = 'W'});
        b.addEvent({.alpha = "2", .geschlecht = 'M'});
        for (size_t i = 0; i < std::max(werte.size(), maenner.size()); ++i) {
            const QString name = QString(QChar(u'A' + int(i)));
            const int nr = b.addClub(name);
            Vereinssatz v = b.meet().vereineDatei().read(nr);
            v.Langname.set(QStringLiteral("Verein ") + name);
            v.SGSchluessel.set(QStringLiteral("SG") + name);
            if (i < werte.size()) v.Speicher[0] = werte[i];
            if (i < maenner.size()) v.Speicher[1] = maenner[i];
            b.meet().vereineDatei().write(nr, v);
        }
    }
    Meet& meet() { return b.meet(); }
};

PunktestandAusgabe ausgabe(char art, bool punkte = true) {
    PunktestandAusgabe a;
    a.bereich = 2;
    a.art = art;
    a.punkte = punkte;
    a.ueberschrift = QStringLiteral("Punktestand nach Wettkampf");
    return a;
}

QStringList sammle(const std::function<void(const Zeilenschreiber&)>& f) {
    QStringList z;
    f([&z](const QString& s) { z << s; });
    return z;
}

} // namespace

TEST(PointsStandingOutput, ValueAndDifferenceTexts) {
    EXPECT_EQ(punktestandWert(300.25, false), "    5:00,25");
    EXPECT_EQ(punktestandWert(362.59, false), "    6:02,59");
    EXPECT_EQ(punktestandWert(119.999, false), "    2:00,00");
    EXPECT_EQ(punktestandWert(725.3, false), "   12:05,30");
    EXPECT_EQ(punktestandDifferenz(362.59 - 300.25, false), "+ 1:02,34");
    EXPECT_EQ(punktestandWert(120, true), "     120");
    EXPECT_EQ(punktestandDifferenz(25, true), "- 25");
}

TEST(PointsStandingOutput, TextExportPlacesDifferencesAndGenderLines) {
    Stand s({120, 95, 95, 80}, {0, 0, 0, 10});
    const QStringList z = sammle([&](const Zeilenschreiber& w) { ExportPointsStandingText(s.meet(), ausgabe('D'), w); });
    const QStringList erwartet = {
        "",
        "\t\t\tPunktestand nach Wettkampf    2",
        "\t\t\t( nur weibl. Wettkämpfe )",
        "\t\t1.\tVerein A\t     120\t",
        "\t\t2.\tVerein B\t      95\t- 25",
        "\t\t2.\tVerein C\t      95\t",
        "\t\t4.\tVerein D\t      80\t- 15",
        "",
        "",
        "",
        "\t\t\tPunktestand nach Wettkampf    2",
        "\t\t\t( nur männl. Wettkämpfe )",
        "\t\t1.\tVerein D\t      10\t",
        "",
        "",
    };
    EXPECT_EQ(z, erwartet);

    // Two gender letters: "und" between the words; every event: no gender line.
    const QStringList g = sammle([&](const Zeilenschreiber& w) { ExportPointsStandingText(s.meet(), ausgabe('G'), w); });
    EXPECT_EQ(g.at(2), "\t\t\t( nur weibl. und männl. Wettkämpfe )");
    const QStringList n = sammle([&](const Zeilenschreiber& w) { ExportPointsStandingText(s.meet(), ausgabe('N'), w); });
    EXPECT_EQ(n.at(2), "\t\t1.\tVerein A\t     120\t");
    EXPECT_TRUE(sammle([&](const Zeilenschreiber& w) { ExportPointsStandingText(s.meet(), ausgabe('Z'), w); }).isEmpty());
}

TEST(PointsStandingOutput, ByGroupsOneBlockPerGroupHighestFirst) {
    Stand s({10, 20, 30});
    const char* gruppen[] = {"Bezirk A", "Bezirk B", ""};
    for (int i = 0; i < 3; ++i) {
        Vereinssatz v = s.meet().vereineDatei().read(i + 1);
        v.SortierSchluessel.set(QString::fromLatin1(gruppen[i]));
        s.meet().vereineDatei().write(i + 1, v);
    }
    PunktestandAusgabe a = ausgabe('n');
    a.sgZeigen = true;
    const QStringList z = sammle([&](const Zeilenschreiber& w) { ExportPointsStandingText(s.meet(), a, w); });
    EXPECT_EQ(z, (QStringList{"", "\t\t\tPunktestand nach Wettkampf    2", "\t\t\t( Bezirk B )", "\t\t1.\tVerein B SGB\t      20\t",
                              "", "", "", "\t\t\tPunktestand nach Wettkampf    2", "\t\t\t( Bezirk A )",
                              "\t\t1.\tVerein A SGA\t      10\t", "", ""}));
}

TEST(PointsStandingOutput, HtmlRowsAreEscaped) {
    Stand s({5});
    Vereinssatz v = s.meet().vereineDatei().read(1);
    v.Langname.set(QStringLiteral("Wasser & <Sport>"));
    s.meet().vereineDatei().write(1, v);
    const QStringList z = sammle([&](const Zeilenschreiber& w) { ExportPointsStandingHtml(s.meet(), ausgabe('A'), 'H', w); });
    const QString alles = z.join('\n');
    EXPECT_TRUE(alles.contains("  <table align=\"center\" width=\"500\" cellpadding=\"0\" cellspacing=\"0\" style=\"border-radius: 10px; border: 1px solid black;\">"));
    EXPECT_TRUE(alles.contains("       <td id=\"C16T\"><b>Punktestand nach Wettkampf    2</b></td>"));
    EXPECT_TRUE(alles.contains("       <td id=\"C11T\"><b>( nur weibl. Wettk&auml;mpfe )</b></td>"));
    EXPECT_TRUE(alles.contains("       <td id=\"L09T\" width=\"200\"><b>Wasser &amp; &lt;Sport&gt;</b></td>"));
    EXPECT_TRUE(alles.contains("       <td id=\"R07B\" width=\"60\"></td>"));
    EXPECT_EQ(z.count(" <td id=\"L09T\" colspan=\"5\">&nbsp;</td>"), 2);
    EXPECT_EQ(z.first(), "");
    EXPECT_EQ(z.last(), "");
}

TEST(PointsStandingOutput, CertificateCsvAndData) {
    Stand s({120, 95});
    PunktestandAusgabe a = ausgabe('A');
    QStringList roh, zeilen;
    WritePointsStandingCertificateCsv(s.meet(), a, true, true, [&](const QString& t) { roh << t; },
                                      [&](const QString& t) { zeilen << t; });
    EXPECT_EQ(roh, (QStringList{"\"bisWK\";\"Geschlecht\";\"Ueberschrift\";\"Platz\";\"Name\";\"Ergebnis\";\"Gruppe\";\"Verein\""}));
    // Medal labels use the short names.
    EXPECT_EQ(zeilen.at(0), "\"2\";\"nur weibl. Wettkämpfe\";\"\";Platz \"1\";\"A\";\"120 Punkte\";;");
    roh.clear();
    zeilen.clear();
    a.art = 'N';
    a.bereich = -1;
    a.ueberschrift = "Cup; Endstand";
    WritePointsStandingCertificateCsv(s.meet(), a, false, false, [&](const QString& t) { roh << t; },
                                      [&](const QString& t) { zeilen << t; });
    EXPECT_EQ(roh, (QStringList{"bisWK;Geschlecht;Gruppe;Platz;Verein;Ergebnis;Vereinsdateiname"}));
    // Nothing selected: start values 0, no club. With a selection both appear.
    EXPECT_TRUE(zeilen.isEmpty());
    a.auswahl[0] = true;
    WritePointsStandingCertificateCsv(s.meet(), a, false, false, [](const QString&) {},
                                      [&](const QString& t) { zeilen << t; });
    // A separator in a value is quoted even without the qualifier.
    EXPECT_EQ(zeilen, (QStringList{"\"Cup; Endstand\";alle;;1;Verein A;120;Verein_ASGA",
                                   "\"Cup; Endstand\";alle;;2;Verein B;95;Verein_BSGB"}));

    // Certificate data: a long heading is shortened, its closing backslash stays.
    a.ueberschrift = QString(50, 'x');
    a.art = 'A';
    const QStringList d = sammle([&](const Zeilenschreiber& w) { WritePointsStandingCertificateData(s.meet(), a, 'A', w); });
    EXPECT_EQ(d.mid(0, 9), (QStringList{"7", "\\bisWK\\", "\\Geschlecht\\", "\\Gruppe\\", "\\Platz\\", "\\Verein\\",
                                        "\\Ergebnis\\", "\\Vereinsdateiname\\", ""}));
    EXPECT_EQ(d.at(9), "\\" + QString(38, 'x') + "\\");
    EXPECT_EQ(d.mid(10, 7), (QStringList{"\\nur weibl. Wettkämpfe\\", "\\\\", "\\1\\", "\\Verein A\\", "\\120\\",
                                         "\\Verein_ASGA\\", ""}));
}

TEST(PointsStandingOutput, CeremonyEntriesRenewed) {
    Stand s({120, 95, 95, 80});
    // An old entry of the same block is cleared, another standing's stays.
    const auto datei = siegerehrungDatei(s.meet());
    EnsureCeremonyFile(s.meet());
    SiegerehrungSatz alt = leereSiegerehrung();
    alt.Schluessel1.setPadded("P#Punktestand nach Wettkampf 2");
    alt.Schluessel2.setPadded("( nur weibl. Wettkämpfe )");
    datei.append(alt);
    alt.Schluessel1.setPadded("P#Anderer Stand");
    datei.append(alt);

    std::vector<SiegerehrungEintrag> gespeichert;
    PunktestandAusgabe a = ausgabe('A');
    a.siegerehrung = true;
    a.storeCeremonyPlaces = [&](const SiegerehrungEintrag& e) { gespeichert.push_back(e); };
    ExportPointsStandingText(s.meet(), a, [](const QString&) {});
    EXPECT_EQ(datei.read(1).Schluessel1.trimmed(), "");
    EXPECT_EQ(datei.read(2).Schluessel1.trimmed(), "P#Anderer Stand");
    ASSERT_EQ(gespeichert.size(), 4u);
    EXPECT_EQ(gespeichert[0].Schluessel1, "P#Punktestand nach Wettkampf 2");
    EXPECT_EQ(gespeichert[0].Schluessel2, "( nur weibl. Wettkämpfe )");
    EXPECT_EQ(gespeichert[2].Platz, 2);
    EXPECT_EQ(gespeichert[2].Name, "Verein C");
    EXPECT_EQ(gespeichert[0].Leistung, "120 Punkte");
}

namespace {

struct Druck {
    Stand s;
    Aufzeichnungsflaeche flaeche;
    Druckkit kit;
    explicit Druck(const std::vector<double>& werte) : s(werte), kit(s.meet()) {
        kit.nachrichten = [] {};
        flaeche.beginneDokument("Test");
        kit.setzeFlaeche(&flaeche);
        kit.PageNumber = 1;
    }
    QStringList zeile(int seite, double y) const {
        QStringList out;
        for (const auto& e : flaeche.texte(seite))
            if (std::abs(e.y - y) < 2) out << e.text;
        return out;
    }
    // Club names printed on a page, in drawing order.
    QStringList namen(int seite) const {
        QStringList out;
        for (const auto& e : flaeche.texte(seite))
            if (e.text.startsWith("Verein ")) out << e.text;
        return out;
    }
};

} // namespace

TEST(PointsStandingOutput, PrintoutLinesAndPageBreaks) {
    {
        Druck d({120, 95, 95, 80});
        d.kit.CurrentLineY = 200;
        PrintPointsStanding(d.kit, ausgabe('A'), "Seitennotiz");
        EXPECT_EQ(d.flaeche.seiten(), 1);
        const QString text = d.flaeche.seitenText(1);
        EXPECT_TRUE(text.contains("Punktestand nach Wettkampf    2")) << text.toStdString();
        EXPECT_TRUE(text.contains("( nur weibl. Wettkämpfe )"));
        // Title at 245; gender line 45 lower + 30; clubs from 245 + 45 + 130.
        EXPECT_EQ(d.zeile(1, 420), (QStringList{"1.", "Verein A", "     120"}));
        EXPECT_EQ(d.zeile(1, 465), (QStringList{"2.", "Verein B", "      95", "- 25"}));
        EXPECT_EQ(d.zeile(1, 510), (QStringList{"2.", "Verein C", "      95"}));
        EXPECT_EQ(d.zeile(1, 555), (QStringList{"4.", "Verein D", "      80", "- 15"}));
        EXPECT_EQ(d.kit.CurrentLineY, 600 + 45);
    }
    {
        // 7 clubs do not fit below 2500: the block starts on a new page as a whole,
        // with the side note.
        Druck d({70, 60, 50, 40, 30, 20, 10});
        d.kit.CurrentLineY = 2500;
        PrintPointsStanding(d.kit, ausgabe('A'), "Seitennotiz");
        EXPECT_EQ(d.flaeche.seiten(), 2);
        EXPECT_TRUE(d.namen(1).isEmpty());
        EXPECT_EQ(d.namen(2).size(), 7);
        EXPECT_TRUE(d.flaeche.seitenText(2).contains("Seitennotiz"));
    }
    {
        // 20 clubs start where 425 units are left and break between clubs, never
        // leaving the last three alone on the next page.
        std::vector<double> w;
        for (int i = 0; i < 20; ++i) w.push_back(200 - i);
        Druck d(w);
        d.kit.CurrentLineY = int16_t(3000 - 430);
        PrintPointsStanding(d.kit, ausgabe('N'), "");
        EXPECT_EQ(d.flaeche.seiten(), 2);
        const int erste = int(d.namen(1).size());
        EXPECT_GT(erste, 0);
        EXPECT_GE(20 - erste, 4);
        EXPECT_EQ(d.namen(2).size() + erste, 20);
    }
}
