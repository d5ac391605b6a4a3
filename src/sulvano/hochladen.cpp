#include "hochladen.h"

#include "livezeilen.h"
#include "meetleser.h"

namespace wellar::sulvano {

using namespace livedb;

namespace {

// The failure text with the server's reason, when there is one.
QString mitGrund(const QString& text, const Verbindung& v) {
    return v.letzterFehler().isEmpty() ? text : text + QStringLiteral("\n\n(") + v.letzterFehler() + QLatin1Char(')');
}

VereinZeile vereinAus(const TBahn& b) {
    return {b.verein, b.vereinsname, b.vereinskurzname, b.nation, b.verband};
}

SchwimmerZeile schwimmerAus(const TBahn& b) {
    return {b.schwimmer, b.verein, b.familienname, b.vorname, b.jahrgang};
}

// The club, the swimmer or relay team, and (for relays) the members of a lane,
// once its row exists.
bool vereinUndSchwimmer(LiveSchreiber& w, const TBahn& b) {
    // A swimmer without a club is sent with club 0 and no club row.
    const bool ok = b.verein == 0 || w.verein(vereinAus(b));
    return w.schwimmer(schwimmerAus(b)) && ok;
}

bool staffel(LiveSchreiber& w, MeetLeser& leser, const EventSummary& e, const TBahn& b, int baId) {
    if (e.Staffelteilnehmer == 0) return true;
    bool ok = true;
    std::vector<int> positionen;
    const auto mitglieder = leser.staffelMitglieder(b, &positionen);
    for (size_t i = 0; i < mitglieder.size(); ++i) {
        const StaffelMitglied& m = mitglieder[i];
        ok = w.schwimmer({m.satzNr, m.verein, m.familienname, m.vorname, m.jahrgang}) && ok;
        ok = w.staffelMitglied(baId, m.satzNr, positionen[i]) && ok;
    }
    return ok;
}

// The start list of one event.
bool startliste(LiveSchreiber& w, MeetLeser& leser, SulvanoDialoge& d, int wk, int art) {
    bool vorhanden = false;
    if (!w.wettkampfVorhanden(wk, &vorhanden)) return false;
    if (!vorhanden) {
        d.fehler(QStringLiteral("Wettkampf nicht in Wettkampffolge gefunden!"));
        return false;
    }
    bool ok = w.setzeMeldeliste(wk, art);
    const EventSummary e = leser.readWKTitel(wk);
    const int laeufe = leser.GetAnzahlLaeufe(wk);
    for (int h = 1; h <= laeufe; ++h) {
        int lfId = 0;
        if (!w.laufZeile(wk, h, &lfId)) {
            ok = false;
            continue;
        }
        const Lauf lauf = leser.LeseLauf(wk, h);
        for (int platz = 1; platz <= int(lauf.size()); ++platz) {
            const TBahn& b = lauf[size_t(platz - 1)];
            if (!b.belegt()) {
                ok = w.loescheBahn(lfId, platz) && ok;
                continue;
            }
            ok = vereinUndSchwimmer(w, b) && ok;
            int baId = 0;
            if (!w.bahnMeldung(lfId, platz, b.schwimmer, b.meldezeit, &baId)) {
                ok = false;
                continue;
            }
            ok = staffel(w, leser, e, b, baId) && ok;
        }
    }
    return w.loescheLaeufeUeber(wk, laeufe) && ok;
}

// The results of one heat.
bool laufErgebnis(LiveSchreiber& w, MeetLeser& leser, int wk, int h, bool offiziell) {
    int lfId = 0;
    bool ok = w.laufZeile(wk, h, &lfId);
    if (ok) {
        const Lauf lauf = leser.LeseLauf(wk, h);
        const EventSummary e = leser.readWKTitel(wk);
        // Split times sent: for relays every leg's times but the last leg's end.
        const int n = e.Staffelteilnehmer == 0 ? e.Zwischenzeiten
                                               : (e.Zwischenzeiten + 1) * e.Staffelteilnehmer - 1;
        for (int platz = 1; platz <= int(lauf.size()); ++platz) {
            const TBahn& b = lauf[size_t(platz - 1)];
            if (!b.belegt()) continue;
            ok = vereinUndSchwimmer(w, b) && ok;
            const bool mitZeiten =
                b.status == scGeschwommen || b.status == scAusserKonkurrenz || b.status == scLeer;
            BahnErgebnis r;
            r.schwimmer = b.schwimmer;
            r.platz = b.status == scDisqualifiziert ? -1 : mitZeiten ? platzinlauf(lauf, platz) : 0;
            r.meldezeit = b.meldezeit;
            r.text = b.text;
            r.rekord = b.rekord;
            int baId = 0;
            if (!w.bahnErgebnis(lfId, platz, r, &baId)) {
                ok = false;
                continue;
            }
            if (mitZeiten) {
                const int abschnitt = e.Distanz / (n + 1);
                for (int k = 1; k <= n && k <= kMaxZwischenzeiten; ++k)
                    ok = w.zeit(baId, abschnitt * k, b.zwischenzeiten[size_t(k - 1)]) && ok;
                ok = w.zeit(baId, e.Distanz, b.endzeit) && ok;
            }
            ok = staffel(w, leser, e, b, baId) && ok;
        }
        if (ok) ok = w.setzeLaufErgebnisse(wk, h, 1);
    }
    return w.setzeUrkunden(wk, offiziell) && ok;
}

} // namespace

bool wkFolgeHochladen(const LiveSitzung& s, SulvanoDialoge& d, Fortschritt& f) {
    Verbindung v;
    bool ok = true;
    try {
        MeetLeser leser(s.meetFolder);
        const int n = leser.GetAnzahlWKs();
        if (!s.verbinde(v)) {
            d.fehler(mitGrund(QStringLiteral("Verbindung zu Datenbank konnte nicht hergestellt werden!"), v));
            return false;
        }
        LiveSchreiber w(v, s.einstellungen.prefix);
        f.LogStart(QStringLiteral("WK-Folge"));
        ok = w.loescheWertungen();
        for (int i = 1; i <= n; ++i) {
            f.ShowProgress(QStringLiteral("WKF"), i, n);
            const EventSummary e = leser.readWKTitel(i);
            const TGetStrokeResult lage = getStroke(e.StreckenTitel);
            ok = w.wettkampf({i, e.WkNrAlpha, QString(lage.lage), lage.rest, e.Distanz, QString(e.Geschlecht).toLower(),
                              e.Staffelteilnehmer, e.Vorlauf},
                             s.variante) &&
                 ok;
            if (!ok) break;
            for (const Wertungsangabe& kat : e.Wertung) {
                const Wertungskonservensatz k = leser.readwertung(kat.konserve);
                ok = w.wertungskonserve({kat.konserve, jahrAlsZahl(k.jung.text()), jahrAlsZahl(k.alt.text()),
                                         bool(k.Einzelwertung), bool(k.Serientitel), k.Gruppentitel.text()});
                ok = w.wertung({kat.konserve, i, kat.druckBisPlatz, jahrAlsZahl(kat.jung), jahrAlsZahl(kat.alt)}) &&
                     ok;
                if (!ok) break;
            }
            if (!ok) break;
        }
        f.LogDone();
    } catch (const MeetIoError& fehler) {
        f.ClearProgress();
        d.fehler(fehler.meldung());
        return false;
    }
    if (!ok) d.fehler(mitGrund(QStringLiteral("WK-Folge konnte nicht exportiert werden!"), v));
    else if (!s.still) d.information(QStringLiteral("WK-Folge erfolgreich exportiert!"));
    v.schliesse();
    f.ClearProgress();
    return ok;
}

bool meldeergebnisHochladen(const LiveSitzung& s, const MeldeergebnisAuswahl& a, SulvanoDialoge& d, Fortschritt& f) {
    f.LogStart((a.art == 1 ? QStringLiteral("ML, ") : QStringLiteral("ME, ")) + a.vonText + QStringLiteral(" - ") +
               a.bisText);
    Verbindung v;
    bool ok = true;
    try {
        MeetLeser leser(s.meetFolder);
        ok = s.verbinde(v);
        LiveSchreiber w(v, s.einstellungen.prefix);
        for (int i = a.vonWk; ok && i <= a.bisWk; ++i) {
            ok = startliste(w, leser, d, i, a.art);
            f.ShowProgress(QStringLiteral("ME"), i - a.vonWk + 1, a.bisWk - a.vonWk + 1);
        }
    } catch (const MeetIoError& fehler) {
        f.ClearProgress();
        d.fehler(fehler.meldung());
        return false;
    }
    f.LogDone();
    if (!ok) d.fehler(mitGrund(QStringLiteral("Meldeergebnis konnte nicht exportiert werden!"), v));
    else if (!s.still) d.information(QStringLiteral("Meldeergebnis erfolgreich exportiert!"));
    v.schliesse();
    f.ClearProgress();
    return ok;
}

bool ergebnisseHochladen(const LiveSitzung& s, const ErgebnisAuswahl& a, SulvanoDialoge& d, Fortschritt& f) {
    const QString freigabe = a.offiziell ? QStringLiteral("Offiziell") : QStringLiteral("Vorab");
    Verbindung v;
    bool ok = true;
    try {
        MeetLeser leser(s.meetFolder);
        const bool verbunden = s.verbinde(v);
        LiveSchreiber w(v, s.einstellungen.prefix);
        if (!a.kompletterWk) {
            f.LogStart(QStringLiteral("ERG, %1 Lf %2 - %3 %4").arg(a.vonWk).arg(a.vonLauf).arg(a.bisLauf).arg(freigabe));
            // An event without heats offers no heat: nothing to send (no heat 0).
            for (int h = qMax(1, a.vonLauf); h <= a.bisLauf; ++h) {
                f.ShowProgress(QStringLiteral("ERG"), h - qMax(1, a.vonLauf) + 1, a.bisLauf - qMax(1, a.vonLauf) + 1);
                if (ok) ok = verbunden && laufErgebnis(w, leser, a.vonWk, h, a.offiziell);
            }
        } else {
            f.LogStart(QStringLiteral("ERG, ") + a.vonText + QStringLiteral(" - ") + a.bisText + QLatin1Char(' ') +
                       freigabe);
            for (int e = a.vonWk; e <= a.bisWk; ++e) {
                const int laeufe = leser.GetAnzahlLaeufe(e);
                for (int h = 1; h <= laeufe; ++h) {
                    f.ShowProgressEventHeat(QStringLiteral("ERG"), e - a.vonWk + 1, a.bisWk - a.vonWk + 1, h, laeufe);
                    if (ok) ok = verbunden && laufErgebnis(w, leser, e, h, a.offiziell);
                }
            }
        }
        f.LogDone();
    } catch (const MeetIoError& fehler) {
        f.ClearProgress();
        d.fehler(fehler.meldung());
        return false;
    }
    f.ClearProgress();
    if (!ok) d.fehler(mitGrund(QStringLiteral("Daten konnten nicht exportiert werden!"), v));
    else if (!s.still) d.information(QStringLiteral("Daten erfolgreich exportiert!"));
    v.schliesse();
    return ok;
}

} // namespace wellar::sulvano
