// Dialog "Urkunden-Ausdruck": certificates by mail merge from a data file with a
// template of up to 50 lines, conditions, a background and the printer's
// calibration; one job per club or per certificate when asked.
#pragma once

#include "mischdaten.h"
#include "urkundendruck.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace wellar {

class Druckauftraege;
class Meet;
struct Formatvorlagenwahl;

class TUrkundendruck : public QDialog {
    Q_OBJECT
public:
    TUrkundendruck(Meet& meet, Druckauftraege& auftraege, QWidget* parent = nullptr);
    void Scalieren();

    QString NameDatenDatei;
    // Reads the data file (and derives the club file name when the field is
    // missing). False, after a message, when there is nothing to print.
    bool ladeDaten();
    // The dialog's data (the records and field names).
    Mischdaten& daten() { return daten_; }

    void FormActivate();
    // The template on screen.
    TUrkundenIniSatz vorlage() const;
    void setzeVorlage(const TUrkundenIniSatz& v);
    void MusterClick();
    void Schalter_SortierenClick();
    void speichernClick();
    void ladenClick();
    void loeschenClick();
    void SetzeComboFormatvorlagen();
    Formatvorlagenwahl vorlagenwahl() const;
    void DruckenClick();
    void ProbedruckClick();
    void SetzeLabelAnzahlDatensaetze();
    void setzeMarken(const std::vector<bool>& m);
    std::vector<bool> marken() const;

    // Controls under their names.
    QTabWidget* Seiten = nullptr;
    std::array<QLineEdit*, kUrkundenzeilen> Text{};
    std::array<QSpinBox*, kUrkundenzeilen> Horizontal{};
    std::array<QSpinBox*, kUrkundenzeilen> Vertikal{};
    std::array<QComboBox*, kUrkundenzeilen> Ausrichtung{};
    std::array<QSpinBox*, kUrkundenzeilen> Winkel{};
    std::array<QPushButton*, kUrkundenzeilen> Bedingung{};
    QComboBox* ComboFormatvorlagen = nullptr;
    QLineEdit* EditFormatname = nullptr;
    QPushButton* SchalterLaden = nullptr;
    QPushButton* SchalterLoeschen = nullptr;
    QListWidget* ListeDatenfelder = nullptr;
    QListWidget* DatenVorschau = nullptr;
    QListWidget* FileListBox1 = nullptr;
    QLabel* Image1 = nullptr;
    QListWidget* DatenListe = nullptr;
    QLabel* LabelAnzahlDatensaetze = nullptr;
    QCheckBox* CheckEinzelnerVerein = nullptr;
    QCheckBox* CheckAlleVereine = nullptr;
    QComboBox* ComboBoxVereine = nullptr;
    QComboBox* ComboBoxDrucker = nullptr;
    QSpinBox* Kopien = nullptr;
    QCheckBox* CheckPersonalisieren = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;

    // The calibration dialog's parent and the printer choice; tests replace them.
    std::function<void(const QString& drucker)> druckerWaehlen;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void schriftWaehlen(int zeile);
    void bedingungWaehlen(int zeile);
    void leereZeile(int zeile);
    void hintergrundListe();
    void hintergrundGewaehlt();
    void SpeichereDrucker();
    QString hintergrundOrdner() const;

    Meet* meet_;
    Druckauftraege* auftraege_;
    Mischdaten daten_;
    bool aktiviert_ = false;
    std::array<Urkundenzeile, kUrkundenzeilen> schrift_{};   // font and condition of each line
    QImage hintergrund_;
    QString vorherigerDrucker_;
};

// The printers offered: the CUPS printers and the PDF file.
QStringList urkundenDrucker();
inline const QString kPdfDrucker = QStringLiteral("PDF-Datei");
// Makes `name` the current printer of the print jobs.
void waehleDrucker(const QString& name);
QString aktuellerDruckername();

} // namespace wellar
