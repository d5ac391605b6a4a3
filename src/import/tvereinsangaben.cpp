#include "tvereinsangaben.h"

#include "context.h"
#include "dialoghelfer.h"
#include "entries/csvmeldungen.h"
#include "hinweis.h"
#include "meet.h"
#include "nationscode.h"
#include "people/tvereinsfilter.h"
#include "people/vereindaten.h"
#include "records.h"
#include "scaling.h"
#include "texte.h"
#include "vereinsangaben.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wellar {

namespace {

template <typename W>
W* benannt(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

TVereinsangaben::TVereinsangaben(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TVereinsangaben"));
    setWindowTitle(QStringLiteral("Vereinsangaben"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    auto* haupt = new QVBoxLayout(this);
    auto* gruppe = new QGroupBox(QStringLiteral(" meldender Verein "), this);
    auto* gl = new QVBoxLayout(gruppe);
    meldenderVerein = benannt(new QLabel(gruppe), "meldenderVerein");
    gl->addWidget(meldenderVerein);
    haupt->addWidget(gruppe);

    RadioNeuerVerein = benannt(new QRadioButton(QStringLiteral(" &neuen Verein anlegen"), this), "RadioNeuerVerein");
    RadioBestehenderVerein =
        benannt(new QRadioButton(QStringLiteral(" &bestehenden Verein benutzen"), this), "RadioBestehenderVerein");
    haupt->addWidget(RadioNeuerVerein);

    Panel1 = benannt(new QWidget(this), "Panel1");
    auto* f1 = new QFormLayout(Panel1);
    VBezeichnung = benannt(new QLineEdit(QStringLiteral("Vereinsname"), Panel1), "VBezeichnung");
    VBezeichnung->setMaxLength(20);
    Archiv = benannt(new QComboBox(Panel1), "Archiv");
    Archiv->setEditable(true);
    Archiv->lineEdit()->setMaxLength(20);
    VOrt = benannt(new QLineEdit(Panel1), "VOrt");
    VOrt->setMaxLength(20);
    VSchluessel = benannt(new QLineEdit(Panel1), "VSchluessel");
    VSchluessel->setMaxLength(4);
    Verband = benannt(new QComboBox(Panel1), "Verband");
    Verband->addItems(importVerbandListe());
    Verband->setCurrentIndex(-1);
    SchalterVerband = benannt(new QPushButton(QStringLiteral("anderer Verband"), Panel1), "SchalterVerband");
    VereinsID = benannt(new QLabel(Panel1), "VereinsID");
    VereinsID->hide();
    SchalterVereinArchivieren = benannt(new QPushButton(QStringLiteral("->"), Panel1), "SchalterVereinArchivieren");
    SchalterVereinArchivieren->setToolTip(QStringLiteral(" Vereinsangaben archivieren "));
    SchalterVereinsarchivLesen = benannt(new QPushButton(QStringLiteral("<-"), Panel1), "SchalterVereinsarchivLesen");
    SchalterVereinsarchivLesen->setToolTip(QStringLiteral(" Vereinsangaben aus dem Archiv holen "));
    f1->addRow(QStringLiteral("Bezeichnung"), VBezeichnung);
    f1->addRow(QStringLiteral("Archivname"), Archiv);
    f1->addRow(QStringLiteral("Vereinsort"), VOrt);
    f1->addRow(QStringLiteral("SG-Schlüssel"), VSchluessel);
    auto* vz = new QHBoxLayout;
    vz->addWidget(Verband, 1);
    vz->addWidget(SchalterVerband);
    vz->addWidget(SchalterVereinArchivieren);
    vz->addWidget(SchalterVereinsarchivLesen);
    f1->addRow(QStringLiteral("Verband"), vz);
    haupt->addWidget(Panel1);

    haupt->addWidget(RadioBestehenderVerein);
    Panel2 = benannt(new QWidget(this), "Panel2");
    auto* p2 = new QVBoxLayout(Panel2);
    auto* vzeile = new QHBoxLayout;
    ComboVereine = benannt(new QComboBox(Panel2), "ComboVereine");
    VereineFiltern = benannt(new QPushButton(QStringLiteral("Filter"), Panel2), "VereineFiltern");
    VereineFiltern->setToolTip(QStringLiteral("Vereine filtern"));
    vzeile->addWidget(ComboVereine, 1);
    vzeile->addWidget(VereineFiltern);
    p2->addLayout(vzeile);
    CheckUeberschreiben = benannt(new QCheckBox(QStringLiteral(" Vereins-Adresse überschreiben"), Panel2), "CheckUeberschreiben");
    p2->addWidget(CheckUeberschreiben);
    haupt->addWidget(Panel2);

    Check_Vormerkung =
        benannt(new QCheckBox(QStringLiteral(" Verein für Meldebestätigung vormerken"), this), "Check_Vormerkung");
    haupt->addWidget(Check_Vormerkung);
    auto* knoepfe = new QHBoxLayout;
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), this), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), this), "SchalterAbbruch");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "HelpBtn");
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    knoepfe->addStretch();
    knoepfe->addWidget(SchalterOK);
    knoepfe->addWidget(SchalterAbbruch);
    knoepfe->addWidget(HelpBtn);
    haupt->addLayout(knoepfe);

    connect(RadioNeuerVerein, &QRadioButton::clicked, this, &TVereinsangaben::RadioNeuerVereinClick);
    connect(RadioBestehenderVerein, &QRadioButton::clicked, this, &TVereinsangaben::RadioBestehenderVereinClick);
    connect(ComboVereine, &QComboBox::currentIndexChanged, this, &TVereinsangaben::ComboVereineChange);
    connect(VereineFiltern, &QPushButton::clicked, this, &TVereinsangaben::VereineFilternClick);
    connect(VSchluessel, &QLineEdit::editingFinished, this, &TVereinsangaben::VSchluesselExit);
    connect(Verband, &QComboBox::currentIndexChanged, this, &TVereinsangaben::VerbandChange);
    connect(SchalterVerband, &QPushButton::clicked, this, &TVereinsangaben::SchalterVerbandClick);
    connect(SchalterVereinArchivieren, &QPushButton::clicked, this, &TVereinsangaben::SchalterVereinArchivierenClick);
    connect(SchalterVereinsarchivLesen, &QPushButton::clicked, this, &TVereinsangaben::SchalterVereinsarchivLesenClick);
    connect(SchalterOK, &QPushButton::clicked, this, &TVereinsangaben::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("meldender_Verein")); });
    SchalterVerband->setEnabled(bool(NationsCodeAbfrage()));
}

void TVereinsangaben::Scalieren() {
    ui::Scalieren(this);
    Import = false;
    csvMeldungen = false;
}

void TVereinsangaben::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TVereinsangaben::SetzeVereinsliste() {
    ComboVereine->blockSignals(true);
    ComboVereine->clear();
    ComboVereine->addItems(importVereinsListe(meet_));
    ComboVereine->setCurrentIndex(-1);
    ComboVereine->blockSignals(false);
}

void TVereinsangaben::FormActivate() {
    viaSchalterOK_ = false;
    const QString ort = VOrt->text(), schluessel = VSchluessel->text(), archiv = Archiv->currentText(),
                  verband = Verband->currentText();
    Archiv->clear();
    VOrt->clear();
    VSchluessel->clear();
    SetzeVereinsliste();
    Archiv->addItems(archivDateien(meet_.ctx()));
    Archiv->setCurrentIndex(-1);
    Archiv->setEditText(QString());
    RadioNeuerVerein->setEnabled(true);
    RadioBestehenderVerein->setEnabled(true);
    CheckUeberschreiben->setChecked(false);
    bool bestehend = false;
    if (ComboVereine->count() == 0) {
        RadioBestehenderVerein->setEnabled(false);
    } else {
        int i = ComboVereine->findText(meldenderVerein->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        // Another spelling of a club the meet has: its club number finds it.
        if (i < 0) {
            const QString mitNummer = importVereinMitKennzahl(meet_, VereinsID->text());
            if (!mitNummer.isEmpty()) i = ComboVereine->findText(mitNummer, Qt::MatchExactly | Qt::MatchCaseSensitive);
        }
        if (i >= 0) {
            ComboVereine->setCurrentIndex(i);
            bestehend = true;
        }
    }
    if (Import || csvMeldungen) {
        if (Import) VOrt->setText(ort);
        VSchluessel->setText(schluessel);
        Archiv->setEditText(archiv);
        Verband->setCurrentIndex(Verband->findText(verband, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    VerbandChange();
    const auto& titel = meet_.puffer().titel;
    if (titel.DMSVeranstaltung && meet_.anzahlWettkaempfe() != 24) {
        bestehend = true;
        RadioNeuerVerein->setEnabled(false);
    }
    if (bestehend) {
        RadioBestehenderVerein->setChecked(true);
        RadioBestehenderVereinClick();
        ComboVereine->setFocus();
    } else {
        RadioNeuerVerein->setChecked(true);
        RadioNeuerVereinClick();
    }
}

void TVereinsangaben::RadioNeuerVereinClick() {
    Panel1->show();
    Panel2->hide();
    SchalterOK->setEnabled(true);
}

void TVereinsangaben::RadioBestehenderVereinClick() {
    Panel1->hide();
    Panel2->show();
    SchalterOK->setEnabled(ComboVereine->currentIndex() >= 0);
}

void TVereinsangaben::ComboVereineChange() {
    if (RadioBestehenderVerein->isChecked()) SchalterOK->setEnabled(ComboVereine->currentIndex() >= 0);
}

void TVereinsangaben::VereineFilternClick() {
    TVereinsFilter filter(this);
    filter.Scalieren();
    filter.exec();
    SetzeVereinsliste();
    ComboVereineChange();
}

void TVereinsangaben::VSchluesselExit() { VSchluessel->setText(TrimBlanks(VSchluessel->text())); }

void TVereinsangaben::VerbandChange() {
    const bool an = vereinsarchivMoeglich(Verband->currentText(), VereinsID->text());
    SchalterVereinArchivieren->setEnabled(an);
    SchalterVereinsarchivLesen->setEnabled(an);
}

void TVereinsangaben::waehleVerband(const QString& text) {
    QStringList liste;
    for (int i = 0; i < Verband->count(); ++i) liste << Verband->itemText(i);
    const QString wahl = setzeImportVerband(liste, text);
    Verband->blockSignals(true);
    Verband->clear();
    Verband->addItems(liste);
    Verband->setCurrentIndex(wahl.isEmpty() ? -1 : int(liste.indexOf(wahl)));
    Verband->blockSignals(false);
    VerbandChange();
}

void TVereinsangaben::waehleVerbandEnthaltend(const QString& teil) {
    const int i = Verband->findText(teil, Qt::MatchContains);
    if (i >= 0) {
        Verband->setCurrentIndex(i);
        VerbandChange();
        return;
    }
    if (Verband->count() > 0 && Verband->itemText(Verband->count() - 1).contains(QStringLiteral("andere")))
        Verband->removeItem(Verband->count() - 1);
    Verband->addItem((QStringLiteral("andere   ") + teil).left(19));
    Verband->setCurrentIndex(Verband->count() - 1);
    VerbandChange();
}

CsvVereinsAntwort csvVereinsangaben(Meet& meet, QWidget* eltern, const CsvVereinsVorgabe& v) {
    TVereinsangaben d(meet, eltern);
    d.Scalieren();
    d.meldenderVerein->setText(v.name);
    d.VBezeichnung->setText(v.name.left(20));
    if (!v.sg.isEmpty()) d.VSchluessel->setText(v.sg);
    d.VereinsID->setText(v.vereinsID);
    if (v.dummyArchiv) d.Archiv->setEditText(QStringLiteral("DummyArchiv"));
    d.csvMeldungen = true;
    d.waehleVerbandEnthaltend(v.verbandstext);
    d.exec();
    CsvVereinsAntwort a;
    a.verein = d.WSVVereinNr;
    a.neu = a.verein > 0 && d.RadioNeuerVerein->isChecked();
    a.ueberschreiben = d.WSVVereinUeberschreiben;
    return a;
}

void TVereinsangaben::SchalterVerbandClick() {
    if (!NationsCodeAbfrage()) return;
    const QString code = NationsCodeAbfrage()(this);
    if (code.isEmpty()) return;
    if (code == QStringLiteral("GER")) {
        Verband->setCurrentIndex(0);
        ZeigeMeldung(QStringLiteral("Bitte wählen Sie den betreffenden Landesschwimmverband aus !"), 1, 1, skOK, 0, 0, 0,
                     'I', 3, mrOK, true);
    } else {
        const int i = Verband->findText(QStringLiteral("( ") + code + QStringLiteral(" )"), Qt::MatchContains);
        if (i >= 0) Verband->setCurrentIndex(i);
        else waehleVerband(QStringLiteral("andere   ( ") + code + QStringLiteral(" )"));
    }
    VerbandChange();
}

void TVereinsangaben::SchalterVereinArchivierenClick() {
    try {
        archiviereVerein(meet_.ctx(), {VBezeichnung->text(), meldenderVerein->text(), VOrt->text(), VereinsID->text(),
                                       Archiv->currentText(), Verband->currentText()});
    } catch (const MeetIoError& f) {
        zeigeFehler(f.detail());
    }
}

void TVereinsangaben::SchalterVereinsarchivLesenClick() {
    const auto d = liesVereinAusArchiv(meet_.ctx(), VereinsID->text());
    if (!d) return;
    VBezeichnung->setText(d->bezeichnung);
    meldenderVerein->setText(d->langname);
    VOrt->setText(d->vereinsort);
    VereinsID->setText(d->kennzahl);
    Archiv->setEditText(d->archiv);
    Verband->setCurrentIndex(Verband->findText(d->verband, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void TVereinsangaben::SchalterOKClick() {
    viaSchalterOK_ = true;
    accept();
}

bool TVereinsangaben::pruefeOK() {
    if (RadioBestehenderVerein->isChecked()) {
        WSVVereinNr = nimmImportVerein(meet_, ComboVereine->currentText(), Check_Vormerkung->isChecked());
        WSVVereinUeberschreiben = WSVVereinNr > 0 && CheckUeberschreiben->isChecked();
        return WSVVereinNr > 0;
    }
    NeuerImportVerein e;
    e.verband = Verband->currentIndex() >= 0 ? Verband->currentText() : QString();
    e.archiv = Archiv->currentText();
    for (int i = 0; i < Archiv->count(); ++i) e.archivListe << Archiv->itemText(i);
    e.bezeichnung = VBezeichnung->text();
    e.vereinsort = VOrt->text();
    e.sgSchluessel = VSchluessel->text();
    e.vereinsID = VereinsID->text();
    e.meldenderVerein = meldenderVerein->text();
    e.vormerkung = Check_Vormerkung->isChecked();
    const ImportVereinErgebnis r = legeImportVereinAn(meet_, e);
    if (r.archivName != QStringLiteral(" ") && r.feld != ImportVereinFeld::Archiv) Archiv->setEditText(r.archivName);
    if (r.satzNr == 0) {
        switch (r.feld) {
        case ImportVereinFeld::Verband: Verband->setFocus(); break;
        case ImportVereinFeld::Archiv: Archiv->setFocus(); break;
        default: VBezeichnung->setFocus(); break;
        }
        return false;
    }
    WSVVereinNr = r.satzNr;
    WSVVereinUeberschreiben = true;
    return true;
}

void TVereinsangaben::done(int r) {
    WSVVereinNr = 0;
    WSVVereinUeberschreiben = false;
    if (viaSchalterOK_) {
        viaSchalterOK_ = false;
        try {
            if (!pruefeOK()) return;  // the dialog stays open
        } catch (const MeetIoError& f) {
            zeigeFehler(f.detail());
            return;
        }
        QDialog::done(QDialog::Accepted);
        return;
    }
    QDialog::done(r == QDialog::Accepted ? QDialog::Rejected : r);
}

} // namespace wellar
