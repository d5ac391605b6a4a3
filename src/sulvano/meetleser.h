// Sulvano's view of the meet files: one event as EventSummary, one lane slot of a
// heat as TBahn, and the conversions the uploads need (times in milliseconds,
// stroke letter, nation and federation of a club, place in the heat).
//
// A MeetLeser lives for one upload: it reads the person and club files once into
// an index by record number and each event's files once, so an upload costs one
// pass over every file it touches. Everything here only reads; a missing or
// unreadable file throws MeetIoError.
#pragma once

#include "records.h"
#include "recordfile.h"
#include "staffelbeine.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace wellar::sulvano {

// Most lane slots of a heat: ten lanes, doubled with double occupancy.
constexpr int kMaxPlaetze = 20;
// Split slots of a lane.
constexpr int kMaxZwischenzeiten = 60;

struct Wertungsangabe {
    int konserve = -1;      // template number; negative ends the list
    int druckBisPlatz = 0;
    QString alt;            // oldest year of birth
    QString jung;           // youngest year of birth
};

struct EventSummary {
    int WkNr = 0;
    QString WkNrAlpha;          // label as stored (with its blanks)
    QString StreckenTitel;
    QChar Geschlecht;
    int Bahnen = 0;
    int Plaetze = 0;            // lane slots of a heat: lanes, doubled with double occupancy
    int Zwischenzeiten = 0;
    int Staffelteilnehmer = 0;
    int Distanz = 0;
    bool Vorlauf = false;
    std::vector<Wertungsangabe> Wertung;  // the used categories, in order
};

// Status codes of a lane.
enum Statuscode : int {
    scOffen = 0, scGeschwommen = 1, scDisqualifiziert = 2, scAufgegeben = 3, scNichtAngetreten = 4,
    scZurueckgezogen = 5, scAusserKonkurrenz = 6, scLeer = 7,
};
int statusCode(char status);

struct TBahn {
    int schwimmer = 0;          // Namen.DAT record of the swimmer or relay team
    int verein = 0;
    QString familienname;
    QString vorname;
    QString vereinsname;
    QString vereinskurzname;
    QString nation;
    int verband = 0;
    std::vector<Staffelsatz> beine;  // a relay team's legs, leg 1 first (none without member records)
    QString jahrgang;
    int meldezeit = 0;          // milliseconds
    int endzeit = 0;
    std::array<int, kMaxZwischenzeiten> zwischenzeiten{};
    int status = scOffen;
    QString text;               // remark lines joined with "<br>"
    QString rekord;
    bool belegt() const { return !familienname.isEmpty(); }
};

// A heat: slot 1 at index 0.
using Lauf = std::vector<TBahn>;

struct TGetStrokeResult {
    QChar lage;
    QString rest;
};

// " 1:02,34" -> 62340; empty -> 0.
int makebloedezeit(const QString& zeit);
// Title from its first digit on (relays: after the first 'x') and the distance
// (relays: times the members).
void streckeAusTitel(const QString& name, int staffelteilnehmer, QString* streckenTitel, int* distanz);
TGetStrokeResult getStroke(const QString& streckenTitel);
// DOS codes 129, 132, 148, 225 -> ü, ä, ö, ß.
QString ErsetzeUmlaute(const QString& text);
// Nation and federation from a club's association text.
void nationUndVerband(const QString& verband, QString* nation, int* nummer);
// Place of a slot (1-based) among the swum lanes ('A') of the heat; equal end times
// share one place (1, 2, 2, 4); every other lane has place 0.
int platzinlauf(const Lauf& lauf, int platz);

struct StaffelMitglied {
    int satzNr = 0;
    int verein = 0;
    QString familienname;
    QString vorname;
    QString jahrgang;
};

class MeetLeser {
public:
    // `namen2WarteMs`: how long a missing Namen2.dat is waited for.
    explicit MeetLeser(const QString& meetFolder, int namen2WarteMs = 3000);

    const QString& folder() const { return folder_; }

    int GetAnzahlWKs();
    EventSummary readWKTitel(int wk);
    int GetAnzahlLaeufe(int wk);
    Lauf LeseLauf(int wk, int lauf);
    Wertungskonservensatz readwertung(int nr);
    // The first event whose trimmed label equals the trimmed text; 0 when none.
    int TranslateWkNameToWKNr(const QString& label);
    // Labels of all events in order.
    QStringList wkNamen();

    bool laufleer(int wk, int lauf);
    bool wkleer(int wk);

    // The members of the relay team on lane `b` (LeseLauf), leaving out those without
    // a name record and those whose family or first name begins with '.'. The
    // position of each is its leg (1-based) in `positionen`.
    std::vector<StaffelMitglied> staffelMitglieder(const TBahn& b, std::vector<int>* positionen);

private:
    struct Wettkampfdateien {
        std::vector<Meldesatz> meldungen;
        std::optional<Staffelbeine> staffel;
        std::vector<Meldetextsatz> meldtexte;
        std::vector<uint16_t> meldeerg;
        bool meldeergDa = false;
        bool meldtextGelesen = false;
    };

    const std::vector<WkTitelSatz>& wkTitel();
    Wettkampfdateien& dateien(int wk, bool mitMeldungen);
    // The entry a slot names (its swim-off where one counts); nullptr for slot 0. An
    // entry not in the file, read again, is the file's error: no lane goes out empty.
    const Meldesatz* LeseMeldung(int wk, Wettkampfdateien& d, int nr);
    Namensatz LeseName(int nr);
    bool anonym(int nr);
    Vereinssatz LeseVerein(int nr);
    QString LeseMeldtext(int wk, Wettkampfdateien& d, int nr);
    const Staffelbeine& LeseStaffel(int wk, Wettkampfdateien& d, int teilnehmer);
    QString pfad(const QString& name) const;

    QString folder_;
    int namen2WarteMs_;
    std::optional<std::vector<WkTitelSatz>> wkTitel_;
    std::optional<std::vector<Wertungskonservensatz>> wertung_;
    bool personenGelesen_ = false;
    QHash<int, Namensatz> namen_;
    std::vector<bool> anonym_;
    bool namen2Gelesen_ = false;
    bool vereineGelesen_ = false;
    QHash<int, Vereinssatz> vereine_;
    std::map<int, Wettkampfdateien> wk_;
};

// "a/b\\c\\" -> "a/b/c": separators of any kind, no trailing one.
QString normalisiereMeetOrdner(const QString& pfad);

} // namespace wellar::sulvano
