// Dialog "Kampfrichter": the judges of one club at a time (name, licence group,
// club, alternative club, the sections they can be deployed in, remarks); new
// judges, changes and deletions go into Kari.dat.
//
// In its archive mode (Archiv) the same form edits one archived judge handed in
// by the archive manager and writes nothing itself: the caller reads the controls
// and AngabenGeaendert back (ArchivErgebnis).
#pragma once

#include "kampfrichterdaten.h"

#include "people/kampfrichterarchivhaken.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace wellar {

class TVereinsFilter;

class TKampfrichterDlg : public QDialog {
    Q_OBJECT
public:
    TKampfrichterDlg(Meet& meet, QWidget* parent = nullptr);
    ~TKampfrichterDlg() override;
    void Scalieren();
    void FormActivate();

    QString VorgabeVerein, VorgabeName;
    bool Archiv = false;
    bool AngabenGeaendert = false;
    int VereinNr = 0, KampfrichterNr = 0;
    // The shown judge as read: a save writes over it only.
    Kampfrichtersatz gelesenerKampfrichter{};

    // Archive mode: fills the controls the way the archive manager hands the judge in
    // (after Scalieren, before FormActivate), and reads them back after the dialog.
    void ArchivVorgaben(const KampfrichterArchivVorgabe& v);
    KampfrichterArchivErgebnis ArchivErgebnis() const;

    void VereineChange();
    void VereineFilternClick();
    void ComboKampfrichterChange();
    bool AngabenSpeichern();
    void SchalterLoeschenClick();

    QGroupBox *GruppeVerein = nullptr, *GruppeKampfrichter = nullptr, *GruppeDaten = nullptr, *GruppeBemerkungen = nullptr;
    QComboBox *Vereine = nullptr, *ComboKampfrichter = nullptr, *ComboGruppe = nullptr, *ComboVerein = nullptr;
    QToolButton* VereineFiltern = nullptr;
    QLineEdit *EditName = nullptr, *EditAlternativVerein = nullptr;
    QLabel *LabelName = nullptr, *LabelAlternativVerein = nullptr, *LabelEinsaetze = nullptr;
    QListWidget* Einsaetze = nullptr;
    QLabel* AbschnittLabel = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* PanelHinweis = nullptr;
    QPushButton *SchalterLoeschen = nullptr, *SchalterAlle = nullptr, *SchalterKeine = nullptr, *SchalterInvertieren = nullptr,
                *SchalterEnde = nullptr, *HelpBtn = nullptr;

protected:
    void reject() override;

private:
    void SetzeVereinsliste();
    void SetzeComboKampfrichter();
    void SetzeKampfrichterAngaben();
    void ZeigeZahlEinsaetze();
    void geaendert();
    void zeigeGruppen(bool an);
    int vereinAusText(const QString& t) const;

    Meet& meet_;
    TVereinsFilter* filter_ = nullptr;
    std::vector<Vereinssatz> vereine_;
    QList<QPair<int, QString>> richter_;
    int vereinTag_ = -1, richterTag_ = -1;
    bool fuellt_ = false;
};

// Runs the dialog in its archive mode for one archived judge.
KampfrichterArchivErgebnis bearbeiteArchivKampfrichter(Meet& meet, QWidget* eltern, const KampfrichterArchivVorgabe& v);

} // namespace wellar
