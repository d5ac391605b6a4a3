#include "tabortdlg.h"

#include "benannt.h"
#include "hinweis.h"
#include "scaling.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace wellar {

namespace {

QFont dialogSchrift() {
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    f.setBold(true);
    return f;
}

QLabel* blauesLabel(QWidget* eltern, const char* name, const QString& text, const QRect& r) {
    auto* l = benannt(new QLabel(text, eltern), name);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(r);
    l->setStyleSheet(QStringLiteral("color: rgb(0, 84, 227);"));
    return l;
}

} // namespace

TAbortDlg::TAbortDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AbortDlg"));
    setWindowTitle(QStringLiteral("Drucken"));
    // No close box: the printout ends through its own steps or "Abbruch".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(dialogSchrift());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    setModal(false);
    resize(317, 168);
    move(266, 151);

    GroupBox1 = benannt(new QGroupBox(this), "GroupBox1");
    GroupBox1->setGeometry(8, 16, 300, 89);
    Label1 = blauesLabel(GroupBox1, "Label1", QStringLiteral("Job wird bearbeitet ..."), QRect(10, 14, 281, 13));
    Fortschritt = benannt(new QProgressBar(GroupBox1), "Fortschritt");
    Fortschritt->setGeometry(14, 38, 273, 17);
    Fortschritt->setRange(0, 100);
    Fortschritt->setValue(0);
    Fortschritt->setTextVisible(false);
    Kopien = blauesLabel(GroupBox1, "Kopien", QStringLiteral("Kopien"), QRect(14, 61, 273, 14));
    CancelBtn = benannt(new QPushButton(this), "CancelBtn");
    CancelBtn->setGeometry(122, 120, 73, 31);
    ui::setzeSchalterKind(CancelBtn, skAbbruch);
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    hide();
}

void TAbortDlg::Scalieren() {
    ui::Scalieren(this);
    position_ = pos() - QPoint(ui::GetMainFormLeft(), ui::GetMainFormTop());
}

void TAbortDlg::showEvent(QShowEvent* e) {
    move(position_ + QPoint(ui::GetMainFormLeft(), ui::GetMainFormTop()));
    QDialog::showEvent(e);
}

void TAbortDlg::CancelBtnClick() {
    if (abbrechen_) abbrechen_();
}

void TAbortDlg::zeige(const std::function<void()>& abbrechen) {
    abbrechen_ = abbrechen;
    show();
    raise();
    QApplication::processEvents();
}

void TAbortDlg::setzeBereich(int minimum, int maximum) { Fortschritt->setRange(minimum, maximum); }
void TAbortDlg::setzePosition(int position) { Fortschritt->setValue(position); }
void TAbortDlg::setzeKopien(const QString& text) { Kopien->setText(text); }

void TAbortDlg::FormClose() {
    Fortschritt->setRange(0, 100);
    Fortschritt->setValue(0);
    abbrechen_ = nullptr;
}

void TAbortDlg::schliesse() {
    FormClose();
    hide();
}

void TAbortDlg::closeEvent(QCloseEvent* e) {
    FormClose();
    QDialog::closeEvent(e);
}

void TAbortDlg::reject() {
    // Escape cancels the printout like the button, the dialog stays until it ends.
    CancelBtnClick();
}

} // namespace wellar
