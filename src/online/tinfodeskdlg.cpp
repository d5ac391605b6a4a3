#include "tinfodeskdlg.h"

#include "benannt.h"
#include "hinweis.h"
#include "scaling.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace wellar {

TInfoDeskDlg::TInfoDeskDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("InfoDeskDlg"));
    setWindowTitle(QStringLiteral("Info-Desk - Umfang"));
    auto* l = new QVBoxLayout(this);
    LabelFrage = benannt(new QLabel(this), "LabelFrage");
    l->addWidget(LabelFrage);
    auto box = [&](const char* name, const char* text, bool an) {
        auto* c = benannt(new QCheckBox(QString::fromUtf8(text), this), name);
        c->setChecked(an);
        l->addWidget(c);
        return c;
    };
    CheckMeldungsliste = box("CheckMeldungsliste", " Meldungsliste", false);
    CheckMeldeergebnis = box("CheckMeldeergebnis", " Meldeergebnis", true);
    CheckProtokoll = box("CheckProtokoll", " Protokoll", true);
    CheckRangliste = box("CheckRangliste", " Rangliste", true);
    CheckENMListe = box("CheckENMListe", " ENM-Liste", true);
    CheckZahlDerMeldungen = box("CheckZahlDerMeldungen", " Zahl der Meldungen", true);
    CheckPunktestand = box("CheckPunktestand", " Punktestand", true);
    CheckMedaillenspiegel = box("CheckMedaillenspiegel", " Medaillenspiegel", true);
    // The participant list is never offered on an info desk.
    CheckTeilnehmerliste = box("CheckTeilnehmerliste", " Teilnehmerliste", false);
    CheckTeilnehmerliste->setEnabled(false);
    CheckWettkampffolge = box("CheckWettkampffolge", " Wettkampffolge", true);
    CheckDrucker = box("CheckDrucker", " es ist ein Drucker angeschlossen", false);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), this), "SchalterOK");
    ui::setzeSchalterKind(SchalterOK, skOK);
    SchalterOK->setDefault(true);
    l->addWidget(SchalterOK);
    connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
    SchalterOK->setFocus();
}

void TInfoDeskDlg::Scalieren() {
    ui::Scalieren(this);
    LabelFrage->setText(QStringLiteral("Welche Listen dürfen auf dem Info-Desk\neingesehen werden?"));
}

std::array<QCheckBox*, 10> TInfoDeskDlg::listen() const {
    return {CheckMeldungsliste, CheckMeldeergebnis, CheckProtokoll,      CheckRangliste,      CheckENMListe,
            CheckZahlDerMeldungen, CheckPunktestand, CheckMedaillenspiegel, CheckTeilnehmerliste, CheckWettkampffolge};
}

InfoDeskUmfang TInfoDeskDlg::umfang() const {
    InfoDeskUmfang u;
    const auto boxen = listen();
    for (int i = 0; i < 10; ++i) u.listen[i] = boxen[i]->isChecked();
    u.drucker = CheckDrucker->isChecked();
    return u;
}

} // namespace wellar
