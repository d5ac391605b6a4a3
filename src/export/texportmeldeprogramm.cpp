#include "texportmeldeprogramm.h"
#include "satzrueckschrieb.h"

#include "eingabefelder.h"
#include "feldart.h"
#include "telefonfeld.h"
#include "dsvschreiber.h"
#include "enmexport.h"
#include "lenexausschreibung.h"
#include "meldeprogrammdialoge.h"
#include "meldeprogrammpaket.h"
#include "wkdefinitionsliste.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "meldgeld.h"
#include "paths.h"
#include "scaling.h"
#include "texte.h"
#include "events/wkauswahl.h"
#include "events/twkauswahldialog.h"
#include "meet/veranstaltungsdaten.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace wellar {

MeldeadressenProfilDialog& MeldeadressenProfilAbfrage() {
    static MeldeadressenProfilDialog dialog;
    return dialog;
}

namespace {

QString exportOrdnerVon(const Meet& meet) {
    QString o = sitzungsschalter().exportOrdner;
    if (TrimBlanks(o).isEmpty() || o == Meet::kKeineVeranstaltung) o = meet.path(QStringLiteral("Export"));
    return withSlash(o);
}

// The wait cursor and the disabled dialog while a writer runs, undone on every way out.
struct Arbeitsphase {
    QWidget* w;
    explicit Arbeitsphase(QWidget* widget) : w(widget) {
        w->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Arbeitsphase() {
        QApplication::restoreOverrideCursor();
        w->setEnabled(true);
    }
};

} // namespace

TExportMeldeprogramm::TExportMeldeprogramm(Meet& meet, char variante, const MeldeschlussTexte& labels, QWidget* parent)
    : QDialog(parent), Variante(variante), meet_(meet), labels_(labels), schlussGezeigt_(labels) {
    setObjectName(QStringLiteral("ExportMeldeprogramm"));
    setWindowTitle(Variante == 'M' ? QStringLiteral("Meldeprogramm versenden") : QStringLiteral("Wettkampffolge versenden"));
    auto* haupt = new QVBoxLayout(this);

    GruppeZiel = benannt(new QGroupBox(QStringLiteral(" &Zielverzeichnis "), this), "GruppeZiel");
    auto* zl = new QHBoxLayout(GruppeZiel);
    Verzeichnis = benannt(new QLabel(GruppeZiel), "Verzeichnis");
    Verzeichnis->setWordWrap(true);
    DirectoryListBox1 = benannt(new QPushButton(QStringLiteral("Ordner wählen ..."), GruppeZiel), "DirectoryListBox1");
    zl->addWidget(Verzeichnis, 1);
    zl->addWidget(DirectoryListBox1);
    haupt->addWidget(GruppeZiel);

    auto* gruppe = new QGroupBox(QStringLiteral(" &Meldeanschrift "), this);
    auto* form = new QFormLayout(gruppe);
    const auto zeile = [&](auto* e, const char* name, const QString& label, int laenge) {
        benannt(e, name);
        e->setMaxLength(laenge);
        form->addRow(label, e);
        return e;
    };
    const auto feld = [&](const char* name, const QString& label, int laenge) { return zeile(new QLineEdit(gruppe), name, label, laenge); };
    Verein = feld("Verein", QStringLiteral("Verein / Verband:"), 40);
    Partner = feld("Partner", QStringLiteral("Ansprechpartner:"), 40);
    Strasse = feld("Strasse", QStringLiteral("Straße:"), 40);
    PLZ = feld("PLZ", QStringLiteral("PLZ:"), 40);
    Ort = feld("Ort", QStringLiteral("Ort:"), 40);
    Land = benannt(new QComboBox(gruppe), "Land");
    Land->addItems(meet::laenderListe());
    form->addRow(QStringLiteral("Land:"), Land);
    Telefon = feld("Telefon", QStringLiteral("Telefon:"), 40);
    Fax = feld("Fax", QStringLiteral("Fax:"), 40);
    eMail = feld("eMail", QStringLiteral("E-Mail:"), 60);
    Meldeschluss = zeile(new ui::Wertfeld(gruppe), "Meldeschluss", QStringLiteral("Meldeschluss:"), 10);
    // The year is typed whole; OK takes years from 2000 to 2099.
    ui::deklariereFeld(Meldeschluss, ui::Feldart::Datum, QStringLiteral("00\\.00\\.0000;1;_"));
    MeldeUhrzeit = zeile(new ui::Wertfeld(gruppe), "MeldeUhrzeit", QStringLiteral("Uhrzeit:"), 5);
    // Its leave step is the dialog's own check, skipped while the dialog closes.
    ui::mitFeldschritten(MeldeUhrzeit, {}, [this] { return !pruefe_ || !isVisible() || MeldeUhrzeitExit(); });
    ui::deklariereFeld(MeldeUhrzeit, ui::Feldart::Uhrzeit, QStringLiteral("!00:00;1;_"));
    Ausschreibung = feld("Ausschreibung", QStringLiteral(" Internet-Adresse\n der Ausschreibung"), 80);
    Besonderes = feld("Besonderes", QStringLiteral("Besonderes:"), 80);
    richteFeldschritteEin();
    haupt->addWidget(gruppe);

    DateiVersion = benannt(new QGroupBox(QStringLiteral("Datei-Version"), this), "DateiVersion");
    auto* vl = new QVBoxLayout(DateiVersion);
    const QStringList versionen = {QStringLiteral(" DSV-Standard, Version 5"), QStringLiteral(" DSV-Standard, Version 6"),
                                   QStringLiteral(" DSV-Standard, Version 7"), QStringLiteral(" Lenex 3")};
    for (int i = 0; i < 4; ++i) {
        Version[i] = new QRadioButton(versionen[i], DateiVersion);
        Version[i]->setObjectName(QStringLiteral("DateiVersion%1").arg(i));
        vl->addWidget(Version[i]);
        connect(Version[i], &QRadioButton::clicked, this, [this] { DateiVersionClick(); });
    }
    Version[2]->setChecked(true);
    haupt->addWidget(DateiVersion);

    CheckZip = benannt(new QCheckBox(QStringLiteral(" ZIP-Datei\n (Gorvent.zip)"), this), "CheckZip");
    CheckZip->setChecked(true);
    haupt->addWidget(CheckZip);

    auto* knoepfe = new QHBoxLayout;
    ProfilLaden = benannt(new QPushButton(QStringLiteral("Profil laden"), this), "ProfilLaden");
    ProfilSpeichern = benannt(new QPushButton(QStringLiteral("Profil speichern"), this), "ProfilSpeichern");
    SchalterOK = benannt(new QPushButton(QStringLiteral("OK"), this), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("Abbruch"), this), "SchalterAbbruch");
    HelpBtn = benannt(new QPushButton(QStringLiteral("Hilfe"), this), "HelpBtn");
    for (auto* k : {ProfilLaden, ProfilSpeichern, SchalterOK, SchalterAbbruch, HelpBtn}) {
        k->setAutoDefault(false);
        knoepfe->addWidget(k);
    }
    haupt->addLayout(knoepfe);

    connect(DirectoryListBox1, &QPushButton::clicked, this, [this] {
        const QString o = QFileDialog::getExistingDirectory(this, QStringLiteral("Zielverzeichnis"), ziel_);
        if (!o.isEmpty()) setzeZielverzeichnis(o);
    });
    connect(ProfilLaden, &QPushButton::clicked, this, [this] { ProfilLadenClick(); });
    connect(ProfilSpeichern, &QPushButton::clicked, this, [this] { ProfilSpeichernClick(); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, [this] { SchalterAbbruchClick(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    for (QLineEdit* e : {Verein, Partner, Strasse, PLZ, Ort, Telefon, eMail})
        connect(e, &QLineEdit::textChanged, this, [this] { SetzeSchalterOK(); });
    connect(Land, &QComboBox::currentIndexChanged, this, [this] { SetzeSchalterOK(); });

    // What opening the dialog shows.
    const QString exportOrdner = exportOrdnerVon(meet_);
    if (Variante == 'M') {
        const QString transfer = exportOrdner + QStringLiteral("Transfer");
        QDir().mkpath(transfer);
        setzeZielverzeichnis(resolvePath(transfer));
        DateiVersion->setVisible(false);
    } else {
        setzeZielverzeichnis(exportOrdner);
        CheckZip->setChecked(false);
        CheckZip->setVisible(false);
        GruppeZiel->setEnabled(false);
    }
    anschriftGelesen_ = LiesMeldeanschrift(meet_.ctx());
    zeigeAnschrift(meldeanschriftAus(anschriftGelesen_));
    Meldeschluss->setText(labels_.Meldeschluss);
    MeldeUhrzeit->setText(labels_.MeldeUhrzeit);
    Ausschreibung->setText(labels_.Ausschreibung);
    Besonderes->setText(labels_.Besonderes);
    WkAuswahlListe = anfangsAuswahl(meet_.wkTitelDatei().readAll());
    SetzeSchalterOK();
}

// "???" says that nothing is given: it is shown while a field is not entered, and
// typing never lands beside it. The address fields are checked when left, by the
// shared field steps; not while the dialog closes.
void TExportMeldeprogramm::richteFeldschritteEin() {
    const auto pruefen = [this] { return pruefe_ && isVisible(); };
    for (QLineEdit* e : {Verein, Partner, Strasse, PLZ, Ort, Besonderes}) ui::mitPlatzhalter(e, kMeldeanschriftLeer);
    ui::mitPlatzhalter(eMail, kMeldeanschriftLeer, [this, pruefen] { return !pruefen() || eMailExit(); });
    ui::mitPlatzhalter(Ausschreibung, kMeldeanschriftLeer, [this, pruefen] { return !pruefen() || AusschreibungExit(); });
    for (QLineEdit* e : {Verein, Partner, Strasse, PLZ, Ort, eMail, Ausschreibung, Besonderes}) ui::deklariereFeld(e, ui::Textart::Text);
    for (QLineEdit* e : {Telefon, Fax}) ui::deklariereTelefonfeld(e, [this] { return meldeVorwahl(Land->currentText()); }, pruefen);
}

void TExportMeldeprogramm::Scalieren() {
    ui::Scalieren(this);
    for (auto* k : {SchalterOK, SchalterAbbruch, HelpBtn}) ui::LoadButtonGlyph(k);
    const QString offen = ui::viewSizeDatei(QStringLiteral("open.bmp")), disk = ui::viewSizeDatei(QStringLiteral("disk.bmp"));
    if (!offen.isEmpty()) ProfilLaden->setIcon(QIcon(offen));
    if (!disk.isEmpty()) ProfilSpeichern->setIcon(QIcon(disk));
}

void TExportMeldeprogramm::setzeZielverzeichnis(const QString& ordner) {
    ziel_ = ordner;
    while (ziel_.size() > 1 && ziel_.endsWith(u'/')) ziel_.chop(1);
    Verzeichnis->setText(verzeichnisAnzeige(ziel_));
}

int TExportMeldeprogramm::dateiVersion() const {
    for (int i = 0; i < 4; ++i)
        if (Version[i]->isChecked()) return i;
    return 2;
}

void TExportMeldeprogramm::setzeDateiVersion(int i) { Version[std::clamp(i, 0, 3)]->setChecked(true); }

void TExportMeldeprogramm::zeigeAnschrift(const Meldeanschrift& a) {
    Verein->setText(a.Verein);
    Partner->setText(a.Partner);
    Strasse->setText(a.Strasse);
    PLZ->setText(a.PLZ);
    Ort->setText(a.Ort);
    while (Land->count() > meet::laenderListe().size()) Land->removeItem(Land->count() - 1);
    int land = meldeLandIndex(a.Land);
    if (land < 0) {
        Land->addItem(TrimBlanks(a.Land));
        land = Land->count() - 1;
    }
    Land->setCurrentIndex(land);
    Telefon->setText(a.Telefon);
    Fax->setText(a.Fax);
    eMail->setText(a.eMail);
}

Meldeanschrift TExportMeldeprogramm::anschrift() const {
    Meldeanschrift a;
    a.Verein = Verein->text();
    a.Partner = Partner->text();
    a.Strasse = Strasse->text();
    a.PLZ = PLZ->text();
    a.Ort = Ort->text();
    a.Land = Land->currentText();
    a.Telefon = Telefon->text();
    a.Fax = Fax->text();
    a.eMail = eMail->text();
    return a;
}

MeldeprogrammAngaben TExportMeldeprogramm::angaben() const {
    MeldeprogrammAngaben a;
    a.anschrift = anschrift();
    a.anschriftGelesen = anschriftGelesen_;
    a.schluss.Meldeschluss = Meldeschluss->angezeigt();
    a.schluss.MeldeUhrzeit = MeldeUhrzeit->angezeigt();
    a.schluss.Ausschreibung = Ausschreibung->text();
    a.schluss.Besonderes = Besonderes->text();
    a.auswahl = WkAuswahlListe;
    return a;
}

void TExportMeldeprogramm::SetzeSchalterOK() {
    const bool ok = MeldeprogrammOkErlaubt(anschrift());
    SchalterOK->setEnabled(ok);
    SchalterOK->setDefault(ok);
    SchalterAbbruch->setDefault(!ok);
}

bool TExportMeldeprogramm::eMailExit() {
    bool fehler = false;
    eMail->setText(eMailVerlassen(eMail->text(), &fehler));
    return !fehler;
}

bool TExportMeldeprogramm::MeldeUhrzeitExit() {
    if (const auto t = ui::uhrzeitAusText(MeldeUhrzeit->angezeigterMaskentext())) MeldeUhrzeit->setText(ui::uhrzeitText(*t));
    const bool gut = pruefeMeldeUhrzeit(MeldeUhrzeit->angezeigt());
    if (!gut) MeldeUhrzeit->setFocus(Qt::OtherFocusReason);
    return gut;
}

bool TExportMeldeprogramm::AusschreibungExit() {
    bool fehler = false;
    Ausschreibung->setText(ausschreibungVerlassen(Ausschreibung->text(), &fehler));
    return !fehler;
}

void TExportMeldeprogramm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (gezeigt_) return;
    gezeigt_ = true;
    // A stored time that is no time is reported at once.
    QTimer::singleShot(0, this, [this] {
        SetzeSchalterOK();
        MeldeUhrzeitExit();
    });
}

void TExportMeldeprogramm::DateiVersionClick() {
    const int v = dateiVersion();
    if (v == 0)
        zeigeWarnung(QStringLiteral("Der DSV-Standard 5\n\nist ab 2016\n\nn i c h t   mehr gültig !"));
    else if (v == 1)
        zeigeWarnung(QStringLiteral("Der DSV-Standard 6\n\nist ab Sommer 2023\n\nn i c h t   mehr gültig !"));
}

void TExportMeldeprogramm::ProfilLadenClick() {
    if (!MeldeadressenProfilAbfrage()) {
        zeigeHinweis(kNochNichtVerfuegbar);
        return;
    }
    const auto wahl = MeldeadressenProfilAbfrage()(this, meet_.ctx(), false, TrimBlanks(Verein->text()));
    if (!wahl) return;
    if (const auto a = LadeProfil(meet_.ctx(), wahl->name)) zeigeAnschrift(*a);
}

void TExportMeldeprogramm::ProfilSpeichernClick() {
    if (!MeldeadressenProfilAbfrage()) {
        zeigeHinweis(kNochNichtVerfuegbar);
        return;
    }
    const auto wahl = MeldeadressenProfilAbfrage()(this, meet_.ctx(), true, TrimBlanks(Verein->text()));
    if (!wahl) return;
    SpeichereProfil(meet_.ctx(), wahl->name, wahl->neu, anschrift());
}

void TExportMeldeprogramm::HelpBtnClick() {
    ShowHelpPage(Variante == 'M' ? QStringLiteral("Meldeprogramm_versenden") : QStringLiteral("DSV_Wettkampffolge_versenden"));
}

void TExportMeldeprogramm::SchalterOKClick() {
    Ausgangsperre = false;
    viaSchalterOK = true;
    if (!Meldeschluss->wert() || !MeldeUhrzeit->wert() || !ui::pruefeDatumsfeld(Meldeschluss, 2000, 2099, true) ||
        !MeldeUhrzeitExit()) {
        Ausgangsperre = true;
        return;
    }
    if (meldeschlussVergangen(Meldeschluss->angezeigt(), QDate::currentDate()) &&
        ZeigeMeldung(QStringLiteral("Der Meldeschluss\n\nliegt in der Vergangenheit !\n\n\nDennoch akzeptieren ?"), 2, 2, skJa, skNein, 0, 0,
                     'E', 3, mrNein, true) != mrJa) {
        Ausgangsperre = true;
        return;
    }
    MeldeschlussTexte eingabe;
    eingabe.Meldeschluss = Meldeschluss->angezeigt();
    eingabe.MeldeUhrzeit = MeldeUhrzeit->angezeigt();
    eingabe.Ausschreibung = Ausschreibung->text();
    eingabe.Besonderes = Besonderes->text();
    const bool geschrieben = SchreibeMeldeschluss(meet_, schlussGezeigt_, eingabe);
    // The texts as the file holds them now: the labels show what the clubs receive.
    labels_ = schlussGezeigt_;
    labelsGeaendert_ = true;
    if (!geschrieben) {
        // Another station changed the same text meanwhile: its texts are shown.
        zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: Meldeschluss und Texte der Meldeanschrift")));
        Meldeschluss->setText(labels_.Meldeschluss);
        MeldeUhrzeit->setText(labels_.MeldeUhrzeit);
        Ausschreibung->setText(labels_.Ausschreibung);
        Besonderes->setText(labels_.Besonderes);
        Ausgangsperre = true;
        return;
    }

    WkAuswahlEingabe e;
    e.modus = WkAuswahlModus::Urkunden;
    e.Meldeprogramm = true;
    e.memo = QStringList{QStringLiteral("Nur zu ausgewählten Wk-Nummern darf gemeldet werden !"),
                         QStringLiteral("( keine Zwischen-, Endläufe etc. )")};
    for (size_t n = 1; n < WkAuswahlListe.size() && n <= size_t(kMaxWettkaempfe); ++n) e.WkWahl[n] = WkAuswahlListe[n];
    const auto wahl = waehleWettkaempfe(meet_, this, e);
    if (!wahl) {
        Ausgangsperre = true;
        return;
    }
    for (size_t n = 1; n < WkAuswahlListe.size(); ++n) WkAuswahlListe[n] = n <= size_t(kMaxWettkaempfe) && wahl->WkWahl[n];

    ErweitereMeldGeld(meet_);
    if (Meldegeld && !Meldegeld(meet_, this, QStringLiteral(" Export "))) {
        Ausgangsperre = true;
        return;
    }
    accept();
}

void TExportMeldeprogramm::SchalterAbbruchClick() {
    viaSchalterOK = false;
    Ausgangsperre = false;
    reject();
}

void TExportMeldeprogramm::schreibe() {
    MeldeprogrammAngaben a = angaben();
    if (Variante == 'M') {
        DialogMeldeprogrammFrager frager(this);
        MeldeprogrammErstellen(meet_, a, ziel_, CheckZip->isChecked(), frager);
        return;
    }
    const QString ordner = withSlash(ziel_);
    switch (dateiVersion()) {
    case 0: ErstelleWkAusschreibungsdatei_DSV(meet_, a, ordner, abschnittsbeginnDialog(this)); break;
    case 1:
    case 2: {
        DsvDefinitionslisteAngaben d;
        d.ordner = ordner;
        d.Verein = a.anschrift.Verein;
        d.Partner = a.anschrift.Partner;
        d.Strasse = a.anschrift.Strasse;
        d.PLZ = a.anschrift.PLZ;
        d.Ort = a.anschrift.Ort;
        d.Land = a.anschrift.Land;
        d.Telefon = a.anschrift.Telefon;
        d.Fax = a.anschrift.Fax;
        d.eMail = a.anschrift.eMail;
        d.Ausschreibung = a.schluss.Ausschreibung;
        d.Besonderes = a.schluss.Besonderes;
        d.Meldeschluss = a.schluss.Meldeschluss;
        d.MeldeUhrzeit = a.schluss.MeldeUhrzeit;
        d.anschriftGelesen = a.anschriftGelesen;
        for (size_t n = 1; n < a.auswahl.size(); ++n)
            if (a.auswahl[n]) d.wettkaempfe.insert(int(n));
        SchreibeWettkampfdefinitionsliste(meet_, dateiVersion() == 1 ? 6 : 7, d);
        break;
    }
    default: {
        LenexDialogFrager frager(this);
        ErstelleWkAusschreibungsdatei_Lenex2(meet_, frager, a, ordner, ordner);
    }
    }
}

void TExportMeldeprogramm::done(int r) {
    if (r == QDialog::Accepted && viaSchalterOK && !Ausgangsperre) {
        pruefe_ = false;
        {
            Arbeitsphase phase(this);
            try {
                schreibe();
            } catch (const MeetIoError& err) {
                zeigeFehler(err.meldung());
            }
        }
        viaSchalterOK = false;
        Ausgangsperre = false;
    }
    pruefe_ = false;
    QDialog::done(r);
}

} // namespace wellar
