#include "tform1.h"

#include "hochladen.h"
#include "meetleser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>

namespace wellar::sulvano {

void MessageBoxDialoge::fehler(const QString& text) { QMessageBox::critical(eltern_, QStringLiteral("Fehler"), text); }

void MessageBoxDialoge::information(const QString& text) {
    QMessageBox::information(eltern_, QStringLiteral("Information"), text);
}

bool MessageBoxDialoge::frage(const QString& text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Bestätigen"), text, QMessageBox::NoButton, eltern_);
    QPushButton* ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    box.setDefaultButton(ja);
    box.setEscapeButton(nein);
    box.exec();
    return box.clickedButton() == ja;
}

namespace {

template <typename W>
W* benannt(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

QPushButton* knopf(const QString& text, const char* name) { return benannt(new QPushButton(text), name); }

} // namespace

TForm1::TForm1(const QString& ordner, const Startparameter& parameter, SulvanoDialoge* dialoge, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      ordner_(ordner), parameter_(parameter) {
    if (!dialoge) eigeneDialoge_ = std::make_unique<MessageBoxDialoge>(this);
    dialoge_ = dialoge ? dialoge : eigeneDialoge_.get();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Liveticker"));
    baueFormular();
}

TForm1::~TForm1() = default;

void TForm1::baueFormular() {
    auto* haupt = new QVBoxLayout(this);
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    gb_setup = benannt(new QGroupBox(QStringLiteral("Setup")), "gb_setup");
    auto* form = new QFormLayout(gb_setup);
    cb_config = benannt(new QComboBox, "cb_config");
    cb_config->setEditable(true);
    cb_config->setMinimumWidth(320);
    form->addRow(QStringLiteral("Config:"), cb_config);
    edt_veranstpfad = benannt(new QLineEdit, "edt_veranstpfad");
    btn_durchsuchen = knopf(QStringLiteral("Durchsuchen"), "btn_durchsuchen");
    auto* pfad = new QHBoxLayout;
    pfad->addWidget(edt_veranstpfad);
    pfad->addWidget(btn_durchsuchen);
    form->addRow(QStringLiteral("Veranstaltungspfad:"), pfad);
    edt_server = benannt(new QLineEdit, "edt_server");
    edt_db = benannt(new QLineEdit, "edt_db");
    edt_username = benannt(new QLineEdit, "edt_username");
    edt_password = benannt(new QLineEdit, "edt_password");
    edt_password->setEchoMode(QLineEdit::Password);
    edt_prefix = benannt(new QLineEdit, "edt_prefix");
    form->addRow(QStringLiteral("Server:"), edt_server);
    form->addRow(QStringLiteral("DB:"), edt_db);
    form->addRow(QStringLiteral("User:"), edt_username);
    form->addRow(QStringLiteral("Passwort:"), edt_password);
    form->addRow(QStringLiteral("Präfix:"), edt_prefix);
    btn_ok = knopf(QStringLiteral("OK"), "btn_ok");
    btn_ok->setDefault(true);
    form->addRow(QString(), btn_ok);
    haupt->addWidget(gb_setup);

    PageControl = benannt(new QTabWidget, "PageControl");
    // Results page.
    auto* seiteErg = new QWidget;
    auto* ergLayout = new QVBoxLayout(seiteErg);
    gb_programm_ergebnisse = benannt(new QGroupBox, "gb_programm_ergebnisse");
    auto* erg = new QVBoxLayout(gb_programm_ergebnisse);
    auto* wkZeile = new QHBoxLayout;
    cb_wk = benannt(new QComboBox, "cb_wk");
    cb_bis = benannt(new QCheckBox(QStringLiteral("Bis")), "cb_bis");
    cb_ergbiswk = benannt(new QComboBox, "cb_ergbiswk");
    cb_ergbiswk->setVisible(false);
    wkZeile->addWidget(new QLabel(QStringLiteral("Wettkampf:")));
    wkZeile->addWidget(cb_wk);
    wkZeile->addWidget(cb_bis);
    wkZeile->addWidget(cb_ergbiswk);
    wkZeile->addStretch();
    erg->addLayout(wkZeile);
    auto* rg_komplwk = benannt(new QGroupBox, "rg_komplwk");
    auto* rgLayout = new QHBoxLayout(rg_komplwk);
    rb_kompletterWk = benannt(new QRadioButton(QStringLiteral("kompletter WK")), "rb_kompletterWk");
    rb_lauf = benannt(new QRadioButton(QStringLiteral("Lauf")), "rb_lauf");
    rb_lauf->setChecked(true);
    rgLayout->addWidget(rb_kompletterWk);
    rgLayout->addWidget(rb_lauf);
    erg->addWidget(rg_komplwk);
    auto* laufZeile = new QHBoxLayout;
    la_lauf = benannt(new QLabel(QStringLiteral("Lauf:")), "la_lauf");
    cb_lauf = benannt(new QComboBox, "cb_lauf");
    cb_ergbislauf = benannt(new QComboBox, "cb_ergbislauf");
    laufZeile->addWidget(la_lauf);
    laufZeile->addWidget(cb_lauf);
    laufZeile->addWidget(cb_ergbislauf);
    laufZeile->addStretch();
    erg->addLayout(laufZeile);
    la_istleer = benannt(new QLabel(QStringLiteral("WK ist leer")), "la_istleer");
    la_istleer->setStyleSheet(QStringLiteral("color: red;"));
    la_istleer->setVisible(false);
    erg->addWidget(la_istleer);
    cb_urkunden = benannt(new QCheckBox(QStringLiteral("Urkunden für diesen WK freigeben")), "cb_urkunden");
    erg->addWidget(cb_urkunden);
    btn_hochladen = knopf(QStringLiteral("Hochladen"), "btn_hochladen");
    erg->addWidget(btn_hochladen);
    ergLayout->addWidget(gb_programm_ergebnisse);
    PageControl->addTab(seiteErg, QStringLiteral("Ergebnisse"));

    // Start list page.
    auto* seiteMe = new QWidget;
    auto* meLayout = new QVBoxLayout(seiteMe);
    gb_programm_meldeerg = benannt(new QGroupBox, "gb_programm_meldeerg");
    auto* me = new QFormLayout(gb_programm_meldeerg);
    cb_vonwk = benannt(new QComboBox, "cb_vonwk");
    cb_biswk = benannt(new QComboBox, "cb_biswk");
    me->addRow(QStringLiteral("Von WK:"), cb_vonwk);
    me->addRow(QStringLiteral("Bis WK:"), cb_biswk);
    auto* rg_liste = benannt(new QGroupBox, "rg_liste");
    auto* listeLayout = new QHBoxLayout(rg_liste);
    rb_meldeergebnis = benannt(new QRadioButton(QStringLiteral("Meldeergebnis")), "rb_meldeergebnis");
    rb_meldeliste = benannt(new QRadioButton(QStringLiteral("Meldeliste")), "rb_meldeliste");
    rb_meldeergebnis->setChecked(true);
    listeLayout->addWidget(rb_meldeergebnis);
    listeLayout->addWidget(rb_meldeliste);
    me->addRow(rg_liste);
    la_meldeergebnis_istleer = benannt(new QLabel(QStringLiteral("WK ist leer")), "la_meldeergebnis_istleer");
    la_meldeergebnis_istleer->setStyleSheet(QStringLiteral("color: red;"));
    la_meldeergebnis_istleer->setVisible(false);
    me->addRow(la_meldeergebnis_istleer);
    btn_meldeergebnis_hochladen = knopf(QStringLiteral("Hochladen"), "btn_meldeergebnis_hochladen");
    me->addRow(btn_meldeergebnis_hochladen);
    meLayout->addWidget(gb_programm_meldeerg);
    PageControl->addTab(seiteMe, QStringLiteral("Meldeergebnis"));

    // Event order page.
    auto* seiteWkf = new QWidget;
    auto* wkfLayout = new QVBoxLayout(seiteWkf);
    btn_wkfolgeaktualisieren = knopf(QStringLiteral("WK-Folge aktualisieren"), "btn_wkfolgeaktualisieren");
    wkfLayout->addWidget(btn_wkfolgeaktualisieren);
    wkfLayout->addStretch();
    PageControl->addTab(seiteWkf, QStringLiteral("Wettkampffolge"));
    PageControl->setVisible(false);
    PageControl->setMinimumWidth(480);
    haupt->addWidget(PageControl);

    btn_logout = knopf(QStringLiteral("Logout"), "btn_logout");
    btn_logout->setVisible(false);
    haupt->addWidget(btn_logout, 0, Qt::AlignRight);
    logView = benannt(new QListWidget, "logView");
    logView->setSelectionMode(QAbstractItemView::NoSelection);
    logView->setFixedHeight(120);
    logView->setMinimumWidth(480);
    haupt->addWidget(logView);
    statusPanel = benannt(new QLabel, "StatusBar");
    statusPanel->setFrameShape(QFrame::StyledPanel);
    haupt->addWidget(statusPanel);

    connect(btn_ok, &QPushButton::clicked, this, &TForm1::btn_okClick);
    connect(btn_logout, &QPushButton::clicked, this, &TForm1::btn_logoutClick);
    connect(btn_durchsuchen, &QPushButton::clicked, this, [this] {
        const QString d = QFileDialog::getExistingDirectory(this, QStringLiteral("Veranstaltungspfad"), edt_veranstpfad->text());
        if (!d.isEmpty()) edt_veranstpfad->setText(d);
    });
    connect(cb_config, &QComboBox::currentIndexChanged, this, [this] {
        if (!fuellt_) cb_configChange();
    });
    connect(btn_wkfolgeaktualisieren, &QPushButton::clicked, this, &TForm1::btn_wkfolgeaktualisierenClick);
    connect(btn_meldeergebnis_hochladen, &QPushButton::clicked, this, &TForm1::btn_meldeergebnis_hochladenClick);
    connect(btn_hochladen, &QPushButton::clicked, this, &TForm1::btn_hochladenClick);
    connect(cb_wk, &QComboBox::currentIndexChanged, this, [this] { ergWkGeaendert(cb_wk); });
    connect(cb_ergbiswk, &QComboBox::currentIndexChanged, this, [this] { ergWkGeaendert(cb_ergbiswk); });
    connect(cb_lauf, &QComboBox::currentIndexChanged, this, [this] { ergLaufGeaendert(cb_lauf); });
    connect(cb_ergbislauf, &QComboBox::currentIndexChanged, this, [this] { ergLaufGeaendert(cb_ergbislauf); });
    connect(rb_lauf, &QRadioButton::toggled, this, [this] { modusGeaendert(); });
    connect(cb_bis, &QCheckBox::toggled, this, [this] { bisGeaendert(); });
    connect(cb_vonwk, &QComboBox::currentIndexChanged, this, [this] { meldeWkGeaendert(cb_vonwk); });
    connect(cb_biswk, &QComboBox::currentIndexChanged, this, [this] { meldeWkGeaendert(cb_biswk); });
}

// ---------------------------------------------------------------- start and setup

void TForm1::starte() {
    QDir().mkpath(ordner_);
    still_ = QFileInfo::exists(QDir(ordner_).filePath(QStringLiteral("shutUp")));
    {
        fuellt_ = true;
        cb_config->clear();
        cb_config->addItems(iniDateien(ordner_));
        fuellt_ = false;
    }
    QString gewuenscht = parameter_.name;
    if (gewuenscht.isEmpty()) {
        QString fehler;
        const auto last = leseLastFile(ordner_, &fehler);
        if (!fehler.isEmpty()) {
            dialoge_->fehler(QStringLiteral("Die Datei \"lastFile\" kann nicht gelesen werden.\n\n(") + fehler +
                             QLatin1Char(')'));
            return;
        }
        if (last) gewuenscht = *last;
    }
    QStringList liste;
    for (int k = 0; k < cb_config->count(); ++k) liste << cb_config->itemText(k);
    const int i = waehleKonfig(liste, gewuenscht);
    if (i >= 0) {
        fuellt_ = true;
        cb_config->setCurrentIndex(i);
        fuellt_ = false;
        cb_configChange();
    }
    PageControl->setCurrentIndex(0);
    if (parameter_.connect) btn_okClick();
}

void TForm1::cb_configChange() {
    if (!konfigNameGueltig(cb_config->currentText())) return;
    setzeFelder(leseEinstellungen(QDir(ordner_).filePath(cb_config->currentText().trimmed())));
}

SulvanoEinstellungen TForm1::felder() const {
    return {edt_veranstpfad->text(), edt_server->text(),   edt_db->text(),
            edt_username->text(),    edt_password->text(), edt_prefix->text()};
}

void TForm1::setzeFelder(const SulvanoEinstellungen& e) {
    edt_veranstpfad->setText(e.veranstpfad);
    edt_server->setText(e.server);
    edt_db->setText(e.db);
    edt_username->setText(e.username);
    edt_password->setText(e.password);
    edt_prefix->setText(e.prefix);
}

void TForm1::btn_okClick() {
    if (!konfigNameGueltig(cb_config->currentText())) {
        dialoge_->fehler(QStringLiteral("Bitte geben Sie unter \"Config\" den Namen einer Einstellungsdatei "
                                        "(ohne Ordner) an!"));
        return;
    }
    btn_ok->setEnabled(false);
    LiveSitzung neu;
    const bool ok = anmelden(felder(), *dialoge_, &neu);
    btn_ok->setEnabled(true);
    if (!ok) return;
    sitzung_ = neu;
    sitzung_.still = still_;
    erfolgreichAngemeldet();
}

bool TForm1::erfolgreichAngemeldet() {
    const QString name = cb_config->currentText().trimmed();
    QString fehler;
    SulvanoEinstellungen e = felder();
    e.veranstpfad = sitzung_.meetFolder;
    if (!schreibeEinstellungen(QDir(ordner_).filePath(name), e, &fehler) || !schreibeLastFile(ordner_, name, &fehler))
        dialoge_->fehler(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden!\n\n(") + fehler +
                         QLatin1Char(')'));
    edt_veranstpfad->setText(sitzung_.meetFolder);
    if (cb_config->findText(name) < 0) {
        fuellt_ = true;
        cb_config->addItem(name);
        cb_config->setCurrentIndex(cb_config->count() - 1);
        fuellt_ = false;
    }
    angemeldet_ = true;
    setWindowTitle(QStringLiteral("Liveticker - ") + edt_server->text());
    gb_setup->setVisible(false);
    PageControl->setVisible(true);
    btn_logout->setVisible(true);
    fuelleWkListen();
    return true;
}

void TForm1::btn_logoutClick() {
    angemeldet_ = false;
    setWindowTitle(QStringLiteral("Liveticker"));
    gb_setup->setVisible(true);
    PageControl->setVisible(false);
    btn_logout->setVisible(false);
}

// ---------------------------------------------------------------- event lists

int TForm1::laeufe(int wk) {
    try {
        return MeetLeser(sitzung_.meetFolder).GetAnzahlLaeufe(wk);
    } catch (const MeetIoError& e) {
        dialoge_->fehler(e.meldung());
        return 0;
    }
}

void TForm1::fuelleWkListen() {
    QStringList namen;
    try {
        for (const QString& n : MeetLeser(sitzung_.meetFolder).wkNamen()) namen << n.trimmed();
    } catch (const MeetIoError& e) {
        dialoge_->fehler(e.meldung());
    }
    for (QComboBox* c : {cb_wk, cb_ergbiswk, cb_vonwk, cb_biswk, cb_lauf, cb_ergbislauf}) {
        const QSignalBlocker b(c);
        c->clear();
    }
    for (QComboBox* c : {cb_wk, cb_ergbiswk, cb_vonwk, cb_biswk}) {
        const QSignalBlocker b(c);
        c->addItems(namen);
    }
    if (namen.isEmpty()) return;
    {
        const QSignalBlocker b1(cb_ergbiswk), b2(cb_vonwk), b3(cb_biswk);
        cb_ergbiswk->setCurrentIndex(int(namen.size()) - 1);
        cb_vonwk->setCurrentIndex(0);
        cb_biswk->setCurrentIndex(int(namen.size()) - 1);
    }
    cb_wk->setCurrentIndex(0);
    ergWkGeaendert(cb_wk);
    meldeWkGeaendert(cb_vonwk);
}

void TForm1::folge(QComboBox* geaendert, QComboBox* von, QComboBox* bis) {
    if (bis->currentIndex() >= von->currentIndex()) return;
    QComboBox* andere = geaendert == von ? bis : von;
    const QSignalBlocker b(andere);
    andere->setCurrentIndex(geaendert->currentIndex());
}

void TForm1::ergWkGeaendert(QComboBox* geaendert) {
    if (!angemeldet_ || cb_wk->currentIndex() < 0) return;
    folge(geaendert, cb_wk, cb_ergbiswk);
    if (cb_bis->isChecked()) {
        la_istleer->setVisible(false);
        btn_hochladen->setEnabled(true);
    }
    const int n = laeufe(cb_wk->currentIndex() + 1);
    for (QComboBox* c : {cb_lauf, cb_ergbislauf}) {
        const QSignalBlocker b(c);
        c->clear();
        for (int h = 1; h <= n; ++h) c->addItem(QString::number(h));
        c->setCurrentIndex(n > 0 ? 0 : -1);
    }
    modusGeaendert();
}

void TForm1::ergLaufGeaendert(QComboBox* geaendert) {
    folge(geaendert, cb_lauf, cb_ergbislauf);
    la_istleer->setVisible(false);
    btn_hochladen->setEnabled(true);
}

void TForm1::modusGeaendert() {
    const bool lauf = rb_lauf->isChecked();
    la_lauf->setVisible(lauf);
    cb_lauf->setVisible(lauf);
    cb_ergbislauf->setVisible(lauf);
    if (!lauf && cb_wk->currentIndex() >= 0) {
        bool leer = true;
        try {
            leer = MeetLeser(sitzung_.meetFolder).wkleer(cb_wk->currentIndex() + 1);
        } catch (const MeetIoError& e) {
            dialoge_->fehler(e.meldung());
        }
        la_istleer->setVisible(leer);
        btn_hochladen->setEnabled(!leer);
    } else if (lauf) {
        ergLaufGeaendert(cb_lauf);
    }
}

void TForm1::bisGeaendert() {
    const bool bis = cb_bis->isChecked();
    cb_ergbiswk->setVisible(bis);
    {
        const QSignalBlocker b(rb_lauf);
        rb_kompletterWk->setChecked(true);
    }
    rb_kompletterWk->setEnabled(!bis);
    rb_lauf->setEnabled(!bis);
    modusGeaendert();
    ergWkGeaendert(cb_wk);
}

void TForm1::meldeWkGeaendert(QComboBox* geaendert) {
    folge(geaendert, cb_vonwk, cb_biswk);
    la_meldeergebnis_istleer->setVisible(false);
    btn_meldeergebnis_hochladen->setEnabled(true);
}

// ---------------------------------------------------------------- uploads

void TForm1::btn_wkfolgeaktualisierenClick() {
    btn_wkfolgeaktualisieren->setEnabled(false);
    wkFolgeHochladen(sitzung_, *dialoge_, *this);
    btn_wkfolgeaktualisieren->setEnabled(true);
}

void TForm1::btn_meldeergebnis_hochladenClick() {
    if (cb_vonwk->currentIndex() < 0) return;
    btn_meldeergebnis_hochladen->setEnabled(false);
    gb_programm_meldeerg->setEnabled(false);
    MeldeergebnisAuswahl a;
    a.vonWk = cb_vonwk->currentIndex() + 1;
    a.bisWk = cb_biswk->currentIndex() + 1;
    a.art = rb_meldeliste->isChecked() ? 1 : 0;
    a.vonText = cb_vonwk->currentText();
    a.bisText = cb_biswk->currentText();
    meldeergebnisHochladen(sitzung_, a, *dialoge_, *this);
    gb_programm_meldeerg->setEnabled(true);
    btn_meldeergebnis_hochladen->setEnabled(true);
}

void TForm1::btn_hochladenClick() {
    if (cb_wk->currentIndex() < 0) return;
    btn_hochladen->setEnabled(false);
    gb_programm_ergebnisse->setEnabled(false);
    ErgebnisAuswahl a;
    a.kompletterWk = rb_kompletterWk->isChecked();
    a.vonWk = cb_wk->currentIndex() + 1;
    a.bisWk = cb_bis->isChecked() ? cb_ergbiswk->currentIndex() + 1 : a.vonWk;
    a.vonLauf = cb_lauf->currentText().toInt();
    a.bisLauf = cb_ergbislauf->currentText().toInt();
    a.offiziell = cb_urkunden->isChecked();
    a.vonText = cb_wk->currentText();
    a.bisText = cb_bis->isChecked() ? cb_ergbiswk->currentText() : cb_wk->currentText();
    ergebnisseHochladen(sitzung_, a, *dialoge_, *this);
    gb_programm_ergebnisse->setEnabled(true);
    cb_urkunden->setChecked(false);
    btn_hochladen->setEnabled(true);
}

// ---------------------------------------------------------------- status and log

namespace {
// Repaints and lets pending window messages run; user input waits, so no second
// upload can start on the shared connection meanwhile.
void auffrischen(QWidget* w) {
    w->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
} // namespace

void TForm1::ShowProgress(const QString& label, int n, int total) {
    statusPanel->setText(QStringLiteral("%1: %2/%3").arg(label).arg(n).arg(total));
    auffrischen(this);
}

void TForm1::ShowProgressEventHeat(const QString& label, int wk, int wks, int lauf, int laeufe) {
    statusPanel->setText(QStringLiteral("%1: WK %2/%3, Lf %4/%5").arg(label).arg(wk).arg(wks).arg(lauf).arg(laeufe));
    auffrischen(this);
}

void TForm1::ClearProgress() {
    statusPanel->clear();
    auffrischen(this);
}

void TForm1::LogStart(const QString& text) {
    logView->insertItem(0, QStringLiteral("- ") + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) +
                               QLatin1Char(' ') + text);
}

void TForm1::LogDone() {
    if (QListWidgetItem* i = logView->item(0)) {
        QString t = i->text();
        if (!t.isEmpty()) t[0] = QLatin1Char('+');
        i->setText(t);
    }
}

} // namespace wellar::sulvano
