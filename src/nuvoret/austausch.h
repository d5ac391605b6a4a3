// Nuvoret's exchange folder: presence and message files that the workstations of a
// meet share through the data folder, without any network code of their own.
//
//   hh_mm_ss_NAME.itsme   presence file, empty; only its name and last-write time count
//   hh_mm_ss.NAME         message to NAME: line 1 the sender, then the message lines
//                         (Windows-1252, CR LF)
//
// A message is written under a name no reader looks for and then renamed to its
// final name, which is never replaced; a reader claims a message by renaming it to a
// private name before it shows and deletes it. So no message is read half written,
// lost to a second sender in the same second, or shown twice to a name logged in at
// two workstations. The folder is trusted like the data folder: nobody's identity is
// checked.
#pragma once

#include <QDateTime>
#include <QStringList>

#include <functional>
#include <vector>

namespace wellar::nuvoret {

inline const QString kAnwesenheitEndung = QStringLiteral(".itsme");

// The exchange folder below the data folder named by parameter 1 ('\' or '/' at the
// end or not); empty when the parameter is missing (not more than a blank).
QString austauschOrdnerAus(const QString& parameter1);

// A user or recipient name as typed: letters in upper case, only A-Z and 0-9, at
// most 16 characters.
QString normalisiereName(const QString& text);
// 3 to 16 such characters.
bool gueltigerName(const QString& name);

// hh_mm_ss of the moment.
QString zeitName(const QDateTime& t);
// The name part of a presence file ("12_00_05_ANNA.itsme" -> "ANNA"); empty for other names.
QString namensteil(const QString& dateiname);

// The presence rules against the reference time R (the last-write time of the
// presence file just written): a presence file from an earlier day, or more than 60
// seconds before R on R's day, is gone; any file more than one day before R is gone.
bool anwesenheitVeraltet(const QDateTime& letzteAenderung, const QDateTime& r);
bool aelterAlsEinTag(const QDateTime& letzteAenderung, const QDateTime& r);

struct Nachricht {
    QString dateiname;   // the name it was sent under ("12_03_44.ANNA")
    QString zeit;        // "12:03"
    QString absender;
    QStringList zeilen;  // at least one line
};

class Austausch {
public:
    using Uhr = std::function<QDateTime()>;
    using Warte = std::function<void(int ms)>;

    explicit Austausch(const QString& ordner, Uhr uhr = {}, Warte warte = {});

    const QString& ordner() const { return ordner_; }

    // Creates the folder when missing. False with the German reason.
    bool anlegen(QString* fehler);

    // The presence tick: writes this user's presence file, deletes the user's older
    // ones and everything the rules say is gone. Returns the names present
    // afterwards. False with the reason when the presence file cannot be written.
    bool anwesenheitsTick(const QString& name, QStringList* anwesend, QString* fehler);
    // The two steps of the tick: the new presence file (its path, empty on failure) ...
    QString schreibeAnwesenheit(const QString& name, QString* fehler);
    // ... and the deletions against the new file's last-write time.
    void raeumeAuf(const QString& name, const QString& neueDatei);

    // Name parts of all presence files, sorted, each once.
    QStringList anwesende() const;
    // Deletes this user's presence files (closing the program).
    void abmelden(const QString& name);

    // Sends a message. False with the German reason when it cannot be written; the
    // caller keeps the text then.
    bool sende(const QString& absender, const QString& empfaenger, const QStringList& zeilen, QString* fehler);
    // Claims, reads and deletes every message to `name`, oldest first. A message
    // that cannot be read is given back under its name for the next tick.
    std::vector<Nachricht> holeNachrichten(const QString& name, QString* fehler = nullptr);

private:
    QString pfad(const QString& name) const { return ordner_ + QLatin1Char('/') + name; }

    QString ordner_;
    Uhr uhr_;
    Warte warte_;
};

} // namespace wellar::nuvoret
