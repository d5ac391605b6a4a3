// The QR texts of officials and positions: the judge text (version 2) that the QR
// labels carry, the position text (version 1) that the panel's scanner input reads,
// the rows of the QR sheet and its file "Kari-QR-Codes.csv".
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace wellar {

inline const QString kQrRichter = QStringLiteral("KAMPFRICHTER");
inline const QString kQrPosition = QStringLiteral("KARIPOS");
inline const QString kQrVersionFehler = QStringLiteral("Diese QR-Code-Version\n\nwird   n i c h t   unterstützt !");

// One row of the QR sheet: columns 1 to 10 (family name, first name, club, club
// number, licence number, WKR, ST, AW, SCH, FW).
using QrZeile = QStringList;
QrZeile leereQrZeile();

// The judge text of a row.
QString KampfrichterQrText(const QrZeile& z);

struct QrRichter {
    int version = 0;
    QString familienname, vorname, verein, kennzahl;
    int gruppe = 1;
};
struct QrPosition {
    int version = 0;
    QString kurz, nummer;
};
// The complete text from the keyword at `kw` up to the "#;" at `ende` (0-based).
// False when the version is not the supported one.
bool liesQrRichter(const QString& text, QrRichter& r);
bool liesQrPosition(const QString& text, QrPosition& r);
// Where a complete text of the keyword stands in `text`: the keyword's index and
// the index of its "#;" (-1 when not complete).
bool findeQrText(const QString& text, const QString& schluessel, int& kw, int& ende);

// The name box of a panel row takes a judge's name (Kari.dat keeps 30 characters)
// and the texts a scanner types into it, which are longer. How many characters the
// box takes once `text` stands in it: more than a name only while the text holds a
// keyword or ends with the beginning of one (a scan under way); never fewer than
// `jetzt`, what it holds already.
inline constexpr int kKariNameLaenge = 30;
int namensboxLaenge(const QString& text, int jetzt);

// ---- the sheet ----
// Cleans a cell when it is left: trims it; a club number must be empty or a whole
// number of 0 or more (false: the cell may not be left); the qualification columns
// become "ja"/"nein"; SCH "ja" sets WKR, ST and AW.
bool zelleVerlassen(QrZeile& z, int spalte);
// Stable sort by club + family name + first name (an empty club counts as a blank).
void sortiereQrZeilen(QList<QrZeile>& zeilen);
// Drops rows whose columns 1 to 5 are empty, after trimming every cell.
void entferneLeereQrZeilen(QList<QrZeile>& zeilen);
// The file lines (UTF-8 without byte-order mark, CR LF, ten fields each followed by ';').
QByteArray qrDateiInhalt(const QList<QrZeile>& zeilen);
// Reads a sheet file: UTF-8 when a line is valid UTF-8 with a character beyond
// ASCII, else Windows-1252.
QList<QrZeile> liesQrDatei(const QByteArray& inhalt);
// A row that cannot go on a label: the first failing row's message, empty when all
// rows are fine (every cell filled, one qualification "ja", no ';' in a cell).
QString pruefeQrZeilen(const QList<QrZeile>& zeilen);

// The QR code of a text (UTF-8 bytes, 8-bit mode, level M, no quiet zone): one
// pixel per module, black on white; a null image when encoding failed.
QImage qrBild(const QString& text);

// Label position of label number n (1 to 12) on the sheet: column 1 or 2, row 1 to 6.
struct EtikettPosition {
    int spalte = 1, reihe = 1;
};
EtikettPosition etikettAusNummer(int n);
// Top-left corner of a label in millimetres (plus the printer's offsets).
double etikettX(int spalte, int horizontal);
double etikettY(int reihe, int vertikal);

} // namespace wellar
