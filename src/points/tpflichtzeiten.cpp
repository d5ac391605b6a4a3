#include "tpflichtzeiten.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "hinweis.h"
#include "scaling.h"
#include "texte.h"
#include "uebersichtsseiten.h"
#include "zeiten.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace wellar {

namespace {

int jahrWert(const QString& t, int offen) {
    bool ok = false;
    const int j = TrimBlanks(t).toInt(&ok);
    return ok ? j : offen;
}

} // namespace

TPflichtzeiten::TPflichtzeiten(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet), daten_(meet) {
    setObjectName(QStringLiteral("TPflichtzeiten"));
    setWindowTitle(QStringLiteral("ENM-Übersicht"));
    auto* haupt = new QVBoxLayout(this);
    seiten_ = new Uebersichtsseiten(
        {QStringLiteral("Pflichtzeit"), QStringLiteral("Jg-Begrenzung"), QStringLiteral("Extras"),
         QStringLiteral("Abmeldung"), QStringLiteral("Disqualifikation"), QStringLiteral("Abbrüche")},
        {QStringLiteral("ZeitTabelle"), QStringLiteral("JahrgangTabelle"), QStringLiteral("Extratabelle"),
         QStringLiteral("AbmeldungTabelle"), QStringLiteral("DisquTabelle"), QStringLiteral("AbbruecheTabelle")},
        this);
    haupt->addWidget(seiten_);
    QGridLayout* gl[6];
    for (int s = 0; s < 6; ++s) {
        korrektur_[s] = new QGroupBox(QStringLiteral(" Korrektur "), seiten_->widget(s));
        gl[s] = new QGridLayout(korrektur_[s]);
        zuweisen_[s] = new QPushButton(QStringLiteral("zuweisen"), korrektur_[s]);
        zuweisen_[s]->setObjectName(QStringLiteral("SchalterZuweisen%1").arg(s + 1));
        zuweisen_[s]->setEnabled(false);
        seiten_->seitenLayout(s)->addWidget(korrektur_[s]);
        connect(zuweisen_[s], &QPushButton::clicked, this, [this, s] { SchalterZuweisenClick(s); });
    }
    auto geaendert = [this](int s) {
        return [this, s] {
            if (!laden_) zuweisen_[s]->setEnabled(true);
        };
    };

    PZeit = benannt(new ui::Wertfeld(korrektur_[0]), "PZeit");
    ui::deklariereZeitfeld(PZeit, [this] { return meet_.zeitform(); });
    PZeit->installEventFilter(this);
    CheckDatei = benannt(new QCheckBox(QStringLiteral("aus Datei"), korrektur_[0]), "CheckDatei");
    SpinDatei = benannt(new QSpinBox(korrektur_[0]), "SpinDatei");
    SpinDatei->setRange(1, 5);
    RadioErreichen = benannt(new QRadioButton(QStringLiteral(" erreichen"), korrektur_[0]), "RadioErreichen");
    RadioUnterbieten = benannt(new QRadioButton(QStringLiteral(" unterbieten"), korrektur_[0]), "RadioUnterbieten");
    SpinPlatz = benannt(new QSpinBox(korrektur_[0]), "SpinPlatz");
    SpinPlatz->setRange(1, 255);
    gl[0]->addWidget(PZeit, 0, 0);
    gl[0]->addWidget(SpinDatei, 0, 1);
    gl[0]->addWidget(CheckDatei, 0, 2);
    gl[0]->addWidget(RadioErreichen, 1, 0);
    gl[0]->addWidget(RadioUnterbieten, 1, 1);
    gl[0]->addWidget(new QLabel(QStringLiteral("ENM ab Platz Nr."), korrektur_[0]), 2, 0);
    gl[0]->addWidget(SpinPlatz, 2, 1);
    gl[0]->addWidget(zuweisen_[0], 3, 2);
    connect(PZeit, &QLineEdit::textEdited, this, geaendert(0));
    connect(SpinDatei, qOverload<int>(&QSpinBox::valueChanged), this, geaendert(0));
    connect(RadioErreichen, &QRadioButton::toggled, this, geaendert(0));
    connect(SpinPlatz, qOverload<int>(&QSpinBox::valueChanged), this, geaendert(0));
    connect(CheckDatei, &QCheckBox::toggled, this, [this](bool an) {
        if (an && daten_.negativeGrenze() && !laden_) {
            ZeigeMeldung(QStringLiteral("\nDie Option \"Pflichtzeit aus Datei\"\n\nist bei \"negativer ENM-Begrenzung\"\n[ "
                                        "Datei / Veranstaltung / bearbeiten ]\n\nn i c h t   nutzbar !"),
                         1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
            CheckDatei->setChecked(false);
            return;
        }
        PZeit->setVisible(!an);
        SpinDatei->setVisible(an);
        if (!laden_) zuweisen_[0]->setEnabled(true);
    });

    const bool negativ = meet_.optionen().negativeENMGrenze == 'J';
    CheckJgBegrenzung = benannt(new QCheckBox(QStringLiteral(" Jahrgänge begrenzen"), korrektur_[1]), "CheckJgBegrenzung");
    labelAeltester_ = new QLabel(negativ ? QStringLiteral(" ältester ENM-freier Jahrgang") : QStringLiteral(" ältester ENM-Jahrgang"),
                                 korrektur_[1]);
    labelJuengster_ = new QLabel(negativ ? QStringLiteral(" jüngster ENM-freier Jahrgang") : QStringLiteral(" jüngster ENM-Jahrgang"),
                                 korrektur_[1]);
    FeldAeltester = benannt(new ui::Wertfeld(korrektur_[1]), "FeldAeltester");
    FeldJuengster = benannt(new ui::Wertfeld(korrektur_[1]), "FeldJuengster");
    FeldAeltester->setMaxLength(4);
    FeldJuengster->setMaxLength(4);
    ui::deklariereFeld(FeldAeltester, ui::Feldart::Jahr);
    ui::deklariereFeld(FeldJuengster, ui::Feldart::Jahr);
    gl[1]->addWidget(CheckJgBegrenzung, 0, 0, 1, 2);
    gl[1]->addWidget(labelAeltester_, 1, 0);
    gl[1]->addWidget(FeldAeltester, 1, 1);
    gl[1]->addWidget(labelJuengster_, 2, 0);
    gl[1]->addWidget(FeldJuengster, 2, 1);
    gl[1]->addWidget(zuweisen_[1], 3, 1);
    connect(CheckJgBegrenzung, &QCheckBox::toggled, this, [this](bool an) {
        for (QWidget* w : std::initializer_list<QWidget*>{labelAeltester_, labelJuengster_, FeldAeltester, FeldJuengster})
            w->setVisible(an);
        if (!laden_) zuweisen_[1]->setEnabled(true);
    });
    connect(FeldAeltester, &QLineEdit::textEdited, this, geaendert(1));
    connect(FeldJuengster, &QLineEdit::textEdited, this, geaendert(1));
    connect(FeldAeltester, &QLineEdit::editingFinished, this, [this] { pruefeAeltester(); });
    connect(FeldJuengster, &QLineEdit::editingFinished, this, [this] { pruefeJuengster(); });

    auto paar = [&](int s, QCheckBox*& a, const char* na, const QString& ta, QCheckBox*& b, const char* nb,
                    const QString& tb) {
        a = benannt(new QCheckBox(ta, korrektur_[s]), na);
        b = benannt(new QCheckBox(tb, korrektur_[s]), nb);
        gl[s]->addWidget(a, 0, 0);
        gl[s]->addWidget(b, 1, 0);
        gl[s]->addWidget(zuweisen_[s], 2, 1);
        connect(a, &QCheckBox::toggled, this, geaendert(s));
        connect(b, &QCheckBox::toggled, this, geaendert(s));
    };
    paar(2, CheckOhnePlatz, "CheckOhnePlatz", QStringLiteral(" bei Überschreitung der Pflichtzeit keine Platzierung"),
         CheckOhneENM, "CheckOhneENM", QStringLiteral(" bei Überschreitung der Pflichtzeit kein ENM"));
    paar(3, CheckEinzelAbmeldung, "CheckEinzelAbmeldung", QStringLiteral(" ENM für einzelne Abmeldung"),
         CheckGlobaleAbmeldung, "CheckGlobaleAbmeldung", QStringLiteral(" ENM für globale Abmeldung"));
    paar(4, CheckDisqu, "CheckDisqu", QStringLiteral(" Disqualifikation ist ENM-pflichtig"), CheckNAST, "CheckNAST",
         QStringLiteral(" \"nicht am Start\" ist ENM-pflichtig"));
    paar(5, CheckAufgabe, "CheckAufgabe", QStringLiteral(" \"Aufgabe\" ist ENM-pflichtig"), CheckUeberschreitung,
         "CheckUeberschreitung", QStringLiteral(" \"Zeitüberschreitung\" ist ENM-pflichtig"));
    CheckUeberschreitung->setVisible(meet_.puffer().titel.Freiwasser);
    connect(CheckDisqu, &QCheckBox::clicked, this, [this](bool an) {
        if (an || !DisquAnzeige) return;
        const int r = ZeigeMeldung(QStringLiteral("Das Ausschalten dieses Schalters\nkann im Widerspruch zu WB und "
                                                  "Ausschreibung stehen.\n\nMöchten Sie diesen Schalter wirklich ausschalten ?"),
                                   2, 2, skJa, skNein, 0, 0, 'W', 3, mrNein, true);
        if (r != mrJa) CheckDisqu->setChecked(true);
    });

    TitelAnzeige = benannt(new QLabel(this), "TitelAnzeige");
    haupt->addWidget(TitelAnzeige);
    hinweis_ = new QLabel(QStringLiteral("Mehrere Zellen: Ziehen Sie mit der Maus ein Rechteck !"), this);
    haupt->addWidget(hinweis_);
    auto* gruppe = new QGroupBox(QStringLiteral(" ENM-Angaben "), this);
    auto* bl = new QHBoxLayout(gruppe);
    SchalterOK = benannt(new QPushButton(QStringLiteral("OK"), gruppe), "SchalterOK");
    auto* abbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), gruppe), "SchalterAbbruch");
    auto* hilfe = benannt(new QPushButton(QStringLiteral("&Hilfe"), gruppe), "HelpBtn");
    SchalterOK->setEnabled(false);
    SchalterOK->setAutoDefault(false);
    bl->addWidget(SchalterOK);
    bl->addWidget(abbruch);
    bl->addWidget(hilfe);
    bl->addStretch();
    haupt->addWidget(gruppe);
    connect(SchalterOK, &QPushButton::clicked, this, &TPflichtzeiten::SchalterOKClick);
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("ENM_Uebersicht")); });
    connect(seiten_, &Uebersichtsseiten::zelleGewaehlt, this, [this](int s) { lies(s); });
}

void TPflichtzeiten::Scalieren() { ui::Scalieren(this); }

bool TPflichtzeiten::eventFilter(QObject* o, QEvent* e) {
    // Enter in the time edit goes on to the chosen comparison.
    if (o == PZeit && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            (RadioErreichen->isChecked() ? RadioErreichen : RadioUnterbieten)->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TPflichtzeiten::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!gefuellt_) FormActivate();
}

void TPflichtzeiten::FormActivate() {
    if (gefuellt_) return;
    gefuellt_ = true;
    try {
        daten_.lade();
    } catch (const MeetIoError& f) {
        zeigeFehler(f.meldung());
        reject();
        return;
    }
    seiten_->fuelle(daten_.raster);
    if (daten_.raster.spalten() == 0) {
        seiten_->hide();
        hinweis_->hide();
        TitelAnzeige->setText(QStringLiteral("Kein ENM in dieser Veranstaltung!"));
        TitelAnzeige->setStyleSheet(QStringLiteral("color: red"));
        if (auto* a = findChild<QPushButton*>(QStringLiteral("SchalterAbbruch"))) a->setFocus();
    } else {
        seiten_->setCurrentIndex(0);
        lies(0);
        seiten_->grid(0)->setFocus();
    }
    SchalterOK->setEnabled(false);
    ZeigeMeldung(QStringLiteral("Bitte beachten Sie die Hilfe\nzum Thema \"Pflichtzeit aus Datei\" !\n\nSie reduzieren damit "
                                "die Anzahl\nder Wertungen erheblich."),
                 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
}

void TPflichtzeiten::SetzeWkTitelAnzeige() {
    const Zellbereich b = seiten_->bereich();
    const int z = seiten_->zeile();
    if (b.zeilen() != 1 || z < 0 || z >= int(daten_.wettkaempfe.size())) {
        TitelAnzeige->clear();
        return;
    }
    const WkTitelSatz& wk = daten_.wettkaempfe[size_t(z)];
    static const char* const formen[] = {"", " (Beine)", " (Arme)", " (Start)", " (Wende)", " (Gleiten)", " (Extras)"};
    QString t = TrimBlanks(wk.Name.text());
    if (wk.Ausuebung >= 1 && wk.Ausuebung <= 6) t += QString::fromLatin1(formen[int(wk.Ausuebung)]);
    if (wk.Geschlecht == 'M') t += QStringLiteral(", männlich");
    else if (wk.Geschlecht == 'W') t += QStringLiteral(", weiblich");
    else if (wk.Geschlecht == 'X') t += QStringLiteral(", mixed");
    TitelAnzeige->setText(t);
}

void TPflichtzeiten::lies(int seite) {
    const int z = seiten_->zeile(), c = seiten_->spalte();
    const bool gueltig = daten_.raster.gueltig(z, c);
    korrektur_[seite]->setEnabled(gueltig);
    if (gueltig) {
        const ENMRegel r = daten_.regel(z, c);
        laden_ = true;
        DisquAnzeige = false;
        PZeit->setText(r.zeit);
        CheckDatei->setChecked(r.ausDatei);
        PZeit->setVisible(!r.ausDatei);
        SpinDatei->setVisible(r.ausDatei);
        SpinDatei->setValue(r.datei);
        (r.erreichen ? RadioErreichen : RadioUnterbieten)->setChecked(true);
        SpinPlatz->setValue(r.abPlatz);
        CheckJgBegrenzung->setChecked(r.jgBegrenzung);
        FeldAeltester->setText(r.aeltester);
        FeldJuengster->setText(r.juengster);
        for (QWidget* w : std::initializer_list<QWidget*>{labelAeltester_, labelJuengster_, FeldAeltester, FeldJuengster})
            w->setVisible(r.jgBegrenzung);
        CheckOhnePlatz->setChecked(r.ohnePlatz);
        CheckOhneENM->setChecked(r.ohneENM);
        CheckEinzelAbmeldung->setChecked(r.einzelAbmeldung);
        CheckGlobaleAbmeldung->setChecked(r.globaleAbmeldung);
        CheckDisqu->setChecked(r.disqu);
        CheckNAST->setChecked(r.nast);
        CheckAufgabe->setChecked(r.aufgabe);
        CheckUeberschreitung->setChecked(r.ueberschreitung);
        DisquAnzeige = true;
        laden_ = false;
    }
    zuweisen_[seite]->setEnabled(false);
    SetzeWkTitelAnzeige();
}

bool TPflichtzeiten::pruefeAeltester() {
    const QString t = TrimBlanks(FeldAeltester->angezeigt());
    const int oben = jahrWert(FeldJuengster->angezeigt(), 2100);
    const int j = jahrWert(t, -1);
    if (t == QStringLiteral("u.ä.") || (j >= 1900 && j <= oben)) {
        FeldAeltester->setStyleSheet(QString());
        if (t == QStringLiteral("u.ä.") && TrimBlanks(FeldJuengster->angezeigt()) == QStringLiteral("u.j."))
            CheckJgBegrenzung->setChecked(false);
        return true;
    }
    ZeigeMeldung(QStringLiteral("Beim \"ältesten Jahrgang\"\nsind nur folgende Eingaben erlaubt:\n\n\"u.ä.\"   ,   \"1900\"   ...   \"") +
                     QString::number(oben) + QLatin1Char('"'),
                 1, 1, skOK, 0, 0, 0, 'E', 1, mrOK, true);
    FeldAeltester->setStyleSheet(QStringLiteral("background-color: %1").arg(GetHintColor(1).name()));
    QMetaObject::invokeMethod(FeldAeltester, [this] { FeldAeltester->setFocus(); }, Qt::QueuedConnection);
    return false;
}

bool TPflichtzeiten::pruefeJuengster() {
    const QString t = TrimBlanks(FeldJuengster->angezeigt());
    const int unten = jahrWert(FeldAeltester->angezeigt(), 1900);
    const int j = jahrWert(t, -1);
    if (t == QStringLiteral("u.j.") || (j >= unten && j <= 2100)) {
        FeldJuengster->setStyleSheet(QString());
        if (t == QStringLiteral("u.j.") && TrimBlanks(FeldAeltester->angezeigt()) == QStringLiteral("u.ä."))
            CheckJgBegrenzung->setChecked(false);
        return true;
    }
    ZeigeMeldung(QStringLiteral("Beim \"jüngsten Jahrgang\"\nsind nur folgende Eingaben erlaubt:\n\n\"u.j.\"   ,   \"") +
                     QString::number(unten) + QStringLiteral("\"   ...   \"2100\""),
                 1, 1, skOK, 0, 0, 0, 'E', 1, mrOK, true);
    FeldJuengster->setStyleSheet(QStringLiteral("background-color: %1").arg(GetHintColor(1).name()));
    QMetaObject::invokeMethod(FeldJuengster, [this] { FeldJuengster->setFocus(); }, Qt::QueuedConnection);
    return false;
}

ENMRegel TPflichtzeiten::regelAusKorrektur() const {
    ENMRegel r;
    r.ausDatei = CheckDatei->isChecked();
    r.datei = SpinDatei->value();
    r.zeit = PZeit->angezeigt();
    r.erreichen = RadioErreichen->isChecked();
    r.abPlatz = SpinPlatz->value();
    r.jgBegrenzung = CheckJgBegrenzung->isChecked();
    r.aeltester = r.jgBegrenzung ? TrimBlanks(FeldAeltester->angezeigt()) : QStringLiteral("u.ä.");
    r.juengster = r.jgBegrenzung ? TrimBlanks(FeldJuengster->angezeigt()) : QStringLiteral("u.j.");
    r.ohnePlatz = CheckOhnePlatz->isChecked();
    r.ohneENM = CheckOhneENM->isChecked();
    r.einzelAbmeldung = CheckEinzelAbmeldung->isChecked();
    r.globaleAbmeldung = CheckGlobaleAbmeldung->isChecked();
    r.disqu = CheckDisqu->isChecked();
    r.nast = CheckNAST->isChecked();
    r.aufgabe = CheckAufgabe->isChecked();
    r.ueberschreitung = CheckUeberschreitung->isChecked();
    return r;
}

void TPflichtzeiten::SchalterZuweisenClick(int seite) {
    // The value being typed is taken as its field lets it be; one of a wrong form assigns nothing.
    if (seite == 0 && !CheckDatei->isChecked() && !PZeit->wert()) return;
    if (seite == 1 && CheckJgBegrenzung->isChecked() && (!FeldAeltester->wert() || !FeldJuengster->wert())) return;
    if (seite == 0 && !CheckDatei->isChecked() && !IsValidTimeText(PZeit->angezeigt(), meet_.zeitform())) {
        QString t = PZeit->angezeigt();
        if (!FormatTimeInput(t, meet_.zeitform())) return;
        PZeit->setText(t);
    }
    if (seite == 1 && CheckJgBegrenzung->isChecked() && (!pruefeAeltester() || !pruefeJuengster())) return;
    daten_.zuweisen(seite, seiten_->bereich(), regelAusKorrektur());
    seiten_->aktualisiere(daten_.raster);
    seiten_->grid(seite)->setFocus();
    zuweisen_[seite]->setEnabled(false);
    SchalterOK->setEnabled(daten_.raster.irgendeineMarkiert());
}

void TPflichtzeiten::SchalterOKClick() {
    try {
        daten_.speichere();
    } catch (const MeetIoError& f) {
        zeigeFehler(f.meldung());
        reject();
        return;
    }
    meldePflichtzeitenGespeichert();
    accept();
}

} // namespace wellar
