#include "trotationsverfahren.h"

#include "beschriftung.h"
#include "dmsinit.h"
#include "mannschaftsdialoge.h"
#include "people/vereinsdienste.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"
#include "wktitel.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar::teams {

TRotationsverfahren::TRotationsverfahren(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TRotationsverfahren"));
    auto* haupt = new QVBoxLayout(this);
    auto* listen = new QHBoxLayout;
    GruppeBahnen = new QGroupBox(this);
    auto* bL = new QVBoxLayout(GruppeBahnen);
    Bahnliste = benannt(new QListWidget(GruppeBahnen), "Bahnliste");
    bL->addWidget(Bahnliste);
    listen->addWidget(GruppeBahnen);
    GruppeVerein = new QGroupBox(this);
    auto* vL = new QVBoxLayout(GruppeVerein);
    Vereinsliste = benannt(new QListWidget(GruppeVerein), "Vereinsliste");
    vL->addWidget(Vereinsliste);
    SchalterVerein = benannt(new QPushButton(QStringLiteral("&neuer Verein"), GruppeVerein), "SchalterVerein");
    SchalterMannschaft = benannt(new QPushButton(QStringLiteral("&x. Mannschaft "), GruppeVerein), "SchalterMannschaft");
    vL->addWidget(SchalterVerein);
    vL->addWidget(SchalterMannschaft);
    listen->addWidget(GruppeVerein);
    haupt->addLayout(listen);

    auto* opt = new QGridLayout;
    InputLauf = benannt(new QSpinBox(this), "InputLauf");
    InputLauf->setRange(1, 99);
    InputSprung = benannt(new QSpinBox(this), "InputSprung");
    InputSprung->setRange(1, 99);
    InputZusatzLaeufe = benannt(new QSpinBox(this), "InputZusatzLaeufe");
    InputZusatzLaeufe->setRange(0, 9);
    opt->addWidget(beschriftung(QStringLiteral("setze jeweils den &Lauf"), InputLauf, this), 0, 0);
    opt->addWidget(InputLauf, 0, 1);
    LabelSprung1 = new QLabel(QStringLiteral("nehme jede"), this);
    LabelSprung2 = new QLabel(QStringLiteral(". &WK-Nummer"), this);
    opt->addWidget(LabelSprung1, 1, 0);
    opt->addWidget(InputSprung, 1, 1);
    opt->addWidget(LabelSprung2, 1, 2);
    LabelSprung2->setBuddy(InputSprung);
    LabelZusatz1 = new QLabel(QStringLiteral("und weitere"), this);
    LabelZusatz2 = new QLabel(QStringLiteral("Läufe"), this);
    opt->addWidget(LabelZusatz1, 2, 0);
    opt->addWidget(InputZusatzLaeufe, 2, 1);
    opt->addWidget(LabelZusatz2, 2, 2);
    Steigend = benannt(new QRadioButton(QStringLiteral("  steigend ( 1 - 2 - 3 )"), this), "Steigend");
    Gleichbleibend = benannt(new QRadioButton(QStringLiteral("  gleichbleibend ( 2 - 2 - 2 )"), this), "Gleichbleibend");
    Fallend = benannt(new QRadioButton(QStringLiteral("  fallend ( 3 - 2 - 1 )"), this), "Fallend");
    opt->addWidget(Steigend, 0, 3);
    opt->addWidget(Gleichbleibend, 1, 3);
    opt->addWidget(Fallend, 2, 3);
    haupt->addLayout(opt);

    Fehlerpanel = benannt(new QFrame(this), "Fehlerpanel");
    auto* fL = new QVBoxLayout(Fehlerpanel);
    Fehlerlabel = benannt(new QLabel(QStringLiteral("\nDiese Lauf-Nr. ist (teilweise) schon mit Meldungen belegt !"), Fehlerpanel),
                          "Fehlerlabel");
    Fehlerlabel->setStyleSheet(QStringLiteral("color: red;"));
    fL->addWidget(Fehlerlabel);
    Fehlerpanel->setVisible(false);
    haupt->addWidget(Fehlerpanel);

    auto* k = new QHBoxLayout;
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), this), "SchalterOK");
    CancelBtn = benannt(new QPushButton(QStringLiteral("Abbruch"), this), "CancelBtn");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "HelpBtn");
    k->addStretch();
    k->addWidget(SchalterOK);
    k->addWidget(CancelBtn);
    k->addWidget(HelpBtn);
    haupt->addLayout(k);

    connect(Bahnliste, &QListWidget::currentRowChanged, this, [this] { BahnlisteClick(); });
    connect(Vereinsliste, &QListWidget::itemClicked, this, [this] { VereinslisteClick(); });
    connect(SchalterVerein, &QPushButton::clicked, this, [this] { SchalterVereinClick(); });
    connect(SchalterMannschaft, &QPushButton::clicked, this, [this] { SchalterMannschaftClick(); });
    connect(InputLauf, &QSpinBox::valueChanged, this, [this] {
        if (!aktiv_) return;
        SetzeBahnliste();
        PruefeLaufTeilweiseBelegt();
    });
    connect(InputZusatzLaeufe, &QSpinBox::valueChanged, this, [this] {
        if (aktiv_) SetzeBahnliste();
    });
    connect(InputSprung, &QSpinBox::valueChanged, this, [this] {
        if (!aktiv_) return;
        PruefeBahnenzahl();
        SetzeInputLaufMaxValue();
    });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Rotationsverfahren")); });
}

void TRotationsverfahren::Scalieren() { ui::Scalieren(this); }

void TRotationsverfahren::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

std::vector<int> TRotationsverfahren::genommen() const { return genommeneWk(vonWk, bisWk, InputSprung->value()); }

QString TRotationsverfahren::label(int pos) const { return labels_.value(pos); }

QString TRotationsverfahren::zuordnung(int pos) const {
    const QListWidgetItem* it = Bahnliste->item(pos);
    if (!it) return kGesperrt;
    QString z = it->text().section(QLatin1Char('\t'), 1);
    const int nr = MannschaftsNummer[size_t(pos + 1)];
    if (nr > 0) z.chop(QStringLiteral(" (%1)").arg(nr).size());
    return z;
}

void TRotationsverfahren::setzeEintrag(int pos, const QString& z) {
    QString text = label(pos) + QLatin1Char('\t') + z;
    if (MannschaftsNummer[size_t(pos + 1)] > 0) text += QStringLiteral(" (%1)").arg(MannschaftsNummer[size_t(pos + 1)]);
    Bahnliste->item(pos)->setText(text.left(40));
}

void TRotationsverfahren::FormActivate() {
    aktiv_ = false;
    const QString von = GetEventNumberText(meet_, vonWk), bis = GetEventNumberText(meet_, bisWk);
    setWindowTitle(QStringLiteral("Sortieren des Meldeergebnisses für die WK ") + von + QStringLiteral(" - ") + bis +
                   QStringLiteral(" nach dem Rotationsverfahren"));
    GruppeBahnen->setTitle(QStringLiteral(" &Bahnverteilung für WK ") + von + QLatin1Char(' '));
    Steigend->setChecked(true);
    InputLauf->setValue(1);
    InputSprung->setEnabled(true);
    InputSprung->setValue(2);
    InputZusatzLaeufe->setValue(0);
    MannschaftsNummer.fill(0);
    DMS_normale_Veranstaltung = false;
    DMS_J_Veranstaltung = false;
    if (meet_.titelSatz().DMSVeranstaltung) {
        // The kind follows from the programme, not from the menu.
        const int n = meet_.anzahlWettkaempfe();
        if (teamArt(n) == TeamArt::DMSJ) {
            DMS_J_Veranstaltung = true;
            InputSprung->setValue(n / 5);
            for (QWidget* w : {static_cast<QWidget*>(InputSprung), static_cast<QWidget*>(LabelSprung1),
                               static_cast<QWidget*>(LabelSprung2)})
                w->setEnabled(false);
            Gleichbleibend->setChecked(true);
        } else {
            DMS_normale_Veranstaltung = true;
        }
    }
    SetzeBahnliste();
    Setze_Vereinsliste();
    BahnlisteClick();
    SchalterMannschaft->setVisible(DMS_normale_Veranstaltung || DMS_J_Veranstaltung);
    PruefeBahnenzahl();
    SetzeInputLaufMaxValue();
    AusgangSperre = false;
    Bahnliste->setFocus();
    aktiv_ = true;
}

void TRotationsverfahren::SetzeBahnliste() {
    labels_ = positionsLabels(meet_, vonWk, InputLauf->value(), InputZusatzLaeufe->value());
    Bahnliste->clear();
    MannschaftsNummer.fill(0);
    for (const QString& l : labels_) Bahnliste->addItem((l + QLatin1Char('\t') + kGesperrt).left(40));
    if (Bahnliste->count() > 0) Bahnliste->setCurrentRow(0);
}

void TRotationsverfahren::Setze_Vereinsliste() {
    Vereinsliste->clear();
    Vereinsliste->addItems(vereinsListe(meet_));
}

void TRotationsverfahren::BahnlisteClick() {
    const int pos = Bahnliste->currentRow();
    if (pos < 0) return;
    QString l = label(pos);
    l.chop(1);
    GruppeVerein->setTitle(QStringLiteral(" &Verein auf ") + l + QLatin1Char(' '));
    const QString z = zuordnung(pos);
    int item = -1;
    for (int i = 0; i < Vereinsliste->count(); ++i)
        if (Vereinsliste->item(i)->text() == z) item = i;
    Vereinsliste->setCurrentRow(item);
    SchalterMannschaft->setEnabled(item >= 3);
    if (item < 3) MannschaftsNummer[size_t(pos + 1)] = 0;
}

void TRotationsverfahren::VereinslisteClick() {
    const int pos = Bahnliste->currentRow();
    const int item = Vereinsliste->currentRow();
    if (pos < 0 || item < 0) return;
    if (item <= 1) MannschaftsNummer[size_t(pos + 1)] = 0;
    setzeEintrag(pos, Vereinsliste->item(item)->text());
    SchalterMannschaft->setEnabled(item >= 3);
}

void TRotationsverfahren::weiseZu(int pos, const QString& text) {
    Bahnliste->setCurrentRow(pos);
    const auto treffer = Vereinsliste->findItems(text, Qt::MatchExactly);
    if (treffer.isEmpty()) return;
    Vereinsliste->setCurrentItem(treffer.first());
    VereinslisteClick();
}

void TRotationsverfahren::SchalterVereinClick() {
    const VereinsDienste& d = vereinsDienste();
    if (!d.neuerVerein) {
        zeigeHinweis(kNochNichtVerfuegbar);
        return;
    }
    d.neuerVerein(meet_, this);
    Setze_Vereinsliste();
    Vereinsliste->setFocus();
}

void TRotationsverfahren::SchalterMannschaftClick() {
    const int pos = Bahnliste->currentRow();
    if (pos < 0) return;
    QString l = label(pos);
    l.chop(1);
    if (DMS_J_Veranstaltung) {
        TMannschaft_X d(this);
        d.Scalieren();
        d.Bahn = l;
        d.Uebergabe = MannschaftsNummer[size_t(pos + 1)];
        d.exec();
        const QString z = zuordnung(pos);
        MannschaftsNummer[size_t(pos + 1)] = d.Uebergabe;
        setzeEintrag(pos, z);
        return;
    }
    const QString alt = zuordnung(pos);
    TMannschaft_X_DMS d(meet_, vereinsListe(meet_), this);
    d.Scalieren();
    d.Bahn = l;
    d.Uebergabe = alt;
    if (d.exec() != QDialog::Accepted) return;
    Setze_Vereinsliste();
    if (d.RadioUmbenennen->isChecked()) {
        // A renamed club is renamed on every lane too.
        for (int i = 0; i < Bahnliste->count(); ++i)
            if (zuordnung(i) == alt) setzeEintrag(i, d.Uebergabe);
    }
    Bahnliste->setCurrentRow(pos);
    weiseZu(pos, d.Uebergabe.left(24));
}

void TRotationsverfahren::PruefeBahnenzahl() {
    const std::vector<int> wk = genommen();
    const bool gleich = bahnenGleich(meet_, wk);
    SchalterOK->setEnabled(gleich);
    SchalterOK->setDefault(gleich);
    CancelBtn->setDefault(!gleich);
    if (!gleich)
        ZeigeMeldung(QStringLiteral("Die Anzahl der Bahnen bzw. die Belegungsart variieren !"), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK,
                     true);
    const int max = maxZusatzLaeufe(meet_, wk);
    const QSignalBlocker sperre(InputZusatzLaeufe);
    InputZusatzLaeufe->setMaximum(max);
    for (QWidget* w : {static_cast<QWidget*>(InputZusatzLaeufe), static_cast<QWidget*>(LabelZusatz1),
                       static_cast<QWidget*>(LabelZusatz2)})
        w->setVisible(max > 0);
    if (max == 0) InputZusatzLaeufe->setValue(0);
}

void TRotationsverfahren::SetzeInputLaufMaxValue() {
    const QSignalBlocker sperre(InputLauf);
    if (!SchalterOK->isEnabled()) {
        InputLauf->setRange(1, 1);
        InputLauf->setEnabled(false);
    } else {
        InputLauf->setRange(1, maxLauf(meet_, genommen()));
        InputLauf->setEnabled(InputLauf->minimum() != InputLauf->maximum());
    }
    PruefeLaufTeilweiseBelegt();
}

void TRotationsverfahren::PruefeLaufTeilweiseBelegt() {
    Fehlerpanel->setVisible(SchalterOK->isEnabled() && laufTeilweiseBelegt(meet_, genommen(), InputLauf->value()));
}

RotationsOptionen TRotationsverfahren::optionen() const {
    RotationsOptionen o;
    o.vonWk = vonWk;
    o.bisWk = bisWk;
    o.lauf = InputLauf->value();
    o.sprung = InputSprung->value();
    o.richtung = Steigend->isChecked() ? Richtung::Steigend : Fallend->isChecked() ? Richtung::Fallend : Richtung::Gleichbleibend;
    o.dmsJ = DMS_J_Veranstaltung;
    for (int i = 0; i < Bahnliste->count() && i < kMaxPositionen; ++i)
        o.positionen.push_back({zuordnung(i), MannschaftsNummer[size_t(i + 1)]});
    return o;
}

void TRotationsverfahren::SchalterOKClick() {
    const RotationsOptionen o = optionen();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool ok = false;
    try {
        ok = rotationSetzen(meet_, o);
    } catch (const MeetIoError& e) {
        QApplication::restoreOverrideCursor();
        zeigeFehler(e.meldung());
        reject();
        return;
    }
    QApplication::restoreOverrideCursor();
    // After an error the closing that OK starts is refused: the dialog stays open.
    AusgangSperre = !ok;
    accept();
}

void TRotationsverfahren::done(int r) {
    if (AusgangSperre) {
        AusgangSperre = false;
        return;
    }
    QDialog::done(r);
}

} // namespace wellar::teams
