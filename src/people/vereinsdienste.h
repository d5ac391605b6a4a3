// What the person dialogs need of the club dialogs: the club filter and the dialog
// that creates a club. The club dialogs install them; while one is missing its
// button says that the function is not available yet.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace wellar {

class Meet;

struct VereinsDienste {
    // True when the club filter lets a club with this `Verband` text pass.
    std::function<bool(const Meet&, const QString& verband)> filterPruefung;
    // Shows the club filter dialog modally.
    std::function<void(Meet&, QWidget* eltern)> filterDialog;
    // Shows the club dialog that creates a club.
    std::function<void(Meet&, QWidget* eltern)> neuerVerein;
};

VereinsDienste& vereinsDienste();

} // namespace wellar
