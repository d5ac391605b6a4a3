#include "testhilfe.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>

using namespace wellar;
using namespace wellar::test;

namespace {

const Aufzeichnungselement* findeText(const Aufzeichnungsflaeche& f, const QString& text, int seite = 0) {
    for (const auto& e : f.elemente())
        if (e.art == Aufzeichnungselement::Art::Text && e.text == text && (seite == 0 || e.seite == seite)) return &e;
    return nullptr;
}

std::vector<Aufzeichnungselement> formen(const Aufzeichnungsflaeche& f, Aufzeichnungselement::Art art) {
    std::vector<Aufzeichnungselement> out;
    for (const auto& e : f.elemente())
        if (e.art == art) out.push_back(e);
    return out;
}

} // namespace

TEST(Seitengeometrie, UmrechnungenUndRaender) {
    KitUmgebung u(600);
    Druckkit& k = u.kit;
    auto& std = u.meet().ctx().standard;
    EXPECT_DOUBLE_EQ(k.PrintScaleX, 2.0);
    EXPECT_EQ(k.PageToDeviceX(80), 160);
    EXPECT_EQ(k.PageToDeviceY(3180), 6360);
    EXPECT_EQ(k.PageToDeviceHeight(45), 90);

    std.StdDruckposition = 9;  // 106.3 units added before the one rounding
    EXPECT_EQ(k.PageToDeviceY(0), 213);
    k.AnnouncerPageMode = true;
    EXPECT_EQ(k.PageToDeviceX(80), 0);
    EXPECT_EQ(k.PageToDeviceY(0), 0);
    k.AnnouncerPageMode = false;

    u.meet().untererBlattrand = 10;
    std.StdUntererRand = 0;
    EXPECT_EQ(k.AdjustBottomY(3125), 3007);
    u.meet().untererBlattrand = 0;
    std.StdUntererRand = 15;
    EXPECT_EQ(k.AdjustBottomY(3125), 3302);

    VeranstaltungOptSatz o = u.meet().optDatei().read(0);
    o.PosZeitstempel = 10;
    u.meet().optDatei().write(0, o);
    EXPECT_EQ(k.TimestampX(2330), 2212);
}

TEST(Seitengeometrie, RundetHalbeZurGeradenZahl) {
    KitUmgebung u(150);  // scale 0.5
    const std::pair<int, int> faelle[] = {{1, 0}, {3, 2}, {5, 2}, {7, 4}, {-1, 0}, {-3, -2}};
    for (const auto& [seite, geraet] : faelle) EXPECT_EQ(u.kit.PageToDeviceX(seite), geraet) << seite;
}

TEST(Quetschen, Tabelle) {
    // Every letter 10 device units wide.
    auto breite = [](const QString& s) { return int(s.size()) * 10; };
    struct Fall {
        int laenge, box;
        int erwarteteLaenge, zehntel;
    };
    const Fall faelle[] = {
        {30, 290, 30, 4},   // 10 too wide: trunc(0.3 x 29) = 8 is too little, 0.4 gives 11
        {11, 109, 11, 1},   // one unit too wide, 10 gaps: 0.1 is enough
        {5, 49, 5, 3},      // 4 gaps: trunc(0.2 x 4) = 0, trunc(0.3 x 4) = 1
        {1, 9, 0, 0},       // one letter never gets narrower: nothing is drawn
        {0, 5, 0, 0},
        {10, 50, 7, 34},    // letters dropped until 7 fit with r = 3.4
    };
    for (const Fall& f : faelle) {
        const Quetschung q = quetsche(QString(f.laenge, QLatin1Char('x')), f.box, breite);
        EXPECT_EQ(q.text.size(), f.erwarteteLaenge) << f.laenge << " in " << f.box;
        EXPECT_EQ(q.zehntel, f.zehntel) << f.laenge << " in " << f.box;
    }
}

TEST(Quetschen, EinPassenderTextKommtAmStueckUndGekappt) {
    KitUmgebung u;
    u.kit.PrintTextFitted(100, 200, 1000, QStringLiteral("Kurz"));
    const auto* e = findeText(u.flaeche, QStringLiteral("Kurz"));
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->clip.has_value());
    EXPECT_NEAR(e->clip->right(), 1000, 1.5);
    EXPECT_NEAR(e->clip->height(), 45, 1.5);

    // Too wide: drawn letter by letter, each gap narrower, never past the box.
    const QString lang = QStringLiteral("Bezirksmeisterschaften der Jugend");
    u.kit.PrintTextFitted(100, 300, 700, lang);
    const auto zeile = u.flaeche.texte(1);
    std::vector<Aufzeichnungselement> buchstaben;
    for (const auto& t : zeile)
        if (t.y == 300) buchstaben.push_back(t);
    ASSERT_GT(buchstaben.size(), 5u);
    EXPECT_TRUE(lang.startsWith(u.flaeche.zeile(1, 300)));
    EXPECT_EQ(buchstaben.front().x, 100);
    EXPECT_LT(buchstaben.back().x, 700);
}

TEST(Schrift, ZellenhoeheUndArialAlsLiberationSans) {
    Druckschrift s;
    s.hoehe = 90;
    const QFont f = qtSchrift(s);
    EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("Liberation Sans"));
    const QFontMetricsF m(f);
    EXPECT_NEAR(m.ascent() + m.descent(), 90, 1.5);
}

TEST(Schrift, SetzerUndFarben) {
    KitUmgebung u;
    ScriptedMessages meldungen;
    Druckkit& k = u.kit;

    k.SetFontSizeLarge();
    k.SetFontBoldOn();
    EXPECT_EQ(u.flaeche.schrift().hoehe, 80);
    EXPECT_EQ(u.flaeche.schrift().gewicht, 700);

    // Without colour printing every name is black, and the font is reset.
    k.SetPrintColor(QStringLiteral("blau"));
    EXPECT_EQ(u.flaeche.textfarbe(), QColor(0, 0, 0));
    EXPECT_EQ(u.flaeche.schrift(), Druckschrift({.hoehe = 45}));

    setzeFarbdruck(u.meet(), true);
    k.ladeVeranstaltung();
    struct Fall {
        const char* name;
        QColor farbe;
    };
    const Fall faelle[] = {{"blau", QColor(0, 0, 191)}, {"gold", QColor(179, 122, 7)}, {"lila", QColor(255, 0, 255)},
                           {"rot", QColor(255, 0, 0)},  {"schwarz", QColor(0, 0, 0)}};
    for (const Fall& f : faelle) {
        k.SetPrintColor(QString::fromLatin1(f.name));
        EXPECT_EQ(u.flaeche.textfarbe(), f.farbe) << f.name;
        EXPECT_EQ(u.flaeche.stiftfarbe(), f.farbe) << f.name;
    }
    EXPECT_TRUE(meldungen.shown.empty());

    k.SetPrintColor(QStringLiteral("rot"));
    k.SetFontBoldOn();
    for (const char* falsch : {"Blau", "schwarz   weiter", "schwarz "}) {
        meldungen.shown.clear();
        k.SetPrintColor(QString::fromUtf8(falsch));
        ASSERT_EQ(meldungen.shown.size(), 1u) << falsch;
        EXPECT_EQ(meldungen.shown[0].art, 'E');
        EXPECT_EQ(meldungen.shown[0].text,
                  QStringLiteral("Schriftfarbe \"%1\"\nnicht bekannt !").arg(QString::fromUtf8(falsch).left(10)));
        EXPECT_EQ(u.flaeche.textfarbe(), QColor(255, 0, 0)) << falsch;
        EXPECT_EQ(u.flaeche.schrift().gewicht, 700) << falsch;
    }
}

TEST(Texte, TabulatorenRichtenSichNachDemSeitenraster) {
    KitUmgebung u;
    u.kit.PrintTabbedText(200, 500, QStringLiteral("A\tB\tC"));
    const auto t = u.flaeche.texte(1);
    ASSERT_EQ(t.size(), 3u);
    const int raster = 8 * u.flaeche.durchschnittsBreite();
    EXPECT_EQ(t[0].x, 200);
    // The grid counts from the page's left edge: 200 itself is no stop.
    EXPECT_EQ(int(t[1].x) % raster, 0);
    EXPECT_GT(t[1].x, 200);
    EXPECT_EQ(int(t[2].x) - int(t[1].x), raster);
}

TEST(Texte, SenkrechterTextUndZahlen) {
    KitUmgebung u;
    u.kit.SetFontAngle(90);
    u.kit.PrintTextVertical(300, 900, 600, QStringLiteral("Bahn"));
    u.kit.SetFontAngle(0);
    u.kit.PrintNumber(100, 100, -7);
    const auto t = u.flaeche.texte(1);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].schrift.winkel, 900);
    EXPECT_EQ(t[0].y, 900);
    EXPECT_EQ(t[0].clip->top(), 600);
    EXPECT_EQ(t[1].text, QStringLiteral("-7"));
}

TEST(Zwischenzeiten, StreckenEinzelUndStaffel) {
    KitUmgebung u;
    Meet& m = u.meet();
    const int wk = u.builder.addEvent({.name = QStringLiteral("4x100 m Lagen"), .staffelteilnehmer = 4, .zwischenzeiten = 7});
    Zwischenzeitensatz z;
    for (int i = 1; i <= 30; ++i) z.Strecke[size_t(i - 1)] = int16_t(50 * i);
    z.Strecke[30] = 100;
    m.zZeitenDatei().write(wk, z);
    m.AssignEventFiles(wk);

    auto reihe = [&](int erste, int letzte, int pos, int zz, bool buendig) {
        const size_t vorher = u.flaeche.elemente().size();
        u.kit.CurrentLineY = 1000;
        u.kit.PrintSplitDistances(erste, letzte, pos, zz, buendig);
        std::vector<std::pair<int, QString>> out;
        for (size_t i = vorher; i < u.flaeche.elemente().size(); ++i)
            out.emplace_back(int(u.flaeche.elemente()[i].x), u.flaeche.elemente()[i].text);
        EXPECT_EQ(u.kit.CurrentLineY, 1035);
        return out;
    };
    using R = std::vector<std::pair<int, QString>>;
    EXPECT_EQ(reihe(1, 4, 0, 0, false), (R{{1025, "50 m"}, {1200, "100 m"}, {1375, "150 m"}, {1550, "200 m"}}));
    EXPECT_EQ(reihe(1, 2, 0, 0, true), (R{{1550, "50 m"}, {1725, "100 m"}}));

    // Third swimmer, one split per leg: 250 m and the leg end 300 m.
    EXPECT_EQ(reihe(1, 2, 3, 1, false), (R{{1550, "250 m"}, {1725, "300 m"}}));
    u.kit.DistanzProStaffelteilnehmer = true;
    EXPECT_EQ(reihe(1, 2, 3, 1, false), (R{{1550, "50 m"}, {1725, "100 m"}}));
    u.kit.DistanzProStaffelteilnehmer = false;

    // Seven splits run over two rows: the end of the first row is no leg end.
    EXPECT_EQ(reihe(1, 4, 2, 7, true).back(), (std::pair<int, QString>{1725, "300 m"}));
    EXPECT_EQ(reihe(5, 8, 2, 7, true).back(), (std::pair<int, QString>{1725, "200 m"}));
    EXPECT_EQ(u.flaeche.schrift().hoehe, 45);
    EXPECT_FALSE(u.flaeche.schrift().kursiv);
}

// A distance not set up (-1: a record of bytes FF) is the file's error, never "-1 m".
TEST(Zwischenzeiten, EineNichtFestgelegteStreckeIstDerFehlerDerDatei) {
    KitUmgebung u;
    Meet& m = u.meet();
    const int wk = u.builder.addEvent({.name = QStringLiteral("4x100 m Lagen"), .staffelteilnehmer = 4, .zwischenzeiten = 1});
    m.zZeitenDatei().writeRaw(wk, QByteArray(int(sizeof(Zwischenzeitensatz)), '\xFF'));
    m.AssignEventFiles(wk);
    for (const int pos : {0, 2}) {
        try {
            u.kit.PrintSplitDistances(1, 2, pos, 1, false);
            ADD_FAILURE() << "kein Dateifehler";
        } catch (const MeetIoError& e) {
            EXPECT_TRUE(e.path().endsWith(dateien::ZZeitenDat)) << e.meldung().toStdString();
            EXPECT_TRUE(e.detail().contains(QStringLiteral("Satz %1").arg(wk))) << e.meldung().toStdString();
        }
    }
    EXPECT_EQ(findeText(u.flaeche, QStringLiteral("-1 m")), nullptr);
}

TEST(Zwischenzeiten, DifferenzUndLeereZeiten) {
    KitUmgebung u;
    u.kit.PrintSplitDifference(500, 100, QStringLiteral("   31,10"), QStringLiteral(" 1:05,30"));
    const auto* e = findeText(u.flaeche, QStringLiteral("(0:34,20)"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->y, 145);
    EXPECT_TRUE(e->schrift.kursiv);
    EXPECT_EQ(e->schrift.hoehe, 35);
    EXPECT_FALSE(u.flaeche.schrift().kursiv);

    const size_t n = u.flaeche.elemente().size();
    u.kit.PrintSplitDifference(500, 200, QStringLiteral(" 0:00,00"), QStringLiteral(" 1:05,30"));
    u.kit.PrintSplitTime(500, 300, QStringLiteral(" 0:00,00"), true);
    EXPECT_EQ(u.flaeche.elemente().size(), n);

    // In open water only "@0000,00" is empty.
    u.builder.freiwasser(true);
    u.kit.ladeVeranstaltung();
    u.kit.PrintSplitDifference(500, 200, QStringLiteral(" 0:00,00"), QStringLiteral("@0105,30"));
    EXPECT_EQ(u.flaeche.elemente().size(), n + 1);
    u.kit.PrintSplitDifference(500, 200, QStringLiteral("@0000,00"), QStringLiteral("@0105,30"));
    EXPECT_EQ(u.flaeche.elemente().size(), n + 1);
}

// ---------------------------------------------------------------- page frame

namespace {

void schreibeFusstexte(Meet& m) {
    Werbezeilensatz w;
    w.gerade_links.set(QStringLiteral("GL"));
    w.gerade_rechts.set(QStringLiteral("GR"));
    w.ungerade_links.set(QStringLiteral("UL"));
    w.ungerade_rechts.set(QStringLiteral("UR"));
    m.werbeDatei().write(0, w);
}

void schreibeWerbung(Meet& m, const QByteArray& ersteZeile) {
    QFile f(m.path(QStringLiteral("Werbung.Dat")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ersteZeile + "\r\nweiter\r\n");
}

void legeBildAn(const QString& pfad, int w, int h) {
    QDir().mkpath(QFileInfo(pfad).path());
    QImage bild(w, h, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(pfad, "BMP"));
}

} // namespace

TEST(Seitenrahmen, KopfFussUndSeitenzahl) {
    KitUmgebung u;
    schreibeFusstexte(u.meet());
    u.meet().puffer().wk.Datum.set(QStringLiteral("12.05.2024"));
    u.kit.PageNumber = 1;
    u.kit.PrintPageHeader();
    u.kit.StartNewPage();
    u.kit.PageNumber = -1;
    u.kit.StartNewPage();
    u.kit.PageNumber = -2;
    u.kit.StartNewPage();

    EXPECT_EQ(u.kit.LastPrintedPageNumber, -1);
    const QString s1 = u.flaeche.seitenText(1);
    EXPECT_TRUE(s1.contains(QStringLiteral("UL")) && s1.contains(QStringLiteral("UR"))) << s1.toStdString();
    EXPECT_TRUE(u.flaeche.seitenText(2).contains(QStringLiteral("GL")));
    EXPECT_TRUE(u.flaeche.seitenText(3).contains(QStringLiteral("GL")));  // page 0 is even
    EXPECT_TRUE(u.flaeche.seitenText(4).contains(QStringLiteral("GL")));  // a negative odd number too

    const auto* nr = findeText(u.flaeche, QStringLiteral("2"), 2);
    ASSERT_NE(nr, nullptr);
    EXPECT_EQ(nr->ausrichtung, Textausrichtung::Mitte);
    EXPECT_EQ(nr->x, 1200);
    EXPECT_EQ(nr->y, 3125);
    const auto* datum = findeText(u.flaeche, QStringLiteral("12.05.2024"), 1);
    ASSERT_NE(datum, nullptr);
    EXPECT_EQ(datum->ausrichtung, Textausrichtung::Rechts);
    EXPECT_EQ(datum->x, 2300);
    const auto* rechts = findeText(u.flaeche, QStringLiteral("UR"), 1);
    EXPECT_EQ(rechts->clip->left(), 1300);
    EXPECT_EQ(rechts->schrift.gewicht, 700);
    // The page ends with the default font and black.
    EXPECT_EQ(u.flaeche.schrift(), Druckschrift({.hoehe = 45}));
    EXPECT_EQ(u.flaeche.textfarbe(), QColor(Qt::black));

    // A meet margin of 10 mm lifts the bottom box by 118 units.
    u.meet().untererBlattrand = 10;
    u.kit.StartNewPage();
    std::vector<Aufzeichnungselement> boxen;
    for (const auto& e : formen(u.flaeche, Aufzeichnungselement::Art::RundRechteck))
        if (e.seite == 5) boxen.push_back(e);
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[0].y, 10);
    EXPECT_EQ(boxen[1].y, 3115 - 118);
    EXPECT_EQ(boxen[1].y2, 3180 - 118);
}

// The standard footer of an even page is longer than its half of the frame, even
// pressed together: it is printed smaller, whole, within its half.
TEST(Seitenrahmen, EinZuLangerFusstextErscheintGanz) {
    KitUmgebung u;
    Werbezeilensatz w;
    const QString lang = QStringLiteral("ZUV-Wellar  -  die Software für Schwimmwettkämpfe");
    w.gerade_links.set(lang);
    w.gerade_rechts.set(lang);
    u.meet().werbeDatei().write(0, w);
    u.kit.PageNumber = 2;
    u.kit.PrintPageHeader();
    std::vector<Aufzeichnungselement> links, rechts;
    for (const auto& e : u.flaeche.texte(1))
        if (e.y == 3125 && e.text != QStringLiteral("2")) (e.x < 1200 ? links : rechts).push_back(e);
    for (auto* seite : {&links, &rechts}) {
        std::sort(seite->begin(), seite->end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        QString text;
        for (const auto& e : *seite) text += e.text;
        EXPECT_EQ(text, lang);
        ASSERT_FALSE(seite->empty());
        EXPECT_GE(seite->front().x, seite == &links ? 100 : 1300);
        EXPECT_LE(seite->back().x, seite == &links ? 1100 : 2300);
    }
    // The next texts of the page have their font back.
    EXPECT_EQ(u.flaeche.schrift(), Druckschrift({.hoehe = 45}));
}

TEST(Seitenrahmen, Werbebanner) {
    KitUmgebung u;
    const QString werbung = u.builder.dataFolder() + QStringLiteral("Werbung/");
    legeBildAn(werbung + QStringLiteral("sponsor.bmp"), 600, 150);
    legeBildAn(u.builder.dataFolder() + QStringLiteral("geheim.bmp"), 10, 10);
    legeBildAn(werbung + QStringLiteral("bild.png"), 10, 10);

    auto banner = [&]() -> std::optional<Aufzeichnungselement> {
        const size_t vorher = u.flaeche.elemente().size();
        u.kit.PrintPageBanner();
        for (size_t i = vorher; i < u.flaeche.elemente().size(); ++i)
            if (u.flaeche.elemente()[i].art == Aufzeichnungselement::Art::Bild) return u.flaeche.elemente()[i];
        return std::nullopt;
    };

    // A missing Werbung.Dat is created with one empty line: no banner.
    EXPECT_FALSE(banner());
    QFile dat(u.meet().path(QStringLiteral("Werbung.Dat")));
    ASSERT_TRUE(dat.open(QIODevice::ReadOnly));
    EXPECT_EQ(dat.readAll(), QByteArray("\r\n"));
    dat.close();

    schreibeWerbung(u.meet(), "SPONSOR.BMP");  // found case-insensitively
    auto b = banner();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->x, 900);
    EXPECT_EQ(b->x2, 1500);
    EXPECT_EQ(b->y, 3050);
    EXPECT_EQ(b->y2, 3200);
    u.meet().ctx().standard.StdUntererRand = 15;  // the banner drops by 15 mm
    EXPECT_EQ(banner()->y2, 3200 + 177);

    for (const QByteArray& kein : {QByteArray("bild.png"), QByteArray("   "), QByteArray("fehlt.jpg"),
                                   QByteArray("../geheim.bmp"), QByteArray("..\\geheim.bmp")}) {
        schreibeWerbung(u.meet(), kein);
        EXPECT_FALSE(banner()) << kein.constData();
    }
    // ".jpg" anywhere passes the name test; the picture itself decides.
    QFile::copy(werbung + QStringLiteral("sponsor.bmp"), werbung + QStringLiteral("logo.jpg.bmp"));
    schreibeWerbung(u.meet(), "logo.jpg.bmp");
    EXPECT_TRUE(banner());
}

TEST(Seitenrahmen, SeiteAbUeberschriftLeeren) {
    KitUmgebung u;
    schreibeFusstexte(u.meet());
    u.kit.PageNumber = 1;
    u.kit.PrintPageHeader();
    u.kit.PrintText(100, 2950, QStringLiteral("Wettkampf 7"));
    u.kit.PrintText(100, 2800, QStringLiteral("darueber"));
    u.kit.HeadingLineY = 2900;
    u.kit.BlankPageFromHeading();

    const auto rechtecke = formen(u.flaeche, Aufzeichnungselement::Art::Rechteck);
    ASSERT_EQ(rechtecke.size(), 1u);
    EXPECT_EQ(rechtecke[0].x, 50);
    EXPECT_EQ(rechtecke[0].y, 2900);
    EXPECT_EQ(rechtecke[0].x2, 2400);
    EXPECT_EQ(rechtecke[0].y2, 3400);
    EXPECT_EQ(rechtecke[0].fuellung, QColor(Qt::white));

    std::vector<QString> uebermalt;
    for (const auto& e : u.flaeche.texte(1, true))
        if (e.uebermalt) uebermalt.push_back(e.text);
    // The heading, the first footer and its page number are gone; the frame is drawn again.
    EXPECT_EQ(uebermalt, (std::vector<QString>{"1", "UL", "UR", "Wettkampf 7"}));
    const QString sichtbar = u.flaeche.seitenText(1);
    EXPECT_TRUE(sichtbar.contains(QStringLiteral("darueber")));
    EXPECT_TRUE(sichtbar.contains(QStringLiteral("UL")));
    EXPECT_FALSE(sichtbar.contains(QStringLiteral("Wettkampf 7")));
    EXPECT_FALSE(u.flaeche.fuellung().has_value());
}
