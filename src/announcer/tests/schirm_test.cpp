#include "announcer/sprecherschirm.h"

#include "print/druckauftrag.h"

#include "bauerstub.h"
#include "heats/setzen.h"
#include "kindprozesse.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"

#include "paths.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

// `umbrueche` page breaks, each page titled; `rest` draws a line after the last break.
AnnouncerBuilder seitenBauer(int umbrueche, bool rest, int* aufrufe = nullptr) {
    return [=](Ansager& a) {
        if (aufrufe) ++*aufrufe;
        a.beginne();
        for (int i = 1; i <= umbrueche; ++i) {
            a.kit.PrintText(100, a.y(), QStringLiteral("Seite %1 WK %2").arg(i).arg(a.opt.PresseVonWkNr));
            a.SaveAnnouncerPage();
        }
        if (rest) a.kit.PrintText(100, a.y(), QStringLiteral("Rest"));
    };
}

struct Schirm {
    MeetBuilder b;
    QTemporaryDir programm;
    Druckkit kit{b.meet()};
    std::unique_ptr<AnnouncerBildSeiten> seiten;
    AnnouncerOptions opt;
    std::unique_ptr<SprecherSchirm> s;
    std::vector<bool> sperren;
    explicit Schirm(int wks = 3) {
        for (int i = 1; i <= wks; ++i) b.addEvent({.alpha = QString::number(i)});
        seiten = std::make_unique<AnnouncerBildSeiten>(programm.path(), 640);
        s = std::make_unique<SprecherSchirm>(b.meet(), kit, *seiten, opt);
        s->sperre = [this](bool an) { sperren.push_back(an); };
    }
    QString datei(int n) const { return programm.path() + QStringLiteral("/ZUV_%1.bmp").arg(n, 4, 10, QLatin1Char('0')); }
    bool liesPixel(int wk, MEPixelSatz& p) {
        for (const MEPixelSatz& r : b.meet().mePixelDatei().readAll())
            if (int(r.SatzNr) > 0 && int(r.WkNr) == wk) {
                p = r;
                return true;
            }
        return false;
    }
};

} // namespace

TEST(SprecherSchirm, SeitenDateienUndBlaettern) {
    Schirm t;
    BauerStub stub('Q', seitenBauer(2, true));
    t.opt.Liste = 'Q';
    t.opt.neueWkNr = 1;
    ASSERT_TRUE(t.s->ListeSchreiben());
    // Two breaks: three pages, files from ZUV_0001 on.
    EXPECT_EQ(t.s->seitenzahl(), 3);
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(QFile::exists(t.datei(n))) << n;
    EXPECT_EQ(t.s->seite(), 0);
    auto k = t.s->knoepfe();
    EXPECT_FALSE(k.zurueck);
    EXPECT_TRUE(k.weiter);
    // A list without events: the event buttons stay off.
    EXPECT_FALSE(k.wkZurueck);
    EXPECT_FALSE(k.wkWeiter);
    const QImage erste = t.s->bild();
    t.s->blaettern(1);
    t.s->blaettern(1);
    EXPECT_EQ(t.s->seite(), 2);
    EXPECT_NE(t.s->bild(), erste);
    k = t.s->knoepfe();
    EXPECT_TRUE(k.zurueck);
    EXPECT_FALSE(k.weiter);
    t.s->blaettern(1);
    EXPECT_EQ(t.s->seite(), 2);
    // Every action ran under the working lock, which went again.
    ASSERT_FALSE(t.sperren.empty());
    EXPECT_FALSE(t.sperren.back());
    EXPECT_FALSE(t.s->arbeitet());
    // The client marker is held only while the list is built.
    EXPECT_TRUE(QDir(t.b.meetFolder() + QStringLiteral("TEMP")).entryList({QStringLiteral("Client.*")}, QDir::Files).isEmpty());
}

TEST(SprecherSchirm, EndetDieListeMitUmbruchFolgtEineLeereSeite) {
    Schirm t;
    BauerStub stub('Q', seitenBauer(3, false));
    t.opt.Liste = 'Q';
    ASSERT_TRUE(t.s->ListeSchreiben());
    EXPECT_EQ(t.s->seitenzahl(), 4);
    // A single page disables both page buttons.
    BauerStub eine('Q', seitenBauer(0, true));
    t.seiten->LoescheAlteSeiten();
    ASSERT_TRUE(t.s->ListeSchreiben());
    EXPECT_EQ(t.s->seitenzahl(), 1);
    EXPECT_FALSE(t.s->knoepfe().zurueck);
    EXPECT_FALSE(t.s->knoepfe().weiter);
    EXPECT_TRUE(QFile::exists(t.datei(1)));
    EXPECT_FALSE(QFile::exists(t.datei(2)));
}

TEST(SprecherSchirm, WkSchritteLoeschenDieAltenSeitenUndBauenNeu) {
    Schirm t;
    int aufrufe = 0;
    BauerStub stub('M', seitenBauer(1, true, &aufrufe));
    t.opt.Liste = 'M';
    t.opt.neueWkNr = 1;
    ASSERT_TRUE(t.s->ListeSchreiben());
    auto k = t.s->knoepfe();
    EXPECT_FALSE(k.wkZurueck);
    EXPECT_TRUE(k.wkWeiter);
    EXPECT_EQ(k.wkWeiterText, QStringLiteral(" W&K ") + t.b.meet().wkTitelDatei().read(2).WkNrAlpha.text());
    EXPECT_EQ(k.listenart, QStringLiteral("Meldungsliste"));
    ASSERT_TRUE(t.s->wkSchritt(1));
    ASSERT_TRUE(t.s->wkSchritt(1));
    EXPECT_EQ(t.opt.PresseVonWkNr, 3);
    // The old pages are gone; the new list starts again at ZUV_0001.
    ASSERT_EQ(t.seiten->dateien().size(), 2);
    EXPECT_EQ(t.seiten->dateien()[0], t.datei(1));
    EXPECT_FALSE(QFile::exists(t.datei(3)));
    k = t.s->knoepfe();
    EXPECT_TRUE(k.wkZurueck);
    EXPECT_FALSE(k.wkWeiter);
    // The last event: no step beyond it.
    EXPECT_FALSE(t.s->wkSchritt(1));
    EXPECT_EQ(aufrufe, 3);
    ASSERT_TRUE(t.s->wkSchritt(-1));
    EXPECT_EQ(t.opt.PresseVonWkNr, 2);
}

TEST(SprecherSchirm, PunktestandFolgtDemBisWkUndVerbirgtWkKnoepfeBeiEinzelwahl) {
    Schirm t;
    BauerStub stub('U', seitenBauer(0, true));
    t.opt.Liste = 'U';
    t.opt.PresseVonWkNr = 1;
    t.opt.PresseBisWkNr = 2;
    t.opt.neueWkNr = 1;
    ASSERT_TRUE(t.s->ListeSchreiben());
    EXPECT_EQ(t.opt.PresseVonWkNr, 2);
    ASSERT_TRUE(t.s->wkSchritt(1));
    EXPECT_EQ(t.opt.PresseBisWkNr, 3);
    EXPECT_EQ(t.opt.Pkt_1_bis_WK, 3);
    EXPECT_TRUE(t.s->knoepfe().wkSichtbar);
    t.opt.CheckBoxWkEinzeln = true;
    EXPECT_FALSE(t.s->knoepfe().wkSichtbar);
}

namespace {

// The clock the start list meets when it is called, and the end it leaves.
struct UhrStub {
    Startuhr gesehen;
    QString meStart;
    int endeStd = 23, endeMin = 50;
    int laeufe = 1;
    AnnouncerBuilder bauer() {
        return [this](Ansager& a) {
            a.beginne();
            gesehen.stunden = int(a.opt.UhrzeitStd);
            gesehen.minuten = int(a.opt.UhrzeitMin);
            gesehen.sekunden = a.opt.UhrzeitSek;
            meStart = a.opt.MEStart.Startzeit.text();
            a.opt.UhrzeitStd = endeStd;
            a.opt.UhrzeitMin = endeMin;
            a.opt.UhrzeitSek = 0;
            a.opt.AnzahlLaeufeUhrzeit = laeufe;
        };
    }
};

struct Frage : SprecherStartzeitFrage {
    int gefragt = 0;
    int abschnitt = 0, altAbschnitt = 0;
    Startuhr ende;
    void frageStartzeit(Startuhr& uhr, int ab, int alt) override {
        ++gefragt;
        ende = uhr;
        abschnitt = ab;
        altAbschnitt = alt;
        uhr.stunden = 14;
        uhr.minuten = 5;
    }
};

} // namespace

TEST(SprecherSchirm, UhrLaeuftVonWkZuWkWeiter) {
    Schirm t(0);
    t.b.addEvent({.alpha = QStringLiteral("1"), .abschnitt = 1});
    t.b.addEvent({.alpha = QStringLiteral("2"), .abschnitt = 1});
    t.b.addEvent({.alpha = QStringLiteral("3"), .abschnitt = 1});
    t.b.addEvent({.alpha = QStringLiteral("4"), .abschnitt = 2});
    t.b.addEvent({.alpha = QStringLiteral("5"), .abschnitt = 2, .datum = QStringLiteral("13.05.2024")});
    t.s->anzahlWk = 5;
    UhrStub uhr;
    Frage frage;
    t.s->startzeit = &frage;
    BauerStub stub('S', uhr.bauer());
    t.opt.Liste = 'S';
    t.opt.UhrzeitAusgabe = true;
    t.opt.InterWK = 1200;
    t.opt.InterLauf = 25;
    t.opt.neueWkNr = 1;
    ASSERT_TRUE(t.s->ListeSchreiben());
    // Without "wie zuletzt" the clock only runs forward.
    EXPECT_FALSE(t.s->knoepfe().wkZurueck);
    EXPECT_FALSE(t.s->wkSchritt(-1));
    // Same section and date: the end plus the pause between events, past midnight.
    ASSERT_TRUE(t.s->wkSchritt(1));
    EXPECT_EQ(uhr.meStart, QStringLiteral(" 0:10: 0.00"));
    EXPECT_EQ(uhr.gesehen.stunden, 0);
    EXPECT_EQ(uhr.gesehen.minuten, 10);
    EXPECT_EQ(t.opt.MEStart.PauseLauf, 25);
    EXPECT_EQ(frage.gefragt, 0);
    // An event without a timed heat adds no pause.
    uhr.laeufe = 0;
    ASSERT_TRUE(t.s->ListeSchreiben());
    uhr.laeufe = 0;
    t.opt.neueWkNr = 2;
    t.opt.PresseVonWkNr = 2;
    ASSERT_TRUE(t.s->wkSchritt(1));
    EXPECT_EQ(uhr.meStart, QStringLiteral("23:50: 0.00"));
    // A new section asks (without cancel), as does a new date.
    uhr.laeufe = 1;
    ASSERT_TRUE(t.s->ListeSchreiben());
    ASSERT_TRUE(t.s->wkSchritt(1));
    EXPECT_EQ(frage.gefragt, 1);
    EXPECT_EQ(frage.abschnitt, 2);
    EXPECT_EQ(frage.altAbschnitt, 1);
    EXPECT_EQ(frage.ende.stunden, 23);
    EXPECT_EQ(uhr.meStart, QStringLiteral("14: 5: 0.00"));
    ASSERT_TRUE(t.s->wkSchritt(1));
    EXPECT_EQ(frage.gefragt, 2);
    // Every event asked for.
    t.opt.WkEinzeln = true;
    t.opt.neueWkNr = 1;
    ASSERT_TRUE(t.s->ListeSchreiben());
    ASSERT_TRUE(t.s->wkSchritt(1));
    EXPECT_EQ(frage.gefragt, 3);
}

TEST(SprecherSchirm, UhrWieZuletztLiestMEStartAuchRueckwaerts) {
    Schirm t;
    UhrStub uhr;
    BauerStub stub('S', uhr.bauer());
    // A stored start for event 2; event 3 has none yet (a new meet): read as empty.
    const auto datei = t.b.meet().meStartDatei();
    if (!datei.exists()) datei.create();
    ME_Start_Satz leer, zwei;
    zwei.Startzeit.set(QStringLiteral(" 9:30: 0.00"));
    zwei.PauseLauf = 40;
    datei.write(0, leer);
    datei.write(1, leer);
    datei.write(2, zwei);
    t.opt.Liste = 'S';
    t.opt.UhrzeitAusgabe = true;
    t.opt.UhrzeitWieZuletzt = true;
    t.opt.neueWkNr = 1;
    ASSERT_TRUE(t.s->ListeSchreiben());
    ASSERT_TRUE(t.s->wkSchritt(1));
    EXPECT_EQ(uhr.gesehen.stunden, 9);
    EXPECT_EQ(uhr.gesehen.minuten, 30);
    EXPECT_EQ(t.opt.InterLauf, 40);
    ASSERT_TRUE(t.s->wkSchritt(1));
    EXPECT_EQ(uhr.gesehen.stunden, 0);
    EXPECT_EQ(uhr.gesehen.minuten, 0);
    EXPECT_TRUE(t.s->knoepfe().wkZurueck);
    ASSERT_TRUE(t.s->wkSchritt(-1));
    EXPECT_EQ(uhr.gesehen.stunden, 9);
}

TEST(SprecherSchirm, GesperrteVeranstaltungBautNichtsUndDerWkBleibt) {
    Schirm t;
    ScriptedMessages msgs;
    BauerStub stub('M', seitenBauer(0, true));
    t.opt.Liste = 'M';
    t.opt.neueWkNr = 1;
    ASSERT_TRUE(t.s->ListeSchreiben());
    QFile sperre(t.b.meet().path(dateien::ClSperre));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    EXPECT_FALSE(t.s->wkSchritt(1));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Anwendung ist derzeit gesperrt !")));
    EXPECT_EQ(t.s->seitenzahl(), 0);
    EXPECT_EQ(t.opt.PresseVonWkNr, 1);
    EXPECT_FALSE(t.s->arbeitet());
    QFile::remove(sperre.fileName());
    EXPECT_TRUE(t.s->wkSchritt(1));
    EXPECT_EQ(t.opt.PresseVonWkNr, 2);
}

TEST(SprecherSchirm, FehlerBehaeltDieLetzteGuteSeiteUndGibtDieSperreFrei) {
    Schirm t;
    ScriptedMessages msgs;
    bool fehler = false;
    BauerStub stub('M', [&](Ansager& a) {
        a.beginne();
        a.kit.PrintText(100, 100, QStringLiteral("WK %1").arg(a.opt.PresseVonWkNr));
        if (fehler) {
            a.SaveAnnouncerPage();
            throw MeetIoError(QStringLiteral("Meldung.002"), QStringLiteral("kurzer Satz"));
        }
    });
    t.opt.Liste = 'M';
    t.opt.neueWkNr = 1;
    ASSERT_TRUE(t.s->ListeSchreiben());
    const QImage gut = t.s->bild();
    fehler = true;
    EXPECT_FALSE(t.s->wkSchritt(1));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].art, 'E');
    EXPECT_EQ(t.s->bild(), gut);
    // Half a list leaves no files; the event stays for another try.
    EXPECT_EQ(t.s->seitenzahl(), 0);
    EXPECT_FALSE(QFile::exists(t.datei(1)));
    EXPECT_EQ(t.opt.PresseVonWkNr, 1);
    EXPECT_FALSE(t.s->arbeitet());
    EXPECT_FALSE(t.sperren.back());
    EXPECT_TRUE(QDir(t.b.meetFolder() + QStringLiteral("TEMP")).entryList({QStringLiteral("Client.*")}, QDir::Files).isEmpty());
    fehler = false;
    EXPECT_TRUE(t.s->wkSchritt(1));
}

TEST(SprecherSchirm, FehlendeOderKurzeSeitendateiLaesstDieLetzteSeiteStehen) {
    Schirm t;
    BauerStub stub('Q', seitenBauer(2, true));
    t.opt.Liste = 'Q';
    ASSERT_TRUE(t.s->ListeSchreiben());
    const QImage erste = t.s->bild();
    QFile::remove(t.datei(2));
    t.s->blaettern(1);
    EXPECT_EQ(t.s->bild(), erste);
    EXPECT_EQ(t.s->seite(), 0);
    // A file cut short by another program.
    QFile::copy(t.datei(3), t.datei(2));
    QFile kurz(t.datei(3));
    ASSERT_TRUE(kurz.open(QIODevice::ReadWrite));
    kurz.resize(2000);
    kurz.close();
    t.s->blaettern(1);
    const QImage zweite = t.s->bild();
    EXPECT_NE(zweite, erste);
    t.s->blaettern(1);
    EXPECT_EQ(t.s->bild(), zweite);
    EXPECT_EQ(t.s->seite(), 1);
}

TEST(SprecherSchirm, ZweiteArbeitWaehrendDerErstenWirdAbgewiesen) {
    Schirm t;
    bool zweite = true;
    SprecherSchirm* s = t.s.get();
    BauerStub stub('Q', [&](Ansager& a) {
        a.beginne();
        zweite = s->ListeSchreiben() || s->wkSchritt(1) || s->TimerFernsteuerungTimer();
    });
    t.opt.Liste = 'Q';
    ASSERT_TRUE(t.s->ListeSchreiben());
    EXPECT_FALSE(zweite);
}

TEST(SprecherSchirm, KlickPositionUndMarkenfolge) {
    EXPECT_EQ(SprecherKlickPosition(100, 640), 362);
    EXPECT_EQ(SprecherKlickPosition(100, 1280), 170);
    bool m = false;
    int f = 0;
    QStringList folge;
    for (int i = 0; i < 5; ++i) {
        SprecherNaechsteMarke(m, f);
        folge << (m ? QString::number(f) : QStringLiteral("-"));
    }
    EXPECT_EQ(folge.join(QLatin1Char(' ')), QStringLiteral("0 1 2 3 -"));
}

TEST(SprecherSchirm, RechtsklickMarkiertDenLaufUndSpeichertDieSeite) {
    MeetBuilder b;
    const int wk = b.addEvent({.alpha = QStringLiteral("1"), .bahnen = 3});
    const int v = b.addClub(QStringLiteral("SV Nord"));
    for (int h = 1; h <= 2; ++h)
        for (int k = 1; k <= 3; ++k)
            b.setLane(wk, h, k, b.addEntry(wk, b.addSwimmer(v, QStringLiteral("N%1%2").arg(h).arg(k), QStringLiteral("A"), QStringLiteral("2010"), 'W')));
    QTemporaryDir programm;
    Druckkit kit(b.meet());
    AnnouncerBildSeiten seiten(programm.path(), 640);
    AnnouncerOptions opt;
    opt.Liste = 'S';
    opt.neueWkNr = wk;
    SprecherSchirm s(b.meet(), kit, seiten, opt);
    ASSERT_TRUE(s.ListeSchreiben());
    MEPixelSatz p;
    std::vector<MEPixelSatz> alle = b.meet().mePixelDatei().readAll();
    ASSERT_GE(alle.size(), 2u);
    p = alle[1];
    ASSERT_EQ(int(p.LaufNr), 1);
    const int Y = p.ZeilenPos;
    // Every pixel row whose page position lies within 45 above and 30 below the
    // heat line hits it; one more misses (a click 46 above the line).
    int treffer = 0;
    for (int pixel = 0; SprecherKlickPosition(pixel, 640) <= Y + 60; ++pixel) {
        const int y = SprecherKlickPosition(pixel, 640);
        const bool soll = Y - 45 <= y && y <= Y + 30;
        const MEPixelSatz vorher = b.meet().mePixelDatei().read(1);
        EXPECT_EQ(s.PapierMouseDown(10, pixel), soll) << pixel << " " << y;
        const MEPixelSatz nachher = b.meet().mePixelDatei().read(1);
        EXPECT_EQ(bool(vorher.Markiert) != bool(nachher.Markiert) || int(vorher.Farbe) != int(nachher.Farbe), soll) << pixel;
        treffer += soll;
    }
    EXPECT_GT(treffer, 10);
    // Only the label column reacts.
    EXPECT_FALSE(s.PapierMouseDown(75, 100));

    // Five clicks on the line: lime, silver, aqua, fuchsia, white.
    int pixel = 0;
    while (SprecherKlickPosition(pixel, 640) < Y) ++pixel;
    auto zustand = [&] { return b.meet().mePixelDatei().read(1); };
    while (zustand().Markiert) ASSERT_TRUE(s.PapierMouseDown(10, pixel));
    const QColor soll[] = {QColor(0, 255, 0), QColor(192, 192, 192), QColor(0, 255, 255), QColor(255, 0, 255), Qt::white};
    const int bildY = int(Y * seiten.skalaY()) + 2;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(s.PapierMouseDown(10, pixel));
        // The box is drawn on the shown page and saved into its file.
        const QImage gespeichert(seiten.dateien().at(0));
        EXPECT_EQ(QColor(s.bild().pixel(4, bildY)), soll[i]) << i;
        EXPECT_EQ(QColor(gespeichert.pixel(4, bildY)), soll[i]) << i;
    }
    EXPECT_FALSE(zustand().Markiert);
    EXPECT_EQ(int(zustand().Farbe), 0);
    // On an info desk a right click does nothing.
    opt.InfoDesk = true;
    EXPECT_FALSE(s.PapierMouseDown(10, pixel));
    EXPECT_FALSE(zustand().Markiert);
}

// Another station seeds event 1 again while this one clicks a heat of event 2: the
// heat lines of event 1 leave the position file and those of event 2 move up. The
// click marks the heat line clicked, where it stands now.
TEST(SprecherSchirm, RechtsklickMarkiertDenLaufDerJetztDortSteht) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int v = b.addClub(QStringLiteral("SV Nord"));
    for (int e = 1; e <= 2; ++e) {
        const int wk = b.addEvent({.alpha = QString::number(e), .bahnen = 3});
        for (int h = 1; h <= 2; ++h)
            for (int k = 1; k <= 3; ++k)
                b.setLane(wk, h, k, b.addEntry(wk, b.addSwimmer(v, QStringLiteral("N%1%2%3").arg(e).arg(h).arg(k), QStringLiteral("A"), QStringLiteral("2010"), 'W')));
    }
    QTemporaryDir programm;
    Druckkit kit(b.meet());
    AnnouncerBildSeiten seiten(programm.path(), 640);
    AnnouncerOptions opt;
    opt.Liste = 'S';
    opt.neueWkNr = 1;
    SprecherSchirm s(b.meet(), kit, seiten, opt);
    ASSERT_TRUE(s.ListeSchreiben());
    opt.neueWkNr = 2;
    ASSERT_TRUE(s.ListeSchreiben());
    const auto datei = b.meet().mePixelDatei();
    const std::vector<MEPixelSatz> vorher = datei.readAll();
    ASSERT_EQ(vorher.size(), 5u);
    ASSERT_EQ(std::make_pair(int(vorher[3].WkNr), int(vorher[3].LaufNr)), std::make_pair(2, 1));
    ASSERT_FALSE(vorher[3].Markiert);
    int pixel = 0;
    while (SprecherKlickPosition(pixel, 640) < vorher[3].ZeilenPos) ++pixel;
    bool markiert = false;
    const int andere = aendertWaehrendGewartet(
        datei, [&] { Loesche_MEPixelDatei(b.meet(), 1, 1); }, [&] { markiert = s.PapierMouseDown(10, pixel); });
    EXPECT_EQ(andere, 0);
    EXPECT_TRUE(markiert);
    EXPECT_TRUE(msgs.shown.empty()) << msgs.shown.front().text.toStdString();
    const std::vector<MEPixelSatz> nachher = datei.readAll();
    ASSERT_EQ(nachher.size(), 3u);
    for (size_t r = 1; r < nachher.size(); ++r) {
        EXPECT_EQ(int(nachher[r].WkNr), 2);
        EXPECT_EQ(bool(nachher[r].Markiert), int(nachher[r].LaufNr) == 1) << r;
    }
}

TEST(SprecherSchirm, DruckDerAngezeigtenSeite) {
    Schirm t;
    ScriptedMessages msgs;
    BauerStub stub('Q', seitenBauer(0, true));
    t.opt.Liste = 'Q';
    ASSERT_TRUE(t.s->ListeSchreiben());
    Druckauftraege druck(t.b.meet());
    std::vector<Aufzeichnungselement> gedruckt;
    struct Mitschrift : Aufzeichnungsflaeche {
        std::vector<Aufzeichnungselement>& ziel;
        explicit Mitschrift(std::vector<Aufzeichnungselement>& z) : Aufzeichnungsflaeche(300), ziel(z) {}
        ~Mitschrift() override { ziel = elemente(); }
    };
    QString titel;
    druck.flaecheErzeugen = [&](const QString& t) -> std::unique_ptr<Druckflaeche> {
        titel = t;
        return std::make_unique<Mitschrift>(gedruckt);
    };
    t.s->druck = &druck;
    ASSERT_TRUE(t.s->SchalterAusdruckClick());
    EXPECT_EQ(titel, QStringLiteral("Presse-Bildschirm"));
    ASSERT_EQ(gedruckt.size(), 1u);
    const Aufzeichnungselement& e = gedruckt[0];
    EXPECT_EQ(e.art, Aufzeichnungselement::Art::Bild);
    const int oben = druck.kit().PageToDeviceY(10);
    EXPECT_DOUBLE_EQ(e.x, 80);
    EXPECT_DOUBLE_EQ(e.y, oben);
    EXPECT_DOUBLE_EQ(e.x2 - e.x + 1, 2280);
    EXPECT_DOUBLE_EQ(e.y2 - e.y + 1, druck.kit().PageToDeviceY(3180));
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_TRUE(msgs.shown.back().text.startsWith(QStringLiteral("Der aktuell angezeigte Bildschirminhalt\nwird auf\n\n")));
    EXPECT_EQ(msgs.shown.back().stufe, 2);
    // A job that cannot start says so and prints nothing.
    druck.flaecheErzeugen = [](const QString&) { return std::unique_ptr<Druckflaeche>(); };
    EXPECT_FALSE(t.s->SchalterAusdruckClick());
    EXPECT_EQ(msgs.shown.back().text, QStringLiteral("Druckauftrag wurde abgebrochen !"));
    EXPECT_EQ(msgs.shown.back().art, 'W');
    EXPECT_FALSE(t.s->arbeitet());
}

// A heat file cut inside its last heat after the page was drawn: the click names the
// file and steps no mark, instead of counting one heat less for the heat label.
TEST(SprecherSchirm, RechtsklickAufGekuerzteLaufdateiNenntDieDatei) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int wk = b.addEvent({.alpha = QStringLiteral("1"), .bahnen = 3});
    const int v = b.addClub(QStringLiteral("SV Nord"));
    for (int h = 1; h <= 2; ++h)
        for (int k = 1; k <= 3; ++k)
            b.setLane(wk, h, k, b.addEntry(wk, b.addSwimmer(v, QStringLiteral("N%1%2").arg(h).arg(k), QStringLiteral("A"), QStringLiteral("2010"), 'W')));
    QTemporaryDir programm;
    Druckkit kit(b.meet());
    AnnouncerBildSeiten seiten(programm.path(), 640);
    AnnouncerOptions opt;
    opt.Liste = 'S';
    opt.neueWkNr = wk;
    SprecherSchirm s(b.meet(), kit, seiten, opt);
    ASSERT_TRUE(s.ListeSchreiben());
    const MEPixelSatz vorher = b.meet().mePixelDatei().read(1);
    {
        QFile f(b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, wk).diskPath());
        ASSERT_TRUE(f.resize(f.size() - qint64(sizeof(IndexSatz))));
    }
    int pixel = 0;
    while (SprecherKlickPosition(pixel, 640) < vorher.ZeilenPos) ++pixel;
    EXPECT_FALSE(s.PapierMouseDown(10, pixel));
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_TRUE(msgs.shown.back().text.contains(QStringLiteral("Meldeerg.001"))) << msgs.shown.back().text.toStdString();
    const MEPixelSatz nachher = b.meet().mePixelDatei().read(1);
    EXPECT_EQ(bool(nachher.Markiert), bool(vorher.Markiert));
    EXPECT_EQ(int(nachher.Farbe), int(vorher.Farbe));
}

TEST(SprecherSchirm, RechtsklickMarkiertDenSiegerImProtokoll) {
    Schirm t;
    // A winner line of event 2 on the first page at y 500, and one of event 1.
    BauerStub stub('P', [&](Ansager& a) {
        a.beginne();
        const auto datei = a.meet.prPixelDatei();
        if (datei.exists() && datei.count() > 1) return;
        if (!datei.exists()) datei.createWith(PRPixelSatz{});
        for (int wk : {1, 2}) {
            PRPixelSatz p{};
            p.SatzNr = uint16_t(datei.count());
            p.WkNr = uint16_t(wk);
            p.ZeilenPos = 500;
            datei.append(p);
        }
    });
    t.opt.Liste = 'P';
    t.opt.neueWkNr = 2;
    ASSERT_TRUE(t.s->ListeSchreiben());
    int pixel = 0;
    while (SprecherKlickPosition(pixel, 640) < 500) ++pixel;
    ASSERT_TRUE(t.s->PapierMouseDown(20, pixel));
    const std::vector<PRPixelSatz> r = t.b.meet().prPixelDatei().readAll();
    EXPECT_FALSE(r[1].Markiert);
    EXPECT_TRUE(r[2].Markiert);
    EXPECT_EQ(int(r[2].Farbe), 0);
    // The box of nine blanks in lime at the winner's line.
    EXPECT_EQ(QColor(t.s->bild().pixel(4, int(500 * t.seiten->skalaY()) + 2)), QColor(0, 255, 0));
    // Lists without marks take no right click.
    t.opt.Liste = 'M';
    EXPECT_FALSE(t.s->PapierMouseDown(20, pixel));
}
