#include "einstellungen.h"

#include "dovrakordner.h"
#include "inidatei.h"

#include <QDir>
#include <QMutex>

#include <type_traits>

#ifndef DOVRAK_VERSION
#define DOVRAK_VERSION "1.0.0.0"
#endif

namespace wellar::dovrak {

namespace {

QMutex g_mutex;
TConfig g_cache;

const QString kDovrak = QStringLiteral("DOVRAK");
const QString kLog = QStringLiteral("LOG");
const QString kWellar = QStringLiteral("ZUVWELLAR");
const QString kTromsel = QStringLiteral("TROMSEL");
const QString kExport = QStringLiteral("ZUVEXPORT");
const QString kWeb = QStringLiteral("WEBEXPORT");
const QString kAnzeige = QStringLiteral("ANZEIGE");
const QString kTimy = QStringLiteral("TIMY_TRACK_TIMER");
const QString kNetz = QStringLiteral("NETWORKING");

QString serverAbschnitt(int i) { return QStringLiteral("WEBEXPORT_S%1").arg(i + 1); }

// One table drives reading and writing, so both keep the same keys and order.
template <typename Ini, typename Cfg>
void jedesFeld(Ini& ini, Cfg& c, auto&& text, auto&& zahl, auto&& schalter) {
    (void)ini;
    zahl(kDovrak, QStringLiteral("Anlage"), c.Anlage);
    text(kDovrak, QStringLiteral("ComPort"), c.ComPort, 255);
    schalter(kDovrak, QStringLiteral("Anlagesendet"), c.Anlagesendet);
    schalter(kLog, QStringLiteral("Trunc"), c.LogTrunc);
    zahl(kLog, QStringLiteral("MaxSize"), c.LogMaxSize);
    text(kWellar, QStringLiteral("InstallPath"), c.MainProgramPath, 255);
    text(kTromsel, QStringLiteral("InstallPath"), c.TromselPath, 255);
    text(kTromsel, QStringLiteral("ButtonMessageReceive"), c.ButtonMessageReceive, 255);
    schalter(kExport, QStringLiteral("ZUVFILEACCESS"), c.FileAccess);
    text(kExport, QStringLiteral("MessageReceive"), c.MessageReceive, 255);
    schalter(kExport, QStringLiteral("ExportWrite"), c.ExportWrite);
    schalter(kWeb, QStringLiteral("Enabled"), c.WebExportEnabled);
    for (int i = 0; i < 2; ++i) {
        auto& s = c.WebExportServer[size_t(i)];
        text(serverAbschnitt(i), QStringLiteral("Server"), s.Server, 255);
        text(serverAbschnitt(i), QStringLiteral("Database"), s.Database, 50);
        text(serverAbschnitt(i), QStringLiteral("User"), s.User, 40);
        text(serverAbschnitt(i), QStringLiteral("Pass"), s.Pass, 40);
        text(serverAbschnitt(i), QStringLiteral("Prefix"), s.Prefix, 40);
    }
    schalter(kAnzeige, QStringLiteral("IsColor"), c.IsColor);
    zahl(kAnzeige, QStringLiteral("bgColor"), c.bgColor);
    text(kAnzeige, QStringLiteral("bgPicture"), c.bgPicture, 255);
    zahl(kAnzeige, QStringLiteral("coMeet"), c.coMeet);
    zahl(kAnzeige, QStringLiteral("coEvHeat"), c.coEvHeat);
    schalter(kAnzeige, QStringLiteral("IsColumn"), c.IsColumn);
    zahl(kAnzeige, QStringLiteral("coPlace"), c.coPlace);
    zahl(kAnzeige, QStringLiteral("coLane"), c.coLane);
    zahl(kAnzeige, QStringLiteral("coName"), c.coName);
    zahl(kAnzeige, QStringLiteral("coAge"), c.coAge);
    zahl(kAnzeige, QStringLiteral("coClub"), c.coClub);
    zahl(kAnzeige, QStringLiteral("coTime"), c.coTime);
    zahl(kAnzeige, QStringLiteral("coTitle"), c.coTitle);
    for (int i = 0; i < 10; ++i) zahl(kAnzeige, QStringLiteral("coPlace%1").arg(i + 1), c.coPlaceN[size_t(i)]);
    for (int i = 0; i < 9; ++i) zahl(kTimy, QStringLiteral("bahn_fuer_kanal%1").arg(i), c.BahnFuerKanal[size_t(i)]);
    schalter(kNetz, QStringLiteral("enabled"), c.NetworkingEnabled);
    text(kNetz, QStringLiteral("host"), c.Host, -1);
    zahl(kNetz, QStringLiteral("port"), c.Port);
}

TConfig ausDatei() {
    TConfig c;  // the defaults
    IniDatei ini;
    ini.lesen(einstellungenPfad());
    jedesFeld(
        ini, c,
        [&](const QString& a, const QString& k, QString& v, int cap) {
            v = ini.text(a, k, v);
            if (cap >= 0) v = v.left(cap);
        },
        [&](const QString& a, const QString& k, auto& v) { v = static_cast<std::remove_reference_t<decltype(v)>>(ini.zahl(a, k, int32_t(v))); },
        [&](const QString& a, const QString& k, bool& v) { v = ini.schalter(a, k, v); });
    return c;
}

} // namespace

QString dovrakVersion() { return QStringLiteral(DOVRAK_VERSION); }

QString FileVersionText(const QString& datei) {
    QString name = datei;
    while (!name.isEmpty() && name.front().unicode() <= 32) name.remove(0, 1);
    while (!name.isEmpty() && name.back().unicode() <= 32) name.chop(1);
    if (name.isEmpty()) return dovrakVersion();
    return kOhneVersion;
}

QString einstellungenPfad() { return dovrakOrdner() + QStringLiteral("/Einstellungen.ini"); }

void ReadSettings(TConfig& config) {
    {
        QMutexLocker lock(&g_mutex);
        if (g_cache.Loaded) {
            config = g_cache;
            return;
        }
    }
    config = ausDatei();
    config.Loaded = true;
}

bool WriteSettings(const TConfig& config, QString* fehler) {
    const QString pfad = einstellungenPfad();
    IniDatei ini;
    ini.lesen(pfad);  // keys of other versions stay
    ini.setzeText(kDovrak, QStringLiteral("Version"), FileVersionText(QString()));
    TConfig c = config;
    jedesFeld(
        ini, c,
        [&](const QString& a, const QString& k, QString& v, int cap) { ini.setzeText(a, k, cap >= 0 ? v.left(cap) : v); },
        [&](const QString& a, const QString& k, auto& v) { ini.setzeZahl(a, k, int32_t(v)); },
        [&](const QString& a, const QString& k, bool& v) { ini.setzeSchalter(a, k, v); });
    QDir().mkpath(dovrakOrdner());
    if (!ini.schreiben(pfad, fehler, true)) return false;
    QMutexLocker lock(&g_mutex);
    g_cache = config;
    return true;
}

QString GetMainProgramFolder() {
    TConfig c;
    ReadSettings(c);
    return c.MainProgramPath;
}

void einstellungenCacheLeeren() {
    QMutexLocker lock(&g_mutex);
    g_cache = TConfig();
}

} // namespace wellar::dovrak
