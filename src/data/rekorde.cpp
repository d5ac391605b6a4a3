#include "rekorde.h"
#include "dateifehlertext.h"
#include "paths.h"

#include "hinweis.h"
#include "listenpfade.h"
#include "punkte.h"
#include "texte.h"
#include "zeiten.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <optional>
#include <variant>

namespace wellar {

namespace {

// A record file that cannot be read as a whole: its slot is reported and left out.
struct DateiFehler {
    QString text;
};

struct Rekord {
    QString code, bahn;
    int minAlter = 0, maxAlter = -1;  // maxAlter <= 0: no upper limit
    QString disziplin;
    QChar geschlecht;
    QString zeit;
    QString klasse;
    // The list limits the age (a relay is then checked with its members' ages):
    // of each member, or with `summe` of all members together.
    bool altersgrenze = false;
    bool summe = false;
};

// LENEX course and gender in force, carried from list to list within one check.
struct LenexStand {
    QString bahn;
    QChar geschlecht;
};

// A record file read whole. LENEX records keep their swim time as written (the
// meet's kind decides its form) and an empty course or gender where the file has
// not set one yet: those carry over from the list read before.
struct GeleseneDatei {
    bool lenex = false;
    std::vector<Rekord> rekorde;
    QString bahn;       // the course and gender in force at the file's end
    QChar geschlecht;
};

struct NeueZeile {
    QString code, bahn;
    int minAlter = 0, maxAlter = 0;
    QString disziplin;
    QChar geschlecht;
    QString zeit, klasse;
    int wkNr = -1;
};

struct Pruefung {
    const Meet* meet = nullptr;
    const WkTitelSatz* wk = nullptr;
    int wkNr = 0;
    bool listMode = false;
    char geschlecht = 0;
    double T = 0;          // the entry's time in seconds (check mode)
    QString zeitGezeigt;   // the entry's time as shown
    int alter = 0;
    // A relay (check mode): its members' ages, empty when not all are known.
    bool staffel = false;
    std::vector<int> staffelAlter;
    int jungAlter = -1, altAlter = -1;  // ages of the event's year limits (list mode)
    QString disziplin, bahn;
    bool mixedEinzel = false;
    bool englisch = false;
    QString ergebnis = QStringLiteral("    ");
    std::vector<RekordZeile>* liste = nullptr;
    std::optional<std::vector<NeueZeile>> neue;  // NeueRekorde.dat, read once
};

bool ganzzahl(const QString& text, int& wert) {
    bool ok = false;
    wert = TrimBlanks(text).toInt(&ok);
    return ok;
}

QString feld(const QStringList& f, int i) { return i < f.size() ? f.at(i) : QString(); }

QString disziplinFeld(const QString& text) { return RemoveAllBlanks(TrimBlanks(text).left(10)); }

QChar ersterBuchstabe(const QString& text) {
    const QString t = TrimBlanks(text);
    return t.isEmpty() ? QChar() : t.at(0);
}

bool gleich(const QString& a, const QString& b) {
    return TrimBlanks(a).compare(TrimBlanks(b), Qt::CaseInsensitive) == 0;
}

bool gleich(QChar a, QChar b) { return a.toUpper() == b.toUpper(); }

// ---------------------------------------------------------------- NeueRekorde.dat

QString neueRekordePfad(const Meet& meet) { return meet.diskPath(kNeueRekordeDat); }

QList<QByteArray> neueRekordeBytes(const Meet& meet) {
    QFile f(neueRekordePfad(meet));
    if (!f.exists()) return {};
    if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(f.fileName(), f.errorString());
    return dateiZeilen(f.readAll());
}

const std::vector<NeueZeile>& neueRekorde(Pruefung& p) {
    if (p.neue) return *p.neue;
    p.neue.emplace();
    for (const QByteArray& b : neueRekordeBytes(*p.meet)) {
        const QString zeile = fromCp1252(b);
        const QStringList f = zeile.split(QLatin1Char(';'));
        NeueZeile n;
        // A line that cannot be read (edited by hand) takes no part.
        if (f.size() < 9 || !ganzzahl(f.at(2), n.minAlter) || !ganzzahl(f.at(3), n.maxAlter)) continue;
        n.code = TrimBlanks(f.at(0)).left(5);
        n.bahn = p.bahn == QLatin1String("0") ? QStringLiteral("0") : TrimBlanks(f.at(1)).left(5);
        n.disziplin = disziplinFeld(f.at(4));
        n.geschlecht = ersterBuchstabe(f.at(5));
        n.zeit = normalisiereRekordzeit(TrimBlanks(f.at(6)).left(30));
        n.klasse = TrimBlanks(f.at(7)).left(30);
        if (!ganzzahl(f.mid(8).join(QLatin1Char(';')), n.wkNr)) n.wkNr = -1;
        p.neue->push_back(n);
    }
    return *p.neue;
}

// Whether the swim stays a new record after the records noted for earlier events;
// in list mode `beste` receives the best noted time when there is one.
bool IsBestNewRecord(Pruefung& p, const Rekord& r, const QString& klasse, QString& beste) {
    beste = QStringLiteral("99:59:59,99");
    double besteS = TimeTextToSeconds(beste, Zeitform::Stunden);
    bool antwort = true;
    for (const NeueZeile& n : neueRekorde(p)) {
        if (!gleich(n.code, r.code) || n.wkNr >= p.wkNr) continue;
        if (!gleich(n.disziplin, p.disziplin) || !gleich(n.bahn, p.bahn) || !gleich(n.geschlecht, QChar::fromLatin1(p.geschlecht)))
            continue;
        if (!n.klasse.isEmpty() && !gleich(n.klasse, klasse)) continue;
        // A relay has no single age: its lines are those of the record's own ages.
        if (p.listMode || p.staffel) {
            const bool offenN = n.maxAlter <= 0, offenR = r.maxAlter <= 0;
            if (n.minAlter != r.minAlter || offenN != offenR || (!offenN && n.maxAlter != r.maxAlter)) continue;
        } else if (p.alter < n.minAlter || (n.maxAlter > 0 && p.alter > n.maxAlter)) {
            continue;
        }
        antwort = false;
        const double s = TimeTextToSeconds(n.zeit, Zeitform::Minuten);
        if (s < besteS) {
            besteS = s;
            beste = n.zeit;
        }
    }
    if (!p.listMode && !antwort && p.T <= besteS) antwort = true;
    return antwort;
}

void NoteNewRecord(Pruefung& p, const Rekord& r) {
    const QString zeile = r.code + QStringLiteral("; ") + p.bahn + QStringLiteral("; ") + QString::number(r.minAlter) +
                          QStringLiteral("; ") + QString::number(r.maxAlter <= 0 ? 0 : r.maxAlter) + QStringLiteral("; ") +
                          r.disziplin + QStringLiteral("; ") + QChar::fromLatin1(p.geschlecht) + QStringLiteral("; ") +
                          TrimBlanks(p.zeitGezeigt) + QStringLiteral("; ") + r.klasse + QStringLiteral("; ") +
                          QString::number(p.wkNr);
    const QByteArray bytes = toCp1252(zeile);
    for (const QByteArray& b : neueRekordeBytes(*p.meet))
        if (b == bytes) return;
    QFile f(neueRekordePfad(*p.meet));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append) || f.write(bytes + "\r\n") != bytes.size() + 2)
        throw MeetIoError(f.fileName(), f.errorString());
    f.close();
    p.neue.reset();
}

// ---------------------------------------------------------------- matching

void wende(Pruefung& p, Rekord r, const QString& klasse) {
    if (p.bahn == QLatin1String("0")) r.bahn = QStringLiteral("0");
    if (!gleich(r.disziplin, p.disziplin) || !gleich(r.bahn, p.bahn)) return;
    if (!(p.listMode && p.mixedEinzel) && !gleich(r.geschlecht, QChar::fromLatin1(p.geschlecht))) return;
    QString beste;
    if (!p.listMode) {
        const auto imBereich = [&r](int a) { return a >= r.minAlter && (r.maxAlter <= 0 || a <= r.maxAlter); };
        if (p.staffel) {
            // An age-limited list takes a relay only with the ages of all members.
            if (r.altersgrenze) {
                if (p.staffelAlter.empty()) return;
                if (r.summe) {
                    int summe = 0;
                    for (int a : p.staffelAlter) summe += a;
                    if (!imBereich(summe)) return;
                } else if (!std::all_of(p.staffelAlter.begin(), p.staffelAlter.end(), imBereich)) {
                    return;
                }
            }
        } else if (!imBereich(p.alter)) {
            return;
        }
        if (!r.klasse.isEmpty() && !gleich(r.klasse, klasse)) return;
        // An equal time is a new record too.
        if (!(p.T <= TimeTextToSeconds(r.zeit, Zeitform::Minuten))) return;
        if (!IsBestNewRecord(p, r, klasse, beste)) return;
        p.ergebnis += r.code + QStringLiteral("    ");
        NoteNewRecord(p, r);
        return;
    }
    if ((p.altAlter >= 0 && r.minAlter > p.altAlter) || (r.maxAlter > 0 && r.maxAlter < p.jungAlter)) return;
    RekordZeile z;
    z.code = r.code;
    z.minAlter = (r.minAlter > 0 && r.minAlter < p.jungAlter) ? p.jungAlter : r.minAlter;
    z.maxAlter = (p.altAlter >= 0 && r.maxAlter > p.altAlter) ? p.altAlter : r.maxAlter;
    z.text = r.klasse;
    const QChar g = r.geschlecht.toUpper();
    if (p.mixedEinzel && (g == u'D' || g == u'M' || g == u'W')) {
        const QChar zeichen = (g == u'W' && p.englisch) ? QChar(u'f') : g.toLower();
        z.text = z.text.isEmpty() ? QString(zeichen) : z.text + QStringLiteral(", ") + zeichen;
    }
    z.text = z.text.left(30);
    z.zeit = IsBestNewRecord(p, r, klasse, beste) ? r.zeit : beste;
    if (p.liste) p.liste->push_back(z);
}

// ---------------------------------------------------------------- readers

QString swimmerKlasse(const Meet& meet, int schwimmer, int position) {
    // A swimmer beyond Namen.DAT is the file error (read), not a swimmer without class.
    if (schwimmer < 0 || position < 0 || position > 16) return QString();
    const int kl = meet.namenDatei().read(schwimmer).Handicap[size_t(position)];
    const auto schaden = meet.schadenDatei();
    if (kl >= schaden.count()) return QString();
    const QString t = schaden.read(kl).trimmed();
    return (t == QLatin1String("ohne") || t == QLatin1String("???")) ? QString() : t;
}

// A record CSV file read whole; a non-numeric age leaves the whole file out.
GeleseneDatei leseCsv(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) throw DateiFehler{dateifehler(f)};
    GeleseneDatei d;
    const QList<QByteArray> zeilen = dateiZeilen(f.readAll());
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString zeile = TrimBlanks(fromCp1252(zeilen.at(i)));
        if (zeile.isEmpty() || zeile.toUpper().contains(QStringLiteral("DISZIPLIN"))) continue;
        const QStringList fe = zeile.split(QLatin1Char(';'));
        Rekord r;
        r.code = TrimBlanks(feld(fe, 0)).left(5);
        r.bahn = TrimBlanks(feld(fe, 1)).left(5);
        if (!ganzzahl(feld(fe, 2), r.minAlter) || !ganzzahl(feld(fe, 3), r.maxAlter))
            throw DateiFehler{QStringLiteral("Zeile %1: Das Alter ist keine ganze Zahl.").arg(i + 1)};
        r.altersgrenze = r.minAlter > 0 || r.maxAlter > 0;
        if (r.maxAlter == 0) r.maxAlter = -1;
        r.disziplin = disziplinFeld(feld(fe, 4));
        r.geschlecht = ersterBuchstabe(feld(fe, 5));
        r.zeit = normalisiereRekordzeit(TrimBlanks(feld(fe, 6)).left(30));
        r.klasse = TrimBlanks(feld(fe, 7)).left(30);
        d.rekorde.push_back(r);
    }
    return d;
}

// A LENEX record list read whole: each RECORDLIST starts without age limits, a
// RECORD takes the discipline of its own SWIMSTYLE (none: the record is left out),
// and a file that is no complete XML document is left out as a whole.
GeleseneDatei leseLenex(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) throw DateiFehler{dateifehler(f)};
    GeleseneDatei d;
    d.lenex = true;
    QXmlStreamReader x(&f);
    int minAlter = 0, maxAlter = 99;
    bool altersgrenze = false, summe = false, mitStil = false;
    QString zeit, disziplin;
    const auto attribut = [&x](const char* name) -> std::optional<QString> {
        for (const QXmlStreamAttribute& a : x.attributes())
            if (a.name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return a.value().toString();
        return std::nullopt;
    };
    const auto alter = [&](const char* name, int& wert) {
        const auto v = attribut(name);
        if (!v) return;
        if (!ganzzahl(*v, wert))
            throw DateiFehler{QStringLiteral("Zeile %1: Das Alter \"%2\" ist keine ganze Zahl.").arg(x.lineNumber()).arg(*v)};
    };
    while (!x.atEnd()) {
        const auto t = x.readNext();
        const QString name = x.name().toString().toUpper();
        if (t == QXmlStreamReader::StartElement) {
            if (name == QLatin1String("RECORDLIST")) {
                minAlter = 0;
                maxAlter = 99;
                altersgrenze = summe = false;
                if (const auto c = attribut("COURSE")) {
                    const QString k = c->toUpper();
                    if (k == QLatin1String("SCM")) d.bahn = QStringLiteral("25");
                    else if (k == QLatin1String("SCM16")) d.bahn = QStringLiteral("16");
                    else if (k == QLatin1String("SCM33")) d.bahn = QStringLiteral("33");
                    else if (k == QLatin1String("LCM")) d.bahn = QStringLiteral("50");
                }
                if (const auto g = attribut("GENDER")) {
                    const QChar c = g->isEmpty() ? QChar() : g->at(0).toUpper();
                    if (c == u'F') d.geschlecht = u'W';
                    else if (c == u'M' || c == u'X') d.geschlecht = c;
                }
            } else if (name == QLatin1String("AGEGROUP")) {
                alter("AGEMIN", minAlter);
                alter("AGEMAX", maxAlter);
                // -1 stands for no limit.
                altersgrenze = minAlter > 0 || maxAlter > 0;
                summe = attribut("CALCULATE").value_or(QString()).compare(QLatin1String("TOTAL"), Qt::CaseInsensitive) == 0;
            } else if (name == QLatin1String("RECORD")) {
                auto v = attribut("SWIMTIME");
                if (!v && !x.attributes().isEmpty()) v = x.attributes().first().value().toString();
                zeit = v.value_or(QString());
                disziplin.clear();
                mitStil = false;
            } else if (name == QLatin1String("SWIMSTYLE")) {
                QString strecke = TrimBlanks(attribut("DISTANCE").value_or(QString()));
                while (strecke.startsWith(QLatin1Char('0'))) strecke.remove(0, 1);
                const QString stroke = attribut("STROKE").value_or(QString());
                const QString su = stroke.toUpper();
                QString lage = stroke;
                if (su == QLatin1String("FREE")) lage = QStringLiteral("F");
                else if (su == QLatin1String("BACK")) lage = QStringLiteral("R");
                else if (su == QLatin1String("BREAST")) lage = QStringLiteral("B");
                else if (su == QLatin1String("FLY")) lage = QStringLiteral("S");
                else if (su == QLatin1String("MEDLEY")) lage = QStringLiteral("L");
                const QString anzahl = TrimBlanks(attribut("RELAYCOUNT").value_or(QStringLiteral("1")));
                disziplin = ((anzahl == QLatin1String("1") || anzahl.isEmpty()) ? QString() : anzahl + QLatin1Char('x')) +
                            strecke + lage;
                disziplin = disziplin.left(10);
                mitStil = true;
            }
        } else if (t == QXmlStreamReader::EndElement && name == QLatin1String("RECORD") && mitStil) {
            Rekord r;
            r.bahn = d.bahn;
            r.minAlter = minAlter;
            r.maxAlter = maxAlter;
            r.disziplin = disziplin;
            r.geschlecht = d.geschlecht;
            r.zeit = zeit;
            r.altersgrenze = altersgrenze;
            r.summe = summe;
            d.rekorde.push_back(r);
            mitStil = false;
        }
    }
    if (x.hasError())
        throw DateiFehler{QStringLiteral("Zeile %1: Die Datei ist kein vollständiges, fehlerfreies XML-Dokument "
                                         "(abgeschnitten oder beschädigt).")
                              .arg(x.lineNumber())};
    return d;
}

// Swim time of a LENEX record as the meet shows it. Pool meets write minutes and
// seconds: an hour goes into the minutes (01:05:12.34 is 65:12,34); a time beyond
// the 99 minutes the pool form holds keeps its hours, which the time reading takes as
// the hour form. Dropping the hours made a record of an hour and more a record of a
// few minutes, which no swim of the meet could break.
QString lenexRekordzeit(QString s, bool freiwasser) {
    if (!freiwasser && s.count(QLatin1Char(':')) >= 2) {
        const qsizetype i = s.indexOf(QLatin1Char(':'));
        const qsizetype j = s.indexOf(QLatin1Char(':'), i + 1);
        bool okH = false, okM = false;
        const int stunden = s.left(i).trimmed().toInt(&okH);
        const int minuten = s.mid(i + 1, j - i - 1).trimmed().toInt(&okM);
        if (!okH || stunden == 0) s = s.mid(i + 1);
        else if (okM && stunden * 60 + minuten <= 99)
            s = QStringLiteral("%1").arg(stunden * 60 + minuten, 2, 10, QLatin1Char('0')) + s.mid(j);
    }
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

// Compares the records of one file; LENEX course and gender not set in the file
// come from the lists read before it in this check.
void wendeDatei(Pruefung& p, const GeleseneDatei& d, const QString& code, const QString& klasse, LenexStand& stand,
                bool freiwasser) {
    for (Rekord r : d.rekorde) {
        if (d.lenex) {
            r.code = code;
            if (r.bahn.isEmpty()) r.bahn = stand.bahn;
            if (r.geschlecht.isNull()) r.geschlecht = stand.geschlecht;
            r.zeit = lenexRekordzeit(r.zeit, freiwasser);
        }
        wende(p, r, klasse);
    }
    if (d.lenex) {
        if (!d.bahn.isEmpty()) stand.bahn = d.bahn;
        if (!d.geschlecht.isNull()) stand.geschlecht = d.geschlecht;
    }
}

} // namespace

QString RekordZeile::alsText() const {
    return code + QLatin1Char('#') + QString::number(minAlter) + QLatin1Char('#') + QString::number(maxAlter) +
           QLatin1Char('#') + text + QLatin1Char('#') + zeit;
}

QString normalisiereRekordzeit(const QString& zeit) {
    QString t = zeit;
    if (!t.contains(QLatin1Char(':'))) t.prepend(QStringLiteral("00:"));
    while (t.indexOf(QLatin1Char(':')) == 0 || t.indexOf(QLatin1Char(':')) == 1) t.prepend(QLatin1Char('0'));
    if (t.startsWith(QLatin1Char('0'))) t[0] = QLatin1Char(' ');
    while (t.size() < 8) t.append(QLatin1Char('0'));
    return t;
}

QStringList rekordCodes(const QString& ergebnis) {
    QStringList out;
    for (const QString& c : TrimBlanks(ergebnis).split(QStringLiteral("    "), Qt::SkipEmptyParts))
        if (!TrimBlanks(c).isEmpty()) out << TrimBlanks(c);
    return out;
}

struct Rekordpruefung::Speicher {
    // Record files by path, each read once: the records, or why it was left out.
    std::map<QString, std::variant<GeleseneDatei, QString>> dateien;
    // Slot and path of every file already reported.
    QSet<QString> gemeldet;
};

Rekordpruefung::Rekordpruefung() : speicher_(std::make_unique<Speicher>()) {}
Rekordpruefung::~Rekordpruefung() = default;

QString CheckRecords(const Meet& meet, const WkTitelSatz& wk, int wkNr, const QString& zeit, const QString& jahrgang,
                     char geschlecht, const QString& klasse, int schwimmer, bool listMode, std::vector<RekordZeile>* liste,
                     Rekordpruefung* pruefung, const QStringList* staffelJahrgaenge) {
    Rekordpruefung eigene;
    Rekordpruefung::Speicher& speicher = *(pruefung ? pruefung : &eigene)->speicher_;
    Pruefung p;
    p.meet = &meet;
    p.wk = &wk;
    p.wkNr = wkNr;
    p.listMode = listMode;
    p.geschlecht = geschlecht;
    p.liste = liste;
    const VeranstaltungTitSatz titel = meet.titelSatz();
    const Zeitform form = zeitform(titel.Freiwasser);
    p.englisch = titel.AusdruckInEnglisch;
    if (!listMode) {
        p.zeitGezeigt = FormatTimeForOutput(zeit, form, true);
        p.T = TimeTextToSeconds(p.zeitGezeigt, form);
        if (!(p.T > 0)) return p.ergebnis;
    }
    if (wk.Ausuebung != 0) return p.ergebnis;

    int jahr = 0;
    if (!ganzzahl(wk.Datum.text().mid(6, 4), jahr))
        throw Umwandlungsfehler(QStringLiteral("Das Datum \"%1\" des Wettkampfs %2 ist ungültig.").arg(wk.Datum.text()).arg(wkNr));
    int jg = 0;
    if (!ganzzahl(jahrgang, jg)) jg = 0;
    p.alter = jg == 0 ? 0 : jahr - jg;
    if (staffelJahrgaenge && !listMode) {
        p.staffel = true;
        for (const QString& j : *staffelJahrgaenge) {
            int mj = 0;
            // A member without a year of birth: the relay's ages are not known.
            if (!ganzzahl(j, mj) || mj <= 0) {
                p.staffelAlter.clear();
                break;
            }
            p.staffelAlter.push_back(jahr - mj);
        }
    }
    int j = 0;
    p.jungAlter = (wk.JuengsterJg.text() != QLatin1String("u.j.") && ganzzahl(wk.JuengsterJg.text(), j)) ? jahr - j : -1;
    p.altAlter = (wk.AeltesterJg.text() != QStringLiteral("u.ä.") && ganzzahl(wk.AeltesterJg.text(), j)) ? jahr - j : -1;
    p.disziplin = punkteWkSchluessel(wk.Name.text());
    p.bahn = titel.Freiwasser ? QStringLiteral("0") : QString::number(int(titel.Bahnlaenge));
    p.mixedEinzel = wk.Geschlecht == 'X' && wk.Staffelteilnehmer == 0;

    const auto rekFiles = meet.rekFilesDatei();
    const std::vector<Pfadsatz> eintraege = rekFiles.exists() ? rekFiles.readAll() : std::vector<Pfadsatz>();
    LenexStand lenex;
    for (size_t i = 0; i < eintraege.size() && i < 10; ++i) {
        const QString s = eintraege[i].text();
        const QString nr = QString::number(i + 1);
        // Each file is reported once per check, not once per swim.
        const auto einmal = [&](const QString& schluessel) {
            if (speicher.gemeldet.contains(nr + u'|' + schluessel)) return false;
            speicher.gemeldet.insert(nr + u'|' + schluessel);
            return true;
        };
        const auto nichtGefunden = [&](const QString& pfad) {
            if (!einmal(pfad)) return;
            ZeigeMeldung(QStringLiteral("Rekord-Datei Nr. ") + nr + QLatin1Char('\n') + QStringLiteral("nicht gefunden !"), 1, 1,
                         skOK, 0, 0, 0, 'E', 3, 1, true);
        };
        const auto fehlerhaft = [&](const QString& pfad, const QString& text) {
            if (!einmal(pfad)) return;
            ZeigeMeldung(QStringLiteral("Rekord-Datei Nr. ") + nr + QLatin1Char('\n') + QStringLiteral("[  ") +
                             QFileInfo(pfad).fileName() + QStringLiteral("  ]") + QStringLiteral("\n\n") + text +
                             QStringLiteral("\n\nDie Datei wird bei der Rekordprüfung nicht berücksichtigt."),
                         1, 1, skOK, 0, 0, 0, 'E', 3, 1, true);
        };
        QString praefix, gespeichert;
        if (s.startsWith(QStringLiteral(":\\"))) {
            // A file chosen without a code or position: it cannot be used.
            if (veranPosition(s) >= 0) nichtGefunden(s);
            continue;
        }
        if (s.mid(4, 2) != QLatin1String(":\\")) continue;
        praefix = s.left(4);
        gespeichert = s.mid(4);
        const QString pfad = nutzbarerListenpfad(meet.ctx(), gespeichert);
        if (pfad.isEmpty()) continue;
        if (!QFileInfo(pfad).isFile()) {
            nichtGefunden(pfad);
            continue;
        }
        const bool istLenex = pfad.endsWith(QStringLiteral(".LEF"), Qt::CaseInsensitive);
        QString klasseHier;
        if (!istLenex) {
            int position = 0;
            if (!ganzzahl(praefix, position)) {
                fehlerhaft(pfad, QStringLiteral("Die Handicap-Position \"%1\" ist keine Zahl.").arg(TrimBlanks(praefix)));
                continue;
            }
            klasseHier = wk.trenneHandicaps == 0 ? swimmerKlasse(meet, schwimmer, position) : TrimBlanks(klasse);
        }
        auto it = speicher.dateien.find(pfad);
        if (it == speicher.dateien.end()) {
            std::variant<GeleseneDatei, QString> gelesen;
            try {
                gelesen = istLenex ? leseLenex(pfad) : leseCsv(pfad);
            } catch (const DateiFehler& e) {
                gelesen = e.text;
            }
            it = speicher.dateien.emplace(pfad, std::move(gelesen)).first;
        }
        if (const QString* fehler = std::get_if<QString>(&it->second)) {
            fehlerhaft(pfad, *fehler);
            continue;
        }
        wendeDatei(p, std::get<GeleseneDatei>(it->second), praefix, klasseHier, lenex, titel.Freiwasser);
    }
    return p.ergebnis;
}

std::vector<RekordZeile> rekordListe(const Meet& meet, const WkTitelSatz& wk, int wkNr, Rekordpruefung* pruefung) {
    std::vector<RekordZeile> liste;
    CheckRecords(meet, wk, wkNr, QString(), QString(), wk.Geschlecht, QString(), 0, true, &liste, pruefung);
    return liste;
}

bool entferneNeueRekordeDesWettkampfs(const Meet& meet, int wkNr) {
    QByteArray neu;
    for (const QByteArray& b : neueRekordeBytes(meet)) {
        const QString zeile = fromCp1252(b);
        const int s = int(zeile.lastIndexOf(QLatin1Char(';')));
        int nr = 0;
        if (s < 0 || !ganzzahl(zeile.mid(s + 1), nr) || nr < 1 || nr == wkNr) continue;
        neu += b + "\r\n";
    }
    // A sort runs this for every event: a file that would stay as it is is not
    // written again.
    const QString pfad = neueRekordePfad(meet);
    QFile alt(pfad);
    if (alt.open(QIODevice::ReadOnly) && alt.readAll() == neu) return true;
    return writeFileAtomically(pfad, neu);
}

QByteArray neueRekordeUmnummeriert(const QByteArray& alt, const std::function<int(int)>& neu) {
    QByteArray out;
    for (const QByteArray& b : dateiZeilen(alt)) {
        const QString zeile = fromCp1252(b);
        const int s = int(zeile.lastIndexOf(QLatin1Char(';')));
        int nr = 0;
        if (s < 0 || !ganzzahl(zeile.mid(s + 1), nr) || nr < 1) {
            out += b + "\r\n";
            continue;
        }
        const int r = neu(nr);
        if (r < 1) continue;
        out += (r == nr ? b : toCp1252(zeile.left(s + 1) + QLatin1Char(' ') + QString::number(r))) + "\r\n";
    }
    return out;
}

} // namespace wellar
