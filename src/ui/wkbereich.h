// The event range controls the list dialogs share: the "von WK"/"bis WK" buttons
// that jump a range end, drawn flat while a click would change nothing, and the
// section quick choice that steps through the main window's section lists.
#pragma once

#include <QStringList>

#include <functional>

class QComboBox;
class QPushButton;
class QSpinBox;
class QWidget;

namespace wellar::ui {

// "von WK": the first event, or the end of the range when it already is the first.
void springeVonWk(QComboBox* von, QComboBox* bis);
// "bis WK": the last event, or the start of the range when it already is the last.
void springeBisWk(QComboBox* von, QComboBox* bis);
// "von WK" is flat while both ends are the first event, "bis WK" while both are the last.
void setzeBereichsKnoepfe(QPushButton* vonKnopf, QPushButton* bisKnopf, const QComboBox* von, const QComboBox* bis);
// Pressing draws a button flat, releasing calls `aktualisieren`.
void verbindeBereichsKnopf(QPushButton* knopf, QWidget* kontext, std::function<void()> aktualisieren);

// One step of the section quick choice: `abschnitt` counts the sections (0 at start);
// it moves to abschnitt + schritt when that lies in 1..number of sections and sets the
// range to that section's first and last event (1-based positions in the lists).
// False when nothing moved.
bool abschnittSchritt(int& abschnitt, int schritt, const QStringList& abschnittVon, const QStringList& abschnittBis,
                      QComboBox* von, QComboBox* bis);
// The quick choice itself: arrows only, each click reports +1 or -1.
QSpinBox* abschnittsSchnellwahl(QWidget* eltern, std::function<void(int schritt)> schritt);

} // namespace wellar::ui
