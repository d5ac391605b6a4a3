#include "tausdruckverschiedene.h"

#include "sonderlisten.h"
#include "zahldermeldungen.h"

#include "events/twkauswahldialog.h"
#include "events/wkauswahl.h"
#include "people/tvereinsauswahl.h"
#include "people/vereinsauswahl.h"
#include "print/druckauftrag.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "meldgeld.h"
#include "paths.h"
#include "scaling.h"
#include "standard.h"
#include "texte.h"
#include "wktitel.h"

#include <QButtonGroup>
#include <QCheckBox>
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
    };
    return texte.value(name, u' ' + name.mid(5));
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
    Datum = benannt(new QLineEdit(GruppeOptionen), "Datum");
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
    EditOhneVerein->setMaxLength(25);
    o->addWidget(ohne, zeile / 2 + 2, 0);
    o->addWidget(EditOhneVerein, zeile / 2 + 2, 1);
    haupt->addWidget(GruppeOptionen, 1, 0, 3, 1);

    GruppeDrucker = benannt(new QGroupBox(QStringLiteral(" Drucker "), this), "GruppeDrucker");
    auto* d = new QGridLayout(GruppeDrucker);
    Druckername = benannt(new QLabel(GruppeDrucker), "Druckername");
    Kopien = benannt(new QSpinBox(GruppeDrucker), "Kopien");
    Kopien->setRange(0, 999);
    d->addWidget(Druckername, 0, 0, 1, 2);
    d->addWidget(new QLabel(QStringLiteral(" Kopien"), GruppeDrucker), 1, 0);
    d->addWidget(Kopien, 1, 1);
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
        p->addWidget(new QLabel(QString::fromUtf8(pfadTexte[i]), GruppePfade), i, 0);
        p->addWidget(*edits[i], i, 1);
        QLineEdit* e = *edits[i];
        connect(e, &QLineEdit::editingFinished, this, [e] { e->setText(pfadangabe(e->text())); });
    }
    haupt->addWidget(GruppePfade, 2, 2, 2, 1);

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
    kariFrage = [](QWidget* eltern) { return TAbfrage_Kari::frage(eltern); };
}

TAusdruckVerschiedene::~TAusdruckVerschiedene() = default;

void TAusdruckVerschiedene::Scalieren() { ui::Scalieren(this); }

QCheckBox* TAusdruckVerschiedene::box(const QString& name) const { return boxen_.value(name); }

QList<QLineEdit*> TAusdruckVerschiedene::pfadEdits() const {
    return {ETeilnehmer, EMeldeergebnis, EProtokoll, EMeldezahl, EKampfgericht, EMeldungsliste};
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
        Druckername->setText(aktuellerDrucker().printerName());
        Kopien->setValue(std::max<int>(1, std.StdKopien));
    } else {
        Kopien->setValue(1);
        (std.StdZeichensatz == '4' ? RadioASCII437 : std.StdZeichensatz == '8' ? RadioASCII850 : RadioAnsi)->setChecked(true);
        AbSeite->setVisible(false);
        Datum->setVisible(false);
        VarudEVAVidozed->setChecked(std.StdWerbebanner);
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
    const QStringList pfade = leseLinkPfade(meet_);
    const QList<QLineEdit*> edits = pfadEdits();
    for (int i = 0; i < edits.size() && i < pfade.size(); ++i) edits[i]->setText(pfade[i]);
    box(QStringLiteral("CheckKurzeVereinsnamen"))->setChecked(sitzungsschalter().CheckKurzeVereinsnamen &&
                                                             box(QStringLiteral("CheckKurzeVereinsnamen"))->isVisibleTo(this));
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
    GruppeDateiArtClick();
    SetzeCheckLinkHTMLMeldezahlCaption();
    ZeigeWkAuswahlFarbe();
    SchalterOK->setEnabled(schreiberVorhanden(Druckvariante, AusgabeAufDrucker));
    if (!SchalterOK->isEnabled()) SchalterOK->setToolTip(kNochNichtVerfuegbar);
}

void TAusdruckVerschiedene::GruppeDateiArtClick() {
    const int i = dateiArt();
    const bool immerZeichen = QByteArray("BEFNK").contains(Druckvariante);
    const bool zeichen = !AusgabeAufDrucker && (immerZeichen || i != 1);
    GruppeZeichensatz->setVisible(zeichen);
    GruppeHTML->setVisible(!AusgabeAufDrucker && !zeichen);
    GruppePfade->setVisible(false);
    if (Druckvariante == 'Z' || Druckvariante == 'z') box(QStringLiteral("CheckLinkHTML"))->setEnabled(i == 1);
    ZeigeHTMLOptionen();
}

void TAusdruckVerschiedene::vonWKChange() {
    int von = vonWK->currentIndex(), bis = bisWK->currentIndex();
    klammereBereich(Druckvariante, von, bis, true);
    bisWK->setCurrentIndex(bis);
    SetzeCheckLinkHTMLMeldezahlCaption();
    ZeigeWkAuswahlFarbe();
}

void TAusdruckVerschiedene::bisWKChange() {
    int von = vonWK->currentIndex(), bis = bisWK->currentIndex();
    klammereBereich(Druckvariante, von, bis, false);
    vonWK->setCurrentIndex(von);
    SetzeCheckLinkHTMLMeldezahlCaption();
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
    Ausgewaehlt->setText(QString::number(n) + (n == 1 ? QStringLiteral(" Verein ausgewählt") : QStringLiteral(" Vereine ausgewählt")));
    if (GruppeVereine->isVisibleTo(this)) {
        SchalterOK->setEnabled(n > 0 && schreiberVorhanden(Druckvariante, AusgabeAufDrucker));
        SchalterOK->setDefault(n > 0);
        SchalterAbbruch->setDefault(n == 0);
    }
}

void TAusdruckVerschiedene::ZeigeHTMLOptionen() {
    const bool teilnehmer = box(QStringLiteral("CheckLinkHTML"))->isChecked() &&
                            box(QStringLiteral("CheckLinkHTML"))->isVisibleTo(this);
    ETeilnehmer->setEnabled(teilnehmer);
    GruppePfade->setVisible(teilnehmer);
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
    o.Datum = Datum->text();
    o.zeichensatz = RadioASCII437->isChecked() ? '4' : RadioASCII850->isChecked() ? '8' : 'A';
    o.dateiArt = dateiArt();
    for (auto it = boxen_.begin(); it != boxen_.end(); ++it)
        o.schalter.insert(it.key(), it.value()->isChecked());
    o.EditOhneVerein = TrimBlanks(EditOhneVerein->text());
    o.ETeilnehmer = ETeilnehmer->text();
    o.hintergrund = meet_.ctx().standard.StdHTMLHintergrund;
    o.bannerFarbe = meet_.ctx().standard.StdHTMLBannerHintergrund;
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
        QStringList pfade;
        for (QLineEdit* e : pfadEdits()) pfade << pfadangabe(e->text());
        schreibeLinkPfade(meet_, pfade);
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
        if (o.art == 'Z' || o.art == 'z') {
            sitzungsschalter().CheckExportHTML = o.dateiArt == 1;
            sitzungsschalter().CheckFTP = CheckFTP->isChecked();
        }
        if (datei.isEmpty()) return;
        AusdruckLauf l{meet_, auftraege_, o, 1, 1, datei, this};
        it->second.datei(l);
        if (o.dateiArt == 1 && QFileInfo::exists(datei) && CheckFTP->isChecked() && StartFtpUpload)
            StartFtpUpload({datei});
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
                lauf.jobTitel = QStringLiteral("AM_") + ReplaceUmlauts(TrimBlanks(v.Langname.text()) + TrimBlanks(v.SGSchluessel.text()));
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
