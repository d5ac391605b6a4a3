#include "heats/tjahrgangsauswahl.h"
#include "heats/tsortieren_st.h"

#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "dialoghelfer.h"
#include "echtefragen.h"
#include "scaling.h"
#include "tablistbox.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace wellar;
using test::MeetBuilder;
using test::ScriptedMessages;

namespace {

struct Fixture {
    MeetBuilder b;
    int w1 = 0, w2 = 0;
    Fixture() {
        const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        w1 = b.addEvent({.bahnen = 4});
        w2 = b.addEvent({.bahnen = 4});
        for (int wk : {w1, w2})
            for (int i = 0; i < 3; ++i)
                b.addEntry(wk, b.addSwimmer(club, QStringLiteral("N%1").arg(i), QStringLiteral("V"), QStringLiteral("2010"), 'W'),
                           QStringLiteral(" 1:1%1,00").arg(i));
        std::vector<IndexSatz> liste{U16(0), U16(3), U16(2), U16(1)};
        for (int wk : {w1, w2}) b.meet().eventFile<IndexSatz>(wkdateien::Meldlist, wk).replaceAll(liste);
    }
};

int anzahl(const ScriptedMessages& m, const QString& teil) {
    return int(std::count_if(m.shown.begin(), m.shown.end(), [&](const Meldung& x) { return x.text.contains(teil); }));
}

} // namespace

TEST(SortierDialog, BereichMitLaeufenWirdAbgewiesen) {
    Fixture f;
    ScriptedMessages msgs;
    f.b.setLane(f.w2, 1, 4, 1);
    TSortieren_ST d(f.b.meet());
    d.show();
    EXPECT_FALSE(d.RadioRotation->isEnabled());
    EXPECT_EQ(d.RadioRotation->toolTip(), kNochNichtVerfuegbar);
    EXPECT_TRUE(d.RadioAutomatisch->isChecked());
    d.SchalterOK->click();
    EXPECT_EQ(anzahl(msgs, QStringLiteral("besteht bereits ein Meldeergebnis !")), 1);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(f.b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, f.w1).count(), 1);
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("erfolgreich beendet")));
}

TEST(SortierDialog, LoeschenMitJaUndDannSetzen) {
    Fixture f;
    ScriptedMessages msgs;
    f.b.setLane(f.w1, 1, 4, 1);
    f.b.setLane(f.w2, 1, 4, 1);
    TSortieren_ST d(f.b.meet());
    d.show();
    d.CheckLoeschen->click();
    EXPECT_FALSE(d.RadioAutomatisch->isEnabled());
    EXPECT_FALSE(d.CheckLauf2Fuellen->isEnabled());
    msgs.answer(mrJa);
    d.SchalterOK->click();
    for (int wk : {f.w1, f.w2}) EXPECT_EQ(f.b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, wk).count(), 1);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Das bisherige Meldeergebnis wurde gelöscht")));
    EXPECT_FALSE(d.CheckLoeschen->isChecked());
    EXPECT_TRUE(d.RadioEntscheidung->isChecked());
    EXPECT_TRUE(d.isVisible());

    // Now the range can be seeded at once; a successful run closes the dialog.
    d.SchalterOK->click();
    EXPECT_EQ(f.b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, f.w2).count(), 5);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Der Sortiervorgang wurde erfolgreich beendet !")));
    EXPECT_FALSE(d.isVisible());
}

TEST(SortierDialog, OptionenFolgenDenSchaltern) {
    Fixture f;
    ScriptedMessages msgs;
    TSortieren_ST d(f.b.meet());
    d.show();
    d.RadioJgEinzeln->click();
    EXPECT_TRUE(d.RadioJungAlt->isChecked());
    EXPECT_TRUE(d.CheckAbsolut->isEnabled());
    EXPECT_EQ(d.CheckAKNichtDoppelt->text(), QStringLiteral("   die schnellsten Läufe der Jg"));
    EXPECT_FALSE(d.CheckAKNichtDoppelt->isEnabled());  // no double occupancy in the range
    d.CheckAbsolut->click();
    EXPECT_TRUE(d.TextAbsolut2->isVisibleTo(&d));
    d.RadioEndlauf->click();
    EXPECT_TRUE(d.RadioAlleJg->isChecked());
    EXPECT_FALSE(d.CheckAbsolut->isChecked());
    d.CheckLauf2Fuellen->setChecked(true);
    d.CheckLauf2GanzFuellen->click();
    EXPECT_FALSE(d.CheckLauf2Fuellen->isChecked());
    const SetzOptionen o = d.optionen();
    EXPECT_EQ(o.laufArt, 'A');
    EXPECT_TRUE(o.CheckLauf2GanzFuellen);
}

TEST(Jahrgangsauswahl, ListeAusDenZaehlernUndEineGruppeJeOK) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = b.addEvent({.bahnen = 4});
    std::vector<IndexSatz> liste{U16(0)};
    for (const QString& jahr : {QStringLiteral("2010"), QStringLiteral(""), QStringLiteral("2012"), QStringLiteral("2010")})
        liste.push_back(U16(uint16_t(b.addEntry(wk, b.addSwimmer(club, QStringLiteral("N"), QStringLiteral("V"), jahr, 'W'),
                                                QStringLiteral(" 1:00,00")))));
    b.meet().eventFile<IndexSatz>(wkdateien::Meldlist, wk).replaceAll(liste);

    struct KeineFragen : SetzFragen {
        bool leereBahnImDrittenLauf() override { return true; }
        bool waehleJahrgangsgruppen(Setzlauf&, int) override { return false; }
    } fragen;
    Setzlauf lauf(b.meet(), SetzOptionen{}, fragen);
    lauf.bereiteWkVor(wk, 'E');
    TJahrgangsauswahl d;
    d.lauf = &lauf;
    d.show();
    ASSERT_EQ(d.Liste->count(), 3);
    EXPECT_EQ(d.Liste->item(0)->text(), QStringLiteral("ohne\t(1)"));
    EXPECT_EQ(d.Liste->item(1)->text(), QStringLiteral("2010\t(2)"));
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    d.Liste->item(1)->setSelected(true);
    EXPECT_EQ(d.AnzeigeJ->text(), QStringLiteral("1 Jahrgang mit"));
    EXPECT_EQ(d.AnzeigeM->text(), QStringLiteral("2 Meldungen ausgewählt"));
    d.SchalterOK->click();
    EXPECT_TRUE(d.isVisible());  // years are left
    EXPECT_EQ(d.Liste->count(), 2);
    EXPECT_EQ(lauf.vor().anzahlLaeufe(), 1);
    d.SchalterAlle->click();
    EXPECT_EQ(d.AnzeigeJ->text(), QStringLiteral("2 Jahrgänge mit"));
    d.SchalterOK->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(lauf.vor().anzahlLaeufe(), 2);
}

// A note asked in the middle of the seeding run (an event whose pool has too few
// lanes) while the run's window-modal progress dialog is about to show: the note
// takes keys, the run goes on and seeds the next event.
TEST(SortierDialog, NoteDuringTheSeedingIsAnswerableUnderItsProgressDialog) {
    Fixture f;
    WkTitelSatz eng = f.b.meet().wkTitelDatei().read(f.w1);
    eng.Bahnen = 1;
    f.b.meet().wkTitelDatei().write(f.w1, eng);
    QWidget haupt;
    haupt.show();
    ui::setHauptfenster(&haupt);
    struct Zurueck {
        ~Zurueck() { ui::setHauptfenster(nullptr); }
    } zurueck;
    test::EchteFragen fragen;
    TSortieren_ST d(f.b.meet(), &haupt);
    d.show();
    d.SchalterOK->click();
    ASSERT_TRUE(fragen.texte.join(u'|').contains(QStringLiteral("hat 1 Plätze je Lauf"))) << fragen.texte.join(u'|').toStdString();
    EXPECT_EQ(fragen.blockiert, 0);
    EXPECT_EQ(f.b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, f.w1).count(), 1);
    EXPECT_EQ(f.b.meet().eventFile<IndexSatz>(wkdateien::Meldeerg, f.w2).count(), 5);
}
