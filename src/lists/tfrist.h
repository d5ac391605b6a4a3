// The two small questions of the entry confirmation: the deadline for objections
// (TFrist, "Fristsetzung") and a club's payment reference (TVerwendungszweck_Dlg,
// "Abfrage").
#pragma once

#include "wertfeld.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;
class QLabel;

namespace wellar {

class TFrist : public QDialog {
    Q_OBJECT
public:
    explicit TFrist(QWidget* parent = nullptr);
    void Scalieren();
    ui::Wertfeld* Datum = nullptr;    // "dd.mm.20yy"
    ui::Wertfeld* Uhrzeit = nullptr;  // "hh:mm"; 00:00 = no clock time

    // Shows the dialog preset with `datum` and `uhrzeit`; true on OK (the texts changed).
    static bool frage(QString& datum, QString& uhrzeit, QWidget* parent);
};

class TVerwendungszweck_Dlg : public QDialog {
    Q_OBJECT
public:
    explicit TVerwendungszweck_Dlg(QWidget* parent = nullptr);
    void Scalieren();
    QLabel* Verein = nullptr;
    QLineEdit* Zweck = nullptr;
    QPushButton* SchalterOK = nullptr;

    // The reference for a club; nullopt when cancelled.
    static std::optional<QString> frage(const QString& verein, QWidget* parent);
};

} // namespace wellar
