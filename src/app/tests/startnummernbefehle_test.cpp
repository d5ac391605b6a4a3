// The start number command of the main window.
#include "druckplanbefehle.h"
#include "hauptfenster.h"

#include "meetbuilder.h"
#include "print/tstartnummerndlg.h"
#include "tablistbox.h"
#include "scriptedmessages.h"
#include "updatefrei.h"
#include "widgettest.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;

TEST(Startnummernbefehle, TheDialogListsTheEntriesAndCreatesTheFile) {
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
    const int v = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int w = b.addEvent({});
    b.addEntry(w, b.addSwimmer(v, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W'));
    f.meet().setFolder(b.meetFolder());
    f.meet().listeWkFolge = b.meet().listeWkFolge;
    ASSERT_TRUE(f.befehlVerfuegbar(QStringLiteral("Startnummern1Click")));

    int zeilen = -1;
    test::bedieneModal<TStartnummernDlg>(
        [&](TStartnummernDlg* d) {
            zeilen = d->Meldungsliste->count();
            d->SchalterAbbruch->click();
        },
        [&] { f.befehl(QStringLiteral("Startnummern1Click"), nullptr); });
    EXPECT_EQ(zeilen, 1);
    EXPECT_TRUE(QFile::exists(b.meetFolder() + QStringLiteral("Start_Nr.dat")));
}
