// The entry tools in the menus: every command is there, and the shared club export
// dialog opens in the mode of its command.
#include "updatefrei.h"
#include "hauptfenster.h"

#include "entries/ttauschenvonmeldungen_freiwasser.h"
#include "lists/texportvereine.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "widgettest.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;

TEST(Meldungswerkzeugbefehle, CommandsAndModes) {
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
    b.addClub(QStringLiteral("SV Nord"));
    b.addEvent({.staffelteilnehmer = 4});
    f.meet().setFolder(b.meetFolder());
    f.meet().listeWkFolge = b.meet().listeWkFolge;
    for (const char* befehl : {"Schwimmersuchen1Click", "Meldungsfeldkopieren1Click", "Vereinspauschale1Click", "MeldungenTauschenF1Click",
                               "ExportVereinsadressen1Click", "ExportSchwimmer1Click", "MeldegeldVZweckexportieren1Click",
                               "MeldegeldQuittung1Click", "PrfungmixedStaffeln1Click", "AusdruckunvollstndigerStaffeln1Click"})
        EXPECT_TRUE(f.befehlVerfuegbar(QString::fromLatin1(befehl))) << befehl;
    const std::pair<const char*, const char*> faelle[] = {{"PrfungmixedStaffeln1Click", "Prüfung der mixed-Staffeln"},
                                                          {"ExportSchwimmer1Click", "Export der Schwimmernamen"}};
    for (const auto& [befehl, titel] : faelle) {
        QString gesehen;
        test::bedieneModal<TExportVereine>(
            [&](TExportVereine* d) {
                gesehen = d->windowTitle();
                d->reject();
            },
            [&] { f.befehl(QString::fromLatin1(befehl), nullptr); });
        EXPECT_EQ(gesehen, QString::fromUtf8(titel));
    }
    bool offen = false;
    test::bedieneModal<TTauschenVonMeldungen_Freiwasser>(
        [&](TTauschenVonMeldungen_Freiwasser* d) {
            offen = true;
            d->reject();
        },
        [&] { f.befehl(QStringLiteral("MeldungenTauschenF1Click"), nullptr); });
    EXPECT_TRUE(offen);
}
