#include "sprecherzwischenzeiten.h"

#include "sprecherergebnishilfen.h"

#include "personen.h"
#include "texte.h"
#include "zeiten.h"

namespace wellar {

namespace {

std::vector<SplitZeile> ausBreiten(std::initializer_list<int> breiten) {
    std::vector<SplitZeile> r;
    int a = 1;
    for (int b : breiten) {
        r.push_back({a, a + b - 1});
        a += b;
    }
    return r;
}

// A time field that holds no text counts as no time.
QString zeitOderNull(const QString& t, const QString& null) { return TrimBlanks(t).isEmpty() ? null : t; }

} // namespace

std::vector<SplitZeile> SprecherSplitZeilen(int z) {
    switch (z) {
    case 1: return ausBreiten({1});
    case 2: return ausBreiten({2});
    case 3: return ausBreiten({3});
    case 4: return ausBreiten({4});
    case 5: return ausBreiten({5});
    case 6: return ausBreiten({6});
    case 7: return ausBreiten({4, 3});
    case 8: return ausBreiten({5, 3});
    case 9: return ausBreiten({5, 4});
    case 10: return ausBreiten({6, 4});
    case 11: return ausBreiten({6, 5});
    case 12: return ausBreiten({5, 4, 3});
    case 13: return ausBreiten({5, 5, 3});
    case 14: return ausBreiten({5, 5, 4});
    case 15: return ausBreiten({6, 5, 4});
    case 16: return ausBreiten({6, 6, 4});
    case 17: return ausBreiten({6, 6, 5});
    case 18: return ausBreiten({5, 5, 5, 3});
    case 19: return ausBreiten({5, 5, 5, 4});
    case 20: return ausBreiten({6, 6, 5, 3});
    case 21: return ausBreiten({6, 6, 5, 4});
    case 22: return ausBreiten({6, 6, 6, 4});
    case 23: return ausBreiten({6, 6, 6, 5});
    case 24: return ausBreiten({5, 5, 5, 5, 4});
    case 25: return ausBreiten({6, 6, 6, 4, 3});
    case 26: return ausBreiten({6, 6, 6, 5, 3});
    case 27: return ausBreiten({6, 6, 6, 5, 4});
    case 28: return ausBreiten({6, 6, 6, 6, 4});
    case 29: return ausBreiten({6, 6, 6, 6, 5});
    case 30: return ausBreiten({6, 6, 6, 5, 4, 3});
    default: return {};
    }
}

std::vector<SplitZeile> SprecherStaffelZeilen(int splits) {
    switch (splits) {
    case 1: return ausBreiten({2});
    case 2: return ausBreiten({3});
    case 3: return ausBreiten({4});
    case 4: return ausBreiten({5});
    case 5: return ausBreiten({3, 3});
    case 6: return ausBreiten({4, 3});
    case 7: return ausBreiten({4, 4});
    case 8: return ausBreiten({5, 4});
    case 9: return ausBreiten({5, 5});
    case 10: return ausBreiten({5, 3, 3});
    case 11: return ausBreiten({4, 4, 4});
    case 12: return ausBreiten({5, 5, 3});
    case 13: return ausBreiten({5, 5, 4});
    case 14: return ausBreiten({5, 5, 5});
    case 15: return ausBreiten({6, 5, 5});
    case 16: return ausBreiten({6, 6, 5});
    case 17: return ausBreiten({6, 6, 6});
    case 18: return ausBreiten({5, 5, 5, 4});
    case 19: return ausBreiten({5, 5, 5, 5});
    case 20: return ausBreiten({6, 5, 5, 5});
    case 21: return ausBreiten({6, 6, 5, 5});
    case 22: return ausBreiten({6, 6, 6, 5});
    case 23: return ausBreiten({6, 6, 6, 6});
    case 24: return ausBreiten({5, 5, 5, 5, 5});
    case 25: return ausBreiten({6, 5, 5, 5, 5});
    case 26: return ausBreiten({6, 6, 5, 5, 5});
    case 27: return ausBreiten({6, 6, 6, 5, 5});
    case 28: return ausBreiten({6, 6, 6, 6, 5});
    case 29: return ausBreiten({6, 6, 6, 6, 6});
    case 30: return ausBreiten({6, 5, 5, 5, 5, 5});
    default: return {};
    }
}

void SprecherZwischenzeitenZeilen(SprecherErgebnisZustand& s, const Meldesatz& m, char status) {
    Druckkit& kit = s.kit;
    const int z = s.z();
    const QString null = s.nullzeit();
    const auto split = [&](int k) { return zeitOderNull(m.ZZeit[size_t(k - 1)].text(), null); };
    const QString ende = zeitOderNull(m.Endzeit.text(), null);
    const bool laps = s.lapsGezeigt();
    const std::vector<SplitZeile> zeilen = SprecherSplitZeilen(z);
    for (size_t r = 0; r < zeilen.size(); ++r) {
        const SplitZeile& row = zeilen[r];
        const bool letzte = r + 1 == zeilen.size();
        const int rechts = letzte ? 1550 : 1725;
        const auto xVon = [&](int k) { return rechts - (row.bis - k) * 175; };
        kit.SetTextAlign(Textausrichtung::Rechts);
        if (status == 'D') s.y() = int16_t(s.y() + 45);
        else kit.PrintSplitDistances(row.von, row.bis, 0, z, !letzte);
        kit.SetTextAlign(Textausrichtung::Rechts);
        for (int k = row.von; k <= row.bis; ++k)
            kit.PrintSplitTime(xVon(k), s.y(), FormatTimeForOutput(split(k), s.d.meet.zeitform(), true), s.SmallTimeFont);
        if (laps) {
            for (int k = std::max(row.von, 2); k <= row.bis; ++k) kit.PrintSplitDifference(xVon(k), s.y(), split(k - 1), split(k));
            if (letzte) kit.PrintSplitDifference(1725, z == 1 ? s.y() - 37 : s.y(), split(z), ende);
        }
        if (!letzte) {
            if (laps) s.y() = int16_t(s.y() + 45);
            s.y() = int16_t(s.y() + 45);
        }
    }
}

void SprecherStaffelteilnehmer(SprecherErgebnisZustand& s, const Staffelsatz& st, int leg, int z) {
    Druckkit& kit = s.kit;
    const Namensatz& p = s.d.name(st.Name);
    const QString name = FormatPersonName(s.d.meet, p, s.o.VornameNachVorne);
    const QString jahrgang = p.Jahrgang.text();
    kit.SetTextAlign(Textausrichtung::Links);
    if (s.o.PresseNurJahrgang) {
        kit.PrintTextFitted(250, s.y(), 925, name);
        s.a.rechts(1110, s.y(), QStringLiteral("(") + jahrgang + QStringLiteral(")"));
    } else {
        kit.PrintTextFitted(250, s.y(), 825, name);
        kit.PrintText(850, s.y(), QStringLiteral("("));
        s.a.rechts(1110, s.y(), QStringLiteral(")"));
        s.a.mitte(910, s.y(), jahrgang);
        s.a.mitte(965, s.y(), QStringLiteral("/"));
        s.a.mitte(1040, s.y(), SprecherAltersklasse(s.d, jahrgang));
    }
    // A missing time is stored as blanks; the kit draws no zero time.
    std::array<QString, 31> zeit;
    for (size_t i = 0; i < zeit.size(); ++i) {
        const QString t = st.Zeiten[i].text();
        zeit[i] = t == QStringLiteral("  :  ,  ") || TrimBlanks(t).isEmpty() ? QStringLiteral(" 0:00,00") : t;
    }
    const bool laps = s.lapsGezeigt();
    const int splits = std::clamp(int(s.d.wk.Zwischenzeiten), 0, 30);
    (void)z;
    if (splits > 1) s.y() = int16_t(s.y() + 45);
    kit.SetTextAlign(Textausrichtung::Rechts);
    if (splits == 0) {
        kit.PrintSplitTime(1725, s.y(), FormatTimeForOutput(zeit[0], s.d.meet.zeitform(), true), s.SmallTimeFont);
        if (laps) kit.PrintSplitDifference(1550, s.y() - 37, s.PreviousLegTime, zeit[0]);
    } else {
        const std::vector<SplitZeile> zeilen = SprecherStaffelZeilen(splits);
        for (size_t r = 0; r < zeilen.size(); ++r) {
            const SplitZeile& row = zeilen[r];
            const bool letzte = r + 1 == zeilen.size();
            kit.PrintSplitDistances(row.von, row.bis, leg, splits, true);
            kit.SetTextAlign(Textausrichtung::Rechts);
            for (int t = row.von; t <= row.bis; ++t)
                kit.PrintSplitTime(1725 - (row.bis - t) * 175, s.y(), zeit[size_t(t - 1)], s.SmallTimeFont);
            if (laps) {
                for (int t = row.von; t <= row.bis; ++t) {
                    int x = 1725 - (row.bis - t) * 175;
                    if (splits == 12 && t == 11) x = 1325;
                    kit.PrintSplitDifference(x, s.y(), t == 1 ? s.PreviousLegTime : zeit[size_t(t - 2)], zeit[size_t(t - 1)]);
                }
                if (!letzte) s.y() = int16_t(s.y() + 45);
            }
            if (!letzte) s.y() = int16_t(s.y() + 45);
        }
    }
    s.PreviousLegTime = zeit[size_t(splits)];
    kit.SetTextAlign(Textausrichtung::Links);
    s.y() = int16_t(s.y() + 45 + (laps ? 45 : 0));
}

} // namespace wellar
