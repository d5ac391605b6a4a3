#include "freiwasserverschieben.h"

#include "meldungseingabe.h"
#include "texte.h"

#include "print/startnummern.h"
#include "wktitel.h"
#include "hinweis.h"
#include "mehrdateienvorgang.h"
#include "meldungsbestand.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "satzzugriff.h"
#include "staffelbeine.h"
#include "wettkampftitel.h"

#include <QDir>
#include <QStringList>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace wellar {

namespace {

using Nummernschluessel = std::tuple<int, int, int>;  // event, entry, relay position

std::map<Nummernschluessel, qint64> nummernIndex(const std::vector<Startnummernsatz>& alle) {
    std::map<Nummernschluessel, qint64> index;
    for (size_t i = 1; i < alle.size(); ++i)
        index.emplace(Nummernschluessel{int(alle[i].WK), int(alle[i].Satz), int(alle[i].Staffelpos)}, qint64(i));
    return index;
}

RecordFile<Startnummernsatz> startnummernDatei(const Meet& meet) {
    legeStartnummernDateiAn(meet);
    return meet.startNrDatei();
}

// "Family, first" of a name record, for the message about entries left where they
// were, shown after the move: a person beyond Namen.DAT (damage the opening names) is
// shown by its number there, and the move is never left half done for a message.
QString schwimmerText(const Meet& meet, int nr) {
    try {
        const Namensatz& n = satzNachgelesen<Namensatz>(nr, meet.namenDatei().path());
        return TrimBlanks(n.Familienname.text()) + QStringLiteral(", ") + TrimBlanks(n.Vorname.text());
    } catch (const MeetIoError&) {
        return QString::number(nr);
    }
}

} // namespace

std::vector<FwListenEintrag> FreiwasserMeldungsliste(const Meet& meet, int wk, char ListeSortiertNach) {
    const auto nummern = startnummernDatei(meet);
    std::vector<Startnummernsatz> alleNummern = nummern.readAll();
    std::map<Nummernschluessel, qint64> index = nummernIndex(alleNummern);
    const std::vector<Meldesatz> meldungen = meet.eventFile<Meldesatz>(wkdateien::Meldung, wk).readAll();
    const Satzliste<Namensatz> namen(meet.namenDatei());
    const Satzliste<Vereinssatz> vereine(meet.vereineDatei());
    const char art = char(QChar(QLatin1Char(ListeSortiertNach)).toUpper().toLatin1());
    struct Zeile {
        QString schluessel;
        FwListenEintrag eintrag;
    };
    std::vector<Zeile> zeilen;
    for (size_t r = 1; r < meldungen.size(); ++r) {
        const Meldesatz& m = meldungen[r];
        if (m.Name == 0) continue;
        const Namensatz& n = namen.satz(m.Name);
        const Vereinssatz& v = vereine.satz(n.Verein);
        const Nummernschluessel k{wk, int(m.SatzNr), 0};
        auto it = index.find(k);
        if (it == index.end()) {
            // Every listed entry gets its start-number record.
            Startnummernsatz s;
            s.Nr.set(QStringLiteral(" "));
            s.WK = int16_t(wk);
            s.Satz = int16_t(m.SatzNr);
            s.Staffelpos = 0;
            const qint64 nr = nummern.append(s);
            // Another workstation may have appended in between.
            if (size_t(nr) >= alleNummern.size()) alleNummern.resize(size_t(nr) + 1);
            alleNummern[size_t(nr)] = s;
            it = index.emplace(k, nr).first;
        }
        const QString nummer = alleNummern[size_t(it->second)].Nr.text();
        const QString vereinRoh = (v.Bezeichnung.text() + v.SGSchluessel.text()).left(24);
        FwListenEintrag e;
        e.satz = int(m.SatzNr);
        e.gelesen = m;
        e.text = TrimBlanks(n.Familienname.text()) + QLatin1Char('\t') + TrimBlanks(n.Vorname.text()) + QLatin1Char('\t') +
                 TrimBlanks(vereinRoh) + QLatin1Char('\t') + TrimBlanks(nummer) + QStringLiteral("\t#") + QString::number(e.satz);
        QString schluessel;
        if (art == 'V') schluessel = vereinRoh + QLatin1Char('~');
        else if (art == 'S') schluessel = StartnummerSortierschluessel(nummer) + QLatin1Char('~');
        zeilen.push_back({schluessel + e.text, e});
    }
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const Zeile& a, const Zeile& b) { return listenTextKleiner(a.schluessel, b.schluessel); });
    if (QChar(QLatin1Char(ListeSortiertNach)).isLower()) std::reverse(zeilen.begin(), zeilen.end());
    std::vector<FwListenEintrag> out;
    out.reserve(zeilen.size());
    for (const Zeile& z : zeilen) out.push_back(z.eintrag);
    return out;
}

bool ohneFehler(const Meet& meet, int quelle, int ziel, const std::vector<int>& saetze) {
    const auto q = meet.eventFile<Meldesatz>(wkdateien::Meldung, quelle);
    // Every entry of the target counts, its swim-off entries too.
    std::set<int> imZiel;
    for (const Meldungseintrag& m : meldungenDesWettkampfs(meet, ziel)) imZiel.insert(int(m.daten.Name));
    const qint64 anzahl = q.count();
    for (int n : saetze) {
        if (n <= 0 || n >= anzahl) continue;
        const int name = q.read(n).Name;
        if (name != 0 && imZiel.count(name)) return false;
    }
    return true;
}

std::vector<int> verschiebeFreiwasserMeldungen(const Meet& meet, int quelle, int ziel,
                                               const std::vector<FwListenEintrag>& gezeigt,
                                               const std::function<void(int)>& nachDemLesen) {
    std::vector<int> neu;
    if (quelle == ziel) return neu;
    const int beine = meet.wkTitelDatei().read(quelle).Staffelteilnehmer;
    const auto mQ = meet.eventFile<Meldesatz>(wkdateien::Meldung, quelle);
    const auto mZ = meet.eventFile<Meldesatz>(wkdateien::Meldung, ziel);
    const auto sQ = meet.eventFile<Staffelsatz>(wkdateien::Staffel, quelle);
    const auto sZ = meet.eventFile<Staffelsatz>(wkdateien::Staffel, ziel);
    const auto tQ = meet.eventFile<Meldetextsatz>(wkdateien::Meldtext, quelle);
    const auto tZ = meet.eventFile<Meldetextsatz>(wkdateien::Meldtext, ziel);
    // The entries as the list showed them: the move goes only over those, so a record
    // another station has given to someone else since is never moved.
    std::vector<const FwListenEintrag*> zeilen;
    for (const FwListenEintrag& zeile : gezeigt)
        if (zeile.satz > 0 && zeile.gelesen.Name != 0) zeilen.push_back(&zeile);
    if (zeilen.empty()) return neu;
    if (nachDemLesen)
        for (const FwListenEintrag* z : zeilen) nachDemLesen(z->satz);
    const QDir ordner(meet.folder());
    const auto name = [&](const RawRecordFile& d) { return ordner.relativeFilePath(d.path()); };
    QStringList nichtVerschoben;
    // One operation over every file the move changes: a kill at any moment leaves each
    // entry in the source or in the target, whole, with its text, legs and start number;
    // a file error leaves the meet as it was. The files are read under their record
    // locks, held to the end: the entry files first (the lower event first), as every
    // writer of several files of an event takes them.
    fuehreUnterSatzsperrenAus(meet, QStringLiteral("Meldungen verschieben"), [&](Mehrdateienvorgang& vorgang) {
        const bool quelleZuerst = quelle < ziel;
        QByteArray bytesMQ, bytesMZ;
        (quelleZuerst ? bytesMQ : bytesMZ) = vorgang.sperreUndLies(quelleZuerst ? mQ : mZ);
        (quelleZuerst ? bytesMZ : bytesMQ) = vorgang.sperreUndLies(quelleZuerst ? mZ : mQ);
        std::vector<Meldesatz> meldQ = RecordFile<Meldesatz>::split(bytesMQ);
        std::vector<Meldesatz> meldZ = RecordFile<Meldesatz>::split(bytesMZ);
        std::vector<Staffelsatz> stafQ = RecordFile<Staffelsatz>::split(vorgang.sperreUndLies(sQ));
        std::vector<Staffelsatz> stafZ = RecordFile<Staffelsatz>::split(vorgang.sperreUndLies(sZ));
        const std::vector<Meldetextsatz> textQ = RecordFile<Meldetextsatz>::split(vorgang.sperreUndLies(tQ));
        std::vector<Meldetextsatz> textZ = RecordFile<Meldetextsatz>::split(vorgang.sperreUndLies(tZ));
        if (meldQ.empty()) throw MeetIoError(mQ.path(), QStringLiteral("Die Datei fehlt"));
        const auto nummernDatei = meet.startNrDatei();
        std::vector<Startnummernsatz> nummern = RecordFile<Startnummernsatz>::split(vorgang.sperreUndLies(nummernDatei));
        struct Liste {
            RecordFile<IndexSatz> datei;
            std::vector<IndexSatz> werte;
            bool geaendert = false;
        };
        std::vector<Liste> listen;
        for (const QString& art : {wkdateien::Meldlist, wkdateien::Meldeerg, wkdateien::Protokol}) {
            Liste l{meet.eventFile<IndexSatz>(art, quelle), {}, false};
            l.werte = RecordFile<IndexSatz>::split(vorgang.sperreUndLies(l.datei));
            listen.push_back(std::move(l));
        }
        const auto marken = meet.prSperreDatei();
        QByteArray neueMarken = vorgang.sperreUndLies(marken);

        // The target files get the source's record 0 as their template when they have none yet.
        if (meldZ.empty()) meldZ.push_back(meldQ[0]);
        const Meldesatz leereMeldung = meldQ[0];
        const Staffelbeine legsQ(stafQ, sQ.path(), beine);
        bool textGeaendert = false, beineGeaendert = false, nummernGeaendert = false;
        std::vector<std::pair<int, int>> umgezogen;  // old, new record
        for (const FwListenEintrag* zeile : zeilen) {
            const int n = zeile->satz;
            if (size_t(n) >= meldQ.size()) continue;
            Meldesatz m = zeile->gelesen;
            // The source is emptied only as it was read: an entry another station changed
            // meanwhile stays where it is, and nothing of it moves.
            Meldesatz leer = leereMeldung;
            leer.SatzNr = uint16_t(n);
            const RueckschriebRoh r =
                fuehreUeberGelesenesZusammen(recordBytes(meldQ[size_t(n)]), recordBytes(m), recordBytes(leer), aufbauGeleerteMeldung());
            if (r.art == Rueckschrieb::Abgewiesen) {
                nichtVerschoben << schwimmerText(meet, m.Name);
                continue;
            }
            // A remark beyond Meldtext.NNN or legs beyond Staffel.NNN end the move with
            // the file's error, before anything is written.
            if (m.TextAngaben != 0) {
                const Meldetextsatz text = satzNachgelesen<Meldetextsatz>(m.TextAngaben, tQ.path());
                if (textZ.empty()) textZ.push_back(textQ.empty() ? Meldetextsatz{} : textQ[0]);
                textZ.push_back(text);
                m.TextAngaben = uint16_t(textZ.size() - 1);
                textGeaendert = true;
            }
            // The legs move along: appended to the target, emptied in the source. A relay
            // without member records has none to move.
            const std::vector<Staffelsatz> mitglieder = legsQ.von(m);
            if (!mitglieder.empty()) {
                if (stafZ.empty()) stafZ.push_back(stafQ[0]);
                m.StaffelAbNr = uint16_t(stafZ.size());
                for (Staffelsatz s : mitglieder) {
                    s.SatzNr = uint16_t(stafZ.size());
                    stafZ.push_back(s);
                }
                const std::vector<Staffelsatz> frei = leereStaffelbeine(beine, 0, true);
                const size_t ab = size_t(uint16_t(zeile->gelesen.StaffelAbNr));
                for (size_t k = 0; k < frei.size() && ab + k < stafQ.size(); ++k) {
                    stafQ[ab + k] = frei[k];
                    stafQ[ab + k].SatzNr = uint16_t(ab + k);
                }
                beineGeaendert = true;
            }
            meldQ[size_t(n)] = recordFromBytes<Meldesatz>(r.jetzt);
            // Places belong to the source's protocol: the target's protocol has none for
            // the moved entry until its next sort gives it one.
            for (MeldeWertung& w : m.Wertung) w.Platz = U16(0);
            const int neuNr = int(meldZ.size());
            m.SatzNr = uint16_t(neuNr);
            meldZ.push_back(m);
            for (size_t i = 1; i < nummern.size(); ++i) {
                if (nummern[i].WK != quelle || nummern[i].Satz != n) continue;
                nummern[i].WK = int16_t(ziel);
                nummern[i].Satz = int16_t(neuNr);
                nummernGeaendert = true;
            }
            umgezogen.emplace_back(n, neuNr);
            neu.push_back(neuNr);
        }
        if (umgezogen.empty()) return;
        // The emptied record must not stay in the source's lists: the next new entry would
        // take its free slot and appear at the old position.
        for (Liste& l : listen)
            for (IndexSatz& v : l.werte)
                for (const auto& [alt, _] : umgezogen)
                    if (int(v) != 0 && int(v) == alt) {
                        v = IndexSatz(0);
                        l.geaendert = true;
                    }
        neueMarken = mitProtokollSperre(mitProtokollSperre(neueMarken, quelle, 1), ziel, 1);
        // Out of date first: a protocol marked so and sorted again is never wrong. Texts
        // and legs take their names before the entries naming them, the entries before
        // the start numbers and lists naming them.
        vorgang.schreibe(name(marken), neueMarken);
        if (textGeaendert) vorgang.schreibe(name(tZ), RecordFile<Meldetextsatz>::join(textZ));
        if (beineGeaendert) {
            vorgang.schreibe(name(sZ), RecordFile<Staffelsatz>::join(stafZ));
            vorgang.schreibe(name(sQ), RecordFile<Staffelsatz>::join(stafQ));
        }
        vorgang.schreibe(name(mZ), RecordFile<Meldesatz>::join(meldZ));
        vorgang.schreibe(name(mQ), RecordFile<Meldesatz>::join(meldQ));
        if (nummernGeaendert) vorgang.schreibe(name(nummernDatei), RecordFile<Startnummernsatz>::join(nummern));
        for (const Liste& l : listen)
            if (l.geaendert) vorgang.schreibe(name(l.datei), RecordFile<IndexSatz>::join(l.werte));
    });
    if (!nichtVerschoben.isEmpty())
        zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht verschoben:\n") + nichtVerschoben.join(u'\n')));
    return neu;
}

QString FreiwasserWkTitel(const WkTitelSatz& wk) {
    QString t = TrimBlanks(wk.Name.text()) + ausuebungsZusatz(wk.Ausuebung);
    switch (char(wk.Geschlecht)) {
    case 'M': t += QStringLiteral(", männlich"); break;
    case 'W': t += QStringLiteral(", weiblich"); break;
    case 'X': t += QStringLiteral(", mixed"); break;
    default: break;
    }
    return t;
}

} // namespace wellar
