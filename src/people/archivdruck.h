// The archive printouts of the archive manager: the entries of one swimmer archive,
// the judges of one club ID with their remarks, or all archived clubs, in the order
// of the manager's list. The page frame shows a banner instead of the open meet's
// name; the meet's own title record is not touched.
#pragma once

#include <QList>
#include <QString>

namespace wellar {

class Druckauftraege;
struct ProgramContext;
enum class Archivart;

inline const QString kArchivBanner = QStringLiteral("Wellar – Archivausdruck");

// `archivText`: the text of the archive box (swimmer archive name, judges' club ID);
// `nummern`: the record numbers in list order. True when the printout went out;
// false after a refused start or a cancel (its message was shown). Throws MeetIoError.
bool DruckeArchiv(Druckauftraege& auftraege, const ProgramContext& ctx, Archivart art, const QString& archivText,
                  const QList<int>& nummern);

} // namespace wellar
