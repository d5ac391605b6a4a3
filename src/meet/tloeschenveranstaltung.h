// Dialog "Löschen der Veranstaltung": how much of the selected meet goes (start
// numbers, entries, swimmers, clubs or the whole meet). The caller fills the meet's
// name, place and folder, shows it modally and reads NeueVeranstaltungOK,
// LoescheKomplett, umfang() and CheckOrdnerLeeren.
#pragma once

#include "veranstaltungsverwaltung.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace wellar::meet {

class TLoeschenVeranstaltung : public QDialog {
    Q_OBJECT
public:
    explicit TLoeschenVeranstaltung(QWidget* parent = nullptr);
    void Scalieren();

    // The meet shown; an open-water meet offers " nur Startnummern löschen ".
    void vorbereiten(const QString& name, const QString& ort, const QString& ordnerPfad, bool freiwasser);

    bool NeueVeranstaltungOK = false;
    bool LoescheKomplett = false;
    bool viaSchalterOK = false;

    LoeschUmfang umfang() const;

    void GroupBox2Click();

    QLabel* LoescheVeranstaltung = nullptr;
    QLabel* LoescheOrt = nullptr;
    QLabel* LoescheOrdner = nullptr;
    QRadioButton* StartnummernLoeschen = nullptr;
    QRadioButton* MeldungenLoeschen = nullptr;
    QRadioButton* NamenLoeschen = nullptr;
    QRadioButton* VereineLoeschen = nullptr;
    QRadioButton* LoeschenKomplett = nullptr;
    QCheckBox* CheckOrdnerLeeren = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

public slots:
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();
    bool freiwasser_ = false;
};

} // namespace wellar::meet
