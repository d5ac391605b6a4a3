#include "lesepruefung.h"

#include "meetverweise.h"
#include "satzzugriff.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <type_traits>

namespace wellar {

namespace {
thread_local int duldungen = 0;
} // namespace

// Code outside the opening and the test programs cannot read past damage: no right to
// make a Schadensduldung here (src/data reads raw through Duldungsquelle).
static_assert(!std::is_default_constructible_v<Schadensduldung>);

Schadensduldung::Schadensduldung() { ++duldungen; }
Schadensduldung::~Schadensduldung() { --duldungen; }
bool Schadensduldung::aktiv() { return duldungen > 0; }

namespace {

// A file of the meet's table as its path names it: the table's entry, the event of a
// per-event file and the folder it lies in.
struct Dateiart {
    const Satzdatei* art = nullptr;
    int wk = 0;
    QString ordner;
};

const Dateiart& dateiart(const QString& path) {
    // Asked at every read: one look-up per path, and none for a run of reads of one
    // file (its record file objects share the path's text).
    static thread_local QHash<QString, Dateiart> bekannt;
    static thread_local QString letzterPfad;
    static thread_local const Dateiart* letzte = nullptr;
    if (letzte && path.constData() == letzterPfad.constData() && path.size() == letzterPfad.size()) return *letzte;
    const auto it = bekannt.constFind(path);
    if (it != bekannt.constEnd()) {
        letzterPfad = path;
        letzte = &it.value();
        return *letzte;
    }
    Dateiart d;
    const qsizetype schnitt = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const QString name = path.mid(schnitt + 1);
    d.ordner = path.left(schnitt + 1);
    d.art = satzdateiFuerName(name);
    if (d.art && d.art->artwort()) d.wk = name.right(3).toInt();
    // An insert may move the others: the last one is this one.
    letzterPfad = path;
    letzte = &*bekannt.insert(path, d);
    return *letzte;
}

// The checked file's entry; null where the file is none of the table's (or is read as
// records of another length) or the opening reads past its damage.
const Dateiart* geprueft(const QString& path, int satzlaenge) {
    if (Schadensduldung::aktiv()) return nullptr;
    const Dateiart& d = dateiart(path);
    return d.art && d.art->satzlaenge == satzlaenge ? &d : nullptr;
}

qint64 laenge(const Dateiart& d, const Satzdatei& art) {
    const QString name = art.artwort() ? Meet::eventFileName(art.name, d.wk) : art.name;
    return RawRecordFile(joinPath(d.ordner, name), art.satzlaenge).bytesOnDisk();
}

// Whether the event of per-event file `d` has any other of the files its set-up makes:
// an event set up without its files lacks none of them.
bool andereDesWettkampfs(const Dateiart& d) {
    for (const Satzdatei& a : meetSatzdateien())
        if (a.proWettkampf && a.bedarf == Satzdatei::Bedarf::Daten && &a != d.art && laenge(d, a) > 0) return true;
    return false;
}

const Satzdatei& tabelle(const QString& name) { return *meetSatzdatei(name); }

// Whether the record is one byte value throughout, FF or zero: only such a record can
// be damage, and most records are told apart at their first bytes, before the file's
// entry in the table is looked up.
bool einheitlich(const char* satz, int laenge) {
    if (laenge <= 0) return false;
    const char b = satz[0];
    if (b != char(0xFF) && b != 0) return false;
    return std::all_of(satz + 1, satz + laenge, [b](char x) { return x == b; });
}

[[noreturn]] void beschaedigt(const QString& path, const QString& was) {
    throw MeetIoError(path, QStringLiteral("Die Datei ist beschädigt: ") + was);
}

} // namespace

void pruefeGelesenenSatz(const QString& path, qint64 n, const void* satz, int laenge) {
    if (!einheitlich(static_cast<const char*>(satz), laenge)) return;
    const Dateiart& d = dateiart(path);
    if (!d.art || d.art->satzlaenge != laenge) return;
    pruefeSatzUnbeschaedigt(path, *d.art, n, static_cast<const char*>(satz));
}

bool satzBeschaedigt(const QString& path, qint64 n, const void* satz, int laenge) {
    try {
        pruefeGelesenenSatz(path, n, satz, laenge);
    } catch (const MeetIoError&) {
        return true;
    }
    return false;
}

namespace lesepruefung {

void pruefeSaetze(const QString& path, int satzlaenge, qint64 ab, const char* satz, qint64 anzahl) {
    bool verdaechtig = false;
    for (qint64 i = 0; i < anzahl && !verdaechtig; ++i) verdaechtig = einheitlich(satz + i * satzlaenge, satzlaenge);
    if (!verdaechtig) return;
    const Dateiart* d = geprueft(path, satzlaenge);
    if (!d || (!d->art->ffIstSchaden && d->art->nullAb < 0)) return;
    for (qint64 i = 0; i < anzahl; ++i) pruefeSatzUnbeschaedigt(path, *d->art, ab + i, satz + i * satzlaenge);
}

void pruefeAnzahl(const QString& path, int satzlaenge, qint64 anzahl) {
    if (anzahl > 1) return;
    const Dateiart* d = geprueft(path, satzlaenge);
    if (!d) return;
    // A file of the meet's data, or one of an event that has its other files, begins
    // with its record 0 from its making on: empty, it lost what it held.
    if (anzahl == 0 && d->art->bedarf == Satzdatei::Bedarf::Daten && (!d->art->proWettkampf || andereDesWettkampfs(*d)))
        beschaedigt(path, QStringLiteral("die Datei ist leer (ihr fehlt der Satz 0)"));
    if (d->art->name != dateien::WkTitelDat) return;
    // Without any event while entries of events lie in the folder: it lost them.
    const Wettkampfwaisen w = Duldungsquelle::unter([&] { return verwaisteWettkampfdateien(d->ordner); });
    if (!w.mitMeldungen.empty()) throw wettkampfFehlt(path, *w.mitMeldungen.begin());
}

void pruefeGanzeDatei(const QString& path, int satzlaenge, const QByteArray& alle) {
    if (alle.size() > qint64(satzlaenge)) return;
    const Dateiart* d = geprueft(path, satzlaenge);
    if (!d) return;
    for (const Verweis& v : meetVerweise()) {
        if (!v.mussGenanntSein || &tabelle(v.von) != d->art) continue;
        const Satzdatei& ziel = tabelle(v.nach);
        const RawRecordFile z(joinPath(d->ordner, ziel.artwort() ? Meet::eventFileName(ziel.name, d->wk) : ziel.name),
                              ziel.satzlaenge);
        const QByteArray zielSaetze = Duldungsquelle::unter([&] { return z.exists() ? z.readRangeRaw(0, z.count()) : QByteArray(); });
        const QList<qint64> fehlend = ungenannteSaetze(v, alle, zielSaetze);
        if (!fehlend.isEmpty()) throw ungenannteSaetzeFehlen(path, v, QFileInfo(z.path()).fileName(), fehlend);
    }
}

void pruefeFehlend(const QString& path, int satzlaenge) {
    const Dateiart* d = geprueft(path, satzlaenge);
    if (!d || d->art->bedarf != Satzdatei::Bedarf::Daten) return;
    const qint64 titel = laenge(*d, tabelle(dateien::WkTitelDat));
    bool gebraucht;
    if (d->art->proWettkampf) {
        // An event of WkTitel.Dat that has its other files; a number beyond the events is
        // none (the files of events WkTitel.Dat lost are named when it is read).
        gebraucht = titel >= qint64(d->wk + 1) * qint64(sizeof(WkTitelSatz)) && andereDesWettkampfs(*d);
    } else if (d->art->name == dateien::WkTitelDat) {
        // The events' titles, while the first event's files lie in the folder.
        Dateiart erster = *d;
        erster.wk = 1;
        gebraucht = laenge(erster, tabelle(wkdateien::Meldung)) > 0;
    } else {
        // The meet's other data, once it has events.
        gebraucht = titel >= 2 * qint64(sizeof(WkTitelSatz));
    }
    if (gebraucht) beschaedigt(path, QStringLiteral("die Datei fehlt"));
}

bool imMeet(const QString& path, int satzlaenge) { return geprueft(path, satzlaenge) != nullptr; }

} // namespace lesepruefung

} // namespace wellar
