#include "tbittewarten.h"

#include <QLabel>
#include <QVBoxLayout>

namespace wellar {

TBitteWarten::TBitteWarten(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("BitteWarten"));
    setWindowTitle(QStringLiteral("zuv-wellar"));
    setStyleSheet(QStringLiteral("background: yellow;"));
    auto* v = new QVBoxLayout(this);
    for (const QString& t : {QStringLiteral("Bitte warten !"), QStringLiteral("Das Kampfgericht wird vorbereitet.")}) {
        auto* l = new QLabel(t, this);
        l->setAlignment(Qt::AlignCenter);
        v->addWidget(l);
    }
}

} // namespace wellar
