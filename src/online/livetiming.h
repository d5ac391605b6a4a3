// The live-timing access data (Liveticker.ini in the program folder) and the
// hand-over to Sulvano: its settings file Sulvano.ini and lastFile in Sulvano's
// folder <program folder>/Tools/Sulvano, then the program started.
//
// Liveticker.ini keeps its 365-byte layout (strings at 0, 61, 122, 183 and 244)
// but with an empty password field: the file lies in the program folder, which is
// copied between machines. The password lives in this user's secret store.
// Sulvano.ini must carry the password (Sulvano reads it there) and is therefore
// written readable by its owner only.
#pragma once

#include "ftpzugang.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace wellar::online {

inline constexpr int kLiveTickerGroesse = 365;
inline const QString kLivetickerIni = QStringLiteral("Liveticker.ini");

struct LiveTickerDaten {
    QString Servername;  // 60
    QString Datenbank;   // 60
    QString Username;    // 60
    QString Passwort;    // 60
    QString Programm;    // 120

    // All five fields filled (blanks removed).
    bool vollstaendig() const;
};

// The record as stored (password field as given).
QByteArray liveTickerSatz(const LiveTickerDaten& d);
LiveTickerDaten liveTickerAusSatz(const QByteArray& satz);

// The store key of the live-timing password.
QString livetimingSchluessel(const LiveTickerDaten& d);

// Reads Liveticker.ini of the program folder; nullopt without a complete record.
// The password comes from `speicher`; one still found in the file is moved there.
std::optional<LiveTickerDaten> leseLiveticker(const QString& programmOrdner, const FtpPasswortSpeicher& speicher);
// Writes the record (password field empty) and keeps the password in `speicher`.
bool schreibeLiveticker(const QString& programmOrdner, const LiveTickerDaten& d, const FtpPasswortSpeicher& speicher,
                        QString* fehler);
bool loescheLiveticker(const QString& programmOrdner, QString* fehler);
bool livetickerVorhanden(const QString& programmOrdner);

// The seven CR LF lines of Sulvano.ini (Windows-1252).
QByteArray sulvanoIni(const QString& veranstaltungsordner, const LiveTickerDaten& d, int livetimingNr);

// The hand-over of "manuelle Datenübertragung": checks the program, writes
// Sulvano.ini (mode 0600) and lastFile into `sulvanoOrdner` and starts the program
// there. Messages go through ZeigeMeldung; false when it stopped.
struct Uebergabe {
    QString programmOrdner;
    QString veranstaltungsordner;
    int livetimingNr = 0;
    FtpPasswortSpeicher speicher;
    // Starts the program (QProcess::startDetached by default; tests record it).
    std::function<bool(const QString& programm, const QString& ordner)> starte;
};
bool uebergabeAnSulvano(const Uebergabe& u);

} // namespace wellar::online
