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

#include <QHash>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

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
// Letter stored for an item; index -1 keeps `bisher`.
char statusBuchstabe(int index, char bisher);

// "Erge&bnisse": edits the 99 scoring-category results of the entry; true on OK.
// Installed by the results correction; the button stays disabled until then.
using ErgebnisKorrektur = std::function<bool(Arr<MeldeWertung, kMaxWertungen>&)>;
ErgebnisKorrektur& ergebnisKorrektur();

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
    bool dialogGeaendert() const { return geaendert_; }
    void setzeGeaendert() { geaendert_ = true; }

    const Korrektursatz& satz() const { return satz_; }
    Korrektursatz& satz() { return satz_; }
    // Set after OK on the entry side.
    const std::optional<Stammfelder>& stammfelder() const { return stamm_; }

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
    void sperreWegenDisqualifikation(char status);
    void setzeRanglistenZeit();
    void ladeName(int nr);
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
    std::optional<Stammfelder> stamm_;
};

} // namespace wellar
