// Files of the time-entry module (".zuv"): fixed 481-byte records, record 0 the
// header, then one record per swimmer or relay member. The start list dialog
// writes them with empty times (one file per lane or per club); the module fills
// the times in, and the takeover dialog reads them back into the entries.
#pragma once

#include "timing/autozeit.h"

#include "records.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace wellar {

class Meet;

struct ZeiteingabeSatz {
    PStr<4> Wettkampf;          //   0 event number, blank-padded in front ("####" in the header)
    PStr<4> Lauf;               //   5 heat number or final letter ("5700")
    PStr<4> Bahn;               //  10 lane as shown, "3a"/"3b" with double occupancy
    U8 Position;                //  15 relay member, 0 for individual events
    PStr<40> WkName;            //  16 event title (header: meet place)
    PStr<70> Teilnehmer;        //  57 swimmer or relay (header: meet name)
    PStr<70> Vereinsname;       // 128 club long name (header: import server)
    U16 Kennung;                // 199 UTF-16 character: 'F', 'N' (header: 'B' lanes, 'V' clubs)
    Arr<ZeitText, 30> ZZeit;    // 201 split times 1..30
    ZeitText Endzeit;           // 471
    U8 Zwischenzeiten;          // 480 splits of the event when written
};
static_assert(sizeof(ZeiteingabeSatz) == 481);
static_assert(offsetof(ZeiteingabeSatz, Position) == 15);
static_assert(offsetof(ZeiteingabeSatz, WkName) == 16);
static_assert(offsetof(ZeiteingabeSatz, Teilnehmer) == 57);
static_assert(offsetof(ZeiteingabeSatz, Vereinsname) == 128);
static_assert(offsetof(ZeiteingabeSatz, Kennung) == 199);
static_assert(offsetof(ZeiteingabeSatz, ZZeit) == 201);
static_assert(offsetof(ZeiteingabeSatz, Endzeit) == 471);
static_assert(offsetof(ZeiteingabeSatz, Zwischenzeiten) == 480);

inline const QString kZeiteingabeOrdner = QStringLiteral("zuv-Zeiteingabe");

// Blanks added until the text has `breite` characters: behind for 'H'/'h', in front
// for 'V'/'v'; any other side and a longer text stay as they are.
QString PadBlanks(const QString& text, int breite, char seite);

// What the start list dialog passes to the writer.
struct ZeiteingabeExport {
    int vonWk = 1;
    int bisWk = 0;
    // The selected items of the lane or club list, in list order (" Bahn 3a",
    // or the club text ending in a tab and the club's record number).
    QStringList gewaehlt;
    bool vereine = false;                // clubs version, else lanes
    QString importServer = QStringLiteral("\\\\");
    QString exportOrdner;                // the files go into its "zuv-Zeiteingabe"
};

// Writes the files; false when nothing could be written (after the message).
bool ExportZeiteingabeDateien(Meet& meet, const ZeiteingabeExport& e);

// The file name of a club's file, or empty when the name would leave the folder.
QString ZeiteingabeVereinsdatei(const QString& langname, const QString& sgSchluessel);

// Reads one filled-in file and takes its times over. False when it stopped (the
// file was refused, of another meet or held a faulty record).
bool LiesZeiteingabeDatei(Autozeitlauf& lauf, const QString& datei);
// The takeover step of " ZUV Zeiteingabe-Modul": the chosen club file, or every
// .zuv file of the chosen folder.
void LiesZeiteingabeDateien(Autozeitlauf& lauf);

class ZeiteingabeLeser : public Zeitleser {
public:
    void uebernimm(Autozeitlauf& lauf) override { LiesZeiteingabeDateien(lauf); }
};

} // namespace wellar
