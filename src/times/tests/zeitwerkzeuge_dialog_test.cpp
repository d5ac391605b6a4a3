#include <QString>

#include "times/korrekturergebnisse.h"
#include "times/laufoffset.h"
#include "times/tendzeitfreiwasser.h"
#include "times/zeentscheid.h"

#include "heats/protokollsortierung.h"
#include "meetbuilder.h"
#include "scriptedmessages.h"
#include "tablistbox.h"
#include "widgettest.h"
#include "wktitel.h"
#include "scaling.h"
#include "warten.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

TEST(ErgebnisDialog, OkHandsTheSlotsBackAndCancelLeavesThem) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const int wk = b.addEvent({});
    const int k = b.addTemplate([](Wertungskonservensatz& s) {
        s.Serientitel = true;
        s.alt.set(QStringLiteral("u.ä."));
        s.jung.set(QStringLiteral("2005"));
    });
    b.setCategory(wk, 1, k);
    b.meet().puffer().wk = b.meet().wkTitelDatei().read(wk);
    ErgebnisDLGSatz werte{};
    werte[0].Punkte = 12.6;
    for (bool ok : {false, true}) {
        TKorrekturErgebnisseDlg d(b.meet());
        d.Scalieren();
        d.ErgebnisVorgaben = werte;
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, wellar::test::kWartefristMs));
        ASSERT_GE(d.Liste->count(), 1);
        EXPECT_TRUE(d.Liste->item(0)->text().startsWith(QStringLiteral("2005 u.ä.\t0\t13\t")));
        EXPECT_FALSE(d.SchalterOK->isEnabled());
        d.EditPlatz->setText(QStringLiteral("2"));
        d.EditPunkte->setText(QStringLiteral("40"));
        d.CheckNachweis->setChecked(true);
        d.SchalterZuweisenClick();
        EXPECT_TRUE(d.SchalterOK->isEnabled());
        EXPECT_TRUE(d.Liste->item(0)->text().startsWith(QStringLiteral("2005 u.ä.\t2\t40\tnein\tja")));
        (ok ? d.SchalterOK : d.SchalterAbbruch)->click();
        if (ok) werte = d.ErgebnisVorgaben;
    }
    EXPECT_EQ(int(werte[0].Platz), 2);
    EXPECT_EQ(double(werte[0].Punkte), 40.0);
    EXPECT_EQ(int(werte[0].Nachweis), 1);
}

// Place and points typed after a click into their fields replace what the fields show.
TEST(ErgebnisDialog, TypedPlaceAndPointsReplaceThoseShown) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const int wk = b.addEvent({});
    b.setCategory(wk, 1, b.addTemplate([](Wertungskonservensatz& s) {
        s.alt.set(QStringLiteral("u.ä."));
        s.jung.set(QStringLiteral("2005"));
    }));
    b.meet().puffer().wk = b.meet().wkTitelDatei().read(wk);
    TKorrekturErgebnisseDlg d(b.meet());
    d.Scalieren();
    d.ErgebnisVorgaben[0].Platz = 12;
    d.ErgebnisVorgaben[0].Punkte = 13;
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, wellar::test::kWartefristMs));
    ASSERT_EQ(d.EditPlatz->angezeigt(), QStringLiteral("12"));
    for (auto [feld, tasten] : {std::pair{d.EditPlatz, "3"}, std::pair{d.EditPunkte, "7"}}) {
        QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(3, feld->height() / 2));
        QTest::keyClicks(feld, QString::fromLatin1(tasten));
    }
    QTest::mouseClick(d.SchalterZuweisen, Qt::LeftButton);
    EXPECT_EQ(int(d.ErgebnisVorgaben[0].Platz), 3);
    EXPECT_EQ(double(d.ErgebnisVorgaben[0].Punkte), 7.0);
}

// The points field shows whole numbers: a place corrected by itself keeps the points the
// field only showed rounded; points typed over them replace them.
TEST(ErgebnisDialog, PointsLeftAsShownKeepTheirDecimals) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const int wk = b.addEvent({});
    b.setCategory(wk, 1, b.addTemplate([](Wertungskonservensatz& s) {
        s.alt.set(QStringLiteral("u.ä."));
        s.jung.set(QStringLiteral("2005"));
    }));
    b.meet().puffer().wk = b.meet().wkTitelDatei().read(wk);
    TKorrekturErgebnisseDlg d(b.meet());
    d.Scalieren();
    d.ErgebnisVorgaben[0].Platz = 12;
    d.ErgebnisVorgaben[0].Punkte = 12.6;
    const double gespeichert = double(d.ErgebnisVorgaben[0].Punkte);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, wellar::test::kWartefristMs));
    ASSERT_EQ(d.EditPunkte->angezeigt(), QStringLiteral("13"));
    QTest::mouseClick(d.EditPlatz, Qt::LeftButton, {}, QPoint(3, d.EditPlatz->height() / 2));
    QTest::keyClicks(d.EditPlatz, QStringLiteral("3"));
    QTest::mouseClick(d.SchalterZuweisen, Qt::LeftButton);
    EXPECT_EQ(int(d.ErgebnisVorgaben[0].Platz), 3);
    EXPECT_EQ(double(d.ErgebnisVorgaben[0].Punkte), gespeichert);
    QTest::mouseClick(d.EditPunkte, Qt::LeftButton, {}, QPoint(3, d.EditPunkte->height() / 2));
    QTest::keyClicks(d.EditPunkte, QStringLiteral("7"));
    QTest::mouseClick(d.SchalterZuweisen, Qt::LeftButton);
    EXPECT_EQ(double(d.ErgebnisVorgaben[0].Punkte), 7.0);
}

// A place emptied by the keys (its mask wants one digit at least) is refused with a word
// when it is assigned, not taken as place 0; the digits typed then are.
TEST(ErgebnisDialog, APlaceEmptiedIsRefusedNotTakenAsZero) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const int wk = b.addEvent({});
    b.setCategory(wk, 1, b.addTemplate([](Wertungskonservensatz& s) {
        s.alt.set(QStringLiteral("u.ä."));
        s.jung.set(QStringLiteral("2005"));
    }));
    b.meet().puffer().wk = b.meet().wkTitelDatei().read(wk);
    TKorrekturErgebnisseDlg d(b.meet());
    d.Scalieren();
    d.ErgebnisVorgaben[0].Platz = 12;
    d.show();
    aktiviere(&d);
    QTest::mouseClick(d.EditPlatz, Qt::LeftButton);
    QTest::keyClick(d.EditPlatz, Qt::Key_Backspace);
    QTest::mouseClick(d.SchalterZuweisen, Qt::LeftButton);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Bitte geben Sie eine ganze Zahl ein !")));
    EXPECT_EQ(int(d.ErgebnisVorgaben[0].Platz), 12);
    EXPECT_EQ(d.focusWidget(), d.EditPlatz);
    QTest::keyClicks(d.EditPlatz, QStringLiteral("4"));
    QTest::mouseClick(d.SchalterZuweisen, Qt::LeftButton);
    EXPECT_EQ(int(d.ErgebnisVorgaben[0].Platz), 4);
}

// Where the event's used categories have a gap (slots 1 and 3), the second row shows and
// takes the third slot: a correction never lands in the unused slot between them.
TEST(ErgebnisDialog, ARowTakesTheCategoryItShowsAcrossAGapInTheSlots) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const int wk = b.addEvent({});
    const auto vorlage = [&](const char* jung) {
        return b.addTemplate([&](Wertungskonservensatz& s) {
            s.Serientitel = true;
            s.alt.set(QStringLiteral("u.ä."));
            s.jung.set(QString::fromLatin1(jung));
        });
    };
    b.setCategory(wk, 1, vorlage("2005"));
    b.setCategory(wk, 2, -1);
    b.setCategory(wk, 3, vorlage("2010"));
    b.meet().puffer().wk = b.meet().wkTitelDatei().read(wk);
    TKorrekturErgebnisseDlg d(b.meet());
    d.Scalieren();
    d.ErgebnisVorgaben[2].Platz = 7;
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, wellar::test::kWartefristMs));
    ASSERT_EQ(d.Liste->count(), 2);
    d.Liste->setCurrentRow(1);
    ASSERT_TRUE(d.Liste->item(1)->text().startsWith(QStringLiteral("2010 u.ä.\t7\t")));
    EXPECT_EQ(d.EditPlatz->angezeigt(), QStringLiteral("7"));
    d.EditPlatz->setText(QStringLiteral("3"));
    d.SchalterZuweisenClick();
    EXPECT_EQ(int(d.ErgebnisVorgaben[2].Platz), 3);
    EXPECT_EQ(int(d.ErgebnisVorgaben[1].Platz), 0);
    EXPECT_TRUE(d.Liste->item(1)->text().startsWith(QStringLiteral("2010 u.ä.\t3\t")));
}

TEST(ZeDialog, ClickingAveragingAndOk) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    EventSpec e;
    e.bahnen = 4;
    const int wk = b.addEvent(e);
    std::vector<int> m;
    for (int i = 0; i < 3; ++i) {
        m.push_back(b.addEntry(wk, b.addSwimmer(club, QStringLiteral("N%1").arg(i), QStringLiteral("V"), QStringLiteral("2010"), 'W')));
        b.setLane(wk, 1, i + 1, m.back());
    }
    b.setResult(wk, m[0], 'A', QStringLiteral(" 1:00,00"));
    b.setResult(wk, m[1], 'A', QStringLiteral(" 1:00,03"));
    b.setResult(wk, m[2], 'N');
    Laufuebersicht lu(b.meet(), false);
    lu.ladeWettkampf(wk);
    ASSERT_TRUE(lu.ladeLauf(1));
    TZE_Entscheid d(lu);
    d.Scalieren();
    d.setzeBisher(lu.einlauf());
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, wellar::test::kWartefristMs));
    EXPECT_FALSE(d.Gruppe[0]->isHidden());
    EXPECT_TRUE(d.Gruppe[2]->isHidden());  // did not start
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    d.BahnAuswahl(1);
    EXPECT_EQ(d.LabelAnzeige->text(), QStringLiteral("1 Bahn\nist\nausgewählt."));
    d.BahnAuswahl(2);
    EXPECT_TRUE(d.SchalterMitteln->isEnabled());
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    d.SchalterMittelnClick();
    EXPECT_EQ(d.Endzeit[1]->text(), QStringLiteral(" 1:00,01"));
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    EXPECT_EQ(d.neuLabel->text(), QStringLiteral("1/2   "));
    d.SchalterOKClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(lu.angaben()[0].Endzeit.text(), QStringLiteral(" 1:00,01"));
    EXPECT_EQ(lu.angaben()[1].Endzeit.text(), QStringLiteral(" 1:00,01"));
}

// A finish-judge mark has one place: "12" typed into it keeps the 1 and refuses the 2
// with a message, never stores 2.
TEST(ZeDialog, ASecondDigitIntoTheMarkIsRefusedNotTaken) {
    MeetBuilder b;
    ScriptedMessages msgs;
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    EventSpec e;
    e.bahnen = 4;
    const int wk = b.addEvent(e);
    for (int i = 0; i < 2; ++i) {
        const int m = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("N%1").arg(i), QStringLiteral("V"), QStringLiteral("2010"), 'W'));
        b.setLane(wk, 1, i + 1, m);
        b.setResult(wk, m, 'A', QStringLiteral(" 1:00,00"));
    }
    Laufuebersicht lu(b.meet(), false);
    lu.ladeWettkampf(wk);
    ASSERT_TRUE(lu.ladeLauf(1));
    TZE_Entscheid d(lu);
    d.Scalieren();
    d.setzeBisher(lu.einlauf());
    zeigeOhneAktivierung(&d);
    QCoreApplication::processEvents();
    QTest::mouseClick(d.Bahn[0], Qt::LeftButton);
    ASSERT_TRUE(d.ZE[0]->isEnabled());
    ASSERT_EQ(d.focusWidget(), d.ZE[0]);
    QTest::keyClicks(d.ZE[0], QStringLiteral("12"));
    EXPECT_EQ(d.ZE[0]->angezeigt(), QStringLiteral("1"));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Dieses Feld nimmt nur ein Zeichen auf !"));
    QTest::mouseClick(d.Bahn[0], Qt::LeftButton);
    ASSERT_TRUE(d.SchalterOK->isEnabled());
    QTest::mouseClick(d.SchalterOK, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(int(lu.angaben()[0].ZE), 1);
}

TEST(OffsetDialog, ChoosingAnEventShowsItsHeatsAndCorrects) {
    MeetBuilder b;
    ScriptedMessages msgs;
    b.freiwasser(true);
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = b.addEvent({.name = QStringLiteral(" 5 km Freiwasser")});
    const int e = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("N"), QStringLiteral("V"), QStringLiteral("2000"), 'W'),
                             QStringLiteral("@0000,00"));
    b.changeEntry(wk, e, [](Meldesatz& s) {
        s.Status = 'A';
        s.Endzeit.set(QStringLiteral("A0512,34"));
        s.FreiwasserLaufNr = 2;
        for (auto& z : s.ZZeit) z.set(QStringLiteral(" 0:00,00"));
    });
    b.meet().listeWkFolge = {QStringLiteral("   1")};
    TLauf_Offset d(b.meet());
    d.Scalieren();
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, wellar::test::kWartefristMs));
    EXPECT_EQ(b.meet().file<Offset_Satz>(kOffsetsDat).count(), 201);
    d.vonWK->setCurrentIndex(0);
    d.vonWKChange();
    EXPECT_EQ(d.maxLauf, 2);
    EXPECT_FALSE(d.Offset[1]->isHidden());
    EXPECT_TRUE(d.Offset[2]->isHidden());
    EXPECT_TRUE(d.Schalter_Durchfuehren->isEnabled());
    EXPECT_FALSE(d.Schalter_Storno->isEnabled());
    d.Offset[1]->setText(QStringLiteral("00:03:00,00"));
    d.Offsets_Speichern();
    d.Schalter_DurchfuehrenClick();
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("wurde durchgeführt.")));
    EXPECT_FALSE(d.Schalter_Durchfuehren->isEnabled());
    EXPECT_TRUE(d.Schalter_Storno->isEnabled());
    EXPECT_EQ(b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk).read(e).Endzeit.text(), QStringLiteral("A0212,34"));
    EXPECT_EQ(ladeLaufOffsets(b.meet(), wk)[1], QStringLiteral("00:03:00,00"));
    d.Schalter_StornoClick();
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("wurde storniert.")));
    EXPECT_EQ(b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk).read(e).Endzeit.text(), QStringLiteral("A0512,34"));
}

// A malformed offset is refused with its message when the correction is started:
// the focus stays in the field and no final time changes.
TEST(OffsetDialog, AMalformedOffsetIsRefusedWithItsMessage) {
    MeetBuilder b;
    ScriptedMessages msgs;
    b.freiwasser(true);
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = b.addEvent({.name = QStringLiteral(" 5 km Freiwasser")});
    const int e = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("N"), QStringLiteral("V"), QStringLiteral("2000"), 'W'),
                             QStringLiteral("@0000,00"));
    b.changeEntry(wk, e, [](Meldesatz& s) {
        s.Status = 'A';
        s.Endzeit.set(QStringLiteral("A0512,34"));
        s.FreiwasserLaufNr = 2;
        for (auto& z : s.ZZeit) z.set(QStringLiteral(" 0:00,00"));
    });
    b.meet().listeWkFolge = {QStringLiteral("   1")};
    TLauf_Offset d(b.meet());
    d.Scalieren();
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, wellar::test::kWartefristMs));
    d.vonWK->setCurrentIndex(0);
    d.vonWKChange();
    ASSERT_TRUE(d.Offset[1]->isVisible());
    QTest::mouseClick(d.Offset[1], Qt::LeftButton, {}, QPoint(3, d.Offset[1]->height() / 2));
    QTest::keyClicks(d.Offset[1], QStringLiteral("00750000"));
    msgs.shown.clear();
    QTest::mouseClick(d.Schalter_Durchfuehren, Qt::LeftButton);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.startsWith(QStringLiteral("Bitte geben Sie den Offset")));
    EXPECT_EQ(d.focusWidget(), d.Offset[1]);
    EXPECT_EQ(b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk).read(e).Endzeit.text(), QStringLiteral("A0512,34"));
}

TEST(FreiwasserDialog, TypedStartNumberResolvesAndAssigns) {
    MeetBuilder b;
    ScriptedMessages msgs;
    b.freiwasser(true);
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = b.addEvent({.name = QStringLiteral(" 5 km Freiwasser")});
    const int e = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("N"), QStringLiteral("V"), QStringLiteral("2000"), 'W'),
                             QStringLiteral("@0000,00"));
    b.changeEntry(wk, e, [](Meldesatz& s) { s.Endzeit.set(QStringLiteral("@0000,00")); });
    Startnummernsatz s0{}, s1{};
    s0.Nr.set(QStringLiteral("0"));
    s1.Nr.set(QStringLiteral("7A"));
    s1.WK = int16_t(wk);
    s1.Satz = int16_t(e);
    b.meet().startNrDatei().replaceAll({s0, s1});
    b.meet().listeWkFolge = {QStringLiteral("   1")};
    TEndzeitFreiwasser d(b.meet());
    d.Scalieren();
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, wellar::test::kWartefristMs));
    ASSERT_EQ(d.Starterliste->count(), 1);
    EXPECT_TRUE(d.GruppeSonstige->isHidden());
    EXPECT_FALSE(d.EZeit->isEnabled());
    d.EditStartnummer->setText(QStringLiteral("7a"));
    EXPECT_EQ(d.EditStartnummer->text(), QStringLiteral("7A"));
    ASSERT_TRUE(d.EZeit->isEnabled());
    d.EZeit->setText(QStringLiteral(" 1:05:12,34"));
    d.SchalterZuweisenClick();
    EXPECT_EQ(b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk).read(e).Endzeit.text(), QStringLiteral("A0512,34"));
    EXPECT_EQ(d.Starterliste->item(0)->text(), freiwasserZeile(QStringLiteral("7A"), QStringLiteral(" 1:05:12,34"), wk, e, 0));
    EXPECT_TRUE(d.EditStartnummer->text().isEmpty());
    EXPECT_FALSE(d.EZeit->isEnabled());
}

// On a laptop in the 1024 view the list of the other statuses shows each status whole.
TEST(FreiwasserDialog, TheOtherStatusesAreSeenWhole) {
    MeetBuilder b;
    ScriptedMessages msgs;
    ui::setViewWidth(1024);
    b.freiwasser(true);
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = b.addEvent({.name = QStringLiteral(" 5 km Freiwasser")});
    std::vector<Startnummernsatz> nummern(1);
    int nr = 0;
    for (char status : {'D', 'N', 'B', 'U'}) {
        const int e = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("N%1").arg(nr), QStringLiteral("V"), QStringLiteral("2000"), 'W'),
                                 QStringLiteral("@0000,00"));
        b.changeEntry(wk, e, [status](Meldesatz& s) {
            s.Endzeit.set(QStringLiteral("@0000,00"));
            s.Status = status;
        });
        Startnummernsatz s{};
        s.Nr.set(QString::number(++nr));
        s.WK = int16_t(wk);
        s.Satz = int16_t(e);
        nummern.push_back(s);
    }
    b.meet().startNrDatei().replaceAll(nummern);
    b.meet().listeWkFolge = {QStringLiteral("   1")};
    TEndzeitFreiwasser d(b.meet());
    d.Scalieren();
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, wellar::test::kWartefristMs));
    QApplication::processEvents();
    ASSERT_EQ(d.Starterliste_Sonstige->count(), 4);
    const QList<qreal> stopps = d.Starterliste_Sonstige->tabStopsInPixeln();
    for (int i = 0; i < d.Starterliste_Sonstige->count(); ++i) {
        const QString status = d.Starterliste_Sonstige->item(i)->text().split(u'\t').value(2);
        EXPECT_LE(int(stopps.value(1)) + d.Starterliste_Sonstige->fontMetrics().horizontalAdvance(status),
                  d.Starterliste_Sonstige->viewport()->width())
            << status.toStdString();
    }
    ui::setViewWidth(640);
}

// The finish time typed with real keys, the field entered in each way a user enters
// it, with the window active or never activated: what was typed is stored.
TEST(FreiwasserDialog, TheTypedFinishTimeIsStoredHoweverTheFieldIsEntered) {
    enum class Weg { Enter, Tab, Klick, Liste };
    struct Fall {
        const char* name;
        Weg weg;
        bool vorher;  // a time stored before, shown in the field
    };
    const Fall faelle[] = {{"Enter from the start number", Weg::Enter, false},
                           {"Tab from the start number", Weg::Tab, false},
                           {"clicked at its start", Weg::Klick, false},
                           {"line of the list clicked", Weg::Liste, false},
                           {"Enter, over a time stored before", Weg::Enter, true}};
    for (const bool aktiv : {false, true})
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.name) + (aktiv ? ", active window" : ", window not active"));
            MeetBuilder b;
            ScriptedMessages msgs;
            b.freiwasser(true);
            const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
            const int wk = b.addEvent({.name = QStringLiteral(" 5 km Freiwasser")});
            const int e = b.addEntry(wk, b.addSwimmer(club, QStringLiteral("N"), QStringLiteral("V"), QStringLiteral("2000"), 'W'),
                                     QStringLiteral("@0000,00"));
            b.changeEntry(wk, e, [&f](Meldesatz& s) {
                s.Endzeit.set(f.vorher ? QStringLiteral("@5900,00") : QStringLiteral("@0000,00"));
                s.Status = f.vorher ? 'A' : ' ';
            });
            Startnummernsatz s0{}, s1{};
            s0.Nr.set(QStringLiteral("0"));
            s1.Nr.set(QStringLiteral("7"));
            s1.WK = int16_t(wk);
            s1.Satz = int16_t(e);
            b.meet().startNrDatei().replaceAll({s0, s1});
            b.meet().listeWkFolge = {QStringLiteral("   1")};
            TEndzeitFreiwasser d(b.meet());
            d.Scalieren();
            if (aktiv) {
                d.show();
                aktiviere(&d);
            } else {
                zeigeOhneAktivierung(&d);
                ASSERT_FALSE(d.isActiveWindow());
            }
            ASSERT_EQ(d.Starterliste->count(), 1);
            if (f.weg == Weg::Liste) {
                QTest::mouseClick(d.Starterliste->viewport(), Qt::LeftButton, {},
                                  d.Starterliste->visualItemRect(d.Starterliste->item(0)).center());
            } else {
                d.EditStartnummer->setFocus();
                QTest::keyClicks(d.focusWidget(), QStringLiteral("7"));
                if (f.weg == Weg::Klick) QTest::mouseClick(d.EZeit, Qt::LeftButton, {}, QPoint(2, d.EZeit->height() / 2));
                else QTest::keyClick(d.focusWidget(), f.weg == Weg::Enter ? Qt::Key_Return : Qt::Key_Tab);
            }
            ASSERT_EQ(d.focusWidget(), d.EZeit);
            if (f.vorher) {
                EXPECT_EQ(d.EZeit->angezeigt(), QStringLiteral("0590000"));
            }
            QTest::keyClicks(d.focusWidget(), QStringLiteral("1051234"));
            if (f.weg == Weg::Enter) {
                QTest::keyClick(d.focusWidget(), Qt::Key_Return);
                EXPECT_EQ(d.EZeit->angezeigt(), QStringLiteral(" 1:05:12,34"));
                ASSERT_EQ(d.focusWidget(), d.SchalterZuweisen);
                QTest::keyClick(d.focusWidget(), Qt::Key_Space);
            } else {
                test::klicke(&d, "SchalterZuweisen");
            }
            const Meldesatz m = b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk).read(e);
            EXPECT_EQ(m.Endzeit.text(), QStringLiteral("A0512,34"));
            EXPECT_EQ(m.Status, 'A');
            EXPECT_EQ(d.Starterliste->item(0)->text().section(u'\t', 2, 2), QStringLiteral(" 1:05:12,34"));
            EXPECT_TRUE(msgs.shown.empty()) << msgs.shown.front().text.toStdString();
        }
}
