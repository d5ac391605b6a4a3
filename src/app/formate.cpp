#include "formate.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace wellar::formate {

namespace {

QString zweistellig(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

} // namespace

QString datum(const QDate& d) {
    if (!d.isValid()) return QString();
    return zweistellig(d.day()) + QLatin1Char('.') + zweistellig(d.month()) + QLatin1Char('.') +
           QString::number(d.year()).rightJustified(4, QLatin1Char('0'));
}

QString uhrzeit(const QTime& t) {
    if (!t.isValid()) return QString();
    return zweistellig(t.hour()) + QLatin1Char(':') + zweistellig(t.minute()) + QLatin1Char(':') + zweistellig(t.second());
}

QString datumUhrzeit(const QDateTime& dt) {
    if (!dt.isValid()) return QString();
    return datum(dt.date()) + QLatin1Char(' ') + uhrzeit(dt.time());
}

QString zahl(double wert, int nachkomma, bool tausender) {
    if (!std::isfinite(wert)) return QString::number(wert);
    // QString::number always uses the C locale: '.' decimals, no grouping.
    QString text = QString::number(std::fabs(wert), 'f', std::max(0, nachkomma));
    const bool negativ = wert < 0 && text.contains(QRegularExpression(QStringLiteral("[1-9]")));
    QString ganz = text;
    QString rest;
    const qsizetype punkt = text.indexOf(QLatin1Char('.'));
    if (punkt >= 0) {
        ganz = text.left(punkt);
        rest = text.mid(punkt + 1);
    }
    if (tausender)
        for (qsizetype i = ganz.size() - 3; i > 0; i -= 3) ganz.insert(i, QLatin1Char('.'));
    QString aus = negativ ? QStringLiteral("-") + ganz : ganz;
    if (!rest.isEmpty()) aus += QLatin1Char(',') + rest;
    return aus;
}

void setzeFesteFormate() {
    QLocale deutsch(QLocale::German, QLocale::Germany);
    deutsch.setNumberOptions(QLocale::DefaultNumberOptions);
    QLocale::setDefault(deutsch);
}

} // namespace wellar::formate
