#include "twertungeinstellungen.h"

#include "benannt.h"
#include "eintraege.h"
#include "hinweis.h"
#include "scaling.h"
#include "wertungseinstellungen.h"
#include "wettkampf.h"
#include "wettkampfformular.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace wellar {

namespace {

QSpinBox* spin(QWidget* eltern, const char* name, int von, int bis) {
    auto* s = benannt(new QSpinBox(eltern), name);
    s->setRange(von, bis);
    return s;
}

QCheckBox* check(QWidget* eltern, const char* name, const QString& text) {
    return benannt(new QCheckBox(text, eltern), name);
}

QString betragText(double wert) { return QString::number(wert, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')); }

bool jahrOk(const QString& t, const QString& offen) {
    bool ok = false;
    const int j = t.toInt(&ok);
    return t == offen || (ok && t.size() == 4 && j >= 1900 && j <= 2100);
}

const char* const kBetragNamen[6] = {"BetragZeit", "BetragAbmGlobal", "BetragAbmEinzel", "BetragNaSt", "BetragDisqu",
                                     "BetragAufgabe"};

} // namespace

TWertungEinstellungen::TWertungEinstellungen(Meet& meet, QWidget* parent) : QDialog(parent), meet_(&meet) {
    setObjectName(QStringLiteral("TWertungEinstellungen"));
    setWindowTitle(QStringLiteral("Wertung"));
    freiwasser_ = meet.puffer().titel.Freiwasser;
    auto* haupt = new QVBoxLayout(this);
    seiten_ = benannt(new QTabWidget(this), "Seiten");
    haupt->addWidget(seiten_);

    // ---- Punkte
    auto* punkte = benannt(new QWidget(seiten_), "TPunkteDlg");
    auto* pl = new QFormLayout(punkte);
    methode_ = benannt(new QComboBox(punkte), "AuswahlPunktewertung");
    for (const auto& m : punkteMethoden()) methode_->addItem(m.text);
    pl->addRow(QStringLiteral("Punktewertung"), methode_);
    zeitM_ = benannt(new QLineEdit(punkte), "Feld1000PktZeit");
    zeitW_ = benannt(new QLineEdit(punkte), "Feld1000PktZeit2");
    pl->addRow(QStringLiteral(" 1.000-Punkte-Zeit  m: "), zeitM_);
    pl->addRow(QStringLiteral(" 1.000-Punkte-Zeit  w: "), zeitW_);
    jmk_ = benannt(new QComboBox(punkte), "AuswahlJMK");
    for (const auto& v : jugendmehrkampfVorgaben()) jmk_->addItem(v.text);
    jmk_->setCurrentIndex(-1);
    pl->addRow(QStringLiteral("Disziplin"), jmk_);
    steigung_ = benannt(new QLineEdit(punkte), "Steigung");
    abschnitt_ = benannt(new QLineEdit(punkte), "Absisse");
    pl->addRow(QStringLiteral("Steigung [m]"), steigung_);
    pl->addRow(QStringLiteral("Abschnitt [b]"), abschnitt_);
    handicap_ = spin(punkte, "SpinHandicap", 1, 16);
    pl->addRow(QStringLiteral("benutze Handicap Nr."), handicap_);
    maxPunkte_ = spin(punkte, "SpinMaxAlterspunkte", 1, 9999);
    pl->addRow(QStringLiteral("max. Punktzahl"), maxPunkte_);
    faktor_ = benannt(new QLineEdit(punkte), "E_PunkteFaktor");
    pl->addRow(QStringLiteral("Faktor"), faktor_);
    begrenzungWertung_ = spin(punkte, "SpinWertung", 0, 99);
    begrenzungVerein_ = spin(punkte, "SpinVerein", 0, 99);
    pl->addRow(QStringLiteral("auf die besten ... Plätze der Wertung (0 = alle)"), begrenzungWertung_);
    pl->addRow(QStringLiteral("auf die besten ... Schwimmer eines Vereins (0 = alle)"), begrenzungVerein_);
    seiten_->addTab(punkte, QStringLiteral("Punkte"));
    connect(methode_, &QComboBox::currentIndexChanged, this, &TWertungEinstellungen::methodeGeaendert);
    connect(jmk_, &QComboBox::activated, this, [this](int i) {
        if (i < 0) return;
        steigung_->setText(jugendmehrkampfVorgaben()[size_t(i)].steigung);
        abschnitt_->setText(jugendmehrkampfVorgaben()[size_t(i)].abschnitt);
    });

    // ---- E N M
    auto* enm = benannt(new QWidget(seiten_), "TENM_Dlg");
    auto* el = new QFormLayout(enm);
    platz_ = spin(enm, "Platz", 0, 255);
    el->addRow(QStringLiteral("ENM-pflichtig ab Platz"), platz_);
    zeit_ = benannt(new QLineEdit(enm), "Zeit");
    el->addRow(QStringLiteral("Pflichtzeit"), zeit_);
    auto* dateiZeile = new QHBoxLayout;
    ausDatei_ = check(enm, "CheckAusDatei", QStringLiteral("aus Datei"));
    datei_ = spin(enm, "SpinDatei", 1, 5);
    dateiZeile->addWidget(ausDatei_);
    dateiZeile->addWidget(datei_);
    el->addRow(dateiZeile);
    connect(ausDatei_, &QCheckBox::toggled, this, [this](bool an) {
        zeit_->setEnabled(!an);
        datei_->setEnabled(an);
    });
    erreichen_ = benannt(new QRadioButton(QStringLiteral(" erreichen"), enm), "Erreichen");
    unterbieten_ = benannt(new QRadioButton(QStringLiteral(" unterbieten"), enm), "Unterbieten");
    auto* vergleich = new QHBoxLayout;
    vergleich->addWidget(erreichen_);
    vergleich->addWidget(unterbieten_);
    el->addRow(QStringLiteral("Pflichtzeit muss"), vergleich);
    abmeldung_ = check(enm, "Abmeldung", QStringLiteral("ENM für einzelne Abmeldungen"));
    globaleAbmeldung_ = check(enm, "globaleAbmeldung", QStringLiteral("ENM für globale Abmeldungen"));
    begrenzung_ = check(enm, "Begrenzung", QStringLiteral("Jahrgänge begrenzen"));
    enmAlt_ = benannt(new QLineEdit(enm), "Alt");
    enmJung_ = benannt(new QLineEdit(enm), "Jung");
    enmAlt_->setMaxLength(4);
    enmJung_->setMaxLength(4);
    ohnePlatz_ = check(enm, "ENMohnePlatz", QStringLiteral("bei Überschreitung der Pflichtzeit keine Platzierung"));
    ohneENM_ = check(enm, "ENMohneENM", QStringLiteral("bei Überschreitung der Pflichtzeit kein ENM"));
    beiDisqu_ = check(enm, "ENMbeiDisqu", QStringLiteral("Disqualifikation ist ENM-pflichtig"));
    beiNAST_ = check(enm, "ENMbeiNAST", QStringLiteral("\"nicht am Start\" ist ENM-pflichtig"));
    beiAufgabe_ = check(enm, "ENMbeiAufgabe", QStringLiteral("\"Aufgabe\" ist ENM-pflichtig"));
    beiUeberschreitung_ = check(enm, "ENMbeiUeberschreitung", QStringLiteral("\"Zeitüberschreitung\" ist ENM-pflichtig"));
    beiUeberschreitung_->setVisible(freiwasser_);
    for (QWidget* w : {static_cast<QWidget*>(abmeldung_), static_cast<QWidget*>(globaleAbmeldung_),
                       static_cast<QWidget*>(begrenzung_)})
        el->addRow(w);
    el->addRow(QStringLiteral("ältester Jahrgang"), enmAlt_);
    el->addRow(QStringLiteral("jüngster Jahrgang"), enmJung_);
    for (QWidget* w : {static_cast<QWidget*>(ohnePlatz_), static_cast<QWidget*>(ohneENM_), static_cast<QWidget*>(beiDisqu_),
                       static_cast<QWidget*>(beiNAST_), static_cast<QWidget*>(beiAufgabe_),
                       static_cast<QWidget*>(beiUeberschreitung_)})
        el->addRow(w);
    const QString betragTexte[6] = {QStringLiteral("Betrag Pflichtzeit"), QStringLiteral("Betrag globale Abmeldung"),
                                    QStringLiteral("Betrag einzelne Abmeldung"), QStringLiteral("Betrag \"nicht am Start\""),
                                    QStringLiteral("Betrag Disqualifikation"), QStringLiteral("Betrag \"Aufgabe\"")};
    for (int i = 0; i < 6; ++i) {
        betraege_[i] = benannt(new QLineEdit(enm), kBetragNamen[i]);
        el->addRow(betragTexte[i] + QStringLiteral(" (€)"), betraege_[i]);
    }
    seiten_->addTab(enm, QStringLiteral("E N M"));

    // ---- Begrenzung des Ausdrucks
    auto* druck = benannt(new QWidget(seiten_), "TDruckbegrenzungDlg");
    auto* dl = new QFormLayout(druck);
    druckBisPlatz_ = spin(druck, "SpinDruckBisPlatz", 0, 255);
    dl->addRow(QStringLiteral("Ausdruck bis Platz (0 = alle)"), druckBisPlatz_);
    druckAlt_ = benannt(new QLineEdit(druck), "FeldDruckAlt");
    druckJung_ = benannt(new QLineEdit(druck), "FeldDruckJung");
    druckAlt_->setMaxLength(4);
    druckJung_->setMaxLength(4);
    dl->addRow(QStringLiteral("ältester Jahrgang"), druckAlt_);
    dl->addRow(QStringLiteral("jüngster Jahrgang"), druckJung_);
    unterdruecken_ = check(druck, "CheckProtokollUnterdruecken", QStringLiteral("Protokoll-Ausdruck komplett unterdrücken"));
    dl->addRow(unterdruecken_);
    seiten_->addTab(druck, QStringLiteral("Begrenzung des Ausdrucks"));

    // ---- Extras
    auto* extras = benannt(new QWidget(seiten_), "TWertungExtras");
    auto* xl = new QFormLayout(extras);
    handicapTrennung_ = check(extras, "VorgabeHandicapTrennung", QStringLiteral("Handicap-Klassen getrennt werten"));
    xl->addRow(handicapTrennung_);
    filterArt_ = benannt(new QComboBox(extras), "VorgabeNurHandicap");
    filterArt_->addItems({QStringLiteral("alle Handicaps"), QStringLiteral("nur das Handicap"),
                          QStringLiteral("alle Handicaps außer")});
    filterKlasse_ = benannt(new QComboBox(extras), "AuswahlHandicapKlasse");
    const auto klassen = meet.schadenDatei();
    if (klassen.exists())
        for (const auto& k : klassen.readAll()) filterKlasse_->addItem(k.trimmed());
    xl->addRow(QStringLiteral("Wertung für"), filterArt_);
    xl->addRow(QStringLiteral("Handicap-Klasse"), filterKlasse_);
    connect(filterArt_, &QComboBox::currentIndexChanged, this, [this](int i) { filterKlasse_->setEnabled(i > 0); });
    seiten_->addTab(extras, QStringLiteral("Extras"));

    // ---- Siegertitel
    auto* sieger = benannt(new QWidget(seiten_), "SeiteSiegertitel");
    auto* sl = new QFormLayout(sieger);
    siegertitel_ = benannt(new QComboBox(sieger), "AuswahlSiegertitel");
    sl->addRow(QStringLiteral("Siegertitel"), siegertitel_);
    neuerSiegertitel_ = benannt(new QLineEdit(sieger), "FeldNeuerSiegertitel");
    neuerSiegertitel_->setMaxLength(60);
    auto* neuKnopf = benannt(new QPushButton(QStringLiteral("&neu"), sieger), "SchalterNeuerSiegertitel");
    auto* nz = new QHBoxLayout;
    nz->addWidget(neuerSiegertitel_);
    nz->addWidget(neuKnopf);
    sl->addRow(QStringLiteral("neuer Siegertitel"), nz);
    connect(neuKnopf, &QPushButton::clicked, this, &TWertungEinstellungen::SchalterNeuerSiegertitelClick);
    seiten_->addTab(sieger, QStringLiteral("Siegertitel"));

    auto* kl = new QHBoxLayout;
    auto* ok = benannt(new QPushButton(QStringLiteral("&OK"), this), "SchalterOK");
    auto* abbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), this), "SchalterAbbruch");
    kl->addStretch();
    kl->addWidget(ok);
    kl->addWidget(abbruch);
    haupt->addLayout(kl);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (uebernehme()) accept();
    });
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    setzeWertung(leereWertung(), WkTitelSatz{});
}

void TWertungEinstellungen::Scalieren() { ui::Scalieren(this); }

void TWertungEinstellungen::fuelleSiegertitel(int auswahl) {
    siegertitel_->clear();
    siegertitel_->addItem(QStringLiteral("- ohne Siegertitel -"), 0);
    const QStringList t = siegertitel(*meet_);
    for (int i = 1; i < t.size() && i <= 255; ++i) {
        if (t.at(i).trimmed().isEmpty()) continue;
        siegertitel_->addItem(t.at(i).trimmed(), i);
        if (i == auswahl) siegertitel_->setCurrentIndex(siegertitel_->count() - 1);
    }
}

void TWertungEinstellungen::setzeWertung(const WkWertung& w, const WkTitelSatz& wk) {
    wertung_ = w;
    mixedEinzel_ = char(wk.Geschlecht) == 'X' && wk.Staffelteilnehmer == 0;
    const char code = w.Punktewertung;
    methode_->setCurrentIndex(punkteMethodeIndex(code));
    zeitM_->setText(methodeLinear(code) ? QString() : zeitAnzeige(w.PunkteM.text(), freiwasser_));
    zeitW_->setText(methodeLinear(code) ? QString() : zeitAnzeige(w.PunkteW.text(), freiwasser_));
    steigung_->setText(methodeLinear(code) ? w.PunkteM.text() : QString());
    abschnitt_->setText(methodeLinear(code) ? w.PunkteW.text() : QString());
    const int hc = handicapNrAusZeichen(w.PktWertungZusatz);
    handicap_->setValue(hc > 0 ? hc : 1);
    maxPunkte_->setValue(w.maxAltersbezPunkte > 0 ? int(w.maxAltersbezPunkte) : 1250);
    faktor_->setText(QString::number(double(w.PunkteFaktor), 'f', 6).replace(QLatin1Char('.'), QLatin1Char(',')));
    begrenzungVerein_->setValue(w.BegrenzungVerein);
    begrenzungWertung_->setValue(w.BegrenzungWertung);
    methodeGeaendert();

    platz_->setValue(w.ENMPlatz);
    const int datei = enmDateiNr(w);
    ausDatei_->setChecked(datei > 0);
    datei_->setValue(datei > 0 ? datei : 1);
    zeit_->setText(datei > 0 ? QString() : zeitAnzeige(w.ENMZeit.text(), freiwasser_));
    zeit_->setEnabled(datei == 0);
    datei_->setEnabled(datei > 0);
    (w.ENMErreichen ? erreichen_ : unterbieten_)->setChecked(true);
    abmeldung_->setChecked(w.ENMAbmeldung);
    globaleAbmeldung_->setChecked(w.ENMglobaleAbmeldung);
    begrenzung_->setChecked(w.ENMBegrenzung);
    enmAlt_->setText(w.ENMAlt.trimmed());
    enmJung_->setText(w.ENMJung.trimmed());
    ohnePlatz_->setChecked(w.ENMohnePlatz);
    ohneENM_->setChecked(w.ENMohneENM);
    beiDisqu_->setChecked(w.ENMbeiDisqu);
    beiNAST_->setChecked(w.ENMbeiNAST);
    beiAufgabe_->setChecked(w.ENMbeiAufgabe);
    beiUeberschreitung_->setChecked(w.ENMbeiUeberschreitung);
    const double betraege[6] = {w.BetragZeit, w.BetragAbmGlobal, w.BetragAbmEinzel, w.BetragNaSt, w.BetragDisqu, w.BetragAufgabe};
    for (int i = 0; i < 6; ++i) betraege_[i]->setText(betragText(betraege[i]));

    druckBisPlatz_->setValue(w.DruckBisPlatz);
    druckAlt_->setText(w.DruckAlt.trimmed());
    druckJung_->setText(w.DruckJung.trimmed());
    unterdruecken_->setChecked(w.ProtokollUnterdruecken);

    handicapTrennung_->setChecked(w.HandicapTrennung);
    filterArt_->setCurrentIndex(int(handicapFilterArt(w.HandicapBeschraenkung)));
    filterKlasse_->setCurrentIndex(std::min(handicapFilterKlasse(w.HandicapBeschraenkung), filterKlasse_->count() - 1));
    filterKlasse_->setEnabled(filterArt_->currentIndex() > 0);

    fuelleSiegertitel(w.SiegertitelNr);
}

void TWertungEinstellungen::methodeGeaendert() {
    const int i = methode_->currentIndex();
    const char code = i >= 0 ? punkteMethoden()[size_t(i)].code : char(wertung_.Punktewertung);
    zeitM_->setEnabled(methodeMitReferenzzeit(code));
    zeitW_->setEnabled(methodeMitReferenzzeit(code) && mixedEinzel_);
    steigung_->setEnabled(methodeLinear(code));
    abschnitt_->setEnabled(methodeLinear(code));
    jmk_->setEnabled(i == 20);
    handicap_->setEnabled(methodeMitHandicap(code));
    maxPunkte_->setEnabled(methodeAltersbezogen(code));
}

void TWertungEinstellungen::SchalterNeuerSiegertitelClick() {
    const int nr = siegertitelAnlegen(*meet_, neuerSiegertitel_->text());
    if (nr <= 0) return;
    neuerSiegertitel_->clear();
    fuelleSiegertitel(nr);
}

bool TWertungEinstellungen::uebernehme() {
    WkWertung w = wertung_;
    const auto fehler = [this](int seite, QWidget* feld, const QString& text) {
        zeigeFehler(text);
        seiten_->setCurrentIndex(seite);
        feld->setFocus();
        return false;
    };

    // Punkte
    const int mi = methode_->currentIndex();
    const char code = mi >= 0 ? punkteMethoden()[size_t(mi)].code : char(w.Punktewertung);
    w.Punktewertung = code;
    w.PktWertungZusatz = methodeMitHandicap(code) ? handicapNrZeichen(handicap_->value()) : ' ';
    if (methodeMitReferenzzeit(code)) {
        const QString m = zeitFeldText(zeitM_->text(), freiwasser_);
        const QString f = mixedEinzel_ ? zeitFeldText(zeitW_->text(), freiwasser_) : kNullZeit;
        if (m.isEmpty() || f.isEmpty()) return fehler(0, zeitM_, QStringLiteral("Ungültige 1.000-Punkte-Zeit !"));
        w.PunkteM.set(m);
        w.PunkteW.set(f);
    } else if (methodeLinear(code)) {
        const QString m = dezimalText8(steigung_->text()), b = dezimalText8(abschnitt_->text());
        if (m.isEmpty() || b.isEmpty()) return fehler(0, steigung_, QStringLiteral("Ungültige Geradengleichung !"));
        w.PunkteM.set(m);
        w.PunkteW.set(b);
    } else {
        w.PunkteM.set(kNullZeit);
        w.PunkteW.set(kNullZeit);
    }
    if (methodeAltersbezogen(code)) w.maxAltersbezPunkte = int16_t(maxPunkte_->value());
    QString ft = faktor_->text().trimmed();
    ft.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double faktor = ft.toDouble(&ok);
    if (!ok || faktor < 0) return fehler(0, faktor_, QStringLiteral("Ungültiger Punkte-Faktor !"));
    w.PunkteFaktor = faktor;
    w.BegrenzungVerein = uint8_t(begrenzungVerein_->value());
    w.BegrenzungWertung = uint8_t(begrenzungWertung_->value());

    // E N M
    w.ENMPlatz = uint8_t(platz_->value());
    if (ausDatei_->isChecked()) {
        setzeENMZeit(w, enmDateiText(datei_->value()));
    } else {
        const QString z = zeitFeldText(zeit_->text(), freiwasser_);
        if (z.isEmpty() || !setzeENMZeit(w, z)) return fehler(1, zeit_, QStringLiteral("Ungültige Pflichtzeit !"));
    }
    w.ENMErreichen = erreichen_->isChecked();
    w.ENMAbmeldung = abmeldung_->isChecked();
    w.ENMglobaleAbmeldung = globaleAbmeldung_->isChecked();
    const QString ea = enmAlt_->text().trimmed(), ej = enmJung_->text().trimmed();
    if (!jahrOk(ea, QStringLiteral("u.ä.")) || !jahrOk(ej, QStringLiteral("u.j.")))
        return fehler(1, enmAlt_, QStringLiteral("Beim ENM-Jahrgang sind nur \"u.ä.\", \"u.j.\"\noder Jahreszahlen von 1900 bis 2100 erlaubt !"));
    // Both ends open is no limit; a limit does not go with compulsory times from a file.
    const bool offen = ea == QStringLiteral("u.ä.") && ej == QStringLiteral("u.j.");
    w.ENMBegrenzung = begrenzung_->isChecked() && !offen && !ausDatei_->isChecked();
    w.ENMAlt.set(w.ENMBegrenzung ? ea : QStringLiteral("u.ä."));
    w.ENMJung.set(w.ENMBegrenzung ? ej : QStringLiteral("u.j."));
    w.ENMohnePlatz = ohnePlatz_->isChecked();
    w.ENMohneENM = ohneENM_->isChecked();
    w.ENMbeiDisqu = beiDisqu_->isChecked();
    w.ENMbeiNAST = beiNAST_->isChecked();
    w.ENMbeiAufgabe = beiAufgabe_->isChecked();
    w.ENMbeiUeberschreitung = freiwasser_ && beiUeberschreitung_->isChecked();
    Real48* betraege[6] = {&w.BetragZeit, &w.BetragAbmGlobal, &w.BetragAbmEinzel, &w.BetragNaSt, &w.BetragDisqu, &w.BetragAufgabe};
    for (int i = 0; i < 6; ++i) {
        QString t = betraege_[i]->text().trimmed();
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        const double betrag = t.isEmpty() ? 0.0 : t.toDouble(&ok);
        if ((!t.isEmpty() && !ok) || betrag < 0) return fehler(1, betraege_[i], QStringLiteral("Ungültiger Betrag !"));
        *betraege[i] = std::round(betrag * 100.0) / 100.0;
    }

    // Begrenzung des Ausdrucks
    const QString da = druckAlt_->text().trimmed(), dj = druckJung_->text().trimmed();
    if (!jahrOk(da, QStringLiteral("u.ä.")) || !jahrOk(dj, QStringLiteral("u.j.")))
        return fehler(2, druckAlt_, QStringLiteral("Bei den Jahrgängen sind nur \"u.ä.\", \"u.j.\"\noder Jahreszahlen von 1900 bis 2100 erlaubt !"));
    w.DruckBisPlatz = uint8_t(druckBisPlatz_->value());
    w.DruckAlt.set(da);
    w.DruckJung.set(dj);
    w.ProtokollUnterdruecken = unterdruecken_->isChecked();

    // Extras
    w.HandicapTrennung = handicapTrennung_->isChecked();
    w.HandicapBeschraenkung =
        handicapFilterWert(HandicapFilterArt(filterArt_->currentIndex()), std::max(0, filterKlasse_->currentIndex()));

    // Siegertitel
    w.SiegertitelNr = uint8_t(siegertitel_->currentData().toInt());

    wertung_ = w;
    return true;
}

} // namespace wellar
