#include "thandicaps.h"

#include "benannt.h"
#include "dateifehler.h"
#include "dialoghelfer.h"
#include "feldart.h"
#include "handicaps.h"
#include "hinweis.h"
#include "meet.h"
#include "scaling.h"
#include "texte.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace wellar {

THandicaps::THandicaps(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("Handicaps"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    Liste = benannt(new QListWidget(this), "Liste");
    Liste->setMinimumSize(260, 300);
    links->addWidget(Liste);
    auto* zeile = new QHBoxLayout;
    EditSchadensklasse = benannt(new QLineEdit(this), "EditSchadensklasse");
    ui::deklariereFeld(EditSchadensklasse, ui::Textart::Text);
    SchalterZuweisen = benannt(new QPushButton(QStringLiteral("&zuweisen"), this), "SchalterZuweisen");
    zeile->addWidget(EditSchadensklasse, 1);
    zeile->addWidget(SchalterZuweisen);
    links->addLayout(zeile);
    haupt->addLayout(links, 1);

    auto* rechts = new QVBoxLayout;
    Memo = benannt(new QPlainTextEdit(this), "Memo");
    Memo->setReadOnly(true);
    Memo->setFixedWidth(170);
    Memo->setMaximumHeight(110);
    Memo->setStyleSheet(QStringLiteral("QPlainTextEdit { background: red; color: yellow; }"));
    rechts->addWidget(Memo);
    rechts->addStretch();
    GruppeOK = benannt(new QGroupBox(this), "GruppeOK");
    auto* knoepfe = new QVBoxLayout(GruppeOK);
    auto* ok = benannt(new QPushButton(GruppeOK), "SchalterOK");
    auto* abbruch = benannt(new QPushButton(GruppeOK), "SchalterAbbruch");
    auto* hilfe = benannt(new QPushButton(GruppeOK), "HelpBtn");
    ui::setzeSchalterKind(ok, skOK);
    ok->setText(QStringLiteral("&OK"));
    ui::setzeSchalterKind(abbruch, skAbbruch);
    abbruch->setText(QStringLiteral("&Abbruch"));
    ui::setzeSchalterKind(hilfe, skHilfe);
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbruch);
    knoepfe->addWidget(hilfe);
    rechts->addWidget(GruppeOK);
    haupt->addLayout(rechts);

    connect(Liste, &QListWidget::currentRowChanged, this, [this] { ListeClick(); });
    connect(EditSchadensklasse, &QLineEdit::textEdited, this, [this] { SchalterZuweisen->setEnabled(true); });
    connect(SchalterZuweisen, &QPushButton::clicked, this, &THandicaps::SchalterZuweisenClick);
    connect(ok, &QPushButton::clicked, this, &THandicaps::SchalterOKClick);
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, [this] {
        ShowHelpPage(Version == 'H' ? QStringLiteral("Handicaps") : QStringLiteral("Siegertitel_Korrektur"));
    });
}

void THandicaps::Scalieren() { ui::Scalieren(this); }

void THandicaps::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) fuellen();
}

void THandicaps::fuellen() {
    const bool h = Version == 'H';
    setWindowTitle(h ? QStringLiteral("Handicaps") : QStringLiteral("Siegertitel"));
    GruppeOK->setTitle(h ? QStringLiteral(" Handicaps ") : QStringLiteral(" Siegertitel "));
    Memo->setPlainText(QStringLiteral("Änderungen wirken sich automatisch\n") +
                       (h ? QStringLiteral("auf   a l l e   Aktiven aus !") : QStringLiteral("auf   a l l e   Wertungen aus !")));
    EditSchadensklasse->setMaxLength(h ? 30 : 60);
    Liste->clear();
    gelesen_.clear();
    ohneDateifehler([this] { gelesen_ = ladeBezeichnungen(meet_, Version); });
    Liste->addItems(gelesen_);
    Liste->setCurrentRow(0);
    ListeClick();
    Liste->setFocus();
}

void THandicaps::ListeClick() {
    const int i = Liste->currentRow();
    EditSchadensklasse->setText(i >= 0 ? TrimBlanks(Liste->item(i)->text()) : QString());
    EditSchadensklasse->setEnabled(i > 0);
    SchalterZuweisen->setEnabled(false);
}

void THandicaps::SchalterZuweisenClick() {
    const int i = Liste->currentRow();
    if (i <= 0) return;
    QStringList texte;
    for (int k = 0; k < Liste->count(); ++k) texte << Liste->item(k)->text();
    const QString t = pruefeBezeichnung(texte, i, EditSchadensklasse->text());
    if (t.isEmpty()) return;
    Liste->item(i)->setText(t);
    EditSchadensklasse->setText(t);
    Liste->setFocus();
    SchalterZuweisen->setEnabled(false);
}

void THandicaps::SchalterOKClick() {
    QStringList texte;
    for (int k = 0; k < Liste->count(); ++k) texte << Liste->item(k)->text();
    QStringList nicht;
    if (!ohneDateifehler([&] { nicht = speichereBezeichnungen(meet_, Version, gelesen_, texte); })) return;
    if (nicht.isEmpty()) {
        accept();
        return;
    }
    // The list as it is now, so that another OK does not write over it.
    zeigeFehler(QStringLiteral("Die Bezeichnung wurde inzwischen an einem anderen Arbeitsplatz geändert.\n\n"
                               "Nicht gespeichert:\n") +
                nicht.join(u'\n'));
    fuellen();
}

} // namespace wellar
