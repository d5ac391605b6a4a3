#include "fehlerprobe.h"

#include "hinweisdialog.h"
#include "recordfile.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTimer>

namespace wellar::ui {

namespace {

void schreibe(const QString& pfad, const QString& zeile) {
    QFile f(pfad);
    if (f.open(QIODevice::Append | QIODevice::Text)) f.write((zeile + QLatin1Char('\n')).toUtf8());
}

// The message form on screen, if any.
THinweis* sichtbareMeldung() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<THinweis*>(w); h && h->isVisible()) return h;
    return nullptr;
}

} // namespace

void starteFehlerprobeAusUmgebung() {
    const QString pfad = qEnvironmentVariable("WELLAR_FEHLERPROBE");
    if (pfad.isEmpty()) return;
    // Watches from the start: the message runs its own modal loop, in which this timer
    // goes on firing.
    auto* beobachter = new QTimer(qApp);
    QObject::connect(beobachter, &QTimer::timeout, qApp, [pfad, beobachter] {
        THinweis* meldung = sichtbareMeldung();
        if (!meldung) return;
        beobachter->stop();
        schreibe(pfad, QStringLiteral("MELDUNG"));
        for (const QString& z : meldung->zeilen()) schreibe(pfad, z);
        schreibe(pfad, QStringLiteral("ENDE DER MELDUNG"));
        const auto schalter = meldung->schalterReihe();
        if (!schalter.isEmpty()) schalter.first()->click();
        // The loop that runs after the message closed proves the program still works.
        QTimer::singleShot(200, qApp, [pfad] {
            schreibe(pfad, QStringLiteral("WEITER"));
            QCoreApplication::exit(0);
        });
    });
    beobachter->start(50);
    // A message that never comes (no display installed) ends the check: after two
    // minutes, which a loaded machine never needs to show it (a quiet one a second).
    QTimer::singleShot(120000, qApp, [pfad, beobachter] {
        if (!beobachter->isActive()) return;
        schreibe(pfad, QStringLiteral("KEINE MELDUNG"));
        QCoreApplication::exit(3);
    });
    QTimer::singleShot(0, qApp, [] {
        throw MeetIoError(QString::fromLatin1(fehlerprobeDatei), QString::fromLatin1(fehlerprobeGrund));
    });
}

} // namespace wellar::ui
