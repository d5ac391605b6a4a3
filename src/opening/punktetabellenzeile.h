// The line check of the other-points and handicap tables a meet links to.
#pragma once

#include "zeiten.h"

#include <QString>

namespace wellar {

// Checks one line of an other-points or handicap table: true when it is accepted;
// otherwise `fehlerwort` names the first faulty field (" >alt< ", " >jung< ",
// " >Geschlecht< ", " >Punkte< ", " >Zeitformat< ").
bool CheckPointsTableLine(const QString& zeile, QString& fehlerwort, Zeitform form = Zeitform::Minuten);

} // namespace wellar
