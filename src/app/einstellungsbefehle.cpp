// Commands of the program settings: "Standardeinstellungen", "Datenordner" and
// "Passworte". None takes a lock: they work on the program's own files.
#include "einstellungspruefung.h"
#include "hauptfenster.h"

#include "hinweis.h"
#include "meet/auswahldatenpfad.h"
#include "meet/passwortdlg.h"
#include "meet/tstandardeinstellungen.h"
#include "recordfile.h"
#include "standardpruefung.h"
#include "startdateien.h"

namespace wellar {

void TForm1::zeigeDatenordnerDialog() {
    meet::TAuswahlDatenpfad d(ctx_, this);
    try {
        d.letzterOrdner = start::liesLastPath(ctx_.programFolder).trimmed();
    } catch (const MeetIoError&) {
        // Without the file the dialog offers what the mounts hold.
    }
    d.veranstaltungOffen = meet_.isOpen();
    d.Scalieren();
    d.exec();
}

void TForm1::registriereEinstellungsbefehle() {
    registriereBefehl(QStringLiteral("Einstellungen1Click"), [this](QObject*) {
        // The lower sheet margin of the open meet goes into the settings file.
        std::optional<int> blattrand;
        if (meet_.isOpen()) {
            try {
                blattrand = int(meet_.optionenSatz().untererBlattrand);
            } catch (const MeetIoError&) {
                // The file's own value stays.
            }
        }
        fuehreAus(Befehlsart{}, [this, blattrand] { meet::OpenStandardeinstellungen(ctx_, blattrand, this); });
        // Also after an error: what the files hold now counts.
        mitFehlermeldung([this] { LiesStandardeinstellungen(ctx_, false); });
        wendeStandardeinstellungenAn();
    });
    registriereBefehl(QStringLiteral("Datenordner1Click"), [this](QObject*) {
        fuehreAus(Befehlsart{}, [this] { zeigeDatenordnerDialog(); });
        UpdateMenuState();
    });
    registriereBefehl(QStringLiteral("Netzwerk1Click"), [this](QObject*) {
        fuehreAus(Befehlsart{}, [this] {
            meet::TPasswortDlg d(ctx_.programFolder, this);
            d.Scalieren();
            d.exec();
        });
    });
    // The start-up offers the login again when the last data folder was a network one.
    haken_.datenordnerDialog = [this] { mitFehlermeldung([this] { zeigeDatenordnerDialog(); }); };
}

void oeffneEinstellungenNachPruefhinweis(TForm1* fenster) {
    if (!fenster) {
        setzeStandardPruefungOeffnen({});
        return;
    }
    setzeStandardPruefungOeffnen(
        [fenster] { fenster->befehl(QStringLiteral("Einstellungen1Click"), fenster->menuItem(QStringLiteral("Einstellungen1"))); });
}

} // namespace wellar
