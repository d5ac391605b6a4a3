// The printed list of start numbers: the start number dialog's lines as a table of
// name, club, event, relay position and number, sorted by five priorities, with one
// or two headings.
#pragma once

#include "druckauftrag.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace wellar {

struct Startnummernzeile {
    QString name, verein, wk, pos, nr;
};

// Columns of the priorities, in the order of their boxes.
enum Startnummernspalte { SpalteName = 0, SpalteVerein, SpalteWk, SpaltePos, SpalteNr };

// SetzeEinzellisten: the rows of the dialog's lines (name with ", " and the first
// name when there is one).
std::vector<Startnummernzeile> SetzeEinzellisten(const QStringList& zeilen);

struct Startnummernsortierung {
    std::array<int, 5> prio{SpalteName, SpalteVerein, SpalteWk, SpaltePos, SpalteNr};
    std::array<bool, 5> absteigend{};
};

// The priorities and directions that follow the dialog's sort order 'F', 'V', 'W'
// or 'S' (lower case descending).
Startnummernsortierung sortierungFuer(char listeSortiertNach);
// True when the rows are already in the dialog's order for these priorities.
bool istVorsortiert(char listeSortiertNach, const Startnummernsortierung& s);
// Five different priorities.
bool prioritaetenGueltig(const Startnummernsortierung& s);
// The sort by character codes, priority after priority; equal rows keep their order.
void SortiereZeilen(std::vector<Startnummernzeile>& rows, const Startnummernsortierung& s);

struct Startnummernlistenkopf {
    QString ueberschrift1 = QStringLiteral("Startnummern");
    QString ueberschrift2;
    int vonSeite = 1;
    QString datum;   // "dd.mm.yyyy" for the page frame
};

// ISO "yyyy-mm-dd" as "dd.mm.yyyy"; other texts unchanged.
QString datumAusIso(const QString& iso);

// Ausdruck: one copy as one print job. False when it did not start or was cancelled.
bool DruckeStartnummernliste(Druckauftraege& auftraege, const std::vector<Startnummernzeile>& rows,
                             const Startnummernlistenkopf& kopf);

} // namespace wellar
