// Dialog "Medaillen-Ausdruck": round medal labels from a certificate data file on
// sheets of rows x columns labels, with rim texts, colours, a background and the
// printer's calibration; one job "Medaille" per print.
#pragma once

#include "medaillenetiketten.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace wellar {

class Druckauftraege;
class Meet;
struct Formatvorlagenwahl;

class TMedaillendruck : public QDialog {
    Q_OBJECT
public:
    TMedaillendruck(Meet& meet, Druckauftraege& auftraege, QWidget* parent = nullptr);
    void Scalieren();

    QString NameDatenDatei;
    // Reads the data file; false, after a message, when there is nothing to print.
    bool ladeDaten();

    void FormActivate();
    void MusterClick();
    void SetzeSpinMedaillenseite();
    void SetzeComboFormatvorlagen();
    Formatvorlagenwahl vorlagenwahl() const;
    void ladenClick();
    void speichernClick();
    void loeschenClick();
    void DruckenClick();
    TMedaillenIniSatz vorlage() const;
    void setzeVorlage(const TMedaillenIniSatz& v);
    MedaillenDruck auftrag() const;

    QSpinBox* SpinDurchmesser = nullptr;
    QSpinBox* SpinZeilen = nullptr;
    QSpinBox* SpinSpalten = nullptr;
    QSpinBox* SpinOben = nullptr;
    QSpinBox* SpinLinks = nullptr;
    QSpinBox* SpinAbstand_h = nullptr;
    QSpinBox* SpinAbstand_V = nullptr;
    QLineEdit* Kreistext_oben = nullptr;
    QLineEdit* Kreistext_unten = nullptr;
    std::array<QCheckBox*, 9> Angaben{};
    QComboBox* ComboFormatvorlagen = nullptr;
    QLineEdit* EditFormatname = nullptr;
    QPushButton* SchalterLaden = nullptr;
    QPushButton* SchalterLoeschen = nullptr;
    QListWidget* FileListBox1 = nullptr;
    QListWidget* DatenListe = nullptr;
    QLabel* LabelAnzahlDatensaetze = nullptr;
    QSpinBox* SpinMedaillenseite = nullptr;
    QCheckBox* CheckZeilenumbruch = nullptr;
    QCheckBox* CheckSeitenumbruch = nullptr;
    QComboBox* ComboBoxDrucker = nullptr;
    QCheckBox* tieferKreistext = nullptr;
    QSpinBox* Kopien = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void SpeichereDrucker();
    QString hintergrundOrdner() const;
    void setzeLabel();

    Meet* meet_;
    Druckauftraege* auftraege_;
    Mischdaten daten_;
    bool aktiviert_ = false;
    std::array<uint32_t, 8> farben_{};   // oK, uK, N, V, D, G, E, P
    QImage hintergrund_;
    QString vorherigerDrucker_;
};

} // namespace wellar
