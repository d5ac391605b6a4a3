// The export part of the protocol dialog: file kind, character set, HTML options
// (FTP upload, colours, banner, one page per event, links) and the export branch of
// the job, which writes the text file or the HTML pages and hands them to the upload.
#pragma once

#include "protokollexport.h"
#include "protokolljob.h"

#include "farbfeld.h"

#include <QColor>
#include <QWidget>

#include <functional>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace wellar {

class TAusdruckProtokoll;

class ProtokollExportTeil : public QWidget {
    Q_OBJECT
public:
    ProtokollExportTeil(TAusdruckProtokoll& dialog, Meet& meet, Druckauftraege& auftraege);

    // The activation of the export mode: defaults from the settings and the main window.
    void aktiviere();
    // The export branch of the job for the range and options of the dialog.
    void exportiere(const ProtokollOptionen& o, const ProtokollAuftrag& a);

    void GruppeDateiArtClick();
    void CheckHTMLeinzelneWKClick();
    void VarudEVAVidozedClick();
    bool html() const;

    // The save dialog (file name or empty), the upload of the written pages and the
    // main window's automatic FTP start.
    std::function<QString(const QString& vorschlag, const QString& filter)> speichernDialog;
    std::function<void(const QStringList& dateien)> StartFtpUpload;
    std::function<bool()> automFtpStart;

    QGroupBox* GruppeDateiArt = nullptr;
    QRadioButton* RadioTXT = nullptr;
    QRadioButton* RadioHTML = nullptr;
    QFrame* RahmenDSV = nullptr;
    QGroupBox* GruppeZeichensatz = nullptr;
    QRadioButton* RadioAnsi = nullptr;
    QRadioButton* RadioASCII437 = nullptr;
    QRadioButton* RadioASCII850 = nullptr;
    QGroupBox* GruppeHTML = nullptr;
    QCheckBox* CheckFTP = nullptr;
    QFrame* ShapeHintergrund = nullptr;
    QPushButton* SchalterHTMLHintergrund = nullptr;
    QCheckBox* VarudEVAVidozed = nullptr;
    QLabel* LabelBanner = nullptr;
    QFrame* ShapeBanner = nullptr;
    QPushButton* SchalterBannerHintergrund = nullptr;
    QCheckBox* CheckHTMLeinzelneWK = nullptr;
    QCheckBox* CheckVerlinken = nullptr;
    QStringList FTPListe;

private:
    TAusdruckProtokoll* dialog_;
    Meet* meet_;
    Druckauftraege* auftraege_;
};

// Whether any event still has a swim-off file (MeldungN.): the export is refused then.
bool NachschwimmerDateiVorhanden(const Meet& meet);
inline const QString kNachschwimmerNichtEingearbeitet =
    QStringLiteral("Es wurden noch nicht alle Nachschwimmer eingearbeitet.\n\nAusdruck nicht möglich !");

} // namespace wellar
