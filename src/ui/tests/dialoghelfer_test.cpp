#include "context.h"
#include "dialoghelfer.h"
#include "meetbuilder.h"
#include "scaling.h"
#include "scriptedmessages.h"
#include "tablistbox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPalette>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wellar;

namespace {

class Dialoghelfer : public ::testing::Test {
protected:
    void SetUp() override { sitzungsschalter() = Sitzungsschalter{}; }
    void TearDown() override {
        sitzungsschalter() = Sitzungsschalter{};
        setzeUrlOeffner(nullptr);
        setzeProgrammKontext(nullptr);
    }
};

struct Altersklassen {
    bool ausgabe = false, alleWk = false, masters = false;
};

Altersklassen frage(test::ScriptedMessages& msgs, int erste, int zweite) {
    msgs.answer(erste);
    msgs.answer(zweite);
    Altersklassen a;
    AskShowAgeClasses(QStringLiteral("12"), a.ausgabe, a.alleWk, a.masters);
    return a;
}

} // namespace

TEST_F(Dialoghelfer, AgeClassQuestionAndItsRunWideAnswer) {
    test::ScriptedMessages msgs;
    // "Alle", then "Ja" for the whole run.
    Altersklassen a = frage(msgs, mrAlle, mrJa);
    EXPECT_TRUE(a.ausgabe);
    EXPECT_TRUE(a.alleWk);
    EXPECT_FALSE(a.masters);
    ASSERT_EQ(msgs.shown.size(), 2u);
    const Meldung& m = msgs.shown[0];
    EXPECT_EQ(m.text, QStringLiteral("Sollen im Wettkampf Nr. 12\ndie Altersklassen der Aktiven angegeben werden ?"));
    EXPECT_EQ(m.anzahlSchalter, 4);
    EXPECT_EQ(m.kinds, (std::array<int, 4>{skJa, skAlle, skNein, skEigener}));
    EXPECT_EQ(m.art, 'C');
    EXPECT_EQ(msgs.shown[1].defaultSchalter, 2);
    EXPECT_TRUE(msgs.shown[1].text.startsWith(QStringLiteral("Soll diese Einstellung\n\np r o g r a m m w e i t\n")));
    bool alleWk = false, masters = true;
    GetSessionAgeClassChoice(alleWk, masters);
    EXPECT_TRUE(alleWk);
    EXPECT_FALSE(masters);
}

TEST_F(Dialoghelfer, AgeClassAnswersThatHoldForOnePrintoutOnly) {
    test::ScriptedMessages msgs;
    Altersklassen a = frage(msgs, 2, mrNein); // "Masters", then "Nein"
    EXPECT_FALSE(a.ausgabe);
    EXPECT_FALSE(a.alleWk);
    EXPECT_TRUE(a.masters);
    bool alleWk = true, masters = true;
    GetSessionAgeClassChoice(alleWk, masters);
    EXPECT_FALSE(alleWk);
    EXPECT_FALSE(masters);

    a = frage(msgs, mrNein, mrJa); // "Nein" for the run: neither switch
    EXPECT_FALSE(a.ausgabe);
    EXPECT_TRUE(sitzungsschalter().Altersklassen_festgelegt);
    GetSessionAgeClassChoice(alleWk, masters);
    EXPECT_FALSE(alleWk);
    EXPECT_FALSE(masters);

    a = frage(msgs, 2, mrJa); // "Masters" for the run
    GetSessionAgeClassChoice(alleWk, masters);
    EXPECT_FALSE(alleWk);
    EXPECT_TRUE(masters);
}

TEST_F(Dialoghelfer, AgeClassQuestionNamesTheCurrentEvent) {
    test::MeetBuilder b;
    b.addEvent({.alpha = QStringLiteral("7b")});
    b.meet().AssignEventFiles(1);
    test::ScriptedMessages msgs;
    Altersklassen a;
    AskShowAgeClasses(b.meet(), a.ausgabe, a.alleWk, a.masters);
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_TRUE(msgs.shown[0].text.startsWith(QStringLiteral("Sollen im Wettkampf Nr. 7b\n")));
}

TEST_F(Dialoghelfer, ExportFolderIsRestoredOnlyAfterAChange) {
    Sitzungsschalter& s = sitzungsschalter();
    s.exportOrdner = QStringLiteral("/daten/VERAN/MEET/");
    SaveExportFolder();
    RestoreExportFolder();
    EXPECT_EQ(s.exportOrdner, QStringLiteral("/daten/VERAN/MEET/"));

    SaveExportFolder();
    setzeExportOrdner(QStringLiteral("/tmp/anderswo/"));
    EXPECT_EQ(s.exportOrdner, QStringLiteral("/tmp/anderswo/"));
    RestoreExportFolder();
    EXPECT_EQ(s.exportOrdner, QStringLiteral("/daten/VERAN/MEET/"));
    EXPECT_FALSE(s.exportOrdnerGeaendert);

    SetHtmlExportOptions(true, false, true, false, true);
    EXPECT_TRUE(s.CheckExportHTML);
    EXPECT_FALSE(s.CheckFTP);
    EXPECT_TRUE(s.CheckZeitstempelHTML);
    EXPECT_FALSE(s.CheckHTMLeinzelneWK);
    EXPECT_TRUE(s.CheckVerlinken);
}

TEST_F(Dialoghelfer, HintAndAnonymousColours) {
    MeldungsStufeGuard stufe(0);
    EXPECT_EQ(GetHintColor(1), QApplication::palette().color(QPalette::Base));
    setMeldungsStufe(1);
    EXPECT_EQ(GetHintColor(1), QColor(Qt::yellow));
    setMeldungsStufe(2);
    EXPECT_EQ(GetHintColor(2), QColor(Qt::yellow));
    EXPECT_EQ(GetHintColor(3), QApplication::palette().color(QPalette::Base));

    ProgramContext ctx;
    setzeProgrammKontext(&ctx);
    EXPECT_EQ(GetAnonymousListColor(), QColor(Qt::white));
    EXPECT_FALSE(ctx.anonymAusgabe);
    sitzungsschalter().anonymModus = true;
    EXPECT_EQ(GetAnonymousListColor(), QColor(255, 224, 224));
    EXPECT_TRUE(ctx.anonymAusgabe);
}

TEST_F(Dialoghelfer, HelpPagesOpenFromTheHelpFolder) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Hilfe"));
    QFile seite(dir.path() + QStringLiteral("/Hilfe/Schnelleinstieg.htm"));
    ASSERT_TRUE(seite.open(QIODevice::WriteOnly));
    seite.close();
    ui::setProgrammordner(dir.path());
    QList<QUrl> geoeffnet;
    bool erfolg = true;
    setzeUrlOeffner([&](const QUrl& u) {
        geoeffnet << u;
        return erfolg;
    });
    test::ScriptedMessages msgs;

    ShowHelpPage(QStringLiteral("Schnelleinstieg"));
    ASSERT_EQ(geoeffnet.size(), 1);
    EXPECT_EQ(geoeffnet[0], QUrl::fromLocalFile(dir.path() + QStringLiteral("/Hilfe/Schnelleinstieg.htm")));
    EXPECT_TRUE(msgs.shown.empty());

    // A missing page, a page outside the help folder and a browser that does not start.
    ShowHelpPage(QStringLiteral("Datensicherung"));
    ShowHelpPage(QStringLiteral("../Hilfe/Schnelleinstieg"));
    erfolg = false;
    ShowHelpPage(QStringLiteral("Schnelleinstieg"));
    EXPECT_EQ(geoeffnet.size(), 2);
    ASSERT_EQ(msgs.shown.size(), 3u);
    for (const Meldung& m : msgs.shown) {
        EXPECT_EQ(m.text, QStringLiteral("Die Hilfe konnte nicht gestartet werden !"));
        EXPECT_EQ(m.art, 'E');
        EXPECT_FALSE(m.sound);
    }
}

TEST_F(Dialoghelfer, TabListBoxPlacesColumnsAtItsTabStops) {
    TTabListBox liste;
    const qreal einheit = QFontMetricsF(liste.font()).averageCharWidth() / 4.0;
    liste.SetTabStops({41, 201});
    const QList<qreal> px = liste.tabStopsInPixeln();
    ASSERT_GE(px.size(), 3);
    EXPECT_DOUBLE_EQ(px[0], 41 * einheit);
    EXPECT_DOUBLE_EQ(px[1], 201 * einheit);
    EXPECT_DOUBLE_EQ(px[2], (201 + 32) * einheit);
    EXPECT_EQ(TTabListBox::schluessel(QStringLiteral("Schwimmfest\t12.05.2024\tSCHWIMMFEST24")),
              QStringLiteral("SCHWIMMFEST24"));
    EXPECT_EQ(TTabListBox::schluessel(QStringLiteral("ohne")), QStringLiteral("ohne"));
}
