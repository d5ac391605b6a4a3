#include "hauptfenster.h"
#include "bildschirmpassung.h"

#include "aboutbox.h"
#include "ansicht.h"
#include "dialoghelfer.h"
#include "formate.h"
#include "hinweis.h"
#include "installation.h"
#include "meet/datensicherung.h"
#include "meet/zugang.h"
#include "platform/laufwerk.h"
#include "platform/programmstart.h"
#include "platzhalterdialoge.h"
#include "programmordner.h"
#include "scaling.h"
#include "standard.h"
#include "kalibrierung.h"
#include "startdateien.h"
#include "titelbildschirm.h"
#include "hilfetaste.h"
#include "events/wkfolge.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QLinearGradient>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace wellar {

namespace {

const QColor kHintergrund(87, 146, 255);
// The dashboard grid in the 640 view: left edge of column 1 (and top of row 1) and
// the step between columns and rows.
constexpr int kSpeedPosLinks = 10;
constexpr int kSpeedPosSchritt = 42;
const QString kKeineVeranstaltung = QStringLiteral("ZUV-Wellar   [keine Veranstaltung]");

// Monotonic milliseconds, as 32-bit tick counts; differences are taken unsigned.
quint32 tickCount() {
    QElapsedTimer t;
    t.start();
    return quint32(t.msecsSinceReference());
}

QLabel* beschriftung(QWidget* eltern, const QString& name, const QString& text) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    return l;
}

// Design place of a control of the main window in the 640 view.
struct Platz {
    QLabel* TForm1::*label;
    QRect rect;
};

const Platz kPlaetze[] = {
    {&TForm1::LabelDatenpruefung, QRect(326, 190, 200, 44)},
    {&TForm1::LabelZeitmessanlage, QRect(8, 430, 400, 16)},
    {&TForm1::Label_BetaUpdates, QRect(735, 4, 110, 16)},
    {&TForm1::LabelJubilaeum, QRect(300, 4, 250, 16)},
};

QRect skaliertesRechteck(const QRect& r, int breite) {
    return QRect(ui::skaliert(r.x(), breite), ui::skaliert(r.y(), breite), ui::skaliert(r.width(), breite),
                 ui::skaliert(r.height(), breite));
}

// The built-in background picture: the window colour with pool lanes.
QPixmap eingebautesBild(const QSize& groesse) {
    QPixmap pm(groesse.expandedTo(QSize(1, 1)));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient verlauf(0, 0, 0, pm.height());
    verlauf.setColorAt(0, kHintergrund.lighter(110));
    verlauf.setColorAt(1, kHintergrund.darker(130));
    p.fillRect(pm.rect(), verlauf);
    p.setPen(QPen(QColor(255, 255, 255, 50), std::max(2, pm.height() / 160), Qt::DashLine));
    for (int i = 1; i < 8; ++i) p.drawLine(0, i * pm.height() / 8, pm.width(), i * pm.height() / 8);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(std::max(8, pm.height() / 8));
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, 70));
    p.drawText(pm.rect().adjusted(0, 0, -pm.width() / 30, -pm.height() / 20), Qt::AlignRight | Qt::AlignBottom,
               QStringLiteral("ZUV - Wellar"));
    return pm;
}

} // namespace

TForm1::TForm1(const StartOptionen& optionen, QWidget* parent)
    : QMainWindow(parent), optionen_(optionen), meet_(ctx_) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kKeineVeranstaltung);
    // Every dialog fits a laptop screen with its buttons visible.
    ui::installiereBildschirmpassung();
    // F1 opens the help of the window in focus; the main window's is the index.
    ui::installiereHilfetaste([](QWidget* fenster) {
        if (fenster == ui::hauptfenster()) ShowHelpPage(QStringLiteral("Uebersicht"));
    });
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kHintergrund);
    setPalette(pal);
    setAutoFillBackground(true);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPointSize(8);
    schrift.setBold(true);
    setFont(schrift);

    auto* flaeche = new QWidget(this);
    flaeche->setObjectName(QStringLiteral("Flaeche"));
    setCentralWidget(flaeche);
    Image1 = beschriftung(flaeche, QStringLiteral("Image1"), QString());
    Image1->setScaledContents(true);
    Image1->hide();
    LabelDatenpruefung = beschriftung(flaeche, QStringLiteral("LabelDatenpruefung"), QString());
    LabelDatenpruefung->setAlignment(Qt::AlignCenter);
    LabelDatenpruefung->setStyleSheet(QStringLiteral("background: yellow; color: red;"));
    LabelDatenpruefung->hide();
    LabelZeitmessanlage = beschriftung(flaeche, QStringLiteral("LabelZeitmessanlage"), QString());
    LabelZeitmessanlage->setStyleSheet(QStringLiteral("color: white;"));
    Label_BetaUpdates = beschriftung(flaeche, QStringLiteral("Label_BetaUpdates"), QStringLiteral("beta-Version"));
    Label_BetaUpdates->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label_BetaUpdates->setStyleSheet(QStringLiteral("color: yellow;"));
    Label_BetaUpdates->hide();
    LabelJubilaeum = beschriftung(flaeche, QStringLiteral("LabelJubilaeum"), QString());
    LabelJubilaeum->setStyleSheet(QStringLiteral("color: yellow;"));
    Sicherung_Tage = beschriftung(flaeche, QStringLiteral("Sicherung_Tage"), QString());
    Sicherung_Tage->hide();

    baueMenue();
    baueDashboard();
    registriereEigeneBefehle();
    registriereSicherungsbefehle();
    haken_.einstellungMenue = [this] { EinstellungMenue(); };
    platziereSteuerelemente();
    platziereDashboard(false);
    wendeVerfuegbarkeitAn();

    setzeProgrammKontext(&ctx_);
    ui::setHauptfenster(this);
}

TForm1::~TForm1() {
    if (programmKontext() == &ctx_) setzeProgrammKontext(nullptr);
    if (ui::hauptfenster() == this) ui::setHauptfenster(nullptr);
    if (cursorGesetzt_) QApplication::restoreOverrideCursor();
}

void TForm1::erzeugeLanglebigeDialoge() {
    if (ftpUpload_) return;
    ftpUpload_ = new Tftp_Upload(this);
    abortDlg_ = new TAbortDlg(this);
    abfrage_ = new TAbfrage_Optionen(this);
}

// ---------------------------------------------------------------- activation

void TForm1::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Without a window manager no activation may come; the first showing counts as one.
    QTimer::singleShot(0, this, &TForm1::aktivierungPruefen);
}

void TForm1::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, &TForm1::aktivierungPruefen);
}

void TForm1::aktivierungPruefen() {
    if (isVisible()) FormActivate();
}

void TForm1::moveEvent(QMoveEvent* e) {
    QMainWindow::moveEvent(e);
    ui::setHauptfensterPosition(frameGeometry().left(), frameGeometry().top());
}

void TForm1::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    zeigeHintergrund();
}

// ---------------------------------------------------------------- start-up

qint64 TForm1::wartezeit(qint64 ms) const { return ms * std::max(0, optionen_.wartezeitProzent) / 100; }

void TForm1::warteBis(const QElapsedTimer& seit, qint64 ms) {
    const qint64 rest = wartezeit(ms) - seit.elapsed();
    if (rest <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    // The window stays alive meanwhile; the user's clicks and keys wait.
    QEventLoop schleife;
    QTimer::singleShot(int(rest), &schleife, &QEventLoop::quit);
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
}

QRect TForm1::bildschirmBereich() const {
    if (optionen_.bildschirm) return QRect(QPoint(0, 0), *optionen_.bildschirm);
    return ui::verfuegbarerBereich(this);
}

QSize TForm1::bildschirmGroesse() const {
    if (optionen_.bildschirm) return *optionen_.bildschirm;
    if (QScreen* s = screen()) return s->size();
    if (QScreen* s = QGuiApplication::primaryScreen()) return s->size();
    return QSize(1365, 768);
}

void TForm1::schliesseTitel() {
    if (!titel_) return;
    // The title screen stays at least six seconds, also when a message follows it.
    if (titelStart_.isValid()) warteBis(titelStart_, 6000);
    if (cursorGesetzt_) {
        QApplication::restoreOverrideCursor();
        cursorGesetzt_ = false;
    }
    if (titel_) {
        titel_->close();
        delete titel_;
    }
}

void TForm1::beende(const QString& meldung) {
    schliesseTitel();
    if (cursorGesetzt_) {
        QApplication::restoreOverrideCursor();
        cursorGesetzt_ = false;
    }
    endeMeldung_ = meldung;
    startergebnis_ = Startergebnis::Beendet;
    emit programmEndeVerlangt();
}

void TForm1::beendeMit(const QString& meldung, bool sound) {
    schliesseTitel();
    ZeigeMeldung(meldung, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, sound);
    beende(meldung);
    throw Ende{};
}

TForm1::Startergebnis TForm1::FormActivate() {
    if (startFertig_ || startLaeuft_ || startergebnis_ == Startergebnis::Beendet) return startergebnis_;
    startLaeuft_ = true;
    try {
        startergebnis_ = starte();
    } catch (const Ende&) {
    } catch (const MeetIoError& e) {
        // A folder or file that cannot be created: the start cannot go on.
        schliesseTitel();
        zeigeFehler(e.meldung());
        beende(e.meldung());
    }
    startLaeuft_ = false;
    return startergebnis_;
}

TForm1::Startergebnis TForm1::starte() {
    // 2-3: the program folder.
    setEnabled(false);
    const QString ordner = QDir::cleanPath(QDir(optionen_.programmOrdner.isEmpty() ? start::standardProgrammOrdner()
                                                                                   : optionen_.programmOrdner)
                                               .absolutePath());
    ctx_.programFolder = ordner;
    ui::setProgrammordner(ordner);

    // 4-6: the 1024 view until the screen decides.
    ui::setViewWidth(1024);
    for (const Ansichtsgroesse& a : ansichtsgroessen()) {
        menuItem(a.name)->setChecked(a.breite == 1024);
        menuItem(QStringLiteral("M2_") + a.name)->setChecked(a.breite == 1024);
    }
    const QSize schirm = bildschirmGroesse();
    setFixedSize(1365, 768);
    // In the middle of the room the screen leaves to windows, wholly on it.
    ui::zentriereInBereich(this, bildschirmBereich());
    QFont schrift = font();
    schrift.setPointSize(1024 * 8 / 640);
    setFont(schrift);

    // 7
    if (ordner.contains(QLatin1Char(' ')))
        beendeMit(QStringLiteral("Installations-Fehler\n\nIm Installations-Pfad dürfen keine Leerzeichen sein!"), false);

    // 8
    LabelDatenpruefung->setText(QStringLiteral("- Datenprüfung -\nBitte warten!"));
    ctx_.dataFolder = ordner + QLatin1Char('/');

    // 9
    if (logicalDpiX() != 96) {
        const int antwort = ZeigeMeldung(QStringLiteral("Ihre Bildschirmauflösung beträgt nicht 96 dpi.\n"
                                                        "Dies führt zu Darstellungsfehlern !\n\n"
                                                        "Möchten Sie dennoch fortfahren ?"),
                                         2, 2, skJa, skNein, 0, 0, 'E', 3, 0, false);
        if (antwort != mrJa) {
            beende();
            return startergebnis_;
        }
    }

    // 10-11: the first command-line parameter.
    const QString parameter = optionen_.argumente.isEmpty() ? QString() : optionen_.argumente.first().toUpper();
    if (istNetzlaufwerk(ordner) && parameter != QStringLiteral("VM"))
        beendeMit(QStringLiteral("Netzlaufwerk !\n\nDieses Programm muss lokal installiert sein !\n"
                                 "Für den Netzwerkanschluss wählen Sie\nDatei / Netzwerk / Datenordner"),
                  false);
    betaUpdates_ = parameter == QStringLiteral("BETA");

    // The first start fills the program folder; later starts add what is missing.
    if (!start::istWurzelordner(ordner)) {
        if (!QDir().mkpath(ordner)) throw MeetIoError(ordner, QStringLiteral("Der Programmordner kann nicht angelegt werden."));
        const QString ressourcen = optionen_.ressourcenOrdner == QStringLiteral("-") ? QString()
                                   : optionen_.ressourcenOrdner.isEmpty()            ? start::findeRessourcenOrdner()
                                                                                     : optionen_.ressourcenOrdner;
        start::fuelleProgrammOrdner(ordner, ressourcen);
        // The ceremony control starts the display from the program folder.
        QString fehler;
        if (!start::verknuepfeBegleitprogramm(ordner, begleitprogramm(QStringLiteral("lormida")), QStringLiteral("Lormida"),
                                              &fehler))
            qWarning("%s", qUtf8Printable(fehler));
    }

    // 12
    const QString fehlt = start::fehlenderAnsichtsOrdner(ordner);
    if (!fehlt.isEmpty()) beendeMit(QStringLiteral("Verzeichnis ") + fehlt + QStringLiteral(" nicht gefunden !"), true);

    // 13: the title screen, shown 1.5 s after it was made and for at least 6 s.
    QCoreApplication::processEvents();
    titel_ = new TTitelbildschirm(this);
    titel_->Scalieren();
    QCoreApplication::processEvents();
    QElapsedTimer warten;
    warten.start();
    titel_->Wartezeit = tickCount();
    warteBis(warten, 1500);
    titelStart_.start();
    if (titel_) {
        titel_->Startzeit = tickCount();
        titel_->show();
    }
    QCoreApplication::processEvents();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cursorGesetzt_ = true;

    // 14
    steuerelementBreite_ = ui::viewWidth();
    platziereSteuerelemente();

    // 15
    const QString installation = start::pruefeArbeitsverzeichnis(ordner);
    if (!installation.isEmpty()) beendeMit(installation, true);

    // 16
    formate::setzeFesteFormate();

    // 17
    if (!start::arialVorhanden()) {
        schliesseTitel();
        ZeigeMeldung(QStringLiteral("Die im Lieferumfang von Windows\nenthaltene Schrift ARIAL wurde nicht gefunden.\n"
                                    "Dies kann zu erheblichen Problemen führen.\n\nBitte installieren Sie diese Schrift."),
                     1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    }

    // 18-19
    start::legeUnterordnerAn(ordner);
    ctx_.dataFolder = ordner + QLatin1Char('/');

    // 20-21
    meet_.close();
    setWindowTitle(kKeineVeranstaltung);
    ctx_.netzwerkPresse = false;
    LabelZeitmessanlage->clear();
    ctx_.fullAccess = !istNetzlaufwerk(ordner);

    // 22
    if (start::istWurzelordner(ordner)) beendeMit(start::wurzelordnerMeldung(), true);

    // 23-25
    legeKalibrierDateienAn(ordner);
    QString grund;
    if (!bereiteStandardDa3Vor(ctx_.veranFolder(), &grund)) throw MeetIoError(ctx_.veranFolder() + QStringLiteral("Standard.da3"), grund);
    start::legeNewsDatAn(ordner);
    start::EnsureClubArchive(ctx_.dataFolder);
    // Workstation passwords still kept in clear get their check values, once.
    if (!meet::stelleKlartextUm(ordner, &grund)) zeigeFehler(grund);
    start::loescheBmpDateien(ordner);

    // 26
    schliesseTitel();

    // 27-28
    startFertig_ = true;
    Image1->show();
    zeigeHintergrund();
    LabelJubilaeum->hide();
    Label_BetaUpdates->setText(betaUpdates_ ? QStringLiteral("beta-Updates") : QStringLiteral("beta-Version"));
    Label_BetaUpdates->setVisible(betaUpdates_);
    setEnabled(true);
    if (cursorGesetzt_) {
        QApplication::restoreOverrideCursor();
        cursorGesetzt_ = false;
    }

    // 29: the settings; a damaged file is reported and the start goes on with what was read.
    try {
        LiesStandardeinstellungen(ctx_, false);
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
    wendeStandardeinstellungenAn();
    try {
        start::AnnounceNewPointsTables(ordner, ctx_.dataFolder);
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }

    // 30: the last data folder lay on a network drive: offer its login again.
    QString letzterOrdner;
    try {
        letzterOrdner = start::liesLastPath(ordner).trimmed();
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
    if (!letzterOrdner.isEmpty() && istNetzlaufwerk(letzterOrdner) && haken_.datenordnerDialog) haken_.datenordnerDialog();

    // 31-33
    if (haken_.einstellungMenue) mitFehlermeldung(haken_.einstellungMenue);
    Ansicht1->menuAction()->setVisible(true);
    erzeugeLanglebigeDialoge();
    abortDlg_->Scalieren();
    ftpUpload_->Scalieren();
    if (haken_.protokollWerteZuruecksetzen) haken_.protokollWerteZuruecksetzen();
    sitzungsschalter().exportOrdner = ctx_.dataFolder;

    // 34-35
    Ansicht1Click(ansichtFuerBildschirm(schirm));
    ui::zentriereInBereich(this, bildschirmBereich());
    punkt("Druckauftrgesammeln1")->setChecked(false);

    // 36
    if (ctx_.fullAccess) {
        if (haken_.onlineUpdatePruefen) haken_.onlineUpdatePruefen();
        if (sicherungTage(ctx_.standard) != 0 && haken_.alteSicherungenAnbieten) haken_.alteSicherungenAnbieten();
    }
    return Startergebnis::Fertig;
}

// ---------------------------------------------------------------- view size

void TForm1::ApplyViewSize(int breite) {
    delete abortDlg_;
    abortDlg_ = nullptr;
    const Ansichtsgroesse& a = ansichtsgroesse(breite);
    for (const Ansichtsgroesse& g : ansichtsgroessen()) menuItem(g.name)->setChecked(g.name == a.name);
    for (const Ansichtsgroesse& g : ansichtsgroessen())
        menuItem(QStringLiteral("M2_") + g.name)->setChecked(menuItem(g.name)->isChecked());
    ui::setViewWidth(a.breite);
    setFixedSize(a.fenster);
    // A view larger than the screen leaves the window wholly on it, in its middle.
    const QRect bereich = bildschirmBereich();
    const QMargins m = ui::rahmenVon(this);
    if (!bereich.contains(QRect(pos(), size().grownBy(m)))) ui::zentriereInBereich(this, bereich);
    abortDlg_ = new TAbortDlg(this);
    abortDlg_->Scalieren();
    if (ftpUpload_) ftpUpload_->Scalieren();
}

void TForm1::Ansicht1Click(QObject* sender) {
    for (const Ansichtsgroesse& a : ansichtsgroessen())
        if (sender == menuItem(a.name)) Ansicht1Click(a.breite);
}

void TForm1::Ansicht1Click(int breite) {
    ApplyViewSize(breite);
    QFont schrift = font();
    schrift.setPointSize(ui::hauptfensterSchriftgroesse());
    setFont(schrift);
    steuerelementBreite_ = ui::viewWidth();
    platziereSteuerelemente();
    zeigeHintergrund();
    LoadButtonGlyphs();
    platziereDashboard(punkt("SpeedSchalter1")->isVisible());
    platziereWarnungen();
}

void TForm1::platziereSteuerelemente() {
    for (const Platz& p : kPlaetze) (this->*p.label)->setGeometry(skaliertesRechteck(p.rect, steuerelementBreite_));
    // The dashboard: the grid labels and the buttons at 37 x 37 in the 640 view.
    for (int i = 0; i < speedPos_.size(); ++i)
        speedPos_[i]->setGeometry(ui::skaliert(kSpeedPosLinks + i * kSpeedPosSchritt, steuerelementBreite_), 0, 1, 1);
    const int seite = ui::skaliert(37, steuerelementBreite_);
    for (QToolButton* b : speedButtons_) b->resize(seite, seite);
    const int marke = ui::skaliert(43, steuerelementBreite_);
    for (QLabel* l : {LabelSammeln, LabelAnonym, LabelSonderwertung}) l->resize(marke, marke);
    for (QLabel* w : {WarnungIDKontrolle, WarnungStartanzahl, WarnungDoppelteStaffelteilnehmer, WarnungStaffelnamen})
        w->setGeometry(w->x(), ui::skaliert(8, steuerelementBreite_), ui::skaliert(24, steuerelementBreite_),
                       ui::skaliert(24, steuerelementBreite_));
}

void TForm1::zeigeHintergrund() {
    if (!Image1 || !centralWidget()) return;
    const QSize groesse = centralWidget()->size();
    Image1->setGeometry(QRect(QPoint(0, 0), groesse));
    Image1->lower();
    QPixmap bild;
    if (!ctx_.standard.hintergrundbild.isEmpty()) bild.load(ctx_.standard.hintergrundbild);
    if (bild.isNull()) bild = eingebautesBild(groesse);
    Image1->setPixmap(bild);
}

void TForm1::SetzeListeWkFolge() { wellar::SetzeListeWkFolge(meet_); }

void TForm1::wendeStandardeinstellungenAn() {
    aktuell1Click(menuItem(ctx_.standard.hauptmenueClassic ? QStringLiteral("classic1") : QStringLiteral("aktuell1")));
    Sicherung_Tage->setText(ctx_.standard.SicherungTage);
    zeigeHintergrund();
}

TTitelbildschirm* TForm1::titelbildschirm() const { return titel_; }

// ---------------------------------------------------------------- shutdown

void TForm1::Beenden1Click() { close(); }

void TForm1::closeEvent(QCloseEvent* e) {
    if (startLaeuft_) {
        // The start-up finishes first.
        e->ignore();
        return;
    }
    if (FormClose()) e->accept();
    else e->ignore();
}

bool TForm1::FormClose() {
    // The data folder is kept first, whatever the answer.
    if (!ctx_.programFolder.isEmpty()) {
        try {
            start::schreibeLastPath(ctx_.programFolder, ctx_.dataFolder);
        } catch (const MeetIoError& e) {
            // Reported, but it must not keep the program from ending.
            zeigeFehler(e.meldung());
        }
    }
    if (!ctx_.fullAccess || startergebnis_ != Startergebnis::Fertig) return true;
    // A backup made after the last change leaves nothing to save.
    if (sicherungAktuell(meet_.isOpen() ? meet_.folder() : ctx_.archivFolder())) return true;

    QString text;
    if (meet_.isOpen())
        text = QStringLiteral("Bitte erstellen Sie eine Sicherheitskopie des Verzeichnisses\n") + meet_.folder() +
               QStringLiteral("\nund der evtl. benutzten Archive!");
    else
        text = QStringLiteral("Bitte erstellen Sie eine Sicherheitskopie\nder evtl. benutzten Archive!");
    text += QStringLiteral("\n\nDaten sichern ?");

    const int antwort = ZeigeMeldung(text, 3, 3, skJa, skNein, skAbbruch, 0, 'W', 2, mrNein, true);
    if (antwort == mrAbbruch) return false;
    if (antwort == mrJa) {
        QCoreApplication::processEvents();
        if (haken_.datensicherungErstellen) haken_.datensicherungErstellen();
        else
            ZeigeMeldung(QStringLiteral("Die Datensicherung steht in dieser Programmversion\nnoch nicht zur Verfügung.\n\n"
                                        "Bitte sichern Sie den Datenordner\n") +
                             ctx_.dataFolder + QStringLiteral("\nselbst."),
                         1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
        QCoreApplication::processEvents();
    }
    return true;
}

} // namespace wellar
