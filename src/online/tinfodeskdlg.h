// TInfoDeskDlg "Info-Desk - Umfang": which lists the public may look at on an info
// desk and whether a printer is attached. The command reads the plain result.
#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace wellar {

// Positions are the list kinds of the announcer screen: 0 entry list, 1 start list,
// 2 protocol, 3 ranking, 4 ENM list, 5 number of entries, 6 points standing,
// 7 medal table, 8 participant list, 9 event sequence.
struct InfoDeskUmfang {
    std::array<bool, 10> listen{false, true, true, true, true, true, true, true, false, true};
    bool drucker = false;
};

class TInfoDeskDlg : public QDialog {
    Q_OBJECT
public:
    explicit TInfoDeskDlg(QWidget* parent = nullptr);
    void Scalieren();
    InfoDeskUmfang umfang() const;

    QLabel* LabelFrage = nullptr;
    QCheckBox* CheckMeldungsliste = nullptr;
    QCheckBox* CheckMeldeergebnis = nullptr;
    QCheckBox* CheckProtokoll = nullptr;
    QCheckBox* CheckRangliste = nullptr;
    QCheckBox* CheckENMListe = nullptr;
    QCheckBox* CheckZahlDerMeldungen = nullptr;
    QCheckBox* CheckPunktestand = nullptr;
    QCheckBox* CheckMedaillenspiegel = nullptr;
    QCheckBox* CheckTeilnehmerliste = nullptr;
    QCheckBox* CheckWettkampffolge = nullptr;
    QCheckBox* CheckDrucker = nullptr;
    QPushButton* SchalterOK = nullptr;

    // The ten list boxes in position order.
    std::array<QCheckBox*, 10> listen() const;
};

} // namespace wellar
