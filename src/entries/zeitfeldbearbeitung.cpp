#include "zeitfeldbearbeitung.h"

#include "eingabefelder.h"

#include <QColor>
#include <QLineEdit>
#include <QPalette>

namespace wellar {

void zeigeZeitbearbeitung(QLineEdit* feld, const Zeitbearbeitung& b) {
    if (b.betrag) {
        feld->setText(b.ziffern);
        ui::BeginAmountEdit(feld);
        return;
    }
    ui::zeigeZiffern(feld, b.maske, b.ziffern);
    if (b.limette) {
        QPalette p = feld->palette();
        p.setColor(QPalette::Base, QColor(Qt::green).lighter(150));
        feld->setPalette(p);
    }
}

} // namespace wellar
