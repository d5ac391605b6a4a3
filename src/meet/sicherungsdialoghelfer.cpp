#include "sicherungsdialoghelfer.h"

#include "scaling.h"

#include <QApplication>
#include <QFileDialog>
#include <QProgressBar>
#include <QPushButton>

namespace wellar::sicherungsdialog {

QPushButton* knopf(const QString& text, const char* name, int kind, QWidget* parent) {
    auto* k = new QPushButton(parent);
    k->setObjectName(QString::fromLatin1(name));
    ui::setzeSchalterKind(k, kind);
    k->setText(text);
    return k;
}

Warten::Warten(QWidget* dialog, QProgressBar* balken) : dialog_(dialog), balken_(balken) {
    dialog_->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (balken_) {
        balken_->setValue(0);
        balken_->show();
    }
    QCoreApplication::processEvents();
}

Warten::~Warten() {
    if (balken_) balken_->hide();
    QApplication::restoreOverrideCursor();
    dialog_->setEnabled(true);
    QCoreApplication::processEvents();
}

zip::Fortschritt Warten::fortschritt() const {
    QProgressBar* b = balken_;
    return [b](double anteil) {
        if (b) b->setValue(int(anteil * 100));
        QCoreApplication::processEvents();
    };
}

QString oeffneDatei(QWidget* eltern, const QString& titel, const QString& startordner, const QString& filter,
                    const QString& endung) {
    QFileDialog d(eltern, titel, startordner, filter);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setDefaultSuffix(endung);
    return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
}

QString speichereDatei(QWidget* eltern, const QString& titel, const QString& vorschlag, const QString& filter,
                       const QString& endung) {
    QFileDialog d(eltern, titel, vorschlag, filter);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setDefaultSuffix(endung);
    d.selectFile(vorschlag);
    return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
}

} // namespace wellar::sicherungsdialog
