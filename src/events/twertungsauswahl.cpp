#include "twertungsauswahl.h"
#include "feldart.h"
#include "bildschirmpassung.h"
#include "dialoghelfer.h"

#include "hinweis.h"
#include "scaling.h"
#include "wertungskonserven.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace wellar {

namespace {

QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    return k;
}

bool jahrOk(const QString& t, const QString& offen) {
    bool ok = false;
    const int j = t.toInt(&ok);
    return t == offen || (ok && t.size() == 4 && j >= 1900 && j <= 2100);
}

} // namespace

// ------------------------------------------------------------ TneueWertungskonserve

TneueWertungskonserve::TneueWertungskonserve(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TneueWertungskonserve"));
    setWindowTitle(QStringLiteral("neue Wertungskonserve"));
    auto* haupt = new QVBoxLayout(this);

    auto* jahre = new QGroupBox(QStringLiteral(" Jahrgänge "), this);
    auto* jl = new QFormLayout(jahre);
    alt_ = new ui::Wertfeld(jahre);
    alt_->setObjectName(QStringLiteral("FeldAlt"));
    alt_->setMaxLength(4);
    jung_ = new ui::Wertfeld(jahre);
    jung_->setObjectName(QStringLiteral("FeldJung"));
    jung_->setMaxLength(4);
    jl->addRow(QStringLiteral("ältester Jahrgang"), alt_);
    jl->addRow(QStringLiteral("jüngster Jahrgang"), jung_);
    einzeln_ = new QRadioButton(QStringLiteral(", jeden Jahrgang einzeln"), jahre);
    einzeln_->setObjectName(QStringLiteral("Einzelwertung"));
    gruppe_ = new QRadioButton(QStringLiteral(", als Gruppe zusammenfassen"), jahre);
    gruppe_->setObjectName(QStringLiteral("Gruppenwertung"));
    jl->addRow(einzeln_);
    jl->addRow(gruppe_);
    serientitel_ = new QCheckBox(QStringLiteral("Titel aus den Jahrgängen"), jahre);
    serientitel_->setObjectName(QStringLiteral("CheckSerientitel"));
    gruppentitel_ = new QLineEdit(jahre);
    gruppentitel_->setObjectName(QStringLiteral("FeldGruppentitel"));
    gruppentitel_->setMaxLength(30);
    jl->addRow(serientitel_);
    jl->addRow(QStringLiteral("Gruppentitel"), gruppentitel_);
    connect(serientitel_, &QCheckBox::toggled, gruppentitel_, [this](bool an) { gruppentitel_->setEnabled(!an); });
    // A year or "u.ä." / "u.j.": no mask.
    // Years of birth, or "u.ä." and "u.j." for no limit.
    for (ui::Wertfeld* j : {alt_, jung_}) ui::deklariereFeld(j, ui::Feldart::Jahr);
    ui::deklariereFeld(gruppentitel_, ui::Textart::Text);
    haupt->addWidget(jahre);

    auto* optionen = new QGroupBox(QStringLiteral(" Optionen "), this);
    auto* ol = new QVBoxLayout(optionen);
    enm_ = new QCheckBox(QStringLiteral("nachträgliches Meldegeld (ENM)"), optionen);
    enm_->setObjectName(QStringLiteral("CheckENM"));
    punkteDruck_ = new QCheckBox(QStringLiteral("Punkteausdruck bzw. Zeitaddition"), optionen);
    punkteDruck_->setObjectName(QStringLiteral("CheckPunkteDruck"));
    punkteSpeichern_ = new QCheckBox(QStringLiteral("in die Vereinssumme speichern"), optionen);
    punkteSpeichern_->setObjectName(QStringLiteral("CheckPunkteSpeichern"));
    ergebnisDruck_ = new QCheckBox(QStringLiteral("Vereinsergebnisse:"), optionen);
    ergebnisDruck_->setObjectName(QStringLiteral("CheckErgebnisDruck"));
    ergebnisAus_ = new QComboBox(optionen);
    ergebnisAus_->setObjectName(QStringLiteral("AuswahlErgebnisAusWK"));
    ergebnisAus_->addItems(ergebnisAusWkTexte());
    alsPunkte_ = new QRadioButton(QStringLiteral("als Punkte"), optionen);
    alsPunkte_->setObjectName(QStringLiteral("ErgebnisAlsPunkte"));
    alsZeiten_ = new QRadioButton(QStringLiteral("als Zeiten"), optionen);
    alsZeiten_->setObjectName(QStringLiteral("ErgebnisAlsZeiten"));
    for (QWidget* w : {static_cast<QWidget*>(enm_), static_cast<QWidget*>(punkteDruck_),
                       static_cast<QWidget*>(punkteSpeichern_), static_cast<QWidget*>(ergebnisDruck_),
                       static_cast<QWidget*>(ergebnisAus_)})
        ol->addWidget(w);
    auto* als = new QHBoxLayout;
    als->addWidget(alsPunkte_);
    als->addWidget(alsZeiten_);
    ol->addLayout(als);
    const auto ergebnis = [this](bool an) {
        ergebnisAus_->setEnabled(an);
        alsPunkte_->setEnabled(an);
        alsZeiten_->setEnabled(an);
    };
    connect(ergebnisDruck_, &QCheckBox::toggled, this, ergebnis);
    haupt->addWidget(optionen);

    auto* kl = new QHBoxLayout;
    auto* ok = knopf(this, QStringLiteral("SchalterOK"), QStringLiteral("&OK"));
    auto* abbruch = knopf(this, QStringLiteral("SchalterAbbruch"), QStringLiteral("&Abbruch"));
    kl->addStretch();
    kl->addWidget(ok);
    kl->addWidget(abbruch);
    haupt->addLayout(kl);
    connect(ok, &QPushButton::clicked, this, &TneueWertungskonserve::SchalterOKClick);
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);

    Wertungskonservensatz k;
    k.alt.set(QStringLiteral("u.ä."));
    k.jung.set(QStringLiteral("u.j."));
    k.Serientitel = true;
    k.ErgebnisAusWK = 'N';
    setzeKonserve(k);
}

void TneueWertungskonserve::Scalieren() { ui::Scalieren(this); }

void TneueWertungskonserve::setzeKonserve(const Wertungskonservensatz& k) {
    konserve_ = k;
    alt_->setText(k.alt.trimmed());
    jung_->setText(k.jung.trimmed());
    (k.Einzelwertung ? einzeln_ : gruppe_)->setChecked(true);
    serientitel_->setChecked(k.Serientitel);
    gruppentitel_->setText(k.Gruppentitel.trimmed());
    gruppentitel_->setEnabled(!k.Serientitel);
    enm_->setChecked(k.ENM);
    punkteDruck_->setChecked(k.PunkteDruck);
    punkteSpeichern_->setChecked(k.PunkteSpeichern);
    ergebnisDruck_->setChecked(k.ErgebnisDruck);
    const int i = int(uint8_t(char(k.ErgebnisAusWK))) - 'A';
    ergebnisAus_->setCurrentIndex(i >= 0 && i < ergebnisAus_->count() ? i : ergebnisAus_->count() - 1);
    (k.ErgebnisAlsPunkte ? alsPunkte_ : alsZeiten_)->setChecked(true);
    ergebnisAus_->setEnabled(k.ErgebnisDruck);
    alsPunkte_->setEnabled(k.ErgebnisDruck);
    alsZeiten_->setEnabled(k.ErgebnisDruck);
}

void TneueWertungskonserve::SchalterOKClick() {
    const auto altWert = alt_->wert(), jungWert = jung_->wert();
    if (!altWert || !jungWert) return;
    const QString alt = altWert->trimmed(), jung = jungWert->trimmed();
    if (!jahrOk(alt, QStringLiteral("u.ä.")) || !jahrOk(jung, QStringLiteral("u.j.")) ||
        (alt.toInt() > 0 && jung.toInt() > 0 && alt.toInt() > jung.toInt())) {
        zeigeFehler(QStringLiteral("Bitte prüfen Sie die Jahrgänge !\n\nErlaubt sind \"u.ä.\", \"u.j.\"\noder Jahreszahlen von 1900 bis 2100."));
        alt_->setFocus();
        return;
    }
    if (!serientitel_->isChecked() && gruppentitel_->text().trimmed().isEmpty()) {
        zeigeFehler(QStringLiteral("Bitte geben Sie einen Gruppentitel ein !"));
        gruppentitel_->setFocus();
        return;
    }
    Wertungskonservensatz k = konserve_;
    k.Sperre = false;
    k.alt.set(alt);
    k.jung.set(jung);
    k.Einzelwertung = einzeln_->isChecked();
    k.Serientitel = serientitel_->isChecked();
    k.Gruppentitel.set(k.Serientitel ? QString() : gruppentitel_->text().trimmed());
    k.ENM = enm_->isChecked();
    k.PunkteDruck = punkteDruck_->isChecked();
    k.PunkteSpeichern = punkteSpeichern_->isChecked();
    k.ErgebnisDruck = ergebnisDruck_->isChecked();
    k.ErgebnisAusWK = k.ErgebnisDruck ? char('A' + ergebnisAus_->currentIndex()) : ' ';
    k.ErgebnisAlsPunkte = k.ErgebnisDruck && alsPunkte_->isChecked();
    konserve_ = k;
    accept();
}

// ------------------------------------------------------------ TWertungsauswahl

TWertungsauswahl::TWertungsauswahl(Meet& meet, QWidget* parent) : QDialog(parent), meet_(&meet) {
    setObjectName(QStringLiteral("TWertungsauswahl"));
    setWindowTitle(QStringLiteral("Wertungsauswahl"));
    auto* haupt = new QVBoxLayout(this);
    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("KonservenListe"));
    haupt->addWidget(liste_);

    auto* pflege = new QHBoxLayout;
    auto* neu = knopf(this, QStringLiteral("SchalterNeu"), QStringLiteral("&neu"));
    auto* bearbeiten = knopf(this, QStringLiteral("SchalterBearbeiten"), QStringLiteral("&bearbeiten"));
    auto* loeschen = knopf(this, QStringLiteral("SchalterLoeschen"), QStringLiteral("&löschen"));
    pflege->addWidget(neu);
    pflege->addWidget(bearbeiten);
    pflege->addWidget(loeschen);
    pflege->addStretch();
    haupt->addLayout(pflege);

    gruppeOK_ = new QGroupBox(QStringLiteral(" Wertung "), this);
    gruppeOK_->setObjectName(QStringLiteral("GruppeOK"));
    auto* kl = new QHBoxLayout(gruppeOK_);
    ok_ = knopf(gruppeOK_, QStringLiteral("SchalterOK"), QStringLiteral("&OK"));
    abbruch_ = knopf(gruppeOK_, QStringLiteral("SchalterAbbruch"), QStringLiteral("&Abbruch"));
    auto* hilfe = knopf(gruppeOK_, QStringLiteral("SchalterHilfe"), QStringLiteral("&Hilfe"));
    ui::setzeSchalterKind(hilfe, skHilfe);
    kl->addStretch();
    kl->addWidget(ok_);
    kl->addWidget(abbruch_);
    kl->addWidget(hilfe);
    haupt->addWidget(gruppeOK_);
    connect(hilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Wertungsauswahl")); });

    connect(neu, &QPushButton::clicked, this, &TWertungsauswahl::SchalterNeuClick);
    connect(bearbeiten, &QPushButton::clicked, this, &TWertungsauswahl::SchalterBearbeitenClick);
    connect(loeschen, &QPushButton::clicked, this, &TWertungsauswahl::SchalterLoeschenClick);
    connect(ok_, &QPushButton::clicked, this, &TWertungsauswahl::SchalterOKClick);
    connect(abbruch_, &QPushButton::clicked, this, &QDialog::reject);
    connect(liste_, &QListWidget::itemDoubleClicked, this, [this] {
        if (Auswahl != 'A') SchalterOKClick();
    });
    fuelleListe();
}

void TWertungsauswahl::Scalieren() { ui::Scalieren(this); }

void TWertungsauswahl::showEvent(QShowEvent* e) {
    gewaehlteKonserve = -1;
    if (Auswahl == 'A') {
        ok_->hide();
        abbruch_->setText(QStringLiteral("Ende"));
        gruppeOK_->setTitle(QString());
    }
    fuelleListe();
    if (Auswahl == 'R') liste_->setCurrentRow(-1);
    QDialog::showEvent(e);
}

void TWertungsauswahl::fuelleListe() {
    const int vorher = aktuelleKonserve();
    liste_->clear();
    gelistet_.clear();
    const auto f = meet_->wertungDatei();
    if (!f.exists()) return;
    const auto alle = f.readAll();
    for (size_t i = 0; i < alle.size(); ++i) {
        if (konserveFrei(alle[i])) continue;
        gelistet_[int(i)] = alle[i];
        auto* item = new QListWidgetItem(QStringLiteral("%1: %2%3")
                                             .arg(i, 4)
                                             .arg(konservenBeschreibung(alle[i]),
                                                  alle[i].Sperre ? QString() : QStringLiteral("  (eigene)")),
                                         liste_);
        item->setData(Qt::UserRole, int(i));
        if (int(i) == vorher) liste_->setCurrentItem(item);
    }
    // The list is as wide as its longest description, as far as the screen allows.
    int breite = 0;
    for (int i = 0; i < liste_->count(); ++i) breite = std::max(breite, liste_->fontMetrics().horizontalAdvance(liste_->item(i)->text()));
    const int rand = 2 * liste_->frameWidth() + liste_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16;
    liste_->setMinimumWidth(std::min(breite + rand, ui::groessterInhalt().width() - 40));
}

int TWertungsauswahl::aktuelleKonserve() const {
    const auto* item = liste_ ? liste_->currentItem() : nullptr;
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

void TWertungsauswahl::SchalterNeuClick() {
    TneueWertungskonserve d(this);
    d.Scalieren();
    const int nr = aktuelleKonserve();
    if (nr >= 0) {
        // A new template starts from the chosen one.
        Wertungskonservensatz k = meet_->wertungDatei().read(nr);
        k.Sperre = false;
        d.setzeKonserve(k);
    }
    if (d.exec() != QDialog::Accepted) return;
    const int neu = speichereNeueKonserve(*meet_, d.konserve());
    fuelleListe();
    for (int i = 0; i < liste_->count(); ++i)
        if (liste_->item(i)->data(Qt::UserRole).toInt() == neu) liste_->setCurrentRow(i);
}

void TWertungsauswahl::SchalterBearbeitenClick() {
    const int nr = aktuelleKonserve();
    if (nr < 0) return;
    // A template gone from Wertung.Dat since the list was shown: the file's error.
    try {
        const Wertungskonservensatz k = meet_->wertungDatei().read(nr);
        if (k.Sperre) {
            aendereKonserve(*meet_, nr, k, k); // says why it is refused
            return;
        }
        TneueWertungskonserve d(this);
        d.Scalieren();
        d.setzeKonserve(k);
        if (d.exec() == QDialog::Accepted && aendereKonserve(*meet_, nr, k, d.konserve())) fuelleListe();
    } catch (const MeetIoError& f) {
        zeigeFehler(f.meldung());
    }
}

void TWertungsauswahl::SchalterLoeschenClick() {
    const int nr = aktuelleKonserve();
    if (nr < 0) return;
    if (!frageJaNein(QStringLiteral("Soll die Wertungskonserve ") + QString::number(nr) + QStringLiteral(" gelöscht werden ?"), 2))
        return;
    try {
        // The template the list showed: another station may have freed it and stored
        // another one in its record meanwhile.
        const auto it = gelistet_.find(nr);
        if (it != gelistet_.end()) loescheKonserve(*meet_, nr, it->second);
        fuelleListe();
    } catch (const MeetIoError& f) {
        zeigeFehler(f.meldung());
    }
}

void TWertungsauswahl::SchalterOKClick() {
    const int nr = aktuelleKonserve();
    if (nr < 0) {
        zeigeFehler(QStringLiteral("Bitte wählen Sie eine Wertung aus !"));
        return;
    }
    gewaehlteKonserve = int16_t(nr);
    accept();
}

} // namespace wellar
