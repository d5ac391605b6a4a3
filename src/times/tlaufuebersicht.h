// Dialog "Eingabe der Endzeiten (Laufübersicht)": the times of a heat (or of one
// lane across the heats) are typed, checked lane by lane and saved under the
// heat's lock. The logic lives in Laufuebersicht; this form mirrors it.
#pragma once

#include "wertfeld.h"

#include "laufuebersicht.h"
#include "rundenpruefung.h"
#include "zeiteingabe.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>

#include <array>
#include <memory>
#include <optional>
#include <tuple>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace wellar {

class TAuswahlAktiver;
class TKorrekturMeldung;
class TTabListBox;

// The widest text the final-time column of a pool heat shows (a disqualified lane
// with a finish-judge mark).
inline const QString kBreitesteEndzeitspalte = QStringLiteral("59:59,99 ZE 9 disqu.");

class TLaufUebersicht : public QDialog {
    Q_OBJECT
public:
    explicit TLaufUebersicht(Meet& meet, QWidget* parent = nullptr);
    ~TLaufUebersicht() override;
    void Scalieren();

    // Set by the opening command before the dialog is shown.
    bool EinzelneBahnen = false;
    TKorrekturMeldung* korrektur = nullptr;
    TAuswahlAktiver* auswahl = nullptr;

    int DlgWK = 0;
    int DlgLauf = 0;
    bool BereichZwischenzeiten = false;
    bool automatischerWechsel = false;
    bool AusgangStop = false;
    bool DialogAbbruch = false;
    bool DialogGeaendert = false;
    QString FixierteBahn;
    bool AktivierungLaeuft = false;
    int EintragIndex = 0;
    QString VereinsVorgabe;

    Laufuebersicht* logik() { return lu_.get(); }

    void WkNrChange(bool vonBenutzer);
    void LaufNrChange();
    bool LiesWkNr();
    bool LiesLaufNr(bool Pruefung_Gleichmaessigkeit);
    void SetzeEinlaufLabel(bool Pruefung_Gleichmaessigkeit);
    void naechsterLaufClick();
    void letzterLaufClick();
    void SchalterAbbruchClick();
    void SchalterOKClick();
    bool VorherSpeichern();
    bool LaufSpeichern();
    void Pruefe_HTMLFTP();
    void LaufUeberblickClick();
    void LaufUeberblickDblClick();
    void ZeigeGewaehlteAngaben();
    void KorrigiereEintrag(int EintragNr);
    void SchalterZuweisenClick();
    void SchalterOptionenClick();
    void SchalterNamenwechselClick();
    void ZEEntscheidClick();
    void SchalterAutomatikClick();
    void SchalterLoeschenClick();
    void BahnFixierenClick();

    QGroupBox *GruppeWK = nullptr, *GruppeWkTitel = nullptr, *GruppeLauf = nullptr, *GruppeEinlauf = nullptr,
              *GruppeZeiten = nullptr, *GruppeZwischenzeiten = nullptr, *GruppeEndzeit = nullptr, *GruppeDisqu = nullptr,
              *GruppeAutomatik = nullptr, *GruppeLoeschen = nullptr, *GruppeAutomatismen = nullptr, *GruppeOK = nullptr;
    QComboBox *WKNr = nullptr, *LaufNr = nullptr;
    QLabel *TextLauf = nullptr, *Label2 = nullptr;
    QPushButton *letzterLauf = nullptr, *naechsterLauf = nullptr;
    QFrame* Panel1 = nullptr;
    QCheckBox* BahnFixieren = nullptr;
    std::array<QLabel*, 4> Titelanzeige{};
    TTabListBox* LaufUeberblick = nullptr;
    QLabel* EinlaufLabel = nullptr;
    QPushButton* ZEEntscheid = nullptr;
    std::array<ui::Wertfeld*, 30> ZZeit{};
    std::array<QLabel*, 30> TZeit{};
    QToolButton *ZwischenzeitEinfuegen = nullptr, *ZwischenzeitLoeschen = nullptr;
    ui::Wertfeld *EZeit = nullptr, *ZE = nullptr;
    QLabel *TZE = nullptr, *LabelStorno = nullptr;
    QPushButton *SchalterZuweisen = nullptr, *SchalterOptionen = nullptr, *SchalterNamenwechsel = nullptr;
    QLabel *ImageDisqu = nullptr, *ImageNaSt = nullptr, *ImageAbmeldung = nullptr, *ImageAufgabe = nullptr;
    QPushButton *SchalterAutomatik = nullptr, *SchalterLoeschen = nullptr;
    QCheckBox *CheckSofortSortieren = nullptr, *CheckHTMLFTP = nullptr;
    QPushButton *SchalterOK = nullptr, *SchalterAbbruch = nullptr, *HelpBtn = nullptr;
    QLabel* Panel_Datensicherung = nullptr;
    // Lap evenness check: the warning under the lane list, the missing-split
    // pictures, the button of the diagnosis and its grid from the last check.
    QLabel *KonstanzFehler = nullptr, *WarnungFehlendeZwischenzeiten1 = nullptr, *WarnungFehlendeZwischenzeiten2 = nullptr;
    QPushButton* Diagnoseschalter = nullptr;
    Diagnosetabelle diagnoseTabelle;

public slots:
    void reject() override { SchalterAbbruchClick(); }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void FormActivate();
    // Tab stops of the lane list and the widths of the list and the time fields.
    void setzeMasse();
    // The column captions over the lane list, and lines with every text its columns show.
    QString kopfzeile() const;
    QStringList spaltenMuster() const;
    void versteckeLaufgruppen();
    void merkeStand();
    void zeigeLaufLeer();
    int zeile() const;
    bool naechsteBahn();
    void sortierenUndDrucken(bool weiter);
    void storniere(QLineEdit* feld);
    Laufzeitfeld feldart(QLineEdit* feld) const;
    void betreteFeld(QLineEdit* feld);
    // False when the field keeps the focus (input incomplete or invalid).
    bool verlasseFeld(QLineEdit* feld);
    bool beendeBearbeitung();
    // Focus to a time field, entered even where its window is not active yet.
    void fokusInsFeld(QLineEdit* feld);
    void setzeFeldtext(QLineEdit* feld, const QString& text);
    void alsLaufzeitfeld(ui::Wertfeld* feld);
    void geaendert();
    // Whether the fields hold what was typed for the lane shown and not assigned.
    bool eingabeOffen() const;
    // The one door of every way out of the lane shown (another lane, another heat or
    // event, "weite&r", "zur&ück", "&Ende", the actions that show the heat's lanes
    // anew): a time field whose text was refused goes back to the lane's value; times
    // typed and not assigned are assigned only on the user's "Ja" to one question and
    // dropped otherwise, or when assigning them is refused. The way out goes on.
    void verlasseBahn();
    // A press or shortcut on a control that leaves the lane shown: the time field in
    // editing is left first, and a text it refuses goes back to the lane's value, so the
    // refused text never holds the user (the window's fields would keep the press).
    bool istAusweg(QObject* ziel, QEvent* e) const;
    void vorAusweg();
    // The field shows the lane's value again, its visit ended.
    void verwirfFeld(QLineEdit* feld);
    // All time fields show the lane's values again.
    void zeigeGespeicherteZeiten();
    // A refusal's message is answered: keys typed before it were meant for the step it
    // refused and are dropped.
    void nachAbweisung();
    // Refused: the field to correct gets the focus when `fokusBeiAbweisung`.
    Zuweisung weiseZu(int zeile, bool fokusBeiAbweisung = true);
    // The splits, the final time and the finish-judge mark as the field kinds let them
    // be taken; none when a field refused its text (it has the focus then).
    std::optional<std::tuple<std::array<QString, 30>, QString, QString>> zeitwerte();
    void bleibeAufLauf(int wk, int lauf);
    // Whether a press on the window is the end of a double-click that entered a time
    // field (taken before it reaches the list).
    bool endeEinesDoppelklicks(const QMouseEvent& m);
    // The frame around "weite&r" that shows the way on after the last lane.
    void rahmeWeiter(bool an);

    Meet& meet_;
    std::unique_ptr<Laufuebersicht> lu_;
    bool aktiviert_ = false;
    QLineEdit* inBearbeitung_ = nullptr;
    int gezeigteZeile_ = -1;  // the lane whose times the fields show
    QString eingangsText_;    // the field in editing as entered, when it showed the lane's value (else null)
    bool eingabeVerworfen_ = false;  // a storno typed with "-": the fields hold nothing to assign
    // The last double-click on the lane list (its row and the window system's time) and
    // the release of a press taken as its end.
    int doppelklickZeile_ = -1;
    ulong doppelklickZeit_ = 0;
    bool freigabeSchlucken_ = false;
    bool stornoVerlangt_ = false;  // the next assigning is a storno typed with "-"
    QScrollArea* zwischenzeitenBox_ = nullptr;
    std::unique_ptr<QObject> auswegfilter_;
    QPointer<QLineEdit> abgewiesen_;  // the time field whose text its leave step refused last
};

} // namespace wellar
