// Start limits of a meet (StartLimits.DAT in the meet folder): rules that limit how
// many starts one swimmer may have within a range of birth years and sections.
//
// The meet data dialog shows 30 rows. The file it writes holds 100 records of 15
// bytes: record 0 and every record after the rules are default records, the rules
// follow from record 1 on without gaps. A rule whose three maxima are 0 is none.
// Rules the file holds beyond the 30 rows stay, after the rows' rules.
#pragma once

#include "fields.h"
#include "records.h"

#include <QString>

#include <array>
#include <cstddef>

namespace wellar::meet {

struct StartLimitSatz {
    PStr<4> AeltesterJg;   //  0 "u.ä." or a year
    PStr<4> JuengsterJg;   //  5 "u.j." or a year
    U8 VonAbschnitt;       // 10
    U8 BisAbschnitt;       // 11
    U8 MaxEinzel;          // 12
    U8 MaxStaffel;         // 13
    U8 MaxGesamt;          // 14
};
static_assert(sizeof(StartLimitSatz) == satzlaengen::StartLimit);
static_assert(offsetof(StartLimitSatz, JuengsterJg) == 5);
static_assert(offsetof(StartLimitSatz, MaxGesamt) == 14);

inline const QString kStartLimitsDat = dateien::StartLimitsDat;
inline constexpr int kStartLimitZeilen = 30;
inline constexpr int kStartLimitSaetze = 100;

// "u.ä.", "u.j.", 1, 1, 0, 0, 0.
StartLimitSatz standardStartLimit();

// One row of the page "Begrenzungen".
struct StartLimitZeile {
    QString aeltester = QStringLiteral("u.ä.");
    QString juengster = QStringLiteral("u.j.");
    int von = 1;
    int bis = 1;
    int einzel = 0;
    int staffel = 0;
    int gesamt = 0;

    bool istRegel() const { return einzel + staffel + gesamt > 0; }
    bool operator==(const StartLimitZeile&) const = default;
};
using StartLimitZeilen = std::array<StartLimitZeile, kStartLimitZeilen>;

StartLimitZeile zeileAusSatz(const StartLimitSatz& s);
StartLimitSatz satzAusZeile(const StartLimitZeile& z);

// Row n shows record n of the meet's file; a missing file or record shows the
// default. Throws MeetIoError when the file exists but cannot be read.
StartLimitZeilen SetzeStartBeschraenkungen(const QString& meetFolder);

// Replaces the meet's file: 100 default records, the rows with a limit from record
// 1 on, in one step under the file's lock and only while it still holds the rows
// `gelesen` the dialog showed (a missing file is written at once). Rules another
// station saved meanwhile stay: true when the rows were not changed here, else false
// with nothing written (the caller tells the user). Throws MeetIoError when it cannot
// be written (the old file stays).
bool SpeichereStartBeschraenkungen(const QString& meetFolder, const StartLimitZeilen& gelesen, const StartLimitZeilen& zeilen);

// Year check of one row. `feld` names the faulty edit; `meldung` is its message
// (oldest year: error level 1 with beep, youngest year: error level 1 without).
struct JahrgangsPruefung {
    enum Feld { keins, aeltester, juengster } feld = keins;
    QString meldung;
    bool ok() const { return feld == keins; }
};
JahrgangsPruefung pruefeJahrgaenge(const QString& aeltester, const QString& juengster);

// The section range of a row is right when it does not run backwards.
inline bool abschnitteOk(int von, int bis) { return bis >= von; }
inline const QString kAbschnittsMeldung = QStringLiteral("Die Abschnitts-Angaben\nmüssen korrigiert werden !");

} // namespace wellar::meet
