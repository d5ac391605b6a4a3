#include "neueveranstaltung.h"
#include "neueveranstaltungbau.h"

#include "recordfile.h"
#include "context.h"
#include "eingabefelder.h"
#include "feldart.h"
#include "hinweis.h"
#include "paths.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace wellar::meet {

using namespace seitenbau;

// ---- Page 7: FTP access of the meet's web page

void TNeueVeranstaltung::baueSeiteHomepage() {
    auto* seite = new QWidget;
    auto* aussen = new QHBoxLayout(seite);
    auto* l = new QVBoxLayout;
    auto* hp = new QHBoxLayout;
    hp->addWidget(label(QStringLiteral(" Veranstaltungs-\n homepage")));
    Schalter_Homepage_einrichten = knopf("Schalter_Homepage_einrichten", QStringLiteral("einrichten"));
    hp->addWidget(Schalter_Homepage_einrichten);
    hp->addWidget(label(QStringLiteral(" (alternativ zum Livetiming) ")));
    hp->addStretch();
    l->addLayout(hp);
    auto* zugang = new QGroupBox(QStringLiteral(" ftp-Zugangsdaten "));
    auto* g = new QGridLayout(zugang);
    E_Host = edit("E_Host", 80);
    E_User = edit("E_User", 80);
    E_Passwort = edit("E_Passwort", 80);
    E_Port = edit<ui::Wertfeld>("E_Port", 5);
    ui::deklariereFeld(E_Port, ui::Feldart::Ganzzahl, kMaskePort);
    E_Port->setText(QStringLiteral("21"));
    E_Verzeichnis = edit("E_Verzeichnis", 80);
    const auto schloss = [this](const char* name, QLineEdit* feld) {
        auto* b = new QToolButton;
        b->setObjectName(QLatin1String(name));
        b->setCheckable(true);
        b->setChecked(true);
        b->setText(QStringLiteral("*"));
        b->setFocusPolicy(Qt::NoFocus);
        feld->setEchoMode(QLineEdit::Password);
        connect(b, &QToolButton::toggled, this,
                [feld](bool unten) { feld->setEchoMode(unten ? QLineEdit::Password : QLineEdit::Normal); });
        return b;
    };
    SpeedButton1 = schloss("SpeedButton1", E_User);
    SpeedButton2 = schloss("SpeedButton2", E_Passwort);
    int r = 0;
    g->addWidget(label(QStringLiteral(" Host-Name")), r, 0);
    g->addWidget(E_Host, r++, 1);
    g->addWidget(label(QStringLiteral(" Benutzername")), r, 0);
    g->addWidget(E_User, r, 1);
    g->addWidget(SpeedButton1, r++, 2);
    g->addWidget(label(QStringLiteral(" Passwort")), r, 0);
    g->addWidget(E_Passwort, r, 1);
    g->addWidget(SpeedButton2, r++, 2);
    g->addWidget(label(QStringLiteral(" Port")), r, 0);
    g->addWidget(E_Port, r++, 1);
    g->addWidget(label(QStringLiteral(" Ziel-Verzeichnis")), r, 0);
    g->addWidget(E_Verzeichnis, r++, 1);
    auto* protokoll = new QHBoxLayout;
    protokoll->addWidget(label(QStringLiteral(" Protokoll")));
    ftp = new QRadioButton(QStringLiteral("ftp"));
    ftp->setObjectName(QStringLiteral("ftp"));
    sftp = new QRadioButton(QStringLiteral("sftp"));
    sftp->setObjectName(QStringLiteral("sftp"));
    ftps = new QRadioButton(QStringLiteral("ftps"));
    ftps->setObjectName(QStringLiteral("ftps"));
    ftp->setChecked(true);
    protokoll->addWidget(ftp);
    protokoll->addWidget(ftps);
    protokoll->addWidget(sftp);
    protokoll->addStretch();
    g->addLayout(protokoll, r++, 0, 1, 3);
    l->addWidget(zugang);
    auto* upload = new QGroupBox(QStringLiteral(" ftp-Upload "));
    auto* ul = new QHBoxLayout(upload);
    CheckFtpImHintergrund = check("CheckFtpImHintergrund", QStringLiteral(" im Hintergrund"));
    ul->addWidget(CheckFtpImHintergrund);
    l->addWidget(upload);
    auto* lokal = new QHBoxLayout;
    lokal->addWidget(label(QStringLiteral(" lokales\n Stamm-Verzeichnis")));
    StatikOrdner2 = label(QString());
    StatikOrdner2->setObjectName(QStringLiteral("StatikOrdner2"));
    E_lokales_Stammverzeichnis = edit("E_lokales_Stammverzeichnis", 16);
    lokal->addWidget(StatikOrdner2);
    lokal->addWidget(E_lokales_Stammverzeichnis);
    lokal->addStretch();
    l->addLayout(lokal);
    l->addStretch();
    aussen->addLayout(l, 1);
    Gruppe_ftp_reset = resetGruppe("Gruppe_ftp_reset", QStringLiteral("ftp-Zugangsdaten\naus Standardeinstellungen"),
                                   Schalter_ftp_reset, "Schalter_ftp_reset");
    Gruppe_ftp_reset->setVisible(true);
    aussen->addWidget(Gruppe_ftp_reset, 0, Qt::AlignTop);
    TabbedNotebook1->addTab(seite, QStringLiteral(" Homepage "));
}

std::optional<FtpZugang> TNeueVeranstaltung::ftpZugang() {
    const auto port = E_Port->wert();
    if (!port) return std::nullopt;
    FtpZugang z;
    z.host = E_Host->text();
    z.benutzer = E_User->text();
    z.passwort = E_Passwort->text();
    z.verzeichnis = E_Verzeichnis->text();
    z.port = *port;
    z.sftp = sftp->isChecked();
    z.ftps = ftps->isChecked();
    z.hintergrund = CheckFtpImHintergrund->isChecked();
    // Shown with '/' as every path on this system; ftp.ini keeps the '\\' that other
    // workstations read.
    z.lokalesStammverzeichnis = QString(E_lokales_Stammverzeichnis->text()).replace(QLatin1Char('/'), QLatin1Char('\\'));
    return z;
}

void TNeueVeranstaltung::setzeFtpZugang(const FtpZugang& z) {
    E_Host->setText(z.host);
    E_User->setText(z.benutzer);
    E_Passwort->setText(z.passwort);
    E_Verzeichnis->setText(z.verzeichnis);
    E_Port->setText(z.port);
    (z.sftp ? sftp : z.ftps ? ftps : ftp)->setChecked(true);
}

void TNeueVeranstaltung::Lade_FTP_Daten() {
    geladenesFtpPasswort.reset();
    E_lokales_Stammverzeichnis->setText(QStringLiteral("Kiosk/"));
    const QString datei = modus() == DialogModus::Neu ? joinPath(ctx_.veranFolder(), kFtpStd)
                                                      : joinPath(joinPath(ctx_.veranFolder(), satz.Ordner), kFtpIni);
    try {
        const auto z = leseFtpDatei(datei, passwortSpeicher);
        if (!z) return;
        setzeFtpZugang(*z);
        geladenesFtpPasswort = z->passwort;
        CheckFtpImHintergrund->setChecked(z->hintergrund);
        E_lokales_Stammverzeichnis->setText(QString(z->lokalesStammverzeichnis).replace(QLatin1Char('\\'), QLatin1Char('/')));
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
}

bool TNeueVeranstaltung::Speichere_FTP_Daten() {
    if (modus() == DialogModus::Kopieren || modus() == DialogModus::Verschieben) return true;
    const QString datei = joinPath(resolvePath(joinPath(ctx_.veranFolder(), satz.Ordner)), kFtpIni);
    QString fehler;
    const auto zugang = ftpZugang();
    if (!zugang) return false;
    if (!schreibeFtpDatei(datei, *zugang, &fehler, geladenesFtpPasswort)) {
        zeigeFehler(fehler);
        return false;
    }
    return true;
}

void TNeueVeranstaltung::Schalter_ftp_resetClick() {
    try {
        const auto z = leseFtpDatei(joinPath(ctx_.veranFolder(), kFtpStd), passwortSpeicher);
        if (z) setzeFtpZugang(*z);
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    }
}

} // namespace wellar::meet
