// Round medal labels: every marked record gives one label (or `kopien`) on a sheet
// of rows x columns labels, filled row by row; a club change can start a new row
// or a new sheet. A label carries texts along its rim, the heading in one or two
// lines, group, name, club, result and place, and an optional round background.
#pragma once

#include "urkundenkalibrierung.h"
#include "mischdaten.h"
#include "urkundenformate.h"

#include <QImage>
#include <QPoint>

#include <array>
#include <vector>

namespace wellar {

class Druckauftraege;
class Druckflaeche;

// Design items in the order of `MedaillenAngaben`.
enum Medaillenangabe { mObererKreistext, mUntererKreistext, mName, mVerein, mDisziplin, mGruppe, mErgebnis, mPlatz, mHintergrund };
inline const QString kMedaillenAngabenVorgabe = QStringLiteral("JJJJJJJJNJJJJJJJ");
// 16 characters, 'J' for the checked items 1 to 9.
QString medaillenAngabenText(const std::array<bool, 9>& angaben);
std::array<bool, 9> medaillenAngabenAus(const QString& text);

// The sample values: 40 mm, 6 x 4, top 140, left 160, gaps 60; the meet's name
// above, its place and dates below.
TMedaillenIniSatz medaillenMuster(const QString& veranstaltung, const QString& ort, const QString& ersterTag,
                                  const QString& letzterTag);
// The date text of the lower rim from the first and last event date (dd.mm.yyyy).
QString medaillenDatum(const QString& erster, const QString& letzter);

// The heading in two lines ("100 m Freistil" -> "100 m", "Freistil"); a heading
// without a blank gives only the second line.
std::pair<QString, QString> teileUeberschrift(const QString& ueberschrift);
// The corner text of the place: its last word.
QString eckPlatz(const QString& platz);

// Centre of the label at `platzNr` (1-based on the sheet), in whole millimetres.
QPoint etikettMitte(const TMedaillenIniSatz& v, const Druckversatz& k, int platzNr);

struct MedaillenDruck {
    const Mischdaten* daten = nullptr;
    std::vector<bool> markiert;
    TMedaillenIniSatz vorlage{};
    std::array<bool, 9> angaben{};
    QImage hintergrund;
    Druckversatz kalibrierung;
    int startEtikett = 1;
    int kopien = 1;
    bool zeilenumbruch = false;    // " Zeilenumbruch bei Vereinswechsel"
    bool seitenumbruch = false;    // " Seitenumbruch bei Vereinswechsel"
    bool tiefer = false;           // " unteren Kreistext tiefer setzen"
};

// Sheet and place (1-based) of every label printed, in order.
struct Etikettplatz {
    int blatt;
    int platz;
};
std::vector<Etikettplatz> planeEtiketten(const MedaillenDruck& m);

// Prints the labels as one job "Medaille". False when the job could not start.
bool druckeMedaillen(Druckauftraege& a, const MedaillenDruck& m);

// Draws one label centred at (x, y) millimetres.
void druckeEtikett(Druckflaeche& f, const MedaillenDruck& m, int satz, QPoint mitteMm);

} // namespace wellar
