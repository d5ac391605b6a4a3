// A fresh database on the test server for every test, dropped afterwards, and
// scripted answers for Sulvano's message boxes.
#pragma once

#include "anmeldung.h"
#include "livedb.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace wellar::sulvano::test {

struct TestServer {
    livedb::ServerAdresse adresse;
    QString benutzer;
    QString passwort;
    bool da = false;

    static const TestServer& get() {
        static const TestServer s = [] {
            TestServer t;
            t.adresse.host = qEnvironmentVariable("LIVEDB_TEST_HOST");
            t.adresse.port = qEnvironmentVariable("LIVEDB_TEST_PORT").toInt();
            t.benutzer = qEnvironmentVariable("LIVEDB_TEST_USER");
            t.passwort = qEnvironmentVariable("LIVEDB_TEST_PASSWORD");
            t.da = !t.adresse.host.isEmpty() && t.adresse.port > 0;
            return t;
        }();
        return s;
    }
    QString server() const { return adresse.host + QLatin1Char(':') + QString::number(adresse.port); }
};

class ScriptedDialoge : public SulvanoDialoge {
public:
    void fehler(const QString& text) override { fehlerTexte << text; }
    void information(const QString& text) override { infos << text; }
    bool frage(const QString& text) override {
        fragen << text;
        if (antworten.empty()) return false;
        const bool a = antworten.front();
        antworten.pop_front();
        return a;
    }
    QStringList fehlerTexte, infos, fragen;
    std::deque<bool> antworten;
};

// A database name that no other test (nor another test run) uses; the test
// creates it (or lets the login create it) and the fixture drops it.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override {
        const TestServer& s = TestServer::get();
        if (!s.da)
            GTEST_FAIL() << "Kein MariaDB-Testserver: LIVEDB_TEST_HOST/LIVEDB_TEST_PORT fehlen. "
                            "./test.sh startet den Server und setzt sie.";
        static int zaehler = 0;
        dbName = QStringLiteral("t%1_%2_%3")
                     .arg(QCoreApplication::applicationPid())
                     .arg(++zaehler)
                     .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())
                              .left(30)
                              .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_")));
        ASSERT_TRUE(admin.verbinde(s.adresse, s.benutzer, s.passwort)) << admin.letzterFehler().toStdString();
    }
    void TearDown() override {
        if (admin.istOffen()) admin.ausfuehren(QStringLiteral("DROP DATABASE IF EXISTS `") + dbName + QLatin1Char('`'));
    }

    // Creates the test database and connects `admin` to it.
    void legeDatenbankAn() {
        ASSERT_TRUE(admin.legeDatenbankAn(dbName)) << admin.letzterFehler().toStdString();
        ASSERT_TRUE(admin.waehleDatenbank(dbName));
    }

    SulvanoEinstellungen einstellungen(const QString& meetFolder, const QString& prefix = QStringLiteral("17")) {
        const TestServer& s = TestServer::get();
        return {meetFolder, s.server(), dbName, s.benutzer, s.passwort, prefix};
    }

    // Rows of a query on the test database, every value as text.
    QList<QStringList> zeilen(const QString& sql) {
        QList<QVariantList> z;
        EXPECT_TRUE(admin.abfrage(QStringLiteral("USE `") + dbName + QLatin1Char('`'), {}, nullptr));
        EXPECT_TRUE(admin.abfrage(sql, {}, &z)) << sql.toStdString() << ": " << admin.letzterFehler().toStdString();
        QList<QStringList> out;
        for (const auto& r : z) {
            QStringList s;
            for (const auto& v : r) s << (v.isNull() ? QStringLiteral("NULL") : v.toString());
            out << s;
        }
        return out;
    }
    QString wert(const QString& sql) {
        const auto z = zeilen(sql);
        return z.isEmpty() ? QStringLiteral("<keine Zeile>") : z.first().value(0);
    }

    livedb::Verbindung admin;
    QString dbName;
};

} // namespace wellar::sulvano::test
