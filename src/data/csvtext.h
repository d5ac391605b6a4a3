// CSV values as the program writes them and reads them back: one writer and one
// reader, so a value holding the separator stays one field.
#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace wellar {

// A CSV value: in double quotes (inner quotes doubled) when `immer` is set or when it
// holds the separator, a quote or a line break, so it stays one field.
QString csvWert(const QString& wert, QChar trenner, bool immer = false);
// The records of CSV text as csvWert writes them: fields split at `trenner` outside
// quotes, the quotes of a quoted field removed and doubled quotes made single; a
// quoted field may span lines. LF or CR LF ends a record; no record after a final one.
QList<QStringList> csvSaetze(const QString& text, QChar trenner);

} // namespace wellar
