// Single mails against the loopback SMTP server of test.sh: what arrives (envelope,
// headers, decoded parts) and which failures are reported.
#include "mailtesthilfe.h"
#include "smtpversand.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wellar::online {
namespace {

using namespace testmail;

QString schreibe(const QString& pfad, const QByteArray& b) {
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(b);
    return pfad;
}

TEST(SmtpVersand, TlsArtFolgtPortUndHaken) {
    struct Fall { int port; bool haken; MailTls tls; } faelle[] = {
        {25, true, MailTls::Keine},     {25, false, MailTls::Keine},   {465, true, MailTls::Implizit},
        {465, false, MailTls::Keine},   {587, true, MailTls::StartTls}, {587, false, MailTls::Keine},
    };
    for (const Fall& f : faelle) EXPECT_EQ(mailTlsArt(f.port, f.haken), f.tls) << f.port << f.haken;
}

TEST(SmtpVersand, KopfzeilenSindSicherKodiert) {
    EXPECT_EQ(kopfText(QStringLiteral("Ergebnisse")), QByteArray("Ergebnisse"));
    EXPECT_EQ(dekodiere(kopfText(QStringLiteral("Ergebnisse Köln"))), QStringLiteral("Ergebnisse Köln"));
    // A line break in a subject must not start a header of its own.
    EXPECT_FALSE(kopfText(QStringLiteral("a\r\nBcc: x@y.de")).contains('\n'));
    // Long texts split into several words, none longer than 75 characters.
    const QString lang = QString(80, QChar(0x00FC));
    const QByteArray k = kopfText(lang);
    for (const QByteArray& w : k.split('\n')) EXPECT_LE(w.trimmed().size(), 75);
    EXPECT_EQ(dekodiere(k), lang);
    EXPECT_EQ(adressKopf({QStringLiteral("SV \"Nord\""), QStringLiteral("a@b.de")}),
              QByteArray("\"SV \\\"Nord\\\"\" <a@b.de>"));
    EXPECT_EQ(anhangKopf(QStringLiteral("TL_SC Ueberlingen.pdf")),
              QByteArray("Content-Disposition: attachment; filename=\"TL_SC Ueberlingen.pdf\""));
    EXPECT_EQ(anhangKopf(QStringLiteral("Übersicht.pdf")),
              QByteArray("Content-Disposition: attachment; filename*=UTF-8''%C3%9Cbersicht.pdf"));
    for (const char* a : {"a@b.de", "x.y-z@sub.example.org"}) EXPECT_TRUE(adresseBrauchbar(QString::fromUtf8(a))) << a;
    for (const char* a : {"", "ab.de", "a@b@c.de", "a b@c.de", "<a@b.de>", "a@b.de\r\nRCPT", "@b.de"})
        EXPECT_FALSE(adresseBrauchbar(QString::fromUtf8(a))) << a;
}

TEST(SmtpVersand, StarttlsMitAnhaengenUndBlindkopie) {
    BRAUCHT_SMTP();
    QTemporaryDir dir;
    QByteArray pdf("%PDF-1.4\n");
    for (int i = 0; i < 256; ++i) pdf += char(i);
    MailNachricht n;
    n.absender = {QStringLiteral("Meldestelle Köln"), eindeutigerAbsender()};
    n.an = {{QStringLiteral("Hans Meier"), QStringLiteral("hans@sv.example")},
            {QStringLiteral("Hans Meier"), QStringLiteral("kasse@sv.example")}};
    n.bcc = {QStringLiteral("ausrichter@meet.example")};
    n.betreff = QStringLiteral("Ergebnisse Köln");
    n.text = QStringLiteral("Sehr geehrte(r) Hans Meier,\nanbei die Ergebnisse.\n");
    n.anhaenge = {{schreibe(dir.filePath("a.pdf"), pdf), QStringLiteral("Übersicht.pdf")}};
    n.lesebestaetigung = true;

    const SmtpErgebnis e = sendeMail(starttlsServer(), n);
    ASSERT_TRUE(e.ok) << e.meldung.toStdString();
    const QList<Empfangen> post = empfangeneVon(n.absender.adresse);
    ASSERT_EQ(post.size(), 1);
    const Empfangen& m = post.first();
    EXPECT_EQ(m.empfaenger, (QStringList{"hans@sv.example", "kasse@sv.example", "ausrichter@meet.example"}));
    const Teil& t = m.nachricht;
    EXPECT_EQ(dekodiere(t.kopf.value("subject")), QStringLiteral("Ergebnisse Köln"));
    EXPECT_FALSE(t.kopf.contains("bcc"));
    EXPECT_FALSE(m.roh.contains("ausrichter@meet.example"));
    EXPECT_EQ(t.kopf.value("disposition-notification-to"), n.absender.adresse.toLatin1());
    EXPECT_TRUE(t.kopf.value("to").contains("\"Hans Meier\" <hans@sv.example>"));
    EXPECT_TRUE(t.kopf.value("to").contains("\"Hans Meier\" <kasse@sv.example>"));
    EXPECT_TRUE(dekodiere(t.kopf.value("from")).contains(QStringLiteral("Meldestelle Köln")));
    ASSERT_EQ(t.teile.size(), 2);
    EXPECT_TRUE(t.teile[0].kopf.value("content-type").contains("charset=UTF-8"));
    EXPECT_EQ(QString::fromUtf8(t.teile[0].inhalt()),
              QStringLiteral("Sehr geehrte(r) Hans Meier,\r\nanbei die Ergebnisse.\r\n"));
    EXPECT_EQ(anhangName(t.teile[1]), QStringLiteral("Übersicht.pdf"));
    EXPECT_EQ(t.teile[1].inhalt(), pdf);
}

TEST(SmtpVersand, ImpliziteTlsMitVertrautemZertifikat) {
    BRAUCHT_SMTP();
    SmtpServer s = starttlsServer();
    s.port = env("SMTP_TEST_TLS_PORT").toInt();
    s.tls = MailTls::Implizit;
    MailNachricht n;
    n.absender = {QString(), eindeutigerAbsender()};
    n.an = {{QString(), QStringLiteral("a@b.example")}};
    n.betreff = QStringLiteral("x");
    n.text = QStringLiteral("y");
    const SmtpErgebnis e = sendeMail(s, n);
    ASSERT_TRUE(e.ok) << e.meldung.toStdString();
    EXPECT_EQ(empfangeneVon(n.absender.adresse).size(), 1);
}

// Every failure reaches the caller with libcurl's text, never the password, and the
// server receives nothing.
TEST(SmtpVersand, FehlerWerdenGemeldet) {
    BRAUCHT_SMTP();
    struct Fall { const char* name; SmtpServer server; } faelle[] = {
        {"falsches Passwort", starttlsServer()},
        {"fremdes Zertifikat", starttlsServer()},
        {"STARTTLS fehlt", starttlsServer()},
        {"kein Server", starttlsServer()},
    };
    faelle[0].server.passwort = QStringLiteral("geheimFalsch123");
    faelle[1].server.zertifikate.clear();  // the system store does not know the test CA
    faelle[1].server.port = env("SMTP_TEST_TLS_PORT").toInt();
    faelle[1].server.tls = MailTls::Implizit;
    faelle[2].server.port = env("SMTP_TEST_PLAIN_PORT").toInt();  // offers no STARTTLS
    faelle[3].server.port = 1;
    for (const Fall& f : faelle) {
        MailNachricht n;
        n.absender = {QString(), eindeutigerAbsender()};
        n.an = {{QString(), QStringLiteral("a@b.example")}};
        n.betreff = QStringLiteral("x");
        n.text = QStringLiteral("y");
        const SmtpErgebnis e = sendeMail(f.server, n);
        EXPECT_FALSE(e.ok) << f.name;
        EXPECT_FALSE(e.meldung.isEmpty()) << f.name;
        EXPECT_FALSE(e.meldung.contains(f.server.passwort)) << f.name;
        EXPECT_TRUE(empfangeneVon(n.absender.adresse).isEmpty()) << f.name;
    }
}

TEST(SmtpVersand, OhneTlsUeberKlartextPort) {
    BRAUCHT_SMTP();
    SmtpServer s = starttlsServer();
    s.port = env("SMTP_TEST_PLAIN_PORT").toInt();
    s.tls = MailTls::Keine;
    MailNachricht n;
    n.absender = {QString(), eindeutigerAbsender()};
    n.an = {{QString(), QStringLiteral("a@b.example")}};
    n.betreff = QStringLiteral("x");
    n.text = QStringLiteral("y");
    EXPECT_TRUE(sendeMail(s, n).ok);
    EXPECT_EQ(empfangeneVon(n.absender.adresse).size(), 1);
}

} // namespace
} // namespace wellar::online
