#include "passwortdlg.h"

#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "hinweis.h"
#include "recordfile.h"
#include "scaling.h"
#include "tablistbox.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wellar::meet {

namespace {

const QString kSterne = QStringLiteral("**********");

bool gleicherBereich(const PasswortEintrag& e, bool presse, bool superVisor) {
    return bereichVon(e.presse, e.superVisor) == bereichVon(presse, superVisor);
}

bool passt(const PasswortEintrag& e, const QString& passwort) {
    return e.gespeichert ? passtZu(e.wert, passwort) : e.klartext == passwort;
}

} // namespace

int bereichVon(bool presse, bool superVisor) { return presse ? 0 : superVisor ? 2 : 1; }

void flaggenVon(int bereich, bool& presse, bool& superVisor) {
    presse = bereich == 0;
    superVisor = bereich == 2;
}

// ------------------------------------------------------------------ the list

void Passwortliste::lade(const Zugangsdaten& d) {
    eintraege_.clear();
    for (const GespeicherterZugang& g : gespeicherteZugaenge(d)) {
        PasswortEintrag e;
        e.gespeichert = true;
        e.presse = g.presse;
        e.superVisor = g.superVisor;
        e.wert = g.wert;
        eintraege_.push_back(e);
    }
    // A record still in clear (the start-up could not convert it) gets its check
    // value now; it is shown and saved like every stored one.
    for (size_t i = 0; i < d.saetze.size(); ++i)
        if (istKlartext(d.saetze[i])) eintraege_[i].wert = berechnePruefwert(d.saetze[i].Passwort.text());
}

QString Passwortliste::zeile(const PasswortEintrag& e) {
    return (e.gespeichert ? kSterne : e.klartext) + QStringLiteral("\tPresse") +
           (e.presse ? QStringLiteral("Ja") : QStringLiteral("Nein")) + QStringLiteral("\tSuperVisor") +
           (e.superVisor ? QStringLiteral("Ja") : QStringLiteral("Nein"));
}

Passwortliste::Doppelt Passwortliste::pruefe(const QString& passwort, bool presse, bool superVisor) const {
    bool gleich = false;
    for (const PasswortEintrag& e : eintraege_) {
        if (!passt(e, passwort)) continue;
        if (!gleicherBereich(e, presse, superVisor)) return Doppelt::AndereFreigabe;
        gleich = true;
    }
    return gleich ? Doppelt::GleicheFreigabe : Doppelt::Nein;
}

int Passwortliste::neueZeile(const QString& passwort, bool presse, bool superVisor) const {
    for (size_t i = 0; i < eintraege_.size(); ++i) {
        const PasswortEintrag& e = eintraege_[i];
        if (!e.gespeichert && e.klartext == passwort && gleicherBereich(e, presse, superVisor)) return int(i);
    }
    return -1;
}

void Passwortliste::fuegeHinzu(const QString& passwort, bool presse, bool superVisor) {
    PasswortEintrag e;
    e.klartext = passwort;
    e.presse = presse;
    e.superVisor = superVisor;
    e.wert = berechnePruefwert(passwort);
    eintraege_.push_back(e);
}

void Passwortliste::entferne(int index) {
    if (index >= 0 && size_t(index) < eintraege_.size()) eintraege_.erase(eintraege_.begin() + index);
}

std::vector<GespeicherterZugang> Passwortliste::zumSpeichern() const {
    std::vector<GespeicherterZugang> r;
    for (const PasswortEintrag& e : eintraege_) r.push_back({e.presse, e.superVisor, e.wert});
    return r;
}

// ------------------------------------------------------------------ the dialog

TPasswortDlg::TPasswortDlg(const QString& programmOrdner, QWidget* parent) : QDialog(parent), ordner_(programmOrdner) {
    setObjectName(QStringLiteral("PasswortDlg"));
    setWindowTitle(QStringLiteral("Paßwort"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* haupt = new QVBoxLayout(this);
    auto* warnung = new QLabel(QStringLiteral("Zugangsberechtigungen\nNicht öffentlich arbeiten !"));
    warnung->setAlignment(Qt::AlignCenter);
    warnung->setAutoFillBackground(true);
    warnung->setStyleSheet(QStringLiteral("background-color: red; color: white; font-weight: bold;"));
    haupt->addWidget(warnung);

    auto* gruppe = new QGroupBox(QStringLiteral(" &Berechtigung "));
    auto* gl = new QHBoxLayout(gruppe);
    Liste = new TTabListBox;
    Liste->setObjectName(QStringLiteral("Liste"));
    Liste->SetTabStops({201});
    Liste->setMinimumSize(300, 160);
    gl->addWidget(Liste, 1);

    auto* rechts = new QVBoxLayout;
    auto* label = new QLabel(QStringLiteral("Pass&wort"));
    Eingabe = new QLineEdit;
    Eingabe->setObjectName(QStringLiteral("Eingabe"));
    Eingabe->setMaxLength(10);
    ui::nichtBehalten(Eingabe, ui::kNurGeprueft);
    ui::deklariereFeld(Eingabe, ui::Textart::Text, QStringLiteral("LLLLllllll;0; "));
    label->setBuddy(Eingabe);
    rechts->addWidget(label);
    rechts->addWidget(Eingabe);

    RadioBereich = new QGroupBox(QStringLiteral(" Umfang "));
    RadioBereich->setObjectName(QStringLiteral("RadioBereich"));
    auto* rl = new QVBoxLayout(RadioBereich);
    RadioBereich0 = new QRadioButton(QStringLiteral("  nur &Sprecher / Presse / Info-Desk"));
    RadioBereich1 = new QRadioButton(QStringLiteral("  &Nebenplatz Protokollraum"));
    RadioBereich2 = new QRadioButton(QStringLiteral("  Hauptplatz &Protokollraum"));
    int n = 0;
    for (QRadioButton* r : {RadioBereich0, RadioBereich1, RadioBereich2}) {
        r->setObjectName(QStringLiteral("RadioBereich%1").arg(n));
        rl->addWidget(r);
        connect(r, &QRadioButton::clicked, this, [this, n] { RadioBereichClick(n); });
        ++n;
    }
    RadioBereich1->setChecked(true);
    rechts->addWidget(RadioBereich);

    zuweisen = new QPushButton(QStringLiteral(" hin&zufügen"));
    zuweisen->setObjectName(QStringLiteral("zuweisen"));
    Loeschen = new QPushButton(QStringLiteral(" &löschen"));
    Loeschen->setObjectName(QStringLiteral("Loeschen"));
    rechts->addWidget(zuweisen);
    rechts->addWidget(Loeschen);
    rechts->addStretch();
    gl->addLayout(rechts);
    haupt->addWidget(gruppe, 1);

    auto* knoepfe = new QHBoxLayout;
    OKBtn = new QPushButton(QStringLiteral("&OK"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn = new QPushButton(QStringLiteral("&Abbruch"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    HelpBtn = new QPushButton(QStringLiteral("&Hilfe"));
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    ui::setzeSchalterKind(OKBtn, skOK);
    ui::setzeSchalterKind(CancelBtn, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    OKBtn->setText(QStringLiteral("&OK"));
    CancelBtn->setText(QStringLiteral("&Abbruch"));
    knoepfe->addStretch();
    knoepfe->addWidget(OKBtn);
    knoepfe->addWidget(CancelBtn);
    knoepfe->addWidget(HelpBtn);
    haupt->addLayout(knoepfe);

    connect(Liste, &QListWidget::itemClicked, this, [this] { ListeClick(); });
    connect(Liste, &QListWidget::currentRowChanged, this, [this] {
        if (!programmiert_) ListeClick();
    });
    connect(Eingabe, &QLineEdit::textChanged, this, [this] {
        if (!programmiert_) EingabeChange();
    });
    connect(zuweisen, &QPushButton::clicked, this, &TPasswortDlg::zuweisenClick);
    connect(Loeschen, &QPushButton::clicked, this, &TPasswortDlg::LoeschenClick);
    connect(OKBtn, &QPushButton::clicked, this, &TPasswortDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &TPasswortDlg::HelpBtnClick);
}

void TPasswortDlg::Scalieren() { ui::Scalieren(this); }

void TPasswortDlg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiv_) {
        aktiv_ = true;
        FormActivate();
    }
}

void TPasswortDlg::done(int r) {
    aktiv_ = false;
    QDialog::done(r);
}

int TPasswortDlg::bereich() const { return RadioBereich0->isChecked() ? 0 : RadioBereich2->isChecked() ? 2 : 1; }

void TPasswortDlg::setzeBereich(int item) { (item == 0 ? RadioBereich0 : item == 2 ? RadioBereich2 : RadioBereich1)->setChecked(true); }

void TPasswortDlg::zeigeListe() {
    programmiert_ = true;
    Liste->clear();
    for (const PasswortEintrag& e : liste_.eintraege()) Liste->addItem(Passwortliste::zeile(e));
    Liste->setCurrentRow(-1);
    Liste->clearSelection();
    programmiert_ = false;
}

void TPasswortDlg::FormActivate() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    liste_ = Passwortliste();
    QString fehler;
    try {
        liste_.lade(leseZugangsdaten(ordner_));
    } catch (const MeetIoError& e) {
        fehler = e.meldung();
    }
    // A password file that is there but cannot be read is never rewritten from the
    // empty list: OK would take every workstation's login. Only a missing one is
    // made new by OK.
    OKBtn->setEnabled(fehler.isEmpty() || !zugangVorhanden(ordner_));
    zeigeListe();
    programmiert_ = true;
    Eingabe->clear();
    programmiert_ = false;
    setzeBereich(1);
    zuweisen->setEnabled(false);
    Loeschen->setEnabled(false);
    Liste->setFocus();
    QApplication::restoreOverrideCursor();
    // The list starts empty; OK creates a missing file.
    if (!fehler.isEmpty()) zeigeFehler(fehler);
}

void TPasswortDlg::ListeClick() {
    Loeschen->setEnabled(false);
    const int i = Liste->currentRow();
    if (i < 0 || size_t(i) >= liste_.eintraege().size()) return;
    const PasswortEintrag& e = liste_.eintraege()[size_t(i)];
    setzeBereich(bereichVon(e.presse, e.superVisor));
    programmiert_ = true;
    Eingabe->setText(e.gespeichert ? QString() : e.klartext);
    Liste->setCurrentRow(i);
    programmiert_ = false;
    zuweisen->setEnabled(false);
    Loeschen->setEnabled(true);
}

void TPasswortDlg::EingabeChange() {
    zuweisen->setEnabled(false);
    Loeschen->setEnabled(false);
    programmiert_ = true;
    Liste->setCurrentRow(-1);
    Liste->clearSelection();
    programmiert_ = false;
    const QString p = Eingabe->text().trimmed();
    if (p.size() < 4) return;
    bool presse = false, superVisor = false;
    flaggenVon(bereich(), presse, superVisor);
    // Only the unsaved lines are compared here: stored ones cost a hash each.
    const int i = liste_.neueZeile(p, presse, superVisor);
    if (i < 0) {
        zuweisen->setEnabled(true);
        return;
    }
    programmiert_ = true;
    Liste->setCurrentRow(i);
    programmiert_ = false;
    Loeschen->setEnabled(true);
}

void TPasswortDlg::zuweisenClick() {
    const QString p = Eingabe->text().trimmed();
    if (p.size() < 4) return;
    bool presse = false, superVisor = false;
    flaggenVon(bereich(), presse, superVisor);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Passwortliste::Doppelt d = liste_.pruefe(p, presse, superVisor);
    if (d == Passwortliste::Doppelt::Nein) liste_.fuegeHinzu(p, presse, superVisor);
    QApplication::restoreOverrideCursor();
    if (d == Passwortliste::Doppelt::AndereFreigabe) {
        zeigeFehler(QStringLiteral("Dieses Passwort ist\n- mit anderer Freigabe -\nbereits vorhanden !"));
        zuweisen->setEnabled(false);
        return;
    }
    if (d == Passwortliste::Doppelt::GleicheFreigabe) {
        zeigeFehler(QStringLiteral("Dieses Passwort ist\n- mit gleicher Freigabe -\nbereits vorhanden !"));
        zuweisen->setEnabled(false);
        return;
    }
    zeigeListe();
    Loeschen->setEnabled(false);
    zuweisen->setEnabled(false);
    programmiert_ = true;
    Eingabe->clear();
    programmiert_ = false;
    setzeBereich(1);
}

void TPasswortDlg::LoeschenClick() {
    const int i = Liste->currentRow();
    if (i < 0) return;
    liste_.entferne(i);
    zeigeListe();
    programmiert_ = true;
    Eingabe->clear();
    programmiert_ = false;
    setzeBereich(1);
    Loeschen->setEnabled(false);
    zuweisen->setEnabled(false);
}

void TPasswortDlg::RadioBereichClick(int item) {
    if (item == 2)
        ZeigeMeldung(QStringLiteral("Zum \"Hauptplatz Protokollraum\"\n\nunbedingt den Hilfetext beachten !"), 1, 1, skOK,
                     0, 0, 0, 'I', 3, mrOK, true);
}

void TPasswortDlg::OKBtnClick() {
    if (!OKBtn->isEnabled()) return;
    QString fehler;
    if (!schreibeZugang(ordner_, liste_.zumSpeichern(), &fehler)) {
        // Nothing is lost: the list stays for another try.
        zeigeFehler(fehler);
        return;
    }
    accept();
}

void TPasswortDlg::HelpBtnClick() { ShowHelpPage(QStringLiteral("Netzwerkfreigabe")); }

} // namespace wellar::meet
