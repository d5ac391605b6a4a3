// The ceremony display on the hand-over files as the ceremony control writes them:
// each step of a ceremony drawn at its place, in its colours, and the last good
// picture kept when a file is damaged or being rewritten.
#include "ehrungsanzeige.h"
#include "ehrungsanzeigekanal.h"
#include "einzelanzeige.h"
#include "tlormida.h"

#include "awards/siegerehrungsregie.h"
#include "meetbuilder.h"
#include "warten.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QFile>
#include <QImage>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace wellar;
using namespace wellar::lormida;
using wellar::test::MeetBuilder;

namespace {

// Pixels of exactly `farbe` inside `r` (the cores of large glyphs are not blended).
int farbpixel(const QImage& bild, const QRect& r, const QColor& farbe) {
    int n = 0;
    const QRect b = r.intersected(bild.rect());
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x)
            if (bild.pixelColor(x, y).rgb() == farbe.rgb()) ++n;
    return n;
}

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreibe(const QString& pfad, const QByteArray& b) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
}

// A meet folder and the ceremony control's display logic writing into it.
struct Zeremonie {
    MeetBuilder b;
    Siegerehrungsregie regie{[this](const AktSiegerehrungSatz& s, const QStringList& ini) {
        schreibeUebergabe(b.meet(), s, ini);
    }};
    QString dat() { return b.meet().diskPath(kAktSiegerehrungDat); }
    QString ini() { return b.meet().diskPath(kAktSiegerehrungIni); }

    Zeremonie() {
        regie.aktivieren();
        Siegerehrungseintrag e;
        e.knopf = {"Wettkampf 100m Freistil", "weiblich", "Jahrgang 2012"};
        e.memo = {"1#Anna Berg#SV Nord#1:00,00#", "2#Berta Kraus#SC Süd#1:01,00#", "3#Clara Lang#WSC Wien#1:02,00#",
                  " # # # #"};
        regie.zeigeVorschau(vorschauAus(e));
    }
};

struct Fenster {
    explicit Fenster(const QString& dat) : w(dat) { w.resize(960, 540); }
    TLormida w;
    QImage bild() { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QRect pixel(const QRect& r) const { return massstabFuer(w.size()).abbilde(r); }
};

} // namespace

// Title, third, second and first place in turn, as the control reveals them: every
// text stands in its rectangle (record units scaled to the window) in its colour,
// the circles show the places, nothing else is drawn.
TEST(Lormida, DrawsEveryStepOfACeremonyAtItsPlace) {
    Zeremonie z;
    Fenster f(z.dat());
    const Anzeigefarben farben;
    struct Schritt {
        const char* knopf;
        QString bloecke;  // blocks with text
    } schritte[] = {{"T", "0"}, {"B", "03"}, {"S", "023"}, {"G", "0123"}};
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.knopf);
        switch (s.knopf[0]) {
        case 'T': z.regie.klickT(true); break;
        case 'B': z.regie.klickB(true); break;
        case 'S': z.regie.klickS(true); break;
        default: z.regie.klickG(true); break;
        }
        f.w.neuLaden();
        const AktSiegerehrungSatz satz = z.regie.satz();
        const QImage bild = f.bild();
        for (int b = 0; b < 5; ++b)
            for (int l = 0; l < 3; ++l) {
                const size_t i = size_t(3 * b + l);
                const Anzeigezeile& zeile = f.w.inhalt().zeilen[i];
                EXPECT_EQ(zeile.rechteck, QRect(satz.Links[i], satz.Oben[i], satz.Breite[i], satz.Hoehe[i])) << b << "/" << l;
                EXPECT_EQ(zeile.text, satz.Texte[i].text());
                const bool gezeigt = s.bloecke.contains(QString::number(b));
                EXPECT_EQ(zeile.text.isEmpty(), !gezeigt) << b << "/" << l;
                const QColor farbe = b == 0 ? farben.titel : (l == 0 ? farben.name : farben.verein);
                if (gezeigt) {
                    EXPECT_GT(farbpixel(bild, f.pixel(zeile.rechteck), farbe), 20) << b << "/" << l;
                }
            }
        // The places come from the record: block b holds place b.
        for (int b = 1; b <= 3; ++b) {
            const bool gezeigt = s.bloecke.contains(QString::number(b));
            EXPECT_EQ(f.w.inhalt().platz[size_t(b - 1)], gezeigt ? b : 0);
            const QRect k = f.pixel(kreisRechteck(f.w.inhalt(), b));
            EXPECT_EQ(farbpixel(bild, k, kreisFuellung(b)) > 50, gezeigt) << "circle " << b;
        }
        // The title text does not spill: below the title block only places are drawn.
        EXPECT_EQ(farbpixel(bild, bild.rect(), farben.titel),
                  farbpixel(bild, f.pixel(QRect(0, 0, kDesignBreite, 70 * 4)), farben.titel));
        EXPECT_EQ(bild.pixelColor(2, 2), farben.hintergrund);
    }
    EXPECT_TRUE(f.w.protokoll().isEmpty()) << f.w.protokoll().join('\n').toStdString();
    // "L" clears the screen to the background.
    z.regie.klickL();
    f.w.neuLaden();
    const QImage leer = f.bild();
    EXPECT_EQ(farbpixel(leer, leer.rect(), farben.hintergrund), leer.width() * leer.height());
}

// The colours and the picture of the ini; a damaged line keeps its setting, a
// picture outside the meet folder is refused; both are logged, never asked.
TEST(Lormida, AppliesTheIniColoursAndPicture) {
    Zeremonie z;
    z.regie.farben.hintergrund = QStringLiteral("010,020,030");
    z.regie.farben.titel = QStringLiteral("200,000,000");
    z.regie.farben.name = QStringLiteral("000,128,000");
    z.regie.farben.verein = QStringLiteral("250,250,000");
    z.regie.klickA();
    Fenster f(z.dat());
    QImage bild = f.bild();
    EXPECT_EQ(f.w.farben().hintergrund, QColor(10, 20, 30));
    EXPECT_EQ(bild.pixelColor(2, 2), QColor(10, 20, 30));
    EXPECT_GT(farbpixel(bild, f.pixel(f.w.inhalt().zeilen[0].rechteck), QColor(200, 0, 0)), 20);
    EXPECT_GT(farbpixel(bild, f.pixel(f.w.inhalt().zeilen[3].rechteck), QColor(0, 128, 0)), 20);
    EXPECT_GT(farbpixel(bild, f.pixel(f.w.inhalt().zeilen[4].rechteck), QColor(250, 250, 0)), 20);

    // The picture in the meet's Grafik folder, named as the set-up dialog stores it.
    QDir().mkpath(z.b.meet().path("Grafik"));
    QImage rot(16, 9, QImage::Format_RGB32);
    rot.fill(QColor(255, 0, 0));
    ASSERT_TRUE(rot.save(z.b.meet().path("Grafik/Bild.png")));
    z.regie.farben.bild = QStringLiteral("Grafik\\Bild.png");
    z.regie.klickA();
    f.w.neuLaden();
    EXPECT_TRUE(f.w.hatBild());
    EXPECT_EQ(f.bild().pixelColor(2, 2), QColor(255, 0, 0));

    // A damaged colour line: the rest is taken, that colour stays, one log line.
    QByteArray ini = lies(z.ini());
    ini.replace("Titelfarbe  200,000,000", "Titelfarbe  rot");
    ini.replace("Textfarbe1  000,128,000", "Textfarbe1  000,064,000");
    schreibe(z.ini(), ini);
    f.w.neuLaden();
    EXPECT_EQ(f.w.farben().titel, QColor(200, 0, 0));
    EXPECT_EQ(f.w.farben().name, QColor(0, 64, 0));
    ASSERT_EQ(f.w.protokoll().size(), 1);
    EXPECT_TRUE(f.w.protokoll()[0].contains(QStringLiteral("Titelfarbe"))) << f.w.protokoll()[0].toStdString();

    // A picture path leading out of the meet folder is not shown.
    z.regie.farben.bild = QStringLiteral("..\\..\\Bild.png");
    z.regie.klickA();
    f.w.neuLaden();
    EXPECT_FALSE(f.w.hatBild());
    EXPECT_TRUE(f.w.protokoll().last().contains(QStringLiteral("nicht im Veranstaltungsordner")));
}

// A record being rewritten (cut short or gone for a moment) or damaged keeps the
// last good picture; the cause is logged once.
TEST(Lormida, KeepsTheLastPictureWhileARecordIsCutShortOrDamaged) {
    Zeremonie z;
    z.regie.klickA();
    const QByteArray gut = lies(z.dat());
    ASSERT_EQ(gut.size(), 919);
    Fenster f(z.dat());
    const Anzeigeinhalt vorher = f.w.inhalt();
    ASSERT_EQ(vorher.zeilen[3].text, QStringLiteral("Anna Berg"));
    const QImage bildVorher = f.bild();

    QByteArray platz9 = gut;
    platz9[915] = 9;
    QByteArray schrift = gut;
    schrift[120] = char(0xff), schrift[121] = char(0x7f);
    const struct {
        const char* was;
        QByteArray inhalt;
        bool geloggt;
    } faelle[] = {
        {"cut short", gut.left(500), true},
        {"empty", QByteArray(), true},
        {"longer than a record", gut + "x", true},
        {"place 9", platz9, true},
        {"font size 32767", schrift, true},
        {"missing", QByteArray("-"), false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const qsizetype logVorher = f.w.protokoll().size();
        if (fall.inhalt == "-")
            QFile::remove(z.dat());
        else
            schreibe(z.dat(), fall.inhalt);
        f.w.neuLaden();
        EXPECT_TRUE(f.w.inhalt() == vorher);
        EXPECT_TRUE(f.bild() == bildVorher);
        EXPECT_EQ(f.w.protokoll().size(), logVorher + (fall.geloggt ? 1 : 0));
        // Read again unchanged: not logged a second time.
        f.w.neuLaden();
        EXPECT_EQ(f.w.protokoll().size(), logVorher + (fall.geloggt ? 1 : 0));
    }
    schreibe(z.dat(), gut);
    f.w.neuLaden();
    EXPECT_TRUE(f.w.inhalt() == vorher);
}

// The display follows the control without being told: the next step appears by itself.
TEST(Lormida, FollowsTheControlByItself) {
    Zeremonie z;
    Fenster f(z.dat());
    QSignalSpy gezeichnet(&f.w, &TLormida::neuGezeichnet);
    z.regie.klickT(true);
    ASSERT_TRUE(gezeichnet.wait(wellar::test::kWartefristMs));
    EXPECT_EQ(f.w.inhalt().zeilen[0].text, QStringLiteral("Wettkampf 100m Freistil"));
    z.regie.klickB(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.w.inhalt().zeilen[9].text == QStringLiteral("Clara Lang"); }, wellar::test::kWartefristMs));
    EXPECT_EQ(f.w.inhalt().zeilen[3].text, QString());
}

TEST(Lormida, EscapeEndsAndF11TogglesFullScreen) {
    Zeremonie z;
    Fenster f(z.dat());
    f.w.showFullScreen();
    QTest::keyClick(&f.w, Qt::Key_F11);
    EXPECT_FALSE(f.w.isFullScreen());
    QTest::keyClick(&f.w, Qt::Key_F11);
    EXPECT_TRUE(f.w.isFullScreen());
    QTest::keyClick(&f.w, Qt::Key_Escape);
    EXPECT_FALSE(f.w.isVisible());
}

// On a laptop with one screen the display opens as a window in the upper right
// quarter: the ceremony control keeps the focus and the rest of the screen; F11
// switches to full screen and back to that window.
TEST(Lormida, WithOneScreenTheDisplayOpensInAWindowBesideTheControl) {
    Zeremonie z;
    TLormida w(z.dat());
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    const QRect bereich = QGuiApplication::primaryScreen()->availableGeometry();
    w.zeigeAnfangs();
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isFullScreen());
    EXPECT_TRUE(w.testAttribute(Qt::WA_ShowWithoutActivating));
    const QRect fenster = w.frameGeometry();
    EXPECT_TRUE(bereich.contains(fenster));
    EXPECT_GE(fenster.left(), bereich.center().x() - 20);
    EXPECT_LE(fenster.bottom(), bereich.center().y() + 20);
    QTest::keyClick(&w, Qt::Key_F11);
    EXPECT_TRUE(w.isFullScreen());
    QTest::keyClick(&w, Qt::Key_F11);
    EXPECT_FALSE(w.isFullScreen());
    QApplication::processEvents();
    EXPECT_EQ(w.frameGeometry(), fenster);
}

// Started by the control with the frame it left free beside it: the display's frame,
// title bar included, lies in that room and on the screen; its title is not the
// control's.
TEST(Lormida, TheDisplayTakesTheRoomTheControlLeftAndHasATitleOfItsOwn) {
    Zeremonie z;
    TLormida w(z.dat());
    const QRect bereich = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect neben(900, 0, 466, 262);
    w.zeigeAnfangs(neben);
    QApplication::processEvents();
    EXPECT_TRUE(neben.contains(w.frameGeometry())) << w.frameGeometry().x() << "," << w.frameGeometry().width();
    EXPECT_TRUE(bereich.contains(w.frameGeometry()));
    EXPECT_NE(w.windowTitle(), QStringLiteral("Siegerehrung"));
    EXPECT_FALSE(w.windowTitle().isEmpty());
    // Working in the control does not bury it under the main window.
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// One display per meet folder (its name in any case): a second start asks the
// first to come to the front; another meet gets its own.
TEST(Lormida, ASecondStartForTheSameMeetBringsTheFirstToTheFront) {
    QTemporaryDir a, b;
    Einzelanzeige erste(a.path());
    ASSERT_TRUE(erste.uebernehme());
    QSignalSpy vorn(&erste, &Einzelanzeige::nachVorn);
    Einzelanzeige zweite(a.path() + QStringLiteral("/"));
    EXPECT_FALSE(zweite.uebernehme());
    EXPECT_TRUE(vorn.wait(wellar::test::kWartefristMs));
    EXPECT_EQ(Einzelanzeige::socketName(a.path()), Einzelanzeige::socketName(a.path().toUpper()));
    Einzelanzeige andere(b.path());
    EXPECT_TRUE(andere.uebernehme());

    // The control's end closes the display of its meet, not another's.
    QWidget anzeige, andereAnzeige;
    verbinde(erste, anzeige);
    verbinde(andere, andereAnzeige);
    anzeige.show();
    andereAnzeige.show();
    QLocalSocket s;
    s.connectToServer(ui::ehrungsanzeigeKanal(a.path()));
    ASSERT_TRUE(s.waitForConnected(wellar::test::kWartefristMs));
    s.write(ui::kAnzeigeBeenden);
    ASSERT_TRUE(s.waitForBytesWritten(wellar::test::kWartefristMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !anzeige.isVisible(); }, wellar::test::kWartefristMs));
    EXPECT_TRUE(andereAnzeige.isVisible());
}
