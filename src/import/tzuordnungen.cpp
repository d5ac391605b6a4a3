#include "tzuordnungen.h"
#include "satzvergabe.h"

#include "handicapzuordnung.h"
#include "meet.h"
#include "scaling.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace wellar {

TZuordnungen::TZuordnungen(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setWindowTitle(QStringLiteral("Zuordnung der Handicaps"));
    auto* form = new QFormLayout(this);
    auto feld = [&](const char* name, const QString& text) {
        auto* s = new QSpinBox(this);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(0, 16);
        // Chosen with the arrows only: its text takes no key (Backspace and Delete
        // neither), and the walk of the fields sees it is not typed into.
        s->findChild<QLineEdit*>()->setReadOnly(true);
        form->addRow(text, s);
        return s;
    };
    Handicap_F = feld("Handicap_F", QStringLiteral("Freistil, Rücken, Schmetterling:"));
    Handicap_B = feld("Handicap_B", QStringLiteral("Brust:"));
    Handicap_M = feld("Handicap_M", QStringLiteral("Lagen:"));
    const HandicapSlots s = handicapSlots(meet_.optionen().HandicapZuordnungen.text());
    Handicap_F->setValue(s.frei);
    Handicap_B->setValue(s.brust);
    Handicap_M->setValue(s.lagen);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SchalterOK_ = knoepfe->button(QDialogButtonBox::Ok);
    SchalterOK_->setObjectName(QStringLiteral("SchalterOK"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Abbruch"));
    form->addRow(knoepfe);
    for (QSpinBox* sb : {Handicap_F, Handicap_B, Handicap_M})
        connect(sb, &QSpinBox::valueChanged, this, &TZuordnungen::Handicap_FChange);
    Handicap_FChange();
    connect(knoepfe, &QDialogButtonBox::accepted, this, [this] {
        if (!SchalterOK_->isEnabled()) return;
        SchalterOKClick();
        accept();
    });
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TZuordnungen::Scalieren() { ui::Scalieren(this); }

void TZuordnungen::Handicap_FChange() {
    SchalterOK_->setEnabled(handicapSlotsGueltig({Handicap_F->value(), Handicap_B->value(), Handicap_M->value()}));
}

void TZuordnungen::SchalterOKClick() {
    // Only a mapping is stored: slot 0 or a slot twice would export wrong classes.
    const HandicapSlots wahl{Handicap_F->value(), Handicap_B->value(), Handicap_M->value()};
    if (!handicapSlotsGueltig(wahl)) return;
    meet_.optionen().HandicapZuordnungen = handicapZuordnungText(wahl);
    const auto datei = meet_.optDatei();
    if (datei.exists() && datei.count() > 0) {
        aendereSatz(datei, 0, [&](Satzaenderung<VeranstaltungOptSatz>& o) {
            o.feld(&VeranstaltungOptSatz::HandicapZuordnungen) = meet_.optionen().HandicapZuordnungen;
        });
    }
}

} // namespace wellar
