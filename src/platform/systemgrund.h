// The reason the system gives for a failed file call, in German: a message the user
// reads carries no English text of the C library ("Is a directory").
#pragma once

#include <QString>

namespace wellar {

// The reason for error number `fehlerNr` (errno); a number without a German text of
// its own is named as such.
QString systemgrund(int fehlerNr);

// A reason as Qt's file classes give it (the C library's English text of an error
// number), in German; any other text stays as it is. Every errorString() a message or
// a MeetIoError takes passes through here.
QString systemgrundDeutsch(const QString& text);

} // namespace wellar
