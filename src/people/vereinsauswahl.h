// Club lines of the club pickers: "<name><SG key>\t<record number>", the
// record number always behind the last tab, deleted clubs left out.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace wellar {

class Meet;
struct Vereinssatz;

// The picker line of a club: trimmed Bezeichnung, SG key, tab, record number.
QString vereinsZeile(const Vereinssatz& club, int nr);
// The picker lines of all clubs of the meet that are not deleted and pass `zulassen`
// (all when it is empty), in record order.
QStringList vereinsZeilen(const Meet& meet, const std::function<bool(const Vereinssatz&, int nr)>& zulassen = {});
// The record number behind the last tab of a line; -1 when there is none or it is
// not a whole number.
int vereinsNummer(const QString& zeile);

// Tab stop factor of the current view size (640: 1.0 ... 1600: 1.03) and the one tab
// stop of the picker lines: Trunc(factor x 300) + 1.
double TabFaktor();
int vereinsTabStopp();

} // namespace wellar
