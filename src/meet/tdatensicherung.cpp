#include "tdatensicherung.h"

#include "dialoghelfer.h"
#include "hinweis.h"
#include "meet.h"
#include "scaling.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

namespace wellar {

namespace {

void fehler(const QString& text) { ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true); }
void hinweis(const QString& text) { ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false); }

} // namespace

TDatensicherung::TDatensicherung(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TDatensicherung"));
    setWindowTitle(QStringLiteral("Datensicherung"));
    auto* haupt = new QVBoxLayout(this);

    auto* umfang = new QGroupBox(QStringLiteral(" Umfang / Quellverzeichnis "), this);
    auto* ul = new QGridLayout(umfang);
    RadioVeranstaltung = new QRadioButton(QStringLiteral("  aktueller Veranstaltungs-Ordner"), umfang);
    RadioVeranstaltung->setObjectName(QStringLiteral("RadioVeranstaltung"));
    RadioArchive = new QRadioButton(QStringLiteral("  Archiv-Ordner"), umfang);
    RadioArchive->setObjectName(QStringLiteral("RadioArchive"));
    Label1 = new QLabel(umfang);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(umfang);
    Label2->setObjectName(QStringLiteral("Label2"));
    ul->addWidget(RadioVeranstaltung, 0, 0);
    ul->addWidget(Label1, 0, 1);
    ul->addWidget(RadioArchive, 1, 0);
    ul->addWidget(Label2, 1, 1);
    haupt->addWidget(umfang);

    auto* ziel = new QGroupBox(QStringLiteral(" Ziel "), this);
    auto* zl = new QVBoxLayout(ziel);
    CheckZip = new QRadioButton(QStringLiteral("  in ZIP-Datei komprimieren"), ziel);
    CheckZip->setObjectName(QStringLiteral("CheckZip"));
    CheckNormal = new QRadioButton(QStringLiteral("  in Verzeichnis kopieren"), ziel);
    CheckNormal->setObjectName(QStringLiteral("CheckNormal"));
    CheckUmbenennen = new QCheckBox(QStringLiteral("  PIZ-Datei   ( für E-Mail-Versand ) "), ziel);
    CheckUmbenennen->setObjectName(QStringLiteral("CheckUmbenennen"));
    zl->addWidget(CheckZip);
    zl->addWidget(CheckUmbenennen);
    zl->addWidget(CheckNormal);
    PanelZiel = new QFrame(ziel);
    PanelZiel->setObjectName(QStringLiteral("PanelZiel"));
    auto* pl = new QVBoxLayout(PanelZiel);
    Ziellabel = new QLabel(PanelZiel);
    Ziellabel->setObjectName(QStringLiteral("Ziellabel"));
    Ziellabel->setStyleSheet(QStringLiteral("color: red;"));
    Ziellabel->setWordWrap(true);
    DriveComboBox1 = new QComboBox(PanelZiel);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes())
        if (s.isValid() && s.isReady()) DriveComboBox1->addItem(s.rootPath());
    DirectoryListBox1 = new QTreeView(PanelZiel);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    ordnerModell_ = new QFileSystemModel(this);
    ordnerModell_->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    ordnerModell_->setRootPath(QStringLiteral("/"));
    DirectoryListBox1->setModel(ordnerModell_);
    for (int c = 1; c < ordnerModell_->columnCount(); ++c) DirectoryListBox1->hideColumn(c);
    DirectoryListBox1->header()->hide();
    pl->addWidget(Ziellabel);
    pl->addWidget(DriveComboBox1);
    pl->addWidget(DirectoryListBox1);
    zl->addWidget(PanelZiel);
    haupt->addWidget(ziel);

    Panel2 = new QLabel(QStringLiteral(" Vom Standard abweichende Verzeichnisse werden nicht gesichert !"), this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setStyleSheet(QStringLiteral("background: red; color: yellow;"));
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->hide();
    haupt->addWidget(Panel2);

    Fortschritt = new QProgressBar(this);
    Fortschritt->setObjectName(QStringLiteral("Fortschritt"));
    Fortschritt->hide();
    haupt->addWidget(Fortschritt);

    auto* sichern = new QGroupBox(QStringLiteral(" Daten sichern "), this);
    auto* sl = new QHBoxLayout(sichern);
    SchalterOK = sicherungsdialog::knopf(QStringLiteral("&OK"), "SchalterOK", skOK, sichern);
    SchalterAbbruch = sicherungsdialog::knopf(QStringLiteral("&Abbruch"), "SchalterAbbruch", skAbbruch, sichern);
    HelpBtn = sicherungsdialog::knopf(QStringLiteral("&Hilfe"), "HelpBtn", skHilfe, sichern);
    sl->addWidget(SchalterOK);
    sl->addWidget(SchalterAbbruch);
    sl->addWidget(HelpBtn);
    haupt->addWidget(sichern);

    connect(RadioVeranstaltung, &QRadioButton::clicked, this, &TDatensicherung::RadioVeranstaltungClick);
    connect(RadioArchive, &QRadioButton::clicked, this, &TDatensicherung::RadioVeranstaltungClick);
    connect(CheckZip, &QRadioButton::clicked, this, &TDatensicherung::CheckZipClick);
    connect(CheckNormal, &QRadioButton::clicked, this, &TDatensicherung::CheckNormalClick);
    connect(SchalterOK, &QPushButton::clicked, this, &TDatensicherung::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &TDatensicherung::HelpBtnClick);
    connect(DriveComboBox1, &QComboBox::currentTextChanged, this, [this](const QString& wurzel) {
        if (!wurzel.isEmpty() && !zielordner().startsWith(wurzel)) setzeZielordner(wurzel);
    });
    connect(DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { Ziellabel->setText(zielordner()); });
}

void TDatensicherung::Scalieren() {
    ui::Scalieren(this);
    QFont f = Ziellabel->font();
    f.setPointSize(font().pointSize());
    Ziellabel->setFont(f);
}

void TDatensicherung::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) FormActivate();
}

void TDatensicherung::FormActivate() {
    aktiviert_ = true;
    // The folders as they are written on disk, so the user finds them there.
    Label1->setText(ordnerWieAufDatentraeger(meet_.folder()));
    Label2->setText(ordnerWieAufDatentraeger(meet_.ctx().archivFolder()));
    if (meet_.isOpen()) {
        RadioVeranstaltung->setEnabled(true);
        RadioVeranstaltung->setChecked(true);
    } else {
        Label1->clear();
        RadioArchive->setChecked(true);
        RadioVeranstaltung->setEnabled(false);
    }
    CheckZip->setChecked(true);
    CheckZipClick();
    setzeZielordner(sicherungsStartordner(meet_));
    falschesZielverzeichnis = false;
    RadioVeranstaltungClick();
    (meet_.isOpen() ? RadioVeranstaltung : RadioArchive)->setFocus();
}

SicherungsQuelle TDatensicherung::quelle() const {
    return RadioVeranstaltung->isChecked() ? SicherungsQuelle::Veranstaltung : SicherungsQuelle::Archiv;
}

void TDatensicherung::RadioVeranstaltungClick() {
    Panel2->setVisible(quelle() == SicherungsQuelle::Veranstaltung && hatAbweichendeOrdner(meet_));
}

void TDatensicherung::CheckZipClick() {
    PanelZiel->hide();
    CheckUmbenennen->show();
}

void TDatensicherung::CheckNormalClick() {
    PanelZiel->show();
    SchalterOK->setEnabled(true);
    SchalterOK->setDefault(true);
    CheckUmbenennen->hide();
}

QString TDatensicherung::zielordner() const {
    const QModelIndex i = DirectoryListBox1->currentIndex();
    return i.isValid() ? ordnerModell_->filePath(i) : QString();
}

void TDatensicherung::setzeZielordner(const QString& ordner) {
    const QModelIndex i = ordnerModell_->index(ordner);
    if (i.isValid()) {
        DirectoryListBox1->setCurrentIndex(i);
        DirectoryListBox1->scrollTo(i);
    }
    Ziellabel->setText(zielordner());
}

void TDatensicherung::HelpBtnClick() { ShowHelpPage(QStringLiteral("Datensicherung")); }

void TDatensicherung::SchalterOKClick() {
    falschesZielverzeichnis = false;
    if (CheckZip->isChecked()) sichereZip();
    else kopiereOrdner();
    if (!falschesZielverzeichnis) accept();
    falschesZielverzeichnis = false;
}

QString TDatensicherung::RufeSaveDialogAuf() {
    const bool piz = CheckUmbenennen->isChecked();
    const QString filter = piz ? QStringLiteral("E-Mail-Zip-Dateien (*.piz *.PIZ);;alle Dateien (*)")
                               : QStringLiteral("Zip-Dateien (*.zip *.ZIP);;alle Dateien (*)");
    const QString vorschlag =
        joinPath(sicherungsStartordner(meet_), sicherungsDateiname(quelle(), meet_.folder(), piz));
    const QString datei = speicherDialog ? speicherDialog(this, QStringLiteral("als ZIP-Datei speichern"), vorschlag, filter,
                                                          sicherungsEndung(piz).mid(1))
                                         : QString();
    if (datei.isEmpty()) return QString();
    if (!hatSicherungsEndung(datei, piz)) {
        fehler(endungsFehler(piz));
        return QString();
    }
    return datei;
}

void TDatensicherung::sichereZip() {
    const QString datei = RufeSaveDialogAuf();
    if (datei.isEmpty()) {
        falschesZielverzeichnis = true;
        return;
    }
    QString grund;
    bool ok = false;
    const QDateTime beginn = QDateTime::currentDateTime();
    {
        sicherungsdialog::Warten warten(this, Fortschritt);
        ok = sichereAlsZip(meet_, quelle(), datei, warten.fortschritt(), &grund);
    }
    if (ok) merkeSicherung(sicherungsQuellordner(meet_, quelle()), beginn, datei);
    if (ok) hinweis(QStringLiteral("Zip-Datei wurde erfolgreich angelegt."));
    else fehler(QStringLiteral("Fehler beim Erstellen der Zip-Datei !\n\n") + grund);
}

void TDatensicherung::kopiereOrdner() {
    const QString ziel = zielordner();
    const QString abgelehnt = ziel.isEmpty() ? QStringLiteral("Bitte geben Sie ein Zielverzeichnis an!")
                                             : pruefeKopierziel(meet_, quelle(), ziel);
    if (!abgelehnt.isEmpty()) {
        fehler(abgelehnt);
        falschesZielverzeichnis = true;
        return;
    }
    const int antwort = ZeigeMeldung(QStringLiteral("Möchten Sie in das Verzeichnis\n\n") + withSlash(ziel) +
                                         QStringLiteral("\n\nkopieren?"),
                                     2, 2, skJa, skNein, 0, 0, 'C', 2, mrJa, false);
    if (antwort != mrJa) {
        falschesZielverzeichnis = true;
        return;
    }
    NeuerDatentraeger neu;
    if (quelle() == SicherungsQuelle::Veranstaltung) {
        neu = [](const QString&) {
            return ZeigeMeldung(QStringLiteral("Zieldatei konnte nicht erzeugt werden!\n\nBitte legen Sie einen neuen Datenträger ein."),
                                2, 1, skOK, skAbbruch, 0, 0, 'E', 3, mrAbbruch, true) == mrOK;
        };
    }
    QString grund;
    bool ok = false;
    const QDateTime beginn = QDateTime::currentDateTime();
    {
        sicherungsdialog::Warten warten(this, Fortschritt);
        ok = kopiereOrdnerdateien(sicherungsQuellordner(meet_, quelle()), ziel, neu, &grund, warten.fortschritt());
    }
    if (ok) merkeSicherung(sicherungsQuellordner(meet_, quelle()), beginn);
    if (ok) hinweis(QStringLiteral("Datensicherung ist beendet."));
    else fehler(QStringLiteral("Die Datensicherung wurde nicht vollständig ausgeführt.\n\n") + grund);
}

} // namespace wellar
