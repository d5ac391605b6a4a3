#include "tauswahlaktiver.h"
#include "weisserdialog.h"
#include "vereinsauswahl.h"

#include "auswahlaktiver.h"
#include "benannt.h"
#include "dateifehler.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "meet.h"
#include "personen.h"
#include "print/druckauftrag.h"
#include "scaling.h"
#include "tablistbox.h"
#include "tnamendlg.h"
#include "tvereinsfilter.h"
#include "vereinsdienste.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

namespace wellar {

namespace {

QPushButton* knopf(QWidget* eltern, const char* name, const QString& text, int x, int y, int w, int h) {
    auto* k = benannt(new QPushButton(text, eltern), name);
    k->setGeometry(x, y, w, h);
    return k;
}

} // namespace

TAuswahlAktiver::TAuswahlAktiver(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("AuswahlAktiver"));
    setWindowTitle(QStringLiteral("Auswahl des Aktiven"));
    gestalteWeissenDialog(this, 625, 371);

    GruppeAktive = benannt(new QGroupBox(QStringLiteral(" A&ktive "), this), "GruppeAktive");
    GruppeAktive->setGeometry(8, 16, 345, 337);
    Namen = benannt(new TTabListBox(GruppeAktive), "Namen");
    Namen->setGeometry(8, 20, 329, 305);
    Namen->setSortingEnabled(true);

    GruppeVerein = benannt(new QGroupBox(QStringLiteral(" &Verein "), this), "GruppeVerein");
    GruppeVerein->setGeometry(368, 16, 247, 57);
    Vereine = benannt(new QComboBox(GruppeVerein), "Vereine");
    Vereine->setGeometry(8, 24, 201, 22);
    VereineFiltern = benannt(new QToolButton(GruppeVerein), "VereineFiltern");
    VereineFiltern->setGeometry(216, 21, 23, 23);
    VereineFiltern->setToolTip(QStringLiteral("Vereine filtern"));
    VereineFiltern->setText(QStringLiteral("F"));

    SchalterAlleLoeschen = knopf(this, "SchalterAlleLoeschen", QStringLiteral("alle unbenutzten Archive l&öschen"), 376, 100, 231, 22);
    SchalterExportieren = knopf(this, "SchalterExportieren", QStringLiteral("Archiv e&xportieren"), 376, 160, 115, 22);
    SchalterImportieren = knopf(this, "SchalterImportieren", QStringLiteral("Archiv &importieren"), 376, 192, 115, 22);
    SchalterVerein = knopf(this, "SchalterVerein", QStringLiteral("neuer Ve&rein"), 376, 224, 115, 22);
    SchalterName = knopf(this, "SchalterName", QStringLiteral("neuer &Name"), 376, 288, 115, 22);
    SchalterAendern = knopf(this, "SchalterAendern", QStringLiteral("Name &ändern"), 376, 320, 115, 22);
    SchalterImport = knopf(this, "SchalterImport", QStringLiteral("Namen i&mportieren"), 376, 256, 115, 22);
    for (auto* k : {SchalterAlleLoeschen, SchalterExportieren, SchalterImportieren}) k->hide();

    Feld = benannt(new QGroupBox(QStringLiteral(" schließen "), this), "Feld");
    Feld->setGeometry(516, 184, 99, 169);
    SchalterOK = knopf(this, "SchalterOK", QString(), 529, 210, 73, 31);
    ui::setzeSchalterKind(SchalterOK, skOK);
    SchalterOK->setText(QStringLiteral("&OK"));
    SchalterCancel = knopf(this, "SchalterCancel", QString(), 529, 257, 73, 31);
    ui::setzeSchalterKind(SchalterCancel, skAbbruch);
    SchalterCancel->setText(QStringLiteral("&Abbruch"));
    HelpBtn = knopf(this, "HelpBtn", QString(), 529, 304, 73, 31);
    ui::setzeSchalterKind(HelpBtn, skHilfe);

    GruppeAbmeldungen = benannt(new QGroupBox(this), "GruppeAbmeldungen");
    GruppeAbmeldungen->setGeometry(368, 88, 247, 65);
    auto* memo = new QLabel(QStringLiteral("Ausgewählte Aktive\nwerden für die ganze \nVeranstaltung abgemeldet."),
                            GruppeAbmeldungen);
    memo->setAlignment(Qt::AlignCenter);
    memo->setGeometry(4, 8, 239, 53);
    ListBoxKennNr = benannt(new QListWidget(this), "ListBoxKennNr");
    ListBoxKennNr->setGeometry(248, 192, 89, 145);
    ListBoxKennNr->hide();
    // Created with the dialog, so every command starts with all clubs.
    filter_ = new TVereinsFilter(this);

    connect(Vereine, &QComboBox::activated, this, [this] { VereineChange(); });
    connect(Namen, &QListWidget::itemSelectionChanged, this, &TAuswahlAktiver::NamenClick);
    connect(Namen, &QListWidget::itemDoubleClicked, this, [this] {
        if (AuswahlPerDoppelklick) SchalterOKClick();
    });
    connect(SchalterOK, &QPushButton::clicked, this, &TAuswahlAktiver::SchalterOKClick);
    connect(SchalterCancel, &QPushButton::clicked, this, &TAuswahlAktiver::SchalterCancelClick);
    connect(SchalterVerein, &QPushButton::clicked, this, &TAuswahlAktiver::SchalterVereinClick);
    connect(SchalterName, &QPushButton::clicked, this, &TAuswahlAktiver::SchalterNameClick);
    connect(SchalterAendern, &QPushButton::clicked, this, &TAuswahlAktiver::SchalterAendernClick);
    connect(VereineFiltern, &QToolButton::clicked, this, &TAuswahlAktiver::VereineFilternClick);
    connect(SchalterImport, &QPushButton::clicked, this, &TAuswahlAktiver::SchalterImportClick);
    connect(SchalterAlleLoeschen, &QPushButton::clicked, this, &TAuswahlAktiver::SchalterAlleLoeschenClick);
    connect(SchalterExportieren, &QPushButton::clicked, this, &TAuswahlAktiver::SchalterExportierenClick);
    connect(SchalterImportieren, &QPushButton::clicked, this, &TAuswahlAktiver::SchalterImportierenClick);
    connect(HelpBtn, &QPushButton::clicked, this, [this] {
        ShowHelpPage(Abmeldungen ? QStringLiteral("Eingabe_globaler_Abmeldungen") : QStringLiteral("Aktiven_auswaehlen"));
    });
}

void TAuswahlAktiver::Scalieren() {
    ui::Scalieren(this);
    filter_->Scalieren();
    const QString bild = ui::viewSizeDatei(QStringLiteral("filter.bmp"));
    if (!bild.isEmpty()) VereineFiltern->setIcon(QIcon(bild));
    Archiv = false;
    Abmeldungen = false;
    AuswahlPerDoppelklick = false;
}

TNamenDlg* TAuswahlAktiver::namenDialog() {
    if (!namenDlg) {
        namenDlg = new TNamenDlg(meet_, this);
        namenDlg->Scalieren();
    }
    return namenDlg;
}

void TAuswahlAktiver::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

void TAuswahlAktiver::setzeOK(bool an, bool standard) {
    SchalterOK->setEnabled(an);
    SchalterOK->setDefault(standard);
    SchalterCancel->setDefault(!standard && SchalterCancel->isVisible());
}

void TAuswahlAktiver::FormActivate() {
    if (!Archiv) {
        Kampfrichter = false;
        Vereinsnamen = false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The designed state; a second showing starts from it.
    ui::setzeSchalterKind(SchalterOK, skOK);
    SchalterOK->setText(QStringLiteral("&OK"));
    SchalterCancel->show();
    GruppeVerein->setTitle(QStringLiteral(" &Verein "));
    SchalterVerein->setText(QStringLiteral("neuer Ve&rein"));
    SchalterName->setText(QStringLiteral("neuer &Name"));
    SchalterVerein->setEnabled(true);
    SchalterName->setEnabled(true);

    Namen->setSelectionMode(Abmeldungen ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    // The columns grow with the view size's list factor, as the other lists' do.
    QVector<int> stopps;
    for (int s : {0, 80, 160, 300, 340}) stopps << int(s * ui::tabFaktor()) + 1;
    Namen->SetTabStops(stopps);
    GruppeAbmeldungen->setVisible(Abmeldungen);
    SchalterVerein->setVisible(!Abmeldungen);
    SchalterName->setVisible(!Abmeldungen);
    SchalterAendern->setVisible(!Abmeldungen);
    SchalterImport->setVisible(!Abmeldungen && !Archiv);
    AktivenName = meet_.puffer().name.SatzNr;
    Namen->clear();
    if (Archiv) archivAktivieren();
    else ohneDateifehler([this] {
        fuelleVereine();
        if (AktivenName > 0) {
            const Namensatz n = meet_.namenDatei().read(AktivenName);
            const Vereinssatz v = meet_.vereineDatei().read(n.Verein);
            waehleVerein(clubListText(v));
            listeNamen();
            meet_.puffer().name = meet_.namenDatei().read(AktivenName);
            waehleName(AktivenName);
        }
    });
    setzeOK(false, false);
    if (AktivenName > 0) {
        SchalterOK->setEnabled(true);
        SchalterName->setEnabled(true);
        SchalterAendern->setEnabled(true);
        SchalterImport->setEnabled(!Archiv && !Abmeldungen);
    }
    GruppeAktive->setTitle(Abmeldungen                ? QStringLiteral(" nicht komplett abgemeldete Aktive ")
                           : Archiv && Kampfrichter  ? QStringLiteral(" &Kampfrichter ")
                           : Archiv && Vereinsnamen  ? QStringLiteral(" &Vereine ")
                                                     : QStringLiteral(" A&ktive "));
    GruppeAktive->setVisible(Namen->count() > 0);
    if (meet_.ctx().Datenstammpflege) {
        SchalterCancel->setDefault(false);
        SchalterCancel->hide();
        SchalterOK->setEnabled(true);
        SchalterOK->setDefault(true);
        ui::setzeSchalterKind(SchalterOK, skEnde);
        SchalterOK->setText(QStringLiteral("&Ende"));
        Feld->setTitle(QString());
        if (Archiv && Vereinsnamen) SchalterOK->setFocus();
        else Vereine->setFocus();
    } else {
        Feld->setTitle(QStringLiteral(" Auswahl "));
        SchalterCancel->setFocus();
        if (!Abmeldungen && AktivenName > 0 && GruppeAktive->isVisible() && !Namen->selectedItems().isEmpty())
            Namen->setFocus();
    }
    if (!Abmeldungen) Aenderungssperre();
    if (Archiv) SchalterName->setVisible(!druckauftraege || !druckauftraege->sammeln || !druckauftraege->sammeln());
    DruckDesArchivs = false;
    QApplication::restoreOverrideCursor();
}

void TAuswahlAktiver::fuelleVereine() {
    Vereine->clear();
    Vereine->addItems(auswahlVereine(meet_));
    Vereine->model()->sort(0);
    Vereine->setCurrentIndex(-1);
    Namen->clear();
    GruppeAktive->hide();
    setzeOK(false, false);
    SchalterName->setEnabled(false);
    SchalterImport->setEnabled(false);
    SchalterAendern->setEnabled(false);
}

void TAuswahlAktiver::waehleVerein(const QString& text) { Vereine->setCurrentIndex(Vereine->findText(text)); }

void TAuswahlAktiver::waehleName(int satzNr) {
    const QString schluessel = QStringLiteral("\tN") + QString::number(satzNr);
    for (int i = 0; i < Namen->count(); ++i) {
        if (Namen->item(i)->text().endsWith(schluessel)) {
            Namen->setCurrentRow(i);
            Namen->item(i)->setSelected(true);
            return;
        }
    }
}

void TAuswahlAktiver::listeNamen() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Namen->setEnabled(true);
    Namen->clear();
    const NamenModus modus = Abmeldungen ? NamenModus::Abmeldungen
                             : meet_.ctx().Datenstammpflege ? NamenModus::Pflege
                                                            : NamenModus::Auswahl;
    NamenListe liste;
    const bool ok = ohneDateifehler([&] { liste = auswahlNamen(meet_, Vereine->currentText(), modus); });
    QApplication::restoreOverrideCursor();
    if (!ok || liste.verein == 0) return;
    DLG_VereinNr = liste.verein;
    gelesen_ = std::move(liste.personen);
    Namen->addItems(liste.zeilen);
    if (Abmeldungen && liste.zeilen.isEmpty()) {
        zeigeFehler(QStringLiteral("Für diesen Verein sind keine\nnicht komplett abgemeldeten Aktiven\nbekannt."));
        GruppeAktive->hide();
        Vereine->setCurrentIndex(-1);
    }
}

void TAuswahlAktiver::VereineChange() {
    if (Archiv) {
        listeArchiv();
        if (Vereine->currentIndex() < 0) return;
        SchalterName->setEnabled(true);
        GruppeAktive->show();
        setzeOK(true, true);
        Aenderungssperre();
        SchalterVerein->setEnabled(true);
        SchalterExportieren->setEnabled(true);
        SchalterImportieren->setEnabled(true);
        return;
    }
    listeNamen();
    if (Vereine->currentIndex() < 0) return;
    setzeOK(false, false);
    SchalterName->setEnabled(true);
    SchalterImport->setEnabled(!Archiv && !Abmeldungen);
    GruppeAktive->setVisible(Namen->count() > 0 || !Abmeldungen);
    if (meet_.ctx().Datenstammpflege) setzeOK(true, true);
    Aenderungssperre();
}

void TAuswahlAktiver::Aenderungssperre() {
    const auto sel = Namen->selectedItems();
    bool archiviert = false;
    if (!sel.isEmpty()) {
        QChar art;
        int nr = 0;
        archiviert = zeilenSchluessel(sel.first()->text(), art, nr) && art == QLatin1Char('A');
    }
    SchalterAendern->setEnabled(!sel.isEmpty() && !archiviert);
}

void TAuswahlAktiver::NamenClick() {
    if (Abmeldungen) {
        const bool keine = Namen->selectedItems().isEmpty();
        setzeOK(!keine, !keine);
        Vereine->setEnabled(keine);
        return;
    }
    setzeOK(true, true);
    SchalterAendern->setEnabled(true);
    if (!Archiv) Aenderungssperre();
}

void TAuswahlAktiver::SchalterOKClick() {
    if (Archiv) return;
    if (Abmeldungen) {
        Vereine->setEnabled(true);
        // Each chosen person is written over the record as the list showed it.
        std::vector<GelesenePerson> personen;
        for (int i = 0; i < Namen->count(); ++i) {
            if (!Namen->item(i)->isSelected()) continue;
            QChar art;
            int nr = 0;
            if (!zeilenSchluessel(Namen->item(i)->text(), art, nr) || art != QLatin1Char('N')) continue;
            for (const GelesenePerson& g : gelesen_)
                if (g.nr == nr) personen.push_back(g);
        }
        if (ohneDateifehler([&] { meldeGesamtAb(meet_, personen); })) accept();
        return;
    }
    const auto sel = Namen->selectedItems();
    int nr = 0;
    const bool ok = ohneDateifehler([&] {
        if (sel.isEmpty()) {
            meet_.puffer().name = meet_.namenDatei().read(AktivenName);
            nr = AktivenName;
        } else {
            nr = uebernimmAuswahl(meet_, sel.first()->text(), Vereine->currentText());
        }
    });
    if (!ok || (!sel.isEmpty() && nr == 0)) return;
    accept();
}

void TAuswahlAktiver::SchalterCancelClick() {
    ohneDateifehler([this] { meet_.puffer().name = meet_.namenDatei().read(AktivenName); });
    if (Abmeldungen) Vereine->setEnabled(true);
    reject();
}

void TAuswahlAktiver::SchalterVereinClick() {
    if (Archiv) {
        archivLoeschen(false);
        return;
    }
    const auto& neu = vereinsDienste().neuerVerein;
    if (!neu) {
        zeigeHinweis(kNochNichtVerfuegbar);
        return;
    }
    neu(meet_, this);
    ohneDateifehler([this] { fuelleVereine(); });
    if (meet_.ctx().Datenstammpflege) setzeOK(true, true);
    Vereine->setFocus();
}

void TAuswahlAktiver::VereineFilternClick() {
    GruppeAktive->hide();
    filter_->hide();
    filter_->exec();
    ohneDateifehler([this] { fuelleVereine(); });
}

bool TAuswahlAktiver::NamenDialog() {
    const QString verein = Vereine->currentText();
    TNamenDlg* d = namenDialog();
    d->hide();
    d->AktuellBenutzterVerein = verein.left(24);
    const int r = d->exec();
    if (r != mrOK && r != mrAlle) return false;
    AktivenName = d->AktivenName;
    ohneDateifehler([&] {
        fuelleVereine();
        if (AktivenName != 0) {
            meet_.puffer().name = meet_.namenDatei().read(AktivenName);
            waehleVerein(clubListText(meet_.vereineDatei().read(meet_.puffer().name.Verein)));
            GruppeAktive->show();
            listeNamen();
            waehleName(AktivenName);
            SchalterName->setEnabled(true);
            SchalterAendern->setEnabled(true);
            Namen->setFocus();
        } else {
            waehleVerein(verein);
            GruppeAktive->show();
            listeNamen();
            SchalterName->setEnabled(true);
        }
    });
    setzeOK(true, true);
    return true;
}

void TAuswahlAktiver::SchalterNameClick() {
    if (Archiv) {
        Ausdruck();
        return;
    }
    bool weiter = true;
    while (weiter) {
        bool moeglich = false;
        const bool ok = ohneDateifehler([&] {
            meet_.puffer().name = meet_.namenDatei().read(0);
            moeglich = NeuePersonMoeglich(meet_);
        });
        if (!ok || !moeglich) return;
        weiter = NamenDialog() && namenDialog()->Neustart;
    }
    VereineChange();
}

void TAuswahlAktiver::SchalterAendernClick() {
    if (Archiv) {
        archivAendern();
        return;
    }
    const auto sel = Namen->selectedItems();
    if (sel.isEmpty()) return;
    QChar art;
    int nr = 0;
    if (!zeilenSchluessel(sel.first()->text(), art, nr) || art != QLatin1Char('N')) return;
    if (!ohneDateifehler([&] { meet_.puffer().name = meet_.namenDatei().read(nr); })) return;
    NamenDialog();
}

} // namespace wellar
