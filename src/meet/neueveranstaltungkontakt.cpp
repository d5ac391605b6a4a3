#include "neueveranstaltung.h"
#include "neueveranstaltungbau.h"

#include "eingabe.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "telefonfeld.h"
#include "texte.h"
#include "feldgrenzen.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace wellar::meet {

using namespace seitenbau;

// ---- Page 3: organiser and contact

void TNeueVeranstaltung::baueSeiteAusrichter() {
    auto* seite = new QWidget;
    auto* aussen = new QHBoxLayout(seite);
    auto* g = new QGridLayout;
    int r = 0;
    EditVeranstalter = edit("EditVeranstalter", 40);
    EditAusrichter = edit("EditAusrichter", 40);
    EditAusrName = edit("EditAusrName", 30);
    EditAusrStrasse = edit("EditAusrStrasse", 30);
    EditAusrPLZ = edit("EditAusrPLZ", 30);
    EditAusrOrt = edit("EditAusrOrt", 30);
    EditAusrLand = combo("EditAusrLand", laenderListe());
    EditAusrLand->setCurrentIndex(kLandDeutschland);
    EditAusrTelefon = edit("EditAusrTelefon", 30);
    EditAusrFax = edit("EditAusrFax", 30);
    EditAusreMail = edit("EditAusreMail", 60);
    for (auto [t, w] : {std::pair<QString, QWidget*>{QStringLiteral(" Veranstalter"), EditVeranstalter},
                        {QStringLiteral(" Ausrichter"), EditAusrichter},
                        {QStringLiteral(" Ansprechpartner"), EditAusrName},
                        {QStringLiteral(" Straße"), EditAusrStrasse},
                        {QStringLiteral(" PLZ"), EditAusrPLZ},
                        {QStringLiteral(" Wohnort"), EditAusrOrt},
                        {QStringLiteral(" Land"), EditAusrLand},
                        {QStringLiteral(" Telefon"), EditAusrTelefon},
                        {QStringLiteral(" Fax"), EditAusrFax},
                        {QStringLiteral(" E-Mail"), EditAusreMail}}) {
        g->addWidget(label(t), r, 0);
        g->addWidget(w, r++, 1);
    }
    g->setRowStretch(r, 1);
    aussen->addLayout(g, 1);
    Gruppe_Ansprechpartner_reset =
        resetGruppe("Gruppe_Ansprechpartner_reset", QStringLiteral("Ansprechpartner\naus Standardeinstellungen"),
                    Schalter_Ansprechpartner_reset, "Schalter_Ansprechpartner_reset");
    aussen->addWidget(Gruppe_Ansprechpartner_reset, 0, Qt::AlignTop);
    TabbedNotebook1->addTab(seite, QStringLiteral("Ausrichter"));
}

// ---- Page 4: entry-fee account

void TNeueVeranstaltung::baueSeiteMeldegeld() {
    auto* seite = new QWidget;
    auto* aussen = new QHBoxLayout(seite);
    auto* g = new QGridLayout;
    g->addWidget(label(QStringLiteral(" Meldegeld-Konto")), 0, 0, 1, 3);
    EditIBAN = edit("EditIBAN", 40);
    // Under its mask, selected whole however it is entered: an IBAN typed replaces the one shown.
    ui::deklariereFeld(EditIBAN, ui::Textart::Text, QLatin1Char('>') + kMaskeIban);
    BitBtn1 = knopf("BitBtn1", QStringLiteral("X"));
    BitBtn1->setToolTip(QStringLiteral("IBAN löschen"));
    EditBIC = edit("EditBIC", 11);
    EditKontoinhaber = edit("EditKontoinhaber", 50);
    g->addWidget(label(QStringLiteral(" IBAN")), 1, 0);
    g->addWidget(EditIBAN, 1, 1);
    g->addWidget(BitBtn1, 1, 2);
    g->addWidget(label(QStringLiteral(" BIC")), 2, 0);
    g->addWidget(EditBIC, 2, 1);
    g->addWidget(label(QStringLiteral(" Inhaber")), 3, 0);
    g->addWidget(EditKontoinhaber, 3, 1);
    g->setRowStretch(4, 1);
    aussen->addLayout(g, 1);
    Gruppe_Konto_reset = resetGruppe("Gruppe_Konto_reset", QStringLiteral("Meldegeld-Konto\naus Standardeinstellungen"),
                                     Schalter_Konto_reset, "Schalter_Konto_reset");
    aussen->addWidget(Gruppe_Konto_reset, 0, Qt::AlignTop);
    TabbedNotebook1->addTab(seite, QStringLiteral(" Meldegeld "));
    ui::inGrossbuchstaben(EditBIC);
}

QString TNeueVeranstaltung::ibanText() const { return TrimBlanks(EditIBAN->text()); }

void TNeueVeranstaltung::Zeige_Gruppe_Ansprechpartner_reset() {
    AnsprechpartnerWerte w{EditAusrName->text(),         EditAusrStrasse->text(), EditAusrPLZ->text(),
                           EditAusrOrt->text(),          EditAusrLand->currentText(), EditAusrTelefon->text(),
                           EditAusrFax->text(),          EditAusreMail->text()};
    Gruppe_Ansprechpartner_reset->setVisible(ansprechpartnerWeichtAb(w, vergleich_));
}

void TNeueVeranstaltung::Zeige_Gruppe_Konto_reset() {
    Gruppe_Konto_reset->setVisible(kontoWeichtAb({ibanText(), EditBIC->text(), EditKontoinhaber->text()}, vergleich_));
}

void TNeueVeranstaltung::Schalter_Ansprechpartner_resetClick() {
    ladeVergleich();
    const StandardDateien& d = vergleich_.da3;
    EditAusrName->setText(d.ausrPartner);
    EditAusrStrasse->setText(d.ausrStrasse);
    EditAusrPLZ->setText(d.ausrPLZ);
    EditAusrOrt->setText(d.ausrOrt);
    const int land = EditAusrLand->findText(d.ausrLand);
    if (land >= 0) EditAusrLand->setCurrentIndex(land);
    EditAusrTelefon->setText(d.ausrTelefon);
    EditAusrFax->setText(d.ausrFax);
    EditAusreMail->setText(d.ausrEMail);
    Zeige_Gruppe_Ansprechpartner_reset();
}

void TNeueVeranstaltung::Schalter_Konto_resetClick() {
    ladeVergleich();
    const StandardDateien& d = vergleich_.da3;
    EditIBAN->setText(d.iban);
    EditBIC->setText(d.bic);
    EditKontoinhaber->setText(d.kontoinhaber);
    Zeige_Gruppe_Konto_reset();
}

// Telephone and fax fields: the rules are shared with the standard settings dialog.

bool TNeueVeranstaltung::EditAusreMailExit() {
    const QString t = TrimBlanks(EditAusreMail->text());
    EditAusreMail->setText(t.isEmpty() ? QStringLiteral("???") : t);
    if (t.isEmpty() || t == QStringLiteral("???")) return true;
    return !CheckEmailAddressList(t);
}

void TNeueVeranstaltung::BitBtn1Click() {
    EditIBAN->setText(kIbanPlatzhalter);
    EditBIC->clear();
    EditKontoinhaber->clear();
    Zeige_Gruppe_Konto_reset();
}

} // namespace wellar::meet
