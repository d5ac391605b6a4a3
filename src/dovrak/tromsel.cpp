#include "tromsel.h"

#include "dovrakordner.h"
#include "einstellungen.h"
#include "paths.h"
#include "protokoll.h"

#include <QDir>
#include <QProcess>

namespace wellar::dovrak {

QString tromselText(const QString& text, bool automatisch) {
    if (!automatisch) return text;
    return text + QStringLiteral("\r\n*Nachricht automatisch erstellt von*\r\n*- ZUV-Dovrak -*");
}

bool SendTromselMessage(const QString& empfaenger, const QString& text, bool automatisch) {
    TConfig c;
    ReadSettings(c);
    const QString programm = resolvePath(joinPath(c.TromselPath, QStringLiteral("Send.exe")));
    const QString ordner = dovrakOrdner();
    QDir().mkpath(ordner);
    // Arguments, never a command line: names and texts cannot turn into commands.
    if (c.TromselPath.trimmed().isEmpty() ||
        !QProcess::startDetached(programm, {empfaenger, tromselText(text, automatisch)}, ordner)) {
        AddLogLine(QStringLiteral("Tromsel-Nachricht an %1 nicht gesendet: %2 konnte nicht gestartet werden.")
                       .arg(empfaenger, programm),
                   ltError);
        return false;
    }
    return true;
}

} // namespace wellar::dovrak
