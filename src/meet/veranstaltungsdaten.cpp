#include "veranstaltungsdaten.h"

#include "context.h"
#include "meet.h"
#include "hinweis.h"
#include "paths.h"
#include "texte.h"
#include "recordfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace wellar::meet {

namespace {

bool gleich(const QString& a, const QString& b) { return TrimBlanks(a) == TrimBlanks(b); }

template <int N>
void pfadOderLeer(PStr<N>& feld, bool an, const QString& pfad) {
    if (an) feld.set(TrimBlanks(pfad));
    else feld.setPadded(QString());
}

} // namespace

VeranstaltungDialogSatz dialogSatzAusTitel(const VeranstaltungTitSatz& t, const QString& ordner) {
    VeranstaltungDialogSatz d;
    d.titel = t;
    d.Ordner = ordner;
    return d;
}

VeranstaltungTitSatz titelAusDialogSatz(const VeranstaltungDialogSatz& d, const VeranstaltungTitSatz& basis) {
    VeranstaltungTitSatz t = d.titel;
    t.Datenversion = basis.Datenversion;
    t.ReserveString1.setPadded(QString());
    return t;
}

VeranstaltungOptWerte ladeOptWerte(const VeranstaltungOptSatz& o, bool mitEMail) {
    VeranstaltungOptWerte w;
    w.negativeENMGrenze = o.negativeENMGrenze != 'N';
    w.untererBlattrand = o.untererBlattrand;
    w.posZeitstempel = o.PosZeitstempel;
    w.kontoinhaber = o.Kontoinhaber.trimmed();
    if (mitEMail) w.ausreMail = o.AusreMail.trimmed();
    w.importPfad = o.alternImportPfad.trimmed();
    w.importAbweichend = !w.importPfad.isEmpty();
    w.exportPfad = o.alternExportPfad.trimmed();
    w.exportAbweichend = !w.exportPfad.isEmpty();
    w.sicherungsPfad = o.alternSicherungsPfad.trimmed();
    w.sicherungenAbweichend = !w.sicherungsPfad.isEmpty();
    w.speedMenuProfil = o.SpeedMenuProfil.trimmed();
    w.uhrzeitausgabe = o.Uhrzeitausgabe;
    w.lauf2fuellen = o.Lauf2fuellen;
    w.distanzProStaffelteilnehmer = o.DistanzProStaffelteilnehmer;
    w.zwischenzeiten50m = o.Zwischenzeiten_50m;
    return w;
}

void uebernehmeOptWerte(VeranstaltungOptSatz& o, const VeranstaltungOptWerte& w) {
    o.negativeENMGrenze = w.negativeENMGrenze ? 'J' : 'N';
    o.untererBlattrand = unsigned(w.untererBlattrand);
    o.PosZeitstempel = unsigned(w.posZeitstempel);
    o.Kontoinhaber.set(TrimBlanks(w.kontoinhaber));
    o.AusreMail.set(TrimBlanks(w.ausreMail));
    pfadOderLeer(o.alternImportPfad, w.importAbweichend, w.importPfad);
    pfadOderLeer(o.alternExportPfad, w.exportAbweichend, w.exportPfad);
    pfadOderLeer(o.alternSicherungsPfad, w.sicherungenAbweichend, w.sicherungsPfad);
    o.SpeedMenuProfil.setPadded(w.speedMenuProfil);
    o.Uhrzeitausgabe = w.uhrzeitausgabe;
    o.Lauf2fuellen = w.lauf2fuellen;
    o.DistanzProStaffelteilnehmer = w.distanzProStaffelteilnehmer;
    o.Zwischenzeiten_50m = w.zwischenzeiten50m;
}

VeranstaltungOptSatz neueOptionen(const VeranstaltungOptWerte& w) {
    VeranstaltungOptSatz o = standardOptionen();
    uebernehmeOptWerte(o, w);
    return o;
}

const QStringList& bahnlaengenListe() {
    static const QStringList liste = {QStringLiteral(" 16 2/3 m"), QStringLiteral(" 20 m"), QStringLiteral(" 25 m"),
                                      QStringLiteral(" 33 1/3 m"), QStringLiteral(" 50 m")};
    return liste;
}

int bahnlaengeIndex(int bahnlaenge) {
    switch (bahnlaenge) {
    case 16: return 0;
    case 20: return 1;
    case 25: return 2;
    case 33: return 3;
    case 50: return 4;
    default: return -1;
    }
}

int bahnlaengeAusIndex(int index) {
    static const int werte[] = {16, 20, 25, 33, 50};
    return index >= 0 && index < 5 ? werte[index] : 0;
}

QStringList bahnNummerierung(int bahnen) {
    return {QStringLiteral(" Bahn 0 bis %1").arg(bahnen - 1), QStringLiteral(" Bahn 1 bis %1").arg(bahnen)};
}

int enmMaske(const std::array<bool, 6>& geprueft) {
    int m = 0;
    for (size_t i = 0; i < kENMBits.size(); ++i)
        if (!geprueft[i]) m += kENMBits[i];
    return m;
}

std::array<bool, 6> enmBoxen(int maske) {
    std::array<bool, 6> b{};
    for (size_t i = 0; i < kENMBits.size(); ++i) b[i] = (maske & kENMBits[i]) == 0;
    return b;
}

QString ordnerVorschlag(const QString& titel) {
    QString s = titel.left(20).toUpper();
    for (auto& c : s) {
        const char16_t u = c.unicode();
        if (!(u == '-' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z'))) c = QLatin1Char('_');
    }
    return s.left(16);
}

bool PruefeOrdnerName(const QString& name, const QString& veranFolder, DialogModus modus) {
    QString n = name.left(25);
    for (auto& c : n)
        if (c.unicode() >= 'a' && c.unicode() <= 'z') c = QChar(c.unicode() - 'a' + 'A');
    bool gut = n != QStringLiteral("ORDNER") && n != QStringLiteral("TEMP") && !n.isEmpty();
    for (const QChar c : n) {
        const char16_t u = c.unicode();
        if (!(u == '-' || u == '_' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z'))) gut = false;
    }
    const QString ordner = joinPath(veranFolder, n);
    if (gut && QFileInfo::exists(resolvePath(ordner))) gut = false;
    if (gut && modus == DialogModus::Neu) gut = QDir().mkpath(ordner);
    if (!gut) ZeigeMeldung(kOrdnerMeldung, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    return gut;
}

FtpEingabePruefung pruefeFtpEingaben(const QString& host, const QString& benutzer, const QString& passwort,
                                     QString& verzeichnis) {
    FtpEingabePruefung p;
    if (TrimBlanks(host).isEmpty()) return p;
    if (TrimBlanks(benutzer).isEmpty()) {
        p.feld = FtpEingabePruefung::benutzer;
        p.meldung = QStringLiteral("Der ftp-Benutzername\ndarf nicht leer sein !");
        return p;
    }
    if (TrimBlanks(passwort).isEmpty()) {
        p.feld = FtpEingabePruefung::passwort;
        p.meldung = QStringLiteral("Das ftp-Passwort\ndarf nicht leer sein !");
        return p;
    }
    verzeichnis = TrimBlanks(verzeichnis);
    if (verzeichnis.startsWith(QLatin1Char('\\')) || verzeichnis.startsWith(QLatin1Char('.'))) {
        p.feld = FtpEingabePruefung::verzeichnis;
        p.meldung = QStringLiteral("Das ftp-Ziel-Verzeichnis\nist ungültig !");
    }
    return p;
}

StandardVergleichswerte ladeVergleichswerte(const ProgramContext& ctx) {
    StandardVergleichswerte s;
    s.std = ctx.standard;
    const QString pfad = resolvePath(joinPath(ctx.veranFolder(), QStringLiteral("Standard.da3")));
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(pfad, f.errorString());
    leseStandardDa3(f.readAll(), s.da3, pfad);
    return s;
}

bool badWeichtAb(const BadWerte& w, const StandardVergleichswerte& s) {
    const auto& d = s.std;
    if (!gleich(w.name, d.StdBadName) || !gleich(w.strasse, d.StdBadStrasse) || !gleich(w.plz, d.StdBadPLZ) ||
        !gleich(w.ort, d.StdBadOrt) || !gleich(w.land, d.StdBadLand) || !gleich(w.telefon, d.StdBadTelefon))
        return true;
    const int stdLaenge = bahnlaengeIndex(d.StdBahnlaenge);
    if (stdLaenge >= 0 && w.bahnlaengeIndex != stdLaenge) return true;
    if (w.bahnen != d.StdBahnen || w.temperatur != d.StdWassertemperatur || w.zeitnahme != d.StdZeitnahme) return true;
    return w.nummerierungIndex != (s.da3.bahnenAbNull ? 0 : 1);
}

bool ansprechpartnerWeichtAb(const AnsprechpartnerWerte& w, const StandardVergleichswerte& s) {
    const auto& d = s.da3;
    return !gleich(w.name, d.ausrPartner) || !gleich(w.strasse, d.ausrStrasse) || !gleich(w.plz, d.ausrPLZ) ||
           !gleich(w.ort, d.ausrOrt) || !gleich(w.land, d.ausrLand) || !gleich(w.telefon, d.ausrTelefon) ||
           !gleich(w.fax, d.ausrFax) || !gleich(w.eMail, d.ausrEMail);
}

bool kontoWeichtAb(const KontoWerte& w, const StandardVergleichswerte& s) {
    return !gleich(w.iban, s.da3.iban) || !gleich(w.bic, s.da3.bic) || !gleich(w.inhaber, s.da3.kontoinhaber);
}

} // namespace wellar::meet
