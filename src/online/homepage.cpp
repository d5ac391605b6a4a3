#include "homepage.h"
#include "satzvergabe.h"

#include "benannt.h"
#include "dialoghelfer.h"
#include "ftpstart.h"
#include "hinweis.h"
#include "meet.h"
#include "paths.h"
#include "recordfile.h"
#include "scaling.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace wellar {

namespace {

void machOrdner(const QString& pfad) {
    if (QFileInfo(resolvePath(pfad)).isDir()) return;
    if (!QDir().mkdir(pfad)) throw MeetIoError(pfad, QStringLiteral("Der Ordner kann nicht angelegt werden."));
}

// A move whose source is missing or whose target exists does nothing.
void verschiebe(const QString& von, const QString& nach) {
    const QString quelle = resolvePath(von);
    if (!QFileInfo(quelle).isFile() || QFileInfo::exists(resolvePath(nach))) return;
    QFile::rename(quelle, nach);
}

} // namespace

QString wettkampffolgeMarke(const HomepageAuswahl& a) {
    QString m = QStringLiteral("#HP#");
    if (a.Meldungsliste) m += QStringLiteral("ML#");
    if (a.Meldeergebnis) m += QStringLiteral("ME#");
    if (a.Protokoll) m += QStringLiteral("PR#");
    m += QStringLiteral("MZ#");  // the number of entries is always made
    if (a.Kampfgericht) m += QStringLiteral("KR#");
    return m;
}

void homepageSchritt(const QString& homepageOrdner, const QString& marke, const std::function<void()>& schritt) {
    Sitzungsschalter& s = sitzungsschalter();
    struct Zurueck {
        QString ordner = sitzungsschalter().exportOrdner;
        bool html = sitzungsschalter().CheckExportHTML;
        QString marke = besondereMarke();
        ~Zurueck() {
            sitzungsschalter().exportOrdner = ordner;
            sitzungsschalter().CheckExportHTML = html;
            setzeBesondereMarke(marke);
        }
    } zurueck;
    s.exportOrdner = withSlash(homepageOrdner);
    s.CheckExportHTML = true;
    setzeBesondereMarke(marke);
    schritt();
}

QStringList Kopiere_Grundstruktur(const QString& datenOrdner, const QString& homepageOrdner) {
    machOrdner(homepageOrdner);
    QStringList fehlgeschlagen;
    const QString quelle = resolvePath(joinPath(datenOrdner, QStringLiteral("Tools/Kiosk")));
    const QDir q(quelle);
    if (!q.exists()) return fehlgeschlagen;
    for (const QFileInfo& f : q.entryInfoList(QDir::Files, QDir::Name)) {
        const QString ziel = resolvePath(joinPath(homepageOrdner, f.fileName()));
        QFile alt(ziel);
        if (alt.exists()) alt.remove();
        if (!QFile::copy(f.absoluteFilePath(), ziel)) fehlgeschlagen << f.fileName();
    }
    QCoreApplication::processEvents();
    return fehlgeschlagen;
}

void Erstelle_Unterordner(Meet& meet, const QString& h) {
    for (const char* o : {"Kampfgerichte", "Meldeergebnisse", "Meldungslisten", "Protokolle", "Teilnehmerlisten", "Urkunden",
                          "Urkunden/einzel", "Urkunden/staffeln"})
        machOrdner(joinPath(h, QString::fromLatin1(o)));
    auto datei = meet.optDatei();
    VeranstaltungOptSatz opt;
    aendereSatz(datei, 0, [&](Satzaenderung<VeranstaltungOptSatz>& o) {
        using O = VeranstaltungOptSatz;
        o.feld(&O::relLinkTeilnehmer).setPadded(QStringLiteral("Teilnehmerlisten/"));
        o.feld(&O::relLinkMeldeergebnis).setPadded(QStringLiteral("Meldeergebnisse/"));
        o.feld(&O::relLinkProtokoll).setPadded(QStringLiteral("Protokolle/"));
        o.feld(&O::relLinkKampfgericht).setPadded(QStringLiteral("Kampfgerichte/"));
        o.feld(&O::relLinkUrkunden_TeilListe).setPadded(QStringLiteral("../Urkunden/"));
        o.feld(&O::relLinkMeldungsliste).setPadded(QStringLiteral("Meldungslisten/"));
        o.feld(&O::relLinkUrkunden_MedSpiegel).setPadded(QStringLiteral("Urkunden/"));
        opt = o.jetzt();
    });
    meet.optionen() = opt;
    verschiebe(joinPath(h, QStringLiteral("split_urk.htm")), joinPath(h, QStringLiteral("Urkunden/split_urk.htm")));
    verschiebe(joinPath(h, QStringLiteral("dummy.htm")), joinPath(h, QStringLiteral("Urkunden/einzel/dummy.htm")));
    const QString dummy = resolvePath(joinPath(h, QStringLiteral("Urkunden/einzel/dummy.htm")));
    const QString staffel = resolvePath(joinPath(h, QStringLiteral("Urkunden/staffeln/dummy.htm")));
    if (QFileInfo(dummy).isFile()) {
        QFile::remove(staffel);
        QFile::copy(dummy, staffel);
    }
    QCoreApplication::processEvents();
}

void sammleHomepage(const HomepageUmgebung& u, const HomepageAuswahl& a) {
    const QString h = joinPath(resolvePath(joinPath(u.meet->folder(), QStringLiteral("Export"))), QStringLiteral("Kiosk"));
    QStringList fehlend;
    auto befehl = [&](const char* handler, const char* sender) {
        if (!u.befehl || !u.befehl(QString::fromLatin1(handler), QString::fromLatin1(sender)))
            fehlend << QString::fromLatin1(handler);
    };
    QStringList nichtKopiert;
    homepageSchritt(h, besondereMarke(), [&] { nichtKopiert = Kopiere_Grundstruktur(u.datenOrdner, h); });
    if (!nichtKopiert.isEmpty())
        zeigeFehler(QStringLiteral("Folgende Dateien konnten nicht in den Homepage-Ordner kopiert werden:\n\n") +
                    nichtKopiert.join(QLatin1Char('\n')));
    homepageSchritt(h, besondereMarke(), [&] { Erstelle_Unterordner(*u.meet, h); });
    homepageSchritt(h, wettkampffolgeMarke(a), [&] { befehl("Wettkampffolgeexportieren1Click", "Wettkampffolgeexportieren1"); });
    if (a.Meldungsliste)
        homepageSchritt(h, QStringLiteral("#HP#einzeln#verlinkt#"),
                        [&] { befehl("Meldungslisteexportieren1Click", "Meldungslisteexportieren1"); });
    if (a.Meldeergebnis)
        homepageSchritt(h, QStringLiteral("#HP#einzeln#verlinkt#"),
                        [&] { befehl("ExportMeldeergebnis1Click", "ExportMeldeergebnis1"); });
    if (a.Protokoll)
        homepageSchritt(h, QStringLiteral("#HP#einzeln#verlinkt#"),
                        [&] { befehl("ExportMeldeergebnis1Click", "ExportLaufErgebnisse1"); });
    homepageSchritt(h, a.Teilnehmerlisten ? QStringLiteral("#HP#TL#") : QStringLiteral("#HP#"), [&] {
        if (a.MeldezahlProAbschnitt) befehl("proAbschnitt2Click", "proAbschnitt2");
        else befehl("ZahlderMeldungenExportieren1Click", "ZahlderMeldungenExportieren1");
    });
    homepageSchritt(h, QStringLiteral("#HP#"), [&] { befehl("ExportTeilnehmerliste1Click", "ExportTeilnehmerliste1"); });
    homepageSchritt(h, QStringLiteral("#HP#"), [&] { befehl("Medaillenspiegelexportieren1Click", "Medaillenspiegelexportieren1"); });
    if (a.Kampfgericht)
        homepageSchritt(h, QStringLiteral("#HP#"), [&] { befehl("Kampfgerichtexportieren1Click", "Kampfgerichtexportieren1"); });
    if (!fehlend.isEmpty())
        zeigeHinweis(QStringLiteral("Diese Exporte stehen in dieser Version noch nicht zur Verfügung\n"
                                    "und wurden übersprungen:\n\n") +
                     fehlend.join(QLatin1Char('\n')));
}

THomepageSammlung::THomepageSammlung(HomepageUmgebung umgebung, QWidget* parent) : QDialog(parent), u_(std::move(umgebung)) {
    setObjectName(QStringLiteral("HomepageSammlung"));
    setWindowTitle(QStringLiteral("Sammeln der Homepage-Dateien"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Einrichtung der Veranstaltungs-Homepage (Info-Kiosk)"), this));
    auto* unter = new QLabel(QStringLiteral("<span style=\"color:red; text-decoration:underline\">im Vorfeld</span> der Veranstaltung"), this);
    unter->setAlignment(Qt::AlignCenter);
    l->addWidget(unter);
    LabelOrdner = benannt(new QLabel(this), "LabelOrdner");
    QPalette grau = LabelOrdner->palette();
    grau.setColor(QPalette::WindowText, Qt::gray);
    LabelOrdner->setPalette(grau);
    l->addWidget(LabelOrdner);
    auto box = [&](const char* name, const char* text, bool an, bool immer) {
        auto* c = benannt(new QCheckBox(QString::fromUtf8(text), this), name);
        c->setChecked(an);
        if (immer) connect(c, &QCheckBox::clicked, c, [c] { c->setChecked(true); });
        l->addWidget(c);
        return c;
    };
    CheckGrundstruktur = box("CheckGrundstruktur", " Grundstruktur", true, true);
    CheckWettkampffolge = box("CheckWettkampffolge", " Wettkampffolge", true, true);
    CheckMeldungsliste = box("CheckMeldungsliste", " Meldungsliste", false, false);
    CheckMeldeergebnis = box("CheckMeldeergebnis", " Meldeergebnis", true, false);
    CheckProtokoll = box("CheckProtokoll", " Protokoll", true, false);
    CheckZahlDerMeldungen = box("CheckZahlDerMeldungen", " Zahl der Meldungen", true, true);
    auto* radios = new QHBoxLayout;
    RadioKomplett = benannt(new QRadioButton(QStringLiteral(" komplett"), this), "RadioKomplett");
    RadioProAbschnitt = benannt(new QRadioButton(QStringLiteral(" pro Abschnitt"), this), "RadioProAbschnitt");
    RadioKomplett->setChecked(true);
    radios->addWidget(RadioKomplett);
    radios->addWidget(RadioProAbschnitt);
    l->addLayout(radios);
    CheckTeilnehmerlisten = box("CheckTeilnehmerlisten", " Teilnehmerlisten", true, true);
    CheckMedaillenspiegel = box("CheckMedaillenspiegel", " Medaillenspiegel", true, true);
    CheckKampfgericht = box("CheckKampfgericht", " Kampfgericht", false, false);
    l->addWidget(new QLabel(QStringLiteral("Im Laufe der Veranstaltung aktualisieren Sie diese Dateien\nwie in der Hilfe beschrieben."), this));
    auto* k = new QHBoxLayout;
    SchalterOK = benannt(new QPushButton(QStringLiteral("&OK"), this), "SchalterOK");
    ui::setzeSchalterKind(SchalterOK, skOK);
    SchalterAbbruch = benannt(new QPushButton(QStringLiteral("&Abbruch"), this), "SchalterAbbruch");
    ui::setzeSchalterKind(SchalterAbbruch, skAbbruch);
    HelpBtn = benannt(new QPushButton(QStringLiteral("&Hilfe"), this), "HelpBtn");
    ui::setzeSchalterKind(HelpBtn, skHilfe);
    k->addWidget(SchalterOK);
    k->addWidget(SchalterAbbruch);
    k->addWidget(HelpBtn);
    l->addLayout(k);
    connect(SchalterOK, &QPushButton::clicked, this, [this] { SchalterOKClick(); });
    connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] {
        if (hilfe) hilfe();
    });
}

void THomepageSammlung::Scalieren() {
    ui::Scalieren(this);
    QString ordner = (u_.meet ? u_.meet->folder() : QString()) + QStringLiteral("Export/Kiosk");
    LabelOrdner->setText(QStringLiteral("( ") + ordner.replace(QLatin1Char('/'), QStringLiteral(" / ")) + QStringLiteral(" )"));
}

HomepageAuswahl THomepageSammlung::auswahl() const {
    HomepageAuswahl a;
    a.Meldungsliste = CheckMeldungsliste->isChecked();
    a.Meldeergebnis = CheckMeldeergebnis->isChecked();
    a.Protokoll = CheckProtokoll->isChecked();
    a.MeldezahlProAbschnitt = RadioProAbschnitt->isChecked();
    a.Teilnehmerlisten = CheckTeilnehmerlisten->isChecked();
    a.Kampfgericht = CheckKampfgericht->isChecked();
    return a;
}

void THomepageSammlung::SchalterOKClick() {
    // The dialog closes whatever the steps do; an input/output error ends them.
    struct Schliessen {
        QDialog* d;
        ~Schliessen() { d->accept(); }
    } schliessen{this};
    sammleHomepage(u_, auswahl());
}

} // namespace wellar
