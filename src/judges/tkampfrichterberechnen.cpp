#include "tkampfrichterberechnen.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"
#include "texte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace wellar {

namespace {
const QString kAnrechnenX = QStringLiteral("  bereits gesetzte   \"(x)\"  \n  Positionen anrechnen  ");
} // namespace

TKampfrichterBerechnen::TKampfrichterBerechnen(Meet& meet, int N, QWidget* parent) : QDialog(parent), meet_(meet), N_(N) {
    setObjectName(QStringLiteral("KampfrichterBerechnen"));
    setWindowTitle(QStringLiteral("Kampfrichterzahl berechnen"));
    auto* g = new QGridLayout(this);
    auto* bereich = new QHBoxLayout;
    SpeedVonAbschnitt = benannt(new QPushButton(QStringLiteral("von Abschnitt"), this), "SpeedVonAbschnitt");
    SpeedVonAbschnitt->setFlat(true);
    bereich->addWidget(SpeedVonAbschnitt);
    vonAbschnitt = benannt(new QComboBox(this), "vonAbschnitt");
    bereich->addWidget(vonAbschnitt);
    SpeedBisAbschnitt = benannt(new QPushButton(QStringLiteral("bis Abschnitt"), this), "SpeedBisAbschnitt");
    SpeedBisAbschnitt->setFlat(true);
    bereich->addWidget(SpeedBisAbschnitt);
    bisAbschnitt = benannt(new QComboBox(this), "bisAbschnitt");
    bereich->addWidget(bisAbschnitt);
    g->addLayout(bereich, 0, 0, 1, 2);
    CheckAnrechnen = benannt(new QCheckBox(kAnrechnenX, this), "CheckAnrechnen");
    CheckAnrechnen->setChecked(true);
    g->addWidget(CheckAnrechnen, 1, 0);
    Panel_Soll_Ist = benannt(new QWidget(this), "Panel_Soll_Ist");
    Panel_Soll_Ist->setAutoFillBackground(true);
    Panel_Soll_Ist->setStyleSheet(QStringLiteral("#Panel_Soll_Ist { background: yellow; }"));
    auto* si = new QVBoxLayout(Panel_Soll_Ist);
    Soll = benannt(new QLabel(Panel_Soll_Ist), "Soll");
    Ist = benannt(new QLabel(Panel_Soll_Ist), "Ist");
    Check_Abweichungen = benannt(new QCheckBox(QStringLiteral(" Abweichungen ignorieren"), Panel_Soll_Ist), "Check_Abweichungen");
    si->addWidget(Soll);
    si->addWidget(Ist);
    si->addWidget(Check_Abweichungen);
    g->addWidget(Panel_Soll_Ist, 1, 1);
    GruppeSchwellen = benannt(new QGroupBox(this), "GruppeSchwellen");
    auto* schwellen = new QGridLayout(GruppeSchwellen);
    for (int k = 1; k <= 10; ++k) {
        const QString text = QStringLiteral("%1. Kampfrichter ").arg(k);
        QWidget* kopf = nullptr;
        if (k == 1) {
            kopf = LabelKari[size_t(k)] = new QLabel(text, GruppeSchwellen);
        } else {
            kopf = CheckKari[size_t(k)] = new QCheckBox(text, GruppeSchwellen);
            CheckKari[size_t(k)]->setObjectName(QStringLiteral("CheckKari%1").arg(k));
        }
        min_Meldungen[size_t(k)] = new QSpinBox(GruppeSchwellen);
        min_Meldungen[size_t(k)]->setObjectName(QStringLiteral("min_Meldungen_%1").arg(k));
        min_Meldungen[size_t(k)]->setRange(1, 999);
        min_Meldungen[size_t(k)]->setPrefix(QStringLiteral("ab  "));
        min_Meldungen[size_t(k)]->setSuffix(QStringLiteral("  Meldung"));
        // Changed by the arrows only.
        min_Meldungen[size_t(k)]->findChild<QLineEdit*>()->setReadOnly(true);
        schwellen->addWidget(kopf, (k - 1) % 5, (k - 1) / 5 * 2);
        schwellen->addWidget(min_Meldungen[size_t(k)], (k - 1) % 5, (k - 1) / 5 * 2 + 1);
    }
    // Row 1 alone is in force at first.
    for (int k = 2; k <= 10; ++k) {
        min_Meldungen[size_t(k)]->setVisible(false);
        CheckKari[size_t(k)]->setVisible(k == 2);
    }
    g->addWidget(GruppeSchwellen, 2, 0, 1, 2);
    GruppeVereine = benannt(new QGroupBox(this), "GruppeVereine");
    auto* vg = new QVBoxLayout(GruppeVereine);
    VereineMit = benannt(new QTreeWidget(GruppeVereine), "VereineMit");
    VereineMit->setHeaderLabels({QStringLiteral("Verein"), QStringLiteral("Meldungen"), QStringLiteral("Kampfrichter")});
    VereineMit->setRootIsDecorated(false);
    vg->addWidget(VereineMit);
    LabelZeileAnklicken = benannt(new QLabel(QStringLiteral("Für vereinsspezifische Parameter bitte die Zeile anklicken."), GruppeVereine),
                                  "LabelZeileAnklicken");
    vg->addWidget(LabelZeileAnklicken);
    VereinsParameter = new QWidget(GruppeVereine);
    auto* pv = new QHBoxLayout(VereinsParameter);
    pv->setContentsMargins(0, 0, 0, 0);
    pv->addWidget(new QLabel(QStringLiteral(" min. "), VereinsParameter));
    Spin_minZuSetzen = benannt(new QSpinBox(VereinsParameter), "Spin_minZuSetzen");
    Spin_minZuSetzen->setRange(0, 10);
    pv->addWidget(Spin_minZuSetzen);
    pv->addWidget(new QLabel(QStringLiteral(" max. "), VereinsParameter));
    Spin_maxZuSetzen = benannt(new QSpinBox(VereinsParameter), "Spin_maxZuSetzen");
    Spin_maxZuSetzen->setRange(0, 10);
    pv->addWidget(Spin_maxZuSetzen);
    auto* zuweisen = benannt(new QPushButton(QStringLiteral("zuweisen"), VereinsParameter), "neuBerechnen");
    pv->addWidget(zuweisen);
    vg->addWidget(VereinsParameter);
    VereinsParameter->setVisible(false);
    g->addWidget(GruppeVereine, 3, 0, 1, 2);
    HinweisF = benannt(new QLabel(this), "HinweisF");
    HinweisF->setStyleSheet(QStringLiteral("color: red;"));
    HinweisF->setVisible(false);
    g->addWidget(HinweisF, 4, 0, 1, 2);
    SchalterOK = benannt(new QPushButton(QStringLiteral("ein-\ntragen"), this), "SchalterOK");
    SchalterDrucken = benannt(new QPushButton(QStringLiteral("Anzahl\nmerken"), this), "SchalterDrucken");
    SchalterEnde = benannt(new QPushButton(QStringLiteral("&Ende"), this), "SchalterEnde");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "HelpBtn");
    auto* kn = new QHBoxLayout;
    for (auto* b : {SchalterOK, SchalterDrucken, SchalterEnde, HelpBtn}) kn->addWidget(b);
    g->addLayout(kn, 5, 0, 1, 2);

    connect(SchalterEnde, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Kampfrichter_berechnen")); });
    connect(SchalterOK, &QPushButton::clicked, this, &TKampfrichterBerechnen::SchalterOKClick);
    connect(SchalterDrucken, &QPushButton::clicked, this, &TKampfrichterBerechnen::SchalterDruckenClick);
    connect(SpeedVonAbschnitt, &QPushButton::clicked, this, &TKampfrichterBerechnen::SpeedVonAbschnittClick);
    connect(SpeedBisAbschnitt, &QPushButton::clicked, this, &TKampfrichterBerechnen::SpeedBisAbschnittClick);
    connect(CheckAnrechnen, &QCheckBox::toggled, this, [this](bool an) {
        CheckAnrechnen->setText(an ? kAnrechnenX : QStringLiteral("  bereits gesetzte  \n  Positionen anrechnen  "));
        SetzeHinweis();
    });
    connect(Check_Abweichungen, &QCheckBox::toggled, this, &TKampfrichterBerechnen::Berechnen);
    connect(vonAbschnitt, &QComboBox::currentIndexChanged, this, [this] { bereichGeaendert(true); });
    connect(bisAbschnitt, &QComboBox::currentIndexChanged, this, [this] { bereichGeaendert(false); });
    for (int k = 2; k <= 10; ++k) {
        connect(CheckKari[size_t(k)], &QCheckBox::toggled, this, [this, k](bool an) {
            if (!an && k < 10) CheckKari[size_t(k + 1)]->setChecked(false);
            // Unticked rows fall back to their lowest allowed threshold.
            if (!an) min_Meldungen[size_t(k)]->setValue(min_Meldungen[size_t(k)]->minimum());
            if (k < 10) CheckKari[size_t(k + 1)]->setVisible(an);
            min_Meldungen[size_t(k)]->setVisible(an);
            Berechnen();
        });
    }
    for (int k = 1; k <= 10; ++k) {
        connect(min_Meldungen[size_t(k)], &QSpinBox::valueChanged, this, [this] {
            for (int j = 1; j <= 10; ++j) {
                QSpinBox* s = min_Meldungen[size_t(j)];
                QSignalBlocker b(s);
                // Thresholds never fall from row to row.
                if (j > 1) s->setMinimum(min_Meldungen[size_t(j - 1)]->value());
                s->setSuffix(s->value() == 1 ? QStringLiteral("  Meldung") : QStringLiteral("  Meldungen"));
            }
            Berechnen();
        });
    }
    connect(VereineMit, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* i) {
        VereinsParameter->setVisible(i != nullptr);
        LabelZeileAnklicken->setVisible(i == nullptr);
        if (!i) return;
        const int c = i->data(0, Qt::UserRole).toInt();
        QSignalBlocker a(Spin_minZuSetzen), b(Spin_maxZuSetzen);
        Spin_minZuSetzen->setValue(minimumVon(c));
        Spin_maxZuSetzen->setValue(maximumVon(c));
    });
    connect(Spin_maxZuSetzen, &QSpinBox::valueChanged, this, [this](int v) {
        if (Spin_minZuSetzen->value() > v) Spin_minZuSetzen->setValue(v);
    });
    connect(Spin_minZuSetzen, &QSpinBox::valueChanged, this, [this](int v) {
        if (Spin_maxZuSetzen->value() < v) Spin_maxZuSetzen->setValue(v);
    });
    connect(zuweisen, &QPushButton::clicked, this, [this] {
        QTreeWidgetItem* i = VereineMit->currentItem();
        if (!i) return;
        setzeVereinsParameter(i->data(0, Qt::UserRole).toInt(), Spin_minZuSetzen->value(), Spin_maxZuSetzen->value());
        Berechnen();
    });
}

void TKampfrichterBerechnen::Scalieren() {
    ui::Scalieren(this);
    const std::pair<QPushButton*, const char*> bilder[] = {
        {SchalterOK, "correct.bmp"}, {SchalterDrucken, "disk.bmp"}, {SchalterEnde, "Doorshut.bmp"}};
    for (const auto& [knopf, datei] : bilder) {
        const QString pfad = ui::viewSizeDatei(QString::fromLatin1(datei));
        if (!pfad.isEmpty()) ui::ladeSchalterBild(knopf, pfad);
    }
    SchalterOK->setText(QStringLiteral("ein-\ntragen"));
    SchalterDrucken->setText(QStringLiteral("Anzahl\nmerken"));
    altVon_ = altBis_ = 0;
}

void TKampfrichterBerechnen::setzeVereinsParameter(int verein, int minimum, int maximum) {
    minimum_[verein] = minimum;
    maximum_[verein] = maximum;
}

void TKampfrichterBerechnen::bereichGeaendert(bool vonSeite) {
    if (vonAbschnitt->currentIndex() > bisAbschnitt->currentIndex()) {
        QSignalBlocker a(vonAbschnitt), b(bisAbschnitt);
        if (vonSeite) bisAbschnitt->setCurrentIndex(vonAbschnitt->currentIndex());
        else vonAbschnitt->setCurrentIndex(bisAbschnitt->currentIndex());
    }
    Ruecknahme_VereinsParameter();
    SetzeHinweis();
}

void TKampfrichterBerechnen::SpeedVonAbschnittClick() {
    const int ziel = vonAbschnitt->currentIndex() == 0 ? bisAbschnitt->currentIndex() : 0;
    if (ziel == vonAbschnitt->currentIndex()) bereichGeaendert(true);
    else vonAbschnitt->setCurrentIndex(ziel);
}

void TKampfrichterBerechnen::SpeedBisAbschnittClick() {
    const int letzter = bisAbschnitt->count() - 1;
    const int ziel = bisAbschnitt->currentIndex() == letzter ? vonAbschnitt->currentIndex() : letzter;
    if (ziel == bisAbschnitt->currentIndex()) bereichGeaendert(false);
    else bisAbschnitt->setCurrentIndex(ziel);
}

void TKampfrichterBerechnen::Ruecknahme_VereinsParameter() {
    if (altVon_ > 0 && altBis_ > 0 && altVon_ == von() && altBis_ == bis()) return;
    std::vector<int> tabelle;
    bool abweichend = false;
    for (int i = 0; i < VereineMit->topLevelItemCount(); ++i) {
        const int c = VereineMit->topLevelItem(i)->data(0, Qt::UserRole).toInt();
        tabelle.push_back(c);
        abweichend = abweichend || maximumVon(c) < 10 || minimumVon(c) > 0;
    }
    if (abweichend &&
        ZeigeMeldung(QStringLiteral("Abschnittswechsel\n\nSollen die\nvereinsspezifischen Parameter\nzurückgesetzt werden ?"), 2, 1,
                     skJa, skNein, 0, 0, 'Q', 3, mrJa, false) == mrJa)
        for (const int c : tabelle) setzeVereinsParameter(c, 0, 10);
    altVon_ = von();
    altBis_ = bis();
}

void TKampfrichterBerechnen::blockieren(bool anzeigen) {
    HinweisF->setVisible(anzeigen);
    GruppeSchwellen->setVisible(false);
    Panel_Soll_Ist->setVisible(false);
    SchalterOK->setEnabled(false);
    SchalterDrucken->setEnabled(false);
}

int TKampfrichterBerechnen::von() const { return vonAbschnitt->currentIndex() + 1; }
int TKampfrichterBerechnen::bis() const { return bisAbschnitt->currentIndex() + 1; }

bool TKampfrichterBerechnen::FormActivate() {
    QString fehler;
    if (!DatenErheben(meet_, N_, d_, &fehler)) {
        zeigeFehler(fehler);
        return false;
    }
    QSignalBlocker a(vonAbschnitt), b(bisAbschnitt);
    vonAbschnitt->clear();
    bisAbschnitt->clear();
    for (int s = 1; s <= d_.abschnitte; ++s) {
        vonAbschnitt->addItem(QStringLiteral("%1").arg(s, 3));
        bisAbschnitt->addItem(QStringLiteral("%1").arg(s, 3));
    }
    CheckKari[2]->setChecked(false);
    a.unblock();
    b.unblock();
    bereichGeaendert(true);
    return true;
}

void TKampfrichterBerechnen::SetzeHinweis() {
    VereineMit->clear();
    blockiert_ = true;
    GruppeVereine->setVisible(true);
    HinweisF->setVisible(false);
    HinweisF->setText(QStringLiteral("Die Anzahl der\nzu vergebenden Kampfrichter-Plätze\nvariiert in den Abschnitten !"));
    if (d_.abschnitte < 1 || von() < 1) {
        blockieren(false);
        return;
    }
    F_ = d_.frei[size_t(von())];
    for (int s = von(); s <= bis(); ++s)
        if (d_.frei[size_t(s)] != F_) {
            blockieren(true);
            return;
        }
    if (F_ == 0) {
        HinweisF->setText(QStringLiteral("Das Kampfgericht\nist bereits\nvollständig gesetzt !"));
        GruppeVereine->setVisible(false);
        blockieren(true);
        return;
    }
    if (CheckAnrechnen->isChecked())
        for (int s = von() + 1; s <= bis(); ++s)
            if (d_.gehalten[size_t(s)] != d_.gehalten[size_t(von())]) {
                HinweisF->setText(QStringLiteral("Die Anzahl der\ngesetzten Vereins-Kampfrichter\nvariiert in den Abschnitten !"));
                blockieren(true);
                return;
            }
    Soll->setText(QStringLiteral(" Soll: %1 Kampfrichter").arg(F_));
    meldungen_ = MeldungenProVerein(meet_, von(), bis());
    const auto vereine = meet_.vereineDatei().readAll();
    for (const auto& [c, n] : meldungen_) {
        if (c <= 0 || size_t(c) >= vereine.size()) continue;
        QString name = vereine[size_t(c)].Bezeichnung.text();
        if (!TrimBlanks(vereine[size_t(c)].SGSchluessel.text()).isEmpty())
            name += QStringLiteral(" [") + vereine[size_t(c)].SGSchluessel.text() + u']';
        auto* i = new QTreeWidgetItem(VereineMit, {name, QString::number(n), QString()});
        i->setData(0, Qt::UserRole, c);
    }
    VereineMit->sortItems(0, Qt::AscendingOrder);
    if (VereineMit->topLevelItemCount() == 0) {
        HinweisF->setText(von() == bis() ? QStringLiteral("Keine Vereine\nin diesem Abschnitt\nvorhanden !")
                                         : QStringLiteral("Keine Vereine\nin diesen Abschnitten\nvorhanden !"));
        GruppeVereine->setVisible(false);
        blockieren(true);
        return;
    }
    blockiert_ = false;
    GruppeSchwellen->setVisible(true);
    Panel_Soll_Ist->setVisible(true);
    Berechnen();
}

void TKampfrichterBerechnen::Berechnen() {
    if (blockiert_) return;
    QuotenRegel r;
    r.anrechnen = CheckAnrechnen->isChecked();
    for (int k = 1; k <= 10; ++k)
        if (k == 1 || CheckKari[size_t(k)]->isChecked()) r.schwellen.push_back(min_Meldungen[size_t(k)]->value());
    zuSetzen_.clear();
    anzahl_.clear();
    int summe = 0;
    const auto& gehalten = d_.gehalten[size_t(von())];
    for (int i = 0; i < VereineMit->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = VereineMit->topLevelItem(i);
        const int c = it->data(0, Qt::UserRole).toInt();
        const int G = gehalten.count(c) ? gehalten.at(c) : 0;
        int z = 0;
        const int n = Schuld(r, meldungen_[c], minimumVon(c), maximumVon(c), G, z);
        zuSetzen_[c] = z;
        anzahl_[c] = z + G;
        it->setText(2, r.anrechnen && G > 0 ? QStringLiteral("%1   (%2)").arg(n).arg(G) : QString::number(n));
        summe += r.anrechnen ? n - G : n;
    }
    VereineMit->setCurrentItem(nullptr);
    Ist->setText(QStringLiteral(" Ist: %1 Kampfrichter").arg(summe));
    const bool gleich = summe == F_;
    const QString farbe = gleich ? QStringLiteral("color: black;") : QStringLiteral("color: red;");
    Soll->setStyleSheet(farbe);
    Ist->setStyleSheet(farbe);
    Panel_Soll_Ist->setStyleSheet(gleich ? QStringLiteral("#Panel_Soll_Ist { background: lime; }")
                                         : QStringLiteral("#Panel_Soll_Ist { background: yellow; }"));
    SchalterOK->setEnabled(gleich || (Check_Abweichungen->isChecked() && summe < F_));
    SchalterDrucken->setEnabled(gleich || Check_Abweichungen->isChecked());
}

QString TKampfrichterBerechnen::phrase() const {
    return (von() == bis() ? QStringLiteral("des\nAbschnitts %1").arg(von()) : QStringLiteral("der\nAbschnitte %1 bis %2").arg(von()).arg(bis()))
        .left(40);
}

void TKampfrichterBerechnen::SchalterDruckenClick() {
    if (ZeigeMeldung(QStringLiteral("Die Anzahl der Kampfrichter ") + phrase() +
                         QStringLiteral("\n\nwird für den Ausdruck/Export\n\"Zahl der Meldungen (pro Abschnitt)\"\n\nbereitgestellt."),
                     2, 2, skOK, skAbbruch, 0, 0, 'C', 3, mrAbbruch, false) != mrOK)
        return;
    AnzahlMerken(meet_, von(), bis(), anzahl_);
}

void TKampfrichterBerechnen::SchalterOKClick() {
    if (ZeigeMeldung(QStringLiteral("Das Kampfgericht ") + phrase() + QStringLiteral("\nwird entsprechend\nmit Platzhaltern belegt."), 2,
                     2, skOK, skAbbruch, 0, 0, 'C', 3, mrAbbruch, false) == mrOK)
        meldePlatzhalterOhneZeile(PlatzhalterEintragen(meet_, N_, von(), bis(), zuSetzen_));
    accept();
}

} // namespace wellar
