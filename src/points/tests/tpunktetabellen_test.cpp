// The place table editor: typed input taken over on a change of table, the save
// question and the monotony refusal.
#include "points/tpunktetabellen.h"

#include "meetbuilder.h"
#include "punkte.h"
#include "scriptedmessages.h"
#include "tablistbox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {
void setzePlatz(TPunktetabellen& d, int platz, const char* punkte) {
    d.AuswahlListe->setCurrentRow(platz - 1);
    d.ZeigeAktuellenPlatz();
    d.EingabeFeld->setText(QString::fromLatin1(punkte));
}
} // namespace

TEST(TPunktetabellen, ChangeOfTableAsksAndOnlyMonotoneTablesAreWritten) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    const auto datei = m.file<PunkteTabellenSatz>(dateien::PktTabelDat);
    datei.replaceAll(std::vector<PunkteTabellenSatz>(6));
    TPunktetabellen d(m);
    d.show();
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    d.Tabelle->setCurrentIndex(1);
    ASSERT_EQ(d.TabelleNr, 2);
    EXPECT_EQ(d.AuswahlListe->count(), 100);
    EXPECT_EQ(d.AuswahlListe->item(0)->text(), "  1.\t   0");
    setzePlatz(d, 1, "25");
    d.UebernehmeEingabe();
    setzePlatz(d, 2, "20");  // typed, field not left

    // "Abbruch": table 2 stays on screen with its changes.
    msgs.answer(mrAbbruch);
    d.Tabelle->setCurrentIndex(2);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "Punktetabelle 2 wurde geändert!\n\nTabelle speichern ?");
    EXPECT_EQ(d.TabelleNr, 2);
    EXPECT_EQ(d.Tabelle->currentIndex(), 1);
    EXPECT_EQ(d.AuswahlListe->item(1)->text(), "  2.\t  20");
    EXPECT_EQ(datei.read(2).Punkte[0], 0);

    // "Ja" writes table 2 before table 3 shows.
    msgs.answer(mrJa);
    d.Tabelle->setCurrentIndex(2);
    EXPECT_EQ(d.TabelleNr, 3);
    EXPECT_EQ(datei.read(2).Punkte[0], 25);
    EXPECT_EQ(datei.read(2).Punkte[1], 20);

    // Not monotone: refused on OK, nothing written, dialog open.
    msgs.shown.clear();
    setzePlatz(d, 1, "10");
    d.UebernehmeEingabe();
    setzePlatz(d, 2, "5");
    d.UebernehmeEingabe();
    setzePlatz(d, 3, "8");
    d.SchalterOKClick();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "Die Punkteverteilung muss monoton sein !");
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(datei.read(3).Punkte[0], 0);
    setzePlatz(d, 3, "5");
    d.SchalterOKClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(datei.read(3).Punkte[2], 5);
    EXPECT_EQ(datei.read(2).Punkte[0], 25);
}

// Points typed after a click into the field replace the points shown; the field takes
// up to four digits and nothing else.
TEST(TPunktetabellen, PointsTypedAfterAClickReplaceThoseShown) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    const auto datei = m.file<PunkteTabellenSatz>(dateien::PktTabelDat);
    datei.replaceAll(std::vector<PunkteTabellenSatz>(6));
    TPunktetabellen d(m);
    d.show();
    d.Tabelle->setCurrentIndex(0);
    ASSERT_EQ(d.TabelleNr, 1);
    struct Fall {
        int platz;
        const char* tasten;
        int gespeichert;
    };
    for (const Fall& f : {Fall{1, "75", 75}, Fall{2, "6x0", 60}, Fall{3, "123456", 1234}}) {
        SCOPED_TRACE(f.tasten);
        d.AuswahlListe->setCurrentRow(f.platz - 1);
        d.ZeigeAktuellenPlatz();
        d.EingabeFeld->setText(QStringLiteral("50"));
        d.AuswahlListe->setFocus();
        QTest::mouseClick(d.EingabeFeld, Qt::LeftButton, {}, QPoint(3, d.EingabeFeld->height() / 2));
        QTest::keyClicks(d.EingabeFeld, QString::fromLatin1(f.tasten));
        d.UebernehmeEingabe();
        EXPECT_EQ(d.PunkteTabelle.Punkte[size_t(f.platz - 1)], f.gespeichert);
    }
}
