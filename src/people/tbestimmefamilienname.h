// Dialog "Bestimmen des Familiennamens": the user marks the family name inside a
// name text that cannot be split by rule. In its full form it also asks whether the
// person's entries are imported (Ja / Nein / Abbruch).
#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace wellar {

// First name of a split name text: the text without the first occurrence of the
// marked family name, trimmed at its ends.
QString vornameOhneFamilienname(const QString& vorgabe, const QString& familienname);

class TBestimmeFamilienname : public QDialog {
    Q_OBJECT
public:
    explicit TBestimmeFamilienname(QWidget* parent = nullptr);
    void Scalieren();
    // The short form of the callers that only need the family name: "&OK" and help,
    // no import question.
    void nurFamilienname();

    bool viaSchalterOK = false;
    QString Vorgabe;       // the full name text (at most 70 characters)
    QString Familienname;  // the marked part after "Ja"/"OK"

    // Closing through the first button: takes the selection, or keeps the dialog
    // open when it is not part of the text.
    void SchalterOKClick();

    QLineEdit* Edit1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool kurzform_ = false;
};

} // namespace wellar
