// TSprecherDlg "Sprecher-Bildschirm": the announcer's, press desk's or info desk's
// screen. It shows the pages of one list drawn like printed pages, pages through
// them and through the events, marks heats and winners with the right mouse button,
// prints the shown page and, for the points standing, controls or follows another
// station. The work itself is SprecherSchirm's; this is its window.
#pragma once

#include "ansagerfragen.h"
#include "ansagerseiten.h"
#include "sprecherschirm.h"

#include <QDialog>

#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;

namespace wellar {

class Druckauftraege;

// The main window's print jobs, for the press printout (installed by the main window).
std::function<Druckauftraege*()>& sprecherDruckauftraege();

// What the set-up hands to the screen beside the list's options.
struct SprecherBildschirmAufruf {
    QString Passwort = QStringLiteral("####");  // "####": no info desk
    bool CheckVollbildmodus = true;
    bool HelpSichtbar = true;
    QString Fenstertitel;                       // the set-up's caption; empty: the screen's own
};

// Opens the screen for the request `opt` modally above `parent` and releases it when
// it closes; the page files go with it.
void ZeigeSprecherBildschirm(Meet& meet, AnnouncerOptions& opt, const SprecherBildschirmAufruf& aufruf,
                             QWidget* parent = nullptr);

class TSprecherDlg : public QDialog {
    Q_OBJECT
public:
    // `opt` is the set-up's request; it stays the set-up's (the screen writes the
    // start-list clock and the remote-controlled values back into it).
    TSprecherDlg(Meet& meet, Druckkit& kit, AnnouncerOptions& opt, const QString& programmOrdner, QWidget* parent = nullptr);
    ~TSprecherDlg() override;

    // ---- what the set-up hands over ----
    QString Passwort = QStringLiteral("####");  // "####": no info desk
    bool CheckVollbildmodus = true;
    bool HelpSichtbar = true;
    // "Druckaufträge sammeln" was ticked when the screen opened.
    bool DruckauftraegeSammeln = false;
    Druckauftraege* druck = nullptr;

    int Dialog_Breite = 0;
    int Dialog_Hoehe = 0;

    void Scalieren();
    void FormActivate();
    void ListeSchreiben();
    void SchalterZurueckClick();
    void SchalterWeiterClick();
    void SchalterWkZurueckClick();
    void SchalterWkWeiterClick();
    void SchalterAusdruckClick();
    void Timer1Timer();
    void TimerFernsteuerungTimer();
    void Button1Click();
    void HelpBtnClick();
    // A mouse button on the page image at image pixel (x, y).
    void PapierMouseDown(Qt::MouseButton knopf, int x, int y);
    void SchalterSperreSetzen();
    void SchalterSperreLoeschen();

    SprecherSchirm& schirm() { return *schirm_; }
    AnnouncerBildSeiten& seiten() { return *seiten_; }

    QLabel* Label1 = nullptr;
    QFrame* SchalterGruppe = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* SchalterZurueck = nullptr;
    QPushButton* SchalterWeiter = nullptr;
    QPushButton* SchalterWkZurueck = nullptr;
    QPushButton* SchalterWkWeiter = nullptr;
    QPushButton* SchalterAusdruck = nullptr;
    QLabel* PanelUhrzeit = nullptr;
    QLabel* AnzeigeListenart = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QLabel* Papier = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* TimerFernsteuerung = nullptr;
    // Retries a publication of the controlling station while a reader holds the state.
    QTimer* TimerVeroeffentlichen = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    class Startzeitfrage;
    void zeige();
    void FormClose();
    void sperre(bool an);

    Meet& meet_;
    AnnouncerOptions& opt_;
    AnsagerDialogFragen fragen_;
    std::unique_ptr<Startzeitfrage> startzeit_;
    std::unique_ptr<AnnouncerBildSeiten> seiten_;
    std::unique_ptr<SprecherSchirm> schirm_;
    bool aktiviert_ = false;
    bool geschlossen_ = false;
    int flaechenZustand_ = 0;
};

} // namespace wellar
