// The meet list dialog: filling in its modes, selection and the ways out.
#include "auswahlveranstaltung.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "standard.h"
#include "tablistbox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace wellar {
namespace {

using test::MeetBuilder;
using test::ScriptedMessages;

void stelleAnwendungSicher() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "meet_tests";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}

class Dialog : public ::testing::Test {
protected:
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet meetObj{b.ctx()};

    Dialog() {
        stelleAnwendungSicher();
        schreibeStandardDateien(b.ctx().veranFolder(), StandardDateien{});
        // The builder's folder serves as the first meet, with an event on 01.02.2024.
        QDir(b.ctx().veranFolder()).rename("TESTMEET", "ERSTES");
        kopiere("ERSTES", "ZWEITES", "Zweites Meeting", "01.03.2024");
        kopiere("ERSTES", "ERSTES", "Erstes Meeting", "01.02.2024");
    }

    void kopiere(const QString& von, const QString& nach, const QString& name, const QString& tag) {
        const QString v = b.ctx().veranFolder();
        if (von != nach) {
            QDir().mkpath(v + nach);
            for (const QString& f : QDir(v + von).entryList(QDir::Files)) QFile::copy(v + von + "/" + f, v + nach + "/" + f);
        }
        RecordFile<VeranstaltungTitSatz> tit(v + nach + "/Veranst.Tit");
        auto t = tit.read(0);
        t.Veranstaltungsname.set(name);
        tit.write(0, t);
        RecordFile<WkTitelSatz> wk(v + nach + "/WkTitel.Dat");
        auto w = wk.read(0);
        w.Datum.set(tag);
        wk.replaceAll({w, w});
    }
};

TEST_F(Dialog, OpensSortedByDateWithTheCurrentMeetSelected) {
    meetObj.setFolder(b.ctx().veranFolder() + "ERSTES/");
    TAuswahlVeranstaltung d(meetObj);
    d.Scalieren();
    d.FormActivate();
    EXPECT_EQ(d.windowTitle(), "Auswahl der Veranstaltung");
    EXPECT_EQ(d.SortiertNach, 'd');
    ASSERT_EQ(d.zeilen(), (QStringList{"Zweites Meeting\t01.03.2024\tZWEITES", "Erstes Meeting\t01.02.2024\tERSTES"}));
    EXPECT_EQ(d.gewaehlterOrdner(), "ERSTES");
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    EXPECT_TRUE(d.SchalterUmbenennen->isEnabled());
    EXPECT_FALSE(d.PanelLokal->isEnabled()); // local operation: its panel is the lowered one
    EXPECT_TRUE(d.PanelNetzwerk->isEnabled());
    EXPECT_FALSE(d.DialogStart);

    d.LBox->setCurrentRow(0);
    d.LBoxDblClick();
    EXPECT_TRUE(d.Ausgang_mit_DoppelClick);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(meetObj.folder(), b.ctx().veranFolder() + "ZWEITES/");
}

TEST_F(Dialog, WithoutMeetNothingIsSelectedUntilALineIsClicked) {
    TAuswahlVeranstaltung d(meetObj);
    d.Scalieren();
    d.FormActivate();
    EXPECT_TRUE(d.gewaehlterOrdner().isEmpty());
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    d.LBox->item(1)->setSelected(true);
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    EXPECT_TRUE(d.Auswahl);
}

TEST_F(Dialog, ImportModeLeavesOutTheCurrentMeet) {
    meetObj.setFolder(b.ctx().veranFolder() + "ERSTES/");
    TAuswahlVeranstaltung d(meetObj);
    d.Scalieren();
    d.Import = true;
    d.UrkundenFormat = true;
    d.FormActivate();
    EXPECT_EQ(d.windowTitle(), "Importieren von Urkunden-Formatvorlagen");
    EXPECT_EQ(d.zeilen(), (QStringList{"Zweites Meeting\t01.03.2024\tZWEITES"}));
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    EXPECT_TRUE(d.SchalterNeu->isHidden());
    d.SchalterAbbruchClick();
    EXPECT_FALSE(meetObj.isOpen()); // "########" tells the caller that nothing was chosen
}

TEST_F(Dialog, EmptyListStartsTheNewMeetAndWithoutRightsNoFolderCommands) {
    QDir(b.ctx().veranFolder() + "ERSTES").removeRecursively();
    QDir(b.ctx().veranFolder() + "ZWEITES").removeRecursively();
    b.ctx().fullAccess = false;
    TAuswahlVeranstaltung d(meetObj);
    int neu = 0;
    d.SchalterNeuHandler = [&](TAuswahlVeranstaltung&) { ++neu; };
    d.Scalieren();
    d.FormActivate();
    EXPECT_EQ(neu, 1);
    EXPECT_FALSE(d.LBox->isEnabled());
    EXPECT_FALSE(d.GroupBox1->isEnabled());
    EXPECT_TRUE(d.SchalterNeu->isHidden());
}

TEST_F(Dialog, HeaderPressesResortTheList) {
    TAuswahlVeranstaltung d(meetObj);
    d.Scalieren();
    d.FormActivate();
    auto* datum = d.findChild<QPushButton*>("SchalterDatum");
    ASSERT_NE(datum, nullptr);
    datum->click(); // the first press after opening: ascending
    EXPECT_EQ(d.SortiertNach, 'D');
    EXPECT_EQ(ordnerAusZeile(d.zeilen().first()), "ERSTES");
    d.findChild<QPushButton*>("SchalterOrdner")->click();
    EXPECT_EQ(d.SortiertNach, 'O');
    EXPECT_EQ(ordnerAusZeile(d.zeilen().first()), "ERSTES");
}

} // namespace
} // namespace wellar
