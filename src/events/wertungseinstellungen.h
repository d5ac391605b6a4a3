// Settings of one scoring category as the category editor offers them: the points
// methods, the presets of the youth multi-event disciplines and the winner titles.
#pragma once

#include "meet.h"

#include <QStringList>

namespace wellar {

struct PunkteMethode {
    QString text;  // list text, with a leading blank
    char code;     // Punktewertung
};
// The 26 methods in list order (" keine" 'K' ... " sonstige, Tabelle 5" 'Q').
const std::vector<PunkteMethode>& punkteMethoden();
// List position of a stored code; -1 for a code the list does not offer.
int punkteMethodeIndex(char code);
// Methods that take a handicap number, a 1000-point time or slope and intercept.
bool methodeMitHandicap(char code);
bool methodeMitReferenzzeit(char code);
bool methodeLinear(char code);
bool methodeAltersbezogen(char code);

struct JugendmehrkampfVorgabe {
    QString text;
    QString steigung, abschnitt; // 8 characters each
};
const std::vector<JugendmehrkampfVorgabe>& jugendmehrkampfVorgaben();
// A decimal value as an 8-character text with a decimal comma ("   -5,00");
// empty for no number.
QString dezimalText8(const QString& eingabe);

// Winner titles of Sieger.tit, record n = title n (1..255); empty records are unused.
QStringList siegertitel(const Meet& meet);
// Stores a new winner title in the first empty record from 1 on, else appends it;
// returns its number, or the number of an equal existing title. 0 when the text is
// empty or the file has no room left (255 titles).
int siegertitelAnlegen(const Meet& meet, const QString& titel);

} // namespace wellar
