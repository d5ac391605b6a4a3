// The small yellow window "Bitte warten !" shown while the judges panel is built.
#pragma once

#include <QWidget>

namespace wellar {

class TBitteWarten : public QWidget {
    Q_OBJECT
public:
    explicit TBitteWarten(QWidget* parent = nullptr);
    void Scalieren() {}
};

} // namespace wellar
