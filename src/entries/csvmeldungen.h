// The CSV entry import without widgets: the 36 mapped fields, csv_Wahl.dat of the
// meet, the OK rule of the mapping dialog, and what a line gives for its club.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QWidget;

namespace wellar {

class Meet;

inline constexpr int kCsvListen = 36;
// List numbers (1 .. 36) of the mapping dialog.
namespace csvliste {
inline constexpr int Familienname = 1, Vorname = 2, Jahrgang = 3, Geschlecht = 4, Namenzusatz = 5, IdNr = 6, WkNr = 7,
                     Meldezeit = 8, Handicap1 = 9, VereinName = 25, VereinNation = 26, VereinID = 27, VereinSG = 28,
                     Partner = 29, EMail = 30, Strasse = 31, PLZ = 32, Ort = 33, Land = 34, Telefon = 35, Fax = 36;
}

// Column of each list (index 1 .. 36), -1 when unmapped; index 0 unused.
using CsvSpalten = std::array<int, kCsvListen + 1>;

// csv_Wahl.dat of the meet: created with 36 lines of one blank when missing. A file
// of fewer lines leaves the rest empty.
QStringList liesCsvWahl(const Meet& meet);
// Rewrites it (complete copy renamed over the old one); false after the message.
bool schreibeCsvWahl(const Meet& meet, const QStringList& namen);
// The item equal to a remembered name (case ignored), -1 when none.
int csvWahlIndex(const QStringList& namen, const QString& gemerkt);

// OK of the mapping dialog: lists 1-4, 7, 25, 26 mapped, and 29, 30 unless no contact.
bool csvZuordnungOK(const CsvSpalten& s, bool keinAnsprechpartner);

// The club key of a line: cleaned name, "~", cleaned SG key when that column is mapped.
QString csvVereinsSchluessel(const QString& name, const QString& sg, bool sgGemappt);
// The federation text sought in the club dialog's list: "[05]", "( AUT )", "( GER )".
QString csvVerbandstext(const QString& spalte);
// The club ID: a number above 0 padded with zeros to 4 and cut to 4; else "0000".
QString csvVereinsID(const QString& spalte);

// The club dialog of imported files, for a line whose club is not assigned yet. The
// import's code installs it; while it is missing the import cannot settle a club.
struct CsvVereinsVorgabe {
    QString name;          // cleaned club name
    QString sg;            // cleaned SG key ("" when unmapped)
    QString vereinsID;     // "0000" when none
    QString verbandstext;  // "[05]", "( AUT )", ...
    bool dummyArchiv = false;
};
struct CsvVereinsAntwort {
    int verein = 0;        // club record; 0: not settled
    bool neu = false;      // a new club was created
    bool ueberschreiben = false;
};
using CsvVereinsDialog = std::function<CsvVereinsAntwort(Meet&, QWidget*, const CsvVereinsVorgabe&)>;
CsvVereinsDialog& csvVereinsDialog();

// The clubs assigned in one entry dialog: key -> club record, compared exactly.
class CsvVereinszuordnung {
public:
    int suche(const QString& schluessel) const;  // 0 when not assigned
    void merke(const QString& schluessel, int verein);

private:
    QStringList zeilen_;  // "key TAB record", at most 100 characters
};

} // namespace wellar
