#include "rundenpruefung.h"

#include "texte.h"
#include "zeiten.h"

#include <map>

namespace wellar {

namespace {

const QString kNull = QStringLiteral(" 0:00,00");

double sek(const QString& t) { return TimeTextToSeconds(t, Zeitform::Minuten); }

// An 8-character time text with two minute places (" 1:12,50").
QString kurz(double s) {
    QString t = SecondsToTimeText(s, Zeitform::Minuten);
    while (t.indexOf(u':') > 2) t.remove(0, 1);
    return t;
}

QString lapText(double lap) { return TrimBlanks(SecondsToTimeText(lap, Zeitform::Minuten)); }

QString zelle(const QString& zeit, const QString& lap) {
    return (QStringLiteral("    ") + zeit).left(12) + QStringLiteral("    (") + QString(lap).remove(u' ') + u')';
}

bool ersteZeitEinesSchwimmers(const QString& titel) {
    const QString t = QString(titel).remove(u' ');
    return t.endsWith(QStringLiteral(".Schwimmer,1.Zeit"));
}

QString eventSchluessel(const WkTitelSatz& wk) {
    const QString name = wk.Name.text();
    const int m = name.indexOf(QStringLiteral(" m "));
    QString distanz = m >= 0 ? name.left(m) : name;
    distanz.remove(u' ');
    if (distanz.isEmpty()) distanz = QStringLiteral("0");
    QChar art = u'X';
    if (name.contains(QStringLiteral("Freistil")) || name.contains(QStringLiteral("Kraul"))) art = u'F';
    else if (name.contains(QStringLiteral("Brust"))) art = u'B';
    else if (name.contains(QStringLiteral("Rücken"))) art = u'R';
    else if (name.contains(QStringLiteral("Schmetterling"))) art = u'S';
    else if (name.contains(QStringLiteral("Lagen"))) art = u'L';
    return distanz + u' ' + art;
}

} // namespace

QString diagnoseSplit(const QString& z) {
    const int k = z.indexOf(u'(');
    QString s = k >= 0 ? z.left(k) : z;
    return s.remove(u' ');
}

QString diagnoseLap(const QString& z) {
    const int a = z.indexOf(u'('), b = z.indexOf(u')');
    if (a < 0) return QString();
    return z.mid(a + 1, (b > a ? b : int(z.size())) - a - 1).remove(u' ');
}

std::vector<std::pair<int, int>> diagnoseMarken(const Diagnosetabelle& t, int gleichmaessigkeit) {
    // No limit on the number of marks: every deviating cell is shown.
    std::vector<std::pair<int, int>> marken;
    const double q = gleichmaessigkeit / 100.0;
    auto leer = [](const QString& z) { return sek(diagnoseSplit(z)) == 0 && sek(diagnoseLap(z)) == 0; };
    for (size_t c = 0; c < t.spalten.size(); ++c) {
        const QStringList& s = t.spalten[c];
        for (int r = 2; r <= int(s.size()); ++r) {
            const QString& jetzt = s.at(r - 1);
            const QString& vorher = s.at(r - 2);
            if (leer(jetzt) || leer(vorher)) continue;
            if (r - 1 < t.titel.size() && ersteZeitEinesSchwimmers(t.titel.at(r - 1))) continue;
            const double lap = sek(diagnoseLap(jetzt)), lapVorher = sek(diagnoseLap(vorher));
            if (lap > lapVorher * (1 + q) || lap < lapVorher * (1 - q)) marken.emplace_back(int(c) + 1, r);
        }
    }
    return marken;
}

bool diagnoseZeitPasst(const Diagnosetabelle& t, int c, int r, const QString& zeit) {
    if (c < 1 || c > int(t.spalten.size())) return true;
    const QStringList& s = t.spalten[size_t(c - 1)];
    const double neu = sek(zeit);
    if (neu == 0 || r < 1 || r > int(s.size())) return true;
    for (int i = r - 1; i >= 1; --i)
        if (const double vorher = sek(diagnoseSplit(s.at(i - 1))); vorher != 0) {
            if (vorher >= neu) return false;
            break;
        }
    for (int i = r + 1; i <= int(s.size()); ++i)
        if (const double nachher = sek(diagnoseSplit(s.at(i - 1))); nachher != 0) return nachher > neu;
    return true;
}

void diagnoseZuweisen(Diagnosetabelle& t, int c, int r, const QString& zeit) {
    if (c < 1 || c > int(t.spalten.size())) return;
    QStringList& s = t.spalten[size_t(c - 1)];
    if (r < 1 || r > int(s.size())) return;
    const double neu = sek(zeit);
    auto vorKlammer = [](const QString& z) {
        const int k = z.indexOf(u'(');
        return k >= 0 ? z.left(k) : z;
    };
    if (neu != 0) {
        if (r == 1) {
            s[0] = QStringLiteral("    ") + zeit + QStringLiteral("    (") + QString(zeit).remove(u' ') + u')';
        } else {
            const double vorher = sek(diagnoseSplit(s.at(r - 2)));
            s[r - 1] = QStringLiteral("    ") + zeit + QStringLiteral("    (") +
                       (vorher != 0 ? lapText(neu - vorher) : QStringLiteral("0:00,00")) + u')';
        }
        if (r < int(s.size())) {
            const double u = sek(diagnoseSplit(s.at(r - 1))), w = sek(diagnoseSplit(s.at(r)));
            s[r] = vorKlammer(s.at(r)) + u'(' + (u != 0 && w != 0 ? lapText(w - u) : QStringLiteral("0:00,00")) + u')';
        }
    } else {
        s[r - 1] = QStringLiteral("    ") + zeit + QStringLiteral("    (0:00,00)");
        if (r < int(s.size())) s[r] = vorKlammer(s.at(r)) + QStringLiteral("(0:00,00)");
    }
}

QString diagnoseKopf(const QString& label) { return QStringLiteral("            Bahn ") + label; }

Rundenergebnis pruefeGleichmaessigkeit(const WkTitelSatz& wk, int gleichmaessigkeit, const std::vector<RundenBahn>& bahnen) {
    Rundenergebnis e;
    const int Z = wk.Zwischenzeiten;
    const int M = wk.Staffelteilnehmer;
    e.fehltZeit.assign(bahnen.size(), false);
    if (Z < 1) return e;
    const QString schluessel = eventSchluessel(wk);
    if (schluessel == QStringLiteral("400 L") || schluessel == QStringLiteral("200 L")) return e;
    e.geprueft = true;
    if (M > 0) {
        for (int i = 1; i <= M; ++i)
            for (int j = 1; j <= Z + 1; ++j)
                e.tabelle.titel << QString::number(i) + QStringLiteral(". Schwimmer, ") + QString::number(j) + QStringLiteral(". Zeit");
    } else {
        for (int j = 1; j <= Z; ++j) e.tabelle.titel << QStringLiteral("  Zwischenzeit ") + QString::number(j);
        e.tabelle.titel << QStringLiteral("  Endzeit");
    }
    const double q = gleichmaessigkeit / 100.0;
    QString letzteFehlende;
    for (size_t i = 0; i < bahnen.size() && i < 20; ++i) {
        const RundenBahn& b = bahnen[i];
        if (b.status != 'A' && b.status != 'D' && b.status != 'k') continue;
        std::map<std::pair<int, int>, std::pair<QString, QString>> tab;
        bool abweichung = false;
        QString prev, cur, raw;
        double lap = 0;
        auto ladeZeit = [&](const QString& t) {
            cur = t.left(8);
            raw = cur;
            if (sek(cur) == 0) cur = kurz(sek(prev) + lap);
        };
        auto pruefeLap = [&] {
            const double a = sek(prev), bb = sek(cur), d = bb - a;
            if (a == 0 || bb == 0) {
                lap = 0;
                if (b.label != letzteFehlende) {
                    e.fehlend << b.label;
                    e.fehltZeit[i] = true;
                }
                letzteFehlende = b.label;
            } else {
                if (lap != 0 && (d > (1 + q) * lap || d < (1 - q) * lap)) abweichung = true;
                lap = d;
            }
        };
        if (M > 0) {
            if (int(b.beine.size()) < M) continue;
            prev = b.beine[0].Zeiten[0].text();
            lap = sek(prev);
            tab[{1, 1}] = {prev, prev};
            for (int m = 1; m <= M; ++m) {
                const Staffelsatz& s = b.beine[size_t(m - 1)];
                for (int j = 1; j <= Z + 1 && j <= 31; ++j) {
                    if (m == 1 && j == 1) continue;
                    ladeZeit(s.Zeiten[size_t(j - 1)].text());
                    if (j == 1) {
                        if (sek(prev) != 0) lap = sek(cur) - sek(prev);
                    } else {
                        pruefeLap();
                    }
                    tab[{m, j}] = {raw, lapText(lap)};
                    prev = cur;
                }
            }
        } else {
            prev = b.zwischenzeiten[0].left(8);
            lap = sek(prev);
            tab[{1, 1}] = {prev, prev};
            for (int j = 2; j <= Z && j <= 30; ++j) {
                ladeZeit(b.zwischenzeiten[size_t(j - 1)]);
                pruefeLap();
                tab[{1, j}] = {raw, lapText(lap)};
                prev = cur;
            }
            cur = b.endzeit.left(8);
            pruefeLap();
            tab[{1, 32}] = {cur, lapText(lap)};
        }
        if (!abweichung) continue;
        e.abweichend << b.label;
        e.tabelle.koepfe << diagnoseKopf(b.label);
        QStringList spalte;
        auto eintrag = [&](int m, int j) {
            const auto it = tab.find({m, j});
            return it == tab.end() ? zelle(kNull, kNull) : zelle(it->second.first, it->second.second);
        };
        if (M > 0) {
            for (int m = 1; m <= M; ++m)
                for (int j = 1; j <= Z + 1; ++j) spalte << eintrag(m, j);
        } else {
            for (int j = 1; j <= Z; ++j) spalte << eintrag(1, j);
            spalte << eintrag(1, 32);
        }
        e.tabelle.spalten.push_back(spalte);
    }
    return e;
}

} // namespace wellar
