// The DSV 6/7 list format shared by its readers and writers: the line splitter,
// the key lists of a file's IDs, the converters of times, names, event numbers,
// scoring ids and age classes, and the frame every list writer follows.
//
// What the original kept in module variables (version flag, field buffers,
// message switches, family-name answers, handicap slots) lives in one context
// object that a run passes along.
#pragma once

#include "meet.h"

#include <QHash>
#include <QSaveFile>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace wellar {

inline constexpr int kDsvFelder = 30;
inline constexpr int kDsvFeldlaenge = 100;
// The largest relay team an event list may define (DSV and LENEX alike).
inline constexpr int kMaxStaffelteilnehmer = 99;

struct DsvKontext {
    bool IstDSV7 = true;
    // Fields 1 .. 30 of the line split last (index 0 = field 1).
    QStringList DsvFelder = QStringList(kDsvFelder);
    QString feld(int n) const { return n >= 1 && n <= kDsvFelder ? DsvFelder[n - 1] : QString(); }

    // Message switches of one run: "Ignorieren" turns a family's dialogs off.
    bool FehlerdialogeZeigen = true;
    bool IgnorierdialogeZeigen = true;
    bool StaffelAngabenIntegrieren = false;
    bool StaffelFrageOffen = true;
    void schalterZuruecksetzen() {
        FehlerdialogeZeigen = IgnorierdialogeZeigen = StaffelFrageOffen = true;
        StaffelAngabenIntegrieren = false;
    }

    // Handicap slots (1 .. 16) of free style, breast stroke and medley.
    int HandicapSlotF = 0, HandicapSlotB = 0, HandicapSlotM = 0;

    // Answers about which part of a name is the family name (at most 200).
    QHash<QString, QString> FamilyNameCache;
    // Asks the user for the family name inside a name text; empty when none given.
    std::function<QString(const QString& vorgabe)> familiennameFrage;
    void ClearFamilyNameCache() { FamilyNameCache.clear(); }
};

// Splits `zeile` after its keyword (`keywortLaenge` characters with the colon; 0
// splits the whole line) into the context's fields: each trimmed and cut to 100
// characters, at most 30 per line (the 31st gives one message for the line).
// Returns the text after the last ';'.
QString ZerlegeDSVZeile(DsvKontext& k, const QString& zeile, int keywortLaenge);

// The IDs of a file (swimmers, relays, coaches, officials) with their record
// numbers. The first item of a key wins; keys compare exactly in at most 20
// characters.
class DsvSchluesselListe {
public:
    void clear() { index_.clear(); }
    void fuegeHinzu(const QString& schluessel, int satzNr, const QString& angaben = QString());
    // Record number of a key, or nothing.
    std::optional<int> LookupDsvKey(const QString& schluessel) const;
    // The text after the record number (relays: "JG:2004-2007").
    QString angaben(const QString& schluessel) const;
    bool isEmpty() const { return index_.isEmpty(); }

private:
    struct Eintrag {
        int satzNr = 0;
        QString angaben;
    };
    QHash<QString, Eintrag> index_;
};

// The check of a time read from an exchange file.
enum class Zeitpruefung { Gut, Ungueltig, ZuLang };
// Hours, minutes, seconds and hundredths of a file's time -> the shown time of the
// meet: pool meets " 5:12,34" with the hours carried into the minutes, open-water
// meets " 1:05:12,34". Ungueltig (minutes or seconds 60 and more, hundredths beyond
// 99) or ZuLang (pool: 100 minutes and more; open water: 100 hours and more) leave
// `gezeigt` the zero time of the meet.
Zeitpruefung zeitAusTeilen(int stunden, int minuten, int sekunden, int hundertstel, bool freiwasser, QString& gezeigt);

// "hh:mm:ss,hh" of a file -> stored time of the meet. Pool meets carry the hours
// into the minutes ("01:05:12,34" -> "65:12,34"); a time beyond 99:59,99 cannot be
// stored: `zuLang` is set and the zero time returned. Open-water meets give the
// hour-letter form. Empty gives the zero time. Anything else (another form, 60
// minutes or seconds) sets `ungueltig` and gives the zero time.
QString DsvTimeToStored(const QString& zeit, bool freiwasser, bool* zuLang = nullptr, bool* ungueltig = nullptr);
// Stored time -> "hh:mm:ss,hh" (" 1:05,34" -> "00:01:05,34", "75:12,34" ->
// "01:15:12,34", open water "A0512,34" -> "01:05:12,34").
QString FormatDsvTime(const QString& gespeichert, bool freiwasser);

// ASCII letters only, umlauts spelt out, cut to `maxLaenge`; a suffix is kept whole.
QString MakeAsciiName(const QString& text, const QString& zusatz, int maxLaenge);
QString CleanDsvField(const QString& text);
QString StripLeadingQuestionMarks(const QString& text);

QString NationTextOfCode(const QString& code);
QString NationCodeOfText(const QString& text);
// Federation text of a club from its state federation number and nation code.
QString DSVVerbandstext(const QString& lsv, const QString& nation);

// WkNrAlpha when it is a whole number, else 800 + the record number.
QString DsvEventNumber(const WkTitelSatz& wk, int satzNr);
// First event (other than n) whose heats feed n; 0 when none. `wks` is WkTitel.Dat.
int FindFollowingEvent(const std::vector<WkTitelSatz>& wks, int n);
// The event's gender for a DSV list: 'M', 'W', or 'X' for a mixed event and for
// an event without a gender (the field is required; a blank is no value).
QChar DsvWkGeschlecht(const WkTitelSatz& wk);
// 'V', 'Z', 'E', 'F' or 'N' (swim-off).
QChar DsvEventKind(const std::vector<WkTitelSatz>& wks, int n, bool nachschwimmen);
QString BildeWertungsID(int wk, int slot, int jahr, bool nachschwimmen, int klasse);
// "AK;<code>;;" or "JG;<lower>;<upper>;" for a scoring template and its event.
QString WriteDsvAgeClass(const QString& alt, const QString& jung, bool staffelform, const WkTitelSatz& wk,
                         const Wertungskonservensatz& konserve);

// "F, V", with the name addition as "F, Z#V".
QString DsvSwimmerName(const Meet& meet, const Namensatz& n);
QString ClubNameWithSgKey(const Vereinssatz& v, bool mitSchluessel);
// "Familienname, Vorname" of a name text; asks (once per name) when the text has
// no comma and not exactly two words.
QString FamilyNameFirst(DsvKontext& k, const QString& name);

// Reads the handicap assignment of the meet options into the slots. Asks through
// `zuordnen` (bounded) until all three are set; false when they stay unset or a
// slot number is above 16.
bool LiesHandicapZuordnungen(Meet& meet, DsvKontext& k, const std::function<bool()>& zuordnen);

// The frame of a list writer: the overwrite question, the text written into a
// file beside the target (UTF-8 without BOM, CRLF) and renamed over it only when
// complete. Nothing is left behind on a refusal or an error.
class DsvListe {
public:
    explicit DsvListe(const QString& pfad);
    ~DsvListe();
    const QString& pfad() const { return pfad_; }
    // Asks `frage` (unless empty) when the file exists; false when the answer is not "Ja" or the
    // file cannot be created (after the error message).
    bool oeffne(const QString& frage = QStringLiteral("Eine gleichnamige Datei besteht bereits !\n\nÜberschreiben ?"));
    // Writes text; `zeile` also ends the line.
    void schreibe(const QString& text);
    void zeile(const QString& text = QString());
    void WriteDsvFileEnd() { zeile(QStringLiteral("DATEIENDE")); }
    // The bytes written so far, and bytes added as written: a run of lists that share a
    // part takes it from the first list.
    const QByteArray& bisher() const { return puffer_; }
    void haengeAn(const QByteArray& bytes) { puffer_ += bytes; }
    // Renames the finished file into place; false after the error message.
    bool schliesse();

private:
    QString pfad_;
    std::unique_ptr<QSaveFile> datei_;
    QByteArray puffer_;
};

// Tests: called with the path and the bytes of every DSV list that `schliesse` has put
// in place; unset in the programs.
std::function<void(const QString& pfad, const QByteArray& bytes)>& dsvListenHaken();

} // namespace wellar
