#include "meldezeitenausrangliste.h"
#include "twkauswahldialog.h"
#include "wkauswahl.h"

#include "scriptedmessages.h"
#include "testhilfen.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "widgettest.h"

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::test;

namespace {

// A click into the list as the user makes it (toggles the line).
void klickeZeile(TWkAuswahlDialog& d, int zeile) {
    QListWidget* l = d.WKListe();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(zeile)).center());
}

QStringList zeilenNummern(const TWkAuswahlDialog& d) {
    QStringList r;
    for (int i = 0; i < d.WKListe()->count(); ++i) r << d.WKListe()->item(i)->text().left(4).trimmed();
    return r;
}

// Five events in two sections: 1-3 in section 1, 4-5 in section 2.
std::unique_ptr<MeetBuilder> fuenfWettkaempfe() {
    auto b = std::make_unique<MeetBuilder>();
    for (int i = 1; i <= 5; ++i)
        b->addEvent({.alpha = QString::number(i), .abschnitt = i <= 3 ? 1 : 2});
    return b;
}

} // namespace

// The own-choice mode lists the caller's range preselected from its flags and
// writes only the listed events' choice back; cancel leaves the flags alone.
TEST(WkAuswahl, OwnChoiceRangeEditsOnlyTheListedFlags) {
    auto b = fuenfWettkaempfe();
    Meet& m = b->meet();
    WkAuswahlEingabe e;
    e.modus = WkAuswahlModus::eigene_WkWahl;
    e.vonWK = 1;
    e.bisWK = 3;
    e.WkWahl[1] = true;
    e.WkWahl[2] = true;
    e.WkWahl[3] = true;

    for (const bool vorScalieren : {true, false}) {
        SCOPED_TRACE(vorScalieren);
        TWkAuswahlDialog d(m);
        if (vorScalieren) d.setzeEingabe(e);
        d.Scalieren();
        if (!vorScalieren) d.setzeEingabe(e);
        d.show();
        EXPECT_EQ(zeilenNummern(d), (QStringList{"2", "3", "4"}));
        EXPECT_EQ(kind<QPlainTextEdit>(&d, "Memo1")->toPlainText(),
                  QStringLiteral("Nur ausgewählte Wk-Nummern\nwerden berücksichtigt."));
        EXPECT_TRUE(d.WKListe()->item(0)->isSelected());
        EXPECT_FALSE(d.WKListe()->item(2)->isSelected());
        klickeZeile(d, 1); // event 3 off
        klicke(&d, "SchalterOK");
        ASSERT_EQ(d.result(), QDialog::Accepted);
        const WkFlags& f = d.ergebnis().WkWahl;
        EXPECT_TRUE(f[1]);  // outside the range: kept
        EXPECT_TRUE(f[2]);
        EXPECT_FALSE(f[3]); // flipped
        EXPECT_FALSE(f[4]);
        EXPECT_EQ(d.ergebnis().zeilen, 3);
    }

    std::optional<WkAuswahlErgebnis> r = WkAuswahlErgebnis{};
    bedieneModal<TWkAuswahlDialog>(
        [](TWkAuswahlDialog* d) {
            klickeZeile(*d, 0);
            klicke(d, "SchalterAbbruch");
        },
        [&] { r = waehleWettkaempfe(m, nullptr, e); });
    EXPECT_FALSE(r.has_value());
}

// Restoring swim-offs: one section at a time, and only when no other section
// has swim-offs still to incorporate.
TEST(WkAuswahl, RestoreModeKeepsToOneSectionAndToIncorporatedSections) {
    auto b = fuenfWettkaempfe();
    Meet& m = b->meet();
    ScriptedMessages msgs;
    WkAuswahlEingabe e;
    e.modus = WkAuswahlModus::Nachschwimmer;
    e.wettkaempfe = {2, 4};

    TWkAuswahlDialog d(m);
    d.setzeEingabe(e);
    d.Scalieren();
    d.show();
    EXPECT_EQ(zeilenNummern(d), (QStringList{"2", "4"}));
    auto* ok = kind<QPushButton>(&d, "SchalterOK");
    klickeZeile(d, 0);
    EXPECT_TRUE(ok->isEnabled());
    klickeZeile(d, 1);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Veranstaltungs-Abschnittes")));
    klickeZeile(d, 0);
    EXPECT_TRUE(ok->isEnabled());

    // A pending swim-off in section 1 stops restoring in section 2.
    m.AssignEventFiles(1);
    Meldesatz leer = m.meldungDatei().read(0);
    Meldesatz offen = leer;
    offen.SatzNr = 1;
    offen.Name = 3;
    m.eventFile<Meldesatz>(wkdateien::MeldungN, 1).replaceAll({leer, offen});
    TWkAuswahlDialog d2(m);
    d2.setzeEingabe(e);
    d2.show();
    klickeZeile(d2, 1);
    EXPECT_FALSE(kind<QPushButton>(&d2, "SchalterOK")->isEnabled());
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("anderer Veranstaltungs-Abschnitte")));

    // Incorporating has no such rule.
    e.NachEin = true;
    TWkAuswahlDialog d3(m);
    d3.setzeEingabe(e);
    d3.show();
    klickeZeile(d3, 0);
    klickeZeile(d3, 1);
    EXPECT_TRUE(kind<QPushButton>(&d3, "SchalterOK")->isEnabled());
}

// The request writes the proof period as typed and hands the choice to the
// export; without an export it says so and writes nothing.
TEST(WkAuswahl, EnmRequestWritesThePeriodAndHandsTheChoiceOver) {
    auto b = fuenfWettkaempfe();
    Meet& m = b->meet();
    ScriptedMessages msgs;
    WkAuswahlEingabe e;
    e.modus = WkAuswahlModus::ENMAnfrage;

    const auto bedienen = [](TWkAuswahlDialog& d) {
        d.show();
        kind<QLineEdit>(&d, "vonDatum")->setText(QStringLiteral("01.01.2025"));
        kind<QLineEdit>(&d, "bisDatum")->setText(QStringLiteral("31.12.2025"));
        kind<QCheckBox>(&d, "CheckBahnlaenge")->setChecked(false);
        klickeZeile(d, 3);
        klickeZeile(d, 1);
        klicke(&d, "SchalterOK");
    };

    setzeEnmAnfrageExport({});
    {
        TWkAuswahlDialog d(m);
        d.setzeEingabe(e);
        bedienen(d);
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("steht noch nicht zur Verfügung")));
        EXPECT_FALSE(gibtEs(m, kZeitraumEnm));
    }

    std::optional<EnmAnfrage> erhalten;
    setzeEnmAnfrageExport([&](Meet&, const EnmAnfrage& a, const Fortschritt& f) {
        f(1, 2);
        erhalten = a;
        return true;
    });
    TWkAuswahlDialog d(m);
    d.setzeEingabe(e);
    bedienen(d);
    setzeEnmAnfrageExport({});
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(dateiBytes(m, kZeitraumEnm), QByteArray("01.01.2025\r\n31.12.2025\r\nnein\r\n"));
    ASSERT_TRUE(erhalten.has_value());
    EXPECT_EQ(erhalten->wettkaempfe, (std::vector<int>{2, 4}));
    EXPECT_EQ(erhalten->vonDatum, QDate(2025, 1, 1));
    EXPECT_EQ(erhalten->bisDatum, QDate(2025, 12, 31));
    EXPECT_FALSE(erhalten->CheckBahnlaenge);
    EXPECT_EQ(erhalten->LenexVersion, QStringLiteral("3"));
    EXPECT_TRUE(erhalten->zip);

    // The next request starts with the stored period.
    QString von, bis;
    ASSERT_TRUE(liesZeitraumEnm(m, von, bis));
    TWkAuswahlDialog d2(m);
    d2.setzeEingabe(e);
    d2.show();
    EXPECT_EQ(kind<QLineEdit>(&d2, "bisDatum")->text(), QStringLiteral("31.12.2025"));
}

TEST(WkAuswahl, LenexVersionBox) {
    const QStringList& l = lenexVersionen();
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(lenexVersionText(l[0]), QStringLiteral("2"));
    EXPECT_FALSE(lenexZip(l[0]));
    EXPECT_EQ(lenexVersionText(l[3]), QStringLiteral("3"));
    EXPECT_TRUE(lenexZip(l[3]));
}

// ------------------------------------------------------ entry-time takeover

namespace {

struct RanglistenMeet {
    std::unique_ptr<MeetBuilder> b;
    int wk = 0, anderer = 0;
    int eintrag12 = 0, eintragAnderer = 0;
};

// Twelve swimmers; swimmer 12 is entered in event 1 and in event 2.
RanglistenMeet ranglistenMeet() {
    RanglistenMeet r;
    r.b = std::make_unique<MeetBuilder>();
    const int club = r.b->addClub(QStringLiteral("SV Nord"));
    for (int i = 1; i <= 12; ++i) r.b->addSwimmer(club, QStringLiteral("Name%1").arg(i), QStringLiteral("V"), QStringLiteral("2010"), 'W');
    r.wk = r.b->addEvent({.alpha = QStringLiteral("1")});
    r.anderer = r.b->addEvent({.alpha = QStringLiteral("2")});
    r.eintrag12 = r.b->addEntry(r.wk, 12, QStringLiteral(" 1:20,00"));
    r.b->addEntry(r.wk, 3, QStringLiteral(" 1:30,00"));
    r.eintragAnderer = r.b->addEntry(r.anderer, 12, QStringLiteral(" 1:40,00"));
    return r;
}

QString meldezeit(Meet& m, int wk, int eintrag) {
    return m.eventFile<Meldesatz>(wkdateien::Meldung, wk).read(eintrag).Meldezeit.text();
}

} // namespace

// The chosen event's entry of the ranked swimmer takes the ranking time; other
// events stay; the file is gone and the count is reported.
TEST(MeldezeitenAusRangliste, TakesTheRankingTimeIntoTheChosenEvents) {
    RanglistenMeet r = ranglistenMeet();
    Meet& m = r.b->meet();
    ScriptedMessages msgs;
    schreibeBytes(m, kRangEndlTxt, "K77\r\n#00000012;1:05,30;;x.arc\r\n");

    bedieneModal<TWkAuswahlDialog>(
        [](TWkAuswahlDialog* d) {
            klickeZeile(*d, 0);
            klicke(d, "SchalterOK");
        },
        [&] { EXPECT_TRUE(MeldezeitenAusRanglisteWaehlen(m, nullptr)); });

    EXPECT_EQ(meldezeit(m, r.wk, r.eintrag12), QStringLiteral(" 1:05,30"));
    EXPECT_EQ(meldezeit(m, r.wk, 2), QStringLiteral(" 1:30,00"));
    EXPECT_EQ(meldezeit(m, r.anderer, r.eintragAnderer), QStringLiteral(" 1:40,00"));
    EXPECT_FALSE(gibtEs(m, kRangEndlTxt));
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_TRUE(msgs.shown.back().text.startsWith(QStringLiteral("Die Meldezeiten wurden aus der Rangliste übernommen.")));
    EXPECT_TRUE(msgs.shown.back().text.contains(QStringLiteral("( 1 Meldungen )")));
}

// Lines that cannot give an entry time change nothing, never read past the name
// file, and a run without any match is not reported as a success.
TEST(MeldezeitenAusRangliste, UnusableLinesAndNoMatchAreNotReportedAsSuccess) {
    struct Fall {
        const char* name;
        QByteArray datei;
        int punkte, ungueltig;
    };
    const Fall faelle[] = {
        {"record beyond Namen.DAT", "#00009999;1:05,30;\r\n", 0, 1},
        {"record 0", "#00000000;1:05,30;\r\n", 0, 1},
        {"not a number", "#0000x012;1:05,30;\r\n", 0, 1},
        {"short line", "#00000012\r\n", 0, 1},
        {"points result", "#00000012;+1234;\r\n", 1, 0},
        {"not a time", "#00000012;1:xx,30;\r\n", 0, 1},
        {"swimmer not entered", "#00000007;1:05,30;\r\n", 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        RanglistenMeet r = ranglistenMeet();
        Meet& m = r.b->meet();
        ScriptedMessages msgs;
        schreibeBytes(m, kRangEndlTxt, f.datei);
        const MeldezeitUebernahme u = UebernehmeMeldezeitenAusRangliste(m, {r.wk});
        EXPECT_TRUE(u.dateiGefunden);
        EXPECT_EQ(u.geaendert, 0);
        EXPECT_EQ(u.punkte, f.punkte);
        EXPECT_EQ(u.ungueltig, f.ungueltig);
        EXPECT_EQ(meldezeit(m, r.wk, r.eintrag12), QStringLiteral(" 1:20,00"));
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral("k e i n e")));
        EXPECT_FALSE(msgs.anyContains(QStringLiteral("wurden aus der Rangliste übernommen.")));
    }
}

TEST(MeldezeitenAusRangliste, MissingFileOrCancelledChoiceChangesNothing) {
    RanglistenMeet r = ranglistenMeet();
    Meet& m = r.b->meet();
    ScriptedMessages msgs;
    const MeldezeitUebernahme u = UebernehmeMeldezeitenAusRangliste(m, {r.wk});
    EXPECT_FALSE(u.dateiGefunden);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("nicht gefunden")));

    schreibeBytes(m, kRangEndlTxt, "#00000012;1:05,30;\r\n");
    bedieneModal<TWkAuswahlDialog>([](TWkAuswahlDialog* d) { klicke(d, "SchalterAbbruch"); },
                                   [&] { EXPECT_FALSE(MeldezeitenAusRanglisteWaehlen(m, nullptr)); });
    EXPECT_TRUE(gibtEs(m, kRangEndlTxt));
    EXPECT_EQ(meldezeit(m, r.wk, r.eintrag12), QStringLiteral(" 1:20,00"));
}

// ------------------------------------------------------ entry program choice

TEST(WkAuswahl, EntryProgramChoiceDeselectsWhatCannotBeOfferedWithReasons) {
    MeetBuilder b;
    b.addEvent({.alpha = QStringLiteral("1"), .vorlaufVonWk = 2});
    b.addEvent({.alpha = QStringLiteral("2")});
    b.addEvent({.alpha = QStringLiteral("3a")});
    b.addEvent({.alpha = QStringLiteral("4")});
    b.addEvent({.alpha = QStringLiteral("5")});
    Meet& m = b.meet();
    WkTitelSatz wk4 = m.wkTitelDatei().read(4);
    wk4.EndzeitIstDezimal = true;
    m.wkTitelDatei().write(4, wk4);

    WkAuswahlEingabe e;
    e.modus = WkAuswahlModus::Urkunden;
    e.Meldeprogramm = true;
    for (int n = 1; n <= 5; ++n) e.WkWahl[size_t(n)] = true;
    TWkAuswahlDialog d(m);
    d.Scalieren();
    d.setzeEingabe(e);
    d.show();
    EXPECT_FALSE(kind<QCheckBox>(&d, "CheckEndlauf")->isEnabled());
    EXPECT_FALSE(kind<QCheckBox>(&d, "CheckEndlauf")->isChecked());
    QListWidget* l = d.WKListe();
    EXPECT_TRUE(l->item(0)->isSelected());
    EXPECT_FALSE(l->item(1)->isSelected());
    EXPECT_TRUE(l->item(1)->toolTip().contains(QStringLiteral("Endlauf")));
    EXPECT_FALSE(l->item(2)->isSelected());
    EXPECT_TRUE(l->item(2)->toolTip().contains(QStringLiteral("nicht numerisch")));
    EXPECT_FALSE(l->item(3)->isSelected());
    EXPECT_TRUE(l->item(3)->toolTip().contains(QStringLiteral("keine Zeit")));
    EXPECT_TRUE(l->item(4)->isSelected());
    EXPECT_TRUE(l->item(4)->toolTip().isEmpty());

    // "alle" offers only what can be offered.
    d.SchalterKeineClick();
    d.SchalterAlleClick();
    klicke(&d, "SchalterOK");
    EXPECT_EQ(d.ergebnis().wettkaempfe, (std::vector<int>{1, 5}));
}

TEST(WkAuswahl, PageBreakMarksKeepTheOtherBits) {
    auto b = fuenfWettkaempfe();
    Meet& m = b->meet();
    WkTitelSatz wk = m.wkTitelDatei().read(2);
    wk.Seitenumbruch = 3;
    m.wkTitelDatei().write(2, wk);
    WkFlags f = seitenumbruchMarken(m, kUmbruchMErgebnis);
    EXPECT_TRUE(f[2]);
    EXPECT_FALSE(f[1]);
    f[2] = false;
    f[5] = true;
    schreibeSeitenumbruchMarken(m, kUmbruchMErgebnis, f);
    EXPECT_EQ(int(m.wkTitelDatei().read(2).Seitenumbruch), 1);
    EXPECT_EQ(int(m.wkTitelDatei().read(5).Seitenumbruch), 2);
}

// ------------------------------------------------------ deleting events

// The deletion command deletes the chosen events by their number in the list
// (two events may show the same alphanumeric number) and releases the lock.
TEST(WkAuswahl, DeletionCommandDeletesTheChosenEventByPosition) {
    MeetBuilder b;
    b.addEvent({.alpha = QStringLiteral("12a"), .name = QStringLiteral(" 50 m Brust")});
    b.addEvent({.alpha = QStringLiteral("12a"), .name = QStringLiteral(" 100 m Rücken")});
    b.addEvent({.alpha = QStringLiteral("13")});
    Meet& m = b.meet();
    ScriptedMessages msgs;
    msgs.answer(mrOK); // "Sie dürfen diese Funktion nur dann nutzen, ..."
    msgs.answer(mrJa); // "Sollen die betreffenden Daten ... gelöscht werden?"
    bool geloescht = false;
    bool dabei = false;
    QTimer t;
    t.setInterval(1);
    QObject::connect(&t, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || dabei) return;
        dabei = true;
        if (auto* d = qobject_cast<TWkAuswahlDialog*>(w)) {
            klickeZeile(*d, 1);
            klicke(d, "SchalterOK");
        } else if (w->objectName() == QStringLiteral("TWettkampfLoeschen")) {
            w->findChild<QRadioButton*>(QStringLiteral("UmfangWettkampf"))->setChecked(true);
            klicke(w, "SchalterOK");
        }
        dabei = false;
    });
    t.start();
    geloescht = OpenEventDeletion(m, nullptr);
    t.stop();
    EXPECT_TRUE(geloescht);
    ASSERT_EQ(m.anzahlWettkaempfe(), 2);
    EXPECT_EQ(m.wkTitelDatei().read(1).Name.text(), QStringLiteral(" 50 m Brust"));
    EXPECT_EQ(m.wkTitelDatei().read(2).WkNrAlpha.trimmed(), QStringLiteral("13"));
    EXPECT_FALSE(gibtEs(m, dateien::ClSperre));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("erfolgreich abgearbeitet")));
}
