#include "tform_config.h"

#include "hinweis.h"
#include "programmpfad.h"
#include "recordfile.h"
#include "fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPortInfo>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace wellar::dovrak {

QString empfaengerText(const QStringList& namen) {
    QStringList gross;
    for (const QString& n : namen) gross << n.toUpper();
    return gross.join(QLatin1Char(';'));
}

QStringList empfaengerListe(const QString& text) {
    if (text.isEmpty()) return {};
    return text.split(QLatin1Char(';'));
}

QString wellarLetzterOrdner() {
    const QString pfad = resolvePath(joinPath(start::standardProgrammOrdner(), QStringLiteral("LastPath.dat")));
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    const QByteArray inhalt = f.readAll();
    qsizetype ende = inhalt.size();
    for (qsizetype i = 0; i < inhalt.size(); ++i)
        if (inhalt[i] == '\r' || inhalt[i] == '\n') {
            ende = i;
            break;
        }
    return fromCp1252(inhalt.left(ende)).trimmed();
}

namespace {

constexpr int kEmpfaengerLaenge = 255;

QStringList eintraege(const QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
}

QWidget* listeMitKnoepfen(QWidget* eltern, const QString& titel, QListWidget*& liste, const std::function<bool(QString&)>& frage) {
    auto* box = new QGroupBox(titel, eltern);
    auto* l = new QGridLayout(box);
    liste = new QListWidget(box);
    liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* dazu = new QPushButton(QStringLiteral("Hinzufügen"), box);
    auto* weg = new QPushButton(QStringLiteral("Löschen"), box);
    l->addWidget(liste, 0, 0, 2, 1);
    l->addWidget(dazu, 0, 1);
    l->addWidget(weg, 1, 1);
    QListWidget* lw = liste;
    QObject::connect(dazu, &QPushButton::clicked, box, [lw, frage] {
        QString name;
        if (!frage(name) || name.isEmpty()) return;
        // The names are stored joined in 255 characters: one that no longer fits is refused.
        if (empfaengerText(eintraege(lw) << name).size() > kEmpfaengerLaenge) {
            zeigeFehler(QStringLiteral("Die Empfänger nehmen zusammen höchstens %1 Zeichen auf !").arg(kEmpfaengerLaenge));
            return;
        }
        lw->addItem(name);
    });
    QObject::connect(weg, &QPushButton::clicked, box, [lw] { qDeleteAll(lw->selectedItems()); });
    return box;
}

bool hatDatei(const QString& ordner, const QString& name) {
    for (const QString& n : QDir(ordner).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        if (n.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

} // namespace

TForm_Config::TForm_Config(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form_Config"));
    setWindowTitle(QStringLiteral("Optionen"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* haupt = new QVBoxLayout(this);
    seiten = new QTabWidget(this);
    haupt->addWidget(seiten);

    // Allgemein
    auto* allgemein = new QWidget(seiten);
    auto* al = new QFormLayout(allgemein);
    comportbox = new QComboBox(allgemein);
    comportbox->setObjectName(QStringLiteral("comportbox"));
    comportbox->setEditable(true);
    // Einstellungen.ini keeps 255 characters of the port: the box takes no more.
    comportbox->lineEdit()->setMaxLength(255);
    al->addRow(QStringLiteral("Com-Port:"), comportbox);
    auto* zuvZeile = new QHBoxLayout;
    zuvOrdner = new QLineEdit(allgemein);
    zuvOrdner->setReadOnly(true);
    zuvWaehlen = new QPushButton(QStringLiteral("Wählen"), allgemein);
    zuvZeile->addWidget(zuvOrdner, 1);
    zuvZeile->addWidget(zuvWaehlen);
    al->addRow(QStringLiteral("ZUV Ordner:"), zuvZeile);
    connect(zuvWaehlen, &QPushButton::clicked, this, &TForm_Config::zuvOrdnerWaehlen);
    zuvFileAccess = new QCheckBox(QStringLiteral("Zugriff auf ZUV-Dateien während Laufzeit"), allgemein);
    zuvFileAccess->setObjectName(QStringLiteral("zuvFileAccess"));
    al->addRow(zuvFileAccess);
    connect(zuvFileAccess, &QCheckBox::toggled, this, &TForm_Config::dateizugriffGeaendert);
    exportgroup = new QGroupBox(QStringLiteral("Export"), allgemein);
    exportgroup->setObjectName(QStringLiteral("exportgroup"));
    auto* el = new QVBoxLayout(exportgroup);
    importdatei = new QRadioButton(QStringLiteral("&Importdatei anlegen"), exportgroup);
    direkt = new QRadioButton(QStringLiteral("&Daten direkt speichern"), exportgroup);
    el->addWidget(importdatei);
    el->addWidget(direkt);
    al->addRow(exportgroup);
    auto* sendetgroup = new QGroupBox(QStringLiteral("Anlage sendet?"), allgemein);
    sendetgroup->setObjectName(QStringLiteral("sendetgroup"));
    auto* sl = new QVBoxLayout(sendetgroup);
    wkNummern = new QRadioButton(QStringLiteral("WK-Nummern"), sendetgroup);
    laufendeNummern = new QRadioButton(QStringLiteral("Laufende Nummern"), sendetgroup);
    sl->addWidget(wkNummern);
    sl->addWidget(laufendeNummern);
    al->addRow(sendetgroup);
    auto* logging = new QGroupBox(QStringLiteral("Logging"), allgemein);
    auto* ll = new QVBoxLayout(logging);
    trunclog = new QCheckBox(QStringLiteral("Größe der Logdatei beschränken"), logging);
    trunclog->setObjectName(QStringLiteral("trunclog"));
    ll->addWidget(trunclog);
    ll->addWidget(new QLabel(QStringLiteral("Größe der Log-Datei (in kB):"), logging));
    al->addRow(logging);
    seiten->addTab(allgemein, QStringLiteral("Allgemein"));

    // Tromsel
    auto* tromsel = new QWidget(seiten);
    auto* tl = new QVBoxLayout(tromsel);
    const QString expText = QStringLiteral("Empfänger der Export Nachrichten:");
    const QString manText = QStringLiteral("Empfänger der manuellen Nachrichten:");
    tl->addWidget(listeMitKnoepfen(tromsel, expText, expmessagebox, [this, expText](QString& t) { return frageText(expText, t); }));
    tl->addWidget(listeMitKnoepfen(tromsel, manText, manmessagebox, [this, manText](QString& t) { return frageText(manText, t); }));
    expmessagebox->setObjectName(QStringLiteral("expmessagebox"));
    manmessagebox->setObjectName(QStringLiteral("manmessagebox"));
    auto* tz = new QHBoxLayout;
    tz->addWidget(new QLabel(QStringLiteral("Tromsel Ordner:"), tromsel));
    tromselOrdner = new QLineEdit(tromsel);
    tromselOrdner->setReadOnly(true);
    auto* tw = new QPushButton(QStringLiteral("Wählen"), tromsel);
    connect(tw, &QPushButton::clicked, this, &TForm_Config::tromselOrdnerWaehlen);
    tz->addWidget(tromselOrdner, 1);
    tz->addWidget(tw);
    tl->addLayout(tz);
    seiten->addTab(tromsel, QStringLiteral("Tromsel"));

    // Web Export
    auto* web = new QWidget(seiten);
    auto* wl = new QVBoxLayout(web);
    webexport = new QCheckBox(QStringLiteral("Web Export aktivieren"), web);
    webexport->setObjectName(QStringLiteral("webexport"));
    wl->addWidget(webexport);
    const std::array<int, 5> grenzen{255, 50, 40, 40, 40};
    const QStringList beschriftung{QStringLiteral("Server:"), QStringLiteral("Datenbank:"), QStringLiteral("Benutzer:"),
                                   QStringLiteral("Passwort:"), QStringLiteral("Präfix:")};
    const QStringList namen{QStringLiteral("servered"), QStringLiteral("dbed"), QStringLiteral("usered"), QStringLiteral("pwed"),
                            QStringLiteral("prefixed")};
    for (int s = 0; s < 2; ++s) {
        serverBox[size_t(s)] = new QGroupBox(QStringLiteral("Server %1:").arg(s + 1), web);
        auto* f = new QFormLayout(serverBox[size_t(s)]);
        for (int i = 0; i < 5; ++i) {
            auto* e = new QLineEdit(serverBox[size_t(s)]);
            e->setObjectName(namen[i] + QString::number(s + 1));
            e->setMaxLength(grenzen[size_t(i)]);
            if (i == 3) e->setEchoMode(QLineEdit::Password);
            f->addRow(beschriftung[i], e);
            server[size_t(s)][size_t(i)] = e;
        }
        wl->addWidget(serverBox[size_t(s)]);
        connect(webexport, &QCheckBox::toggled, serverBox[size_t(s)], &QWidget::setVisible);
    }
    auto* hinweis = new QLabel(QStringLiteral("Der Web Export schreibt jeden gespeicherten Lauf in die Live-Ergebnis-Datenbank. "
                                              "Richten Sie die Datenbank vorher mit dem Liveticker ein und prüfen Sie "
                                              "Server, Zugangsdaten und Präfix, bevor Sie die Funktion in einer Veranstaltung nutzen."),
                               web);
    hinweis->setWordWrap(true);
    wl->addWidget(hinweis);
    wl->addStretch();
    seiten->addTab(web, QStringLiteral("Web Export"));

    // Timy Kanäle
    auto* timy = new QWidget(seiten);
    auto* gl = new QGridLayout(timy);
    gl->addWidget(new QLabel(QStringLiteral("Kanal:"), timy), 0, 0);
    gl->addWidget(new QLabel(QStringLiteral("Bahn:"), timy), 0, 1);
    for (int k = 0; k < 9; ++k) {
        gl->addWidget(new QLabel(QString::number(k), timy), k + 1, 0);
        auto* c = new QComboBox(timy);
        c->setObjectName(QStringLiteral("cmbTimyBahnKanal%1").arg(k));
        c->addItem(QStringLiteral("START"));
        for (int b = 1; b <= 10; ++b) c->addItem(QString::number(b));
        gl->addWidget(c, k + 1, 1);
        timyKanal[size_t(k)] = c;
    }
    seiten->addTab(timy, QStringLiteral("Timy Kanäle"));

    auto* knoepfe = new QDialogButtonBox(this);
    okBtn = knoepfe->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    okBtn->setDefault(true);
    abbrechenBtn = knoepfe->addButton(QStringLiteral("&Abbrechen"), QDialogButtonBox::RejectRole);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    haupt->addWidget(knoepfe);
}

void TForm_Config::dateizugriffGeaendert() {
    const bool an = zuvFileAccess->isChecked();
    // Without file access the group shows "Importdatei anlegen"; the mode chosen
    // before comes back with file access.
    if (!an && exportgroup->isEnabled()) direktVorher_ = direkt->isChecked();
    exportgroup->setEnabled(an);
    if (!an) importdatei->setChecked(true);
    else if (direktVorher_) direkt->setChecked(true);
}

void TForm_Config::lade(const TConfig& c, bool erlaubt) {
    seiten->setCurrentIndex(0);
    comportbox->clear();
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) comportbox->addItem(info.portName());
    if (comportbox->findText(c.ComPort) < 0) comportbox->addItem(c.ComPort);
    comportbox->setCurrentIndex(comportbox->findText(c.ComPort));
    zuvOrdner->setText(c.MainProgramPath);
    zuvFileAccess->setChecked(c.FileAccess);
    (c.ExportWrite ? direkt : importdatei)->setChecked(true);
    direktVorher_ = c.ExportWrite;
    exportgroup->setEnabled(true);
    dateizugriffGeaendert();
    (c.Anlagesendet ? laufendeNummern : wkNummern)->setChecked(true);
    trunclog->setChecked(c.LogTrunc);
    expmessagebox->clear();
    expmessagebox->addItems(empfaengerListe(c.MessageReceive));
    manmessagebox->clear();
    manmessagebox->addItems(empfaengerListe(c.ButtonMessageReceive));
    tromselOrdner->setText(c.TromselPath);
    webexport->setChecked(c.WebExportEnabled);
    for (int s = 0; s < 2; ++s) {
        const WebExportServerBlock& b = c.WebExportServer[size_t(s)];
        const std::array<QString, 5> werte{b.Server, b.Database, b.User, b.Pass, b.Prefix};
        for (int i = 0; i < 5; ++i) server[size_t(s)][size_t(i)]->setText(werte[size_t(i)]);
        serverBox[size_t(s)]->setVisible(c.WebExportEnabled);
    }
    for (int k = 0; k < 9; ++k) timyKanal[size_t(k)]->setCurrentIndex(std::clamp<int>(c.BahnFuerKanal[size_t(k)], 0, 10));
    // Port, main folder and channel lanes only while no console is connected.
    comportbox->setEnabled(erlaubt);
    zuvOrdner->setEnabled(erlaubt);
    zuvWaehlen->setEnabled(erlaubt);
    for (QComboBox* k : timyKanal) k->setEnabled(erlaubt);
}

void TForm_Config::uebernimm(TConfig& c) const {
    c.ComPort = comportbox->currentText().left(255);
    c.MainProgramPath = zuvOrdner->text().left(255);
    c.FileAccess = zuvFileAccess->isChecked();
    c.ExportWrite = direkt->isChecked() && c.FileAccess;
    c.Anlagesendet = laufendeNummern->isChecked();
    c.LogTrunc = trunclog->isChecked();
    c.MessageReceive = empfaengerText(eintraege(expmessagebox)).left(255);
    c.ButtonMessageReceive = empfaengerText(eintraege(manmessagebox)).left(255);
    c.TromselPath = tromselOrdner->text().left(255);
    c.WebExportEnabled = webexport->isChecked();
    const std::array<int, 5> grenzen{255, 50, 40, 40, 40};
    for (int s = 0; s < 2; ++s) {
        WebExportServerBlock& b = c.WebExportServer[size_t(s)];
        std::array<QString*, 5> felder{&b.Server, &b.Database, &b.User, &b.Pass, &b.Prefix};
        for (int i = 0; i < 5; ++i) *felder[size_t(i)] = server[size_t(s)][size_t(i)]->text().left(grenzen[size_t(i)]);
    }
    for (int k = 0; k < 9; ++k) c.BahnFuerKanal[size_t(k)] = timyKanal[size_t(k)]->currentIndex();
}

bool TForm_Config::EditSettings(TConfig& c, bool erlaubt) {
    lade(c, erlaubt);
    if (exec() != QDialog::Accepted) return false;
    uebernimm(c);
    c.Loaded = true;
    return true;
}

QString TForm_Config::waehleOrdner(const QString& titel) {
    if (ordnerWahl) return ordnerWahl(titel);
    return QFileDialog::getExistingDirectory(this, titel, QString());
}

bool TForm_Config::frageText(const QString& prompt, QString& text) {
    if (eingabe) return eingabe(prompt, text);
    bool ok = false;
    text = QInputDialog::getText(this, QStringLiteral("Optionen"), prompt, QLineEdit::Normal, QString(), &ok);
    return ok;
}

void TForm_Config::zuvOrdnerWaehlen() {
    // Wellar's last data folder on this machine stands in for the installation entry.
    QString ordner = wellarLetzterOrdner();
    if (!ordner.isEmpty() && !frageJaNein(QStringLiteral("Der folgende Ordner wurde als ZUV-Ordner identifiziert:\n") + ordner +
                                          QStringLiteral("\nIst dies korrekt?")))
        ordner.clear();
    if (ordner.isEmpty()) {
        zeigeHinweis(QStringLiteral("Geben Sie im folgenden Dialog bitte den ZUV-Ordner an."));
        ordner = waehleOrdner(QStringLiteral("ZUV-Ordner wählen"));
        if (ordner.isEmpty()) return;
    }
    if (hatDatei(ordner, QStringLiteral("VERAN")))
        zuvOrdner->setText(QDir::cleanPath(ordner));
    else
        zeigeFehler(QStringLiteral("Kann \"VERAN\" nicht finden!"));
}

void TForm_Config::tromselOrdnerWaehlen() {
    for (;;) {
        const QString ordner = waehleOrdner(QStringLiteral("Wählen"));
        if (ordner.isEmpty()) return;
        if (hatDatei(ordner, QStringLiteral("Send.exe"))) {
            tromselOrdner->setText(QDir::cleanPath(ordner));
            return;
        }
        zeigeFehler(QStringLiteral("Kann \"Send.exe\" nicht finden!"));
    }
}

} // namespace wellar::dovrak
