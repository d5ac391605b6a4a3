// Print job plans, profile groups and the remembered graphics page settings: the
// files, the kinds of planned jobs and the running of a plan.
#pragma once

#include "meet.h"
#include "records.h"

#include "dialoghelfer.h"

#include <QString>

#include <functional>

namespace wellar {

inline const QString kDruckplanungDat = dateien::DruckplanungDat;
inline const QString kRangProfilgruppenPlanDat = QStringLiteral("Rang_Profilgruppen.dat");
inline const QString kSpiegelProfilgruppenPlanDat = QStringLiteral("Spiegel_Profilgruppen.dat");
inline const QString kDruckGrafikseitenDat = dateien::DruckGrafikseitenDat;
inline const QString kNeuePlanung = QStringLiteral("## neue Planung ##");
inline const QString kNeueGruppe = QStringLiteral("## neue Gruppe ##");
inline const QString kKeinProfilPlan = QStringLiteral("- kein Profil -");

// What a kind of job takes as parameters.
enum class Planparameter {
    Keine,          // DSV forms, blank page
    WkBereich,      // Wert1 first, Wert2 last event
    AbschnittBereich, // Wert1 first, Wert2 last section
    Abschnitt,      // Wert1 section
    BisWk,          // Wert1 last event
    Profil,         // Text1 profile, "[ group ]" or "- kein Profil -"
    Grafikseite,    // Wert1 header and footer, Text1 picture
    Titelblatt,     // Wert1..3, Text1..5
};

struct Auftragsart {
    int art;                 // 1..17
    const char* listText;    // as the planning dialog lists it
    const char* befehl;      // the main window's command handler
    const char* sender;      // the menu item it runs with
    Planparameter parameter;
};

// The 17 kinds, in the order of the planning dialog's list (index = Art - 1).
const std::array<Auftragsart, 17>& auftragsarten();
// The kind of `art`; nullptr for 0 and unknown values.
const Auftragsart* auftragsart(int art);

// The template records: a new plan or group with 50 free entries, and the graphics
// page settings (entries 1 and 2 of kind 15 and 16).
DruckePlanenSatz planVorlage();
DruckePlanenSatz gruppenVorlage();
DruckePlanenSatz grafikseitenVorlage();

// Creates the file holding only `vorlage` when it is missing.
void legePlandateiAn(const QString& pfad, const DruckePlanenSatz& vorlage);

// The title lines of a new title page job from the meet name: line 1 gives its last
// words to the front of line 2 while it is wider than the reference text
// "Bezirks- & -Jahrgangs-Meisterschaften incl" and holds a blank. `breite`
// measures a text on the current printer.
std::pair<QString, QString> teileTitelzeilen(const QString& veranstaltungsname,
                                             const std::function<int(const QString&)>& breite);

// A new job of `art` with the values the kind starts with. `titelzeilen` only for
// the title page.
EinzelAuftragSatz neuerAuftrag(int art, int anzahlWk, int anzahlAbschnitte,
                               const std::pair<QString, QString>& titelzeilen = {});

// Copies an entry into the planned job parameters and back.
void setzePlanparameter(const EinzelAuftragSatz& e, PlannedJobParamsSatz& p);
void uebernimmPlanparameter(const PlannedJobParamsSatz& p, EinzelAuftragSatz& e);

// What runs the commands of a plan; the main window implements it through its
// command registry. Returns false when the plan must stop (a file error).
class Planausfuehrer {
public:
    virtual ~Planausfuehrer() = default;
    virtual bool fuehreAus(const Auftragsart& art) = 0;
};

// Runs record `satzNr` of Druckplanung.dat: its entries 1..50 in order, each with
// its parameters set before and cleared after. A record beyond the end throws
// MeetIoError. Ends with "Die Liste der Druckaufträge ist abgearbeitet.".
void RunPrintPlan(const Meet& meet, int satzNr, Planausfuehrer& ausfuehrer);
// Runs the plan a dialog showed: `gelesen` as read from record `gelesen.SatzNr`, found
// again by its content under the file's lock where it stands now (another station's
// deletion renumbers the plans); what runs is `gezeigt`, the jobs as the dialog showed
// them (ranges beyond the meet lowered there, not written). A plan changed or deleted
// meanwhile is not run: false after telling the user.
bool RunPrintPlan(const Meet& meet, const DruckePlanenSatz& gelesen, const DruckePlanenSatz& gezeigt,
                  Planausfuehrer& ausfuehrer);

} // namespace wellar
