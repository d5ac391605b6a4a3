// Dialog "Nachrichten versenden": the program started for messages between
// workstations and its start parameters, kept in News.dat of the program folder.
#pragma once

#include "nachrichteneinstellungen.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace wellar::meet {

class TNachrichtenversand : public QDialog {
    Q_OBJECT
public:
    explicit TNachrichtenversand(const QString& programmOrdner, QWidget* parent = nullptr);
    void Scalieren();

    // How a program is chosen (default: the file dialog); empty when cancelled.
    std::function<QString(QWidget*, const QString& start)> dateiWahl;

    void FormActivate();
    void SetzeDateiAnzeige();
    void SchalterDateiClick();
    // Takes a chosen file, or refuses one that is no program.
    void uebernimmDatei(const QString& pfad);
    void SchalterLoeschenClick();
    void SchalterOKClick();

    QLabel* Dateiverweis = nullptr;
    QLabel* DateiAnzeige = nullptr;
    QPushButton* SchalterDatei = nullptr;
    QPushButton* SchalterLoeschen = nullptr;
    QLineEdit* Parameter = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString programmOrdner_;
};

} // namespace wellar::meet
