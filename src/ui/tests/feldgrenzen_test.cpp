// What a one-line field takes, typed and pasted with real key events into fields as
// the dialogs declare them: a line edit of text, a value field, an editable combo box,
// a table cell's editor.
#include "feldart.h"
#include "feldgrenzen.h"
#include "spaltenart.h"
#include "wertfeld.h"
#include "scriptedmessages.h"
#include "tastatur.h"
#include "widgettest.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

#include <gtest/gtest.h>

using namespace wellar;
using namespace wellar::ui;

namespace {

QString zk(const char* s) { return QString::fromUtf8(s); }

class Feldgrenzen : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QApplication::instance()) return;
        static int argc = 1;
        static char name[] = "meetui_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
};

// A window with one field, shown without activation (as a window manager may leave it).
struct Fenster {
    QDialog d;
    explicit Fenster(QWidget* feld) {
        (new QVBoxLayout(&d))->addWidget(feld);
        d.resize(300, 80);
        test::zeigeOhneAktivierung(&d);
        QCoreApplication::processEvents();
    }
};

void klickeLinks(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, w->height() / 2)); }

void fuegeEin(QWidget* w, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

// A text pasted with line breaks (a line copied from another program, a cell of a
// spreadsheet) goes into every one-line field as one line: a break inside becomes a
// blank, one at the end goes.
TEST_F(Feldgrenzen, APastedLineBreakBecomesABlankInEveryOneLineField) {
    struct Art {
        const char* name;
        std::function<QWidget*()> baue;
        std::function<QString(QWidget*)> text;
    };
    const Art arten[] = {
        {"text",
         [] {
             auto* e = new QLineEdit;
             deklariereFeld(e);
             return e;
         },
         [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); }},
        {"editable combo box",
         [] {
             auto* b = new QComboBox;
             b->setEditable(true);
             b->addItems({zk("Vorgabe")});
             deklariereFeld(b, Feldart::Text);
             return b;
         },
         [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); }},
    };
    const std::pair<const char*, const char*> faelle[] = {
        {"Nord\nSüd", "Nord Süd"}, {"Nord\r\nSüd\r\n", "Nord Süd"}, {"Nord\t\tSüd", "Nord Süd"}, {"\nNord", "Nord"}};
    for (const Art& a : arten)
        for (const auto& [eingefuegt, erwartet] : faelle) {
            SCOPED_TRACE(std::string(a.name) + ": " + eingefuegt);
            test::ScriptedMessages meldungen;
            QWidget* feld = a.baue();
            Fenster f(feld);
            klickeLinks(qobject_cast<QComboBox*>(feld) ? static_cast<QComboBox*>(feld)->lineEdit() : feld);
            QTest::keyClick(feld, Qt::Key_End, Qt::ShiftModifier);
            fuegeEin(feld, zk(eingefuegt));
            EXPECT_EQ(a.text(feld), zk(erwartet));
            EXPECT_TRUE(meldungen.shown.empty());
        }

    // A table cell's editor, as the event order declares its columns.
    test::ScriptedMessages meldungen;
    auto* tabelle = new QTableWidget(1, 1);
    tabelle->setItem(0, 0, new QTableWidgetItem(zk("A")));
    deklariereSpalte(tabelle, 0, Feldart::Text, 20);
    Fenster f(tabelle);
    const QPoint zelle = tabelle->visualItemRect(tabelle->item(0, 0)).center();
    QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, zelle);
    QTest::mouseDClick(tabelle->viewport(), Qt::LeftButton, {}, zelle);
    auto* editor = qobject_cast<QLineEdit*>(f.d.focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    fuegeEin(editor, zk("Nord\nSüd"));
    EXPECT_EQ(editor->text(), zk("Nord Süd"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(tabelle->item(0, 0)->text(), zk("Nord Süd"));
}

// A key a full field has no room for is refused with a message that says how much the
// field takes, whether its length or its mask makes it full; what it holds stays. A
// paste that does not fit is refused whole, never cut.
TEST_F(Feldgrenzen, WhatAFullFieldHasNoRoomForIsRefusedWithAMessage) {
    struct Fall {
        const char* name;
        std::function<Wertfeld*()> baue;
        const char* tasten;
        const char* bleibt;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"section of two digits",
         [] {
             auto* w = new Wertfeld;
             w->setMaxLength(2);
             deklariereFeld(w, Feldart::Ganzzahl);
             return w;
         },
         "100", "10", "Dieses Feld nimmt höchstens 2 Zeichen auf !"},
        {"new event number of four",
         [] {
             auto* w = new Wertfeld;
             w->setMaxLength(4);
             deklariereFeld(w, Feldart::Ganzzahl);
             return w;
         },
         "12345", "1234", "Dieses Feld nimmt höchstens 4 Zeichen auf !"},
        {"one-place mark under its mask",
         [] {
             auto* w = new Wertfeld;
             deklariereFeld(w, Feldart::Ganzzahl, zk("0;1;_"));
             w->setText(zk("0"));
             return w;
         },
         "12", "1", "Dieses Feld nimmt nur ein Zeichen auf !"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        test::ScriptedMessages meldungen;
        Wertfeld* feld = c.baue();
        Fenster f(feld);
        klickeLinks(feld);
        QTest::keyClick(feld, Qt::Key_Home);
        QTest::keyClick(feld, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClicks(feld, zk(c.tasten));
        EXPECT_EQ(feld->angezeigt(), zk(c.bleibt));
        ASSERT_EQ(meldungen.shown.size(), 1u);
        EXPECT_EQ(meldungen.shown[0].text, zk(c.meldung));
    }

    test::ScriptedMessages meldungen;
    auto* feld = new QLineEdit;
    feld->setMaxLength(6);
    deklariereFeld(feld);
    Fenster f(feld);
    klickeLinks(feld);
    QTest::keyClicks(feld, zk("Nord"));
    fuegeEin(feld, zk("Süd"));
    EXPECT_EQ(feld->text(), zk("Nord"));
    ASSERT_EQ(meldungen.shown.size(), 1u);
    EXPECT_EQ(meldungen.shown[0].text, zk("Dieses Feld nimmt höchstens 6 Zeichen auf !"));
    fuegeEin(feld, zk("Ost"));
    EXPECT_EQ(feld->text(), zk("Nord"));
    fuegeEin(feld, zk("Os"));
    EXPECT_EQ(feld->text(), zk("NordOs"));
}

// A value of the file shown with its blank padding fills a field of its length (a record
// mark of four places shows as "    "): keys typed after a click land in it as after
// Tab, where the padding is not seen.
TEST_F(Feldgrenzen, KeysTypedAfterAClickIntoAPaddedValueLand) {
    const struct {
        const char* geladen;
        bool amEnde;
        const char* tasten;
        const char* erwartet;
    } faelle[] = {{"    ", false, "WR", "WR"}, {"WR  ", true, "E", "WRE"}, {"W   ", false, "E", "EW"}};
    for (const auto& c : faelle) {
        SCOPED_TRACE(std::string("\"") + c.geladen + "\"");
        test::ScriptedMessages meldungen;
        auto* feld = new QLineEdit;
        feld->setMaxLength(4);
        deklariereFeld(feld);
        feld->setText(zk(c.geladen));
        Fenster f(feld);
        QTest::mouseClick(feld, Qt::LeftButton, {}, c.amEnde ? QPoint(feld->width() - 4, feld->height() / 2) : QPoint(2, feld->height() / 2));
        if (!c.amEnde) QTest::keyClick(feld, Qt::Key_Home);
        QTest::keyClicks(feld, zk(c.tasten));
        EXPECT_EQ(feld->text(), zk(c.erwartet));
        EXPECT_TRUE(meldungen.shown.empty());
    }
}

// Keys as the window system hands them: to the window first, which gives them to the
// field with the focus (a real X display does so for every key). A key the full field
// has no room for is refused with its message, the same as typed into the field.
TEST_F(Feldgrenzen, KeysThroughTheWindowGetTheSameMessageAsKeysOfTheField) {
    const struct {
        const char* name;
        std::function<QLineEdit*()> baue;
        const char* tasten;
        const char* bleibt;
        const char* meldung;
    } faelle[] = {
        {"SG key of four",
         [] {
             auto* e = new QLineEdit;
             e->setMaxLength(4);
             deklariereFeld(e);
             return e;
         },
         "ABCDE", "ABCD", "Dieses Feld nimmt höchstens 4 Zeichen auf !"},
        {"finish-judge mark under its mask",
         [] {
             auto* w = new Wertfeld;
             deklariereFeld(w, Feldart::Ganzzahl, zk("0;1;_"));
             return w;
         },
         "12", "1", "Dieses Feld nimmt nur ein Zeichen auf !"},
        {"a field without the separator of its file",
         [] {
             auto* e = new QLineEdit;
             deklariereFeld(e);
             ohneZeichen(e, zk(";"));
             return e;
         },
         "a;b", "ab", "Das Zeichen \";\" ist in diesem Feld nicht möglich !"},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        test::ScriptedMessages meldungen;
        QLineEdit* feld = c.baue();
        Fenster f(feld);
        feld->setFocus();
        feld->clear();
        test::stelleAn(f.d.windowHandle(), zk(c.tasten));
        QCoreApplication::processEvents();
        EXPECT_EQ(feld->displayText().trimmed(), zk(c.bleibt));
        ASSERT_EQ(meldungen.shown.size(), 1u);
        EXPECT_EQ(meldungen.shown[0].text, zk(c.meldung));
    }
}

// A rejection reason stands after the last ";" of its line in the file: a ";" is
// refused by name, typed or pasted, so the reason is read back whole.
TEST_F(Feldgrenzen, ASeparatorOfTheFileIsRefusedByName) {
    test::ScriptedMessages meldungen;
    auto* feld = new QLineEdit;
    deklariereFeld(feld);
    ohneZeichen(feld, zk(";"));
    Fenster f(feld);
    klickeLinks(feld);
    QTest::keyClicks(feld, zk("zu spaet"));
    fuegeEin(feld, zk("; gemeldet"));
    QTest::keyClicks(feld, zk(";!"));
    EXPECT_EQ(feld->text(), zk("zu spaet!"));
    ASSERT_EQ(meldungen.shown.size(), 2u);
    for (const auto& m : meldungen.shown) EXPECT_EQ(m.text, zk("Das Zeichen \";\" ist in diesem Feld nicht möglich !"));
    // A line break pasted still becomes a blank.
    fuegeEin(feld, zk(" neu\nda"));
    EXPECT_EQ(feld->text(), zk("zu spaet! neu da"));
}
