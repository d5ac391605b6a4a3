// One mailing run of the dialog "E-Mail an Vereine", apart from its widgets: the
// job (recipients, texts, attachments, server) goes in, one mail per recipient goes
// out, and the run reports its log lines, its failures and which recipients were
// served.
#pragma once

#include "mailanhaenge.h"
#include "smtpversand.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace wellar {

struct MailEmpfaenger {
    QString zeile;          // club line or further-recipient entry
    bool weiterer = false;  // from the further-recipient list
    int position = 0;       // position in its (sorted) list, from 0
    VereinsDateiteile verein;  // a club's file names; empty for a further recipient
};

struct MailAuftrag {
    QList<MailEmpfaenger> empfaenger;
    // Server page.
    int serverSatz = 1;
    QString host, benutzer, passwort, absenderName, absenderAdresse;
    QString portText;  // "  25", " 465", " 587" or empty when none is chosen
    bool tls = false;
    // Extra certificates to trust (tests); empty = the system's store only.
    QString zertifikate;
    int pause = 60;
    // Mail page.
    QString bcc;
    QString veranstalterAdresse;
    bool veranstalterBcc = false;  // the organiser box is shown and checked
    QString betreff;
    QStringList text;
    bool anredeD = false, anredeE = false, lesebestaetigung = false, zippen = false;
    // Attachments.
    AnhangAuswahl anhaenge;
    QString exportOrdner;
    int clientNummer = 0;
    DsvNamensDaten dsv;
};

struct MailLaufUmgebung {
    // One log line (SchreibeStatus).
    std::function<void(const QString&)> status;
    // The pause before each mail, in seconds.
    std::function<void(int sekunden)> warte;
    // Mail i of n is being prepared.
    std::function<void(int i, int n)> fortschritt;
    // The transport; the dialog runs it beside the window thread.
    std::function<online::SmtpErgebnis(const online::SmtpServer&, const online::MailNachricht&)> senden;
    // Lines the log held before the run.
    int statuszeilen = 0;
};

struct MailLaufErgebnis {
    int mails = 0;   // recipients handled
    int fehler = 0;  // Fehlerzaehler
    // Recipients served: (further recipient, position).
    QList<std::pair<bool, int>> versandt;
};

// "1 E-Mail wird verschickt !" / "n E-Mails werden verschickt !" with the server line.
QString versandFrage(int anzahl, int serverSatz);
// The result line of a run.
QString versandErgebnis(const MailLaufErgebnis& e);
// The lines put ahead of the text when the zip goes out as ".piz".
QStringList zipMemo();
inline const QString kExeHinweis = QStringLiteral(
    "Der Mailanhang wird umbenannt!\n[ Versand von exe-Dateien ]\n\nDer Mail-Text erhält einen\ndementsprechenden Hinweis.");

// The recipients' "To" list: each address with the salutation name as display name,
// or with the line's display part when the salutation is "Damen und Herren".
QList<online::MailAdresse> empfaengerAdressen(const QString& zeile, const QString& anrede);
// The blind copies of a mail.
QStringList blindkopien(const MailAuftrag& a);

// The whole run. Returns false without sending when the port is no number (after
// the error message).
bool fuehreMailLaufAus(const MailAuftrag& auftrag, MailLaufUmgebung& u, MailLaufErgebnis& ergebnis);

} // namespace wellar
