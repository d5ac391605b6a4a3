// Dialog "Datensicherungen löschen": lists the backups of the data folder's
// Sicherungen folder older than a number of days, optionally without the newest
// backup of each meet, and deletes the selected ones. Also offered at start-up.
#pragma once

#include "sicherungenloeschen.h"

#include <QDate>
#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace wellar {

class TDatensicherung_loeschen : public QDialog {
    Q_OBJECT
public:
    explicit TDatensicherung_loeschen(ProgramContext& ctx, QWidget* parent = nullptr,
                                      const QDate& heute = QDate::currentDate());

    // Scaling and pictures, the folder sentence, then Grunddaten_sammeln.
    void Scalieren();
    void Grunddaten_sammeln();
    // Applies the backup-age setting ("Sicherung Tage").
    void Aufbau();
    void Spin_TageChange();
    void SchalterAlleKeineClick(bool alle);
    void SchalterInvertierenClick();
    void SetzeAuswahlAnzeige();
    void OKBtnClick();

    // The names offered and the ones selected.
    QStringList angeboten() const;
    QStringList ausgewaehlt() const;

    int minDateiAlter = 60;
    QList<Sicherungsdatei> Grunddatenliste;

    QLabel* L_Titel1 = nullptr;
    QLabel* L_Titel2 = nullptr;
    QSpinBox* Spin_Tage = nullptr;
    QLabel* L_Titel3 = nullptr;
    QCheckBox* Check_neueste = nullptr;
    QListWidget* Dateiliste = nullptr;
    QToolButton* SchalterAlle = nullptr;
    QToolButton* SchalterInvertieren = nullptr;
    QToolButton* SchalterKeine = nullptr;
    QLabel* Ausgewaehlt = nullptr;
    QLabel* Auskunft = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    ProgramContext& ctx_;
    QDate heute_;
};

// The start-up offer: on a local data folder on the program folder's file system,
// builds the dialog and shows it only when some backup qualifies.
void LoescheAlteSicherungenBeimStart(ProgramContext& ctx, QWidget* parent);

// The data folder is local and lies on the program folder's file system.
bool datenordnerAufProgrammlaufwerk(const ProgramContext& ctx);

} // namespace wellar
