// A line edit whose text goes into a record as a value of its kind (a time, a decimal
// result, a date, a clock time, a year, an amount, a whole number, a factor): the text
// is handed out only through the check of that kind (feldwert), so the compiler finds
// every place that takes it. What the field shows is read as angezeigt(), for anything
// but storing it (a label, the base of a lap, a comparison with what was loaded).
#pragma once

#include <QLineEdit>
#include <QString>

#include <optional>

namespace wellar::ui {

class Wertfeld : public QLineEdit {
    Q_OBJECT
public:
    explicit Wertfeld(QWidget* parent = nullptr) : QLineEdit(parent) {}
    explicit Wertfeld(const QString& text, QWidget* parent = nullptr) : QLineEdit(text, parent) {}

    // The value as it may be stored: see feldwert (feldart.h). None when the field
    // refused its text; it has the focus then.
    std::optional<QString> wert();
    // What the field shows now; never to be stored as it is.
    QString angezeigt() const { return QLineEdit::text(); }
    // The same with a mask's unfilled places as blanks (maskentext).
    QString angezeigterMaskentext() const;
    // The value is taken through wert(), what is shown through angezeigt().
    QString text() const = delete;
    QString displayText() const = delete;
};

// A value field's text is read through the field (wert, angezeigterMaskentext).
QString maskentext(const Wertfeld* feld) = delete;

} // namespace wellar::ui
