#include "eingabefelder.h"
#include "feldart.h"
#include "wertfeld.h"
#include "scriptedmessages.h"
#include "tastatur.h"
#include "widgettest.h"

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QDialog>
#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

// Readable QString values in failure messages.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace wellar;
using namespace wellar::ui;

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

void sorgeFuerApp() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "meetui_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// Types into a field as a user would, from its first place.
void tippe(QLineEdit& feld, const char* tasten) {
    feld.setCursorPosition(0);
    QTest::keyClicks(&feld, QString::fromLatin1(tasten));
}

class Eingabefelder : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sorgeFuerApp(); }
};

} // namespace

TEST(Eingabemaske, TranslatedByMeaning) {
    const std::pair<const char*, const char*> faelle[] = {
        {"000009;1;_", "999990;_"},
        {"00000009;1;_", "99999990;_"},
        {"0009999;1;_", "9990000;_"},
        {"!99/99/0000;1;_", "00.00.9999;_"},
        {"LLL-ll;0;*", "AAA-aa;*"},
        {"AAaa CCcc", "NNnn XXxx;_"},
        {">L<l<>c", ">A<a!x;_"},
        {"\\A\\;00:00;1; ", "\\A\\;99:99; "},
        {"_D9", " \\D0;_"},
        {"!90:00;1;_", "09:99;_"},
        {"!00.00.2\\000;1;_", "99.99.2\\099;_"},
        {"!000.000000;1;_", "999.999999;_"},
        {"00\\.00\\.0000;1;_", "99.99.9999;_"},
        {"0000\\-00\\-00;1;_", "9999-99-99;_"},
    };
    for (const auto& [delphi, qt] : faelle) EXPECT_EQ(qtEingabemaske(u8(delphi)), u8(qt)) << delphi;
}

TEST(Eingabemaske, ClockTimesAndDatesInRange) {
    const std::pair<const char*, const char*> zeiten[] = {
        {"09:30", "09:30"}, {"9 :30", "09:30"}, {" 9:30", "09:30"}, {"23:59", "23:59"}, {"00:00", "00:00"},
        {"24:00", nullptr}, {"12:60", nullptr}, {"12:3 ", nullptr}, {"  :  ", nullptr}, {"90:30", nullptr},
    };
    for (const auto& [text, zeit] : zeiten) {
        const auto t = uhrzeitAusText(u8(text));
        EXPECT_EQ(t ? uhrzeitText(*t) : QString(), zeit ? u8(zeit) : QString()) << text;
    }
    const std::pair<const char*, const char*> daten[] = {
        {"12.05.2024", "2024-05-12"}, {"1 .6 .2024", "2024-06-01"}, {"2024-06-01", "2024-06-01"}, {"29.02.2024", "2024-02-29"},
        {"29.02.2023", nullptr},      {"12.65.2024", nullptr},      {"00.00.0000", nullptr},      {"15.03.2202", nullptr},
        {"31.12.1899", nullptr},      {"  .  .    ", nullptr},      {"12.05.24  ", nullptr},
    };
    for (const auto& [text, datum] : daten) {
        const auto d = datumAusText(u8(text));
        EXPECT_EQ(d ? d->toString(Qt::ISODate) : QString(), datum ? u8(datum) : QString()) << text;
    }
}

TEST_F(Eingabefelder, TimeMaskTakesDigitsOnly) {
    struct Fall { const char* maske; const char* tasten; const char* text; };
    const Fall faelle[] = {
        {"000009;1;_", "51234", "51234"},   {"000009;1;_", "051234", "051234"},
        {"000009;1;_", "1234567", "123456"}, {"000009;1;_", "5a1:2,34", "51234"},
        {"00000009;1;_", "1051234", "1051234"}, {"0009999;1;_", "12,50", "1250"},
    };
    for (const auto& f : faelle) {
        QLineEdit feld;
        feld.setInputMask(qtEingabemaske(u8(f.maske)));
        tippe(feld, f.tasten);
        EXPECT_EQ(feld.text(), u8(f.text)) << f.maske << " " << f.tasten;
    }
    QLineEdit feld;
    feld.setInputMask(qtEingabemaske(kZeitmaskeMinuten));
    tippe(feld, "5123");
    EXPECT_FALSE(feld.hasAcceptableInput());  // five digit places are required
    tippe(feld, "51234");
    EXPECT_TRUE(feld.hasAcceptableInput());
}

TEST_F(Eingabefelder, TimeFieldEditedAsDigits) {
    struct Fall { Zeitform form; const char* vorher; const char* ziffern; const char* tasten; const char* nachher; bool gueltig; };
    const Fall faelle[] = {
        {Zeitform::Minuten, " 5:12,34", "51234", "120370", "12:03,70", true},
        {Zeitform::Minuten, " 5:12,34", "51234", "051234", " 5:12,34", true},
        {Zeitform::Minuten, "  :  ,  ", "", "", "  :  ,  ", true},
        {Zeitform::Minuten, " 0:00,00", "00000", "56789", " 5:67,89", false},
        {Zeitform::Minuten, " 0:00,00", "00000", "512", " 5:12,", false},
        {Zeitform::Stunden, " 1:05:12,34", "1051234", "2000000", " 2:00:00,00", true},
        {Zeitform::Stunden, " 1:05:12,34", "1051234", "", "  :  :  ,  ", true},
        // A time shown without its leading blank keeps its digits.
        {Zeitform::Minuten, "1:05,30", "10530", "", "  :  ,  ", true},
        {Zeitform::Stunden, "0:38:10,00", "0381000", "", "  :  :  ,  ", true},
    };
    for (const auto& f : faelle) {
        test::ScriptedMessages meldungen;
        QLineEdit feld(u8(f.vorher));
        BeginTimeEdit(&feld, f.form);
        EXPECT_EQ(feld.text(), u8(f.ziffern)) << f.vorher;
        EXPECT_FALSE(feld.inputMask().isEmpty());
        feld.clear();
        tippe(feld, f.tasten);
        EXPECT_EQ(EndTimeEdit(&feld, f.form), f.gueltig) << f.tasten;
        EXPECT_EQ(feld.text(), u8(f.nachher)) << f.tasten;
        EXPECT_TRUE(feld.inputMask().isEmpty());
        EXPECT_EQ(meldungen.shown.size(), (f.gueltig && std::string(f.tasten) != "051234") ? 0u : 1u) << f.tasten;
    }
}

TEST_F(Eingabefelder, AmountFieldEditedAsDigits) {
    const std::pair<const char*, const char*> faelle[] = {
        {"1250", "   12,50"}, {"005", "    0,05"}, {"1234567", "12345,67"}, {"0000", "    0,00"}, {"012", "    0,12"},
    };
    for (const auto& [tasten, text] : faelle) {
        QLineEdit feld(u8("   12,50"));
        BeginAmountEdit(&feld);
        EXPECT_EQ(feld.text(), u8("1250"));
        EXPECT_EQ(feld.inputMask(), u8("9990000;_"));
        feld.clear();
        tippe(feld, tasten);
        EndAmountEdit(&feld);
        EXPECT_EQ(feld.text(), u8(text)) << tasten;
        EXPECT_TRUE(feld.inputMask().isEmpty());
    }
}

TEST_F(Eingabefelder, FocusHandlersFormatAndTakeTheFocusBack) {
    test::ScriptedMessages meldungen;
    QWidget fenster;
    auto* layout = new QVBoxLayout(&fenster);
    auto* name = new QLineEdit;
    auto* zeit = new QLineEdit(u8(" 5:12,34"));
    auto* betrag = new QLineEdit(u8("   12,50"));
    for (QLineEdit* f : {name, zeit, betrag}) layout->addWidget(f);
    Zeitform form = Zeitform::Minuten;
    alsZeitfeld(zeit, [&form] { return form; });
    alsBetragsfeld(betrag);
    alsNamensfeld(name);
    fenster.show();
    test::aktiviere(&fenster);

    zeit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(zeit->text(), u8("51234"));
    QCoreApplication::processEvents();
    EXPECT_EQ(zeit->selectedText(), u8("51234_"));  // entered by Tab: all selected
    QTest::keyClicks(zeit, u8("120370"));
    betrag->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(zeit->text(), u8("12:03,70"));
    EXPECT_EQ(betrag->text(), u8("1250"));
    QCoreApplication::processEvents();
    QTest::keyClicks(betrag, u8("5"));  // typed over the selection

    // An invalid time: the syntax error, and the focus goes back into the field.
    zeit->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(betrag->text(), u8("    0,05"));
    zeit->clear();
    tippe(*zeit, "56789");
    name->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(zeit->text(), u8(" 5:67,89"));
    ASSERT_EQ(meldungen.shown.size(), 1u);
    EXPECT_EQ(meldungen.shown[0].art, 'E');
    QCoreApplication::processEvents();
    EXPECT_TRUE(zeit->hasFocus());
    EXPECT_EQ(zeit->text(), u8("56789"));

    zeit->clear();
    tippe(*zeit, "51234");
    name->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(zeit->text(), u8(" 5:12,34"));
    EXPECT_EQ(meldungen.shown.size(), 1u);

    // The form is asked at each change: the meet became an open-water meet.
    form = Zeitform::Stunden;
    zeit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(zeit->inputMask(), u8("99999990;_"));
    zeit->clear();
    tippe(*zeit, "1051234");
    name->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(zeit->text(), u8(" 1:05:12,34"));

    QTest::keyClicks(name, u8("O'Neil, Jr./Sr.?"));
    EXPECT_EQ(name->text(), u8("ONeil Jr.Sr."));
}

namespace {

// A small form: a field before, the field under test, OK and Abbruch; shown with its
// window activated or not (no window manager, offscreen).
struct Formular {
    QDialog fenster;
    QLineEdit* vorher = new QLineEdit(u8("x"));
    Wertfeld* feld = new Wertfeld;
    QPushButton* ok = new QPushButton(u8("&OK"));
    QPushButton* abbruch = new QPushButton(u8("&Abbruch"));
    int okGeklickt = 0, abbruchGeklickt = 0;
    Formular() {
        auto* layout = new QVBoxLayout(&fenster);
        for (QWidget* w : std::initializer_list<QWidget*>{vorher, feld, ok, abbruch}) layout->addWidget(w);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, [this] { ++okGeklickt; });
        QObject::connect(abbruch, &QPushButton::clicked, [this] { ++abbruchGeklickt; });
        fenster.resize(300, 200);
    }
    void zeige(bool aktiv) {
        if (aktiv) {
            fenster.show();
            test::aktiviere(&fenster);
        } else {
            test::zeigeOhneAktivierung(&fenster);
        }
    }
};

void klickeMitte(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2)); }

} // namespace

// However a field is entered, in an active window or not, what is typed replaces
// its whole value: a time, a masked clock time, a text (Tab or Enter from the field
// before; a click into a text places the cursor as usual).
TEST_F(Eingabefelder, EveryWayInSelectsSoTypingReplacesTheValue) {
    enum class Art { Zeit, Uhrzeit, Text };
    enum class Weg { Klick, Tab, Enter, Programm };
    struct Fall { Art art; const char* vorgabe; const char* tasten; const char* ergebnis; };
    const Fall faelle[] = {
        {Art::Zeit, " 5:12,34", "04211", " 0:42,11"},
        {Art::Uhrzeit, "09:30", "1045", "10:45"},
        {Art::Text, "Anna", "Cora", "Cora"},
    };
    const std::pair<Weg, const char*> wege[] = {
        {Weg::Klick, "click"}, {Weg::Tab, "Tab"}, {Weg::Enter, "Enter from the field before"}, {Weg::Programm, "program focus"}};
    for (const bool aktiv : {false, true})
        for (const Fall& f : faelle)
            for (const auto& [weg, name] : wege) {
                if (f.art == Art::Text && (weg == Weg::Klick || weg == Weg::Programm)) continue;
                SCOPED_TRACE(std::string(f.tasten) + ", " + name + (aktiv ? ", active window" : ", window not active"));
                test::ScriptedMessages meldungen;
                Formular s;
                s.feld->setText(u8(f.vorgabe));
                if (f.art == Art::Zeit) alsZeitfeld(s.feld, [] { return Zeitform::Minuten; });
                if (f.art == Art::Uhrzeit) setzeEingabemaske(s.feld, u8("!90:00;1;_"));
                s.zeige(aktiv);
                s.vorher->setFocus();
                switch (weg) {
                case Weg::Klick: klickeMitte(s.feld); break;
                case Weg::Tab: QTest::keyClick(s.vorher, Qt::Key_Tab); break;
                case Weg::Enter: betreteFeld(s.feld); break;  // what a dialog's Enter step does
                case Weg::Programm: s.feld->setFocus(); break;
                }
                ASSERT_TRUE(hatFensterfokus(s.feld));
                QTest::keyClicks(s.feld, u8(f.tasten));
                QTest::keyClick(s.feld, Qt::Key_Tab);
                EXPECT_EQ(s.feld->angezeigt(), u8(f.ergebnis));
                EXPECT_TRUE(meldungen.shown.empty());
            }
}

// A window the window system activates only while the user types into it may hand its
// focus to the field as a Tab focus: the keys typed before stay, the next ones go behind
// them, in a plain text as in a masked clock time.
TEST_F(Eingabefelder, KeysTypedBeforeALateActivationStayInTheField) {
    struct Fall { bool maske; const char* vorgabe; const char* erst; const char* dann; const char* ergebnis; };
    const Fall faelle[] = {{false, "Anna", "Z\u00e4n", "Nc\u00d6", "Z\u00e4nNc\u00d6"}, {true, "09:30", "10", "45", "10:45"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.maske ? "clock time" : "text");
        test::ScriptedMessages meldungen;
        Formular s;
        s.feld->setText(u8(f.vorgabe));
        if (f.maske) setzeEingabemaske(s.feld, u8("!90:00;1;_"));
        else deklariereFeld(static_cast<QLineEdit*>(s.feld), Textart::Text);
        s.zeige(false);
        s.vorher->setFocus();
        QTest::keyClick(s.vorher, Qt::Key_Tab);
        ASSERT_TRUE(hatFensterfokus(s.feld));
        const auto tippe = [&](const char* tasten) {
            for (QChar c : u8(tasten)) QTest::sendKeyEvent(QTest::Click, s.feld, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
        };
        tippe(f.erst);
        QFocusEvent spaet(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(s.feld, &spaet);
        QCoreApplication::processEvents();
        tippe(f.dann);
        EXPECT_EQ(s.feld->angezeigt(), u8(f.ergebnis));
    }
}

// The first click into a field the program gave the focus selects it too; a second
// click places the cursor.
TEST_F(Eingabefelder, TheFirstClickSelectsASecondPlacesTheCursor) {
    for (const bool aktiv : {false, true}) {
        SCOPED_TRACE(aktiv ? "active window" : "window not active");
        Formular s;
        setzeEingabemaske(s.feld, u8("!90:00;1;_"));
        s.feld->setText(u8("00:00"));
        s.zeige(aktiv);
        s.feld->setFocus();
        klickeMitte(s.feld);
        QTest::keyClicks(s.feld, u8("0930"));
        EXPECT_EQ(s.feld->angezeigt(), u8("09:30"));
        QTest::mouseClick(s.feld, Qt::LeftButton, {}, QPoint(4, s.feld->height() / 2));
        EXPECT_FALSE(s.feld->hasSelectedText());
        QTest::keyClicks(s.feld, u8("1"));
        EXPECT_EQ(s.feld->angezeigt(), u8("19:30"));
    }
}

// A text field with steps of its own (a placeholder, a check) is still a text: a click
// places the cursor where it is clicked, also after the program had entered the field
// and its step had set the text anew (a late selection of that visit must not catch the
// next one); Tab selects it whole. An entering step that puts in a prefix keeps the
// cursor behind it, however the field is entered.
TEST_F(Eingabefelder, AClickIntoATextPlacesTheCursorAPrefixStaysInFront) {
    for (const bool aktiv : {false, true}) {
        SCOPED_TRACE(aktiv ? "active window" : "window not active");
        test::ScriptedMessages meldungen;
        Formular s;
        s.feld->setText(u8("???"));
        mitPlatzhalter(s.feld, u8("???"), [&s] {
            s.feld->setText(s.feld->angezeigt().trimmed());
            return true;
        });
        deklariereFeld(s.feld, Textart::Text);
        s.zeige(aktiv);
        // The program enters it and it is left at once: the step sets the text anew.
        betreteFeld(s.feld);
        QTest::keyClicks(s.feld, u8("Nord "));
        EXPECT_TRUE(verlasseFeld(s.feld));
        s.vorher->setFocus();
        QTest::mouseClick(s.feld, Qt::LeftButton, {}, QPoint(3, s.feld->height() / 2));
        QCoreApplication::processEvents();
        EXPECT_FALSE(s.feld->hasSelectedText());
        EXPECT_EQ(s.feld->cursorPosition(), 0);
        QTest::keyClicks(s.feld, u8("SV "));
        QTest::keyClick(s.feld, Qt::Key_Tab);
        EXPECT_EQ(s.feld->angezeigt(), u8("SV Nord"));
        // Tab into it: typing replaces the whole text.
        s.vorher->setFocus();
        QTest::keyClick(s.vorher, Qt::Key_Tab);
        QTest::keyClicks(s.feld, u8("Sued"));
        QTest::keyClick(s.feld, Qt::Key_Tab);
        EXPECT_EQ(s.feld->angezeigt(), u8("Sued"));

        Formular t;
        t.feld->setText(u8("???"));
        mitFeldschritten(
            t.feld,
            [&t] {
                if (t.feld->angezeigt() == u8("???")) {
                    t.feld->setText(u8("+49"));
                    betreteOhneAuswahl(t.feld);
                }
            },
            {});
        deklariereFeld(t.feld, Textart::Telefon);
        t.zeige(aktiv);
        t.vorher->setFocus();
        QTest::mouseClick(t.feld, Qt::LeftButton, {}, QPoint(3, t.feld->height() / 2));
        QCoreApplication::processEvents();
        QTest::keyClicks(t.feld, u8(" 221"));
        EXPECT_EQ(t.feld->angezeigt(), u8("+49 221"));
        t.feld->setText(u8("???"));
        t.vorher->setFocus();
        QTest::keyClick(t.vorher, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QTest::keyClicks(t.feld, u8(" 89"));
        EXPECT_EQ(t.feld->angezeigt(), u8("+49 89"));
        EXPECT_TRUE(meldungen.shown.empty());
    }
}

// Tab, Enter and a click on OK leave the field through its step; a refused time keeps
// the focus with the field's message, and OK is not pressed; Abbruch still is.
TEST_F(Eingabefelder, ARefusedValueKeepsTheFocusAndOkIsNotPressed) {
    enum class Weg { Tab, Enter, KlickAufOk };
    const std::pair<Weg, const char*> wege[] = {{Weg::Tab, "Tab"}, {Weg::Enter, "Enter"}, {Weg::KlickAufOk, "click on OK"}};
    for (const bool aktiv : {false, true})
        for (const auto& [weg, name] : wege) {
            SCOPED_TRACE(std::string(name) + (aktiv ? ", active window" : ", window not active"));
            test::ScriptedMessages meldungen;
            Formular s;
            s.feld->setText(u8(" 5:12,34"));
            alsZeitfeld(s.feld, [] { return Zeitform::Minuten; });
            s.zeige(aktiv);
            betreteFeld(s.feld);
            QTest::keyClicks(s.feld, u8("56789"));  // 67 seconds
            const auto verlasse = [&] {
                switch (weg) {
                case Weg::Tab: QTest::keyClick(s.feld, Qt::Key_Tab); break;
                case Weg::Enter: QTest::keyClick(s.feld, Qt::Key_Return); break;
                case Weg::KlickAufOk: klickeMitte(s.ok); break;
                }
                QCoreApplication::processEvents();
            };
            verlasse();
            ASSERT_EQ(meldungen.shown.size(), 1u);
            EXPECT_EQ(meldungen.shown[0].art, 'E');
            EXPECT_TRUE(hatFensterfokus(s.feld));
            EXPECT_EQ(s.okGeklickt, 0);
            klickeMitte(s.ok);  // still refused: nothing stored
            EXPECT_EQ(s.okGeklickt, 0);
            EXPECT_TRUE(hatFensterfokus(s.feld));

            // Typed anew, the time leaves the field and OK goes through.
            betreteFeld(s.feld);
            QTest::keyClicks(s.feld, u8("51234"));
            verlasse();
            if (weg == Weg::Tab) klickeMitte(s.ok);  // Enter pressed OK itself
            EXPECT_EQ(s.feld->angezeigt(), u8(" 5:12,34"));
            EXPECT_EQ(s.okGeklickt, 1);
            EXPECT_EQ(meldungen.shown.size(), 1u) << meldungen.shown.back().text.toStdString();
        }
    // Abbruch needs no valid field.
    test::ScriptedMessages meldungen;
    Formular s;
    alsZeitfeld(s.feld, [] { return Zeitform::Minuten; });
    s.zeige(false);
    betreteFeld(s.feld);
    QTest::keyClicks(s.feld, u8("56789"));
    klickeMitte(s.abbruch);
    EXPECT_EQ(s.abbruchGeklickt, 1);
}

// A dialog may show a time without its leading blank ("0:00,00"): entered (by Tab or
// the program) and left by Tab untouched, the field keeps that time, shows no message
// and lets the keys go on to the next control.
TEST_F(Eingabefelder, ATimeShownWithoutItsLeadingBlankIsKeptWhenPassedThrough) {
    struct Fall { Zeitform form; const char* gezeigt; const char* ergebnis; };
    const Fall faelle[] = {
        {Zeitform::Minuten, "0:00,00", " 0:00,00"},
        {Zeitform::Minuten, "1:05,30", " 1:05,30"},
        {Zeitform::Stunden, "0:38:10,00", " 0:38:10,00"},
    };
    for (const bool aktiv : {false, true})
        for (const bool perTab : {false, true})
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.gezeigt) + (perTab ? ", Tab" : ", program focus") + (aktiv ? ", active window" : ", window not active"));
            test::ScriptedMessages meldungen;
            Formular s;
            s.feld->setText(u8(f.gezeigt));
            deklariereZeitfeld(s.feld, [form = f.form] { return form; });
            s.zeige(aktiv);
            s.vorher->setFocus();
            if (perTab) QTest::keyClick(s.vorher, Qt::Key_Tab);
            else betreteFeld(s.feld);
            ASSERT_TRUE(hatFensterfokus(s.feld));
            QTest::keyClick(s.feld, Qt::Key_Tab);
            QCoreApplication::processEvents();
            EXPECT_TRUE(meldungen.shown.empty()) << meldungen.shown.front().text.toStdString();
            EXPECT_FALSE(hatFensterfokus(s.feld));
            // A window not activated gives no focus event: a field Tab passed through is not entered.
            EXPECT_EQ(s.feld->angezeigt(), u8(!aktiv && perTab ? f.gezeigt : f.ergebnis));
            // A click elsewhere and the keys typed there are not taken back by the field.
            klickeMitte(s.vorher);
            QTest::keyClick(s.vorher, Qt::Key_End);
            QTest::keyClicks(s.vorher, u8("y"));
            EXPECT_EQ(s.vorher->text(), u8("xy"));
        }
}

// A field left where the window system sends no focus event (a window it has not
// activated: Tab, or the program's focus on another field) is entered anew by the
// next click: its value is selected and what is typed replaces it. A second click
// into the field it is in places the cursor. Spin boxes, dates and times alike.
TEST_F(Eingabefelder, AFieldLeftWithoutAFocusEventIsEnteredAnewByAClick) {
    enum class Art { Zahlbox, Datum, Zeit };
    enum class Weg { Tab, Programm };
    struct Fall {
        Art art;
        const char* name;
        const char* vorgabe;
        std::pair<const char*, const char*> runden[2];  // typed, then read
    };
    const Fall faelle[] = {
        {Art::Zahlbox, "spin box", "999", {{"12", "12"}, {"7", "7"}}},
        {Art::Datum, "date", "01.01.2024", {{"07.06.2025", "07.06.2025"}, {"1.2.2026", "1.2.2026"}}},
        {Art::Zeit, "time", " 5:12,34", {{"04211", " 0:42,11"}, {"10000", " 1:00,00"}}},
    };
    for (const bool aktiv : {false, true})
        for (const Fall& f : faelle)
            for (const auto& [weg, wegName] : {std::pair{Weg::Tab, "left by Tab"}, std::pair{Weg::Programm, "left by the program"}}) {
                SCOPED_TRACE(std::string(f.name) + ", " + wegName + (aktiv ? ", active window" : ", window not active"));
                test::ScriptedMessages meldungen;
                QDialog fenster;
                auto* vorher = new QLineEdit(u8("x"));
                auto* danach = new QLineEdit(u8("y"));
                QWidget* feld = nullptr;
                QLineEdit* zeile = nullptr;
                std::function<QString()> wert;
                if (f.art == Art::Zahlbox) {
                    auto* box = new QSpinBox;
                    box->setRange(0, 999);
                    box->setValue(QString::fromLatin1(f.vorgabe).toInt());
                    feld = box;
                    zeile = box->findChild<QLineEdit*>();
                    wert = [box] { return QString::number(box->value()); };
                } else {
                    auto* wertfeld = new Wertfeld(u8(f.vorgabe));
                    zeile = wertfeld;
                    feld = zeile;
                    if (f.art == Art::Datum) deklariereFeld(wertfeld, Feldart::Datum);
                    else alsZeitfeld(zeile, [] { return Zeitform::Minuten; });
                    wert = [zeile] { return zeile->text(); };
                }
                ASSERT_NE(zeile, nullptr);
                auto* layout = new QVBoxLayout(&fenster);
                for (QWidget* w : std::initializer_list<QWidget*>{vorher, feld, danach}) layout->addWidget(w);
                fenster.resize(300, 200);
                if (aktiv) fenster.show();
                else test::zeigeOhneAktivierung(&fenster);
                // Active or not throughout, also where the platform would activate it later.
                const auto halteZustand = [&fenster, aktiv = aktiv] {
                    QT_WARNING_PUSH
                    QT_WARNING_DISABLE_DEPRECATED
                    QApplication::setActiveWindow(aktiv ? &fenster : nullptr);
                    QT_WARNING_POP
                    ASSERT_EQ(fenster.isActiveWindow(), aktiv);
                };
                for (const auto& [tasten, ergebnis] : f.runden) {
                    halteZustand();
                    vorher->setFocus();
                    klickeMitte(zeile);
                    QCoreApplication::processEvents();
                    // The keys go where the window system sends them: to the focus widget.
                    QTest::keyClicks(feld, u8(tasten));
                    EXPECT_EQ(zeile->text(), u8(tasten));
                    // The program's focus elsewhere leaves the field's step to the next key or
                    // click there; Tab leaves it at once.
                    if (weg == Weg::Programm) {
                        danach->setFocus();
                        continue;
                    }
                    QTest::keyClick(feld, Qt::Key_Tab);
                    QCoreApplication::processEvents();
                    EXPECT_EQ(wert(), u8(ergebnis));
                }
                if (f.art != Art::Zeit) {
                    // Twice into the field it is in: the second click places the cursor.
                    halteZustand();
                    vorher->setFocus();
                    klickeMitte(zeile);
                    QTest::keyClicks(feld, u8("5"));
                    QTest::mouseClick(zeile, Qt::LeftButton, {}, QPoint(zeile->width() - 3, zeile->height() / 2));
                    QCoreApplication::processEvents();
                    QTest::keyClicks(feld, u8("3"));
                    EXPECT_EQ(wert(), u8("53"));
                }
                EXPECT_TRUE(meldungen.shown.empty());
            }
}

// A field deleted while it is entered (a dialog rebuilding a page) leaves nothing
// behind that the window's next key, click or focus change would reach.
TEST_F(Eingabefelder, AFieldDeletedWhileEnteredIsNotReachedAgain) {
    for (const bool aktiv : {false, true}) {
        SCOPED_TRACE(aktiv ? "active window" : "window not active");
        test::ScriptedMessages meldungen;
        Formular s;
        alsZeitfeld(s.feld, [] { return Zeitform::Minuten; });
        auto* box = new QSpinBox;
        s.fenster.layout()->addWidget(box);
        s.zeige(aktiv);
        betreteFeld(s.feld);
        QTest::keyClicks(s.feld, u8("04211"));
        delete s.feld;
        s.feld = nullptr;
        s.vorher->setFocus();
        QTest::keyClicks(s.vorher, u8("y"));
        EXPECT_EQ(s.vorher->text(), u8("xy"));
        betreteFeld(box);
        delete box;
        s.vorher->setFocus();
        klickeMitte(s.vorher);
        QTest::keyClicks(s.vorher, u8("z"));
        EXPECT_TRUE(s.vorher->text().contains(u8("z")));
        EXPECT_TRUE(meldungen.shown.empty());
    }
}

// A multi-line text is left once per visit however the window's focus moves on: a
// click on a button, also where the window system has not activated the window, and
// OK's leave call without any focus change.
TEST_F(Eingabefelder, AMultiLineTextIsLeftAlsoWithoutAFocusEvent) {
    for (const bool aktiv : {false, true}) {
        SCOPED_TRACE(aktiv ? "active window" : "window not active");
        QDialog fenster;
        auto* text = new QPlainTextEdit;
        auto* knopf = new QPushButton(u8("OK"));
        auto* layout = new QVBoxLayout(&fenster);
        layout->addWidget(text);
        layout->addWidget(knopf);
        int betreten = 0, verlassen = 0;
        mitTextschritten(text, [&](Qt::FocusReason) { ++betreten; }, [&] { ++verlassen; });
        fenster.resize(300, 200);
        if (aktiv) fenster.show();
        else test::zeigeOhneAktivierung(&fenster);
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(aktiv ? &fenster : nullptr);
        QT_WARNING_POP
        ASSERT_EQ(fenster.isActiveWindow(), aktiv);
        QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClicks(text, u8("Fehlstart"));
        QTest::mouseClick(knopf, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(betreten, 1);
        EXPECT_EQ(verlassen, 1);
        // Entered again, then left by OK's call while the focus stays in it.
        QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClicks(text, u8("x"));
        EXPECT_TRUE(verlasseFeld(text));
        EXPECT_TRUE(verlasseFeld(text));
        EXPECT_EQ(betreten, 2);
        EXPECT_EQ(verlassen, 2);
    }
}

// Two untouched fields whose shown value their leaving step refuses (a new table of
// zero times): a click from one into the other shows the message once and puts the
// focus back into the first; the field clicked into is not entered, so its refusal
// does not take the focus back in turn, message after message.
TEST_F(Eingabefelder, AFieldRefusedTakesTheFocusBackOnceAndTheFieldClickedIsNotEntered) {
    for (const bool aktiv : {false, true}) {
        SCOPED_TRACE(aktiv ? "active window" : "window not active");
        test::ScriptedMessages meldungen;
        Formular s;
        const auto nullVerboten = [](QLineEdit* feld) {
            mitFeldschritten(
                feld, [feld] { BeginTimeEdit(feld, Zeitform::Minuten); },
                [feld] {
                    if (!EndTimeEdit(feld, Zeitform::Minuten)) return false;
                    if (feld->text() != u8(" 0:00,00")) return true;
                    zeigeFehler(u8("\" 0:00,00\" ist hier nicht erlaubt !"));
                    return false;
                });
        };
        for (QLineEdit* f : std::initializer_list<QLineEdit*>{s.vorher, s.feld}) {
            f->setText(u8(" 0:00,00"));
            nullVerboten(f);
        }
        s.zeige(aktiv);
        QTest::mouseClick(s.vorher, Qt::LeftButton, {}, QPoint(3, s.vorher->height() / 2));
        QTest::mouseClick(s.feld, Qt::LeftButton, {}, QPoint(3, s.feld->height() / 2));
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
        ASSERT_EQ(meldungen.shown.size(), 1u);
        EXPECT_TRUE(hatFensterfokus(s.vorher));
        // Typed anew, the first field lets the focus go; the second is entered and
        // takes a time.
        QTest::keyClicks(s.vorher, u8("10000"));
        QTest::mouseClick(s.feld, Qt::LeftButton, {}, QPoint(3, s.feld->height() / 2));
        QTest::keyClicks(s.feld, u8("20000"));
        QTest::mouseClick(s.ok, Qt::LeftButton);
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
        EXPECT_EQ(meldungen.shown.size(), 1u) << meldungen.shown.back().text.toStdString();
        EXPECT_EQ(s.vorher->text(), u8(" 1:00,00"));
        EXPECT_EQ(s.feld->angezeigt(), u8(" 2:00,00"));
        EXPECT_EQ(s.okGeklickt, 1);
    }
}

// An editable combo box takes every key typed into it as typing: capitals (the lone
// Shift press the box leaves unused goes on to its window), AltGr and a dead key
// before composed text neither leave the box nor enter it anew, so nothing typed
// before them is replaced; over its preset text, however it is entered.
TEST_F(Eingabefelder, EveryKeyTypedIntoAnEditableBoxIsTyping) {
    enum class Weg { Klick, Tab, Programm };
    const std::pair<Weg, const char*> wege[] = {{Weg::Klick, "click"}, {Weg::Tab, "Tab"}, {Weg::Programm, "program"}};
    const char* texte[] = {"50 m Freistil", "SVMUS", "Sprecher Nord"};
    for (const bool aktiv : {false, true})
        for (const auto& [weg, wegName] : wege)
            for (const char* text : texte) {
                SCOPED_TRACE(std::string(text) + ", " + wegName + (aktiv ? ", active window" : ", window not active"));
                Formular s;
                auto* box = new QComboBox;
                box->setEditable(true);
                box->addItems({u8("Vorgabe"), u8("Andere")});
                deklariereFeld(box, Feldart::Text);
                s.fenster.layout()->addWidget(box);
                s.zeige(aktiv);
                QCoreApplication::processEvents();
                switch (weg) {
                case Weg::Klick: klickeMitte(box->lineEdit()); break;
                case Weg::Tab:
                    s.ok->setFocus();  // the box comes after the buttons
                    QTest::keyClick(s.ok, Qt::Key_Tab);
                    QTest::keyClick(s.abbruch, Qt::Key_Tab);
                    break;
                case Weg::Programm: betreteFeld(box); break;
                }
                QCoreApplication::processEvents();
                ASSERT_EQ(s.fenster.focusWidget(), box);
                if (weg == Weg::Klick) box->lineEdit()->selectAll();  // a click into a text places the cursor
                test::stelleAn(s.fenster.windowHandle(), u8(text));
                QCoreApplication::processEvents();
                // AltGr and a dead key whose composed letter comes from the input method.
                test::stelleAn(s.fenster.windowHandle(), Qt::Key_AltGr);
                test::stelleAn(s.fenster.windowHandle(), Qt::Key_Dead_Acute);
                QCoreApplication::processEvents();
                QInputMethodEvent zusammengesetzt;
                zusammengesetzt.setCommitString(u8("é"));
                QCoreApplication::sendEvent(box, &zusammengesetzt);
                EXPECT_EQ(box->currentText(), u8(text) + u8("é"));
            }
}

// The checked read of a value field, for every kind with a form of its own: a text the
// program put in, or digits typed and never left (no leave step ran), is taken only in
// its kind's form; anything else shows the kind's message, brings the field onto the
// page that shows it and enters it, and nothing is taken.
TEST_F(Eingabefelder, AValueIsTakenOnlyInTheFormOfItsKind) {
    struct Fall {
        const char* art;
        std::function<void(Wertfeld*)> deklariere;
        const char* text;
        bool genommen;
        const char* meldung;
    };
    const auto zeit = [](Zeitform form) { return [form](Wertfeld* f) { deklariereZeitfeld(f, [form] { return form; }); }; };
    const auto art = [](Feldart a, const char* maske = "") {
        return [a, maske](Wertfeld* f) { deklariereFeld(f, a, QString::fromLatin1(maske)); };
    };
    const Fall faelle[] = {
        {"time", zeit(Zeitform::Minuten), " 1:05,32", true, ""},
        {"time", zeit(Zeitform::Minuten), " 0:00,00", true, ""},
        {"time", zeit(Zeitform::Minuten), " 3:61,2", false, "Syntax-Fehler bei der Zeiteingabe !"},
        {"time", zeit(Zeitform::Minuten), "3612", false, "Syntax-Fehler bei der Zeiteingabe !"},
        {"hours", zeit(Zeitform::Stunden), " 1:05:12,34", true, ""},
        {"hours", zeit(Zeitform::Stunden), " 1:05,12", false, "Syntax-Fehler bei der Zeiteingabe !"},
        {"decimal result", art(Feldart::Ergebnis), "   65,23", true, ""},
        {"decimal result", art(Feldart::Ergebnis), "65.2x", false, "Syntax-Fehler bei der Zeiteingabe !"},
        {"date", art(Feldart::Datum, "00\\.00\\.0000;1;_"), "12.05.2024", true, ""},
        {"date", art(Feldart::Datum, "00\\.00\\.0000;1;_"), "31.02.2024", false, "Bitte geben Sie ein gültiges Datum ein !"},
        {"clock time", art(Feldart::Uhrzeit, "!00:00;1;_"), "09:30", true, ""},
        {"clock time", art(Feldart::Uhrzeit, "!00:00;1;_"), "25:30", false, "Bitte geben Sie eine gültige Uhrzeit ein !"},
        {"whole number", art(Feldart::Ganzzahl), "120", true, ""},
        {"whole number", art(Feldart::Ganzzahl), "12a", false, "Bitte geben Sie eine ganze Zahl ein !"},
        {"factor", art(Feldart::Faktor), "1,25", true, ""},
        {"factor", art(Feldart::Faktor), "1,2,5", false, "Bitte geben Sie eine gültige Zahl ein !"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.art) + " \"" + f.text + "\"");
        test::ScriptedMessages meldungen;
        QDialog fenster;
        auto* reiter = new QTabWidget(&fenster);
        auto* andere = new QLineEdit;
        reiter->addTab(andere, u8("eins"));
        auto* seite = new QWidget;
        auto* feld = new Wertfeld(seite);
        reiter->addTab(seite, u8("zwei"));
        (new QVBoxLayout(&fenster))->addWidget(reiter);
        f.deklariere(feld);
        feld->setText(QString::fromLatin1(f.text));
        test::zeigeOhneAktivierung(&fenster);
        andere->setFocus();
        const auto wert = feld->wert();
        EXPECT_EQ(wert.has_value(), f.genommen);
        if (f.genommen) {
            EXPECT_TRUE(meldungen.shown.empty());
            continue;
        }
        ASSERT_EQ(meldungen.shown.size(), 1u);
        EXPECT_TRUE(meldungen.shown.front().text.startsWith(QString::fromUtf8(f.meldung))) << meldungen.shown.front().text.toStdString();
        EXPECT_EQ(reiter->currentWidget(), seite);
        EXPECT_EQ(fenster.focusWidget(), feld);
    }
}
