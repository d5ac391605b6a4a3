// TForm1: the full-screen heat display. It shows the heat in the water and the
// heats to get ready for, steps with the arrow keys, shows the times of the current
// heat as they are entered, steers other displays through the control file or
// publishes its view as a web page.
#pragma once

#include "anzeigedaten.h"
#include "laufanzeigeseite.h"
#include "laufstand.h"

#include <QElapsedTimer>
#include <QWidget>

#include <memory>

class QFrame;
class QLabel;
class QTextEdit;
class QTimer;

namespace wellar::kestrov {

class TOptionenDlg;
class TFernsteuerungDlg;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // `programmordner`: home of the view-size picture folders; the window covers `bildschirm`.
    TForm1(const QString& programmordner, const QString& veranstaltungsordner, const QRect& bildschirm);
    ~TForm1() override;

    // Reads the meet title and draws the start view; false (after the error
    // message) when the meet cannot be read.
    bool starte();

    void ZeigeAnzeige();
    void SetzeBildschirmaufbau();
    void Timer1Timer();
    void TimerFernsteuerungTimer();
    void Screenshot_speichern();
    void Setze_Panel_busy();
    // F1: the options, then layout, a pause of one second and a redraw.
    void OptionenZeigen();

    // Display state.
    Laufstand stand;
    bool englisch = false;
    bool Zeitanzeige = false;
    bool nurEndzeiten = false;
    int AnzeigeDauer = 10000;
    bool Tastensperre = false;
    int VerschiebungWegenZeiten = 213;

    TOptionenDlg* OptionenDlg;
    TFernsteuerungDlg* FernsteuerungDlg;
    QTimer* Timer1;
    QTimer* TimerFernsteuerung;
    Laufanzeigeordner laufanzeige;

    // The lines of a panel's memo and the times column, as shown.
    QStringList memoZeilen(char art) const;
    QStringList zeitenZeilen() const;
    bool panelSichtbar(char art) const;
    QString laufText(char art) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    struct Panel {
        QFrame* rahmen = nullptr;
        QLabel* titel = nullptr;
        QLabel* kopf = nullptr;
        QLabel* wk = nullptr;
        QLabel* lauf = nullptr;
        QLabel* strich = nullptr;
        QTextEdit* memo = nullptr;
        QLabel* breite = nullptr;  // measuring label of the three-panel layout
        int memoSchrift = 0;
        int wkLinks = 0;
    };

    int s(int v) const { return int(qint64(v) * m_ / d_); }
    Panel& panel(char art);
    const Panel& panel(char art) const;
    void baue(Panel& p, const QString& name, int links, bool bereit);
    void fuelle(Panel& p, const WkInfo& info, const Panelinhalt& inhalt);
    void fuelleEnde(Panel& p);
    void schreibeFernsteuerung();
    void schritt(int taste);
    int rolle() const;
    bool webAn() const;

    QString programmordner_;
    QString installationsPfad_;
    int m_ = 1;
    int d_ = 1;
    Anzeigedaten daten_;
    Panel aktuell_, bereit_, bereit2_;
    QTextEdit* MemoZeiten = nullptr;
    QLabel* Image1 = nullptr;
    QFrame* Panel_busy = nullptr;
    int PanelAktuell_Weite = 0, PanelBereithalten_Links = 0, PanelBereithalten2_Links = 0, Label2_Weite = 0,
        LabelLauf_Links = 0;
    Zeitenstand zeiten_;
    WkInfo aktuellInfo_;
    QElapsedTimer uhr_;
    bool zeitenFehlerGemeldet_ = false;
};

} // namespace wellar::kestrov
