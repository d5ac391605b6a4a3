#include "tkampfrichterdlg.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace wellar::test {
namespace {

KampfrichterArchivVorgabe archivRichter() {
    KampfrichterArchivVorgabe v;
    v.vereine = {QStringLiteral("   12345"), QStringLiteral("   23456")};
    v.vorgabeVerein = QStringLiteral("   23456");
    v.name = QStringLiteral("Muster, Max");
    v.alternativVerein = QStringLiteral("SG Süd");
    v.gruppe = 5;
    v.bemerkungen = {QStringLiteral("erste"), QString(), QStringLiteral("dritte")};
    return v;
}

TEST(TKampfrichterDlg, ArchivModusZeigtUndLiefertZurueck) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.addEvent({.alpha = QStringLiteral("1")});
    const qint64 vorher = b.meet().kariDatei().count();
    TKampfrichterDlg d(b.meet(), nullptr);
    d.Scalieren();
    d.ArchivVorgaben(archivRichter());
    d.FormActivate();
    // The club and judge boxes show the caller's entries but cannot be changed.
    EXPECT_EQ(d.Vereine->currentText(), QStringLiteral("   23456"));
    EXPECT_FALSE(d.GruppeVerein->isEnabled());
    EXPECT_FALSE(d.GruppeKampfrichter->isEnabled());
    EXPECT_EQ(d.ComboKampfrichter->count(), 1);
    EXPECT_TRUE(d.GruppeDaten->isVisibleTo(&d));
    EXPECT_FALSE(d.Einsaetze->isVisibleTo(&d));
    EXPECT_FALSE(d.PanelHinweis->isVisibleTo(&d));
    // A group above the list shows as the last entry; empty remarks are left out.
    EXPECT_EQ(d.ComboGruppe->currentIndex(), 2);
    EXPECT_EQ(d.Memo1->toPlainText(), QStringLiteral("erste\ndritte"));
    EXPECT_FALSE(d.ArchivErgebnis().angabenGeaendert);

    d.EditName->selectAll();
    QTest::keyClicks(d.EditName, QStringLiteral("Meier, Jana"));
    const KampfrichterArchivErgebnis e = d.ArchivErgebnis();
    EXPECT_TRUE(e.angabenGeaendert);
    EXPECT_EQ(e.name, QStringLiteral("Meier, Jana"));
    EXPECT_EQ(e.gruppe, 3);
    EXPECT_EQ(e.alternativVerein, QStringLiteral("SG Süd"));
    EXPECT_EQ(e.bemerkungen, QStringList({QStringLiteral("erste"), QStringLiteral("dritte")}));
    // Closing asks nothing and the meet's judges stay untouched.
    d.SchalterEnde->click();
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(b.meet().kariDatei().count(), vorher);
}

TEST(TKampfrichterDlg, ArchivModusLoeschen) {
    MeetBuilder b;
    for (const int antwort : {mrNein, mrJa}) {
        ScriptedMessages msgs;
        msgs.answer(antwort);
        TKampfrichterDlg d(b.meet(), nullptr);
        d.Scalieren();
        d.ArchivVorgaben(archivRichter());
        d.FormActivate();
        d.SchalterLoeschen->click();
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Soll dieser Kampfrichter\n\nu n w i d e r r u f l i c h\n\ngelöscht werden ?"));
        const KampfrichterArchivErgebnis e = d.ArchivErgebnis();
        if (antwort == mrNein) {
            EXPECT_FALSE(e.angabenGeaendert);
            EXPECT_EQ(e.gruppe, 3);
        } else {
            // No group chosen: the archive manager deletes the judge.
            EXPECT_TRUE(e.angabenGeaendert);
            EXPECT_EQ(e.gruppe, 0);
            EXPECT_TRUE(e.name.isEmpty());
            EXPECT_TRUE(e.bemerkungen.isEmpty());
        }
    }
}

TEST(TKampfrichterDlg, ArchivOeffnerUeberDenHaken) {
    ScriptedMessages msgs;
    MeetBuilder b;
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TKampfrichterDlg*>(w); d && d->isVisible()) {
                d->ComboGruppe->setCurrentIndex(0);
                emit d->ComboGruppe->activated(0);
                d->SchalterEnde->click();
            }
    });
    const KampfrichterArchivErgebnis e = bearbeiteArchivKampfrichter(b.meet(), nullptr, archivRichter());
    EXPECT_TRUE(e.angabenGeaendert);
    EXPECT_EQ(e.gruppe, 1);
    EXPECT_EQ(e.name, QStringLiteral("Muster, Max"));
}

TEST(TKampfrichterDlg, NeuerRichterNachAbgelehntemSpeichernEinmalAngelegt) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.addEvent({.alpha = QStringLiteral("1")});
    const int nord = b.addClub(QStringLiteral("SC Nord"), QStringLiteral("NORD"));
    TKampfrichterDlg d(b.meet(), nullptr);
    d.Scalieren();
    d.FormActivate();
    EXPECT_FALSE(d.GruppeDaten->isVisibleTo(&d));  // hidden until a club is chosen
    d.Vereine->setCurrentIndex(d.Vereine->findText(QStringLiteral("SC Nord")));
    d.VereineChange();
    EXPECT_TRUE(d.GruppeDaten->isVisibleTo(&d));
    EXPECT_TRUE(d.PanelHinweis->isVisibleTo(&d));
    EXPECT_FALSE(d.SchalterLoeschen->isEnabled());
    d.EditName->selectAll();
    QTest::keyClicks(d.EditName, QStringLiteral("Meier, Jana"));
    const qint64 vorher = b.meet().kariDatei().count();
    // No section chosen: refused, the judge stays on show.
    msgs.answer(mrJa);
    EXPECT_FALSE(d.AngabenSpeichern());
    EXPECT_EQ(b.meet().kariDatei().count(), vorher);
    EXPECT_EQ(d.EditName->text(), QStringLiteral("Meier, Jana"));
    d.Einsaetze->item(0)->setSelected(true);
    msgs.answer(mrJa);
    EXPECT_TRUE(d.AngabenSpeichern());
    d.SchalterEnde->click();
    EXPECT_EQ(msgs.shown.size(), 3u);
    const auto karis = b.meet().kariDatei().readAll();
    ASSERT_EQ(qint64(karis.size()), std::max<qint64>(vorher, 1) + 1);
    EXPECT_EQ(karis.back().Name.text(), QStringLiteral("Meier, Jana"));
    EXPECT_EQ(karis.back().Verein, nord);
}

} // namespace
} // namespace wellar::test
