#include "tvereindlg.h"

#include "benannt.h"
#include "beschriftung.h"
#include "dateifehler.h"
#include "dialoghelfer.h"
#include "eingabe.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "telefonfeld.h"
#include "hinweis.h"
#include "meet.h"
#include "nationscode.h"
#include "personen.h"
#include "scaling.h"
#include "texte.h"
#include "vereindaten.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPalette>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace wellar {

VereinsarchivHaken& VereinsarchivAktionen() {
    static VereinsarchivHaken h;
    return h;
}

VereinLoeschHaken& VereinLoeschAktionen() {
    static VereinLoeschHaken h;
    return h;
}

KampfrichterHaken& KampfrichterDialog() {
    static KampfrichterHaken h;
    return h;
}

namespace {

QRegularExpressionValidator* ziffern(QObject* eltern, const QString& muster) {
    return new QRegularExpressionValidator(QRegularExpression(muster), eltern);
}

const QString kPunkteMuster = QStringLiteral("\\d{0,7}");

bool istZahlUeberNull(const QString& text) {
    bool ok = false;
    const int n = TrimBlanks(text).toInt(&ok);
    return ok && n > 0;
}

} // namespace

TVereinDlg::TVereinDlg(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TVereinDlg"));
    setWindowTitle(QStringLiteral("Datenstamm des Vereins"));
    // Three bands: the club beside its points and fees, its contact beside the
    // remarks, the deletions beside the buttons: the whole dialog in view on a laptop.
    auto* haupt = new QVBoxLayout(this);
    auto* band1 = new QHBoxLayout;
    haupt->addLayout(band1);
    auto* verein = new QVBoxLayout;
    band1->addLayout(verein, 3);

    Vereinsliste = benannt(new QComboBox(this), "Vereinsliste");
    Vereinsliste->setMaxVisibleItems(20);
    verein->addWidget(Vereinsliste);

    const auto neu = [](auto* e, const char* name, int laenge) {
        benannt(e, name);
        e->setMaxLength(laenge);
        return e;
    };
    const auto feld = [neu](QWidget* eltern, const char* name, int laenge) { return neu(new QLineEdit(eltern), name, laenge); };
    const auto wertfeld = [neu](QWidget* eltern, const char* name, int laenge) { return neu(new ui::Wertfeld(eltern), name, laenge); };
    const auto werkzeug = [](QWidget* eltern, const char* name, const char* hinweis, const char* text) {
        auto* b = benannt(new QToolButton(eltern), name);
        b->setToolTip(QString::fromUtf8(hinweis));
        b->setText(QString::fromUtf8(text));
        return b;
    };

    // The club itself.
    auto* oben = new QGridLayout;
    int z = 0;
    VBezeichnung = feld(this, "VBezeichnung", 20);
    VSchluessel = feld(this, "VSchluessel", 4);
    oben->addWidget(beschriftung(QStringLiteral("&Bezeichnung"), VBezeichnung, this), z, 0);
    oben->addWidget(VBezeichnung, z, 1);
    oben->addWidget(beschriftung(QStringLiteral("&SG-Schlüssel"), VSchluessel, this), z, 2);
    oben->addWidget(VSchluessel, z++, 3);
    VLangname = feld(this, "VLangname", 50);
    oben->addWidget(beschriftung(QStringLiteral("&Langname"), VLangname, this), z, 0);
    oben->addWidget(VLangname, z++, 1, 1, 3);
    VOrt = feld(this, "VOrt", 20);
    oben->addWidget(beschriftung(QStringLiteral("Ve&reinsort"), VOrt, this), z, 0);
    oben->addWidget(VOrt, z++, 1);
    // A name and a place of their full 20 characters are seen whole.
    for (QLineEdit* e : {VBezeichnung, VOrt})
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(e->maxLength(), QLatin1Char('m'))) + 12);
    Verband = benannt(new QComboBox(this), "Verband");
    Verband->setMaxVisibleItems(25);
    SchalterAndererVerein = werkzeug(this, "SchalterAndererVerein", "anderer Verband", "?");
    auto* verbandZeile = new QHBoxLayout;
    verbandZeile->addWidget(Verband, 1);
    verbandZeile->addWidget(SchalterAndererVerein);
    oben->addWidget(beschriftung(QStringLiteral("V&erband"), Verband, this), z, 0);
    oben->addLayout(verbandZeile, z++, 1, 1, 3);
    LabelKennziffer = benannt(new QLabel(QStringLiteral("Vereins-I&D"), this), "LabelKennziffer");
    VKennziffer = wertfeld(this, "VKennziffer", 4);
    VKennziffer->setValidator(ziffern(VKennziffer, QStringLiteral("\\d{0,4}")));
    SucheVereinsID = werkzeug(this, "SucheVereinsID", "Vereins-ID suchen", "?");
    auto* idZeile = new QHBoxLayout;
    idZeile->addWidget(VKennziffer);
    idZeile->addWidget(SucheVereinsID);
    idZeile->addStretch();
    oben->addWidget(LabelKennziffer, z, 0);
    LabelKennziffer->setBuddy(VKennziffer);
    oben->addLayout(idZeile, z, 1);
    Archiv = benannt(new QComboBox(this), "Archiv");
    Archiv->setEditable(true);
    Archiv->setInsertPolicy(QComboBox::NoInsert);
    Archiv->lineEdit()->setMaxLength(20);
    SchalterVereinArchivieren = werkzeug(this, "SchalterVereinArchivieren", " Vereinsangaben archivieren ", "⇥");
    SchalterVereinsarchivLesen = werkzeug(this, "SchalterVereinsarchivLesen", " Vereinsangaben aus dem Archiv holen ", "⇤");
    SchalterVereinsarchivLoeschen = werkzeug(this, "SchalterVereinsarchivLoeschen", " Vereinsangaben im Archiv löschen ", "✕");
    auto* archivZeile = new QHBoxLayout;
    archivZeile->addWidget(Archiv, 1);
    archivZeile->addWidget(SchalterVereinArchivieren);
    archivZeile->addWidget(SchalterVereinsarchivLesen);
    archivZeile->addWidget(SchalterVereinsarchivLoeschen);
    oben->addWidget(beschriftung(QStringLiteral("Ar&chivname"), Archiv, this), z, 2);
    oben->addLayout(archivZeile, z++, 3);
    VSortierschluessel = benannt(new QComboBox(this), "VSortierschluessel");
    VSortierschluessel->setEditable(true);
    VSortierschluessel->setInsertPolicy(QComboBox::NoInsert);
    VSortierschluessel->lineEdit()->setMaxLength(30);
    oben->addWidget(beschriftung(QStringLiteral("&Gruppe"), VSortierschluessel, this), z, 0);
    oben->addWidget(VSortierschluessel, z++, 1);
    verein->addLayout(oben);

    // Contact.
    auto* kontakt = new QGroupBox(this);
    auto* kl = new QGridLayout(kontakt);
    z = 0;
    LabelPartner = benannt(new QLabel(QStringLiteral(" Name, Vorname"), kontakt), "LabelPartner");
    Partner = feld(kontakt, "Partner", 30);
    SchalterKampfrichter = benannt(new QPushButton(QStringLiteral("Kampfrichter"), kontakt), "SchalterKampfrichter");
    kl->addWidget(LabelPartner, z, 0);
    kl->addWidget(Partner, z, 1, 1, 3);
    kl->addWidget(SchalterKampfrichter, z++, 4);
    Strasse = feld(kontakt, "Strasse", 30);
    kl->addWidget(new QLabel(QStringLiteral(" Straße"), kontakt), z, 0);
    kl->addWidget(Strasse, z++, 1, 1, 4);
    PLZ = feld(kontakt, "PLZ", 30);
    Ort = feld(kontakt, "Ort", 30);
    kl->addWidget(new QLabel(QStringLiteral(" PLZ / Ort"), kontakt), z, 0);
    auto* ortZeile = new QHBoxLayout;
    ortZeile->addWidget(PLZ, 1);
    ortZeile->addWidget(Ort, 3);
    zeigePlzGanz();
    kl->addLayout(ortZeile, z, 1);
    Land = benannt(new QComboBox(kontakt), "Land");
    Land->setMaxVisibleItems(20);
    Land->addItems(vereinsLaenderListe());
    kl->addWidget(new QLabel(QStringLiteral(" Land"), kontakt), z, 2);
    kl->addWidget(Land, z++, 3, 1, 2);
    Telefon = feld(kontakt, "Telefon", 30);
    kl->addWidget(new QLabel(QStringLiteral(" Telefon"), kontakt), z, 0);
    kl->addWidget(Telefon, z, 1);
    Fax = feld(kontakt, "Fax", 30);
    kl->addWidget(new QLabel(QStringLiteral(" Fax"), kontakt), z, 2);
    kl->addWidget(Fax, z++, 3, 1, 2);
    LabelEMail = benannt(new QLabel(QStringLiteral("<a href=\"mail\">E-Mail</a>"), kontakt), "LabelEMail");
    LabelEMail->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    eMail = feld(kontakt, "eMail", 100);
    kl->addWidget(LabelEMail, z, 0);
    kl->addWidget(eMail, z++, 1, 1, 4);
    kl->setColumnStretch(1, 1);
    kl->setColumnStretch(3, 1);

    // Points carried in, fees, remarks, flags.
    auto* rechts = new QVBoxLayout;
    RadioGruppePunkte = benannt(new QGroupBox(QStringLiteral(" Punktestand vor WK "), this), "RadioGruppePunkte");
    auto* pl = new QGridLayout(RadioGruppePunkte);
    RadioPunkte = benannt(new QRadioButton(QStringLiteral(" Punkte"), RadioGruppePunkte), "RadioPunkte");
    RadioZeiten = benannt(new QRadioButton(QStringLiteral(" Zeiten"), RadioGruppePunkte), "RadioZeiten");
    pl->addWidget(RadioPunkte, 0, 0, 1, 2);
    pl->addWidget(RadioZeiten, 0, 2, 1, 2);
    PunkteM = wertfeld(RadioGruppePunkte, "PunkteM", 11);
    PunkteW = wertfeld(RadioGruppePunkte, "PunkteW", 11);
    PunkteG = wertfeld(RadioGruppePunkte, "PunkteG", 11);
    // Two to a row.
    const std::pair<ui::Wertfeld*, const char*> punkte[] = {{PunkteM, " männlich"}, {PunkteW, " weiblich"}, {PunkteG, " gesamt"}};
    int pz = 0;
    for (const auto& [e, text] : punkte) {
        pl->addWidget(new QLabel(QString::fromUtf8(text), RadioGruppePunkte), 1 + pz / 2, (pz % 2) * 2);
        pl->addWidget(e, 1 + pz / 2, (pz % 2) * 2 + 1);
        ++pz;
    }
    rechts->addWidget(RadioGruppePunkte);
    auto* gebuehr = new QGridLayout;
    EditPauschale = wertfeld(this, "EditPauschale", 10);
    EditProzentsatz = wertfeld(this, "EditProzentsatz", 10);
    gebuehr->addWidget(new QLabel(QStringLiteral("Pauschale"), this), 0, 0);
    gebuehr->addWidget(EditPauschale, 0, 1);
    gebuehr->addWidget(new QLabel(QStringLiteral(" € "), this), 0, 2);
    gebuehr->addWidget(EditProzentsatz, 1, 1);
    gebuehr->addWidget(new QLabel(QStringLiteral(" % "), this), 1, 2);
    rechts->addLayout(gebuehr);
    CheckKeinePunkte = benannt(new QCheckBox(QStringLiteral(" keine Punktewertung"), this), "CheckKeinePunkte");
    Check_Vormerkung = benannt(new QCheckBox(QStringLiteral(" Vormerkung Meldebestätigung"), this), "Check_Vormerkung");
    rechts->addWidget(CheckKeinePunkte);
    rechts->addWidget(Check_Vormerkung);
    rechts->addStretch();
    band1->addLayout(rechts, 2);

    auto* band2 = new QHBoxLayout;
    haupt->addLayout(band2);
    band2->addWidget(kontakt, 3);
    auto* bemerkungen = new QGroupBox(QStringLiteral(" Be&merkungen "), this);
    auto* bl = new QVBoxLayout(bemerkungen);
    Memo1 = benannt(new QPlainTextEdit(bemerkungen), "Memo1");
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The remarks take the height of the contact beside them, three lines at least.
    Memo1->setMinimumHeight(Memo1->fontMetrics().lineSpacing() * 3 + 12);
    Memo1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    bl->addWidget(Memo1);
    band2->addWidget(bemerkungen, 2);

    auto* unten = new QHBoxLayout;
    auto* loeschen = new QGridLayout;
    CheckLoeschen = benannt(new QCheckBox(QStringLiteral(" Verein komplett löschen "), this), "CheckLoeschen");
    CheckNamenVerschieben = benannt(new QCheckBox(QStringLiteral(" Namen verschieben "), this), "CheckNamenVerschieben");
    CheckNamenLoeschen = benannt(new QCheckBox(QStringLiteral(" alle Meldungen löschen "), this), "CheckNamenLoeschen");
    CheckUnbenutzteNamen = benannt(new QCheckBox(QStringLiteral(" unbenutzte Namen löschen "), this), "CheckUnbenutzteNamen");
    CheckPlatzhalter = benannt(new QCheckBox(QStringLiteral(" alle Meldungen mit Platzhalter-Namen versehen "), this),
                               "CheckPlatzhalter");
    CheckNamenVerschieben->hide();
    loeschen->addWidget(CheckLoeschen, 0, 0);
    loeschen->addWidget(CheckNamenVerschieben, 0, 1);
    loeschen->addWidget(CheckNamenLoeschen, 1, 0);
    loeschen->addWidget(CheckUnbenutzteNamen, 1, 1);
    loeschen->addWidget(CheckPlatzhalter, 2, 0, 1, 2);
    unten->addLayout(loeschen, 1);
    GruppeOK = benannt(new QGroupBox(QStringLiteral(" Neuanlage "), this), "GruppeOK");
    auto* ol = new QHBoxLayout(GruppeOK);
    OKBtn = benannt(new QPushButton(QStringLiteral("&OK"), GruppeOK), "OKBtn");
    CancelBtn = benannt(new QPushButton(QStringLiteral("&Abbruch"), GruppeOK), "CancelBtn");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), GruppeOK), "HelpBtn");
    ui::setzeSchalterKind(OKBtn, skOK);
    ui::setzeSchalterKind(CancelBtn, skAbbruch);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) {
        b->setAutoDefault(false);
        ol->addWidget(b);
    }
    unten->addWidget(GruppeOK);
    haupt->addLayout(unten);

    Verband->addItems(vereinsVerbandListe());

    connect(Vereinsliste, &QComboBox::activated, this, &TVereinDlg::VereinslisteClick);
    connect(Verband, &QComboBox::activated, this, [this] {
        Verband_Modified = true;
        VerbandChange();
    });
    connect(SchalterAndererVerein, &QToolButton::clicked, this, &TVereinDlg::SchalterAndererVereinClick);
    connect(SucheVereinsID, &QToolButton::clicked, this, &TVereinDlg::SucheVereinsIDClick);
    connect(LabelEMail, &QLabel::linkActivated, this, &TVereinDlg::EMailClick);
    connect(SchalterKampfrichter, &QPushButton::clicked, this, &TVereinDlg::SchalterKampfrichterClick);
    connect(RadioPunkte, &QRadioButton::clicked, this, &TVereinDlg::RadioGruppePunkteClick);
    connect(RadioZeiten, &QRadioButton::clicked, this, &TVereinDlg::RadioGruppePunkteClick);
    connect(OKBtn, &QPushButton::clicked, this, &TVereinDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Vereinsdialog")); });
    connect(Land, &QComboBox::activated, this, [this] { Land_Modified = true; });
    connect(CheckKeinePunkte, &QCheckBox::clicked, this, [this] { KeinePunkte_Modified = true; });
    connect(Check_Vormerkung, &QCheckBox::clicked, this, [this] { Vormerkung_Modified = true; });
    connect(VSortierschluessel, &QComboBox::currentTextChanged, this, [this] {
        if (!laden_) VSortierschluessel_Modified = true;
    });
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TVereinDlg::MemoChange);
    for (QCheckBox* c : {CheckLoeschen, CheckNamenLoeschen, CheckUnbenutzteNamen, CheckPlatzhalter})
        connect(c, &QCheckBox::toggled, this, [this, c] { CheckLoeschenClick(c); });
    const std::pair<QToolButton*, VereinsarchivAktion> archivSchalter[] = {
        {SchalterVereinArchivieren, VereinsarchivAktion::Archivieren},
        {SchalterVereinsarchivLesen, VereinsarchivAktion::Lesen},
        {SchalterVereinsarchivLoeschen, VereinsarchivAktion::Loeschen}};
    for (const auto& [b, aktion] : archivSchalter)
        connect(b, &QToolButton::clicked, this, [this, aktion] {
            if (VereinsarchivAktionen()) VereinsarchivAktionen()(*this, aktion);
        });
    richteFeldschritteEin();
}

// Every field is declared with its kind; the number, fee, phone and text fields that do
// something on leaving are entered and left by the shared steps: however a field is
// reached (a click too) its text is selected, so what is typed replaces it.
void TVereinDlg::richteFeldschritteEin() {
    // A name left fills an empty long name; the short key loses its blanks. The filled
    // long name is a change only when the name was typed: the untouched form left for
    // the club list is no change to ask about.
    ui::mitFeldschritten(VBezeichnung, {}, [this] {
        if (VLangname->text().isEmpty()) {
            VLangname->setText(TrimBlanks(VBezeichnung->text()));
            VLangname->setModified(VBezeichnung->isModified());
        }
        return true;
    });
    ui::mitFeldschritten(VSchluessel, {}, [this] {
        const QString t = TrimBlanks(VSchluessel->text());
        if (t != VSchluessel->text()) {
            VSchluessel->setText(t);
            VSchluessel->setModified(true);
        }
        return true;
    });
    // No address is "???"; a faulty one is refused with the check's message.
    ui::mitFeldschritten(eMail, {}, [this] {
        if (gehtZuAbbruch()) return true;
        QString t = TrimBlanks(eMail->text());
        if (t.isEmpty()) t = kNichtAngegeben;
        if (t != eMail->text()) eMail->setText(t);
        return t == kNichtAngegeben || !CheckEmailAddressList(t);
    });
    ui::mitFeldschritten(VKennziffer, {}, [this] {
        VKennzifferExit();
        return true;
    });
    for (QLineEdit* f : {Telefon, Fax})
        ui::deklariereTelefonfeld(f, [this] { return vorwahlVon(Land->currentText()); }, [this] { return !gehtZuAbbruch(); });
    // Points carried in are whole numbers; in time mode they are times typed as digits.
    for (ui::Wertfeld* f : {PunkteM, PunkteW, PunkteG})
        ui::mitFeldschritten(
            f,
            [this, f] {
                if (RadioZeiten->isChecked()) ui::BeginTimeEdit(f, Zeitform::Minuten);
            },
            [this, f] {
                if (f->inputMask().isEmpty() || gehtZuAbbruch()) return true;
                return ui::EndTimeEdit(f, Zeitform::Minuten);
            });
    // The fee may carry a sign; the percentage has up to five places before the comma.
    for (auto [f, maske] : {std::pair{EditPauschale, QStringLiteral("#009999;1;_")}, std::pair{EditProzentsatz, ui::kBetragsmaske}})
        ui::mitFeldschritten(
            f, [f, maske] { ui::BeginAmountEdit(f, maske); },
            [f] {
                f->setText(betragAusZiffern(ui::nimmZiffern(f)));
                // Entering and leaving counts as a change, even with the same value.
                f->setModified(true);
                return true;
            });

    for (QLineEdit* f : {VBezeichnung, VSchluessel, VLangname, VOrt, Partner, Strasse, PLZ, Ort, eMail})
        ui::deklariereFeld(f, ui::Textart::Text);
    // The club ID takes digits only (its validator), checked on leaving.
    ui::deklariereFeld(VKennziffer, ui::Feldart::Ganzzahl);
    // Points carried in; in time mode the same fields take times (their steps above).
    for (ui::Wertfeld* f : {PunkteM, PunkteW, PunkteG}) ui::deklariereFeld(f, ui::Feldart::Ganzzahl);
    for (ui::Wertfeld* f : {EditPauschale, EditProzentsatz}) ui::deklariereFeld(f, ui::Feldart::Betrag);
    for (QComboBox* c : {Archiv, VSortierschluessel}) ui::deklariereFeld(c, ui::Textart::Text);
    ui::deklariereFeld(Memo1);
}

void TVereinDlg::Scalieren() {
    ui::Scalieren(this);
    zeigePlzGanz();
    for (auto [b, datei] : {std::pair<QToolButton*, const char*>{SchalterAndererVerein, "speed_qu.bmp"},
                            {SucheVereinsID, "speed_qu.bmp"},
                            {SchalterVereinArchivieren, "arc_in.bmp"},
                            {SchalterVereinsarchivLesen, "arc_out.bmp"},
                            {SchalterVereinsarchivLoeschen, "arc_del.bmp"}}) {
        const QString pfad = ui::viewSizeDatei(QString::fromLatin1(datei));
        if (!pfad.isEmpty() && ui::ladeSchalterBild(b, pfad)) b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    LabelPartner->setText(meet_.ctx().standard.StdVornamenNachVorne ? QStringLiteral(" Vorname & Name")
                                                                     : QStringLiteral(" Name, Vorname"));
}

void TVereinDlg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

// ---------------------------------------------------------------- activation

void TVereinDlg::FormActivate() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString erster = meet_.listeWkFolge.isEmpty() ? QString() : TrimBlanks(meet_.listeWkFolge.first());
    RadioGruppePunkte->setTitle(QStringLiteral(" Punktestand vor WK ") + erster + QLatin1Char(' '));
    Vereinsname = meet_.puffer().verein.SatzNr;
    ohneDateifehler([this] {
        Archiv->clear();
        VSchluessel->clear();
        SetzeVereinsliste();
        SucheSortierschluessel();
        archivListe_ = archivDateien(meet_.ctx());
        Archiv->addItems(archivListe_);
        // A new club starts from the template record, not from the club read last.
        meet_.puffer().verein = meet_.vereineDatei().read(0);
        meet_.puffer().verein.SatzNr = 0;
    });
    gelesen_.reset();
    RadioPunkte->setChecked(true);
    Vereinsliste->setCurrentIndex(0);
    leereFelder();
    EditProzentsatz->setText(QStringLiteral("100,00"));
    EditPauschale->setText(QStringLiteral("0,00"));
    Listenwahl = 0;
    AltArchiv.clear();
    GruppeOK->setTitle(QStringLiteral(" Neuanlage "));
    viaSchalterOK = false;
    VBezeichnung->setFocus();
    QApplication::restoreOverrideCursor();
}

void TVereinDlg::leereFelder() {
    laden_ = true;
    brichFeldschritteAb();
    entferneAndere();
    VBezeichnung->setText(kVereinsnameVorgabe);
    VOrt->clear();
    Verband->setCurrentIndex(-1);
    VKennziffer->clear();
    VKennziffer->setEnabled(false);
    LabelKennziffer->setEnabled(false);
    for (QLineEdit* e : {VLangname, Partner, Strasse, PLZ, Ort, Telefon, Fax, eMail, VSchluessel}) e->clear();
    Archiv->setCurrentIndex(-1);
    Archiv->setEditText(QString());
    VSortierschluessel->setCurrentIndex(-1);
    VSortierschluessel->setEditText(QString());
    setzeLand(kLandVorgabe);
    Memo1->clear();
    CheckKeinePunkte->setChecked(false);
    Check_Vormerkung->setChecked(false);
    const QString null = RadioZeiten->isChecked() ? QStringLiteral(" 0:00,00") : QStringLiteral("0");
    for (ui::Wertfeld* e : {PunkteM, PunkteW, PunkteG}) {
        ui::merkeFeldart(e, RadioZeiten->isChecked() ? ui::Feldart::Zeit : ui::Feldart::Ganzzahl);
        e->setValidator(RadioZeiten->isChecked() ? nullptr : ziffern(e, kPunkteMuster));
        e->setText(null);
    }
    for (int i = 0; i < 3; ++i) punkteKopie_[i] = null;
    setzeLoeschOptionen(false);
    setzeArchivSchalter();
    SchalterAndererVerein->setEnabled(bool(NationsCodeAbfrage()));
    SchalterKampfrichter->setEnabled(bool(KampfrichterDialog()));
    Land_Modified = KeinePunkte_Modified = Vormerkung_Modified = Verband_Modified = VSortierschluessel_Modified = false;
    memoGeaendert_ = false;
    for (QLineEdit* e : findChildren<QLineEdit*>()) e->setModified(false);
    laden_ = false;
}

void TVereinDlg::SetzeVereinsliste() {
    const auto vereine = meet_.vereineDatei().readAll();
    QStringList texte;
    for (size_t i = 1; i < vereine.size(); ++i)
        if (!isDeletedClub(vereine[i])) texte << clubListText(vereine[i]);
    texte.sort(Qt::CaseInsensitive);
    const QSignalBlocker still(Vereinsliste);
    Vereinsliste->clear();
    Vereinsliste->addItem(kNeuerVerein);
    Vereinsliste->addItems(texte);
}

void TVereinDlg::SucheSortierschluessel() {
    const QString text = VSortierschluessel->currentText();
    const bool warLaden = laden_;
    laden_ = true;
    VSortierschluessel->clear();
    VSortierschluessel->addItems(vereinsGruppen(meet_.vereineDatei().readAll()));
    VSortierschluessel->setCurrentIndex(-1);
    VSortierschluessel->setEditText(text);
    laden_ = warLaden;
}

void TVereinDlg::setzeLoeschOptionen(bool an) {
    loeschenErlaubt_ = an && bool(VereinLoeschAktionen());
    for (QCheckBox* c : {CheckLoeschen, CheckNamenLoeschen, CheckUnbenutzteNamen, CheckPlatzhalter, CheckNamenVerschieben}) {
        const QSignalBlocker still(c);
        c->setChecked(false);
        c->setEnabled(loeschenErlaubt_);
    }
    CheckLoeschenClick(nullptr);
}

void TVereinDlg::CheckLoeschenClick(QCheckBox* geklickt) {
    const std::initializer_list<QCheckBox*> optionen = {CheckLoeschen, CheckNamenLoeschen, CheckUnbenutzteNamen,
                                                        CheckPlatzhalter};
    if (geklickt && geklickt->isChecked()) {
        for (QCheckBox* c : optionen) {
            if (c == geklickt) continue;
            const QSignalBlocker still(c);
            c->setChecked(false);
        }
    }
    bool eine = false;
    for (QCheckBox* c : optionen) eine = eine || c->isChecked();
    for (QCheckBox* c : optionen) c->setEnabled(loeschenErlaubt_ && (!eine || c->isChecked()));
    Vereinsliste->setEnabled(!eine);
    QPalette p = Vereinsliste->palette();
    p.setColor(QPalette::Text, eine ? QColor(Qt::gray) : QColor(Qt::black));
    Vereinsliste->setPalette(p);
    CheckNamenVerschieben->setVisible(CheckLoeschen->isChecked());
    CheckNamenVerschieben->setEnabled(loeschenErlaubt_);
    if (!CheckLoeschen->isChecked()) CheckNamenVerschieben->setChecked(false);
}

void TVereinDlg::uebernimmArchivdaten(const Vereinsarchivdaten& a) {
    VBezeichnung->setText(a.bezeichnung);
    VLangname->setText(a.langname);
    VOrt->setText(a.vereinsort);
    for (QLineEdit* e : {VBezeichnung, VLangname, VOrt}) e->setModified(true);
    Archiv->setCurrentIndex(int(Archiv->findText(a.archiv)));
    Archiv->setEditText(a.archiv);
    entferneAndere();
    Verband->setCurrentIndex(int(Verband->findText(a.verband, Qt::MatchExactly | Qt::MatchCaseSensitive)));
    Verband_Modified = true;
    VerbandChange();
    VKennziffer->setText(a.kennzahl);
    VKennziffer->setModified(true);
    VKennzifferExit();
}

void TVereinDlg::setzeArchivSchalter(bool verbandsregel) {
    const bool an = (!verbandsregel || VKennziffer->isEnabled()) && istZahlUeberNull(VKennziffer->angezeigt()) &&
                    bool(VereinsarchivAktionen());
    for (QToolButton* b : {SchalterVereinArchivieren, SchalterVereinsarchivLesen, SchalterVereinsarchivLoeschen})
        b->setEnabled(an);
}

void TVereinDlg::entferneAndere() {
    // The entry added for the club shown before: "andere   ( XYZ )" or its own federation text.
    const QStringList feste = vereinsVerbandListe();
    if (Verband->count() > feste.size()) Verband->removeItem(Verband->count() - 1);
}

void TVereinDlg::setzeVerbandEintrag(const QString& text) { Verband->setCurrentIndex(int(Verband->findText(text))); }

// ---------------------------------------------------------------- choosing a club

void TVereinDlg::waehleListentext(const QString& text) {
    const int i = int(Vereinsliste->findText(text));
    Vereinsliste->setCurrentIndex(i < 0 ? 0 : i);
}

void TVereinDlg::VereinslisteClick(int index) {
    if (index == Listenwahl) {
        QApplication::beep();
        return;
    }
    const QString gewaehlt = Vereinsliste->itemText(index);
    if (VereinGeaendert()) {
        const int antwort = ZeigeMeldung(QStringLiteral("Datensatz des Vereins wurde geändert !\n\nDatensatz speichern ?"), 3,
                                         3, skJa, skNein, skAbbruch, 0, 'C', 2, mrJa, true);
        if (antwort != mrJa && antwort != mrNein) {
            Vereinsliste->setCurrentIndex(Listenwahl);
            return;
        }
        if (antwort == mrJa) {
            if (!SpeichereVerein()) {
                Vereinsliste->setCurrentIndex(Listenwahl);
                return;
            }
            ohneDateifehler([this] { SetzeVereinsliste(); });
            waehleListentext(gewaehlt);
        }
    }
    zeigeListeneintrag();
}

void TVereinDlg::zeigeListeneintrag() {
    ohneDateifehler([this] { SucheSortierschluessel(); });
    Listenwahl = Vereinsliste->currentIndex();
    if (Listenwahl <= 0) {
        Listenwahl = 0;
        ohneDateifehler([this] {
            meet_.puffer().verein = meet_.vereineDatei().read(0);
            meet_.puffer().verein.SatzNr = 0;
        });
        gelesen_.reset();
        leereFelder();
        EditProzentsatz->setText(QStringLiteral("100,00"));
        EditPauschale->setText(QStringLiteral("0,00"));
        GruppeOK->setTitle(QStringLiteral(" Neuanlage "));
        AltArchiv.clear();
        return;
    }
    ladeVerein(Vereinsliste->currentText());
}

void TVereinDlg::ladeVerein(const QString& text) {
    setzeLoeschOptionen(meet_.ctx().Datenstammpflege);
    gelesen_.reset();
    int nr = 0;
    Vereinssatz v;
    if (!ohneDateifehler([&] {
            const auto vereine = meet_.vereineDatei().readAll();
            // Deleted records may still carry the name of the club they were.
            for (size_t i = 1; i < vereine.size() && nr == 0; ++i)
                if (!isDeletedClub(vereine[i]) && clubListText(vereine[i]) == text) nr = int(i);
            if (nr > 0) v = vereine[size_t(nr)];
        }))
        return;
    if (nr == 0) {
        zeigeFehler(QStringLiteral("Der Verein wurde nicht gefunden !"));
        return;
    }
    gelesen_ = v;
    laden_ = true;
    brichFeldschritteAb();
    VBezeichnung->setText(v.Bezeichnung.text());
    AltArchiv = v.Archiv.text();
    VOrt->setText(v.Vereinsort.text());

    entferneAndere();
    const VerbandAnzeige a = verbandFuerAnzeige(v.Verband.text(), vereinsVerbandListe());
    if (a.andereEintrag || a.dsvEintrag) Verband->addItem(a.text);
    if (a.repariert) v.Verband.set(a.text);
    meet_.puffer().verein = v;
    if (a.nichtGefunden) zeigeFehler(QStringLiteral("Der Verband wurde nicht gefunden !"));
    setzeVerbandEintrag(a.text);
    VerbandChange();

    VSchluessel->setText(v.SGSchluessel.text());
    Archiv->setCurrentIndex(int(Archiv->findText(AltArchiv)));
    Archiv->setEditText(AltArchiv);
    VKennziffer->setText(v.Kennzahl.text());
    VKennzifferExit();
    VSortierschluessel->setEditText(v.SortierSchluessel.trimmed());
    VLangname->setText(v.Langname.text());
    EditProzentsatz->setText(betragText(v.Meldegeld_Prozent));
    EditPauschale->setText(betragText(v.Pauschale));
    // The remarks keep their places: an empty one before a filled one stays an empty line.
    QStringList zeilen;
    for (const auto& b : v.Bemerkung) zeilen << b.text();
    while (!zeilen.isEmpty() && zeilen.last().isEmpty()) zeilen.removeLast();
    Memo1->setPlainText(zeilen.join(QLatin1Char('\n')));
    Memo1->moveCursor(QTextCursor::Start);
    zeigePunkte(v);
    CheckKeinePunkte->setChecked(v.keinePunkte);
    Check_Vormerkung->setChecked(v.Vormerkung_MeldeBest);
    Partner->setText(v.Partner.text());
    Strasse->setText(v.Strasse.text());
    PLZ->setText(v.PLZ.text());
    Ort->setText(v.Ort.text());
    Telefon->setText(v.Telefon.text());
    Fax->setText(v.Fax.text());
    eMail->setText(v.eMail.text());
    setzeLand(v.Land.text());
    GruppeOK->setTitle(QStringLiteral(" Korrektur "));
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{VBezeichnung, VOrt, VKennziffer, VSchluessel, VLangname, PunkteM, PunkteW, PunkteG, Partner, Strasse,
                         PLZ, Ort, Telefon, Fax, eMail, EditProzentsatz, EditPauschale})
        e->setModified(false);
    Land_Modified = KeinePunkte_Modified = Vormerkung_Modified = Verband_Modified = false;
    memoGeaendert_ = false;
    // A stored group with blanks around it is saved trimmed: that counts as a change.
    VSortierschluessel_Modified = VSortierschluessel->currentText() != v.SortierSchluessel.text();
    laden_ = false;
}

// A country the list does not hold (written so by another program) is shown as it
// stands at the end of the list, so that a save without a change keeps it; a club
// without a country shows the default one.
void TVereinDlg::setzeLand(const QString& land) {
    const int liste = int(vereinsLaenderListe().size());
    while (Land->count() > liste) Land->removeItem(Land->count() - 1);
    int i = int(Land->findText(land));
    if (i < 0 && TrimBlanks(land).isEmpty()) i = int(Land->findText(kLandVorgabe));
    if (i < 0) {
        Land->addItem(land);
        i = Land->count() - 1;
    }
    Land->setCurrentIndex(i);
}

void TVereinDlg::zeigePunkte(const Vereinssatz& v) {
    const bool zeit = RadioZeiten->isChecked();
    const double werte[3] = {v.PunkteM, v.PunkteW, v.PunkteG};
    ui::Wertfeld* felder[3] = {PunkteM, PunkteW, PunkteG};
    for (int i = 0; i < 3; ++i) {
        // Shown anew: a visit under way ends, and with it a time's digit mask.
        ui::brichFeldAb(felder[i]);
        // In time mode the points are times.
        ui::merkeFeldart(felder[i], zeit ? ui::Feldart::Zeit : ui::Feldart::Ganzzahl);
        felder[i]->setValidator(zeit ? nullptr : ziffern(felder[i], kPunkteMuster));
        felder[i]->setText(punkteText(werte[i], zeit));
        punkteKopie_[i] = felder[i]->angezeigt();
    }
}

void TVereinDlg::RadioGruppePunkteClick() { zeigePunkte(meet_.puffer().verein); }

bool TVereinDlg::VereinGeaendert() {
    ui::Wertfeld* punkte[3] = {PunkteM, PunkteW, PunkteG};
    for (int i = 0; i < 3; ++i) punkte[i]->setModified(punkte[i]->angezeigt() != punkteKopie_[i]);
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{VBezeichnung, VOrt, VKennziffer, VSchluessel, VLangname, PunkteM, PunkteW, PunkteG, Partner, Strasse,
                         PLZ, Ort, Telefon, Fax, eMail, EditProzentsatz, EditPauschale})
        if (e->isModified()) return true;
    return memoGeaendert_ || Land_Modified || KeinePunkte_Modified || Vormerkung_Modified || Verband_Modified ||
           VSortierschluessel_Modified || Archiv->currentText() != AltArchiv;
}

// ---------------------------------------------------------------- association and ID

void TVereinDlg::VerbandChange() {
    if (Verband->currentText() == QString(30, QLatin1Char('-'))) {
        zeigeFehler(QStringLiteral("Dieser Wert kann nicht ausgewählt werden !"));
        setzeVerbandEintrag(meet_.puffer().verein.Verband.text());
    }
    const QString eintrag = Verband->currentText();
    if (eintrag.isEmpty()) {
        VKennziffer->setEnabled(false);
        LabelKennziffer->setEnabled(false);
    } else if (istDsvEintrag(eintrag)) {
        VKennziffer->setEnabled(true);
        LabelKennziffer->setEnabled(true);
    } else {
        VKennziffer->setText(kennzifferFuerVerband(eintrag));
        VKennziffer->setModified(true);
        VKennziffer->setEnabled(false);
        LabelKennziffer->setEnabled(false);
    }
    setzeArchivSchalter(true);
}

void TVereinDlg::VKennzifferExit() { setzeArchivSchalter(); }

void TVereinDlg::SchalterAndererVereinClick() {
    if (!NationsCodeAbfrage()) return;
    const QString code = NationsCodeAbfrage()(this).trimmed().toUpper();
    if (code.isEmpty()) return;
    QStringList eintraege;
    for (int i = 0; i < Verband->count(); ++i) eintraege << Verband->itemText(i);
    const AndererVerband a = andererVerband(code, eintraege);
    if (a.hinzufuegen) {
        entferneAndere();
        Verband->addItem(a.eintrag);
    }
    setzeVerbandEintrag(a.eintrag);
    if (a.landesverbandWaehlen)
        zeigeHinweis(QStringLiteral("Bitte wählen Sie den betreffenden\nLandesschwimmverband aus !"));
    Verband_Modified = true;
    VerbandChange();
}

// ---------------------------------------------------------------- outside programs

void TVereinDlg::SucheVereinsIDClick() {
    if (ZeigeMeldung(QStringLiteral("Internet-Anfrage\n\nBitte stellen Sie eine Verbindung\nmit dem Internet her."), 2, 1,
                     skOK, skAbbruch, 0, 0, 'I', 3, mrOK, false) != mrOK)
        return;
    if (!oeffneUrl(QUrl(kVereinsfinderAdresse)))
        zeigeFehler(QStringLiteral("Der Internet-Browser konnte nicht gestartet werden !"));
}

void TVereinDlg::EMailClick() {
    zeigeHinweis(QStringLiteral("Bitte beachten Sie Ihr E-Mail-Programm !\n\nEs wird versucht, eine E-Mail zu schreiben."), 1);
    // The address list is data: it becomes the path of a mailto address, never a command.
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(TrimBlanks(eMail->text()));
    if (!oeffneUrl(url)) zeigeFehler(QStringLiteral("Das E-Mail-Programm konnte nicht gestartet werden !"));
}

void TVereinDlg::SchalterKampfrichterClick() {
    if (!KampfrichterDialog()) return;
    if (VereinGeaendert() || Vereinsliste->currentIndex() <= 0) {
        if (ZeigeMeldung(QStringLiteral("Datensatz des Vereins wurde geändert\nund muss zuerst gespeichert werden!\n\n"
                                        "Datensatz jetzt speichern ?"),
                         2, 1, skJa, skNein, 0, 0, 'C', 3, mrJa, true) != mrJa)
            return;
        if (!SpeichereVerein()) return;
        // The saved club is the one shown from now on (a new club too).
        const QString text = (TrimBlanks(VBezeichnung->text()) + VSchluessel->text()).left(24);
        ohneDateifehler([this] { SetzeVereinsliste(); });
        waehleListentext(text);
        zeigeListeneintrag();
    }
    KampfrichterDialog()(meet_, this, Vereinsliste->currentText().left(30));
}

// ---------------------------------------------------------------- fields

QList<QLineEdit*> TVereinDlg::schrittfelder() const {
    return {VBezeichnung, VSchluessel, VKennziffer, Telefon, Fax, eMail, PunkteM, PunkteW, PunkteG, EditPauschale, EditProzentsatz};
}

// A club's values are shown anew: a visit under way ends without its leaving step.
void TVereinDlg::brichFeldschritteAb() {
    for (QLineEdit* f : schrittfelder()) ui::brichFeldAb(f);
}

// A postcode of five digits is seen whole, in every view size.
void TVereinDlg::zeigePlzGanz() {
    PLZ->setMinimumWidth(ui::feldbreite(PLZ, QStringLiteral("00000")));
    Ort->setMinimumWidth(ui::feldbreite(Ort, QStringLiteral("Mönchengladbach-Rheydt")));
}

bool TVereinDlg::gehtZuAbbruch() const { return QApplication::focusWidget() == CancelBtn; }

void TVereinDlg::MemoChange() {
    if (laden_) return;
    memoGeaendert_ = true;
    QStringList zeilen = Memo1->toPlainText().split(QLatin1Char('\n'));
    bool kuerzen = zeilen.size() > 5;
    while (zeilen.size() > 5) zeilen.removeLast();
    for (QString& z : zeilen)
        if (z.size() > 80) {
            z.truncate(80);
            kuerzen = true;
        }
    if (!kuerzen) return;
    const int pos = Memo1->textCursor().position();
    const QSignalBlocker still(Memo1);
    Memo1->setPlainText(zeilen.join(QLatin1Char('\n')));
    QTextCursor c = Memo1->textCursor();
    c.setPosition(std::min(pos, int(Memo1->toPlainText().size())));
    Memo1->setTextCursor(c);
}

// ---------------------------------------------------------------- saving and closing

std::optional<VereinEingabe> TVereinDlg::eingabe() {
    const auto kennziffer = VKennziffer->wert(), punkteM = PunkteM->wert(), punkteW = PunkteW->wert(), punkteG = PunkteG->wert(),
               prozentsatz = EditProzentsatz->wert(), pauschale = EditPauschale->wert();
    if (!kennziffer || !punkteM || !punkteW || !punkteG || !prozentsatz || !pauschale) return std::nullopt;
    VereinEingabe e;
    e.listenwahl = Listenwahl;
    e.altArchiv = AltArchiv;
    e.gelesen = gelesen_;
    e.vereinsname = Vereinsname;
    e.verband = Verband->currentIndex() >= 0 ? Verband->currentText() : QString();
    e.kennzifferAktiv = VKennziffer->isEnabled();
    e.kennziffer = *kennziffer;
    e.archiv = Archiv->currentText();
    e.archivListe = archivListe_;
    e.bezeichnung = VBezeichnung->text();
    e.langname = VLangname->text();
    e.vereinsort = VOrt->text();
    e.sgSchluessel = VSchluessel->text();
    e.zeitModus = RadioZeiten->isChecked();
    e.punkteM = *punkteM;
    e.punkteW = *punkteW;
    e.punkteG = *punkteG;
    e.partner = Partner->text();
    e.strasse = Strasse->text();
    e.plz = PLZ->text();
    e.ort = Ort->text();
    e.land = Land->currentText();
    e.telefon = Telefon->text();
    e.fax = Fax->text();
    e.eMail = eMail->text();
    e.keinePunkte = CheckKeinePunkte->isChecked();
    e.vormerkung = Check_Vormerkung->isChecked();
    e.bemerkungen = Memo1->toPlainText().split(QLatin1Char('\n'));
    e.sortierSchluessel = VSortierschluessel->currentText();
    e.prozentsatz = *prozentsatz;
    e.pauschale = *pauschale;
    return e;
}

bool TVereinDlg::SpeichereVerein() {
    const auto e = eingabe();
    if (!e) return false;
    VereinSpeicherErgebnis r;
    if (!ohneDateifehler([&] { r = wellar::SpeichereVerein(meet_, *e, meet_.puffer().verein); })) return false;
    if (!r.archivName.isEmpty()) {
        if (r.archivAngelegt && !archivListe_.contains(r.archivName)) {
            archivListe_ << r.archivName;
            Archiv->addItem(r.archivName);
        }
        Archiv->setCurrentIndex(int(Archiv->findText(r.archivName)));
        Archiv->setEditText(r.archivName);
    }
    if (r.gespeichert) return true;
    QWidget* feld = nullptr;
    switch (r.feld) {
    case VereinFeld::Verband: feld = Verband; break;
    case VereinFeld::Kennziffer: feld = VKennziffer; break;
    case VereinFeld::Archiv: feld = Archiv; break;
    case VereinFeld::Bezeichnung: feld = VBezeichnung; break;
    case VereinFeld::Langname: feld = VLangname; break;
    case VereinFeld::Keins: break;
    }
    if (feld) {
        QPalette p = feld->palette();
        p.setColor(QPalette::Base, GetHintColor(3));
        feld->setPalette(p);
        feld->setFocus();
    }
    // "Nein" to the duplicate question closes the dialog, except while OK closes it.
    if (r.schliessen && !viaSchalterOK) QTimer::singleShot(0, this, [this] { reject(); });
    return false;
}

void TVereinDlg::OKBtnClick() {
    // The field being edited is left first, also where no focus event told of a click
    // on OK (a window not activated) or OK came by its key; a value refused is not stored.
    for (QLineEdit* f : schrittfelder())
        if (!ui::verlasseFeld(f)) return;
    viaSchalterOK = true;
    accept();
}

void TVereinDlg::stelleVereinWiederHer() {
    ohneDateifehler([this] { meet_.puffer().verein = meet_.vereineDatei().read(Vereinsname); });
}

void TVereinDlg::done(int r) {
    if (!viaSchalterOK) {
        stelleVereinWiederHer();
        QDialog::done(QDialog::Rejected);
        return;
    }
    VereinLoeschWahl wahl;
    wahl.komplett = CheckLoeschen->isChecked();
    wahl.meldungen = CheckNamenLoeschen->isChecked();
    wahl.unbenutzteNamen = CheckUnbenutzteNamen->isChecked();
    wahl.platzhalter = CheckPlatzhalter->isChecked();
    wahl.namenVerschieben = CheckNamenVerschieben->isChecked();
    VereinLoeschErgebnis aktion = VereinLoeschErgebnis::Ausgefuehrt;
    if ((wahl.komplett || wahl.meldungen || wahl.unbenutzteNamen || wahl.platzhalter) && VereinLoeschAktionen())
        aktion = VereinLoeschAktionen()(*this, wahl);
    const bool fertig = aktion == VereinLoeschErgebnis::VereinGeloescht ||
                        (aktion == VereinLoeschErgebnis::Ausgefuehrt && !wahl.komplett && SpeichereVerein());
    viaSchalterOK = false;
    if (!fertig) return;
    stelleVereinWiederHer();
    QDialog::done(r);
}

} // namespace wellar
