#include "punkte.h"
#include "satzrueckschrieb.h"

#include "hinweis.h"
#include "listenpfade.h"
#include "texte.h"
#include "zeiten.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>

namespace wellar {

Umwandlungsfehler::Umwandlungsfehler(const QString& meldung)
    : std::runtime_error(meldung.toStdString()), meldung_(meldung) {}

namespace {

// ---------------------------------------------------------------- table cache

struct Tabelle {
    QDateTime geaendert;
    qint64 groesse = -1;
    QByteArray bytes;
    QStringList zeilen;
};

std::map<QString, std::shared_ptr<const Tabelle>>& tabellenCache() {
    static std::map<QString, std::shared_ptr<const Tabelle>> cache;
    return cache;
}

std::shared_ptr<const Tabelle> ladeTabelle(const QString& pfad) {
    const QString disk = resolvePath(pfad);
    const QFileInfo fi(disk);
    if (!fi.isFile()) throw MeetIoError(pfad, QStringLiteral("Datei nicht gefunden"));
    auto& cache = tabellenCache();
    const auto it = cache.find(disk);
    if (it != cache.end() && it->second->geaendert == fi.lastModified() && it->second->groesse == fi.size())
        return it->second;
    QFile f(disk);
    if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(pfad, f.errorString());
    auto t = std::make_shared<Tabelle>();
    t->geaendert = fi.lastModified();
    t->groesse = fi.size();
    t->bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) throw MeetIoError(pfad, f.errorString());
    for (const QByteArray& z : dateiZeilen(t->bytes)) t->zeilen.append(fromCp1252(z));
    cache[disk] = t;
    return t;
}

// ---------------------------------------------------------------- table records

std::vector<Pkt_Alter_Satz> altersSaetzeAus(const QByteArray& bytes, const QString& pfad) {
    if (bytes.size() < qsizetype(sizeof(Pkt_Alter_Satz)))
        throw MeetIoError(pfad, QStringLiteral("Datei kürzer als ein Satz"));
    // Copied from the view of the bytes: through constData() an optimised build sees a
    // copy from Qt's one-byte empty array and warns.
    const QByteArrayView quelle(bytes);
    std::vector<Pkt_Alter_Satz> saetze(size_t(quelle.size()) / sizeof(Pkt_Alter_Satz));
    std::memcpy(static_cast<void*>(saetze.data()), quelle.data(), saetze.size() * sizeof(Pkt_Alter_Satz));
    return saetze;
}

PunkteTabellenSatz punkteTabelleAus(const QByteArray& bytes, const QString& pfad, int tabelle) {
    constexpr qsizetype n = sizeof(PunkteTabellenSatz);
    if (tabelle < 0 || bytes.size() < (tabelle + 1) * n)
        throw MeetIoError(pfad, QStringLiteral("Satz %1 fehlt").arg(tabelle));
    return recordFromBytes<PunkteTabellenSatz>(bytes.mid(tabelle * n, n));
}

QByteArray leseGanz(const QString& pfad) {
    QFile f(resolvePath(pfad));
    if (!QFileInfo(f.fileName()).isFile()) {
        if (!punktetabellenName(pfad).isEmpty()) throw fehlendePunktetabelle(pfad);
        throw MeetIoError(pfad, QStringLiteral("Datei nicht gefunden"));
    }
    if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(pfad, f.errorString());
    const QByteArray b = f.readAll();
    if (f.error() != QFileDevice::NoError) throw MeetIoError(pfad, f.errorString());
    return b;
}

// ---------------------------------------------------------------- helpers

int ganzzahl(const QString& text, const QString& was) {
    bool ok = false;
    const int n = TrimBlanks(text).toInt(&ok);
    if (!ok) throw Umwandlungsfehler(QStringLiteral("%1 \"%2\" ist keine ganze Zahl.").arg(was, text));
    return n;
}

int tabellenGanzzahl(const QString& text, const QString& pfad, int zeile) {
    bool ok = false;
    const int n = TrimBlanks(text).toInt(&ok);
    if (!ok)
        throw Umwandlungsfehler(QStringLiteral("Punktetabelle\n%1\n\nZeile %2: \"%3\" ist keine ganze Zahl.")
                                    .arg(pfad)
                                    .arg(zeile)
                                    .arg(text));
    return n;
}

// Seconds of a stored time text of the meet's form.
double sekunden(const QString& zeit, Zeitform form) {
    return TimeTextToSeconds(FormatTimeForOutput(zeit.left(8), form, false), form);
}

double referenz(const QString& text, Zeitform form) {
    const double r = sekunden(text, form);
    return r == 0 ? TimeTextToSeconds(QStringLiteral("99:59,99"), Zeitform::Minuten) : r;
}

// The base time of a 1000-point category: the women's of a mixed individual event
// for a woman, else the men's field.
QString basiszeitText(const WkTitelSatz& wk, const WkWertung& w, char geschlecht) {
    const bool frauen = wk.Geschlecht == 'X' && wk.Staffelteilnehmer == 0 && geschlecht == 'W';
    return (frauen ? w.PunkteW : w.PunkteM).text();
}

// A decimal number with ',' or '.' as decimal mark.
bool dezimal(const QString& text, double& wert) {
    QString t = TrimBlanks(text);
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    wert = t.toDouble(&ok);
    return ok && !t.isEmpty();
}

int ereignisjahr(const WkTitelSatz& wk) {
    return ganzzahl(wk.Datum.text().mid(6, 4), QStringLiteral("Das Jahr des Wettkampfdatums"));
}

int alterAm(const WkTitelSatz& wk, const QString& jahrgang) {
    return ereignisjahr(wk) - ganzzahl(jahrgang, QStringLiteral("Der Jahrgang"));
}

QString jahrText(const WkTitelSatz& wk) { return wk.Datum.text().mid(6, 4); }

// Path of a CSV table named in Handicap.pkt or Sonstige.pkt (record 0 is table 1);
// empty when the link is not set or leads outside the data folder.
QString csvTabellenPfad(const Meet& meet, const RecordFile<Pfadsatz>& liste, int nr) {
    const QString name = liste.read(nr).text();
    const ProgramContext& ctx = meet.ctx();
    if (name == kNichtAusgewaehlt || TrimBlanks(name).isEmpty()) return QString();
    if (veranPosition(name) >= 0) return nutzbarerListenpfad(ctx, name);
    // Older lists hold the name relative to the data folder.
    const QString pfad = resolvePath(joinPath(ctx.dataFolder, name));
    return isInsideFolder(ctx.dataFolder, pfad) ? pfad : QString();
}

QStringList felder(const QString& zeile) { return zeile.split(QLatin1Char(';')); }

QString feld(const QStringList& f, int i) { return i < f.size() ? f.at(i) : QString(); }

bool gleich(const QString& a, const QString& b) {
    return TrimBlanks(a).compare(TrimBlanks(b), Qt::CaseInsensitive) == 0;
}

bool ersterBuchstabeGleich(const QString& a, char geschlecht) {
    const QString t = TrimBlanks(a);
    return !t.isEmpty() && t.at(0).toUpper() == QChar::fromLatin1(geschlecht).toUpper();
}

bool beginntMitZiffer(const QString& zeile) { return !zeile.isEmpty() && zeile.at(0).isDigit(); }

// ---------------------------------------------------------------- methods

double platzPunkte(const Meet& meet, int tabelle, int platz) {
    if (platz < 1 || platz > 100) return 0;
    const auto t = ladeTabelle(meet.path(dateien::PktTabelDat));
    return punkteTabelleAus(t->bytes, meet.path(dateien::PktTabelDat), tabelle).Punkte[size_t(platz - 1)];
}

// Column of the age tables for a stroke block and sex: title index 0..21.
int altersSpalte(int titel, bool maennlich) {
    struct Block { int von, anzahl, m, w; };
    static const Block bloecke[] = {{0, 7, 0, 7}, {7, 4, 14, 18}, {11, 4, 22, 26}, {15, 4, 30, 34}, {19, 3, 38, 41}};
    for (const Block& b : bloecke)
        if (titel >= b.von && titel < b.von + b.anzahl) return (maennlich ? b.m : b.w) + titel - b.von;
    return -1;
}

double altersPunkte(const Meet& meet, const WkTitelSatz& wk, const WkWertung& w, const QString& pfad, double T,
                    const QString& jahrgang, char geschlecht) {
    const int alter = alterAm(wk, jahrgang);
    const auto t = ladeTabelle(pfad);
    const std::vector<Pkt_Alter_Satz> saetze = altersSaetzeAus(t->bytes, pfad);
    for (size_t i = 1; i < saetze.size(); ++i) {
        const Pkt_Alter_Satz& band = saetze[i];
        if (!(band.Jung <= alter && band.Alt >= alter)) continue;
        const QString titel = wk.Name.text();
        int index = -1;
        for (int k = 0; k < 22; ++k)
            if (standardEinzeltitel().at(k).compare(titel, Qt::CaseInsensitive) == 0) index = k;
        if (index < 0) {
            ZeigeMeldung(QStringLiteral("Für den Wettkampf\n\"%1\"\ngibt es keine Spalte in der Punktetabelle.")
                             .arg(TrimBlanks(titel)),
                         1, 1, skOK, 0, 0, 0, 'I', 3, 1, false);
            return 0;
        }
        if (T <= 0) return 0;
        const Zeitform form = meet.zeitform();
        // A band without a time for the event (empty, zero, or the blank table's
        // "99:59,99") scores nothing: as a reference it gave millions of points.
        const double r = sekunden(band.zeit(altersSpalte(index, geschlecht == 'M')).text(), form);
        if (!(r > 0) || r >= TimeTextToSeconds(QStringLiteral("99:59,99"), Zeitform::Minuten)) return 0;
        const double R = 10 * r;
        if (jahrText(wk) < QStringLiteral("2005")) return punkteNaechsterPunkt(R, T);
        double p = punkteAbgeschnitten(R, T);
        const int maximal = w.maxAltersbezPunkte;
        if (p > maximal) {
            ZeigeMeldung(QStringLiteral("Es wurden ") + QString::number(p, 'f', 0) + QStringLiteral(" Punkte berechnet.") +
                             QLatin1Char('\n') + QStringLiteral("Diese werden auf ") + QString::number(maximal) +
                             QStringLiteral(" Punkte reduziert.") + QStringLiteral("\n\n") +
                             QStringLiteral("Bei Notwendigkeit ändern Sie die Punktzahl via") + QLatin1Char('\n') +
                             QLatin1Char('"') + QStringLiteral(" Korrektur der Meldungen / Ergebnisse ") +
                             QLatin1Char('"') + QStringLiteral(", "),
                         1, 1, skOK, 0, 0, 0, 'W', 3, 1, false);
            p = maximal;
        }
        return p;
    }
    return 0;
}

double handicapPunkte(const Meet& meet, const WkTitelSatz& wk, int nr, double T, const QString& jahrgang,
                      char geschlecht, const QString& klasse) {
    if (T <= 0) return 0;
    const QString pfad = csvTabellenPfad(meet, meet.handicapPktDatei(), nr);
    if (pfad.isEmpty()) return 0;
    const auto t = ladeTabelle(pfad);
    const QString schluessel = punkteWkSchluessel(wk.Name.text());
    const int alter = alterAm(wk, jahrgang);
    for (int i = 0; i < t->zeilen.size(); ++i) {
        const QString& zeile = t->zeilen.at(i);
        if (!beginntMitZiffer(zeile)) continue;
        const QStringList f = felder(zeile);
        if (!gleich(feld(f, 0), schluessel) || !ersterBuchstabeGleich(feld(f, 1), geschlecht) ||
            !gleich(feld(f, 2), klasse))
            continue;
        const int jung = tabellenGanzzahl(feld(f, 3), pfad, i + 1);
        const int alt = tabellenGanzzahl(feld(f, 4), pfad, i + 1);
        if (alter < jung || (alt != 0 && alter > alt)) continue;
        // A row without a reference time (empty, zero or unreadable) has nothing to compare
        // the swim with: "99:59,99" in its place would give millions of points.
        const double R = sekunden(TrimBlanks(feld(f, 5)), Zeitform::Minuten);
        if (!(R > 0))
            throw Umwandlungsfehler(QStringLiteral("Punktetabelle\n%1\n\nZeile %2: \"%3\" ist keine Referenzzeit.")
                                        .arg(pfad)
                                        .arg(i + 1)
                                        .arg(feld(f, 5)));
        double e = 0;
        // The row that applies to the swim gives its points by its exponent: one that is
        // no number is the table's error, never 0 points for the swim.
        if (!dezimal(feld(f, 6), e))
            throw Umwandlungsfehler(QStringLiteral("Punktetabelle\n%1\n\nZeile %2: \"%3\" ist kein Exponent.")
                                        .arg(pfad)
                                        .arg(i + 1)
                                        .arg(feld(f, 6)));
        return std::floor(1000.0 * std::pow(R / T, e));
    }
    return 0;
}

double sonstigePunkte(const Meet& meet, const WkTitelSatz& wk, int nr, double T, const QString& jahrgang,
                      char geschlecht, const QString& klasse) {
    if (T <= 0) return 0;
    const QString pfad = csvTabellenPfad(meet, meet.sonstigePktDatei(), nr);
    if (pfad.isEmpty()) return 0;
    const auto t = ladeTabelle(pfad);
    if (t->zeilen.isEmpty()) return 0;
    const QString schluessel = punkteWkSchluessel(wk.Name.text());
    const QStringList kopf = felder(t->zeilen.at(0));
    int spalte = -1;
    for (int k = 0; k < kopf.size() && spalte < 0; ++k)
        if (TrimBlanks(kopf.at(k)) == schluessel) spalte = k;
    if (spalte < 4) return 0;
    const int alter = alterAm(wk, jahrgang);
    double besteP = 0;
    for (int i = 1; i < t->zeilen.size(); ++i) {
        const QString& zeile = t->zeilen.at(i);
        if (!beginntMitZiffer(zeile)) continue;
        const QStringList f = felder(zeile);
        const int jung = tabellenGanzzahl(feld(f, 0), pfad, i + 1);
        const int alt = tabellenGanzzahl(feld(f, 1), pfad, i + 1);
        if (alter < jung || (alt != 0 && alter > alt)) continue;
        if (!ersterBuchstabeGleich(feld(f, 2), geschlecht) || !gleich(feld(f, 3), klasse)) continue;
        bool ok = false;
        const int p = TrimBlanks(feld(f, 4)).toInt(&ok);
        const double punkte = ok ? p : 0;
        if (punkte <= besteP) continue;
        QString grenze = TrimBlanks(feld(f, spalte));
        if (grenze.size() <= 6) continue;
        const bool kleiner = grenze.startsWith(QLatin1Char('<'));
        if (kleiner) grenze = TrimBlanks(grenze.mid(1));
        const double g = TimeTextToSeconds(grenze, Zeitform::Minuten);
        if (kleiner ? T < g : T <= g) besteP = punkte;
    }
    return besteP;
}

double linearePunkte(const WkWertung& w, double T) {
    const auto zahl = [](const QString& text, const QString& was) {
        QString t = TrimBlanks(text);
        const int komma = int(t.indexOf(QLatin1Char(',')));
        if (komma >= 0) t[komma] = QLatin1Char('.');
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (!ok) throw Umwandlungsfehler(QStringLiteral("%1 \"%2\" ist keine Zahl.").arg(was, text));
        return v;
    };
    const double m = zahl(w.PunkteM.text(), QStringLiteral("Die Steigung"));
    const double b = zahl(w.PunkteW.text(), QStringLiteral("Der Achsenabschnitt"));
    const double x = m * (T + 0.000001) + b + 0.01;
    return x >= 0.5 ? std::floor(x) : 0;
}

} // namespace

const QStringList& standardEinzeltitel() {
    static const QStringList titel = {
        QStringLiteral(" 25 m Freistil"),       QStringLiteral(" 50 m Freistil"),
        QStringLiteral(" 100 m Freistil"),      QStringLiteral(" 200 m Freistil"),
        QStringLiteral(" 400 m Freistil"),      QStringLiteral(" 800 m Freistil"),
        QStringLiteral(" 1500 m Freistil"),     QStringLiteral(" 25 m Brust"),
        QStringLiteral(" 50 m Brust"),          QStringLiteral(" 100 m Brust"),
        QStringLiteral(" 200 m Brust"),         QStringLiteral(" 25 m Rücken"),
        QStringLiteral(" 50 m Rücken"),         QStringLiteral(" 100 m Rücken"),
        QStringLiteral(" 200 m Rücken"),        QStringLiteral(" 25 m Schmetterling"),
        QStringLiteral(" 50 m Schmetterling"),  QStringLiteral(" 100 m Schmetterling"),
        QStringLiteral(" 200 m Schmetterling"), QStringLiteral(" 100 m Lagen"),
        QStringLiteral(" 200 m Lagen"),         QStringLiteral(" 400 m Lagen"),
    };
    return titel;
}

QString punkteWkSchluessel(const QString& titel) {
    // A title without " m " has no distance: its key is "0" and the stroke.
    const int m = int(titel.indexOf(QStringLiteral(" m ")));
    QString strecke = TrimBlanks(m >= 0 ? titel.left(m) : QString()).left(10);
    if (strecke.isEmpty()) strecke = QStringLiteral("0");
    QChar lage = QLatin1Char('X');
    if (titel.contains(QStringLiteral("Freistil"))) lage = QLatin1Char('F');
    else if (titel.contains(QStringLiteral("Brust"))) lage = QLatin1Char('B');
    else if (titel.contains(QStringLiteral("Rücken"))) lage = QLatin1Char('R');
    else if (titel.contains(QStringLiteral("Schmetterling"))) lage = QLatin1Char('S');
    else if (titel.contains(QStringLiteral("Lagen"))) lage = QLatin1Char('L');
    return strecke + lage;
}

double punkteNaechsterPunkt(double R, double T) {
    const double P = std::floor(std::pow(R / T, 3));
    // The time that would earn one point more, in whole hundredths as it is shown.
    const double naechste = std::floor(R / std::cbrt(P + 1) * 100 + 0.5);
    return naechste >= std::floor(T * 100 + 0.5) ? P + 1 : P;
}

double punkteAbgeschnitten(double R, double T) { return std::floor(std::pow(R / T, 3)); }

double punkteGerundet(double R, double T) { return std::nearbyint(std::pow(R / T, 3)); }

QString punktetabellenName(const QString& pfad) {
    const QString datei = QFileInfo(pfad).fileName().toUpper();
    if (datei == QStringLiteral("1000_PKT")) return QStringLiteral("DSV-/LEN-Tabelle");
    if (datei == QStringLiteral("FINA1000.25")) return QStringLiteral("WorldAquatics-Tabelle, 25-m-Bahn");
    if (datei == QStringLiteral("FINA1000.50")) return QStringLiteral("WorldAquatics-Tabelle, 50-m-Bahn");
    if (datei == QStringLiteral("MASTERS1000.25")) return QStringLiteral("Masters-Tabelle, 25-m-Bahn");
    if (datei == QStringLiteral("MASTERS1000.50")) return QStringLiteral("Masters-Tabelle, 50-m-Bahn");
    return QString();
}

MeetIoError fehlendePunktetabelle(const QString& pfad) {
    const QFileInfo info(pfad);
    const bool masters = info.fileName().startsWith(QStringLiteral("MASTERS"), Qt::CaseInsensitive);
    // The standard error box shows the path; the text says which table it is and how
    // to provide it.
    QString text = QStringLiteral("Die 1.000-Punkte-Tabelle \"%1\" fehlt im Datenordner.\n").arg(punktetabellenName(pfad));
    if (!masters) text += QStringLiteral("Sie lässt sich unter \"1.000-Punkte-Zeiten\" eingeben, oder die Datei des Verbands\n"
                                         "wird unter diesem Namen in den Ordner VERAN kopiert.");
    else text += QStringLiteral("Bitte die Datei des Verbands unter diesem Namen\nin den Ordner VERAN kopieren.");
    return MeetIoError(pfad, text);
}

Pkt_1000_Satz lese1000PunkteTabelle(const QString& pfad) {
    if (!QFileInfo::exists(resolvePath(pfad))) throw fehlendePunktetabelle(pfad);
    return RecordFile<Pkt_1000_Satz>(pfad).read(0);
}

bool schreibe1000PunkteTabelle(const QString& pfad, const Pkt_1000_Satz& gelesen, const Pkt_1000_Satz& neu) {
    const RecordFile<Pkt_1000_Satz> f(pfad);
    // The table editor provides a missing table.
    f.createIfMissing(gelesen);
    // Bytes after record 0 are kept as they are (whole records or not).
    if (QFileInfo(f.diskPath()).size() < qint64(sizeof(Pkt_1000_Satz)))
        throw MeetIoError(pfad, QStringLiteral("Datei kürzer als ein Satz"));
    // Each time a field of its own: two stations editing different times both keep theirs.
    static const Satzaufbau aufbau = [] {
        Satzaufbau a;
        const Pkt_1000_Satz s{};
        for (int i = 0; i < Pkt_1000_Satz::kFelder; ++i)
            a.felder.push_back({qint64(reinterpret_cast<const char*>(&s.zeit(i)) - reinterpret_cast<const char*>(&s)),
                                qint64(sizeof(ZeitText))});
        return a;
    }();
    Pkt_1000_Satz alt = gelesen, satz = neu;
    return schreibeUeberGelesenes(f, 0, alt, satz, aufbau) != Rueckschrieb::Abgewiesen;
}

std::vector<Pkt_Alter_Satz> leseAltersTabelle(const QString& pfad) { return altersSaetzeAus(leseGanz(pfad), pfad); }

QString altersTabellenPfad(const Meet& meet, int n) { return meet.path(nrdateien::PktAlter + dreistellig(n)); }

QString mastersTabellenPfad(const ProgramContext& ctx, bool bahn50) {
    return ctx.veranFolder() + (bahn50 ? QStringLiteral("MASTERS1000.50") : QStringLiteral("MASTERS1000.25"));
}

PunkteTabellenSatz lesePunkteTabelle(const Meet& meet, int n) {
    const QString pfad = meet.path(dateien::PktTabelDat);
    return punkteTabelleAus(leseGanz(pfad), pfad, n);
}

void vergissPunktetabellen() { tabellenCache().clear(); }

bool basiszeitFehlt(const Meet& meet, const WkTitelSatz& wk, int wertung, char geschlecht) {
    if (wertung < 1 || wertung > kMaxWertungen) return false;
    const WkWertung& w = wk.wertung(wertung);
    if (w.Punktewertung != 'D' && w.Punktewertung != 'F') return false;
    const QString text = basiszeitText(wk, w, geschlecht);
    const double r = sekunden(text, meet.zeitform());
    return !(r > 0) || TrimBlanks(text) == QStringLiteral("99:59,99") ||
           r >= TimeTextToSeconds(QStringLiteral("99:59,99"), Zeitform::Minuten);
}

double ComputeAgePoints(const Meet& meet, const WkTitelSatz& wk, int platz, const QString& zeit,
                        const QString& jahrgang, char geschlecht, const QString& klasse, int wertung) {
    if (wertung < 1 || wertung > kMaxWertungen) return 0;
    const WkWertung& w = wk.wertung(wertung);
    const char art = w.Punktewertung;
    // The 1000-point and age tables hold times for men and women only.
    if (geschlecht == 'D' && (art == 'D' || art == 'F' || (art >= 'a' && art <= 'f') || art == 'm')) return 0;

    const Zeitform form = meet.zeitform();
    const double T = sekunden(zeit, form);
    double p = 0;
    if (art >= '1' && art <= '5') {
        p = platzPunkte(meet, art - '0', platz);
    } else if (art == 'D' || art == 'F') {
        if (T > 0) {
            if (basiszeitFehlt(meet, wk, wertung, geschlecht)) return 0;
            const double R = 10 * sekunden(basiszeitText(wk, w, geschlecht), form);
            const QString jahr = jahrText(wk);
            if (art == 'D') p = jahr < QStringLiteral("2005") ? punkteNaechsterPunkt(R, T) : punkteAbgeschnitten(R, T);
            else p = jahr < QStringLiteral("2010") ? punkteGerundet(R, T) : punkteAbgeschnitten(R, T);
        }
    } else if ((art >= 'a' && art <= 'e') || art == 'f' || art == 'm') {
        QString pfad;
        if (art == 'f') pfad = mastersTabellenPfad(meet.ctx(), false);
        else if (art == 'm') pfad = mastersTabellenPfad(meet.ctx(), true);
        else pfad = altersTabellenPfad(meet, art - 'a' + 1);
        p = altersPunkte(meet, wk, w, pfad, T, jahrgang, geschlecht);
    } else if (art >= 'g' && art <= 'k') {
        p = handicapPunkte(meet, wk, art - 'g', T, jahrgang, geschlecht, klasse);
    } else if (art >= 'M' && art <= 'Q') {
        p = sonstigePunkte(meet, wk, art - 'M', T, jahrgang, geschlecht, klasse);
    } else if (art == 'L') {
        p = linearePunkte(w, T);
    } else if (art == 'Z') {
        p = T;
    }
    return Real48(p * double(w.PunkteFaktor)).get();
}

} // namespace wellar
