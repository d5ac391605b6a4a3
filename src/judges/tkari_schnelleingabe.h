// Dialog "Kampfrichter-Schnelleingabe": a club of the meet and a name. The judges
// imports use it to match a club name that arrived with the judges (a CSV file, a
// QR label) to a club of the meet; there only OK leaves it (vereinAbgleichen).
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace wellar {

class Meet;
class TVereinsFilter;

class TKari_Schnelleingabe : public QDialog {
    Q_OBJECT
public:
    TKari_Schnelleingabe(Meet& meet, QWidget* parent = nullptr);
    ~TKari_Schnelleingabe() override;
    void Scalieren();
    void FormActivate();
    void VereinslisteChange();
    void VereineFilternClick();

    QComboBox* Vereinsliste = nullptr;
    QToolButton* VereineFiltern = nullptr;
    QLabel *Label1 = nullptr, *LabelName = nullptr, *Label_csvVerein = nullptr, *tempLabel = nullptr;
    QLineEdit* EditName = nullptr;
    QPushButton *SchalterOK = nullptr, *CancelBtn = nullptr;

public slots:
    // While the cancel button is disabled (club matching), the window cannot be closed.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void SetzeVereinsliste();
    Meet& meet_;
    TVereinsFilter* filter_ = nullptr;
    bool aktiviert_ = false;
};

// Club matching: shows the reported club name and returns the chosen list entry
// ("" when OK was pressed without a choice).
QString vereinAbgleichen(Meet& meet, QWidget* eltern, const QString& gemeldet);

} // namespace wellar
