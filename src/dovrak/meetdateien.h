// The main program's meet files as Dovrak reads them: event titles, heats with
// their swimmers and clubs, and the queries built on them.
//
// `meet` is the meet folder without a trailing separator. Every routine opens,
// reads and closes its files (retrying a failing access) and shares no buffers,
// so the export threads may call the readers too. Nothing here writes.
#pragma once

#include "records.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace wellar::dovrak {

struct EventTitleRecord {
    uint16_t WkNr = 0;
    QString WkNrAlpha;        // as printed, blanks stripped
    QString Name;
    QDate Datum;              // invalid when the text is no date
    uint8_t Abschnitt = 0;
    char Geschlecht = ' ';
    uint8_t Bahnen = 0;
    bool Doppelbelegung = false;
    QString AeltesterJg, JuengsterJg;
    uint16_t VorlaufVonWk = 0;
    uint8_t Zwischenzeiten = 0;
    int32_t Staffelteilnehmer = 0;

    // Lane slots of one heat in Meldeerg.: doubled with double occupancy
    // (slot order 1a, 1b, 2a, ...; the console's lane L is slot L).
    int slotsProLauf() const { return int(Bahnen) * (Doppelbelegung ? 2 : 1); }
};

struct HeatLaneRecord {
    int32_t NamenNr = 0;
    int32_t VereinNr = 0;
    QString Familienname, Vorname, Verein, VereinLangname;
    QString Nation;           // three letters, lower case
    int32_t Bezirk = 0;
    uint16_t StaffelAbNr = 0;
    QString Jahrgang, Meldezeit, Endzeit;
    std::array<QString, 30> ZZeit;
    uint8_t StatusCode = 0;   // ' ' 0, 'A' 1, 'D' 2, 'F' 3, 'N' 4, 'Z' 5, 'k' 6, chr(31) 7

    bool leer() const { return NamenNr == 0 && VereinNr == 0 && StatusCode == 0 && Familienname.isEmpty(); }
};

// Lanes 1 to 10 at index 0 to 9.
using HeatLanes = std::array<HeatLaneRecord, 10>;

uint8_t statusCode(char status);

// Event titles.
int GetEventCount(const QString& meet);
EventTitleRecord ReadEventTitle(const QString& meet, int event);
// All events 1..GetEventCount in one read (index 0 = event 1).
QList<EventTitleRecord> ReadAllEventTitles(const QString& meet);
// Dates of the first and the last event; false without events.
bool GetMeetDates(const QString& meet, QDate& erster, QDate& letzter);
VeranstaltungTitSatz ReadMeetTitle(const QString& meet);
int GetEventSection(const QString& meet, int event);
// Distance in metres; `label` = "WK " + label + ": " + title.
int GetEventDistance(const QString& meet, int event, QString* label = nullptr);
// Distance of an event title: "4 x 50 m Lagen" 200, "100 m Brust" 100.
int EventDistanceFromTitle(const QString& titel);
// "200 m" 200, "4x100 m" 400, "4 x 100 m" 0.
int DistanceFromText(const QString& text);
// 0 preliminaries, 1 final, 2 timed final, 3 intermediate round.
int GetRoundKind(const QString& meet, int event);
// Running number of the event labelled so ("7", "07", "007" find label 7); 0 when none.
int FindEventByLabel(const QString& meet, const QString& label);
int FindEventByLabelInList(const QString& label, const QList<EventTitleRecord>& liste, int hoechsterIndex);
// Labels compare after this: blanks stripped, "7" -> "007", "12a" -> "012a".
QString normalisiertesLabel(const QString& label);

// Entries and persons; std::nullopt when no record holds the number.
std::optional<Meldesatz> ReadEntry(const QString& meet, int event, int entry, qint64* satz = nullptr);
// The relay members of the team on a lane, leg 1 first: none for a team without
// member records; a leg beyond Staffel. is the file error.
std::vector<Staffelsatz> ReadRelayMembers(const QString& meet, const EventTitleRecord& wk, const HeatLaneRecord& bahn);
std::optional<Namensatz> ReadSwimmer(const QString& meet, int swimmer);
std::optional<Namen2Satz> ReadExtraName(const QString& meet, int swimmer);
std::optional<Vereinssatz> ReadClub(const QString& meet, int club);

// Heats.
int GetHeatCount(const QString& meet, int event);
HeatLanes ReadHeatLanes(const QString& meet, int event, int heat);
bool ReadHeatLanesIfAny(const QString& meet, int event, int heat, HeatLanes& lanes);
bool FastestTenOfEvent(const QString& meet, int event, HeatLanes& lanes);
// Place of the lane (1..10) among the swum lanes ('A') with a final time; equal
// times share a place; 0 for a lane without one.
int PlaceInHeat(const HeatLanes& lanes, int lane);
bool IsLastHeat(const QString& meet, int event, int heat);
int LastEventOfSection(const QString& meet, int section);
bool IsLastHeatOfSection(const QString& meet, int event, int heat);

} // namespace wellar::dovrak
