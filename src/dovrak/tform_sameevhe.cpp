#include "tform_sameevhe.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCheckBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QRegularExpressionValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace wellar::dovrak {

TForm_SameEvHe::TForm_SameEvHe(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form_SameEvHe"));
    setWindowTitle(QStringLiteral("Warnung"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    auto* l = new QVBoxLayout(this);
    text = new QLabel(this);
    text->setWordWrap(true);
    text->setMinimumWidth(420);
    l->addWidget(text);
    aktionen_ = new QGroupBox(QStringLiteral("Aktion wählen"), this);
    auto* al = new QVBoxLayout(aktionen_);
    verwerfen = new QRadioButton(QStringLiteral("Verwerfen"), aktionen_);
    ueberschreiben = new QRadioButton(QStringLiteral("Überschreiben"), aktionen_);
    andere = new QRadioButton(QStringLiteral("Speichern unter anderer WK#/Lauf#"), aktionen_);
    for (QRadioButton* r : {verwerfen, ueberschreiben, andere}) {
        al->addWidget(r);
        connect(r, &QRadioButton::clicked, this, &TForm_SameEvHe::aktionGewaehlt);
    }
    l->addWidget(aktionen_);
    auto* g = new QGridLayout;
    wkbox = new QLineEdit(this);
    wkbox->setObjectName(QStringLiteral("wkbox"));
    laufbox = new QLineEdit(this);
    laufbox->setObjectName(QStringLiteral("laufbox"));
    // Event and heat are bytes of the heat record.
    for (QLineEdit* e : {wkbox, laufbox})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("25[0-5]|2[0-4][0-9]|1?[0-9]?[0-9]")), e));
    g->addWidget(new QLabel(QStringLiteral("WK-Nummer:"), this), 0, 0);
    g->addWidget(wkbox, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Lauf-Nummer:"), this), 1, 0);
    g->addWidget(laufbox, 1, 1);
    l->addLayout(g);
    connect(wkbox, &QLineEdit::editingFinished, this, [this] {
        if (wkbox->text() == QLatin1String("0")) laufbox->setText(QStringLiteral("0"));
    });
    connect(laufbox, &QLineEdit::editingFinished, this, [this] {
        if (laufbox->text() == QLatin1String("0")) wkbox->setText(QStringLiteral("0"));
    });
    copyBox = new QCheckBox(QStringLiteral("&Kopieren"), this);
    copyBox->setObjectName(QStringLiteral("copyBox"));
    l->addWidget(copyBox);
    okBtn = new QPushButton(QStringLiteral("OK"), this);
    okBtn->setDefault(true);
    connect(okBtn, &QPushButton::clicked, this, &TForm_SameEvHe::okClick);
    l->addWidget(okBtn);
}

QString TForm_SameEvHe::labelText(int modus, int wk, int lauf) {
    const QString w = QString::number(wk), h = QString::number(lauf);
    switch (modus) {
    case 0:
        return QStringLiteral("Die Wettkampfnummer (lfd. Nr.) ") + w + QStringLiteral(" oder Laufnummer ") + h +
               QStringLiteral(" soll geändert werden!") +
               QStringLiteral("Geben Sie bitte die korrekten Daten an, worunter die Daten dann gespeichert werden.") +
               QStringLiteral("Bitte geben Sie die LAUFENDE NUMMER, nicht die Wettkmapfbezeichnung ein!");
    case 1:
        return QStringLiteral("Ein Datensatz mit Wettkampfnummer ") + w + QStringLiteral(" und Laufnummer ") + h +
               QStringLiteral(" wurde empfangen!") +
               QStringLiteral("Geben sie bitte die zugehörige Wettkampf- und Laufnummer an, unter der ") +
               QStringLiteral("diese Daten gespeichert werden sollen. Eine Nichtangabe führt zur Löschung!") +
               QStringLiteral("Bitte geben Sie die LAUFENDE NUMMER, nicht die Wettkampfbezeichnung ein!");
    default:
        return QStringLiteral("Ein Datensatz mit Wettkampfnummer (lfd. Nr.) ") + w + QStringLiteral(" und Laufnummer ") + h +
               QStringLiteral(" ist bereits vorhanden!") +
               QStringLiteral("Sie können diese Daten nun verwerfen, den alten Datensatz überschreiben ") +
               QStringLiteral("oder eine neue Wettkampf-/Laufnummer angeben, worunter die Daten dann gespeichert werden.") +
               QStringLiteral("Bitte geben Sie die LAUFENDE NUMMER, nicht die Wettkampfbezeichnung ein!");
    }
}

void TForm_SameEvHe::aktionGewaehlt() {
    okBtn->setEnabled(true);
    const bool nummern = andere->isChecked();
    wkbox->setEnabled(nummern);
    laufbox->setEnabled(nummern);
}

void TForm_SameEvHe::okClick() {
    if (andere->isChecked() && (wkbox->text().isEmpty() || laufbox->text().isEmpty())) return;
    if (!verwerfen->isChecked() && !ueberschreiben->isChecked() && !andere->isChecked()) return;
    fertig_ = true;
}

void TForm_SameEvHe::reject() {
    // Escape answers too: the waiting loop below must end, or reception stalls.
    if (busy_) {
        abgebrochen_ = true;
        fertig_ = true;
    }
    QDialog::reject();
}

void TForm_SameEvHe::closeEvent(QCloseEvent* e) {
    if (busy_) {
        abgebrochen_ = true;
        fertig_ = true;
    }
    QDialog::closeEvent(e);
}

bool TForm_SameEvHe::AskHeatNumbers(int modus, bool& kopieren, LaufzeitenSatz& satz) {
    if (busy_) return false;
    busy_ = true;
    fertig_ = false;
    abgebrochen_ = false;
    wkbox->setText(QString::number(int(satz.Wettkampf)));
    laufbox->setText(QString::number(int(satz.Lauf)));
    okBtn->setEnabled(false);
    for (QRadioButton* r : {verwerfen, ueberschreiben, andere}) r->setAutoExclusive(false), r->setChecked(false), r->setAutoExclusive(true);
    wkbox->setEnabled(false);
    laufbox->setEnabled(false);
    aktionen_->setVisible(modus == 2);
    copyBox->setVisible(modus == 0);
    copyBox->setChecked(false);
    text->setText(labelText(modus, satz.Wettkampf, satz.Lauf));
    if (modus != 2) {
        andere->setChecked(true);
        aktionGewaehlt();
    }
    show();
    raise();
    if (beimZeigen) QTimer::singleShot(0, this, [this] { beimZeigen(*this); });
    // Not modal: the window keeps receiving while the operator answers.
    while (!fertig_) {
        QEventLoop schleife;
        QTimer::singleShot(100, &schleife, &QEventLoop::quit);
        schleife.exec();
        // Hidden by other means than OK: no answer either.
        if (!fertig_ && !isVisible()) abgebrochen_ = fertig_ = true;
    }
    if (abgebrochen_) {
        hide();
        busy_ = false;
        return false;
    }
    if (verwerfen->isChecked()) {
        satz.Wettkampf = 0;
        satz.Lauf = 0;
    } else if (andere->isChecked()) {
        satz.Wettkampf = uint8_t(std::clamp(wkbox->text().toInt(), 0, 255));
        satz.Lauf = uint8_t(std::clamp(laufbox->text().toInt(), 0, 255));
        kopieren = copyBox->isChecked();
    }
    hide();
    busy_ = false;
    return true;
}

} // namespace wellar::dovrak
