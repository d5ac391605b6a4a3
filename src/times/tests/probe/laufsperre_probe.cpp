// laufsperre_probe <meet folder> <event> <position> <L|B> <start file> <stop file>
// Waits for the start file, takes the lock of the times entry, prints "1" (taken)
// or "0" (refused) and, when taken, holds it until the stop file appears.
#include "context.h"
#include "laufsperre.h"
#include "meet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <cstdio>

namespace {

bool warteAuf(const QString& datei) {
    QElapsedTimer t;
    t.start();
    while (!QFileInfo::exists(datei)) {
        // The test writes the file at once; two minutes are far beyond what a loaded
        // machine takes for it.
        if (t.elapsed() > 120000) return false;
        QThread::usleep(200);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 7) return 2;
    wellar::ProgramContext ctx;
    wellar::Meet meet(ctx);
    meet.setFolder(a[1]);
    std::printf("bereit\n");
    std::fflush(stdout);
    if (!warteAuf(a[5])) return 3;
    wellar::Laufsperre sperre(meet);
    const bool genommen = sperre.nimmUebersicht(a[2].toInt(), a[3].toInt(), a[4] == QStringLiteral("B"));
    std::printf("%d\n", genommen ? 1 : 0);
    std::fflush(stdout);
    if (genommen && !warteAuf(a[6])) return 4;
    return 0;
}
