#include "tcsvdaten.h"

#include "dialoghelfer.h"
#include "hinweis.h"
#include "meet.h"
#include "people/csvdatei.h"
#include "scaling.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace wellar {

namespace {

QString beschriftung(int k) {
    static const char* texte[] = {"",
                                  " Familien- / Staffelname",
                                  " Vorname",
                                  " Jahrgang",
                                  " Geschlecht",
                                  " Namenzusatz",
                                  " ID-Nr.",
                                  " Wk-Nr.",
                                  " Meldezeit"};
    if (k <= 8) return QString::fromUtf8(texte[k]);
    if (k <= 24) return QStringLiteral(" Handicap %1").arg(k - 8);
    static const char* verein[] = {" Vereinsname", " FINA-Nation / DSV-Verband", " Vereins-ID", " SG-Schlüssel",
                                   " Name, Vorname",  " E-Mail", " Straße", " PLZ", " Wohnort", " Land", " Telefon", " Fax"};
    return QString::fromUtf8(verein[k - 25]);
}

} // namespace

TcsvDaten::TcsvDaten(Meet& meet, const QStringList& zeilen, QWidget* parent)
    : QDialog(parent), meet_(meet), zeilen_(zeilen) {
    setObjectName(QStringLiteral("TcsvDaten"));
    setWindowTitle(QStringLiteral("Datenfelder der csv-Datei"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    auto* haupt = new QVBoxLayout(this);
    auto* spalten = new QHBoxLayout;
    auto* personen = new QGroupBox(QStringLiteral("Meldungen"), this);
    auto* handicaps = new QGroupBox(QStringLiteral("Handicaps"), this);
    ScrollBoxVerein = new QGroupBox(QStringLiteral("Ansprechpartner"), this);
    ScrollBoxVerein->setObjectName(QStringLiteral("ScrollBoxVerein"));
    auto* vereine = new QGroupBox(QStringLiteral("Verein"), this);
    auto* rp = new QGridLayout(personen);
    auto* rh = new QGridLayout(handicaps);
    auto* rv = new QGridLayout(vereine);
    auto* ra = new QGridLayout(ScrollBoxVerein);
    for (int k = 1; k <= kCsvListen; ++k) {
        QWidget* box = k <= 8 ? personen : k <= 24 ? handicaps : k <= 28 ? vereine : ScrollBoxVerein;
        QGridLayout* r = k <= 8 ? rp : k <= 24 ? rh : k <= 28 ? rv : ra;
        const int zeile = k <= 8 ? k : k <= 24 ? k - 8 : k <= 28 ? k - 24 : k - 28;
        Beschriftung[size_t(k)] = new QLabel(beschriftung(k), box);
        ComboBox[size_t(k)] = new QComboBox(box);
        ComboBox[size_t(k)]->setObjectName(k <= 8    ? QStringLiteral("ComboBox%1").arg(k)
                                           : k <= 24 ? QStringLiteral("ComboBox_H%1").arg(k - 8, 2, 10, QLatin1Char('0'))
                                                     : QStringLiteral("ComboBox_V%1").arg(k <= 28 ? k - 24 : k - 23, 2, 10,
                                                                                          QLatin1Char('0')));
        BitBtn[size_t(k)] = new QPushButton(QStringLiteral("x"), box);
        BitBtn[size_t(k)]->setToolTip(QStringLiteral("Auswahl löschen"));
        r->addWidget(Beschriftung[size_t(k)], zeile, 0);
        r->addWidget(ComboBox[size_t(k)], zeile, 1);
        r->addWidget(BitBtn[size_t(k)], zeile, 2);
        connect(ComboBox[size_t(k)], &QComboBox::currentIndexChanged, this, &TcsvDaten::ComboBox1Change);
        connect(BitBtn[size_t(k)], &QPushButton::clicked, this, [this, k] {
            ComboBox[size_t(k)]->setCurrentIndex(-1);
            ComboBox1Change();
        });
        const bool noetig = k <= 4 || k == 7 || k == 25 || k == 26 || k == 29 || k == 30;
        if (noetig) Beschriftung[size_t(k)]->setStyleSheet(QStringLiteral("color: red;"));
    }
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(handicaps);
    scroll->setWidgetResizable(true);
    auto* links = new QVBoxLayout;
    links->addWidget(personen);
    links->addWidget(vereine);
    spalten->addLayout(links);
    spalten->addWidget(scroll);
    spalten->addWidget(ScrollBoxVerein);
    haupt->addLayout(spalten);
    CheckHeader = new QCheckBox(QStringLiteral(" eine Kopfzeile mit den Feldnamen"), this);
    CheckHeader->setObjectName(QStringLiteral("CheckHeader"));
    CheckHeader->setChecked(true);
    CheckAnsprechpartner = new QCheckBox(QStringLiteral(" keinen Ansprechpartner"), this);
    CheckAnsprechpartner->setObjectName(QStringLiteral("CheckAnsprechpartner"));
    CheckMehrereVereine = new QCheckBox(QStringLiteral(" mehrere Vereine"), this);
    CheckMehrereVereine->setObjectName(QStringLiteral("CheckMehrereVereine"));
    CheckStandardArchiv = new QCheckBox(QStringLiteral(" nutze Dummy-Archiv"), this);
    CheckStandardArchiv->setObjectName(QStringLiteral("CheckStandardArchiv"));
    for (QCheckBox* c : {CheckHeader, CheckAnsprechpartner, CheckMehrereVereine, CheckStandardArchiv}) haupt->addWidget(c);
    auto* knoepfe = new QHBoxLayout;
    SchalterOK = new QPushButton(QStringLiteral("&OK"), this);
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    SchalterAbbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    SchalterAbbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    SchalterHilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    knoepfe->addStretch();
    knoepfe->addWidget(SchalterOK);
    knoepfe->addWidget(SchalterAbbruch);
    knoepfe->addWidget(SchalterHilfe);
    haupt->addLayout(knoepfe);
    connect(SchalterOK, &QPushButton::clicked, this, &TcsvDaten::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(SchalterHilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("csv_Datensaetze")); });
    connect(CheckAnsprechpartner, &QCheckBox::clicked, this, &TcsvDaten::ComboBox1Change);
    connect(CheckMehrereVereine, &QCheckBox::clicked, this, &TcsvDaten::ComboBox1Change);
}

void TcsvDaten::Scalieren() {
    ui::Scalieren(this);
    SchalterOK->setAutoDefault(false);
    SchalterOK->setDefault(false);
    for (int k = 1; k <= 24; ++k) BitBtn[size_t(k)]->setText(QString());
}

void TcsvDaten::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (gefuellt_) return;
    gefuellt_ = true;
    const QStringList namen = csvKopfzeile(zeilen_.value(0));
    Zeilen = int(zeilen_.size());
    const QStringList wahl = liesCsvWahl(meet_);
    // A short csv_Wahl.dat (24 lines) leaves the club lists unmapped.
    int gelesen = 0;
    {
        QFile f(meet_.diskPath(QStringLiteral("csv_Wahl.dat")));
        if (f.open(QIODevice::ReadOnly)) gelesen = int(f.readAll().count('\n'));
    }
    for (int k = 1; k <= kCsvListen; ++k) {
        QComboBox* c = ComboBox[size_t(k)];
        c->blockSignals(true);
        c->clear();
        c->addItems(namen);
        c->setCurrentIndex(k <= gelesen ? csvWahlIndex(namen, wahl.value(k - 1)) : -1);
        c->blockSignals(false);
    }
    ComboBox1Change();
}

CsvSpalten TcsvDaten::spalten() const {
    CsvSpalten s;
    s.fill(-1);
    for (int k = 1; k <= kCsvListen; ++k) s[size_t(k)] = ComboBox[size_t(k)]->currentIndex();
    return s;
}

void TcsvDaten::ComboBox1Change() {
    const bool kein = CheckAnsprechpartner->isChecked();
    if (kein)
        for (int k = 29; k <= 36; ++k) {
            ComboBox[size_t(k)]->blockSignals(true);
            ComboBox[size_t(k)]->setCurrentIndex(-1);
            ComboBox[size_t(k)]->blockSignals(false);
        }
    ScrollBoxVerein->setEnabled(!kein);
    for (int k : {29, 30})
        Beschriftung[size_t(k)]->setStyleSheet(kein ? QStringLiteral("color: black;") : QStringLiteral("color: red;"));
    CheckStandardArchiv->setVisible(CheckMehrereVereine->isChecked());
    if (!CheckMehrereVereine->isChecked()) CheckStandardArchiv->setChecked(false);
    SchalterOK->setEnabled(csvZuordnungOK(spalten(), kein));
}

void TcsvDaten::SchalterOKClick() {
    QStringList texte;
    for (int k = 1; k <= kCsvListen; ++k) texte << ComboBox[size_t(k)]->currentText();
    if (!schreibeCsvWahl(meet_, texte)) return;
    accept();
}

} // namespace wellar
