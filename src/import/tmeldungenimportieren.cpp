#include "tmeldungenimportieren.h"

#include "hinweis.h"
#include "importlauf.h"
#include "lenexdatei.h"
#include "meet.h"
#include "people/tvereinsauswahl.h"
#include "people/vereinsdienste.h"
#include "scaling.h"
#include "tzuordnungen.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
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
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    ohneDatei();
}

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

void TMeldungenImportieren::ohneDatei() {
    datei_.clear();
    lenex_.reset();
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
    ohneDatei();
    if (istLenexEndung(pfad)) {
        try {
            auto dok = std::make_unique<LenexDokument>(ladeLenexDatei(pfad, *this));
            const LenexElement* m = dok->meet();
            if (!m) return false;  // archive pick cancelled
            AnzeigeVeranstaltung->setText(m->hat(QStringLiteral("name")) ? m->text(QStringLiteral("name")) : QStringLiteral("???"));
            AnzeigeOrt->setText(QStringLiteral("in ") + (m->hat(QStringLiteral("city")) ? m->text(QStringLiteral("city")) : QStringLiteral("???")));
            QString verein = QStringLiteral("???");
            for (const LenexElement* c : m->alle(QStringLiteral("CLUB"))) verein = c->text(QStringLiteral("name"));
            AnzeigeVerein->setText(verein);
            lenex_ = std::move(dok);
        } catch (const LenexFehler& f) {
            zeigeFehler(f.text());
            return false;
        }
    }
    datei_ = pfad;
    SchalterAbbruch->setText(QStringLiteral("Abbruch"));
    SchalterAbbruch->setDefault(false);
    SchalterOK->setEnabled(true);
    SchalterOK->setDefault(true);
    SchalterOK->setFocus();
    CheckErledigt->setEnabled(true);
    return true;
}

void TMeldungenImportieren::SchalterDateiLangnameClick() {
    const QString filter = Variante == 'W'
                               ? QStringLiteral("Ausschreibungen (*.lef *.lxf *.zip *.dsv6 *.dsv7);;Alle Dateien (*)")
                               : QStringLiteral("Melde- und Ergebnisdateien (*.lef *.lxf *.zip *.dsv6 *.dsv7 *.dsv);;Alle Dateien (*)");
    QFileDialog dlg(this, windowTitle(), meet_.path(QStringLiteral("Import")), filter);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    // Files from other systems carry their extensions in any case.
    dlg.setFilter(dlg.filter() & ~QDir::CaseSensitive);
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
    const ImportErgebnis e = fuehreImportAus(meet_, *this, a);
    eingelesen_ = eingelesen_ || e.gelesen;
    if (e.schliessen) {
        accept();
        return;
    }
    ohneDatei();  // ready for the next file
}

VereinsAntwort TMeldungenImportieren::verein(const ImportVerein& v) {
    Vereinswahl wahl;
    wahl.mehrfach = false;
    wahl.memo = {QStringLiteral("Verein der Datei:"), v.langname,
                 v.kurzname + QStringLiteral("   (") + v.code + QStringLiteral(")"), v.verbandstext};
    for (int versuch = 0; versuch < 2; ++versuch) {
        const auto gewaehlt = waehleVereine(meet_, this, wahl);
        if (gewaehlt && !gewaehlt->empty()) {
            const bool ueberschreiben =
                ZeigeMeldung(QStringLiteral("Sollen die Kontaktdaten des Vereins\naus der Datei übernommen werden ?"), 2, 2,
                             skJa, skNein, 0, 0, 'C', 1, mrNein, false) == mrJa;
            return {gewaehlt->front(), ueberschreiben};
        }
        if (versuch > 0 || !vereinsDienste().neuerVerein) break;
        if (ZeigeMeldung(QStringLiteral("Der Verein\n") + v.langname +
                             QStringLiteral("\nwurde nicht gewählt.\n\nSoll er neu angelegt werden ?"),
                         2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein, false) != mrJa)
            break;
        vereinsDienste().neuerVerein(meet_, this);
    }
    return {};
}

bool TMeldungenImportieren::titelAbweichungUebernehmen(const TitelAbweichung& a) {
    const QString text =
        QStringLiteral("Der Wettkampf der Datei weicht von der Veranstaltung ab:\n( Wk %1 )\n\n"
                       "Veranstaltung:%2,%3. Abschnitt,%4, %5\nDatei:%6,%7. Abschnitt,%8, %9\n\n"
                       "Sollen die Meldungen dennoch übernommen werden ?")
            .arg(a.wkNrAlpha, a.meet.geschlecht, a.meet.abschnitt, a.meet.datum, a.meet.titel, a.datei.geschlecht,
                 a.datei.abschnitt, a.datei.datum, a.datei.titel);
    return ZeigeMeldung(text, 2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein, true) == mrJa;
}

bool TMeldungenImportieren::handicapZuordnung(Meet& meet) {
    TZuordnungen dlg(meet, this);
    dlg.Scalieren();
    return dlg.exec() == QDialog::Accepted;
}

int TMeldungenImportieren::archivDatei(const QStringList& namen) {
    bool ok = false;
    const QString wahl = QInputDialog::getItem(this, QStringLiteral("Datei auswählen"),
                                               QStringLiteral("Das Archiv enthält mehrere Dateien:"), namen, 0, false, &ok);
    return ok ? int(namen.indexOf(wahl)) : -1;
}

} // namespace wellar
