// Dialog "Teilnehmer am Zwischen- / Endlauf": qualifiers of a preliminary's protocol or
// of a ranking become entries of a semi-final or final event.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace wellar {

class Meet;
class TAKTeilnehmer;
class TTabListBox;

class TTeilnehmerEndlauf : public QDialog {
    Q_OBJECT
public:
    explicit TTeilnehmerEndlauf(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    int16_t vonWkInt = 1;
    int16_t nachWkInt = 1;
    bool viaSchalterOK = false;
    bool ChangeSperre = false;
    // Set by the caller before Scalieren: the source is Export/RangEndl.txt.
    bool ausRangliste = false;

    void SetzeListeVon();
    void SetzeListeNach();
    // 1 Ja/Nein handled (or nothing marked), 2 "Abbruch".
    int AbfrageUebernehmen(int neuVon, int neuNach);
    void UebernehmeAusgewaehlteEintraege();
    void vonWKChange();
    void NachWKChange();
    void ListeVonClick();
    void SchalterOKClick();
    void RadioMeldezeitenClick();

    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label7 = nullptr;
    QComboBox* vonWK = nullptr;
    QComboBox* nachWK = nullptr;
    TTabListBox* ListeVon = nullptr;
    TTabListBox* ListeNach = nullptr;
    QLabel* Ausgewaehlt = nullptr;
    QLabel* BisherigeTeilnehmer = nullptr;
    QLabel* KeineTeilnehmer = nullptr;
    QLabel* LabelZielzeit = nullptr;
    QGroupBox* GruppeOptionen = nullptr;
    QRadioButton* RadioMeldezeiten = nullptr;
    QRadioButton* RadioEndzeiten = nullptr;
    QCheckBox* CheckQuelleLoeschen = nullptr;
    QCheckBox* nurAngetreten = nullptr;
    TAKTeilnehmer* Panel = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void FormActivate();

    Meet& meet_;
    bool aktiviert_ = false;
};

} // namespace wellar
