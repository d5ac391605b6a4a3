#include "tnamendlg.h"

#include "benannt.h"
#include "dateifehler.h"
#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "hinweis.h"
#include "meet.h"
#include "personen.h"
#include "scaling.h"
#include "texte.h"
#include "thandicaps.h"
#include "tschwimmersuchen2.h"
#include "feldgrenzen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace wellar {

namespace {

template <typename F = QLineEdit>
F* edit(QWidget* eltern, const char* name, int max) {
    auto* e = benannt(new F(eltern), name);
    e->setMaxLength(max);
    return e;
}

// The points carried in are whole numbers under their mask; as times they are typed as
// digits once the field is entered (its steps). A visit under way ends.
void zeigePunkteform(ui::Wertfeld* punkte, bool zeit) {
    ui::brichFeldAb(punkte);
    if (zeit) ui::merkeFeldart(punkte, ui::Feldart::Zeit);
    else ui::deklariereFeld(punkte, ui::Feldart::Ganzzahl, QStringLiteral("0999999;1;_"));
}

} // namespace

TNamenDlg::TNamenDlg(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("NamenDlg"));
    setWindowTitle(QStringLiteral("Datenstamm des Aktiven"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* haupt = new QVBoxLayout(this);

    // Top: the person.
    auto* oben = new QGridLayout;
    LabelFamilienname = new QLabel(QStringLiteral(" &Familienname"), this);
    EFamilienname = edit(this, "EFamilienname", 25);
    EVorname = edit(this, "EVorname", 25);
    EJahrgang = benannt(new ui::Wertfeld(this), "EJahrgang");
    ui::deklariereFeld(EJahrgang, ui::Feldart::Jahr, QStringLiteral("####;1; "));
    ComboGeschlecht = benannt(new QComboBox(this), "ComboGeschlecht");
    // Filled only when the dialog shows: the box must take the width of its words then.
    ComboGeschlecht->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ComboVerein = benannt(new QComboBox(this), "ComboVerein");
    EWkPass = edit(this, "EWkPass", 25);
    ENamenzusatz = edit(this, "ENamenzusatz", 10);
    ui::alsNamensfeld(EFamilienname);
    ui::alsNamensfeld(EVorname);
    for (QLineEdit* e : {EFamilienname, EVorname, EWkPass, ENamenzusatz}) ui::deklariereFeld(e, ui::Textart::Text);
    const auto zeile = [&](int r, int c, QLabel* l, QWidget* w) {
        l->setBuddy(w);
        oben->addWidget(l, r, c);
        oben->addWidget(w, r, c + 1);
    };
    zeile(0, 0, LabelFamilienname, EFamilienname);
    zeile(1, 0, new QLabel(QStringLiteral(" Vor&name"), this), EVorname);
    zeile(2, 0, new QLabel(QStringLiteral(" &Jahrgang"), this), EJahrgang);
    zeile(3, 0, new QLabel(QStringLiteral(" &Geschlecht"), this), ComboGeschlecht);
    zeile(0, 2, new QLabel(QStringLiteral(" &Verein"), this), ComboVerein);
    zeile(1, 2, new QLabel(QStringLiteral(" ID-N&r."), this), EWkPass);
    zeile(2, 2, new QLabel(QStringLiteral(" Namen&zusatz"), this), ENamenzusatz);
    haupt->addLayout(oben);

    auto* mitte = new QHBoxLayout;
    Seiten = benannt(new QTabWidget(this), "Seiten");
    mitte->addWidget(Seiten, 1);

    // Page "Optionen".
    auto* optionen = new QWidget;
    auto* ol = new QVBoxLayout(optionen);
    CheckAbmeldung = benannt(new QCheckBox(QStringLiteral("   abge&meldet für die ganze Veranstaltung"), optionen), "CheckAbmeldung");
    CheckKeinePunkte = benannt(new QCheckBox(QStringLiteral("   &keine Punkte für diesen Aktiven"), optionen), "CheckKeinePunkte");
    auto* loeschZeile = new QHBoxLayout;
    CheckLoeschen = benannt(new QCheckBox(QStringLiteral("   &Datenstamm löschen"), optionen), "CheckLoeschen");
    LabelNichtMoeglich = benannt(new QLabel(optionen), "LabelNichtMoeglich");
    loeschZeile->addWidget(CheckLoeschen);
    loeschZeile->addWidget(LabelNichtMoeglich);
    loeschZeile->addStretch();
    GruppeGross = benannt(new QGroupBox(optionen), "GruppeGross");
    auto* gl = new QVBoxLayout(GruppeGross);
    gl->addWidget(new QLabel(QStringLiteral("Meldungen dieses Aktiven werden"), GruppeGross));
    RadioKomplett = benannt(new QRadioButton(QStringLiteral("  komplett gelöscht"), GruppeGross), "RadioKomplett");
    RadioReserviert = benannt(new QRadioButton(QStringLiteral("  für den Verein mit Platzhalter reserviert"), GruppeGross),
                              "RadioReserviert");
    RadioVerschmelzen = benannt(new QRadioButton(QStringLiteral("  mit einem anderen Aktiven besetzt"), GruppeGross),
                                "RadioVerschmelzen");
    gl->addWidget(RadioKomplett);
    gl->addWidget(RadioReserviert);
    gl->addWidget(RadioVerschmelzen);
    auto* punkte = new QGroupBox(QStringLiteral(" Punktestand vor WK 1 "), optionen);
    auto* pl = new QHBoxLayout(punkte);
    RadioPunkte = benannt(new QRadioButton(QStringLiteral(" Punkte"), punkte), "RadioPunkte");
    RadioZeiten = benannt(new QRadioButton(QStringLiteral(" Zeiten"), punkte), "RadioZeiten");
    RadioPunkte->setChecked(true);
    PunkteG = edit<ui::Wertfeld>(punkte, "PunkteG", 8);
    pl->addWidget(RadioPunkte);
    pl->addWidget(RadioZeiten);
    pl->addWidget(PunkteG);
    auto* cups = new QHBoxLayout;
    cups->addWidget(new QLabel(QStringLiteral("Rangliste"), optionen));
    for (int i = 0; i < 5; ++i) {
        CheckCup[size_t(i)] = new QCheckBox(QStringLiteral(" Schlüssel &%1").arg(i + 1), optionen);
        CheckCup[size_t(i)]->setObjectName(QStringLiteral("CheckCup%1").arg(i + 1));
        cups->addWidget(CheckCup[size_t(i)]);
    }
    ol->addWidget(CheckAbmeldung);
    ol->addWidget(CheckKeinePunkte);
    ol->addLayout(loeschZeile);
    ol->addWidget(GruppeGross);
    ol->addWidget(punkte);
    ol->addLayout(cups);
    ol->addStretch();
    Seiten->addTab(optionen, QStringLiteral("   Optionen   "));

    // Page "Handicaps".
    auto* hseite = new QWidget;
    auto* hl = new QVBoxLayout(hseite);
    auto* bezeichnungen = benannt(new QPushButton(QStringLiteral("Bezeichnungen bearbeiten"), hseite), "SchalterBezeichnungen");
    hl->addWidget(bezeichnungen);
    auto* scroll = new QScrollArea(hseite);
    auto* hinhalt = new QWidget;
    auto* hg = new QGridLayout(hinhalt);
    for (int i = 0; i < 16; ++i) {
        auto* c = new QComboBox(hinhalt);
        c->setObjectName(QStringLiteral("ComboHandicap%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        ComboHandicap[size_t(i)] = c;
        hg->addWidget(new QLabel(QStringLiteral("%1:").arg(i + 1), hinhalt), i, 0);
        hg->addWidget(c, i, 1);
    }
    scroll->setWidget(hinhalt);
    scroll->setWidgetResizable(true);
    hl->addWidget(scroll);
    Seiten->addTab(hseite, QStringLiteral("  Handicaps  "));

    // Page "Zusätze".
    auto* zseite = new QWidget;
    auto* zl = new QVBoxLayout(zseite);
    zl->addWidget(new QLabel(QStringLiteral("Trainer (Name, Vorname)   /   Gruppe"), zseite));
    ComboTrainer = benannt(new QComboBox(zseite), "ComboTrainer");
    ComboTrainer->setEditable(true);
    ComboTrainer->setInsertPolicy(QComboBox::NoInsert);
    ComboTrainer->lineEdit()->setMaxLength(40);
    zl->addWidget(ComboTrainer);
    zl->addWidget(new QLabel(QStringLiteral("Nationalitäten"), zseite));
    const QStringList nationen = nationenListe();
    for (int i = 0; i < 3; ++i) {
        auto* z = new QHBoxLayout;
        z->addWidget(new QLabel(QStringLiteral("%1. ").arg(i + 1), zseite));
        auto* c = new QComboBox(zseite);
        c->setObjectName(QStringLiteral("Combo_Nation_%1").arg(i + 1));
        c->addItems(nationen);
        ComboNation[size_t(i)] = c;
        z->addWidget(c, 1);
        zl->addLayout(z);
    }
    zl->addWidget(new QLabel(QStringLiteral("Meldegeld-Verwendungszweck"), zseite));
    EVerwendungszweck = edit(zseite, "EVerwendungszweck", 70);
    zl->addWidget(EVerwendungszweck);
    CheckAnonym = benannt(new QCheckBox(QStringLiteral("   anonymisieren "), zseite), "CheckAnonym");
    zl->addWidget(CheckAnonym);
    zl->addStretch();
    Seiten->addTab(zseite, QStringLiteral("     Zusätze     "));

    // Page "DBS".
    auto* dseite = new QWidget;
    auto* dl = new QFormLayout(dseite);
    EWkPassDBS = edit(dseite, "EWkPassDBS", 25);
    EWkPassIPC = edit(dseite, "EWkPassIPC", 25);
    EExceptions = edit(dseite, "EExceptions", 70);
    for (QLineEdit* e : {EVerwendungszweck, EWkPassDBS, EWkPassIPC, EExceptions}) ui::deklariereFeld(e, ui::Textart::Text);
    dl->addRow(QStringLiteral(" DBS - ID-Nr."), EWkPassDBS);
    dl->addRow(QStringLiteral(" IPC - ID-Nr."), EWkPassIPC);
    dl->addRow(QStringLiteral(" DBS - Exceptions"), EExceptions);
    Seiten->addTab(dseite, QStringLiteral("        DBS        "));

    // Group "speichern".
    auto* speichern = new QGroupBox(QStringLiteral(" speichern "), this);
    auto* sl = new QVBoxLayout(speichern);
    OKBtn = benannt(new QPushButton(speichern), "OKBtn");
    ui::setzeSchalterKind(OKBtn, skOK);
    OKBtn->setText(QStringLiteral("&OK"));
    SchalterEnde = benannt(new QPushButton(speichern), "SchalterEnde");
    ui::setzeSchalterKind(SchalterEnde, skEnde);
    SchalterEnde->setText(QStringLiteral("OK &&\n&Ende"));
    CancelBtn = benannt(new QPushButton(speichern), "CancelBtn");
    ui::setzeSchalterKind(CancelBtn, skAbbruch);
    CancelBtn->setText(QStringLiteral("&Abbruch"));
    auto* hilfe = benannt(new QPushButton(speichern), "HelpBtn");
    ui::setzeSchalterKind(hilfe, skHilfe);
    for (auto* k : {OKBtn, SchalterEnde, CancelBtn, hilfe}) sl->addWidget(k);
    sl->addStretch();
    mitte->addWidget(speichern);
    haupt->addLayout(mitte);
    OKBtn->setDefault(true);

    connect(OKBtn, &QPushButton::clicked, this, &TNamenDlg::OKBtnClick);
    connect(SchalterEnde, &QPushButton::clicked, this, &TNamenDlg::SchalterEndeClick);
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        Neustart = false;
        reject();
    });
    connect(hilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Aktivendialog")); });
    connect(CheckLoeschen, &QCheckBox::clicked, this, &TNamenDlg::CheckLoeschenClick);
    connect(ComboGeschlecht, &QComboBox::activated, this, &TNamenDlg::ComboGeschlechtChange);
    connect(bezeichnungen, &QPushButton::clicked, this, &TNamenDlg::BezeichnungenBearbeitenClick);
    connect(RadioPunkte, &QRadioButton::clicked, this, &TNamenDlg::RadioPunkteClick);
    connect(RadioZeiten, &QRadioButton::clicked, this, &TNamenDlg::RadioPunkteClick);
    connect(CheckAbmeldung, &QCheckBox::clicked, this, [this](bool an) {
        if (Start) return;
        if (an)
            zeigeHinweis(QStringLiteral("Alle Meldungen dieses Aktiven werden bei OK\nautomatisch abgemeldet."), 1);
        else
            zeigeHinweis(QStringLiteral("Alle Meldungen dieses Aktiven werden bei OK\nzu Abmeldungen von Einzelstrecken.\n\n"
                                        "Eventuell sind diese Abmeldungen einzeln zu löschen."),
                         3);
    });
    // A control that failed a check gets its normal colour back when it is left or
    // its choice changes.
    for (QLineEdit* f : std::initializer_list<QLineEdit*>{EFamilienname, EVorname, EJahrgang})
        ui::mitFeldschritten(f, {}, [f] {
            f->setPalette(QPalette());
            return true;
        });
    for (QComboBox* c : {ComboGeschlecht, ComboVerein})
        connect(c, &QComboBox::currentIndexChanged, c, [c] { c->setPalette(QPalette()); });
    // Some clubs' registration numbers are digits only: the club chosen decides on entering.
    ui::mitFeldschritten(
        EWkPass,
        [this] {
            bool ziffern = false;
            ohneDateifehler([&] { ziffern = nurZiffernImWkPass(meet_, ComboVerein->currentText()); });
            EWkPass->setValidator(ziffern ? new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), EWkPass)
                                          : nullptr);
        },
        [this] {
            EWkPass->setPalette(QPalette());
            return true;
        });
    // Trainers are kept in capitals.
    ui::deklariereFeld(ComboTrainer, ui::Textart::Text);
    ui::inGrossbuchstaben(ComboTrainer);
    // The points carried in; in time mode the field takes a time typed as digits.
    ui::deklariereFeld(PunkteG, ui::Feldart::Ganzzahl);
    ui::mitFeldschritten(
        PunkteG,
        [this] {
            if (RadioZeiten->isChecked()) ui::BeginTimeEdit(PunkteG, Zeitform::Minuten);
        },
        [this] {
            if (!RadioZeiten->isChecked() || PunkteG->inputMask().isEmpty()) return true;
            return ui::EndTimeEdit(PunkteG, Zeitform::Minuten);
        });

    waehleUebernehmer = [this](int negativ) -> std::optional<int> {
        TSchwimmerSuchen2 suche(meet_, this);
        suche.Scalieren();
        suche.NegativName = negativ;
        if (suche.exec() != QDialog::Accepted || suche.AuswahlName <= 0) return std::nullopt;
        return suche.AuswahlName;
    };
}

void TNamenDlg::Scalieren() {
    ui::Scalieren(this);
    LabelNichtMoeglich->setText(QStringLiteral("nicht möglich\n(siehe Hilfe-Text)"));
}

void TNamenDlg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

TNamenDlg::~TNamenDlg() {
    // The field steps read this dialog's controls: no step may run once they are gone.
    for (QLineEdit* f : schrittfelder()) ui::brichFeldAb(f);
}

QList<QLineEdit*> TNamenDlg::schrittfelder() const {
    return {EFamilienname, EVorname, EJahrgang, EWkPass, PunkteG};
}

void TNamenDlg::zuruecksetzen() {
    // The values are shown anew: a visit under way ends without its leaving step.
    for (QLineEdit* f : schrittfelder()) ui::brichFeldAb(f);
    Seiten->setCurrentIndex(0);
    EFamilienname->setText(QStringLiteral("Familienname"));
    EVorname->setText(QStringLiteral("Vorname"));
    EJahrgang->setText(QStringLiteral("1900"));
    for (auto* e : {EWkPass, EWkPassDBS, EWkPassIPC, EExceptions, ENamenzusatz, EVerwendungszweck}) {
        e->clear();
        e->setEnabled(true);
        e->setPalette(QPalette());
    }
    for (QWidget* w : std::initializer_list<QWidget*>{EFamilienname, EVorname, EJahrgang, ComboGeschlecht, ComboVerein})
        w->setPalette(QPalette());
    ComboGeschlecht->clear();
    ComboVerein->clear();
    ComboTrainer->clear();
    for (auto* c : CheckCup) c->setChecked(false);
    setzeStaffel(false);
    CheckLoeschen->setChecked(false);
    CheckLoeschen->setEnabled(true);
    LabelNichtMoeglich->hide();
    GruppeGross->hide();
    RadioKomplett->setAutoExclusive(false);
    RadioReserviert->setAutoExclusive(false);
    RadioVerschmelzen->setAutoExclusive(false);
    RadioKomplett->setChecked(false);
    RadioReserviert->setChecked(false);
    RadioVerschmelzen->setChecked(false);
    RadioKomplett->setAutoExclusive(true);
    RadioReserviert->setAutoExclusive(true);
    RadioVerschmelzen->setAutoExclusive(true);
    // A new person starts without nations and anonymisation.
    for (auto* c : ComboNation) c->setCurrentIndex(0);
    CheckAnonym->setChecked(false);
}

void TNamenDlg::fuelleHandicaps(const std::array<int, 16>& auswahl) {
    QStringList klassen;
    ohneDateifehler([&] { klassen = LiesHandicapKlassen(meet_); });
    for (int i = 0; i < 16; ++i) {
        QComboBox* c = ComboHandicap[size_t(i)];
        c->clear();
        c->addItems(klassen);
        c->setCurrentIndex(auswahl[size_t(i)] < c->count() ? auswahl[size_t(i)] : -1);
    }
}

void TNamenDlg::FormActivate() {
    Start = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    zuruecksetzen();
    const Namensatz p = meet_.puffer().name;
    std::array<int, 16> hc{};
    for (int i = 0; i < 16; ++i) hc[size_t(i)] = p.Handicap[size_t(i + 1)];
    fuelleHandicaps(hc);
    const bool neu = p.SatzNr == 0;
    SchalterEnde->setVisible(neu);
    SchalterEnde->setEnabled(neu);
    AktivenName = p.SatzNr;
    const bool pflege = meet_.ctx().Datenstammpflege;
    CheckLoeschen->setVisible(pflege && !neu);
    CheckAbmeldung->setVisible(pflege && !neu);
    CheckKeinePunkte->setVisible(pflege && !neu);
    ComboGeschlecht->addItems(kGeschlechtItems);
    ComboGeschlecht->setCurrentIndex(-1);
    AktivenEingabe e;
    ohneDateifehler([&] {
        ComboVerein->addItems(vereinsListe(meet_));
        ComboVerein->model()->sort(0);
        e = ladeAktiven(meet_, p, RadioZeiten->isChecked());
    });
    gelesen_ = e.gelesen;
    gelesen2_ = e.gelesen2;
    ComboVerein->setCurrentIndex(ComboVerein->findText(AktuellBenutzterVerein));
    CheckAbmeldung->setChecked(e.abmeldung);
    CheckKeinePunkte->setChecked(e.keinePunkte);
    zeigePunkteform(PunkteG, RadioZeiten->isChecked());
    PunkteG->setText(e.punkte);
    PunkteG->setModified(false);
    if (!neu) {
        EFamilienname->setText(e.familienname);
        EVorname->setText(e.vorname);
        EJahrgang->setText(e.jahrgang);
        EWkPass->setText(e.wkPass);
        ENamenzusatz->setText(e.namenzusatz);
        for (int i = 0; i < 5; ++i) CheckCup[size_t(i)]->setChecked(e.rangCup[size_t(i)]);
        ComboGeschlecht->setCurrentIndex(e.geschlecht);
        if (e.geschlecht == 3) setzeStaffel(true);
        CheckAnonym->setChecked(e.anonym);
        EWkPassDBS->setText(e.wkPassDBS);
        EWkPassIPC->setText(e.wkPassIPC);
        EExceptions->setText(e.exceptions);
        EVerwendungszweck->setText(e.verwendungszweck);
        ohneDateifehler([&] { ComboTrainer->addItems(trainerListe(meet_)); });
        ComboTrainer->model()->sort(0);
        ComboTrainer->setEditText(e.trainer);
        for (int i = 0; i < 3; ++i) ComboNation[size_t(i)]->setCurrentIndex(nationIndex(e.nationen[size_t(i)]));
        bool mitglied = false;
        if (CheckLoeschen->isVisible() || pflege)
            ohneDateifehler([&] { mitglied = IstStaffelteilnehmer(meet_, p.SatzNr); });
        if (pflege && mitglied) {
            CheckLoeschen->setEnabled(false);
            LabelNichtMoeglich->show();
        }
    } else {
        ComboTrainer->setEditText(QString());
    }
    QApplication::restoreOverrideCursor();
    if (AktuellBenutzterVerein.isEmpty())
        ZeigeMeldung(QStringLiteral("Verein wurde verloren !"), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    EFamilienname->setFocus();
    viaSchalterOK = false;
    Neustart = false;
    Start = false;
}

void TNamenDlg::setzeStaffel(bool staffel) {
    if (staffel) {
        EVorname->clear();
        ENamenzusatz->clear();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{EVorname, EWkPass, ENamenzusatz, EWkPassDBS, EWkPassIPC})
        w->setEnabled(!staffel);
    LabelFamilienname->setText(staffel ? QStringLiteral(" &Staffelbezeichnung") : QStringLiteral(" &Familienname"));
}

void TNamenDlg::ComboGeschlechtChange() { setzeStaffel(ComboGeschlecht->currentIndex() == 3); }

void TNamenDlg::CheckLoeschenClick() {
    if (CheckLoeschen->isChecked()) {
        GruppeGross->show();
        RadioVerschmelzen->setVisible(ComboGeschlecht->currentIndex() != 3);
        RadioReserviert->setChecked(true);
        RadioReserviert->setFocus();
    } else {
        GruppeGross->hide();
        RadioKomplett->setChecked(false);
        RadioReserviert->setAutoExclusive(false);
        RadioVerschmelzen->setAutoExclusive(false);
        RadioReserviert->setChecked(false);
        RadioVerschmelzen->setChecked(false);
        RadioReserviert->setAutoExclusive(true);
        RadioVerschmelzen->setAutoExclusive(true);
    }
}

void TNamenDlg::BezeichnungenBearbeitenClick() {
    std::array<int, 16> auswahl{};
    for (int i = 0; i < 16; ++i) auswahl[size_t(i)] = ComboHandicap[size_t(i)]->currentIndex();
    {
        THandicaps h(meet_, this);
        h.Version = 'H';
        h.Scalieren();
        h.exec();
    }
    fuelleHandicaps(auswahl);
}

void TNamenDlg::RadioPunkteClick() { zeigePunkte(); }

void TNamenDlg::zeigePunkte() {
    const bool zeit = RadioZeiten->isChecked();
    zeigePunkteform(PunkteG, zeit);
    QString t;
    ohneDateifehler([&] { t = punkteText(meet_, AktivenName, zeit); });
    PunkteG->setText(t);
}

std::optional<AktivenEingabe> TNamenDlg::eingabe() {
    const auto jahrgang = EJahrgang->wert(), punkte = PunkteG->wert();
    if (!jahrgang || !punkte) return std::nullopt;
    AktivenEingabe e;
    e.familienname = EFamilienname->text();
    e.vorname = EVorname->text();
    e.jahrgang = *jahrgang;
    e.wkPass = EWkPass->text();
    e.namenzusatz = ENamenzusatz->text();
    e.geschlecht = ComboGeschlecht->currentIndex();
    e.verein = ComboVerein->currentIndex() >= 0 ? ComboVerein->currentText() : QString();
    for (int i = 0; i < 5; ++i) e.rangCup[size_t(i)] = CheckCup[size_t(i)]->isChecked();
    e.abmeldung = CheckAbmeldung->isChecked();
    e.keinePunkte = CheckKeinePunkte->isChecked();
    for (int i = 0; i < 16; ++i) e.handicap[size_t(i)] = uint8_t(std::max(0, ComboHandicap[size_t(i)]->currentIndex()));
    e.loeschen = CheckLoeschen->isChecked();
    e.loeschart = RadioKomplett->isChecked()       ? Loeschart::Komplett
                  : RadioVerschmelzen->isChecked() ? Loeschart::Verschmelzen
                                                   : Loeschart::Reserviert;
    e.punkteAlsZeit = RadioZeiten->isChecked();
    e.punkte = *punkte;
    e.anonym = CheckAnonym->isChecked();
    e.wkPassDBS = EWkPassDBS->text();
    e.wkPassIPC = EWkPassIPC->text();
    e.exceptions = EExceptions->text();
    e.verwendungszweck = EVerwendungszweck->text();
    e.trainer = ComboTrainer->currentText();
    for (int i = 0; i < 3; ++i) e.nationen[size_t(i)] = nationCode(ComboNation[size_t(i)]->currentText());
    e.gelesen = gelesen_;
    e.gelesen2 = gelesen2_;
    return e;
}

QWidget* TNamenDlg::feldVon(AktivenFeld f) const {
    switch (f) {
    case AktivenFeld::Familienname: return EFamilienname;
    case AktivenFeld::Vorname: return EVorname;
    case AktivenFeld::Jahrgang: return EJahrgang;
    case AktivenFeld::Geschlecht: return ComboGeschlecht;
    case AktivenFeld::Verein: return ComboVerein;
    case AktivenFeld::Keins: break;
    }
    return nullptr;
}

void TNamenDlg::OKBtnClick() {
    viaSchalterOK = true;
    Neustart = true;
    schliessen(mrOK);
}

void TNamenDlg::SchalterEndeClick() {
    viaSchalterOK = true;
    schliessen(mrAlle);
}

void TNamenDlg::schliessen(int ergebnis) {
    if (!viaSchalterOK) return;
    viaSchalterOK = false;
    // OK and Enter take a field's text only after its leaving step.
    for (QLineEdit* f : schrittfelder())
        if (!ui::verlasseFeld(f)) {
            Neustart = false;
            return;
        }
    const auto eingelesen = eingabe();
    if (!eingelesen) {
        Neustart = false;
        return;
    }
    const AktivenEingabe& e = *eingelesen;
    AktivenAbschluss a;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = ohneDateifehler([&] { a = schliesseAktivenDialog(meet_, AktivenName, e, waehleUebernehmer); });
    QApplication::restoreOverrideCursor();
    if (a.gelesen) {
        gelesen_ = a.gelesen;
        gelesen2_ = a.gelesen2;
    }
    if (!ok || a.ausgang == AktivenAbschluss::Offen) {
        Neustart = false;
        if (QWidget* w = feldVon(a.feld)) {
            if (a.faerben) {
                QPalette pal = w->palette();
                pal.setColor(QPalette::Base, GetHintColor(a.stufe));
                w->setPalette(pal);
            }
            // A new visit, also after Enter in the field itself: leaving it takes the colour away.
            ui::betreteFeld(w);
        }
        return;
    }
    done(ergebnis);
}

} // namespace wellar
