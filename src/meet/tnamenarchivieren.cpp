#include "tnamenarchivieren.h"
#include "feldart.h"

#include "benannt.h"
#include "bildschirmpassung.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "meet.h"
#include "people/dateifehler.h"
#include "people/tvereinsfilter.h"
#include "scaling.h"
#include "tablistbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace wellar::meet {

namespace {
const QString kRot = QStringLiteral("background-color: red;");
} // namespace

TNamenArchivieren::TNamenArchivieren(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TNamenArchivieren"));
    auto* haupt = new QVBoxLayout(this);

    auto* gruppeVerein = new QGroupBox(QStringLiteral(" &Verein "), this);
    gruppeVerein->setObjectName(QStringLiteral("GruppeVerein"));
    auto* gv = new QVBoxLayout(gruppeVerein);
    auto* zeile = new QHBoxLayout;
    Vereine = benannt(new QComboBox(gruppeVerein), "Vereine");
    Vereine->setMinimumWidth(260);
    VereineFiltern = benannt(new QPushButton(QStringLiteral("Filter"), gruppeVerein), "VereineFiltern");
    VereineFiltern->setToolTip(QStringLiteral("Vereine filtern"));
    zeile->addWidget(Vereine, 1);
    zeile->addWidget(VereineFiltern);
    gv->addLayout(zeile);
    CheckAlleVereine = benannt(new QCheckBox(QStringLiteral("  alle Vereine automatisch"), gruppeVerein), "CheckAlleVereine");
    CheckGleicheEinstellung =
        benannt(new QCheckBox(QStringLiteral("  stets gleiche Einstellungen"), gruppeVerein), "CheckGleicheEinstellung");
    CheckGleicheEinstellung->hide();
    gv->addWidget(CheckAlleVereine);
    gv->addWidget(CheckGleicheEinstellung);
    haupt->addWidget(gruppeVerein);

    RahmenAchtung = benannt(new QLabel(QStringLiteral("Keine Kampfrichter dieses Vereins\nim Archiv gefunden !"), this),
                            "RahmenAchtung");
    RahmenAchtung->setAlignment(Qt::AlignCenter);
    RahmenAchtung->setStyleSheet(QStringLiteral("background-color: red; color: white; font-weight: bold; padding: 6px;"));
    RahmenAchtung->hide();
    haupt->addWidget(RahmenAchtung);

    unten_ = new QWidget(this);
    auto* ul = new QVBoxLayout(unten_);
    ul->setContentsMargins(0, 0, 0, 0);
    GruppeKorrektur = benannt(new QGroupBox(QStringLiteral(" &Korrektur "), unten_), "GruppeKorrektur");
    auto* gk = new QVBoxLayout(GruppeKorrektur);
    CheckUeberschreiben =
        benannt(new QCheckBox(QStringLiteral("  archivierte Namen korrigieren"), GruppeKorrektur), "CheckUeberschreiben");
    gk->addWidget(CheckUeberschreiben);
    ul->addWidget(GruppeKorrektur);
    GruppeNeueNamen = benannt(new QGroupBox(QStringLiteral(" &neu zu archivierende Namen "), unten_), "GruppeNeueNamen");
    auto* gn = new QHBoxLayout(GruppeNeueNamen);
    NamenListe = benannt(new TTabListBox(GruppeNeueNamen), "NamenListe");
    NamenListe->setSelectionMode(QAbstractItemView::MultiSelection);
    NamenListe->setSortingEnabled(true);
    NamenListe->setMinimumSize(380, 260);
    gn->addWidget(NamenListe, 1);
    auto* knoepfe = new QVBoxLayout;
    SchalterAlle = benannt(new QPushButton(QStringLiteral("alle"), GruppeNeueNamen), "SchalterAlle");
    PanelAlle = benannt(new QLabel(GruppeNeueNamen), "PanelAlle");
    SchalterInvertieren = benannt(new QPushButton(QStringLiteral("invertieren"), GruppeNeueNamen), "SchalterInvertieren");
    SchalterKeine = benannt(new QPushButton(QStringLiteral("keine"), GruppeNeueNamen), "SchalterKeine");
    PanelKeine = benannt(new QLabel(GruppeNeueNamen), "PanelKeine");
    for (QLabel* p : {PanelAlle, PanelKeine}) p->setFixedHeight(4);
    knoepfe->addWidget(SchalterAlle);
    knoepfe->addWidget(PanelAlle);
    knoepfe->addWidget(SchalterInvertieren);
    knoepfe->addWidget(SchalterKeine);
    knoepfe->addWidget(PanelKeine);
    knoepfe->addStretch();
    gn->addLayout(knoepfe);
    ul->addWidget(GruppeNeueNamen, 1);
    haupt->addWidget(unten_, 1);

    GruppeOK = benannt(new QGroupBox(QStringLiteral(" archivieren "), this), "GruppeOK");
    auto* go = new QHBoxLayout(GruppeOK);
    SchalterOK = benannt(new QPushButton(GruppeOK), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Ende"), GruppeOK), "SchalterAbbruch");
    HelpBtn = benannt(new QPushButton(GruppeOK), "HelpBtn");
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    for (auto* b : {SchalterOK, SchalterAbbruch, HelpBtn}) go->addWidget(b);
    haupt->addWidget(GruppeOK);

    new TVereinsFilter(this);  // the filter state lives as long as this dialog

    connect(Vereine, &QComboBox::activated, this, [this] { ohneDateifehler([this] { VereineChange(); }); });
    connect(VereineFiltern, &QPushButton::clicked, this, [this] { ohneDateifehler([this] { VereineFilternClick(); }); });
    connect(CheckAlleVereine, &QCheckBox::clicked, this, [this] { ohneDateifehler([this] { CheckAlleVereineClick(); }); });
    connect(CheckGleicheEinstellung, &QCheckBox::clicked, this, &TNamenArchivieren::CheckGleicheEinstellungClick);
    connect(CheckUeberschreiben, &QCheckBox::clicked, this, &TNamenArchivieren::PruefeSchalterOKEinschalten);
    connect(NamenListe, &QListWidget::itemSelectionChanged, this, &TNamenArchivieren::PruefeSchalterOKEinschalten);
    connect(SchalterAlle, &QPushButton::clicked, this, &TNamenArchivieren::SchalterAlleClick);
    connect(SchalterInvertieren, &QPushButton::clicked, this, &TNamenArchivieren::SchalterInvertierenClick);
    connect(SchalterKeine, &QPushButton::clicked, this, &TNamenArchivieren::SchalterKeineClick);
    connect(SchalterOK, &QPushButton::clicked, this, &TNamenArchivieren::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] {
        ShowHelpPage(KampfrichterLaden ? QStringLiteral("Kampfrichter_laden") : QStringLiteral("Namen_archivieren"));
    });
}

void TNamenArchivieren::Scalieren() {
    ui::Scalieren(this);
    // The pictures of the view size where they exist; the captions stay otherwise.
    const std::pair<QPushButton*, const char*> bilder[] = {
        {VereineFiltern, "filter.bmp"}, {SchalterAlle, "all.bmp"}, {SchalterInvertieren, "swap.bmp"}, {SchalterKeine, "no.bmp"}};
    for (const auto& [knopf, datei] : bilder) {
        const QString pfad = ui::viewSizeDatei(QString::fromLatin1(datei));
        if (!pfad.isEmpty()) ui::ladeSchalterBild(knopf, pfad);
    }
    KampfrichterSpeichern = false;
    KampfrichterLaden = false;
}

ArchivModus TNamenArchivieren::modus() const {
    if (KampfrichterLaden) return ArchivModus::KampfrichterLaden;
    if (KampfrichterSpeichern) return ArchivModus::KampfrichterSpeichern;
    return ArchivModus::Namen;
}

void TNamenArchivieren::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) {
        aktiviert_ = true;
        ohneDateifehler([this] { FormActivate(); });
    }
}

void TNamenArchivieren::zeigeHoehe(bool ganz) {
    ganz_ = ganz;
    unten_->setVisible(ganz);
    ui::passeGroesseAn(this);
}

void TNamenArchivieren::setzeOK(bool an) {
    SchalterOK->setEnabled(an);
    SchalterOK->setDefault(an);
    SchalterAbbruch->setDefault(!an);
}

void TNamenArchivieren::markiere(QLabel* panel, bool rot) { panel->setStyleSheet(rot ? kRot : QString()); }

void TNamenArchivieren::FormActivate() {
    zeigeHoehe(false);
    NamenListe->SetTabStops({1, 86, 241});
    SetzeVereinsliste();
    switch (modus()) {
    case ArchivModus::Namen: setWindowTitle(QStringLiteral("Aktivennamen archivieren")); break;
    case ArchivModus::KampfrichterSpeichern: setWindowTitle(QStringLiteral("Kampfrichternamen archivieren")); break;
    case ArchivModus::KampfrichterLaden: setWindowTitle(QStringLiteral("Kampfrichternamen laden")); break;
    }
    CheckUeberschreiben->setChecked(modus() == ArchivModus::Namen);
    GruppeKorrektur->hide();
    GruppeNeueNamen->hide();
    if (KampfrichterLaden) {
        GruppeNeueNamen->setTitle(QStringLiteral(" aus dem Kampfrichter-Archiv zu ladende Namen "));
        GruppeOK->setTitle(QStringLiteral(" laden "));
    }
    setzeOK(false);
    Vereine->setFocus();
}

void TNamenArchivieren::SetzeVereinsliste() {
    const QSignalBlocker b(Vereine);
    Vereine->clear();
    Vereine->addItems(archivVereinsliste(meet_, modus()));
    Vereine->setCurrentIndex(-1);
}

void TNamenArchivieren::VereineChange() {
    zeigeHoehe(true);
    setzeOK(true);
    GruppeKorrektur->setVisible(modus() == ArchivModus::Namen);
    RahmenAchtung->hide();
    GruppeNeueNamen->show();
    NamenListe->clear();
    liste_ = {};
    VereinNr = Vereine->currentIndex() >= 0 ? archivVereinNr(meet_, Vereine->currentText()) : -1;
    const auto keinVerein = [this] {
        VereinNr = -1;
        setzeOK(false);
        GruppeNeueNamen->hide();
        zeigeHoehe(false);
    };
    if (VereinNr < 0) return keinVerein();
    if (modus() != ArchivModus::Namen && VereinNr > 0 &&
        !pruefeArchivKennzahl(meet_.vereineDatei().read(VereinNr), modus()))
        return keinVerein();
    liste_ = archivNamenliste(meet_, modus(), VereinNr);
    const QStringList& zeilen = liste_.zeilen;
    {
        const QSignalBlocker b(NamenListe);
        NamenListe->addItems(zeilen);
        if (!zeilen.isEmpty()) {
            if (CheckGleicheEinstellung->isChecked() && !alleRot_) NamenListe->clearSelection();
            else ui::waehleAlleZeilen(NamenListe);
        }
    }
    if (modus() == ArchivModus::KampfrichterLaden && zeilen.isEmpty() && !CheckGleicheEinstellung->isChecked())
        RahmenAchtung->show();
    if (!CheckAlleVereine->isChecked()) zeigeHoehe(false);
    if (!zeilen.isEmpty()) zeigeHoehe(true);
    PruefeSchalterOKEinschalten();
}

void TNamenArchivieren::PruefeSchalterOKEinschalten() {
    const bool an = VereinNr >= 0 && (!NamenListe->selectedItems().isEmpty() ||
                                      (modus() == ArchivModus::Namen && CheckUeberschreiben->isChecked()) ||
                                      CheckAlleVereine->isChecked());
    setzeOK(an);
}

void TNamenArchivieren::SchalterAlleClick() {
    const int oben = NamenListe->verticalScrollBar()->value();
    ui::waehleAlleZeilen(NamenListe);
    NamenListe->verticalScrollBar()->setValue(oben);
    alleRot_ = CheckGleicheEinstellung->isChecked();
    markiere(PanelAlle, alleRot_);
    markiere(PanelKeine, false);
    PruefeSchalterOKEinschalten();
}

void TNamenArchivieren::SchalterKeineClick() {
    NamenListe->clearSelection();
    const bool rot = CheckGleicheEinstellung->isChecked();
    alleRot_ = false;
    markiere(PanelAlle, false);
    markiere(PanelKeine, rot);
    PruefeSchalterOKEinschalten();
}

void TNamenArchivieren::SchalterInvertierenClick() {
    const int oben = NamenListe->verticalScrollBar()->value();
    {
        const QSignalBlocker b(NamenListe);
        for (int i = 0; i < NamenListe->count(); ++i) NamenListe->item(i)->setSelected(!NamenListe->item(i)->isSelected());
    }
    NamenListe->verticalScrollBar()->setValue(oben);
    PruefeSchalterOKEinschalten();
}

void TNamenArchivieren::CheckAlleVereineClick() {
    if (CheckAlleVereine->isChecked()) {
        if (Vereine->count() == 0) {
            CheckAlleVereine->setChecked(false);
        } else {
            Vereine->setCurrentIndex(0);
            VereineChange();
            Vereine->setEnabled(false);
            VereineFiltern->setEnabled(false);
            CheckGleicheEinstellung->show();
        }
    } else {
        Vereine->setEnabled(true);
        VereineFiltern->setEnabled(true);
        CheckGleicheEinstellung->setChecked(false);
        CheckGleicheEinstellung->hide();
        NamenListe->setEnabled(true);
    }
    PruefeSchalterOKEinschalten();
}

void TNamenArchivieren::CheckGleicheEinstellungClick() {
    NamenListe->setEnabled(!CheckGleicheEinstellung->isChecked());
    SchalterAlleClick();
}

void TNamenArchivieren::VereineFilternClick() {
    setzeOK(false);
    zeigeHoehe(false);
    Vereine->setCurrentIndex(-1);
    VereinNr = -1;
    RahmenAchtung->hide();
    GruppeKorrektur->hide();
    if (auto* filter = findChild<TVereinsFilter*>()) {
        filter->Scalieren();
        filter->exec();
    }
    SetzeVereinsliste();
}

bool TNamenArchivieren::durchgang() {
    if (VereinNr < 0) return true;
    QList<int> nummern;
    for (auto* item : NamenListe->selectedItems()) {
        const int n = zeilenNummer(item->text());
        if (n >= 0) nummern << n;
    }
    std::sort(nummern.begin(), nummern.end());
    // The chosen lines' records as the list showed them.
    const auto gezeigte = [&nummern](const auto& liste) {
        std::decay_t<decltype(liste)> gewaehlt;
        for (const int n : nummern)
            if (const auto it = liste.find(n); it != liste.end()) gewaehlt.insert(*it);
        return gewaehlt;
    };
    switch (modus()) {
    case ArchivModus::Namen:
        return ArchiviereNamen(meet_, VereinNr, gezeigte(liste_.namen), CheckUeberschreiben->isChecked());
    case ArchivModus::KampfrichterSpeichern: return ArchiviereKampfrichter(meet_, VereinNr, gezeigte(liste_.kampfrichter));
    case ArchivModus::KampfrichterLaden: LadeKampfrichter(meet_, VereinNr, nummern); break;
    }
    return true;
}

void TNamenArchivieren::SchalterOKClick() {
    if (CheckAlleVereine->isChecked()) CheckAlleVereine->setEnabled(false);
    if (CheckGleicheEinstellung->isChecked()) CheckGleicheEinstellung->setEnabled(false);
    VereineFiltern->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool fertig = false;
    // A pass that could not write back every record told the user so: no success note.
    bool alleGespeichert = true;
    const bool ok = ohneDateifehler([&] {
        for (;;) {
            alleGespeichert = durchgang() && alleGespeichert;
            viaSchalterOK = true;
            if (!CheckAlleVereine->isChecked()) {
                fertig = true;
                break;
            }
            const int naechster = Vereine->currentIndex() + 1;
            if (naechster >= Vereine->count()) {
                CheckAlleVereine->setChecked(false);
                fertig = true;
                break;
            }
            Vereine->setCurrentIndex(naechster);
            VereineChange();
            // Without "stets gleiche Einstellungen" the user checks the next list first.
            if (!CheckGleicheEinstellung->isChecked()) break;
        }
    });
    QApplication::restoreOverrideCursor();
    if (!ok) CheckAlleVereine->setChecked(false);
    if (ok && fertig && alleGespeichert) {
        switch (modus()) {
        case ArchivModus::Namen: zeigeHinweis(QStringLiteral("Die Schwimmer wurden archiviert.")); break;
        case ArchivModus::KampfrichterSpeichern: zeigeHinweis(QStringLiteral("Die Kampfrichter wurden archiviert.")); break;
        case ArchivModus::KampfrichterLaden:
            zeigeHinweis(QStringLiteral("Die Kampfrichter wurden in die Veranstaltung geladen."));
            break;
        }
    }
    nachDemDurchgang();
}

void TNamenArchivieren::nachDemDurchgang() {
    viaSchalterOK = false;
    if (CheckAlleVereine->isChecked()) {
        // The next club's list is shown; OK runs its pass.
        VereineFiltern->setEnabled(false);
        return;
    }
    zeigeHoehe(false);
    {
        const QSignalBlocker b(Vereine);
        Vereine->setCurrentIndex(-1);
    }
    VereinNr = -1;
    setzeOK(false);
    CheckAlleVereine->setEnabled(true);
    CheckGleicheEinstellung->setEnabled(true);
    CheckGleicheEinstellung->setChecked(false);
    CheckGleicheEinstellung->hide();
    NamenListe->setEnabled(true);
    Vereine->setEnabled(true);
    VereineFiltern->setEnabled(true);
    GruppeKorrektur->hide();
}

} // namespace wellar::meet
