// The category editor of the event set-up: points ("Punkte"), ENM rule and
// amounts ("E N M"), print limit ("Begrenzung des Ausdrucks"), handicap extras and
// the winner title of one scoring category, on one tabbed dialog.
#pragma once

#include "meet.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace wellar {

class TWertungEinstellungen : public QDialog {
    Q_OBJECT
public:
    TWertungEinstellungen(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    // The category to edit and the event it belongs to (mixed individual events
    // have a second 1000-point time).
    void setzeWertung(const WkWertung& w, const WkTitelSatz& wk);
    // The category as edited (valid after OK); bytes the dialog does not show stay.
    WkWertung wertung() const { return wertung_; }

private:
    void methodeGeaendert();
    void SchalterNeuerSiegertitelClick();
    void fuelleSiegertitel(int auswahl);
    bool uebernehme();

    Meet* meet_;
    bool freiwasser_ = false;
    bool mixedEinzel_ = false;
    WkWertung wertung_;

    QTabWidget* seiten_ = nullptr;
    // Punkte
    QComboBox* methode_ = nullptr;
    QLineEdit* zeitM_ = nullptr;
    QLineEdit* zeitW_ = nullptr;
    QLineEdit* steigung_ = nullptr;
    QLineEdit* abschnitt_ = nullptr;
    QComboBox* jmk_ = nullptr;
    QSpinBox* handicap_ = nullptr;
    QSpinBox* maxPunkte_ = nullptr;
    QLineEdit* faktor_ = nullptr;
    QSpinBox* begrenzungVerein_ = nullptr;
    QSpinBox* begrenzungWertung_ = nullptr;
    // E N M
    QSpinBox* platz_ = nullptr;
    QLineEdit* zeit_ = nullptr;
    QCheckBox* ausDatei_ = nullptr;
    QSpinBox* datei_ = nullptr;
    QRadioButton* erreichen_ = nullptr;
    QRadioButton* unterbieten_ = nullptr;
    QCheckBox* abmeldung_ = nullptr;
    QCheckBox* globaleAbmeldung_ = nullptr;
    QCheckBox* begrenzung_ = nullptr;
    QLineEdit* enmAlt_ = nullptr;
    QLineEdit* enmJung_ = nullptr;
    QCheckBox* ohnePlatz_ = nullptr;
    QCheckBox* ohneENM_ = nullptr;
    QCheckBox* beiDisqu_ = nullptr;
    QCheckBox* beiNAST_ = nullptr;
    QCheckBox* beiAufgabe_ = nullptr;
    QCheckBox* beiUeberschreitung_ = nullptr;
    QLineEdit* betraege_[6] = {};
    // Begrenzung des Ausdrucks
    QSpinBox* druckBisPlatz_ = nullptr;
    QLineEdit* druckAlt_ = nullptr;
    QLineEdit* druckJung_ = nullptr;
    QCheckBox* unterdruecken_ = nullptr;
    // Extras
    QCheckBox* handicapTrennung_ = nullptr;
    QComboBox* filterArt_ = nullptr;
    QComboBox* filterKlasse_ = nullptr;
    // Siegertitel
    QComboBox* siegertitel_ = nullptr;
    QLineEdit* neuerSiegertitel_ = nullptr;
};

} // namespace wellar
