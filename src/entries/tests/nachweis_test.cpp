#include "entries/abweisungen.h"
#include "entries/meldungsliste.h"
#include "entries/pflichtzeit.h"
#include "entries/tabweisungenloeschen.h"
#include "entries/teingabeabmeldungen.h"
#include "entries/tkorrekturmeldung.h"
#include "entries/tpflichtzeitdlg.h"

#include "eintraege.h"
#include "tablistbox.h"
#include "wktitel.h"

#include "satzrueckschrieb.h"

#include "testsupport/fremdaenderungen.h"
#include "testsupport/meetbuilder.h"
#include "testsupport/scriptedmessages.h"

#include "bildschirmpassung.h"
#include "scaling.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace wellar;
using wellar::test::MeetBuilder;
using wellar::test::ScriptedMessages;

namespace {

// Category templates: 1 single years, 2 all years, 3 from 2005 on.
void konserven(Meet& m) {
    auto f = m.wertungDatei();
    Wertungskonservensatz t{};
    t.alt.set(QStringLiteral("u.ä."));
    t.jung.set(QStringLiteral("u.j."));
    t.Einzelwertung = true;
    while (f.count() < 4) f.append(Wertungskonservensatz{});
    f.write(1, t);
    t.Einzelwertung = false;
    t.Serientitel = true;
    f.write(2, t);
    t.alt.set(QStringLiteral("2005"));
    f.write(3, t);
}

} // namespace

TEST(Pflichtzeit, LabelsRowsAndProofOfTheRightCategory) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    konserven(m);
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int p = b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    const int wk = b.addEvent({});
    WkTitelSatz t = m.wkTitelDatei().read(wk);
    // Categories 1, 2 and 4 used, 3 unused in between.
    t.wertung(1).KonservenNr = 1;
    t.wertung(2).KonservenNr = 2;
    t.wertung(3).KonservenNr = -1;
    t.wertung(4).KonservenNr = 3;
    t.wertung(4).ENMZeit.set(QStringLiteral(" 1:20,00"));
    t.wertung(5).KonservenNr = -1;
    for (int c = 6; c <= kMaxWertungen; ++c) t.wertung(c).KonservenNr = -1;
    m.wkTitelDatei().write(wk, t);
    const int nr = b.addEntry(wk, p);
    m.AssignEventFiles(wk);
    Meldesatz e = m.meldungDatei().read(nr);
    e.Wertung[3].ENM = 1;
    e.Status = 'Z';
    m.meldungDatei().write(nr, e);

    const auto zeilen = pflichtzeitZeilen(m, t, e, m.namenDatei().read(p));
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0].text.section(u'\t', 0, 0), QStringLiteral("einzelner Jg."));
    EXPECT_EQ(zeilen[1].text.section(u'\t', 0, 0), QStringLiteral("alle Jg."));
    EXPECT_EQ(zeilen[2].text, QStringLiteral("2005 u.j.\t 1:20,00\tja\tnein"));
    EXPECT_EQ(zeilen[2].wertung, 4);
    EXPECT_EQ(pflichtzeitEndzeit(e), QStringLiteral("abgemeldet"));

    // The hub lists the ENM entry; the proof ticks category 4 on the third row.
    ListenFilter f;
    f.verein = club;
    const QStringList hub = SetzeMeldungsliste(m, HubModus::ENM, f);
    ASSERT_EQ(hub.size(), 1);
    setzeProtokollSperre(m, wk, 0);
    TPflichtzeitDlg d(m);
    QTimer::singleShot(0, &d, [&d] {
        EXPECT_EQ(d.LabelEndzeit->text(), QStringLiteral("abgemeldet"));
        EXPECT_FALSE(d.SchalterOK->isEnabled());
        d.Liste->setCurrentRow(2);
        d.CheckNachweis->click();
        EXPECT_TRUE(d.Liste->item(2)->text().endsWith(QStringLiteral("\tja\tja")));
        EXPECT_TRUE(d.SchalterOK->isEnabled());
        d.SchalterOK->click();
    });
    ASSERT_TRUE(WeisePflichtzeitNach(m, d, hub[0]));
    const Meldesatz nach = m.meldungDatei().read(nr);
    EXPECT_EQ(int(nach.Wertung[3].Nachweis), 1);
    EXPECT_EQ(int(nach.Wertung[2].Nachweis), 0);
    EXPECT_EQ(protokollSperre(m, wk), 1);

    // Cancel writes nothing.
    setzeProtokollSperre(m, wk, 0);
    QTimer::singleShot(0, &d, [&d] {
        d.Liste->setCurrentRow(0);
        d.CheckNachweis->click();
        d.SchalterAbbruch->click();
    });
    EXPECT_FALSE(WeisePflichtzeitNach(m, d, hub[0]));
    EXPECT_EQ(int(m.meldungDatei().read(nr).Wertung[0].Nachweis), 0);
    EXPECT_EQ(protokollSperre(m, wk), 0);
}

namespace {

struct Abgewiesen {
    MeetBuilder b;
    int club = 0, wk1 = 0, wk2 = 0;
    std::vector<int> personen;
    Abgewiesen() {
        club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        b.setClubDetails(club, QString(), QStringLiteral("Schwimmverein Nord"));
        wk1 = b.addEvent({.alpha = QStringLiteral("1")});
        wk2 = b.addEvent({.alpha = QStringLiteral("2")});
        const char* namen[] = {"Adam", "Berg", "Cramer", "Dorn", "Engel"};
        for (const char* n : namen)
            personen.push_back(b.addSwimmer(club, QString::fromLatin1(n), QStringLiteral("X"), QStringLiteral("2010"), 'W'));
    }
    void abweisen(const QString& person, const QString& wk) {
        RankingFehlerSatz r;
        r.set(rankingFehlerText({QStringLiteral("Schwimmverein Nord"), QString(), person, wk, QStringLiteral("T"), QString(),
                                 QStringLiteral("zu langsam")}));
        rankingFehlerDatei(b.meet()).append(r);
    }
};

} // namespace

TEST(Abweisungen, KeepUnselectedMarksInListOrder) {
    ScriptedMessages msgs;
    Abgewiesen a;
    for (const char* n : {"Engel, X", "Berg, X", "Dorn, X", "Adam, X", "Cramer, X"}) a.abweisen(QString::fromLatin1(n), QStringLiteral("1"));
    TAbweisungen_loeschen d(a.b.meet());
    d.Vermerk_loeschen = true;
    QTimer::singleShot(0, &d, [&d] {
        ASSERT_EQ(d.NamenListe->count(), 5);
        EXPECT_FALSE(d.SchalterOK->isEnabled());
        EXPECT_TRUE(d.NamenListe->item(0)->text().startsWith(QStringLiteral("Schwimmverein Nord\tAdam, X\tWK 1\tzu langsam")));
        d.NamenListe->item(1)->setSelected(true);  // Berg
        d.NamenListe->item(3)->setSelected(true);  // Dorn
        d.NamenListeClick();
        d.SchalterOK->click();
    });
    d.exec();
    const auto rs = rankingFehlerDatei(a.b.meet()).readAll();
    ASSERT_EQ(rs.size(), 3u);
    EXPECT_EQ(rankingFeld(rs[0].text(), 3), QStringLiteral("Adam, X"));
    EXPECT_EQ(rankingFeld(rs[1].text(), 3), QStringLiteral("Cramer, X"));
    EXPECT_EQ(rankingFeld(rs[2].text(), 3), QStringLiteral("Engel, X"));
}

TEST(Abweisungen, DeleteRejectedEntries) {
    ScriptedMessages msgs;
    Abgewiesen a;
    Meet& m = a.b.meet();
    const int e1 = a.b.addEntry(a.wk1, a.personen[0]);
    const int e2 = a.b.addEntry(a.wk1, a.personen[1]);
    m.AssignEventFiles(a.wk1);
    // The same person entered twice loses both entries; other events keep theirs.
    msgs.answer(mrJa);
    const int e3 = a.b.addEntry(a.wk1, a.personen[0]);
    const int e4 = a.b.addEntry(a.wk2, a.personen[0]);
    // Her swim-off entry in event 1 goes with them.
    const int n1 = AddEntry(m, false, a.wk1, a.personen[0], QStringLiteral(" 0:00,00"), true, false, false);
    ASSERT_GE(n1, 1);
    a.abweisen(QStringLiteral("Adam, X"), QStringLiteral("1"));
    a.abweisen(QStringLiteral("Niemand, X"), QStringLiteral("1"));
    a.abweisen(QStringLiteral("Adam, X"), QStringLiteral("77"));
    setzeProtokollSperre(m, a.wk1, 0);
    setzeProtokollSperre(m, a.wk2, 0);
    msgs.shown.clear();
    loescheAbgewieseneMeldungen(m);
    const auto f1 = m.eventFile<Meldesatz>(wkdateien::Meldung, a.wk1);
    EXPECT_EQ(char(f1.read(e1).Status), kStatusLeer);
    EXPECT_EQ(char(f1.read(e3).Status), kStatusLeer);
    EXPECT_EQ(int(f1.read(e1).Name), 0);
    EXPECT_EQ(int(f1.read(e2).Name), a.personen[1]);
    EXPECT_EQ(int(m.eventFile<Meldesatz>(wkdateien::MeldungN, a.wk1).read(n1).Name), 0);
    EXPECT_EQ(int(m.eventFile<Meldesatz>(wkdateien::Meldung, a.wk2).read(e4).Name), a.personen[0]);
    EXPECT_EQ(protokollSperre(m, a.wk1), 1);
    EXPECT_EQ(protokollSperre(m, a.wk2), 0);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Der Name konnte nicht gefunden werden.")));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Der Wettkampf \"77\"\nkonnte nicht gefunden werden.")));
    EXPECT_FALSE(QFileInfo::exists(m.path(kRankingErr)));
}

// Another station changes a rejected entry between the run's read and its write: a
// result saved into it, or its record given to another swimmer, is not emptied; the
// user is told once, and that mark stays for a later run. An entry it emptied too is
// done.
TEST(Abweisungen, DeleteOnlyTheEntriesAsRead) {
    struct Fall {
        const char* name;
        std::function<void(Meldesatz&)> andererPlatz;
        bool abgewiesen;
    };
    const std::vector<Fall> faelle = {
        {"result saved meanwhile", test::endzeitKorrigiert, true},
        {"another swimmer in the place", test::andererSchwimmer, true},
        {"emptied meanwhile", [](Meldesatz& x) { x = Meldesatz{}; }, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ScriptedMessages msgs;
        Abgewiesen a;
        Meet& m = a.b.meet();
        const int e1 = a.b.addEntry(a.wk1, a.personen[0]);
        const int e2 = a.b.addEntry(a.wk2, a.personen[1]);
        a.abweisen(QStringLiteral("Adam, X"), QStringLiteral("1"));
        a.abweisen(QStringLiteral("Berg, X"), QStringLiteral("2"));
        const auto f1 = m.eventFile<Meldesatz>(wkdateien::Meldung, a.wk1);
        Meldesatz erwartet;
        loescheAbgewieseneMeldungen(m, [&](const Meldungseintrag& me) {
            if (me.wk != a.wk1) return;
            Meldesatz x = f1.read(me.satz);
            fall.andererPlatz(x);
            if (x.Name == 0) x = f1.read(0);
            f1.write(me.satz, x);
            erwartet = x;
        });
        // The other mark's entry goes in any case.
        EXPECT_EQ(int(m.eventFile<Meldesatz>(wkdateien::Meldung, a.wk2).read(e2).Name), 0);
        EXPECT_EQ(recordBytes(f1.read(e1)), recordBytes(erwartet));
        EXPECT_EQ(msgs.anyContains(test::kopfSatzInzwischenGeaendert()), fall.abgewiesen);
        if (!fall.abgewiesen) {
            EXPECT_FALSE(QFileInfo::exists(m.path(kRankingErr)));
            continue;
        }
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("Nicht gelöscht:\nAdam, X, Schwimmverein Nord, WK 1")));
        const auto rs = rankingFehlerDatei(m).readAll();
        EXPECT_EQ(rs.size(), 1u);
        for (const auto& r : rs) EXPECT_EQ(rankingFeld(r.text(), 3), QStringLiteral("Adam, X"));
    }
}

// Another station rejects an entry while the run deletes the rejected ones: the run's
// notes go, the new note stays (the file is removed only while it holds just the notes
// the run read).
TEST(Abweisungen, ANoteAddedDuringTheRunStays) {
    ScriptedMessages msgs;
    Abgewiesen a;
    Meet& m = a.b.meet();
    a.b.addEntry(a.wk1, a.personen[0]);
    const int e2 = a.b.addEntry(a.wk2, a.personen[1]);
    a.abweisen(QStringLiteral("Adam, X"), QStringLiteral("1"));
    loescheAbgewieseneMeldungen(m, [&](const Meldungseintrag&) {
        if (rankingFehlerDatei(m).count() == 1) a.abweisen(QStringLiteral("Berg, X"), QStringLiteral("2"));
    });
    ASSERT_TRUE(QFileInfo::exists(m.path(kRankingErr)));
    const auto rs = rankingFehlerDatei(m).readAll();
    ASSERT_EQ(rs.size(), 1u);
    EXPECT_EQ(rankingFeld(rs[0].text(), 3), QStringLiteral("Berg, X"));
    EXPECT_EQ(int(m.eventFile<Meldesatz>(wkdateien::Meldung, a.wk2).read(e2).Name), a.personen[1]);
}

TEST(Hub, CorrectionFromTheListThroughTheDialog) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int p = b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    const int wk = b.addEvent({.zwischenzeiten = 2});
    WkTitelSatz t = m.wkTitelDatei().read(wk);
    t.maximalZeit.set(QStringLiteral("59:59,99"));
    m.wkTitelDatei().write(wk, t);
    const int nr = b.addEntry(wk, p, QStringLiteral(" 1:10,00"));
    b.setLane(wk, 1, 3, nr);

    TEingabeAbmeldungen hub(m, HubModus::Korrektur, true);
    hub.Scalieren();
    bool korrigiert = false;
    QTimer::singleShot(0, &hub, [&] {
        ASSERT_EQ(hub.Vereine->count(), 1);
        hub.Vereine->setCurrentIndex(0);
        hub.VereineChange();
        ASSERT_EQ(hub.Meldungen->count(), 1);
        hub.Meldungen->item(0)->setSelected(true);
        EXPECT_TRUE(hub.SchalterOK->isEnabled());
        TKorrekturMeldung* k = hub.korrekturDialog();
        QTimer::singleShot(0, k, [&, k] {
            EXPECT_TRUE(k->windowTitle().startsWith(QStringLiteral("Korrektur der Meldung    ( WK    1  Lauf 1  Bahn 3")));
            EXPECT_EQ(k->ComboStatus->currentIndex(), ksNichtAngetreten);
            EXPECT_TRUE(QFileInfo::exists(m.path(QStringLiteral("TEMP/W001L001.STF"))));
            k->ComboStatus->setCurrentIndex(ksAngetreten);
            k->ComboStatusChange(ksAngetreten);
            k->EZeit->setText(QStringLiteral(" 1:05,30"));
            k->ZZeit[0]->setText(QStringLiteral(" 0:31,00"));
            k->EMZeit->setText(QStringLiteral(" 1:08,00"));
            k->SchalterOK->click();
            korrigiert = true;
        });
        hub.SchalterOK->click();
        hub.done(QDialog::Rejected);
    });
    hub.exec();
    ASSERT_TRUE(korrigiert);
    const Meldesatz e = m.eventFile<Meldesatz>(wkdateien::Meldung, wk).read(nr);
    EXPECT_EQ(char(e.Status), 'A');
    EXPECT_EQ(e.Endzeit.text(), QStringLiteral(" 1:05,30"));
    EXPECT_EQ(e.ZZeit[0].text(), QStringLiteral(" 0:31,00"));
    EXPECT_EQ(e.Meldezeit.text(), QStringLiteral(" 1:08,00"));
    EXPECT_FALSE(QFileInfo::exists(m.path(QStringLiteral("TEMP/W001L001.STF"))));
    EXPECT_FALSE(QFileInfo::exists(m.path(QStringLiteral("TEMP/W001L001.OAD"))));
    EXPECT_EQ(protokollSperre(m, wk), 1);
}

// An event whose result is a number: the amount typed into the final result and
// the entry time is what the field shows when it is left and what is stored, with
// the dialog shown but never activated.
TEST(Hub, DecimalResultTypedIntoTheCorrectionIsStoredAsTheAmount) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int p = b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    const int wk = b.addEvent({.name = QStringLiteral(" Zielwurf")});
    b.changeEvent(wk, [](WkTitelSatz& t) {
        t.EndzeitIstDezimal = true;
        t.minimalZeit.set(QStringLiteral("    0,00"));
        t.maximalZeit.set(QStringLiteral("99999,99"));
    });
    const int nr = b.addEntry(wk, p, QStringLiteral("    9,00"));
    b.setLane(wk, 1, 3, nr);
    b.setResult(wk, nr, 'A', QStringLiteral("    7,50"));
    const auto fokus = [](QWidget* w, QEvent::Type art) {
        QFocusEvent e(art, Qt::TabFocusReason);
        QApplication::sendEvent(w, &e);
    };

    TEingabeAbmeldungen hub(m, HubModus::Korrektur, true);
    hub.Scalieren();
    bool korrigiert = false;
    QTimer::singleShot(0, &hub, [&] {
        hub.Vereine->setCurrentIndex(0);
        hub.VereineChange();
        ASSERT_EQ(hub.Meldungen->count(), 1);
        hub.Meldungen->item(0)->setSelected(true);
        TKorrekturMeldung* k = hub.korrekturDialog();
        k->setAttribute(Qt::WA_ShowWithoutActivating);
        QTimer::singleShot(0, k, [&, k] {
            fokus(k->EZeit, QEvent::FocusIn);
            EXPECT_EQ(k->EZeit->QLineEdit::displayText(), QStringLiteral("750____"));
            k->EZeit->selectAll();
            QTest::keyClicks(k->EZeit, QStringLiteral("3475"));
            fokus(k->EZeit, QEvent::FocusOut);
            EXPECT_EQ(k->EZeit->angezeigt(), QStringLiteral("   34,75"));
            EXPECT_TRUE(k->EZeit->inputMask().isEmpty());
            // Entered and left untouched: the amount it showed.
            fokus(k->EZeit, QEvent::FocusIn);
            fokus(k->EZeit, QEvent::FocusOut);
            EXPECT_EQ(k->EZeit->angezeigt(), QStringLiteral("   34,75"));
            // Confirmed while the entry time is still being typed.
            fokus(k->EMZeit, QEvent::FocusIn);
            EXPECT_EQ(k->EMZeit->QLineEdit::displayText(), QStringLiteral("900____"));
            k->EMZeit->selectAll();
            QTest::keyClicks(k->EMZeit, QStringLiteral("1205"));
            k->SchalterOK->click();
            EXPECT_EQ(k->EMZeit->angezeigt(), QStringLiteral("   12,05"));
            EXPECT_TRUE(k->EMZeit->inputMask().isEmpty());
            korrigiert = true;
        });
        hub.SchalterOK->click();
        hub.done(QDialog::Rejected);
    });
    hub.exec();
    ASSERT_TRUE(korrigiert);
    EXPECT_TRUE(msgs.shown.empty()) << msgs.shown.front().text.toStdString();
    const Meldesatz e = m.eventFile<Meldesatz>(wkdateien::Meldung, wk).read(nr);
    EXPECT_EQ(char(e.Status), 'A');
    EXPECT_EQ(e.Endzeit.text(), QStringLiteral("   34,75"));
    EXPECT_EQ(e.Meldezeit.text(), QStringLiteral("   12,05"));
}

TEST(Pflichtzeit, FileTimesComeFromTheQualifyingTimeFile) {
    ScriptedMessages msgs;
    MeetBuilder b;
    Meet& m = b.meet();
    QDir().mkpath(b.meetFolder() + "Pflichtzeiten");
    {
        QFile csv(b.meetFolder() + "Pflichtzeiten/Datei_1.csv");
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write("# WK;Geschlecht;alt;jung;Pflichtzeit;Handicap\r\n 1;W;2008;2011;1:15,00;\r\n1;M;2008;2011;1:10,00;\r\n");
    }
    std::vector<Pfadsatz> liste(5);
    for (Pfadsatz& p : liste) p.set(kNichtAusgewaehlt);
    liste[0].set(QStringLiteral(":\\VERAN\\TESTMEET\\Pflichtzeiten\\Datei_1.csv"));
    m.enmZeitenDatei().replaceAll(liste);
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int anna = b.addSwimmer(club, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
    const int ina = b.addSwimmer(club, QStringLiteral("Ist"), QStringLiteral("Ina"), QStringLiteral("2013"), 'W');
    const int wk = b.addEvent({.alpha = QStringLiteral("1")});
    WkTitelSatz t = m.wkTitelDatei().read(wk);
    t.wertung(1).ENMZeit.set(QStringLiteral("File 1"));
    m.wkTitelDatei().write(wk, t);
    const Meldesatz e = meldungsVorlage();
    EXPECT_EQ(pflichtzeitZeilen(m, t, e, m.namenDatei().read(anna))[0].text.section(u'\t', 1, 1), QStringLiteral(" 1:15,00"));
    EXPECT_EQ(pflichtzeitZeilen(m, t, e, m.namenDatei().read(ina))[0].text.section(u'\t', 1, 1), QStringLiteral("--- keine ---"));
    EXPECT_TRUE(msgs.shown.empty());
}

// "Korrektur der Meldungen" on a laptop in the 1024 view: the list shows eight entries
// and every column up to the section, the event number included, without scrolling
// sideways.
TEST(Hub, OnALaptopTheListShowsEightEntriesAndEveryColumn) {
    ScriptedMessages msgs;
    ui::installiereBildschirmpassung();
    ui::setViewWidth(1024);
    MeetBuilder b;
    Meet& m = b.meet();
    const int club = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
    const int wk = b.addEvent({});
    for (int i = 0; i < 10; ++i) {
        const int p = b.addSwimmer(club, QStringLiteral("Schwimmerfamilienname%1").arg(i), QStringLiteral("Annegret"),
                                   QStringLiteral("2010"), 'W');
        b.setLane(wk, 1 + i / 5, 1 + i % 5, b.addEntry(wk, p, QStringLiteral(" 1:10,00")));
    }
    TEingabeAbmeldungen hub(m, HubModus::Korrektur, true);
    hub.Scalieren();
    QTimer::singleShot(0, &hub, [&] {
        hub.Vereine->setCurrentIndex(0);
        hub.VereineChange();
        QApplication::processEvents();
        ASSERT_EQ(hub.Meldungen->count(), 10);
        EXPECT_GE(hub.Meldungen->viewport()->height(), 8 * hub.Meldungen->sizeHintForRow(0));
        const QList<qreal> stopps = hub.Meldungen->tabStopsInPixeln();
        ASSERT_GE(stopps.size(), 5);
        // The section is the column after the fifth stop.
        EXPECT_GE(hub.Meldungen->viewport()->width(), int(stopps[4]) + hub.Meldungen->fontMetrics().horizontalAdvance(QStringLiteral("99")));
        EXPECT_TRUE(hub.screen()->availableGeometry().contains(hub.frameGeometry()));
        // No column without a heading: the parts that only identify a line (event and
        // entry number) lie beyond the list's width.
        ASSERT_GE(stopps.size(), 6);
        EXPECT_GE(int(stopps[5]), hub.Meldungen->viewport()->width());
        // The list begins right under its headings: no band between them.
        auto* kopf = hub.findChild<QWidget*>(QStringLiteral("KopfMeldungen"));
        ASSERT_NE(kopf, nullptr);
        const int kopfUnten = kopf->mapTo(&hub, QPoint(0, kopf->height())).y();
        const int listeOben = hub.Meldungen->mapTo(&hub, QPoint(0, 0)).y();
        EXPECT_LE(listeOben - kopfUnten, 12) << "band under the headings";
        EXPECT_LE(kopf->height(), hub.SchalterWkNr->sizeHint().height() + 4);
        hub.done(QDialog::Rejected);
    });
    hub.exec();
    ui::setViewWidth(640);
}
