#include "tlaufuebersicht.h"

#include "bildschirmpassung.h"
#include "dialoghelfer.h"
#include "eingabefelder.h"
#include "entries/tkorrekturmeldung.h"
#include "hinweis.h"
#include "laufuebersichthaken.h"
#include "people/tauswahlaktiver.h"
#include "people/vereinsauswahl.h"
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

namespace wellar {

LaufuebersichtHaken& laufuebersichtHaken() {
    static LaufuebersichtHaken h;
    return h;
}

namespace {

QString ohneKuerzel(QString s) { return s.remove(u'&'); }

// A control whose part of the program is not built yet.
template <typename W>
void nichtVerfuegbar(W* w, bool fehlt) {
    if (!fehlt) return;
    w->setEnabled(false);
    w->setToolTip(kNochNichtVerfuegbar);
}

class Wartecursor {
public:
    Wartecursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Wartecursor() { QApplication::restoreOverrideCursor(); }
};

QString ausFeld(const QLineEdit* f) { return f->text().left(8); }


// Keeps the keys typed into `fenster` while it opens another dialog (a double click
// followed at once by the digits of a time): their text goes to that dialog's first
// field instead of the lane list. Return and Enter typed meanwhile do nothing.
class Tastensammler : public QObject {
public:
    explicit Tastensammler(QWidget* fenster) : fenster_(fenster) { qApp->installEventFilter(this); }
    ~Tastensammler() override { qApp->removeEventFilter(this); }
    QString text;

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->window() != fenster_) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return true;
        if (k->text().isEmpty() || !k->text().at(0).isPrint()) return false;
        if (e->type() == QEvent::KeyPress) text += k->text();
        return true;
    }

private:
    QWidget* fenster_;
};

// A file error ends the action with the standard message; false then.
bool mitFehlermeldung(const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
    return false;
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
    // One row: the captions beside their lists leave the height to the lanes.
    wkL->addWidget(lWk, 0, 0);
    wkL->addWidget(WKNr, 0, 1);
    wkL->addWidget(TextLauf, 0, 2);
    wkL->addWidget(LaufNr, 0, 3);
    wkL->addWidget(BahnFixieren, 0, 4);
    wkL->addWidget(letzterLauf, 0, 5);
    wkL->addWidget(Panel1, 0, 6);
    oben->addWidget(GruppeWK);

    GruppeWkTitel = new QGroupBox(this);
    name(GruppeWkTitel, "GruppeWkTitel");
    auto* tL = new QGridLayout(GruppeWkTitel);
    for (int i = 0; i < 4; ++i) {
        Titelanzeige[size_t(i)] = new QLabel(GruppeWkTitel);
        Titelanzeige[size_t(i)]->setObjectName(QStringLiteral("Titelanzeige%1").arg(i + 1));
        tL->addWidget(Titelanzeige[size_t(i)], 0, i);
    }
    oben->addWidget(GruppeWkTitel, 1);

    // The lanes above, wide enough for their final-time column, with the heat's tools
    // and the lap check beside them; the chosen lane's time fields and buttons below
    // them, the finish order under those: all of it at once on a laptop screen.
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
    neben->addWidget(GruppeAutomatik);
    neben->addWidget(GruppeLoeschen);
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
        auto* f = new QLineEdit(felder);
        f->setObjectName(QStringLiteral("ZZeit%1").arg(i + 1));
        f->setMaxLength(8);
        f->installEventFilter(this);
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
    EZeit = new QLineEdit(GruppeEndzeit);
    name(EZeit, "EZeit");
    EZeit->setMaxLength(8);
    EZeit->installEventFilter(this);
    TZE = new QLabel(QStringLiteral("&ZE"), GruppeEndzeit);
    name(TZE, "TZE");
    ZE = new QLineEdit(GruppeEndzeit);
    name(ZE, "ZE");
    ZE->setInputMask(ui::qtEingabemaske(QStringLiteral("0;1;_")));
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
        BereichZwischenzeiten = jetzt && GruppeZwischenzeiten->isAncestorOf(jetzt);
        // In the time area the three buttons lose their access keys.
        if (jetzt && GruppeZeiten->isAncestorOf(jetzt)) {
            SchalterZuweisen->setText(QStringLiteral("zuweisen"));
            SchalterOptionen->setText(QStringLiteral("Optionen"));
            SchalterNamenwechsel->setText(QStringLiteral("Namenwechsel"));
        }
    });
}

TLaufUebersicht::~TLaufUebersicht() = default;

void TLaufUebersicht::setzeMasse() {
    const double f = TabFaktor();
    QVector<int> stopps;
    for (int s : {5, 20, 103, 188, 207, 285, 325, 350}) stopps << int(s * f) + 1;
    LaufUeberblick->SetTabStops(stopps);
    // The final-time column is seen whole without scrolling, with the widest a lane of a
    // pool heat shows there.
    const QFontMetrics fm(LaufUeberblick->font());
    const QList<qreal> px = LaufUeberblick->tabStopsInPixeln();
    const int rand = 2 * LaufUeberblick->frameWidth() + LaufUeberblick->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                     2 * (LaufUeberblick->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 8;
    const int zeit = std::max(fm.horizontalAdvance(kBreitesteEndzeitspalte), fm.horizontalAdvance(QStringLiteral("Zeit überschritten")));
    LaufUeberblick->setMinimumWidth(std::min(int(px.value(5)) + zeit + rand, ui::groessterInhalt().width() * 3 / 4));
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
    if (!aktiviert_) {
        aktiviert_ = true;
        mitFehlermeldung([this] { FormActivate(); });
    }
}

void TLaufUebersicht::versteckeLaufgruppen() {
    for (QWidget* w : std::initializer_list<QWidget*>{GruppeLauf, GruppeZeiten, GruppeAutomatik, GruppeLoeschen, GruppeEinlauf,
                                                      GruppeZwischenzeiten, GruppeEndzeit, GruppeDisqu, SchalterOptionen,
                                                      SchalterZuweisen, SchalterNamenwechsel})
        w->hide();
}

void TLaufUebersicht::FormActivate() {
    lu_ = std::make_unique<Laufuebersicht>(meet_, EinzelneBahnen);
    EinlaufLabel->clear();
    AktivierungLaeuft = true;
    setzeMasse();
    automatischerWechsel = false;
    DlgWK = 0;
    DlgLauf = 0;
    DialogGeaendert = false;
    DialogAbbruch = false;
    FixierteBahn.clear();
    GruppeWkTitel->hide();
    versteckeLaufgruppen();
    SchalterOK->setEnabled(false);
    SchalterOK->setDefault(false);
    SchalterAbbruch->setDefault(false);
    auto* spalten = findChild<QLabel*>(QStringLiteral("Spalten"));
    const QString erste = EinzelneBahnen ? QStringLiteral(" &Lauf") : QStringLiteral(" &Bahn");
    spalten->setText(u'\t' + ohneKuerzel(erste) + QStringLiteral("\t Familienname\t Vorname\t Jg\t Verein\t Endzeit"));
    if (EinzelneBahnen) {
        TextLauf->setText(QStringLiteral(" &Bahn"));
        GruppeOK->setTitle(QStringLiteral(" Bahn speichern "));
        BahnFixieren->setText(QStringLiteral(" Bahn\n fixieren"));
        BahnFixieren->show();
    }
    WKNr->clear();
    WKNr->addItems(meet_.listeWkFolge);
    const Meet::Laufuebersichtstand stand = meet_.laufuebersicht;
    if (WKNr->count() > 0) {
        const bool mitLauf = stand.letzterWk > 0 && stand.letzterWk <= WKNr->count() && stand.letzterLauf > 0;
        WKNr->setCurrentIndex(stand.letzterWk > 0 && stand.letzterWk <= WKNr->count() ? stand.letzterWk - 1 : 0);
        // The remembered heat is loaded straight away, not the event's first one.
        automatischerWechsel = mitLauf;
        WkNrChange(false);
        automatischerWechsel = false;
        if (mitLauf && stand.letzterLauf <= LaufNr->count()) {
            LaufNr->setCurrentIndex(stand.letzterLauf - 1);
            LiesLaufNr(true);
        } else if (mitLauf && LaufNr->count() > 0) {
            LiesLaufNr(true);
        }
    }
    CheckHTMLFTP->setChecked(stand.letztesHTMLFTP && CheckHTMLFTP->isEnabled());
    CheckSofortSortieren->setChecked(stand.letztesSofortSortieren && CheckSofortSortieren->isEnabled());
    AktivierungLaeuft = false;
    WKNr->setFocus();
}

void TLaufUebersicht::merkeStand() {
    if (AktivierungLaeuft) return;
    meet_.laufuebersicht.letzterWk = WKNr->currentIndex() + 1;
    meet_.laufuebersicht.letzterLauf = LaufNr->currentIndex() + 1;
    meet_.laufuebersicht.letztesHTMLFTP = CheckHTMLFTP->isChecked();
    meet_.laufuebersicht.letztesSofortSortieren = CheckSofortSortieren->isChecked();
}

void TLaufUebersicht::WkNrChange(bool vonBenutzer) {
    if (vonBenutzer && !offeneZeitZuweisen()) {
        WKNr->setCurrentIndex(DlgWK - 1);
        return;
    }
    if (vonBenutzer && BahnFixieren->isChecked()) {
        BahnFixieren->setChecked(false);
        BahnFixierenClick();
    }
    mitFehlermeldung([this] { LiesWkNr(); });
    merkeStand();
    WKNr->setFocus();
}

void TLaufUebersicht::LaufNrChange() {
    if (!offeneZeitZuweisen()) {
        LaufNr->setCurrentIndex(DlgLauf - 1);
        return;
    }
    mitFehlermeldung([this] { LiesLaufNr(true); });
    merkeStand();
    LaufNr->setFocus();
}

bool TLaufUebersicht::LiesWkNr() {
    if (DialogGeaendert && !VorherSpeichern()) return false;
    EinlaufLabel->clear();
    Wartecursor warten;
    WKNr->setEnabled(false);
    LaufNr->setEnabled(false);
    struct Freigabe {
        TLaufUebersicht* d;
        ~Freigabe() {
            d->WKNr->setEnabled(true);
            d->LaufNr->setEnabled(!d->BahnFixieren->isChecked());
        }
    } freigabe{this};
    DlgWK = WKNr->currentIndex() + 1;
    DlgLauf = 0;
    lu_->ladeWettkampf(DlgWK);
    GruppeWkTitel->show();
    const Wettkampfkopf& k = lu_->kopf();
    Titelanzeige[0]->setText(k.titel);
    if (!k.geschlecht.isEmpty()) Titelanzeige[1]->setText(k.geschlecht);
    Titelanzeige[2]->setText(k.jahrgaenge);
    Titelanzeige[3]->setText(k.laeufe);
    LaufUeberblick->clear();
    SchalterOK->setEnabled(false);
    versteckeLaufgruppen();
    LaufNr->clear();
    QStringList items = lu_->laufItems();
    if (EinzelneBahnen && BahnFixieren->isChecked() && !items.contains(FixierteBahn)) items.clear();
    LaufNr->addItems(items);
    if (LaufNr->count() == 0) {
        LaufNr->setCurrentIndex(-1);
        return true;
    }
    GruppeLauf->show();
    LaufNr->setCurrentIndex(0);
    if (!automatischerWechsel) return LiesLaufNr(true);
    return true;
}

void TLaufUebersicht::zeigeLaufLeer() {
    versteckeLaufgruppen();
    DlgLauf = 0;
    LaufNr->setCurrentIndex(-1);
}

bool TLaufUebersicht::LiesLaufNr(bool pruefung) {
    if (DialogGeaendert && !VorherSpeichern()) return false;
    EinlaufLabel->clear();
    LaufNr->setEnabled(false);
    WKNr->setEnabled(false);
    struct Freigabe {
        TLaufUebersicht* d;
        ~Freigabe() {
            d->WKNr->setEnabled(true);
            d->LaufNr->setEnabled(!d->BahnFixieren->isChecked());
        }
    } freigabe{this};
    std::unique_ptr<Wartecursor> warten = std::make_unique<Wartecursor>();
    LaufUeberblick->clear();
    SchalterOK->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{SchalterOptionen, SchalterZuweisen, SchalterNamenwechsel, GruppeZeiten,
                                                      GruppeZwischenzeiten, GruppeEndzeit, GruppeDisqu})
        w->hide();
    const int pos = LaufNr->currentIndex() + 1;
    if (pos < 1) return true;
    QCoreApplication::processEvents();
    if (!lu_->ladeLauf(pos)) {
        warten.reset();
        zeigeLaufLeer();
        ZeigeMeldung(EinzelneBahnen ? QStringLiteral("Diese Bahn wird von einem anderen Anwender benutzt !\n\nBahn ist derzeit gesperrt.")
                                    : QStringLiteral("Dieser Lauf wird von einem anderen Anwender benutzt !\n\nLauf ist derzeit gesperrt."),
                     1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return false;
    }
    DlgLauf = pos;
    for (QWidget* w : std::initializer_list<QWidget*>{GruppeLauf, GruppeAutomatik, GruppeLoeschen, GruppeEinlauf}) w->show();
    for (int r = 0; r < lu_->zeilenZahl(); ++r) LaufUeberblick->addItem(lu_->zeilenText(r));
    SetzeEinlaufLabel(pruefung);
    ZEEntscheid->setEnabled(LaufUeberblick->count() > 0 && laufuebersichtHaken().zeEntscheidung);
    GruppeLoeschen->setEnabled(LaufUeberblick->count() > 0);
    if (EinzelneBahnen) {
        GruppeAutomatik->hide();
        GruppeEinlauf->hide();
        GruppeLoeschen->hide();
        CheckHTMLFTP->setChecked(false);
        CheckSofortSortieren->setChecked(false);
        GruppeAutomatismen->hide();
    }
    return true;
}

void TLaufUebersicht::SetzeEinlaufLabel(bool pruefung) {
    EinlaufLabel->clear();
    if (EinzelneBahnen) return;
    const bool zeilen = LaufUeberblick->count() > 0;
    ZEEntscheid->setEnabled(zeilen && laufuebersichtHaken().zeEntscheidung);
    GruppeLoeschen->setEnabled(zeilen);
    if (!zeilen) return;
    EinlaufLabel->setText(lu_->einlauf());
    if (pruefung && laufuebersichtHaken().rundenPruefung) laufuebersichtHaken().rundenPruefung(this, *lu_);
}

// ---------------------------------------------------------------- navigation

void TLaufUebersicht::naechsterLaufClick() {
    if (!offeneZeitZuweisen()) return;
    Panel1->setFrameShape(QFrame::NoFrame);
    naechsterLauf->setEnabled(false);
    automatischerWechsel = true;
    struct Ende {
        TLaufUebersicht* d;
        ~Ende() {
            d->automatischerWechsel = false;
            d->naechsterLauf->setEnabled(true);
        }
    } ende{this};
    int i = WKNr->currentIndex() + 1;
    int j = LaufNr->currentIndex() + 1;
    const int startWk = i, startLauf = j;
    Pruefe_HTMLFTP();
    bool sortiert = false;
    for (int runde = 0; runde < 100000; ++runde) {
        ++j;
        if (j > LaufNr->count() || BahnFixieren->isChecked()) {
            if (CheckSofortSortieren->isChecked() && !sortiert) {
                sortiert = true;
                sortierenUndDrucken(true);
            }
            do {
                ++i;
                if (i > WKNr->count()) {
                    // Past the last heat: the heat left stays loaded, so the dialog stays usable.
                    bleibeAufLauf(startWk, startLauf);
                    return;
                }
                WKNr->setCurrentIndex(i - 1);
                if (!LiesWkNr()) return;
                j = BahnFixieren->isChecked() ? LaufNr->findText(FixierteBahn) + 1 : 1;
            } while (!(LaufNr->count() > 0 && j >= 1));
        }
        if (lu_->gesperrt(i, j)) continue;
        LaufNr->setCurrentIndex(j - 1);
        // Taken meanwhile by another workstation: skipped like a locked heat.
        // Pending changes are saved with their messages; only the lock refusal is silent.
        if (DialogGeaendert && !VorherSpeichern()) return;
        {
            MeldungsStufeGuard still(100);
            if (!LiesLaufNr(true)) continue;
        }
        if (BahnFixieren->isChecked()) LaufNr->setEnabled(false);
        merkeStand();
        automatischerWechsel = false;
        LaufUeberblick->setFocus();
        return;
    }
}

void TLaufUebersicht::letzterLaufClick() {
    if (!offeneZeitZuweisen()) return;
    letzterLauf->setEnabled(false);
    automatischerWechsel = true;
    struct Ende {
        TLaufUebersicht* d;
        ~Ende() {
            d->automatischerWechsel = false;
            d->letzterLauf->setEnabled(true);
        }
    } ende{this};
    int i = WKNr->currentIndex() + 1;
    int j = LaufNr->currentIndex() + 1;
    const int startWk = i, startLauf = j;
    if (j < 1) j = 1;
    for (int runde = 0; runde < 100000; ++runde) {
        --j;
        if (j <= 0 || BahnFixieren->isChecked()) {
            do {
                --i;
                if (i <= 0) {
                    bleibeAufLauf(startWk, startLauf);
                    return;
                }
                WKNr->setCurrentIndex(i - 1);
                if (!LiesWkNr()) return;
                j = BahnFixieren->isChecked() ? LaufNr->findText(FixierteBahn) + 1 : LaufNr->count();
            } while (!(LaufNr->count() > 0 && j >= 1));
        }
        if (lu_->gesperrt(i, j)) continue;
        LaufNr->setCurrentIndex(j - 1);
        // Pending changes are saved with their messages; only the lock refusal is silent.
        if (DialogGeaendert && !VorherSpeichern()) return;
        {
            MeldungsStufeGuard still(100);
            if (!LiesLaufNr(true)) continue;
        }
        if (BahnFixieren->isChecked()) LaufNr->setEnabled(false);
        merkeStand();
        LaufUeberblick->setFocus();
        return;
    }
}

void TLaufUebersicht::bleibeAufLauf(int wk, int lauf) {
    WKNr->setCurrentIndex(std::max(0, wk - 1));
    automatischerWechsel = true;
    if (!mitFehlermeldung([this] { LiesWkNr(); })) return;
    automatischerWechsel = false;
    if (lauf >= 1 && lauf <= LaufNr->count()) {
        LaufNr->setCurrentIndex(lauf - 1);
        if (!mitFehlermeldung([this] { LiesLaufNr(true); })) return;
    } else {
        zeigeLaufLeer();
    }
    LaufNr->setEnabled(!BahnFixieren->isChecked());
    merkeStand();
    if (LaufUeberblick->isVisible()) LaufUeberblick->setFocus();
}

bool TLaufUebersicht::offeneZeitZuweisen() {
    if (!lu_ || !lu_->geladen()) return true;
    if (!beendeBearbeitung()) return false;
    const int r = zeile();
    if (r < 0 || r >= lu_->zeilenZahl() || GruppeZeiten->isHidden() || !SchalterZuweisen->isEnabled() ||
        !EZeit->isEnabled())
        return true;
    const Angabensatz& a = lu_->angaben()[size_t(r)];
    bool offen = ausFeld(EZeit) != a.Endzeit.text().left(8) || ZE->text().trimmed().toInt() != int(a.ZE);
    for (int i = 0; i < 30 && !offen; ++i)
        offen = ZZeit[size_t(i)]->isEnabled() && ausFeld(ZZeit[size_t(i)]) != a.ZZeit[size_t(i)].text().left(8);
    if (!offen) return true;
    return weiseZu(r) != Zuweisung::Abgelehnt;
}

Zuweisung TLaufUebersicht::weiseZu(int r) {
    std::array<QString, 30> zz;
    for (int i = 0; i < 30; ++i) zz[size_t(i)] = ausFeld(ZZeit[size_t(i)]);
    QString fokus;
    const Zuweisung z = lu_->zuweisen(r, ausFeld(EZeit), zz, ZE->text(), fokus);
    if (z == Zuweisung::Abgelehnt) {
        QLineEdit* f = fokus == QStringLiteral("ZZeit1") ? ZZeit[0] : EZeit;
        if (f->isEnabled()) fokusInsFeld(f);
    } else if (z == Zuweisung::Storno) {
        EZeit->setText(kLeereZeit);
    } else {
        KorrigiereEintrag(r);
        geaendert();
    }
    return z;
}

void TLaufUebersicht::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        // Return presses the focused button; elsewhere it does nothing.
        if (auto* b = qobject_cast<QAbstractButton*>(focusWidget()); b && b->isEnabled() && b->isVisible()) b->click();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TLaufUebersicht::BahnFixierenClick() {
    LaufNr->setEnabled(!BahnFixieren->isChecked());
    FixierteBahn = BahnFixieren->isChecked() ? LaufNr->currentText().left(8) : QString();
}

// ---------------------------------------------------------------- leaving and saving

void TLaufUebersicht::SchalterAbbruchClick() {
    AusgangStop = false;
    if (SchalterOK->isEnabled() &&
        ZeigeMeldung(QStringLiteral("Sollen die vorgenommenen Änderungen\nv e r w o r f e n   werden ?"), 2, 2, skJa, skNein, 0,
                     0, 'C', 3, mrNein, true) != mrJa) {
        AusgangStop = true;
        return;
    }
    if (lu_) lu_->gibFrei();
    GruppeDisqu->hide();
    DialogGeaendert = false;
    QDialog::reject();
}

bool TLaufUebersicht::LaufSpeichern() {
    if (!lu_ || !lu_->geladen()) {
        DialogGeaendert = false;
        return true;
    }
    const bool ok = mitFehlermeldung([this] { lu_->speichern(); });
    if (!ok) {
        // Nothing is lost: the lane records and the lock stay, saving can be repeated.
        DialogAbbruch = true;
        return false;
    }
    DialogGeaendert = false;
    GruppeZwischenzeiten->hide();
    SchalterAutomatik->setEnabled(bool(laufuebersichtHaken().zeitenEinlesen));
    if (laufuebersichtHaken().automatischePruefungen)
        mitFehlermeldung([this] { laufuebersichtHaken().automatischePruefungen(meet_); });
    return true;
}

bool TLaufUebersicht::VorherSpeichern() {
    LaufSpeichern();
    if (DialogAbbruch) {
        DialogAbbruch = false;
        return false;
    }
    DialogGeaendert = false;
    return true;
}

void TLaufUebersicht::SchalterOKClick() {
    AusgangStop = false;
    if (!offeneZeitZuweisen()) return;
    if (!VorherSpeichern()) {
        AusgangStop = true;
        return;
    }
    if (CheckHTMLFTP->isChecked()) Pruefe_HTMLFTP();
    if (DialogGeaendert) {
        AusgangStop = true;
        return;
    }
    if (lu_) lu_->gibFrei();
    if (CheckSofortSortieren->isChecked()) sortierenUndDrucken(false);
    GruppeDisqu->hide();
    accept();
}

void TLaufUebersicht::Pruefe_HTMLFTP() {
    if (!CheckHTMLFTP->isChecked() || !laufuebersichtHaken().laufergebnisseExportieren) return;
    sitzungsschalter().CheckFTP = true;
    if (!LiesLaufNr(false)) return;
    const int wk = WKNr->currentIndex() + 1;
    mitFehlermeldung([this, wk] { laufuebersichtHaken().laufergebnisseExportieren(this, meet_, wk); });
}

void TLaufUebersicht::sortierenUndDrucken(bool weiter) {
    const LaufuebersichtHaken& h = laufuebersichtHaken();
    const QString t = TrimBlanks(WKNr->currentText());
    const int wk = WKNr->currentIndex() + 1;
    if (ZeigeMeldung(QStringLiteral("Soll das Protokoll für\n\nWettkampf ") + t + QStringLiteral("\n\nj e t z t   sortiert werden ?"),
                     2, 1, skJa, skNein, 0, 0, 'C', 3, 0, false) != mrJa)
        return;
    if (weiter && !LiesLaufNr(false)) return;
    if (!h.protokollSortieren) {
        ZeigeMeldung(kNochNichtVerfuegbar, 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
        return;
    }
    Sortierergebnis s;
    if (!mitFehlermeldung([&] { s = h.protokollSortieren(this, meet_, wk); })) return;
    if (!s.ok) {
        ZeigeMeldung(QStringLiteral("Der Sortiervorgang war\nn i c h t   erfolgreich !"), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return;
    }
    if (h.sicherungNachSortieren) {
        Panel_Datensicherung->adjustSize();
        Panel_Datensicherung->move((width() - Panel_Datensicherung->width()) / 2, (height() - Panel_Datensicherung->height()) / 2);
        Panel_Datensicherung->show();
        Panel_Datensicherung->raise();
        QCoreApplication::processEvents();
        mitFehlermeldung([&] { h.sicherungNachSortieren(meet_, s.sichern, s.mitUnterordnern); });
        Panel_Datensicherung->hide();
        QCoreApplication::processEvents();
    }
    if (ZeigeMeldung(QStringLiteral("Soll das Protokoll für\n\nWettkampf ") + t + QStringLiteral("\n\nj e t z t   gedruckt werden ?"),
                     2, 1, skJa, skNein, 0, 0, 'C', 3, 0, false) != mrJa)
        return;
    if (!h.protokollDrucken) {
        ZeigeMeldung(kNochNichtVerfuegbar, 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
        return;
    }
    mitFehlermeldung([&] { h.protokollDrucken(this, meet_, wk); });
}

// ---------------------------------------------------------------- lanes

int TLaufUebersicht::zeile() const { return LaufUeberblick->currentRow(); }

void TLaufUebersicht::LaufUeberblickClick() {
    if (zeile() >= 0 && lu_ && zeile() < lu_->zeilenZahl()) ZeigeGewaehlteAngaben();
}

void TLaufUebersicht::ZeigeGewaehlteAngaben() {
    const int r = zeile();
    if (r < 0 || r >= lu_->zeilenZahl()) return;
    const Angabensatz& a = lu_->angaben()[size_t(r)];
    const WkTitelSatz& wk = lu_->wkSatz();
    inBearbeitung_ = nullptr;
    for (QLineEdit* f : ZZeit) f->setInputMask(QString());
    EZeit->setInputMask(QString());
    GruppeZeiten->show();
    GruppeZwischenzeiten->show();
    GruppeEndzeit->show();
    GruppeZwischenzeiten->setEnabled(false);
    GruppeEndzeit->setEnabled(false);
    GruppeDisqu->hide();
    SchalterZuweisen->show();
    SchalterOptionen->show();
    SchalterNamenwechsel->show();
    auto splitsAn = [&](int n) {
        for (int i = 0; i < 30; ++i) {
            ZZeit[size_t(i)]->setEnabled(i < n);
            TZeit[size_t(i)]->setEnabled(i < n);
        }
    };
    const char st = a.Status;
    if (uint8_t(st) == 31) {
        SchalterOptionen->setEnabled(true);
        SchalterZuweisen->setEnabled(false);
        SchalterNamenwechsel->setEnabled(false);
        for (QLineEdit* f : ZZeit) f->clear();
        EZeit->clear();
        ZE->clear();
        splitsAn(0);
        TZE->setEnabled(false);
        ZE->setEnabled(false);
        EZeit->setEnabled(false);
    } else {
        GruppeEndzeit->setEnabled(true);
        SchalterZuweisen->setEnabled(true);
        SchalterOptionen->setEnabled(true);
        SchalterNamenwechsel->setEnabled(true);
        for (int i = 0; i < 30; ++i) ZZeit[size_t(i)]->setText(a.ZZeit[size_t(i)].text());
        EZeit->setText(a.Endzeit.text());
        ZE->setText(QString::number(int(a.ZE)));
        TZE->setEnabled(true);
        ZE->setEnabled(true);
        EZeit->setEnabled(true);
        GruppeZwischenzeiten->setEnabled(wk.Zwischenzeiten > 0);
        splitsAn(wk.Zwischenzeiten);
    }
    if (uint8_t(st) != 31 && (wk.Staffelteilnehmer > 0 || (st != ' ' && st != 'A'))) {
        SchalterOptionen->setEnabled(true);
        SchalterZuweisen->setEnabled(false);
        SchalterNamenwechsel->setEnabled(wk.Staffelteilnehmer == 0);
        splitsAn(0);
        TZE->setEnabled(false);
        ZE->setEnabled(false);
        EZeit->setEnabled(false);
    }
    const bool verschieben = bool(laufuebersichtHaken().zwischenzeitVerschieben);
    const bool eOderL = GruppeZwischenzeiten->isEnabled() && ZZeit[0]->isEnabled() && verschieben;
    ZwischenzeitEinfuegen->setEnabled(eOderL);
    ZwischenzeitLoeschen->setEnabled(eOderL);
    for (QLabel* l : {ImageDisqu, ImageNaSt, ImageAbmeldung, ImageAufgabe}) l->hide();
    QLabel* bild = st == 'D' ? ImageDisqu : (st == 'F' || st == 'U') ? ImageAufgabe : st == 'N' ? ImageNaSt : st == 'Z' ? ImageAbmeldung : nullptr;
    if (bild) {
        GruppeDisqu->show();
        bild->show();
    }
}

void TLaufUebersicht::LaufUeberblickDblClick() {
    const int r = zeile();
    if (r < 0 || r >= lu_->zeilenZahl()) return;
    const Angabensatz& a = lu_->angaben()[size_t(r)];
    QString rest = LaufUeberblick->item(r)->text();
    rest = rest.mid(rest.indexOf(u':') + 1);
    while (rest.startsWith(u'.')) rest.remove(0, 1);
    const char st = a.Status;
    if (uint8_t(st) < 32 || rest.startsWith(QStringLiteral("\t\t"))) {
        SchalterNamenwechselClick();
    } else if (lu_->wkSatz().Staffelteilnehmer > 0 || (st != ' ' && st != 'A')) {
        SchalterOptionenClick();
    } else if (lu_->wkSatz().Zwischenzeiten > 0) {
        fokusInsFeld(ZZeit[0]);
    } else {
        fokusInsFeld(EZeit);
    }
}

void TLaufUebersicht::KorrigiereEintrag(int r) {
    if (r < 0 || r >= lu_->zeilenZahl()) return;
    mitFehlermeldung([this, r] { LaufUeberblick->item(r)->setText(lu_->zeilenText(r, true)); });
    GruppeDisqu->setVisible(char(lu_->angaben()[size_t(r)].Status) == 'D');
    {
        QSignalBlocker still(LaufUeberblick);
        LaufUeberblick->setCurrentRow(r);
    }
    SetzeEinlaufLabel(true);
    ZeigeGewaehlteAngaben();
    LaufUeberblick->setFocus();
}

void TLaufUebersicht::geaendert() {
    DialogGeaendert = true;
    SchalterOK->setEnabled(true);
}

bool TLaufUebersicht::naechsteBahn() {
    // False when the rows ran out.
    for (;;) {
        const int r = zeile();
        if (r + 1 >= LaufUeberblick->count()) return false;
        LaufUeberblick->setCurrentRow(r + 1);
        QString rest = LaufUeberblick->item(r + 1)->text();
        rest = rest.mid(rest.indexOf(u':') + 1).replace(u'\t', u' ').trimmed();
        const bool leer = rest.isEmpty() || rest.contains(QStringLiteral("nicht am Start")) ||
                          rest.contains(QStringLiteral("abgemeldet")) || rest.contains(QStringLiteral("aufgegeben"));
        if (!leer) return true;
    }
}

void TLaufUebersicht::SchalterZuweisenClick() {
    const int r = zeile();
    if (r < 0 || r >= lu_->zeilenZahl()) return;
    if (!beendeBearbeitung()) return;
    if (weiseZu(r) == Zuweisung::Abgelehnt) return;
    const bool gefunden = naechsteBahn();
    SchalterAutomatik->setEnabled(false);
    if (!gefunden) {
        if (naechsterLauf->isEnabled()) {
            Panel1->setFrameShape(QFrame::Box);
            naechsterLauf->setFocus();
        }
        return;
    }
    LaufUeberblickDblClick();
}

void TLaufUebersicht::SchalterOptionenClick() {
    const int r = zeile();
    if (r < 0 || r >= lu_->zeilenZahl() || !korrektur) return;
    if (!beendeBearbeitung()) return;
    EintragIndex = r;
    Angabensatz& a = lu_->angaben()[size_t(r)];
    const char vorher = a.Status;
    for (int i = 0; i < 30; ++i) a.ZZeit[size_t(i)].set(ausFeld(ZZeit[size_t(i)]));
    a.Endzeit.set(ausFeld(EZeit));
    a.ZE = uint8_t(ZE->text().trimmed().toInt());
    const QString oad = lu_->arbeitsdatei(QStringLiteral("OAD"));
    const QString lauf = LaufNr->currentText().left(6).trimmed();
    QString label = LaufUeberblick->item(r)->text();
    label = label.mid(1, label.indexOf(u':') - 1).left(6).trimmed();
    const WkTitelSatz& wk = lu_->wkSatz();
    const QString titel = QStringLiteral("Optionen zur Eingabe der Endzeit    ( WK ") + GetEventNumberText(meet_, DlgWK) +
                          QStringLiteral("  Lauf ") + (EinzelneBahnen ? label : lauf) + QStringLiteral("  Bahn ") +
                          (EinzelneBahnen ? lauf : label) + QStringLiteral("    \"") + wk.Name.trimmed() +
                          ausuebungText(wk.Ausuebung) + QStringLiteral("\"  )");
    bool ok = false;
    mitFehlermeldung([&] {
        RecordFile<Angabensatz>(oad).replaceAll({a});
        meet_.puffer().wk = wk;
        meet_.AssignEventFiles(DlgWK);
        KorrekturRahmen rahmen;
        rahmen.arbeitsname = lu_->arbeitsname();
        rahmen.anzahlStaffelschwimmer = lu_->anzahlStaffelteilnehmer();
        rahmen.staffelBlock = r;
        QString vorgetippt;
        {
            Tastensammler sammler(this);
            korrektur->hide();
            QCoreApplication::processEvents();
            vorgetippt = sammler.text;
        }
        ok = korrektur->zeige(rahmen, titel, vorgetippt);
        if (ok) a = RecordFile<Angabensatz>(oad).read(0);
    });
    mitFehlermeldung([&] {
        if (QFile::exists(oad) && !QFile::remove(oad))
            throw MeetIoError(oad, QStringLiteral("Datei kann nicht gelöscht werden"));
    });
    if (ok) {
        if (vorher == ' ' && char(a.Status) == 'N')
            ZeigeMeldung(QStringLiteral("Sie brauchen den Vermerk \"nicht am Start\"\nn i c h t   ausdrücklich auswählen.\n\n"
                                        "Beim Sortieren des Protokolls\nwerden noch nicht angetretene Meldungen\n"
                                        "a u t o m a t i s c h\nauf \"nicht am Start\" gesetzt."),
                         1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, true);
        KorrigiereEintrag(r);
        geaendert();
        SchalterAutomatik->setEnabled(false);
    }
    SchalterZuweisen->setEnabled(false);
}

void TLaufUebersicht::SchalterNamenwechselClick() {
    const int r = zeile();
    if (r < 0 || r >= lu_->zeilenZahl()) return;
    if (!auswahl) auswahl = new TAuswahlAktiver(meet_, this);
    for (;;) {
        const int nr = lu_->angaben()[size_t(r)].Name;
        bool weiter = mitFehlermeldung([&] {
            const Namensatz n = meet_.namenDatei().read(nr);
            const Vereinssatz v = meet_.vereineDatei().read(n.Verein);
            VereinsVorgabe = (v.Bezeichnung.text() + v.SGSchluessel.text()).left(25);
            meet_.puffer().name = n;
        });
        if (!weiter) return;
        meet_.ctx().Datenstammpflege = false;
        if (auswahl->isVisible()) {
            auswahl->hide();
            QCoreApplication::processEvents();
        }
        auswahl->AuswahlPerDoppelklick = true;
        const int ergebnis = auswahl->exec();
        auswahl->AuswahlPerDoppelklick = false;
        if (ergebnis != QDialog::Accepted) return;
        const Namensatz gewaehlt = meet_.puffer().name;
        if (!lu_->pruefeNamenwechsel(gewaehlt)) continue;
        lu_->setzeName(r, gewaehlt.SatzNr);
        KorrigiereEintrag(r);
        geaendert();
        return;
    }
}

void TLaufUebersicht::ZEEntscheidClick() {
    const auto& h = laufuebersichtHaken();
    if (!h.zeEntscheidung || !lu_->geladen()) return;
    bool ok = false;
    mitFehlermeldung([&] { ok = h.zeEntscheidung(this, *lu_, EinlaufLabel->text()); });
    if (!ok) return;
    for (int r = 0; r < lu_->zeilenZahl(); ++r) KorrigiereEintrag(r);
    geaendert();
    SetzeEinlaufLabel(true);
}

void TLaufUebersicht::SchalterAutomatikClick() {
    const auto& h = laufuebersichtHaken();
    if (!h.zeitenEinlesen || !lu_->geladen()) return;
    // A pending change (a name, a finish-judge decision) is saved first, so that
    // the reload after the takeover has nothing left to write over the times read.
    if (DialogGeaendert && !VorherSpeichern()) return;
    mitFehlermeldung([&] { h.zeitenEinlesen(this, meet_, DlgWK, DlgLauf, lu_->arbeitsname()); });
    mitFehlermeldung([this] { LiesLaufNr(true); });
}

void TLaufUebersicht::SchalterLoeschenClick() {
    if (!lu_->geladen()) return;
    if (ZeigeMeldung(QStringLiteral("Sollen alle Zwischen- & Endzeiten\ndieses Laufes\ngelöscht werden ?\n\n"
                                    "(Eventuelle Disqu.-Angaben\nund Abmeldungen bleiben bestehen.)"),
                     2, 2, skJa, skNein, 0, 0, 'C', 3, mrJa, true) != mrJa)
        return;
    if (!mitFehlermeldung([this] { lu_->loescheZeiten(); })) return;
    DialogGeaendert = true;
    mitFehlermeldung([this] { LiesLaufNr(true); });
}

// ---------------------------------------------------------------- time fields

Laufzeitfeld TLaufUebersicht::feldart(QLineEdit* feld) const {
    Laufzeitfeld f;
    const WkTitelSatz& wk = lu_->wkSatz();
    if (feld == EZeit) {
        if (wk.EndzeitIstDezimal) {
            f.dezimal = true;
        } else if (!GruppeZwischenzeiten->isEnabled()) {
            f.mitStorno = true;
        } else {
            const int n = wk.Zwischenzeiten;
            f.basis = n >= 1 && n <= 30 ? ZZeit[size_t(n - 1)]->text().left(8) : kLeereZeit;
        }
        return f;
    }
    if (feld == ZZeit[0]) {
        f.mitStorno = true;
        return f;
    }
    for (int i = 1; i < 30; ++i)
        if (ZZeit[size_t(i)] == feld) f.basis = ZZeit[size_t(i - 1)]->text().left(8);
    return f;
}

void TLaufUebersicht::betreteFeld(QLineEdit* feld) {
    if (inBearbeitung_ == feld) return;
    const Feldbearbeitung b = betreteLaufzeitfeld(feldart(feld), feld->text());
    feld->setInputMask(ui::qtEingabemaske(b.maske));
    feld->setText(b.ziffern);
    if (b.limette) feld->setStyleSheet(QStringLiteral("QLineEdit { background: lime; }"));
    LabelStorno->setVisible(b.storno);
    if (feld != EZeit) zwischenzeitenBox_->ensureWidgetVisible(feld);
    inBearbeitung_ = feld;
    ui::waehleAllesNachFokus(feld);
}

void TLaufUebersicht::fokusInsFeld(QLineEdit* feld) {
    feld->setFocus(Qt::OtherFocusReason);
    if (feld->hasFocus() || inBearbeitung_ == feld) return;
    // The window is not active (yet): no focus events come now, maybe never. The
    // field is left and entered here, so keys typed next find their mask.
    if (!beendeBearbeitung()) return;
    betreteFeld(feld);
}

void TLaufUebersicht::setzeFeldtext(QLineEdit* feld, const QString& text) {
    feld->setInputMask(QString());
    feld->setText(text);
    feld->setStyleSheet(QString());
}

void TLaufUebersicht::zurueckInsFeld(QLineEdit* feld) {
    QTimer::singleShot(0, feld, [this, f = QPointer<QLineEdit>(feld)] {
        if (f) fokusInsFeld(f);
    });
}

bool TLaufUebersicht::verlasseFeld(QLineEdit* feld) {
    if (inBearbeitung_ != feld) return true;
    LabelStorno->hide();
    // Qt lets a field with an incomplete mask go; the field keeps the focus.
    if (!feld->hasAcceptableInput() && !feld->text().startsWith(u'-')) {
        zurueckInsFeld(feld);
        return false;
    }
    QString text;
    const Laufzeitfeld art = feldart(feld);
    const Feldausgang a = verlasseLaufzeitfeld(art, feld->text(), text);
    if (a == Feldausgang::Zurueck) {
        zurueckInsFeld(feld);
        return false;
    }
    inBearbeitung_ = nullptr;
    setzeFeldtext(feld, text);
    if (a == Feldausgang::Ungueltig) {
        zurueckInsFeld(feld);
        return false;
    }
    if (feld == EZeit) SchalterZuweisen->setEnabled(true);
    return true;
}

bool TLaufUebersicht::beendeBearbeitung() {
    return !inBearbeitung_ || verlasseFeld(inBearbeitung_);
}

void TLaufUebersicht::storniere(QLineEdit* feld) {
    feld->setText(QStringLiteral("00000"));
    verlasseFeld(feld);
    SchalterZuweisen->setFocus();
    setzeFeldtext(EZeit, kStornoZeit);
    SchalterZuweisenClick();
}

bool TLaufUebersicht::eventFilter(QObject* obj, QEvent* e) {
    if (obj == LaufUeberblick) {
        if (e->type() == QEvent::FocusIn) {
            if (LaufUeberblick->currentRow() < 0 && LaufUeberblick->count() > 0) LaufUeberblick->setCurrentRow(0);
            else LaufUeberblickClick();
        } else if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                LaufUeberblickDblClick();
                return true;
            }
        }
        return QDialog::eventFilter(obj, e);
    }
    auto* feld = qobject_cast<QLineEdit*>(obj);
    if (!feld || !lu_ || !lu_->geladen() || (feld != EZeit && std::find(ZZeit.begin(), ZZeit.end(), feld) == ZZeit.end()))
        return QDialog::eventFilter(obj, e);
    switch (e->type()) {
    case QEvent::FocusIn:
        betreteFeld(feld);
        break;
    case QEvent::FocusOut: {
        const auto grund = static_cast<QFocusEvent*>(e)->reason();
        if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason) break;
        verlasseFeld(feld);
        break;
    }
    case QEvent::KeyPress: {
        const auto* taste = static_cast<QKeyEvent*>(e);
        // A key reaching a field that got the focus without a FocusIn enters it first.
        if (inBearbeitung_ != feld && !taste->text().isEmpty() && taste->text().at(0).isPrint() && beendeBearbeitung()) {
            betreteFeld(feld);
            feld->selectAll();
        }
        const int k = taste->key();
        if (k != Qt::Key_Return && k != Qt::Key_Enter) break;
        // Taken here, so no character and no beep follow.
        const bool minus = feld->text().startsWith(u'-');
        if ((feld == ZZeit[0] || feld == EZeit) && minus && feldart(feld).mitStorno) {
            storniere(feld);
        } else if (feld == EZeit) {
            if (verlasseFeld(feld)) SchalterZuweisen->setFocus();
        } else {
            const auto it = std::find(ZZeit.begin(), ZZeit.end(), feld);
            const size_t n = size_t(it - ZZeit.begin());
            if (!verlasseFeld(feld)) return true;
            fokusInsFeld(n + 1 < 30 && ZZeit[n + 1]->isEnabled() ? ZZeit[n + 1] : EZeit);
        }
        return true;
    }
    default: break;
    }
    return QDialog::eventFilter(obj, e);
}

} // namespace wellar
