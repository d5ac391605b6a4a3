// Dialog "Paßwort": the workstation passwords of the main station (its own
// VERAN/Zugang.sav, whatever the data folder), each with its scope.
//
// Stored passwords are known only by their check values: the list shows them as
// "**********"; new ones are appended and hashed when added. A password given
// again is found by checking it against every stored value at "hin&zufügen",
// never while typing. Nothing is written before OK.
#pragma once

#include "zugang.h"

#include <QDialog>

#include <vector>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace wellar {
class TTabListBox;
}

namespace wellar::meet {

// The three scopes of the radio group, by item: 0 press only, 1 secondary
// station, 2 main station.
int bereichVon(bool presse, bool superVisor);
void flaggenVon(int bereich, bool& presse, bool& superVisor);

// One line of the list.
struct PasswortEintrag {
    bool gespeichert = false; // read from the files: only its check value is known
    QString klartext;         // new ones, until saved
    bool presse = false;
    bool superVisor = false;
    ZugangPruefwert wert;
};

// The working copy of the dialog, without widgets.
class Passwortliste {
public:
    void lade(const Zugangsdaten& d);
    const std::vector<PasswortEintrag>& eintraege() const { return eintraege_; }

    // "<password or **********>\tPresseJa|PresseNein\tSuperVisorJa|SuperVisorNein"
    static QString zeile(const PasswortEintrag& e);

    enum class Doppelt { Nein, AndereFreigabe, GleicheFreigabe };
    // Is `passwort` (exactly, case counts) already in the list? Another scope is
    // reported before the same scope. Checks every stored value.
    Doppelt pruefe(const QString& passwort, bool presse, bool superVisor) const;
    // Index of a new (unsaved) line with exactly this password and scope, or -1.
    int neueZeile(const QString& passwort, bool presse, bool superVisor) const;

    void fuegeHinzu(const QString& passwort, bool presse, bool superVisor);
    void entferne(int index);
    std::vector<GespeicherterZugang> zumSpeichern() const;

private:
    std::vector<PasswortEintrag> eintraege_;
};

class TPasswortDlg : public QDialog {
    Q_OBJECT
public:
    // `programmOrdner`: the folder whose VERAN/Zugang.sav is edited.
    explicit TPasswortDlg(const QString& programmOrdner, QWidget* parent = nullptr);

    void Scalieren();
    void FormActivate();
    void ListeClick();
    void EingabeChange();
    void zuweisenClick();
    void LoeschenClick();
    void RadioBereichClick(int item);
    void OKBtnClick();
    void HelpBtnClick();

    int bereich() const;
    void setzeBereich(int item);
    const Passwortliste& liste() const { return liste_; }

    TTabListBox* Liste = nullptr;
    QLineEdit* Eingabe = nullptr;
    QGroupBox* RadioBereich = nullptr;
    QRadioButton* RadioBereich0 = nullptr;
    QRadioButton* RadioBereich1 = nullptr;
    QRadioButton* RadioBereich2 = nullptr;
    QPushButton* zuweisen = nullptr;
    QPushButton* Loeschen = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void zeigeListe();

    QString ordner_;
    Passwortliste liste_;
    bool aktiv_ = false;
    bool programmiert_ = false;
};

} // namespace wellar::meet
