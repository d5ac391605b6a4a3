#include "tastenvorlauf.h"

#include "fenstertasten.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <array>
#include <deque>
#include <vector>

namespace wellar::ui {

namespace {

struct GehalteneTaste {
    QPointer<QWidget> fenster;  // the window it was typed for
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool autoRepeat;
    int count;
};

struct OffeneFrage {
    QPointer<QWidget> form;
    QPointer<QWidget> vorher;  // the window the user typed into before it
    bool bereit = false;       // on screen: keys from now on are answers
};

// The top-level widget of a key's receiver: a widget, or the window system's
// window that a key from the keyboard reaches first.
QWidget* fensterVon(QObject* obj) {
    if (auto* w = qobject_cast<QWidget*>(obj)) return w->window();
    if (auto* fenster = qobject_cast<QWindow*>(obj))
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == fenster) return w;
    return nullptr;
}

class Tastenvorlauf : public QObject {
public:
    static Tastenvorlauf& instanz() {
        static QPointer<Tastenvorlauf> v;
        if (!v) {
            v = new Tastenvorlauf;
            v->setParent(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(v);
        }
        return *v;
    }

    std::vector<OffeneFrage> fragen;

    // A question is about to be shown: this filter acts first (before the fields'
    // filters installed since), and the keys typed ahead of it that are still on their
    // way to a window it is going to block, which Qt would drop, are held here.
    void nimmFrage(QDialog& frage) {
        QCoreApplication::instance()->installEventFilter(this);
        fragen.push_back({&frage, letztesFenster(), false});
        const auto halteFuerFenster = [this](QWidget* fenster, QKeyEvent& k) { halte(fenster, &k); };
        nimmUnterwegsBefindlicheTasten(halteFuerFenster);
        leiteFenstertastenUm([this](QWidget* fenster) { return vorFrageBlockiert(fenster); }, halteFuerFenster);
    }

    bool eventFilter(QObject* obj, QEvent* e) override {
        const auto typ = e->type();
        if (typ != QEvent::KeyPress && typ != QEvent::KeyRelease && typ != QEvent::ShortcutOverride) return false;
        QWidget* fenster = fensterVon(obj);
        if (!fenster) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // A key its control left unused goes on to the parents, perhaps after a question
        // its control asked: it was let through already.
        auto* w = qobject_cast<QWidget*>(obj);
        if (w)
            for (const Durchgelassen& d : durchgelassen_)
                if (d.taste == k && d.key == k->key() && d.typ == typ && d.empfaenger && w->isAncestorOf(d.empfaenger)) return false;
        const bool durch = laesstDurch(fenster, k);
        if (durch && w) {
            durchgelassen_[naechster_] = {k, k->key(), typ, w};
            naechster_ = (naechster_ + 1) % durchgelassen_.size();
        }
        return !durch;
    }

    QWidget* letztesFenster() const { return letztesFenster_ ? letztesFenster_.data() : QApplication::activeWindow(); }

    void verwirfGehaltene() {
        // Also while held keys are given again: the rest of them stay unused.
        if (gehalten_.empty()) return;
        gehalten_.clear();
        QApplication::beep();
    }

    void planeWiedergabe() {
        if (!gehalten_.empty()) QTimer::singleShot(0, this, [this] { gibWieder(); });
    }

private:
    bool gehoertZurFrage(const OffeneFrage& f, const QWidget* fenster) const {
        return f.form && fenster && (fenster == f.form || f.form->isAncestorOf(fenster));
    }

    // A key the window system sends to a window that the question on its way blocks:
    // typed ahead of the question, it is held for that window.
    bool vorFrageBlockiert(const QWidget* fenster) const {
        if (fragen.empty() || !fenster) return false;
        const OffeneFrage& f = fragen.back();
        return f.form && !f.bereit && !gehoertZurFrage(f, fenster);
    }

    // False when the key is held back or dropped.
    bool laesstDurch(QWidget* fenster, QKeyEvent* k) {
        const auto typ = k->type();
        if (!fragen.empty()) {
            const OffeneFrage& f = fragen.back();
            const bool anFrage = gehoertZurFrage(f, fenster);
            if (anFrage && f.bereit) return true;
            if (!f.bereit) {
                // Typed before the question could be seen: meant for the window behind it.
                halte(anFrage ? f.vorher.data() : fenster, k);
            } else if (typ == QEvent::KeyPress) {
                // A key for a window the question blocks: it cannot reach its field.
                QApplication::beep();
            }
            if (typ == QEvent::ShortcutOverride) k->accept();  // no shortcut takes it either
            return false;
        }
        if (gibtWieder_) return true;
        if (!gehalten_.empty() && typ != QEvent::ShortcutOverride) {
            // Typed after the question, before what was held back is given: it stays behind that.
            halte(fenster, k);
            return false;
        }
        if (typ == QEvent::KeyPress) letztesFenster_ = fenster;
        return true;
    }

    void halte(QWidget* fenster, const QKeyEvent* k) {
        if (k->type() != QEvent::KeyPress) return;
        gehalten_.push_back({fenster, k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->count()});
    }

    static bool erreichbar(const QWidget* fenster) {
        if (!fenster || !fenster->isVisible() || !fenster->isEnabled()) return false;
        const QWidget* modal = QApplication::activeModalWidget();
        return !modal || modal == fenster || modal->isAncestorOf(fenster);
    }

    // Gives the held keys, one after the other, to the control that has the focus
    // in their window at that moment, as the keyboard would have. A key that opens
    // a question stops here until that question is answered.
    void gibWieder() {
        if (gibtWieder_ || !fragen.empty()) return;
        gibtWieder_ = true;
        while (!gehalten_.empty() && fragen.empty()) {
            const GehalteneTaste t = gehalten_.front();
            gehalten_.pop_front();
            if (!erreichbar(t.fenster)) {
                QApplication::beep();
                continue;
            }
            QPointer<QWidget> ziel = t.fenster->focusWidget() ? t.fenster->focusWidget() : t.fenster.data();
            letztesFenster_ = t.fenster;
            QKeyEvent druck(QEvent::KeyPress, t.key, t.modifiers, t.text, t.autoRepeat, quint16(t.count));
            QCoreApplication::sendEvent(ziel, &druck);
            if (!ziel) continue;
            QKeyEvent los(QEvent::KeyRelease, t.key, t.modifiers, t.text, t.autoRepeat, quint16(t.count));
            QCoreApplication::sendEvent(ziel, &los);
        }
        gibtWieder_ = false;
    }

    std::deque<GehalteneTaste> gehalten_;
    struct Durchgelassen {
        const QKeyEvent* taste = nullptr;
        int key = 0;
        QEvent::Type typ = QEvent::None;
        QPointer<QWidget> empfaenger;
    };
    std::array<Durchgelassen, 16> durchgelassen_;  // the last keys let through, with their controls
    size_t naechster_ = 0;
    QPointer<QWidget> letztesFenster_;
    bool gibtWieder_ = false;
};

// Marks the question ready once it has been painted on screen and the events
// queued until then are handled; bounded, so a window never painted (covered)
// still takes its answer.
class Bereitschaft : public QObject {
public:
    explicit Bereitschaft(QDialog& form) : QObject(&form), form_(form) {
        form.installEventFilter(this);
        QTimer::singleShot(kHoechstens, this, [this] { werdeBereit(); });
    }

    bool eventFilter(QObject* obj, QEvent* e) override {
        if (obj == &form_ && e->type() == QEvent::Paint && !gemalt_) {
            gemalt_ = true;
            QTimer::singleShot(0, this, [this] { werdeBereit(); });
        }
        return false;
    }

private:
    static constexpr int kHoechstens = 1000;  // ms

    void werdeBereit() {
        for (OffeneFrage& f : Tastenvorlauf::instanz().fragen)
            if (f.form == &form_) f.bereit = true;
    }

    QDialog& form_;
    bool gemalt_ = false;
};

// The filters are there before the first key: a key that asks the first question is
// seen and let through like every other.
void installiereTastenvorlauf() {
    Tastenvorlauf::instanz();
    beobachteFenstertasten();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installiereTastenvorlauf)

int zeigeFrage(QDialog& frage) {
    Tastenvorlauf& v = Tastenvorlauf::instanz();
    v.nimmFrage(frage);
    new Bereitschaft(frage);
    struct Schluss {
        Tastenvorlauf& v;
        ~Schluss() {
            v.fragen.pop_back();
            if (v.fragen.empty()) v.planeWiedergabe();
        }
    } schluss{v};
    return frage.exec();
}

void verwirfVorgetippteTasten() {
    Tastenvorlauf& v = Tastenvorlauf::instanz();
    // Only once every question is answered: an open one is still waiting for its keys.
    if (v.fragen.empty()) v.verwirfGehaltene();
}

bool frageNimmtTasten() {
    const auto& fragen = Tastenvorlauf::instanz().fragen;
    return !fragen.empty() && fragen.back().bereit && fragen.back().form && fragen.back().form->isVisible();
}

} // namespace wellar::ui
