// The order of the sorted selection lists of the entry tools: case-insensitive, an
// umlaut with its base letter, a TAB and '~' before every other character (so
// "Berg\t..." comes before "Bergmann\t..." and a sort key ended by '~' before a
// longer one).
#pragma once

#include <QString>

namespace wellar {

bool listenTextKleiner(const QString& a, const QString& b);

} // namespace wellar
