// Dialog "archivierte Vereinsnamen": edits or deletes one entry of the club archive.
//
//   TarchivierteVereinsnamen d(ctx, parent);
//   d.Scalieren();
//   d.SatzNr = nr;        // the entry to edit
//   d.exec();             // writes the archive itself; list it again afterwards
#pragma once

#include "wertfeld.h"

#include "vereinsarchiv.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace wellar {

struct ProgramContext;

class TarchivierteVereinsnamen : public QDialog {
    Q_OBJECT
public:
    explicit TarchivierteVereinsnamen(const ProgramContext& ctx, QWidget* parent = nullptr);
    void Scalieren();

    int SatzNr = 0;

    void FormActivate();
    // OK needs the six texts, or " Datenstamm löschen " checked.
    void SetzeOK();
    void SchalterOKClick();

    QGroupBox* GruppeSpeichern = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterCancel = nullptr;
    QLineEdit* VBezeichnung = nullptr;
    QLineEdit* VLangname = nullptr;
    QLineEdit* VOrt = nullptr;
    ui::Wertfeld* VKennziffer = nullptr;
    QLineEdit* VArchiv = nullptr;
    QComboBox* Verband = nullptr;
    QCheckBox* CheckLoeschen = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    const ProgramContext& ctx_;
    Vereinsarchivdaten VereinsarchivAngaben;
    // Fills the form from `gelesen_`.
    void zeigeGelesenen();
    // The record as the form was filled from it: OK writes only over this.
    Vereinsarchivsatz gelesen_{};
};

} // namespace wellar
