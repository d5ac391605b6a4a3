// The ceremony display's reading of the two hand-over files of the victory ceremony
// control (akt_Siegerehrung.dat and akt_Siegerehrung.ini in the meet folder) and
// the geometry of what it draws.
//
// The display never writes these files. A file that cannot be read, is cut short or
// holds values out of range is reported and the last good state stays on screen.
#pragma once

#include "siegerehrungsanzeige.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace wellar::lormida {

// The record's positions are layout values times 4; the layout fills this area
// (the control's 300 x 168 preview is five eighths of the layout).
constexpr int kDesignBreite = 1920;
constexpr int kDesignHoehe = 1075;

// The five settings of akt_Siegerehrung.ini.
struct Anzeigefarben {
    QColor hintergrund{255, 255, 255};
    QString bild;  // relative to the meet folder ("Grafik\Bild.jpg"), empty for none
    QColor titel{0, 0, 255};
    QColor name{0, 0, 0};
    QColor verein{96, 96, 96};
    bool operator==(const Anzeigefarben&) const = default;
};

// One of the 15 lines, in record units.
struct Anzeigezeile {
    QRect rechteck;
    int schrift = 0;  // font size in points at the design size
    QString text;
};

struct Anzeigeinhalt {
    // [3b + l]: block b (0 title, 1..4 places), line l (0 name, 1 club, 2 result).
    std::array<Anzeigezeile, 15> zeilen;
    // Place (1, 2, 3) shown in place blocks 1..4; 0 when the block shows nothing.
    std::array<int, 4> platz{};
    bool operator==(const Anzeigeinhalt& o) const;
    // The compact four-place layout is on screen.
    bool vierPlaetze() const { return platz[3] != 0 || !zeilen[12].text.trimmed().isEmpty(); }
};

// The record as drawn; nothing (and the reason in `fehler`) when a value is out of range.
std::optional<Anzeigeinhalt> inhaltAusSatz(const AktSiegerehrungSatz& satz, QString* fehler);
// Reads akt_Siegerehrung.dat; nothing when it is missing, cut short or damaged.
std::optional<Anzeigeinhalt> leseAnzeigeinhalt(const QString& datPfad, QString* fehler);

// Reads akt_Siegerehrung.ini over `farben`: each good line replaces its setting, a
// damaged line is reported in `fehler` and leaves its setting as it was. False (and
// nothing changed) when the file cannot be read.
bool leseAnzeigefarben(const QString& iniPfad, Anzeigefarben& farben, QStringList* fehler);

// The picture file of a path relative to the meet folder; empty when there is none
// or when the path leads out of the folder (reported in `fehler`).
QString bildDatei(const QString& meetOrdner, const QString& relativ, QString* fehler);

// From record units to the pixels of a window: the design area enlarged by the
// smaller ratio and centred.
struct Massstab {
    double faktor = 1.0;
    double links = 0.0, oben = 0.0;
    QRect abbilde(const QRect& r) const;
    int schriftPixel(int punkte) const;
};
Massstab massstabFuer(const QSize& fenster);

// The circle with the place digit before place block `block` (1..4), record units.
QRect kreisRechteck(const Anzeigeinhalt& inhalt, int block);
QColor kreisFuellung(int platz);
QColor kreisRand(int platz);

} // namespace wellar::lormida
