#include "staffelbeine.h"
#include "satzweise.h"
#include "tuerrecht.h"

#include "eintraege.h"
#include "satzvergabe.h"
#include "satzzugriff.h"
#include "wktitel.h"

namespace wellar {

namespace {

// Record number of leg k (1-based) of an entry that has legs.
qint64 beinSatz(const Meldesatz& m, int k) { return qint64(uint16_t(m.StaffelAbNr)) + k - 1; }

bool hatBeine(const Meldesatz& m, int teilnehmer) { return teilnehmer > 0 && uint16_t(m.StaffelAbNr) != 0; }

MeetIoError ohneBeine(const QString& pfad) {
    return MeetIoError(pfad, QStringLiteral("Die Meldung hat keine Staffelteilnehmer-Sätze"));
}

// The legs numbered from `ab` on, each with the record number it is stored at.
QByteArray nummeriert(std::vector<Staffelsatz>& beine, qint64 ab) {
    for (size_t i = 0; i < beine.size(); ++i) beine[i].SatzNr = uint16_t(ab + qint64(i));
    return RecordFile<Staffelsatz>::join(beine);
}

// The legs from record `ab` on as the file holds them now (`alle`, read under its
// lock), with the changes from `gelesen` to `neu` applied leg by leg; nothing when a
// leg is refused. `art` says whether all were unchanged since the read.
std::optional<QByteArray> beineZusammengefuehrt(const QString& pfad, const QByteArray& alle, qint64 ab,
                                                const std::vector<Staffelsatz>& gelesen, std::vector<Staffelsatz> neu,
                                                Rueckschrieb& art) {
    const qint64 g = qint64(sizeof(Staffelsatz));
    const qint64 da = alle.size() / g;
    if (ab + qint64(gelesen.size()) > da) throw hinterDemDateiende(pfad, std::max(ab, da));
    nummeriert(neu, ab);
    QByteArray out;
    art = Rueckschrieb::Geschrieben;
    for (size_t i = 0; i < gelesen.size(); ++i) {
        const RueckschriebRoh r = fuehreUeberGelesenesZusammen(alle.mid((ab + qint64(i)) * g, g), recordBytes(gelesen[i]),
                                                               recordBytes(neu[i]), aufbauStaffelsatz());
        if (r.art == Rueckschrieb::Abgewiesen) return std::nullopt;
        if (r.art == Rueckschrieb::Uebertragen) art = Rueckschrieb::Uebertragen;
        out += r.jetzt;
    }
    return out;
}

MeetIoError beineUngleich(const QString& pfad) {
    return MeetIoError(pfad, QStringLiteral("Die Zahl der Staffelteilnehmer hat sich geändert"));
}

} // namespace

RecordFile<Staffelsatz> staffeldatei(const Meet& meet, int event) {
    return meet.eventFile<Staffelsatz>(wkdateien::Staffel, event);
}

std::vector<Staffelsatz> leereStaffelbeine(int teilnehmer, int name, bool freiwasser) {
    Staffelsatz s = staffelVorlage();
    s.Name = uint16_t(name);
    s.Zeiten[0].set(nullZeitGespeichert(freiwasser));
    return std::vector<Staffelsatz>(size_t(std::max(teilnehmer, 0)), s);
}

// ------------------------------------------------------------------ reading

std::vector<Staffelsatz> liesStaffelbeine(const RecordFile<Staffelsatz>& datei, const Meldesatz& m, int teilnehmer) {
    if (!hatBeine(m, teilnehmer)) return {};
    const qint64 ab = beinSatz(m, 1);
    const QByteArray bytes = datei.readRangeRaw(ab, teilnehmer);
    const qint64 da = bytes.size() / qint64(sizeof(Staffelsatz));
    if (da < teilnehmer) throw hinterDemDateiende(datei.path(), ab + da);
    return RecordFile<Staffelsatz>::split(bytes);
}

std::optional<Staffelsatz> liesStaffelbein(const RecordFile<Staffelsatz>& datei, const Meldesatz& m, int teilnehmer,
                                           int k) {
    if (!hatBeine(m, teilnehmer) || k < 1 || k > teilnehmer) return std::nullopt;
    return datei.read(beinSatz(m, k));
}

Staffelbeine::Staffelbeine(const Meet& meet, int event)
    : Staffelbeine(meet, event, int(meet.wkTitelDatei().read(event).Staffelteilnehmer)) {}

Staffelbeine::Staffelbeine(const Meet& meet, int event, int teilnehmer)
    : Staffelbeine(staffeldatei(meet, event), teilnehmer) {}

Staffelbeine::Staffelbeine(const RecordFile<Staffelsatz>& datei, int teilnehmer)
    : pfad_(datei.path()), teilnehmer_(std::max(teilnehmer, 0)) {
    if (teilnehmer_ > 0 && datei.exists()) saetze_ = datei.readAll();
}

Staffelbeine::Staffelbeine(std::vector<Staffelsatz> saetze, const QString& pfad, int teilnehmer)
    : saetze_(std::move(saetze)), pfad_(pfad), teilnehmer_(std::max(teilnehmer, 0)) {}

std::vector<Staffelsatz> Staffelbeine::von(const Meldesatz& m) const {
    if (!hatBeine(m, teilnehmer_)) return {};
    std::vector<Staffelsatz> out;
    out.reserve(size_t(teilnehmer_));
    for (int k = 1; k <= teilnehmer_; ++k) out.push_back(satzAus(saetze_, beinSatz(m, k), pfad_));
    return out;
}

const Staffelsatz* Staffelbeine::bein(const Meldesatz& m, int k) const {
    if (!hatBeine(m, teilnehmer_) || k < 1 || k > teilnehmer_) return nullptr;
    return &satzAus(saetze_, beinSatz(m, k), pfad_);
}

std::vector<Staffelsatz> Staffelbeine::vorhandeneVon(const Meldesatz& m) const {
    std::vector<Staffelsatz> out;
    if (!hatBeine(m, teilnehmer_)) return out;
    for (int k = 1; k <= teilnehmer_ && beinSatz(m, k) < qint64(saetze_.size()); ++k)
        out.push_back(saetze_[size_t(beinSatz(m, k))]);
    return out;
}

void Staffelbeine::markiere(const Meldesatz& m, std::vector<char>& benutzt) const {
    if (benutzt.size() < saetze_.size()) benutzt.resize(saetze_.size(), 0);
    if (!hatBeine(m, teilnehmer_)) return;
    for (int k = 1; k <= teilnehmer_; ++k) {
        const qint64 r = beinSatz(m, k);
        if (r < qint64(saetze_.size())) benutzt[size_t(r)] = 1;
    }
}

// ------------------------------------------------------------------ writing

void schreibeStaffelbeine(const RecordFile<Staffelsatz>& datei, const Meldesatz& m, std::vector<Staffelsatz> beine) {
    if (beine.empty()) return;
    if (uint16_t(m.StaffelAbNr) == 0) throw ohneBeine(datei.path());
    const qint64 ab = beinSatz(m, 1);
    schreibeGesperrtRaw(datei, ab, nummeriert(beine, ab));
}

void schreibeStaffelbein(const RecordFile<Staffelsatz>& datei, const Meldesatz& m, int teilnehmer, int k,
                         Staffelsatz bein) {
    if (!hatBeine(m, teilnehmer)) throw ohneBeine(datei.path());
    if (k < 1 || k > teilnehmer)
        throw MeetIoError(datei.path(), QStringLiteral("Staffelteilnehmer %1 von %2 gibt es nicht").arg(k).arg(teilnehmer));
    const qint64 r = beinSatz(m, k);
    // In place only: a single leg never starts the legs of an entry at the end.
    if (r >= datei.count()) throw hinterDemDateiende(datei.path(), r);
    std::vector<Staffelsatz> eins{bein};
    schreibeGesperrtRaw(datei, r, nummeriert(eins, r));
}

qint64 legeStaffelbeineAn(const RecordFile<Staffelsatz>& datei, Meldesatz& m, std::vector<Staffelsatz> beine) {
    if (uint16_t(m.StaffelAbNr) != 0)
        throw MeetIoError(datei.path(), QStringLiteral("Die Meldung hat bereits Staffelteilnehmer ab Satz %1")
                                            .arg(uint16_t(m.StaffelAbNr)));
    if (beine.empty()) return 0;
    const qint64 ab = belegeSatzRaw(datei, {}, [&](qint64 erster) {
        // StaffelAbNr holds 16 bits: a leg number beyond them would wrap onto other legs.
        if (erster + qint64(beine.size()) - 1 > 0xFFFF)
            throw MeetIoError(datei.path(), QStringLiteral("Die Datei ist voll (höchstens 65.535 Staffelteilnehmer)"));
        return nummeriert(beine, erster);
    });
    m.StaffelAbNr = uint16_t(ab);
    return ab;
}

void gibStaffelbeineFrei(const RecordFile<Staffelsatz>& datei, const Meldesatz& m, int teilnehmer, bool freiwasser) {
    if (!hatBeine(m, teilnehmer)) return;
    schreibeStaffelbeine(datei, m, leereStaffelbeine(teilnehmer, 0, freiwasser));
}

bool speichereStaffelbeine(const RecordFile<Staffelsatz>& datei, Meldesatz& m, std::vector<Staffelsatz> beine) {
    if (uint16_t(m.StaffelAbNr) != 0) {
        schreibeStaffelbeine(datei, m, std::move(beine));
        return false;
    }
    return legeStaffelbeineAn(datei, m, std::move(beine)) != 0;
}

// ------------------------------------------------------------------ write-back

Rueckschrieb schreibeStaffelbeineUeberGelesenes(const RecordFile<Meldesatz>& meldungen, qint64 n,
                                               const RecordFile<Staffelsatz>& datei, const Meldesatz& m,
                                               std::vector<Staffelsatz>& gelesen, std::vector<Staffelsatz>& neu) {
    if (gelesen.size() != neu.size()) throw beineUngleich(datei.path());
    if (gelesen.empty()) return Rueckschrieb::Geschrieben;
    if (uint16_t(m.StaffelAbNr) == 0) throw ohneBeine(datei.path());
    const qint64 ab = beinSatz(m, 1);
    Rueckschrieb art = Rueckschrieb::Abgewiesen;
    // The entry file's lock before the leg file's, the order every writer of both keeps.
    unterSatzsperreSatz(meldungen, n, [&](const QByteArray& jetztM) {
        // Whose legs these are is the entry's: the same team naming the same legs.
        const Meldesatz e = recordFromBytes<Meldesatz>(jetztM);
        if (uint16_t(e.Name) != uint16_t(m.Name) || uint16_t(e.StaffelAbNr) != uint16_t(m.StaffelAbNr)) return;
        unterSatzsperre(datei, [&](const QByteArray& alle) {
            const std::optional<QByteArray> z = beineZusammengefuehrt(datei.path(), alle, ab, gelesen, neu, art);
            const qint64 laenge = qint64(gelesen.size() * sizeof(Staffelsatz));
            if (!z) {
                art = Rueckschrieb::Abgewiesen;
                return;
            }
            if (*z != alle.mid(ab * qint64(sizeof(Staffelsatz)), laenge)) schreibeGesperrtRaw(datei, ab, *z);
            gelesen = RecordFile<Staffelsatz>::split(*z);
            neu = gelesen;
        });
    });
    return art;
}

Rueckschrieb schreibeStaffelmeldungUeberGelesenes(const Meet& meet, const RecordFile<Meldesatz>& meldungen, int event,
                                                 qint64 n, const RecordFile<Staffelsatz>& datei, Staffelmeldung& gelesen,
                                                 Staffelmeldung& neu, const StaffelbeinPruefung& beineGueltig) {
    return schreibeStaffelmeldungUeberGelesenes(meldungen, n, datei, gelesen, neu,
                                                [&] { setzeProtokollSperre(meet, event, 1); }, beineGueltig);
}

Rueckschrieb schreibeStaffelmeldungUeberGelesenes(const RecordFile<Meldesatz>& meldungen, qint64 n,
                                                 const RecordFile<Staffelsatz>& datei, Staffelmeldung& gelesen,
                                                 Staffelmeldung& neu, const std::function<void()>& markiere,
                                                 const StaffelbeinPruefung& beineGueltig) {
    if (gelesen.beine.size() != neu.beine.size()) throw beineUngleich(datei.path());
    const bool mitBeinen = !gelesen.beine.empty();
    if (mitBeinen && uint16_t(gelesen.meldung.StaffelAbNr) == 0) throw ohneBeine(datei.path());
    const qint64 gs = qint64(sizeof(Staffelsatz));
    const qint64 ab = mitBeinen ? beinSatz(gelesen.meldung, 1) : 0;
    Rueckschrieb art = Rueckschrieb::Abgewiesen;
    // The entry file's lock before the leg file's, the order every writer of both keeps.
    unterSatzsperreSatz(meldungen, n, [&](const QByteArray& jetztM) {
        const RueckschriebRoh rm =
            fuehreUeberGelesenesZusammen(jetztM, recordBytes(gelesen.meldung), recordBytes(neu.meldung), aufbauMeldesatz());
        if (rm.art == Rueckschrieb::Abgewiesen) return;
        // The entry names other legs now (given new ones, or its place taken by another):
        // the legs read are not its legs.
        if (mitBeinen && uint16_t(recordFromBytes<Meldesatz>(jetztM).StaffelAbNr) != uint16_t(ab)) return;
        QByteArray beine;
        Rueckschrieb artBeine = Rueckschrieb::Geschrieben;
        if (mitBeinen) {
            std::optional<QByteArray> z;
            unterSatzsperre(datei, [&](const QByteArray& alleS) {
                z = beineZusammengefuehrt(datei.path(), alleS, ab, gelesen.beine, neu.beine, artBeine);
                if (!z) return;
                if (beineGueltig && !beineGueltig(RecordFile<Staffelsatz>::split(*z))) {
                    z.reset();
                    return;
                }
                // The legs first: an entry's final time never stands without its legs' times.
                if (*z != alleS.mid(ab * gs, z->size())) schreibeGesperrtRaw(datei, ab, *z);
            });
            if (!z) return;
            beine = *z;
        }
        if (rm.jetzt != jetztM) schreibeSaetzeRaw(Schreibrechtquelle::tuer(), meldungen, {{n, rm.jetzt}});
        if (markiere) markiere();
        art = rm.art == Rueckschrieb::Geschrieben && artBeine == Rueckschrieb::Geschrieben ? Rueckschrieb::Geschrieben
                                                                                           : Rueckschrieb::Uebertragen;
        gelesen.meldung = recordFromBytes<Meldesatz>(rm.jetzt);
        if (mitBeinen) gelesen.beine = RecordFile<Staffelsatz>::split(beine);
        neu = gelesen;
    });
    return art;
}

} // namespace wellar
