#include "protokoll.h"
#include "dateifehlertext.h"
#include "paths.h"

#include "dovrakordner.h"
#include "fields.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>

namespace wellar::dovrak {

namespace {

QMutex g_mutex;
QStringList g_zeilen;
int g_minimum = ltWarning;

QString zeitstempel() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")); }

} // namespace

QString logLevelName(int level) {
    switch (level) {
    case ltTrace: return QStringLiteral("TRACE");
    case ltDebug: return QStringLiteral("DEBUG");
    case ltLog: return QStringLiteral("LOG");
    case ltInfo: return QStringLiteral("INFO");
    case ltWarning: return QStringLiteral("WARNING");
    case ltError: return QStringLiteral("ERROR");
    case ltSystem: return QStringLiteral("SYSTEM");
    default: return QString::number(level);
    }
}

int minLogLevel() {
    QMutexLocker lock(&g_mutex);
    return g_minimum;
}

void SetLogLevelFromArgs(const QStringList& argumente) {
    int minimum = ltWarning;
    for (const QString& a : argumente) {
        if (a == QLatin1String("ltTrace")) minimum = ltTrace;
        else if (a == QLatin1String("ltDebug")) minimum = ltDebug;
        else if (a == QLatin1String("ltInfo")) minimum = ltInfo;
        else if (a == QLatin1String("ltWarning")) minimum = ltWarning;
        else if (a == QLatin1String("ltError")) minimum = ltError;
    }
    {
        QMutexLocker lock(&g_mutex);
        g_minimum = minimum;
    }
    // The misspelling is the line every log reader knows.
    AddLogLine(QStringLiteral("MinLogLovel: ") + logLevelName(minimum), ltSystem);
    FlushLogFile();
}

void AddLogLine(const QString& text, int level) {
    const QString stempel = zeitstempel();
    QMutexLocker lock(&g_mutex);
    if (level < g_minimum) return;
    g_zeilen.append(stempel + QStringLiteral(" [") + logLevelName(level) + QStringLiteral("]: ") + text);
}

QString logDateiPfad() { return dovrakOrdner() + QStringLiteral("/log2.txt"); }

bool FlushLogFile(QString* fehler) {
    QStringList zeilen;
    {
        QMutexLocker lock(&g_mutex);
        if (g_zeilen.isEmpty()) return true;
        zeilen = g_zeilen;
        g_zeilen.clear();
    }
    QByteArray block;
    for (const QString& z : zeilen) block += toCp1252(z) + "\r\n";
    block += "\r\n";

    QDir().mkpath(dovrakOrdner());
    QFile f(logDateiPfad());
    bool ok = f.open(QIODevice::WriteOnly | QIODevice::Append);
    if (ok) ok = f.write(block) == block.size() && f.flush();
    if (!ok) {
        if (fehler) *fehler = dateifehler(f);
        // The lines go out with the next flush, ahead of any that came meanwhile.
        QMutexLocker lock(&g_mutex);
        g_zeilen = zeilen + g_zeilen;
        return false;
    }
    return true;
}

void LogToView(const QString& text, LogAnsicht* ansicht, int level) {
    AddLogLine(text, level);
    if (!ansicht) return;
    const QString stempel = zeitstempel();
    switch (level) {
    case ltLog: ansicht->logZeile(stempel + QStringLiteral(" Log: ") + text, QColor(0, 0, 0)); break;
    case ltWarning: ansicht->logZeile(stempel + QStringLiteral(" Warnung: ") + text, QColor(170, 170, 0)); break;
    case ltError:
        ansicht->fehlerZeile(text);
        ansicht->logZeile(stempel + QStringLiteral(" Fehler: ") + text, QColor(255, 0, 0));
        break;
    default: break;
    }
}

QStringList wartendeLogZeilen() {
    QMutexLocker lock(&g_mutex);
    return g_zeilen;
}

void logZuruecksetzen() {
    QMutexLocker lock(&g_mutex);
    g_zeilen.clear();
    g_minimum = ltWarning;
}

} // namespace wellar::dovrak
