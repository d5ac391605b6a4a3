// Sulvano's window "Liveticker": the "Setup" group before the login, the three
// upload pages after it, the log list and the status line. The uploads run in the
// window thread; every progress step lets pending window messages run.
#pragma once

#include "anmeldung.h"
#include "einstellungen.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace wellar::sulvano {

// Message boxes of the platform.
class MessageBoxDialoge : public SulvanoDialoge {
public:
    explicit MessageBoxDialoge(QWidget* eltern) : eltern_(eltern) {}
    void fehler(const QString& text) override;
    void information(const QString& text) override;
    bool frage(const QString& text) override;

private:
    QWidget* eltern_;
};

class TForm1 : public QWidget, public Fortschritt {
    Q_OBJECT
public:
    // `ordner`: Sulvano's folder of settings files; `dialoge` (not owned) shows the
    // messages, nullptr for message boxes.
    TForm1(const QString& ordner, const Startparameter& parameter, SulvanoDialoge* dialoge = nullptr,
           QWidget* parent = nullptr);
    ~TForm1() override;

    // The start after the window exists: list the settings files, choose one, read
    // it, and log in at once with "connect".
    void starte();

    bool angemeldet() const { return angemeldet_; }
    const LiveSitzung& sitzung() const { return sitzung_; }

    // Fortschritt
    void ShowProgress(const QString& label, int n, int total) override;
    void ShowProgressEventHeat(const QString& label, int wk, int wks, int lauf, int laeufe) override;
    void ClearProgress() override;
    void LogStart(const QString& text) override;
    void LogDone() override;

    // Controls, named as the form names them.
    QComboBox *cb_config, *cb_wk, *cb_ergbiswk, *cb_lauf, *cb_ergbislauf, *cb_vonwk, *cb_biswk;
    QLineEdit *edt_veranstpfad, *edt_server, *edt_db, *edt_username, *edt_password, *edt_prefix;
    QPushButton *btn_durchsuchen, *btn_ok, *btn_logout, *btn_hochladen, *btn_meldeergebnis_hochladen,
        *btn_wkfolgeaktualisieren;
    QGroupBox *gb_setup, *gb_programm_ergebnisse, *gb_programm_meldeerg;
    QTabWidget* PageControl;
    QCheckBox *cb_bis, *cb_urkunden;
    QRadioButton *rb_kompletterWk, *rb_lauf, *rb_meldeergebnis, *rb_meldeliste;
    QLabel *la_lauf, *la_istleer, *la_meldeergebnis_istleer, *statusPanel;
    QListWidget* logView;

    void btn_okClick();
    void btn_logoutClick();
    void cb_configChange();
    void btn_wkfolgeaktualisierenClick();
    void btn_meldeergebnis_hochladenClick();
    void btn_hochladenClick();

private:
    void baueFormular();
    SulvanoEinstellungen felder() const;
    void setzeFelder(const SulvanoEinstellungen& e);
    bool erfolgreichAngemeldet();
    void fuelleWkListen();
    // The other list follows when the end would stand before the start.
    static void folge(QComboBox* geaendert, QComboBox* von, QComboBox* bis);
    void ergWkGeaendert(QComboBox* geaendert);
    void ergLaufGeaendert(QComboBox* geaendert);
    void modusGeaendert();
    void bisGeaendert();
    void meldeWkGeaendert(QComboBox* geaendert);
    int laeufe(int wk);

    QString ordner_;
    Startparameter parameter_;
    std::unique_ptr<MessageBoxDialoge> eigeneDialoge_;
    SulvanoDialoge* dialoge_;
    LiveSitzung sitzung_;
    bool still_ = false;
    bool angemeldet_ = false;
    bool fuellt_ = false;
};

} // namespace wellar::sulvano
