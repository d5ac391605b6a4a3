// "Ergebnisse versenden": the options show and hide fields, but the buttons stay put.
#include "export/enmexport.h"
#include "export/texportwsv.h"

#include "bildschirmpassung.h"
#include "meetbuilder.h"
#include "scaling.h"
#include "scriptedmessages.h"
#include "widgettest.h"
#include "warten.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

using namespace wellar;

TEST(TExportWSV, ButtonsStayWhereTheyAreWhateverTheOptionsShow) {
    test::ScriptedMessages msgs;
    test::MeetBuilder b;
    const int verein = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    b.addSwimmer(verein, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    b.addEvent({});
    LenexDialogFrager frager;
    TExportWSV d(b.meet(), frager);
    d.Scalieren();
    d.show();
    QApplication::processEvents();
    const auto orte = [&] {
        QApplication::processEvents();
        QList<QRect> r;
        for (const QPushButton* k : {d.SchalterOK, d.SchalterAbbruch, d.HelpBtn})
            r << QRect(k->mapTo(&d, QPoint(0, 0)), k->size());
        return r;
    };
    const QList<QRect> vorher = orte();
    const struct {
        const char* was;
        std::function<void()> tun;
    } schritte[] = {
        {"Vereins-Ergebnisliste", [&] { d.RadioVereinsliste->click(); }},
        {"Wettkampf-Ergebnisliste", [&] { d.RadioWettkampfliste->click(); }},
        {"Lenex", [&] { d.RadioLenex->click(); }},
        {"Lenex-Format", [&] { d.ComboFormatLenex->setCurrentIndex(0); }},
        {"DSV", [&] { d.RadioDSV->click(); }},
        {"DSV-Format", [&] { d.ComboFormat->setCurrentIndex(0); }},
    };
    for (const auto& s : schritte) {
        s.tun();
        EXPECT_EQ(orte(), vorher) << s.was;
    }
    // The field labels take Alt+letter to their fields.
    for (const QLabel* l : d.findChildren<QLabel*>()) {
        if (l->text().contains(QLatin1Char('&'))) {
            EXPECT_NE(l->buddy(), nullptr) << l->text().toStdString();
        }
    }
}


// On a laptop in the 1024 view the dialog is on the screen with OK, Ende and Hilfe
// in view, outside any scroll area.
TEST(TExportWSV, OnALaptopTheButtonRowIsInViewOutsideAnyScrollArea) {
    test::ScriptedMessages msgs;
    ui::installiereBildschirmpassung();
    ui::setViewWidth(1024);
    test::MeetBuilder b;
    const int verein = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    b.addSwimmer(verein, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    for (int i = 0; i < 12; ++i) b.addEvent({});
    LenexDialogFrager frager;
    TExportWSV d(b.meet(), frager);
    d.Scalieren();
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, wellar::test::kWartefristMs));
    EXPECT_TRUE(d.screen()->availableGeometry().contains(d.frameGeometry()));
    EXPECT_EQ(d.findChild<QScrollArea*>(QStringLiteral("Rollbereich")), nullptr);
    for (const QPushButton* k : {d.SchalterOK, d.SchalterAbbruch, d.HelpBtn}) {
        EXPECT_FALSE(test::imRollbereich(k)) << k->text().toStdString();
        EXPECT_TRUE(d.rect().contains(QRect(k->mapTo(&d, QPoint(0, 0)), k->size()))) << k->text().toStdString();
    }
    ui::setViewWidth(640);
}
