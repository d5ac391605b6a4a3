// Pieces shared by the classic DSV keyword-line files (formats 2 to 5): the line
// buffer with its character-set conversion, the time text, the event number and
// distance fields, the identifier field, and the progress and cancel of a run.
#pragma once

#include "meet.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <functional>

namespace wellar {

// Progress and cancel of a running export: `schritt` advances the progress bar and
// lets the window repaint; `abgebrochen` is set by the cancel button or by a writer
// that must stop.
struct Exportlauf {
    std::function<void()> schritt;
    // The progress display of the run: position of `maximum` steps.
    std::function<void(int position, int maximum)> fortschritt;
    int position = 0;
    int maximum = 0;
    bool abgebrochen = false;
    // Set by a writer that refuses its file for a gap in one club's or person's
    // data (German, naming what is missing); the run goes on with the next file.
    QString ausgelassen;
    void beginne(int schritte) {
        position = 0;
        maximum = schritte;
        zeige();
    }
    // Sets the position (a new club of the run) and shows it.
    void an(int p) {
        position = p;
        zeige();
    }
    void weiter() {
        ++position;
        zeige();
        if (schritt) schritt();
    }

private:
    void zeige() const {
        if (fortschritt) fortschritt(std::min(position, maximum), maximum);
    }
};

// Lines of a classic DSV file. Each piece is cut at 255 characters and converted by
// the character-set letter ('A' Windows-1252, '4' DOS 437, '8' DOS 850); lines end
// with CR LF. The bytes are kept in memory and written by the caller in one go.
class DsvKlassischText {
public:
    explicit DsvKlassischText(char zeichensatz) : zeichensatz_(zeichensatz) {}
    void teil(const QString& text);
    void zeile(const QString& text = QString());
    const QByteArray& bytes() const { return bytes_; }

private:
    char zeichensatz_;
    QByteArray bytes_;
};

// Time field: " 0:00,00" for the empty masks, 60 to 99 minutes as "1h05:00,00", in
// open-water meets the hour form with 'h' after the hours (" 1h05:12,34").
QString DSVZeittext(const QString& gespeichert, bool freiwasser);

// The event number text when it is a whole number, else `basis` + the record number;
// right-aligned in five characters.
QString DsvWkNummerFeld(const QString& wkNrAlpha, int ereignis, int basis);

// "   100 F " from " 100 m Freistil": distance and stroke letter, right-aligned in ten.
QString DsvStreckenFeld(const QString& titel);

// "männlich *)", "weiblich *)", "mixed *)"; another letter gives just "*)" so the
// comment and the line are still closed.
QString DsvGeschlechtKommentar(char geschlecht, const QString& titel);

// Whole number check of the classic writers (blanks around allowed).
bool dsvGanzzahl(const QString& text);

// Largest whole event number + 100, rounded down to a multiple of 100 (the base of
// events numbered "12a").
int BerechneMaxWkNrNumerisch(const std::vector<WkTitelSatz>& wks);

// Identifier of a swimmer: licence number, "999999" for club number 9999, "000000"
// for a foreign club; format 5 also fills an empty one. Right-aligned in 15.
QString DsvIdentFeld(const Namensatz& n, const Vereinssatz& club, int format);

// "  :  ,  " style masks that stand for no time.
bool istLeereZeit(const QString& t);

// "yymmdd" of the last event record's date, and the place made safe for file names.
QString DsvDatumKurz(const std::vector<WkTitelSatz>& wks);
QString DsvDateinamenTeil(QString text);

} // namespace wellar
