#include "feldart.h"

#include "eingabefelder.h"
#include "hinweis.h"
#include "texte.h"
#include "wertfeld.h"
#include "zeitpruefung.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QVariant>

namespace wellar::ui {

namespace {

// The kind stays on the widget as a property.
constexpr char kFeldart[] = "wellarFeldart";
constexpr char kNichtBehalten[] = "wellarNichtBehalten";
constexpr char kPlatzhalter[] = "wellarPlatzhalter";

// The text the program shows in the field for a value not known, when it has one.
bool istPlatzhalter(const QLineEdit* feld, const QString& text) {
    const QVariant p = feld->property(kPlatzhalter);
    return p.isValid() && TrimBlanks(text) == p.toString();
}

void merke(QWidget* feld, Feldart art) { feld->setProperty(kFeldart, static_cast<int>(art)); }

// The form of a time field, asked when its value is read.
class Zeitformquelle : public QObject {
public:
    Zeitformquelle(QObject* feld, std::function<Zeitform()> form) : QObject(feld), form_(std::move(form)) {
        setObjectName(kName);
    }
    static std::optional<Zeitform> von(const QObject* feld) {
        // Only this class names its objects so.
        const auto* q = static_cast<const Zeitformquelle*>(feld->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
        if (!q || !q->form_) return std::nullopt;
        return q->form_();
    }

private:
    static inline const QString kName = QStringLiteral("wellar_zeitform");
    std::function<Zeitform()> form_;
};

const QString kMeldungGanzzahl = QStringLiteral("Bitte geben Sie eine ganze Zahl ein !");
const QString kMeldungZahl = QStringLiteral("Bitte geben Sie eine gültige Zahl ein !");

// Brings a field into view: the page of a tab or stacked widget it lies on, the part
// of a scroll area.
void zeigeFeld(QWidget* feld) {
    for (QWidget* w = feld; w && !w->isWindow(); w = w->parentWidget()) {
        auto* stapel = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (!stapel) continue;
        if (auto* reiter = qobject_cast<QTabWidget*>(stapel->parentWidget())) reiter->setCurrentWidget(w);
        else stapel->setCurrentWidget(w);
    }
    for (QWidget* w = feld->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (auto* rollbereich = qobject_cast<QScrollArea*>(w)) rollbereich->ensureWidgetVisible(feld);
}

// The digit places of a field's mask: "hh:mm" has four, a whole date eight.
int ziffernstellenVon(const QLineEdit* feld) {
    const QString maske = feld->inputMask().section(u';', 0, 0);
    int n = 0;
    for (qsizetype i = 0; i < maske.size(); ++i) {
        if (maske.at(i) == u'\\') ++i;
        else if (maske.at(i) == u'9' || maske.at(i) == u'0') ++n;
    }
    return n;
}

// The leave step of a whole number. Without a mask a letter stays in the text; under a
// digit mask a key the mask refuses still deletes what entering selected (a letter
// typed over a finish-judge mark leaves its place empty). Either is refused, never
// taken as 0; a masked field the user has not typed into passes as the program set it.
bool pruefeGanzzahlfeld(QLineEdit* feld) {
    static const QRegularExpression ganz(QStringLiteral("^[+-]?\\d*$"));
    if (istPlatzhalter(feld, feld->text())) return true;
    const bool maskiert = !feld->inputMask().isEmpty();
    const bool gut = maskiert ? !feld->isModified() || feld->hasAcceptableInput() : ganz.match(TrimBlanks(feld->text())).hasMatch();
    return gut || weiseZurueck(feld, kMeldungGanzzahl);
}

// The box a line edit belongs to, or the line edit itself.
const QWidget* eigentuemer(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w) && w->parentWidget() &&
        (qobject_cast<const QComboBox*>(w->parentWidget()) || qobject_cast<const QAbstractSpinBox*>(w->parentWidget())))
        return w->parentWidget();
    return w;
}

} // namespace

QString feldartName(Feldart art) {
    switch (art) {
    case Feldart::Zeit: return QStringLiteral("Zeit");
    case Feldart::Ergebnis: return QStringLiteral("Ergebnis");
    case Feldart::Datum: return QStringLiteral("Datum");
    case Feldart::Uhrzeit: return QStringLiteral("Uhrzeit");
    case Feldart::Jahr: return QStringLiteral("Jahr");
    case Feldart::Betrag: return QStringLiteral("Betrag");
    case Feldart::Ganzzahl: return QStringLiteral("Ganzzahl");
    case Feldart::Faktor: return QStringLiteral("Faktor");
    case Feldart::Telefon: return QStringLiteral("Telefon");
    case Feldart::Text: return QStringLiteral("Text");
    }
    return {};
}

namespace {

void deklariereZeile(QLineEdit* feld, Feldart art, const QString& maske) {
    merke(feld, art);
    // Steps the dialog gave the field before are kept (asked before the entering
    // step below joins them).
    const bool eigeneSchritte = hatFeldschritte(feld);
    if (!maske.isEmpty()) feld->setInputMask(qtEingabemaske(maske));
    // A masked field and every kind but plain text is selected whole however it is
    // entered; a click into plain text places the cursor.
    if (art != Feldart::Text || !maske.isEmpty()) alsEingabefeld(feld);
    if (eigeneSchritte) return;
    switch (art) {
    case Feldart::Zeit:
        // With a mask of its own the dialog edits the digits itself.
        if (maske.isEmpty()) alsZeitfeld(feld, [] { return Zeitform::Minuten; });
        break;
    case Feldart::Ergebnis: alsBetragsfeld(feld); break;
    case Feldart::Uhrzeit:
        // A clock time "hh:mm" is refused on leaving; a field the mask keeps empty passes.
        if (ziffernstellenVon(feld) == 4)
            mitFeldschritten(feld, {}, [feld] { return istLeer(feld) || pruefeUhrzeitfeld(feld, feld->inputMask().startsWith(u'0')); });
        break;
    case Feldart::Datum:
        if (ziffernstellenVon(feld) == 8) mitFeldschritten(feld, {}, [feld] { return pruefeDatumsfeld(feld, 1900, 2099, true); });
        break;
    case Feldart::Ganzzahl: mitFeldschritten(feld, {}, [feld] { return pruefeGanzzahlfeld(feld); }); break;
    default: break;
    }
}

} // namespace

void deklariereFeld(Wertfeld* feld, Feldart art, const QString& maske) { deklariereZeile(feld, art, maske); }

void deklariereFeld(QLineEdit* feld, Textart art, const QString& maske) {
    deklariereZeile(feld, art == Textart::Telefon ? Feldart::Telefon : Feldart::Text, maske);
}

void deklariereZiffernfeld(Wertfeld* feld, const QString& maske) {
    merke(feld, Feldart::Ganzzahl);
    mitFeldschritten(
        feld, [feld, maske] { zeigeZiffern(feld, maske, TrimBlanks(feld->angezeigt())); },
        [feld] {
            if (!pruefeGanzzahlfeld(feld)) return false;
            feld->setText(TrimBlanks(nimmZiffern(feld)));
            return true;
        });
}

void erlaubePlatzhalter(Wertfeld* feld, const QString& platzhalter) { feld->setProperty(kPlatzhalter, platzhalter); }

void deklariereZeitfeld(Wertfeld* feld, std::function<Zeitform()> form) {
    merke(feld, Feldart::Zeit);
    delete feld->findChild<QObject*>(QStringLiteral("wellar_zeitform"), Qt::FindDirectChildrenOnly);
    new Zeitformquelle(feld, form);
    const bool eigeneSchritte = hatFeldschritte(feld);
    alsEingabefeld(feld);
    if (!eigeneSchritte) alsZeitfeld(feld, std::move(form));
}

void deklariereFeld(QComboBox* box, Feldart art) {
    merke(box, art);
    if (box->lineEdit()) alsEingabefeld(box->lineEdit());
}

void deklariereFeld(QComboBox* box, Textart art) { deklariereFeld(box, art == Textart::Telefon ? Feldart::Telefon : Feldart::Text); }

void deklariereFeld(QAbstractSpinBox* feld, Feldart art) { merke(feld, art); }

void merkeFeldart(QWidget* feld, Feldart art) { merke(feld, art); }

void merkeFeldart(Wertfeld* feld, Feldart art) { merke(feld, art); }

void deklariereFeld(QTextEdit* feld) { merke(feld, Feldart::Text); }

void deklariereFeld(QPlainTextEdit* feld) { merke(feld, Feldart::Text); }

void nichtBehalten(QWidget* feld, const QString& grund) { feld->setProperty(kNichtBehalten, grund); }

void nichtBehalten(std::initializer_list<QWidget*> felder, const QString& grund) {
    for (QWidget* f : felder) nichtBehalten(f, grund);
}

bool wirdBehalten(const QWidget* feld) { return feld && !eigentuemer(feld)->property(kNichtBehalten).isValid(); }

QString nichtBehaltenGrund(const QWidget* feld) { return feld ? eigentuemer(feld)->property(kNichtBehalten).toString() : QString(); }

std::optional<Feldart> feldartVon(const QWidget* feld) {
    if (!feld) return std::nullopt;
    const QWidget* w = eigentuemer(feld);
    const QVariant v = w->property(kFeldart);
    if (v.isValid()) return static_cast<Feldart>(v.toInt());
    // A spin box and a multi-line text are of one kind by their class, with Qt's own
    // steps: whole numbers, decimal numbers, text.
    if (qobject_cast<const QSpinBox*>(w)) return Feldart::Ganzzahl;
    if (qobject_cast<const QDoubleSpinBox*>(w)) return Feldart::Faktor;
    if (qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)) return Feldart::Text;
    return std::nullopt;
}

bool istEingabefeld(const QWidget* w) {
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return eigentuemer(w) == w && !e->isReadOnly();
    if (const auto* c = qobject_cast<const QComboBox*>(w)) return c->isEditable();
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w)) return !s->isReadOnly();
    if (const auto* t = qobject_cast<const QTextEdit*>(w)) return !t->isReadOnly();
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(w)) return !p->isReadOnly();
    return false;
}

bool hatFormDerArt(const QLineEdit* feld, const QString& text) {
    const auto art = feldartVon(feld);
    if (!art || istPlatzhalter(feld, text)) return true;
    switch (*art) {
    case Feldart::Zeit: {
        // A field without a form of its own: the hour form is the longer text.
        const Zeitform form = Zeitformquelle::von(feld).value_or(text.size() > 8 ? Zeitform::Stunden : Zeitform::Minuten);
        return PruefeZeittext(text, form);
    }
    case Feldart::Ergebnis: return PruefeErgebnistext(text);
    case Feldart::Datum:
        if (ziffernstellenVon(feld) != 8 || istLeer(feld) || datumAusText(maskentext(feld))) return true;
        zeigeFehler(kMeldungDatum);
        return false;
    case Feldart::Uhrzeit:
        if (ziffernstellenVon(feld) != 4 || istLeer(feld) || uhrzeitAusText(maskentext(feld))) return true;
        zeigeFehler(kMeldungUhrzeit);
        return false;
    case Feldart::Ganzzahl: {
        static const QRegularExpression ganz(QStringLiteral("^[+-]?\\d*$"));
        // Under a mask, the places it requires filled once the user typed (a key the mask
        // refuses deletes what entering selected).
        const bool pflichtstellen = feld->inputMask().isEmpty() || !feld->isModified() || feld->hasAcceptableInput();
        if (pflichtstellen && ganz.match(TrimBlanks(feld->inputMask().isEmpty() ? text : maskentext(feld))).hasMatch()) return true;
        zeigeFehler(kMeldungGanzzahl);
        return false;
    }
    case Feldart::Faktor: {
        // A decimal number (under a mask its places typed, blanks left out).
        static const QRegularExpression zahl(QStringLiteral("^[+-]?\\d*([.,]\\d*)?$"));
        const QString ziffern = QString(feld->inputMask().isEmpty() ? text : maskentext(feld)).remove(u' ');
        if (zahl.match(ziffern).hasMatch()) return true;
        zeigeFehler(kMeldungZahl);
        return false;
    }
    default: return true;
    }
}

std::optional<QString> feldwert(QLineEdit* feld) {
    if (!pruefeFeldBeimOK(feld)) return std::nullopt;
    const QString text = feld->text();
    if (!hatFormDerArt(feld, text)) {
        zeigeFeld(feld);
        betreteFeld(feld);
        return std::nullopt;
    }
    return text;
}

QString meldungKeineGanzzahl() { return kMeldungGanzzahl; }

void waehleAlleZeilen(QAbstractItemView* liste) { liste->selectAll(); }

} // namespace wellar::ui
