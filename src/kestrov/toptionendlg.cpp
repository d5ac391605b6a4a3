#include "toptionendlg.h"
#include "platform/systemgrund.h"

#include "benannt.h"
#include "hinweis.h"
#include "paths.h"
#include "recordfile.h"
#include "scaling.h"
#include "texte.h"
#include "tfernsteuerungdlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace wellar::kestrov {

RadioGruppe::RadioGruppe(const QString& titel, const QStringList& items, int spalten, QWidget* parent)
    : QGroupBox(titel, parent), gruppe_(new QButtonGroup(this)) {
    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(6, 0, 2, 0);
    raster->setHorizontalSpacing(2);
    raster->setVerticalSpacing(0);
    const int zeilen = int((items.size() + spalten - 1) / spalten);
    for (int i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(items.at(i), this);
        gruppe_->addButton(r, i);
        raster->addWidget(r, i % zeilen, i / zeilen);
    }
    setItemIndex(0);
    connect(gruppe_, &QButtonGroup::idClicked, this, [this] { emit geklickt(); });
}

int RadioGruppe::itemIndex() const { return gruppe_->checkedId(); }
void RadioGruppe::setItemIndex(int i) {
    if (auto* b = gruppe_->button(i)) b->setChecked(true);
}
QRadioButton* RadioGruppe::item(int i) const { return qobject_cast<QRadioButton*>(gruppe_->button(i)); }

TOptionenDlg::TOptionenDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TOptionenDlg"));
    setWindowTitle(QStringLiteral("  Optionen"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    f.setBold(true);
    setFont(f);
    resize(465, 356);

    RadioFernsteuerung = benannt(new RadioGruppe(QStringLiteral(" Fernsteuerung "),
                                                 {QStringLiteral(" keine Fernsteuerung"), QStringLiteral(" steuern"),
                                                  QStringLiteral(" gesteuert werden")},
                                                 1, this),
                                 "RadioFernsteuerung");
    RadioFernsteuerung->setGeometry(24, 18, 185, 88);
    RadioInternet = benannt(new RadioGruppe(QStringLiteral(" Fernsteuerung via Internet "),
                                            {QStringLiteral(" nein"), QStringLiteral(" ja")}, 2, this),
                            "RadioInternet");
    RadioInternet->setGeometry(24, 116, 185, 43);
    RadioInternet->hide();
    Label_www = benannt(new QLabel(this), "Label_www");
    Label_www->setGeometry(24, 160, 185, 28);
    Label_www->setAlignment(Qt::AlignCenter);
    Label_www->setWordWrap(true);
    Label_www->setStyleSheet(QStringLiteral("color: blue;"));
    QFont klein = f;
    klein.setPixelSize(10);
    Label_www->setFont(klein);
    Label_www->hide();
    Zeitanzeige = benannt(new RadioGruppe(QStringLiteral(" Zeitanzeige "),
                                          {QStringLiteral(" keine Zeitanzeige"), QStringLiteral(" Zwischen- && Endzeiten"),
                                           QStringLiteral(" nur Endzeiten")},
                                          1, this),
                          "Zeitanzeige");
    Zeitanzeige->setGeometry(24, 195, 185, 88);
    Sprache = benannt(new RadioGruppe(QStringLiteral(" Sprache "), {QStringLiteral(" deutsch"), QStringLiteral(" englisch")},
                                      2, this),
                      "Sprache");
    Sprache->setGeometry(224, 18, 217, 39);
    AnzahlFenster = benannt(new RadioGruppe(QStringLiteral(" Fensteraufbau "),
                                            {QStringLiteral(" 1+1 Fenster"), QStringLiteral(" 1+2 Fenster")}, 2, this),
                            "AnzahlFenster");
    AnzahlFenster->setGeometry(224, 67, 217, 39);
    Werbung = benannt(new QGroupBox(QStringLiteral(" Werbegrafik "), this), "Werbung");
    Werbung->setGeometry(224, 116, 217, 43);
    Button1 = benannt(new QPushButton(QStringLiteral("eigene Grafik wählen"), Werbung), "Button1");
    Button1->setGeometry(38, 16, 140, 22);
    GroupBox1 = benannt(new QGroupBox(QStringLiteral(" Anzeigedauer der Zwischenzeiten "), this), "GroupBox1");
    GroupBox1->setGeometry(224, 195, 217, 48);
    ComboAnzeigeDauer = benannt(new QComboBox(GroupBox1), "ComboAnzeigeDauer");
    for (int s = 5; s <= 10; ++s) ComboAnzeigeDauer->addItem(QStringLiteral(" %1 Sekunden").arg(s));
    ComboAnzeigeDauer->setGeometry(16, 18, 145, 22);
    ComboAnzeigeDauer->setCurrentIndex(5);
    FehlerLabel_16_9 = benannt(new QLabel(QStringLiteral("Fehler:     Der Bildschirm hat keine 16:9-Auflösung !"), this),
                               "FehlerLabel_16_9");
    FehlerLabel_16_9->setGeometry(224, 248, 217, 35);
    FehlerLabel_16_9->setAlignment(Qt::AlignCenter);
    FehlerLabel_16_9->setWordWrap(true);
    FehlerLabel_16_9->setAutoFillBackground(true);
    FehlerLabel_16_9->setStyleSheet(QStringLiteral("color: yellow; background: red;"));
    QFont fett13 = f;
    fett13.setPixelSize(13);
    FehlerLabel_16_9->setFont(fett13);
    FehlerLabel_16_9->hide();
    LabelZeitanzeige = benannt(
        new QLabel(QStringLiteral("Zeitanzeigen setzen eine (halb-)automatische Zeitmessanlage voraus."), this),
        "LabelZeitanzeige");
    LabelZeitanzeige->setGeometry(24, 289, 417, 28);
    LabelZeitanzeige->setAlignment(Qt::AlignCenter);
    LabelZeitanzeige->setStyleSheet(QStringLiteral("color: blue; background: aqua;"));
    LabelZeitanzeige->hide();
    SchalterOK = benannt(new QPushButton(QStringLiteral("OK"), this), "SchalterOK");
    SchalterOK->setGeometry(195, 323, 75, 27);
    SchalterOK->setDefault(true);

    connect(Zeitanzeige, &RadioGruppe::geklickt, this, [this] { ZeitanzeigeClick(); });
    connect(RadioFernsteuerung, &RadioGruppe::geklickt, this, [this] { RadioFernsteuerungClick(); });
    connect(RadioInternet, &RadioGruppe::geklickt, this, [this] { RadioInternetClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TOptionenDlg::Scalieren(int m, int d, const QString& okBild) {
    skaliereDialog(this, m, d);
    if (!okBild.isEmpty()) ui::ladeSchalterBild(SchalterOK, okBild);
}

Optionen TOptionenDlg::optionen() const {
    Optionen o;
    o.rolle = RadioFernsteuerung->itemIndex();
    o.internet = RadioInternet->itemIndex();
    o.zeitanzeige = Zeitanzeige->itemIndex();
    o.sprache = Sprache->itemIndex();
    o.fenster = AnzahlFenster->itemIndex();
    o.dauerIndex = ComboAnzeigeDauer->currentIndex();
    return o;
}

void TOptionenDlg::setzeOptionen(const Optionen& o) {
    RadioFernsteuerung->setItemIndex(o.rolle);
    RadioInternet->setItemIndex(o.internet);
    Zeitanzeige->setItemIndex(o.zeitanzeige);
    Sprache->setItemIndex(o.sprache);
    AnzahlFenster->setItemIndex(o.fenster);
    ComboAnzeigeDauer->setCurrentIndex(o.dauerIndex);
}

void TOptionenDlg::wendeRegelnAn() {
    Optionen o = optionen();
    const QSize g = fenstergroesse ? fenstergroesse() : QSize(1920, 1080);
    const OptionenZustand z = kestrov::wendeRegelnAn(o, g.width(), g.height(), TrimBlanks(ftpdaten.host).isEmpty());
    setzeOptionen(o);
    ComboAnzeigeDauer->setEnabled(z.dauerAktiv);
    LabelZeitanzeige->setVisible(z.hinweisZeitanzeige);
    FehlerLabel_16_9->setVisible(z.warnung16zu9);
    AnzahlFenster->item(1)->setEnabled(z.fenster12Aktiv);
    Zeitanzeige->item(1)->setEnabled(z.zwischenzeitenAktiv);
    RadioInternet->setVisible(z.internetSichtbar);
    Label_www->setVisible(z.wwwSichtbar);
    Label_www->setText(QStringLiteral("Domain:     ") + ftpdaten.host + QLatin1Char('\n') +
                       QStringLiteral("Filename:     ... / laufanzeige.htm"));
}

void TOptionenDlg::ladeFtpDaten() {
    ftpdaten = FtpZugang{};
    ftpdaten.port.clear();
    ftpdaten.lokalesStammverzeichnis.clear();
    if (veranstaltungsordner.isEmpty()) return;
    // Without ftp.ini the fields stay empty: no web publication, but no error either.
    try {
        if (const auto z = leseFtpDatei(joinPath(veranstaltungsordner, kFtpIni))) ftpdaten = *z;
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
}

void TOptionenDlg::showEvent(QShowEvent* e) {
    ladeFtpDaten();
    wendeRegelnAn();
    QDialog::showEvent(e);
}

void TOptionenDlg::ZeitanzeigeClick() { wendeRegelnAn(); }

void TOptionenDlg::RadioFernsteuerungClick() {
    wendeRegelnAn();
    if (RadioFernsteuerung->itemIndex() == 1 && hilfe) hilfe->exec();
}

void TOptionenDlg::RadioInternetClick() { wendeRegelnAn(); }

void TOptionenDlg::Button1Click() {
    const QString datei = QFileDialog::getOpenFileName(this, QStringLiteral("Werbegrafik wählen"), QString(),
                                                       QStringLiteral("Grafiken (*.bmp *.png *.jpg *.jpeg *.gif)"));
    if (datei.isEmpty()) return;
    QImageReader leser(datei);
    const QImage bild = leser.read();
    if (bild.isNull()) {
        zeigeFehler(QStringLiteral("Die Grafik\n\"%1\"\nkann n i c h t gelesen werden !\n\n( %2 )")
                        .arg(datei, systemgrundDeutsch(leser.errorString())));
        return;
    }
    if (werbegrafikGewaehlt) werbegrafikGewaehlt(QPixmap::fromImage(bild));
}

} // namespace wellar::kestrov
