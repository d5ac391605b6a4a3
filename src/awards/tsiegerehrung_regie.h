// Dialog "Siegerehrung": the control desk of the victory ceremony. It lists the
// ceremonies of the meet's ceremony list by kind, previews one and reveals it step
// by step on the outside display through the hand-over files.
#pragma once

#include "siegerehrungsregie.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class QTimer;
class QToolButton;
class QVBoxLayout;
class QHBoxLayout;

namespace wellar {

class TSiegerehrung_Regie : public QDialog {
    Q_OBJECT
public:
    explicit TSiegerehrung_Regie(Meet& meet, QWidget* parent = nullptr);
    ~TSiegerehrung_Regie() override;
    void Scalieren();

    // Record number of the ceremony in the preview.
    qint64 DatensatzNr = 0;

    void FormActivate();
    void Listen_Laden();
    void VorschauClick(const Siegerehrungseintrag& e);
    void geehrtClick(bool unten);
    void Monitor_startenClick();
    void SetupClick();
    // The control in its narrow form beside the display on one screen: the buttons
    // above the lists in two rows.
    void kompakt();
    // Shrinks the control's fonts and measures until its layout fits `grenze`, in
    // width and height (a layout taller than its window lays its parts over each other).
    void passeGroesseAn(QSize grenze);
    // A position or size of the display's layout in the preview's pixels.
    int vorschauPx(int wert) const;
    // Asks the display of this meet to end; false when none runs.
    bool beendeAnzeige();
    // The display program: "Lormida" in the program folder.
    QString monitorProgramm() const;

    Siegerehrungsregie& regie() { return regie_; }
    const Siegerehrungslisten& listen() const { return listen_; }

    QLabel* Label_Startfehler = nullptr;
    QTabWidget* Seiten = nullptr;
    std::array<QScrollArea*, 3> Listenbereich{};
    QFrame* Vorschau = nullptr;
    std::array<std::array<QLabel*, 3>, 5> VorschauLabel{};
    std::array<QLabel*, 5> Kreis{};
    QWidget* Ausgabe = nullptr;
    QToolButton* anzeigen_leer = nullptr;
    QToolButton* anzeigen_titel = nullptr;
    QToolButton* anzeigen_bronze = nullptr;
    QToolButton* anzeigen_silber = nullptr;
    QToolButton* anzeigen_gold = nullptr;
    QToolButton* anzeigen_alles = nullptr;
    QToolButton* geehrt = nullptr;
    QToolButton* ausblenden = nullptr;
    QToolButton* TimerEin = nullptr;
    QSpinBox* Sekunden = nullptr;
    QLabel* LabelSekunden = nullptr;
    QPushButton* aktualisieren = nullptr;
    QPushButton* Seitenwechsel = nullptr;
    QPushButton* Monitor_starten = nullptr;
    QPushButton* Setup = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    // No close box and no Escape: "&Ende" closes the control desk.
    void reject() override {}

private:
    void baueListe(int seite, const std::vector<Siegerehrungseintrag>& eintraege);
    void zeigeKnoepfe();
    // The switches with a caption keep the width and height their caption needs.
    void ganzeBeschriftungen();
    void zeigeVorschauLabels();
    // Height of one entry of the lists.
    int eintragHoehe() const;
    void senden(const AktSiegerehrungSatz& s, const QStringList& ini);

    Meet& meet_;
    Siegerehrungsregie regie_;
    Siegerehrungslisten listen_;
    Siegerehrungseintrag gewaehlt_;
    QHBoxLayout* obenZeile1_ = nullptr;
    QHBoxLayout* obenZeile2_ = nullptr;
    QHBoxLayout* obenZeile3_ = nullptr;
    QHBoxLayout* ausgabeZeile1_ = nullptr;
    QHBoxLayout* ausgabeZeile2_ = nullptr;
    QLabel* geehrtText_ = nullptr;
    bool kompakt_ = false;
    QHBoxLayout* unten_ = nullptr;
    QHBoxLayout* knoepfe_ = nullptr;
    QWidget* listenSeite_ = nullptr;
    QWidget* vorschauSeite_ = nullptr;
    bool erstesMal_ = true;
    bool listeLinks_ = true;
};

} // namespace wellar
