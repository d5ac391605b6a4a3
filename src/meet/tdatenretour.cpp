#include "tdatenretour.h"

#include "bildschirmpassung.h"
#include "dialoghelfer.h"
#include "feldart.h"
#include "hinweis.h"
#include "paths.h"
#include "scaling.h"
#include "feldgrenzen.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace wellar {

namespace {

void fehler(const QString& text) { ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true); }

const QString kZweiZeilen = QStringLiteral(" Daten in folgenden Ordner schreiben:\n ( Auswahl oder Neueingabe )");

} // namespace

TDatenRetour::TDatenRetour(ProgramContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("TDatenRetour"));
    setWindowTitle(QStringLiteral("Datensicherung zurückschreiben"));
    auto* haupt = new QVBoxLayout(this);

    auto* datei = new QGroupBox(QStringLiteral(" Zip-Datei "), this);
    auto* dl = new QHBoxLayout(datei);
    LabelZipDatei = new QLabel(datei);
    LabelZipDatei->setObjectName(QStringLiteral("LabelZipDatei"));
    LabelZipDatei->setWordWrap(true);
    SchalterDatei = sicherungsdialog::knopf(QStringLiteral("&Datei"), "SchalterDatei", skEigener, datei);
    dl->addWidget(LabelZipDatei, 1);
    dl->addWidget(SchalterDatei);
    haupt->addWidget(datei);

    auto* ziel = new QGroupBox(QStringLiteral(" Ziel-Ordner "), this);
    auto* zl = new QVBoxLayout(ziel);
    auto* radios = new QHBoxLayout;
    RadioVeranstaltung = new QRadioButton(QStringLiteral("  Veranstaltung"), ziel);
    RadioVeranstaltung->setObjectName(QStringLiteral("RadioVeranstaltung"));
    RadioArchiv = new QRadioButton(QStringLiteral("  Archiv"), ziel);
    RadioArchiv->setObjectName(QStringLiteral("RadioArchiv"));
    auto* gruppe = new QButtonGroup(this);
    gruppe->setObjectName(QStringLiteral("RadioGroup1"));
    gruppe->addButton(RadioVeranstaltung);
    gruppe->addButton(RadioArchiv);
    radios->addWidget(RadioVeranstaltung);
    radios->addWidget(RadioArchiv);
    zl->addLayout(radios);
    Label1 = new QLabel(ziel);
    Label1->setObjectName(QStringLiteral("Label1"));
    zl->addWidget(Label1);
    auto* zeile = new QHBoxLayout;
    Ziellabel = new QLabel(ziel);
    Ziellabel->setObjectName(QStringLiteral("Ziellabel"));
    Ziellabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A long data folder gives up its start (the whole path in its tip), never the room
    // the folder box needs to show its entry.
    Ziellabel->setMinimumWidth(Ziellabel->fontMetrics().horizontalAdvance(QStringLiteral("/veran/")));
    ZielCombo = new QComboBox(ziel);
    ZielCombo->setObjectName(QStringLiteral("ZielCombo"));
    ZielCombo->setEditable(true);
    ui::nichtBehalten(ZielCombo, ui::kNurFuerDiesenVorgang);
    ZielCombo->setInsertPolicy(QComboBox::NoInsert);
    ui::deklariereFeld(ZielCombo, ui::Textart::Text);
    // Meet folder names are typed in capitals, at most 16 of them (the entry that
    // asks for a name is longer: it is shown whole, and typing replaces it). A key more
    // is refused with the message every full field gives.
    ui::inGrossbuchstaben(ZielCombo);
    connect(ZielCombo->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t.size() <= 16) return;
        const int pos = std::min(16, ZielCombo->lineEdit()->cursorPosition());
        ZielCombo->lineEdit()->setText(t.left(16));
        ZielCombo->lineEdit()->setCursorPosition(pos);
        zeigeFehler(ui::meldungFeldVoll(16));
    });
    ZielCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    zeile->addWidget(Ziellabel, 1);
    zeile->addWidget(ZielCombo);
    zl->addLayout(zeile);
    haupt->addWidget(ziel);

    Fortschritt = new QProgressBar(this);
    Fortschritt->setObjectName(QStringLiteral("Fortschritt"));
    Fortschritt->hide();
    haupt->addWidget(Fortschritt);

    auto* schreiben = new QGroupBox(QStringLiteral(" Datensicherung zurückschreiben "), this);
    auto* sl = new QHBoxLayout(schreiben);
    RotesPanel = new QFrame(schreiben);
    RotesPanel->setObjectName(QStringLiteral("RotesPanel"));
    RotesPanel->setStyleSheet(QStringLiteral("#RotesPanel { background: red; }"));
    auto* rl = new QHBoxLayout(RotesPanel);
    SchalterOK = sicherungsdialog::knopf(QStringLiteral("&OK"), "SchalterOK", skOK, RotesPanel);
    rl->addWidget(SchalterOK);
    SchalterAbbruch = sicherungsdialog::knopf(QStringLiteral("&Abbruch"), "SchalterAbbruch", skAbbruch, schreiben);
    HelpBtn = sicherungsdialog::knopf(QStringLiteral("&Hilfe"), "HelpBtn", skHilfe, schreiben);
    sl->addWidget(RotesPanel);
    sl->addWidget(SchalterAbbruch);
    sl->addWidget(HelpBtn);
    haupt->addWidget(schreiben);

    connect(SchalterDatei, &QPushButton::clicked, this, &TDatenRetour::SchalterDateiClick);
    connect(RadioVeranstaltung, &QRadioButton::clicked, this, &TDatenRetour::RadioGroup1Click);
    connect(RadioArchiv, &QRadioButton::clicked, this, &TDatenRetour::RadioGroup1Click);
    connect(SchalterOK, &QPushButton::clicked, this, &TDatenRetour::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, [this] {
        Ausgangsfehler = false;
        reject();
    });
    connect(HelpBtn, &QPushButton::clicked, this, &TDatenRetour::HelpBtnClick);
}

void TDatenRetour::Scalieren() { ui::Scalieren(this); }

void TDatenRetour::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) FormActivate();
}

void TDatenRetour::FormActivate() {
    aktiviert_ = true;
    ZipDatei.clear();
    LabelZipDatei->setText(ZipDatei);
    SchalterOK->setEnabled(false);
    SchalterAbbruch->setDefault(true);
    RadioVeranstaltung->setChecked(true);
    ZielCombo->clear();
    ZielCombo->addItems(retourZielliste(ctx_));
    int zeichen = 16;
    for (int i = 0; i < ZielCombo->count(); ++i) zeichen = std::max(zeichen, int(ZielCombo->itemText(i).size()));
    ZielCombo->setMinimumContentsLength(zeichen + 1);
    ZielCombo->setCurrentIndex(ZielCombo->findText(kBitteAngeben));
    RadioGroup1Click();
    // Wide enough for the data folder where the screen has room.
    if (isVisible()) ui::passeGroesseAn(this);
}

RetourZiel TDatenRetour::ziel() const { return RadioArchiv->isChecked() ? RetourZiel::Archiv : RetourZiel::Veranstaltung; }

void TDatenRetour::SchalterDateiClick() {
    const QString datei = dateiDialog
                              ? dateiDialog(this, QStringLiteral("Datensicherung öffnen"),
                                            joinPath(ctx_.programFolder, QStringLiteral("Sicherungen")),
                                            QStringLiteral("Zip-Dateien (*.zip *.ZIP);;E-Mail-Zip-Dateien (*.piz *.PIZ);;"
                                                           "alle Dateien (*)"),
                                            QStringLiteral("zip"))
                              : QString();
    if (!datei.isEmpty()) waehleDatei(datei);
}

void TDatenRetour::waehleDatei(const QString& datei) {
    if (!istRetourDatei(datei)) {
        fehler(QStringLiteral("Der gewünschte Dateiname\nmuss die Erweiterung\n\".ZIP\"  oder  \".PIZ\"\nhaben."));
        return;
    }
    ZipDatei = datei;
    QString anzeige = datei.toLower();
    anzeige.replace(QLatin1Char('/'), QStringLiteral(" / "));
    LabelZipDatei->setText(anzeige);
    SchalterOK->setEnabled(true);
    SchalterOK->setDefault(true);
    SchalterOK->setFocus();
}

void TDatenRetour::RadioGroup1Click() {
    if (ziel() == RetourZiel::Archiv) {
        Label1->setText(QStringLiteral(" Daten in folgenden Ordner schreiben:"));
        ZielCombo->hide();
        Ziellabel->setText((ctx_.dataFolder + QStringLiteral("archiv")).toLower());
        Ziellabel->setToolTip(Ziellabel->text());
    } else {
        Label1->setText(kZweiZeilen);
        ZielCombo->show();
        Ziellabel->setText((ctx_.dataFolder + QStringLiteral("veran/")).toLower());
        Ziellabel->setToolTip(Ziellabel->text());
    }
}

void TDatenRetour::ZielComboExit() {
    const QString text = ZielCombo->currentText().trimmed();
    ZielCombo->setEditText(text);
    switch (pruefeRetourName(text)) {
    case Namenspruefung::Ok:
        return;
    case Namenspruefung::Leer:
        fehler(QStringLiteral("Bitte geben Sie ein Zielverzeichnis für die \"2. Priorität\" ein !"));
        ZielCombo->setEditText(QStringLiteral("unzipped"));
        break;
    case Namenspruefung::Ungueltig:
        fehler(QStringLiteral("Bezeichnung des Verzeichnisses ist ungültig !"));
        break;
    }
    ZielCombo->setFocus();
    Ausgangsfehler = true;
}

void TDatenRetour::SchalterOKClick() {
    Ausgangsfehler = false;
    QString name;
    if (ziel() == RetourZiel::Veranstaltung) {
        ZielComboExit();
        if (Ausgangsfehler) return;
        pruefeRetourName(ZielCombo->currentText(), &name);
    }
    const QString ordner = retourZielordner(ctx_, ziel(), name);
    QString grund;
    bool ok = false;
    {
        sicherungsdialog::Warten warten(this, Fortschritt);
        ok = stelleSicherungWiederHer(ctx_, ZipDatei, ordner, warten.fortschritt(), &grund);
    }
    if (ok) {
        ZeigeMeldung(QStringLiteral("Zip-Datei wurde erfolgreich entpackt."), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
        if (nachRetour) nachRetour(ordner);
    } else {
        fehler(QStringLiteral("Fehler beim Entpacken der zip-Datei !\n\n") + grund +
               QStringLiteral("\n\nDer Zielordner ist unverändert."));
    }
    accept();
}

void TDatenRetour::HelpBtnClick() { ShowHelpPage(QStringLiteral("Datensicherung_zurueckschreiben")); }

} // namespace wellar
