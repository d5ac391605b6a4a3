#include "tabfrage_optionen.h"

#include "benannt.h"
#include "hinweis.h"
#include "scaling.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace wellar {

TAbfrage_Optionen::TAbfrage_Optionen(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Abfrage_Optionen"));
    setWindowTitle(QStringLiteral("Abfrage"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    auto* haupt = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    Tipp = benannt(new QLabel(this), "Tipp");
    oben->addWidget(Tipp, 0, Qt::AlignTop);
    auto* rechts = new QVBoxLayout;
    Label1 = benannt(new QLabel(QStringLiteral("Bitte wählen Sie die passenden Optionen:"), this), "Label1");
    rechts->addWidget(Label1);
    CheckBox1 = benannt(new QCheckBox(this), "CheckBox1");
    CheckBox2 = benannt(new QCheckBox(this), "CheckBox2");
    CheckBox3 = benannt(new QCheckBox(this), "CheckBox3");
    CheckBox4 = benannt(new QCheckBox(this), "CheckBox4");
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) {
        c->setChecked(false);
        c->setVisible(false);
        rechts->addWidget(c);
    }
    oben->addLayout(rechts, 1);
    haupt->addLayout(oben);
    Gruppe3 = benannt(new QFrame(this), "Gruppe3");
    Gruppe3->setAutoFillBackground(true);
    auto* g3 = new QHBoxLayout(Gruppe3);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), Gruppe3), "SchalterOK");
    g3->addStretch(1);
    g3->addWidget(SchalterOK);
    g3->addStretch(1);
    haupt->addWidget(Gruppe3);
    connect(SchalterOK, &QPushButton::clicked, this, &TAbfrage_Optionen::SchalterOKClick);
    hide();
}

void TAbfrage_Optionen::Scalieren() {
    ui::Scalieren(this);
    const QString bild = ui::viewSizeDatei(QStringLiteral("Frage.gif"));
    if (!bild.isEmpty()) Tipp->setPixmap(QPixmap(bild));
    QPalette p = Gruppe3->palette();
    p.setColor(QPalette::Window, QColor(51, 204, 102));
    Gruppe3->setPalette(p);
}

void TAbfrage_Optionen::SchalterOKClick() { accept(); }

} // namespace wellar
