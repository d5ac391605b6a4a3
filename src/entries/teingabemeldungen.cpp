#include "teingabemeldungen.h"
#include "satzvergabe.h"

#include "beschriftung.h"
#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "eingabe.h"
#include "eintraege.h"
#include "hinweis.h"
#include "meet.h"
#include "people/csvdatei.h"
#include "people/handicaps.h"
#include "people/thandicaps.h"
#include "people/tvereinsfilter.h"
#include "people/vereinsdienste.h"
#include "personen.h"
#include "records.h"
#include "scaling.h"
#include "tablistbox.h"
#include "tcsvdaten.h"
#include "texte.h"
#include "wertungsgruppen.h"
#include "wartecursor.h"
#include "zeiten.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpressionValidator>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QStyleOption>
#include <QVBoxLayout>

#include <utility>

namespace wellar {

namespace {

template <typename W>
W* benannt(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

const QString kLabel4 =
    QStringLiteral("( noch nicht gespeichert ! )     ( Korrektur:   mit Doppelklick auswählen )");

bool ziffer(QChar c) { return c >= u'0' && c <= u'9'; }

// The shown entry time, tested place by place.
bool zeitFormGueltig(const QString& t, bool stunden) {
    if (stunden) {
        return t.size() == 11 && (t[0] == u' ' || ziffer(t[0])) && ziffer(t[1]) && t[2] == u':' && t[3] >= u'0' &&
               t[3] <= u'5' && ziffer(t[4]) && t[5] == u':' && t[6] >= u'0' && t[6] <= u'5' && ziffer(t[7]) &&
               t[8] == u',' && ziffer(t[9]) && ziffer(t[10]);
    }
    return t.size() == 8 && (t[0] == u' ' || ziffer(t[0])) && ziffer(t[1]) && t[2] == u':' && t[3] >= u'0' &&
           t[3] <= u'5' && ziffer(t[4]) && t[5] == u',' && ziffer(t[6]) && ziffer(t[7]);
}

} // namespace

TEingabeMeldungen::TEingabeMeldungen(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("TEingabeMeldungen"));
    setWindowTitle(QStringLiteral("Eingabe der Meldungen"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    auto* haupt = new QVBoxLayout(this);

    auto* vereinZeile = new QHBoxLayout;
    Vereine = benannt(new QComboBox(this), QStringLiteral("Vereine"));
    vereinZeile->addWidget(beschriftung(QStringLiteral("&Verein:"), Vereine, this));
    VereineFiltern = benannt(new QPushButton(QStringLiteral("Filter"), this), QStringLiteral("VereineFiltern"));
    VereineFiltern->setToolTip(QStringLiteral("Vereine filtern"));
    SchalterVerein = benannt(new QPushButton(QStringLiteral("&neuer Verein"), this), QStringLiteral("SchalterVerein"));
    csvSchalter = benannt(new QPushButton(QStringLiteral("csv-Datei"), this), QStringLiteral("csvSchalter"));
    vereinZeile->addWidget(Vereine, 1);
    vereinZeile->addWidget(VereineFiltern);
    vereinZeile->addWidget(SchalterVerein);
    vereinZeile->addWidget(csvSchalter);
    haupt->addLayout(vereinZeile);

    TabbedNotebook1 = benannt(new QTabWidget(this), QStringLiteral("TabbedNotebook1"));
    auto* standard = new QWidget;
    auto* sl = new QHBoxLayout(standard);
    auto* felder = new QGridLayout;
    Familientext = new QLabel(QStringLiteral(" &Familienname"), standard);
    Familienname = benannt(new QLineEdit(standard), QStringLiteral("Familienname"));
    Familientext->setBuddy(Familienname);
    Familienname->setMaxLength(25);
    Vorname = benannt(new QLineEdit(standard), QStringLiteral("Vorname"));
    Vorname->setMaxLength(25);
    Jahrgang = benannt(new ui::Wertfeld(standard), QStringLiteral("Jahrgang"));
    Geschlecht = benannt(new QComboBox(standard), QStringLiteral("Geschlecht"));
    Geschlecht->addItems({QStringLiteral(" männlich"), QStringLiteral(" weiblich"), QStringLiteral(" divers"),
                          QStringLiteral(" Staffel")});
    ENamenzusatz = benannt(new QLineEdit(standard), QStringLiteral("ENamenzusatz"));
    ENamenzusatz->setMaxLength(10);
    EWkPass = benannt(new QLineEdit(standard), QStringLiteral("EWkPass"));
    EWkPass->setMaxLength(25);
    WkNr = benannt(new QLineEdit(standard), QStringLiteral("WkNr"));
    WkNr->setMaxLength(4);
    Meldezeit = benannt(new ui::Wertfeld(standard), QStringLiteral("Meldezeit"));
    LabelStartnummer = new QLabel(QStringLiteral("Startnummer"), standard);
    EditStartnummer = benannt(new QLineEdit(standard), QStringLiteral("EditStartnummer"));
    EditStartnummer->setMaxLength(6);
    LabelWertungen = new QLabel(QStringLiteral("Wertung"), standard);
    ComboWertungen = benannt(new QComboBox(standard), QStringLiteral("ComboWertungen"));
    // Filled only for a relay event, after the layout was made (its width: Scalieren).
    ComboWertungen->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The fields two to a row, the event's title and the names beside them: the form,
    // "Meldung OK" and the typed entries fit a laptop's screen together.
    const std::pair<QWidget*, QWidget*> zeilen[] = {
        {Familientext, Familienname},
        {beschriftung(QStringLiteral("&Vorname"), Vorname, standard), Vorname},
        {beschriftung(QStringLiteral("&Jahrgang"), Jahrgang, standard), Jahrgang},
        {beschriftung(QStringLiteral("&Geschlecht"), Geschlecht, standard), Geschlecht},
        {new QLabel(QStringLiteral("Namenzusatz"), standard), ENamenzusatz},
        {new QLabel(QStringLiteral("ID-Nr."), standard), EWkPass},
        {beschriftung(QStringLiteral("&WK-Nr."), WkNr, standard), WkNr},
        {beschriftung(QStringLiteral("&Meldezeit"), Meldezeit, standard), Meldezeit},
        {LabelStartnummer, EditStartnummer},
    };
    for (int i = 0; i < int(std::size(zeilen)); ++i) {
        felder->addWidget(zeilen[i].first, i / 2, (i % 2) * 2);
        felder->addWidget(zeilen[i].second, i / 2, (i % 2) * 2 + 1);
    }
    // A relay's scoring group takes a row of its own: its texts are longer than a field.
    const int wertungsZeile = (int(std::size(zeilen)) + 1) / 2;
    felder->addWidget(LabelWertungen, wertungsZeile, 0);
    felder->addWidget(ComboWertungen, wertungsZeile, 1, 1, 3);
    felder->setRowStretch(wertungsZeile + 1, 1);
    PanelTitel = benannt(new QGroupBox(standard), QStringLiteral("PanelTitel"));
    auto* pt = new QGridLayout(PanelTitel);
    Titelanzeige1 = benannt(new QLabel(PanelTitel), QStringLiteral("Titelanzeige1"));
    Titelanzeige2 = benannt(new QLabel(PanelTitel), QStringLiteral("Titelanzeige2"));
    Titelanzeige3 = benannt(new QLabel(PanelTitel), QStringLiteral("Titelanzeige3"));
    pt->addWidget(Titelanzeige1, 0, 0);
    pt->addWidget(Titelanzeige2, 0, 1);
    pt->addWidget(Titelanzeige3, 0, 2);
    pt->setColumnStretch(0, 1);
    PanelTitel->setAutoFillBackground(true);
    sl->addLayout(felder);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(PanelTitel);
    // The way to choose a name stands over the names.
    GruppeAktive = benannt(new QGroupBox(QStringLiteral(" Auswahl mit \"Einfügen\" oder Doppelklick "), standard),
                           QStringLiteral("GruppeAktive"));
    auto* ga = new QVBoxLayout(GruppeAktive);
    Namen = benannt(new TTabListBox(GruppeAktive), QStringLiteral("Namen"));
    ga->addWidget(Namen);
    rechts->addWidget(GruppeAktive, 1);
    sl->addLayout(rechts, 1);
    TabbedNotebook1->addTab(standard, QStringLiteral("Standard"));

    auto* hc = new QWidget;
    auto* hl = new QVBoxLayout(hc);
    auto* scroll = new QScrollArea(hc);
    auto* hinhalt = new QWidget;
    auto* hr = new QGridLayout(hinhalt);
    for (int i = 0; i < 16; ++i) {
        const QString nr = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        hr->addWidget(new QLabel(QStringLiteral("Handicap %1").arg(i + 1), hinhalt), i, 0);
        ComboHandicap[size_t(i)] = benannt(new QComboBox(hinhalt), QStringLiteral("ComboHandicap") + nr);
        F_Label_H[size_t(i)] = benannt(new QLabel(hinhalt), QStringLiteral("F_Label_H") + nr);
        F_Label_H[size_t(i)]->setStyleSheet(QStringLiteral("background: yellow;"));
        F_Label_H[size_t(i)]->hide();
        hr->addWidget(ComboHandicap[size_t(i)], i, 1);
        hr->addWidget(F_Label_H[size_t(i)], i, 2);
    }
    scroll->setWidget(hinhalt);
    scroll->setWidgetResizable(true);
    // The sixteen classes scroll in the room the entry form leaves them.
    scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    hl->addWidget(scroll);
    auto* hk = new QHBoxLayout;
    SchalterHandicap = benannt(new QPushButton(QStringLiteral("Bezeichnungen bearbeiten"), hc), QStringLiteral("SchalterHandicap"));
    SchalterHandicapsOK = benannt(new QPushButton(QStringLiteral("alle Handicaps OK"), hc), QStringLiteral("SchalterHandicapsOK"));
    hk->addWidget(SchalterHandicap);
    hk->addWidget(SchalterHandicapsOK);
    hl->addLayout(hk);
    TabbedNotebook1->addTab(hc, QStringLiteral("Handicaps"));
    haupt->addWidget(TabbedNotebook1);

    auto* mk = new QHBoxLayout;
    SchalterMeldung = benannt(new QPushButton(QStringLiteral("Meldung OK"), this), QStringLiteral("SchalterMeldung"));
    SchalterKorrAbbruch = benannt(new QPushButton(QStringLiteral("Abbruch Korrektur"), this), QStringLiteral("SchalterKorrAbbruch"));
    AnzeigeCsvFortschritt = benannt(new QLabel(this), QStringLiteral("AnzeigeCsvFortschritt"));
    mk->addWidget(SchalterMeldung);
    mk->addWidget(SchalterKorrAbbruch);
    mk->addWidget(AnzeigeCsvFortschritt);
    mk->addStretch();
    haupt->addLayout(mk);

    GruppeMeldungen = benannt(new QGroupBox(this), QStringLiteral("GruppeMeldungen"));
    auto* gm = new QVBoxLayout(GruppeMeldungen);
    LabelMeldungen = benannt(new QLabel(QStringLiteral("0 eingegebene Meldungen"), GruppeMeldungen), QStringLiteral("LabelMeldungen"));
    Label4 = benannt(new QLabel(kLabel4, GruppeMeldungen), QStringLiteral("Label4"));
    Meldungen = benannt(new TTabListBox(GruppeMeldungen), QStringLiteral("Meldungen"));
    // The captions stand over their columns.
    auto* kopf = benannt(new TTabKopfzeile(Meldungen, GruppeMeldungen), QStringLiteral("KopfMeldungen"));
    kopf->setText(QStringLiteral(" WK\tFamilienname\tVorname\tJahrg.\tVerein\tMeldezeit"));
    gm->addWidget(kopf);
    gm->addWidget(Meldungen);
    auto* unterListe = new QHBoxLayout;
    unterListe->addWidget(LabelMeldungen);
    unterListe->addStretch(1);
    unterListe->addWidget(Label4);
    gm->addLayout(unterListe);
    haupt->addWidget(GruppeMeldungen);

    auto* knoepfe = new QHBoxLayout;
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), this), QStringLiteral("SchalterOK"));
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), this), QStringLiteral("SchalterAbbruch"));
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), this), QStringLiteral("HelpBtn"));
    ui::setzeSchalterKind(SchalterOK, skOK);
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    knoepfe->addStretch();
    knoepfe->addWidget(SchalterOK);
    knoepfe->addWidget(SchalterAbbruch);
    knoepfe->addWidget(HelpBtn);
    haupt->addLayout(knoepfe);
    // What comes and goes while entries are typed keeps its room: nothing moves and the
    // dialog does not grow.
    for (QWidget* w : std::initializer_list<QWidget*>{PanelTitel, GruppeMeldungen, ComboWertungen, LabelWertungen,
                                                      SchalterKorrAbbruch, AnzeigeCsvFortschritt}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }

    connect(Vereine, &QComboBox::activated, this, [this](int i) { waehleVerein(Vereine->itemText(i), true); });
    connect(VereineFiltern, &QPushButton::clicked, this, [this] {
        TVereinsFilter f(this);
        f.Scalieren();
        f.exec();
        LiesVereinsnamenInListe();
        Vereine->setFocus();
    });
    connect(SchalterVerein, &QPushButton::clicked, this, [this] {
        if (!vereinsDienste().neuerVerein) {
            zeigeHinweis(kNochNichtVerfuegbar);
            return;
        }
        vereinsDienste().neuerVerein(meet_, this);
        LiesVereinsnamenInListe();
        Vereine->setFocus();
    });
    connect(Familienname, &QLineEdit::textEdited, this, [this](const QString& t) {
        beginneAnderePerson();
        QStringList zeilen;
        for (int i = 0; i < Namen->count(); ++i) zeilen << Namen->item(i)->text();
        const int z = besteNamenszeile(zeilen, t);
        if (z < 0) Namen->clearSelection();
        else Namen->setCurrentRow(z);
    });
    connect(Namen, &QListWidget::itemDoubleClicked, this, [this] { NameAusListeNehmen(); });
    connect(Geschlecht, &QComboBox::activated, this, [this] {
        if (CSVAutomatik) gemerkterVorname_ = Vorname->text();
        WechselFeldUeberschriften();
        LiesWkNr();
    });
    connect(WkNr, &QLineEdit::textChanged, this, [this] { LiesWkNr(); });
    connect(Jahrgang, &QLineEdit::textChanged, this, [this] {
        if (Jahrgang->isEnabled()) LiesWkNr();
    });
    connect(Vorname, &QLineEdit::editingFinished, this, [this] { gemerkterVorname_ = Vorname->text(); });
    // Typed keys count at once: a window not active sends no focus-out, and a
    // change of gender refills the first name from what is remembered.
    connect(Vorname, &QLineEdit::textEdited, this, [this](const QString& t) {
        beginneAnderePerson();
        gemerkterVorname_ = t;
    });
    connect(ComboWertungen, &QComboBox::activated, this, [this](int i) {
        Jahrgang->setText(i <= 0 ? QStringLiteral("    ") : wertungsJahre_.value(i - 1));
    });
    connect(SchalterHandicap, &QPushButton::clicked, this, &TEingabeMeldungen::SchalterHandicapClick);
    connect(SchalterHandicapsOK, &QPushButton::clicked, this, [this] { TabbedNotebook1->setCurrentIndex(0); });
    connect(SchalterMeldung, &QPushButton::clicked, this, &TEingabeMeldungen::SchalterMeldungClick);
    connect(SchalterKorrAbbruch, &QPushButton::clicked, this, &TEingabeMeldungen::KorrAbbruch);
    connect(Meldungen, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* it) { MeldungenDblClick(Meldungen->row(it)); });
    connect(SchalterOK, &QPushButton::clicked, this, &TEingabeMeldungen::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &TEingabeMeldungen::SchalterAbbruchClick);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Eingabe_der_Meldungen")); });
    connect(csvSchalter, &QPushButton::clicked, this, [this] {
        const QString alternativ = TrimBlanks(meet_.optionen().alternImportPfad.text());
        const QString ordner = alternativ.isEmpty() ? meet_.diskPath(QStringLiteral("Import")) : alternativ;
        QFileDialog dlg(this, QStringLiteral("csv-Datei"), ordner,
                        QStringLiteral("csv-Dateien (*.csv *.CSV);;txt-Dateien (*.txt *.TXT);;alle Dateien (*)"));
        dlg.setFileMode(QFileDialog::ExistingFile);
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        dlg.setFilter(dlg.filter() & ~QDir::CaseSensitive);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
        starteCsv(dlg.selectedFiles().first());
    });
    for (QWidget* w : {static_cast<QWidget*>(Familienname), static_cast<QWidget*>(Vorname),
                       static_cast<QWidget*>(Jahrgang), static_cast<QWidget*>(Meldezeit),
                       static_cast<QWidget*>(EditStartnummer), static_cast<QWidget*>(Geschlecht),
                       static_cast<QWidget*>(ENamenzusatz), static_cast<QWidget*>(EWkPass), static_cast<QWidget*>(WkNr),
                       static_cast<QWidget*>(ComboWertungen)})
        w->installEventFilter(this);
    // Entered in any way, these fields select their text, so typing replaces it;
    // their checks run when they are left, also on "Meldung OK" and Enter.
    // A name left loses the colour of a refusal.
    for (QLineEdit* f : {Familienname, Vorname})
        ui::mitFeldschritten(f, {}, [this, f] {
            f->setPalette(palette());
            return true;
        });
    ui::mitFeldschritten(WkNr, {}, {});
    ui::mitFeldschritten(Jahrgang, {}, [this] { return JahrgangExit(); });
    ui::mitFeldschritten(Meldezeit, [this] { MeldezeitEnter(); }, [this] { return MeldezeitExit(); });
    // A start number given to another swimmer is kept only after "Ja"; after "Nein" the
    // field keeps the focus and the entry is not stored.
    ui::mitFeldschritten(EditStartnummer, {}, [this] { return !EditStartnummer->isVisible() || EditStartnummerExit(); });
    for (QLineEdit* f : {Familienname, Vorname, ENamenzusatz, EWkPass, WkNr}) ui::deklariereFeld(f, ui::Textart::Text);
    ui::nichtBehalten(WkNr, QStringLiteral("wählt den Wettkampf, unter dem die Meldung gespeichert wird"));
    ui::deklariereFeld(Jahrgang, ui::Feldart::Jahr, QStringLiteral("9999;1; "));
    ui::deklariereZeitfeld(Meldezeit, [this] { return meet_.zeitform(); });
    // A start number is text of up to six characters, as Start_Nr.dat keeps it.
    ui::deklariereFeld(EditStartnummer, ui::Textart::Text);
}

void TEingabeMeldungen::Scalieren() {
    ui::Scalieren(this);
    // The event's title takes its lines' room also while they are empty.
    for (QLabel* l : {Titelanzeige1, Titelanzeige2, Titelanzeige3}) l->setMinimumHeight(l->fontMetrics().height());
    // A family name as long as its record holds (a relay's name) and every gender are
    // seen whole in the scaled font.
    {
        QLineEdit* e = Familienname;
        const QFontMetrics fm(e->font());
        const int rahmen = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
        e->setMinimumWidth(fm.horizontalAdvance(QString(e->maxLength(), u'n')) + 2 * rahmen + 8);
    }
    // The gender and a relay's scoring groups are seen whole: the layout gives their
    // columns no more than their minimum. The groups are filled only when a relay event
    // is typed.
    QStringList geschlechter;
    for (int i = 0; i < Geschlecht->count(); ++i) geschlechter << Geschlecht->itemText(i);
    ui::zeigeTexteGanz(Geschlecht, geschlechter);
    ui::zeigeTexteGanz(ComboWertungen, wertungsgruppenMuster());
    // The columns of both lists at their tab stops for the view size.
    const double faktor = ui::tabFaktor();
    const auto stopps = [faktor](std::initializer_list<int> basis) {
        QVector<int> s;
        for (int b : basis) s << int(b * faktor) + 1;
        return s;
    };
    Meldungen->SetTabStops(stopps({17, 86, 155, 183, 288, 325}));
    Namen->SetTabStops(stopps({0, 80, 160, 185, 240}));
    // Six typed entries and three names at least are in view; the room left goes to them.
    for (auto [liste, zeilen] : {std::pair<QListWidget*, int>{Meldungen, 6}, {Namen, 3}}) {
        liste->setMinimumHeight(zeilen * (liste->fontMetrics().height() + 4) + 2 * liste->frameWidth());
        liste->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    }
    SchalterOK->setAutoDefault(false);
    SchalterOK->setDefault(false);
    abfragen_.neuerName = true;
    abfragen_.falscheMeldezeit = true;
}

void TEingabeMeldungen::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) {
        aktiviert_ = true;
        FormActivate();
    }
}

void TEingabeMeldungen::setzeZeitLeer() {
    const bool fw = meet_.puffer().titel.Freiwasser;
    ui::brichFeldAb(Meldezeit);
    Meldezeit->setMaxLength(fw ? 11 : 8);
    Meldezeit->setText(fw ? QStringLiteral(" 0:00:00,00") : QStringLiteral(" 0:00,00"));
    EditStartnummer->clear();
}

void TEingabeMeldungen::FormActivate() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool fw = meet_.puffer().titel.Freiwasser;
    setzeZeitLeer();
    LabelStartnummer->setVisible(fw);
    EditStartnummer->setVisible(fw);
    Geschlecht->setCurrentIndex(0);
    Meldungen->clear();
    GruppeMeldungen->hide();
    SchalterKorrAbbruch->hide();
    SchalterOK->setEnabled(false);
    legeStartnummernDateiAn(meet_);
    SetzeComboHandicaps();
    LiesVereinsnamenInListe();
    MeldungsNr = -1;
    CSVAutomatik = false;
    CSVSatzNr = 0;
    Label4->setText(kLabel4);
    AnzeigeCsvFortschritt->hide();
    AnzeigeCsvFortschritt->clear();
    Vereine->setFocus();
    QApplication::restoreOverrideCursor();
}

void TEingabeMeldungen::LiesVereinsnamenInListe() {
    Vereine->blockSignals(true);
    Vereine->clear();
    Vereine->addItems(eingabeVereine(meet_));
    Vereine->setCurrentIndex(-1);
    Vereine->blockSignals(false);
    VereinNr = 0;
    DisableEingabefelder();
}

void TEingabeMeldungen::setzeEingabe(bool an) {
    for (QWidget* w : {static_cast<QWidget*>(Familienname), static_cast<QWidget*>(Vorname),
                       static_cast<QWidget*>(Jahrgang), static_cast<QWidget*>(Geschlecht),
                       static_cast<QWidget*>(ENamenzusatz), static_cast<QWidget*>(EWkPass), static_cast<QWidget*>(WkNr),
                       static_cast<QWidget*>(Meldezeit), static_cast<QWidget*>(EditStartnummer),
                       static_cast<QWidget*>(PanelTitel), static_cast<QWidget*>(SchalterHandicap)})
        w->setEnabled(an);
    for (int i = 0; i < 16; ++i) ComboHandicap[size_t(i)]->setEnabled(an);
}

void TEingabeMeldungen::DisableEingabefelder() {
    WkNr->blockSignals(true);
    WkNr->clear();
    WkNr->blockSignals(false);
    Familienname->clear();
    Vorname->clear();
    Jahrgang->blockSignals(true);
    Jahrgang->setText(QStringLiteral("1900"));
    Jahrgang->blockSignals(false);
    ENamenzusatz->clear();
    EWkPass->clear();
    Geschlecht->setCurrentIndex(-1);
    setzeZeitLeer();
    Familientext->setText(QStringLiteral(" &Familienname"));
    gemerkterVorname_.clear();
    PanelTitel->hide();
    for (QLabel* l : {Titelanzeige1, Titelanzeige2, Titelanzeige3}) l->clear();
    SchalterMeldung->setEnabled(false);
    Namen->clear();
    setzeEingabe(false);
}

void TEingabeMeldungen::waehleVerein(const QString& zeile, bool durchBenutzer) {
    const int i = Vereine->findText(zeile, Qt::MatchExactly | Qt::MatchCaseSensitive);
    Vereine->blockSignals(true);
    Vereine->setCurrentIndex(i);
    Vereine->blockSignals(false);
    if (i < 0) {
        VereinNr = 0;
        DisableEingabefelder();
        return;
    }
    if (durchBenutzer) {
        const int antwort = ZeigeMeldung(QStringLiteral("Liegen seitens des meldenden Vereins\n") + zeile +
                                             QStringLiteral("\nWB-konforme Erklärungen bezüglich\n"
                                                            "Sportgesundheit, Startrecht und Lizenzbestimmungen\n"
                                                            "( z.B. auf dem Meldebogen ) vor ?"),
                                         2, 1, skJa, skNein, 0, 0, 'C', 2, mrJa, true);
        if (antwort != mrJa) {
            zeigeFehler(QStringLiteral("Sie dürfen diese Meldungen NICHT akzeptieren !"));
            Vereine->setCurrentIndex(-1);
            VereinNr = 0;
            DisableEingabefelder();
            return;
        }
    }
    setzeEingabe(true);
    TabbedNotebook1->setCurrentIndex(0);
    Geschlecht->setCurrentIndex(0);
    Familienname->clear();
    Vorname->clear();
    Vorname->setEnabled(true);
    Jahrgang->blockSignals(true);
    Jahrgang->setText(QStringLiteral("1900"));
    Jahrgang->blockSignals(false);
    ENamenzusatz->clear();
    EWkPass->clear();
    WkNr->blockSignals(true);
    WkNr->clear();
    WkNr->blockSignals(false);
    setzeZeitLeer();
    Familientext->setText(QStringLiteral(" &Familienname"));
    VereinNr = eingabeVereinNr(meet_, zeile);
    LiesAktiveDesVereinsInNamenListe();
    LiesWkNr();
    if (VereinNr > 0) GetClubRelayNameRecord(meet_, VereinNr);
    // ID numbers of federation clubs are digits only.
    const Vereinssatz v = meet_.vereineDatei().read(VereinNr);
    const bool nurZiffern = v.Verband.text().startsWith(QStringLiteral("DSV")) ||
                            v.Verband.text().startsWith(QStringLiteral("Auswahlmannschaft DSV"));
    EWkPass->setValidator(nurZiffern ? new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EWkPass)
                                     : nullptr);
    Familienname->setFocus();
    if (durchBenutzer) Vereine->setFocus();
}

void TEingabeMeldungen::LiesAktiveDesVereinsInNamenListe() {
    Namen->clear();
    Namen->addItems(eingabePersonen(meet_, VereinNr));
}

void TEingabeMeldungen::beginneAnderePerson() {
    if (!std::exchange(personUebernommen_, false)) return;
    ENamenzusatz->clear();
    EWkPass->clear();
}

void TEingabeMeldungen::NameAusListeNehmen() {
    QListWidgetItem* it = Namen->currentItem();
    if (!it) return;
    personUebernommen_ = false;
    const QStringList f = it->text().split(u'\t');
    Familienname->setText(f.value(0));
    Vorname->setText(f.value(1));
    Jahrgang->setText(f.value(2));
    Geschlecht->setCurrentIndex(Geschlecht->findText(f.value(3)));
    EWkPass->setText(f.value(4));
    ENamenzusatz->setText(f.value(5));
    gemerkterVorname_ = f.value(1);
    WechselFeldUeberschriften();
    LiesWkNr();
    ui::betreteFeld(WkNr);
}

void TEingabeMeldungen::WechselFeldUeberschriften() {
    if (Geschlecht->currentText() == QStringLiteral(" Staffel")) {
        if (!Vorname->text().isEmpty()) gemerkterVorname_ = Vorname->text();
        Vorname->clear();
        Vorname->setEnabled(false);
        Jahrgang->setEnabled(false);
        // A relay team has no year of birth: its year is the one its scoring group
        // gives, none until one is chosen, never the year of the swimmer typed before.
        Jahrgang->setText(QStringLiteral("    "));
        Familientext->setText(QStringLiteral(" &Staffelbezeichnung"));
    } else {
        Vorname->setEnabled(true);
        Vorname->setText(gemerkterVorname_);
        Jahrgang->setEnabled(true);
        Familientext->setText(QStringLiteral(" &Familienname"));
    }
}

void TEingabeMeldungen::LiesWkNr() {
    PanelTitel->setPalette(palette());
    // The title's colours come by palette: a style sheet would give its labels the
    // application's font in place of the dialog's scaled one.
    for (QLabel* l : {Titelanzeige1, Titelanzeige2, Titelanzeige3}) {
        l->clear();
        l->setPalette(PanelTitel->palette());
    }
    ComboWertungen->clear();
    ComboWertungen->hide();
    LabelWertungen->hide();
    if (VereinNr <= 0) return;
    for (QWidget* w : {static_cast<QWidget*>(Meldezeit), static_cast<QWidget*>(EditStartnummer),
                       static_cast<QWidget*>(SchalterKorrAbbruch), static_cast<QWidget*>(SchalterMeldung)})
        w->setEnabled(true);
    const WkAnzeige a = wkAnzeige(meet_, WkNr->text(), geschlechtAusWort(Geschlecht->currentText()), Jahrgang->angezeigt());
    if (a.wk == 0) {
        for (QWidget* w : {static_cast<QWidget*>(Meldezeit), static_cast<QWidget*>(EditStartnummer),
                           static_cast<QWidget*>(SchalterKorrAbbruch), static_cast<QWidget*>(SchalterMeldung)})
            w->setEnabled(false);
        PanelTitel->hide();
        return;
    }
    PanelTitel->show();
    meet_.puffer().wk = meet_.wkTitelDatei().read(a.wk);
    // An event scored by a number takes a decimal value as its entry time.
    ui::merkeFeldart(Meldezeit, meet_.puffer().wk.EndzeitIstDezimal ? ui::Feldart::Ergebnis : ui::Feldart::Zeit);
    Titelanzeige1->setText(a.titel);
    Titelanzeige2->setText(a.geschlecht);
    Titelanzeige3->setText(a.jahrgaenge);
    if (a.rot) {
        QPalette p = PanelTitel->palette();
        p.setColor(QPalette::Window, Qt::red);
        PanelTitel->setPalette(p);
        p.setColor(QPalette::WindowText, Qt::yellow);
        for (QLabel* l : {Titelanzeige1, Titelanzeige2, Titelanzeige3}) l->setPalette(p);
    }
    PanelTitel->setProperty("rot", a.rot);
    if (a.staffel) {
        EditStartnummer->clear();
        EditStartnummer->setEnabled(false);
        ComboWertungen->addItem(kKeineAngabe);
        wertungsSlots_.clear();
        wertungsJahre_.clear();
        for (const Wertungsgruppe& g : wertungsgruppen(meet_, meet_.puffer().wk)) {
            ComboWertungen->addItem(g.text);
            wertungsSlots_ << g.slot;
            wertungsJahre_ << g.jahrgang;
        }
        ComboWertungen->show();
        LabelWertungen->show();
    }
    SchalterMeldung->setEnabled(true);
}

void TEingabeMeldungen::WertungsgruppeSuchen() {
    const int i = int(wertungsJahre_.indexOf(Jahrgang->angezeigt()));
    ComboWertungen->setCurrentIndex(i < 0 ? 0 : i + 1);
}

void TEingabeMeldungen::SetzeComboHandicaps() {
    const QStringList namen = ladeBezeichnungen(meet_, 'H');
    QStringList items;
    for (const QString& n : namen) items << TrimBlanks(n);
    for (int i = 0; i < 16; ++i) {
        ComboHandicap[size_t(i)]->clear();
        ComboHandicap[size_t(i)]->addItems(items);
        ComboHandicap[size_t(i)]->setCurrentIndex(0);
    }
}

void TEingabeMeldungen::SchalterHandicapClick() {
    std::array<int, 16> wahl{};
    for (int i = 0; i < 16; ++i) wahl[size_t(i)] = ComboHandicap[size_t(i)]->currentIndex();
    {
        THandicaps d(meet_, this);
        d.Version = 'H';
        d.Scalieren();
        d.exec();
    }
    SetzeComboHandicaps();
    for (int i = 0; i < 16; ++i) ComboHandicap[size_t(i)]->setCurrentIndex(wahl[size_t(i)]);
}

bool TEingabeMeldungen::JahrgangExit() {
    Jahrgang->setPalette(palette());
    const QString t = TrimBlanks(Jahrgang->angezeigt());
    const int j = t.toInt();
    if (t.isEmpty() || (j >= 1900 && j <= 2100)) return true;
    ZeigeMeldung(QStringLiteral("Der Jahrgang ist ungültig !"), 1, 1, skOK, 0, 0, 0, 'E', 1, mrOK, true);
    QPalette p = Jahrgang->palette();
    p.setColor(QPalette::Base, GetHintColor(1));
    Jahrgang->setPalette(p);
    Jahrgang->setFocus();
    return false;
}

void TEingabeMeldungen::MeldezeitEnter() {
    if (meet_.puffer().wk.EndzeitIstDezimal) {
        // A decimal value is edited as its digits; a time becomes its seconds.
        const QString t = Meldezeit->angezeigt();
        if (t.contains(u':'))
            Meldezeit->setText(QString::number(TimeTextToSeconds(t, meet_.zeitform()), 'f', 2)
                                   .replace(u'.', u',')
                                   .rightJustified(8, u' '));
        ui::BeginAmountEdit(Meldezeit);
        return;
    }
    ui::BeginTimeEdit(Meldezeit, meet_.puffer().titel.Freiwasser ? Zeitform::Stunden : Zeitform::Minuten);
}

bool TEingabeMeldungen::MeldezeitExit() {
    {
        // The digits typed under the mask, or a text the program put in.
        const QString roh = ui::nimmZiffern(Meldezeit);
        Meldezeit->setText(roh);
    }
    if (meet_.puffer().wk.EndzeitIstDezimal) {
        // Events scored by a decimal number: the value with two decimals.
        const QString t = Meldezeit->angezeigt();
        if (t.contains(u':'))
            Meldezeit->setText(QString::number(TimeTextToSeconds(t, meet_.zeitform()), 'f', 2)
                                   .replace(u'.', u',')
                                   .rightJustified(8, u' '));
        else
            Meldezeit->setText(betragstext(betragsziffern(QString(t).remove(u'.')).remove(u' ')));
        return true;
    }
    const bool fw = meet_.puffer().titel.Freiwasser;
    const Zeitform form = meet_.zeitform();
    QString ziffern;
    for (QChar c : Meldezeit->angezeigt())
        if (ziffer(c)) ziffern += c;
    const int stellen = fw ? 8 : 6;
    ziffern = ziffern.right(stellen);
    // Seconds of 60 and more: the field keeps the focus, no message.
    const QString sek = ziffern.rightJustified(stellen, u'0').mid(stellen - 4, 1);
    bool ok;
    if (sek >= QStringLiteral("6")) {
        ok = false;
    } else {
        // Fewer digits than places count from the right; the blank needs no note.
        QString text = ziffern.rightJustified(stellen, u'0');
        if (text.startsWith(u'0')) text[0] = u' ';
        ok = FormatTimeInput(text, form);
        Meldezeit->setText(text);
    }
    if (ok && zeitFormGueltig(Meldezeit->angezeigt(), fw)) return true;
    Meldezeit->setFocus();
    return false;
}

bool TEingabeMeldungen::EditStartnummerExit() {
    const QString nr = TrimBlanks(EditStartnummer->text());
    EditStartnummer->setText(nr);
    if (nr.isEmpty()) return true;
    const auto starts = meet_.startNrDatei().readAll();
    for (size_t i = 1; i < starts.size(); ++i) {
        if (TrimBlanks(starts[i].Nr.text()) != nr) continue;
        const int altWk = meet_.aktuellerWk();
        QString name, verein, wk;
        const Meldesatz m = meet_.eventFile<Meldesatz>(wkdateien::Meldung, starts[i].WK).read(starts[i].Satz);
        const Namensatz n = meet_.namenDatei().read(m.Name);
        name = FormatPersonName(meet_, n, false);
        verein = clubListText(meet_.vereineDatei().read(n.Verein));
        wk = meet_.wkTitelDatei().read(starts[i].WK).WkNrAlpha.text();
        if (altWk > 0) meet_.AssignEventFiles(altWk);
        const int a = ZeigeMeldung(QStringLiteral("Diese Startnummer ist bereits vergeben für:\n\n") + name +
                                       QStringLiteral("\n( ") + verein + QStringLiteral(" )\nWK ") + wk +
                                       QStringLiteral("\n\nStartnummer dennoch akzeptieren ?"),
                                   2, 1, skJa, skNein, 0, 0, 'E', 3, mrJa, true);
        if (a != mrJa) {
            EditStartnummer->setFocus();
            return false;
        }
        return true;
    }
    int letzte = mrJa;
    for (int i = 0; i < Meldungen->count(); ++i) {
        if (i == MeldungsNr) continue;
        const QString z = Meldungen->item(i)->text();
        if (TrimBlanks(meldungsFeld(z, 9)).left(6) != nr) continue;
        letzte = ZeigeMeldung(QStringLiteral("Diese Startnummer ist bereits vergeben für:\n\n") + meldungsFeld(z, 2) +
                                  QStringLiteral(", ") + meldungsFeld(z, 3) + QStringLiteral("\n( ") + meldungsFeld(z, 5) +
                                  QStringLiteral(" )\nWK ") + meldungsFeld(z, 1) +
                                  QStringLiteral("\n\nStartnummer dennoch akzeptieren ?"),
                              2, 1, skJa, skNein, 0, 0, 'E', 3, mrJa, true);
    }
    if (letzte != mrJa) {
        EditStartnummer->setFocus();
        return false;
    }
    return true;
}

bool TEingabeMeldungen::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress &&
               (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return || static_cast<QKeyEvent*>(e)->key() == Qt::Key_Enter)) {
        // Enter moves on through the fields.
        auto bereit = [](QWidget* w) { return w->isVisible() && w->isEnabled(); };
        // The field is left first, whether or not the window is active; a text
        // its check refused keeps the focus.
        if (!ui::verlasseFeld(static_cast<QWidget*>(o))) return true;
        auto weiter = [&](std::initializer_list<QWidget*> kandidaten) {
            for (QWidget* w : kandidaten)
                if (bereit(w)) {
                    ui::betreteFeld(w);
                    return;
                }
        };
        if (o == Familienname) weiter({Vorname, Jahrgang, Geschlecht});
        else if (o == Vorname) weiter({Jahrgang});
        else if (o == Jahrgang) weiter({Geschlecht});
        else if (o == Geschlecht) weiter({ENamenzusatz});
        else if (o == ENamenzusatz) weiter({EWkPass});
        else if (o == EWkPass) weiter({WkNr});
        else if (o == WkNr) weiter({Meldezeit});
        else if (o == Meldezeit) weiter({EditStartnummer, ComboWertungen, SchalterKorrAbbruch, SchalterMeldung});
        else if (o == EditStartnummer) weiter({ComboWertungen, SchalterKorrAbbruch, SchalterMeldung});
        else if (o == ComboWertungen) weiter({SchalterKorrAbbruch, SchalterMeldung});
        return true;
    } else if (e->type() == QEvent::KeyPress && (o == Familienname || o == Vorname)) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (!k->text().isEmpty() && FilterForbiddenKey(k->text().at(0).unicode()) == 0) return true;
        if (o == Familienname && k->key() == Qt::Key_Insert) {
            NameAusListeNehmen();
            return true;
        }
        if (o == Familienname && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down || k->key() == Qt::Key_PageUp ||
                                  k->key() == Qt::Key_PageDown)) {
            const int schritt = k->key() == Qt::Key_Up ? -1 : k->key() == Qt::Key_Down ? 1 : k->key() == Qt::Key_PageUp ? -16 : 16;
            if (Namen->count() > 0)
                Namen->setCurrentRow(std::clamp(Namen->currentRow() + schritt, 0, int(Namen->count()) - 1));
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TEingabeMeldungen::zaehle() {
    const int n = Meldungen->count();
    LabelMeldungen->setText(QString::number(n) +
                            (n == 1 ? QStringLiteral(" eingegebene Meldung") : QStringLiteral(" eingegebene Meldungen")));
}

void TEingabeMeldungen::setzeKnoepfe() {
    const bool frei = MeldungsNr < 0 && !CSVAutomatik;
    Vereine->setEnabled(frei);
    SchalterVerein->setEnabled(frei);
    csvSchalter->setEnabled(frei);
    SchalterOK->setEnabled(frei && Meldungen->count() > 0);
    SchalterAbbruch->setEnabled(MeldungsNr < 0);
}

QStringList TEingabeMeldungen::meldungen() const {
    QStringList l;
    for (int i = 0; i < Meldungen->count(); ++i) l << Meldungen->item(i)->text();
    return l;
}

void TEingabeMeldungen::SchalterMeldungClick() {
    gemerkterVorname_ = Vorname->text();
    // Fields still being typed in are left first, also when the window is not
    // active and no focus event comes; a refused text or one of a wrong form ends here.
    const auto jahrgang = Jahrgang->wert();
    if (!jahrgang) return;
    const auto meldezeit = Meldezeit->wert();
    if (!meldezeit || !ui::verlasseFeld(EditStartnummer)) return;
    MeldungsFelder f;
    f.familienname = Familienname->text();
    f.vorname = Vorname->text();
    f.jahrgang = *jahrgang;
    f.geschlecht = geschlechtAusWort(Geschlecht->currentText());
    f.namenzusatz = ENamenzusatz->text();
    f.wkPass = EWkPass->text();
    f.verein = VereinNr;
    f.vereinZeile = Vereine->currentText();
    f.wk = wkAnzeige(meet_, WkNr->text(), f.geschlecht, f.jahrgang).wk;
    f.meldezeit = *meldezeit;
    f.startnummer = EditStartnummer->isVisible() ? EditStartnummer->text() : QString();
    for (int i = 0; i < 16; ++i) f.handicaps[size_t(i)] = ComboHandicap[size_t(i)]->currentIndex();
    f.csv = CSVAutomatik;
    abfragen_.handicapSeite = [this](bool an) { TabbedNotebook1->setCurrentIndex(an ? 1 : 0); };
    const MeldungsPruefErgebnis r = pruefeMeldung(meet_, f, abfragen_);
    if (r.personAngelegt) LiesAktiveDesVereinsInNamenListe();
    if (!r.ok) {
        QWidget* ziel = Familienname;
        switch (r.feld) {
        case MeldungsFeld::Vorname: ziel = Vorname; break;
        case MeldungsFeld::Jahrgang: ziel = Jahrgang; break;
        case MeldungsFeld::Geschlecht: ziel = Geschlecht; break;
        case MeldungsFeld::Meldezeit: ziel = Meldezeit; break;
        case MeldungsFeld::Handicaps: TabbedNotebook1->setCurrentIndex(1); ziel = ComboHandicap[0]; break;
        default: break;
        }
        if (r.feld != MeldungsFeld::Keins && r.stufe < 3) {
            QPalette p = ziel->palette();
            p.setColor(QPalette::Base, GetHintColor(r.stufe));
            ziel->setPalette(p);
        }
        ui::betreteFeld(ziel);  // entered as by the keyboard: a time as its digits, selected
        return;
    }
    GruppeMeldungen->show();
    SchalterMeldung->setText(QStringLiteral("Meldung OK"));
    const bool korrektur = MeldungsNr >= 0;
    if (korrektur) {
        delete Meldungen->takeItem(MeldungsNr);
        Familienname->clear();
        Vorname->clear();
        Jahrgang->setText(QStringLiteral("1900"));
        Geschlecht->setCurrentIndex(0);
        ENamenzusatz->clear();
        EWkPass->clear();
        WkNr->clear();
    }
    personUebernommen_ = !korrektur;
    Meldungen->addItem(r.zeile);
    Meldungen->setEnabled(true);
    Meldungen->clearSelection();
    zaehle();
    SchalterKorrAbbruch->hide();
    MeldungsNr = -1;
    setzeKnoepfe();
    setzeZeitLeer();
    if (korrektur) {
        Vorname->setEnabled(true);
        Jahrgang->setEnabled(true);
        Familienname->setFocus();
    } else {
        ui::betreteFeld(WkNr);  // the next event number replaces the last one
    }
    if (CSVAutomatik) {
        ++CSVSatzNr;
        fortschritt();
        NehmeCSVDaten(CSVSatzNr);
    }
}

void TEingabeMeldungen::MeldungenDblClick(int zeile) {
    if (CSVAutomatik || zeile < 0 || zeile >= Meldungen->count()) return;
    const QString z = Meldungen->item(zeile)->text();
    MeldungsNr = zeile;
    Meldungen->setEnabled(false);
    bool ok = false;
    const int person = meldungsFeld(z, 8).toInt(&ok);
    if (!ok) {
        ZeigeMeldung(QStringLiteral("Namen-Nr. ist nicht decodierbar !"), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        KorrAbbruch();
        return;
    }
    const QString vereinZeile = meldungsFeld(z, 5);
    Vereine->blockSignals(true);
    Vereine->setCurrentIndex(Vereine->findText(vereinZeile));
    Vereine->blockSignals(false);
    VereinNr = eingabeVereinNr(meet_, vereinZeile);
    setzeEingabe(true);
    const Namensatz n = meet_.namenDatei().read(person);
    gemerkterVorname_.clear();
    Familienname->setText(meldungsFeld(z, 2));
    Vorname->setText(meldungsFeld(z, 3));
    Jahrgang->blockSignals(true);
    Jahrgang->setText(meldungsFeld(z, 4));
    Jahrgang->blockSignals(false);
    Geschlecht->setCurrentIndex(Geschlecht->findText(geschlechtsWort(n.Geschlecht)));
    ENamenzusatz->setText(n.Namenzusatz.text());
    EWkPass->setText(n.WkPass.text());
    ui::brichFeldAb(Meldezeit);
    Meldezeit->setText(meldungsFeld(z, 6));
    EditStartnummer->setText(meldungsFeld(z, 9));
    WkNr->setText(TrimBlanks(meldungsFeld(z, 1)));
    setzeKnoepfe();
    SchalterKorrAbbruch->show();
    SchalterMeldung->setText(QStringLiteral("Korrektur OK"));
    LiesWkNr();
    Meldezeit->setText(meldungsFeld(z, 6));
    const bool staffel = n.Geschlecht == 'S';
    Vorname->setEnabled(!staffel);
    Jahrgang->setEnabled(!staffel);
    if (staffel) WertungsgruppeSuchen();
    ui::betreteFeld(WkNr);
}

void TEingabeMeldungen::KorrAbbruch() {
    Meldungen->setEnabled(true);
    Meldungen->clearSelection();
    MeldungsNr = -1;
    SchalterKorrAbbruch->hide();
    SchalterMeldung->setText(QStringLiteral("Meldung OK"));
    setzeKnoepfe();
    setzeZeitLeer();
    Familienname->clear();
    Vorname->clear();
    Jahrgang->setText(QStringLiteral("1900"));
    Geschlecht->setCurrentIndex(0);
    ENamenzusatz->clear();
    EWkPass->clear();
    WkNr->clear();
    LiesWkNr();
    SchalterMeldung->setEnabled(false);
    Vorname->setEnabled(true);
    Jahrgang->setEnabled(true);
    Familienname->setFocus();
    zaehle();
}

void TEingabeMeldungen::SchalterOKClick() {
    QStringList zeilen = meldungen();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        speichereMeldungen(meet_, zeilen);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    Meldungen->clear();
    for (const QString& z : zeilen) Meldungen->addItem(z);
    QDialog::accept();
}

void TEingabeMeldungen::SchalterAbbruchClick() {
    if (Meldungen->count() > 0 || Meldezeit->isEnabled()) {
        if (ZeigeMeldung(QStringLiteral("Sie haben den Schalter \"Abbruch\" gedrückt;\ndie eingegebenen Meldungen gehen "
                                        "dabei verloren !\n\nSoll wirklich abgebrochen werden ?"),
                         2, 2, skJa, skNein, 0, 0, 'E', 3, mrNein, true) != mrJa)
            return;
    }
    QDialog::reject();
}

void TEingabeMeldungen::keyPressEvent(QKeyEvent* e) {
    // Enter moves through the fields (eventFilter) or presses the button that has the
    // focus; elsewhere, as in the club box, it presses no button ("Filter" would be
    // the dialog's first).
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !(e->modifiers() & ~Qt::KeypadModifier)) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TEingabeMeldungen::reject() {
    // Escape acts as "Abbruch".
    if (SchalterAbbruch->isEnabled()) SchalterAbbruchClick();
}

// ------------------------------------------------------------ CSV import
// (the lines into the fields: teingabemeldungen_csv.cpp)

void TEingabeMeldungen::beendeCsv() {
    HelpBtn->setFocus();
    AnzeigeCsvFortschritt->hide();
    AnzeigeCsvFortschritt->clear();
    const bool abgebrochen = Vereine->currentIndex() < 0;
    QString text = abgebrochen ? QStringLiteral("Einlesen der Datei abgebrochen !") : QStringLiteral("Einlesen der Datei beendet !");
    if (!ausgelassen_.isEmpty())
        text += QStringLiteral("\n\nNicht übernommene Zeilen:\n") + ausgelassen_.mid(0, 30).join(u'\n') +
                (ausgelassen_.size() > 30 ? QStringLiteral("\n...") : QString());
    ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, abgebrochen ? 'W' : 'I', 3, mrOK, false);
    CSVAutomatik = false;
    CSVSatzNr = 0;
    setzeKnoepfe();
    Label4->setText(kLabel4);
    SetzeEingabefelder({});
}

} // namespace wellar
