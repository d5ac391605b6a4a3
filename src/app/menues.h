// The two main menus of the main window as data: the classic menu MainMenu1 and
// the standard menu MainMenu2, item by item in menu order.
//
// Every command item of MainMenu2 is named "M2_" followed by the name of its twin in
// MainMenu1; the standard menu reaches the commands through the twin, so the tables
// hold the command handlers only for MainMenu1.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <span>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace wellar {

// Item flags.
enum MenueFlag : unsigned {
    mfVersteckt = 1,  // invisible at start
    mfHaken = 2,      // check item, checked at start
    mfAbhakbar = 4,   // check item, unchecked at start
};

// Tags of menu items: hidden in open-water meets / shown only there.
inline constexpr int kTagBecken = 1;
inline constexpr int kTagFreiwasser = 2;

struct MenuePunkt {
    int ebene;                 // 1 = top menu, 2 and deeper below it
    const char* name;          // object name; empty for the two unnamed top items
    const char* text;          // caption; "-" is a separator
    int tag = 0;
    unsigned flags = 0;
    const char* befehl = "";   // command handler ("Meldungen1Click"), empty for none
};

std::span<const MenuePunkt> hauptmenue1Punkte();
std::span<const MenuePunkt> hauptmenue2Punkte();

// Property of a menu item that holds its Tag.
inline constexpr char kTagEigenschaft[] = "Tag";
// Property of a menu item that holds its command handler.
inline constexpr char kBefehlEigenschaft[] = "Befehl";

int tagVon(const QAction* a);
void setzeTag(QAction* a, int tag);
QString befehlVon(const QAction* a);

// One built menu tree: the menu bar and its items by name.
class Menuebaum {
public:
    // Builds the tree into a new menu bar owned by `eltern`. The menus belong to
    // `menueEltern`, which must not lie below the bar: disabling the bar (while a
    // command runs) would otherwise switch every menu's own enabling on and off.
    Menuebaum(std::span<const MenuePunkt> punkte, const QString& name, QWidget* eltern, QWidget* menueEltern);

    QMenuBar* leiste() const { return leiste_; }
    // The item of that name (for a submenu: its menu action), or nullptr.
    QAction* punkt(const QString& name) const { return punkte_.value(name); }
    // The submenu of an item, or nullptr.
    QMenu* untermenue(const QString& name) const;
    // All named items in menu order.
    const QList<QAction*>& alle() const { return reihenfolge_; }
    // The top items in menu order (unnamed ones included).
    QList<QAction*> oberpunkte() const;

private:
    QMenuBar* leiste_ = nullptr;
    QHash<QString, QAction*> punkte_;
    QList<QAction*> reihenfolge_;
};

// Name of the twin in MainMenu1 of a MainMenu2 item (the name less its first three
// characters).
QString zwillingsname(const QString& name2);

} // namespace wellar
