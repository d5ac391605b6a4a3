#include "tschwimmersuchen2.h"

#include "benannt.h"
#include "dateifehler.h"
#include "hinweis.h"
#include "meet.h"
#include "personen.h"
#include "satzzugriff.h"
#include "scaling.h"
#include "tablistbox.h"

#include <QCollator>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace wellar {

QStringList schwimmerSuchListe(const Meet& meet, int negativName) {
    QStringList out;
    const auto vereine = meet.vereineDatei().readAll();
    const auto namen = meet.namenDatei().readAll();
    for (size_t i = 1; i < namen.size(); ++i) {
        const Namensatz& n = namen[i];
        if (int(i) == negativName || n.Verein == 0) continue;
        const char g = char(n.Geschlecht);
        if (g != 'D' && g != 'M' && g != 'W') continue;
        QString verein;
        // A club beyond Vereine.Dat is the file's error, never a swimmer without club.
        const Vereinssatz& v = satzAus(vereine, n.Verein, meet.vereineDatei().path());
        verein = v.Bezeichnung.trimmed() + v.SGSchluessel.trimmed();
        out << n.Familienname.trimmed() + QLatin1Char('\t') + n.Vorname.trimmed() + QLatin1Char('\t') +
                   n.Jahrgang.text() + QLatin1Char('\t') + verein + QLatin1Char('\t') + QString::number(i);
    }
    // German order: umlauts beside their base letters. Twins of one name follow their
    // record numbers as numbers (2 before 10), not as text.
    QCollator c{QLocale(QLocale::German, QLocale::Germany)};
    c.setNumericMode(true);
    std::sort(out.begin(), out.end(), [&c](const QString& a, const QString& b) { return c.compare(a, b) < 0; });
    return out;
}

TSchwimmerSuchen2::TSchwimmerSuchen2(const Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("SchwimmerSuchen2"));
    setWindowTitle(QStringLiteral("Schwimmer veranstaltungsweit suchen"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(new QLabel(QStringLiteral("Wählen Sie den Namen, der die Meldungen übernimmt."), this));
    NamenListe = benannt(new TTabListBox(this), "NamenListe");
    NamenListe->setMinimumSize(480, 300);
    haupt->addWidget(NamenListe);
    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    SchalterOK = benannt(new QPushButton(this), "SchalterOK");
    ui::setzeSchalterKind(SchalterOK, skOK);
    SchalterOK->setText(QStringLiteral("&OK"));
    SchalterAbbruch = benannt(new QPushButton(this), "SchalterAbbruch");
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    SchalterAbbruch->setText(QStringLiteral("&Abbruch"));
    zeile->addWidget(SchalterOK);
    zeile->addWidget(SchalterAbbruch);
    haupt->addLayout(zeile);
    connect(NamenListe, &QListWidget::itemSelectionChanged, this,
            [this] { SchalterOK->setEnabled(!NamenListe->selectedItems().isEmpty()); });
    connect(SchalterOK, &QPushButton::clicked, this, &TSchwimmerSuchen2::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, [this] {
        AuswahlName = 0;
        reject();
    });
}

void TSchwimmerSuchen2::Scalieren() { ui::Scalieren(this); }

void TSchwimmerSuchen2::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    NamenListe->SetTabStops({80, 160, 195, 400});
    SetzeNamenListe();
}

void TSchwimmerSuchen2::SetzeNamenListe() {
    NamenListe->clear();
    ohneDateifehler([this] { NamenListe->addItems(schwimmerSuchListe(meet_, NegativName)); });
    SchalterOK->setEnabled(false);
}

void TSchwimmerSuchen2::SchalterOKClick() {
    const auto sel = NamenListe->selectedItems();
    if (sel.isEmpty()) return;
    const QString t = sel.first()->text();
    AuswahlName = t.mid(t.lastIndexOf(QLatin1Char('\t')) + 1).toInt();
    accept();
}

} // namespace wellar
