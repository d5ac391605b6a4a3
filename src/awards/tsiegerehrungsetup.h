// Dialog "Setup Siegerehrungs-Monitor": colours and background picture of the
// outside ceremony display. OK hands the values to the running control; "Auswahl
// merken" stores them in the meet's Siegerehrung.ini for the next opening.
#pragma once

#include "siegerehrungsregie.h"

#include <QColor>
#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QToolButton;

namespace wellar {

// The text of a colour: red, green and blue as "%.3d" joined by ','.
QString ColorToString(const QColor& c);
QColor farbeVon(const QString& text);

class TSiegerehrungSetup : public QDialog {
    Q_OBJECT
public:
    // `farben` are the control's display settings; only OK changes them.
    TSiegerehrungSetup(Meet& meet, SiegerehrungsFarben& farben, QWidget* parent = nullptr);
    void Scalieren();

    // The values on screen.
    SiegerehrungsFarben werte() const;
    void setzeWerte(const SiegerehrungsFarben& f);
    // A chosen picture file: taken when it lies directly in the meet's "Grafik"
    // folder, else refused with a message (the old picture stays).
    bool waehleBild(const QString& datei);
    void SchalterStandardClick();
    void SchalterSpeichernClick();
    void SchalterOKClick();

    // The colour dialog; tests answer it.
    std::function<QColor(const QColor& vorgabe)> farbwahl;
    // The picture file dialog; empty when cancelled.
    std::function<QString(const QString& ordner, const QString& name)> bildwahl;

    QLabel* Shape_Hintergrund = nullptr;
    QLabel* Schrift_WkTitel = nullptr;
    QLabel* Schrift_Aktivenname = nullptr;
    QLabel* Schrift_Verein = nullptr;
    QLabel* BildPfad = nullptr;
    QToolButton* BildLoeschen = nullptr;
    QPushButton* SchalterOK = nullptr;

private:
    void zeige();
    Meet& meet_;
    SiegerehrungsFarben& ziel_;
    QColor hintergrund_, titel_, name_, verein_;
    QString bild_;
};

} // namespace wellar
