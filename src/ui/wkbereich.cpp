#include "wkbereich.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>

namespace wellar::ui {

namespace {

// Arrows only: the value is a step, never shown.
class Pfeile : public QSpinBox {
public:
    // Chosen with the arrows only: it shows no number, so its text takes no key.
    explicit Pfeile(QWidget* eltern) : QSpinBox(eltern) { lineEdit()->setReadOnly(true); }

protected:
    QString textFromValue(int) const override { return QString(); }
};

} // namespace

void springeVonWk(QComboBox* von, QComboBox* bis) {
    if (!von->isEnabled() || von->count() == 0) return;
    von->setCurrentIndex(von->currentIndex() != 0 ? 0 : bis->currentIndex());
    von->setFocus();
}

void springeBisWk(QComboBox* von, QComboBox* bis) {
    if (!bis->isEnabled() || bis->count() == 0) return;
    const int letzter = bis->count() - 1;
    bis->setCurrentIndex(bis->currentIndex() != letzter ? letzter : von->currentIndex());
    bis->setFocus();
}

void setzeBereichsKnoepfe(QPushButton* vonKnopf, QPushButton* bisKnopf, const QComboBox* von, const QComboBox* bis) {
    const int letzter = bis->count() - 1;
    vonKnopf->setFlat(von->currentIndex() == 0 && bis->currentIndex() == 0);
    bisKnopf->setFlat(letzter >= 0 && von->currentIndex() == letzter && bis->currentIndex() == letzter);
}

void verbindeBereichsKnopf(QPushButton* knopf, QWidget* kontext, std::function<void()> aktualisieren) {
    QObject::connect(knopf, &QPushButton::pressed, kontext, [knopf] { knopf->setFlat(true); });
    QObject::connect(knopf, &QPushButton::released, kontext, [f = std::move(aktualisieren)] { f(); });
}

bool abschnittSchritt(int& abschnitt, int schritt, const QStringList& abschnittVon, const QStringList& abschnittBis,
                      QComboBox* von, QComboBox* bis) {
    const int anzahl = int(std::min(abschnittVon.size(), abschnittBis.size()));
    const int neu = abschnitt + schritt;
    if (neu < 1 || neu > anzahl || von->count() == 0) return false;
    abschnitt = neu;
    von->setCurrentIndex(std::clamp(abschnittVon[neu - 1].trimmed().toInt() - 1, 0, von->count() - 1));
    bis->setCurrentIndex(std::clamp(abschnittBis[neu - 1].trimmed().toInt() - 1, 0, bis->count() - 1));
    if (bis->currentIndex() < von->currentIndex()) bis->setCurrentIndex(von->currentIndex());
    return true;
}

QSpinBox* abschnittsSchnellwahl(QWidget* eltern, std::function<void(int)> schritt) {
    auto* spin = new Pfeile(eltern);
    spin->setObjectName(QStringLiteral("SpinAbschnitt"));
    spin->setToolTip(QStringLiteral("Schnellwahl eines Veranstaltungs-Abschnittes"));
    spin->setRange(-1, 1);
    spin->setValue(0);
    spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    spin->setMaximumWidth(spin->sizeHint().height() + 8);
    QObject::connect(spin, &QSpinBox::valueChanged, eltern, [spin, f = std::move(schritt)](int v) {
        if (v == 0) return;
        {
            const QSignalBlocker sperre(spin);
            spin->setValue(0);
        }
        f(v > 0 ? 1 : -1);
    });
    return spin;
}

} // namespace wellar::ui
