// Dialog "Meldungen verschieben": rearranges the seeding by hand. One heat of one
// event at a time, lane by lane, and a clipboard below: entries go from lanes to the
// clipboard and from the clipboard onto empty lanes of any heat of any event; a heat
// is sorted by entry time, undone, appended or deleted. Everything works on working
// copies (tauschkopien.h); OK writes them back, Abbruch discards them.
#pragma once

#include "records.h"
#include "satzzugriff.h"
#include "tauschkopien.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QListWidgetItem;
class QGroupBox;
class QPushButton;
class QToolButton;

namespace wellar {

class Meet;
class TTabListBox;

class TTauschenVonMeldungen : public QDialog {
    Q_OBJECT
public:
    // `recht`: the meet lock's, which the command holds (the working copies go back
    // into the meet's files, the indexes whole).
    TTauschenVonMeldungen(Meet& meet, const Schreibrecht& recht, QWidget* parent = nullptr);
    void Scalieren();

    // State (see the working copies for TauschWK and LaufAnfang).
    bool viaSchalterOK = false;
    bool OKEin = false;
    bool DlgIsChanged = false;
    char SortierungKlemmbrett = 0;

    void WkNrChange();
    void W_hochClick();
    void W_runterClick();
    void LiesWkNr();
    void LaufNrChange();
    void L_hochClick();
    void L_runterClick();
    void LiesLaufNr();
    void LaufUeberblickClick();
    void LaufUeberblickDblClick();
    void KlemmbrettClick();
    void KlemmbrettDblClick();
    void SchalterAnsKlemmbrettClick(bool vomSchalter = true);
    void SchalterAlleAnsKlemmbrettClick();
    void SchalterAufBahnClick();
    void SchalterAlleAufBahnClick();
    void SchalterAuswahlAufBahnClick();
    void SchalterSortierenClick();
    void SchalterMeldezeitClick();
    void SchalterJgClick();
    void SchalterRueckgaengigClick();
    void SchalterEinfuegenClick();
    void SchalterLoeschenClick();
    void SchalterOKClick();
    void SchalterAbbruchClick();
    void HelpBtnClick();

    Tauschkopien& kopien() { return kopien_; }

    QComboBox* WkNr = nullptr;
    QToolButton* W_hoch = nullptr;
    QToolButton* W_runter = nullptr;
    QComboBox* LaufNr = nullptr;
    QToolButton* L_hoch = nullptr;
    QToolButton* L_runter = nullptr;
    TTabListBox* LaufUeberblick = nullptr;
    QGroupBox* GruppeKlemmbrett = nullptr;
    TTabListBox* Klemmbrett = nullptr;
    QPushButton* SchalterEinfuegen = nullptr;
    QPushButton* SchalterLoeschen = nullptr;
    QPushButton* SchalterSortieren = nullptr;
    QPushButton* SchalterRueckgaengig = nullptr;
    QPushButton* SchalterAnsKlemmbrett = nullptr;
    QPushButton* SchalterAlleAnsKlemmbrett = nullptr;
    QPushButton* SchalterAufBahn = nullptr;
    QPushButton* SchalterAuswahlAufBahn = nullptr;
    QPushButton* SchalterAlleAufBahn = nullptr;
    QPushButton* SchalterMeldezeit = nullptr;
    QPushButton* SchalterJg = nullptr;
    QGroupBox* GruppeSpeichern = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;

    // The heat view and the clipboard as they were when the heat was read (undo).
    QStringList LaufUeberblickDefault;
    QStringList KlemmbrettDefault;

    // Abbruch and Escape: the working copies are discarded.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();
    bool LaufSpeichern();
    void SetzeSchalterAlleAufBahn();
    void SetzeSchalterAuswahlAufBahn();
    void SetzeSchalterAlleAnsKlemmbrett();
    void AktiviereSortierSchalter();
    void okRegel();
    void geaendert();
    void setzeLaufZeilen(const QStringList& zeilen);
    void setzeKlemmbrett(const QStringList& zeilen);
    QStringList laufZeilen() const;
    QStringList klemmbrettZeilen() const;
    int leerePlaetze() const;
    void zeigeSortierBilder();
    void ladeNamen();
    void kopienWeg();
    // The selected clipboard entry lowest in the list.
    QListWidgetItem* letzteGewaehlte() const;

    Meet& meet_;
    Tauschkopien kopien_;
    bool aktiviert_ = false;
    int gezeigterWk_ = -1;
    int gezeigterLauf_ = -1;
    Satzliste<Namensatz> namen_;
    Satzliste<Vereinssatz> vereine_;
};

} // namespace wellar
