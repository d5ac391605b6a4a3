#include "feldgrenzen.h"

#include "feldart.h"
#include "hinweis.h"
#include "spaeteaktivierung.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QValidator>

namespace wellar::ui {

namespace {

// On a line edit (and its box): its text is kept in capitals.
constexpr char kGross[] = "wellarGrossbuchstaben";
// On a line edit: the characters it refuses (a separator of the file its text goes into).
constexpr char kVerboten[] = "wellarOhneZeichen";

// The first character of `text` that `z` refuses, or none.
QChar verbotenesZeichen(const QObject* z, const QString& text) {
    const QString verboten = z ? z->property(kVerboten).toString() : QString();
    for (QChar c : text)
        if (verboten.contains(c)) return c;
    return {};
}

QString meldungZeichen(const QString& c) { return QStringLiteral("Das Zeichen \"%1\" ist in diesem Feld nicht möglich !").arg(c); }

bool istSteuerzeichen(QChar c) {
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

bool hatSteuerzeichen(const QString& s) {
    for (QChar c : s)
        if (istSteuerzeichen(c)) return true;
    return false;
}

// The text of a line edit as one line; a field whose dialog checks it with a validator
// of its own (digits only) refuses a line break there already.
class EineZeile : public QValidator {
public:
    explicit EineZeile(QObject* eltern) : QValidator(eltern) { setObjectName(kName); }
    static inline const QString kName = QStringLiteral("wellar_eine_zeile");

    State validate(QString& text, int& pos) const override {
        if (!verbotenesZeichen(parent(), text).isNull()) return Invalid;
        if (const QObject* z = parent(); z && z->property(kGross).toBool() && text != text.toUpper()) {
            const qsizetype davor = text.left(pos).toUpper().size();
            text = text.toUpper();
            pos = int(std::min(text.size(), davor));
        }
        if (!hatSteuerzeichen(text)) return Acceptable;
        // The cursor stays behind what stood before it.
        const qsizetype davor = alsEineZeile(text.left(pos)).size();
        text = alsEineZeile(text);
        pos = int(std::min(text.size(), davor));
        return Acceptable;
    }
};

bool inZahlbox(const QLineEdit* z) { return qobject_cast<const QAbstractSpinBox*>(z->parentWidget()) != nullptr; }

// The line a key or a paste goes into: a line edit (not a spin box's), or the line of an
// editable combo box.
QLineEdit* zeileVon(QObject* obj) {
    if (auto* z = qobject_cast<QLineEdit*>(obj)) return inZahlbox(z) ? nullptr : z;
    if (auto* box = qobject_cast<QComboBox*>(obj)) return box->isEditable() ? box->lineEdit() : nullptr;
    return nullptr;
}

// The validator that keeps a field on one line, where the field has no validator of its own.
void sichereEineZeile(QLineEdit* z) {
    if (inZahlbox(z) || z->validator()) return;
    auto* v = z->findChild<EineZeile*>(EineZeile::kName, Qt::FindDirectChildrenOnly);
    z->setValidator(v ? v : new EineZeile(z));
}

bool istTippen(const QKeyEvent* k) {
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString t = k->text();
    return !t.isEmpty() && t.at(0).isPrint();
}

// Whether the key or control `obj` takes keys in its window now.
bool nimmtTasten(QObject* obj, QLineEdit* z) {
    auto* w = qobject_cast<QWidget*>(obj);
    if (!w) return false;
    const QWidget* fokus = w->window()->focusWidget();
    return fokus == w || fokus == z;
}

QString mitEingefuegtem(const QLineEdit* z, const QString& neu) {
    QString t = z->text();
    if (z->hasSelectedText()) return t.replace(z->selectionStart(), z->selectedText().size(), neu);
    return t.insert(z->cursorPosition(), neu);
}

// A paste, whatever brought it (Ctrl+V, the context menu): as one line, and only
// where all of it fits.
void fuegeEin(QLineEdit* z, const QString& roh) {
    if (z->isReadOnly()) return;
    const QString text = alsEineZeile(roh);
    if (const QChar c = verbotenesZeichen(z, text); !c.isNull()) {
        zeigeFehler(meldungZeichen(c));
        return;
    }
    if (z->inputMask().isEmpty() && mitEingefuegtem(z, text).size() > z->maxLength()) {
        zeigeFehler(meldungFeldVoll(z->maxLength()));
        return;
    }
    z->insert(text);
}

// Whether `zeichen` has a place in an empty field under the field's mask.
bool passtInDieMaske(const QLineEdit* z, const QString& zeichen) {
    QLineEdit probe;
    probe.setInputMask(z->inputMask());
    const QString leer = probe.text();
    probe.setCursorPosition(0);
    probe.insert(zeichen);
    return probe.text() != leer;
}

class Feldgrenzen : public QObject {
public:
    bool eventFilter(QObject* obj, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Polish:
        case QEvent::FocusIn:
            if (auto* z = qobject_cast<QLineEdit*>(obj)) sichereEineZeile(z);
            break;
        case QEvent::KeyPress: return druck(obj, static_cast<QKeyEvent*>(e));
        case QEvent::KeyRelease: los(obj, static_cast<QKeyEvent*>(e)); break;
        case QEvent::ContextMenu: return kontextmenue(obj, static_cast<QContextMenuEvent*>(e));
        default: break;
        }
        return false;
    }

private:
    // What a field held when a key went in, to see when it is let go whether the key
    // changed anything.
    struct Bild {
        QPointer<QLineEdit> zeile;
        QString text, tasten;
        int cursor = 0, auswahlAb = -1, auswahl = 0;
    };
    QHash<int, Bild> bilder_;

    static Bild bildVon(QLineEdit* z, const QString& tasten) {
        return Bild{z, z->text(), tasten, z->cursorPosition(), z->selectionStart(), int(z->selectedText().size())};
    }

    bool druck(QObject* obj, QKeyEvent* k) {
        QLineEdit* z = zeileVon(obj);
        if (!z || z->isReadOnly() || !nimmtTasten(obj, z)) return false;
        sichereEineZeile(z);
        if (k->matches(QKeySequence::Paste)) {
            // Qt would cut what does not fit, and its length counts the line breaks.
            fuegeEin(z, QGuiApplication::clipboard()->text());
            return true;
        }
        if (!istTippen(k)) return false;
        if (z->inputMask().isEmpty() && mitEingefuegtem(z, k->text()).size() > z->maxLength()) raeumePolsterWeg(z);
        bilder_.insert(k->key(), bildVon(z, k->text()));
        return false;
    }

    // Blank padding a fixed-width value brought into the field (shown as nothing) makes
    // no room for keys: it goes, and the cursor stays in the text that is left.
    static void raeumePolsterWeg(QLineEdit* z) {
        QString t = z->text();
        qsizetype n = t.size();
        while (n > 0 && t.at(n - 1) == u' ') --n;
        if (n == t.size()) return;
        const int cursor = std::min(z->cursorPosition(), int(n));
        const int ab = z->selectionStart();
        const int laenge = int(z->selectedText().size());
        t.truncate(n);
        const bool geaendert = z->isModified();
        z->setText(t);
        z->setModified(geaendert);
        if (ab >= 0 && ab < n) z->setSelection(ab, std::min(laenge, int(n) - ab));
        else z->setCursorPosition(cursor);
    }

    void los(QObject* obj, QKeyEvent* k) {
        if (!istTippen(k)) return;
        const auto it = bilder_.find(k->key());
        if (it == bilder_.end()) return;
        // A key of the window system comes to the field's window first and then to the
        // field: the picture waits for the field.
        if (it->zeile && zeileVon(obj) != it->zeile) return;
        const Bild b = *it;
        bilder_.erase(it);
        QLineEdit* z = b.zeile;
        if (!z) return;
        // The key changed something: it was taken.
        if (z->text() != b.text || z->cursorPosition() != b.cursor || z->selectionStart() != b.auswahlAb ||
            int(z->selectedText().size()) != b.auswahl)
            return;
        if (!z->inputMask().isEmpty()) {
            // A character the mask has a place for finds the field full; one it has no
            // place for at all is said only where the field takes whole numbers (a time
            // typed with its separators drops them, as it always did).
            if (passtInDieMaske(z, b.tasten)) zeigeFehler(meldungFeldVoll(feldplaetze(z)));
            else if (feldartVon(z) == Feldart::Ganzzahl) zeigeFehler(meldungKeineGanzzahl());
            return;
        }
        if (const QChar c = verbotenesZeichen(z, b.tasten); !c.isNull()) {
            zeigeFehler(meldungZeichen(c));
            return;
        }
        QString ganz = b.text;
        if (b.auswahlAb >= 0) ganz.replace(b.auswahlAb, b.auswahl, b.tasten);
        else ganz.insert(b.cursor, b.tasten);
        if (ganz.size() > z->maxLength()) {
            zeigeFehler(meldungFeldVoll(z->maxLength()));
            return;
        }
        // A check of the dialog's own refused the character (a letter in a field of digits).
        if (const QValidator* v = z->validator(); v && v->objectName() != EineZeile::kName) {
            int pos = b.cursor;
            if (v->validate(ganz, pos) != QValidator::Invalid) return;
            zeigeFehler(feldartVon(z) == Feldart::Ganzzahl ? meldungKeineGanzzahl() : meldungZeichen(b.tasten));
        }
    }

    static bool kontextmenue(QObject* obj, QContextMenuEvent* e) {
        auto* z = qobject_cast<QLineEdit*>(obj);
        if (!z || inZahlbox(z) || z->contextMenuPolicy() != Qt::DefaultContextMenu) return false;
        // The line edit's own menu, whose "Einfügen" pastes as a key does.
        QMenu* menu = z->createStandardContextMenu();
        if (!menu) return false;
        if (QAction* einfuegen = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
            QObject::disconnect(einfuegen, &QAction::triggered, nullptr, nullptr);
            QObject::connect(einfuegen, &QAction::triggered, z,
                             [p = QPointer<QLineEdit>(z)] { if (p) fuegeEin(p, QGuiApplication::clipboard()->text()); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(e->globalPos());
        return true;
    }
};

} // namespace

QString alsEineZeile(const QString& text) {
    if (!hatSteuerzeichen(text)) return text;
    QString out;
    out.reserve(text.size());
    bool luecke = false;
    for (QChar c : text) {
        if (istSteuerzeichen(c)) {
            luecke = true;
            continue;
        }
        if (luecke && !out.isEmpty()) out += u' ';
        luecke = false;
        out += c;
    }
    return out;
}

QString meldungFeldVoll(int zeichen) {
    return zeichen == 1 ? QStringLiteral("Dieses Feld nimmt nur ein Zeichen auf !")
                        : QStringLiteral("Dieses Feld nimmt höchstens %1 Zeichen auf !").arg(zeichen);
}

int feldplaetze(const QLineEdit* feld) {
    const QString maske = feld->inputMask().section(u';', 0, 0);
    if (maske.isEmpty()) return feld->maxLength();
    static const QString plaetze = QStringLiteral("AaNnXx90DdHhBb#");
    int n = 0;
    for (qsizetype i = 0; i < maske.size(); ++i) {
        if (maske.at(i) == u'\\') ++i;
        else if (plaetze.contains(maske.at(i))) ++n;
    }
    return n;
}

void inGrossbuchstaben(QLineEdit* feld) {
    feld->setProperty(kGross, true);
    sichereEineZeile(feld);
    // What it shows already.
    if (feld->text() != feld->text().toUpper()) feld->setText(feld->text().toUpper());
}

void ohneZeichen(QLineEdit* feld, const QString& zeichen) {
    feld->setProperty(kVerboten, zeichen);
    sichereEineZeile(feld);
}

void inGrossbuchstaben(QComboBox* box) {
    box->setProperty(kGross, true);
    if (box->lineEdit()) inGrossbuchstaben(box->lineEdit());
}

bool istInGrossbuchstaben(const QWidget* feld) {
    if (!feld) return false;
    if (feld->property(kGross).toBool()) return true;
    const auto* box = qobject_cast<const QComboBox*>(feld);
    return box && box->lineEdit() && box->lineEdit()->property(kGross).toBool();
}

void installiereFeldgrenzen() {
    static QPointer<Feldgrenzen> filter;
    if (!filter && QCoreApplication::instance()) {
        filter = new Feldgrenzen;
        filter->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
    installiereSpaeteAktivierung();
}

Q_COREAPP_STARTUP_FUNCTION(installiereFeldgrenzen)

} // namespace wellar::ui
