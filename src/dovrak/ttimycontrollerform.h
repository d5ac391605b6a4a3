// TTimyControllerForm: the heat a Timy is timing. The operator chooses the event
// and heat of the next start; the grid shows the impulses per lane and lap.
#pragma once

#include "meetdateien.h"
#include "timysammler.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QTableWidget;

namespace wellar::dovrak {

class TTimyControllerForm : public QDialog {
    Q_OBJECT
public:
    TTimyControllerForm(TTimyTimeCollector& sammler, const QString& meet, QWidget* parent = nullptr);
    ~TTimyControllerForm() override;

    void wettkampfGewaehlt();
    void laufGewaehlt();
    void zeitenZeigen();

    QLabel* labStaus = nullptr;
    QLabel* labRace = nullptr;
    QComboBox* cbWettkampf = nullptr;
    QComboBox* cbLauf = nullptr;
    QLabel* labWkTitel = nullptr;
    QTableWidget* grdZeiten = nullptr;

private:
    TTimyTimeCollector& sammler_;
    QString meet_;
    QList<EventTitleRecord> wettkaempfe_;
    int bahnen_ = 0;
    int runden_ = 0;
};

} // namespace wellar::dovrak
