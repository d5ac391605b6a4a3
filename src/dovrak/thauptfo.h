// Thauptfo: Dovrak's main window. It shows what DovrakSteuerung does: the device
// menu, the port and poll controls, the log, error and "Umgebung" panes, the
// stored heats of the opened meet with their results, and the buttons of the
// manual query, export and messages.
#pragma once

#include "wertfeld.h"

#include "protokoll.h"
#include "steuerung.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSystemTrayIcon;
class QTextEdit;

namespace wellar::dovrak {

class TForm_SameEvHe;
class TTimyControllerForm;
class TForm_SendEventOrderOptions;
class WebExport;

class Thauptfo : public QMainWindow, public SteuerungsAnsicht, public LogAnsicht {
    Q_OBJECT
public:
    explicit Thauptfo(QWidget* parent = nullptr);
    ~Thauptfo() override;

    DovrakSteuerung& steuerung() { return *steuerung_; }

    // The notice windows; tests catch them here.
    void setzeHinweisAnzeige(std::function<void(const QString&, char)> f) { hinweisAnzeige_ = std::move(f); }
    // The meet choice; null: the dialog.
    void setzeVeranstaltungsAuswahl(VeranstaltungsAuswahl* a) { auswahl_ = a; }
    // Text and title input boxes ("Lauf abfragen", "Dovrak"); tests script them.
    using Eingabe = std::function<bool(const QString& titel, const QString& prompt, QString& text)>;
    void setzeEingabe(Eingabe e) { eingabe_ = std::move(e); }

    TForm_SameEvHe* konfliktDialog() const { return konflikt_; }
    TTimyControllerForm* timyForm() const;

    // Button handlers (also driven by tests).
    void openbtnClick();
    void laufneuabfrbtnClick();
    void exportbtnClick();
    void wmsgbtnClick();
    void DatChngBtnClick();
    void Veranstaltung1Click();
    void Optionen1Click();
    void intervallOkClick();
    void RefreshHeatLists(bool springen);
    void SetAutoJump(bool an);
    bool autoJump() const { return autoJump_; }
    // The selected event and heat (0 when none).
    int gewaehlterWettkampf() const;
    int gewaehlterLauf() const;
    void zeigeLauf(int wettkampf, int lauf);
    // The inline editor over a time label ("e3", "m3_2").
    void BeginTimeEdit(QLabel* label);
    QLabel* zeitLabel(const QString& name) const;

    // SteuerungsAnsicht
    void zustandAnzeigen() override;
    void verbindungsText(const QString& text, bool rot) override;
    void titelSetzen(const QString& titel) override;
    void umgebungZeile(const QString& zeile) override;
    void ballon(const QString& titel, const QString& text, int ms) override;
    bool frageLaufNummern(int modus, bool& kopieren, LaufzeitenSatz& satz) override;
    LogAnsicht* logAnsicht() override { return this; }
    void hinweis(const QString& text, char art) override;
    void laufListenAuffrischen(bool springen) override { RefreshHeatLists(springen); }
    void timyFenster(TTimyTimeCollector* sammler, const QString& meet) override;
    void empfangsBlitz() override;
    void laufStatus(const QString& text, const QColor& farbe) override;
    void piep() override;
    void fortschritt(const QString& text) override;
    WkFolgeDialog* wkFolgeDialog() override;

    // LogAnsicht
    void logZeile(const QString& zeile, const QColor& farbe) override;
    void fehlerZeile(const QString& text) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void baueMenues();
    void baueFenster();
    void ClearHeatView();
    void ShowHeat(const LaufzeitenSatz& satz);
    void ApplyTimeEdit(ui::Wertfeld* editor);
    void FillHeatList(int wettkampf);
    bool frageText(const QString& titel, const QString& prompt, QString& text);

    DovrakSteuerung* steuerung_ = nullptr;
    TForm_SameEvHe* konflikt_ = nullptr;
    QPointer<TTimyControllerForm> timyForm_;
    TForm_SendEventOrderOptions* wkFolgeForm_ = nullptr;
    QSystemTrayIcon* tray_ = nullptr;
    WebExport* webExport_ = nullptr;

    QMenu* anlageMenu_ = nullptr;
    QMenu* sendenMenu_ = nullptr;
    QAction* veranstaltungAktion_ = nullptr;
    QActionGroup* anlageGruppe_ = nullptr;
    QList<QAction*> anlageAktionen_;

    QGroupBox* portBox_ = nullptr;
    QGroupBox* abfrageBox_ = nullptr;
    QGroupBox* logBox_ = nullptr;
    QGroupBox* fehlerBox_ = nullptr;
    QGroupBox* umgebungBox_ = nullptr;
    QGroupBox* laufanzbox_ = nullptr;
    QGroupBox* erglaufbox_ = nullptr;
    QPushButton* openbtn_ = nullptr;
    QPushButton* clearbtn_ = nullptr;
    QPushButton* abfragebtn_ = nullptr;
    QCheckBox* autoPollBox_ = nullptr;
    QLabel* intervallLabel_ = nullptr;
    ui::Wertfeld* intervallEdit_ = nullptr;
    QPushButton* intervallOk_ = nullptr;
    QPushButton* laufneuabfrbtn_ = nullptr;
    QPushButton* wmsgbtn_ = nullptr;
    QLabel* verbindungLabel_ = nullptr;
    QLabel* uhrLabel_ = nullptr;
    QLabel* keineVeranstaltung_ = nullptr;
    QTextEdit* logPane_ = nullptr;
    QTextEdit* fehlerPane_ = nullptr;
    QPlainTextEdit* umgebungPane_ = nullptr;
    QComboBox* wkbox_ = nullptr;
    QComboBox* laufbox_ = nullptr;
    QPushButton* aktuellbtn_ = nullptr;
    QCheckBox* autoJumpBox_ = nullptr;
    QPushButton* exportbtn_ = nullptr;
    QLabel* racela_ = nullptr;
    QLabel* datumla_ = nullptr;
    QLabel* streckela_ = nullptr;
    QLabel* statusla_ = nullptr;
    QColor statusFarbe_;
    QWidget* ergebnisFlaeche_ = nullptr;
    QGridLayout* ergebnisGitter_ = nullptr;
    QPushButton* datchngbtn_ = nullptr;

    QColor verbindungFarbe_;
    bool autoJump_ = true;
    bool listenFuellen_ = false;
    int fehlerZahl_ = 0;
    LaufzeitenSatz gezeigt_;
    QList<QWidget*> zeilenWidgets_;
    std::function<void(const QString&, char)> hinweisAnzeige_;
    VeranstaltungsAuswahl* auswahl_ = nullptr;
    Eingabe eingabe_;
};

} // namespace wellar::dovrak
