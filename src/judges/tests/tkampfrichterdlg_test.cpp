#include "tkampfrichterdlg.h"

#include "kampfrichterdaten.h"
#include "meetbuilder.h"
#include "satzrueckschrieb.h"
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

#include <functional>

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
    // A group above the list shows as the last entry; an empty remark keeps its line,
    // so the remarks after it keep their places.
    EXPECT_EQ(d.ComboGruppe->currentIndex(), 2);
    EXPECT_EQ(d.Memo1->toPlainText(), QStringLiteral("erste\n\ndritte"));
    EXPECT_FALSE(d.ArchivErgebnis().angabenGeaendert);

    d.EditName->selectAll();
    QTest::keyClicks(d.EditName, QStringLiteral("Meier, Jana"));
    const KampfrichterArchivErgebnis e = d.ArchivErgebnis();
    EXPECT_TRUE(e.angabenGeaendert);
    EXPECT_EQ(e.name, QStringLiteral("Meier, Jana"));
    EXPECT_EQ(e.gruppe, 3);
    EXPECT_EQ(e.alternativVerein, QStringLiteral("SG Süd"));
    EXPECT_EQ(e.bemerkungen, QStringList({QStringLiteral("erste"), QString(), QStringLiteral("dritte")}));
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

// Answers every question "Ja"; the delete question first lets another station change
// the judge on show.
class FremdBeimLoeschen : public ScriptedMessages {
public:
    std::function<void()> fremd;
    int zeige(const Meldung& m) override {
        ScriptedMessages::zeige(m);
        if (m.text == QStringLiteral("Soll dieser Kampfrichter gelöscht werden ?") && fremd) fremd();
        return m.art == 'C' ? int(mrJa) : m.vorgabe;
    }
};

// A judge is deleted only as the dialog showed him: what another station gave him
// after the dialog read him is neither blanked nor half-blanked, and the user is told.
TEST(TKampfrichterDlg, LoeschenNurUeberDenGezeigtenRichter) {
    struct Fall {
        const char* name;
        std::function<void(Kampfrichtersatz&)> fremd; // none: unchanged
        bool geloescht;
    };
    const Fall faelle[] = {
        {"unveraendert", {}, true},
        {"Bemerkung", [](Kampfrichtersatz& k) { k.Bemerkung[1].set(QStringLiteral("nur vormittags")); }, false},
        {"Abschnitt", [](Kampfrichtersatz& k) { k.Abschnitt[2] = true; }, false},
        {"anderswo geloescht", [](Kampfrichtersatz& k) { k = Kampfrichtersatz{}; k.Name.set(QString(30, u' ')); }, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        MeetBuilder b;
        b.addEvent({.alpha = QStringLiteral("1")});
        const int nord = b.addClub(QStringLiteral("SC Nord"), QStringLiteral("NORD"));
        KampfrichterAngaben a;
        a.name = QStringLiteral("Muster, Max");
        a.verein = nord;
        a.abschnitte[1] = true;
        int nr = 0;
        ASSERT_EQ(KampfrichterSpeichern(b.meet(), nr, a), QString());
        FremdBeimLoeschen msgs;
        const auto datei = b.meet().kariDatei();
        Kampfrichtersatz erwartet = datei.read(nr);
        if (fall.fremd)
            msgs.fremd = [&] {
                fall.fremd(erwartet);
                datei.write(nr, erwartet);
            };
        TKampfrichterDlg d(b.meet(), nullptr);
        d.Scalieren();
        d.FormActivate();
        d.Vereine->setCurrentIndex(d.Vereine->findText(QStringLiteral("SC Nord")));
        d.VereineChange();
        d.ComboKampfrichter->setCurrentIndex(d.ComboKampfrichter->findText(QStringLiteral("Muster, Max")));
        d.ComboKampfrichterChange();
        ASSERT_EQ(d.KampfrichterNr, nr);
        d.SchalterLoeschen->click();
        const Kampfrichtersatz jetzt = datei.read(nr);
        if (fall.geloescht) {
            EXPECT_EQ(jetzt.Name.text(), QString(30, u' '));
            EXPECT_EQ(int(jetzt.Gruppe), 0);
            EXPECT_FALSE(jetzt.Abschnitt[1]);
            EXPECT_FALSE(msgs.anyContains(test::kopfSatzInzwischenGeaendert()));
        } else {
            EXPECT_EQ(recordBytes(jetzt), recordBytes(erwartet));
            EXPECT_TRUE(msgs.anyContains(test::kopfSatzInzwischenGeaendert()));
        }
        EXPECT_EQ(d.ComboKampfrichter->currentIndex(), 0);
        d.SchalterEnde->click();
    }
}

} // namespace
} // namespace wellar::test
