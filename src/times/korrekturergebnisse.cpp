#include "korrekturergebnisse.h"

#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "hinweis.h"
#include "scaling.h"
#include "texte.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace wellar {

QString ergebnisWertungstitel(const Wertungskonservensatz& k) {
    QString alt = k.alt.text(), jung = k.jung.text();
    if (alt == QStringLiteral("u.ä.")) alt = QStringLiteral("1890");
    if (jung == QStringLiteral("u.j.")) jung = QStringLiteral("2110");
    if (k.Einzelwertung) return QStringLiteral("einzelner Jg.");
    if (!k.Serientitel) return k.Gruppentitel.text();
    const bool offenAlt = alt == QStringLiteral("1890"), offenJung = jung == QStringLiteral("2110");
    if (offenAlt && offenJung) return QStringLiteral("alle Jg.");
    if (offenAlt) return jung + QStringLiteral(" u.ä.");
    if (offenJung) return alt + QStringLiteral(" u.j.");
    return alt + u'-' + jung;
}

static QString ganzePunkte(double p) { return QString::number(std::llround(p)); }

std::vector<int> ergebnisSlots(const WkTitelSatz& wk) {
    std::vector<int> genutzt;
    for (int s = 0; s < kMaxWertungen; ++s)
        if (wk.Wertung[size_t(s)].KonservenNr >= 0) genutzt.push_back(s);
    return genutzt;
}

QStringList ergebnisZeilen(const WkTitelSatz& wk, const std::vector<Wertungskonservensatz>& konserven,
                           const ErgebnisDLGSatz& werte) {
    QStringList zeilen;
    for (const int s : ergebnisSlots(wk)) {
        const int k = wk.Wertung[size_t(s)].KonservenNr;
        const QString titel = k < int(konserven.size()) ? ergebnisWertungstitel(konserven[size_t(k)]) : QString();
        const MeldeWertung& w = werte[size_t(s)];
        zeilen << titel + u'\t' + QString::number(int(w.Platz)) + u'\t' + ganzePunkte(double(w.Punkte)) + u'\t' +
                      (w.ENM ? QStringLiteral("ja") : QStringLiteral("nein")) + u'\t' +
                      (w.Nachweis ? QStringLiteral("ja") : QStringLiteral("nein"));
    }
    return zeilen;
}

int ergebnisZahl(const QString& text) {
    const QString t = text.trimmed();
    int n = 0, i = 0;
    while (i < t.size() && t.at(i).isDigit() && n < 100000) n = n * 10 + t.at(i++).digitValue();
    return n;
}

TKorrekturErgebnisseDlg::TKorrekturErgebnisseDlg(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("KorrekturErgebnisseDlg"));
    setWindowTitle(QStringLiteral("Korrektur der Ergebnisse"));
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    auto* l1 = new QLabel(QStringLiteral(" &Wertung"), this);
    l1->setObjectName(QStringLiteral("Label1"));
    auto* l2 = new QLabel(QStringLiteral("Platz     Punkte     ENM     Nachweis"), this);
    l2->setObjectName(QStringLiteral("Label2"));
    Liste = new QListWidget(this);
    Liste->setObjectName(QStringLiteral("Liste"));
    l1->setBuddy(Liste);
    links->addWidget(l1);
    links->addWidget(l2);
    links->addWidget(Liste, 1);
    haupt->addLayout(links, 2);
    auto* rechts = new QVBoxLayout;
    auto* gErg = new QGroupBox(QStringLiteral(" Ergebnis "), this);
    auto* gL = new QGridLayout(gErg);
    EditPlatz = new ui::Wertfeld(gErg);
    EditPlatz->setObjectName(QStringLiteral("EditPlatz"));
    EditPunkte = new ui::Wertfeld(gErg);
    EditPunkte->setObjectName(QStringLiteral("EditPunkte"));
    auto* lp = new QLabel(QStringLiteral("&Platz"), gErg);
    lp->setBuddy(EditPlatz);
    auto* lu = new QLabel(QStringLiteral("P&unkte"), gErg);
    lu->setBuddy(EditPunkte);
    CheckENM = new QCheckBox(QStringLiteral("  &ENM-pflichtig"), gErg);
    CheckENM->setObjectName(QStringLiteral("CheckENM"));
    CheckNachweis = new QCheckBox(QStringLiteral("  Pflichtzeit &nachgewiesen"), gErg);
    CheckNachweis->setObjectName(QStringLiteral("CheckNachweis"));
    SchalterZuweisen = new QPushButton(QStringLiteral("&zuweisen"), gErg);
    SchalterZuweisen->setObjectName(QStringLiteral("SchalterZuweisen"));
    gL->addWidget(lp, 0, 0);
    gL->addWidget(EditPlatz, 0, 1);
    gL->addWidget(lu, 1, 0);
    gL->addWidget(EditPunkte, 1, 1);
    gL->addWidget(CheckENM, 2, 0, 1, 2);
    gL->addWidget(CheckNachweis, 3, 0, 1, 2);
    gL->addWidget(SchalterZuweisen, 4, 0, 1, 2);
    rechts->addWidget(gErg);
    auto* tafel = new QPlainTextEdit(this);
    tafel->setObjectName(QStringLiteral("Memo1"));
    tafel->setReadOnly(true);
    tafel->setEnabled(false);
    tafel->setPlainText(QStringLiteral("A c h t u n g :\n\nHier vorgenommene Änderungen\nwerden bei einem Sortieren\n"
                                       "des Protokolls überschrieben !\n( Nachweis bleibt erhalten ! )"));
    tafel->setStyleSheet(QStringLiteral("QPlainTextEdit { background: red; color: white; }"));
    rechts->addWidget(tafel);
    auto* gAend = new QGroupBox(QStringLiteral(" Änderungen "), this);
    auto* aL = new QHBoxLayout(gAend);
    SchalterOK = new QPushButton(QStringLiteral("&OK"), gAend);
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    ui::setzeSchalterKind(SchalterOK, skOK);
    SchalterAbbruch = new QPushButton(QStringLiteral("&Abbruch"), gAend);
    SchalterAbbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    HelpBtn = new QPushButton(QStringLiteral("&Hilfe"), gAend);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    for (QPushButton* b : {SchalterOK, SchalterAbbruch, HelpBtn}) aL->addWidget(b);
    rechts->addWidget(gAend);
    haupt->addLayout(rechts, 1);

    // Places take one to four digits, points one to five: the mask holds while the field is entered.
    ui::deklariereZiffernfeld(EditPlatz, QStringLiteral("0999;0;_"));
    ui::deklariereZiffernfeld(EditPunkte, QStringLiteral("09999;0;_"));
    connect(Liste, &QListWidget::currentRowChanged, this, [this] { SetzeEditFelder(); });
    connect(SchalterZuweisen, &QPushButton::clicked, this, &TKorrekturErgebnisseDlg::SchalterZuweisenClick);
    connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Korrektur_der_Ergebnisse")); });
}

void TKorrekturErgebnisseDlg::Scalieren() { ui::Scalieren(this); }

void TKorrekturErgebnisseDlg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TKorrekturErgebnisseDlg::FormActivate() {
    SchalterOK->setEnabled(false);
    SchalterOK->setDefault(false);
    SchalterAbbruch->setDefault(true);
    ListenAufbau();
    if (Liste->count() > 0) Liste->setCurrentRow(0);
    SetzeEditFelder();
    Liste->setFocus();
}

void TKorrekturErgebnisseDlg::ListenAufbau() {
    // A row stands for the category it shows, also where the event's used slots have a gap.
    zeilenSlots_ = ergebnisSlots(meet_.puffer().wk);
    const QStringList zeilen = ergebnisZeilen(meet_.puffer().wk, meet_.wertungDatei().readAll(), ErgebnisVorgaben);
    Liste->clear();
    Liste->addItems(zeilen);
}

int TKorrekturErgebnisseDlg::gewaehlterSlot() const {
    const int r = Liste->currentRow();
    return r >= 0 && r < int(zeilenSlots_.size()) ? zeilenSlots_[size_t(r)] : -1;
}

void TKorrekturErgebnisseDlg::SetzeEditFelder() {
    const int s = gewaehlterSlot();
    if (s < 0) return;
    const MeldeWertung& w = ErgebnisVorgaben[size_t(s)];
    ui::brichFeldAb(EditPlatz);
    ui::brichFeldAb(EditPunkte);
    EditPlatz->setText(QString::number(int(w.Platz)));
    EditPunkte->setText(ganzePunkte(double(w.Punkte)));
    CheckENM->setChecked(w.ENM);
    CheckNachweis->setChecked(w.Nachweis);
}

void TKorrekturErgebnisseDlg::SchalterZuweisenClick() {
    const int s = gewaehlterSlot();
    if (s < 0) return;
    const auto platz = EditPlatz->wert(), punkte = EditPunkte->wert();
    if (!platz || !punkte) return;
    MeldeWertung& w = ErgebnisVorgaben[size_t(s)];
    w.Platz = uint16_t(std::min(ergebnisZahl(*platz), 9999));
    // The field shows the points as a whole number: left as shown, it keeps the stored
    // points (12,6 stays 12,6 when only the place is corrected).
    const int getippt = std::min(ergebnisZahl(*punkte), 99999);
    if (getippt != std::llround(double(w.Punkte))) w.Punkte = double(getippt);
    w.ENM = CheckENM->isChecked() ? 1 : 0;
    w.Nachweis = CheckNachweis->isChecked() ? 1 : 0;
    const int zeile = Liste->currentRow();
    ListenAufbau();
    Liste->setCurrentRow(zeile);
    SetzeEditFelder();
    SchalterAbbruch->setDefault(false);
    SchalterOK->setDefault(true);
    SchalterOK->setEnabled(true);
    Liste->setFocus();
}

bool korrigiereErgebnisse(Meet& meet, QWidget* parent, ErgebnisDLGSatz& werte) {
    TKorrekturErgebnisseDlg d(meet, parent);
    d.Scalieren();
    d.ErgebnisVorgaben = werte;
    if (d.exec() != QDialog::Accepted) return false;
    werte = d.ErgebnisVorgaben;
    return true;
}

} // namespace wellar
