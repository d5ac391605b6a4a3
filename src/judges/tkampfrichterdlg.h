// Dialog "Kampfrichter": the judges of one club at a time (name, licence group,
// club, alternative club, the sections they can be deployed in, remarks); new
// judges, changes and deletions go into Kari.dat.
#pragma once

#include "kampfrichterdaten.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace wellar {

class TKampfrichterDlg : public QDialog {
    Q_OBJECT
public:
    TKampfrichterDlg(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();
    void FormActivate();

    QString VorgabeVerein, VorgabeName;
    bool AngabenGeaendert = false;
    int VereinNr = 0, KampfrichterNr = 0;

    void VereineChange();
    void ComboKampfrichterChange();
    bool AngabenSpeichern();
    void SchalterLoeschenClick();

    QComboBox *Vereine = nullptr, *ComboKampfrichter = nullptr, *ComboGruppe = nullptr, *ComboVerein = nullptr;
    QLineEdit *EditName = nullptr, *EditAlternativVerein = nullptr;
    QListWidget* Einsaetze = nullptr;
    QLabel* AbschnittLabel = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton *SchalterLoeschen = nullptr, *SchalterAlle = nullptr, *SchalterKeine = nullptr, *SchalterInvertieren = nullptr,
                *SchalterEnde = nullptr;

protected:
    void reject() override;

private:
    void SetzeVereinsliste();
    void SetzeComboKampfrichter();
    void SetzeKampfrichterAngaben();
    void ZeigeZahlEinsaetze();
    void geaendert();
    int vereinAusText(const QString& t) const;

    Meet& meet_;
    std::vector<Vereinssatz> vereine_;
    QList<QPair<int, QString>> richter_;
    int vereinTag_ = -1, richterTag_ = -1;
    bool fuellt_ = false;
};

} // namespace wellar
