// The rows of the judges panel dialog without widgets: one row per panel line with
// its position, club and judge; loading a section into the working copy, writing
// the rows back, the change test and the save step, the multiple-use check, the
// qualification colour, judges typed in by name and the row commands (delete,
// insert, club clearing, standard club, renamed positions, take-over).
#pragma once

#include "kampfgerichtdateien.h"

#include <QStringList>

#include <vector>

namespace wellar {

struct KampfgerichtZeile {
    int position = 0;
    // Club record of the club box: -1 no selection, 0 "- ohne -".
    int verein = -1;
    // Text of the name box (a list entry or typed text).
    QString name;
    // The judge stored on this line while it is not among the row's names (not
    // marked for the section, for example): kept until the user changes the row.
    int behalteneKariNr = 0;

    bool vereinSichtbar() const { return position > 0; }
    bool nameSichtbar() const { return vereinSichtbar() && verein >= 0; }
};

class KampfgerichtModell {
public:
    KampfgerichtModell(Meet& meet, int N);

    Meet& meet() const { return *meet_; }
    int N() const { return N_; }
    int abschnitt() const { return abschnitt_; }
    bool geladen() const { return geladen_; }

    // ---- lists ----
    const QStringList& positionen() const { return positionen_; }
    void baueListen();
    // "- ohne -" then the club texts (short name directly followed by the key, at
    // most 24 characters), sorted as the club box shows them.
    const QStringList& vereinsliste() const { return vereinsliste_; }
    QString vereinsText(int verein) const;
    // First club record (from 1) whose club text equals `text`; 0 for "- ohne -"
    // and for no match.
    int SucheVereinsNr(const QString& text) const;
    // Names of the club's judges available in the current section.
    QStringList namenliste(int verein) const;

    // ---- rows ----
    std::vector<KampfgerichtZeile>& zeilen() { return zeilen_; }
    const KampfgerichtZeile& zeile(int n) const { return zeilen_[size_t(n)]; }
    // Record of the row's judge: same trimmed upper-case name and same club.
    int SucheKariNr(int n) const;
    // The judge saved for row n (0 when the row has none).
    int kariNrFuerSpeichern(int n) const;

    // ---- changes of one row (they drop a kept judge) ----
    void setzePosition(int n, int code);
    void setzeVerein(int n, int verein);
    void setzeName(int n, const QString& name);
    // Puts judge record k on row n as loading does (club and name of the judge).
    void setzeRichter(int n, int k);
    // Leaving the name box: a typed name that is no judge of the row's club is
    // added to Kari.dat (or marked for the section when the club has it).
    void nameVerlassen(int n);

    // ---- section ----
    // Creates the missing files, writes the working copy and fills the rows.
    void LadeKampfgerichtDatei(int abschnitt);
    void LiesKampfgerichtEintraegeAusDatei();
    void SchreibeKampfgerichtEintraegeInDatei(int prPosition = -1, int prEintrag = -1);
    bool geaendert();
    // The save step: writes the rows, asks when `viaOK` is false and something
    // changed, saves on "Ja" (or silently with `viaOK`), deletes the working copy.
    // True when it saved.
    bool SpeichernFallsGeaendert(bool viaOK);
    void verwirf();

    KariBemerkungen bemerkungen;

    // ---- checks ----
    // Lines of the box "mehrfach eingesetzt" (empty: nothing used twice).
    QStringList PruefeMehrfachEinsatz() const;
    bool unterqualifiziert(int n) const;
    bool irgendeineUnterqualifiziert() const;

    // ---- commands ----
    void zeileLoeschen(int a);
    void zeileEinfuegen(int v);
    void vereinLoeschen(int n);
    void alleVereineLoeschen();
    void standardVerein(int verein);
    // After KariPos.dat changed: every row keeps its position by text; returns the
    // texts that are gone (those rows become empty).
    QStringList positionenNeu();
    // Replaces Kari.<current> by Kari.<quelle> at once and loads it; the remarks of
    // the source are shown (they are stored by the next save).
    void uebernehmen(int quelle);

    // Kari.dat as read at the last load or check (record 0 included).
    const std::vector<Kampfrichtersatz>& karis() const { return karis_; }
    void liesKaris();

private:
    Meet* meet_;
    int N_;
    int abschnitt_ = 0;
    bool geladen_ = false;
    QStringList positionen_;
    QStringList vereinsliste_;
    std::vector<Vereinssatz> vereine_;
    std::vector<Kampfrichtersatz> karis_;
    std::vector<KampfgerichtZeile> zeilen_;  // index 0 unused
    KampfgerichtGelesen gelesen_;            // the panel as loaded: saved over it
    std::vector<Kampfgerichtsatz> zeilenSaetze(int prPosition, int prEintrag) const;
};

} // namespace wellar
