// The points calculator without its widgets: which table, which discipline, which
// sex, age and factor; the points come from the one points routine on an event
// that lives only in memory and is never written.
#pragma once

#include "meet.h"

#include <QString>
#include <QStringList>

namespace wellar {

// Table choices in list order; the five age-related ones only with an open meet.
QStringList rechnerTabellen(bool veranstaltungOffen);
// Discipline list of a table choice: 23 disciplines for the 1000-point tables,
// the 18 individual ones for the masters and age-related tables.
const QStringList& rechnerDisziplinen(int tabelle);
// Masters and age-related tables ask for the age.
inline bool rechnerMitAlter(int tabelle) { return tabelle >= 3; }

struct RechnerEingabe {
    int tabelle = 1;          // position in rechnerTabellen
    QString faktor = QStringLiteral("001.000000");
    bool maennlich = true;
    int alter = 5;            // 5 to 99
    QString disziplin;        // text of the discipline list
    QString zeit = QStringLiteral(" 0:00,00");
};

// The transient event the points routine is handed (date 01.01.2023, category 1
// with the table's method, factor and reference).
WkTitelSatz rechnerWettkampf(const Meet& meet, const RechnerEingabe& e);
// Shown in place of points for an age the masters or age-related table has no band for,
// and for a discipline the 1000-point table holds no time for.
inline const QString kKeineAltersklasse = QStringLiteral("keine Altersklasse");
inline const QString kKeineReferenzzeit = QStringLiteral("keine Referenzzeit");
// "751 Punkte"; empty for the time " 0:00,00" or a discipline the table lacks;
// kKeineAltersklasse or kKeineReferenzzeit where the table has nothing to score by.
// A missing table throws MeetIoError.
QString berechneRechnerPunkte(const Meet& meet, const RechnerEingabe& e);

} // namespace wellar
