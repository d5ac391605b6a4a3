// TOptionenDlg: the options of the heat display (F1). It lives for the whole run;
// its controls keep the options, which are never saved.
#pragma once

#include "ftpzugang.h"
#include "optionen.h"

#include <QDialog>
#include <QGroupBox>

#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace wellar::kestrov {

class TFernsteuerungDlg;

// A radio group with items in one or more columns, addressed by index.
class RadioGruppe : public QGroupBox {
    Q_OBJECT
public:
    RadioGruppe(const QString& titel, const QStringList& items, int spalten, QWidget* parent);
    int itemIndex() const;
    void setItemIndex(int i);
    QRadioButton* item(int i) const;

signals:
    void geklickt();

private:
    QButtonGroup* gruppe_;
};

class TOptionenDlg : public QDialog {
    Q_OBJECT
public:
    explicit TOptionenDlg(QWidget* parent = nullptr);

    // The meet folder whose ftp.ini is loaded at every showing; the window size
    // for the 16:9 check; where the picture chosen with Button1 goes.
    QString veranstaltungsordner;
    std::function<QSize()> fenstergroesse;
    std::function<void(const QPixmap&)> werbegrafikGewaehlt;
    TFernsteuerungDlg* hilfe = nullptr;

    void Scalieren(int m, int d, const QString& okBild);

    // The choices as they stand in the controls.
    Optionen optionen() const;
    void setzeOptionen(const Optionen& o);

    // The meet's FTP settings as last loaded (empty without ftp.ini).
    FtpZugang ftpdaten;

    // Loads the FTP settings and applies the rules (also run when shown).
    void ZeitanzeigeClick();
    void RadioFernsteuerungClick();
    void RadioInternetClick();
    void Button1Click();

    RadioGruppe* RadioFernsteuerung;
    RadioGruppe* RadioInternet;
    QLabel* Label_www;
    RadioGruppe* Zeitanzeige;
    RadioGruppe* Sprache;
    RadioGruppe* AnzahlFenster;
    QGroupBox* Werbung;
    QPushButton* Button1;
    QGroupBox* GroupBox1;
    QComboBox* ComboAnzeigeDauer;
    QLabel* FehlerLabel_16_9;
    QLabel* LabelZeitanzeige;
    QPushButton* SchalterOK;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ladeFtpDaten();
    void wendeRegelnAn();
};

} // namespace wellar::kestrov
