#include "tausdruckpunktestand.h"

#include "punktestandlauf.h"

#include "events/twkauswahldialog.h"
#include "print/druckauftrag.h"
#include "print/druckername.h"
#include "protocol/protokollexportteil.h"
#include "rankings/tranglistendlg.h"

#include "dialoghelfer.h"
#include "feldart.h"
#include "hinweis.h"
#include "htmlrahmen.h"
#include "scaling.h"
#include "siegerehrung.h"
#include "standard.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace wellar {

namespace {

const char* const kGruppen[] = {
    " nur weibl. WK",
    " nur männl. WK",
    " nur mixed WK",
    " erst weibl., dann männl. WK",
    " erst weibl., dann mixed WK",
    " erst männl., dann mixed WK",
    " weibl. und männl. WK",
    " weibl. und mixed WK",
    " männl. und mixed WK",
    " erst weibl., dann männl., dann mixed WK",
    " erst weibl. und männl., dann mixed WK",
    " erst weibl. und mixed, dann männl. WK",
    " erst weibl., dann männl. und mixed WK",
    " alle WK",
};

const QString kSiegerehrungFrage = QStringLiteral(
    "Sollen   a l l e   Siegerehrungs-Einträge\n\naus dem Bereich \"Punktestand\"\n\nvorher   g e l ö s c h t   werden ?");

} // namespace

TAusdruckPunkteStand::TAusdruckPunkteStand(Meet& meet, Druckauftraege& auftraege, QWidget* parent)
    : QDialog(parent), meet_(meet), auftraege_(auftraege) {
    auto* l = new QVBoxLayout(this);
    auto* auswahl = new QGroupBox(QStringLiteral(" A&uswahl "), this);
    auto* al = new QGridLayout(auswahl);
    ComboGeschlecht = new QComboBox(auswahl);
    ComboGeschlecht->setObjectName(QStringLiteral("ComboGeschlecht"));
    for (const char* g : kGruppen) ComboGeschlecht->addItem(QString::fromUtf8(g));
    CheckGruppen = new QCheckBox(QStringLiteral("  nach Gruppen sortieren"), auswahl);
    CheckGruppen->setObjectName(QStringLiteral("CheckGruppen"));
    al->addWidget(new QLabel(QStringLiteral("Geschlecht"), auswahl), 0, 0);
    al->addWidget(ComboGeschlecht, 0, 1, 1, 2);
    al->addWidget(CheckGruppen, 1, 1, 1, 2);
    auto* berechnung = new QGroupBox(QStringLiteral("Berechnung"), auswahl);
    auto* bl = new QGridLayout(berechnung);
    RadioWKbis = new QRadioButton(QStringLiteral(" WK 1 bis WK"), berechnung);
    RadioWKbis->setObjectName(QStringLiteral("RadioWKbis"));
    bisWK = new QComboBox(berechnung);
    bisWK->setObjectName(QStringLiteral("bisWK"));
    SpinAbschnitt = new QSpinBox(berechnung);
    SpinAbschnitt->setObjectName(QStringLiteral("SpinAbschnitt"));
    SpinAbschnitt->setToolTip(QStringLiteral("Schnellwahl eines Veranstaltungs-Abschnittes"));
    SpinAbschnitt->setRange(0, 0);
    if (auto* feld = SpinAbschnitt->findChild<QLineEdit*>()) feld->setReadOnly(true);
    RadioWkEinzeln = new QRadioButton(QStringLiteral(" WK einzeln auswählen"), berechnung);
    RadioWkEinzeln->setObjectName(QStringLiteral("RadioWkEinzeln"));
    RadioRangliste = new QRadioButton(QStringLiteral(" aus der Rangliste"), berechnung);
    RadioRangliste->setObjectName(QStringLiteral("RadioRangliste"));
    bl->addWidget(RadioWKbis, 0, 0);
    bl->addWidget(bisWK, 0, 1);
    bl->addWidget(SpinAbschnitt, 0, 2);
    bl->addWidget(RadioWkEinzeln, 1, 0, 1, 3);
    bl->addWidget(RadioRangliste, 2, 0, 1, 3);
    al->addWidget(berechnung, 2, 0, 1, 3);
    EditUeberschrift = new QLineEdit(kPunktestandUeberschrift, auswahl);
    EditUeberschrift->setObjectName(QStringLiteral("EditUeberschrift"));
    EditUeberschrift->setMaxLength(35);
    ui::deklariereFeld(EditUeberschrift, ui::Textart::Text);
    al->addWidget(new QLabel(QStringLiteral("Überschrift"), auswahl), 3, 0);
    al->addWidget(EditUeberschrift, 3, 1, 1, 2);
    auto* ausgabe = new QGroupBox(QStringLiteral("Ausgabe als"), auswahl);
    auto* ag = new QHBoxLayout(ausgabe);
    RadioPunkte = new QRadioButton(QStringLiteral(" Punkte"), ausgabe);
    RadioPunkte->setObjectName(QStringLiteral("RadioPunkte"));
    RadioZeiten = new QRadioButton(QStringLiteral(" Zeiten"), ausgabe);
    RadioZeiten->setObjectName(QStringLiteral("RadioZeiten"));
    RadioPunkte->setChecked(true);
    ag->addWidget(RadioPunkte);
    ag->addWidget(RadioZeiten);
    al->addWidget(ausgabe, 4, 0, 1, 3);
    CheckSG = new QCheckBox(QStringLiteral("  SG-Schlüssel angeben"), auswahl);
    CheckSG->setObjectName(QStringLiteral("CheckSG"));
    CheckSiegerehrung = new QCheckBox(QStringLiteral("  Steuerdatei für Siegerehrungen"), auswahl);
    CheckSiegerehrung->setObjectName(QStringLiteral("CheckSiegerehrung"));
    al->addWidget(CheckSG, 5, 0, 1, 3);
    al->addWidget(CheckSiegerehrung, 6, 0, 1, 3);
    l->addWidget(auswahl);

    GruppeDrucker = new QGroupBox(QStringLiteral(" Drucker "), this);
    auto* dl = new QGridLayout(GruppeDrucker);
    abSeite = new QSpinBox(GruppeDrucker);
    abSeite->setObjectName(QStringLiteral("abSeite"));
    abSeite->setRange(1, 999);
    Druckername = new QLabel(GruppeDrucker);
    Druckerwechsel = new QPushButton(QStringLiteral("&ändern"), GruppeDrucker);
    Druckerwechsel->setObjectName(QStringLiteral("Druckerwechsel"));
    Kopien = new QSpinBox(GruppeDrucker);
    Kopien->setObjectName(QStringLiteral("Kopien"));
    Kopien->setRange(1, 999);
    dl->addWidget(new QLabel(QStringLiteral("Start mit Seite"), GruppeDrucker), 0, 0);
    dl->addWidget(abSeite, 0, 1);
    dl->addWidget(Druckername, 1, 0);
    dl->addWidget(Druckerwechsel, 1, 1);
    dl->addWidget(Kopien, 2, 0);
    dl->addWidget(new QLabel(QStringLiteral(" Kopien"), GruppeDrucker), 2, 1);
    l->addWidget(GruppeDrucker);

    GruppeDateiArt = new QGroupBox(QStringLiteral(" Datei-Art "), this);
    auto* fl = new QHBoxLayout(GruppeDateiArt);
    RadioTXT = new QRadioButton(QStringLiteral(" TXT-Datei"), GruppeDateiArt);
    RadioTXT->setObjectName(QStringLiteral("RadioTXT"));
    RadioHTML = new QRadioButton(QStringLiteral(" HTML-Datei"), GruppeDateiArt);
    RadioHTML->setObjectName(QStringLiteral("RadioHTML"));
    RadioTXT->setChecked(true);
    fl->addWidget(RadioTXT);
    fl->addWidget(RadioHTML);
    l->addWidget(GruppeDateiArt);
    GruppeDateiartU = new QGroupBox(QStringLiteral(" Date&i-Art "), this);
    auto* ul = new QVBoxLayout(GruppeDateiartU);
    RadioTextverarbeitung = new QRadioButton(QStringLiteral(" Textverarbeitung"), GruppeDateiartU);
    RadioTextverarbeitung->setObjectName(QStringLiteral("RadioTextverarbeitung"));
    RadioCorel = new QRadioButton(QStringLiteral(" CorelDraw"), GruppeDateiartU);
    RadioCorel->setObjectName(QStringLiteral("RadioCorel"));
    RadioTextverarbeitung->setChecked(true);
    CheckDirektausdruck = new QCheckBox(QStringLiteral("  Direktausdruck"), GruppeDateiartU);
    CheckDirektausdruck->setObjectName(QStringLiteral("CheckDirektausdruck"));
    CheckTextqualifizierer = new QCheckBox(QStringLiteral("  Textqualifizierer"), GruppeDateiartU);
    CheckTextqualifizierer->setObjectName(QStringLiteral("CheckTextqualifizierer"));
    for (QWidget* w : std::initializer_list<QWidget*>{RadioTextverarbeitung, RadioCorel, CheckDirektausdruck, CheckTextqualifizierer})
        ul->addWidget(w);
    l->addWidget(GruppeDateiartU);
    GruppeZeichensatz = new QGroupBox(QStringLiteral(" Zei&chensatz "), this);
    auto* zl = new QVBoxLayout(GruppeZeichensatz);
    RadioANSI = new QRadioButton(QStringLiteral("  ANSI-Zeichensatz"), GruppeZeichensatz);
    Radio437 = new QRadioButton(QStringLiteral("  ASCII-Zeichensatz 437"), GruppeZeichensatz);
    Radio850 = new QRadioButton(QStringLiteral("  ASCII-Zeichensatz 850"), GruppeZeichensatz);
    RadioANSI->setChecked(true);
    for (QRadioButton* r : {RadioANSI, Radio437, Radio850}) zl->addWidget(r);
    l->addWidget(GruppeZeichensatz);
    GruppeHTML = new QGroupBox(QStringLiteral(" HT&ML-Optionen "), this);
    auto* hl = new QGridLayout(GruppeHTML);
    auto* hgKnopf = new QPushButton(QStringLiteral("ändern"), GruppeHTML);
    hgKnopf->setObjectName(QStringLiteral("SchalterHTMLHintergrund"));
    CheckFTP = new QCheckBox(QStringLiteral(" FTP-Upload"), GruppeHTML);
    CheckFTP->setObjectName(QStringLiteral("CheckFTP"));
    CheckBanner = new QCheckBox(QStringLiteral(" ZUV-Werbebanner"), GruppeHTML);
    CheckBanner->setObjectName(QStringLiteral("CheckBanner"));
    auto* bannerKnopf = new QPushButton(QStringLiteral("ändern"), GruppeHTML);
    bannerKnopf->setObjectName(QStringLiteral("SchalterBannerHintergrund"));
    hl->addWidget(new QLabel(QStringLiteral("Hintergrund"), GruppeHTML), 0, 0);
    hl->addWidget(hgKnopf, 0, 1);
    hl->addWidget(CheckFTP, 1, 0, 1, 2);
    hl->addWidget(CheckBanner, 2, 0);
    hl->addWidget(bannerKnopf, 2, 1);
    l->addWidget(GruppeHTML);

    auto* kn = new QHBoxLayout;
    SchalterOK = new QPushButton(QStringLiteral("&OK"), this);
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    SchalterOK->setDefault(true);
    auto* abbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    kn->addWidget(SchalterOK);
    kn->addWidget(abbruch);
    kn->addWidget(hilfe);
    l->addLayout(kn);

    for (QRadioButton* r : {RadioWKbis, RadioWkEinzeln, RadioRangliste})
        connect(r, &QRadioButton::toggled, this, [this] { RadioClick(); });
    connect(SpinAbschnitt, &QSpinBox::valueChanged, this, [this](int abschnitt) {
        const QStringList& bis = meet_.listeAbschnittBis;
        if (abschnitt < 1 || abschnitt > bis.size()) return;
        bisWK->setCurrentIndex(std::clamp(bis[abschnitt - 1].trimmed().toInt() - 1, 0, bisWK->count() - 1));
    });
    connect(EditUeberschrift, &QLineEdit::editingFinished, this,
            [this] { EditUeberschrift->setText(EditUeberschrift->text().trimmed()); });
    connect(RadioTXT, &QRadioButton::toggled, this, [this](bool txt) {
        if (AusgabeAufDrucker || AusgabeInUrkunden) return;
        GruppeZeichensatz->setVisible(txt);
        GruppeHTML->setVisible(!txt);
    });
    connect(RadioCorel, &QRadioButton::toggled, this, [this] { GruppeDateiartUClick(); });
    connect(CheckDirektausdruck, &QCheckBox::toggled, this, [this](bool an) {
        if (RadioCorel->isChecked()) return;
        CheckTextqualifizierer->setEnabled(!an);
        if (an) CheckTextqualifizierer->setChecked(false);
    });
    connect(CheckBanner, &QCheckBox::toggled, bannerKnopf, &QWidget::setVisible);
    farbWahl = [this](const QColor& c) { return QColorDialog::getColor(c, this); };
    connect(hgKnopf, &QPushButton::clicked, this, [this] {
        const QColor c = farbWahl(htmlHintergrund_);
        if (c.isValid()) htmlHintergrund_ = c;
    });
    connect(bannerKnopf, &QPushButton::clicked, this, [this] {
        const QColor c = farbWahl(bannerHintergrund_);
        if (c.isValid()) bannerHintergrund_ = c;
    });
    connect(Druckerwechsel, &QPushButton::clicked, this, [this] {
        if (druckerAuswahl)
            druckerAuswahl(this);
        else {
            QPrintDialog d(&aktuellerDrucker(), this);
            d.exec();
        }
        Druckername->setText(druckernameOderPdf());
    });
    connect(SchalterOK, &QPushButton::clicked, this, [this] {
        if (SchalterOKClick()) accept();
    });
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, [this] {
        ShowHelpPage(AusgabeAufDrucker    ? QStringLiteral("Ausdruck_Punktestand")
                     : AusgabeInMedaillen ? QStringLiteral("Medaillen_aus_Punktestand")
                     : AusgabeInUrkunden  ? QStringLiteral("Urkunden_aus_Punktestand")
                                          : QStringLiteral("Punktestand_exportieren"));
    });

    wkAuswahl = [this]() -> std::optional<std::array<bool, kMaxEventsSpeicher>> {
        TWkAuswahlDialog d(meet_, this);
        d.Scalieren();
        WkAuswahlEingabe e;
        e.modus = WkAuswahlModus::Urkunden;
        e.memo = QStringList{QStringLiteral("Ausgewählte Wk-Nummern werden"), QStringLiteral("berücksichtigt.")};
        d.setzeEingabe(e);
        if (d.exec() != QDialog::Accepted) return std::nullopt;
        std::array<bool, kMaxEventsSpeicher> wahl{};
        for (int wk : d.ergebnis().wettkaempfe)
            if (wk >= 1 && wk <= kMaxEventsSpeicher) wahl[size_t(wk - 1)] = true;
        return wahl;
    };
    rangliste = [this](bool punkte) { return RanglisteFuerVereinsPunktestand(auftraege_, this, punkte); };
    dateiWahl = [this](const QString& vorschlag, const QString& filter) {
        return QFileDialog::getSaveFileName(this, QString(), vorschlag, filter);
    };
}

void TAusdruckPunkteStand::Scalieren() {
    ui::Scalieren(this);
    RadioWKbis->setChecked(true);
}

char TAusdruckPunkteStand::gruppenBuchstabe() const {
    return wellar::gruppenBuchstabe(std::max(0, ComboGeschlecht->currentIndex()), CheckGruppen->isChecked());
}

void TAusdruckPunkteStand::RadioClick() {
    const bool bis = RadioWKbis->isChecked();
    bisWK->setVisible(bis);
    SpinAbschnitt->setVisible(bis);
    if (bis) EditUeberschrift->setText(kPunktestandUeberschrift);
    EditUeberschrift->setEnabled(!bis);
}

void TAusdruckPunkteStand::GruppeDateiartUClick() {
    const bool corel = RadioCorel->isChecked();
    if (corel) {
        CheckDirektausdruck->setChecked(false);
        CheckTextqualifizierer->setChecked(false);
    } else {
        CheckDirektausdruck->setChecked(meet_.ctx().standard.StdDirektausdruckUrkunden);
    }
    CheckDirektausdruck->setEnabled(!corel);
    CheckTextqualifizierer->setEnabled(!corel && !CheckDirektausdruck->isChecked());
}

void TAusdruckPunkteStand::FormActivate() {
    const Standardeinstellungen& st = meet_.ctx().standard;
    Sitzungsschalter& ss = sitzungsschalter();
    if (AusgabeAufDrucker) setWindowTitle(QStringLiteral("Ausdruck des Punktestandes"));
    else if (AusgabeInMedaillen) setWindowTitle(QStringLiteral("Medaillen aus dem Punktestand"));
    else if (AusgabeInUrkunden) setWindowTitle(QStringLiteral("Urkunden aus dem Punktestand"));
    else setWindowTitle(QStringLiteral("Export des Punktestandes"));
    ComboGeschlecht->setCurrentIndex(13);
    bisWK->clear();
    bisWK->addItems(meet_.listeWkFolge);
    int letzter = bisWK->count() - 1;
    const int geplant = ss.PlannedJobParams.Wert1;
    if (geplant >= 1 && geplant <= bisWK->count()) letzter = geplant - 1;
    bisWK->setCurrentIndex(letzter);
    SpinAbschnitt->setRange(0, int(std::min(meet_.listeAbschnittVon.size(), meet_.listeAbschnittBis.size())));
    SpinAbschnitt->setValue(0);
    RadioClick();

    GruppeDrucker->setVisible(AusgabeAufDrucker);
    abSeite->setValue(std::clamp(auftraege_.kit().LastPrintedPageNumber + 1, 1, 999));
    Druckername->setText(druckernameOderPdf());
    Druckerwechsel->setEnabled(!(auftraege_.sammeln && auftraege_.sammeln()));
    Kopien->setValue(std::clamp(int(st.StdKopien), 1, 999));
    CheckSG->setChecked(st.StdSGSchluessel);
    if (AusgabeInMedaillen) {
        CheckSG->setChecked(false);
        CheckSG->setEnabled(false);
        CheckSiegerehrung->setChecked(ss.CheckSiegerehrungsDatei);
    }
    const bool datei = !AusgabeAufDrucker;
    GruppeDateiArt->setVisible(datei && !AusgabeInUrkunden);
    GruppeDateiartU->setVisible(AusgabeInUrkunden && !AusgabeInMedaillen);
    GruppeZeichensatz->setVisible(datei && !AusgabeInMedaillen);
    GruppeHTML->setVisible(false);
    const QRadioButton* zs = st.StdZeichensatz == '4' ? Radio437 : st.StdZeichensatz == '8' ? Radio850 : RadioANSI;
    const_cast<QRadioButton*>(zs)->setChecked(true);
    if (!AusgabeAufDrucker && !AusgabeInUrkunden) {
        (ss.CheckExportHTML ? RadioHTML : RadioTXT)->setChecked(true);
        GruppeZeichensatz->setVisible(!ss.CheckExportHTML);
        GruppeHTML->setVisible(ss.CheckExportHTML);
        CheckFTP->setChecked(ss.CheckFTP);
        CheckBanner->setChecked(st.StdWerbebanner);
        htmlHintergrund_ = QColor(QStringLiteral("#") + HtmlFarbe(st.StdHTMLHintergrund));
        bannerHintergrund_ = QColor(QStringLiteral("#") + HtmlFarbe(st.StdHTMLBannerHintergrund));
    }
    if (AusgabeInUrkunden && !AusgabeInMedaillen) {
        (st.StdDatensatzCorelDraw ? RadioCorel : RadioTextverarbeitung)->setChecked(true);
        GruppeDateiartUClick();
    }
    if (AusgabeInMedaillen) {
        RadioTextverarbeitung->setChecked(true);
        RadioANSI->setChecked(true);
        CheckDirektausdruck->setChecked(true);
    }
    if (bisWK->isVisible() && bisWK->isEnabled()) bisWK->setFocus();
    else SchalterOK->setFocus();
}

char TAusdruckPunkteStand::zeichensatz() const {
    if (AusgabeInMedaillen) return 'A';
    return Radio437->isChecked() ? '4' : Radio850->isChecked() ? '8' : 'A';
}

QString TAusdruckPunkteStand::letztesAlpha(int wk) const {
    const auto f = meet_.wkTitelDatei();
    if (wk < 1 || !f.exists() || wk >= f.count()) return QString::number(wk);
    return f.read(wk).WkNrAlpha.text().trimmed();
}

bool TAusdruckPunkteStand::SchalterOKClick() {
    Sitzungsschalter& ss = sitzungsschalter();
    if (AusgabeInMedaillen) ss.CheckSiegerehrungsDatei = CheckSiegerehrung->isChecked();
    BasisWKs.fill(false);
    QStringList hochladen;
    int letzterWk = 0;
    try {
        if (RadioWKbis->isChecked()) {
            Pkt_1_bis_WK = bisWK->currentIndex() + 1;
            letzterWk = Pkt_1_bis_WK;
        }
        const bool siegerehrung = !CheckSiegerehrung->isHidden() && CheckSiegerehrung->isChecked();
        if (siegerehrung && frageJaNein(kSiegerehrungFrage, 2)) RemoveCeremonyEntries(meet_, 'p', 0);
        if (RadioWkEinzeln->isChecked()) {
            Pkt_1_bis_WK = -1;
            const auto wahl = wkAuswahl ? wkAuswahl() : std::nullopt;
            if (!wahl) return false;
            BasisWKs = *wahl;
            for (int i = 0; i < kMaxEventsSpeicher; ++i)
                if (BasisWKs[size_t(i)]) letzterWk = i + 1;
        } else if (RadioRangliste->isChecked()) {
            Pkt_1_bis_WK = -2;
            const auto weitester = rangliste ? rangliste(RadioPunkte->isChecked()) : std::nullopt;
            if (!weitester) return false;
            letzterWk = *weitester;
        }

        PunktestandAusgabe a;
        a.bereich = Pkt_1_bis_WK;
        a.art = gruppenBuchstabe();
        a.punkte = RadioPunkte->isChecked();
        a.sgZeigen = CheckSG->isChecked();
        a.ueberschrift = RadioWKbis->isChecked() ? kPunktestandUeberschrift : EditUeberschrift->text().trimmed();
        a.auswahl = BasisWKs;
        a.siegerehrung = siegerehrung;
        a.storeCeremonyPlaces = [this](const SiegerehrungEintrag& e) { StoreCeremonyPlaces(meet_, e); };
        const QString alpha = letztesAlpha(letzterWk);

        if (AusgabeAufDrucker) {
            setEnabled(false);
            const bool ok = druckePunktestand(auftraege_, meet_, a, punktestandTitel(meet_, a.bereich, a.ueberschrift, alpha),
                                              abSeite->value(), Kopien->value());
            setEnabled(true);
            return ok;
        }

        const bool urkunden = AusgabeInUrkunden;
        const bool html = !urkunden && RadioHTML->isChecked();
        const QString filter = html ? QStringLiteral("HTML-Dateien (*.HTM *.htm);;alle Dateien (*)")
                                    : QStringLiteral("Textdateien (*.TXT *.txt);;alle Dateien (*)");
        const QString vorschlag = joinPath(ss.exportOrdner.isEmpty() ? meet_.diskPath(QStringLiteral("Export")) : ss.exportOrdner,
                                           punktestandVorschlag(urkunden, html, a.bereich, a.ueberschrift, alpha));
        QString ziel = dateiWahl ? dateiWahl(vorschlag, filter) : QString();
        if (ziel.isEmpty()) return false;
        if (QFileInfo(ziel).suffix().isEmpty()) ziel += html ? QStringLiteral(".htm") : QStringLiteral(".txt");
        ss.exportOrdner = QFileInfo(ziel).absolutePath() + QLatin1Char('/');
        QString fehler;
        if (urkunden) {
            const bool corel = !AusgabeInMedaillen && RadioCorel->isChecked();
            const bool direkt = AusgabeInMedaillen || (!corel && CheckDirektausdruck->isChecked());
            const bool qualifizierer = !AusgabeInMedaillen && CheckTextqualifizierer->isChecked();
            if (!schreibePunktestandUrkunden(meet_, ziel, zeichensatz(), a, AusgabeInMedaillen, qualifizierer, corel, &fehler)) {
                zeigeFehler(MeetIoError(ziel, fehler).meldung());
                return false;
            }
            if (direkt && QFileInfo::exists(ziel) && direktDruck)
                direktDruck(ziel, AusgabeInMedaillen);
            else
                zeigeHinweis(QStringLiteral("Die Datei wurde erfolgreich angelegt !"));
            return true;
        }
        if (html) {
            qint64 bytes = 0;
            if (!schreibePunktestandHtml(meet_, ziel, a, FarbText(htmlHintergrund_), CheckBanner->isChecked(),
                                         FarbText(bannerHintergrund_), &bytes, &fehler)) {
                zeigeFehler(MeetIoError(ziel, fehler).meldung());
                return false;
            }
            hochladen << ziel;
            bool warnung = false;
            const QString text = punktestandGroesse(bytes, &warnung);
            if (warnung) zeigeWarnung(text);
            else zeigeHinweis(text);
            if (CheckFTP->isChecked() && ftpUpload) ftpUpload(hochladen);
        } else {
            if (!schreibePunktestandText(meet_, ziel, zeichensatz(), a, &fehler)) {
                zeigeFehler(MeetIoError(ziel, fehler).meldung());
                return false;
            }
            zeigeHinweis(QStringLiteral("Die Datei wurde erfolgreich angelegt !"));
        }
        SetHtmlExportOptions(html, CheckFTP->isChecked(), ss.CheckZeitstempelHTML, ss.CheckHTMLeinzelneWK, ss.CheckVerlinken);
        return true;
    } catch (const MeetIoError& e) {
        setEnabled(true);
        zeigeFehler(e.meldung());
        return false;
    }
}

} // namespace wellar
