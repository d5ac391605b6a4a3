// The progress dialogs of a long run step aside while the run asks something.
//
// A window-modal progress dialog blocks its parent window and every window beside
// it, the question of the run included: neither the mouse nor the keyboard would
// reach the question. While a FortschrittBeiseite lives, every progress dialog is
// hidden and one that has not shown yet does not pop up; at its end they come back
// as they were. Every question (ZeigeMeldung) and every modal choice asked during a
// run takes one.
#pragma once

#include <QList>
#include <QPointer>

class QProgressDialog;
class QTimer;

namespace wellar::ui {

class FortschrittBeiseite {
public:
    FortschrittBeiseite();
    ~FortschrittBeiseite();
    FortschrittBeiseite(const FortschrittBeiseite&) = delete;
    FortschrittBeiseite& operator=(const FortschrittBeiseite&) = delete;

private:
    struct Beiseite {
        QPointer<QProgressDialog> dialog;
        bool sichtbar = false;
        QList<QPointer<QTimer>> uhren;  // the dialog's pending "show after a while"
    };
    QList<Beiseite> beiseite_;
};

} // namespace wellar::ui
