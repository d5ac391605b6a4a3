// The person of the swimmer dialog apart from its form: reading a person into the
// values the form shows, the checks on closing, saving into Namen.DAT, Namen2.dat and
// Trainer.dat, deleting with the hand-over of the entries, and withdrawing a person
// from the whole meet.
#pragma once

#include "records.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace wellar {

class Meet;

// ---- nations

struct Land {
    const char* name;
    const char* code;
};
// The 204 countries of the nation and country lists, in list order.
const std::vector<Land>& laender();
// "--- nicht ausgewählt ---" followed by "Deutschland   ( GER )" and the others.
QStringList nationenListe();
// Index in nationenListe() of the first country with this code; 0 when none.
int nationIndex(const QString& code);
// The three codes of a Nationen text ("GER;AUT;;"); "###" where no ';' follows.
std::array<QString, 3> zerlegeNationen(const QString& text);
// The Nationen text of up to three codes (empty = none): chosen codes first, each
// followed by ';', then one ';' per list without a choice, so always three ';'.
QString verbindeNationen(const std::array<QString, 3>& codes);
// The code of a nation list item ("GER"), empty for the first item.
QString nationCode(const QString& item);

// ---- values of the form

// Items of the gender list; index 3 is the relay team.
inline const QStringList kGeschlechtItems = {QStringLiteral(" männlich"), QStringLiteral(" weiblich"),
                                             QStringLiteral(" divers"), QStringLiteral(" Staffel")};
int geschlechtIndex(char g);

enum class Loeschart { Komplett, Reserviert, Verschmelzen };

struct AktivenEingabe {
    QString familienname = QStringLiteral("Familienname");
    QString vorname = QStringLiteral("Vorname");
    QString jahrgang = QStringLiteral("1900");
    QString wkPass;
    QString namenzusatz;
    int geschlecht = -1;          // index in kGeschlechtItems, -1 none
    QString verein;               // selected club list text, empty none
    std::array<bool, 5> rangCup{};
    bool abmeldung = false;
    bool keinePunkte = false;
    std::array<uint8_t, 16> handicap{};
    bool loeschen = false;
    Loeschart loeschart = Loeschart::Reserviert;
    // Namen2.dat
    bool punkteAlsZeit = false;   // " Zeiten" chosen
    QString punkte;               // the points field as shown
    bool anonym = false;
    QString wkPassDBS, wkPassIPC, exceptions, verwendungszweck;
    QString trainer;
    std::array<QString, 3> nationen;  // codes; empty = "--- nicht ausgewählt ---"
    // The person and its Namen2.dat record as the form was filled from them: saving
    // writes only over these, so what another station saved meanwhile stays. None:
    // the records as the save finds them.
    std::optional<Namensatz> gelesen;
    std::optional<Namen2Satz> gelesen2;
};

// The values the form shows for a stored person (a new one: SatzNr 0) and the
// points field text in the chosen mode.
AktivenEingabe ladeAktiven(const Meet& meet, const Namensatz& person, bool punkteAlsZeit);
QString punkteText(const Meet& meet, int satzNr, bool alsZeit);

// Coach list: every text of Trainer.dat once (empty ones as 40 blanks).
QStringList trainerListe(const Meet& meet);
// Club list texts of the clubs that are not deleted.
QStringList vereinsListe(const Meet& meet);
// The last club record from 1 whose list text equals `text` (leading blanks ignored); 0 none.
int vereinNachText(const Meet& meet, const QString& text);
// The ID field takes digits only for a club of the German federation.
bool nurZiffernImWkPass(const Meet& meet, const QString& vereinText);
// True when some relay of some event has the person as a member.
bool IstStaffelteilnehmer(const Meet& meet, int person);

// ---- closing

enum class AktivenFeld { Keins, Familienname, Vorname, Jahrgang, Geschlecht, Verein };

struct AktivenAbschluss {
    enum Ausgang { Offen, Gespeichert, Geloescht } ausgang = Offen;
    AktivenFeld feld = AktivenFeld::Keins;  // control to focus while open
    bool faerben = false;                   // colour it with the hint colour of `stufe`
    int stufe = 0;
    // After a save: the person and its Namen2.dat record as the save left them, the
    // copies a second OK on the same form writes over.
    std::optional<Namensatz> gelesen;
    std::optional<Namen2Satz> gelesen2;
};

// The meet-wide swimmer search: the person who takes over the entries of the deleted
// person `negativName`, or nothing when the user leaves without a choice.
using UebernehmerWahl = std::function<std::optional<int>(int negativName)>;

// Checks the input in its order and saves or deletes the person. `aktivenName` is the
// person shown (0 new); afterwards the saved number, 0 after a deletion. The saved
// person is left in the meet's current name record. A person another station changed
// in the same fields since the form was filled is not saved: the user is told and the
// form stays open. A stored person (`aktivenName` > 0) needs the copy the form was
// filled from in `e.gelesen`; without it nothing is written (the user is told).
AktivenAbschluss schliesseAktivenDialog(Meet& meet, int& aktivenName, const AktivenEingabe& e,
                                        const UebernehmerWahl& waehleUebernehmer);

// Withdraws the person from every event: ' ' and 'N' entries silently, 'Z' untouched,
// every other status after a warning. Marks the changed events' protocols out of date.
void meldeAktivenUeberallAb(Meet& meet, const Namensatz& person);
// Moves every entry of person `von` to person `an`; marks the changed events.
void uebergibMeldungen(Meet& meet, int von, int an);

} // namespace wellar
