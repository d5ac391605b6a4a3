// The six view sizes of the main window.
#pragma once

#include <QSize>
#include <QString>

#include <array>

namespace wellar {

struct Ansichtsgroesse {
    int breite;           // scale width over the design width 640
    QString name;         // object name of the view menu item
    QString text;         // caption of the view menu item
    QSize fenster;        // size of the main window
    double layoutFaktor;  // second factor some dialogs apply to vertical sizes
};

inline constexpr int kEntwurfsbreite = 640;

const std::array<Ansichtsgroesse, 6>& ansichtsgroessen();
// The view size of a width; the 1024 view for a width that is none of the six.
const Ansichtsgroesse& ansichtsgroesse(int breite);

// The view chosen at start by the screen size: 1024 from 1365 x 768, 800 from
// 1067 x 600, else 640. The three larger views are only chosen by the user.
int ansichtFuerBildschirm(const QSize& bildschirm);

} // namespace wellar
