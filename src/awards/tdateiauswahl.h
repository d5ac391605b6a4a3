// Dialog "Datei-Auswahl": a certificate ('U') or medal ('M') data file to print
// from, or the banner picture ('W') that the page frame prints at the foot of
// every page (Werbung.Dat of the meet, pictures in the data folder's "Werbung").
#pragma once

#include "meet.h"

#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace wellar {

inline const QString kWerbungDat = QStringLiteral("Werbung.Dat");

// Every '\' or '/' written as " \ " so that a long path can wrap.
QString DehneAnzeige(const QString& pfad);

// The note for a chosen data file: which sample it is, and whether the version
// (certificates or medals) may print it.
struct Musterhinweis {
    QString text;       // empty: no sample file
    bool passt = true;  // false: the sample of the other kind (OK stays disabled)
};
Musterhinweis musterhinweis(const Meet& meet, const QString& datei, bool medaillen);

// The banner picture files of a folder (*.bmp, *.jpg, *.gif in any case), sorted.
QStringList werbegrafiken(const QString& ordner);

class TDateiAuswahl : public QDialog {
    Q_OBJECT
public:
    explicit TDateiAuswahl(Meet& meet, QWidget* parent = nullptr);
    void Scalieren();

    char Version = 'U';

    void FormActivate();
    // A data file chosen through "Datei" or "Muster–Datei".
    void dateiGewaehlt(const QString& datei);
    void AuswahlLoeschenClick();
    // 'U'/'M': opens the printing dialog with the file; 'W': stores the choice.
    bool SchalterOKClick();
    QString gewaehlteDatei() const { return datei_; }

    // The open dialog (`muster`: sample files); empty when cancelled.
    std::function<QString(bool muster)> dateiwahl;
    // Opens the certificate or medal printing dialog for a file.
    std::function<void(const QString& datei, bool medaillen)> direktDruck;

    QGroupBox* GruppeDatei = nullptr;
    QGroupBox* GruppeOK = nullptr;
    QLabel* AnzeigeDateiname = nullptr;
    QLabel* Musterhinweis_ = nullptr;
    QPushButton* SchalterDatei = nullptr;
    QPushButton* SchalterMuster = nullptr;
    QListWidget* FileListBox1 = nullptr;
    QPushButton* AuswahlLoeschen = nullptr;
    QPushButton* SchalterOK = nullptr;
    QPushButton* SchalterAbbruch = nullptr;

private:
    QString werbeOrdner() const;
    Meet& meet_;
    QString datei_;
};

} // namespace wellar
