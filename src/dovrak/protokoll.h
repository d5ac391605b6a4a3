// Dovrak's running log: lines gathered in memory, appended to log2.txt in Dovrak's
// folder once a second by the window's timer, and shown in the window's panes.
//
// Export threads add lines too, so the list is guarded by one lock; the panes are
// touched in the window thread only.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace wellar::dovrak {

enum LogLevel : int {
    ltTrace = 0,
    ltDebug = 1,
    ltLog = 2,
    ltInfo = 3,
    ltWarning = 4,
    ltError = 5,
    ltSystem = 6,
};

// "TRACE" ... "SYSTEM".
QString logLevelName(int level);

// The panes of the main window: the log pane shows coloured lines, the error pane
// the bare texts of errors (it counts them and turns red itself).
class LogAnsicht {
public:
    virtual ~LogAnsicht() = default;
    virtual void logZeile(const QString& zeile, const QColor& farbe) = 0;
    virtual void fehlerZeile(const QString& text) = 0;
};

// Minimum level of the log file (default ltWarning).
int minLogLevel();
// Sets the minimum from the program arguments (words compared with case, the last
// one wins), then logs and flushes "MinLogLovel: <name>" at level ltSystem.
void SetLogLevelFromArgs(const QStringList& argumente);

// "yyyy-mm-dd hh:nn:ss.zzz [LEVEL]: text", kept when the level reaches the minimum.
void AddLogLine(const QString& text, int level);
// Appends the waiting lines and one empty line to log2.txt (Windows-1252, CRLF).
// Does nothing while no line waits. On failure the lines stay for the next flush
// and the call answers false with the reason in `fehler`.
bool FlushLogFile(QString* fehler = nullptr);
// AddLogLine, then the panes: ltLog black, ltWarning dark yellow, ltError red and
// into the error pane; other levels are not shown.
void LogToView(const QString& text, LogAnsicht* ansicht, int level);

// Lines waiting for the next flush (tests and the window's buffer display).
QStringList wartendeLogZeilen();
// Back to the start state: minimum ltWarning, no waiting lines.
void logZuruecksetzen();

QString logDateiPfad();

} // namespace wellar::dovrak
