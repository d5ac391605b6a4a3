// The target side of the time takeover: the device list, the heats that can be
// taken over and the split assignment `Strecke` (which recorded time of a lane
// fills which split column and which is the final time).
//
// Distance devices report the distance swum with each time ("100 m"); lap devices
// report a numbered series of times per lane ("3. Zeit"). Everything here is free
// of widgets: the takeover dialog shows what this leaves and passes the clicks on.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace wellar {

// The twelve device items of the takeover dialog, in list order. Every rule
// compares the text exactly, leading blank included.
namespace anlage {
inline const QString ZuvZeiteingabe = QStringLiteral(" ZUV Zeiteingabe-Modul");
inline const QString ZuvDovrak = QStringLiteral(" ZUV Dovrak-Modul");
inline const QString ZuvHalbautomatik = QStringLiteral(" ZUV Halbautomatik");
inline const QString Omega = QStringLiteral(" OMEGA TimeHandling");
inline const QString ColoradoSystem = QStringLiteral(" Colorado System 5 / 6 / 4000A");
inline const QString Dolphin4 = QStringLiteral(" Colorado DOLPHIN   (Vers. 4)");
inline const QString Dolphin5 = QStringLiteral(" Colorado DOLPHIN   (Vers. 5)");
inline const QString DigiE75 = QStringLiteral(" Digi E75 Lane Timer");
inline const QString OmniSport = QStringLiteral(" OmniSport 1000");
inline const QString ProTime = QStringLiteral(" ProTime");
inline const QString Alge = QStringLiteral(" ALGE SwimTime");
inline const QString Superior = QStringLiteral(" Superior Swim Timing");
} // namespace anlage

// The items in list order.
QStringList anlagenListe();

enum class Anlagengruppe { Keine, Distanz, Runden };
// Group of a device for the split assignment. " ZUV Zeiteingabe-Modul" counts as a
// lap device only where `zeiteingabeAlsRunden` says so (the rebuild), not for steps.
Anlagengruppe anlagengruppe(const QString& anlage, bool zeiteingabeAlsRunden = false);

// Devices whose source is one chosen file (and no device at all).
bool istDateianlage(const QString& anlage);
// Devices that can read both swimmers of a lane with double occupancy.
bool loestDoppelbelegungAuf(const QString& anlage);
// Devices refused in meets that number their lanes from 0.
bool nichtBeiBahnAbNull(const QString& anlage);

// Number of 100 m sections of a distance: Trunc(d / 100 - 0.1) + 1 in 80-bit
// extended arithmetic (0, 50, 100, 105 -> 1; 110, 200, 210 -> 2; 1500 -> 15).
int abschnitte(int distanz);

// The distance text of an event title: the title up to the blank before the first
// " m ", for a relay without everything up to the first "x", blanks trimmed
// ("4x100 m Freistil" -> "100"); empty when the title holds no " m ".
QString titelDistanz(const QString& name, bool staffel);
// Value of a number text: leading blanks skipped, the digits up to the first other
// character; 0 when it does not begin with a digit.
int zahlWert(const QString& text);

// The items of the heat lists: "  7"; lettered finals read "  A" for the last heat,
// "  B" for the one before and so on, for the last 26 heats.
QStringList laufTexte(int anzahl, bool buchstaben);

// The split assignment and its 31 rows (30 splits and the final row).
class Streckenzuordnung {
public:
    struct Ereignis {
        QString anlage;              // device item text (may be empty: none chosen)
        QString wkName;              // event title
        int zwischenzeiten = 0;      // splits of the event (0..30)
        int staffelteilnehmer = 0;   // relay members, 0 for individual events
        int zeitenPro100 = 1;
        std::array<int16_t, 31> zZeiten{};  // Z-Zeiten.dat of the event, split k at k - 1
        int bahnlaenge = 25;
    };

    Streckenzuordnung();

    // The full rebuild for an event: every value cleared, captions and initial
    // assignment by device.
    void baue(const Ereignis& e);

    // Strecke[k], k = 1..31 (31 = final, or the leg time of a relay).
    int16_t strecke(int k) const { return strecke_[size_t(k)]; }
    const std::array<int16_t, 32>& strecken() const { return strecke_; }
    void setzeStrecke(int k, int16_t v) { strecke_[size_t(k)] = v; }

    // Caption of the assignment label of row k (1..30), and of the final row.
    const QString& zeile(int k) const { return zeilen_[size_t(k)]; }
    const QString& endzeile() const { return zeilen_[31]; }
    // "Endzeit:" or, for relays, "Abschnittszeit:".
    const QString& endTitel() const { return endTitel_; }
    // Rows 1..sichtbar() are shown.
    int sichtbar() const { return sichtbar_; }
    // A locked row has its spin button disabled (only rows 1..30 lock).
    bool gesperrt(int k) const { return gesperrt_[size_t(k)]; }
    // " nur jeden 2. Staffelteilnehmer" shown and checked by the rebuild.
    bool jederZweite() const { return jederZweite_; }

    // The click on the spin button of row k (31 = final row); `hoch` for up.
    // True when the value was taken.
    bool schritt(int k, bool hoch);

    // Turns a caption into the text of the next value ('G' up, 'K' down).
    static QString ZuordnungSchritt(const QString& text, char richtung, Anlagengruppe gruppe);
    // Takes `text` as the value of row `zeile` when the assignment stays valid;
    // 0 turns the text into "???". True when taken.
    bool PruefeZuordnung(int zeile, QString& text);

private:
    void zeigeZuordnung(int zeile, const QString& text);
    Anlagengruppe gruppe(bool rebuild) const { return anlagengruppe(e_.anlage, rebuild); }

    Ereignis e_;
    std::array<int16_t, 32> strecke_{};
    std::array<QString, 32> zeilen_;
    std::array<bool, 32> gesperrt_{};
    QString endTitel_ = QStringLiteral("Endzeit:");
    int sichtbar_ = 0;
    bool jederZweite_ = false;
};

} // namespace wellar
