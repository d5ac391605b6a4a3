// A window the window system has not activated gets no focus events: the focus
// moves there (Tab, the program's focus, a click) without telling the field it
// leaves. The entering steps of fields and boxes learn of it here, so a field the
// focus left and comes back to is entered anew.
#pragma once

class QObject;
class QWidget;

namespace wellar::ui {

// Calls `wechsel(fenster, neu)` whenever the focus of the window `w` lies in moves
// to `neu` (none: cleared) while that window is not active. Once per `kennung` and
// window; later calls with the same `kennung` do nothing.
void folgeFokusImInaktivenFenster(QWidget* w, const char* kennung, void (*wechsel)(QWidget* fenster, QWidget* neu));

// The field or box a window keeps under `name` (its entered field, a refused one):
// none once that control is deleted, so a window outliving it never reaches it.
void merkeImFenster(QWidget* fenster, const char* name, QObject* w);
QObject* imFenster(const QWidget* fenster, const char* name);

// Whether the focus moving to `neu` leaves `feld` (it stays in a part of the field).
bool verlaesst(const QWidget* feld, const QWidget* neu);

} // namespace wellar::ui
