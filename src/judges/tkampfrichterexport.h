// Dialog "Kampfrichter" of the entries export: which judges of a club are reported
// with the club's entries (name, "Gruppe n" and the Kari.dat record per line).
#pragma once

#include "meet.h"

#include <QDialog>
#include <QStringList>

class QGroupBox;
class QListWidget;

namespace wellar {

struct KampfrichterWahl;

// The lines of a club's judges (record 0 included when it belongs to the club),
// sorted by name: name, tab, "Gruppe " + group, tab, record number.
QStringList kampfrichterExportZeilen(const std::vector<Kampfrichtersatz>& karis, int verein);

class TKampfrichterExport : public QDialog {
    Q_OBJECT
public:
    TKampfrichterExport(Meet& meet, QWidget* parent = nullptr);
    int Verein = 0;
    void Scalieren() {}
    void FormActivate();
    void SetzeUeberschrift();
    // The lines with their selection, for the entries export.
    QList<KampfrichterWahl> wahl() const;

    QListWidget* TabListBox1 = nullptr;
    QGroupBox* GruppeOK = nullptr;

private:
    Meet& meet_;
};

// Shows the choice for a club; false when it was not left with OK.
bool waehleKampfrichterFuerExport(Meet& meet, int verein, QList<KampfrichterWahl>& wahl, QWidget* eltern);

} // namespace wellar
