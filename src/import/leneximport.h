// Entries and results of a LENEX file taken into the meet: the file's events are
// matched with the meet's, its clubs confirmed through the asker, its athletes and
// relay teams matched or added, then entries (or results with splits) and relay
// legs stored.
#pragma once

#include "dsvcodec.h"
#include "importfrager.h"
#include "lenexdokument.h"
#include "meet.h"
#include "personenabgleich.h"
#include "satzaenderung.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>

#include <optional>
#include <set>

namespace wellar {

// A LENEX time "hh:mm:ss.hh" in the shown form: pool meets " 1:05,30" (hours
// carried into the minutes), open-water meets " 1:02:03,45". No time (empty, "NT")
// gives the zero time. A time in another form or with 60 minutes or seconds
// (Ungueltig), or one the meet's field cannot hold (ZuLang: 100 minutes and more in
// a pool meet), gives the zero time and says so in `pruefung`.
QString lenexZeit(const QString& wert, bool freiwasser, Zeitpruefung* pruefung = nullptr);

// Federation text of a club from its region and nation.
QString lenexVerbandstext(const QString& region, const QString& nation);
// Country text of a two-letter code; empty when the table has none.
QString landAusLaendercode(const QString& code);

// "100F", "4x100L": key of an event title and of a LENEX swim style.
QString titelSchluessel(const QString& titel);
QString stilSchluessel(const LenexElement& swimstyle);

// Class name of a LENEX handicap value for free style ('F'), breast stroke ('B') or
// medley ('M'): "5" -> "S5", "GER.GB" -> "S14", "0" -> "ohne", "GER.AB" -> "AB";
// empty for the values that give no class.
QString handicapKlassenname(char strich, const QString& wert);

// The relay age file of this workstation in the meet's TEMP folder.
QString staffelJgAKPfad(const Meet& meet);
void merkeStaffelAltersangaben(const Meet& meet, char art, int wk, int satzNr, const QString& angaben);
// The age text the file gave for relay entry `satzNr` of event `wk`: its kind
// ('D' or 'L') and text; kind 0 when the file holds none. `artDerDatei` is the kind of
// the file's relay records (0 when it has none).
struct StaffelAltersangabe {
    char art = 0;
    QString angaben;
    char artDerDatei = 0;
};
StaffelAltersangabe liesStaffelAltersangabe(const Meet& meet, int wk, int satzNr);
// True when the relay age file holds a record besides its header.
bool staffelAltersangabenVorhanden(const Meet& meet);

class LenexMeldeImport {
public:
    // `modus`: 'M' entries, 'E' results. `nachDemLesen` runs between reading and
    // writing back a club or person the file completes.
    LenexMeldeImport(Meet& meet, ImportFrager& frager, const LenexDokument& dok, char modus,
                     NachDemLesen nachDemLesen = {});

    // Runs the import. Throws LenexFehler (before anything is written) for a value
    // that must be a whole number and is not. False when the run was cancelled (the
    // user may stop it between two athletes or relay teams).
    bool lauf();

    bool staffelnVorhanden() const { return staffelnVorhanden_; }
    int angelegteMeldungen() const { return meldungen_; }
    // The club of the last club the run took (0: none).
    int letzterVerein() const { return letzterVerein_; }

private:
    void pruefeZahlen() const;
    bool liesWettkaempfe();
    void liesVerein(const LenexElement& club);
    void liesPerson(const LenexElement& person, bool staffel, int verein);
    void liesHandicap(const LenexElement& h);
    // The number of the handicap class of a value, found or created; -1 for none.
    int handicapKlasse(char strich, const QString& text);
    // A club or person record of element `e` not completed because another station
    // changed the same field meanwhile: noted for the closing message.
    void nichtGespeichert(const LenexElement& e, const QString& wer);
    // The person being read, as the messages name it.
    QString personText() const;
    int wkVon(const LenexElement& e) const;
    int legeMeldungAn(int wk, const QString& zeit);
    void liesMeldung(const LenexElement& entry);
    void liesErgebnis(const LenexElement& result);
    // The splits of a result: into `m` for an individual event, into the relay legs'
    // records otherwise.
    // The splits into the entry (an individual event) or into the relay's legs `beine`.
    void liesZwischenzeiten(int wk, Meldesatz& m, std::vector<Staffelsatz>& beine, const QList<const LenexElement*>& splits);
    // A relay position of entry `meldung` of event `wk`: noted, and the swimmer put on
    // the leg once the whole file is read (her club may come later in the file).
    void liesStaffelposition(int wk, int meldung, const LenexElement& pos);
    // The legs of every relay position noted, each entry's in one write; a leg whose
    // athlete the run did not take is named for the closing message.
    void besetzeStaffelbeine();
    // A line naming an event the file does not define: named for the closing message.
    void ohneWettkampf(const LenexElement& e);
    void merkeAthlet(int person, qint64 athlet);
    // The time of an attribute; false (noted for the closing message) when it cannot be
    // stored.
    bool zeit(const LenexElement& e, const QString& attribut, QString& gespeichert);
    // Progress before the next athlete or relay team; false once the user stopped.
    bool weiter();

    Meet& meet_;
    ImportFrager& frager_;
    const LenexDokument& dok_;
    char modus_;
    NachDemLesen nachDemLesen_;
    PersonenAbgleich abgleich_;
    QHash<int, bool> wkOk_;       // meet event -> taken
    QHash<qint64, int> wkZiel_;   // LENEX event id -> meet event
    QMap<int, qint64> athletIds_; // Namen.DAT record -> LENEX athlete id
    QHash<qint64, std::set<int>> personenZuAthlet_;  // and back
    QHash<int, std::optional<Zwischenzeitensatz>> distanzen_;  // event -> split distances
    QSet<qint64> wkIds_;          // the ids of every event of the file
    QSet<qint64> athletenDerDatei_;  // the ids of every athlete of the file
    struct Staffelposition {
        int wk = 0, meldung = 0, team = 0;  // the relay entry and its team's record
        qint64 strecke = 0, athlet = 0;
        int zeile = 0;
        QString nummerText, athletText;     // as the file gives them
    };
    QList<Staffelposition> staffelpositionen_;  // in file order
    Namensatz such_{};
    QString staffelAltersangaben_;
    bool ueberschreiben_ = false;
    bool staffelnVorhanden_ = false;
    int meldungen_ = 0;
    int letzterVerein_ = 0;
    int personen_ = 0, gelesen_ = 0;  // athletes and relay teams of the file, and those done
    bool gestoppt_ = false;
    QStringList nichtUebernommen_;  // times and athletes of the file that were not stored
    QStringList ohneJahrgang_;      // athletes stored without a year of birth
    // Relays of the current club without `number`: the team number each takes, the
    // next after the highest its club's relays carry in the file.
    QHash<const LenexElement*, int> staffelNummern_;
    QStringList ohneNummer_;        // relays that took such a number
    QString staffelVerein_;         // the club (as the file names it) of the relays being read
};

} // namespace wellar
