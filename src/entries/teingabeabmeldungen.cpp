#include "teingabeabmeldungen.h"
#include "bildschirmpassung.h"

#include "tkorrekturmeldung.h"
#include "tstaffelteilnehmer4dlg.h"

#include "people/tvereinsfilter.h"
#include "people/vereinsfilter.h"

#include "dialoghelfer.h"
#include "feldart.h"
#include "feldgrenzen.h"
#include "hinweis.h"
#include "scaling.h"
#include "tablistbox.h"
#include "wettkampftitel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QStyle>

namespace wellar {

namespace {

template <typename W>
W* benannt(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

bool einzeln(HubModus m) { return m != HubModus::Abmeldungen && m != HubModus::Abweisungen; }

} // namespace

TEingabeAbmeldungen::TEingabeAbmeldungen(Meet& meet, HubModus modus, bool datenstammpflege, QWidget* parent)
    : QDialog(parent), meet_(meet), modus_(modus), datenstammpflege_(datenstammpflege) {
    setWindowTitle(QStringLiteral("Eingabe von Abmeldungen"));
    auto* haupt = new QVBoxLayout(this);
    auto* gruppeVerein = benannt(new QGroupBox(QStringLiteral(" meldender &Verein ")), "GroupBox2");
    auto* vl = new QGridLayout(gruppeVerein);
    Vereine = benannt(new QComboBox, "Vereine");
    VereineFiltern = benannt(new QToolButton, "VereineFiltern");
    VereineFiltern->setToolTip(QStringLiteral("Vereine filtern"));
    VereineFiltern->setText(QStringLiteral("F"));
    CheckAbschnitt = benannt(new QCheckBox(QStringLiteral(" zeige nur Abschnitt")), "CheckAbschnitt");
    SpinAbschnitt = benannt(new QSpinBox, "SpinAbschnitt");
    SpinBisAbschnitt = benannt(new QSpinBox, "SpinBisAbschnitt");
    for (QSpinBox* s : {SpinAbschnitt, SpinBisAbschnitt}) {
        s->setRange(1, 99);
        s->hide();
        ui::deklariereFeld(s);
    }
    LabelBisAbschnitt = benannt(new QLabel(QStringLiteral(" bis ")), "LabelBisAbschnitt");
    StaffelnOhneTeilnehmer = benannt(new QCheckBox(QStringLiteral(" nur Staffeln ohne Teilnehmer")), "StaffelnOhneTeilnehmer");
    vl->addWidget(Vereine, 0, 0, 1, 4);
    vl->addWidget(VereineFiltern, 0, 4);
    vl->addWidget(CheckAbschnitt, 1, 0);
    vl->addWidget(SpinAbschnitt, 1, 1);
    vl->addWidget(LabelBisAbschnitt, 1, 2);
    vl->addWidget(SpinBisAbschnitt, 1, 3);
    vl->addWidget(StaffelnOhneTeilnehmer, 2, 0, 1, 4);
    haupt->addWidget(gruppeVerein);

    GruppeMeldungen = benannt(new QGroupBox, "GruppeMeldungen");
    auto* ml = new QVBoxLayout(GruppeMeldungen);
    // Column headings over their columns; the sort buttons stand in for two of them
    // where the list can be sorted.
    Meldungen = benannt(new TTabListBox, "Meldungen");
    auto* kopf = benannt(new TTabKopfleiste(Meldungen, GruppeMeldungen), "KopfMeldungen");
    LabelFamilienname = benannt(new QLabel(QStringLiteral(" Familienname")), "LabelFamilienname");
    SchalterFamilienname = benannt(new QPushButton(QStringLiteral("Familienname")), "SchalterFamilienname");
    SchalterBezeichnung = benannt(new QPushButton(QStringLiteral("Bezeichnung")), "SchalterBezeichnung");
    LabelVorname = benannt(new QLabel(QStringLiteral("Vorname")), "LabelVorname");
    Label17 = benannt(new QLabel(QStringLiteral("Jahrgang")), "Label17");
    LabelWkNr = benannt(new QLabel(QStringLiteral("Wk-Nr.")), "LabelWkNr");
    SchalterWkNr = benannt(new QPushButton(QStringLiteral("Wk-Nr.")), "SchalterWkNr");
    Label2 = benannt(new QLabel(QStringLiteral("Abschnitt")), "Label2");
    const std::pair<int, QWidget*> koepfe[] = {{0, LabelFamilienname}, {0, SchalterFamilienname}, {0, SchalterBezeichnung},
                                               {1, LabelVorname},       {2, Label17},             {3, LabelWkNr},
                                               {3, SchalterWkNr},       {4, Label2}};
    for (const auto& [spalte, w] : koepfe) kopf->setzeKopf(spalte, w);
    for (QPushButton* b : {SchalterFamilienname, SchalterBezeichnung, SchalterWkNr}) {
        b->setFlat(true);
        b->setAutoDefault(false);
        b->setLayoutDirection(Qt::RightToLeft);   // the sort arrow after the text
    }
    // The headings as high as they are, the list takes the room left: no band under
    // the headings.
    kopf->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ml->addWidget(kopf);
    ml->addWidget(Meldungen, 1);
    LabelWkTitel = benannt(new QLabel, "LabelWkTitel");
    LabelWkTitel->setStyleSheet(QStringLiteral("color: white; background: blue;"));
    ml->addWidget(LabelWkTitel);
    LabelAbweisung = benannt(new QLabel(QStringLiteral("Abweisungs-Grund: ")), "LabelAbweisung");
    Abweisungsgrund = benannt(new QLineEdit, "Abweisungsgrund");
    ui::deklariereFeld(Abweisungsgrund, ui::Textart::Text);
    // The reason is the last field of its line in Ranking.Err, read after the last ";".
    ui::ohneZeichen(Abweisungsgrund, QStringLiteral(";"));
    auto* ab = new QHBoxLayout;
    ab->addWidget(LabelAbweisung);
    ab->addWidget(Abweisungsgrund);
    ml->addLayout(ab);
    haupt->addWidget(GruppeMeldungen);
    KeineTeilnehmer = benannt(new QPlainTextEdit, "KeineTeilnehmer");
    KeineTeilnehmer->setReadOnly(true);
    KeineTeilnehmer->setStyleSheet(QStringLiteral("color: red;"));
    haupt->addWidget(KeineTeilnehmer);
    Anzeige = benannt(new QLabel(QStringLiteral("0 Meldungen ausgewählt")), "Anzeige");
    Label1 = benannt(new QLabel(QStringLiteral("Ausgewählte Meldungen werden abgemeldet.")), "Label1");
    for (QLabel* l : {Anzeige, Label1}) {
        l->setStyleSheet(QStringLiteral("color: red;"));
        haupt->addWidget(l);
    }
    GruppeOK = benannt(new QGroupBox(QStringLiteral(" Abmeldungen speichern ")), "GruppeOK");
    auto* ok = new QHBoxLayout(GruppeOK);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK")), "SchalterOK");
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch")), "SchalterAbbruch");
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe")), "HelpBtn");
    ok->addWidget(SchalterOK);
    ok->addWidget(SchalterAbbruch);
    ok->addWidget(HelpBtn);
    haupt->addWidget(GruppeOK);

    // Parts 6 and 7 of a line (event and entry number) only identify it: a stop far
    // beyond the list's width keeps them out of sight.
    Meldungen->SetTabStops({81, 163, 205, 250, 300, 3000});
    korrektur_ = new TKorrekturMeldung(meet_, this);

    connect(Vereine, qOverload<int>(&QComboBox::activated), this, [this] { VereineChange(); });
    connect(VereineFiltern, &QToolButton::clicked, this, [this] {
        KeineTeilnehmer->hide();
        GruppeMeldungen->hide();
        SchalterOK->setEnabled(false);
        TVereinsFilter filter(this);
        filter.Scalieren();
        filter.exec();
        SetzeVereinsliste();
    });
    connect(StaffelnOhneTeilnehmer, &QCheckBox::clicked, this, [this] { SetzeMeldungsliste(); });
    connect(CheckAbschnitt, &QCheckBox::clicked, this, [this] {
        const bool an = CheckAbschnitt->isChecked();
        SpinAbschnitt->setVisible(an);
        const bool bereich = modus_ == HubModus::Abmeldungen || modus_ == HubModus::Staffeln;
        LabelBisAbschnitt->setVisible(an && bereich);
        SpinBisAbschnitt->setVisible(an && bereich);
        SpinBisAbschnitt->setValue(SpinAbschnitt->value());
        SetzeMeldungsliste();
    });
    connect(SpinAbschnitt, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
        if (SpinBisAbschnitt->isVisible() && v > SpinBisAbschnitt->value()) SpinBisAbschnitt->setValue(v);
        SetzeMeldungsliste();
    });
    connect(SpinBisAbschnitt, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
        if (v < SpinAbschnitt->value()) SpinAbschnitt->setValue(v);
        SetzeMeldungsliste();
    });
    connect(SchalterFamilienname, &QPushButton::clicked, this, [this] { setzeSortierung(true); });
    connect(SchalterBezeichnung, &QPushButton::clicked, this, [this] { setzeSortierung(true); });
    connect(SchalterWkNr, &QPushButton::clicked, this, [this] { setzeSortierung(false); });
    connect(Meldungen, &QListWidget::itemSelectionChanged, this, [this] { MeldungenClick(); });
    connect(SchalterOK, &QPushButton::clicked, this, &TEingabeAbmeldungen::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] {
        ShowHelpPage(modus_ == HubModus::Abmeldungen   ? QStringLiteral("Eingabe_der_Abmeldungen")
                     : modus_ == HubModus::ENM         ? QStringLiteral("Pflichtzeit_nachweisen")
                     : modus_ == HubModus::Abweisungen ? QStringLiteral("Eingabe_abzuweisender_Meldungen")
                                                       : QStringLiteral("Korrektur_der_Meldungen"));
    });
}

TEingabeAbmeldungen::~TEingabeAbmeldungen() = default;

void TEingabeAbmeldungen::Scalieren() {
    ui::Scalieren(this);
    korrektur_->Scalieren();
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    for (QPushButton* b : {SchalterOK, HelpBtn}) ui::LoadButtonGlyph(b);
    const QString filter = ui::viewSizeDatei(QStringLiteral("filter.bmp"));
    if (!filter.isEmpty()) {
        VereineFiltern->setIcon(QIcon(filter));
        VereineFiltern->setText(QString());
    }
    setzeSortierung(SortierungNachName);
    KeineTeilnehmer->clear();
    aktVereinsauswahl = -1;
    // The list shows every column, the event number and section included, and eight
    // entries at least, without scrolling.
    const QList<qreal> stopps = Meldungen->tabStopsInPixeln();
    const int rand = 2 * Meldungen->frameWidth() + Meldungen->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 12;
    Meldungen->setMinimumWidth(std::min(int(stopps.value(4)) +
                                            Meldungen->fontMetrics().horizontalAdvance(QStringLiteral("Abschnitt 99")) + rand,
                                        ui::groessterInhalt().width() * 3 / 4));
    Meldungen->setMinimumHeight(8 * (Meldungen->fontMetrics().height() + 2) + 2 * Meldungen->frameWidth());
}

int TEingabeAbmeldungen::exec() {
    einrichten();
    return QDialog::exec();
}

void TEingabeAbmeldungen::einrichten() {
    const bool abw = modus_ == HubModus::Abweisungen;
    LabelAbweisung->setVisible(abw);
    Abweisungsgrund->setVisible(abw);
    SchalterFamilienname->setVisible(false);
    SchalterBezeichnung->setVisible(false);
    SchalterWkNr->setVisible(false);
    LabelFamilienname->show();
    LabelWkNr->show();
    const bool staffeln = modus_ == HubModus::Staffeln;
    LabelFamilienname->setText(staffeln ? QStringLiteral("Staffelbezeichnung") : QStringLiteral(" Familienname"));
    LabelVorname->setVisible(!staffeln);
    StaffelnOhneTeilnehmer->setVisible(false);
    CheckAbschnitt->setVisible(false);
    CheckAbschnitt->setChecked(false);
    SpinAbschnitt->hide();
    SpinBisAbschnitt->hide();
    LabelBisAbschnitt->hide();
    LabelWkTitel->clear();
    LabelWkTitel->hide();
    Vereine->setEnabled(true);
    if (einzeln(modus_)) {
        switch (modus_) {
        case HubModus::Nachschwimmer: setWindowTitle(QStringLiteral("Korrektur der Meldungen   (Nachschwimmer)")); break;
        case HubModus::ENM: setWindowTitle(QStringLiteral("ENM  -  Pflichtzeit nachweisen")); break;
        case HubModus::Staffeln:
            setWindowTitle(QStringLiteral("Eingabe der Staffel-Teilnehmer"));
            SortierungNachName = true;
            break;
        default: setWindowTitle(QStringLiteral("Korrektur der Meldungen")); break;
        }
        GruppeOK->setTitle(modus_ == HubModus::ENM        ? QStringLiteral(" Pflichtzeit nachweisen ")
                           : modus_ == HubModus::Staffeln ? QStringLiteral(" Staffel-Teilnehmer eingeben ")
                                                          : QStringLiteral(" Meldung korrigieren "));
        Label1->hide();
        Anzeige->hide();
        Meldungen->setSelectionMode(QAbstractItemView::SingleSelection);
    } else {
        Label1->show();
        Anzeige->show();
        Meldungen->setSelectionMode(QAbstractItemView::MultiSelection);
        if (abw) {
            setWindowTitle(QStringLiteral("Erfassen der abzuweisenden Meldungen"));
            GruppeOK->setTitle(QStringLiteral(" abzuweisende Meldungen erfassen "));
            Label1->setText(QStringLiteral("Ausgewählte Meldungen werden abgewiesen."));
        }
    }
    Meldungen->clear();
    KeineTeilnehmer->hide();
    GruppeMeldungen->hide();
    SetzeVereinsliste();
    SchalterOK->setEnabled(false);
    SchalterOK->setDefault(false);
    SchalterAbbruch->setDefault(true);
    if (datenstammpflege_ || modus_ == HubModus::ENM || modus_ == HubModus::Staffeln) {
        ui::setzeSchalterKind(SchalterAbbruch, skEnde);
        ui::LoadButtonGlyph(SchalterAbbruch);
    } else if (!einzeln(modus_)) {
        SchalterAbbruch->setText(QStringLiteral("Ende"));
        ui::ladeSchalterBild(SchalterAbbruch, ui::viewSizeDatei(QStringLiteral("Doorshut.bmp")));
    } else {
        ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
        ui::LoadButtonGlyph(SchalterAbbruch);
    }
    if (aktVereinsauswahl >= 0 && aktVereinsauswahl < Vereine->count()) {
        Vereine->setCurrentIndex(aktVereinsauswahl);
        VereineChange();
    } else {
        Vereine->setCurrentIndex(-1);
    }
    Vereine->setFocus();
}

void TEingabeAbmeldungen::setzeSortierung(bool nachName) {
    const bool neu = nachName != SortierungNachName;
    SortierungNachName = nachName;
    // The active sort shows the arrow, the other a blind one.
    ui::ladeSchalterBild(SchalterFamilienname, ui::viewSizeDatei(nachName ? "sort_down.bmp" : "sort_blind.bmp"));
    ui::ladeSchalterBild(SchalterBezeichnung, ui::viewSizeDatei(nachName ? "sort_down.bmp" : "sort_blind.bmp"));
    ui::ladeSchalterBild(SchalterWkNr, ui::viewSizeDatei(nachName ? "sort_blind.bmp" : "sort_down.bmp"));
    if (neu || isVisible()) SetzeMeldungsliste();
}

void TEingabeAbmeldungen::SetzeVereinsliste() {
    Vereine->clear();
    const auto vereine = meet_.vereineDatei().readAll();
    QList<std::pair<QString, int>> eintraege;
    for (size_t i = 1; i < vereine.size(); ++i) {
        const Vereinssatz& v = vereine[i];
        if (v.Archiv.text().startsWith(QStringLiteral("........"))) continue;
        if (!FilterPruefung(v.Verband.text())) continue;
        eintraege.append({(v.Bezeichnung.text() + v.SGSchluessel.text()).left(24), int(i)});
    }
    std::stable_sort(eintraege.begin(), eintraege.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    for (const auto& [text, nr] : eintraege) Vereine->addItem(text, nr);
    Vereine->setCurrentIndex(-1);
}

void TEingabeAbmeldungen::VereineChange() {
    if (modus_ == HubModus::Staffeln) {
        LabelFamilienname->hide();
        LabelWkNr->hide();
        SchalterBezeichnung->show();
        SchalterWkNr->show();
        StaffelnOhneTeilnehmer->show();
    }
    if (modus_ == HubModus::Abmeldungen) {
        LabelFamilienname->hide();
        LabelWkNr->hide();
        SchalterFamilienname->show();
        SchalterWkNr->show();
    }
    if (modus_ == HubModus::Staffeln || modus_ == HubModus::Abmeldungen) CheckAbschnitt->setVisible(Vereine->currentIndex() >= 0);
    SetzeMeldungsliste();
}

void TEingabeAbmeldungen::SetzeMeldungsliste() {
    if (Vereine->currentIndex() < 0) return;
    LabelWkTitel->clear();
    Anzeige->setText(QStringLiteral("0 Meldungen ausgewählt"));
    ListenFilter f;
    f.verein = Vereine->currentData().toInt();
    f.abschnitt = CheckAbschnitt->isChecked();
    f.vonAbschnitt = SpinAbschnitt->value();
    f.bisAbschnitt = SpinBisAbschnitt->isVisible() ? SpinBisAbschnitt->value() : SpinAbschnitt->value();
    f.sortierungNachName = SortierungNachName;
    f.staffelnOhneTeilnehmer = StaffelnOhneTeilnehmer->isChecked();
    zeilen_ = meldungszeilen(meet_, modus_, f);
    Meldungen->blockSignals(true);
    Meldungen->clear();
    for (size_t i = 0; i < zeilen_.size(); ++i) {
        auto* item = new QListWidgetItem(zeilen_[i].text, Meldungen);
        item->setData(Qt::UserRole, qulonglong(i));
    }
    Meldungen->blockSignals(false);
    KeineTeilnehmer->clear();
    if (zeilen_.empty()) {
        GruppeMeldungen->hide();
        KeineTeilnehmer->setPlainText(leereListeText(modus_).join(u'\n'));
        KeineTeilnehmer->show();
    } else {
        KeineTeilnehmer->hide();
        GruppeMeldungen->show();
        Meldungen->setEnabled(true);
    }
    SchalterOK->setEnabled(false);
    SchalterOK->setDefault(false);
    SchalterAbbruch->setDefault(true);
}

QString TEingabeAbmeldungen::wkTitelText(int event) const {
    const WkTitelSatz wk = meet_.wkTitelDatei().read(event);
    QString t = wk.Name.trimmed() + ausuebungsZusatz(wk.Ausuebung);
    t += QStringLiteral(", ");
    switch (char(wk.Geschlecht)) {
    case 'M': t += QStringLiteral("männlich, "); break;
    case 'W': t += QStringLiteral("weiblich, "); break;
    case 'X': t += QStringLiteral("mixed, "); break;
    default: break;
    }
    const QString alt = wk.AeltesterJg.text(), jung = wk.JuengsterJg.text();
    const bool altOffen = alt == QStringLiteral("u.ä."), jungOffen = jung == QStringLiteral("u.j.");
    if (altOffen && jungOffen) t += QStringLiteral("alle Jahrgänge");
    else if (jungOffen) t += alt + QStringLiteral(" u.j.");
    else if (altOffen) t += jung + QStringLiteral(" u.ä.");
    else t += alt + QStringLiteral(" - ") + jung;
    return t;
}

void TEingabeAbmeldungen::MeldungenClick() {
    const auto gewaehlt = Meldungen->selectedItems();
    if (!einzeln(modus_)) {
        const int n = int(gewaehlt.size());
        Anzeige->setText(n == 1 ? QStringLiteral("1 Meldung ausgewählt") : QString::number(n) + QStringLiteral(" Meldungen ausgewählt"));
        SchalterOK->setEnabled(n > 0);
        SchalterOK->setDefault(n > 0);
        SchalterAbbruch->setDefault(n == 0);
        Vereine->setEnabled(n == 0);
        CheckAbschnitt->setEnabled(n == 0);
        return;
    }
    LabelWkTitel->hide();
    LabelWkTitel->clear();
    if (gewaehlt.isEmpty()) return;
    SchalterOK->setEnabled(true);
    SchalterOK->setDefault(true);
    LabelWkTitel->setText(wkTitelText(zeilenWettkampf(gewaehlt.first()->text())));
    LabelWkTitel->show();
}

void TEingabeAbmeldungen::SchalterOKClick() {
    const auto gewaehlt = Meldungen->selectedItems();
    if (gewaehlt.isEmpty()) return;
    aktVereinsauswahl =
        (modus_ == HubModus::Abmeldungen || modus_ == HubModus::Staffeln) ? Vereine->currentIndex() : -1;
    if (!einzeln(modus_)) {
        // Each line acts on the entry as the list showed it.
        std::vector<Meldungszeile> zeilen;
        for (int i = 0; i < Meldungen->count(); ++i) {
            const size_t k = size_t(Meldungen->item(i)->data(Qt::UserRole).toULongLong());
            if (Meldungen->item(i)->isSelected() && k < zeilen_.size()) zeilen.push_back(zeilen_[k]);
        }
        if (modus_ == HubModus::Abmeldungen) {
            trageAbmeldungenEin(meet_, zeilen);
        } else if (!trageAbweisungenEin(meet_, zeilen, Abweisungsgrund->text())) {
            Abweisungsgrund->setFocus();
            return;
        }
        Meldungen->clearSelection();
        done(QDialog::Accepted);
        return;
    }
    const QString zeile = gewaehlt.first()->text();
    // A damaged meet file met on the way (an entry, person, leg or template beyond its
    // file) is named; the list is read again.
    try {
        if (modus_ == HubModus::ENM) {
            if (pflichtzeitNachweis) pflichtzeitNachweis(zeile);
            else zeigeHinweis(kNochNichtVerfuegbar);
        } else if (modus_ == HubModus::Staffeln) {
            KorrigiereMeldung(meet_, modus_, zeile, [this](Korrekturvorgang& v, std::optional<Stammfelder>&) {
                return trageStaffelteilnehmerEin(meet_, v, [this](const StaffelKopf& kopf) -> std::optional<int> {
                    TStaffelteilnehmer4Dlg d(meet_, kopf, this);
                    d.Aufbau();
                    d.Scalieren();
                    if (d.exec() != QDialog::Accepted) return std::nullopt;
                    return d.modell().gewaehlteWertung();
                });
            });
        } else {
            KorrigiereMeldung(meet_, modus_, zeile, [this](Korrekturvorgang& v, std::optional<Stammfelder>& stamm) {
                KorrekturRahmen r;
                r.arbeitsname = v.sperre.name();
                r.datenstammpflege = datenstammpflege_;
                r.nachschwimmer = modus_ == HubModus::Nachschwimmer;
                r.anzahlStaffelschwimmer = meet_.puffer().wk.Staffelteilnehmer;
                korrektur_->hide();
                if (!korrektur_->zeige(r, v.titel)) return false;
                stamm = korrektur_->korrektur()->stammfelder();
                return true;
            });
        }
    } catch (const MeetIoError& f) {
        zeigeFehler(f.meldung());
    }
    // Refresh and select the same line again.
    SetzeMeldungsliste();
    for (int i = 0; i < Meldungen->count(); ++i) {
        if (Meldungen->item(i)->text() == zeile) {
            Meldungen->item(i)->setSelected(true);
            Meldungen->setCurrentRow(i);
            break;
        }
    }
    MeldungenClick();
}

} // namespace wellar
