// Dialog "Werbetexte für die Fußzeilen": the four footer texts of Werbe.Dat that
// the page frame prints (left and right, even and odd page numbers).
#pragma once

#include "meet.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace wellar {

class TFussTexte : public QDialog {
    Q_OBJECT
public:
    explicit TFussTexte(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();
    // Reads record 0 of Werbe.Dat into the fields; false after a message.
    bool FormActivate();
    // Writes the four texts (untrimmed, at most 50 characters) back as record 0, over the
    // record as shown: a text another station saved meanwhile stays where this user left
    // it as shown; the same text changed at both refuses the save (the dialog then shows
    // the record as it is now).
    bool SchalterOKClick();

    Werbezeilensatz Werbezeilen;
    // Record 0 as the dialog showed it.
    Werbezeilensatz gelesen;
    QLineEdit* gerade_links = nullptr;
    QLineEdit* gerade_rechts = nullptr;
    QLineEdit* ungerade_links = nullptr;
    QLineEdit* ungerade_rechts = nullptr;
    QPushButton* SchalterOK = nullptr;

private:
    void zeige();
    Meet& meet_;
};

} // namespace wellar
