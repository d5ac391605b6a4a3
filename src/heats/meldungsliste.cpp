#include "meldungsliste.h"
#include "dateiaenderungen.h"
#include "satzvergabe.h"

#include "hinweis.h"
#include "indexdatei.h"
#include "lesepuffer.h"
#include "satzrueckschrieb.h"
#include "satzbenennung.h"
#include "satzzugriff.h"
#include "staffelbeine.h"
#include "texte.h"
#include "siegerehrung.h"
#include "sperren.h"
#include "startliste.h"
#include "wktitel.h"

#include "people/vereinsauswahl.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

namespace wellar {

namespace {

const QString kKeineZeit = QStringLiteral(" 0:00,00");
const QString kKeineZeitFreiwasser = QStringLiteral("@0000,00");

bool istErgebnisStatus(char s) { return (s >= 'A' && s <= 'U') || s == 'k'; }
bool istBelegt(const Meldesatz& m) { return uint8_t(char(m.Status)) > 31; }

bool istFreiwasser(const Meet& meet) { return meet.titelSatz().Freiwasser; }

// One message for the three count families: none found, one, many.
void zaehlMeldung(int anzahl, const QString& einzahl, const QString& mehrzahl, const QString& wohin) {
    QString text;
    if (anzahl == 0)
        text = QStringLiteral("Es wurde keine\n\"%1\"\ngefunden.").arg(einzahl);
    else if (anzahl == 1)
        text = QStringLiteral("Es wurde 1\n\"%1\"\n%2.").arg(einzahl, wohin);
    else
        text = QStringLiteral("Es wurden %1\n\"%2\"\n%3.").arg(anzahl).arg(mehrzahl, wohin);
    ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, anzahl == 0 ? 'I' : 'W', 3, mrOK, false);
}

// The entry's swimmer or team (null for none); a number beyond Namen.DAT is the file error.
const Namensatz* nameVon(const Satzliste<Namensatz>& namen, const Meldesatz& m) {
    const size_t n = uint16_t(m.Name);
    return n > 0 ? &namen.satz(qint64(n)) : nullptr;
}

// Empties the event's protocol once and removes its ceremonies: the event must
// be sorted again before its results can be printed.
class ProtokollRuecksetzer {
public:
    ProtokollRuecksetzer(const Meet& meet, int event) : meet_(meet), event_(event) {}
    // The protocol is marked out of date before anything it is built from changes.
    void markiere() {
        if (markiert_) return;
        setzeProtokollSperre(meet_, event_, 1);
        markiert_ = true;
    }
    void operator()(Meldesatz& m) {
        markiere();
        if (!erledigt_) {
            leereIndexdatei(meet_.protokolDatei());
            RemoveCeremonyEntries(meet_, 'W', event_);
            erledigt_ = true;
        }
        m.Status = ' ';
    }

private:
    const Meet& meet_;
    int event_;
    bool erledigt_ = false;
    bool markiert_ = false;
};

const QStringList kMemoStaffel = {QStringLiteral("Nur die"), QStringLiteral("Staffelteilnehmer"),
                                  QStringLiteral("der ausgewählten Vereine"), QStringLiteral("werden gelöscht.")};
const QStringList kMemoPlatzhalter = {QStringLiteral("Nur für die ausgewählten Vereine"),
                                      QStringLiteral("werden die Meldungen"), QStringLiteral("mit Platzhalter-Namen"),
                                      QStringLiteral("unwiderruflich gelöscht.")};

// The lock file lives as long as the object; removed on every way out.
class SortMeSperre {
public:
    explicit SortMeSperre(const Meet& meet) : pfad_(meet.path(kSortMeSperre)) {
        ensureFolder(meet.path(dateien::Temp));
        if (QFileInfo::exists(resolvePath(pfad_))) return;
        // Record 0 of the old work file: key " 0:00,00", entry 0.
        QByteArray r0(11, '\0');
        r0[0] = 8;
        const QByteArray k = kKeineZeit.toLatin1();
        std::copy(k.begin(), k.end(), r0.begin() + 1);
        gehalten_ = createExclusively(pfad_, r0);
    }
    ~SortMeSperre() {
        if (gehalten_) QFile::remove(pfad_);
    }
    SortMeSperre(const SortMeSperre&) = delete;
    SortMeSperre& operator=(const SortMeSperre&) = delete;
    bool gehalten() const { return gehalten_; }

private:
    QString pfad_;
    bool gehalten_ = false;
};

// Entries and swimmers read at the start of a clean-up are written back only over
// what was read: a field another station saved meanwhile stays. The ones refused
// (the same field changed there, or the slot given to another) are named once.
class Rueckschreiber {
public:
    explicit Rueckschreiber(const Meet& meet) : meet_(meet) {}
    // True when written; refused, `neu` holds the record as the file holds it now.
    bool meldung(const RecordFile<Meldesatz>& datei, int wk, qint64 nr, Meldesatz& gelesen, Meldesatz& neu,
                 const Satzaufbau& aufbau = aufbauMeldesatz()) {
        const Meldesatz wie = gelesen;
        if (schreibeUeberGelesenes(datei, nr, gelesen, neu, aufbau, &gelesen) != Rueckschrieb::Abgewiesen) return true;
        neu = gelesen;
        nicht_ << benenneMeldung(meet_, wk, wie);
        return false;
    }
    bool name(const RecordFile<Namensatz>& datei, qint64 nr, Namensatz& gelesen, Namensatz& neu) {
        if (schreibeUeberGelesenes(datei, nr, gelesen, neu, aufbauNamensatz(), &gelesen) != Rueckschrieb::Abgewiesen) return true;
        neu = gelesen;
        nicht_ << TrimBlanks(neu.Familienname.text()) + QStringLiteral(", ") + TrimBlanks(neu.Vorname.text());
        return false;
    }
    // The legs of entry `m` (record `nr`, as read or as just written), read as
    // `gelesen`, written as `neu` only over what was read and only while the entry
    // still names them.
    bool beine(const RecordFile<Meldesatz>& meldungen, const RecordFile<Staffelsatz>& datei, int wk, qint64 nr,
               const Meldesatz& m, std::vector<Staffelsatz> gelesen, std::vector<Staffelsatz> neu) {
        Staffelmeldung alt{m, std::move(gelesen)}, jetzt{m, std::move(neu)};
        if (schreibeStaffelmeldungUeberGelesenes(meldungen, nr, datei, alt, jetzt, {}) != Rueckschrieb::Abgewiesen)
            return true;
        const QString eintrag = benenneMeldung(meet_, wk, m);
        if (!nicht_.contains(eintrag)) nicht_ << eintrag;
        return false;
    }
    // Tells the user once; true when nothing was refused.
    bool melde() const {
        if (nicht_.isEmpty()) return true;
        ZeigeMeldung(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert:\n") + nicht_.join(u'\n')), 1, 1, skOK, 0,
                     0, 0, 'E', 3, mrOK, true);
        return false;
    }

private:
    const Meet& meet_;
    QStringList nicht_;
};

} // namespace

Zufallsquelle standardZufall() {
    return [] { return int(QRandomGenerator::global()->bounded(20)); };
}

QString meldezeitSchluessel(const QString& meldezeit, bool freiwasser, const Zufallsquelle& zufall) {
    if (freiwasser) return meldezeit == kKeineZeitFreiwasser ? QStringLiteral("X0000.00") : meldezeit;
    if (meldezeit == kKeineZeit || meldezeit == QLatin1String("__:__,__"))
        return QStringLiteral("ZZ:__,") + QString::number(zufall()).rightJustified(2, QLatin1Char('0'));
    return meldezeit;
}

bool HatEchtenNamen(const Namensatz& n) {
    return !n.Familienname.text().remove(QLatin1Char('.')).isEmpty() ||
           !n.Vorname.text().remove(QLatin1Char('.')).isEmpty();
}

bool SortiereMeldungsliste(Meet& meet, int von, int bis, char modus, const MeldungslistenOptionen& opt,
                           VereinsWahl* wahl, const Zufallsquelle& zufall) {
    SortMeSperre sperre(meet);
    if (!sperre.gehalten()) {
        ZeigeMeldung(QStringLiteral("Dieser Menüpunkt wird von einem anderen Anwender benutzt !\nProgramm ist derzeit gesperrt."),
                     1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return false;
    }
    std::set<int> staffelVereine;
    if (opt.CheckStaffelteilnehmer && wahl) staffelVereine = wahl->waehleVereine(vereinsZeilen(meet), kMemoStaffel);

    const bool freiwasser = istFreiwasser(meet);
    const auto namenDatei = meet.namenDatei();
    std::vector<Namensatz> namen = namenDatei.readAll();
    std::vector<Namensatz> namenGelesen = namen;
    const auto vereinDatei = meet.vereineDatei();
    Rueckschreiber zurueck{meet};

    for (int e = von; e <= bis; ++e) {
        meet.AssignEventFiles(e);
        const WkTitelSatz wk = meet.wkTitelDatei().read(e);
        const int teilnehmer = uint16_t(wk.Staffelteilnehmer);
        ProtokollRuecksetzer ruecksetzen(meet, e);
        bool zeitenGeaendert = false;

        if (opt.Endzeiten && e <= kMaxEventsSpeicher) {
            const qint64 n = vereinDatei.count();
            for (qint64 v = 1; v < n; ++v) {
                const Vereinssatz club = vereinDatei.read(v);
                if (double(club.Speicher[size_t(e - 1)]) != 0.0) {
                    ruecksetzen.markiere();
                    aendereSatz(vereinDatei, v,
                                [&](Satzaenderung<Vereinssatz>& jetzt) { jetzt.feld(&Vereinssatz::Speicher)[size_t(e - 1)] = 0.0; });
                }
            }
        }

        const auto meldungen = meet.meldungDatei();
        const auto staffel = meet.staffelDatei();
        const std::vector<Meldesatz> alle = meldungen.readAll();
        // The remarks read once too: one is emptied only while it is as read here.
        const std::vector<Meldetextsatz> texte =
            opt.Endzeiten && meet.meldtextDatei().exists() ? meet.meldtextDatei().readAll() : std::vector<Meldetextsatz>{};
        // The event's legs read once; each relay's legs are written back in one step.
        const Staffelbeine beine(staffel, teilnehmer);
        std::vector<std::pair<QString, uint16_t>> schluessel;
        schluessel.reserve(alle.size());
        for (size_t r = 1; r < alle.size(); ++r) {
            Meldesatz m = alle[r];
            if (!istBelegt(m)) continue;
            Meldesatz gelesen = alle[r];
            std::vector<Staffelsatz> mitglieder;  // the legs changed below
            const size_t nameNr = uint16_t(m.Name);
            if (nameNr >= namen.size()) {
                // A swimmer another station added since the names were read.
                const Lesepufferpause vomDatentraeger;
                namen = namenDatei.readAll();
                namenGelesen = namen;
            }
            if (nameNr >= namen.size()) throw hinterDemDateiende(namenDatei.path(), qint64(nameNr));
            Namensatz* name = nameNr > 0 ? &namen[nameNr] : nullptr;
            if (opt.Abmeldungen_G && name && name->Abmeldung) {
                name->Abmeldung = false;
                zurueck.name(namenDatei, qint64(nameNr), namenGelesen[nameNr], *name);
            }
            if (opt.Abmeldungen_E && char(m.Status) == 'Z' && !(name && name->Abmeldung)) {
                ruecksetzen(m);
                zurueck.meldung(meldungen, e, qint64(r), gelesen, m);
            }
            if (opt.Endzeiten && istErgebnisStatus(char(m.Status))) {
                ruecksetzen(m);
                const QString leer = freiwasser ? kKeineZeitFreiwasser : kKeineZeit;
                m.Endzeit.set(leer);
                m.ZE = 0;
                for (auto& z : m.ZZeit) z.set(kKeineZeit);
                const uint16_t text = uint16_t(m.TextAngaben);
                m.TextAngaben = 0;
                // A time kept because another station changed it keeps its text and legs.
                if (zurueck.meldung(meldungen, e, qint64(r), gelesen, m)) {
                    if (text != 0 && text < texte.size()) {
                        Meldetextsatz alt = texte[text], leerText{};
                        schreibeUeberGelesenes(meet.meldtextDatei(), text, alt, leerText, Satzaufbau{});
                    }
                    zeitenGeaendert = true;
                    // A relay without recorded members has no legs to clear.
                    mitglieder = beine.von(m);
                    for (Staffelsatz& s : mitglieder) {
                        s.Zeiten[0].set(leer);
                        for (size_t i = 1; i < s.Zeiten.size(); ++i) s.Zeiten[i].set(kKeineZeit);
                    }
                }
            }
            if (opt.CheckStaffelteilnehmer && teilnehmer > 0 && (char(m.Status) == ' ' || istErgebnisStatus(char(m.Status))) &&
                name && staffelVereine.count(int(uint16_t(name->Verein)))) {
                if (mitglieder.empty()) mitglieder = beine.von(m);
                for (Staffelsatz& s : mitglieder) s.Name = 0;
            }
            // Both changes of the legs in one write, over the legs as read: a swimmer or
            // time another station gave them meanwhile is not overwritten.
            if (!mitglieder.empty()) zurueck.beine(meldungen, staffel, e, qint64(r), gelesen, beine.von(m), mitglieder);
            if (opt.NaStZurueck && char(m.Status) == 'N') {
                ruecksetzen(m);
                zurueck.meldung(meldungen, e, qint64(r), gelesen, m);
            }
            schluessel.emplace_back(meldezeitSchluessel(m.Meldezeit.text(), freiwasser, zufall), uint16_t(r));
        }
        // Deleted final times leave a printed protocol stale.
        if (zeitenGeaendert) setzeProtokollSperre(meet, e, 1);
        // Slowest first; equal keys keep the entry-number order.
        std::stable_sort(schluessel.begin(), schluessel.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        if (modus == 'M') {
            std::vector<IndexSatz> liste;
            liste.reserve(schluessel.size() + 1);
            liste.push_back(U16(0));
            for (const auto& s : schluessel) liste.push_back(U16(s.second));
            // An entry another station deleted meanwhile stays out of the list.
            ersetzeIndexdatei(meet.meldlistDatei(), liste, &meldungen);
        }
    }
    if (zurueck.melde())
        ZeigeMeldung(QStringLiteral("Der Sortiervorgang wurde erfolgreich beendet !"), 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK,
                     true);
    return true;
}

int MeldungenOhneMeldeergebnisEintragLoeschen(Meet& meet, int von, int bis) {
    int anzahl = 0;
    Rueckschreiber zurueck{meet};
    for (int e = von; e <= bis; ++e) {
        meet.AssignEventFiles(e);
        const auto meldungen = meet.meldungDatei();
        const std::vector<Meldesatz> alle = meldungen.readAll();
        if (alle.empty()) continue;
        const Startliste liste = Startliste::lesen(meet, e, 1);
        for (size_t j = 0; j < alle.size(); ++j) {
            if (uint16_t(alle[j].Name) == 0 || liste.enthaelt(uint16_t(j))) continue;
            Meldesatz gelesen = alle[j], leer = alle[0];
            if (zurueck.meldung(meldungen, e, qint64(j), gelesen, leer, aufbauGeleerteMeldung())) ++anzahl;
        }
    }
    zaehlMeldung(anzahl, QStringLiteral("Meldung ohne Meldeergebnis-Eintrag"),
                 QStringLiteral("Meldungen ohne Meldeergebnis-Eintrag"), QStringLiteral("unwiderruflich gelöscht"));
    zurueck.melde();
    return anzahl;
}

int LoeschePlatzhalterMeldungen(Meet& meet, int von, int bis, VereinsWahl& wahl) {
    const std::set<int> vereine = wahl.waehleVereine(vereinsZeilen(meet), kMemoPlatzhalter);
    int anzahl = 0;
    Rueckschreiber zurueck{meet};
    const Satzliste<Namensatz> namen(meet.namenDatei());
    for (int e = von; e <= bis; ++e) {
        meet.AssignEventFiles(e);
        const auto meldungen = meet.meldungDatei();
        const std::vector<Meldesatz> alle = meldungen.readAll();
        if (alle.empty()) continue;
        const auto startliste = meet.meldeergDatei();
        std::vector<IndexSatz> plaetze = startliste.exists() ? startliste.readAll() : std::vector<IndexSatz>{};
        for (size_t j = 0; j < alle.size(); ++j) {
            if (uint16_t(alle[j].Name) == 0) continue;
            const Namensatz* name = nameVon(namen, alle[j]);
            if (!name || HatEchtenNamen(*name) || !vereine.count(int(uint16_t(name->Verein)))) continue;
            Meldesatz gelesen = alle[j], leer = alle[0];
            if (!zurueck.meldung(meldungen, e, qint64(j), gelesen, leer, aufbauGeleerteMeldung())) continue;
            ++anzahl;
            for (size_t k = 1; k < plaetze.size(); ++k)
                if (uint16_t(plaetze[k]) == j) schreibeWertUeberGelesenen(startliste, qint64(k), plaetze[k], IndexSatz(0));
        }
    }
    zaehlMeldung(anzahl, QStringLiteral("Meldung mit Platzhalter-Namen"),
                 QStringLiteral("Meldungen mit Platzhalter-Namen"), QStringLiteral("unwiderruflich gelöscht"));
    zurueck.melde();
    return anzahl;
}

int MeldeergebnisOhneAbmeldungen(Meet& meet, int von, int bis) {
    int anzahl = 0;
    for (int e = von; e <= bis; ++e) {
        meet.AssignEventFiles(e);
        const auto startliste = meet.meldeergDatei();
        if (!startliste.exists()) continue;
        const std::vector<IndexSatz> plaetze = startliste.readAll();
        const Satzliste<Meldesatz> meldungen(meet.meldungDatei());
        for (size_t k = 1; k < plaetze.size(); ++k) {
            const size_t nr = uint16_t(plaetze[k]);
            if (nr == 0 || char(meldungen.satz(qint64(nr)).Status) != 'Z') continue;
            schreibeWertUeberGelesenen(startliste, qint64(k), plaetze[k], IndexSatz(0));
            ++anzahl;
        }
    }
    zaehlMeldung(anzahl, QStringLiteral("Meldung mit Abmeldungsvermerk"),
                 QStringLiteral("Meldungen mit Abmeldungsvermerk"), QStringLiteral("aus dem Meldeergebnis entfernt"));
    return anzahl;
}

void LoeschePflichtzeitenNachweise(Meet& meet, int von, int bis) {
    Rueckschreiber zurueck{meet};
    for (int e = von; e <= bis; ++e) {
        meet.AssignEventFiles(e);
        const auto meldungen = meet.meldungDatei();
        const std::vector<Meldesatz> alle = meldungen.readAll();
        for (size_t r = 1; r < alle.size(); ++r) {
            Meldesatz m = alle[r], gelesen = alle[r];
            bool geaendert = false;
            for (auto& w : m.Wertung)
                if (uint8_t(w.Nachweis) == 1) {
                    w.Nachweis = 0;
                    geaendert = true;
                }
            if (geaendert) zurueck.meldung(meldungen, e, qint64(r), gelesen, m);
        }
    }
    zurueck.melde();
}

bool SetzeEndzeitenWieMeldezeiten(Meet& meet, int von, int bis) {
    const bool freiwasser = istFreiwasser(meet);
    Rueckschreiber zurueck{meet};
    for (int e = von; e <= bis; ++e) {
        meet.AssignEventFiles(e);
        const WkTitelSatz wk = meet.wkTitelDatei().read(e);
        const int teilnehmer = uint16_t(wk.Staffelteilnehmer);
        const auto meldungen = meet.meldungDatei();
        const std::vector<Meldesatz> alle = meldungen.readAll();
        bool geaendert = false;
        for (size_t r = 1; r < alle.size(); ++r) {
            Meldesatz m = alle[r], gelesen = alle[r];
            if (!istBelegt(m)) continue;
            m.Status = 'A';
            QString zeit = m.Meldezeit.text();
            if (!freiwasser && zeit == kKeineZeit) zeit = QStringLiteral("99:59,99");
            if (freiwasser && zeit == kKeineZeitFreiwasser) zeit = QStringLiteral("X0000,00");
            m.Endzeit.set(zeit);
            // The protocol is marked out of date before its first time changes.
            if (!geaendert) setzeProtokollSperre(meet, e, 1);
            geaendert = true;
            if (!zurueck.meldung(meldungen, e, qint64(r), gelesen, m)) continue;
            const int index = int(uint8_t(wk.Zwischenzeiten));
            // A relay without recorded members has no last leg.
            if (index < 31) {
                const auto staffel = meet.staffelDatei();
                std::vector<Staffelsatz> alt = liesStaffelbeine(staffel, gelesen, teilnehmer);
                if (!alt.empty()) {
                    std::vector<Staffelsatz> neu = alt;
                    neu.back().Zeiten[size_t(index)].set(zeit);
                    zurueck.beine(meldungen, staffel, e, qint64(r), gelesen, std::move(alt), std::move(neu));
                }
            }
        }
        if (geaendert) setzeProtokollSperre(meet, e, 1);
    }
    return zurueck.melde();
}

void FuehreMeldungslistenAktionAus(Meet& meet, int von, int bis, char modus, const MeldungslistenOptionen& opt,
                                   VereinsWahl* wahl, const Zufallsquelle& zufall) {
    const TeileEinzelnGanz einzeln(QStringLiteral(
        "jede Meldung, jedes Staffelbein und jeder Listeneintrag ändert sich für sich; ein Wettkampf ist als veraltet markiert, "
        "bevor sich eine seiner Zeiten oder sein Protokoll ändert; die Meldungsliste jedes Wettkampfs ist eine Reihenfolge für sich"));
    if (opt.Pflichtzeit) LoeschePflichtzeitenNachweise(meet, von, bis);
    if (modus == 'L' || modus == 'M') {
        if (opt.MeldungenOhneMeldeergebnisLoeschen) MeldungenOhneMeldeergebnisEintragLoeschen(meet, von, bis);
        if (opt.PlatzhalterMeldungenLoeschen && wahl) LoeschePlatzhalterMeldungen(meet, von, bis, *wahl);
        if (!SortiereMeldungsliste(meet, von, bis, modus, opt, wahl, zufall)) return;
        if (opt.AbmeldungAusMeldeergebnis) MeldeergebnisOhneAbmeldungen(meet, von, bis);
    } else if (modus == 'E') {
        if (SetzeEndzeitenWieMeldezeiten(meet, von, bis))
            ZeigeMeldung(QStringLiteral("Die Endzeiten wurden gesetzt !"), 1, 1, skOK, 0, 0, 0, 'I', 2, mrOK, true);
    }
}

} // namespace wellar
