// Dialog "Datenfelder der csv-Datei": which column of a CSV file holds each value an
// import needs. Modes: open-water finish times (basic), swimmer names, judges.
#pragma once

#include <QDialog>
#include <QStringList>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace wellar {

enum class CsvModus { Basis, Aktivennamen, Kampfrichter };

// The OK rule: `wahl[k]` is the item index of box k (1 .. 10), -1 for none.
bool csvZuordnungVollstaendig(CsvModus modus, const std::array<int, 11>& wahl);

// The three field names the basic mode chose last; kept for the program run.
QStringList& vorbelegungFreiwasser();

class TcsvDatenFreiwasser : public QDialog {
    Q_OBJECT
public:
    // `datei`: the CSV file the caller will read.
    explicit TcsvDatenFreiwasser(const QString& datei, QWidget* parent = nullptr);
    void Scalieren();
    bool Aktivennamen = false;
    bool Kampfrichter = false;
    int Namenzeile = 0;

    // Column (1 for the first) of box k, 0 when none.
    int spalte(int k) const;

    QComboBox* ComboBox0 = nullptr;
    std::array<QComboBox*, 11> ComboBox{};
    std::array<QLabel*, 11> Label{};
    std::array<QPushButton*, 11> BitBtn{};
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;

    void ComboBoxChange(int k);

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    CsvModus modus() const;
    void liesFeldnamen();
    void faerbe(int k, bool rot);
    QString datei_;
    bool aktiv_ = false;
};

} // namespace wellar
