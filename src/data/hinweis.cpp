#include "hinweis.h"
#include "satzvergabe.h"

namespace wellar {

namespace {

struct Zustand {
    MeldungsAnzeige* anzeige = nullptr;
    int16_t stufe = 0;
};

Zustand& zustand() {
    static Zustand z;
    return z;
}

} // namespace

QString schalterText(int kind, bool viertePlatz) {
    switch (kind) {
    case skOK: return QStringLiteral("OK");
    case skAbbruch: return QStringLiteral("Abbruch");
    case skHilfe: return QStringLiteral("Hilfe");
    case skJa: return QStringLiteral("Ja");
    case skNein: return QStringLiteral("Nein");
    case skEnde: return QStringLiteral("Ende");
    case skAbbrechen: return QStringLiteral("Abbruch");
    case skNochmal: return QStringLiteral("Nochmal");
    case skIgnorieren: return QStringLiteral("Ignorieren");
    case skAlle: return QStringLiteral("Alle");
    default: return viertePlatz ? QStringLiteral("Masters") : QStringLiteral("???");
    }
}

int schalterErgebnis(int kind, bool viertePlatz) {
    switch (kind) {
    case skOK: return 1;
    case skAbbruch: return 2;
    case skHilfe: return 0;
    case skJa: return 6;
    case skNein: return 7;
    case skEnde: return 2;
    case skAbbrechen: return 3;
    case skNochmal: return 4;
    case skIgnorieren: return 5;
    case skAlle: return 12;
    default: return viertePlatz ? 2 : 0;
    }
}

QString hinweisTitel(char art) {
    switch (art) {
    case 'C': return QStringLiteral("Frage");
    case 'E': return QStringLiteral("Fehler");
    case 'I': return QStringLiteral("Hinweis");
    case 'T': return QStringLiteral("Tipp des Tages");
    case 'W': return QStringLiteral("Warnung");
    default: return QStringLiteral("Dialog");
    }
}

void setMeldungsAnzeige(MeldungsAnzeige* anzeige) { zustand().anzeige = anzeige; }
MeldungsAnzeige* meldungsAnzeige() { return zustand().anzeige; }
int16_t meldungsStufe() { return zustand().stufe; }
void setMeldungsStufe(int16_t stufe) { zustand().stufe = stufe; }

int ZeigeMeldung(const QString& Hinweistext, int AnzahlSchalter, int DefaultSchalter, int SchalterKind1,
                 int SchalterKind2, int SchalterKind3, int SchalterKind4, char HinweisArt, int Stufe, int Vorgabe,
                 bool Sound) {
    if (int16_t(Stufe) <= zustand().stufe) return Vorgabe;
    MeldungsAnzeige* anzeige = zustand().anzeige;
    if (!anzeige) return Vorgabe;
    // No lock kept for a batch waits on the user's answer.
    Sammelsperre::gibFrei();
    Meldung m;
    m.text = Hinweistext;
    m.anzahlSchalter = AnzahlSchalter < 1 ? 1 : (AnzahlSchalter > 4 ? 4 : AnzahlSchalter);
    m.defaultSchalter = DefaultSchalter;
    m.kinds = {SchalterKind1, SchalterKind2, SchalterKind3, SchalterKind4};
    m.art = HinweisArt;
    m.stufe = Stufe;
    m.vorgabe = Vorgabe;
    m.sound = Sound;
    return anzeige->zeige(m);
}

void zeigeFehler(const QString& text, bool sound) { ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'E', 3, mrOK, sound); }

void zeigeHinweis(const QString& text, int stufe, bool sound) {
    ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'I', stufe, mrOK, sound);
}

void zeigeWarnung(const QString& text, int stufe, bool sound) {
    ZeigeMeldung(text, 1, 1, skOK, 0, 0, 0, 'W', stufe, mrOK, sound);
}

bool frageJaNein(const QString& text, int defaultSchalter, int stufe, int vorgabe) {
    return ZeigeMeldung(text, 2, defaultSchalter, skJa, skNein, 0, 0, 'C', stufe, vorgabe, false) == mrJa;
}

} // namespace wellar
