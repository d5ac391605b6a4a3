// Marking rows of a source list by scoring category or year range ("AK-Teilnehmer"),
// shared by the finals take-over and the open-water heat assignment.
#pragma once

#include "records.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace wellar {

// Column (1-based) of a tab-separated row; empty when the row is shorter.
QString spalte(const QString& zeile, int n);
// Year of a row as compared: "1899" when empty or no number.
QString jahrDerZeile(const QString& zeile);

// Category rows ("display text\tAAAAJJJJ") for the source rows and the templates of
// the categories in slot order (nullopt = slot not used).
QStringList kategorieZeilen(const QStringList& quellZeilen,
                            const std::vector<std::optional<Wertungskonservensatz>>& konserven);

// Points of a ranking ("+123" or "123") as a time text: "+" P gives P/100 seconds,
// otherwise 5999.99 - P/100 seconds.
QString punkteAlsZeit(const QString& wert);
// A time left-padded until its first ':' stands at position 3 or later, cut to 8.
QString zeitAusgerichtet(const QString& wert);
// Comparison value of a row's value; nullopt for status texts and bracketed times.
// Sets `punkte` for a points value in the ranking mode.
std::optional<QString> vergleichswert(const QString& wert, bool rangliste, bool& punkte);

struct AKLauf {
    QString aeltester = QStringLiteral("u.ä.");
    QString juengster = QStringLiteral("u.j.");
    int anzahl = 8;
    int wertSpalte = 5;
    bool rangliste = false;
    // Handicap and duplicate tests of a row (index); true when the row may be marked.
    std::function<bool(int)> zusatz;
};

struct AKErgebnis {
    bool gleichstand = false;
    bool punkte = false;
};

// One run: marks rows (never clears a mark) in list order up to `anzahl`, widened
// while the next rows tie with the last marked.
AKErgebnis fuehreAuswahlAus(const QStringList& zeilen, std::vector<bool>& markiert, const AKLauf& lauf);

// Category name of a manual run for the tie message.
QString manuelleKategorie(const QString& aeltester, const QString& juengster);
// The six-line tie message.
QString gleichstandText(const QString& kategorie, bool punkte);

// Checks of the year fields; empty when valid, else the message.
QString pruefeAeltester(const QString& aeltester, const QString& juengster);
QString pruefeJuengster(const QString& aeltester, const QString& juengster);

} // namespace wellar
