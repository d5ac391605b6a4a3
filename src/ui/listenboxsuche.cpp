#include "listenboxsuche.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QStandardItemModel>

namespace wellar::ui {

namespace {

// The item of `box` a search for `suche` lands on, starting at `ab` and going round:
// the first whose text, leading blanks left out, begins with `suche` (any case);
// -1 when none does.
int listenboxTreffer(const QComboBox* box, const QString& suche, int ab) {
    const int n = box->count();
    if (n == 0 || suche.isEmpty()) return -1;
    const auto* modell = qobject_cast<const QStandardItemModel*>(box->model());
    for (int i = 0; i < n; ++i) {
        const int k = ((ab % n) + n + i) % n;
        if (modell && modell->item(k) && !modell->item(k)->isEnabled()) continue;
        QString t = box->itemText(k);
        qsizetype vorn = 0;
        while (vorn < t.size() && t.at(vorn).isSpace()) ++vorn;
        if (t.mid(vorn).startsWith(suche, Qt::CaseInsensitive)) return k;
    }
    return -1;
}

class Listenboxsuche : public QObject {
public:
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* box = qobject_cast<QComboBox*>(obj);
        if (!box || box->isEditable() || !box->isEnabled()) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        const QString text = k->text();
        // A blank opens the list, as ever; keys without a letter are the box's.
        if (text.isEmpty() || !text.at(0).isPrint() || text.at(0).isSpace()) return false;
        if (box != letzte_ || !zeit_.isValid() || zeit_.elapsed() > QApplication::keyboardInputInterval()) suche_.clear();
        letzte_ = box;
        zeit_.restart();
        suche_ += text;
        // The same letter again steps on to the next item with it; more letters narrow
        // the item chosen.
        const bool gleich = suche_.count(suche_.at(0)) == suche_.size();
        const QString wonach = gleich ? suche_.left(1) : suche_;
        const int ab = box->currentIndex() + (gleich ? 1 : 0);
        const int treffer = listenboxTreffer(box, wonach, ab);
        if (treffer >= 0 && treffer != box->currentIndex()) {
            box->setCurrentIndex(treffer);
            emit box->activated(treffer);
            emit box->textActivated(box->itemText(treffer));
        }
        return true;
    }

private:
    QPointer<QComboBox> letzte_;
    QElapsedTimer zeit_;
    QString suche_;
};

} // namespace

void installiereListenboxsuche() {
    static QPointer<Listenboxsuche> filter;
    if (!filter && QCoreApplication::instance()) {
        filter = new Listenboxsuche;
        filter->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
}

} // namespace wellar::ui
