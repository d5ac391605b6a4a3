// ALGE SwimTime and Superior Swim Timing: one file per heat, found by the mask
// <meet>-<event>-<heat>*.* ("007-012-03*.*"), a header line and one semicolon
// line per lane holding its recorded times in seconds.
//
//   1;31.20;63.45;
//
// Field 1 is the lane's number (0: not in use); each time field ends with ';'.
#pragma once

#include "timing/autozeit.h"

#include <optional>
#include <vector>

namespace wellar {

struct Algezeile {
    int zeile = 0;
    int bahn = 0;         // running number of the lane line (internal lane)
    int nummer = 0;       // field 1
    QStringList zeiten;   // time texts in field order; " 0:00,00" = no time
    QString text;
};

// The mask of a heat: meet number, event and heat item texts.
QString algeMaske(int veranID, const QString& wkText, const QString& laufText);
// The greatest of the names in character-code order (full paths); empty for none.
QString algeDatei(const QStringList& namen);

// A time field -> time text (" 1:03,45" for "63.45" and "63,45"); " 0:00,00"
// for an empty field; nothing when the field is no number.
std::optional<QString> algeZeit(const QString& feld);

// The lane lines of a working copy; throws Dateifehler when field 1 is no whole
// number or a time field no number.
std::vector<Algezeile> ZerlegeAlgeDatei(const Arbeitskopie& kopie, const QString& datei);

// " ALGE SwimTime" and " Superior Swim Timing".
class AlgeLeser : public Zeitleser {
public:
    void uebernimm(Autozeitlauf& lauf) override;
};

} // namespace wellar
