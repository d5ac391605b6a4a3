// One entry under correction, without any widget: loads the hand-over of the
// caller (.OAD, .STF in TEMP), reacts to a change of the status, knows which
// controls may be used and checks and writes the result back on OK. The
// correction dialog only mirrors it; every caller (entry lists, heat overview,
// swim-offs, open-water times) uses the same class.
//
// Controls are named as in the dialog ("EZeit", "ZZeit3", "GruppeEndzeit", ...);
// a split label follows its field.
#pragma once

#include "korrektursatz.h"
#include "meet.h"
#include "splitwerkzeuge.h"
#include "staffelteilnehmer.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <utility>

namespace wellar {

enum Korrekturstatus : int {
    ksLeereBahn = 0,
    ksNichtAngetreten = 1,
    ksAngetreten = 2,
    ksDisqualifiziert = 3,
    ksAufgegeben = 4,
    ksNichtAmStart = 5,
    ksAbgemeldet = 6,
    ksAusserKonkurrenz = 7,
    ksZeitUeberschritten = 8,
    ksAbbruch = 9,
};

// Items of the status list (the last two only in open-water meets).
QStringList korrekturStatusListe(bool freiwasser);

// The first place to fill in a special text that still holds the template of a
// disqualification ("(Uhrzeit der Bekanntgabe: __:__ Uhr)"): the first empty line
// above the time, else the time's "__:__". Position and length of the place, or
// {-1, 0} when nothing is left open.
std::pair<int, int> ersteFreieStelleImSondertext(const QString& text);
// Letter stored for an item; index -1 keeps `bisher`.
char statusBuchstabe(int index, char bisher);

// "Erge&bnisse": edits the 99 scoring-category results of the entry; true on OK.
// Installed by the results correction; the button stays disabled until then.
using ErgebnisKorrektur = std::function<bool(Arr<MeldeWertung, kMaxWertungen>&)>;
ErgebnisKorrektur& ergebnisKorrektur();

// The relay team record `nr` with the year `jahr`: the first equal record (club,
// names, gender) with that year, else a copy appended to Namen.DAT. -1 (with the
// message) when the person limit refuses the copy.
int staffelnameMitJahrgang(Meet& meet, int nr, const QString& jahr);

// A disqualified relay without the number of its disqualified swimmer.
inline const QString kMeldungDisquSchwimmer =
    QStringLiteral("Bitte geben Sie die Nummer des disqualifizierten Staffelschwimmers an !");

struct KorrekturRahmen {
    QString arbeitsname;             // base name of the work files in TEMP
    bool datenstammpflege = false;   // opened from the entry side
    bool nachschwimmer = false;      // the caption names swim-offs
    int anzahlStaffelschwimmer = 0;
    int staffelBlock = 0;
};

struct KorrekturWerte {
    int status = -1;                 // selected item, -1 none
    QString emZeit, eZeit, ze = QStringLiteral("0"), rlZeit;
    std::array<QString, 30> zzeit;
    QString rekord, weitereRekorde, rekordSt, weitereRekordeSt;
    QStringList sondertext;          // lines of ESondertext
    bool nachschwimmer = false, keinePunkte = false, keinMeldegeld = false;
    int disquSchwimmer = 0, disquMax = 0;
    QString fname, vname, jg, verein;
    QString abmeldungText;           // caption of AbmeldungGanzeVeranstaltung
};

// Entry-list fields the entry side changes; the caller writes them with the rest.
struct Stammfelder {
    QString meldezeit;
    bool nachschwimmer = false, keinePunkte = false, keinMeldegeld = false;
};

class Meldungskorrektur {
public:
    // Expects the event in the shared event buffer, the meet title loaded and the
    // entry file bound.
    Meldungskorrektur(Meet& meet, KorrekturRahmen rahmen);

    // Reads the hand-over and the entry and sets every control (loading).
    void lade();
    // The status list changed to `index` (questions through ZeigeMeldung).
    void waehleStatus(int index);
    // "Meldung löschen".
    void meldungLoeschen() { waehleStatus(ksLeereBahn); }
    // OK: false with the message shown and fokus() set when a check fails; true
    // when .OAD and .STF are written.
    bool ok();
    // Cancel: true when the dialog may close.
    bool abbrechen();

    KorrekturWerte werte;
    bool aktiv(const QString& steuerelement) const { return aktiv_.value(steuerelement, true); }
    bool sichtbar(const QString& steuerelement) const { return sichtbar_.value(steuerelement, true); }
    // Split insert and delete buttons.
    bool einfuegenLoeschenAktiv() const { return aktiv(QStringLiteral("GruppeZwischenzeit")) && aktiv(QStringLiteral("ZZeit1")); }
    // Control that takes the focus (after loading, after a refused OK).
    const QString& fokus() const { return fokus_; }
    // Level of the hint colour of EZeit after a refused OK, 0 none.
    int hinweisStufe() const { return hinweisStufe_; }
    int vorStatus() const { return vorStatus_; }
    // The values as loaded: what OK writes back where the user changed nothing.
    const KorrekturWerte& geladen() const { return geladen_; }
    // "weitere Rekorde" without "Rekord" (of the swimmer or of the relay's start
    // swimmer): the message is shown, fokus() names the empty field and the result is
    // false. Run as the final-time group is left and on OK.
    bool pruefeRekordfelder();
    bool dialogGeaendert() const { return geaendert_; }
    void setzeGeaendert() { geaendert_ = true; }

    const Korrektursatz& satz() const { return satz_; }
    Korrektursatz& satz() { return satz_; }
    // Set after OK on the entry side.
    const std::optional<Stammfelder>& stammfelder() const { return stamm_; }

    // ---- swimmer exchange, relay members, disqualified relay swimmer ----

    // "&wechseln": the checks of a picked person (questions and errors through
    // ZeigeMeldung); true when it is accepted.
    bool pruefeNamenswahl(int nr);
    // After the picker: person `nr` is shown; `gewaehlt` when the pick ended with OK.
    // `alterVerein` is the club text shown before the exchange.
    void uebernimmNamen(int nr, bool gewaehlt, const QString& alterVerein);
    int nameNr() const { return nameNr_; }

    // "Sta&ffelteilnehmer": false (message shown, focus EZeit) when a started relay
    // has no final time; clears the legs of a disqualified swimmer first.
    bool staffelVorbereiten();
    // What the relay members dialog gets for this entry.
    StaffelKopf staffelKopf() const;
    // The relay members dialog ended with OK: its final time (stored form) and the
    // chosen scoring category (0 none).
    void staffelUebernehmen(const QString& endzeit, int wertung);
    // Another relay team record of the same team with year `jahr`.
    void SucheNeuenStaffelNamen(const QString& jahr);
    // Clears the leg times from the disqualified swimmer on in the working copy.
    void SetzeDisquStaffel();
    bool disquSchwimmerNeuGewaehlt() const;
    // A disqualified relay names its disqualified swimmer: otherwise the message is
    // shown, the focus goes to the swimmer's number and the result is false.
    bool disquSchwimmerGewaehlt();

    // ---- special text ----

    // Leaving the special text: a text on an entry that is not disqualified asks
    // whether it is a disqualification.
    void sondertextVerlassen();
    // A completed phrase with its announcement time goes into the memo.
    void setzeFloskel(const QString& text, const QString& uhrzeit);

    // ---- split tools ----

    // Insert ('E') or delete ('L') split k of the event's splits.
    void verschiebe(char version, int k, bool inclEndzeit);
    // The lap diagnosis grid of the entry (times only for started, disqualified and
    // out-of-competition entries), and its write-back after OK.
    DiagnoseGitter diagnose() const;
    void diagnoseZurueck(const DiagnoseGitter& g);

    QString pfad(const QString& endung) const;
    bool freiwasser() const;
    QString nullEndzeit() const;

private:
    void setze(const QString& name, bool an) { aktiv_[name] = an; }
    void zeige(const QString& name, bool an) { sichtbar_[name] = an; }
    void splitsAktiv(bool an, bool nurEreignis);
    void endzeitGruppe(bool an);
    void loescheZeiten();
    void enableAlles();
    void disableAlles();
    // `zeitenLoeschen` false at loading: the times stay as stored, locked.
    void sperreWegenDisqualifikation(char status, bool zeitenLoeschen = true);
    // The times the status locks, as loaded: the user could not change them.
    bool zeitenGesperrtWieGeladen() const;
    void setzeRanglistenZeit();
    void ladeName(int nr);
    void setzeAbmeldungsfeld(char status);
    std::vector<Staffelsatz> liesBeine() const;
    void schreibeBeine(const std::vector<Staffelsatz>& beine) const;
    const WkTitelSatz& wk() const { return meet_.puffer().wk; }

    Meet& meet_;
    KorrekturRahmen r_;
    Korrektursatz satz_{};
    QHash<QString, bool> aktiv_, sichtbar_;
    QString fokus_;
    int hinweisStufe_ = 0;
    int vorStatus_ = 255;
    bool geaendert_ = false;
    int nameNr_ = 0;
    int vereinNr_ = 0;
    bool nachschwimmerMeldung_ = false;   // the entry's swim-off flag as loaded
    std::optional<Stammfelder> stamm_;
    KorrekturWerte geladen_;
};

} // namespace wellar
