// Phone and fax numbers as people write them.
#pragma once

#include <QString>

namespace wellar {

// A number as people write it ("0911 123456", "0049 911 123456", "+49 0911 123456")
// in international form with the country's dialling prefix `vorwahl` ("+49 911
// 123456"); any other text trimmed and otherwise unchanged.
QString internationaleRufnummer(const QString& nummer, const QString& vorwahl);

} // namespace wellar
