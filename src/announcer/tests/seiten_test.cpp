#include "announcer/ansagerseiten.h"

#include "testhilfen.h"

#include "scriptedmessages.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

int eintragenUndSetzen(MeetBuilder& b, int wk, int heats) {
    const int v = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("SV Nord"));
    for (int h = 1; h <= heats; ++h) {
        const int p = b.addSwimmer(v, QStringLiteral("Berg%1").arg(h), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
        b.setLane(wk, h, 1, b.addEntry(wk, p, QStringLiteral(" 1:00,00")));
        for (int k = 2; k <= 6; ++k) b.setLane(wk, h, k, 0);
    }
    return v;
}

} // namespace

TEST(AnsagerSeiten, BilderInDenProgrammordnerMitErsterFreierNummer) {
    MeetBuilder b;
    const int wk = b.addEvent({.alpha = QStringLiteral("1"), .bahnen = 6});
    eintragenUndSetzen(b, wk, 12);
    QTemporaryDir programm;
    // A page left over from another list keeps its number.
    QFile alt(programm.path() + QStringLiteral("/ZUV_0001.bmp"));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();

    Druckkit kit(b.meet());
    AnnouncerBildSeiten seiten(programm.path(), 640);
    int neu = 0;
    seiten.neuZeichnen = [&] { ++neu; };
    AnnouncerOptions o;
    o.Liste = 'S';
    o.PresseVonWkNr = wk;
    const int n = ListeSchreiben(b.meet(), kit, seiten, o);
    ASSERT_EQ(n, 2);
    EXPECT_GT(neu, 0);
    ASSERT_EQ(seiten.dateien().size(), 2);
    EXPECT_TRUE(seiten.dateien()[0].endsWith(QStringLiteral("/ZUV_0002.bmp")));
    EXPECT_TRUE(seiten.dateien()[1].endsWith(QStringLiteral("/ZUV_0003.bmp")));
    for (const QString& f : seiten.dateien()) {
        QImage bild(f);
        ASSERT_FALSE(bild.isNull()) << f.toStdString();
        EXPECT_EQ(bild.size(), QSize(586, 785));
        // Something was drawn on a white page.
        int dunkel = 0;
        for (int y = 0; y < bild.height(); y += 2)
            for (int x = 0; x < bild.width(); x += 2)
                if (qGray(bild.pixel(x, y)) < 128) ++dunkel;
        EXPECT_GT(dunkel, 50);
    }
    // Back to paper: the kit leaves announcer mode and the page image.
    EXPECT_FALSE(kit.AnnouncerPageMode);
    EXPECT_EQ(kit.PrintHandle(), nullptr);

    seiten.LoescheAlteSeiten();
    EXPECT_TRUE(seiten.dateien().isEmpty());
    EXPECT_FALSE(QFile::exists(programm.path() + QStringLiteral("/ZUV_0002.bmp")));
    EXPECT_TRUE(QFile::exists(programm.path() + QStringLiteral("/ZUV_0001.bmp")));
}

TEST(AnsagerSeiten, GroessereAnsichtZeigtDieselbeSeite) {
    QTemporaryDir programm;
    AnnouncerBildSeiten klein(programm.path(), 640);
    AnnouncerBildSeiten gross(programm.path(), 1024);
    EXPECT_EQ(klein.bild().size(), QSize(586, 785));
    EXPECT_EQ(gross.bild().size(), QSize(937, 1256));
    EXPECT_NEAR(gross.skalaX() / klein.skalaX(), 1.6, 1e-9);
    // Page x 80 .. about 2338 across the image at 96 dpi.
    EXPECT_NEAR(klein.skalaX(), 96.0 / 370.0, 1e-9);
    EXPECT_NEAR((2338 - 80) * klein.skalaX(), 586, 1.0);
}

TEST(AnsagerSeiten, NurUeberschriftenErgebenEineSeiteUndFehlerBeendenDenModus) {
    MeetBuilder b;
    const int wk = b.addEvent({.alpha = QStringLiteral("1")});
    AnsagerLauf lauf(b.meet());
    AnnouncerOptions o;
    o.Liste = 'S';
    o.PresseVonWkNr = wk;
    EXPECT_EQ(lauf.zeichne(b.meet(), o), 1);
    EXPECT_TRUE(lauf.seite(1).startsWith(QStringLiteral("Wettkampf    1")));

    // A builder that ends with an error leaves the kit out of announcer mode.
    announcerBuilders()['X'] = [](Ansager& a) {
        a.beginne();
        a.kit.PrintText(100, 100, QStringLiteral("halb"));
        throw MeetIoError(QStringLiteral("Meldung.001"), QStringLiteral("Lesefehler"));
    };
    o.Liste = 'X';
    EXPECT_THROW(lauf.zeichne(b.meet(), o), MeetIoError);
    EXPECT_FALSE(lauf.kit.AnnouncerPageMode);
    EXPECT_EQ(lauf.kit.PrintHandle(), nullptr);
    announcerBuilders().erase('X');

    // A letter without builder says so and draws nothing.
    ScriptedMessages meldungen;
    o.Liste = 'Q';
    const int vorher = lauf.seiten.seitenzahl();
    EXPECT_EQ(ListeSchreiben(b.meet(), lauf.kit, lauf.seiten, o), vorher);
    EXPECT_TRUE(meldungen.anyContains(QStringLiteral("Diese Funktion steht noch nicht zur Verfügung.")));
}
