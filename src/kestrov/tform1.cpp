#include "tform1.h"

#include "fernsteuerung.h"
#include "hinweis.h"
#include "kestrovdat.h"
#include "optionen.h"
#include "paths.h"
#include "tfernsteuerungdlg.h"
#include "toptionendlg.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

namespace wellar::kestrov {

namespace {

const QColor kGelb(255, 255, 96);
const QColor kNavy(0, 0, 128);

QFont arial(int pixel, bool fett = true) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, pixel));
    f.setBold(fett);
    return f;
}

void setzeZeilen(QTextEdit* memo, const QStringList& zeilen, Qt::Alignment ausrichtung) {
    memo->setPlainText(zeilen.join(QLatin1Char('\n')));
    QTextCursor c(memo->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setAlignment(ausrichtung);
    c.mergeBlockFormat(f);
    memo->moveCursor(QTextCursor::Start);
}

QTextEdit* neuesMemo(QWidget* eltern, const char* name) {
    auto* m = new QTextEdit(eltern);
    m->setObjectName(QString::fromLatin1(name));
    m->setReadOnly(true);
    m->setFrameShape(QFrame::NoFrame);
    // Lines are never wrapped; what does not fit is cut off at the edge. The text
    // width is the memo's, so centred and right-aligned lines line up with it.
    m->setLineWrapMode(QTextEdit::WidgetWidth);
    m->setWordWrapMode(QTextOption::NoWrap);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setFocusPolicy(Qt::NoFocus);
    m->setTextInteractionFlags(Qt::NoTextInteraction);
    m->document()->setDocumentMargin(0);
    m->viewport()->setAutoFillBackground(false);
    m->setStyleSheet(QStringLiteral("QTextEdit { background: transparent; color: black; }"));
    return m;
}

QLabel* neuesLabel(QWidget* eltern, const QString& name, const QRect& r, const QFont& f, Qt::Alignment a) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    l->setGeometry(r);
    l->setFont(f);
    l->setAlignment(a);
    return l;
}

// The default advertising picture.
QPixmap standardWerbung(const QSize& groesse) {
    QPixmap p(groesse.isEmpty() ? QSize(1, 1) : groesse);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(kGelb);
    g.setFont(arial(std::max(8, groesse.height() / 12)));
    g.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("Laufanzeige"));
    return p;
}

} // namespace

TForm1::TForm1(const QString& programmordner, const QString& veranstaltungsordner, const QRect& bildschirm)
    : QWidget(nullptr, Qt::FramelessWindowHint), laufanzeige(veranstaltungsordner), programmordner_(programmordner),
      installationsPfad_(installationsPfad(veranstaltungsordner)), daten_(veranstaltungsordner) {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("ZUV-WELLAR"));
    setCursor(Qt::BlankCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kNavy);
    setPalette(pal);
    setGeometry(bildschirm);

    // The layout is drawn for 800 x 600 and enlarged by the smaller ratio.
    const int w = std::max(1, bildschirm.width()), h = std::max(1, bildschirm.height());
    if (double(w) / 800.0 >= double(h) / 600.0) {
        m_ = h;
        d_ = 600;
    } else {
        m_ = w;
        d_ = 800;
    }
    VerschiebungWegenZeiten = s(213);

    baue(aktuell_, QStringLiteral("Aktuell"), 9, false);
    baue(bereit_, QStringLiteral("Bereithalten"), 401, true);
    baue(bereit2_, QStringLiteral("Bereithalten2"), 793, true);
    PanelAktuell_Weite = s(386);
    PanelBereithalten_Links = s(401);
    PanelBereithalten2_Links = s(793);
    Label2_Weite = s(369);
    LabelLauf_Links = s(304);

    MemoZeiten = neuesMemo(aktuell_.rahmen, "MemoZeiten");
    const QRect mr = aktuell_.memo->geometry();
    MemoZeiten->setGeometry(mr.left() + int(1.1 * mr.width()), mr.top(), s(100), mr.height());
    MemoZeiten->setFont(aktuell_.memo->font());

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setAttribute(Qt::WA_TranslucentBackground);

    Panel_busy = new QFrame(this);
    Panel_busy->setObjectName(QStringLiteral("Panel_busy"));
    Panel_busy->setStyleSheet(QStringLiteral("background: red;"));
    Panel_busy->setGeometry(w - 2 * s(20), h - 2 * s(20), s(20), s(20));
    Panel_busy->hide();

    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    TimerFernsteuerung = new QTimer(this);
    TimerFernsteuerung->setInterval(3000);
    connect(TimerFernsteuerung, &QTimer::timeout, this, &TForm1::TimerFernsteuerungTimer);

    const QString okBild = okBildDatei(programmordner_, installationsPfad_, s(18));
    FernsteuerungDlg = new TFernsteuerungDlg(this);
    FernsteuerungDlg->Scalieren(m_, d_, okBild);
    OptionenDlg = new TOptionenDlg(this);
    OptionenDlg->veranstaltungsordner = veranstaltungsordner;
    OptionenDlg->hilfe = FernsteuerungDlg;
    OptionenDlg->fenstergroesse = [this] { return size(); };
    OptionenDlg->werbegrafikGewaehlt = [this](const QPixmap& p) {
        Image1->setPixmap(p.scaled(Image1->size().expandedTo(QSize(1, 1)), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    };
    OptionenDlg->Scalieren(m_, d_, okBild);
    uhr_.start();
}

TForm1::~TForm1() = default;

void TForm1::baue(Panel& p, const QString& name, int links, bool bereit) {
    p.rahmen = new QFrame(this);
    p.rahmen->setObjectName(QStringLiteral("Panel") + name);
    p.rahmen->setGeometry(s(links), s(6), s(386), s(585));
    p.rahmen->setAutoFillBackground(true);
    QPalette pal = p.rahmen->palette();
    pal.setColor(QPalette::Window, bereit ? kGelb : QColor(Qt::white));
    p.rahmen->setPalette(pal);

    const QString band = bereit ? QStringLiteral("background: red; color: rgb(255,255,96);") : QStringLiteral("color: black;");
    const QString schrift = bereit ? QStringLiteral("color: rgb(255,255,96); background: transparent;")
                                   : QStringLiteral("color: black; background: transparent;");
    p.titel = neuesLabel(p.rahmen, (bereit ? QStringLiteral("BitteBereithalten") : QStringLiteral("Label2")) +
                                       (name.endsWith(u'2') ? QStringLiteral("2") : QString()),
                         QRect(s(9), s(6), s(369), s(29)), arial(s(19)), Qt::AlignCenter);
    p.titel->setStyleSheet(band);
    p.kopf = neuesLabel(p.rahmen, QStringLiteral("Label") + name, QRect(s(9), s(32), s(369), s(49)), arial(s(19)),
                        Qt::AlignLeft | Qt::AlignVCenter);
    p.kopf->setStyleSheet(band);
    p.strich = neuesLabel(p.rahmen, QStringLiteral("Strich") + name, QRect(s(9), s(46), s(369), s(32)), arial(s(27)),
                          Qt::AlignCenter);
    p.strich->setText(QString(bereit ? 34 : 24, u'_'));
    p.strich->setStyleSheet(schrift);
    p.wk = neuesLabel(p.rahmen, QStringLiteral("LabelWk") + name, QRect(s(124), s(32), s(85), s(45)), arial(s(37)),
                      Qt::AlignCenter);
    p.wk->setStyleSheet(schrift);
    p.lauf = neuesLabel(p.rahmen, QStringLiteral("LabelLauf") + name, QRect(s(304), s(32), s(65), s(45)), arial(s(37)),
                        Qt::AlignCenter);
    p.lauf->setStyleSheet(schrift);
    p.memo = neuesMemo(p.rahmen, (QStringLiteral("Memo") + name).toLatin1().constData());
    p.memo->setGeometry(s(8), s(105), s(377), s(480));
    p.memo->setFont(arial(s(19)));
    p.memoSchrift = s(19);
    p.wkLinks = s(124);
    p.breite = neuesLabel(p.rahmen, QStringLiteral("LabelBreite") + name, QRect(s(9), s(80), 1, 1), arial(s(19)),
                          Qt::AlignLeft);
    p.breite->setText(QStringLiteral("  Wettkanpf:"));
    p.breite->adjustSize();
    p.breite->hide();
}

TForm1::Panel& TForm1::panel(char art) { return art == 'A' ? aktuell_ : (art == 'B' ? bereit_ : bereit2_); }
const TForm1::Panel& TForm1::panel(char art) const {
    return art == 'A' ? aktuell_ : (art == 'B' ? bereit_ : bereit2_);
}

int TForm1::rolle() const { return OptionenDlg->RadioFernsteuerung->itemIndex(); }
bool TForm1::webAn() const { return rolle() == rolleSteuern && OptionenDlg->RadioInternet->itemIndex() == 1; }

bool TForm1::starte() {
    try {
        daten_.ladeTitel();
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
        return false;
    }
    Image1->setPixmap(standardWerbung(QSize(s(300), s(200))));
    SetzeBildschirmaufbau();
    stand = Laufstand{};
    try {
        stand = startStand(daten_);
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
    ZeigeAnzeige();
    return true;
}

void TForm1::SetzeBildschirmaufbau() {
    aktuell_.titel->setText(englisch ? QStringLiteral("Current Heat") : QStringLiteral("aktueller Lauf"));
    for (Panel* p : {&bereit_, &bereit2_})
        p->titel->setText(englisch ? QStringLiteral("Please prepare for") : QStringLiteral("Bitte bereithalten für"));
    const QString kopf = englisch ? QStringLiteral("      Event:                             Heat:")
                                  : QStringLiteral("  Wettkampf:                          Lauf:");
    for (Panel* p : {&aktuell_, &bereit_, &bereit2_}) {
        p->kopf->setText(kopf);
        for (QLabel* l : {p->titel, p->kopf, p->strich}) l->resize(Label2_Weite, l->height());
        p->lauf->move(LabelLauf_Links, p->lauf->y());
        p->wk->move(p->wkLinks, p->wk->y());
        p->rahmen->resize(PanelAktuell_Weite, p->rahmen->height());
    }
    Image1->hide();
    aktuell_.rahmen->move(s(9), aktuell_.rahmen->y());
    bereit_.rahmen->move(PanelBereithalten_Links, bereit_.rahmen->y());
    bereit2_.rahmen->move(PanelBereithalten2_Links, bereit2_.rahmen->y());

    if (Zeitanzeige) {
        bereit_.rahmen->move(PanelBereithalten_Links + VerschiebungWegenZeiten, bereit_.rahmen->y());
        bereit2_.rahmen->hide();
        aktuell_.rahmen->resize(PanelAktuell_Weite + VerschiebungWegenZeiten, aktuell_.rahmen->height());
        if (stand.aktuell.lauf != 0) Timer1->start();
        return;
    }
    Timer1->stop();
    if (OptionenDlg->AnzahlFenster->itemIndex() == 0) {
        bereit2_.rahmen->hide();
        const int links = aktuell_.rahmen->x();
        const QRect b = bereit_.rahmen->geometry();
        const int bildLinks = 2 * b.x() - links;
        const int breite = width() - bildLinks - links;
        if (breite > 0) {
            Image1->setGeometry(bildLinks, b.y(), breite, b.height());
            Image1->show();
        }
        return;
    }
    // Three panels spread over the whole width.
    const int links = aktuell_.rahmen->x();
    const double x = double(PanelBereithalten2_Links + PanelAktuell_Weite + links);
    const double f = double(width()) / x;
    const int weite = qRound(PanelAktuell_Weite * f);
    aktuell_.rahmen->resize(weite, aktuell_.rahmen->height());
    bereit_.rahmen->setGeometry(qRound(PanelBereithalten_Links * f), bereit_.rahmen->y(), weite, bereit_.rahmen->height());
    bereit2_.rahmen->setGeometry(qRound(PanelBereithalten2_Links * f), bereit2_.rahmen->y(), weite,
                                 bereit2_.rahmen->height());
    const int band = Label2_Weite + (weite - PanelAktuell_Weite);
    const QString kopf3 = englisch ? QStringLiteral("     Event:                           Heat:")
                                   : QStringLiteral(" Wettkampf:                       Lauf:");
    for (Panel* p : {&aktuell_, &bereit_, &bereit2_}) {
        p->kopf->setText(kopf3);
        for (QLabel* l : {p->titel, p->kopf, p->strich}) l->resize(band, l->height());
        p->wk->move(p->breite->x() + p->breite->width(), p->wk->y());
        p->lauf->move(p->kopf->x() + band - p->lauf->width(), p->lauf->y());
    }
    bereit2_.rahmen->show();
}

void TForm1::fuelle(Panel& p, const WkInfo& info, const Panelinhalt& inhalt) {
    for (QLabel* l : {p.titel, p.kopf, p.wk, p.lauf, p.strich}) l->show();
    p.wk->setText(info.alpha.trimmed());
    p.lauf->setText(inhalt.laufText);
    QFont f = p.memo->font();
    f.setPixelSize(inhalt.kleineSchrift ? kleineSchriftgroesse(p.memoSchrift) : p.memoSchrift);
    p.memo->setFont(f);
    p.memo->setTabStopDistance(QFontMetricsF(f).horizontalAdvance(QStringLiteral("Lane 10a:  ")));
    setzeZeilen(p.memo, inhalt.zeilen, Qt::AlignLeft);
}

void TForm1::fuelleEnde(Panel& p) {
    for (QLabel* l : {p.titel, p.kopf, p.wk, p.lauf, p.strich}) l->hide();
    QFont f = p.memo->font();
    f.setPixelSize(int(1.8 * p.memoSchrift));
    p.memo->setFont(f);
    const QStringList zeilen = englisch ? QStringList{QString(), QString(), QStringLiteral("End of the"), QString(),
                                                      QStringLiteral("meeting-part"), QString()}
                                        : QStringList{QString(), QString(), QStringLiteral("Ende des"), QString(),
                                                      QStringLiteral("Veranstaltungs-"), QStringLiteral("Abschnittes")};
    setzeZeilen(p.memo, zeilen, Qt::AlignHCenter);
}

void TForm1::ZeigeAnzeige() {
    // Everything is read first: after a read error the screen keeps the last
    // complete redraw and the display stays usable.
    WkInfo ia, ib, ic;
    Panelinhalt a, b, c;
    const bool dreiFenster = !Zeitanzeige && OptionenDlg->AnzahlFenster->itemIndex() == 1;
    try {
        if (stand.aktuell.lauf != 0) {
            ia = daten_.info(stand.aktuell.wk);
            a = daten_.SetzeLauf(stand.aktuell.wk, stand.aktuell.lauf, englisch);
        }
        if (stand.bereithalten.lauf != 0) {
            ib = daten_.info(stand.bereithalten.wk);
            b = daten_.SetzeLauf(stand.bereithalten.wk, stand.bereithalten.lauf, englisch);
        }
        if (dreiFenster && stand.bereithalten2.lauf != 0) {
            ic = daten_.info(stand.bereithalten2.wk);
            c = daten_.SetzeLauf(stand.bereithalten2.wk, stand.bereithalten2.lauf, englisch);
        }
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
        return;
    }

    zeitenFehlerGemeldet_ = false;
    if (stand.aktuell.lauf != 0) {
        aktuell_.rahmen->show();
        fuelle(aktuell_, ia, a);
        aktuellInfo_ = ia;
        zeiten_.vorbereiten(ia, nurEndzeiten);
        MemoZeiten->setFont(aktuell_.memo->font());
        setzeZeilen(MemoZeiten, zeiten_.zeilen, Qt::AlignRight);
        Timer1->start();
    } else {
        Timer1->stop();
        aktuell_.rahmen->hide();
    }
    if (stand.bereithalten.lauf != 0)
        fuelle(bereit_, ib, b);
    else
        fuelleEnde(bereit_);
    if (stand.bereithalten2.lauf != 0) {
        if (dreiFenster) fuelle(bereit2_, ic, c);
    } else {
        fuelleEnde(bereit2_);
    }

    if (rolle() == rolleSteuern && !webAn()) schreibeFernsteuerung();
    Screenshot_speichern();
    setFocus();
}

void TForm1::schreibeFernsteuerung() {
    const QString pfad = daten_.dateiPfad(kFernsteuerDatei);
    QString grund;
    if (!schreibeSteuerdatei(pfad, Steuerwerte{stand, englisch, Zeitanzeige}, &grund))
        zeigeFehler(QStringLiteral("Die Steuerungsdatei\n\"%1\"\nkonnte n i c h t geschrieben werden !\n\n( %2 )")
                        .arg(pfad, grund));
}

void TForm1::Setze_Panel_busy() {
    Panel_busy->setVisible(Tastensperre);
    Panel_busy->raise();
    Panel_busy->repaint();
}

void TForm1::Timer1Timer() {
    if (stand.aktuell.lauf == 0) {
        Timer1->stop();
        return;
    }
    Tastensperre = true;
    Timer1->stop();
    Setze_Panel_busy();
    bool geaendert = false;
    try {
        geaendert = daten_.aktualisiereZeiten(zeiten_, aktuellInfo_, stand.aktuell.lauf, nurEndzeiten, AnzeigeDauer,
                                              uhr_.elapsed());
    } catch (const MeetIoError& e) {
        // Told once per drawn heat; the refresh goes on and shows the times once
        // the file can be read again.
        if (!zeitenFehlerGemeldet_) {
            zeitenFehlerGemeldet_ = true;
            zeigeFehler(e.meldung());
        }
    }
    if (geaendert) setzeZeilen(MemoZeiten, zeiten_.zeilen, Qt::AlignRight);
    if (Zeitanzeige && geaendert) Screenshot_speichern();
    Tastensperre = false;
    Setze_Panel_busy();
    if (stand.aktuell.lauf != 0) Timer1->start();
}

void TForm1::TimerFernsteuerungTimer() {
    if (Tastensperre) return;
    const auto w = leseSteuerdatei(daten_.dateiPfad(kFernsteuerDatei));
    if (!w) return;
    stand = w->stand;
    englisch = w->englisch;
    Zeitanzeige = w->zeitanzeige;
    SetzeBildschirmaufbau();
    ZeigeAnzeige();
}

void TForm1::Screenshot_speichern() {
    if (!webAn()) return;
    const bool sperreVorher = Tastensperre;
    const bool lief = Timer1->isActive();
    Tastensperre = true;
    Timer1->stop();
    Panel_busy->hide();
    struct Zurueck {
        TForm1* f;
        bool sperre, lief;
        ~Zurueck() {
            f->Tastensperre = sperre;
            f->Panel_busy->hide();
            if (lief) f->Timer1->start();
        }
    } zurueck{this, sperreVorher, lief};

    // The display window itself, without anything that lies on top of it.
    const QImage bild = grab().toImage();
    QString fehler;
    const QStringList dateien = laufanzeige.schreibe(bild, QDateTime::currentDateTime(), &fehler);
    if (dateien.isEmpty()) {
        zeigeFehler(fehler);
        return;
    }
    LaufanzeigeUploadAuftrag auftrag;
    auftrag.dateien = dateien;
    auftrag.zugang = OptionenDlg->ftpdaten;
    auftrag.exportOrdner = withSlash(resolvePath(daten_.dateiPfad(QStringLiteral("Export"))));
    laufanzeigeUpload().lade(auftrag);
}

void TForm1::schritt(int taste) {
    Laufstand neu = stand;
    try {
        bool wirkt = true;
        switch (taste) {
        case Qt::Key_Right: wirkt = schrittVor(daten_, neu); break;
        case Qt::Key_Left: wirkt = schrittZurueck(daten_, neu); break;
        case Qt::Key_Up: naechsterWk(daten_, neu); break;
        case Qt::Key_Down: vorigerWk(daten_, neu); break;
        default: return;
        }
        if (!wirkt) return;
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
        return;
    }
    stand = neu;
    ZeigeAnzeige();
}

void TForm1::OptionenZeigen() {
    if (OptionenDlg->exec() == QDialog::Accepted) {
        const Optionen o = OptionenDlg->optionen();
        englisch = o.sprache == 1;
        Zeitanzeige = o.zeitanzeige > 0;
        nurEndzeiten = o.zeitanzeige == 2;
        AnzeigeDauer = anzeigeDauerMs(o.dauerIndex);
    }
    SetzeBildschirmaufbau();
    Tastensperre = true;
    Setze_Panel_busy();
    QTimer::singleShot(1000, this, [this] {
        Tastensperre = false;
        Setze_Panel_busy();
        if (rolle() == rolleGesteuert) TimerFernsteuerung->start();
        ZeigeAnzeige();
    });
}

void TForm1::keyPressEvent(QKeyEvent* e) {
    if (Tastensperre) return;
    const int k = e->key();
    if (k == Qt::Key_Escape) {
        close();
        return;
    }
    // A steered display can only be ended.
    if (rolle() == rolleGesteuert) return;
    if (k == Qt::Key_F1)
        OptionenZeigen();
    else if (k == Qt::Key_Right || k == Qt::Key_Left || k == Qt::Key_Up || k == Qt::Key_Down)
        schritt(k);
    else
        QWidget::keyPressEvent(e);
}

QStringList TForm1::memoZeilen(char art) const { return panel(art).memo->toPlainText().split(QLatin1Char('\n')); }
QStringList TForm1::zeitenZeilen() const { return MemoZeiten->toPlainText().split(QLatin1Char('\n')); }
bool TForm1::panelSichtbar(char art) const { return panel(art).rahmen->isVisible(); }
QString TForm1::laufText(char art) const { return panel(art).lauf->text(); }

} // namespace wellar::kestrov
