// Disqualification phrases: the eight kept lists of VERAN/FLOSKELN.DAT, their
// bracket check and printout, the completion of a phrase with gaps and its
// insertion into the special text of an entry. Plain logic; the phrase dialogs
// show it.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace wellar {

class Druckauftraege;
struct ProgramContext;

inline constexpr int kFloskelListen = 8;
using FloskelListen = std::array<QStringList, kFloskelListen>;

// Page captions, printed names and key hints of the eight lists.
QString floskelSeite(int liste);
QString floskelName(int liste);
QString floskelTaste(int liste);

// VERAN/FLOSKELN.DAT of the data folder (any spelling), created empty when missing.
// Throws MeetIoError when it cannot be created.
QString floskelDatei(const ProgramContext& ctx);

// The lists of the file: a line counts when it is not blank and begins with a list
// digit; its first two characters are dropped. Each list sorted as the dialog shows it.
FloskelListen leseFloskeln(const QString& pfad);
// Writes the lists (0 to 7, each in its order, trimmed) as "d#phrase" lines,
// Windows-1252 with CR LF, replacing the file as a whole; `uebrige` (lines of no
// list) follow byte for byte. Throws MeetIoError.
void schreibeFloskeln(const QString& pfad, const FloskelListen& listen, const QList<QByteArray>& uebrige = {});

// The changes the dialog made from `gelesen` (the lists as it loaded them) to `neu`,
// merged under the file's lock into the file as it is then: a phrase removed or
// renamed here leaves it, one added or renamed here joins it, and a phrase another
// station added meanwhile stays, and so does every line of no list (another digit, a
// note) as it stands. Nothing is written when nothing was changed here.
// Throws MeetIoError.
void speichereFloskelAenderungen(const QString& pfad, const FloskelListen& gelesen, const FloskelListen& neu);

// Sort order and exact search of a list (upper and lower case are not told apart).
void sortiereFloskeln(QStringList& liste);
int findeFloskel(const QStringList& liste, const QString& text);

// "<" and ">" alternate, beginning with "<" and ending with ">" (or none at all).
bool floskelKlammernOk(const QString& phrase);
// As above; a wrong phrase is refused with "Strukturfehler !".
bool Pruefung(const QString& phrase);

// The n-th phrase line (1..12) of modifier group m (0..7) in the file, as read.
std::optional<QString> floskelFuerTaste(const QString& pfad, int gruppe, int n);

// A phrase broken for the printout: parts of at most 90 characters, cut at the last
// blank within the first 91 characters (hard after 90 without one), rest trimmed.
QStringList brichFuerDruck(const QString& phrase);

// The printout "Disqualifikations-Formulierungen"; `pkf` adds the function-key labels.
// False when the job could not start or was cancelled.
bool DruckeFormulierungen(Druckauftraege& auftraege, const FloskelListen& listen, bool pkf);

// ---- completion of a phrase with gaps ----

// A phrase as the completion shows it: text pieces, number gaps ("#") and
// alternatives ("<" ... ">"), of which one is chosen.
struct FloskelTeil {
    enum Art { Text, Zahl } art = Text;
    QString text;          // the piece (Text)
    int bereich = 0;       // 0 the main area, k alternative k
};
struct FloskelModell {
    std::vector<FloskelTeil> teile;   // in order
    int alternativen = 0;
    int texte = 0;
    int zahlen = 0;
};

inline constexpr int kMaxFloskelTexte = 20;
inline constexpr int kMaxFloskelAlternativen = 10;
inline constexpr int kMaxFloskelZahlen = 10;

// Parses the phrase (a leading "<" gets a blank in front). Empty optional, with a
// clear message, when it has more than 20 texts, 10 alternatives or 10 gaps, or
// opens an alternative inside an open one.
std::optional<FloskelModell> zerlegeFloskel(const QString& phrase);
// Joins the texts of the main area and the chosen alternative (1..) with the typed
// numbers (one per gap, in order), trimmed and cut to 255 characters.
QString fuegeFloskelZusammen(const FloskelModell& m, int gewaehlt, const QStringList& zahlen);

// The memo lines after a completed phrase was put in: broken at blanks into lines
// of at most 90 characters from the first line on, then the announcement line;
// later lines of `memo` stay (the memo keeps five lines of 90 at most).
QStringList setzeFloskelEin(const QStringList& memo, const QString& text, const QString& uhrzeit, bool englisch);

// The memo kept at five lines of at most 90 characters.
QStringList begrenzeSondertext(const QStringList& zeilen);

} // namespace wellar
