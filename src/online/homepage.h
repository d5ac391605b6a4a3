// The meet homepage folder Export/Kiosk: the kiosk's fixed pages copied from the
// data folder's Tools/Kiosk, its sub-folders, the meet's link folders pointed at
// them, and the export commands run one after another with the homepage marker.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

#include <QDialog>

namespace wellar {

class Meet;

struct HomepageAuswahl {
    bool Meldungsliste = false;
    bool Meldeergebnis = true;
    bool Protokoll = true;
    bool MeldezahlProAbschnitt = false;  // else "komplett"
    bool Teilnehmerlisten = true;
    bool Kampfgericht = false;
};

// The marker of the event sequence step: "#HP#" + "ML#", "ME#", "PR#", "MZ#", "KR#".
QString wettkampffolgeMarke(const HomepageAuswahl& a);

struct HomepageUmgebung {
    QString datenOrdner;  // holds Tools/Kiosk
    Meet* meet = nullptr;
    // Runs a main-window command (handler, sender item); false when it is not available.
    std::function<bool(const QString& handler, const QString& sender)> befehl;
};

// One step as the export commands see it: export folder = the homepage folder, HTML
// output on and the marker set; afterwards all three are put back, also when the
// step throws or its dialog was cancelled.
void homepageSchritt(const QString& homepageOrdner, const QString& marke, const std::function<void()>& schritt);

// The files of Tools/Kiosk into the homepage folder (made, one level, when missing;
// MeetIoError when it cannot be). Names of files that could not be copied are
// returned.
QStringList Kopiere_Grundstruktur(const QString& datenOrdner, const QString& homepageOrdner);
// Sub-folders (MeetIoError when one cannot be made), link folders in VERANST.OPT,
// the moves and the copy of dummy.htm.
void Erstelle_Unterordner(Meet& meet, const QString& homepageOrdner);

// All steps in order.
void sammleHomepage(const HomepageUmgebung& u, const HomepageAuswahl& a);

class THomepageSammlung : public QDialog {
    Q_OBJECT
public:
    explicit THomepageSammlung(HomepageUmgebung umgebung, QWidget* parent = nullptr);
    void Scalieren();
    void SchalterOKClick();
    HomepageAuswahl auswahl() const;

    QCheckBox* CheckGrundstruktur = nullptr;
    QCheckBox* CheckWettkampffolge = nullptr;
    QCheckBox* CheckMeldungsliste = nullptr;
    QCheckBox* CheckMeldeergebnis = nullptr;
    QCheckBox* CheckProtokoll = nullptr;
    QCheckBox* CheckZahlDerMeldungen = nullptr;
    QRadioButton* RadioKomplett = nullptr;
    QRadioButton* RadioProAbschnitt = nullptr;
    QCheckBox* CheckTeilnehmerlisten = nullptr;
    QCheckBox* CheckMedaillenspiegel = nullptr;
    QCheckBox* CheckKampfgericht = nullptr;
    QLabel* LabelOrdner = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;

    // The help button runs "Homepage einrichten".
    std::function<void()> hilfe;

private:
    HomepageUmgebung u_;
};

} // namespace wellar
