// Dialog for time-shifted double lane occupancy and for moving heats: the old heats
// are dragged into a grid of new heats, OK rebuilds the start list from it.
#pragma once

#include "laufwerkzeuge.h"

#include <QDialog>
#include <QTableWidget>

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace wellar {

class Meet;

// The grid "neueEinteilung": cells are moved by dragging them onto empty data cells.
class TEinteilungsgitter : public QTableWidget {
    Q_OBJECT
public:
    explicit TEinteilungsgitter(QWidget* parent = nullptr);

    int SpalteStartfeld = -1;
    int ZeileStartfeld = -1;

    // Whether a drop from the start cell onto (zeile, spalte) is accepted.
    bool neueEinteilungDragOver(int zeile, int spalte) const;
    // Moves the start cell's text onto (zeile, spalte).
    void neueEinteilungDragDrop(int zeile, int spalte);

    static inline const char* kMimeTyp = "application/x-wellar-alterlauf";

signals:
    void abgelegt();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    QPoint druckpunkt_;
};

class TDoppelbahnbelegung : public QDialog {
    Q_OBJECT
public:
    explicit TDoppelbahnbelegung(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    // Set by the caller before Scalieren: "Läufe verschieben".
    bool NurVerschieben = false;

    void LiesWkNr();
    void Schalter_setzenClick();
    void SchalterOKClick();

    // Text of a data cell holding old heat h.
    static QString zellText(int h);
    // The grid as rows of old heat numbers; empty when a filled cell is no heat number.
    std::optional<Einteilung> einteilung() const;

    QComboBox* WkListe = nullptr;
    QGroupBox* GruppeGitter = nullptr;
    TEinteilungsgitter* neueEinteilung = nullptr;
    QLabel* Hinweis = nullptr;
    QGroupBox* GruppeAssistent = nullptr;
    QRadioButton* Radio_gerade = nullptr;
    QRadioButton* Radio_ungerade = nullptr;
    QPushButton* Schalter_setzen = nullptr;
    QGroupBox* GruppeOK = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* SchalterHilfe = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();
    void zurueckZumStart();
    void nachAblage();

    Meet& meet_;
    bool aktiviert_ = false;
    int alteLaeufe_ = 0;
};

} // namespace wellar
