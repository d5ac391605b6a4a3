// Checks of what a user types into dialog fields: phone numbers, e-mail address
// lists, folder names, swimmers' names and decimal result values.
//
// A check that finds a fault shows its own error (kind 'E', level 3, one OK
// button) through ZeigeMeldung and returns true; the dialog then puts the focus
// back into the field. Nothing is changed in the field or in any file.
#pragma once

#include <QString>
#include <QStringList>

namespace wellar {

// A phone or fax number must be written in international form ("+49 221 1234567").
bool CheckInternationalPhone(const QString& nummer);

// One or more addresses separated by commas; stops at the first faulty one.
// `sammelliste` (optional) receives the addresses of the list in their order.
// An empty list (or only commas and blanks) is not faulty and shows nothing.
bool CheckEmailAddressList(const QString& liste, QStringList* sammelliste = nullptr);
// One address of a list of `anzahlInListe` addresses (the message says "Die" for
// one address, "Eine" for several).
bool CheckEmailAddress(const QString& adresse, int anzahlInListe);

// A folder name must be an absolute path of an existing folder (the network form
// of other systems is a mounted share here). Shows "Ungültiger Verzeichnisname"
// and returns true when it is not.
bool CheckFolderName(const QString& ordner);

// The characters that may not appear in swimmers' family and first names.
inline const QString kVerboteneNamenszeichen = QStringLiteral("!',/;?\\");
QString RemoveForbiddenCharacters(const QString& text);
// 0 for a forbidden character (the key is dropped), else the character.
char16_t FilterForbiddenKey(char16_t zeichen);

// Decimal result values: the 8-character text "   12,50" of the time fields of an
// event whose result is a decimal number, and the bare digits edited in the field.
QString betragsziffern(const QString& betrag);  // "   12,50" -> "1250"
QString betragstext(const QString& ziffern);    // "1250" -> "   12,50"

} // namespace wellar
