#include "tsprecherdlg.h"

#include "print/druckauftrag.h"
#include "print/tstartzeit.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace wellar {

std::function<Druckauftraege*()>& sprecherDruckauftraege() {
    static std::function<Druckauftraege*()> haken;
    return haken;
}

void ZeigeSprecherBildschirm(Meet& meet, AnnouncerOptions& opt, const SprecherBildschirmAufruf& aufruf, QWidget* parent) {
    // The screen's own kit: paper printouts never meet the page image.
    Druckkit kit(meet);
    Druckauftraege* druck = sprecherDruckauftraege() ? sprecherDruckauftraege()() : nullptr;
    TSprecherDlg d(meet, kit, opt, ui::programmordner(), parent);
    d.Passwort = aufruf.Passwort;
    d.CheckVollbildmodus = aufruf.CheckVollbildmodus;
    d.HelpSichtbar = aufruf.HelpSichtbar;
    d.druck = druck;
    d.DruckauftraegeSammeln = druck && druck->sammeln && druck->sammeln();
    if (!aufruf.Fenstertitel.isEmpty()) d.setWindowTitle(aufruf.Fenstertitel);
    d.Scalieren();
    d.exec();
}

// The start time of the next event through the start-time dialog, without its cancel.
class TSprecherDlg::Startzeitfrage : public SprecherStartzeitFrage {
public:
    Startzeitfrage(Meet& meet, QWidget* eltern) : meet_(meet), eltern_(eltern) {}
    void frageStartzeit(Startuhr& uhr, int abschnitt, int altAbschnitt) override {
        TStartzeit d(meet_, eltern_);
        d.Version = 'M';
        d.Abschnitt = abschnitt;
        d.AltAbschnitt = altAbschnitt;
        d.Uhr = &uhr;
        d.Scalieren();
        d.SchalterAbbruch->setEnabled(false);
        d.exec();
    }

private:
    Meet& meet_;
    QWidget* eltern_;
};

TSprecherDlg::TSprecherDlg(Meet& meet, Druckkit& kit, AnnouncerOptions& opt, const QString& programmOrdner, QWidget* parent)
    : QDialog(parent), meet_(meet), opt_(opt), fragen_(this) {
    setObjectName(QStringLiteral("SprecherDlg"));
    setWindowTitle(QStringLiteral("ZUV-Wellar          Sprecher-Bildschirm"));
    const int ansicht = ui::viewWidth();
    seiten_ = std::make_unique<AnnouncerBildSeiten>(programmOrdner, ansicht);
    schirm_ = std::make_unique<SprecherSchirm>(meet, kit, *seiten_, opt);
    startzeit_ = std::make_unique<Startzeitfrage>(meet, this);
    schirm_->fragen = &fragen_;
    schirm_->startzeit = startzeit_.get();
    schirm_->ansichtBreite = ansicht;
    schirm_->sperre = [this](bool an) { sperre(an); };
    schirm_->anzeigen = [this] { zeige(); };

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(4, 4, 4, 4);
    Label1 = benannt(new QLabel(this), "Label1");
    Label1->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    Label1->setFont(f);
    haupt->addWidget(Label1);

    ScrollBox1 = benannt(new QScrollArea(this), "ScrollBox1");
    ScrollBox1->setBackgroundRole(QPalette::Base);
    ScrollBox1->setStyleSheet(QStringLiteral("QScrollArea { background: white; }"));
    ScrollBox1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Papier = benannt(new QLabel, "Papier");
    Papier->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Papier->setFixedSize(seiten_->bild().size());
    Papier->setPixmap(QPixmap::fromImage(schirm_->bild()));
    Papier->installEventFilter(this);
    ScrollBox1->setWidget(Papier);
    haupt->addWidget(ScrollBox1, 1);

    auto* unten = new QHBoxLayout;
    haupt->addLayout(unten);
    unten->addStretch(1);
    SchalterGruppe = benannt(new QFrame(this), "SchalterGruppe");
    SchalterGruppe->setFrameShape(QFrame::StyledPanel);
    auto* knoepfe = new QHBoxLayout(SchalterGruppe);
    auto knopf = [&](const char* name, const QString& text) {
        auto* b = benannt(new QPushButton(text, SchalterGruppe), name);
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
        return b;
    };
    SchalterOK = knopf("SchalterOK", QStringLiteral("&Ende"));
    ui::setzeSchalterKind(SchalterOK, skEnde);
    SchalterOK->setText(QStringLiteral("&Ende"));
    HelpBtn = knopf("HelpBtn", QStringLiteral("&Hilfe"));
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    SchalterZurueck = knopf("SchalterZurueck", QStringLiteral("&zurück"));
    SchalterWeiter = knopf("SchalterWeiter", QStringLiteral("weite&r"));
    SchalterWkZurueck = knopf("SchalterWkZurueck", QStringLiteral(" &WK 001"));
    SchalterWkWeiter = knopf("SchalterWkWeiter", QStringLiteral(" W&K 003"));
    SchalterAusdruck = knopf("SchalterAusdruck", QStringLiteral("&drucken"));
    PanelUhrzeit = benannt(new QLabel(QStringLiteral("23:45"), SchalterGruppe), "PanelUhrzeit");
    PanelUhrzeit->setFrameShape(QFrame::Panel);
    PanelUhrzeit->setFrameShadow(QFrame::Sunken);
    PanelUhrzeit->setAlignment(Qt::AlignCenter);
    PanelUhrzeit->setMinimumWidth(70);
    PanelUhrzeit->hide();
    knoepfe->addWidget(PanelUhrzeit);
    unten->addWidget(SchalterGruppe);
    AnzeigeListenart = benannt(new QLabel(this), "AnzeigeListenart");
    QFont fa(QStringLiteral("Arial"));
    fa.setBold(true);
    fa.setPixelSize(16);
    AnzeigeListenart->setFont(fa);
    AnzeigeListenart->setFrameShape(QFrame::Panel);
    AnzeigeListenart->setMinimumWidth(160);
    AnzeigeListenart->setAlignment(Qt::AlignCenter);
    unten->addWidget(AnzeigeListenart);
    unten->addStretch(1);

    Timer1 = benannt(new QTimer(this), "Timer1");
    Timer1->setInterval(1000);
    TimerFernsteuerung = benannt(new QTimer(this), "TimerFernsteuerung");
    TimerFernsteuerung->setInterval(3000);
    TimerVeroeffentlichen = benannt(new QTimer(this), "TimerVeroeffentlichen");
    TimerVeroeffentlichen->setInterval(250);

    connect(SchalterOK, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    connect(SchalterZurueck, &QPushButton::clicked, this, [this] { SchalterZurueckClick(); });
    connect(SchalterWeiter, &QPushButton::clicked, this, [this] { SchalterWeiterClick(); });
    connect(SchalterWkZurueck, &QPushButton::clicked, this, [this] { SchalterWkZurueckClick(); });
    connect(SchalterWkWeiter, &QPushButton::clicked, this, [this] { SchalterWkWeiterClick(); });
    connect(SchalterAusdruck, &QPushButton::clicked, this, [this] { SchalterAusdruckClick(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(TimerFernsteuerung, &QTimer::timeout, this, [this] { TimerFernsteuerungTimer(); });
    connect(TimerVeroeffentlichen, &QTimer::timeout, this, [this] {
        schirm_->veroeffentlicheAusstehend();
        if (!schirm_->veroeffentlichungAusstehend()) TimerVeroeffentlichen->stop();
    });
}

TSprecherDlg::~TSprecherDlg() {
    // The pages of the last list go with the screen, whatever way it closed.
    if (seiten_) seiten_->LoescheAlteSeiten();
}

void TSprecherDlg::Scalieren() {
    // No system menu and no close box; an info desk has no border at all.
    Qt::WindowFlags fl = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const bool infoDesk = Passwort != QStringLiteral("####");
    if (infoDesk) fl |= Qt::FramelessWindowHint;
    setWindowFlags(fl);
    const int v = ui::viewWidth();
    resize(ui::skaliert(640, v), ui::skaliert(900, v));
    ui::Scalieren(this);
    Dialog_Breite = ui::skaliert(640, v);
    Dialog_Hoehe = ui::skaliert(900, v);
    QFont f = Label1->font();
    f.setPointSize(std::max(1, ui::hauptfensterSchriftgroesse() * 10 / 8));
    Label1->setFont(f);
    move(0, 0);
    if (CheckVollbildmodus || infoDesk) setWindowState(windowState() | Qt::WindowFullScreen);
    const auto bild = [](QPushButton* b, const char* datei) {
        const QString pfad = ui::viewSizeDatei(QString::fromUtf8(datei));
        if (!pfad.isEmpty()) ui::ladeSchalterBild(b, pfad);
    };
    ui::LoadButtonGlyph(SchalterOK);
    ui::LoadButtonGlyph(HelpBtn);
    bild(SchalterZurueck, "hand_le.bmp");
    bild(SchalterWkZurueck, "hand_le.bmp");
    bild(SchalterWeiter, "hand_ri.bmp");
    bild(SchalterWkWeiter, "hand_ri.bmp");
    bild(SchalterAusdruck, "printer.bmp");
}

void TSprecherDlg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (aktiviert_) return;
    aktiviert_ = true;
    // Built once the window stands, so that the pages appear as they are made.
    QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void TSprecherDlg::FormActivate() {
    aktiviert_ = true;
    Timer1->stop();
    SchalterAusdruck->setVisible(opt_.InfoDeskMitDrucker);
    // Collected print jobs take no screen pages.
    SchalterAusdruck->setEnabled(!DruckauftraegeSammeln && druck);
    HelpBtn->setVisible(HelpSichtbar);
    if (meet_.isOpen()) Label1->setText(meet_.titelSatz().Veranstaltungsname.text().trimmed());
    opt_.neueWkNr = opt_.PresseVonWkNr;
    schirm_->druck = druck;
    ListeSchreiben();
    SchalterOK->setFocus();
    Timer1->start();
    Timer1Timer();
    // A controlled station follows the published points standing.
    if (opt_.Liste == 'U' && opt_.RadioFernsteuerung == 2) TimerFernsteuerung->start();
}

void TSprecherDlg::ListeSchreiben() {
    schirm_->ListeSchreiben();
    if (schirm_->veroeffentlichungAusstehend()) TimerVeroeffentlichen->start();
}

void TSprecherDlg::zeige() {
    Papier->setPixmap(QPixmap::fromImage(schirm_->bild()));
    const SchirmKnoepfe k = schirm_->knoepfe();
    AnzeigeListenart->setText(k.listenart);
    SchalterZurueck->setEnabled(k.zurueck);
    SchalterWeiter->setEnabled(k.weiter);
    SchalterWkZurueck->setText(k.wkZurueckText);
    SchalterWkWeiter->setText(k.wkWeiterText);
    SchalterWkZurueck->setEnabled(k.wkZurueck);
    SchalterWkWeiter->setEnabled(k.wkWeiter);
    if (!schirm_->arbeitet()) {
        SchalterWkZurueck->setVisible(k.wkSichtbar);
        SchalterWkWeiter->setVisible(k.wkSichtbar);
    }
    ScrollBox1->verticalScrollBar()->setValue(0);
}

void TSprecherDlg::sperre(bool an) {
    if (an) SchalterSperreSetzen();
    else SchalterSperreLoeschen();
}

void TSprecherDlg::SchalterSperreSetzen() {
    Timer1->stop();
    TimerFernsteuerung->stop();
    for (QPushButton* b : {SchalterZurueck, SchalterWeiter, SchalterWkZurueck, SchalterWkWeiter, SchalterAusdruck}) b->hide();
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TSprecherDlg::SchalterSperreLoeschen() {
    QApplication::restoreOverrideCursor();
    SchalterZurueck->show();
    SchalterWeiter->show();
    const bool wk = schirm_->knoepfe().wkSichtbar;
    SchalterWkZurueck->setVisible(wk);
    SchalterWkWeiter->setVisible(wk);
    SchalterAusdruck->setVisible(opt_.InfoDeskMitDrucker);
    setEnabled(true);
    if (aktiviert_ && !geschlossen_) {
        Timer1->start();
        if (opt_.Liste == 'U' && opt_.RadioFernsteuerung == 2) TimerFernsteuerung->start();
    }
}

void TSprecherDlg::SchalterZurueckClick() { schirm_->blaettern(-1); }
void TSprecherDlg::SchalterWeiterClick() { schirm_->blaettern(1); }

void TSprecherDlg::SchalterWkZurueckClick() {
    schirm_->wkSchritt(-1);
    if (schirm_->veroeffentlichungAusstehend()) TimerVeroeffentlichen->start();
}

void TSprecherDlg::SchalterWkWeiterClick() {
    schirm_->wkSchritt(1);
    if (schirm_->veroeffentlichungAusstehend()) TimerVeroeffentlichen->start();
}

void TSprecherDlg::SchalterAusdruckClick() {
    if (!SchalterAusdruck->isEnabled()) return;
    schirm_->SchalterAusdruckClick();
}

void TSprecherDlg::Timer1Timer() {
    Timer1->stop();
    PanelUhrzeit->setText(QTime::currentTime().toString(QStringLiteral("hh:mm")));
    PanelUhrzeit->show();
    Timer1->start();
}

void TSprecherDlg::TimerFernsteuerungTimer() {
    TimerFernsteuerung->stop();
    Timer1->stop();
    schirm_->TimerFernsteuerungTimer();
    if (!geschlossen_) {
        Timer1->start();
        TimerFernsteuerung->start();
    }
}

void TSprecherDlg::Button1Click() {
    // Normal, stretched over the buttons with scroll bars, stretched without.
    flaechenZustand_ = (flaechenZustand_ + 1) % 3;
    SchalterGruppe->setVisible(flaechenZustand_ == 0);
    AnzeigeListenart->setVisible(flaechenZustand_ == 0);
    const bool rahmen = flaechenZustand_ != 2;
    ScrollBox1->setFrameShape(rahmen ? QFrame::StyledPanel : QFrame::NoFrame);
    const Qt::ScrollBarPolicy p = rahmen ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    ScrollBox1->setVerticalScrollBarPolicy(p);
    ScrollBox1->setHorizontalScrollBarPolicy(p);
}

void TSprecherDlg::HelpBtnClick() { ShowHelpPage(QStringLiteral("Sprecher_Liste_einsehen")); }

void TSprecherDlg::PapierMouseDown(Qt::MouseButton knopf, int x, int y) {
    if (knopf != Qt::RightButton) return;
    schirm_->PapierMouseDown(x, y);
}

bool TSprecherDlg::eventFilter(QObject* o, QEvent* e) {
    if (o == Papier && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        PapierMouseDown(m->button(), int(m->position().x()), int(m->position().y()));
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TSprecherDlg::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) Button1Click();
    QDialog::mousePressEvent(e);
}

void TSprecherDlg::FormClose() {
    if (geschlossen_) return;
    geschlossen_ = true;
    Timer1->stop();
    TimerFernsteuerung->stop();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A publication still waiting goes out now rather than never.
    schirm_->veroeffentlicheAusstehend(true);
    TimerVeroeffentlichen->stop();
    seiten_->LoescheAlteSeiten();
    QApplication::restoreOverrideCursor();
}

void TSprecherDlg::closeEvent(QCloseEvent* e) {
    FormClose();
    QDialog::closeEvent(e);
}

void TSprecherDlg::done(int r) {
    FormClose();
    QDialog::done(r);
}

} // namespace wellar
