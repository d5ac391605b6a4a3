// The scoring groups of a relay event as the entry dialogs offer them: one item per
// scoring slot with a template, its text and the year a relay team of that group
// carries.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace wellar {

class Meet;
struct WkTitelSatz;

struct Wertungsgruppe {
    int slot = 0;              // 1 .. 99
    QString text;              // " 2004 - 2007", " 2004 u.j.", " 2007 u.ä.", " alle Jahrgänge", " <title>"
    QString jahrgang;          // the template's oldest year, "1900" for "u.ä."
    bool alleJahrgaenge = false;
    bool einzelwertung = false;
};

inline const QString kKeineAngabe = QStringLiteral(" keine Angabe");
// The longest texts a box of scoring groups shows: it is made wide enough for them
// before the groups of an event are known (a group title has 16 characters).
inline QStringList wertungsgruppenMuster() {
    return {kKeineAngabe, QStringLiteral(" alle Jahrgänge"), u' ' + QString(16, u'n')};
}

// Every slot whose template number is not negative and that takes a relay team (no
// women's or men's group of a mixed event), in slot order. A slot whose
// template lies beyond Wertung.Dat (damage the opening names) is not offered: no group
// can be chosen without its years.
std::vector<Wertungsgruppe> wertungsgruppen(const Meet& meet, const WkTitelSatz& wk);

} // namespace wellar
