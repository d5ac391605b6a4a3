#include "tcsvdatenfreiwasser.h"

#include "csvdatei.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <set>

namespace wellar {

bool csvZuordnungVollstaendig(CsvModus modus, const std::array<int, 11>& w) {
    auto hat = [&](int k) { return w[size_t(k)] >= 0; };
    if (!hat(1) || !hat(3)) return false;
    if (!hat(2) && !(hat(7) && hat(8))) return false;
    if (hat(7) != hat(8)) return false;
    if (modus == CsvModus::Aktivennamen && !hat(4)) return false;
    if (modus == CsvModus::Kampfrichter && !hat(6)) return false;
    std::set<int> spalten;
    for (int k = 1; k <= 10; ++k)
        if (hat(k) && !spalten.insert(w[size_t(k)]).second) return false;
    return true;
}

QStringList& vorbelegungFreiwasser() {
    static QStringList l;
    return l;
}

TcsvDatenFreiwasser::TcsvDatenFreiwasser(const QString& datei, QWidget* parent) : QDialog(parent), datei_(datei) {
    setObjectName(QStringLiteral("TcsvDatenFreiwasser"));
    setWindowTitle(QStringLiteral("Datenfelder der csv-Datei"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(new QLabel(QStringLiteral("Bitte bestimmen Sie die Datenfelder\nder notwendigen Eingaben:"), this));
    auto* raster = new QGridLayout;
    Label[0] = new QLabel(QStringLiteral(" Feldnamen"), this);
    ComboBox0 = new QComboBox(this);
    ComboBox0->setObjectName(QStringLiteral("ComboBox0"));
    for (int i = 1; i <= 9; ++i) ComboBox0->addItem(QStringLiteral(" Zeile %1").arg(i));
    raster->addWidget(Label[0], 0, 0);
    raster->addWidget(ComboBox0, 0, 1);
    for (int k = 1; k <= 10; ++k) {
        Label[size_t(k)] = new QLabel(this);
        ComboBox[size_t(k)] = new QComboBox(this);
        ComboBox[size_t(k)]->setObjectName(QStringLiteral("ComboBox%1").arg(k));
        BitBtn[size_t(k)] = new QPushButton(this);
        BitBtn[size_t(k)]->setObjectName(QStringLiteral("BitBtn%1").arg(k));
        BitBtn[size_t(k)]->setToolTip(QStringLiteral("Auswahl löschen"));
        BitBtn[size_t(k)]->setText(QStringLiteral("x"));
        raster->addWidget(Label[size_t(k)], k, 0);
        raster->addWidget(ComboBox[size_t(k)], k, 1);
        raster->addWidget(BitBtn[size_t(k)], k, 2);
        connect(ComboBox[size_t(k)], &QComboBox::currentIndexChanged, this, [this, k] { ComboBoxChange(k); });
        connect(BitBtn[size_t(k)], &QPushButton::clicked, this, [this, k] {
            ComboBox[size_t(k)]->setCurrentIndex(-1);
            ComboBoxChange(k);
        });
    }
    haupt->addLayout(raster);
    auto* gruppe = new QGroupBox(QStringLiteral(" Auswahl der Datenfelder "), this);
    auto* k = new QHBoxLayout(gruppe);
    SchalterOK = new QPushButton(QStringLiteral("&OK"), gruppe);
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    SchalterAbbruch = new QPushButton(QStringLiteral("&Abbruch"), gruppe);
    SchalterAbbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    HelpBtn = new QPushButton(QStringLiteral("&Hilfe"), gruppe);
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    k->addWidget(SchalterOK);
    k->addWidget(SchalterAbbruch);
    k->addWidget(HelpBtn);
    haupt->addWidget(gruppe);
    connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this,
            [] { ShowHelpPage(QStringLiteral("Eingabe_der_erreichten_Zeiten_Freiwasser")); });
    connect(ComboBox0, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!aktiv_ || i == Namenzeile) return;
        liesFeldnamen();
        SchalterOK->setEnabled(false);
    });
}

void TcsvDatenFreiwasser::Scalieren() {
    ui::Scalieren(this);
    SchalterOK->setAutoDefault(false);
    SchalterOK->setDefault(false);
    Aktivennamen = false;
    Kampfrichter = false;
}

CsvModus TcsvDatenFreiwasser::modus() const {
    return Kampfrichter ? CsvModus::Kampfrichter : Aktivennamen ? CsvModus::Aktivennamen : CsvModus::Basis;
}

int TcsvDatenFreiwasser::spalte(int k) const { return ComboBox[size_t(k)]->currentIndex() + 1; }

void TcsvDatenFreiwasser::faerbe(int k, bool rot) {
    Label[size_t(k)]->setStyleSheet(rot ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

void TcsvDatenFreiwasser::liesFeldnamen() {
    const CsvDatei d = liesCsvDatei(datei_);
    const int zeile = Kampfrichter ? ComboBox0->currentIndex() : 0;
    const QStringList namen = csvKopfzeile(d.zeilen.value(zeile));
    for (int k = 1; k <= 10; ++k) {
        ComboBox[size_t(k)]->blockSignals(true);
        ComboBox[size_t(k)]->clear();
        ComboBox[size_t(k)]->addItems(namen);
        ComboBox[size_t(k)]->setCurrentIndex(-1);
        ComboBox[size_t(k)]->blockSignals(false);
    }
    if (Kampfrichter) Namenzeile = ComboBox0->currentIndex();
}

void TcsvDatenFreiwasser::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    struct Box {
        int k;
        const char* text;
        bool rot;
    };
    std::vector<Box> boxen;
    switch (modus()) {
    case CsvModus::Basis: boxen = {{1, " Wk-Nr.", true}, {2, " Start-Nr.", true}, {3, " Endzeit", true}}; break;
    case CsvModus::Aktivennamen:
        boxen = {{1, " Familienname", true}, {2, " Vorname", true}, {3, " Jahrgang", true}, {4, " Geschlecht", true},
                 {5, " ID-Nr.", false}};
        break;
    case CsvModus::Kampfrichter:
        boxen = {{1, " Position", true}, {2, " Name", false},     {3, " Verein", true},   {4, " Vereins-ID", false},
                 {5, " Lizenz", false},  {6, " Abschnitt", true}, {7, " Nachname", true}, {8, " Vorname", true},
                 {9, " Bahn-Nr.", false}, {10, " altern. Verein", false}};
        break;
    }
    for (int k = 1; k <= 10; ++k) {
        Label[size_t(k)]->hide();
        ComboBox[size_t(k)]->hide();
        BitBtn[size_t(k)]->hide();
    }
    Label[0]->setVisible(Kampfrichter);
    ComboBox0->setVisible(Kampfrichter);
    for (const Box& b : boxen) {
        Label[size_t(b.k)]->setText(QString::fromUtf8(b.text));
        faerbe(b.k, b.rot);
        Label[size_t(b.k)]->show();
        ComboBox[size_t(b.k)]->show();
        BitBtn[size_t(b.k)]->show();
    }
    liesFeldnamen();
    HelpBtn->setEnabled(modus() == CsvModus::Basis);
    if (modus() == CsvModus::Basis) {
        const QStringList& v = vorbelegungFreiwasser();
        for (int k = 1; k <= 3; ++k)
            if (!v.value(k - 1).isEmpty())
                ComboBox[size_t(k)]->setCurrentIndex(ComboBox[size_t(k)]->findText(v.value(k - 1), Qt::MatchExactly));
    }
    aktiv_ = true;
    ComboBoxChange(0);
}

void TcsvDatenFreiwasser::ComboBoxChange(int k) {
    if (Kampfrichter && ComboBox[size_t(k == 0 ? 1 : k)]->currentIndex() >= 0) {
        auto leere = [this](int j) {
            ComboBox[size_t(j)]->blockSignals(true);
            ComboBox[size_t(j)]->setCurrentIndex(-1);
            ComboBox[size_t(j)]->blockSignals(false);
        };
        if (k == 7 || k == 8) {
            leere(2);
            faerbe(7, true);
            faerbe(8, true);
            faerbe(2, false);
        } else if (k == 2) {
            leere(7);
            leere(8);
            faerbe(2, true);
            faerbe(7, false);
            faerbe(8, false);
        }
    }
    std::array<int, 11> wahl{};
    wahl[0] = -1;
    for (int j = 1; j <= 10; ++j) wahl[size_t(j)] = ComboBox[size_t(j)]->isVisible() || !aktiv_ ? ComboBox[size_t(j)]->currentIndex() : -1;
    SchalterOK->setEnabled(csvZuordnungVollstaendig(modus(), wahl));
}

void TcsvDatenFreiwasser::done(int r) {
    if (r == QDialog::Accepted && modus() == CsvModus::Basis)
        vorbelegungFreiwasser() = {ComboBox[1]->currentText(), ComboBox[2]->currentText(), ComboBox[3]->currentText()};
    QDialog::done(r);
}

} // namespace wellar
