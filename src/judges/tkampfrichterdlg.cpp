#include "tkampfrichterdlg.h"

#include "people/vereinsfilter.h"

#include "hinweis.h"
#include "texte.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace wellar {

namespace {
QString vereinsEintrag(const Vereinssatz& v) { return (v.Bezeichnung.text() + v.SGSchluessel.text()).left(24); }
} // namespace

TKampfrichterDlg::TKampfrichterDlg(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("KampfrichterDlg"));
    setWindowTitle(QStringLiteral("Kampfrichter"));
    auto* g = new QGridLayout(this);
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral("Verein:")), r, 0);
    Vereine = new QComboBox(this);
    Vereine->setObjectName(QStringLiteral("Vereine"));
    g->addWidget(Vereine, r++, 1);
    g->addWidget(new QLabel(QStringLiteral("Kampfrichter:")), r, 0);
    ComboKampfrichter = new QComboBox(this);
    ComboKampfrichter->setObjectName(QStringLiteral("ComboKampfrichter"));
    g->addWidget(ComboKampfrichter, r++, 1);
    g->addWidget(new QLabel(meet.ctx().standard.StdVornamenNachVorne ? QStringLiteral(" Vorname & Name") : QStringLiteral(" Name, Vorname")), r, 0);
    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    EditName->setMaxLength(30);
    g->addWidget(EditName, r++, 1);
    g->addWidget(new QLabel(QStringLiteral("Lizenz")), r, 0);
    ComboGruppe = new QComboBox(this);
    ComboGruppe->setObjectName(QStringLiteral("ComboGruppe"));
    ComboGruppe->addItems({QStringLiteral("Gruppe 1 (Wettkampfrichter)"), QStringLiteral("Gruppe 2 (Auswerter, Protokollführer)"),
                           QStringLiteral("Gruppe 3 (Schiedsrichter)")});
    g->addWidget(ComboGruppe, r++, 1);
    g->addWidget(new QLabel(QStringLiteral("Verein")), r, 0);
    ComboVerein = new QComboBox(this);
    ComboVerein->setObjectName(QStringLiteral("ComboVerein"));
    g->addWidget(ComboVerein, r++, 1);
    g->addWidget(new QLabel(QStringLiteral("alternativer Verein")), r, 0);
    EditAlternativVerein = new QLineEdit(this);
    EditAlternativVerein->setObjectName(QStringLiteral("EditAlternativVerein"));
    EditAlternativVerein->setMaxLength(50);
    g->addWidget(EditAlternativVerein, r++, 1);
    Einsaetze = new QListWidget(this);
    Einsaetze->setObjectName(QStringLiteral("Einsaetze"));
    Einsaetze->setSelectionMode(QAbstractItemView::MultiSelection);
    g->addWidget(Einsaetze, r++, 0, 1, 2);
    auto* kn = new QHBoxLayout;
    SchalterAlle = new QPushButton(QStringLiteral("alle"), this);
    SchalterKeine = new QPushButton(QStringLiteral("keine"), this);
    SchalterInvertieren = new QPushButton(QStringLiteral("invertieren"), this);
    AbschnittLabel = new QLabel(this);
    for (QWidget* w : {static_cast<QWidget*>(SchalterAlle), static_cast<QWidget*>(SchalterKeine),
                       static_cast<QWidget*>(SchalterInvertieren), static_cast<QWidget*>(AbschnittLabel)})
        kn->addWidget(w);
    g->addLayout(kn, r++, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Bemerkungen")), r++, 0);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    g->addWidget(Memo1, r++, 0, 1, 2);
    SchalterLoeschen = new QPushButton(QStringLiteral("Kampfrichter löschen"), this);
    SchalterLoeschen->setObjectName(QStringLiteral("SchalterLoeschen"));
    SchalterEnde = new QPushButton(QStringLiteral("&Ende"), this);
    g->addWidget(SchalterLoeschen, r, 0);
    g->addWidget(SchalterEnde, r++, 1);

    connect(Vereine, &QComboBox::activated, this, &TKampfrichterDlg::VereineChange);
    connect(ComboKampfrichter, &QComboBox::activated, this, &TKampfrichterDlg::ComboKampfrichterChange);
    connect(SchalterLoeschen, &QPushButton::clicked, this, &TKampfrichterDlg::SchalterLoeschenClick);
    connect(SchalterEnde, &QPushButton::clicked, this, &TKampfrichterDlg::reject);
    connect(EditName, &QLineEdit::textEdited, this, &TKampfrichterDlg::geaendert);
    connect(EditAlternativVerein, &QLineEdit::textEdited, this, &TKampfrichterDlg::geaendert);
    connect(EditAlternativVerein, &QLineEdit::editingFinished, this,
            [this] { EditAlternativVerein->setText(TrimBlanks(EditAlternativVerein->text())); });
    connect(ComboGruppe, &QComboBox::activated, this, &TKampfrichterDlg::geaendert);
    connect(ComboVerein, &QComboBox::activated, this, &TKampfrichterDlg::geaendert);
    connect(Einsaetze, &QListWidget::itemSelectionChanged, this, &TKampfrichterDlg::geaendert);
    connect(SchalterAlle, &QPushButton::clicked, this, [this] { Einsaetze->selectAll(); });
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

void TKampfrichterDlg::Scalieren() {
    VorgabeName.clear();
    VorgabeVerein.clear();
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

void TKampfrichterDlg::FormActivate() {
    SetzeVereinsliste();
    fuellt_ = true;
    Einsaetze->clear();
    Einsaetze->addItems(abschnittsZeilen(meet_));
    fuellt_ = false;
    AngabenGeaendert = false;
    // A preset club that is not in the list chooses no club.
    if (!VorgabeVerein.isEmpty()) {
        const int i = Vereine->findText(VorgabeVerein.left(24));
        if (i >= 0) {
            Vereine->setCurrentIndex(i);
            VereineChange();
            if (!VorgabeName.isEmpty()) {
                const int k = ComboKampfrichter->findText(VorgabeName);
                if (k >= 0) {
                    ComboKampfrichter->setCurrentIndex(k);
                    ComboKampfrichterChange();
                }
            }
        }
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
    if (AngabenGeaendert && !AngabenSpeichern()) {
        Vereine->setCurrentIndex(vereinTag_);
        ComboKampfrichter->setCurrentIndex(richterTag_);
        return;
    }
    VereinNr = vereinAusText(Vereine->currentText());
    SetzeComboKampfrichter();
    vereinTag_ = Vereine->currentIndex();
    ComboKampfrichter->setCurrentIndex(0);
    richterTag_ = 0;
    SetzeKampfrichterAngaben();
}

void TKampfrichterDlg::ComboKampfrichterChange() {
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
}

void TKampfrichterDlg::SetzeKampfrichterAngaben() {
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
    const QString fehler = KampfrichterSpeichern(meet_, nr, a);
    if (!fehler.isEmpty()) {
        ZeigeMeldung(fehler, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return false;
    }
    KampfrichterNr = nr;
    AngabenGeaendert = false;
    return true;
}

void TKampfrichterDlg::SchalterLoeschenClick() {
    if (ZeigeMeldung(QStringLiteral("Soll dieser Kampfrichter gelöscht werden ?"), 2, 1, skJa, skNein, 0, 0, 'C', 3, mrJa, true) == mrJa)
        KampfrichterLoeschen(meet_, KampfrichterNr);
    AngabenGeaendert = false;
    SetzeComboKampfrichter();
    ComboKampfrichter->setCurrentIndex(0);
    SetzeKampfrichterAngaben();
}

void TKampfrichterDlg::reject() {
    if (AngabenGeaendert && !AngabenSpeichern()) {
        Vereine->setCurrentIndex(vereinTag_);
        ComboKampfrichter->setCurrentIndex(richterTag_);
        return;
    }
    QDialog::reject();
}

} // namespace wellar
