// Attachments of the club mails: the 27 kinds (21 named by a file name pattern, six
// DSV result lists), the names a recipient's files carry, the check that marks
// chosen kinds whose files are missing from the export folder, and the collection
// of one recipient's files into the working zip.
//
// Every file is looked for in the export folder without regard to case. The working
// zip lies in Export/Mailanhang/<client number>/ so that two workstations mailing
// at once never share one.
#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace wellar {

class Meet;
struct Vereinssatz;

// The kinds in collection order: first the club-dependent ones, then the others.
enum class Anhangsart {
    VMeldeergebnisPDF, VENMPDF, VTeilnehmerlisteHTML, VTeilnehmerlistePDF, VUrkundenPDF, VSpeziallistePDF,
    VDsv7, VDsv6, VDsv,
    MeldungslisteHTML, MeldungslistePDF, MeldeergebnisHTML, MeldeergebnisPDF, ProtokollHTML, ProtokollPDF, ENMPDF,
    WkFolgeHTML, WkFolgePDF, MeldezahlHTML, MeldezahlPDF, PunkteStandHTML, PunkteStandPDF, MedaillenHTML,
    MedaillenPDF, WkDsv7, WkDsv6, WkDsv,
};
constexpr int kAnhangsarten = 27;
constexpr int kMuster = 21;

struct AnhangsartInfo {
    Anhangsart art;
    const char* box;     // object name of the check box
    const char* marker;  // object name of the missing-file marker
    const char* text;    // caption of the box
    bool verein;         // club-dependent
    int muster;          // index of its pattern (order of TeMailIniSatz), -1 for DSV kinds
};
const std::array<AnhangsartInfo, kAnhangsarten>& anhangsarten();
inline bool vereinsabhaengig(Anhangsart a) { return int(a) <= int(Anhangsart::VDsv); }

// The 21 patterns in the order of TeMailIniSatz.
struct MusterInfo {
    const char* feld;     // record field
    const char* edit;     // pattern field on the settings page
    Anhangsart art;
    const char* standard;
    bool verein;
    bool pdf;             // ending ".PDF", else ".HTM"
};
const std::array<MusterInfo, kMuster>& musterTabelle();
QStringList standardMuster();

// Checks a pattern as the settings page does; empty when it passes, else the
// error text.
QString pruefeMuster(int index, const QString& muster);

// The zip name of a recipient line (text before its first "<"): blanks and "¦"
// removed, umlauts spelt out, "/" "\" -> "_".
QString zipName(const QString& zeile);

// The club parts of a club's own file names, taken from its club record by the
// functions the lists and exports name the files with, so the mail finds the very
// file the export wrote for this club and never another club's.
struct VereinsDateiteile {
    QString datei;  // replaces "<Vereinsname>" (participant lists, certificates, ...)
    QString dsv;    // classic DSV club result list
    QString dsv6;   // DSV 6 and 7 club result lists
    bool leer() const { return datei.isEmpty() && dsv.isEmpty() && dsv6.isEmpty(); }
};
// The parts of every club of the meet's club file, worked out once.
class VereinsDateiteilListe {
public:
    VereinsDateiteilListe() = default;  // no clubs
    explicit VereinsDateiteilListe(const std::vector<Vereinssatz>& vereine);
    // Empty for a record that is no club of the meet (a further recipient).
    VereinsDateiteile teile(int verein) const;

private:
    std::vector<QString> datei_, dsv_, dsv6_;
};
// The pattern with its first "<Vereinsname>" replaced.
QString ErstelleVDateiname(const QString& muster, const QString& vereinsteil);

// Date ("dd.mm.yyyy" of the last event) and place of the meet, for the DSV names.
struct DsvNamensDaten {
    QString datum;
    QString ort;
};
DsvNamensDaten leseDsvNamensDaten(const Meet& meet);
QString SetzeTitelWKErgebnisDatei(const DsvNamensDaten& d);
QString SetzeTitelWKErgebnisDatei_6(const DsvNamensDaten& d);
QString SetzeTitelWKErgebnisDatei_7(const DsvNamensDaten& d);
QString SetzeTitelVereinsErgebnisDatei(const DsvNamensDaten& d, const QString& VereinsUebergabe);
QString SetzeTitelVereinsErgebnisDatei_6(const DsvNamensDaten& d, const QString& VereinsUebergabe);
QString SetzeTitelVereinsErgebnisDatei_7(const DsvNamensDaten& d, const QString& VereinsUebergabe);

// What the dialog has chosen.
struct AnhangAuswahl {
    std::array<bool, kAnhangsarten> gewaehlt{};
    QStringList muster = standardMuster();  // the hints of the pattern boxes
    QStringList weitereDateien;             // checked further files, full paths
    bool gewaehltArt(Anhangsart a) const { return gewaehlt[size_t(a)]; }
};

// The file name of a kind for a club (club-independent kinds ignore it); empty for a
// club kind without a club.
QString anhangsDateiname(Anhangsart a, const AnhangAuswahl& w, const VereinsDateiteile& verein, const DsvNamensDaten& d);

// The export folder's file names, read once, looked up without regard to case.
class Exportverzeichnis {
public:
    explicit Exportverzeichnis(const QString& ordner);
    const QString& ordner() const { return ordner_; }
    // Full path of the file of that name, or empty when it is not there.
    QString finde(const QString& name) const;

private:
    QString ordner_;
    QHash<QString, QString> namen_;  // lower case -> name on disk
};

struct Dateipruefung {
    std::array<bool, kAnhangsarten> fehlt{};  // markers shown
    bool warnung = false;
};
// The check of the attachment files: club kinds per checked club line, or all nine
// marked when a further recipient is checked; the club-independent kinds once.
Dateipruefung PruefeVereinsDateien(const AnhangAuswahl& w, const QList<VereinsDateiteile>& gewaehlteVereine,
                                   bool weitereEmpfaenger, const Exportverzeichnis& export_, const DsvNamensDaten& d);
// True when every chosen club kind has its file for this club.
bool alleVereinsdateienDa(const AnhangAuswahl& w, const VereinsDateiteile& verein, const Exportverzeichnis& export_,
                          const DsvNamensDaten& d);

struct Anhangssammlung {
    QStringList dateien;        // full paths in collection order
    bool exeDatei = false;      // a further file ends in ".EXE"
    QStringList fehlendeWeitere;  // checked further files that are gone
    // File names of checked kinds not in the export folder for this recipient (club
    // kinds only for a recipient with a club: a further recipient gets none).
    QStringList fehlendeArten;
};
// A recipient without club (empty parts) gets no club files.
Anhangssammlung sammleAnhaenge(const AnhangAuswahl& w, const VereinsDateiteile& verein, const Exportverzeichnis& export_,
                               const DsvNamensDaten& d);

// Export/Mailanhang/<client number>/ of the export folder (created), or empty with
// a reason when it cannot be made.
QString mailanhangOrdner(const QString& exportOrdner, int clientNummer, QString* fehler = nullptr);
// Builds <ordner>/<zip name>.zip from the files; the path is checked to stay in
// the folder. Empty with a reason naming the file when it fails.
QString ErstelleZipDatei(const QStringList& dateien, const QString& ordner, const QString& zeile,
                         QString* fehler = nullptr);

} // namespace wellar
