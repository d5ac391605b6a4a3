// Special texts of the entry list ('M'), start list ('S'), protocol ('P') and event
// order ('W'): the files in the meet folder ("SDMEVOR.001"), their work copies in
// TEMP ("SDMXVOR.001") and the manager's work on them, without any window.
//
// One workstation at a time edits the texts. It holds the lock file SDSPERRE in
// TEMP (created exclusively, holding its client number) from the take-over until
// the texts are saved or discarded; a lock whose station has no client marker any
// more, and work copies without a lock, are leftovers of a stopped station and are
// thrown away at the next take-over.
#pragma once

#include "meet.h"
#include "sperrdateien.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace wellar {

// Record of a special-text file: one line, at most 255 characters.
using SondertextZeile = PStr<255>;
static_assert(sizeof(SondertextZeile) == 256);

// The longest line the editor stores.
inline constexpr int kSondertextZeileMax = 250;

// Name of the lock file in TEMP.
inline const QString kSondertextSperre = sperrdateien::Sondertexte;

// "ME", "ST", "PR", "WK" of a kind letter; empty for another letter.
QString sondertextKuerzel(char art);
// "VOR", "ANF", "NACH", "ABSCHN" of a position letter 'V', 'A', 'N', 'S'.
QString sondertextPosition(char position);

// Meet-folder name ("SDMEVOR.001") and work-copy name ("SDMXVOR.001").
QString sondertextMeetName(char art, char position, int nummer);
QString sondertextArbeitsName(char art, char position, int nummer);

// Kind, position and number of a work-copy or meet-folder name; false for
// another name.
struct SondertextOrt {
    char art = 0;       // 'M', 'S', 'P', 'W'
    char position = 0;  // 'V', 'A', 'N', 'S' (section)
    int nummer = 0;
};
bool zerlegeSondertextName(const QString& name, SondertextOrt& ort);

// The records of a special-text file as texts (a pause record keeps its chr(11)).
QStringList leseSondertextZeilen(const QString& pfad);
// Writes the file anew beside its name and renames it over the old one; throws
// MeetIoError when that fails (the old file then stays).
void schreibeSondertextZeilen(const QString& pfad, const QStringList& zeilen);

// Pause minutes and summary (at most 70 characters) of a work copy.
struct SondertextAngaben {
    QString pause = QStringLiteral("0");
    QString zusammenfassung;
};
SondertextAngaben NehmeZusatzAngaben(const QStringList& zeilen);

// True when another workstation edits the special texts (its lock and client
// marker exist). Says nothing.
bool sondertexteFremdGesperrt(const Meet& meet, int eigenerClient);

class SondertextVerwaltung {
public:
    // `client`: this workstation's client number (its marker Client.NNN in TEMP).
    SondertextVerwaltung(const Meet& meet, int client);
    // Discards the work copies and frees the lock on every way out.
    ~SondertextVerwaltung();
    SondertextVerwaltung(const SondertextVerwaltung&) = delete;
    SondertextVerwaltung& operator=(const SondertextVerwaltung&) = delete;

    // Takes the lock; false (with the message) while another station holds it.
    bool sperre();
    bool gesperrt() const { return gesperrt_; }
    // Discards all work copies and frees the lock.
    void gibFrei();

    // Takes over the texts of one kind: meet-folder files renamed to upper case
    // and copied into TEMP. False when a rename failed (reported, that text left out).
    bool uebernehme(char art);
    char Druckbereich() const { return druckbereich_; }
    bool DLGGeaendert = false;

    // One line of the list: the sorted line ("WK 001\t(Anfang)\t\t..."), the shown
    // line (event number as the event's own number) and the work-copy name.
    struct Zeile {
        QString liste;
        QString anzeige;
        QString datei;
    };
    // The work copies of the shown kind, sorted ignoring case.
    std::vector<Zeile> zeilen() const;

    // Path of a work copy in TEMP.
    QString arbeitsPfad(const QString& name) const;
    bool arbeitskopieExistiert(const QString& name) const;

    // Deletes the texts of the given list positions; with `fragen` each is asked
    // ("Ja", "Alle", "Nein"). Returns the number deleted.
    int loesche(const std::vector<int>& positionen, bool fragen);

    // Copies (or moves) one text to a place; nothing when the place is its own.
    // The pause record goes along only into the start list.
    void kopiereEinzeln(const QString& quelle, char zielArt, char zielPosition, int zielNummer, bool verschieben);
    // Copies (or moves) several texts into another kind at the same places,
    // without pause records.
    void kopiereMehrere(const std::vector<int>& positionen, char zielArt, bool verschieben);

    // Writes the work copies back into the meet folder: each text beside its name
    // and renamed; the shown kind's texts without work copy are removed.
    void sichere();
    // Removes every work copy of this station (the lock stays).
    void verwerfe();

private:
    QString tempOrdner() const;
    QStringList arbeitskopien() const;
    void kopiereDatei(const QString& quelle, const QString& ziel, bool pauseBehalten) const;

    const Meet& meet_;
    int client_;
    bool gesperrt_ = false;
    char druckbereich_ = 0;
    QStringList uebernommen_; // meet-folder names of the shown kind's texts
};

} // namespace wellar
