#include "eintraege.h"
#include "satzweise.h"
#include "tuerrecht.h"

#include "hinweis.h"
#include "wktitel.h"
#include "satzvergabe.h"
#include "staffelbeine.h"

namespace wellar {

QString nullZeitGespeichert(bool freiwasser) {
    return freiwasser ? QStringLiteral("@0000,00") : kNullZeit;
}

Meldesatz meldungsVorlage() {
    Meldesatz m;
    m.Meldezeit.set(kNullZeit);
    m.Endzeit.set(kNullZeit);
    for (auto& z : m.ZZeit) z.set(kNullZeit);
    m.Status = kStatusLeer;
    m.Rekord.setPadded(QString());
    m.RekordSt.setPadded(QString());
    m.weitereRekorde.setPadded(QString());
    m.weitereRekordeSt.setPadded(QString());
    return m;
}

Staffelsatz staffelVorlage() {
    Staffelsatz s;
    for (auto& z : s.Zeiten) z.set(kNullZeit);
    return s;
}

Meldetextsatz meldetextVorlage() { return Meldetextsatz{}; }

int AddEntry(Meet& meet, bool filesBound, int event, int person, const QString& entryTime, bool swimOff,
             bool warnOnly, bool compulsory) {
    auto& p = meet.puffer();
    if (!filesBound) meet.AssignEventFiles(event);

    if (swimOff) {
        p.meldung = meet.meldungDatei().read(0);
        const QString n = meet.path(Meet::eventFileName(wkdateien::MeldungN, meet.aktuellerWk()));
        meet.bindMeldungDatei(n);
        meet.meldungDatei().createIfMissing(p.meldung);
    }
    const auto meldungen = meet.meldungDatei();

    if (person > 0) {
        const auto alle = meldungen.readAll();
        bool doppelt = false;
        for (size_t i = 1; i < alle.size() && !doppelt; ++i) doppelt = alle[i].Name == person;
        if (doppelt && !compulsory) {
            const Namensatz n = meet.namenDatei().read(person);
            const Vereinssatz v = meet.vereineDatei().read(n.Verein);
            const QString kopf = QStringLiteral("Doppelte Meldung !\n\n") + n.Vorname.trimmed() + QLatin1Char(' ') +
                                 n.Familienname.trimmed() + QLatin1Char('\n') + v.Bezeichnung.trimmed() +
                                 QStringLiteral("\nist zum WK ") + GetEventNumberText(meet, event);
            if (warnOnly) {
                ZeigeMeldung(kopf + QStringLiteral("\nm e h r f a c h   gemeldet! "), 1, 1, skOK, 0, 0, 0, 'W', 3,
                             mrOK, false);
            } else {
                const int a = ZeigeMeldung(kopf + QStringLiteral(" bereits gemeldet! \n\nNeue Meldung dennoch akzeptieren ?"),
                                           2, 2, skJa, skNein, 0, 0, 'C', 3, mrNein, false);
                if (a != mrJa) return -1;
            }
        }
    }

    p.wk = meet.wkTitelDatei().read(event);
    const bool freiwasser = p.titel.Freiwasser;

    p.name = meet.namenDatei().read(person);
    const int mitglieder = p.wk.Staffelteilnehmer;
    // The free slot is chosen and written under the entry file's lock: an entry
    // another workstation made meanwhile keeps its slot.
    // An empty swim-off another station is still filling in (no name yet, but not the
    // template's empty status) is taken, not free.
    const auto frei = [&](const Meldesatz& e) { return e.Name == 0 && (!swimOff || char(e.Status) == kStatusLeer); };
    const auto ersterFreier = [&](const std::vector<Meldesatz>& alle) {
        for (size_t i = 1; i < alle.size(); ++i)
            if (frei(alle[i])) return qint64(i);
        return qint64(alle.size());
    };
    Meldesatz m;
    const qint64 slot = belegeSatz(meldungen, frei, ersterFreier, [&](qint64 satz) {
        m = meldungsVorlage();
        m.SatzNr = uint16_t(satz);
        m.Name = uint16_t(person);
        m.Meldezeit.set(entryTime.left(8));
        m.Endzeit.set(nullZeitGespeichert(freiwasser));
        m.Status = p.name.Abmeldung ? 'Z' : ' ';
        m.Pflichtteilnehmer = compulsory;
        m.Nachschwimmer = swimOff;
        m.StaffelAbNr = 0;
        if (mitglieder > 0) {
            const int platzhalter = GetClubRelayNameRecord(meet, p.name.Verein);
            const auto staffel = meet.staffelDatei();
            legeStaffelbeineAn(staffel, m, leereStaffelbeine(mitglieder, platzhalter, freiwasser));
            p.staffel = *liesStaffelbein(staffel, m, mitglieder, mitglieder);
        }
        return m;
    });
    if (mitglieder > 0) p.name = meet.namenDatei().read(person);
    p.meldung = m;
    return int(slot);
}

void DeleteEntriesOfName(Meet& meet, int person) { DeleteEntriesOfNames(meet, {person}); }

void DeleteEntriesOfNames(Meet& meet, const std::set<int>& personen, const std::function<void(int, int)>& fortschritt) {
    if (personen.empty()) return;
    const int vorher = meet.aktuellerWk();
    const bool freiwasser = meet.puffer().titel.Freiwasser;
    const auto titel = meet.wkTitelDatei().readAll();
    const int anzahl = int(titel.size()) - 1;
    for (int e = 1; e <= anzahl; ++e) {
        if (fortschritt) fortschritt(e, anzahl);
        meet.AssignEventFiles(e);
        const WkTitelSatz& wk = titel[size_t(e)];
        // Removes the persons' entries of one entry file; the numbers of those freed.
        // The entry file must be readable; a swim-off file is there only while needed.
        // Read and emptied in one step under the file's lock: an entry another station
        // moved or gave to another swimmer meanwhile is judged as it is now.
        const auto entferne = [&](const RecordFile<Meldesatz>& meldungen, bool nurWennDa) {
            std::set<uint16_t> frei;
            if (nurWennDa && !meldungen.exists()) return frei;
            std::vector<Meldesatz> weg;
            unterSatzsperre(meldungen, [&](const QByteArray& jetzt, const Satzschreibrecht& recht) {
                const auto alle = RecordFile<Meldesatz>::split(jetzt);
                if (alle.empty()) return;
                std::vector<std::pair<qint64, Meldesatz>> leer;
                for (size_t i = 1; i < alle.size(); ++i) {
                    if (!personen.count(alle[i].Name)) continue;
                    leer.emplace_back(qint64(i), alle[0]);
                    frei.insert(uint16_t(i));
                    weg.push_back(alle[i]);
                }
                schreibeSaetze(recht, meldungen, leer);
            });
            // The legs after the entries' lock is given back: locks are taken one file at a time.
            if (wk.Staffelteilnehmer > 1)
                for (const Meldesatz& m : weg) gibStaffelbeineFrei(meet.staffelDatei(), m, wk.Staffelteilnehmer, freiwasser);
            return frei;
        };
        // The protocol is marked out of date before the first of its entries goes.
        const auto nennt = [&](const RecordFile<Meldesatz>& meldungen) {
            if (!meldungen.exists()) return false;
            const auto alle = meldungen.readAll();
            for (size_t i = 1; i < alle.size(); ++i)
                if (personen.count(alle[i].Name)) return true;
            return false;
        };
        if (nennt(meet.meldungDatei()) || nennt(meet.eventFile<Meldesatz>(wkdateien::MeldungN, e)))
            setzeProtokollSperre(meet, e, 1);
        const std::set<uint16_t> geloescht = entferne(meet.meldungDatei(), false);
        // Swim-off entries go with the person too: the freed name record must not
        // hand them to the next person saved on it.
        const bool nachschwimmer = !entferne(meet.eventFile<Meldesatz>(wkdateien::MeldungN, e), true).empty();
        if (nachschwimmer && geloescht.empty()) setzeProtokollSperre(meet, e, 1);
        if (geloescht.empty()) continue;
        // Each index as it is now (a sort may have replaced it meanwhile), under its lock.
        for (const auto& index : {meet.meldlistDatei(), meet.meldeergDatei(), meet.protokolDatei()}) {
            if (!index.exists()) continue;
            unterSatzsperre(index, [&](const QByteArray& jetzt, const Satzschreibrecht& recht) {
                const std::vector<IndexSatz> werte = RecordFile<IndexSatz>::split(jetzt);
                std::vector<std::pair<qint64, IndexSatz>> frei;
                for (size_t k = 1; k < werte.size(); ++k)
                    if (geloescht.count(uint16_t(werte[k]))) frei.emplace_back(qint64(k), U16(0));
                schreibeSaetze(recht, index, frei);
            });
        }
        setzeProtokollSperre(meet, e, 1);
    }
    meet.AssignEventFiles(vorher);
}

std::set<int> benutzteNamen(const Meet& meet) {
    std::set<int> out;
    const auto titel = meet.wkTitelDatei().readAll();
    for (int e = 1; e < int(titel.size()); ++e) {
        // Swim-off entries are entries too.
        for (const QString& art : {wkdateien::Meldung, wkdateien::MeldungN}) {
            const auto meldungen = meet.eventFile<Meldesatz>(art, e);
            if (!meldungen.exists()) continue;
            const auto alle = meldungen.readAll();
            for (size_t i = 1; i < alle.size(); ++i)
                if (alle[i].Name != 0) out.insert(alle[i].Name);
        }
        if (titel[size_t(e)].Staffelteilnehmer <= 0) continue;
        const auto staffel = meet.eventFile<Staffelsatz>(wkdateien::Staffel, e);
        if (!staffel.exists()) continue;
        const auto beine = staffel.readAll();
        for (size_t i = 1; i < beine.size(); ++i)
            if (beine[i].Name != 0) out.insert(beine[i].Name);
    }
    return out;
}

Namensatz staffelPlatzhalter() {
    Namensatz n;
    n.Familienname.set(QString(20, QLatin1Char('.')));
    n.Vorname.set(QString(20, QLatin1Char('.')));
    n.Jahrgang.set(QStringLiteral("...."));
    n.Geschlecht = '.';
    n.Freifeld.set(QStringLiteral("....."));
    return n;
}

int GetClubRelayNameRecord(Meet& meet, int club) {
    // Searched and appended under the lock of Namen.DAT: two workstations entering
    // relays of one club get one placeholder.
    int gefunden = 0;
    const qint64 neu = belegeSatz(meet.namenDatei(), nurAnhaengen,
        [&](const std::vector<Namensatz>& alle) {
            for (size_t i = alle.size(); i-- > 1;) {
                if (alle[i].Verein == club && alle[i].Geschlecht == '.') {
                    gefunden = int(i);
                    return qint64(-1);
                }
            }
            return qint64(alle.size());
        },
        [&](qint64 nr) {
            Namensatz n = staffelPlatzhalter();
            n.SatzNr = uint16_t(nr);
            n.Verein = uint16_t(club);
            return n;
        });
    return neu < 0 ? gefunden : int(neu);
}

QString GetRelayAgeSumText(const Meet& meet, const Meldesatz& entry) {
    const WkTitelSatz& wk = meet.puffer().wk;
    bool datumOk = false;
    const int jahr = wk.Datum.text().mid(6, 4).trimmed().toInt(&datumOk);
    const char status = entry.Status;
    if (status != 'A' && status != 'D' && status != 'k') return QString();
    // StaffelAbNr 0: no members named (record 0 is the template), so no age sum.
    if (entry.StaffelAbNr == 0) return QString();
    // The sum stands for the relay's age class: a sum is printed only where every year is
    // known, never with a member (or the event's date) left out.
    if (!datumOk) return QStringLiteral("(? Jahre)");
    const auto namen = meet.namenDatei();
    int summe = 0;
    bool vollstaendig = true;
    for (const Staffelsatz& s : liesStaffelbeine(meet.staffelDatei(), entry, wk.Staffelteilnehmer)) {
        bool ok = false;
        const int jg = s.Name == 0 ? 0 : namen.read(s.Name).Jahrgang.trimmed().toInt(&ok);
        if (ok && jg > 0) summe += jahr - jg;
        else vollstaendig = false;
    }
    // A leg without a year (unnamed, "....") leaves the sum unknown: a sum of the others
    // would print a relay younger than it is.
    if (!vollstaendig) return QStringLiteral("(? Jahre)");
    return QStringLiteral("(") + QString::number(summe) + QStringLiteral(" Jahre)");
}

uint8_t IsStatusShown(const Meet& meet, char status, uint8_t value, bool wholeMeet) {
    if (value == 0) return 0;
    const int maske = meet.puffer().titel.ENMMaske;
    int bit = 0;
    switch (status) {
    case 'A': bit = 32; break;
    case 'D': bit = 16; break;
    case 'N': bit = 8; break;
    case 'F': bit = 4; break;
    case 'Z': bit = wholeMeet ? 2 : 1; break;
    default: return value;
    }
    return (maske & bit) ? 0 : value;
}

} // namespace wellar

namespace wellar {

std::vector<std::pair<QString, QByteArray>> leereWettkampfdateien() {
    const QByteArray index = recordBytes(U16(0));
    return {{wkdateien::Meldung, recordBytes(meldungsVorlage())},
            {wkdateien::Staffel, recordBytes(staffelVorlage())},
            {wkdateien::Meldlist, index},
            {wkdateien::Meldeerg, index},
            {wkdateien::Protokol, index},
            {wkdateien::Meldtext, recordBytes(meldetextVorlage())}};
}

int wettkampfdateiSatzgroesse(const QString& art) {
    if (art == wkdateien::MeldungN) return int(sizeof(Meldesatz));
    if (art == wkdateien::TestProt) return int(sizeof(IndexSatz));
    for (const auto& [a, inhalt] : leereWettkampfdateien())
        if (a == art) return int(inhalt.size());
    return 0;
}

void schreibeLeereWettkampfdateien(const Schreibrecht& recht, const Meet& meet, int event) {
    for (const auto& [art, inhalt] : leereWettkampfdateien())
        RawRecordFile(meet.path(Meet::eventFileName(art, event)), int(inhalt.size())).replaceAllRawMitRecht(recht, inhalt);
}

} // namespace wellar
