#include "spaltenart.h"

#include "eingabefelder.h"
#include "wertfeld.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QVariant>

namespace wellar::ui {

namespace {

// The kinds of a table's declared columns stay on the table, column by column.
constexpr char kSpaltenarten[] = "wellarSpaltenarten";

class Spalteneditor : public QStyledItemDelegate {
public:
    Spalteneditor(QObject* eltern, Feldart art, int laenge, QString maske, std::function<bool(QLineEdit*)> pruefung)
        : QStyledItemDelegate(eltern), art_(art), laenge_(laenge), maske_(std::move(maske)), pruefung_(std::move(pruefung)) {}

    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem&, const QModelIndex&) const override {
        QLineEdit* e = nullptr;
        if (art_ == Feldart::Text || art_ == Feldart::Telefon) {
            e = new QLineEdit(eltern);
            deklariereFeld(e, art_ == Feldart::Telefon ? Textart::Telefon : Textart::Text, maske_);
        } else {
            auto* w = new Wertfeld(eltern);
            deklariereFeld(w, art_, maske_);
            e = w;
        }
        e->setFrame(false);
        e->setMaxLength(laenge_);
        if (pruefung_)
            // The kind's check first, then the dialog's: each says what it refuses.
            mitFeldschritten(e, {}, [e, p = pruefung_] {
                if (hatFormDerArt(e, e->text())) return p(e);
                e->selectAll();
                return false;
            });
        return e;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        // However the editor closes (Enter, a click on another cell, the focus gone), a
        // text its kind refuses is not written.
        auto* e = qobject_cast<QLineEdit*>(editor);
        if (e && !verlasseFeld(e)) return;
        QStyledItemDelegate::setModelData(editor, model, index);
    }

protected:
    bool eventFilter(QObject* o, QEvent* ev) override {
        // Enter and Tab close the editor here before the field's own leave step sees
        // them: it runs first, and a refused text keeps the editor open.
        auto* e = qobject_cast<QLineEdit*>(o);
        if (e && ev->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(ev)->key();
            if ((k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab || k == Qt::Key_Backtab) && !verlasseFeld(e))
                return true;
        }
        return QStyledItemDelegate::eventFilter(o, ev);
    }

private:
    Feldart art_;
    int laenge_;
    QString maske_;
    std::function<bool(QLineEdit*)> pruefung_;
};

} // namespace

void deklariereSpalte(QAbstractItemView* tabelle, int spalte, Feldart art, int laenge, const QString& maske) {
    deklariereSpalte(tabelle, spalte, art, laenge, maske, {});
}

void deklariereSpalte(QAbstractItemView* tabelle, int spalte, Feldart art, int laenge, const QString& maske,
                      std::function<bool(QLineEdit*)> pruefung) {
    QVariantMap arten = tabelle->property(kSpaltenarten).toMap();
    arten.insert(QString::number(spalte), static_cast<int>(art));
    tabelle->setProperty(kSpaltenarten, arten);
    tabelle->setItemDelegateForColumn(spalte, new Spalteneditor(tabelle, art, laenge, maske, std::move(pruefung)));
}

std::optional<Feldart> spaltenartVon(const QAbstractItemView* tabelle, int spalte) {
    const QVariant v = tabelle->property(kSpaltenarten).toMap().value(QString::number(spalte));
    if (!v.isValid()) return std::nullopt;
    return static_cast<Feldart>(v.toInt());
}

} // namespace wellar::ui
