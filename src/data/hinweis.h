// ZeigeMeldung: the one routine through which the program shows every message and
// asks every question.
//
// A message is shown only when its level (Stufe) is above the user's message level;
// otherwise the call returns the preset answer (Vorgabe) without showing anything.
// How a message is shown is pluggable: the main program installs the dialog, tests
// install scripted answers, and without any display the preset answer is returned.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace wellar {

// Button kinds and the result each returns.
enum SchalterKind : int {
    skEigener = 0,   // custom ("???"; fourth place of four: "Masters", answers 2)
    skOK = 1,        // "OK" -> 1
    skAbbruch = 2,   // "Abbruch" -> 2
    skHilfe = 3,     // "Hilfe", does not close
    skJa = 4,        // "Ja" -> 6
    skNein = 5,      // "Nein" -> 7
    skEnde = 6,      // "Ende" -> 2
    skAbbrechen = 7, // "Abbruch" -> 3
    skNochmal = 8,   // "Nochmal" -> 4
    skIgnorieren = 9,// "Ignorieren" -> 5
    skAlle = 10,     // "Alle" -> 12
};

// Results of ZeigeMeldung.
enum MeldungsErgebnis : int {
    mrOK = 1,
    mrAbbruch = 2,
    mrAbbrechen = 3,
    mrNochmal = 4,
    mrIgnorieren = 5,
    mrJa = 6,
    mrNein = 7,
    mrAlle = 12,
};

struct Meldung {
    QString text;
    int anzahlSchalter = 1;
    int defaultSchalter = 1;
    std::array<int, 4> kinds{skOK, 0, 0, 0};
    char art = 'I';
    int stufe = 3;
    int vorgabe = 1;
    bool sound = false;
};

// Caption and result of a button kind, as the dialog shows it.
QString schalterText(int kind, bool viertePlatz = false);
int schalterErgebnis(int kind, bool viertePlatz = false);
// Caption of the dialog for a message kind ("Frage", "Fehler", ...).
QString hinweisTitel(char art);

class MeldungsAnzeige {
public:
    virtual ~MeldungsAnzeige() = default;
    // Shows the message and returns the result of the pressed button.
    virtual int zeige(const Meldung& m) = 0;
};

// Installs the display (not owned); nullptr restores the silent default.
void setMeldungsAnzeige(MeldungsAnzeige* anzeige);
MeldungsAnzeige* meldungsAnzeige();

// The user's message level: 0 Anfänger, 1 Standard, 2 Profi; 100 hides everything.
int16_t meldungsStufe();
void setMeldungsStufe(int16_t stufe);

// Sets a message level for the lifetime of the object and restores the old one.
class MeldungsStufeGuard {
public:
    explicit MeldungsStufeGuard(int16_t stufe) : alt_(meldungsStufe()) { setMeldungsStufe(stufe); }
    ~MeldungsStufeGuard() { setMeldungsStufe(alt_); }
    MeldungsStufeGuard(const MeldungsStufeGuard&) = delete;
    MeldungsStufeGuard& operator=(const MeldungsStufeGuard&) = delete;

private:
    int16_t alt_;
};

int ZeigeMeldung(const QString& Hinweistext, int AnzahlSchalter, int DefaultSchalter, int SchalterKind1,
                 int SchalterKind2, int SchalterKind3, int SchalterKind4, char HinweisArt, int Stufe, int Vorgabe,
                 bool Sound);

// The common forms: an error (kind 'E', level 3, one OK button) and a note.
void zeigeFehler(const QString& text, bool sound = true);
void zeigeHinweis(const QString& text, int stufe = 3, bool sound = false);
void zeigeWarnung(const QString& text, int stufe = 3, bool sound = true);
// Ja/Nein question (kind 'C'); `defaultSchalter` 1 = "Ja", 2 = "Nein". True on "Ja".
bool frageJaNein(const QString& text, int defaultSchalter = 1, int stufe = 3, int vorgabe = mrJa);

} // namespace wellar
