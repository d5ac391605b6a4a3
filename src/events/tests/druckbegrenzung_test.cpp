#include "druckbegrenzung.h"
#include "tdruckbegrenzung.h"
#include "tjgueberschneidung.h"

#include "kindprozesse.h"
#include "scriptedmessages.h"
#include "tablistbox.h"
#include "testhilfen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "widgettest.h"

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

Wertungskonservensatz konserve(const QString& alt, const QString& jung, const QString& gruppe = QString(), bool enm = false) {
    Wertungskonservensatz k;
    k.alt.set(alt);
    k.jung.set(jung);
    k.Serientitel = gruppe.isEmpty();
    k.Gruppentitel.set(gruppe);
    k.ENM = enm;
    return k;
}

// Five events, each with category 1 = template 0 ("alle Jahrgänge"); event 5 has
// category 2 = template 1 ("2010-2012"), event 3 category 2 = template 2, an ENM
// group "Bezirk".
std::unique_ptr<MeetBuilder> uebersichtsMeet() {
    auto b = std::make_unique<MeetBuilder>();
    for (int i = 1; i <= 5; ++i) b->addEvent({.alpha = QString::number(i)});
    Meet& m = b->meet();
    m.wertungDatei().append(konserve(QStringLiteral("2010"), QStringLiteral("2012")));
    m.wertungDatei().append(konserve(QStringLiteral("u.ä."), QStringLiteral("u.j."), QStringLiteral("Bezirk"), true));
    for (auto [wk, nr] : {std::pair{5, 1}, std::pair{3, 2}}) {
        WkTitelSatz s = m.wkTitelDatei().read(wk);
        s.wertung(2) = s.wertung(1);
        s.wertung(2).KonservenNr = int16_t(nr);
        m.wkTitelDatei().write(wk, s);
    }
    return b;
}

int spalte(const KategorieUebersicht& u, const QString& label) {
    for (int s = 0; s < u.spalten(); ++s)
        if (u.spaltenKopf(s) == label) return s;
    ADD_FAILURE() << label.toStdString();
    return -1;
}

// Hash of every file of the meet folder, to see that nothing was written.
QByteArray ordnerHash(const Meet& m) {
    QCryptographicHash h(QCryptographicHash::Sha1);
    QDirIterator it(m.folder(), QDir::Files, QDirIterator::Subdirectories);
    QStringList pfade;
    while (it.hasNext()) pfade << it.next();
    pfade.sort();
    for (const QString& p : pfade) {
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        h.addData(p.toUtf8());
        h.addData(f.readAll());
    }
    return h.result();
}

// A double click as the user makes it: a click, then the double click.
void doppelklicke(QTableWidget* t, int zeile, int spalte) {
    const QPoint p = t->visualItemRect(t->item(zeile, spalte)).center();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, p);
}

void waehleRechteck(QTableWidget* t, int z1, int s1, int z2, int s2) {
    t->setCurrentCell(z1, s1);
    t->clearSelection();
    t->setRangeSelected(QTableWidgetSelectionRange(z1, s1, z2, s2), true);
}

int spalte(const TDruckbegrenzung& d, const QString& label) { return spalte(d.uebersicht(), label); }

} // namespace

// The ranking's overview works on the caller's tables only: a double click
// switches exactly one category of one event, and no file changes.
TEST(Druckbegrenzung, RankingOverviewTogglesOneCategoryInMemory) {
    auto b = uebersichtsMeet();
    Meet& m = b->meet();
    const QByteArray vorher = ordnerHash(m);
    RanglistenWertungen rang;
    rang.WkWahl[5] = true;

    TDruckbegrenzung d(m, UebersichtModus::RanglistenUebersicht, nullptr, rang);
    d.Scalieren();
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Wertungs-Übersicht"));
    EXPECT_EQ(kind<QWidget>(&d, "GruppeOK")->property("title").toString(), QStringLiteral(" Wertungen "));
    EXPECT_EQ(d.findChild<QWidget*>(QStringLiteral("Panel2")), nullptr);
    EXPECT_EQ(d.findChild<QWidget*>(QStringLiteral("FeldAeltester")), nullptr);
    QTableWidget* t = d.BegrenzungTabelle();
    const int s = spalte(d, QStringLiteral("2010-2012"));
    EXPECT_EQ(t->item(4, s)->text(), QStringLiteral(" ja "));
    EXPECT_EQ(t->item(3, s)->text(), QStringLiteral(" --------- "));
    doppelklicke(t, 4, s);
    EXPECT_EQ(t->item(4, s)->text(), QStringLiteral(" nein "));
    // A cell without a category cannot be switched.
    doppelklicke(t, 3, s);
    klicke(&d, "SchalterOK");
    ASSERT_EQ(d.result(), QDialog::Accepted);

    RanglistenWertungen erwartet = rang;
    erwartet.WertungBeruecksichtigen[5][2] = false;
    const RanglistenWertungen& r = d.uebersicht().rangliste();
    EXPECT_EQ(r.WkWahl, erwartet.WkWahl);
    EXPECT_EQ(r.WertungBeruecksichtigen, erwartet.WertungBeruecksichtigen);
    EXPECT_EQ(ordnerHash(m), vorher);
}

// The print limit assigned to a rectangle of cells goes into those categories
// only; the other bytes of the records stay.
TEST(Druckbegrenzung, PrintLimitAssignedToSeveralCellsIsWrittenOnOk) {
    auto b = uebersichtsMeet();
    Meet& m = b->meet();
    ScriptedMessages msgs;
    const WkTitelSatz alt1 = m.wkTitelDatei().read(1), alt3 = m.wkTitelDatei().read(3);

    TDruckbegrenzung d(m, UebersichtModus::Druckbegrenzung);
    d.Scalieren();
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Druckbegrenzungs-Übersicht"));
    QTableWidget* t = d.BegrenzungTabelle();
    const int s = spalte(d, QStringLiteral("alle Jahrgänge"));
    EXPECT_EQ(t->item(0, s)->text(), QStringLiteral(" keine "));
    waehleRechteck(t, 0, s, 1, s);

    // A faulty year is refused and assigns nothing.
    kind<QCheckBox>(&d, "CheckDruckbegrenzung")->setChecked(true);
    kind<QSpinBox>(&d, "SpinDruckbegrenzung")->setValue(3);
    kind<QLineEdit>(&d, "FeldAeltester")->setText(QStringLiteral("201"));
    klicke(&d, "SchalterDruckbegrenzungZuweisen");
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Jahreszahlen von 1900 bis 2100")));
    EXPECT_FALSE(d.uebersicht().geaendert(0));

    kind<QLineEdit>(&d, "FeldAeltester")->setText(QStringLiteral("2010"));
    kind<QLineEdit>(&d, "FeldJuengster")->setText(QStringLiteral("2012"));
    klicke(&d, "SchalterDruckbegrenzungZuweisen");
    EXPECT_EQ(t->item(1, s)->text(), QStringLiteral(" bis Platz 3 / 2010-2012 "));
    EXPECT_EQ(t->verticalHeaderItem(0)->text(), QStringLiteral("»     1"));
    EXPECT_EQ(t->verticalHeaderItem(2)->text(), QStringLiteral("    3"));
    klicke(&d, "SchalterOK");
    ASSERT_EQ(d.result(), QDialog::Accepted);

    for (int n : {1, 2}) {
        const WkWertung w = m.wkTitelDatei().read(n).wertung(1);
        EXPECT_EQ(int(w.DruckBisPlatz), 3);
        EXPECT_EQ(w.DruckAlt.text(), QStringLiteral("2010"));
        EXPECT_EQ(w.DruckJung.text(), QStringLiteral("2012"));
    }
    WkTitelSatz neu1 = m.wkTitelDatei().read(1);
    neu1.wertung(1).DruckBisPlatz = alt1.wertung(1).DruckBisPlatz;
    neu1.wertung(1).DruckAlt = alt1.wertung(1).DruckAlt;
    neu1.wertung(1).DruckJung = alt1.wertung(1).DruckJung;
    EXPECT_EQ(recordBytes(neu1), recordBytes(alt1));
    EXPECT_EQ(recordBytes(m.wkTitelDatei().read(3)), recordBytes(alt3));
}

TEST(Druckbegrenzung, CancelWritesNothing) {
    auto b = uebersichtsMeet();
    Meet& m = b->meet();
    const QByteArray vorher = ordnerHash(m);
    TDruckbegrenzung d(m, UebersichtModus::SiegertitelUebersicht);
    d.show();
    d.BegrenzungTabelle()->setCurrentCell(0, spalte(d, QStringLiteral("alle Jahrgänge")));
    klicke(&d, "SchalterDruckbegrenzungZuweisen");
    EXPECT_TRUE(d.uebersicht().geaendert(0));
    klicke(&d, "SchalterAbbruch");
    EXPECT_EQ(ordnerHash(m), vorher);
}

// The ENM amounts show the ENM categories only.
TEST(Druckbegrenzung, EnmAmountsOfTheEnmCategories) {
    auto b = uebersichtsMeet();
    Meet& m = b->meet();
    TDruckbegrenzung d(m, UebersichtModus::ENMBetraege);
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("ENM-Beträge"));
    ASSERT_EQ(d.uebersicht().spalten(), 1);
    EXPECT_EQ(d.uebersicht().spaltenKopf(0), QStringLiteral("Bezirk"));
    QTableWidget* t = d.BegrenzungTabelle();
    EXPECT_EQ(t->item(0, 0)->text(), QStringLiteral(" --------- "));
    t->setCurrentCell(2, 0);
    kind<QLineEdit>(&d, "BetragZeit")->setText(QStringLiteral("12,50"));
    kind<QLineEdit>(&d, "BetragDisqu")->setText(QStringLiteral("5"));
    klicke(&d, "SchalterDruckbegrenzungZuweisen");
    klicke(&d, "SchalterOK");
    const WkWertung w = m.wkTitelDatei().read(3).wertung(2);
    EXPECT_DOUBLE_EQ(double(w.BetragZeit), 12.5);
    EXPECT_DOUBLE_EQ(double(w.BetragDisqu), 5.0);
    EXPECT_DOUBLE_EQ(double(m.wkTitelDatei().read(3).wertung(1).BetragZeit), 0.0);
}

// Compulsory participants live in Pflichtteilnehmer.dat, one record per event
// behind the template record.
TEST(Druckbegrenzung, CompulsoryParticipantsGoToTheirFile) {
    auto b = uebersichtsMeet();
    Meet& m = b->meet();
    ScriptedMessages msgs;
    TDruckbegrenzung d(m, UebersichtModus::PflichtteilnehmerUebersicht);
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Pflichtteilnehmer-Prüfung"));
    EXPECT_EQ(kind<QWidget>(&d, "GruppeOK")->property("title").toString(), QStringLiteral(" Pflichtteilnehmer-Angaben "));
    QTableWidget* t = d.BegrenzungTabelle();
    t->setCurrentCell(1, spalte(d, QStringLiteral("alle Jahrgänge")));
    kind<QSpinBox>(&d, "SpinAnzahl")->setValue(2);
    const QString vorher = t->item(1, spalte(d, QStringLiteral("alle Jahrgänge")))->text();
    kind<QLineEdit>(&d, "FeldStrafe")->setText(QStringLiteral("1:xx"));
    klicke(&d, "SchalterDruckbegrenzungZuweisen");
    // A time of a wrong form is refused by its field's kind; nothing is assigned.
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Syntax-Fehler bei der Zeiteingabe !")));
    EXPECT_EQ(t->item(1, spalte(d, QStringLiteral("alle Jahrgänge")))->text(), vorher);
    kind<QLineEdit>(&d, "FeldStrafe")->setText(QStringLiteral("1:00,00"));
    klicke(&d, "SchalterDruckbegrenzungZuweisen");
    const int alle = spalte(d, QStringLiteral("alle Jahrgänge"));
    EXPECT_EQ(t->item(1, alle)->text(), QStringLiteral(" 2 / 1:00,00 "));
    klicke(&d, "SchalterOK");

    const QByteArray datei = dateiBytes(m, kPflichtteilnehmerDat);
    ASSERT_EQ(datei.size(), 3 * 990);
    const auto saetze = RecordFile<PflichtDatensatz>::split(datei);
    EXPECT_EQ(int(saetze[2].Anzahl[0]), 2);
    EXPECT_EQ(saetze[2].Strafe[0].text(), QStringLiteral(" 1:00,00"));
    EXPECT_EQ(int(saetze[1].Anzahl[0]), 0);
    EXPECT_EQ(saetze[1].Strafe[98].text(), QStringLiteral(" 0:00,00"));

    // Read back by the next overview.
    TDruckbegrenzung d2(m, UebersichtModus::PflichtteilnehmerUebersicht);
    EXPECT_EQ(d2.uebersicht().text(1, alle), QStringLiteral(" 2 / 1:00,00 "));
}

TEST(Druckbegrenzung, WinnerTitleAndExtrasCells) {
    auto b = uebersichtsMeet();
    Meet& m = b->meet();
    m.siegerDatei().append(PStr<60>());
    m.siegerDatei().write(1, [] {
        Siegertitelsatz s;
        s.set(QStringLiteral("Bezirksmeister"));
        return s;
    }());
    RecordFile<Klassensatz>(m.path(dateien::SchadenKla)).replaceAll({Klassensatz(), [] {
                                                                        Klassensatz k;
                                                                        k.set(QStringLiteral("S5"));
                                                                        return k;
                                                                    }()});
    WkTitelSatz wk = m.wkTitelDatei().read(2);
    wk.wertung(1).SiegertitelNr = 1;
    wk.wertung(1).HandicapTrennung = false;
    wk.wertung(1).HandicapBeschraenkung = handicapFilterWert(HandicapFilterArt::Ausser, 1);
    m.wkTitelDatei().write(2, wk);

    // Columns in alphabetical order, case aside.
    const KategorieUebersicht sieger(m, UebersichtModus::SiegertitelUebersicht);
    EXPECT_EQ(sieger.spaltenKopf(0), QStringLiteral("2010-2012"));
    EXPECT_EQ(sieger.spaltenKopf(1), QStringLiteral("alle Jahrgänge"));
    EXPECT_EQ(sieger.spaltenKopf(2), QStringLiteral("Bezirk"));
    EXPECT_EQ(sieger.text(1, 1), QStringLiteral("Bezirksmeister"));
    EXPECT_EQ(sieger.text(0, 1), QStringLiteral("- ohne Siegertitel -"));
    const KategorieUebersicht extras(m, UebersichtModus::WertungsExtrasUebersicht);
    EXPECT_EQ(extras.text(1, 1), QStringLiteral(" gemeinsam / außer S5 "));
    EXPECT_EQ(extras.text(0, 1), QStringLiteral(" getrennt "));

    TDruckbegrenzung d(m, UebersichtModus::SiegertitelUebersicht);
    d.show();
    d.BegrenzungTabelle()->setCurrentCell(1, 1);
    EXPECT_EQ(kind<QComboBox>(&d, "AuswahlSiegertitel")->currentText(), QStringLiteral("Bezirksmeister"));
}

TEST(Druckbegrenzung, MeetWithoutEnmSaysSo) {
    MeetBuilder b;
    b.addEvent({.alpha = QStringLiteral("1")});
    TDruckbegrenzung d(b.meet(), UebersichtModus::ENMBetraege);
    EXPECT_EQ(kind<QLabel>(&d, "TitelAnzeige")->text(), QStringLiteral("Kein ENM in dieser Veranstaltung!"));
    EXPECT_FALSE(kind<QWidget>(&d, "GruppeDruckBegrenzungKorrektur")->isEnabled());
}

// ------------------------------------------------------ year overlap

TEST(JgUeberschneidung, CountsChoosesAndReportsTheSelectionByLine) {
    TJgUeberschneidung d;
    d.Scalieren();
    d.setzeEingabe({.titel = QStringLiteral("Im Wettkampf 3 überschneiden sich"),
                    .wertungen = {QStringLiteral("2010-2012\tJahrgang"), QStringLiteral("2011 u.j.\tJahrgang"),
                                  QStringLiteral("alle Jahrgänge\toffen")},
                    .vorauswahl = {true},
                    .Version = 'P',
                    .abbruchMoeglich = false});
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Jahrgangs-Überschneidung"));
    EXPECT_EQ(kind<QLabel>(&d, "Titel")->text(), QStringLiteral("Im Wettkampf 3 überschneiden sich"));
    EXPECT_FALSE(kind<QPushButton>(&d, "SchalterAbbruch")->isVisible());
    auto* anzeige = kind<QLabel>(&d, "AuswahlAnzeige");
    EXPECT_EQ(anzeige->text(), QStringLiteral("1 Wertung ausgewählt"));
    klicke(&d, "SchalterInvertieren");
    EXPECT_EQ(anzeige->text(), QStringLiteral("2 Wertungen ausgewählt"));
    EXPECT_EQ(d.auswahl(), (std::vector<bool>{false, true, true}));
    klicke(&d, "SchalterKeine");
    EXPECT_EQ(anzeige->text(), QStringLiteral("0 Wertungen ausgewählt"));
    klicke(&d, "SchalterAlle");
    EXPECT_EQ(anzeige->text(), QStringLiteral("3 Wertungen ausgewählt"));
    EXPECT_EQ(d.Version, 'P');
    klicke(&d, "SchalterOK");
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

namespace {

int zeileVon(const KategorieUebersicht& u, int wk) {
    for (int z = 0; z < u.zeilen(); ++z)
        if (u.wettkampf(z) == wk) return z;
    ADD_FAILURE() << wk;
    return -1;
}

} // namespace

// Another station changes a category of event 5 while the overview shows it: only the
// category edited here is written over the event as read, so the other one keeps the
// other station's value; the same category changed at both is not written, and the
// overview names the event.
TEST(Druckbegrenzung, ACategoryAnotherStationChangedWhileShownStays) {
    for (const int andere : {2, 1}) {
        SCOPED_TRACE(andere);
        auto b = uebersichtsMeet();
        Meet& m = b->meet();
        KategorieUebersicht u(m, UebersichtModus::Druckbegrenzung);
        const int z = zeileVon(u, 5);
        ASSERT_EQ(inKindprozessen(1, [&] {
                      WkTitelSatz s = m.wkTitelDatei().read(5);
                      s.wertung(andere).DruckBisPlatz = unsigned(7);
                      m.wkTitelDatei().write(5, s);
                      return 0;
                  }),
                  std::vector<int>{0});
        UebersichtWert v = u.wert(z, spalte(u, QStringLiteral("alle Jahrgänge")));
        v.druckBisPlatz = 3;
        u.weiseZu(z, spalte(u, QStringLiteral("alle Jahrgänge")), v);
        const QStringList abgewiesen = u.speichere(m);
        const WkTitelSatz jetzt = m.wkTitelDatei().read(5);
        if (andere == 1) {
            EXPECT_EQ(abgewiesen, QStringList{u.titel(z)});
            EXPECT_EQ(int(jetzt.wertung(1).DruckBisPlatz), 7);
        } else {
            EXPECT_TRUE(abgewiesen.isEmpty());
            EXPECT_EQ(int(jetzt.wertung(1).DruckBisPlatz), 3);
            EXPECT_EQ(int(jetzt.wertung(2).DruckBisPlatz), 7);
        }
    }
}

// The same for the compulsory participants of Pflichtteilnehmer.dat: a count another
// station saved for another category of the event stays beside the one set here.
TEST(Druckbegrenzung, ACompulsoryCountAnotherStationSavedWhileShownStays) {
    auto b = uebersichtsMeet();
    Meet& m = b->meet();
    const auto f = RecordFile<PflichtDatensatz>(m.path(kPflichtteilnehmerDat));
    f.replaceAll(std::vector<PflichtDatensatz>(6, leererPflichtDatensatz(m.zeitform())));
    KategorieUebersicht u(m, UebersichtModus::PflichtteilnehmerUebersicht);
    const int z = zeileVon(u, 5);
    ASSERT_EQ(inKindprozessen(1, [&] {
                  PflichtDatensatz p = f.read(5);
                  p.Anzahl[1] = 4u;
                  f.write(5, p);
                  return 0;
              }),
              std::vector<int>{0});
    UebersichtWert v = u.wert(z, spalte(u, QStringLiteral("alle Jahrgänge")));
    v.anzahl = 2;
    u.weiseZu(z, spalte(u, QStringLiteral("alle Jahrgänge")), v);
    EXPECT_TRUE(u.speichere(m).isEmpty());
    EXPECT_EQ(int(f.read(5).Anzahl[0]), 2);
    EXPECT_EQ(int(f.read(5).Anzahl[1]), 4);
}
