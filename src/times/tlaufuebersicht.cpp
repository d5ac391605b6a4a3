// The heat overview: its controls and their layout, measures and scaling.
#include "tlaufuebersicht.h"
#include "tlaufuebersicht_intern.h"

#include "bildschirmpassung.h"
#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "entries/tkorrekturmeldung.h"
#include "feldart.h"
#include "hinweis.h"
#include "laufuebersichthaken.h"
#include "people/tauswahlaktiver.h"
#include "scaling.h"
#include "tablistbox.h"
#include "texte.h"
#include "tfehlerdiagnose.h"
#include "wktitel.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <functional>

namespace wellar {

LaufuebersichtHaken& laufuebersichtHaken() {
    static LaufuebersichtHaken h;
    return h;
}

namespace {

// A control whose part of the program is not built yet.
template <typename W>
void nichtVerfuegbar(W* w, bool fehlt) {
    if (!fehlt) return;
    w->setEnabled(false);
    w->setToolTip(kNochNichtVerfuegbar);
}

} // namespace

TLaufUebersicht::TLaufUebersicht(Meet& meet, QWidget* parent) : QDialog(parent), meet_(meet) {
    setObjectName(QStringLiteral("LaufUebersicht"));
    setWindowTitle(QStringLiteral("Eingabe der Endzeiten (Laufübersicht)"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
    auto name = [](QObject* o, const char* n) { o->setObjectName(QString::fromLatin1(n)); };
    const LaufuebersichtHaken& h = laufuebersichtHaken();

    auto* haupt = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    haupt->addLayout(oben);

    GruppeWK = new QGroupBox(this);
    name(GruppeWK, "GruppeWK");
    auto* wkL = new QGridLayout(GruppeWK);
    auto* lWk = new QLabel(QStringLiteral(" &Wk-Nr."), GruppeWK);
    name(lWk, "Label2");
    Label2 = lWk;
    WKNr = new QComboBox(GruppeWK);
    name(WKNr, "WKNr");
    lWk->setBuddy(WKNr);
    TextLauf = new QLabel(QStringLiteral(" &Lauf"), GruppeWK);
    name(TextLauf, "TextLauf");
    LaufNr = new QComboBox(GruppeWK);
    name(LaufNr, "LaufNr");
    TextLauf->setBuddy(LaufNr);
    letzterLauf = new QPushButton(QStringLiteral("zur&ück"), GruppeWK);
    name(letzterLauf, "letzterLauf");
    Panel1 = new QFrame(GruppeWK);
    name(Panel1, "Panel1");
    Panel1->setFrameShape(QFrame::Box);
    Panel1->setLineWidth(2);
    auto* p1L = new QVBoxLayout(Panel1);
    p1L->setContentsMargins(3, 3, 3, 3);
    naechsterLauf = new QPushButton(QStringLiteral("weite&r"), Panel1);
    name(naechsterLauf, "naechsterLauf");
    p1L->addWidget(naechsterLauf);
    Panel1->setFrameShadow(QFrame::Plain);
    BahnFixieren = new QCheckBox(QStringLiteral(" Bahn fixieren"), GruppeWK);
    name(BahnFixieren, "BahnFixieren");
    BahnFixieren->hide();
    // The captions beside their lists, the steps to the heat before and after below
    // them: the row leaves the heat's tools room beside it.
    wkL->addWidget(lWk, 0, 0);
    wkL->addWidget(WKNr, 0, 1);
    wkL->addWidget(TextLauf, 0, 2);
    wkL->addWidget(LaufNr, 0, 3);
    wkL->addWidget(BahnFixieren, 0, 4, 2, 1);
    wkL->addWidget(letzterLauf, 1, 1);
    wkL->addWidget(Panel1, 1, 3);
    oben->addWidget(GruppeWK);

    GruppeWkTitel = new QGroupBox(this);
    name(GruppeWkTitel, "GruppeWkTitel");
    auto* tL = new QGridLayout(GruppeWkTitel);
    for (int i = 0; i < 4; ++i) {
        Titelanzeige[size_t(i)] = new QLabel(GruppeWkTitel);
        Titelanzeige[size_t(i)]->setObjectName(QStringLiteral("Titelanzeige%1").arg(i + 1));
        // Two by two: the row above leaves the title less width than height.
        tL->addWidget(Titelanzeige[size_t(i)], i / 2, i % 2);
    }
    oben->addWidget(GruppeWkTitel, 1);

    // The lanes above, wide enough for their columns, with the lap check beside them;
    // the chosen lane's time fields and buttons below them, the finish order under
    // those: all of it at once on a laptop screen.
    auto* mitte = new QHBoxLayout;
    haupt->addLayout(mitte, 1);
    GruppeLauf = new QGroupBox(this);
    name(GruppeLauf, "GruppeLauf");
    auto* lL = new QVBoxLayout(GruppeLauf);
    LaufUeberblick = new TTabListBox(GruppeLauf);
    name(LaufUeberblick, "LaufUeberblick");
    auto* spalten = new TTabKopfzeile(LaufUeberblick, GruppeLauf);
    name(spalten, "Spalten");
    lL->addWidget(spalten);
    lL->addWidget(LaufUeberblick, 1);
    mitte->addWidget(GruppeLauf, 1);
    auto* neben = new QVBoxLayout;
    mitte->addLayout(neben);

    GruppeAutomatik = new QGroupBox(QStringLiteral("automatische Zeiten"), this);
    name(GruppeAutomatik, "GruppeAutomatik");
    auto* aL = new QHBoxLayout(GruppeAutomatik);
    SchalterAutomatik = new QPushButton(QStringLiteral("einlesen"), GruppeAutomatik);
    name(SchalterAutomatik, "SchalterAutomatik");
    aL->addWidget(SchalterAutomatik);
    GruppeLoeschen = new QGroupBox(QStringLiteral("Zwischen- && Endzeiten"), this);
    name(GruppeLoeschen, "GruppeLoeschen");
    auto* loL = new QHBoxLayout(GruppeLoeschen);
    SchalterLoeschen = new QPushButton(QStringLiteral("löschen"), GruppeLoeschen);
    name(SchalterLoeschen, "SchalterLoeschen");
    loL->addWidget(SchalterLoeschen);
    // The heat's tools beside its choice, above the lanes: the lanes have the dialog's
    // width for their columns.
    oben->insertWidget(1, GruppeAutomatik);
    oben->insertWidget(2, GruppeLoeschen);
    auto* konstanz = new QGridLayout;
    KonstanzFehler = new QLabel(this);
    name(KonstanzFehler, "KonstanzFehler");
    KonstanzFehler->setStyleSheet(QStringLiteral("QLabel { color: red; background: yellow; }"));
    KonstanzFehler->setWordWrap(true);
    KonstanzFehler->hide();
    WarnungFehlendeZwischenzeiten1 = new QLabel(QStringLiteral(" ! "), this);
    name(WarnungFehlendeZwischenzeiten1, "WarnungFehlendeZwischenzeiten1");
    WarnungFehlendeZwischenzeiten2 = new QLabel(QStringLiteral(" ! "), this);
    name(WarnungFehlendeZwischenzeiten2, "WarnungFehlendeZwischenzeiten2");
    for (QLabel* w : {WarnungFehlendeZwischenzeiten1, WarnungFehlendeZwischenzeiten2}) {
        w->setStyleSheet(QStringLiteral("QLabel { color: red; background: yellow; font-weight: bold; }"));
        w->hide();
    }
    Diagnoseschalter = new QPushButton(QStringLiteral("Diagnose"), this);
    name(Diagnoseschalter, "Diagnoseschalter");
    Diagnoseschalter->setAutoDefault(false);
    Diagnoseschalter->hide();
    konstanz->addWidget(WarnungFehlendeZwischenzeiten1, 0, 0);
    konstanz->addWidget(KonstanzFehler, 0, 1);
    konstanz->addWidget(WarnungFehlendeZwischenzeiten2, 0, 2);
    konstanz->addWidget(Diagnoseschalter, 1, 1);
    konstanz->setColumnStretch(1, 1);
    neben->addLayout(konstanz);
    neben->addStretch(1);

    GruppeZeiten = new QGroupBox(this);
    name(GruppeZeiten, "GruppeZeiten");
    auto* zL = new QHBoxLayout(GruppeZeiten);
    haupt->addWidget(GruppeZeiten);
    GruppeZwischenzeiten = new QGroupBox(QStringLiteral(" Z&wischenzeiten "), GruppeZeiten);
    name(GruppeZwischenzeiten, "GruppeZwischenzeiten");
    auto* sG = new QHBoxLayout(GruppeZwischenzeiten);
    // Four split fields a row in a box of their own that scrolls; the field being
    // typed in is always scrolled into view.
    zwischenzeitenBox_ = new QScrollArea(GruppeZwischenzeiten);
    name(zwischenzeitenBox_, "ScrollBox1");
    zwischenzeitenBox_->setWidgetResizable(true);
    zwischenzeitenBox_->setFrameShape(QFrame::NoFrame);
    zwischenzeitenBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zwischenzeitenBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    zwischenzeitenBox_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    auto* felder = new QWidget;
    auto* sL = new QGridLayout(felder);
    sL->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 30; ++i) {
        auto* l = new QLabel(QStringLiteral("%1.").arg(i + 1), felder);
        l->setObjectName(QStringLiteral("TZeit%1").arg(i + 1));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* f = new ui::Wertfeld(felder);
        f->setObjectName(QStringLiteral("ZZeit%1").arg(i + 1));
        f->setMaxLength(8);
        alsLaufzeitfeld(f);
        TZeit[size_t(i)] = l;
        ZZeit[size_t(i)] = f;
        sL->addWidget(l, i / 4, (i % 4) * 2);
        sL->addWidget(f, i / 4, (i % 4) * 2 + 1);
    }
    zwischenzeitenBox_->setWidget(felder);
    sG->addWidget(zwischenzeitenBox_, 1);
    auto* eLSpalte = new QVBoxLayout;
    ZwischenzeitEinfuegen = new QToolButton(GruppeZwischenzeiten);
    ZwischenzeitEinfuegen->setText(QStringLiteral("E"));
    name(ZwischenzeitEinfuegen, "ZwischenzeitEinfuegen");
    ZwischenzeitLoeschen = new QToolButton(GruppeZwischenzeiten);
    ZwischenzeitLoeschen->setText(QStringLiteral("L"));
    name(ZwischenzeitLoeschen, "ZwischenzeitLoeschen");
    eLSpalte->addWidget(ZwischenzeitEinfuegen);
    eLSpalte->addWidget(ZwischenzeitLoeschen);
    eLSpalte->addStretch(1);
    sG->addLayout(eLSpalte);
    zL->addWidget(GruppeZwischenzeiten);

    auto* endeSpalte = new QVBoxLayout;
    zL->addLayout(endeSpalte);
    LabelStorno = new QLabel(QStringLiteral(" Storno mit \"-\" "), GruppeZeiten);
    name(LabelStorno, "LabelStorno");
    LabelStorno->setStyleSheet(QStringLiteral("QLabel { color: yellow; background: red; }"));
    LabelStorno->hide();
    auto* endzeitZeile = new QHBoxLayout;
    endeSpalte->addLayout(endzeitZeile);
    GruppeEndzeit = new QGroupBox(QStringLiteral(" E&ndzeit "), GruppeZeiten);
    name(GruppeEndzeit, "GruppeEndzeit");
    auto* enL = new QHBoxLayout(GruppeEndzeit);
    EZeit = new ui::Wertfeld(GruppeEndzeit);
    name(EZeit, "EZeit");
    EZeit->setMaxLength(8);
    alsLaufzeitfeld(EZeit);
    TZE = new QLabel(QStringLiteral("&ZE"), GruppeEndzeit);
    name(TZE, "TZE");
    ZE = new ui::Wertfeld(GruppeEndzeit);
    name(ZE, "ZE");
    ui::deklariereFeld(ZE, ui::Feldart::Ganzzahl, QStringLiteral("0;1;_"));
    ZE->setMaximumWidth(30);
    TZE->setBuddy(ZE);
    enL->addWidget(EZeit);
    enL->addWidget(TZE);
    enL->addWidget(ZE);
    endzeitZeile->addWidget(GruppeEndzeit);
    auto* stornoUndBild = new QVBoxLayout;
    stornoUndBild->addWidget(LabelStorno);
    GruppeDisqu = new QGroupBox(GruppeZeiten);
    name(GruppeDisqu, "GruppeDisqu");
    auto* dL = new QHBoxLayout(GruppeDisqu);
    ImageDisqu = new QLabel(QStringLiteral("disqualifiziert"), GruppeDisqu);
    ImageNaSt = new QLabel(QStringLiteral("nicht am Start"), GruppeDisqu);
    ImageAbmeldung = new QLabel(QStringLiteral("abgemeldet"), GruppeDisqu);
    ImageAufgabe = new QLabel(QStringLiteral("aufgegeben"), GruppeDisqu);
    name(ImageDisqu, "ImageDisqu");
    name(ImageNaSt, "ImageNaSt");
    name(ImageAbmeldung, "ImageAbmeldung");
    name(ImageAufgabe, "ImageAufgabe");
    // One picture shows at a time, all in the same place.
    auto* bilder = new QGridLayout;
    for (QLabel* l : {ImageDisqu, ImageNaSt, ImageAbmeldung, ImageAufgabe}) bilder->addWidget(l, 0, 0, Qt::AlignCenter);
    dL->addLayout(bilder);
    stornoUndBild->addWidget(GruppeDisqu);
    endzeitZeile->addLayout(stornoUndBild);
    auto* knoepfe = new QHBoxLayout;
    SchalterZuweisen = new QPushButton(QStringLiteral("z&uweisen"), GruppeZeiten);
    name(SchalterZuweisen, "SchalterZuweisen");
    SchalterOptionen = new QPushButton(QStringLiteral("O&ptionen"), GruppeZeiten);
    name(SchalterOptionen, "SchalterOptionen");
    SchalterNamenwechsel = new QPushButton(QStringLiteral("&Namenwechsel"), GruppeZeiten);
    name(SchalterNamenwechsel, "SchalterNamenwechsel");
    for (QPushButton* b : {SchalterZuweisen, SchalterOptionen, SchalterNamenwechsel}) {
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
    }
    endeSpalte->addLayout(knoepfe);
    endeSpalte->addStretch(1);
    zL->addStretch(1);

    auto* unten = new QHBoxLayout;
    haupt->addLayout(unten);
    GruppeAutomatismen = new QGroupBox(QStringLiteral(" bei \"weiter\" bzw. \"Ende\" "), this);
    name(GruppeAutomatismen, "GruppeAutomatismen");
    auto* auL = new QHBoxLayout(GruppeAutomatismen);
    CheckSofortSortieren = new QCheckBox(GruppeAutomatismen);
    name(CheckSofortSortieren, "CheckSofortSortieren");
    CheckHTMLFTP = new QCheckBox(GruppeAutomatismen);
    name(CheckHTMLFTP, "CheckHTMLFTP");
    auL->addWidget(CheckSofortSortieren);
    auL->addWidget(CheckHTMLFTP);
    // Captioned already here, so the dialog has its size before it shows.
    CheckHTMLFTP->setText(QStringLiteral(" FTP-Upload\n der Lauf-Ergebnisse"));
    CheckSofortSortieren->setText(QStringLiteral(" ggf. das Protokoll\n sortieren und drucken"));
    unten->addWidget(GruppeAutomatismen);
    GruppeEinlauf = new QGroupBox(QStringLiteral(" Einlauf "), this);
    name(GruppeEinlauf, "GruppeEinlauf");
    auto* eL = new QHBoxLayout(GruppeEinlauf);
    EinlaufLabel = new QLabel(GruppeEinlauf);
    name(EinlaufLabel, "EinlaufLabel");
    EinlaufLabel->setTextFormat(Qt::PlainText);
    EinlaufLabel->setWordWrap(true);
    eL->addWidget(EinlaufLabel, 1);
    ZEEntscheid = new QPushButton(QStringLiteral("ZE-En&tscheidung"), GruppeEinlauf);
    name(ZEEntscheid, "ZEEntscheid");
    eL->addWidget(ZEEntscheid);
    unten->addWidget(GruppeEinlauf, 1);
    Panel_Datensicherung = new QLabel(QStringLiteral(" - Datensicherung - \nBitte warten!"), this);
    name(Panel_Datensicherung, "Panel_Datensicherung");
    Panel_Datensicherung->setAlignment(Qt::AlignCenter);
    Panel_Datensicherung->setFrameShape(QFrame::Box);
    Panel_Datensicherung->setAutoFillBackground(true);
    // Shown over the dialog for the time of the backup; it takes no room of its own.
    Panel_Datensicherung->hide();
    GruppeOK = new QGroupBox(QStringLiteral(" Zeiteingabe "), this);
    name(GruppeOK, "GruppeOK");
    auto* okL = new QHBoxLayout(GruppeOK);
    SchalterOK = new QPushButton(GruppeOK);
    name(SchalterOK, "SchalterOK");
    ui::setzeSchalterKind(SchalterOK, skOK);
    SchalterOK->setText(QStringLiteral("&Ende"));
    SchalterAbbruch = new QPushButton(GruppeOK);
    name(SchalterAbbruch, "SchalterAbbruch");
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    SchalterAbbruch->setText(QStringLiteral("&Abbruch"));
    HelpBtn = new QPushButton(GruppeOK);
    name(HelpBtn, "HelpBtn");
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    for (QPushButton* b : {SchalterOK, SchalterAbbruch, HelpBtn}) {
        b->setAutoDefault(false);
        okL->addWidget(b);
    }
    unten->addWidget(GruppeOK);

    // Controls of parts that are installed later.
    nichtVerfuegbar(CheckSofortSortieren, !h.protokollSortieren);
    nichtVerfuegbar(CheckHTMLFTP, !h.laufergebnisseExportieren);
    nichtVerfuegbar(SchalterAutomatik, !h.zeitenEinlesen);
    nichtVerfuegbar(ZEEntscheid, !h.zeEntscheidung);
    nichtVerfuegbar(ZwischenzeitEinfuegen, !h.zwischenzeitVerschieben);
    nichtVerfuegbar(ZwischenzeitLoeschen, !h.zwischenzeitVerschieben);

    // Parts that come and go keep their room, so nothing moves and the dialog does not
    // grow while times are typed (the lap check's warnings come and go beside the
    // lanes, in the room below the heat's tools).
    for (QWidget* w : std::initializer_list<QWidget*>{
             GruppeWkTitel, GruppeLauf, GruppeEinlauf, GruppeZeiten, GruppeZwischenzeiten, GruppeEndzeit, GruppeDisqu,
             LabelStorno, SchalterZuweisen, SchalterOptionen, SchalterNamenwechsel, GruppeAutomatik, GruppeLoeschen,
             ImageDisqu, ImageNaSt, ImageAbmeldung, ImageAufgabe}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
    ui::begrenzeGroesse(this);

    // No button is a default button: Return presses the focused button and nothing else
    // (keyPressEvent), so a Return after a typed time never steps to another heat.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    connect(WKNr, qOverload<int>(&QComboBox::activated), this, [this] { WkNrChange(true); });
    connect(LaufNr, qOverload<int>(&QComboBox::activated), this, [this] { LaufNrChange(); });
    connect(naechsterLauf, &QPushButton::clicked, this, &TLaufUebersicht::naechsterLaufClick);
    connect(letzterLauf, &QPushButton::clicked, this, &TLaufUebersicht::letzterLaufClick);
    connect(BahnFixieren, &QCheckBox::clicked, this, &TLaufUebersicht::BahnFixierenClick);
    connect(LaufUeberblick, &QListWidget::currentRowChanged, this, [this] { LaufUeberblickClick(); });
    connect(LaufUeberblick, &QListWidget::itemDoubleClicked, this, [this] { LaufUeberblickDblClick(); });
    LaufUeberblick->installEventFilter(this);
    LaufUeberblick->viewport()->installEventFilter(this);
    connect(SchalterZuweisen, &QPushButton::clicked, this, &TLaufUebersicht::SchalterZuweisenClick);
    connect(SchalterOptionen, &QPushButton::clicked, this, &TLaufUebersicht::SchalterOptionenClick);
    connect(SchalterNamenwechsel, &QPushButton::clicked, this, &TLaufUebersicht::SchalterNamenwechselClick);
    connect(ZEEntscheid, &QPushButton::clicked, this, &TLaufUebersicht::ZEEntscheidClick);
    connect(Diagnoseschalter, &QPushButton::clicked, this, [this] { diagnoseDerBahnen(*this); });
    connect(SchalterAutomatik, &QPushButton::clicked, this, &TLaufUebersicht::SchalterAutomatikClick);
    connect(SchalterLoeschen, &QPushButton::clicked, this, &TLaufUebersicht::SchalterLoeschenClick);
    connect(SchalterOK, &QPushButton::clicked, this, &TLaufUebersicht::SchalterOKClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &TLaufUebersicht::SchalterAbbruchClick);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Eingabe_der_erreichten_Zeiten")); });
    auto verschieben = [this](bool einfuegen) {
        int feld = 1;
        for (int i = 0; i < 30; ++i)
            if (ZZeit[size_t(i)] == inBearbeitung_ || ZZeit[size_t(i)]->hasFocus()) feld = i + 1;
        if (laufuebersichtHaken().zwischenzeitVerschieben && lu_ && lu_->geladen())
            laufuebersichtHaken().zwischenzeitVerschieben(this, *lu_, feld, einfuegen);
    };
    connect(ZwischenzeitEinfuegen, &QToolButton::clicked, this, [verschieben] { verschieben(true); });
    connect(ZwischenzeitLoeschen, &QToolButton::clicked, this, [verschieben] { verschieben(false); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* jetzt) {
        // The heat list taking the focus shows its current line (the first, when none is chosen).
        if (jetzt == LaufUeberblick) {
            if (LaufUeberblick->currentRow() < 0 && LaufUeberblick->count() > 0) LaufUeberblick->setCurrentRow(0);
            else LaufUeberblickClick();
        }
        BereichZwischenzeiten = jetzt && GruppeZwischenzeiten->isAncestorOf(jetzt);
        // In the time area the three buttons lose their access keys.
        if (jetzt && GruppeZeiten->isAncestorOf(jetzt)) {
            SchalterZuweisen->setText(QStringLiteral("zuweisen"));
            SchalterOptionen->setText(QStringLiteral("Optionen"));
            SchalterNamenwechsel->setText(QStringLiteral("Namenwechsel"));
        }
    });
    // A press or shortcut that leaves the lane shown is looked at before the fields' own
    // filter (installed before this one), which keeps every press while a field holds a
    // refused text: here a refused time never holds the user.
    struct Auswegfilter : QObject {
        std::function<void(QObject*, QEvent*)> vorher;
        bool eventFilter(QObject* o, QEvent* e) override {
            const auto t = e->type();
            if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick || t == QEvent::Shortcut) vorher(o, e);
            return false;
        }
    };
    auto filter = std::make_unique<Auswegfilter>();
    filter->vorher = [this](QObject* o, QEvent* e) {
        if (istAusweg(o, e)) vorAusweg();
    };
    qApp->installEventFilter(filter.get());
    auswegfilter_ = std::move(filter);
}

TLaufUebersicht::~TLaufUebersicht() = default;

void TLaufUebersicht::setzeMasse() {
    const double f = ui::tabFaktor();
    QVector<int> stopps;
    for (int s : {5, 20, 103, 188, 207, 285, 325, 350}) stopps << int(s * f) + 1;
    LaufUeberblick->SetTabStops(stopps);
    // Each column as wide as the widest text it shows (the stops above are the least):
    // its caption, every name and club of the meet, every status; so no text runs into
    // the next column or pushes the texts after it beyond the list's edge.
    LaufUeberblick->weiteSpaltenFuer(spaltenMuster());
    // The final-time column is seen whole without scrolling.
    const QList<qreal> px = LaufUeberblick->tabStopsInPixeln();
    const int rand = 2 * LaufUeberblick->frameWidth() + LaufUeberblick->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                     2 * (LaufUeberblick->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 8;
    LaufUeberblick->setMinimumWidth(std::min(int(std::ceil(px.value(6))) + rand, ui::groessterInhalt().width() * 3 / 4));
    if (auto* spalten = findChild<QLabel*>(QStringLiteral("Spalten"))) spalten->update();
    // Eight lanes at least are seen without scrolling.
    const bool leer = LaufUeberblick->count() == 0;
    if (leer) LaufUeberblick->addItem(QStringLiteral("\t1:"));
    const int zeile = LaufUeberblick->sizeHintForRow(0);
    if (leer) delete LaufUeberblick->takeItem(0);
    LaufUeberblick->setMinimumHeight(8 * zeile + 2 * LaufUeberblick->frameWidth());
    // A time field as wide as a time, the split box two rows high at least.
    const QFontMetrics zfm(EZeit->font());
    const int feld = zfm.horizontalAdvance(QStringLiteral("88:88,88_")) + 2 * zfm.averageCharWidth() + 8;
    EZeit->setFixedWidth(feld);
    for (QLineEdit* z : ZZeit) z->setFixedWidth(feld);
    QWidget* felder = zwischenzeitenBox_->widget();
    felder->adjustSize();
    zwischenzeitenBox_->setMinimumWidth(felder->sizeHint().width() + zwischenzeitenBox_->verticalScrollBar()->sizeHint().width() +
                                        2 * zwischenzeitenBox_->frameWidth() + 4);
    const auto* raster = static_cast<QGridLayout*>(felder->layout());
    zwischenzeitenBox_->setMinimumHeight(2 * ZZeit[0]->sizeHint().height() + raster->verticalSpacing());
}

QString TLaufUebersicht::kopfzeile() const {
    return EinzelneBahnen ? QStringLiteral("\t Lauf\t Familienname\t Vorname\t Jg\t Verein\t Endzeit")
                          : QStringLiteral("\t Bahn\t Familienname\t Vorname\t Jg\t Verein\t Endzeit");
}

QStringList TLaufUebersicht::spaltenMuster() const {
    // Laid out as the list's lines: TAB, label, TAB, family name, TAB, first name, TAB,
    // year, TAB, club, TAB, status.
    QStringList z{kopfzeile(), QStringLiteral("\t88b:"), QStringLiteral("\t888:"), QStringLiteral("\t  W:"),
                  QStringLiteral("\t\t\t\t8888")};
    for (const char status : {' ', 'A', 'D', 'F', 'N', 'U', 'Z', 'k'})
        z << QStringLiteral("\t\t\t\t\t\t") + statusText(status, QStringLiteral("59:59,99"), 9);
    try {
        for (const Namensatz& n : meet_.namenDatei().readWholeRecords())
            z << QStringLiteral("\t\t") + n.Familienname.text() + u'\t' + n.Vorname.text() + u'\t' + n.Jahrgang.text();
        for (const Vereinssatz& v : meet_.vereineDatei().readWholeRecords()) z << QStringLiteral("\t\t\t\t\t") + v.Bezeichnung.text();
    } catch (const MeetIoError&) {
        // The names are read again with the heat, which reports what went wrong.
    }
    return z;
}

void TLaufUebersicht::Scalieren() {
    ui::Scalieren(this);
    // Measured before the first showing, so the dialog shows at its size at once, as
    // high as the screen lets it: the room left goes to the lanes.
    setzeMasse();
    resize(sizeHint().width(), std::max(sizeHint().height(), ui::groessterInhalt().height()));
    const QString tuer = ui::viewSizeDatei(QStringLiteral("doorshut.bmp"));
    if (!tuer.isEmpty()) ui::ladeSchalterBild(SchalterOK, tuer);
    SchalterOK->setText(QStringLiteral("&Ende"));
    BereichZwischenzeiten = false;
}

void TLaufUebersicht::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Mouse presses are looked at as the window system hands them to the window, before
    // a widget takes the focus for them (the end of a double-click on a lane).
    if (QWindow* fenster = windowHandle()) fenster->installEventFilter(this);
    if (!aktiviert_) {
        aktiviert_ = true;
        mitLaufFehlermeldung([this] { FormActivate(); });
    }
}

} // namespace wellar
