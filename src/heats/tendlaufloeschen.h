// Dialog "Endlauf-Teilnehmer löschen / abmelden": the not yet swum entries of an
// event twice, once to withdraw them and once to delete them.
#pragma once

#include "endlaufloeschen.h"

#include <QDialog>
#include <QStringList>

#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidgetItem;
class QPushButton;

namespace wellar {

class Meet;
class TTabListBox;

class TEndlaufLoeschen : public QDialog {
    Q_OBJECT
public:
    explicit TEndlaufLoeschen(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    char SortierungAbmelden = 'a';
    char SortierungLoeschen = 'a';

    void vonWKChange();
    void SetzeListeVon(char Liste);
    // Option 1 withdraws, 0 deletes the marked entries, each only over the entry as
    // its list showed it; a refused one is named for the message after OK.
    void LoescheAusgewaehlteEintraege(int Option);
    bool DoppeltMarkiert(char ausListe, const QString& EintragNr) const;
    void ListeVonAbmeldenClick();
    void ListeVonLoeschenClick();
    void SchalterOKClick();

    QComboBox* vonWK = nullptr;
    QGroupBox* GruppeListen = nullptr;
    TTabListBox* ListeVonAbmelden = nullptr;
    TTabListBox* ListeVonLoeschen = nullptr;
    QPushButton* SchalterTeilnehmerAbmelden = nullptr;
    QPushButton* SchalterJgAbmelden = nullptr;
    QPushButton* SchalterMeldezeitAbmelden = nullptr;
    QPushButton* SchalterTeilnehmerLoeschen = nullptr;
    QPushButton* SchalterJgLoeschen = nullptr;
    QPushButton* SchalterMeldezeitLoeschen = nullptr;
    QLabel* BeiOKRest = nullptr;
    QLabel* KeineTeilnehmer = nullptr;
    QLabel* LabelKeinVorlauf = nullptr;
    QLabel* LabelOK = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();
    void listeGeklickt(TTabListBox* liste, TTabListBox* andere, QListWidgetItem* zeile);
    void sortierKlick(char Liste, char steigend);

    Meet& meet_;
    bool aktiviert_ = false;
    // The entries each list shows, as read when it was filled.
    std::vector<OffeneMeldung> gelesenAbmelden_, gelesenLoeschen_;
    QStringList nichtGespeichert_;
};

} // namespace wellar
