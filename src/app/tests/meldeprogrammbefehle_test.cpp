// "Meldeprogramm versenden" and "Wettkampffolge versenden" from the main window.
#include "updatefrei.h"
#include "hauptfenster.h"

#include "dialoghelfer.h"
#include "export/texportmeldeprogramm.h"
#include "meetbuilder.h"
#include "nationscode.h"
#include "scriptedmessages.h"
#include "widgettest.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;

TEST(Meldeprogrammbefehle, DialogCarriesTheLabelsAndTheExportFolderComesBack) {
    QTemporaryDir home;
    test::ScriptedMessages msgs;
    StartOptionen opt;
    opt.programmOrdner = home.path() + QStringLiteral("/wellar");
    test::updatePruefungHeuteErledigt(opt.programmOrdner);
    opt.wartezeitProzent = 0;
    opt.bildschirm = QSize(1366, 768);
    TForm1 f(opt);
    ASSERT_EQ(f.FormActivate(), TForm1::Startergebnis::Fertig);
    EXPECT_TRUE(bool(NationsCodeAbfrage()));
    EXPECT_TRUE(bool(MeldeadressenProfilAbfrage()));
    test::MeetBuilder b;
    b.addEvent({});
    f.meet().setFolder(b.meetFolder());
    f.meet().listeWkFolge = b.meet().listeWkFolge;
    f.fensterwerte.labelMeldeschluss = QStringLiteral("15.06.2025");
    sitzungsschalter().exportOrdner = b.meet().path(QStringLiteral("Export/"));

    for (const char* befehl : {"MeldeprogrammVersenden1Click", "Wettkampffolgeversenden1Click"}) {
        msgs.shown.clear();
        ASSERT_TRUE(f.befehlVerfuegbar(QString::fromLatin1(befehl))) << befehl;
        QString titel, schluss;
        test::bedieneModal<TExportMeldeprogramm>(
            [&](TExportMeldeprogramm* d) {
                titel = d->windowTitle();
                schluss = d->Meldeschluss->angezeigt();
                // A routine that moves the export folder does not outlive the command.
                setzeExportOrdner(QStringLiteral("/anderswo/"));
                d->SchalterAbbruchClick();
            },
            [&] { f.befehl(QString::fromLatin1(befehl), nullptr); });
        EXPECT_EQ(schluss, QStringLiteral("15.06.2025")) << befehl;
        EXPECT_EQ(sitzungsschalter().exportOrdner, b.meet().path(QStringLiteral("Export/")));
        const bool erinnert = msgs.anyContains(QStringLiteral("Bitte vergessen Sie nicht,\nauch die Wettkampf-Folge"));
        EXPECT_EQ(erinnert, befehl[0] == 'M') << befehl;
        EXPECT_EQ(titel, befehl[0] == 'M' ? QStringLiteral("Meldeprogramm versenden") : QStringLiteral("Wettkampffolge versenden"));
    }
    sitzungsschalter().exportOrdner.clear();
}
