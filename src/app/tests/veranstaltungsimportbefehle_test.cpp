// The meet import and the name archive commands of the main window.
#include "updatefrei.h"
#include "hauptfenster.h"

#include "import/tvereinsangaben.h"
#include "meet/auswahlveranstaltung.h"
#include "meet/tnamenarchivieren.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "sicherung.h"
#include "tablistbox.h"
#include "widgettest.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

using namespace wellar;

namespace {

// The main window with the standard meet open.
struct Fenster {
    test::StandardMeet s = test::makeStandardMeet();
    QTemporaryDir home;
    test::ScriptedMessages msgs;
    std::unique_ptr<TForm1> f;
    Fenster() {
        StartOptionen opt;
        opt.programmOrdner = home.path() + QStringLiteral("/wellar");
        test::updatePruefungHeuteErledigt(opt.programmOrdner);
        opt.wartezeitProzent = 0;
        opt.bildschirm = QSize(1366, 768);
        f = std::make_unique<TForm1>(opt);
        EXPECT_EQ(f->FormActivate(), TForm1::Startergebnis::Fertig);
        f->ctx().dataFolder = s.builder->dataFolder();
        f->meet().setFolder(s.builder->meetFolder());
        f->meet().OeffneVeranstaltungsdateien();
    }
    bool tempLeer() const {
        return QDir(s.builder->meetFolder() + QStringLiteral("TEMP")).entryList(QDir::Files).isEmpty();
    }
};

} // namespace

// One start of the main window serves both commands (the start-up is the slow part).
TEST(Veranstaltungsimportbefehle, ArchiveModesAndTheImportOfTheChosenMeet) {
    Fenster w;
    const std::pair<const char*, const char*> faelle[] = {
        {"Namenarchivieren1", "Aktivennamen archivieren"},
        {"M2_Kampfrichterarchivieren1", "Kampfrichternamen archivieren"},
        {"Kampfrichterladen1", "Kampfrichternamen laden"},
    };
    for (const auto& [punkt, titel] : faelle) {
        SCOPED_TRACE(punkt);
        QString gesehen;
        bool ohneVerein = false;
        test::bedieneModal<meet::TNamenArchivieren>(
            [&](meet::TNamenArchivieren* d) {
                gesehen = d->windowTitle();
                ohneVerein = d->Vereine->count() > 0 && d->Vereine->itemText(0) == meet::kOhneVerein;
                EXPECT_FALSE(w.tempLeer()) << "registered while open";
                test::klicke(d, "SchalterAbbruch");
            },
            [&] { w.f->befehl(QStringLiteral("Namenarchivieren1Click"), w.f->menuItem(QString::fromLatin1(punkt))); });
        EXPECT_EQ(gesehen, QString::fromUtf8(titel));
        EXPECT_EQ(ohneVerein, QString::fromLatin1(punkt) != QStringLiteral("Namenarchivieren1"));
        EXPECT_TRUE(w.tempLeer());
    }

    // "Veranstaltung importieren"; the other meet is a copy of the current one in the same data folder.
    ASSERT_TRUE(CopyFolder(w.s.builder->meetFolder(), w.s.builder->dataFolder() + QStringLiteral("VERAN/QUELLE")));
    const qint64 namen = w.s.meet().namenDatei().count();
    ASSERT_TRUE(w.f->befehlVerfuegbar(QStringLiteral("Importieren1Click")));
    QStringList angeboten;
    QString verein;
    test::bedieneModal<TVereinsangaben>(
        [&](TVereinsangaben* d) {
            verein = d->meldenderVerein->text();
            test::klicke(d, "SchalterAbbruch");
        },
        [&] {
            test::bedieneModal<TAuswahlVeranstaltung>(
                [&](TAuswahlVeranstaltung* d) {
                    if (d->LBox->count() == 0) return;  // still filling
                    for (int i = 0; i < d->LBox->count(); ++i) {
                        angeboten << TTabListBox::schluessel(d->LBox->item(i)->text());
                        if (angeboten.last() == QStringLiteral("QUELLE")) d->LBox->setCurrentRow(i);
                    }
                    d->SchalterOKClick();
                },
                [&] { w.f->befehl(QStringLiteral("Importieren1Click"), w.f->menuItem(QStringLiteral("Importieren1"))); });
        });
    // The current meet is no source for itself.
    EXPECT_EQ(angeboten, QStringList{QStringLiteral("QUELLE")});
    EXPECT_EQ(verein, QStringLiteral("SV Nord"));
    EXPECT_TRUE(w.msgs.anyContains(QStringLiteral("Importieren der Veranstaltung wurde abgebrochen !")));
    EXPECT_EQ(w.f->meet().folder(), w.s.builder->meetFolder());
    EXPECT_EQ(w.s.meet().namenDatei().count(), namen);
    EXPECT_TRUE(w.tempLeer()) << "lock released";
}
