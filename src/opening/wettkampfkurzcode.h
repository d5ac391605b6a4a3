// The short code of an event that the start-restriction messages name.
#pragma once

#include <QString>

namespace wellar {

class Meet;

// Short code of an event for start-restriction messages: distance, stroke letter
// and gender ("100 BW" for "100 m Brust" of women), at most 10 characters.
// `letzterWk` receives the number of the last event. Throws MeetIoError for an
// event beyond the file.
QString BuildEventShortCode(const Meet& meet, int wk, int* letzterWk = nullptr);
// The same from the event's title and gender.
QString eventShortCode(const QString& name, char geschlecht);

} // namespace wellar
