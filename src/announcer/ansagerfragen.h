// The screen's answers to the builders' questions: the "Wettkampf ohne Lauf" dialog
// in its clock variant.
#pragma once

#include "ansagerseiten.h"

class QWidget;

namespace wellar {

class AnsagerDialogFragen : public AnnouncerFragen {
public:
    explicit AnsagerDialogFragen(QWidget* parent = nullptr) : parent_(parent) {}
    int AskHeatCountWithoutHeats(const QString& wkNrAlpha) override;

private:
    QWidget* parent_;
};

} // namespace wellar
