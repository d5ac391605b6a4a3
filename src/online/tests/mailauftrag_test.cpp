// Whole mailing runs, without widgets, against the loopback SMTP server: what each
// recipient receives, and how failures are logged and counted.
#include "mailauftrag.h"
#include "mailtesthilfe.h"

#include "platform/ziparchiv.h"
#include "scriptedmessages.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wellar {
namespace {

using namespace online::testmail;

void schreibe(const QString& p, const QByteArray& b) {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

struct Lauf {
    QTemporaryDir dir;
    MailAuftrag a;
    MailLaufUmgebung u;
    QStringList log;
    int pausen = 0;

    Lauf() {
        const online::SmtpServer s = starttlsServer();
        a.host = s.host;
        a.portText = QString::number(s.port);
        a.tls = true;
        a.benutzer = s.benutzer;
        a.passwort = s.passwort;
        a.zertifikate = s.zertifikate;
        a.absenderName = QStringLiteral("Meldestelle");
        a.absenderAdresse = eindeutigerAbsender();
        a.betreff = QStringLiteral("Ergebnisse Köln");
        a.text = {QStringLiteral("anbei die Ergebnisse."), QStringLiteral("Gruß")};
        a.exportOrdner = dir.filePath("Export");
        QDir().mkpath(a.exportOrdner);
        a.clientNummer = 2;
        u.status = [this](const QString& z) { log << z; };
        u.warte = [this](int) { ++pausen; };
    }
    MailLaufErgebnis los() {
        MailLaufErgebnis e;
        EXPECT_TRUE(fuehreMailLaufAus(a, u, e));
        return e;
    }
};

QMap<QString, QByteArray> zipInhalt(const QByteArray& zip) {
    QTemporaryDir d;
    QFile f(d.filePath("a.zip"));
    f.open(QIODevice::WriteOnly);
    f.write(zip);
    f.close();
    QDir().mkpath(d.filePath("aus"));
    QStringList namen;
    QMap<QString, QByteArray> out;
    if (!zip::entpacke(d.filePath("a.zip"), d.filePath("aus"), {}, nullptr, &namen)) return out;
    for (const QString& n : namen) {
        QFile g(d.filePath("aus/" + n));
        g.open(QIODevice::ReadOnly);
        out.insert(n, g.readAll());
    }
    return out;
}

TEST(MailLauf, DreiEmpfaengerMitZipUndBlindkopie) {
    BRAUCHT_SMTP();
    test::ScriptedMessages msg;
    Lauf l;
    schreibe(l.a.exportOrdner + "/TL_SV Koeln 05.pdf", "%PDF koeln");
    schreibe(l.a.exportOrdner + "/tl_sc ueberlingen.pdf", "%PDF ueb");
    schreibe(l.a.exportOrdner + "/Protokoll.pdf", "%PDF protokoll");
    const QString exe = l.dir.filePath("Zeitnahme.exe");
    schreibe(exe, QByteArray("MZ\x90\x00\x03", 5));
    l.a.anhaenge.gewaehlt[size_t(Anhangsart::VTeilnehmerlistePDF)] = true;
    l.a.anhaenge.gewaehlt[size_t(Anhangsart::ProtokollPDF)] = true;
    l.a.anhaenge.weitereDateien = {exe};
    l.a.zippen = true;
    l.a.anredeD = true;
    l.a.bcc = QStringLiteral(" ");
    l.a.veranstalterAdresse = QStringLiteral("ausrichter@meet.example");
    l.a.veranstalterBcc = true;
    l.a.empfaenger = {
        {QStringLiteral("SV Köln 05¦ <info@svk.example, kasse@svk.example>‡Meier, Hans"), false, 0,
         {QStringLiteral("SV Koeln 05"), QStringLiteral("SV_Koeln_05"), QStringLiteral("SVKoeln")}},
        {QStringLiteral("SC Überlingen¦ <sc@ueb.example>‡"), false, 1,
         {QStringLiteral("SC Ueberlingen"), QStringLiteral("SC_Ueberlingen"), QStringLiteral("SCUeberlingen")}},
        {QStringLiteral("Presse <presse@zeitung.example>‡Frau Schulz"), true, 3},
    };
    const MailLaufErgebnis e = l.los();
    EXPECT_EQ(e.mails, 3);
    EXPECT_EQ(e.fehler, 0) << l.log.join('\n').toStdString();
    EXPECT_EQ(e.versandt, (QList<std::pair<bool, int>>{{false, 0}, {false, 1}, {true, 3}}));
    EXPECT_EQ(l.pausen, 3);
    EXPECT_EQ(versandErgebnis(e), QStringLiteral("Alle E-Mails wurden abgeschickt."));
    // The exe warning once per run.
    int warnungen = 0;
    for (const Meldung& m : msg.shown) warnungen += m.text == kExeHinweis ? 1 : 0;
    EXPECT_EQ(warnungen, 1);
    EXPECT_TRUE(l.log.contains(QStringLiteral("E-Mail (1/3) an:     SV Köln 05¦ <info@svk.example, kasse@svk.example>")));
    EXPECT_EQ(l.log.count(QStringLiteral("erfolgreich versandt")), 3);

    const QList<Empfangen> post = empfangeneVon(l.a.absenderAdresse);
    ASSERT_EQ(post.size(), 3);
    // 1: two To addresses, one mail; the organiser only in the envelope.
    const Teil& m1 = post[0].nachricht;
    EXPECT_EQ(post[0].empfaenger,
              (QStringList{"info@svk.example", "kasse@svk.example", "ausrichter@meet.example"}));
    EXPECT_TRUE(m1.kopf.value("to").contains("\"Hans Meier\" <info@svk.example>"));
    EXPECT_TRUE(m1.kopf.value("to").contains("\"Hans Meier\" <kasse@svk.example>"));
    EXPECT_FALSE(post[0].roh.contains("ausrichter@"));
    EXPECT_EQ(dekodiere(m1.kopf.value("subject")), QStringLiteral("Ergebnisse Köln"));
    ASSERT_EQ(m1.teile.size(), 2);
    const QStringList text = QString::fromUtf8(m1.teile[0].inhalt()).split(QStringLiteral("\r\n"));
    ASSERT_GE(text.size(), 9);
    EXPECT_EQ(text[1], QString(47, QLatin1Char('#')));
    EXPECT_EQ(text[2], QStringLiteral("Angehängte piz-Dateien bitte als zip speichern."));
    EXPECT_EQ(text[6], QStringLiteral("Sehr geehrte(r) Hans Meier,"));
    EXPECT_EQ(text[7], QStringLiteral("anbei die Ergebnisse."));
    EXPECT_EQ(anhangName(m1.teile[1]), QStringLiteral("SVKoeln05.piz"));
    const auto inhalt = zipInhalt(m1.teile[1].inhalt());
    EXPECT_EQ(inhalt.value("TL_SV Koeln 05.pdf"), QByteArray("%PDF koeln"));
    EXPECT_EQ(inhalt.value("Protokoll.pdf"), QByteArray("%PDF protokoll"));
    EXPECT_EQ(inhalt.value("Zeitnahme.exe"), QByteArray("MZ\x90\x00\x03", 5));
    // 2: no contact: "Damen und Herren", the club as display name.
    const Teil& m2 = post[1].nachricht;
    EXPECT_EQ(dekodiere(m2.kopf.value("to")), QStringLiteral("SC Überlingen <sc@ueb.example>"));
    EXPECT_TRUE(QString::fromUtf8(m2.teile[0].inhalt()).contains(QStringLiteral("Sehr geehrte(r) Damen und Herren,")));
    EXPECT_EQ(anhangName(m2.teile[1]), QStringLiteral("SCUeberlingen.piz"));
    EXPECT_TRUE(zipInhalt(m2.teile[1].inhalt()).contains("tl_sc ueberlingen.pdf"));
    // 3: a further recipient gets no club files.
    EXPECT_EQ(zipInhalt(post[2].nachricht.teile[1].inhalt()).keys(), (QStringList{"Protokoll.pdf", "Zeitnahme.exe"}));
    // The working zips are gone, their folder stays per workstation.
    EXPECT_TRUE(QDir(l.a.exportOrdner + "/Mailanhang/2").entryList(QDir::Files).isEmpty());
}

TEST(MailLauf, EinzelneAnhaengeOhneZip) {
    BRAUCHT_SMTP();
    Lauf l;
    schreibe(l.a.exportOrdner + "/Meldeergebnis.pdf", "m");
    schreibe(l.a.exportOrdner + "/Wettkampffolge.pdf", "w");
    l.a.anhaenge.gewaehlt[size_t(Anhangsart::MeldeergebnisPDF)] = true;
    l.a.anhaenge.gewaehlt[size_t(Anhangsart::WkFolgePDF)] = true;
    l.a.anhaenge.gewaehlt[size_t(Anhangsart::ProtokollPDF)] = true;  // not in the export folder
    l.a.anredeE = true;
    l.a.lesebestaetigung = true;
    l.a.empfaenger = {{QStringLiteral("SV Nord¦ <nord@sv.example>‡"), false, 0}};
    const MailLaufErgebnis e = l.los();
    EXPECT_EQ(e.fehler, 0) << l.log.join('\n').toStdString();
    // The checked list that is not there is named beside the mail, which goes without it.
    const QString protokoll = anhangsDateiname(Anhangsart::ProtokollPDF, l.a.anhaenge, {}, l.a.dsv);
    EXPECT_TRUE(l.log.contains(QStringLiteral("Anhang nicht vorhanden: ") + protokoll)) << l.log.join('\n').toStdString();
    const QList<Empfangen> post = empfangeneVon(l.a.absenderAdresse);
    ASSERT_EQ(post.size(), 1);
    const Teil& m = post[0].nachricht;
    EXPECT_EQ(m.kopf.value("to"), QByteArray("\"Ladies and Gentlemen\" <nord@sv.example>"));
    EXPECT_EQ(m.kopf.value("disposition-notification-to"), l.a.absenderAdresse.toLatin1());
    EXPECT_TRUE(QString::fromUtf8(m.teile[0].inhalt()).startsWith(QStringLiteral("Dear Ladies and Gentlemen,")));
    ASSERT_EQ(m.teile.size(), 3);
    EXPECT_EQ(anhangName(m.teile[1]), QStringLiteral("Meldeergebnis.pdf"));
    EXPECT_EQ(anhangName(m.teile[2]), QStringLiteral("Wettkampffolge.pdf"));
}

// Every failure: logged, counted, no success line, the run goes on.
TEST(MailLauf, FehlerWerdenGezaehlt) {
    BRAUCHT_SMTP();
    struct Fall {
        const char* name;
        std::function<void(Lauf&)> setze;
        QString zeile;
    } faelle[] = {
        {"Passwort leer", [](Lauf& l) { l.a.passwort.clear(); }, QStringLiteral("Passwort fehlt")},
        {"Passwort falsch", [](Lauf& l) { l.a.passwort = QStringLiteral("falsch"); }, QStringLiteral("Fehler:")},
        {"fremdes Zertifikat",
         [](Lauf& l) {
             l.a.zertifikate.clear();
             l.a.portText = env("SMTP_TEST_TLS_PORT");
             l.u.senden = [](online::SmtpServer s, const online::MailNachricht& n) {
                 s.tls = online::MailTls::Implizit;
                 return online::sendeMail(s, n);
             };
         },
         QStringLiteral("Fehler:")},
        {"weitere Datei fehlt", [](Lauf& l) { l.a.anhaenge.weitereDateien = {l.dir.filePath("weg.pdf")}; },
         QStringLiteral("Anhang fehlt: ")},
        {"Betreff leer", [](Lauf& l) { l.a.betreff.clear(); }, QStringLiteral("Betreff fehlt")},
    };
    for (Fall& f : faelle) {
        Lauf l;
        f.setze(l);
        l.a.empfaenger = {{QStringLiteral("SV Nord¦ <nord@sv.example>‡"), false, 0},
                          {QStringLiteral("SV Süd¦ <sued@sv.example>‡"), false, 1}};
        const MailLaufErgebnis e = l.los();
        EXPECT_EQ(e.fehler, 2) << f.name;
        EXPECT_TRUE(e.versandt.isEmpty()) << f.name;
        EXPECT_FALSE(l.log.contains(QStringLiteral("erfolgreich versandt"))) << f.name;
        bool gefunden = false;
        for (const QString& z : l.log) gefunden = gefunden || z.startsWith(f.zeile);
        EXPECT_TRUE(gefunden) << f.name << "\n" << l.log.join('\n').toStdString();
        EXPECT_TRUE(empfangeneVon(l.a.absenderAdresse).isEmpty()) << f.name;
        EXPECT_FALSE(l.log.join('\n').contains(QStringLiteral("falsch"))) << f.name;
        EXPECT_EQ(versandErgebnis(e), QStringLiteral("Anzahl der nicht versandten E-Mails: 2")) << f.name;
    }
    Lauf l;
    l.a.passwort.clear();
    l.a.empfaenger = {{QStringLiteral("SV Nord¦ <nord@sv.example>‡"), false, 0}};
    l.los();
    // Header lines, then the check's message, the abort line and an empty line.
    EXPECT_EQ(l.log.mid(0, 5), (QStringList{"E-Mail (1/1) an:     SV Nord¦ <nord@sv.example>", QString(60, QLatin1Char('=')),
                                            "Passwort fehlt", "E-Mail-Versand abgebrochen", ""}));
}

TEST(MailLauf, FrageErgebnisUndPort) {
    EXPECT_EQ(versandFrage(1, 2), QStringLiteral("1 E-Mail wird verschickt !\n( Server 2 )\n\nBitte stellen Sie eine "
                                                 "Verbindung\nmit dem Internet her !"));
    EXPECT_TRUE(versandFrage(0, 1).startsWith(QStringLiteral("0 E-Mails werden verschickt !")));
    EXPECT_EQ(versandErgebnis({}), QStringLiteral("Keine Mails zu verschicken !"));
    test::ScriptedMessages msg;
    MailAuftrag a;
    a.empfaenger = {{QStringLiteral("x <a@b.de>"), false, 0}};
    MailLaufUmgebung u;
    bool gesendet = false;
    u.senden = [&](const online::SmtpServer&, const online::MailNachricht&) {
        gesendet = true;
        return online::SmtpErgebnis{true, {}};
    };
    MailLaufErgebnis e;
    EXPECT_FALSE(fuehreMailLaufAus(a, u, e));  // no port chosen
    EXPECT_FALSE(gesendet);
    EXPECT_EQ(msg.shown.size(), 1u);
}

} // namespace
} // namespace wellar
