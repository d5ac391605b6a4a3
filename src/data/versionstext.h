// The version text of a data or program version number.
#pragma once

#include <QString>

namespace wellar {

// Six digits (a "0" as the second, then in front, while shorter), points after the
// second and fourth digit; a leading zero of the second and then of the first part
// is dropped and a blank appended for each: 51002 -> "5.10.02 ", 5605 -> "5.6.05  ".
QString FormatVersionText(int n);

} // namespace wellar
