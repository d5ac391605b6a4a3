// TForm3: the meet choice ("Veranstaltung öffnen"), a list of the meets of the
// main program's VERAN folder sorted by a clicked column.
#pragma once

#include "veranstaltungswahl.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace wellar::dovrak {

class TForm3 : public QDialog, public VeranstaltungsAuswahl {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    int waehle(const QList<VeranstaltungsEintrag>& liste) override;

    // Shows the list in the current sort (tests look at it without showing the dialog).
    void fuelle(const QList<VeranstaltungsEintrag>& liste);
    void spalteGeklickt(int spalte);
    // Index into the list given to fuelle() of the row shown at `zeile`.
    int eintragDerZeile(int zeile) const;

    QTreeWidget* liste = nullptr;
    QPushButton* oeffnen = nullptr;

private:
    void sortiere();

    QList<VeranstaltungsEintrag> eintraege_;
    QList<int> reihenfolge_;
    int spalte_ = -1;
    int vorherigeSpalte_ = -1;
    bool absteigend_ = false;
};

} // namespace wellar::dovrak
