// The list of entries to be rejected ("abzuweisende Meldungen") from the meet's
// Ranking.Err: printed or written as a text or data file, for the whole list or per
// club. The file is read once and sorted in memory; it stays as it is.
#pragma once

#include "meet.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace wellar {

class Druckauftraege;

struct AbweisungsOptionen {
    bool proVerein = false;
    bool sgSchluessel = false;
    std::vector<int> vereine;   // chosen clubs (records), in list order
    QString Datum;
    int AbSeite = 1;
    char zeichensatz = 'A';
    int dateiArt = 0;           // 0 " TXT-Datei", 1 " Daten-Datei"
};

// The meet has a Ranking.Err (found case-insensitively).
bool rankingErrVorhanden(const Meet& meet);
// The records of Ranking.Err, each trimmed, in ascending order of their stored texts.
QStringList leseAbweisungen(const Meet& meet);
// Field n (1..7) of a record: the text between the (n-1)-th and n-th ';'; field 7
// is everything after the last ';'.
QString abweisungsFeld(const QString& zeile, int n);
// The line without its second field (the SG key).
QString DropSgKeyField(const QString& zeile);

void PrintRejectedList(Druckauftraege& auftraege, const AbweisungsOptionen& o, int kopie, int kopien);
// "abzuweisende-Meldungen.txt" / "abzuweisende-Meldungen-Daten.txt" in `ordner`, or
// per club "abzuweisende-Meldungen_" + club + ".txt" for every chosen club. False
// with a German reason when a file could not be written.
bool ExportRejectedList(const Meet& meet, const AbweisungsOptionen& o, const QString& ordner,
                        QStringList* dateien = nullptr, QString* fehler = nullptr);

} // namespace wellar
