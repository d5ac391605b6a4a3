// The victory ceremony control apart from its dialog: the ceremonies of the meet's
// ceremony list as the three tabs show them, the preview of one ceremony, the
// display buttons L/T/B/S/G/A and the two hand-over files the outside display
// program reads (akt_Siegerehrung.dat, one 919-byte record, and akt_Siegerehrung.ini).
#pragma once

#include "meet.h"
#include "siegerehrung.h"
#include "siegerehrungsanzeige.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace wellar {

inline const QString kSiegerehrungIni = QStringLiteral("Siegerehrung.ini");

// The five display settings: colours as "rrr,ggg,bbb", the picture relative to the
// meet folder ("Grafik\Bild.jpg") or empty.
struct SiegerehrungsFarben {
    QString hintergrund = QStringLiteral("255,255,255");
    QString bild;
    QString titel = QStringLiteral("000,000,255");
    QString name = QStringLiteral("000,000,000");
    QString verein = QStringLiteral("096,096,096");
    bool operator==(const SiegerehrungsFarben&) const = default;
};

// Defaults, overlaid line by line by the meet's Siegerehrung.ini when it exists.
SiegerehrungsFarben leseSiegerehrungsFarben(const Meet& meet);
// Writes Siegerehrung.ini (five lines, CR LF) as a whole new copy.
void schreibeSiegerehrungsFarben(const Meet& meet, const SiegerehrungsFarben& f);

// One value of the display layout table in display units.
struct Layoutwert {
    int links = 0, hoehe = 0, oben = 0, breite = 0, schrift = 0;
};
// [block 0..4][line 0..2]; the four-place variant is more compact.
using Anzeigelayout = std::array<std::array<Layoutwert, 3>, 5>;
Anzeigelayout setzeLayout(bool vierPlaetze);

// One ceremony as a list entry.
struct Siegerehrungseintrag {
    qint64 nr = 0;                 // record number in Siegerehrung.dat
    QChar art;                     // 'W', 'R', 'P'
    QString item;                  // the sort text
    std::array<QString, 3> knopf;  // the three caption lines
    QStringList memo;              // place lines "1#Name#Verein#Ergebnis#", at least four
    bool geehrt = false;
    QString key1, key2, key3;      // the record's keys, to find it again
};

struct Siegerehrungslisten {
    std::vector<Siegerehrungseintrag> wettkaempfe, ranglisten, punkte;
    // The file holds records of these kinds (held ones too): only then are the
    // ranking and points tabs rebuilt.
    bool mitRanglisten = false, mitPunkten = false;
};

// Reads Siegerehrung.dat once. `ohneGeehrte` leaves held ceremonies out. Each list
// is sorted by its item text without regard to case; the events list is reversed
// (the last on top). A record cut short at the end of the file is left for the
// next reload.
Siegerehrungslisten ladeSiegerehrungen(const Meet& meet, bool ohneGeehrte);

// The preview: block 0 the title, blocks 1..4 the places (name, club, result).
struct Siegerehrungsvorschau {
    std::array<std::array<QString, 3>, 5> zeile;
    std::array<int, 5> platz{};  // blocks 1..4: place of the circle, 0 hidden
    bool vierPlaetze() const { return !zeile[4][0].trimmed().isEmpty(); }
};
Siegerehrungsvorschau vorschauAus(const Siegerehrungseintrag& e);

// The display buttons and the hand-over files. Every change is sent at once
// through `senden` unless the send lock is set.
class Siegerehrungsregie {
public:
    using Sender = std::function<void(const AktSiegerehrungSatz&, const QStringList& iniZeilen)>;
    explicit Siegerehrungsregie(Sender senden) : senden_(std::move(senden)) {}

    struct Knopf {
        bool unten = false;
        bool frei = true;
    };
    Knopf T, B, S, G;
    bool A_frei = true;
    bool sendeSperre = false;
    // None of T, B, S, G is down.
    bool leereProjektion = true;
    SiegerehrungsFarben farben;
    Siegerehrungsvorschau vorschau;

    // Activation of the dialog: the lock cleared and the current state sent.
    void aktivieren();
    // A ceremony chosen: shown in the preview; a new one can be revealed only after
    // the display was cleared with "L".
    void zeigeVorschau(const Siegerehrungsvorschau& v);
    void klickT(bool unten);
    void klickB(bool unten);
    void klickS(bool unten);
    void klickG(bool unten);
    void klickL();
    void klickA();
    // G, S, B visible: some block holds place 1, 2, 3.
    bool hatPlatz(int p) const;

    AktSiegerehrungSatz satz() const;
    QStringList iniZeilen() const;

private:
    void pruefeLeereProjektion();
    void sendeDaten();
    void schalte(char knopf, bool tief, bool aktiv);
    Knopf& knopf(char k);
    Sender senden_;
};

// Writes both hand-over files into the meet folder, each as a complete copy put in
// place by rename, the ini first (the display program reads them any time).
void schreibeUebergabe(const Meet& meet, const AktSiegerehrungSatz& satz, const QStringList& iniZeilen);

} // namespace wellar
