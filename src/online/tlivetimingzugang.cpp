#include "tlivetimingzugang.h"
#include "satzrueckschrieb.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "feldart.h"
#include "hinweis.h"
#include "meet.h"
#include "paths.h"
#include "scaling.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <algorithm>

namespace wellar {

namespace {

// The characters of the program's path in Liveticker.ini.
constexpr int kProgrammPfadLaenge = 120;

QLabel* rot(QLabel* l) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    l->setPalette(p);
    return l;
}

} // namespace

TLivetimingZugang::TLivetimingZugang(const QString& programmOrdner, Meet* meet, QWidget* parent,
                                     const FtpPasswortSpeicher& speicher)
    : QDialog(parent), programmOrdner_(programmOrdner), meet_(meet), speicher_(speicher) {
    setObjectName(QStringLiteral("LivetimingZugang"));
    setWindowTitle(QStringLiteral("Zugangsdaten Livetiming"));
    auto* haupt = new QVBoxLayout(this);
    auto* raster = new QGridLayout;
    haupt->addLayout(raster);

    Servername = benannt(new QLineEdit(kLivetimingServer, this), "Servername");
    Servername->setMaxLength(60);
    Servername->hide();
    Datenbank = benannt(new QLineEdit(QStringLiteral("livetiming_data"), this), "Datenbank");
    Datenbank->setMaxLength(60);
    Datenbank->hide();
    Username = benannt(new QLineEdit(this), "Username");
    Username->setMaxLength(60);
    Passwort = benannt(new QLineEdit(this), "Passwort");
    Passwort->setMaxLength(60);
    Passwort->setEchoMode(QLineEdit::Password);
    ProgrammPfad = benannt(new QLineEdit(this), "ProgrammPfad");
    ProgrammPfad->setMaxLength(60);
    VeranID = benannt(new ui::Wertfeld(this), "VeranID");
    ui::deklariereFeld(VeranID, ui::Feldart::Ganzzahl, QStringLiteral("0999;0; "));
    for (QLineEdit* e : {Servername, Datenbank, Username, Passwort, ProgrammPfad}) ui::deklariereFeld(e, ui::Textart::Text);
    Label6 = benannt(new QLabel(QStringLiteral("Keine Veranstaltung ausgewählt !"), this), "Label6");
    Label6->setAutoFillBackground(true);
    QPalette gelb = Label6->palette();
    gelb.setColor(QPalette::Window, Qt::yellow);
    Label6->setPalette(gelb);

    SpeedButton1 = benannt(new QToolButton(this), "SpeedButton1");
    SpeedButton1->setCheckable(true);
    SpeedButton1->setChecked(true);
    connect(SpeedButton1, &QToolButton::toggled, this,
            [this](bool an) { Passwort->setEchoMode(an ? QLineEdit::Password : QLineEdit::Normal); });
    SpeedButton2 = benannt(new QToolButton(this), "SpeedButton2");
    for (auto [b, bild] : {std::pair{SpeedButton1, "schloss.bmp"}, std::pair{SpeedButton2, "speed_open.bmp"}}) {
        const QString datei = ui::viewSizeDatei(QString::fromLatin1(bild));
        if (!datei.isEmpty()) b->setIcon(QIcon(datei));
        else b->setText(QStringLiteral("..."));
    }
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });

    raster->addWidget(rot(new QLabel(QStringLiteral("Username"), this)), 0, 0);
    raster->addWidget(Username, 0, 1);
    raster->addWidget(rot(new QLabel(QStringLiteral("Passwort"), this)), 1, 0);
    raster->addWidget(Passwort, 1, 1);
    raster->addWidget(SpeedButton1, 1, 2);
    raster->addWidget(rot(new QLabel(QStringLiteral("Programmpfad"), this)), 2, 0);
    raster->addWidget(ProgrammPfad, 2, 1);
    raster->addWidget(SpeedButton2, 2, 2);
    LabelVeranID = new QLabel(QStringLiteral("Veranstaltungs-ID"), this);
    raster->addWidget(LabelVeranID, 3, 0);
    raster->addWidget(VeranID, 3, 1);
    raster->addWidget(Label6, 4, 1);
    Zugangsdaten_beantragen = benannt(new QPushButton(QStringLiteral("Zugangsdaten  beantragen"), this),
                                      "Zugangsdaten_beantragen");
    Zugangsdaten_beantragen->hide();
    raster->addWidget(Zugangsdaten_beantragen, 5, 1);
    connect(Zugangsdaten_beantragen, &QPushButton::clicked, this, [this] { Zugangsdaten_beantragenClick(); });

    auto* knoepfe = new QHBoxLayout;
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), this), "SchalterOK");
    ui::setzeSchalterKind(SchalterOK, skOK);
    SchalterOK->setDefault(true);
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), this), "SchalterAbbruch");
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    SchalterHilfe = benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "SchalterHilfe");
    ui::setzeSchalterKind(SchalterHilfe, skHilfe);
    knoepfe->addWidget(SchalterOK);
    knoepfe->addWidget(SchalterAbbruch);
    knoepfe->addWidget(SchalterHilfe);
    haupt->addLayout(knoepfe);
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(SchalterHilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("Livetiming_Zugang")); });
}

void TLivetimingZugang::Scalieren() { ui::Scalieren(this); }

void TLivetimingZugang::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TLivetimingZugang::FormActivate() {
    Username->clear();
    if (auto d = online::leseLiveticker(programmOrdner_, speicher_)) {
        Servername->setText(d->Servername);
        Datenbank->setText(d->Datenbank);
        Username->setText(d->Username);
        Passwort->setText(d->Passwort);
        // A path the browse button chose may be longer than what the field takes when
        // typed: shown (and stored again) whole, never cut to the field's length.
        if (d->Programm.size() > ProgrammPfad->maxLength()) ProgrammPfad->setMaxLength(int(d->Programm.size()));
        ProgrammPfad->setText(d->Programm);
    }
    const bool offen = meet_ && meet_->isOpen();
    if (offen) {
        // The number as the meet holds it now: another station may have set it since
        // this one opened the meet.
        titelGelesen_ = meet_->titelSatz();
        meet_->puffer().titel.LivetimingNr = titelGelesen_.LivetimingNr;
        VeranID->setText(QString::number(titelGelesen_.LivetimingNr.get()));
    }
    VeranID->setVisible(offen);
    LabelVeranID->setVisible(true);
    Label6->setVisible(!offen);
    const bool ohneBenutzer = Username->text().trimmed().isEmpty();
    if (ohneBenutzer) {
        LabelVeranID->hide();
        Label6->hide();
        VeranID->hide();
    }
    Zugangsdaten_beantragen->setVisible(ohneBenutzer);
    AusgangStopp = false;
}

void TLivetimingZugang::SchalterOKClick() {
    if (!VeranID->isHidden() && meet_ && meet_->isOpen()) {
        const auto nr = VeranID->wert();
        if (!nr) return;
        const int16_t gezeigt = titelGelesen_.LivetimingNr.get();
        const auto eingegeben = int16_t(nr->trimmed().toInt());
        // Written only when changed, and only this field over the title as the dialog
        // read it: a number another station stored meanwhile is not overwritten unseen.
        if (eingegeben != gezeigt) {
            VeranstaltungTitSatz gelesen = titelGelesen_, neu = titelGelesen_, jetzt{};
            neu.LivetimingNr = eingegeben;
            const Rueckschrieb r = schreibeUeberGelesenes(meet_->titelDatei(), 0, gelesen, neu, aufbauTitelsatz(), &jetzt);
            titelGelesen_ = jetzt;
            meet_->puffer().titel.LivetimingNr = jetzt.LivetimingNr;
            if (r == Rueckschrieb::Abgewiesen) {
                // The dialog stays open with the number as it is now.
                VeranID->setText(QString::number(jetzt.LivetimingNr.get()));
                zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: die Veranstaltungs-ID %1 "
                                                                       "(gespeichert ist jetzt %2)")
                                                            .arg(eingegeben)
                                                            .arg(jetzt.LivetimingNr.get())));
                return;
            }
        }
    }
    LivetickerIniDaten.Servername = Servername->text().trimmed().left(60);
    LivetickerIniDaten.Datenbank = Datenbank->text().trimmed().left(60);
    LivetickerIniDaten.Username = Username->text().trimmed().left(60);
    LivetickerIniDaten.Passwort = Passwort->text().trimmed().left(60);
    LivetickerIniDaten.Programm = ProgrammPfad->text().trimmed().left(kProgrammPfadLaenge);
    if (LivetickerIniDaten.vollstaendig()) {
        QString fehler;
        if (!online::schreibeLiveticker(programmOrdner_, LivetickerIniDaten, speicher_, &fehler)) {
            zeigeFehler(QStringLiteral("Die Zugangsdaten konnten nicht gespeichert werden.\n\n") + fehler);
            return;
        }
        accept();
        return;
    }
    if (ZeigeMeldung(QStringLiteral("Bleibt ein rot markiertes Feld leer,\nwerden   a l l e   Daten gelöscht.\n\nAlle Daten löschen ?"),
                     2, 2, skJa, skNein, 0, 0, 'W', 3, mrNein, true) == mrJa) {
        QString fehler;
        if (!online::loescheLiveticker(programmOrdner_, &fehler)) {
            zeigeFehler(QStringLiteral("Die Zugangsdaten konnten nicht gelöscht werden.\n\n") + fehler);
            return;
        }
        accept();
        return;
    }
    AusgangStopp = true;  // stays open for the correction
}

void TLivetimingZugang::Zugangsdaten_beantragenClick() {
    zeigeHinweis(QStringLiteral("Bitte beachten Sie Ihr E-Mail-Programm !\n\nEs wird versucht, eine E-Mail zu schreiben."), 1);
    QUrl mail(QStringLiteral("mailto:") + kLivetimingBetreiber);
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("subject"), QStringLiteral("Zugangsdaten LiveTicker"));
    mail.setQuery(q);
    if (!oeffneUrl(mail)) zeigeFehler(QStringLiteral("Das E-Mail-Programm konnte nicht gestartet werden !"));
}

void TLivetimingZugang::SpeedButton2Click() {
    const QString datei =
        programmWahl ? programmWahl()
                     : QFileDialog::getOpenFileName(
                           this, QString(),
                           joinPath(resolvePath(joinPath(programmOrdner_, QStringLiteral("Tools"))), QStringLiteral("Sulvano")),
                           QStringLiteral("Programme  (sulvano Sulvano *.EXE)|alle Dateien  (*)").replace(QLatin1Char('|'), QStringLiteral(";;")));
    if (datei.isEmpty()) return;
    // Liveticker.ini keeps 120 characters of the path: a longer one would be a wrong path.
    if (datei.size() > kProgrammPfadLaenge) {
        zeigeFehler(QStringLiteral("Der Programmpfad ist zu lang !\n\nLiveticker.ini nimmt höchstens %1 Zeichen auf:\n%2")
                        .arg(kProgrammPfadLaenge)
                        .arg(datei));
        return;
    }
    ProgrammPfad->setMaxLength(std::max(ProgrammPfad->maxLength(), int(datei.size())));
    ProgrammPfad->setText(datei);
}

void LivetimingMenue(const QString& name, const LivetimingUmgebung& u) {
    const QString n = name.startsWith(QLatin1String("M2_")) ? name.mid(3) : name;
    if (n == QLatin1String("LivetimingZugangsdaten1")) {
        TLivetimingZugang d(u.programmOrdner, u.meet, u.fenster, u.speicher);
        d.Scalieren();
        d.exec();
        if (u.menueAktualisieren) u.menueAktualisieren();
    } else if (n == QLatin1String("LivetimingVeranstaltungeinrichten1")) {
        // Certificates are checked: no advice to ignore certificate errors.
        if (ZeigeMeldung(QStringLiteral("Bitte stellen Sie eine Verbindung\nmit dem Internet her."), 2, 1, skOK, skAbbruch, 0,
                         0, 'I', 3, mrOK, true) != mrOK)
            return;
        if (!oeffneUrl(QUrl(kLivetimingAdminSeite)))
            zeigeFehler(QStringLiteral("Der Internet-Browser konnte nicht gestartet werden !"));
    } else if (n == QLatin1String("LivetimingDatenbertragung2")) {
        online::Uebergabe g;
        g.programmOrdner = u.programmOrdner;
        g.veranstaltungsordner = u.meet ? u.meet->folder() : QString();
        // The number as the meet holds it now, whichever station stored it.
        g.livetimingNr = u.meet && u.meet->isOpen() ? u.meet->titelSatz().LivetimingNr.get() : 0;
        g.speicher = u.speicher;
        g.starte = u.starte;
        online::uebergabeAnSulvano(g);
    } else {
        zeigeHinweis(kNochNichtVerfuegbar);
    }
}

} // namespace wellar
