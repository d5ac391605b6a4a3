#include "meldungslistenlauf.h"

#include "begriffe.h"
#include "satzzugriff.h"
#include "dialoghelfer.h"
#include "hinweis.h"
#include "personen.h"
#include "texte.h"
#include "wktitel.h"
#include "zeiten.h"

#include <algorithm>

namespace wellar {

namespace {

QString jahr4(int offset) { return offset >= 201 ? QStringLiteral("????") : QString::number(1900 + offset); }

MeldeergebnisOptionen alsStartlistenOptionen(const MlAusgabeOptionen& o) {
    MeldeergebnisOptionen m;
    m.AusgabeAufDrucker = o.AusgabeAufDrucker;
    m.vonWk = o.vonWk;
    m.bisWk = o.bisWk;
    m.DruckAltersklasse = o.DruckAltersklasse;
    m.CheckVorname = o.CheckVorname;
    m.CheckHandicaps = o.CheckHandicaps;
    m.SpinHandicap = o.SpinHandicap;
    m.CheckUhrzeit = false;  // the start clock is not the entry list's
    return m;
}

} // namespace

bool MeldungslistenFragen::GruppeAusgeben(const QString& wkText, const QString& label) {
    return ZeigeMeldung(QStringLiteral("Soll in Wettkampf ") + wkText + QStringLiteral(" die Gruppe\n\n\"") + label +
                            QStringLiteral("\"\n\nausgegeben werden ?"),
                        2, 1, skJa, skNein, 0, 0, 'C', 3, mrJa, false) == mrJa;
}

int GespeicherteJahrgangsgruppen::Jahrgangsgruppen(int wkNr, const QString&, std::array<AkAngaben, kAnzahlAkGruppen>& gruppen) {
    AkGruppenModell m;
    m.LiesGespeicherteAngaben(meet_, wkNr);
    for (int k = 1; k <= kAnzahlAkGruppen; ++k) gruppen[size_t(k - 1)] = m.SammleAngaben(k);
    return 1;
}

QString GroupHeadingText(int a, int b, bool jahrtitel, const QString& titel, int h,
                         const std::function<QString(const QString&)>& term, const std::function<QString(int)>& klasse) {
    QString t;
    if (!jahrtitel) {
        t = titel;
    } else if (a == b) {
        t = term(QStringLiteral("Jahrgang")) + QLatin1Char(' ') + jahr4(a);
    } else if (a == 0 && b == 201) {
        t = term(QStringLiteral("alle Jahrgänge"));
    } else if (a == 0) {
        t = term(QStringLiteral("Jahrgänge")) + QLatin1Char(' ') + jahr4(b) + QLatin1Char(' ') + term(QStringLiteral("u.ä."));
    } else if (b == 201) {
        t = term(QStringLiteral("Jahrgänge")) + QLatin1Char(' ') + jahr4(a) + QLatin1Char(' ') + term(QStringLiteral("u.j."));
    } else {
        t = term(QStringLiteral("Jahrgänge")) + QLatin1Char(' ') + jahr4(a) + QLatin1Char('-') + jahr4(b);
    }
    if (h > 0) {
        if (!t.isEmpty()) t += QStringLiteral("  ");
        t += klasse(h);
    }
    return t;
}

QString Anzahlzeile(int k, const std::function<QString(const QString&)>& term) {
    return QStringLiteral(">>>>>  ") + QString::number(k) + QLatin1Char(' ') +
           term(k == 1 ? QStringLiteral("Eintrag") : QStringLiteral("Einträge")) + QStringLiteral("  <<<<<");
}

QString StaffelStartnummerOhneBein(const QString& nr) {
    QString t = nr;
    if (t.endsWith(QStringLiteral("  "))) t.chop(2);
    if (t.size() >= 2 && t[t.size() - 2] == QLatin1Char('-')) t.chop(2);
    return t + QStringLiteral("  ");
}

Meldungslistenlauf::Meldungslistenlauf(Meet& meet, const MlAusgabeOptionen& opt, MeldungslistenFragen& fragen,
                                       MlAusgabe ausgabe)
    : MlBasisDaten{alsStartlistenOptionen(opt), {}},
      MeldeergebnisLauf(meet, meo, keineFragen),
      ml_(opt),
      mlFragen_(fragen),
      ausgabe_(ausgabe) {
    if (ausgabe_ != MlAusgabe::Druck) ml_.abNr = 1;
    if (ausgabe_ == MlAusgabe::Csv) {
        // The data file lists every entry once: no withdrawals, no classes, all events.
        ml_.CheckAbmeldungenSeparat = true;
        ml_.CheckHandicapTrennung = false;
        ml_.WkWahl.clear();
    }
    if (!titel_.Freiwasser) {
        ml_.SortiertNachStartNummer = false;
        ml_.CheckStaffelteilnehmer = false;
    }
    if (!(ausgabe_ == MlAusgabe::Druck && ml_.CheckHandicapTrennung)) ml_.CheckAbfragen = false;
    // Start numbers once per run: a meet holds thousands of them.
    const auto d = meet.startNrDatei();
    if (d.exists())
        for (const Startnummernsatz& s : d.readAll())
            startNummern_.emplace(std::make_tuple(int(s.WK), int(s.Satz), int(s.Staffelpos)), s.Nr.text());
}

void Meldungslistenlauf::ladeMeldungsliste(int wk) {
    ladeWk(wk);
    meldliste_.clear();
    const auto d = meet_.meldlistDatei();
    if (!d.exists()) return;
    const std::vector<IndexSatz> liste = d.readAll();
    for (size_t i = 1; i < liste.size(); ++i) meldliste_.push_back(int(liste[i]));
}

QString Meldungslistenlauf::startNr(int satz, int bein, bool html) const {
    const auto it = startNummern_.find(std::make_tuple(wkNr_, satz, bein));
    if (it == startNummern_.end()) return QStringLiteral("--- fehlt ---");
    return it->second + (html ? QStringLiteral("&nbsp;&nbsp;") : QStringLiteral("  "));
}

int Meldungslistenlauf::jahrOffset(const QString& jahrgang) {
    bool ok = false;
    const int j = jahrgang.trimmed().toInt(&ok);
    return (ok && j >= 1900 && j <= 2101 ? j : 2101) - 1900;
}

QString Meldungslistenlauf::klassenName(int h) { return schadenKlasse(h); }

QString Meldungslistenlauf::marken(const Namensatz& n) {
    QString t;
    if (ml_.CheckHandicaps) {
        const int k = wk_.trenneHandicaps > 0 ? int(wk_.trenneHandicaps) : ml_.SpinHandicap;
        if (k > 0 && k <= 16 && n.Handicap[size_t(k)] > 0) t = schadenKlasse(n.Handicap[size_t(k)]);
    }
    t += QLatin1Char(' ');
    if (ml_.CheckCupSchluessel)
        for (int i = 0; i < 5; ++i)
            if (n.RangCup[size_t(i)]) t += QString::number(i + 1);
    return TrimBlanks(t).left(40);
}

QString Meldungslistenlauf::zeitAnzeige(const Meldesatz& m) const {
    const QString z = m.Meldezeit.text();
    if (titel_.Freiwasser) {
        if (z == QStringLiteral("@0000,00")) return QStringLiteral("__:__:__,__");
    } else if (z == QStringLiteral(" 0:00,00")) {
        return QStringLiteral("__:__,__");
    }
    return FormatTimeForOutput(z, meet_.zeitform(), true);
}

QString Meldungslistenlauf::geschlechtJahre() const {
    QString t;
    switch (char(wk_.Geschlecht)) {
    case 'M': t = QStringLiteral("( ") + term(QStringLiteral("männlich")) + QStringLiteral(", "); break;
    case 'W': t = QStringLiteral("( ") + term(QStringLiteral("weiblich")) + QStringLiteral(", "); break;
    case 'X': t = QStringLiteral("( ") + term(QStringLiteral("mixed")) + QStringLiteral(", "); break;
    default: break;
    }
    const QString alt = TrimBlanks(wk_.AeltesterJg.text());
    const QString jung = TrimBlanks(wk_.JuengsterJg.text());
    const bool altOffen = alt == QStringLiteral("u.ä.");
    const bool jungOffen = jung == QStringLiteral("u.j.");
    if (altOffen && jungOffen) t += term(QStringLiteral("alle Jahrgänge")) + QStringLiteral(" )");
    else if (altOffen) t += jung + QLatin1Char(' ') + term(QStringLiteral("u.ä.")) + QStringLiteral(" )");
    else if (jungOffen) t += alt + QLatin1Char(' ') + term(QStringLiteral("u.j.")) + QStringLiteral(" )");
    else t += alt + QStringLiteral(" - ") + jung + QStringLiteral(" )");
    return t;
}

// ---- groups ----

MlWettkampf Meldungslistenlauf::gruppiere(int startPos) {
    MlWettkampf w;
    w.wk = wkNr_;
    if (meldliste_.empty()) {
        w.keineMeldungen = true;
        return w;
    }
    jahre_.fill(false);
    for (int nr : meldliste_) {
        const int y = jahrOffset(name(meldung(nr).Name).Jahrgang.text());
        if (y >= 0 && y <= 201) jahre_[size_t(y)] = true;
    }
    std::vector<MlGruppe> kandidaten;
    gruppenDesModus(kandidaten, w);
    bool erste = true;
    for (MlGruppe& g : kandidaten) {
        if (g.a > g.b) continue;
        if (!FilterEntryGroup(g)) continue;
        if (ml_.GruppeJahrgaenge == 0) g.kopf = g.h > 0 ? klassenName(g.h) : QString();
        else g.kopf = GroupHeadingText(g.a, g.b, g.jahrtitel, g.titel, g.h, [this](const QString& s) { return term(s); },
                                       [this](int h) { return klassenName(h); });
        WalkEntryGroup(g, erste ? startPos : 1);
        erste = false;
        w.gruppen.push_back(std::move(g));
    }
    if (ml_.CheckAbmeldungenSeparat && ausgabe_ != MlAusgabe::Csv) {
        const int n = int(meldliste_.size());
        for (int i = 1; i <= n; ++i) {
            const int rec = ml_.GruppeNumerierung == 0 ? i : n + 1 - i;
            const int nr = meldliste_[size_t(rec - 1)];
            if (nr <= 0 || char(meldung(nr).Status) != 'Z') continue;
            MlPosten p;
            p.position = i;
            p.meldung = nr;
            p.zeigePosition = false;
            w.abmeldungen.push_back(p);
        }
    }
    return w;
}

void Meldungslistenlauf::gruppenDesModus(std::vector<MlGruppe>& gruppen, MlWettkampf& w) {
    const bool split = ml_.CheckHandicapTrennung;
    const auto add = [&](int a, int b, const QString& titel, bool jahrtitel) {
        // Every class a name byte can hold has its group; none is left out of the list.
        for (int h = split ? 0 : -1; h <= (split ? kHandicapKlassenJeByte - 1 : -1); ++h) {
            MlGruppe g;
            g.a = a;
            g.b = b;
            g.h = h;
            g.titel = titel;
            g.jahrtitel = jahrtitel;
            gruppen.push_back(std::move(g));
        }
    };
    const auto jahreSpanne = [&](int a, int b) {
        for (int y = std::max(a, 0); y <= std::min(b, 201); ++y)
            if (jahre_[size_t(y)]) return true;
        return false;
    };
    const auto ausAngaben = [&](int a, int b, bool einzeln, bool serientitel, const QString& titel) {
        if (!einzeln) {
            if (jahreSpanne(a, b)) add(a, b, titel, serientitel);
            return;
        }
        for (int y = std::min(b, 201); y >= std::max(a, 0); --y)
            if (jahre_[size_t(y)]) add(y, y, titel, serientitel);
    };
    const auto offset = [](const QString& jahr, int sonst) {
        bool ok = false;
        const int j = jahr.trimmed().toInt(&ok);
        return (ok ? j : sonst) - 1900;
    };
    switch (ml_.GruppeJahrgaenge) {
    case 0:
        add(0, 201, QString(), false);
        break;
    case 1:
        for (int y = 200; y >= 0; --y)
            if (jahre_[size_t(y)]) add(y, y, QString(), true);
        if (jahre_[201]) add(201, 201, QString(), true);
        break;
    case 2:
        for (int y = 0; y <= 201; ++y)
            if (jahre_[size_t(y)]) add(y, y, QString(), true);
        break;
    case 3: {
        std::array<AkAngaben, kAnzahlAkGruppen> ak;
        const int r = mlFragen_.Jahrgangsgruppen(int(wk_.WkNr), TrimBlanks(wk_.WkNrAlpha.text()), ak);
        if (r == 2) {
            abbruch_ = true;
            w.abgebrochen = true;
        }
        if (r != 1) break;
        for (const AkAngaben& g : ak) {
            if (!g.inGebrauch()) continue;
            ausAngaben(offset(g.AK_Alt, 1900), offset(g.AK_Jung, 2101), g.AK_Einzelwertung, g.AK_Serientitel,
                       g.AK_Gruppentitel);
        }
        break;
    }
    case 4: {
        const auto wd = meet_.wertungDatei();
        const std::vector<Wertungskonservensatz> konserven = wd.exists() ? wd.readAll() : std::vector<Wertungskonservensatz>();
        for (int k = 1; k <= kMaxWertungen; ++k) {
            const WkWertung& wt = wk_.wertung(k);
            if (wt.KonservenNr < 0) continue;
            const Wertungskonservensatz& kon = satzAus(konserven, wt.KonservenNr, wd.path());
            ausAngaben(offset(kon.alt.text(), 1900), offset(kon.jung.text(), 2101), kon.Einzelwertung, kon.Serientitel,
                       TrimBlanks(kon.Gruppentitel.text()));
        }
        break;
    }
    default:
        break;
    }
}

bool Meldungslistenlauf::FilterEntryGroup(MlGruppe& g) {
    int spalte = 0;
    if (g.h >= 0) {
        if (wk_.trenneHandicaps > 0) spalte = wk_.trenneHandicaps;
        else if (ml_.SpinHandicap > 0) spalte = ml_.SpinHandicap;
    }
    for (int nr : meldliste_) {
        // A free slot (deleted entry) is never listed; an entry beyond Meldung. is the file error.
        if (nr <= 0) continue;
        const Meldesatz& m = meldung(nr);
        const char status = char(m.Status);
        if ((ml_.CheckAbmeldungenSeparat && status == 'Z') || uint8_t(status) < 32) continue;
        const Namensatz& n = name(m.Name);
        const int y = jahrOffset(n.Jahrgang.text());
        if (y < g.a || y > g.b) continue;
        if (g.h >= 0 && int(n.Handicap[size_t(std::clamp(spalte, 0, 16))]) != g.h) continue;
        g.liste.push_back(nr);
    }
    if (!g.liste.empty() && ml_.CheckAbfragen) {
        ++AbfragenZaehler_;
        bool ja = true;
        if (mlFragen_.AbfragenErgebnisse.size() >= AbfragenZaehler_) {
            ja = mlFragen_.AbfragenErgebnisse[AbfragenZaehler_ - 1] == QStringLiteral("ja");
        } else {
            QString label = g.a == g.b ? term(QStringLiteral("Jahrgang")) + QLatin1Char(' ') + jahr4(g.a)
                                       : GroupHeadingText(g.a, g.b, g.jahrtitel, g.titel, 0, [this](const QString& s) { return term(s); },
                                                          [](int) { return QString(); });
            label = TrimBlanks(label);
            if (g.h > 0) {
                if (!label.isEmpty()) label += QStringLiteral("  ");
                label += klassenName(g.h);
            }
            ja = mlFragen_.GruppeAusgeben(TrimBlanks(GetEventNumberText(meet_, wkNr_)), label);
            mlFragen_.AbfragenErgebnisse << (ja ? QStringLiteral("ja") : QStringLiteral("nein"));
        }
        if (!ja) g.liste.clear();
    }
    if (g.liste.empty()) return false;
    sortiere(g);
    return true;
}

QString Meldungslistenlauf::startNrSchluessel(int satz) const {
    const QString t = TrimBlanks(startNr(satz, 0));
    QString k = t.rightJustified(20, QLatin1Char('0'));
    if (t == QStringLiteral("--- fehlt ---")) k.prepend(QStringLiteral("0000000"));
    return k;
}

void Meldungslistenlauf::sortiere(MlGruppe& g) {
    if (g.liste.size() < 2) return;
    const bool item1 = ml_.GruppeNumerierung == 1;
    const auto welle = [&](int nr) { return int(meldung(nr).FreiwasserLaufNr); };
    if (ml_.FreiwasserMeldeergebnis) {
        if (ml_.SortiertNachStartNummer) {
            // Waves ascending, start numbers ascending; with item 1 the waves are
            // reversed, so the walk (read from the end) still shows them ascending.
            std::stable_sort(g.liste.begin(), g.liste.end(), [&](int x, int y) {
                if (welle(x) != welle(y)) return item1 ? welle(x) > welle(y) : welle(x) < welle(y);
                return startNrSchluessel(x) < startNrSchluessel(y);
            });
        } else {
            // Walk order: waves ascending; item 0 slow to fast with entries without
            // time first, item 1 fast to slow with entries without time last; equal
            // times by entry number as text. Numeric, so it holds beyond 72 hours too.
            const double maximal = 99 * 3600.0 + 59 * 60 + 59.99;
            const auto sekunden = [&](int nr) {
                const QString z = meldung(nr).Meldezeit.text();
                if (FormatTimeForOutput(z, Zeitform::Stunden, true) == QStringLiteral(" 0:00:00,00")) return maximal;
                return TimeTextToSeconds(FormatTimeForOutput(z, Zeitform::Stunden, true), Zeitform::Stunden);
            };
            std::vector<int> walk = g.liste;
            std::stable_sort(walk.begin(), walk.end(), [&](int x, int y) {
                if (welle(x) != welle(y)) return welle(x) < welle(y);
                const double sx = sekunden(x), sy = sekunden(y);
                if (sx != sy) return item1 ? sx < sy : sx > sy;
                return QString::number(x) < QString::number(y);
            });
            if (item1) std::reverse(walk.begin(), walk.end());
            g.liste = walk;
        }
    } else if (ml_.SortiertNachStartNummer && wk_.Staffelteilnehmer == 0) {
        std::stable_sort(g.liste.begin(), g.liste.end(),
                         [&](int x, int y) { return startNrSchluessel(x) < startNrSchluessel(y); });
    }
}

void Meldungslistenlauf::WalkEntryGroup(MlGruppe& g, int startPos) {
    const int n = int(g.liste.size());
    const bool item0 = ml_.GruppeNumerierung == 0;
    const auto rec = [&](int i) { return item0 ? i : n + 1 - i; };
    const auto nrAn = [&](int r) { return g.liste[size_t(r - 1)]; };
    QString letzteMeldezeit = QStringLiteral("#####");
    int count = 0;
    int heat = 0;
    const bool wellen = ml_.FreiwasserMeldeergebnis;
    if (wellen) {
        for (int i = 1; i <= n; ++i) {
            const int w = meldung(nrAn(rec(i))).FreiwasserLaufNr;
            if (w != 0) {
                heat = w;
                g.posten.push_back({MlArt::Lauf, heat});
                break;
            }
        }
    }
    const bool positionAus = titel_.Freiwasser && ml_.SortiertNachStartNummer;
    for (int i = 1; i <= n; ++i) {
        const int r = rec(i);
        const int nr = nrAn(r);
        const Meldesatz& m = meldung(nr);
        if (i < startPos) {
            ++g.uebersprungen;
            continue;
        }
        if (wellen && m.FreiwasserLaufNr == 0) continue;
        ++count;
        if (wellen && int(m.FreiwasserLaufNr) != heat) {
            g.posten.push_back({MlArt::Anzahl, count - 1});
            heat = m.FreiwasserLaufNr;
            count = 1;
            g.posten.push_back({MlArt::Lauf, heat});
        }
        MlPosten p;
        p.position = i;
        p.meldung = nr;
        const QString zeit = m.Meldezeit.text();
        p.zeigePosition = zeit != letzteMeldezeit && !positionAus;
        letzteMeldezeit = zeit;
        if (ml_.CheckTrennung && char(m.Status) != 'Z')
            p.achtung = (r > 1 && meldung(nrAn(r - 1)).Meldezeit.text() == zeit) ||
                        (r < n && meldung(nrAn(r + 1)).Meldezeit.text() == zeit);
        g.posten.push_back(p);
        if (ml_.CheckTrennung && i == ml_.SpinTrennung && i < n) {
            MlPosten t;
            t.art = MlArt::Trennung;
            t.text = ml_.EditTrennung;
            g.posten.push_back(t);
        }
    }
    if (titel_.Freiwasser) g.posten.push_back({MlArt::Anzahl, count});
}

} // namespace wellar
