// Certificate and medal data from the results of chosen events: one row per placed
// entry of every chosen scoring category, within a range of places, chosen years
// of birth and chosen clubs, as a mail-merge file for a word processor or a
// print-merge file for CorelDraw.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <set>
#include <vector>

namespace wellar {

class Meet;

// Year flag of an unknown year of birth (and of the year list's " ohne").
inline constexpr int kJahrOhne = 2102;

struct UrkundenExportOptionen {
    bool medaillen = false;               // else certificates
    char zeichensatz = 'A';               // prZS: 'A', '4', '8'
    bool corel = false;                   // graphics-program layout
    std::vector<int> wettkaempfe;         // the chosen events in list order
    bool alleMoeglichenWertungen = false;
    std::array<bool, 100> wertungen{};    // [k]: category k chosen (1..99)
    bool jahrgangsauswahl = false;
    std::set<int> jahrgaenge;             // chosen years; kJahrOhne = " ohne"
    int vonPlatz = 1;
    int bisPlatz = 3;
    bool enm = false;                     // " auch bei ENM"
    bool ohneStaffelAngaben = false;
    bool sgSchluessel = false;
    bool vornameSeparat = false;
    bool altersklasse = false;
    bool handicaps = false;
    bool textqualifizierer = false;
    bool sortiertNachNamen = false;
    bool nachVereinen = false;
    bool nachVereinsort = false;
    bool nachVerband = false;
    bool direktausdruck = false;
    std::set<int> vereine;                // chosen clubs (records of Vereine.Dat)
    // The run-wide answer on age classes; the question may set them.
    bool altersklassenAlleWK = false;
    bool altersklasseAlleMasters = false;
    // Asks for one event whether age classes are shown (default: the shared question).
    std::function<void(int wk, bool& ausgabe, bool& alleWK, bool& masters)> frageAltersklassen;
    // Progress: step, of steps.
    std::function<void(int, int)> fortschritt;
};

// The header lines of the layout (one line for the word processor).
QStringList urkundenKopf(const Meet& meet, const UrkundenExportOptionen& o, int staffelteilnehmer);

// Writes the file (replaced as a whole) and shows the closing message. True when a
// row was written; without any row the file is removed and the user told so.
bool ExportUrkundenWk(Meet& meet, const QString& datei, UrkundenExportOptionen& o);

} // namespace wellar
