// Withdrawing and deleting the not yet swum entries of a final or semi-final.
#pragma once

#include "records.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace wellar {

class Meet;

struct OffeneMeldung {
    QString zeile;      // the list line, the entry number behind its last tab
    QString jahrgang;
    QString meldezeit;
    int entry = 0;
    Meldesatz gelesen; // the entry as listed: withdrawn or deleted only over this
};

// Entries of the event with a swimmer and status ' ' (not yet swum), in record order;
// each file is read once.
std::vector<OffeneMeldung> leseOffeneMeldungen(const Meet& meet, int event);
// The lines of the list in the order of `key`: 'a'/'A' name, 'j'/'J' year then entry
// time, 'm'/'M' entry time; lower case rising, upper case falling.
QStringList sortiereOffeneMeldungen(const std::vector<OffeneMeldung>& meldungen, char key);
// The key after a click on a sort button whose rising key is `steigend`.
char naechsteEndlaufSortierung(char aktuell, char steigend);

// Some event takes its qualifiers from `event` (VorlaufVonWk).
bool IstEndlauf(const Meet& meet, int event);

// Status 'Z', written in place over the entry as listed: a change another station
// saved meanwhile in another field stays. False, with nothing written, where it
// changed the status too or another entry holds the record now.
bool meldeEndlaufteilnehmerAb(const Meet& meet, int event, const OffeneMeldung& o);
// The entry record becomes the empty template; its places in the start list and the
// protocol are set to 0, so a later entry reusing the record does not appear there.
// Only while the record is exactly as listed: false, with nothing written, where
// another station changed it meanwhile or another entry holds it now.
bool loescheEndlaufteilnehmer(const Meet& meet, int event, const OffeneMeldung& o);
// The entry list holds only its record 0 again; true when it held entries before.
bool leereMeldungsliste(const Meet& meet, int event);
// Sets every index place holding `entry` to 0 in the event's start list and protocol.
void entferneAusIndexdateien(const Meet& meet, int event, int entry);

// "Bei OK bleiben\n<n> Meldungen\nübrig."
QString beiOKRestText(int zeilen, int markiert);

} // namespace wellar
