// The frame of the meet data dialog: building it, the caller protocol, activation,
// the OK check and the focus routing. Each page group has a file of its own
// (neueveranstaltungtitel, -bad, -kontakt, -regeln, -homepage).
#include "neueveranstaltung.h"
#include "neueveranstaltungbau.h"

#include "context.h"
#include "dashboardprofile.h"
#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "telefonfeld.h"
#include "hinweis.h"
#include "paths.h"
#include "laender.h"
#include "texte.h"
#include "recordfile.h"
#include "scaling.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace wellar::meet {

using namespace seitenbau;

NeueVeranstaltungAnbindung& neueVeranstaltungAnbindung() {
    static NeueVeranstaltungAnbindung a;
    return a;
}

TNeueVeranstaltung::TNeueVeranstaltung(ProgramContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("NeueVeranstaltung"));
    setWindowTitle(QStringLiteral("Korrektur der Veranstaltung"));
    // No system menu: the dialog closes through its buttons only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont f = font();
    f.setFamily(QStringLiteral("Arial"));
    f.setBold(true);
    setFont(f);

    TabbedNotebook1 = new QTabWidget;
    TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
    // A click on a tab takes the focus, so a start limit row left that way is known.
    TabbedNotebook1->tabBar()->setFocusPolicy(Qt::StrongFocus);

    baueSeiteTitel();
    baueSeiteBad();
    baueSeiteZusaetze();
    baueSeiteAusrichter();
    baueSeiteMeldegeld();
    baueSeiteBegrenzungen();
    baueSeiteENM();
    baueSeiteHomepage();

    auto* speichern = new QGroupBox(QStringLiteral(" speichern "));
    auto* sl = new QVBoxLayout(speichern);
    SchalterOK = new QPushButton(QStringLiteral("&OK"));
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    SchalterAbbruch = new QPushButton(QStringLiteral("&Abbruch"));
    SchalterAbbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    HelpBtn = new QPushButton(QStringLiteral("&Hilfe"));
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    for (auto* b : {SchalterOK, SchalterAbbruch, HelpBtn}) {
        b->setAutoDefault(false);
        sl->addWidget(b);
    }
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    sl->addStretch();
    auto* haupt = new QHBoxLayout(this);
    haupt->addWidget(TabbedNotebook1, 1);
    haupt->addWidget(speichern);
    resize(764, 427);

    // ---- handlers
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this, &TNeueVeranstaltung::TabbedNotebook1Click);
    connect(SchalterOK, &QPushButton::clicked, this, &TNeueVeranstaltung::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &TNeueVeranstaltung::HelpBtnClick);
    connect(Schalter_Homepage_einrichten, &QPushButton::clicked, this, [] {
        if (neueVeranstaltungAnbindung().homepageEinrichten) neueVeranstaltungAnbindung().homepageEinrichten();
        else zeigeHinweis(kNochNichtVerfuegbar);
    });
    connect(SpinBahnen, &QSpinBox::valueChanged, this, &TNeueVeranstaltung::SpinBahnenChange);
    connect(SpinTemperatur, &QSpinBox::valueChanged, this, &TNeueVeranstaltung::SpinTemperaturChange);
    connect(CheckFreiwasser, &QCheckBox::toggled, this, &TNeueVeranstaltung::CheckFreiwasserClick);
    connect(CheckDBS, &QCheckBox::toggled, this, &TNeueVeranstaltung::CheckDBSClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TNeueVeranstaltung::BitBtn1Click);
    connect(Schalter_Bad_reset, &QPushButton::clicked, this, &TNeueVeranstaltung::Schalter_Bad_resetClick);
    connect(Schalter_Ansprechpartner_reset, &QPushButton::clicked, this,
            &TNeueVeranstaltung::Schalter_Ansprechpartner_resetClick);
    connect(Schalter_Konto_reset, &QPushButton::clicked, this, &TNeueVeranstaltung::Schalter_Konto_resetClick);
    connect(Schalter_ftp_reset, &QPushButton::clicked, this, &TNeueVeranstaltung::Schalter_ftp_resetClick);
    for (QLineEdit* e : {EditBadName, EditBadStrasse, EditBadPLZ, EditBadOrt, EditBadTelefon})
        connect(e, &QLineEdit::textChanged, this, &TNeueVeranstaltung::Zeige_Gruppe_Bad_reset);
    for (QComboBox* c : {ComboBadLand, ComboBahnlaenge, ComboBahnNummerierung, ComboZeitnahme})
        connect(c, &QComboBox::currentIndexChanged, this, &TNeueVeranstaltung::Zeige_Gruppe_Bad_reset);
    for (QLineEdit* e : {EditAusrName, EditAusrStrasse, EditAusrPLZ, EditAusrOrt, EditAusrTelefon, EditAusrFax, EditAusreMail})
        connect(e, &QLineEdit::textChanged, this, &TNeueVeranstaltung::Zeige_Gruppe_Ansprechpartner_reset);
    connect(EditAusrLand, &QComboBox::currentIndexChanged, this, &TNeueVeranstaltung::Zeige_Gruppe_Ansprechpartner_reset);
    for (QLineEdit* e : {EditIBAN, EditBIC, EditKontoinhaber})
        connect(e, &QLineEdit::textChanged, this, &TNeueVeranstaltung::Zeige_Gruppe_Konto_reset);

    connect(qApp, &QApplication::focusChanged, this, &TNeueVeranstaltung::fokusGewechselt);

    Aufbau();
    deklariereFelder();
}

TNeueVeranstaltung::~TNeueVeranstaltung() {
    // The field steps read this dialog's controls: no step may run once they are gone.
    for (QLineEdit* f : schrittfelder()) ui::brichFeldAb(f);
}

void TNeueVeranstaltung::Scalieren() {
    ui::Scalieren(this);
    // Pictures of the view size; a missing file leaves the caption.
    // Buttons that show only a picture lose their stand-in caption.
    const auto bild = [](QAbstractButton* knopf, const char* datei, bool nurBild) {
        const QString pfad = ui::viewSizeDatei(QLatin1String(datei));
        if (!pfad.isEmpty() && ui::ladeSchalterBild(knopf, pfad) && nurBild) knopf->setText(QString());
    };
    bild(BitBtn1, "no_klein.bmp", true);
    for (QPushButton* k : {Schalter_Bad_reset, Schalter_Ansprechpartner_reset, Schalter_Konto_reset, Schalter_ftp_reset})
        bild(k, "retry.bmp", false);
    bild(Schalter_Homepage_einrichten, "settings_k.bmp", false);
    bild(SpeedButton1, "schloss.bmp", true);
    bild(SpeedButton2, "schloss.bmp", true);
    waehleSeite(0);
}

// ------------------------------------------------------------ caller protocol

void TNeueVeranstaltung::vorbelegen(const NeuVorbelegung& v) {
    KorrekturArt = 'N';
    satz = v.satz;
    SeiteBesucht.fill(false);
    SeiteBesucht[0] = true;
    EditAusreMail->setText(v.opt.ausreMail);
    EditKontoinhaber->setText(v.opt.kontoinhaber);
    CheckUhrzeitAusgabe->setChecked(v.opt.uhrzeitausgabe);
    CheckLauf2Fuellen->setChecked(v.opt.lauf2fuellen);
    for (QLineEdit* e : {E_Host, E_User, E_Passwort, E_Verzeichnis}) e->clear();
}

void TNeueVeranstaltung::vorbereiten(DialogModus m, const VeranstaltungDialogSatz& d, const QString& optionsDatei) {
    KorrekturArt = char(m);
    satz = d;
    optDatei = optionsDatei;
    for (QLineEdit* e : {E_Host, E_User, E_Passwort, E_Verzeichnis}) e->clear();
}

int TNeueVeranstaltung::zeige() {
    hide();
    waehleSeite(0);
    return exec();
}

VeranstaltungOptWerte TNeueVeranstaltung::optWerte() const {
    VeranstaltungOptWerte w;
    w.negativeENMGrenze = CheckNegativeENMBegrenzung->isChecked();
    w.untererBlattrand = SpinUntererRand->value();
    w.posZeitstempel = SpinZeitstempel->value();
    w.kontoinhaber = TrimBlanks(EditKontoinhaber->text()).left(50);
    w.ausreMail = TrimBlanks(EditAusreMail->text()).left(60);
    w.importAbweichend = CheckBoxImport->isChecked();
    w.importPfad = EditVerzeichnisImport->text();
    w.exportAbweichend = CheckBoxExport->isChecked();
    w.exportPfad = EditVerzeichnisExport->text();
    w.sicherungenAbweichend = CheckBoxSicherungen->isChecked();
    w.sicherungsPfad = EditVerzeichnisSicherungen->text();
    w.speedMenuProfil = ComboSpeedSchalterProfil->currentText();
    w.uhrzeitausgabe = CheckUhrzeitAusgabe->isChecked();
    w.lauf2fuellen = CheckLauf2Fuellen->isChecked();
    w.distanzProStaffelteilnehmer = CheckDistanzProStaffelteilnehmer->isChecked();
    w.zwischenzeiten50m = ComboZwischenzeiten->currentIndex() == 1;
    return w;
}

void TNeueVeranstaltung::setzeOptWerte(const VeranstaltungOptWerte& w) {
    CheckNegativeENMBegrenzung->setChecked(w.negativeENMGrenze);
    SpinUntererRand->setValue(w.untererBlattrand);
    SpinZeitstempel->setValue(w.posZeitstempel);
    EditKontoinhaber->setText(w.kontoinhaber);
    CheckBoxImport->setChecked(false);
    CheckBoxExport->setChecked(false);
    CheckBoxSicherungen->setChecked(false);
    if (w.importAbweichend) {
        CheckBoxImport->setChecked(true);
        EditVerzeichnisImport->setText(w.importPfad);
    }
    if (w.exportAbweichend) {
        CheckBoxExport->setChecked(true);
        EditVerzeichnisExport->setText(w.exportPfad);
    }
    if (w.sicherungenAbweichend) {
        CheckBoxSicherungen->setChecked(true);
        EditVerzeichnisSicherungen->setText(w.sicherungsPfad);
    }
    const int profil = ComboSpeedSchalterProfil->findText(w.speedMenuProfil);
    if (profil >= 0) ComboSpeedSchalterProfil->setCurrentIndex(profil);
    CheckUhrzeitAusgabe->setChecked(w.uhrzeitausgabe);
    CheckLauf2Fuellen->setChecked(w.lauf2fuellen);
    CheckDistanzProStaffelteilnehmer->setChecked(w.distanzProStaffelteilnehmer);
    ComboZwischenzeiten->setCurrentIndex(w.zwischenzeiten50m ? 1 : 0);
    ZZeiten_50m = w.zwischenzeiten50m;
}

// ------------------------------------------------------------------ activation

void TNeueVeranstaltung::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiv_) {
        aktiv_ = true;
        FormActivate();
    }
}

void TNeueVeranstaltung::done(int r) {
    aktiv_ = false;
    QDialog::done(r);
    FormDeactivate();
}

void TNeueVeranstaltung::keyPressEvent(QKeyEvent* e) {
    // Return does not close the form: only the OK button confirms.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(e);
}

void TNeueVeranstaltung::FormActivate() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DialogStart = true;
    const VeranstaltungTitSatz& t = satz.titel;
    const DialogModus m = modus();
    const bool neuOderBearbeiten = m == DialogModus::Neu || m == DialogModus::Bearbeiten;

    StatikOrdner->setText(QString(ctx_.veranFolder()).replace(QLatin1Char('/'), QStringLiteral(" / ")));
    EditVeranstaltung->setText(t.Veranstaltungsname.text());
    EditOrdner->setText(satz.Ordner);
    ordnerVorschlag_.clear();
    CheckDMS->setChecked(t.DMSVeranstaltung);
    CheckDMS->setEnabled(neuOderBearbeiten);
    MemoDMS->setStyleSheet(CheckDMS->isEnabled() ? QStringLiteral("color: black") : QStringLiteral("color: gray"));
    ZeigeLokalesStammverzeichnis();
    LabelStichtag->setText(
        QStringLiteral("Bitte beachten Sie eventuelle Stichtag-Regelungen\nim Laufe eines Kalenderjahres !"));

    EditVeranstalter->setText(t.Veranstalter.trimmed());
    EditAusrichter->setText(t.Ausrichter.trimmed());
    EditAusrName->setText(t.AusrName.trimmed());
    EditAusrStrasse->setText(t.AusrStrasse.trimmed());
    EditAusrPLZ->setText(t.AusrPLZ.trimmed());
    EditAusrOrt->setText(t.AusrOrt.trimmed());
    // A stored country or pool length the lists lack stays as stored.
    const bool gespeichert = m != DialogModus::Neu;
    setzeLand(EditAusrLand, t.AusrLand.text(), gespeichert);
    EditAusrTelefon->setText(t.AusrTelefon.trimmed());
    EditAusrFax->setText(t.AusrFax.trimmed());
    EditIBAN->setText(t.IBAN.trimmed().isEmpty() ? kIbanPlatzhalter : t.IBAN.trimmed());
    EditBIC->setText(t.BIC.trimmed());

    EditBadName->setText(t.BadName.text());
    EditBadStrasse->setText(t.BadStrasse.text());
    EditBadPLZ->setText(t.BadPLZ.text());
    EditBadOrt->setText(t.BadOrt.text());
    setzeLand(ComboBadLand, t.BadLand.text(), gespeichert);
    EditBadTelefon->setText(t.BadTelefon.text());
    // No entry for another length: OK then leaves it (not the length of the meet shown before).
    ComboBahnlaenge->setCurrentIndex(bahnlaengeIndex(t.Bahnlaenge));
    SpinBahnen->setValue(t.Bahnen);
    SpinTemperatur->setValue(t.Wassertemperatur);
    SpinIdNrAbAlter->setValue(t.IdNrAbAlter);
    SpinGleichmaessigkeit->setValue(t.Gleichmaessigkeit);
    ComboBahnNummerierung->setCurrentIndex(t.BahnenAbNull ? 0 : 1);

    (t.OffizielleVeranstaltung ? RadioENMOffiziell : RadioENMNichtOffiziell)->setChecked(true);
    const auto boxen = enmBoxen(t.ENMMaske);
    const std::array<QCheckBox*, 6> enm{CheckENMZeit,    CheckENMDisqu,           CheckENMnaSt,
                                        CheckENMAufgabe, CheckENMAbmeldungGlobal, CheckENMAbmeldungEinzel};
    for (size_t i = 0; i < enm.size(); ++i) enm[i]->setChecked(boxen[i]);

    ComboZeitnahme->setCurrentIndex(std::min<int>(t.Zeitnahme, 2));
    CheckFreiwasser->setChecked(t.Freiwasser);
    CheckDBS->setChecked(t.DBSVeranstaltung);
    CheckAusdruckInEnglisch->setChecked(t.AusdruckInEnglisch);
    CheckFarbdrucker->setChecked(t.Farbdrucker);
    CheckAnzahlDerLaeufe->setChecked(t.AnzahlDerLaeufe);
    CheckWkFolgeAbschnitt->setChecked(t.WkFolgeAbschnitt);
    CheckDistanzProStaffelteilnehmer->setChecked(satz.DistanzProStaffelteilnehmer);
    CheckAusuebung->setChecked(t.WkTitelAngaben & 1);
    CheckBestenliste->setChecked(t.WkTitelAngaben & 2);
    CheckVorlaufEndlauf->setChecked(t.WkTitelAngaben & 4);

    SetzeStartBeschraenkungen();

    NeueVeranstaltungOK = false;
    viaSchalterOK = false;
    for (QWidget* w : std::initializer_list<QWidget*>{EditVeranstaltung, EditVeranstalter, EditAusrichter, EditBadName,
                                                      EditBadStrasse, EditBadPLZ, EditBadOrt, ComboBadLand, EditBadTelefon,
                                                      ComboBahnlaenge, SpinBahnen, SpinTemperatur, ComboZeitnahme})
        w->setEnabled(true);
    CheckFreiwasser->setEnabled(false);

    try {
        EnsureStandardDashboardProfile(ctx_.dataFolder);
        ComboSpeedSchalterProfil->clear();
        ComboSpeedSchalterProfil->addItems(dashboardProfile(ctx_.dataFolder));
        ComboSpeedSchalterProfil->setCurrentIndex(ComboSpeedSchalterProfil->findText(QStringLiteral("Standard")));

        switch (m) {
        case DialogModus::Kopieren:
        case DialogModus::Verschieben:
        case DialogModus::Bearbeiten: {
            CheckMeetDashboardProfile(ctx_.dataFolder, RecordFile<VeranstaltungOptSatz>(optDatei));
            optGelesen = RecordFile<VeranstaltungOptSatz>(optDatei).read(0);
            const VeranstaltungOptWerte w = ladeOptWerte(optGelesen, m == DialogModus::Bearbeiten);
            setzeOptWerte(w);
            if (m == DialogModus::Bearbeiten) {
                EditAusreMail->setText(w.ausreMail);
                EditOrdner->setEnabled(false);
                CheckDBS->setEnabled(true);
                setWindowTitle(QStringLiteral("Veranstaltung bearbeiten"));
                EditVeranstaltung->setFocus();
            } else {
                for (QWidget* w2 : std::initializer_list<QWidget*>{
                         EditVeranstaltung, EditVeranstalter, EditAusrichter, EditBadName, EditBadStrasse, EditBadPLZ,
                         EditBadOrt, ComboBadLand, EditBadTelefon, ComboBahnlaenge, SpinBahnen, SpinTemperatur,
                         ComboZeitnahme, CheckDBS})
                    w2->setEnabled(false);
                setWindowTitle(m == DialogModus::Kopieren ? QStringLiteral("Veranstaltung kopieren nach")
                                                          : QStringLiteral("Veranstaltung verschieben nach"));
                ui::betreteFeld(EditOrdner);
            }
            break;
        }
        case DialogModus::Neu:
            setWindowTitle(QStringLiteral("neue Veranstaltung anlegen"));
            ui::betreteFeld(EditVeranstaltung);
            for (QCheckBox* c : {CheckNegativeENMBegrenzung, CheckAusdruckInEnglisch, CheckAusuebung, CheckBestenliste,
                                 CheckVorlaufEndlauf})
                c->setChecked(false);
            CheckFarbdrucker->setChecked(true);
            CheckWkFolgeAbschnitt->setChecked(true);
            SpinUntererRand->setValue(0);
            SpinZeitstempel->setValue(0);
            CheckFreiwasser->setEnabled(true);
            CheckDBS->setEnabled(true);
            break;
        }
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }

    LabelNegENM->setVisible(CheckNegativeENMBegrenzung->isChecked());
    ladeVergleich();
    Zeige_Gruppe_Bad_reset();
    Zeige_Gruppe_Ansprechpartner_reset();
    Zeige_Gruppe_Konto_reset();
    Lade_FTP_Daten();
    DialogStart = false;
    QApplication::restoreOverrideCursor();
}

void TNeueVeranstaltung::FormDeactivate() {
    EditVeranstaltung->setEnabled(true);
    EditBadOrt->setEnabled(true);
    EditOrdner->setEnabled(true);
}

void TNeueVeranstaltung::HelpBtnClick() {
    const char* thema = "neue_Veranstaltung";
    switch (modus()) {
    case DialogModus::Bearbeiten: thema = "Veranstaltung_bearbeiten"; break;
    case DialogModus::Kopieren: thema = "Veranstaltung_kopieren"; break;
    case DialogModus::Verschieben: thema = "Veranstaltung_verschieben"; break;
    case DialogModus::Neu: break;
    }
    // Without a hook of the caller the page opens here: the button never stays silent.
    if (neueVeranstaltungAnbindung().hilfe) neueVeranstaltungAnbindung().hilfe(QLatin1String(thema));
    else ShowHelpPage(QLatin1String(thema));
    SchalterOK->setFocus();
}

void TNeueVeranstaltung::waehleSeite(int seite) {
    seiteProgrammiert_ = true;
    TabbedNotebook1->setCurrentIndex(seite);
    seiteProgrammiert_ = false;
}

void TNeueVeranstaltung::TabbedNotebook1Click(int seite) {
    if (seiteProgrammiert_ || seite < 0) return;
    if (modus() == DialogModus::Kopieren || modus() == DialogModus::Verschieben) {
        if (seite != 0) QTimer::singleShot(0, this, [this] { waehleSeite(0); });
        return;
    }
    SeiteBesucht[size_t(seite)] = true;
}

// --------------------------------------------------------------- field colours

void TNeueVeranstaltung::setzeFarbe(QWidget* w, int stufe) {
    QPalette p = w->palette();
    // Yellow marks the field when the user's message level hid the message.
    p.setColor(QPalette::Base, meldungsStufe() < stufe ? palette().color(QPalette::Base) : QColor(Qt::yellow));
    w->setPalette(p);
}

void TNeueVeranstaltung::fensterfarbe(QWidget* w) { w->setPalette(palette()); }

void TNeueVeranstaltung::fehlerImFeld(const QString& text, int seite, QWidget* feld) {
    ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', 2, mrOK, true);
    waehleSeite(seite);
    setzeFarbe(feld, 2);
    // Entered again through the shared step, also where it has the focus already or the
    // window is not active: its leave step then ends the colour.
    ui::betreteFeld(feld);
}

// ------------------------------------------------------------------------- OK

void TNeueVeranstaltung::SchalterOKClick() {
    // OK and Enter take a field's text only after its leaving step.
    for (QLineEdit* f : schrittfelder())
        if (!ui::verlasseFeld(f)) return;
    // Every value of a wrong form is found before anything is written.
    for (ui::Wertfeld* f : findChildren<ui::Wertfeld*>())
        if (!f->wert()) return;
    viaSchalterOK = true;
    const bool ok = pruefeUndUebernehme();
    viaSchalterOK = false;
    if (ok) accept();
}

bool TNeueVeranstaltung::pruefeUndUebernehme() {
    const DialogModus m = modus();
    if (m == DialogModus::Neu) {
        // The message names the pages still to be seen, by their tab captions.
        QStringList offen;
        for (int i = 0; i < int(SeiteBesucht.size()) && i < TabbedNotebook1->count(); ++i)
            if (!SeiteBesucht[size_t(i)]) offen << QStringLiteral("\"") + TabbedNotebook1->tabText(i).trimmed() + QStringLiteral("\"");
        if (!offen.isEmpty()) {
            ZeigeMeldung(QStringLiteral("Sie haben nicht alle Seiten besucht !\n\nNoch nicht besucht: ") +
                             offen.join(QStringLiteral(", ")),
                         1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
            waehleSeite(0);
            EditVeranstaltung->setFocus();
            return false;
        }
    }
    VeranstaltungTitSatz& t = satz.titel;
    t.DMSVeranstaltung = CheckDMS->isChecked();

    const QString titel = ohneFuehrendeBlanks(EditVeranstaltung->text().left(70));
    t.Veranstaltungsname.set(titel);
    if (titel.isEmpty()) {
        fehlerImFeld(QStringLiteral("Der Titel der Veranstaltung ist ungültig !"), 0, EditVeranstaltung);
        return false;
    }
    const QString ort = ohneFuehrendeBlanks(EditBadOrt->text().left(25));
    t.Ort.set(ort);
    if (ort.isEmpty()) {
        fehlerImFeld(QStringLiteral("Der Ort der Veranstaltung ist ungültig !"), 1, EditBadOrt);
        return false;
    }
    const QString name = TrimBlanks(EditAusrName->text()).left(40);
    t.AusrName.set(name);
    if (name.isEmpty()) {
        fehlerImFeld(QStringLiteral("Der Name des Ansprechpartners\ndieser Veranstaltung ist ungültig !"), 3, EditAusrName);
        return false;
    }
    QString verzeichnis = E_Verzeichnis->text();
    const FtpEingabePruefung ftpPruefung = pruefeFtpEingaben(E_Host->text(), E_User->text(), E_Passwort->text(), verzeichnis);
    if (!TrimBlanks(E_Host->text()).isEmpty()) E_Verzeichnis->setText(verzeichnis);
    if (!ftpPruefung.ok()) {
        QLineEdit* feld = ftpPruefung.feld == FtpEingabePruefung::benutzer   ? E_User
                          : ftpPruefung.feld == FtpEingabePruefung::passwort ? E_Passwort
                                                                             : E_Verzeichnis;
        fehlerImFeld(ftpPruefung.meldung, 7, feld);
        return false;
    }

    BegrenzungsFehler = false;
    for (int n = 1; n <= kStartLimitZeilen && !BegrenzungsFehler; ++n) {
        JgGruppeExit(n);
        if (!BegrenzungsFehler) AbschnittGruppeExit(n);
    }
    if (BegrenzungsFehler) return false;

    satz.Ordner = EditOrdner->text().toUpper().left(16);
    ordnerAngelegt_ = false;
    if (m != DialogModus::Bearbeiten) {
        if (!PruefeOrdnerName(satz.Ordner, ctx_.veranFolder(), m)) {
            waehleSeite(0);
            // Entering the field proposes a name; the focus may come back only with
            // the window's activation, which the field handlers leave alone.
            EditOrdnerEnter();
            EditOrdner->setFocus();
            return false;
        }
        ordnerAngelegt_ = m == DialogModus::Neu;
    }

    t.Veranstalter.set(TrimBlanks(EditVeranstalter->text()).left(40));
    t.Ausrichter.set(TrimBlanks(EditAusrichter->text()).left(40));
    t.AusrStrasse.set(TrimBlanks(EditAusrStrasse->text()).left(40));
    t.AusrPLZ.set(TrimBlanks(EditAusrPLZ->text()).left(40));
    t.AusrOrt.set(TrimBlanks(EditAusrOrt->text()).left(40));
    t.AusrLand.set(EditAusrLand->currentText().left(40));
    t.AusrTelefon.set(TrimBlanks(EditAusrTelefon->text()).left(40));
    t.AusrFax.set(TrimBlanks(EditAusrFax->text()).left(40));
    const QString iban = ibanText();
    if (iban == kIbanPlatzhalter) t.IBAN.set(QStringLiteral("   "));
    else t.IBAN.set(iban.left(40));
    t.BIC.set(TrimBlanks(EditBIC->text()).left(40));
    t.BadName.set(TrimBlanks(EditBadName->text()).left(40));
    t.BadStrasse.set(TrimBlanks(EditBadStrasse->text()).left(40));
    t.BadPLZ.set(TrimBlanks(EditBadPLZ->text()).left(40));
    t.BadOrt.set(TrimBlanks(EditBadOrt->text()).left(40));
    t.BadLand.set(ComboBadLand->currentText().left(40));
    t.BadTelefon.set(TrimBlanks(EditBadTelefon->text()).left(40));
    if (ComboBahnlaenge->currentIndex() >= 0) t.Bahnlaenge = unsigned(bahnlaengeAusIndex(ComboBahnlaenge->currentIndex()));
    t.Bahnen = unsigned(SpinBahnen->value());
    t.BahnenAbNull = ComboBahnNummerierung->currentIndex() == 0;
    t.Wassertemperatur = unsigned(SpinTemperatur->value());
    t.Zeitnahme = unsigned(std::max(0, ComboZeitnahme->currentIndex()));
    t.IdNrAbAlter = unsigned(SpinIdNrAbAlter->value());
    t.Gleichmaessigkeit = unsigned(SpinGleichmaessigkeit->value());
    t.Freiwasser = CheckFreiwasser->isChecked();
    t.DBSVeranstaltung = CheckDBS->isChecked();
    t.AusdruckInEnglisch = CheckAusdruckInEnglisch->isChecked();
    t.Farbdrucker = CheckFarbdrucker->isChecked();
    t.AnzahlDerLaeufe = CheckAnzahlDerLaeufe->isChecked();
    t.WkFolgeAbschnitt = CheckWkFolgeAbschnitt->isChecked();
    satz.DistanzProStaffelteilnehmer = CheckDistanzProStaffelteilnehmer->isChecked();
    t.WkTitelAngaben = unsigned((CheckAusuebung->isChecked() ? 1 : 0) + (CheckBestenliste->isChecked() ? 2 : 0) +
                                (CheckVorlaufEndlauf->isChecked() ? 4 : 0));
    t.OffizielleVeranstaltung = RadioENMOffiziell->isChecked();
    t.ENMMaske = uint16_t(enmMaske({CheckENMZeit->isChecked(), CheckENMDisqu->isChecked(), CheckENMnaSt->isChecked(),
                                    CheckENMAufgabe->isChecked(), CheckENMAbmeldungGlobal->isChecked(),
                                    CheckENMAbmeldungEinzel->isChecked()}));

    if (m == DialogModus::Neu || m == DialogModus::Bearbeiten) {
        if (!Speichere_FTP_Daten() || !SpeichereStartBeschraenkungen()) {
            // A new meet's folder holds nothing else yet: it goes, so OK can be pressed again.
            if (ordnerAngelegt_) QDir(joinPath(ctx_.veranFolder(), satz.Ordner)).removeRecursively();
            return false;
        }
    }
    NeueVeranstaltungOK = true;
    return true;
}

// -------------------------------------------------------- standard comparisons

void TNeueVeranstaltung::ladeVergleich() {
    try {
        vergleich_ = ladeVergleichswerte(ctx_);
    } catch (const MeetIoError& e) {
        vergleich_ = StandardVergleichswerte{ctx_.standard, {}};
        zeigeFehler(e.meldung());
    }
}

// -------------------------------------------------------------- field handlers

QList<QLineEdit*> TNeueVeranstaltung::schrittfelder() const {
    return {EditOrdner,    EditBadTelefon,        EditAusrTelefon,       EditAusrFax,
            EditAusreMail, EditVerzeichnisImport, EditVerzeichnisExport, EditVerzeichnisSicherungen,
            EditVeranstaltung, EditBadOrt,         EditAusrichter,        EditAusrName,
            E_User,        E_Passwort,            E_Verzeichnis};
}

// Every field's entering and leaving step. A step run while another one shows its
// message (imHandler_) does nothing; leaving towards Abbruch checks nothing.
void TNeueVeranstaltung::deklariereFelder() {
    const auto schritt = [this](QLineEdit* f, std::function<void()> betreten, std::function<bool()> verlassen) {
        ui::mitFeldschritten(
            f,
            [this, betreten] {
                if (betreten && !imHandler_) betreten();
            },
            [this, verlassen] {
                if (imHandler_ || QApplication::focusWidget() == SchalterAbbruch) return true;
                imHandler_ = true;
                const bool ok = verlassen();
                imHandler_ = false;
                return ok;
            });
    };
    schritt(EditOrdner, [this] { EditOrdnerEnter(); },
            [this] {
                ZeigeLokalesStammverzeichnis();
                return true;
            });
    // A phone number entered shows the country's code in place of "???", with the
    // cursor behind it; left, it is written internationally or refused.
    for (auto [f, land] : {std::pair{EditBadTelefon, ComboBadLand}, std::pair{EditAusrTelefon, EditAusrLand},
                           std::pair{EditAusrFax, EditAusrLand}}) {
        schritt(
            f, [f, land] { ui::betreteTelefonfeld(f, landesVorwahl(land->currentText())); },
            [f, land] { return ui::verlasseTelefonfeld(f, landesVorwahl(land->currentText())); });
        ui::deklariereFeld(f, ui::Textart::Telefon);
    }
    schritt(EditAusreMail, {}, [this] { return EditAusreMailExit(); });
    for (QLineEdit* f : {EditVerzeichnisImport, EditVerzeichnisExport, EditVerzeichnisSicherungen})
        schritt(f, {}, [this, f] {
            verzeichnisExit(f);
            return true;
        });
    // A field that failed the check on OK gets its normal colour back when it is left.
    for (QLineEdit* f : {EditVeranstaltung, EditBadOrt, EditAusrichter, EditAusrName, E_User, E_Passwort, E_Verzeichnis})
        schritt(f, {}, [this, f] {
            fensterfarbe(f);
            return true;
        });
    for (QLineEdit* f : {EditVeranstaltung, EditVeranstalter, EditOrdner, EditAusrichter, EditBadName, EditBadStrasse, EditBadPLZ,
                         EditBadOrt, EditAusrName, EditAusrStrasse, EditAusrPLZ, EditAusrOrt, EditAusreMail, EditKontoinhaber,
                         EditBIC, E_Host, E_User, E_Passwort, E_Verzeichnis, E_lokales_Stammverzeichnis})
        ui::deklariereFeld(f, ui::Textart::Text);
}

// ------------------------------------------------------------ meet creation

bool DialogAnlegenUmgebung::zeigeDialog(NeuVorbelegung& v) {
    dialog_.vorbelegen(v);
    dialog_.zeige();
    QApplication::processEvents();
    if (!dialog_.NeueVeranstaltungOK) return false;
    v.satz = dialog_.satz;
    v.opt = dialog_.optWerte();
    return true;
}

bool DialogAnlegenUmgebung::listenzeileHinzufuegen(const QString& zeile) {
    return zeileHinzufuegen ? zeileHinzufuegen(zeile) : true;
}

void DialogAnlegenUmgebung::listenzeileEntfernen() {
    if (zeileEntfernen) zeileEntfernen();
}

bool DialogAnlegenUmgebung::dmsEinrichten(const QString& meetFolder) {
    return dms ? dms(meetFolder) : AnlegenUmgebung::dmsEinrichten(meetFolder);
}

void DialogAnlegenUmgebung::markiereVeranstaltung(const QString& ordner) {
    if (markiere) markiere(ordner);
}

void DialogAnlegenUmgebung::warteCursor(bool an) {
    if (an) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

QString NeueVeranstaltungAnlegen(ProgramContext& ctx, QWidget* parent) {
    TNeueVeranstaltung dialog(ctx, parent);
    dialog.Scalieren();
    DialogAnlegenUmgebung umgebung(dialog);
    return SchalterNeuClick(ctx, umgebung);
}

} // namespace wellar::meet
