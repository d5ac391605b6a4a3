#include "anwendung.h"

#include "fehlerprobe.h"
#include "hinweis.h"
#include "recordfile.h"

#include <QtGlobal>

namespace wellar::ui {

namespace {

// An error met while the handler's own message is on screen (a paint event of a
// damaged window, say) is logged, not shown again and again.
int meldungOffen = 0;

void melde(const QString& text) {
    if (meldungOffen > 0) {
        qWarning("%s", qPrintable(text));
        return;
    }
    ++meldungOffen;
    struct Zurueck {
        ~Zurueck() { --meldungOffen; }
    } zurueck;
    zeigeFehler(text);
}

} // namespace

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv) { starteFehlerprobeAusUmgebung(); }

bool Anwendung::notify(QObject* empfaenger, QEvent* ereignis) {
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (const MeetIoError& e) {
        melde(e.meldung());
    } catch (const std::exception& e) {
        melde(textUnerwarteterFehler(e));
    } catch (...) {
        melde(textUnbekannterFehler());
    }
    return false;
}

QString textUnerwarteterFehler(const std::exception& e) {
    return QStringLiteral("Bei dieser Aktion ist ein unerwarteter Fehler aufgetreten:\n\n") + QString::fromLocal8Bit(e.what()) +
           QStringLiteral("\n\nDie Aktion wurde abgebrochen, das Programm läuft weiter.");
}

QString textUnbekannterFehler() {
    return QStringLiteral("Bei dieser Aktion ist ein unbekannter Fehler aufgetreten.\n\n"
                          "Die Aktion wurde abgebrochen, das Programm läuft weiter.");
}

} // namespace wellar::ui
