// Small services that every dialog of Wellar shares: the help launcher, the
// program-wide switches between dialogs (HTML output, export folder, the run-wide
// age-class answer, anonymous mode) and the colours of marked fields.
#pragma once

#include <QColor>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>

namespace wellar {

struct ProgramContext;
class Meet;

// The text of a command or answer whose function does not exist in this version yet.
inline const QString kNochNichtVerfuegbar = QStringLiteral("Diese Funktion steht noch nicht zur Verfügung.");

// The parameters of one planned print job, set while its command runs (a print
// job plan, the graphics page commands, a protocol's follow-up ranking). The
// dialogs opened by the command take their presets from it. Texts of 70
// characters; cleared means zeros and 70 blanks.
struct PlannedJobParamsSatz {
    int16_t Wert1 = 0, Wert2 = 0, Wert3 = 0, Wert4 = 0, Wert5 = 0;
    QString Text1 = QString(70, QLatin1Char(' '));
    QString Text2 = QString(70, QLatin1Char(' '));
    QString Text3 = QString(70, QLatin1Char(' '));
    QString Text4 = QString(70, QLatin1Char(' '));
    QString Text5 = QString(70, QLatin1Char(' '));
    void leeren() { *this = PlannedJobParamsSatz{}; }
};

// State that lives for the whole run and is written to no file.
struct Sitzungsschalter {
    // HTML output options of the export dialogs.
    bool CheckExportHTML = false;
    bool CheckFTP = false;
    bool CheckZeitstempelHTML = false;
    bool CheckHTMLeinzelneWK = false;
    bool CheckVerlinken = false;
    // The age-class answer that holds until the program ends.
    bool Altersklassen_festgelegt = false;
    bool AltersklassenAlleWK = false;
    bool AltersklasseAlleMasters = false;
    // The export folder, its remembered copy and whether a routine changed it.
    QString exportOrdner;
    QString gemerkterExportOrdner;
    bool exportOrdnerGeaendert = false;
    // The main window shows its label " Anonym-Modus " while this is on.
    bool anonymModus = false;
    // The main window shows its classic menu ("Init", ...), else its standard menu.
    bool klassischesMenue = false;
    // Start list options kept for the next start list dialog.
    bool CheckSeitenumbruchME = true;
    bool CheckPflichtzeitenDrucken = false;
    bool CheckRekordeDrucken = false;
    bool CheckHandicaps = false;
    bool CheckKurzeVereinsnamen = false;
    bool CheckUhrzeitAusgabe = false;
    bool CheckAnzahlDerLaeufe = false;
    bool CheckFtpOrdner = false;
    // Entry list: the separation line ("text\tposition") kept for the next run.
    bool CheckTrennungMeldungsliste = false;
    QString LabelMeldungslisteTrennung;
    // The local folder of uploaded HTML files ("lokalen Ordner merken").
    QString ftpLokalerOrdner;
    // Ranking dialog: name order, handicap ranking and ceremony data kept for the
    // next ranking. The profile (or "[ group ]") the next ranking dialog runs
    // stands in PlannedJobParams.Text1.
    bool CheckVornameSeparat = false;
    bool CheckHandicapsRangliste = false;
    int SpinHandicapsRangliste = 1;
    bool CheckSiegerehrungsDatei = false;
    PlannedJobParamsSatz PlannedJobParams;
    // Medal labels: the design items ('J'/'N' for upper and lower rim text, name,
    // club, heading, group, result, place, background) and the background picture,
    // kept between two uses of the medal dialog.
    QString MedaillenAngaben = QStringLiteral("JJJJJJJJNJJJJJJJ");
    QString MedaillenHintergrund = QStringLiteral("Hintergrundbild");
};

Sitzungsschalter& sitzungsschalter();

// The program context the dialogs work in; the main window registers it at start.
void setzeProgrammKontext(ProgramContext* ctx);
ProgramContext* programmKontext();

// Opens Hilfe/<topic>.htm of the program folder in the desktop's browser; shows
// "Die Hilfe konnte nicht gestartet werden !" when the page is missing or no
// browser opens it.
void ShowHelpPage(const QString& topic);
// Path of the help page of a topic.
QString hilfeSeite(const QString& programmOrdner, const QString& topic);

// How pages and addresses are opened (the desktop by default; tests replace it).
using UrlOeffner = std::function<bool(const QUrl&)>;
void setzeUrlOeffner(UrlOeffner oeffner);
bool oeffneUrl(const QUrl& url);

void SetHtmlExportOptions(bool exportHtml, bool ftp, bool zeitstempel, bool einzelneWk, bool verlinken);

// Export dialogs point the export folder elsewhere; their commands keep it around them.
void SaveExportFolder();
void RestoreExportFolder();
// An export routine that moves the export folder calls this.
void setzeExportOrdner(const QString& ordner);

// Asks whether the swimmers' age classes are printed for the event `wkNrAlpha`,
// and whether the answer holds for the rest of the run.
void AskShowAgeClasses(const QString& wkNrAlpha, bool& AusgabeDerAltersklasse, bool& AltersklassenAlleWK,
                       bool& AltersklasseAlleMasters);
// The same for the current event of the open meet (read from WkTitel.Dat).
void AskShowAgeClasses(const Meet& meet, bool& AusgabeDerAltersklasse, bool& AltersklassenAlleWK,
                       bool& AltersklasseAlleMasters);
// The run-wide answer, both false while none was given.
void GetSessionAgeClassChoice(bool& AltersklassenAlleWK, bool& AltersklasseAlleMasters);

// White outside the anonymous mode; in it the light red tint of selection lists
// (and the anonymous output of the program context is switched on).
QColor GetAnonymousListColor();
// The normal background of an input field when a message of `stufe` was shown to
// the user, else yellow.
QColor GetHintColor(int stufe);

} // namespace wellar
