#include "hinweisdialog.h"
#include "scaling.h"
#include "tastenvorlauf.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace wellar;
using namespace wellar::ui;

namespace {

std::string s(const QString& t) { return t.toStdString(); }

void bildDatei(const QString& pfad, int w, int h, QColor farbe) {
    QImage bild(w, h, QImage::Format_RGB32);
    bild.fill(farbe);
    ASSERT_TRUE(bild.save(pfad, "PNG")) << s(pfad);
}

class HinweisTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        for (const char* ordner : {"640", "800", "1024"}) ASSERT_TRUE(QDir(tmp.path()).mkpath(QLatin1String(ordner)));
        setProgrammordner(tmp.path());
        setViewWidth(640);
        setHauptfensterPosition(0, 0);
        setHinweisKlang([this](char art) { klaenge.push_back(art); });
        altStufe = meldungsStufe();
        setMeldungsStufe(0);
    }
    void TearDown() override {
        setHinweisKlang(nullptr);
        setViewWidth(640);
        setProgrammordner(QString());
        setMeldungsAnzeige(nullptr);
        setMeldungsStufe(altStufe);
    }
    QString ordner640() const { return tmp.path() + QStringLiteral("/640/"); }

    // Fills a form as ZeigeMeldung does, at the current view size, and shows it.
    void fuelle(THinweis& f, const QString& text, int anzahl, int vorgabeSchalter, std::array<int, 4> k, char art = 'C',
                bool klang = false, bool zeigen = true) {
        f.Scalieren();
        QFont schrift = f.font();
        schrift.setPointSize(hauptfensterSchriftgroesse());
        f.setFont(schrift);
        f.Vorbereiten(text, anzahl, vorgabeSchalter, k[0], k[1], k[2], k[3], art, klang);
        if (zeigen) f.show();
    }

    // Calls ZeigeMeldung through the installed dialog; `aktion` runs on the shown form
    // once it is on screen and takes keys.
    int zeigeMitAktion(std::function<int()> aufruf, std::function<void(THinweis*)> aktion, bool* gezeigt = nullptr) {
        HinweisAnzeige anzeige;
        setMeldungsAnzeige(&anzeige);
        QTimer t;
        t.setInterval(1);
        bool war = false;
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto* f = qobject_cast<THinweis*>(QApplication::activeModalWidget());
            if (!f || war || !frageNimmtTasten()) return;
            war = true;
            aktion(f);
            if (f->isVisible()) f->done(-99); // never leave a test hanging
        });
        t.start();
        const int r = aufruf();
        setMeldungsAnzeige(nullptr);
        if (gezeigt) *gezeigt = war;
        return r;
    }

    QTemporaryDir tmp;
    std::vector<char> klaenge;
    int16_t altStufe = 0;
};

void druecke(THinweis* f, Qt::Key taste) {
    QWidget* ziel = f->focusWidget() ? f->focusWidget() : f;
    QTest::keyClick(ziel, taste);
}

} // namespace

TEST_F(HinweisTest, LevelRuleShowsOnlyToLowerLevels) {
    struct Fall {
        int16_t benutzer;
        int stufe;
        bool gezeigt;
    };
    for (const Fall& c : {Fall{2, 2, false}, Fall{1, 2, true}, Fall{100, 3, false}, Fall{2, 3, true}, Fall{0, 1, true},
                          Fall{1, 1, false}}) {
        setMeldungsStufe(c.benutzer);
        bool gezeigt = false;
        const int r = zeigeMitAktion(
            [&] { return ZeigeMeldung(QStringLiteral("Frage?"), 2, 1, skJa, skNein, 0, 0, 'C', c.stufe, 7, true); },
            [](THinweis* f) { f->Schalter1->click(); }, &gezeigt);
        EXPECT_EQ(gezeigt, c.gezeigt) << c.benutzer << " " << c.stufe;
        EXPECT_EQ(r, c.gezeigt ? 6 : 7);
        // No sound either for a message that is not shown.
        EXPECT_EQ(klaenge.size(), c.gezeigt ? 1u : 0u);
        klaenge.clear();
    }
}

TEST_F(HinweisTest, JaNeinWithFocusOnNeinAnswersSevenOnEnter) {
    QString fokus;
    const int r = zeigeMitAktion(
        [] { return ZeigeMeldung(QStringLiteral("Löschen ?"), 2, 2, skJa, skNein, 0, 0, 'C', 3, 0, false); },
        [&](THinweis* f) {
            fokus = f->focusWidget() ? f->focusWidget()->objectName() : QString();
            druecke(f, Qt::Key_Return);
        });
    EXPECT_EQ(fokus, QStringLiteral("Schalter3"));
    EXPECT_EQ(r, 7);
}

TEST_F(HinweisTest, ButtonRowsFocusAndDefault) {
    struct Fall {
        int anzahl;
        int vorgabe;
        std::array<int, 4> kinds;
        QStringList sichtbar;
        QString fokus;
        QString standard; // the form's default button, empty when none
    };
    const std::vector<Fall> faelle = {
        {1, 3, {skOK, 0, 0, 0}, {"Schalter2"}, "Schalter2", "Schalter2"},
        {2, 1, {skJa, skNein, 0, 0}, {"Schalter1", "Schalter3"}, "Schalter1", "Schalter1"},
        {2, 5, {skOK, skAbbruch, 0, 0}, {"Schalter1", "Schalter3"}, "Schalter3", "Schalter1"},
        {2, 1, {skNein, skJa, 0, 0}, {"Schalter1", "Schalter3"}, "Schalter1", ""},
        {3, 2, {skJa, skNein, skAbbruch, 0}, {"Schalter1", "Schalter2", "Schalter3"}, "Schalter2", "Schalter1"},
        {4, 4, {skJa, skAlle, skNein, skEigener}, {"Schalter41", "Schalter42", "Schalter43", "Schalter44"},
         "Schalter44", "Schalter41"},
    };
    for (const auto& c : faelle) {
        THinweis f;
        fuelle(f, QStringLiteral("Text"), c.anzahl, c.vorgabe, c.kinds, 'C', false, false);
        // The default button as the form sets it, before a focused button takes the role.
        QString standard;
        for (QPushButton* b : f.findChildren<QPushButton*>())
            if (b->isDefault()) standard = b->objectName();
        EXPECT_EQ(standard, c.standard) << c.anzahl;
        f.show();
        QStringList sichtbar;
        for (QPushButton* b : f.schalterReihe()) sichtbar << b->objectName();
        EXPECT_EQ(sichtbar, c.sichtbar) << c.anzahl;
        ASSERT_TRUE(f.focusWidget());
        EXPECT_EQ(f.focusWidget()->objectName(), c.fokus) << c.anzahl;
        EXPECT_EQ(f.Gruppe4->isHidden(), c.anzahl < 4);
    }
}

TEST_F(HinweisTest, OneButtonEscapeDoesNothingEnterAnswersOne) {
    bool offenNachEscape = false;
    const int r = zeigeMitAktion(
        [] { return ZeigeMeldung(QStringLiteral("Fertig."), 1, 1, skOK, 0, 0, 0, 'I', 3, 0, false); },
        [&](THinweis* f) {
            druecke(f, Qt::Key_Escape);
            offenNachEscape = f->isVisible();
            druecke(f, Qt::Key_Return);
        });
    EXPECT_TRUE(offenNachEscape);
    EXPECT_EQ(r, 1);
}

TEST_F(HinweisTest, EscapePressesTheFirstCancelOrNoButton) {
    struct Fall {
        int anzahl;
        std::array<int, 4> kinds;
        int ergebnis; // 0: stays open
    };
    for (const Fall& c : {Fall{2, {skJa, skNein, 0, 0}, 7}, Fall{2, {skOK, skAbbruch, 0, 0}, 2},
                          Fall{3, {skJa, skAbbrechen, skNein, 0}, 7}, Fall{3, {skNochmal, skIgnorieren, skAbbrechen, 0}, 0},
                          Fall{4, {skJa, skAlle, skNein, skEigener}, 7}}) {
        THinweis f;
        fuelle(f, QStringLiteral("?"), c.anzahl, 1, c.kinds);
        druecke(&f, Qt::Key_Escape);
        EXPECT_EQ(f.isVisible(), c.ergebnis == 0) << c.kinds[0] << c.kinds[1];
        if (c.ergebnis) {
            EXPECT_EQ(f.result(), c.ergebnis);
        }
    }
}

TEST_F(HinweisTest, FourButtonsMastersAndAlle) {
    {
        THinweis f;
        fuelle(f, QStringLiteral("Altersklassen ?"), 4, 1, {skJa, skAlle, skNein, skEigener});
        EXPECT_EQ(f.Schalter41->text(), QStringLiteral("Ja"));
        EXPECT_EQ(f.Schalter42->text(), QStringLiteral("Alle"));
        EXPECT_EQ(f.Schalter43->text(), QStringLiteral("Nein"));
        EXPECT_EQ(f.Schalter44->text(), QStringLiteral("Masters"));
        // Hidden buttons carry the caption of their kind too.
        EXPECT_EQ(f.Schalter1->text(), QStringLiteral("???"));
        f.Schalter44->click();
        EXPECT_EQ(f.result(), 2);
    }
    {
        THinweis f;
        fuelle(f, QStringLiteral("Altersklassen ?"), 4, 1, {skJa, skAlle, skNein, skEigener});
        f.Schalter42->click();
        EXPECT_EQ(f.result(), mrAlle);
    }
}

TEST_F(HinweisTest, ResultsOfTheButtonKinds) {
    struct Fall {
        int kind;
        int ergebnis; // 0: stays open
    };
    for (const Fall& c : {Fall{skOK, 1}, Fall{skAbbruch, 2}, Fall{skHilfe, 0}, Fall{skJa, 6}, Fall{skNein, 7},
                          Fall{skEnde, 2}, Fall{skAbbrechen, 3}, Fall{skNochmal, 4}, Fall{skIgnorieren, 5},
                          Fall{skAlle, 12}, Fall{skEigener, 0}}) {
        THinweis f;
        fuelle(f, QStringLiteral("?"), 3, 1, {skOK, c.kind, skOK, 0});
        EXPECT_EQ(f.Schalter2->text(), schalterText(c.kind)) << c.kind;
        f.Schalter2->click();
        EXPECT_EQ(f.isVisible(), c.ergebnis == 0) << c.kind;
        if (c.ergebnis) {
            EXPECT_EQ(f.result(), c.ergebnis) << c.kind;
        }
    }
    THinweis f;
    fuelle(f, QStringLiteral("?"), 1, 1, {skOK, 0, 0, 0});
    f.close();
    EXPECT_EQ(f.result(), 2);
}

TEST_F(HinweisTest, TextLinesCentringFontAndScrollBar) {
    struct Fall {
        int breite;
        int zeilen;
        int leer;
        bool klein;
        bool rollbalken;
    };
    const std::vector<Fall> faelle = {
        {640, 1, 3, false, false}, {640, 2, 3, false, false}, {640, 3, 2, false, false}, {640, 4, 2, false, false},
        {640, 5, 1, false, false}, {640, 6, 1, false, false}, {640, 7, 0, false, false}, {640, 8, 0, true, false},
        {1024, 8, 0, false, false}, {1024, 9, 0, true, false}, {1024, 10, 0, true, true}, {640, 12, 0, true, true},
    };
    for (const auto& c : faelle) {
        setViewWidth(c.breite);
        QStringList text;
        for (int i = 1; i <= c.zeilen; ++i) text << QStringLiteral("Zeile %1").arg(i);
        THinweis f;
        fuelle(f, text.join(QLatin1Char('\n')), 1, 1, {skOK, 0, 0, 0}, 'I');
        const QStringList z = f.zeilen();
        ASSERT_EQ(z.size(), c.zeilen + c.leer) << c.breite << "/" << c.zeilen;
        for (int i = 0; i < c.leer; ++i) EXPECT_TRUE(z[i].isEmpty());
        EXPECT_EQ(z[c.leer], QStringLiteral("Zeile 1"));
        const int normal = hauptfensterSchriftgroesse();
        const int erwartet = c.klein ? (c.breite == 640 ? 6 : 10) : normal;
        EXPECT_EQ(f.Textfeld->font().pointSize(), erwartet) << c.breite << "/" << c.zeilen;
        EXPECT_EQ(f.Textfeld->verticalScrollBarPolicy(),
                  c.rollbalken ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff)
            << c.breite << "/" << c.zeilen;
        // Closing gives the text field the form's font back.
        f.done(1);
        EXPECT_EQ(f.Textfeld->font().pointSize(), normal);
    }
    // An empty text is one empty line, with three above it.
    THinweis f;
    fuelle(f, QString(), 1, 1, {skOK, 0, 0, 0});
    EXPECT_EQ(f.zeilen().size(), 4);
}

TEST_F(HinweisTest, KindsCaptionPictureColourAndSound) {
    bildDatei(ordner640() + QStringLiteral("frage.gif"), 20, 20, Qt::green);
    bildDatei(ordner640() + QStringLiteral("warnung.gif"), 20, 20, Qt::yellow);
    struct Fall {
        char art;
        QString titel;
        QLabel* THinweis::*bild;
        bool bildDa;
        QColor panel;
        bool klang;
    };
    const std::vector<Fall> faelle = {
        {'C', "Frage", &THinweis::Fragezeichen, true, QColor(51, 204, 102), true},
        {'E', "Fehler", &THinweis::Hand, false, Qt::red, true},
        {'I', "Hinweis", &THinweis::Auskunft, false, Qt::blue, true},
        {'W', "Warnung", &THinweis::Ausrufezeichen, true, Qt::yellow, true},
        {'X', "Dialog", nullptr, false, Qt::blue, false},
    };
    for (const auto& c : faelle) {
        klaenge.clear();
        THinweis f;
        fuelle(f, QStringLiteral("Text"), 2, 1, {skJa, skNein, 0, 0}, c.art, true);
        EXPECT_EQ(f.windowTitle(), c.titel);
        for (QLabel* l : {f.Fragezeichen, f.Hand, f.Auskunft, f.Ausrufezeichen, f.Tipp}) {
            const bool soll = c.bild && l == f.*(c.bild) && c.bildDa;
            EXPECT_EQ(l->isVisibleTo(&f), soll) << c.art << " " << s(l->objectName());
        }
        EXPECT_EQ(f.Gruppe3->palette().color(QPalette::Window), c.panel) << c.art;
        EXPECT_EQ(f.palette().color(QPalette::Window), QColor(Qt::white)) << c.art;
        EXPECT_EQ(klaenge, c.klang ? std::vector<char>{c.art} : std::vector<char>{}) << c.art;
    }
}

TEST_F(HinweisTest, TipOfTheDayLoadsItsPictureAndTurnsAqua) {
    bildDatei(ordner640() + QStringLiteral("T2.png"), 50, 50, Qt::red);
    const int r = zeigeMitAktion(
        [] { return ZeigeMeldung(QStringLiteral("Tipp"), 1, 1, skOK, 0, 0, 0, 'T', 3, 2, false); },
        [](THinweis* f) {
            EXPECT_EQ(f->BildNr, 2);
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Tipp des Tages"));
            ASSERT_TRUE(f->Tipp->isVisibleTo(f));
            EXPECT_EQ(f->Tipp->pixmap().toImage().pixelColor(10, 10), QColor(Qt::red));
            EXPECT_EQ(f->palette().color(QPalette::Window), QColor(0, 255, 255));
            EXPECT_EQ(f->Gruppe3->palette().color(QPalette::Window), QColor(0, 255, 255));
            EXPECT_EQ(f->Textfeld->x(), 116);
            EXPECT_EQ(f->Textfeld->width(), 269);
            f->Schalter2->click();
        });
    EXPECT_EQ(r, 1);

    // Without its file the tip keeps the built-in picture instead of failing.
    THinweis f;
    f.BildNr = 5;
    fuelle(f, QStringLiteral("Tipp"), 1, 1, {skOK, 0, 0, 0}, 'T');
    EXPECT_TRUE(f.Tipp->isVisibleTo(&f));
    EXPECT_FALSE(f.Tipp->pixmap().isNull());
}

TEST_F(HinweisTest, ScalierenIn1024ViewRelativeToMainWindow) {
    setViewWidth(1024);
    setHauptfensterPosition(100, 50);
    THinweis f;
    f.Scalieren();
    EXPECT_EQ(f.pos(), QPoint(353 + 100, 201 + 50));
    EXPECT_EQ(f.size(), QSize(646, 320));
    EXPECT_EQ(f.font().pointSize(), 12);
    EXPECT_EQ(f.Schalter2->geometry(), QRect(166, 17, 116, 49));
    EXPECT_EQ(f.Panel1->geometry(), QRect(12, 25, 628, 180));
}

TEST(Scaling, GenericDialogScaling) {
    setViewWidth(1024);
    setHauptfensterPosition(10, 20);
    QDialog d;
    d.move(221, 126);
    d.resize(410, 300);
    QFont f = d.font();
    f.setPointSize(8);
    d.setFont(f);
    auto* frei = new QLabel(QStringLiteral("frei"), &d);
    frei->setGeometry(10, 11, 100, 21);
    QFont eigene = frei->font();
    eigene.setPointSize(10);
    frei->setFont(eigene);
    auto* folgt = new QLabel(QStringLiteral("folgt"), &d);
    folgt->setGeometry(0, 40, 50, 20);
    auto* box = new QWidget(&d);
    box->setGeometry(0, 100, 200, 100);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(5, 5, 5, 5);
    auto* imLayout = new QLabel(QStringLiteral("im Layout"));
    imLayout->setFixedWidth(50);
    layout->addWidget(imLayout);

    Scalieren(&d);
    EXPECT_EQ(d.pos(), QPoint(353 + 10, 201 + 20));
    EXPECT_EQ(d.size(), QSize(656, 480));
    EXPECT_EQ(d.font().pointSize(), 12);
    EXPECT_EQ(frei->geometry(), QRect(16, 17, 160, 33));
    EXPECT_EQ(frei->font().pointSize(), 16);
    EXPECT_EQ(folgt->font().pointSize(), 12);
    EXPECT_EQ(imLayout->minimumWidth(), 80);
    EXPECT_EQ(imLayout->maximumWidth(), 80);
    EXPECT_EQ(layout->contentsMargins(), QMargins(8, 8, 8, 8));
    EXPECT_EQ(skaliert(-7, 800), -8);
    setViewWidth(640);
    setHauptfensterPosition(0, 0);
}

TEST(Scaling, ViewWidthsAndMainFontSize) {
    for (auto [breite, punkte] : std::vector<std::pair<int, int>>{{640, 8}, {800, 10}, {1024, 12}, {1200, 15},
                                                                  {1280, 16}, {1600, 20}}) {
        ASSERT_TRUE(setViewWidth(breite));
        EXPECT_EQ(hauptfensterSchriftgroesse(), punkte);
        EXPECT_EQ(GetViewSizeText(), QString::number(breite));
    }
    EXPECT_FALSE(setViewWidth(900));
    EXPECT_EQ(viewWidth(), 1600);
    setViewWidth(640);
}

TEST_F(HinweisTest, LoadButtonGlyphTakesTheKindsPictureWhenItExists) {
    // Two pictures side by side: normal (red) and disabled (blue), white transparent corner.
    QImage bild(32, 16, QImage::Format_RGB32);
    bild.fill(Qt::red);
    for (int x = 16; x < 32; ++x)
        for (int y = 0; y < 16; ++y) bild.setPixelColor(x, y, Qt::blue);
    bild.setPixelColor(0, 15, Qt::white);
    ASSERT_TRUE(bild.save(ordner640() + QStringLiteral("OK.bmp"), "BMP"));

    QPushButton ja;
    setzeSchalterKind(&ja, skJa);
    EXPECT_EQ(ja.text(), QStringLiteral("&Ja"));
    LoadButtonGlyph(&ja);
    EXPECT_EQ(ja.iconSize(), QSize(16, 16));
    const QImage normal = ja.icon().pixmap(16, 16, QIcon::Normal).toImage();
    const QImage aus = ja.icon().pixmap(16, 16, QIcon::Disabled).toImage();
    EXPECT_EQ(normal.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(aus.pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(normal.pixelColor(0, 15).alpha(), 0);

    // No file: the built-in picture stays; a custom button keeps its own.
    QPushButton nein;
    setzeSchalterKind(&nein, skNein);
    const qint64 vorher = nein.icon().cacheKey();
    LoadButtonGlyph(&nein);
    EXPECT_EQ(nein.icon().cacheKey(), vorher);
    QPushButton eigen(QStringLiteral("Eigen"));
    setzeSchalterKind(&eigen, skEigener);
    LoadButtonGlyph(&eigen);
    EXPECT_EQ(eigen.text(), QStringLiteral("Eigen"));
    EXPECT_TRUE(eigen.icon().isNull());

    // The message form loads them too, and "all.bmp" for "Masters".
    QImage gruen(16, 16, QImage::Format_RGB32);
    gruen.fill(Qt::green);
    gruen.setPixelColor(0, 15, Qt::white);
    ASSERT_TRUE(gruen.save(ordner640() + QStringLiteral("all.bmp"), "BMP"));
    THinweis f;
    fuelle(f, QStringLiteral("?"), 4, 1, {skJa, skAlle, skNein, skEigener});
    EXPECT_EQ(f.Schalter41->icon().pixmap(16, 16).toImage().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(f.Schalter44->icon().pixmap(16, 16).toImage().pixelColor(5, 5), QColor(Qt::green));
}
