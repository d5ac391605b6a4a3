// Dialog of the meet's linked table files: the slots of one list file (handicap
// points, other points, record files, compulsory times), choosing and emptying a
// slot's file, creating a new empty table file and editing a slot's file.
#pragma once

#include "meet.h"
#include "tabellendateien.h"
#include "tabellenslots.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace wellar {

class THandicapPunktetabellen : public QDialog {
public:
    explicit THandicapPunktetabellen(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    // 'P', 'S', 'R' or 'E'; set before the dialog is shown.
    char Version = 'P';

    static constexpr int kSlots = 10;
    std::array<QPushButton*, kSlots> durchsuchen{};
    std::array<QLabel*, kSlots> Anzeige{};
    std::array<QLineEdit*, kSlots> EditRekord{};
    std::array<QSpinBox*, kSlots> SpinHandicap{};
    std::array<QLabel*, kSlots> TLabel{};
    std::array<QPushButton*, kSlots> Setup{};
    QPushButton* neueDateiAnlegen = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;

    // The file dialog (folder to open in, preselected name, filters); returns the
    // chosen file or empty. Tests replace it.
    std::function<QString(const QString&, const QString&, const QString&)> waehleDatei;
    // How the table editor is shown; tests replace it.
    TabelleneditorAnzeige editorAnzeige;

    void FormActivate();
    void durchsuchenClick(int slot);
    void leereSlot(int slot);
    void SetupSchalterClick(int slot);
    void neueDateiAnlegenClick();
    void SchalterOKClick();
    void SetzeBearbeitenSchalter();
    const Tabellenslot& slot(int i) const { return slots_[size_t(i)]; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    int anzahl() const;
    void zeigeSlot(int i);

    Meet& meet_;
    std::array<Tabellenslot, kSlots> slots_{};
    bool gelesen_ = false;
    // The slots' records as the dialog read them: OK writes over them.
    std::vector<QString> gelesenSaetze_;
};

} // namespace wellar
