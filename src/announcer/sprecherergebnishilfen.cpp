#include "sprecherergebnishilfen.h"

#include "meetverweise.h"
#include "paths.h"
#include "satzzugriff.h"
#include "satzvergabe.h"

#include "lists/teilnehmerdaten.h"

namespace wellar {

QString SprecherAltersklasse(const SprecherDaten& d, const QString& jahrgang) {
    return AltersklasseText(jahrgang, d.wk.Datum.text(), d.englisch);
}

namespace {

// A remark beyond Meldtext.NNN is the file's error, never a disqualification shown
// without its reason.
const Meldetextsatz* meldtext(const SprecherErgebnisZustand& s, const Meldesatz& m) {
    const qint64 nr = m.TextAngaben;
    if (nr == 0) return nullptr;
    return &satzAus(s.meldtexte, nr, s.d.meet.meldtextDatei().path());
}

} // namespace

int SprecherTextZeilen(const SprecherErgebnisZustand& s, const Meldesatz& m) {
    const Meldetextsatz* t = meldtext(s, m);
    if (!t) return 0;
    int n = 0;
    for (const auto& z : t->Zeile)
        if (!z.text().isEmpty()) ++n;
    return n;
}

void SprecherTextInMeldung(SprecherErgebnisZustand& s, const Meldesatz& m) {
    const Meldetextsatz* t = meldtext(s, m);
    if (!t) return;
    s.kit.SetFontItalicOn();
    s.kit.SetTextAlign(Textausrichtung::Links);
    for (const auto& z : t->Zeile) {
        if (z.text().isEmpty()) continue;
        s.kit.PrintTabbedText(300, s.y(), z.text());
        s.y() = int16_t(s.y() + 45);
    }
    s.kit.SetFontItalicOff();
}

void SprecherSucheTestProtokoll(SprecherErgebnisZustand& s) {
    // A place lost from the end of the protocol, or an entry lost from the end of
    // Meldung.NNN, ends the list with the file's error, never a place left out.
    Verweispruefung verweise(s.d.meet);
    verweise.pruefeVerweiseAuf(wkdateien::Meldung, s.d.wkNr);
    verweise.pruefeDatei(wkdateien::Protokol, s.d.wkNr);
    const auto test = s.d.meet.eventFile<IndexSatz>(wkdateien::TestProt, s.d.wkNr);
    s.TestProtocolActive = test.exists();
    const auto f = s.TestProtocolActive ? test : s.d.meet.protokolDatei();
    s.reihenfolge.clear();
    if (!f.exists()) return;
    for (const IndexSatz& i : f.readAll()) s.reihenfolge.push_back(int(uint16_t(i)));
}

std::optional<QColor> prPixelFarbe(int code) {
    switch (code) {
    case 0: return QColor(0, 255, 0);
    case 1: return QColor(192, 192, 192);
    case 2: return QColor(0, 255, 255);
    case 3: return QColor(255, 0, 255);
    default: return std::nullopt;
    }
}

void SiegerMarkeZeichnen(Druckkit& kit, int y, const QColor& farbe) {
    Druckflaeche* f = kit.PrintHandle();
    if (!f) return;
    const QString block(9, QLatin1Char(' '));
    const QColor stift = f->stiftfarbe();
    const int stiftbreite = f->stiftbreite();
    const auto fuellung = f->fuellung();
    const Textausrichtung ausrichtung = kit.textAlign();
    // The opaque text background of the nine blanks.
    const int links = kit.PageToDeviceX(90);
    const int oben = kit.PageToDeviceY(y);
    f->setzeStift(farbe, 0);
    f->setzeFuellung(farbe);
    f->rechteck(QRect(QPoint(links, oben), QPoint(links + f->textBreite(block), oben + kit.PrintFont().hoehe - 1)));
    f->setzeStift(stift, stiftbreite);
    f->setzeFuellung(fuellung);
    kit.SetTextAlign(Textausrichtung::Links);
    kit.PrintText(90, y, block);
    kit.SetTextAlign(ausrichtung);
}

void SprecherSiegerMarkierung(SprecherErgebnisZustand& s) {
    const auto f = s.d.meet.prPixelDatei();
    if (!s.prPixelGelesen) {
        // A meet without the file gets it with its empty record 0.
        f.createIfMissing(PRPixelSatz{});
        s.prPixel = f.readAll();
        s.prPixelGelesen = true;
    }
    const int wk = s.d.wkNr;
    const int seite = s.ResultsPageCount;
    const int zeile = s.y();
    const PRPixelSatz* gefunden = nullptr;
    for (size_t r = 1; r < s.prPixel.size() && !gefunden; ++r) {
        const PRPixelSatz& p = s.prPixel[r];
        if (int(p.WkNr) == wk && int(p.SeitenPos) == seite && int(p.ZeilenPos) == zeile) gefunden = &p;
    }
    if (!gefunden) {
        PRPixelSatz p{};
        p.WkNr = uint16_t(wk);
        p.SeitenPos = uint16_t(seite);
        p.ZeilenPos = uint16_t(zeile);
        p.Farbe = 0;
        p.Markiert = false;
        // Numbered and written in one step under the lock: another station may add lines.
        haengeSatzAn(f, [&](qint64 n) {
            p.SatzNr = uint16_t(n);
            return p;
        });
        s.prPixel.push_back(p);
        gefunden = &s.prPixel.back();
    }
    if (gefunden->Markiert) {
        if (const auto farbe = prPixelFarbe(int(gefunden->Farbe))) SiegerMarkeZeichnen(s.kit, zeile, *farbe);
    }
}

} // namespace wellar
