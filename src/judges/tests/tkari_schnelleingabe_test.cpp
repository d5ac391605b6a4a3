#include "tkari_schnelleingabe.h"

#include "people/tvereinsfilter.h"
#include "people/vereinsfilter.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace wellar::test {
namespace {

QStringList eintraege(const QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
}

// SC Nord with the key SG1 in Bavaria, SV Süd without key or association, one deleted club.
struct DreiVereine {
    MeetBuilder b;
    DreiVereine() {
        const int nord = b.addClub(QStringLiteral("SC Nord"), QStringLiteral("NORD"));
        b.addClub(QStringLiteral("SV Süd"), QStringLiteral("SUED"));
        b.addClub(QStringLiteral("Alt"));
        b.setClubDetails(nord, QStringLiteral("DSV - Bayern [05]"));
        auto v = b.meet().vereineDatei().read(nord);
        v.SGSchluessel.set(QStringLiteral("SG1"));
        b.meet().vereineDatei().write(nord, v);
    }
};

TEST(TKari_Schnelleingabe, VereinsabgleichNurMitOK) {
    ScriptedMessages msgs;
    DreiVereine m;
    bool geprueft = false;
    QTimer::singleShot(0, [&geprueft] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TKari_Schnelleingabe*>(w); d && d->isVisible()) {
                EXPECT_EQ(d->windowTitle(), QStringLiteral("Abgleich des Vereinsnamens"));
                EXPECT_EQ(d->LabelName->text(), QStringLiteral("gemeldeter Verein:"));
                EXPECT_EQ(d->Label_csvVerein->text(), QStringLiteral("Schwimmclub Nord"));
                EXPECT_EQ(eintraege(d->Vereinsliste),
                          QStringList({QStringLiteral("- ohne -"), QStringLiteral("SC Nord#SG1"), QStringLiteral("SV Süd")}));
                // Nothing chosen yet, OK is there; cancel and closing are not.
                EXPECT_EQ(d->Vereinsliste->currentIndex(), -1);
                EXPECT_TRUE(d->SchalterOK->isEnabled());
                EXPECT_FALSE(d->CancelBtn->isEnabled());
                d->reject();
                EXPECT_TRUE(d->isVisible());
                d->Vereinsliste->setCurrentIndex(1);
                d->SchalterOK->click();
                geprueft = true;
            }
    });
    EXPECT_EQ(vereinAbgleichen(m.b.meet(), nullptr, QStringLiteral("Schwimmclub Nord")), QStringLiteral("SC Nord#SG1"));
    EXPECT_TRUE(geprueft);
}

TEST(TKari_Schnelleingabe, FilterUndOKRegel) {
    ScriptedMessages msgs;
    DreiVereine m;
    TKari_Schnelleingabe d(m.b.meet(), nullptr);
    d.Scalieren();
    d.show();
    EXPECT_EQ(d.EditName->text(), QString(30, u'.'));
    EXPECT_FALSE(d.SchalterOK->isEnabled());  // no club chosen
    d.Vereinsliste->setCurrentIndex(2);
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    d.EditName->setText(QStringLiteral("   "));
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    d.EditName->setText(QStringLiteral("Muster, Max"));
    EXPECT_TRUE(d.CancelBtn->isEnabled());

    // The filter narrows the list to German clubs and leaves no choice.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TVereinsFilter*>(w); f && f->isVisible()) {
                vereinsFilterZustand() = {VereinsFilterModus::Nur, 0};
                f->accept();
            }
    });
    d.VereineFiltern->click();
    EXPECT_EQ(eintraege(d.Vereinsliste), QStringList({QStringLiteral("- ohne -"), QStringLiteral("SC Nord#SG1")}));
    EXPECT_EQ(d.Vereinsliste->currentIndex(), -1);
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    vereinsFilterZustand() = {};
}

} // namespace
} // namespace wellar::test
