// Small modal dialogs of an import: the code page of a DOS file (also the seeding's
// four-lane question), an event whose title differs between meet and file, one
// file out of an unpacked archive, and the scoring group of a relay team.
#pragma once

#include "importfrager.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace wellar {

class Meet;

class TBestimmeZeichensatz : public QDialog {
    Q_OBJECT
public:
    explicit TBestimmeZeichensatz(QWidget* parent = nullptr);
    void Scalieren();
    QGroupBox* GruppeOk = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Anzeige437 = nullptr;
    QLabel* Anzeige850 = nullptr;
    QRadioButton* Radio437 = nullptr;
    QRadioButton* Radio850 = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override {}  // only OK leaves the dialog
};

// The code page of a line of a DOS file: true for 437, false for 850.
bool frageZeichensatz(QWidget* eltern, const QString& als437, const QString& als850);

class TFehlerInWkTitel : public QDialog {
    Q_OBJECT
public:
    explicit TFehlerInWkTitel(QWidget* parent = nullptr);
    void Scalieren();
    // Fills the memo's third line and both sides.
    void zeige(const TitelAbweichung& a);
    QPlainTextEdit* Memo1 = nullptr;
    QLabel *AnzeigeWKTitelV = nullptr, *AnzeigeAbschnittV = nullptr, *AnzeigeDatumV = nullptr,
           *AnzeigeGeschlechtV = nullptr;
    QLabel *AnzeigeWKTitelD = nullptr, *AnzeigeAbschnittD = nullptr, *AnzeigeDatumD = nullptr,
           *AnzeigeGeschlechtD = nullptr;
    QPushButton* SchalterJa = nullptr;
    QPushButton* SchalterNein = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void reject() override {}
};

// Result of TFehlerInWkTitel: Ja takes the event's entries.
inline constexpr int kErgebnisJa = 6;
inline constexpr int kErgebnisNein = 7;

class TAbfrage_Dlg : public QDialog {
    Q_OBJECT
public:
    TAbfrage_Dlg(const QStringList& aktuell, const QStringList& veraltet, QWidget* parent = nullptr);
    void Scalieren();
    // The chosen file: the current list's selection, else the outdated list's.
    QString gewaehlt() const;
    QListWidget* ListBox_aktuell = nullptr;
    QListWidget* ListBox_veraltet = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;

private:
    void pruefeOK();
};

// Files of an archive: .DSV7 and .LEF count as the current standard, the others as
// outdated. The index in `namen` of the file picked, -1 when cancelled.
int waehleArchivDatei(QWidget* eltern, const QStringList& namen);

class TBestimmeStaffelwertung : public QDialog {
    Q_OBJECT
public:
    TBestimmeStaffelwertung(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();
    void Vorbereiten(int prWK, int prSatzNr, const QString& Name);
    void ComboWertungenChange();
    QLabel *Meldedaten_DSV = nullptr, *Meldedaten_LENEX_1 = nullptr, *Meldedaten_LENEX_2 = nullptr,
           *Meldedaten_LENEX_3 = nullptr, *Meldedaten_LENEX_F = nullptr;
    QComboBox* ComboWertungen = nullptr;
    QPushButton* OKBtn = nullptr;
    QString gewaehlterJahrgang;

protected:
    void reject() override {}

private:
    Meet& meet_;
    int StJ_WK = 0;
    QList<int> slots_;  // scoring slot of each entry after " keine Angabe"
};

} // namespace wellar
