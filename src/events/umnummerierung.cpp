#include "umnummerierung.h"
#include "dateientfernen.h"
#include "satzvergabe.h"
#include "sperren.h"

#include "hinweis.h"
#include "siegerehrung.h"
#include "wettkampf.h"
#include "wettkampfdateien.h"
#include "wktitel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <map>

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

// Suffixes of the work files of a renumbering. They do not match the "*.???-tmp"
// pattern of the clean-up at opening, so data left by a crash are never deleted.
const QString kNeu = QStringLiteral("~neu");
const QString kAlt = QStringLiteral("~alt");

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
        {QStringLiteral("Offsets.dat"), 262, Fueller::Vorlage, 0},
        {QStringLiteral("Pflichtteilnehmer.dat"), 990, Fueller::Vorlage},
        {QStringLiteral("Meldlist.AK"), 582, Fueller::Vorlage, 0},
    };
    return d;
}

QStringList wkDateiArten(bool sondertexte) {
    QStringList arten{wkdateien::Meldung,  wkdateien::Staffel,  wkdateien::Meldlist, wkdateien::Meldeerg,
                      wkdateien::Protokol, wkdateien::Meldtext, wkdateien::MeldungN, wkdateien::TestProt};
    if (!sondertexte) return arten;
    for (const char* liste : {"ME", "ST", "PR", "WK"})
        for (const char* stelle : {"VOR.", "ANF.", "NACH."})
            arten << QStringLiteral("SD") + QLatin1String(liste) + QLatin1String(stelle);
    return arten;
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

// One file replaced by the renumbering: its new contents are written beside it
// first; its old contents are kept to put it back after a failure.
struct Ersatz {
    QString ziel;      // path on disk (or canonical when new)
    QByteArray neu;
    QByteArray alt;
    bool ersetzt = false;
};

[[noreturn]] void fehler(const QString& pfad, const QString& text) { throw MeetIoError(pfad, text); }

void schreibeDatei(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
        fehler(pfad, QStringLiteral("Datei kann nicht geschrieben werden"));
    f.close();
}

bool umbenennen(const QString& von, const QString& nach) {
    // rename(2) replaces the target atomically.
    return std::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) == 0;
}

struct Umbenennung {
    QString von, nach;
};

class Verschiebung {
public:
    void fuehreAus(const QString& von, const QString& nach) {
        if (QFileInfo::exists(nach)) fehler(nach, QStringLiteral("Datei besteht bereits"));
        if (!QFile::rename(von, nach)) fehler(von, QStringLiteral("Datei kann nicht umbenannt werden"));
        erledigt_.push_back({von, nach});
    }
    // Undoes the moves, the last first; returns the files that could not go back.
    QStringList rueckgaengig() {
        QStringList geblieben;
        for (auto it = erledigt_.rbegin(); it != erledigt_.rend(); ++it)
            if (!QFile::rename(it->nach, it->von)) geblieben << it->nach;
        erledigt_.clear();
        return geblieben;
    }

private:
    std::vector<Umbenennung> erledigt_;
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

    // ---- new WkTitel.Dat
    std::vector<WkTitelSatz> neueTitel{alteTitel[0]};
    size_t j = 0;
    for (int r = 1; r <= p.m; ++r) {
        const int o = p.alt(r);
        WkTitelSatz wk = o > 0 ? alteTitel[size_t(o)] : u.neueWettkaempfe[j++];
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

    // ---- the meet-level files, written beside the old ones first
    std::vector<Ersatz> ersatz;
    const auto ersetze = [&](const QString& name, QByteArray alt, QByteArray neu) {
        if (alt == neu) return;
        ersatz.push_back({meet.diskPath(name), std::move(neu), std::move(alt)});
    };
    ersetze(dateien::WkTitelDat, RecordFile<WkTitelSatz>::join(alteTitel), RecordFile<WkTitelSatz>::join(neueTitel));
    for (const ProWkDatei& d : proWkDateien()) {
        RawRecordFile f(meet.path(d.name), d.groesse);
        if (!f.exists()) continue;
        const QByteArray alt = f.readRangeRaw(0, f.count());
        if (alt.isEmpty()) continue;
        ersetze(d.name, alt, ordneProWkDateiUm(alt, d, p));
    }
    if (u.ranglistenProfileMitnehmen) {
        RawRecordFile f(meet.path(kRangProfDat), kRangProfSatz);
        if (f.exists()) {
            const QByteArray alt = f.readRangeRaw(0, f.count());
            ersetze(kRangProfDat, alt, ordneRangProfUm(alt, p));
        }
    }
    if (u.spiegelProfileAnpassen) {
        const auto f = meet.file<SpiegelProfilSatz>(kSpiegelProfileDat);
        if (f.exists()) {
            const auto alt = f.readAll();
            auto neu = alt;
            for (SpiegelProfilSatz& s : neu)
                for (auto& slot : s.WkTexte) {
                    // Found in the old order, the event gives its new number.
                    const QString t = slot.text();
                    const int o = t.trimmed().isEmpty() ? -1 : FindEventIndex(meet, t);
                    const int r = o > 0 ? p.neu(o) : 0;
                    const QString nr = r > 0 ? neueTitel[size_t(r)].WkNrAlpha.text().trimmed() : QString();
                    slot.set(nr.rightJustified(4, QLatin1Char(' ')));
                }
            ersetze(kSpiegelProfileDat, RecordFile<SpiegelProfilSatz>::join(alt), RecordFile<SpiegelProfilSatz>::join(neu));
        }
    }
    if (meet.vereineDatei().exists()) {
        const auto alt = meet.vereineDatei().readAll();
        ersetze(dateien::VereineDat, RecordFile<Vereinssatz>::join(alt),
                RecordFile<Vereinssatz>::join(ordneVereineUm(alt, p)));
    }
    const struct {
        QString name;
        int groesse, wk, satzNr, ab;
    } listen[] = {{dateien::StartNrDat, 13, 7, -1, 0}, {dateien::MEPixelDat, 13, 2, 0, 1}, {dateien::PRPixelDat, 11, 2, 0, 1}};
    for (const auto& l : listen) {
        RawRecordFile f(meet.path(l.name), l.groesse);
        if (!f.exists()) continue;
        const QByteArray alt = f.readRangeRaw(0, f.count());
        ersetze(l.name, alt, ordneEreignisListeUm(alt, l.groesse, l.wk, l.satzNr, l.ab, p));
    }
    if (siegerehrungDatei(meet).exists()) {
        const auto alt = siegerehrungDatei(meet).readAll();
        ersetze(kSiegerehrungDat, RecordFile<SiegerehrungSatz>::join(alt),
                RecordFile<SiegerehrungSatz>::join(ordneSiegerehrungUm(alt, p, neueTitel)));
    }

    // ---- plan of the per-event file moves
    QDir ordner(meet.diskPath(QString()));
    std::map<QString, QString> vorhanden; // lower-case name -> name on disk
    for (const QString& name : ordner.entryList(QDir::Files | QDir::NoDotAndDotDot)) vorhanden[name.toLower()] = name;
    const auto aufPlatte = [&](const QString& name) -> QString {
        const auto it = vorhanden.find(name.toLower());
        return it == vorhanden.end() ? QString() : ordner.filePath(it->second);
    };
    std::vector<Umbenennung> phase1, phase2;
    std::vector<QString> papierkorb;
    for (const QString& art : wkDateiArten(u.sondertexteMitnehmen)) {
        for (int o = 1; o <= p.n; ++o) {
            const int r = p.neu(o);
            if (r == o) continue;
            const QString quelle = aufPlatte(Meet::eventFileName(art, o));
            if (quelle.isEmpty()) continue;
            if (r == 0) {
                phase1.push_back({quelle, quelle + kAlt});
                papierkorb.push_back(quelle + kAlt);
            } else {
                const QString ziel = meet.path(Meet::eventFileName(art, r));
                phase1.push_back({quelle, ziel + kNeu});
                phase2.push_back({ziel + kNeu, ziel});
            }
        }
        // Files left behind at numbers that had no event yet must not be taken
        // for the new event's files.
        for (int r = p.n + 1; r <= p.m; ++r) {
            const QString alt = aufPlatte(Meet::eventFileName(art, r));
            if (alt.isEmpty()) continue;
            phase1.push_back({alt, alt + kAlt});
            papierkorb.push_back(alt + kAlt);
        }
    }

    // ---- carry it out, under the meet lock: the files replaced and moved here are ones
    // other stations write; the lock's right also puts them back after a failure.
    const bool gesperrt = unterMeetsperre(meet, [&](const Schreibrecht& recht) {
        Verschiebung verschiebung;
        size_t geschrieben = 0;
        std::vector<int> angelegt;  // new events whose blank files were begun
        try {
            for (; geschrieben < ersatz.size(); ++geschrieben)
                schreibeDatei(ersatz[geschrieben].ziel + kNeu, ersatz[geschrieben].neu);
            for (const auto& u1 : phase1) verschiebung.fuehreAus(u1.von, u1.nach);
            for (const auto& u2 : phase2) verschiebung.fuehreAus(u2.von, u2.nach);
            for (auto& e : ersatz) {
                if (!umbenennen(e.ziel + kNeu, e.ziel)) fehler(e.ziel, QStringLiteral("Datei kann nicht ersetzt werden"));
                e.ersetzt = true;
            }
            // New events start with blank per-event files; a failure there puts the
            // renumbering back too.
            for (int r = 1; r <= p.m; ++r) {
                if (p.alt(r) != 0) continue;
                meet.AssignEventFiles(r);
                angelegt.push_back(r);
                CreateEventFiles(meet, recht);
            }
        } catch (...) {
            // Everything back as it was, each replaced file through the door with the
            // lock's right; a file that cannot be put back is named, never passed over.
            QStringList nichtZurueck;
            const auto zurueck = [&](const QString& pfad, const std::function<void()>& schritt) {
                try {
                    schritt();
                } catch (const MeetIoError&) {
                    nichtZurueck << pfad;
                }
            };
            for (int r : angelegt) {
                for (const QString& art : wkDateiArten(u.sondertexteMitnehmen)) {
                    const QString pfad = meet.diskPath(Meet::eventFileName(art, r));
                    if (QFileInfo(pfad).isFile())
                        zurueck(pfad, [&] { entferneDateiMitRecht(recht, RawRecordFile(pfad, 1)); });
                }
            }
            for (auto& e : ersatz) {
                if (e.ersetzt) zurueck(e.ziel, [&] { RawRecordFile(e.ziel, 1).replaceAllRawMitRecht(recht, e.alt); });
                QFile::remove(e.ziel + kNeu);
            }
            nichtZurueck << verschiebung.rueckgaengig();
            if (!nichtZurueck.isEmpty())
                fehler(nichtZurueck.first(), QStringLiteral("Die Wettkampf-Folge konnte nicht wiederhergestellt werden: ") +
                                                 nichtZurueck.join(QStringLiteral(", ")));
            throw;
        }
    });
    if (!gesperrt)
        fehler(titelDatei.path(), QStringLiteral("Ein anderer Arbeitsplatz arbeitet in der Veranstaltung; "
                                                 "die Wettkämpfe werden nicht umnummeriert"));
    for (const QString& weg : papierkorb) QFile::remove(weg);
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
    if (!nummeriereWettkaempfeUm(meet, u)) return false;
    ExtendProtocolLockFile(meet);
    return true;
}

void RenumberEvents(Meet& meet) { loescheWettkampf(meet, meet.aktuellerWk()); }

void loescheMeldungenDesWettkampfs(Meet& meet, int n) {
    meet.AssignEventFiles(n);
    // Files other stations enter into are written anew, and swim-offs and a test
    // protocol of deleted entries removed (they must not come back), only with the
    // meet lock's right.
    const bool gesperrt = unterMeetsperre(meet, [&](const Schreibrecht& recht) {
        CreateEventFiles(meet, recht);
        for (const QString& art : {wkdateien::MeldungN, wkdateien::TestProt})
            entferneDateiMitRecht(recht, RawRecordFile(meet.path(Meet::eventFileName(art, n)), 1));
    });
    if (!gesperrt)
        fehler(meet.path(Meet::eventFileName(wkdateien::Meldung, n)),
               QStringLiteral("Ein anderer Arbeitsplatz arbeitet in der Veranstaltung; "
                              "die Dateien des Wettkampfs werden nicht neu angelegt"));
    setzeProtokollSperre(meet, n, 1);
    if (n >= 1 && n <= kMaxEventsSpeicher && meet.vereineDatei().exists()) {
        // Each club's stored value cleared in its place, under the file's lock.
        aendereSaetze(meet.vereineDatei(), [&](Satzaenderung<Vereinssatz>& v, qint64 i) {
            if (i < 1) return;
            Real48& wert = v.feld(&Vereinssatz::Speicher)[size_t(n - 1)];
            if (recordBytes(wert) != QByteArray(6, '\0')) wert = Real48();
        });
    }
    aktualisiereWkFolge(meet);
}

} // namespace wellar
