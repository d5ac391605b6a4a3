// Dialog "Ausdruck von Leerseiten": a run of pages that carry only the page frame.
#pragma once

#include "wertfeld.h"

#include "meet.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace wellar {

class Druckauftraege;

// The date field's mask and text: ISO ("0000-00-00") or DD.MM.YYYY.
QString datumsMaske(bool iso);
QString datumFuerFeld(const QString& ddmmyyyy, bool iso);
// The field's text back as DD.MM.YYYY for the page frame.
QString datumAusFeld(const QString& feld, bool iso);

class TAusdruckLeerseiten : public QDialog {
    Q_OBJECT
public:
    TAusdruckLeerseiten(Meet& meet, Druckauftraege& auftraege, QWidget* parent = nullptr);
    void Scalieren();
    void FormActivate();
    void SchalterOKClick();

    std::function<bool(QWidget*)> druckerAuswahl;

    QSpinBox* vonSeite = nullptr;
    QSpinBox* bisSeite = nullptr;
    ui::Wertfeld* EditDatum = nullptr;
    QLabel* Druckername = nullptr;
    QPushButton* Druckerwechsel = nullptr;
    QSpinBox* Kopien = nullptr;
    QPushButton* SchalterOK = nullptr;

private:
    Meet& meet_;
    Druckauftraege& auftraege_;
};

} // namespace wellar
