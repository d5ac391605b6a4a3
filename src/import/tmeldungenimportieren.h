// Dialog "Meldungen importieren" / "Ergebnisse importieren" / "Wettkampffolge
// importieren": the file choice and the OK that runs the import. It answers the
// import's questions (club of the file, differing event titles, handicap
// assignment, one file of an archive).
#pragma once

#include "dsvdatei.h"
#include "importfrager.h"
#include "lenexdokument.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace wellar::ui {
class Fortschrittsanzeige;
}

namespace wellar {

class Meet;

// The setting "move imported files to erledigt": ticked at every program start,
// kept for the program run only.
bool& importErledigtEinstellung();

class TMeldungenImportieren : public QDialog, public ImportFrager {
    Q_OBJECT
public:
    TMeldungenImportieren(Meet& meet, QWidget* parent = nullptr);
    ~TMeldungenImportieren() override;
    // 'M' entries, 'E' results, 'W' announcement; set before Scalieren.
    char Variante = 'M';
    void Scalieren();

    // Takes a file (as the file dialog would); false when it was refused.
    bool waehleDatei(const QString& pfad);
    void SchalterDateiLangnameClick();
    void SchalterOKClick();
    void CheckPlatzhalterClick();
    // Kind of the chosen file: 'D' DSV 6/7, 'L' LENEX, 'd' classic DSV.
    char DSV_Lenex = 'D';
    // True after a run that read something (the menu command then checks the data).
    bool eingelesen() const { return eingelesen_; }

    VereinsAntwort verein(const ImportVerein& angaben) override;
    bool titelAbweichungUebernehmen(const TitelAbweichung& a) override;
    bool handicapZuordnung(Meet& meet) override;
    int archivDatei(const QStringList& namen) override;
    QString staffelwertung(int wk, int satzNr, const QString& name) override;
    bool zeichensatz437(const QString& als437, const QString& als850) override;
    int familienname(const QString& vorgabe, QString& familienname) override;
    // The progress dialog of the run, made at its first step.
    bool fortschritt(int schritt, int gesamt, bool abbrechbar) override;
    void fortschrittEnde() override;
    ui::Fortschrittsanzeige* fortschrittsanzeige() const { return fortschrittsanzeige_.get(); }

    QGroupBox* Gruppe = nullptr;
    QLabel* AnzeigeVeranstaltung = nullptr;
    QLabel* AnzeigeOrt = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* AnzeigeVerein = nullptr;
    QPushButton* SchalterDateiLangname = nullptr;
    QCheckBox* CheckPlatzhalter = nullptr;
    QCheckBox* CheckNurStaffelteilnehmer = nullptr;
    QCheckBox* CheckErledigt = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();
    void ohneDatei();
    Meet& meet_;
    QString datei_;
    std::unique_ptr<LenexDokument> lenex_;
    std::unique_ptr<DsvDatei> dsv_;
    bool waehleDsvDatei(const QString& pfad);
    bool eingelesen_ = false;
    std::unique_ptr<ui::Fortschrittsanzeige> fortschrittsanzeige_;
};

} // namespace wellar
