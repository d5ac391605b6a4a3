// Dialog "Auswahl des ProTime-Datensatzes": one line per race block of the result
// file (event-heat code and the block's last data line); the chosen block goes
// into the one target heat of the takeover.
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace wellar {

class TAuswahlProTimeDaten : public QDialog {
    Q_OBJECT
public:
    explicit TAuswahlProTimeDaten(QWidget* parent = nullptr);

    void Scalieren();
    // Fills the list; the last line is scrolled to, none is selected.
    void FormActivate(const QStringList& zeilen, const QString& hinweis);
    void ListBox1Click();
    // The chosen line, or -1.
    int gewaehlt() const;

    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton *SchalterOK = nullptr, *SchalterAbbruch = nullptr;
};

// Shows the dialog modally; the chosen line, -1 on cancel.
int waehleProTimeDatensatz(QWidget* parent, const QStringList& zeilen, const QString& hinweis);

} // namespace wellar
