#include "times/tlaufuebersicht.h"

#include "entries/korrektur.h"
#include "entries/tkorrekturmeldung.h"
#include "entries/tstaffelteilnehmer4dlg.h"
#include "times/laufuebersichthaken.h"
#include "times/zeentscheid.h"

#include "bildschirmpassung.h"
#include "echtefragen.h"
#include "meetbuilder.h"
#include "scaling.h"
#include "people/tauswahlaktiver.h"
#include "scriptedmessages.h"
#include "tablistbox.h"
#include "tastatur.h"
#include "widgettest.h"
#include "warten.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QFocusEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

class Dialog : public ::testing::Test {
protected:
    MeetBuilder b;
    ScriptedMessages msgs;
    int wk = 0, wk2 = 0;
    std::vector<int> meldungen;

    void SetUp() override {
        const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        EventSpec e;
        e.bahnen = 4;
        wk = b.addEvent(e);
        e.alpha = QStringLiteral("2");
        wk2 = b.addEvent(e);
        for (int i = 0; i < 6; ++i) {
            const int p = b.addSwimmer(club, QStringLiteral("Name%1").arg(i), QStringLiteral("Vor"), QStringLiteral("2010"), 'W');
            meldungen.push_back(b.addEntry(wk, p));
        }
        for (int l = 1; l <= 4; ++l) b.setLane(wk, 1, l, meldungen[size_t(l - 1)]);
        b.setLane(wk, 2, 2, meldungen[4]);
        b.setLane(wk, 2, 4, 0);
        for (int w : {wk, wk2}) {
            auto f = b.meet().wkTitelDatei();
            WkTitelSatz t = f.read(w);
            t.minimalZeit.set(QStringLiteral(" 0:10,00"));
            t.maximalZeit.set(QStringLiteral("59:59,98"));
            f.write(w, t);
        }
        b.meet().listeWkFolge = {QStringLiteral("   1"), QStringLiteral("   2")};
    }
    Meldesatz meldung(int e) { return b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk).read(e); }
    bool sperre(const char* name) { return QFile::exists(b.meet().diskPath(QStringLiteral("TEMP/")) + QLatin1String(name)); }
};

void tippeZeit(TLaufUebersicht& d, const QString& ziffern) {
    d.EZeit->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(d.EZeit->hasFocus());
    d.EZeit->selectAll();
    QTest::keyClicks(d.EZeit, ziffern);
    QTest::keyClick(d.EZeit, Qt::Key_Return);
    QApplication::processEvents();
}

} // namespace

TEST_F(Dialog, TypeAssignNextAndEnd) {
    TLaufUebersicht d(b.meet());
    d.Scalieren();
    d.show();
    aktiviere(&d);
    ASSERT_EQ(d.WKNr->count(), 2);
    EXPECT_EQ(d.LaufNr->count(), 2);
    ASSERT_EQ(d.LaufUeberblick->count(), 4);
    EXPECT_TRUE(sperre("W001L001.STF"));
    // Controls of later parts are there but not usable yet.
    EXPECT_FALSE(d.SchalterAutomatik->isEnabled());
    EXPECT_EQ(d.SchalterAutomatik->toolTip(), QStringLiteral("Diese Funktion steht noch nicht zur Verfügung."));
    EXPECT_FALSE(d.CheckSofortSortieren->isEnabled());

    d.LaufUeberblick->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(d.LaufUeberblick->currentRow(), 0);
    tippeZeit(d, QStringLiteral("10532"));
    EXPECT_EQ(d.EZeit->angezeigt(), QStringLiteral(" 1:05,32"));
    EXPECT_TRUE(d.SchalterZuweisen->hasFocus());
    QTest::keyClick(d.SchalterZuweisen, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_TRUE(d.DialogGeaendert);
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    EXPECT_EQ(d.LaufUeberblick->currentRow(), 1);
    EXPECT_TRUE(d.LaufUeberblick->item(0)->text().endsWith(QStringLiteral("\t 1:05,32")));
    EXPECT_TRUE(d.EZeit->hasFocus());

    // A syntax error keeps the focus in the field; storno with "-" leaves the lane.
    QTest::keyClicks(d.EZeit, QStringLiteral("16000"));
    QTest::keyClick(d.EZeit, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Syntax-Fehler")));
    EXPECT_TRUE(d.EZeit->hasFocus());
    d.EZeit->setText(QStringLiteral("-"));
    QTest::keyClick(d.EZeit, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(d.LaufUeberblick->currentRow(), 2);
    EXPECT_EQ(char(d.logik()->angaben()[1].Status), ' ');

    // "weite&r" saves heat 1 and takes heat 2 under its lock.
    d.naechsterLaufClick();
    EXPECT_EQ(d.LaufNr->currentIndex(), 1);
    EXPECT_FALSE(sperre("W001L001.STF"));
    EXPECT_TRUE(sperre("W001L002.STF"));
    EXPECT_EQ(meldung(meldungen[0]).Endzeit.text(), QStringLiteral(" 1:05,32"));
    EXPECT_EQ(char(meldung(meldungen[0]).Status), 'A');
    EXPECT_FALSE(d.DialogGeaendert);
    EXPECT_EQ(b.meet().laufuebersicht.letzterLauf, 2);

    // The last lane of the last heat: the frame around "weite&r".
    d.LaufUeberblick->setCurrentRow(1);
    tippeZeit(d, QStringLiteral("11000"));
    d.SchalterZuweisenClick();
    QApplication::processEvents();
    EXPECT_TRUE(d.naechsterLauf->hasFocus());

    // "&Ende" saves and releases the lock.
    d.SchalterOKClick();
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    EXPECT_FALSE(sperre("W001L002.STF"));
    EXPECT_EQ(meldung(meldungen[4]).Endzeit.text(), QStringLiteral(" 1:10,00"));
}

TEST_F(Dialog, ALockedHeatIsRefusedAndCancelAsksAboutChanges) {
    QFile fremd(b.meet().diskPath(QStringLiteral("TEMP/")) + QStringLiteral("W001B002.STF"));
    ASSERT_TRUE(fremd.open(QIODevice::WriteOnly));
    fremd.close();
    TLaufUebersicht d(b.meet());
    d.Scalieren();
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Dieser Lauf wird von einem anderen Anwender benutzt !\n\nLauf ist derzeit gesperrt.")));
    EXPECT_EQ(d.DlgLauf, 0);
    EXPECT_EQ(d.LaufNr->currentIndex(), -1);
    EXPECT_FALSE(sperre("W001L001.STF"));
    EXPECT_TRUE(sperre("W001B002.STF"));
    QFile::remove(b.meet().diskPath(QStringLiteral("TEMP/W001B002.STF")));

    d.LaufNr->setCurrentIndex(0);
    d.LaufNrChange();
    ASSERT_EQ(d.DlgLauf, 1);
    d.LaufUeberblick->setCurrentRow(0);
    d.EZeit->setText(QStringLiteral(" 1:00,00"));
    d.SchalterZuweisenClick();
    ASSERT_TRUE(d.SchalterOK->isEnabled());
    msgs.answer(mrNein);
    d.SchalterAbbruchClick();
    EXPECT_TRUE(d.AusgangStop);
    EXPECT_TRUE(d.isVisible());
    msgs.answer(mrJa);
    d.SchalterAbbruchClick();
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(sperre("W001L001.STF"));
    EXPECT_EQ(char(meldung(meldungen[0]).Status), ' ');
}

namespace {

// Installed hooks for one test; the previous ones come back afterwards.
struct HakenFuerTest {
    LaufuebersichtHaken alt = laufuebersichtHaken();
    ~HakenFuerTest() { laufuebersichtHaken() = alt; }
};

} // namespace

TEST_F(Dialog, EndExportsThenAsksToSortAndPrintOnceTheLockIsGone) {
    HakenFuerTest haken;
    QStringList ablauf;
    LaufuebersichtHaken& h = laufuebersichtHaken();
    auto zustand = [this] { return sperre("W001L001.STF") ? QStringLiteral(" gesperrt") : QStringLiteral(" frei"); };
    h.laufergebnisseExportieren = [&](QWidget*, Meet&, int w) { ablauf << QStringLiteral("export %1").arg(w) + zustand(); };
    h.protokollSortieren = [&](QWidget*, Meet&, int w) {
        ablauf << QStringLiteral("sortieren %1").arg(w) + zustand();
        return Sortierergebnis{true, true, false};
    };
    h.sicherungNachSortieren = [&](Meet&, bool sichern, bool) { ablauf << QStringLiteral("sicherung %1").arg(sichern); };
    h.protokollDrucken = [&](QWidget*, Meet&, int w) { ablauf << QStringLiteral("drucken %1").arg(w); };

    TLaufUebersicht d(b.meet());
    d.Scalieren();
    d.show();
    QApplication::processEvents();
    ASSERT_TRUE(d.CheckSofortSortieren->isEnabled());
    d.CheckSofortSortieren->setChecked(true);
    d.CheckHTMLFTP->setChecked(true);
    d.LaufUeberblick->setCurrentRow(0);
    d.EZeit->setText(QStringLiteral(" 1:00,00"));
    d.SchalterZuweisenClick();
    msgs.answer(mrJa);
    msgs.answer(mrJa);
    d.SchalterOKClick();
    EXPECT_EQ(ablauf, (QStringList{QStringLiteral("export 1 gesperrt"), QStringLiteral("sortieren 1 frei"),
                                   QStringLiteral("sicherung 1"), QStringLiteral("drucken 1")}));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Soll das Protokoll für\n\nWettkampf 1\n\nj e t z t   sortiert werden ?")));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Soll das Protokoll für\n\nWettkampf 1\n\nj e t z t   gedruckt werden ?")));
    EXPECT_EQ(meldung(meldungen[0]).Endzeit.text(), QStringLiteral(" 1:00,00"));

    // "weite&r" from the last heat asks about the event being left; "Nein" skips the print question.
    ablauf.clear();
    msgs.shown.clear();
    TLaufUebersicht w(b.meet());
    w.Scalieren();
    w.show();
    QApplication::processEvents();
    w.CheckSofortSortieren->setChecked(true);
    w.LaufNr->setCurrentIndex(1);
    w.LaufNrChange();
    EXPECT_TRUE(b.meet().laufuebersicht.letztesSofortSortieren);
    msgs.answer(mrNein);
    w.naechsterLaufClick();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral("Wettkampf 1\n")));
    EXPECT_TRUE(ablauf.isEmpty());
    // The second event has no heats: the last heat stays loaded under its lock.
    EXPECT_EQ(w.WKNr->currentIndex(), 0);
    EXPECT_EQ(w.LaufNr->currentIndex(), 1);
    EXPECT_TRUE(sperre("W001L002.STF"));
    w.SchalterAbbruchClick();
    EXPECT_FALSE(sperre("W001L002.STF"));
}

TEST_F(Dialog, OptionsHandTheLaneToTheEntryCorrection) {
    TLaufUebersicht d(b.meet());
    TKorrekturMeldung korrektur(b.meet(), &d);
    d.korrektur = &korrektur;
    d.Scalieren();
    korrektur.Scalieren();
    d.show();
    QApplication::processEvents();
    d.LaufUeberblick->setCurrentRow(1);
    QString titel;
    bedieneModal<TKorrekturMeldung>(
        [&](TKorrekturMeldung* k) {
            titel = k->windowTitle();
            k->ComboStatus->setCurrentIndex(ksNichtAmStart);
            k->ComboStatusChange(ksNichtAmStart);
            k->SchalterOKClick();
        },
        [&] { d.SchalterOptionenClick(); });
    EXPECT_EQ(titel, QStringLiteral("Optionen zur Eingabe der Endzeit    ( WK    1  Lauf 1  Bahn 2    \"100 m Freistil\"  )"));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Sie brauchen den Vermerk \"nicht am Start\"")));
    EXPECT_EQ(char(d.logik()->angaben()[1].Status), 'N');
    EXPECT_TRUE(d.LaufUeberblick->item(1)->text().endsWith(QStringLiteral("\tnicht am Start")));
    EXPECT_TRUE(d.DialogGeaendert);
    EXPECT_FALSE(sperre("W001L001.OAD"));
    EXPECT_TRUE(sperre("W001L001.STF"));
}

TEST_F(Dialog, NameChangeAsksAgainUntilAFittingSwimmerAndSavesANewEntry) {
    const int club = 1;
    const int mann = b.addSwimmer(club, QStringLiteral("Mann"), QStringLiteral("Max"), QStringLiteral("2010"), 'M');
    const int frau = b.addSwimmer(club, QStringLiteral("Frau"), QStringLiteral("Fee"), QStringLiteral("2010"), 'W');
    TLaufUebersicht d(b.meet());
    TAuswahlAktiver auswahl(b.meet(), &d);
    d.auswahl = &auswahl;
    d.Scalieren();
    d.show();
    QApplication::processEvents();
    d.LaufNr->setCurrentIndex(1);
    d.LaufNrChange();
    d.LaufUeberblick->setCurrentRow(2);  // lane 3 of heat 2 is empty
    int runde = 0;
    bedieneModal<TAuswahlAktiver>(
        [&](TAuswahlAktiver* a) {
            EXPECT_TRUE(a->AuswahlPerDoppelklick);
            b.meet().puffer().name = b.meet().namenDatei().read(++runde == 1 ? mann : frau);
            a->done(QDialog::Accepted);
        },
        [&] { d.LaufUeberblickDblClick(); });
    EXPECT_EQ(runde, 2);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Falsches Geschlecht !")));
    EXPECT_EQ(d.LaufUeberblick->item(2)->text(), QStringLiteral("\t3:\tFrau\tFee\t2010\tSV Nord\t????????"));
    EXPECT_TRUE(d.DialogGeaendert);
    d.SchalterOKClick();
    const int e = b.meet().eventFile<IndexSatz>(QStringLiteral("Meldeerg."), wk).read(7);
    ASSERT_GT(e, 0);
    EXPECT_EQ(meldung(e).Name, frau);
}

TEST_F(Dialog, AnIncompleteTimeKeepsTheFocusAndLapsAddUp) {
    auto f = b.meet().wkTitelDatei();
    WkTitelSatz t = f.read(wk);
    t.Zwischenzeiten = 2;
    f.write(wk, t);
    TLaufUebersicht d(b.meet());
    d.Scalieren();
    d.show();
    aktiviere(&d);
    d.LaufUeberblick->setCurrentRow(0);
    d.LaufUeberblickDblClick();
    QApplication::processEvents();
    ASSERT_TRUE(d.ZZeit[0]->hasFocus());
    // Split 1 takes a sign; three digits are not a time, and the time check says so.
    QTest::keyClicks(d.ZZeit[0], QStringLiteral("123"));
    QTest::keyClick(d.ZZeit[0], Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(d.ZZeit[0]->hasFocus());
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Syntax-Fehler bei der Zeiteingabe")));
    d.ZZeit[0]->selectAll();
    QTest::keyClicks(d.ZZeit[0], QStringLiteral("10000"));
    QTest::keyClick(d.ZZeit[0], Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(d.ZZeit[0]->angezeigt(), QStringLiteral(" 1:00,00"));
    ASSERT_TRUE(d.ZZeit[1]->hasFocus());
    EXPECT_TRUE(d.ZZeit[1]->styleSheet().contains(QStringLiteral("lime")));
    d.ZZeit[1]->selectAll();
    QTest::keyClicks(d.ZZeit[1], QStringLiteral("03512+"));
    QTest::keyClick(d.ZZeit[1], Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(d.ZZeit[1]->angezeigt(), QStringLiteral(" 1:35,12"));
    // Split 3 is disabled: Enter in split 2 goes to the final time.
    EXPECT_TRUE(d.EZeit->hasFocus());
    EXPECT_TRUE(d.BereichZwischenzeiten == false);
}

namespace {

int fragenZurOffenenZeit(const ScriptedMessages& msgs) {
    int n = 0;
    for (const auto& m : msgs.shown) n += m.text.contains(QStringLiteral("noch nicht zugewiesen")) ? 1 : 0;
    return n;
}

void klickeBahn(TLaufUebersicht& d, int zeile) {
    QListWidget* l = d.LaufUeberblick;
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(zeile)).center());
    QApplication::processEvents();
}

// Types into the control the dialog gives keys to (also where the window system has
// not activated it); '\n' is Enter.
void tippe(TLaufUebersicht& d, const QString& folge) {
    for (const QChar c : folge) {
        QWidget* w = d.focusWidget();
        ASSERT_NE(w, nullptr);
        if (c == u'\n') QTest::keyClick(w, Qt::Key_Return);
        else QTest::keyClicks(w, QString(c));
        QApplication::processEvents();
    }
}

} // namespace

// Digits typed for a lane are the lane's only once assigned. Another lane clicked asks
// once: "Nein" drops them (a timekeeper who began in the wrong lane), "Ja" assigns them
// to the lane they were typed for. The list taken again on the same lane keeps them in
// the fields, unassigned, until they are assigned. In a window not activated too, where
// no focus event comes.
TEST_F(Dialog, DigitsTypedAreStoredInTheirLaneOnlyWhenAssigned) {
    enum class Weg { AndereBahnNein, AndereBahnJa, ZurueckInDieListe };
    for (const bool aktiv : {false, true})
        for (const Weg weg : {Weg::AndereBahnNein, Weg::AndereBahnJa, Weg::ZurueckInDieListe}) {
            if (!aktiv && weg == Weg::ZurueckInDieListe) continue;  // Tab moves no focus there
            SCOPED_TRACE(std::string(weg == Weg::AndereBahnNein ? "another lane, Nein"
                                     : weg == Weg::AndereBahnJa ? "another lane, Ja"
                                                                : "Shift+Tab into the list") +
                         (aktiv ? ", active window" : ", window not active"));
            msgs.shown.clear();
            TLaufUebersicht d(b.meet());
            d.Scalieren();
            if (aktiv) {
                d.show();
                aktiviere(&d);
            } else {
                zeigeOhneAktivierung(&d);
            }
            QListWidget* l = d.LaufUeberblick;
            const QPoint erste = l->visualItemRect(l->item(0)).center();
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, erste);
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, erste);
            QApplication::processEvents();
            QTest::keyClicks(d.EZeit, QStringLiteral("11112"));
            if (weg == Weg::ZurueckInDieListe) {
                for (int i = 0; i < 10 && QApplication::focusWidget() != l; ++i) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
                    QApplication::processEvents();
                }
                ASSERT_EQ(QApplication::focusWidget(), l);
                EXPECT_EQ(fragenZurOffenenZeit(msgs), 0);
                EXPECT_FALSE(l->item(0)->text().endsWith(QStringLiteral("\t 1:11,12"))) << "assigned unasked";
                // Still in the fields: Enter takes them to the time field, Enter Enter assigns.
                tippe(d, QStringLiteral("\n"));
                ASSERT_EQ(d.focusWidget(), d.EZeit);
                tippe(d, QStringLiteral("\n\n"));
            } else {
                if (weg == Weg::AndereBahnJa) msgs.answer(mrJa);
                klickeBahn(d, 2);
                EXPECT_EQ(fragenZurOffenenZeit(msgs), 1);
                EXPECT_EQ(l->currentRow(), 2);
                EXPECT_EQ(d.EZeit->angezeigt(), kLeereZeit) << "the lane clicked shows its own time";
            }
            const bool gespeichert = weg != Weg::AndereBahnNein;
            EXPECT_EQ(l->item(0)->text().endsWith(QStringLiteral("\t 1:11,12")), gespeichert) << l->item(0)->text().toStdString();
            for (int r = 1; r < 4; ++r) EXPECT_FALSE(l->item(r)->text().endsWith(QStringLiteral("\t 1:11,12"))) << "row " << r;
            if (gespeichert) {
                ASSERT_TRUE(d.SchalterOK->isEnabled());
                QTest::mouseClick(d.SchalterOK, Qt::LeftButton);
            } else {
                EXPECT_FALSE(d.DialogGeaendert);
                QTest::mouseClick(d.SchalterAbbruch, Qt::LeftButton);
            }
            QApplication::processEvents();
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(meldung(meldungen[0]).Endzeit.text(), gespeichert ? QStringLiteral(" 1:11,12") : kLeereZeit);
            for (int r = 1; r < 4; ++r) EXPECT_EQ(meldung(meldungen[size_t(r)]).Endzeit.text(), kLeereZeit) << "lane " << r + 1;
            EXPECT_EQ(fragenZurOffenenZeit(msgs), weg == Weg::ZurueckInDieListe ? 0 : 1);
            // The next way starts from the lane without a time.
            Meldesatz m = meldung(meldungen[0]);
            m.Endzeit.set(kLeereZeit);
            m.Status = ' ';
            b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk).write(meldungen[0], m);
        }
}

// A final time refused by the range question, or splits refused by their check, never
// hold the user on the lane: a click on another lane asks one question, "Nein" lets it
// through and the refused values are dropped; the lane keeps what it had.
TEST_F(Dialog, ARefusedTimeOrSplitNeverHoldsTheUserOnItsLane) {
    b.changeEvent(wk, [](WkTitelSatz& w) {
        w.Zwischenzeiten = 2;
        w.maximalZeit.set(QStringLiteral(" 2:00,00"));
    });
    struct Fall {
        const char* name;
        QString tasten;   // from the first split field on
        QString abweisung;
    };
    const Fall faelle[] = {
        {"final time out of range, Nein", QStringLiteral("\n\n30000\n\n"), QStringLiteral("Endzeit akzeptieren ?")},
        {"split above the final time", QStringLiteral("20000\n\n10000\n\n"), QStringLiteral("nicht streng monoton")},
    };
    for (const bool aktiv : {false, true})
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.name) + (aktiv ? ", active window" : ", window not active"));
            msgs.shown.clear();
            TLaufUebersicht d(b.meet());
            d.Scalieren();
            zeigeOhneAktivierung(&d);
            if (aktiv) aktiviere(&d);
            QListWidget* l = d.LaufUeberblick;
            const QPoint erste = l->visualItemRect(l->item(0)).center();
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, erste);
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, erste);
            QApplication::processEvents();
            ASSERT_EQ(d.focusWidget(), d.ZZeit[0]);
            tippe(d, f.tasten);
            ASSERT_TRUE(msgs.anyContains(f.abweisung));
            ASSERT_EQ(l->currentRow(), 0);
            const size_t vorher = msgs.shown.size();
            klickeBahn(d, 2);
            EXPECT_EQ(msgs.shown.size(), vorher + 1) << msgs.shown.back().text.toStdString();
            EXPECT_EQ(fragenZurOffenenZeit(msgs), 1);
            EXPECT_EQ(l->currentRow(), 2) << "the click did not go through";
            EXPECT_EQ(d.EZeit->angezeigt(), kLeereZeit);
            EXPECT_EQ(d.ZZeit[0]->angezeigt(), kLeereZeit);
            // Back on the lane: it shows what it had, nothing refused.
            klickeBahn(d, 0);
            EXPECT_EQ(d.EZeit->angezeigt(), kLeereZeit);
            EXPECT_EQ(d.ZZeit[0]->angezeigt(), kLeereZeit);
            EXPECT_FALSE(d.DialogGeaendert);
            EXPECT_EQ(fragenZurOffenenZeit(msgs), 1);
            QTest::mouseClick(d.SchalterAbbruch, Qt::LeftButton);
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(meldung(meldungen[0]).Endzeit.text(), kLeereZeit);
        }
}

TEST_F(Dialog, LaneModeKeepsAFixedLaneAcrossEvents) {
    const int p = b.addSwimmer(1, QStringLiteral("Zwei"), QStringLiteral("Zoe"), QStringLiteral("2010"), 'W');
    const int e2 = b.addEntry(wk2, p);
    b.setLane(wk2, 1, 2, e2);
    b.setLane(wk2, 1, 4, 0);
    TLaufUebersicht d(b.meet());
    d.EinzelneBahnen = true;
    d.Scalieren();
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(d.BahnFixieren->isVisible());
    ASSERT_EQ(d.LaufNr->count(), 4);
    EXPECT_TRUE(sperre("W001B001.STF"));
    d.LaufNr->setCurrentIndex(1);
    d.LaufNrChange();
    EXPECT_TRUE(sperre("W001B002.STF"));
    ASSERT_EQ(d.LaufUeberblick->count(), 2);   // one row per heat
    d.BahnFixieren->setChecked(true);
    d.BahnFixierenClick();
    EXPECT_EQ(d.FixierteBahn, QStringLiteral(" 2"));
    EXPECT_FALSE(d.LaufNr->isEnabled());
    d.naechsterLaufClick();
    EXPECT_EQ(d.WKNr->currentIndex(), 1);
    EXPECT_EQ(d.LaufNr->currentText(), QStringLiteral(" 2"));
    EXPECT_TRUE(sperre("W002B002.STF"));
    EXPECT_FALSE(sperre("W001B002.STF"));
    ASSERT_EQ(d.LaufUeberblick->count(), 1);
    EXPECT_TRUE(d.LaufUeberblick->item(0)->text().contains(QStringLiteral("Zwei")));
    // Back to the first event, same lane.
    d.letzterLaufClick();
    EXPECT_EQ(d.WKNr->currentIndex(), 0);
    EXPECT_TRUE(sperre("W001B002.STF"));
}

// "einlesen" after a finish-judge decision: the decision is saved before the
// takeover, and the reload writes nothing over the times the takeover read.
TEST_F(Dialog, EinlesenSpeichertZuerstUndUeberschreibtKeineGelesenenZeiten) {
    HakenFuerTest haken;
    LaufuebersichtHaken& h = laufuebersichtHaken();
    h.zeEntscheidung = [](QWidget*, Laufuebersicht& lauf, const QString&) {
        lauf.angaben()[0].ZE = 1;
        return true;
    };
    bool offenBeimEinlesen = true;
    TLaufUebersicht* dialog = nullptr;
    h.zeitenEinlesen = [&](QWidget*, Meet& m, int w, int, const QString&) {
        offenBeimEinlesen = dialog->DialogGeaendert;
        const auto f = m.eventFile<Meldesatz>(QStringLiteral("Meldung."), w);
        for (const auto& [e, zeit] : {std::pair{meldungen[1], " 1:03,45"}, std::pair{meldungen[2], " 1:04,00"}}) {
            Meldesatz s = f.read(e);
            s.Status = 'A';
            s.Endzeit.set(QString::fromLatin1(zeit));
            f.write(e, s);
        }
    };
    TLaufUebersicht d(b.meet());
    dialog = &d;
    d.Scalieren();
    d.show();
    QApplication::processEvents();
    d.ZEEntscheidClick();
    ASSERT_TRUE(d.DialogGeaendert);
    ASSERT_TRUE(d.SchalterAutomatik->isEnabled());
    d.SchalterAutomatikClick();
    EXPECT_FALSE(offenBeimEinlesen);
    EXPECT_EQ(int(meldung(meldungen[0]).ZE), 1);
    EXPECT_EQ(meldung(meldungen[1]).Endzeit.text(), QStringLiteral(" 1:03,45"));
    EXPECT_EQ(char(meldung(meldungen[1]).Status), 'A');
    EXPECT_EQ(meldung(meldungen[2]).Endzeit.text(), QStringLiteral(" 1:04,00"));
    EXPECT_EQ(char(meldung(meldungen[2]).Status), 'A');
}

TEST_F(Dialog, ATypedTimeIsNeverLostAndTheLastHeatStaysUsable) {
    TLaufUebersicht d(b.meet());
    d.Scalieren();
    d.show();
    aktiviere(&d);
    const QSize groesse = d.frameGeometry().size();
    d.LaufUeberblick->setFocus();
    QApplication::processEvents();

    // Return twice: the second Return assigns, and no other heat is taken.
    tippeZeit(d, QStringLiteral("03490"));
    ASSERT_TRUE(d.SchalterZuweisen->hasFocus());
    QTest::keyClick(d.SchalterZuweisen, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(d.LaufNr->currentIndex(), 0);
    EXPECT_TRUE(d.LaufUeberblick->item(0)->text().endsWith(QStringLiteral("\t 0:34,90")));
    EXPECT_EQ(d.LaufUeberblick->currentRow(), 1);

    // A time typed but not assigned goes with "weite&r" on the user's "Ja". The lanes and
    // the time field stay where they were: nothing moves between heats.
    const auto orte = [&d] {
        QList<QRect> l;
        for (QWidget* w : std::initializer_list<QWidget*>{d.LaufUeberblick, d.EZeit, d.SchalterZuweisen, d.naechsterLauf, d.GruppeWK})
            l << QRect(w->mapTo(&d, QPoint(0, 0)), w->size());
        return l;
    };
    const QList<QRect> vorher = orte();
    tippeZeit(d, QStringLiteral("04000"));
    msgs.answer(mrJa);
    d.naechsterLaufClick();
    QApplication::processEvents();
    EXPECT_EQ(orte(), vorher);
    EXPECT_EQ(d.LaufNr->currentIndex(), 1);
    EXPECT_EQ(meldung(meldungen[0]).Endzeit.text(), QStringLiteral(" 0:34,90"));
    EXPECT_EQ(meldung(meldungen[1]).Endzeit.text(), QStringLiteral(" 0:40,00"));

    // "weite&r" on the last heat saves it and keeps it loaded.
    d.LaufUeberblick->setCurrentRow(1);
    tippeZeit(d, QStringLiteral("05000"));
    msgs.answer(mrJa);
    d.naechsterLaufClick();
    EXPECT_EQ(meldung(meldungen[4]).Endzeit.text(), QStringLiteral(" 0:50,00"));
    EXPECT_EQ(d.WKNr->currentIndex(), 0);
    EXPECT_EQ(d.LaufNr->currentIndex(), 1);
    EXPECT_TRUE(d.GruppeLauf->isVisible());
    EXPECT_EQ(d.LaufUeberblick->count(), 4);
    EXPECT_TRUE(sperre("W001L002.STF"));

    // The dialog kept its size and fits a laptop screen; the final-time column is whole.
    EXPECT_EQ(d.frameGeometry().size(), groesse);
    EXPECT_LE(groesse.height(), 768);
    EXPECT_LE(groesse.width(), 1366);
    EXPECT_GE(d.LaufUeberblick->viewport()->width(),
              int(d.LaufUeberblick->tabStopsInPixeln().value(5)) +
                  d.LaufUeberblick->fontMetrics().horizontalAdvance(kBreitesteEndzeitspalte));
    d.SchalterAbbruchClick();
}


// The meet office's laptop in the 1024 view: the lanes with their final times, the
// final-time field and every button of the heat are seen at once, without scrolling.
TEST(Laptop, TheHeatOverviewShowsTheLanesTheirTimesTheFieldAndTheButtonsAtOnce) {
    ui::installiereBildschirmpassung();
    ui::setViewWidth(1024);
    MeetBuilder b;
    ScriptedMessages msgs;
    const int club = b.addClub(QStringLiteral("SG Schwimmverein Langenname"), QStringLiteral("LANG"));
    EventSpec e;
    e.bahnen = 8;
    e.zwischenzeiten = 30;
    e.name = QStringLiteral(" 1500 m Freistil");
    const int wk = b.addEvent(e);
    for (int l = 1; l <= 8; ++l) {
        const int p = b.addSwimmer(club, QStringLiteral("Hoffmann-Schwarzenberger%1").arg(l), QStringLiteral("Maximiliane"),
                                   QStringLiteral("2010"), 'W');
        b.setLane(wk, 1, l, b.addEntry(wk, p));
    }
    b.meet().listeWkFolge = {QStringLiteral("   1")};
    TLaufUebersicht d(b.meet());
    d.Scalieren();
    zeigeOhneAktivierung(&d);
    d.LaufUeberblick->setCurrentRow(0);
    QApplication::processEvents();
    ASSERT_TRUE(d.EZeit->isVisible());

    EXPECT_TRUE(d.screen()->availableGeometry().contains(d.frameGeometry()));
    for (QWidget* w : std::initializer_list<QWidget*>{d.LaufUeberblick, d.EZeit, d.ZE, d.SchalterZuweisen, d.SchalterOptionen,
                                                      d.SchalterNamenwechsel, d.EinlaufLabel, d.naechsterLauf, d.letzterLauf,
                                                      d.SchalterOK, d.SchalterAbbruch, d.HelpBtn, d.SchalterAutomatik,
                                                      d.SchalterLoeschen, d.ZwischenzeitEinfuegen}) {
        EXPECT_FALSE(imRollbereich(w)) << w->objectName().toStdString();
        EXPECT_TRUE(imFenster(w)) << w->objectName().toStdString();
    }
    // All eight lanes, each with its final-time column whole.
    EXPECT_GE(d.LaufUeberblick->viewport()->height(), 8 * d.LaufUeberblick->sizeHintForRow(0));
    EXPECT_GE(d.LaufUeberblick->viewport()->width(),
              int(d.LaufUeberblick->tabStopsInPixeln().value(5)) +
                  d.LaufUeberblick->fontMetrics().horizontalAdvance(kBreitesteEndzeitspalte));
    d.SchalterAbbruchClick();
    ui::setViewWidth(640);
}

namespace {

// Keys typed after a double click reach the dialog that has the focus while the
// double click is handled.
void tippeSpaeter(QWidget* ziel, const QString& ziffern) {
    for (const QChar z : ziffern) {
        const int taste = Qt::Key_0 + (z.unicode() - u'0');
        QCoreApplication::postEvent(ziel, new QKeyEvent(QEvent::KeyPress, taste, Qt::NoModifier, QString(z)));
        QCoreApplication::postEvent(ziel, new QKeyEvent(QEvent::KeyRelease, taste, Qt::NoModifier, QString(z)));
    }
}

// A 4 x 50 m relay of SV Nord alone in lane 2 of heat 1.
struct Staffellauf {
    MeetBuilder b;
    int wk = 0, entry = 0;
    Staffellauf() {
        const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        EventSpec e;
        e.name = QStringLiteral(" 4x50 m Freistil");
        e.bahnen = 4;
        e.staffelteilnehmer = 4;
        wk = b.addEvent(e);
        const int team = b.addSwimmer(club, QStringLiteral("SV Nord 1"), QString(), QStringLiteral("2010"), 'S');
        entry = b.addEntry(wk, team);
        b.setLane(wk, 1, 2, entry);
        b.setLane(wk, 1, 4, 0);
        b.changeEvent(wk, [](WkTitelSatz& w) {
            w.minimalZeit.set(QStringLiteral(" 0:10,00"));
            w.maximalZeit.set(QStringLiteral("59:59,98"));
        });
        b.meet().listeWkFolge = {QStringLiteral("   1")};
    }
};

} // namespace

// A relay's final time is typed in the options of its lane: digits typed right after
// the double click arrive there; refused without leg times, the message says the way
// on, and the last swimmer's time in the relay members' dialog lets it through.
TEST(Staffelzeit, TypedDigitsArriveAndTheLastSwimmersTimeLetsTheFinalTimeThrough) {
    ui::installiereBildschirmpassung();
    ui::setViewWidth(1024);
    Staffellauf f;
    MeetBuilder& b = f.b;
    const int wk = f.wk, entry = f.entry;
    ScriptedMessages msgs;
    TLaufUebersicht d(b.meet());
    TKorrekturMeldung korrektur(b.meet(), &d);
    d.korrektur = &korrektur;
    d.Scalieren();
    korrektur.Scalieren();
    d.show();
    d.LaufUeberblick->setFocus();
    d.LaufUeberblick->setCurrentRow(1);
    QApplication::processEvents();

    QString getippt, meldung;
    bool staffelPasst = false;
    tippeSpaeter(d.LaufUeberblick, QStringLiteral("218"));
    bedieneModal<TKorrekturMeldung>(
        [&](TKorrekturMeldung* k) {
            QTest::keyClicks(k->EZeit, QStringLiteral("50"));
            getippt = k->EZeit->angezeigt();
            // Leaving the field forms the time; without leg times OK refuses it.
            k->SchalterOKClick();
            ASSERT_FALSE(msgs.shown.empty());
            meldung = msgs.shown.back().text;
            ASSERT_TRUE(k->isVisible());
            bedieneModal<TStaffelteilnehmer4Dlg>(
                [&](TStaffelteilnehmer4Dlg* s) {
                    staffelPasst = s->screen()->availableGeometry().contains(s->frameGeometry()) &&
                                   s->rect().contains(QRect(s->SchalterOK->mapTo(s, QPoint(0, 0)), s->SchalterOK->size()));
                    s->ZeitFeld.back().back()->setText(QStringLiteral(" 2:18,50"));
                    s->SchalterOKClick();
                    EXPECT_FALSE(s->isVisible());
                    if (s->isVisible()) s->done(QDialog::Rejected);
                },
                [&] { k->SchalterStaffelClick(); });
            k->SchalterOKClick();
            // A refused OK would leave the dialog open: the test ends it.
            EXPECT_FALSE(k->isVisible());
            if (k->isVisible()) k->done(QDialog::Rejected);
        },
        [&] { d.LaufUeberblickDblClick(); });
    EXPECT_EQ(getippt, QStringLiteral("21850"));
    EXPECT_EQ(meldung, QStringLiteral("\"Endzeit\" und \"letzte Zeit des letzten Staffelschwimmers\" vertragen sich nicht!\n\n"
                                      "Bitte öffnen Sie \"Staffelteilnehmer\" und tragen Sie dort\n"
                                      "beim letzten Staffelschwimmer die Endzeit ein."));
    EXPECT_TRUE(staffelPasst);
    EXPECT_EQ(d.logik()->angaben()[1].Endzeit.text(), QStringLiteral(" 2:18,50"));
    EXPECT_EQ(char(d.logik()->angaben()[1].Status), 'A');
    d.SchalterOKClick();
    const Meldesatz m = b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk).read(entry);
    EXPECT_EQ(m.Endzeit.text(), QStringLiteral(" 2:18,50"));
    ui::setViewWidth(640);
}

namespace {

// What a field shows at the moment its dialog is shown: before any event loop turn,
// so before any window system could activate the dialog.
struct BeimZeigen : QObject {
    QLineEdit* feld;
    QString text, maske;
    explicit BeimZeigen(QLineEdit* f) : feld(f) { f->window()->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == feld->window() && e->type() == QEvent::Show) {
            text = feld->displayText();
            maske = feld->inputMask();
        }
        return false;
    }
};

} // namespace

// Digits typed right after the double click are in the final-time field of the
// options, in the order typed and under its mask, as the options appear: nothing
// waits for the window system to activate them (here it never does).
TEST(Staffelzeit, DigitsTypedAheadAreInTheOptionsBeforeTheyAreActivated) {
    ui::installiereBildschirmpassung();
    ui::setViewWidth(1024);
    Staffellauf f;
    ScriptedMessages msgs;
    TLaufUebersicht d(f.b.meet());
    TKorrekturMeldung korrektur(f.b.meet(), &d);
    d.korrektur = &korrektur;
    d.Scalieren();
    korrektur.Scalieren();
    for (QWidget* w : {static_cast<QWidget*>(&d), static_cast<QWidget*>(&korrektur)}) w->setAttribute(Qt::WA_ShowWithoutActivating);
    d.show();
    d.LaufUeberblick->setCurrentRow(1);

    BeimZeigen gezeigt(korrektur.EZeit);
    QString spaeter, danach;
    tippeSpaeter(d.LaufUeberblick, QStringLiteral("218"));
    bedieneModal<TKorrekturMeldung>(
        [&](TKorrekturMeldung* k) {
            // The activation a window manager may bring late changes nothing.
            QFocusEvent aktiviert(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(k->EZeit, &aktiviert);
            spaeter = k->EZeit->QLineEdit::displayText();
            QTest::keyClicks(k->EZeit, QStringLiteral("50"));
            danach = k->EZeit->angezeigt();
            k->done(QDialog::Rejected);
        },
        [&] { d.LaufUeberblickDblClick(); });
    EXPECT_EQ(gezeigt.text, QStringLiteral("218___"));
    EXPECT_FALSE(gezeigt.maske.isEmpty());
    EXPECT_EQ(spaeter, QStringLiteral("218___"));
    EXPECT_EQ(danach, QStringLiteral("21850"));
    d.SchalterAbbruchClick();
    ui::setViewWidth(640);
}

// A lane clicked, double-clicked, and a time typed at once: a time of a wrong form is
// refused with its message, and Enter typed ahead of the message does not take it past
// the field; the time typed anew is the one stored, and no lane gets the refused digits,
// whether the window system activated the dialog or not.
TEST_F(Dialog, ARefusedTimeIsNeverStored) {
    for (const bool aktiv : {false, true}) {
        SCOPED_TRACE(aktiv ? "active window" : "window not active");
        EchteFragen fragen(300);
        TLaufUebersicht d(b.meet());
        d.Scalieren();
        zeigeOhneAktivierung(&d);
        if (aktiv) aktiviere(&d);
        QApplication::processEvents();
        const QPoint bahn1 = d.LaufUeberblick->visualItemRect(d.LaufUeberblick->item(0)).center();
        QTest::mouseClick(d.LaufUeberblick->viewport(), Qt::LeftButton, {}, bahn1);
        QTest::mouseDClick(d.LaufUeberblick->viewport(), Qt::LeftButton, {}, bahn1);
        stelleAn(d.windowHandle(), QStringLiteral("3612\n\n"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return fragen.texte.size() == 1 && !QApplication::activeModalWidget(); }, wellar::test::kWartefristMs));
        EXPECT_EQ(fragen.texte.value(0), QStringLiteral("Syntax-Fehler bei der Zeiteingabe !\n\nEingegeben wurden:  3:61,2"));
        QCoreApplication::processEvents();
        stelleAn(d.windowHandle(), QStringLiteral("03612\n\n"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return d.LaufUeberblick->item(0)->text().endsWith(QStringLiteral("\t 0:36,12")); }, wellar::test::kWartefristMs))
            << d.LaufUeberblick->item(0)->text().toStdString();
        QCoreApplication::processEvents();
        d.SchalterOKClick();
        EXPECT_EQ(meldung(meldungen[0]).Endzeit.text(), QStringLiteral(" 0:36,12"));
        for (int l = 1; l < 4; ++l) EXPECT_EQ(meldung(meldungen[size_t(l)]).Endzeit.text(), kLeereZeit) << "lane " << l + 1;
        EXPECT_EQ(fragen.texte.size(), 1) << fragen.texte.join(u'|').toStdString();
        EXPECT_EQ(fragen.blockiert, 0);
    }
}

// A letter typed over a finish-judge mark (the mask refuses it, and the mark is gone)
// is refused with its message when the lane is assigned; the heat keeps the stored mark
// until a digit is typed, which is what is stored.
TEST_F(Dialog, ALetterTypedOverAFinishJudgeMarkIsRefusedAndNeverStoredAsZero) {
    b.setResult(wk, meldungen[0], 'A', QStringLiteral(" 1:00,00"), 3);
    TLaufUebersicht d(b.meet());
    d.Scalieren();
    d.show();
    aktiviere(&d);
    const QPoint bahn1 = d.LaufUeberblick->visualItemRect(d.LaufUeberblick->item(0)).center();
    QTest::mouseClick(d.LaufUeberblick->viewport(), Qt::LeftButton, {}, bahn1);
    QTest::mouseDClick(d.LaufUeberblick->viewport(), Qt::LeftButton, {}, bahn1);
    ASSERT_EQ(d.ZE->angezeigt(), QStringLiteral("3"));
    QTest::mouseClick(d.ZE, Qt::LeftButton);
    QTest::keyClicks(d.ZE, QStringLiteral("a"));
    QTest::mouseClick(d.SchalterZuweisen, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Bitte geben Sie eine ganze Zahl ein !")));
    EXPECT_EQ(d.focusWidget(), d.ZE);
    EXPECT_EQ(d.LaufUeberblick->currentRow(), 0);
    QTest::mouseClick(d.SchalterOK, Qt::LeftButton);
    EXPECT_EQ(int(meldung(meldungen[0]).ZE), 3);
    QTest::keyClicks(d.ZE, QStringLiteral("5"));
    QTest::mouseClick(d.SchalterZuweisen, Qt::LeftButton);
    QTest::mouseClick(d.SchalterOK, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(int(meldung(meldungen[0]).ZE), 5);
}

// A finish-judge mark typed with the lane's time and assigned is the lane's: a second
// digit finds the one-digit field full and is refused with the message every full field
// gives, and the lane shows and stores the digit typed.
TEST_F(Dialog, AFinishJudgeMarkTypedAndAssignedIsStoredInItsLane) {
    TLaufUebersicht d(b.meet());
    d.Scalieren();
    d.show();
    aktiviere(&d);
    QListWidget* l = d.LaufUeberblick;
    const QPoint bahn2 = l->visualItemRect(l->item(1)).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, bahn2);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, bahn2);
    QApplication::processEvents();
    ASSERT_EQ(d.focusWidget(), d.EZeit);
    QTest::keyClicks(d.EZeit, QStringLiteral("10000"));
    QTest::mouseClick(d.ZE, Qt::LeftButton);
    QTest::keyClicks(d.ZE, QStringLiteral("72"));
    QApplication::processEvents();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Dieses Feld nimmt nur ein Zeichen auf !"));
    EXPECT_EQ(d.ZE->angezeigt(), QStringLiteral("7"));
    QTest::mouseClick(d.SchalterZuweisen, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(l->item(1)->text().endsWith(QStringLiteral("\t 1:00,00 ZE 7"))) << l->item(1)->text().toStdString();
    for (int r : {0, 2, 3}) EXPECT_FALSE(l->item(r)->text().contains(QStringLiteral("ZE"))) << "row " << r;
    QTest::mouseClick(d.SchalterOK, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(int(meldung(meldungen[1]).ZE), 7);
    EXPECT_EQ(meldung(meldungen[1]).Endzeit.text(), QStringLiteral(" 1:00,00"));
    for (int r : {0, 2, 3}) EXPECT_EQ(int(meldung(meldungen[size_t(r)]).ZE), 0) << "lane " << r + 1;
}

// The finish-judge decision on two lanes with equal times: Enter after a mark keeps the
// decision open (it cancels nothing), a letter over a mark is refused, and the marks
// typed are what the heat stores.
TEST_F(Dialog, FinishJudgeMarksTypedInTheDecisionAreStored) {
    HakenFuerTest haken;
    laufuebersichtHaken().zeEntscheidung = [](QWidget* p, Laufuebersicht& lauf, const QString& bisher) {
        return zeEntscheidungZeigen(p, lauf, bisher);
    };
    b.setResult(wk, meldungen[0], 'A', QStringLiteral(" 1:00,00"), 0);
    b.setResult(wk, meldungen[1], 'A', QStringLiteral(" 1:00,00"), 0);
    TLaufUebersicht d(b.meet());
    d.Scalieren();
    d.show();
    aktiviere(&d);
    ASSERT_TRUE(d.ZEEntscheid->isEnabled());
    bool bedient = false;
    bedieneModal<TZE_Entscheid>(
        [&](TZE_Entscheid* z) {
            bedient = true;
            aktiviere(z);
            const auto bahn = [z](int i) {
                QTest::mouseClick(z->Bahn[size_t(i)], Qt::LeftButton);
                QApplication::processEvents();
            };
            bahn(0);
            ASSERT_TRUE(z->ZE[0]->hasFocus());
            QTest::keyClicks(z->ZE[0], QStringLiteral("2"));
            QTest::keyClick(z->ZE[0], Qt::Key_Return);
            QApplication::processEvents();
            ASSERT_TRUE(z->isVisible()) << "Enter after a mark closed the decision";
            bahn(1);
            QTest::keyClicks(z->ZE[1], QStringLiteral("x"));
            bahn(1);
            EXPECT_TRUE(msgs.anyContains(QStringLiteral("Bitte geben Sie eine ganze Zahl ein !")));
            EXPECT_EQ(z->focusWidget(), z->ZE[1]);
            QTest::keyClicks(z->ZE[1], QStringLiteral("1"));
            bahn(0);
            bahn(1);
            ASSERT_TRUE(z->SchalterOK->isEnabled());
            QTest::mouseClick(z->SchalterOK, Qt::LeftButton);
        },
        [&] { QTest::mouseClick(d.ZEEntscheid, Qt::LeftButton); });
    ASSERT_TRUE(bedient);
    QTest::mouseClick(d.SchalterOK, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(int(meldung(meldungen[0]).ZE), 2);
    EXPECT_EQ(int(meldung(meldungen[1]).ZE), 1);
}
