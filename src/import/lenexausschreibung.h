// The events of an empty meet built from a LENEX meet announcement: one event per
// EVENT with title, gender, relay size and split distances, one scoring category
// per AGEGROUP, the euro fees, and the date of each section.
#pragma once

#include <QStringList>

#include <optional>
#include <vector>

#include "lenexdokument.h"
#include "meet.h"
#include "satzaenderung.h"

namespace wellar {

class LenexAusschreibungImport {
public:
    // `nachDemLesen` (may be empty) runs between reading a fee or split record and
    // writing it back (tests put another station's write there).
    LenexAusschreibungImport(Meet& meet, const LenexDokument& dok, NachDemLesen nachDemLesen = {});

    // Throws LenexFehler (before anything is written) for a value that must be a
    // whole number and is not, or a section the meet has no record for. False when
    // the events would not fit into the meet (nothing written then either).
    bool lauf();
    int angelegteWettkaempfe() const { return angelegt_; }

private:
    void pruefe() const;
    void besuche(const LenexElement& e, char kontext);
    void beginneWettkampf(const LenexElement& e);
    void schwimmstil(const LenexElement& e);
    void gebuehr(const LenexElement& e, char kontext);
    void altersgruppe(const LenexElement& e);
    void beendeWettkampf();
    int konserve(const Wertungskonservensatz& vorlage);
    int jahr(const LenexElement& e) const;

    Meet& meet_;
    const LenexDokument& dok_;
    NachDemLesen nachDemLesen_;
    QString abschnittDatum_;
    int abschnitt_ = 0;
    WkTitelSatz wk_{};
    WkTitelSatz wkAngelegt_{}; // the event record as beginneWettkampf appended it
    Zwischenzeitensatz zzAngelegt_{}; // its split record as the file held it then
    std::optional<std::vector<Real48>> geldGelesen_; // the fees as the run first read them
    int anzahlGruppen_ = 0;
    int groesstesMax_ = -1, kleinstesMin_ = -1;
    bool maxOffen_ = false, minOffen_ = false;
    int streckeProSchwimmer_ = 0;
    int angelegt_ = 0;
    QStringList fremdeWaehrung_; // fees not in euros, named after the run
};

} // namespace wellar
