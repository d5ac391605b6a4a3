// The tip-of-the-day file Tipps.Dat of the program folder: 253-byte records, record 0
// the display's counter, record k tip k.
#pragma once

#include <QString>

namespace wellar::meet {

inline constexpr int kTippSatz = 253;
inline constexpr int kAnzahlTipps = 14;

// Text of tip k (1 to 14), lines separated by line feeds.
QString tippText(int k);

// Creates the file with an empty record 0 when missing and appends the tips it does
// not hold yet; records already there, the counter included, are never changed.
void EnsureTipsFile(const QString& programmOrdner);

} // namespace wellar::meet
