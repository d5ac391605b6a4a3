#include "standard.h"
#include "standardpruefung.h"

#include "context.h"
#include "fields.h"
#include "hinweis.h"
#include "paths.h"
#include "recordfile.h"
#include "texte.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

#include <limits>
#include <optional>

namespace wellar {

namespace {

const QString DatName = QStringLiteral("VERAN/Standard.dat");
const QString Da3Name = QStringLiteral("VERAN/Standard.da3");

// Trim as the settings files expect: blanks and control characters at both ends.
QString trimmt(const QString& s) {
    int a = 0;
    int e = s.size();
    while (a < e && s.at(a).unicode() <= 0x20) ++a;
    while (e > a && s.at(e - 1).unicode() <= 0x20) --e;
    return s.mid(a, e - a);
}

// Columns von..bis (counted from 1) of `b`; shorter when `b` ends before.
QByteArray spalten(const QByteArray& b, int von, int bis) { return b.mid(von - 1, bis - von + 1); }

char spalte(const QByteArray& b, int n) { return n - 1 < b.size() ? b.at(n - 1) : '\0'; }

QString text(const QByteArray& b, int von, int bis) { return fromCp1252(spalten(b, von, bis)); }

// Integer conversion of the settings files: leading blanks, an optional sign, decimal
// digits or '$' and hexadecimal digits, nothing after them.
std::optional<long long> alsZahl(const QByteArray& s) {
    int i = 0;
    while (i < s.size() && s.at(i) == ' ') ++i;
    bool negativ = false;
    if (i < s.size() && (s.at(i) == '+' || s.at(i) == '-')) negativ = s.at(i++) == '-';
    int basis = 10;
    if (i < s.size() && s.at(i) == '$') {
        basis = 16;
        ++i;
    }
    if (i >= s.size()) return std::nullopt;
    long long wert = 0;
    for (; i < s.size(); ++i) {
        const char c = s.at(i);
        int ziffer;
        if (c >= '0' && c <= '9') ziffer = c - '0';
        else if (basis == 16 && c >= 'a' && c <= 'f') ziffer = c - 'a' + 10;
        else if (basis == 16 && c >= 'A' && c <= 'F') ziffer = c - 'A' + 10;
        else return std::nullopt;
        wert = wert * basis + ziffer;
        if (wert > std::numeric_limits<int32_t>::max()) return std::nullopt;
    }
    return negativ ? -wert : wert;
}

long long zahl(const QByteArray& s, const QString& pfad, const QString& wo) {
    const auto z = alsZahl(s);
    if (!z)
        throw MeetIoError(pfad, QStringLiteral("%1: \"%2\" ist keine gültige Zahl").arg(wo, fromCp1252(s)));
    return *z;
}

// Leading blanks, then digits up to the first other character; no digit gives 0.
int ziffernBisNichtziffer(const QByteArray& s) {
    int i = 0;
    while (i < s.size() && s.at(i) == ' ') ++i;
    int wert = 0;
    for (; i < s.size() && s.at(i) >= '0' && s.at(i) <= '9'; ++i) wert = wert * 10 + (s.at(i) - '0');
    return wert;
}

QByteArray gepolstert(const QString& s, int breite) {
    QByteArray b = toCp1252(s).left(breite);
    if (b.size() < breite) b.append(breite - b.size(), ' ');
    return b;
}

QString gepolstertText(const QString& s, int breite) { return fromCp1252(gepolstert(s, breite)); }

char jn(bool b) { return b ? 'J' : 'N'; }

QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(pfad, f.errorString());
    QByteArray b = f.readAll();
    if (f.error() != QFileDevice::NoError) throw MeetIoError(pfad, f.errorString());
    return b;
}

QString schreibfehler(const QString& pfad, const QString& grund) {
    return QStringLiteral("Die Datei\n\"%1\"\nkonnte n i c h t geschrieben werden !\n\n( %2 )").arg(pfad, grund);
}

} // namespace

int sicherungTage(const Standardeinstellungen& s) {
    bool ok = false;
    const int n = s.SicherungTage.trimmed().toInt(&ok);
    return ok ? n : 60;
}

bool StandardVerein::vorhanden() const {
    const QString k = trimmt(kurzname);
    return !k.isEmpty() && !k.startsWith(QLatin1Char('?'));
}

QByteArray standardDatVorgabe() {
    QByteArray b(" 0D        Veranstaltungsort 5JN  1JANNNN100 0AT  1  3NN2500NN$00FFFFFF$0000FFFF");
    const auto fragen = [](int breite) { return gepolstert(QStringLiteral("???"), breite); };
    b += fragen(20) + fragen(20) + fragen(4) + fragen(8);
    for (int i = 0; i < 7; ++i) b += fragen(30);
    b += fragen(40);
    return b;
}

void leseStandardDat(const QByteArray& bytes, StandardDateien& ziel, const QString& pfad) {
    // Columns 1-80 come from the first line (at most 255 characters); every later
    // field is taken by its byte position, so a CR or ^Z in column 623 harms nothing.
    int ende = 0;
    while (ende < bytes.size() && ende < 255 && bytes.at(ende) != '\r' && bytes.at(ende) != '\n') ++ende;
    const QByteArray z = bytes.left(ende);
    auto& w = ziel.werte;
    const auto nummer = [&](int von, int bis) {
        return zahl(spalten(z, von, bis), pfad, von == bis ? QStringLiteral("Spalte %1").arg(von)
                                                          : QStringLiteral("Spalte %1-%2").arg(von).arg(bis));
    };

    w.MessageLevel = int16_t(nummer(1, 2));
    w.StdDatumEuropa = spalte(z, 3) == 'E';
    w.StdBahnen = int16_t(nummer(29, 30));
    w.StdWerbebanner = spalte(z, 31) == 'J';
    w.StdSGSchluessel = spalte(z, 32) == 'J';
    w.StdKopien = int16_t(nummer(33, 35));
    w.StdVornamenNachVorne = spalte(z, 36) == 'J';
    w.StdStartkartenformular = spalte(z, 37);
    w.StdStartkartenSortiert = spalte(z, 38) == 'J' || spalte(z, 38) == 'j';
    w.StdStartkartenStapeln = spalte(z, 38) == 'J';
    w.StdStartkartenLeereBahnen = spalte(z, 39) == 'J';
    w.StdAltersklasse = spalte(z, 40) == 'J';
    w.StdLAPZeiten = spalte(z, 41) == 'J';
    w.StdRanglisteBisPlatz = uint8_t(nummer(42, 44));
    w.StdRanglisteNurBeste = uint8_t(nummer(45, 46));
    w.StdZeichensatz = spalte(z, 47);
    w.StdDatensatzCorelDraw = spalte(z, 48) == 'C';
    w.StdUrkundenVonPlatz = uint16_t(nummer(49, 51));
    w.StdUrkundenBisPlatz = uint16_t(nummer(52, 54));
    w.StdUrkundenENM = spalte(z, 55) == 'J';
    w.StdUrkundenNachVereinen = spalte(z, 56) == 'J';
    w.StdBahnlaenge = uint8_t(nummer(57, 58));
    w.StdZeitnahme = uint8_t(nummer(59, 59));
    w.StdDruckposition = uint8_t(nummer(60, 60));
    w.StdUmgekehrteReihenfolge = spalte(z, 61) == 'J';
    w.StdStaffelalter = spalte(z, 62) == 'J';
    w.StdHTMLHintergrund = text(z, 63, 71);
    w.StdHTMLBannerHintergrund = text(z, 72, 80);

    auto& v = ziel.verein;
    v.kurzname = trimmt(text(bytes, 81, 100));
    v.vereinsort = trimmt(text(bytes, 101, 120));
    v.sgSchluessel = trimmt(text(bytes, 121, 124));
    v.partner = trimmt(text(bytes, 133, 162));
    v.strasse = trimmt(text(bytes, 163, 192));
    v.plz = trimmt(text(bytes, 193, 222));
    v.ort = trimmt(text(bytes, 223, 252));
    v.land = trimmt(text(bytes, 253, 282));
    v.telefon = trimmt(text(bytes, 283, 312));
    v.fax = trimmt(text(bytes, 313, 342));
    v.eMail = trimmt(text(bytes, 343, 382));
    ziel.hintergrundbildPfad = trimmt(text(bytes, 383, 452));
    w.StdVeranstalter = trimmt(text(bytes, 453, 492));
    w.StdAusrichter = trimmt(text(bytes, 493, 532));
    w.StdBadName = trimmt(text(bytes, 533, 572));
    QByteArray temperatur = spalten(bytes, 573, 574);
    if (temperatur == "  " || temperatur.isEmpty()) temperatur = "26";
    w.StdWassertemperatur = uint8_t(zahl(toCp1252(trimmt(fromCp1252(temperatur))), pfad, QStringLiteral("Spalte 573-574")));
    v.verband = trimmt(text(bytes, 575, 614));
    w.StdNAStSperren = spalte(bytes, 615) == 'J';
    w.StdProtokollSortieren = spalte(bytes, 616) == 'J';
    ziel.untererBlattrand = uint8_t(ziffernBisNichtziffer(spalten(bytes, 617, 618)));
    v.kennziffer = trimmt(text(bytes, 619, 622));
    w.StdKampfgerichtPositionen = bytes.size() >= 623 ? uint8_t(bytes.at(622)) : uint8_t(' ');
    w.StdUntererRand = uint8_t(ziffernBisNichtziffer(spalten(bytes, 624, 625)));
}

bool leseStandardDa3(const QByteArray& bytes, StandardDateien& ziel, const QString& pfad) {
    const QList<QByteArray> roh = dateiZeilen(bytes);
    const auto zeile = [&](int n) { return n <= roh.size() ? trimmt(fromCp1252(roh.at(n - 1))) : QString(); };
    bool vorgabe = false;
    const auto mitVorgabe = [&](int n, const char* standard) {
        QString s = zeile(n);
        if (s.isEmpty()) {
            vorgabe = true;
            s = QString::fromLatin1(standard);
        }
        return s;
    };
    auto& w = ziel.werte;
    ziel.verein.langname = zeile(1);
    w.StdBadStrasse = zeile(2).left(40);
    w.StdBadPLZ = zeile(3).left(40);
    w.StdBadOrt = zeile(4).left(40);
    w.StdBadLand = zeile(5).left(40);
    w.StdBadTelefon = zeile(6).left(40);
    ziel.verein.archiv = zeile(7);
    w.StdDirektausdruckUrkunden = zeile(8) == QLatin1String("J");
    ziel.iban = zeile(9);
    ziel.bic = zeile(10);
    ziel.ausrPartner = zeile(11);
    ziel.ausrStrasse = zeile(12);
    ziel.ausrPLZ = zeile(13);
    ziel.ausrOrt = zeile(14);
    ziel.ausrLand = zeile(15);
    ziel.ausrTelefon = zeile(16);
    ziel.ausrFax = zeile(17);
    ziel.ausrEMail = zeile(18);
    ziel.kontoinhaber = zeile(19);
    ziel.bahnenAbNull = zeile(20).contains(QLatin1String("Bahn 0"));
    w.StdMedaillenVonPlatz = uint16_t(zahl(toCp1252(mitVorgabe(21, "1")), pfad, QStringLiteral("Zeile 21")));
    w.StdMedaillenBisPlatz = uint16_t(zahl(toCp1252(mitVorgabe(22, "3")), pfad, QStringLiteral("Zeile 22")));
    w.StdMedaillenENM = mitVorgabe(23, "N").startsWith(QLatin1Char('J'));
    w.StdMedaillenNachVereinen = mitVorgabe(24, "N").startsWith(QLatin1Char('J'));
    w.Zeitstempel = mitVorgabe(25, "5");
    ziel.laufanzahl = zeile(26).contains(QLatin1String("Laufanzahl ja"));
    ziel.uhrzeit = zeile(27).contains(QLatin1String("Uhrzeit ja"));
    ziel.lauf2Fuellen = zeile(28).contains(QLatin1String("Lauf 2 fuellen ja"));
    w.StdUrkundenNachVereinsort = mitVorgabe(29, "N").contains(QLatin1String("Urkunden nach Vereinsort ja"));
    w.StdMedaillenNachVereinsort = mitVorgabe(30, "N").contains(QLatin1String("Medaillen nach Vereinsort ja"));
    ziel.distanzProStaffelteilnehmer = zeile(31).contains(QLatin1String("DistanzProStaffelteilnehmer ja"));
    w.hauptmenueClassic = mitVorgabe(32, "Hauptmenue standard").contains(QLatin1String("Hauptmenue classic"));
    w.SicherungTage = mitVorgabe(33, "Sicherung Tage 60").mid(15, 4);
    ziel.wkFolgeAmAbschnittStart =
        !mitVorgabe(34, "WkFolge am AbschnittStart ja").contains(QLatin1String("WkFolge am AbschnittStart nein"));
    return vorgabe;
}

void normalisiereStandardVerein(StandardVerein& v) {
    if (!v.vorhanden()) {
        const QString f = QStringLiteral("???");
        v.kurzname = v.vereinsort = v.sgSchluessel = v.archiv = v.langname = f;
        v.partner = v.strasse = v.plz = v.ort = v.land = v.telefon = v.fax = v.eMail = f;
    }
    v.kurzname = gepolstertText(v.kurzname, 20);
    v.vereinsort = gepolstertText(v.vereinsort, 20);
    v.sgSchluessel = gepolstertText(v.sgSchluessel, 4);
    v.archiv = gepolstertText(v.archiv, 20);
    v.langname = gepolstertText(v.langname, 50);
    for (QString* feld : {&v.partner, &v.strasse, &v.plz, &v.ort, &v.telefon, &v.fax}) *feld = gepolstertText(*feld, 30);
    v.eMail = gepolstertText(v.eMail, 40);
}

bool baueStandardDat(const StandardDateien& d, QByteArray& bytes, QString* fehler) {
    const auto& w = d.werte;
    QByteArray b;
    b.reserve(StandardDatLaenge);
    QString falsch;
    const auto nummer = [&](long long wert, int breite, const char* was) {
        const QByteArray t = QByteArray::number(wert).rightJustified(breite, ' ');
        if (t.size() > breite && falsch.isEmpty())
            falsch = QStringLiteral("Der Wert %1 (%2) passt nicht in %3 Stellen.")
                         .arg(wert)
                         .arg(QString::fromUtf8(was))
                         .arg(breite);
        b += t;
    };
    nummer(w.MessageLevel, 2, "Meldungen");
    b += w.StdDatumEuropa ? 'E' : 'D';
    b += QByteArray(25, ' ');
    nummer(w.StdBahnen, 2, "Bahnen");
    b += jn(w.StdWerbebanner);
    b += jn(w.StdSGSchluessel);
    nummer(w.StdKopien, 3, "Kopien");
    b += jn(w.StdVornamenNachVorne);
    b += w.StdStartkartenformular;
    b += w.StdStartkartenSortiert ? (w.StdStartkartenStapeln ? 'J' : 'j') : 'N';
    b += jn(w.StdStartkartenLeereBahnen);
    b += jn(w.StdAltersklasse);
    b += jn(w.StdLAPZeiten);
    nummer(w.StdRanglisteBisPlatz, 3, "Rangliste bis Platz");
    nummer(w.StdRanglisteNurBeste, 2, "Rangliste nur Beste");
    b += w.StdZeichensatz;
    b += w.StdDatensatzCorelDraw ? 'C' : 'T';
    nummer(w.StdUrkundenVonPlatz, 3, "Urkunden von Platz");
    nummer(w.StdUrkundenBisPlatz, 3, "Urkunden bis Platz");
    b += jn(w.StdUrkundenENM);
    b += jn(w.StdUrkundenNachVereinen);
    nummer(w.StdBahnlaenge, 2, "Bahnlänge");
    nummer(w.StdZeitnahme, 1, "Zeitnahme");
    nummer(w.StdDruckposition, 1, "Druckposition");
    b += jn(w.StdUmgekehrteReihenfolge);
    b += jn(w.StdStaffelalter);
    b += gepolstert(w.StdHTMLHintergrund, 9);
    b += gepolstert(w.StdHTMLBannerHintergrund, 9);

    StandardVerein v = d.verein;
    normalisiereStandardVerein(v);
    b += gepolstert(v.kurzname, 20) + gepolstert(v.vereinsort, 20) + gepolstert(v.sgSchluessel, 4);
    b += "???     ";
    b += gepolstert(v.partner, 30) + gepolstert(v.strasse, 30) + gepolstert(v.plz, 30) + gepolstert(v.ort, 30);
    b += gepolstert(v.land, 30) + gepolstert(v.telefon, 30) + gepolstert(v.fax, 30) + gepolstert(v.eMail, 40);

    b += gepolstert(d.hintergrundbildPfad, 70);
    b += gepolstert(w.StdVeranstalter, 40) + gepolstert(w.StdAusrichter, 40) + gepolstert(w.StdBadName, 40);
    nummer(w.StdWassertemperatur, 2, "Wassertemperatur");
    b += gepolstert(trimmt(v.verband), 40);
    b += jn(w.StdNAStSperren);
    b += jn(w.StdProtokollSortieren);
    nummer(d.untererBlattrand, 2, "unterer Blattrand");
    b += gepolstert(v.kennziffer, 4);
    b += char(w.StdKampfgerichtPositionen);
    nummer(w.StdUntererRand, 2, "unterer Schreibrand");
    if (b.size() < StandardDatLaenge) b.append(StandardDatLaenge - b.size(), ' ');

    if (!falsch.isEmpty()) {
        if (fehler) *fehler = falsch;
        return false;
    }
    bytes = b;
    return true;
}

QByteArray baueStandardDa3(const StandardDateien& d) {
    const auto& w = d.werte;
    StandardVerein v = d.verein;
    normalisiereStandardVerein(v);
    QList<QByteArray> z;
    const auto jaNein = [](const char* wort, bool an) {
        return QByteArray(wort) + (an ? " ja" : " nein");
    };
    z << gepolstert(v.langname, 50);
    z << gepolstert(w.StdBadStrasse, 40) << gepolstert(w.StdBadPLZ, 40) << gepolstert(w.StdBadOrt, 40);
    z << gepolstert(w.StdBadLand, 40) << gepolstert(w.StdBadTelefon, 40);
    z << gepolstert(v.archiv, 20);
    z << QByteArray(1, jn(w.StdDirektausdruckUrkunden));
    z << gepolstert(trimmt(d.iban) == IbanPlatzhalter ? QString() : d.iban, 40);
    z << gepolstert(d.bic, 40);
    for (const QString* feld : {&d.ausrPartner, &d.ausrStrasse, &d.ausrPLZ, &d.ausrOrt, &d.ausrLand, &d.ausrTelefon,
                                &d.ausrFax})
        z << gepolstert(*feld, 40);
    z << gepolstert(d.ausrEMail, 60);
    z << gepolstert(d.kontoinhaber, 40);
    z << QByteArray(d.bahnenAbNull ? "Bahn 0" : "Bahn 1");
    z << QByteArray::number(w.StdMedaillenVonPlatz).rightJustified(3, ' ');
    z << QByteArray::number(w.StdMedaillenBisPlatz).rightJustified(3, ' ');
    z << QByteArray(1, jn(w.StdMedaillenENM));
    z << QByteArray(1, jn(w.StdMedaillenNachVereinen));
    z << toCp1252(trimmt(w.Zeitstempel));
    z << jaNein("Laufanzahl", d.laufanzahl);
    z << jaNein("Uhrzeit", d.uhrzeit);
    z << jaNein("Lauf 2 fuellen", d.lauf2Fuellen);
    z << jaNein("Urkunden nach Vereinsort", w.StdUrkundenNachVereinsort);
    z << jaNein("Medaillen nach Vereinsort", w.StdMedaillenNachVereinsort);
    z << jaNein("DistanzProStaffelteilnehmer", d.distanzProStaffelteilnehmer);
    z << QByteArray(w.hauptmenueClassic ? "Hauptmenue classic" : "Hauptmenue standard");
    z << "Sicherung Tage " + toCp1252(trimmt(w.SicherungTage));
    z << jaNein("WkFolge am AbschnittStart", d.wkFolgeAmAbschnittStart);
    for (int i = 0; i < 10; ++i) z << QByteArray(50, ' ');
    return z.join("\r\n") + "\r\n";
}

StandardDateien leseStandardDateien(const QString& veranFolder) {
    StandardDateien d;
    const QString dat = resolvePath(joinPath(veranFolder, QStringLiteral("Standard.dat")));
    const QString da3 = resolvePath(joinPath(veranFolder, QStringLiteral("Standard.da3")));
    if (!QFileInfo(dat).isFile()) throw MeetIoError(dat, QStringLiteral("Datei nicht gefunden"));
    if (!QFileInfo(da3).isFile()) throw MeetIoError(da3, QStringLiteral("Datei nicht gefunden"));
    leseStandardDat(lesen(dat), d, dat);
    leseStandardDa3(lesen(da3), d, da3);
    return d;
}

bool schreibeStandardDateien(const QString& veranFolder, const StandardDateien& d, QString* fehler) {
    const QString dat = resolvePath(joinPath(veranFolder, QStringLiteral("Standard.dat")));
    const QString da3 = resolvePath(joinPath(veranFolder, QStringLiteral("Standard.da3")));
    QByteArray datBytes;
    QString grund;
    if (!baueStandardDat(d, datBytes, &grund)) {
        if (fehler) *fehler = QStringLiteral("Die Standardeinstellungen wurden n i c h t gespeichert !\n\n%1").arg(grund);
        return false;
    }
    if (!writeFileAtomically(dat, datBytes, &grund)) {
        if (fehler) *fehler = schreibfehler(dat, grund);
        return false;
    }
    if (!writeFileAtomically(da3, baueStandardDa3(d), &grund)) {
        if (fehler) *fehler = schreibfehler(da3, grund);
        return false;
    }
    return true;
}

bool bereiteStandardDa3Vor(const QString& veranFolder, QString* fehler) {
    const QString pfad = resolvePath(joinPath(veranFolder, QStringLiteral("Standard.da3")));
    QByteArray bytes;
    bool neu = !QFileInfo(pfad).isFile();
    if (neu) {
        for (int n = 1; n <= 19; ++n) {
            if (n == 8) bytes += gepolstert(QStringLiteral("J"), 20);
            else if (n == 7) bytes += gepolstert(QStringLiteral("???"), 20);
            else if (n == 17) bytes += gepolstert(QStringLiteral("???"), 60);
            else bytes += gepolstert(QStringLiteral("???"), 50);
            bytes += "\r\n";
        }
    } else {
        try {
            bytes = lesen(pfad);
        } catch (const MeetIoError& e) {
            if (fehler) *fehler = e.meldung();
            return false;
        }
    }
    qsizetype anzahl = dateiZeilen(bytes).size();
    if (!neu && anzahl >= StandardDa3Zeilen) return true;
    // A last line without its line end would otherwise swallow the first added line.
    if (!bytes.isEmpty() && !bytes.endsWith('\n')) bytes += "\r\n";
    for (; anzahl < StandardDa3Zeilen; ++anzahl) bytes += QByteArray(40, ' ') + "\r\n";
    QString grund;
    if (!writeFileAtomically(pfad, bytes, &grund)) {
        if (fehler) *fehler = schreibfehler(pfad, grund);
        return false;
    }
    return true;
}

namespace {

std::function<void()>& pruefungOeffnen() {
    static std::function<void()> oeffnen;
    return oeffnen;
}

bool pruefungLaeuft = false;

} // namespace

void LiesStandardeinstellungen(ProgramContext& ctx, bool OhneBild) {
    const QString datPfad = resolvePath(joinPath(ctx.programFolder, DatName));
    QByteArray bytes;
    if (QFileInfo(datPfad).isFile()) bytes = lesen(datPfad);

    bool schreiben = false;
    if (bytes.size() < StandardDatMindestlaenge) {
        // A fresh installation (no file, or an empty one) has nothing that could be overwritten.
        const bool neu = bytes.isEmpty();
        ZeigeMeldung((neu ? QStringLiteral("Die Standardeinstellungen wurden angelegt.\n\n")
                          : QStringLiteral("Die Standardeinstellungen werden überschrieben.\n\n")) +
                         QStringLiteral("Bitte kontrollieren Sie diese unter\n\" Datei / Standardeinstellungen \""),
                     1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, true);
        bytes = standardDatVorgabe();
        schreiben = true;
    }
    if (bytes.size() < StandardDatLaenge) {
        bytes.append(StandardDatLaenge - bytes.size(), ' ');
        schreiben = true;
    }
    if (schreiben) {
        // The repaired settings still serve this run when the file cannot be replaced.
        QString grund;
        if (!writeFileAtomically(datPfad, bytes, &grund)) zeigeFehler(schreibfehler(datPfad, grund));
    }

    StandardDateien d;
    d.werte = ctx.standard;
    const QString altesBild = ctx.standard.hintergrundbild;
    // Values read before a failure stay in force, as does the message level.
    const auto uebernehmen = [&] {
        ctx.standard = d.werte;
        if (OhneBild) ctx.standard.hintergrundbild = altesBild;
        setMeldungsStufe(ctx.standard.MessageLevel);
    };
    try {
        leseStandardDat(bytes, d, datPfad);
    } catch (...) {
        uebernehmen();
        throw;
    }

    if (!OhneBild) {
        d.werte.hintergrundbild.clear();
        const QString name = d.hintergrundbildPfad;
        if (name.size() > 6) {
            QString datei = name;
            datei.replace(QLatin1Char('\\'), QLatin1Char('/'));
            datei = datei.mid(datei.lastIndexOf(QLatin1Char('/')) + 1);
            const QString bild = resolvePath(joinPath(ctx.programFolder, QStringLiteral("Bilder/") + datei));
            if (!datei.isEmpty() && QFileInfo(bild).isFile()) d.werte.hintergrundbild = bild;
        }
    }

    const QString da3Pfad = resolvePath(joinPath(ctx.dataFolder, Da3Name));
    bool vorgabe = false;
    try {
        if (!QFileInfo(da3Pfad).isFile()) throw MeetIoError(da3Pfad, QStringLiteral("Datei nicht gefunden"));
        vorgabe = leseStandardDa3(lesen(da3Pfad), d, da3Pfad);
    } catch (...) {
        uebernehmen();
        throw;
    }
    uebernehmen();

    // While the settings dialog that this request opened loads them again, the request
    // is not repeated: it is answered already.
    if (!vorgabe || pruefungLaeuft) return;
    const int antwort = ZeigeMeldung(QStringLiteral("Bitte prüfen Sie die\nStandardeinstellungen\nund schließen diese mit\n"
                                                    ">>  OK  <<\nab. (Nicht mit \"Abbruch\")"),
                                     1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
    // The request comes back at every loading until the settings are saved once:
    // its "OK" opens the dialog where that is done.
    if (antwort != mrOK || OhneBild || !pruefungOeffnen() || pruefungLaeuft) return;
    pruefungLaeuft = true;
    struct Ende {
        ~Ende() { pruefungLaeuft = false; }
    } ende;
    const std::function<void()> oeffnen = pruefungOeffnen();
    oeffnen();
}

void setzeStandardPruefungOeffnen(std::function<void()> oeffnen) { pruefungOeffnen() = std::move(oeffnen); }

QString GetViewSizeText(int viewWidth) { return QString::number(viewWidth); }

QString DateToIsoText(const QString& datum) {
    const QString d = datum.left(10);
    return d.mid(6, 4) + QLatin1Char('-') + d.mid(3, 2) + QLatin1Char('-') + d.mid(0, 2);
}

} // namespace wellar
