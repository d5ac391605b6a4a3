// MeldGeld.DAT holds one entry fee per event record; outputs that read it by event
// number first make sure it is long enough.
#pragma once

namespace wellar {

class Meet;

// Creates MeldGeld.DAT empty when it is missing and appends records holding 0 until
// it has at least as many records as WkTitel.Dat. A longer file stays as it is.
// Throws MeetIoError when the files cannot be read or written.
void ErweitereMeldGeld(const Meet& meet);

} // namespace wellar
