#include "auswahldatenpfad.h"

#include "context.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "paths.h"
#include "people/tclientpasswort.h"
#include "platform/laufwerk.h"
#include "scaling.h"
#include "zugang.h"

#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QVBoxLayout>

namespace wellar::meet {

std::optional<QString> standardPasswortAbfrage(QWidget* eltern) {
    TClientPasswort p(eltern);
    p.Scalieren();
    p.Password->clear();
    if (p.exec() != QDialog::Accepted) return std::nullopt;
    return p.Password->text();
}

DatenordnerQuellen& datenordnerQuellen() {
    static DatenordnerQuellen q{
        [] { return netzlaufwerke(); },
        [](QWidget* eltern) {
            return QFileDialog::getExistingDirectory(eltern, QStringLiteral("Datenordner der Hauptstation wählen"));
        },
        standardPasswortAbfrage,
    };
    return q;
}

QStringList netzlaufwerke() {
    QStringList r;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && istNetzDateisystem(v.fileSystemType())) r << v.rootPath();
    return r;
}

QString ordnerForm(const QString& ordner) {
    if (ordner.trimmed().isEmpty()) return QString();
    return withSlash(QDir::cleanPath(ordner.trimmed()));
}

QStringList angeboteneOrdner(const QStringList& kandidaten) {
    QStringList r;
    for (const QString& k : kandidaten) {
        const QString o = ordnerForm(k);
        if (o.isEmpty() || r.contains(o)) continue;
        if (!zugangsdatei(o).isEmpty()) r << o;
    }
    return r;
}

TAuswahlDatenpfad::TAuswahlDatenpfad(ProgramContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("AuswahlDatenpfad"));
    setWindowTitle(QStringLiteral("Einstellung des Datenordners"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* haupt = new QVBoxLayout(this);
    Panel1 = new QGroupBox;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* pl = new QGridLayout(Panel1);
    Label1 = new QLabel(QStringLiteral("Die gewünschte Veranstaltung gehört"));
    Label1->setObjectName(QStringLiteral("Label1"));
    RadioLokal = new QRadioButton(QStringLiteral(" zur lokalen Installation von ZUV-WELLAR im Ordner"));
    RadioLokal->setObjectName(QStringLiteral("RadioLokal"));
    RadioLokal->setChecked(true);
    InstallationsLabel = new QLabel;
    InstallationsLabel->setObjectName(QStringLiteral("InstallationsLabel"));
    RadioExtern = new QRadioButton(QStringLiteral(" zu einer Installation von ZUV-WELLAR auf dem Laufwerk "));
    RadioExtern->setObjectName(QStringLiteral("RadioExtern"));
    ComboExtern = new QComboBox;
    ComboExtern->setObjectName(QStringLiteral("ComboExtern"));
    ComboExtern->setEnabled(false);
    ComboExtern->setMinimumWidth(260);
    SchalterOrdner = new QPushButton(QStringLiteral("&Ordner ..."));
    SchalterOrdner->setObjectName(QStringLiteral("SchalterOrdner"));
    SchalterOrdner->setToolTip(QStringLiteral("Freigegebenen Ordner einer Hauptstation wählen"));
    SchalterOrdner->setEnabled(false);
    pl->addWidget(Label1, 0, 0, 1, 2);
    pl->addWidget(RadioLokal, 1, 0, 1, 2);
    pl->addWidget(InstallationsLabel, 2, 0, 1, 2);
    pl->addWidget(RadioExtern, 3, 0, 1, 2);
    pl->addWidget(ComboExtern, 4, 0);
    pl->addWidget(SchalterOrdner, 4, 1);
    haupt->addWidget(Panel1);

    Fehlerlabel = new QLabel;
    Fehlerlabel->setObjectName(QStringLiteral("Fehlerlabel"));
    Fehlerlabel->setAutoFillBackground(true);
    Fehlerlabel->setStyleSheet(QStringLiteral("background-color: red; color: white;"));
    Fehlerlabel->hide();
    Netzwerklabel = new QLabel;
    Netzwerklabel->setObjectName(QStringLiteral("Netzwerklabel"));
    Netzwerklabel->setAutoFillBackground(true);
    Netzwerklabel->setStyleSheet(QStringLiteral("background-color: aqua;"));
    Netzwerklabel->hide();
    haupt->addWidget(Fehlerlabel);
    haupt->addWidget(Netzwerklabel);

    GruppeOK = new QGroupBox(QStringLiteral(" Auswahl "));
    GruppeOK->setObjectName(QStringLiteral("GruppeOK"));
    auto* gl = new QHBoxLayout(GruppeOK);
    SchalterOK = new QPushButton;
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    SchalterAbbruch = new QPushButton;
    SchalterAbbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    HelpBtn = new QPushButton;
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    SchalterOK->setText(QStringLiteral("&OK"));
    SchalterAbbruch->setText(QStringLiteral("&Abbruch"));
    gl->addStretch();
    gl->addWidget(SchalterOK);
    gl->addWidget(SchalterAbbruch);
    gl->addWidget(HelpBtn);
    haupt->addWidget(GruppeOK);

    connect(RadioLokal, &QRadioButton::clicked, this, &TAuswahlDatenpfad::RadioLokalClick);
    connect(RadioExtern, &QRadioButton::clicked, this, &TAuswahlDatenpfad::RadioLokalClick);
    connect(SchalterOrdner, &QPushButton::clicked, this, &TAuswahlDatenpfad::SchalterOrdnerClick);
    connect(SchalterOK, &QPushButton::clicked, this, &TAuswahlDatenpfad::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &TAuswahlDatenpfad::HelpBtnClick);
}

void TAuswahlDatenpfad::Scalieren() { ui::Scalieren(this); }

void TAuswahlDatenpfad::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiv_) {
        aktiv_ = true;
        FormActivate();
    }
}

void TAuswahlDatenpfad::done(int r) {
    aktiv_ = false;
    QDialog::done(r);
}

void TAuswahlDatenpfad::fuelleCombo() {
    ComboExtern->clear();
    if (angebot_.isEmpty()) ComboExtern->addItem(kKeinLaufwerk);
    else ComboExtern->addItems(angebot_);
    ComboExtern->setCurrentIndex(0);
}

void TAuswahlDatenpfad::FormActivate() {
    InstallationsLabel->setText(QStringLiteral(" ") + ctx_.programFolder);
    const QString daten = ordnerForm(ctx_.dataFolder);
    const QString prog = ordnerForm(ctx_.programFolder);

    // The only place where the mounts are looked at.
    QStringList kandidaten = datenordnerQuellen().netzOrdner ? datenordnerQuellen().netzOrdner() : QStringList();
    kandidaten << letzterOrdner;
    if (daten != prog) kandidaten << daten;
    kandidaten << gewaehlt_;
    angebot_ = angeboteneOrdner(kandidaten);
    angebot_.removeAll(prog);
    fuelleCombo();

    Fehlerlabel->hide();
    Netzwerklabel->hide();
    Panel1->setStyleSheet(QString());
    Panel1->setEnabled(true);
    SchalterOK->setEnabled(true);
    SchalterAbbruch->setEnabled(true);
    if (daten != prog) {
        RadioExtern->setChecked(true);
        RadioLokalClick();
        const int i = angebot_.indexOf(daten);
        if (i >= 0) {
            ComboExtern->setCurrentIndex(i);
        } else {
            Fehlerlabel->setText(QStringLiteral("  Fehler:   Altes Laufwerk \"") + ctx_.dataFolder +
                                 QStringLiteral("\" nicht gefunden !"));
            Panel1->setStyleSheet(QStringLiteral("QGroupBox#Panel1 { background-color: red; }"));
            Fehlerlabel->show();
            // Escape still closes the dialog, changing nothing.
            SchalterOK->setEnabled(false);
            SchalterAbbruch->setEnabled(false);
        }
    } else {
        RadioLokal->setChecked(true);
        RadioLokalClick();
    }

    aenderbar_ = daten == prog && !veranstaltungOffen;
    if (aenderbar_) return;
    Panel1->setEnabled(false);
    SchalterOK->setEnabled(false);
    Netzwerklabel->setText(daten != prog ? QStringLiteral("Netzwerk-Datenpfad ausgewählt - keine Änderung möglich")
                                         : QStringLiteral("Veranstaltung ausgewählt - keine Änderung möglich"));
    Netzwerklabel->setVisible(Fehlerlabel->isHidden());
}

void TAuswahlDatenpfad::RadioLokalClick() {
    ComboExtern->setEnabled(false);
    ComboExtern->clear();
    SchalterOrdner->setEnabled(false);
    if (RadioLokal->isChecked()) {
        SchalterOK->setEnabled(true);
        return;
    }
    fuelleCombo();
    SchalterOrdner->setEnabled(true);
    const bool gefunden = ComboExtern->itemText(0) != kKeinLaufwerk;
    ComboExtern->setEnabled(gefunden);
    SchalterOK->setEnabled(gefunden);
}

void TAuswahlDatenpfad::SchalterOrdnerClick() {
    if (!datenordnerQuellen().ordnerWaehlen) return;
    const QString o = ordnerForm(datenordnerQuellen().ordnerWaehlen(this));
    if (o.isEmpty()) return;
    if (zugangsdatei(o).isEmpty()) {
        zeigeFehler(QStringLiteral("Im Ordner\n\"") + o +
                    QStringLiteral("\"\nwurde keine Datei \"VERAN/Zugang.sav\" gefunden !\n\n"
                                   "Bitte wählen Sie den freigegebenen Ordner der Hauptstation."));
        return;
    }
    if (o == ordnerForm(ctx_.programFolder)) {
        zeigeFehler(QStringLiteral("Dies ist der Ordner der lokalen Installation."));
        return;
    }
    if (!gewaehlt_.contains(o)) gewaehlt_ << o;
    if (!angebot_.contains(o)) angebot_ << o;
    fuelleCombo();
    ComboExtern->setCurrentIndex(int(angebot_.indexOf(o)));
    ComboExtern->setEnabled(true);
    SchalterOK->setEnabled(true);
}

void TAuswahlDatenpfad::SchalterOKClick() {
    if (RadioLokal->isChecked()) {
        ctx_.dataFolder = withSlash(ctx_.programFolder);
        accept();
        return;
    }
    const QString ordner = ComboExtern->currentText();
    if (ordner == kKeinLaufwerk || ordner.isEmpty()) return;
    const auto abfrage = datenordnerQuellen().passwortAbfrage;
    const Anmeldung a = DatenordnerAnmeldung(ctx_, ordner, [this, abfrage]() -> std::optional<QString> {
        if (!abfrage) return std::nullopt;
        return abfrage(this);
    });
    // Without a readable Zugang.sav nothing changed: the choice stays open.
    if (a == Anmeldung::Fehler) return;
    accept();
}

void TAuswahlDatenpfad::HelpBtnClick() { ShowHelpPage(QStringLiteral("Auswahl_Datenpfad")); }

} // namespace wellar::meet
