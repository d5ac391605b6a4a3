#include "tsiegerehrung_regie.h"

#include "tsiegerehrungsetup.h"

#include "bildschirmpassung.h"
#include "dialoghelfer.h"
#include "ehrungsanzeigekanal.h"
#include "fensternachbarn.h"
#include "hinweis.h"
#include "platform/instanzsperre.h"
#include "platform/programmstart.h"
#include "scaling.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocalSocket>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace wellar {

namespace {

struct Kreisfarbe {
    const char* fuellung;
    const char* rand;
};
Kreisfarbe kreisfarbe(int platz) {
    switch (platz) {
    case 1: return {"rgb(220,220,16)", "rgb(172,172,13)"};
    case 2: return {"rgb(211,211,211)", "rgb(163,163,163)"};
    default: return {"rgb(200,140,120)", "rgb(151,84,62)"};
    }
}

// Preview positions: five eighths of the display layout, in design pixels.
// The preview's width in the 640 view: the display's layout units come to 5/8 of it.
constexpr int kVorschauBreite = 300;

QToolButton* knopf(QWidget* eltern, const char* name, const QString& text, const QString& hinweis, bool umschalter) {
    auto* k = new QToolButton(eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setText(text);
    k->setToolTip(hinweis);
    k->setCheckable(umschalter);
    k->setMinimumSize(34, 34);
    // A caption is never cut: the button keeps the width its text needs.
    k->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return k;
}

void setzeFont(QToolButton* k) {
    // Down: the font of Label_Down (24 px bold, red); up: that of Label_Up (16 px bold).
    k->setStyleSheet(k->isChecked() ? QStringLiteral("font: bold 24px 'Liberation Sans'; color: red;")
                                    : QStringLiteral("font: bold 16px 'Liberation Sans';"));
}

} // namespace

TSiegerehrung_Regie::TSiegerehrung_Regie(Meet& meet, QWidget* parent)
    : QDialog(parent), meet_(meet), regie_([this](const AktSiegerehrungSatz& s, const QStringList& ini) { senden(s, ini); }) {
    setWindowTitle(QStringLiteral("Siegerehrung"));
    // The dialog is closed with "&Ende" only.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
    auto* haupt = new QVBoxLayout(this);

    auto* oben = new QVBoxLayout;
    obenZeile1_ = new QHBoxLayout;
    obenZeile2_ = new QHBoxLayout;
    obenZeile3_ = new QHBoxLayout;
    for (QHBoxLayout* z : {obenZeile1_, obenZeile2_, obenZeile3_}) oben->addLayout(z);
    aktualisieren = new QPushButton(QStringLiteral("aktualisieren"), this);
    aktualisieren->setObjectName(QStringLiteral("aktualisieren"));
    TimerEin = knopf(this, "TimerEin", QStringLiteral("autom. aktualisieren"), QString(), true);
    Sekunden = new QSpinBox(this);
    Sekunden->setObjectName(QStringLiteral("Sekunden"));
    Sekunden->setRange(30, 90);
    Sekunden->setValue(30);
    Sekunden->setButtonSymbols(QSpinBox::UpDownArrows);
    // Changed by the arrows only.
    if (auto* feld = Sekunden->findChild<QLineEdit*>()) feld->setReadOnly(true);
    LabelSekunden = new QLabel(QStringLiteral(" Sekunden"), this);
    ausblenden = knopf(this, "ausblenden", QStringLiteral("geehrte ausblenden"), QString(), true);
    Seitenwechsel = new QPushButton(QStringLiteral("Seitenwechsel"), this);
    Seitenwechsel->setObjectName(QStringLiteral("Seitenwechsel"));
    Monitor_starten = new QPushButton(QStringLiteral("Monitor starten"), this);
    Monitor_starten->setObjectName(QStringLiteral("Monitor_starten"));
    Setup = new QPushButton(QStringLiteral("Monitor-Setup"), this);
    Setup->setObjectName(QStringLiteral("Setup"));
    for (QWidget* w : std::initializer_list<QWidget*>{aktualisieren, TimerEin, Sekunden, LabelSekunden, ausblenden,
                                                       Seitenwechsel, Monitor_starten, Setup})
        obenZeile1_->addWidget(w);
    for (QHBoxLayout* z : {obenZeile1_, obenZeile2_, obenZeile3_}) z->addStretch();
    haupt->addLayout(oben);
    Sekunden->hide();
    LabelSekunden->hide();

    Label_Startfehler = new QLabel(QStringLiteral("Siegerehrungsdatei\nnicht gefunden !"), this);
    Label_Startfehler->setObjectName(QStringLiteral("Label_Startfehler"));
    Label_Startfehler->setStyleSheet(QStringLiteral("color: red; font: bold 16px;"));
    Label_Startfehler->hide();
    haupt->addWidget(Label_Startfehler);

    unten_ = new QHBoxLayout;
    listenSeite_ = new QWidget(this);
    auto* ll = new QVBoxLayout(listenSeite_);
    ll->setContentsMargins(0, 0, 0, 0);
    Seiten = new QTabWidget(listenSeite_);
    Seiten->setObjectName(QStringLiteral("Seiten"));
    const QString titel[3] = {QStringLiteral("Wettkampf"), QStringLiteral("Rangliste"), QStringLiteral("Punktestand")};
    for (int i = 0; i < 3; ++i) {
        Listenbereich[size_t(i)] = new QScrollArea(Seiten);
        Listenbereich[size_t(i)]->setWidgetResizable(true);
        Listenbereich[size_t(i)]->setWidget(new QWidget);
        Listenbereich[size_t(i)]->setMinimumWidth(240);
        Seiten->addTab(Listenbereich[size_t(i)], titel[i]);
    }
    ll->addWidget(Seiten);
    listenSeite_->hide();

    vorschauSeite_ = new QWidget(this);
    auto* vl = new QVBoxLayout(vorschauSeite_);
    vl->setContentsMargins(0, 0, 0, 0);
    Vorschau = new QFrame(vorschauSeite_);
    Vorschau->setObjectName(QStringLiteral("Vorschau"));
    Vorschau->setFixedSize(300, 168);
    Vorschau->setFrameShape(QFrame::Box);
    for (int b = 0; b < 5; ++b) {
        for (int z = 0; z < 3; ++z) {
            auto* l = new QLabel(Vorschau);
            l->setAlignment(b == 0 ? Qt::AlignHCenter | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
            VorschauLabel[size_t(b)][size_t(z)] = l;
        }
        if (b > 0) {
            Kreis[size_t(b)] = new QLabel(Vorschau);
            Kreis[size_t(b)]->setAlignment(Qt::AlignCenter);
            Kreis[size_t(b)]->hide();
        }
    }
    vl->addWidget(Vorschau);
    Ausgabe = new QWidget(vorschauSeite_);
    Ausgabe->setObjectName(QStringLiteral("Ausgabe"));
    auto* ausgabeZeilen = new QVBoxLayout(Ausgabe);
    ausgabeZeilen->setContentsMargins(0, 0, 0, 0);
    ausgabeZeile1_ = new QHBoxLayout;
    auto* al = ausgabeZeile1_;
    ausgabeZeile2_ = new QHBoxLayout;
    ausgabeZeilen->addLayout(al);
    ausgabeZeilen->addLayout(ausgabeZeile2_);
    ausgabeZeile2_->addStretch();
    al->addWidget(new QLabel(QStringLiteral("Ausgabe:"), Ausgabe));
    anzeigen_leer = knopf(Ausgabe, "anzeigen_leer", QStringLiteral("L"), QStringLiteral("Bildschirm leeren"), false);
    anzeigen_titel = knopf(Ausgabe, "anzeigen_titel", QStringLiteral("T"), QStringLiteral("Titel anzeigen"), true);
    anzeigen_bronze = knopf(Ausgabe, "anzeigen_bronze", QStringLiteral("B"), QStringLiteral("3. Platz anzeigen"), true);
    anzeigen_silber = knopf(Ausgabe, "anzeigen_silber", QStringLiteral("S"), QStringLiteral("2. Platz anzeigen"), true);
    anzeigen_gold = knopf(Ausgabe, "anzeigen_gold", QStringLiteral("G"), QStringLiteral("1. Platz anzeigen"), true);
    anzeigen_alles = knopf(Ausgabe, "anzeigen_alles", QStringLiteral("A"), QStringLiteral("alles anzeigen"), false);
    for (QToolButton* k : {anzeigen_leer, anzeigen_titel, anzeigen_bronze, anzeigen_silber, anzeigen_gold, anzeigen_alles})
        al->addWidget(k);
    al->addSpacing(20);
    geehrtText_ = new QLabel(QStringLiteral("geehrt:"), Ausgabe);
    al->addWidget(geehrtText_);
    geehrt = knopf(Ausgabe, "geehrt", QStringLiteral("N"), QString(), true);
    al->addWidget(geehrt);
    al->addStretch();
    vl->addWidget(Ausgabe);
    vl->addStretch();
    Vorschau->hide();
    Ausgabe->hide();
    unten_->addWidget(listenSeite_, 1);
    unten_->addWidget(vorschauSeite_);
    haupt->addLayout(unten_, 1);

    knoepfe_ = new QHBoxLayout;
    auto* knoepfe = knoepfe_;
    auto* hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    auto* ende = new QPushButton(QStringLiteral("&Ende"), this);
    ende->setObjectName(QStringLiteral("SchalterEnde"));
    knoepfe->addStretch();
    knoepfe->addWidget(hilfe);
    knoepfe->addWidget(ende);
    haupt->addLayout(knoepfe);

    // Parts that come and go keep their room: the control has its size from the start
    // and keeps it when a ceremony is chosen, the timer switched on or the sides swapped.
    for (QWidget* w : std::initializer_list<QWidget*>{listenSeite_, Vorschau, Ausgabe, Sekunden, LabelSekunden}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }

    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, [this] { Listen_Laden(); });
    connect(aktualisieren, &QPushButton::clicked, this, [this] { Listen_Laden(); });
    connect(TimerEin, &QToolButton::clicked, this, [this](bool an) {
        Sekunden->setVisible(an);
        LabelSekunden->setVisible(an);
        Timer1->setInterval(Sekunden->value() * 1000);
        if (an)
            Timer1->start();
        else
            Timer1->stop();
    });
    connect(ausblenden, &QToolButton::clicked, this, [this](bool an) {
        ausblenden->setStyleSheet(an ? QStringLiteral("border: 2px solid red;") : QString());
        Listen_Laden();
    });
    connect(Seitenwechsel, &QPushButton::clicked, this, [this] {
        listeLinks_ = !listeLinks_;
        unten_->removeWidget(listenSeite_);
        unten_->removeWidget(vorschauSeite_);
        if (listeLinks_) {
            unten_->addWidget(listenSeite_, 1);
            unten_->addWidget(vorschauSeite_);
        } else {
            unten_->addWidget(vorschauSeite_);
            unten_->addWidget(listenSeite_, 1);
        }
    });
    connect(Monitor_starten, &QPushButton::clicked, this, [this] { Monitor_startenClick(); });
    connect(Setup, &QPushButton::clicked, this, [this] { SetupClick(); });
    connect(anzeigen_leer, &QToolButton::clicked, this, [this] {
        regie_.klickL();
        zeigeKnoepfe();
    });
    connect(anzeigen_alles, &QToolButton::clicked, this, [this] {
        regie_.klickA();
        zeigeKnoepfe();
    });
    connect(anzeigen_titel, &QToolButton::clicked, this, [this](bool an) {
        regie_.klickT(an);
        zeigeKnoepfe();
    });
    connect(anzeigen_bronze, &QToolButton::clicked, this, [this](bool an) {
        regie_.klickB(an);
        zeigeKnoepfe();
    });
    connect(anzeigen_silber, &QToolButton::clicked, this, [this](bool an) {
        regie_.klickS(an);
        zeigeKnoepfe();
    });
    connect(anzeigen_gold, &QToolButton::clicked, this, [this](bool an) {
        regie_.klickG(an);
        zeigeKnoepfe();
    });
    connect(geehrt, &QToolButton::clicked, this, [this](bool an) { geehrtClick(an); });
    connect(hilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Siegerehrung")); });
    connect(ende, &QPushButton::clicked, this, [this] {
        // The display ends with the control (it keeps the hand-over files as last sent).
        beendeAnzeige();
        accept();
    });
}

void TSiegerehrung_Regie::kompakt() {
    if (kompakt_) return;
    kompakt_ = true;
    const auto nach = [](QBoxLayout* von, QBoxLayout* zu, std::initializer_list<QWidget*> ws) {
        for (QWidget* w : ws) {
            von->removeWidget(w);
            zu->insertWidget(zu->count() - 1, w);  // before the stretch
        }
    };
    // The buttons above in three rows, the list above the preview, "geehrt" below the
    // display buttons.
    nach(obenZeile1_, obenZeile2_, {ausblenden, Seitenwechsel});
    nach(obenZeile1_, obenZeile3_, {Monitor_starten, Setup});
    nach(ausgabeZeile1_, ausgabeZeile2_, {geehrtText_, geehrt});
    unten_->setDirection(QBoxLayout::TopToBottom);
    // The preview in the size of the 640 view.
    Vorschau->setFixedSize(kVorschauBreite, 168);
    // The list shows one ceremony at least and takes the height left.
    for (QScrollArea* l : Listenbereich) l->setMinimumHeight(eintragHoehe() + 20);
    layout()->invalidate();
    layout()->activate();
}

void TSiegerehrung_Regie::passeGroesseAn(QSize grenze) {
    // Fonts and measures shrink by as much as the layout is too wide or too tall (text
    // widths do not follow the font size exactly: measured again after each step).
    for (int schritt = 0; schritt < 6; ++schritt) {
        layout()->invalidate();
        layout()->activate();
        const QSize minimum = layout()->totalMinimumSize();
        if (minimum.width() <= grenze.width() && minimum.height() <= grenze.height()) break;
        const qint64 nachBreite = qint64(ui::DesignBreite) * grenze.width() / std::max(1, minimum.width());
        const qint64 nachHoehe = qint64(ui::DesignBreite) * grenze.height() / std::max(1, minimum.height());
        // At least one step smaller, so rounding cannot hold the loop in place.
        const int faktor = std::max(ui::DesignBreite / 4, int(std::min({nachBreite, nachHoehe, qint64(ui::DesignBreite - 1)})));
        ui::skaliereSteuerelemente(this, faktor);
        QFont f = font();
        if (f.pointSizeF() > 0) f.setPointSizeF(std::max(6.0, f.pointSizeF() * faktor / ui::DesignBreite));
        else if (f.pixelSize() > 0) f.setPixelSize(std::max(8, f.pixelSize() * faktor / ui::DesignBreite));
        setFont(f);
        ganzeBeschriftungen();
    }
    if (Vorschau->isVisible()) zeigeVorschauLabels();
}

bool TSiegerehrung_Regie::beendeAnzeige() {
    QLocalSocket kanal;
    kanal.connectToServer(ui::ehrungsanzeigeKanal(QFileInfo(meet_.diskPath(kAktSiegerehrungDat)).absolutePath()));
    // No display runs: nobody listens, the attempt fails at once.
    if (!kanal.waitForConnected(1000)) return false;
    kanal.write(ui::kAnzeigeBeenden);
    const bool gesendet = kanal.waitForBytesWritten(1000);
    kanal.disconnectFromServer();
    return gesendet;
}

TSiegerehrung_Regie::~TSiegerehrung_Regie() = default;

void TSiegerehrung_Regie::Scalieren() {
    ui::Scalieren(this);
    ganzeBeschriftungen();
    // The lists show five ceremonies at once at least.
    for (QScrollArea* l : Listenbereich) l->setMinimumHeight(5 * (eintragHoehe() + 5) + 10);
    // In a view larger than the screen the control shrinks to the screen's width
    // instead of scrolling sideways.
    passeGroesseAn(QSize(ui::groessterInhalt().width(), QWIDGETSIZE_MAX));
    regie_.farben = leseSiegerehrungsFarben(meet_);
}

void TSiegerehrung_Regie::ganzeBeschriftungen() {
    // Captions whole in the font as it is now (a smaller font does not shrink a text's
    // width by the same factor as the measures).
    for (QToolButton* k : {TimerEin, ausblenden}) k->setMinimumSize(k->sizeHint().expandedTo(k->minimumSize()));
}

int TSiegerehrung_Regie::eintragHoehe() const {
    // The entry's height in the view, and at least three lines of its caption.
    return std::max(ui::skaliert(41), 3 * fontMetrics().lineSpacing() + 8);
}

void TSiegerehrung_Regie::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (erstesMal_) {
        erstesMal_ = false;
        QTimer::singleShot(0, this, [this] { FormActivate(); });
    }
}

void TSiegerehrung_Regie::FormActivate() {
    if (!siegerehrungDatei(meet_).exists()) {
        Label_Startfehler->show();
        for (QWidget* w : std::initializer_list<QWidget*>{aktualisieren, TimerEin, Seitenwechsel, Monitor_starten})
            w->hide();
        return;
    }
    Label_Startfehler->hide();
    listenSeite_->show();
    Listen_Laden();
    regie_.aktivieren();
    zeigeKnoepfe();
}

void TSiegerehrung_Regie::Listen_Laden() {
    const bool timerLief = Timer1->isActive();
    Timer1->stop();
    aktualisieren->setEnabled(false);
    listenSeite_->setEnabled(false);
    try {
        listen_ = ladeSiegerehrungen(meet_, ausblenden->isChecked());
        baueListe(0, listen_.wettkaempfe);
        if (listen_.mitRanglisten) baueListe(1, listen_.ranglisten);
        if (listen_.mitPunkten) baueListe(2, listen_.punkte);
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
    listenSeite_->setEnabled(true);
    aktualisieren->setEnabled(true);
    if (timerLief) Timer1->start();
}

void TSiegerehrung_Regie::baueListe(int seite, const std::vector<Siegerehrungseintrag>& eintraege) {
    auto* inhalt = new QWidget;
    auto* l = new QVBoxLayout(inhalt);
    l->setSpacing(5);
    for (const Siegerehrungseintrag& e : eintraege) {
        auto* zeile = new QWidget(inhalt);
        auto* zl = new QHBoxLayout(zeile);
        zl->setContentsMargins(0, 0, 0, 0);
        zl->setSpacing(0);
        auto* k = new QPushButton(e.knopf[0] + QLatin1Char('\n') + e.knopf[1] + QLatin1Char('\n') + e.knopf[2], zeile);
        k->setObjectName(QStringLiteral("Eintrag%1").arg(e.nr));
        k->setMinimumHeight(eintragHoehe());
        auto* marke = new QFrame(zeile);
        marke->setFixedWidth(6);
        marke->setStyleSheet(e.geehrt ? QStringLiteral("background: green;") : QStringLiteral("background: red;"));
        zl->addWidget(k, 1);
        zl->addWidget(marke);
        connect(k, &QPushButton::clicked, this, [this, e] { VorschauClick(e); });
        l->addWidget(zeile);
    }
    l->addSpacing(10);
    l->addStretch();
    Listenbereich[size_t(seite)]->setWidget(inhalt); // the old entries go with the old widget
}

void TSiegerehrung_Regie::VorschauClick(const Siegerehrungseintrag& e) {
    gewaehlt_ = e;
    DatensatzNr = e.nr;
    regie_.zeigeVorschau(vorschauAus(e));
    zeigeVorschauLabels();
    Vorschau->show();
    Ausgabe->show();
    bool held = false;
    try {
        const auto f = siegerehrungDatei(meet_);
        if (DatensatzNr < f.count()) held = bool(f.read(DatensatzNr).geehrt);
    } catch (const MeetIoError& err) {
        zeigeFehler(err.meldung());
    }
    geehrt->setChecked(held);
    geehrt->setText(held ? QStringLiteral("J") : QStringLiteral("N"));
    geehrt->setStyleSheet(held ? QStringLiteral("background: green;") : QStringLiteral("background: red;"));
    zeigeKnoepfe();
}

int TSiegerehrung_Regie::vorschauPx(int wert) const {
    // As large as the preview shows in the view (the frame grows with the view's scale).
    const qint64 breite = std::max(1, Vorschau->minimumWidth());
    return int((qint64(wert) * 5 * breite + 4 * kVorschauBreite) / (8 * kVorschauBreite));
}

void TSiegerehrung_Regie::zeigeVorschauLabels() {
    const Siegerehrungsvorschau& v = regie_.vorschau;
    const Anzeigelayout l = setzeLayout(v.vierPlaetze());
    for (int b = 0; b < 5; ++b)
        for (int z = 0; z < 3; ++z) {
            QLabel* lab = VorschauLabel[size_t(b)][size_t(z)];
            Layoutwert w = l[size_t(b)][size_t(z)];
            if (b == 0 && z == 2 && v.zeile[0][1].trimmed().isEmpty() && !v.zeile[0][2].trimmed().isEmpty())
                w.oben = l[0][1].oben;
            lab->setText(v.zeile[size_t(b)][size_t(z)]);
            lab->setGeometry(vorschauPx(w.links), vorschauPx(w.oben), vorschauPx(w.breite), vorschauPx(w.hoehe));
            QFont f = lab->font();
            f.setPixelSize(std::max(6, vorschauPx(w.schrift)));
            f.setBold(z == 0);
            lab->setFont(f);
        }
    const int d = vorschauPx(v.vierPlaetze() ? 25 : 31);
    for (int b = 1; b < 5; ++b) {
        QLabel* k = Kreis[size_t(b)];
        const int p = v.platz[size_t(b)];
        if (p < 1 || p > 3) {
            k->hide();
            continue;
        }
        const Kreisfarbe c = kreisfarbe(p);
        k->setText(QString::number(p));
        k->setStyleSheet(QStringLiteral("background: %1; border: 2px solid %2; border-radius: %3px; color: %2; font: bold;")
                             .arg(QLatin1String(c.fuellung), QLatin1String(c.rand))
                             .arg(d / 2));
        k->setGeometry(vorschauPx(120), VorschauLabel[size_t(b)][0]->y(), d, d);
        k->show();
    }
}

void TSiegerehrung_Regie::zeigeKnoepfe() {
    const std::pair<QToolButton*, Siegerehrungsregie::Knopf*> paare[] = {
        {anzeigen_titel, &regie_.T}, {anzeigen_bronze, &regie_.B}, {anzeigen_silber, &regie_.S}, {anzeigen_gold, &regie_.G}};
    for (const auto& [k, z] : paare) {
        k->setChecked(z->unten);
        k->setEnabled(z->frei);
        setzeFont(k);
    }
    anzeigen_alles->setEnabled(regie_.A_frei);
    anzeigen_gold->setVisible(regie_.hatPlatz(1));
    anzeigen_silber->setVisible(regie_.hatPlatz(2));
    anzeigen_bronze->setVisible(regie_.hatPlatz(3));
}

void TSiegerehrung_Regie::senden(const AktSiegerehrungSatz& s, const QStringList& ini) {
    try {
        schreibeUebergabe(meet_, s, ini);
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
}

void TSiegerehrung_Regie::geehrtClick(bool unten) {
    geehrt->setText(unten ? QStringLiteral("J") : QStringLiteral("N"));
    geehrt->setStyleSheet(unten ? QStringLiteral("background: green;") : QStringLiteral("background: red;"));
    try {
        // Only while the record still holds the previewed ceremony; another
        // workstation may have cleared or reused it since the last reload.
        if (!SetzeCeremonyGeehrt(meet_, DatensatzNr, gewaehlt_.key1, gewaehlt_.key2, gewaehlt_.key3, unten)) {
            geehrt->setChecked(!unten);
            geehrt->setText(!unten ? QStringLiteral("J") : QStringLiteral("N"));
            geehrt->setStyleSheet(!unten ? QStringLiteral("background: green;") : QStringLiteral("background: red;"));
        }
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
    Listen_Laden();
}

QString TSiegerehrung_Regie::monitorProgramm() const {
    return meet_.ctx().programFolder + QStringLiteral("/Lormida");
}

void TSiegerehrung_Regie::Monitor_startenClick() {
    const QString programm = monitorProgramm();
    if (IsFileLocked(programm)) {
        zeigeHinweis(QStringLiteral("Das Programm wurde bereits geöffnet."));
        return;
    }
    QStringList argumente{meet_.diskPath(kAktSiegerehrungDat)};
    // One screen: the control goes compact into a strip at the left edge, as high as the
    // screen, and leaves the display the room beside it, large enough to be read; neither
    // covers the other.
    if (isVisible() && QGuiApplication::screens().size() == 1) {
        const QRect bereich = ui::verfuegbarerBereich(this);
        kompakt();
        const QMargins m = ui::rahmenVon(this);
        // The display takes half the screen at least; the control fits what is left, in
        // every view size.
        passeGroesseAn(QSize(bereich.width() - (bereich.width() + 1) / 2 - m.left() - m.right(),
                             bereich.height() - m.top() - m.bottom()));
        // As narrow as the compact layout lets it be (a minimum kept from the wide form
        // would hold it wide).
        const QSize minimum = layout()->totalMinimumSize();
        setMinimumSize(minimum);
        const QSize innen(std::min(minimum.width(), bereich.width() - m.left() - m.right()),
                          std::max(bereich.height() - m.top() - m.bottom(), minimum.height()));
        resize(innen);
        move(bereich.topLeft());
        // The frame as asked for: the window system may report it later.
        const QRect regie(bereich.topLeft(), innen.grownBy(m));
        ui::legeInBereich(this, bereich);
        const QRect daneben = ui::rahmenDaneben(bereich, regie & bereich);
        if (daneben.isValid()) argumente << ui::rahmenAlsText(daneben);
    }
    if (!starteProgramm(programm, argumente, QString()))
        zeigeFehler(QLatin1Char('"') + programm + QStringLiteral("\" konnte nicht gestartet werden !"));
}

void TSiegerehrung_Regie::SetupClick() {
    TSiegerehrungSetup setup(meet_, regie_.farben, this);
    setup.Scalieren();
    setup.exec();
    // Back in the control: the (possibly new) colours are sent at once.
    FormActivate();
}

} // namespace wellar
