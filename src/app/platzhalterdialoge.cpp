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

TAbfrage_Optionen::TAbfrage_Optionen(QWidget* parent) : QDialog(parent) {
    einrichten(this, QStringLiteral("Abfrage_Optionen"), QStringLiteral("Abfrage"), QSize(320, 160));
}

void TAbfrage_Optionen::Scalieren() { ui::Scalieren(this); }

} // namespace wellar
