// The LENEX writer: one document (version 2.0 or 3.0) of the open meet, written
// element by element through QXmlStreamWriter — declaration, CONSTRUCTOR, MEET with
// its contact, SESSIONS with events, age groups, rankings and heats, the CLUBS with
// athletes, relays and officials, and the time standard lists. The drivers call
// the operations in document order; SchreibeLenexDokument is that order for every
// kind of export. Each per-event file is read once per document and indexed by
// name record.
#pragma once

#include "arbeitskopien.h"
#include "ausgabepersonen.h"
#include "meldedatei.h"

#include "events/wkauswahl.h"

#include "meet.h"
#include "staffelbeine.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QXmlStreamWriter>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace wellar {

// The meet's contact of a document (`deadline` and `deadlinetime` only with fees).
struct LenexKontakt {
    QString deadline, deadlinetime;
    QString name, street, city, zip, country, phone, fax, email;
};

// The program's identity for CONSTRUCTOR; the main program hands it down at start.
struct LenexHersteller {
    QString name = QStringLiteral("Wellar");
    QString version;
    LenexKontakt kontakt;
};
void setzeLenexHersteller(const LenexHersteller& h);
const LenexHersteller& lenexHersteller();

// The meet contact and the athlete ID scheme keep their values for the program run:
// an export that does not set them writes what the previous one left.
LenexKontakt& lenexMeetKontakt();
int& lenexIdScheme();  // 0 "DSV, LEN, FINA", 1 "DBS", 2 "IPC"

// The host's contact of the meet title and options.
LenexKontakt kontaktAusGastgeber(const Meet& meet);

// What the athlete and relay writers write.
struct LenexFlags {
    bool WithEntryIds = false;
    bool WithEntryTimes = false;
    bool WithResults = false;
    bool WithHeatLane = false;
    bool FinalTimeAsEntryTime = false;
};

// The two questions of a document: the handicap slot mapping and a family name.
class LenexFrager {
public:
    virtual ~LenexFrager() = default;
    // Lets the user complete the meet's handicap mapping; false on cancel.
    virtual bool handicapZuordnung(Meet& meet) = 0;
    // The family name inside a name that cannot be split by rule.
    virtual QString familienname(const QString& name) = 0;
};

// ---- pure helpers ----

// Stored time field -> "hh:mm:ss.hh": " 1:23,45" -> 00:01:23.45, in an open-water
// meet "A0512,34" -> 01:05:12.34.
QString LenexTimeText(const QString& gespeichert, bool freiwasser);
// "12003" for event 12, heat 3.
QString LenexHeatId(int wk, int lauf);
// Age at the event year; "-1" for an open year.
QString LenexAgeAtEvent(const QString& jahr, int wkJahr);
// An amount in cents: 12.50 -> "1250", 0 -> "000".
QString lenexCent(double euro);
// Relay number of a team name: "2. Mannschaft" -> "2", "" -> "0".
QString lenexStaffelNummer(const QString& name);
// SWIMSTYLE parts of an event title.
struct LenexStil {
    QString relaycount, distance, stroke, technique;
};
LenexStil lenexStil(const QString& titel, int ausuebung);
// The four age attributes of a relay by its template (group title rules).
struct LenexAlter {
    QString agemin, agemax, agetotalmin, agetotalmax;
};
LenexAlter lenexAlterNachGruppentitel(const Wertungskonservensatz& t, int wkJahr);
// Year ranges of a time standard in the exclusion mode: the template's years TA..TJ
// outside the free years OA..OJ ("u.ä."/"u.j." open, written as "").
std::vector<std::pair<QString, QString>> lenexAusschlussBereiche(const QString& ta, const QString& tj, const QString& oa,
                                                                  const QString& oj);
// A value as the writer puts it out: characters XML 1.0 forbids dropped, at most
// 255 characters.
QString lenexWert(const QString& text);

// ---- the writer ----

struct LenexEinstellungen {
    int version = 3;
    WkFlags auswahl{};
    Meldedateidaten* zaehler = nullptr;       // totals of entries written with times
    const Arbeitskopien* kopien = nullptr;    // clubs and names under which results go out
    int verein = 0;                           // the one club of a club's entries; 0 all clubs
};

class Verweispruefung;

class LenexSchreiber {
public:
    LenexSchreiber(Meet& meet, LenexFrager& frager, const LenexEinstellungen& e);
    ~LenexSchreiber();

    void WriteLenexHeader(bool isoDeclaration);
    void OpenLenexMeet(bool withDeadlineAndFees);
    // The request element of the qualification export.
    void WriteQualify(const QString& conversion, const QString& from, const QString& until);
    void WriteLenexSessions(bool withFees, bool withTimeStandardRefs, bool withRankings, bool withHeats, bool withDaytimes);
    void OpenLenexClubs();
    // Makes the club current (record `satzNr` of the clubs in use).
    void OpenLenexClub(int satzNr, bool withContact);
    void WriteLenexAthletes(const LenexFlags& f);
    void WriteLenexRelays(const LenexFlags& f);
    void WriteLenexOfficials(bool byAlternativeClub, bool onlyWithoutAlternativeClub);
    void CloseLenexClub();
    void CloseLenexClubs();
    void CloseLenexMeet();
    void OpenLenexTimeStandardLists();
    void WriteLenexTimeStandardLists();
    void CloseLenexTimeStandardLists();
    void WriteLenexEnd();

    // The document: UTF-8, or with the ISO declaration ISO-8859-1 with references
    // for other characters; CR LF.
    QByteArray dokument() const;

    // Clubs and names as the document uses them.
    const std::vector<Vereinssatz>& vereine() const { return vereine_; }
    // "Familienname, Vorname" of every athlete of club `verein` that WriteLenexAthletes
    // would write with these flags without a year of birth (LENEX requires the birth date).
    QStringList athletenOhneJahrgang(int verein, const LenexFlags& f);
    // "Lastname, Firstname" of an official (asks once per name and call).
    QString OfficialNameLastFirst(const QString& name);

private:
    // Each event's files, read once per document.
    struct WkDaten {
        std::vector<Meldesatz> meldungen;
        Staffelbeine beine;
        std::vector<Meldetextsatz> texte;
        std::vector<IndexSatz> meldeerg;
        std::vector<IndexSatz> protokol;
        QHash<int, std::vector<int>> nachName;  // name record -> entry records, ascending
        QHash<int, int> slot;                   // entry record -> first lane slot
        std::vector<QString> uhrzeiten;         // estimated start per heat (index = heat)
    };
    const WkDaten& wkDaten(int wk);
    // An athlete goes out only with something of their own (Ausgabepersonen).
    bool hatEtwasZuSchreiben(int nr, const LenexFlags& f);
    // A person beyond Namen.DAT throws MeetIoError naming it.
    const Namensatz& person(int nr) const;
    void element(const QString& name, const std::vector<std::pair<QString, QString>>& attribute, bool leer);
    void ende() { xml_.writeEndElement(); }
    void WriteLenexAthlete(const Namensatz& n, const LenexFlags& f);
    void WriteLenexHandicap(const Namensatz& n);
    void WriteLenexRelay(const Namensatz& n, const LenexFlags& f);
    void writeResultStart(int wk, int r, const Meldesatz& m, int slot, const WkDaten& d);
    void WriteLenexJudges(int abschnitt);
    void writeAgeGroups(int wk, const WkDaten& d, bool withRankings);
    void writeHeats(int wk, const WkDaten& d, bool withDaytimes);
    QString heatLaneAttribute(const WkDaten& d, int wk, int r, QString& lane) const;
    void writeOfficialsPseudoClub(const QString& name);
    void writeTimeStandardList(int wk, const WkTitelSatz& wk0, char gender, const QString& zeit, const QString& x,
                               const QString& y);
    QString course() const;
    int laneCount(const WkTitelSatz& wk) const;
    QString gruppentitelFreiname(const Wertungskonservensatz& k) const;

    Meet& meet_;
    LenexFrager& frager_;
    LenexEinstellungen e_;
    QString text_;
    QXmlStreamWriter xml_;
    VeranstaltungTitSatz titel_;
    VeranstaltungOptSatz opt_;
    std::vector<WkTitelSatz> wks_;
    std::vector<Wertungskonservensatz> konserven_;
    std::vector<Vereinssatz> vereine_;
    std::vector<Namensatz> namen_;
    std::vector<Namen2Satz> namen2_;
    std::vector<Kampfrichtersatz> karis_;
    std::vector<bool> bearbeitet_;       // officials written in this CLUBS element
    std::vector<Klassensatz> klassen_;
    std::vector<Zwischenzeitensatz> zz_;
    std::vector<double> gebuehren_;
    std::vector<ME_Start_Satz> meStart_;
    std::map<int, std::unique_ptr<WkDaten>> wkDaten_;
    // The check of the events' files, one for the document: the files their links
    // point into (the persons) are read once, not once per event.
    std::unique_ptr<Verweispruefung> verweise_;
    std::optional<Ausgabepersonen> ausgabepersonen_;  // the persons the document names
    QHash<QString, QString> familiennamen_;  // answers of one officials call
    Vereinssatz aktVerein_{};
    bool iso_ = false;
    bool freiwasser_ = false;
};

// ---- the drivers' order ----

enum class LenexExportArt { Ergebnisse, Vereinsmeldung, Ausschreibung, EnmAnfrage, Startliste };

struct LenexAuftrag {
    LenexExportArt art = LenexExportArt::Ergebnisse;
    int version = 3;
    WkFlags auswahl{};
    bool isoDeclaration = false;
    std::optional<LenexKontakt> kontakt;  // set: becomes the meet contact of the run
    std::optional<int> idScheme;          // set: becomes the ID scheme of the run
    // Club of a club's entries, its contact, final times as entry times.
    int verein = 0;
    bool vereinsKontakt = false;
    bool finalTimeAsEntryTime = false;
    // Qualification request.
    QString conversion, from, until;
    bool withDaytimes = false;
    Meldedateidaten* zaehler = nullptr;
    const Arbeitskopien* kopien = nullptr;
    // Progress over the clubs: position and maximum.
    std::function<void(int, int)> fortschritt;
};

// Writes one document as the export kind asks. std::nullopt when the user cancelled
// the handicap mapping (after the note "Der Export wurde abgebrochen !") and when an
// athlete to be written has no year of birth (after the error naming them). Throws
// MeetIoError on a file that cannot be read.
std::optional<QByteArray> SchreibeLenexDokument(Meet& meet, LenexFrager& frager, const LenexAuftrag& a);

} // namespace wellar
