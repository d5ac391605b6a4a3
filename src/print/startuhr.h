// The start clock of a start list: the estimated clock time that the printout, the
// text export, the HTML export and the time plan carry from heat to heat and from
// event to event. It passes midnight and starts again at 0.
#pragma once

#include <QString>

namespace wellar {

struct Startuhr {
    int stunden = 0;
    int minuten = 0;
    double sekunden = 0;

    // Whole hours and minutes from the total of seconds, the rest (with its
    // fraction) as seconds; 24 hours taken off while the hours exceed 23.
    void normalisiere();
    void AddMinutesToStartClock(int minuten);
    // The heat's slowest time plus the pause between heats, both in seconds.
    void AdvanceStartClockByHeat(double langsamsteZeit, double pauseLauf);
    // Seconds added as they are (the pause between events).
    void addiereSekunden(double s);

    // The stored form of ME-Start.Dat: hours and minutes right-aligned in two
    // characters, seconds with two decimals in five, point as decimal mark
    // (" 9: 5: 3.50").
    QString text() const;
    // Reads that form back: characters 1-2, 4-5, 7-11; blanks count for nothing.
    static Startuhr ausText(const QString& text);
    // The clock set from the four characters hhmm of the start time edit.
    static Startuhr ausAnfang(const QString& hhmm);
    // "hh:mm" as the start list shows it: hours right-aligned, minutes with '0' (" 9:05").
    QString anzeige() const;
};

// A time text "mm:ss,hh" in seconds: the comma read as a point, minutes from
// characters 1-2, seconds from 4-8; a part that is not a number counts 0.
double StringzeitNachReal(const QString& zeit);

} // namespace wellar
