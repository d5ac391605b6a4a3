// The check of the files a meet links to: compulsory times (ENM), other points and
// handicap points tables, record files and the advertising picture. Every linked
// file must exist inside the meet folder and have the expected lines; every link
// that a scoring category uses must be set. A link that still points into another
// meet's folder (a copied meet) is re-pointed to the same file of this meet.
#pragma once

#include <QString>

namespace wellar {

class Meet;

// Reports every problem as an error message and goes on. With `umleiten` (the meet
// lock is held) re-pointed links are stored and a missing Werbung.Dat is created;
// without it the re-pointed file is checked but nothing is written.
void CheckLinkedTableFiles(Meet& meet, bool umleiten);

// The line checks of the linked files: true when the line is accepted, otherwise
// `fehler` collects the labels of the failed fields.
bool pruefeEnmZeile(const QString& zeile, bool freiwasser, QString& fehler);
bool pruefeHandicapZeile(const QString& zeile, bool freiwasser, QString& fehler);
bool pruefeRekordZeile(const QString& zeile, bool freiwasser, QString& fehler);

} // namespace wellar
