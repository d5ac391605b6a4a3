#include "standardmaske.h"
#include "texte.h"

#include "fields.h"
#include "paths.h"
#include "veranstaltungsdaten.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace wellar::meet {

namespace {

constexpr int kBildBreite = 1600;
constexpr int kBildHoehe = 1200;
constexpr int kBildSpalten = 70;

QString landText(int index) {
    return index >= 0 && index < laenderListe().size() ? laenderListe().at(index) : laenderListe().at(kLandDeutschland);
}

int zwischen(int wert, int von, int bis) { return std::clamp(wert, von, bis); }

// A stored country the list lacks is kept as stored (index: the list's size), so OK
// with no change does not write Germany over it.
int landAus(const QString& gespeichert, QString& unbekannt) {
    const QString t = TrimBlanks(gespeichert);
    if (!t.isEmpty() && !laenderListe().contains(t)) {
        unbekannt = gespeichert;
        return int(laenderListe().size());
    }
    return landIndex(gespeichert);
}

QString landIn(int index, const QString& unbekannt) {
    return index >= int(laenderListe().size()) && !TrimBlanks(unbekannt).isEmpty() ? unbekannt : landText(index);
}

} // namespace

const QStringList& jaNeinListe() {
    static const QStringList l{QStringLiteral(" ja"), QStringLiteral(" nein")};
    return l;
}

const QStringList& startkartenformulare() {
    static const QStringList l{
        QStringLiteral(" ZUV   12\"  ohne Lochrand"), QStringLiteral(" ZUV   12\"  mit Lochrand"),
        QStringLiteral(" ZUV   DIN A4"),              QStringLiteral(" DSV   12\"  Einzelblatt"),
        QStringLiteral(" DSV   12\"  endlos"),        QStringLiteral(" DSV   12\"  endlos  blanko"),
        QStringLiteral(" DSV   2014"),                QStringLiteral(" DSV   DIN A4  blanko"),
        QStringLiteral(" DSV   DIN A4  vorgedruckt"),
    };
    return l;
}

const QStringList& startkartenSortierung() {
    static const QStringList l{QStringLiteral(" ja, zusätzlich stapeln"), QStringLiteral(" ja, aber nicht stapeln"),
                               QStringLiteral(" nein")};
    return l;
}

const QStringList& verbandsListe() {
    static const QStringList l = [] {
        QStringList r{
            QStringLiteral("DSV - Baden"),         QStringLiteral("DSV - Bayern"),
            QStringLiteral("DSV - Berlin"),        QStringLiteral("DSV - Brandenburg"),
            QStringLiteral("DSV - Bremen"),        QStringLiteral("DSV - Hamburg"),
            QStringLiteral("DSV - Hessen"),        QStringLiteral("DSV - Mecklenburg/Vorpommern"),
            QStringLiteral("DSV - Niedersachsen"), QStringLiteral("DSV - Nordrhein-Westfalen"),
            QStringLiteral("DSV - Rheinland"),     QStringLiteral("DSV - Saarland"),
            QStringLiteral("DSV - Sachsen"),       QStringLiteral("DSV - Sachsen-Anhalt"),
            QStringLiteral("DSV - Schleswig-Holstein"), QStringLiteral("DSV - Südwest"),
            QStringLiteral("DSV - Thüringen"),     QStringLiteral("DSV - Württemberg"),
        };
        r << kVerbandTrenner << QStringLiteral("Deutschland außer DSV   ( GER )") << kVerbandTrenner;
        for (int i = 0; i < laenderListe().size(); ++i)
            if (i != kLandDeutschland) r << laenderListe().at(i);
        return r;
    }();
    return l;
}

StandardMaske maskeAus(const StandardDateien& d) {
    const Standardeinstellungen& w = d.werte;
    StandardMaske m;
    m.meldungen = zwischen(w.MessageLevel, 0, 2);
    m.datum = w.StdDatumEuropa ? 1 : 0;
    m.menue = w.hauptmenueClassic ? 1 : 0;
    const int tage = sicherungTage(w);
    m.datensicherungen = tage == 0 ? 0 : 1;
    if (tage != 0) {
        m.sicherungTage = zwischen(std::abs(tage), 1, 999);
        m.neuesteIgnorieren = tage < 0;
    }
    m.hintergrundbild = d.hintergrundbildPfad;

    m.bahnen = w.StdBahnen;
    m.bahnNummerierung = d.bahnenAbNull ? 0 : 1;
    m.bahnlaenge = bahnlaengeIndex(w.StdBahnlaenge);
    m.zeitnahme = zwischen(w.StdZeitnahme, 0, 2);
    m.temperatur = w.StdWassertemperatur;
    m.badName = w.StdBadName;
    m.badStrasse = w.StdBadStrasse;
    m.badPLZ = w.StdBadPLZ;
    m.badOrt = w.StdBadOrt;
    m.badLand = landAus(w.StdBadLand, m.badLandUnbekannt);
    m.badTelefon = w.StdBadTelefon;

    m.veranstalter = w.StdVeranstalter;
    m.ausrichter = w.StdAusrichter;
    m.ausrPartner = d.ausrPartner;
    m.ausrStrasse = d.ausrStrasse;
    m.ausrPLZ = d.ausrPLZ;
    m.ausrOrt = d.ausrOrt;
    m.ausrLand = landAus(d.ausrLand, m.ausrLandUnbekannt);
    m.ausrTelefon = d.ausrTelefon;
    m.ausrFax = d.ausrFax;
    m.ausrEMail = d.ausrEMail;
    m.kontoinhaber = d.kontoinhaber;
    m.iban = d.iban.trimmed().isEmpty() ? IbanPlatzhalter : d.iban.trimmed();
    m.bic = d.bic;

    const StandardVerein& v = d.verein;
    m.vBezeichnung = v.kurzname;
    m.vLangname = v.langname;
    m.vOrt = v.vereinsort;
    m.vSchluessel = v.sgSchluessel;
    m.verband = v.verband.trimmed();
    m.kennziffer = v.kennziffer.trimmed();
    m.archiv = v.archiv;
    m.partner = v.partner;
    m.strasse = v.strasse;
    m.plz = v.plz;
    m.ort = v.ort;
    m.land = landAus(v.land, m.landUnbekannt);
    m.telefon = v.telefon;
    m.fax = v.fax;
    m.eMail = v.eMail;

    m.kopien = w.StdKopien;
    m.sgSchluessel = w.StdSGSchluessel;
    m.vornamenNachVorne = w.StdVornamenNachVorne;
    m.altersklasse = w.StdAltersklasse;
    m.druckPosition = w.StdDruckposition;
    m.untererRand = zwischen(15 - w.StdUntererRand, 0, 15);
    m.wkFolgeAbschnitt = d.wkFolgeAmAbschnittStart;

    const auto* b = std::find(kStartkartenBuchstaben.begin(), kStartkartenBuchstaben.end(), w.StdStartkartenformular);
    m.startkartenformular = b == kStartkartenBuchstaben.end() ? 2 : int(b - kStartkartenBuchstaben.begin());
    m.leereBahnen = w.StdStartkartenLeereBahnen;
    m.startkartenSortiert = !w.StdStartkartenSortiert ? 2 : w.StdStartkartenStapeln ? 0 : 1;
    m.umgekehrt = w.StdUmgekehrteReihenfolge;
    m.laufanzahl = d.laufanzahl;
    m.uhrzeit = d.uhrzeit;
    m.lauf2Fuellen = d.lauf2Fuellen;

    m.ranglisteBisPlatz = w.StdRanglisteBisPlatz;
    m.ranglisteNurBeste = w.StdRanglisteNurBeste;
    m.lapZeiten = w.StdLAPZeiten;
    m.staffelalter = w.StdStaffelalter;
    m.naStSperren = w.StdNAStSperren;
    m.protokollSortieren = w.StdProtokollSortieren;
    m.kampfgericht = w.StdKampfgerichtPositionen;
    bool ok = false;
    const int minuten = w.Zeitstempel.trimmed().toInt(&ok);
    m.zeitstempel = ok ? minuten : 5;
    m.distanzProStaffelteilnehmer = d.distanzProStaffelteilnehmer;

    m.urkundenVon = w.StdUrkundenVonPlatz;
    m.urkundenBis = w.StdUrkundenBisPlatz;
    m.urkundenENM = w.StdUrkundenENM;
    m.urkundenVereine = w.StdUrkundenNachVereinen;
    m.urkundenVereinsort = w.StdUrkundenNachVereinsort;
    m.direktausdruck = w.StdDirektausdruckUrkunden;
    m.medaillenVon = w.StdMedaillenVonPlatz;
    m.medaillenBis = w.StdMedaillenBisPlatz;
    m.medaillenENM = w.StdMedaillenENM;
    m.medaillenVereine = w.StdMedaillenNachVereinen;
    m.medaillenVereinsort = w.StdMedaillenNachVereinsort;

    m.datensatz = w.StdDatensatzCorelDraw ? 0 : 1;
    m.zeichensatz = w.StdZeichensatz == 'A' ? 0 : w.StdZeichensatz == '4' ? 1 : w.StdZeichensatz == '8' ? 2 : -1;

    m.htmlHintergrund = farbeAusText(w.StdHTMLHintergrund);
    m.bannerHintergrund = farbeAusText(w.StdHTMLBannerHintergrund);
    m.werbebanner = w.StdWerbebanner;
    return m;
}

void uebernimmMaske(const StandardMaske& m, StandardDateien& d) {
    Standardeinstellungen& w = d.werte;
    const auto text40 = [](const QString& s) { return s.trimmed().left(40); };
    w.MessageLevel = int16_t(m.meldungen);
    w.StdDatumEuropa = m.datum == 1;
    w.hauptmenueClassic = m.menue == 1;
    w.SicherungTage = m.datensicherungen == 0 ? QStringLiteral("0")
                                              : (m.neuesteIgnorieren ? QStringLiteral("-") : QString()) +
                                                    QString::number(m.sicherungTage);
    d.hintergrundbildPfad = m.hintergrundbild;

    w.StdBahnen = int16_t(m.bahnen);
    d.bahnenAbNull = m.bahnNummerierung == 0;
    if (m.bahnlaenge >= 0) w.StdBahnlaenge = uint8_t(bahnlaengeAusIndex(m.bahnlaenge));
    w.StdZeitnahme = uint8_t(m.zeitnahme);
    w.StdWassertemperatur = uint8_t(m.temperatur);
    w.StdBadName = text40(m.badName);
    w.StdBadStrasse = text40(m.badStrasse);
    w.StdBadPLZ = text40(m.badPLZ);
    w.StdBadOrt = text40(m.badOrt);
    w.StdBadLand = landIn(m.badLand, m.badLandUnbekannt);
    w.StdBadTelefon = text40(m.badTelefon);

    w.StdVeranstalter = text40(m.veranstalter);
    w.StdAusrichter = text40(m.ausrichter);
    d.ausrPartner = m.ausrPartner.trimmed();
    d.ausrStrasse = m.ausrStrasse.trimmed();
    d.ausrPLZ = m.ausrPLZ.trimmed();
    d.ausrOrt = m.ausrOrt.trimmed();
    d.ausrLand = landIn(m.ausrLand, m.ausrLandUnbekannt);
    d.ausrTelefon = m.ausrTelefon.trimmed();
    d.ausrFax = m.ausrFax.trimmed();
    d.ausrEMail = m.ausrEMail.trimmed();
    d.kontoinhaber = m.kontoinhaber.trimmed();
    d.iban = m.iban.trimmed();
    d.bic = m.bic.trimmed();

    StandardVerein& v = d.verein;
    v.kurzname = m.vBezeichnung;
    v.langname = m.vLangname;
    v.vereinsort = m.vOrt;
    v.sgSchluessel = m.vSchluessel.trimmed();
    v.verband = m.verband.trimmed();
    v.kennziffer = m.kennziffer;
    v.archiv = m.archiv.trimmed();
    v.partner = m.partner;
    v.strasse = m.strasse;
    v.plz = m.plz;
    v.ort = m.ort;
    v.land = landIn(m.land, m.landUnbekannt);
    v.telefon = m.telefon;
    v.fax = m.fax;
    v.eMail = m.eMail;

    w.StdKopien = int16_t(m.kopien);
    w.StdSGSchluessel = m.sgSchluessel;
    w.StdVornamenNachVorne = m.vornamenNachVorne;
    w.StdAltersklasse = m.altersklasse;
    w.StdDruckposition = uint8_t(m.druckPosition);
    w.StdUntererRand = uint8_t(15 - m.untererRand);
    d.wkFolgeAmAbschnittStart = m.wkFolgeAbschnitt;

    w.StdStartkartenformular = kStartkartenBuchstaben[size_t(zwischen(m.startkartenformular, 0, 8))];
    w.StdStartkartenLeereBahnen = m.leereBahnen;
    w.StdStartkartenSortiert = m.startkartenSortiert == 0 || m.startkartenSortiert == 1;
    w.StdStartkartenStapeln = m.startkartenSortiert == 0;
    w.StdUmgekehrteReihenfolge = m.umgekehrt;
    d.laufanzahl = m.laufanzahl;
    d.uhrzeit = m.uhrzeit;
    d.lauf2Fuellen = m.lauf2Fuellen;

    w.StdRanglisteBisPlatz = uint8_t(m.ranglisteBisPlatz);
    w.StdRanglisteNurBeste = uint8_t(m.ranglisteNurBeste);
    w.StdLAPZeiten = m.lapZeiten;
    w.StdStaffelalter = m.staffelalter;
    w.StdNAStSperren = m.naStSperren;
    w.StdProtokollSortieren = m.protokollSortieren;
    w.StdKampfgerichtPositionen = uint8_t(m.kampfgericht);
    w.Zeitstempel = QString::number(m.zeitstempel);
    d.distanzProStaffelteilnehmer = m.distanzProStaffelteilnehmer;

    w.StdUrkundenVonPlatz = uint16_t(m.urkundenVon);
    w.StdUrkundenBisPlatz = uint16_t(m.urkundenBis);
    w.StdUrkundenENM = m.urkundenENM;
    w.StdUrkundenNachVereinen = m.urkundenVereine;
    w.StdUrkundenNachVereinsort = m.urkundenVereinsort;
    w.StdDirektausdruckUrkunden = m.direktausdruck;
    w.StdMedaillenVonPlatz = uint16_t(m.medaillenVon);
    w.StdMedaillenBisPlatz = uint16_t(m.medaillenBis);
    w.StdMedaillenENM = m.medaillenENM;
    w.StdMedaillenNachVereinen = m.medaillenVereine;
    w.StdMedaillenNachVereinsort = m.medaillenVereinsort;

    w.StdDatensatzCorelDraw = m.datensatz == 0;
    if (m.zeichensatz >= 0 && m.zeichensatz <= 2) w.StdZeichensatz = "A48"[m.zeichensatz];

    w.StdHTMLHintergrund = ColorNameToHex(m.htmlHintergrund).left(9);
    w.StdHTMLBannerHintergrund = ColorNameToHex(m.bannerHintergrund).left(9);
    w.StdWerbebanner = m.werbebanner;
}

QColor farbeAusText(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    const uint wert = t.startsWith(QLatin1Char('$')) ? t.mid(1).toUInt(&ok, 16) : t.toUInt(&ok, 10);
    if (!ok) return QColor(Qt::white);
    return QColor(int(wert & 0xFF), int((wert >> 8) & 0xFF), int((wert >> 16) & 0xFF));
}

QString ColorNameToHex(const QColor& farbe) {
    const uint wert = uint(farbe.red()) | (uint(farbe.green()) << 8) | (uint(farbe.blue()) << 16);
    return QLatin1Char('$') + QStringLiteral("%1").arg(wert, 8, 16, QLatin1Char('0')).toUpper();
}

bool pruefeStandardverein(QString& bezeichnung, const QString& archiv) {
    const QString b = bezeichnung.trimmed();
    if (b.isEmpty() || b.startsWith(QLatin1Char('?'))) {
        bezeichnung = QStringLiteral("???");
        return true;
    }
    QString a = archiv.trimmed().left(40);
    if (a.isEmpty()) a = QStringLiteral(" ");
    for (const QChar c : a) {
        const char16_t u = c.toUpper().unicode();
        if (!((u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9'))) return false;
    }
    return true;
}

int waehleNation(QStringList& liste, const QString& code, bool& hinweis) {
    hinweis = false;
    const QString c = code.trimmed().toUpper();
    if (c == QStringLiteral("GER")) {
        hinweis = true;
        return 0;
    }
    const QString teil = QStringLiteral("( ") + c + QStringLiteral(" )");
    for (int i = 0; i < liste.size(); ++i)
        if (liste.at(i).contains(teil)) return i;
    if (!liste.isEmpty() && liste.last().contains(QStringLiteral("andere"))) liste.removeLast();
    liste << QStringLiteral("andere   ( ") + c + QStringLiteral(" )");
    return int(liste.size() - 1);
}

BildWahl pruefeHintergrundbild(const QString& datenOrdner, const QString& datei) {
    BildWahl r;
    const QFileInfo fi(datei);
    const QString endung = fi.suffix().toUpper();
    if (endung != QStringLiteral("BMP") && endung != QStringLiteral("JPG") && endung != QStringLiteral("GIF")) {
        r.meldung = QStringLiteral("Sie können nur JPG-, GIF- und BMP-Dateien auswählen !");
        return r;
    }
    const QString bilder = resolvePath(joinPath(datenOrdner, QStringLiteral("Bilder")));
    if (QDir::cleanPath(fi.absolutePath()).compare(QDir::cleanPath(bilder), Qt::CaseInsensitive) != 0) {
        r.meldung = QStringLiteral("Sie können nur Dateien aus dem Verzeichnis\n") + withSlash(datenOrdner) +
                    QStringLiteral("Bilder/\nauswählen !");
        return r;
    }
    QString pfad = fi.absoluteFilePath();
    if (toCp1252(pfad).size() > kBildSpalten) pfad = QStringLiteral("Bilder/") + fi.fileName();
    if (toCp1252(pfad).size() > kBildSpalten) {
        r.meldung = QStringLiteral("Der Dateiname des Bildes ist zu lang !\n(max. 63 Zeichen)");
        return r;
    }
    // The header gives the size; nothing is decoded before it is known.
    QImageReader leser(fi.absoluteFilePath());
    const QSize groesse = leser.size();
    if (!groesse.isValid()) {
        r.meldung = QStringLiteral("Das Bild\n\"%1\"\nkann nicht gelesen werden !").arg(fi.absoluteFilePath());
        return r;
    }
    if (groesse.width() > kBildBreite || groesse.height() > kBildHoehe) {
        r.meldung = QStringLiteral("Das ausgewählte Bild ist zu groß !\n(max. 1600 x 1200 Pixel)");
        r.pfad = QStringLiteral("keinBild");
        return r;
    }
    r.ok = true;
    r.pfad = pfad;
    return r;
}

QString hintergrundbildDatei(const QString& datenOrdner, const QString& gespeichert) {
    QString t = gespeichert.trimmed();
    if (t.isEmpty() || t == QStringLiteral("keinBild")) return QString();
    t.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString pfad = resolvePath(QDir::isAbsolutePath(t) ? t : joinPath(datenOrdner, t));
    if (QFileInfo(pfad).isFile()) return pfad;
    // A path of another machine: the file of that name in our Bilder folder.
    const QString name = t.mid(t.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty()) return QString();
    const QString hier = resolvePath(joinPath(datenOrdner, QStringLiteral("Bilder/") + name));
    return QFileInfo(hier).isFile() ? hier : QString();
}

} // namespace wellar::meet
