#include "protokollauswahl.h"
#include "protokolltest.h"
#include "tausdruckprotokoll.h"
#include "tjgwahl.h"
#include "widgettest.h"

#include "dialoghelfer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace wellar;
using namespace wellar::test;

TEST(ProtokollAuswahl, StartUndUhrzeit) {
    EXPECT_EQ(startPosition(-1, 10), 0);
    EXPECT_EQ(startPosition(6, 10), 7);  // 3..7 printed: the next opening offers event 8
    EXPECT_EQ(startPosition(9, 10), 9);  // after the last event: the last one again
    EXPECT_EQ(plusMinuten(QStringLiteral("23:58"), 5), QStringLiteral("0:03"));
    EXPECT_EQ(plusMinuten(QStringLiteral("09:59"), 1), QStringLiteral("10:00"));
}

TEST(ProtokollAuswahl, WertungenUndJahrgaenge) {
    Protokollumgebung u;
    Meet& m = u.meet();
    Wertungskonservensatz einzeln = m.wertungDatei().read(0);
    einzeln.Einzelwertung = true;
    einzeln.alt.set(QStringLiteral("2008"));
    einzeln.jung.set(QStringLiteral("u.j."));
    m.wertungDatei().append(einzeln);
    Wertungskonservensatz titel{};
    titel.Gruppentitel.set(QStringLiteral("Offene Wertung"));
    titel.alt.set(QStringLiteral("u.ä."));
    titel.jung.set(QStringLiteral("u.j."));
    m.wertungDatei().append(titel);
    const int wk = u.b.addEvent({});
    WkTitelSatz t = m.wkTitelDatei().read(wk);
    t.wertung(1).KonservenNr = 1;
    t.wertung(2).KonservenNr = 2;
    m.wkTitelDatei().write(wk, t);
    u.eintrag(wk, QStringLiteral("A"), QStringLiteral("2010"), 'A', QStringLiteral(" 1:00,00"), 1);
    u.eintrag(wk, QStringLiteral("B"), QStringLiteral("2007"), 'A', QStringLiteral(" 1:00,00"), 2);
    u.eintrag(wk, QStringLiteral("C"), QStringLiteral("x"), 'A', QStringLiteral(" 1:00,00"), 3);
    EXPECT_EQ(wertungsListe(m, wk), (QStringList{QStringLiteral(" 2008 u.j.  ( einzeln )"), QStringLiteral(" Offene Wertung")}));
    bool aktiv = false;
    EXPECT_EQ(jahrgangsListe(m, wk, 1, aktiv), (QStringList{QStringLiteral("ohne"), QStringLiteral("2010")}));
    EXPECT_TRUE(aktiv);
    EXPECT_TRUE(jahrgangsListe(m, wk, 2, aktiv).isEmpty());
    EXPECT_FALSE(aktiv);
}

TEST(ProtokollAuswahl, SiegerDruckOptionen) {
    QTemporaryDir dir;
    ASSERT_TRUE(schreibeSiegerDruckOptionen(dir.path(), {QStringLiteral("Buero"), 12}));
    QFile f(dir.path() + QStringLiteral("/SiegerDruck.opt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Buero;\r\n12;\r\n"));
    f.close();
    const auto o = leseSiegerDruckOptionen(dir.path(), {QStringLiteral("Buero")});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->zuletzt, 12);
    EXPECT_TRUE(o->druckerInstalliert);
    // A printer that is not installed (now): the number and the file stay.
    const auto ohne = leseSiegerDruckOptionen(dir.path(), {QStringLiteral("Halle")});
    ASSERT_TRUE(ohne);
    EXPECT_FALSE(ohne->druckerInstalliert);
    EXPECT_EQ(ohne->zuletzt, 12);
    EXPECT_TRUE(f.exists());
    // An unreadable number: the file goes.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Buero;\r\nx;\r\n");
    f.close();
    EXPECT_FALSE(leseSiegerDruckOptionen(dir.path(), {QStringLiteral("Buero")}));
    EXPECT_FALSE(f.exists());
}

// The ceremony printer missing when the dialog opens: the ceremony goes on after the
// last printed event, and "Abbruch" writes that event back, not the program's first.
TEST(TAusdruckProtokoll, SiegerehrungOhneIhrenDruckerBehaeltDenLetztenWettkampf) {
    Protokollumgebung u;
    for (int i = 0; i < 9; ++i) u.b.addEvent({});
    QFile f(u.meet().ctx().programFolder + QStringLiteral("/SiegerDruck.opt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Drucker der Halle, nicht angeschlossen;\r\n6;\r\n");
    f.close();
    TAusdruckProtokoll d(u.auftraege);
    d.Siegerehrung = true;
    d.Scalieren();
    d.FormActivate();
    EXPECT_EQ(protokollLaufwerte().ZuletztGedruckterProtokollWK, 6);
    EXPECT_EQ(d.vonWK->currentIndex(), 7);
    d.SchalterAbbruchClick();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().endsWith("\r\n6;\r\n"));
}

TEST(TJgWahl, JahreDesBereichsUndAltersklassen) {
    Protokollumgebung u;
    const int wk1 = u.b.addEvent({.datum = QStringLiteral("14.06.2024")});
    const int wk2 = u.b.addEvent({.datum = QStringLiteral("15.06.2024")});
    u.eintrag(wk1, QStringLiteral("A"), QStringLiteral("2010"), 'A', QStringLiteral(" 1:00,00"), 1);
    u.eintrag(wk1, QStringLiteral("B"), QStringLiteral("2006"), 'A', QStringLiteral(" 1:00,00"), 2);
    u.eintrag(wk2, QStringLiteral("C"), QStringLiteral("1960"), 'A', QStringLiteral(" 1:00,00"), 1);
    u.eintrag(wk2, QStringLiteral("D"), QStringLiteral("--"), 'A', QStringLiteral(" 1:00,00"), 2);
    TJgWahl d(u.meet());
    d.vonWK = wk1;
    d.bisWK = wk2;
    d.FormActivate();
    QStringList texte;
    for (int i = 0; i < d.Jahrgaenge->count(); ++i) texte << d.Jahrgaenge->item(i)->text();
    EXPECT_EQ(texte, (QStringList{"1960", "2006", "2010", "ohne"}));
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    d.Jahrgaenge->item(2)->setSelected(true);
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    d.SpeedAltersklasseClick();
    texte.clear();
    for (int i = 0; i < d.Jahrgaenge->count(); ++i) texte << d.Jahrgaenge->item(i)->text();
    EXPECT_EQ(texte, (QStringList{"1960  (60)", "2006  (Jun)", "2010  (B)", "ohne  ()"}));
    d.SchalterOKClick();
    EXPECT_TRUE(d.JgOK(QStringLiteral("2010")));
    EXPECT_FALSE(d.JgOK(QStringLiteral("2006")));
    EXPECT_FALSE(d.JgOK(QStringLiteral("1999")));
    d.SchalterInvertierenClick();
    EXPECT_TRUE(d.JgOK(QStringLiteral("ohne")));
    d.SchalterAlleClick();
    d.SchalterInvertierenClick();
    EXPECT_FALSE(d.SchalterOK->isEnabled());
}

TEST(TAusdruckProtokoll, StartNachDemLetztenDruckUndDruck) {
    Protokollumgebung u;
    for (int i = 0; i < 9; ++i) {
        const int wk = u.b.addEvent({});
        const int e = u.eintrag(wk, QStringLiteral("Name%1").arg(i), QStringLiteral("2010"), 'A', QStringLiteral(" 1:00,00"), 1);
        u.protokoll(wk, {e});
    }
    protokollLaufwerte().ZuletztGedruckterProtokollWK = 6;
    TAusdruckProtokoll d(u.auftraege);
    d.Scalieren();
    d.FormActivate();
    EXPECT_EQ(d.vonWK->currentIndex(), 7);
    EXPECT_EQ(d.bisWK->currentIndex(), 7);
    EXPECT_TRUE(d.RadioBisEnde->isChecked());
    // A last event before the first moves the first along, and its lists with it.
    d.bisWK->setCurrentIndex(2);
    d.bisWKChange();
    EXPECT_EQ(d.vonWK->currentIndex(), 2);
    // "jeweils nur bis Platz": place 3 and no automatic page counter.
    d.RadioBisPosition->setChecked(true);
    EXPECT_FALSE(d.bisNr->isHidden());
    EXPECT_EQ(d.bisNr->value(), 3);
    EXPECT_TRUE(d.CheckSeitenzaehler->isChecked());
    d.RadioBisEnde->setChecked(true);
    // SG key, nation and association exclude each other.
    d.CheckSGSchluessel->setChecked(true);
    d.CheckVerband->setChecked(false);
    EXPECT_FALSE(d.CheckVerband->isEnabled());
    d.CheckSGSchluessel->setChecked(false);
    EXPECT_TRUE(d.CheckVerband->isEnabled());
    // Unticking the places asks; "Nein" keeps them.
    u.meldungen.answer(mrNein);
    d.CheckPlatzierungen->setChecked(false);
    EXPECT_TRUE(d.CheckPlatzierungen->isChecked());
    // OK prints, keeps the dialog and remembers the range's end.
    d.bisWK->setCurrentIndex(4);
    d.bisWKChange();
    d.SchalterOKClick();
    EXPECT_TRUE(d.viaSchalterOK);
    EXPECT_EQ(u.flaeche.beendet(), 1);
    EXPECT_EQ(protokollLaufwerte().ZuletztGedruckterProtokollWK, 4);
    EXPECT_TRUE(u.text(1, QStringLiteral("Eva Name2"))); // first names first, as the standard settings say
    EXPECT_TRUE(u.text(1, QStringLiteral("Eva Name4")));
    EXPECT_FALSE(u.text(1, QStringLiteral("Eva Name5")));
}

TEST(TAusdruckProtokoll, AnonymModusFaerbtUndZeigtDasZeichen) {
    Protokollumgebung u;
    u.b.addEvent({});
    {
        TAusdruckProtokoll d(u.auftraege);
        d.Scalieren();
        EXPECT_FALSE(d.LabelAnonym->isVisibleTo(&d));
        EXPECT_FALSE(d.Panel_Datensicherung->isVisibleTo(&d));
    }
    sitzungsschalter().anonymModus = true;
    TAusdruckProtokoll d(u.auftraege);
    d.Scalieren();
    sitzungsschalter().anonymModus = false;
    EXPECT_TRUE(d.LabelAnonym->isVisibleTo(&d));
    EXPECT_EQ(d.LabelAnonym->text(), QStringLiteral(" Anonym-Modus "));
    EXPECT_NE(d.palette().color(QPalette::Window), QColor(Qt::white));
}

// The window has no close box; a close request that still comes (a window manager
// that ignores it) acts as "&Ende", also after a job, instead of doing nothing.
TEST(TAusdruckProtokoll, CloseRequestActsAsEnde) {
    Protokollumgebung u;
    u.b.addEvent({});
    TAusdruckProtokoll d(u.auftraege);
    d.Scalieren();
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    test::zeigeOhneAktivierung(&d);
    d.SchalterOKClick();
    ASSERT_TRUE(d.viaSchalterOK);
    QTest::keyClick(&d, Qt::Key_Escape);  // only "&Ende" and the close request close it
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.close());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), int(QDialog::Rejected));
    EXPECT_FALSE(d.viaSchalterOK);
}
