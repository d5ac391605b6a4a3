// The program's identity: version, rights notice and the maker's addresses, as the
// title screen and the about box show them.
#pragma once

#include "dsvkopf.h"

#include <QString>

namespace wellar::produkt {

// Version number built into the program (shown as 5.10.02).
inline constexpr int kProgrammVersion = wellar::kProgrammVersion;

// Six digits with points after the second and fourth; a leading zero of the minor
// and then of the major part is dropped and a blank appended for it:
// 51002 -> "5.10.02 ", 5605 -> "5.6.05  ".
QString versionsNummerText(int nummer);
// "Version 5.10.02"
QString versionsText();

QString produktName();   // "ZUV-Wellar für Linux"
QString rechteHinweis(); // two lines
QString herstellerAnschrift();
QString herstellerEMail();
QString webAdresse();
QString dankListe();
// Base address of the update server (Update.ini of the program folder overrides it).
QString updateAdresse();

} // namespace wellar::produkt
