#include "korrekturanwenden.h"

#include "dateiaenderungen.h"
#include "hinweis.h"
#include "wktitel.h"
#include "satzrueckschrieb.h"
#include "satzbenennung.h"
#include "satzvergabe.h"
#include "satzzugriff.h"
#include "staffelbeine.h"


namespace wellar {

namespace {

// Writes of one step; what was written is put back on failure.
class Schreibvorgang {
public:
    // Writes record n over its old contents, read and written in one step under the
    // file's lock. The record must exist: a number beyond the file is the file's error,
    // never a record added without the lock. `welche` names the record for the user.
    void schreibe(const RawRecordFile& f, qint64 n, const QByteArray& neu, const QString& welche) {
        const Satzsperre sperre(f);
        const QByteArray alt = f.readRaw(n);
        pruefe(f);
        // Whole over the record as just read: one another station changed in between is
        // not overwritten (the step fails and what it wrote so far is put back).
        if (schreibeUeberGelesenesRaw(f, n, alt, neu, Satzaufbau{}).art == Rueckschrieb::Abgewiesen)
            throw MeetIoError(f.path(), textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: ") + welche));
        merke([f, n, alt, neu] { schreibeUeberGelesenesRaw(f, n, neu, alt, Satzaufbau{}); });
    }
    // The entry through the write-back door; its old contents put back on failure.
    // False when another station changed the same fields meanwhile (nothing written).
    bool schreibeUeberGelesenes(const RecordFile<Meldesatz>& f, qint64 n, Meldesatz& gelesen, Meldesatz& neu) {
        const QByteArray alt = f.readRaw(n);
        pruefe(f);
        if (wellar::schreibeUeberGelesenes(f, n, gelesen, neu, aufbauMeldesatz()) == Rueckschrieb::Abgewiesen) return false;
        // Put back only while the record still holds what this step wrote.
        const QByteArray geschrieben = recordBytes(neu);
        merke([f, n, alt, geschrieben] { schreibeUeberGelesenesRaw(f, n, geschrieben, alt, Satzaufbau{}); });
        return true;
    }
    // A record through the write-back door over `gelesen`, the record as the user saw it:
    // a field another station changed meanwhile and the user did not stays. Put back by
    // taking the user's change back through the same door. False when another station
    // changed a field the user changed too (nothing written).
    bool schreibeFeldweise(const RawRecordFile& f, qint64 n, const QByteArray& gelesen, const QByteArray& neu,
                           const Satzaufbau& aufbau) {
        pruefe(f);
        if (wellar::schreibeUeberGelesenesRaw(f, n, gelesen, neu, aufbau).art == Rueckschrieb::Abgewiesen) return false;
        merke([f, n, gelesen, neu, &aufbau] { wellar::schreibeUeberGelesenesRaw(f, n, neu, gelesen, aufbau); });
        return true;
    }
    // Appends the records `baue(first)` gives for the number they really get.
    qint64 haengeAn(const RawRecordFile& f, const std::function<QByteArray(qint64)>& baue) {
        pruefe(f);
        qint64 ende = 0;
        const qint64 anzahl = belegeSatzRaw(f, {}, [&](qint64 n) {
            const QByteArray neu = baue(n);
            ende = n + neu.size() / f.recordSize();
            return neu;
        });
        merke([f, anzahl, ende] { nimmAnhangZurueck(f, anzahl, ende); });
        return anzahl;
    }
    // The legs of `m`, entry `n` of `meldungen`: written over its own legs only over
    // what was read (`gelesen`) and while the entry still names them, or appended for
    // an entry without legs (then m.StaffelAbNr names the first). False when another
    // station changed the same leg field meanwhile or gave the entry other legs
    // (nothing written).
    bool schreibeBeine(const RecordFile<Meldesatz>& meldungen, qint64 n, const RecordFile<Staffelsatz>& f, Meldesatz& m,
                       const Meldesatz& meldungGelesen, std::vector<Staffelsatz> gelesen, std::vector<Staffelsatz> beine) {
        if (uint16_t(m.StaffelAbNr) != 0) {
            pruefe(f);
            if (gelesen.size() != beine.size()) return false;
            // Only while the entry is still the team read, naming these legs.
            Meldesatz wer = m;
            wer.Name = meldungGelesen.Name;
            // Put back by taking the user's change back through the same door: a leg field
            // another station saved meanwhile stays.
            std::vector<Staffelsatz> vorher = gelesen, geaendert = beine;
            const bool geschrieben =
                schreibeStaffelbeineUeberGelesenes(meldungen, n, f, wer, gelesen, beine) != Rueckschrieb::Abgewiesen;
            if (geschrieben)
                merke([meldungen, n, f, wer, vorher, geaendert]() mutable {
                    schreibeStaffelbeineUeberGelesenes(meldungen, n, f, wer, geaendert, vorher);
                });
            return geschrieben;
        }
        pruefe(f);
        const qint64 ab = legeStaffelbeineAn(f, m, beine);
        if (ab > 0) merke([f, ab, ende = ab + qint64(beine.size())] { nimmAnhangZurueck(f, ab, ende); });
        return true;
    }
    void zurueck() noexcept {
        for (auto it = rueck_.rbegin(); it != rueck_.rend(); ++it) {
            try {
                (*it)();
            } catch (...) {
                // Nothing more can be done; the failure itself is reported.
            }
        }
        rueck_.clear();
    }

private:
    static void pruefe(const RawRecordFile& f) {
        if (korrekturSchreibPruefung()) korrekturSchreibPruefung()(f.path());
    }
    void merke(std::function<void()> r) { rueck_.push_back(std::move(r)); }
    std::vector<std::function<void()>> rueck_;
};

} // namespace

std::function<void(const QString&)>& korrekturSchreibPruefung() {
    static std::function<void(const QString&)> hook;
    return hook;
}

bool wendeKorrekturAn(Meet& meet, int event, const KorrekturErgebnis& e) {
    const WkTitelSatz& wk = meet.puffer().wk;
    const auto meldungen = meet.meldungDatei();
    const auto texte = meet.meldtextDatei();
    const auto staffel = meet.staffelDatei();
    const Korrektursatz& k = e.nachher;

    // Prepare everything in memory. The entry is written only over what the correction
    // read; a field another station changed meanwhile and the user did not stays.
    Meldesatz gelesen = e.gelesen ? *e.gelesen : meldungen.read(k.SatzNr);
    Meldesatz m = gelesen;
    uebernimmKorrektur(m, k);
    if (e.stamm) {
        m.Meldezeit.set(e.stamm->meldezeit);
        m.Nachschwimmer = e.stamm->nachschwimmer;
        m.keinePunkte = e.stamm->keinePunkte;
        m.keinMeldegeld = e.stamm->keinMeldegeld;
    }
    const int n = wk.Staffelteilnehmer;

    // Club points of the categories that keep them.
    bool punkteGeaendert = false;
    Vereinssatz verein{}, vereinGelesen{};
    int vereinNr = 0;
    if (!e.nachschwimmer) {
        const Namensatz p = meet.namenDatei().read(k.Name);
        vereinNr = p.Verein;
        if (vereinNr > 0) {
            verein = vereinGelesen = meet.vereineDatei().read(vereinNr);
            const auto konserven = meet.wertungDatei();
            double diff = 0;
            for (int c = 1; c <= kMaxWertungen; ++c) {
                const WkWertung& w = wk.wertung(c);
                // The used categories may have a gap: one behind it keeps its points too.
                if (w.KonservenNr < 0) continue;
                // A template beyond Wertung.Dat is the file's error, never club points left out.
                if (!satzNachgelesen<Wertungskonservensatz>(w.KonservenNr, konserven.path()).PunkteSpeichern) continue;
                const double alt = e.vorher.Wertung[size_t(c - 1)].Punkte;
                const double neu = k.Wertung[size_t(c - 1)].Punkte;
                if (alt != neu) {
                    diff += neu - alt;
                    punkteGeaendert = true;
                }
            }
            if (punkteGeaendert) {
                if (event < 1 || event > kMaxEventsSpeicher) {
                    zeigeFehler(QStringLiteral("Die Punkte von Wettkampf %1 können nicht in das Vereinsergebnis "
                                               "aufgenommen werden:\nes werden höchstens %2 Wettkämpfe geführt.")
                                    .arg(event)
                                    .arg(kMaxEventsSpeicher));
                    punkteGeaendert = false;
                } else {
                    auto& s = verein.Speicher[size_t(event - 1)];
                    s = double(s) + diff;
                }
            }
        }
    }

    // The swimmer and event shown, for a refusal.
    const QString wer = benenneMeldung(meet, event, gelesen);
    // Each record alone is whole: a new remark and new legs are written before the entry
    // that names them (a kill between leaves them unnamed, never an entry naming a record
    // not there); a remark or leg written over its own is a record of its own that the
    // user changes alone too; the entry comes last.
    const TeileEinzelnGanz einzeln(QStringLiteral(
        "eine neue Bemerkung und neue Staffelbeine werden vor der Meldung geschrieben, die sie nennt; eine Bemerkung "
        "oder ein Bein über dem eigenen ist ein Satz für sich, den der Benutzer auch allein ändert; die Meldung kommt "
        "zuletzt"));
    Schreibvorgang w;
    try {
        if (k.TextAngaben < 0) {
            m.TextAngaben = uint16_t(w.haengeAn(texte, [&](qint64) { return recordBytes(k.Text); }));
        } else {
            m.TextAngaben = uint16_t(int16_t(k.TextAngaben));
            if (k.TextAngaben > 0 && k.TextAngaben == e.vorher.TextAngaben) {
                // The remark the correction showed: written only where the user changed
                // it, over the lines as shown, so a line another station changed stays.
                if (recordBytes(k.Text) != recordBytes(e.vorher.Text) &&
                    !w.schreibeFeldweise(texte, k.TextAngaben, recordBytes(e.vorher.Text), recordBytes(k.Text),
                                         aufbauMeldetextsatz())) {
                    w.zurueck();
                    zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: Bemerkung von ") + wer));
                    return false;
                }
            } else if (k.TextAngaben > 0) {
                w.schreibe(texte, k.TextAngaben, recordBytes(k.Text), QStringLiteral("Bemerkung von ") + wer);
            }
        }
        bool beineGeschrieben = true;
        if (n > 0) {
            std::vector<Staffelsatz> beine, beineGelesen;
            for (int i = 0; i < n; ++i) {
                beine.push_back(size_t(i) < e.beine.size() ? e.beine[size_t(i)] : Staffelsatz{});
                beineGelesen.push_back(size_t(i) < e.beineGelesen.size() ? e.beineGelesen[size_t(i)] : beine.back());
            }
            // A relay entry without legs gets new ones at the end, as a new entry does.
            beineGeschrieben = w.schreibeBeine(meldungen, k.SatzNr, staffel, m, gelesen, beineGelesen, beine);
        }
        if (!beineGeschrieben || !w.schreibeUeberGelesenes(meldungen, k.SatzNr, gelesen, m)) {
            w.zurueck();
            zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: ") + wer));
            return false;
        }
        // The club's points of this event over the club as read: an address or points
        // another station saved meanwhile stay; the same event's points changed there too
        // refuse the correction.
        if (punkteGeaendert && !w.schreibeFeldweise(meet.vereineDatei(), vereinNr, recordBytes(vereinGelesen), recordBytes(verein),
                                                    aufbauVereinssatz())) {
            w.zurueck();
            zeigeFehler(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: Vereinsergebnis von ") +
                                                    benenneVerein(vereinGelesen) + QStringLiteral(" (") + wer + u')'));
            return false;
        }
    } catch (const MeetIoError& f) {
        w.zurueck();
        zeigeFehler(f.meldung() + QStringLiteral("\n\nDie Korrektur wurde nicht gespeichert."));
        return false;
    }
    meet.puffer().meldung = m;
    setzeProtokollSperre(meet, event, 1);
    if (punkteGeaendert)
        ZeigeMeldung(QStringLiteral("Die vorgenommenen Punkte-Änderungen\nwurden in das Vereinsergebnis\naufgenommen !"),
                     1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
    return true;
}

} // namespace wellar
