// Swim times: the one place where a time changes form between the stored text of
// the record fields, the text shown in lists and dialogs, the bare digits typed
// into a time field, and seconds.
//
// Pool meets use the minute form " 5:12,34"; open-water meets the hour form
// " 1:05:12,34", stored in the 8-character fields as "A0512,34" (hour letter =
// the character 64 + hours). The form is an argument: callers pass the open
// meet's open-water flag at each call (zeitform(titel.Freiwasser)).
#pragma once

#include <QString>

#include <stdexcept>

namespace wellar {

enum class Zeitform { Minuten, Stunden };

constexpr Zeitform zeitform(bool freiwasser) { return freiwasser ? Zeitform::Stunden : Zeitform::Minuten; }

// The stored form of a time field without a time.
inline const QString kLeereZeit = QStringLiteral(" 0:00,00");

// A shown time that cannot be turned into the stored hour form.
class ZeitFehler : public std::runtime_error {
public:
    explicit ZeitFehler(const QString& meldung);
    // German text for the error message.
    QString meldung() const { return meldung_; }

private:
    QString meldung_;
};

// Seconds of a time text (only its first 20 characters are read). A text without
// ':' is a plain number of seconds ("65,3"); a text longer than 8 characters is
// always read in the hour form. Never fails: what cannot be read counts as 0.
double TimeTextToSeconds(const QString& zeit, Zeitform form);

// Minute form with four minute places ("   1:12,50", ten characters) or hour form
// with four hour places ("   1:05:12,34"). A remainder above 59.995 s carries into
// the next minute (above 3599.995 s into the next hour). An 8-character field of a
// pool meet takes the last eight characters. Negative seconds get a '-' in front
// of the minutes (hours).
QString SecondsToTimeText(double sekunden, Zeitform form);

// Minute form with two minute places (" 2:05,50"; more places from 100 minutes).
QString SecondsToShortTimeText(double sekunden);

// The digits a user edits: " 5:12,34" -> "51234", " 1:05:12,34" -> "1051234".
QString StripTimeSeparators(const QString& zeit, Zeitform form);

// Turns typed digits into the time text ("51234" -> " 5:12,34") in place. A
// leading zero is taken away with a note; an invalid time shows the syntax error.
// Returns whether the time is valid; the formatted text stays in `zeit` either way.
bool FormatTimeInput(QString& zeit, Zeitform form);

// Stored text -> shown text. Hour form: "A0512,34" -> " 1:05:12,34". Minute form:
// unchanged, unless `stunden` is on and the minutes are 60 to 99, which are then
// shown with hours ("75:12,34" -> "1:15:12,34").
QString FormatTimeForOutput(const QString& gespeichert, Zeitform form, bool stunden);

// Shown text -> stored text. Hour form: " 1:05:12,34" -> "A0512,34"; throws
// ZeitFehler when the hours are not a whole number from 0 to 99. Minute form:
// unchanged.
QString FormatTimeForStorage(const QString& angezeigt, Zeitform form);

// Whether a shown time text is well formed (its first 12 characters are read).
// In the hour form it expects the shown form, not the stored one.
bool IsValidTimeText(const QString& zeit, Zeitform form);

} // namespace wellar
