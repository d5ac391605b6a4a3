// TPapierhinweis ("Papierwechsel"): asks the user to put special paper into the
// printer before printouts on certificates, medal labels, start cards or finish
// judge forms, and plain paper afterwards.
#pragma once

#include "druckauftrag.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace wellar {

class TPapierhinweis : public QDialog {
    Q_OBJECT
public:
    explicit TPapierhinweis(QWidget* parent = nullptr);
    void Scalieren();
    // Picture and paper name of kind 1 to 5; another kind keeps the designed text.
    // A missing picture leaves the picture empty.
    void setzeArt(int art);
    // "Drucker- /\nFach-Wechsel": the user changes printer or tray.
    void PapierfachClick();

    bool Druckerwechsel = false;

    QLabel* Tipp = nullptr;
    QPlainTextEdit* Textfeld = nullptr;
    QCheckBox* CheckUnterdruecken = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* Papierfach = nullptr;
};

// The prompt as the print job frame shows it.
class PapierhinweisDialog : public Papierhinweis {
public:
    explicit PapierhinweisDialog(QWidget* eltern = nullptr) : eltern_(eltern) {}
    bool zeige(int art, bool& unterdruecken) override;

private:
    QWidget* eltern_;
};

// The name of a PDF printout through the save dialog.
class PdfDateiDialog : public PdfDateiFrage {
public:
    explicit PdfDateiDialog(QWidget* eltern = nullptr) : eltern_(eltern) {}
    QString frage(const QString& vorschlag) override;

private:
    QWidget* eltern_;
};

} // namespace wellar
