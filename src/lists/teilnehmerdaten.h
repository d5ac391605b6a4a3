// What the participant lists, entry confirmations and the announcer's participant
// pages read of a meet, gathered once per run: the people, the clubs and, per event
// of the range, its record, entries, relay members, entry-list positions and
// heats. A club's name buffer (one record per entry, sorted by person) is built
// from it in memory, so a hundred clubs do not mean a hundred reads of the meet.
#pragma once

#include "records.h"
#include "staffelbeine.h"

#include <QString>

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

namespace wellar {

class Meet;

// One entry of a club's name buffer.
struct NamenPuffersatz {
    QString Familienname;
    QString Vorname;
    QString Jahrgang;
    char Geschlecht = ' ';   // 'M', 'W', 'D'; 'S' a relay team
    QString WkPass;
    int WK = 0;              // event of the entry
    int Meldung = 0;         // entry record (of the relay for a member)
    QString Namenzusatz;
    bool anonym = false;
    QString WkPassDBS;
    QString WkPassIPC;
    QString Exceptions;
    std::array<uint8_t, 17> Handicap{};
    std::array<bool, 5> RangCup{};
    int NamensNr = 0;        // record in Namen.DAT

    bool istStaffel() const;  // no first name
    // Same person as `b`: family name, first name, name addition and year.
    bool gleichePerson(const NamenPuffersatz& b) const;
};

// The name addition trimmed (at most 20) and one blank, or empty.
QString GetBufferNameAddition(const NamenPuffersatz& satz);

// Age class of a year of birth for an event dated `datum` ("dd.mm.yyyy"): "Jug. F"
// .. "Jug. A", "Junior", "AK 20" .. "AK 125"; empty outside 0..130 years or for a
// year that is no number. The one table of the start lists.
QString AltersklasseText(const QString& jahrgang, const QString& datum, bool englisch);

// Seconds of an entry time " m:ss,hh".
double MeldezeitInSekunden(const QString& zeit);

// Estimated start "~hh:mm" of heat `lauf`: the event's start clock plus, per
// earlier heat, its slowest entry time (an empty lane or " 0:00,00" counts with
// `maximalZeit`) and the pause. `langsamste` holds the slowest time of each heat.
QString EstimateHeatStartTime(const ME_Start_Satz& start, const std::vector<double>& langsamste, int lauf);

// Options of the buffer.
struct NamenPufferOptionen {
    bool staffelteilnehmer = false;  // relay members as records of their own (CSV only)
    bool nachJahrgang = false;       // youngest first; else by name
    bool alleNamen = false;          // every person of the club, entered or not
};

class Teilnehmerdaten {
public:
    struct Wettkampf {
        int nr = 0;
        WkTitelSatz wk{};
        std::vector<Meldesatz> meldungen;
        QString meldungPfad;                          // for the error of an entry beyond it
        Staffelbeine beine;                           // legs of its relay entries
        std::unordered_map<int, int> listenPosition;  // entry -> record of Meldlist.
        std::unordered_map<int, int> startSlot;       // entry -> record of Meldeerg.
        bool buchstaben = false;                      // heats named by letters
        int laeufe = 0;
        int bahnen = 0;                               // slots per heat
        ME_Start_Satz start{};
        std::vector<double> langsamste;               // per heat, for the start estimate
        QString titelText;                            // BuildEventTitle with the round

        // Entry nr; record 0 (the template) is null where the file is missing. An
        // entry beyond Meldung.NNN is the file error, never an empty lane.
        const Meldesatz* meldung(int nr) const;
    };

    // Reads the people and clubs, and the events vonWk..bisWk. Throws MeetIoError.
    Teilnehmerdaten(const Meet& meet, int vonWk, int bisWk);

    const Meet& meet() const { return *meet_; }
    int vonWk() const { return vonWk_; }
    int bisWk() const { return bisWk_; }
    int anzahlWettkaempfe() const { return anzahlWk_; }
    const VeranstaltungTitSatz& titel() const { return titel_; }

    const Wettkampf* wettkampf(int nr) const;
    // A person that is listed (an entry's swimmer, a relay leg's): beyond Namen.DAT the
    // file error, never an entry left out of its club's list.
    const Namensatz& person(int nr) const;
    // The extra data of person nr; nullptr where Namen2.DAT holds none for it (the file
    // grows only as persons get extra data).
    const Namen2Satz* name2(int nr) const;
    // Never null: a club beyond Vereine.Dat (a person's, or one chosen from a list read
    // earlier) is the file error.
    const Vereinssatz* verein(int nr) const;
    int anzahlVereine() const { return int(vereine_.size()); }
    // Name of a handicap class record of Schaden.Kla, trimmed; a class beyond the file
    // is its error (no file: no names).
    QString handicapKlasse(int nr) const;
    // WkNrAlpha of an event, "????" beyond WkTitel.Dat.
    QString wkNummer(int nr) const;

    // The buffer of one club, sorted by person.
    std::vector<NamenPuffersatz> NamenPufferAnlegen(int verein, const NamenPufferOptionen& o) const;

    // Position in the entry list, or nullopt.
    std::optional<int> listenPosition(int wk, int meldung) const;
    // Heat and slot (1-based within the heat) in the start list, or nullopt.
    struct Startplatz {
        int lauf = 0;
        int slot = 0;
    };
    std::optional<Startplatz> startplatz(int wk, int meldung) const;
    // Heat as shown: the letter in letter mode ('A' the last heat), else the number.
    QString laufText(int wk, int lauf) const;
    // Lane as shown: "3a"/"3b" with double occupancy, from 0 when the meet counts so.
    QString bahnText(int wk, int slot) const;
    QString EstimateHeatStartTime(int wk, int lauf) const;

private:
    NamenPuffersatz eintrag(const Namensatz& n, int wk, int meldung) const;

    const Meet* meet_;
    int vonWk_, bisWk_, anzahlWk_ = 0;
    VeranstaltungTitSatz titel_{};
    std::vector<Namensatz> namen_;
    std::vector<Namen2Satz> namen2_;
    std::vector<Vereinssatz> vereine_;
    std::vector<QString> wkNummern_;
    std::vector<Klassensatz> klassen_;
    QString klassenPfad_;
    std::unordered_map<int, Wettkampf> wettkaempfe_;
};

} // namespace wellar
