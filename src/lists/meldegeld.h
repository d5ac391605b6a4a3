// The entry confirmation's summary and letter parts: the fee and entry counts of
// every club, the deadline for objections, the amount texts and the record of each
// club's payment reference (Verwendungszweck.dat, Namen2.dat).
#pragma once

#include "records.h"

#include <QString>

#include <functional>
#include <vector>

namespace wellar {

class Meet;

// Fee and entry counts per club record number: one per club of Vereine.Dat, clubs
// another station added while they were summed included.
struct MeldegeldSumme {
    std::vector<double> prMeldegeld;
    std::vector<double> prMeldegeld_Pausch;
    std::vector<int> prEinzelmeldungen;
    std::vector<int> prStaffelmeldungen;

    double meldegeld(int verein) const { return wert(prMeldegeld, verein); }
    int einzel(int verein) const { return wert(prEinzelmeldungen, verein); }
    int staffel(int verein) const { return wert(prStaffelmeldungen, verein); }

private:
    template <typename T>
    static T wert(const std::vector<T>& v, int i) { return i >= 0 && i < int(v.size()) ? v[size_t(i)] : T{}; }
};

// True when any event record names `wk` as its VorlaufVonWk.
bool IstVorlaufVerweis(const Meet& meet, int wk);

// Flat fee (MeldGeld.DAT record 0 plus the club's Pauschale) plus the per-entry
// fees of vonWk..bisWk at the club's Meldegeld_Prozent. `ohneEndlaeufe` leaves out
// events named by another's VorlaufVonWk; `ohneAbmeldungen` leaves out withdrawn
// entries. Entries free of charge are counted but not charged. `nachWettkampf` is
// told each event summed. Throws MeetIoError.
MeldegeldSumme SammleMeldegeldAngaben(const Meet& meet, int vonWk, int bisWk, bool ohneEndlaeufe,
                                      bool ohneAbmeldungen, const std::function<void(int)>& nachWettkampf = {});

// "21,00": two decimals, decimal comma.
QString BetragText(double betrag);
// The amount as Verwendungszweck.dat stores it: 12 characters, right-aligned.
QString BetragFeld(double betrag);

// "bis 15.03.2024!" / "bis 15.03.2024, 18:00 Uhr!" from the stored deadline
// "15.03.2024, 18:00"; 00:00 means no clock time; ISO dates with `iso`. `uhr` is
// the term "Uhr" in the print language.
QString FristEnde(const QString& rueckmeldefrist, bool iso, const QString& uhr = QStringLiteral("Uhr"));
// The preset of the deadline dialog: the stored text, or "01.01.2023, 00:00" while
// none is stored.
QString FristVorgabe(const Meet& meet);
// Stores "dd.mm.yyyy, hh:mm" in VERANST.OPT.
void SpeichereFrist(const Meet& meet, const QString& datum, const QString& uhrzeit);

// Verwendungszweck.dat: the payment reference and amount given to a club.
inline const QString kVerwendungszweckDat = dateien::VerwendungszweckDat;
struct Verwendungszwecksatz {
    I32 Verein;        //  0
    PStr<70> Zweck;    //  4
    PStr<20> Betrag;   // 75
};
static_assert(sizeof(Verwendungszwecksatz) == satzlaengen::Verwendungszweck);
static_assert(offsetof(Verwendungszwecksatz, Betrag) == 75);

// Records the club's reference and amount: the record of this club and exact
// reference is updated, else one is appended; every person of the club gets the
// reference in Namen2.dat (each record written in place). Throws MeetIoError.
void SetzeVZweck(const Meet& meet, int verein, const QString& vzweck, double betrag);

} // namespace wellar
