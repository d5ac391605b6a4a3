#include "tmeldungenimportieren.h"

#include "fortschrittbeiseite.h"
#include "hinweis.h"
#include "importlauf.h"
#include "fortschrittsanzeige.h"
#include "lenexdatei.h"
#include "meldearchiv.h"
#include "meet.h"
#include "people/tbestimmefamilienname.h"
#include "scaling.h"
#include "seitendialoge.h"
#include "tvereinsangaben.h"
#include "tzuordnungen.h"
#include "wartecursor.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wellar {

bool& importErledigtEinstellung() {
    static bool an = true;
    return an;
}

TMeldungenImportieren::TMeldungenImportieren(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TMeldungenImportieren"));
    setWindowTitle(QStringLiteral("Meldungen importieren"));
    auto* haupt = new QVBoxLayout(this);
    auto* angaben = new QGroupBox(QStringLiteral(" Datei-Angaben "), this);
    auto* raster = new QGridLayout(angaben);
    AnzeigeVeranstaltung = new QLabel(angaben);
    AnzeigeVeranstaltung->setObjectName(QStringLiteral("AnzeigeVeranstaltung"));
    AnzeigeOrt = new QLabel(angaben);
    AnzeigeOrt->setObjectName(QStringLiteral("AnzeigeOrt"));
    Label4 = new QLabel(QStringLiteral("Verein:"), angaben);
    AnzeigeVerein = new QLabel(angaben);
    AnzeigeVerein->setObjectName(QStringLiteral("AnzeigeVerein"));
    raster->addWidget(AnzeigeVeranstaltung, 0, 0, 1, 2);
    raster->addWidget(AnzeigeOrt, 1, 0, 1, 2);
    raster->addWidget(Label4, 2, 0);
    raster->addWidget(AnzeigeVerein, 2, 1);
    haupt->addWidget(angaben);

    Gruppe = new QGroupBox(QStringLiteral(" Meldungen importieren "), this);
    auto* optionen = new QVBoxLayout(Gruppe);
    SchalterDateiLangname = new QPushButton(QStringLiteral("&Datei"), Gruppe);
    SchalterDateiLangname->setObjectName(QStringLiteral("SchalterDateiLangname"));
    CheckPlatzhalter = new QCheckBox(QStringLiteral("  &Platzhalter des Vereins überschreiben"), Gruppe);
    CheckPlatzhalter->setObjectName(QStringLiteral("CheckPlatzhalter"));
    CheckNurStaffelteilnehmer = new QCheckBox(QStringLiteral("  ausschließlich Staffelteilnehmer-Platzhalter überschreiben"), Gruppe);
    CheckNurStaffelteilnehmer->setObjectName(QStringLiteral("CheckNurStaffelteilnehmer"));
    CheckNurStaffelteilnehmer->setEnabled(false);
    CheckErledigt = new QCheckBox(QStringLiteral("  Datei bei Erfolg in den Ordner \"erledigt\" verschieben"), Gruppe);
    CheckErledigt->setObjectName(QStringLiteral("CheckErledigt"));
    optionen->addWidget(SchalterDateiLangname);
    optionen->addWidget(CheckPlatzhalter);
    optionen->addWidget(CheckNurStaffelteilnehmer);
    optionen->addWidget(CheckErledigt);
    haupt->addWidget(Gruppe);

    auto* knoepfe = new QHBoxLayout;
    SchalterOK = new QPushButton(QStringLiteral("&OK"), this);
    SchalterOK->setObjectName(QStringLiteral("SchalterOK"));
    SchalterAbbruch = new QPushButton(QStringLiteral("Ende"), this);
    SchalterAbbruch->setObjectName(QStringLiteral("SchalterAbbruch"));
    knoepfe->addStretch();
    knoepfe->addWidget(SchalterOK);
    knoepfe->addWidget(SchalterAbbruch);
    haupt->addLayout(knoepfe);

    connect(SchalterDateiLangname, &QPushButton::clicked, this, &TMeldungenImportieren::SchalterDateiLangnameClick);
    connect(SchalterOK, &QPushButton::clicked, this, &TMeldungenImportieren::SchalterOKClick);
    connect(CheckPlatzhalter, &QCheckBox::clicked, this, &TMeldungenImportieren::CheckPlatzhalterClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    ohneDatei();
}

TMeldungenImportieren::~TMeldungenImportieren() = default;

void TMeldungenImportieren::Scalieren() {
    if (Variante == 'E') {
        setWindowTitle(QStringLiteral("Ergebnisse importieren"));
        Gruppe->setTitle(QStringLiteral(" Ergebnisse importieren "));
        Label4->hide();
        CheckPlatzhalter->hide();
        CheckNurStaffelteilnehmer->hide();
    } else if (Variante == 'W') {
        setWindowTitle(QStringLiteral("Wettkampffolge importieren"));
        Gruppe->setTitle(QStringLiteral(" Wettkampffolge importieren "));
        for (QWidget* w : {static_cast<QWidget*>(Label4), static_cast<QWidget*>(AnzeigeVerein),
                           static_cast<QWidget*>(CheckPlatzhalter), static_cast<QWidget*>(CheckNurStaffelteilnehmer),
                           static_cast<QWidget*>(CheckErledigt)})
            w->hide();
    }
    ui::Scalieren(this);
}

void TMeldungenImportieren::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

// The placeholder boxes: team championships (other than the 24-event kind) always
// write into the clubs' placeholders; with a multiple of 5 events only relay legs.
void TMeldungenImportieren::FormActivate() {
    DSV_Lenex = 'D';
    CheckPlatzhalter->setChecked(false);
    CheckPlatzhalter->setEnabled(true);
    CheckNurStaffelteilnehmer->setChecked(false);
    CheckNurStaffelteilnehmer->setEnabled(false);
    const int anzahl = meet_.anzahlWettkaempfe();
    if (meet_.puffer().titel.DMSVeranstaltung && anzahl != 24) {
        CheckPlatzhalter->setChecked(true);
        CheckPlatzhalter->setEnabled(false);
        CheckNurStaffelteilnehmer->setChecked(anzahl % 5 == 0);
    }
}

void TMeldungenImportieren::CheckPlatzhalterClick() {
    const bool frei = CheckPlatzhalter->isChecked() && DSV_Lenex == 'D';
    if (!frei) CheckNurStaffelteilnehmer->setChecked(false);
    CheckNurStaffelteilnehmer->setEnabled(frei);
}

void TMeldungenImportieren::ohneDatei() {
    datei_.clear();
    lenex_.reset();
    dsv_.reset();
    AnzeigeVeranstaltung->clear();
    AnzeigeOrt->setText(QStringLiteral(" "));
    AnzeigeVerein->clear();
    SchalterOK->setEnabled(false);
    SchalterOK->setDefault(false);
    SchalterAbbruch->setText(QStringLiteral("Ende"));
    SchalterAbbruch->setDefault(true);
    CheckErledigt->setChecked(importErledigtEinstellung());
    CheckErledigt->setEnabled(false);
    SchalterDateiLangname->setFocus();
}

bool TMeldungenImportieren::waehleDatei(const QString& pfad) {
    ui::Wartecursor warten;  // a large file takes a while to read
    ohneDatei();
    DSV_Lenex = 'D';
    // Entries may come packed; the file taken out is read, the archive itself is
    // what the import moves to "erledigt" afterwards.
    QString lesen = pfad;
    MeldeArchivWahl archiv;
    if (Variante == 'M' && istMeldeArchiv(pfad)) {
        archiv = entpackeMeldeDatei(pfad, *this);
        if (!archiv.fehler.isEmpty()) zeigeFehler(archiv.fehler);
        if (!archiv.datei.isEmpty()) lesen = archiv.datei;
    }
    if (istMeldeArchiv(lesen)) {
        const QString e = QFileInfo(lesen).suffix().toUpper();
        if (e == u"LXF" || e == u"LFX")
            zeigeFehler(QStringLiteral("Gepackte Lenex-Dateien müssen erst entpackt werden.\n\n(  Tools  /  ZIP-/LXF-Datei entpacken  )"),
                        false);
        else
            zeigeFehler(QStringLiteral("Der Dateityp \"") + u'.' + e + QStringLiteral("\"\n\nwird nicht unterstützt !"), false);
        return false;
    }
    if (!istLenexEndung(lesen) && !waehleDsvDatei(lesen)) return false;
    if (istLenexEndung(lesen)) {
        try {
            auto dok = std::make_unique<LenexDokument>(ladeLenexDatei(lesen));
            const LenexElement* m = dok->meet();
            if (!m) return false;
            AnzeigeVeranstaltung->setText(m->hat(QStringLiteral("name")) ? m->text(QStringLiteral("name")) : QStringLiteral("???"));
            AnzeigeOrt->setText(QStringLiteral("in ") + (m->hat(QStringLiteral("city")) ? m->text(QStringLiteral("city")) : QStringLiteral("???")));
            QString verein = QStringLiteral("???");
            for (const LenexElement* c : m->alle(QStringLiteral("CLUB"))) verein = c->text(QStringLiteral("name"));
            AnzeigeVerein->setText(verein);
            lenex_ = std::move(dok);
            DSV_Lenex = 'L';
        } catch (const LenexFehler& f) {
            zeigeFehler(f.text());
            return false;
        }
    }
    datei_ = pfad;
    if (DSV_Lenex != 'D') {
        CheckNurStaffelteilnehmer->setChecked(false);
        CheckNurStaffelteilnehmer->setEnabled(false);
    }
    SchalterAbbruch->setText(QStringLiteral("Abbruch"));
    SchalterAbbruch->setDefault(false);
    SchalterOK->setEnabled(true);
    SchalterOK->setDefault(true);
    SchalterOK->setFocus();
    CheckErledigt->setEnabled(true);
    return true;
}

void TMeldungenImportieren::SchalterDateiLangnameClick() {
    const QString alle = QStringLiteral("alle Dateien  (*.*)");
    const QString filter = Variante == 'E'
                               ? QStringLiteral("DSV-7-Datei  (*.DSV7);;DSV-6-Datei  (*.DSV6);;Lenex-Datei  (*.LEF);;") + alle
                               : QStringLiteral("DSV-7-Datei  (*.DSV7);;DSV-6-Datei  (*.DSV6);;DSV-Datei  (*.DSV);;"
                                                "Lenex-Datei  (*.LEF);;Text-Datei  (*.TXT);;") + alle;
    QFileDialog dlg(this, windowTitle(), meet_.path(QStringLiteral("Import")), filter);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    // Files from other systems carry their extensions in any case.
    dlg.setFilter(dlg.filter() & ~QDir::CaseSensitive);
    dlg.selectNameFilter(alle);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;  // the earlier file stays
    waehleDatei(dlg.selectedFiles().first());
}

void TMeldungenImportieren::SchalterOKClick() {
    if (datei_.isEmpty()) return;
    importErledigtEinstellung() = CheckErledigt->isChecked();
    ImportAuftrag a;
    a.variante = Variante;
    a.datei = datei_;
    a.verein = AnzeigeVerein->text();
    a.erledigtVerschieben = Variante == 'M' && CheckErledigt->isChecked();
    a.lenex = lenex_.get();
    a.dsv = dsv_.get();
    a.platzhalter = CheckPlatzhalter->isChecked();
    a.nurStaffelteilnehmer = CheckNurStaffelteilnehmer->isChecked();
    ImportErgebnis e;
    {
        ui::Wartecursor warten;
        e = fuehreImportAus(meet_, *this, a);
    }
    fortschrittsanzeige_.reset();
    eingelesen_ = eingelesen_ || e.gelesen;
    if (e.schliessen) {
        accept();
        return;
    }
    ohneDatei();  // ready for the next file
}

bool TMeldungenImportieren::fortschritt(int schritt, int gesamt, bool abbrechbar) {
    if (!fortschrittsanzeige_) {
        const QString text = Variante == 'E'   ? QStringLiteral("Die Ergebnisse werden eingelesen ...")
                             : Variante == 'W' ? QStringLiteral("Die Ausschreibung wird eingelesen ...")
                                               : QStringLiteral("Die Meldungen werden eingelesen ...");
        fortschrittsanzeige_ = std::make_unique<ui::Fortschrittsanzeige>(this, text, abbrechbar);
    }
    return fortschrittsanzeige_->melde(schritt, gesamt);
}

void TMeldungenImportieren::fortschrittEnde() { fortschrittsanzeige_.reset(); }

VereinsAntwort TMeldungenImportieren::verein(const ImportVerein& v) {
    ui::Zeigerpause zeiger;
    ui::FortschrittBeiseite beiseite;
    TVereinsangaben d(meet_, this);
    d.Scalieren();
    d.meldenderVerein->setText(v.langname);
    d.VBezeichnung->setText(v.kurzname.left(20));
    d.VereinsID->setText(v.code);
    d.waehleVerband(v.verbandstext);
    if (d.exec() != QDialog::Accepted || d.WSVVereinNr <= 0) return {};
    return {d.WSVVereinNr, d.WSVVereinUeberschreiben};
}

bool TMeldungenImportieren::titelAbweichungUebernehmen(const TitelAbweichung& a) {
    ui::Zeigerpause zeiger;
    ui::FortschrittBeiseite beiseite;
    TFehlerInWkTitel d(this);
    d.Scalieren();
    d.zeige(a);
    return d.exec() == kErgebnisJa;
}

QString TMeldungenImportieren::staffelwertung(int wk, int satzNr, const QString& name) {
    ui::Zeigerpause zeiger;
    ui::FortschrittBeiseite beiseite;
    TBestimmeStaffelwertung d(meet_, this);
    d.Scalieren();
    d.Vorbereiten(wk, satzNr, name);
    d.exec();
    return d.gewaehlterJahrgang;
}

bool TMeldungenImportieren::zeichensatz437(const QString& als437, const QString& als850) {
    ui::Zeigerpause zeiger;
    ui::FortschrittBeiseite beiseite;
    return frageZeichensatz(this, als437, als850);
}

bool TMeldungenImportieren::handicapZuordnung(Meet& meet) {
    ui::Zeigerpause zeiger;
    ui::FortschrittBeiseite beiseite;
    TZuordnungen dlg(meet, this);
    dlg.Scalieren();
    return dlg.exec() == QDialog::Accepted;
}

int TMeldungenImportieren::archivDatei(const QStringList& namen) {
    ui::Zeigerpause zeiger;
    ui::FortschrittBeiseite beiseite;
    return waehleArchivDatei(this, namen);
}

// ------------------------------------------------------------ DSV files

bool TMeldungenImportieren::waehleDsvDatei(const QString& pfad) {
    const DsvEndung endung = dsvEndung(pfad);
    if (endung == DsvEndung::Keine || (endung == DsvEndung::Klassisch && Variante != 'M')) {
        zeigeFehler(QStringLiteral("Der Dateityp \"") + u'.' + QFileInfo(pfad).suffix().toUpper() +
                        QStringLiteral("\"\n\nwird nicht unterstützt !"),
                    false);
        return false;
    }
    auto d = ladeDsvDatei(pfad, Variante, *this);
    if (!d) return false;
    dsv_ = std::make_unique<DsvDatei>(std::move(*d));
    DSV_Lenex = dsv_->art;
    AnzeigeVeranstaltung->setText(dsv_->veranstaltung);
    AnzeigeOrt->setText(dsv_->ort);
    AnzeigeVerein->setText(dsv_->verein);
    if (Variante == 'E') {
        // Only a club result list names its club.
        Label4->setVisible(dsv_->vereinsergebnisliste);
        AnzeigeVerein->setVisible(dsv_->vereinsergebnisliste);
    }
    return true;
}

int TMeldungenImportieren::familienname(const QString& vorgabe, QString& familienname) {
    ui::Zeigerpause zeiger;
    ui::FortschrittBeiseite beiseite;
    TBestimmeFamilienname dlg(this);
    dlg.Scalieren();
    dlg.Vorgabe = vorgabe;
    const int r = dlg.exec();
    familienname = dlg.Familienname;
    return r == mrJa ? mrJa : r == mrNein ? mrNein : mrAbbruch;
}

} // namespace wellar
