#include "neueveranstaltung.h"
#include "neueveranstaltungbau.h"

#include "hinweis.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace wellar::meet {

using namespace seitenbau;

// ---- Page 1: venue and pool

void TNeueVeranstaltung::baueSeiteBad() {
    auto* seite = new QWidget;
    auto* aussen = new QHBoxLayout(seite);
    auto* g = new QGridLayout;
    int r = 0;
    g->addWidget(label(QStringLiteral(" Wettkampfstätte")), r++, 0, 1, 2);
    EditBadName = edit("EditBadName", 40);
    g->addWidget(EditBadName, r++, 0, 1, 2);
    EditBadStrasse = edit("EditBadStrasse", 40);
    EditBadPLZ = edit("EditBadPLZ", 40);
    EditBadOrt = edit("EditBadOrt", 40);
    ComboBadLand = combo("ComboBadLand", laenderListe());
    ComboBadLand->setCurrentIndex(kLandDeutschland);
    EditBadTelefon = edit("EditBadTelefon", 40);
    for (auto [t, w] : {std::pair<QString, QWidget*>{QStringLiteral(" Straße"), EditBadStrasse},
                        {QStringLiteral(" PLZ"), EditBadPLZ},
                        {QStringLiteral(" Ort"), EditBadOrt},
                        {QStringLiteral(" Land"), ComboBadLand},
                        {QStringLiteral(" Telefon"), EditBadTelefon}}) {
        g->addWidget(label(t), r, 0);
        g->addWidget(w, r++, 1);
    }
    LabelBahnlaenge = label(QStringLiteral(" Bahnlänge"));
    ComboBahnlaenge = combo("ComboBahnlaenge", bahnlaengenListe());
    g->addWidget(LabelBahnlaenge, r, 0);
    g->addWidget(ComboBahnlaenge, r++, 1);
    LabelStartbahnen = label(QStringLiteral(" Startbahnen"));
    SpinBahnen = spin("SpinBahnen", 2, 20);
    SpinBahnen->setValue(8);
    ComboBahnNummerierung = combo("ComboBahnNummerierung", bahnNummerierung(8));
    ComboBahnNummerierung->setCurrentIndex(1);
    auto* bahnen = new QHBoxLayout;
    bahnen->addWidget(SpinBahnen);
    bahnen->addWidget(ComboBahnNummerierung);
    g->addWidget(LabelStartbahnen, r, 0);
    g->addLayout(bahnen, r++, 1);
    SpinTemperatur = spin("SpinTemperatur", 5, 35);
    SpinTemperatur->setValue(26);
    SpinTemperatur->setSuffix(QStringLiteral(" ° C"));
    // The warning comes for the value typed, not for each keystroke.
    SpinTemperatur->setKeyboardTracking(false);
    g->addWidget(label(QStringLiteral(" Wassertemperatur")), r, 0);
    g->addWidget(SpinTemperatur, r++, 1);
    ComboZeitnahme = combo("ComboZeitnahme", {QStringLiteral(" Handzeitnahme"), QStringLiteral(" automatische Zeitnahme"),
                                              QStringLiteral(" halbautomatische Zeitnahme")});
    g->addWidget(label(QStringLiteral(" Zeitnahme")), r, 0);
    g->addWidget(ComboZeitnahme, r++, 1);
    g->setRowStretch(r, 1);
    aussen->addLayout(g, 1);
    Gruppe_Bad_reset = resetGruppe("Gruppe_Bad_reset", QStringLiteral("Wettkampfstätte\naus Standardeinstellungen"),
                                   Schalter_Bad_reset, "Schalter_Bad_reset");
    aussen->addWidget(Gruppe_Bad_reset, 0, Qt::AlignTop);
    TabbedNotebook1->addTab(seite, QStringLiteral("       Bad       "));
}

void TNeueVeranstaltung::Zeige_Gruppe_Bad_reset() {
    BadWerte w{EditBadName->text(),
               EditBadStrasse->text(),
               EditBadPLZ->text(),
               EditBadOrt->text(),
               ComboBadLand->currentText(),
               EditBadTelefon->text(),
               ComboBahnlaenge->currentIndex(),
               SpinBahnen->value(),
               SpinTemperatur->value(),
               ComboZeitnahme->currentIndex(),
               ComboBahnNummerierung->currentIndex()};
    Gruppe_Bad_reset->setVisible(badWeichtAb(w, vergleich_));
}

void TNeueVeranstaltung::Schalter_Bad_resetClick() {
    ladeVergleich();
    const Standardeinstellungen& s = vergleich_.std;
    EditBadName->setText(s.StdBadName);
    EditBadStrasse->setText(s.StdBadStrasse);
    EditBadPLZ->setText(s.StdBadPLZ);
    EditBadOrt->setText(s.StdBadOrt);
    const int land = ComboBadLand->findText(s.StdBadLand);
    if (land >= 0) ComboBadLand->setCurrentIndex(land);
    EditBadTelefon->setText(s.StdBadTelefon);
    if (bahnlaengeIndex(s.StdBahnlaenge) >= 0) ComboBahnlaenge->setCurrentIndex(bahnlaengeIndex(s.StdBahnlaenge));
    SpinBahnen->setValue(s.StdBahnen);
    SpinTemperatur->setValue(s.StdWassertemperatur);
    ComboZeitnahme->setCurrentIndex(s.StdZeitnahme);
    ComboBahnNummerierung->setCurrentIndex(vergleich_.da3.bahnenAbNull ? 0 : 1);
    Zeige_Gruppe_Bad_reset();
}

void TNeueVeranstaltung::SpinBahnenChange() {
    const int pos = ComboBahnNummerierung->currentIndex();
    const QStringList texte = bahnNummerierung(SpinBahnen->value());
    ComboBahnNummerierung->setItemText(0, texte.at(0));
    ComboBahnNummerierung->setItemText(1, texte.at(1));
    ComboBahnNummerierung->setCurrentIndex(pos);
    Zeige_Gruppe_Bad_reset();
}

void TNeueVeranstaltung::SpinTemperaturChange() {
    if (temperaturUngewoehnlich(SpinTemperatur->value()))
        ZeigeMeldung(QStringLiteral("Bitte beachten Sie\n\ndie einschlägigen Bestimmungen\n\nzur Wassertemperatur."), 1, 1,
                     skOK, 0, 0, 0, 'W', 3, mrOK, false);
    Zeige_Gruppe_Bad_reset();
}

} // namespace wellar::meet
