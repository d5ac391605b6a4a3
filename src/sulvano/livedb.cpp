#include "livedb.h"

#include <QAtomicInt>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace wellar::livedb {

std::optional<Variante> varianteFuerVersion(const QString& version) {
    int i = 0;
    while (i < version.size() && version.at(i).isDigit()) ++i;
    if (i == 0) return std::nullopt;
    bool ok = false;
    const int major = version.left(i).toInt(&ok);
    if (!ok) return std::nullopt;
    if (major == 4) return Variante::A;
    if (major >= 5) return Variante::B;
    return std::nullopt;
}

QString versionNichtUnterstuetzt(const QString& version) {
    return QStringLiteral("Ihre MySQL-Version (") + version + QStringLiteral(") wird nicht unterstützt!");
}

bool praefixGueltig(const QString& praefix) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_]{0,39}$"));
    return re.match(praefix).hasMatch();
}

bool datenbankNameGueltig(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    return re.match(name).hasMatch();
}

QString tabellenPraefix(const QString& praefixEinstellung) {
    return praefixEinstellung.isEmpty() ? QString() : praefixEinstellung + QLatin1Char('_');
}

const QStringList& tabellenNamen() {
    static const QStringList namen{QStringLiteral("laeufe"),   QStringLiteral("bahnen"),
                                   QStringLiteral("schwimmer"), QStringLiteral("staffeln"),
                                   QStringLiteral("vereine"),  QStringLiteral("wertungen"),
                                   QStringLiteral("wertungskonserven"), QStringLiteral("wettkampffolge"),
                                   QStringLiteral("zeiten")};
    return namen;
}

QStringList tabellenAnlegen(const QString& praefix, Variante v) {
    const bool a = v == Variante::A;
    // Column text of variant B with its collation, or of variant A without.
    auto col = [a](const char* name, const char* typ, const char* collate, const char* rest) {
        QString s = QLatin1String(name) + QLatin1Char(' ') + QLatin1String(typ);
        if (!a && collate) s += QStringLiteral(" collate ") + QLatin1String(collate);
        return s + QLatin1Char(' ') + QLatin1String(rest);
    };
    const QString p = praefix;
    auto kopf = [&p](const char* tabelle) {
        return QStringLiteral("CREATE TABLE IF NOT EXISTS `") + p + QLatin1String(tabelle) + QStringLiteral("` (");
    };
    QStringList s;
    s << kopf("laeufe") + QStringLiteral("lf_id int(11) NOT NULL auto_increment,"
                                         "lf_wf_id int(11) NOT NULL default '0',"
                                         "lf_nr int(11) NOT NULL default '0',") +
             (a ? QStringLiteral("lf_datetime timestamp NOT NULL,")
                : QStringLiteral("lf_datetime timestamp NOT NULL default CURRENT_TIMESTAMP,")) +
             QStringLiteral("lf_ergebnisse tinyint(2) NOT NULL default '0',"
                            "PRIMARY KEY  (lf_id),"
                            "UNIQUE KEY wettkampf_lauf (lf_wf_id,lf_nr)) ENGINE=INNODB");
    s << kopf("bahnen") + QStringLiteral("ba_id int(11) NOT NULL auto_increment,"
                                         "ba_lf_id int(11) NOT NULL default '0',"
                                         "ba_sw_id int(11) default '0',"
                                         "ba_nr int(11) NOT NULL default '0',"
                                         "ba_platz int(11) default '0',"
                                         "ba_meldezeit int(11) default '0',"
                                         "ba_text TEXT NOT NULL,"
                                         "ba_rekord varchar(4) NOT NULL,"
                                         "PRIMARY KEY  (ba_id),"
                                         "INDEX (ba_lf_id),"
                                         "FOREIGN KEY (ba_lf_id) REFERENCES `") +
             p + QStringLiteral("laeufe`(lf_id) ON UPDATE CASCADE ON DELETE CASCADE,"
                                "UNIQUE KEY lauf_bahnnummer (ba_lf_id,ba_nr)) ENGINE=INNODB");
    // A plain index: two anonymised swimmers of one club and year must both stay.
    s << kopf("schwimmer") + QStringLiteral("sw_id int(11) NOT NULL,sw_vr_id int(11) NOT NULL default '0',") +
             col("sw_name", "varchar(50)", "utf8_unicode_ci", "default NULL,") +
             col("sw_vorname", "varchar(50)", "utf8_unicode_ci", "default NULL,") +
             col("sw_jahrgang", "varchar(4)", "utf8_unicode_ci", "default NULL,") +
             QStringLiteral("PRIMARY KEY  (sw_id),"
                            "INDEX alles (sw_vr_id,sw_name,sw_vorname,sw_jahrgang)) ENGINE=INNODB");
    s << kopf("staffeln") + QStringLiteral("st_id int(11) NOT NULL auto_increment,"
                                           "st_ba_id int(11) NOT NULL default '0',"
                                           "st_sw_id int(11) NOT NULL default '0',"
                                           "st_pos tinyint(4) UNSIGNED NOT NULL default '0',"
                                           "PRIMARY KEY  (st_id),"
                                           "UNIQUE KEY ba_pos (st_ba_id,st_pos)) ENGINE=INNODB");
    // A plain index too: two clubs may share one long name.
    s << kopf("vereine") + QStringLiteral("vr_id int(11) NOT NULL,") +
             col("vr_name", "varchar(100)", "utf8_unicode_ci", a ? "default ''," : "NOT NULL default '',") +
             col("vr_kurzname", "varchar(100)", "utf8_unicode_ci", a ? "default ''," : "NOT NULL default '',") +
             col("vr_nation", "varchar(3)", "utf8_unicode_ci", a ? "default ''," : "NOT NULL default '',") +
             (a ? QStringLiteral("vr_verband INT default 0,PRIMARY KEY  (vr_id)) ENGINE=INNODB")
                : QStringLiteral("vr_verband INT NOT NULL default 0,PRIMARY KEY  (vr_id),"
                                 "INDEX ve_name (vr_name)) ENGINE=INNODB"));
    s << kopf("wertungen") + QStringLiteral("we_id int(11) NOT NULL auto_increment,"
                                            "we_wk_id int(11) NOT NULL,"
                                            "we_wf_id int(11) NOT NULL,"
                                            "we_druck_bis_platz int(11) NOT NULL,"
                                            "we_dbp_jung_jg int(11) NOT NULL,"
                                            "we_dbp_alt_jg int(11) NOT NULL,"
                                            "PRIMARY KEY  (we_id),"
                                            "UNIQUE KEY wk_wf_id (we_wk_id,we_wf_id)) ENGINE=INNODB");
    s << kopf("wertungskonserven") + QStringLiteral("wk_id int(11) NOT NULL,"
                                                    "wk_jung_jg int(11) NOT NULL,"
                                                    "wk_alt_jg int(11) NOT NULL,"
                                                    "wk_einzelwertung tinyint(1) NOT NULL,"
                                                    "wk_jg_angabe tinyint(1) NOT NULL,") +
             col("wk_titel", "text", "latin1_general_ci", "NOT NULL,") +
             QStringLiteral("PRIMARY KEY (wk_id)) ENGINE=INNODB");
    s << kopf("wettkampffolge") + QStringLiteral("wf_id int(11) NOT NULL,") +
             col("wf_name", "varchar(10)", "utf8_unicode_ci", "NOT NULL,") +
             col("wf_st_kuerzel", "char(1)", "utf8_unicode_ci", "NOT NULL default '',") +
             col("wf_st_zusatz", "varchar(15)", "utf8_unicode_ci", "NOT NULL default '',") +
             QStringLiteral("wf_laenge int(11) NOT NULL default '0',") +
             col("wf_geschl", "char(1)", "utf8_unicode_ci", "NOT NULL,") +
             QStringLiteral("wf_staffelteilnehmer int(11) NOT NULL default '0',"
                            "wf_meldeliste tinyint(1) NOT NULL default '0',"
                            "wf_urkunden tinyint(1) NOT NULL default '0',"
                            "wf_vorlauf tinyint(1) NOT NULL default '0',"
                            "PRIMARY KEY (wf_id),"
                            "UNIQUE KEY ve_name (wf_name)) ENGINE=INNODB");
    s << kopf("zeiten") + QStringLiteral("ze_id int(11) NOT NULL auto_increment,"
                                         "ze_ba_id int(11) default '0',"
                                         "ze_strecke int(11) default '0',"
                                         "ze_zeit int(11) default '0',"
                                         "PRIMARY KEY  (ze_id),"
                                         "UNIQUE KEY bahn_strecke (ze_ba_id,ze_strecke)) ENGINE=INNODB");
    return s;
}

std::optional<ServerAdresse> serverAdresse(const QString& server) {
    ServerAdresse a;
    const qsizetype doppelpunkt = server.indexOf(QLatin1Char(':'));
    if (doppelpunkt < 0) {
        a.host = server.trimmed();
        return a;
    }
    a.host = server.left(doppelpunkt).trimmed();
    bool ok = false;
    a.port = server.mid(doppelpunkt + 1).trimmed().toInt(&ok);
    if (!ok || a.port < 1 || a.port > 65535) return std::nullopt;
    return a;
}

int jahrAlsZahl(const QString& jahr) {
    bool ok = false;
    const int n = jahr.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// ---------------------------------------------------------------- Verbindung

namespace {
QAtomicInt naechsteNummer{0};

// Identifiers in backticks; the callers pass only names of the strict patterns,
// the doubling keeps any other name a plain identifier all the same.
QString inBackticks(const QString& name) {
    QString s = name;
    s.replace(QLatin1Char('`'), QStringLiteral("``"));
    return QLatin1Char('`') + s + QLatin1Char('`');
}
} // namespace

Verbindung::Verbindung() : name_(QStringLiteral("livedb-%1").arg(naechsteNummer.fetchAndAddRelaxed(1))) {}

Verbindung::~Verbindung() {
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (db.isValid()) db.close();
    }
    if (QSqlDatabase::contains(name_)) QSqlDatabase::removeDatabase(name_);
}

bool Verbindung::verbinde(const ServerAdresse& adresse, const QString& benutzer, const QString& passwort,
                          const QString& datenbank) {
    if (istOffen()) return true;
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL"))) {
        fehler_ = QStringLiteral("Der MySQL-Treiber (QMYSQL) ist nicht installiert.");
        return false;
    }
    QSqlDatabase db = QSqlDatabase::contains(name_) ? QSqlDatabase::database(name_, false)
                                                    : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name_);
    db.setHostName(adresse.host);
    db.setPort(adresse.port);
    db.setUserName(benutzer);
    db.setPassword(passwort);
    db.setDatabaseName(datenbank);
    db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=10;MYSQL_OPT_READ_TIMEOUT=60;MYSQL_OPT_WRITE_TIMEOUT=60"));
    if (!db.open()) {
        fehler_ = db.lastError().text();
        return false;
    }
    QList<QVariantList> zeilen;
    if (!abfrage(QStringLiteral("SELECT VERSION()"), {}, &zeilen) || zeilen.isEmpty()) {
        db.close();
        return false;
    }
    version_ = zeilen.first().value(0).toString();
    // Servers before utf8mb4 know utf8.
    if (!ausfuehren(QStringLiteral("SET NAMES utf8mb4"))) ausfuehren(QStringLiteral("SET NAMES utf8"));
    return true;
}

bool Verbindung::istOffen() const {
    if (!QSqlDatabase::contains(name_)) return false;
    return QSqlDatabase::database(name_, false).isOpen();
}

void Verbindung::schliesse() {
    if (!QSqlDatabase::contains(name_)) return;
    QSqlDatabase::database(name_, false).close();
}

bool Verbindung::ausfuehren(const QString& sql, const QVariantList& werte) { return abfrage(sql, werte, nullptr); }

bool Verbindung::abfrage(const QString& sql, const QVariantList& werte, QList<QVariantList>* zeilen) {
    if (zeilen) zeilen->clear();
    if (!istOffen()) {
        fehler_ = QStringLiteral("Keine Verbindung zur Datenbank.");
        return false;
    }
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.setForwardOnly(true);
    bool ok;
    if (werte.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        if (ok) {
            for (const QVariant& w : werte) q.addBindValue(w);
            ok = q.exec();
        }
    }
    if (!ok) {
        fehler_ = q.lastError().text();
        return false;
    }
    if (zeilen && q.isSelect()) {
        const int spalten = q.record().count();
        while (q.next()) {
            QVariantList z;
            for (int i = 0; i < spalten; ++i) z << q.value(i);
            zeilen->append(z);
        }
    }
    return true;
}

bool Verbindung::datenbankVorhanden(const QString& name, bool* vorhanden) {
    QList<QVariantList> z;
    if (!abfrage(QStringLiteral("SELECT SCHEMA_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?"),
                 {name}, &z))
        return false;
    *vorhanden = false;
    for (const auto& zeile : z)
        if (zeile.value(0).toString() == name) *vorhanden = true;
    return true;
}

bool Verbindung::tabellenDerDatenbank(const QString& name, QSet<QString>* tabellen) {
    QList<QVariantList> z;
    if (!abfrage(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?"), {name},
                 &z))
        return false;
    tabellen->clear();
    for (const auto& zeile : z) tabellen->insert(zeile.value(0).toString());
    return true;
}

bool Verbindung::waehleDatenbank(const QString& name) {
    return ausfuehren(QStringLiteral("USE ") + inBackticks(name));
}

bool Verbindung::legeDatenbankAn(const QString& name) {
    if (!datenbankNameGueltig(name)) {
        fehler_ = QStringLiteral("Ungültiger Datenbankname.");
        return false;
    }
    // Servers before utf8mb4 create it with their own default.
    return ausfuehren(QStringLiteral("CREATE DATABASE ") + inBackticks(name) + QStringLiteral(" CHARACTER SET utf8mb4")) ||
           ausfuehren(QStringLiteral("CREATE DATABASE ") + inBackticks(name));
}

bool Verbindung::legeTabellenAn(const QString& praefix, Variante v) {
    bool ok = true;
    for (const QString& s : tabellenAnlegen(praefix, v)) ok = ausfuehren(s) && ok;
    return ok;
}

} // namespace wellar::livedb
