// The dialogs that live as long as the program, hidden until their commands show
// them. Their content arrives with the subsystems that own them (upload, judges' option
// question); here they exist with their captions so that the
// start-up can create and scale them. The print progress dialog TAbortDlg is the
// print kit's.
#pragma once

#include "online/tftp_upload.h"
#include "print/tabortdlg.h"

#include <QDialog>

namespace wellar {

class TAbfrage_Optionen : public QDialog {
    Q_OBJECT
public:
    explicit TAbfrage_Optionen(QWidget* parent = nullptr);
    void Scalieren();
};

} // namespace wellar
