// The dialogs that live as long as the program, hidden until their commands show
// them. Their content arrives with the subsystems that own them (upload, print job,
// open-water seeding, judges' option question); here they exist with their captions
// so that the start-up can create and scale them.
#pragma once

#include <QDialog>
#include <QPoint>

namespace wellar {

class Tftp_Upload : public QDialog {
    Q_OBJECT
public:
    explicit Tftp_Upload(QWidget* parent = nullptr);
    void Scalieren();
};

class TAbortDlg : public QDialog {
    Q_OBJECT
public:
    explicit TAbortDlg(QWidget* parent = nullptr);
    // Scales the dialog and keeps its scaled position; showing it adds the main
    // window's position of that moment.
    void Scalieren();
    QPoint skaliertePosition() const { return position_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QPoint position_;
};

class TFreiwasser_Laufsetzung : public QDialog {
    Q_OBJECT
public:
    explicit TFreiwasser_Laufsetzung(QWidget* parent = nullptr);
    void Scalieren();
};

class TAbfrage_Optionen : public QDialog {
    Q_OBJECT
public:
    explicit TAbfrage_Optionen(QWidget* parent = nullptr);
    void Scalieren();
};

} // namespace wellar
