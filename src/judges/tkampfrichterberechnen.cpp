#include "tkampfrichterberechnen.h"

#include "hinweis.h"
#include "texte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

namespace wellar {

TKampfrichterBerechnen::TKampfrichterBerechnen(Meet& meet, int N, QWidget* parent) : QDialog(parent), meet_(meet), N_(N) {
    setObjectName(QStringLiteral("KampfrichterBerechnen"));
    setWindowTitle(QStringLiteral("Kampfrichterzahl berechnen"));
    auto* g = new QGridLayout(this);
    auto* bereich = new QHBoxLayout;
    bereich->addWidget(new QLabel(QStringLiteral("von Abschnitt")));
    vonAbschnitt = new QComboBox(this);
    bereich->addWidget(vonAbschnitt);
    bereich->addWidget(new QLabel(QStringLiteral("bis Abschnitt")));
    bisAbschnitt = new QComboBox(this);
    bereich->addWidget(bisAbschnitt);
    g->addLayout(bereich, 0, 0, 1, 2);
    CheckAnrechnen = new QCheckBox(QStringLiteral("  bereits gesetzte   \"(x)\"  \n  Positionen anrechnen  "), this);
    CheckAnrechnen->setChecked(true);
    g->addWidget(CheckAnrechnen, 1, 0);
    Check_Abweichungen = new QCheckBox(QStringLiteral(" Abweichungen ignorieren"), this);
    g->addWidget(Check_Abweichungen, 1, 1);
    auto* schwellen = new QGridLayout;
    for (int k = 1; k <= 10; ++k) {
        CheckKari[size_t(k)] = new QCheckBox(QStringLiteral("%1. Kampfrichter ").arg(k), this);
        CheckKari[size_t(k)]->setChecked(k == 1);
        CheckKari[size_t(k)]->setEnabled(k > 1);
        min_Meldungen[size_t(k)] = new QSpinBox(this);
        min_Meldungen[size_t(k)]->setRange(1, 999);
        min_Meldungen[size_t(k)]->setPrefix(QStringLiteral("ab  "));
        min_Meldungen[size_t(k)]->setSuffix(QStringLiteral("  Meldung"));
        schwellen->addWidget(CheckKari[size_t(k)], (k - 1) % 5, (k - 1) / 5 * 2);
        schwellen->addWidget(min_Meldungen[size_t(k)], (k - 1) % 5, (k - 1) / 5 * 2 + 1);
    }
    g->addLayout(schwellen, 2, 0, 1, 2);
    VereineMit = new QTreeWidget(this);
    VereineMit->setHeaderLabels({QStringLiteral("Verein"), QStringLiteral("Meldungen"), QStringLiteral("Kampfrichter")});
    VereineMit->setRootIsDecorated(false);
    g->addWidget(VereineMit, 3, 0, 1, 2);
    auto* pv = new QHBoxLayout;
    pv->addWidget(new QLabel(QStringLiteral(" min. ")));
    Spin_minZuSetzen = new QSpinBox(this);
    Spin_minZuSetzen->setRange(0, 10);
    pv->addWidget(Spin_minZuSetzen);
    pv->addWidget(new QLabel(QStringLiteral(" max. ")));
    Spin_maxZuSetzen = new QSpinBox(this);
    Spin_maxZuSetzen->setRange(0, 10);
    pv->addWidget(Spin_maxZuSetzen);
    auto* zuweisen = new QPushButton(QStringLiteral("zuweisen"), this);
    pv->addWidget(zuweisen);
    g->addLayout(pv, 4, 0, 1, 2);
    Soll = new QLabel(this);
    Ist = new QLabel(this);
    g->addWidget(Soll, 5, 0);
    g->addWidget(Ist, 5, 1);
    HinweisF = new QLabel(this);
    HinweisF->setStyleSheet(QStringLiteral("color: red;"));
    g->addWidget(HinweisF, 6, 0, 1, 2);
    SchalterOK = new QPushButton(QStringLiteral("ein-\ntragen"), this);
    SchalterDrucken = new QPushButton(QStringLiteral("Anzahl\nmerken"), this);
    auto* ende = new QPushButton(QStringLiteral("&Ende"), this);
    auto* kn = new QHBoxLayout;
    for (auto* b : {SchalterOK, SchalterDrucken, ende}) kn->addWidget(b);
    g->addLayout(kn, 7, 0, 1, 2);

    connect(ende, &QPushButton::clicked, this, &QDialog::reject);
    connect(SchalterOK, &QPushButton::clicked, this, &TKampfrichterBerechnen::SchalterOKClick);
    connect(SchalterDrucken, &QPushButton::clicked, this, &TKampfrichterBerechnen::SchalterDruckenClick);
    connect(CheckAnrechnen, &QCheckBox::toggled, this, &TKampfrichterBerechnen::SetzeHinweis);
    connect(Check_Abweichungen, &QCheckBox::toggled, this, &TKampfrichterBerechnen::Berechnen);
    auto bereichGeaendert = [this](bool vonSeite) {
        if (vonAbschnitt->currentIndex() > bisAbschnitt->currentIndex()) {
            QSignalBlocker a(vonAbschnitt), b(bisAbschnitt);
            if (vonSeite) bisAbschnitt->setCurrentIndex(vonAbschnitt->currentIndex());
            else vonAbschnitt->setCurrentIndex(bisAbschnitt->currentIndex());
        }
        SetzeHinweis();
    };
    connect(vonAbschnitt, &QComboBox::currentIndexChanged, this, [bereichGeaendert] { bereichGeaendert(true); });
    connect(bisAbschnitt, &QComboBox::currentIndexChanged, this, [bereichGeaendert] { bereichGeaendert(false); });
    for (int k = 1; k <= 10; ++k) {
        connect(CheckKari[size_t(k)], &QCheckBox::toggled, this, [this, k](bool an) {
            if (!an && k < 10) CheckKari[size_t(k + 1)]->setChecked(false);
            if (k < 10) CheckKari[size_t(k + 1)]->setEnabled(an);
            min_Meldungen[size_t(k)]->setVisible(an);
            Berechnen();
        });
        connect(min_Meldungen[size_t(k)], &QSpinBox::valueChanged, this, [this] {
            for (int j = 1; j <= 10; ++j) {
                QSpinBox* s = min_Meldungen[size_t(j)];
                QSignalBlocker b(s);
                s->setSuffix(s->value() == 1 ? QStringLiteral("  Meldung") : QStringLiteral("  Meldungen"));
                if (j > 1) {
                    s->setMinimum(min_Meldungen[size_t(j - 1)]->value());
                }
            }
            Berechnen();
        });
    }
    connect(VereineMit, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* i) {
        if (!i) return;
        const int c = i->data(0, Qt::UserRole).toInt();
        Spin_minZuSetzen->setValue(minimum_.count(c) ? minimum_[c] : 0);
        Spin_maxZuSetzen->setValue(maximum_.count(c) ? maximum_[c] : 10);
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
        const int c = i->data(0, Qt::UserRole).toInt();
        minimum_[c] = Spin_minZuSetzen->value();
        maximum_[c] = Spin_maxZuSetzen->value();
        Berechnen();
    });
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
    SetzeHinweis();
    return true;
}

void TKampfrichterBerechnen::SetzeHinweis() {
    VereineMit->clear();
    blockiert_ = true;
    SchalterOK->setEnabled(false);
    SchalterDrucken->setEnabled(false);
    HinweisF->clear();
    if (d_.abschnitte < 1 || von() < 1) return;
    F_ = d_.frei[size_t(von())];
    for (int s = von(); s <= bis(); ++s)
        if (d_.frei[size_t(s)] != F_) {
            HinweisF->setText(QStringLiteral("Die Anzahl der\nzu vergebenden Kampfrichter-Plätze\nvariiert in den Abschnitten !"));
            return;
        }
    if (F_ == 0) {
        HinweisF->setText(QStringLiteral("Das Kampfgericht\nist bereits\nvollständig gesetzt !"));
        return;
    }
    if (CheckAnrechnen->isChecked())
        for (int s = von() + 1; s <= bis(); ++s)
            if (d_.gehalten[size_t(s)] != d_.gehalten[size_t(von())]) {
                HinweisF->setText(QStringLiteral("Die Anzahl der\ngesetzten Vereins-Kampfrichter\nvariiert in den Abschnitten !"));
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
        return;
    }
    blockiert_ = false;
    Berechnen();
}

void TKampfrichterBerechnen::Berechnen() {
    if (blockiert_) return;
    QuotenRegel r;
    r.anrechnen = CheckAnrechnen->isChecked();
    for (int k = 1; k <= 10; ++k)
        if (CheckKari[size_t(k)]->isChecked()) r.schwellen.push_back(min_Meldungen[size_t(k)]->value());
    zuSetzen_.clear();
    anzahl_.clear();
    int summe = 0;
    const auto& gehalten = d_.gehalten[size_t(von())];
    for (int i = 0; i < VereineMit->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = VereineMit->topLevelItem(i);
        const int c = it->data(0, Qt::UserRole).toInt();
        const int G = gehalten.count(c) ? gehalten.at(c) : 0;
        int z = 0;
        const int n = Schuld(r, meldungen_[c], minimum_.count(c) ? minimum_[c] : 0, maximum_.count(c) ? maximum_[c] : 10, G, z);
        zuSetzen_[c] = z;
        anzahl_[c] = z + G;
        it->setText(2, r.anrechnen && G > 0 ? QStringLiteral("%1   (%2)").arg(n).arg(G) : QString::number(n));
        summe += r.anrechnen ? n - G : n;
    }
    Ist->setText(QStringLiteral(" Ist: %1 Kampfrichter").arg(summe));
    const bool gleich = summe == F_;
    Ist->setStyleSheet(gleich ? QStringLiteral("background: lime; color: black;") : QStringLiteral("background: yellow; color: red;"));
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
        PlatzhalterEintragen(meet_, N_, von(), bis(), zuSetzen_);
    accept();
}

} // namespace wellar
