// Typing into every field of every dialog the commands open: each command of the
// classic menu of a pool meet and an open-water meet is triggered, and every dialog
// that shows is searched for the fields a user types into. Each must have its kind
// declared; into each visible one a valid value of its kind is typed with real keys,
// entered by a click, by Tab, by Enter from the field before and by the program's
// focus, in an active window and in one the window system has not activated, each
// time over the value before; then one invalid value. What the field gives back
// after its leave step is compared; a click into a plain text places the cursor, and
// what is typed goes in there. The dialog is cancelled afterwards.
#include "hauptfenster.h"
#include "rundganghilfen.h"

#include "eingabefelder.h"
#include "feldart.h"
#include "hinweis.h"
#include "meetbuilder.h"
#include "menues.h"
#include "platform/programmstart.h"
#include "widgettest.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cxxabi.h>
#include <typeinfo>

#include <algorithm>
#include <optional>
#include <set>

namespace wellar {
namespace {

using ui::Feldart;

QString klassenname(const QObject* o) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*o).name(), nullptr, nullptr, &status);
    const QString k = status == 0 && name ? QString::fromLatin1(name) : QString::fromLatin1(o->metaObject()->className());
    std::free(name);
    return k.section(QStringLiteral("::"), -1);
}

QString ziffern(const QString& s) {
    QString z;
    for (QChar c : s)
        if (c.isDigit()) z += c;
    return z;
}

QString ohneFuehrendeNullen(QString s) {
    while (s.size() > 1 && s.startsWith(u'0')) s.remove(0, 1);
    return s;
}

// The digit places of a field's (Qt) input mask.
int ziffernstellen(const QLineEdit* feld) {
    const QString maske = feld->inputMask().section(u';', 0, 0);
    int n = 0;
    for (qsizetype i = 0; i < maske.size(); ++i) {
        if (maske.at(i) == u'\\') ++i;
        else if (maske.at(i) == u'9' || maske.at(i) == u'0' || maske.at(i) == u'#') ++n;
    }
    return n;
}

// What is typed into a field of a kind, and whether the text the field gives back
// after its leave step is that value. `ungueltig`: keys the leave step refuses.
struct Fall {
    QString tasten;
    std::function<bool(const QString&)> richtig;
    QString ungueltig;
};

Fall fallVon(const QLineEdit* feld, Feldart art) {
    const int n = ziffernstellen(feld);
    const bool iso = feld->inputMask().contains(u'-');
    const auto gleicheZiffern = [](const QString& soll) {
        return [soll](const QString& t) { return ohneFuehrendeNullen(ziffern(t)) == ohneFuehrendeNullen(ziffern(soll)); };
    };
    switch (art) {
    case Feldart::Zeit:
        // An open-water time (its mask, or its text with hours) is typed with its hours.
        if (n >= 8 || feld->text().count(u':') >= 2) return {QStringLiteral("00010530"), gleicheZiffern(QStringLiteral("10530")), QStringLiteral("00016099")};
        return {QStringLiteral("10530"), gleicheZiffern(QStringLiteral("10530")), QStringLiteral("16099")};
    case Feldart::Ergebnis: return {QStringLiteral("1250"), gleicheZiffern(QStringLiteral("1250")), {}};
    case Feldart::Datum: {
        if (n == 4) {
            const QString t = iso ? QStringLiteral("0607") : QStringLiteral("0706");
            return {t, gleicheZiffern(t), {}};
        }
        const QString t = n == 0 ? QStringLiteral("07.06.2025") : iso ? QStringLiteral("20250607") : QStringLiteral("07062025");
        return {t, gleicheZiffern(t), n == 8 ? (iso ? QStringLiteral("20250231") : QStringLiteral("31022025")) : QString()};
    }
    case Feldart::Uhrzeit: {
        const QString t = n == 0 ? QStringLiteral("18:05") : QStringLiteral("18050000").left(n);
        return {t, gleicheZiffern(t), n == 0 ? QString() : QStringLiteral("25750000").left(n)};
    }
    case Feldart::Jahr: return {QStringLiteral("2012"), gleicheZiffern(QStringLiteral("2012")), {}};
    case Feldart::Betrag:
        // Typed as digits (750 is 7,50) or as whole euros.
        return {QStringLiteral("750"),
                [](const QString& t) { return ohneFuehrendeNullen(ziffern(t)) == QLatin1String("750") || ohneFuehrendeNullen(ziffern(t)) == QLatin1String("75000"); },
                {}};
    case Feldart::Ganzzahl: {
        const QString t = QStringLiteral("12").left(std::max(1, feld->maxLength()));
        return {t, gleicheZiffern(t), {}};
    }
    case Feldart::Faktor: {
        const QString t = n == 9 ? QStringLiteral("001500000") : QStringLiteral("2");
        return {t, gleicheZiffern(t), {}};
    }
    case Feldart::Telefon:
        return {QStringLiteral("0221654321"), [](const QString& t) { return ziffern(t).endsWith(QLatin1String("221654321")); }, {}};
    case Feldart::Text: {
        // Four letters fill a mask that asks for four; the walk chooses the sample
        // the field takes (waehleText).
        const QString t = QStringLiteral("Abcd").left(feld->maxLength());
        return {t, [t](const QString& x) { return x.trimmed().compare(t, Qt::CaseInsensitive) == 0; }, {}};
    }
    }
    return {};
}

enum class Weg { Klick, Tab, Enter, Programm };

const char* wegName(Weg w) {
    switch (w) {
    case Weg::Klick: return "Klick";
    case Weg::Tab: return "Tab";
    case Weg::Enter: return "Enter";
    case Weg::Programm: return "Programmfokus";
    }
    return "";
}

// The control before `feld` in the tab order.
QWidget* vorgaenger(QWidget* feld) {
    for (QWidget* w = feld->previousInFocusChain(); w && w != feld; w = w->previousInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(feld->window()) && w->isEnabled() && w != feld->window() &&
            w->window() == feld->window())
            return w;
    return nullptr;
}

bool hatVorgabeknopf(const QWidget* fenster) {
    for (const QPushButton* k : fenster->findChildren<QPushButton*>())
        if (k->isDefault() && k->isVisibleTo(fenster)) return true;
    return false;
}

// Where the walk clicks into a field: a little right of its start.
QPoint klickpunkt(const QLineEdit* feld) { return QPoint(3, feld->height() / 2); }

// A plain text (no mask) entered by a click has the cursor where it was clicked, as
// in every text box; every other field is selected whole.
bool klickSetztCursor(const QLineEdit* feld, Feldart art) { return art == Feldart::Text && feld->inputMask().isEmpty(); }

// Enters the field; false when the dialog has no such way into it.
bool betrete(QLineEdit* feld, Weg weg) {
    QWidget* fenster = feld->window();
    switch (weg) {
    case Weg::Klick:
        if (fenster->focusWidget() == feld)
            if (QWidget* vor = vorgaenger(feld)) vor->setFocus(Qt::OtherFocusReason);
        QTest::mouseClick(feld, Qt::LeftButton, {}, klickpunkt(feld));
        break;
    case Weg::Programm: ui::betreteFeld(feld); break;
    case Weg::Tab:
    case Weg::Enter: {
        QWidget* vor = vorgaenger(feld);
        // Enter in a dialog with a default button would end it.
        if (!vor || (weg == Weg::Enter && (!qobject_cast<QLineEdit*>(vor) || hatVorgabeknopf(fenster)))) return false;
        vor->setFocus(Qt::OtherFocusReason);
        // The key goes where the window system sends it: to the window's focus
        // widget (an editable combo box, not its line edit).
        QWidget* ziel = fenster->focusWidget() ? fenster->focusWidget() : vor;
        QTest::keyClick(ziel, weg == Weg::Tab ? Qt::Key_Tab : Qt::Key_Return);
        break;
    }
    }
    return fenster->focusWidget() == feld;
}

class Tipprundgang : public ::testing::Test, public MeldungsAnzeige {
protected:
    QTemporaryDir home;
    std::unique_ptr<test::MeetBuilder> b;
    std::unique_ptr<TForm1> f;
    MeldungsAnzeige* vorher = nullptr;
    int16_t vorherStufe = 0;
    int meldungen = 0;
    QString letzteMeldung;
    // What the walk found: dialogs, fields, typed fields; the faults, each once.
    std::set<QString> dialoge;
    int felder = 0, getippt = 0;
    std::set<QString> fehler;
    std::set<QString> offen;  // dialogs whose fields are not declared yet
    QPointer<QDialog> inArbeit;

    void SetUp() override {
        vorher = meldungsAnzeige();
        vorherStufe = meldungsStufe();
        setMeldungsAnzeige(this);
        setMeldungsStufe(0);
        setzeProgrammstarter([](const QString&, const QStringList&, const QString&) { return true; });
        setzeUrlOeffner([](const QUrl&) { return true; });
    }
    void TearDown() override {
        f.reset();
        setzeProgrammstarter({});
        setzeUrlOeffner({});
        setMeldungsAnzeige(vorher);
        setMeldungsStufe(vorherStufe);
    }

    int zeige(const Meldung& m) override {
        ++meldungen;
        letzteMeldung = m.text;
        if (m.text.endsWith(QLatin1String("Daten sichern ?"))) return mrAbbruch;
        return m.vorgabe;
    }

    void starte(bool freiwasser) {
        b = std::make_unique<test::MeetBuilder>(QStringLiteral("TIPPEN"));
        b->freiwasser(freiwasser);
        const int nord = b->addClub(QStringLiteral("SV Nord"), QStringLiteral("NORD"));
        const int anna = b->addSwimmer(nord, QStringLiteral("Berg"), QStringLiteral("Anna"), QStringLiteral("2010"), 'W');
        const int dirk = b->addSwimmer(nord, QStringLiteral("Weiß"), QStringLiteral("Dirk"), QStringLiteral("2009"), 'M');
        const int wk1 = b->addEvent({.name = freiwasser ? QStringLiteral(" 5000 m Freiwasser") : QStringLiteral(" 100 m Freistil"),
                                     .geschlecht = 'W'});
        const int wk2 = b->addEvent({.name = freiwasser ? QStringLiteral(" 2500 m Freiwasser") : QStringLiteral(" 50 m Brust"),
                                     .geschlecht = 'M'});
        b->setLane(wk1, 1, 3, b->addEntry(wk1, anna, freiwasser ? QStringLiteral(" 1:05:30,00") : QStringLiteral(" 1:05,30")));
        b->setLane(wk2, 1, 4, b->addEntry(wk2, dirk, freiwasser ? QStringLiteral(" 0:38:10,00") : QStringLiteral(" 0:38,10")));
        f = std::make_unique<TForm1>(test::rundgangOptionen(home.path()));
        f->befehlshaken().druckerVorhanden = [] { return true; };
        f->befehlshaken().druckerAuswahl = [](QWidget*) { return false; };
        ASSERT_EQ(f->FormActivate(), TForm1::Startergebnis::Fertig);
        test::oeffneImFenster(*f, *b);
    }

    void fehlt(const QString& wo, const QString& was) { fehler.insert(wo + QStringLiteral(": ") + was); }

    // Makes the dialog the active window or none.
    static void aktiv(QWidget* fenster, bool ja) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(ja ? fenster : nullptr);
        QT_WARNING_POP
    }

    // Leaves the field as the user does: Tab in an active window, OK (the dialog's
    // leave call) in one the window system has not activated. False when refused.
    static bool verlasse(QLineEdit* feld, bool aktivesFenster) {
        if (!aktivesFenster) return ui::verlasseFeld(feld);
        QTest::keyClick(feld, Qt::Key_Tab);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return feld->window()->focusWidget() != feld;
    }

    // A text field that checks what it is given (an internet or e-mail address) takes
    // one of the later samples: the first its leave step accepts, typed by the program's
    // focus, is the field's value, and what the step makes of it is what every way of
    // typing it must give. False when no sample is accepted.
    bool waehleText(QLineEdit* feld, bool aktivesFenster, Fall& fall, bool& geprueft) {
        const QString proben[] = {QStringLiteral("Abcd"), QStringLiteral("abc.de"), QStringLiteral("abc@abc.de")};
        for (const QString& p : proben) {
            const QString probe = p.left(feld->maxLength());
            ui::betreteFeld(feld);
            QTest::keyClicks(feld, probe);
            const bool ok = verlasse(feld, aktivesFenster);
            if (!ok) continue;
            const QString soll = feld->text().trimmed();
            fall.tasten = probe;
            fall.richtig = [soll](const QString& x) { return x.trimmed().compare(soll, Qt::CaseInsensitive) == 0; };
            geprueft = &p != &proben[0];
            return true;
        }
        return false;
    }

    void tippeFeld(QDialog* d, QLineEdit* feld, Feldart art, const QString& wo) {
        Fall fall = fallVon(feld, art);
        if (fall.tasten.isEmpty()) return;
        ++getippt;
        for (const bool aktivesFenster : {true, false}) {
            aktiv(d, aktivesFenster);
            bool geprueft = false;  // a text the field checks
            if (art == Feldart::Text && !waehleText(feld, aktivesFenster, fall, geprueft)) {
                fehlt(wo, QStringLiteral("nimmt keinen Text an: %1").arg(letzteMeldung));
                return;
            }
            for (const Weg weg : {Weg::Klick, Weg::Tab, Weg::Enter, Weg::Programm}) {
                const QString ort = QStringLiteral("%1 %2 %3").arg(wo, QString::fromLatin1(wegName(weg)),
                                                                    aktivesFenster ? QStringLiteral("aktiv") : QStringLiteral("inaktiv"));
                if (!feld->isVisible() || !feld->isEnabled() || !betrete(feld, weg)) continue;
                // A click into a plain text places the cursor: what is typed goes in there.
                std::optional<QString> eingefuegt;
                if (weg == Weg::Klick && klickSetztCursor(feld, art)) {
                    QCoreApplication::sendPostedEvents();
                    QCoreApplication::processEvents();
                    const QString vorher = feld->text();
                    const int stelle = feld->cursorPosition();
                    if (feld->hasSelectedText() || stelle != feld->cursorPositionAt(klickpunkt(feld)))
                        fehlt(ort, QStringLiteral("Klick setzt den Cursor nicht (Auswahl \"%1\", Stelle %2)").arg(feld->selectedText()).arg(stelle));
                    const int platz = std::max(0, feld->maxLength() - int(vorher.size()));
                    eingefuegt = vorher.left(stelle) + fall.tasten.left(platz) + vorher.mid(stelle);
                    // An address typed beside another is no address: it is typed over the whole text.
                    if (geprueft) {
                        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
                        eingefuegt.reset();
                    }
                }
                QTest::keyClicks(feld, fall.tasten);
                // A valid value fills every place its mask requires: only then do Enter
                // and leaving the field count as done.
                if (!feld->inputMask().isEmpty() && !feld->hasAcceptableInput())
                    fehlt(ort, QStringLiteral("\"%1\" füllt die Maske \"%2\" nicht").arg(fall.tasten, feld->inputMask()));
                const bool angenommen = verlasse(feld, aktivesFenster);
                // A password field shows its text hidden.
                const QString text = feld->echoMode() == QLineEdit::Normal ? ui::maskentext(feld) : feld->text();
                if (!angenommen)
                    fehlt(ort, QStringLiteral("\"%1\" abgewiesen: %2").arg(fall.tasten, letzteMeldung));
                else if (eingefuegt ? !text.contains(eingefuegt->trimmed(), Qt::CaseInsensitive) : !fall.richtig(text))
                    fehlt(ort, QStringLiteral("\"%1\" getippt, \"%2\" erhalten").arg(fall.tasten, text));
            }
            if (fall.ungueltig.isEmpty() || !feld->isVisible() || !feld->isEnabled() || !betrete(feld, Weg::Programm)) continue;
            const QString ort = wo + (aktivesFenster ? QStringLiteral(" aktiv") : QStringLiteral(" inaktiv"));
            QTest::keyClicks(feld, fall.ungueltig);
            const bool angenommen = verlasse(feld, aktivesFenster);
            QCoreApplication::sendPostedEvents();
            // Refused: the field keeps the focus.
            if (angenommen || d->focusWidget() != feld)
                fehlt(ort, QStringLiteral("\"%1\" nicht abgewiesen, \"%2\" erhalten").arg(fall.ungueltig, ui::maskentext(feld)));
            // A valid value again, so leaving the field later passes.
            ui::betreteFeld(feld);
            QTest::keyClicks(feld, fall.tasten);
            verlasse(feld, aktivesFenster);
        }
    }

    void tippeDialog(QDialog* d) {
        const QString name = klassenname(d);
        dialoge.insert(name);
        QList<QWidget*> eingaben;
        for (QWidget* w : d->findChildren<QWidget*>())
            // A field the dialog hides itself is not shown in this use of it.
            if (w->window() == d && ui::istEingabefeld(w) && !w->isHidden()) eingaben << w;
        // A dialog that declares its fields declares all of them: one added without
        // a kind fails, and so does a dialog that declares none (named apart, so the
        // dialogs still to be declared show at a glance).
        // Spin boxes and multi-line texts have their class's kind; a dialog showing only
        // those has nothing left to declare.
        const auto vonSeinerKlasse = [](const QWidget* w) {
            return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
        };
        const bool deklariert = std::all_of(eingaben.begin(), eingaben.end(), vonSeinerKlasse) ||
                                std::any_of(eingaben.begin(), eingaben.end(),
                                            [&](const QWidget* w) { return ui::feldartVon(w) && !vonSeinerKlasse(w); });
        for (QWidget* w : eingaben) {
            ++felder;
            const QString wo = name + u'.' + (w->objectName().isEmpty() ? klassenname(w) : w->objectName());
            const auto art = ui::feldartVon(w);
            if (!art) {
                if (deklariert) fehlt(wo, QStringLiteral("ohne Feldart (%1)").arg(klassenname(w)));
                else offen.insert(name);
                continue;
            }
            auto* feld = qobject_cast<QLineEdit*>(w);
            if (!feld || !feld->isVisible() || !feld->isEnabled()) continue;
            tippeFeld(d, feld, *art, wo + u' ' + ui::feldartName(*art));
        }
    }

    // Runs one command: every dialog it shows is typed into, then cancelled.
    void loese(QAction* a) {
        QTimer diener;
        diener.setInterval(2);
        // A dialog opened by typing into another (a click that opens a picker): cancelled
        // at once. A timer of its own, as a timer does not fire while its slot runs.
        QTimer schliesser;
        schliesser.setInterval(2);
        QObject::connect(&schliesser, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (d && inArbeit && d != inArbeit)
                QMetaObject::invokeMethod(d, [p = QPointer<QDialog>(d)] { if (p) p->done(QDialog::Rejected); }, Qt::QueuedConnection);
        });
        QObject::connect(&diener, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || inArbeit) return;
            const bool zweiterVersuch = d->property("tipprundgangZu").toBool();
            if (!zweiterVersuch) {
                inArbeit = d;
                tippeDialog(d);
                inArbeit = nullptr;
            }
            d->setProperty("tipprundgangZu", true);
            QMetaObject::invokeMethod(
                d,
                [p = QPointer<QDialog>(d), zweiterVersuch] {
                    if (!p) return;
                    if (zweiterVersuch) p->done(QDialog::Rejected);
                    else p->reject();
                },
                Qt::QueuedConnection);
        });
        diener.start();
        schliesser.start();
        a->trigger();
        diener.stop();
        schliesser.stop();
    }

    void gehe() {
        for (QAction* a : f->MainMenu1().alle()) {
            if (a->menu() || a->isSeparator() || !test::erreichbar(a)) continue;
            // Leaving the program ends the walk's window.
            if (a->objectName() == QLatin1String("Beenden1")) continue;
            loese(a);
            QDir(b->meetFolder() + QStringLiteral("TEMP")).removeRecursively();
            QDir().mkpath(b->meetFolder() + QStringLiteral("TEMP"));
        }
        std::printf("%zu Dialoge, %d Eingabefelder, %d getippt; Felder noch ohne Feldart in %zu Dialogen:\n", dialoge.size(), felder,
                    getippt, offen.size());
        for (const QString& o : offen) std::printf("  %s\n", o.toUtf8().constData());
        if (!offen.empty()) ADD_FAILURE() << offen.size() << " Dialoge ohne deklarierte Felder (oben genannt)";
        for (const QString& x : fehler) ADD_FAILURE() << x.toStdString();
        EXPECT_GT(dialoge.size(), 50u);
    }
};

TEST_F(Tipprundgang, PoolMeetEveryFieldHasItsKindAndKeepsWhatWasTyped) {
    starte(false);
    gehe();
}

TEST_F(Tipprundgang, OpenWaterMeetEveryFieldHasItsKindAndKeepsWhatWasTyped) {
    starte(true);
    gehe();
}

} // namespace
} // namespace wellar
