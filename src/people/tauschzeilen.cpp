#include "tauschzeilen.h"

#include <algorithm>
#include <vector>

namespace wellar {

namespace {

const QString kNullzeit = QStringLiteral(" 0:00,00");
const QChar kTab = QLatin1Char('\t');

// Field of a heat line holding the entry time.
constexpr int kZeitFeld = 6;

} // namespace

QString altersCode(const QString& jahrgang, const QString& wkDatum) {
    bool a = false, b = false;
    const int jahr = wkDatum.mid(6, 4).trimmed().toInt(&a);
    const int jg = jahrgang.trimmed().toInt(&b);
    if (!a || !b) return QString();
    const int alter = jahr - jg;
    if (alter < 0 || alter > 130) return QString();
    if (alter <= 7) return QStringLiteral("F");
    if (alter <= 17) {
        static const char* const kJugend[] = {"E", "D", "C", "B", "A"};
        return QString::fromLatin1(kJugend[(alter - 8) / 2]);
    }
    if (alter <= 19) return QStringLiteral("Jun");
    if (alter <= 89) return QString::number(alter / 5 * 5);
    return QStringLiteral("90");
}

QString jahrgangMitAltersCode(const QString& jahrgang, const QString& wkDatum) {
    const QString code = altersCode(jahrgang, wkDatum);
    return code.isEmpty() ? jahrgang : jahrgang + QLatin1Char('/') + code;
}

QString belegteZeile(const QString& bahn, const QString& familienname, const QString& vorname,
                     const QString& jahrgang, const QString& verein, const QString& zeit, const QString& schluessel) {
    return kTab + bahn + QLatin1Char(':') + kTab + familienname + kTab + vorname + kTab + jahrgang + kTab + verein +
           kTab + zeit + kTab + schluessel;
}

QString leereZeile(const QString& bahn, const QString& schluessel) {
    return kTab + bahn + QLatin1Char(':') + kTab + QString(5, kTab) + schluessel;
}

bool istLeererPlatz(const QString& zeile) {
    const int p = zeile.indexOf(QLatin1Char(':'));
    return p >= 0 && zeile.mid(p + 1, 2) == QStringLiteral("\t\t");
}

bool istBelegt(const QString& zeile) { return !zeile.contains(QStringLiteral("\t\t\t\t")); }

QString bahnVonZeile(const QString& zeile) {
    const QString t = zeile.mid(1);
    return t.left(t.indexOf(QLatin1Char(':')));
}

QString klemmbrettZeile(const QString& laufZeile) {
    const QStringList f = laufZeile.split(kTab);
    if (f.size() < 8) return QString();
    QString zeit = f[kZeitFeld];
    if (zeit == kNullzeit) zeit = kKlemmbrettOhneZeit;
    return kTab + zeit + kTab + f[2] + kTab + f[3] + kTab + f[4] + kTab + f[5] + kTab + f.last();
}

QString laufZeileAusKlemmbrett(const QString& bahn, const QString& kz) {
    const QStringList f = kz.split(kTab);
    if (f.size() < 7) return leereZeile(bahn, QString());
    QString zeit = f[1];
    if (zeit == kKlemmbrettOhneZeit) zeit = kNullzeit;
    return belegteZeile(bahn, f[2], f[3], f[4], f[5], zeit, f.last());
}

int platzNachRang(int n, int k) {
    const int c = (n + 1) / 2;
    return (k % 2 == 1) ? c - (k - 1) / 2 : c + k / 2;
}

QStringList sortiereLauf(const QStringList& zeilen) {
    const int n = int(zeilen.size());
    if (n == 0) return zeilen;
    // Positions beyond the heat, up to 20, hold a key above every real one.
    const int m = std::max(20, n);
    std::vector<QString> label(size_t(m) + 1), rest(size_t(m) + 1), key(size_t(m) + 1, QStringLiteral("99:99,99"));
    for (int i = 1; i <= n; ++i) {
        const QString& z = zeilen[i - 1];
        const int doppelpunkt = z.indexOf(QLatin1Char(':'));
        label[size_t(i)] = z.mid(1, doppelpunkt);
        rest[size_t(i)] = z.mid(doppelpunkt + 1);
        const QStringList f = z.split(kTab);
        QString k = f.size() > kZeitFeld ? f[kZeitFeld] : QString();
        if (k.trimmed().isEmpty()) k = QStringLiteral("99:69,99");
        else if (k == kNullzeit) k = kKlemmbrettOhneZeit;
        key[size_t(i)] = k;
    }
    // The exchange sort as the office knows it: equal keys are swapped too, which
    // fixes the order of ties.
    for (int i = 2; i <= m; ++i)
        for (int j = i; j >= 2; --j)
            if (QString::compare(key[size_t(j)], key[size_t(j - 1)]) <= 0) {
                std::swap(key[size_t(j)], key[size_t(j - 1)]);
                std::swap(rest[size_t(j)], rest[size_t(j - 1)]);
            }
    QStringList neu = zeilen;
    for (int k = 1; k <= n; ++k) {
        const int p = platzNachRang(n, k);
        neu[p - 1] = kTab + label[size_t(p)] + rest[size_t(k)];
    }
    return neu;
}

QStringList sortiereNachMeldezeit(const QStringList& zeilen, bool aufsteigend) {
    QStringList s = zeilen;
    std::stable_sort(s.begin(), s.end(),
                     [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    if (!aufsteigend) std::reverse(s.begin(), s.end());
    return s;
}

QStringList sortiereNachJahrgang(const QStringList& zeilen, bool aufsteigend) {
    std::vector<std::pair<QString, QString>> s;
    for (const QString& z : zeilen) {
        const QStringList f = z.split(kTab);
        s.emplace_back((f.size() > 4 ? f[4] : QString()) + kTab + z, z);
    }
    std::stable_sort(s.begin(), s.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    if (!aufsteigend) std::reverse(s.begin(), s.end());
    QStringList out;
    for (const auto& p : s) out << p.second;
    return out;
}

} // namespace wellar
