// The printed participant list: one print job per chosen club ("TL_" and the
// club's file name), in the variants names only, entry list, start list or results,
// with the covering letter of the entry confirmation in front and the club's
// declaration after the entry forms.
#pragma once

#include "meldegeld.h"
#include "teilnehmerdaten.h"
#include "teilnehmerlistenoptionen.h"
#include "teilnehmerlistentext.h"

#include <vector>

namespace wellar {

class Druckauftraege;
class Druckkit;

// The page-break line of a person's block of `zeilen` lines starting at y: the
// whole block goes to the next page when it does not fit and has fewer than 8
// lines; a longer block breaks so that its last four lines go over.
int BerechneBlockende(int y, int zeilen, int unten);

class Teilnehmerlistendruck {
public:
    Teilnehmerlistendruck(Druckauftraege& auftraege, const Teilnehmerdaten& daten, const TeilnehmerlistenOptionen& o,
                          const MeldegeldSumme* summe = nullptr);

    VerwendungszweckFrage frageVerwendungszweck;

    // Prints every club once (copy k of n); false when the printout was cancelled
    // or a job could not start.
    bool AusdruckNeu(const std::vector<int>& vereine, int kopie, int kopien);

private:
    bool druckeVerein(int verein);
    void DruckeAnschreiben(int verein, const Vereinssatz& v);
    void DruckeTeilnehmerListe(int verein, const Vereinssatz& v);
    void SetzeSeitenUeberschrift(const Vereinssatz& v);
    void DruckeVereinsAngaben(const Vereinssatz& v);
    void DruckeTeilnehmerName(const NamenPuffersatz& p);
    void klammer(int x1, int x2, const QString& jahrgang, char geschlecht, const QString& datum);
    void neueSeite(const Vereinssatz& v);
    void pruefeUmbruch(const Vereinssatz& v);
    void DruckeHandicapKlasse(const std::array<uint8_t, 17>& hc, const WkTitelSatz& wk);
    void DruckeStaffelmitglieder(const NamenPuffersatz& p, const Teilnehmerdaten::Wettkampf& wk, const Vereinssatz& v);
    void DruckeAbmeldeKreis(bool abgemeldet);
    void DruckeVereinserklaerung(const Vereinssatz& v);
    void startnummer(const NamenPuffersatz& p, const Teilnehmerdaten::Wettkampf& wk, const Meldesatz& m);
    int blockZeilen(const std::vector<NamenPuffersatz>& puffer, size_t ab) const;

    QString T(const QString& deutsch) const;
    int& y();

    Druckauftraege& a_;
    Druckkit& k_;
    const Teilnehmerdaten& d_;
    const TeilnehmerlistenOptionen& o_;
    const MeldegeldSumme* summe_;
    bool englisch_;
    char version_;
    int umbruch_ = 0;
    bool rls_ = false;
    int nameY_ = 0;
    int yWert_ = 0;
    QString vzweck_;
};

} // namespace wellar
