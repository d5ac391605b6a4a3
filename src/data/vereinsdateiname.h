// The file name of a club's own files (participant lists, certificates, the
// e-mail attachments): long name and association key written together, umlauts
// spelt out, blanks kept ("TSV Würzburg" + "SG" -> "TSV WuerzburgSG"). Characters
// that would lead into another folder ('/', '\') and control characters become '_'.
#pragma once

#include <QString>

namespace wellar {

struct Vereinssatz;

QString Vereinsdateiname(const QString& langname, const QString& sgSchluessel);
// The club's long name, or its short name while it has none.
QString Vereinsdateiname(const Vereinssatz& verein);

} // namespace wellar
