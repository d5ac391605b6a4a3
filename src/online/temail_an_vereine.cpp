#include "temail_an_vereine.h"
#include "mailvereinehelfer.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "eingabe.h"
#include "feldart.h"
#include "hinweis.h"
#include "mailserver.h"
#include "meet.h"
#include "namenswahl.h"
#include "paths.h"
#include "rankings/tranglistenschluesseldlg.h"
#include "recordfile.h"
#include "scaling.h"
#include "sperren.h"
#include "texte.h"

#include <QApplication>
#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <future>

namespace wellar {

using namespace mailvereine;

// ---------------------------------------------------------------- companions

TnichteMailVereine::TnichteMailVereine(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("nichteMailVereine"));
    setWindowTitle(QStringLiteral("Vereine ohne eMail-Adresse"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Folgende Vereine haben keine E-Mail-Adresse angegeben:"), this));
    ListBox1 = benannt(new QListWidget(this), "ListBox1");
    ListBox1->setSortingEnabled(true);
    l->addWidget(ListBox1);
    auto* ende = knopf(QStringLiteral("&Ende"), "SchalterEnde", this);
    connect(ende, &QPushButton::clicked, this, &QDialog::accept);
    l->addWidget(ende, 0, Qt::AlignRight);
    resize(420, 420);
}

void TnichteMailVereine::Scalieren() { ui::Scalieren(this); }

TOffizielleAdressen::TOffizielleAdressen(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("OffizielleAdressen"));
    setWindowTitle(QStringLiteral("weitere eMail-Empfänger"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
    auto* l = new QVBoxLayout(this);
    auto* alt = new QGroupBox(QStringLiteral("Bisheriger Datenstamm"), this);
    auto* fa = new QFormLayout(alt);
    bisherigeBeschreibung = benannt(new QLineEdit(alt), "bisherigeBeschreibung");
    bisherigerName = benannt(new QLineEdit(alt), "bisherigerName");
    bisherigeAdresse = benannt(new QLineEdit(alt), "bisherigeAdresse");
    for (QLineEdit* e : {bisherigeBeschreibung, bisherigerName, bisherigeAdresse}) e->setReadOnly(true);
    fa->addRow(QStringLiteral("Beschreibung "), bisherigeBeschreibung);
    fa->addRow(QStringLiteral("Name "), bisherigerName);
    fa->addRow(QStringLiteral("E-Mail"), bisherigeAdresse);
    auto* neu = new QGroupBox(QStringLiteral("Neuer Datenstamm"), this);
    auto* fn = new QFormLayout(neu);
    neueBeschreibung = benannt(new QLineEdit(neu), "neueBeschreibung");
    neuerName = benannt(new QLineEdit(neu), "neuerName");
    neueAdresse = benannt(new QLineEdit(neu), "neueAdresse");
    for (QLineEdit* e : {neueBeschreibung, neuerName, neueAdresse}) ui::deklariereFeld(e, ui::Textart::Text);
    fn->addRow(QStringLiteral("Beschreibung "), neueBeschreibung);
    fn->addRow(QStringLiteral("Name "), neuerName);
    fn->addRow(QStringLiteral("E-Mail"), neueAdresse);
    l->addWidget(alt);
    l->addWidget(neu);
    l->addWidget(new QLabel(QStringLiteral("Änderungen gelten programmweit in allen Veranstaltungen !"), this));
    auto* k = new QHBoxLayout;
    SchalterLoeschen = knopf(QStringLiteral("Datenstamm löschen"), "SchalterLoeschen", this);
    SchalterOK = knopf(QStringLiteral("&OK"), "SchalterOK", this);
    SchalterAbbruch = knopf(QStringLiteral("&Abbruch"), "SchalterAbbruch", this);
    k->addWidget(SchalterLoeschen);
    k->addStretch();
    k->addWidget(SchalterOK);
    k->addWidget(SchalterAbbruch);
    l->addLayout(k);
    connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(SchalterLoeschen, &QPushButton::clicked, this, &TOffizielleAdressen::SchalterLoeschenClick);
    connect(neueAdresse, &QLineEdit::textChanged, this, &TOffizielleAdressen::neueAdresseChange);
}

void TOffizielleAdressen::Scalieren() { ui::Scalieren(this); }

void TOffizielleAdressen::setzeAlt(const OffiziellerEintrag& e) {
    bisherigeBeschreibung->setText(e.beschreibung);
    bisherigerName->setText(e.name);
    bisherigeAdresse->setText(e.adresse);
    neueBeschreibung->setText(e.beschreibung);
    neuerName->setText(e.name);
    neueAdresse->setText(e.adresse);
    FormActivate();
}

void TOffizielleAdressen::FormActivate() {
    SchalterLoeschen->setVisible(!bisherigeBeschreibung->text().isEmpty());
    neueAdresseChange();
}

void TOffizielleAdressen::neueAdresseChange() { SchalterOK->setEnabled(offizielleAdresseGueltig(neueAdresse->text())); }

void TOffizielleAdressen::SchalterLoeschenClick() {
    neueBeschreibung->clear();
    neuerName->clear();
    neueAdresse->clear();
    SchalterOK->setEnabled(true);
}

QString TOffizielleAdressen::ergebnis() const {
    return offiziellerEintrag(neueBeschreibung->text(), neueAdresse->text(), neuerName->text());
}

// ---------------------------------------------------------------- the dialog

TeMail_an_Vereine::TeMail_an_Vereine(Meet& meet, TnichteMailVereine* nichteMail, TOffizielleAdressen* offizielle,
                                     QWidget* parent)
    : QDialog(parent), meet_(meet), nichteMail_(nichteMail), offizielle_(offizielle) {
    setObjectName(QStringLiteral("eMail_an_Vereine"));
    setWindowTitle(QStringLiteral("E-Mail an Vereine"));
    // No close box: "&Ende" closes the dialog.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
    auto* haupt = new QVBoxLayout(this);
    Seiten = benannt(new QTabWidget(this), "PageControl1");
    haupt->addWidget(Seiten);
    auto* mail = new QWidget;
    auto* status = new QWidget;
    auto* einst = new QWidget;
    auto* server = new QWidget;
    Seiten->addTab(mail, QStringLiteral("        E-Mail        "));
    Seiten->addTab(status, QStringLiteral("  Sende-Status  "));
    Seiten->addTab(einst, QStringLiteral(" Einstellungen "));
    Seiten->addTab(server, QStringLiteral("       Server       "));
    baueMailSeite(mail);
    baueStatusSeite(status);
    baueEinstellungsSeite(einst);
    baueServerSeite(server);

    auto* unten = new QHBoxLayout;
    SchalterHilfe = knopf(QStringLiteral("&Hilfe"), "SchalterHilfe", this);
    SchalterSenden = knopf(QStringLiteral("&Senden"), "SchalterSenden", this);
    SchalterAbbruch = knopf(QStringLiteral("&Ende"), "SchalterAbbruch", this);
    unten->addWidget(SchalterHilfe);
    unten->addStretch();
    unten->addWidget(SchalterSenden);
    unten->addWidget(SchalterAbbruch);
    haupt->addLayout(unten);
    connect(SchalterHilfe, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("eMail_an_Vereine")); });
    connect(SchalterSenden, &QPushButton::clicked, this, &TeMail_an_Vereine::SchalterSendenClick);
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::accept);
    resize(980, 760);

    warte = [this](int sekunden) {
        // A timer wait: the window keeps painting, the remaining seconds counting down.
        QElapsedTimer uhr;
        uhr.start();
        Label32->setVisible(true);
        int zuletzt = -1;
        while (uhr.elapsed() <= qint64(sekunden) * 1000) {
            const int rest = int((qint64(sekunden) * 1000 - uhr.elapsed() + 500) / 1000);
            if (rest != zuletzt) {
                Label32->setText(QString::number(rest));
                zuletzt = rest;
            }
            QEventLoop schleife;
            QTimer::singleShot(50, &schleife, &QEventLoop::quit);
            schleife.exec();
        }
    };
    senden = [](const online::SmtpServer& s, const online::MailNachricht& n) {
        // The transfer runs beside the window thread, which keeps painting.
        auto f = std::async(std::launch::async, [s, n] { return online::sendeMail(s, n); });
        while (f.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
            QEventLoop schleife;
            QTimer::singleShot(20, &schleife, &QEventLoop::quit);
            schleife.exec();
        }
        return f.get();
    };
}

void TeMail_an_Vereine::Scalieren() {
    ui::Scalieren(this);
    if (nichteMail_) nichteMail_->Scalieren();
    if (offizielle_) offizielle_->Scalieren();
}

QString TeMail_an_Vereine::datenPfad(const QString& name) const { return joinPath(meet_.ctx().dataFolder, name); }

QString TeMail_an_Vereine::exportOrdner() const {
    const Sitzungsschalter& s = sitzungsschalter();
    return s.exportOrdner.isEmpty() ? meet_.diskPath(QStringLiteral("Export")) : s.exportOrdner;
}

void TeMail_an_Vereine::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!aktiviert_) FormActivate();
}

void TeMail_an_Vereine::reject() {
    // Esc must not close the dialog in the middle of a run.
    if (!laeuft_) QDialog::reject();
}

void TeMail_an_Vereine::FormActivate() {
    if (aktiviert_) return;
    // Patterns, the text's line lengths.
    SetzeStandardHints();
    SetzeHints();
    eMessageChange();
    // 50 blank further recipients.
    {
        QSignalBlocker b(CheckListBoxOffizielle);
        CheckListBoxOffizielle->clear();
        for (int i = 0; i < kMaxOffizielle; ++i) pruefEintrag(CheckListBoxOffizielle, QStringLiteral(" "), false);
    }
    // Server set of the last opening.
    SpeedButtonClick(leseServerwahl(meet_.ctx().dataFolder));
    // Templates.
    mitFehlermeldung([&] {
        const RecordFile<TeMailIniSatz> frm(datenPfad(kMailFormatDatei));
        frm.createIfMissing();
    });
    SetzeComboFormatvorlagen();
    // Clubs, read once.
    const bool tlModus = autom_Teilnehmerliste_pdf || autom_Teilnehmerliste_html;
    mitFehlermeldung([&] { vereine_ = leseVereinsliste(meet_, tlModus ? ausgewaehlteVereine : QSet<int>{}); });
    if (nichteMail_) {
        nichteMail_->ListBox1->clear();
        nichteMail_->ListBox1->addItems(vereine_.ohneAdresse);
    }
    for (const QString& name : vereine_.gewaehltOhneAdresse)
        ZeigeMeldung(keineMailadresseText(name), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    {
        QSignalBlocker b(ComboAuswahlVereine);
        ComboAuswahlVereine->clear();
        const QStringList seiten = vereinsSeiten(int(vereine_.mitAdresse.size()));
        ComboAuswahlVereine->addItems(seiten);
        ComboAuswahlVereine->setVisible(!seiten.isEmpty());
        if (!seiten.isEmpty()) ComboAuswahlVereine->setCurrentIndex(0);
    }
    mitFehlermeldung([&] {
        const auto tit = meet_.titelDatei();
        if (tit.exists() && tit.count() > 0) eSubj->setText(meet_.titelSatz().Veranstaltungsname.trimmed());
    });
    // The organiser's address as a blind copy box.
    QString ausrichter;
    mitFehlermeldung([&] {
        ausrichter = meet_.optionenSatz().AusreMail.trimmed().left(60);
    });
    if (!ausrichter.isEmpty()) {
        CheckBCCVeranstaltung->setText(QLatin1Char(' ') + ausrichter);
        CheckBCCVeranstaltung->setChecked(true);
        CheckBCCVeranstaltung->setVisible(true);
        Loesche_CheckBCCVeranstaltung_aus_eBCC();
    } else {
        CheckBCCVeranstaltung->setVisible(false);
        CheckBCCVeranstaltung->setChecked(false);
        CheckBCCVeranstaltung->setText(QString());
    }
    anhangBox[size_t(Anhangsart::VTeilnehmerlisteHTML)]->setChecked(autom_Teilnehmerliste_html);
    anhangBox[size_t(Anhangsart::VTeilnehmerlistePDF)]->setChecked(autom_Teilnehmerliste_pdf);
    SetzeVereinsliste();
    Setze_SchalterEntfernen();
    aktiviert_ = true;
    PruefeVereinsDateien();
}

// ---------------------------------------------------------------- server page

void TeMail_an_Vereine::SpeedButtonClick(int satz) {
    serverSatz_ = qBound(1, satz, 3);
    for (int i = 0; i < 3; ++i) {
        QFont f = font();
        if (i + 1 == serverSatz_) {
            f.setBold(true);
            f.setPointSizeF(f.pointSizeF() * 1.5);
        }
        SpeedButton[size_t(i)]->setFont(f);
        SpeedButton[size_t(i)]->setStyleSheet(i + 1 == serverSatz_ ? QStringLiteral("color: red;") : QString());
        SpeedButton[size_t(i)]->setChecked(i + 1 == serverSatz_);
    }
    for (QLineEdit* e : {eHost, eUser, ePass, eFromName, eFromMail}) e->clear();
    EPort->setCurrentIndex(0);
    CheckTLS->setChecked(false);
    SchalterSpeichern->setText(QStringLiteral("Daten (%1)\nspeichern").arg(serverSatz_));
    const QString pfad = datenPfad(mailServerDateiname(serverSatz_));
    mitFehlermeldung([&] { ServerDateiLesen(pfad); });
    schreibeServerwahl(meet_.ctx().dataFolder, serverSatz_);
}

void TeMail_an_Vereine::ServerDateiLesen(const QString& pfad) {
    const std::optional<MailServerSatz> s = leseMailServerSatz(pfad, speicher);
    if (!s) return;
    eBCCZusatz->clear();
    eHost->setText(s->host);
    eUser->setText(s->benutzer);
    ePass->setText(s->passwort);
    eFromName->setText(s->absenderName);
    eFromMail->setText(s->absenderAdresse);
    // By default the sender receives a blind copy of every mail.
    eBCC->setText(s->absenderAdresse);
    if (s->mitPause) SpinWartezeit->setValue(s->pause);
    if (s->mitPort) {
        EPort->setCurrentIndex(int(kMailPorts.indexOf(s->portText)));
        CheckTLS->setChecked(s->tls);
    }
    if (s->mitBcc) {
        eBCCZusatz->setText(s->bccZusatz);
        if (!s->bccZusatz.isEmpty()) eBCC->setText(eBCC->text() + QLatin1Char(',') + s->bccZusatz);
    }
    EPortChange();
}

void TeMail_an_Vereine::SchalterSpeichernClick() {
    if (ZeigeMeldung(QStringLiteral("Speichern stellt ein Sicherheitsrisiko dar !\n\nSollen Ihre Daten dennoch\n"
                                    "verschlüsselt gespeichert werden ?"),
                     2, 2, skJa, skNein, 0, 0, 'W', 3, mrNein, true) != mrJa)
        return;
    MailServerSatz s;
    s.host = eHost->text();
    s.benutzer = eUser->text();
    s.passwort = ePass->text();
    s.absenderName = eFromName->text();
    s.absenderAdresse = eFromMail->text();
    s.pause = SpinWartezeit->value();
    s.portText = EPort->currentText();
    s.tls = CheckTLS->isChecked();
    s.bccZusatz = eBCCZusatz->text();
    QString fehler;
    if (!schreibeMailServerSatz(datenPfad(mailServerDateiname(serverSatz_)), s, speicher, &fehler)) zeigeFehler(fehler);
    for (QLineEdit* e : {eHost, eUser, ePass, eFromName, eFromMail}) e->setText(e->text().trimmed());
}

void TeMail_an_Vereine::EPortChange() {
    const QString p = EPort->currentText();
    CheckTLS->setVisible(p == kMailPorts[1] || p == kMailPorts[2]);
    if (p == kMailPorts[1]) CheckTLS->setText(QStringLiteral(" SSL"));
    if (p == kMailPorts[2]) CheckTLS->setText(QStringLiteral(" TLS"));
}

void TeMail_an_Vereine::CheckUnverschluesseltClick() {
    const auto modus = CheckUnverschluesselt->isChecked() ? QLineEdit::Normal : QLineEdit::Password;
    for (QLineEdit* e : {eHost, eUser, ePass}) e->setEchoMode(modus);
}

// ---------------------------------------------------------------- clubs

void TeMail_an_Vereine::SetzeVereinsliste() {
    const int anzahl = int(vereine_.mitAdresse.size());
    int von = 0, bis = anzahl;
    if (ComboAuswahlVereine->isVisibleTo(this) && ComboAuswahlVereine->count() > 0) {
        const int p = qMax(0, ComboAuswahlVereine->currentIndex());
        von = p * kVereineProSeite;
        bis = qMin(anzahl, von + kVereineProSeite);
    }
    const bool tlModus = autom_Teilnehmerliste_pdf || autom_Teilnehmerliste_html;
    // The list sorts the whole line, the mark "^" of the chosen clubs included.
    QList<std::pair<QString, int>> zeilen;
    for (int i = von; i < bis; ++i) {
        const VereinsEmpfaenger& v = vereine_.mitAdresse[size_t(i)];
        zeilen << std::make_pair((tlModus && v.gewaehlt ? QStringLiteral("^") : QString()) + v.zeile, v.satz);
    }
    QCollator c;
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(zeilen.begin(), zeilen.end(), [&c](const auto& a, const auto& b) { return c.compare(a.first, b.first) < 0; });
    QSignalBlocker b(CheckListBoxVereine);
    CheckListBoxVereine->clear();
    for (const auto& [zeile, satz] : zeilen) {
        const bool markiert = zeile.startsWith(QLatin1Char('^'));
        QListWidgetItem* it = pruefEintrag(CheckListBoxVereine, markiert ? zeile.mid(1) : zeile, tlModus ? markiert : true);
        it->setData(Qt::UserRole, satz);
    }
    const bool ohne = !vereine_.ohneAdresse.isEmpty();
    Panel3->setVisible(ohne);
    if (!ohne && nichteMail_ && nichteMail_->ListBox1->count() == 0) nichteMail_->ListBox1->addItem(kKeineVereineOhneMail);
}

void TeMail_an_Vereine::ComboAuswahlVereineChange() {
    SetzeVereinsliste();
    PruefeVereinsDateien();
}

void TeMail_an_Vereine::setzeListe(QListWidget* liste, int wie) {
    {
        QSignalBlocker b(liste);
        const bool nurMitAdresse = liste == CheckListBoxOffizielle;
        for (int i = 0; i < liste->count(); ++i) {
            QListWidgetItem* it = liste->item(i);
            if (nurMitAdresse && wie != 0 && !it->text().contains(QLatin1Char('@'))) continue;
            setze(it, wie == 1 ? true : wie == 0 ? false : !an(it));
        }
    }
    if (liste == CheckWeitereDateien)
        Setze_SchalterEntfernen();
    else
        PruefeVereinsDateien();
}

VereinsDateiteile TeMail_an_Vereine::dateiteile(const QListWidgetItem* it) const {
    return vereine_.dateiteile.teile(it->data(Qt::UserRole).toInt());
}

bool TeMail_an_Vereine::weitereEmpfaengerGewaehlt() const {
    for (int i = 0; i < CheckListBoxOffizielle->count(); ++i)
        if (an(CheckListBoxOffizielle->item(i))) return true;
    return false;
}

AnhangAuswahl TeMail_an_Vereine::anhangAuswahl() const {
    AnhangAuswahl w;
    for (size_t i = 0; i < size_t(kAnhangsarten); ++i) w.gewaehlt[i] = anhangBox[i]->isChecked();
    w.muster.clear();
    for (const MusterInfo& m : musterTabelle()) w.muster << anhangBox[size_t(m.art)]->toolTip();
    for (int i = 0; i < CheckWeitereDateien->count(); ++i)
        if (an(CheckWeitereDateien->item(i))) w.weitereDateien << CheckWeitereDateien->item(i)->text();
    return w;
}

void TeMail_an_Vereine::PruefeVereinsDateien() {
    int gewaehlt = 0;
    for (int i = 0; i < CheckListBoxVereine->count(); ++i) gewaehlt += an(CheckListBoxVereine->item(i)) ? 1 : 0;
    int weitere = 0;
    for (int i = 0; i < CheckListBoxOffizielle->count(); ++i) weitere += an(CheckListBoxOffizielle->item(i)) ? 1 : 0;
    AnzeigeV->setText(ausgewaehltText(gewaehlt));
    AnzeigeW->setText(ausgewaehltText(weitere));
    Dateipruefung p;
    mitFehlermeldung([&] {
        QList<VereinsDateiteile> vereine;
        for (int i = 0; i < CheckListBoxVereine->count(); ++i)
            if (an(CheckListBoxVereine->item(i))) vereine << dateiteile(CheckListBoxVereine->item(i));
        p = wellar::PruefeVereinsDateien(anhangAuswahl(), vereine, weitere > 0, Exportverzeichnis(exportOrdner()),
                                         leseDsvNamensDaten(meet_));
    });
    for (size_t i = 0; i < size_t(kAnhangsarten); ++i) anhangMarker[i]->setVisible(p.fehlt[i]);
    WarnungFehlendeDateien->setVisible(p.warnung);
}

void TeMail_an_Vereine::SchalterVormerkungenClick() {
    // One read of Vereine.Dat: the line of each record with its mark.
    QHash<QString, bool> vormerkung;
    mitFehlermeldung([&] {
        const auto d = meet_.vereineDatei();
        if (!d.exists()) return;
        for (const Vereinssatz& v : d.readAll()) vormerkung.insert(vereinsZeile(v), v.Vormerkung_MeldeBest);
    });
    {
        QSignalBlocker b(CheckListBoxVereine);
        for (int i = 0; i < CheckListBoxVereine->count(); ++i) {
            QListWidgetItem* it = CheckListBoxVereine->item(i);
            QString zeile = it->text();
            if (zeile.startsWith(QLatin1Char('^'))) zeile.remove(0, 1);
            const auto f = vormerkung.constFind(zeile);
            if (f != vormerkung.constEnd()) setze(it, *f);
        }
    }
    PruefeVereinsDateien();
}

void TeMail_an_Vereine::SchalterpassendeAnhaengeClick() {
    const AnhangAuswahl w = anhangAuswahl();
    const bool weitere = weitereEmpfaengerGewaehlt();
    mitFehlermeldung([&] {
        const Exportverzeichnis ex(exportOrdner());
        const DsvNamensDaten d = leseDsvNamensDaten(meet_);
        QSignalBlocker b(CheckListBoxVereine);
        for (int i = 0; i < CheckListBoxVereine->count(); ++i) {
            QListWidgetItem* it = CheckListBoxVereine->item(i);
            // With a further recipient checked every club marker shows, so no club stays.
            setze(it, !weitere && alleVereinsdateienDa(w, dateiteile(it), ex, d));
        }
    });
    PruefeVereinsDateien();
}

// ---------------------------------------------------------------- further recipients, files, text

void TeMail_an_Vereine::setzeAdressliste(const QStringList& eintraege) {
    {
        QSignalBlocker b(CheckListBoxOffizielle);
        CheckListBoxOffizielle->clear();
        for (const QString& e : eintraege) pruefEintrag(CheckListBoxOffizielle, e, false);
    }
    PruefeVereinsDateien();
}

void TeMail_an_Vereine::SchalterOffizielleBearbeitenClick() {
    QListWidgetItem* it = CheckListBoxOffizielle->currentItem();
    if (!it || !offizielle_) return;
    offizielle_->setzeAlt(zerlegeOffiziellenEintrag(it->text()));
    if (offizielle_->exec() != QDialog::Accepted) return;
    {
        QSignalBlocker b(CheckListBoxOffizielle);
        it->setText(offizielle_->ergebnis());
        if (!it->text().contains(QLatin1Char('@'))) setze(it, false);
    }
    PruefeVereinsDateien();
}

void TeMail_an_Vereine::fuegeWeitereDateienHinzu(const QStringList& dateien) {
    QStringList alle;
    QSet<QString> schon;
    QList<bool> haken;
    for (int i = 0; i < CheckWeitereDateien->count(); ++i) {
        alle << CheckWeitereDateien->item(i)->text();
        haken << an(CheckWeitereDateien->item(i));
        schon.insert(alle.last());
    }
    QHash<QString, bool> stand;
    for (int i = 0; i < alle.size(); ++i) stand.insert(alle[i], haken[i]);
    for (const QString& d : dateien) {
        const QString voll = QFileInfo(d).absoluteFilePath();
        if (schon.contains(voll)) continue;
        schon.insert(voll);
        alle << voll;
        stand.insert(voll, true);
    }
    sortiere(alle);
    {
        QSignalBlocker b(CheckWeitereDateien);
        CheckWeitereDateien->clear();
        for (const QString& d : alle) pruefEintrag(CheckWeitereDateien, d, stand.value(d));
    }
    Setze_Font_WeitereDateien();
    Setze_SchalterEntfernen();
}

void TeMail_an_Vereine::SchalterEntfernenClick() {
    {
        QSignalBlocker b(CheckWeitereDateien);
        for (int i = CheckWeitereDateien->count() - 1; i >= 0; --i)
            if (!an(CheckWeitereDateien->item(i))) delete CheckWeitereDateien->takeItem(i);
    }
    Setze_Font_WeitereDateien();
    Setze_SchalterEntfernen();
}

void TeMail_an_Vereine::Setze_SchalterEntfernen() {
    int gewaehlt = 0;
    for (int i = 0; i < CheckWeitereDateien->count(); ++i) gewaehlt += an(CheckWeitereDateien->item(i)) ? 1 : 0;
    SchalterEntfernen->setEnabled(gewaehlt < CheckWeitereDateien->count());
    AnzeigeD->setText(ausgewaehltText(gewaehlt));
}

void TeMail_an_Vereine::Setze_Font_WeitereDateien() {
    // The longest entry should fit: the font shrinks in steps of 2 % down to 70 %.
    QFont f = Seiten->font();
    const double basis = f.pointSizeF() > 0 ? f.pointSizeF() : 9.0;
    const int breite = CheckWeitereDateien->viewport()->width() - 20;
    int prozent = 100;
    for (int i = 0; i < CheckWeitereDateien->count() && prozent > 70; ++i) {
        while (prozent > 70) {
            f.setPointSizeF(basis * prozent / 100.0);
            if (QFontMetrics(f).horizontalAdvance(CheckWeitereDateien->item(i)->text()) <= breite) break;
            prozent -= 2;
        }
    }
    f.setPointSizeF(basis * qMax(prozent, 70) / 100.0);
    CheckWeitereDateien->setFont(f);
}

void TeMail_an_Vereine::eMessageChange() {
    const QStringList zeilen = eMessage->toPlainText().split(QLatin1Char('\n'));
    const QStringList kurz = kuerzeTextzeilen(zeilen);
    if (kurz == zeilen) return;
    QSignalBlocker b(eMessage);
    eMessage->setPlainText(kurz.join(QLatin1Char('\n')));
    eMessage->moveCursor(QTextCursor::End);
}

void TeMail_an_Vereine::Loesche_CheckBCCVeranstaltung_aus_eBCC() {
    const QString adresse = CheckBCCVeranstaltung->text().trimmed().toUpper();
    if (!adresse.isEmpty() && eBCC->text().toUpper().contains(adresse)) CheckBCCVeranstaltung->setChecked(false);
}

// ---------------------------------------------------------------- patterns and templates

void TeMail_an_Vereine::SetzeStandardHints() {
    const QStringList s = standardMuster();
    for (int i = 0; i < kMuster; ++i) musterEdit[size_t(i)]->setText(s[i]);
}

void TeMail_an_Vereine::SetzeHints() {
    for (int i = 0; i < kMuster; ++i)
        anhangBox[size_t(musterTabelle()[size_t(i)].art)]->setToolTip(musterEdit[size_t(i)]->text());
}

bool TeMail_an_Vereine::EditEinstellungenExit(int index) {
    const QString fehler = pruefeMuster(index, musterEdit[size_t(index)]->text());
    if (!fehler.isEmpty()) {
        ZeigeMeldung(fehler, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return false;
    }
    SetzeHints();
    return true;
}

void TeMail_an_Vereine::SetzeComboFormatvorlagen() {
    QStringList namen;
    mitFehlermeldung([&] { namen = wellar::SetzeComboFormatvorlagen(datenPfad(kMailFormatDatei)); });
    ComboFormatvorlagen->clear();
    ComboFormatvorlagen->addItems(namen);
    ComboFormatvorlagen->setCurrentIndex(-1);
    laden->setEnabled(!namen.isEmpty());
    loeschen->setEnabled(!namen.isEmpty());
}

void TeMail_an_Vereine::ladenClick() {
    mitFehlermeldung([&] {
        const std::optional<QStringList> m = ladeVorlage(datenPfad(kMailFormatDatei), ComboFormatvorlagen->currentText());
        if (!m) return;
        EditFormatname->setText(ComboFormatvorlagen->currentText());
        for (int i = 0; i < kMuster; ++i) musterEdit[size_t(i)]->setText(m->value(i));
        SetzeHints();
    });
}

void TeMail_an_Vereine::speichernClick() {
    QStringList muster;
    for (QLineEdit* e : musterEdit) muster << e->text();
    mitFehlermeldung([&] {
        if (speichereVorlage(datenPfad(kMailFormatDatei), EditFormatname->text(), muster)) SetzeComboFormatvorlagen();
    });
}

void TeMail_an_Vereine::loeschenClick() {
    mitFehlermeldung([&] { loescheVorlage(datenPfad(kMailFormatDatei), ComboFormatvorlagen->currentText()); });
    SetzeComboFormatvorlagen();
}

// ---------------------------------------------------------------- profiles

MailProfil TeMail_an_Vereine::profil() const {
    MailProfil p;
    p.bcc = eBCC->text();
    p.text = eMessage->toPlainText().split(QLatin1Char('\n'));
    const auto& namen = profilSchalter();
    for (size_t i = 0; i < namen.size(); ++i) {
        const auto* b = findChild<QCheckBox*>(QString::fromLatin1(namen[i]));
        p.schalter[i] = b && b->isChecked();
    }
    for (int i = 0; i < CheckWeitereDateien->count(); ++i)
        p.dateien << std::make_pair(CheckWeitereDateien->item(i)->text(), an(CheckWeitereDateien->item(i)));
    return p;
}

void TeMail_an_Vereine::wendeProfilAn(const MailProfil& p) {
    eBCC->setText(p.bcc);
    Loesche_CheckBCCVeranstaltung_aus_eBCC();
    eMessage->setPlainText(p.text.join(QLatin1Char('\n')));
    eMessage->moveCursor(QTextCursor::Start);
    const auto& namen = profilSchalter();
    for (size_t i = 0; i < namen.size(); ++i)
        if (auto* b = findChild<QCheckBox*>(QString::fromLatin1(namen[i]))) b->setChecked(p.schalter[i]);
    {
        QSignalBlocker b(CheckWeitereDateien);
        CheckWeitereDateien->clear();
    }
    QStringList dateien;
    for (const auto& d : p.dateien) dateien << d.first;
    fuegeWeitereDateienHinzu(dateien);
    PruefeVereinsDateien();
}

void TeMail_an_Vereine::ProfilSpeichernClick() {
    ProfilDialogModus m;
    m.art = ProfilArt::Mail;
    m.speichern = true;
    const std::optional<ProfilWahl> w = waehleProfil(meet_, this, m);
    if (!w) return;
    mitFehlermeldung([&] {
        speichereMailProfil(datenPfad(kMailProfileDatei), w->neu ? -1 : w->index, profilSatz(w->name, profil()));
    });
}

void TeMail_an_Vereine::ProfilLadenClick() {
    ProfilDialogModus m;
    m.art = ProfilArt::Mail;
    const std::optional<ProfilWahl> w = waehleProfil(meet_, this, m);
    if (w) {
        mitFehlermeldung([&] {
            // Found by its name: another station may have deleted a profile before it meanwhile.
            const RecordFile<MailProfilSatz> f(datenPfad(kMailProfileDatei));
            if (!f.exists() || w->index < 0) return;
            const std::optional<MailProfilSatz> s =
                waehleUnterNamen(f.readAll(), w->index, w->name, [](const MailProfilSatz& r) { return r.Bezeichnung.text(); });
            if (s) wendeProfilAn(ausProfilSatz(*s));
            else zeigeFehler(textProfilNichtGeladen(w->name));
        });
    }
    Setze_Font_WeitereDateien();
}

// ---------------------------------------------------------------- sending

MailAuftrag TeMail_an_Vereine::auftrag() const {
    MailAuftrag a;
    for (int i = 0; i < CheckListBoxVereine->count(); ++i)
        if (an(CheckListBoxVereine->item(i)))
            a.empfaenger << MailEmpfaenger{CheckListBoxVereine->item(i)->text(), false, i, dateiteile(CheckListBoxVereine->item(i))};
    for (int i = 0; i < CheckListBoxOffizielle->count(); ++i)
        if (an(CheckListBoxOffizielle->item(i)))
            a.empfaenger << MailEmpfaenger{CheckListBoxOffizielle->item(i)->text(), true, i};
    a.serverSatz = serverSatz_;
    a.host = eHost->text();
    a.benutzer = eUser->text();
    a.passwort = ePass->text();
    a.absenderName = eFromName->text();
    a.absenderAdresse = eFromMail->text();
    a.portText = EPort->currentText();
    a.tls = CheckTLS->isChecked();
    a.zertifikate = zertifikate;
    a.pause = SpinWartezeit->value();
    a.bcc = eBCC->text();
    a.veranstalterAdresse = CheckBCCVeranstaltung->text().trimmed();
    a.veranstalterBcc = CheckBCCVeranstaltung->isVisibleTo(const_cast<TeMail_an_Vereine*>(this)) &&
                        CheckBCCVeranstaltung->isChecked();
    a.betreff = eSubj->text();
    const QString text = eMessage->toPlainText();
    if (!text.isEmpty()) a.text = text.split(QLatin1Char('\n'));
    a.anredeD = CheckAnredeD->isChecked();
    a.anredeE = CheckAnredeE->isChecked();
    a.lesebestaetigung = CheckLesebestaetigung->isChecked();
    a.zippen = AnhaengeZippen->isChecked();
    a.anhaenge = anhangAuswahl();
    a.exportOrdner = exportOrdner();
    a.clientNummer = clientNummer(meet_);
    a.dsv = leseDsvNamensDaten(meet_);
    return a;
}

void TeMail_an_Vereine::SchreibeStatus(const QString& zeile) {
    eStatus->appendPlainText(zeile);
    QCoreApplication::processEvents();
}

void TeMail_an_Vereine::SchalterSendenClick() {
    if (laeuft_) return;
    letzterLauf = {};
    PanelVersandteMails->setVisible(false);
    Versandergebnis->setVisible(false);
    ScrollBox->verticalScrollBar()->setValue(ScrollBox->verticalScrollBar()->maximum());
    Seiten->setCurrentIndex(1);
    MailAuftrag a;
    if (!mitFehlermeldung([&] { a = auftrag(); })) return;
    if (ZeigeMeldung(versandFrage(int(a.empfaenger.size()), serverSatz_), 2, 1, skOK, skAbbruch, 0, 0, 'I', 3, mrOK,
                     false) != mrOK)
        return;
    laeuft_ = true;
    SchalterSenden->setEnabled(false);
    SchalterAbbruch->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    MailLaufUmgebung u;
    u.status = [this](const QString& z) { SchreibeStatus(z); };
    u.warte = [this](int s) {
        Label32->setText(QString::number(s));
        Label32->setVisible(true);
        if (warte) warte(s);
    };
    u.fortschritt = [this](int i, int n) { Label32->setText(QStringLiteral("%1 von %2").arg(i).arg(n)); };
    u.senden = senden;
    u.statuszeilen = eStatus->document()->isEmpty() ? 0 : eStatus->document()->blockCount();
    MailLaufErgebnis e;
    const bool gelaufen = mitFehlermeldung([&] { fuehreMailLaufAus(a, u, e); });
    QApplication::restoreOverrideCursor();
    laeuft_ = false;
    SchalterSenden->setEnabled(true);
    SchalterAbbruch->setEnabled(true);
    Label32->setVisible(false);
    letzterLauf = e;
    if (!gelaufen) return;
    const QString farbe = e.mails == 0 || e.fehler > 0 ? QStringLiteral("red") : QStringLiteral("lime");
    Versandergebnis->setText(versandErgebnis(e));
    Versandergebnis->setStyleSheet(QStringLiteral("background-color: %1;").arg(farbe));
    Versandergebnis->setVisible(true);
    if (e.mails > 0 && e.fehler > 0) {
        PanelVersandteMails->setVisible(true);
        ScrollBox->verticalScrollBar()->setValue(0);
    }
}

void TeMail_an_Vereine::Schalter_versandte_MailsClick() {
    if (letzterLauf.versandt.isEmpty()) return;
    {
        QSignalBlocker b1(CheckListBoxVereine);
        QSignalBlocker b2(CheckListBoxOffizielle);
        for (const auto& [weiterer, pos] : letzterLauf.versandt) {
            QListWidget* l = weiterer ? CheckListBoxOffizielle : CheckListBoxVereine;
            if (pos >= 0 && pos < l->count()) setze(l->item(pos), false);
        }
    }
    PruefeVereinsDateien();
    PanelVersandteMails->setVisible(false);
}

} // namespace wellar

namespace wellar {

QSet<int> vereinsnummernAusListe(const QStringList& eintraege) {
    QSet<int> s;
    for (const QString& e : eintraege) {
        bool ok = false;
        const int nr = e.mid(e.lastIndexOf(QLatin1Char('\t')) + 1).trimmed().toInt(&ok);
        s.insert(ok ? nr : -1);
    }
    return s;
}

void zeigeMailAnVereine(Meet& meet, QWidget* parent, bool teilnehmerlistePdf, bool teilnehmerlisteHtml,
                        const QSet<int>& vereine) {
    TnichteMailVereine nichteMail(parent);
    TOffizielleAdressen offizielle(parent);
    TeMail_an_Vereine d(meet, &nichteMail, &offizielle, parent);
    d.Scalieren();
    d.autom_Teilnehmerliste_pdf = teilnehmerlistePdf;
    d.autom_Teilnehmerliste_html = teilnehmerlisteHtml;
    d.ausgewaehlteVereine = vereine;
    d.exec();
}

} // namespace wellar
