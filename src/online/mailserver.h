// The three SMTP server sets of the mail dialog: eMail.in0 names the chosen set,
// eMail.ini, eMail.in2 and eMail.in3 in the data folder hold one set each (ANSI
// text, CR LF):
//   1  host, user, password, sender name and sender address, each padded to 50
//      characters and interleaved into 250 characters
//   2  pause between mails in seconds
//   3  the port as the list shows it ("  25", " 465", " 587") and "J"/"N" for TLS
//   4  further blind copy addresses
// The data folder is shared by every workstation and travels with copies, so the
// password field of line 1 is written empty: the password lives in this user's
// secret store under the kind "smtp". A password found in an older file is moved
// there once and the file rewritten without it.
#pragma once

#include "ftpzugang.h"

#include <QString>
#include <QStringList>

namespace wellar {

inline const QString kMailServerwahl = QStringLiteral("eMail.in0");
inline const QString kSmtpPasswortArt = QStringLiteral("smtp");
inline const QStringList kMailPorts = {QStringLiteral("  25"), QStringLiteral(" 465"), QStringLiteral(" 587")};

// eMail.ini, eMail.in2, eMail.in3 for the sets 1 to 3.
QString mailServerDateiname(int satz);

// The chosen set: the first character of eMail.in0 when it is 1, 2 or 3, else 1.
int leseServerwahl(const QString& datenOrdner);
// Rewrites eMail.in0 with the digit of the set. False when it cannot be written.
bool schreibeServerwahl(const QString& datenOrdner, int satz);

struct MailServerSatz {
    QString host, benutzer, passwort, absenderName, absenderAdresse;
    // What lines 2 to 4 gave; a line the file lacks leaves its flag false.
    bool mitPause = false;
    int pause = 60;
    bool mitPort = false;
    QString portText = kMailPorts.first();  // one of kMailPorts, or empty when none matched
    bool tls = false;
    bool mitBcc = false;
    QString bccZusatz;
};

// Line 1 of 250 characters; the password is taken as given (callers pass it empty).
QString Codiere(const QString& host, const QString& benutzer, const QString& passwort, const QString& absenderName,
                const QString& absenderAdresse);
// The five trimmed values of line 1 (padded to 250 first).
QStringList Decodiere(const QString& zeile1);

// The port item of line 3: its first four characters, trimmed and right-aligned in
// four; empty when it is none of the list.
QString portAusZeile(const QString& zeile3);

// Reads a set file; a missing file gives nothing. The password comes from the
// store; one still in the file moves there and the file is rewritten without it.
// Throws MeetIoError when the file exists but cannot be read.
std::optional<MailServerSatz> leseMailServerSatz(const QString& pfad, const FtpPasswortSpeicher& speicher);
// The four lines, the password field empty.
QByteArray mailServerDateiInhalt(const MailServerSatz& s);
// Writes the file (beside and renamed) and keeps a non-empty password in the
// store. False with a German reason when either fails.
bool schreibeMailServerSatz(const QString& pfad, const MailServerSatz& s, const FtpPasswortSpeicher& speicher,
                            QString* fehler = nullptr);

} // namespace wellar
