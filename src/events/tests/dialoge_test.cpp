#include "einrichten.h"
#include "twertungeinstellungen.h"
#include "twettkampfeinrichten.h"
#include "twettkampfloeschen.h"
#include "twertungsauswahl.h"
#include "wertungskonserven.h"
#include "wettkampf.h"

#include "meetbuilder.h"
#include "scaling.h"
#include "scriptedmessages.h"
#include "testhilfen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "widgettest.h"
#include "dialoghelfer.h"
#include "wertfeld.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

using namespace wellar;
using namespace wellar::test;

namespace {

void setzeZwischenzeiten50(Meet& m) {
    VeranstaltungOptSatz o = m.optDatei().read(0);
    o.Zwischenzeiten_50m = true;
    m.optDatei().write(0, o);
}

void fuelleWettkampf(TWettkampfEinrichten& d, const QString& titel, int geschlecht, int staffel = 0) {
    kind<QComboBox>(&d, "AuswahlWkTitel")->setCurrentText(titel);
    kind<QComboBox>(&d, "AuswahlGeschlecht")->setCurrentIndex(geschlecht);
    kind<QSpinBox>(&d, "SpinStaffelteilnehmer")->setValue(staffel);
}

} // namespace

TEST(Einrichten, ThreeEventsThroughTheDialog) {
    MeetBuilder b;
    Meet& m = b.meet();
    setzeZwischenzeiten50(m);
    ScriptedMessages msgs;
    TWettkampfEinrichten d(m);
    d.Scalieren();
    d.show();
    EXPECT_EQ(d.aktuellerWettkampf(), 1);

    fuelleWettkampf(d, QStringLiteral(" 100 m Freistil"), 1);
    kind<QComboBox>(&d, "AuswahlBahnen")->setCurrentText(QStringLiteral(" 6"));
    klicke(&d, "SchalterNeu");
    fuelleWettkampf(d, QStringLiteral(" 200 m Brust"), 0);
    klicke(&d, "SchalterNeu");
    fuelleWettkampf(d, QStringLiteral(" 4x50 m Freistil"), 2, 4);
    klicke(&d, "SchalterOK");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(msgs.shown.empty()) << msgs.shown.front().text.toStdString();

    ASSERT_EQ(m.anzahlWettkaempfe(), 3);
    const QByteArray r1 = dateiBytes(m, QStringLiteral("WkTitel.Dat")).mid(16832, 16832);
    EXPECT_EQ(r1.mid(0, 2), QByteArray("\x01\x00", 2));
    EXPECT_EQ(r1.mid(8, 16), QByteArray("\x0F 100 m Freistil"));
    EXPECT_EQ(r1[60], 'W');
    EXPECT_EQ(r1[61], 6);
    EXPECT_EQ(r1.mid(96, 2), QByteArray("\x00\x00", 2));
    EXPECT_EQ(r1.mid(262, 2), QByteArray("\xFF\xFF", 2));
    EXPECT_EQ(dateiBytes(m, QStringLiteral("Meldung.001")).size(), 1493);
    EXPECT_EQ(dateiBytes(m, QStringLiteral("Meldtext.003")).size(), 455);
    EXPECT_EQ(dateiBytes(m, QStringLiteral("PRSPERRE")), QByteArray("\x00\x01\x01\x01", 4));

    const WkTitelSatz w3 = m.wkTitelDatei().read(3);
    EXPECT_EQ(char(w3.Geschlecht), 'X');
    EXPECT_EQ(int(w3.Staffelteilnehmer), 4);
    EXPECT_EQ(w3.WkNrAlpha.trimmed(), QStringLiteral("3"));

    const Zwischenzeitensatz z1 = m.zZeitenDatei().read(1);
    EXPECT_EQ(z1.Strecke[0], 50);
    for (int i = 1; i < 30; ++i) EXPECT_EQ(z1.Strecke[size_t(i)], 0);
    EXPECT_EQ(z1.Strecke[30], 100);
    EXPECT_EQ(int(m.wkTitelDatei().read(1).Zwischenzeiten), 1);
    EXPECT_EQ(m.zZeitenDatei().read(2).Strecke[2], 150);
    EXPECT_EQ(m.zZeitenDatei().read(3).Strecke[30], 50);
    TesteZwischenzeitenDatei(m, Schreibrecht::fuerTests());
    EXPECT_TRUE(msgs.shown.empty());
}

// An event whose title names no distance shows "?" for its distance per swimmer, as
// the program has it (not known): typed with keys into the title and OK clicked, it is
// stored as shown, without a message and without the focus taken to the split page.
TEST(Einrichten, AnEventWithoutADistanceIsStoredAsShown) {
    MeetBuilder b;
    b.addEvent({.name = QStringLiteral(" 100 m Freistil")});
    Meet& m = b.meet();
    ScriptedMessages msgs;
    TWettkampfEinrichten d(m);
    d.Scalieren();
    zeigeOhneAktivierung(&d);
    QCoreApplication::processEvents();
    auto* titel = kind<QComboBox>(&d, "AuswahlWkTitel");
    QTest::mouseClick(titel->lineEdit(), Qt::LeftButton, {}, QPoint(3, titel->lineEdit()->height() / 2));
    QTest::keyClick(titel, Qt::Key_Home);
    QTest::keyClick(titel, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(titel, QStringLiteral("Kraulbeine"));
    EXPECT_EQ(kind<ui::Wertfeld>(&d, "FeldStrecke31")->angezeigt(), QStringLiteral("?"));
    klicke(&d, "SchalterOK");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(msgs.shown.empty()) << msgs.shown.front().text.toStdString();
    EXPECT_EQ(m.wkTitelDatei().read(1).Name.text().trimmed(), QStringLiteral("Kraulbeine"));
    EXPECT_EQ(m.zZeitenDatei().read(1).Strecke[30], -1);
}

TEST(Einrichten, RefusesAnEventWithoutCategoryOrWithATakenNumber) {
    MeetBuilder b;
    b.addEvent({.alpha = QStringLiteral("7")});
    Meet& m = b.meet();
    ScriptedMessages msgs;
    TWettkampfEinrichten d(m);
    d.show();
    klicke(&d, "SchalterNeu");
    fuelleWettkampf(d, QStringLiteral(" 50 m Brust"), 0);
    kind<QLineEdit>(&d, "FeldWkNr")->setText(QStringLiteral("7"));
    klicke(&d, "SchalterOK");
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("bereits")));
    kind<QLineEdit>(&d, "FeldWkNr")->setText(QStringLiteral("8"));
    // Removing the only category is refused on storing.
    auto* liste = kind<QListWidget>(&d, "WertungsListe");
    liste->setCurrentRow(0);
    klicke(&d, "SchalterWertungEntfernen");
    EXPECT_EQ(liste->count(), 0);
    klicke(&d, "SchalterOK");
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Fehler bei \" Wertung \" !")));
    EXPECT_EQ(m.anzahlWettkaempfe(), 1);
    d.reject();
}

TEST(Einrichten, CategoryEditorWritesPointsEnmPrintLimitAndNewWinnerTitle) {
    MeetBuilder b;
    Meet& m = b.meet();
    m.wertungDatei().replaceAll(standardWertungskonserven());
    b.addEvent({.name = QStringLiteral(" 100 m Brust")});
    WkTitelSatz wk = m.wkTitelDatei().read(1);
    wk.Wertung[0].KonservenNr = 2; // a template with ENM
    wk.Schwimmstil_DSV = 1;        // the stroke its name names
    m.wkTitelDatei().write(1, wk);

    ScriptedMessages msgs;
    TWettkampfEinrichten d(m);
    d.show();
    kind<QListWidget>(&d, "WertungsListe")->setCurrentRow(0);
    bedieneModal<TWertungEinstellungen>(
        [](TWertungEinstellungen* e) {
            kind<QComboBox>(e, "AuswahlPunktewertung")->setCurrentIndex(1);
            kind<QLineEdit>(e, "Feld1000PktZeit")->setText(QStringLiteral("1:05,00"));
            kind<QCheckBox>(e, "CheckAusDatei")->setChecked(true);
            kind<QSpinBox>(e, "SpinDatei")->setValue(2);
            kind<QLineEdit>(e, "BetragZeit")->setText(QStringLiteral("12,50"));
            kind<QSpinBox>(e, "SpinDruckBisPlatz")->setValue(3);
            kind<QLineEdit>(e, "FeldDruckAlt")->setText(QStringLiteral("2010"));
            kind<QLineEdit>(e, "FeldDruckJung")->setText(QStringLiteral("2012"));
            kind<QLineEdit>(e, "FeldNeuerSiegertitel")->setText(QStringLiteral("Bezirksmeister"));
            klicke(e, "SchalterNeuerSiegertitel");
            klicke(e, "SchalterOK");
        },
        [&] { d.SchalterWertungBearbeitenClick(); });
    klicke(&d, "SchalterOK");
    EXPECT_TRUE(msgs.shown.empty());

    const QByteArray k1 = dateiBytes(m, QStringLiteral("WkTitel.Dat")).mid(16832 + 96, 166);
    EXPECT_EQ(k1.mid(0, 2), QByteArray("\x02\x00", 2));
    EXPECT_EQ(k1[26], 'D');
    EXPECT_EQ(k1.mid(28, 9), QByteArray("\x08 1:05,00"));
    EXPECT_EQ(k1.mid(3, 7), QByteArray("\x06" "File 2"));
    EXPECT_EQ(k1[48], 3);
    EXPECT_EQ(k1.mid(49, 5), QByteArray("\x04" "2010"));
    const WkWertung w = m.wkTitelDatei().read(1).wertung(1);
    EXPECT_DOUBLE_EQ(w.BetragZeit, 12.5);
    const int titel = w.SiegertitelNr;
    ASSERT_GT(titel, 0);
    EXPECT_EQ(m.siegerDatei().read(titel).text(), QStringLiteral("Bezirksmeister"));
}

TEST(Einrichten, SplitCheckStopsOnlyWhereADistanceIsUnknown) {
    MeetBuilder b;
    for (const char* t : {" 100 m Freistil", " 200 m Brust", " 50 m Rücken"}) b.addEvent({.name = QString::fromUtf8(t)});
    Meet& m = b.meet();
    for (int e = 1; e <= 3; ++e) {
        Zwischenzeitensatz z;
        z.Strecke[30] = int16_t(streckeInMetern(m.wkTitelDatei().read(e)));
        if (e == 2) z.Strecke[0] = -1;
        m.zZeitenDatei().write(e, z);
    }
    ScriptedMessages msgs;
    TWettkampfEinrichten d(m);
    d.NurZwischenzeitenkontrolle = true;
    d.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.aktuellerWettkampf(), 2);
    EXPECT_FALSE(kind<QLineEdit>(&d, "FeldWkNr")->isEnabled());
    EXPECT_EQ(kind<QLineEdit>(&d, "FeldStrecke1")->text(), QString());
    kind<QLineEdit>(&d, "FeldStrecke31")->setText(QStringLiteral("200"));
    klicke(&d, "SchalterWeiter");
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.aktuellerWettkampf(), 1);
    EXPECT_FALSE(zwischenzeitenUnbestimmt(m.zZeitenDatei().read(2)));

    MeetBuilder leer;
    TWettkampfEinrichten d0(leer.meet());
    d0.NurZwischenzeitenkontrolle = true;
    d0.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(d0.isVisible());
}

TEST(Einrichten, DeletingEntriesOfSelectedEventsStopsAtARefusal) {
    MeetBuilder b;
    const int verein = b.addClub(QStringLiteral("SV Nord"));
    const int anna = b.addSwimmer(verein, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    for (int i = 1; i <= 7; ++i) {
        b.addEvent({});
        b.addEntry(i, anna, QStringLiteral(" 1:00,00"));
    }
    Meet& m = b.meet();
    const QByteArray meldung3 = dateiBytes(m, QStringLiteral("Meldung.003"));
    ScriptedMessages msgs;
    msgs.answer(mrJa);   // event 7
    msgs.answer(mrNein); // event 3
    std::vector<QString> reihenfolge;
    bool ok = true;
    bedieneModal<TWettkampfLoeschen>(
        [&](TWettkampfLoeschen* l) {
            reihenfolge.push_back(kind<QLabel>(l, "Label1")->text());
            kind<QRadioButton>(l, "UmfangMeldungen")->setChecked(true);
            klicke(l, "SchalterOK");
        },
        [&] { ok = DeleteSelectedEvents(m, {3, 7}, TWettkampfLoeschen::bestaetigung(nullptr)); });
    EXPECT_FALSE(ok);
    ASSERT_EQ(reihenfolge.size(), 2u);
    EXPECT_EQ(reihenfolge[0].trimmed(), QStringLiteral("7"));
    EXPECT_EQ(dateiBytes(m, QStringLiteral("Meldung.007")).size(), 1493);
    EXPECT_EQ(dateiBytes(m, QStringLiteral("Meldung.003")), meldung3);
    EXPECT_EQ(m.anzahlWettkaempfe(), 7);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Der Vorgang wurde abgebrochen !")));
}

TEST(Einrichten, CommandShowsAgainOnRequestAndReleasesTheLock) {
    MeetBuilder b;
    b.addEvent({});
    b.addEvent({});
    Meet& m = b.meet();
    ScriptedMessages msgs;
    int gezeigt = 0;
    bedieneModal<TWettkampfEinrichten>(
        [&](TWettkampfEinrichten* d) {
            ++gezeigt;
            EXPECT_TRUE(gibtEs(m, QStringLiteral("TEMP/CLSPERRE")));
            EXPECT_EQ(m.aktuellerWk(), 0);
            if (gezeigt == 1) {
                d->Rueckgabe = 4;
                d->reject();
            } else {
                klicke(d, "SchalterAbbruch");
            }
        },
        [&] { OpenEventSetup(m, nullptr); });
    EXPECT_EQ(gezeigt, 2);
    // No printout installed: no question about one.
    EXPECT_FALSE(msgs.anyContains(QStringLiteral("Ausdruck der Wettkampf-Einstellungen")));
    EXPECT_FALSE(gibtEs(m, QStringLiteral("TEMP/CLSPERRE")));

    // With a printout: "Abbruch" goes back to the set-up, "Ja" prints; the checks
    // given along run last, under the lock.
    int gedruckt = 0;
    setzeEinstellungsAusdruck([&](Meet&, QWidget*) { ++gedruckt; });
    msgs.answer(mrAbbrechen);
    msgs.answer(mrJa);
    gezeigt = 0;
    bool unterSperre = false;
    bedieneModal<TWettkampfEinrichten>([&](TWettkampfEinrichten* d) { ++gezeigt; d->reject(); },
                                       [&] {
                                           EXPECT_TRUE(OpenEventSetup(m, nullptr, [&](const Schreibrecht&) {
                                               unterSperre = gibtEs(m, QStringLiteral("TEMP/CLSPERRE")) && gedruckt == 1;
                                           }));
                                       });
    setzeEinstellungsAusdruck(nullptr);
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(gedruckt, 1);
    EXPECT_TRUE(unterSperre);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Ausdruck der Wettkampf-Einstellungen")));
    EXPECT_FALSE(gibtEs(m, QStringLiteral("TEMP/CLSPERRE")));

    // Another workstation at work: nothing is shown.
    schreibeBytes(m, QStringLiteral("TEMP/Client.001"), QByteArray());
    gezeigt = 0;
    bool gelaufen = false;
    bedieneModal<TWettkampfEinrichten>([&](TWettkampfEinrichten* d) { ++gezeigt; d->reject(); },
                                       [&] { EXPECT_FALSE(OpenEventSetup(m, nullptr, [&](const Schreibrecht&) { gelaufen = true; })); });
    EXPECT_EQ(gezeigt, 0);
    EXPECT_FALSE(gelaufen);
    EXPECT_FALSE(gibtEs(m, QStringLiteral("TEMP/CLSPERRE")));
}

// The scoring choice is as wide as its longest description, in the design view and
// on a laptop.
TEST(Wertungsauswahl, TheListShowsItsLongestDescriptionWhole) {
    ScriptedMessages msgs;
    for (int breite : {640, 1024}) {
        ui::setViewWidth(breite);
        MeetBuilder b;
        b.addTemplate([](Wertungskonservensatz& k) {
            k.alt.set(QStringLiteral("u.ä."));
            k.jung.set(QStringLiteral("u.j."));
            k.Serientitel = false;
            k.Gruppentitel.set(QStringLiteral("Offene Wertung der Masters-Klassen"));
            k.ENM = true;
            k.PunkteDruck = true;
            k.Sperre = false;
        });
        TWertungsauswahl d(b.meet());
        d.Scalieren();
        d.show();
        QApplication::processEvents();
        auto* liste = d.findChild<QListWidget*>(QStringLiteral("KonservenListe"));
        ASSERT_NE(liste, nullptr);
        int breitester = 0;
        for (int i = 0; i < liste->count(); ++i)
            breitester = std::max(breitester, liste->fontMetrics().horizontalAdvance(liste->item(i)->text()));
        ASSERT_GT(liste->count(), 0);
        EXPECT_GE(liste->viewport()->width(), breitester) << breite;
    }
    ui::setViewWidth(640);
}

// Like the other dialogs, the scoring choice opens its own help page.
TEST(Wertungsauswahl, TheHelpButtonOpensItsPage) {
    ScriptedMessages msgs;
    QTemporaryDir ordner;
    QDir(ordner.path()).mkpath(QStringLiteral("Hilfe"));
    QFile seite(ordner.path() + QStringLiteral("/Hilfe/Wertungsauswahl.htm"));
    ASSERT_TRUE(seite.open(QIODevice::WriteOnly));
    seite.close();
    ui::setProgrammordner(ordner.path());
    QList<QUrl> geoeffnet;
    setzeUrlOeffner([&](const QUrl& u) {
        geoeffnet << u;
        return true;
    });
    MeetBuilder b;
    TWertungsauswahl d(b.meet());
    auto* hilfe = d.findChild<QPushButton*>(QStringLiteral("SchalterHilfe"));
    ASSERT_NE(hilfe, nullptr);
    EXPECT_EQ(QString(hilfe->text()).remove(u'&'), QStringLiteral("Hilfe"));
    hilfe->click();
    setzeUrlOeffner({});
    ASSERT_EQ(geoeffnet.size(), 1);
    EXPECT_TRUE(geoeffnet[0].toLocalFile().endsWith(QStringLiteral("/Hilfe/Wertungsauswahl.htm")));
}
