#include "eingabefelder.h"

#include "eingabe.h"
#include "hinweis.h"
#include "texte.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>
#include <QVariant>

namespace wellar::ui {

namespace {

// Characters with a meaning in a Qt input mask; as literals they need a '\'.
const QString kQtMaskenzeichen = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{};");

QString qtLiteral(QChar c) { return kQtMaskenzeichen.contains(c) ? QStringLiteral("\\") + c : QString(c); }

// The digits a masked field holds; Qt leaves the unfilled places out.
QString ziffernOhneMaske(QLineEdit* feld) {
    const QString t = feld->text();
    feld->setInputMask(QString());
    return t;
}

// The entering and leaving step of a field, each run once per visit. In an
// active window they follow the focus events; a window the system has not
// activated gets no focus events, so the field is entered at its first key (or
// by betreteFeld) and left when the dialog calls verlasseFeld (OK, Enter).
class Feldschritte : public QObject {
public:
    Feldschritte(QLineEdit* feld, std::function<void()> betreten, std::function<bool()> verlassen)
        : QObject(feld), feld_(feld), betreten_(std::move(betreten)), verlassen_(std::move(verlassen)) {
        setObjectName(kName);
        feld->installEventFilter(this);
        // A field that already has the focus is entered at once.
        if (hatFensterfokus(feld)) {
            betrete();
            waehleAllesNachFokus(feld_);
        }
    }

    static Feldschritte* von(const QWidget* w) {
        // Only this class names its objects so.
        return w ? static_cast<Feldschritte*>(w->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly)) : nullptr;
    }

    bool eventFilter(QObject* obj, QEvent* e) override {
        if (obj != feld_) return false;
        switch (e->type()) {
        case QEvent::FocusIn:
            if (!drin_) {
                betrete();
                // Entered by keyboard or by the program: all selected, so typing
                // replaces it; a click places the cursor.
                if (static_cast<QFocusEvent*>(e)->reason() != Qt::MouseFocusReason) waehleAllesNachFokus(feld_);
            }
            break;
        case QEvent::FocusOut: {
            // Another window or a popup taking the focus does not leave the field.
            const auto grund = static_cast<QFocusEvent*>(e)->reason();
            if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason) break;
            if (drin_ && !verlasse())
                QTimer::singleShot(0, feld_, [f = QPointer<QLineEdit>(feld_)] { if (f) f->setFocus(Qt::OtherFocusReason); });
            break;
        }
        case QEvent::KeyPress:
            // Focus given while the window was not active brings no FocusIn: the
            // first key enters the field, so it lands under the mask.
            if (!drin_ && hatFensterfokus(feld_)) {
                const QString text = static_cast<QKeyEvent*>(e)->text();
                if (!text.isEmpty() && text.at(0).isPrint()) {
                    betrete();
                    feld_->selectAll();
                }
            }
            break;
        default: break;
        }
        return false;
    }

    bool drin() const { return drin_; }

    void betrete() {
        drin_ = true;
        if (betreten_) betreten_();
    }

    void brichAb() { drin_ = false; }

    // False when the leaving step refused the text.
    bool verlasse() {
        if (!drin_) return true;
        drin_ = false;
        return !verlassen_ || verlassen_();
    }

private:
    static inline const QString kName = QStringLiteral("wellar_feldschritte");
    QLineEdit* feld_;
    std::function<void()> betreten_;
    std::function<bool()> verlassen_;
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

// The field a window entered last. A window the window system has not activated
// gets no focus events, so a key or click for another field is how entering shows.
constexpr char kBetretenesFeld[] = "wellarBetretenesFeld";

class Eintrittsfilter : public QObject {
public:
    Eintrittsfilter(QLineEdit* feld, std::function<void()> beimBetreten)
        : QObject(feld), feld_(feld), beimBetreten_(std::move(beimBetreten)) {
        setObjectName(QStringLiteral("Eintrittsfilter"));
        feld->installEventFilter(this);
    }

    bool eventFilter(QObject* obj, QEvent* e) override {
        if (obj != feld_) return false;
        switch (e->type()) {
        case QEvent::FocusIn:
            if (!betreten()) {
                betrete();
                mausEintritt_ = static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason;
            }
            break;
        case QEvent::FocusOut: {
            const auto grund = static_cast<QFocusEvent*>(e)->reason();
            if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason) break;
            if (betreten()) feld_->window()->setProperty(kBetretenesFeld, QVariant());
            frisch_ = mausEintritt_ = false;
            break;
        }
        case QEvent::MouseButtonPress:
            if (!betreten() && hatFensterfokus(feld_)) {
                betrete();
                mausEintritt_ = true;
            } else if (!mausEintritt_) {
                frisch_ = false;  // a second click places the cursor
            }
            break;
        case QEvent::MouseButtonRelease:
            // The line edit placed the cursor at the click; the entering click selects.
            if (mausEintritt_) {
                mausEintritt_ = false;
                feld_->selectAll();
            }
            break;
        case QEvent::MouseButtonDblClick: frisch_ = false; break;
        case QEvent::KeyPress: {
            if (!betreten() && hatFensterfokus(feld_)) betrete();
            if (!frisch_) break;
            const auto* k = static_cast<QKeyEvent*>(e);
            if ((!k->text().isEmpty() && k->text().at(0).isPrint()) || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete) {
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

private:
    bool betreten() const { return feld_->window()->property(kBetretenesFeld).value<QObject*>() == feld_; }

    void betrete() {
        feld_->window()->setProperty(kBetretenesFeld, QVariant::fromValue<QObject*>(feld_));
        if (beimBetreten_) beimBetreten_();
        frisch_ = true;
        waehleAllesNachFokus(feld_);
    }

    QLineEdit* feld_;
    std::function<void()> beimBetreten_;
    bool frisch_ = false;       // entered, nothing typed or placed yet
    bool mausEintritt_ = false; // entered by the click now under way
};

// A key or click that another control of the window takes leaves the entered
// field, also where no focus event tells it.
class Verlassensfilter : public QObject {
public:
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::MouseButtonPress) return false;
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w || !hatFensterfokus(w)) return false;
        QWidget* fenster = w->window();
        const QVariant v = fenster->property(kBetretenesFeld);
        if (v.isValid() && v.value<QObject*>() != w) fenster->setProperty(kBetretenesFeld, QVariant());
        return false;
    }
};

} // namespace

void alsEingabefeld(QLineEdit* feld, std::function<void()> beimBetreten) {
    static QPointer<Verlassensfilter> verlassen;
    if (!verlassen && QCoreApplication::instance()) {
        verlassen = new Verlassensfilter;
        verlassen->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(verlassen);
    }
    if (!feld->findChild<Eintrittsfilter*>(QStringLiteral("Eintrittsfilter"), Qt::FindDirectChildrenOnly))
        new Eintrittsfilter(feld, std::move(beimBetreten));
}

void setzeEingabemaske(QLineEdit* feld, const QString& maske) {
    feld->setInputMask(qtEingabemaske(maske));
    alsEingabefeld(feld);
}

QString maskentext(const QLineEdit* feld) {
    QString t = feld->displayText();
    const QString maske = feld->inputMask();
    const qsizetype semi = maske.lastIndexOf(u';');
    if (semi >= 0 && semi + 1 < maske.size()) t.replace(maske.at(semi + 1), u' ');
    return t;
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
    const QString ziffern = StripTimeSeparators(feld->text(), form);
    feld->setInputMask(qtEingabemaske(form == Zeitform::Minuten ? kZeitmaskeMinuten : kZeitmaskeStunden));
    feld->setText(ziffern);
}

bool EndTimeEdit(QLineEdit* feld, Zeitform form) {
    QString zeit = ziffernOhneMaske(feld);
    // Unfilled places are blanks, so a field without digits stays the empty time.
    if (TrimBlanks(zeit).isEmpty()) zeit = QString(form == Zeitform::Minuten ? 6 : 8, u' ');
    const bool gueltig = FormatTimeInput(zeit, form);
    feld->setText(zeit);
    return gueltig;
}

void BeginAmountEdit(QLineEdit* feld) {
    const QString ziffern = betragsziffern(feld->text());
    feld->setInputMask(qtEingabemaske(kBetragsmaske));
    feld->setText(ziffern);
}

void EndAmountEdit(QLineEdit* feld) { feld->setText(betragstext(ziffernOhneMaske(feld))); }

bool hatFensterfokus(const QWidget* w) { return w && w->window()->focusWidget() == w; }

void waehleAllesNachFokus(QLineEdit* feld) {
    // After the line edit's own focus handling, which moves the cursor.
    QTimer::singleShot(0, feld, [f = QPointer<QLineEdit>(feld)] {
        if (f && hatFensterfokus(f) && !f->isModified()) f->selectAll();
    });
}

void mitFeldschritten(QLineEdit* feld, std::function<void()> betreten, std::function<bool()> verlassen) {
    new Feldschritte(feld, std::move(betreten), std::move(verlassen));
}

bool hatFeldschritte(const QWidget* feld) { return Feldschritte::von(feld) != nullptr; }

void betreteFeld(QWidget* feld) {
    if (!feld) return;
    feld->setFocus(Qt::OtherFocusReason);
    auto* schritte = Feldschritte::von(feld);
    if (!schritte) return;
    // Without an active window no FocusIn came: the field is entered here.
    if (!schritte->drin()) schritte->betrete();
    static_cast<QLineEdit*>(feld)->selectAll();
}

bool verlasseFeld(QWidget* feld) {
    auto* schritte = Feldschritte::von(feld);
    if (!schritte || schritte->verlasse()) return true;
    feld->setFocus(Qt::OtherFocusReason);
    return false;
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
