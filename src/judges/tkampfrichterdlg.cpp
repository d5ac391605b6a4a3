#include "tkampfrichterdlg.h"
#include "feldart.h"

#include "people/tvereinsfilter.h"
#include "people/vereinsfilter.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "scaling.h"
#include "texte.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace wellar {

namespace {
QString vereinsEintrag(const Vereinssatz& v) { return (v.Bezeichnung.text() + v.SGSchluessel.text()).left(24); }
const QString kHinweis = QStringLiteral("Zum Speichern\neinen neuen Verein bzw. Kampfrichter wählen\noder Ende drücken !");
} // namespace

TKampfrichterDlg::TKampfrichterDlg(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("KampfrichterDlg"));
    setWindowTitle(QStringLiteral("Kampfrichter"));
    auto* haupt = new QVBoxLayout(this);

    GruppeVerein = benannt(new QGroupBox(QStringLiteral(" Verein "), this), "GruppeVerein");
    auto* vL = new QHBoxLayout(GruppeVerein);
    Vereine = benannt(new QComboBox(GruppeVerein), "Vereine");
    VereineFiltern = benannt(new QToolButton(GruppeVerein), "VereineFiltern");
    VereineFiltern->setText(QStringLiteral("Filter"));
    VereineFiltern->setToolTip(QStringLiteral("Vereine filtern"));
    vL->addWidget(Vereine, 1);
    vL->addWidget(VereineFiltern);
    haupt->addWidget(GruppeVerein);

    GruppeKampfrichter = benannt(new QGroupBox(QStringLiteral(" Kampfrichter "), this), "GruppeKampfrichter");
    auto* kL = new QHBoxLayout(GruppeKampfrichter);
    ComboKampfrichter = benannt(new QComboBox(GruppeKampfrichter), "ComboKampfrichter");
    kL->addWidget(ComboKampfrichter, 1);
    haupt->addWidget(GruppeKampfrichter);

    GruppeDaten = benannt(new QGroupBox(QStringLiteral(" Daten "), this), "GruppeDaten");
    auto* g = new QGridLayout(GruppeDaten);
    int r = 0;
    LabelName = benannt(new QLabel(GruppeDaten), "LabelName");
    g->addWidget(LabelName, r, 0);
    EditName = benannt(new QLineEdit(GruppeDaten), "EditName");
    EditName->setMaxLength(30);
    ui::deklariereFeld(EditName, ui::Textart::Text);
    g->addWidget(EditName, r++, 1);
    g->addWidget(new QLabel(QStringLiteral("Lizenz"), GruppeDaten), r, 0);
    ComboGruppe = benannt(new QComboBox(GruppeDaten), "ComboGruppe");
    ComboGruppe->addItems({QStringLiteral("Gruppe 1 (Wettkampfrichter)"), QStringLiteral("Gruppe 2 (Auswerter, Protokollführer)"),
                           QStringLiteral("Gruppe 3 (Schiedsrichter)")});
    g->addWidget(ComboGruppe, r++, 1);
    g->addWidget(new QLabel(QStringLiteral("Verein"), GruppeDaten), r, 0);
    ComboVerein = benannt(new QComboBox(GruppeDaten), "ComboVerein");
    g->addWidget(ComboVerein, r++, 1);
    LabelAlternativVerein = benannt(new QLabel(QStringLiteral("alternativer Verein"), GruppeDaten), "LabelAlternativVerein");
    g->addWidget(LabelAlternativVerein, r, 0);
    EditAlternativVerein = benannt(new QLineEdit(GruppeDaten), "EditAlternativVerein");
    EditAlternativVerein->setMaxLength(50);
    ui::deklariereFeld(EditAlternativVerein, ui::Textart::Text);
    g->addWidget(EditAlternativVerein, r++, 1);
    LabelEinsaetze = benannt(new QLabel(QStringLiteral("Einsatz in"), GruppeDaten), "LabelEinsaetze");
    g->addWidget(LabelEinsaetze, r++, 0, 1, 2);
    Einsaetze = benannt(new QListWidget(GruppeDaten), "Einsaetze");
    Einsaetze->setSelectionMode(QAbstractItemView::MultiSelection);
    g->addWidget(Einsaetze, r++, 0, 1, 2);
    auto* kn = new QHBoxLayout;
    SchalterAlle = benannt(new QPushButton(QStringLiteral("alle"), GruppeDaten), "SchalterAlle");
    SchalterKeine = benannt(new QPushButton(QStringLiteral("keine"), GruppeDaten), "SchalterKeine");
    SchalterInvertieren = benannt(new QPushButton(QStringLiteral("invertieren"), GruppeDaten), "SchalterInvertieren");
    AbschnittLabel = benannt(new QLabel(GruppeDaten), "AbschnittLabel");
    for (QWidget* w : {static_cast<QWidget*>(SchalterAlle), static_cast<QWidget*>(SchalterKeine),
                       static_cast<QWidget*>(SchalterInvertieren), static_cast<QWidget*>(AbschnittLabel)})
        kn->addWidget(w);
    g->addLayout(kn, r++, 0, 1, 2);
    SchalterLoeschen = benannt(new QPushButton(QStringLiteral("Kampfrichter löschen"), GruppeDaten), "SchalterLoeschen");
    g->addWidget(SchalterLoeschen, r++, 0, 1, 2);
    haupt->addWidget(GruppeDaten);

    GruppeBemerkungen = benannt(new QGroupBox(QStringLiteral(" Bemerkungen "), this), "GruppeBemerkungen");
    auto* bL = new QVBoxLayout(GruppeBemerkungen);
    Memo1 = benannt(new QPlainTextEdit(GruppeBemerkungen), "Memo1");
    ui::deklariereFeld(Memo1);
    bL->addWidget(Memo1);
    haupt->addWidget(GruppeBemerkungen);

    PanelHinweis = benannt(new QLabel(kHinweis, this), "PanelHinweis");
    PanelHinweis->setAlignment(Qt::AlignCenter);
    PanelHinweis->setContentsMargins(4, 4, 4, 4);
    PanelHinweis->setStyleSheet(QStringLiteral("color: white; background-color: #FF0000;"));
    haupt->addWidget(PanelHinweis);

    auto* unten = new QHBoxLayout;
    SchalterEnde = benannt(new QPushButton(QStringLiteral("&Ende"), this), "SchalterEnde");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "HelpBtn");
    unten->addStretch(1);
    unten->addWidget(SchalterEnde);
    unten->addWidget(HelpBtn);
    haupt->addLayout(unten);
    zeigeGruppen(false);
    PanelHinweis->setVisible(false);

    connect(Vereine, &QComboBox::activated, this, &TKampfrichterDlg::VereineChange);
    connect(VereineFiltern, &QToolButton::clicked, this, &TKampfrichterDlg::VereineFilternClick);
    connect(ComboKampfrichter, &QComboBox::activated, this, &TKampfrichterDlg::ComboKampfrichterChange);
    connect(SchalterLoeschen, &QPushButton::clicked, this, &TKampfrichterDlg::SchalterLoeschenClick);
    connect(SchalterEnde, &QPushButton::clicked, this, &TKampfrichterDlg::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Kampfrichter")); });
    connect(EditName, &QLineEdit::textEdited, this, &TKampfrichterDlg::geaendert);
    connect(EditAlternativVerein, &QLineEdit::textEdited, this, &TKampfrichterDlg::geaendert);
    connect(EditAlternativVerein, &QLineEdit::editingFinished, this,
            [this] { EditAlternativVerein->setText(TrimBlanks(EditAlternativVerein->text())); });
    connect(ComboGruppe, &QComboBox::activated, this, &TKampfrichterDlg::geaendert);
    connect(ComboVerein, &QComboBox::activated, this, &TKampfrichterDlg::geaendert);
    connect(Einsaetze, &QListWidget::itemSelectionChanged, this, &TKampfrichterDlg::geaendert);
    connect(SchalterAlle, &QPushButton::clicked, this, [this] {
        // Selecting all keeps the list where it was scrolled to.
        const int pos = Einsaetze->verticalScrollBar()->value();
        ui::waehleAlleZeilen(Einsaetze);
        Einsaetze->verticalScrollBar()->setValue(pos);
    });
    connect(SchalterKeine, &QPushButton::clicked, this, [this] { Einsaetze->clearSelection(); });
    connect(SchalterInvertieren, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < Einsaetze->count(); ++i) Einsaetze->item(i)->setSelected(!Einsaetze->item(i)->isSelected());
    });
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (fuellt_) return;
        QStringList l = Memo1->toPlainText().split(u'\n');
        bool k = l.size() > 5;
        l = l.mid(0, 5);
        for (QString& z : l)
            if (z.size() > 80) {
                z = z.left(80);
                k = true;
            }
        if (k) {
            QSignalBlocker b(Memo1);
            Memo1->setPlainText(l.join(u'\n'));
        }
        geaendert();
    });
}

TKampfrichterDlg::~TKampfrichterDlg() = default;

void TKampfrichterDlg::Scalieren() {
    ui::Scalieren(this);
    const std::pair<QAbstractButton*, const char*> bilder[] = {
        {VereineFiltern, "filter.bmp"}, {SchalterAlle, "all.bmp"}, {SchalterInvertieren, "swap.bmp"}, {SchalterKeine, "no.bmp"}};
    for (const auto& [knopf, datei] : bilder) {
        const QString pfad = ui::viewSizeDatei(QString::fromLatin1(datei));
        if (!pfad.isEmpty()) ui::ladeSchalterBild(knopf, pfad);
    }
    PanelHinweis->setText(kHinweis);
    LabelName->setText(meet_.ctx().standard.StdVornamenNachVorne ? QStringLiteral(" Vorname & Name") : QStringLiteral(" Name, Vorname"));
    VorgabeName.clear();
    VorgabeVerein.clear();
}

void TKampfrichterDlg::zeigeGruppen(bool an) {
    GruppeKampfrichter->setVisible(an);
    GruppeDaten->setVisible(an);
    GruppeBemerkungen->setVisible(an);
}

void TKampfrichterDlg::geaendert() {
    if (fuellt_) return;
    AngabenGeaendert = true;
    ZeigeZahlEinsaetze();
}

void TKampfrichterDlg::ZeigeZahlEinsaetze() {
    AbschnittLabel->setText(QStringLiteral("%1 von %2\nAbschnitt(en) ausgewählt").arg(Einsaetze->selectedItems().size()).arg(Einsaetze->count()));
}

void TKampfrichterDlg::SetzeVereinsliste() {
    vereine_ = meet_.vereineDatei().readAll();
    QStringList l;
    for (size_t i = 1; i < vereine_.size(); ++i) {
        if (vereine_[i].Archiv.text().startsWith(QStringLiteral("........"))) continue;
        if (!FilterPruefung(vereine_[i].Verband.text())) continue;
        l << vereinsEintrag(vereine_[i]);
    }
    l.sort(Qt::CaseInsensitive);
    l.removeDuplicates();
    fuellt_ = true;
    Vereine->clear();
    Vereine->addItem(QStringLiteral("- ohne -"));
    Vereine->addItems(l);
    Vereine->setCurrentIndex(-1);
    ComboVerein->clear();
    ComboVerein->addItem(QStringLiteral("- ohne -"));
    ComboVerein->addItems(l);
    fuellt_ = false;
}

int TKampfrichterDlg::vereinAusText(const QString& t) const {
    if (t == QStringLiteral("- ohne -")) return 0;
    for (size_t i = 0; i < vereine_.size(); ++i)
        if (vereinsEintrag(vereine_[i]) == t) return int(i);
    return 0;
}

void TKampfrichterDlg::ArchivVorgaben(const KampfrichterArchivVorgabe& v) {
    Archiv = true;
    fuellt_ = true;
    Vereine->clear();
    Vereine->addItems(v.vereine);
    Vereine->setCurrentIndex(-1);
    VorgabeVerein = v.vorgabeVerein.left(30);
    ComboKampfrichter->clear();
    ComboKampfrichter->addItem(v.name);
    ComboKampfrichter->setCurrentIndex(0);
    EditName->setText(v.name);
    EditAlternativVerein->setText(v.alternativVerein);
    ComboGruppe->setCurrentIndex(std::clamp(v.gruppe, 1, ComboGruppe->count()) - 1);
    // An empty remark before a filled one stays an empty line, so each keeps its place.
    Memo1->setPlainText(v.bemerkungen.join(u'\n'));
    Memo1->moveCursor(QTextCursor::Start);
    fuellt_ = false;
}

KampfrichterArchivErgebnis TKampfrichterDlg::ArchivErgebnis() const {
    KampfrichterArchivErgebnis e;
    e.angabenGeaendert = AngabenGeaendert;
    e.gruppe = ComboGruppe->currentIndex() + 1;
    e.name = EditName->text();
    e.alternativVerein = EditAlternativVerein->text();
    e.bemerkungen = Memo1->toPlainText().isEmpty() ? QStringList() : Memo1->toPlainText().split(u'\n');
    return e;
}

void TKampfrichterDlg::FormActivate() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!Archiv) SetzeVereinsliste();
    fuellt_ = true;
    Einsaetze->clear();
    if (Archiv) {
        // The archive keeps no sections, no alternative-club list and saves nothing here.
        for (QWidget* w : {static_cast<QWidget*>(LabelAlternativVerein), static_cast<QWidget*>(EditAlternativVerein),
                           static_cast<QWidget*>(LabelEinsaetze), static_cast<QWidget*>(Einsaetze),
                           static_cast<QWidget*>(AbschnittLabel), static_cast<QWidget*>(SchalterAlle),
                           static_cast<QWidget*>(SchalterKeine), static_cast<QWidget*>(SchalterInvertieren),
                           static_cast<QWidget*>(PanelHinweis)})
            w->setVisible(false);
        GruppeVerein->setEnabled(false);
        GruppeKampfrichter->setEnabled(false);
        ComboVerein->setEnabled(false);
        SchalterLoeschen->setEnabled(true);
    } else {
        Einsaetze->addItems(abschnittsZeilen(meet_));
    }
    fuellt_ = false;
    AngabenGeaendert = false;
    QApplication::restoreOverrideCursor();
    // A preset club that is not in the list chooses no club.
    if (!VorgabeVerein.isEmpty()) {
        const int i = Vereine->findText(Archiv ? VorgabeVerein : VorgabeVerein.left(24));
        if (i >= 0) {
            Vereine->setCurrentIndex(i);
            VereineChange();
            if (!Archiv && !VorgabeName.isEmpty()) {
                const int k = ComboKampfrichter->findText(VorgabeName);
                if (k >= 0) {
                    ComboKampfrichter->setCurrentIndex(k);
                    ComboKampfrichterChange();
                }
            }
        }
    }
    // The archived judge is edited whatever the club box shows.
    if (Archiv && !GruppeDaten->isVisibleTo(this)) {
        zeigeGruppen(true);
        EditName->setFocus();
    }
}

void TKampfrichterDlg::SetzeComboKampfrichter() {
    richter_ = kampfrichterDesVereins(meet_.kariDatei().readAll(), VereinNr);
    QStringList namen;
    for (const auto& [nr, name] : richter_) namen << name;
    namen.sort(Qt::CaseInsensitive);
    fuellt_ = true;
    ComboKampfrichter->clear();
    ComboKampfrichter->addItem(QStringLiteral("- neu -"));
    ComboKampfrichter->addItems(namen);
    fuellt_ = false;
}

void TKampfrichterDlg::VereineChange() {
    if (Archiv) {
        zeigeGruppen(true);
        EditName->setFocus();
        return;
    }
    if (AngabenGeaendert && !AngabenSpeichern()) {
        Vereine->setCurrentIndex(vereinTag_);
        ComboKampfrichter->setCurrentIndex(richterTag_);
        return;
    }
    VereinNr = vereinAusText(Vereine->currentText());
    SetzeComboKampfrichter();
    vereinTag_ = Vereine->currentIndex();
    GruppeKampfrichter->setVisible(true);
    PanelHinweis->setVisible(true);
    ComboKampfrichter->setCurrentIndex(0);
    richterTag_ = 0;
    SetzeKampfrichterAngaben();
    ComboKampfrichter->setFocus();
}

void TKampfrichterDlg::VereineFilternClick() {
    if (Archiv) return;
    // Leaving the judge on show saves or discards its changes first.
    if (Vereine->currentIndex() >= 0) {
        VereineChange();
        if (AngabenGeaendert) return;  // saving was refused: stay on the judge
    }
    zeigeGruppen(false);
    PanelHinweis->setVisible(false);
    if (!filter_) {
        filter_ = new TVereinsFilter(this);
        filter_->Scalieren();
    }
    filter_->exec();
    SetzeVereinsliste();
}

void TKampfrichterDlg::ComboKampfrichterChange() {
    if (Archiv) return;
    const QString name = ComboKampfrichter->currentText();
    if (AngabenGeaendert && !AngabenSpeichern()) {
        Vereine->setCurrentIndex(vereinTag_);
        ComboKampfrichter->setCurrentIndex(richterTag_);
        return;
    }
    SetzeComboKampfrichter();
    ComboKampfrichter->setCurrentIndex(std::max(0, ComboKampfrichter->findText(name)));
    richterTag_ = ComboKampfrichter->currentIndex();
    SetzeKampfrichterAngaben();
    EditName->setFocus();
}

void TKampfrichterDlg::SetzeKampfrichterAngaben() {
    zeigeGruppen(true);
    fuellt_ = true;
    Memo1->clear();
    Einsaetze->clearSelection();
    ComboVerein->setCurrentIndex(std::max(0, ComboVerein->findText(Vereine->currentText())));
    KampfrichterAngaben a;
    KampfrichterNr = 0;
    if (ComboKampfrichter->currentIndex() <= 0) {
        a.name = kNeuerName;
    } else {
        const auto karis = meet_.kariDatei().readAll();
        for (const auto& [nr, name] : richter_)
            if (name == ComboKampfrichter->currentText()) {
                KampfrichterNr = nr;
                gelesenerKampfrichter = karis[size_t(nr)];
                a = angabenAus(karis[size_t(nr)]);
                break;
            }
    }
    EditName->setText(a.name);
    EditAlternativVerein->setText(a.alternativVerein);
    ComboGruppe->setCurrentIndex(a.gruppe - 1);
    for (int i = 0; i < Einsaetze->count(); ++i) {
        const int s = abschnittAusZeile(Einsaetze->item(i)->text());
        Einsaetze->item(i)->setSelected(s > 0 && s < 256 && a.abschnitte[size_t(s)]);
    }
    Memo1->setPlainText(a.bemerkungen.join(u'\n'));
    Memo1->moveCursor(QTextCursor::Start);
    SchalterLoeschen->setEnabled(KampfrichterNr > 0);
    fuellt_ = false;
    ZeigeZahlEinsaetze();
    AngabenGeaendert = false;
}

bool TKampfrichterDlg::AngabenSpeichern() {
    if (ZeigeMeldung(QStringLiteral("Sollen die Änderungen gespeichert werden ?"), 2, 1, skJa, skNein, 0, 0, 'C', 3, mrJa, true) != mrJa) {
        AngabenGeaendert = false;
        return true;
    }
    KampfrichterAngaben a;
    a.name = EditName->text();
    a.verein = ComboVerein->currentIndex() <= 0 ? 0 : vereinAusText(ComboVerein->currentText());
    a.gruppe = ComboGruppe->currentIndex() + 1;
    a.alternativVerein = EditAlternativVerein->text();
    a.bemerkungen = Memo1->toPlainText().split(u'\n');
    // The later line of a section decides.
    for (int i = 0; i < Einsaetze->count(); ++i) {
        const int s = abschnittAusZeile(Einsaetze->item(i)->text());
        if (s > 0 && s < 256) a.abschnitte[size_t(s)] = Einsaetze->item(i)->isSelected();
    }
    int nr = KampfrichterNr;
    const QString fehler = KampfrichterSpeichern(meet_, nr, a, nr > 0 ? &gelesenerKampfrichter : nullptr);
    if (!fehler.isEmpty()) {
        ZeigeMeldung(fehler, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return false;
    }
    KampfrichterNr = nr;
    gelesenerKampfrichter = meet_.kariDatei().read(nr);
    AngabenGeaendert = false;
    return true;
}

void TKampfrichterDlg::SchalterLoeschenClick() {
    if (Archiv) {
        if (ZeigeMeldung(QStringLiteral("Soll dieser Kampfrichter\n\nu n w i d e r r u f l i c h\n\ngelöscht werden ?"), 2, 1, skJa,
                         skNein, 0, 0, 'C', 3, mrJa, true) != mrJa)
            return;
        // No group chosen tells the archive manager to delete the archived judge.
        fuellt_ = true;
        EditName->clear();
        ComboGruppe->setCurrentIndex(-1);
        EditAlternativVerein->clear();
        Memo1->clear();
        fuellt_ = false;
        AngabenGeaendert = true;
        QDialog::reject();
        return;
    }
    if (ZeigeMeldung(QStringLiteral("Soll dieser Kampfrichter gelöscht werden ?"), 2, 1, skJa, skNein, 0, 0, 'C', 3, mrJa, true) == mrJa) {
        const QString fehler = KampfrichterLoeschen(meet_, KampfrichterNr, gelesenerKampfrichter);
        if (!fehler.isEmpty()) ZeigeMeldung(fehler, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    }
    AngabenGeaendert = false;
    SetzeComboKampfrichter();
    ComboKampfrichter->setCurrentIndex(0);
    richterTag_ = 0;
    SetzeKampfrichterAngaben();
    ComboKampfrichter->setFocus();
}

void TKampfrichterDlg::reject() {
    if (!Archiv && AngabenGeaendert && !AngabenSpeichern()) {
        Vereine->setCurrentIndex(vereinTag_);
        ComboKampfrichter->setCurrentIndex(richterTag_);
        return;
    }
    QDialog::reject();
}

KampfrichterArchivErgebnis bearbeiteArchivKampfrichter(Meet& meet, QWidget* eltern, const KampfrichterArchivVorgabe& v) {
    TKampfrichterDlg d(meet, eltern);
    d.Scalieren();
    d.ArchivVorgaben(v);
    d.FormActivate();
    d.exec();
    return d.ArchivErgebnis();
}

} // namespace wellar
