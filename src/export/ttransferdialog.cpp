#include "ttransferdialog.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "eingabe.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "hinweis.h"
#include "meldeversand.h"
#include "people/vereindaten.h"
#include "scaling.h"
#include "texte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace wellar {

namespace {

const QString kFehlt = QStringLiteral("???");

void waehleLand(QComboBox* box, const QString& land) {
    const int i = box->findText(land);
    box->setCurrentIndex(i);
    if (i < 0) box->setEditText(land);
}

} // namespace

TTransferDialog::TTransferDialog(Meet& meet, Meldedateidaten& d, QWidget* parent) : QDialog(parent), meet_(meet), d_(d) {
    setObjectName(QStringLiteral("TransferDialog"));
    setWindowTitle(QStringLiteral("Erstellen der Meldedatei"));
    auto* haupt = new QVBoxLayout(this);
    Seiten = benannt(new QTabWidget(this), "Seiten");
    haupt->addWidget(Seiten);
    auto* seite1 = new QWidget;
    auto* seite2 = new QWidget;
    Seiten->addTab(seite1, QStringLiteral("     Seite 1     "));
    Seiten->addTab(seite2, QStringLiteral("     Seite 2     "));

    auto* s1 = new QGridLayout(seite1);
    auto adressgruppe = [&](const QString& titel, const char* suffix, bool editierbar, QLineEdit** felder, QComboBox*& land) {
        auto* g = new QGroupBox(titel);
        auto* f = new QFormLayout(g);
        const char* namen[] = {"Vereinsname", "Partner", "Strasse", "PLZ", "Ort", "Telefon", "Fax", "eMail"};
        const QString texte[] = {QStringLiteral(" Vereinsname"), QStringLiteral(" Anprechpartner"), QStringLiteral(" Straße"),
                                 QStringLiteral(" PLZ"),        QStringLiteral(" Wohnort"),        QStringLiteral(" Telefon"),
                                 QStringLiteral(" Fax"),        QStringLiteral(" E-Mail")};
        for (int i = 0; i < 8; ++i) {
            felder[i] = benannt(new QLineEdit, (QByteArray(namen[i]) + suffix).constData());
            felder[i]->setMaxLength(kMeldeadresseLaenge);
            felder[i]->setReadOnly(!editierbar);
            auto* l = new QLabel(texte[i]);
            if (i != 6 && i != 7) l->setStyleSheet(QStringLiteral("color: red;"));
            if (i == 5) {
                land = benannt(new QComboBox, (QByteArray("Land") + suffix).constData());
                land->addItems(europaLaender());
                land->setEditable(editierbar);
                land->setEnabled(editierbar);
                auto* ll = new QLabel(QStringLiteral(" Land"));
                ll->setStyleSheet(QStringLiteral("color: red;"));
                f->addRow(ll, land);
            }
            f->addRow(l, felder[i]);
        }
        return g;
    };
    QLineEdit* a[8];
    QLineEdit* m[8];
    s1->addWidget(adressgruppe(QStringLiteral(" &Meldeanschrift "), "A", true, a, LandA), 0, 0);
    s1->addWidget(adressgruppe(QStringLiteral(" meldender &Verein "), "M", false, m, LandM), 0, 1);
    VereinsnameA = a[0], PartnerA = a[1], StrasseA = a[2], PLZA = a[3], OrtA = a[4], TelefonA = a[5], FaxA = a[6], eMailA = a[7];
    VereinsnameM = m[0], PartnerM = m[1], StrasseM = m[2], PLZM = m[3], OrtM = m[4], TelefonM = m[5], FaxM = m[6], eMailM = m[7];
    LandesverbandM = benannt(new QLabel, "LandesverbandM");
    LandesverbandM->hide();
    auto* drucker = new QGroupBox(QStringLiteral(" Drucker "));
    auto* dl = new QHBoxLayout(drucker);
    Druckername = benannt(new QLabel, "Druckername");
    Kopien = benannt(new QSpinBox, "Kopien");
    Kopien->setRange(1, 999);
    Druckerwechsel = benannt(new QPushButton(QStringLiteral("&ändern")), "Druckerwechsel");
    dl->addWidget(Druckername, 1);
    dl->addWidget(Kopien);
    dl->addWidget(Druckerwechsel);
    s1->addWidget(drucker, 1, 0);
    MemoAngaben = benannt(new QPlainTextEdit, "MemoAngaben");
    MemoAngaben->setReadOnly(true);
    MemoAngaben->setStyleSheet(QStringLiteral("background-color: yellow;"));
    s1->addWidget(MemoAngaben, 1, 1);

    auto* s2 = new QVBoxLayout(seite2);
    auto* bem = new QGroupBox(QStringLiteral(" &Bemerkungen "));
    auto* bl = new QVBoxLayout(bem);
    MemoBemerkungen = benannt(new QPlainTextEdit, "MemoBemerkungen");
    bl->addWidget(MemoBemerkungen);
    s2->addWidget(bem);
    auto* vers = new QGroupBox(QStringLiteral(" &Versicherung gemäß deutscher Wettkampf-Bestimmungen "));
    auto* vl = new QVBoxLayout(vers);
    for (int i = 0; i < 5; ++i) {
        CheckVersicherung[i] = benannt(new QCheckBox(kVersicherungen[size_t(i)]), QStringLiteral("CheckVersicherung%1").arg(i).toLatin1().constData());
        connect(CheckVersicherung[i], &QCheckBox::toggled, this, [this] { SetzeSchalterOK(); });
    }
    Versicherung2 = benannt(new QLabel(kVersicherung2), "Versicherung2");
    vl->addWidget(CheckVersicherung[0]);
    vl->addWidget(Versicherung2);
    for (int i = 1; i < 5; ++i) vl->addWidget(CheckVersicherung[i]);
    s2->addWidget(vers);

    auto* knoepfe = new QGroupBox(QStringLiteral(" erstellen "));
    auto* kl = new QHBoxLayout(knoepfe);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK")), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch")), "SchalterAbbruch");
    SchalterHilfe = benannt(new QPushButton(QStringLiteral("&Hilfe")), "SchalterHilfe");
    kl->addWidget(SchalterOK);
    kl->addWidget(SchalterAbbruch);
    kl->addWidget(SchalterHilfe);
    haupt->addWidget(knoepfe);

    for (QLineEdit* e : {VereinsnameA, PartnerA, StrasseA, PLZA, OrtA, TelefonA})
        connect(e, &QLineEdit::textChanged, this, [this] { SetzeSchalterOK(); });
    connect(LandA, &QComboBox::currentTextChanged, this, [this] { SetzeSchalterOK(); });
    richteFeldschritteEin();
    connect(MemoBemerkungen, &QPlainTextEdit::textChanged, this, [this] { MemoBemerkungenChange(); });
    connect(Kopien, &QSpinBox::valueChanged, this, [this](int) { d_.Kopien = Kopien->value(); });
    connect(Druckerwechsel, &QPushButton::clicked, this, [this] {
        if (druckerWechsel) {
            const QString n = druckerWechsel();
            if (!n.isEmpty()) Druckername->setText(n);
        }
    });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(SchalterHilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Meldeanschrift")); });
    FormActivate();
}

void TTransferDialog::Scalieren() { ui::Scalieren(this); }

// The entry address is entered and left by the shared field steps: phone, fax and
// e-mail are checked when left, whatever the window, and a refused one keeps the focus.
void TTransferDialog::richteFeldschritteEin() {
    const auto pruefen = [this] { return isVisible(); };
    for (QLineEdit* e : {TelefonA, FaxA}) {
        ui::mitFeldschritten(e, [this, e] { TelefonAEnter(e); },
                             [this, e, pruefen] { return !pruefen() || (e == TelefonA ? TelefonAExit() : FaxAExit()); });
        ui::deklariereFeld(e, ui::Textart::Telefon);
    }
    ui::mitFeldschritten(eMailA, {}, [this, pruefen] { return !pruefen() || eMailAExit(); });
    for (QLineEdit* e : {VereinsnameA, PartnerA, StrasseA, PLZA, OrtA, eMailA}) ui::deklariereFeld(e, ui::Textart::Text);
    ui::deklariereFeld(LandA, ui::Textart::Text);
    ui::deklariereFeld(Kopien, ui::Feldart::Ganzzahl);
    ui::deklariereFeld(MemoBemerkungen);
}

void TTransferDialog::FormActivate() {
    inAenderung_ = true;
    const QStringList angaben = MemoAngabenZeilen(d_);
    MemoAngaben->setPlainText(angaben.join(u'\n'));
    const Meldeadresse& a = d_.A;
    VereinsnameA->setText(a.Vereinsname);
    PartnerA->setText(a.Partner);
    StrasseA->setText(a.Strasse);
    PLZA->setText(a.PLZ);
    OrtA->setText(a.Ort);
    waehleLand(LandA, a.Land);
    TelefonA->setText(a.Telefon.isEmpty() ? kFehlt : a.Telefon);
    FaxA->setText(a.Fax.isEmpty() ? kFehlt : a.Fax);
    eMailA->setText(a.eMail.isEmpty() ? kFehlt : a.eMail.left(kMeldeadresseLaenge));
    MemoBemerkungen->setPlainText(d_.MemoBemerkungen.join(u'\n'));
    const Meldeadresse& m = d_.M;
    VereinsnameM->setText(m.Vereinsname);
    PartnerM->setText(m.Partner);
    StrasseM->setText(m.Strasse);
    PLZM->setText(m.PLZ);
    OrtM->setText(m.Ort);
    waehleLand(LandM, m.Land);
    TelefonM->setText(m.Telefon);
    FaxM->setText(m.Fax);
    eMailM->setMaxLength(100);
    eMailM->setText(m.eMail);
    LandesverbandM->setText(d_.LandesverbandM);
    Kopien->setValue(1);
    Druckerwechsel->setEnabled(!druckauftraegeGesammelt);
    for (QCheckBox* c : CheckVersicherung) c->setChecked(false);
    inAenderung_ = false;
    SetzeSchalterOK();
    VereinsnameA->setFocus();
}

void TTransferDialog::SetzeSchalterOK() {
    if (inAenderung_) return;
    TransferEingaben e;
    e.A = Meldeadresse{VereinsnameA->text(), PartnerA->text(), StrasseA->text(), PLZA->text(), OrtA->text(), LandA->currentText(),
                       TelefonA->text(), FaxA->text(), eMailA->text()};
    e.M = Meldeadresse{VereinsnameM->text(), PartnerM->text(), StrasseM->text(), PLZM->text(), OrtM->text(), LandM->currentText(),
                       TelefonM->text(), FaxM->text(), eMailM->text()};
    e.landAGewaehlt = LandA->findText(LandA->currentText()) >= 0;
    e.landMGewaehlt = LandM->currentIndex() >= 0;
    for (int i = 0; i < 5; ++i) e.versicherungen[size_t(i)] = CheckVersicherung[i]->isChecked();
    const bool ok = TransferOkMoeglich(e);
    SchalterOK->setEnabled(ok);
    SchalterOK->setDefault(ok);
    SchalterAbbruch->setDefault(!ok);
}

void TTransferDialog::TelefonAEnter(QLineEdit* feld) {
    if (TrimBlanks(feld->text()) != kFehlt || LandA->findText(LandA->currentText()) < 0) return;
    feld->setText(vorwahlVon(LandA->currentText()));
    // The number is typed behind the prefix.
    ui::betreteOhneAuswahl(feld);
}

bool TTransferDialog::TelefonAExit() {
    if (TrimBlanks(TelefonA->text()).isEmpty()) TelefonA->setText(kFehlt);
    return !CheckInternationalPhone(TelefonA->text());
}

bool TTransferDialog::FaxAExit() {
    if (TrimBlanks(FaxA->text()).isEmpty()) FaxA->setText(kFehlt);
    return TrimBlanks(FaxA->text()) == kFehlt || !CheckInternationalPhone(FaxA->text());
}

bool TTransferDialog::eMailAExit() {
    eMailA->setText(TrimBlanks(eMailA->text()));
    if (eMailA->text().isEmpty()) eMailA->setText(kFehlt);
    return eMailA->text() == kFehlt || !CheckEmailAddressList(eMailA->text());
}

void TTransferDialog::MemoBemerkungenChange() {
    if (inAenderung_) return;
    const QStringList zeilen = MemoBemerkungen->toPlainText().split(u'\n');
    const QStringList begrenzt = BegrenzeBemerkungen(zeilen);
    if (begrenzt != zeilen) {
        inAenderung_ = true;
        MemoBemerkungen->setPlainText(begrenzt.join(u'\n'));
        inAenderung_ = false;
    }
}

void TTransferDialog::SchalterOKClick() {
    setEnabled(false);
    d_.A = Meldeadresse{TrimBlanks(VereinsnameA->text()), TrimBlanks(PartnerA->text()), TrimBlanks(StrasseA->text()),
                        TrimBlanks(PLZA->text()),         TrimBlanks(OrtA->text()),     TrimBlanks(LandA->currentText()),
                        TrimBlanks(TelefonA->text()),     TrimBlanks(FaxA->text()),     TrimBlanks(eMailA->text())};
    d_.MemoBemerkungen = BegrenzeBemerkungen(MemoBemerkungen->toPlainText().split(u'\n'));
    for (int i = 0; i < 5; ++i) d_.CheckVersicherung[size_t(i)] = CheckVersicherung[i]->isChecked();
    d_.Versicherung2 = kVersicherung2;
    d_.Kopien = Kopien->value();
    if (drucken) drucken(d_.Kopien);
    setEnabled(true);
    accept();
}

} // namespace wellar
