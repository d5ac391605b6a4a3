#include "meetdateien.h"

#include "dateizugriff.h"
#include "hilfen.h"
#include "laufzahl.h"
#include "paths.h"
#include "protokoll.h"
#include "staffelbeine.h"

#include <QHash>

#include <algorithm>

namespace wellar::dovrak {

namespace {

QString ereignisDatei(const QString& art, int event) { return art + ZeroPad(event, 3); }

std::vector<WkTitelSatz> alleTitel(const QString& meet) {
    const auto f = meetDatei<WkTitelSatz>(meet, dateien::WkTitelDat);
    return mitWiederholung([&] { return f.readAll(); });
}

EventTitleRecord ausSatz(const WkTitelSatz& s) {
    EventTitleRecord r;
    r.WkNr = uint16_t(int16_t(s.WkNr));
    r.WkNrAlpha = StripBlanks(s.WkNrAlpha.text());
    r.Name = s.Name.text();
    r.Datum = QDate::fromString(s.Datum.text().trimmed(), QStringLiteral("dd.MM.yyyy"));
    r.Abschnitt = s.Abschnitt;
    r.Geschlecht = s.Geschlecht;
    r.Bahnen = s.Bahnen;
    r.Doppelbelegung = s.Doppelbelegung;
    r.AeltesterJg = s.AeltesterJg.text();
    r.JuengsterJg = s.JuengsterJg.text();
    r.VorlaufVonWk = s.VorlaufVonWk;
    r.Zwischenzeiten = s.Zwischenzeiten;
    r.Staffelteilnehmer = s.Staffelteilnehmer;
    return r;
}

// Leading digits of the text from `pos`; `ende` is the first position after them.
bool ziffern(const QString& t, qsizetype& pos, qint64& wert) {
    const qsizetype start = pos;
    wert = 0;
    while (pos < t.size() && t[pos].isDigit() && t[pos].unicode() < 128) wert = wert * 10 + (t[pos++].unicode() - '0');
    return pos > start;
}

int zahlOderNull(const QString& t, bool* ok = nullptr) {
    bool gut = false;
    const int v = t.trimmed().toInt(&gut);
    if (ok) *ok = gut;
    return gut ? v : 0;
}

// Namen.DAT, Namen2.dat and Vereine.Dat, read once for a whole heat or event.
struct Personen {
    std::vector<Namensatz> namen;
    std::vector<Namen2Satz> namen2;
    std::vector<Vereinssatz> vereine;
    QHash<int, size_t> namenNr, vereinNr;

    explicit Personen(const QString& meet) {
        const auto n = meetDatei<Namensatz>(meet, dateien::NamenDat);
        const auto n2 = meetDatei<Namen2Satz>(meet, dateien::Namen2Dat);
        const auto v = meetDatei<Vereinssatz>(meet, dateien::VereineDat);
        if (n.exists()) namen = mitWiederholung([&] { return n.readAll(); });
        if (n2.exists()) namen2 = mitWiederholung([&] { return n2.readAll(); });
        if (v.exists()) vereine = mitWiederholung([&] { return v.readAll(); });
        // The first record with a number counts, as a search from the start finds it.
        for (size_t i = namen.size(); i-- > 0;) namenNr.insert(namen[i].SatzNr, i);
        for (size_t i = vereine.size(); i-- > 0;) vereinNr.insert(vereine[i].SatzNr, i);
    }
    const Namensatz* name(int nr) const {
        auto it = namenNr.find(nr);
        return it == namenNr.end() ? nullptr : &namen[*it];
    }
    const Vereinssatz* verein(int nr) const {
        auto it = vereinNr.find(nr);
        return it == vereinNr.end() ? nullptr : &vereine[*it];
    }
    bool anonym(int nr) const { return nr >= 0 && size_t(nr) < namen2.size() && namen2[size_t(nr)].Anonym; }
};

void nationUndBezirk(const QString& verband, HeatLaneRecord& bahn) {
    const qsizetype n = verband.size();
    if (verband.startsWith(QLatin1String("DSV")) || verband.startsWith(QLatin1String("Auswahl"))) {
        bahn.Nation = QStringLiteral("ger");
        bahn.Bezirk = n >= 3 ? zahlOderNull(verband.mid(n - 3, 2)) : 0;
    } else {
        bahn.Nation = n >= 5 ? verband.mid(n - 5, 3).toLower() : QString();
        bahn.Bezirk = 0;
    }
}

// Entry n of a loaded entry file: record n when it carries the number, else the
// first record that does.
const Meldesatz* findeMeldung(const std::vector<Meldesatz>& alle, int n) {
    if (n >= 0 && size_t(n) < alle.size() && alle[size_t(n)].SatzNr == n) return &alle[size_t(n)];
    for (const Meldesatz& m : alle)
        if (m.SatzNr == n) return &m;
    return nullptr;
}

struct Lauf {
    EventTitleRecord wk;
    int heat = 0;
    std::vector<IndexSatz> plaetze;  // entry numbers of the heat's plaetze
};

// The heat's plaetze, or nothing when Meldeerg. lacks them.
std::optional<Lauf> leseLauf(const QString& meet, int event, int heat) {
    if (event < 1 || heat < 1 || event > GetEventCount(meet)) return std::nullopt;
    const auto erg = meetDatei<IndexSatz>(meet, ereignisDatei(wkdateien::Meldeerg, event));
    if (!erg.exists()) return std::nullopt;
    Lauf l;
    l.wk = ReadEventTitle(meet, event);
    l.heat = heat;
    const int plaetze = l.wk.slotsProLauf();
    if (plaetze <= 0) return std::nullopt;
    const qint64 erster = qint64(heat - 1) * plaetze + 1;
    const QByteArray roh = mitWiederholung([&] { return erg.readRangeRaw(erster, plaetze); });
    if (roh.size() < qint64(plaetze) * 2) return std::nullopt;  // the file ends inside the heat
    for (const IndexSatz& s : RecordFile<IndexSatz>::split(roh)) l.plaetze.push_back(s);
    return l;
}

HeatLanes bahnenAus(const QString& meet, const Lauf& l, const Personen& p) {
    HeatLanes bahnen{};
    const auto mf = meetDatei<Meldesatz>(meet, ereignisDatei(wkdateien::Meldung, l.wk.WkNr));
    const std::vector<Meldesatz> meldungen = mf.exists() ? mitWiederholung([&] { return mf.readAll(); })
                                                         : std::vector<Meldesatz>{};
    const int anzahl = std::min<int>(int(l.plaetze.size()), 10);
    for (int i = 0; i < anzahl; ++i) {
        const int nr = l.plaetze[size_t(i)];
        if (nr == 0) continue;  // empty slot; record 0 is the template
        const Meldesatz* m = findeMeldung(meldungen, nr);
        if (!m) continue;
        // An entry naming nobody leaves the lane empty; a swimmer without a club (club 0)
        // keeps her lane, without club data.
        if (m->Name == 0) continue;
        const Namensatz* n = p.name(m->Name);
        HeatLaneRecord& b = bahnen[size_t(i)];
        if (n) {
            b.NamenNr = n->SatzNr;
            b.VereinNr = n->Verein;
            if (p.anonym(n->SatzNr)) {
                b.Familienname = b.Vorname = QStringLiteral("anonymisiert");
            } else {
                b.Familienname = n->Familienname.text();
                b.Vorname = n->Vorname.text();
            }
            b.Jahrgang = n->Jahrgang.text();
        } else {
            // A swimmer Namen.DAT does not hold keeps her lane with her entry's times and
            // status, so places and the fastest lanes count her; only the name is missing,
            // and the log says why.
            b.NamenNr = m->Name;
            AddLogLine(QStringLiteral("WK %1 Lauf %2 Bahn %3: Schwimmer Nr. %4 der Meldung fehlt in Namen.DAT; die Bahn "
                                      "wird ohne Namen gelesen")
                           .arg(StripBlanks(l.wk.WkNrAlpha))
                           .arg(l.heat)
                           .arg(i + 1)
                           .arg(m->Name),
                       ltWarning);
        }
        if (const Vereinssatz* v = n && n->Verein != 0 ? p.verein(n->Verein) : nullptr) {
            b.Verein = v->Bezeichnung.text();
            b.VereinLangname = v->Langname.text();
            nationUndBezirk(v->Verband.text(), b);
        } else if (n && n->Verein != 0) {
            AddLogLine(QStringLiteral("WK %1 Lauf %2 Bahn %3: Verein Nr. %4 fehlt in Vereine.Dat; die Bahn wird ohne Verein gelesen")
                           .arg(StripBlanks(l.wk.WkNrAlpha))
                           .arg(l.heat)
                           .arg(i + 1)
                           .arg(n->Verein),
                       ltWarning);
        }
        b.StaffelAbNr = m->StaffelAbNr;
        b.Meldezeit = m->Meldezeit.text();
        b.Endzeit = m->Endzeit.text();
        for (int z = 0; z < 30; ++z) b.ZZeit[size_t(z)] = m->ZZeit[size_t(z)].text();
        b.StatusCode = statusCode(m->Status);
        // Out of competition and empty lanes keep their numbers and status only.
        if (m->Status == 'k' || m->Status == kStatusLeer) {
            b.Familienname.clear();
            b.Vorname.clear();
            b.Jahrgang.clear();
            b.Verein.clear();
            b.Meldezeit.clear();
            b.Endzeit.clear();
            for (auto& z : b.ZZeit) z.clear();
        }
    }
    return bahnen;
}

bool irgendeineBahn(const HeatLanes& b) {
    return std::any_of(b.begin(), b.end(), [](const HeatLaneRecord& r) { return !r.leer(); });
}

} // namespace

uint8_t statusCode(char status) {
    switch (status) {
    case 'A': return 1;
    case 'D': return 2;
    case 'F': return 3;
    case 'N': return 4;
    case 'Z': return 5;
    case 'k': return 6;
    case kStatusLeer: return 7;
    default: return 0;
    }
}

int GetEventCount(const QString& meet) {
    const auto f = meetDatei<WkTitelSatz>(meet, dateien::WkTitelDat);
    if (!f.exists()) return 0;
    return int(std::max<qint64>(0, mitWiederholung([&] { return f.count(); }) - 1));
}

EventTitleRecord ReadEventTitle(const QString& meet, int event) {
    if (event < 1 || event > GetEventCount(meet)) return EventTitleRecord{};
    const auto f = meetDatei<WkTitelSatz>(meet, dateien::WkTitelDat);
    return ausSatz(mitWiederholung([&] { return f.read(event); }));
}

QList<EventTitleRecord> ReadAllEventTitles(const QString& meet) {
    QList<EventTitleRecord> out;
    if (!meetDatei<WkTitelSatz>(meet, dateien::WkTitelDat).exists()) return out;
    const auto alle = alleTitel(meet);
    for (size_t i = 1; i < alle.size(); ++i) out.append(ausSatz(alle[i]));
    return out;
}

bool GetMeetDates(const QString& meet, QDate& erster, QDate& letzter) {
    const int n = GetEventCount(meet);
    if (n < 1) return false;
    erster = ReadEventTitle(meet, 1).Datum;
    letzter = ReadEventTitle(meet, n).Datum;
    return true;
}

VeranstaltungTitSatz ReadMeetTitle(const QString& meet) {
    const auto f = meetDatei<VeranstaltungTitSatz>(meet, dateien::VeranstTit);
    return mitWiederholung([&] { return f.read(0); });
}

int GetEventSection(const QString& meet, int event) { return ReadEventTitle(meet, event).Abschnitt; }

int GetEventDistance(const QString& meet, int event, QString* label) {
    const EventTitleRecord wk = ReadEventTitle(meet, event);
    QString titel = wk.Name;
    if (titel.startsWith(QLatin1Char(' '))) titel.remove(0, 1);
    if (label) *label = QStringLiteral("WK ") + wk.WkNrAlpha + QStringLiteral(": ") + CollapseBlanks(titel);
    return EventDistanceFromTitle(titel);
}

int EventDistanceFromTitle(const QString& name) {
    QString titel = name;
    if (titel.startsWith(QLatin1Char(' '))) titel.remove(0, 1);
    const qsizetype x = titel.indexOf(QLatin1Char('x'));
    if (x >= 0) {
        const qsizetype m = titel.indexOf(QLatin1String(" m"), x);
        bool ok1 = false, ok2 = false;
        const int anzahl = zahlOderNull(StripBlanks(titel.left(x)), &ok1);
        const int laenge = m > x ? zahlOderNull(StripBlanks(titel.mid(x + 1, m - x - 1)), &ok2) : 0;
        if (ok1 && ok2) return anzahl * laenge;
        // Not a relay title ("100 m Mixed"): the distance stands first.
    }
    return zahlOderNull(titel.section(QLatin1Char(' '), 0, 0));
}

int DistanceFromText(const QString& text) {
    const QString t = StripBlanks(text);
    if (t.isEmpty() || !t[0].isDigit()) return 0;
    qsizetype pos = 0;
    qint64 a = 0, b = 0;
    if ((t.size() > 1 && t[1] == QLatin1Char('x')) || (t.size() > 2 && t[2] == QLatin1Char('x'))) {
        ziffern(t, pos, a);
        if (pos < t.size() && t[pos] == QLatin1Char(',')) return 0;
        ++pos;  // the character that ended the count
        ziffern(t, pos, b);
        if (pos < t.size() && t[pos] == QLatin1Char(',')) return 0;
        return int(a * b);
    }
    ziffern(t, pos, a);
    if (pos < t.size() && t[pos] == QLatin1Char(',')) return 0;
    return int(a);
}

int GetRoundKind(const QString& meet, int event) {
    const QList<EventTitleRecord> alle = ReadAllEventTitles(meet);
    if (event < 1 || event > alle.size()) return 2;
    const bool verbunden = alle[event - 1].VorlaufVonWk != 0;
    const bool verwiesen =
        std::any_of(alle.begin(), alle.end(), [&](const EventTitleRecord& w) { return w.VorlaufVonWk == event; });
    if (verwiesen && verbunden) return 3;
    if (verwiesen) return 1;
    if (verbunden) return 0;
    return 2;
}

QString normalisiertesLabel(const QString& label) { return StripBlanks(PadEventNumber(StripBlanks(label), 4, true)); }

int FindEventByLabel(const QString& meet, const QString& label) {
    const QList<EventTitleRecord> alle = ReadAllEventTitles(meet);
    return FindEventByLabelInList(label, alle, int(alle.size()) - 1);
}

int FindEventByLabelInList(const QString& label, const QList<EventTitleRecord>& liste, int hoechsterIndex) {
    const QString gesucht = normalisiertesLabel(label);
    const int bis = std::min<int>(hoechsterIndex, int(liste.size()) - 1);
    for (int i = 0; i <= bis; ++i)
        if (normalisiertesLabel(liste[i].WkNrAlpha) == gesucht) return i + 1;
    return 0;
}

std::optional<Meldesatz> ReadEntry(const QString& meet, int event, int entry, qint64* satz) {
    const auto f = meetDatei<Meldesatz>(meet, ereignisDatei(wkdateien::Meldung, event));
    if (!f.exists()) return std::nullopt;
    const qint64 anzahl = mitWiederholung([&] { return f.count(); });
    if (entry >= 0 && entry < anzahl) {
        const Meldesatz m = mitWiederholung([&] { return f.read(entry); });
        if (m.SatzNr == entry) {
            if (satz) *satz = entry;
            return m;
        }
    }
    const auto alle = mitWiederholung([&] { return f.readAll(); });
    for (size_t i = 0; i < alle.size(); ++i) {
        if (alle[i].SatzNr == entry) {
            if (satz) *satz = qint64(i);
            return alle[i];
        }
    }
    return std::nullopt;
}

std::vector<Staffelsatz> ReadRelayMembers(const QString& meet, const EventTitleRecord& wk, const HeatLaneRecord& bahn) {
    Meldesatz m{};
    m.StaffelAbNr = bahn.StaffelAbNr;
    const auto f = meetDatei<Staffelsatz>(meet, ereignisDatei(wkdateien::Staffel, wk.WkNr));
    return mitWiederholung([&] { return liesStaffelbeine(f, m, int(wk.Staffelteilnehmer)); });
}

std::optional<Namensatz> ReadSwimmer(const QString& meet, int swimmer) {
    const Personen p(meet);
    const Namensatz* n = p.name(swimmer);
    if (!n) return std::nullopt;
    Namensatz out = *n;
    if (p.anonym(swimmer)) {
        out.Familienname.set(QStringLiteral("anonymisiert"));
        out.Vorname.set(QStringLiteral("anonymisiert"));
    }
    return out;
}

std::optional<Namen2Satz> ReadExtraName(const QString& meet, int swimmer) {
    const auto f = meetDatei<Namen2Satz>(meet, dateien::Namen2Dat);
    if (!f.exists() || swimmer < 0) return std::nullopt;
    if (swimmer >= mitWiederholung([&] { return f.count(); })) return std::nullopt;
    return mitWiederholung([&] { return f.read(swimmer); });
}

std::optional<Vereinssatz> ReadClub(const QString& meet, int club) {
    const auto f = meetDatei<Vereinssatz>(meet, dateien::VereineDat);
    if (!f.exists()) return std::nullopt;
    const auto alle = mitWiederholung([&] { return f.readAll(); });
    for (const Vereinssatz& v : alle)
        if (v.SatzNr == club) return v;
    return std::nullopt;
}

int GetHeatCount(const QString& meet, int event) {
    if (event < 1 || event > GetEventCount(meet)) return 0;
    const auto erg = meetDatei<IndexSatz>(meet, ereignisDatei(wkdateien::Meldeerg, event));
    if (!erg.exists()) return 0;
    const int plaetze = ReadEventTitle(meet, event).slotsProLauf();
    if (plaetze <= 0) return 0;
    // A file cut inside its last heat is read again while Wellar may still be writing
    // it; then it is the file's error, never a heat fewer.
    return mitWiederholung([&] { return ganzeLaeufe(erg.readAll(), plaetze, erg.path()); });
}

HeatLanes ReadHeatLanes(const QString& meet, int event, int heat) {
    const auto lauf = leseLauf(meet, event, heat);
    if (!lauf) return HeatLanes{};
    const Personen p(meet);
    return bahnenAus(meet, *lauf, p);
}

bool ReadHeatLanesIfAny(const QString& meet, int event, int heat, HeatLanes& lanes) {
    lanes = ReadHeatLanes(meet, event, heat);
    return irgendeineBahn(lanes);
}

bool FastestTenOfEvent(const QString& meet, int event, HeatLanes& lanes) {
    lanes = HeatLanes{};
    const int laeufe = std::min(GetHeatCount(meet, event), 255);
    if (laeufe == 0) return false;
    const Personen p(meet);
    struct Treffer {
        QString schluessel;
        HeatLaneRecord bahn;
    };
    std::vector<Treffer> alle;
    for (int h = 1; h <= laeufe; ++h) {
        const auto lauf = leseLauf(meet, event, h);
        if (!lauf) continue;
        const HeatLanes b = bahnenAus(meet, *lauf, p);
        for (int i = 0; i < 10; ++i) {
            const QString& zeit = b[size_t(i)].Endzeit;
            if (zeit.isEmpty() || zeit == QLatin1String(" 0:00,00")) continue;
            // One-digit minutes begin with a blank and so sort first.
            alle.push_back({PadEventNumber(zeit, 10, true) + QLatin1Char('=') + ZeroPad(h, 3) + QLatin1Char('_') +
                                ZeroPad(i + 1, 2),
                            b[size_t(i)]});
        }
    }
    std::stable_sort(alle.begin(), alle.end(), [](const Treffer& a, const Treffer& b) { return a.schluessel < b.schluessel; });
    for (size_t i = 0; i < alle.size() && i < 10; ++i) lanes[i] = alle[i].bahn;
    return !alle.empty();
}

int PlaceInHeat(const HeatLanes& lanes, int lane) {
    if (lane < 1 || lane > 10) return 0;
    auto zeit = [&](int i) -> uint32_t {
        const HeatLaneRecord& b = lanes[size_t(i)];
        return b.StatusCode == 1 ? TimeTextToMs(b.Endzeit) : 0;
    };
    const uint32_t meine = zeit(lane - 1);
    if (meine == 0) return 0;
    int besser = 0;
    for (int i = 0; i < 10; ++i) {
        const uint32_t z = zeit(i);
        if (z != 0 && z < meine) ++besser;
    }
    return besser + 1;
}

bool IsLastHeat(const QString& meet, int event, int heat) { return heat == GetHeatCount(meet, event); }

int LastEventOfSection(const QString& meet, int section) {
    const QList<EventTitleRecord> alle = ReadAllEventTitles(meet);
    int i = 0;
    while (i < alle.size() && alle[i].Abschnitt != section) ++i;
    if (i >= alle.size()) return 0;
    while (i + 1 < alle.size() && alle[i + 1].Abschnitt == section) ++i;
    return i + 1;
}

bool IsLastHeatOfSection(const QString& meet, int event, int heat) {
    const int section = GetEventSection(meet, event);
    return LastEventOfSection(meet, section) == event && IsLastHeat(meet, event, heat);
}

} // namespace wellar::dovrak
