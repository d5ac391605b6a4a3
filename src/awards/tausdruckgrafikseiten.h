// Dialog of graphic, title and cover pages ('G', 'T', 'D'). It takes its presets
// from the planned job parameters and leaves its choices there, so the opener can
// store them per meet in DruckGrafikseiten.dat.
#pragma once

#include "wertfeld.h"

#include "meet.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace wellar {

class Druckauftraege;

class TAusdruckGrafikseiten : public QDialog {
    Q_OBJECT
public:
    TAusdruckGrafikseiten(Meet& meet, Druckauftraege& auftraege, QWidget* parent = nullptr);
    void Scalieren();

    int Version = 'G';

    void FormActivate();
    // A picture chosen in the dialog: taken only from the meet's "Grafik" folder.
    bool waehleBild(const QString& datei);
    void Bild_loeschenClick();
    // Stores the choices as planned job parameters and prints the copies.
    // Stores the settings and prints. False, with nothing stored or printed, when the
    // chosen picture can no longer be read.
    bool SchalterOKClick();
    QString bildDatei() const { return bild_; }

    std::function<QString(const QString& ordner)> bildwahl;
    std::function<bool(QWidget*)> druckerAuswahl;
    // The printer's width of a text in the title font (splits the meet name).
    std::function<int(const QString&)> textBreite;

    QPushButton* SchalterGrafik = nullptr;
    QLabel* LabelBildDatei = nullptr;
    QToolButton* Bild_loeschen = nullptr;
    QLabel* Vorschau = nullptr;
    QCheckBox* CheckKopfFusszeile = nullptr;
    QSpinBox* SpinSeite = nullptr;
    ui::Wertfeld* EditDatum = nullptr;
    QGroupBox* GruppeVersion = nullptr;
    QRadioButton* RadioMeldeergebnis = nullptr;
    QRadioButton* RadioProtokoll = nullptr;
    QCheckBox* CheckAbschnitt = nullptr;
    QSpinBox* SpinAbschnitt = nullptr;
    QLineEdit* EditTitel1 = nullptr;
    QLineEdit* EditTitel2 = nullptr;
    QLineEdit* EditZusatz1 = nullptr;
    QLineEdit* EditZusatz2 = nullptr;
    QGroupBox* GruppeTitel = nullptr;
    QLabel* Druckername = nullptr;
    QPushButton* Druckerwechsel = nullptr;
    QSpinBox* Kopien = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* HelpBtn = nullptr;

private:
    void SetzeLabelBildDatei(const QString& datei);
    Meet& meet_;
    Druckauftraege& auftraege_;
    QString bild_;
};

} // namespace wellar
