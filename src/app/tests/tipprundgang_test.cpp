// Typing into every field of every dialog the commands open: each command of the
// classic menu of a pool meet and an open-water meet is triggered, and every dialog
// that shows is searched for the fields a user types into. Each must have its kind
// declared; into each visible one a valid value of its kind is typed with real keys,
// entered by a click, by Tab, by Enter from the field before and by the program's
// focus, in an active window and in one the window system has not activated, each
// time over the value before; then one invalid value. What the field gives back
// after its leave step is compared; a click into a plain text places the cursor, and
// what is typed goes in there. Spin boxes get a number of their range typed over a
// preset and give it back as their value; editable combo boxes one of their entries
// (or free text) and give it back as their text. Then the dialog's own buttons that
// open further dialogs are pressed (not those that end it, help, print or delete), and
// every dialog they open is typed into the same way and cancelled. The dialog is
// cancelled afterwards.
#include "hauptfenster.h"
#include "rundganghilfen.h"

#include "eingabefelder.h"
#include "eingabewege.h"
#include "feldart.h"
#include "hinweis.h"
#include "meetbuilder.h"
#include "menues.h"
#include "scaling.h"
#include "widgettest.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

namespace wellar {
namespace {

using test::klassenname;
using test::Weg;
using test::wegName;
using ui::Feldart;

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

// A field as the walk types into it: the control that takes the focus (a line edit,
// an editable combo box or a spin box), the line the keys and clicks go into, what
// the field gives back after its leave step, and how its value before is put back.
struct Ziel {
    QWidget* fokus = nullptr;
    QLineEdit* zeile = nullptr;
    std::function<QString()> wert;
    std::function<bool()> vorgabe;  // sets a preset other than the value typed; false when the dialog puts it back
    std::function<QString()> gezeigt;  // a box's number as it shows
};

// A spin box: a number of its range, typed over a preset it differs from in its
// first digit, so a click that placed the cursor instead of selecting shows.
std::optional<std::pair<Ziel, Fall>> zahlfeld(QAbstractSpinBox* box, QLineEdit* zeile) {
    if (auto* s = qobject_cast<QSpinBox*>(box)) {
        int soll = s->minimum();
        // Small: a dialog may hold a number below another (a first heat below the last).
        for (const int v : {12, 7, 3, 2, 1, s->maximum()})
            if (v >= s->minimum() && v <= s->maximum() && v != s->value()) {
                soll = v;
                break;
            }
        if (s->minimum() == s->maximum()) return std::nullopt;
        const int vorgabe = soll != s->maximum() ? s->maximum() : s->minimum();
        Ziel z{s, zeile, [s] { return QString::number(s->value()); }, [s, vorgabe] {
                    s->setValue(vorgabe);
                    return s->value() == vorgabe;
                },
               [s] { return QString::number(s->locale().toInt(s->cleanText())); }};
        const QString zu = QString::number(s->maximum() + 1);
        Fall f{QString::number(soll), [soll](const QString& w) { return w == QString::number(soll); },
               s->maximum() < 99999 ? zu : QString()};
        return std::pair{z, f};
    }
    if (auto* s = qobject_cast<QDoubleSpinBox*>(box)) {
        if (s->minimum() >= s->maximum()) return std::nullopt;
        const auto text = [s](double v) {
            QLocale l = s->locale();
            l.setNumberOptions(QLocale::OmitGroupSeparator);
            return l.toString(v, 'f', s->decimals());
        };
        double soll = 2.5;
        if (soll < s->minimum() || soll > s->maximum() || qFuzzyCompare(soll, s->value())) soll = s->minimum() + (s->maximum() - s->minimum()) / 2;
        const double vorgabe = s->maximum();
        Ziel z{s, zeile, [s, text] { return text(s->value()); },
               [s, vorgabe] {
                   s->setValue(vorgabe);
                   return qFuzzyCompare(s->value(), vorgabe);
               },
               [s, text] { return text(s->locale().toDouble(s->cleanText())); }};
        const QString getippt = text(soll);
        Fall f{getippt, [getippt](const QString& w) { return w == getippt; }, {}};
        return std::pair{z, f};
    }
    return std::nullopt;  // a date or clock spin box: none in the dialogs
}

// An editable combo box: one of its entries other than its text, else free text.
std::pair<Ziel, Fall> kombifeld(QComboBox* box, Feldart art) {
    Ziel z{box, box->lineEdit(), [box] { return box->currentText(); }, {}};
    if (art != Feldart::Text) return {z, fallVon(box->lineEdit(), art)};
    QString t = QStringLiteral("Abcd");
    for (int i = 0; i < box->count(); ++i)
        if (!box->itemText(i).trimmed().isEmpty() && box->itemText(i) != box->currentText()) {
            t = box->itemText(i);
            break;
        }
    t = t.left(box->lineEdit()->maxLength());
    return {z, Fall{t, [t](const QString& x) { return x.trimmed().compare(t.trimmed(), Qt::CaseInsensitive) == 0; }, {}}};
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
bool betrete(const Ziel& z, Weg weg) {
    QWidget* fenster = z.fokus->window();
    switch (weg) {
    case Weg::Klick:
        if (fenster->focusWidget() == z.fokus)
            if (QWidget* vor = vorgaenger(z.fokus)) vor->setFocus(Qt::OtherFocusReason);
        QTest::mouseClick(z.zeile, Qt::LeftButton, {}, klickpunkt(z.zeile));
        break;
    case Weg::Programm: ui::betreteFeld(z.fokus); break;
    case Weg::Tab:
    case Weg::Enter: {
        QWidget* vor = vorgaenger(z.fokus);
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
    return fenster->focusWidget() == z.fokus;
}

// A button of a dialog that the walk presses: one that opens more (a dialog, a
// picker), not one that ends the dialog, helps, prints, sends or deletes, found by
// its kind and its text.
bool oeffnetWeiteres(const QAbstractButton* k) {
    if (!qobject_cast<const QPushButton*>(k) && !qobject_cast<const QToolButton*>(k)) return false;
    if (k->isCheckable()) return false;
    const int kind = ui::schalterKindVon(k);
    if (kind > 0) return false;  // OK, Abbruch, Hilfe, Ja, Nein, Ende …
    if (const auto* p = qobject_cast<const QPushButton*>(k); p && p->isDefault()) return false;
    static const QRegularExpression schluss(
            QStringLiteral("^(ok|abbruch|abbrechen|schlie(ß|ss)en|ende|beenden|hilfe|zurück|fertig|weiter|ja|nein|übernehmen|speichern)\\b|"
                           "druck|drucken|l(ö|oe)sch|entfern|leeren|zurücksetzen|senden|versenden|mail|upload|hochladen|start|"
                           "export|import|einlesen|erstellen|anlegen|initialis|berechne|sortier|setzen|verteil|aktualis|übertrag"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const QString text = QString(k->text()).remove(u'&').trimmed() + u' ' + k->toolTip();
    return !text.contains(schluss) && !k->objectName().contains(schluss);
}

class Tipprundgang : public test::RundgangTest {
protected:
    int meldungen = 0;
    QString letzteMeldung;
    // What the walk found: dialogs, fields, typed fields; the faults, each once.
    std::set<QString> dialoge;
    int felder = 0, getippt = 0, knoepfe = 0;
    std::set<QString> fehler;
    std::set<QString> offen;  // dialogs whose fields are not declared yet
    // The dialogs being typed into, the innermost last: a dialog that shows above
    // them by anything but a pressed button is cancelled at once.
    QList<QPointer<QDialog>> inArbeit;
    // A button of the walk is pressed: the dialog it opens is the walk's next one.
    bool knopfOffen = false;

    int zeige(const Meldung& m) override {
        ++meldungen;
        letzteMeldung = m.text;
        if (m.text.endsWith(QLatin1String("Daten sichern ?"))) return mrAbbruch;
        return m.vorgabe;
    }

    void starte(bool freiwasser) {
        b = test::kleinesRundgangMeet(QStringLiteral("TIPPEN"), freiwasser);
        starteFenster();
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
    static bool verlasse(const Ziel& z, bool aktivesFenster) {
        if (!aktivesFenster) return ui::verlasseFeld(z.zeile);
        QTest::keyClick(z.fokus, Qt::Key_Tab);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return z.fokus->window()->focusWidget() != z.fokus;
    }

    // What a line edit gives back; a password field shows its text hidden.
    static Ziel zeilenziel(QLineEdit* feld) {
        return {feld, feld, [feld] { return feld->echoMode() == QLineEdit::Normal ? ui::maskentext(feld) : feld->text(); }, {}};
    }

    // A text field that checks what it is given (an internet or e-mail address) takes
    // one of the later samples: the first its leave step accepts, typed by the program's
    // focus, is the field's value, and what the step makes of it is what every way of
    // typing it must give. False when no sample is accepted.
    bool waehleText(const Ziel& z, bool aktivesFenster, Fall& fall, bool& geprueft) {
        QLineEdit* feld = z.zeile;
        const QString proben[] = {QStringLiteral("Abcd"), QStringLiteral("abc.de"), QStringLiteral("abc@abc.de")};
        for (const QString& p : proben) {
            const QString probe = p.left(feld->maxLength());
            ui::betreteFeld(feld);
            QTest::keyClicks(feld, probe);
            const bool ok = verlasse(z, aktivesFenster);
            if (!ok) continue;
            const QString soll = feld->text().trimmed();
            fall.tasten = probe;
            fall.richtig = [soll](const QString& x) { return x.trimmed().compare(soll, Qt::CaseInsensitive) == 0; };
            geprueft = &p != &proben[0];
            return true;
        }
        return false;
    }

    // `textprobe`: a line edit of plain text, whose sample the walk chooses first.
    void tippeFeld(QDialog* d, const Ziel& z, Fall fall, Feldart art, const QString& wo, bool textprobe) {
        QLineEdit* feld = z.zeile;
        if (fall.tasten.isEmpty()) return;
        ++getippt;
        const auto erreichbar = [&z] { return z.fokus->isVisible() && z.fokus->isEnabled(); };
        for (const bool aktivesFenster : {true, false}) {
            aktiv(d, aktivesFenster);
            bool geprueft = false;  // a text the field checks
            if (textprobe && !waehleText(z, aktivesFenster, fall, geprueft)) {
                fehlt(wo, QStringLiteral("nimmt keinen Text an: %1").arg(letzteMeldung));
                return;
            }
            for (const Weg weg : {Weg::Klick, Weg::Tab, Weg::Enter, Weg::Programm}) {
                const QString ort = QStringLiteral("%1 %2 %3").arg(wo, QString::fromLatin1(wegName(weg)),
                                                                    aktivesFenster ? QStringLiteral("aktiv") : QStringLiteral("inaktiv"));
                if (!erreichbar()) continue;
                if (z.vorgabe) z.vorgabe();
                if (!betrete(z, weg)) continue;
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
                // The keys go where the window system sends them: to the focus widget.
                QTest::keyClicks(z.fokus, fall.tasten);
                // A valid value fills every place its mask requires: only then do Enter
                // and leaving the field count as done.
                if (!feld->inputMask().isEmpty() && !feld->hasAcceptableInput())
                    fehlt(ort, QStringLiteral("\"%1\" füllt die Maske \"%2\" nicht").arg(fall.tasten, feld->inputMask()));
                const bool angenommen = verlasse(z, aktivesFenster);
                const QString text = z.wert();
                if (!angenommen)
                    fehlt(ort, QStringLiteral("\"%1\" abgewiesen: %2").arg(fall.tasten, letzteMeldung));
                else if (eingefuegt ? !text.contains(eingefuegt->trimmed(), Qt::CaseInsensitive) : !fall.richtig(text))
                    fehlt(ort, QStringLiteral("\"%1\" getippt, \"%2\" erhalten (Fokus bei %3)")
                                       .arg(fall.tasten, text, d->focusWidget() ? d->focusWidget()->objectName() : QString()));
            }
            if (fall.ungueltig.isEmpty() || !erreichbar() || !betrete(z, Weg::Programm)) continue;
            const QString ort = wo + (aktivesFenster ? QStringLiteral(" aktiv") : QStringLiteral(" inaktiv"));
            QTest::keyClicks(z.fokus, fall.ungueltig);
            if (!z.gezeigt) {
                const bool angenommen = verlasse(z, aktivesFenster);
                QCoreApplication::sendPostedEvents();
                // Refused: the field keeps the focus.
                if (angenommen || d->focusWidget() != feld)
                    fehlt(ort, QStringLiteral("\"%1\" nicht abgewiesen, \"%2\" erhalten").arg(fall.ungueltig, ui::maskentext(feld)));
            } else {
                // A box refuses the keys that leave its range: it gives back what it shows.
                verlasse(z, aktivesFenster);
                if (z.wert() == fall.ungueltig || z.wert() != z.gezeigt())
                    fehlt(ort, QStringLiteral("\"%1\" getippt: zeigt \"%2\", gibt \"%3\"").arg(fall.ungueltig, z.gezeigt(), z.wert()));
            }
            // A valid value again, so leaving the field later passes.
            ui::betreteFeld(z.fokus);
            QTest::keyClicks(z.fokus, fall.tasten);
            verlasse(z, aktivesFenster);
        }
    }

    void tippeDialog(QDialog* d, int tiefe = 0) {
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
            if (!w->isVisible() || !w->isEnabled()) continue;
            const QString ort = wo + u' ' + ui::feldartName(*art);
            if (auto* feld = qobject_cast<QLineEdit*>(w)) {
                tippeFeld(d, zeilenziel(feld), fallVon(feld, *art), *art, ort, *art == Feldart::Text);
            } else if (auto* box = qobject_cast<QComboBox*>(w); box && box->lineEdit()) {
                const auto [z, fall] = kombifeld(box, *art);
                tippeFeld(d, z, fall, *art, ort, false);
            } else if (auto* zahl = qobject_cast<QAbstractSpinBox*>(w)) {
                // A step control (a section's quick choice) or a number the dialog holds
                // to another field puts a preset back at once: no value is typed there.
                // The spin box's line edit: the one child line edit it has; one that
                // takes no keys is chosen with the arrows only.
                if (auto* zeile = zahl->findChild<QLineEdit*>(); zeile && !zeile->isReadOnly())
                    if (const auto zf = zahlfeld(zahl, zeile)) {
                        if (zf->first.vorgabe()) tippeFeld(d, zf->first, zf->second, *art, ort, false);
                    }
            }
        }
        if (tiefe < 1) drueckeKnoepfe(d, tiefe);
    }

    // Presses each enabled button of the dialog that opens more; every dialog that
    // shows then is typed into and cancelled.
    void drueckeKnoepfe(QDialog* d, int tiefe) {
        QList<QPointer<QAbstractButton>> liste;
        for (QAbstractButton* k : d->findChildren<QAbstractButton*>())
            if (k->window() == d && oeffnetWeiteres(k)) liste << k;
        for (const QPointer<QAbstractButton>& k : liste) {
            if (!k || !d->isVisible() || !k->isVisible() || !k->isEnabled()) continue;
            ++knoepfe;
            const QList<QWidget*> vorher = QApplication::topLevelWidgets();
            QTimer diener;
            diener.setInterval(2);
            QObject::connect(&diener, &QTimer::timeout, [this, d, tiefe, &diener] {
                auto* neu = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!neu || neu == d || inArbeit.contains(neu)) return;
                diener.stop();
                knopfOffen = false;
                // Qt's own dialogs (a file picker) have no fields of ours: cancelled.
                if (klassenname(neu).startsWith(u'Q')) schliesse(neu, [] {});
                else schliesse(neu, [this, neu, tiefe] { tippeDialog(neu, tiefe + 1); });
            });
            diener.start();
            knopfOffen = true;
            k->click();
            knopfOffen = false;
            diener.stop();
            // A window the button showed beside the dialog goes again.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && !vorher.contains(w)) w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Types into a dialog (through `tippen`) once, then cancels it; a dialog that asks
    // on its cancel is ended without asking.
    void schliesse(QDialog* d, const std::function<void()>& tippen) {
        const bool zweiterVersuch = d->property("tipprundgangZu").toBool();
        if (!zweiterVersuch) {
            // Taken off again also when an error ends the typing (the program's
            // handler shows it and goes on).
            struct Fertig {
                QList<QPointer<QDialog>>& liste;
                qsizetype n;
                ~Fertig() { liste.resize(n); }
            } fertig{inArbeit, inArbeit.size()};
            inArbeit << d;
            tippen();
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
            if (d && !inArbeit.isEmpty() && !inArbeit.contains(d) && !knopfOffen)
                QMetaObject::invokeMethod(d, [p = QPointer<QDialog>(d)] { if (p) p->done(QDialog::Rejected); }, Qt::QueuedConnection);
        });
        QObject::connect(&diener, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || !inArbeit.isEmpty()) return;
            schliesse(d, [this, d] { tippeDialog(d); });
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
        std::printf("%zu Dialoge, %d Eingabefelder, %d getippt, %d Knöpfe gedrückt; Felder noch ohne Feldart in %zu Dialogen:\n",
                    dialoge.size(), felder, getippt, knoepfe, offen.size());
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
