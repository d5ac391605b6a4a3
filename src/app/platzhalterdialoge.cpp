#include "platzhalterdialoge.h"

#include "scaling.h"

namespace wellar {

namespace {

void einrichten(QDialog* d, const QString& name, const QString& titel, const QSize& groesse) {
    d->setObjectName(name);
    d->setWindowTitle(titel);
    d->resize(groesse);
    d->hide();
}

} // namespace

Tftp_Upload::Tftp_Upload(QWidget* parent) : QDialog(parent) {
    einrichten(this, QStringLiteral("ftp_Upload"), QStringLiteral("ftp-Upload"), QSize(420, 300));
}

void Tftp_Upload::Scalieren() { ui::Scalieren(this); }

TAbortDlg::TAbortDlg(QWidget* parent) : QDialog(parent) {
    einrichten(this, QStringLiteral("AbortDlg"), QStringLiteral("Drucken"), QSize(280, 120));
}

void TAbortDlg::Scalieren() {
    ui::Scalieren(this);
    position_ = pos() - QPoint(ui::GetMainFormLeft(), ui::GetMainFormTop());
}

void TAbortDlg::showEvent(QShowEvent* e) {
    move(position_ + QPoint(ui::GetMainFormLeft(), ui::GetMainFormTop()));
    QDialog::showEvent(e);
}

TFreiwasser_Laufsetzung::TFreiwasser_Laufsetzung(QWidget* parent) : QDialog(parent) {
    einrichten(this, QStringLiteral("Freiwasser_Laufsetzung"), QStringLiteral("Sortieren des Meldeergebnisses"),
               QSize(420, 300));
}

void TFreiwasser_Laufsetzung::Scalieren() { ui::Scalieren(this); }

TAbfrage_Optionen::TAbfrage_Optionen(QWidget* parent) : QDialog(parent) {
    einrichten(this, QStringLiteral("Abfrage_Optionen"), QStringLiteral("Abfrage"), QSize(320, 160));
}

void TAbfrage_Optionen::Scalieren() { ui::Scalieren(this); }

} // namespace wellar
