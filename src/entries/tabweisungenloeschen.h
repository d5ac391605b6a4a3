// Dialog "Löschen abzuweisender Meldungen": deletes chosen rejection marks, or
// every rejected entry and then the marks. Runs under the meet lock.
#pragma once

#include "meet.h"

#include <QDialog>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace wellar {

class TTabListBox;

class TAbweisungen_loeschen : public QDialog {
    Q_OBJECT
public:
    explicit TAbweisungen_loeschen(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();
    int exec() override;

    bool Vermerk_loeschen = false;
    bool Meldung_loeschen = false;

    void SetzeNamenListe();
    void NamenListeClick();
    void SchalterOKClick();

    TTabListBox* NamenListe = nullptr;
    QPlainTextEdit* KeineTeilnehmer = nullptr;
    QGroupBox* GruppeOK = nullptr;
    QPushButton *SchalterOK = nullptr, *SchalterAbbruch = nullptr, *SchalterHilfe = nullptr;

private:
    Meet& meet_;
};

} // namespace wellar
