// The live-results database: the nine tables of a meet, the schema variant chosen
// by the server version, names and prefixes, and the connection to the MySQL or
// MariaDB server. Shared by Sulvano and Dovrak.
//
// Every statement sends its values bound, never joined into the text; the only
// names put into statement texts are table prefixes and database names that passed
// the strict patterns below, and they stand in backticks.
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace wellar::livedb {

// Schema variant: A for 4.x servers, B for 5.x and every later server.
enum class Variante { A, B };

// Variant for a server's version text ("8.0.36", "10.11.6-MariaDB"): major version
// 4 gives A, 5 and above B; anything else (3.x, no number) is not supported.
std::optional<Variante> varianteFuerVersion(const QString& version);
QString versionNichtUnterstuetzt(const QString& version);

// Prefix setting (without its "_"): letters, digits and '_', at most 39 characters.
bool praefixGueltig(const QString& praefix);
// Database names that may be created: letters, digits and '_', 1 to 64 characters.
bool datenbankNameGueltig(const QString& name);
// "17" -> "17_"; empty stays empty.
QString tabellenPraefix(const QString& praefixEinstellung);

// The nine table names in the order they are created.
const QStringList& tabellenNamen();

// CREATE TABLE IF NOT EXISTS statements of all nine tables for the prefix
// (with its "_"), in creation order.
QStringList tabellenAnlegen(const QString& praefix, Variante v);

// Host and port from "host" or "host:port" (3306 without a port).
struct ServerAdresse {
    QString host;
    int port = 3306;
};
// nullopt when the port is no number from 1 to 65535.
std::optional<ServerAdresse> serverAdresse(const QString& server);

// A year of birth as the integer columns take it: "2010" -> 2010, "u.j." -> 0.
int jahrAlsZahl(const QString& jahr);

// One connection to the server (Qt's QMYSQL driver). Texts travel as Unicode
// (utf8mb4); every wait on the network is bounded.
class Verbindung {
public:
    Verbindung();
    ~Verbindung();
    Verbindung(const Verbindung&) = delete;
    Verbindung& operator=(const Verbindung&) = delete;

    // Connects (a connection that is open already stays and counts as success).
    // `datenbank` may be empty: then no database is chosen.
    bool verbinde(const ServerAdresse& adresse, const QString& benutzer, const QString& passwort,
                  const QString& datenbank = QString());
    bool istOffen() const;
    void schliesse();

    // Version text of the server, read when connecting.
    QString serverVersion() const { return version_; }
    // The server's text for the last failure.
    QString letzterFehler() const { return fehler_; }

    // Runs one statement; true when the server executed it.
    bool ausfuehren(const QString& sql, const QVariantList& werte = {});
    // Runs a query and collects its rows (every column of every row).
    bool abfrage(const QString& sql, const QVariantList& werte, QList<QVariantList>* zeilen);

    bool datenbankVorhanden(const QString& name, bool* vorhanden);
    // Names of the tables of a database, as the server spells them.
    bool tabellenDerDatenbank(const QString& name, QSet<QString>* tabellen);
    bool waehleDatenbank(const QString& name);
    // CREATE DATABASE for a name of the strict pattern (others are refused).
    bool legeDatenbankAn(const QString& name);

    // Runs the nine CREATE TABLE statements; every one is sent even after one
    // failed. True when all executed.
    bool legeTabellenAn(const QString& praefix, Variante v);

private:
    QString name_;
    QString version_;
    QString fehler_;
};

} // namespace wellar::livedb
