// The table file editor: a file round trip through the grid and its row and column
// commands.
#include "points/trekorddateibearbeiten.h"

#include "meetbuilder.h"
#include "points/thandicappunktetabellen.h"
#include "scaling.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {
QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(TRekordDatei_Bearbeiten, RoundTripAndColumns) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    const QString pfad = m.path("TEMP/RekordDatei.txt");
    QDir().mkpath(QFileInfo(pfad).path());
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Rekord;Bahn;Zeit\r\nWR;50;0:21,30;\r\n");
    }
    TRekordDatei_Bearbeiten d(m);
    d.zuBearbeitendeDatei = QStringLiteral("TEMP/RekordDatei.txt");
    d.show();
    EXPECT_EQ(d.StringGrid1->rowCount(), 2);
    EXPECT_EQ(d.StringGrid1->columnCount(), 4);
    EXPECT_EQ(d.StringGrid1->item(1, 3)->text(), "0:21,30");
    EXPECT_EQ(d.StringGrid1->item(1, 0)->text(), "2");
    // A second activation does not read the file again over the edits.
    d.StringGrid1->item(1, 1)->setText("ER");
    d.hide();
    d.show();
    EXPECT_EQ(d.StringGrid1->item(1, 1)->text(), "ER");
    // Escape restores the text the cell had when it was entered.
    d.StringGrid1->setCurrentCell(1, 2);
    d.StringGrid1->setCurrentCell(1, 1);
    d.StringGrid1->item(1, 1)->setText("XX");
    QTest::keyClick(d.StringGrid1, Qt::Key_Escape);
    EXPECT_EQ(d.StringGrid1->item(1, 1)->text(), "ER");
    EXPECT_TRUE(d.isVisible());
    d.StringGrid1->item(1, 1)->setText("WR");
    d.SchalterOKClick();
    EXPECT_EQ(lies(pfad), QByteArray("Rekord;Bahn;Zeit;\r\nWR;50;0:21,30;\r\n"));

    // A new column after column 1 with its heading; an empty heading is refused.
    d.SetzeZelle(1, 1);
    d.frageUeberschrift = [](QString& t) { t = QStringLiteral("  Ort  "); return true; };
    d.SpalteEinfuegenClick();
    d.frageUeberschrift = [](QString& t) { t = QStringLiteral("   "); return true; };
    d.SpalteEinfuegenClick();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.startsWith("Die neue Spaltenüberschrift ist ungültig !"));
    d.frageUeberschrift = [](QString&) { return false; };
    d.SpalteEinfuegenClick();
    EXPECT_EQ(msgs.shown.back().text, "Einfügen einer Spalte\nwurde abgebrochen.");
    d.ZeileEinfuegenClick();
    d.SchalterOKClick();
    EXPECT_EQ(lies(pfad), QByteArray("Rekord;Ort;Bahn;Zeit;\r\nWR;;50;0:21,30;\r\n\r\n"));
    d.SetzeZelle(2, 1);
    d.SpalteLoeschenClick();
    d.ZeileLoeschenClick();
    d.SchalterOKClick();
    EXPECT_EQ(lies(pfad), QByteArray("Rekord;Bahn;Zeit;\r\n\r\n"));
}

TEST(TRekordDatei_Bearbeiten, EventTitleOfTheRowInEnmFiles) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.addEvent({.alpha = "1", .name = " 100 m Freistil", .geschlecht = 'W'});
    WkTitelSatz wk = b.meet().wkTitelDatei().read(b.addEvent({.alpha = "2", .name = " 50 m Brust", .geschlecht = 'X'}));
    wk.Ausuebung = 1;
    b.meet().wkTitelDatei().write(2, wk);
    Meet& m = b.meet();
    const QString pfad = m.path("TEMP/PflichtzeitenDatei.txt");
    QDir().mkpath(QFileInfo(pfad).path());
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Wk;Zeit\r\n1;1:05,00\r\n2;0:40,00\r\n7;0:30,00\r\n");
    }
    TRekordDatei_Bearbeiten d(m);
    d.zuBearbeitendeDatei = QStringLiteral("TEMP/PflichtzeitenDatei.txt");
    d.WkInfos = 1;
    d.show();
    // The row entered first when the editor opens shows its event.
    EXPECT_EQ(d.TitelAnzeige->text(), "100 m Freistil, weiblich");
    EXPECT_TRUE(d.TitelAnzeige->isVisibleTo(&d));
    d.StringGrid1->setCurrentCell(2, 2);
    EXPECT_EQ(d.TitelAnzeige->text(), "50 m Brust (Beine), mixed");
    // An unknown event number and the heading row hide the title.
    d.StringGrid1->setCurrentCell(3, 1);
    EXPECT_FALSE(d.TitelAnzeige->isVisibleTo(&d));
    EXPECT_TRUE(d.TitelAnzeige->text().isEmpty());
    d.StringGrid1->setCurrentCell(2, 1);
    d.StringGrid1->setCurrentCell(0, 1);
    EXPECT_FALSE(d.TitelAnzeige->isVisibleTo(&d));

    // Without WkInfos (records, points) no title is shown.
    TRekordDatei_Bearbeiten r(m);
    r.zuBearbeitendeDatei = QStringLiteral("TEMP/PflichtzeitenDatei.txt");
    r.show();
    r.StringGrid1->setCurrentCell(2, 1);
    EXPECT_FALSE(r.TitelAnzeige->isVisibleTo(&r));
}

TEST(TRekordDatei_Bearbeiten, TableDialogsFindTheirButtonPictures) {
    MeetBuilder b;
    ui::setProgrammordner(QStringLiteral(WELLAR_RESOURCES));
    TRekordDatei_Bearbeiten editor(b.meet());
    editor.Scalieren();
    for (const char* name : {"ZeileEinfuegen", "ZeileLoeschen", "SpalteEinfuegen", "SpalteLoeschen"})
        EXPECT_FALSE(editor.findChild<QPushButton*>(name)->icon().isNull()) << name;
    THandicapPunktetabellen tabellen(b.meet());
    tabellen.Scalieren();
    EXPECT_FALSE(tabellen.Setup[0]->icon().isNull());
    EXPECT_TRUE(tabellen.Setup[0]->text().isEmpty());
    EXPECT_FALSE(tabellen.neueDateiAnlegen->icon().isNull());
    ui::setProgrammordner(QString());
}
