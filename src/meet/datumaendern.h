// Moving a meet to other dates: every section gets a new date and, on request,
// every year of birth of the meet moves by the same number of years (events and
// their own-range categories, scoring templates from 108 on, the entry lists' year
// groups and the start limits). The dialog TDatumAendern drives this model.
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace wellar {
class Meet;
class Schreibrecht;
struct WkTitelSatz;
} // namespace wellar

namespace wellar::meet {

inline const QString kLeeresDatum = QStringLiteral("  .  .    ");

struct AbschnittsZeile {
    int abschnitt = 0;  // 0: the section has no event
    int vonWk = 0;
    int bisWk = 0;
    QString altesDatum = kLeeresDatum;
    QString neuesDatum = kLeeresDatum;
};

class DatumAenderung {
public:
    // Sections from the events: a section's old date is the date of its
    // highest-numbered event. Events of sections outside 1..99 are left alone.
    void lade(const std::vector<WkTitelSatz>& wkTitel);

    // The sections that have events, in order.
    std::vector<AbschnittsZeile> benutzteZeilen() const;
    const AbschnittsZeile& zeile(int abschnitt) const { return zeilen_[size_t(abschnitt)]; }

    // The year offered for a section: the old one, or old year + DeltaJahr once an
    // assignment fixed the difference (the dialog greys the year out then). A section
    // whose old date is blank or unreadable has no year to move from: it is offered the
    // current year, its year stays free, and assigning it leaves DeltaJahr as it is.
    int vorgeschlagenesJahr(int abschnitt) const;
    bool jahrFest() const { return DeltaJahr != 0; }
    bool jahrFest(int abschnitt) const;

    // Gives the section the date `tag`.`monat`.`jahr`; with `gleicherTag` every section
    // of the same old date gets it too. An assignment to a section with an old year
    // fixes DeltaJahr.
    void zuweisen(int abschnitt, int tag, int monat, int jahr, bool gleicherTag);
    void rueckgaengig();
    // OK needs a new date for every section with events.
    bool vollstaendig() const;

    int DeltaJahr = 0;

private:
    std::array<AbschnittsZeile, 100> zeilen_{};
};

// A year text moved by `delta`: "u.ä.", "u.j.", "....", empty, four blanks and
// texts that are no number stay as they are.
QString SetzeNeuerJahrgang(const QString& jahr, int delta);

// Writes the new dates (and with `jahrgaenge` the moved years) into the meet's files,
// with the right of the meet lock: all files in one operation over several files
// (mehrdateienvorgang.h), so an error or a kill leaves every file as it was or every
// file changed. `istDmsJ` is asked first, in a team meet, whether it is a youth team
// meet (then Wertung.Dat stays). Events or dates changed since `d` was loaded are the
// standard file error naming WkTitel.Dat, with nothing written.
void schreibeDatumAenderung(const Schreibrecht& recht, const Meet& meet, const DatumAenderung& d, bool jahrgaenge,
                            const std::function<bool()>& istDmsJ);

} // namespace wellar::meet
