// Kestrov: the heat display. The main program writes Kestrov.dat into its program
// folder and starts the display there.
#include "hinweisdialog.h"
#include "kestrovdat.h"
#include "laufanzeigeftp.h"
#include "platform/instanzsperre.h"
#include "tform1.h"
#include "uebersetzung.h"

#include "anwendung.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>

int main(int argc, char** argv) {
    wellar::ui::Anwendung app(argc, argv);
    // Qt's own dialogs and buttons speak German like the rest of the program.
    wellar::ui::ladeDeutscheUebersetzungen();
    app.setApplicationName(QStringLiteral("Kestrov"));
    // The display is drawn for Arial (Liberation Sans stands in for it).
    QFont schrift = app.font();
    schrift.setFamily(QStringLiteral("Arial"));
    app.setFont(schrift);

    // Lets the main program see that the display runs.
    wellar::Instanzsperre sperre(QStringLiteral("kestrov"));
    sperre.belegeUndPruefe();
    wellar::ui::installiereHinweisAnzeige();

    wellar::kestrov::setzeLaufanzeigeUpload(std::make_unique<wellar::kestrov::LaufanzeigeFtp>());

    const QString programmordner = QDir::currentPath();
    const auto veranstaltung = wellar::kestrov::leseKestrovDat(programmordner);
    if (!veranstaltung) {
        QMessageBox::critical(nullptr, QStringLiteral("Fehler"), QStringLiteral("Kann Steuerungsdatei nicht finden !"));
        return 1;
    }

    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    const QRect flaeche = bildschirm ? bildschirm->geometry() : QRect(0, 0, 800, 600);
    wellar::kestrov::TForm1 form(programmordner, *veranstaltung, flaeche);
    form.showFullScreen();
    form.activateWindow();
    if (!form.starte()) return 1;
    return app.exec();
}
