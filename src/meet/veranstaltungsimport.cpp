#include "veranstaltungsimport.h"

#include "hinweis.h"
#include "meet.h"
#include "personen.h"
#include "satzbenennung.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "satzzugriff.h"
#include "staffelbeine.h"
#include "siegerehrung.h"
#include "texte.h"
#include "wktitel.h"

#include <QHash>
#include <QStringList>

#include <cstring>
#include <map>

namespace wellar::meet {

namespace {

const QString kWkFolgeFalsch =
    QStringLiteral("Die Veranstaltung wurde nicht importiert !\n\n( Die WK-Folge stimmt nicht vollständig überein. )");
const QString kAbgebrochen = QStringLiteral(
    "Importieren der Veranstaltung wurde abgebrochen !\n\nImportierte Vereine müssen per Hand gelöscht werden.");
const QString kErfolg = QStringLiteral(
    "Das Importieren der Veranstaltung wurde erfolgreich abgeschlossen !\n\nDas Protokoll ist komplett neu zu sortieren.");

using Karte = std::vector<uint16_t>;

int abbild(const Karte& karte, int n) { return n >= 0 && n < int(karte.size()) ? karte[size_t(n)] : 0; }

void warnung(const QString& text) { ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true); }

bool ImportiereVereine(Meet& ziel, const std::vector<Vereinssatz>& quelle, const VeranstaltungsImportFragen& fragen,
                       Karte& verZiel) {
    const auto vereine = ziel.vereineDatei();
    for (size_t i = 1; i < quelle.size(); ++i) {
        const Vereinssatz& q = quelle[i];
        if (isDeletedClub(q)) continue;
        const std::optional<ImportVereinsziel> z = fragen.verein ? fragen.verein(q) : std::nullopt;
        if (!z) return false;
        verZiel[i] = uint16_t(z->verein);
        if (!z->ueberschreiben) continue;
        // The source's address over the club as it is now: its other fields stay.
        aendereSatz(vereine, z->verein, [&](Satzaenderung<Vereinssatz>& v) {
            using V = Vereinssatz;
            v.feld(&V::Partner) = q.Partner;
            v.feld(&V::Strasse) = q.Strasse;
            v.feld(&V::PLZ) = q.PLZ;
            v.feld(&V::Ort) = q.Ort;
            v.feld(&V::Land) = q.Land;
            v.feld(&V::Telefon) = q.Telefon;
            v.feld(&V::Kennzahl) = q.Kennzahl;
        });
    }
    return true;
}

QString namensSchluessel(int verein, const Namensatz& n) {
    const QChar t(u'\x1f');
    return QString::number(verein) + t + TrimBlanks(n.Familienname.text()) + t + TrimBlanks(n.Vorname.text()) + t +
           TrimBlanks(n.Jahrgang.text()) + t + QChar::fromLatin1(char(n.Geschlecht));
}

// False (nothing appended) when the new names would exceed the person limit. The
// names are looked up and the new ones numbered and appended under the lock of
// Namen.DAT: a person another workstation adds meanwhile keeps its record.
bool ImportiereNamen(Meet& ziel, const std::vector<Namensatz>& quelle, const Karte& verZiel, Karte& nameZiel) {
    bool zuViele = false;
    std::vector<Namensatz> neu;
    belegeSaetze(ziel.namenDatei(),
        [&](const std::vector<Namensatz>& vorhanden) {
            QHash<QString, int> index;
            for (size_t k = 1; k < vorhanden.size(); ++k) {
                const QString s = namensSchluessel(vorhanden[k].Verein, vorhanden[k]);
                if (!index.contains(s)) index.insert(s, int(k));
            }
            int naechste = int(vorhanden.size());
            for (size_t i = 1; i < quelle.size(); ++i) {
                const Namensatz& q = quelle[i];
                if (q.Verein == 0) continue;
                const int verein = abbild(verZiel, q.Verein);
                const QString s = namensSchluessel(verein, q);
                const auto it = index.constFind(s);
                if (it != index.constEnd()) {
                    nameZiel[i] = uint16_t(*it);
                    continue;
                }
                Namensatz n = q;
                n.SatzNr = uint16_t(naechste);
                n.Verein = uint16_t(verein);
                n.ArchivNr = 0;
                neu.push_back(n);
                index.insert(s, naechste);
                nameZiel[i] = uint16_t(naechste);
                ++naechste;
            }
            zuViele = !neu.empty() && naechste > kMaxPersonensaetze;
            return neu.empty() || zuViele ? qint64(-1) : qint64(vorhanden.size());
        },
        [&](qint64) { return neu; });
    if (zuViele) {
        ZeigeMeldung(QStringLiteral("Keine weiteren Aktiven möglich !"), 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return false;
    }
    return true;
}

// Each entry is written with its text and legs, texts and legs first: new records are
// numbered where they land, under the file's lock, so records other workstations add
// meanwhile keep theirs.
// Entries and legs whose swimmer was not copied (she has no club) stay behind; each is
// noted in `ausgelassen` for the closing message, never left out without a word.
void ImportiereWettkampf(Meet& ziel, const Meet& quelle, int k, const WkTitelSatz& quellWk, int t, const Karte& nameZiel,
                         const std::function<void(int)>& nachDemLesen, QStringList& ausgelassen) {
    const int staffelteilnehmer = quellWk.Staffelteilnehmer;
    const auto qMeldung = quelle.eventFile<Meldesatz>(wkdateien::Meldung, k);
    const auto qText = quelle.eventFile<Meldetextsatz>(wkdateien::Meldtext, k);
    const auto quellMeldungen = qMeldung.readAll();
    const Satzliste<Meldetextsatz> quellTexte(qText);
    const Staffelbeine quellBeine(quelle, k, staffelteilnehmer);

    const auto zMeldung = ziel.eventFile<Meldesatz>(wkdateien::Meldung, t);
    const auto zText = ziel.eventFile<Meldetextsatz>(wkdateien::Meldtext, t);
    const auto zStaffel = staffeldatei(ziel, t);
    const std::vector<Meldesatz> vorhanden = zMeldung.readAll();
    if (vorhanden.empty()) throw MeetIoError(zMeldung.diskPath(), QStringLiteral("Satz 0 fehlt"));
    const Staffelbeine zielBeine(ziel, t, staffelteilnehmer);

    // Swimmer -> their entry in the target event (the first from record 1) and its legs,
    // as read or written.
    struct Ziel {
        qint64 satz;
        Meldesatz m;
        std::vector<Staffelsatz> beine;
    };
    QHash<int, Ziel> index;
    for (size_t r = 1; r < vorhanden.size(); ++r)
        if (!index.contains(vorhanden[r].Name))
            index.insert(vorhanden[r].Name, Ziel{qint64(r), vorhanden[r], zielBeine.von(vorhanden[r])});
    if (nachDemLesen) nachDemLesen(t);

    for (size_t i = 1; i < quellMeldungen.size(); ++i) {
        const Meldesatz& q = quellMeldungen[i];
        if (q.Name == 0) continue;
        const int name = abbild(nameZiel, q.Name);
        // The swimmer was not copied (no club): the entry would have nobody.
        if (name == 0) {
            ausgelassen << benennePerson(quelle, q.Name) + QStringLiteral(", ") + benenneWkNummer(k, quellWk);
            continue;
        }
        Meldesatz m = q;
        m.Name = uint16_t(name);
        // The source's places, points and proofs belong to the source's categories: the
        // entry comes without any.
        for (MeldeWertung& w : m.Wertung) w = MeldeWertung{};
        const auto it = index.constFind(name);
        const Meldesatz* alt = it != index.constEnd() ? &it->m : nullptr;

        m.TextAngaben = 0;
        if (q.TextAngaben != 0) {
            const Meldetextsatz& text = quellTexte.satz(q.TextAngaben);
            if (alt && alt->TextAngaben != 0) {
                m.TextAngaben = alt->TextAngaben;
                // The source's remark lines into the entry's remark as it is now.
                aendereSatz(zText, m.TextAngaben, [&](Satzaenderung<Meldetextsatz>& s) { s.feld(&Meldetextsatz::Zeile) = text.Zeile; });
            } else {
                m.TextAngaben = uint16_t(zText.append(text));
            }
        }
        m.StaffelAbNr = alt ? alt->StaffelAbNr : U16(0);
        std::vector<Staffelsatz> beine = quellBeine.von(q);
        for (Staffelsatz& s : beine) {
            const int bein = abbild(nameZiel, s.Name);
            if (s.Name != 0 && bein == 0)
                ausgelassen << benennePerson(quelle, s.Name) + QStringLiteral(" (Staffel ") + benennePerson(quelle, q.Name) +
                                   QStringLiteral("), ") + benenneWkNummer(k, quellWk);
            s.Name = uint16_t(bein);
        }
        // New legs are appended and numbered where they land; legs the target's entry has
        // are changed only over what the import read of them.
        if (uint16_t(m.StaffelAbNr) == 0) {
            const qint64 ab = legeStaffelbeineAn(zStaffel, m, beine);
            for (size_t b = 0; b < beine.size(); ++b) beine[b].SatzNr = uint16_t(ab + qint64(b));
        }

        qint64 satz = alt ? it->satz : -1;
        if (alt) {
            m.SatzNr = uint16_t(satz);
            // Over the target's entry and legs as the import read them: the source's fields
            // where they differ; one another program changed meanwhile stops the import.
            const bool mitBeinen = uint16_t(alt->StaffelAbNr) != 0 && !beine.empty() && it->beine.size() == beine.size();
            Staffelmeldung gelesen{*alt, mitBeinen ? it->beine : std::vector<Staffelsatz>{}};
            Staffelmeldung neu{m, mitBeinen ? beine : std::vector<Staffelsatz>{}};
            if (schreibeStaffelmeldungUeberGelesenes(zMeldung, satz, zStaffel, gelesen, neu, {}) == Rueckschrieb::Abgewiesen)
                throw MeetIoError(zMeldung.path(), textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: ") +
                                                                               benenneMeldung(ziel, t, *alt)));
            m = neu.meldung;
            if (mitBeinen) beine = neu.beine;
        } else {
            satz = haengeSatzAn(zMeldung, [&](qint64 nr) {
                m.SatzNr = uint16_t(nr);
                return m;
            });
        }
        index.insert(name, Ziel{satz, m, beine});
    }
}

// After the import: the ceremony list goes, every protocol is empty and out of date,
// and no entry keeps a place, points or an ENM mark, which the next sort gives anew. A
// proof of the compulsory time is the user's entry, not the sort's: the meet's own
// entries keep it.
void SetzeWertungenZurueck(const Schreibrecht& recht, Meet& ziel) {
    RemoveCeremonyEntries(ziel, 'A', 0);
    const int anzahl = ziel.anzahlWettkaempfe();
    for (int k = 1; k <= anzahl; ++k) {
        ziel.eventFile<IndexSatz>(wkdateien::Protokol, k).replaceAllMitRecht(recht, {U16(0)});
        const auto datei = ziel.eventFile<Meldesatz>(wkdateien::Meldung, k);
        // Only the scorings, each entry in its place as it is now.
        aendereSaetze(datei, [&](Satzaenderung<Meldesatz>& m, qint64 r) {
            if (r < 1) return;
            for (auto& w : m.feld(&Meldesatz::Wertung)) {
                const U8 nachweis = w.Nachweis;
                w = MeldeWertung{};
                w.Nachweis = nachweis;
            }
        });
        setzeProtokollSperre(ziel, k, 1);
    }
}

} // namespace

std::optional<WkZuordnung> PruefeWkFolge(const Meet& ziel, const Meet& quelle, const VeranstaltungsImportFragen& fragen) {
    WkZuordnung karte(quelle.wkTitelDatei().readAll(), ziel.wkTitelDatei().readAll());
    if (karte.quellAnzahl() < 1 || karte.zielAnzahl() < 1) return std::nullopt;
    if (karte.quellAnzahl() != karte.zielAnzahl()) return std::nullopt;
    if (karte.gleicheFolge()) {
        karte.identitaet();
        return karte;
    }
    if (fragen.wkZuordnung && fragen.wkZuordnung(karte)) return karte;
    return std::nullopt;
}

ImportAusgang ImportiereVeranstaltung(const Schreibrecht& recht, Meet& ziel, const Meet& quelle, const VeranstaltungsImportFragen& fragen) {
    const auto quellVereine = quelle.vereineDatei().readAll();
    const auto quellNamen = quelle.namenDatei().readAll();
    const int quellWk = quelle.anzahlWettkaempfe();
    const auto zuGross = [](const QString& was) {
        warnung(QStringLiteral("Die Veranstaltung wurde nicht importiert !\n\n( Sie enthält mehr als ") + was +
                QStringLiteral(". )"));
        return ImportAusgang::ZuGross;
    };
    // The maps cover 200 events, 1000 clubs and 5000 names; larger sources are
    // refused before anything is written.
    if (quellWk > kImportMaxWettkaempfe || ziel.anzahlWettkaempfe() > kImportMaxWettkaempfe)
        return zuGross(QStringLiteral("%1 Wettkämpfe").arg(kImportMaxWettkaempfe));
    if (int(quellVereine.size()) - 1 > kImportMaxVereine)
        return zuGross(QStringLiteral("%1 Vereine").arg(kImportMaxVereine));
    if (int(quellNamen.size()) - 1 > kImportMaxNamen) return zuGross(QStringLiteral("%1 Namen").arg(kImportMaxNamen));

    const std::optional<WkZuordnung> wk = PruefeWkFolge(ziel, quelle, fragen);
    if (!wk) {
        warnung(kWkFolgeFalsch);
        return ImportAusgang::WkFolgeFalsch;
    }
    Karte verZiel(size_t(kImportMaxVereine + 1), 0);
    if (!ImportiereVereine(ziel, quellVereine, fragen, verZiel)) {
        warnung(kAbgebrochen);
        return ImportAusgang::Abgebrochen;
    }
    Karte nameZiel(size_t(kImportMaxNamen + 1), 0);
    if (!ImportiereNamen(ziel, quellNamen, verZiel, nameZiel)) {
        warnung(kAbgebrochen);
        return ImportAusgang::Abgebrochen;
    }
    const auto quellTitel = quelle.wkTitelDatei().readAll();
    QStringList ausgelassen;
    for (int k = 1; k <= wk->quellAnzahl(); ++k) {
        const int t = wk->ziel(k);
        if (t == 0) continue;
        ImportiereWettkampf(ziel, quelle, k, quellTitel[size_t(k)], t, nameZiel, fragen.nachDemLesen, ausgelassen);
    }
    SetzeWertungenZurueck(recht, ziel);
    if (ausgelassen.isEmpty()) {
        ZeigeMeldung(kErfolg, 1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, false);
    } else {
        // Swimmers without a club are not copied, so neither are their entries and legs
        // (a leg stays empty): the user is told which, to enter them by hand.
        constexpr qsizetype kZeilen = 15;
        QString liste = ausgelassen.mid(0, kZeilen).join(u'\n');
        if (ausgelassen.size() > kZeilen)
            liste += QStringLiteral("\n... und %1 weitere").arg(ausgelassen.size() - kZeilen);
        ZeigeMeldung(kErfolg + QStringLiteral("\n\nNicht übernommen, weil die Aktiven keinem Verein angehören (%1):\n\n")
                                   .arg(ausgelassen.size()) +
                         liste,
                     1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
    }
    return ImportAusgang::Importiert;
}

} // namespace wellar::meet
