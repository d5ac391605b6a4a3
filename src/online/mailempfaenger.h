// Recipients of the mail dialog: the club list built from Vereine.Dat, its pages of
// 50, and how a recipient line is taken apart into display name, addresses and
// salutation.
//
// A club line: long name, "¦", SG key, " <", addresses, ">", "‡", contact person;
// a further recipient: description, " <", addresses, ">", "‡", salutation name.
#pragma once

#include "mailanhaenge.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace wellar {

class Meet;
struct Vereinssatz;

inline const QChar kZeichenSG = QChar(0x00A6);       // "¦", cp1252 166
inline const QChar kZeichenAnrede = QChar(0x2021);   // "‡", cp1252 135
inline const QString kKeineVereineOhneMail = QStringLiteral("--- Keine Vereine ohne E-Mail-Adresse ---");
constexpr int kVereineProSeite = 50;

QString vereinsZeile(const Vereinssatz& v);

struct VereinsEmpfaenger {
    int satz = 0;       // record number in Vereine.Dat
    QString zeile;      // the club line
    bool gewaehlt = false;  // chosen in the participant list
};

struct Vereinsliste {
    std::vector<VereinsEmpfaenger> mitAdresse;  // record order
    QStringList ohneAdresse;                    // short name + SG key, leading dots removed
    QStringList gewaehltOhneAdresse;            // of those, the ones the participant list chose
    VereinsDateiteilListe dateiteile;           // the club parts of each club's file names
};

// One read of Vereine.Dat. `gewaehlt`: club record numbers chosen in the participant
// list (empty outside that mode).
Vereinsliste leseVereinsliste(const Meet& meet, const QSet<int>& gewaehlt);

// "Mailversand nicht möglich:" ... for a chosen club without an address.
QString keineMailadresseText(const QString& name);

// The page items for n clubs with an address: none for 50 or fewer, else
// "Datensatz Nr.   1 - 50", "Datensatz Nr.   51 - 100", ...
QStringList vereinsSeiten(int anzahl);

// Splits the salutation name off the line (the text after "‡"; the line then ends
// before it). Empty: "Ladies and Gentlemen" (English) or "Damen und Herren";
// "Meier, Hans" becomes "Hans Meier".
QString SetzeAnrede(QString& zeile, bool englisch);

// Display part (text before the first "<", trimmed) and the addresses between the
// last "<" and the first ">" after it, split at "," and trimmed.
struct Empfaengerteile {
    QString anzeige;
    QStringList adressen;
};
Empfaengerteile zerlegeEmpfaenger(const QString& zeile);

// The parts of a further-recipient entry as its edit dialog shows them.
struct OffiziellerEintrag {
    QString beschreibung, adresse, name;
};
OffiziellerEintrag zerlegeOffiziellenEintrag(const QString& eintrag);
QString offiziellerEintrag(const QString& beschreibung, const QString& adresse, const QString& name);
// The rule of the edit dialog's OK button.
bool offizielleAdresseGueltig(const QString& adresse);

} // namespace wellar
