// Places, points, ENM marks, club values and record marks of the sorted protocols.
// Every event is read once; its passes (each scoring category, each year with
// single-year scoring, each handicap class) run over the records in memory, and
// each changed entry and club is written once at the end of the event.
#include "protokollsortierung.h"

#include "begriffe.h"
#include "hinweis.h"
#include "lesepuffer.h"
#include "satzvergabe.h"
#include "satzweise.h"
#include "satzzugriff.h"
#include "staffelbeine.h"
#include "pflichtzeiten.h"
#include "personen.h"
#include "punkte.h"
#include "rekorde.h"
#include "ergebnisgruppe.h"
#include "wertungsgeschlecht.h"
#include "wettkampftitel.h"
#include "wktitel.h"

#include <QApplication>

#include <array>
#include <cstring>
#include <set>

namespace wellar {

namespace {

const QString kVierBlanks = QStringLiteral("    ");

bool istPunkteArt(char a) {
    return (a >= '1' && a <= '5') || a == 'D' || a == 'F' || (a >= 'L' && a <= 'Q') || a == 'Z' || (a >= 'a' && a <= 'e') ||
           (a >= 'g' && a <= 'k');
}

QString jahrOderSonst(const JahrText& j, const char* offen, const char* ersatz) {
    const QString t = j.text();
    return t == QString::fromUtf8(offen) ? QString::fromLatin1(ersatz) : t;
}

// Splits a record check result at its gaps of four blanks: the first code, and the
// further codes joined by "; ".
void teileRekorde(const QString& r, PStr<4>& haupt, PStr<70>& weitere) {
    if (r.isEmpty()) return;
    const int gap = int(r.indexOf(kVierBlanks));
    if (gap < 0) {
        haupt.setPadded(r.left(4));
        return;
    }
    haupt.setPadded(r.left(gap).left(4));
    QString rest = r.mid(gap + 4);
    while (rest.startsWith(QLatin1Char(' '))) rest.remove(0, 1);
    weitere.setPadded(rest.replace(kVierBlanks, QStringLiteral("; ")).left(70));
}

bool istLeer(const PStr<4>& p) { return p.text() == kVierBlanks; }

// The first leg's event: "4x100 m Lagen" gives "100 m Rücken".
QString ersteStreckeName(const QString& name) {
    const int m = int(name.indexOf(QStringLiteral(" m ")));
    QString strecke = (m >= 0 ? name.left(m) : name).trimmed();
    while (strecke.contains(QLatin1Char('x'))) strecke.remove(0, 1);
    QString lage = QStringLiteral("Sonderstrecke");
    if (name.contains(QStringLiteral("Freistil")))
        lage = QStringLiteral("Freistil");
    else if (name.contains(QStringLiteral("Brust")))
        lage = QStringLiteral("Brust");
    else if (name.contains(QStringLiteral("Rücken")))
        lage = QStringLiteral("Rücken");
    else if (name.contains(QStringLiteral("Schmetterling")))
        lage = QStringLiteral("Schmetterling");
    else if (name.contains(QStringLiteral("Lagen")))
        lage = QStringLiteral("Rücken");
    return (strecke + QStringLiteral(" m ") + lage).left(40);
}

} // namespace

struct Protokollsortierung::EventDaten {
    int e = 0;
    WkTitelSatz wk;
    bool staffel = false;
    std::vector<uint16_t> protokoll;
    std::vector<Meldesatz> meldungen;
    std::optional<Staffelbeine> staffeln;
    VeranstaltungOptSatz optionen;
    int slot = 0;
    const WkWertung* w = nullptr;
    Wertungskonservensatz k;
    bool punkteDruck = false;
    QString key1, key2;
};

struct Protokollsortierung::Pass {
    QString von, bis;  // years of the pass, four-character texts
    int druckPlatz = 1;
    int platz = 0;
    int vorherigerPlatz = 0;
    QString letzteZeit = QStringLiteral(" 0:00,00");
    int letzteZE = 0;
    double letztePunkte = -1;
    bool neuerPlatz = false;
    int wertendeAnzahl = 0;
    int letzterWertenderPlatz = 0;
    int wertenderPlatz = 0;
    std::vector<int> vereinZaehler;
    std::vector<bool> vereinUngueltig;
    QString key3;
};

QString Protokollsortierung::klassenName(int klasse) const {
    return klasse >= 0 && klasse < int(klassen_.size()) ? klassen_[size_t(klasse)] : QString();
}

// Entry r of the event's protocol; one beyond the entry file is the file error.
const Meldesatz& Protokollsortierung::meldungAus(const EventDaten& d, size_t r) const {
    if (r >= d.meldungen.size()) throw hinterDemDateiende(meet_.meldungDatei().path(), qint64(r));
    return d.meldungen[r];
}

bool Protokollsortierung::GehoertZurWertung(const EventDaten& d, const Pass& pass, int nameNr) const {
    static const Namensatz leer;
    const Namensatz* n = name(nameNr);
    return ergebnisgruppe(d.wk, d.w ? d.slot : 0, pass.von, pass.bis, HandicapVon, HandicapBis).enthaelt(n ? *n : leer);
}

void Protokollsortierung::LegePlatzierungenFest(bool prSortiertNachPunkten) {
    struct Cursor {
        Cursor() {
            if (qApp) QApplication::setOverrideCursor(Qt::WaitCursor);
        }
        ~Cursor() {
            if (qApp) QApplication::restoreOverrideCursor();
        }
    } cursor;
    vereine_ = meet_.vereineDatei().readAll();
    for (int e = von_; e <= bis_; ++e) {
        meldeFortschritt(e);
        meet_.AssignEventFiles(e);
        const WkTitelSatz wk = meet_.wkTitelDatei().read(e);
        if (prSortiertNachPunkten && !wk.SortiertNachPunkten) continue;
        // The record checks of the event's entries read their lists once; no copy
        // outlives the event.
        Lesepuffer lesen;
        platziereWettkampf(e, prSortiertNachPunkten);
    }
}

void Protokollsortierung::platziereWettkampf(int e, bool punkte) {
    EventDaten d;
    d.e = e;
    d.wk = meet_.wkTitelDatei().read(e);
    d.staffel = uint16_t(d.wk.Staffelteilnehmer) > 0;
    const auto optDatei = meet_.optDatei();
    d.optionen = optDatei.exists() && optDatei.count() > 0 ? meet_.optionenSatz() : standardOptionen();
    if (auto it = protokolle_.find(e); it != protokolle_.end()) {
        d.protokoll = it->second;
    } else {
        const auto datei = meet_.protokolDatei();
        if (datei.exists())
            for (const IndexSatz& i : datei.readAll()) d.protokoll.push_back(uint16_t(i));
    }
    if (d.protokoll.empty()) d.protokoll.push_back(0);
    const auto meldDatei = meet_.meldungDatei();
    const QByteArray roh = meldDatei.readRangeRaw(0, meldDatei.count());
    gelesen(e, roh);
    d.meldungen = RecordFile<Meldesatz>::split(roh);
    std::vector<QByteArray> vereineVorher;
    vereineVorher.reserve(vereine_.size());
    for (const Vereinssatz& v : vereine_) vereineVorher.push_back(recordBytes(v));

    const bool speicher = e >= 1 && e <= kMaxEventsSpeicher;
    if (speicher)
        for (Vereinssatz& v : vereine_) v.Speicher[size_t(e - 1)] = 0.0;
    for (Meldesatz& m : d.meldungen)
        for (MeldeWertung& w : m.Wertung) {
            w.Platz = 0;
            w.ENM = 0;
            if (!punkte) w.Punkte = 0.0;
        }

    auto& haken = protokollSortierHaken();
    const bool siegerehrung = haken.storeCeremonyPlaces || haken.clearCeremonyEntry;
    if (siegerehrung) {
        d.key1 = siegerehrungsSchluessel(e, d.wk.WkNrAlpha.text());
        d.key2 = BuildEventTitle(meet_, d.wk, true);
    }
    const Zeitform form = zeitform(freiwasser_);

    for (int s = 1; s <= kMaxWertungen; ++s) {
        const WkWertung& w = d.wk.wertung(s);
        const int konserve = int16_t(w.KonservenNr);
        if (konserve < 0) continue;
        d.slot = s;
        d.w = &w;
        d.k = satzAus(konserven_, konserve, meet_.wertungDatei().path());
        d.punkteDruck = d.k.PunkteDruck && !punkte;
        const QString alt = jahrOderSonst(d.k.alt, "u.ä.", "1890");
        const QString jung = jahrOderSonst(d.k.jung, "u.j.", "2110");
        QString bis = jung;
        QString von = d.k.Einzelwertung ? jung : alt;
        const bool trennen = uint8_t(d.wk.trenneHandicaps) != 0 && w.HandicapTrennung;

        // Classes that need a pass of their own.
        std::array<bool, kHandicapKlassenJeByte> klasseNoetig{};
        if (trennen) {
            for (size_t p = 1; p < d.protokoll.size(); ++p) {
                const uint16_t r = d.protokoll[p];
                if (r == 0) continue;
                const Namensatz* n = name(uint16_t(meldungAus(d, r).Name));
                if (!n) continue;
                const int c = handicapKlasse(*n, uint8_t(d.wk.trenneHandicaps));
                if (!handicapKlasseZugelassen(w, c)) continue;
                if (c >= 0 && c < kHandicapKlassenJeByte) klasseNoetig[size_t(c)] = true;
            }
        }

        for (int jahrPass = 0; jahrPass < 400; ++jahrPass) {
            HandicapVon = 0;
            HandicapBis = trennen ? 0 : 75;
            do {
                Pass pass;
                pass.von = von;
                pass.bis = bis;
                if (d.k.Einzelwertung) {
                    pass.key3 = TranslateTerm(meet_, QStringLiteral("Jahrgang")) + QLatin1Char(' ') + von;
                } else if (d.k.Serientitel) {
                    const QString jgs = TranslateTerm(meet_, QStringLiteral("Jahrgänge"));
                    if (von == QLatin1String("1890") && bis == QLatin1String("2110"))
                        pass.key3.clear();
                    else if (von == QLatin1String("1890"))
                        pass.key3 = jgs + QLatin1Char(' ') + bis + QLatin1Char(' ') + TranslateTerm(meet_, QStringLiteral("u.ä."));
                    else if (bis == QLatin1String("2110"))
                        pass.key3 = jgs + QLatin1Char(' ') + von + QLatin1Char(' ') + TranslateTerm(meet_, QStringLiteral("u.j."));
                    else
                        pass.key3 = jgs + QLatin1Char(' ') + von + QLatin1Char('-') + bis;
                } else {
                    pass.key3 = d.k.Gruppentitel.text();
                }
                pass.key3 = titelMitGeschlecht(pass.key3, wertungsGeschlecht(w), [this](const QString& t) { return TranslateTerm(meet_, t); });
                if (trennen) {
                    while (HandicapVon < kHandicapKlassenJeByte && !klasseNoetig[size_t(HandicapVon)]) {
                        ++HandicapVon;
                        ++HandicapBis;
                    }
                    if (HandicapBis >= kHandicapKlassenJeByte) break;
                    if (HandicapVon != 0) pass.key3 += QStringLiteral("   ") + klassenName(HandicapVon);
                }
                SiegerehrungEintrag se;
                se.Schluessel1 = d.key1;
                se.Schluessel2 = d.key2;
                se.Schluessel3 = pass.key3;
                if (haken.clearCeremonyEntry) haken.clearCeremonyEntry(meet_, se);

                pass.vereinZaehler.assign(vereine_.size(), 0);
                pass.vereinUngueltig.assign(vereine_.size(), false);
                for (size_t p = 1; p < d.protokoll.size(); ++p) {
                    const uint16_t r = d.protokoll[p];
                    if (r == 0) {
                        ++pass.platz;
                        ++pass.vorherigerPlatz;
                        ++pass.druckPlatz;
                        continue;
                    }
                    meldungAus(d, r);  // a number beyond the entry file is the file error
                    Meldesatz& m = d.meldungen[r];
                    if (!DruckeProtokollzeile(d, pass, int(p), m, punkte)) continue;
                    const int platz = uint16_t(m.Wertung[size_t(s - 1)].Platz);
                    if (platz < 1 || platz > 3 || !haken.storeCeremonyPlaces) continue;
                    static const Namensatz leer;
                    const Namensatz* n = name(uint16_t(m.Name));
                    const size_t vnr = n ? uint16_t(n->Verein) : 0;
                    se.Platz = platz;
                    se.Name = FormatPersonName(meet_, n ? *n : leer, true);
                    se.Verein = vereinSatz(vnr).Langname.text();
                    se.Leistung = (FormatTimeForOutput(m.Endzeit.text(), form, true).trimmed().left(20) + QLatin1Char(' ') +
                                   TranslateTerm(meet_, freiwasser_ ? QStringLiteral("Stunden") : QStringLiteral("Minuten")))
                                      .left(20);
                    haken.storeCeremonyPlaces(meet_, se);
                }
                if (speicher)
                    for (size_t v = 0; v < pass.vereinUngueltig.size(); ++v)
                        if (pass.vereinUngueltig[v]) vereine_[v].Speicher[size_t(e - 1)] = -1.0;
                ++HandicapVon;
                ++HandicapBis;
            } while (trennen && HandicapBis < kHandicapKlassenJeByte);
            bis = QString::number(bis.toInt() - 1);
            von = QString::number(von.toInt() - 1);
            if (von < alt) break;
        }
    }

    // Each changed record in place, the file opened once for all of them. A record
    // another workstation wrote since the read keeps its content, and the protocol
    // mark is set under the same lock: cleared only when nobody wrote meanwhile.
    std::vector<std::pair<qint64, QByteArray>> geaendert;
    const qint64 groesse = qint64(sizeof(Meldesatz));
    for (size_t r = 0; r < d.meldungen.size(); ++r) {
        QByteArray b = recordBytes(d.meldungen[r]);
        if (std::memcmp(b.constData(), roh.constData() + qint64(r) * groesse, size_t(groesse)) != 0)
            geaendert.emplace_back(qint64(r), std::move(b));
    }
    if (vorDemSchreiben) vorDemSchreiben(e);
    // The clubs' values first: the protocol mark goes with the entries, last.
    schreibeVereinswerte(e, vereineVorher);
    schreibeMeldungen(e, meldDatei, roh, geaendert, [&] { setzeProtokollSperre(meet_, e, veraltet_.count(e) ? 1 : 0); });
}

void Protokollsortierung::schreibeVereinswerte(int e, const std::vector<QByteArray>& vorher) {
    std::vector<size_t> geaendert;
    for (size_t v = 0; v < vereine_.size(); ++v)
        if (recordBytes(vereine_[v]) != vorher[v]) geaendert.push_back(v);
    if (geaendert.empty() || e < 1 || e > kMaxEventsSpeicher) return;
    const auto datei = meet_.vereineDatei();
    // A club edited elsewhere meanwhile keeps that edit: only the event's value goes in.
    const std::set<size_t> zuSchreiben(geaendert.begin(), geaendert.end());
    aendereSaetze(datei, [&](Satzaenderung<Vereinssatz>& s, qint64 v) {
        if (!zuSchreiben.count(size_t(v))) return;
        s.feld(&Vereinssatz::Speicher)[size_t(e - 1)] = vereine_[size_t(v)].Speicher[size_t(e - 1)];
        vereine_[size_t(v)] = s.jetzt();
    });
}

bool Protokollsortierung::DruckeProtokollzeile(EventDaten& d, Pass& pass, int p, Meldesatz& m, bool punkte) {
    const int nameNr = uint16_t(m.Name);
    if (!GehoertZurWertung(d, pass, nameNr)) return false;
    static const Namensatz leer;
    const Namensatz* np = name(nameNr);
    const Namensatz& sw = np ? *np : leer;
    const size_t vnr = uint16_t(sw.Verein);
    Vereinssatz* verein = &vereinSatz(vnr);
    const int s = d.slot;
    const WkWertung& w = *d.w;
    MeldeWertung& mw = m.Wertung[size_t(s - 1)];
    mw.Platz = 0;
    if (!punkte) mw.Punkte = 0.0;
    mw.ENM = 0;

    rekordSchritt(d, m);

    const char status = char(m.Status);
    const Zeitform form = zeitform(freiwasser_);
    const QString zeit = m.Endzeit.text();
    const bool platzierbar =
        status == 'A' || (status == 'B' && FormatTimeForOutput(zeit, form, false).trimmed() != QLatin1String("99:59:59,99"));
    if (platzierbar) {
        if (punkte) {
            const double pk = double(mw.Punkte);
            if (pk != pass.letztePunkte) {
                pass.letztePunkte = pk;
                pass.vorherigerPlatz = pass.platz;
                pass.platz = pass.druckPlatz;
                pass.neuerPlatz = true;
            } else {
                pass.neuerPlatz = false;
            }
        } else {
            auto eigenerPlatz = [&] {
                pass.letzteZeit = zeit;
                pass.letzteZE = uint8_t(m.ZE);
                pass.vorherigerPlatz = pass.platz;
                pass.platz = pass.druckPlatz;
                pass.neuerPlatz = true;
            };
            if (zeit != pass.letzteZeit) {
                eigenerPlatz();
            } else if (pass.neuerPlatz) {
                if (pass.letzteZE == 0 || int(uint8_t(m.ZE)) == pass.letzteZE) {
                    pass.neuerPlatz = false;
                } else {
                    // Equal time, other mark: a later equal time with a mark seen
                    // before means the judges could not separate them.
                    int z = uint8_t(m.ZE);
                    bool wiederholt = false;
                    for (size_t q = size_t(p) + 1; q < d.protokoll.size(); ++q) {
                        const uint16_t r = d.protokoll[q];
                        if (r == 0) break;
                        const Meldesatz& o = meldungAus(d, r);
                        if (o.Endzeit.text() != pass.letzteZeit) break;
                        if (GehoertZurWertung(d, pass, uint16_t(o.Name)) && int(uint8_t(o.ZE)) == z) {
                            wiederholt = true;
                            break;
                        }
                        z = uint8_t(o.ZE);
                    }
                    if (wiederholt)
                        pass.neuerPlatz = false;
                    else
                        eigenerPlatz();
                }
            }
        }
        mw.Platz = uint16_t(pass.platz);
    }

    for (auto& z : m.ZZeit)
        if (z.text() == QLatin1String("  :  ,  ")) z.set(QStringLiteral(" 0:00,00"));

    const char art = char(w.Punktewertung);
    const int bisPlatz = uint8_t(w.BegrenzungWertung);
    const int proVerein = uint8_t(w.BegrenzungVerein);
    const bool vereinKeine = verein && verein->keinePunkte;
    auto zaehle = [&] {
        if (!vereinKeine && !sw.keinePunkte && vnr < pass.vereinZaehler.size()) ++pass.vereinZaehler[vnr];
    };
    auto wertet = [&] {
        const int zaehler = vnr < pass.vereinZaehler.size() ? pass.vereinZaehler[vnr] : 0;
        return (bisPlatz == 0 || pass.platz <= bisPlatz) && (proVerein == 0 || zaehler <= proVerein) && !vereinKeine &&
               !sw.keinePunkte && !m.keinePunkte;
    };
    if (d.punkteDruck) {
        if (istPunkteArt(art) && status == 'A') {
            zaehle();
            if (wertet()) {
                if (pass.platz != pass.vorherigerPlatz) ++pass.wertendeAnzahl;
                const char g = d.staffel ? char(d.wk.Geschlecht) : char(sw.Geschlecht);
                int eintrag = int(uint8_t(w.PktWertungZusatz.code())) - '0';
                if (eintrag < 0 || eintrag > 16) eintrag = 0;
                const QString klasse = klassenName(handicapKlasse(sw, eintrag));
                int platz = pass.platz;
                if (proVerein != 0 && art >= '1' && art <= '5') {
                    if (int(uint16_t(mw.Platz)) != pass.letzterWertenderPlatz) {
                        pass.wertenderPlatz = pass.wertendeAnzahl;
                        pass.letzterWertenderPlatz = uint16_t(mw.Platz);
                    }
                    platz = pass.wertenderPlatz;
                }
                // Without a base time the category scores nothing; the run names the event.
                if (basiszeitFehlt(meet_, d.wk, s, g)) ohneBasiszeit_.insert(d.e);
                mw.Punkte = ComputeAgePoints(meet_, d.wk, platz, zeit, sw.Jahrgang.text(), g, klasse, s);
            }
        } else if (art == 'Z' && status != 'A') {
            zaehle();
            if (wertet()) {
                if (pass.platz != pass.vorherigerPlatz) ++pass.wertendeAnzahl;
                if (vnr < pass.vereinUngueltig.size()) pass.vereinUngueltig[vnr] = true;
            }
        }
    }

    if (d.k.ENM) {
        bool vermerk = false;
        QString T;
        auto langsamer = [&](const QString& a, const QString& b) { return w.ENMErreichen ? a > b : a >= b; };
        if (status == 'A' && pass.platz >= int(uint8_t(w.ENMPlatz))) {
            const QString enm = w.ENMZeit.text();
            const bool ausDatei = enm.startsWith(QStringLiteral("File "));
            T = ausDatei ? enmZeit(d, w, sw, uint8_t(d.wk.trenneHandicaps) != 0 && w.HandicapTrennung) : enm;
            if (freiwasser_)
                vermerk = langsamer(FormatTimeForOutput(zeit, form, false), ausDatei ? T : FormatTimeForOutput(T, form, false));
            else
                vermerk = langsamer(zeit, T);
        }
        if ((status == 'D' && w.ENMbeiDisqu) || (status == 'N' && w.ENMbeiNAST) ||
            (status == 'Z' && (w.ENMAbmeldung || w.ENMglobaleAbmeldung)) || (status == 'F' && w.ENMbeiAufgabe) ||
            (status == 'U' && w.ENMbeiUeberschreitung))
            vermerk = true;
        if (sw.Abmeldung && status == 'Z') vermerk = w.ENMglobaleAbmeldung;
        if (vermerk) {
            const int aeltester = jahrOderSonst(w.ENMAlt, "u.ä.", "1890").toInt();
            const int juengster = jahrOderSonst(w.ENMJung, "u.j.", "2101").toInt();
            bool zahl = false;
            int y = sw.Jahrgang.text().trimmed().toInt(&zahl);
            if (!zahl) y = 2101;
            if (char(d.optionen.negativeENMGrenze) == 'J') {
                if (!(aeltester == 1890 && juengster == 2101) && aeltester <= y && y <= juengster) vermerk = false;
            } else if (y < aeltester || y > juengster) {
                vermerk = false;
            }
        }
        if (vermerk && QStringLiteral("DFNUZ").contains(QLatin1Char(status))) {
            for (int f = 1; f < s; ++f)
                if (uint8_t(m.Wertung[size_t(f - 1)].ENM) != 0) {
                    vermerk = false;
                    break;
                }
        }
        if (vermerk && status == 'A' && langsamer(zeit, T)) {
            if (w.ENMohnePlatz) mw.Platz = 0;
            if (w.ENMohneENM) vermerk = false;
        }
        mw.ENM = vermerk ? 1 : 0;
    }

    if (d.k.PunkteSpeichern && status == 'A' && verein && d.e >= 1 && d.e <= kMaxEventsSpeicher) {
        Real48& feld = verein->Speicher[size_t(d.e - 1)];
        double v = double(feld);
        if (v >= 0) {
            if (art == 'Z') {
                v += double(mw.Punkte);
                mw.Punkte = 0.0;
            } else if (istPunkteArt(art)) {
                v += double(mw.Punkte);
            }
        }
        if (istPunkteArt(art)) feld = v;
    }
    ++pass.druckPlatz;
    return true;
}

QString Protokollsortierung::enmZeit(EventDaten& d, const WkWertung& w, const Namensatz& n, bool klasseTrennen) {
    const QString klasse = klasseTrennen ? klassenName(handicapKlasse(n, uint8_t(d.wk.trenneHandicaps))) : QString();
    const QString g = QString(QChar::fromLatin1(char(n.Geschlecht)));
    const QString schluessel = d.wk.WkNrAlpha.text() + QLatin1Char('#') + w.ENMZeit.text() + QLatin1Char('#') +
                               n.Jahrgang.text() + QLatin1Char('#') + g + QLatin1Char('#') + klasse;
    if (auto it = enmZeiten_.find(schluessel); it != enmZeiten_.end()) return it->second;
    FilterQualifyingTimesBySwimmer(meet_, d.wk.WkNrAlpha.text(), w.ENMZeit.text(), n.Jahrgang.text(), g, klasse);
    const QString t = GetQualifyingTimeField(meet_, 0, 4);
    enmZeiten_[schluessel] = t;
    return t;
}

void Protokollsortierung::rekordSchritt(EventDaten& d, Meldesatz& m) {
    const bool loeschen = opt_.CheckRekordeLoeschen;
    if (char(m.Status) != 'A') {
        if (loeschen) {
            m.Rekord.setPadded(QString());
            m.RekordSt.setPadded(QString());
            m.weitereRekorde.setPadded(QString());
            m.weitereRekordeSt.setPadded(QString());
        }
        return;
    }
    static const Namensatz leer;
    const int nameNr = uint16_t(m.Name);
    const Namensatz* np = name(nameNr);
    const Namensatz& sw = np ? *np : leer;
    const PStr<4> altRekord = m.Rekord, altRekordSt = m.RekordSt;
    const PStr<70> altWeitere = m.weitereRekorde, altWeitereSt = m.weitereRekordeSt;
    const int t = uint8_t(d.wk.trenneHandicaps);
    auto klasseVon = [&](const Namensatz& n) {
        const int c = handicapKlasse(n, t);
        return c != 0 ? klassenName(c) : QString();
    };
    const auto key = std::make_pair(d.e, int(uint16_t(m.SatzNr)));
    const auto staffelnLesen = [&]() -> const Staffelbeine& {
        if (!d.staffeln) d.staffeln.emplace(meet_.staffelDatei(), int(uint16_t(d.wk.Staffelteilnehmer)));
        return *d.staffeln;
    };
    QString r;
    const bool neu = !rekorde_.count(key);
    if (neu) {
        const char g = d.staffel ? char(d.wk.Geschlecht) : char(sw.Geschlecht);
        // A relay's team record has no year: the records check takes its members'
        // years (none when a member is missing, then only lists without age limits).
        QStringList jahrgaenge;
        if (d.staffel) {
            // No legs (StaffelAbNr 0): no years; a leg beyond Staffel.NNN is the file error.
            for (const Staffelsatz& bein : staffelnLesen().von(m)) {
                const Namensatz* mp = name(uint16_t(bein.Name));
                if (!mp) {
                    jahrgaenge.clear();
                    break;
                }
                jahrgaenge << mp->Jahrgang.text();
            }
        }
        rekorde_[key] = CheckRecords(meet_, d.wk, d.e, m.Endzeit.text(), sw.Jahrgang.text(), g, klasseVon(sw), nameNr, false,
                                     nullptr, &rekordpruefung_, d.staffel ? &jahrgaenge : nullptr)
                            .trimmed();
    }
    r = rekorde_[key];
    m.Rekord.setPadded(QString());
    m.weitereRekorde.setPadded(QString());
    if (!d.staffel) {
        m.RekordSt.setPadded(QString());
        m.weitereRekordeSt.setPadded(QString());
    }
    teileRekorde(r, m.Rekord, m.weitereRekorde);
    const Zeitform form = zeitform(freiwasser_);
    const size_t vnr = uint16_t(sw.Verein);
    const QString verein = vereinSatz(vnr).Bezeichnung.text();
    auto& schalter = protokollschalter();
    if (istLeer(m.Rekord)) {
        if (!loeschen) {
            m.Rekord = altRekord;
            m.weitereRekorde = altWeitere;
        }
    } else if (neu && schalter.RekordHinweisAktiv) {
        const QString text = QStringLiteral("N E U E R   R E K O R D :\n\n") + sw.Vorname.text() + QLatin1Char(' ') +
                             sw.Familienname.text() + QStringLiteral("\n( ") + verein + QStringLiteral(" )\nWettkampf ") +
                             d.wk.WkNrAlpha.text() + QStringLiteral("   ") + FormatTimeForOutput(m.Endzeit.text(), form, true) +
                             QStringLiteral("\n>>>   ") + m.Rekord.text() + QStringLiteral("   <<<\n\n") +
                             QStringLiteral("[ Ignorieren  =  Hinweis deaktivieren ]");
        if (ZeigeMeldung(text, 2, 1, skOK, skIgnorieren, 0, 0, 'I', 3, mrOK, true) == mrIgnorieren)
            schalter.RekordHinweisAktiv = false;
    }

    if (!d.staffel || char(d.wk.Geschlecht) == 'X') return;
    // A relay without recorded members has no start swimmer.
    const Staffelsatz* erster = staffelnLesen().bein(m, 1);
    const Staffelsatz st = erster ? *erster : Staffelsatz{};
    const size_t zi = std::min<size_t>(uint8_t(d.wk.Zwischenzeiten), 30);
    const QString zeit = st.Zeiten[zi].text().left(30);
    const Namensatz* mp = name(uint16_t(st.Name));
    const Namensatz& mitglied = mp ? *mp : leer;
    QString rSt;
    const bool neuSt = !rekordeSt_.count(key);
    if (neuSt) {
        WkTitelSatz strecke = d.wk;
        strecke.Name.set(ersteStreckeName(d.wk.Name.text()));
        rekordeSt_[key] = CheckRecords(meet_, strecke, d.e, zeit, mitglied.Jahrgang.text(), char(mitglied.Geschlecht),
                                       klasseVon(mitglied), uint16_t(st.Name), false, nullptr, &rekordpruefung_)
                              .trimmed();
    }
    rSt = rekordeSt_[key];
    m.RekordSt.setPadded(QString());
    m.weitereRekordeSt.setPadded(QString());
    teileRekorde(rSt, m.RekordSt, m.weitereRekordeSt);
    if (!istLeer(m.RekordSt)) {
        if (neuSt) {
            const QString codes = rSt.contains(kVierBlanks) ? m.weitereRekordeSt.trimmed() : rSt;
            ZeigeMeldung(QStringLiteral("N E U E R   R E K O R D :\n\n") + mitglied.Vorname.text() + QLatin1Char(' ') +
                             mitglied.Familienname.text() + QStringLiteral("\n( ") + verein + QStringLiteral(" )\nWettkampf ") +
                             d.wk.WkNrAlpha.text() + QStringLiteral("   ") + FormatTimeForOutput(zeit, form, true) +
                             QStringLiteral("\n>>>   ") + codes + QStringLiteral("   <<<"),
                         1, 1, skOK, 0, 0, 0, 'I', 3, mrOK, true);
        }
    } else if (!loeschen) {
        m.RekordSt = altRekordSt;
        m.weitereRekordeSt = altWeitereSt;
    }
}

} // namespace wellar
