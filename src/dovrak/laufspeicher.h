// Dovrak's heat store: every heat a console reports, one file per event
// (DOVRAK/WK<nnn>.col in the meet folder), one LaufzeitenSatz per heat in the
// order the heats were first stored. Only Dovrak reads and writes these files.
#pragma once

#include "fields.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace wellar::dovrak {

using S8 = LeInt<int8_t, 1>;
using U32 = LeInt<uint32_t, 4>;

struct LaufzeitenBahn {
    S8 Kennung;             //   0 0 no result, > 0 result (place after AssignPlaces), < 0 disqualified
    Bytes<3> Frei;          //   1
    Arr<U32, 60> Rundenzeit;//   4 lap i at index i - 1, ms from the start; 0 = no time

    uint32_t runde(int i) const { return i >= 1 && i <= 60 ? uint32_t(Rundenzeit[size_t(i - 1)]) : 0; }
};
static_assert(sizeof(LaufzeitenBahn) == 244);

struct LaufzeitenSatz {
    U8 Wettkampf;           //  0 running event number; 0 = none given
    U8 Lauf;                //  1 heat; 0 = none given
    U8 BahnenBelegt;        //  2 lanes carried, 1 to 10
    U8 Runden;              //  3 lap times per lane, 1 to 60
    U16 Rennen;             //  4 the console's race number
    I16 Strecke;            //  6 metres
    F64 Erstellt;           //  8 days since 30.12.1899, time of day as fraction
    Arr<LaufzeitenBahn, 10> Bahn;  // 16 lane i at index i - 1

    LaufzeitenBahn& bahn(int i) { return Bahn[size_t(i - 1)]; }
    const LaufzeitenBahn& bahn(int i) const { return Bahn[size_t(i - 1)]; }
    // Final time of a lane: lap `Runden`.
    uint32_t endzeit(int i) const { return bahn(i).runde(Runden); }
};
static_assert(sizeof(LaufzeitenSatz) == 2456);
static_assert(offsetof(LaufzeitenSatz, Rennen) == 4);
static_assert(offsetof(LaufzeitenSatz, Strecke) == 6);
static_assert(offsetof(LaufzeitenSatz, Erstellt) == 8);
static_assert(offsetof(LaufzeitenSatz, Bahn) == 16);

// Date and time as the days-since-30.12.1899 double of `Erstellt`, and back.
double alsTagesZahl(const QDateTime& zeit);
QDateTime ausTagesZahl(double tage);

// Event and heat of a record are bytes: a number above 255 (or below 0) is refused
// with a log line.
bool setzeWettkampfUndLauf(LaufzeitenSatz& satz, int wettkampf, int lauf);

// DOVRAK/WK007.col of the meet folder.
QString colDateiName(int wettkampf);
// The meet's DOVRAK folder, found without regard to case; created when `anlegen`.
QString dovrakUnterordner(const QString& meet, bool anlegen);

// Replaces the stored heat of the same event and heat, or appends it. Creates the
// folder and the file when missing. False (and a log line) when it cannot be written.
bool WriteColRecord(const QString& meet, const LaufzeitenSatz& satz, QString* fehler = nullptr);
// The stored heat `lauf` of the event; false when there is none.
bool ReadColRecord(const QString& meet, int wettkampf, int lauf, LaufzeitenSatz& satz);
// 0 stored and equal; 1 not stored; 2 stored with another race number, laps, lanes,
// distance or build time; 3 a lane's state or time differs; 4 not stored and
// event or heat 0.
int CompareWithStoredHeat(const QString& meet, const LaufzeitenSatz& satz);
// Removes the stored heat. When it is the file's only record the file stays as it
// is and `warEinzigerSatz` is set: the caller deletes the file.
bool DeleteColRecord(const QString& meet, const LaufzeitenSatz& satz, bool& warEinzigerSatz, QString* fehler = nullptr);
// Places into the Kennung of the lanes with a result (Kennung 1) and a final time;
// equal times share a place.
void AssignPlaces(LaufzeitenSatz& satz);

// Highest event with a heat file; 0 without any.
int getHoechsteEmpfangeneWettkampfNummer(const QString& meet);
// Highest stored heat of the event; 0 without a file.
int getHoechsteEmpfangeneLaufNummer(const QString& meet, int wettkampf);
void getZuletztEmpfangenenWettkampfUndLauf(const QString& meet, int& wettkampf, int& lauf);
// The heat after the last stored one in the meet's order; 1/1 without heat
// files, 0/0 after the last heat of the meet.
void getNaechstenWettkampfUndLauf(const QString& meet, int& wettkampf, int& lauf);

} // namespace wellar::dovrak
