// The package of the clubs' entry program: the program with its help files and
// libraries from the data folder, the organiser's entry address, the meet title,
// the event list converted for the program (English and French titles, titles of
// the scoring categories) and the entry fees, as a folder or as Gorvent.zip.
#pragma once

#include "meldeanschrift.h"

#include <QStringList>

#include <utility>

namespace wellar {

// One event of the converted WkTitel.Dat; record n = event n.
struct TransferWkTitelSatz {
    I16 WkNr;                          //    0
    PStr<4> WkNrAlpha;                 //    2
    Bool8 nichtMeldbar;                //    7 the event is not in the choice
    PStr<40> Name;                     //    8 German title
    PStr<40> NameEnglisch;             //   49
    PStr<40> NameFranzoesisch;         //   90
    U8 Abschnitt;                      //  131
    PStr<10> Datum;                    //  132
    Ch8 Geschlecht;                    //  143 lower case for relays
    PStr<4> AeltesterJg;               //  144
    PStr<4> JuengsterJg;               //  149
    Arr<PStr<30>, 99> Wertungstitel;   //  154 category k at index k - 1
    U8 Ausuebung;                      // 3223
};
static_assert(sizeof(TransferWkTitelSatz) == 3224);
static_assert(offsetof(TransferWkTitelSatz, nichtMeldbar) == 7);
static_assert(offsetof(TransferWkTitelSatz, Name) == 8);
static_assert(offsetof(TransferWkTitelSatz, NameEnglisch) == 49);
static_assert(offsetof(TransferWkTitelSatz, NameFranzoesisch) == 90);
static_assert(offsetof(TransferWkTitelSatz, Abschnitt) == 131);
static_assert(offsetof(TransferWkTitelSatz, Datum) == 132);
static_assert(offsetof(TransferWkTitelSatz, Geschlecht) == 143);
static_assert(offsetof(TransferWkTitelSatz, AeltesterJg) == 144);
static_assert(offsetof(TransferWkTitelSatz, JuengsterJg) == 149);
static_assert(offsetof(TransferWkTitelSatz, Wertungstitel) == 154);
static_assert(offsetof(TransferWkTitelSatz, Ausuebung) == 3223);

// The two questions of a build: the titles of an event the program cannot
// translate, and the group title of a scoring template.
class MeldeprogrammFrager {
public:
    virtual ~MeldeprogrammFrager() = default;
    // English and French title; presets are the distance followed by "???".
    virtual std::pair<QString, QString> uebersetzung(const QString& titel, const QString& englisch, const QString& franzoesisch) = 0;
    // The group title in the entry program; `vorgabe` is "AK: " + the title.
    virtual QString gruppentitel(const QString& titel, const QString& vorgabe) = 0;
};

// The program's files that the package carries, taken from the data folder.
const QStringList& meldeprogrammDateien();

// English and French title of a German title; nullopt when the stroke is none of
// the known ones. `praefix` receives the distance part ("4 x 100 m ").
std::optional<std::pair<QString, QString>> uebersetzeTitel(const QString& name, QString* praefix = nullptr);

// Record 0 of the converted list.
TransferWkTitelSatz neutralerTransferWkTitelSatz();
// The converted list (record 0 included). Templates are converted in memory: each
// template without series title is asked once per call. `konserven` were read from
// `wertungPfad`; a template beyond that file throws MeetIoError naming it.
std::vector<TransferWkTitelSatz> konvertiereWkTitel(const std::vector<WkTitelSatz>& wks,
                                                    const std::vector<Wertungskonservensatz>& konserven,
                                                    const QString& wertungPfad, const std::vector<bool>& auswahl,
                                                    MeldeprogrammFrager& frager);

struct MeldeprogrammPaketErgebnis {
    bool erstellt = false;
    QStringList fehlend;  // program files not found in the data folder
    QString ziel;         // Gorvent.zip or the target folder
};

// Builds the package into `zielOrdner` (created when missing), as Gorvent.zip
// when `zip`. Each file (and the archive) is written beside its name and renamed
// into place; the work files lie in a private folder of the meet's TEMP that is
// removed afterwards. Reports the outcome through ZeigeMeldung; throws MeetIoError
// on a meet file that cannot be read.
MeldeprogrammPaketErgebnis MeldeprogrammErstellen(Meet& meet, MeldeprogrammAngaben& angaben, const QString& zielOrdner, bool zip,
                                                  MeldeprogrammFrager& frager);

} // namespace wellar
