#include "tausdruckverschiedene.h"

#include "eingabefelder.h"
#include "feldart.h"
#include "wettkampffolgeliste.h"

#include "rekordliste.h"
#include "sonderlisten.h"
#include "zahldermeldungen.h"

#include "events/twkauswahldialog.h"
#include "events/wkauswahl.h"
#include "people/tvereinsauswahl.h"
#include "people/vereinsauswahl.h"
#include "print/druckauftrag.h"
#include "print/druckername.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "meldgeld.h"
#include "paths.h"
#include "satzrueckschrieb.h"
#include "vereinsdateiname.h"
#include "scaling.h"
#include "standard.h"
#include "texte.h"
#include "wktitel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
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
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

namespace wellar {

// ---------------------------------------------------------------- judges question

TAbfrage_Kari::TAbfrage_Kari(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TAbfrage_Kari"));
    setWindowTitle(QStringLiteral("Frage"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Die Anzahl der Kampfrichter"), this));
    l->addWidget(new QLabel(QStringLiteral("stammt aus"), this));
    RadioKampfgericht = benannt(new QRadioButton(QStringLiteral(" dem Kampfgericht"), this), "RadioKampfgericht");
    RadioKontingent = benannt(new QRadioButton(QStringLiteral(" der Kontingent-Berechnung"), this), "RadioKontingent");
    RadioKampfgericht->setChecked(true);
    l->addWidget(RadioKampfgericht);
    l->addWidget(RadioKontingent);
    auto* gruppe3 = benannt(new QGroupBox(this), "Gruppe3");
    gruppe3->setStyleSheet(QStringLiteral("QGroupBox { background: #33CC66 }"));
    auto* g = new QHBoxLayout(gruppe3);
    auto* ok = benannt(new QPushButton(QStringLiteral("&OK"), gruppe3), "SchalterOK");
    g->addWidget(ok);
    l->addWidget(gruppe3);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TAbfrage_Kari::Scalieren() { ui::Scalieren(this); }

bool TAbfrage_Kari::frage(QWidget* parent) {
    TAbfrage_Kari d(parent);
    d.Scalieren();
    d.exec();
    return d.RadioKampfgericht->isChecked();
}

// ---------------------------------------------------------------- file names

QString ausdruckDateiVorschlag(const Meet& meet, const AusdruckOptionen& o) {
    switch (o.art) {
    case 'A':
    case 'R':
    case 'r': return dateiVorschlagAR(o.art, o.dateiArt);
    case 'K': {
        static const char* const n[] = {"Kari.txt", "Kari.csv", "Kari.xlsx"};
        return QString::fromLatin1(n[std::clamp(o.dateiArt, 0, 2)]);
    }
    case 'Z':
    case 'z':
        if (o.dateiArt == 1) return MeldzahlSeitenname(meet, o.ganzerBereich, o.von, o.bis, QStringLiteral(".htm"));
        if (o.art == 'z') return MeldzahlSeitenname(meet, o.ganzerBereich, o.von, o.bis, QStringLiteral(".txt"));
        return QStringLiteral("MeldZahl.txt");
    default: return QString();
    }
}

// ---------------------------------------------------------------- dialog

namespace {

const char* const kBoxen[] = {
    "CheckAktive", "CheckMeldungen", "CheckMeldegeld", "CheckAbmeldungen", "CheckOrt", "CheckSGSchluessel",
    "CheckAllgemein", "CheckVereinsBem", "CheckStartzeiten", "CheckLinkHTML", "CheckLinkHTMLMeldungsliste",
    "CheckLinkHtmlME", "CheckLinkHtmlPro", "CheckSortLSV", "CheckLSVUeberschrift", "CheckLSVKuerzel", "CheckSortWK",
    "CheckLinkHTMLMeldezahl", "CheckLinkHTMLKari", "CheckAbschnittsAngaben", "CheckVorlaufBeachten",
    "CheckWkGrundEinstellungen", "CheckWkWertungsEinstellungen", "CheckSondertexte", "CheckKurzeVereinsnamen",
    "CheckENMBetraege", "CheckENMSumme", "CheckVereineseparat", "CheckKampfrichter", "CheckVereinsMarkierung",
    "CheckSmartphone"};

QString beschriftung(const QString& name) {
    static const QMap<QString, QString> texte = {
        {QStringLiteral("CheckAktive"), QStringLiteral(" Aktive nach Geschlecht")},
        {QStringLiteral("CheckMeldungen"), QStringLiteral(" Starts nach Geschlecht")},
        {QStringLiteral("CheckMeldegeld"), QStringLiteral(" Meldegeld")},
        {QStringLiteral("CheckAbmeldungen"), QStringLiteral(" Abmeldungen nicht zählen ")},
        {QStringLiteral("CheckVorlaufBeachten"), QStringLiteral(" Zwischen-/Endläufe nicht zählen ")},
        {QStringLiteral("CheckOrt"), QStringLiteral(" sortiert nach Vereinsort")},
        {QStringLiteral("CheckSGSchluessel"), QStringLiteral(" SG-Schlüssel")},
        {QStringLiteral("CheckAllgemein"), QStringLiteral(" allgem. Informationen")},
        {QStringLiteral("CheckVereinsBem"), QStringLiteral(" Vereins-Bemerkungen")},
        {QStringLiteral("CheckStartzeiten"), QStringLiteral(" Start- und Endzeiten")},
        {QStringLiteral("CheckLinkHTML"), QStringLiteral(" Links zu Teilnehmerlisten")},
        {QStringLiteral("CheckSortLSV"), QStringLiteral(" sortiert nach Verband")},
        {QStringLiteral("CheckLSVUeberschrift"), QStringLiteral(" Verbands-Überschriften")},
        {QStringLiteral("CheckLSVKuerzel"), QStringLiteral(" LSV-Kürzel statt -Kennziffer")},
        {QStringLiteral("CheckKurzeVereinsnamen"), QStringLiteral(" kurze Vereinsnamen")},
        {QStringLiteral("CheckKampfrichter"), QStringLiteral(" Zahl der Kampfrichter")},
        {QStringLiteral("CheckVereinsMarkierung"), QStringLiteral(" einzelne Vereine markieren")},
        {QStringLiteral("CheckSondertexte"), QStringLiteral(" Sondertexte")},
        {QStringLiteral("CheckWkGrundEinstellungen"), QStringLiteral(" Wettkampf-Grundeinstellungen")},
        {QStringLiteral("CheckWkWertungsEinstellungen"), QStringLiteral(" Wertungs-Einstellungen")},
        {QStringLiteral("CheckSortWK"), QStringLiteral(" sortiert nach WK-Nr.")},
        {QStringLiteral("CheckAbschnittsAngaben"), QStringLiteral("Abschnitts-Informationen")},
        {QStringLiteral("CheckLinkHTMLMeldungsliste"), QStringLiteral(" Link zu Meldungslisten")},
        {QStringLiteral("CheckLinkHtmlME"), QStringLiteral(" Link zu Meldeergebnissen")},
        {QStringLiteral("CheckLinkHtmlPro"), QStringLiteral(" Link zu Protokollen")},
        {QStringLiteral("CheckLinkHTMLMeldezahl"), QStringLiteral(" Link zu \"MeldZahl.htm\"")},
        {QStringLiteral("CheckLinkHTMLKari"), QStringLiteral(" Link zu Kampfgerichten")},
        {QStringLiteral("CheckENMBetraege"), QStringLiteral(" ENM-Beträge")},
        {QStringLiteral("CheckENMSumme"), QStringLiteral(" Summe der ENM-Beträge")},
        {QStringLiteral("CheckVereineseparat"), QStringLiteral(" Vereine separat")},
        {QStringLiteral("CheckSmartphone"), QStringLiteral(" Seite für Smartphones")},
    };
    // Every box has its German caption; a name that has none shows as it is.
    return texte.value(name, name);
}

} // namespace

TAusdruckVerschiedene::TAusdruckVerschiedene(Meet& meet, Druckauftraege* auftraege, QWidget* parent)
    : QDialog(parent), meet_(meet), auftraege_(auftraege) {
    setObjectName(QStringLiteral("TAusdruckVerschiedene"));
    WkWahl.assign(kMaxWettkaempfe + 1, true);
    auto* haupt = new QGridLayout(this);

    GruppeWK = benannt(new QGroupBox(QStringLiteral(" &Wk-Auswahl "), this), "GruppeWK");
    auto* w = new QGridLayout(GruppeWK);
    vonWK = benannt(new QComboBox(GruppeWK), "vonWK");
    bisWK = benannt(new QComboBox(GruppeWK), "bisWK");
    SpeedVonWk = benannt(new QPushButton(QStringLiteral("von WK"), GruppeWK), "SpeedVonWk");
    SpeedBisWk = benannt(new QPushButton(QStringLiteral("bis WK"), GruppeWK), "SpeedBisWk");
    SpinAbschnittUp = benannt(new QPushButton(QStringLiteral("▲"), GruppeWK), "SpinAbschnittUp");
    SpinAbschnittDown = benannt(new QPushButton(QStringLiteral("▼"), GruppeWK), "SpinAbschnittDown");
    for (QPushButton* s : {SpinAbschnittUp, SpinAbschnittDown})
        s->setToolTip(QStringLiteral("Schnellwahl eines Veranstaltungs-Abschnittes"));
    w->addWidget(SpeedVonWk, 0, 0);
    w->addWidget(vonWK, 0, 1);
    w->addWidget(SpeedBisWk, 1, 0);
    w->addWidget(bisWK, 1, 1);
    w->addWidget(SpinAbschnittUp, 0, 3);
    w->addWidget(SpinAbschnittDown, 1, 3);
    SchalterWKeinzeln = benannt(new QPushButton(QStringLiteral("WK einzeln"), GruppeWK), "SchalterWKeinzeln");
    w->addWidget(SchalterWKeinzeln, 0, 2);
    haupt->addWidget(GruppeWK, 0, 0);

    GruppeOptionen = benannt(new QGroupBox(QStringLiteral(" Optio&nen "), this), "GruppeOptionen");
    auto* o = new QGridLayout(GruppeOptionen);
    AbSeite = benannt(new QSpinBox(GruppeOptionen), "AbSeite");
    AbSeite->setRange(1, 999);
    o->addWidget(new QLabel(QStringLiteral(" Start mit Seite"), GruppeOptionen), 0, 0);
    o->addWidget(AbSeite, 0, 1);
    Datum = benannt(new ui::Wertfeld(GruppeOptionen), "Datum");
    o->addWidget(new QLabel(QStringLiteral(" Datum"), GruppeOptionen), 1, 0);
    o->addWidget(Datum, 1, 1);
    int zeile = 2;
    for (const char* n : kBoxen) {
        const QString name = QString::fromLatin1(n);
        auto* b = new QCheckBox(beschriftung(name), GruppeOptionen);
        b->setObjectName(name);
        boxen_.insert(name, b);
        o->addWidget(b, zeile / 2 + 1, zeile % 2);
        ++zeile;
    }
    auto* ohne = new QLabel(QStringLiteral("\"ohne Verein\"-Titel"), GruppeOptionen);
    ohne->setObjectName(QStringLiteral("LabelOhneVerein"));
    EditOhneVerein = benannt(new QLineEdit(GruppeOptionen), "EditOhneVerein");
    ui::deklariereFeld(EditOhneVerein, ui::Textart::Text);
    EditOhneVerein->setMaxLength(25);
    o->addWidget(ohne, zeile / 2 + 2, 0);
    o->addWidget(EditOhneVerein, zeile / 2 + 2, 1);
    haupt->addWidget(GruppeOptionen, 1, 0, 3, 1);

    GruppeDrucker = benannt(new QGroupBox(QStringLiteral(" Drucker "), this), "GruppeDrucker");
    auto* d = new QGridLayout(GruppeDrucker);
    Druckername = benannt(new QLabel(GruppeDrucker), "Druckername");
    Kopien = benannt(new QSpinBox(GruppeDrucker), "Kopien");
    Kopien->setRange(0, 999);
    ui::nichtBehalten({AbSeite, Datum, EditOhneVerein, Kopien}, ui::kNurFuerDiesenAusdruck);
    d->addWidget(Druckername, 0, 0, 1, 2);
    d->addWidget(new QLabel(QStringLiteral(" Kopien"), GruppeDrucker), 1, 0);
    d->addWidget(Kopien, 1, 1);
    Druckerwechsel = benannt(new QPushButton(QStringLiteral("&ändern"), GruppeDrucker), "Druckerwechsel");
    d->addWidget(Druckerwechsel, 2, 1);
    haupt->addWidget(GruppeDrucker, 0, 1);

    GruppeDateiArt = benannt(new QGroupBox(QStringLiteral(" &Datei-Art "), this), "GruppeDateiArt");
    new QVBoxLayout(GruppeDateiArt);
    dateiArten = new QButtonGroup(this);
    haupt->addWidget(GruppeDateiArt, 1, 1);
    connect(dateiArten, &QButtonGroup::idClicked, this, [this] { GruppeDateiArtClick(); });

    GruppeZeichensatz = benannt(new QGroupBox(QStringLiteral(" &Zeichensatz "), this), "GruppeZeichensatz");
    auto* z = new QVBoxLayout(GruppeZeichensatz);
    RadioAnsi = benannt(new QRadioButton(QStringLiteral("  ANSI-Zeichensatz"), GruppeZeichensatz), "RadioAnsi");
    RadioASCII437 = benannt(new QRadioButton(QStringLiteral("  ASCII-Zeichensatz 437"), GruppeZeichensatz), "RadioASCII437");
    RadioASCII850 = benannt(new QRadioButton(QStringLiteral("  ASCII-Zeichensatz 850"), GruppeZeichensatz), "RadioASCII850");
    z->addWidget(RadioAnsi);
    z->addWidget(RadioASCII437);
    z->addWidget(RadioASCII850);
    haupt->addWidget(GruppeZeichensatz, 2, 1);

    GruppeHTML = benannt(new QGroupBox(QStringLiteral(" HT&ML-Optionen "), this), "GruppeHTML");
    auto* h = new QVBoxLayout(GruppeHTML);
    CheckFTP = benannt(new QCheckBox(QStringLiteral(" FTP-Upload"), GruppeHTML), "CheckFTP");
    VarudEVAVidozed = benannt(new QCheckBox(QStringLiteral(" ZUV-Werbebanner"), GruppeHTML), "VarudEVAVidozed");
    auto* farben = new QGridLayout();
    ShapeHintergrund = benannt(new QLabel(GruppeHTML), "ShapeHintergrund");
    SchalterHTMLHintergrund = benannt(new QPushButton(QStringLiteral("ändern"), GruppeHTML), "SchalterHTMLHintergrund");
    LabelBanner = benannt(new QLabel(QStringLiteral(" Banner-Hintergrund"), GruppeHTML), "LabelBanner");
    ShapeBanner = benannt(new QLabel(GruppeHTML), "ShapeBanner");
    BannerMuster = benannt(new QLabel(QStringLiteral("Muster"), ShapeBanner), "BannerMuster");
    SchalterBannerHintergrund = benannt(new QPushButton(QStringLiteral("ändern"), GruppeHTML), "SchalterBannerHintergrund");
    for (QLabel* f : {ShapeHintergrund, ShapeBanner}) {
        f->setMinimumSize(60, 20);
        f->setFrameShape(QFrame::Box);
        f->setAutoFillBackground(true);
    }
    farben->addWidget(new QLabel(QStringLiteral(" Hintergrund"), GruppeHTML), 0, 0);
    farben->addWidget(ShapeHintergrund, 0, 1);
    farben->addWidget(SchalterHTMLHintergrund, 0, 2);
    farben->addWidget(LabelBanner, 1, 0);
    farben->addWidget(ShapeBanner, 1, 1);
    farben->addWidget(SchalterBannerHintergrund, 1, 2);
    h->addLayout(farben);
    h->addWidget(CheckFTP);
    h->addWidget(VarudEVAVidozed);
    haupt->addWidget(GruppeHTML, 3, 1);

    GruppeVereine = benannt(new QGroupBox(QStringLiteral(" &Vereine "), this), "GruppeVereine");
    auto* v = new QVBoxLayout(GruppeVereine);
    Vereinsliste = benannt(new QListWidget(GruppeVereine), "Vereinsliste");
    Vereinsliste->setSelectionMode(QAbstractItemView::MultiSelection);
    Ausgewaehlt = benannt(new QLabel(QStringLiteral("0 Vereine ausgewählt"), GruppeVereine), "Ausgewaehlt");
    v->addWidget(Vereinsliste);
    v->addWidget(Ausgewaehlt);
    haupt->addWidget(GruppeVereine, 0, 2, 2, 1);

    GruppePfade = benannt(new QGroupBox(QStringLiteral(" relative Pfadangaben zu "), this), "GruppePfade");
    auto* p = new QGridLayout(GruppePfade);
    const char* pfadNamen[] = {"ETeilnehmer", "EMeldeergebnis", "EProtokoll", "EMeldezahl", "EKampfgericht", "EMeldungsliste"};
    const char* pfadTexte[] = {" Teilnehmerlisten ", " Meldeergebnis-Dateien ", " Protokoll-Dateien ",
                               " Zahl der Meldungen ", " Kampfgerichten ", " Meldungslisten-Dateien "};
    QLineEdit** edits[] = {&ETeilnehmer, &EMeldeergebnis, &EProtokoll, &EMeldezahl, &EKampfgericht, &EMeldungsliste};
    for (int i = 0; i < 6; ++i) {
        *edits[i] = benannt(new QLineEdit(GruppePfade), pfadNamen[i]);
        (*edits[i])->setMaxLength(70);
        ui::deklariereFeld(*edits[i], ui::Textart::Text);
        auto* label = new QLabel(QString::fromUtf8(pfadTexte[i]), GruppePfade);
        pfadLabels_ << label;
        p->addWidget(label, i, 0);
        p->addWidget(*edits[i], i, 1);
        QLineEdit* e = *edits[i];
        connect(e, &QLineEdit::editingFinished, this, [e] { e->setText(pfadangabe(e->text())); });
    }
    Radio_alleWK = benannt(new QRadioButton(QStringLiteral(" alle WK"), GruppePfade), "Radio_alleWK");
    Radio_Endlauf = benannt(new QRadioButton(QStringLiteral(" nur Zwischen- und Endläufe"), GruppePfade), "Radio_Endlauf");
    Radio_alleWK->setChecked(true);
    p->addWidget(Radio_alleWK, 6, 0);
    p->addWidget(Radio_Endlauf, 6, 1);
    haupt->addWidget(GruppePfade, 2, 2, 2, 1);

    GruppeRekordDaten = benannt(new QGroupBox(QStringLiteral(" Dat&en-Optionen "), this), "GruppeRekordDaten");
    auto* r = new QGridLayout(GruppeRekordDaten);
    ComboRekordDatensatz = benannt(new QComboBox(GruppeRekordDaten), "ComboRekordDatensatz");
    ComboRekordDatensatz->addItems({QStringLiteral(" DSV (Jahrgangs-)Rekorde"), QStringLiteral(" DSV Masters-Rekorde")});
    ComboRekordDatensatz->setCurrentIndex(-1);
    ListBoxRekorde = benannt(new QListWidget(GruppeRekordDaten), "ListBoxRekorde");
    ListBoxRekorde->setSelectionMode(QAbstractItemView::MultiSelection);
    AnzeigeZahlRekordvermerke = benannt(new QLabel(QStringLiteral("( 0 ausgewaehlt )"), GruppeRekordDaten),
                                        "AnzeigeZahlRekordvermerke");
    LabelZeitmessung = benannt(new QLabel(QStringLiteral(" Zeitmessung"), GruppeRekordDaten), "LabelZeitmessung");
    ComboZeitmessung = benannt(new QComboBox(GruppeRekordDaten), "ComboZeitmessung");
    ComboZeitmessung->setEditable(true);
    ui::deklariereFeld(ComboZeitmessung);
    ComboZeitmessung->addItems({QStringLiteral("ALGE"), QStringLiteral("Daktronics"), QStringLiteral("Omega"),
                                QStringLiteral("Seiko"), QStringLiteral("Swiss Timing")});
    ComboZeitmessung->setCurrentIndex(-1);
    ComboZeitmessung->setEditText(QStringLiteral("???"));
    r->addWidget(ComboRekordDatensatz, 0, 0, 1, 2);
    r->addWidget(ListBoxRekorde, 1, 0, 1, 2);
    r->addWidget(AnzeigeZahlRekordvermerke, 2, 0, 1, 2);
    r->addWidget(LabelZeitmessung, 3, 0);
    r->addWidget(ComboZeitmessung, 3, 1);
    GruppeRekordDaten->setVisible(false);
    haupt->addWidget(GruppeRekordDaten, 0, 3, 4, 1);

    Stexte = benannt(new QPushButton(QStringLiteral("Son&dertexte"), this), "Stexte");
    haupt->addWidget(Stexte, 4, 0);
    GruppeOK = benannt(new QGroupBox(QStringLiteral(" Ausdruck "), this), "GruppeOK");
    auto* k = new QHBoxLayout(GruppeOK);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), GruppeOK), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), GruppeOK), "SchalterAbbruch");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), GruppeOK), "HelpBtn");
    k->addWidget(SchalterOK);
    k->addWidget(SchalterAbbruch);
    k->addWidget(HelpBtn);
    haupt->addWidget(GruppeOK, 4, 1, 1, 2);

    connect(vonWK, qOverload<int>(&QComboBox::activated), this, [this] { vonWKChange(); });
    connect(bisWK, qOverload<int>(&QComboBox::activated), this, [this] { bisWKChange(); });
    connect(SchalterWKeinzeln, &QPushButton::clicked, this, [this] { SchalterWKeinzelnClick(); });
    connect(SpeedVonWk, &QPushButton::clicked, this, [this] { SpeedVonWkClick(); });
    connect(SpeedBisWk, &QPushButton::clicked, this, [this] { SpeedBisWkClick(); });
    connect(SpinAbschnittUp, &QPushButton::clicked, this, [this] { SpinAbschnittClick(1); });
    connect(SpinAbschnittDown, &QPushButton::clicked, this, [this] { SpinAbschnittClick(-1); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    connect(Stexte, &QPushButton::clicked, this, [this] { StexteClick(); });
    connect(box(QStringLiteral("CheckSortLSV")), &QCheckBox::clicked, this, [this] { CheckSortLSVClick(); });
    connect(box(QStringLiteral("CheckVereineseparat")), &QCheckBox::clicked, this, [this] { CheckVereineseparatClick(); });
    connect(Vereinsliste, &QListWidget::itemSelectionChanged, this, [this] { SetzeAuswahlAnzeige(); });
    connect(box(QStringLiteral("CheckLinkHTML")), &QCheckBox::clicked, this, [this] { CheckLinkHTMLClick(); });
    connect(box(QStringLiteral("CheckAllgemein")), &QCheckBox::clicked, this, [this](bool an) {
        if (laeuft_ || an) return;
        if (Druckvariante != 'A' && Druckvariante != 'Z' && Druckvariante != 'z') return;
        if (ZeigeMeldung(QStringLiteral("Die allgemeinen Informationen gehören\n(zumindest einmal)\nin das Meldeergebnis "
                                        "bzw. das Protokoll !\n\nMöchten Sie diese wirklich weglassen ?"),
                         2, 1, skJa, skNein, 0, 0, 'W', 2, mrJa, true) != mrJa)
            box(QStringLiteral("CheckAllgemein"))->setChecked(true);
    });
    connect(box(QStringLiteral("CheckENMBetraege")), &QCheckBox::clicked, this, [this] { CheckENMBetraegeClick(); });
    connect(VarudEVAVidozed, &QCheckBox::clicked, this, [this] { VarudEVAVidozedClick(); });
    connect(SchalterHTMLHintergrund, &QPushButton::clicked, this, [this] { SchalterHTMLHintergrundClick(); });
    connect(SchalterBannerHintergrund, &QPushButton::clicked, this, [this] { SchalterBannerHintergrundClick(); });
    connect(Druckerwechsel, &QPushButton::clicked, this, [this] { DruckerwechselClick(); });
    for (const char* n : {"CheckLinkHTMLMeldungsliste", "CheckLinkHtmlME", "CheckLinkHtmlPro", "CheckLinkHTMLMeldezahl",
                          "CheckLinkHTMLKari"})
        connect(box(QString::fromLatin1(n)), &QCheckBox::clicked, this, [this] { ZeigeHTMLOptionen(); });
    for (const char* n : {"CheckWkGrundEinstellungen", "CheckWkWertungsEinstellungen"})
        connect(box(QString::fromLatin1(n)), &QCheckBox::clicked, this, [this] {
            SchalterOK->setEnabled(schreiberVorhanden(Druckvariante, AusgabeAufDrucker) &&
                                   (box(QStringLiteral("CheckWkGrundEinstellungen"))->isChecked() ||
                                    box(QStringLiteral("CheckWkWertungsEinstellungen"))->isChecked()));
        });
    connect(ComboRekordDatensatz, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { SetzeSchalterOK(); });
    connect(ComboZeitmessung, &QComboBox::currentTextChanged, this, [this] { SetzeSchalterOK(); });
    connect(ListBoxRekorde, &QListWidget::itemSelectionChanged, this, [this] { SetzeSchalterOK(); });
    kariFrage = [](QWidget* eltern) { return TAbfrage_Kari::frage(eltern); };
    farbDialog = [](const QColor& start, QWidget* eltern) { return QColorDialog::getColor(start, eltern); };
}

TAusdruckVerschiedene::~TAusdruckVerschiedene() = default;

void TAusdruckVerschiedene::Scalieren() { ui::Scalieren(this); }

QCheckBox* TAusdruckVerschiedene::box(const QString& name) const { return boxen_.value(name); }

QList<QLineEdit*> TAusdruckVerschiedene::pfadEdits() const {
    return {ETeilnehmer, EMeldeergebnis, EProtokoll, EMeldezahl, EKampfgericht, EMeldungsliste};
}

void TAusdruckVerschiedene::zeigeLinkPfade() {
    linkPfadeGelesen_ = leseLinkPfade(meet_);
    const QList<QLineEdit*> edits = pfadEdits();
    for (int i = 0; i < edits.size() && i < linkPfadeGelesen_.size(); ++i) edits[i]->setText(linkPfadeGelesen_[i]);
}

int TAusdruckVerschiedene::dateiArt() const { return std::max(0, dateiArten->checkedId()); }

void TAusdruckVerschiedene::FormActivate() {
    const bool anmeldeFormulare = Druckvariante == 'r';
    if (Druckvariante == 'r') Druckvariante = 'R';
    const AusdruckArt* art = ausdruckArt(Druckvariante);
    if (!art) return;
    const auto& std = meet_.ctx().standard;
    setWindowTitle(AusgabeAufDrucker || art->titelDatei.isEmpty() ? art->titelDruck : art->titelDatei);
    const AusdruckEinrichtung e = einrichtung(Druckvariante, AusgabeAufDrucker, std.StdSGSchluessel);
    for (auto it = boxen_.begin(); it != boxen_.end(); ++it) {
        it.value()->setVisible(e.sichtbar.value(it.key()));
        it.value()->setChecked(e.gesetzt.value(it.key()));
    }
    EditOhneVerein->setVisible(e.sichtbar.value(QStringLiteral("EditOhneVerein")));
    if (auto* l = findChild<QLabel*>(QStringLiteral("LabelOhneVerein"))) l->setVisible(EditOhneVerein->isVisibleTo(this));
    Stexte->setVisible(Druckvariante == 'A');
    SchalterWKeinzeln->setVisible(e.wkEinzeln);
    SpinAbschnittUp->setVisible(!art->abschnitte);
    SpinAbschnittDown->setVisible(!art->abschnitte);
    SpeedVonWk->setText(art->abschnitte ? QStringLiteral("von Abschnitt") : QStringLiteral("von WK"));
    SpeedBisWk->setText(art->abschnitte ? QStringLiteral("bis Abschnitt") : QStringLiteral("bis WK"));
    SpinAbschnittTag = 0;
    GruppeWK->setTitle(e.bereichTitel);
    GruppeWK->setVisible(Druckvariante != 'F');
    GruppeVereine->setVisible(false);
    Vereinsliste->clear();
    if (e.vereinsliste) {
        const auto vereine = meet_.vereineDatei().readAll();
        for (size_t i = 1; i < vereine.size(); ++i) {
            if (vereine[i].Archiv.text().startsWith(QLatin1String("........"))) continue;
            auto* item = new QListWidgetItem(TrimBlanks(vereine[i].Bezeichnung.text()) + vereine[i].SGSchluessel.text(),
                                             Vereinsliste);
            item->setData(Qt::UserRole, int(i));
            item->setSelected(true);
        }
    }
    GruppeOK->setTitle(AusgabeAufDrucker ? QStringLiteral(" Ausdruck ") : QStringLiteral(" Export "));
    // The meet information block of the count printouts comes with the event order printouts.
    if ((Druckvariante == 'Z' || Druckvariante == 'z') && AusgabeAufDrucker && !PrintMeetInfoBlockHaken()) {
        box(QStringLiteral("CheckAllgemein"))->setChecked(false);
        box(QStringLiteral("CheckAllgemein"))->setEnabled(false);
        box(QStringLiteral("CheckAllgemein"))->setToolTip(kNochNichtVerfuegbar);
    }
    const auto wks = meet_.wkTitelDatei().exists() ? meet_.wkTitelDatei().readAll() : std::vector<WkTitelSatz>{};
    Veranstaltung_mit_Staffeln = false;
    for (size_t i = 1; i < wks.size(); ++i) Veranstaltung_mit_Staffeln |= int(wks[i].Staffelteilnehmer) > 0;
    ui::deklariereFeld(Datum, ui::Feldart::Datum, std.StdDatumEuropa ? QStringLiteral("0000-00-00;1;_") : QStringLiteral("00\\.00\\.0000;1;_"));
    if (wks.size() > 1) Datum->setText(std.StdDatumEuropa ? DateToIsoText(wks[1].Datum.text()) : wks[1].Datum.text());

    // File kinds.
    for (QRadioButton* r : DateiArtKnoepfe) delete r;
    DateiArtKnoepfe.clear();
    for (int i = 0; i < art->dateiArten.size(); ++i) {
        auto* r = new QRadioButton(art->dateiArten[i], GruppeDateiArt);
        r->setObjectName(QStringLiteral("DateiArt%1").arg(i));
        GruppeDateiArt->layout()->addWidget(r);
        dateiArten->addButton(r, i);
        DateiArtKnoepfe << r;
    }
    if (!DateiArtKnoepfe.isEmpty()) DateiArtKnoepfe.first()->setChecked(true);
    // Anonymous output leaves no CSV of names; the record application forms are CSV only.
    if (QByteArray("BENR").contains(Druckvariante) && sitzungsschalter().anonymModus && DateiArtKnoepfe.size() > 2) {
        const int csv = Druckvariante == 'R' ? 2 : 1;
        DateiArtKnoepfe[csv]->setEnabled(false);
    }
    if (anmeldeFormulare && DateiArtKnoepfe.size() > 2 && DateiArtKnoepfe[2]->isEnabled()) {
        DateiArtKnoepfe[2]->setChecked(true);
        DateiArtKnoepfe[0]->setEnabled(false);
        DateiArtKnoepfe[1]->setEnabled(false);
    }
    if (Druckvariante == 'K' && DateiArtKnoepfe.size() > 1) DateiArtKnoepfe[std.StdDatensatzCorelDraw ? 0 : 1]->setChecked(true);
    if ((Druckvariante == 'Z' || Druckvariante == 'z') && sitzungsschalter().CheckExportHTML && DateiArtKnoepfe.size() > 1)
        DateiArtKnoepfe[1]->setChecked(true);

    AbSeite->setValue(auftraege_ ? auftraege_->kit().LastPrintedPageNumber + 1 : 1);
    GruppeDrucker->setVisible(AusgabeAufDrucker);
    GruppeDateiArt->setVisible(!AusgabeAufDrucker);
    if (AusgabeAufDrucker) {
        Druckername->setText(druckernameOderPdf());
        Kopien->setValue(std::max<int>(1, std.StdKopien));
        Druckerwechsel->setEnabled(druckerWechsel && !(druckauftraegeSammeln && druckauftraegeSammeln()));
    } else {
        Kopien->setValue(1);
        (std.StdZeichensatz == '4' ? RadioASCII437 : std.StdZeichensatz == '8' ? RadioASCII850 : RadioAnsi)->setChecked(true);
        AbSeite->setVisible(false);
        Datum->setVisible(false);
        VarudEVAVidozed->setChecked(std.StdWerbebanner);
        hintergrundFarbe = farbeAusEinstellung(std.StdHTMLHintergrund);
        bannerFarbe = farbeAusEinstellung(std.StdHTMLBannerHintergrund);
        zeigeFarbe(ShapeHintergrund, hintergrundFarbe);
        zeigeFarbe(ShapeBanner, bannerFarbe);
        VarudEVAVidozedClick();
        CheckFTP->setChecked(sitzungsschalter().CheckFTP);
    }

    // Range lists: sections for the judges list and the counts per section.
    vonWK->clear();
    bisWK->clear();
    if (art->abschnitte) {
        int hoechster = 1;
        for (size_t i = 1; i < wks.size(); ++i) hoechster = std::max(hoechster, int(wks[i].Abschnitt));
        for (int s = 1; s <= hoechster; ++s) {
            vonWK->addItem(QString::number(s).rightJustified(3));
            bisWK->addItem(QString::number(s).rightJustified(3));
        }
    } else {
        for (size_t i = 1; i < wks.size(); ++i) {
            vonWK->addItem(wks[i].WkNrAlpha.text());
            bisWK->addItem(wks[i].WkNrAlpha.text());
        }
    }
    vonWK->setCurrentIndex(0);
    bisWK->setCurrentIndex(bisWK->count() - 1);
    if (Druckvariante == 'K') {
        int von = vonWK->currentIndex(), bis = bisWK->currentIndex();
        klammereBereich('K', von, bis, true);
        bisWK->setCurrentIndex(bis);
    }
    zeigeLinkPfade();
    box(QStringLiteral("CheckKurzeVereinsnamen"))->setChecked(sitzungsschalter().CheckKurzeVereinsnamen &&
                                                             box(QStringLiteral("CheckKurzeVereinsnamen"))->isVisibleTo(this));
    GruppeRekordDaten->setVisible(false);
    GruppeOptionen->setVisible(true);
    GruppeDateiArtClick();
    FuelleRekordvermerkeListe();
    if (LabelBesonderes.startsWith(QLatin1String("#HP#")) && !AusgabeAufDrucker) {
        CheckFTP->setChecked(false);
        CheckFTP->setEnabled(false);
        const QMap<QString, bool> v = homepageVorgaben(Druckvariante, LabelBesonderes);
        for (auto it = v.begin(); it != v.end(); ++it) {
            box(it.key())->setChecked(it.value());
            box(it.key())->setEnabled(false);
        }
        if (!v.isEmpty()) {
            vonWK->setEnabled(false);
            bisWK->setEnabled(false);
            GruppeDateiArt->setEnabled(false);
        }
    }
    CheckSortLSVClick();
    CheckENMBetraegeClick();
    SetzeCheckLinkHTMLMeldezahlCaption();
    ZeigeWkAuswahlFarbe();
    const bool vorhanden = schreiberVorhanden(Druckvariante, AusgabeAufDrucker);
    if (!vorhanden) {
        SchalterOK->setEnabled(false);
        SchalterOK->setToolTip(kNochNichtVerfuegbar);
    } else if (GruppeRekordDaten->isVisibleTo(this)) {
        SetzeSchalterOK();
    } else {
        SchalterOK->setEnabled(true);
        SetzeAuswahlAnzeige();
    }
}

void TAusdruckVerschiedene::GruppeDateiArtClick() {
    const int i = dateiArt();
    const char a = Druckvariante;
    const bool datei = !AusgabeAufDrucker;
    const bool immerZeichen = QByteArray("BEFNK").contains(a);
    const bool zeichen = datei && (immerZeichen || i != 1);
    GruppeZeichensatz->setVisible(zeichen);
    GruppeHTML->setVisible(datei && !zeichen);
    GruppePfade->setVisible(false);
    const auto b = [this](const char* n) { return box(QString::fromLatin1(n)); };
    if (a == 'Z' || a == 'z') b("CheckLinkHTML")->setEnabled(i == 1);
    if (a == 'A' && datei) {
        const bool homepage = LabelBesonderes.startsWith(QLatin1String("#HP#"));
        for (const char* n : {"CheckLinkHTMLMeldungsliste", "CheckLinkHtmlME", "CheckLinkHtmlPro", "CheckLinkHTMLMeldezahl",
                              "CheckLinkHTMLKari"})
            if (!homepage) b(n)->setEnabled(i == 1);
        b("CheckSmartphone")->setVisible(i == 1);
        // Tables and workbooks carry no section texts, general information or special texts.
        for (const char* n : {"CheckAbschnittsAngaben", "CheckAllgemein", "CheckSondertexte"}) {
            if (i >= 2) b(n)->setChecked(false);
            b(n)->setEnabled(i < 2);
        }
        if (i >= 3) b("CheckStartzeiten")->setChecked(false);
        b("CheckStartzeiten")->setEnabled(i < 3);
        if (i > 1) {
            SchalterWKeinzeln->setEnabled(false);
            std::fill(WkWahl.begin(), WkWahl.end(), true);
            ZeigeWkAuswahlFarbe();
        } else {
            SchalterWKeinzeln->setEnabled(true);
        }
    }
    if (a == 'B' && datei) {
        // Per club only as text files.
        b("CheckVereineseparat")->setVisible(i == 0);
        if (i != 0 && b("CheckVereineseparat")->isChecked()) {
            b("CheckVereineseparat")->setChecked(false);
            CheckVereineseparatClick();
        }
    }
    if ((a == 'E' || a == 'F' || a == 'N') && datei) {
        if (i > 0) {
            for (const char* n : {"CheckVereineseparat", "CheckENMBetraege"}) {
                b(n)->setChecked(false);
                b(n)->setVisible(false);
            }
            CheckVereineseparatClick();
        } else {
            b("CheckVereineseparat")->setVisible(true);
            b("CheckENMBetraege")->setVisible(a == 'E');
        }
        CheckENMBetraegeClick();
    }
    if (a == 'R') {
        const bool daten = datei && i == 2;
        GruppeOptionen->setVisible(!daten);
        GruppeRekordDaten->setVisible(daten);
        const bool automatisch = meet_.titelDatei().exists() && int(meet_.titelSatz().Zeitnahme) == 1;
        LabelZeitmessung->setVisible(daten && automatisch);
        ComboZeitmessung->setVisible(daten && automatisch);
        if (daten) SetzeSchalterOK();
        else SchalterOK->setEnabled(schreiberVorhanden(Druckvariante, AusgabeAufDrucker));
    }
    ZeigeHTMLOptionen();
}

void TAusdruckVerschiedene::CheckENMBetraegeClick() {
    QCheckBox* betraege = box(QStringLiteral("CheckENMBetraege"));
    QCheckBox* summe = box(QStringLiteral("CheckENMSumme"));
    const bool an = betraege->isVisibleTo(this) && betraege->isChecked();
    summe->setVisible(an);
    if (!an) summe->setChecked(false);
}

void TAusdruckVerschiedene::zeigeFarbe(QLabel* feld, const QColor& farbe) {
    feld->setStyleSheet(QStringLiteral("QLabel { background: %1; }").arg(farbe.name()));
}

void TAusdruckVerschiedene::VarudEVAVidozedClick() {
    const bool an = VarudEVAVidozed->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{LabelBanner, ShapeBanner, BannerMuster, SchalterBannerHintergrund})
        w->setVisible(an);
}

void TAusdruckVerschiedene::SchalterHTMLHintergrundClick() {
    const QColor c = farbDialog ? farbDialog(hintergrundFarbe, this) : QColor();
    if (!c.isValid()) return;
    hintergrundFarbe = c;
    zeigeFarbe(ShapeHintergrund, c);
}

void TAusdruckVerschiedene::SchalterBannerHintergrundClick() {
    const QColor c = farbDialog ? farbDialog(bannerFarbe, this) : QColor();
    if (!c.isValid()) return;
    bannerFarbe = c;
    zeigeFarbe(ShapeBanner, c);
}

void TAusdruckVerschiedene::DruckerwechselClick() {
    if (druckerWechsel && druckerWechsel(this)) Druckername->setText(druckernameOderPdf());
}

void TAusdruckVerschiedene::FuelleRekordvermerkeListe() {
    if (Druckvariante != 'R') return;
    ListBoxRekorde->clear();
    ListBoxRekorde->addItems(FuelleRekordvermerke(meet_, vonWK->currentIndex() + 1, bisWK->currentIndex() + 1));
    SetzeSchalterOK();
}

void TAusdruckVerschiedene::SetzeSchalterOK() {
    const int n = int(ListBoxRekorde->selectedItems().size());
    AnzeigeZahlRekordvermerke->setText(QStringLiteral("( %1 ausgewählt )").arg(n));
    if (!GruppeRekordDaten->isVisibleTo(this)) return;
    const bool sichtbar = ComboZeitmessung->isVisibleTo(this);
    SchalterOK->setEnabled(schreiberVorhanden(Druckvariante, AusgabeAufDrucker) &&
                           rekordDatenOk(ComboRekordDatensatz->currentIndex() >= 0, n, sichtbar,
                                         ComboZeitmessung->currentIndex() >= 0 &&
                                             ComboZeitmessung->currentText() == ComboZeitmessung->itemText(ComboZeitmessung->currentIndex()),
                                         ComboZeitmessung->currentText()));
}

void TAusdruckVerschiedene::vonWKChange() {
    int von = vonWK->currentIndex(), bis = bisWK->currentIndex();
    klammereBereich(Druckvariante, von, bis, true);
    bisWK->setCurrentIndex(bis);
    SetzeCheckLinkHTMLMeldezahlCaption();
    FuelleRekordvermerkeListe();
    ZeigeWkAuswahlFarbe();
}

void TAusdruckVerschiedene::bisWKChange() {
    int von = vonWK->currentIndex(), bis = bisWK->currentIndex();
    klammereBereich(Druckvariante, von, bis, false);
    vonWK->setCurrentIndex(von);
    SetzeCheckLinkHTMLMeldezahlCaption();
    FuelleRekordvermerkeListe();
    ZeigeWkAuswahlFarbe();
}

void TAusdruckVerschiedene::SpeedVonWkClick() {
    vonWK->setCurrentIndex(vonWK->currentIndex() == 0 ? bisWK->currentIndex() : 0);
    vonWKChange();
    vonWK->setFocus();
}

void TAusdruckVerschiedene::SpeedBisWkClick() {
    const int letzte = bisWK->count() - 1;
    bisWK->setCurrentIndex(bisWK->currentIndex() == letzte ? vonWK->currentIndex() : letzte);
    bisWKChange();
    bisWK->setFocus();
}

void TAusdruckVerschiedene::SpinAbschnittClick(int schritt) {
    const QStringList& von = meet_.listeAbschnittVon;
    const QStringList& bis = meet_.listeAbschnittBis;
    const int neu = SpinAbschnittTag + schritt;
    if (neu < 1 || neu > von.size() || neu > bis.size()) return;
    SpinAbschnittTag = neu;
    vonWK->setCurrentIndex(std::clamp(von[neu - 1].trimmed().toInt() - 1, 0, vonWK->count() - 1));
    bisWK->setCurrentIndex(std::clamp(bis[neu - 1].trimmed().toInt() - 1, 0, bisWK->count() - 1));
    SetzeCheckLinkHTMLMeldezahlCaption();
    FuelleRekordvermerkeListe();
    ZeigeWkAuswahlFarbe();
}

void TAusdruckVerschiedene::SchalterWKeinzelnClick() {
    TWkAuswahlDialog d(meet_, this);
    d.Scalieren();
    WkAuswahlEingabe e;
    e.modus = WkAuswahlModus::eigene_WkWahl;
    e.vonWK = vonWK->currentIndex();
    e.bisWK = bisWK->currentIndex();
    for (size_t i = 1; i < e.WkWahl.size() && i < WkWahl.size(); ++i) e.WkWahl[i] = WkWahl[i];
    d.setzeEingabe(e);
    d.exec();
    const WkFlags& r = d.result() == QDialog::Accepted ? d.ergebnis().WkWahl : e.WkWahl;
    for (size_t i = 1; i < r.size() && i < WkWahl.size(); ++i) WkWahl[i] = r[i];
    ZeigeWkAuswahlFarbe();
}

void TAusdruckVerschiedene::ZeigeWkAuswahlFarbe() {
    const bool rot = SchalterWKeinzeln->isVisibleTo(this) &&
                     WkAuswahlUnvollstaendig(WkWahl, vonWK->currentIndex() + 1, bisWK->currentIndex() + 1);
    GruppeWK->setStyleSheet(rot ? QStringLiteral("QGroupBox { color: red }") : QString());
}

void TAusdruckVerschiedene::SetzeCheckLinkHTMLMeldezahlCaption() {
    AusdruckOptionen o = optionen();
    o.dateiArt = 1;
    box(QStringLiteral("CheckLinkHTMLMeldezahl"))
        ->setText(QStringLiteral(" Link zu \"") +
                  MeldzahlSeitenname(meet_, o.ganzerBereich, o.von, o.bis, QStringLiteral(".htm")) + u'"');
}

void TAusdruckVerschiedene::CheckSortLSVClick() {
    const bool an = box(QStringLiteral("CheckSortLSV"))->isChecked();
    box(QStringLiteral("CheckLSVUeberschrift"))->setEnabled(an);
    box(QStringLiteral("CheckLSVUeberschrift"))->setChecked(an);
}

void TAusdruckVerschiedene::CheckLinkHTMLClick() {
    QCheckBox* sg = box(QStringLiteral("CheckSGSchluessel"));
    if (box(QStringLiteral("CheckLinkHTML"))->isChecked()) {
        sg->setChecked(true);
        sg->setEnabled(false);
    } else {
        sg->setEnabled(true);
    }
    ZeigeHTMLOptionen();
}

void TAusdruckVerschiedene::CheckVereineseparatClick() {
    const bool an = box(QStringLiteral("CheckVereineseparat"))->isChecked();
    GruppeVereine->setVisible(an);
    if (an) {
        AbSeite->setProperty("gemerkt", AbSeite->value());
        AbSeite->setValue(1);
    } else if (AbSeite->property("gemerkt").isValid()) {
        AbSeite->setValue(AbSeite->property("gemerkt").toInt());
    }
    AbSeite->setEnabled(!an);
    SetzeAuswahlAnzeige();
}

void TAusdruckVerschiedene::SetzeAuswahlAnzeige() {
    const int n = int(Vereinsliste->selectedItems().size());
    Ausgewaehlt->setText(vereineAusgewaehlt(n));
    if (GruppeVereine->isVisibleTo(this)) {
        SchalterOK->setEnabled(n > 0 && schreiberVorhanden(Druckvariante, AusgabeAufDrucker));
        SchalterOK->setDefault(n > 0);
        SchalterAbbruch->setDefault(n == 0);
    }
}

void TAusdruckVerschiedene::ZeigeHTMLOptionen() {
    // Each link box shows the relative path of its pages (order of pfadEdits()).
    const char* const boxen[] = {"CheckLinkHTML", "CheckLinkHtmlME", "CheckLinkHtmlPro", "CheckLinkHTMLMeldezahl",
                                 "CheckLinkHTMLKari", "CheckLinkHTMLMeldungsliste"};
    const QList<QLineEdit*> edits = pfadEdits();
    bool irgendeiner = false;
    for (int i = 0; i < 6; ++i) {
        QCheckBox* b = box(QString::fromLatin1(boxen[i]));
        const bool an = b->isVisibleTo(this) && b->isChecked();
        if (i < pfadLabels_.size()) pfadLabels_[i]->setVisible(an);
        edits[i]->setVisible(an);
        irgendeiner |= an;
    }
    GruppePfade->setVisible(irgendeiner);
    const QCheckBox* ml = box(QStringLiteral("CheckLinkHTMLMeldungsliste"));
    Radio_alleWK->setVisible(ml->isVisibleTo(this) && ml->isChecked());
    Radio_Endlauf->setVisible(Radio_alleWK->isVisibleTo(GruppePfade));
}

void TAusdruckVerschiedene::HelpBtnClick() {
    const QString t = hilfeThema(Druckvariante, AusgabeAufDrucker);
    if (!t.isEmpty()) ShowHelpPage(t);
}

void TAusdruckVerschiedene::StexteClick() {
    if (sondertexte) sondertexte(Druckername->text());
    else zeigeHinweis(kNochNichtVerfuegbar);
    SchalterOK->setFocus();
}

AusdruckOptionen TAusdruckVerschiedene::optionen() const {
    AusdruckOptionen o;
    o.art = Druckvariante;
    o.drucker = AusgabeAufDrucker;
    o.von = vonWK->currentIndex() + 1;
    o.bis = bisWK->currentIndex() + 1;
    o.vonText = vonWK->currentText();
    o.bisText = bisWK->currentText();
    o.ganzerBereich = vonWK->currentIndex() <= 0 && bisWK->currentIndex() == bisWK->count() - 1;
    o.WkWahl = WkWahl;
    o.AbSeite = AbSeite->value();
    o.Datum = Datum->angezeigt();
    o.zeichensatz = RadioASCII437->isChecked() ? '4' : RadioASCII850->isChecked() ? '8' : 'A';
    o.dateiArt = dateiArt();
    for (auto it = boxen_.begin(); it != boxen_.end(); ++it)
        o.schalter.insert(it.key(), it.value()->isChecked());
    o.EditOhneVerein = TrimBlanks(EditOhneVerein->text());
    o.ETeilnehmer = ETeilnehmer->text();
    o.schalter.insert(QStringLiteral("Radio_Endlauf"), Radio_Endlauf->isChecked());
    o.schalter.insert(QStringLiteral("CheckSmartphone"),
                      box(QStringLiteral("CheckSmartphone"))->isVisibleTo(this) && box(QStringLiteral("CheckSmartphone"))->isChecked());
    o.hintergrund = hintergrundFarbe.isValid() ? farbeAlsEinstellung(hintergrundFarbe) : meet_.ctx().standard.StdHTMLHintergrund;
    o.bannerFarbe = bannerFarbe.isValid() ? farbeAlsEinstellung(bannerFarbe) : meet_.ctx().standard.StdHTMLBannerHintergrund;
    o.rekordFormat = ComboRekordDatensatz->currentIndex();
    for (const QListWidgetItem* i : ListBoxRekorde->selectedItems()) o.rekordMarken << i->text();
    o.zeitmessungSichtbar = ComboZeitmessung->isVisibleTo(this);
    o.zeitmessung = ComboZeitmessung->currentText();
    o.banner = VarudEVAVidozed->isChecked();
    o.VereineTrennen = VereineTrennen;
    for (const QListWidgetItem* i : Vereinsliste->selectedItems()) o.vereine.push_back(i->data(Qt::UserRole).toInt());
    o.kariAusKampfgericht = Dauer_Kari_aus_Kampfgericht;
    o.jobTitel = QStringLiteral("Anzahl_Meldungen");
    if (!o.ganzerBereich) o.jobTitel += u'_' + TrimBlanks(o.vonText) + u'_' + TrimBlanks(o.bisText);
    return o;
}

QString TAusdruckVerschiedene::waehleDatei(const AusdruckOptionen& o) {
    static const char* const filter[] = {"Textdateien (*.TXT);;alle Dateien (*.*)", "HTML-Dateien (*.HTM);;alle Dateien (*.*)",
                                         "CSV-Dateien (*.CSV);;alle Dateien (*.*)", "XLSX-Dateien (*.XLSX);;alle Dateien (*.*)"};
    const QString vorschlag = ausdruckDateiVorschlag(meet_, o);
    const QString endung = QFileInfo(vorschlag).suffix().toLower();
    const int f = endung == QLatin1String("htm") ? 1 : endung == QLatin1String("csv") ? 2 : endung == QLatin1String("xlsx") ? 3 : 0;
    QString ordner = sitzungsschalter().exportOrdner;
    if (ordner.isEmpty()) ordner = meet_.path(QStringLiteral("Export"));
    const QString kiosk = meet_.diskPath(QStringLiteral("Export/Kiosk"));
    if (f == 1 && QFileInfo(kiosk).isDir()) {
        ordner = kiosk;
        sitzungsschalter().exportOrdnerGeaendert = true;
    }
    if (!speichernDialog)
        return QFileDialog::getSaveFileName(this, QString(), joinPath(ordner, vorschlag), QString::fromLatin1(filter[f]));
    return speichernDialog(vorschlag, QString::fromLatin1(filter[f]), ordner);
}

void TAusdruckVerschiedene::SchalterOKClick() {
    // The header date is printed: one that does not exist is refused, nothing printed.
    if (Datum->isVisibleTo(this) && (!Datum->wert() || !ui::pruefeDatumsfeld(Datum))) return;
    Abfrage_Kari_aus_Kampfgericht = true;
    Dauer_Kari_aus_Kampfgericht = true;
    sitzungsschalter().CheckKurzeVereinsnamen = box(QStringLiteral("CheckKurzeVereinsnamen"))->isChecked();
    laeuft_ = true;
    struct Ende {
        bool& l;
        ~Ende() { l = false; }
    } ende{laeuft_};
    try {
        ErweitereMeldGeld(meet_);
        if (box(QStringLiteral("CheckMeldegeld"))->isVisibleTo(this) && box(QStringLiteral("CheckMeldegeld"))->isChecked() &&
            meldegeldDialog && !meldegeldDialog(this))
            return;
        // A path left as shown keeps what is stored, also what another station stored
        // since; one typed here takes its form and is written.
        QStringList pfade;
        const QList<QLineEdit*> edits = pfadEdits();
        for (int i = 0; i < edits.size(); ++i) {
            const QString text = edits[i]->text();
            pfade << (i < linkPfadeGelesen_.size() && text == linkPfadeGelesen_[i] ? text : pfadangabe(text));
        }
        const QList<int> abgewiesen = schreibeLinkPfade(meet_, linkPfadeGelesen_, pfade);
        QStringList namen;
        for (int i : abgewiesen) namen << TrimBlanks(pfadLabels_.value(i) ? pfadLabels_[i]->text() : QString());
        zeigeLinkPfade();
        if (!namen.isEmpty())
            zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: relative Pfadangaben zu ") +
                                                    namen.join(QStringLiteral(", "))));
        SaveExportFolder();
        if (auftraege_) auftraege_->kit().Druckabbruch = false;
        VereineTrennen = false;
        vereine_.clear();
        if (box(QStringLiteral("CheckVereinsMarkierung"))->isVisibleTo(this) &&
            box(QStringLiteral("CheckVereinsMarkierung"))->isChecked()) {
            if (!vereinsMarkierung) return;
            const auto wahl = vereinsMarkierung(this);
            if (!wahl) return;
            vereine_ = *wahl;
            const auto gewaehlt = std::count_if(vereine_.begin(), vereine_.end(), [](const auto& v) { return v.second; });
            if (gewaehlt > 1)
                VereineTrennen = ZeigeMeldung(QStringLiteral("Für jeden ausgewählten Verein\n\nein eigener Ausdruck ?"), 2, 1,
                                              skJa, skNein, 0, 0, 'C', 3, 0, false) == mrJa;
        }
        AusdruckOptionen o = optionen();
        if ((o.art == 'z') && o.an("CheckKampfrichter") && Abfrage_Kari_aus_Kampfgericht) {
            Dauer_Kari_aus_Kampfgericht = kariFrage ? kariFrage(this) : true;
            Abfrage_Kari_aus_Kampfgericht = false;
            o.kariAusKampfgericht = Dauer_Kari_aus_Kampfgericht;
        }
        fuehreAus(o);
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
    RestoreExportFolder();
    if (auftraege_) auftraege_->kit().Druckabbruch = false;
}

void TAusdruckVerschiedene::fuehreAus(AusdruckOptionen& o) {
    auto& alle = ausdruckSchreiber();
    const auto it = alle.find(o.art == 'r' ? 'R' : o.art);
    if (it == alle.end()) {
        zeigeHinweis(kNochNichtVerfuegbar);
        return;
    }
    if (!o.drucker) {
        if (!it->second.datei) {
            zeigeHinweis(kNochNichtVerfuegbar);
            return;
        }
        QString datei;
        if (QByteArray("BENF").contains(o.art)) {
            // These lists go under fixed names into the export folder: no save dialog.
            datei = aktuellerExportOrdner(meet_);
        } else if (o.art == 'R' && o.dateiArt == 1) {
            datei = aktuellerExportOrdner(meet_) + rekordSeitenname(meet_, o.ganzerBereich, o.von, o.bis);
        } else if ((o.art == 'Z' || o.art == 'z') && o.dateiArt == 1) {
            // The page's name is fixed; of the save dialog only the folder counts.
            if (o.art == 'z' && !o.ganzerBereich) {
                QString ordner = sitzungsschalter().exportOrdner;
                if (ordner.isEmpty()) ordner = meet_.path(QStringLiteral("Export"));
                datei = joinPath(withSlash(ordner), ausdruckDateiVorschlag(meet_, o));
            } else {
                ZeigeMeldung(QStringLiteral("Aus dem folgenden Speichern-Dialog\nwird nur der Dateipfad ausgelesen.\n\n"
                                            "Der angegebene Dateiname wird\nmit Standardwerten überschrieben !"),
                             1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
                const QString gewaehlt = waehleDatei(o);
                if (!gewaehlt.isEmpty())
                    datei = joinPath(withSlash(QFileInfo(gewaehlt).absolutePath()), ausdruckDateiVorschlag(meet_, o));
            }
        } else {
            datei = waehleDatei(o);
            if (!datei.isEmpty()) sitzungsschalter().exportOrdner = QFileInfo(datei).absolutePath();
        }
        const bool html = (o.art == 'A' || o.art == 'R' || o.art == 'Z' || o.art == 'z') && o.dateiArt == 1;
        if (o.art == 'Z' || o.art == 'z') {
            sitzungsschalter().CheckExportHTML = html;
            sitzungsschalter().CheckFTP = CheckFTP->isChecked();
        }
        if (datei.isEmpty()) return;
        AusdruckLauf l{meet_, auftraege_, o, 1, 1, datei, this};
        it->second.datei(l);
        if (o.art == 'A' || o.art == 'R') {
            sitzungsschalter().CheckExportHTML = html;
            sitzungsschalter().CheckFTP = CheckFTP->isChecked();
        }
        QStringList hochladen;
        if (html && QFileInfo::exists(datei)) hochladen << datei;
        if (html && o.art == 'A' && o.an("CheckSmartphone")) {
            const QString handy = GetSmartphoneFileName(datei);
            if (QFileInfo::exists(handy)) hochladen << handy;
        }
        if (!hochladen.isEmpty() && CheckFTP->isChecked() && StartFtpUpload) StartFtpUpload(hochladen);
        return;
    }
    if (!it->second.drucken) {
        zeigeHinweis(kNochNichtVerfuegbar);
        return;
    }
    const int kopien = Kopien->value();
    const bool proVerein = (o.art == 'Z' || o.art == 'z') &&
                           (VereineTrennen || std::count_if(vereine_.begin(), vereine_.end(),
                                                            [](const auto& v) { return v.second; }) == 1);
    const int startSeite = o.AbSeite;
    setEnabled(false);
    for (int kopie = 1; kopie <= kopien; ++kopie) {
        if (auftraege_ && auftraege_->kit().Druckabbruch) break;
        const int durchlaeufe = proVerein ? int(vereine_.size()) : 1;
        for (int k = 0; k < durchlaeufe; ++k) {
            if (auftraege_ && auftraege_->kit().Druckabbruch) break;
            AusdruckOptionen lauf = o;
            lauf.AbSeite = startSeite;
            if (proVerein) {
                if (!vereine_[size_t(k)].second) continue;
                const int nr = vereine_[size_t(k)].first;
                lauf.markiert = [nr](int satz) { return satz == nr; };
                const Vereinssatz v = meet_.vereineDatei().read(nr);
                lauf.jobTitel = QStringLiteral("AM_") + Vereinsdateiname(v);
                if (!lauf.ganzerBereich) lauf.jobTitel += u'_' + TrimBlanks(lauf.vonText) + u'_' + TrimBlanks(lauf.bisText);
            } else {
                const auto vereine = vereine_;
                lauf.markiert = [vereine](int satz) {
                    for (const auto& v : vereine)
                        if (v.first == satz) return v.second;
                    return false;
                };
            }
            AusdruckLauf l{meet_, auftraege_, lauf, kopie, kopien, QString(), this};
            it->second.drucken(l);
        }
    }
    setEnabled(true);
}

} // namespace wellar
