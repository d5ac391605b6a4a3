#include "tlenexenmdatei.h"

#include "benannt.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "feldgrenzen.h"
#include "dialoghelfer.h"
#include "entries/meldungsliste.h"
#include "events/wkauswahl.h"
#include "hinweis.h"
#include "scaling.h"
#include "texte.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar {

TLenexENMDatei::TLenexENMDatei(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TLenexENMDatei"));
    setWindowTitle(QStringLiteral("ENM Antwort Pflichtzeitnachweis"));
    auto* haupt = new QVBoxLayout(this);

    auto* dateiGruppe = new QGroupBox(QStringLiteral(" Datei-Angaben "), this);
    auto* dl = new QHBoxLayout(dateiGruppe);
    LabelDatei = benannt(new QLabel(dateiGruppe), "LabelDatei");
    LabelDatei->setWordWrap(true);
    auto* datei = benannt(new QPushButton(QStringLiteral("&Datei"), dateiGruppe), "SchalterDatei");
    dl->addWidget(LabelDatei, 1);
    dl->addWidget(datei);
    haupt->addWidget(dateiGruppe);

    auto* opt = new QGroupBox(QStringLiteral(" Optionen "), this);
    auto* ol = new QFormLayout(opt);
    VonWK = benannt(new QComboBox(opt), "VonWK");
    BisWK = benannt(new QComboBox(opt), "BisWK");
    auto* schnellVon = benannt(new QPushButton(QStringLiteral("von WK"), opt), "SchnellVonWK");
    auto* schnellBis = benannt(new QPushButton(QStringLiteral("bis WK"), opt), "SchnellBisWK");
    Abschnitt = benannt(new QSpinBox(opt), "SpinAbschnitt");
    Abschnitt->setToolTip(QStringLiteral("Schnellwahl eines Veranstaltungs-Abschnittes"));
    Abschnitt->setRange(0, int(meet_.listeAbschnittVon.size()));
    Abschnitt->setSpecialValueText(QStringLiteral(" "));
    ol->addRow(schnellVon, VonWK);
    ol->addRow(schnellBis, BisWK);
    ol->addRow(Abschnitt);
    // Quick choice: the first (last) event, or the other end when already there.
    connect(schnellVon, &QPushButton::clicked, this, [this] {
        VonWK->setCurrentIndex(VonWK->currentIndex() == 0 ? BisWK->currentIndex() : 0);
    });
    connect(schnellBis, &QPushButton::clicked, this, [this] {
        const int letzter = BisWK->count() - 1;
        BisWK->setCurrentIndex(BisWK->currentIndex() == letzter ? VonWK->currentIndex() : letzter);
    });
    connect(Abschnitt, qOverload<int>(&QSpinBox::valueChanged), this, [this](int a) {
        if (a < 1 || a > meet_.listeAbschnittVon.size() || a > meet_.listeAbschnittBis.size()) return;
        VonWK->setCurrentIndex(meet_.listeAbschnittVon.at(a - 1).toInt() - 1);
        BisWK->setCurrentIndex(meet_.listeAbschnittBis.at(a - 1).toInt() - 1);
    });
    CheckNurNachweis = benannt(new QCheckBox(QStringLiteral(" reine Nachweis-Prüfung der Pflichtzeit"), opt), "CheckNurNachweis");
    ol->addRow(CheckNurNachweis);
    auto* zeitraum = new QHBoxLayout;
    VonDatum = benannt(new ui::Wertfeld(opt), "VonDatum");
    BisDatum = benannt(new ui::Wertfeld(opt), "BisDatum");
    zeitraum->addWidget(new QLabel(QStringLiteral("vom"), opt));
    zeitraum->addWidget(VonDatum);
    zeitraum->addWidget(new QLabel(QStringLiteral("bis"), opt));
    zeitraum->addWidget(BisDatum);
    zeitraum->addWidget(new QLabel(QStringLiteral("stammen."), opt));
    ol->addRow(QStringLiteral("Pflichtzeit-Nachweise müssen aus dem Zeitraum"), zeitraum);
    haupt->addWidget(opt);

    GruppeAbweisung = benannt(new QGroupBox(this), "GruppeAbweisung");
    auto* al = new QGridLayout(GruppeAbweisung);
    CheckMeldezeiten = benannt(new QCheckBox(QStringLiteral(" Meldezeiten mit Qualifikations-Zeiten überschreiben"),
                                             GruppeAbweisung), "CheckMeldezeiten");
    CheckAbweisen = benannt(new QCheckBox(QStringLiteral(" Meldungen abweisen"), GruppeAbweisung), "CheckAbweisen");
    SpinRanking = benannt(new QSpinBox(GruppeAbweisung), "SpinRanking");
    SpinRanking->setRange(1, 999);
    RadioReq2 = benannt(new QRadioButton(QStringLiteral(" Requirements = 2"), GruppeAbweisung), "RadioReq2");
    RadioAlle = benannt(new QRadioButton(QStringLiteral(" alle Requirements"), GruppeAbweisung), "RadioAlle");
    RadioReq2->setChecked(true);
    Fehlertext0 = benannt(new QLineEdit(GruppeAbweisung), "Fehlertext0");
    Fehlertext1 = benannt(new QLineEdit(GruppeAbweisung), "Fehlertext1");
    for (QLineEdit* t : {Fehlertext0, Fehlertext1}) {
        ui::deklariereFeld(t, ui::Textart::Text);
        // Each is the last field of its line in Ranking.Err, read after the last ";".
        ui::ohneZeichen(t, QStringLiteral(";"));
    }
    al->addWidget(CheckMeldezeiten, 0, 0, 1, 3);
    al->addWidget(CheckAbweisen, 1, 0, 1, 3);
    al->addWidget(new QLabel(QStringLiteral("über Bestenlisten-Platz"), GruppeAbweisung), 2, 0);
    al->addWidget(SpinRanking, 2, 1);
    al->addWidget(new QLabel(QStringLiteral(" Bestenlisten-Platz zählt für "), GruppeAbweisung), 3, 0);
    al->addWidget(RadioReq2, 3, 1);
    al->addWidget(RadioAlle, 3, 2);
    al->addWidget(new QLabel(QStringLiteral(" Fehlertext 0"), GruppeAbweisung), 4, 0);
    al->addWidget(Fehlertext0, 4, 1, 1, 2);
    al->addWidget(new QLabel(QStringLiteral(" Fehlertext 1"), GruppeAbweisung), 5, 0);
    al->addWidget(Fehlertext1, 5, 1, 1, 2);
    haupt->addWidget(GruppeAbweisung);

    auto* imp = new QGroupBox(QStringLiteral(" importieren "), this);
    auto* il = new QHBoxLayout(imp);
    SchalterOK = benannt(new QPushButton(QStringLiteral("OK"), imp), "SchalterOK");
    auto* abbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), imp), "SchalterAbbruch");
    auto* hilfe = benannt(new QPushButton(QStringLiteral("&Hilfe"), imp), "HelpBtn");
    il->addWidget(SchalterOK);
    il->addWidget(abbruch);
    il->addWidget(hilfe);
    haupt->addWidget(imp);
    Fortschritt = benannt(new QProgressBar(this), "Fortschritt");
    Fortschritt->hide();
    haupt->addWidget(Fortschritt);

    connect(datei, &QPushButton::clicked, this, &TLenexENMDatei::SchalterDateiClick);
    connect(SchalterOK, &QPushButton::clicked, this, &TLenexENMDatei::SchalterOKClick);
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("ENM_Antwort_Pflichtzeitnachweis")); });
    connect(CheckNurNachweis, &QCheckBox::toggled, this, [this](bool an) {
        if (an) {
            CheckMeldezeiten->setChecked(false);
            CheckAbweisen->setChecked(false);
        }
        GruppeAbweisung->setVisible(!an);
        adjustSize();
    });
    connect(CheckAbweisen, &QCheckBox::toggled, this, [this] { zeigeAbweisung(); });
    connect(RadioReq2, &QRadioButton::toggled, this, [this] { zeigeAbweisung(); });
    connect(VonWK, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        if (i > BisWK->currentIndex()) BisWK->setCurrentIndex(i);
    });
    connect(BisWK, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        if (i < VonWK->currentIndex()) VonWK->setCurrentIndex(i);
    });
    FormActivate();
}

void TLenexENMDatei::Scalieren() { ui::Scalieren(this); }

void TLenexENMDatei::zeigeAbweisung() {
    const bool an = CheckAbweisen->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{SpinRanking, RadioReq2, RadioAlle}) w->setVisible(an);
    Fehlertext0->setVisible(an && RadioReq2->isChecked());
    Fehlertext1->setVisible(an && RadioReq2->isChecked());
}

void TLenexENMDatei::FormActivate() {
    QStringList wks = meet_.listeWkFolge;
    if (wks.isEmpty())
        for (int n = 1; n <= meet_.anzahlWettkaempfe(); ++n) wks << QString::number(n);
    VonWK->clear();
    BisWK->clear();
    VonWK->addItems(wks);
    BisWK->addItems(wks);
    VonWK->setCurrentIndex(0);
    BisWK->setCurrentIndex(BisWK->count() - 1);
    const bool iso = meet_.ctx().standard.StdDatumEuropa;
    for (ui::Wertfeld* d : {VonDatum, BisDatum}) {
        ui::brichFeldAb(d);
        ui::deklariereFeld(d, ui::Feldart::Datum, iso ? QStringLiteral("0000-00-00;1;_") : QStringLiteral("00\\.00\\.0000;1;_"));
    }
    VonDatum->setText(iso ? QStringLiteral("2023-01-01") : QStringLiteral("01.01.2023"));
    BisDatum->setText(VonDatum->angezeigt());
    ui::nichtBehalten({VonDatum, BisDatum}, ui::kNurFuerDiesenVorgang);
    QString von, bis;
    if (liesZeitraumEnm(meet_, von, bis)) {
        VonDatum->setText(von);
        BisDatum->setText(bis);
    }
    LabelDatei->clear();
    datei_.clear();
    SchalterOK->setEnabled(false);
    CheckNurNachweis->setChecked(true);
    GruppeAbweisung->hide();
    zeigeAbweisung();
}

void TLenexENMDatei::setzeDatei(const QString& pfad) {
    datei_ = pfad;
    LabelDatei->setText(SpaceOutBackslashes(QDir::toNativeSeparators(pfad)));
    SchalterOK->setEnabled(!pfad.isEmpty());
    SchalterOK->setDefault(true);
}

void TLenexENMDatei::SchalterDateiClick() {
    static QString letzterOrdner;
    const QString pfad = QFileDialog::getOpenFileName(this, QStringLiteral("Auswahl Lenex-ENM-Datei"), letzterOrdner,
                                                      QStringLiteral("Lenex ENM-Datei (*.LEF *.lef)"));
    if (pfad.isEmpty()) return;
    letzterOrdner = QFileInfo(pfad).path();
    setzeDatei(pfad);
}

bool TLenexENMDatei::pruefeZeitraum(QString& von, QString& bis) {
    const bool iso = meet_.ctx().standard.StdDatumEuropa;
    const auto vonText = VonDatum->wert(), bisText = BisDatum->wert();
    if (!vonText || !bisText) return false;
    const QDate a = datumAusEingabe(*vonText, iso), b = datumAusEingabe(*bisText, iso);
    const bool ok = a.isValid() && b.isValid() && a.year() >= 1900 && a.year() <= 2100 && b.year() >= 1900 &&
                    b.year() <= 2100 && a <= b;
    if (!ok) {
        ZeigeMeldung(QStringLiteral("Fehler im Abfragezeitraum !"), 1, 1, skOK, 0, 0, 0, 'E', 1, mrOK, true);
        const QString farbe = QStringLiteral("background-color: %1").arg(GetHintColor(1).name());
        VonDatum->setStyleSheet(farbe);
        BisDatum->setStyleSheet(farbe);
        VonDatum->setFocus();
        return false;
    }
    VonDatum->setStyleSheet(QString());
    BisDatum->setStyleSheet(QString());
    von = a.toString(QStringLiteral("yyyy-MM-dd"));
    bis = b.toString(QStringLiteral("yyyy-MM-dd"));
    return true;
}

LenexENMOptionen TLenexENMDatei::optionen() const {
    LenexENMOptionen o;
    o.vonWk = VonWK->currentIndex() + 1;
    o.bisWk = BisWK->currentIndex() + 1;
    o.meldezeitenUeberschreiben = CheckMeldezeiten->isChecked();
    o.meldungenAbweisen = CheckAbweisen->isChecked();
    o.rankingGrenze = SpinRanking->value();
    o.alleRequirements = RadioAlle->isChecked();
    o.fehlertext0 = Fehlertext0->text();
    o.fehlertext1 = Fehlertext1->text();
    return o;
}

void TLenexENMDatei::SchalterOKClick() {
    LenexENMOptionen o = optionen();
    if (!pruefeZeitraum(o.vonDatum, o.bisDatum)) return;
    QFile f(datei_);
    if (!f.open(QIODevice::ReadOnly)) {
        zeigeFehler(QStringLiteral("Die Datei\n\n") + datei_ + QStringLiteral("\n\nkann nicht gelesen werden."));
        return;
    }
    const LenexENMAntwort antwort = liesLenexENMAntwort(f.readAll());
    if (!antwort.fehler.isEmpty()) {
        zeigeFehler(antwort.fehler);
        ZeigeMeldung(QStringLiteral("Das Einlesen der Datei wurde abgebrochen."), 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
        accept();
        return;
    }
    const int r = ZeigeMeldung(QStringLiteral("ENM-Zeitnachweis für\n\n") + antwort.meetName + QStringLiteral("\n\n\n") +
                                   QStringLiteral("Sollen die Nachweise eingelesen werden ?"),
                               2, 1, skJa, skNein, 0, 0, 'C', 3, mrJa, false);
    if (r == mrJa) {
        if (o.meldungenAbweisen && QFile::exists(meet_.diskPath(kRankingErr)))
            o.alteFehlerlisteLoeschen =
                ZeigeMeldung(QStringLiteral("Fehlerliste für Bestenlisten-Ranking\nexistiert bereits !\n\nSollen diese "
                                            "Daten jetzt gelöscht werden ?"),
                             2, 1, skJa, skNein, 0, 0, 'C', 3, mrJa, false) == mrJa;
        Fortschritt->show();
        Fortschritt->setRange(0, std::max<int>(1, int(antwort.nachweise.size())));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            wendeLenexENMAn(meet_, antwort, o, [this](int pos, int) {
                Fortschritt->setValue(pos);
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
        } catch (const MeetIoError& e) {
            QApplication::restoreOverrideCursor();
            zeigeFehler(e.meldung());
            reject();
            return;
        }
        QApplication::restoreOverrideCursor();
    }
    accept();
}

} // namespace wellar
