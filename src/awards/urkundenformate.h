// Certificate and medal templates of a meet (Urkundenformate.dat,
// Medaillenformate.dat) and the option files of the two printing dialogs.
//
// Template files never shrink: a deleted record keeps its place with chr(31) as the
// first character of its name, and the next save takes the first such place. Every
// change is one positioned write of the whole record.
#pragma once

#include "fields.h"
#include "records.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

namespace wellar {

// A colour as stored: 0x00BBGGRR, or a system colour 0xFF0000nn.
using Farbwert = LeInt<uint32_t, 4>;
// The colour of a stored value; system colours through the palette.
QColor farbeAusWert(uint32_t wert);
// The stored value of a colour (always RGB).
uint32_t wertAusFarbe(const QColor& farbe);
// The window text colour, which the certificate sample gives its lines.
inline constexpr uint32_t kFensterTextfarbe = 0xFF000008u;

struct Urkundenzeile {
    PStr<50> Text;              //   0 with merge fields "<<name>>"
    Farbwert Farbe;             //  51
    PStr<40> Schriftart;        //  55
    I16 Schriftgroesse;         //  96 points
    Bool8 Fett;                 //  98
    Bool8 Kursiv;               //  99
    Bool8 Unterstrichen;        // 100
    Bool8 Durchgestrichen;      // 101
    I16 AbstandLinks;           // 102 mm from the left sheet edge
    I16 AbstandOben;            // 104 mm from the top sheet edge
    U8 Ausrichtung;             // 106 0 left, 1 centred, 2 right
    I16 Winkel;                 // 107 degrees counter-clockwise
    PStr<255> Bedingungstext;   // 109 argument TAB operator TAB argument; empty = none
};
static_assert(sizeof(Urkundenzeile) == 365);
static_assert(offsetof(Urkundenzeile, Farbe) == 51);
static_assert(offsetof(Urkundenzeile, Schriftgroesse) == 96);
static_assert(offsetof(Urkundenzeile, AbstandLinks) == 102);
static_assert(offsetof(Urkundenzeile, Ausrichtung) == 106);
static_assert(offsetof(Urkundenzeile, Winkel) == 107);
static_assert(offsetof(Urkundenzeile, Bedingungstext) == 109);

inline constexpr int kUrkundenzeilen = 50;

struct TUrkundenIniSatz {
    PStr<50> Bezeichnung;                          // 0; chr(31) first = deleted
    Arr<Urkundenzeile, kUrkundenzeilen> Angaben;   // 51 + (i - 1) * 365
};
static_assert(sizeof(TUrkundenIniSatz) == satzlaengen::Urkundenformat);
static_assert(offsetof(TUrkundenIniSatz, Angaben) == 51);

struct TMedaillenIniSatz {
    PStr<50> Bezeichnung;          //   0
    U16 Durchmesser;               //  51 mm
    U16 Zeilen;                    //  53
    U16 Spalten;                   //  55
    U16 oben;                      //  57 1/10 mm
    U16 links;                     //  59
    U16 Abstand_h;                 //  61
    U16 Abstand_v;                 //  63
    PStr<50> Kreistext_o;          //  65
    PStr<50> Kreistext_u;          // 116
    Farbwert Farbe_obererKreistext;   // 167
    Farbwert Farbe_untererKreistext;  // 171
    Farbwert Farbe_Name;              // 175
    Farbwert Farbe_Verein;            // 179
    Farbwert Farbe_Disziplin;         // 183
    Farbwert Farbe_Gruppe;            // 187
    Farbwert Farbe_Ergebnis;          // 191
    Farbwert Farbe_Platz;             // 195
};
static_assert(sizeof(TMedaillenIniSatz) == satzlaengen::Medaillenformat);
static_assert(offsetof(TMedaillenIniSatz, Kreistext_o) == 65);
static_assert(offsetof(TMedaillenIniSatz, Kreistext_u) == 116);
static_assert(offsetof(TMedaillenIniSatz, Farbe_obererKreistext) == 167);
static_assert(offsetof(TMedaillenIniSatz, Farbe_Platz) == 195);

inline const QString kUrkundenformateDat = dateien::UrkundenformateDat;
inline const QString kMedaillenformateDat = dateien::MedaillenformateDat;
inline const QString kFontpoolDat = QStringLiteral("Fontpool.dat");
inline const QString kVorlagenFormatname = QStringLiteral("Formatname");

// A line as the empty editor row holds it: Arial 8 pt bold black, all else 0.
Urkundenzeile leereUrkundenzeile();
// The record a deletion leaves: name chr(31), every line empty.
TUrkundenIniSatz geloeschteUrkunde();
// The medal record a deletion leaves from `alt`: name chr(31), sizes 0, circle
// texts 50 blanks, colours kept.
TMedaillenIniSatz geloeschteMedaille(const TMedaillenIniSatz& alt);

// The template file of one kind at `pfad` (the meet folder's file).
template <typename R>
class Formatvorlagen {
public:
    explicit Formatvorlagen(QString pfad) : pfad_(std::move(pfad)) {}
    const QString& pfad() const { return pfad_; }
    // Creates the file empty when it is missing.
    void sicherstellen() const;
    // Names of the records not deleted, in file order.
    QStringList namen() const;
    // First record whose name equals `name` (exactly, or trimmed and in capitals
    // with `ohneGrossKlein`); -1 when none.
    int finde(const QString& name, bool ohneGrossKlein = false) const;
    std::optional<R> lade(const QString& name, bool ohneGrossKlein = false) const;
    // Writes `satz` over the record of its name, else into the first free place,
    // else appends; returns the record number.
    int speichere(const R& satz) const;
    // Overwrites the record of `name` with `geloescht`; false when there is none.
    bool loesche(const QString& name, const R& geloescht) const;

private:
    QString pfad_;
};

extern template class Formatvorlagen<TUrkundenIniSatz>;
extern template class Formatvorlagen<TMedaillenIniSatz>;

// The template operations with the dialogs' messages.
// Saving: refuses an empty or untouched name, asks before overwriting. The saved
// record's number, or -1 when nothing was written.
template <typename R>
int speichereFormatvorlageMitFragen(const Formatvorlagen<R>& datei, R satz, const QString& name);
// Deleting after the question. True when a record was deleted.
template <typename R>
bool loescheFormatvorlageMitFragen(const Formatvorlagen<R>& datei, const QString& name, const R& geloescht);
// Loading with the error "Der Datensatz konnte nicht geladen werden !".
template <typename R>
std::optional<R> ladeFormatvorlageMitMeldung(const Formatvorlagen<R>& datei, const QString& name, bool ohneGrossKlein);

// Appends every template of the program-wide store (VERAN/Medaillenformate.dat)
// whose name is not in the meet's file yet (compared without regard to case); the
// store is only read. Returns the meet's names after the merge.
QStringList uebernehmeMedaillenVorlagen(const Formatvorlagen<TMedaillenIniSatz>& meet, const QString& speicher);

// The old certificate template file of versions 4 and earlier: asks whether to
// delete it and reports the outcome. Nothing when the file is missing.
void pruefeAlteUrkundenvorlagen(const QString& meetOrdner);

// UrkDruck.Opt of the data folder.
struct UrkundenOptionen {
    QString drucker;
    QString vorlage;
    QString hintergrund;
    bool personalisiert = false;
};
// MedaillenDruck.Opt of the data folder.
struct MedaillenDruckOptionen {
    QString drucker;
    QString vorlage;
    bool tiefer = false;
};
inline const QString kUrkDruckOpt = QStringLiteral("UrkDruck.Opt");
inline const QString kMedaillenDruckOpt = QStringLiteral("MedaillenDruck.Opt");

// Missing lines read as empty; nullopt when the file does not exist.
std::optional<UrkundenOptionen> leseUrkundenOptionen(const QString& pfad);
std::optional<MedaillenDruckOptionen> leseMedaillenOptionen(const QString& pfad);
// Replaces the file as a whole; false when the write failed.
bool schreibeUrkundenOptionen(const QString& pfad, const UrkundenOptionen& o);
bool schreibeMedaillenOptionen(const QString& pfad, const MedaillenDruckOptionen& o);

} // namespace wellar
