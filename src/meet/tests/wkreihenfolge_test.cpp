#include "wkreihenfolge.h"

#include "events/wettkampfdateien.h"
#include "hinweis.h"
#include "meetbuilder.h"
#include "recordfile.h"
#include "scriptedmessages.h"
#include "spaltenart.h"
#include "twk_reihenfolge.h"
#include "widgettest.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace wellar::meet {
namespace {

using test::MeetBuilder;
using test::ScriptedMessages;

WkTitelSatz wk(const QString& alpha, const QString& name, int abschnitt, const QString& alt = "u.ä.", const QString& jung = "u.j.") {
    WkTitelSatz w;
    w.WkNrAlpha.set(alpha);
    w.Name.set(name);
    w.Geschlecht = 'W';
    w.Abschnitt = uint8_t(abschnitt);
    w.AeltesterJg.set(alt);
    w.JuengsterJg.set(jung);
    return w;
}

TEST(WkReihenfolge, EventCellCarriesItsOldNumber) {
    const QString z = WkReihenfolgeModell::ereignisZelle(wk("3", " 100 m Freistil", 2, "2010", "2012"), 7);
    EXPECT_TRUE(z.startsWith("WK 3: 100 m Freistil, weibl., 2010-2012 "));
    EXPECT_EQ(z.size(), 200 + 6);
    EXPECT_TRUE(z.endsWith("[7]{2}"));
    EXPECT_EQ(WkReihenfolgeModell::LiesAlteWkNr(z), 7);
    EXPECT_EQ(WkReihenfolgeModell::LiesAlteWkNr("WK 1: kurz"), -1);
    EXPECT_TRUE(WkReihenfolgeModell::ereignisZelle(wk("1", "X", 1, "u.ä.", "2012"), 1).startsWith("WK 1: X, weibl., 2012 u.ä."));
}

TEST(WkReihenfolge, OkRules) {
    const struct {
        std::vector<int> abschnitte;
        bool ok;
    } faelle[] = {{{1, 1, 2, 2, 3}, true}, {{1, 2, 1, 2, 3}, false}, {{0, 1, 1, 1, 1}, false}, {{1, 1, 1, 1, 100}, false}};
    for (const auto& f : faelle) {
        std::vector<WkTitelSatz> t{WkTitelSatz{}};
        for (size_t i = 0; i < f.abschnitte.size(); ++i) t.push_back(wk(QString::number(i + 1), "WK", f.abschnitte[i]));
        WkReihenfolgeModell m;
        m.lade(t);
        EXPECT_EQ(m.SetzeSchalterOK(false), f.ok) << f.abschnitte[2];
    }
    std::vector<WkTitelSatz> t{WkTitelSatz{}, wk("1", "A", 1), wk("2", "B", 1)};
    WkReihenfolgeModell m;
    m.lade(t);
    EXPECT_TRUE(m.SetzeSchalterOK(false));
    EXPECT_FALSE(m.SetzeSchalterOK(true));  // a number or section cell in edit
    m.editiere(2, 2, "1");
    EXPECT_FALSE(m.SetzeSchalterOK(false));  // equal numbers
    m.editiere(2, 2, "2abcdef");
    EXPECT_EQ(m.zelle(2, 2), "2abc");
    // A parked event leaves its row incomplete.
    EXPECT_FALSE(m.ablegenErlaubt(1, 1));
    m.ziehe(1, 1, 1, 4);
    EXPECT_TRUE(m.zelle(1, 1).isEmpty());
    EXPECT_TRUE(m.zelle(1, 2).isEmpty());
    EXPECT_FALSE(m.SetzeSchalterOK(false));
    m.ziehe(1, 4, 1, 1);
    EXPECT_EQ(m.zelle(1, 2), "1");
    EXPECT_EQ(m.zelle(1, 3), "1");
    EXPECT_FALSE(m.ziehenErlaubt(1, 2));
}

TEST(WkReihenfolge, SwappingTwoEventsMovesTheirFilesTextsAndProfiles) {
    ScriptedMessages msgs;
    MeetBuilder b;
    const int club = b.addClub("SV Nord", "NORD");
    const int anna = b.addSwimmer(club, "Berg", "Anna", "2010", 'W');
    const int eins = b.addEvent({.alpha = "1"});
    const int zwei = b.addEvent({.alpha = "2", .name = " 50 m Brust"});
    b.addEvent({.alpha = "3"});
    b.addEntry(eins, anna, " 1:10,00");
    Meet& meet = b.meet();
    const auto schreibe = [&](const QString& name, const QByteArray& inhalt) {
        QFile f(meet.path(name));
        f.open(QIODevice::WriteOnly);
        f.write(inhalt);
    };
    schreibe("SDWKVOR.001", "Text von 1");
    QByteArray rang(kRangProfSatz, '\0');
    rang[45] = 1;  // event 1 chosen
    schreibe(kRangProfDat, rang);
    SpiegelProfilSatz sp;
    sp.WkTexte[0].set("   1");
    sp.WkTexte[1].set("   9");  // no such event
    meet.file<SpiegelProfilSatz>(kSpiegelProfileDat).replaceAll({sp});
    const qint64 meldungenEins = meet.eventFile<Meldesatz>(wkdateien::Meldung, eins).count();

    WkReihenfolgeModell m;
    m.lade(meet.wkTitelDatei().readAll());
    m.ziehe(1, 1, 1, 4);
    m.ziehe(2, 1, 1, 1);
    m.ziehe(1, 4, 2, 1);
    m.editiere(1, 2, "A");
    m.editiere(2, 2, "B");
    ASSERT_TRUE(m.SetzeSchalterOK(false));
    ASSERT_TRUE(nummeriereWettkaempfeUm(meet, m.umnummerierung(true, true, true, {})));

    const auto titel = meet.wkTitelDatei().readAll();
    EXPECT_EQ(titel[1].Name.text(), " 50 m Brust");
    EXPECT_EQ(titel[1].WkNrAlpha.text(), "A");
    EXPECT_EQ(titel[2].WkNrAlpha.text(), "B");
    EXPECT_EQ(meet.eventFile<Meldesatz>(wkdateien::Meldung, zwei).count(), meldungenEins);
    EXPECT_TRUE(QFile::exists(meet.path("SDWKVOR.002")));
    EXPECT_FALSE(QFile::exists(meet.path("SDWKVOR.001")));  // event 2 had none: nothing inherited
    QFile r(meet.path(kRangProfDat));
    r.open(QIODevice::ReadOnly);
    const QByteArray neu = r.readAll();
    EXPECT_EQ(int(neu[45]), 0);
    EXPECT_EQ(int(neu[46]), 1);
    const SpiegelProfilSatz s = meet.file<SpiegelProfilSatz>(kSpiegelProfileDat).read(0);
    EXPECT_EQ(s.WkTexte[0].text(), "   B");
    EXPECT_EQ(s.WkTexte[1].text(), "    ");
}

TEST(WkReihenfolge, KeptSpecialTextsAndProfilesStayAndPreliminaryLinksAreDroppedOnce) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.addEvent({.alpha = "1"});
    b.addEvent({.alpha = "2", .vorlaufVonWk = 1});
    b.addEvent({.alpha = "3", .vorlaufVonWk = 1});
    Meet& meet = b.meet();
    QFile t(meet.path("SDMEANF.001"));
    t.open(QIODevice::WriteOnly);
    t.close();
    WkReihenfolgeModell m;
    m.lade(meet.wkTitelDatei().readAll());
    m.ziehe(1, 1, 1, 4);
    m.ziehe(3, 1, 1, 1);
    m.ziehe(1, 4, 3, 1);
    int warnungen = 0;
    ASSERT_TRUE(nummeriereWettkaempfeUm(meet, m.umnummerierung(false, false, false, [&] { ++warnungen; })));
    EXPECT_EQ(warnungen, 1);
    for (const auto& w : meet.wkTitelDatei().readAll()) EXPECT_EQ(int(w.VorlaufVonWk), 0);
    EXPECT_TRUE(QFile::exists(meet.path("SDMEANF.001")));
}

// The new numbers and sections typed into their cells, each opened by a double click
// and closed by Enter: what a cell took is what the events hold after OK. A number
// takes four characters, a section two digits: a key more is refused with a message
// that says so, never cut away unseen; a letter in a section and a section outside 1
// to 99 are refused with their message and never reach the cell.
TEST(WkReihenfolge, NumbersAndSectionsTypedIntoTheCellsAreStored) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.addEvent({.alpha = "1"});
    b.addEvent({.alpha = "2"});
    Meet& meet = b.meet();
    TWk_Reihenfolge d(meet);
    d.Scalieren();
    d.show();
    test::aktiviere(&d);
    QTableWidget* t = d.neueEinteilung;
    std::printf("%d Spalten mit Feldart\n", int(ui::spaltenartVon(t, 2).has_value()) + int(ui::spaltenartVon(t, 3).has_value()));
    // Types into a cell and returns what its editor holds when Enter is pressed.
    const auto tippe = [&](int zeile, int spalte, const QString& tasten) {
        const QPoint p = t->visualRect(t->model()->index(zeile, spalte)).center();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
        auto* editor = qobject_cast<QLineEdit*>(d.focusWidget());
        if (!editor || !t->isAncestorOf(editor)) {
            ADD_FAILURE() << "kein Editor in Zeile " << zeile << ", Spalte " << spalte;
            return QString();
        }
        QTest::keyClicks(editor, tasten);
        const QString genommen = editor->text();
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        return genommen;
    };
    const QString nummer = tippe(0, 2, QStringLiteral("12345"));
    EXPECT_EQ(nummer, QStringLiteral("1234"));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Dieses Feld nimmt höchstens 4 Zeichen auf !"));
    EXPECT_EQ(tippe(0, 3, QStringLiteral("a")), QStringLiteral("a"));
    EXPECT_TRUE(msgs.anyContains(QStringLiteral("Bitte geben Sie eine ganze Zahl ein !")));
    EXPECT_EQ(t->item(0, 3)->text(), QStringLiteral("1"));
    // The editor stayed open with the letter refused: closed by a click elsewhere.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(1, 1)).center());
    QApplication::processEvents();
    EXPECT_EQ(t->item(0, 3)->text(), QStringLiteral("1"));
    msgs.shown.clear();
    const QString abschnitt1 = tippe(0, 3, QStringLiteral("100"));
    EXPECT_EQ(abschnitt1, QStringLiteral("10"));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Dieses Feld nimmt höchstens 2 Zeichen auf !"));
    // A section 0 would only keep OK disabled: refused where it is typed, with the reason.
    msgs.shown.clear();
    tippe(1, 3, QStringLiteral("0"));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Bitte geben Sie als Abschnitt eine Zahl von 1 bis 99 ein !"));
    EXPECT_EQ(t->item(1, 3)->text(), QStringLiteral("1"));
    QTest::keyClicks(d.focusWidget(), QStringLiteral("11"));
    QTest::keyClick(d.focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    const QString abschnitt2 = t->item(1, 3)->text();
    EXPECT_EQ(abschnitt2, QStringLiteral("11"));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(0, 1)).center());
    ASSERT_TRUE(d.SchalterOK->isEnabled());
    msgs.answer(mrJa);
    QTest::mouseClick(d.SchalterOK, Qt::LeftButton);
    const auto titel = meet.wkTitelDatei().readAll();
    ASSERT_EQ(titel.size(), 3u);
    EXPECT_EQ(titel[1].WkNrAlpha.text().trimmed(), nummer);
    EXPECT_EQ(QString::number(int(titel[1].Abschnitt)), abschnitt1);
    EXPECT_EQ(QString::number(int(titel[2].Abschnitt)), abschnitt2);
    EXPECT_LE(nummer.size(), 4);
    EXPECT_LE(abschnitt1.size(), 2);
}

// Only the new number and the section take keys. A cell of another column clicked
// while a number or section was being edited opens no editor: what is typed there
// would show in the list and be stored nowhere.
TEST(WkReihenfolge, OnlyTheNumberAndSectionCellsTakeKeys) {
    ScriptedMessages msgs;
    MeetBuilder b;
    b.addEvent({.alpha = "1"});
    b.addEvent({.alpha = "2"});
    TWk_Reihenfolge d(b.meet());
    d.Scalieren();
    d.show();
    test::aktiviere(&d);
    QTableWidget* t = d.neueEinteilung;
    const auto klicke = [&](int zeile, int spalte) {
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(zeile, spalte)).center());
        QApplication::processEvents();
    };
    const auto editorOffen = [&] {
        auto* e = qobject_cast<QLineEdit*>(d.focusWidget());
        return e && t->isAncestorOf(e);
    };
    for (int spalte : {0, 1, 4}) {
        SCOPED_TRACE(spalte);
        // A section being edited, then the cell of the other column clicked and typed into.
        klicke(1, 3);
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(1, 3)).center());
        QApplication::processEvents();
        ASSERT_TRUE(editorOffen());
        QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
        QApplication::processEvents();
        const QString vorher = t->item(0, spalte)->text();
        klicke(0, spalte);
        EXPECT_FALSE(editorOffen());
        QTest::keyClicks(d.focusWidget(), QStringLiteral("xy"));
        QTest::keyClick(d.focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(t->item(0, spalte)->text(), vorher);
    }
}

} // namespace
} // namespace wellar::meet
