// THinweis: the one modal form through which ZeigeMeldung shows every message and
// question, and HinweisAnzeige, the display that the programs install for it.
//
// The form is designed for the 640 view (client area 404 x 200) and scaled by
// Scalieren. Kind pictures and button pictures come from the view-size folder of the
// program folder when the files exist.
#pragma once

#include "hinweis.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

namespace wellar::ui {

class THinweis : public QDialog {
    Q_OBJECT
public:
    explicit THinweis(QWidget* parent = nullptr);

    // Scales the form to the view size and places it relative to the main window.
    void Scalieren();
    // Fills the form: text, buttons, caption, picture, colours and sound of the kind.
    void Vorbereiten(const QString& Hinweistext, int AnzahlSchalter, int DefaultSchalter, int SchalterKind1,
                     int SchalterKind2, int SchalterKind3, int SchalterKind4, char HinweisArt, bool Sound);

    // The button that gets the focus when the form is shown (1-3, or 1-4 with four buttons).
    uint8_t AktiverSchalter = 0;
    // The tip picture of kind 'T'.
    int BildNr = 0;

    // The lines of the text field, the empty lines above the text included.
    QStringList zeilen() const;
    // The visible buttons of the row, left to right.
    QList<QPushButton*> schalterReihe() const;

    QFrame* Panel1;
    QLabel* Fragezeichen;
    QLabel* Ausrufezeichen;
    QLabel* Hand;
    QLabel* Auskunft;
    QLabel* Tipp;
    QTextEdit* Textfeld;
    QFrame* Gruppe3;
    QFrame* Gruppe4;
    QPushButton* Schalter1;
    QPushButton* Schalter2;
    QPushButton* Schalter3;
    QPushButton* Schalter41;
    QPushButton* Schalter42;
    QPushButton* Schalter43;
    QPushButton* Schalter44;

public slots:
    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* e) override;   // FormShow
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void schalterGedrueckt(QPushButton* knopf);
    void zeigeBild(QLabel* bild, const QString& datei);
};

// The sound of a message kind. The default is the system bell; tests and programs
// may install their own (nullptr restores the default).
using HinweisKlang = std::function<void(char art)>;
void setHinweisKlang(HinweisKlang klang);

// ZeigeMeldung's display for the programs: shows THinweis modally over the main window.
class HinweisAnzeige : public MeldungsAnzeige {
public:
    int zeige(const Meldung& m) override;
};

// Installs one program-wide HinweisAnzeige as ZeigeMeldung's display.
void installiereHinweisAnzeige();

} // namespace wellar::ui
