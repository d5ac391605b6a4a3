#include "splitwerkzeuge.h"

#include "texte.h"
#include "zeiten.h"

namespace wellar {

namespace {

double sekunden(const QString& t, bool freiwasser) {
    if (!t.contains(u':') && !t.contains(u'@')) return 0;
    try {
        return TimeTextToSeconds(t, zeitform(freiwasser));
    } catch (...) {
        return 0;
    }
}

QString zelle(const QString& zeit, double vorher, double jetzt, bool erste) {
    double lap = erste ? jetzt : jetzt - vorher;
    if (jetzt == 0 || (!erste && vorher == 0)) lap = 0;
    return QStringLiteral("    ") + zeit + QStringLiteral("    (") + TrimBlanks(SecondsToTimeText(lap, Zeitform::Minuten)) +
           u')';
}

} // namespace

void verschiebeZwischenzeiten(std::array<QString, 30>& z, QString& endzeit, int n, int k, char version,
                              bool inclEndzeit, const QString& leer) {
    if (n < 1 || n > 30 || k < 1 || k > n) return;
    auto Z = [&z](int i) -> QString& { return z[size_t(i - 1)]; };
    if (version == 'E') {
        if (inclEndzeit) endzeit = Z(n);
        for (int i = n - 1; i >= k; --i) Z(i + 1) = Z(i);
        Z(k) = leer;
    } else {
        for (int i = k; i < n; ++i) Z(i) = Z(i + 1);
        if (inclEndzeit) {
            Z(n) = endzeit;
            endzeit = leer;
        } else {
            Z(n) = leer;
        }
    }
}

ZwischenzeitenFrage& zwischenzeitenFrage() {
    static ZwischenzeitenFrage hook;
    return hook;
}

LapDiagnose& lapDiagnose() {
    static LapDiagnose hook;
    return hook;
}

DiagnoseGitter diagnoseEinzel(const QStringList& zwischenzeiten, const QString& endzeit, bool mitZeiten, bool freiwasser) {
    DiagnoseGitter g;
    const int n = int(zwischenzeiten.size());
    for (int k = 1; k <= n; ++k) g.titel << QStringLiteral("  Zwischenzeit ") + QString::number(k);
    g.titel << QStringLiteral("  Endzeit");
    if (!mitZeiten) return g;
    double vorher = 0;
    for (int k = 0; k < n; ++k) {
        const double t = sekunden(zwischenzeiten.at(k), freiwasser);
        g.zellen << zelle(zwischenzeiten.at(k).left(freiwasser ? 11 : 8), vorher, t, k == 0);
        vorher = t;
    }
    g.zellen << zelle(endzeit.left(freiwasser ? 11 : 8), vorher, sekunden(endzeit, freiwasser), n == 0);
    return g;
}

DiagnoseGitter diagnoseStaffel(const std::vector<Staffelsatz>& beine, int n, bool mitZeiten, bool freiwasser) {
    DiagnoseGitter g;
    g.staffel = true;
    const int m = int(beine.size());
    for (int r = 1; r <= m; ++r)
        for (int q = 1; q <= n + 1; ++q)
            g.titel << QString::number(r) + QStringLiteral(". Schwimmer, ") + QString::number(q) + QStringLiteral(". Zeit");
    if (!mitZeiten) return g;
    double vorher = 0;
    bool erste = true;
    for (const Staffelsatz& s : beine) {
        for (int q = 1; q <= n + 1 && q <= 31; ++q) {
            QString z = s.Zeiten[size_t(q - 1)].text();
            if (freiwasser) z = FormatTimeForOutput(z, Zeitform::Stunden, true);
            const double t = sekunden(z, freiwasser);
            g.zellen << zelle(z, vorher, t, erste);
            vorher = t;
            erste = false;
        }
    }
    return g;
}

QString diagnoseZeit(const QString& zelle) {
    QString t = TrimBlanks(zelle);
    const int klammer = int(t.indexOf(u'('));
    if (klammer >= 0) t = t.left(klammer);
    t = TrimBlanks(t);
    const int doppelpunkt = int(t.indexOf(u':'));
    if (doppelpunkt < 0) return QString();
    if (doppelpunkt < 2) t.prepend(QString(2 - doppelpunkt, u' '));
    return t;
}

void diagnoseEinzelZurueck(const DiagnoseGitter& g, std::array<QString, 30>& zwischenzeiten, QString& endzeit) {
    for (int i = 0; i < g.titel.size() && i < g.zellen.size(); ++i) {
        const QString zeit = diagnoseZeit(g.zellen.at(i));
        if (zeit.isEmpty()) continue;
        const QString titel = TrimBlanks(g.titel.at(i));
        if (titel == QStringLiteral("Endzeit")) {
            endzeit = zeit;
            continue;
        }
        bool ok = false;
        const int n = TrimBlanks(titel.mid(12)).toInt(&ok);
        if (ok && n >= 1 && n <= 30) zwischenzeiten[size_t(n - 1)] = zeit;
    }
}

void diagnoseStaffelZurueck(const DiagnoseGitter& g, std::vector<Staffelsatz>& beine, QString& endzeit, bool freiwasser) {
    for (int i = 0; i < g.titel.size() && i < g.zellen.size(); ++i) {
        const QString zeit = diagnoseZeit(g.zellen.at(i));
        if (zeit.isEmpty()) continue;
        const QString titel = TrimBlanks(g.titel.at(i));
        const int r = titel.section(u',', 0, 0).section(u'.', 0, 0).trimmed().toInt();
        const int q = titel.section(u',', 1).section(u'.', 0, 0).trimmed().toInt();
        if (r < 1 || r > int(beine.size()) || q < 1 || q > 31) continue;
        QString gespeichert = zeit.left(freiwasser ? 11 : 8);
        if (freiwasser) {
            try {
                gespeichert = FormatTimeForStorage(zeit, Zeitform::Stunden);
            } catch (...) {
                continue;
            }
        }
        beine[size_t(r - 1)].Zeiten[size_t(q - 1)].set(gespeichert.left(8));
        if (i == g.titel.size() - 1) endzeit = zeit;
    }
}

} // namespace wellar
