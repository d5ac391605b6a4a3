#include "dmsinit.h"

#include "dmsprofile.h"
#include "events/wettkampf.h"
#include "events/wettkampfdateien.h"
#include "hinweis.h"
#include "meet/startlimits.h"
#include "punkte.h"
#include "satzbenennung.h"
#include "ganzersatz.h"
#include "satzvergabe.h"
#include "wktitel.h"

#include <QApplication>

#include <optional>

namespace wellar::teams {

namespace {

const QStringList kLagen{QStringLiteral("Freistil"), QStringLiteral("Brust"), QStringLiteral("Rücken"),
                         QStringLiteral("Schmetterling"), QStringLiteral("Lagen")};
const char kLagenBuchstabe[] = {'F', 'B', 'R', 'S', 'L'};

// A stored time: minutes right-aligned in 8 characters.
QString zeit8(const char* t) { return QString::fromLatin1(t).rightJustified(8, QLatin1Char(' ')); }

QString blanks40() { return QString(40, QLatin1Char(' ')); }

// One event kind of the DMS and masters programmes.
struct Typ {
    int strecke;
    int stil; // 0 Freistil … 4 Lagen
};

QString typTitel(Typ t) { return QStringLiteral(" %1 m %2").arg(t.strecke).arg(kLagen[t.stil]); }

// Split distances every 100 m below the distance; 200 m Lagen has none.
std::vector<int> typSplits(Typ t) {
    std::vector<int> s;
    if (t.strecke < 200 || (t.strecke == 200 && t.stil == 4)) return s;
    for (int d = 100; d < t.strecke; d += 100) s.push_back(d);
    return s;
}

struct Grenzen {
    const char *minW, *maxW, *minM, *maxM;
};

Grenzen dmsGrenzen(Typ t) {
    switch (t.stil * 10000 + t.strecke) {
    case 50: return {"0:24,00", "0:41,00", "0:21,60", "0:37,00"};
    case 100: return {"0:55,00", "1:35,00", "0:50,00", "1:25,00"};
    case 200: return {"2:00,00", "3:20,00", "1:50,00", "3:00,00"};
    case 400: return {"4:20,00", "6:55,00", "3:57,00", "6:25,00"};
    case 800: return {"9:00,00", "14:00,00", "8:10,00", "12:45,00"};
    case 1500: return {"17:00,00", "27:30,00", "15:30,00", "25:00,00"};
    case 10050: return {"0:30,00", "0:53,00", "0:27,50", "0:47,00"};
    case 10100: return {"1:10,00", "1:55,00", "1:00,00", "1:45,00"};
    case 10200: return {"2:35,00", "4:10,00", "2:15,00", "3:40,00"};
    case 20050: return {"0:28,20", "0:48,00", "0:25,00", "0:43,00"};
    case 20100: return {"1:05,00", "1:45,00", "0:57,00", "1:30,00"};
    case 20200: return {"2:15,00", "3:35,00", "2:00,00", "3:20,00"};
    case 30050: return {"0:25,60", "0:44,00", "0:23,50", "0:40,00"};
    case 30100: return {"1:00,00", "1:40,00", "0:55,00", "1:30,00"};
    case 30200: return {"2:15,00", "3:35,00", "2:03,00", "3:20,00"};
    case 40100: return {"0:59,30", "1:41,00", "0:52,60", "1:30,00"};
    case 40200: return {"2:15,00", "3:45,00", "2:00,00", "3:25,00"};
    case 40400: return {"4:55,00", "7:50,00", "4:25,00", "7:10,00"};
    default: return {"0:00,00", "0:00,00", "0:00,00", "0:00,00"};
    }
}

Grenzen mastersGrenzen(Typ t) {
    if (t.strecke == 50) return {"0:25,00", "1:30,00", "0:25,00", "1:30,00"};
    if (t.strecke == 100 && t.stil == 0) return {"0:50,00", "2:00,00", "0:50,00", "2:00,00"};
    if (t.strecke == 100) return {"1:00,00", "2:00,00", "1:00,00", "2:00,00"};
    if (t.strecke == 200) return {"2:00,00", "5:00,00", "2:00,00", "5:00,00"};
    if (t.strecke == 400) return {"4:00,00", "9:00,00", "4:00,00", "9:00,00"};
    return {"9:00,00", "20:00,00", "9:00,00", "20:00,00"};
}

// Field of the 1000-point table: stroke letter, sex, distance ("FW800").
QString tabellenFeld(Typ t, char geschlecht) {
    return QString(QChar::fromLatin1(kLagenBuchstabe[t.stil])) + QChar::fromLatin1(geschlecht) + QString::number(t.strecke);
}

constexpr Typ F50{50, 0}, F100{100, 0}, F200{200, 0}, F400{400, 0}, F800{800, 0}, F1500{1500, 0};
constexpr Typ B50{50, 1}, B100{100, 1}, B200{200, 1};
constexpr Typ R50{50, 2}, R100{100, 2}, R200{200, 2};
constexpr Typ S50{50, 3}, S100{100, 3}, S200{200, 3};
constexpr Typ L100{100, 4}, L200{200, 4}, L400{400, 4};

struct Paar {
    Typ w, m;
};
constexpr Paar p(Typ t) { return {t, t}; }

std::vector<Paar> folge(int struktur, int abschnitt) {
    switch (struktur) {
    case 0:
        return {p(F200), p(B100), p(R200), p(S100), p(L200), {F800, F1500}, p(B200), p(R100), p(S200), p(L400), p(F400), p(F100)};
    case 3:
    case 4:
        return {p(F200), p(B100), p(R200), p(S100), {F800, F1500}, p(L200), p(F50), p(S200), p(F400), p(B200), p(R100), p(L400), p(F100)};
    default: {
        std::vector<Paar> f{p(L100), p(F200), p(B100), p(R200), p(S100), p(B50), p(L200), {F800, F1500}, p(S50),
                            p(B200), p(R100), p(S200), p(F50),  p(L400), p(R50), p(F400), p(F100)};
        if (struktur == 5 && abschnitt == 2) f[7] = {F1500, F800};
        if (struktur == 2) f.erase(f.begin());
        return f;
    }
    }
}

int abschnitteVon(int struktur) { return (struktur == 0 || struktur == 4) ? 3 : 2; }

// The complete blank event: every field the generator does not set per event.
WkTitelSatz leeresDmsEreignis(const DmsOptionen& o) {
    WkTitelSatz wk{};
    wk.Bahnen = uint8_t(o.bahnen);
    wk.Doppelbelegung = o.doppelt;
    wk.AeltesterJg.set(QStringLiteral("u.ä."));
    wk.JuengsterJg.set(QStringLiteral("u.j."));
    for (int k = 1; k <= kMaxWertungen; ++k) wk.wertung(k) = leereWertung();
    wk.RanglistenProfil.set(blanks40());
    for (auto& s : wk.ReserveString) s.set(blanks40());
    return wk;
}

Zwischenzeitensatz splitSatz(const std::vector<int>& splits, int strecke) {
    Zwischenzeitensatz z{};
    for (size_t i = 0; i < splits.size(); ++i) z.Strecke[i] = int16_t(splits[i]);
    z.Strecke[30] = int16_t(strecke);
    return z;
}

// Everything the run reads, gathered before the first write.
struct Vorrat {
    std::vector<Abschnittsatz> abschnitte;
    std::optional<Pkt_1000_Satz> tabelle;
    std::vector<Pkt_Alter_Satz> masters;
    std::vector<Pkt_Alter_Satz> mastersZiel;           // PktAlter.001 as read
    std::vector<meet::StartLimitSatz> startLimits;     // as read
    std::vector<Wertungskonservensatz> wertungen;
    std::vector<int16_t> rangWert;
};

class Generator {
public:
    Generator(Meet& m, const DmsOptionen& o, const Schreibrecht& r) : meet(m), opt(o), recht(r) {}

    bool lauf();

private:
    void schreibeEreignis(int n, const WkTitelSatz& wk, const Zwischenzeitensatz& z);
    void sammleDms(Vorrat& v);
    void schreibeDms(const Vorrat& v);
    void schreibeDmsj(const Vorrat& v);
    void schreibeMasters(const Vorrat& v);
    void setzeAbschnittsdaten(const Vorrat& v, const std::vector<std::pair<int, QString>>& daten);

    Meet& meet;
    const DmsOptionen& opt;
    // The meet lock's: the event files are created anew (CreateEventFiles).
    const Schreibrecht recht;
    // The events and split records as the run read them before its first write.
    std::vector<WkTitelSatz> titelGelesen;
    std::vector<Zwischenzeitensatz> zwischenzeitenGelesen;
};

// Record n of the programme over the record as the run read it at its start, or
// appended as record n. No other station has the meet open (its lock is held): a record
// another program changed meanwhile stops the run with the standard file error rather
// than being overwritten. `welche` names the record for the user.
template <typename R>
void schreibeProgrammsatz(const RecordFile<R>& datei, const std::vector<R>& gelesen, qint64 n, const R& neu,
                          const QString& welche) {
    if (n < qint64(gelesen.size())) {
        schreibeGanzUeberGelesenes(datei, n, gelesen[size_t(n)], neu, welche);
        return;
    }
    if (haengeSatzAn(datei, [&](qint64) { return neu; }) != n)
        throw MeetIoError(datei.path(), textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: ") + welche));
}

void Generator::schreibeEreignis(int n, const WkTitelSatz& wk, const Zwischenzeitensatz& z) {
    schreibeProgrammsatz(meet.wkTitelDatei(), titelGelesen, n, wk, benenneWettkampf(n, wk));
    if (size_t(n) >= titelGelesen.size()) titelGelesen.resize(size_t(n) + 1);
    titelGelesen[size_t(n)] = wk;
    meet.AssignEventFiles(n);
    CreateEventFiles(meet, recht);
    schreibeProgrammsatz(meet.zZeitenDatei(), zwischenzeitenGelesen, n, z,
                         QStringLiteral("Zwischenzeiten von ") + benenneWettkampf(n, wk));
    if (size_t(n) >= zwischenzeitenGelesen.size()) zwischenzeitenGelesen.resize(size_t(n) + 1);
    zwischenzeitenGelesen[size_t(n)] = z;
}

void Generator::setzeAbschnittsdaten(const Vorrat& v, const std::vector<std::pair<int, QString>>& daten) {
    const auto datei = meet.abschnittDatei();
    std::vector<Abschnittsatz> gelesen = v.abschnitte;
    for (const auto& [abschnitt, datum] : daten) {
        Abschnittsatz s = gelesen[size_t(abschnitt)];
        s.Datum.set(datum);
        schreibeProgrammsatz(datei, gelesen, abschnitt, s, QStringLiteral("Datum des Abschnitts %1").arg(abschnitt));
        gelesen[size_t(abschnitt)] = s;
    }
}

void Generator::sammleDms(Vorrat& v) {
    ZeigeMeldung(QStringLiteral("Die Anzahl der\n\nmaximalen Starts pro Aktiver\n\nwird korrigiert."), 1, 1, skOK, 0, 0, 0, 'W', 3,
                 mrOK, false);
    const auto startLimits = meet.file<meet::StartLimitSatz>(meet::kStartLimitsDat);
    if (startLimits.count() < 1) throw MeetIoError(startLimits.path(), QStringLiteral("Datensatz 0 fehlt"));
    v.startLimits = startLimits.readAll();

    v.tabelle = lese1000PunkteTabelle(dmsPunkteTabelle(meet, opt.struktur));
}

void Generator::schreibeDms(const Vorrat& v) {
    const int abschnitte = abschnitteVon(opt.struktur);
    meet::StartLimitSatz limit = meet::standardStartLimit();
    limit.BisAbschnitt = uint8_t(abschnitte);
    limit.MaxEinzel = uint8_t(opt.struktur == 3 ? 4 : 5);
    limit.MaxStaffel = 0;
    limit.MaxGesamt = 0;
    const auto limits = meet.file<meet::StartLimitSatz>(meet::kStartLimitsDat);
    schreibeProgrammsatz(limits, v.startLimits, 1, limit, QStringLiteral("maximale Starts pro Aktiver"));

    setzeAbschnittsdaten(v, {{1, opt.datum[0]}, {2, opt.datum[1]}, {3, opt.datum[2]}});

    const char punkteArt = opt.struktur <= 2 ? 'D' : 'F';
    int n = 0;
    for (int a = 1; a <= abschnitte; ++a) {
        const std::vector<Paar> paare = folge(opt.struktur, a);
        for (size_t i = 0; i < paare.size(); ++i) {
            for (int g = 0; g < 2; ++g) {
                ++n;
                const Typ t = g == 0 ? paare[i].w : paare[i].m;
                const char geschlecht = g == 0 ? 'W' : 'M';
                WkTitelSatz wk = leeresDmsEreignis(opt);
                wk.WkNr = int16_t(n);
                wk.WkNrAlpha.set(QString::number(n));
                wk.Abschnitt = uint8_t(a);
                wk.Name.set(typTitel(t));
                wk.Datum.set(opt.datum[size_t(a - 1)]);
                wk.Geschlecht = geschlecht;
                const Grenzen gr = dmsGrenzen(t);
                wk.minimalZeit.set(zeit8(g == 0 ? gr.minW : gr.minM));
                wk.maximalZeit.set(zeit8(g == 0 ? gr.maxW : gr.maxM));
                const std::vector<int> splits = typSplits(t);
                wk.Zwischenzeiten = uint8_t(splits.size());
                wk.Schwimmstil_DSV = uint8_t(t.stil);
                WkWertung& w = wk.wertung(1);
                const bool letztes = g == 1 && i + 1 == paare.size();
                w.KonservenNr = int16_t(letztes ? 101 : opt.vereinsergebnis == 1 ? 73 : g == 0 ? 93 : 85);
                w.Punktewertung = punkteArt;
                const int feld = Pkt_1000_Satz::index(tabellenFeld(t, geschlecht).toLatin1().constData());
                w.PunkteM = v.tabelle->zeit(feld);
                schreibeEreignis(n, wk, splitSatz(splits, t.strecke));
            }
        }
    }
}

struct Klasse {
    const char* wort;
    int aeltester; // Y - n; 0: "u.ä."
    int juengster;
};
// Class c = 0 offen … 7 Jugend E, as the age class items count them.
constexpr Klasse kKlassen[8] = {{"offene Klasse", 0, 10}, {"Altersklasse 20", 24, 20}, {"Junioren", 19, 18},
                                {"Jugend A", 17, 16},     {"Jugend B", 15, 14},        {"Jugend C", 13, 12},
                                {"Jugend D", 11, 10},     {"Jugend E", 9, 8}};

void Generator::schreibeDmsj(const Vorrat& v) {
    const std::array<QString, 5> daten = dmsjDaten(opt);
    std::vector<std::pair<int, QString>> abschnittsdaten;
    for (int k = 0; k < 5; ++k)
        if (k == 0 || opt.lageAbschnitt[size_t(k)] != opt.lageAbschnitt[size_t(k - 1)])
            abschnittsdaten.push_back({opt.lageAbschnitt[size_t(k)], daten[size_t(k)]});
    setzeAbschnittsdaten(v, abschnittsdaten);

    const int jahr = daten[0].mid(6, 4).toInt();
    int n = 0;
    for (int k = 0; k < 5; ++k) {
        const QString lage = opt.lage[size_t(k)].trimmed();
        const int stil = std::max<qsizetype>(0, QStringLiteral("FBRSL").indexOf(lage.left(1)));
        for (int item : opt.altersklasse) {
            if (item <= 0) continue;
            const Klasse& kl = kKlassen[(item - 1) / 3];
            const char geschlecht = "WMX"[(item - 1) % 3];
            const QString wort = QString::fromUtf8(kl.wort);
            WkTitelSatz wk = leeresDmsEreignis(opt);
            wk.Staffelteilnehmer = 4;
            wk.wertung(1).KonservenNr = 1;
            ++n;
            wk.WkNr = int16_t(n);
            wk.WkNrAlpha.set(QString::number(n));
            wk.Abschnitt = uint8_t(opt.lageAbschnitt[size_t(k)]);
            wk.Datum.set(daten[size_t(k)]);
            wk.Geschlecht = geschlecht;
            wk.Schwimmstil_DSV = uint8_t(stil);
            wk.AeltesterJg.set(kl.aeltester == 0 ? QStringLiteral("u.ä.") : QString::number(jahr - kl.aeltester));
            wk.JuengsterJg.set(QString::number(jahr - kl.juengster));
            QString relay = QStringLiteral(" 4x100 m ");
            const char *minZ = "4:00,00", *maxZ = "6:30,00";
            int leg = 100;
            const bool jugendD = (item - 1) / 3 == 6, jugendE = (item - 1) / 3 == 7;
            if (jugendD && stil == 3) {
                relay = QStringLiteral(" 4x50 m ");
                minZ = "2:00,00";
                maxZ = "6:00,00";
                leg = 50;
            } else if (jugendE) {
                if (stil == 3 || (stil == 4 && opt.jugendE == 0)) {
                    relay = QStringLiteral(" 4x25 m ");
                    minZ = "2:00,00";
                    maxZ = "4:00,00";
                    leg = 25;
                } else {
                    relay = QStringLiteral(" 4x50 m ");
                    minZ = "2:00,00";
                    maxZ = "3:15,00";
                    leg = 50;
                }
            }
            wk.Name.set((relay + lage + QStringLiteral(", ") + wort).left(40));
            wk.minimalZeit.set(zeit8(minZ));
            wk.maximalZeit.set(zeit8(maxZ));
            schreibeEreignis(n, wk, splitSatz({}, leg));
        }
    }

    // One template per class, tied to the teams by the pseudo years 1900 (Jugend E)
    // to 1907 (offene Klasse).
    const auto wertung = meet.wertungDatei();
    RawRecordFile rangWert(meet.path(dateien::RangWertDat), 2);
    std::vector<Wertungskonservensatz> vorlagen;
    for (int c = 7; c >= 0; --c) {
        Wertungskonservensatz s{};
        s.Sperre = false;
        const QString jahrText = QString::number(1900 + (7 - c));
        s.alt.set(jahrText);
        s.jung.set(jahrText);
        s.Gruppentitel.set(QString::fromUtf8(kKlassen[c].wort));
        s.ErgebnisAusWK = ' ';
        vorlagen.push_back(s);
    }
    // Appended in one step under the lock: their numbers are the ones they really get.
    const qint64 erster = haengeSaetzeAn(wertung, [&](qint64) { return vorlagen; });
    for (qint64 nr = erster; nr < erster + qint64(vorlagen.size()); ++nr) {
        QByteArray b(2, '\0');
        b[0] = char(nr & 0xff);
        b[1] = char((nr >> 8) & 0xff);
        rangWert.appendRaw(b);
    }
    CreateTeamRankingProfiles(meet, opt);
}

void Generator::schreibeMasters(const Vorrat& v) {
    setzeAbschnittsdaten(v, {{1, opt.datum[0]}, {2, opt.datum[1]}, {3, opt.datum[2]}});
    const int jahr = opt.datum[0].mid(6, 4).toInt();
    // Section 1 / section 2 per position.
    std::array<Paar, 12> prog;
    if (jahr <= 2005)
        prog = {p(F200), p(B100), p(R200), p(S100), p(L200), p(F800), p(B200), p(R100), p(L100), p(F400), p(L400), p(F100)};
    else if (jahr <= 2007)
        // A 2006 meet follows the 2007 programme.
        prog = {p(F200), p(B100), p(S100), p(R200), p(L200), p(F800), p(B200), p(R100), p(L100), p(F400), p(S50), p(F100)};
    else
        prog = {p(F200), p(B100),    {R50, R200}, p(S100),     p(L200), {F800, F50},
                {B50, B200}, p(R100), {S200, S50}, {L100, L400}, p(F400), p(F100)};
    for (int n = 1; n <= 24; ++n) {
        const int a = n <= 12 ? 1 : 2;
        const Typ t = a == 1 ? prog[size_t(n - 1)].w : prog[size_t(n - 13)].m;
        WkTitelSatz wk = leeresDmsEreignis(opt);
        wk.JuengsterJg.set(QString::number(jahr - 20));
        wk.Geschlecht = 'X';
        wk.WkNr = int16_t(n);
        wk.WkNrAlpha.set(QString::number(n));
        wk.Abschnitt = uint8_t(a);
        wk.Datum.set(opt.datum[size_t(a - 1)]);
        wk.Name.set(typTitel(t));
        const Grenzen gr = mastersGrenzen(t);
        wk.minimalZeit.set(zeit8(gr.minW));
        wk.maximalZeit.set(zeit8(gr.maxW));
        const std::vector<int> splits = typSplits(t);
        wk.Zwischenzeiten = uint8_t(splits.size());
        wk.Schwimmstil_DSV = uint8_t(t.stil);
        WkWertung& w = wk.wertung(1);
        w.KonservenNr = int16_t((n == 12 || n == 24 || opt.vereinsergebnis == 0) ? 77 : 73);
        w.Punktewertung = 'a';
        // The cap of the age-related points; the handicap filter stays off.
        w.maxAltersbezPunkte = int16_t(1250);
        schreibeEreignis(n, wk, splitSatz(splits, t.strecke));
    }
    const auto ziel = meet.file<Pkt_Alter_Satz>(nrdateien::PktAlter + dreistellig(1));
    std::vector<Pkt_Alter_Satz> gelesen = v.mastersZiel;
    for (size_t r = 0; r < v.masters.size(); ++r) {
        schreibeProgrammsatz(ziel, gelesen, qint64(r), v.masters[r],
                             QStringLiteral("Zeile %1 der Masters-Punktetabelle (PktAlter.001)").arg(r));
        if (r >= gelesen.size()) gelesen.push_back(v.masters[r]);
    }
}

bool Generator::lauf() {
    if (opt.form == DmsForm::DMSJ && dmsjBlocklaenge(opt) == 0) {
        ZeigeMeldung(QStringLiteral("Bitte wählen Sie mindestens\neine Altersklasse aus !"), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return false;
    }

    // Read everything first: a missing file leaves the meet without a half programme.
    Vorrat v;
    if (meet.wkTitelDatei().count() < 1)
        throw MeetIoError(meet.wkTitelDatei().path(), QStringLiteral("Datensatz 0 fehlt"));
    v.abschnitte = meet.abschnittDatei().readAll();
    titelGelesen = meet.wkTitelDatei().readAll();
    int hoechsterAbschnitt = 3;
    if (opt.form == DmsForm::DMSJ)
        hoechsterAbschnitt = *std::max_element(opt.lageAbschnitt.begin(), opt.lageAbschnitt.end());
    if (int(v.abschnitte.size()) <= hoechsterAbschnitt)
        throw MeetIoError(meet.abschnittDatei().path(), QStringLiteral("Abschnitt %1 fehlt").arg(hoechsterAbschnitt));
    switch (opt.form) {
    case DmsForm::DMS: sammleDms(v); break;
    case DmsForm::DMSJ: {
        v.wertungen = meet.wertungDatei().readAll();
        RawRecordFile rangWert(meet.path(dateien::RangWertDat), 2);
        (void)rangWert.count();
        break;
    }
    case DmsForm::Masters: {
        v.masters = leseAltersTabelle(mastersTabellenPfad(meet.ctx(), meet.titelSatz().Bahnlaenge == 50));
        const auto ziel = meet.file<Pkt_Alter_Satz>(nrdateien::PktAlter + dreistellig(1));
        ziel.createIfMissing();
        v.mastersZiel = ziel.readAll();
        break;
    }
    }

    Zwischenzeitensatz leer{};
    for (auto& s : leer.Strecke) s = -1;
    const auto zz = meet.zZeitenDatei();
    zz.createIfMissing(leer);
    fuelleAuf(zz, 201, [&](qint64) { return leer; });
    zwischenzeitenGelesen = zz.readAll();

    switch (opt.form) {
    case DmsForm::DMS: schreibeDms(v); break;
    case DmsForm::DMSJ: schreibeDmsj(v); break;
    case DmsForm::Masters: schreibeMasters(v); break;
    }
    ExtendProtocolLockFile(meet);
    return true;
}

} // namespace

const QStringList& dmsStrukturen() {
    static const QStringList s{QStringLiteral(" -2002      ( 3 x 24 WK )"), QStringLiteral(" 2003-10  ( 2 x 34 WK )"),
                               QStringLiteral(" 2011-13  ( 2 x 32 WK )"),    QStringLiteral(" 2014-19  ( 2 x 26 WK )"),
                               QStringLiteral(" 2014-19  ( 3 x 26 WK )"),    QStringLiteral(" 2020-      ( 2 x 34 WK )")};
    return s;
}

QStringList bahnenEintraege() {
    QStringList l;
    for (int n = 3; n <= 20; ++n) {
        const QString z = QString::number(n).rightJustified(2, QLatin1Char(' '));
        l << z;
        if (n <= 10) l << z + QStringLiteral(", doppelt");
    }
    return l;
}

const QStringList& altersklassenEintraege() {
    static const QStringList l = [] {
        QStringList e{QStringLiteral(" -- keine Auswahl --")};
        const char* worte[] = {" offen           ", " AK 20          ", " Junioren    ", " Jugend A   ",
                               " Jugend B   ",       " Jugend C   ",      " Jugend D   ",   " Jugend E   "};
        for (const char* w : worte)
            for (const char* g : {"( weibl. )", "( männl. )", "( mixed )"}) e << QString::fromUtf8(w) + QString::fromUtf8(g);
        return e;
    }();
    return l;
}

const QStringList& lagenWorte() { return kLagen; }

QString datumAusEingabe(const QString& text, bool iso) {
    if (!iso) return text.left(10);
    return text.mid(8, 2) + QLatin1Char('.') + text.mid(5, 2) + QLatin1Char('.') + text.left(4);
}

std::array<QString, 5> dmsjDaten(const DmsOptionen& o) {
    std::array<QString, 5> d = o.lageDatum;
    for (size_t k = 1; k < 5; ++k)
        if (o.lageAbschnitt[k] == o.lageAbschnitt[k - 1]) d[k] = d[k - 1];
    return d;
}

int dmsjBlocklaenge(const DmsOptionen& o) {
    return int(std::count_if(o.altersklasse.begin(), o.altersklasse.end(), [](int i) { return i > 0; }));
}

QString dmsPunkteTabelle(const Meet& meet, int struktur) {
    char art = 'D';
    if (struktur == 5) art = '2';
    else if (struktur == 3 || struktur == 4) {
        const int laenge = meet.titelSatz().Bahnlaenge;
        const auto fehler = [](const QString& bahn, const QString& tabelle) {
            ZeigeMeldung(QStringLiteral("Bahnlängen-Fehler !\n(  %1  )\n\nEs wird die Punktetabelle für die %2-m-Bahn herangezogen.")
                             .arg(bahn, tabelle),
                         1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        };
        if (laenge == 25) art = '2';
        else if (laenge == 50) art = '5';
        else if (laenge == 33) {
            fehler(QStringLiteral("33 1/3 m"), QStringLiteral("50"));
            art = '5';
        } else {
            // 16 2/3 m, 20 m and every other length score on the 25-m table.
            fehler(laenge == 16 ? QStringLiteral("16 2/3 m") : QStringLiteral("%1 m").arg(laenge), QStringLiteral("25"));
            art = '2';
        }
    }
    return AssignPointsTableFile(meet.ctx(), art, QString());
}

bool DmsInitialisieren(Meet& meet, const DmsOptionen& o, const Schreibrecht& recht) {
    Generator g(meet, o, recht);
    return g.lauf();
}

TeamArt teamArt(int anzahlWk) {
    switch (anzahlWk) {
    case 24:
    case 52:
    case 64:
    case 68:
    case 72:
    case 78: return TeamArt::DMS;
    default: return anzahlWk > 0 && anzahlWk % 5 == 0 ? TeamArt::DMSJ : TeamArt::Keine;
    }
}

} // namespace wellar::teams
