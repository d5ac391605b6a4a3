// The standard settings dialog without widgets: the values of its controls, the
// mapping between them and the settings files, and the rules behind single
// fields (club check, federation list and nation codes, background picture,
// colours).
#pragma once

#include "standard.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>

namespace wellar::meet {

// Control values, page by page. A ja/nein list is a bool (entry " ja" = true);
// other lists are entry indexes; -1 leaves a list as it was.
struct StandardMaske {
    // "allgemein"
    int meldungen = 0;          // " Anfänger", " Standard", " Profi"
    int datum = 0;              // " herkömmlich ...", " Europa ..."
    int menue = 0;              // " Standard", " Classic"
    int datensicherungen = 1;   // " nie", " nach mehr als"
    int sicherungTage = 60;     // 1 to 999
    bool neuesteIgnorieren = false;
    QString hintergrundbild;    // the path as stored, "keinBild" or empty for none
    // "Halle"
    int bahnen = 5;
    int bahnNummerierung = 1;   // " Bahn 0 bis ...", " Bahn 1 bis ..."
    int bahnlaenge = -1;
    int zeitnahme = 0;
    int temperatur = 26;
    QString badName, badStrasse, badPLZ, badOrt, badTelefon;
    int badLand = 8;            // index of the country list; its size: the country below
    QString badLandUnbekannt;   // a stored country the list lacks, kept as stored
    // "Ausrichter"
    QString veranstalter, ausrichter;
    QString ausrPartner, ausrStrasse, ausrPLZ, ausrOrt, ausrTelefon, ausrFax, ausrEMail;
    int ausrLand = 8;
    QString ausrLandUnbekannt;
    QString kontoinhaber, iban, bic;
    // "Verein"
    QString vBezeichnung, vLangname, vOrt, vSchluessel;
    QString verband;            // text of the federation list (added when missing)
    QString kennziffer, archiv;
    QString partner, strasse, plz, ort, telefon, fax, eMail;
    int land = 8;
    QString landUnbekannt;
    // "Ausdruck 1"
    int kopien = 1;
    bool sgSchluessel = false, vornamenNachVorne = true, altersklasse = false;
    int druckPosition = 0;
    int untererRand = 15;       // 15 minus the stored code
    bool wkFolgeAbschnitt = true;
    // "Ausdruck 2"
    int startkartenformular = 2;
    bool leereBahnen = false;
    int startkartenSortiert = 2; // " ja, zusätzlich stapeln", " ja, aber nicht stapeln", " nein"
    bool umgekehrt = false, laufanzahl = false, uhrzeit = false, lauf2Fuellen = false;
    // "Ausdruck 3"
    int ranglisteBisPlatz = 100, ranglisteNurBeste = 0;
    bool lapZeiten = false, staffelalter = false, naStSperren = false, protokollSortieren = false;
    int kampfgericht = 32;
    int zeitstempel = 5;
    bool distanzProStaffelteilnehmer = false;
    // "Urkunden/Medaillen"
    int urkundenVon = 1, urkundenBis = 3;
    bool urkundenENM = false, urkundenVereine = false, urkundenVereinsort = false, direktausdruck = false;
    int medaillenVon = 1, medaillenBis = 3;
    bool medaillenENM = false, medaillenVereine = false, medaillenVereinsort = false;
    // "Export"
    int datensatz = 1;          // " CorelDraw", " Textverarbeitung"
    int zeichensatz = -1;       // ANSI, 437, 850
    // "HTML"
    QColor htmlHintergrund = Qt::white;
    QColor bannerHintergrund = Qt::yellow;
    bool werbebanner = true;
};

// Entries of the lists.
const QStringList& jaNeinListe();
const QStringList& startkartenformulare();
const QStringList& startkartenSortierung();
// Letters of the start card forms in list order: E F A B C D I G H.
inline constexpr std::array<char, 9> kStartkartenBuchstaben{'E', 'F', 'A', 'B', 'C', 'D', 'I', 'G', 'H'};
// The 70 entries of the federation list: 18 regional federations, a separator,
// "Deutschland außer DSV   ( GER )", the separator, the countries without Germany.
const QStringList& verbandsListe();
inline const QString kVerbandTrenner = QString(30, QLatin1Char('-'));

// Files -> controls and back. `uebernimmMaske` keeps what a list left as it was
// (-1) and the values the dialog does not show.
StandardMaske maskeAus(const StandardDateien& d);
void uebernimmMaske(const StandardMaske& m, StandardDateien& d);

// "$00BBGGRR" <-> colour; a text that is no colour gives white.
QColor farbeAusText(const QString& text);
QString ColorNameToHex(const QColor& farbe);

// The standard club check of OK: true when the club is "???" (none) or its
// archive name holds only A-Z and 0-9 (lower case counts as upper case).
// `bezeichnung` becomes "???" when it is empty or begins with '?'.
bool pruefeStandardverein(QString& bezeichnung, const QString& archiv);
inline const QString kArchivnameFehler = QStringLiteral(
    "Der Archivname\nauf der Seite \"Verein\"\nist ungültig !\n\n( Erlaubt sind \"A\" ... \"Z\", \"0\" ... \"9\" )");

// Nation code picker: the entry to choose in `liste` for `code` (GER: the first
// regional federation, `hinweis` set); an unknown code becomes "andere   ( code )"
// at the end, replacing an earlier such entry.
int waehleNation(QStringList& liste, const QString& code, bool& hinweis);

// Background picture chosen in a file dialog.
struct BildWahl {
    bool ok = false;
    QString meldung;  // error text when not ok
    QString pfad;     // what to store: the full path, or "Bilder/<name>" when it does
                      // not fit the 70 columns; "keinBild" for a too large picture
};
// The file must be a BMP, JPG or GIF (by its extension) inside the data folder's
// Bilder folder; its size is read from the header before anything is decoded.
BildWahl pruefeHintergrundbild(const QString& datenOrdner, const QString& datei);
// The file a stored path names (a relative one lies in the data folder); empty
// when there is none.
QString hintergrundbildDatei(const QString& datenOrdner, const QString& gespeichert);

} // namespace wellar::meet
