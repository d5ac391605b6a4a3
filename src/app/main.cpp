// Wellar: entry of the main program.
#include "einstellungspruefung.h"
#include "einzelinstanz.h"
#include "hauptfenster.h"
#include "hinweisdialog.h"
#include "platform/instanzsperre.h"
#include "uebersetzung.h"

#include "anwendung.h"

#include <QApplication>

int main(int argc, char** argv) {
    wellar::ui::Anwendung app(argc, argv);
    // Qt's own dialogs and buttons speak German like the rest of the program.
    wellar::ui::ladeDeutscheUebersetzungen();
    app.setApplicationName(QStringLiteral("Wellar"));
    // The forms are drawn for Arial (Liberation Sans stands in for it).
    QFont schrift = app.font();
    schrift.setFamily(QStringLiteral("Arial"));
    app.setFont(schrift);

    // Lives as long as the process: later starts see this instance by it.
    wellar::Instanzsperre sperre(wellar::kInstanzName);
    if (!wellar::pruefeEinzelinstanz(sperre)) return 0;

    wellar::ui::installiereHinweisAnzeige();

    wellar::StartOptionen optionen;
    optionen.argumente = app.arguments().mid(1);
    wellar::TForm1 form(optionen);
    form.erzeugeLanglebigeDialoge();
    QObject::connect(&form, &wellar::TForm1::programmEndeVerlangt, &app, [] { QCoreApplication::exit(0); },
                     Qt::QueuedConnection);
    wellar::oeffneEinstellungenNachPruefhinweis(&form);
    form.show();
    app.exec();
    wellar::oeffneEinstellungenNachPruefhinweis(nullptr);
    return 0;
}
