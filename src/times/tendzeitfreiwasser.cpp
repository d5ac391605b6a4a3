#include "tendzeitfreiwasser.h"

#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "entries/meldungsliste.h"
#include "entries/tkorrekturmeldung.h"
#include "hinweis.h"
#include "laufuebersicht.h"
#include "people/tcsvdatenfreiwasser.h"
#include "scaling.h"
#include "tablistbox.h"
#include "texte.h"
#include "werkzeughelfer.h"
#include "zeiten.h"
#include "wettkampftitel.h"
#include "feldgrenzen.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wellar {

using zeitwerkzeug::mitFehlerbox;

namespace {

QString& letzterImportOrdner() {
    static QString ordner;
    return ordner;
}

QString jahrgaenge(const WkTitelSatz& wk) {
    const QString a = wk.AeltesterJg.text(), j = wk.JuengsterJg.text();
    const bool offenA = a == QStringLiteral("u.ä."), offenJ = j == QStringLiteral("u.j.");
    if (offenA && offenJ) return QStringLiteral("alle Jahrgänge");
    if (offenA) return j + QStringLiteral(" u.ä.");
    if (offenJ) return a + QStringLiteral(" u.j.");
    return a + QStringLiteral(" - ") + j;
}

} // namespace

TEndzeitFreiwasser::TEndzeitFreiwasser(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("EndzeitFreiwasser"));
    setWindowTitle(QStringLiteral("Eingabe der erreichten Zeiten"));
    auto name = [](QObject* o, const char* n) { o->setObjectName(QString::fromLatin1(n)); };
    auto* haupt = new QVBoxLayout(this);
    auto* oben = new QGridLayout;
    vonWK = new QComboBox(this);
    name(vonWK, "vonWK");
    bisWK = new QComboBox(this);
    name(bisWK, "bisWK");
    // The two panels jump to the first or last event.
    auto* speedVon = new QPushButton(QStringLiteral("von WK"), this);
    name(speedVon, "SpeedVonWK");
    auto* speedBis = new QPushButton(QStringLiteral("bis WK"), this);
    name(speedBis, "SpeedBisWk");
    for (QPushButton* p : {speedVon, speedBis}) {
        p->setFlat(true);
        p->setAutoDefault(false);
    }
    connect(speedVon, &QPushButton::clicked, this, [this] {
        if (vonWK->count() == 0) return;
        const int i = vonWK->currentIndex() == 0 ? vonWK->count() - 1 : 0;
        vonWK->setCurrentIndex(i);
        bisWK->setCurrentIndex(i);
        vonWK->setFocus();
        WKBereichChange();
    });
    connect(speedBis, &QPushButton::clicked, this, [this] {
        if (bisWK->count() == 0) return;
        const int i = bisWK->currentIndex() == bisWK->count() - 1 ? 0 : bisWK->count() - 1;
        vonWK->setCurrentIndex(i);
        bisWK->setCurrentIndex(i);
        bisWK->setFocus();
        WKBereichChange();
    });
    oben->addWidget(speedVon, 0, 0);
    oben->addWidget(vonWK, 1, 0);
    oben->addWidget(speedBis, 0, 1);
    oben->addWidget(bisWK, 1, 1);
    Titelanzeige1 = new QLabel(this);
    name(Titelanzeige1, "Titelanzeige1");
    Titelanzeige2 = new QLabel(this);
    name(Titelanzeige2, "Titelanzeige2");
    Titelanzeige3 = new QLabel(this);
    name(Titelanzeige3, "Titelanzeige3");
    oben->addWidget(Titelanzeige1, 0, 2, 1, 2);
    oben->addWidget(Titelanzeige2, 1, 2);
    oben->addWidget(Titelanzeige3, 1, 3);
    haupt->addLayout(oben);

    auto* mitte = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    auto* kopf = new QHBoxLayout;
    SchalterStartNr = new QPushButton(QStringLiteral("Start-Nr."), this);
    name(SchalterStartNr, "SchalterStartNr");
    SchalterEndzeit = new QPushButton(QStringLiteral("Endzeit"), this);
    name(SchalterEndzeit, "SchalterEndzeit");
    kopf->addWidget(SchalterStartNr);
    kopf->addWidget(SchalterEndzeit);
    kopf->addStretch(1);
    links->addLayout(kopf);
    Starterliste = new TTabListBox(this);
    name(Starterliste, "Starterliste");
    links->addWidget(Starterliste, 1);
    mitte->addLayout(links, 2);

    auto* rechts = new QVBoxLayout;
    Panel1 = new QWidget(this);
    name(Panel1, "Panel1");
    auto* pL = new QGridLayout(Panel1);
    EditStartnummer = new QLineEdit(Panel1);
    name(EditStartnummer, "EditStartnummer");
    EditStartnummer->setMaxLength(6);
    // A start number is text (letters too, upper case), as Start_Nr.dat keeps it.
    ui::deklariereFeld(EditStartnummer, ui::Textart::Text);
    ui::nichtBehalten(EditStartnummer, QStringLiteral("wählt den Schwimmer, dessen Zeit getippt wird"));
    auto* lNr = new QLabel(QStringLiteral("&Start-Nr."), Panel1);
    lNr->setBuddy(EditStartnummer);
    EZeit = new ui::Wertfeld(Panel1);
    name(EZeit, "EZeit");
    EZeit->setText(kFreiwasserNullzeit);
    EZeit->setEnabled(false);
    // Typed as digits under the hours mask, formatted and checked when left.
    ui::deklariereZeitfeld(EZeit, [] { return Zeitform::Stunden; });
    // Alt+E is "&Ende"'s: the time field is reached with Alt+Z.
    LabelEndzeit = new QLabel(QStringLiteral("End&zeit"), Panel1);
    name(LabelEndzeit, "LabelEndzeit");
    LabelEndzeit->setBuddy(EZeit);
    SchalterZuweisen = new QPushButton(QStringLiteral("zu&weisen"), Panel1);
    name(SchalterZuweisen, "SchalterZuweisen");
    SchalterZuweisen->setEnabled(false);
    Button1 = new QPushButton(QStringLiteral("Datei auslesen"), Panel1);
    name(Button1, "Button1");
    SchalterOptionen = new QPushButton(QStringLiteral("Optionen"), Panel1);
    name(SchalterOptionen, "SchalterOptionen");
    SchalterOptionen->setEnabled(false);
    pL->addWidget(lNr, 0, 0);
    pL->addWidget(EditStartnummer, 0, 1);
    pL->addWidget(LabelEndzeit, 1, 0);
    pL->addWidget(EZeit, 1, 1);
    pL->addWidget(SchalterZuweisen, 2, 0, 1, 2);
    pL->addWidget(Button1, 3, 0, 1, 2);
    pL->addWidget(SchalterOptionen, 4, 0, 1, 2);
    rechts->addWidget(Panel1);
    GruppeSonstige = new QGroupBox(this);
    name(GruppeSonstige, "GruppeSonstige");
    auto* sL = new QVBoxLayout(GruppeSonstige);
    auto* sKopf = new QHBoxLayout;
    SchalterStartNr_Sonstige = new QPushButton(QStringLiteral("Start-Nr."), GruppeSonstige);
    name(SchalterStartNr_Sonstige, "SchalterStartNr_Sonstige");
    SchalterStatus = new QPushButton(QStringLiteral("Status"), GruppeSonstige);
    name(SchalterStatus, "SchalterStatus");
    sKopf->addWidget(SchalterStartNr_Sonstige);
    sKopf->addWidget(SchalterStatus);
    sL->addLayout(sKopf);
    Starterliste_Sonstige = new TTabListBox(GruppeSonstige);
    name(Starterliste_Sonstige, "Starterliste_Sonstige");
    sL->addWidget(Starterliste_Sonstige, 1);
    SchalterKorrektur = new QPushButton(QStringLiteral("Optionen"), GruppeSonstige);
    name(SchalterKorrektur, "SchalterKorrektur");
    SchalterKorrektur->setEnabled(false);
    sL->addWidget(SchalterKorrektur);
    GruppeSonstige->hide();
    rechts->addWidget(GruppeSonstige, 1);
    mitte->addLayout(rechts, 1);
    haupt->addLayout(mitte, 1);

    auto* unten = new QHBoxLayout;
    SchalterEnde = new QPushButton(QStringLiteral("&Ende"), this);
    name(SchalterEnde, "SchalterEnde");
    ui::setzeSchalterKind(SchalterEnde, skEnde);
    SchalterEnde->setText(QStringLiteral("&Ende"));
    HelpBtn = new QPushButton(QStringLiteral("&Hilfe"), this);
    name(HelpBtn, "HelpBtn");
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    unten->addStretch(1);
    unten->addWidget(SchalterEnde);
    unten->addWidget(HelpBtn);
    haupt->addLayout(unten);
    for (QPushButton* b : {SchalterZuweisen, Button1, SchalterOptionen, SchalterKorrektur, SchalterStartNr, SchalterEndzeit,
                           SchalterStartNr_Sonstige, SchalterStatus, SchalterEnde, HelpBtn})
        b->setAutoDefault(false);

    EditStartnummer->installEventFilter(this);
    EZeit->installEventFilter(this);
    connect(vonWK, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        bisWK->setCurrentIndex(i);
        WKBereichChange();
    });
    connect(bisWK, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        vonWK->setCurrentIndex(i);
        WKBereichChange();
    });
    // Start numbers are kept in capitals.
    ui::inGrossbuchstaben(EditStartnummer);
    connect(EditStartnummer, &QLineEdit::textChanged, this, [this] { EditStartnummerChange(); });
    connect(EZeit, &QLineEdit::textEdited, this, [this] { SchalterZuweisen->setEnabled(true); });
    connect(SchalterZuweisen, &QPushButton::clicked, this, &TEndzeitFreiwasser::SchalterZuweisenClick);
    connect(Button1, &QPushButton::clicked, this, &TEndzeitFreiwasser::Button1Click);
    connect(SchalterOptionen, &QPushButton::clicked, this, [this] { SchalterOptionenClick(false); });
    connect(SchalterKorrektur, &QPushButton::clicked, this, [this] { SchalterOptionenClick(true); });
    connect(Starterliste, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
        SchalterOptionen->setEnabled(false);
        EditStartnummer->setText(it->text().section(u'\t', 1, 1));
        if (EZeit->isEnabled()) {
            ui::betreteFeld(EZeit);
            SchalterOptionen->setEnabled(true);
        }
    });
    connect(Starterliste_Sonstige, &QListWidget::itemSelectionChanged, this,
            [this] { SchalterKorrektur->setEnabled(!Starterliste_Sonstige->selectedItems().isEmpty()); });
    connect(SchalterStartNr, &QPushButton::clicked, this, [this] {
        SortiertNach = SortiertNach == 'S' ? 's' : 'S';
        sortiere();
    });
    connect(SchalterEndzeit, &QPushButton::clicked, this, [this] {
        SortiertNach = SortiertNach == 'E' ? 'e' : 'E';
        sortiere();
    });
    connect(SchalterStartNr_Sonstige, &QPushButton::clicked, this, [this] {
        Sortiere_Sonstige = Sortiere_Sonstige == 'N' ? 'n' : 'N';
        sortiere();
    });
    connect(SchalterStatus, &QPushButton::clicked, this, [this] {
        Sortiere_Sonstige = Sortiere_Sonstige == 'S' ? 's' : 'S';
        sortiere();
    });
    connect(SchalterEnde, &QPushButton::clicked, this, &QDialog::accept);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Eingabe_der_erreichten_Zeiten_Freiwasser")); });
}

void TEndzeitFreiwasser::Scalieren() {
    ui::Scalieren(this);
    zeigeSortierung();
}

// The sort buttons show the direction of the active key.
void TEndzeitFreiwasser::zeigeSortierung() {
    auto bild = [](QPushButton* b, const char* datei) {
        const QString pfad = ui::viewSizeDatei(QString::fromLatin1(datei));
        if (!pfad.isEmpty()) ui::ladeSchalterBild(b, pfad);
    };
    const bool nummer = SortiertNach == 'S' || SortiertNach == 's';
    const char* richtung = SortiertNach == 'S' || SortiertNach == 'E' ? "sort_down.bmp" : "sort_up.bmp";
    bild(SchalterStartNr, nummer ? richtung : "sort_blind.bmp");
    bild(SchalterEndzeit, nummer ? "sort_blind.bmp" : richtung);
    const bool nr2 = Sortiere_Sonstige == 'N' || Sortiere_Sonstige == 'n';
    const char* r2 = Sortiere_Sonstige == 'N' || Sortiere_Sonstige == 'S' ? "sort_down.bmp" : "sort_up.bmp";
    bild(SchalterStartNr_Sonstige, nr2 ? r2 : "sort_blind.bmp");
    bild(SchalterStatus, nr2 ? "sort_blind.bmp" : r2);
}

void TEndzeitFreiwasser::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (aktiviert_) return;
    aktiviert_ = true;
    FormActivate();
}

void TEndzeitFreiwasser::FormActivate() {
    SortiertNach = 'S';
    Sortiere_Sonstige = 'N';
    const double f = ui::tabFaktor();
    QVector<int> stopps;
    for (int s : {5, 50, 150}) stopps << int(s * f) + 1;
    Starterliste->SetTabStops(stopps);
    Starterliste_Sonstige->SetTabStops(stopps);
    // Both lists show their time or status column whole, up to the hidden key
    // ("disqualifiziert", "nicht am Start", "Abbruch durch WK-Leitung").
    for (TTabListBox* l : {Starterliste, Starterliste_Sonstige}) {
        const int rand = 2 * l->frameWidth() + l->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                         2 * (l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 8;
        l->setMinimumWidth(int(l->tabStopsInPixeln().value(2)) + rand);
    }
    vonWK->clear();
    bisWK->clear();
    vonWK->addItems(meet_.listeWkFolge);
    bisWK->addItems(meet_.listeWkFolge);
    vonWK->setCurrentIndex(vonWK->count() > 0 ? 0 : -1);
    bisWK->setCurrentIndex(bisWK->count() > 0 ? 0 : -1);
    EditStartnummer->clear();
    WKBereichChange();
    vonWK->setFocus();
}

void TEndzeitFreiwasser::zeigeListen(const FreiwasserListen& l) {
    Starterliste->clear();
    Starterliste->addItems(l.haupt);
    Starterliste_Sonstige->clear();
    Starterliste_Sonstige->addItems(l.sonstige);
    GruppeSonstige->setVisible(!l.sonstige.isEmpty());
    SchalterKorrektur->setEnabled(false);
}

void TEndzeitFreiwasser::WKBereichChange() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Cursor {
        ~Cursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    Starterliste->clear();
    Starterliste_Sonstige->clear();
    EditStartnummer->clear();
    GruppeSonstige->hide();
    const int von = vonWK->currentIndex() + 1, bis = bisWK->currentIndex() + 1;
    if (von < 1) return;
    mitFehlerbox([&] {
        const WkTitelSatz wk = meet_.wkTitelDatei().read(von);
        Titelanzeige1->setText(TrimBlanks(wk.Name.text()) + ausuebungsZusatz(wk.Ausuebung));
        const char g = char(wk.Geschlecht);
        Titelanzeige2->setText(g == 'M' ? QStringLiteral("männlich") : g == 'W' ? QStringLiteral("weiblich")
                                                                   : g == 'X' ? QStringLiteral("mixed")
                                                                              : QString());
        Titelanzeige3->setText(jahrgaenge(wk));
        SortiertNach = 'S';
        Sortiere_Sonstige = 'N';
        zeigeListen(fuelleFreiwasserListen(meet_, von, std::max(von, bis)));
        zeigeSortierung();
    });
}

void TEndzeitFreiwasser::sortiere() {
    QStringList h, s;
    for (int i = 0; i < Starterliste->count(); ++i) h << Starterliste->item(i)->text();
    for (int i = 0; i < Starterliste_Sonstige->count(); ++i) s << Starterliste_Sonstige->item(i)->text();
    zeigeListen({sortiereStarterliste(h, SortiertNach), sortiereSonstige(s, Sortiere_Sonstige)});
    zeigeSortierung();
}

void TEndzeitFreiwasser::EditStartnummerChange() {
    EZeit->setEnabled(false);
    ui::brichFeldAb(EZeit);
    EZeit->setText(kFreiwasserNullzeit);
    LabelEndzeit->setStyleSheet(QStringLiteral("color: grey;"));
    SchalterZuweisen->setEnabled(false);
    SchalterOptionen->setEnabled(false);
    aktuell_.reset();
    const QString nr = EditStartnummer->text();
    if (nr.isEmpty()) return;
    QStringList h;
    for (int i = 0; i < Starterliste->count(); ++i) h << Starterliste->item(i)->text();
    mitFehlerbox([&] { aktuell_ = loeseStartnummer(meet_, h, nr); });
    if (!aktuell_) return;
    Starterliste->setCurrentRow(aktuell_->zeile);
    EZeit->setText(aktuell_->zeit);
    EZeit->setEnabled(true);
    SchalterOptionen->setEnabled(true);
    LabelEndzeit->setStyleSheet(QStringLiteral("color: black;"));
}

bool TEndzeitFreiwasser::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (o == EditStartnummer && EZeit->isEnabled()) ui::betreteFeld(EZeit);
            // The time is formatted before "zu&weisen" takes the focus, also in a
            // window not active; a refused time keeps it.
            if (o == EZeit && ui::verlasseFeld(EZeit)) SchalterZuweisen->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TEndzeitFreiwasser::SchalterZuweisenClick() {
    if (!aktuell_) return;
    // A time still being typed is formatted first, whether or not the window is
    // active; one of a wrong form is not assigned.
    const auto zeit = EZeit->wert();
    if (!zeit) return;
    Startnummer s = *aktuell_;
    std::optional<QString> neu;
    mitFehlerbox([&] { neu = weiseFreiwasserzeitZu(meet_, s, *zeit); });
    if (!neu) return;
    if (s.zeile >= 0 && s.zeile < Starterliste->count()) Starterliste->item(s.zeile)->setText(*neu);
    EditStartnummer->clear();
    if (Panel1->isEnabled()) EditStartnummer->setFocus();
}

void TEndzeitFreiwasser::liesDatei(const QString& pfad, int spalteWk, int spalteNr, int spalteZeit) {
    QStringList h;
    for (int i = 0; i < Starterliste->count(); ++i) h << Starterliste->item(i)->text();
    FreiwasserImport opt;
    opt.spalteWk = spalteWk;
    opt.spalteNr = spalteNr;
    opt.spalteZeit = spalteZeit;
    opt.vonPos = vonWK->currentIndex();
    opt.bisPos = bisWK->currentIndex();
    mitFehlerbox([&] { importiereFreiwasserzeiten(meet_, pfad, opt, h); });
    Starterliste->clear();
    Starterliste->addItems(h);
    EditStartnummer->clear();
}

void TEndzeitFreiwasser::Button1Click() {
    Panel1->setEnabled(false);
    struct Frei {
        QWidget* w;
        ~Frei() { w->setEnabled(true); }
    } frei{Panel1};
    const QString pfad = QFileDialog::getOpenFileName(
        this, QString(), letzterImportOrdner(),
        QStringLiteral("Text-Dateien (*.[tT][xX][tT]);;csv-Dateien (*.[cC][sS][vV]);;alle Dateien (*)"));
    if (pfad.isEmpty()) return;
    letzterImportOrdner() = QFileInfo(pfad).absolutePath();
    TcsvDatenFreiwasser spalten(pfad, this);
    spalten.Scalieren();
    if (spalten.exec() != QDialog::Accepted) return;
    liesDatei(pfad, spalten.spalte(1), spalten.spalte(2), spalten.spalte(3));
}

void TEndzeitFreiwasser::SchalterOptionenClick(bool sonstige) {
    int wk = 0, satz = 0;
    if (sonstige) {
        const auto gewaehlt = Starterliste_Sonstige->selectedItems();
        if (gewaehlt.isEmpty()) return;
        QString nr, text;
        int leg = 0;
        if (!zerlegeFreiwasserZeile(gewaehlt.first()->text(), nr, text, wk, satz, leg)) return;
    } else {
        if (!aktuell_) return;
        wk = aktuell_->wk;
        satz = aktuell_->satz;
    }
    // The correction of the hub: work name W000Lnnn taken exclusively, the entry
    // handed over and, on OK, written back with the protocol marked out of date.
    // The person and club choosers work as choosers here, not for data maintenance.
    struct Stammdaten {
        ProgramContext& ctx;
        explicit Stammdaten(ProgramContext& c) : ctx(c) { ctx.Datenstammpflege = false; }
        ~Stammdaten() { ctx.Datenstammpflege = false; }
    } stammdaten(meet_.ctx());
    const QString zeile = QStringLiteral("\t\t\t\t\t") + QString::number(wk) + u'\t' + QString::number(satz);
    TKorrekturMeldung korrektur(meet_, this);
    korrektur.Scalieren();
    mitFehlerbox([&] {
        KorrigiereMeldung(meet_, HubModus::Korrektur, zeile, [&](Korrekturvorgang& v, std::optional<Stammfelder>& stamm) {
            KorrekturRahmen r;
            r.arbeitsname = v.sperre.name();
            r.anzahlStaffelschwimmer = meet_.puffer().wk.Staffelteilnehmer;
            if (!korrektur.zeige(r, v.titel)) return false;
            stamm = korrektur.korrektur()->stammfelder();
            return true;
        });
    });
    WKBereichChange();
}

void zeigeFreiwasserZeiten(QWidget* parent, Meet& meet) {
    TEndzeitFreiwasser d(meet, parent);
    d.Scalieren();
    d.exec();
}

} // namespace wellar
