// Dialog "Löschen eines Wettkampfes": confirms the deletion of one event and asks
// whether only its entries or the whole event go.
#pragma once

#include "wettkampfloeschen.h"

#include <QDialog>

class QLabel;
class QRadioButton;
class QPushButton;

namespace wellar {

class TWettkampfLoeschen : public QDialog {
    Q_OBJECT
public:
    explicit TWettkampfLoeschen(QWidget* parent = nullptr);
    void Scalieren();

    // The four texts shown (number, title, years, gender and kind).
    void setzeAngaben(const LoeschAngaben& a);
    // Set when the user confirmed the deletion after OK.
    bool bestaetigt = false;
    LoeschUmfang umfang() const;
    void setzeUmfang(LoeschUmfang u);

    // A confirmation for DeleteSelectedEvents that shows this dialog for every event.
    static LoeschBestaetigung bestaetigung(QWidget* parent);

private:
    void SchalterOKClick();

    QLabel* texte_[4] = {};
    QRadioButton* nurMeldungen_ = nullptr;
    QRadioButton* ganzerWk_ = nullptr;
};

} // namespace wellar
