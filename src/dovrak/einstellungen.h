// Dovrak's settings: Einstellungen.ini in Dovrak's folder, read into TConfig.
//
// Until the first WriteSettings every ReadSettings reads the file; afterwards the
// record last written is returned (export threads read it too, so the cached copy
// is guarded by a lock). The file holds the database passwords: it is written
// readable by its owner only.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace wellar::dovrak {

// One live-results database server.
struct WebExportServerBlock {
    QString Server;    // 255
    QString Database;  // 50
    QString User;      // 40
    QString Pass;      // 40
    QString Prefix;    // 40
};

struct TConfig {
    bool Loaded = false;
    QString MessageReceive;         // [ZUVEXPORT] MessageReceive, 255
    QString ButtonMessageReceive;   // [TROMSEL] ButtonMessageReceive, 255
    QString MainProgramPath;        // [ZUVWELLAR] InstallPath, 255
    QString TromselPath;            // [TROMSEL] InstallPath, 255
    bool LogTrunc = false;          // [LOG] Trunc
    int32_t LogMaxSize = 100;       // [LOG] MaxSize (kB)
    bool WebExportEnabled = false;  // [WEBEXPORT] Enabled
    std::array<WebExportServerBlock, 2> WebExportServer;  // [WEBEXPORT_S1], [WEBEXPORT_S2]
    uint8_t Anlage = 6;             // [DOVRAK] Anlage
    bool IsColor = true;            // [ANZEIGE] ...
    int32_t bgColor = -16777201;
    QString bgPicture;              // 255
    int32_t coMeet = 0, coEvHeat = 0;
    bool IsColumn = false;
    int32_t coPlace = 0, coLane = 0, coName = 0, coAge = 0, coClub = 0, coTime = 0, coTitle = 0;
    std::array<int32_t, 10> coPlaceN{};  // coPlace1 .. coPlace10
    QString ComPort = QStringLiteral("ttyS0");  // [DOVRAK] ComPort, 255 (device paths fit)
    bool FileAccess = false;        // [ZUVEXPORT] ZUVFILEACCESS
    bool ExportWrite = true;        // [ZUVEXPORT] ExportWrite
    bool Anlagesendet = false;      // [DOVRAK] Anlagesendet
    std::array<int32_t, 9> BahnFuerKanal{0, 1, 2, 3, 4, 5, 6, 7, 8};  // [TIMY_TRACK_TIMER] bahn_fuer_kanal<i>
    bool NetworkingEnabled = false; // [NETWORKING] enabled
    QString Host = QStringLiteral("127.0.0.1");
    int32_t Port = 9634;
};

// Version of this Dovrak build, four numbers joined by '.'.
QString dovrakVersion();
// The version text of a program file that carries none (every other file on this
// system); it stands in the settings file as it is.
inline const QString kOhneVersion = QStringLiteral("keine Versionsangabe");
// Version of a program file; an empty name is the running program, any other file
// gives kOhneVersion.
QString FileVersionText(const QString& datei);

QString einstellungenPfad();

// Fills the record from the cache, else from the file (defaults for what is missing).
void ReadSettings(TConfig& config);
// Writes every key (Version first) and makes the record the cached copy. A failed
// write keeps the old file and the cache and answers false with the reason.
bool WriteSettings(const TConfig& config, QString* fehler = nullptr);
// MainProgramPath of a fresh ReadSettings.
QString GetMainProgramFolder();

// Forgets the cached copy (a new program run).
void einstellungenCacheLeeren();

} // namespace wellar::dovrak
