#include "eingabefelder.h"

#include "boxeingang.h"
#include "eingabe.h"
#include "feldart.h"
#include "fensterfokus.h"
#include "hinweis.h"
#include "scaling.h"
#include "texte.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QVariant>

namespace wellar::ui {

namespace {

// Characters with a meaning in a Qt input mask; as literals they need a '\'.
const QString kQtMaskenzeichen = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{};");

QString qtLiteral(QChar c) { return kQtMaskenzeichen.contains(c) ? QStringLiteral("\\") + c : QString(c); }

// The field a window entered last: its visit lasts until another control of the
// window takes a key or a click, or the field is left. A window the window system
// has not activated gets no focus events, so a key or click is how entering and
// leaving show there.
constexpr char kBetretenesFeld[] = "wellarBetretenesFeld";
// The control of a window that took the last key, and whether that key was Tab.
// A field whose text its leaving step refused, until something is typed into it:
// no click or shortcut elsewhere in its window (but Abbruch and Hilfe) goes through.
constexpr char kAbgewiesenesFeld[] = "wellarAbgewiesenesFeld";
constexpr char kLetzteTaste[] = "wellarLetzteTaste";
constexpr char kLetzteTasteTab[] = "wellarLetzteTasteTab";
// On a window's handle: the fields follow its focus.
constexpr char kFolgtFeldern[] = "wellarFolgtFeldern";
// The multi-line text a window entered last, and on its handle: the texts follow its focus.
constexpr char kBetretenerText[] = "wellarBetretenerText";
constexpr char kFolgtTexten[] = "wellarFolgtTexten";

QLineEdit* betretenesFeld(const QWidget* fenster) {
    return qobject_cast<QLineEdit*>(imFenster(fenster, kBetretenesFeld));
}

bool istWeiterTaste(const QKeyEvent* k) {
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    return k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

// A button that drops what was typed (Abbruch) or only helps: it needs no valid field.
bool istAbbruchOderHilfe(const QWidget* w) {
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    if (!b) return false;
    const int kind = schalterKindVon(b);
    if (kind == skAbbruch || kind == skHilfe) return true;
    const QString text = QString(b->text()).remove(u'&').trimmed();
    for (const QString& s : {QStringLiteral("Abbruch"), QStringLiteral("Abbrechen"), QStringLiteral("Hilfe")})
        if (text.startsWith(s, Qt::CaseInsensitive) || b->objectName().contains(s, Qt::CaseInsensitive)) return true;
    return b->objectName() == QStringLiteral("HelpBtn");
}

// The entering and leaving step of a field, one visit at a time, however the
// field is entered (a click, Tab, Enter from the field before, the program, or a
// first key while the window system has not activated the window) and left (Tab,
// Enter, a click elsewhere, OK).
class Feldschritte : public QObject {
public:
    explicit Feldschritte(QLineEdit* feld) : QObject(feld), feld_(feld) {
        setObjectName(kName);
        feld->installEventFilter(this);
        // A text the program puts in (another record shown) is no longer the refused one;
        // the leave step judges it when the visit ends. The field's own steps re-forming
        // the refused text leave it refused.
        connect(feld, &QLineEdit::textChanged, this, [this] {
            if (!imSchritt_) nichtMehrAbgewiesen();
        });
    }

    static Feldschritte* von(const QObject* w) {
        // Only this class names its objects so.
        return w ? static_cast<Feldschritte*>(w->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly)) : nullptr;
    }

    void ergaenze(std::function<void()> betreten, std::function<bool()> verlassen) {
        if (betreten) betreten_ = std::move(betreten);
        if (verlassen) verlassen_ = std::move(verlassen);
    }

    bool eventFilter(QObject* obj, QEvent* e) override {
        if (obj != feld_) return false;
        switch (e->type()) {
        case QEvent::FocusIn: {
            const auto grund = static_cast<QFocusEvent*>(e)->reason();
            // The focus only passes through on its way back into a field of the window
            // that refused its text: not entered, so this field's leaving step cannot
            // refuse its own untouched text and take the focus back in turn.
            if (zurueckInsAbgewiesene()) break;
            if (!offen()) {
                const bool maus = grund == Qt::MouseFocusReason;
                betrete(maus);
                mausEintritt_ = maus && waehltBeimKlick();
            }
            // A Tab focus that comes with a window activated late: spaeteaktivierung.h.
            break;
        }
        case QEvent::FocusOut: {
            // Another window or a popup taking the focus does not leave the field.
            const auto grund = static_cast<QFocusEvent*>(e)->reason();
            if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason) break;
            if (drin_ && !verlasse()) {
                // Back into the field once the focus has moved, unless it was typed anew meanwhile.
                QTimer::singleShot(0, this, [this] { if (abgewiesen()) feld_->setFocus(Qt::OtherFocusReason); });
                break;
            }
            endeBesuch();
            break;
        }
        case QEvent::MouseButtonPress:
            if ((!offen() || weg_) && hatFensterfokus(feld_)) {
                betrete(true);
                mausEintritt_ = waehltBeimKlick();
            } else if (frisch_ && !geklickt_ && waehltBeimKlick()) {
                // The first click of a visit the program or the keyboard began selects
                // too; a second click places the cursor.
                mausEintritt_ = true;
            } else if (!mausEintritt_) {
                frisch_ = false;
            }
            geklickt_ = true;
            break;
        case QEvent::MouseButtonRelease:
            // The line edit placed the cursor at the click; the entering click selects,
            // or goes behind what the entering step put in.
            if (ansEnde_) {
                ansEnde_ = false;
                feld_->end(false);
            } else if (mausEintritt_) {
                mausEintritt_ = false;
                feld_->selectAll();
            }
            break;
        case QEvent::MouseButtonDblClick: frisch_ = false; break;
        case QEvent::KeyPress: {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (!offen() && hatFensterfokus(feld_)) {
                // Focus given while the window was not active brings no FocusIn: the
                // first key enters the field, so it lands under the mask.
                if (istWeiterTaste(k)) break;
                betrete();
            } else if (weg_ && hatFensterfokus(feld_) && !istWeiterTaste(k)) {
                betrete();
            }
            // Tab and Enter leave the field; a refused text keeps the focus and the key.
            if (istWeiterTaste(k) && (drin_ || abgewiesen()) && verlassen_) {
                if (!verlasse()) {
                    feld_->setFocus(Qt::OtherFocusReason);
                    return true;
                }
                break;
            }
            const bool aendert =
                (!k->text().isEmpty() && k->text().at(0).isPrint()) || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete;
            if (aendert) nichtMehrAbgewiesen();
            if (!frisch_) break;
            if (aendert) {
                // What entering selected is replaced or deleted, also before the selection shows.
                frisch_ = false;
                feld_->selectAll();
            } else if (k->key() == Qt::Key_Left || k->key() == Qt::Key_Right || k->key() == Qt::Key_Home || k->key() == Qt::Key_End) {
                frisch_ = false;
            }
            break;
        }
        default: break;
        }
        return false;
    }

    bool drin() const { return drin_; }
    bool offen() const { return drin_ && besucht(); }

    // `perKlick`: entered by a click, which places the cursor in a plain text.
    void betrete(bool perKlick = false) {
        folgeFokusImInaktivenFenster(feld_, kFolgtFeldern, fokusGewechselt);
        ohneAuswahl_ = weg_ = false;
        if (!drin_) {
            drin_ = true;
            imSchritt_ = true;
            if (betreten_) betreten_();
            imSchritt_ = false;
        }
        merkeImFenster(feld_->window(), kBetretenesFeld, feld_);
        geklickt_ = mausEintritt_ = false;
        ansEnde_ = false;
        if (ohneAuswahl_) {
            // The entering step put in the start of the value (a dialling prefix):
            // typing goes on behind it, however the field was entered.
            frisch_ = false;
            ansEnde_ = true;
            feld_->end(false);
            QTimer::singleShot(0, feld_, [this] {
                if (ansEnde_ && hatFensterfokus(feld_)) feld_->end(false);
                ansEnde_ = false;
            });
            return;
        }
        frisch_ = !(perKlick && klickSetztCursor());
        if (!frisch_) return;
        // After the line edit's own focus handling, which moves the cursor; only while
        // this visit lasts untouched (a step that sets the text clears its modified flag,
        // so a later visit must not be selected by this one's late call).
        const unsigned besuch = ++besuch_;
        QTimer::singleShot(0, feld_, [this, besuch] {
            if (besuch == besuch_ && frisch_ && hatFensterfokus(feld_) && !feld_->isModified()) feld_->selectAll();
        });
    }

    void ohneAuswahl() { ohneAuswahl_ = true; }
    bool cursorAmEnde() const { return ansEnde_; }

    void brichAb() {
        drin_ = false;
        nichtMehrAbgewiesen();
        endeBesuch();
    }

    // False when the leaving step refused the text; the visit then goes on.
    bool verlasse() {
        // Nothing typed since the text was refused: it stays refused, without a second
        // message, also where no focus event entered the field again after the message.
        if (abgewiesen()) return false;
        if (!drin_) return true;
        drin_ = false;
        imSchritt_ = true;
        const bool gut = !verlassen_ || verlassen_();
        imSchritt_ = false;
        if (!gut) {
            merkeImFenster(feld_->window(), kAbgewiesenesFeld, feld_);
            return false;
        }
        nichtMehrAbgewiesen();
        endeBesuch();
        return true;
    }

private:
    // A plain text (a declared text without a mask) entered by a click has the
    // cursor where it was clicked; every other kind is selected whole.
    bool klickSetztCursor() const {
        const auto art = feldartVon(feld_);
        return art && *art == Feldart::Text && feld_->inputMask().isEmpty();
    }
    bool waehltBeimKlick() const { return !klickSetztCursor() && !ansEnde_; }

    bool abgewiesen() const { return imFenster(feld_->window(), kAbgewiesenesFeld) == feld_; }

    bool zurueckInsAbgewiesene() const {
        auto* anderes = qobject_cast<QLineEdit*>(imFenster(feld_->window(), kAbgewiesenesFeld));
        return anderes && anderes != feld_ && anderes->isVisible() && anderes->isEnabled();
    }

    void nichtMehrAbgewiesen() {
        if (abgewiesen()) merkeImFenster(feld_->window(), kAbgewiesenesFeld, nullptr);
    }

    bool besucht() const { return betretenesFeld(feld_->window()) == feld_; }

    void endeBesuch() {
        ++besuch_;
        if (besucht()) merkeImFenster(feld_->window(), kBetretenesFeld, nullptr);
        frisch_ = mausEintritt_ = geklickt_ = weg_ = false;
    }

    // The focus left the entered field without a focus event (a window not active):
    // its leaving step still comes with the next key or click elsewhere, but a click
    // or key back in the field enters it anew.
    static void fokusGewechselt(QWidget* fenster, QWidget* neu) {
        QLineEdit* feld = betretenesFeld(fenster);
        if (!feld || !verlaesst(feld, neu)) return;
        if (auto* schritte = von(feld)) schritte->weg_ = true;
    }

    static inline const QString kName = QStringLiteral("wellar_feldschritte");
    QLineEdit* feld_;
    std::function<void()> betreten_;
    std::function<bool()> verlassen_;
    bool drin_ = false;         // entering step run, leaving step not yet
    bool frisch_ = false;       // entered, nothing typed or placed yet
    bool mausEintritt_ = false; // the click now under way selects
    bool geklickt_ = false;     // clicked during this visit
    bool ohneAuswahl_ = false;  // the entering step asked for the cursor at the end
    bool ansEnde_ = false;      // the cursor goes to the end once the entering click is done
    bool weg_ = false;          // the focus went elsewhere without a focus event
    unsigned besuch_ = 0;       // counts visits, so a late selection finds its own
    bool imSchritt_ = false;    // the entering or leaving step is running
};

// The steps of a multi-line text: one visit from the focus coming in to the focus
// going to another control of the window.
class Textschritte : public QObject {
public:
    Textschritte(QPlainTextEdit* feld, std::function<void(Qt::FocusReason)> betreten, std::function<void()> verlassen)
        : QObject(feld), feld_(feld), betreten_(std::move(betreten)), verlassen_(std::move(verlassen)) {
        setObjectName(kName);
        feld->installEventFilter(this);
    }

    static Textschritte* von(const QObject* w) {
        // Only this class names its objects so.
        return w ? static_cast<Textschritte*>(w->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly)) : nullptr;
    }

    bool eventFilter(QObject* obj, QEvent* e) override {
        if (obj != feld_) return false;
        switch (e->type()) {
        case QEvent::FocusIn: betrete(static_cast<QFocusEvent*>(e)->reason()); break;
        case QEvent::FocusOut: {
            const auto grund = static_cast<QFocusEvent*>(e)->reason();
            if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason) break;
            verlasse();
            break;
        }
        case QEvent::KeyPress:
            // Focus given while the window was not active brings no FocusIn.
            if (hatFensterfokus(feld_)) betrete(Qt::OtherFocusReason);
            break;
        default: break;
        }
        return false;
    }

    // The leaving step, once per visit.
    void verlasse() {
        if (!drin_) return;
        drin_ = false;
        if (imFenster(feld_->window(), kBetretenerText) == feld_) merkeImFenster(feld_->window(), kBetretenerText, nullptr);
        if (verlassen_) verlassen_();
    }

private:
    void betrete(Qt::FocusReason grund) {
        // A window the system has not activated sends no FocusOut: the text is left
        // when its focus moves on all the same.
        folgeFokusImInaktivenFenster(feld_, kFolgtTexten, fokusGewechselt);
        merkeImFenster(feld_->window(), kBetretenerText, feld_);
        if (drin_) return;
        drin_ = true;
        if (betreten_) betreten_(grund);
    }

    static void fokusGewechselt(QWidget* fenster, QWidget* neu) {
        auto* feld = qobject_cast<QPlainTextEdit*>(imFenster(fenster, kBetretenerText));
        if (!feld || !verlaesst(feld, neu)) return;
        if (auto* schritte = von(feld)) schritte->verlasse();
    }

    static inline const QString kName = QStringLiteral("wellar_textschritte");
    QPlainTextEdit* feld_;
    std::function<void(Qt::FocusReason)> betreten_;
    std::function<void()> verlassen_;
    bool drin_ = false;
};

class Namensfilter : public QObject {
public:
    explicit Namensfilter(QLineEdit* feld) : QObject(feld), feld_(feld) { feld->installEventFilter(this); }

    bool eventFilter(QObject* obj, QEvent* e) override {
        if (obj == feld_ && e->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(e)->text();
            for (QChar c : text)
                if (FilterForbiddenKey(c.unicode()) == 0) return true;
        }
        return false;
    }

private:
    QLineEdit* feld_;
};

Feldschritte* feldschritte(QLineEdit* feld) {
    if (auto* s = Feldschritte::von(feld)) return s;
    return new Feldschritte(feld);
}

// A key, click or shortcut that another control of the window takes leaves the
// entered field first, also where no focus event tells it: a text its step refuses
// keeps the focus, and the key or click is not passed on (OK stores nothing then).
// A plain line edit entered by Tab in a window that is not active has its text
// selected at its first key, as Qt does for an active window.
class Verlassensfilter : public QObject {
public:
    bool eventFilter(QObject* obj, QEvent* e) override {
        auto typ = e->type();
        // A quick second click comes as a double click; it presses a button as well.
        if (typ == QEvent::MouseButtonDblClick) typ = QEvent::MouseButtonPress;
        if (typ != QEvent::KeyPress && typ != QEvent::MouseButtonPress && typ != QEvent::Shortcut) return false;
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w) return false;
        QWidget* fenster = w->window();
        if (typ == QEvent::KeyPress) {
            if (!hatFensterfokus(w)) return false;
            waehleNachTabAus(fenster, w, static_cast<QKeyEvent*>(e));
        }
        if (istAbbruchOderHilfe(w)) return false;
        if (auto* abgewiesen = qobject_cast<QLineEdit*>(imFenster(fenster, kAbgewiesenesFeld));
            abgewiesen && typ != QEvent::KeyPress && abgewiesen != w && !abgewiesen->isAncestorOf(w)) {
            abgewiesen->setFocus(Qt::OtherFocusReason);
            return true;
        }
        QLineEdit* feld = betretenesFeld(fenster);
        if (!feld || feld == w || feld->isAncestorOf(w)) return false;
        // A click that leaves the focus in the field (on a label, a list's inside) does not leave it.
        if (typ == QEvent::MouseButtonPress && fenster->focusWidget() == feld && !qobject_cast<QAbstractButton*>(w)) return false;
        auto* schritte = Feldschritte::von(feld);
        if (!schritte || schritte->verlasse()) {
            merkeImFenster(fenster, kBetretenesFeld, nullptr);
            return false;
        }
        feld->setFocus(Qt::OtherFocusReason);
        return true;
    }

private:
    static void waehleNachTabAus(QWidget* fenster, QWidget* w, const QKeyEvent* k) {
        const QVariant letzte = fenster->property(kLetzteTaste);
        auto* feld = qobject_cast<QLineEdit*>(w);
        if (feld && letzte.isValid() && letzte.value<QObject*>() != w && fenster->property(kLetzteTasteTab).toBool() &&
            !fenster->isActiveWindow() && !Feldschritte::von(feld) && !feld->isReadOnly() &&
            !qobject_cast<QAbstractSpinBox*>(feld->parentWidget()) && !qobject_cast<QComboBox*>(feld->parentWidget()))
            feld->selectAll();
        fenster->setProperty(kLetzteTaste, QVariant::fromValue<QObject*>(w));
        fenster->setProperty(kLetzteTasteTab, k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab);
    }
};

void installiereVerlassensfilter() {
    static QPointer<Verlassensfilter> verlassen;
    if (!verlassen && QCoreApplication::instance()) {
        verlassen = new Verlassensfilter;
        verlassen->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(verlassen);
    }
}

} // namespace

void alsEingabefeld(QLineEdit* feld, std::function<void()> beimBetreten) {
    installiereVerlassensfilter();
    feldschritte(feld)->ergaenze(std::move(beimBetreten), {});
}

void setzeEingabemaske(QLineEdit* feld, const QString& maske) {
    feld->setInputMask(qtEingabemaske(maske));
    alsEingabefeld(feld);
}

QString maskentext(const QLineEdit* feld) {
    // A password field shows only its echo characters.
    QString t = feld->echoMode() == QLineEdit::Normal ? feld->displayText() : feld->text();
    const QString maske = feld->inputMask();
    const qsizetype semi = maske.lastIndexOf(u';');
    if (semi >= 0 && semi + 1 < maske.size()) t.replace(maske.at(semi + 1), u' ');
    return t;
}

void setzeMaskentext(QLineEdit* feld, const QString& text) {
    const QString maske = feld->inputMask();
    const qsizetype semi = maske.lastIndexOf(u';');
    QString t = text;
    if (semi >= 0 && semi + 1 < maske.size()) t.replace(u' ', maske.at(semi + 1));
    feld->setText(t);
}

std::optional<QTime> uhrzeitAusText(const QString& text) {
    static const QRegularExpression muster(QStringLiteral("^ *(\\d{1,2}) *: *(\\d\\d)$"));
    const auto m = muster.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const int h = m.captured(1).toInt(), min = m.captured(2).toInt();
    if (h > 23 || min > 59) return std::nullopt;
    return QTime(h, min);
}

QString uhrzeitText(QTime t) { return t.toString(QStringLiteral("hh:mm")); }

std::optional<QDate> datumAusText(const QString& text, int vonJahr, int bisJahr) {
    // Day and month may be typed with one digit, the place left blank.
    static const QRegularExpression deutsch(QStringLiteral("^ *(\\d{1,2}) *\\. *(\\d{1,2}) *\\.(\\d{4})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})- *(\\d{1,2}) *- *(\\d{1,2}) *$"));
    QDate d;
    if (const auto m = deutsch.match(text); m.hasMatch()) d = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    else if (const auto i = iso.match(text); i.hasMatch()) d = QDate(i.captured(1).toInt(), i.captured(2).toInt(), i.captured(3).toInt());
    if (!d.isValid() || d.year() < vonJahr || d.year() > bisJahr) return std::nullopt;
    return d;
}

bool weiseZurueck(QLineEdit* feld, const QString& meldung) {
    zeigeFehler(meldung);
    feld->setFocus(Qt::OtherFocusReason);
    feld->selectAll();
    return false;
}

bool pruefeUhrzeitfeld(QLineEdit* feld, bool leerVorStunde) {
    const auto t = uhrzeitAusText(maskentext(feld));
    if (!t) return weiseZurueck(feld, kMeldungUhrzeit);
    feld->setText(leerVorStunde ? QStringLiteral("%1:%2").arg(t->hour(), 2, 10, QLatin1Char(' ')).arg(t->minute(), 2, 10, QLatin1Char('0'))
                                : uhrzeitText(*t));
    return true;
}

bool istLeer(const QLineEdit* feld) {
    QLineEdit leer;
    leer.setInputMask(feld->inputMask());
    return feld->text() == leer.text();
}

bool pruefeDatumsfeld(QLineEdit* feld, int vonJahr, int bisJahr, bool leerErlaubt) {
    if (leerErlaubt && istLeer(feld)) return true;
    const QString text = maskentext(feld);
    const auto d = datumAusText(text, vonJahr, bisJahr);
    if (!d) return weiseZurueck(feld, kMeldungDatum);
    feld->setText(d->toString(text.contains(u'-') ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("dd.MM.yyyy")));
    return true;
}

int feldbreite(const QLineEdit* feld, const QString& muster) {
    const QFontMetrics fm = feld->fontMetrics();
    const QMargins tm = feld->textMargins(), cm = feld->contentsMargins();
    const int rahmen = feld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, feld);
    // The line edit keeps two pixels beside its text and room for the cursor.
    return fm.horizontalAdvance(muster) + fm.averageCharWidth() + 2 * 2 + 2 * rahmen + tm.left() + tm.right() + cm.left() +
           cm.right() + 2;
}

void zeigeTexteGanz(QComboBox* box, const QStringList& texte) {
    const QFontMetrics fm(box->font());
    int text = 0;
    for (const QString& t : texte) text = std::max(text, fm.horizontalAdvance(t));
    QStyleOptionComboBox o;
    o.initFrom(box);
    o.frame = box->hasFrame();
    box->setMinimumWidth(box->style()->sizeFromContents(QStyle::CT_ComboBox, &o, QSize(text + 4, fm.height()), box).width());
}

QString qtEingabemaske(const QString& maske) {
    // Split off the two trailing fields; a '\' escapes the next character.
    QString muster;
    QStringList felder;
    QString aktuell;
    for (qsizetype i = 0; i < maske.size(); ++i) {
        const QChar c = maske.at(i);
        if (c == u'\\' && felder.isEmpty() && i + 1 < maske.size()) {
            aktuell += c;
            aktuell += maske.at(++i);
        } else if (c == u';' && felder.size() < 2) {
            felder.append(aktuell);
            aktuell.clear();
        } else {
            aktuell += c;
        }
    }
    felder.append(aktuell);
    muster = felder.first();
    const QChar leer = felder.size() > 2 && !felder.at(2).isEmpty() ? felder.at(2).at(0) : QChar(u'_');

    QString qt;
    for (qsizetype i = 0; i < muster.size(); ++i) {
        const QChar c = muster.at(i);
        switch (c.unicode()) {
        case u'0': qt += u'9'; break;  // required digit
        case u'9': qt += u'0'; break;  // optional digit
        case u'#': qt += u'#'; break;  // optional digit or sign
        case u'L': qt += u'A'; break;  // required letter
        case u'l': qt += u'a'; break;
        case u'A': qt += u'N'; break;  // required letter or digit
        case u'a': qt += u'n'; break;
        case u'C': qt += u'X'; break;  // required character
        case u'c': qt += u'x'; break;
        case u'>': qt += u'>'; break;
        case u'<':
            if (i + 1 < muster.size() && muster.at(i + 1) == u'>') {
                qt += u'!';
                ++i;
            } else {
                qt += u'<';
            }
            break;
        case u'!': break;  // "blanks in front": Qt has no such switch
        case u'/': qt += u'.'; break;
        case u'_': qt += u' '; break;
        case u'\\':
            if (i + 1 < muster.size()) qt += qtLiteral(muster.at(++i));
            break;
        default: qt += qtLiteral(c);
        }
    }
    return qt + u';' + leer;
}

void BeginTimeEdit(QLineEdit* feld, Zeitform form) {
    // The separators stand at fixed places of a time with its leading blank; a time
    // shown without it (" 0:00,00" trimmed) would lose digits and be refused on leaving.
    QString zeit = feld->text();
    if (zeit.contains(u',')) zeit = zeit.rightJustified(form == Zeitform::Minuten ? 8 : 11, u' ');
    zeigeZiffern(feld, form == Zeitform::Minuten ? kZeitmaskeMinuten : kZeitmaskeStunden, StripTimeSeparators(zeit, form));
}

bool EndTimeEdit(QLineEdit* feld, Zeitform form) {
    QString zeit = nimmZiffern(feld);
    // Unfilled places are blanks, so a field without digits stays the empty time.
    if (TrimBlanks(zeit).isEmpty()) zeit = QString(form == Zeitform::Minuten ? 6 : 8, u' ');
    const bool gueltig = FormatTimeInput(zeit, form);
    feld->setText(zeit);
    return gueltig;
}

void zeigeZiffern(QLineEdit* feld, const QString& maske, const QString& ziffern) {
    feld->setInputMask(qtEingabemaske(maske));
    feld->setText(ziffern);
}

QString nimmZiffern(QLineEdit* feld) {
    // Qt leaves the unfilled places out of the text.
    const QString t = feld->text();
    feld->setInputMask(QString());
    return t;
}

void BeginAmountEdit(QLineEdit* feld, const QString& maske) { zeigeZiffern(feld, maske, betragsziffern(feld->text())); }

void EndAmountEdit(QLineEdit* feld) { feld->setText(betragstext(nimmZiffern(feld))); }

bool hatFensterfokus(const QWidget* w) { return w && w->window()->focusWidget() == w; }

void waehleAllesNachFokus(QLineEdit* feld) {
    // After the line edit's own focus handling, which moves the cursor.
    QTimer::singleShot(0, feld, [f = QPointer<QLineEdit>(feld)] {
        if (f && hatFensterfokus(f) && !f->isModified()) f->selectAll();
    });
}

void mitFeldschritten(QLineEdit* feld, std::function<void()> betreten, std::function<bool()> verlassen) {
    installiereVerlassensfilter();
    auto* schritte = feldschritte(feld);
    schritte->ergaenze(std::move(betreten), std::move(verlassen));
    // A field that already has the focus is entered at once.
    if (hatFensterfokus(feld) && !schritte->offen()) schritte->betrete();
}

bool hatFeldschritte(const QWidget* feld) { return Feldschritte::von(feld) != nullptr; }

QLineEdit* abgewiesenesFeld(const QWidget* fenster) {
    return fenster ? qobject_cast<QLineEdit*>(imFenster(fenster->window(), kAbgewiesenesFeld)) : nullptr;
}

void mitTextschritten(QPlainTextEdit* feld, std::function<void(Qt::FocusReason)> betreten, std::function<void()> verlassen) {
    new Textschritte(feld, std::move(betreten), std::move(verlassen));
}

void betreteOhneAuswahl(QLineEdit* feld) {
    if (auto* schritte = Feldschritte::von(feld)) schritte->ohneAuswahl();
}

void mitPlatzhalter(QLineEdit* feld, const QString& platzhalter, std::function<bool()> verlassen) {
    mitFeldschritten(
        feld,
        [feld, platzhalter] {
            if (TrimBlanks(feld->text()) == platzhalter) feld->clear();
        },
        [feld, platzhalter, verlassen] {
            if (TrimBlanks(feld->text()).isEmpty()) feld->setText(platzhalter);
            return !verlassen || verlassen();
        });
}

void betreteFeld(QWidget* feld) {
    if (!feld) return;
    feld->setFocus(Qt::OtherFocusReason);
    auto* zeile = qobject_cast<QLineEdit*>(feld);
    if (!zeile) {
        betreteBox(feld);
        return;
    }
    // Without an active window no FocusIn came: the field is entered here. A
    // plain text field is selected too, so what is typed replaces it.
    auto* schritte = Feldschritte::von(zeile);
    if (schritte && !schritte->offen()) schritte->betrete();
    if (!schritte || !schritte->cursorAmEnde()) zeile->selectAll();
}

bool verlasseFeld(QWidget* feld) {
    if (auto* text = Textschritte::von(feld)) {
        text->verlasse();
        return true;
    }
    auto* schritte = Feldschritte::von(feld);
    if (!schritte || schritte->verlasse()) return true;
    feld->setFocus(Qt::OtherFocusReason);
    return false;
}

bool pruefeFeldBeimOK(QLineEdit* feld, const std::function<bool()>& pruefung) {
    if (imFenster(feld->window(), kAbgewiesenesFeld) == feld) {
        // Its message has been shown; the user corrects the field first.
        feld->setFocus(Qt::OtherFocusReason);
        feld->selectAll();
        return false;
    }
    if (!verlasseFeld(feld)) return false;
    return !pruefung || pruefung();
}

void brichFeldAb(QLineEdit* feld) {
    if (auto* schritte = Feldschritte::von(feld)) schritte->brichAb();
    feld->setInputMask(QString());
}

void alsZeitfeld(QLineEdit* feld, std::function<Zeitform()> form) {
    mitFeldschritten(
        feld, [feld, form] { BeginTimeEdit(feld, form()); }, [feld, form] { return EndTimeEdit(feld, form()); });
}

void alsBetragsfeld(QLineEdit* feld) {
    mitFeldschritten(
        feld, [feld] { BeginAmountEdit(feld); },
        [feld] {
            EndAmountEdit(feld);
            return true;
        });
}

void alsNamensfeld(QLineEdit* feld) { new Namensfilter(feld); }

} // namespace wellar::ui
