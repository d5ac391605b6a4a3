#include "kampfgerichtdateien.h"
#include "tkampfrichterberechnen.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace wellar::test {
namespace {

// Three sections with one entry of SC Nord each.
struct DreiAbschnitte {
    MeetBuilder b;
    int nord = 0;
    DreiAbschnitte() {
        b.ctx().standard.StdKampfgerichtPositionen = 20;
        nord = b.addClub(QStringLiteral("SC Nord"), QStringLiteral("NORD"));
        const int p = b.addSwimmer(nord, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("2010"), 'W');
        for (int s = 1; s <= 3; ++s) {
            const int wk = b.addEvent({.alpha = QString::number(s)});
            b.changeEvent(wk, [s](WkTitelSatz& w) { w.Abschnitt = unsigned(s); });
            b.addEntry(wk, p);
        }
    }
};

TEST(TKampfrichterBerechnen, BereichsfelderUndAbschnittswechsel) {
    ScriptedMessages msgs;
    DreiAbschnitte m;
    TKampfrichterBerechnen d(m.b.meet(), 20, nullptr);
    d.Scalieren();
    ASSERT_TRUE(d.FormActivate());
    EXPECT_EQ(d.vonAbschnitt->currentText(), QStringLiteral("  1"));
    EXPECT_EQ(d.bisAbschnitt->currentText(), QStringLiteral("  1"));
    // Row 1 alone in force: row 2 offered, rows 3 to 10 not yet.
    EXPECT_TRUE(d.CheckKari[2]->isVisibleTo(&d));
    EXPECT_FALSE(d.CheckKari[3]->isVisibleTo(&d));
    EXPECT_FALSE(d.min_Meldungen[2]->isVisibleTo(&d));
    ASSERT_EQ(d.VereineMit->topLevelItemCount(), 1);
    EXPECT_TRUE(d.Panel_Soll_Ist->isVisibleTo(&d));

    // "bis Abschnitt" jumps to the last section, a second click back to "from".
    d.SpeedBisAbschnitt->click();
    EXPECT_EQ(d.bisAbschnitt->currentIndex(), 2);
    d.SpeedBisAbschnitt->click();
    EXPECT_EQ(d.bisAbschnitt->currentIndex(), 0);
    // "von Abschnitt" on the first section goes to "to".
    d.bisAbschnitt->setCurrentIndex(2);
    d.SpeedVonAbschnitt->click();
    EXPECT_EQ(d.vonAbschnitt->currentIndex(), 2);
    d.SpeedVonAbschnitt->click();
    EXPECT_EQ(d.vonAbschnitt->currentIndex(), 0);
    // All clubs at default parameters: no question so far.
    EXPECT_TRUE(msgs.shown.empty());

    // One club at maximum 5: the range change asks once; "Nein" keeps it, "Ja" resets.
    d.setzeVereinsParameter(m.nord, 0, 5);
    msgs.answer(mrNein);
    d.bisAbschnitt->setCurrentIndex(1);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Abschnittswechsel\n\nSollen die\nvereinsspezifischen Parameter\nzurückgesetzt werden ?"));
    EXPECT_EQ(msgs.shown[0].art, 'Q');
    EXPECT_EQ(d.maximumVon(m.nord), 5);
    msgs.answer(mrJa);
    d.bisAbschnitt->setCurrentIndex(0);
    EXPECT_EQ(msgs.shown.size(), 2u);
    EXPECT_EQ(d.maximumVon(m.nord), 10);
}

TEST(TKampfrichterBerechnen, UnterschiedlicheFreiePlaetzeBlockieren) {
    ScriptedMessages msgs;
    DreiAbschnitte m;
    {
        // Section 2 loses one free line.
        TKampfrichterBerechnen d(m.b.meet(), 20, nullptr);
        ASSERT_TRUE(d.FormActivate());
    }
    auto panel = m.b.meet().file<Kampfgerichtsatz>(kariDateiname(2));
    for (qint64 z = 1; z < panel.count(); ++z) {
        auto r = panel.read(z);
        if (r.Position != 0 && r.KariNr == 0) {
            r.KariNr = 1;
            panel.write(z, r);
            break;
        }
    }
    TKampfrichterBerechnen d(m.b.meet(), 20, nullptr);
    ASSERT_TRUE(d.FormActivate());
    d.bisAbschnitt->setCurrentIndex(2);
    EXPECT_TRUE(d.HinweisF->isVisibleTo(&d));
    EXPECT_EQ(d.HinweisF->text(), QStringLiteral("Die Anzahl der\nzu vergebenden Kampfrichter-Plätze\nvariiert in den Abschnitten !"));
    EXPECT_FALSE(d.GruppeSchwellen->isVisibleTo(&d));
    EXPECT_FALSE(d.Panel_Soll_Ist->isVisibleTo(&d));
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    EXPECT_FALSE(d.SchalterDrucken->isEnabled());
}

} // namespace
} // namespace wellar::test
