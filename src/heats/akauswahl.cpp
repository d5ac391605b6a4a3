#include "akauswahl.h"

#include <algorithm>

namespace wellar {

namespace {

const QString kUAe = QStringLiteral("u.ä.");
const QString kUJ = QStringLiteral("u.j.");

int jahrZahl(const QString& s, int offen, const QString& offenText) {
    if (s == offenText) return offen;
    bool ok = false;
    const int j = s.trimmed().toInt(&ok);
    return ok ? j : offen;
}

} // namespace

QString spalte(const QString& zeile, int n) {
    const QStringList teile = zeile.split(QLatin1Char('\t'));
    return n >= 1 && n <= teile.size() ? teile[n - 1] : QString();
}

QString jahrDerZeile(const QString& zeile) {
    const QString j = spalte(zeile, 3).trimmed();
    bool ok = false;
    j.toInt(&ok);
    // A year that is no number counts like an empty one.
    return ok ? j : QStringLiteral("1899");
}

QStringList kategorieZeilen(const QStringList& quellZeilen,
                            const std::vector<std::optional<Wertungskonservensatz>>& konserven) {
    std::vector<bool> flag(2111 - 1890, false);
    for (const QString& z : quellZeilen) {
        const int y = jahrDerZeile(z).toInt();
        if (y >= 1890 && y <= 2110) flag[size_t(y - 1890)] = true;
    }
    QStringList out;
    const auto neu = [&out](const QString& z) {
        if (!out.contains(z)) out << z;
    };
    const QChar tab = QLatin1Char('\t');
    for (const auto& k : konserven) {
        if (!k) continue;
        const int a = jahrZahl(k->alt.text(), 1890, kUAe);
        const int j = jahrZahl(k->jung.text(), 2110, kUJ);
        if (k->Einzelwertung) {
            for (int y = j; y >= a; --y)
                if (y >= 1890 && y <= 2110 && flag[size_t(y - 1890)])
                    neu(QStringLiteral("Jahrgang %1").arg(y) + tab + QString::number(y) + QString::number(y));
        } else if (k->Serientitel) {
            if (a == 1890 && j == 2110)
                neu(QStringLiteral("alle Jahrgänge") + tab + kUAe + kUJ);
            else if (a == 1890)
                neu(QStringLiteral("Jahrgänge %1 u.ä.").arg(j) + tab + kUAe + QString::number(j));
            else if (j == 2110)
                neu(QStringLiteral("Jahrgänge %1 u.j.").arg(a) + tab + QString::number(a) + kUJ);
            else
                neu(QStringLiteral("Jahrgänge %1-%2").arg(a).arg(j) + tab + QString::number(a) + QString::number(j));
        } else {
            neu(k->Gruppentitel.text() + tab + k->alt.text() + k->jung.text());
        }
    }
    return out;
}

QString punkteAlsZeit(const QString& wert) {
    const QString w = wert.trimmed();
    const bool plus = w.startsWith(QLatin1Char('+'));
    const qint64 p = (plus ? w.mid(1) : w).toLongLong();
    // In hundredths, so that no rounding of a binary fraction changes a digit.
    qint64 h = plus ? p : 599999 - p;
    if (h < 0) h = 0;
    const qint64 minuten = h / 6000;
    const qint64 rest = h % 6000;
    const QString t = QString::number(minuten).rightJustified(2, QLatin1Char(' ')) + QLatin1Char(':') +
                      QString::number(rest / 100).rightJustified(2, QLatin1Char('0')) + QLatin1Char(',') +
                      QString::number(rest % 100).rightJustified(2, QLatin1Char('0'));
    return t.left(8);
}

QString zeitAusgerichtet(const QString& wert) {
    QString t = wert.trimmed();
    while (t.indexOf(QLatin1Char(':')) >= 0 && t.indexOf(QLatin1Char(':')) < 2) t.prepend(QLatin1Char(' '));
    return t.left(8);
}

std::optional<QString> vergleichswert(const QString& wert, bool rangliste, bool& punkte) {
    if (wert.contains(QLatin1Char(':'))) {
        if (wert.contains(QLatin1Char('('))) return std::nullopt;
        return zeitAusgerichtet(wert);
    }
    if (rangliste && !wert.trimmed().isEmpty()) {
        punkte = true;
        return punkteAlsZeit(wert);
    }
    return std::nullopt;
}

AKErgebnis fuehreAuswahlAus(const QStringList& zeilen, std::vector<bool>& markiert, const AKLauf& lauf) {
    AKErgebnis erg;
    markiert.resize(size_t(zeilen.size()), false);
    const QString alt = lauf.aeltester == kUAe ? QStringLiteral("1899") : lauf.aeltester;
    const QString jung = lauf.juengster == kUJ ? QStringLiteral("2101") : lauf.juengster;
    int zaehler = 0;
    // The value of the last selected row; empty when it had no time (a status row),
    // which nobody can tie with.
    std::optional<QString> letzter;
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString jahr = jahrDerZeile(zeilen[i]);
        if (jahr < alt || jahr > jung) continue;
        if (lauf.zusatz && !lauf.zusatz(i)) continue;
        ++zaehler;
        const std::optional<QString> wert = vergleichswert(spalte(zeilen[i], lauf.wertSpalte), lauf.rangliste, erg.punkte);
        if (zaehler > lauf.anzahl) {
            // Past the count only a row with the same time (or points) is a tie.
            if (!wert || !letzter || *wert != *letzter) break;
            erg.gleichstand = true;
        }
        markiert[size_t(i)] = true;
        letzter = wert;
    }
    return erg;
}

QString manuelleKategorie(const QString& aeltester, const QString& juengster) {
    if (aeltester == kUAe && juengster == kUJ) return QStringLiteral("alle Jahrgänge");
    if (aeltester == kUAe) return juengster + QStringLiteral(" u.ä.");
    if (juengster == kUJ) return aeltester + QStringLiteral(" u.j.");
    return aeltester + QLatin1Char('-') + juengster;
}

QString gleichstandText(const QString& kategorie, bool punkte) {
    return QStringLiteral("In der Wertung \"") + kategorie + QStringLiteral("\"\nwurde wegen gleicher ") +
           (punkte ? QStringLiteral("Punktzahl") : QStringLiteral("Endzeit")) +
           QStringLiteral("\nmindestens 1 Teilnehmer\nm e h r   ausgewählt.\n\nEventuell ist ein Ausschwimmen erforderlich.");
}

QString pruefeAeltester(const QString& aeltester, const QString& juengster) {
    const int jung = jahrZahl(juengster, 2100, kUJ);
    bool ok = false;
    const int a = aeltester.trimmed().toInt(&ok);
    if (aeltester == kUAe || (ok && a >= 1900 && a <= jung)) return QString();
    return QStringLiteral("Beim   \"ältesten Jahrgang\"   sind nur folgende Eingaben erlaubt:\n\n\"u.ä.\"   ,   \"1900\"   ...   \"") +
           QString::number(jung) + QLatin1Char('"');
}

QString pruefeJuengster(const QString& aeltester, const QString& juengster) {
    const int alt = jahrZahl(aeltester, 1900, kUAe);
    bool ok = false;
    const int j = juengster.trimmed().toInt(&ok);
    if (juengster == kUJ || (ok && j >= alt && j <= 2100)) return QString();
    return QStringLiteral("Beim   \"jüngsten Jahrgang\"   sind nur folgende Eingaben erlaubt:\n\n\"u.j.\"   ,   \"") +
           QString::number(alt) + QStringLiteral("\"   ...   \"2100\"");
}

} // namespace wellar
