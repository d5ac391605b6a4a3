// The sort dialog's commands and what the main window provides to the protocol sort.
#include "updatefrei.h"
#include "hauptfenster.h"

#include "heats/protokollsortierung.h"
#include "heats/tsortieren_me_pro.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "widgettest.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

using namespace wellar;

TEST(Sortierbefehle, CommandsOpenTheDialogInTheirMode) {
    QTemporaryDir home;
    test::ScriptedMessages msgs;
    StartOptionen opt;
    opt.programmOrdner = home.path() + QStringLiteral("/wellar");
    test::updatePruefungHeuteErledigt(opt.programmOrdner);
    opt.wartezeitProzent = 0;
    opt.bildschirm = QSize(1366, 768);
    TForm1 f(opt);
    ASSERT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig);
    test::MeetBuilder b;
    b.addEvent({.alpha = "1"});
    const QString meet = b.meetFolder();
    f.meet().setFolder(meet);
    f.meet().listeWkFolge = b.meet().listeWkFolge;
    ASSERT_TRUE(protokollSortierHaken().rekordvermerkeBearbeiten);
    ASSERT_TRUE(protokollSortierHaken().nachschwimmerAktiv);
    const std::vector<std::pair<const char*, const char*>> befehle = {
        {"Meldungsliste1Click", "Sortieren der Meldungsliste"},
        {"Protokoll1Click", "Sortieren des Protokolls"},
        {"TestProtokollErstellen1Click", "Sortieren des Testprotokolls"},
        {"EndzeitWieMeldezeit1Click", "Endzeiten wie Meldezeiten"},
        {"Endzeitenloeschen1Click", "Endzeiten etc. löschen"},
    };
    for (const auto& [befehl, titel] : befehle) {
        SCOPED_TRACE(befehl);
        ASSERT_TRUE(f.befehlVerfuegbar(QString::fromLatin1(befehl)));
        QString gesehen;
        test::bedieneModal<TSortieren_Me_Pro>(
            [&](TSortieren_Me_Pro* d) {
                gesehen = d->windowTitle();
                test::klicke(d, "CancelBtn");
            },
            [&] { f.befehl(QString::fromLatin1(befehl), nullptr); });
        EXPECT_EQ(gesehen, QString::fromUtf8(titel)) << (msgs.shown.empty() ? "" : msgs.shown.back().text.toStdString());
    }
    EXPECT_FALSE(QFile::exists(meet + QStringLiteral("TEMP/CLSPERRE"))) << "locks released";
}
