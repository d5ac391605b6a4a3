#include "uebergabe.h"

#include "dateizugriff.h"
#include "hilfen.h"
#include "importdatei.h"
#include "laufzahl.h"
#include "meetdateien.h"
#include "paths.h"
#include "protokoll.h"
#include "satzrueckschrieb.h"
#include "satzvergabe.h"
#include "staffelbeine.h"
#include "wktitel.h"
#include "satzbenennung.h"

#include <QStringList>

#include <array>
#include <cstring>

namespace wellar::dovrak {

namespace {

QString ereignisDatei(const QString& art, int event) { return art + ZeroPad(event, 3); }

// Lap i (1..60) of a lap list; any other index has no time.
uint32_t runde(const std::array<uint32_t, 61>& runden, int i) { return i >= 1 && i <= 60 ? runden[size_t(i)] : 0; }

std::array<uint32_t, 61> rundenDerBahn(const LaufzeitenSatz& s, int bahn) {
    std::array<uint32_t, 61> r{};
    for (int i = 1; i <= 60; ++i) r[size_t(i)] = s.bahn(bahn).runde(i);
    return r;
}

// The lane's times in the legs of a relay entry, as read (`gelesen`) and with the times
// (`neu`); none for a relay without member records. A leg beyond Staffel. is the file
// error.
void relayZeiten(const RecordFile<Staffelsatz>& datei, const EventTitleRecord& wk, const LaufzeitenSatz& s, int bahn,
                 const Meldesatz& meldung, std::vector<Staffelsatz>& gelesen, std::vector<Staffelsatz>& neu) {
    const int p = int(wk.Zwischenzeiten) + 1;
    const int m = int(wk.Staffelteilnehmer);
    gelesen = mitWiederholung([&] { return liesStaffelbeine(datei, meldung, m); });
    neu = gelesen;
    if (neu.empty()) return;
    std::array<uint32_t, 61> alt = rundenDerBahn(s, bahn);
    std::array<uint32_t, 61> lap = alt;
    int laps = s.Runden;
    if (laps < p * m) {
        // Fewer laps than legs ask for: each delivered lap ends an even lap.
        lap.fill(0);
        for (int j = 1; j <= 30; ++j) lap[size_t(2 * j)] = alt[size_t(j)];
        laps = p * m;
    }
    const int schritt = laps / (p * m);
    for (int i = 0; i < int(neu.size()); ++i) {
        for (int j = 1; j <= 31; ++j) {
            const uint32_t t = j <= p ? runde(lap, (p * i + j) * schritt) : 0;
            neu[size_t(i)].Zeiten[size_t(j - 1)].set(TimeText8(t));
        }
    }
}

QString sortproPfad(const QString& meet) {
    const QString ordner = dovrakUnterordner(meet, true);
    if (ordner.isEmpty()) return QString();
    return resolvePath(joinPath(ordner, QStringLiteral("sortpro.dat")));
}

} // namespace

bool ersterParameterIstN(const QStringList& programmArgumente) {
    return programmArgumente.size() > 1 && programmArgumente.at(1) == QLatin1String("-n");
}

void SetProtocolOutdatedFlag(const QString& meet, int wettkampf, uint8_t wert) {
    const auto f = meetDatei<U8>(meet, dateien::PrSperre);
    if (!f.exists() || wettkampf < 0) return;
    // An event beyond the file's end (set up after it last grew) is marked too: the
    // file grows under its lock, as Wellar grows it.
    mitWiederholung([&] { setzeProtokollSperre(f, wettkampf, wert); });
}

int AppendEntryText(const QString& meet, int wettkampf, const Meldetextsatz& text, int satzNr, const Meldetextsatz& gelesen) {
    const auto f = meetDatei<Meldetextsatz>(meet, ereignisDatei(wkdateien::Meldtext, wettkampf));
    if (!f.exists()) return 0;
    if (satzNr <= 0) return int(mitWiederholung([&] { return f.append(text); })) + 1;
    // Over the text as read: Wellar's stations change texts too, and a line one of them
    // saved meanwhile is not overwritten.
    const Rueckschrieb art = mitWiederholung([&] {
        Meldetextsatz alt = gelesen, neu = text;
        return schreibeUeberGelesenes(f, satzNr, alt, neu, aufbauMeldetextsatz());
    });
    if (art != Rueckschrieb::Abgewiesen) return satzNr + 1;
    AddLogLine(QStringLiteral("Text %1 nicht geschrieben: %2")
                   .arg(satzNr)
                   .arg(textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert: Bemerkung %1 des Wettkampfs %2")
                                                        .arg(satzNr)
                                                        .arg(wettkampf))
                            .simplified()),
               ltError);
    return 0;
}

bool AllHeatsSwum(const QString& meet, int wettkampf) {
    const int laeufe = GetHeatCount(meet, wettkampf);
    if (laeufe < 1) return false;
    for (int h = 1; h <= laeufe; ++h) {
        const HeatLanes b = ReadHeatLanes(meet, wettkampf, h);
        if (std::none_of(b.begin(), b.end(), [](const HeatLaneRecord& r) { return r.StatusCode == 1; })) return false;
    }
    return true;
}

bool WriteSortRequest(const QString& meet, int wettkampf, QString* fehler) {
    // The main program looks the label up in its event list, not the running number.
    const QString label = ReadEventTitle(meet, wettkampf).WkNrAlpha;
    const QByteArray text = "ZUV-DOVRAK\r\n" + toCp1252(label + QLatin1Char(';') + label + QLatin1Char(';')) + "\r\n";
    QString grund = QStringLiteral("Der Ordner DOVRAK kann nicht angelegt werden.");
    const QString pfad = sortproPfad(meet);
    if (!pfad.isEmpty()) {
        const int gesamt = wiederholZeitMs();
        for (int gewartet = 0;; gewartet += 100) {
            if (writeFileAtomically(pfad, text, &grund)) return true;
            if (gewartet >= gesamt) break;
            warte(100);
        }
    }
    AddLogLine(QStringLiteral("Sortierauftrag für Wettkampf %1 nicht geschrieben: %2").arg(label, grund.simplified()), ltError);
    if (fehler) *fehler = grund;
    return false;
}

UebergabeErgebnis WriteResultsToMeetFiles(const QString& meet, const LaufzeitenSatz& satz, bool alleRundenAlsZwischenzeiten,
                                          const QTime& jetzt, const std::function<void(int bahn)>& nachDemLesen) {
    UebergabeErgebnis r;
    const int event = satz.Wettkampf;
    const int heat = satz.Lauf;
    // A heat with times that finds no place in the meet (the events renumbered, the event
    // emptied or seeded anew since the console was given its numbers) is named, never left
    // out without a word: its times stay in the heat store for a manual export.
    const auto nichtUebergeben = [&](const QString& grund) {
        r.fehler = QStringLiteral("Wettkampf %1, Lauf %2 wurde nicht in die Veranstaltung übergeben: %3 Die Zeiten stehen "
                                  "weiter im Laufspeicher; bitte Wettkampf und Lauf prüfen und den Lauf von Hand exportieren.")
                       .arg(event)
                       .arg(heat)
                       .arg(grund);
        return r;
    };
    bool mitZeiten = false;
    for (int b = 1; b <= std::min<int>(satz.BahnenBelegt, 10); ++b)
        if (int8_t(satz.bahn(b).Kennung) != 0) mitZeiten = true;
    try {
        if (event < 1 || heat < 1) return mitZeiten ? nichtUebergeben(QStringLiteral("Wettkampf- oder Laufnummer fehlt.")) : r;
        const QString keinWettkampf = QStringLiteral("Die Veranstaltung hat keinen Wettkampf %1 (mehr); die Wettkämpfe wurden "
                                                     "inzwischen umnummeriert oder gelöscht.")
                                          .arg(event);
        if (event > GetEventCount(meet)) return mitZeiten ? nichtUebergeben(keinWettkampf) : r;
        const auto erg = meetDatei<IndexSatz>(meet, ereignisDatei(wkdateien::Meldeerg, event));
        const QString keineLaeufe = QStringLiteral("Der Wettkampf hat keine Laufeinteilung (mehr); er wurde inzwischen geleert "
                                                   "oder umnummeriert.");
        if (!erg.exists()) return mitZeiten ? nichtUebergeben(keineLaeufe) : r;
        const auto meldungen = meetDatei<Meldesatz>(meet, ereignisDatei(wkdateien::Meldung, event));
        // The heat goes in under the entry file's record lock, which Wellar's protocol
        // sort takes to write its places and clear the mark: it never writes over
        // these times and never counts the event as sorted without them. Taken before
        // the event is read: an operation over several files that a kill interrupted is
        // completed under it first, and the event, its heats and its entries are then
        // read in one state (vorgangsblick.h).
        const Satzsperre sperre(meldungen);
        if (event > GetEventCount(meet)) return mitZeiten ? nichtUebergeben(keinWettkampf) : r;
        if (!erg.exists()) return mitZeiten ? nichtUebergeben(keineLaeufe) : r;
        const EventTitleRecord wk = ReadEventTitle(meet, event);
        if (wk.Doppelbelegung) {
            // Two swimmers share a lane: the takeover asks which ones the console timed.
            LogToView(QStringLiteral("Wettkampf %1 hat Doppelbelegung: Lauf %2 wird in die Importdatei geschrieben.")
                          .arg(wk.WkNrAlpha).arg(heat),
                      nullptr, ltWarning);
            r.importdatei = WriteImportFile(meet, event, &r.fehler);
            if (r.importdatei)
                for (int b = 1; b <= std::min<int>(satz.BahnenBelegt, 10); ++b)
                    if (int8_t(satz.bahn(b).Kennung) > 0) r.ergebnis = true;
            return r;
        }
        // The remarks file a disqualification's note goes to: one lost is the file's error
        // before the first lane is written, not in the middle of the heat.
        meetDatei<Meldetextsatz>(meet, ereignisDatei(wkdateien::Meldtext, event)).exists();
        SetProtocolOutdatedFlag(meet, event, 1);
        const int bahnen = wk.Bahnen;
        const qint64 erster = qint64(bahnen) * (heat - 1) + 1;
        // A heat file cut inside its last heat is read again, then it is the file's error:
        // the heat is never left out of the hand-over without a word.
        if (bahnen < 1) return mitZeiten ? nichtUebergeben(QStringLiteral("Der Wettkampf hat keine Bahnen.")) : r;
        const int laeufe = mitWiederholung([&] { return ganzeLaeufe(erg.readAll(), bahnen, erg.path()); });
        if (heat > laeufe)
            return mitZeiten ? nichtUebergeben(QStringLiteral("Wettkampf %1 hat %2; er wurde inzwischen neu gesetzt, geleert oder "
                                                              "umnummeriert.")
                                                   .arg(wk.WkNrAlpha.trimmed(), laeufe == 0   ? QStringLiteral("keine Läufe")
                                                                                : laeufe == 1 ? QStringLiteral("nur einen Lauf")
                                                                                              : QStringLiteral("nur %1 Läufe").arg(laeufe)))
                             : r;
        const auto staffel = meetDatei<Staffelsatz>(meet, ereignisDatei(wkdateien::Staffel, event));
        QStringList nichtGespeichert, ohneMeldung;
        const std::vector<IndexSatz> plaetze = RecordFile<IndexSatz>::split(mitWiederholung([&] { return erg.readRangeRaw(erster, bahnen); }));

        for (int L = 1; L <= std::min(bahnen, 10); ++L) {
            const int n = plaetze[size_t(L - 1)];
            // An empty lane (record 0 is the template) keeps nothing: a time or a
            // disqualification the console gave it is named.
            const bool zeit = L <= satz.BahnenBelegt && int8_t(satz.bahn(L).Kennung) != 0;
            if (n == 0) {
                if (zeit) ohneMeldung << QString::number(L);
                continue;
            }
            qint64 pos = -1;
            std::optional<Meldesatz> gelesen = ReadEntry(meet, event, n, &pos);
            if (!gelesen || pos <= 0) {
                if (zeit) ohneMeldung << QString::number(L);
                continue;
            }
            Staffelmeldung alt{*gelesen, {}};
            Staffelmeldung neu = alt;
            Meldesatz& m = neu.meldung;
            const char status = m.Status;
            if (status != ' ' && status != 'A' && status != 'D' && status != 'F' && status != 'k') continue;
            const int k = int8_t(satz.bahn(L).Kennung);
            if (k < 0) {
                m.Status = 'D';
                if (m.TextAngaben == 0) {
                    Meldetextsatz text{};
                    text.Zeile[0].set((QStringLiteral("\r\n(Uhrzeit der Bekanntgabe: ") + jetzt.toString(QStringLiteral("HH:mm")) +
                                       QStringLiteral(" Uhr)")).left(90));
                    const int nr = AppendEntryText(meet, event, text, 0);
                    if (nr > 0) m.TextAngaben = uint16_t(nr - 1);
                }
            } else if (k == 0) {
                // Without a result only an open or swum lane is reset; the office's
                // disqualifications, withdrawals and out-of-competition marks stay.
                if (status != ' ' && status != 'A') continue;
                m.Status = ' ';
                m.Endzeit.set(TimeText8(0));
                for (auto& z : m.ZZeit) z.set(TimeText8(0));
            } else {
                if (status != 'k') m.Status = 'A';
                m.Endzeit.set(TimeText8(satz.endzeit(L)));
                if (wk.Staffelteilnehmer == 0) {
                    const std::array<uint32_t, 61> lap = rundenDerBahn(satz, L);
                    const int s = alleRundenAlsZwischenzeiten ? int(satz.Runden) - 1 : int(wk.Zwischenzeiten);
                    const int schritt = s >= 0 ? int(satz.Runden) / (s + 1) : 0;
                    for (int i = 1; i <= 30; ++i)
                        m.ZZeit[size_t(i - 1)].set(TimeText8(i <= s ? runde(lap, i * schritt) : 0));
                } else {
                    relayZeiten(staffel, wk, satz, L, *gelesen, alt.beine, neu.beine);
                }
            }
            if (nachDemLesen) nachDemLesen(L);
            // The office corrects entries and relay members meanwhile: the entry and its
            // legs are written in one step only over what was read, so a disqualification,
            // a correction or a member another station saved is never overwritten.
            const Rueckschrieb art = mitWiederholung([&] {
                Staffelmeldung a = alt, b = neu;
                return schreibeStaffelmeldungUeberGelesenes(meldungen, pos, staffel, a, b, {});
            });
            if (art == Rueckschrieb::Abgewiesen) {
                const std::optional<Namensatz> wer = ReadSwimmer(meet, gelesen->Name);
                nichtGespeichert << QStringLiteral("Wettkampf %1, Lauf %2, Bahn %3").arg(wk.WkNrAlpha).arg(heat).arg(L) +
                                        (wer ? QStringLiteral(": ") + benennePerson(*wer) : QString());
            }
            else if (k > 0)
                r.ergebnis = true;
        }
        if (!nichtGespeichert.isEmpty()) {
            // Told once for the heat, without the success note beside it.
            r.ergebnis = false;
            r.fehler = textSatzInzwischenGeaendert(QStringLiteral("Nicht gespeichert:\n") + nichtGespeichert.join(u'\n'));
        }
        if (!ohneMeldung.isEmpty()) {
            const bool eine = ohneMeldung.size() == 1;
            const QString text = QStringLiteral("Wettkampf %1, Lauf %2: %3 %4 eine Zeit, aber keine Meldung (der Lauf wurde "
                                                "inzwischen neu gesetzt oder geleert); nicht übergeben, die Zeiten stehen weiter "
                                                "im Laufspeicher.")
                                     .arg(wk.WkNrAlpha.trimmed())
                                     .arg(heat)
                                     .arg(eine ? QStringLiteral("Bahn ") + ohneMeldung.front()
                                               : QStringLiteral("Die Bahnen ") + ohneMeldung.join(QStringLiteral(", ")),
                                          eine ? QStringLiteral("hat") : QStringLiteral("haben"));
            r.fehler = r.fehler.isEmpty() ? text : r.fehler + QStringLiteral("\n") + text;
        }

        if (AllHeatsSwum(meet, event)) r.sortiert = WriteSortRequest(meet, event, &r.fehler);
    } catch (const MeetIoError& e) {
        r.fehler = e.meldung();
        AddLogLine(QStringLiteral("Übergabe von Wettkampf %1, Lauf %2 abgebrochen: %3").arg(event).arg(heat).arg(e.meldung().simplified()),
                   ltError);
    }
    return r;
}

AbschnittEndeSatz neuerAbschnittEndeSatz() {
    AbschnittEndeSatz s{};
    s.ZeitAbschnitt.set(QStringLiteral("00:00"));
    s.ZeitVeranstaltung.set(QStringLiteral("00:00"));
    s.ZeitProtokoll.set(QStringLiteral("00:00"));
    // All 41 bytes blank, the length byte included (a text of 32 blanks).
    s.TextEinspruch.len = 32;
    std::memset(s.TextEinspruch.c, ' ', sizeof(s.TextEinspruch.c));
    return s;
}

bool WriteSectionEnd(const QString& meet, int wettkampf, const QTime& zeit, QString* fehler) {
    try {
        const int abschnitt = GetEventSection(meet, wettkampf);
        return WriteSectionEndTime(meet, abschnitt, wettkampf == GetEventCount(meet), zeit, fehler);
    } catch (const MeetIoError& e) {
        if (fehler) *fehler = e.meldung();
        AddLogLine(e.meldung().simplified(), ltError);
        return false;
    }
}

bool WriteSectionEndTime(const QString& meet, int abschnitt, bool letzterWettkampf, const QTime& zeit, QString* fehler,
                         const QTime& jetzt) {
    if (abschnitt < 1) return false;  // record 0 is the template
    try {
        const auto f = meetDatei<AbschnittEndeSatz>(meet, dateien::AbschnittEnde);
        if (!f.exists()) {
            AbschnittEndeSatz vorlage = neuerAbschnittEndeSatz();
            vorlage.ZeitProtokoll.set(ClockText(jetzt));
            mitWiederholung([&] { f.createIfMissing(vorlage); });
        }
        // The records up to the section's are added under the file's lock (Wellar's
        // protocol printout adds them too); the section's own is then changed in place.
        mitWiederholung([&] { fuelleAuf(f, qint64(abschnitt) + 1, [](qint64) { return neuerAbschnittEndeSatz(); }); });
        // The clock time alone, read and written under the file's lock: referees, texts
        // and times a protocol printout saves meanwhile stay.
        mitWiederholung([&] {
            aendereSatz(f, abschnitt, [&](Satzaenderung<AbschnittEndeSatz>& satz) {
                if (letzterWettkampf)
                    satz.feld(&AbschnittEndeSatz::ZeitVeranstaltung).set(ClockText(zeit));
                else
                    satz.feld(&AbschnittEndeSatz::ZeitAbschnitt).set(ClockText(zeit));
            });
        });
        return true;
    } catch (const MeetIoError& e) {
        if (fehler) *fehler = e.meldung();
        AddLogLine(QStringLiteral("Abschnittsende %1 nicht geschrieben: %2").arg(abschnitt).arg(e.meldung().simplified()), ltError);
        return false;
    }
}

} // namespace wellar::dovrak
