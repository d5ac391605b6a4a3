// A record kept under its name (a profile), chosen in a list shown earlier and applied
// later: found again by that name, never by the list position alone, since another
// station's deletion moves the later records up meanwhile.
#pragma once

#include "texte.h"

#include <QString>

#include <optional>
#include <vector>

namespace wellar {

// The record of `alle` (the file as it is now) that carries `name` (`nameVon(r)`,
// both compared without surrounding blanks, letter case counts): the one at `index`
// while it carries the name there, else the first of that name. std::nullopt when none
// does any more (deleted or renamed meanwhile): never another record in its place.
template <typename R, typename N>
std::optional<R> waehleUnterNamen(const std::vector<R>& alle, qint64 index, const QString& name, N nameVon) {
    const QString gesucht = TrimBlanks(name);
    const auto traegt = [&](qint64 i) { return i >= 0 && i < qint64(alle.size()) && TrimBlanks(nameVon(alle[size_t(i)])) == gesucht; };
    if (traegt(index)) return alle[size_t(index)];
    for (qint64 i = 0; i < qint64(alle.size()); ++i)
        if (traegt(i)) return alle[size_t(i)];
    return std::nullopt;
}

// What the user reads when the chosen profile is gone.
inline QString textProfilNichtGeladen(const QString& name) {
    return QStringLiteral("Das Profil\n\n\"") + TrimBlanks(name) + QStringLiteral("\"\n\nkonnte nicht geladen werden !");
}

} // namespace wellar
