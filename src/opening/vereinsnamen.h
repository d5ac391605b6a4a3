// How the opening's checks name a club in their lists and questions: the trimmed long
// or short name, followed by " [SG]" where the club has an SG key.
#pragma once

#include "records.h"

#include <QString>

namespace wellar {

QString vereinLang(const Vereinssatz& v);
QString vereinKurz(const Vereinssatz& v);

} // namespace wellar
