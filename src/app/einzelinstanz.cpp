#include "einzelinstanz.h"

#include "platform/instanzsperre.h"

#include <QMessageBox>
#include <QPushButton>

namespace wellar {

QString weitereInstanzFrage() {
    return QStringLiteral("     zuv-wellar\n     ist bereits auf diesem Rechner gestartet !\n\n     Weitere Instanz öffnen ?\n ");
}

QString vorsichtHinweis() { return QStringLiteral("     Sie sind zu äußerster Vorsicht angehalten!\n "); }

namespace {

// A plain message box with German buttons; true when `ja` was pressed.
bool frage(QMessageBox::Icon icon, const QString& titel, const QString& text, const QString& ja, const QString& nein) {
    QMessageBox box(icon, titel, text);
    // Both as action buttons: they keep the order "Ja", "Nein" on every desktop.
    QPushButton* jaKnopf = box.addButton(ja, QMessageBox::ActionRole);
    QPushButton* neinKnopf = box.addButton(nein, QMessageBox::ActionRole);
    box.setDefaultButton(jaKnopf);
    box.setEscapeButton(neinKnopf);
    box.exec();
    return box.clickedButton() == jaKnopf;
}

} // namespace

bool pruefeEinzelinstanz(Instanzsperre& sperre) {
    if (!sperre.belegeUndPruefe()) return true;
    if (!frage(QMessageBox::Warning, QStringLiteral("Warnung"), weitereInstanzFrage(), QStringLiteral("Ja"),
               QStringLiteral("Nein")))
        return false;
    return frage(QMessageBox::Information, QStringLiteral("Informationen"), vorsichtHinweis(), QStringLiteral("OK"),
                 QStringLiteral("Abbrechen"));
}

} // namespace wellar
