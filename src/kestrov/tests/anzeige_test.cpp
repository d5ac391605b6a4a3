#include "fernsteuerung.h"
#include "tform1.h"
#include "toptionendlg.h"

#include "meet.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::kestrov;

namespace {

struct Anzeigemeet {
    test::MeetBuilder b;
    int wk1 = 0, wk2 = 0;
    Anzeigemeet() {
        const int verein = b.addClub(QStringLiteral("SV Nord"));
        wk1 = b.addEvent({.bahnen = 4});
        wk2 = b.addEvent({.bahnen = 4});
        const int anna = b.addSwimmer(verein, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
        const int berta = b.addSwimmer(verein, QStringLiteral("Kraus"), QStringLiteral("Berta"), QStringLiteral("2011"), 'W');
        b.setLane(wk1, 1, 1, b.addEntry(wk1, anna));
        b.setLane(wk1, 2, 4, b.addEntry(wk1, berta));
        b.setLane(wk2, 1, 4, 0);
    }
    std::unique_ptr<TForm1> anzeige(int rolle) {
        auto f = std::make_unique<TForm1>(b.dataFolder(), b.meetFolder(), QRect(0, 0, 1280, 720));
        f->OptionenDlg->RadioFernsteuerung->setItemIndex(rolle);
        f->show();
        EXPECT_TRUE(f->starte());
        return f;
    }
    QString steuerdatei() const { return b.meetFolder() + kFernsteuerDatei; }
};

} // namespace

TEST(Anzeige, OneDisplaySteersAnotherThroughTheControlFile) {
    test::ScriptedMessages meldungen;
    Anzeigemeet m;
    auto steuernd = m.anzeige(rolleSteuern);
    EXPECT_FALSE(steuernd->panelSichtbar('A'));
    QTest::keyClick(steuernd.get(), Qt::Key_Right);
    ASSERT_TRUE(steuernd->panelSichtbar('A'));
    EXPECT_EQ(steuernd->memoZeilen('A').first(), QStringLiteral("Bahn 1:\t  Anna Berg"));
    EXPECT_EQ(steuernd->memoZeilen('B')[9], QStringLiteral("Bahn 4:\t  Berta Kraus"));
    EXPECT_EQ(leseSteuerdatei(m.steuerdatei())->stand, (Laufstand{{1, 1}, {1, 2}, {2, 1}}));

    QTest::keyClick(steuernd.get(), Qt::Key_Right);
    QTest::keyClick(steuernd.get(), Qt::Key_Right);
    EXPECT_EQ(steuernd->stand, (Laufstand{{2, 1}, {2, 0}, {2, 0}}));
    EXPECT_TRUE(steuernd->memoZeilen('B').contains(QStringLiteral("Abschnittes")));

    auto gesteuert = m.anzeige(rolleGesteuert);
    EXPECT_EQ(gesteuert->stand, (Laufstand{{1, 0}, {1, 1}, {1, 2}}));
    gesteuert->TimerFernsteuerungTimer();
    EXPECT_EQ(gesteuert->stand, steuernd->stand);
    // Only Esc counts on a steered display.
    QTest::keyClick(gesteuert.get(), Qt::Key_Left);
    EXPECT_EQ(gesteuert->stand, steuernd->stand);
    EXPECT_TRUE(meldungen.shown.empty());
}

TEST(Anzeige, AReadErrorLeavesTheDisplayUsable) {
    test::ScriptedMessages meldungen;
    Anzeigemeet m;
    m.b.setLane(m.wk1, 2, 2, 99);  // an entry the entry file does not have
    auto f = m.anzeige(rolleAllein);
    QTest::keyClick(f.get(), Qt::Key_Right);
    EXPECT_EQ(meldungen.shown.size(), 1u);  // heat 2 is to get ready for
    const QStringList vorher = f->memoZeilen('A');
    QTest::keyClick(f.get(), Qt::Key_Right);
    EXPECT_EQ(meldungen.shown.size(), 2u);
    EXPECT_EQ(f->memoZeilen('A'), vorher);
    EXPECT_FALSE(f->Tastensperre);
    m.b.setLane(m.wk1, 2, 2, 0);
    QTest::keyClick(f.get(), Qt::Key_Left);
    EXPECT_EQ(f->stand.aktuell, (Lauf{1, 1}));
    EXPECT_EQ(f->memoZeilen('A').first(), QStringLiteral("Bahn 1:\t  Anna Berg"));

    // The times refresh reports a read error once and carries on.
    QFile::remove(m.b.meet().eventFile<Meldesatz>(wkdateien::Meldung, m.wk1).diskPath());
    f->Timer1Timer();
    f->Timer1Timer();
    EXPECT_EQ(meldungen.shown.size(), 3u);
    EXPECT_FALSE(f->Tastensperre);
    EXPECT_TRUE(f->Timer1->isActive());
}

TEST(Anzeige, TheWebPageIsWrittenLocallyAndTheMissingUploadSaidOnce) {
    test::ScriptedMessages meldungen;
    Anzeigemeet m;
    auto f = m.anzeige(rolleSteuern);
    f->OptionenDlg->RadioInternet->setItemIndex(1);
    QFile::remove(m.steuerdatei());  // written by the start view, before " ja"
    QTest::keyClick(f.get(), Qt::Key_Right);
    QTest::keyClick(f.get(), Qt::Key_Right);
    const QDir ordner(m.b.meetFolder() + QStringLiteral("Export/Laufanzeige"));
    EXPECT_EQ(ordner.entryList(QDir::Files),
              (QStringList{"laufanzeige.htm", "laufanzeige_1.gif", "laufanzeige_2.gif"}));
    EXPECT_FALSE(QFile::exists(m.steuerdatei()));
    ASSERT_EQ(meldungen.shown.size(), 1u);
    EXPECT_TRUE(meldungen.shown[0].text.contains(QStringLiteral("noch nicht zur Verfügung")));
    EXPECT_FALSE(f->Tastensperre);
}

TEST(Anzeige, TheOptionsLoadTheMeetsFtpSettingsWhenShown) {
    test::ScriptedMessages meldungen;
    Anzeigemeet m;
    auto f = m.anzeige(rolleAllein);
    TOptionenDlg* o = f->OptionenDlg;
    o->fenstergroesse = [] { return QSize(1280, 1024); };

    // Without ftp.ini there is no host: " ja" does not stay, and nothing is reported.
    o->show();
    o->RadioFernsteuerung->setItemIndex(rolleSteuern);
    o->RadioInternet->setItemIndex(1);
    o->RadioInternetClick();
    EXPECT_EQ(o->RadioInternet->itemIndex(), 0);
    o->hide();

    FtpZugang z;
    z.host = QStringLiteral("ftp.example.org");
    z.benutzer = QStringLiteral("verein");
    z.passwort = QStringLiteral("geheim");
    QFile ini(m.b.meetFolder() + QStringLiteral("FTP.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(ftpDateiInhalt(z));
    ini.close();
    o->show();
    EXPECT_EQ(o->ftpdaten.host, QStringLiteral("ftp.example.org"));
    // The hall PC uploads with the password the meet office saved.
    EXPECT_EQ(o->ftpdaten.passwort, QStringLiteral("geheim"));
    o->Zeitanzeige->setItemIndex(1);
    o->ZeitanzeigeClick();
    EXPECT_TRUE(o->FehlerLabel_16_9->isVisible());
    o->RadioInternet->setItemIndex(1);
    o->RadioInternetClick();
    EXPECT_EQ(o->RadioInternet->itemIndex(), 1);
    EXPECT_EQ(o->Zeitanzeige->itemIndex(), 2);
    EXPECT_FALSE(o->Zeitanzeige->item(1)->isEnabled());
    EXPECT_TRUE(o->Label_www->text().contains(QStringLiteral("ftp.example.org")));
    o->hide();
    EXPECT_TRUE(meldungen.shown.empty());
}
