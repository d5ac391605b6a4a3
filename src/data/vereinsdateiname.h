// The one name of a club's own files, for every writer of such a file and every link
// to one: certificate data and printouts, participant lists, the medal table's and
// the participant pages' links, the ranking's and the points standing's merge data,
// the mail attachments. Long name and association key written together, umlauts
// spelt out, every other character but ASCII letters, digits and '_' made '_'
// ("TSV Würzburg e.V." + "SG" -> "TSV_Wuerzburg_e_V_SG"): a plain name that stays
// inside its folder.
#pragma once

#include <QString>

namespace wellar {

struct Vereinssatz;

QString Vereinsdateiname(const QString& langname, const QString& sgSchluessel);
// The club's long name, or its short name while it has none.
QString Vereinsdateiname(const Vereinssatz& verein);

} // namespace wellar
