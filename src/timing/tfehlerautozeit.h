// Dialog "Fehler bei den automatischen Zeiten": the problems the pre-check of a
// time takeover found, and the question whether the remaining times shall be
// taken over anyway ("Ja") or the takeover stops ("Nein", which has the focus).
#pragma once

#include "autozeit.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace wellar {

class TTabListBox;

class TFehlerAutoZeit : public QDialog, public Fehlerabfrage {
    Q_OBJECT
public:
    explicit TFehlerAutoZeit(QWidget* parent = nullptr);

    void Scalieren();
    void FehlerlisteClick();
    void HelpBtnClick();

    // Fills the list, shows the dialog modally; true for "Ja".
    bool uebrigeZeitenEinlesen(const QStringList& fehler) override;

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    TTabListBox* Fehlerliste = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QGroupBox* GruppeOK = nullptr;
    QPushButton *SchalterJa = nullptr, *SchalterNein = nullptr, *HelpBtn = nullptr;
};

// The choice of one event number of a file with several ("Wettkampf-Auswahl").
class WkNummerDialog : public WkNummerWahl {
public:
    explicit WkNummerDialog(QWidget* parent) : parent_(parent) {}
    QString waehleWkNummer(const QStringList& nummern) override;

private:
    QWidget* parent_;
};

} // namespace wellar
