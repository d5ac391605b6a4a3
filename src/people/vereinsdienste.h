// What the person dialogs need of the club dialog: the dialog that creates a club.
// The club dialog installs it; while it is missing the button says that the
// function is not available yet.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace wellar {

class Meet;

struct VereinsDienste {
    // Shows the club dialog that creates a club.
    std::function<void(Meet&, QWidget* eltern)> neuerVerein;
};

VereinsDienste& vereinsDienste();

} // namespace wellar
