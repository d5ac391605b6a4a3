#include "tak_meldungsliste.h"

#include "dialoghelfer.h"
#include "hinweis.h"
#include "satzbenennung.h"
#include "satzrueckschrieb.h"
#include "scaling.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace wellar {

TAK_Meldungsliste::TAK_Meldungsliste(Meet& meet, QWidget* parent) : QDialog(parent), meet_(&meet) {
    setObjectName(QStringLiteral("TAK_Meldungsliste"));
    setWindowTitle(QStringLiteral("Einteilung der Altersklassen"));
    auto* haupt = new QVBoxLayout(this);
    LabelWkTitel = new QLabel(QStringLiteral("Für WK ???? werden folgende Jahrgangsgruppen gebildet:"), this);
    LabelWkTitel->setObjectName(QStringLiteral("LabelWkTitel"));
    LabelWkTitel->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    haupt->addWidget(LabelWkTitel);
    auto* scroll = new QScrollArea(this);
    auto* inhalt = new QWidget(scroll);
    auto* raster = new QVBoxLayout(inhalt);
    for (int k = 1; k <= kAnzahlAkGruppen; ++k) {
        Zeile& z = zeilen[size_t(k - 1)];
        const QString nn = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
        auto* zeile = new QWidget(inhalt);
        auto* l = new QHBoxLayout(zeile);
        z.Nr = new QLabel(QString::number(k) + QLatin1Char('.'), zeile);
        z.Nr->setObjectName(QStringLiteral("Nr") + nn);
        z.Jg = new QGroupBox(QStringLiteral(" Jahrgang "), zeile);
        z.Jg->setObjectName(QStringLiteral("Jg") + nn);
        auto* jl = new QHBoxLayout(z.Jg);
        z.Aeltester = new QLineEdit(z.Jg);
        z.Aeltester->setObjectName(QStringLiteral("Aeltester") + nn);
        z.Aeltester->setMaxLength(4);
        z.Aeltester->setToolTip(QStringLiteral(" ältester"));
        z.Juengster = new QLineEdit(z.Jg);
        z.Juengster->setObjectName(QStringLiteral("Juengster") + nn);
        z.Juengster->setMaxLength(4);
        z.Juengster->setToolTip(QStringLiteral(" jüngster"));
        jl->addWidget(z.Aeltester);
        jl->addWidget(z.Juengster);
        z.Sortierung = new QGroupBox(QStringLiteral(" Sortierung "), zeile);
        z.Sortierung->setObjectName(QStringLiteral("Sortierung") + nn);
        auto* sl = new QHBoxLayout(z.Sortierung);
        z.einzeln = new QRadioButton(QStringLiteral(" einzeln"), z.Sortierung);
        z.gruppe = new QRadioButton(QStringLiteral(" Gruppe"), z.Sortierung);
        z.gruppe->setChecked(true);
        sl->addWidget(z.einzeln);
        sl->addWidget(z.gruppe);
        z.GruppeTitel = new QGroupBox(QStringLiteral(" Gruppenbezeichnung: "), zeile);
        z.GruppeTitel->setObjectName(QStringLiteral("GruppeTitel") + nn);
        auto* tl = new QHBoxLayout(z.GruppeTitel);
        z.RadioJg = new QRadioButton(QStringLiteral(" Jahrgangsangabe"), z.GruppeTitel);
        z.RadioJg->setObjectName(QStringLiteral("RadioJg") + nn);
        z.RadioJg->setChecked(true);
        z.RadioTitel = new QRadioButton(QStringLiteral(" spez. Bezeichnung"), z.GruppeTitel);
        z.RadioTitel->setObjectName(QStringLiteral("RadioTitel") + nn);
        z.Gruppentitel = new QLineEdit(z.GruppeTitel);
        z.Gruppentitel->setObjectName(QStringLiteral("Gruppentitel") + nn);
        z.Gruppentitel->setMaxLength(16);
        z.Gruppentitel->setVisible(false);
        tl->addWidget(z.RadioJg);
        tl->addWidget(z.RadioTitel);
        tl->addWidget(z.Gruppentitel);
        l->addWidget(z.Nr);
        l->addWidget(z.Jg);
        l->addWidget(z.Sortierung);
        l->addWidget(z.GruppeTitel);
        raster->addWidget(zeile);
        z.Jg->installEventFilter(this);
        connect(z.Aeltester, &QLineEdit::editingFinished, this, [this, k] {
            if (!zeilen[size_t(k - 1)].Juengster->hasFocus()) JgExit(k);
        });
        connect(z.Juengster, &QLineEdit::editingFinished, this, [this, k] {
            if (!zeilen[size_t(k - 1)].Aeltester->hasFocus()) JgExit(k);
        });
        connect(z.einzeln, &QRadioButton::toggled, this, [this, k](bool an) {
            ausModell();
            modell_.sortierungGewaehlt(k, an);
            Zeile& zz = zeilen[size_t(k - 1)];
            zz.RadioTitel->setEnabled(modell_.titelMoeglich(k));
            if (!modell_.titelMoeglich(k)) zz.RadioJg->setChecked(true);
        });
        connect(z.RadioTitel, &QRadioButton::toggled, z.Gruppentitel, &QWidget::setVisible);
    }
    scroll->setWidget(inhalt);
    scroll->setWidgetResizable(true);
    haupt->addWidget(scroll);
    auto* unten = new QHBoxLayout;
    auto* angaben = new QGroupBox(QStringLiteral(" Angaben für diesen WK "), this);
    angaben->setObjectName(QStringLiteral("GruppeAngaben"));
    auto* al = new QHBoxLayout(angaben);
    speichern = new QRadioButton(QStringLiteral(" speichern"), angaben);
    nichtSpeichern = new QRadioButton(QStringLiteral(" nicht speichern"), angaben);
    al->addWidget(speichern);
    al->addWidget(nichtSpeichern);
    auto* ausdruck = new QGroupBox(QStringLiteral(" Ausdruck "), this);
    auto* kl = new QHBoxLayout(ausdruck);
    SchalterOK = new QPushButton(QStringLiteral("&OK"), ausdruck);
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    SchalterAbbruch = new QPushButton(QStringLiteral("&Abbruch"), ausdruck);
    SchalterAbbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"), ausdruck);
    hilfe->setObjectName(QStringLiteral("HelpBtn"));
    kl->addWidget(SchalterOK);
    kl->addWidget(SchalterAbbruch);
    kl->addWidget(hilfe);
    unten->addWidget(angaben);
    unten->addWidget(ausdruck);
    haupt->addLayout(unten);
    connect(SchalterOK, &QPushButton::clicked, this, &TAK_Meldungsliste::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Altersklassen_Meldungsliste")); });
}

void TAK_Meldungsliste::Scalieren() { ui::Scalieren(this); }

void TAK_Meldungsliste::nachModell() {
    for (int k = 1; k <= kAnzahlAkGruppen; ++k) {
        const AkZeile& m = modell_.zeile(k);
        Zeile& z = zeilen[size_t(k - 1)];
        z.Aeltester->setText(m.aeltester);
        z.Juengster->setText(m.juengster);
        (m.einzeln ? z.einzeln : z.gruppe)->setChecked(true);
        (m.jahrgangstitel ? z.RadioJg : z.RadioTitel)->setChecked(true);
        z.Gruppentitel->setText(m.titel);
        z.Gruppentitel->setVisible(!m.jahrgangstitel);
    }
}

void TAK_Meldungsliste::ausModell() {
    for (int k = 1; k <= kAnzahlAkGruppen; ++k) {
        AkZeile& m = modell_.zeile(k);
        const Zeile& z = zeilen[size_t(k - 1)];
        m.aeltester = z.Aeltester->text();
        m.juengster = z.Juengster->text();
        m.einzeln = z.einzeln->isChecked();
        m.jahrgangstitel = z.RadioJg->isChecked();
        m.titel = z.Gruppentitel->text();
    }
}

void TAK_Meldungsliste::zeigeLayout() {
    const AkLayout& l = modell_.layout();
    for (int k = 1; k <= kAnzahlAkGruppen; ++k) {
        Zeile& z = zeilen[size_t(k - 1)];
        z.Nr->setVisible(l.zeileSichtbar[size_t(k)]);
        z.Jg->setVisible(l.zeileSichtbar[size_t(k)]);
        z.Sortierung->setVisible(l.optionenSichtbar[size_t(k)]);
        z.GruppeTitel->setVisible(l.optionenSichtbar[size_t(k)]);
    }
    SchalterOK->setEnabled(l.okAktiv);
}

bool TAK_Meldungsliste::JgExit(int k) {
    ausModell();
    Zeile& z = zeilen[size_t(k - 1)];
    z.Aeltester->setStyleSheet(QString());
    z.Juengster->setStyleSheet(QString());
    if (!modell_.pruefeZeile(k)) {
        ZeigeMeldung(kJahrgangsfehler, 1, 1, skOK, 0, 0, 0, 'E', 1, mrOK, true);
        const QString farbe = QStringLiteral("background: %1").arg(GetHintColor(1).name());
        z.Aeltester->setStyleSheet(farbe);
        z.Juengster->setStyleSheet(farbe);
        z.Aeltester->setFocus();
        return false;
    }
    nachModell();
    zeigeLayout();
    return true;
}

void TAK_Meldungsliste::FormActivate() {
    modell_.LiesGespeicherteAngaben(*meet_, lfdWkNr);
    nachModell();
    JgExit(1);
    speichern->setChecked(true);
    zeilen[0].Aeltester->setFocus();
}

void TAK_Meldungsliste::SchalterOKClick() {
    ausModell();
    if (speichern->isChecked() && !modell_.speichere(*meet_)) {
        // Another station saved these groups meanwhile: shown as they are now.
        zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: die Altersgruppen der Meldeliste von ") +
                                                benenneWettkampf(*meet_, lfdWkNr)));
        FormActivate();
        return;
    }
    accept();
}

AkAngaben TAK_Meldungsliste::SammleAngaben(int k) { return modell_.SammleAngaben(k); }

} // namespace wellar
