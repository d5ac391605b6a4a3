// Sulvano, the live ticker: copies a meet's event order, start lists and results
// into the live-results database.
//
//   sulvano [settings file name] [connect]
#include "einstellungen.h"
#include "tform1.h"

#include "platform/instanzsperre.h"
#include "uebersetzung.h"

#include "anwendung.h"
#include "hinweisdialog.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv) {
    wellar::ui::Anwendung app(argc, argv);
    // What the handler catches (a file error in a slot) is shown, as every message is.
    wellar::ui::installiereHinweisAnzeige();
    // Qt's own dialogs and buttons speak German like the rest of the program.
    wellar::ui::ladeDeutscheUebersetzungen();
    QApplication::setApplicationName(QStringLiteral("ZUV Liveticker"));

    // One Sulvano per user and machine: two would share nothing but the database.
    wellar::Instanzsperre sperre(QStringLiteral("sulvano"));
    if (sperre.belegeUndPruefe()) {
        QMessageBox::information(nullptr, QStringLiteral("Liveticker"),
                                 QStringLiteral("Der Liveticker ist auf diesem Rechner bereits gestartet."));
        return 0;
    }

    const auto parameter = wellar::sulvano::leseParameter(app.arguments().mid(1));
    wellar::sulvano::TForm1 fenster(wellar::sulvano::sulvanoOrdner(), parameter);
    fenster.show();
    fenster.starte();
    return app.exec();
}
