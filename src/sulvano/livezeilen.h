// The rows of the live-results tables, written the same way by Sulvano's uploads
// and by Dovrak's exports. Each writer answers whether every statement it sent was
// executed; no transaction is used, so rows written before a failure stay.
//
// Texts are cut to their columns, so a long value never makes a strict server
// refuse the whole row.
#pragma once

#include "livedb.h"

namespace wellar::livedb {

struct VereinZeile {
    int id = 0;              // Vereine.Dat record
    QString name;            // long name
    QString kurzname;
    QString nation;          // "ger", "alb", ...
    int verband = 0;
};

struct SchwimmerZeile {
    int id = 0;              // Namen.DAT record
    int vereinId = 0;
    QString name;
    QString vorname;
    QString jahrgang;
};

struct WettkampfZeile {
    int id = 0;              // running event number
    QString name;            // label as printed
    QString kuerzel;         // stroke letter
    QString zusatz;          // rest of the title after the stroke word
    int laenge = 0;
    QString geschlecht;      // 'm', 'w', 'x'
    int staffelteilnehmer = 0;
    bool vorlauf = false;
};

struct KonservenZeile {
    int id = 0;              // Wertung.Dat record
    int jungJg = 0;
    int altJg = 0;
    bool einzelwertung = false;
    bool jgAngabe = false;
    QString titel;
};

struct WertungZeile {
    int konserve = 0;
    int wettkampf = 0;
    int druckBisPlatz = 0;
    int jungJg = 0;
    int altJg = 0;
};

// Values of a lane row in a results upload.
struct BahnErgebnis {
    int schwimmer = 0;
    int platz = 0;           // 0 none, -1 disqualified
    int meldezeit = 0;       // milliseconds
    QString text;
    QString rekord;
};

class LiveSchreiber {
public:
    // `praefixEinstellung`: the prefix setting without its "_" (checked by the caller).
    LiveSchreiber(Verbindung& v, const QString& praefixEinstellung);

    // The table's name with the prefix, in backticks.
    QString tabelle(const char* name) const;

    // Heat row of (event, heat); inserted with lf_ergebnisse 0 when missing.
    bool laufZeile(int wk, int lauf, int* lfId);
    bool setzeLaufErgebnisse(int wk, int lauf, int wert);
    // Removes the event's heats above `anzahl` (their lanes go with them).
    bool loescheLaeufeUeber(int wk, int anzahl);

    bool verein(const VereinZeile& z);
    bool schwimmer(const SchwimmerZeile& z);

    // Lane row of a start list: swimmer and entry time (inserted with empty text and record mark).
    bool bahnMeldung(int lfId, int bahn, int schwimmer, int meldezeit, int* baId);
    // Lane row of a result: the whole row.
    bool bahnErgebnis(int lfId, int bahn, const BahnErgebnis& e, int* baId);
    bool loescheBahn(int lfId, int bahn);
    // Place of a lane from the timing console. `schwimmer` (nullptr: keep the row's
    // swimmer) names the swimmer when the meet files are at hand; only then may a
    // missing row be inserted. `*baId` is 0 when the lane has no row.
    bool bahnPlatz(int lfId, int bahn, int platz, const int* schwimmer, int* baId);
    // lf_id and lf_ergebnisse of a heat; `*gefunden` false without a row.
    bool laufStand(int wk, int lauf, int* lfId, int* ergebnisse, bool* gefunden);

    // Time of a lane at a distance: updated in place or inserted.
    bool zeit(int baId, int strecke, int zeit);
    bool staffelMitglied(int baId, int schwimmer, int pos);

    bool wettkampfVorhanden(int wk, bool* vorhanden);
    bool setzeMeldeliste(int wk, int art);
    bool setzeUrkunden(int wk, bool freigegeben);

    // Event row: variant A reads back wf_meldeliste and wf_urkunden and replaces the
    // row keeping them; variant B inserts or updates the descriptive columns.
    bool wettkampf(const WettkampfZeile& z, Variante v);
    bool loescheWertungen();
    bool wertungskonserve(const KonservenZeile& z);
    bool wertung(const WertungZeile& z);

    Verbindung& verbindung() { return v_; }

private:
    bool eineZahl(const QString& sql, const QVariantList& werte, int* zahl, bool* gefunden);

    Verbindung& v_;
    QString praefix_;
};

} // namespace wellar::livedb
