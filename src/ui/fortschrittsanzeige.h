// The progress dialog of a dialog's long run (an import): window-modal over the
// dialog, shown only once the run lasts, with "Abbruch" where the run may stop
// between whole records. Questions asked meanwhile push it aside
// (FortschrittBeiseite), so they stay answerable.
#pragma once

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

namespace wellar::ui {

class Fortschrittsanzeige {
public:
    Fortschrittsanzeige(QWidget* eltern, const QString& text, bool abbrechbar);
    ~Fortschrittsanzeige();
    Fortschrittsanzeige(const Fortschrittsanzeige&) = delete;
    Fortschrittsanzeige& operator=(const Fortschrittsanzeige&) = delete;

    // `schritt` of `gesamt` done; lets the window answer its cancel button now and
    // then. False once the user pressed "Abbruch".
    bool melde(int schritt, int gesamt);
    bool abgebrochen() const;
    QProgressDialog* dialog() const { return dialog_.get(); }

    // How long a run goes before the dialog shows (ms).
    static int& verzoegerung();

private:
    std::unique_ptr<QProgressDialog> dialog_;
    QElapsedTimer seit_;
};

} // namespace wellar::ui
