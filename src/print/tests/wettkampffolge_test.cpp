#include "laufzahl.h"
#include "sondertexte.h"
#include "testhilfe.h"
#include "wettkampffolge.h"

#include <QCoreApplication>
#include <QFile>

using namespace wellar;
using namespace wellar::test;

namespace {

Abschnittsatz abschnitt(int nr, const char* datum, const char* einlass, const char* kari, const char* beginn, bool relativ) {
    Abschnittsatz a;
    a.Nummer = unsigned(nr);
    a.Datum.set(QString::fromLatin1(datum));
    a.Einlass.set(QString::fromLatin1(einlass));
    a.KariSitzung.set(QString::fromLatin1(kari));
    a.Beginn.set(QString::fromLatin1(beginn));
    a.NachEnde = relativ;
    return a;
}

void setzeLaeufe(Meet& m, int wk, int laeufe, int bahnen) {
    m.eventFile<IndexSatz>(wkdateien::Meldeerg, wk).replaceAll(std::vector<IndexSatz>(size_t(1 + laeufe * bahnen)));
}

void setzeMeldungen(Meet& m, int wk, int anzahl) {
    std::vector<Meldesatz> s(size_t(anzahl + 1));
    for (size_t i = 1; i < s.size(); ++i) s[i].Name = 1;
    m.eventFile<Meldesatz>(wkdateien::Meldung, wk).replaceAll(s);
}

void setzeStart(Meet& m, int wk, const char* start, const char* ende) {
    const auto datei = m.meStartDatei();
    std::vector<ME_Start_Satz> s = datei.readAll();
    s.resize(std::max(s.size(), size_t(wk + 1)));
    s[size_t(wk)].Startzeit.set(QString::fromLatin1(start));
    s[size_t(wk)].Endzeit.set(QString::fromLatin1(ende));
    datei.replaceAll(s);
}

void schreibeText(Meet& m, const QString& name, const QStringList& zeilen) {
    std::vector<PStr<255>> s;
    for (const QString& z : zeilen) {
        PStr<255> p;
        p.set(z);
        s.push_back(p);
    }
    m.file<PStr<255>>(name).replaceAll(s);
}

// Two sections: five events on the first day, one relative section after it.
struct Folgemeet : KitUmgebung {
    int wk[7] = {};
    Folgemeet() {
        Meet& m = meet();
        m.abschnittDatei().replaceAll({abschnitt(0, "01.01.2023", "00:00", "00:00", "00:00", false),
                                       abschnitt(1, "12.05.2024", "08:00", "00:00", "09:00", false),
                                       abschnitt(2, "12.05.2024", "00:30", "00:00", "01:30", true)});
        const char* titel[] = {"", "100 m Freistil", "50 m Brust", "200 m Lagen", "4x50 m Freistil-Staffel", "100 m Rücken", "400 m Freistil"};
        for (int i = 1; i <= 6; ++i)
            wk[i] = builder.addEvent({.name = QString::fromUtf8(titel[i]), .geschlecht = i == 4 ? 'X' : 'W', .bahnen = 6,
                                      .abschnitt = i == 6 ? 2 : 1, .aeltester = QStringLiteral("2010"),
                                      .juengster = i == 2 ? QStringLiteral("u.j.") : QStringLiteral("2012")});
        setzeLaeufe(m, wk[1], 1, 6);
        setzeLaeufe(m, wk[2], 12, 6);
        setzeMeldungen(m, wk[3], 9);  // unseeded: 9 entries in 6 lanes
        setzeLaeufe(m, wk[3], 0, 6);
        for (int i = 1; i <= 6; ++i) setzeStart(m, wk[i], "10:00:00.00", "10:20:00.00");
        setzeStart(m, wk[1], "23:50:00.00", " 0:10:00,00");
        schreibeText(m, SondertextDateiname('S', 'V', wk[1]), {QString(QChar(11)) + QStringLiteral("15"), QStringLiteral("Pause")});
        m.AssignEventFiles(wk[6]);
        m.puffer().wk = m.wkTitelDatei().read(wk[6]);
        kit.setzeFlaeche(&flaeche);
        kit.PageNumber = 1;
        kit.PrintPageHeader();
        kit.CurrentLineY = 120;
    }
    const Aufzeichnungselement* text(int seite, const QString& t) const {
        for (const auto& e : flaeche.elemente())
            if (e.seite == seite && e.art == Aufzeichnungselement::Art::Text && e.text == t && !e.uebermalt) return &e;
        return nullptr;
    }
    std::vector<Aufzeichnungselement> hellKaesten(int seite) const {
        std::vector<Aufzeichnungselement> out;
        for (const auto& e : flaeche.elemente())
            if (e.seite == seite && e.art == Aufzeichnungselement::Art::RundRechteck && e.fuellung == QColor(176, 255, 255))
                out.push_back(e);
        return out;
    }
};

} // namespace

TEST(Wettkampffolge, GeschaetzteStartzeit) {
    struct Fall {
        const char* start;
        int pause;
        const char* text;
    };
    const Fall faelle[] = {{"23:50:00.00", 15, " 0:05"}, {"09:05:30,50", 0, " 9:05"}, {"  :  :  ,  ", 0, " 0:00"},
                           {"10:59:59.99", 1, "11:00"},  {"12:00:00.00", 90, "13:30"}};
    for (const Fall& f : faelle) EXPECT_EQ(geschaetzteStartzeit(QString::fromLatin1(f.start), f.pause).text(), QString::fromLatin1(f.text)) << f.start;
}

TEST(Wettkampffolge, HoechsteLaufzahl) {
    MeetBuilder b;
    const int wk = b.addEvent({.bahnen = 8});
    b.meet().AssignEventFiles(wk);
    EXPECT_EQ(GetMaxHeatsText(b.meet()), QStringLiteral("0 "));
    setzeMeldungen(b.meet(), wk, 9);
    EXPECT_EQ(GetMaxHeatsText(b.meet()), QStringLiteral("max. 2 "));
    setzeMeldungen(b.meet(), wk, 8);
    EXPECT_EQ(GetMaxHeatsText(b.meet()), QStringLiteral("max. 1 "));
}

TEST(Wettkampffolge, StartlisteMitUhrzeitUndLaeufen) {
    Folgemeet f;
    ScriptedMessages meldungen;
    const WkTitelSatz vorher = f.meet().puffer().wk;
    PrintEventSequence(f.kit, {.liste = 'S', .abschnitt = 1, .CheckUhrzeit = true});

    const auto kasten = f.hellKaesten(1).at(0);
    EXPECT_EQ(kasten.y, 120);
    EXPECT_EQ(kasten.y2, 345);
    EXPECT_NE(f.text(1, QStringLiteral("1. Veranstaltungs-Abschnitt")), nullptr);
    EXPECT_EQ(f.text(1, QStringLiteral("Datum:  12.05.2024"))->x, 200);
    EXPECT_EQ(f.text(1, QStringLiteral("Einlass:  08:00 Uhr"))->x, 750);
    EXPECT_EQ(f.text(1, QStringLiteral("Beginn:  09:00 Uhr"))->x, 1850);
    EXPECT_FALSE(f.flaeche.seitenText(1).contains(QStringLiteral("Kari-Sitzung")));  // 00:00 is left out
    EXPECT_NE(f.text(1, QStringLiteral("( Uhrzeiten ohne Gewähr )")), nullptr);

    // Start list with clock: margin 0.
    const auto* wk = f.text(1, QStringLiteral("WK"));
    ASSERT_NE(wk, nullptr);
    EXPECT_EQ(wk->x, 200);
    const double y1 = wk->y;
    EXPECT_EQ(f.text(1, QStringLiteral("100"))->x, 600);
    EXPECT_EQ(f.text(1, QStringLiteral("100"))->ausrichtung, Textausrichtung::Rechts);
    EXPECT_EQ(f.text(1, QStringLiteral("weiblich"))->x, 1160);
    EXPECT_EQ(f.text(1, QStringLiteral("2010-2012"))->x, 1400);
    EXPECT_NE(f.text(1, QStringLiteral("2010 u.j.")), nullptr);
    EXPECT_EQ(f.text(1, QStringLiteral("1 "))->x, 1750);
    EXPECT_EQ(f.text(1, QStringLiteral("Lauf "))->ausrichtung, Textausrichtung::Links);
    EXPECT_NE(f.text(1, QStringLiteral("12 ")), nullptr);
    EXPECT_NE(f.text(1, QStringLiteral("max. 2 ")), nullptr);
    // 23:50 and the pause of 15 minutes before the event.
    const auto* zeit = f.text(1, QStringLiteral(" 0:05- 0:10 Uhr"));
    ASSERT_NE(zeit, nullptr);
    EXPECT_EQ(zeit->x, 2210);
    EXPECT_EQ(zeit->y, y1);
    EXPECT_NE(f.text(1, QStringLiteral("10:00-10:20 Uhr")), nullptr);
    EXPECT_FALSE(f.flaeche.seitenText(1).contains(QStringLiteral("400")));  // the other section
    int laeufe = 0;
    for (const auto& e : f.flaeche.texte(1))
        if (e.text == QStringLiteral("Läufe")) ++laeufe;
    EXPECT_EQ(laeufe, 4);  // 12 heats, "max. 2 " and the two events without entries ("0 ")
    EXPECT_NE(f.text(1, QStringLiteral("0 ")), nullptr);

    // The current event and its record come back.
    EXPECT_EQ(f.meet().aktuellerWk(), f.wk[6]);
    EXPECT_EQ(recordBytes(f.meet().puffer().wk), recordBytes(vorher));
    EXPECT_TRUE(meldungen.shown.empty());
}

// An event the time plan holds no times for (the empty plan row) shows no clock time in
// the event sequence of a list, never " 0:15- 0:00 Uhr" from midnight and its pause.
TEST(Wettkampffolge, OhneZeitplanKeineUhrzeit) {
    Folgemeet f;
    ScriptedMessages meldungen;
    setzeStart(f.meet(), f.wk[1], "00:00:00.00", "00:00:00.00");
    setzeStart(f.meet(), f.wk[2], " 0: 0:00.00", "  :  :  .  ");
    PrintEventSequence(f.kit, {.liste = 'S', .abschnitt = 1, .CheckUhrzeit = true});
    EXPECT_NE(f.text(1, QStringLiteral("10:00-10:20 Uhr")), nullptr);
    const QString seite = f.flaeche.seitenText(1);
    EXPECT_FALSE(seite.contains(QStringLiteral(" 0:15")) || seite.contains(QStringLiteral(" 0:00")) ||
                 seite.contains(QStringLiteral("00:00 Uhr")))
        << seite.toStdString();
}

TEST(Wettkampffolge, RelativerBeginnUndRaenderJeListe) {
    Folgemeet f;
    PrintEventSequence(f.kit, {.liste = 'M', .abschnitt = 2, .CheckWkFolge = false});
    const auto k = f.hellKaesten(1).at(0);
    EXPECT_EQ(k.y2 - k.y, 270);  // 45 taller for the footnote
    EXPECT_NE(f.text(1, QStringLiteral("Beginn:  01:30 Std.*")), nullptr);
    EXPECT_NE(f.text(1, QStringLiteral("Einlass:  00:30 Std.*")), nullptr);
    const auto* fuss = f.text(1, QStringLiteral("* nach Ende des vorherigen Abschnitts"));
    ASSERT_NE(fuss, nullptr);
    EXPECT_EQ(fuss->ausrichtung, Textausrichtung::Mitte);
    EXPECT_FALSE(f.flaeche.seitenText(1).contains(QStringLiteral("Wettkampffolge")));

    // Where "WK" stands per list kind: m + 200.
    struct Fall {
        char liste;
        bool uhr, texte;
        int x;
    };
    const Fall faelle[] = {{'M', true, false, 375}, {'M', false, false, 500}, {'S', false, false, 370},
                           {'P', false, false, 500}, {'P', false, true, 370}};
    for (const Fall& fall : faelle) {
        Aufzeichnungsflaeche neu;
        neu.beginneDokument(QStringLiteral("Test"));
        f.kit.setzeFlaeche(&neu);
        f.kit.CurrentLineY = 120;
        PrintEventSequence(f.kit, {.liste = fall.liste, .abschnitt = 2, .CheckUhrzeit = fall.uhr, .CheckSondertexte = fall.texte});
        std::optional<Aufzeichnungselement> wk;
        for (const auto& e : neu.texte(1))
            if (!wk && e.text == QStringLiteral("WK")) wk = e;
        ASSERT_TRUE(wk) << fall.liste;
        EXPECT_EQ(wk->x, fall.x) << fall.liste << fall.uhr << fall.texte;
        // 'P' never prints admission and meeting.
        EXPECT_EQ(neu.seitenText(1).contains(QStringLiteral("Einlass")), fall.liste != 'P');
    }
}

TEST(Wettkampffolge, SeitenwechselVorDemZweitenDerLetztenVier) {
    Folgemeet f;
    schreibeText(f.meet(), QStringLiteral("SDWKVOR.") + dreistellig(f.wk[2]), {QStringLiteral("vor WK 2")});
    f.kit.CurrentLineY = 2265;  // event 2 would stand at 2800, 225 too close to the bottom
    std::vector<bool> flags(201, true);
    flags[size_t(f.wk[5])] = false;  // unticked, but still the section's last event
    PrintEventSequence(f.kit, {.liste = 'S', .abschnitt = 1, .WkFlags = flags});
    EXPECT_EQ(f.text(1, QStringLiteral("WK"))->y, 2755);
    EXPECT_FALSE(f.flaeche.seitenText(1).contains(QStringLiteral("50")));
    const QString s2 = f.flaeche.seitenText(2);
    EXPECT_TRUE(s2.contains(QStringLiteral("Wettkampffolge")));  // a new title band
    EXPECT_EQ(f.flaeche.zeile(2, 3125), QStringLiteral("2"));     // the page frame with its number
    EXPECT_NE(f.text(2, QStringLiteral("50")), nullptr);
    EXPECT_NE(f.text(2, QStringLiteral("4x50")), nullptr);
    EXPECT_EQ(f.text(2, QStringLiteral("50"))->y, 295);
    EXPECT_FALSE(s2.contains(QStringLiteral("Rücken")));  // unticked
    EXPECT_FALSE(s2.contains(QStringLiteral("vor WK 2")));  // texts only with special texts on
}

TEST(Wettkampffolge, TextExport) {
    Folgemeet f;
    Meet& m = f.meet();
    schreibeText(m, QStringLiteral("SDWKABSCHN.001"), {QStringLiteral("Einschwimmen ab 8 Uhr")});
    const QString pfad = f.builder.dataFolder() + QStringLiteral("folge.txt");
    ExportDatei d(pfad, 'A');
    ASSERT_TRUE(d.oeffne());
    ExportEventSequenceTxt(m, d, {}, {.liste = 'S', .abschnitt = 1, .CheckUhrzeit = true, .CheckSondertexte = true});
    m.puffer().abschnitt = m.abschnittDatei().read(1);
    ExportSectionTimesLineTxt(m, d, {}, 'P');
    ASSERT_TRUE(d.schliesse());
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromLatin1(datei.readAll()).split(QStringLiteral("\r\n"));
    auto hat = [&](const QString& z) { return zeilen.contains(z); };
    EXPECT_TRUE(hat(QStringLiteral("1. Veranstaltungs-Abschnitt")));
    EXPECT_TRUE(hat(QStringLiteral("Datum:  12.05.2024\tEinlass:  08:00 Uhr\t\tBeginn:  09:00 Uhr")));
    EXPECT_TRUE(hat(QStringLiteral("\tEinschwimmen ab 8 Uhr")));
    EXPECT_TRUE(hat(QString::fromLatin1("( Uhrzeiten ohne Gew\xE4hr )")));
    EXPECT_TRUE(hat(QStringLiteral("\tWK\t   1\t100 m Freistil\tweiblich\t2010-2012\t1 Lauf \t 0:05- 0:10 Uhr")))
        << zeilen.join(QLatin1Char('\n')).toStdString();
    // Unseeded: the maximum text, two blanks and the word.
    EXPECT_TRUE(hat(QString::fromLatin1("\tWK\t   3\t200 m Lagen\tweiblich\t2010-2012\tmax. 2  L\xE4ufe\t10:00-10:20 Uhr")));
    // The protocol's date line: three tabs before the begin.
    EXPECT_TRUE(hat(QStringLiteral("Datum:  12.05.2024\t\t\tBeginn:  09:00 Uhr")));
}

TEST(Wettkampffolge, HtmlBreitenUndUnsichtbareNullen) {
    struct Fall {
        char liste;
        bool uhr, texte;
        int breite;
    };
    const Fall faelle[] = {{'S', true, true, 640}, {'S', false, true, 515}, {'M', false, false, 455}, {'M', false, true, 500},
                           {'M', true, false, 515}, {'P', false, false, 455}};
    Folgemeet f;
    Meet& m = f.meet();
    setzeLaeufe(m, f.wk[1], 7, 6);
    setzeLaeufe(m, f.wk[2], 12, 6);
    setzeLaeufe(m, f.wk[5], 100, 6);
    for (const Fall& fall : faelle) {
        const QString pfad = f.builder.dataFolder() + QStringLiteral("folge.htm");
        ExportDatei d(pfad, 'H');
        ASSERT_TRUE(d.oeffne());
        ExportEventSequenceHtml(m, d, {}, {.liste = fall.liste, .abschnitt = 1, .CheckUhrzeit = fall.uhr, .CheckSondertexte = fall.texte});
        ASSERT_TRUE(d.schliesse());
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QString html = QString::fromLatin1(datei.readAll());
        EXPECT_TRUE(html.contains(QStringLiteral("    <td id=\"L07T\" width=\"%1\">\r\n").arg(fall.breite))) << fall.liste << fall.uhr << fall.texte;
        if (fall.liste != 'S') {
            EXPECT_FALSE(html.contains(QStringLiteral("L&auml;ufe")));
            continue;
        }
        const QString nullen = QStringLiteral("<td id=\"L09T\"><font style=\"color:rgba(0,0,0,0)\">%1</font>%2 ");
        EXPECT_TRUE(html.contains(nullen.arg(QStringLiteral("00"), QStringLiteral("7")) + QStringLiteral("L&auml;ufe</td>")));
        EXPECT_TRUE(html.contains(nullen.arg(QStringLiteral("0"), QStringLiteral("12")) + QStringLiteral("L&auml;ufe</td>")));
        EXPECT_TRUE(html.contains(nullen.arg(QString(), QStringLiteral("100")) + QStringLiteral("L&auml;ufe</td>")));
        if (fall.uhr) {
            EXPECT_TRUE(html.contains(QStringLiteral("<td id=\"R09T\"><font style=\"color:rgba(0,0,0,0)\">0</font>0:05 - "
                                                     "<font style=\"color:rgba(0,0,0,0)\">0</font>0:10 Uhr</td>")))
                << html.toStdString();
        }
    }
}

TEST(Wettkampffolge, HtmlDatumszeileDerWettkampfreihenfolge) {
    Folgemeet f;
    Meet& m = f.meet();
    m.puffer().abschnitt = abschnitt(3, "13.05.2024", "00:00", "07:30", "09:00", false);
    const QString pfad = f.builder.dataFolder() + QStringLiteral("w.htm");
    ExportDatei d(pfad, 'H');
    ASSERT_TRUE(d.oeffne());
    ExportSectionTimesLineHtml(m, d, {}, 'W', true);
    ASSERT_TRUE(d.schliesse());
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromLatin1(datei.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(zeilen.mid(0, 3), (QStringList{"<tr>", " <td align=\"center\">",
                                             "  <table cellspacing=\"0\" cellpadding=\"0\" bgcolor=\"#80FF80\" width=\"620\" border=\"0\">"}));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("       <td id=\"C09M\" height=\"30\"><b>Datum: 13.05.2024</b></td>")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("       <td id=\"C09M\"><b>&nbsp;</b></td>")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("       <td id=\"C09M\"><b>Kari-Sitzung: 07:30 Uhr</b></td>")));
    EXPECT_EQ(zeilen.at(zeilen.size() - 2), QStringLiteral("</tr>"));
}

TEST(Wettkampffolge, EchtesPdfZumAnsehen) {
    Folgemeet f;
    Meet& m = f.meet();
    schreibeText(m, QStringLiteral("SDWKNACH.") + dreistellig(f.wk[3]), {QStringLiteral("anschließend Mittagspause")});
    const QString pfad = QCoreApplication::applicationDirPath() + QStringLiteral("/wettkampffolge.pdf");
    PdfFlaeche pdf(pfad);
    ASSERT_TRUE(pdf.beginneDokument(QStringLiteral("Wettkampffolge")));
    f.kit.setzeFlaeche(&pdf);
    f.kit.PageNumber = 1;
    f.kit.PrintPageHeader();
    f.kit.CurrentLineY = 120;
    PrintEventSequence(f.kit, {.liste = 'S', .abschnitt = 1, .CheckUhrzeit = true, .CheckSondertexte = true});
    PrintEventSequence(f.kit, {.liste = 'S', .abschnitt = 2, .CheckUhrzeit = true, .CheckSondertexte = true});
    ASSERT_TRUE(pdf.beendeDokument());
    EXPECT_GT(QFile(pfad).size(), 1000);
}
