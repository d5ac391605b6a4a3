// The club part of the names of a club's result lists. The writers name the files
// with it and the mail to clubs looks for them with it, so each club finds its own
// file. Clubs whose part coincides (letter case not counting) are told apart in
// record order: the second gets "_2", the third "_3", ...; deleted clubs do not count.
#pragma once

#include "records.h"

#include <QString>

#include <vector>

namespace wellar {

enum class DsvVereinsteilart {
    Klassisch,  // "SV_Koeln_05": long name and SG key, other characters than letters and digits '_'
    Dsv6,       // "SVKoeln": long name and SG key in 16 ASCII letters (DSV 6 and 7)
};

QString DsvVereinsteil(const std::vector<Vereinssatz>& vereine, int verein, DsvVereinsteilart art);
// The parts of every club of the club file in one pass (index = record number).
std::vector<QString> DsvVereinsteile(const std::vector<Vereinssatz>& vereine, DsvVereinsteilart art);

} // namespace wellar
