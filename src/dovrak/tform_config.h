// TForm_Config: Dovrak's options ("Optionen"): port, main program folder, file
// access and hand-over, event numbering, log limit, Tromsel, the two live-results
// servers and the Timy channel lanes.
#pragma once

#include "einstellungen.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace wellar::dovrak {

// Recipients as stored: the names in capitals joined by ";".
QString empfaengerText(const QStringList& namen);
QStringList empfaengerListe(const QString& text);
// The last data folder of the main program on this machine (empty when unknown).
QString wellarLetzterOrdner();

class TForm_Config : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Config(QWidget* parent = nullptr);

    // Loads the record, shows the dialog and on "&OK" writes the controls back.
    bool EditSettings(TConfig& c, bool erlaubt);
    void lade(const TConfig& c, bool erlaubt);
    void uebernimm(TConfig& c) const;

    // Folder dialogs and the input box; tests script them.
    std::function<QString(const QString& titel)> ordnerWahl;
    std::function<bool(const QString& prompt, QString& text)> eingabe;

    void zuvOrdnerWaehlen();
    void tromselOrdnerWaehlen();

    QTabWidget* seiten = nullptr;
    QComboBox* comportbox = nullptr;
    QLineEdit* zuvOrdner = nullptr;
    QPushButton* zuvWaehlen = nullptr;
    QCheckBox* zuvFileAccess = nullptr;
    QGroupBox* exportgroup = nullptr;
    QRadioButton* importdatei = nullptr;
    QRadioButton* direkt = nullptr;
    QRadioButton* wkNummern = nullptr;
    QRadioButton* laufendeNummern = nullptr;
    QCheckBox* trunclog = nullptr;
    QListWidget* expmessagebox = nullptr;
    QListWidget* manmessagebox = nullptr;
    QLineEdit* tromselOrdner = nullptr;
    QCheckBox* webexport = nullptr;
    std::array<QGroupBox*, 2> serverBox{};
    std::array<std::array<QLineEdit*, 5>, 2> server{};  // server, database, user, password, prefix
    std::array<QComboBox*, 9> timyKanal{};
    QPushButton* okBtn = nullptr;
    QPushButton* abbrechenBtn = nullptr;

private:
    QString waehleOrdner(const QString& titel);
    bool frageText(const QString& prompt, QString& text);
    void dateizugriffGeaendert();
    // The hand-over mode chosen before file access was switched off: switching it on
    // again brings it back, so OK never stores another mode than the one shown.
    bool direktVorher_ = false;
};

} // namespace wellar::dovrak
