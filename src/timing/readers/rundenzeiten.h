// What the readers of lap devices share (DOLPHIN 4 and 5, the semi-automatic
// module, Digi E75, ProTime, ALGE and Superior): the timing file read whole into
// memory, one error type for a line that cannot be read, the target event read
// once per pass and the record writers of one time.
//
// Every reader parses its whole file before it clears or writes anything, so a
// malformed file leaves the meet files as they were. The writers pass over a
// withdrawn entry, a relay without member records or with a member beyond
// Staffel., a time number 0 and the empty time; the first written record marks
// the event's results protocol as out of date.
#pragma once

#include "timing/autozeit.h"
#include "timing/bahnzeiten.h"

#include "hinweis.h"
#include "records.h"
#include "staffelbeine.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

namespace wellar {

// A line of a timing file that is not what the device writes.
class Dateifehler : public std::runtime_error {
public:
    Dateifehler(const QString& datei, int zeile, const QString& text, const QString& grund);
    QString meldung() const { return meldung_; }

private:
    QString meldung_;
};

// The file's bytes; nothing (after the missing-file message) when it cannot be read.
std::optional<QByteArray> liesZeitdatei(const QString& pfad);

// A whole number from 0 to kHoechsteZahl of a text (blanks around it allowed);
// nothing when it is none or out of that range.
constexpr int kHoechsteZahl = 32767;
std::optional<int> ganzzahl(const QString& text);

// Whether an 8-character time text of the meet files is well formed.
bool istZeittext(const QString& zeit);

// The items of the heat lists of an event ("  1", or "  A" for lettered finals).
QStringList laufTexteVon(Meet& meet, int wk);

// Text padded on the left with `zeichen` to at least `breite` (after a trim and a
// cut to 8 characters), as the file names of the devices want it.
QString aufgefuellt(const QString& text, int breite, QChar zeichen = QLatin1Char('0'));

// The error list of one takeover; `einmal` drops repeated lines.
struct Fehlersammlung {
    QStringList zeilen;
    bool fehler = false;
    void neu(const QString& text, bool einmal = false) {
        fehler = true;
        if (!einmal || !zeilen.contains(text)) zeilen << text;
    }
};

inline const QString kStaffelOhneAbschnittszeit =
    QStringLiteral("Der Abschnittszeit der Staffel ist keine Zeit zugeordnet !\n\nDie Zeiten können nicht übernommen werden.");

// The target event of one pass: its record, the heat index and the writers.
class Zielwettkampf {
public:
    Zielwettkampf(Meet& meet, const Autozeitoptionen& opt, const Laufsperren* sperren = nullptr);

    WkTitelSatz satz;
    int L = 0;             // positions per heat (doubled with double occupancy)
    int H = 0;             // heats
    int bahnen = 0;
    int teilnehmer = 0;    // relay members, 0 for an individual event
    int zwischenzeiten = 0;
    bool doppel = false;

    // Entry of position p of heat h; 0 for an empty place or one outside the index.
    int eintrag(int lauf, int pos) const;
    // Whether an entry number names a record of Meldung.
    bool vorhanden(int e) const { return e >= 1 && e < meldungen_; }
    // Entry e as the file holds it now; what is written back goes only over this.
    Meldesatz meldung(int e) const;
    // Called with e after each read of an entry, before it is written back: where
    // tests put another station's write.
    std::function<void(int e)> nachDemLesen;
    // Whether another workstation holds the heat.
    bool belegt(int lauf) const { return sperren_ && sperren_->belegt(lauf); }
    // The lines of the heats another workstation holds, for the error list.
    void meldeBelegte(Fehlersammlung& f) const;

    // Whether no column of the split assignment takes the time number.
    bool ZeitNichtZugeordnet(int t) const;

    // Marks the times of a heat to be cleared (odd places only for item 1, even ones
    // for item 2 of the double-occupancy choice), with the member records of relays:
    // a lane is cleared with the first usable time written to it, a withdrawal never.
    void loescheLauf(int lauf, int doppelbelegung, bool mitStaffel);
    // Time number t of the swimmer at position p of heat h.
    void SchreibeEinzelZeit(int lauf, int pos, int t, const QString& zeit);
    // Time k within the leg of member m of the relay at position p of heat h.
    void SchreibeStaffelZeit(int lauf, int pos, int m, int k, const QString& zeit);

    // Relay entry e with its legs as the files hold them now (none for a relay without
    // member records; a leg beyond Staffel. is the file error); what is written back
    // goes only over this. `nachDemLesen` is called after both are read.
    Staffelmeldung staffelmeldung(int e) const;
    // Entry e, read as `gelesen`, written back as `m` through the write-back door; the
    // protocol mark first. Where another station changed the same field meanwhile, or
    // the place holds another entry now, nothing is written, the user is told (once
    // per pass), and the result is false.
    bool schreibe(int e, const Meldesatz& gelesen, const Meldesatz& m);
    // Relay entry e and its legs, read as `gelesen`, written back as `neu` in one step
    // (a time and the final time of a leg go in together or not at all); the protocol
    // mark first. Refused as `schreibe` is: nothing written, the user told once, false.
    bool schreibe(int e, Staffelmeldung gelesen, Staffelmeldung neu);

private:
    void markiere();
    // Tells the user which entry was not written, once per entry of a run.
    void meldeAbgewiesen(const Meldesatz& gelesen);
    // Clears `neu` where entry e waits to be cleared; whether it did.
    bool leereVorDerZeit(int e, Staffelmeldung& neu) const;

    Meet& meet_;
    const Autozeitoptionen& opt_;
    const Laufsperren* sperren_;
    std::vector<IndexSatz> meldeerg_;
    qint64 meldungen_ = 0;
    bool markiert_ = false;
    QStringList abgewiesen_;
    std::map<int, bool> zuLeeren_;  // entry -> with its legs
};

// Member and time within the leg of time number t with n times per leg (n > 0).
inline int staffelMitglied(int t, int n) { return int((double(t) - 0.5) / double(n)) + 1; }

// Place of a watch or timer of lane b in its heat (time A or B): position, lane
// as reported and letter. With double occupancy time A takes the odd place and B
// the even one, and the choice 1 or 2 leaves the other out; otherwise time B
// counts as lane b + 10. pos 0 when the place takes no time.
struct Platz {
    int pos = 0, bahn = 0;
    QString buchstabe;
};
Platz platz(const Zielwettkampf& z, int b, bool zeitB, int dopp);

// Why position pos of a heat takes no time: an empty place, an entry not in the
// meet files or a withdrawn one; empty when it takes one.
QString platzFehler(const Zielwettkampf& z, int lauf, int pos);

// The closing notes of the lap readers.
void zeigeBeendet(int stufe = 3);
void zeigeAbgebrochen();

// Reads the file of every heat of the range before the first heat is touched.
// Lauf has lauf, laufText and datei; `finde(d)` names the heat's file (empty:
// none), `zerlege(d, bytes)` fills the heat from it. Nothing (after the message)
// when a file cannot be opened or holds a line that cannot be read.
template <class Lauf, class Finde, class Zerlege>
std::optional<std::vector<Lauf>> liesLaufdateien(Meet& meet, const Autozeitoptionen& o, Finde finde,
                                                 Zerlege zerlege) {
    const QStringList texte = laufTexteVon(meet, o.wk);
    std::vector<Lauf> laeufe;
    for (int h = o.vonLauf; h <= o.bisLauf; ++h) {
        Lauf d;
        d.lauf = h;
        d.laufText = h >= 1 && h <= texte.size() ? texte[h - 1] : QString::number(h);
        d.datei = finde(d);
        if (!d.datei.isEmpty()) {
            QFile datei(d.datei);
            if (!datei.open(QIODevice::ReadOnly)) {
                zeigeFehler(dateiFehltText(d.datei));
                return std::nullopt;
            }
            try {
                zerlege(d, datei.readAll());
            } catch (const Dateifehler& f) {
                zeigeFehler(f.meldung());
                zeigeAbgebrochen();
                return std::nullopt;
            }
        }
        laeufe.push_back(std::move(d));
    }
    return laeufe;
}

// The note for a heat of the range without a file.
void zeigeKeineLaufdatei(const Autozeitoptionen& o, const QString& laufText);

} // namespace wellar
