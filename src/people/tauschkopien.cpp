#include "tauschkopien.h"
#include "dateientfernen.h"
#include "schreibrecht.h"

#include "eintraege.h"
#include "hinweis.h"
#include "meet.h"
#include "mehrdateienvorgang.h"
#include "satzbenennung.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "siegerehrung.h"
#include "staffelbeine.h"
#include "texte.h"
#include "wktitel.h"

#include <QApplication>
#include <QDir>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace wellar {

namespace {

const QString kOrdner = QStringLiteral("TEMP/");

struct Art {
    const QString* wort;
    int groesse;
    bool index;  // index files are replaced whole, record files written per record
    const Satzaufbau& (*aufbau)();  // the fields of a record file's write-back
};

// A text record is one field: changed on both sides, it is not written.
const Satzaufbau& aufbauGanzerSatz() {
    static const Satzaufbau a;
    return a;
}

// The order in which copies are made, written back and erased.
const Art kArten[] = {
    {&wkdateien::Meldung, int(sizeof(Meldesatz)), false, aufbauMeldesatz},
    {&wkdateien::Staffel, int(sizeof(Staffelsatz)), false, aufbauStaffelsatz},
    {&wkdateien::Meldtext, int(sizeof(Meldetextsatz)), false, aufbauGanzerSatz},
    {&wkdateien::Meldeerg, int(sizeof(IndexSatz)), true, aufbauGanzerSatz},
    {&wkdateien::Meldlist, int(sizeof(IndexSatz)), true, aufbauGanzerSatz},
    {&wkdateien::Protokol, int(sizeof(IndexSatz)), true, aufbauGanzerSatz},
};

QByteArray vorlage(const QString& wort) {
    if (&wort == &wkdateien::Meldung) return recordBytes(meldungsVorlage());
    if (&wort == &wkdateien::Staffel) return recordBytes(staffelVorlage());
    if (&wort == &wkdateien::Meldtext) return recordBytes(meldetextVorlage());
    return recordBytes(U16(0));
}

QByteArray alles(const RawRecordFile& f) { return f.exists() ? f.readRangeRaw(0, f.count()) : QByteArray(); }

class WarteCursor {
public:
    WarteCursor() {
        if (qApp) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WarteCursor() {
        if (qApp) QApplication::restoreOverrideCursor();
    }
};

} // namespace

QString tauschSchluessel(int wk, int nr) {
    return QStringLiteral("Wk%1Nr%2").arg(wk, 3, 10, QLatin1Char(' ')).arg(nr, 5, 10, QLatin1Char('0'));
}

bool leseTauschSchluessel(const QString& s, int& wk, int& nr) {
    bool a = false, b = false;
    wk = s.mid(2, 3).trimmed().toInt(&a);
    nr = s.mid(7, 5).trimmed().toInt(&b);
    return a && b;
}

Tauschkopien::Tauschkopien(Meet& meet, const Schreibrecht& recht) : meet_(meet), recht_(recht) {}

Tauschkopien::~Tauschkopien() {
    try {
        TempDateienLoeschen();
    } catch (...) {
    }
}

void Tauschkopien::SetzeTauschWK(int wk) {
    TauschWK = wk;
    meet_.bindeEventDateien(wk, kOrdner);
}

void Tauschkopien::kopiereEvent(int wk) {
    for (const Art& a : kArten) {
        const RawRecordFile real(meet_.path(Meet::eventFileName(*a.wort, wk)), a.groesse);
        const RawRecordFile kopie(meet_.path(kOrdner + Meet::eventFileName(*a.wort, wk)), a.groesse);
        QByteArray b = alles(real);
        gelesen_[kopie.path()] = b;
        if (b.isEmpty()) b = vorlage(*a.wort);
        kopie.replaceAllRawMitRecht(schreibrechtArbeitskopie(meet_, kopie.path()), b);
    }
}

void Tauschkopien::TempDateienAnlegen() {
    if (qApp) QApplication::processEvents();
    WarteCursor cursor;
    meet_.AssignEventFiles(TauschWK);
    const QString nnn = dreistellig(TauschWK);
    if (!ListeWkNr.contains(nnn)) {
        ListeWkNr.append(nnn);
        kopiereEvent(TauschWK);
    }
    SetzeTauschWK(TauschWK);
}

namespace {

// One per-event file of the write-back: the meet file as it is now (under its record
// lock), the copy, what the copy was taken from (or last written back), and what the
// meet file becomes.
struct Rueckdatei {
    int wk = 0;
    const Art* art = nullptr;
    RawRecordFile real, kopie;
    bool da = false;
    QByteArray jetzt, neu, vorher, ergebnis;
    qint64 g() const { return art->groesse; }
    qint64 anzahl(const QByteArray& b) const { return b.size() / g(); }
    QByteArray satz(const QByteArray& b, qint64 i) const { return b.mid(i * g(), g()); }
};

// A record number of a copy's entry that points into records the rearranging
// appended (`ab` on) moves by `um`, where another station appended meanwhile.
template <typename F>
bool verschiebeVerweis(F& feld, qint64 ab, qint64 um) {
    const qint64 n = qint64(uint16_t(feld));
    if (um == 0 || n == 0 || n < ab) return true;
    if (n + um < 1 || n + um > 65535) return false;
    feld = uint16_t(n + um);
    return true;
}

} // namespace

bool Tauschkopien::TempDateienZurueckschreiben() {
    WarteCursor cursor;

    // Every listed event in one operation over several files: a kill leaves each moved
    // entry in its old or its new event with its legs and text, never in both or none.
    // The files are read under their record locks, held to the end, so a time the
    // timing bridge or a heat station writes meanwhile is planned with or waits.
    std::optional<Mehrdateienvorgang> vorgang;
    vorgang.emplace(meet_, recht_, QStringLiteral("Meldungen verschieben"));
    std::vector<Rueckdatei> dateien;
    for (const Art& a : kArten)  // every entry file first, as a heat hand-over locks them
        for (const QString& nnn : std::as_const(ListeWkNr)) {
            Rueckdatei d;
            d.wk = nnn.toInt();
            d.art = &a;
            d.real = RawRecordFile(meet_.path(Meet::eventFileName(*a.wort, d.wk)), a.groesse);
            d.kopie = RawRecordFile(meet_.path(kOrdner + Meet::eventFileName(*a.wort, d.wk)), a.groesse);
            d.da = d.real.exists();
            d.jetzt = vorgang->sperreUndLies(d.real);
            d.neu = alles(d.kopie);
            d.vorher = gelesen_.value(d.kopie.path());
            dateien.push_back(std::move(d));
        }
    // The events' protocols out of date in the same operation: a write-back taken back
    // or refused leaves their marks as they were. The marks are locked after the
    // events' files, as a heat hand-over takes them.
    const RawRecordFile marken(meet_.prSperreDatei().path(), 1);
    QByteArray neueMarken = marken.exists() ? vorgang->sperreUndLies(marken) : QByteArray();
    for (const QString& nnn : std::as_const(ListeWkNr)) neueMarken = mitProtokollSperre(neueMarken, nnn.toInt(), 1);
    const auto datei = [&](int wk, const QString& wort) -> Rueckdatei& {
        for (Rueckdatei& d : dateien)
            if (d.wk == wk && d.art->wort == &wort) return d;
        throw std::logic_error("Tauschkopien: Datei fehlt im Rückschrieb");
    };

    QStringList geaendert;
    for (const QString& nnn : std::as_const(ListeWkNr)) {
        const int wk = nnn.toInt();
        Rueckdatei& meldung = datei(wk, wkdateien::Meldung);
        const QString ereignis = QStringLiteral("WK ") + TrimBlanks(GetEventNumberText(meet_, wk));
        // Legs and texts the rearranging appended go behind what the file holds now
        // (the timing bridge appends disqualification texts); the entries that name
        // them follow.
        for (const QString* wort : {&wkdateien::Staffel, &wkdateien::Meldtext}) {
            Rueckdatei& d = datei(wk, *wort);
            if (!d.da) continue;
            const qint64 ab = d.anzahl(d.vorher), um = d.anzahl(d.jetzt) - ab;
            if (um < 0) {
                geaendert << ereignis;
                continue;
            }
            for (qint64 i = ab; um != 0 && i < d.anzahl(d.neu); ++i)
                if (wort == &wkdateien::Staffel) {
                    Staffelsatz s = recordFromBytes<Staffelsatz>(d.satz(d.neu, i));
                    if (s.SatzNr == i) s.SatzNr = uint16_t(i + um);
                    d.neu.replace(i * d.g(), d.g(), recordBytes(s));
                }
            for (qint64 i = 1; um != 0 && i < meldung.anzahl(meldung.neu); ++i) {
                const QByteArray vorher = i < meldung.anzahl(meldung.vorher) ? meldung.satz(meldung.vorher, i) : QByteArray();
                if (meldung.satz(meldung.neu, i) == vorher) continue;
                Meldesatz m = recordFromBytes<Meldesatz>(meldung.satz(meldung.neu, i));
                const bool ok = wort == &wkdateien::Staffel ? verschiebeVerweis(m.StaffelAbNr, ab, um)
                                                            : verschiebeVerweis(m.TextAngaben, ab, um);
                if (!ok) geaendert << benenneMeldung(meet_, wk, m);
                meldung.neu.replace(i * meldung.g(), meldung.g(), recordBytes(m));
            }
        }
        for (const Art& a : kArten) {
            Rueckdatei& d = datei(wk, *a.wort);
            if (!d.da || (a.index && d.neu != d.vorher)) {
                // The indexes name the entries as the copies hold them; one the
                // rearranging did not change stays as the file holds it.
                d.ergebnis = d.neu;
                continue;
            }
            if (a.index) {
                d.ergebnis = d.jetzt;
                continue;
            }
            d.ergebnis = d.jetzt;
            const qint64 nVorher = d.anzahl(d.vorher), nNeu = d.anzahl(d.neu), nJetzt = d.anzahl(d.jetzt);
            const QByteArray vorlage = d.satz(d.neu, 0);
            for (qint64 i = 0; i < std::min(nNeu, nVorher); ++i) {
                const QByteArray s = d.satz(d.neu, i), v = d.satz(d.vorher, i);
                // Untouched by the rearranging: what another program wrote there stays.
                if (s == v) continue;
                const bool geleert = &a == &kArten[0] && i > 0 && s == vorlage;
                const RueckschriebRoh r =
                    i < nJetzt ? fuehreUeberGelesenesZusammen(d.satz(d.jetzt, i), v, s, geleert ? aufbauGeleerteMeldung() : a.aufbau())
                               : RueckschriebRoh{};
                if (r.art == Rueckschrieb::Abgewiesen) {
                    geaendert << (&a == &kArten[0] ? benenneMeldung(meet_, wk, recordFromBytes<Meldesatz>(v)) : ereignis);
                    continue;
                }
                d.ergebnis.replace(i * d.g(), d.g(), r.jetzt);
            }
            if (nNeu > nVorher) {
                // Entries moved in keep the numbers the seeding copy gives them: only
                // where no other station added entries meanwhile. Legs and texts were
                // moved behind the others' above.
                if (&a == &kArten[0] && nJetzt != nVorher) geaendert << ereignis;
                d.ergebnis += d.neu.mid(nVorher * d.g());
            }
        }
    }
    geaendert.removeDuplicates();
    if (!geaendert.isEmpty()) {
        // Nothing is written: every copy starts again from the meet files as they are.
        // The locks go before the message waits for the user.
        vorgang.reset();
        for (const QString& nnn : std::as_const(ListeWkNr)) kopiereEvent(nnn.toInt());
        SetzeTauschWK(TauschWK);
        zeigeFehler(textSatzInzwischenGeaendert(
            QStringLiteral("Inzwischen geändert:\n") + geaendert.join(u'\n') +
            QStringLiteral("\n\nKeine Verschiebung seit dem letzten Speichern wurde übernommen; die Läufe werden so "
                           "gezeigt, wie sie jetzt gespeichert sind.")));
        return false;
    }
    // Out of date first: a protocol marked so and sorted again is never wrong. Entries,
    // legs and texts take their names before the indexes that name them.
    vorgang->schreibe(QDir(meet_.folder()).relativeFilePath(marken.path()), neueMarken);
    for (const Rueckdatei& d : dateien)
        if (!d.da || d.ergebnis != d.jetzt) vorgang->schreibe(QDir(meet_.folder()).relativeFilePath(d.real.path()), d.ergebnis);
    {
        // Each event's victory ceremonies go with it (they name its places as they were).
        const auto zeremonien = siegerehrungDatei(meet_);
        if (zeremonien.exists()) {
            const QByteArray alt = zeremonien.readRangeRaw(0, zeremonien.count());
            auto neu = RecordFile<SiegerehrungSatz>::split(alt);
            for (const QString& nnn : std::as_const(ListeWkNr)) {
                const int wk = nnn.toInt();
                if (wk < meet_.wkTitelDatei().count())
                    leereSiegerehrungenDesWettkampfs(neu, wk, meet_.wkTitelDatei().read(wk).WkNrAlpha.text());
            }
            if (RecordFile<SiegerehrungSatz>::join(neu) != alt)
                vorgang->schreibe(kSiegerehrungDat, RecordFile<SiegerehrungSatz>::join(neu));
        }
    }
    vorgang->fuehreAus();
    vorgang.reset();

    // The copies go on from what the meet files hold now.
    for (const Rueckdatei& d : dateien) {
        if (d.neu != d.ergebnis) d.kopie.replaceAllRawMitRecht(schreibrechtArbeitskopie(meet_, d.kopie.path()), d.ergebnis);
        gelesen_[d.kopie.path()] = d.ergebnis;
    }
    // The bindings name the copies of the event shown again.
    SetzeTauschWK(TauschWK);
    return true;
}

void Tauschkopien::TempDateienLoeschen() {
    WarteCursor cursor;
    while (!ListeWkNr.isEmpty()) {
        const int wk = ListeWkNr.takeFirst().toInt();
        SetzeTauschWK(wk);
        for (const Art& a : kArten) {
            const RawRecordFile kopie(meet_.path(kOrdner + Meet::eventFileName(*a.wort, wk)), a.groesse);
            gelesen_.remove(kopie.path());
            entferneDateiMitRecht(schreibrechtArbeitskopie(meet_, kopie.path()), kopie);
        }
    }
}

int Tauschkopien::EffektiveBahnenT() {
    auto& wk = meet_.puffer().wk;
    wk = meet_.wkTitelDatei().read(TauschWK);
    return wk.Doppelbelegung ? 2 * int(wk.Bahnen) : int(wk.Bahnen);
}

void Tauschkopien::bewegeEintrag(int quelle, int nr, int& neu, bool& ok) {
    const int ziel = TauschWK;
    // Copies of the source exist once its heat was shown; a key of an event never
    // shown gets them here.
    if (!ListeWkNr.contains(dreistellig(quelle))) {
        ListeWkNr.append(dreistellig(quelle));
        kopiereEvent(quelle);
    }
    SetzeTauschWK(quelle);
    const Meldesatz quellSatz = meet_.meldungDatei().read(nr);
    bool mitText = quellSatz.TextAngaben != 0;
    Meldetextsatz text;
    if (mitText) text = meet_.meldtextDatei().read(quellSatz.TextAngaben);
    const int quellBeine = meet_.wkTitelDatei().read(quelle).Staffelteilnehmer;
    std::vector<Staffelsatz> beine = liesStaffelbeine(meet_.staffelDatei(), quellSatz, quellBeine);

    // The source is emptied only once the target has taken the entry: a refused
    // duplicate must not lose it.
    SetzeTauschWK(ziel);
    neu = AddEntry(meet_, true, ziel, quellSatz.Name, quellSatz.Meldezeit, false, false, false);
    if (neu < 0) {
        ok = false;
        return;
    }
    Meldesatz satz = meet_.meldungDatei().read(neu);
    satz.Endzeit = quellSatz.Endzeit;
    satz.ZE = quellSatz.ZE;
    satz.Status = quellSatz.Status;
    satz.ZZeit = quellSatz.ZZeit;
    satz.Nachschwimmer = quellSatz.Nachschwimmer;
    satz.keinePunkte = quellSatz.keinePunkte;
    satz.Rekord = quellSatz.Rekord;
    satz.weitereRekorde = quellSatz.weitereRekorde;
    satz.RekordSt = quellSatz.RekordSt;
    satz.weitereRekordeSt = quellSatz.weitereRekordeSt;
    satz.keinMeldegeld = quellSatz.keinMeldegeld;
    satz.Pflichtteilnehmer = quellSatz.Pflichtteilnehmer;
    satz.ReserveBoolean = quellSatz.ReserveBoolean;
    satz.DisquStaffelSchwimmer = quellSatz.DisquStaffelSchwimmer;
    satz.FreiwasserLaufNr = quellSatz.FreiwasserLaufNr;
    satz.ReserveByte = quellSatz.ReserveByte;
    satz.ReserveInt = quellSatz.ReserveInt;
    satz.RanglistenZeitReal = quellSatz.RanglistenZeitReal;
    satz.ReserveReal = quellSatz.ReserveReal;
    if (mitText) satz.TextAngaben = uint16_t(meet_.meldtextDatei().append(text));
    // The target's legs (AddEntry made them) take the source's swimmers and times.
    beine.resize(size_t(std::clamp<int>(meet_.wkTitelDatei().read(ziel).Staffelteilnehmer, 0, int(beine.size()))));
    // The legs AddEntry just made, in the station's own copy: written as given.
    if (satz.StaffelAbNr != 0)
        schreibeStaffelbeine(schreibrechtArbeitskopie(meet_, meet_.staffelDatei().path()), meet_.staffelDatei(), satz, beine);
    // The entries, lists and seeding of the exchange are the station's copies in TEMP.
    meet_.meldungDatei().writeMitRecht(schreibrechtArbeitskopie(meet_, meet_.meldungDatei().path()), neu, satz);

    SetzeTauschWK(quelle);
    meet_.meldungDatei().writeMitRecht(schreibrechtArbeitskopie(meet_, meet_.meldungDatei().path()), nr,
                                       meet_.meldungDatei().read(0));
    // Its legs went with it: the source's records are emptied as a deleted entry leaves
    // them, so no leg stays behind that no entry names.
    gibStaffelbeineFrei(meet_.staffelDatei(), quellSatz, quellBeine, meet_.puffer().titel.Freiwasser);
    // Each place that named the moved entry is emptied in place: other stations write
    // places of these lists too (a late entry into a free lane).
    for (const auto& index : {meet_.meldlistDatei(), meet_.meldeergDatei(), meet_.protokolDatei()}) {
        const auto werte = index.readAll();
        for (size_t i = 1; i < werte.size(); ++i)
            if (werte[i] == nr) index.writeMitRecht(schreibrechtArbeitskopie(meet_, index.path()), qint64(i), U16(0));
    }
    SetzeTauschWK(ziel);
    ok = true;
}

bool Tauschkopien::LaufDefinitivSpeichern(QStringList& schluessel) {
    WarteCursor cursor;
    for (int i = 0; i < schluessel.size(); ++i) {
        int wk = 0, nr = 0;
        leseTauschSchluessel(schluessel[i], wk, nr);
        int wert = nr;
        if (wk != TauschWK && nr > 0) {
            bool ok = false;
            bewegeEintrag(wk, nr, wert, ok);
            if (!ok) return false;
            schluessel[i] = tauschSchluessel(TauschWK, wert);
        } else if (wk != TauschWK) {
            wert = 0;
        }
        const auto seeding = meet_.meldeergDatei();
        const qint64 slot = LaufAnfang + i;
        // A heat view never reaches beyond its file; should it, the gap is filled empty
        // under the file's lock.
        fuelleAuf(seeding, slot + 1, [](qint64) { return IndexSatz(0); });
        seeding.writeMitRecht(schreibrechtArbeitskopie(meet_, seeding.path()), slot, U16(uint16_t(wert)));
    }
    return true;
}

void Tauschkopien::LaufEinfuegenNach(int laufIndex) {
    const int l = EffektiveBahnenT();
    const auto seeding = meet_.meldeergDatei();
    auto werte = seeding.readAll();
    if (werte.empty()) werte.push_back(U16(0));
    const size_t p = std::min(werte.size(), size_t((laufIndex + 1) * l) + 1);
    werte.insert(werte.begin() + qsizetype(p), size_t(l), U16(0));
    seeding.replaceAllMitRecht(schreibrechtArbeitskopie(meet_, seeding.path()), werte);
}

void Tauschkopien::LaufEntfernen(int laufIndex) {
    const int l = EffektiveBahnenT();
    const auto seeding = meet_.meldeergDatei();
    auto werte = seeding.readAll();
    const size_t f = size_t(laufIndex * l) + 1;
    const size_t e = std::min(werte.size(), size_t((laufIndex + 1) * l) + 1);
    if (f < e) werte.erase(werte.begin() + qsizetype(f), werte.begin() + qsizetype(e));
    seeding.replaceAllMitRecht(schreibrechtArbeitskopie(meet_, seeding.path()), werte);
}

} // namespace wellar
