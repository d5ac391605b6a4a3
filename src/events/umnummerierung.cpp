#include "umnummerierung.h"
#include "eintraege.h"
#include "mehrdateienvorgang.h"
#include "rekorde.h"
#include "sperren.h"

#include "hinweis.h"
#include "siegerehrung.h"
#include "wettkampf.h"
#include "wettkampfdateien.h"
#include "wktitel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <map>
#include <optional>

namespace wellar {

namespace {

MeetHook& sicherungHook() {
    static MeetHook h;
    return h;
}
MeetHook& wkFolgeHook() {
    static MeetHook h;
    return h;
}

// NeueRekorde.dat, a text file the protocol sort appends to (never while the meet
// lock is taken): its name as on disk and its bytes; nothing when it is missing.
std::optional<std::pair<QString, QByteArray>> neueRekordeDatei(const Meet& meet) {
    QFile f(meet.diskPath(kNeueRekordeDat));
    if (!f.exists()) return std::nullopt;
    if (!f.open(QIODevice::ReadOnly)) throw MeetIoError(f.fileName(), f.errorString());
    return std::make_pair(QFileInfo(f.fileName()).fileName(), f.readAll());
}

// The plan of one renumbering.
struct Plan {
    int n = 0;                 // old number of events
    int m = 0;                 // new number of events
    std::vector<int> quelle;   // index r (1..m): old number or 0; index 0 unused
    std::vector<int> neuVon;   // index o (1..n): new number or 0 (deleted)

    int alt(int r) const { return r >= 1 && r <= m ? quelle[size_t(r)] : 0; }
    int neu(int o) const { return o >= 1 && o <= n ? neuVon[size_t(o)] : -1; }
};

// Fill of a record that a file gets for a new event.
enum class Fueller { Vorlage, Null, Eins };

struct ProWkDatei {
    QString name;
    int groesse;
    Fueller fueller;
    int eigeneNr = -1; // offset of a 16-bit field holding the record's own number
};

const std::vector<ProWkDatei>& proWkDateien() {
    static const std::vector<ProWkDatei> d{
        {dateien::MeldGeldDat, 6, Fueller::Null},
        {dateien::PrSperre, 1, Fueller::Eins},
        {dateien::ZZeitenDat, 62, Fueller::Null},
        {dateien::MEStartDat, 26, Fueller::Vorlage},
        {dateien::MeldezeitGrenzenDat, 260, Fueller::Vorlage},
        {dateien::OffsetsDat, 262, Fueller::Vorlage, 0},
        {dateien::PflichtteilnehmerDat, 990, Fueller::Vorlage},
        {dateien::MeldlistAK, 582, Fueller::Vorlage, 0},
    };
    return d;
}

QStringList wkDateiArten(bool sondertexte) {
    QStringList arten{wkdateien::Meldung,  wkdateien::Staffel,  wkdateien::Meldlist, wkdateien::Meldeerg,
                      wkdateien::Protokol, wkdateien::Meldtext, wkdateien::MeldungN, wkdateien::TestProt};
    if (!sondertexte) return arten;
    return arten + nrdateien::sondertextArten();
}

void setzeI16(QByteArray& b, int ab, int wert) {
    b[ab] = char(wert & 0xFF);
    b[ab + 1] = char((wert >> 8) & 0xFF);
}
int liesI16(const QByteArray& b, int ab) { return int(int16_t(uint16_t(uint8_t(b[ab]) | (uint8_t(b[ab + 1]) << 8)))); }

// New contents of a file with one record per event.
QByteArray ordneProWkDateiUm(const QByteArray& alt, const ProWkDatei& d, const Plan& p) {
    const int g = d.groesse;
    const int k = int(alt.size() / g);
    const auto satz = [&](int i) { return alt.mid(qsizetype(i) * g, g); };
    QByteArray fueller;
    switch (d.fueller) {
    case Fueller::Vorlage: fueller = satz(0); break;
    case Fueller::Null: fueller = QByteArray(g, '\0'); break;
    case Fueller::Eins: fueller = QByteArray(g, char(1)); break;
    }
    // Records an event does not have yet stand for the filler.
    const auto alterSatz = [&](int o) { return o >= 1 && o < k ? satz(o) : fueller; };

    QByteArray neu = satz(0);
    // A file padded beyond the last event keeps its size; any other ends with the
    // last event.
    const int laenge = k > p.n + 1 ? std::max(k, p.m + 1) : p.m + 1;
    for (int r = 1; r < laenge; ++r) {
        QByteArray s;
        if (r <= p.m) {
            s = alterSatz(p.alt(r));
        } else {
            // Records behind the last event keep their order (files padded to a
            // fixed size stay that size).
            const int o = r - p.m + p.n;
            s = o < k ? satz(o) : fueller;
        }
        if (d.eigeneNr >= 0) setzeI16(s, d.eigeneNr, r);
        neu.append(s);
    }
    return neu;
}

// Event switches of a list with entry e - 1 for event e (1..200).
template <typename T, typename Get>
std::vector<T> ordneListeUm(const Plan& p, int anzahl, Get get) {
    std::vector<T> neu(static_cast<size_t>(anzahl));
    for (int r = 1; r <= anzahl; ++r) {
        const int o = p.alt(r);
        neu[size_t(r - 1)] = (o >= 1 && o <= anzahl) ? get(o) : T{};
    }
    return neu;
}

QByteArray ordneRangProfUm(const QByteArray& alt, const Plan& p) {
    QByteArray neu = alt;
    for (qsizetype ab = 0; ab + kRangProfSatz <= alt.size(); ab += kRangProfSatz) {
        const auto wahl = ordneListeUm<char>(p, kMaxWettkaempfe, [&](int o) { return alt[ab + rangProfWkWahl(o)]; });
        for (int r = 1; r <= kMaxWettkaempfe; ++r) {
            neu[ab + rangProfWkWahl(r)] = wahl[size_t(r - 1)];
            const int o = p.alt(r);
            for (int kat = 1; kat <= kMaxWertungen; ++kat)
                neu[ab + rangProfWertung(r, kat)] =
                    (o >= 1 && o <= kMaxWettkaempfe) ? alt[ab + rangProfWertung(o, kat)] : char(0);
        }
    }
    return neu;
}

std::vector<Vereinssatz> ordneVereineUm(std::vector<Vereinssatz> vereine, const Plan& p) {
    for (size_t i = 1; i < vereine.size(); ++i) {
        const auto alt = vereine[i].Speicher;
        const auto neu = ordneListeUm<Real48>(p, kMaxEventsSpeicher, [&](int o) { return alt[size_t(o - 1)]; });
        for (size_t e = 0; e < neu.size(); ++e) vereine[i].Speicher[e] = neu[e];
    }
    return vereine;
}

// Lists whose records name an event: records of deleted events are dropped.
QByteArray ordneEreignisListeUm(const QByteArray& alt, int groesse, int wkOffset, int satzNrOffset, int ab,
                                const Plan& p) {
    QByteArray neu = alt.left(qsizetype(ab) * groesse);
    const int k = int(alt.size() / groesse);
    for (int i = ab; i < k; ++i) {
        QByteArray s = alt.mid(qsizetype(i) * groesse, groesse);
        const int w = liesI16(s, wkOffset);
        if (w >= 1 && w <= p.n) {
            const int r = p.neu(w);
            if (r == 0) continue;
            setzeI16(s, wkOffset, r);
        }
        if (satzNrOffset >= 0) setzeI16(s, satzNrOffset, int(neu.size() / groesse));
        neu.append(s);
    }
    return neu;
}

std::vector<SiegerehrungSatz> ordneSiegerehrungUm(std::vector<SiegerehrungSatz> saetze, const Plan& p,
                                                  const std::vector<WkTitelSatz>& neueTitel) {
    if (saetze.empty()) return saetze;
    for (size_t i = 1; i < saetze.size(); ++i) {
        const QString k = saetze[i].Schluessel1.text();
        if (!k.startsWith(QStringLiteral("W#")) || k.size() < 7 || k.at(6) != QLatin1Char('#')) continue;
        bool ok = false;
        const int w = k.mid(2, 4).toInt(&ok);
        if (!ok || w < 1 || w > p.n) continue;
        const int r = p.neu(w);
        if (r == 0) {
            saetze[i] = saetze[0];
        } else if (r != w) {
            saetze[i].Schluessel1.set(siegerehrungsSchluessel(r, neueTitel[size_t(r)].WkNrAlpha.text()).left(50));
        }
    }
    return saetze;
}

[[noreturn]] void fehler(const QString& pfad, const QString& text) { throw MeetIoError(pfad, text); }

// Names of the per-event files on disk, any spelling, from one listing of the folder.
class Ordnerliste {
public:
    explicit Ordnerliste(const QString& ordner) {
        for (const QString& name : QDir(ordner).entryList(QDir::Files | QDir::NoDotAndDotDot)) namen_[name.toLower()] = name;
    }
    // The file's name as it lies on disk; empty when it is missing.
    QString aufPlatte(const QString& name) const {
        const auto it = namen_.find(name.toLower());
        return it == namen_.end() ? QString() : it->second;
    }

private:
    std::map<QString, QString> namen_;
};

} // namespace

void setzeSicherungVorUmnummerierung(MeetHook hook) { sicherungHook() = std::move(hook); }
void setzeWkFolgeAktualisierung(MeetHook hook) { wkFolgeHook() = std::move(hook); }
void aktualisiereWkFolge(Meet& meet) {
    if (wkFolgeHook()) wkFolgeHook()(meet);
}

bool nummeriereWettkaempfeUm(Meet& meet, const Umnummerierung& u) {
    const auto titelDatei = meet.wkTitelDatei();
    const std::vector<WkTitelSatz> alteTitel = titelDatei.readAll();
    if (alteTitel.empty()) fehler(titelDatei.path(), QStringLiteral("Datei ist leer"));

    Plan p;
    p.n = int(alteTitel.size()) - 1;
    p.m = int(u.quelle.size());
    p.quelle.assign(size_t(p.m + 1), 0);
    p.neuVon.assign(size_t(p.n + 1), 0);
    size_t neue = 0;
    for (int r = 1; r <= p.m; ++r) {
        const int o = u.quelle[size_t(r - 1)];
        if (o < 0 || o > p.n || (o > 0 && p.neuVon[size_t(o)] != 0))
            fehler(titelDatei.path(), QStringLiteral("ungültige Wettkampf-Folge"));
        p.quelle[size_t(r)] = o;
        if (o > 0) p.neuVon[size_t(o)] = r;
        else ++neue;
    }
    if (neue != u.neueWettkaempfe.size()) fehler(titelDatei.path(), QStringLiteral("ungültige Wettkampf-Folge"));
    if (p.m > kMaxWettkaempfe && p.m > p.n) {
        meldeWettkampfGrenze();
        return false;
    }

    if (sicherungHook()) sicherungHook()(meet);

    // ---- the meet-level files: their new contents, planned in the operation below
    // on what they hold under their record locks.
    std::vector<WkTitelSatz> neueTitel;
    std::vector<std::pair<QString, QByteArray>> ersatz;
    const auto planeDateien = [&](Mehrdateienvorgang& vorgang) {
        // Each file is read under its record lock, held until the operation has ended:
        // a station that changes a record meanwhile (the timing bridge marks an event's
        // protocol out of date, another station enters a club) waits, and writes into
        // the new file; it is never written into a file the copy then replaces.
        const auto lies = [&](const RawRecordFile& f) { return vorgang.sperreUndLies(f); };
        const auto ersetze = [&](const QString& name, const QByteArray& alt, QByteArray neu) {
            if (alt != neu) ersatz.emplace_back(name, std::move(neu));
        };
        // The events as they are under the lock; the plan holds while their number does.
        const QByteArray titelBytes = lies(titelDatei);
        const std::vector<WkTitelSatz> titel = RecordFile<WkTitelSatz>::split(titelBytes);
        if (titel.size() != alteTitel.size())
            fehler(titelDatei.path(), QStringLiteral("Die Wettkämpfe wurden inzwischen geändert; "
                                                     "die Wettkämpfe werden nicht umnummeriert"));
        neueTitel = {titel[0]};
        size_t j = 0;
        for (int r = 1; r <= p.m; ++r) {
            const int o = p.alt(r);
            WkTitelSatz wk = o > 0 ? titel[size_t(o)] : u.neueWettkaempfe[j++];
            wk.WkNr = int16_t(r);
            const int v = wk.VorlaufVonWk;
            if (v != 0) {
                // A link follows its event; one to a deleted or missing event is dropped.
                const int ziel = p.neu(v);
                wk.VorlaufVonWk = uint16_t(ziel > 0 ? ziel : 0);
            }
            if (u.anpassen) u.anpassen(wk, o);
            neueTitel.push_back(wk);
        }
        ersetze(dateien::WkTitelDat, titelBytes, RecordFile<WkTitelSatz>::join(neueTitel));
        for (const ProWkDatei& d : proWkDateien()) {
            const QByteArray alt = lies(RawRecordFile(meet.path(d.name), d.groesse));
            if (alt.isEmpty()) continue;
            ersetze(d.name, alt, ordneProWkDateiUm(alt, d, p));
        }
        if (u.ranglistenProfileMitnehmen) {
            const RawRecordFile f(meet.path(kRangProfDat), kRangProfSatz);
            if (f.exists()) {
                const QByteArray alt = lies(f);
                ersetze(kRangProfDat, alt, ordneRangProfUm(alt, p));
            }
        }
        if (u.spiegelProfileAnpassen) {
            const auto f = meet.file<SpiegelProfilSatz>(kSpiegelProfileDat);
            if (f.exists()) {
                const QByteArray alt = lies(f);
                auto neu = RecordFile<SpiegelProfilSatz>::split(alt);
                for (SpiegelProfilSatz& s : neu)
                    for (auto& slot : s.WkTexte) {
                        // Found in the old order, the event gives its new number.
                        const QString t = slot.text();
                        const int o = t.trimmed().isEmpty() ? -1 : FindEventIndex(meet, t);
                        const int r = o > 0 ? p.neu(o) : 0;
                        const QString nr = r > 0 ? neueTitel[size_t(r)].WkNrAlpha.text().trimmed() : QString();
                        slot.set(nr.rightJustified(4, QLatin1Char(' ')));
                    }
                ersetze(kSpiegelProfileDat, alt, RecordFile<SpiegelProfilSatz>::join(neu));
            }
        }
        if (meet.vereineDatei().exists()) {
            const QByteArray alt = lies(meet.vereineDatei());
            ersetze(dateien::VereineDat, alt,
                    RecordFile<Vereinssatz>::join(ordneVereineUm(RecordFile<Vereinssatz>::split(alt), p)));
        }
        {
            // The new records noted by the sort follow their events (those of a deleted
            // event go with it).
            if (const auto alt = neueRekordeDatei(meet))
                ersetze(alt->first, alt->second,
                        neueRekordeUmnummeriert(alt->second, [&](int o) { return std::max(0, p.neu(o)); }));
        }
        const struct {
            QString name;
            int groesse, wk, satzNr, ab;
        } listen[] = {{dateien::StartNrDat, 13, 7, -1, 0}, {dateien::MEPixelDat, 13, 2, 0, 1}, {dateien::PRPixelDat, 11, 2, 0, 1}};
        for (const auto& l : listen) {
            const RawRecordFile f(meet.path(l.name), l.groesse);
            if (!f.exists()) continue;
            const QByteArray alt = lies(f);
            ersetze(l.name, alt, ordneEreignisListeUm(alt, l.groesse, l.wk, l.satzNr, l.ab, p));
        }
        {
            // A new event starts without ceremonies (as its blank files would give it); the
            // list is made for it when it is missing.
            const auto datei = siegerehrungDatei(meet);
            const bool da = datei.exists();
            const QByteArray alt = da ? lies(datei) : QByteArray();
            auto neu = ordneSiegerehrungUm(RecordFile<SiegerehrungSatz>::split(alt), p, neueTitel);
            bool neuerWettkampf = false;
            for (int r = 1; r <= p.m; ++r) {
                if (p.alt(r) != 0) continue;
                neuerWettkampf = true;
                if (neu.empty()) neu.push_back(leereSiegerehrung());
                leereSiegerehrungenDesWettkampfs(neu, r, neueTitel[size_t(r)].WkNrAlpha.text());
            }
            if (da || neuerWettkampf) ersetze(kSiegerehrungDat, alt, RecordFile<SiegerehrungSatz>::join(neu));
        }
    };

    // ---- the per-event files: each number gets the files of the event that lands on
    // it, a new event blank ones; a file whose event leaves and whose number gets no
    // file of that kind goes. Numbers whose event stays keep theirs untouched.
    struct ProWk {
        QString name;       // at its new number, as on disk when it exists
        QString von;        // the file it takes over; empty: `inhalt`, or it goes
        QByteArray inhalt;
        bool weg = false;
    };
    std::vector<ProWk> proWk;
    const Ordnerliste ordner(meet.diskPath(QString()));
    const auto leer = leereWettkampfdateien();
    for (const QString& art : wkDateiArten(u.sondertexteMitnehmen)) {
        const auto vorlage = std::find_if(leer.begin(), leer.end(), [&](const auto& l) { return l.first == art; });
        for (int r = 1; r <= std::max(p.n, p.m); ++r) {
            const int o = r <= p.m ? p.alt(r) : 0;
            if (o == r) continue;
            const QString hier = ordner.aufPlatte(Meet::eventFileName(art, r));
            const QString name = hier.isEmpty() ? Meet::eventFileName(art, r) : hier;
            const QString quelle = o > 0 ? ordner.aufPlatte(Meet::eventFileName(art, o)) : QString();
            if (!quelle.isEmpty()) proWk.push_back({name, quelle, {}});
            else if (o == 0 && r <= p.m && vorlage != leer.end()) proWk.push_back({name, {}, vorlage->second});
            else if (!hier.isEmpty()) proWk.push_back({hier, {}, {}, true});
        }
    }

    // ---- carried out as one operation over several files, under the meet lock: the
    // files replaced and moved here are ones other stations write. A kill at any
    // moment leaves the old or the new numbering, whole (mehrdateienvorgang.h).
    const bool gesperrt = unterMeetsperre(meet, [&](const Schreibrecht& recht) {
        Mehrdateienvorgang vorgang(meet, recht, u.bezeichnung.isEmpty() ? QStringLiteral("Wettkämpfe umnummerieren") : u.bezeichnung);
        planeDateien(vorgang);
        for (const auto& [name, inhalt] : ersatz) vorgang.schreibe(name, inhalt);
        for (const ProWk& d : proWk) {
            if (d.weg) vorgang.entferne(d.name);
            else if (!d.von.isEmpty()) vorgang.uebernimm(d.name, d.von);
            else vorgang.schreibe(d.name, d.inhalt);
        }
        vorgang.fuehreAus();
    });
    if (!gesperrt)
        fehler(titelDatei.path(), QStringLiteral("Ein anderer Arbeitsplatz arbeitet in der Veranstaltung; "
                                                 "die Wettkämpfe werden nicht umnummeriert"));
    aktualisiereWkFolge(meet);
    return true;
}

bool fuegeWettkampfEin(Meet& meet, int v, const WkTitelSatz& neu) {
    const int n = meet.anzahlWettkaempfe();
    if (v < 1) v = 1;
    if (v > n + 1) v = n + 1;
    Umnummerierung u;
    for (int r = 1; r <= n + 1; ++r) u.quelle.push_back(r < v ? r : r == v ? 0 : r - 1);
    u.neueWettkaempfe.push_back(neu);
    u.bezeichnung = QStringLiteral("Wettkampf einfügen (lfd. WK-Nr. %1)").arg(v);
    if (!nummeriereWettkaempfeUm(meet, u)) return false;
    ExtendProtocolLockFile(meet);
    meet.AssignEventFiles(v);
    return true;
}

bool haengeWettkampfAn(Meet& meet, const WkTitelSatz& neu) {
    return fuegeWettkampfEin(meet, meet.anzahlWettkaempfe() + 1, neu);
}

bool loescheWettkampf(Meet& meet, int d) {
    const int n = meet.anzahlWettkaempfe();
    if (d < 1 || d > n) return false;
    Umnummerierung u;
    for (int o = 1; o <= n; ++o)
        if (o != d) u.quelle.push_back(o);
    u.bezeichnung = QStringLiteral("Wettkampf löschen (lfd. WK-Nr. %1)").arg(d);
    if (!nummeriereWettkaempfeUm(meet, u)) return false;
    ExtendProtocolLockFile(meet);
    return true;
}

void RenumberEvents(Meet& meet) { loescheWettkampf(meet, meet.aktuellerWk()); }

void loescheMeldungenDesWettkampfs(Meet& meet, int n) {
    meet.AssignEventFiles(n);
    // Out of date before anything else: a protocol marked so and sorted again is never
    // wrong, whatever becomes of the deletion.
    setzeProtokollSperre(meet, n, 1);
    // The event's files start blank, its swim-offs and test protocol go (they must not
    // come back), its ceremonies and every club's value of it are cleared: files other
    // stations enter into, written anew in one operation under the meet lock's right.
    const bool gesperrt = unterMeetsperre(meet, [&](const Schreibrecht& recht) {
        Mehrdateienvorgang vorgang(meet, recht, QStringLiteral("Meldungen löschen (lfd. WK-Nr. %1)").arg(n));
        // Every file is read and replaced under its record lock, the entry file first (as
        // a station that saves a heat takes them): a station that writes meanwhile waits
        // and then writes into the new file; none of its writes goes into a file the copy
        // replaces (a club's record entered meanwhile, a ceremony marked).
        for (const QString& art : wkDateiArten(false)) {
            const RawRecordFile datei(meet.path(Meet::eventFileName(art, n)), wettkampfdateiSatzgroesse(art));
            if (datei.exists()) vorgang.sperreUndLies(datei);
        }
        for (const auto& [art, inhalt] : leereWettkampfdateien()) vorgang.schreibe(Meet::eventFileName(art, n), inhalt);
        for (const QString& art : {wkdateien::MeldungN, wkdateien::TestProt}) vorgang.entferne(Meet::eventFileName(art, n));
        const auto zeremonien = siegerehrungDatei(meet);
        const QByteArray alt = zeremonien.exists() ? vorgang.sperreUndLies(zeremonien) : QByteArray();
        auto neu = RecordFile<SiegerehrungSatz>::split(alt);
        if (neu.empty()) neu.push_back(leereSiegerehrung());
        if (n < meet.wkTitelDatei().count())
            leereSiegerehrungenDesWettkampfs(neu, n, meet.wkTitelDatei().read(n).WkNrAlpha.text());
        if (RecordFile<SiegerehrungSatz>::join(neu) != alt)
            vorgang.schreibe(kSiegerehrungDat, RecordFile<SiegerehrungSatz>::join(neu));
        if (n >= 1 && n <= kMaxEventsSpeicher && meet.vereineDatei().exists()) {
            auto vereine = RecordFile<Vereinssatz>::split(vorgang.sperreUndLies(meet.vereineDatei()));
            bool geaendert = false;
            for (size_t i = 1; i < vereine.size(); ++i) {
                Real48& wert = vereine[i].Speicher[size_t(n - 1)];
                if (recordBytes(wert) == QByteArray(6, '\0')) continue;
                wert = Real48();
                geaendert = true;
            }
            if (geaendert) vorgang.schreibe(dateien::VereineDat, RecordFile<Vereinssatz>::join(vereine));
        }
        // The new records its deleted entries swam are no longer the ones to beat.
        if (const auto alt = neueRekordeDatei(meet)) {
            const QByteArray neu = neueRekordeUmnummeriert(alt->second, [n](int o) { return o == n ? 0 : o; });
            if (neu != alt->second) vorgang.schreibe(alt->first, neu);
        }
        vorgang.fuehreAus();
    });
    if (!gesperrt)
        fehler(meet.path(Meet::eventFileName(wkdateien::Meldung, n)),
               QStringLiteral("Ein anderer Arbeitsplatz arbeitet in der Veranstaltung; "
                              "die Dateien des Wettkampfs werden nicht neu angelegt"));
    aktualisiereWkFolge(meet);
}

} // namespace wellar
