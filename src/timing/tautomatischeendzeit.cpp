#include "tautomatischeendzeit.h"

#include "readers/dolphin4.h"
#include "readers/omegadatei.h"
#include "readers/protime.h"
#include "readers/rundenzeiten.h"
#include "tauswahlprotimedaten.h"
#include "tfehlerautozeit.h"

#include "platform/dateiruhe.h"

#include "dialoghelfer.h"
#include "hinweis.h"
#include "laufzahl.h"
#include "meet.h"
#include "paths.h"
#include "scaling.h"
#include "tablistbox.h"
#include "wktitel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace wellar {

TSpinButton::TSpinButton(QWidget* parent) : QWidget(parent) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    Hoch = new QToolButton(this);
    Hoch->setObjectName(QStringLiteral("Hoch"));
    Hoch->setArrowType(Qt::UpArrow);
    Runter = new QToolButton(this);
    Runter->setObjectName(QStringLiteral("Runter"));
    Runter->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {Hoch, Runter}) {
        b->setFixedSize(16, 9);
        l->addWidget(b);
    }
    connect(Hoch, &QToolButton::clicked, this, [this] {
        if (klick) klick(true);
    });
    connect(Runter, &QToolButton::clicked, this, [this] {
        if (klick) klick(false);
    });
}

namespace {

template <typename W>
W* benenne(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

bool sichtbar(const QWidget* w) { return !w->isHidden(); }

QString mitSchraegstrich(const QString& ordner) {
    return ordner.isEmpty() || ordner.endsWith(QLatin1Char('/')) ? ordner : ordner + QLatin1Char('/');
}

const QStringList kDoppelItems = {QStringLiteral(" WK nicht einlesen"), QStringLiteral(" nur a-Bahnen einlesen"),
                                  QStringLiteral(" nur b-Bahnen einlesen"), QStringLiteral(" Doppelbelegung aufheben")};

} // namespace

TautomatischeEndzeit::TautomatischeEndzeit(Meet& meet, Autozeitgedaechtnis& gedaechtnis, TFehlerAutoZeit& fehler,
                                           QWidget* parent)
    : QDialog(parent), meet_(meet), gedaechtnis_(gedaechtnis), fehler_(fehler) {
    setObjectName(QStringLiteral("TautomatischeEndzeit"));
    setWindowTitle(QStringLiteral("automatisches Einlesen der Endzeiten"));
    setWindowFlag(Qt::WindowSystemMenuHint, false);
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    setFont(f);
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;
    haupt->addLayout(links);
    haupt->addLayout(rechts);

    // Source.
    GruppeQuelle = benenne(new QGroupBox(QStringLiteral(" &Quelle "), this), QStringLiteral("GruppeQuelle"));
    auto* q = new QVBoxLayout(GruppeQuelle);
    ComboAnlage = benenne(new QComboBox(GruppeQuelle), QStringLiteral("ComboAnlage"));
    ComboAnlage->addItems(anlagenListe());
    ComboAnlage->setCurrentIndex(-1);
    q->addWidget(ComboAnlage);
    AnzeigeDateiname = benenne(new QLabel(GruppeQuelle), QStringLiteral("AnzeigeDateiname"));
    AnzeigeDateiname->setWordWrap(true);
    AnzeigeDateiname->setAlignment(Qt::AlignCenter);
    AnzeigeDateiname->setStyleSheet(QStringLiteral("background: yellow;"));
    AnzeigeDateiname->setMinimumHeight(40);
    q->addWidget(AnzeigeDateiname);
    SchalterDatei = benenne(new QPushButton(QStringLiteral("&Datei"), GruppeQuelle), QStringLiteral("SchalterDatei"));
    SchalterDatei->setEnabled(false);
    q->addWidget(SchalterDatei);
    DirectoryListBox1 = benenne(new QTreeView(GruppeQuelle), QStringLiteral("DirectoryListBox1"));
    ordnerModell_ = new QFileSystemModel(this);
    ordnerModell_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    ordnerModell_->setRootPath(QStringLiteral("/"));
    DirectoryListBox1->setModel(ordnerModell_);
    for (int c = 1; c < ordnerModell_->columnCount(); ++c) DirectoryListBox1->hideColumn(c);
    DirectoryListBox1->header()->hide();
    DirectoryListBox1->setMinimumHeight(120);
    DirectoryListBox1->hide();
    q->addWidget(DirectoryListBox1);
    FileListBox1 = benenne(new QListWidget(GruppeQuelle), QStringLiteral("FileListBox1"));
    FileListBox1->hide();
    q->addWidget(FileListBox1);
    CheckBackupAbgleich = benenne(new QCheckBox(QStringLiteral(" Abgleich der Backup-Zeiten"), GruppeQuelle),
                                  QStringLiteral("CheckBackupAbgleich"));
    CheckBackupAbgleich->setChecked(true);
    CheckBackupAbgleich->hide();
    q->addWidget(CheckBackupAbgleich);
    auto* id = new QHBoxLayout;
    LabelVeranID = benenne(new QLabel(QStringLiteral(" Veranstaltungs-ID"), GruppeQuelle), QStringLiteral("LabelVeranID"));
    VeranID = benenne(new QSpinBox(GruppeQuelle), QStringLiteral("VeranID"));
    VeranID->setRange(1, 999);
    VeranID->setValue(1);
    LabelVeranID->hide();
    VeranID->hide();
    id->addWidget(LabelVeranID);
    id->addWidget(VeranID);
    q->addLayout(id);
    auto* pro100 = new QHBoxLayout;
    LabelZeitenPro100 =
        benenne(new QLabel(QStringLiteral(" Zeiten pro 100 m"), GruppeQuelle), QStringLiteral("LabelZeitenPro100"));
    ZeitenPro100 = benenne(new QSpinBox(GruppeQuelle), QStringLiteral("ZeitenPro100"));
    ZeitenPro100->setRange(1, 6);
    ZeitenPro100->setValue(1);
    // Only the arrows change the value.
    if (auto* feld = ZeitenPro100->findChild<QLineEdit*>()) feld->setReadOnly(true);
    pro100->addWidget(LabelZeitenPro100);
    pro100->addWidget(ZeitenPro100);
    q->addLayout(pro100);
    CheckAutomatisch = benenne(new QCheckBox(QStringLiteral(" Zeiten automatisch abfragen"), GruppeQuelle),
                               QStringLiteral("CheckAutomatisch"));
    CheckAutomatisch->hide();
    q->addWidget(CheckAutomatisch);
    Zeitenliste = benenne(new QListWidget(GruppeQuelle), QStringLiteral("Zeitenliste"));
    Zeitenliste->hide();
    q->addWidget(Zeitenliste);
    q->addStretch();
    links->addWidget(GruppeQuelle);

    // Target.
    GruppeWKAuswahl = benenne(new QGroupBox(QStringLiteral(" Ziel "), this), QStringLiteral("GruppeWKAuswahl"));
    auto* z = new QGridLayout(GruppeWKAuswahl);
    auto* l1 = benenne(new QLabel(QStringLiteral("&Wk-Nr."), GruppeWKAuswahl), QStringLiteral("Label1"));
    AuswahlWK = benenne(new QComboBox(GruppeWKAuswahl), QStringLiteral("AuswahlWK"));
    l1->setBuddy(AuswahlWK);
    auto* l2 = benenne(new QLabel(QStringLiteral("&Lauf"), GruppeWKAuswahl), QStringLiteral("Label2"));
    vonLauf = benenne(new QComboBox(GruppeWKAuswahl), QStringLiteral("vonLauf"));
    l2->setBuddy(vonLauf);
    auto* l3 = benenne(new QLabel(QStringLiteral("&bis"), GruppeWKAuswahl), QStringLiteral("Label3"));
    bisLauf = benenne(new QComboBox(GruppeWKAuswahl), QStringLiteral("bisLauf"));
    l3->setBuddy(bisLauf);
    z->addWidget(l1, 0, 0);
    z->addWidget(AuswahlWK, 0, 1);
    z->addWidget(l2, 0, 2);
    z->addWidget(vonLauf, 0, 3);
    z->addWidget(l3, 0, 4);
    z->addWidget(bisLauf, 0, 5);
    AnzeigeWkTitel = benenne(new QLabel(GruppeWKAuswahl), QStringLiteral("AnzeigeWkTitel"));
    z->addWidget(AnzeigeWkTitel, 1, 0, 1, 6);
    ComboDoppelbelegung = benenne(new QComboBox(GruppeWKAuswahl), QStringLiteral("ComboDoppelbelegung"));
    ComboDoppelbelegung->addItems(kDoppelItems);
    ComboDoppelbelegung->hide();
    z->addWidget(ComboDoppelbelegung, 2, 0, 1, 6);
    rechts->addWidget(GruppeWKAuswahl);

    // Settings: the split rows.
    GruppeEinstellungen =
        benenne(new QGroupBox(QStringLiteral(" Einstellungen "), this), QStringLiteral("GruppeEinstellungen"));
    auto* e = new QVBoxLayout(GruppeEinstellungen);
    CheckJederZweiteStaffelteilnehmer =
        benenne(new QCheckBox(QStringLiteral(" nur jeden 2. Staffelteilnehmer"), GruppeEinstellungen),
                QStringLiteral("CheckJederZweiteStaffelteilnehmer"));
    CheckJederZweiteStaffelteilnehmer->hide();
    e->addWidget(CheckJederZweiteStaffelteilnehmer);
    CheckProTimeZeiten = benenne(new QCheckBox(QStringLiteral(" Datensatz aus Liste wählen"), GruppeEinstellungen),
                                 QStringLiteral("CheckProTimeZeiten"));
    CheckProTimeZeiten->hide();
    e->addWidget(CheckProTimeZeiten);
    ScrollBox1 = benenne(new QScrollArea(GruppeEinstellungen), QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setMinimumHeight(150);
    auto* zeilen = new QWidget(ScrollBox1);
    auto* g = new QGridLayout(zeilen);
    g->setVerticalSpacing(2);
    for (int k = 1; k <= 30; ++k) {
        TZZeit[size_t(k)] = benenne(new QLabel(QStringLiteral("%1. Zwischenzeit:").arg(k), zeilen),
                                    QStringLiteral("TZZeit%1").arg(k));
        ZZeit[size_t(k)] = benenne(new QLabel(QStringLiteral("??? m"), zeilen), QStringLiteral("ZZeit%1").arg(k));
        SpinButton[size_t(k)] = benenne(new TSpinButton(zeilen), QStringLiteral("SpinButton%1").arg(k));
        SpinButton[size_t(k)]->klick = [this, k](bool hoch) { SpinButtonClick(k, hoch); };
        g->addWidget(TZZeit[size_t(k)], k - 1, 0);
        g->addWidget(ZZeit[size_t(k)], k - 1, 1);
        g->addWidget(SpinButton[size_t(k)], k - 1, 2);
    }
    TEZeit = benenne(new QLabel(QStringLiteral("Endzeit:"), zeilen), QStringLiteral("TEZeit"));
    EZeit = benenne(new QLabel(QStringLiteral("??? m"), zeilen), QStringLiteral("EZeit"));
    SpinButtonE = benenne(new TSpinButton(zeilen), QStringLiteral("SpinButtonE"));
    SpinButtonE->klick = [this](bool hoch) { SpinButtonClick(31, hoch); };
    g->addWidget(TEZeit, 30, 0);
    g->addWidget(EZeit, 30, 1);
    g->addWidget(SpinButtonE, 30, 2);
    g->setRowStretch(31, 1);
    ScrollBox1->setWidget(zeilen);
    e->addWidget(ScrollBox1);
    rechts->addWidget(GruppeEinstellungen);

    GruppeEinstellungenZUVZeiteingabe = benenne(new QGroupBox(QStringLiteral(" Einstellungen "), this),
                                                QStringLiteral("GruppeEinstellungenZUVZeiteingabe"));
    auto* zuv = new QVBoxLayout(GruppeEinstellungenZUVZeiteingabe);
    zuv->addWidget(benenne(new QLabel(QStringLiteral("Datei-Version"), GruppeEinstellungenZUVZeiteingabe),
                           QStringLiteral("Label4")));
    VersionBahnen = benenne(new QRadioButton(QStringLiteral(" Bahnen "), GruppeEinstellungenZUVZeiteingabe),
                            QStringLiteral("VersionBahnen"));
    VersionBahnen->setChecked(true);
    VersionVereine = benenne(new QRadioButton(QStringLiteral(" Vereine "), GruppeEinstellungenZUVZeiteingabe),
                             QStringLiteral("VersionVereine"));
    CheckKompletteDatei = benenne(new QCheckBox(QStringLiteral(" komplette Datei auslesen"), GruppeEinstellungenZUVZeiteingabe),
                                  QStringLiteral("CheckKompletteDatei"));
    ProgressBar1 = benenne(new QProgressBar(GruppeEinstellungenZUVZeiteingabe), QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    zuv->addWidget(VersionBahnen);
    zuv->addWidget(VersionVereine);
    zuv->addWidget(CheckKompletteDatei);
    zuv->addWidget(ProgressBar1);
    GruppeEinstellungenZUVZeiteingabe->hide();
    rechts->addWidget(GruppeEinstellungenZUVZeiteingabe);

    GruppeOK = benenne(new QGroupBox(QStringLiteral(" Zeiten einlesen "), this), QStringLiteral("GruppeOK"));
    auto* k = new QHBoxLayout(GruppeOK);
    SchalterOK = benenne(new QPushButton(QStringLiteral("&OK"), GruppeOK), QStringLiteral("SchalterOK"));
    SchalterAbbruch = benenne(new QPushButton(QStringLiteral("&Abbruch"), GruppeOK), QStringLiteral("SchalterAbbruch"));
    HelpBtn = benenne(new QPushButton(QStringLiteral("&Hilfe"), GruppeOK), QStringLiteral("HelpBtn"));
    SchalterStart = benenne(new QPushButton(QStringLiteral("&Start"), GruppeOK), QStringLiteral("SchalterStart"));
    SchalterStart->hide();
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    PanelSucheArbeit = benenne(new QLabel(GruppeOK), QStringLiteral("PanelSucheArbeit"));
    PanelSucheArbeit->setAlignment(Qt::AlignCenter);
    PanelSucheArbeit->setMinimumWidth(80);
    PanelSucheArbeit->setAutoFillBackground(true);
    PanelSucheArbeit->hide();
    k->addWidget(PanelSucheArbeit);
    for (QPushButton* b : {SchalterOK, SchalterStart, SchalterAbbruch, HelpBtn}) k->addWidget(b);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setSingleShot(true);
    rechts->addWidget(GruppeOK);
    rechts->addStretch();
    SchalterOK->setEnabled(false);

    connect(ComboAnlage, &QComboBox::activated, this, [this] { ComboAnlageChange(); });
    connect(SchalterDatei, &QPushButton::clicked, this, [this] { SchalterDateiClick(); });
    connect(DirectoryListBox1, &QTreeView::clicked, this, [this](const QModelIndex& i) {
        ordner_ = mitSchraegstrich(ordnerModell_->filePath(i));
        DirectoryListBox1Change();
    });
    connect(AuswahlWK, &QComboBox::activated, this, [this] { AuswahlWKChange(); });
    connect(vonLauf, &QComboBox::activated, this, [this] { vonLaufChange(); });
    connect(bisLauf, &QComboBox::activated, this, [this] { bisLaufChange(); });
    connect(ComboDoppelbelegung, &QComboBox::activated, this, [this] { ComboDoppelbelegungChange(); });
    connect(ZeitenPro100, &QSpinBox::valueChanged, this, [this] { ZeitenPro100Change(); });
    connect(CheckKompletteDatei, &QCheckBox::clicked, this, [this] { CheckKompletteDateiClick(); });
    connect(CheckProTimeZeiten, &QCheckBox::clicked, this, [this] { CheckProTimeZeitenClick(); });
    connect(CheckAutomatisch, &QCheckBox::clicked, this, [this] { CheckAutomatischClick(); });
    connect(SchalterStart, &QPushButton::clicked, this, [this] { SchalterStartClick(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(VersionBahnen, &QRadioButton::clicked, this, [this] { VersionBahnenClick(true); });
    connect(VersionVereine, &QRadioButton::clicked, this, [this] { VersionBahnenClick(false); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, [this] { reject(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });

    dateiWahl = [this](const QString& ordner, const QString& name, const QString& filter) {
        return QFileDialog::getOpenFileName(this, QString(), joinPath(ordner, name), filter);
    };
    // The ProTime reader asks for a race block through this dialog (tests set their own).
    if (!proTimeDatensatzWahl())
        proTimeDatensatzWahl() = [](const QStringList& zeilen, const QString& hinweis) {
            return waehleProTimeDatensatz(QApplication::activeWindow(), zeilen, hinweis);
        };
}

void TautomatischeEndzeit::Scalieren() {
    mehrereWK = false;
    ui::Scalieren(this);
    // Sized before its window exists: its show handler lets events in before the
    // window is on the screen, and on X a window made at the small default size could
    // then be shown at that size.
    adjustSize();
}

QString TautomatischeEndzeit::anlage() const {
    return ComboAnlage->currentIndex() < 0 ? QString() : ComboAnlage->currentText();
}

void TautomatischeEndzeit::waehleAnlage(const QString& text) {
    const QSignalBlocker b(ComboAnlage);
    ComboAnlage->setCurrentIndex(ComboAnlage->findText(text));
}

void TautomatischeEndzeit::okAus() {
    SchalterOK->setEnabled(false);
    SchalterOK->setDefault(false);
    SchalterAbbruch->setDefault(true);
}

void TautomatischeEndzeit::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

void TautomatischeEndzeit::done(int r) {
    Timer1->stop();
    FormDeactivate();
    QDialog::done(r);
}

void TautomatischeEndzeit::FormActivate() {
    alterWk_ = meet_.aktuellerWk();
    GruppeEinstellungen->hide();
    QApplication::processEvents();
    CheckKompletteDatei->setChecked(false);
    CheckKompletteDatei->setVisible(mehrereWK);
    {
        const QSignalBlocker b1(VeranID), b2(ZeitenPro100), b3(ComboAnlage);
        VeranID->setValue(gedaechtnis_.LetzteVeranID);
        ZeitenPro100->setValue(gedaechtnis_.LetzteZeitenPro100);
        ComboAnlage->setCurrentIndex(gedaechtnis_.LetzteAnlage);
    }
    AnzeigeDateiname->clear();
    quelle_.clear();

    AuswahlWK->clear();
    const int n = meet_.anzahlWettkaempfe();
    for (int r = 1; r <= n; ++r)
        AuswahlWK->addItem(GetEventNumberText(meet_, r).left(4).rightJustified(4, QLatin1Char(' ')));
    okAus();
    AuswahlWK->setCurrentIndex(AuswahlWK->count() > 0 ? 0 : -1);
    AuswahlWKChange();

    const QString merke = gedaechtnis_.LabelZeitmessanlage;
    if (!merke.isEmpty() && anlage() == anlage::Omega) {
        OpenDialog1FileName = merke;
        LiesDateiNamen(true);
        ComboAnlageChange();
        ZeigeDateiname(merke);
    } else {
        ordner_ = mitSchraegstrich(gedaechtnis_.Importordner);
        ComboAnlageChange();
        if (sichtbar(DirectoryListBox1)) DirectoryListBox1Change();
    }

    if (VorgabeWK > 0 && VorgabeWK <= AuswahlWK->count()) {
        AuswahlWK->setCurrentIndex(VorgabeWK - 1);
        AuswahlWKChange();
        const int h = VorgabeStartLauf - 1;
        if (h >= 0 && h < vonLauf->count()) {
            vonLauf->setCurrentIndex(h);
            bisLauf->setCurrentIndex(h);
        }
        if (anlage() == anlage::OmniSport || anlage() == anlage::ZuvDovrak) {
            // The Dovrak program writes WK<nnn>.txt into the import folder.
            OpenDialog1FileName = mitSchraegstrich(gedaechtnis_.Importordner) + QStringLiteral("WK") +
                                  dreistellig(VorgabeWK) + QStringLiteral(".txt");
            LiesDateiNamen(true);
        }
    }
    ComboAnlageChange();
    if (!merke.isEmpty()) {
        if (anlage() == anlage::Omega) {
            ZeigeDateiname(merke);
            LiesDateiNamen(false);
        } else if (anlage() == anlage::ZuvDovrak || anlage() == anlage::OmniSport) {
            ZeigeDateiname(OpenDialog1FileName);
            LiesDateiNamen(false);
        }
    }
    QApplication::processEvents();
    if (SchalterOK->isEnabled())
        SchalterOK->setFocus();
    else
        SchalterAbbruch->setFocus();
}

void TautomatischeEndzeit::FormDeactivate() {
    // The per-event files go back to the event that was current before.
    if (alterWk_ > 0) meet_.AssignEventFiles(alterWk_);
}

void TautomatischeEndzeit::ComboAnlageChange() {
    GruppeWKAuswahl->show();
    if (anlage() == anlage::ColoradoSystem) {
        ZeigeMeldung(QStringLiteral("Für die Zeitmessanlagen\n\nColorado System 5 / 6 / 4000A\n\nnutzen Sie bitte das\n\n"
                                    "ZUV Dovrak-Modul ."),
                     1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
        waehleAnlage(anlage::ZuvDovrak);
    }
    if (meet_.titelSatz().BahnenAbNull && nichtBeiBahnAbNull(anlage())) {
        ZeigeMeldung(QStringLiteral("Diese Anlage wird bei\n\n\"Bahn-Nummerierung ab 0\"\n\nnicht unterstützt !"), 1, 1,
                     skOK, 0, 0, 0, 'E', 3, mrOK, false);
        waehleAnlage(anlage::ZuvDovrak);
    }
    const QString a = anlage();
    const bool ordnerWahl = !istDateianlage(a);
    MerkeLaufbereich();
    const int von = merkeVon_, bis = merkeBis_;
    const bool veranID = a == anlage::Alge || a == anlage::Superior || a == anlage::Dolphin5;
    LabelVeranID->setVisible(veranID);
    VeranID->setVisible(veranID);
    const bool pro100 = a == anlage::Alge || a == anlage::Superior;
    LabelZeitenPro100->setVisible(pro100);
    ZeitenPro100->setVisible(pro100);
    CheckBackupAbgleich->setChecked(gedaechtnis_.CheckBackupAbgleich);
    CheckBackupAbgleich->setVisible(a == anlage::Omega || pro100);
    if (veranID)
        LabelVeranID->setText(a == anlage::Dolphin5 ? QStringLiteral(" Session-ID   (\"Meet #\")")
                                                    : QStringLiteral(" Veranstaltungs-ID"));
    {
        const QSignalBlocker b(ZeitenPro100);
        ZeitenPro100->setValue(pro100 ? gedaechtnis_.LetzteZeitenPro100 : 1);
    }
    DateiAuswahl(ordnerWahl);
    const bool zuv = a == anlage::ZuvZeiteingabe;
    GruppeEinstellungen->setVisible(!zuv);
    GruppeEinstellungenZUVZeiteingabe->setVisible(zuv);
    if (a == anlage::ProTime) {
        ScrollBox1->hide();
        CheckProTimeZeiten->show();
    } else {
        CheckProTimeZeiten->hide();
        ScrollBox1->setVisible(!a.isEmpty());
    }
    // The automatic mode only for DOLPHIN 4 and only without a preset event.
    if (CheckAutomatisch->isChecked()) {
        CheckAutomatisch->setChecked(false);
        CheckAutomatischClick();
    }
    CheckAutomatisch->setVisible(a == anlage::Dolphin4 && VorgabeWK == 0);
    if (zuv) {
        VersionBahnen->setChecked(true);
        VersionBahnenClick(true);
        CheckKompletteDatei->setChecked(false);
    }
    if (von >= 0 && von < vonLauf->count()) vonLauf->setCurrentIndex(von);
    if (bis >= 0 && bis < bisLauf->count()) bisLauf->setCurrentIndex(bis);
    SchalterDatei->setEnabled(true);
}

void TautomatischeEndzeit::DateiAuswahl(bool prNurPfad) {
    if (prNurPfad) {
        SchalterDatei->hide();
        DirectoryListBox1->show();
        setzeOrdner(ordner_.isEmpty() ? gedaechtnis_.Importordner : ordner_);
        DirectoryListBox1Change();
        MerkeLaufbereich();
        AuswahlWKChange();
        SetzeLaufbereich();
    } else {
        SchalterDatei->show();
        DirectoryListBox1->hide();
        MerkeLaufbereich();
        AuswahlWKChange();
        SetzeLaufbereich();
        AnzeigeDateiname->clear();
        quelle_.clear();
        okAus();
    }
}

void TautomatischeEndzeit::setzeOrdner(const QString& ordner) {
    QString o = ordner;
    // A folder that no longer exists: the list shows the nearest one that does.
    while (!o.isEmpty() && !QFileInfo(resolvePath(o)).isDir()) {
        const QString oben = QFileInfo(o.endsWith(QLatin1Char('/')) ? o.chopped(1) : o).path();
        if (oben == o || oben == QStringLiteral(".")) {
            o.clear();
            break;
        }
        o = oben;
    }
    ordner_ = mitSchraegstrich(o.isEmpty() ? ordner : resolvePath(o));
    if (!o.isEmpty()) DirectoryListBox1->setCurrentIndex(ordnerModell_->index(resolvePath(o)));
}

void TautomatischeEndzeit::DirectoryListBox1Change() {
    gedaechtnis_.Importordner = ordner_;
    ZeigeDateiname(ordner_);
}

void TautomatischeEndzeit::ZeigeDateiname(const QString& pfad) {
    AnzeigeDateiname->setText(anzeigePfad(pfad));
    SchalterAbbruch->setDefault(false);
}

void TautomatischeEndzeit::SchalterDateiClick() {
    const QString a = anlage();
    QString name = QStringLiteral("*.*");
    QString filter = QStringLiteral("Textdateien (*.TXT *.txt);;Hy-Tek Results (*.GEN *.gen);;alle Dateien (*)");
    if (a == anlage::Omega)
        name = QStringLiteral("lstrslt.*");
    else if (a == anlage::OmniSport || a == anlage::ZuvDovrak)
        name = QStringLiteral("*.txt");
    else if (a == anlage::ZuvZeiteingabe) {
        filter = QStringLiteral("ZUV Zeiteingabe-Modul (*.ZUV *.zuv)");
        name = QStringLiteral("*.zuv");
    }
    const QString datei = dateiWahl ? dateiWahl(resolvePath(QDir::cleanPath(gedaechtnis_.Importordner)), name, filter) : QString();
    if (!datei.isEmpty()) {
        if (a == anlage::ZuvZeiteingabe && QFileInfo(datei).suffix().toUpper() != QStringLiteral("ZUV")) {
            ZeigeMeldung(QStringLiteral("Sie können nur\n\nZUV Zeiteingabe-Modul-Dateien (*.zuv)\n\nauswählen !"), 1, 1,
                         skOK, 0, 0, 0, 'E', 3, mrOK, true);
        } else {
            OpenDialog1FileName = datei;
            LiesDateiNamen(true);
        }
    }
    if (SchalterOK->isEnabled())
        SchalterOK->setFocus();
    else
        SchalterAbbruch->setFocus();
}

bool TautomatischeEndzeit::LiesDateiNamen(bool Fehlermeldung) {
    bool gueltig = !OpenDialog1FileName.isEmpty();
    const QString pfad = resolvePath(OpenDialog1FileName);
    if (gueltig) {
        gedaechtnis_.Importordner = mitSchraegstrich(QFileInfo(OpenDialog1FileName).path());
        ZeigeDateiname(OpenDialog1FileName);
        if (!QFileInfo(pfad).isFile()) {
            if (Fehlermeldung) zeigeFehler(dateiFehltText(OpenDialog1FileName));
            gueltig = false;
        }
    }
    const QString a = anlage();
    if (gueltig && (a == anlage::Omega || a == anlage::OmniSport || a == anlage::ZuvDovrak)) {
        QFile f(pfad);
        QString kopf;
        if (f.open(QIODevice::ReadOnly)) {
            const Arbeitskopie k = ErstelleArbeitskopie(f.readLine(4096), a);
            if (!k.empty()) kopf = k.front().text;
        }
        if (!istOmegaKopf(kopf)) {
            if (Fehlermeldung) zeigeFehler(omegaKopfFehler(a));
            gueltig = false;
        }
    }
    if (gueltig) {
        quelle_ = pfad;
        SchalterOKFreigeben();
    } else {
        AnzeigeDateiname->clear();
        quelle_.clear();
        okAus();
    }
    return gueltig;
}

void TautomatischeEndzeit::SchalterOKFreigeben() {
    const bool doppel = sichtbar(ComboDoppelbelegung);
    if (doppel && ComboDoppelbelegung->currentIndex() == 0) return;
    const QString text = AnzeigeDateiname->text().trimmed();
    if (text.isEmpty() || text.at(0).unicode() < 32) return;
    if (doppel && ComboDoppelbelegung->currentIndex() == 3 && !loestDoppelbelegungAuf(anlage())) return;
    SchalterOK->setEnabled(true);
    SchalterOK->setDefault(true);
    if (anlage() == anlage::ProTime) {
        ScrollBox1->hide();
        CheckProTimeZeiten->show();
        CheckProTimeZeitenClick();
    } else {
        CheckProTimeZeiten->hide();
        ScrollBox1->setVisible(!anlage().isEmpty());
    }
}

void TautomatischeEndzeit::VersionBahnenClick(bool bahnen) {
    DateiAuswahl(bahnen);
    CheckKompletteDatei->setText(bahnen ? QStringLiteral(" komplette Dateien auslesen ")
                                        : QStringLiteral(" komplette Datei auslesen "));
}

void TautomatischeEndzeit::CheckKompletteDateiClick() {
    if (sichtbar(ComboDoppelbelegung)) ComboDoppelbelegung->setCurrentIndex(3);
    GruppeWKAuswahl->setVisible(!CheckKompletteDatei->isChecked());
    SchalterOKFreigeben();
}

void TautomatischeEndzeit::CheckProTimeZeitenClick() {
    if (CheckProTimeZeiten->isChecked()) {
        bisLauf->setCurrentIndex(vonLauf->currentIndex());
        bisLauf->setEnabled(false);
    } else {
        bisLauf->setEnabled(true);
    }
}

void TautomatischeEndzeit::ComboDoppelbelegungChange() {
    SchalterOK->setEnabled(false);
    ScrollBox1->hide();
    SchalterOKFreigeben();
}

void TautomatischeEndzeit::vonLaufChange() {
    if (bisLauf->currentIndex() < vonLauf->currentIndex()) {
        QApplication::beep();
        bisLauf->setCurrentIndex(vonLauf->currentIndex());
    }
    if (CheckProTimeZeiten->isChecked()) CheckProTimeZeitenClick();
}

void TautomatischeEndzeit::bisLaufChange() {
    if (bisLauf->currentIndex() < vonLauf->currentIndex()) {
        QApplication::beep();
        bisLauf->setCurrentIndex(vonLauf->currentIndex());
    }
}

void TautomatischeEndzeit::MerkeLaufbereich() {
    merkeVon_ = vonLauf->currentIndex();
    merkeBis_ = bisLauf->currentIndex();
}

void TautomatischeEndzeit::SetzeLaufbereich() {
    if (merkeVon_ >= 0 && merkeVon_ < vonLauf->count()) vonLauf->setCurrentIndex(merkeVon_);
    if (merkeBis_ >= 0 && merkeBis_ < bisLauf->count()) bisLauf->setCurrentIndex(merkeBis_);
    merkeVon_ = merkeBis_ = -1;
}

void TautomatischeEndzeit::AuswahlWKChange() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Cursor {
        ~Cursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    ScrollBox1->hide();
    if (AuswahlWK->count() == 0)
        for (int r = 1; r <= meet_.anzahlWettkaempfe(); ++r)
            AuswahlWK->addItem(GetEventNumberText(meet_, r).left(4).rightJustified(4, QLatin1Char(' ')));
    if (AuswahlWK->currentIndex() < 0 && AuswahlWK->count() > 0) AuswahlWK->setCurrentIndex(0);
    vonLauf->clear();
    bisLauf->clear();
    vonLauf->setEnabled(true);
    bisLauf->setEnabled(true);
    CheckJederZweiteStaffelteilnehmer->hide();
    CheckJederZweiteStaffelteilnehmer->setChecked(false);
    const int wk = AuswahlWK->currentIndex() + 1;
    if (wk < 1) {
        // A meet without events has nothing to take over.
        AnzeigeWkTitel->clear();
        ComboDoppelbelegung->hide();
        okAus();
        return;
    }
    const WkTitelSatz satz = meet_.wkTitelDatei().read(wk);
    meet_.AssignEventFiles(wk);
    const auto meldeerg = meet_.meldeergDatei();
    const qint64 saetze = meldeerg.exists() ? meldeerg.count() : 0;
    int laeufe = 0;
    try {
        laeufe = GetSeededHeatCount(meet_);
        laufFehlerGezeigt_.clear();
    } catch (const MeetIoError& f) {
        // A last heat cut short: the file's error, and no heat of the event is
        // offered (counted down, lettered heats would shift by one).
        if (f.meldung() != laufFehlerGezeigt_) zeigeFehler(f.meldung());
        laufFehlerGezeigt_ = f.meldung();
        AnzeigeWkTitel->setText(satz.Name.text());
        ComboDoppelbelegung->hide();
        okAus();
        return;
    }
    const bool buchstaben = saetze > 0 && meldeerg.read(0) == 1;
    ScrollBox1->setVisible(!anlage().isEmpty());

    ComboDoppelbelegung->setVisible(satz.Doppelbelegung);
    if (satz.Doppelbelegung) {
        SchalterOK->setEnabled(false);
        ScrollBox1->hide();
        if (CheckKompletteDatei->isChecked()) {
            ComboDoppelbelegung->setCurrentIndex(3);
            SchalterOKFreigeben();
        } else {
            ComboDoppelbelegung->setCurrentIndex(0);
        }
    } else {
        // OK stays with the source checks: a file device needs a checked file.
        SchalterOKFreigeben();
    }
    const QStringList texte = laufTexte(laeufe, buchstaben);
    vonLauf->addItems(texte);
    bisLauf->addItems(texte);
    vonLauf->setCurrentIndex(texte.isEmpty() ? -1 : 0);
    bisLauf->setCurrentIndex(texte.isEmpty() ? -1 : int(texte.size()) - 1);
    AnzeigeWkTitel->setText(satz.Name.text());

    Streckenzuordnung::Ereignis e;
    e.anlage = anlage();
    e.wkName = satz.Name.text();
    e.zwischenzeiten = satz.Zwischenzeiten;
    e.staffelteilnehmer = satz.Staffelteilnehmer;
    e.zeitenPro100 = ZeitenPro100->value();
    e.bahnlaenge = meet_.titelSatz().Bahnlaenge;
    const auto zz = meet_.zZeitenDatei();
    if (zz.exists() && zz.count() > wk) {
        const Zwischenzeitensatz s = zz.read(wk);
        for (int k = 0; k < 31; ++k) e.zZeiten[size_t(k)] = s.Strecke[size_t(k)];
    }
    zuordnung_.baue(e);
    if (zuordnung_.jederZweite()) {
        CheckJederZweiteStaffelteilnehmer->setChecked(true);
        CheckJederZweiteStaffelteilnehmer->show();
    }
    zeigeZeilen();
    ScrollBox1->setVisible(!anlage().isEmpty() && anlage() != anlage::ProTime);
}

void TautomatischeEndzeit::zeigeZeilen() {
    const QString grau = QStringLiteral("color: gray;");
    for (int k = 1; k <= 30; ++k) {
        const bool an = k <= zuordnung_.sichtbar();
        TZZeit[size_t(k)]->setVisible(an);
        ZZeit[size_t(k)]->setVisible(an);
        SpinButton[size_t(k)]->setVisible(an);
        ZZeit[size_t(k)]->setText(zuordnung_.zeile(k));
        const bool gesperrt = zuordnung_.gesperrt(k);
        SpinButton[size_t(k)]->setEnabled(!gesperrt);
        TZZeit[size_t(k)]->setStyleSheet(gesperrt ? grau : QString());
        ZZeit[size_t(k)]->setStyleSheet(gesperrt ? grau : QString());
    }
    TEZeit->setText(zuordnung_.endTitel());
    EZeit->setText(zuordnung_.endzeile());
}

void TautomatischeEndzeit::ZeitenPro100Change() {
    MerkeLaufbereich();
    AuswahlWKChange();
    SetzeLaufbereich();
}

void TautomatischeEndzeit::SpinButtonClick(int zeile, bool hoch) {
    zuordnung_.schritt(zeile, hoch);
    zeigeZeilen();
}

Autozeitoptionen TautomatischeEndzeit::optionen() const {
    Autozeitoptionen o;
    o.anlage = anlage();
    // The clubs version of the time-entry module reads the one chosen file.
    const bool zuvDatei = o.anlage == anlage::ZuvZeiteingabe && VersionVereine->isChecked();
    o.quelle = istDateianlage(o.anlage) || zuvDatei ? quelle_ : ordner_;
    o.wk = AuswahlWK->currentIndex() + 1;
    o.wkNrAlpha = AuswahlWK->currentText();
    o.vonLauf = vonLauf->currentIndex() + 1;
    o.bisLauf = bisLauf->currentIndex() + 1;
    o.doppelbelegung = sichtbar(ComboDoppelbelegung) ? ComboDoppelbelegung->currentIndex() : -1;
    o.Strecke = zuordnung_.strecken();
    o.backupAbgleich = CheckBackupAbgleich->isChecked();
    o.jederZweiteStaffelteilnehmer = CheckJederZweiteStaffelteilnehmer->isChecked();
    o.zeitenPro100 = ZeitenPro100->value();
    o.veranID = VeranID->value();
    o.proTimeZeiten = CheckProTimeZeiten->isChecked();
    o.kompletteDatei = CheckKompletteDatei->isChecked();
    o.versionBahnen = VersionBahnen->isChecked();
    o.eigeneSperre = eigeneSperre;
    return o;
}

void TautomatischeEndzeit::SchalterOKClick() {
    if (!SchalterOK->isEnabled()) return;
    gedaechtnis_.LetzteVeranID = VeranID->value();
    gedaechtnis_.LetzteZeitenPro100 = ZeitenPro100->value();
    gedaechtnis_.LetzteAnlage = ComboAnlage->currentIndex();
    fehler_.Fehlerliste->clear();
    const Autozeitoptionen o = optionen();
    WkNummerDialog wahl(this);
    Autozeitlauf lauf{meet_, o, gedaechtnis_, fehler_, wahl};
    try {
        fuehreUebernahmeAus(lauf);
    } catch (const MeetIoError& f) {
        zeigeFehler(f.meldung());
    }
    accept();
}

// ------------------------------------------------------------------ automatic DOLPHIN mode

namespace {

void zeigeWkWahl(QGroupBox* gruppe, bool an) {
    for (const char* name : {"Label1", "AuswahlWK", "Label2", "vonLauf", "Label3", "bisLauf", "AnzeigeWkTitel"})
        if (QWidget* w = gruppe->findChild<QWidget*>(QLatin1String(name))) w->setVisible(an);
}

void panel(QLabel* p, const QString& text, const QColor& farbe) {
    p->setText(text);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, farbe);
    p->setPalette(pal);
    p->repaint();
}

} // namespace

void TautomatischeEndzeit::CheckAutomatischClick() {
    if (CheckAutomatisch->isChecked()) {
        zeigeWkWahl(GruppeWKAuswahl, false);
        GruppeWKAuswahl->setTitle(QStringLiteral(" bei Doppelbahnbelegung "));
        ComboDoppelbelegung->show();
        ComboDoppelbelegung->setCurrentIndex(0);
        GruppeEinstellungen->hide();
        SchalterOK->hide();
        SchalterStart->show();
        return;
    }
    Timer1->stop();
    zeigeWkWahl(GruppeWKAuswahl, true);
    GruppeWKAuswahl->setTitle(QStringLiteral(" Ziel "));
    ComboDoppelbelegung->setCurrentIndex(-1);
    GruppeEinstellungen->show();
    SchalterOK->show();
    SchalterStart->hide();
    AuswahlWKChange();
}

void TautomatischeEndzeit::SchalterStartClick() {
    SchalterStart->hide();
    PanelSucheArbeit->show();
    merkeDoppel_ = std::max(0, ComboDoppelbelegung->currentIndex());
    zeigeWkWahl(GruppeWKAuswahl, true);
    GruppeWKAuswahl->setTitle(QStringLiteral(" Ziel "));
    GruppeWKAuswahl->show();
    GruppeEinstellungen->show();
    // From here on the user only watches; closing the dialog ends the watch.
    for (QWidget* w : {static_cast<QWidget*>(GruppeWKAuswahl), static_cast<QWidget*>(GruppeEinstellungen),
                       static_cast<QWidget*>(GruppeQuelle)})
        w->setEnabled(false);
    DateiZeit = int(dateienNachMaske(ordner_, QStringLiteral("*.do4")).size());
    Timer1->start();
}

void TautomatischeEndzeit::Timer1Timer() {
    Timer1->stop();
    panel(PanelSucheArbeit, QStringLiteral("Anfrage"), Qt::yellow);
    const int alt = DateiZeit;
    bool weiter = true;
    if (anlage() == anlage::Dolphin4) {
        DateiZeit = int(dateienNachMaske(ordner_, QStringLiteral("*.do4")).size());
        if (DateiZeit > alt) {
            panel(PanelSucheArbeit, QStringLiteral("Einlesen"), Qt::cyan);
            try {
                // A race whose Times.TXT is still being written is read at the next tick.
                if (!LiesDolphinAutomatisch())
                    DateiZeit = alt;
                else if (DateiZeit - alt > 1)
                    // Times.TXT names only the last race; the ones that came with it
                    // (while a message held the watch) are not taken and must be named.
                    ZeigeMeldung(QStringLiteral("Seit der letzten Abfrage sind ") + QString::number(DateiZeit - alt) +
                                     QStringLiteral(" Rennen-Dateien (*.do4) hinzugekommen.\n\n"
                                                    "Gelesen wurde nur das letzte Rennen aus Times.TXT;\n"
                                                    "die Zeiten der übrigen Läufe bitte von Hand übernehmen !"),
                                 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
            } catch (const MeetIoError& f) {
                // A file error of the meet ends the watch with its message.
                zeigeFehler(f.meldung());
                weiter = false;
            }
        }
    }
    panel(PanelSucheArbeit, QString(), GruppeOK->palette().color(QPalette::Window));
    if (weiter) Timer1->start();
}

bool TautomatischeEndzeit::LiesDolphinAutomatisch() {
    const QString pfad = joinPath(ordner_, kDolphinZeitdatei);
    const QString datei = resolvePath(pfad);
    if (!QFileInfo(datei).isFile()) {
        zeigeFehler(dateiFehltText(pfad));
        return true;
    }
    if (!WarteAufRuhendeDatei(datei)) {
        ZeigeMeldung(QStringLiteral("Die Datei\n\n") + anzeigePfad(pfad) +
                         QStringLiteral("\n\nwird noch geschrieben.\nSie wird beim nächsten Durchgang gelesen."),
                     1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
        return false;
    }
    const std::optional<QByteArray> inhalt = liesZeitdatei(pfad);
    if (!inhalt) return true;
    const Arbeitskopie kopie = ErstelleArbeitskopie(*inhalt, anlage::Dolphin4);
    const std::optional<Dolphin4Rennen> rennen = LetztesDolphinRennen(kopie);
    if (!rennen) return true;
    if (rennen->wk > AuswahlWK->count() || rennen->wk < 1) {
        zeigeFehler(QStringLiteral("Die lfd. Wettkampf-Nr. ") + rennen->wkText +
                    (rennen->wk < 1 ? QStringLiteral("\n\nist zu niedrig !") : QStringLiteral("\n\nist zu hoch !")));
        return true;
    }
    AuswahlWK->setCurrentIndex(rennen->wk - 1);
    AuswahlWKChange();
    GruppeEinstellungen->setEnabled(false);
    // A heat file refused (cut inside its last heat, perhaps while a station writes it):
    // its error is shown once, and the race is read again at the next tick.
    if (!laufFehlerGezeigt_.isEmpty()) return false;
    if (rennen->lauf > vonLauf->count() || rennen->lauf < 1) {
        zeigeFehler(QStringLiteral("Im Wettkampf ") + AuswahlWK->currentText().trimmed() +
                    QStringLiteral("\n\nist die Lauf-Nr. ") + rennen->laufText +
                    (rennen->lauf < 1 ? QStringLiteral(" zu niedrig !") : QStringLiteral(" zu hoch !")));
        return true;
    }
    vonLauf->setCurrentIndex(rennen->lauf - 1);
    bisLauf->setCurrentIndex(rennen->lauf - 1);
    if (sichtbar(ComboDoppelbelegung)) {
        ComboDoppelbelegung->setCurrentIndex(merkeDoppel_);
        if (merkeDoppel_ == 0) return true;
    }
    std::vector<Dolphin4Zeile> zeilen;
    try {
        zeilen = ZerlegeDolphin4(kopie, pfad);
    } catch (const Dateifehler& f) {
        zeigeFehler(f.meldung());
        zeigeAbgebrochen();
        return true;
    }
    Autozeitoptionen o = optionen();
    o.quelle = ordner_;
    o.automatisch = true;
    fehler_.Fehlerliste->clear();
    WkNummerDialog wahl(this);
    Autozeitlauf lauf{meet_, o, gedaechtnis_, fehler_, wahl};
    UebernimmDolphin4(lauf, zeilen);
    return true;
}

void TautomatischeEndzeit::HelpBtnClick() { ShowHelpPage(QStringLiteral("automatische_Endzeiten")); }

} // namespace wellar
