// Nuvoret: short messages between the workstations of one meet. Parameter 1 is the
// data folder; the exchange folder lies below it.
#include "hinweisdialog.h"
#include "platform/instanzsperre.h"
#include "tform1.h"
#include "uebersetzung.h"

#include "anwendung.h"

#include <QApplication>

int main(int argc, char** argv) {
    wellar::ui::Anwendung app(argc, argv);
    // Qt's own dialogs and buttons speak German like the rest of the program.
    wellar::ui::ladeDeutscheUebersetzungen();
    app.setApplicationName(QStringLiteral("Nuvoret"));
    QFont schrift = app.font();
    schrift.setFamily(QStringLiteral("Arial"));
    app.setFont(schrift);

    // Lets the main program see that the message program runs.
    wellar::Instanzsperre sperre(QStringLiteral("nuvoret"));
    sperre.belegeUndPruefe();
    wellar::ui::installiereHinweisAnzeige();

    const QStringList argumente = app.arguments();
    wellar::nuvoret::TForm1 form(argumente.size() > 1 ? argumente.at(1) : QString());
    QObject::connect(&form, &wellar::nuvoret::TForm1::programmEnde, &app, [&form] { form.close(); });
    form.show();
    form.FormActivate();
    return app.exec();
}
