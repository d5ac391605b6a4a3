#include "kartentexte.h"
#include "startkartenmodi.h"

#include "testhilfe.h"

#include "gifschreiber.h"
#include "warten.h"

#include <QCoreApplication>
#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace wellar;
using namespace wellar::test;

namespace {

// A card of `wk` for the recording surface; `person` 0 is an empty lane.
struct Karte {
    WkTitelSatz wk{};
    Startkarte k;
    Kartenlauf lauf;
    Karte(Meet& meet, int w, int eintrag, int formIndex) {
        wk = meet.wkTitelDatei().read(w);
        k.wk = w;
        k.wkText = QStringLiteral("  12");
        k.laufText = QStringLiteral("   3");
        k.bahnText = QStringLiteral("   4");
        k.wettkampf = &wk;
        if (eintrag > 0) {
            k.meldung = meet.eventFile<Meldesatz>(QStringLiteral("Meldung."), w).read(eintrag);
            k.person = meet.namenDatei().read(int(k.meldung.Name));
            k.verein = meet.vereineDatei().read(int(k.person->Verein));
        }
        lauf.felder = SetzeKartenfelder(formIndex, 0, 0, meet.ctx().dataFolder);
    }
};

// The visible texts drawn at (x, y) of page 1.
QStringList texteBei(const Aufzeichnungsflaeche& f, double x, double y) {
    QStringList t;
    for (const Aufzeichnungselement& e : f.texte(1))
        if (std::abs(e.x - x) < 1.5 && std::abs(e.y - y) < 1.5) t << e.text;
    return t;
}

bool hatTextBei(const Aufzeichnungsflaeche& f, double x, double y, const QString& text) {
    return texteBei(f, x, y).contains(text);
}

} // namespace

TEST(Kartentexte, DistanceAndStrokeCrosses) {
    struct Fall {
        const char* titel;
        Kreuzfeld dsv, neu;
        int lageDsv, lageNeu;
    };
    const Fall faelle[] = {
        {"4 x 100 m Lagen", {3, 1}, {3, 2}, 5, 5},
        {"100 m Freistil", {1, 2}, {1, 2}, 4, 4},
        {"1500 m Freistil", {2, 2}, {1, 6}, 4, 4},
        {"50 m Brust", {1, 1}, {1, 1}, 1, 1},
        {"200 m Schmetterling", {1, 3}, {1, 3}, 2, 2},
        {"4x50 m Rücken", {2, 3}, {3, 1}, 3, 3},
        {"10 x 100 m Freistil", {3, 3}, {3, 4}, 4, 4},
        {"25 m Wettkampftitel", {3, 4, true}, {2, 1, true}, 4, 6},
        {"100 m Lagen Freistil", {1, 2}, {1, 2}, 5, 5},  // "Lagen" beats "Freistil"
        {"Kraulbeine", {3, 4, true}, {2, 1, true}, 0, 6},
    };
    for (const Fall& f : faelle) {
        const QString t = QString::fromUtf8(f.titel);
        EXPECT_EQ(DistanzFeld(t, false), f.dsv) << f.titel;
        EXPECT_EQ(DistanzFeld(t, true), f.neu) << f.titel;
        EXPECT_EQ(LagenReihe(t, false), f.lageDsv) << f.titel;
        EXPECT_EQ(LagenReihe(t, true), f.lageNeu) << f.titel;
    }
    EXPECT_EQ(DistanzText(QStringLiteral(" 4 x 100 m Lagen")), QStringLiteral("4x100"));
    EXPECT_EQ(DistanzText(QStringLiteral("Kraulbeine")), QString());
}

TEST(Kartentexte, OwnFormBoxesAndEmptyLane) {
    KitUmgebung u;
    const int c = u.builder.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    u.builder.setClubDetails(c, QString(), QStringLiteral("Schwimmverein Nordstadt"));
    const int p = u.builder.addSwimmer(c, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    const int w = u.builder.addEvent({.name = QStringLiteral(" 100 m Freistil")});
    u.builder.changeEvent(w, [](WkTitelSatz& wk) { wk.Ausuebung = 1; });
    const int m = u.builder.addEntry(w, p, QStringLiteral(" 1:05,30"));
    u.kit.setzeFlaeche(&u.flaeche);

    Karte karte(u.meet(), w, m, 2);  // " ZUV   DIN A4"
    karte.lauf.KarteAufSeite = 1;
    const auto& f = karte.lauf.felder.feld[1];
    standardKartenfueller().DruckeEigeneKarte(u.kit, karte.lauf, karte.k);
    const QString zeile1 = u.flaeche.zeile(1, f[0].y);
    EXPECT_TRUE(zeile1.startsWith(QStringLiteral("WK   12     100 m Freistil (Beine)"))) << zeile1.toStdString();
    EXPECT_TRUE(hatTextBei(u.flaeche, f[1].xLinks, f[1].y, QStringLiteral("Berg, Anna")));
    EXPECT_TRUE(hatTextBei(u.flaeche, f[2].xLinks, f[2].y, QStringLiteral("2010")));
    EXPECT_TRUE(hatTextBei(u.flaeche, f[4].xLinks, f[4].y, QStringLiteral(" 1:05,30")));
    EXPECT_TRUE(hatTextBei(u.flaeche, f[5].xLinks, f[5].y, QStringLiteral("WK:   12")));
    EXPECT_TRUE(hatTextBei(u.flaeche, f[5].xLinks + 300, f[5].y, QStringLiteral("Lauf:    3")));
    EXPECT_TRUE(hatTextBei(u.flaeche, f[5].xLinks + 600, f[5].y, QStringLiteral("Bahn:    4")));

    // An empty lane: box 1 and box 6 only.
    KitUmgebung leer;
    const int w2 = leer.builder.addEvent({.name = QStringLiteral(" 100 m Freistil")});
    Karte ohne(leer.meet(), w2, 0, 2);
    standardKartenfueller().DruckeEigeneKarte(leer.kit, ohne.lauf, ohne.k);
    EXPECT_EQ(leer.flaeche.texte(1).size(), 4u);
}

TEST(Kartentexte, DsvFormsCrossAndWriteTheirFields) {
    KitUmgebung u;
    const int c = u.builder.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    u.builder.setClubDetails(c, QString(), QStringLiteral("Schwimmverein Nordstadt"));
    const int p = u.builder.addSwimmer(c, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    const int w = u.builder.addEvent({.name = QStringLiteral(" 25 m Wettkampftitel")});
    const int m = u.builder.addEntry(w, p, QStringLiteral(" 0:35,10"));

    Karte karte(u.meet(), w, m, 3);  // " DSV   12\"  Einzelblatt", pre-printed
    karte.lauf.optionen.laufArt = 0;  // heats
    karte.lauf.KarteAufSeite = 1;
    const Kartenfeld o = karte.lauf.felder.ursprung(1);
    const int X = o.xLinks, Y = o.y;
    standardKartenfueller().DruckeDSVKarte(u.kit, karte.lauf, karte.k);
    EXPECT_TRUE(hatTextBei(u.flaeche, X + 500, Y + 180, QStringLiteral("Schwimmverein Nordstadt")));
    EXPECT_TRUE(hatTextBei(u.flaeche, X + 1380, Y + 520, QStringLiteral("   3")));
    EXPECT_TRUE(hatTextBei(u.flaeche, X + 1380, Y + 615, QStringLiteral("   4")));
    // The other-distance field (3, 4) is crossed and written, the stroke row 4.
    const int x = X + 200 + 204 * 3, y = Y + 352 + 50 * 4;
    EXPECT_TRUE(hatTextBei(u.flaeche, x, y + 3, QStringLiteral("X")));
    EXPECT_TRUE(u.flaeche.zeile(1, y + 5).contains(QStringLiteral("25 m")));
    EXPECT_TRUE(hatTextBei(u.flaeche, X + 404, Y + 605 + 200, QStringLiteral("X")));
    EXPECT_TRUE(hatTextBei(u.flaeche, X + 420, Y + 930, QStringLiteral("25 m Wettkampftitel")));
}

TEST(Kartentexte, BlankFormsListRelayMembersByTheirCount) {
    struct Fall {
        int teilnehmer, gedruckt, erste, schritt;
    };
    for (const Fall& f : {Fall{12, 10, 495, 45}, Fall{5, 5, 540, 90}, Fall{8, 8, 540, 45}}) {
        KitUmgebung u;
        const int c = u.builder.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        const int staffel = u.builder.addSwimmer(c, QStringLiteral("SV Nord I"), QString(), QStringLiteral("...."), '.');
        const int w = u.builder.addEvent({.name = QStringLiteral(" 4 x 100 m Lagen"), .staffelteilnehmer = f.teilnehmer});
        const int m = u.builder.addEntry(w, staffel);
        for (int i = 1; i <= f.teilnehmer; ++i)
            u.builder.relayMember(w, m, i,
                                  u.builder.addSwimmer(c, QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0')),
                                                       QStringLiteral("V"), QStringLiteral("2008"), 'W'));
        Karte karte(u.meet(), w, m, 7);  // " DSV   DIN A4  blanko"
        const Kartenfeld o = karte.lauf.felder.ursprung(0);
        standardKartenfueller().DruckeDSVKarte(u.kit, karte.lauf, karte.k);
        int gefunden = 0;
        for (int i = 1; i <= f.teilnehmer; ++i)
            if (hatTextBei(u.flaeche, o.xLinks + 200, o.y + f.erste + (i - 1) * f.schritt,
                           QStringLiteral("M%1, V").arg(i, 2, 10, QLatin1Char('0'))))
                ++gefunden;
        EXPECT_EQ(gefunden, f.gedruckt) << f.teilnehmer;
        // The blank form is drawn and no cross is made on it.
        EXPECT_TRUE(u.flaeche.seitenText(1).contains(QStringLiteral("S t a r t k a r t e")));
        EXPECT_FALSE(u.flaeche.seitenText(1).contains(QStringLiteral("X ")));
        EXPECT_TRUE(hatTextBei(u.flaeche, o.xLinks + 500, o.y + 290, QStringLiteral("SV Nord I")));
    }
}

TEST(Kartentexte, Dsv2014CardOverItsPictureLowerByThreeMillimetres) {
    KitUmgebung u(600);
    QImage bild(20, 10, QImage::Format_RGB32);
    bild.fill(Qt::white);
    ASSERT_TRUE(schreibeGif(bild, u.builder.dataFolder() + QStringLiteral("DSV-Startkarte-2014.gif")));
    u.meet().ctx().standard.StdDruckposition = 5;
    const int c = u.builder.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int staffel = u.builder.addSwimmer(c, QStringLiteral("SV Nord I"), QString(), QStringLiteral("...."), '.');
    const int w = u.builder.addEvent({.name = QStringLiteral(" 4 x 100 m Lagen"), .geschlecht = 'X', .staffelteilnehmer = 4});
    const int m = u.builder.addEntry(w, staffel);
    u.builder.relayMember(w, m, 1, u.builder.addSwimmer(c, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2008"), 'W'));
    u.builder.relayMember(w, m, 3, u.builder.addSwimmer(c, QStringLiteral("Lange"), QStringLiteral("Emil"), QStringLiteral("2009"), 'M'));
    const QString punkte(20, QLatin1Char('.'));
    const int platz = u.builder.addSwimmer(c, punkte, punkte, QStringLiteral("...."), '.');
    u.builder.relayMember(w, m, 2, platz);
    u.builder.relayMember(w, m, 4, platz);

    Karte karte(u.meet(), w, m, 6);
    standardKartenfueller().DruckeDSV2014Karte(u.kit, karte.lauf, karte.k);
    EXPECT_EQ(u.meet().ctx().standard.StdDruckposition, 5);
    const int X = 200, Y = 0;
    const double oben = 3 * kEinheitenProMm;  // texts are 3 mm lower
    const auto& e = u.flaeche.elemente();
    const auto b = std::find_if(e.begin(), e.end(), [](const auto& x) { return x.art == Aufzeichnungselement::Art::Bild; });
    ASSERT_NE(b, e.end());
    // The picture's corner is in page units like the texts, also at 600 dpi.
    EXPECT_NEAR(b->x, X, 1);
    EXPECT_NEAR(b->y, Y - 2 * kEinheitenProMm + oben, 1);
    EXPECT_NEAR(b->x2 - b->x, 200 * kEinheitenProMm, 2);
    EXPECT_TRUE(hatTextBei(u.flaeche, X + 1420, Y + 700 + oben, QStringLiteral("X")));  // mixed
    // (3, 2) and row 5.
    EXPECT_TRUE(hatTextBei(u.flaeche, X + 280 + 900, Y + 890 + 55 + oben, QStringLiteral("X")));
    EXPECT_TRUE(hatTextBei(u.flaeche, X + 1630, Y + 890 + 220 + oben, QStringLiteral("X")));
    // Placeholder members stay off the card; the others keep their leg's line.
    EXPECT_TRUE(hatTextBei(u.flaeche, X + 1180, Y + 2243 + oben, QStringLiteral("Berg, Anna")));
    EXPECT_TRUE(hatTextBei(u.flaeche, X + 1180, Y + 2243 + 110 + oben, QStringLiteral("Lange, Emil")));
    EXPECT_FALSE(u.flaeche.seitenText(1).contains(punkte));
    EXPECT_EQ(u.kit.PrintFont().hoehe, u.kit.PageToDeviceHeight(45));
}

TEST(Kartentexte, EmptyDsvCardSheetIsOneJobOfThreeForms) {
    MeetBuilder b;
    Aufzeichnungsflaeche flaeche;
    Druckauftraege a(b.meet());
    a.kit().nachrichten = [] {};
    a.flaecheErzeugen = [&](const QString&) { return std::make_unique<Weiterleitung>(flaeche); };
    Kartenlauf lauf;
    lauf.felder = SetzeKartenfelder(9, 0, 0, QString());
    standardKartenfueller().DruckeDSVLeerkarten(a, lauf);
    EXPECT_EQ(flaeche.beendet(), 1);
    EXPECT_EQ(flaeche.seiten(), 1);
    EXPECT_EQ(flaeche.seitenText(1).count(QStringLiteral("S t a r t k a r t e")), 3);
}

// One real PDF per form family, kept in the build folder for a look.
TEST(Kartentexte, StartCardsAsPdfOnEachFormFamily) {
    MeetBuilder b;
    b.title(QStringLiteral("Kartentest"));
    QImage bild(200, 287, QImage::Format_RGB32);
    bild.fill(Qt::white);
    ASSERT_TRUE(schreibeGif(bild, b.dataFolder() + QStringLiteral("DSV-Startkarte-2014.gif")));
    const int c = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    b.setClubDetails(c, QString(), QStringLiteral("Schwimmverein Nordstadt"));
    const int w = b.addEvent({.name = QStringLiteral(" 100 m Freistil"), .bahnen = 4});
    for (int i = 0; i < 5; ++i) {
        const int p = b.addSwimmer(c, QStringLiteral("Schwimmerin%1").arg(i + 1), QStringLiteral("Vera"), QStringLiteral("2011"), 'W');
        b.setLane(w, i / 4 + 1, i % 4 + 1, b.addEntry(w, p, QStringLiteral(" 1:10,00")));
    }
    b.setLane(w, 2, 4, 0);
    QTemporaryDir programm;
    legeKalibrierDateienAn(programm.path());
    KalibrierEintrag k;
    speichereKalibrierung(kalibrierDatei(programm.path(), Kalibrierart::Startkarten), Kalibrierart::Startkarten,
                          QStringLiteral("PDF"), {0, 0}, k);

    const QString ordner = QCoreApplication::applicationDirPath() + QStringLiteral("/startkarten_pdf");
    QDir().mkpath(ordner);
    for (const auto& [index, name] : {std::pair{2, "eigene"}, std::pair{3, "dsv"}, std::pair{7, "dsv_blanko"}, std::pair{6, "dsv2014"}}) {
        Druckauftraege a(b.meet());
        a.kit().nachrichten = [] {};
        const QString datei = ordner + QStringLiteral("/%1.pdf").arg(QString::fromLatin1(name));
        QFile::remove(datei);
        a.flaecheErzeugen = [&](const QString&) { return std::make_unique<PdfFlaeche>(datei); };
        StartkartenOptionen o;
        o.vonWk = o.bisWk = w;
        o.formIndex = index;
        StartkartenFragen fragen;
        const Kartenlaufergebnis r = DruckeStartkarten(a, o, standardKartenfueller(), fragen, programm.path(), QStringLiteral("PDF"));
        EXPECT_EQ(r.karten, 5) << name;
        ASSERT_TRUE(QFile::exists(datei)) << name;
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) continue;
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {datei, QStringLiteral("-")});
        wellar::test::wartetAufEnde(p);
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(text.contains(QStringLiteral("Schwimmerin1"))) << name;
    }
}
