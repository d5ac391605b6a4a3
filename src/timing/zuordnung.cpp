#include "zuordnung.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wellar {

// The section rule must see 110 / 100 - 0.1 rounded to a 64-bit mantissa: in double
// precision it drops just below 1 and 110 m would count as one section.
static_assert(std::numeric_limits<long double>::digits == 64, "80-bit extended precision needed");

QStringList anlagenListe() {
    return {anlage::ZuvZeiteingabe, anlage::ZuvDovrak, anlage::ZuvHalbautomatik, anlage::Omega,
            anlage::ColoradoSystem, anlage::Dolphin4,  anlage::Dolphin5,         anlage::DigiE75,
            anlage::OmniSport,      anlage::ProTime,   anlage::Alge,             anlage::Superior};
}

Anlagengruppe anlagengruppe(const QString& a, bool zeiteingabeAlsRunden) {
    if (a == anlage::ZuvDovrak || a == anlage::Omega || a == anlage::OmniSport) return Anlagengruppe::Distanz;
    if (a == anlage::ZuvHalbautomatik || a == anlage::Dolphin4 || a == anlage::Dolphin5 || a == anlage::DigiE75 ||
        a == anlage::Alge || a == anlage::Superior)
        return Anlagengruppe::Runden;
    if (zeiteingabeAlsRunden && a == anlage::ZuvZeiteingabe) return Anlagengruppe::Runden;
    return Anlagengruppe::Keine;
}

bool istDateianlage(const QString& a) {
    return a.isEmpty() || a == anlage::ZuvDovrak || a == anlage::Omega || a == anlage::OmniSport;
}

bool loestDoppelbelegungAuf(const QString& a) {
    return a == anlage::ZuvZeiteingabe || a == anlage::ProTime || a == anlage::Dolphin4 || a == anlage::Dolphin5 ||
           a == anlage::DigiE75;
}

bool nichtBeiBahnAbNull(const QString& a) {
    return a == anlage::OmniSport || a == anlage::DigiE75 || a == anlage::ProTime;
}

int abschnitte(int distanz) {
    volatile long double quotient = static_cast<long double>(distanz) / 100.0L;
    volatile long double differenz = quotient - 0.1L;
    return int(std::trunc(static_cast<long double>(differenz))) + 1;
}

QString titelDistanz(const QString& name, bool staffel) {
    const qsizetype pos = name.indexOf(QStringLiteral(" m "));
    if (pos < 0) return QString();
    QString t = name.left(pos + 1);
    if (staffel) {
        const qsizetype x = t.indexOf(QLatin1Char('x'));
        if (x >= 0) t.remove(0, x + 1);
    }
    while (t.startsWith(QLatin1Char(' '))) t.remove(0, 1);
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    return t;
}

int zahlWert(const QString& text) {
    int i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' ')) ++i;
    bool negativ = false;
    if (i < text.size() && text.at(i) == QLatin1Char('-')) {
        negativ = true;
        ++i;
    }
    long long v = 0;
    while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128) {
        v = v * 10 + (text.at(i).unicode() - '0');
        if (v > 1000000) break;
        ++i;
    }
    return int(negativ ? -v : v);
}

QStringList laufTexte(int anzahl, bool buchstaben) {
    QStringList out;
    for (int p = 1; p <= anzahl; ++p) {
        if (buchstaben && anzahl - p < 26)
            out << QStringLiteral("  ") + QChar(QLatin1Char(char('A' + anzahl - p)));
        else
            out << QString::number(p).rightJustified(3, QLatin1Char(' '));
    }
    return out;
}

// ------------------------------------------------------------ Streckenzuordnung

Streckenzuordnung::Streckenzuordnung() {
    for (int k = 1; k <= 31; ++k) zeilen_[size_t(k)] = QStringLiteral("??? m");
}

void Streckenzuordnung::baue(const Ereignis& e) {
    e_ = e;
    const Anlagengruppe g = gruppe(true);
    const int z = std::clamp(e.zwischenzeiten, 0, 30);
    const bool staffel = e.staffelteilnehmer > 0;
    strecke_.fill(0);
    jederZweite_ = false;
    if (g == Anlagengruppe::Distanz)
        for (int k = 1; k <= 30; ++k) zeilen_[size_t(k)] = QStringLiteral("??? m");
    else if (g == Anlagengruppe::Runden)
        for (int k = 1; k <= 30; ++k) zeilen_[size_t(k)] = QStringLiteral("???. Zeit");
    sichtbar_ = z;

    endTitel_ = staffel ? QStringLiteral("Abschnittszeit:") : QStringLiteral("Endzeit:");
    int s = 0;
    const QString distanz = titelDistanz(e.wkName, staffel);
    if (g == Anlagengruppe::Distanz) {
        strecke_[31] = int16_t(zahlWert(distanz));
        zeilen_[31] = distanz + QStringLiteral(" m");
    } else if (g == Anlagengruppe::Runden) {
        const int d = zahlWert(distanz);
        const int abschn = z == 0 ? 1 : abschnitte(d);
        strecke_[31] = int16_t(abschn * e.zeitenPro100);
        zeilen_[31] = QString::number(strecke_[31]) + QStringLiteral(". Zeit");
        s = staffel ? 0 : abschn;
        if (staffel && d < 2 * e.bahnlaenge) jederZweite_ = true;
    }

    // Initial assignment.
    if (g == Anlagengruppe::Distanz) {
        if (z >= 1)
            for (int k = 1; k <= z; ++k) {
                strecke_[size_t(k)] = e.zZeiten[size_t(k - 1)];
                zeilen_[size_t(k)] = QString::number(strecke_[size_t(k)]) + QStringLiteral(" m");
            }
    } else if (g == Anlagengruppe::Runden) {
        if (z >= 1) {
            for (int k = 1; k <= z; ++k) {
                if (strecke_[31] > k) {
                    strecke_[size_t(k)] = int16_t(k);
                    zeilen_[size_t(k)] = QString::number(k) + QStringLiteral(". Zeit");
                }
            }
            if (z == 3 && s > 4) {
                strecke_[3] = 4;
                zeilen_[3] = QStringLiteral("4. Zeit");
            }
            if (z == 4 && s > 8) {
                strecke_[4] = 8;
                zeilen_[4] = QStringLiteral("8. Zeit");
            }
        }
        if (e.zeitenPro100 > 1) {
            for (int k = 1; k <= z; ++k) strecke_[size_t(k)] = int16_t(strecke_[size_t(k)] * e.zeitenPro100);
            for (int k = 1; k <= 30; ++k)
                zeilen_[size_t(k)] = QString::number(strecke_[size_t(k)]) + QStringLiteral(". Zeit");
        }
    }
    zeigeZuordnung(31, QStringLiteral("Dummy"));
}

void Streckenzuordnung::zeigeZuordnung(int zeile, const QString& text) {
    if (zeile >= 1 && zeile <= 30) zeilen_[size_t(zeile)] = text;
    gesperrt_.fill(false);
    const QString frei = QStringLiteral("???");
    if (zeilen_[31].contains(frei))
        for (int k = 1; k <= 30; ++k) gesperrt_[size_t(k)] = true;
    for (int k = 30; k >= 2; --k)
        if (k <= sichtbar_ && zeilen_[size_t(k)].contains(frei))
            for (int j = 1; j < k; ++j) gesperrt_[size_t(j)] = true;
}

QString Streckenzuordnung::ZuordnungSchritt(const QString& text, char richtung, Anlagengruppe gruppe) {
    int abschneiden = 0;
    int weite = 0;
    if (gruppe == Anlagengruppe::Distanz) {
        abschneiden = 2;
        weite = 25;
    } else if (gruppe == Anlagengruppe::Runden) {
        abschneiden = 6;
        weite = 1;
    } else {
        return text;
    }
    QString rest = text.left(qMax<qsizetype>(0, text.size() - abschneiden));
    if (rest == QStringLiteral("???")) rest = QStringLiteral("0");
    const int16_t v = int16_t(zahlWert(rest) + (richtung == 'G' ? weite : -weite));
    return QString::number(v);
}

bool Streckenzuordnung::PruefeZuordnung(int zeile, QString& text) {
    const Anlagengruppe g = gruppe(false);
    if (g == Anlagengruppe::Keine || zeile < 1 || zeile > 31) return false;
    const int16_t alt = strecke_[size_t(zeile)];
    const int v = zahlWert(text);
    strecke_[size_t(zeile)] = int16_t(v);

    bool abgelehnt = false;
    for (int k = 1; k <= 31; ++k)
        if (strecke_[size_t(k)] < 0) abgelehnt = true;
    for (int k = 2; k <= 31; ++k)
        if (strecke_[size_t(k)] > 0 && strecke_[size_t(k - 1)] >= strecke_[size_t(k)]) abgelehnt = true;
    if (!abgelehnt && g == Anlagengruppe::Distanz && zeile == 31) {
        // The final cannot go beyond the event's (leg) distance. A title that
        // names no whole distance refuses the step.
        const qsizetype pos = e_.wkName.indexOf(QStringLiteral(" m "));
        QString t = pos < 0 ? QString() : e_.wkName.left(pos + 1).trimmed().left(15);
        const qsizetype x = t.indexOf(QLatin1Char('x'));
        if (x >= 0) t.remove(0, x + 1);
        bool ok = false;
        const int titel = t.trimmed().toInt(&ok);
        if (!ok || titel < strecke_[31]) abgelehnt = true;
    }
    for (int k = 1; k <= 30; ++k)
        if (strecke_[size_t(k)] >= strecke_[31]) abgelehnt = true;

    if (abgelehnt) strecke_[size_t(zeile)] = alt;
    if (v == 0) text = QStringLiteral("???");
    return !abgelehnt;
}

bool Streckenzuordnung::schritt(int k, bool hoch) {
    const Anlagengruppe g = gruppe(false);
    bool genommen = false;
    if (g != Anlagengruppe::Keine && k >= 1 && k <= 31) {
        QString text = zeilen_[size_t(k)].left(20);
        text = ZuordnungSchritt(text, hoch ? 'G' : 'K', g);
        if (PruefeZuordnung(k, text)) {
            genommen = true;
            const QString beschriftung =
                text + (g == Anlagengruppe::Distanz ? QStringLiteral(" m") : QStringLiteral(". Zeit"));
            if (k == 31)
                zeilen_[31] = beschriftung;
            else
                zeigeZuordnung(k, beschriftung);
        }
    }
    if (k == 31) zeigeZuordnung(31, QStringLiteral("Dummy"));
    return genommen;
}

} // namespace wellar
