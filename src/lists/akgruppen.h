// Year-of-birth groups of the entry lists: up to 20 groups per event, kept in the
// meet file Meldlist.AK. The dialog TAK_Meldungsliste edits one event's groups; the
// entry lists and the announcer read them through this model, with or without the
// dialog.
#pragma once

#include "records.h"

#include <QString>

#include <array>

namespace wellar {

class Meet;


inline const QString kMeldlistAK = dateien::MeldlistAK;
inline constexpr int kAnzahlAkGruppen = 20;
inline const QString kJahrgangsfehler = QStringLiteral("Fehler bei der Jahrgangsauswahl !");

// The template record of a new Meldlist.AK: four blanks as years, " Gruppe",
// " Jahrgangsangabe", sixteen blanks as title.
AK_Dateisatz akVorlage();

// One group as SammleAngaben gives it to the lists. A group is in use when both
// years are non-empty; "u.ä." counts as 1900 and "u.j." as 2101.
struct AkAngaben {
    QString AK_Alt;
    QString AK_Jung;
    bool AK_Einzelwertung = false;
    bool AK_Serientitel = true;
    QString AK_Gruppentitel;
    bool inGebrauch() const { return !AK_Alt.isEmpty() && !AK_Jung.isEmpty(); }
};

// One row as the dialog shows it (the texts as typed).
struct AkZeile {
    QString aeltester;
    QString juengster;
    bool einzeln = false;        // " einzeln", else " Gruppe"
    bool jahrgangstitel = true;  // " Jahrgangsangabe", else " spez. Bezeichnung"
    QString titel;
};

// Which rows the dialog shows after a row check.
struct AkLayout {
    int ersteLeere = kAnzahlAkGruppen + 1;  // first empty row, 21 when all are filled
    std::array<bool, kAnzahlAkGruppen + 1> zeileSichtbar{};    // index 1..20
    std::array<bool, kAnzahlAkGruppen + 1> optionenSichtbar{}; // sort and heading groups
    bool okAktiv = false;
};

class AkGruppenModell {
public:
    // Loads record `satzNr` of Meldlist.AK into the rows, creating the file from the
    // template and growing it with numbered template copies as needed. A record
    // never saved (group 1's years four blanks) leaves the rows at their defaults.
    // Throws MeetIoError on file errors.
    void LiesGespeicherteAngaben(const Meet& meet, int satzNr);
    int aktSatzNr() const { return aktSatzNr_; }

    // Group k (1..20) as the lists read it: years cut to 4 and trimmed, the title
    // only for " spez. Bezeichnung" (trimmed, at most 20). Outside 1..20 the last
    // result stays, with an empty title.
    AkAngaben SammleAngaben(int k);

    AkZeile& zeile(int k) { return zeilen_[size_t(k - 1)]; }
    const AkZeile& zeile(int k) const { return zeilen_[size_t(k - 1)]; }

    // The check when row k is left: true when its years are valid (both empty, or
    // 1900..2100 / "u.ä." and 1900..2100 / "u.j." with the oldest not after the
    // youngest). On success the rows are laid out again (rows after the first
    // empty one cleared); the result is in layout().
    bool pruefeZeile(int k);
    const AkLayout& layout() const { return layout_; }

    // A special title is possible unless the row lists a range of years one by one.
    bool titelMoeglich(int k) const;
    // Applies the sort choice: a range listed " einzeln" falls back to the years as heading.
    void sortierungGewaehlt(int k, bool einzeln);

    // Writes the rows into record aktSatzNr() (years and title as typed, cut) over the
    // record as read: a group another station saved meanwhile stays unless this user
    // changed it too; then nothing is written (false) and the rows are not reloaded.
    bool speichere(const Meet& meet);

private:
    void legeAus();

    AK_Dateisatz gelesen_{};
    // The rows as loaded from it: a row the user left keeps its group as read.
    std::array<AkZeile, kAnzahlAkGruppen> zeilenGelesen_{};
    std::array<AkZeile, kAnzahlAkGruppen> zeilen_{};
    int aktSatzNr_ = 0;
    AkLayout layout_;
    AkAngaben letzte_;
};

} // namespace wellar
