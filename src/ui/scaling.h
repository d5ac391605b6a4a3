// View size and dialog scaling shared by every dialog.
//
// Every form is designed for the 640 view. The main window chooses one of six view
// widths (640, 800, 1024, 1200, 1280, 1600); each dialog's Scalieren multiplies its
// positions, sizes and fonts by view width / 640, truncating every product, and opens
// at its design position relative to the main window. Button and message pictures
// come from the view-size folder of the program folder ("640" ... "1600").
#pragma once

#include <QString>

class QAbstractButton;
class QWidget;

namespace wellar::ui {

inline constexpr int DesignBreite = 640;

// ---- program-wide UI state (set by the main window) ----

// The view width; 640 until the main window chooses another.
int viewWidth();
// Accepts only the six view widths; returns false (and keeps the old width) otherwise.
bool setViewWidth(int breite);

// The program folder that holds the view-size folders (without a trailing '/').
QString programmordner();
void setProgrammordner(const QString& ordner);

// The main window whose position dialogs follow. While none is registered, the
// position given by setHauptfensterPosition counts (0, 0 at first).
void setHauptfenster(QWidget* fenster);
QWidget* hauptfenster();
void setHauptfensterPosition(int left, int top);
int GetMainFormTop();
int GetMainFormLeft();

// "640" ... "1600" for the current view width.
QString GetViewSizeText();
// A file of the view-size folder (case-insensitive lookup); empty when it does not exist.
QString viewSizeDatei(const QString& name);

// `wert` x view width / 640, truncated toward zero.
int skaliert(int wert, int breite);
inline int skaliert(int wert) { return skaliert(wert, viewWidth()); }
// The main window's font size: view width / 640 x 8 points, truncated.
int hauptfensterSchriftgroesse();
// Tab stops and text columns of list boxes grow a little less than the view in the
// larger views: 1.1 (800), 1.12 (1024), 1.1 (1200), 1.08 (1280), 1.03 (1600), else 1.
double tabFaktor();

// ---- scaling ----

// Scales every control of `form` (not the form itself) from the 640 view to `breite`:
// positions and sizes of controls that no layout places, fixed minimum and maximum
// sizes, layout margins and spacing, and every font a control sets itself (controls
// that take their parent's font follow it).
void skaliereSteuerelemente(QWidget* form, int breite);

// The Scalieren of every dialog: scales the controls, then the form's position, size
// (where the form was given them) and font, places it relative to the main window,
// and gives every bitmap button the picture of its kind for the view size.
void Scalieren(QWidget* form);

// ---- bitmap buttons ----

// Makes `knopf` a bitmap button of the given kind (SchalterKind of hinweis.h): its
// caption with its mnemonic ("&OK", "&Abbruch", "&Hilfe", "&Ende") and the built-in
// picture of the kind. Custom (0) keeps caption and picture.
void setzeSchalterKind(QAbstractButton* knopf, int kind);
// The kind given by setzeSchalterKind, or -1.
int schalterKindVon(const QAbstractButton* knopf);

// Gives a bitmap button the picture of its kind from the view-size folder when that
// file exists ("OK.bmp", "Cross.bmp", ...); a custom button keeps its picture.
void LoadButtonGlyph(QAbstractButton* knopf);
// Loads a button picture file: two pictures side by side give the normal and the
// disabled picture; the colour of the bottom-left pixel is transparent.
// Returns false when the file cannot be read.
bool ladeSchalterBild(QAbstractButton* knopf, const QString& datei);

} // namespace wellar::ui
