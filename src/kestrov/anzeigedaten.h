// The heat display's reading of the meet files: events, heats, the lane lines of a
// panel and the times of the current heat.
//
// The display never writes the meet files. Every call opens the files it needs
// (shared, read-only) and closes them again, so the changes of other workstations
// show at the next call. Read errors throw MeetIoError.
#pragma once

#include "laufstand.h"
#include "recordfile.h"
#include "records.h"

#include <QStringList>

#include <array>
#include <optional>

namespace wellar::kestrov {

// The display supports at most this many lane slotZahl per heat.
constexpr int kMaxSlots = 20;

// What the display uses of an event record.
struct WkInfo {
    int wk = 0;
    QString alpha;
    int abschnitt = 0;
    int bahnen = 0;
    bool doppelt = false;
    int zwischenzeiten = 0;
    int staffelteilnehmer = 0;

    int slotZahl() const { return doppelt ? 2 * bahnen : bahnen; }
    bool staffel() const { return staffelteilnehmer > 0; }
};

// The lines of one panel.
struct Panelinhalt {
    // Heat number, or its letter when heats are labelled with letters.
    QString laufText;
    QStringList zeilen;
    // 7 or 8 slotZahl: three lines each, so the font shrinks to 20/23.
    bool kleineSchrift = false;
};

// The lane memo's font size for 7 or 8 slotZahl: 23 lines take the room of 20.
int kleineSchriftgroesse(int designGroesse);

// "Bahn 3:", "Bahn 1a:" ...: the lane label of slot r (1-based).
QString bahnBezeichnung(int r, bool doppelt, bool bahnenAbNull);

// Name as shown: first name and blank cut to 26, family name up to 51 in all, trimmed.
QString anzeigeName(const QString& vorname, const QString& familienname);
// A club's long name without its leading dots.
QString EntferneFuehrendePunkte(const QString& text);

// The times column of the current heat, slot by slot.
struct Zeitenstand {
    // Lines of the column for `slotZahl` slots: slot r stands in line
    // zeileDesSlots(r), as in the lane memo beside it.
    static int zeilenFuer(int slotZahl);
    static int zeilenfaktor(int slotZahl) { return slotZahl <= 8 ? 3 : (slotZahl <= 10 ? 2 : 1); }
    int slotZahl = 0;
    int maxZeiten = 0;
    std::array<int, kMaxSlots + 1> BahnInZeile{};
    std::array<bool, kMaxSlots + 1> AnzeigeInBahn{};
    std::array<qint64, kMaxSlots + 1> Anzeige_Start{};
    std::array<int, kMaxSlots + 1> angezeigteZeiten{};
    QStringList zeilen;

    // Empties the column for a newly drawn current heat.
    void vorbereiten(const WkInfo& wk, bool nurEndzeiten);
};

// The next time of a slot to put on show, or an empty text when there is none
// (yet): `k` times of the slot were shown already. `staffel(m, n)` reads leg n (from 1)
// of relay entry m: none for a team without leg records.
template <typename StaffelLeser>
QString HoleNaechsteZeit(int k, const WkInfo& wk, bool nurEndzeiten, int maxZeiten, const Meldesatz& m,
                         StaffelLeser&& staffel);

// " 0:00,00" (or a blank field) is no time.
bool istKeineZeit(const QString& zeit);

class Anzeigedaten : public Laufquelle {
public:
    // `veranstaltungsordner` with a trailing '/'.
    explicit Anzeigedaten(const QString& veranstaltungsordner);

    const QString& ordner() const { return ordner_; }

    // Reads BahnenAbNull from the meet title record.
    void ladeTitel();
    bool bahnenAbNull() const { return bahnenAbNull_; }

    int anzahlWk() const override;
    int abschnitt(int wk) const override { return info(wk).abschnitt; }
    // Heats of an event (BestimmeMaxLaeufe); an event without a start list has none.
    int laeufe(int wk) const override;

    WkInfo info(int wk) const;

    // The lane lines of heat `lauf` of event `wk` (SetzeLauf).
    Panelinhalt SetzeLauf(int wk, int lauf, bool englisch) const;

    // The times refresh of the current heat (Timer1Timer): each slot shows its next
    // time as soon as it stands in the files; a split time goes after `anzeigeDauer`
    // ms, the last time stays. `jetzt` is the millisecond tick. Opens the index, entry
    // and relay file once. True when the column changed.
    bool aktualisiereZeiten(Zeitenstand& z, const WkInfo& wk, int lauf, bool nurEndzeiten, int anzeigeDauer,
                            qint64 jetzt) const;

    QString dateiPfad(const QString& name) const { return joinPath(ordner_, name); }

private:
    QString ordner_;
    bool bahnenAbNull_ = false;
};

// ---------------------------------------------------------------- template

template <typename StaffelLeser>
QString HoleNaechsteZeit(int k, const WkInfo& wk, bool nurEndzeiten, int maxZeiten, const Meldesatz& m,
                         StaffelLeser&& staffel) {
    QString zeit;
    if (!wk.staffel() || nurEndzeiten) {
        if (wk.zwischenzeiten == 0 || nurEndzeiten) {
            if (k == 0) zeit = m.Endzeit.text();
        } else if (k == maxZeiten - 1) {
            zeit = m.Endzeit.text();
        } else if (k >= 0 && k <= 14) {
            zeit = m.ZZeit[size_t(k)].text();
        }
    } else {
        const int c = wk.zwischenzeiten + 1;
        if (k >= wk.staffelteilnehmer * c) return {};
        const int index = k % c + 1;
        if (index > 16) return {};
        const std::optional<Staffelsatz> s = staffel(m, k / c + 1);
        if (!s) return {};
        zeit = s->Zeiten[size_t(index - 1)].text();
    }
    return istKeineZeit(zeit) ? QString() : zeit;
}

} // namespace wellar::kestrov
