#include "tfehlerdiagnose.h"

#include "eingabefelder.h"
#include "feldart.h"
#include "hinweis.h"
#include "meet.h"
#include "scaling.h"
#include "tablistbox.h"
#include "texte.h"
#include "tlaufuebersicht.h"
#include "werkzeughelfer.h"
#include "zeiten.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace wellar {

TFehlerdiagnose::TFehlerdiagnose(int gleichmaessigkeit, QWidget* parent) : QDialog(parent), gleichmaessigkeit_(gleichmaessigkeit) {
    setObjectName(QStringLiteral("Fehlerdiagnose"));
    setWindowTitle(QStringLiteral("Lapzeiten-Diagnose"));
    auto* haupt = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color: blue;"));
    Label1->setWordWrap(true);
    WarnungAbweichung = new QLabel(QStringLiteral("!"), this);
    WarnungAbweichung->setObjectName(QStringLiteral("WarnungAbweichung"));
    WarnungAbweichung->setToolTip(QStringLiteral(" große LAP-Zeiten-Abweichung erkannt "));
    WarnungAbweichung->setStyleSheet(QStringLiteral("background: yellow; color: red; font-weight: bold;"));
    WarnungAbweichung->hide();
    GruppeKorrektur = new QGroupBox(QStringLiteral(" Korrektur "), this);
    GruppeKorrektur->setObjectName(QStringLiteral("GruppeKorrektur"));
    auto* kL = new QHBoxLayout(GruppeKorrektur);
    KorrekturLabel = new QLabel(QStringLiteral("99. Schwimmer, 31. Zeit:"), GruppeKorrektur);
    KorrekturLabel->setObjectName(QStringLiteral("KorrekturLabel"));
    MaskEdit1 = new ui::Wertfeld(GruppeKorrektur);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    MaskEdit1->setMaxLength(8);
    // A time in minutes: its digits under the mask while entered, checked when left.
    ui::deklariereZeitfeld(MaskEdit1, [] { return Zeitform::Minuten; });
    zuweisen = new QPushButton(QStringLiteral("zuweisen"), GruppeKorrektur);
    zuweisen->setObjectName(QStringLiteral("zuweisen"));
    kL->addWidget(KorrekturLabel);
    kL->addWidget(MaskEdit1);
    kL->addWidget(zuweisen);
    GruppeKorrektur->hide();
    auto* gKn = new QGroupBox(QStringLiteral(" Diagnose "), this);
    gKn->setObjectName(QStringLiteral("GroupBox1"));
    auto* bL = new QHBoxLayout(gKn);
    SchalterOK = new QPushButton(QStringLiteral("&OK"), gKn);
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    ui::setzeSchalterKind(SchalterOK, skOK);
    SchalterAbbruch = new QPushButton(QStringLiteral("&Abbruch"), gKn);
    SchalterAbbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    SchalterEnde = new QPushButton(QStringLiteral("&Ende"), gKn);
    SchalterEnde->setObjectName(QStringLiteral("SchalterEnde"));
    SchalterEnde->hide();
    for (QPushButton* b : {SchalterOK, SchalterAbbruch, SchalterEnde}) bL->addWidget(b);
    oben->addWidget(Label1, 1);
    oben->addWidget(GruppeKorrektur, 1);
    oben->addWidget(WarnungAbweichung);
    oben->addWidget(gKn);
    haupt->addLayout(oben);
    Tabelle = new QTableWidget(this);
    Tabelle->setObjectName(QStringLiteral("Tabelle"));
    Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabelle->horizontalHeader()->setDefaultSectionSize(140);
    haupt->addWidget(Tabelle, 1);
    resize(760, 520);
    connect(Tabelle, &QTableWidget::cellClicked, this, &TFehlerdiagnose::TabelleClick);
    connect(zuweisen, &QPushButton::clicked, this, &TFehlerdiagnose::zuweisenClick);
    connect(MaskEdit1, &QLineEdit::returnPressed, this, &TFehlerdiagnose::zuweisenClick);
    connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(SchalterEnde, &QPushButton::clicked, this, &QDialog::reject);
}

void TFehlerdiagnose::Scalieren() { ui::Scalieren(this); }

void TFehlerdiagnose::fuelleTabelle() {
    Tabelle->clear();
    Tabelle->setRowCount(int(tabelle.titel.size()));
    Tabelle->setColumnCount(int(tabelle.spalten.size()));
    Tabelle->setVerticalHeaderLabels(tabelle.titel);
    Tabelle->setHorizontalHeaderLabels(tabelle.koepfe);
    for (int c = 0; c < int(tabelle.spalten.size()); ++c)
        for (int r = 0; r < int(tabelle.spalten[size_t(c)].size()) && r < Tabelle->rowCount(); ++r)
            Tabelle->setItem(r, c, new QTableWidgetItem(tabelle.spalten[size_t(c)].at(r)));
}

void TFehlerdiagnose::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    GruppeKorrektur->hide();
    Label1->setText(Korrektur_moeglich ? QStringLiteral("Zur Korrektur\nbitte ein Feld auswählen !")
                                       : QStringLiteral("Zur Korrektur von Staffeln\nbitte in den Bereich \"Optionen\" wechseln !"));
    Label1->show();
    SchalterEnde->setVisible(!Korrektur_moeglich);
    SchalterOK->setVisible(Korrektur_moeglich);
    SchalterAbbruch->setVisible(Korrektur_moeglich);
    fuelleTabelle();
    if (Tabelle->rowCount() > 0 && Tabelle->columnCount() > 0) Tabelle->setCurrentCell(0, 0);
    SetzeMarkierungen();
}

void TFehlerdiagnose::SetzeMarkierungen() {
    markiert = diagnoseMarken(tabelle, gleichmaessigkeit_);
    WarnungAbweichung->setVisible(!markiert.empty());
    for (int c = 0; c < Tabelle->columnCount(); ++c)
        for (int r = 0; r < Tabelle->rowCount(); ++r)
            if (QTableWidgetItem* it = Tabelle->item(r, c)) it->setBackground(Qt::white);
    for (const auto& [c, r] : markiert)
        if (QTableWidgetItem* it = Tabelle->item(r - 1, c - 1)) it->setBackground(Qt::yellow);
}

void TFehlerdiagnose::TabelleClick(int row, int column) {
    if (!Korrektur_moeglich) return;
    spalte_ = column + 1;
    zeile_ = row + 1;
    QString h = column < tabelle.koepfe.size() ? QString(tabelle.koepfe.at(column)).remove(u' ') : QString();
    h = h == QStringLiteral("aktuelleMeldung") ? QString() : h + u' ';
    GruppeKorrektur->setTitle(QStringLiteral(" Korrektur ") + h);
    KorrekturLabel->setText(QString(tabelle.titel.value(row)).remove(u' ') + u':');
    ui::brichFeldAb(MaskEdit1);
    MaskEdit1->setText(diagnoseSplit(tabelle.spalten[size_t(column)].value(row)).rightJustified(8, u' '));
    Label1->hide();
    GruppeKorrektur->show();
    ui::betreteFeld(MaskEdit1);
}

void TFehlerdiagnose::zuweisenClick() {
    if (!Korrektur_moeglich || spalte_ < 1 || zeile_ < 1) return;
    const auto zeit = MaskEdit1->wert();
    if (!zeit) return;
    QString t = StripTimeSeparators(*zeit, Zeitform::Minuten).remove(u' ');
    if (t.isEmpty()) t = QStringLiteral("0");
    if (!FormatTimeInput(t, Zeitform::Minuten)) {
        MaskEdit1->setFocus();
        return;
    }
    MaskEdit1->setText(t);
    // A split above the final time, or below the split before it, the heat overview
    // would refuse once this dialog is closed: refused here, where it can be corrected.
    if (!diagnoseZeitPasst(tabelle, spalte_, zeile_, t.rightJustified(8, u' ').left(8))) {
        zeigeFehler(QStringLiteral("Die Zwischenzeiten sind\n\n- nicht streng monoton\n      oder\n- größer als die Endzeit !"));
        ui::betreteFeld(MaskEdit1);
        return;
    }
    diagnoseZuweisen(tabelle, spalte_, zeile_, t.rightJustified(8, u' ').left(8));
    fuelleTabelle();
    SetzeMarkierungen();
    Tabelle->setCurrentCell(zeile_ - 1, spalte_ - 1);
    Tabelle->setFocus();
}

bool zeigeLapDiagnose(QWidget* parent, int gleichmaessigkeit, Diagnosetabelle& t, bool korrekturMoeglich) {
    TFehlerdiagnose d(gleichmaessigkeit, parent);
    d.Scalieren();
    d.Korrektur_moeglich = korrekturMoeglich;
    d.tabelle = t;
    if (d.exec() != QDialog::Accepted) return false;
    t = d.tabelle;
    return true;
}

// ------------------------------------------------------------------ heat overview

namespace {

const QString kKonstanzText = QStringLiteral("große Lap-Zeiten-Abweichung !       Bahn:");

} // namespace

void pruefeRundenDerBahnen(TLaufUebersicht& d) {
    Laufuebersicht* lu = d.logik();
    d.GruppeLauf->setStyleSheet(QString());
    d.KonstanzFehler->hide();
    d.KonstanzFehler->setText(kKonstanzText);
    d.WarnungFehlendeZwischenzeiten1->setToolTip(QStringLiteral(" fehlende Zwischenzeiten "));
    d.WarnungFehlendeZwischenzeiten1->hide();
    d.WarnungFehlendeZwischenzeiten2->hide();
    d.diagnoseTabelle = {};
    if (!lu || !lu->geladen()) return;
    const WkTitelSatz& wk = lu->wkSatz();
    const int M = wk.Staffelteilnehmer;
    if (wk.Zwischenzeiten < 1) {
        d.Diagnoseschalter->hide();
        return;
    }
    if (M > 99) {
        d.Diagnoseschalter->hide();
        zeigeHinweis(QStringLiteral("Staffeln mit mehr als 99 Schwimmern\nkönnen nicht auf gleichmäßige\nZwischenzeiten geprüft werden."));
        return;
    }
    std::vector<RundenBahn> bahnen;
    const RecordFile<Staffelsatz> sperre(lu->arbeitsdatei(QStringLiteral("STF")));
    const std::vector<Staffelsatz> beine = M > 0 ? sperre.readAll() : std::vector<Staffelsatz>{};
    for (int i = 0; i < lu->zeilenZahl() && i < 20; ++i) {
        const Angabensatz& a = lu->angaben()[size_t(i)];
        RundenBahn b;
        b.label = lu->label(i);
        b.status = char(a.Status);
        for (size_t k = 0; k < 30; ++k) b.zwischenzeiten[k] = a.ZZeit[k].text();
        b.endzeit = a.Endzeit.text();
        for (int m = 1; m <= M; ++m) {
            const size_t satz = size_t(M * i + m);
            if (satz < beine.size()) b.beine.push_back(beine[satz]);
        }
        bahnen.push_back(b);
    }
    const int g = lu->meet().puffer().titel.Gleichmaessigkeit;
    const Rundenergebnis e = pruefeGleichmaessigkeit(wk, g, bahnen);
    if (!e.geprueft) {
        d.Diagnoseschalter->hide();
        return;
    }
    for (int i = 0; i < d.LaufUeberblick->count() && i < int(e.fehltZeit.size()); ++i) {
        QListWidgetItem* it = d.LaufUeberblick->item(i);
        QString text = it->text();
        text.replace(QStringLiteral("\t!!"), QString());
        if (e.fehltZeit[size_t(i)]) text += QStringLiteral("\t!!");
        it->setText(text);
    }
    if (!e.fehlend.isEmpty()) {
        QString hinweis = QStringLiteral(" fehlende Zwischenzeiten ");
        for (const QString& l : e.fehlend) hinweis += QStringLiteral("\n Bahn ") + l;
        d.WarnungFehlendeZwischenzeiten1->setToolTip(hinweis);
        d.WarnungFehlendeZwischenzeiten2->setToolTip(hinweis);
        d.WarnungFehlendeZwischenzeiten1->show();
        d.WarnungFehlendeZwischenzeiten2->show();
    }
    QString text = kKonstanzText;
    for (const QString& l : e.abweichend) text += QStringLiteral("  ") + l;
    d.KonstanzFehler->setText(text);
    const bool abweichung = !e.abweichend.isEmpty();
    if (abweichung) d.GruppeLauf->setStyleSheet(QStringLiteral("QGroupBox#GruppeLauf { background: yellow; }"));
    d.KonstanzFehler->setVisible(abweichung);
    d.Diagnoseschalter->setVisible(abweichung);
    d.diagnoseTabelle = e.tabelle;
}

void diagnoseDerBahnen(TLaufUebersicht& d) {
    Laufuebersicht* lu = d.logik();
    if (!lu || !lu->geladen()) return;
    const bool einzel = lu->wkSatz().Staffelteilnehmer == 0;
    Diagnosetabelle t = d.diagnoseTabelle;
    const int g = lu->meet().puffer().titel.Gleichmaessigkeit;
    const bool ok = zeigeLapDiagnose(&d, g, t, einzel);
    if (ok && einzel) {
        // Every corrected column is read before the first lane is assigned: each
        // assignment checks the heat again and rebuilds the grid.
        struct Korrektur {
            QString label;
            std::array<QString, 30> zz;
            std::array<bool, 30> gesetzt{};
            QString endzeit;
        };
        std::vector<Korrektur> korrekturen;
        for (size_t c = 0; c < t.spalten.size(); ++c) {
            Korrektur k;
            k.label = QString(t.koepfe.value(int(c))).remove(u' ').mid(4);
            for (int r = 0; r < t.titel.size() && r < t.spalten[c].size(); ++r) {
                QString wert = diagnoseSplit(t.spalten[c].at(r));
                while (wert.indexOf(u':') >= 0 && wert.indexOf(u':') < 2) wert.prepend(u' ');
                const QString titel = QString(t.titel.at(r)).remove(u' ');
                if (titel == QStringLiteral("Endzeit")) {
                    k.endzeit = wert;
                } else {
                    const int n = TrimBlanks(t.titel.at(r)).mid(12).trimmed().toInt();
                    if (n >= 1 && n <= 30) {
                        k.zz[size_t(n - 1)] = wert;
                        k.gesetzt[size_t(n - 1)] = true;
                    }
                }
            }
            korrekturen.push_back(k);
        }
        for (const Korrektur& k : korrekturen) {
            int zeile = -1;
            for (int i = 0; i < d.LaufUeberblick->count(); ++i)
                if (d.LaufUeberblick->item(i)->text().contains(u'\t' + k.label + QStringLiteral(":\t"))) {
                    zeile = i;
                    break;
                }
            if (zeile < 0) continue;
            d.LaufUeberblick->setCurrentRow(zeile);
            d.LaufUeberblickClick();
            for (size_t n = 0; n < 30; ++n)
                if (k.gesetzt[n]) d.ZZeit[n]->setText(k.zz[n]);
            if (!k.endzeit.isEmpty()) d.EZeit->setText(k.endzeit);
            d.SchalterZuweisenClick();
        }
    } else if (!ok) {
        for (int i = 0; i < d.LaufUeberblick->count(); ++i) {
            d.LaufUeberblick->setCurrentRow(i);
            d.LaufUeberblickClick();
            if (d.SchalterZuweisen->isEnabled() && d.SchalterZuweisen->isVisible()) {
                d.SchalterZuweisenClick();
                break;
            }
        }
    }
}

} // namespace wellar
