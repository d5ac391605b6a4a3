// Sending one e-mail over SMTP through libcurl.
//
// TLS: none, implicit (the connection starts encrypted) or STARTTLS; STARTTLS is
// required once asked for, so a server that does not offer it gets no password in
// clear. Certificates and host names are always checked (the system's store, or the
// given CA file). The message is built with curl_mime: the text as UTF-8
// quoted-printable, files base64, the subject and display names as RFC 2047 words,
// file names with non-ASCII characters as RFC 2231 parameters; blind copies go only
// into the envelope. Nothing here logs or reports the password.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace wellar::online {

enum class MailTls { Keine, Implizit, StartTls };

// The TLS of the server page: only with the box ticked; 465 implicit, 25 none,
// every other port STARTTLS.
MailTls mailTlsArt(int port, bool tlsAngehakt);

struct SmtpServer {
    QString host;
    int port = 25;
    MailTls tls = MailTls::Keine;
    QString benutzer;
    QString passwort;
    // Certificates to trust in addition to nothing else; empty = the system's store.
    QString zertifikate;
    // Seconds for connecting and for a stalled transfer.
    int zeitlimit = 60;
};

struct MailAdresse {
    QString name;     // display name, may be empty
    QString adresse;  // local@domain
};

struct MailAnhang {
    QString pfad;  // full path on disk
    QString name;  // name the recipient sees
};

struct MailNachricht {
    MailAdresse absender;
    QList<MailAdresse> an;
    QStringList bcc;  // envelope only
    QString betreff;
    QString text;     // lines separated by '\n'
    QList<MailAnhang> anhaenge;
    // "Disposition-Notification-To:" with the sender address.
    bool lesebestaetigung = false;
};

struct SmtpErgebnis {
    bool ok = false;
    QString meldung;  // libcurl's text (and the server's answer) when it failed
};

// Sends the message; blocks until the server accepted or refused it. Never throws.
SmtpErgebnis sendeMail(const SmtpServer& server, const MailNachricht& nachricht);

// A header text as it goes on the wire: plain ASCII as it is, anything else as
// RFC 2047 "B" words of at most 75 characters.
QByteArray kopfText(const QString& text);
// "Name" <address>, or the encoded name and <address>.
QByteArray adressKopf(const MailAdresse& a);
// The Content-Disposition header of an attachment.
QByteArray anhangKopf(const QString& dateiname);
// An address that can go into an envelope: one "@", no blanks, no control
// characters, no angle brackets or commas.
bool adresseBrauchbar(const QString& adresse);

} // namespace wellar::online
