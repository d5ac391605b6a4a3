// Lormida: the victory ceremony display. The ceremony control starts it with the
// path of akt_Siegerehrung.dat in the meet folder.
#include "einzelanzeige.h"
#include "fensternachbarn.h"
#include "platform/instanzsperre.h"
#include "tlormida.h"
#include "uebersetzung.h"

#include "anwendung.h"
#include "hinweisdialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

int main(int argc, char** argv) {
    wellar::ui::Anwendung app(argc, argv);
    // What the handler catches (a file error in a slot) is shown, as every message is.
    wellar::ui::installiereHinweisAnzeige();
    app.setApplicationName(QStringLiteral("Lormida"));
    wellar::ui::ladeDeutscheUebersetzungen();
    // The display is drawn for Arial (Liberation Sans stands in for it).
    QFont schrift = app.font();
    schrift.setFamily(QStringLiteral("Arial"));
    app.setFont(schrift);

    QString dat = app.arguments().value(1);
    // The path may come quoted, as a Windows shell passes it.
    if (dat.size() >= 2 && dat.startsWith(QLatin1Char('"')) && dat.endsWith(QLatin1Char('"'))) dat = dat.mid(1, dat.size() - 2);
    if (dat.isEmpty()) {
        QMessageBox::critical(nullptr, QStringLiteral("Fehler"),
                              QStringLiteral("Aufruf: lormida <Pfad der Datei akt_Siegerehrung.dat>"));
        return 1;
    }
    dat = QFileInfo(dat).absoluteFilePath();

    wellar::lormida::Einzelanzeige einzel(QFileInfo(dat).absolutePath());
    if (!einzel.uebernehme()) return 0;
    // Lets the ceremony control see that the display runs.
    wellar::Instanzsperre sperre(QStringLiteral("lormida"));
    sperre.belegeUndPruefe();

    wellar::lormida::TLormida form(dat);
    // The ceremony control may name the frame it left free for the display on its screen.
    form.zeigeAnfangs(wellar::ui::rahmenAusText(app.arguments().value(2)));
    wellar::lormida::verbinde(einzel, form);
    return app.exec();
}
