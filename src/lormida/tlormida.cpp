#include "tlormida.h"

#include "bildschirmpassung.h"
#include "paths.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace wellar::lormida {

namespace {

QFont anzeigeSchrift(int pixel, bool fett) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, pixel));
    f.setBold(fett);
    return f;
}

constexpr int kMaxProtokoll = 200;

} // namespace

TLormida::TLormida(const QString& datPfad, QWidget* parent)
    : QWidget(parent), dat_(QFileInfo(datPfad).absoluteFilePath()) {
    setObjectName(QStringLiteral("TLormida"));
    // Not the control's title: the two windows are told apart in the task bar.
    setWindowTitle(QStringLiteral("Siegerehrungs-Monitor"));
    setFocusPolicy(Qt::StrongFocus);
    ordner_ = QFileInfo(dat_).absolutePath();
    ini_ = joinPath(ordner_, kAktSiegerehrungIni);

    // A burst of changes (the control writes the ini, then the record) is read once.
    verzoegerung_.setSingleShot(true);
    verzoegerung_.setInterval(100);
    connect(&verzoegerung_, &QTimer::timeout, this, [this] {
        neuLaden();
        update();
        emit neuGezeichnet();
    });
    connect(&waechter_, &QFileSystemWatcher::fileChanged, this, [this] { verzoegerung_.start(); });
    connect(&waechter_, &QFileSystemWatcher::directoryChanged, this, [this] { verzoegerung_.start(); });
    abfrage_.setInterval(kAbfrageMs);
    connect(&abfrage_, &QTimer::timeout, this, &TLormida::pruefeStempel);
    abfrage_.start();

    neuLaden();
}

TLormida::Stempel TLormida::stempelVon(const QString& pfad) {
    const QFileInfo i(resolvePath(pfad));
    if (!i.exists()) return {};
    return {true, i.size(), i.lastModified()};
}

void TLormida::logge(const QString& text) {
    qWarning("Lormida: %s", qUtf8Printable(text));
    protokoll_ << QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss  ")) + text;
    while (protokoll_.size() > kMaxProtokoll) protokoll_.removeFirst();
}

void TLormida::beobachte() {
    // A file replaced by rename leaves the watch: add it again (the folder watch
    // notices the new one).
    QStringList pfade{ordner_};
    for (const QString& p : {dat_, ini_})
        if (QFileInfo::exists(resolvePath(p))) pfade << resolvePath(p);
    const QStringList schon = waechter_.files() + waechter_.directories();
    for (const QString& p : pfade)
        if (!schon.contains(p)) waechter_.addPath(p);
}

void TLormida::pruefeStempel() {
    if (stempelVon(dat_) == datStempel_ && stempelVon(ini_) == iniStempel_ &&
        (bildPfad_.isEmpty() || stempelVon(bildPfad_) == bildStempel_))
        return;
    if (!verzoegerung_.isActive()) verzoegerung_.start();
}

bool TLormida::neuLaden() {
    beobachte();
    datStempel_ = stempelVon(dat_);
    iniStempel_ = stempelVon(ini_);
    const Anzeigeinhalt altInhalt = inhalt_;
    const Anzeigefarben altFarben = farben_;
    const QString altBild = bildPfad_;
    const Stempel altBildStempel = bildStempel_;

    QStringList fehler;
    // A file that is missing for a moment (replaced by rename) keeps the last state.
    if (iniStempel_.da) leseAnzeigefarben(ini_, farben_, &fehler);
    if (datStempel_.da) {
        QString f;
        if (auto neu = leseAnzeigeinhalt(dat_, &f))
            inhalt_ = *neu;
        else
            fehler << f;
    }
    QString f;
    bildPfad_ = bildDatei(ordner_, farben_.bild, &f);
    if (!f.isEmpty()) fehler << f;
    bildStempel_ = bildPfad_.isEmpty() ? Stempel{} : stempelVon(bildPfad_);
    if (bildPfad_ != altBild || !(bildStempel_ == altBildStempel)) ladeBild();

    // The same fault is logged once, not at every poll.
    const QString alle = fehler.join(QLatin1Char('\n'));
    if (alle != letzterFehler_)
        for (const QString& z : fehler) logge(z);
    letzterFehler_ = alle;
    return !(inhalt_ == altInhalt) || !(farben_ == altFarben) || bildPfad_ != altBild || !(bildStempel_ == altBildStempel);
}

void TLormida::ladeBild() {
    bild_ = QPixmap();
    if (bildPfad_.isEmpty()) return;
    if (!bild_.load(bildPfad_)) logge(QStringLiteral("Das Hintergrundbild %1 kann nicht geladen werden.").arg(bildPfad_));
}

void TLormida::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.fillRect(rect(), farben_.hintergrund);
    if (!bild_.isNull()) g.drawPixmap(rect(), bild_);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    const Massstab m = massstabFuer(size());
    for (size_t i = 0; i < inhalt_.zeilen.size(); ++i) {
        const Anzeigezeile& z = inhalt_.zeilen[i];
        if (z.text.isEmpty()) continue;
        const int block = int(i / 3), zeile = int(i % 3);
        g.setPen(block == 0 ? farben_.titel : (zeile == 0 ? farben_.name : farben_.verein));
        g.setFont(anzeigeSchrift(m.schriftPixel(z.schrift), block == 0 || zeile == 0));
        const Qt::Alignment a = (block == 0 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
        g.drawText(m.abbilde(z.rechteck), int(a) | Qt::TextSingleLine, z.text);
    }
    for (int b = 1; b <= 4; ++b) {
        const int platz = inhalt_.platz[size_t(b - 1)];
        if (platz < 1 || platz > 3) continue;
        const QRect k = m.abbilde(kreisRechteck(inhalt_, b));
        g.setPen(QPen(kreisRand(platz), std::max(1.0, k.width() / 16.0)));
        g.setBrush(kreisFuellung(platz));
        g.drawEllipse(k.adjusted(1, 1, -1, -1));
        g.setPen(kreisRand(platz));
        g.setFont(anzeigeSchrift(int(k.height() * 0.6), true));
        g.drawText(k, Qt::AlignCenter, QString::number(platz));
    }
}

QScreen* TLormida::anzeigeBildschirm() {
    QScreen* haupt = QGuiApplication::primaryScreen();
    for (QScreen* s : QGuiApplication::screens())
        if (s != haupt) return s;
    return haupt;
}

QRect TLormida::fensterBereich(const QRect& bereich) {
    // Half as wide and high as the room, in 16:9, against its upper right corner.
    int b = bereich.width() / 2;
    int h = b * 9 / 16;
    if (h > bereich.height() / 2) {
        h = bereich.height() / 2;
        b = h * 16 / 9;
    }
    return QRect(bereich.right() + 1 - b, bereich.top(), b, h);
}

void TLormida::zeigeAnfangs(const std::optional<QRect>& neben) {
    QScreen* schirm = anzeigeBildschirm();
    if (schirm && QGuiApplication::screens().size() > 1) {
        setGeometry(schirm->geometry());
        setCursor(Qt::BlankCursor);
        showFullScreen();
        activateWindow();
        return;
    }
    // One screen: the ceremony control keeps the focus and stays in reach. Its frame
    // goes where the control left room for it, else into the upper right quarter.
    const QRect bereich = schirm ? schirm->availableGeometry() : QRect(0, 0, 800, 600);
    QRect ort = neben ? neben->intersected(bereich) : QRect();
    if (ort.width() < 160 || ort.height() < 90) ort = fensterBereich(bereich);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Working in the control raises the main window; the display stays above it, in
    // its own room beside the control, so the hall screen is never hidden.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // The place is that of the frame: the client area is smaller by it.
    const QMargins m = ui::rahmenVon(this);
    resize(ort.width() - m.left() - m.right(), ort.height() - m.top() - m.bottom());
    move(ort.topLeft());
    show();
    // Once the frame is known the window fills the room and lies wholly in it.
    const QMargins echt = ui::rahmenVon(this);
    if (echt != m) resize(ort.width() - echt.left() - echt.right(), ort.height() - echt.top() - echt.bottom());
    ui::legeInBereich(this, bereich);
}

void TLormida::vollbildUmschalten() {
    if (isFullScreen()) {
        showNormal();
        if (fenster_.isValid()) setGeometry(fenster_);
        unsetCursor();
    } else {
        fenster_ = geometry();
        setCursor(Qt::BlankCursor);
        showFullScreen();
    }
}

void TLormida::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (e->key() == Qt::Key_F11) {
        vollbildUmschalten();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace wellar::lormida
