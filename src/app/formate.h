// The program's fixed number, date and time formats. They never follow the
// machine's locale: dates "31.12.2024", times "23:59:59", decimal ',' and
// thousands '.'.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace wellar::formate {

QString datum(const QDate& d);             // "31.12.2024"
QString uhrzeit(const QTime& t);           // "23:59:59"
QString datumUhrzeit(const QDateTime& dt); // "31.12.2024 23:59:59"
// A number with `nachkomma` decimals, ',' as decimal separator and, when asked,
// '.' between groups of thousands: zahl(1234.5, 2, true) = "1.234,50".
QString zahl(double wert, int nachkomma, bool tausender = false);

// Makes the German number formats the default of every widget and QLocale use,
// whatever the machine's locale says.
void setzeFesteFormate();

} // namespace wellar::formate
