#include "dateioeffnungen.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <algorithm>
#include <atomic>

namespace wellar {

// Per path as bound: a run opens a few hundred different files, each some times.
struct Dateioeffnungen::Zaehlung {
    QMutex sperre;
    QHash<QString, qint64> zaehler;

    void zaehle(const QString& pfad) {
        QMutexLocker l(&sperre);
        ++zaehler[pfad];
    }
    QHash<QString, qint64> stand() {
        QMutexLocker l(&sperre);
        return zaehler;
    }
};

namespace {

Dateioeffnungen::Zaehlung& oeffnungen() {
    static Dateioeffnungen::Zaehlung z;
    return z;
}

// Whole reads are many (a run's copy answers them), and counted only while asked for.
std::atomic<int> lesungenGefragt{0};
Dateioeffnungen::Zaehlung& lesungen() {
    static Dateioeffnungen::Zaehlung z;
    return z;
}

QString dateiname(const QString& pfad) {
    const qsizetype p = std::max(pfad.lastIndexOf(QLatin1Char('/')), pfad.lastIndexOf(QLatin1Char('\\')));
    return pfad.mid(p + 1);
}

} // namespace

void zaehleDateioeffnung(const QString& pfad) { oeffnungen().zaehle(pfad); }

void zaehleGanzeLesung(const QString& pfad) {
    if (lesungenGefragt.load(std::memory_order_relaxed) > 0) lesungen().zaehle(pfad);
}

Dateioeffnungen::Dateioeffnungen() : Dateioeffnungen(oeffnungen()) {}

Dateioeffnungen::Dateioeffnungen(Zaehlung& zaehlung) : zaehlung_(&zaehlung), start_(zaehlung.stand()) {}

Dateilesungen::Dateilesungen() : Dateioeffnungen((++lesungenGefragt, lesungen())) {}

Dateilesungen::~Dateilesungen() { --lesungenGefragt; }

QHash<QString, qint64> Dateioeffnungen::proDatei() const {
    QHash<QString, qint64> aus;
    const QHash<QString, qint64> jetzt = zaehlung_->stand();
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
