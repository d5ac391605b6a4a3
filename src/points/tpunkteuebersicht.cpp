#include "tpunkteuebersicht.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "hinweis.h"
#include "punktewertung.h"
#include "scaling.h"
#include "texte.h"
#include "uebersichtsseiten.h"
#include "zeiten.h"

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace wellar {

namespace {

const QString kDSVVeraltet = QStringLiteral(
    "Die DSV-/LEN-Punktewertung\nwird seit 2012 nicht mehr gepflegt\nund ist somit veraltet.\n\nDie WorldAquatics-Tabelle "
    "arbeitet nach dem gleichen Prinzip.");

void warneDSV() { ZeigeMeldung(kDSVVeraltet, 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true); }
void fehler(const QString& t, int stufe) { ZeigeMeldung(t, 1, 1, skOK, 0, 0, 0, 'E', stufe, mrOK, true); }

void faerbe(QLineEdit* f, bool rot) {
    QPalette p = f->palette();
    p.setColor(QPalette::Text, rot ? Qt::red : QApplication::palette().color(QPalette::Text));
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    f->setPalette(p);
    f->setProperty("rot", rot);
}
bool istRot(QLineEdit* f) { return f->property("rot").toBool(); }

QString zeichen(const QString& t, int von, int bis) { return t.mid(von - 1, bis - von + 1); }

} // namespace

TPunkteUebersicht::TPunkteUebersicht(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet), daten_(meet) {
    setObjectName(QStringLiteral("TPunkteUebersicht"));
    setWindowTitle(QStringLiteral("Punktewertungs-Übersicht"));
    auto* haupt = new QVBoxLayout(this);
    seiten_ = new Uebersichtsseiten(
        {QStringLiteral("      &Punktewertung      "), QStringLiteral("              &Faktor              "),
         QStringLiteral(" Begrenzung &Wertung "), QStringLiteral("  Begrenzung &Verein  ")},
        {QStringLiteral("PunktewertungTabelle"), QStringLiteral("FaktorTabelle"), QStringLiteral("BegrenzungWertungTabelle"),
         QStringLiteral("BegrenzungVereinTabelle")},
        this);
    haupt->addWidget(seiten_);

    // One correction group per page, under the grid of that page.
    const char* zuweisenNamen[] = {"SchalterPunktewertungZuweisen", "SchalterFaktorZuweisen", "SchalterWertungZuweisen",
                                   "SchalterVereinZuweisen"};
    QGridLayout* korrLayout[4];
    for (int s = 0; s < 4; ++s) {
        korrektur_[s] = new QGroupBox(QStringLiteral(" Korr&ektur "), seiten_->widget(s));
        korrLayout[s] = new QGridLayout(korrektur_[s]);
        zuweisen_[s] = benannt(new QPushButton(QStringLiteral("zuweisen"), korrektur_[s]), zuweisenNamen[s]);
        zuweisen_[s]->setEnabled(false);
        seiten_->seitenLayout(s)->addWidget(korrektur_[s]);
    }

    // Points method.
    AuswahlPunktewertung = benannt(new QComboBox(korrektur_[0]), "AuswahlPunktewertung");
    AuswahlPunktewertung->addItems(punktewertungsTexte());
    korrLayout[0]->addWidget(AuswahlPunktewertung, 0, 0);
    Titel1000PktZeit = benannt(new QGroupBox(QStringLiteral(" 1.000-Punkte-Zeit "), korrektur_[0]), "Titel1000PktZeit");
    auto* tl = new QHBoxLayout(Titel1000PktZeit);
    labelM_ = new QLabel(QStringLiteral(" m: "), Titel1000PktZeit);
    Feld1000PktZeit = benannt(new ui::Wertfeld(Titel1000PktZeit), "Feld1000PktZeit");
    labelW_ = new QLabel(QStringLiteral(" w: "), Titel1000PktZeit);
    Feld1000PktZeit2 = benannt(new ui::Wertfeld(Titel1000PktZeit), "Feld1000PktZeit2");
    CheckAlleWKoffiziell = benannt(new QCheckBox(QStringLiteral(" alle WK offizielle 1.000-Punkte-Zeit"), Titel1000PktZeit),
                                   "CheckAlleWKoffiziell");
    for (QWidget* w : std::initializer_list<QWidget*>{labelM_, Feld1000PktZeit, labelW_, Feld1000PktZeit2, CheckAlleWKoffiziell})
        tl->addWidget(w);
    korrLayout[0]->addWidget(Titel1000PktZeit, 1, 0);
    GruppeLinear = benannt(new QGroupBox(QStringLiteral(" Geradengleichung "), korrektur_[0]), "GruppeLinear");
    auto* ll = new QHBoxLayout(GruppeLinear);
    Steigung = benannt(new ui::Wertfeld(GruppeLinear), "Steigung");
    Absisse = benannt(new ui::Wertfeld(GruppeLinear), "Absisse");
    Steigung->setToolTip(QStringLiteral("Steigung [m]"));
    Absisse->setToolTip(QStringLiteral("Abschnitt [b]"));
    ll->addWidget(new QLabel(QStringLiteral("y ="), GruppeLinear));
    ll->addWidget(Steigung);
    ll->addWidget(new QLabel(QStringLiteral("·x +"), GruppeLinear));
    ll->addWidget(Absisse);
    korrLayout[0]->addWidget(GruppeLinear, 2, 0);
    GruppeHandicap = benannt(new QGroupBox(korrektur_[0]), "GruppeHandicap");
    auto* hl = new QHBoxLayout(GruppeHandicap);
    hl->addWidget(new QLabel(QStringLiteral("benutze Handicap Nr."), GruppeHandicap));
    SpinHandicap = benannt(new QSpinBox(GruppeHandicap), "SpinHandicap");
    SpinHandicap->setRange(1, 16);
    hl->addWidget(SpinHandicap);
    korrLayout[0]->addWidget(GruppeHandicap, 3, 0);
    GruppeMaxAltersPunkte = benannt(new QGroupBox(korrektur_[0]), "GruppeMaxAltersPunkte");
    auto* ml = new QHBoxLayout(GruppeMaxAltersPunkte);
    ml->addWidget(new QLabel(QStringLiteral("max. Punktzahl"), GruppeMaxAltersPunkte));
    SpinMaxAlterspunkte = benannt(new QSpinBox(GruppeMaxAltersPunkte), "SpinMaxAlterspunkte");
    SpinMaxAlterspunkte->setRange(1, 9999);
    SpinMaxAlterspunkte->setValue(1250);
    ml->addWidget(SpinMaxAlterspunkte);
    korrLayout[0]->addWidget(GruppeMaxAltersPunkte, 4, 0);
    AuswahlJMK = benannt(new QListWidget(korrektur_[0]), "AuswahlJMK");
    for (const auto& v : jugendmehrkampfVorgaben()) AuswahlJMK->addItem(v.text);
    korrLayout[0]->addWidget(AuswahlJMK, 0, 1, 5, 1);
    korrLayout[0]->addWidget(zuweisen_[0], 5, 1);

    // Factor.
    korrLayout[1]->addWidget(new QLabel(QStringLiteral("  Faktor"), korrektur_[1]), 0, 0);
    E_PunkteFaktor = benannt(new ui::Wertfeld(korrektur_[1]), "E_PunkteFaktor");
    ui::deklariereFeld(E_PunkteFaktor, ui::Feldart::Faktor, QStringLiteral("!000.000000;1;_"));
    korrLayout[1]->addWidget(E_PunkteFaktor, 0, 1);
    korrLayout[1]->addWidget(zuweisen_[1], 0, 2);

    // Caps.
    CheckGrenzeWertung = benannt(new QCheckBox(QStringLiteral("  Begrenzung des Punkteausdrucks / der Zeitaddition"),
                                               korrektur_[2]), "CheckGrenzeWertung");
    SpinWertung = benannt(new QSpinBox(korrektur_[2]), "SpinWertung");
    SpinWertung->setRange(1, 99);
    korrLayout[2]->addWidget(CheckGrenzeWertung, 0, 0, 1, 3);
    korrLayout[2]->addWidget(new QLabel(QStringLiteral("auf die besten"), korrektur_[2]), 1, 0);
    korrLayout[2]->addWidget(SpinWertung, 1, 1);
    korrLayout[2]->addWidget(new QLabel(QStringLiteral(" Plätze in der Wertung"), korrektur_[2]), 1, 2);
    korrLayout[2]->addWidget(zuweisen_[2], 2, 2);
    CheckGrenzeVerein = benannt(new QCheckBox(QStringLiteral("  Begrenzung des Punkteausdrucks / der Zeitaddition"),
                                              korrektur_[3]), "CheckGrenzeVerein");
    SpinVerein = benannt(new QSpinBox(korrektur_[3]), "SpinVerein");
    SpinVerein->setRange(1, 99);
    korrLayout[3]->addWidget(CheckGrenzeVerein, 0, 0, 1, 3);
    korrLayout[3]->addWidget(new QLabel(QStringLiteral("auf die besten"), korrektur_[3]), 1, 0);
    korrLayout[3]->addWidget(SpinVerein, 1, 1);
    korrLayout[3]->addWidget(new QLabel(QStringLiteral(" Schwimmer eines Vereins"), korrektur_[3]), 1, 2);
    korrLayout[3]->addWidget(zuweisen_[3], 2, 2);

    haupt->addWidget(new QLabel(QStringLiteral("Mehrere Zellen: Ziehen Sie mit der Maus ein Rechteck !"), this));
    TitelAnzeige = benannt(new QLabel(this), "TitelAnzeige");
    haupt->addWidget(TitelAnzeige);
    auto* gruppe = new QGroupBox(QStringLiteral(" Punktewertungs-Angaben "), this);
    auto* bl = new QHBoxLayout(gruppe);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), gruppe), "SchalterOK");
    auto* abbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), gruppe), "SchalterAbbruch");
    auto* hilfe = benannt(new QPushButton(QStringLiteral("&Hilfe"), gruppe), "HelpBtn");
    SchalterOK->setEnabled(false);
    SchalterOK->setAutoDefault(false);
    bl->addWidget(SchalterOK);
    bl->addWidget(abbruch);
    bl->addWidget(hilfe);
    bl->addStretch();
    haupt->addWidget(gruppe);

    connect(seiten_, &Uebersichtsseiten::zelleGewaehlt, this, [this](int s) { lies(s); });
    connect(AuswahlPunktewertung, qOverload<int>(&QComboBox::activated), this,
            [this] { AuswahlPunktewertungChange(); });
    connect(AuswahlJMK, &QListWidget::currentRowChanged, this, [this](int r) {
        if (r < 0 || r >= int(jugendmehrkampfVorgaben().size())) return;
        Steigung->setText(jugendmehrkampfVorgaben()[size_t(r)].steigung);
        Absisse->setText(jugendmehrkampfVorgaben()[size_t(r)].abschnitt);
        faerbe(Steigung, false);
        faerbe(Absisse, false);
        zuweisen_[0]->setEnabled(true);
    });
    connect(zuweisen_[0], &QPushButton::clicked, this, &TPunkteUebersicht::SchalterPunktewertungZuweisenClick);
    connect(zuweisen_[1], &QPushButton::clicked, this, &TPunkteUebersicht::SchalterFaktorZuweisenClick);
    connect(zuweisen_[2], &QPushButton::clicked, this, &TPunkteUebersicht::SchalterWertungZuweisenClick);
    connect(zuweisen_[3], &QPushButton::clicked, this, &TPunkteUebersicht::SchalterVereinZuweisenClick);
    auto aendert = [this](int s) {
        return [this, s] {
            if (!laden_) zuweisen_[s]->setEnabled(true);
        };
    };
    connect(SpinHandicap, qOverload<int>(&QSpinBox::valueChanged), this, aendert(0));
    connect(SpinMaxAlterspunkte, qOverload<int>(&QSpinBox::valueChanged), this, aendert(0));
    connect(E_PunkteFaktor, &QLineEdit::textEdited, this, aendert(1));
    connect(SpinWertung, qOverload<int>(&QSpinBox::valueChanged), this, aendert(2));
    connect(SpinVerein, qOverload<int>(&QSpinBox::valueChanged), this, aendert(3));
    connect(CheckGrenzeWertung, &QCheckBox::toggled, this, [this](bool an) {
        SpinWertung->setVisible(an);
        if (!laden_) zuweisen_[2]->setEnabled(true);
    });
    connect(CheckGrenzeVerein, &QCheckBox::toggled, this, [this](bool an) {
        SpinVerein->setVisible(an);
        if (!laden_) zuweisen_[3]->setEnabled(true);
    });
    // Enter in a 1000-point time moves on (after the field's leave step, which runs first).
    for (ui::Wertfeld* f : {Feld1000PktZeit, Feld1000PktZeit2}) {
        f->installEventFilter(this);
        ui::mitFeldschritten(
            f,
            [this, f] {
                alteZeitText = f->angezeigt();
                alteZeitRot = istRot(f);
                faerbe(f, false);
                ui::BeginTimeEdit(f, Zeitform::Minuten);
                zuweisen_[0]->setEnabled(true);
            },
            [this, f] { return Feld1000PktZeitExit(f); });
        ui::deklariereFeld(f, ui::Feldart::Zeit);
    }
    // Slope and intercept: decimal numbers with two places, typed with their comma.
    for (ui::Wertfeld* f : {Steigung, Absisse}) {
        ui::mitFeldschritten(
            f,
            [this, f] {
                f->setText(f->angezeigt().trimmed());
                faerbe(f, false);
                zuweisen_[0]->setEnabled(true);
            },
            [this, f] { return SteigungExit(f); });
        ui::deklariereFeld(f, ui::Feldart::Faktor);
    }
    connect(SchalterOK, &QPushButton::clicked, this, &TPunkteUebersicht::SchalterOKClick);
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Punktewertungs_Uebersicht")); });
    versteckeParameter();
    AuswahlJMK->hide();
}

void TPunkteUebersicht::Scalieren() { ui::Scalieren(this); }

void TPunkteUebersicht::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!gefuellt_) FormActivate();
}

void TPunkteUebersicht::FormActivate() {
    if (gefuellt_) return;
    gefuellt_ = true;
    if (!seiten_->oeffne(this, [this] { daten_.lade(); }, daten_.raster, TitelAnzeige,
                         QStringLiteral("Keine Punktewertungen in dieser Veranstaltung!"), [this](int s) { lies(s); }))
        return;
    SchalterOK->setEnabled(false);
    if (daten_.alteDSVTabelle) warneDSV();
}

void TPunkteUebersicht::versteckeParameter() {
    // The fields are filled anew: a visit under way ends without its check.
    for (ui::Wertfeld* f : {Feld1000PktZeit, Feld1000PktZeit2, Steigung, Absisse}) ui::brichFeldAb(f);
    Titel1000PktZeit->hide();
    GruppeLinear->hide();
    GruppeHandicap->hide();
    GruppeMaxAltersPunkte->hide();
}

void TPunkteUebersicht::SetzeWkTitelAnzeige() {
    const int z = seiten_->einzelneZeile();
    if (z < 0 || z >= daten_.raster.zeilen()) TitelAnzeige->clear();
    else TitelAnzeige->setText(wettkampfZeile(daten_.wk(z)));
}

void TPunkteUebersicht::lies(int seite) {
    const int z = seiten_->zeile(), c = seiten_->spalte();
    const bool gueltig = daten_.raster.gueltig(z, c);
    laden_ = true;
    if (seite == 0) {
        LiesAngabenAusPunktewertungTabelle();
    } else if (gueltig) {
        const QString t = daten_.raster.zelle(seite, z, c);
        if (seite == 1) {
            E_PunkteFaktor->setVisible(true);
            E_PunkteFaktor->setText(t);
        } else {
            QCheckBox* check = seite == 2 ? CheckGrenzeWertung : CheckGrenzeVerein;
            QSpinBox* spin = seite == 2 ? SpinWertung : SpinVerein;
            const int n = liesGrenzeZelltext(t);
            check->setChecked(n > 0);
            spin->setValue(n > 0 ? n : 1);
            spin->setVisible(n > 0);
        }
    } else if (seite == 1) {
        E_PunkteFaktor->setVisible(false);
    }
    laden_ = false;
    korrektur_[seite]->setEnabled(gueltig);
    zuweisen_[seite]->setEnabled(false);
    SetzeWkTitelAnzeige();
}

void TPunkteUebersicht::LiesAngabenAusPunktewertungTabelle() {
    CheckAlleWKoffiziell->setChecked(false);
    CheckAlleWKoffiziell->hide();
    for (ui::Wertfeld* f : {Feld1000PktZeit, Feld1000PktZeit2, Steigung, Absisse}) faerbe(f, false);
    versteckeParameter();
    AuswahlJMK->hide();
    const int z = seiten_->zeile(), c = seiten_->spalte();
    if (!daten_.raster.gueltig(z, c)) {
        AuswahlPunktewertung->setCurrentIndex(0);
        ItemIndexDerWertung = 0;
        return;
    }
    const QString t = daten_.raster.zelle(Punkteuebersicht::Methode, z, c);
    int pos;
    if (t.contains(QLatin1String("DSV")) || t.contains(QLatin1String("WA"))) {
        pos = t.contains(QLatin1String("DSV")) ? kPosDSV : kPosWA;
        Titel1000PktZeit->show();
        Feld1000PktZeit->setText(zeichen(t, 13, 20));
        const bool zwei = istMixedEinzel(daten_.wk(z));
        labelM_->setVisible(zwei);
        labelW_->setVisible(zwei);
        Feld1000PktZeit2->setVisible(zwei);
        if (zwei) Feld1000PktZeit2->setText(zeichen(t, 24, 31));
    } else if (t.contains(QLatin1String("linear"))) {
        pos = kPosLinear;
        GruppeLinear->show();
        Steigung->setText(zeichen(t, 13, 20));
        Absisse->setText(zeichen(t, 24, 31));
    } else {
        if (t.contains(QLatin1String("Handicap")) || t.contains(QLatin1String("sonstige"))) {
            GruppeHandicap->show();
            SpinHandicap->setValue(handicapNrAusZelltext(t));
        } else {
            SpinHandicap->setValue(1);
        }
        if (t.contains(QLatin1String("alters"))) {
            GruppeMaxAltersPunkte->show();
            SpinMaxAlterspunkte->setValue(altersMaximumAusZelltext(t));
        } else {
            SpinMaxAlterspunkte->setValue(1);
        }
        pos = punktewertungsPosition(listentextAusZelltext(t));
        if (pos < 0) pos = kPosKeine;
    }
    AuswahlPunktewertung->setCurrentIndex(pos);
    ItemIndexDerWertung = pos;
}

int TPunkteUebersicht::methodenPosition() const { return AuswahlPunktewertung->currentIndex(); }

void TPunkteUebersicht::AuswahlPunktewertungChange() {
    CheckAlleWKoffiziell->setChecked(false);
    CheckAlleWKoffiziell->hide();
    AuswahlJMK->hide();
    const int pos = methodenPosition();
    const int z = seiten_->zeile();
    if (pos == kPosKeine) {
        fehler(QStringLiteral("Ihre Wertung erwartet eine Punktewertung,\nSie haben jedoch keine ausgewählt.\n\nBitte wählen "
                              "Sie eine Punktewertung\noder\nbenutzen Sie eine andere Wertungskonserve."),
               2);
        AuswahlPunktewertung->setCurrentIndex(ItemIndexDerWertung);
        return;
    }
    if (pos == kPosDSV) warneDSV();
    if (istAltersMethode(pos) && (z < 0 || z >= daten_.raster.zeilen() || !daten_.altersMethodeErlaubt(z))) {
        fehler(QStringLiteral("Für den angegebenen Wk-Titel ist\ndie altersbezogene Punktetabelle\nn i c h t   anwählbar."), 3);
        AuswahlPunktewertung->setCurrentIndex(ItemIndexDerWertung);
        return;
    }
    versteckeParameter();
    if (istTausenderMethode(pos) && z >= 0 && z < daten_.raster.zeilen()) {
        const WkTitelSatz& wk = daten_.wk(z);
        Titel1000PktZeit->show();
        const bool zwei = istMixedEinzel(wk);
        labelM_->setVisible(zwei);
        labelW_->setVisible(zwei);
        Feld1000PktZeit2->setVisible(zwei);
        if (wk.Staffelteilnehmer == 0) {
            QString z1 = Feld1000PktZeit->angezeigt(), z2 = Feld1000PktZeit2->angezeigt();
            bool gesucht = false;
            try {
                SucheOffizielle1000PktZeit(meet_, punktewertungsCode(pos), wk, z1, z2);
                gesucht = true;
            } catch (const MeetIoError& f) {
                zeigeFehler(f.meldung());
            }
            // The lookup gives "99:59,99" for an event the table has no row for.
            if (gesucht && (z1 == QStringLiteral("99:59,99") || (zwei && z2 == QStringLiteral("99:59,99"))))
                meldeOhneBasiszeit({daten_.wkBezeichnung(z)});
            Feld1000PktZeit->setText(z1);
            Feld1000PktZeit2->setText(z2);
            faerbe(Feld1000PktZeit, true);
            faerbe(Feld1000PktZeit2, true);
            if (seiten_->bereich().zeilen() > 1) {
                CheckAlleWKoffiziell->setChecked(true);
                CheckAlleWKoffiziell->show();
            }
        }
    } else if (istHandicapMethode(pos)) {
        GruppeHandicap->show();
    } else if (istAltersMethode(pos)) {
        GruppeMaxAltersPunkte->show();
        SpinMaxAlterspunkte->setValue(1250);
    } else if (istLineareMethode(pos)) {
        GruppeLinear->show();
        Steigung->setText(QStringLiteral("    0,00"));
        Absisse->setText(QStringLiteral("    0,00"));
        faerbe(Steigung, true);
        faerbe(Absisse, true);
        if (pos == kPosJugendmehrkampf) {
            AuswahlJMK->show();
            AuswahlJMK->setCurrentRow(-1);
            AuswahlJMK->setCurrentRow(0);
        }
    }
    ItemIndexDerWertung = pos;
    zuweisen_[0]->setEnabled(true);
}

bool TPunkteUebersicht::eventFilter(QObject* o, QEvent* e) {
    auto* f = qobject_cast<QLineEdit*>(o);
    if ((f == Feld1000PktZeit || f == Feld1000PktZeit2) && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (f == Feld1000PktZeit && Feld1000PktZeit2->isVisible() && Feld1000PktZeit2->isEnabled())
                Feld1000PktZeit2->setFocus();
            else zuweisen_[0]->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

bool TPunkteUebersicht::Feld1000PktZeitExit(ui::Wertfeld* f) {
    if (!f->inputMask().isEmpty() || f->angezeigt() != alteZeitText) {
        if (!ui::EndTimeEdit(f, Zeitform::Minuten)) return false;
    }
    if (istTausenderMethode(methodenPosition()) && f->angezeigt() == QStringLiteral(" 0:00,00")) {
        const bool zweites = f == Feld1000PktZeit2;
        if (!zweites || Feld1000PktZeit2->isVisible()) {
            fehler(zweites ? QStringLiteral("Die zweite 1.000-Punkte-Zeit\nist ungültig !")
                           : QStringLiteral("Die 1.000-Punkte-Zeit\nist ungültig !"),
                   2);
            QPalette p = f->palette();
            p.setColor(QPalette::Base, GetHintColor(2));
            f->setPalette(p);
            return false;
        }
    }
    if (f->angezeigt() != alteZeitText || !alteZeitRot) {
        CheckAlleWKoffiziell->setChecked(false);
        CheckAlleWKoffiziell->hide();
    } else {
        faerbe(f, true);
    }
    return true;
}

bool TPunkteUebersicht::SteigungExit(ui::Wertfeld* f) {
    QString t = f->angezeigt();
    if (!pruefeDezimalfeld(t)) {
        fehler(QStringLiteral("Eingabefehler !\n\nSie müssen eine Dezimalzahl\nmit genau 2 Nachkommastellen eingeben."), 3);
        return false;
    }
    f->setText(t);
    return true;
}

void TPunkteUebersicht::nachZuweisung(int seite) {
    seiten_->aktualisiere(daten_.raster);
    seiten_->grid(seite)->setFocus();
    zuweisen_[seite]->setEnabled(false);
    SchalterOK->setEnabled(daten_.raster.irgendeineMarkiert());
}

void TPunkteUebersicht::SchalterPunktewertungZuweisenClick() {
    const int pos = methodenPosition();
    const Zellbereich b = seiten_->bereich();
    // A field still being edited is checked first; a value of a wrong form in a field of
    // the method assigns nothing.
    for (ui::Wertfeld* f : {Feld1000PktZeit, Feld1000PktZeit2, Steigung, Absisse})
        if (!ui::verlasseFeld(f)) return;
    if (istTausenderMethode(pos) && (!Feld1000PktZeit->wert() || (Feld1000PktZeit2->isVisible() && !Feld1000PktZeit2->wert()))) return;
    if (istLineareMethode(pos) && (!Steigung->wert() || !Absisse->wert())) return;
    if (istLineareMethode(pos)) {
        for (ui::Wertfeld* f : {Steigung, Absisse})
            if (!SteigungExit(f)) return;
    }
    if (istTausenderMethode(pos) && CheckAlleWKoffiziell->isVisible() && CheckAlleWKoffiziell->isChecked()) {
        try {
            daten_.zuweisenOffiziell(b, punktewertungsCode(pos));
        } catch (const MeetIoError& f) {
            zeigeFehler(f.meldung());
            return;
        }
        meldeOhneBasiszeit(daten_.ohneBasiszeit);
    } else {
        QString text;
        if (istTausenderMethode(pos)) {
            text = (pos == kPosDSV ? QStringLiteral(" DSV/LEN  ( ") : QStringLiteral(" WA       ( ")) +
                   PadLeft(Feld1000PktZeit->angezeigt(), 8);
            if (Feld1000PktZeit2->isVisible()) text += QStringLiteral(" / ") + PadLeft(Feld1000PktZeit2->angezeigt(), 8);
            text += QStringLiteral(" )");
        } else if (istLineareMethode(pos)) {
            text = QStringLiteral(" linear   ( ") + Steigung->angezeigt() + QStringLiteral("x +") + Absisse->angezeigt() +
                   QStringLiteral(" )");
        } else if (istHandicapMethode(pos)) {
            text = punktewertungsTexte().at(pos) + QStringLiteral(" (") + QString::number(SpinHandicap->value()) +
                   QStringLiteral(")");
        } else if (istAltersMethode(pos)) {
            text = QStringLiteral(" altersbez., Tabelle %1  (%2)").arg(pos - 2).arg(SpinMaxAlterspunkte->value());
        } else {
            text = punktewertungsTexte().at(pos);
        }
        daten_.zuweisen(Punkteuebersicht::Methode, b, text);
    }
    for (ui::Wertfeld* f : {Feld1000PktZeit, Feld1000PktZeit2, Steigung, Absisse}) faerbe(f, false);
    AuswahlJMK->hide();
    nachZuweisung(0);
    LiesAngabenAusPunktewertungTabelle();
}

void TPunkteUebersicht::SchalterFaktorZuweisenClick() {
    const auto faktor = E_PunkteFaktor->wert();
    if (!faktor) return;
    daten_.zuweisen(Punkteuebersicht::Faktor, seiten_->bereich(), *faktor);
    nachZuweisung(1);
}

void TPunkteUebersicht::SchalterWertungZuweisenClick() {
    daten_.zuweisen(Punkteuebersicht::GrenzeWertung, seiten_->bereich(),
                    wertungsGrenzeZelltext(CheckGrenzeWertung->isChecked() ? SpinWertung->value() : 0));
    nachZuweisung(2);
}

void TPunkteUebersicht::SchalterVereinZuweisenClick() {
    daten_.zuweisen(Punkteuebersicht::GrenzeVerein, seiten_->bereich(),
                    vereinsGrenzeZelltext(CheckGrenzeVerein->isChecked() ? SpinVerein->value() : 0));
    nachZuweisung(3);
}

void TPunkteUebersicht::SchalterOKClick() {
    try {
        daten_.speichere();
    } catch (const MeetIoError& f) {
        zeigeFehler(f.meldung());
        reject();
        return;
    }
    meldePunkteGespeichert();
    accept();
}

} // namespace wellar
