// The choices an import asks of the user, answered by the import dialog (or by a
// test script): the club of the file, a differing event title, the handicap
// assignment, one file of an archive, a relay's scoring group, a code page.
#pragma once

#include <QString>
#include <QStringList>

namespace wellar {

class Meet;

// What the file says of a club.
struct ImportVerein {
    QString langname;      // up to 50 characters
    QString kurzname;      // up to 20
    QString code;          // up to 4, "0000" when the file has none
    QString nation;        // up to 4, "XXX" when the file has none
    QString region;
    QString verbandstext;  // the federation text derived from region and nation
};

struct VereinsAntwort {
    int verein = -1;              // club record number in the meet; -1: the club is skipped
    bool ueberschreiben = false;  // the club's contact data may be overwritten
};

// One side of the event comparison, as the mismatch dialog shows it.
struct WkSeite {
    QString geschlecht;  // " männlich", " weiblich", " mixed"
    QString abschnitt;   // " 1"
    QString datum;       // " 12.05.2024"
    QString titel;       // "100 m Freistil"
};

struct TitelAbweichung {
    QString wkNrAlpha;  // as stored, 4 characters
    WkSeite meet, datei;
    bool geschlechtAnders = false, abschnittAnders = false, datumAnders = false, titelAnders = false;
};

class ImportFrager {
public:
    virtual ~ImportFrager() = default;
    // The meet's club for a club of the file (choose, confirm or create).
    virtual VereinsAntwort verein(const ImportVerein& angaben) = 0;
    // True ("Ja") when the event shall be taken in spite of the differences.
    virtual bool titelAbweichungUebernehmen(const TitelAbweichung& abweichung) = 0;
    // Lets the user assign the handicap slots of free style, breast stroke and
    // medley (stored in the meet options). False when the user cancelled.
    virtual bool handicapZuordnung(Meet& meet) = 0;
    // One file out of the entry files of an archive; -1 when the user cancelled.
    virtual int archivDatei(const QStringList& namen) { return namen.isEmpty() ? -1 : 0; }
    // The year of the scoring group of relay entry `satzNr` in event `wk` (team
    // `name`); four blanks for " keine Angabe".
    virtual QString staffelwertung(int wk, int satzNr, const QString& name) {
        (void)wk, (void)satzNr, (void)name;
        return QStringLiteral("    ");
    }
    // The code page of a line of a DOS file, shown in both: true for 437, false for 850.
    virtual bool zeichensatz437(const QString& als437, const QString& als850) {
        (void)als437, (void)als850;
        return true;
    }

    // Progress of a long run: `schritt` of `gesamt` records of the file done.
    // `abbrechbar`: the run may stop here, between whole records; false then asks it
    // to stop (what it stored so far stays). The readers call `weiter` or
    // `meldeFortschritt`, not this.
    virtual bool fortschritt(int schritt, int gesamt, bool abbrechbar) {
        (void)schritt, (void)gesamt, (void)abbrechbar;
        return true;
    }
    // The reading is over; the closing messages follow.
    virtual void fortschrittEnde() {}

    // Progress where the run may stop: false once the user asked it to stop.
    bool weiter(int schritt, int gesamt) {
        if (!stopp_) {
            schritt_ = schritt, gesamt_ = gesamt;
            if (!fortschritt(schritt, gesamt, true)) stopp_ = true;
        }
        return !stopp_;
    }
    // Progress where the run cannot stop.
    void meldeFortschritt(int schritt, int gesamt) {
        schritt_ = schritt, gesamt_ = gesamt;
        fortschritt(schritt, gesamt, false);
    }
    // The user stopped the run; `gestopptBei` of `gestopptVon` records were done.
    bool stoppGewuenscht() const { return stopp_; }
    int gestopptBei() const { return schritt_; }
    int gestopptVon() const { return gesamt_; }
    void fortschrittZuruecksetzen() { stopp_ = false, schritt_ = 0, gesamt_ = 0; }

    // DSV files.
    // The family name inside a name text that cannot be split by rule: mrJa with
    // `familienname` set, mrNein (skip the person) or mrAbbruch (end the run).
    virtual int familienname(const QString& vorgabe, QString& familienname) {
        (void)vorgabe;
        familienname.clear();
        return 7;  // Nein
    }

private:
    bool stopp_ = false;
    int schritt_ = 0, gesamt_ = 0;
};

} // namespace wellar
