// The club filter: which clubs the club lists of many dialogs show, chosen by
// nation or regional association. One filter state holds for the whole program;
// the filter dialog edits it and every routine that fills a club list asks
// FilterPruefung for each club that is not deleted.
#pragma once

#include <QString>
#include <QStringList>

namespace wellar {

enum class VereinsFilterModus { Alle, Nur, AlleAusser };

struct VereinsFilterZustand {
    VereinsFilterModus modus = VereinsFilterModus::Alle;
    // Position in vereinsFilterEintraege(): 0 "Deutschland", 1 "DSV",
    // 2 Germany outside the federation, 3 the separator, 4.. the associations.
    int eintrag = 0;
};

// The entries of the filter's association list.
const QStringList& vereinsFilterEintraege();
inline constexpr int kFilterTrenner = 3;

// True when a club with this association text is to be listed under `zustand`.
// Texts longer than 40 characters count with their first 40.
bool FilterPruefung(const VereinsFilterZustand& zustand, const QString& verband);

// The program's one filter state (" alle Vereine" until a filter dialog changes it).
VereinsFilterZustand& vereinsFilterZustand();
// FilterPruefung against the program's filter state.
bool FilterPruefung(const QString& verband);

} // namespace wellar
