// The panel "AK-Teilnehmer": marks rows of a dialog's source list by scoring category
// or year range, optionally only for chosen handicap classes, up to a count.
#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <set>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QGroupBox;

namespace wellar {

class Meet;

class TAKTeilnehmer : public QWidget {
    Q_OBJECT
public:
    // Finals take-over (value column 5, duplicate test, closes after a run) or
    // open-water heats (value column 6, stays on).
    enum class Modus { Endlauf, Freiwasser };

    TAKTeilnehmer(Meet& meet, Modus modus, QWidget* parent = nullptr);

    // What the host dialog provides.
    QListWidget* ListeVon = nullptr;
    std::function<void()> listeKlick;
    std::function<int()> quellWk;
    std::function<int()> zielWk;
    bool rangliste = false;
    // Template numbers of the ranking's categories (99 entries, "-1" unused).
    QStringList RanglistWertungen;
    // Start value of FeldAnzahl in the finals dialog (the meet's lanes).
    int standardAnzahl = 8;

    void SetzeListBoxWertungen();
    void SetzeListeHandicaps();
    void SchalterAKauswaehlenClick();
    void CheckAKTeilnehmerClick();
    void RadioAKClick();
    void CheckHandicapClick();
    bool FeldAeltesterExit();
    bool FeldJuengsterExit();
    void FeldAnzahlChange();

    QCheckBox* CheckAKTeilnehmer = nullptr;
    QGroupBox* PanelRadios = nullptr;
    QRadioButton* RadioAKProtokoll = nullptr;
    QRadioButton* RadioAKmanuell = nullptr;
    QListWidget* ListBoxWertungen = nullptr;
    QPushButton* SchalterAKAlle = nullptr;
    QPushButton* SchalterAKKeine = nullptr;
    QPushButton* SchalterAKInvertieren = nullptr;
    QLabel* LabelAeltester = nullptr;
    QLabel* LabelJuengster = nullptr;
    QLineEdit* FeldAeltester = nullptr;
    QLineEdit* FeldJuengster = nullptr;
    QLabel* TAnzahl = nullptr;
    QSpinBox* FeldAnzahl = nullptr;
    QPushButton* SchalterAKauswaehlen = nullptr;
    QLabel* LabelAuswahl = nullptr;
    QCheckBox* CheckHandicap = nullptr;
    QSpinBox* SpinHandicap = nullptr;
    QListWidget* ListBoxHandicaps = nullptr;
    QPushButton* SchalterHandicapsAlle = nullptr;
    QPushButton* SchalterHandicapsKeine = nullptr;
    QPushButton* SchalterHandicapsInvertieren = nullptr;
    QCheckBox* CheckDoppelte = nullptr;

private:
    int nameDerZeile(const QString& zeile, bool& ok) const;
    // `imZiel`: the persons entered in the target event, read at the first double check
    // of a pass over the rows and kept for the rest of it.
    bool zusatzpruefung(int zeile, std::optional<std::set<int>>& imZiel);

    Meet& meet_;
    Modus modus_;
};

} // namespace wellar
