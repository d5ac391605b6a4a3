#include "tauschkopien.h"
#include "dateientfernen.h"
#include "schreibrecht.h"

#include "eintraege.h"
#include "hinweis.h"
#include "meet.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "siegerehrung.h"
#include "staffelbeine.h"
#include "texte.h"
#include "wktitel.h"

#include <QApplication>

#include <algorithm>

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

void Tauschkopien::TempDateienZurueckschreiben() {
    WarteCursor cursor;
    QStringList nichtGespeichert;
    for (const QString& nnn : std::as_const(ListeWkNr)) {
        const int wk = nnn.toInt();
        meet_.AssignEventFiles(wk);
        bool abgewiesen = false;
        for (const Art& a : kArten) {
            const RawRecordFile real(meet_.path(Meet::eventFileName(*a.wort, wk)), a.groesse);
            const RawRecordFile kopie(meet_.path(kOrdner + Meet::eventFileName(*a.wort, wk)), a.groesse);
            QByteArray neu = alles(kopie);
            if (a.index || !real.exists()) {
                // The indexes name the entries as the copies hold them: with an entry
                // of this event not written, they stay as they are.
                if (abgewiesen) continue;
                if (alles(real) != neu) real.replaceAllRawMitRecht(recht_, neu);
                gelesen_[kopie.path()] = neu;
                continue;
            }
            const qint64 g = a.groesse;
            const QByteArray vorher = gelesen_.value(kopie.path());
            const qint64 nNeu = neu.size() / g;
            const qint64 nVorher = vorher.size() / g;
            for (qint64 i = 0; i < std::min(nNeu, nVorher); ++i) {
                const QByteArray s = neu.mid(i * g, g);
                const QByteArray v = vorher.mid(i * g, g);
                // Untouched by the rearranging: what another program wrote there stays.
                if (s == v) continue;
                const RueckschriebRoh r = schreibeUeberGelesenesRaw(real, i, v, s, a.aufbau());
                abgewiesen = abgewiesen || r.art == Rueckschrieb::Abgewiesen;
                // The copy goes on from the record as the file holds it now, so a later
                // write-back never sets back what the other program wrote.
                neu.replace(i * g, g, r.jetzt);
            }
            if (nNeu > nVorher) {
                // Entries moved in keep the numbers the seeding copy gives them: appended
                // only where no other station appended meanwhile.
                const qint64 n = belegeSatzRaw(real,
                    [&](const QByteArray& jetzt) { return jetzt.size() == nVorher * g ? nVorher : qint64(-1); },
                    [&](qint64) { return neu.mid(nVorher * g); });
                if (n < 0) {
                    abgewiesen = true;
                    neu.truncate(nVorher * g);
                }
            }
            kopie.replaceAllRawMitRecht(schreibrechtArbeitskopie(meet_, kopie.path()), neu);
            gelesen_[kopie.path()] = neu;
        }
        if (abgewiesen) nichtGespeichert << QStringLiteral("WK ") + TrimBlanks(GetEventNumberText(meet_, wk));
        RemoveCeremonyEntries(meet_, 'W', wk);
        setzeProtokollSperre(meet_, wk, 1);
    }
    // The bindings name the copies of the event shown again.
    SetzeTauschWK(TauschWK);
    if (!nichtGespeichert.isEmpty())
        zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht vollständig gespeichert:\n") + nichtGespeichert.join(u'\n')));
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
    std::vector<Staffelsatz> beine =
        liesStaffelbeine(meet_.staffelDatei(), quellSatz, meet_.wkTitelDatei().read(quelle).Staffelteilnehmer);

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
