#include "announcer/tsprecherdlg.h"

#include "bauerstub.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "widgettest.h"

#include "scaling.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

TEST(TSprecherDlg, FensterBlaettertMarkiertUndRaeumtAuf) {
    MeetBuilder b;
    b.title(QStringLiteral("Kreismeisterschaften"));
    for (int i = 1; i <= 3; ++i) b.addEvent({.alpha = QString::number(i)});
    QTemporaryDir programm;
    BauerStub stub('M', [](Ansager& a) {
        a.beginne();
        a.kit.PrintText(100, a.y(), QStringLiteral("Seite 1"));
        a.SaveAnnouncerPage();
        a.kit.PrintText(100, a.y(), QStringLiteral("Seite 2"));
    });
    Druckkit kit(b.meet());
    AnnouncerOptions opt;
    opt.Liste = 'M';
    opt.PresseVonWkNr = 2;
    opt.InfoDeskMitDrucker = false;
    {
        TSprecherDlg d(b.meet(), kit, opt, programm.path());
        d.CheckVollbildmodus = false;
        d.Scalieren();
        EXPECT_FALSE(d.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
        d.FormActivate();
        EXPECT_EQ(d.Label1->text(), QStringLiteral("Kreismeisterschaften"));
        EXPECT_EQ(d.AnzeigeListenart->text(), QStringLiteral("Meldungsliste"));
        EXPECT_FALSE(d.PanelUhrzeit->isHidden());
        EXPECT_TRUE(d.Timer1->isActive());
        EXPECT_FALSE(d.TimerFernsteuerung->isActive());
        EXPECT_TRUE(d.SchalterAusdruck->isHidden());
        EXPECT_EQ(d.seiten().dateien().size(), 2);
        EXPECT_FALSE(d.SchalterZurueck->isEnabled());
        EXPECT_TRUE(d.SchalterWeiter->isEnabled());
        EXPECT_TRUE(d.SchalterWkZurueck->isEnabled());
        EXPECT_TRUE(d.SchalterWkWeiter->text().startsWith(QStringLiteral(" W&K ")));
        QTest::mouseClick(d.SchalterWeiter, Qt::LeftButton);
        EXPECT_EQ(d.schirm().seite(), 1);
        EXPECT_TRUE(d.SchalterZurueck->isEnabled());
        EXPECT_FALSE(d.SchalterWeiter->isEnabled());
        QTest::mouseClick(d.SchalterWkWeiter, Qt::LeftButton);
        EXPECT_EQ(opt.PresseVonWkNr, 3);
        EXPECT_FALSE(d.SchalterWkWeiter->isEnabled());
        EXPECT_TRUE(d.isEnabled());
        // The free area switches the page area through its three states.
        d.Button1Click();
        EXPECT_TRUE(d.SchalterGruppe->isHidden());
        d.Button1Click();
        d.Button1Click();
        EXPECT_FALSE(d.SchalterGruppe->isHidden());
        const QStringList dateien = d.seiten().dateien();
        QTest::mouseClick(d.SchalterOK, Qt::LeftButton);
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
        for (const QString& f : dateien) EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
    }
    // An info desk: no border, full screen, right clicks do nothing; a controlled
    // points standing polls.
    BauerStub u('U', [](Ansager& a) { a.beginne(); });
    opt.Liste = 'U';
    opt.InfoDesk = true;
    opt.RadioFernsteuerung = 2;
    opt.PresseBisWkNr = 2;
    TSprecherDlg d(b.meet(), kit, opt, programm.path());
    d.Passwort = QStringLiteral("geheim123");
    d.Scalieren();
    EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(d.windowState() & Qt::WindowFullScreen);
    d.FormActivate();
    EXPECT_TRUE(d.TimerFernsteuerung->isActive());
    EXPECT_EQ(d.AnzeigeListenart->text(), QStringLiteral("Punktestand"));
    d.PapierMouseDown(Qt::RightButton, 10, 100);
    d.reject();
}
