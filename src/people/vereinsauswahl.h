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

// The one tab stop of the picker lines: Trunc(ui::tabFaktor() x 300) + 1.
int vereinsTabStopp();
// "1 Verein ausgewählt", "3 Vereine ausgewählt" beside a club picker.
QString vereineAusgewaehlt(int n);

} // namespace wellar
