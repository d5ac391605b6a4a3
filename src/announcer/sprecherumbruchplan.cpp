#include "sprecherumbruchplan.h"

#include "sprecherergebnishilfen.h"
#include "sprecherwertungsueberschrift.h"

#include <algorithm>

namespace wellar {

namespace {

constexpr int kSeitenEnde = 2975;
constexpr int kMaxStart = 4000;

bool geschwommen(char st) {
    return st == 'A' || st == 'B' || st == 'D' || st == 'F' || st == 'U' || st == 'k';
}

int ende(const ZeilenPrSatz& r) { return r.start + r.zeilen * 45; }

} // namespace

int16_t SprecherUmbruchWaehlen(const std::vector<ZeilenPrSatz>& r, int printLineY, int planLineY) {
    const int jetzt = printLineY - 50;
    const auto fertig = [](int wert) { return int16_t(std::min(wert - 1, kSeitenEnde)); };
    if (r.empty()) return fertig(planLineY > kSeitenEnde ? jetzt : kSeitenEnde);
    const int m = int(r.size()) - 1;
    if (ende(r[size_t(m)]) <= kSeitenEnde) return fertig(kSeitenEnde);
    int k = m;
    while (k >= 0 && r[size_t(k)].start > kSeitenEnde) --k;
    if (k <= 0) return fertig(jetzt);
    const char gs = r[size_t(k)].status;
    int g = k;
    while (g > 0 && r[size_t(g - 1)].status == gs) --g;
    const int groupStart = r[size_t(g)].start;
    const int gruppenwert = groupStart == r[0].start ? jetzt : groupStart - 1;
    int L = m;
    while (L > 0 && r[size_t(L)].status != gs) --L;
    const int groupEnd = ende(r[size_t(L)]);
    if (groupEnd <= kSeitenEnde) return fertig(groupEnd);
    if (groupEnd - groupStart < 360 || groupStart + 180 > kSeitenEnde) return fertig(gruppenwert);
    int P = g;
    for (int i = g; i <= L; ++i)
        if (r[size_t(i)].start <= kSeitenEnde) P = i;
    const int e = ende(r[size_t(P)]);
    if (e <= kSeitenEnde) {
        if (e < groupStart + 180) return fertig(gruppenwert);
        if (e <= groupEnd - 180) return fertig(e);
    }
    const auto zurueck = [&](int von) {
        int q = von;
        while (q > 0 && r[size_t(q)].start > groupEnd - 180) --q;
        return fertig(r[size_t(q)].start > groupStart + 180 ? r[size_t(q)].start : gruppenwert);
    };
    const ZeilenPrSatz& p = r[size_t(P)];
    if (p.zeilen < 8) return zurueck(P);
    // A long entry is cut inside, at least 4 of its lines on each page.
    for (int j = 4; p.zeilen - j >= 4; ++j) {
        const int wert = p.start + (p.zeilen - j) * 45;
        if (wert <= groupEnd - 180 && wert <= kSeitenEnde) return fertig(wert);
    }
    return zurueck(P);
}

std::vector<ZeilenPrSatz> SprecherZeilenSchaetzen(SprecherErgebnisZustand& s, int planLineY, int StartRecord,
                                                  char PosInMeldung, int StaffelPos, int aktuelleWertung) {
    std::vector<ZeilenPrSatz> r;
    bool besetzt = false;
    bool okV = false, okB = false;
    const int von = s.YearFrom.toInt(&okV);
    const int bis = s.YearTo.toInt(&okB);
    const int klasse = s.d.wk.trenneHandicaps != 0 ? s.HandicapClassTo : -1;
    if (okV && okB)
        for (int j = std::max(von, Jahrgangsbelegung::kErstesJahr);
             j <= std::min(bis, Jahrgangsbelegung::kLetztesJahr) && !besetzt; ++j)
            besetzt = s.belegt.IstJahrgangBelegt(j, klasse) != 0;
    if (!besetzt) return r;

    const bool staffel = s.staffel();
    const int z = s.z();
    const int einzelZeilen = LinesPerEntry(z, s.o.PresseLAPZeiten, false);
    const int R = z == 0 ? int(s.d.wk.Staffelteilnehmer) : LinesPerEntry(z, s.lapsGezeigt(), true);
    const bool titel = aktuelleWertung >= 1 && aktuelleWertung <= kMaxWertungen &&
                       s.d.wk.wertung(aktuelleWertung).SiegertitelNr > 0;
    int start = planLineY;
    char letzter = '#';
    for (int rec = std::max(StartRecord, 1); rec < int(s.reihenfolge.size()); ++rec) {
        const Meldesatz& m = s.d.meldung(s.reihenfolge[size_t(rec)]);
        if (m.Name == 0 || !s.SprecherInWertungsgruppe(m.Name)) continue;
        const char st = s.status(m);
        int n = 0;
        if (letzter != '#' && letzter != st) start += 45;
        if (titel && m.Wertung[size_t(aktuelleWertung - 1)].Platz == 1 && letzter == '#' && st == 'A' &&
            PosInMeldung != 'S' && PosInMeldung != 'T')
            n += 1;
        letzter = st == 'D' ? 'A' : st;
        if (PosInMeldung != 'T') {
            if (PosInMeldung != 'S') {
                if (st == 'N' || st == 'Z') n += 1;
                else if (geschwommen(st) && !staffel) n += einzelZeilen;
            }
            if (geschwommen(st) && staffel) {
                n += R + 1;
                // Planned from a later leg, an entry never counts fewer than no lines.
                if (rec == StartRecord && PosInMeldung == 'S') n = std::max(n - R * (StaffelPos - 1) - 1, 0);
            }
            if (st == 'D') n += 1;
        }
        n += SprecherTextZeilen(s, m);
        r.push_back({start, n, st});
        start = std::min(start + n * 45, kMaxStart);
    }
    return r;
}

void SprecherLetzteDruckZeile(SprecherErgebnisZustand& s, bool WKStart, bool GruppenStart, int StartRecord,
                              char PosInMeldung, int StaffelPos, int aktuelleWertung) {
    int plan = s.y() + (WKStart ? 100 : 0);
    if (GruppenStart) SprecherWertungsUeberschrift(s, false, 1, &plan);
    const std::vector<ZeilenPrSatz> r =
        SprecherZeilenSchaetzen(s, plan, StartRecord, PosInMeldung, StaffelPos, aktuelleWertung);
    s.a.AnnouncerBreakMark = SprecherUmbruchWaehlen(r, s.y(), plan);
}

} // namespace wellar
