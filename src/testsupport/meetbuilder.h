// Builds small meets in a temporary folder for the tests of every subsystem.
//
//   wellar::test::MeetBuilder b;
//   int club = b.addClub("SV Nord");
//   int anna = b.addSwimmer(club, "Berg", "Anna", "2010", 'W');
//   int wk = b.addEvent({.alpha = "1", .name = " 100 m Freistil", .geschlecht = 'W'});
//   b.addEntry(wk, anna, " 1:05,30");
//   Meet& meet = b.meet();
//
// The meet folder is <temp>/VERAN/TESTMEET/ and the data folder is <temp>/.
#pragma once

#include "meet.h"

#include <QTemporaryDir>

#include <functional>

#include <memory>

namespace wellar::test {

struct EventSpec {
    QString alpha;                       // WkNrAlpha; empty = the event number
    QString name = QStringLiteral(" 100 m Freistil");
    char geschlecht = 'W';
    int bahnen = 6;
    bool doppelt = false;
    int abschnitt = 1;
    int staffelteilnehmer = 0;           // > 0 makes a relay event
    QString aeltester = QStringLiteral("u.ä.");
    QString juengster = QStringLiteral("u.j.");
    QString datum = QStringLiteral("12.05.2024");
    int zwischenzeiten = 0;
    int vorlaufVonWk = 0;
};

class MeetBuilder {
public:
    explicit MeetBuilder(const QString& meetName = QStringLiteral("TESTMEET"));

    QString dataFolder() const { return ctx_.dataFolder; }
    QString meetFolder() const { return meet_->folder(); }
    ProgramContext& ctx() { return ctx_; }
    Meet& meet() { return *meet_; }

    MeetBuilder& title(const QString& name, const QString& ort = QStringLiteral("Teststadt"));
    MeetBuilder& freiwasser(bool on);
    // Without an archive name the club record counts as deleted ("........"); a named
    // archive is created in ARCHIV when missing.
    int addClub(const QString& name, const QString& archiv = QString());
    int addSwimmer(int club, const QString& family, const QString& first, const QString& year, char gender);
    // Appends an event with its empty per-event files and protocol mark; returns its number.
    int addEvent(const EventSpec& spec);
    // Adds an entry through AddEntry (duplicate questions answered by the active backend).
    int addEntry(int event, int person, const QString& entryTime = QStringLiteral(" 0:00,00"));
    // Writes heat `heat`, lane `lane` of the event's Meeldeerg. index.
    void setLane(int event, int heat, int lane, int entry);

    // Re-binds the meet files (as opening the meet would).
    void reopen();

    // Results and person details as the office or the timing leave them.
    // Status, final time and split times (split i at index i - 1) of an entry.
    void setResult(int event, int entry, char status, const QString& endzeit = QStringLiteral(" 0:00,00"),
                   const QStringList& zwischenzeiten = {});
    // Marks the person anonymised in Namen2.dat (grown as needed).
    void anonymise(int person, bool on = true);
    // The club's association text ("DSV - Bayern [05]") and long name.
    void setClubDetails(int club, const QString& verband, const QString& langname = QString());
    // Record number in Staffel. of member `leg` (1-based) of a relay entry (-1: the entry has
    // no legs); sets its person when given.
    int relayMember(int event, int entry, int leg, int person = -1);

    // Results with finish-judge mark; scoring templates and categories of an event.
    void setResult(int event, int entry, char status, const QString& endzeit, int ze);
    // Appends a scoring template to Wertung.Dat (starting from template 0); returns its record.
    int addTemplate(const std::function<void(Wertungskonservensatz&)>& anpassen);
    // Sets category `slot` (1..99) of the event to template `konserve` and lets the caller adjust it.
    void setCategory(int event, int slot, int konserve, const std::function<void(WkWertung&)>& anpassen = {});
    // Changes the event record or an entry record in place.
    void changeEvent(int event, const std::function<void(WkTitelSatz&)>& aendern);
    void changeEntry(int event, int entry, const std::function<void(Meldesatz&)>& aendern);
    // A sorted protocol's result: status, time, and place and points in category `slot`;
    // the entry stands in the event's protocol (appended where it does not yet).
    void setPlacing(int event, int entry, int slot, char status, const QString& endzeit, int place, double points);
    // Appends the entry to the event's protocol where it does not stand in it yet.
    void addToProtocol(int event, int entry);

private:
    std::unique_ptr<QTemporaryDir> dir_;
    ProgramContext ctx_;
    std::unique_ptr<Meet> meet_;
};

// A ready meet: two clubs, five swimmers, a 100 m individual event for women, a 50 m
// event for men and a 4x50 m relay, each with entries.
struct StandardMeet {
    std::unique_ptr<MeetBuilder> builder;
    int clubNord = 0, clubSued = 0;
    int anna = 0, berta = 0, carla = 0, dirk = 0, emil = 0;
    int wkFreistil = 0, wkBrust = 0, wkStaffel = 0;
    Meet& meet() { return builder->meet(); }
};
StandardMeet makeStandardMeet();

} // namespace wellar::test
