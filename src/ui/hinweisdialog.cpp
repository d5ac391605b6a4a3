#include "hinweisdialog.h"

#include "bildschirmpassung.h"
#include "fortschrittbeiseite.h"
#include "scaling.h"
#include "tastenvorlauf.h"
#include "wartecursor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QtMath>
#include <QTextEdit>

#include <algorithm>

namespace wellar::ui {

namespace {

HinweisKlang& klang() {
    static HinweisKlang k;
    return k;
}

void spieleKlang(char art) {
    if (klang()) klang()(art);
    else QApplication::beep();
}

void faerbe(QWidget* w, const QColor& farbe) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QColor aqua() { return QColor(0, 255, 255); }

// 80 % of a font size: size / 10 x 8, rounded to the nearest whole number, halves to even.
int achtzigProzent(int groesse) {
    const int n = groesse * 8;
    int q = n / 10;
    const int r = n % 10;
    if (r > 5 || (r == 5 && q % 2 != 0)) ++q;
    return q;
}

QString tippBild(int nr) {
    switch (nr) {
    case 2:
    case 11:
    case 12: return QStringLiteral("T%1.png").arg(nr);
    default: return nr >= 1 && nr <= 14 ? QStringLiteral("T%1.gif").arg(nr) : QString();
    }
}

QPushButton* schalter(QWidget* parent, const char* name, int left) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(left, 11, 73, 31);
    b->setAutoDefault(true);
    return b;
}

QLabel* bild(QWidget* parent, const char* name, const QRect& r) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(r);
    l->setAlignment(Qt::AlignCenter);
    l->hide();
    return l;
}

void passeHoeheAn(THinweis& f) {
    // A text taller than its field makes the form taller, as far as the screen lets it:
    // the field scrolls only beyond that.
    QTextDocument* doc = f.Textfeld->document();
    const qreal breite = doc->textWidth();
    doc->setTextWidth(f.Textfeld->width() - 2 * f.Textfeld->frameWidth());
    const int noetig = qCeil(doc->size().height()) + 2 * f.Textfeld->frameWidth();
    doc->setTextWidth(breite);
    const int mehr = std::min(noetig - f.Textfeld->height(), groessterInhalt().height() - f.height());
    if (mehr <= 0) return;
    f.Textfeld->resize(f.Textfeld->width(), f.Textfeld->height() + mehr);
    f.Panel1->resize(f.Panel1->width(), f.Panel1->height() + mehr);
    for (QWidget* g : {f.Gruppe3, f.Gruppe4}) g->move(g->x(), g->y() + mehr);
    f.setMaximumHeight(std::max(f.maximumHeight(), f.height() + mehr));
    f.resize(f.width(), f.height() + mehr);
}

} // namespace

void setHinweisKlang(HinweisKlang k) { klang() = std::move(k); }

THinweis::THinweis(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Hinweis"));
    setWindowTitle(QStringLiteral("Dialog"));
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPointSize(8);
    schrift.setBold(true);
    setFont(schrift);
    faerbe(this, Qt::white);
    move(221, 126);
    resize(404, 200);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 16, 393, 113);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);
    Fragezeichen = bild(Panel1, "Fragezeichen", QRect(8, 15, 74, 81));
    Ausrufezeichen = bild(Panel1, "Ausrufezeichen", QRect(8, 15, 74, 81));
    Hand = bild(Panel1, "Hand", QRect(8, 15, 74, 81));
    Auskunft = bild(Panel1, "Auskunft", QRect(8, 15, 74, 81));
    Tipp = bild(Panel1, "Tipp", QRect(8, 7, 100, 100));
    Textfeld = new QTextEdit(Panel1);
    Textfeld->setObjectName(QStringLiteral("Textfeld"));
    Textfeld->setGeometry(88, 4, 293, 105);
    Textfeld->setReadOnly(true);
    Textfeld->setFrameShape(QFrame::NoFrame);
    Textfeld->setFocusPolicy(Qt::ClickFocus); // not reached by the tab key
    Textfeld->setAlignment(Qt::AlignHCenter);

    Gruppe3 = new QFrame(this);
    Gruppe3->setObjectName(QStringLiteral("Gruppe3"));
    Gruppe3->setGeometry(62, 142, 281, 53);
    Gruppe3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Gruppe3->setLineWidth(2);
    faerbe(Gruppe3, Qt::blue);
    Schalter1 = schalter(Gruppe3, "Schalter1", 16);
    Schalter2 = schalter(Gruppe3, "Schalter2", 104);
    Schalter3 = schalter(Gruppe3, "Schalter3", 192);

    Gruppe4 = new QFrame(this);
    Gruppe4->setObjectName(QStringLiteral("Gruppe4"));
    Gruppe4->setGeometry(18, 142, 369, 53);
    Gruppe4->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Gruppe4->setLineWidth(2);
    Schalter41 = schalter(Gruppe4, "Schalter41", 16);
    Schalter42 = schalter(Gruppe4, "Schalter42", 104);
    Schalter42->setText(QStringLiteral("A&lles"));
    Schalter43 = schalter(Gruppe4, "Schalter43", 192);
    Schalter44 = schalter(Gruppe4, "Schalter44", 280);
    Schalter44->setText(QStringLiteral("&Abbruch"));
    Gruppe4->hide();

    for (QPushButton* b : {Schalter1, Schalter2, Schalter3, Schalter41, Schalter42, Schalter43, Schalter44})
        connect(b, &QPushButton::clicked, this, [this, b] { schalterGedrueckt(b); });
}

void THinweis::Scalieren() { ui::Scalieren(this); }

void THinweis::zeigeBild(QLabel* ziel, const QString& datei) {
    const QPixmap p(datei);
    if (p.isNull()) return;
    ziel->setPixmap(p.scaled(ziel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ziel->show();
}

void THinweis::Vorbereiten(const QString& Hinweistext, int AnzahlSchalter, int DefaultSchalter, int SchalterKind1,
                           int SchalterKind2, int SchalterKind3, int SchalterKind4, char HinweisArt, bool Sound) {
    const int anzahl = qBound(1, AnzahlSchalter, 4);
    if (anzahl == 1) AktiverSchalter = 2;
    else if (anzahl == 2) AktiverSchalter = DefaultSchalter == 1 ? 1 : 3;
    else AktiverSchalter = uint8_t(DefaultSchalter);

    // The text, centred vertically by empty lines above it. The counts are of the
    // text's own lines, not of lines wrapped on screen.
    QStringList zeilen = Hinweistext.split(QLatin1Char('\n'));
    const int n = int(zeilen.size());
    const int leer = n <= 2 ? 3 : n <= 4 ? 2 : n <= 6 ? 1 : 0;
    for (int i = 0; i < leer; ++i) zeilen.prepend(QString());
    Textfeld->setFont(QFont());
    Textfeld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int gesamt = int(zeilen.size());
    if (gesamt > (viewWidth() == DesignBreite ? 7 : 8)) {
        QFont klein = Textfeld->font();
        klein.setPointSize(achtzigProzent(klein.pointSize()));
        Textfeld->setFont(klein);
    }
    Textfeld->setPlainText(zeilen.join(QLatin1Char('\n')));
    QTextCursor c(Textfeld->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat mitte;
    mitte.setAlignment(Qt::AlignHCenter);
    c.mergeBlockFormat(mitte);
    // A long text gets its scroll bar only when it does not fit the field.
    Textfeld->setVerticalScrollBarPolicy(gesamt < 10 ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);

    faerbe(this, Qt::white);
    faerbe(Gruppe3, Qt::blue);
    faerbe(Gruppe4, Qt::white);
    Gruppe3->show();
    Gruppe4->hide();
    for (QPushButton* b : {Schalter1, Schalter2, Schalter3, Schalter41, Schalter42, Schalter43, Schalter44})
        b->setDefault(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Schalter1, Schalter2, Schalter3, Fragezeichen, Ausrufezeichen,
                                                      Hand, Auskunft})
        w->hide();

    QColor panel;
    QLabel* bildFeld = nullptr;
    QString bildDatei;
    switch (HinweisArt) {
    case 'C': panel = QColor(51, 204, 102); bildFeld = Fragezeichen; bildDatei = QStringLiteral("frage.gif"); break;
    case 'E': panel = Qt::red; bildFeld = Hand; bildDatei = QStringLiteral("fehler.gif"); break;
    case 'I': panel = Qt::blue; bildFeld = Auskunft; bildDatei = QStringLiteral("hinweis.gif"); break;
    case 'W': panel = Qt::yellow; bildFeld = Ausrufezeichen; bildDatei = QStringLiteral("warnung.gif"); break;
    case 'T': panel = aqua(); break;
    default: break;
    }
    if (panel.isValid()) {
        setWindowTitle(hinweisTitel(HinweisArt));
        if (bildFeld) {
            const QString datei = viewSizeDatei(bildDatei);
            if (!datei.isEmpty()) zeigeBild(bildFeld, datei);
        }
        if (Sound) spieleKlang(HinweisArt);
        faerbe(Gruppe3, panel);
        faerbe(Gruppe4, panel);
    }
    if (HinweisArt == 'T') {
        const int left = Tipp->width() + 2 * Tipp->x();
        Textfeld->setGeometry(left, Textfeld->y(), Panel1->width() - left - Tipp->x(), Textfeld->height());
        Panel1->setFrameShape(QFrame::NoFrame);
        Gruppe3->setFrameShape(QFrame::NoFrame);
        // A missing tip picture leaves the built-in one rather than failing the tip.
        Tipp->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(Tipp->size()));
        const QString datei = viewSizeDatei(tippBild(BildNr));
        if (!datei.isEmpty()) zeigeBild(Tipp, datei);
        Tipp->show();
        faerbe(this, aqua());
    }
    QPalette tp = Textfeld->palette();
    tp.setColor(QPalette::Base, palette().color(QPalette::Window));
    Textfeld->setPalette(tp);

    // The row of buttons.
    QList<QPushButton*> reihe;
    QList<int> kinds;
    switch (anzahl) {
    case 1: reihe = {Schalter2}; kinds = {SchalterKind1}; break;
    case 2: reihe = {Schalter1, Schalter3}; kinds = {SchalterKind1, SchalterKind2}; break;
    case 3: reihe = {Schalter1, Schalter2, Schalter3}; kinds = {SchalterKind1, SchalterKind2, SchalterKind3}; break;
    default:
        Gruppe3->hide();
        Gruppe4->show();
        reihe = {Schalter41, Schalter42, Schalter43, Schalter44};
        kinds = {SchalterKind1, SchalterKind2, SchalterKind3, SchalterKind4};
        break;
    }
    for (int i = 0; i < reihe.size(); ++i) {
        reihe[i]->show();
        setzeSchalterKind(reihe[i], kinds[i]);
    }
    reihe.first()->setDefault(kinds.first() == skOK || kinds.first() == skJa);
    for (QPushButton* b : reihe) LoadButtonGlyph(b);

    // Every button carries the caption of its kind, shown or not.
    for (QPushButton* b : {Schalter1, Schalter2, Schalter3, Schalter41, Schalter42, Schalter43, Schalter44}) {
        const int k = schalterKindVon(b);
        if (k > 0) {
            b->setText(schalterText(k));
        } else if (b == Schalter44) {
            setzeSchalterKind(b, skEigener);
            b->setText(schalterText(skEigener, true));
            const QString datei = viewSizeDatei(QStringLiteral("all.bmp"));
            if (!datei.isEmpty()) ladeSchalterBild(b, datei);
        } else {
            setzeSchalterKind(b, skEigener);
            b->setText(schalterText(skEigener));
        }
    }
    passeHoeheAn(*this);
    update();
}


QStringList THinweis::zeilen() const { return Textfeld->toPlainText().split(QLatin1Char('\n')); }

QList<QPushButton*> THinweis::schalterReihe() const {
    QList<QPushButton*> r;
    const bool vier = !Gruppe4->isHidden();
    const auto alle = vier ? QList<QPushButton*>{Schalter41, Schalter42, Schalter43, Schalter44}
                           : QList<QPushButton*>{Schalter1, Schalter2, Schalter3};
    for (QPushButton* b : alle)
        if (!b->isHidden()) r << b;
    return r;
}

void THinweis::schalterGedrueckt(QPushButton* knopf) {
    const int k = schalterKindVon(knopf);
    if (k == skHilfe) return;
    if (k == skEnde) {
        done(2);
        return;
    }
    const int ergebnis = schalterErgebnis(k < 0 ? skEigener : k, knopf == Schalter44);
    if (ergebnis != 0) done(ergebnis);
}

void THinweis::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    QPushButton* ziel = nullptr;
    if (!Gruppe4->isHidden()) {
        QPushButton* const vier[] = {Schalter41, Schalter42, Schalter43, Schalter44};
        if (AktiverSchalter >= 1 && AktiverSchalter <= 4) ziel = vier[AktiverSchalter - 1];
    } else {
        QPushButton* const drei[] = {Schalter1, Schalter2, Schalter3};
        if (AktiverSchalter >= 1 && AktiverSchalter <= 3) ziel = drei[AktiverSchalter - 1];
    }
    if (ziel) ziel->setFocus(Qt::ActiveWindowFocusReason);
}

void THinweis::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Escape presses the first Cancel or No button of the row, and nothing else.
        for (QPushButton* b : schalterReihe()) {
            const int k = schalterKindVon(b);
            if (k == skAbbruch || k == skNein) {
                b->click();
                break;
            }
        }
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void THinweis::closeEvent(QCloseEvent* e) {
    // Closing the window by the system's key combination answers 2.
    if (isVisible()) done(2);
    e->accept();
}

void THinweis::done(int ergebnis) {
    Textfeld->setFont(QFont());
    QDialog::done(ergebnis);
}

int HinweisAnzeige::zeige(const Meldung& m) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return m.vorgabe;
    THinweis form(hauptfenster());
    form.Scalieren();
    QFont schrift = form.font();
    schrift.setPointSize(hauptfensterSchriftgroesse());
    form.setFont(schrift);
    if (m.art == 'T') form.BildNr = m.vorgabe;
    form.Vorbereiten(m.text, m.anzahlSchalter, m.defaultSchalter, m.kinds[0], m.kinds[1], m.kinds[2], m.kinds[3], m.art,
                     m.sound);
    form.hide();
    // A question in the middle of a long run is answered with the normal pointer.
    Zeigerpause zeiger;
    // A progress dialog of the running work would block the question.
    FortschrittBeiseite beiseite;
    // Keys typed before the question is on screen are not its answer.
    return zeigeFrage(form);
}

void installiereHinweisAnzeige() {
    static HinweisAnzeige anzeige;
    setMeldungsAnzeige(&anzeige);
}

} // namespace wellar::ui
