#include "eingabefelder.h"

#include "eingabe.h"
#include "texte.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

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

class Feldfilter : public QObject {
public:
    enum class Art { Zeit, Betrag, Name };

    Feldfilter(QLineEdit* feld, Art art, std::function<Zeitform()> form = {})
        : QObject(feld), feld_(feld), art_(art), form_(std::move(form)) {
        feld->installEventFilter(this);
        // A field that already has the focus starts editing at once.
        if (art_ != Art::Name && hatFensterfokus(feld)) {
            beginne();
            waehleAllesNachFokus(feld_);
        }
    }

    bool eventFilter(QObject* obj, QEvent* e) override {
        if (obj != feld_) return false;
        switch (e->type()) {
        case QEvent::FocusIn:
            if (art_ != Art::Name && !inBearbeitung_) {
                beginne();
                // Entered by keyboard (or as the first field): the digits are
                // selected, so typing replaces them; a click places the cursor.
                if (static_cast<QFocusEvent*>(e)->reason() != Qt::MouseFocusReason) waehleAllesNachFokus(feld_);
            }
            break;
        case QEvent::FocusOut: {
            // Another window or a popup taking the focus does not leave the field.
            const auto grund = static_cast<QFocusEvent*>(e)->reason();
            if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason) break;
            if (art_ != Art::Name && inBearbeitung_) beende();
            break;
        }
        case QEvent::KeyPress:
            // Focus given while the window was not active brings no FocusIn: the
            // first key starts editing, so it lands under the mask.
            if (art_ != Art::Name && !inBearbeitung_ && hatFensterfokus(feld_)) {
                const QString text = static_cast<QKeyEvent*>(e)->text();
                if (!text.isEmpty() && text.at(0).isPrint()) {
                    beginne();
                    feld_->selectAll();
                }
            }
            if (art_ == Art::Name) {
                const QString text = static_cast<QKeyEvent*>(e)->text();
                for (QChar c : text)
                    if (FilterForbiddenKey(c.unicode()) == 0) return true;
            }
            break;
        default: break;
        }
        return false;
    }

private:
    void beginne() {
        inBearbeitung_ = true;
        if (art_ == Art::Zeit) BeginTimeEdit(feld_, form_());
        else BeginAmountEdit(feld_);
    }

    void beende() {
        inBearbeitung_ = false;
        if (art_ == Art::Betrag) {
            EndAmountEdit(feld_);
            return;
        }
        if (!EndTimeEdit(feld_, form_()))
            QTimer::singleShot(0, feld_, [f = QPointer<QLineEdit>(feld_)] { if (f) f->setFocus(Qt::OtherFocusReason); });
    }

    QLineEdit* feld_;
    Art art_;
    std::function<Zeitform()> form_;
    bool inBearbeitung_ = false;
};

} // namespace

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

void alsZeitfeld(QLineEdit* feld, std::function<Zeitform()> form) {
    new Feldfilter(feld, Feldfilter::Art::Zeit, std::move(form));
}

void alsBetragsfeld(QLineEdit* feld) { new Feldfilter(feld, Feldfilter::Art::Betrag); }

void alsNamensfeld(QLineEdit* feld) { new Feldfilter(feld, Feldfilter::Art::Name); }

} // namespace wellar::ui
