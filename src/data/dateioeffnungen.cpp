#include "dateioeffnungen.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <algorithm>

namespace wellar {

namespace {

// Per path as bound: a run opens a few hundred different files, each some times.
QMutex zaehlerSperre;
QHash<QString, qint64>& zaehler() {
    static QHash<QString, qint64> z;
    return z;
}

QHash<QString, qint64> stand() {
    QMutexLocker l(&zaehlerSperre);
    return zaehler();
}

QString dateiname(const QString& pfad) {
    const qsizetype p = std::max(pfad.lastIndexOf(QLatin1Char('/')), pfad.lastIndexOf(QLatin1Char('\\')));
    return pfad.mid(p + 1);
}

} // namespace

void zaehleDateioeffnung(const QString& pfad) {
    QMutexLocker l(&zaehlerSperre);
    ++zaehler()[pfad];
}

Dateioeffnungen::Dateioeffnungen() : start_(stand()) {}

QHash<QString, qint64> Dateioeffnungen::proDatei() const {
    QHash<QString, qint64> aus;
    const QHash<QString, qint64> jetzt = stand();
    for (auto it = jetzt.cbegin(); it != jetzt.cend(); ++it)
        if (const qint64 n = it.value() - start_.value(it.key()); n > 0) aus[dateiname(it.key())] += n;
    return aus;
}

qint64 Dateioeffnungen::von(const QString& name) const {
    qint64 n = 0;
    const QHash<QString, qint64> p = proDatei();
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0) n += it.value();
    return n;
}

qint64 Dateioeffnungen::gesamt() const {
    qint64 n = 0;
    for (const qint64 v : proDatei()) n += v;
    return n;
}

QString Dateioeffnungen::oefterAls(qint64 hoechstens) const {
    QStringList aus;
    const QHash<QString, qint64> p = proDatei();
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        if (it.value() > hoechstens) aus << QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value());
    aus.sort();
    return aus.join(QStringLiteral(", "));
}

} // namespace wellar
