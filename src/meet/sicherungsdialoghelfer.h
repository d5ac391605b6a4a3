// What the backup, restore, clean-up and unpack dialogs share: their buttons, the
// wait state around a long run and its progress bar.
#pragma once

#include "platform/ziparchiv.h"

#include <QString>

#include <functional>

class QProgressBar;
class QPushButton;
class QWidget;

namespace wellar::sicherungsdialog {

// A push button with the picture of its kind and the caption given.
QPushButton* knopf(const QString& text, const char* name, int kind, QWidget* parent);

// The dialog disabled, the wait cursor and the progress bar shown while it lives.
class Warten {
public:
    Warten(QWidget* dialog, QProgressBar* balken);
    ~Warten();
    Warten(const Warten&) = delete;
    Warten& operator=(const Warten&) = delete;

    // Moves the bar and lets the window repaint.
    zip::Fortschritt fortschritt() const;

private:
    QWidget* dialog_;
    QProgressBar* balken_;
};

// Choice of a file to read or to write; the dialogs take the desktop's file dialog
// unless a test puts its own here.
using Dateiwahl = std::function<QString(QWidget* eltern, const QString& titel, const QString& startordner,
                                        const QString& filter, const QString& endung)>;
QString oeffneDatei(QWidget* eltern, const QString& titel, const QString& startordner, const QString& filter,
                    const QString& endung);
QString speichereDatei(QWidget* eltern, const QString& titel, const QString& vorschlag, const QString& filter,
                       const QString& endung);

} // namespace wellar::sicherungsdialog
