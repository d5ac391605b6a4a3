#include "tonlineupdate.h"

#include "abruf.h"
#include "benannt.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "inidatei.h"
#include "paths.h"
#include "platform/ziparchiv.h"
#include "scaling.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QVBoxLayout>

namespace wellar {

namespace {

QString ohneSteuerzeichen(QString s) {
    while (!s.isEmpty() && s.back().unicode() < 32) s.chop(1);
    return s;
}

void nachrichten() { QCoreApplication::processEvents(); }

} // namespace

QString versionSechsstellig(const QString& v) {
    QString s = v;
    if (s.size() < 5) s.insert(1, QLatin1Char('0'));
    if (s.size() < 6) s.insert(0, QLatin1Char('0'));
    return s;
}

QString versionAnzeige(const QString& v) {
    QString s = v;
    if (s.size() >= 2) s.insert(2, QLatin1Char('.'));
    if (s.size() >= 5) s.insert(5, QLatin1Char('.'));
    if (s.size() >= 4 && s.at(3) == QLatin1Char('0')) s.remove(3, 1);
    if (!s.isEmpty() && s.at(0) == QLatin1Char('0')) s.remove(0, 1);
    return s;
}

Versionsinfo leseVersionsdatei(const QByteArray& inhalt) {
    Versionsinfo v;
    QList<QByteArray> zeilen = inhalt.split('\n');
    if (!zeilen.isEmpty() && zeilen.back().isEmpty()) zeilen.removeLast();
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString z = ohneSteuerzeichen(QString::fromLatin1(zeilen[i]));
        if (i == 0) v.version = z.trimmed();
        else if (i == 1) v.archiv = z.trimmed();
        else if (z.startsWith(QLatin1String("#SHA256 "))) v.sha256 = z.mid(8).trimmed().toLower();
        else if (!z.startsWith(QLatin1Char('#'))) v.neuerungen << z;
    }
    return v;
}

bool archivNameZulaessig(const QString& name) {
    static const QRegularExpression muster(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]*\\.[zZ][iI][pP]$"));
    return muster.match(name).hasMatch() && !name.contains(QLatin1String(".."));
}

QString updateAdresse(const QString& programmOrdner, const QString& vorgabe) {
    IniDatei ini;
    QString a = vorgabe;
    if (ini.lesen(resolvePath(joinPath(programmOrdner, QStringLiteral("Update.ini")))))
        a = ini.text(QStringLiteral("Update"), QStringLiteral("Adresse"), vorgabe).trimmed();
    if (!a.endsWith(QLatin1Char('/'))) a += QLatin1Char('/');
    return a;
}

TonlineUpdate::TonlineUpdate(UpdateUmgebung umgebung, QWidget* parent) : QDialog(parent), u_(std::move(umgebung)) {
    setObjectName(QStringLiteral("onlineUpdate"));
    setWindowTitle(QStringLiteral("online-Update"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* l = new QVBoxLayout(this);
    GruppeAnzeige = benannt(new QGroupBox(this), "GruppeAnzeige");
    GruppeAnzeige->setAutoFillBackground(true);
    auto* gl = new QVBoxLayout(GruppeAnzeige);
    LabelAnzeige = benannt(new QLabel(GruppeAnzeige), "LabelAnzeige");
    LabelAnzeige->setAlignment(Qt::AlignCenter);
    LabelAnzeige->setWordWrap(true);
    gl->addWidget(LabelAnzeige);
    Gauge1 = benannt(new QProgressBar(GruppeAnzeige), "Gauge1");
    Gauge1->hide();
    gl->addWidget(Gauge1);
    LabelInstallieren = benannt(new QLabel(QStringLiteral("Download abgeschlossen.     Weiter mit   \" installieren \"   !"),
                                           GruppeAnzeige),
                                "LabelInstallieren");
    LabelInstallieren->hide();
    gl->addWidget(LabelInstallieren);
    l->addWidget(GruppeAnzeige);

    auto* updates = new QGroupBox(QStringLiteral(" Updates "), this);
    auto* ul = new QHBoxLayout(updates);
    SchalterPruefen = benannt(new QPushButton(QStringLiteral("auf Updates prüfen"), updates), "SchalterPruefen");
    SchalterNeuerungen = benannt(new QPushButton(QStringLiteral("Liste der Neuerungen"), updates), "SchalterNeuerungen");
    Schalterherunterladen = benannt(new QPushButton(QStringLiteral("Update herunterladen"), updates), "Schalterherunterladen");
    SchalterInstallieren = benannt(new QPushButton(QStringLiteral("installieren"), updates), "SchalterInstallieren");
    for (QPushButton* b : {SchalterPruefen, SchalterNeuerungen, Schalterherunterladen, SchalterInstallieren}) ul->addWidget(b);
    for (QPushButton* b : {SchalterNeuerungen, Schalterherunterladen, SchalterInstallieren}) b->setEnabled(false);
    l->addWidget(updates);
    auto* k = new QHBoxLayout;
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), this), "SchalterAbbruch");
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "HelpBtn");
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    k->addWidget(SchalterAbbruch);
    k->addWidget(HelpBtn);
    l->addLayout(k);
    Memo2 = benannt(new QPlainTextEdit(this), "Memo2");
    Memo2->setReadOnly(true);
    Memo2->hide();
    l->addWidget(Memo2);

    connect(SchalterPruefen, &QPushButton::clicked, this, [this] { SchalterPruefenClick(); });
    connect(SchalterNeuerungen, &QPushButton::clicked, this, [this] { SchalterNeuerungenClick(); });
    connect(Schalterherunterladen, &QPushButton::clicked, this, [this] { SchalterherunterladenClick(); });
    connect(SchalterInstallieren, &QPushButton::clicked, this, [this] { SchalterInstallierenClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, [this] { SchalterAbbruchClick(); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpPage(QStringLiteral("online_Update")); });
}

void TonlineUpdate::Scalieren() {
    ui::Scalieren(this);
    UpdatePfad = joinPath(u_.programmOrdner, QStringLiteral("Update.tmp"));
    PruefungGestartet = false;
}

void TonlineUpdate::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TonlineUpdate::FormActivate() { UpdateFehler = false; }

QString TonlineUpdate::ordnerAdresse() const {
    return u_.basisAdresse + (u_.beta ? QStringLiteral("updatetest_beta/") : QStringLiteral("updatetest_ssl/"));
}

void TonlineUpdate::farben(const QColor& text, const QColor& grund) {
    QPalette p = GruppeAnzeige->palette();
    p.setColor(QPalette::Window, grund);
    GruppeAnzeige->setPalette(p);
    QPalette t = LabelAnzeige->palette();
    t.setColor(QPalette::WindowText, text);
    LabelAnzeige->setPalette(t);
}

void TonlineUpdate::pruefungFehlgeschlagen() {
    for (QPushButton* b : {SchalterNeuerungen, Schalterherunterladen, SchalterInstallieren}) b->setEnabled(false);
    UpdateFehler = true;
}

void TonlineUpdate::SchalterPruefenClick() {
    farben(Qt::blue, Qt::white);
    PruefungGestartet = true;
    QDir().mkpath(UpdatePfad);
    online::Abrufoptionen o;
    o.zertifikate = u_.zertifikate;
    o.maxGroesse = 1024 * 1024;
    const online::Abrufergebnis txt = online::holeDatei(ordnerAdresse() + QStringLiteral("aktuelleversion.txt"), o);
    auto meldeFehler = [](const online::Abrufergebnis& r) {
        if (r.httpStatus >= 300)
            zeigeFehler(QStringLiteral("Suche nach aktueller Version\n\nHTTP-Fehler: ") + QString::number(r.httpStatus));
        else
            zeigeFehler(QStringLiteral("Suche nach aktueller Version\n\n") + r.fehlertext +
                        QStringLiteral("\n\n(   Keine Internet-Verbindung ?   )"));
    };
    if (!txt.ok) {
        meldeFehler(txt);
        pruefungFehlgeschlagen();
        return;
    }
    const online::Abrufergebnis sig = online::holeDatei(ordnerAdresse() + QStringLiteral("aktuelleversion.sig"), o);
    if (!sig.ok && sig.httpStatus == 0) {
        meldeFehler(sig);
        pruefungFehlgeschlagen();
        return;
    }
    info_ = leseVersionsdatei(txt.daten);
    if (!sig.ok || !online::signaturGueltig(txt.daten, sig.daten, u_.oeffentlicherSchluessel) ||
        !archivNameZulaessig(info_.archiv) || info_.sha256.size() != 64) {
        zeigeFehler(QStringLiteral("Die Update-Information ist nicht gültig signiert."));
        pruefungFehlgeschlagen();
        return;
    }
    writeFileAtomically(joinPath(UpdatePfad, QStringLiteral("aktuelleversion.txt")), txt.daten);
    Memo1.clear();
    QList<QByteArray> zeilen = txt.daten.split('\n');
    if (!zeilen.isEmpty() && zeilen.back().isEmpty()) zeilen.removeLast();
    for (const QByteArray& z : zeilen) Memo1 << ohneSteuerzeichen(QString::fromLatin1(z));
    const QString veroeffentlicht = versionSechsstellig(info_.version);
    const QString eigene = versionSechsstellig(QString::number(u_.eigeneVersion));
    LabelAnzeige->clear();
    farben(Qt::black, palette().color(QPalette::Window));
    LabelInstallieren->hide();
    const int vergleich = eigene.compare(veroeffentlicht);
    if (vergleich > 0) {
        farben(Qt::red, Qt::yellow);
        LabelAnzeige->setText(QStringLiteral(" \nDiese online-Update-Funktion wurde nach dem letzten Update nicht aktualisiert.\n\n"
                                             "Bitte informieren Sie umgehend den Autor,\ndamit die online-Update-Funktion bald "
                                             "wieder ordnungsgemäß funktioniert."));
    } else if (vergleich == 0) {
        farben(Qt::blue, Qt::green);
        LabelAnzeige->setText(QStringLiteral(" \n\nSie verfügen bereits über die aktuelle Version ") + versionAnzeige(eigene) +
                              QStringLiteral(" !"));
        Schalterherunterladen->setText(QStringLiteral("dennoch herunterladen"));
        bool sichtbar = false;
        for (const QString& z : info_.neuerungen) sichtbar = sichtbar || !z.trimmed().isEmpty();
        SchalterNeuerungen->setEnabled(sichtbar);
        Schalterherunterladen->setEnabled(sichtbar);
    } else {
        farben(Qt::blue, Qt::cyan);
        LabelAnzeige->setText(QStringLiteral(" \n\nEs steht eine neue Version (") + versionAnzeige(veroeffentlicht) +
                              QStringLiteral(") zum Download bereit !\n[ Ihre derzeitige Version: ") + versionAnzeige(eigene) +
                              QStringLiteral(" ]"));
        Schalterherunterladen->setText(QStringLiteral("Update herunterladen"));
        SchalterNeuerungen->setEnabled(true);
        Schalterherunterladen->setEnabled(true);
        if (autoAbfrage) SchalterNeuerungenClick();
    }
}

void TonlineUpdate::SchalterNeuerungenClick() {
    if (!Memo2->isHidden()) return;
    Memo2->clear();
    for (int i = 2; i < Memo1.size(); ++i)
        if (!Memo1[i].startsWith(QLatin1Char('#'))) Memo2->appendPlainText(Memo1[i]);
    Memo2->show();
}

bool TonlineUpdate::archivPruefen(const QString& pfad) {
    if (online::sha256Datei(pfad) == info_.sha256) return true;
    QFile::remove(pfad);
    SchalterInstallieren->setEnabled(false);
    UpdateFehler = true;
    zeigeFehler(QStringLiteral("Das heruntergeladene Update ist beschädigt oder verändert."));
    return false;
}

void TonlineUpdate::SchalterherunterladenClick() {
    LabelInstallieren->hide();
    nachrichten();
    if (!archivNameZulaessig(info_.archiv)) return;
    QDir().mkpath(UpdatePfad);
    const QString ziel = joinPath(UpdatePfad, info_.archiv);
    online::Abrufoptionen o;
    o.zertifikate = u_.zertifikate;
    o.fortschritt = [this](qint64 jetzt, qint64 gesamt) {
        Gauge1->setRange(0, int(qMin<qint64>(gesamt, INT_MAX)));
        Gauge1->setValue(int(qMin<qint64>(jetzt, INT_MAX)));
        Gauge1->setVisible(gesamt > 0);
        nachrichten();
    };
    const online::Abrufergebnis r = online::holeDatei(ordnerAdresse() + info_.archiv, o);
    Gauge1->hide();
    if (!r.ok) {
        if (r.httpStatus >= 300)
            zeigeFehler(QStringLiteral("Download der aktuellen Version\n\nHTTP-Fehler: ") + QString::number(r.httpStatus));
        else zeigeFehler(QStringLiteral("Download der aktuellen Version\n\n") + r.fehlertext);
        UpdateFehler = true;
        return;
    }
    QString fehler;
    if (!writeFileAtomically(ziel, r.daten, &fehler)) {
        zeigeFehler(QStringLiteral("Download der aktuellen Version\n\n") + fehler);
        UpdateFehler = true;
        return;
    }
    if (!archivPruefen(ziel)) return;
    SchalterInstallieren->setEnabled(true);
    LabelInstallieren->show();
}

void TonlineUpdate::SchalterInstallierenClick() {
    setEnabled(false);
    LabelInstallieren->hide();
    nachrichten();
    struct Wieder {
        QWidget* w;
        ~Wieder() { w->setEnabled(true); }
    } wieder{this};
    if (ZeigeMeldung(QStringLiteral("Falls noch andere Anwender\n\nin   d i e s e r   oder einer   a n d e r e n\n\n"
                                    "Veranstaltung aktiv sind,\n\ndarf   n i c h t   installiert werden !"),
                     2, 2, skOK, skAbbruch, 0, 0, 'W', 3, mrAbbruch, true) != mrOK)
        return;
    if (u_.WritePointsTableDates) u_.WritePointsTableDates();
    const QString archiv = joinPath(UpdatePfad, info_.archiv);
    if (!archivNameZulaessig(info_.archiv) || !archivPruefen(archiv)) return;
    QString fehler;
    zip::EntpackOptionen eo;
    eo.maxGesamtgroesse = qint64(2) * 1024 * 1024 * 1024;
    if (!zip::entpacke(archiv, UpdatePfad, eo, &fehler)) {
        zeigeFehler(QStringLiteral("Fehler beim Entpacken der Update-Daten !"));
        return;
    }
    const QString neu = resolvePath(joinPath(UpdatePfad, QStringLiteral("zuvupdater")));
    const QString updater = joinPath(u_.programmOrdner, QStringLiteral("zuvupdater"));
    if (QFileInfo(neu).isFile()) {
        QFile quelle(neu);
        QSaveFile ziel(updater);
        bool ok = quelle.open(QIODevice::ReadOnly) && ziel.open(QIODevice::WriteOnly);
        ok = ok && ziel.write(quelle.readAll()) == quelle.size();
        ok = ok && ziel.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                       QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        if (!ok) ziel.cancelWriting();
        if (!ok || !ziel.commit()) zeigeFehler(QStringLiteral("Fehler beim Kopieren !\n( zuvupdater )"));
    }
    if (QFileInfo(updater).isExecutable() &&
        QProcess::startDetached(updater, {QStringLiteral("zuv")}, u_.programmOrdner)) {
        ProgrammBeenden = true;
        accept();
        return;
    }
    zeigeFehler(QStringLiteral("\"zuvupdater\" konnte nicht gestartet werden !"));
}

void TonlineUpdate::SchalterAbbruchClick() {
    if (PruefungGestartet && !UpdatePfad.isEmpty()) {
        QDir d(UpdatePfad);
        const QStringList dateien = d.entryList(QDir::Files | QDir::Hidden);
        for (auto it = dateien.crbegin(); it != dateien.crend(); ++it) d.remove(*it);
        nachrichten();
        QDir().rmdir(UpdatePfad);
    }
    reject();
}

} // namespace wellar
