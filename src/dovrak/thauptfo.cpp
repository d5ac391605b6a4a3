#include "thauptfo.h"

#include "eingabefelder.h"
#include "feldart.h"
#include "anlagen.h"
#include "dialoghelfer.h"
#include "handeingaben.h"
#include "hilfen.h"
#include "recordfile.h"
#include "hinweis.h"
#include "laufansicht.h"
#include "tform3.h"
#include "tform_config.h"
#include "tform_sameevhe.h"
#include "tform_sendeventorderoptions.h"
#include "tromsel.h"
#include "ttimycontrollerform.h"
#include "webexport.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTextEdit>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace wellar::dovrak {

namespace {

const QString kKeineVeranstaltung = QStringLiteral("ZUV-Dovrak [keine Veranstaltung]");

void ansEnde(QTextEdit* t) { t->verticalScrollBar()->setValue(t->verticalScrollBar()->maximum()); }

} // namespace

Thauptfo::Thauptfo(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("hauptfo"));
    setWindowTitle(kKeineVeranstaltung);
    baueFenster();
    baueMenues();
    konflikt_ = new TForm_SameEvHe(this);
    wkFolgeForm_ = new TForm_SendEventOrderOptions(this);
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        tray_ = new QSystemTrayIcon(windowIcon(), this);
        tray_->setToolTip(QStringLiteral("ZUV-Dovrak"));
        connect(tray_, &QSystemTrayIcon::activated, this, [this] {
            showNormal();
            activateWindow();
        });
        tray_->show();
    }
    verbindungFarbe_ = verbindungLabel_->palette().color(QPalette::WindowText);

    steuerung_ = new DovrakSteuerung(*this, this);
    webExport_ = new WebExport([this](const QString& text, int level) { LogToView(text, this, level); }, this);
    steuerung_->setzeLaufExport(webExport_);
    steuerung_->setStatus(0);
    TConfig c;
    ReadSettings(c);
    steuerung_->SetAnlage(c.Anlage);
    wmsgbtn_->setVisible(!c.TromselPath.isEmpty());
    steuerung_->setzePortName(c.ComPort);

    auto* uhr = new QTimer(this);
    connect(uhr, &QTimer::timeout, this, [this] { uhrLabel_->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))); });
    uhr->start(500);
    uhrLabel_->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
}

TTimyControllerForm* Thauptfo::timyForm() const { return timyForm_.data(); }

Thauptfo::~Thauptfo() {
    delete steuerung_;
    steuerung_ = nullptr;
    // Bounded wait for the exports still running.
    delete webExport_;
    webExport_ = nullptr;
    delete timyForm_;
}

void Thauptfo::baueMenues() {
    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    QMenu* versch = datei->addMenu(QStringLiteral("Verschiedenes"));
    QAction* optionen = versch->addAction(QStringLiteral("Optionen"));
    optionen->setObjectName(QStringLiteral("Optionen1"));
    connect(optionen, &QAction::triggered, this, &Thauptfo::Optionen1Click);
    veranstaltungAktion_ = datei->addAction(QStringLiteral("Veranstaltung öffnen"));
    veranstaltungAktion_->setObjectName(QStringLiteral("Veranstaltung1"));
    connect(veranstaltungAktion_, &QAction::triggered, this, &Thauptfo::Veranstaltung1Click);
    QAction* beenden = datei->addAction(QStringLiteral("Beenden"));
    connect(beenden, &QAction::triggered, this, &QWidget::close);

    anlageMenu_ = menuBar()->addMenu(QStringLiteral("A&nlage"));
    anlageGruppe_ = new QActionGroup(this);
    for (int i = 0; i < kAnlagenAnzahl; ++i) {
        const AnlagenEintrag& e = anlagenEintrag(i);
        QAction* a = anlageMenu_->addAction(e.titel);
        a->setObjectName(QString::fromLatin1(e.objektName));
        a->setCheckable(true);
        a->setVisible(e.menuSichtbar);
        anlageGruppe_->addAction(a);
        connect(a, &QAction::triggered, this, [this, i] { steuerung_->anlageWaehlen(i); });
        anlageAktionen_ << a;
    }
    sendenMenu_ = menuBar()->addMenu(QStringLiteral("&Senden"));
    QAction* folge = sendenMenu_->addAction(QStringLiteral("Wettkampffolge"));
    folge->setObjectName(QStringLiteral("EventOrder1"));
    connect(folge, &QAction::triggered, this, [this] { steuerung_->wettkampffolgeSenden(); });

    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&?"));
    // The help page lives in the help folder of the program folder, beside Wellar's.
    QAction* hilfeSeite = hilfe->addAction(QStringLiteral("&Hilfe"));
    hilfeSeite->setObjectName(QStringLiteral("Hilfe1"));
    hilfeSeite->setShortcut(QKeySequence(Qt::Key_F1));
    connect(hilfeSeite, &QAction::triggered, this, [] { ShowHelpPage(QStringLiteral("Dovrak")); });
    QAction* info = hilfe->addAction(QStringLiteral("&Info"));
    connect(info, &QAction::triggered, this, [this] {
        auto* d = new QDialog(this);
        d->setObjectName(QStringLiteral("info_form"));
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->setWindowTitle(QStringLiteral("Info"));
        auto* l = new QVBoxLayout(d);
        l->addWidget(new QLabel(QStringLiteral("ZUV-Dovrak"), d));
        l->addWidget(new QLabel(QStringLiteral("Version ") + FileVersionText(QString()), d));
        auto* zu = new QPushButton(QStringLiteral("Schließen"), d);
        connect(zu, &QPushButton::clicked, d, &QDialog::close);
        l->addWidget(zu);
        d->show();
    });
}

void Thauptfo::baueFenster() {
    auto* zentral = new QWidget(this);
    auto* haupt = new QHBoxLayout(zentral);
    auto* links = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;
    haupt->addLayout(links, 1);
    haupt->addLayout(rechts, 2);

    portBox_ = new QGroupBox(QStringLiteral("Com Port"), zentral);
    auto* pl = new QGridLayout(portBox_);
    openbtn_ = new QPushButton(QStringLiteral("&Verbinden"), portBox_);
    openbtn_->setObjectName(QStringLiteral("openbtn"));
    clearbtn_ = new QPushButton(QStringLiteral("C&lear Buffer"), portBox_);
    clearbtn_->setObjectName(QStringLiteral("clearbtn"));
    clearbtn_->setEnabled(false);
    pl->addWidget(openbtn_, 0, 0);
    pl->addWidget(clearbtn_, 0, 1);
    connect(openbtn_, &QPushButton::clicked, this, &Thauptfo::openbtnClick);
    connect(clearbtn_, &QPushButton::clicked, this, [this] { steuerung_->pufferLeeren(); });
    links->addWidget(portBox_);

    verbindungLabel_ = new QLabel(zentral);
    verbindungLabel_->setObjectName(QStringLiteral("verbindungla"));
    verbindungLabel_->setWordWrap(true);
    uhrLabel_ = new QLabel(zentral);
    uhrLabel_->setObjectName(QStringLiteral("uhrla"));
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(verbindungLabel_, 1);
    zeile->addWidget(uhrLabel_);
    links->addLayout(zeile);

    abfrageBox_ = new QGroupBox(QStringLiteral("Abfrage"), zentral);
    auto* al = new QGridLayout(abfrageBox_);
    abfragebtn_ = new QPushButton(QStringLiteral("&Abfragen"), abfrageBox_);
    abfragebtn_->setObjectName(QStringLiteral("abfragebtn"));
    autoPollBox_ = new QCheckBox(QStringLiteral("Automatisch abfragen"), abfrageBox_);
    autoPollBox_->setObjectName(QStringLiteral("autopollbox"));
    intervallLabel_ = new QLabel(QStringLiteral("Intervall (s):"), abfrageBox_);
    intervallEdit_ = new ui::Wertfeld(QStringLiteral("05"), abfrageBox_);
    intervallEdit_->setObjectName(QStringLiteral("intervalled"));
    ui::deklariereFeld(intervallEdit_, ui::Feldart::Ganzzahl, QStringLiteral("00;1;_"));
    intervallEdit_->setText(QStringLiteral("05"));
    intervallOk_ = new QPushButton(QStringLiteral("OK"), abfrageBox_);
    intervallOk_->setObjectName(QStringLiteral("intervallok"));
    laufneuabfrbtn_ = new QPushButton(QStringLiteral("&Race #### abfragen"), abfrageBox_);
    laufneuabfrbtn_->setObjectName(QStringLiteral("laufneuabfrbtn"));
    al->addWidget(abfragebtn_, 0, 0);
    al->addWidget(autoPollBox_, 0, 1);
    al->addWidget(intervallLabel_, 1, 0);
    al->addWidget(intervallEdit_, 1, 1);
    al->addWidget(intervallOk_, 1, 2);
    al->addWidget(laufneuabfrbtn_, 2, 0, 1, 3);
    connect(abfragebtn_, &QPushButton::clicked, this, [this] { steuerung_->abfragen(); });
    connect(autoPollBox_, &QCheckBox::clicked, this, [this](bool an) {
        steuerung_->SetAutoPoll(an);
        if (an) intervallOkClick();
    });
    connect(intervallOk_, &QPushButton::clicked, this, &Thauptfo::intervallOkClick);
    connect(laufneuabfrbtn_, &QPushButton::clicked, this, &Thauptfo::laufneuabfrbtnClick);
    links->addWidget(abfrageBox_);

    wmsgbtn_ = new QPushButton(QStringLiteral("&Tromsel"), zentral);
    wmsgbtn_->setObjectName(QStringLiteral("wmsgbtn"));
    connect(wmsgbtn_, &QPushButton::clicked, this, &Thauptfo::wmsgbtnClick);
    links->addWidget(wmsgbtn_);

    logBox_ = new QGroupBox(QStringLiteral("Log"), zentral);
    logPane_ = new QTextEdit(logBox_);
    logPane_->setObjectName(QStringLiteral("logmemo"));
    logPane_->setReadOnly(true);
    (new QVBoxLayout(logBox_))->addWidget(logPane_);
    links->addWidget(logBox_, 2);
    fehlerBox_ = new QGroupBox(QStringLiteral("Fehler"), zentral);
    fehlerPane_ = new QTextEdit(fehlerBox_);
    fehlerPane_->setObjectName(QStringLiteral("fehlermemo"));
    fehlerPane_->setReadOnly(true);
    fehlerPane_->viewport()->installEventFilter(this);
    (new QVBoxLayout(fehlerBox_))->addWidget(fehlerPane_);
    links->addWidget(fehlerBox_, 1);
    auto* fehlerTaste = new QAction(this);
    fehlerTaste->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F));
    connect(fehlerTaste, &QAction::triggered, this, [this] {
        fehlerPane_->clear();
        fehlerZahl_ = 0;
        fehlerBox_->setTitle(QStringLiteral("Fehler"));
        fehlerPane_->setStyleSheet(QString());
    });
    addAction(fehlerTaste);
    umgebungBox_ = new QGroupBox(QStringLiteral("Umgebung"), zentral);
    umgebungPane_ = new QPlainTextEdit(umgebungBox_);
    umgebungPane_->setObjectName(QStringLiteral("umgebungmemo"));
    umgebungPane_->setReadOnly(true);
    (new QVBoxLayout(umgebungBox_))->addWidget(umgebungPane_);
    links->addWidget(umgebungBox_, 1);

    keineVeranstaltung_ = new QLabel(QStringLiteral("Keine Veranstaltung geladen"), zentral);
    keineVeranstaltung_->setObjectName(QStringLiteral("keineveranstla"));
    QFont gross = keineVeranstaltung_->font();
    gross.setPointSize(gross.pointSize() * 2);
    keineVeranstaltung_->setFont(gross);
    keineVeranstaltung_->setAlignment(Qt::AlignCenter);
    rechts->addWidget(keineVeranstaltung_);

    laufanzbox_ = new QGroupBox(QStringLiteral("Lauf anzeigen"), zentral);
    laufanzbox_->setObjectName(QStringLiteral("laufanzbox"));
    auto* ll = new QGridLayout(laufanzbox_);
    wkbox_ = new QComboBox(laufanzbox_);
    wkbox_->setObjectName(QStringLiteral("wkbox"));
    laufbox_ = new QComboBox(laufanzbox_);
    laufbox_->setObjectName(QStringLiteral("laufbox"));
    aktuellbtn_ = new QPushButton(QStringLiteral("a&ktueller Lauf"), laufanzbox_);
    autoJumpBox_ = new QCheckBox(QStringLiteral("automatisch zum aktuellsten Lauf springen"), laufanzbox_);
    autoJumpBox_->setChecked(true);
    exportbtn_ = new QPushButton(QStringLiteral("Man. &Exportieren"), laufanzbox_);
    exportbtn_->setObjectName(QStringLiteral("exportbtn"));
    ll->addWidget(new QLabel(QStringLiteral("WK-Nr. (lfd. Nr.)"), laufanzbox_), 0, 0);
    ll->addWidget(new QLabel(QStringLiteral("Lauf-Nr."), laufanzbox_), 0, 1);
    ll->addWidget(wkbox_, 1, 0);
    ll->addWidget(laufbox_, 1, 1);
    ll->addWidget(aktuellbtn_, 1, 2);
    ll->addWidget(autoJumpBox_, 2, 0, 1, 2);
    ll->addWidget(exportbtn_, 2, 2);
    // While one of the two lists has the focus, auto jump is off, so the heat chosen stays on screen.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* alt, QWidget* neu) {
        const bool vorher = alt && (alt == wkbox_ || alt == laufbox_);
        const bool jetzt = neu && (neu == wkbox_ || neu == laufbox_);
        if (jetzt && !vorher) SetAutoJump(false);
        else if (vorher && !jetzt) SetAutoJump(true);
    });
    connect(wkbox_, &QComboBox::activated, this, [this] {
        if (listenFuellen_) return;
        FillHeatList(gewaehlterWettkampf());
        if (laufbox_->count() > 0) laufbox_->setCurrentIndex(laufbox_->count() - 1);
        zeigeLauf(gewaehlterWettkampf(), gewaehlterLauf());
    });
    connect(laufbox_, &QComboBox::activated, this, [this] {
        if (!listenFuellen_) zeigeLauf(gewaehlterWettkampf(), gewaehlterLauf());
    });
    connect(aktuellbtn_, &QPushButton::clicked, this, [this] { RefreshHeatLists(true); });
    connect(autoJumpBox_, &QCheckBox::clicked, this, &Thauptfo::SetAutoJump);
    connect(exportbtn_, &QPushButton::clicked, this, &Thauptfo::exportbtnClick);
    rechts->addWidget(laufanzbox_);

    erglaufbox_ = new QGroupBox(QStringLiteral("Ergebnisse des Laufs"), zentral);
    erglaufbox_->setObjectName(QStringLiteral("erglaufbox"));
    auto* el = new QVBoxLayout(erglaufbox_);
    auto* kopf = new QHBoxLayout;
    racela_ = new QLabel(erglaufbox_);
    racela_->setObjectName(QStringLiteral("racela"));
    datumla_ = new QLabel(erglaufbox_);
    datumla_->setObjectName(QStringLiteral("datumla"));
    streckela_ = new QLabel(erglaufbox_);
    streckela_->setObjectName(QStringLiteral("streckela"));
    kopf->addWidget(racela_);
    kopf->addWidget(datumla_);
    kopf->addWidget(streckela_, 1);
    statusla_ = new QLabel(erglaufbox_);
    statusla_->setObjectName(QStringLiteral("statusla"));
    statusla_->hide();
    kopf->addWidget(statusla_);
    el->addLayout(kopf);
    auto* scroll = new QScrollArea(erglaufbox_);
    scroll->setWidgetResizable(true);
    ergebnisFlaeche_ = new QWidget(scroll);
    ergebnisFlaeche_->setObjectName(QStringLiteral("ergebnisse"));
    ergebnisFlaeche_->setFocusPolicy(Qt::ClickFocus);
    ergebnisGitter_ = new QGridLayout(ergebnisFlaeche_);
    ergebnisGitter_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    ergebnisGitter_->setHorizontalSpacing(24);
    const QStringList koepfe{QStringLiteral("Platz"), QStringLiteral("Bahn"), QStringLiteral("Endzeit")};
    for (int i = 0; i < koepfe.size(); ++i) {
        auto* k = new QLabel(koepfe[i], ergebnisFlaeche_);
        QFont f = k->font();
        f.setBold(true);
        k->setFont(f);
        ergebnisGitter_->addWidget(k, 0, i);
    }
    scroll->setWidget(ergebnisFlaeche_);
    el->addWidget(scroll, 1);
    datchngbtn_ = new QPushButton(QStringLiteral("Daten &ändern"), erglaufbox_);
    datchngbtn_->setObjectName(QStringLiteral("DatChngBtn"));
    connect(datchngbtn_, &QPushButton::clicked, this, &Thauptfo::DatChngBtnClick);
    el->addWidget(datchngbtn_);
    rechts->addWidget(erglaufbox_, 1);

    setCentralWidget(zentral);
    ClearHeatView();
}

// ---------------------------------------------------------------- state display

void Thauptfo::zustandAnzeigen() {
    if (!steuerung_) return;
    const int anlage = steuerung_->anlage();
    const int status = steuerung_->status();
    const bool colorado = istColorado(anlage);
    const bool autoPoll = steuerung_->autoPoll();
    for (int i = 0; i < anlageAktionen_.size(); ++i) anlageAktionen_[i]->setChecked(i == anlage);
    abfragebtn_->setVisible(colorado && !autoPoll);
    intervallLabel_->setVisible(colorado && autoPoll);
    intervallEdit_->setVisible(colorado && autoPoll);
    intervallOk_->setVisible(colorado && autoPoll);
    // Daktronics asks for the heat before each start list in automatic mode.
    autoPollBox_->setVisible(colorado || anlage == kDaktronics);
    autoPollBox_->setChecked(autoPoll);
    abfrageBox_->setVisible(status == 3 && hatAbfrage(anlage));
    const bool anzeige = anlage == kAnzeigemodus;
    portBox_->setVisible(!anzeige);
    fehlerBox_->setVisible(!anzeige);
    umgebungBox_->setVisible(!anzeige);
    logBox_->setVisible(!anzeige);
    verbindungLabel_->setVisible(!anzeige);
    datchngbtn_->setVisible(!anzeige && datchngbtn_->isVisible());
    autoJumpBox_->setVisible(!anzeige);
    exportbtn_->setVisible(!anzeige);
    sendenMenu_->menuAction()->setVisible(hatSendenMenu(anlage));
    sendenMenu_->setEnabled(status == 3);
    anlageMenu_->setEnabled(status == 0 || anzeige);
    veranstaltungAktion_->setEnabled(status == 2 || status == 3);
    keineVeranstaltung_->setVisible(status != 3);
    laufanzbox_->setVisible(status == 3);
    erglaufbox_->setVisible(status == 3);
    const bool offen = steuerung_->portOffen();
    openbtn_->setText(offen ? QStringLiteral("&Trennen") : QStringLiteral("&Verbinden"));
    clearbtn_->setEnabled(offen);
    if (status == 3 && !autoJump_) SetAutoJump(true);
}

void Thauptfo::verbindungsText(const QString& text, bool rot) {
    verbindungLabel_->setText(text);
    QPalette p = verbindungLabel_->palette();
    p.setColor(QPalette::WindowText, rot ? QColor(Qt::red) : QColor(Qt::black));
    verbindungLabel_->setPalette(p);
    verbindungFarbe_ = p.color(QPalette::WindowText);
}

void Thauptfo::titelSetzen(const QString& titel) { setWindowTitle(titel); }

void Thauptfo::umgebungZeile(const QString& zeile) {
    umgebungPane_->appendPlainText(zeile);
    umgebungPane_->verticalScrollBar()->setValue(umgebungPane_->verticalScrollBar()->maximum());
}

void Thauptfo::ballon(const QString& titel, const QString& text, int ms) {
    if (tray_ && QSystemTrayIcon::supportsMessages()) tray_->showMessage(titel, text, QSystemTrayIcon::Information, ms);
}

bool Thauptfo::frageLaufNummern(int modus, bool& kopieren, LaufzeitenSatz& satz) {
    return konflikt_->AskHeatNumbers(modus, kopieren, satz);
}

void Thauptfo::hinweis(const QString& text, char art) {
    if (hinweisAnzeige_) {
        hinweisAnzeige_(text, art);
        return;
    }
    // Notices do not wait: the console keeps talking meanwhile.
    auto* box = new QMessageBox(art == 'E' ? QMessageBox::Critical : art == 'W' ? QMessageBox::Warning : QMessageBox::Information,
                                QStringLiteral("ZUV-Dovrak"), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->setModal(false);
    box->show();
}

void Thauptfo::timyFenster(TTimyTimeCollector* sammler, const QString& meet) {
    if (timyForm_) {
        timyForm_->hide();
        timyForm_->deleteLater();
        timyForm_ = nullptr;
    }
    if (!sammler || meet.isEmpty()) return;
    timyForm_ = new TTimyControllerForm(*sammler, meet, this);
    timyForm_->show();
}

void Thauptfo::empfangsBlitz() {
    QPalette p = verbindungLabel_->palette();
    p.setColor(QPalette::WindowText, QColor(Qt::darkGreen));
    verbindungLabel_->setPalette(p);
    QTimer::singleShot(200, this, [this] {
        QPalette q = verbindungLabel_->palette();
        q.setColor(QPalette::WindowText, verbindungFarbe_);
        verbindungLabel_->setPalette(q);
    });
}

void Thauptfo::laufStatus(const QString& text, const QColor& farbe) {
    statusla_->setText(text);
    statusla_->setVisible(!text.isEmpty());
    QPalette p = statusla_->palette();
    p.setColor(QPalette::WindowText, farbe);
    statusla_->setPalette(p);
}

void Thauptfo::piep() { QApplication::beep(); }

void Thauptfo::fortschritt(const QString& text) { statusBar()->showMessage(text); }

WkFolgeDialog* Thauptfo::wkFolgeDialog() { return wkFolgeForm_; }

void Thauptfo::logZeile(const QString& zeile, const QColor& farbe) {
    logPane_->setTextColor(farbe);
    logPane_->append(zeile.toHtmlEscaped());
    ansEnde(logPane_);
}

void Thauptfo::fehlerZeile(const QString& text) {
    fehlerPane_->append(text.toHtmlEscaped());
    ++fehlerZahl_;
    fehlerBox_->setTitle(QStringLiteral("Fehler (%1)").arg(fehlerZahl_));
    fehlerPane_->setStyleSheet(QStringLiteral("QTextEdit { color: red; }"));
    ansEnde(fehlerPane_);
}

bool Thauptfo::eventFilter(QObject* o, QEvent* e) {
    if (o == fehlerPane_->viewport()) {
        if (e->type() == QEvent::MouseButtonPress) fehlerPane_->setStyleSheet(QStringLiteral("QTextEdit { background: yellow; }"));
        if (e->type() == QEvent::MouseButtonRelease) {
            fehlerPane_->clear();
            fehlerZahl_ = 0;
            fehlerBox_->setTitle(QStringLiteral("Fehler"));
            fehlerPane_->setStyleSheet(QStringLiteral("QTextEdit { background: white; }"));
        }
    } else if (e->type() == QEvent::MouseButtonDblClick && o->property("zeitLabel").toBool()) {
        BeginTimeEdit(static_cast<QLabel*>(o));
        return true;
    }
    return QMainWindow::eventFilter(o, e);
}

void Thauptfo::closeEvent(QCloseEvent* e) {
    if (steuerung_ && steuerung_->portOffen() &&
        !frageJaNein(QStringLiteral("Noch mit Zeitmessanlage verbunden! Trotzdem beenden?"), 2)) {
        e->ignore();
        return;
    }
    e->accept();
}

// ---------------------------------------------------------------- buttons

void Thauptfo::openbtnClick() { steuerung_->verbindenOderTrennen(); }

void Thauptfo::intervallOkClick() {
    const auto intervall = intervallEdit_->wert();
    if (intervall && !steuerung_->intervallSetzen(*intervall)) intervallEdit_->setFocus();
}

bool Thauptfo::frageText(const QString& titel, const QString& prompt, QString& text) {
    if (eingabe_) return eingabe_(titel, prompt, text);
    bool ok = false;
    text = QInputDialog::getText(this, titel, prompt, QLineEdit::Normal, text, &ok);
    return ok;
}

void Thauptfo::laufneuabfrbtnClick() {
    for (;;) {
        QString text;
        if (!frageText(QStringLiteral("Lauf abfragen"), QStringLiteral("Race-Nummer:"), text) || text.isEmpty()) return;
        const RennBereich r = leseRennEingabe(text, steuerung_->gezeigtesRennen);
        if (r.gueltig) {
            steuerung_->rennenAbfragen(r.von, r.bis);
            return;
        }
        if (r.fehler.isEmpty()) return;
        hinweis(r.fehler, 'E');
        // Without a shown race a relative input cannot be answered by asking again.
        if (r.fehler != kNurZiffern) return;
    }
}

void Thauptfo::exportbtnClick() { steuerung_->manuellExportieren(gewaehlterWettkampf(), gewaehlterLauf()); }

void Thauptfo::wmsgbtnClick() {
    TConfig c;
    ReadSettings(c);
    QString empfaenger = c.ButtonMessageReceive;
    if (!frageText(QStringLiteral("Dovrak"), QStringLiteral("Empfänger:"), empfaenger)) return;
    QString nachricht;
    if (!frageText(QStringLiteral("Dovrak"), QStringLiteral("Nachricht:"), nachricht)) return;
    SendTromselMessage(empfaenger, nachricht, false);
}

void Thauptfo::DatChngBtnClick() {
    if (gewaehlterWettkampf() <= 0 || gewaehlterLauf() <= 0) {
        hinweis(QStringLiteral("Datei nicht gefunden!"), 'E');
        return;
    }
    steuerung_->datenAendern(gewaehlterWettkampf(), gewaehlterLauf());
}

void Thauptfo::Veranstaltung1Click() {
    if (auswahl_) {
        steuerung_->veranstaltungOeffnen(*auswahl_);
        return;
    }
    TForm3 form(this);
    steuerung_->veranstaltungOeffnen(form);
}

void Thauptfo::Optionen1Click() {
    TConfig c;
    ReadSettings(c);
    const int status = steuerung_->status();
    const bool erlaubt = status == 0 || (steuerung_->anlage() == kAnzeigemodus && status != 3);
    TForm_Config form(this);
    if (form.EditSettings(c, erlaubt)) {
        QString fehler;
        if (!WriteSettings(c, &fehler)) hinweis(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden:\n") + fehler, 'E');
    }
    TConfig neu;
    ReadSettings(neu);
    if (!steuerung_->portOffen()) steuerung_->setzePortName(neu.ComPort);
    wmsgbtn_->setVisible(!neu.TromselPath.isEmpty());
}

// ---------------------------------------------------------------- stored heats

int Thauptfo::gewaehlterWettkampf() const { return wkbox_->currentIndex() < 0 ? 0 : wkbox_->currentText().toInt(); }
int Thauptfo::gewaehlterLauf() const { return laufbox_->currentIndex() < 0 ? 0 : laufbox_->currentText().toInt(); }

void Thauptfo::SetAutoJump(bool an) {
    autoJump_ = an;
    autoJumpBox_->setChecked(an);
}

void Thauptfo::FillHeatList(int wettkampf) {
    listenFuellen_ = true;
    laufbox_->clear();
    try {
        laufbox_->addItems(gespeicherteLaeufe(steuerung_->meet(), wettkampf));
    } catch (const MeetIoError& e) {
        steuerung_->log(e.meldung().simplified(), ltError);
    }
    listenFuellen_ = false;
}

void Thauptfo::RefreshHeatLists(bool springen) {
    if (steuerung_->meet().isEmpty()) return;
    const int wk = gewaehlterWettkampf();
    const int lauf = gewaehlterLauf();
    listenFuellen_ = true;
    wkbox_->clear();
    wkbox_->addItems(gespeicherteWettkaempfe(steuerung_->meet()));
    listenFuellen_ = false;
    if (autoJump_ || springen) {
        if (wkbox_->count() == 0) {
            laufbox_->clear();
            ClearHeatView();
            return;
        }
        wkbox_->setCurrentIndex(wkbox_->count() - 1);
        FillHeatList(gewaehlterWettkampf());
        if (laufbox_->count() > 0) laufbox_->setCurrentIndex(laufbox_->count() - 1);
        zeigeLauf(gewaehlterWettkampf(), gewaehlterLauf());
        return;
    }
    wkbox_->setCurrentIndex(wkbox_->findText(ZeroPad(wk, 3)));
    laufbox_->setCurrentIndex(laufbox_->findText(ZeroPad(lauf, 2)));
}

void Thauptfo::zeigeLauf(int wettkampf, int lauf) {
    LaufzeitenSatz satz;
    bool da = false;
    try {
        da = wettkampf > 0 && lauf > 0 && ReadColRecord(steuerung_->meet(), wettkampf, lauf, satz);
    } catch (const MeetIoError& e) {
        steuerung_->log(e.meldung().simplified(), ltError);
    }
    if (da)
        ShowHeat(satz);
    else
        ClearHeatView();
}

void Thauptfo::ClearHeatView() {
    racela_->hide();
    datumla_->hide();
    streckela_->hide();
    datchngbtn_->hide();
    for (QWidget* w : zeilenWidgets_) {
        // Gone for lookups at once; freed when the event loop is back.
        w->hide();
        w->setObjectName(QString());
        w->deleteLater();
    }
    zeilenWidgets_.clear();
    if (steuerung_) steuerung_->gezeigtesRennen = -1;
}

void Thauptfo::ShowHeat(const LaufzeitenSatz& satz) {
    ClearHeatView();
    gezeigt_ = satz;
    TConfig c;
    ReadSettings(c);
    datchngbtn_->setVisible(steuerung_->anlage() != kAnzeigemodus);
    steuerung_->gezeigtesRennen = satz.Rennen;
    racela_->setText(ZeroPad(satz.Rennen, 4));
    racela_->setVisible(satz.Rennen != 0);
    datumla_->setText(QLocale().toString(ausTagesZahl(satz.Erstellt), QLocale::ShortFormat));
    datumla_->setVisible(satz.Erstellt != 0.0);

    int strecke = 0;
    QString text;
    if (c.FileAccess) {
        try {
            strecke = GetEventDistance(steuerung_->meet(), satz.Wettkampf, &text);
        } catch (const MeetIoError&) {
        }
    } else {
        const auto& v = steuerung_->veranstaltung();
        const int i = satz.Wettkampf - 1;
        if (i >= 0 && i < v.strecken.size()) strecke = v.strecken[i];
        if (i >= 0 && i < v.streckenTexte.size()) text = v.streckenTexte[i];
    }
    int anzeigeStrecke = satz.Strecke;
    if (satz.Strecke % 100 != 0 && satz.Strecke != strecke) {
        anzeigeStrecke = strecke;
        text += QStringLiteral(" *");
    }
    streckela_->setText(text);
    streckela_->show();

    const QStringList koepfe = zwischenKoepfe(anzeigeStrecke, satz.Runden);
    for (int k = 0; k < koepfe.size(); ++k) {
        auto* l = new QLabel(koepfe[k], ergebnisFlaeche_);
        l->setObjectName(QStringLiteral("m%1").arg(k + 1));
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        ergebnisGitter_->addWidget(l, 0, 3 + k);
        zeilenWidgets_ << l;
    }
    const QList<LaufZeile> zeilen = laufZeilen(satz);
    for (int n = 1; n <= zeilen.size(); ++n) {
        const LaufZeile& z = zeilen[n - 1];
        if (z.bahn == 0) continue;
        auto neu = [&](const QString& name, const QString& text, int spalte, bool zeit) {
            auto* l = new QLabel(text, ergebnisFlaeche_);
            l->setObjectName(name);
            ergebnisGitter_->addWidget(l, n, spalte);
            if (zeit) l->installEventFilter(this);
            zeilenWidgets_ << l;
        };
        neu(QStringLiteral("p%1").arg(n), z.platz, 0, false);
        neu(QStringLiteral("b%1").arg(n), QString::number(z.bahn), 1, false);
        neu(QStringLiteral("e%1").arg(n), z.endzeit, 2, true);
        for (int k = 0; k < z.zwischen.size(); ++k) neu(QStringLiteral("m%1_%2").arg(n).arg(k + 1), z.zwischen[k], 3 + k, true);
    }
    // Double-click on a time opens its editor.
    for (QWidget* w : zeilenWidgets_) {
        auto* l = qobject_cast<QLabel*>(w);
        if (!l || (!l->objectName().startsWith(QLatin1Char('e')) && !l->objectName().contains(QLatin1Char('_')))) continue;
        l->setProperty("zeitLabel", true);
    }
}

QLabel* Thauptfo::zeitLabel(const QString& name) const { return ergebnisFlaeche_->findChild<QLabel*>(name); }

void Thauptfo::BeginTimeEdit(QLabel* label) {
    SetAutoJump(false);
    auto* ed = new ui::Wertfeld(ergebnisFlaeche_);
    ed->setObjectName(label->objectName() + QStringLiteral("_edit"));
    ed->setFont(label->font());
    ed->setGeometry(label->geometry().adjusted(0, 0, 20, 4));
    // Digits only while editing; Enter gives the focus back to the result area.
    ui::deklariereFeld(ed, ui::Feldart::Zeit, QStringLiteral("999999;1;_"));
    ed->setProperty("zeile", label->objectName().mid(1).section(QLatin1Char('_'), 0, 0).toInt());
    ed->setProperty("runde", label->objectName().startsWith(QLatin1Char('e')) ? 0 : label->objectName().section(QLatin1Char('_'), 1).toInt());
    connect(ed, &QLineEdit::returnPressed, ergebnisFlaeche_, [this] { ergebnisFlaeche_->setFocus(); });
    connect(ed, &QLineEdit::editingFinished, this, [this, ed] { ApplyTimeEdit(ed); });
    ed->show();
    ed->setFocus();
}

void Thauptfo::ApplyTimeEdit(ui::Wertfeld* ed) {
    if (ed->property("fertig").toBool()) return;
    ed->setProperty("fertig", true);
    ed->hide();
    // Never freed inside its own signal.
    ed->deleteLater();
    const int wk = gewaehlterWettkampf();
    const int lauf = gewaehlterLauf();
    LaufzeitenSatz satz;
    if (wk <= 0 || lauf <= 0 || !ReadColRecord(steuerung_->meet(), wk, lauf, satz)) return;
    const int zeile = ed->property("zeile").toInt();
    const QLabel* b = zeitLabel(QStringLiteral("b%1").arg(zeile));
    const int bahn = b ? b->text().toInt() : -1;
    const int runde = ed->property("runde").toInt() == 0 ? int(satz.Runden) : ed->property("runde").toInt();
    if (bahn < 1 || runde < 1) return;
    // The digits as typed; the clock reads them itself (a time of no form stores nothing).
    QString ziffern = ed->angezeigterMaskentext();
    const int ms = editorZeitMs(ziffern);
    if (ms < 0) return;
    if (steuerung_->zeitKorrigieren(wk, lauf, bahn, runde, uint32_t(ms))) zeigeLauf(wk, lauf);
}

} // namespace wellar::dovrak
