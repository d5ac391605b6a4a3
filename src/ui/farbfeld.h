// A colour field with its "ändern" button, as the HTML options of the list dialogs
// show it: a framed box painted in the colour, the colour dialog preset with it.
// Colours are stored in the settings as "$00BBGGRR" (or a colour name).
#pragma once

#include <QColor>
#include <QString>

#include <functional>

class QFrame;
class QWidget;

namespace wellar {

// "$00BBGGRR" of a colour, as the settings store colours.
QString FarbText(const QColor& farbe);

namespace ui {

// A stored colour text as a colour (white when it is none).
QColor farbeVonText(const QString& text);
QFrame* farbfeld(QWidget* eltern, const char* name);
void setzeFeldfarbe(QFrame* feld, const QColor& farbe);
QColor feldfarbe(const QFrame* feld);
// The colour dialog preset with the field's colour; OK paints the field. True when chosen.
bool waehleFeldfarbe(QFrame* feld, QWidget* eltern);

// How a colour is chosen (QColorDialog by default; tests replace it). An invalid
// colour means cancelled.
using Farbwaehler = std::function<QColor(const QColor& vorgabe, QWidget* eltern)>;
void setzeFarbwaehler(Farbwaehler waehler);

} // namespace ui
} // namespace wellar
