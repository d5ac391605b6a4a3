// The heat display: the hand-over file Kestrov.dat in the program folder, which the
// display reads when it starts (line 1 the meet folder, line 2 the view width and the
// design width 640 as ten digits).
#pragma once

#include <QByteArray>
#include <QString>

namespace wellar {

// The two lines of Kestrov.dat for a meet folder and a view width.
QByteArray kestrovDatInhalt(const QString& veranstaltungsordner, int sichtbreite);

// Writes Kestrov.dat into the program folder; MeetIoError when it cannot be written.
void schreibeKestrovDat(const QString& programmordner, const QString& veranstaltungsordner, int sichtbreite);

} // namespace wellar
