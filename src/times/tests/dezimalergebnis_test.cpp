#include "times/tlaufuebersicht.h"

#include "entries/tkorrekturmeldung.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "tablistbox.h"
#include "widgettest.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

// An event whose result is a number, timed lane by lane in windows that are never
// activated: an amount typed into the heat overview, and one typed into the options
// of a lane, is the amount the lane keeps and the entry stores.
TEST(Dezimalergebnis, TypedInTheHeatOverviewAndInItsOptions) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    EventSpec e;
    e.name = QStringLiteral(" Zielwurf");
    e.bahnen = 4;
    const int wk = b.addEvent(e);
    b.changeEvent(wk, [](WkTitelSatz& t) {
        t.EndzeitIstDezimal = true;
        t.minimalZeit.set(QStringLiteral("    0,00"));
        t.maximalZeit.set(QStringLiteral("99999,99"));
    });
    std::vector<int> nr;
    for (int i = 0; i < 2; ++i) {
        const int p = b.addSwimmer(club, QStringLiteral("Name%1").arg(i), QStringLiteral("Vor"), QStringLiteral("2010"), 'W');
        nr.push_back(b.addEntry(wk, p));
        b.setLane(wk, 1, i + 1, nr.back());
    }
    b.setLane(wk, 1, 4, 0);
    b.meet().listeWkFolge = {QStringLiteral("   1")};

    TLaufUebersicht d(b.meet());
    TKorrekturMeldung korrektur(b.meet(), &d);
    d.korrektur = &korrektur;
    d.Scalieren();
    korrektur.Scalieren();
    for (QWidget* w : {static_cast<QWidget*>(&d), static_cast<QWidget*>(&korrektur)}) w->setAttribute(Qt::WA_ShowWithoutActivating);
    d.show();
    ASSERT_EQ(d.LaufUeberblick->count(), 4);
    d.LaufUeberblick->setCurrentRow(0);
    d.LaufUeberblickDblClick();
    d.EZeit->selectAll();
    QTest::keyClicks(d.EZeit, QStringLiteral("3475"));
    d.SchalterZuweisenClick();
    EXPECT_EQ(d.logik()->angaben()[0].Endzeit.text(), QStringLiteral("   34,75"));
    ASSERT_EQ(d.LaufUeberblick->currentRow(), 1);

    QString gezeigt;
    bedieneModal<TKorrekturMeldung>(
        [&](TKorrekturMeldung* k) {
            k->EZeit->selectAll();
            QTest::keyClicks(k->EZeit, QStringLiteral("1205"));
            k->SchalterOKClick();
            gezeigt = k->EZeit->angezeigt();
            if (k->isVisible()) k->done(QDialog::Rejected);
        },
        [&] { d.SchalterOptionenClick(); });
    EXPECT_EQ(gezeigt, QStringLiteral("   12,05"));
    EXPECT_EQ(d.logik()->angaben()[1].Endzeit.text(), QStringLiteral("   12,05"));
    d.SchalterOKClick();
    EXPECT_TRUE(msgs.shown.empty()) << msgs.shown.front().text.toStdString();
    const auto meldungen = b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk);
    EXPECT_EQ(meldungen.read(nr[0]).Endzeit.text(), QStringLiteral("   34,75"));
    EXPECT_EQ(meldungen.read(nr[1]).Endzeit.text(), QStringLiteral("   12,05"));
    EXPECT_EQ(char(meldungen.read(nr[1]).Status), 'A');
}
