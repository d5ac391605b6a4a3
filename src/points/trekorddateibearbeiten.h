// Dialog " Rekorddatei bearbeiten ": one semicolon-separated table file of the meet
// (records, handicap points, other points, qualifying times) in a grid. It edits a
// working copy; the opener copies it back over the table file after "&OK".
#pragma once

#include "meet.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace wellar {

class TRekordDatei_Bearbeiten : public QDialog {
public:
    explicit TRekordDatei_Bearbeiten(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    // Working copy relative to the meet folder, e.g. "TEMP/RekordDatei.txt".
    QString zuBearbeitendeDatei;
    QLabel* LabelDateiname = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    // 0: no event title; otherwise the grid column holding an event number (1 for ENM files).
    uint8_t WkInfos = 0;
    // Title of the current row's event, hidden unless WkInfos is set.
    QLabel* TitelAnzeige = nullptr;

    // Reads the working copy into the grid; throws MeetIoError.
    void LiesTabelle();
    // Writes the grid into the working copy; throws MeetIoError.
    void SchreibeTabelle();
    void SchalterOKClick();
    void SetzeZelle(int spalte, int zeile);
    // Shows the title of the event whose number stands in column WkInfos of the row.
    void ZeigeWkTitel(int zeile);
    void ZeileEinfuegenClick();
    void ZeileLoeschenClick();
    void SpalteEinfuegenClick();
    void SpalteLoeschenClick();
    // Asks for the heading of a new column; empty when cancelled. Tests replace it.
    std::function<bool(QString&)> frageUeberschrift;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    QString zelle(int spalte, int zeile) const;
    void setzeText(int spalte, int zeile, const QString& text);
    void nummeriere();

    Meet& meet_;
    int TabellenZeile = 1;
    int TabellenSpalte = 1;
    QString gemerkt_;
    bool gelesen_ = false;
    QPushButton* ZeileEinfuegen = nullptr;
    QPushButton* ZeileLoeschen = nullptr;
    QPushButton* SpalteEinfuegen = nullptr;
    QPushButton* SpalteLoeschen = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
};

} // namespace wellar
