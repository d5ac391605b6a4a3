// Two windows that share one screen without covering each other: the ceremony
// control keeps its place and size, its display takes the largest room beside it.
#pragma once

#include <QRect>
#include <QString>

#include <optional>

namespace wellar::ui {

// The frame of a 16:9 window in the largest room of `bereich` that the frame `belegt`
// leaves free (right, left, below or above it), against that room's outer corner.
// An empty rectangle when no room is left.
QRect rahmenDaneben(const QRect& bereich, const QRect& belegt);

// A frame as the text that goes to the program that opens the window ("x,y,b,h"),
// and back; nothing for a text that is no such frame.
QString rahmenAlsText(const QRect& r);
std::optional<QRect> rahmenAusText(const QString& text);

} // namespace wellar::ui
