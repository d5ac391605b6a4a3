// The ranking dialog's controls, their layout and their signals.
#include "tranglistendlg.h"

#include "print/druckername.h"

#include "feldart.h"
#include "scaling.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace wellar {

namespace {

QCheckBox* check(QWidget* p, const char* name, const QString& text) {
    auto* c = new QCheckBox(text, p);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}
QRadioButton* radio(QWidget* p, const char* name, const QString& text) {
    auto* r = new QRadioButton(text, p);
    r->setObjectName(QString::fromLatin1(name));
    return r;
}
QSpinBox* spin(QWidget* p, const char* name, int lo, int hi) {
    auto* s = new QSpinBox(p);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(lo, hi);
    return s;
}
QComboBox* combo(QWidget* p, const char* name, const QStringList& items) {
    auto* c = new QComboBox(p);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    return c;
}

QFrame* farbfeld(QWidget* p, const char* name) {
    auto* f = new QFrame(p);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::Box);
    f->setMinimumSize(40, 18);
    f->setAutoFillBackground(true);
    return f;
}

} // namespace

void TRanglistenDlg::aufbauen() {
    auto* haupt = new QGridLayout(this);

    GruppeWK = new QGroupBox(QStringLiteral(" &Wk-Auswahl "), this);
    GruppeWK->setObjectName(QStringLiteral("GruppeWK"));
    auto* gw = new QGridLayout(GruppeWK);
    vonWK = combo(GruppeWK, "vonWK", {});
    bisWK = combo(GruppeWK, "bisWK", {});
    CheckWK = new QPushButton(QStringLiteral("WK einzeln"), GruppeWK);
    CheckWK->setObjectName(QStringLiteral("CheckWK"));
    CheckWertungen = new QPushButton(QStringLiteral("WK-Wertung"), GruppeWK);
    CheckWertungen->setObjectName(QStringLiteral("CheckWertungen"));
    CheckVorlauf = check(GruppeWK, "CheckVorlauf", QStringLiteral(" Vorlauf beachten"));
    SpeedVonWK = new QPushButton(QStringLiteral("von WK"), GruppeWK);
    SpeedVonWK->setObjectName(QStringLiteral("SpeedVonWK"));
    SpeedBisWk = new QPushButton(QStringLiteral("bis WK"), GruppeWK);
    SpeedBisWk->setObjectName(QStringLiteral("SpeedBisWk"));
    // The spin box only gives the arrows: every step moves one section.
    SpinAbschnitt = spin(GruppeWK, "SpinAbschnitt", -1, 1);
    SpinAbschnitt->setToolTip(QStringLiteral("Schnellwahl eines Veranstaltungs-Abschnittes"));
    SpinAbschnitt->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    SpinAbschnitt->setFixedWidth(20);
    SpinAbschnitt->setValue(0);
    gw->addWidget(SpeedVonWK, 0, 0);
    gw->addWidget(vonWK, 0, 1);
    gw->addWidget(SpeedBisWk, 1, 0);
    gw->addWidget(bisWK, 1, 1);
    gw->addWidget(SpinAbschnitt, 0, 2, 2, 1);
    gw->addWidget(CheckWK, 2, 0);
    gw->addWidget(CheckWertungen, 2, 1);
    gw->addWidget(CheckVorlauf, 3, 0, 1, 2);
    haupt->addWidget(GruppeWK, 0, 0);

    GruppePlatz = new QGroupBox(QStringLiteral(" Platz "), this);
    auto* gp = new QHBoxLayout(GruppePlatz);
    vonPlatz = spin(GruppePlatz, "vonPlatz", 1, 999);
    bisPlatz = spin(GruppePlatz, "bisPlatz", 1, 999);
    gp->addWidget(new QLabel(QStringLiteral("von"), GruppePlatz));
    gp->addWidget(vonPlatz);
    gp->addWidget(new QLabel(QStringLiteral("bis"), GruppePlatz));
    gp->addWidget(bisPlatz);
    haupt->addWidget(GruppePlatz, 1, 0);

    auto* optionen = new QGroupBox(QStringLiteral(" Optionen "), this);
    auto* go = new QGridLayout(optionen);
    ComboAddition = combo(optionen, "ComboAddition", {QStringLiteral("Punkte-Addition"), QStringLiteral("Zeit-Addition")});
    ComboGeschlecht = combo(optionen, "ComboGeschlecht",
                            {QStringLiteral("nur männliche WK"), QStringLiteral("nur weibliche WK"), QStringLiteral("nur mixed WK"),
                             QStringLiteral("alle WK gemischt")});
    ComboStaffel = combo(optionen, "ComboStaffel",
                         {QStringLiteral("nur Einzelstarts"), QStringLiteral("nur Staffeln"), QStringLiteral("Einzelstarts & Staffeln")});
    CheckBeste = check(optionen, "CheckBeste", QStringLiteral(" nur die besten"));
    Beste = spin(optionen, "Beste", 1, 20);
    CheckMinimum = check(optionen, "CheckMinimum", QStringLiteral(" nur bei mind."));
    Minimum = spin(optionen, "Minimum", 1, 20);
    CheckNurStatusA = check(optionen, "CheckNurStatusA", QStringLiteral(" nur \"angetretene\" Einträge"));
    CheckNachEintraegenSteigend = check(optionen, "CheckNachEintraegenSteigend", QStringLiteral(" nach Einträgen steigend"));
    CheckNachEintraegenSinkend = check(optionen, "CheckNachEintraegenSinkend", QStringLiteral(" nach Einträgen sinkend"));
    CheckUmgekehrteReihenfolge = check(optionen, "CheckUmgekehrteReihenfolge", QStringLiteral(" umgekehrte Reihenfolge"));
    CheckEintraege = check(optionen, "CheckEintraege", QStringLiteral(" Anzahl der Einträge"));
    CheckAlleEintraege = check(optionen, "CheckAlleEintraege", QStringLiteral(" alle Einträge"));
    CheckAlleNamen = check(optionen, "CheckAlleNamen", QStringLiteral(" alle (20) Namen"));
    CheckVornameSeparat = check(optionen, "CheckVornameSeparat", QStringLiteral(" Vorname separat"));
    CheckSGSchluessel = check(optionen, "CheckSGSchluessel", QStringLiteral(" SG-Schlüssel"));
    CheckVereine = check(optionen, "CheckVereine", QStringLiteral(" nur spezielle Vereine"));
    CheckNamen = check(optionen, "CheckNamen", QStringLiteral(" Namen"));
    CheckVerein = check(optionen, "CheckVerein", QStringLiteral(" nach Vereinen sortiert"));
    CheckHandicaps = check(optionen, "CheckHandicaps", QStringLiteral(" Handicap"));
    SpinHandicaps = spin(optionen, "SpinHandicaps", 1, 16);
    Check_SiegerehrungsDatei = check(optionen, "Check_SiegerehrungsDatei", QStringLiteral(" Steuerdatei für Siegerehrungen"));
    CheckDatenAusDatensatzDatei = check(optionen, "CheckDatenAusDatensatzDatei", QStringLiteral(" Nutze Daten-Datei"));
    int z = 0;
    go->addWidget(ComboAddition, z, 0);
    go->addWidget(ComboGeschlecht, z, 1);
    go->addWidget(ComboStaffel, z++, 2);
    go->addWidget(CheckBeste, z, 0);
    go->addWidget(Beste, z, 1);
    go->addWidget(CheckNurStatusA, z++, 2);
    go->addWidget(CheckMinimum, z, 0);
    go->addWidget(Minimum, z, 1);
    go->addWidget(CheckUmgekehrteReihenfolge, z++, 2);
    go->addWidget(CheckNachEintraegenSteigend, z, 0);
    go->addWidget(CheckNachEintraegenSinkend, z, 1);
    go->addWidget(CheckEintraege, z++, 2);
    go->addWidget(CheckAlleEintraege, z, 0);
    go->addWidget(CheckSGSchluessel, z, 1);
    go->addWidget(CheckVornameSeparat, z++, 2);
    go->addWidget(CheckAlleNamen, z, 0);
    go->addWidget(CheckVereine, z, 1);
    go->addWidget(CheckNamen, z++, 2);
    go->addWidget(CheckVerein, z, 0);
    go->addWidget(CheckHandicaps, z, 1);
    go->addWidget(SpinHandicaps, z++, 2);
    go->addWidget(Check_SiegerehrungsDatei, z, 0, 1, 2);
    go->addWidget(CheckDatenAusDatensatzDatei, z++, 2);
    auto* schl = new QHBoxLayout;
    const QStringList schluesselItems{QStringLiteral("nicht beachten"), QStringLiteral("nur ja"), QStringLiteral("nur nein")};
    for (int i = 0; i < 5; ++i) {
        schl->addWidget(new QLabel(QStringLiteral("%1 ").arg(i + 1), optionen));
        ComboSchluessel[size_t(i)] = combo(optionen, QStringLiteral("ComboSchluessel%1").arg(i + 1).toLatin1().constData(), schluesselItems);
        schl->addWidget(ComboSchluessel[size_t(i)]);
    }
    go->addLayout(schl, z++, 0, 1, 3);
    haupt->addWidget(optionen, 2, 0, 1, 2);

    auto* wl = new QGroupBox(QStringLiteral(" Wertungen "), this);
    auto* gl = new QGridLayout(wl);
    Wertungsliste = new QListWidget(wl);
    Wertungsliste->setObjectName(QStringLiteral("Wertungsliste"));
    SchalterAnhaengen = new QPushButton(QStringLiteral("anhängen"), wl);
    SchalterAnhaengen->setObjectName(QStringLiteral("SchalterAnhaengen"));
    SchalterEinfuegen = new QPushButton(QStringLiteral("einfügen"), wl);
    SchalterEinfuegen->setObjectName(QStringLiteral("SchalterEinfuegen"));
    SchalterLoeschen = new QPushButton(QStringLiteral("löschen"), wl);
    SchalterLoeschen->setObjectName(QStringLiteral("SchalterLoeschen"));
    gl->addWidget(Wertungsliste, 0, 0, 3, 1);
    gl->addWidget(SchalterAnhaengen, 0, 1);
    gl->addWidget(SchalterEinfuegen, 1, 1);
    gl->addWidget(SchalterLoeschen, 2, 1);
    haupt->addWidget(wl, 0, 1, 2, 1);

    auto* rechts = new QVBoxLayout;
    EditUeberschrift = new QLineEdit(QStringLiteral("Rangliste"), this);
    EditUeberschrift->setObjectName(QStringLiteral("EditUeberschrift"));
    EditUeberschrift->setMaxLength(35);
    ui::deklariereFeld(EditUeberschrift, ui::Textart::Text);
    rechts->addWidget(EditUeberschrift);
    GruppeSeite = new QGroupBox(QStringLiteral(" Seite "), this);
    auto* gs = new QHBoxLayout(GruppeSeite);
    AbSeite = spin(GruppeSeite, "AbSeite", 1, 999);
    gs->addWidget(new QLabel(QStringLiteral("ab Seite"), GruppeSeite));
    gs->addWidget(AbSeite);
    rechts->addWidget(GruppeSeite);
    Druckergruppe = new QGroupBox(QStringLiteral(" Drucker "), this);
    auto* gd = new QGridLayout(Druckergruppe);
    Druckername = new QLabel(Druckergruppe);
    Druckername->setObjectName(QStringLiteral("Druckername"));
    auto* wechsel = new QPushButton(QStringLiteral("&ändern"), Druckergruppe);
    wechsel->setObjectName(QStringLiteral("Druckerwechsel"));
    Kopien = spin(Druckergruppe, "Kopien", 1, 999);
    gd->addWidget(Druckername, 0, 0, 1, 2);
    gd->addWidget(wechsel, 1, 0);
    gd->addWidget(new QLabel(QStringLiteral("Kopien"), Druckergruppe), 2, 0);
    gd->addWidget(Kopien, 2, 1);
    rechts->addWidget(Druckergruppe);
    connect(wechsel, &QPushButton::clicked, this, [this] {
        if (druckerWechsel && druckerWechsel(this)) Druckername->setText(druckernameOderPdf());
    });

    GruppeZeichensatz = new QGroupBox(QStringLiteral(" Zeichensatz "), this);
    auto* gz = new QVBoxLayout(GruppeZeichensatz);
    RadioAnsi = radio(GruppeZeichensatz, "RadioAnsi", QStringLiteral("ANSI"));
    RadioASCII437 = radio(GruppeZeichensatz, "RadioASCII437", QStringLiteral("ASCII 437"));
    RadioASCII850 = radio(GruppeZeichensatz, "RadioASCII850", QStringLiteral("ASCII 850"));
    gz->addWidget(RadioAnsi);
    gz->addWidget(RadioASCII437);
    gz->addWidget(RadioASCII850);
    rechts->addWidget(GruppeZeichensatz);
    GruppeDatensatz = new QGroupBox(QStringLiteral(" Datensatz "), this);
    auto* gdat = new QVBoxLayout(GruppeDatensatz);
    RadioCorel = radio(GruppeDatensatz, "RadioCorel", QStringLiteral("  CorelDraw"));
    RadioTextverarbeitung = radio(GruppeDatensatz, "RadioTextverarbeitung", QStringLiteral("  Textverarbeitung"));
    CheckDirektausdruck = check(GruppeDatensatz, "CheckDirektausdruck", QStringLiteral("  Direktausdruck"));
    CheckTextqualifizierer = check(GruppeDatensatz, "CheckTextqualifizierer", QStringLiteral("  Textqualifizierer"));
    gdat->addWidget(RadioCorel);
    gdat->addWidget(RadioTextverarbeitung);
    gdat->addWidget(CheckDirektausdruck);
    gdat->addWidget(CheckTextqualifizierer);
    rechts->addWidget(GruppeDatensatz);
    GruppeDateiart = new QGroupBox(QStringLiteral(" Datei "), this);
    auto* gda = new QVBoxLayout(GruppeDateiart);
    RadioTXTDatei = radio(GruppeDateiart, "RadioTXTDatei", QStringLiteral("TXT-Datei"));
    RadioHTMLDatei = radio(GruppeDateiart, "RadioHTMLDatei", QStringLiteral("HTML-Datei"));
    RadioDatensatzDatei = radio(GruppeDateiart, "RadioDatensatzDatei", QStringLiteral("Daten-Datei"));
    gda->addWidget(RadioTXTDatei);
    gda->addWidget(RadioHTMLDatei);
    gda->addWidget(RadioDatensatzDatei);
    rechts->addWidget(GruppeDateiart);
    GruppeHTML = new QGroupBox(QStringLiteral(" HT&ML-Optionen "), this);
    auto* gh = new QGridLayout(GruppeHTML);
    CheckFTP = check(GruppeHTML, "CheckFTP", QStringLiteral(" FTP-Upload"));
    ShapeHintergrund = farbfeld(GruppeHTML, "ShapeHintergrund");
    SchalterHTMLHintergrund = new QPushButton(QStringLiteral("ändern"), GruppeHTML);
    SchalterHTMLHintergrund->setObjectName(QStringLiteral("SchalterHTMLHintergrund"));
    VarudEVAVidozed = check(GruppeHTML, "VarudEVAVidozed", QStringLiteral(" ZUV-Werbebanner"));
    LabelBanner = new QLabel(QStringLiteral("Banner"), GruppeHTML);
    LabelBanner->setObjectName(QStringLiteral("LabelBanner"));
    ShapeBanner = farbfeld(GruppeHTML, "ShapeBanner");
    TextBanner = new QLabel(QStringLiteral("Hintergrundfarbe"), GruppeHTML);
    TextBanner->setObjectName(QStringLiteral("TextBanner"));
    SchalterBannerHintergrund = new QPushButton(QStringLiteral("ändern"), GruppeHTML);
    SchalterBannerHintergrund->setObjectName(QStringLiteral("SchalterBannerHintergrund"));
    gh->addWidget(CheckFTP, 0, 0, 1, 3);
    gh->addWidget(new QLabel(QStringLiteral("Hintergrundfarbe"), GruppeHTML), 1, 0);
    gh->addWidget(ShapeHintergrund, 1, 1);
    gh->addWidget(SchalterHTMLHintergrund, 1, 2);
    gh->addWidget(VarudEVAVidozed, 2, 0, 1, 3);
    gh->addWidget(LabelBanner, 3, 0);
    gh->addWidget(TextBanner, 4, 0);
    gh->addWidget(ShapeBanner, 4, 1);
    gh->addWidget(SchalterBannerHintergrund, 4, 2);
    rechts->addWidget(GruppeHTML);
    GruppeUrkundenzahl = new QGroupBox(QStringLiteral(" Urkundenzahl "), this);
    auto* gu = new QVBoxLayout(GruppeUrkundenzahl);
    gu->addWidget(new QLabel(QStringLiteral("pro Datensatz"), GruppeUrkundenzahl));
    Radio_1_Urkunde = radio(GruppeUrkundenzahl, "Radio_1_Urkunde", QStringLiteral(" 1  Stück"));
    Radio_n_Urkunden = radio(GruppeUrkundenzahl, "Radio_n_Urkunden", QStringLiteral(" n  Stück"));
    Radio_n1_Urkunden = radio(GruppeUrkundenzahl, "Radio_n1_Urkunden", QStringLiteral(" n+1  Stück"));
    gu->addWidget(Radio_1_Urkunde);
    gu->addWidget(Radio_n_Urkunden);
    gu->addWidget(Radio_n1_Urkunden);
    gu->addWidget(new QLabel(QStringLiteral("n  =  Anzahl der Namen"), GruppeUrkundenzahl));
    Radio_1_Urkunde->setChecked(true);
    GruppeUrkundenzahl->setVisible(false);
    rechts->addWidget(GruppeUrkundenzahl);
    auto* profile = new QGroupBox(QStringLiteral(" Profile "), this);
    auto* gpr = new QGridLayout(profile);
    auto knopf = [profile](const char* name, const QString& text) {
        auto* b = new QPushButton(text, profile);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    ProfilLaden = knopf("ProfilLaden", QStringLiteral("Profil laden"));
    ProfilSpeichern = knopf("ProfilSpeichern", QStringLiteral("Profil speichern"));
    ProfilgruppePlanen = knopf("ProfilgruppePlanen", QStringLiteral("Profilgruppen\neinrichten"));
    ProfilgruppeStarten = knopf("ProfilgruppeStarten", QStringLiteral("Profilgruppe\nstarten"));
    gpr->addWidget(ProfilLaden, 0, 0);
    gpr->addWidget(ProfilSpeichern, 0, 1);
    gpr->addWidget(ProfilgruppePlanen, 1, 0);
    gpr->addWidget(ProfilgruppeStarten, 1, 1);
    rechts->addWidget(profile);
    LabelAnonym = new QLabel(QStringLiteral(" Anonym-Modus "), this);
    LabelAnonym->setObjectName(QStringLiteral("LabelAnonym"));
    LabelAnonym->setVisible(false);
    rechts->addWidget(LabelAnonym);

    GruppeOK = new QGroupBox(QStringLiteral(" Ausdruck "), this);
    GruppeOK->setObjectName(QStringLiteral("GruppeOK"));
    auto* gk = new QHBoxLayout(GruppeOK);
    SchalterOK = new QPushButton(QStringLiteral("OK"), GruppeOK);
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    SchalterAbbruch = new QPushButton(QStringLiteral("Ende"), GruppeOK);
    SchalterAbbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    HelpBtn = new QPushButton(QStringLiteral("&Hilfe"), GruppeOK);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    gk->addWidget(SchalterOK);
    gk->addWidget(SchalterAbbruch);
    gk->addWidget(HelpBtn);
    rechts->addWidget(GruppeOK);
    rechts->addStretch();
    haupt->addLayout(rechts, 0, 2, 3, 1);

    connect(vonWK, qOverload<int>(&QComboBox::activated), this, [this] { vonWKChange(); });
    connect(bisWK, qOverload<int>(&QComboBox::activated), this, [this] { bisWKChange(); });
    connect(vonPlatz, &QSpinBox::editingFinished, this, [this] { vonPlatzChange(); });
    connect(bisPlatz, &QSpinBox::editingFinished, this, [this] { bisPlatzChange(); });
    connect(CheckWK, &QPushButton::clicked, this, [this] { CheckWKClick(); });
    connect(CheckWertungen, &QPushButton::clicked, this, [this] { CheckWertungenClick(); });
    connect(SchalterHTMLHintergrund, &QPushButton::clicked, this, [this] { waehleFarbe(ShapeHintergrund); });
    connect(SchalterBannerHintergrund, &QPushButton::clicked, this, [this] { waehleFarbe(ShapeBanner); });
    connect(VarudEVAVidozed, &QCheckBox::toggled, this, [this] { VarudEVAVidozedClick(); });
    connect(ProfilSpeichern, &QPushButton::clicked, this, [this] { ProfilSpeichernClick(); });
    connect(ProfilLaden, &QPushButton::clicked, this, [this] { ProfilLadenClick(); });
    connect(ProfilgruppePlanen, &QPushButton::clicked, this, [this] { ProfilgruppePlanenClick(); });
    connect(ProfilgruppeStarten, &QPushButton::clicked, this, [this] { ProfilgruppeStartenClick(); });
    connect(SpeedVonWK, &QPushButton::clicked, this, [this] { SpeedVonWKClick(); });
    connect(SpeedBisWk, &QPushButton::clicked, this, [this] { SpeedBisWkClick(); });
    for (QPushButton* b : {SpeedVonWK, SpeedBisWk}) {
        connect(b, &QPushButton::pressed, this, [b] { b->setFlat(true); });
        connect(b, &QPushButton::released, this, [this] { SetzeBereichsSchalter(); });
    }
    connect(SpinAbschnitt, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
        if (v == 0) return;
        {
            const QSignalBlocker sperre(SpinAbschnitt);
            SpinAbschnitt->setValue(0);
        }
        SpinAbschnittClick(v > 0 ? 1 : -1);
    });
    connect(SchalterAnhaengen, &QPushButton::clicked, this, [this] { anhaengenClick(); });
    connect(SchalterEinfuegen, &QPushButton::clicked, this, [this] { einfuegenClick(); });
    connect(SchalterLoeschen, &QPushButton::clicked, this, [this] { loeschenClick(); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, [this] {
        viaSchalterOK = false;
        DialogSchliessen = true;
        done(QDialog::Rejected);
    });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    connect(CheckBeste, &QCheckBox::clicked, this, [this] { CheckBesteClick(); });
    // Only the user's choice reacts; a profile sets the lists without their reaction.
    connect(ComboAddition, qOverload<int>(&QComboBox::activated), this, [this] { ComboAdditionChange(); });
    connect(Beste, qOverload<int>(&QSpinBox::valueChanged), this, [this] { reagiereAuf(Steuerereignis::BesteWert); });
    connect(CheckMinimum, &QCheckBox::clicked, this, [this] { reagiereAuf(Steuerereignis::MinimumKlick); });
    connect(CheckNachEintraegenSteigend, &QCheckBox::clicked, this, [this] { reagiereAuf(Steuerereignis::NachSteigend); });
    connect(CheckNachEintraegenSinkend, &QCheckBox::clicked, this, [this] { reagiereAuf(Steuerereignis::NachSinkend); });
    connect(CheckHandicaps, &QCheckBox::toggled, this, [this] { CheckHandicapsClick(); });
    connect(CheckAlleNamen, &QCheckBox::toggled, this, [this] { reagiereAuf(Steuerereignis::AlleNamen); });
    connect(CheckAlleEintraege, &QCheckBox::clicked, this, [this] { reagiereAuf(Steuerereignis::AlleEintraege); });
    connect(ComboStaffel, qOverload<int>(&QComboBox::activated), this, [this] { ComboStaffelChange(); });
    connect(CheckDatenAusDatensatzDatei, &QCheckBox::clicked, this, [this] { CheckDatenAusDatensatzDateiClick(); });
    connect(RadioTXTDatei, &QRadioButton::clicked, this, [this] { DateiartClick(); });
    connect(RadioHTMLDatei, &QRadioButton::clicked, this, [this] { DateiartClick(); });
    connect(RadioDatensatzDatei, &QRadioButton::clicked, this, [this] { DateiartClick(); });
    connect(RadioCorel, &QRadioButton::clicked, this, [this] { reagiereAuf(Steuerereignis::Corel); });
    connect(RadioTextverarbeitung, &QRadioButton::clicked, this, [this] { reagiereAuf(Steuerereignis::Textverarbeitung); });
    connect(CheckDirektausdruck, &QCheckBox::clicked, this, [this] { reagiereAuf(Steuerereignis::Direktausdruck); });
}

} // namespace wellar
