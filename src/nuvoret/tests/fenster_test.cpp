#include "tform1.h"

#include "scriptedmessages.h"
#include "warten.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::nuvoret;

TEST(NuvoretFenster, LoginSendReplyDeleteAndClose) {
    test::ScriptedMessages meldungen;
    QTemporaryDir dir;
    TForm1 f(dir.path());
    f.show();
    ASSERT_TRUE(f.FormActivate());
    const QString ordner = dir.path() + QStringLiteral("/Nuvoret");
    EXPECT_TRUE(QDir(ordner).exists());

    QTest::keyClicks(f.Benutzername, QStringLiteral("an"));
    EXPECT_FALSE(f.anmelden->isEnabled());
    QTest::keyClicks(f.Benutzername, QStringLiteral("n-a"));
    EXPECT_EQ(f.Benutzername->text(), QStringLiteral("ANNA"));
    EXPECT_TRUE(f.anmelden->isEnabled());
    QTest::mouseClick(f.anmelden, Qt::LeftButton);
    EXPECT_EQ(f.benutzer(), QStringLiteral("ANNA"));
    EXPECT_TRUE(f.windowTitle().endsWith(QStringLiteral("[ ANNA ]")));
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_EQ(QDir(ordner).entryList({QStringLiteral("*.itsme")}, QDir::Files).size(), 1);

    // The own name is among the recipients; blank lines alone are no message.
    EXPECT_GE(f.Empfaenger->findText(QStringLiteral("ANNA")), 0);
    f.Empfaenger->setEditText(QStringLiteral("ANNA"));
    f.Nachricht->setPlainText(QStringLiteral("  \n "));
    EXPECT_FALSE(f.Senden->isEnabled());
    f.Empfaenger->setEditText(QStringLiteral("OTTO"));
    f.Nachricht->setPlainText(QStringLiteral("Start verschoben"));
    EXPECT_FALSE(f.Senden->isEnabled());
    f.Empfaenger->setEditText(QStringLiteral("ANNA"));
    EXPECT_TRUE(f.Senden->isEnabled());
    QTest::mouseClick(f.Senden, Qt::LeftButton);
    EXPECT_TRUE(f.Nachricht->toPlainText().isEmpty());

    f.Timer1Timer();
    ASSERT_EQ(f.karten().size(), 1u);
    EXPECT_EQ(f.karten()[0].memo->toPlainText(), QStringLiteral("Start verschoben"));
    EXPECT_TRUE(f.karten()[0].rahmen->title().contains(QStringLiteral("ANNA")));
    QTest::mouseClick(f.karten()[0].antworten, Qt::LeftButton);
    EXPECT_EQ(f.Empfaenger->currentText(), QStringLiteral("ANNA"));
    QTest::mouseClick(f.karten()[0].loeschen, Qt::LeftButton);
    EXPECT_TRUE(f.karten().empty());

    f.close();
    EXPECT_TRUE(QDir(ordner).entryList({QStringLiteral("*.itsme")}, QDir::Files).isEmpty());
    EXPECT_TRUE(meldungen.shown.empty());
}

TEST(NuvoretFenster, WithoutTheDataFolderTheStartErrorShowsThenTheProgramEnds) {
    TForm1 f(QString{});
    QSignalSpy ende(&f, &TForm1::programmEnde);
    f.show();
    EXPECT_FALSE(f.FormActivate());
    EXPECT_FALSE(f.Benutzername->isEnabled());
    EXPECT_TRUE(ende.isEmpty());
    EXPECT_TRUE(ende.wait(wellar::test::kWartefristMs));
}
