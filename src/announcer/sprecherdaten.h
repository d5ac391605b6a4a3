// The meet files an announcer list reads, each once per list: names, clubs, class
// names, scoring templates, and the entries and relay members of the bound event.
#pragma once

#include "meet.h"
#include "meetverweise.h"
#include "staffelbeine.h"

#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace wellar {

// Names of the handicap classes of Schaden.Kla, the file read once at the first name
// asked for. A meet without the file has no class names; a class beyond the file is
// the file error naming it, never a blank name under which different classes would
// stand as one.
class SprecherKlassennamen {
public:
    explicit SprecherKlassennamen(const Meet& meet) : meet_(meet) {}
    // Trimmed name of class nr (record nr); empty for class 0 and without the file.
    QString name(int nr);

private:
    const Meet& meet_;
    bool gelesen_ = false;
    std::optional<std::vector<Klassensatz>> saetze_;  // none: the meet has no Schaden.Kla
};

class SprecherDaten {
public:
    explicit SprecherDaten(Meet& meet);

    Meet& meet;
    VeranstaltungTitSatz titel;
    bool englisch = false;
    bool freiwasser = false;

    // Binds event n, reads its record (also into the shared buffer) and its entries.
    void ladeWk(int n);
    int wkNr = 0;
    WkTitelSatz wk;
    std::vector<Meldesatz> meldungen;

    QString term(const QString& deutsch) const;

    // Number 0 (an empty lane, no person, no club) gives an empty record; a number
    // beyond its file is the file error naming the file, never an empty record.
    const Meldesatz& meldung(int nr) const;
    // A person is checked as every output checks what it prints (its club and handicap
    // classes within their files).
    const Namensatz& name(int nr) const;
    const Vereinssatz& verein(int nr) const;
    // The legs of an entry of the bound event in order (Staffel. read once per
    // event): none for a team without members; a leg beyond Staffel. is the file error.
    std::vector<Staffelsatz> beine(const Meldesatz& m);
    // Trimmed name of a handicap class; empty for class 0 and for a meet without
    // Schaden.Kla; a class beyond the file is its error.
    QString klasse(int nr) { return klassen_.name(nr); }
    // The handicap kind of the event: its own separation, else the given one.
    int handicapArt(int notHandicap) const;
    // The swimmer's class of that kind (0 none).
    int handicapKlasse(const Namensatz& n, int art) const;
    // Bracket text after a name: class name, a blank, the set ranking keys; trimmed.
    QString klammerText(const Namensatz& n, bool cup, bool handicaps, int notHandicap);
    // Club mark: 1 the SG key, 2 the nation, 3 the association's short name.
    QString vereinsMarke(const Vereinssatz& v, int art) const;
    QString altersklasse(const QString& jahrgang) const;
    // The start number followed by two blanks, or "--- fehlt ---" (the start
    // numbers read once per list).
    QString startNummer(int wk, int eintrag, int bein);
    QString wertungsLabel(const QString& jahrgang, char geschlecht) const;

private:
    std::vector<Namensatz> namen_;
    // Each person a list prints, checked once as every output checks what it prints:
    // a handicap class beyond Schaden.Kla is Namen.DAT's damage, never a swimmer left
    // out of every class's group.
    mutable Verweispruefung verweise_{meet};
    mutable std::vector<char> namenGeprueft_;
    std::vector<Vereinssatz> vereine_;
    SprecherKlassennamen klassen_{meet};
    std::vector<Wertungskonservensatz> konserven_;
    std::optional<Staffelbeine> beine_;
    std::optional<std::map<std::tuple<int, int, int>, QString>> startNummern_;
    Meldesatz leer_;
    Namensatz leerName_;
    Vereinssatz leerVerein_;
};

} // namespace wellar
