#include "tftp_upload.h"

#include "benannt.h"
#include "feldart.h"
#include "hinweis.h"
#include "paths.h"
#include "scaling.h"
#include "texte.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace wellar {

namespace {

QString ohneBlanks(const QString& s) {
    QString r = s;
    r.remove(QLatin1Char(' '));
    return r;
}

void nachrichten() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

QToolButton* schlossKnopf(QWidget* parent, QLineEdit* feld, const char* name) {
    auto* b = benannt(new QToolButton(parent), name);
    b->setCheckable(true);
    b->setChecked(true);
    const QString bild = ui::viewSizeDatei(QStringLiteral("schloss.bmp"));
    if (!bild.isEmpty()) b->setIcon(QIcon(bild));
    else b->setText(QStringLiteral("*"));
    b->setToolTip(QStringLiteral("verdeckt / lesbar"));
    QObject::connect(b, &QToolButton::toggled, feld,
                     [feld](bool an) { feld->setEchoMode(an ? QLineEdit::Password : QLineEdit::Normal); });
    return b;
}

} // namespace

Tftp_Upload::Tftp_Upload(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ftp_Upload"));
    setWindowTitle(QStringLiteral("ftp-Upload"));
    // No close box: the dialog ends through its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(375, 313);

    auto* haupt = new QVBoxLayout(this);
    auto* raster = new QGridLayout;
    haupt->addLayout(raster);
    int zeile = 0;
    auto feld = [&](const QString& titel, const char* name, int laenge) {
        auto* e = benannt(new QLineEdit(this), name);
        e->setMaxLength(laenge);
        raster->addWidget(new QLabel(titel, this), zeile, 0);
        raster->addWidget(e, zeile, 1);
        ++zeile;
        return e;
    };
    E_Host = feld(QStringLiteral(" Host-Name"), "E_Host", 80);
    E_User = feld(QStringLiteral(" Benutzername"), "E_User", 80);
    E_User->setEchoMode(QLineEdit::Password);
    SpeedButton1 = schlossKnopf(this, E_User, "SpeedButton1");
    raster->addWidget(SpeedButton1, zeile - 1, 2);
    E_Passwort = feld(QStringLiteral(" Passwort"), "E_Passwort", 80);
    E_Passwort->setEchoMode(QLineEdit::Password);
    SpeedButton2 = schlossKnopf(this, E_Passwort, "SpeedButton2");
    raster->addWidget(SpeedButton2, zeile - 1, 2);
    E_Port = feld(QStringLiteral(" Port"), "E_Port", 5);
    E_Port->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]{0,5}")), E_Port));
    E_Port->setText(QStringLiteral("21"));
    E_Verzeichnis = feld(QStringLiteral(" Ziel-Verzeichnis"), "E_Verzeichnis", 80);

    auto* protokolle = new QHBoxLayout;
    ftp = benannt(new QRadioButton(QStringLiteral("ftp"), this), "ftp");
    ftps = benannt(new QRadioButton(QStringLiteral("ftps"), this), "ftps");
    sftp = benannt(new QRadioButton(QStringLiteral("sftp"), this), "sftp");
    ftp->setChecked(true);
    ftps->setToolTip(QStringLiteral("ftp mit verschlüsselter Verbindung (TLS)"));
    ftp->setToolTip(QStringLiteral("unverschlüsselt: nur für Server ohne TLS"));
    protokolle->addWidget(ftp);
    protokolle->addWidget(ftps);
    protokolle->addWidget(sftp);
    protokolle->addStretch();
    raster->addWidget(new QLabel(QStringLiteral(" Protokoll"), this), zeile, 0);
    raster->addLayout(protokolle, zeile++, 1);

    CheckFtpImHintergrund = benannt(new QCheckBox(QStringLiteral(" im Hintergrund   (bis Sitzungsende)"), this),
                                    "CheckFtpImHintergrund");
    raster->addWidget(new QLabel(QStringLiteral(" ftp-Upload"), this), zeile, 0);
    raster->addWidget(CheckFtpImHintergrund, zeile++, 1);

    auto* stamm = new QHBoxLayout;
    // Shown with '/' as every path on this system; the settings lines keep the '\\'
    // that other workstations read.
    stamm->addWidget(new QLabel(QStringLiteral("... / Export / "), this));
    E_lokales_Stammverzeichnis = benannt(new QLineEdit(this), "E_lokales_Stammverzeichnis");
    E_lokales_Stammverzeichnis->setMaxLength(16);
    stamm->addWidget(E_lokales_Stammverzeichnis);
    raster->addWidget(new QLabel(QStringLiteral(" lokales Stamm-Verzeichnis"), this), zeile, 0);
    raster->addLayout(stamm, zeile++, 1);

    Gauge1 = benannt(new QProgressBar(this), "Gauge1");
    Gauge1->hide();
    haupt->addWidget(Gauge1);

    GruppeOK = benannt(new QGroupBox(QStringLiteral(" ftp-Upload"), this), "GruppeOK");
    auto* knoepfe = new QHBoxLayout(GruppeOK);
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), GruppeOK), "SchalterOK");
    ui::setzeSchalterKind(SchalterOK, skOK);
    SchalterOK->setDefault(true);
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), GruppeOK), "SchalterAbbruch");
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    knoepfe->addWidget(SchalterOK);
    knoepfe->addWidget(SchalterAbbruch);
    haupt->addWidget(GruppeOK);

    for (QLineEdit* e : {E_Host, E_User, E_Passwort, E_Verzeichnis, E_lokales_Stammverzeichnis}) ui::deklariereFeld(e, ui::Textart::Text);
    ui::deklariereFeld(E_Port, ui::Textart::Text);
    for (QLineEdit* e : {E_Host, E_User, E_Passwort, E_Port, E_Verzeichnis})
        connect(e, &QLineEdit::textChanged, this, [this] { SetzeSchalterOK(); });
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, [this] { SchalterAbbruchClick(); });
    hide();
}

void Tftp_Upload::Scalieren() { ui::Scalieren(this); }

void Tftp_Upload::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    GruppeOK->setTitle(nurDaten ? QStringLiteral(" ftp-Daten ") : QStringLiteral(" ftp-Upload"));
    Gauge1->hide();
    SetzeSchalterOK();
    SchalterAbbruch->setEnabled(true);
}

void Tftp_Upload::DatenSetzen(const QStringList& d, bool hintergrund) {
    auto zeile = [&d](int i) { return i < d.size() ? d[i] : QString(); };
    E_Host->setText(zeile(0).trimmed());
    E_User->setText(zeile(1).trimmed());
    E_Passwort->setText(zeile(2).trimmed());
    E_Port->setText(zeile(3).trimmed());
    E_Verzeichnis->setText(zeile(4).trimmed());
    switch (online::protokollAusText(zeile(5))) {
    case online::Protokoll::Sftp: sftp->setChecked(true); break;
    case online::Protokoll::Ftps: ftps->setChecked(true); break;
    default: ftp->setChecked(true); break;
    }
    hintergrund_ = hintergrund;
    CheckFtpImHintergrund->setChecked(hintergrund);
    E_lokales_Stammverzeichnis->setText(zeile(6).left(50).mid(7).replace(u'\\', u'/'));
}

QStringList Tftp_Upload::UebernehmeFtpDaten() const {
    const online::Protokoll p = sftp->isChecked()   ? online::Protokoll::Sftp
                                : ftps->isChecked() ? online::Protokoll::Ftps
                                                    : online::Protokoll::Ftp;
    // A blank inside the target folder belongs to it (the upload goes there so): only the
    // blanks around it go, so that OK without a change keeps the folder that was stored.
    return {ohneBlanks(E_Host->text()),     ohneBlanks(E_User->text()),
            ohneBlanks(E_Passwort->text()), ohneBlanks(E_Port->text()),
            TrimBlanks(E_Verzeichnis->text()), online::protokollText(p),
            QStringLiteral("Export\\") + ohneBlanks(E_lokales_Stammverzeichnis->text()).replace(u'/', u'\\')};
}

void Tftp_Upload::SetzeSchalterOK() {
    if (laeuft_) return;
    SchalterOK->setEnabled(!ohneBlanks(E_Host->text()).isEmpty() && !ohneBlanks(E_User->text()).isEmpty() &&
                           !ohneBlanks(E_Passwort->text()).isEmpty() && !ohneBlanks(E_Port->text()).isEmpty());
}

void Tftp_Upload::starte(const QStringList& ftpdaten, bool hintergrund, const QStringList& dateien, bool nurDatenModus,
                         bool okMeldungPflicht, Verlaufsanzeige verlauf) {
    DatenSetzen(ftpdaten, hintergrund);
    ftpListe = dateien;
    nurDaten = nurDatenModus;
    Verlauf = std::move(verlauf);
    if (nurDaten) {
        exec();
        return;
    }
    // Shown to upload, the access is taken over (into the window's upload settings, until
    // the program ends) only once the upload went well (SchalterOKClick); an upload that
    // fails keeps nothing.
    ui::nichtBehalten({E_Host, E_User, E_Passwort, E_Port, E_Verzeichnis, E_lokales_Stammverzeichnis},
                      QStringLiteral("Zugang für dieses Hochladen; behalten erst nach gelungenem Hochladen, bis zum Programmende"));
    if (ftpListe.isEmpty()) return;
    OKMeldungPflicht = okMeldungPflicht;
    if (hintergrund_ && SchalterOK->isEnabled()) SchalterOKClick();
    else exec();
}

void Tftp_Upload::SchalterOKClick() {
    if (nurDaten) {
        if (umgebung.uebernehmen) umgebung.uebernehmen(UebernehmeFtpDaten(), CheckFtpImHintergrund->isChecked());
        accept();
        return;
    }
    ftpFehler = false;
    laeuft_ = true;
    SchalterOK->setEnabled(false);
    SchalterAbbruch->setEnabled(false);

    online::Zugang z;
    z.host = E_Host->text();
    z.benutzer = E_User->text();
    z.passwort = E_Passwort->text();
    z.port = E_Port->text();
    z.verzeichnis = E_Verzeichnis->text();
    z.protokoll = sftp->isChecked() ? online::Protokoll::Sftp : ftps->isChecked() ? online::Protokoll::Ftps : online::Protokoll::Ftp;

    online::Hochladeoptionen o;
    const QString export_ = umgebung.exportOrdner ? umgebung.exportOrdner() : QString();
    const QString stamm = ohneBlanks(E_lokales_Stammverzeichnis->text());
    if (!export_.isEmpty()) o.lokalerStamm = stamm.isEmpty() ? export_ : resolvePath(joinPath(export_, stamm));
    o.knownHosts = umgebung.knownHosts;
    o.zertifikate = umgebung.zertifikate;
    o.nachrichten = nachrichten;
    const bool sichtbar = isVisible();
    o.fortschritt = [this](int nr, int anzahl) {
        Gauge1->setRange(0, anzahl);
        Gauge1->setValue(nr);
        Gauge1->setVisible(anzahl > 1);
        Gauge1->repaint();
        if (Verlauf) Verlauf(nr, anzahl);
    };
    // Only someone who sees the dialog can vouch for a new server key.
    if (sichtbar)
        o.neuerHostschluessel = [](const QString& host, const QString& abdruck) {
            return frageJaNein(online::hostschluesselFrage(host, abdruck), 2);
        };
    nachrichten();
    const online::Ergebnis e = online::ladeHoch(z, ftpListe, o);
    nachrichten();
    laeuft_ = false;
    Gauge1->hide();
    if (!e.ok()) {
        ftpFehler = true;
        zeigeFehler(e.meldung);
    } else {
        if (umgebung.uebernehmen) umgebung.uebernehmen(UebernehmeFtpDaten(), CheckFtpImHintergrund->isChecked());
        if (!(hintergrund_ && !OKMeldungPflicht)) zeigeHinweis(QStringLiteral("ftp-Upload\n\nerfolgreich !"), 3);
    }
    SchalterOK->setEnabled(!ftpFehler);
    SchalterAbbruch->setEnabled(true);
    nachrichten();
    if (!ftpFehler && sichtbar) accept();
}

void Tftp_Upload::SchalterAbbruchClick() {
    ftpFehler = false;
    QDialog::reject();
}

void Tftp_Upload::reject() {
    // Escape: refused while an upload runs or its failure is on screen.
    if (laeuft_ || ftpFehler) return;
    QDialog::reject();
}

void Tftp_Upload::closeEvent(QCloseEvent* e) {
    if (laeuft_ || ftpFehler) e->ignore();
    else QDialog::closeEvent(e);
}

} // namespace wellar
