// The heading of a single-year group of a category, as protocols and rankings print it.
#pragma once

#include <QString>

#include <functional>

namespace wellar {

// The year that stands for "no year known" in the groups (gruppenJahrgang).
inline const QString kGruppeOhneJahrgang = QStringLiteral("2101");

// "Jahrgang 2009" through `term`; the group of the persons without a known year is
// "Jahrgang unbekannt", never the year 2101.
inline QString einzeljahrgangUeberschrift(const QString& jahr, const std::function<QString(const QString&)>& term) {
    return term(QStringLiteral("Jahrgang")) + QLatin1Char(' ') +
           (jahr == kGruppeOhneJahrgang ? term(QStringLiteral("unbekannt")) : jahr);
}

} // namespace wellar
