// Typed entries of one club, without widgets: the lists the entry dialog shows, the
// event lookup with its warnings, the check of one entry ("Meldung OK") that turns
// field values into a pending line or a refusal, and the storing of the pending
// lines at OK. The CSV entry import fills the same fields and runs the same check.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace wellar {

class Meet;

// Clubs offered: list text (name and SG key, at most 24), not deleted, passing the
// club filter; sorted.
QStringList eingabeVereine(const Meet& meet);
// First club record (1 upwards) with that list text; 0 when none.
int eingabeVereinNr(const Meet& meet, const QString& zeile);

// The club's people: meet records of the club and archive entries not yet in the
// meet, each "family TAB first TAB year TAB gender word TAB ID TAB suffix", sorted.
QStringList eingabePersonen(const Meet& meet, int verein);
// " männlich" for 'M' etc.; empty for another letter.
QString geschlechtsWort(char g);
char geschlechtAusWort(const QString& wort);
// The line sharing the longest beginning with `text` (upper case, at most 25
// characters each), the first on a tie; -1 when none shares a first character.
int besteNamenszeile(const QStringList& zeilen, const QString& text);

// The event panel of a typed event number.
struct WkAnzeige {
    int wk = 0;               // event record; 0: the number is unknown
    QString titel, geschlecht, jahrgaenge;
    bool rot = false;         // the entry does not fit the event
    bool staffel = false;     // relay event
};
// `nummer` is looked up in the event order without regard to case.
WkAnzeige wkAnzeige(const Meet& meet, const QString& nummer, char geschlecht, const QString& jahrgang);

// The values of the entry fields.
struct MeldungsFelder {
    QString familienname, vorname, jahrgang;
    char geschlecht = 0;       // 'M', 'W', 'D', 'S'; 0: none chosen
    QString namenzusatz, wkPass;
    int verein = 0;
    QString vereinZeile;
    int wk = 0;                // event record of the typed number; 0: none
    QString meldezeit;
    QString startnummer;
    std::array<int, 16> handicaps{};  // item chosen per list; -1: none
    bool csv = false;          // a CSV import is running
};

enum class MeldungsFeld { Keins, Familienname, Vorname, Jahrgang, Geschlecht, Meldezeit, Handicaps };

struct MeldungsPruefErgebnis {
    bool ok = false;
    QString zeile;             // the pending line (9 TAB fields)
    int person = 0;            // Namen.DAT record (also after a later refusal)
    bool personAngelegt = false;
    MeldungsFeld feld = MeldungsFeld::Keins;
    int stufe = 3;             // level of the refusing message (hint colour)
};

// The questions of a CSV import that "Ignorieren" switches off, and the page
// switch around the handicap question.
struct MeldungsAbfragen {
    bool neuerName = true;
    bool falscheMeldezeit = true;
    std::function<void(bool)> handicapSeite;  // true: show the page "Handicaps"
};

// "Meldung OK": checks in order, finds, takes over from the archive or creates the
// person (written at once), compares with the event. Messages via ZeigeMeldung.
MeldungsPruefErgebnis pruefeMeldung(Meet& meet, const MeldungsFelder& f, MeldungsAbfragen& abfragen);

// Field n (1 .. 9) of a pending line.
QString meldungsFeld(const QString& zeile, int n);

// Start_Nr.dat created with its first record ("0", 0, 0, 0) when missing.
void legeStartnummernDateiAn(const Meet& meet);

// Stores the pending lines in order through AddEntry and appends a start number for
// each stored entry that has one. The stored lines are removed; a line whose
// person number cannot be read stops the storing (message). Returns the entries
// stored.
int speichereMeldungen(Meet& meet, QStringList& zeilen);

} // namespace wellar
