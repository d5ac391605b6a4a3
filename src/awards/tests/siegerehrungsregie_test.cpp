#include "awards/grafikordner.h"
#include "awards/siegerehrungsregie.h"
#include "awards/tsiegerehrung_regie.h"
#include "awards/tsiegerehrungsetup.h"
#include "heats/protokollsortierung.h"

#include "bildschirmpassung.h"
#include "fensternachbarn.h"
#include "meetbuilder.h"
#include "platform/programmstart.h"
#include "scaling.h"
#include "scriptedmessages.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

SiegerehrungEintrag platzEintrag(const QString& k1, const QString& k2, const QString& k3, int platz, const QString& name,
                                 const QString& verein = "SV Nord") {
    SiegerehrungEintrag e;
    e.Schluessel1 = k1;
    e.Schluessel2 = k2;
    e.Schluessel3 = k3;
    e.Platz = platz;
    e.Name = name;
    e.Verein = verein;
    e.Leistung = " 1:00,00";
    return e;
}

struct Sendungen {
    std::vector<AktSiegerehrungSatz> saetze;
    Siegerehrungsregie::Sender sender() {
        return [this](const AktSiegerehrungSatz& s, const QStringList&) { saetze.push_back(s); };
    }
};

QString text(const AktSiegerehrungSatz& s, int b, int l) { return s.Texte[size_t(3 * b + l - 1)].text(); }

// Which blocks carry text: "T" for the title, the places of the place blocks.
QString gezeigt(const AktSiegerehrungSatz& s) {
    QString out;
    if (!text(s, 0, 1).isEmpty()) out += 'T';
    for (int b = 1; b <= 4; ++b)
        if (!text(s, b, 1).isEmpty()) out += QString::number(int(uint8_t(s.Platz[size_t(b - 1)])));
    return out;
}

Siegerehrungsvorschau vorschau3() {
    Siegerehrungseintrag e;
    e.knopf = {"Wettkampf 100m Freistil", "AK 10", ""};
    e.memo = {"1#Anna,#SV Nord#1:00,00#", "2#Berta#SC Süd#1:01,00#", "3#Clara#  #1:02,00#", " # # # #"};
    return vorschauAus(e);
}

} // namespace

TEST(Siegerehrungsregie, HandOverRecordLayout) {
    Sendungen s;
    Siegerehrungsregie r(s.sender());
    r.zeigeVorschau(vorschau3());
    r.klickA();
    const QByteArray b = recordBytes(r.satz());
    ASSERT_EQ(b.size(), 919);
    auto i16 = [&](int off) { return int(int16_t(uint8_t(b[off]) | (uint8_t(b[off + 1]) << 8))); };
    // Three-place title line 1: top 40, left 40, height 76, width 1840, font 48.
    EXPECT_EQ(i16(0), 40);
    EXPECT_EQ(i16(30), 40);
    EXPECT_EQ(i16(60), 76);
    EXPECT_EQ(i16(90), 1840);
    EXPECT_EQ(i16(120), 48);
    // Place block 2, line 3: top (56*2+62)*4 at 6*2 + 2*2.
    EXPECT_EQ(i16(16), (56 * 2 + 62) * 4);
    // Text (b, l) at 150 + 153b + 51(l - 1) with its length byte.
    auto textBei = [&](int b0, int l) {
        const int off = 150 + 153 * b0 + 51 * (l - 1);
        return QString::fromLatin1(b.mid(off + 1, uint8_t(b[off])));
    };
    EXPECT_EQ(textBei(0, 1), "Wettkampf 100m Freistil");
    EXPECT_EQ(textBei(1, 1), "Anna"); // trailing ',' dropped
    EXPECT_EQ(textBei(3, 2), "1:02,00"); // no club: the result moves up
    EXPECT_EQ(textBei(3, 3), "");
    EXPECT_EQ(QByteArray(b.mid(915, 4)), QByteArray("\x01\x02\x03\x00", 4));
}

TEST(Siegerehrungsregie, ButtonSequences) {
    struct Schritt {
        const char* was;
        QString erwartet;
    };
    Sendungen s;
    Siegerehrungsregie r(s.sender());
    r.aktivieren();
    ASSERT_EQ(s.saetze.size(), 1u);
    EXPECT_EQ(gezeigt(s.saetze.back()), ""); // the first activation clears the display
    r.zeigeVorschau(vorschau3());
    EXPECT_TRUE(r.T.frei);
    EXPECT_TRUE(r.A_frei);
    EXPECT_FALSE(r.B.frei);

    const std::vector<std::pair<std::function<void()>, QString>> schritte = {
        {[&] { r.klickL(); }, ""},
        {[&] { r.klickT(true); }, "T"},
        {[&] { r.klickB(true); }, "T3"},
        {[&] { r.klickS(true); }, "T23"},
        {[&] { r.klickG(true); }, "T123"},
        {[&] { r.klickS(false); }, "T13"},   // a button up: empty name, place 0
        {[&] { r.klickL(); }, ""},
        {[&] { r.klickA(); }, "T123"},
    };
    for (size_t i = 0; i < schritte.size(); ++i) {
        const size_t vorher = s.saetze.size();
        schritte[i].first();
        ASSERT_EQ(s.saetze.size(), vorher + 1) << "step " << i << " sends exactly once";
        EXPECT_EQ(gezeigt(s.saetze.back()), schritte[i].second) << "step " << i;
    }
    // Only block 0 and the place-3 block after L, T, B.
    r.klickL();
    r.klickT(true);
    r.klickB(true);
    const AktSiegerehrungSatz a = s.saetze.back();
    EXPECT_EQ(text(a, 3, 1), "Clara");
    EXPECT_EQ(int(uint8_t(a.Platz[1])), 0);
    EXPECT_EQ(text(a, 2, 1), "");
    EXPECT_TRUE(r.S.frei && r.G.frei);

    // Another ceremony chosen while one shows: T, A, B, S, G disabled until "L".
    r.zeigeVorschau(vorschau3());
    EXPECT_FALSE(r.T.frei || r.A_frei || r.B.frei || r.S.frei || r.G.frei);
    r.klickL();
    EXPECT_TRUE(r.T.frei && r.A_frei);
    EXPECT_FALSE(r.B.frei || r.S.frei || r.G.frei);
    EXPECT_TRUE(r.leereProjektion);
}

TEST(Siegerehrungsregie, FourPlacesAndEmptySecondTitleLine) {
    Siegerehrungseintrag e;
    e.knopf = {"Punktestand", "", "Gruppe A"};
    e.memo = {"1#A#V#1#", "2#B#V#2#", "3#C#V#3#", "3#D#V#3#"};
    Sendungen s;
    Siegerehrungsregie r(s.sender());
    r.zeigeVorschau(vorschauAus(e));
    EXPECT_TRUE(r.vorschau.vierPlaetze());
    r.klickA();
    const AktSiegerehrungSatz a = r.satz();
    EXPECT_EQ(int(a.Oben[0]), 4 * 4);               // four-place title top
    EXPECT_EQ(int(a.Oben[3 * 4]), (50 * 4 + 17) * 4); // block 4 name line
    EXPECT_EQ(int(a.Schriftgroesse[3 * 4 + 1]), 8 * 4);
    EXPECT_EQ(int(a.Oben[2]), int(a.Oben[1]));       // line 3 takes line 2's top
    EXPECT_EQ(int(uint8_t(a.Platz[3])), 3);
}

TEST(Siegerehrungsregie, IniLinesAndColours) {
    Siegerehrungsregie r(nullptr);
    EXPECT_EQ(r.iniZeilen(), (QStringList{"Hintergrund 255,255,255", "Bild        ", "Titelfarbe  000,000,255",
                                          "Textfarbe1  000,000,000", "Textfarbe2  096,096,096"}));
    EXPECT_EQ(farbeAlsText(96, 5, 255), "096,005,255");
    EXPECT_EQ(farbeAusText("012,x34,200"), (std::array<int, 3>{12, 0, 200}));
    EXPECT_EQ(farbeAusText("1"), (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(ColorToString(QColor(Qt::white)), "255,255,255");

    MeetBuilder b;
    Meet& m = b.meet();
    Siegerehrungsregie w([&m](const AktSiegerehrungSatz& s, const QStringList& z) { schreibeUebergabe(m, s, z); });
    w.aktivieren();
    QFile ini(m.path(kAktSiegerehrungIni));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), QByteArray("Hintergrund 255,255,255\r\nBild        \r\nTitelfarbe  000,000,255\r\n"
                                        "Textfarbe1  000,000,000\r\nTextfarbe2  096,096,096\r\n"));
    EXPECT_EQ(QFileInfo(m.path(kAktSiegerehrungDat)).size(), 919);
}

TEST(Siegerehrungsregie, ListsByKindAndOrder) {
    MeetBuilder b;
    Meet& m = b.meet();
    StoreCeremonyPlaces(m, platzEintrag("W#0001#   1", "100m Freistil", "AK 10", 1, "A"));
    StoreCeremonyPlaces(m, platzEintrag("W#0002#   2", "50m Brust", "", 2, "B"));
    StoreCeremonyPlaces(m, platzEintrag("P#zeta", "", "Gruppe", 1, "C"));
    StoreCeremonyPlaces(m, platzEintrag("P#Alpha", "weiblich", "", 1, "D"));
    auto l = ladeSiegerehrungen(m, false);
    EXPECT_FALSE(l.mitRanglisten);
    EXPECT_TRUE(l.mitPunkten);
    ASSERT_EQ(l.wettkaempfe.size(), 2u);
    EXPECT_EQ(l.wettkaempfe[0].nr, 2); // events reversed: the last on top
    EXPECT_EQ(l.wettkaempfe[1].knopf[0], "Wettkampf 100m Freistil");
    ASSERT_EQ(l.punkte.size(), 2u);
    EXPECT_EQ(l.punkte[0].knopf, (std::array<QString, 3>{"Alpha", "weiblich", ""}));
    EXPECT_EQ(l.punkte[1].knopf, (std::array<QString, 3>{"zeta", "Gruppe", ""})); // case-insensitive order
    EXPECT_EQ(l.punkte[1].memo.size(), 4);
    EXPECT_TRUE(l.punkte[1].memo[0].startsWith("1#C"));
    EXPECT_EQ(l.punkte[1].memo[1], " # # # #");

    // Held ones hidden.
    ASSERT_TRUE(SetzeCeremonyGeehrt(m, 1, "W#0001#   1", "100m Freistil", "AK 10", true));
    l = ladeSiegerehrungen(m, true);
    ASSERT_EQ(l.wettkaempfe.size(), 1u);
    EXPECT_EQ(l.wettkaempfe[0].nr, 2);
    // A record left unfinished at the end (no station appending it any more) is the
    // file's damage: with "Nein" to cutting it off, the file's error, the file as it was.
    QFile f(m.path(kSiegerehrungDat));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(QByteArray(300, 'W'));
    f.close();
    ScriptedMessages msgs;
    EXPECT_THROW(ladeSiegerehrungen(m, true), MeetIoError);
    EXPECT_EQ(QFileInfo(m.path(kSiegerehrungDat)).size() % qint64(sizeof(SiegerehrungSatz)), 300);
}

TEST(Siegerehrungsregie, SortedEventThroughTheDialogToTheDisplay) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    const int verein = b.addClub("SV Nord", "NORD");
    const int wk = b.addEvent({.alpha = "1"});
    const char* zeiten[] = {" 1:02,00", " 1:00,00", " 1:01,00", " 1:03,00"};
    const char* namen[] = {"Clara", "Anna", "Berta", "Dora"};
    for (int i = 0; i < 4; ++i) {
        const int p = b.addSwimmer(verein, namen[i], "Vor", "2010", 'W');
        b.setResult(wk, b.addEntry(wk, p), 'A', zeiten[i]);
    }
    auto& haken = protokollSortierHaken();
    haken.storeCeremonyPlaces = [](Meet& mm, const SiegerehrungEintrag& e) { StoreCeremonyPlaces(mm, e); };
    haken.clearCeremonyEntry = [](Meet& mm, const SiegerehrungEintrag& e) { ClearCeremonyEntry(mm, e); };
    ProtokollSortierOptionen opt;
    opt.automatisch = true;
    {
        Protokollsortierung s(m, wk, wk, opt);
        ASSERT_TRUE(s.lauf());
        Protokollsortierung nochmal(m, wk, wk, opt); // a second sort places afresh
        ASSERT_TRUE(nochmal.lauf());
    }
    haken.storeCeremonyPlaces = nullptr;
    haken.clearCeremonyEntry = nullptr;

    TSiegerehrung_Regie d(m);
    d.Scalieren();
    d.FormActivate();
    ASSERT_EQ(d.listen().wettkaempfe.size(), 1u);
    const Siegerehrungseintrag e = d.listen().wettkaempfe[0];
    EXPECT_EQ(e.memo[0].section('#', 1, 1).trimmed(), "Vor Anna");
    d.VorschauClick(e);
    for (QToolButton* k : {d.anzeigen_leer, d.anzeigen_titel, d.anzeigen_bronze, d.anzeigen_silber, d.anzeigen_gold})
        k->click();
    QFile dat(m.path(kAktSiegerehrungDat));
    ASSERT_TRUE(dat.open(QIODevice::ReadOnly));
    const AktSiegerehrungSatz a = recordFromBytes<AktSiegerehrungSatz>(dat.readAll());
    EXPECT_EQ(gezeigt(a), "T123");
    EXPECT_TRUE(text(a, 1, 1).contains("Anna"));
    EXPECT_TRUE(text(a, 3, 1).contains("Clara"));

    // The honoured mark goes into the record while it still holds this ceremony.
    d.geehrt->click();
    EXPECT_TRUE(bool(siegerehrungDatei(m).read(e.nr).geehrt));
    // Cleared and reused elsewhere meanwhile: the click writes nothing.
    RemoveCeremonyEntries(m, 'w', 0);
    StoreCeremonyPlaces(m, platzEintrag("R#Rangliste", "", "", 1, "X"));
    d.geehrt->click();
    EXPECT_FALSE(bool(siegerehrungDatei(m).read(e.nr).geehrt));
    EXPECT_EQ(d.listen().ranglisten.size(), 1u);
}

TEST(Siegerehrungsregie, MonitorStartAndMissingList) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    TSiegerehrung_Regie d(m);
    d.FormActivate();
    EXPECT_FALSE(d.Label_Startfehler->isHidden());
    EXPECT_TRUE(d.Monitor_starten->isHidden());

    QStringList gestartet;
    setzeProgrammstarter([&](const QString& p, const QStringList& args, const QString&) {
        gestartet << p << args;
        return false;
    });
    d.Monitor_startenClick();
    setzeProgrammstarter({});
    ASSERT_EQ(gestartet.size(), 2);
    EXPECT_TRUE(gestartet[0].endsWith("/Lormida"));
    EXPECT_EQ(gestartet[1], m.diskPath(kAktSiegerehrungDat)); // one argument, no quotes
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_EQ(msgs.shown.back().text, "\"" + d.monitorProgramm() + "\" konnte nicht gestartet werden !");
}

TEST(Siegerehrungsregie, SetupPictureAndStoredChoice) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    SiegerehrungsFarben laufend;
    TSiegerehrungSetup s(m, laufend);
    QDir().mkpath(m.path("Grafik/Unter"));
    QDir().mkpath(m.path("Anders"));
    for (const char* n : {"Grafik/Bild.jpg", "Grafik/Unter/x.jpg", "Anders/y.jpg"}) {
        QFile f(m.path(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(s.waehleBild(m.path("Anders/y.jpg")));
    EXPECT_EQ(msgs.shown.back().text, kBildNichtImGrafikordner);
    EXPECT_FALSE(s.waehleBild(m.path("Grafik/Unter/x.jpg")));
    EXPECT_FALSE(s.waehleBild(m.path("Grafik/Unter/../../Anders/y.jpg")));
    EXPECT_TRUE(s.waehleBild(m.path("Grafik/Bild.jpg")));
    EXPECT_EQ(s.werte().bild, "Grafik\\Bild.jpg");

    // "Auswahl merken" stores the file; the running control keeps its values.
    s.SchalterSpeichernClick();
    EXPECT_EQ(laufend, SiegerehrungsFarben{});
    EXPECT_EQ(leseSiegerehrungsFarben(m).bild, "Grafik\\Bild.jpg");
    s.SchalterStandardClick();
    EXPECT_TRUE(s.werte().bild.isEmpty());
    EXPECT_EQ(laufend, SiegerehrungsFarben{});
    s.setzeWerte(leseSiegerehrungsFarben(m));
    s.SchalterOKClick();
    EXPECT_EQ(laufend.bild, "Grafik\\Bild.jpg");
}

// The control desk on a laptop in the 1024 view: on the screen, every caption whole,
// several ceremonies at once, and choosing one changes neither size nor place.
TEST(Siegerehrungsregie, OnALaptopTheControlFitsShowsSeveralLinesAndKeepsItsSize) {
    ScriptedMessages msgs;
    ui::installiereBildschirmpassung();
    ui::setViewWidth(1024);
    MeetBuilder b;
    Meet& m = b.meet();
    for (int i = 1; i <= 8; ++i)
        for (int platz = 1; platz <= (i == 1 ? 4 : 3); ++platz)
            StoreCeremonyPlaces(m, platzEintrag(QStringLiteral("W#%1#   %2").arg(i, 4, 10, QLatin1Char('0')).arg(i),
                                                QStringLiteral("100m Freistil"), QStringLiteral("AK %1").arg(i), std::min(platz, 3),
                                                QStringLiteral("Name %1").arg(platz)));
    TSiegerehrung_Regie d(m);
    d.Scalieren();
    d.show();
    // The window has its place and size once it is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    const QRect rahmen = d.frameGeometry();
    EXPECT_TRUE(d.screen()->availableGeometry().contains(rahmen));
    for (QAbstractButton* k : d.findChildren<QAbstractButton*>()) {
        if (!k->isVisible() || k->text().isEmpty() || k->text().startsWith(QStringLiteral("Wettkampf"))) continue;
        EXPECT_GE(k->width(), k->sizeHint().width()) << k->text().toStdString();
        EXPECT_TRUE(d.rect().contains(QRect(k->mapTo(&d, QPoint(0, 0)), k->size()))) << k->text().toStdString();
    }
    const auto eintraege = d.Listenbereich[0]->widget()->findChildren<QPushButton*>();
    ASSERT_EQ(eintraege.size(), 8);
    EXPECT_GE(d.Listenbereich[0]->viewport()->height(), 4 * eintraege.first()->height());
    eintraege.first()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.Vorschau->isVisible(); }));
    // The preview's layout requests are handled; the window keeps its frame.
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    EXPECT_EQ(d.frameGeometry(), rahmen);
    ui::setViewWidth(640);
}

// "Monitor starten" on a laptop with one screen: the control goes to the upper left
// corner and names the room beside it for the display, so neither window covers the
// other and both lie on the screen, title bars included.
TEST(Siegerehrungsregie, OnOneScreenTheDisplayGetsTheRoomBesideTheControl) {
    ScriptedMessages msgs;
    ui::installiereBildschirmpassung();
    ui::setViewWidth(1024);
    MeetBuilder b;
    Meet& m = b.meet();
    for (int platz = 1; platz <= 3; ++platz)
        StoreCeremonyPlaces(m, platzEintrag(QStringLiteral("W#0001#   1"), QStringLiteral("100m Freistil"), QStringLiteral("AK 1"),
                                            platz, QStringLiteral("Name %1").arg(platz)));
    TSiegerehrung_Regie d(m);
    d.Scalieren();
    d.show();
    // The user clicks a control that is on the screen, with its frame if it has one.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // The lists are filled one turn of the event loop after the showing.
    QPushButton* eintrag = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (eintrag = d.Listenbereich[0]->widget()->findChild<QPushButton*>()) != nullptr; }));
    eintrag->click();
    const QRect bereich = d.screen()->availableGeometry();
    ASSERT_EQ(bereich, QRect(0, 0, 1366, 768));
    QStringList argumente;
    setzeProgrammstarter([&](const QString&, const QStringList& args, const QString&) {
        argumente = args;
        return true;
    });
    d.Monitor_startenClick();
    setzeProgrammstarter({});
    ASSERT_EQ(argumente.size(), 2);
    EXPECT_EQ(argumente[0], m.diskPath(kAktSiegerehrungDat));
    const std::optional<QRect> anzeige = ui::rahmenAusText(argumente[1]);
    ASSERT_TRUE(anzeige.has_value()) << argumente[1].toStdString();
    // The window system reports the control's move to the corner and its narrower
    // form in its own time. (Not arriving, what follows fails on its own.)
    static_cast<void>(QTest::qWaitFor([&] {
        return d.frameGeometry().topLeft() == bereich.topLeft() && !anzeige->intersects(d.frameGeometry());
    }));
    const QRect regie = d.frameGeometry();
    EXPECT_TRUE(bereich.contains(regie));
    EXPECT_TRUE(bereich.contains(*anzeige));
    EXPECT_FALSE(anzeige->intersects(regie)) << argumente[1].toStdString();
    // Large enough to read names, times and places: half the screen at least.
    EXPECT_GE(anzeige->width(), bereich.width() / 2);
    // The control's buttons all in view in its narrow form.
    for (QAbstractButton* k : d.findChildren<QAbstractButton*>())
        if (k->isVisible() && !k->text().startsWith(QStringLiteral("Wettkampf"))) {
            EXPECT_TRUE(d.rect().contains(QRect(k->mapTo(&d, QPoint(0, 0)), k->size()))) << k->text().toStdString();
        }
    ui::setViewWidth(640);
}

// The compact control in the largest views: after "Monitor starten" every button,
// the preview and the captions lie whole inside the window, none over another, and
// no caption is cut ("geehrt:" below the output buttons).
TEST(Siegerehrungsregie, TheCompactControlShowsEveryButtonAndCaptionWholeInEveryLargeView) {
    ScriptedMessages msgs;
    ui::installiereBildschirmpassung();
    // In the program's font (Arial, Liberation Sans standing in for it).
    const QFont vorher = QApplication::font();
    QFont arial = vorher;
    arial.setFamily(QStringLiteral("Arial"));
    QApplication::setFont(arial);
    for (const int ansicht : {1280, 1600}) {
        SCOPED_TRACE(ansicht);
        ui::setViewWidth(ansicht);
        MeetBuilder b;
        Meet& m = b.meet();
        for (int platz = 1; platz <= 3; ++platz)
            StoreCeremonyPlaces(m, platzEintrag(QStringLiteral("W#0001#   1"), QStringLiteral("100m Freistil"), QStringLiteral("AK 1"),
                                                platz, QStringLiteral("Name %1").arg(platz)));
        TSiegerehrung_Regie d(m);
        d.Scalieren();
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        QPushButton* eintrag = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (eintrag = d.Listenbereich[0]->widget()->findChild<QPushButton*>()) != nullptr; }));
        eintrag->click();
        setzeProgrammstarter([](const QString&, const QStringList&, const QString&) { return true; });
        d.Monitor_startenClick();
        setzeProgrammstarter({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
        // The window gets no more than the screen less its frame: the layout fits that,
        // or its parts are pressed over each other.
        const QMargins rahmen = ui::rahmenVon(&d);
        const QSize minimum = d.layout()->totalMinimumSize();
        EXPECT_LE(minimum.height(), d.screen()->availableGeometry().height() - rahmen.top() - rahmen.bottom());
        EXPECT_LE(minimum.width(), d.screen()->availableGeometry().width() / 2);

        // What the user must see and reach: the preview, every button and every caption.
        std::vector<QWidget*> teile{d.Vorschau};
        for (QWidget* w : d.findChildren<QWidget*>()) {
            if (!w->isVisible() || d.Vorschau->isAncestorOf(w) || !w->parentWidget()) continue;
            if (d.Listenbereich[0]->isAncestorOf(w) || d.Listenbereich[1]->isAncestorOf(w) || d.Listenbereich[2]->isAncestorOf(w))
                continue;
            if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w)) {
                if (qobject_cast<QTabWidget*>(w->parentWidget()) || w->parentWidget()->inherits("QTabBar")) continue;
                teile.push_back(w);
            }
        }
        const auto rechteck = [&](QWidget* w) { return QRect(w->mapTo(&d, QPoint(0, 0)), w->size()); };
        for (QWidget* w : teile) {
            const QString name = w->objectName() + QLatin1Char('/') +
                                 (qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                  : qobject_cast<QAbstractButton*>(w) ? qobject_cast<QAbstractButton*>(w)->text()
                                                                       : QString());
            EXPECT_TRUE(d.rect().contains(rechteck(w))) << name.toStdString();
            if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().contains(u'\n')) {
                EXPECT_GE(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(l->text())) << name.toStdString();
            }
            if (auto* k = qobject_cast<QAbstractButton*>(w)) {
                EXPECT_GE(k->width(), k->sizeHint().width()) << name.toStdString();
            }
            for (QWidget* anderer : teile) {
                if (anderer != w && !w->isAncestorOf(anderer) && !anderer->isAncestorOf(w)) {
                    EXPECT_FALSE(rechteck(w).intersects(rechteck(anderer)))
                        << name.toStdString() << " / " << anderer->objectName().toStdString();
                }
            }
        }
    }
    QApplication::setFont(vorher);
    ui::setViewWidth(640);
}
