// The print kit: the one set of drawing routines every printout of Wellar uses.
//
// Printouts lay out their pages in page units of 1/300 inch on a portrait A4 page
// (frame from x 80 to 2320 and y 10 to 3180, content from y 120, line step 45). The
// kit converts them to the device units of its surface (druckflaeche.h), keeps the
// one shared print font and colour, draws texts, lines, boxes and split times, and
// the page frame with header, footer and banner, event headings and special texts.
//
// One kit object serves one printout at a time; the main window owns it, so the
// page counter and the collected print job live on between printouts.
#pragma once

#include "druckflaeche.h"

#include "meet.h"
#include "records.h"
#include "wettkampftitel.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace wellar {

// The page units of one millimetre.
inline constexpr double kEinheitenProMm = 300.0 / 25.4;

// Rounds to the nearest integer, halves to even, in 16 bits.
int16_t rundeGerade(double wert);

// Squeezing a text into a box: the letters are drawn r device units closer per
// gap (r in tenths, 0.1 to 4.1); when that is not enough, letters are dropped from
// the end. `breite` measures a text in device units.
struct Quetschung {
    QString text;   // what is drawn; empty when not even one letter fits
    int zehntel = 0; // r in tenths of a device unit
};
Quetschung quetsche(const QString& text, int boxBreite, const std::function<int(const QString&)>& breite);

class Druckkit {
public:
    explicit Druckkit(Meet& meet);

    Meet& meet() const { return *meet_; }

    // ---- surface and state ----

    // Makes `flaeche` the surface of the next drawing: scales from its resolution,
    // the meet's title record, the default font, transparent text. Not owned.
    void setzeFlaeche(Druckflaeche* flaeche);
    Druckflaeche* PrintHandle() const { return flaeche_; }
    // Forgets the surface (its document ended) without touching anything else.
    void loeseFlaeche() { flaeche_ = nullptr; }
    // Reads the meet title record again (colour and English switches, name, place).
    void ladeVeranstaltung();
    const VeranstaltungTitSatz& titel() const { return titel_; }
    // Header texts of a printout that is not about the open meet (the archive
    // printouts): name, place and date of the page frame instead of the meet's.
    // The printout clears them when it ends.
    struct Kopftexte {
        QString name, ort, datum;
    };
    std::optional<Kopftexte> eigeneKopftexte;

    bool AnnouncerPageMode = false;
    double PrintScaleX = 1.0;
    double PrintScaleY = 1.0;
    int16_t PageNumber = 0;
    int16_t LastPrintedPageNumber = 0;
    int16_t CurrentLineY = 0;
    int16_t HeadingLineY = 0;
    // Set by the cancel button of the progress dialog; printouts test it between lines.
    bool Druckabbruch = false;
    // True while the person and entry dialogs run: the footer then skips Werbe.Dat.
    // Installed by the main window.
    std::function<bool()> KorrekturModus;
    // Relay split distances per swimmer instead of from the relay start.
    bool DistanzProStaffelteilnehmer = false;
    // Lets pending window messages run (the cancel button); set by the main window.
    std::function<void()> nachrichten;

    // ---- settings that shift positions (millimetres) ----

    // "Druckposition ... mm nach unten" of the standard settings (0 to 9).
    int TopOffsetMm() const;
    // 15 − "unterer Schreibrand ... mm nach oben" of the standard settings (0 to 15).
    int BannerDropMm() const;
    // The meet's lower sheet margin (0 to 30).
    int untererBlattrand() const;

    // ---- page geometry ----

    int16_t PageToDeviceX(int x) const;
    int16_t PageToDeviceY(int y) const;
    int16_t PageToDeviceHeight(int h) const;
    // y moved up by the lower sheet margin and down by the banner drop.
    int16_t AdjustBottomY(int y) const;
    // x moved left by the time stamp position of the meet options (read anew).
    int16_t TimestampX(int x) const;

    // ---- font and colour ----

    void ResetPrintFont();
    void SetFontSizeLarge();
    void SetFontSizeNormal();
    void SetFontSizeSmall();
    void SetFontSizeSmaller();
    void EndFontSizeSmall() { SetFontSizeNormal(); }
    void EndFontSizeSmaller() { SetFontSizeNormal(); }
    // Any height in page units (the kit's own 50, 40, 35).
    void SetFontHeight(int h);
    void SetFontBoldOn();
    void SetFontBoldOff();
    void SetFontItalicOn();
    void SetFontItalicOff();
    void SetFontUnderlineOn();
    void SetFontUnderlineOff();
    void SetFontStrikeOutOn();
    void SetFontStrikeOutOff();
    void SetFontAngle(int grad);
    const Druckschrift& PrintFont() const { return schrift_; }
    // "schwarz", "rot", "blau", "gold", "lila" (exact, first 10 characters); black
    // while the meet does not print in colour. Resets the font.
    void SetPrintColor(const QString& name);
    void SetTextAlign(Textausrichtung a) { ausrichtung_ = a; }
    Textausrichtung textAlign() const { return ausrichtung_; }

    // ---- texts, lines and split times ----

    void PrintText(int x, int y, const QString& text);
    // Tabs jump to every eighth average character width from the page's left edge.
    void PrintTabbedText(int x, int y, const QString& text);
    // The text within xLeft..xRight, one font height high; squeezed when too wide.
    void PrintTextFitted(int xLeft, int y, int xRight, const QString& text);
    void PrintTextVertical(int x, int yBottom, int yTop, const QString& text);
    void PrintNumber(int x, int y, int n);
    void PrintLine(int x1, int y1, int x2, int y2);
    void PrintRectangle(int x1, int y1, int x2, int y2);
    // Rounded box with corners of `ecke` page units.
    void PrintRoundRectangle(int x1, int y1, int x2, int y2, int ecke);
    // Nothing for " 0:00,00"; `klein` in height 40.
    void PrintSplitTime(int x, int y, const QString& zeit, bool klein);
    // "(difference)" one line below (x, y), small italic.
    void PrintSplitDifference(int x, int y, const QString& frueher, const QString& spaeter);
    // The split distances of the current event as a header row at CurrentLineY + 5.
    // `staffelPos` 0 for an individual event, else the relay member's position;
    // `zwischenzeiten` the event's splits per leg: a member's leg end (its last time,
    // split zwischenzeiten + 1) shows the distance of the whole leg, also when the
    // member's times run over several rows. `buendig`: last split at x 1725.
    void PrintSplitDistances(int erste, int letzte, int staffelPos, int zwischenzeiten, bool buendig);

    // ---- pages ----

    void PrintPageHeader();
    void PrintPageFooter(int seite);
    void PrintPageBanner();
    void StartNewPage();
    // Whites the page out from HeadingLineY down and draws its frame again.
    void BlankPageFromHeading();

    // The footer texts while no meet is open or KorrekturModus is set.
    static inline const QString kFussLinks = QString();
    static inline const QString kFussRechts = QString();

    // Lets pending window messages run.
    void verarbeiteNachrichten() const;

    // ---- event headings and special texts (ueberschriften.cpp) ----

    // A printed term in the meet's language (as read at the printout's start).
    QString term(const QString& deutsch) const;
    // The rounds of the meet's events, read once per printout.
    const Runden& runden() const { return runden_; }
    // WkNrAlpha of an event, "????" beyond the file.
    QString GetEventNumberText(int wk) const;
    // The display title of an event record with its round.
    QString eventTitle(const WkTitelSatz& wk) const;

    // The heading of the current event (meet().aktuellerWk(), meet().puffer().wk):
    // number, title, gender and years, y to y + 80; remembers y in HeadingLineY.
    void PrintEventHeading(int y);
    // The shorter heading of an event continued on a new page.
    void PrintEventHeadingContinued(int y);
    // The special text of list 'M', 'P' or 'S' at position 'A' (beginning), 'N'
    // (after) or 'V' (before) of event `wk`: `nummer` receives its number record
    // (0 without); with `drucken` the text is printed in a box at CurrentLineY,
    // breaking pages around it (a long text asks first).
    void PrintSpecialText(char liste, char position, int wk, int& nummer, bool drucken);
    // The page change of a special text; a heading just above it goes along unless
    // the text stands after the event.
    void NewPageForSpecialText(char position);

private:
    void waehleSchrift();
    void textAn(int devX, int devY, const QString& text, const std::optional<QRect>& clip = std::nullopt);

    void sondertextKasten(int oben, int unten);

    Meet* meet_;
    Druckflaeche* flaeche_ = nullptr;
    VeranstaltungTitSatz titel_;
    Runden runden_;
    std::vector<QString> wkNummern_;
    Druckschrift schrift_;
    QColor farbe_ = Qt::black;
    Textausrichtung ausrichtung_ = Textausrichtung::Links;
};

} // namespace wellar
