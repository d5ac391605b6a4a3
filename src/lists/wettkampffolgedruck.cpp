// The printed event order.
#include "wettkampffolgeliste.h"

#include "veranstaltungsinfoblock.h"
#include "wettkampffolgezeile.h"

#include "print/druckauftrag.h"
#include "print/wettkampffolge.h"

#include "standard.h"

namespace wellar {

namespace {

const QColor kTitelFarbe(176, 255, 255);

class Folgedruck {
public:
    Folgedruck(Druckauftraege& a, const WettkampffolgeOptionen& o, WettkampffolgeLeser& leser)
        : a_(a), k_(a.kit()), o_(o), l_(leser) {}

    int y() const { return k_.CurrentLineY; }
    void setzeY(int y) { k_.CurrentLineY = int16_t(y); }
    int grenze() const { return k_.AdjustBottomY(2950); }

    void schwarz() {
        if (Druckflaeche* d = k_.PrintHandle()) {
            d->setzeStift(Qt::black, k_.PageToDeviceX(3));
            d->setzeFuellung(std::nullopt);
        }
    }

    // The coloured title block of every page; oben_ is its top.
    void titel() {
        oben_ = y();
        const int H = o_.mitZeiten ? 220 : 165;
        if (Druckflaeche* d = k_.PrintHandle()) {
            d->setzeStift(kTitelFarbe, d->stiftbreite());
            d->setzeFuellung(kTitelFarbe);
        }
        k_.PrintRectangle(80, oben_ + 150, 2320, oben_ + H);
        k_.PrintRoundRectangle(80, oben_, 2320, oben_ + H, 50);
        schwarz();
        setzeY(y() + 45);
        k_.SetFontSizeLarge();
        k_.SetFontBoldOn();
        k_.SetTextAlign(Textausrichtung::Mitte);
        k_.PrintText(1200, y(), l_.t(QStringLiteral("Wettkampffolge")));
        k_.SetFontSizeNormal();
        k_.SetFontBoldOff();
        if (o_.mitZeiten) {
            setzeY(y() + 85);
            k_.PrintText(1200, y(), QStringLiteral("( ") + l_.t(QStringLiteral("Uhrzeiten ohne Gewähr")) + QStringLiteral(" )"));
            setzeY(y() + 90);
        } else {
            setzeY(y() + 120);
        }
        k_.PrintLine(80, y(), 2320, y());
        setzeY(y() + 100);
        k_.SetTextAlign(Textausrichtung::Links);
    }

    // The page is full: its frame is closed, the next page shows the range's first
    // event's date in its header and the title block again.
    void neueSeite() {
        schwarz();
        k_.PrintRoundRectangle(80, oben_, 2320, y() + 45, 50);
        k_.meet().puffer().wk = l_.wk(o_.von);
        k_.StartNewPage();
        setzeY(120);
        titel();
    }

    void sondertext(char art, int wk) {
        if (!o_.sondertexte) return;
        for (const QString& zeile : WkFolgeSondertext(k_.meet(), art, art == 'A' ? abschnitt : wk)) {
            if (grenze() < y()) neueSeite();
            k_.PrintTabbedText(250, y(), zeile);
            setzeY(y() + 45);
        }
    }

    // The section heading; a section that cannot keep five lines on this page
    // starts on the next.
    void abschnittsKopf(int i) {
        if (i != o_.von) setzeY(y() + 45);
        abschnitt = int(l_.wk(i).Abschnitt);
        if (grenze() < y() + 225) {
            neueSeite();
            k_.meet().puffer().wk = l_.wk(i);
        }
        sondertext('A', i);
        k_.SetFontBoldOn();
        k_.SetFontUnderlineOn();
        k_.PrintText(200, y(), QString::number(abschnitt) + QStringLiteral(". ") + l_.t(QStringLiteral("Veranstaltungs-Abschnitt")));
        k_.SetFontBoldOff();
        k_.SetFontUnderlineOff();
        if (!o_.CheckAbschnittsAngaben) k_.PrintText(1000, y(), l_.datumText(i));
        setzeY(y() + 45);
    }

    void rahmenSchliessen() {
        setzeY(y() + 45);
        schwarz();
        k_.PrintRoundRectangle(80, oben_, 2320, y(), 50);
    }

    // True when the user cancelled.
    bool ereignisse() {
        Druckfortschritt* f = a_.aktuellerFortschritt();
        abschnitt = l_.startAbschnitt(o_.von, o_.bis);
        for (int i = o_.von; i <= o_.bis; ++i) {
            if (a_.abgebrochen()) return true;
            if (!o_.gewaehlt(i)) continue;
            const int B = grenze();
            if (B < y() || (i == o_.bis - 3 && B < y() + 225)) neueSeite();
            const WettkampffolgeZeile z = l_.zeile(i);
            if (int(l_.wk(i).Abschnitt) != abschnitt) abschnittsKopf(i);
            const bool neuerAbschnitt = i == 1 || l_.wk(i).Abschnitt != l_.wk(i - 1).Abschnitt;
            if (o_.CheckAbschnittsAngaben && neuerAbschnitt) {
                k_.meet().puffer().abschnitt = k_.meet().abschnittDatei().read(int(l_.wk(i).Abschnitt));
                PrintSectionTimesLine(k_, 'W');
                setzeY(y() + 90);
            }
            sondertext('V', i);
            DruckeWettkampffolgeZeile(k_, y(), z, o_.mitZeiten);
            setzeY(y() + 45);
            sondertext('N', i);
            if (f) f->setzePosition((i - o_.von + 1) * 100 / std::max(1, o_.bis - o_.von + 1));
        }
        return false;
    }

    int abschnitt = 0;

private:
    Druckauftraege& a_;
    Druckkit& k_;
    const WettkampffolgeOptionen& o_;
    WettkampffolgeLeser& l_;
    int oben_ = 120;
};

// The dialog's date in the stored form "dd.mm.yyyy".
QString gespeichertesDatum(const Meet& meet, const QString& datum) {
    if (meet.ctx().standard.StdDatumEuropa && datum.size() >= 10)
        return datum.mid(8, 2) + QLatin1Char('.') + datum.mid(5, 2) + QLatin1Char('.') + datum.left(4);
    return datum.left(10);
}

} // namespace

void PrintEventOrder(Druckauftraege& auftraege, const WettkampffolgeOptionen& o, int kopie, int kopien) {
    Druckkit& k = auftraege.kit();
    Meet& meet = k.meet();
    WettkampffolgeLeser leser(meet, o.mitZeiten);
    // The first page's header shows the dialog's date.
    WkTitelSatz erster = leser.wk(o.von);
    erster.Datum.set(gespeichertesDatum(meet, o.Datum));
    meet.puffer().wk = erster;
    if (!auftraege.beginneAusdruck(QStringLiteral("Wettkampffolge"), o.AbSeite)) return;
    if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) {
        f->setzeKopie(kopie, kopien);
        f->setzeBereich(0, 100);
        f->setzePosition(0);
    }
    k.ResetPrintFont();
    k.CurrentLineY = 120;
    if (o.allgemein) PrintMeetInfoBlock(k);
    Folgedruck druck(auftraege, o, leser);
    try {
        druck.titel();
        if (druck.ereignisse()) return;
        druck.rahmenSchliessen();
    } catch (...) {
        // A file error ends the printout: nothing of it reaches the printer. In collect
        // mode it never joins the collection, and what was collected before stays.
        if (!auftraege.gesammelterDruckauftrag()) auftraege.CancelCollectedPrintJobs();
        if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) f->schliesse();
        throw;
    }
    if (Druckfortschritt* f = auftraege.aktuellerFortschritt()) f->setzePosition(100);
    auftraege.beendeAusdruck();
}

} // namespace wellar
