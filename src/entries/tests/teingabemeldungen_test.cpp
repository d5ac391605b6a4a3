#include "entries/csvmeldungen.h"
#include "entries/tcsvdaten.h"
#include "entries/meldungseingabe.h"
#include "entries/teingabemeldungen.h"

#include "bildschirmpassung.h"
#include "hinweisdialog.h"
#include "meetbuilder.h"
#include "records.h"
#include "scaling.h"
#include "scriptedmessages.h"
#include "tablistbox.h"
#include "tastenvorlauf.h"
#include "tastatur.h"
#include "widgettest.h"
#include "warten.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <utility>

using namespace wellar;

namespace {

struct Meet2 {
    test::MeetBuilder b;
    int nord = 0, wk1 = 0, wk2 = 0;
    Meet2() {
        nord = b.addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        test::EventSpec s;
        s.geschlecht = 'X';
        wk1 = b.addEvent(s);
        s.name = QStringLiteral(" 50 m Brust");
        wk2 = b.addEvent(s);
        for (int wk : {wk1, wk2}) {
            WkTitelSatz t = b.meet().wkTitelDatei().read(wk);
            t.maximalZeit.set(QStringLiteral("59:59,99"));
            b.meet().wkTitelDatei().write(wk, t);
        }
        b.addSwimmer(nord, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2011"), 'W');
    }
};

void tippe(QLineEdit* e, const QString& text) {
    e->setFocus();
    e->clear();
    QTest::keyClicks(e, text);
}

} // namespace

TEST(TEingabeMeldungen, TypingTwoEntriesAndOkStoresThem) {
    test::ScriptedMessages msgs;
    Meet2 m;
    TEingabeMeldungen d(m.b.meet());
    d.Scalieren();
    d.show();
    test::aktiviere(&d);  // leaving a field is part of what is tested
    EXPECT_FALSE(d.Familienname->isEnabled());
    EXPECT_EQ(QFile(m.b.meet().path(QStringLiteral("Start_Nr.dat"))).size(), 13);
    EXPECT_EQ(m.b.meet().schadenDatei().count(), 76);

    d.waehleVerein(QStringLiteral("SV Nord"), true);  // declaration answered "Ja"
    ASSERT_TRUE(d.Familienname->isEnabled());
    ASSERT_EQ(d.Namen->count(), 1);

    tippe(d.Familienname, QStringLiteral("Be"));
    EXPECT_EQ(d.Namen->currentRow(), 0);
    d.NameAusListeNehmen();
    EXPECT_EQ(d.Vorname->text(), QStringLiteral("Anna"));
    tippe(d.WkNr, QStringLiteral("1"));
    ASSERT_TRUE(d.SchalterMeldung->isEnabled());
    tippe(d.Meldezeit, QStringLiteral("10520"));
    d.WkNr->setFocus();  // leaving the time field formats it
    EXPECT_EQ(d.Meldezeit->angezeigt(), QStringLiteral(" 1:05,20"));
    test::klicke(&d, "SchalterMeldung");
    ASSERT_EQ(d.Meldungen->count(), 1);

    // A new swimmer: created after the question.
    tippe(d.Familienname, QStringLiteral("Clausen"));
    tippe(d.Vorname, QStringLiteral("Cora"));
    tippe(d.Jahrgang, QStringLiteral("2012"));
    // The gender list takes the first letter of its item, as any list does.
    for (const QString& g : {QStringLiteral(" männlich"), QStringLiteral(" weiblich")}) {
        QTest::qWait(QApplication::keyboardInputInterval() + 50);  // a search of its own
        QTest::keyClicks(d.Geschlecht, g.mid(1, 1));
        EXPECT_EQ(d.Geschlecht->currentText(), g);
    }
    tippe(d.WkNr, QStringLiteral("2"));
    tippe(d.Meldezeit, QStringLiteral("4211"));
    d.WkNr->setFocus();
    msgs.answer(mrJa);
    test::klicke(&d, "SchalterMeldung");
    ASSERT_EQ(d.Meldungen->count(), 2);
    EXPECT_EQ(d.LabelMeldungen->text(), QStringLiteral("2 eingegebene Meldungen"));
    EXPECT_TRUE(d.SchalterOK->isEnabled());

    test::klicke(&d, "SchalterOK");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const auto e1 = m.b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), m.wk1).readAll();
    const auto e2 = m.b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), m.wk2).readAll();
    ASSERT_EQ(e1.size(), 2u);
    ASSERT_EQ(e2.size(), 2u);
    EXPECT_EQ(e1[1].Meldezeit.text(), QStringLiteral(" 1:05,20"));
    EXPECT_EQ(e2[1].Meldezeit.text(), QStringLiteral(" 0:42,11"));
    EXPECT_EQ(m.b.meet().namenDatei().read(e2[1].Name).Familienname.text(), QStringLiteral("Clausen"));
    EXPECT_EQ(char(m.b.meet().namenDatei().read(e2[1].Name).Geschlecht), 'W');
}

TEST(TEingabeMeldungen, DeclinedDeclarationAndTimeFieldRules) {
    test::ScriptedMessages msgs;
    Meet2 m;
    TEingabeMeldungen d(m.b.meet());
    d.Scalieren();
    d.show();
    test::aktiviere(&d);
    msgs.answer(mrNein);
    d.waehleVerein(QStringLiteral("SV Nord"), true);
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Sie dürfen diese Meldungen NICHT akzeptieren !")));
    EXPECT_EQ(d.Vereine->currentIndex(), -1);
    EXPECT_FALSE(d.WkNr->isEnabled());
    {
        MeldungsStufeGuard profi(2);  // "Profi" is not asked
        d.waehleVerein(QStringLiteral("SV Nord"), true);
        EXPECT_TRUE(d.WkNr->isEnabled());
    }
    tippe(d.WkNr, QStringLiteral("9"));
    EXPECT_FALSE(d.SchalterMeldung->isEnabled());
    EXPECT_FALSE(d.Meldezeit->isEnabled());
    tippe(d.WkNr, QStringLiteral("1"));
    const size_t vorher = msgs.shown.size();
    tippe(d.Meldezeit, QStringLiteral("16520"));  // 65 seconds
    d.WkNr->setFocus();
    EXPECT_TRUE(d.Meldezeit->hasFocus());
    EXPECT_EQ(msgs.shown.size(), vorher);
    d.Geschlecht->setCurrentIndex(3);
    d.Geschlecht->activated(3);
    EXPECT_FALSE(d.Vorname->isEnabled());
    d.Geschlecht->setCurrentIndex(0);
    d.Geschlecht->activated(0);
    EXPECT_TRUE(d.Vorname->isEnabled());
}

TEST(TEingabeMeldungen, CsvLinesTakenOneByOneWithClubsAskedOnce) {
    test::ScriptedMessages msgs;
    Meet2 m;
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("m.csv"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Name;Vorname;Jg;G;Wk;Zeit;Verein;Verband\r\n"
            "Berg;Anna;2011;W;1;1:05,20;TSV X;5\r\n"
            "Ohne;Wk;2011;W;;;TSV X;5\r\n"
            "\"Dorn\";Dana;2010;w;2;42,11;TSV X;5\r\n"
            "Egger;Eva;2010;W;1;;SV X;AUT");
    f.close();
    const int tsv = m.b.addClub(QStringLiteral("TSV X"), QStringLiteral("TSVX"));
    const int sv = m.b.addClub(QStringLiteral("SV X"), QStringLiteral("SVX"));
    std::vector<CsvVereinsVorgabe> gefragt;
    csvVereinsDialog() = [&](Meet&, QWidget*, const CsvVereinsVorgabe& v) {
        gefragt.push_back(v);
        return CsvVereinsAntwort{v.name == QStringLiteral("TSV X") ? tsv : sv, false, false};
    };
    TEingabeMeldungen d(m.b.meet());
    d.Scalieren();
    test::zeigeOhneAktivierung(&d);
    CsvSpalten s;
    s.fill(-1);
    s[csvliste::Familienname] = 0;
    s[csvliste::Vorname] = 1;
    s[csvliste::Jahrgang] = 2;
    s[csvliste::Geschlecht] = 3;
    s[csvliste::WkNr] = 4;
    s[csvliste::Meldezeit] = 5;
    s[csvliste::VereinName] = 6;
    s[csvliste::VereinNation] = 7;
    d.starteCsv(pfad, &s);
    ASSERT_TRUE(d.CSVAutomatik);
    EXPECT_EQ(d.Familienname->text(), QStringLiteral("Berg"));
    EXPECT_EQ(d.Meldezeit->angezeigt(), QStringLiteral(" 1:05,20"));
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    test::klicke(&d, "SchalterMeldung");
    EXPECT_EQ(d.Familienname->text(), QStringLiteral("Dorn"));  // the line without event skipped
    msgs.answer(mrJa);  // new person Dana Dorn
    test::klicke(&d, "SchalterMeldung");
    EXPECT_EQ(d.Familienname->text(), QStringLiteral("Egger"));
    msgs.answer(mrJa);  // new person Eva Egger
    test::klicke(&d, "SchalterMeldung");
    EXPECT_FALSE(d.CSVAutomatik);
    ASSERT_EQ(gefragt.size(), 2u);  // TSV X once, SV X once (exact keys)
    EXPECT_EQ(gefragt[0].verbandstext, QStringLiteral("[05]"));
    EXPECT_EQ(gefragt[1].verbandstext, QStringLiteral("( AUT )"));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Einlesen der Datei beendet !")));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Zeile 3: keine Wettkampf-Nummer")));
    const QStringList l = d.meldungen();
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(meldungsFeld(l[2], 5), QStringLiteral("SV X"));
    EXPECT_TRUE(d.SchalterOK->isEnabled());
    csvVereinsDialog() = {};
}

TEST(TEingabeMeldungen, ACorrectedLineMovesToTheEnd) {
    test::ScriptedMessages msgs;
    Meet2 m;
    TEingabeMeldungen d(m.b.meet());
    d.Scalieren();
    d.show();
    d.waehleVerein(QStringLiteral("SV Nord"), false);
    d.Familienname->setText(QStringLiteral("Berg"));
    d.Vorname->setText(QStringLiteral("Anna"));
    d.Jahrgang->setText(QStringLiteral("2011"));
    d.Geschlecht->setCurrentIndex(1);
    for (const char* zeit : {" 1:01,00", " 1:02,00", " 1:03,00"}) {
        d.WkNr->setText(QStringLiteral("1"));
        d.Meldezeit->setText(QString::fromLatin1(zeit));
        d.SchalterMeldungClick();
    }
    ASSERT_EQ(d.Meldungen->count(), 3);
    d.MeldungenDblClick(1);
    EXPECT_EQ(d.SchalterMeldung->text(), QStringLiteral("Korrektur OK"));
    EXPECT_FALSE(d.SchalterOK->isEnabled());
    d.Meldezeit->setText(QStringLiteral(" 1:12,00"));
    d.SchalterMeldungClick();
    const QStringList l = d.meldungen();
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(meldungsFeld(l[1], 6), QStringLiteral(" 1:03,00"));
    EXPECT_EQ(meldungsFeld(l[2], 6), QStringLiteral(" 1:12,00"));
    EXPECT_EQ(d.MeldungsNr, -1);
    EXPECT_TRUE(d.SchalterOK->isEnabled());
}

TEST(TcsvDaten, RemembersTheChoicePerMeetAndEnforcesTheOkRule) {
    test::ScriptedMessages msgs;
    Meet2 m;
    const QStringList zeilen = {QStringLiteral("Name;Vorname;Jg;G;Wk;Verein;Verband;Kontakt;Mail"), QStringLiteral("a;b")};
    QStringList gewaehlt;
    {
        TcsvDaten d(m.b.meet(), zeilen);
        d.Scalieren();
        d.show();
        EXPECT_EQ(d.Zeilen, 2);
        EXPECT_EQ(d.ComboBox[1]->count(), 9);
        EXPECT_FALSE(d.SchalterOK->isEnabled());
        const std::vector<std::pair<int, int>> wahl = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {7, 4}, {25, 5}, {26, 6}};
        for (auto [k, i] : wahl) d.ComboBox[size_t(k)]->setCurrentIndex(i);
        EXPECT_FALSE(d.SchalterOK->isEnabled());  // contact person missing
        d.CheckAnsprechpartner->click();
        EXPECT_TRUE(d.SchalterOK->isEnabled());
        EXPECT_FALSE(d.ScrollBoxVerein->isEnabled());
        EXPECT_FALSE(d.CheckStandardArchiv->isVisible());
        d.CheckMehrereVereine->click();
        EXPECT_TRUE(d.CheckStandardArchiv->isVisible());
        test::klicke(&d, "SchalterOK");
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    const QStringList w = liesCsvWahl(m.b.meet());
    EXPECT_EQ(w[0], QStringLiteral("Name"));
    EXPECT_TRUE(w[26].isEmpty());  // club ID not mapped
    EXPECT_EQ(w[25], QStringLiteral("Verband"));
    {
        // Names matched without regard to case.
        TcsvDaten d(m.b.meet(), {QStringLiteral("NAME;vorname;JG;g;WK;verein;verband")});
        d.Scalieren();
        d.show();
        EXPECT_EQ(d.ComboBox[1]->currentIndex(), 0);
        EXPECT_EQ(d.ComboBox[26]->currentText(), QStringLiteral("verband"));
        EXPECT_EQ(d.ComboBox[29]->currentIndex(), -1);
    }
}

TEST(TEingabeMeldungen, OpenWaterStartNumberGivenTwiceAsksOnce) {
    test::ScriptedMessages msgs;
    Meet2 m;
    m.b.freiwasser(true);
    Startnummernsatz s{};
    s.Nr = QStringLiteral("7");
    s.WK = int16_t(m.wk1);
    s.Satz = int16_t(m.b.addEntry(m.wk1, 1));
    TEingabeMeldungen d(m.b.meet());
    d.Scalieren();
    d.show();
    test::aktiviere(&d);  // leaving a field is part of what is tested
    m.b.meet().startNrDatei().append(s);
    ASSERT_TRUE(d.EditStartnummer->isVisible());
    EXPECT_EQ(d.Meldezeit->angezeigt(), QStringLiteral(" 0:00:00,00"));
    d.waehleVerein(QStringLiteral("SV Nord"), false);
    d.WkNr->setText(QStringLiteral("2"));
    tippe(d.EditStartnummer, QStringLiteral(" 7 "));
    msgs.answer(mrNein);
    d.WkNr->setFocus();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.startsWith(QStringLiteral("Diese Startnummer ist bereits vergeben für:\n\n")));
    EXPECT_TRUE(msgs.shown[0].text.contains(QStringLiteral("( SV Nord )\nWK    1")));
    EXPECT_TRUE(d.EditStartnummer->hasFocus());
    EXPECT_EQ(d.EditStartnummer->text(), QStringLiteral("7"));
}

// A start number given to another swimmer, typed and followed at once by a click on
// "Meldung OK": "Nein" keeps the field, and no entry is taken with the number refused.
TEST(TEingabeMeldungen, AStartNumberRefusedOnMeldungOkTakesNoEntry) {
    test::ScriptedMessages msgs;
    Meet2 m;
    m.b.freiwasser(true);
    Startnummernsatz s{};
    s.Nr = QStringLiteral("7");
    s.WK = int16_t(m.wk1);
    s.Satz = int16_t(m.b.addEntry(m.wk1, 1));
    TEingabeMeldungen d(m.b.meet());
    d.Scalieren();
    d.show();
    test::aktiviere(&d);
    m.b.meet().startNrDatei().append(s);
    d.waehleVerein(QStringLiteral("SV Nord"), true);
    msgs.shown.clear();
    tippe(d.Familienname, QStringLiteral("Be"));
    d.NameAusListeNehmen();
    tippe(d.WkNr, QStringLiteral("2"));
    tippe(d.Meldezeit, QStringLiteral("00421100"));
    QTest::mouseClick(d.EditStartnummer, Qt::LeftButton);
    QTest::keyClicks(d.EditStartnummer, QStringLiteral("7"));
    ASSERT_TRUE(d.SchalterMeldung->isEnabled());
    msgs.answer(mrNein);
    QTest::mouseClick(d.SchalterMeldung, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.startsWith(QStringLiteral("Diese Startnummer ist bereits vergeben für:")));
    EXPECT_EQ(d.Meldungen->count(), 0);
    EXPECT_EQ(d.focusWidget(), d.EditStartnummer);

    // Typed again, "Ja" takes it.
    QTest::keyClick(d.EditStartnummer, Qt::Key_End);
    QTest::keyClick(d.EditStartnummer, Qt::Key_Backspace);
    QTest::keyClicks(d.EditStartnummer, QStringLiteral("7"));
    msgs.answer(mrJa);
    QTest::mouseClick(d.SchalterMeldung, Qt::LeftButton);
    EXPECT_EQ(d.Meldungen->count(), 1);
}

// On a laptop in the 1024 view: the form, "Meldung OK" and several typed entries are
// seen at once, without scrolling the dialog.
TEST(TEingabeMeldungen, OnALaptopTheFormMeldungOkAndTheTypedEntriesAreInView) {
    test::ScriptedMessages msgs;
    ui::installiereBildschirmpassung();
    ui::setViewWidth(1024);
    Meet2 m;
    TEingabeMeldungen d(m.b.meet());
    d.Scalieren();
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, wellar::test::kWartefristMs));
    EXPECT_TRUE(d.screen()->availableGeometry().contains(d.frameGeometry()));
    for (QWidget* w : std::initializer_list<QWidget*>{d.Familienname, d.WkNr, d.Meldezeit, d.SchalterMeldung, d.Meldungen,
                                                      d.SchalterOK, d.SchalterAbbruch, d.HelpBtn}) {
        EXPECT_FALSE(test::imRollbereich(w)) << w->objectName().toStdString();
        EXPECT_TRUE(d.rect().contains(QRect(w->mapTo(&d, QPoint(0, 0)), w->size()))) << w->objectName().toStdString();
    }
    // The columns at their tab stops for the 1024 view, the captions over them.
    EXPECT_EQ(d.Meldungen->tabStops(), (QVector<int>{20, 97, 174, 205, 323, 365}));
    EXPECT_EQ(d.Namen->tabStops(), (QVector<int>{1, 90, 180, 208, 269}));
    const auto* kopf = d.findChild<TTabKopfzeile*>(QStringLiteral("KopfMeldungen"));
    ASSERT_NE(kopf, nullptr);
    EXPECT_EQ(kopf->text().split(u'\t').size(), 6);
    d.Meldungen->addItem(QStringLiteral("   1\tBerg\tAnna\t2011\tSV Nord\t 1:05,30"));
    EXPECT_GE(d.Meldungen->viewport()->height(), 6 * d.Meldungen->sizeHintForRow(0));
    // The first typed entry and an event's title show in the room kept for them.
    const QSize groesse = d.size();
    const QRect namen(d.Namen->mapTo(&d, QPoint(0, 0)), d.Namen->size());
    d.GruppeMeldungen->show();
    d.PanelTitel->show();
    // Their layout requests are handled; the dialog keeps its size.
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    EXPECT_EQ(d.size(), groesse);
    EXPECT_EQ(QRect(d.Namen->mapTo(&d, QPoint(0, 0)), d.Namen->size()), namen);
    // The captions take a line of their text; the list begins below them, no band between.
    EXPECT_LE(kopf->height(), kopf->fontMetrics().height() + 4);
    EXPECT_LE(d.Meldungen->mapTo(&d, QPoint(0, 0)).y() - (kopf->mapTo(&d, QPoint(0, 0)).y() + kopf->height()),
              d.GruppeMeldungen->layout()->spacing() + 1);
    ui::setViewWidth(640);
}

namespace {

// Keys go where the dialog's focus is, as the user's keyboard sends them.
void tasten(QWidget* d, const QString& text) { QTest::keyClicks(d->focusWidget(), text); }
void taste(QWidget* d, Qt::Key key) { QTest::keyClick(d->focusWidget(), key); }

// The dialog shown as a window manager shows it, or never activated (no window
// manager, or offscreen): typing must store the same either way.
void zeige(TEingabeMeldungen& d, bool aktiv) {
    d.Scalieren();
    if (aktiv) {
        d.show();
        test::aktiviere(&d);
    } else {
        test::zeigeOhneAktivierung(&d);
        ASSERT_FALSE(d.isActiveWindow());
    }
}

} // namespace

// The whole road by keyboard: name, first name, year, Enter through the fields,
// event number, entry time, "Meldung OK", the next event; then OK stores it.
TEST(TEingabeMeldungen, TheKeyboardRoadStoresWhatWasTyped) {
    for (const bool aktiv : {false, true}) {
        SCOPED_TRACE(aktiv ? "active window" : "window not active");
        test::ScriptedMessages msgs;
        Meet2 m;
        TEingabeMeldungen d(m.b.meet());
        zeige(d, aktiv);
        d.waehleVerein(QStringLiteral("SV Nord"), false);
        ASSERT_EQ(d.focusWidget(), d.Familienname);
        tasten(&d, QStringLiteral("Clausen"));
        taste(&d, Qt::Key_Return);
        ASSERT_EQ(d.focusWidget(), d.Vorname);
        tasten(&d, QStringLiteral("Cora"));
        taste(&d, Qt::Key_Return);
        ASSERT_EQ(d.focusWidget(), d.Jahrgang);
        EXPECT_EQ(d.Jahrgang->selectedText(), QStringLiteral("1900"));

        // An impossible year is refused with the field's message and keeps the focus.
        tasten(&d, QStringLiteral("12"));
        taste(&d, Qt::Key_Return);
        EXPECT_TRUE(msgs.anyContains(QStringLiteral("Der Jahrgang ist ungültig !")));
        ASSERT_EQ(d.focusWidget(), d.Jahrgang);
        tasten(&d, QStringLiteral("2012"));
        EXPECT_EQ(d.Jahrgang->angezeigt(), QStringLiteral("2012"));
        taste(&d, Qt::Key_Return);
        ASSERT_EQ(d.focusWidget(), d.Geschlecht);
        taste(&d, Qt::Key_Down);  // " weiblich"
        for (int i = 0; i < 3; ++i) taste(&d, Qt::Key_Return);  // name addition, ID number
        ASSERT_EQ(d.focusWidget(), d.WkNr);
        tasten(&d, QStringLiteral("1"));
        taste(&d, Qt::Key_Return);
        ASSERT_EQ(d.focusWidget(), d.Meldezeit);
        tasten(&d, QStringLiteral("10520"));
        taste(&d, Qt::Key_Return);
        EXPECT_EQ(d.Meldezeit->angezeigt(), QStringLiteral(" 1:05,20"));
        ASSERT_EQ(d.focusWidget(), d.SchalterMeldung);
        msgs.answer(mrJa);  // a new swimmer
        taste(&d, Qt::Key_Return);
        ASSERT_EQ(d.Meldungen->count(), 1);

        // The next event of the same swimmer: the event number is replaced, and
        // "Meldung OK" formats the time still being typed.
        ASSERT_EQ(d.focusWidget(), d.WkNr);
        tasten(&d, QStringLiteral("2"));
        EXPECT_EQ(d.WkNr->text(), QStringLiteral("2"));
        taste(&d, Qt::Key_Return);
        tasten(&d, QStringLiteral("4211"));
        test::klicke(&d, "SchalterMeldung");
        ASSERT_EQ(d.Meldungen->count(), 2);
        test::klicke(&d, "SchalterOK");
        ASSERT_EQ(d.result(), QDialog::Accepted);

        const auto e1 = m.b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), m.wk1).readAll();
        const auto e2 = m.b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), m.wk2).readAll();
        ASSERT_EQ(e1.size(), 2u);
        ASSERT_EQ(e2.size(), 2u);
        EXPECT_EQ(e1[1].Meldezeit.text(), QStringLiteral(" 1:05,20"));
        EXPECT_EQ(e2[1].Meldezeit.text(), QStringLiteral(" 0:42,11"));
        EXPECT_EQ(e1[1].Name, e2[1].Name);
        const Namensatz n = m.b.meet().namenDatei().read(e1[1].Name);
        EXPECT_EQ(n.Familienname.text(), QStringLiteral("Clausen"));
        EXPECT_EQ(n.Vorname.text(), QStringLiteral("Cora"));
        EXPECT_EQ(n.Jahrgang.text(), QStringLiteral("2012"));
        EXPECT_EQ(n.Geschlecht, 'W');
    }
}

// The entry time typed in each way a user enters the field, over the empty time
// and over a time already there (a correction), is the time stored.
TEST(TEingabeMeldungen, TheEntryTimeTakesWhatWasTypedHoweverTheFieldIsEntered) {
    enum class Weg { Klick, KlickMitte, Tab, Enter, Korrektur };
    const std::pair<Weg, const char*> wege[] = {
        {Weg::Klick, "clicked at its start"}, {Weg::KlickMitte, "clicked in its middle"}, {Weg::Tab, "Tab from the event"},
        {Weg::Enter, "Enter from the event"}, {Weg::Korrektur, "Tab, over a time of a correction"}};
    for (const bool aktiv : {false, true})
        for (const auto& [weg, name] : wege) {
            SCOPED_TRACE(std::string(name) + (aktiv ? ", active window" : ", window not active"));
            test::ScriptedMessages msgs;
            Meet2 m;
            TEingabeMeldungen d(m.b.meet());
            zeige(d, aktiv);
            d.waehleVerein(QStringLiteral("SV Nord"), false);
            d.Familienname->setText(QStringLiteral("Berg"));
            d.Vorname->setText(QStringLiteral("Anna"));
            d.Jahrgang->setText(QStringLiteral("2011"));
            d.Geschlecht->setCurrentIndex(1);
            if (weg == Weg::Korrektur) {
                d.WkNr->setText(QStringLiteral("1"));
                d.Meldezeit->setText(QStringLiteral(" 1:12,00"));
                d.SchalterMeldungClick();
                d.MeldungenDblClick(0);
                ASSERT_EQ(d.Meldezeit->angezeigt(), QStringLiteral(" 1:12,00"));
            } else {
                d.WkNr->setFocus();
                tasten(&d, QStringLiteral("1"));
            }
            ASSERT_EQ(d.focusWidget(), d.WkNr);
            switch (weg) {
            case Weg::Klick:
                QTest::mouseClick(d.Meldezeit, Qt::LeftButton, {}, QPoint(2, d.Meldezeit->height() / 2));
                break;
            case Weg::KlickMitte:
                QTest::mouseClick(d.Meldezeit, Qt::LeftButton, {}, QPoint(d.Meldezeit->width() / 2, d.Meldezeit->height() / 2));
                break;
            case Weg::Tab:
            case Weg::Korrektur: taste(&d, Qt::Key_Tab); break;
            case Weg::Enter: taste(&d, Qt::Key_Return); break;
            }
            ASSERT_EQ(d.focusWidget(), d.Meldezeit);
            tasten(&d, QStringLiteral("10520"));
            test::klicke(&d, "SchalterMeldung");
            ASSERT_EQ(d.Meldungen->count(), 1);
            EXPECT_EQ(meldungsFeld(d.meldungen().at(0), 6), QStringLiteral(" 1:05,20"));
            EXPECT_TRUE(msgs.shown.empty()) << msgs.shown.front().text.toStdString();
        }
}

using test::stelleAn;

// Several swimmers typed at full speed, new and known, the keys queued ahead of the
// dialog: the question "Name … neu anlegen ?" is answered by a key pressed while it is
// on screen, never by the next name's keys, and every entry is stored under its swimmer
// (Enter into a field selects it: "Cora" and then "Dana" is "Dana").
TEST(TEingabeMeldungen, SwimmersTypedAheadOfTheQuestionsAreStoredUnderTheirNames) {
    for (const bool aktiv : {false, true}) {
        SCOPED_TRACE(aktiv ? "active window" : "window not active");
        test::ScriptedMessages msgs;
        MeldungsStufeGuard alle(0);
        Meet2 m;
        TEingabeMeldungen d(m.b.meet());
        zeige(d, aktiv);
        d.waehleVerein(QStringLiteral("SV Nord"), false);
        ASSERT_EQ(d.focusWidget(), d.Familienname);
        ui::HinweisAnzeige anzeige;
        setMeldungsAnzeige(&anzeige);
        int fragen = 0;
        QTimer antwort;  // "Ja" by Enter, once a question takes keys
        antwort.setInterval(1);
        QObject::connect(&antwort, &QTimer::timeout, [&] {
            auto* f = qobject_cast<ui::THinweis*>(QApplication::activeModalWidget());
            if (!f || !ui::frageNimmtTasten()) return;
            ++fragen;
            QTest::keyClick(f->focusWidget() ? f->focusWidget() : f, Qt::Key_Return);
        });
        antwort.start();

        QWindow* w = d.windowHandle();
        const auto enter = [w](int n = 1) { for (int i = 0; i < n; ++i) stelleAn(w, Qt::Key_Return); };
        const auto zurueckZumNamen = [w] { for (int i = 0; i < 6; ++i) stelleAn(w, Qt::Key_Backtab, Qt::ShiftModifier); };
        // A new swimmer, event 1 ...
        stelleAn(w, QStringLiteral("Clausen")), enter(), stelleAn(w, QStringLiteral("Cora")), enter();
        stelleAn(w, QStringLiteral("2012")), enter(), stelleAn(w, Qt::Key_Down), enter(3);
        stelleAn(w, QStringLiteral("1")), enter(), stelleAn(w, QStringLiteral("10520")), enter(2);
        // ... and event 2, typed while the question about her is on its way.
        stelleAn(w, QStringLiteral("2")), enter(), stelleAn(w, QStringLiteral("4211")), enter(2);
        // Another new swimmer, back in the family name.
        zurueckZumNamen();
        stelleAn(w, QStringLiteral("Dorn")), enter(), stelleAn(w, QStringLiteral("Dana")), enter();
        stelleAn(w, QStringLiteral("2010")), enter(4);
        stelleAn(w, QStringLiteral("1")), enter(), stelleAn(w, QStringLiteral("10000")), enter(2);
        // A swimmer of the meet.
        zurueckZumNamen();
        stelleAn(w, QStringLiteral("Berg")), enter(), stelleAn(w, QStringLiteral("Anna")), enter();
        stelleAn(w, QStringLiteral("2011")), enter(4);
        stelleAn(w, QStringLiteral("2")), enter(), stelleAn(w, QStringLiteral("5000")), enter(2);

        EXPECT_TRUE(QTest::qWaitFor([&] { return d.Meldungen->count() == 4 && !QApplication::activeModalWidget(); }, wellar::test::kWartefristMs))
            << d.meldungen().join(u'|').toStdString();
        QCoreApplication::processEvents();
        antwort.stop();
        setMeldungsAnzeige(&msgs);
        EXPECT_EQ(fragen, 2);
        test::klicke(&d, "SchalterOK");
        ASSERT_EQ(d.result(), QDialog::Accepted);

        const auto gemeldet = [&](int wk) {
            QStringList l;
            const auto e = m.b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk).readAll();
            for (size_t i = 1; i < e.size(); ++i) {
                const Namensatz n = m.b.meet().namenDatei().read(e[i].Name);
                l << n.Vorname.text() + u' ' + n.Familienname.text() + u' ' + n.Jahrgang.text() + e[i].Meldezeit.text();
            }
            return l;
        };
        EXPECT_EQ(gemeldet(m.wk1), (QStringList{QStringLiteral("Cora Clausen 2012 1:05,20"), QStringLiteral("Dana Dorn 2010 1:00,00")}));
        EXPECT_EQ(gemeldet(m.wk2), (QStringList{QStringLiteral("Cora Clausen 2012 0:42,11"), QStringLiteral("Anna Berg 2011 0:50,00")}));
    }
}

// Keys typed on the keyboard right after "Meldung OK", ahead of the question "Name …
// neu anlegen ?": whether the program takes them from the window system with the Enter
// that asks, or only once the question is being shown, none is lost and none answers
// it; the question is answered by Enter pressed while it is on screen, and the keys
// typed ahead then make the next entry. Keys of a keyboard come only through an X
// window system; offscreen there are none.
TEST(TEingabeMeldungen, KeysTypedOnTheKeyboardAheadOfTheQuestionMakeTheNextEntry) {
    if (!test::hatFenstersystemtastatur()) GTEST_SKIP() << "keys of a keyboard come only through an X window system";
    test::eigeneAnzeige();
    for (const bool beimZeigen : {false, true}) {
        SCOPED_TRACE(beimZeigen ? "typed while the question is being shown" : "typed with the Enter that asks");
        test::ScriptedMessages msgs;
        MeldungsStufeGuard alle(0);
        Meet2 m;
        TEingabeMeldungen d(m.b.meet());
        d.Scalieren();
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, wellar::test::kWartefristMs));
        d.waehleVerein(QStringLiteral("SV Nord"), false);
        ASSERT_EQ(d.focusWidget(), d.Familienname);
        ui::HinweisAnzeige anzeige;
        setMeldungsAnzeige(&anzeige);

        const QString voraus = QStringLiteral("2\n4211\n\n");
        struct BeimZeigen : QObject {
            QWidget* fenster = nullptr;
            QString tasten;
            bool eventFilter(QObject* o, QEvent* e) override {
                if (e->type() == QEvent::Show && qobject_cast<ui::THinweis*>(o)) test::tippeAufDerTastatur(fenster, std::exchange(tasten, {}));
                return false;
            }
        } zeigen;
        zeigen.fenster = &d;
        if (beimZeigen) zeigen.tasten = voraus;
        qApp->installEventFilter(&zeigen);
        int fragen = 0;
        QTimer antwort;  // "Ja" by Enter on the keyboard, once the question is on screen
        antwort.setInterval(1);
        QObject::connect(&antwort, &QTimer::timeout, [&] {
            auto* f = qobject_cast<ui::THinweis*>(QApplication::activeModalWidget());
            if (!f || !ui::frageNimmtTasten()) return;
            ++fragen;
            test::tippeAufDerTastatur(f, QStringLiteral("\n"));
            EXPECT_TRUE(QTest::qWaitFor([f] { return !f->isVisible(); }, wellar::test::kWartefristMs));
        });
        antwort.start();

        // A new swimmer, event 1, and "Meldung OK".
        test::tippeAufDerTastatur(&d, QStringLiteral("Clausen\nCora\n2012\n\n\n\n1\n10520\n\n") + (beimZeigen ? QString() : voraus));
        EXPECT_TRUE(QTest::qWaitFor([&] { return d.Meldungen->count() == 2 && !QApplication::activeModalWidget(); }, wellar::test::kWartefristMs))
            << d.meldungen().join(u'|').toStdString() << " WK-Nr " << d.WkNr->text().toStdString();
        QCoreApplication::processEvents();
        antwort.stop();
        qApp->removeEventFilter(&zeigen);
        setMeldungsAnzeige(&msgs);
        EXPECT_EQ(fragen, 1);
        test::klicke(&d, "SchalterOK");
        ASSERT_EQ(d.result(), QDialog::Accepted);

        QStringList gemeldet;
        for (int wk : {m.wk1, m.wk2}) {
            const auto e = m.b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk).readAll();
            for (size_t i = 1; i < e.size(); ++i) {
                const Namensatz n = m.b.meet().namenDatei().read(e[i].Name);
                gemeldet << QStringLiteral("%1 %2 %3%4").arg(wk).arg(n.Vorname.text(), n.Familienname.text(), e[i].Meldezeit.text());
            }
        }
        EXPECT_EQ(gemeldet, (QStringList{QStringLiteral("1 Cora Clausen 1:05,20"), QStringLiteral("2 Cora Clausen 0:42,11")}));
    }
}

// Enter in the club box presses no button: "Filter" would rebuild the club list and
// drop the chosen club.
TEST(TEingabeMeldungen, EnterInTheClubBoxPressesNoButton) {
    for (const bool aktiv : {false, true}) {
        SCOPED_TRACE(aktiv ? "active window" : "window not active");
        test::ScriptedMessages msgs;
        Meet2 m;
        TEingabeMeldungen d(m.b.meet());
        zeige(d, aktiv);
        d.waehleVerein(QStringLiteral("SV Nord"), false);
        int gedrueckt = 0;
        for (QPushButton* b : d.findChildren<QPushButton*>()) QObject::connect(b, &QPushButton::clicked, [&] { ++gedrueckt; });
        d.Vereine->setFocus();
        test::bedieneModal<QDialog>([](QDialog* x) { x->reject(); }, [&] {
            QTest::keyClick(d.Vereine, Qt::Key_Return);
            QCoreApplication::processEvents();
        });
        EXPECT_EQ(gedrueckt, 0);
        EXPECT_EQ(d.Vereine->currentText(), QStringLiteral("SV Nord"));
        EXPECT_TRUE(d.Familienname->isEnabled());
    }
}

// The relay scoring box shows each of its texts whole when it is chosen by key, in
// the 640 view and in the 1024 view a laptop opens with: " keine Angabe", " alle
// Jahrgänge" and a group title of its full length.
TEST(TEingabeMeldungen, TheRelayScoringBoxShowsItsWholeText) {
    for (const int ansicht : {640, 1024}) {
        SCOPED_TRACE(ansicht);
        ui::setViewWidth(ansicht);
        test::ScriptedMessages msgs;
        Meet2 m;
        test::EventSpec s;
        s.geschlecht = 'X';
        s.staffelteilnehmer = 4;
        s.name = QStringLiteral(" 4x50 m Freistil");
        const int staffel = m.b.addEvent(s);
        const int alle = m.b.addTemplate([](Wertungskonservensatz& k) {
            k.Serientitel = true;
            k.alt.set(QStringLiteral("u.ä."));
            k.jung.set(QStringLiteral("u.j."));
        });
        const int gruppe = m.b.addTemplate([](Wertungskonservensatz& k) {
            k.Serientitel = false;
            k.Gruppentitel.set(QStringLiteral("Masters AK 50-59"));  // the title's full 16 characters
        });
        m.b.setCategory(staffel, 1, alle);
        m.b.setCategory(staffel, 2, gruppe);
        TEingabeMeldungen d(m.b.meet());
        zeige(d, true);
        d.waehleVerein(QStringLiteral("SV Nord"), false);
        d.Geschlecht->setCurrentIndex(3);
        d.Geschlecht->activated(3);
        tippe(d.WkNr, QString::number(staffel));
        QTest::keyClick(d.WkNr, Qt::Key_Tab);
        ASSERT_TRUE(d.ComboWertungen->isVisible());
        ASSERT_EQ(d.ComboWertungen->count(), 3);
        d.ComboWertungen->setFocus();
        for (int i = 0; i < d.ComboWertungen->count(); ++i) {
            if (i > 0) QTest::keyClick(d.ComboWertungen, Qt::Key_Down);
            QCoreApplication::sendPostedEvents();
            QApplication::processEvents();
            ASSERT_EQ(d.ComboWertungen->currentIndex(), i);
            EXPECT_EQ(test::fehlendeBreite(d.ComboWertungen), 0) << d.ComboWertungen->currentText().toStdString();
            EXPECT_TRUE(test::imFenster(d.ComboWertungen));
        }
    }
    ui::setViewWidth(640);
}

// A swimmer with a name addition and an ID number, then the next ones typed over the
// names by keyboard, Enter passing over the addition and the ID number: a swimmer of
// the meet is found as she is (no second person), a new one gets no addition and no ID
// number of the one before; the same swimmer's next event keeps hers.
TEST(TEingabeMeldungen, EachSwimmerTypedAfterAnotherStartsWithoutHerAdditionAndId) {
    for (const bool aktiv : {false, true}) {
        SCOPED_TRACE(aktiv ? "active window" : "window not active");
        test::ScriptedMessages msgs;
        Meet2 m;
        TEingabeMeldungen d(m.b.meet());
        zeige(d, aktiv);
        d.waehleVerein(QStringLiteral("SV Nord"), false);
        const auto person = [&](const char* name, const char* vorname, const char* jahr, const char* zusatz, const char* id) {
            tasten(&d, QString::fromUtf8(name));
            taste(&d, Qt::Key_Return);
            tasten(&d, QString::fromUtf8(vorname));
            taste(&d, Qt::Key_Return);
            tasten(&d, QString::fromLatin1(jahr));
            taste(&d, Qt::Key_Return);
            taste(&d, Qt::Key_Return);  // gender as it is
            if (*zusatz) tasten(&d, QString::fromLatin1(zusatz));
            taste(&d, Qt::Key_Return);
            if (*id) tasten(&d, QString::fromLatin1(id));
            taste(&d, Qt::Key_Return);
        };
        const auto meldung = [&](const char* wk, const char* zeit) {
            ASSERT_EQ(d.focusWidget(), d.WkNr);
            tasten(&d, QString::fromLatin1(wk));
            taste(&d, Qt::Key_Return);
            tasten(&d, QString::fromLatin1(zeit));
            taste(&d, Qt::Key_Return);
            msgs.answer(mrJa);  // a new person is created
            taste(&d, Qt::Key_Return);
        };
        const auto zurueckZumNamen = [&] {
            QTest::mouseClick(d.Familienname, Qt::LeftButton);
            d.Familienname->selectAll();
        };
        ASSERT_EQ(d.focusWidget(), d.Familienname);
        d.Geschlecht->setCurrentIndex(1);  // " weiblich" for all three
        person("Berg", "Anna", "2011", "jun.", "123456");
        meldung("1", "10520");
        meldung("2", "4211");  // her next event
        zurueckZumNamen();
        person("Berg", "Anna", "2011", "", "");  // the swimmer of the meet
        meldung("2", "5000");
        zurueckZumNamen();
        person("Clausen", "Cora", "2012", "", "");  // a new swimmer
        meldung("1", "10000");
        ASSERT_EQ(d.Meldungen->count(), 4) << d.meldungen().join(u'|').toStdString();
        test::klicke(&d, "SchalterOK");
        ASSERT_EQ(d.result(), QDialog::Accepted);

        QStringList gemeldet;
        for (int wk : {m.wk1, m.wk2}) {
            const auto e = m.b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), wk).readAll();
            for (size_t i = 1; i < e.size(); ++i) {
                const Namensatz n = m.b.meet().namenDatei().read(e[i].Name);
                gemeldet << QStringLiteral("%1 %2 %3 %4|%5|%6").arg(wk).arg(n.Vorname.text(), n.Familienname.text(),
                                                                           n.Namenzusatz.text(), n.WkPass.text(), e[i].Meldezeit.text());
            }
        }
        EXPECT_EQ(gemeldet, (QStringList{QStringLiteral("1 Anna Berg jun.|123456| 1:05,20"), QStringLiteral("1 Cora Clausen || 1:00,00"),
                                         QStringLiteral("2 Anna Berg jun.|123456| 0:42,11"), QStringLiteral("2 Anna Berg || 0:50,00")}));
        // The swimmer of the meet was found: no second "Anna Berg" without an addition.
        int annas = 0;
        for (const Namensatz& n : m.b.meet().namenDatei().readAll())
            annas += n.Familienname.text() == QStringLiteral("Berg") && n.Namenzusatz.text().isEmpty();
        EXPECT_EQ(annas, 1);
    }
}

// The event's title above the names keeps the dialog's scaled font through every
// swimmer typed: after the first entry, over an event that does not fit (shown red),
// and back.
TEST(TEingabeMeldungen, TheEventTitleKeepsItsFontAfterTheFirstSwimmer) {
    test::ScriptedMessages msgs;
    ui::setViewWidth(1024);
    {
        Meet2 m;
        const int maenner = m.b.addEvent({.alpha = QStringLiteral("3"), .geschlecht = 'M'});
        ASSERT_GT(maenner, 0);
        TEingabeMeldungen d(m.b.meet());
        d.Scalieren();
        d.show();
        test::aktiviere(&d);
        d.waehleVerein(QStringLiteral("SV Nord"), true);
        tippe(d.Familienname, QStringLiteral("Be"));
        d.NameAusListeNehmen();
        tippe(d.WkNr, QStringLiteral("1"));
        ASSERT_FALSE(d.Titelanzeige1->text().isEmpty());
        const QFont schrift = d.Titelanzeige1->font();
        EXPECT_EQ(schrift.pointSizeF(), d.font().pointSizeF());
        tippe(d.Meldezeit, QStringLiteral("10520"));
        d.WkNr->setFocus();
        test::klicke(&d, "SchalterMeldung");
        ASSERT_EQ(d.Meldungen->count(), 1);
        tippe(d.Familienname, QStringLiteral("Be"));
        d.NameAusListeNehmen();
        for (const char* wk : {"3", "2"}) {
            SCOPED_TRACE(wk);
            tippe(d.WkNr, QString::fromLatin1(wk));
            ASSERT_FALSE(d.Titelanzeige1->text().isEmpty());
            for (QLabel* l : {d.Titelanzeige1, d.Titelanzeige2, d.Titelanzeige3})
                EXPECT_EQ(l->font().pointSizeF(), schrift.pointSizeF()) << l->objectName().toStdString();
            // A men's event for Anna still shows in yellow on red.
            EXPECT_EQ(d.Titelanzeige1->palette().color(QPalette::WindowText) == QColor(Qt::yellow), wk == std::string("3"));
        }
    }
    ui::setViewWidth(640);
}

// A relay team typed after a swimmer (and right after the club is chosen, where the
// year field reads "1900") has no year of its own: none without a scoring group, the
// group's year with one, in the list of typed entries and in Namen.DAT alike (the
// list holds the year trimmed).
TEST(TEingabeMeldungen, ARelayTeamTakesTheYearOfItsScoringGroupNeverTheSwimmersBefore) {
    struct Fall {
        const char* name;
        bool schwimmerVorher;
        bool gruppe;
        QString jahr;
    };
    const Fall faelle[] = {
        {"after a swimmer of 2012, no group", true, false, QString()},
        {"first after the club, no group", false, false, QString()},
        {"after a swimmer of 2012, group 2008", true, true, QStringLiteral("2008")},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        test::ScriptedMessages msgs;
        Meet2 m;
        test::EventSpec s;
        s.geschlecht = 'X';
        s.staffelteilnehmer = 4;
        s.name = QStringLiteral(" 4x50 m Freistil");
        const int staffel = m.b.addEvent(s);
        m.b.changeEvent(staffel, [](WkTitelSatz& t) { t.maximalZeit.set(QStringLiteral("59:59,99")); });
        const int gruppe = m.b.addTemplate([](Wertungskonservensatz& k) {
            k.Serientitel = true;
            k.alt.set(QStringLiteral("2008"));
            k.jung.set(QStringLiteral("u.j."));
        });
        m.b.setCategory(staffel, 1, gruppe);
        TEingabeMeldungen d(m.b.meet());
        zeige(d, true);
        d.waehleVerein(QStringLiteral("SV Nord"), false);
        ASSERT_EQ(d.focusWidget(), d.Familienname);
        if (c.schwimmerVorher) {
            tasten(&d, QStringLiteral("Clausen"));
            taste(&d, Qt::Key_Return);
            tasten(&d, QStringLiteral("Cora"));
            taste(&d, Qt::Key_Return);
            tasten(&d, QStringLiteral("2012"));
            taste(&d, Qt::Key_Return);
            taste(&d, Qt::Key_Down);  // " weiblich"
            for (int i = 0; i < 3; ++i) taste(&d, Qt::Key_Return);
            tasten(&d, QStringLiteral("1"));
            taste(&d, Qt::Key_Return);
            tasten(&d, QStringLiteral("10520"));
            taste(&d, Qt::Key_Return);
            msgs.answer(mrJa);  // a new swimmer
            taste(&d, Qt::Key_Return);
            ASSERT_EQ(d.Meldungen->count(), 1);
            d.Familienname->setFocus();
        }
        d.Familienname->selectAll();
        tasten(&d, QStringLiteral("SV Nord 1"));
        d.Geschlecht->setFocus();
        // " Staffel" by its first letter, as the list takes keys.
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(d.Geschlecht, QStringLiteral("S"));
        ASSERT_EQ(d.Geschlecht->currentText(), QStringLiteral(" Staffel"));
        EXPECT_FALSE(d.Jahrgang->isEnabled());
        d.WkNr->setFocus();
        d.WkNr->selectAll();
        tasten(&d, QString::number(staffel));
        taste(&d, Qt::Key_Return);
        tasten(&d, QStringLiteral("20000"));
        taste(&d, Qt::Key_Return);
        ASSERT_TRUE(d.ComboWertungen->isVisible());
        if (c.gruppe) {
            ASSERT_EQ(d.focusWidget(), d.ComboWertungen);
            taste(&d, Qt::Key_Down);
        }
        msgs.answer(mrJa);  // a new relay team
        test::klicke(&d, "SchalterMeldung");
        ASSERT_EQ(d.Meldungen->count(), c.schwimmerVorher ? 2 : 1);
        const QString zeile = d.Meldungen->item(d.Meldungen->count() - 1)->text();
        EXPECT_EQ(meldungsFeld(zeile, 4), c.jahr) << zeile.toStdString();
        test::klicke(&d, "SchalterOK");
        ASSERT_EQ(d.result(), QDialog::Accepted);
        const auto e = m.b.meet().eventFile<Meldesatz>(QStringLiteral("Meldung."), staffel).readAll();
        ASSERT_EQ(e.size(), 2u);
        const Namensatz team = m.b.meet().namenDatei().read(e[1].Name);
        EXPECT_EQ(team.Familienname.text(), QStringLiteral("SV Nord 1"));
        EXPECT_EQ(team.Jahrgang.text().trimmed(), c.jahr.trimmed());
    }
}
