#include "eintraege.h"

#include "hinweis.h"
#include "wktitel.h"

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

namespace {

Staffelsatz staffelMitglied(qint64 satzNr, int name, bool freiwasser) {
    Staffelsatz s = staffelVorlage();
    s.SatzNr = uint16_t(satzNr);
    s.Name = uint16_t(name);
    s.Zeiten[0].set(nullZeitGespeichert(freiwasser));
    return s;
}

} // namespace

int AddEntry(Meet& meet, bool filesBound, int event, int person, const QString& entryTime, bool swimOff,
             bool warnOnly, bool compulsory) {
    auto& p = meet.puffer();
    if (!filesBound) meet.AssignEventFiles(event);

    if (swimOff) {
        p.meldung = meet.meldungDatei().read(0);
        const QString n = meet.path(Meet::eventFileName(wkdateien::MeldungN, meet.aktuellerWk()));
        meet.bindMeldungDatei(n);
        if (!meet.meldungDatei().exists()) meet.meldungDatei().createWith(p.meldung);
    }
    const auto meldungen = meet.meldungDatei();

    // The entries as read for the duplicate test serve the slot search too, unless a
    // question came between (someone may have entered meanwhile).
    std::vector<Meldesatz> gelesen;
    bool frisch = false;
    if (person > 0) {
        auto alle = meldungen.readAll();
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
        } else {
            gelesen = std::move(alle);
            frisch = true;
        }
    }

    p.wk = meet.wkTitelDatei().read(event);
    const bool freiwasser = p.titel.Freiwasser;

    // First free slot from record 1 on, else append.
    const auto alle = frisch ? std::move(gelesen) : meldungen.readAll();
    qint64 slot = qint64(alle.size());
    for (size_t i = 1; i < alle.size(); ++i) {
        if (alle[i].Name == 0) {
            slot = qint64(i);
            break;
        }
    }

    p.name = meet.namenDatei().read(person);
    Meldesatz m = meldungsVorlage();
    m.SatzNr = uint16_t(slot);
    m.Name = uint16_t(person);
    m.Meldezeit.set(entryTime.left(8));
    m.Endzeit.set(nullZeitGespeichert(freiwasser));
    m.Status = p.name.Abmeldung ? 'Z' : ' ';
    m.Pflichtteilnehmer = compulsory;

    const int mitglieder = p.wk.Staffelteilnehmer;
    if (mitglieder > 0) {
        const auto staffel = meet.staffelDatei();
        const qint64 ab = staffel.count();
        m.StaffelAbNr = uint16_t(ab);
        const int platzhalter = GetClubRelayNameRecord(meet, p.name.Verein);
        std::vector<Staffelsatz> neu;
        for (int j = 0; j < mitglieder; ++j) neu.push_back(staffelMitglied(ab + j, platzhalter, freiwasser));
        staffel.appendAll(neu);
        p.staffel = neu.back();
        p.name = meet.namenDatei().read(person);
    } else {
        m.StaffelAbNr = 0;
    }

    meldungen.write(slot, m);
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
        const auto meldungen = meet.meldungDatei();
        const auto alle = meldungen.readAll();
        if (alle.empty()) continue;
        std::set<uint16_t> geloescht;
        for (size_t i = 1; i < alle.size(); ++i) {
            if (!personen.count(alle[i].Name)) continue;
            meldungen.write(qint64(i), alle[0]);
            geloescht.insert(uint16_t(i));
            if (wk.Staffelteilnehmer > 1) {
                const auto staffel = meet.staffelDatei();
                const qint64 ab = alle[i].StaffelAbNr;
                for (int j = 0; j < wk.Staffelteilnehmer; ++j) staffel.write(ab + j, staffelMitglied(ab + j, 0, freiwasser));
            }
        }
        if (geloescht.empty()) continue;
        for (const auto& index : {meet.meldlistDatei(), meet.meldeergDatei(), meet.protokolDatei()}) {
            if (!index.exists()) continue;
            const auto werte = index.readAll();
            for (size_t k = 1; k < werte.size(); ++k)
                if (geloescht.count(uint16_t(werte[k]))) index.write(qint64(k), U16(0));
        }
        setzeProtokollSperre(meet, e, 1);
    }
    meet.AssignEventFiles(vorher);
}

std::set<int> benutzteNamen(const Meet& meet) {
    std::set<int> out;
    const auto titel = meet.wkTitelDatei().readAll();
    for (int e = 1; e < int(titel.size()); ++e) {
        const auto meldungen = meet.eventFile<Meldesatz>(wkdateien::Meldung, e);
        if (meldungen.exists()) {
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
    const auto namen = meet.namenDatei();
    const auto alle = namen.readAll();
    for (size_t i = alle.size(); i-- > 1;) {
        if (alle[i].Verein == club && alle[i].Geschlecht == '.') return int(i);
    }
    Namensatz n = staffelPlatzhalter();
    n.SatzNr = uint16_t(alle.size());
    n.Verein = uint16_t(club);
    return int(namen.append(n));
}

QString GetRelayAgeSumText(const Meet& meet, const Meldesatz& entry) {
    const WkTitelSatz& wk = meet.puffer().wk;
    const int jahr = wk.Datum.text().mid(6, 4).toInt();
    const char status = entry.Status;
    if (status != 'A' && status != 'D' && status != 'k') return QString();
    // StaffelAbNr 0: no members named (record 0 is the template), so no age sum.
    if (entry.StaffelAbNr == 0) return QString();
    const auto staffel = meet.staffelDatei();
    const auto namen = meet.namenDatei();
    int summe = 0;
    for (int j = 0; j < wk.Staffelteilnehmer; ++j) {
        const Staffelsatz s = staffel.read(entry.StaffelAbNr + j);
        bool ok = false;
        const int jg = namen.read(s.Name).Jahrgang.trimmed().toInt(&ok);
        if (ok) summe += jahr - jg;
    }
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

void schreibeLeereWettkampfdateien(const Meet& meet, int event) {
    meet.eventFile<Meldesatz>(wkdateien::Meldung, event).createWith(meldungsVorlage());
    meet.eventFile<Staffelsatz>(wkdateien::Staffel, event).createWith(staffelVorlage());
    meet.eventFile<IndexSatz>(wkdateien::Meldlist, event).createWith(U16(0));
    meet.eventFile<IndexSatz>(wkdateien::Meldeerg, event).createWith(U16(0));
    meet.eventFile<IndexSatz>(wkdateien::Protokol, event).createWith(U16(0));
    meet.eventFile<Meldetextsatz>(wkdateien::Meldtext, event).createWith(meldetextVorlage());
}

} // namespace wellar
