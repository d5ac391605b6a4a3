#include "mailauftrag.h"

#include "hinweis.h"
#include "mailempfaenger.h"
#include "texte.h"

#include <QFile>
#include <QFileInfo>

namespace wellar {

QString versandFrage(int anzahl, int serverSatz) {
    const QString kopf = anzahl == 1 ? QStringLiteral("1 E-Mail wird verschickt !")
                                     : QString::number(anzahl) + QStringLiteral(" E-Mails werden verschickt !");
    return kopf + QStringLiteral("\n( Server ") + QString::number(serverSatz) +
           QStringLiteral(" )\n\nBitte stellen Sie eine Verbindung\nmit dem Internet her !");
}

QString versandErgebnis(const MailLaufErgebnis& e) {
    if (e.mails == 0) return QStringLiteral("Keine Mails zu verschicken !");
    if (e.fehler == 0) return QStringLiteral("Alle E-Mails wurden abgeschickt.");
    return QStringLiteral("Anzahl der nicht versandten E-Mails: ") + QString::number(e.fehler);
}

QStringList zipMemo() {
    const QString raute(47, QLatin1Char('#'));
    return {QString(), raute, QStringLiteral("Angehängte piz-Dateien bitte als zip speichern."),
            QStringLiteral("Please save attached piz-files as zip."), raute, QString()};
}

QList<online::MailAdresse> empfaengerAdressen(const QString& zeile, const QString& anrede) {
    const Empfaengerteile t = zerlegeEmpfaenger(zeile);
    // The club part without its SG mark ("SV Nord¦SGN" -> "SV Nord SGN").
    QString club = t.anzeige;
    club.replace(QChar(0x00A6), QLatin1Char(' '));
    const QString name = anrede == QLatin1String("Damen und Herren") ? club.trimmed() : anrede;
    QList<online::MailAdresse> l;
    for (const QString& a : t.adressen) l << online::MailAdresse{name, a};
    return l;
}

QStringList blindkopien(const MailAuftrag& a) {
    QString bcc = TrimBlanks(a.bcc);
    if (a.veranstalterBcc) {
        const QString v = a.veranstalterAdresse.trimmed();
        bcc = bcc.isEmpty() ? v : bcc + QLatin1Char(',') + v;
    }
    QStringList l;
    for (const QString& s : bcc.split(QLatin1Char(','))) {
        const QString t = s.trimmed();
        if (!t.isEmpty()) l << t;
    }
    return l;
}

namespace {

struct Lauf {
    const MailAuftrag& a;
    MailLaufUmgebung& u;
    MailLaufErgebnis& e;
    Exportverzeichnis export_;
    int port = 0;
    int n = 0;
    bool hinweisExe = false;  // HinweisExeDatei

    void log(const QString& z) {
        if (u.status) u.status(z);
        ++u.statuszeilen;
    }
    void abgebrochen(const QString& grund) {
        log(grund);
        log(QStringLiteral("E-Mail-Versand abgebrochen"));
        log(QString());
        ++e.fehler;
    }
    void entferne(const QString& pfad) {
        if (pfad.isEmpty() || !QFileInfo::exists(pfad)) return;
        if (!QFile::remove(pfad))
            ZeigeMeldung(QStringLiteral("Der E-Mail-Anhang\n") + pfad + QStringLiteral("\nkonnte nicht gelöscht werden."),
                         1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
    }

    void sende(const MailEmpfaenger& m, int i) {
        QString zeile = m.zeile;
        const QString anrede = SetzeAnrede(zeile, a.anredeE);

        // The recipient's attachments (ErstelleZipDatei).
        const Anhangssammlung s = sammleAnhaenge(a.anhaenge, m.verein, export_, a.dsv);
        QString zip, zipFehler;
        if (!s.dateien.isEmpty() && s.fehlendeWeitere.isEmpty() && a.zippen) {
            const QString ordner = mailanhangOrdner(a.exportOrdner, a.clientNummer, &zipFehler);
            if (!ordner.isEmpty()) zip = ErstelleZipDatei(s.dateien, ordner, zeile, &zipFehler);
        }

        if (u.statuszeilen > 1) {
            log(QString());
            log(QString());
        }
        if (u.warte) u.warte(a.pause);
        if (u.fortschritt) u.fortschritt(i, n);
        log(QStringLiteral("E-Mail (%1/%2) an:     ").arg(i).arg(n) + zeile);
        log(QString(60, QLatin1Char('=')));

        const std::pair<bool, const char*> pruefungen[] = {
            {a.host.trimmed().isEmpty(), "SMTP-Server fehlt"},
            {a.benutzer.trimmed().isEmpty(), "Anmeldename fehlt"},
            {a.passwort.isEmpty(), "Passwort fehlt"},
            {a.absenderName.trimmed().isEmpty(), "Absender-Name fehlt"},
            {a.absenderAdresse.trimmed().isEmpty(), "Absender-Adresse fehlt"},
            {zeile.trimmed().isEmpty(), "Empfänger-Adresse fehlt"},
            {a.betreff.isEmpty(), "Betreff fehlt"},
            {a.text.isEmpty(), "Kein Mail-Text angegeben"},
        };
        for (const auto& [fehlt, text] : pruefungen)
            if (fehlt) {
                entferne(zip);
                return abgebrochen(QString::fromUtf8(text));
            }
        // A chosen file that is gone, or a zip that could not be built: the mail
        // would go without what the user chose.
        if (!s.fehlendeWeitere.isEmpty()) {
            entferne(zip);
            return abgebrochen(QStringLiteral("Anhang fehlt: ") + s.fehlendeWeitere.join(QStringLiteral(", ")));
        }
        if (!zipFehler.isEmpty()) return abgebrochen(zipFehler);
        // A checked list the export folder lacks for this recipient goes without it, as
        // the red markers of the dialog said; the log names it beside the mail.
        if (!s.fehlendeArten.isEmpty())
            log(QStringLiteral("Anhang nicht vorhanden: ") + s.fehlendeArten.join(QStringLiteral(", ")));

        online::MailNachricht nachricht;
        nachricht.absender = {a.absenderName, a.absenderAdresse.trimmed()};
        nachricht.an = empfaengerAdressen(zeile, anrede);
        nachricht.bcc = blindkopien(a);
        nachricht.betreff = a.betreff;
        nachricht.lesebestaetigung = a.lesebestaetigung;
        QStringList text;
        if (!zip.isEmpty()) {
            if (s.exeDatei) {
                if (!hinweisExe) {
                    hinweisExe = true;
                    ZeigeMeldung(kExeHinweis, 1, 1, skOK, 0, 0, 0, 'W', 3, mrOK, true);
                }
                QString piz = zip;
                piz.chop(4);
                piz += QStringLiteral(".piz");
                QFile::remove(piz);
                if (!QFile::rename(zip, piz)) {
                    entferne(zip);
                    return abgebrochen(QStringLiteral("Die Datei \"%1\" konnte nicht umbenannt werden").arg(zip));
                }
                zip = piz;
                text << zipMemo();
            }
            nachricht.anhaenge << online::MailAnhang{zip, QFileInfo(zip).fileName()};
        } else {
            for (const QString& d : s.dateien) nachricht.anhaenge << online::MailAnhang{d, QFileInfo(d).fileName()};
        }
        if (a.anredeD)
            text << QStringLiteral("Sehr geehrte(r) ") + anrede + QLatin1Char(',');
        else if (a.anredeE)
            text << QStringLiteral("Dear ") + anrede + QLatin1Char(',');
        text << a.text;
        nachricht.text = text.join(QLatin1Char('\n'));

        online::SmtpServer server;
        server.host = a.host.trimmed();
        server.port = port;
        server.tls = online::mailTlsArt(port, a.tls);
        server.benutzer = a.benutzer;
        server.passwort = a.passwort;
        server.zertifikate = a.zertifikate;

        log(QStringLiteral("Anmelden & Senden"));
        const online::SmtpErgebnis r = u.senden ? u.senden(server, nachricht) : online::sendeMail(server, nachricht);
        if (r.ok) {
            log(QStringLiteral("erfolgreich versandt"));
            e.versandt << std::make_pair(m.weiterer, m.position);
        } else {
            log(QStringLiteral("Fehler:"));
            log(r.meldung);
            log(QStringLiteral("eMail-Versand abgebrochen"));
            ++e.fehler;
        }
        log(QString());
        log(QString());
        entferne(zip);
    }
};

} // namespace

bool fuehreMailLaufAus(const MailAuftrag& auftrag, MailLaufUmgebung& u, MailLaufErgebnis& ergebnis) {
    ergebnis = {};
    bool ok = false;
    const int port = auftrag.portText.trimmed().toInt(&ok);
    if (!ok) {
        ZeigeMeldung(QStringLiteral("'") + auftrag.portText.trimmed() + QStringLiteral("' ist kein gültiger Integerwert"), 1,
                     1, skOK, 0, 0, 0, 'E', 3, mrOK, true);
        return false;
    }
    Lauf l{auftrag, u, ergebnis, Exportverzeichnis(auftrag.exportOrdner), port, int(auftrag.empfaenger.size())};
    int i = 0;
    for (const MailEmpfaenger& m : auftrag.empfaenger) {
        ++i;
        ++ergebnis.mails;
        l.sende(m, i);
    }
    return true;
}

} // namespace wellar
