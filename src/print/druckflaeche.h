// The surfaces a printout draws on: a printer, a PDF file, a page image (the
// announcer screen) and a recording that tests read like text.
//
// A surface works in device units: the print kit (druckkit.h) converts the page
// units of the printouts (1/300 inch) before it calls a surface. The surface keeps
// the drawing state that a printer canvas keeps (font, text colour, pen, fill) and
// the document: a printout begins it, changes pages, and ends it; a document that is
// thrown away (verwerfeDokument) reaches neither the printer nor the file.
#pragma once

#include <QColor>
#include <QImage>
#include <QPageLayout>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPaintDevice;
class QPrinter;
class QPdfWriter;
class QFont;
class QIODevice;

namespace wellar {

// Where the reference point of a text lies: its left end, right end or centre,
// always at the top of the character cell.
enum class Textausrichtung { Links, Rechts, Mitte };

// The one print font, as a printer's logical font describes it.
struct Druckschrift {
    int hoehe = 0;             // character cell height (ascent + descent) in device units
    int gewicht = 400;         // 400 normal, 700 bold
    bool kursiv = false;
    bool unterstrichen = false;
    bool durchgestrichen = false;
    int winkel = 0;            // escapement in tenths of a degree, counter-clockwise
    QString name = QStringLiteral("Arial");
    bool operator==(const Druckschrift&) const = default;
};

// The Qt font of a print font: "Arial" is served by Liberation Sans, and the pixel
// size is chosen so that ascent + descent equal the cell height.
QFont qtSchrift(const Druckschrift& s);

class Druckflaeche {
public:
    virtual ~Druckflaeche() = default;

    // Device units per inch.
    virtual double dpiX() const = 0;
    virtual double dpiY() const = 0;

    // ---- document ----

    // Begins the document with its first page; false when nothing can be printed.
    virtual bool beginneDokument(const QString& titel) = 0;
    // Ends the current page and starts the next one.
    virtual void neueSeite() = 0;
    // Ends the document: the printer receives it, the file is written. False when
    // that failed (the reason in fehler()).
    virtual bool beendeDokument() = 0;
    // Throws the open document away: no page reaches the printer or the file.
    virtual void verwerfeDokument() = 0;
    virtual bool dokumentOffen() const = 0;
    // Why the last begin or end failed.
    QString fehler() const { return fehler_; }
    // Device page being drawn, from 1; 0 without a document.
    int seite() const { return seite_; }

    // ---- drawing state ----

    void setzeSchrift(const Druckschrift& s) { schrift_ = s; schriftGeaendert(); }
    const Druckschrift& schrift() const { return schrift_; }
    void setzeTextfarbe(const QColor& c) { textfarbe_ = c; }
    QColor textfarbe() const { return textfarbe_; }
    // Pen of lines and outlines; breite in device units (0 = thinnest).
    void setzeStift(const QColor& c, int breite) { stiftfarbe_ = c; stiftbreite_ = breite; }
    QColor stiftfarbe() const { return stiftfarbe_; }
    int stiftbreite() const { return stiftbreite_; }
    // Fill of rectangles; nullopt = none.
    void setzeFuellung(std::optional<QColor> c) { fuellung_ = c; }
    std::optional<QColor> fuellung() const { return fuellung_; }

    // ---- measuring and drawing (device units) ----

    // Width of a text in the current font.
    virtual int textBreite(const QString& text) = 0;
    // Average character width of the current font (the tab grid of tabbed texts).
    virtual int durchschnittsBreite() = 0;
    // Draws a text whose reference point (ausrichtung) lies at (x, y), y the top of
    // its cell; turned by the font's angle around that point; cut to `clip`.
    virtual void text(int x, int y, const QString& text, Textausrichtung ausrichtung,
                      const std::optional<QRect>& clip = std::nullopt) = 0;
    virtual void linie(int x1, int y1, int x2, int y2) = 0;
    // Outline with the pen, inside with the fill.
    virtual void rechteck(const QRect& r) = 0;
    // The same with corners rounded by an ellipse of ew x eh.
    virtual void rundRechteck(const QRect& r, int ew, int eh) = 0;
    // A picture stretched into the rectangle.
    virtual void bild(const QImage& bild, const QRect& ziel) = 0;

protected:
    virtual void schriftGeaendert() {}

    QString fehler_;
    int seite_ = 0;
    Druckschrift schrift_;
    QColor textfarbe_ = Qt::black;
    QColor stiftfarbe_ = Qt::black;
    int stiftbreite_ = 0;
    std::optional<QColor> fuellung_ = QColor(Qt::white);
};

// A surface drawn through QPainter (printer, PDF file, page image).
class MalFlaeche : public Druckflaeche {
public:
    int textBreite(const QString& text) override;
    int durchschnittsBreite() override;
    void text(int x, int y, const QString& text, Textausrichtung ausrichtung,
              const std::optional<QRect>& clip = std::nullopt) override;
    void linie(int x1, int y1, int x2, int y2) override;
    void rechteck(const QRect& r) override;
    void rundRechteck(const QRect& r, int ew, int eh) override;
    void bild(const QImage& bild, const QRect& ziel) override;

protected:
    // The painter while a document is open.
    virtual QPainter* maler() = 0;
    // The device the fonts are measured on.
    virtual QPaintDevice* geraet() = 0;
    void stiftUndPinsel(QPainter& p) const;
};

// A PDF file of A4 portrait pages (or the page layout given). The pages are
// written beside the target and take its place only when the document ends; a
// thrown-away document leaves the target as it was.
class PdfFlaeche : public MalFlaeche {
public:
    explicit PdfFlaeche(const QString& datei, int dpi = 600, std::optional<QPageLayout> layout = std::nullopt);
    ~PdfFlaeche() override;
    double dpiX() const override { return dpi_; }
    double dpiY() const override { return dpi_; }
    bool beginneDokument(const QString& titel) override;
    void neueSeite() override;
    bool beendeDokument() override;
    void verwerfeDokument() override;
    bool dokumentOffen() const override;
    QString datei() const { return datei_; }

protected:
    QPainter* maler() override;
    QPaintDevice* geraet() override;
    // Opens the device the pages are written to.
    virtual std::unique_ptr<QIODevice> oeffneZiel();
    // Hands the finished pages on; false (with fehler_) when that failed.
    virtual bool uebergebe(QIODevice& ziel);

    QString titel_;

private:
    void raeumeAuf();

    QString datei_;
    int dpi_;
    std::optional<QPageLayout> layout_;
    std::unique_ptr<QIODevice> ziel_;
    std::unique_ptr<QPdfWriter> schreiber_;
    std::unique_ptr<QPainter> maler_;
};

// Sends a finished PDF file to a CUPS printer; false with a German reason on failure.
using Druckversand = std::function<bool(const QString& pdf, const QString& drucker, const QString& titel,
                                        int kopien, QString* fehler)>;
// The standard way: the CUPS command "lp" with an argument list.
bool sendeMitLp(const QString& pdf, const QString& drucker, const QString& titel, int kopien, QString* fehler);

// A CUPS printer. The pages are spooled at the printer's resolution and page layout;
// the printer receives them only when the document ends, so a cancelled printout
// sends nothing.
class DruckerFlaeche : public PdfFlaeche {
public:
    explicit DruckerFlaeche(QPrinter& drucker, Druckversand versand = sendeMitLp);
    ~DruckerFlaeche() override;

protected:
    std::unique_ptr<QIODevice> oeffneZiel() override;
    bool uebergebe(QIODevice& ziel) override;

private:
    QString druckername_;
    int kopien_ = 1;
    Druckversand versand_;
};

// A page image (the announcer screen): one page, drawn into the caller's image.
class BildFlaeche : public MalFlaeche {
public:
    explicit BildFlaeche(QImage& bild);
    ~BildFlaeche() override;
    double dpiX() const override;
    double dpiY() const override;
    bool beginneDokument(const QString& titel) override;
    void neueSeite() override {}
    bool beendeDokument() override;
    void verwerfeDokument() override;
    bool dokumentOffen() const override { return bool(maler_); }

protected:
    QPainter* maler() override { return maler_.get(); }
    QPaintDevice* geraet() override;

private:
    QImage* bild_;
    std::unique_ptr<QPainter> maler_;
};

// One thing drawn on a recording surface, in page units (device units / scale).
struct Aufzeichnungselement {
    enum class Art { Text, Linie, Rechteck, RundRechteck, Bild };
    Art art = Art::Text;
    int seite = 0;                 // from 1
    double x = 0, y = 0;           // text: reference point; shapes: first corner
    double x2 = 0, y2 = 0;         // shapes: second corner
    QString text;
    Textausrichtung ausrichtung = Textausrichtung::Links;
    Druckschrift schrift;          // height in page units
    QColor farbe;                  // text colour, or the pen of a shape
    std::optional<QColor> fuellung;
    std::optional<QRectF> clip;    // page units
    // A white filled rectangle was drawn over this text later on the same page.
    bool uebermalt = false;
};

// Records every text, line, box, fill and picture, so a test reads a printout like
// text. Measures with the real fonts at its resolution.
class Aufzeichnungsflaeche : public Druckflaeche {
public:
    explicit Aufzeichnungsflaeche(int dpi = 300);
    ~Aufzeichnungsflaeche() override;
    double dpiX() const override { return dpi_; }
    double dpiY() const override { return dpi_; }
    bool beginneDokument(const QString& titel) override;
    void neueSeite() override;
    bool beendeDokument() override;
    void verwerfeDokument() override;
    bool dokumentOffen() const override { return offen_; }

    int textBreite(const QString& text) override;
    int durchschnittsBreite() override;
    void text(int x, int y, const QString& text, Textausrichtung ausrichtung,
              const std::optional<QRect>& clip = std::nullopt) override;
    void linie(int x1, int y1, int x2, int y2) override;
    void rechteck(const QRect& r) override;
    void rundRechteck(const QRect& r, int ew, int eh) override;
    void bild(const QImage& bild, const QRect& ziel) override;

    // Everything drawn since the surface was made (also of thrown-away documents).
    const std::vector<Aufzeichnungselement>& elemente() const { return elemente_; }
    // Texts of one page, in drawing order; `auchUebermalte` includes painted-over ones.
    std::vector<Aufzeichnungselement> texte(int seite, bool auchUebermalte = false) const;
    // The visible texts of a page whose reference y lies within 2 units of y, joined
    // left to right (squeezed texts come letter by letter).
    QString zeile(int seite, double y) const;
    // All visible texts of a page joined with blanks, in drawing order.
    QString seitenText(int seite) const;
    int seiten() const { return seite_; }
    // Documents ended (beendeDokument) and thrown away (verwerfeDokument).
    int beendet() const { return beendet_; }
    int verworfen() const { return verworfen_; }
    QString titel() const { return titel_; }

private:
    double seitenX(int v) const { return v * 300.0 / dpi_; }
    Aufzeichnungselement form(Aufzeichnungselement::Art art, const QRect& r);
    void schriftGeaendert() override;

    int dpi_;
    bool offen_ = false;
    int beendet_ = 0;
    int verworfen_ = 0;
    QString titel_;
    QImage messbild_;
    std::vector<Aufzeichnungselement> elemente_;
};

// A surface that a print job may own and destroy, while everything it draws goes on
// to a recording that outlives the job (the job frame makes a surface per document).
class Weiterleitung : public Druckflaeche {
public:
    explicit Weiterleitung(Aufzeichnungsflaeche& ziel) : z_(ziel) {}
    double dpiX() const override { return z_.dpiX(); }
    double dpiY() const override { return z_.dpiY(); }
    bool beginneDokument(const QString& titel) override {
        seite_ = 1;
        return z_.beginneDokument(titel);
    }
    void neueSeite() override {
        ++seite_;
        z_.neueSeite();
    }
    bool beendeDokument() override { return z_.beendeDokument(); }
    void verwerfeDokument() override { z_.verwerfeDokument(); }
    bool dokumentOffen() const override { return z_.dokumentOffen(); }
    int textBreite(const QString& t) override {
        sync();
        return z_.textBreite(t);
    }
    int durchschnittsBreite() override {
        sync();
        return z_.durchschnittsBreite();
    }
    void text(int x, int y, const QString& t, Textausrichtung a, const std::optional<QRect>& clip) override {
        sync();
        z_.text(x, y, t, a, clip);
    }
    void linie(int x1, int y1, int x2, int y2) override {
        sync();
        z_.linie(x1, y1, x2, y2);
    }
    void rechteck(const QRect& r) override {
        sync();
        z_.rechteck(r);
    }
    void rundRechteck(const QRect& r, int ew, int eh) override {
        sync();
        z_.rundRechteck(r, ew, eh);
    }
    void bild(const QImage& b, const QRect& r) override {
        sync();
        z_.bild(b, r);
    }

private:
    // The recording draws with what this surface was told last.
    void sync() {
        z_.setzeSchrift(schrift_);
        z_.setzeTextfarbe(textfarbe_);
        z_.setzeStift(stiftfarbe_, stiftbreite_);
        z_.setzeFuellung(fuellung_);
    }
    Aufzeichnungsflaeche& z_;
};

} // namespace wellar
