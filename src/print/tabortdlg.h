// TAbortDlg ("Drucken"): the progress of a running printout with its cancel
// button. The main window keeps one alive for the whole run; printouts show it
// beside their work through the print job frame (Druckfortschritt).
#pragma once

#include "druckauftrag.h"

#include <QDialog>
#include <QPoint>

#include <functional>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace wellar {

class TAbortDlg : public QDialog, public Druckfortschritt {
    Q_OBJECT
public:
    explicit TAbortDlg(QWidget* parent = nullptr);

    // Scales the dialog and keeps its scaled position; showing it adds the main
    // window's position of that moment.
    void Scalieren();
    QPoint skaliertePosition() const { return position_; }

    // "Abbruch": asks the running printout to stop.
    void CancelBtnClick();

    // Druckfortschritt
    void zeige(const std::function<void()>& abbrechen) override;
    void setzeBereich(int minimum, int maximum) override;
    void setzePosition(int position) override;
    void setzeKopien(const QString& text) override;
    void schliesse() override;

    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QProgressBar* Fortschritt = nullptr;
    QLabel* Kopien = nullptr;
    QPushButton* CancelBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void FormClose();

    QPoint position_;
    std::function<void()> abbrechen_;
};

} // namespace wellar
