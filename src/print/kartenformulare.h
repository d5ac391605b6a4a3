// The card forms of start cards: the catalogue of forms, the card positions of a
// page with their text boxes, and the drawing of the blank DSV card form.
//
// All positions are page units (1/300 inch) on the card paper; the shifts of the
// printer calibration are already in them.
#pragma once

#include "druckkit.h"

#include <QImage>
#include <QString>

#include <array>

namespace wellar {

struct Kartenform {
    const char* comboText;   // as the start cards dialog lists it
    const char* code;        // Kartenformular
    int proSeite;            // KartenProSeite
    char einstellung;        // letter of the standard settings; 0 none
};

// The ten forms in the order of the dialog's list.
const std::array<Kartenform, 10>& kartenformen();
// The list item of a settings letter; item 2 (" ZUV   DIN A4") for any other letter.
int kartenformIndex(char einstellung);

// One text box of a card: the text starts at (xLinks, y) and must not pass xRechts.
struct Kartenfeld {
    int xLinks = 0;
    int y = 0;
    int xRechts = 0;
    bool operator==(const Kartenfeld&) const = default;
};

// The geometry of one form with the calibration shifts.
struct Kartenfelder {
    QString Kartenformular;
    int KartenProSeite = 4;
    int KartenVersatzX = 0;
    int KartenVersatzY = 0;
    // [card position 0..3][field 0..5]; DSV forms use field 0 as the card's origin.
    std::array<std::array<Kartenfeld, 6>, 4> feld{};
    // The form picture of "D2".
    QImage bild;

    bool eigeneForm() const { return Kartenformular.startsWith(QLatin1Char('Z')); }
    const Kartenfeld& ursprung(int position) const { return feld[size_t(position)][0]; }
};

// LiesStartkartenForm and SetzeKartenfelder: the form of list item `index` with the
// shifts (both forced to 0 for "D2"). For "D2" the picture "DSV-Startkarte-2014.gif"
// of `datenOrdner` is loaded; a missing or unreadable picture throws MeetIoError.
Kartenfelder SetzeKartenfelder(int index, int versatzX, int versatzY, const QString& datenOrdner);

// The picture of the 2014 DSV card in the data folder.
inline const QString kDsv2014Bild = QStringLiteral("DSV-Startkarte-2014.gif");

// Draws the blank DSV start card at card position `position` (0-based) of the
// current page: frame, grid, title and labels. Leaves the font at height 50, left.
void ZeichneDSVKartenformular(Druckkit& kit, const Kartenfelder& f, int position);

} // namespace wellar
