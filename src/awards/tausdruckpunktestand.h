// The one front end of the club points standing: printout, text or HTML export,
// certificate or medal data (optionally printed at once), and the entries of the
// victory ceremony list.
#pragma once

#include "meet.h"

#include <QColor>
#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace wellar {

class Druckauftraege;

inline const QString kPunktestandUeberschrift = QStringLiteral("Ergebnis nach Wettkampf");

class TAusdruckPunkteStand : public QDialog {
    Q_OBJECT
public:
    TAusdruckPunkteStand(Meet& meet, Druckauftraege& auftraege, QWidget* parent = nullptr);
    void Scalieren();

    bool AusgabeAufDrucker = false;
    bool AusgabeInUrkunden = false;
    bool AusgabeInMedaillen = false;
    int Pkt_1_bis_WK = 0;
    std::array<bool, kMaxEventsSpeicher> BasisWKs{};

    void FormActivate();
    // The run; false when it ended without output (cancelled or failed).
    bool SchalterOKClick();
    char gruppenBuchstabe() const;

    // ---- what the opener or a test installs ----
    // The event choice (every event of the meet); nothing when cancelled.
    std::function<std::optional<std::array<bool, kMaxEventsSpeicher>>()> wkAuswahl;
    // The ranking as club results; the farthest event it used, nothing when not OK.
    std::function<std::optional<int>(bool punkte)> rangliste;
    // The save dialog; empty when cancelled.
    std::function<QString(const QString& vorschlag, const QString& filter)> dateiWahl;
    std::function<void(const QString& datei, bool medaillen)> direktDruck;
    std::function<void(const QStringList& dateien)> ftpUpload;
    std::function<bool(QWidget*)> druckerAuswahl;
    std::function<QColor(const QColor&)> farbWahl;

    QComboBox* ComboGeschlecht = nullptr;
    QCheckBox* CheckGruppen = nullptr;
    QRadioButton* RadioWKbis = nullptr;
    QRadioButton* RadioWkEinzeln = nullptr;
    QRadioButton* RadioRangliste = nullptr;
    QComboBox* bisWK = nullptr;
    QSpinBox* SpinAbschnitt = nullptr;
    QLineEdit* EditUeberschrift = nullptr;
    QGroupBox* GruppeDrucker = nullptr;
    QSpinBox* abSeite = nullptr;
    QLabel* Druckername = nullptr;
    QPushButton* Druckerwechsel = nullptr;
    QSpinBox* Kopien = nullptr;
    QRadioButton* RadioPunkte = nullptr;
    QRadioButton* RadioZeiten = nullptr;
    QCheckBox* CheckSG = nullptr;
    QCheckBox* CheckSiegerehrung = nullptr;
    QGroupBox* GruppeDateiArt = nullptr;
    QRadioButton* RadioTXT = nullptr;
    QRadioButton* RadioHTML = nullptr;
    QGroupBox* GruppeZeichensatz = nullptr;
    QRadioButton* RadioANSI = nullptr;
    QRadioButton* Radio437 = nullptr;
    QRadioButton* Radio850 = nullptr;
    QGroupBox* GruppeHTML = nullptr;
    QCheckBox* CheckFTP = nullptr;
    QCheckBox* CheckBanner = nullptr;
    QGroupBox* GruppeDateiartU = nullptr;
    QRadioButton* RadioTextverarbeitung = nullptr;
    QRadioButton* RadioCorel = nullptr;
    QCheckBox* CheckDirektausdruck = nullptr;
    QCheckBox* CheckTextqualifizierer = nullptr;
    QPushButton* SchalterOK = nullptr;

private:
    void RadioClick();
    void GruppeDateiartUClick();
    char zeichensatz() const;
    QString letztesAlpha(int wk) const;
    Meet& meet_;
    Druckauftraege& auftraege_;
    QColor htmlHintergrund_, bannerHintergrund_;
    bool erstesMal_ = true;
};

} // namespace wellar
