// Dovrak: talks to the timing console on a serial port and hands every finished
// heat to the meet files of the main program.
//
//   dovrak [-n] [ltTrace|ltDebug|ltInfo|ltWarning|ltError]
#include "dovrakordner.h"
#include "hinweisdialog.h"
#include "programmpfad.h"
#include "scaling.h"
#include "protokoll.h"
#include "konsolen.h"
#include "thauptfo.h"

#include "platform/instanzsperre.h"
#include "uebersetzung.h"

#include "anwendung.h"

#include <QApplication>
#include <QDir>
#include <QFile>

int main(int argc, char** argv) {
    wellar::ui::Anwendung app(argc, argv);
    // Qt's own dialogs and buttons speak German like the rest of the program.
    wellar::ui::ladeDeutscheUebersetzungen();
    QApplication::setApplicationName(QStringLiteral("ZUV-Dovrak"));
    QApplication::setQuitOnLastWindowClosed(true);

    // Lets the main program see that Dovrak runs.
    wellar::Instanzsperre sperre(QStringLiteral("dovrak"));
    sperre.belegeUndPruefe();
    wellar::ui::installiereHinweisAnzeige();

    // The help pages lie in the program folder that Wellar fills.
    wellar::ui::setProgrammordner(wellar::start::standardProgrammOrdner());
    const QString ordner = wellar::start::werkzeugOrdner(wellar::start::standardProgrammOrdner(), QStringLiteral("Dovrak"));
    QDir().mkpath(ordner);
    wellar::dovrak::setzeDovrakOrdner(ordner);
    QFile fehlerLog(QDir(ordner).filePath(QStringLiteral("errors.log")));
    if (!fehlerLog.exists()) fehlerLog.open(QIODevice::WriteOnly);
    fehlerLog.close();
    wellar::dovrak::SetLogLevelFromArgs(app.arguments().mid(1));

    wellar::dovrak::installiereKonsolenProtokolle();
    wellar::dovrak::Thauptfo fenster;
    fenster.showMaximized();
    return app.exec();
}
